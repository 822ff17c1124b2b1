#!/bin/sh
# The launcher with stub programs: each stub logs its name and options; the Guide stub answers
# with the exit codes listed in its queue, one per run.
set -e
launcher=$1
work=$2
rm -rf "$work"
mkdir -p "$work/disk" "$work/elsewhere"
cp "$launcher" "$work/disk/quillabee"
stub() {
  cat >"$work/disk/$1" <<STUB
#!/bin/sh
echo "$1 \$*" >>log
[ "$1" = qbg ] || exit 0
code=\$(head -n 1 queue)
sed -i 1d queue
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
grep -q "run-time error" "$work/err" || fail "run-time error not reported"
echo "launcher ok"
