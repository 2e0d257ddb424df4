#!/usr/bin/env bash
# Starts the program (the launcher) on a virtual display, checks that it runs
# full screen, opens the methane combustion item with real clicks, and comes
# back to the main menu with "Sommaire".
# Until modules/AC406_Methane.so is built, the fixture module stands in for
# it: the program is run from a folder of its own where the fixture carries
# the methane module's name, and the item is opened the same way.
set -euo pipefail
bin=${1:?program folder}
out=${2:-/tmp}
if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null; then
  echo "xvfb-run and xdotool are needed"; exit 1
fi
if [ "${3:-}" = --inner ]; then
  # A real window on the virtual display, whatever the tests' environment says.
  export QT_QPA_PLATFORM=xcb
  prog=$bin
  stand_in=no
  if [ ! -f "$bin/modules/AC406_Methane.so" ]; then
    stand_in=yes
    prog=$(mktemp -d)
    trap 'rm -rf "$prog"' EXIT
    cp "$bin/lab" "$prog/"
    for lib in "$bin"/*.so*; do ln -s "$lib" "$prog/"; done
    mkdir -p "$prog/modules" "$prog/assets"
    for a in "$bin"/assets/*; do ln -s "$a" "$prog/assets/"; done
    ln -sfn "$bin/assets/Fixture" "$prog/assets/AC406_Methane"
    ln -s "$bin/modules/Fixture.so" "$prog/modules/AC406_Methane.so"
    [ -d "$bin/xml" ] && ln -s "$bin/xml" "$prog/xml"
  fi
  "$prog/lab" >"$out/e2e-launcher.log" 2>&1 &
  pid=$!
  trap 'kill $pid 2>/dev/null || true; [ "$stand_in" = yes ] && rm -rf "$prog"' EXIT
  win=$(timeout 60 xdotool search --sync --onlyvisible --name "Travaux pratiques" | head -n 1 || true)
  if [ -z "$win" ]; then
    echo "FAIL: no window"; cat "$out/e2e-launcher.log"; exit 1
  fi
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$win")"
  echo "window ${WIDTH}x${HEIGHT} at ${X},${Y}"
  # Full screen is asked of the window manager; a bare virtual display has
  # none to resize the window, so the request itself is checked.
  if command -v xprop >/dev/null && ! xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; then
    echo "FAIL: the launcher did not ask for full screen"; exit 1
  fi
  # Stage point -> window point, and -> screen point for the grabs.
  scale=$(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN { s = w / 1024; if (h / 640 < s) s = h / 640; print s }')
  wx() { awk -v s="$scale" -v w="$WIDTH" -v x="$1" 'BEGIN { printf "%d", (w - 1024 * s) / 2 + x * s }'; }
  wy() { awk -v s="$scale" -v h="$HEIGHT" -v y="$1" 'BEGIN { printf "%d", (h - 640 * s) / 2 + y * s }'; }
  sx() { echo $(( $(wx "$1") + X )); }
  sy() { echo $(( $(wy "$1") + Y )); }
  click() { xdotool mousemove --window "$win" "$(wx "$1")" "$(wy "$2")"; sleep 0.2; xdotool click 1; sleep 0.6; }

  # The main menu: a physics and a chemistry page button.
  "$bin/grab" "$out/e2e-launcher-menu.png" "$(sx 400)" "$(sy 262)" '#16304d' "$(sx 845)" "$(sy 262)" '#10201a'
  # "Chimie, niveau 2", then the methane combustion item.
  click 734 332
  "$bin/grab" "$out/e2e-launcher-page.png" "$(sx 900)" "$(sy 100)" '#dcf1e4'
  click 655 280
  sleep 1
  if grep -q "cannot load module" "$out/e2e-launcher.log"; then
    echo "FAIL: the module did not load"; cat "$out/e2e-launcher.log"; exit 1
  fi
  if [ "$stand_in" = yes ]; then
    # The fixture's bench, where the item page shows its wall.
    "$bin/grab" "$out/e2e-launcher-module.png" "$(sx 512)" "$(sy 520)" '#b18a53'
  else
    "$bin/grab" "$out/e2e-launcher-module.png"
  fi
  # "Sommaire": back to the main menu.
  click 996 30
  xdotool mousemove --window "$win" "$(wx 512)" "$(wy 620)"
  sleep 0.5
  "$bin/grab" "$out/e2e-launcher-back.png" "$(sx 400)" "$(sy 262)" '#16304d' "$(sx 845)" "$(sy 262)" '#10201a' "$(sx 512)" "$(sy 520)" '#eef2f5'
  kill -0 $pid
  kill $pid
  wait $pid 2>/dev/null || true
  echo "opened AC406_Methane ($( [ "$stand_in" = yes ] && echo "fixture stand-in" || echo "real module" )) and came back"
  exit 0
fi
xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$bin" "$out" --inner
echo "e2e launcher test passed"
