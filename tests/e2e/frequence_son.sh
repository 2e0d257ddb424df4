#!/usr/bin/env bash
# The frequency of sound activity alone in the real window on a virtual
# display: screen 2 from the computer's keyboard to the magnifier (each prop
# clicked where it is drawn, each step awaited on what the screen shows), then
# screen 7, the three labels carried by hand onto their slots of the scale,
# until the scale shows the infrasound and ultrasound zones.
set -euo pipefail
. "$(dirname "$0")/module.sh"
e2e_begin AP311_FrequenSon "$@"

wall='#eef2f5' white='#ffffff' label='#fff3cc' slot='#f4f7fa'

# The index: option 1, noise and periodic sound. The computer shows its
# program's welcome page.
click 250 316
await 30 e2e-frequence-00.png 450 340 '#b8c8d7' 860 460 '#cdaa71'

# Step 0: a click on the computer; the typing hand launches the program, its
# graph replaces the welcome page.
again "computer" "click 500 300" 20 e2e-frequence-01.png 450 340 "$white"

# Step 2: once the hand has gone, the drill is clicked; it bores into the
# block, its noise is recorded; when it is back, the flute player fades in.
again "drill" "click 100 400" 40 e2e-frequence-02.png 860 460 '#6fa86b'

# Step 6: a click on the flute player; his note is recorded; then the
# magnifier shows, and enlarges the computer (its bezel reaches x 230).
again "flute player" "click 860 450" 30 e2e-frequence-03.png 700 330 '#d6eaf8' 230 330 '#e5ebef'
again "magnifier" "click 700 330" 20 e2e-frequence-04.png 230 330 '#3b4652'

# Screen 7 by "Recommencer tout" and option 6: the labels at home, the slots empty.
click 120 605
click 250 526
await 20 e2e-frequence-05.png 560 65 "$label" 156 271 "$slot" 110 291 '#8090c3'

# Each label carried by its middle onto its slot: 200 Hz, 400 Hz, 2000 Hz.
drag_until 583 65 183 271 20 e2e-frequence-06.png 156 271 "$label" 560 65 "$wall"
drag_until 583 95 253 271 20 e2e-frequence-07.png 226 271 "$label" 560 95 "$wall"
drag_until 583 125 373 271 20 e2e-frequence-08.png 346 271 "$label" 560 125 "$wall"

# Solved: the scale shows the infrasound band left of 20 Hz.
await 10 e2e-frequence-09.png 110 291 '#b9a3e3'

e2e_end "e2e frequency of sound test passed"
