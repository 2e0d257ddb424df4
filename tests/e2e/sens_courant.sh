#!/usr/bin/env bash
# The direction of current activity alone in the real window on a virtual
# display: screen 3 wired by hand with xdotool in both orders, each plug taken
# by its drawn grip and carried in several moves until its metal tip is over
# the drawn terminal. The schematic card shows which battery terminal feeds the
# motor's red terminal, and the battery must never show a short circuit.
set -euo pipefail
. "$(dirname "$0")/module.sh"
e2e_begin AP503-SensCourant "$@"

# The battery's body (blue, red when short-circuited) while a plug is
# carried across the other battery terminal.
pile_ok() { await 20 "$1" 150 385 '#3964a5'; }

# The index: option 2, "Faire tourner un moteur".
click 200 269
# Grips (a plug's top 10 px above the pointer): on the shelf at x 60, 140
# (red wire) and 180, 260 (black wire), y 225. Tips in the terminals: + at
# (126, 252), - at (167, 246), the motor's red terminal at (288, 382), its
# black one at (412, 382).
drag 60 225 126 252
# carried from the shelf across - on its way to the motor
to 140 225; sleep 0.15; xdotool mousedown 1
for p in "150 230" "160 236" "168 242" "172 246" "176 248"; do to $p; done
pile_ok e2e-sens-courant-passage.png
for p in "200 270" "230 300" "260 340" "280 370" "288 382"; do to $p; done
sleep 0.1; xdotool mouseup 1; sleep 0.3
drag 180 225 167 246
drag 260 225 412 382
to 600 500
# + feeds the red terminal: the card shows + at the top, and the rotation
# arrow (anticlockwise) its head on the left.
await 20 e2e-sens-courant-1.png 700 253 '#c62828' 700 272 '#1f2933' 150 385 '#3964a5' 302 312 '#4a90d9'

# "Recommencer l'activité", then the other order: the red wire from -, the
# black one from +.
click 380 604
drag 60 225 167 246
drag 140 225 288 382
drag 180 225 126 252
drag 260 225 412 382
to 600 500
await 20 e2e-sens-courant-2.png 700 253 '#1f2933' 700 272 '#c62828' 150 385 '#3964a5' 398 312 '#4a90d9'
e2e_end "e2e direction of current test passed"
