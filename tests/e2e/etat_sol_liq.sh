#!/usr/bin/env bash
# The solidification and melting activity alone in the real window on a
# virtual display, with xdotool: screen 2, from the bottle to the frozen tube
# (the bottle held up over the tube pours, the tube carried into the cooling
# mixture, the thermometer carried into the tube, the stopwatch brought out
# and started), then screen 3, the frozen tube carried into the hot beaker
# and the stopwatch brought out. Each step waits for what the screen shows.
set -euo pipefail
. "$(dirname "$0")/module.sh"
e2e_begin AC507_EtatsolLiq "$@"

bench='#c9a46b' water='#9fd3f5' ice='#e3f3fc' face='#ffffff' yellow='#f4c430'

# The index: option 1. The bench: the bottle's blue cap, the empty tube.
click 200 287
await 30 e2e-etat-00.png 100 225 '#2e7dbf' 800 300 "$bench"

# Step 0: the bottle taken where it is drawn and held up over the tube: it
# pours, and the tube holds water.
drag_until 100 300 130 270 30 e2e-etat-01.png 235 305 "$water"

# Step 2: the tube carried into the beaker of ice and salt: gone from the rack.
drag_until 235 300 345 290 30 e2e-etat-02.png 235 300 "$bench"

# Step 3: the thermometer carried over the tube: its head over the tube.
drag_until 560 285 385 230 30 e2e-etat-03.png 365 196 "$yellow"

# Step 4: over the stopwatch it comes out of its case and grows.
hover 470 330 30 e2e-etat-04.png 480 270 "$face"

# Step 6: pressed and released, it counts; the water freezes from minute 4.
click 470 263
await 10 e2e-etat-05.png 358 325 "$water"
await 40 e2e-etat-06.png 358 325 "$ice"

# Screen 3: the frozen tube carried from the cooling mixture into the hot
# beaker (the ice over its water), then the stopwatch brought out.
click 890 605
await 30 e2e-etat-10.png 358 300 "$ice"
drag_until 365 290 250 290 30 e2e-etat-11.png 208 288 "$ice"
hover 470 330 30 e2e-etat-12.png 360 270 "$face"

e2e_end "e2e solidification and melting test passed"
