#!/bin/sh
# The SDL backend in a real window under Xvfb: typed keys, an arrow, the pointer at the window's
# far corner and a quick click reach the program as the PC would deliver them; a run of short waits
# lets the program's clock run ahead of the wall clock by no more than a frame.
probe=$1
work=$2
command -v xvfb-run >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1 || exit 77
rm -rf "$work"
mkdir -p "$work"
cat >"$work/drive.sh" <<DRIVE
#!/bin/sh
"$probe" --scale=1 --mouse=yes >"$work/out.txt" 2>"$work/err.txt" &
pid=\$!
win=\$(xdotool search --sync --name '^probe\$' | head -n 1)
xdotool windowfocus --sync "\$win" 2>/dev/null
sleep 0.5
xdotool type --delay 60 'aB?'
xdotool key --delay 60 Up Return
xdotool mousemove --window "\$win" 319 239
sleep 0.3
xdotool click 1
sleep 0.3
xdotool key r
sleep 1.5
xdotool key q
wait \$pid
echo "exit \$?" >>"$work/out.txt"
DRIVE
SDL_AUDIODRIVER=dummy timeout 30 xvfb-run -a sh "$work/drive.sh"
got=$(sed 's/^[0-9]* //' "$work/out.txt" | grep -v '^mouse 0 0 0$' | grep -v '^ran ' | tr '\n' '|')
want="start io 0 lock 32|key 97|key 66|key 63|key 0|key 72|key 13|mouse 638 199 0|mouse 638 199 1|mouse 638 199 0|key 114|key 113|exit 7|"
# ran VIRTUAL WALL: a second of the program's clock, and at most two frames less of the wall's (it
# may start a frame ahead and end a frame ahead).
ran=$(grep '^ran ' "$work/out.txt")
set -- $ran
if [ $# != 3 ] || [ "$2" -lt 1000 ] || [ "$3" -lt $(($2 - 32)) ]; then
  echo "the program's clock ran ahead of the wall clock: $ran (virtual and wall ms)"
  exit 1
fi
if [ "$got" != "$want" ]; then
  echo "got:  $got"
  echo "want: $want"
  cat "$work/err.txt"
  exit 1
fi
echo "sdl ok"
