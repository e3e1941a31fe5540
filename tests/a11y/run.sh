#!/usr/bin/env bash
# Starts the program on a virtual X screen of its own, with a session bus and
# an accessibility bus of its own (with-bus.sh, which takes the screen from
# scripts/with-xvfb), and reads it as a screen reader does (bus_check.py), in
# German or in English. Everything it starts is stopped again at the end.
#   run.sh PROGRAM [de|en]
# Needs Xvfb, dbus-run-session, at-spi2-core, xdotool and Debian's python3
# with python3-pyatspi (scripts/deps test).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${A11Y_RUN_INSIDE:-}" ]; then
  usage() { echo "usage: run.sh PROGRAM [de|en]" >&2; exit 2; }
  [ $# -eq 1 ] || [ $# -eq 2 ] || usage
  case ${2:-de} in de|en) ;; *) usage ;; esac
  program=$(realpath "$1")
  A11Y_RUN_INSIDE=1 exec bash "$here/with-bus.sh" bash "$here/run.sh" "$program" "${2:-de}"
fi

# ---- on the screen and the buses of with-bus.sh, which has already started
# the accessibility bus's launcher, so the program is on the bus from its
# first window on.
program=$1
language=$2
tmp=$(mktemp -d "$XDG_RUNTIME_DIR/check.XXXXXX")
app=""
stop() {
  # The program is waited for, so nothing is left behind when the screen
  # and the session bus close.
  if [ -n "$app" ]; then kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true; fi
}
trap stop EXIT

# Without a screen reader running, Qt exposes nothing unless told to. The
# program takes its language from LANGUAGE first, so the machine's own
# settings do not change what the check expects.
LANGUAGE=$language QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$tmp/program.log" 2>&1 &
app=$!

rc=0
timeout 100 /usr/bin/python3 "$here/bus_check.py" "$app" "$language" || rc=$?
if ! kill -0 "$app" 2>/dev/null; then
  echo "the program ended during the check:"
  cat "$tmp/program.log"
  rc=1
elif [ "$rc" -ne 0 ] && [ -s "$tmp/program.log" ]; then
  echo "the program's output:"
  cat "$tmp/program.log"
fi
exit "$rc"
