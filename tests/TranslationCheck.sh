#!/usr/bin/env bash
# The English translation is complete and current:
#   TranslationCheck.sh           fails when the .ts file is not what lupdate
#                                 makes of today's sources (a text was added,
#                                 changed or removed in the code without the
#                                 translation following), or when a text has
#                                 no finished translation;
#   TranslationCheck.sh --update  brings the .ts file up to date instead.
# Locations are left out (-locations none), so that moving code does not
# change the file.
set -euo pipefail
cd "$(dirname "$0")/.."
ts=ui/translations/enigma-rivest_en.ts
lupdate=/usr/lib/qt6/bin/lupdate
run_lupdate() { "$lupdate" -silent -locations none -no-obsolete -extensions cpp,h ui -ts "$1"; }

if [ "${1:-}" = "--update" ]; then
  run_lupdate "$ts"
  echo "$ts updated; unfinished: $(grep -c 'type="unfinished"' "$ts" || true)"
  exit 0
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$ts" "$tmp/current.ts"
run_lupdate "$tmp/current.ts"
if ! diff -u "$ts" "$tmp/current.ts"; then
  echo "FAIL: $ts is not current with the sources: run scripts/update-translations and translate"
  exit 1
fi
unfinished=$(grep -c 'type="unfinished"\|type="vanished"\|type="obsolete"' "$ts" || true)
if [ "$unfinished" -ne 0 ]; then
  echo "FAIL: $unfinished texts in $ts have no finished English translation:"
  grep -B3 'type="unfinished"' "$ts" | grep '<source>' | head -20
  exit 1
fi
echo "$(grep -c '<source>' "$ts") texts, all translated, file current"
