#!/usr/bin/env bash
# Builds the Debian package from a finished build, unpacks it into a
# temporary root with dpkg -x and starts the program from there, away from
# the build and source trees: it must stay up, and read nothing from either.
#   PackageTest.sh BUILD_DIR SOURCE_DIR VERSION APP_ID
# VERSION and APP_ID are the project's (tests/CMakeLists.txt passes them), so
# the package's file name and the installed files' names are checked against
# the values the build used.
set -euo pipefail
[ $# -eq 4 ] || { echo "usage: PackageTest.sh BUILD_DIR SOURCE_DIR VERSION APP_ID" >&2; exit 2; }
build=$(realpath "$1")
source=$(realpath "$2")
version=$3
app_id=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

(cd "$build" && cpack -G DEB -B "$tmp/pkg" >/dev/null)
deb=$(ls "$tmp"/pkg/"enigma-rivest_${version}_"*.deb)
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || { echo "the package's version is not $version"; exit 1; }
dpkg-deb -f "$deb" Depends
dpkg-deb -f "$deb" Depends | grep -q qt6-translations-l10n
dpkg-deb -f "$deb" Depends | grep -q fonts-dejavu-core
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6

dpkg -x "$deb" "$tmp/root"
for f in usr/bin/enigma-rivest \
         usr/share/applications/$app_id.desktop \
         usr/share/metainfo/$app_id.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/$app_id.svg \
         usr/share/icons/hicolor/48x48/apps/$app_id.png \
         usr/share/icons/hicolor/128x128/apps/$app_id.png \
         usr/share/doc/enigma-rivest/copyright \
         usr/share/doc/enigma-rivest/changelog.gz \
         usr/share/man/man1/enigma-rivest.1.gz \
         usr/share/man/de/man1/enigma-rivest.1.gz \
         usr/share/lintian/overrides/enigma-rivest; do
  test -e "$tmp/root/$f" || { echo "missing in the package: $f"; exit 1; }
done

cd "$tmp"
run=(env QT_QPA_PLATFORM=offscreen timeout 4 "$tmp/root/usr/bin/enigma-rivest")
if command -v strace >/dev/null; then
  run=(strace -f -qq -e trace=open,openat -o "$tmp/files.log" "${run[@]}")
fi
rc=0
"${run[@]}" >/dev/null 2>&1 || rc=$?
if [ "$rc" -ne 124 ]; then
  echo "the installed program ended after less than 4 s with exit code $rc"
  exit 1
fi
if [ -f "$tmp/files.log" ] && grep -E "\"($build|$source)/" "$tmp/files.log"; then
  echo "the installed program opened files of the build or source tree"
  exit 1
fi
echo "the installed program stayed up for 4 s"
