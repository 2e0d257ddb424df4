#!/usr/bin/env bash
# The laws of voltage activity alone in the real window on a virtual display:
# on the series schematic (screen 2) a voltmeter dropped on the left wire
# shows its red face, then the three voltmeters are carried by hand onto the
# places across the generator and across each lamp: three green faces, the
# lamps light. A voltmeter taken off its place and put back keeps it. Then on
# the series circuit (screen 3) the generator set to 6 V lights the lamps and
# the two test leads are carried by their plugs onto terminals A and E.
set -euo pipefail
. "$(dirname "$0")/module.sh"
e2e_begin AP407_LoisU "$@"

vert='#2e9e44'
rouge='#d64545'
jaune='#ffe066'

# The index: option 1, "Comment mesurer des tensions en circuit série".
hover 200 223 20 e2e-lois-u-index.png 44 222 '#2f80ed'
click 200 223
# The three voltmeters wait in their tray at (50, 200), (50, 250), (50, 300).
await 20 e2e-lois-u-ecran2.png 50 200 '#ffffff' 230 215 '#ffffff'

# Voltmeter 1 onto the left wire: turned along it, its red face beside it
# (each face at the upper or lower right of its voltmeter, inside the sheet).
drag_until 50 200 170 265 20 e2e-lois-u-faux.png 112 241 "$rouge"
# ... then across the generator, its leads up, its green face below it.
drag_until 136 265 230 300 20 e2e-lois-u-generateur.png 254 374 "$vert"
# Voltmeter 2 across lamp 1, voltmeter 3 across lamp 2.
drag_until 50 250 230 215 20 e2e-lois-u-lampe1.png 254 156 "$vert"
drag_until 50 300 410 215 20 e2e-lois-u-lampe2.png 434 156 "$vert"
to 700 500
# All three right: the lamps light.
await 20 e2e-lois-u-fini.png 230 215 "$jaune" 410 215 "$jaune" 254 156 "$vert" 434 156 "$vert" 254 374 "$vert"

# Voltmeter 3 lifted off its place (the lamps go out) and put back.
carry 410 180 470 200 6
await 20 e2e-lois-u-souleve.png 230 215 '#ffffff'
for p in "450 195" "430 188" "415 182" "410 180"; do to $p; done
drop
to 700 500
await 20 e2e-lois-u-remis.png 230 215 "$jaune" 434 156 "$vert"

# "Activité suivante": the real series circuit. 6 V lights both bulbs (their
# glass turns yellow); the leads come out from step 1 on.
click 890 604
drag_until 822 330 822 330 20 e2e-lois-u-6v.png 458 295 '#fff3b0' 288 295 '#fff3b0'
# the range 20 V
click 132 300
# The red plug, held by its grip above its tip, onto A; the black one onto E:
# each rests on its terminal, 20 px above it.
drag_until 236 261 575 371 20 e2e-lois-u-rouge.png 575 380 '#d62828'
drag_until 196 261 385 305 20 e2e-lois-u-noir.png 385 314 '#1d1d1d' 575 380 '#d62828'
to 700 500
await 20 e2e-lois-u-mesure.png 458 295 '#fff3b0' 575 380 '#d62828' 385 314 '#1d1d1d'
e2e_end "e2e laws of voltage test passed"
