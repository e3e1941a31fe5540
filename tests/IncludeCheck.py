#!/usr/bin/python3
"""Checks how the project's own files include each other.

    /usr/bin/python3 IncludeCheck.py SOURCE_DIR

- No include cycle among the project's units. A unit is a header and the
  source of the same name (ui/Form.h and ui/Form.cpp); a source without a
  header of its own belongs to the unit whose header it includes first when
  its name starts with that header's (ui/MainCreate.cpp with ui/Main.h,
  ui/FormPlacement.cpp with ui/Form.h), and is a unit of its own otherwise.
  Two units that include each other, directly or round a longer loop, can
  be neither read nor tested alone.
- No loose QShortcut in the program (its tests may look for one): every
  command is a QAction (ui/Commands.h), which holds its text, its keys and
  its tool tip in one place.

Prints every fault found and exits 1 when there is one.
"""

import pathlib
import re
import sys

source = pathlib.Path(sys.argv[1])
folders = ["engines", "ui", "app", "tools", "bench", "tests"]
# Where #include "..." is looked for besides the including file's folder:
# the include folders the build gives the targets (ui/ and engines/ are
# public to everything that links them; ProgramInfo.h is made from
# ui/ProgramInfo.h.in).
search = [source / "ui", source / "engines"]
suffixes = {".h", ".cpp", ".in"}
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)

faults = []


def fault(message):
    faults.append(message)
    print("  !! " + message)


def stem(path):
    name = path.name
    if name.endswith(".h.in"):
        name = name[: -len(".h.in")]
    return path.parent / name.rsplit(".", 1)[0]


files = sorted(
    p
    for folder in folders
    for p in (source / folder).rglob("*")
    if p.is_file() and (p.suffix in {".h", ".cpp"} or p.name.endswith(".h.in"))
)
if not any(p.parent == source / "ui" for p in files):
    fault("no sources found under " + str(source / "ui"))


def resolve(including, name):
    """The project file an include names, or None (Qt's, a generated .moc)."""
    for folder in [including.parent] + search:
        candidate = folder / name
        if candidate.is_file():
            return candidate
        generated = folder / (name + ".in")
        if generated.is_file():
            return generated
    return None


includes = {}
for f in files:
    text = f.read_text(encoding="utf-8")
    includes[f] = [r for r in (resolve(f, n) for n in include.findall(text)) if r is not None]

headers = {stem(f): f for f in files if f.suffix == ".h" or f.name.endswith(".h.in")}


def unit(f):
    s = stem(f)
    if s in headers or f.suffix != ".cpp":
        return s
    # A source without a header of its own: part of the unit whose header
    # it includes first, when its name carries that unit's name.
    first = includes[f][0] if includes[f] else None
    if first is not None and first.parent == f.parent and f.name.startswith(stem(first).name):
        return stem(first)
    return s


graph = {}
for f in files:
    u = unit(f)
    graph.setdefault(u, set())
    for target in includes[f]:
        t = unit(target)
        if t != u:
            graph[u].add(t)
            graph.setdefault(t, set())

# Tarjan's strongly connected components: every component of more than one
# unit is a cycle.
index = {}
low = {}
stack = []
on_stack = set()
components = []
counter = [0]


def connect(v):
    # Iterative, so that a long chain of includes needs no deep recursion.
    work = [(v, iter(sorted(graph[v])))]
    index[v] = low[v] = counter[0]
    counter[0] += 1
    stack.append(v)
    on_stack.add(v)
    while work:
        node, successors = work[-1]
        advanced = False
        for w in successors:
            if w not in index:
                index[w] = low[w] = counter[0]
                counter[0] += 1
                stack.append(w)
                on_stack.add(w)
                work.append((w, iter(sorted(graph[w]))))
                advanced = True
                break
            if w in on_stack:
                low[node] = min(low[node], index[w])
        if advanced:
            continue
        work.pop()
        if work:
            parent = work[-1][0]
            low[parent] = min(low[parent], low[node])
        if low[node] == index[node]:
            component = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                component.append(w)
                if w == node:
                    break
            components.append(component)


for v in sorted(graph):
    if v not in index:
        connect(v)


def name(u):
    return str(u.relative_to(source))


for component in components:
    if len(component) < 2:
        continue
    members = set(component)
    edges = sorted(
        f"{name(a)} -> {name(b)}" for a in component for b in graph[a] if b in members
    )
    fault("include cycle among " + ", ".join(sorted(name(u) for u in component)) + ": " + "; ".join(edges))

loose = re.compile(r"\bQShortcut\b")
for f in files:
    if f.is_relative_to(source / "tests"):
        continue
    for number, line in enumerate(f.read_text(encoding="utf-8").splitlines(), 1):
        code = line.split("//", 1)[0]
        if loose.search(code):
            fault(f"{f.relative_to(source)}:{number}: a loose QShortcut; make the command a QAction (ui/Commands.h)")

if faults:
    print(f"FAIL: {len(faults)} faults")
    sys.exit(1)
print(f"{len(files)} files in {len(graph)} units, no include cycle, no loose QShortcut")
