#!/bin/sh
# Builds the suite for a web browser: build-web/page/ holds the page quillabee.html, the programs
# as WebAssembly and the disk's files, ready to be copied onto a web server as they are (README).
# Needs Emscripten (Debian: emscripten node-acorn). The disk's data files are made by the desktop
# build in build/, whose encoders run on this machine. Arguments go to the browser build's cmake.
#
# "web.sh test" plays the browser test on what was built: the page in headless Chromium against
# the headless backend's snapshots of the same scripts (tests/web). Its runs are kept in
# build-web/browser-test when it fails.
set -e
cd "$(dirname "$0")/.."
jobs="${QB_JOBS:-6}"
if [ "$1" = test ]; then
  work=build-web/browser-test
  rm -rf "$work"
  code=0
  python3 tests/web/browser_test.py --page build-web/page --disk build/disk --work "$work" || code=$?
  case $code in
  0) rm -rf "$work" ;;
  77) ;; # no Chromium: the test said so in one line
  *)
    echo "The browser test failed; its runs are in $work" >&2
    exit 1
    ;;
  esac
  exit 0
fi
if ! command -v emcmake >/dev/null 2>&1; then
  echo "web.sh: Emscripten is not installed (Debian: apt-get install emscripten node-acorn)" >&2
  exit 1
fi
# Debian's Emscripten runs its optimiser on node, which must find Debian's acorn module.
NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
export NODE_PATH

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# The disk's files only (and the programs, which the browser test runs headless to compare with).
targets=$(cmake --build build --target help | sed -n 's/^\.\.\. \(disk_[A-Za-z0-9_]*\).*/\1/p')
cmake --build build -j"$jobs" --target $targets programs
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DQB_WEB_DISK="$PWD/build/disk" "$@" >/dev/null
cmake --build build-web -j"$jobs"
echo "The page: build-web/page/quillabee.html"
