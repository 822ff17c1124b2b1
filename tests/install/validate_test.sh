#!/bin/sh
# What the desktop's and Debian's checkers say of the installed suite (the prefix install_test.sh
# made) and of the package: desktop-file-validate, appstreamcli validate, the .deb's contents and
# its dependencies, lintian. A checker that is not installed skips its test (exit 77).
check=$1
prefix=$2
build=$3
work=$4
fail() {
  echo "FAIL: $*"
  [ -f "$work/out" ] && cat "$work/out"
  exit 1
}
need() {
  if ! command -v "$1" >/dev/null 2>&1; then
    echo "SKIP: $1 is not installed (Debian package $2)"
    exit 77
  fi
}
mkdir -p "$work"
case $check in
desktop)
  need desktop-file-validate desktop-file-utils
  desktop-file-validate "$prefix/share/applications/quillabee.desktop" >"$work/out" 2>&1 ||
    fail "desktop-file-validate"
  [ ! -s "$work/out" ] || fail "desktop-file-validate has remarks"
  ;;
appstream)
  need appstreamcli appstream
  appstreamcli validate --no-net --pedantic \
    "$prefix/share/metainfo/org.quillabee.Quillabee.metainfo.xml" >"$work/out" 2>&1 ||
    fail "appstreamcli validate"
  ;;
package)
  need dpkg-deb dpkg
  need dpkg-shlibdeps dpkg-dev
  need file file # cpack finds the programs to give dpkg-shlibdeps with it
  rm -rf "$work/deb"
  (cd "$build" && cpack -G DEB -B "$work/deb") >"$work/out" 2>&1 || fail "cpack -G DEB"
  deb=$(ls "$work"/deb/quillabee_*.deb) || fail "no package"
  dpkg-deb -f "$deb" Section >"$work/out"
  [ "$(cat "$work/out")" = games ] || fail "section"
  dpkg-deb -f "$deb" Depends >"$work/out"
  for lib in libsdl2-2.0-0 libpng16-16 libx11-6; do
    grep -q "$lib" "$work/out" || fail "Depends lacks $lib"
  done
  dpkg-deb -c "$deb" >"$work/out"
  for f in ./usr/bin/quillabee ./usr/libexec/quillabee/qbg ./usr/libexec/quillabee/quillabee \
    ./usr/share/quillabee/disk/Default.Fnt ./usr/share/applications/quillabee.desktop \
    ./usr/share/man/man6/quillabee.6.gz ./usr/share/icons/hicolor/256x256/apps/quillabee.png; do
    grep -q " $f\$" "$work/out" || fail "$f not in the package"
  done
  # The command names the folders the package installs, not where it was put together.
  rm -rf "$work/x" && dpkg-deb -x "$deb" "$work/x"
  grep -q "^programs='/usr/libexec/quillabee'$" "$work/x/usr/bin/quillabee" ||
    fail "the packaged command: $(grep ^programs= "$work/x/usr/bin/quillabee")"
  grep -q "^installed='/usr/share/quillabee/disk'$" "$work/x/usr/bin/quillabee" ||
    fail "the packaged command: $(grep ^installed= "$work/x/usr/bin/quillabee")"
  ;;
lintian)
  need lintian lintian
  deb=$(ls "$work"/deb/quillabee_*.deb 2>/dev/null) || fail "no package (install_package makes it)"
  # Two tags need the project's owner: a real maintainer address (-DQB_PACKAGE_MAINTAINER=...)
  # and a copyright file, which needs a licence chosen.
  echo "NOTE: lintian's bogus-mail-host(-in-debian-changelog) and no-copyright-file are not checked"
  lintian --fail-on error,warning --suppress-tags bogus-mail-host,bogus-mail-host-in-debian-changelog,no-copyright-file \
    "$deb" \
    >"$work/out" 2>&1 || fail "lintian"
  cat "$work/out"
  ;;
esac
echo "$check ok"
