#!/usr/bin/env bash
# Builds the Debian package from a finished build, unpacks it into a
# temporary root with dpkg -x and starts the program from there, away from
# the build and source trees: it must stay up, and read nothing from either.
#   PackageTest.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

(cd "$build" && cpack -G DEB -B "$tmp/pkg" >/dev/null)
deb=$(ls "$tmp"/pkg/enigma-rivest_1.3.0_*.deb)
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"
dpkg-deb -f "$deb" Depends
dpkg-deb -f "$deb" Depends | grep -q qt6-translations-l10n
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6

dpkg -x "$deb" "$tmp/root"
for f in usr/bin/enigma-rivest \
         usr/share/applications/org.example.EnigmaRivest.desktop \
         usr/share/metainfo/org.example.EnigmaRivest.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/org.example.EnigmaRivest.svg \
         usr/share/icons/hicolor/48x48/apps/org.example.EnigmaRivest.png \
         usr/share/icons/hicolor/128x128/apps/org.example.EnigmaRivest.png \
         usr/share/doc/enigma-rivest/copyright; do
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
