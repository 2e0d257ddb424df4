#!/usr/bin/env bash
# The motion activity alone in the real window on a virtual display, with
# xdotool: the ruler's steps of the frame of reference; the car let go from
# the hand with the launch button, a segment button held (the car waits on
# the segment's start, zoomed), released away, then pressed and released
# over it; the balloon in the wind to its end, a part photographed with the
# "Photos" button. Each step waits for what the screen shows.
set -euo pipefail
. "$(dirname "$0")/module.sh"
e2e_begin AP511-Mouvement "$@"

ring='#ffb000' red='#e63946' track='#c0392b' tick='#2e9e44' sky='#dcefff' mark='#d64545'

# The index: option 1. The ruler's step 0 ringed.
click 200 266
await 30 e2e-mouv-00.png 676 222 "$ring"
# Step 1, the walker's view: the walker in his green shirt.
click 710 222
await 10 e2e-mouv-01.png 726 222 "$ring" 180 515 '#2e9e44'
# Step 3, the traveller's view: balloon A drawn still, the walker gone.
click 810 222
await 10 e2e-mouv-02.png 392 292 "$red" 180 515 '#7cb342'

# Screen 4 ("Activité suivante"). Over the launch button, then released.
click 890 605
await 30 e2e-mouv-10.png 150 480 '#e76f51'
to 150 470
sleep 0.3
xdotool click 1
# The whole journey: the segment buttons show at its end.
await 20 e2e-mouv-11.png 975 260 '#899fd3'
# C-D held: screen 5 zoomed, the arc's top at (600, 430), the car waits.
to 975 320
xdotool mousedown 1
await 10 e2e-mouv-12.png 600 430 "$track"
# Released away from the button: nothing runs, the box stays empty.
for p in "940 330" "880 350" "800 380"; do to $p; done
drop
sleep 1.5
see e2e-mouv-13.png 909 326 '#ffffff'
# Pressed and released over it: the car runs to D, the box is ticked.
to 975 320
xdotool mousedown 1
sleep 0.3
drop
await 10 e2e-mouv-14.png 909 326 "$tick"

# Screen 6: the balloon, still, then carried by the wind to x 579.
click 890 605
await 10 e2e-mouv-20.png 27 262 "$red"
await 30 e2e-mouv-21.png 551 262 "$red" 27 262 "$sky"
# The part buttons, then A-B photographed: the marker b2 shows at x 124.
await 10 e2e-mouv-22.png 975 260 '#899fd3'
to 975 260
sleep 0.3
xdotool click 1
await 10 e2e-mouv-23.png 124 336 "$sky"
click 640 470
await 20 e2e-mouv-24.png 124 336 "$mark" 474 336 "$mark"

e2e_end "e2e motion test passed"
