#!/usr/bin/env bash
# The nucleosynthesis activity alone in the real window on a virtual display,
# with xdotool: screen 2, the ruler's ring and the nanometre of step 3;
# screen 3, a tile lit under the pointer, aluminium chosen, its electrons
# stopped while the pause button is held and still stopped after a release
# off the button; screen 4, the protons grey at step 0 and red at step 1;
# screen 5, argon pressed on the table; screen 6, the fusion held while its
# button is down, played after the release; screen 7, the chain reaction.
# Each step waits for what the screen shows.
set -euo pipefail
. "$(dirname "$0")/module.sh"
e2e_begin AC311_nucleoSynt "$@"

ring='#f5b800' ink='#1f2933' electron='#2f80ed' proton='#eb5757' nucleon='#9b9b9b'

# The index: option 1. The ring on step 0.
click 200 316
await 30 e2e-nucleo-00.png 880 171 "$ring"
# Step 1: the ring moves down.
click 880 240
await 10 e2e-nucleo-01.png 880 221 "$ring"
# Step 3: the nanometre's bracket under the ten atoms.
click 880 340
await 10 e2e-nucleo-02.png 100 420 "$ink" 880 321 "$ring"

# Screen 3: a tile lit under the pointer, white again once left.
click 890 605
await 10 e2e-nucleo-10.png 40 398 '#ffffff'
approach 72 360
await 10 e2e-nucleo-11.png 40 398 '#fff3b0'
# Aluminium: its outer orbit and the pause button.
click 357 360
await 10 e2e-nucleo-12.png 880 410 '#2f5d8a'
# Held: the electron el11 of the outer orbit stays put (765, 372).
to 880 420
xdotool mousedown 1
await 10 e2e-nucleo-13.png 765 376 "$electron"
sleep 1
await 2 e2e-nucleo-14.png 765 376 "$electron"
# Released off the button: still stopped.
to 700 520
xdotool mouseup 1
sleep 1.5
await 2 e2e-nucleo-15.png 765 376 "$electron"

# Screen 4: the nucleons alike at step 0, the protons red at step 1.
click 890 605
await 10 e2e-nucleo-20.png 521 184 "$nucleon"
click 880 240
await 10 e2e-nucleo-21.png 521 184 "$proton"

# Screen 5: argon pressed, the card takes its noble-gas background and keeps
# it once the pointer has left; the tile stays selected.
click 890 605
await 10 e2e-nucleo-30.png 430 125 '#cfe3f7'
click 945 404
await 10 e2e-nucleo-31.png 430 125 '#e6d8f7'
to 600 530
await 10 e2e-nucleo-32.png 430 125 '#e6d8f7' 922 404 "$ink"

# Screen 6, step 2: held, deuterium waits on the left; released, the helium
# nucleus comes out of the fusion.
click 890 605
to 910 260
xdotool mousedown 1
await 10 e2e-nucleo-40.png 143 325 "$proton"
sleep 1.5
await 2 e2e-nucleo-41.png 143 325 "$proton"
xdotool mouseup 1
await 10 e2e-nucleo-42.png 313 375 "$proton" 143 325 '#eef2f5'

# Screen 7, step 3: held, the second nucleus whole; released, the chain
# splits it into two fragments.
click 890 605
to 910 310
xdotool mousedown 1
await 10 e2e-nucleo-50.png 598 303 "$proton"
xdotool mouseup 1
await 15 e2e-nucleo-51.png 598 303 '#eef2f5' 658 258 "$proton"

e2e_end "e2e nucleosynthese test passed"
