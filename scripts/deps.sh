#!/bin/sh
# Installs the Debian packages the build needs, when they are missing and we may install.
# The package's checks (tests/install) need cpack's helpers and the desktop's and Debian's checkers.
PKGS="cmake g++ make pkg-config clang-format libsdl2-dev libx11-dev libpng-dev libspeechd-dev librsvg2-bin googletest libgtest-dev libbenchmark-dev xvfb xauth xdotool openbox dpkg-dev file desktop-file-utils appstream lintian"
# "web": also what the browser build and its test need (./check installs them; ./play needs neither).
[ "$1" = web ] && PKGS="$PKGS emscripten node-acorn chromium python3 brotli"
missing=""
for p in $PKGS; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
if [ "$(id -u)" = 0 ]; then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
elif command -v sudo >/dev/null 2>&1; then
  sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
else
  echo "Please install:$missing" >&2
  exit 1
fi
