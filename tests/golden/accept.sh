#!/bin/sh
# Makes the screens that the golden test wrote beside their golden pictures (NAME-actual.png) the
# golden ones, once a person has looked at them and the change is meant:
#   sh tests/golden/accept.sh           all of them
#   sh tests/golden/accept.sh NAME...   those named (qbg-guide-ega)
# The test writes them when it fails (ctest --test-dir build -R Golden).
cd "$(dirname "$0")" || exit 2
if [ $# -eq 0 ]; then
  set -- $(ls ./*-actual.png 2>/dev/null | sed 's|^\./||; s|-actual\.png$||')
  if [ $# -eq 0 ]; then
    echo "accept.sh: no screen to accept: the golden test wrote none (ctest --test-dir build -R Golden)" >&2
    exit 1
  fi
fi
code=0
for name in "$@"; do
  name=${name%.png}
  name=${name%-actual}
  if [ -f "$name-actual.png" ]; then
    mv -f -- "$name-actual.png" "$name.png" && echo "tests/golden/$name.png"
  else
    echo "accept.sh: no $name-actual.png" >&2
    code=1
  fi
done
exit $code
