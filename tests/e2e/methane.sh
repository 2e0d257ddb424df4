#!/usr/bin/env bash
# The methane activity alone in the real window on a virtual display: screen 2,
# the complete combustion, from step 0 to step 18 with xdotool, each prop taken
# where it is drawn and carried in several moves until what it holds is drawn
# over its target (the lit match at the burner's mouth, the saucer and the
# tube over the flame, the spoon over the saucer, the bottle's mouth over the
# tube's). Each step waits for what the screen shows, not for a time.
set -euo pipefail
. "$(dirname "$0")/module.sh"
e2e_begin AC406_Methane "$@"

wall='#eef2f5' sleeve='#4a6fa5'

# The index: option 1, the complete combustion. The bench: the burner's
# chimney, the box of matches on the shelf, the valve shut (handle upright).
click 300 315
await 30 e2e-methane-00.png 220 300 '#b5bac0' 557 249 '#5a3420' 185 362 '#f2c230' 220 245 "$wall"

# Step 0: over the box of matches, a hand takes a match and strikes it (the
# sleeve right of the box, the match's flame at its left end).
hover 557 247 30 e2e-methane-01.png 680 200 "$sleeve" 573 192 '#ffb204'

# Step 1: the hand carried towards the burner; once the match is left of
# x 400 a second hand opens the gas (the valve's handle lies down). Released
# with the match's flame on the chimney's mouth, the burner lights.
carry 650 200 297 278 12
await 20 e2e-methane-02.png 168 377 '#f2c230' 185 362 "$wall"
drop
seen 5 e2e-methane-03.png 220 245 '#9bc0fe' ||
  drag_until 650 200 297 278 20 e2e-methane-03.png 220 245 '#9bc0fe'

# Step 2: the match hand withdraws; step 3, over the saucer the tongs come
# and grip it (their sleeve over the rack).
await 20 e2e-methane-04.png 316 270 "$wall" 220 245 '#9bc0fe'
hover 300 390 30 e2e-methane-05.png 470 352 "$sleeve"

# Step 4: the saucer carried by its tongs until it is over the flame: it
# snaps there (the hand above the shelf's left end).
drag 440 362 365 215 12
await 10 e2e-methane-06.png 400 228 "$sleeve"

# Steps 5 to 7: the mist forms; once the panel says to put the saucer down,
# taken away from the flame it goes back on the bench.
drag_until 345 225 450 330 30 e2e-methane-07.png 400 228 "$wall"

# Step 9: over the jar, a spoon takes some anhydrous copper sulfate; step 10,
# the spoon over the saucer pours it, and it turns blue.
hover 550 380 30 e2e-methane-08.png 560 215 "$sleeve"
drag 510 232 362 355 12
await 20 e2e-methane-09.png 300 388 '#1f6fd1'

# Step 11: over the test tube, the holder comes and grips it; step 13, the
# tube carried until it stands upside down over the flame.
hover 495 330 30 e2e-methane-10.png 640 275 "$sleeve"
drag 495 300 222 160 12
await 10 e2e-methane-11.png 370 185 "$sleeve"

# Step 15: once the panel says to put it back, taken away from the flame it
# goes back in its rack; then the gas is shut off and the flame goes out.
drag_until 320 192 560 290 30 e2e-methane-12.png 370 185 "$wall"
await 20 e2e-methane-13.png 495 370 '#f3f6f8' 220 245 "$wall"

# Step 17: over the bottle of lime water a hand takes it; carried until its
# mouth is over the tube's, it pours, and the lime water turns cloudy.
hover 90 360 30 e2e-methane-14.png 20 357 "$sleeve"
drag 90 360 455 255 12
await 40 e2e-methane-15.png 501 360 '#cecec4' 500 345 '#d3d3ca'

e2e_end "e2e methane test passed"
