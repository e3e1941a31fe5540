#!/usr/bin/env bash
# Compares the desktop entry's StartupWMClass with the class the program's
# window really carries on X11. A desktop matches the two to put the running
# window under the menu entry's icon and to end the start-up feedback; when
# they drift apart, the dock shows a second icon without a name and the
# busy cursor spins on until it times out.
#   WindowClassCheck.sh PROGRAM DESKTOP_ENTRY
# Starts the program on a virtual X screen of its own (scripts/with-xvfb)
# and reads the class with xprop, as a desktop would see it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${WINDOW_CLASS_INSIDE:-}" ]; then
  [ $# -eq 2 ] || { echo "usage: WindowClassCheck.sh PROGRAM DESKTOP_ENTRY" >&2; exit 2; }
  program=$(realpath "$1")
  entry=$(realpath "$2")
  WINDOW_CLASS_INSIDE=1 exec "$here/../scripts/with-xvfb" bash "$here/WindowClassCheck.sh" "$program" "$entry"
fi

# ---- on the virtual screen
program=$1
entry=$2
wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wanted" ] || { echo "$entry has no StartupWMClass"; exit 1; }

log=$(mktemp)
app=""
stop() {
  if [ -n "$app" ]; then kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true; fi
  rm -f "$log"
}
trap stop EXIT

QT_QPA_PLATFORM=xcb "$program" >"$log" 2>&1 &
app=$!
# The main window is the first the program maps; Qt marks its windows with
# the process id.
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$app" | head -n 1 || true)
if [ -z "$window" ]; then
  echo "no window of the program appeared; its output:"
  cat "$log"
  exit 1
fi
# WM_CLASS(STRING) = "instance", "class"
line=$(xprop -id "$window" WM_CLASS)
echo "$line"
echo "desktop entry: StartupWMClass=$wanted"
class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$line")
if [ "$class" != "$wanted" ]; then
  echo "the window's class \"$class\" is not the desktop entry's StartupWMClass \"$wanted\""
  exit 1
fi
echo "the window's class matches the desktop entry"
