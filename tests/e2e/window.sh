#!/usr/bin/env bash
# Starts the real program window on a virtual display, clicks and drags in the
# fixture module with xdotool, and checks what the screen shows.
set -euo pipefail
bin=${1:?program folder}
out=${2:-/tmp}
if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null; then
  echo "xvfb-run and xdotool are needed"; exit 1
fi
if [ "${3:-}" = --inner ]; then
  # A real window on the virtual display, whatever the tests' environment says.
  export QT_QPA_PLATFORM=xcb
  "$bin/lab" Fixture >"$out/e2e-lab.log" 2>&1 &
  pid=$!
  trap 'kill $pid 2>/dev/null || true' EXIT
  win=$(timeout 60 xdotool search --sync --onlyvisible --name "Travaux pratiques" | head -n 1)
  [ -n "$win" ] || { echo "the window did not appear"; cat "$out/e2e-lab.log"; exit 1; }
  sleep 0.5
  # Screen 1: the option button leads to screen 2.
  xdotool mousemove --window "$win" 512 330 click 1
  sleep 0.5
  # Screen 2: drag the flask along the bench next to the lamp.
  xdotool mousemove --window "$win" 300 440 mousedown 1
  for x in 350 420 500 560 590; do xdotool mousemove --window "$win" "$x" 440; sleep 0.05; done
  xdotool mouseup 1
  sleep 0.5
  # The flask's water is now beside the lamp, and the wall shows where it stood.
  "$bin/grab" "$out/e2e-window.png" 600 455 '#b2dcf6' 300 455 '#eef2f5'
  kill $pid
  wait $pid 2>/dev/null || true
  trap - EXIT
  exit 0
fi
xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$bin" "$out" --inner
echo "e2e window test passed"
