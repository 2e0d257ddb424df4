#!/usr/bin/env bash
# The conservation of mass activity alone in the real window on a virtual
# display: screen 2, the dissolution, from step 0 to the molecular model with
# xdotool: the balance switched on, the beaker carried onto the pan, a lump
# taken from the bowl and laid beside it, taken again and let go over the
# beaker's mouth, the strokes of the rod, then the ruler. Each step waits for
# what the screen shows, not for a time.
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

e2e_end "e2e conservation of mass test passed"
