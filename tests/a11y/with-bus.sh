#!/usr/bin/env bash
# Runs a Qt program as a screen reader would meet it: on a virtual X screen
# (scripts/with-xvfb), with a session bus and an accessibility bus of its own,
# and Qt's accessibility on, so that the program's accessibility events reach
# Qt's bridge (QAccessible::isActive() is true).
#   with-bus.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${A11Y_BUS_INSIDE:-}" ]; then
  # The accessibility bus puts its socket under XDG_RUNTIME_DIR: a folder of
  # our own keeps runs at the same time apart.
  runtime=$(mktemp -d)
  trap 'rm -rf "$runtime"' EXIT
  rc=0
  XDG_RUNTIME_DIR=$runtime A11Y_BUS_INSIDE=1 dbus-run-session -- bash "$0" "$@" || rc=$?
  exit "$rc"
fi

# Qt's bridge joins the accessibility bus only once the bus's launcher runs;
# asking for the bus's address starts it.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$here/../../scripts/with-xvfb" "$@"
