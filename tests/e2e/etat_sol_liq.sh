#!/usr/bin/env bash
# The solidification and melting activity alone in the real window on a
# virtual display, with xdotool: screen 2, from the bottle to the frozen tube
# (the bottle held up over the tube pours, the tube carried into the cooling
# mixture, the thermometer carried into the tube, the stopwatch brought out
# and started), then screen 3, the frozen tube carried into the hot beaker
# and the stopwatch brought out; screen 4, cyclohexane poured, the sensor
# carried into its tube and the acquisition run to its plateau; screen 5,
# the balance switched on, the cylinder on it, the water poured, the
# cylinder frozen in the bath and weighed again. Each step waits for what
# the screen shows.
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

# Screen 4: the cyclohexane bottle held up over the left tube pours; over
# the sensor a hand takes it, pressed it goes into the tube (its black
# handle over the tube); the click on the computer runs the acquisition up
# to the plateau at 5,8 °C.
click 890 605
await 30 e2e-etat-20.png 80 320 '#efe6b0'
drag 80 290 80 190 12
hover 440 330 40 e2e-etat-22.png 490 383 '#4a6fa5'
to 400 330
xdotool mousedown 1; sleep 0.1; xdotool mouseup 1
await 10 e2e-etat-23.png 160 177 '#1d1d1d'
click 700 245
await 40 e2e-etat-24.png 710 244 '#d62828'

# Screen 5: on, the cylinder on the pan (its foot gone from the bench), the
# water poured (blue in the cylinder), the cylinder into the bath, shown
# beside it full of ice, then back on the balance.
click 890 605
await 30 e2e-etat-30.png 345 312 '#1c2520'
click 398 312
await 10 e2e-etat-31.png 331 302 '#c8f0c0'
drag_until 240 260 380 210 30 e2e-etat-32.png 240 322 "$bench"
drag_until 80 300 265 185 30 e2e-etat-33.png 372 240 "$water"
sleep 3
drag_until 380 230 515 290 30 e2e-etat-34.png 380 240 '#eef2f5'
sleep 2
hover 520 335 30 e2e-etat-35.png 508 280 '#d3ebf9'
drag_until 515 240 380 190 30 e2e-etat-36.png 508 280 "$bench" 372 240 '#d3ebf9'

e2e_end "e2e solidification and melting test passed"
