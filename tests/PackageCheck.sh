#!/usr/bin/env bash
# Checks the Debian package with Debian's own tools, the way the archive
# would. The package is built afresh from a finished build, under umask 077,
# so that what a builder's strict umask would do to it shows up here too.
#   PackageCheck.sh CHECK BUILD_DIR VERSION
# CHECK is one of
#   lintian    lintian finds nothing at any level, pedantic included, that
#              the package's own overrides (app/lintian-overrides) do not
#              explain
#   hardening  the installed program is built with the hardening Debian's
#              packages get (hardening-check) and with control-flow
#              protection
#   modes      every folder and the program 0755, every other file 0644,
#              all owned by root
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: PackageCheck.sh lintian|hardening|modes BUILD_DIR VERSION" >&2; exit 2; }
check=$1
build=$(realpath "$2")
version=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

(umask 077 && cd "$build" && cpack -G DEB -B "$tmp/pkg" >/dev/null)
deb=$(ls "$tmp"/pkg/"enigma-rivest_${version}_"*.deb)
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

case "$check" in
lintian)
  # --show-overrides would count the overridden tags as failures, so the
  # verdict comes from a run without it; the overrides are listed after.
  # (Lintian warns that it runs as root where the tests do; that changes
  # nothing it checks.)
  rc=0
  lintian --display-info --pedantic --fail-on error,warning,info,pedantic "$deb" || rc=$?
  echo "overridden, each with its reason:"
  lintian --display-info --pedantic --show-overrides "$deb" | grep -E '^(N|O):' || true
  if [ "$rc" -ne 0 ]; then
    echo "lintian found the tags above (exit code $rc)"
    exit 1
  fi
  echo "lintian: nothing to report"
  ;;
hardening)
  dpkg -x "$deb" "$tmp/root"
  program=$tmp/root/usr/bin/enigma-rivest
  # hardening-check reads -fcf-protection from the binary's GNU property
  # note, which the linker only keeps when every object carries it; glibc's
  # start files (Scrt1.o, crti.o, crtn.o) on Debian 12 do not, so the check
  # fails for every binary there (/usr/bin/ls and /usr/bin/dpkg alike).
  # It is switched off here and replaced by the mark -fcf-protection leaves
  # on the code itself: an endbr64 at every function that can be called
  # indirectly. Without it the program has the two of the C runtime's start
  # files; with it, hundreds.
  hardening-check --nocfprotection "$program"
  marks=$(objdump -d "$program" | grep -c endbr64 || true)
  echo " endbr64 instructions: $marks"
  if [ "$marks" -lt 100 ]; then
    echo "the program is not built with -fcf-protection: only $marks endbr64 instructions"
    exit 1
  fi
  ;;
modes)
  bad=0
  # dpkg-deb -c: mode, owner/group, size, date, time, name
  while read -r mode owner _ _ _ name; do
    case "$mode" in
      d*) want=drwxr-xr-x ;;
      *) if [ "$name" = ./usr/bin/enigma-rivest ]; then want=-rwxr-xr-x; else want=-rw-r--r--; fi ;;
    esac
    if [ "$mode" != "$want" ] || [ "$owner" != root/root ]; then
      echo "$name: $mode $owner, expected $want root/root"
      bad=1
    fi
  done < <(dpkg-deb -c "$deb")
  [ "$bad" -eq 0 ] || exit 1
  echo "every folder and the program 0755, every other file 0644, all root's"
  ;;
*)
  echo "unknown check: $check" >&2
  exit 2
  ;;
esac
