#!/usr/bin/env bash
# The direction of current activity alone in the real window on a virtual
# display: screen 3 wired by hand with xdotool in both orders, each plug taken
# by its drawn grip and carried in several moves until its metal tip is over
# the drawn terminal. The schematic card shows which battery terminal feeds the
# motor's red terminal, and the battery must never show a short circuit.
set -euo pipefail
bin=${1:?program folder}
out=${2:-/tmp}
if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null; then
  echo "xvfb-run and xdotool are needed"; exit 1
fi
if [ "${3:-}" = --inner ]; then
  export QT_QPA_PLATFORM=xcb
  "$bin/lab" AP503-SensCourant >"$out/e2e-sens-courant.log" 2>&1 &
  pid=$!
  trap 'kill $pid 2>/dev/null || true' EXIT
  win=$(timeout 60 xdotool search --sync --onlyvisible --name "Travaux pratiques" | head -n 1 || true)
  [ -n "$win" ] || { echo "FAIL: no window"; cat "$out/e2e-sens-courant.log"; exit 1; }
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$win")"
  # Stage point -> window point, and -> screen point for the grabs.
  scale=$(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN { s = w / 1024; if (h / 640 < s) s = h / 640; print s }')
  wx() { awk -v s="$scale" -v w="$WIDTH" -v x="$1" 'BEGIN { printf "%d", (w - 1024 * s) / 2 + x * s }'; }
  wy() { awk -v s="$scale" -v h="$HEIGHT" -v y="$1" 'BEGIN { printf "%d", (h - 640 * s) / 2 + y * s }'; }
  sx() { echo $(( $(wx "$1") + X )); }
  sy() { echo $(( $(wy "$1") + Y )); }
  to() { xdotool mousemove --window "$win" "$(wx "$1")" "$(wy "$2")"; sleep 0.04; }
  click() { to "$1" "$2"; sleep 0.2; xdotool click 1; sleep 0.6; }
  # drag X0 Y0 X1 Y1: press at (X0, Y0), move there in ten steps, release.
  drag() {
    to "$1" "$2"; sleep 0.15
    xdotool mousedown 1; sleep 0.1
    for i in 1 2 3 4 5 6 7 8 9 10; do
      to "$(( $1 + ($3 - $1) * i / 10 ))" "$(( $2 + ($4 - $2) * i / 10 ))"
    done
    sleep 0.1; xdotool mouseup 1; sleep 0.3
  }
  # The battery's body (blue, red when short-circuited) while a plug is
  # carried across the other battery terminal.
  pile_ok() { "$bin/grab" "$out/$1" "$(sx 150)" "$(sy 385)" '#3964a5'; }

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
  sleep 0.3
  pile_ok e2e-sens-courant-passage.png
  for p in "200 270" "230 300" "260 340" "280 370" "288 382"; do to $p; done
  sleep 0.1; xdotool mouseup 1; sleep 0.3
  drag 180 225 167 246
  drag 260 225 412 382
  to 600 500; sleep 0.5
  # + feeds the red terminal: the card shows + at the top, and the rotation
  # arrow (anticlockwise) its head on the left.
  "$bin/grab" "$out/e2e-sens-courant-1.png" "$(sx 700)" "$(sy 253)" '#c62828' "$(sx 700)" "$(sy 272)" '#1f2933' \
    "$(sx 150)" "$(sy 385)" '#3964a5' "$(sx 302)" "$(sy 312)" '#4a90d9'

  # "Recommencer l'activité", then the other order: the red wire from -, the
  # black one from +.
  click 380 604
  drag 60 225 167 246
  drag 140 225 288 382
  drag 180 225 126 252
  drag 260 225 412 382
  to 600 500; sleep 0.5
  "$bin/grab" "$out/e2e-sens-courant-2.png" "$(sx 700)" "$(sy 253)" '#1f2933' "$(sx 700)" "$(sy 272)" '#c62828' \
    "$(sx 150)" "$(sy 385)" '#3964a5' "$(sx 398)" "$(sy 312)" '#4a90d9'
  kill -0 $pid
  kill $pid
  wait $pid 2>/dev/null || true
  trap - EXIT
  exit 0
fi
xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$bin" "$out" --inner
echo "e2e direction of current test passed"
