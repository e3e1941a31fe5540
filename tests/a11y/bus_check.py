#!/usr/bin/python3
"""Reads the rotor page over the accessibility bus (AT-SPI) as a screen reader
such as Orca does, while a person types on the real (virtual) keyboard.

    /usr/bin/python3 bus_check.py PID [de|en]

PID is the running program's process id; DISPLAY names its X screen; the
language is the one the program was started in (German when not given). Qt's
own classes show what the program offers; only the bus shows what a screen
reader actually gets, so everything here goes over the bus: the fields are
found by name and role, read through their Text interface, the events a
screen reader listens to are recorded, keys and clicks are real X input
(xdotool) and the button is pressed through its Action interface, the way a
screen reader's "activate" does it.

Prints a short transcript of what was read and heard, then every failed
check; exits 0 when all checks pass, 1 when one fails, 2 when the program
could not be found or driven at all.

Needs Debian's python3 with python3-pyatspi (a Debian package, not a pip
one) and xdotool.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TYPED = "HALLO"
# The code a fresh program gives for HALLO from its first rotor setting.
CODED = "PXSUM"
NEW_MESSAGE_BUTTON = ("Walzen auf die Ausgangskonstellation der letzten Nachricht "
                      "zurücksetzen/ Neue Nachricht")
TEXT_ROLES = (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)

# The program's texts as German source texts, each with what the English
# translation must make of it. Written out here, not read from the
# translation file, so that a lost or unloaded translation fails the check.
ENGLISH = {
    "Enigma und Rivest-Schema": "Enigma and Rivest Scheme",
    "Enigma ohne Steckbrett": "Enigma without plugboard",
    "Rivest-Schema": "Rivest scheme",
    NEW_MESSAGE_BUTTON: "Reset the rotors to the start position of the last message/ New message",
    "Zu codierende Nachricht": "Message to encode",
    "Kodierte Nachricht": "Encoded message",
    "Zuletzt codierte Nachricht": "Last encoded message",
}
LANGUAGES = ("de", "en")
language = "de"


def tr(german, *values):
    """The text in the run's language, with %1, %2, ... filled in."""
    text = ENGLISH[german] if language == "en" else german
    # Filled from the last number down, so that %1 does not eat into %10.
    for n in range(len(values), 0, -1):
        text = text.replace("%%%d" % n, values[n - 1])
    return text


# Generous bounds for things that take an unknown while: start-up on a busy
# machine, a key press travelling X server -> Qt -> bus -> here. Every wait
# ends as soon as what it waits for is there.
START_TIMEOUT = 60.0
EVENT_TIMEOUT = 20.0


class Setback(Exception):
    """The program could not be found or driven: no check could run."""


failures = []


def say(line=""):
    print(line, flush=True)


def check(ok, message):
    if not ok:
        failures.append(message)
        say("  !! " + message)
    return ok


def pump():
    # Listener callbacks run from the GLib main context; this hands them
    # whatever the bus has delivered so far.
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(condition, timeout):
    """Pumps events until condition() is true or timeout seconds pass."""
    deadline = time.monotonic() + timeout
    while True:
        pump()
        try:
            if condition():
                return True
        except Exception:  # an object not yet on the bus, a call that raced
            pass
        if time.monotonic() > deadline:
            return False
        time.sleep(0.02)


def xdotool(*args):
    result = subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=30)
    if result.returncode != 0:
        raise Setback("xdotool %s failed: %s" % (" ".join(args), result.stderr.strip()))
    return result.stdout


# The two pages; on the bus each is a filler or panel named like its tab.
PAGES = ("Enigma ohne Steckbrett", "Rivest-Schema")
PAGE_ROLES = (pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL)


# ---------------------------------------------------------------- finding

def find_application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def find(acc, name, roles):
    """The first descendant with this name and one of these roles."""
    for child in acc:
        if child is None:
            continue
        if child.name == name and child.getRole() in roles:
            return child
        # A table's hundreds of cells hold no field or button: skipping
        # them keeps the search to a few dozen calls.
        if child.getRole() == pyatspi.ROLE_TABLE:
            continue
        hit = find(child, name, roles)
        if hit is not None:
            return hit
    return None


def find_window(pid):
    """The X window of the program's main window, for xdotool."""
    found = []

    def look():
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid),
                                 "--name", "^%s$" % tr("Enigma und Rivest-Schema")],
                                capture_output=True, text=True, timeout=30)
        found[:] = result.stdout.split()
        return bool(found)

    if not wait_for(look, START_TIMEOUT):
        raise Setback("no visible X window titled %r of process %d"
                      % (tr("Enigma und Rivest-Schema"), pid))
    return found[0]


# ---------------------------------------------------------------- events

class Ear:
    """Records the events a screen reader hears."""

    TYPES = ("object:text-changed:insert", "object:text-changed:delete",
             "object:text-caret-moved", "object:text-selection-changed")

    def __init__(self, names):
        self.names = names  # accessible -> short name for the transcript
        self.heard = []
        pyatspi.Registry.registerEventListener(self.hear, *self.TYPES)

    def hear(self, event):
        self.heard.append((event.type, event.source, event.detail1, event.detail2, event.any_data))

    def clear(self):
        pump()
        self.heard.clear()

    def of(self, kind, source):
        return [h for h in self.heard if h[0] == kind and h[1] == source]

    def transcript(self):
        for kind, source, d1, d2, data in self.heard:
            name = self.names.get(source, getattr(source, "name", "?"))
            short = kind.replace("object:", "")
            if short.startswith("text-changed"):
                say("  heard  %-28s %-28r at %d, %d character(s): %r" % (short, name, d1, d2, data))
            elif short == "text-caret-moved":
                say("  heard  %-28s %-28r to %d" % (short, name, d1))
            else:
                say("  heard  %-28s %r" % (short, name))


# ---------------------------------------------------------------- reading

def read(field):
    text = field.queryText()
    content = text.getText(0, -1)
    selections = [tuple(text.getSelection(i)) for i in range(text.getNSelections())]
    return content, text.characterCount, text.caretOffset, selections


def report(name, field):
    content, count, caret, selections = read(field)
    line = "  read   %-28r %r, %d character(s), caret at %d" % (name, content, count, caret)
    if selections:
        line += ", selected " + ", ".join("%d..%d" % s for s in selections)
    say(line)
    return content, count, caret, selections


def extents(acc):
    e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def inside(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return w > 0 and h > 0 and x >= ox and y >= oy and x + w <= ox + ow and y + h <= oy + oh


# ---------------------------------------------------------------- the check

def run(pid):
    app = None
    pages = {}
    fields = {}
    wanted = {"EditTastatur": tr("Zu codierende Nachricht"),
              "EditLampen": tr("Kodierte Nachricht"),
              "EditLampenKopie": tr("Zuletzt codierte Nachricht")}

    def everything_there():
        nonlocal app
        app = find_application(pid)
        if app is None:
            return False
        for page in PAGES:
            pages[page] = find(app, tr(page), PAGE_ROLES)
        if pages["Enigma ohne Steckbrett"] is None:
            return False
        # Looked for on their page: in English the rotor machine's coded
        # message and the Rivest page's share their name.
        for key, name in wanted.items():
            fields[key] = find(pages["Enigma ohne Steckbrett"], name, TEXT_ROLES)
        return all(fields.values())

    if not wait_for(everything_there, START_TIMEOUT):
        if app is None:
            raise Setback("process %d never appeared on the accessibility bus" % pid)
        missing = ([tr(p) for p, v in pages.items() if v is None]
                   + [wanted[k] for k, v in fields.items() if v is None])
        raise Setback("the program is on the bus, but these pages or fields are not: %r" % missing)

    tastatur, lampen, kopie = fields["EditTastatur"], fields["EditLampen"], fields["EditLampenKopie"]
    names = {f: f.name for f in fields.values()}
    say("program: process %d, application %r" % (pid, app.name))
    window = app[0] if app.childCount else None
    if window is not None:
        say("window:  %s %r" % (window.getRoleName(), window.name))
    # A screen reader reads a frame's title when the window comes forward.
    check(window is not None and window.getRole() == pyatspi.ROLE_FRAME
          and window.name == tr("Enigma und Rivest-Schema"),
          "the main window is not a frame named %r" % tr("Enigma und Rivest-Schema"))

    say()
    say("The fields, by their names:")
    for key, name in wanted.items():
        field = fields[key]
        say("  %-15s %-28r role %s" % (key, field.name, field.getRoleName()))
        check(field.name == name, "%s is called %r, not %r" % (key, field.name, name))
        try:
            field.queryText()
        except NotImplementedError:
            raise Setback("%r has no Text interface on the bus" % name)
        content = field.queryText().getText(0, -1)
        check(content == "", "%r should be empty in a fresh program, reads %r" % (name, content))

    button = find(app, tr(NEW_MESSAGE_BUTTON), (pyatspi.ROLE_PUSH_BUTTON,))
    if button is None:
        raise Setback("no push button %r on the bus" % tr(NEW_MESSAGE_BUTTON))

    ear = Ear(names)

    # -- typing on the computer keyboard into the focused main window
    say()
    say("Typing %s on the keyboard:" % TYPED)
    x_window = find_window(pid)
    xdotool("windowfocus", "--sync", x_window)
    if window is not None and not wait_for(lambda: window.getState().contains(pyatspi.STATE_ACTIVE),
                                           EVENT_TIMEOUT):
        raise Setback("the main window did not become active after xdotool windowfocus")
    ear.clear()
    xdotool("type", "--delay", "60", TYPED)

    def typed_and_heard():
        return (lampen.queryText().characterCount >= len(TYPED)
                and len(ear.of("object:text-changed:insert", lampen)) >= len(TYPED)
                and len(ear.of("object:text-caret-moved", lampen)) >= len(TYPED))

    wait_for(typed_and_heard, EVENT_TIMEOUT)
    ear.transcript()
    content, count, caret, _ = report(tastatur.name, tastatur)
    check(content == TYPED, "%r reads %r after typing %s" % (tastatur.name, content, TYPED))
    check(count == len(TYPED), "%r counts %d characters, not %d" % (tastatur.name, count, len(TYPED)))
    check(caret == len(TYPED), "%r has its caret at %d, not %d" % (tastatur.name, caret, len(TYPED)))
    content, count, caret, _ = report(lampen.name, lampen)
    check(content == CODED, "%r reads %r after typing %s, not %r" % (lampen.name, content, TYPED, CODED))
    check(count == len(CODED), "%r counts %d characters, not %d" % (lampen.name, count, len(CODED)))
    check(caret == len(CODED), "%r has its caret at %d, not %d" % (lampen.name, caret, len(CODED)))

    # Each letter is told as it comes: one insertion of that one letter at
    # its place, then the caret behind it.
    for field, letters in ((tastatur, TYPED), (lampen, CODED)):
        inserts = [(h[2], h[3], h[4]) for h in ear.of("object:text-changed:insert", field)]
        expected = [(i, 1, letter) for i, letter in enumerate(letters)]
        check(inserts == expected,
              "%r: insertions heard %r, expected one per letter %r" % (field.name, inserts, expected))
        carets = [h[2] for h in ear.of("object:text-caret-moved", field)]
        check(carets == list(range(1, len(letters) + 1)),
              "%r: caret moves heard to %r, expected to %r"
              % (field.name, carets, list(range(1, len(letters) + 1))))
    stray = [h for h in ear.heard if h[1] == kopie]
    check(not stray, "%r, untouched by typing, sent %d event(s)" % (kopie.name, len(stray)))

    # -- a click into the coded message, then Shift+Home selects it
    say()
    say("Clicking into %r, then Shift+Home:" % lampen.name)
    box = extents(lampen)
    say("  field on the screen at x %d, y %d, %d x %d" % box)
    ear.clear()
    # Near the right edge: past the text's end, so the caret stays at 5.
    xdotool("mousemove", "--sync", str(box[0] + box[2] - 8), str(box[1] + box[3] // 2), "click", "1")
    if not wait_for(lambda: lampen.getState().contains(pyatspi.STATE_FOCUSED), EVENT_TIMEOUT):
        check(False, "%r did not take the focus when clicked" % lampen.name)
    xdotool("key", "shift+Home")
    wait_for(lambda: ear.of("object:text-selection-changed", lampen)
             and lampen.queryText().getNSelections() == 1, EVENT_TIMEOUT)
    ear.transcript()
    text = lampen.queryText()
    _, _, caret, selections = report(lampen.name, lampen)
    check(selections == [(0, len(CODED))],
          "%r reports the selections %r, expected one, (0, %d)" % (lampen.name, selections, len(CODED)))
    if selections:
        chosen = text.getText(*selections[0])
        say("  read   selected text %r" % chosen)
        check(chosen == CODED, "the selected text reads %r, not %r" % (chosen, CODED))
    check(caret == 0, "the caret is at %d after Shift+Home, not 0" % caret)
    check(bool(ear.of("object:text-selection-changed", lampen)),
          "no text-selection-changed event for %r" % lampen.name)
    check([h[2] for h in ear.of("object:text-caret-moved", lampen)] == [0],
          "%r: caret moves heard to %r, expected to [0]"
          % (lampen.name, [h[2] for h in ear.of("object:text-caret-moved", lampen)]))

    # -- reading by character and word, and where a character stands
    say()
    say("Reading %r by character and word:" % lampen.name)
    char = tuple(text.getTextAtOffset(1, pyatspi.TEXT_BOUNDARY_CHAR))
    say("  character at 1: %r" % (char,))
    check(char == ("X", 1, 2), "the character at 1 reads %r, not ('X', 1, 2)" % (char,))
    word = tuple(text.getTextAtOffset(2, pyatspi.TEXT_BOUNDARY_WORD_START))
    say("  word at 2:      %r" % (word,))
    check(word == (CODED, 0, len(CODED)), "the word at 2 reads %r, not (%r, 0, %d)"
          % (word, CODED, len(CODED)))
    cell = tuple(text.getCharacterExtents(0, pyatspi.DESKTOP_COORDS))
    say("  character 0 on the screen at x %d, y %d, %d x %d" % cell)
    check(inside(cell, box), "character 0 at %r lies outside its field at %r" % (cell, box))
    if cell[2] > 0 and cell[3] > 0:
        at = text.getOffsetAtPoint(cell[0] + cell[2] // 2, cell[1] + cell[3] // 2, pyatspi.DESKTOP_COORDS)
        say("  character under its middle: %d" % at)
        check(at == 0, "the character under character 0's middle is %d" % at)

    # -- a new message, through the button's action
    say()
    action = button.queryAction()
    say("Activating the button %r (action %r):" % (button.name, action.getName(0)))
    ear.clear()
    action.doAction(0)
    wait_for(lambda: kopie.queryText().characterCount == len(CODED)
             and lampen.queryText().characterCount == 0
             and tastatur.queryText().characterCount == 0
             and ear.of("object:text-changed:delete", lampen), EVENT_TIMEOUT)
    ear.transcript()
    for field, expected in ((tastatur, ""), (lampen, ""), (kopie, CODED)):
        content, _, _, _ = report(field.name, field)
        check(content == expected, "%r reads %r after a new message, not %r"
              % (field.name, content, expected))
    deleted = [(h[2], h[3], h[4]) for h in ear.of("object:text-changed:delete", lampen)]
    check(deleted == [(0, len(CODED), CODED)],
          "%r: removals heard %r, expected one of %r at 0" % (lampen.name, deleted, CODED))
    inserted = [(h[2], h[3], h[4]) for h in ear.of("object:text-changed:insert", kopie)]
    check((0, len(CODED), CODED) in inserted,
          "%r: no insertion of %r at 0 heard (heard %r)" % (kopie.name, CODED, inserted))


def main():
    global language
    arguments = sys.argv[1:]
    if (len(arguments) not in (1, 2) or not arguments[0].isdigit()
            or (len(arguments) == 2 and arguments[1] not in LANGUAGES)):
        print("usage: bus_check.py PID [%s]" % "|".join(LANGUAGES), file=sys.stderr)
        return 2
    language = arguments[1] if len(arguments) == 2 else "de"
    try:
        run(int(sys.argv[1]))
    except Setback as setback:
        say()
        say("CHECK COULD NOT RUN: %s" % setback)
        return 2
    say()
    if failures:
        say("%d check(s) failed:" % len(failures))
        for failure in failures:
            say("  - " + failure)
        return 1
    say("All checks passed.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
