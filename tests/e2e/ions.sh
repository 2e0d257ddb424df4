#!/usr/bin/env bash
# The recognition of ions alone in the real window on a virtual display, with
# xdotool: "Commencer les analyses"; the soda bottle carried from the shelf
# onto the bench; the copper tube from the rack into the holder; the pipette
# hand, once it holds the pipette, over the holder: a blue precipitate; the
# summary shown and hidden; "Changer de réactif", silver nitrate onto the
# chloride tube: a white precipitate; a quick double click on "Poursuivre";
# "Questions" to the quiz (its reagents picture). Each step waits for what the screen shows.
set -euo pipefail
. "$(dirname "$0")/module.sh"
e2e_begin AC305_recIons "$@"

board='#2f3a45' wall='#eef2f5' label='#ffffff' blue='#0000ff'

# The start screen: "Commencer les analyses". The reagent bench's dark board.
click 750 287
await 20 e2e-ions-00.png 300 350 "$board"

# The soda bottle, pressed on its body, carried down to the bench: its label
# shows there at (100, 400), and the test bench's buttons come.
drag_until 400 205 150 345 20 e2e-ions-01.png 100 400 "$label" 762 300 '#dfe9f7'
# The copper tube (x 122) into the holder: its blue solution over the dark board.
drag_until 122 197 280 370 20 e2e-ions-02.png 288 400 '#448ac7'
# The pipette hand, its palm at (60, 255), over the holder: the drops fall
# and the tube's precipitate forms, blue, at its bottom.
sleep 1.5
drag_until 60 255 235 130 20 e2e-ions-03.png 283 425 "$blue"

# "Poursuivre": the summary with the copper's cell revealed; "Autre test".
click 762 392
await 10 e2e-ions-04.png 310 230 '#f7fbff' 170 230 '#d9dde2'
click 205 418
await 10 e2e-ions-05.png 310 230 "$wall"

# "Changer de réactif": the bottles back on the shelf; silver nitrate onto
# the bench, the chloride tube (x 90) into the holder, the drops: white.
click 762 346
await 20 e2e-ions-06.png 479 212 "$label"
drag_until 500 205 150 345 20 e2e-ions-07.png 100 400 "$label" 762 300 '#dfe9f7'
drag_until 90 197 280 370 20 e2e-ions-08.png 288 400 '#a7b6bf'
sleep 1.5
drag_until 60 255 235 130 20 e2e-ions-09.png 283 425 '#ffffff'

# A quick double click on "Poursuivre" shows the summary once; "Questions".
to 762 392; xdotool click --repeat 2 --delay 80 1; sleep 0.6
await 10 e2e-ions-10.png 240 296 '#f7fbff' 310 230 '#f7fbff'
click 405 418
await 20 e2e-ions-11.png 680 375 "$board" 300 350 '#fafbfd'

e2e_end "e2e ions test passed"
