#!/usr/bin/env bash
# The presence of water activity alone in the real window on a virtual
# display: screen 2, from step 0 to step 5 with xdotool, each prop taken where
# it is drawn and carried in several moves (the match hand until the match's
# head is at the burner's mouth, the spoon until its bowl is in the flame).
# Each step waits for what the screen shows, not for a time.
set -euo pipefail
. "$(dirname "$0")/module.sh"
e2e_begin AC502_PresencEau "$@"

wall='#eef2f5' sleeve='#4a6fa5' flame='#9bbffe'

# The index: option 1. The bench: the box of matches, no flame on the burner.
click 400 317
await 30 e2e-eau-00.png 487 391 '#5a3420' 140 270 "$wall"

# Step 0: over the box of matches a hand comes and takes a match.
hover 490 385 30 e2e-eau-01.png 560 380 "$sleeve"

# Step 1: carried left, the burner's tap opens; let go with the match's head
# at the mouth, the burner lights.
carry 520 372 250 316 12
sleep 1
drop
seen 5 e2e-eau-02.png 140 270 "$flame" ||
  drag_until 520 372 250 316 20 e2e-eau-02.png 140 270 "$flame"

# Step 2: the match hand goes away; over the blue heap the spoon hand comes.
hover 450 215 30 e2e-eau-03.png 610 168 "$sleeve"

# Step 3: the spoon carried into the flame; the sulfate whitens, the glass
# mists, the gas is turned off and the spoon drawn out of the flame (step 5).
drag 610 168 330 218 12
await 30 e2e-eau-04.png 360 225 "$sleeve" 140 270 "$wall"

e2e_end "e2e presence of water test passed"
