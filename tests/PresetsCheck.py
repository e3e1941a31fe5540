#!/usr/bin/python3
"""Checks that CMakePresets.json and the scripts keep the build folders apart.

    /usr/bin/python3 PresetsCheck.py SOURCE_DIR

Every script configures and builds through a preset, and a preset states
every option of the top-level CMakeLists.txt: an option a preset leaves out
keeps whatever the last configure of that folder put in the cache, and two
presets in one folder overwrite each other's settings. Either way a script
that ran after another would build something else than it expects (a target
that is missing, tests without sanitizers). Prints every fault found and
exits 1 when there is one.
"""

import json
import pathlib
import re
import sys

source = pathlib.Path(sys.argv[1])
faults = []


def fault(message):
    faults.append(message)
    print("  !! " + message)


presets = json.loads((source / "CMakePresets.json").read_text())
cmake_text = (source / "CMakeLists.txt").read_text()
options = set(re.findall(r"^\s*option\(\s*(\w+)", cmake_text, re.MULTILINE))
cache_settings = set(re.findall(r"^\s*set\(\s*(\w+)\s[^)]*\bCACHE\b", cmake_text, re.MULTILINE))
print("options of CMakeLists.txt: " + ", ".join(sorted(options)))

configure = {p["name"]: p for p in presets.get("configurePresets", [])}


def resolved(name, seen=()):
    """A configure preset's cache variables and fields with those it inherits."""
    preset = configure[name]
    if name in seen:
        fault("preset %s inherits from itself" % name)
        return {}, {}
    variables, fields = {}, {}
    parents = preset.get("inherits", [])
    if isinstance(parents, str):
        parents = [parents]
    # The first preset named wins over later ones, so apply them from the last.
    for parent in reversed(parents):
        if parent not in configure:
            fault("preset %s inherits from unknown preset %s" % (name, parent))
            continue
        parent_variables, parent_fields = resolved(parent, seen + (name,))
        variables.update(parent_variables)
        fields.update(parent_fields)
    variables.update(preset.get("cacheVariables", {}))
    fields.update({k: v for k, v in preset.items() if k != "cacheVariables"})
    return variables, fields


folders = {}
visible = [name for name, p in configure.items() if not p.get("hidden")]
for name in visible:
    variables, fields = resolved(name)
    folder = fields.get("binaryDir")
    print("preset %s: %s, %s" % (name, folder, ", ".join("%s=%s" % kv for kv in sorted(variables.items()))))
    if not folder:
        fault("preset %s names no build folder" % name)
    elif folder in folders:
        fault("presets %s and %s share the build folder %s" % (folders[folder], name, folder))
    else:
        folders[folder] = name
    for variable in variables:
        if not variable.startswith("CMAKE_") and variable not in options | cache_settings:
            fault("preset %s sets %s, which CMakeLists.txt does not declare" % (name, variable))
    for option in sorted(options - set(variables)):
        fault("preset %s leaves the option %s to the cache" % (name, option))
    if "CMAKE_BUILD_TYPE" not in variables:
        fault("preset %s leaves the build type to the cache" % name)

for kind in ("buildPresets", "testPresets"):
    for preset in presets.get(kind, []):
        if preset.get("configurePreset") not in visible:
            fault("%s %s names no configure preset of its own" % (kind, preset["name"]))
built = {p.get("configurePreset") for p in presets.get("buildPresets", [])}
for name in visible:
    if name not in built:
        fault("configure preset %s has no build preset" % name)

# The scripts: each cmake call goes through a preset, and each preset they
# name exists.
used = set()
for script in sorted((source / "scripts").iterdir()):
    if not script.is_file() or script.suffix:
        continue
    for number, line in enumerate(script.read_text().splitlines(), 1):
        code = line.split("#", 1)[0]
        if re.search(r"\bcmake\b", code) and re.search(r"(\s-S\s|\s-B\s?\S|--build\s+(?!--preset)\S)", code):
            fault("%s:%d configures or builds without a preset: %s" % (script.name, number, line.strip()))
        for name in re.findall(r"--preset[ =](\S+)", code):
            used.add(name)
            if name not in visible and name not in built:
                fault("%s:%d names the unknown preset %s" % (script.name, number, name))
for name in visible:
    if name not in used:
        fault("no script uses the preset %s" % name)

if faults:
    print("%d fault(s)" % len(faults))
    sys.exit(1)
print("presets and scripts agree")
