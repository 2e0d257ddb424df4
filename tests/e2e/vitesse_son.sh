#!/usr/bin/env bash
# The speed of sound activity alone in the real window on a virtual display,
# with xdotool: screen 3, the computer pressed (the typing hand opens the
# program), the clapping hands pressed, the magnifier once they have faded,
# the enlarged computer; screen 4, the same with the pencil hand. Each step
# waits for what the screen shows. Screen 5, the three labels dragged onto
# the podium with real pointer moves, each showing its happy smiley; screen
# 6, the ruler's steps 3 and 4: the liquid's box, then the solid's lattice.
set -euo pipefail
. "$(dirname "$0")/module.sh"
e2e_begin AP411_VitSon "$@"

wall='#eef2f5' bench='#c9a46b' home='#3d73a8' graph='#f4f8fb' skin='#f2c9a0'

# The index: option 2. The computer shows the program's home page.
click 280 300
await 30 e2e-vs-00.png 654 370 "$home"
# The computer pressed: the home page gives way to the graph.
click 654 370
await 10 e2e-vs-01.png 654 370 "$graph"
# The hands come; pressed, they clap three times, then fade out.
await 10 e2e-vs-02.png 46 375 "$skin"
click 46 375
await 15 e2e-vs-03.png 46 375 "$wall" 874 352 '#3b4652'
# The magnifier: the computer enlarged over (880, 500).
await 5 e2e-vs-04.png 880 500 "$bench"
click 880 380
await 10 e2e-vs-05.png 880 500 "$graph"

# Screen 4: the computer small again; the pencil hand comes over the ruler.
click 890 605
await 30 e2e-vs-10.png 880 500 "$bench" 654 370 "$home"
click 654 370
await 10 e2e-vs-11.png 654 370 "$graph"
await 10 e2e-vs-12.png 150 317 "$skin"
click 150 317
await 15 e2e-vs-13.png 150 317 "$wall" 874 352 "#3b4652"
click 880 380
await 10 e2e-vs-14.png 880 500 "$graph"

# Screen 5: solid on step 1, liquid on step 2, gas on step 3.
green='#2e9e44' wallbox='#8d99a6' oxygen='#eb5757'
click 890 605
await 30 e2e-vs-20.png 242 212 '#dbe9f5'
drag_until 595 340 300 200 20 e2e-vs-21.png 340 180 "$green"
drag_until 595 270 400 240 20 e2e-vs-22.png 440 220 "$green"
drag_until 595 200 500 280 20 e2e-vs-23.png 540 260 "$green" 340 180 "$green"

# Screen 6: step 3, the liquid's box; step 4, the solid's lattice.
click 890 605
await 30 e2e-vs-30.png 950 300 '#dbe9f5' 325 380 "$wall"
click 968 362
await 10 e2e-vs-31.png 325 380 "$wallbox"
click 968 404
await 10 e2e-vs-32.png 343 304 "$oxygen"

e2e_end "e2e speed of sound test passed"
