#!/usr/bin/env bash
# The gravitation activity alone in the real window on a virtual display,
# with xdotool: screen 2, the ball let fall and the Moon held with its
# vectors on the ruler; screen 3, the stand of the magnet carried by its
# magnet near the key, then, two seconds after, nearer along the long rail;
# screen 4, the heavy magnet near the key, the "?" button, the mass knob,
# then the distance knob of the demonstration; screen 5, the sling let go,
# the asteroid that hits the Earth, the cannon's orbital shot; screen 6, the
# ball pushed on the rough bench, the planet falling into the Sun; screen 7,
# the Moon dragged near the Earth, the balloon pulled, the Moon held in line
# with the Sun. Each step waits for what the screen shows.
set -euo pipefail
. "$(dirname "$0")/module.sh"
e2e_begin AP309_Gravitation "$@"

wall='#eef2f5' rod='#8d99a6' ball='#e55d58' sky='#14213d'

# The index: option 1. The portrait.
click 280 256
await 30 e2e-grav-00.png 270 300 '#d3a84e'

# Step 1: held, the ball in the hand; released over the button, it falls.
to 618 262
xdotool mousedown 1
await 10 e2e-grav-01.png 310 200 '#8a5a3c' 310 400 "$wall"
drop
await 10 e2e-grav-02.png 310 400 "$ball"

# Step 2: held, the Moon stops with the two vectors; released, it turns.
to 618 304
xdotool mousedown 1
await 10 e2e-grav-03.png 390 375 '#ffd166'
drop
await 10 e2e-grav-04.png 390 375 "$sky"

# Screen 3: back to the index, option 2. The stand's rod at x 537.
click 120 605
click 280 300
await 30 e2e-grav-10.png 537 400 "$rod"
# Carried by its magnet to x 400 (step 1): the rod at 472.
drag_until 465 365 400 365 20 e2e-grav-11.png 472 400 "$rod" 537 400 "$wall"
# Two seconds after the release, the long rail: down to x 300.
sleep 2.5
drag_until 400 365 300 365 20 e2e-grav-12.png 372 400 "$rod" 432 400 "$wall"

# Screen 4: the heavy magnet to x 410 brings the "?" button.
click 890 605
await 30 e2e-grav-20.png 537 400 "$rod"
drag_until 465 365 405 365 20 e2e-grav-21.png 668 420 '#3a7bff'
# "?": the demonstration.
click 680 410
await 10 e2e-grav-22.png 100 300 "$sky" 495 245 "$sky"
# The mass knob 100 px right: the right body grows over (495, 245).
drag_until 320 373 420 373 20 e2e-grav-23.png 495 245 '#e08a3c'
# The distance knob 100 px right: the mass back to 1, the right body moved
# away to x 560 (stage), its top above the arrow.
drag_until 320 433 420 433 20 e2e-grav-24.png 560 228 '#e08a3c' 460 245 "$sky"

# Screen 5: back to the index, option 3. Step 1, the sling let go: the
# stone flies off to the right end of its straight path.
click 120 605
click 280 345
await 30 e2e-grav-30.png 475 340 '#ffd23f'
click 640 304
await 10 e2e-grav-31.png 450 470 '#e3ecfb'
click 490 460
await 10 e2e-grav-32.png 544 270 '#8d99a6'
# Step 3, "Trop près": the burst on the Earth.
click 640 346
click 640 388
click 204 474
await 10 e2e-grav-33.png 392 350 '#ffe066'
# Step 5, "Tir orbital": the shell's path drawn from its second lap.
click 640 430
click 640 472
click 109 442
await 20 e2e-grav-34.png 515 400 '#ffd166'

# Screen 6. Step 1: over the hand, released on it, the ball rolls and stops.
click 890 605
await 30 e2e-grav-40.png 200 300 '#4caf50'
click 640 304
await 10 e2e-grav-41.png 110 388 '#b8c4cf'
click 52 387
to 200 520
await 10 e2e-grav-42.png 225 388 '#b8c4cf' 110 381 "$wall"
# Steps 2 to 5: with air, the planet falls into the Sun and bursts.
for y in 346 388 430 472; do click 640 $y; done
await 15 e2e-grav-43.png 312 306 '#ffe066'

# Screen 7. Step 1: the Moon dragged near the Earth brings the callouts.
click 890 605
await 30 e2e-grav-50.png 100 240 '#bfe3f7'
click 640 304
drag_until 580 266 400 266 20 e2e-grav-51.png 310 200 '#ffffff'
# "Pourquoi ?": the hand pulls the string, the balloon stretches.
click 450 420
drag_until 414 372 454 372 20 e2e-grav-52.png 400 372 '#e63978'
# Step 2: held on "1", the Moon in line with the Sun, the long arrows.
click 640 346
to 380 500
xdotool mousedown 1
await 10 e2e-grav-53.png 340 330 '#ffd166'
drop
to 380 580

e2e_end "e2e gravitation test passed"
