#!/bin/sh
# The real Guide under the real launcher on a damaged disk: a missing font (run-time error 002)
# and a picture that cannot be read end the suite with the Guide's error line, and no program of
# the disk starts, although the error numbers equal launch codes.
set -e
disk=$1
work=$2
# No settings of the machine's (a room's installed ones) reach the runs: only the work folder's.
export XDG_CONFIG_HOME="$work/.config" XDG_CONFIG_DIRS="$work/.xdg" XDG_STATE_HOME="$work/.state"
fail() { echo "FAIL: $*"; cat "$work/err" 2>/dev/null; exit 1; }
run() { # $1: what to damage
  rm -rf "$work"
  mkdir -p "$work"
  cp "$disk"/* "$work/"
  for p in kiv arux mk vs; do
    printf '#!/bin/sh\necho %s >>started\n' "$p" >"$work/$p"
    chmod +x "$work/$p"
  done
  case $1 in
  font) rm "$work/Default.Fnt" ;;
  picture) rm "$work/QBTitle.Pak" && mkdir "$work/QBTitle.Pak" ;;
  esac
  code=0
  timeout 20 "$work/quillabee" --headless 2>"$work/err" || code=$?
  [ "$code" = 1 ] || fail "$1: exit code $code"
  [ ! -e "$work/started" ] || fail "$1: started $(cat "$work/started")"
  grep -q "^Runtime error [0-9][0-9][0-9]$" "$work/err" || fail "$1: no error line"
  [ "$(wc -l <"$work/err")" = 2 ] || fail "$1: more than the error line and the launcher's"
}
run font
grep -q "Runtime error 002" "$work/err" || fail "font: not error 002"
run picture
# Without the launcher the number is the exit code.
rm -rf "$work" && mkdir -p "$work" && cp "$disk"/* "$work/" && rm "$work/Default.Fnt"
code=0
(cd "$work" && timeout 20 ./qbg --headless 2>err) || code=$?
[ "$code" = 2 ] || fail "qbg alone: exit code $code"
echo "run-time errors ok"
