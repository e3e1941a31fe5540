#!/usr/bin/env bash
# Starts the program on a virtual X screen of its own, with a session bus and
# an accessibility bus of its own, and reads it as a screen reader does
# (bus_check.py). Everything it starts is stopped again at the end.
#   run.sh PROGRAM
# Needs Xvfb, dbus-run-session, at-spi2-core, xdotool and Debian's python3
# with python3-pyatspi (scripts/deps test).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${A11Y_RUN_INSIDE:-}" ]; then
  [ $# -eq 1 ] || { echo "usage: run.sh PROGRAM" >&2; exit 2; }
  program=$(realpath "$1")
  # The accessibility bus puts its socket under XDG_RUNTIME_DIR (else in
  # ~/.cache/at-spi, one path for every check on the machine): a folder of
  # our own keeps checks that run at the same time apart.
  runtime=$(mktemp -d)
  trap 'rm -rf "$runtime"' EXIT
  rc=0
  XDG_RUNTIME_DIR=$runtime A11Y_RUN_INSIDE=1 dbus-run-session -- bash "$0" "$program" || rc=$?
  exit "$rc"
fi

# ---- inside the session bus
program=$1
tmp=$(mktemp -d "$XDG_RUNTIME_DIR/check.XXXXXX")
xvfb=""
app=""
stop() {
  # The program first, then the X server it draws on; each is waited for,
  # so nothing is left behind when the session bus closes.
  if [ -n "$app" ]; then kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true; fi
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
}
trap stop EXIT

# Xvfb picks a free display itself and writes its number once it accepts
# clients; the pipe makes the read wait for exactly that, bounded.
mkfifo "$tmp/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
xvfb=$!
display=""
read -r -t 30 display <"$tmp/display" || true
if [ -z "$display" ]; then
  echo "Xvfb did not start:"
  cat "$tmp/xvfb.log"
  exit 2
fi
export DISPLAY=":$display"

# Qt's bridge joins the accessibility bus only once the bus's launcher runs;
# asking for the bus's address starts it, so the program is on the bus from
# its first window on.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null

# Without a screen reader running, Qt exposes nothing unless told to.
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$tmp/program.log" 2>&1 &
app=$!

rc=0
timeout 100 /usr/bin/python3 "$here/bus_check.py" "$app" || rc=$?
if ! kill -0 "$app" 2>/dev/null; then
  echo "the program ended during the check:"
  cat "$tmp/program.log"
  rc=1
elif [ "$rc" -ne 0 ] && [ -s "$tmp/program.log" ]; then
  echo "the program's output:"
  cat "$tmp/program.log"
fi
exit "$rc"
