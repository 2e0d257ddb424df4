#!/usr/bin/env bash
# The conservation of mass activity alone in the real window on a virtual
# display, with xdotool: screen 2, the dissolution, from step 0 to the
# molecular model (the balance switched on, the beaker carried onto the pan, a
# lump taken from the bowl and laid beside it, taken again and let go over the
# beaker's mouth, the strokes of the rod, the ruler), then screen 4, the chalk
# in acid, up to its reaction picture. Each step waits for what the screen
# shows, not for a time.
set -euo pipefail
. "$(dirname "$0")/module.sh"
e2e_begin AC409_ConservMass "$@"

wall='#eef2f5' sleeve='#4a6fa5'

# The index: option 1. The bench: the balance off (its display dark), the
# beaker of water on the left.
click 300 317
await 30 e2e-masse-00.png 330 331 '#172019' 150 300 '#d0e6f5'

# Step 0: the switch lights the display.
click 392 331
await 10 e2e-masse-01.png 330 331 '#3d764f'

# Step 1: the beaker carried onto the pan (the water over the pan, the wall
# where it stood).
drag_until 150 290 310 244 20 e2e-masse-02.png 300 250 '#d2e8f7' 150 300 "$wall"

# Step 2: over the bowl a hand comes and takes a lump (its sleeve up to the
# right).
hover 460 300 30 e2e-masse-03.png 700 165 "$sleeve"

# Step 3: the hand carried to the pan lays the lump there and goes.
drag_until 470 310 345 320 20 e2e-masse-04.png 700 165 "$wall" 335 296 '#dcdfe3'

# Step 4: two seconds later, over the lump the hand takes it again; carried
# over the beaker's mouth it lets it fall in, and the rod stirs.
hover 335 293 30 e2e-masse-05.png 550 150 "$sleeve"
drag 345 285 325 170 12
await 20 e2e-masse-06.png 360 140 "$sleeve"

# Step 6: after the strokes the ruler shows; its last button brings the final
# state of the model.
await 30 e2e-masse-07.png 621 180 '#2f5d8a' 360 140 "$wall"
click 621 348
await 10 e2e-masse-08.png 580 190 '#ffffff'

# Screen 4, the chalk in acid: back to the index, option 3. The stoppered
# flask stands on the bench; carried onto the pan (its stopper over the pan).
click 120 605
click 300 413
await 30 e2e-masse-10.png 130 217 '#a4553a'
drag_until 130 268 317 218 20 e2e-masse-11.png 317 166 '#a4553a' 130 217 "$wall"

# Over the dish a hand takes the chalk; carried onto the pan it lays it
# there and withdraws.
hover 490 337 30 e2e-masse-12.png 650 170 "$sleeve"
drag_until 488 324 323 279 20 e2e-masse-13.png 325 292 '#f7f7f2' 650 170 "$wall"

# Over the balance the hand takes the chalk again; carried above the flask's
# mouth, a second hand lifts the stopper, the chalk falls in and reacts; once
# the gas has bubbled the ruler shows, and its second button the reaction
# picture with its pink pastilles.
hover 380 335 30 e2e-masse-14.png 500 105 "$sleeve"
drag 323 279 315 130 12
await 40 e2e-masse-15.png 621 160 '#2f5d8a' 317 166 '#a4553a'
click 621 202
await 10 e2e-masse-16.png 340 230 '#fbd5e4'

e2e_end "e2e conservation of mass test passed"
