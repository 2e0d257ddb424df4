# Sourced by the end-to-end tests that run one module alone in the real window
# on a virtual display. The script calls `e2e_begin MODULE "$@"` first: outside
# the virtual display it runs the script again inside one and exits with its
# status; inside, it starts `lab MODULE` (its output in $out/e2e-MODULE.log),
# waits for the window and defines the pointer and screen helpers below, all
# in stage coordinates (1024 x 640, the stage scaled and centred in the window).
# e2e_begin MODULE BIN [OUT [--inner]]: BIN the program folder, OUT where
# the screenshots and the log go.
e2e_begin() {
  bin=${2:?program folder}
  out=${3:-/tmp}
  if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null; then
    echo "xvfb-run and xdotool are needed"; exit 1
  fi
  if [ "${4:-}" != --inner ]; then
    xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$bin" "$out" --inner
    exit $?
  fi
  # A real window on the virtual display, whatever the tests' environment says.
  export QT_QPA_PLATFORM=xcb
  log=$out/e2e-$1.log
  "$bin/lab" "$1" >"$log" 2>&1 &
  pid=$!
  trap 'kill $pid 2>/dev/null || true' EXIT
  win=$(timeout 60 xdotool search --sync --onlyvisible --name "Travaux pratiques" | head -n 1 || true)
  [ -n "$win" ] || { echo "FAIL: no window"; cat "$log"; exit 1; }
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$win")"
  scale=$(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN { s = w / 1024; if (h / 640 < s) s = h / 640; print s }')
}

# Stage point -> window point, and -> screen point for the grabs.
wx() { awk -v s="$scale" -v w="$WIDTH" -v x="$1" 'BEGIN { printf "%d", (w - 1024 * s) / 2 + x * s }'; }
wy() { awk -v s="$scale" -v h="$HEIGHT" -v y="$1" 'BEGIN { printf "%d", (h - 640 * s) / 2 + y * s }'; }
sx() { echo $(( $(wx "$1") + X )); }
sy() { echo $(( $(wy "$1") + Y )); }

to() { xdotool mousemove --window "$win" "$(wx "$1")" "$(wy "$2")"; sleep 0.04; }
click() { to "$1" "$2"; sleep 0.2; xdotool click 1; sleep 0.6; }
# drag X0 Y0 X1 Y1 [STEPS]: press at (X0, Y0), move there in STEPS (10) steps, release.
drag() { carry "$@"; drop; }

# see FILE X Y #rrggbb...: saves the screen in $out/FILE and checks each
# stage pixel against its colour (within 40 per channel).
see() {
  local f=$1 args=()
  shift
  while [ $# -ge 3 ]; do args+=("$(sx "$1")" "$(sy "$2")" "$3"); shift 3; done
  "$bin/grab" "$out/$f" "${args[@]}"
}
# seen SECONDS FILE X Y #rrggbb...: as see, polled until it holds (status 0)
# or SECONDS pass (status 1, the last check's lines in $seen_last).
seen() {
  local limit=$(( $(date +%s) + $1 ))
  shift
  while true; do
    if seen_last=$(see "$@" 2>&1); then return 0; fi
    [ "$(date +%s)" -lt "$limit" ] || return 1
    sleep 0.25
  done
}
# await SECONDS FILE X Y #rrggbb...: as seen; the test fails if it never holds.
await() {
  seen "$@" && return 0
  echo "FAIL: $2 not reached"; echo "$seen_last"; tail -n 20 "$log"; exit 1
}
# approach X Y: the pointer comes onto (X, Y) from 60 px below left, in steps.
approach() {
  local i
  for (( i = 6; i >= 0; i-- )); do to "$(( $1 - 10 * i ))" "$(( $2 + 10 * i ))"; done
}
# hover X Y SECONDS FILE X Y #rrggbb...: the pointer comes over (X, Y), and
# leaves and comes back every 3 s, as a pupil does when nothing happens, until
# the screen shows the colours; the test fails if SECONDS pass first.
hover() {
  local x=$1 y=$2
  shift 2
  again "over $x,$y" "approach $x $y" "$@"
}
# carry X0 Y0 X1 Y1 [STEPS]: as drag, without the release (`drop` ends it).
carry() {
  local n=${5:-10} i
  to "$1" "$2"; sleep 0.15
  xdotool mousedown 1; sleep 0.1
  for (( i = 1; i <= n; i++ )); do
    to "$(( $1 + ($3 - $1) * i / n ))" "$(( $2 + ($4 - $2) * i / n ))"
  done
}
drop() { sleep 0.1; xdotool mouseup 1; sleep 0.3; }
# drag_until X0 Y0 X1 Y1 SECONDS FILE X Y #rrggbb...: drags, and again every
# 3 s (a prop not live yet does not move: the pupil tries again), until the
# screen shows the colours; the test fails if SECONDS pass first.
drag_until() {
  local a=$1 b=$2 c=$3 d=$4
  shift 4
  again dragged "drag $a $b $c $d" "$@"
}
# again WHAT ACTION SECONDS FILE X Y #rrggbb...: runs ACTION, and again while
# the screen does not show the colours (checked for 3 s each time); the test
# fails if SECONDS pass first.
again() {
  local what=$1 action=$2 limit=$(( $(date +%s) + $3 )) try=1
  shift 3
  while true; do
    $action
    seen 3 "$@" && return 0
    [ "$(date +%s)" -lt "$limit" ] || break
    echo "$what again for $1 ($(( ++try )))"
  done
  echo "FAIL: $1 not reached"; echo "$seen_last"; tail -n 20 "$log"; exit 1
}

# e2e_end MESSAGE: the program must still be running; it is stopped and the
# message printed.
e2e_end() {
  kill -0 "$pid" || { echo "FAIL: the program stopped"; cat "$log"; exit 1; }
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  trap - EXIT
  echo "$1"
  exit 0
}
