#!/bin/sh
# The window's voice in a real window under Xvfb: the Guide read aloud to a stand-in for Speech
# Dispatcher (its zones as the Hand enters them, F11 and Shift+F11), and one line and silence where
# no speech service answers.
disk=$1
work=$2
# No settings of the machine's (a room's installed ones) reach the runs: only the work folder's.
export XDG_CONFIG_HOME="$work/.config" XDG_CONFIG_DIRS="$work/.xdg" XDG_STATE_HOME="$work/.state"
here=$(dirname "$0")
command -v xvfb-run >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1 &&
  command -v python3 >/dev/null 2>&1 || exit 77
rm -rf "$work"
mkdir -p "$work/home"
cp -r "$disk/." "$work/disk"
cat >"$work/drive.sh" <<DRIVE
#!/bin/sh
cd "$work/disk"
python3 "$here/ssip_standin.py" "$work/ssip.sock" "$work/ssip.txt" 20 &
stand=\$!
sleep 0.5
SPEECHD_ADDRESS=unix_socket:$work/ssip.sock ./qbg --speak --mouse=no --scale=1 2>"$work/err.txt" &
pid=\$!
win=\$(xdotool search --sync --name 'Quillabee' | head -n 1)
xdotool windowfocus --sync "\$win" 2>/dev/null
sleep 5
xdotool key --delay 40 Right Right Right Right Right Right Right
for i in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17; do xdotool key --delay 40 Up Up; done
sleep 0.3
xdotool key F11
sleep 0.3
xdotool key shift+F11
sleep 0.3
xdotool key Down
sleep 0.3
xdotool key shift+F11
sleep 0.5
kill \$pid
wait \$stand
# No speech service: the program says so once and goes on.
SPEECHD_ADDRESS=unix_socket:$work/none.sock ./qbg --speak --mouse=no --scale=1 2>"$work/none.txt" &
pid=\$!
xdotool search --sync --name 'Quillabee' >/dev/null
sleep 5
xdotool key --delay 40 Right Up
sleep 0.5
kill -0 \$pid && echo alive >"$work/alive.txt"
kill \$pid
DRIVE
SDL_AUDIODRIVER=dummy HOME="$work/home" timeout 60 xvfb-run -a sh "$work/drive.sh"
fail=0
got=$(grep -v "^SET SELF" "$work/ssip.txt" | tr '\n' '|')
screen="SPEAK Point to what you want to do.|SPEAK Then press ENTER.|SPEAK Use the arrow keys to move the Hand.|SPEAK Type ? for Help.|"
want="CANCEL SELF|${screen}CANCEL SELF|SPEAK Hand Tutorial|CANCEL SELF|SPEAK Computer Stuff|CANCEL SELF|SPEAK Programs|CANCEL SELF|${screen}SPEAK Programs|CANCEL SELF|CANCEL SELF|${screen}SPEAK Programs|"
if [ "$got" != "$want" ]; then
  echo "said: $got"
  echo "want: $want"
  cat "$work/err.txt"
  fail=1
fi
if [ "$(cat "$work/none.txt")" != "QBG: Speech Dispatcher does not answer: the screen is not read aloud" ] ||
  [ ! -f "$work/alive.txt" ]; then
  echo "without a speech service:"
  cat "$work/none.txt"
  fail=1
fi
[ $fail = 0 ] && echo "speech ok"
exit $fail
