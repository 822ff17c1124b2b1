#!/bin/sh
# Builds the suite for a web browser: build-web/page/ holds the page quillabee.html, the programs
# as WebAssembly and the disk's files, ready to be copied onto a web server as they are (README).
# Needs Emscripten (Debian: emscripten node-acorn). The disk's data files are made by the desktop
# build in build/, whose encoders run on this machine. Arguments go to the browser build's cmake.
set -e
cd "$(dirname "$0")/.."
jobs="${QB_JOBS:-6}"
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
cmake --build build -j"$jobs" --target $targets qbg kiv arux mk vs
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DQB_WEB_DISK="$PWD/build/disk" "$@" >/dev/null
cmake --build build-web -j"$jobs"
echo "The page: build-web/page/quillabee.html"
