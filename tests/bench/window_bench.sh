#!/bin/sh
# The programs of the disk in a real window under Xvfb, at the screens where they wait for the
# pupil: CPU used while waiting (share of one core), wake-ups a second, peak resident memory,
# threads, and the time from start to the window on the screen.
#   sh tests/bench/window_bench.sh build/disk build/tests/bench/firstframe
disk=$(cd "${1:-build/disk}" && pwd)
firstframe=$(cd "$(dirname "${2:-build/tests/bench/firstframe}")" && pwd)/$(basename "${2:-firstframe}")
secs=${SECS:-10}
if [ -z "$INNER" ]; then
  command -v xvfb-run >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1 || {
    echo "needs xvfb-run and xdotool" >&2
    exit 77
  }
  INNER=1 SDL_AUDIODRIVER=dummy exec xvfb-run -a -s "-screen 0 1280x1024x24" sh "$0" "$disk" "$firstframe"
fi
cd "$disk" || exit 1
work=$(mktemp -d)

# measure PID LABEL: the cost of SECS seconds of waiting.
measure() {
  sleep 1
  t0=$(awk '{print $1}' /proc/$1/schedstat)
  v0=$(awk '/^voluntary_ctxt_switches/ {print $2}' /proc/$1/status)
  sleep "$secs"
  t1=$(awk '{print $1}' /proc/$1/schedstat)
  v1=$(awk '/^voluntary_ctxt_switches/ {print $2}' /proc/$1/status)
  rss=$(awk '/^VmHWM/ {print $2}' /proc/$1/status)
  thr=$(awk '/^Threads/ {print $2}' /proc/$1/status)
  awk -v t0="$t0" -v t1="$t1" -v v0="$v0" -v v1="$v1" -v s="$secs" -v rss="$rss" -v thr="$thr" \
    -v label="$2" 'BEGIN { printf "  %-34s cpu %5.2f%%  wake-ups %5.0f/s  peak rss %5.1f MB  threads %d\n",
      label, (t1 - t0) / s / 1e7, (v1 - v0) / s, rss / 1024, thr }'
}

# start NAME TITLE: the program with a mouse, its window found and focused.
start() {
  set -- $("$firstframe" "./$1" --scale=3 --mouse=yes)
  echo "  to the window on screen: $1 ms"
  pid=$2
  win=$(xdotool search --sync --name "$TITLE" | head -n 1)
  xdotool windowfocus --sync "$win" 2>/dev/null
}
key() { xdotool key --delay 100 "$@"; sleep 0.5; }
stop() { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }

if [ -x ./qbg ]; then
  echo "qbg"
  TITLE="Quillabee Guide" start qbg
  sleep 3
  measure "$pid" "the mouse question"
  key Return
  measure "$pid" "the Guide picture, the Hand"
  xdotool mousemove --window "$win" 300 150 click 1
  measure "$pid" "the programs list"
  stop
fi
if [ -x ./mk ]; then
  echo "mk"
  TITLE="GLOBORAMA" start mk
  key Return
  measure "$pid" "the welcome page"
  key Return Return Return
  measure "$pid" "a typed guess (blinking cursor)"
  stop
fi
if [ -x ./kiv ]; then
  echo "kiv"
  TITLE="KIV" start kiv
  key Return
  measure "$pid" "the introduction"
  key Return
  measure "$pid" "the main menu"
  key Return Down Down Return
  measure "$pid" "a word search (blinking cursor)"
  stop
fi
if [ -x ./arux ]; then
  echo "arux"
  TITLE="ARUX" start arux
  key Return
  measure "$pid" "the first question (blinking cursor)"
  key n Return t o m Return y Return n Return Return Return Return Return
  measure "$pid" "a room, waiting for a command"
  stop
fi
if [ -x ./vs ]; then
  echo "vs"
  TITLE="VOSSICUM" start vs
  key Return Return y
  measure "$pid" "the introduction menu"
  key Down Return s a m Return y
  measure "$pid" "a story page"
  key p
  xdotool mousemove --window "$win" 300 200
  measure "$pid" "the scene, the glass on the mouse"
  key q
  sleep 4
  measure "$pid" "a question"
  stop
fi
rm -rf "$work"
