#!/usr/bin/env bash
# Whether a configure without a preset hardens what it builds:
#   HardeningDefaultCheck.sh CMAKE SOURCE_DIR
# A plain Release configure, as a distributor or a school runs it before
# cpack, must give the hardened package the presets give; the sanitizer,
# fuzz and Debug builds must not get the hardening flags (with the
# sanitizers they would even stop the configure). Only the engines are
# configured, which needs neither Qt nor GoogleTest and takes seconds.
set -euo pipefail
cmake=$1
source=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

faults=0
check() {
  local what=$1 want=$2
  shift 2
  local dir="$tmp/$((++build))"
  if ! "$cmake" -S "$source" -B "$dir" -DBUILD_UI=OFF -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF "$@" \
      >"$dir.log" 2>&1; then
    echo "FAIL: $what: the configure stopped"
    cat "$dir.log"
    faults=$((faults + 1))
    return
  fi
  local got
  got=$(sed -n 's/^ENABLE_HARDENING:BOOL=//p' "$dir/CMakeCache.txt")
  if [ "$got" = "$want" ]; then
    echo "ok: $what: ENABLE_HARDENING=$got"
  else
    echo "FAIL: $what: ENABLE_HARDENING=$got, not $want"
    faults=$((faults + 1))
  fi
}
build=0
check "Release" ON -DCMAKE_BUILD_TYPE=Release
check "Release with the sanitizers" OFF -DCMAKE_BUILD_TYPE=Release -DENABLE_SANITIZERS=ON
check "Release of the fuzz targets" OFF -DCMAKE_BUILD_TYPE=Release -DENABLE_FUZZING=ON
check "Debug" OFF -DCMAKE_BUILD_TYPE=Debug
check "Release, hardening turned off" OFF -DCMAKE_BUILD_TYPE=Release -DENABLE_HARDENING=OFF
exit $((faults > 0))
