#!/bin/sh
# cmake --install into a prefix whose name needs quoting, made read-only, and the installed
# quillabee run headless from elsewhere: a bad option makes nothing; the pupil's disk is made in
# XDG_DATA_HOME with the write-test file, what an interrupted start left is swept, nothing is
# written in the prefix, and a second run takes a changed installed file and keeps what the pupil
# made.
set -e
build=$1
work=$2
prefix="$work/pre fix"
data="$work/da'ta"
fail() {
  echo "FAIL: $*"
  [ -f "$work/err" ] && cat "$work/err"
  exit 1
}
[ -d "$work" ] && chmod -R u+w "$work"
rm -rf "$work"
mkdir -p "$work/elsewhere" "$work/home" "$work/config"
trap 'chmod -R u+w "$prefix" 2>/dev/null || true' EXIT
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install"

installed="$prefix/share/quillabee/disk"
for f in bin/quillabee libexec/quillabee/quillabee libexec/quillabee/quillabee.tab \
  libexec/quillabee/qbg libexec/quillabee/kiv libexec/quillabee/arux libexec/quillabee/mk libexec/quillabee/vs share/applications/quillabee.desktop \
  share/metainfo/org.quillabee.Quillabee.metainfo.xml share/man/man6/quillabee.6.gz \
  share/quillabee/disk/Default.Fnt share/quillabee/disk/QBTitle.Pak share/quillabee/disk/KIVList.TXT; do
  [ -e "$prefix/$f" ] || fail "$f not installed"
done
# Only the disk's data files: no program, no launcher, nothing a run from the build tree left.
for f in qbg quillabee quillabee.tab WriteOff.Tst LPT1.PRN; do
  [ ! -e "$installed/$f" ] || fail "$f among the installed data files"
done
# The icons at their sizes (a PNG's width and height stand at bytes 16 to 23), with the bee on a
# transparent ground (colour type 6, RGBA, and a clear corner), and the scalable one.
pngsize() {
  od -An -tu1 -j16 -N8 "$1" | tr -s ' ' | sed 's/^ //;s/ $//'
}
for s in 16 22 24 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${s}x$s/apps/quillabee.png"
  [ -f "$png" ] || fail "no $s px icon"
  be="0 0 $((s / 256)) $((s % 256))"
  [ "$(pngsize "$png")" = "$be $be" ] || fail "icon ${s}x$s is $(pngsize "$png")"
  [ "$(od -An -tu1 -j25 -N1 "$png" | tr -d ' ')" = 6 ] || fail "icon ${s}x$s has no alpha"
  if command -v python3 >/dev/null 2>&1; then
    # The top-left pixel: the first row's first four bytes after its filter byte, whatever the
    # filter (the row above the first is zeros).
    alpha=$(python3 -c 'import sys, zlib
d = open(sys.argv[1], "rb").read(); i = 8; idat = b""
while i < len(d):
    n = int.from_bytes(d[i:i + 4], "big"); t = d[i + 4:i + 8]
    if t == b"IDAT": idat += d[i + 8:i + 8 + n]
    i += 12 + n
print(zlib.decompress(idat)[4])' "$png")
    [ "$alpha" = 0 ] || fail "icon ${s}x$s: the corner is not transparent ($alpha)"
  fi
done
svg="$prefix/share/icons/hicolor/scalable/apps/quillabee.svg"
grep -q '<svg' "$svg" || fail "no scalable icon"
! grep -q '<rect width="256" height="256"' "$svg" || fail "the scalable icon is a square"
# The software centres' screenshots, 640 x 480 each, and the licence.
for p in qbg kiv arux mk vs; do
  png="$prefix/share/doc/quillabee/screenshots/$p.png"
  [ -f "$png" ] || fail "no screenshot of $p"
  [ "$(pngsize "$png")" = "0 0 2 128 0 0 1 224" ] || fail "screenshot of $p is $(pngsize "$png")"
done
grep -q "^License: Expat$" "$prefix/share/doc/quillabee/copyright" || fail "copyright: no licence"
grep -q "^ Permission is hereby granted" "$prefix/share/doc/quillabee/copyright" ||
  fail "copyright: no licence text"
# The manual page lists every option of the help, in a form man reads without a warning.
"$prefix/libexec/quillabee/qbg" --help | sed -n 's/^  \(--.*[^ ]\)  .*/\1/p' | grep -o -e '--[a-z-]*' \
  >"$work/options"
[ -s "$work/options" ] || fail "no options in qbg --help"
gzip -dc "$prefix/share/man/man6/quillabee.6.gz" | sed -n '/^\.TP/{n;s/\\-/-/g;p;}' >"$work/man"
while read -r opt; do
  grep -q -e "^\.B .*$opt\b" "$work/man" || fail "manual page lacks $opt"
done <"$work/options"
if command -v groff >/dev/null 2>&1; then
  gzip -dc "$prefix/share/man/man6/quillabee.6.gz" | groff -man -ww -z -Tutf8 2>"$work/err"
  [ ! -s "$work/err" ] || fail "groff warns on the manual page"
fi

chmod -R a-w "$prefix"
printf 'wait 2500\nkey RIGHT x57\nkey UP x17\nkey ENTER\n' >"$work/leave.txt"
run() {
  code=0
  (cd "$work/elsewhere" && HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
    XDG_CONFIG_DIRS="$work/config-system" XDG_DATA_HOME="$data" \
    timeout 60 "$prefix/bin/quillabee" --headless "--script=$work/leave.txt" 2>"$work/err") ||
    code=$?
  [ "$code" = 0 ] || fail "$1: exit code $code"
}
disk="$data/quillabee/disk"

# --help and --version answer without making a disk.
HOME="$work/home" XDG_DATA_HOME="$data" "$prefix/bin/quillabee" --help >"$work/help" || fail "--help"
grep -q "^Usage: quillabee" "$work/help" || fail "--help: no usage line"
while read -r opt; do grep -q -e "^  .*$opt\b" "$work/help" || fail "--help lacks $opt"; done <"$work/options"
HOME="$work/home" XDG_DATA_HOME="$data" "$prefix/bin/quillabee" --version >"$work/version" || fail "--version"
grep -q "^quillabee (Quillabee) [0-9]" "$work/version" || fail "--version: $(cat "$work/version")"
[ ! -e "$data" ] || fail "--help made the disk"
# A bad option ends with the usage line of the command the user typed, before anything is made.
code=0
HOME="$work/home" XDG_DATA_HOME="$data" "$prefix/bin/quillabee" --bogus 2>"$work/err" || code=$?
[ "$code" = 64 ] || fail "--bogus: exit code $code"
grep -q "^usage: quillabee .*(unknown option: --bogus)$" "$work/err" || fail "--bogus: usage line"
[ ! -e "$data" ] || fail "--bogus made the disk"

# What a start cut short left is swept; a copy that a start still running makes is its own.
mkdir -p "$disk"
sleep 30 &
alive=$!
echo half >"$disk/.QBLetter.Txt.999999999.new"
echo half >"$disk/.QBCredit.TXT.$alive.new"
run "first run"
[ ! -e "$disk/.QBLetter.Txt.999999999.new" ] || fail "a stale half-copied file left"
[ -e "$disk/.QBCredit.TXT.$alive.new" ] || fail "a running start's copy swept"
kill "$alive"
rm -f "$disk/.QBCredit.TXT.$alive.new"
[ -f "$disk/WriteOff.Tst" ] || fail "no write-test file on the pupil's disk"
[ -z "$(find "$prefix" -name WriteOff.Tst)" ] || fail "the write-test file landed in the prefix"
[ -z "$(find "$work/elsewhere" -type f)" ] || fail "the run wrote in the folder it was started from"
for f in "$installed"/*; do
  cmp -s "$f" "$disk/${f##*/}" || fail "${f##*/} not copied"
  [ -w "$disk/${f##*/}" ] || fail "${f##*/} read-only on the pupil's disk"
done

# A newer installed file is taken, and an older one too (a package taken back); the pupil's
# printout and the write-test file stay.
echo "the pupil's printout" >"$disk/LPT1.PRN"
chmod u+w "$installed" "$installed/QBLetter.Txt" "$installed/QBCredit.TXT"
printf 'newer\r\n' >>"$installed/QBLetter.Txt"
touch -d '+1 hour' "$installed/QBLetter.Txt"
printf 'older\r\n' >>"$installed/QBCredit.TXT"
touch -d '2000-01-01' "$installed/QBCredit.TXT"
chmod a-w "$installed" "$installed/QBLetter.Txt" "$installed/QBCredit.TXT"
# The room's settings (XDG_CONFIG_DIRS, /etc/xdg) count for the installed command too.
mkdir -p "$work/config-system/quillabee"
printf 'colour=blue\n' >"$work/config-system/quillabee/quillabee.conf"
run "second run"
grep -q "config-system/quillabee/quillabee.conf:1: unknown setting: colour=blue$" "$work/err" ||
  fail "the room's settings not read"
cmp -s "$installed/QBLetter.Txt" "$disk/QBLetter.Txt" || fail "a newer installed file not taken"
cmp -s "$installed/QBCredit.TXT" "$disk/QBCredit.TXT" || fail "an older installed file not taken"
[ "$(cat "$disk/LPT1.PRN")" = "the pupil's printout" ] || fail "the pupil's file changed"
[ -f "$disk/WriteOff.Tst" ] || fail "the write-test file went"
[ -z "$(find "$disk" -name '.*.new')" ] || fail "a half-copied file left"

# A pupil's disk that cannot be made is said so, with exit code 1 (a file stands in the way: the
# tests may run as root, whom no permission stops).
code=0
HOME="$work/home" XDG_DATA_HOME="$work/leave.txt" "$prefix/bin/quillabee" --headless 2>"$work/err" ||
  code=$?
[ "$code" = 1 ] || fail "unwritable data folder: exit code $code"
grep -q "^quillabee: cannot make the disk folder $work/leave.txt/quillabee/disk$" "$work/err" ||
  fail "unwritable data folder: not said"
echo "install ok"
