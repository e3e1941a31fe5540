#!/usr/bin/python3
"""Reads the installed manual pages as man does and checks what they say of
the zoom against the program.

    /usr/bin/python3 ManPageCheck.py ZOOM_H PAGE.1.gz LANGUAGE [PAGE.1.gz LANGUAGE ...]

LANGUAGE is en or de. Each page must format without a warning from groff
(lintian reads them the same way) and name the zoom's range and steps as
ui/Scale.h defines them: the steps are written out in the text, so a new
step in the program would otherwise leave the manual behind. Prints every
fault found and exits 1 when there is one.
"""

import os
import pathlib
import re
import subprocess
import sys

zoom_h = pathlib.Path(sys.argv[1]).read_text()
steps = [int(n) for n in re.search(r"kZoomSteps\s*=\s*\{([^}]*)\}", zoom_h).group(1).split(",")]
low = int(re.search(r"kZoomMin\s*=\s*(\d+)", zoom_h).group(1))
high = int(re.search(r"kZoomMax\s*=\s*(\d+)", zoom_h).group(1))
words = {"en": ("and", "to"), "de": ("und", "bis")}

faults = []
environment = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80")
pages = sys.argv[2:]
for page, language in zip(pages[0::2], pages[1::2]):
    conjunction, until = words[language]
    # The call lintian makes: groff's warnings on, output thrown away.
    warnings = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", page],
                              env=environment, capture_output=True, text=True)
    if warnings.returncode != 0 or warnings.stderr.strip():
        faults.append("%s: groff reports: %s" % (page, warnings.stderr.strip() or warnings.returncode))
    text = subprocess.run(["man", "-l", page], env=environment, capture_output=True, text=True,
                          check=True).stdout
    # Lines wrap anywhere and "100 %" is held together by a fixed blank.
    flat = re.sub(r"\s+", " ", text.replace("\u00a0", " "))
    listed = ", ".join(str(s) for s in steps[:-1]) + " %s %d" % (conjunction, steps[-1])
    if listed not in flat:
        faults.append("%s: does not list the zoom steps as \"%s\"" % (page, listed))
    span = "%d %s %d" % (low, until, high)
    if span not in flat:
        faults.append("%s: does not give the zoom's range as \"%s\"" % (page, span))
    for option in ("--zoom", "--help", "--help-all", "--version", "-platform"):
        if not re.search(r"(?<![\w-])%s(?![\w-])" % re.escape(option), flat):
            faults.append("%s: does not name %s" % (page, option))
    print("%s (%s): %d lines" % (page, language, text.count("\n")))

for fault in faults:
    print("  !! " + fault)
if faults:
    sys.exit(1)
print("the manual pages format cleanly and give the program's zoom steps and range")
