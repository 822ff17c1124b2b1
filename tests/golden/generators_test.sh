#!/bin/sh
# The content generators run again on a copy of content/: each must write the files it wrote into
# the tree as they are committed, and no file that is not there. A file that differs is named; run
# the generator where it stands and commit what it writes.
# Usage: generators_test.sh <content folder> <work folder>
set -u
content=$1
work=$2
# Each generator, and the folder it writes into (its own).
GENERATORS='
adventure/pictures/rooms.py
adventure/icons/icons.py
'
if ! command -v python3 >/dev/null 2>&1; then
  echo "no python3: the generators are not run (sh scripts/deps.sh web installs it)"
  exit 77
fi
rm -rf "$work"
mkdir -p "$work"
cp -R "$content" "$work/content"
failed=0
for g in $GENERATORS; do
  dir=$(dirname "$g")
  if ! (cd "$work/content/$dir" && python3 "$(basename "$g")" >/dev/null); then
    echo "content/$g failed"
    failed=1
  fi
done
if ! diff -r -q -x __pycache__ "$content" "$work/content"; then
  echo "The generators do not write what is committed: run them (python3 content/<generator>) and"
  echo "commit their files, or mend the generator."
  failed=1
fi
[ $failed -eq 0 ] && rm -rf "$work"
exit $failed
