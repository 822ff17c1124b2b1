#!/bin/sh
# The launcher and the build's launch table with stub programs: each stub logs its name and
# options; the Guide stub answers with the exit codes listed in its queue, one per run.
set -e
launcher=$1
table=$2
work=$3
# No settings of the machine's (a room's installed ones) reach the runs: only the work folder's.
export XDG_CONFIG_HOME="$work/.config" XDG_CONFIG_DIRS="$work/.xdg" XDG_STATE_HOME="$work/.state"
rm -rf "$work"
mkdir -p "$work/disk" "$work/elsewhere"
cp "$launcher" "$work/disk/quillabee"
cp "$table" "$work/disk/quillabee.tab"
stub() {
  cat >"$work/disk/$1" <<STUB
#!/bin/sh
echo "$1 \$*" >>log
[ "$1" = qbg ] || exit 0
code=\$(head -n 1 queue)
sed -i 1d queue
[ "\$code" = hangup ] && kill -HUP \$\$
exit \$code
STUB
  chmod +x "$work/disk/$1"
}
for p in qbg kiv arux mk; do stub $p; done   # vs is left off the disk
fail() { echo "FAIL: $*"; cat "$work/disk/log"; exit 1; }

printf '4\n2\n5\n3\n0\n' >"$work/disk/queue"
(cd "$work/elsewhere" && ../disk/quillabee --display=cga 2>"$work/err") || fail "exit code $?"
expected="qbg --display=cga
mk --display=cga
qbg --display=cga
kiv --display=cga
qbg --display=cga
qbg --display=cga
arux --display=cga
qbg --display=cga"
[ "$(cat "$work/disk/log")" = "$expected" ] || fail "runs"
grep -q "vs is not on this disk" "$work/err" || fail "missing program not reported"

rm -f "$work/disk/log"
printf '9\n' >"$work/disk/queue"
code=0
"$work/disk/quillabee" 2>"$work/err" || code=$?
[ "$code" = 9 ] || fail "code $code for an unknown launch code"
[ "$(wc -l <"$work/err")" = 1 ] || fail "one line for an unknown code"

# A run-time error of the Guide (exit code 1 under the launcher) ends the suite.
rm -f "$work/disk/log"
printf '1\n4\n' >"$work/disk/queue"
code=0
"$work/disk/quillabee" 2>"$work/err" || code=$?
[ "$code" = 1 ] || fail "code $code after the Guide's run-time error"
[ "$(cat "$work/disk/log")" = "qbg " ] || fail "a program started after a run-time error"
grep -q "the Guide stopped with the error above" "$work/err" || fail "the error not reported"

# A program ended by a signal ends the suite by the same signal, with no word of the launcher's
# (the shell names the signal): the Guide, or a program it started.
rm -f "$work/disk/log"
printf 'hangup\n0\n' >"$work/disk/queue"
code=0
"$work/disk/quillabee" 2>"$work/err" || code=$?
[ "$code" = 129 ] || fail "code $code after the Guide ended by SIGHUP"
! grep -q quillabee: "$work/err" || fail "a line for the Guide's end by a signal: $(cat "$work/err")"
rm -f "$work/disk/log"
printf '2\n0\n' >"$work/disk/queue"
printf '#!/bin/sh\necho "kiv $*" >>log\nkill -TERM $$\n' >"$work/disk/kiv"
code=0
"$work/disk/quillabee" 2>"$work/err" || code=$?
[ "$code" = 143 ] || fail "code $code after kiv ended by SIGTERM"
[ "$(cat "$work/disk/log")" = "qbg 
kiv " ] || fail "the Guide ran again after kiv ended by a signal"
stub kiv
# Installed, the programs stand in one folder and run in another, the pupil's disk, named by the
# installed command; folder names with blanks and quotes are taken as they are.
progs="$work/pro grams"
pupil="$work/dis'k \$HOME"
mkdir -p "$progs" "$pupil"
for p in qbg kiv arux mk quillabee quillabee.tab; do mv "$work/disk/$p" "$progs/"; done
printf '3\n0\n' >"$pupil/queue"
code=0
(cd "$work/elsewhere" && QUILLABEE_PROGRAMS="$progs" QUILLABEE_DISK="$pupil" \
  "$progs/quillabee" --mouse=no 2>"$work/err") || code=$?
[ "$code" = 0 ] || fail "code $code with the two folders"
[ "$(cat "$pupil/log")" = "qbg --mouse=no
arux --mouse=no
qbg --mouse=no" ] || fail "runs in the pupil's disk: $(cat "$pupil/log")"
[ ! -e "$progs/log" ] || fail "a program ran in the programs' folder"

# --help and --version are the launcher's own, and start nothing.
cat >"$progs/qbg" <<'STUB'
#!/bin/sh
case $1 in
--help) printf 'Quillabee Guide (QBG), Quillabee 9. Options:\n  --display=ega|cga  the display\n' ;;
--version) echo "QBG (Quillabee) 9" ;;
*) echo started >>log ;;
esac
STUB
(cd "$pupil" && QUILLABEE_PROGRAMS="$progs" "$progs/quillabee" --display=cga --help >"$work/out") ||
  fail "--help"
[ "$(head -n 1 "$work/out")" = "Usage: quillabee [OPTION]..." ] || fail "--help: $(head -n 1 "$work/out")"
[ "$(tail -n 1 "$work/out")" = "  --display=ega|cga  the display" ] || fail "--help lacks the options"
[ "$("$progs/quillabee" --version)" = "quillabee (Quillabee) 9" ] || fail "--version"
[ "$(grep -c started "$pupil/log")" = 0 ] || fail "--help started the Guide"

# Without its table the launcher starts nothing and says why.
rm "$progs/quillabee.tab"
code=0
(cd "$pupil" && QUILLABEE_PROGRAMS="$progs" "$progs/quillabee" 2>"$work/err") || code=$?
[ "$code" = 1 ] || fail "code $code without the launch table"
grep -q "no launch table" "$work/err" || fail "a missing launch table not reported"
[ "$(grep -c started "$pupil/log")" = 0 ] || fail "started without the launch table"
echo "launcher ok"
