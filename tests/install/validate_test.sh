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
  # In both Games and Education, as meant: teachers look in the one, pupils in the other.
  grep -v 'hint: value "Game;KidsGame;Education;" .* contains more than one main category' \
    "$work/out" >"$work/remarks" || true
  [ ! -s "$work/remarks" ] || fail "desktop-file-validate has remarks: $(cat "$work/remarks")"
  ;;
appstream)
  need appstreamcli appstream
  # The installed metadata, and the same as a build with the screenshots' web folder makes it.
  for xml in "$prefix/share/metainfo/org.quillabee.Quillabee.metainfo.xml" \
    "$build/packaging/check/org.quillabee.Quillabee.metainfo.xml"; do
    appstreamcli validate --no-net --pedantic "$xml" >"$work/out" 2>&1 || fail "appstreamcli validate $xml"
  done
  grep -q '<screenshot type="default">' "$xml" || fail "no screenshots with a web folder"
  xml="$prefix/share/metainfo/org.quillabee.Quillabee.metainfo.xml"
  grep -q '<project_license>MIT</project_license>' "$xml" || fail "no project licence"
  grep -q '<category>Education</category>' "$xml" || fail "not in Education"
  grep -q '<content_rating type="oars-1.1"' "$xml" || fail "no content rating"
  ! grep -q '<screenshots>' "$xml" || fail "screenshots named without a web folder"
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
    ./usr/share/man/man6/quillabee.6.gz ./usr/share/icons/hicolor/256x256/apps/quillabee.png \
    ./usr/share/icons/hicolor/16x16/apps/quillabee.png \
    ./usr/share/icons/hicolor/scalable/apps/quillabee.svg ./usr/share/doc/quillabee/copyright \
    ./usr/share/doc/quillabee/screenshots/qbg.png; do
    grep -q " $f\$" "$work/out" || fail "$f not in the package"
  done
  # The command names the folders the package installs, not where it was put together.
  rm -rf "$work/x" && dpkg-deb -x "$deb" "$work/x"
  grep -q "^programs='/usr/libexec/quillabee'$" "$work/x/usr/bin/quillabee" ||
    fail "the packaged command: $(grep ^programs= "$work/x/usr/bin/quillabee")"
  grep -q "^installed='/usr/share/quillabee/disk'$" "$work/x/usr/bin/quillabee" ||
    fail "the packaged command: $(grep ^installed= "$work/x/usr/bin/quillabee")"
  # Stripped as dh_strip strips: no symbols, no compiler's .comment.
  need readelf binutils
  for p in qbg kiv arux mk vs; do
    readelf -S "$work/x/usr/libexec/quillabee/$p" >"$work/out"
    ! grep -q -e ' \.comment ' -e ' \.symtab ' "$work/out" || fail "$p is not stripped"
  done
  ;;
lintian)
  need lintian lintian
  deb=$(ls "$work"/deb/quillabee_*.deb 2>/dev/null) || fail "no package (install_package makes it)"
  # The maintainer's address is the owner's to give (-DQB_PACKAGE_MAINTAINER=...): without it
  # the build's placeholder is not held against the package.
  suppress=
  if dpkg-deb -f "$deb" Maintainer | grep -q '@localhost>$'; then
    echo "NOTE: no maintainer address given: lintian's bogus-mail-host tags are not checked"
    suppress="--suppress-tags bogus-mail-host,bogus-mail-host-in-debian-changelog"
  fi
  # shellcheck disable=SC2086 # suppress is empty or two words
  lintian --fail-on error,warning $suppress "$deb" >"$work/out" 2>&1 || fail "lintian"
  cat "$work/out"
  ;;
esac
echo "$check ok"
