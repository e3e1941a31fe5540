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

Then it hears what a person hears who works by keys alone: the name and
role of each control that Tab and Shift+Tab bring the focus to, through
both pages, and the one notification the program shows for each result (a
lamp, a new message, a key pair, a code, a decoded text), without the
focus moving. Alt+B then shows every block of the last encryption in a
window of its own, a table read cell by cell with its column's title, the
arrow keys going from cell to cell, and Escape closes it again. Alt+R shows
the worked steps: the key's extended Euclidean table and the first block's
square-and-multiply steps, three tables named by their titles, each cell
read with its column's title and checked by the arithmetic it shows.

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
from gi.repository import Atspi, GLib

TYPED = "HALLO"
# The code a fresh program gives for HALLO from its first rotor setting.
CODED = "PXSUM"
NEW_MESSAGE_BUTTON = ("Walzen auf die Ausgangskonstellation der letzten Nachricht "
                      "zurücksetzen/ Neue Nachricht")
TEXT_ROLES = (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)
KEY_PROMPT = ("Geben Sie p, q und t oder s ein (m darf leer bleiben), oder für einen fremden öffentlichen "
              "Schlüssel nur s und m.")

# The program's texts as German source texts, each with what the English
# translation must make of it. Written out here, not read from the
# translation file, so that a lost or unloaded translation fails the check.
ENGLISH = {
    "Enigma und Rivest-Schema": "Enigma and Rivest Scheme",
    "Enigma ohne Steckbrett": "Enigma without a plugboard",
    "Rivest-Schema": "Rivest scheme",
    "Autor": "Author",
    "Hinweise": "Notes",
    "Beenden": "Quit",
    "Neue Walzenstellung/ Neue Nachricht": "New start position / new message",
    NEW_MESSAGE_BUTTON: "Reset the rotors to the start position of the last message / new message",
    "Walzenausgangsstellung der aktuellen Nachricht": "Start position of the current message",
    "Signalweg Schritt für Schritt zeigen": "Show the signal path step by step",
    "Weiter": "Next",
    "Signalweg Schritt für Schritt: an": "Signal path step by step: on",
    "Signalweg Schritt für Schritt: aus": "Signal path step by step: off",
    "Taste %1: hinein in Walze 1, Zeile %2": "Key %1: into rotor 1, row %2",
    "Walze 1: in Zeile %1 steht %2, weiter in Walze 2, Zeile %2": "Rotor 1: row %1 holds %2, on into rotor 2, row %2",
    "Walze 2: in Zeile %1 steht %2, weiter in Walze 3, Zeile %2": "Rotor 2: row %1 holds %2, on into rotor 3, row %2",
    "Walze 3: gerade durch, Zeile %1": "Rotor 3: straight through, row %1",
    "Reflektor: %1 wird zu %2, zurück in Zeile %2": "Reflector: %1 becomes %2, back in row %2",
    "Walze 2 zurück: %1 steht in Zeile %2, weiter in Walze 1, Zeile %2":
        "Rotor 2 back: %1 stands in row %2, on into rotor 1, row %2",
    "Walze 1 zurück: %1 steht in Zeile %2": "Rotor 1 back: %1 stands in row %2",
    "Zu codierende Nachricht": "Message to encrypt",
    # A key is named by its letter in both languages.
    "Q": "Q",
    "Lampenfeld": "Lamp board",
    "Kodierte Nachricht": "Encrypted message",
    "Zuletzt codierte Nachricht": "Last encrypted message",
    "Walze 1": "Rotor 1",
    "Walze 2": "Rotor 2",
    "Walze 3": "Rotor 3",
    "Schlüssel erzeugen": "Generate key pair",
    "Nachricht codieren": "Encrypt the message",
    "Nachricht decodieren": "Decrypt the message",
    "Alle Blöcke anzeigen": "Show all blocks",
    "Schlüssel eingeben": "Enter a key",
    "Primzahl p": "Prime p",
    "Primzahl q": "Prime q",
    "Öffentlicher Exponent s": "Public exponent s",
    "Modul m": "Modulus m",
    KEY_PROMPT: "Enter p, q and t or s (m may stay empty), or only s and m for someone else's public key.",
    "Rechenweg anzeigen": "Show the worked steps",
    "Arbeitsblatt drucken oder als PDF speichern": "Print a worksheet or save it as PDF",
    "Geheime Primzahl p": "Secret prime p",
    "Geheime Primzahl q": "Secret prime q",
    "Geheimer Exponent t": "Secret exponent t",
    "Öffentlicher Schlüssel, Exponent s": "Public key, exponent s",
    "Öffentlicher Schlüssel, Modul m": "Public key, modulus m",
    "Nachricht": "Message",
    "Codierte Nachricht": "Encrypted message",
    "Decodierte Nachricht": "Decrypted message",
    "Erläuterung": "Explanation",
    "Anfangskonstellation der Walzen festlegen": "Set the start position of the rotors",
    "Zeile": "Row",
    "Buchstabe": "Letter",
    "Zeile %1, Buchstabe %2": "Row %1, letter %2",
    "%1 Zeilen kopiert": "%1 rows copied",
    "&Kopieren": "&Copy",
    "Lampe %1": "Lamp %1",
    "Lampen %1": "Lamps %1",
    "Info": "About",
    "Version %1": "Version %1",
    "Ausgangsstellung %1, neue Nachricht": "Start position %1, new message",
    "Schlüssel: p %1, q %2, t %3, s %4, m %5": "Key pair: p %1, q %2, t %3, s %4, m %5",
    "Codierte Nachricht: %1": "Encrypted message: %1",
    "Decodierte Nachricht: %1": "Decrypted message: %1",
    "Alle Blöcke": "All blocks",
    "Schlüssel: p = %1, q = %2, m = %3, s = %4, t = %5": "Key pair: p = %1, q = %2, m = %3, s = %4, t = %5",
    "Nr.": "No.",
    "Zeichen": "Characters",
    "Codes": "Codes",
    "n": "n",
    "c = n^s mod m": "c = n^s mod m",
    "n' = c^t mod m": "n' = c^t mod m",
    "Zeichen zurück": "Characters back",
    "Rechenweg": "Worked steps",
    "Schlüssel: erweiterter euklidischer Algorithmus": "Key: extended Euclidean algorithm",
    "Codieren: c = n^s mod m": "Encrypt: c = n^s mod m",
    "Decodieren: n' = c^t mod m": "Decrypt: n' = c^t mod m",
    "Rest": "Remainder",
    "Faktor von φ": "Factor of φ",
    "Faktor von t": "Factor of t",
    "Quotient": "Quotient",
    "Exponent": "Exponent",
    "Schritt": "Step",
    "Produkt": "Product",
    "mod m": "mod m",
    "quadrieren": "square",
    "multiplizieren": "multiply",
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


# The roles a focus stop may have, so that a screen reader says what it is.
BUTTON = (pyatspi.ROLE_PUSH_BUTTON,)
# A button that stays pressed: Qt shows it as a check box or a toggle button,
# either of which a screen reader reads with its state.
TOGGLE = (pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_TOGGLE_BUTTON)
FIELD = TEXT_ROLES
# The focus may also be reported on a cell: it stands for its table.
TABLE = (pyatspi.ROLE_TABLE,)
# The tab bar names the page either itself or through its current tab.
TAB_BAR = (pyatspi.ROLE_PAGE_TAB_LIST, pyatspi.ROLE_PAGE_TAB)
# What the lamp field is shown as is open; its name is what counts.
ANY_ROLE = None

# The Tab order of the main window: the toolbar, the tab bar named after
# the page that shows, then that page's controls, and round to the toolbar.
TOOLBAR_STOPS = [("Autor", BUTTON), ("Hinweise", BUTTON), ("Beenden", BUTTON)]
PAGE_STOPS = {
    "Enigma ohne Steckbrett": [
        ("Neue Walzenstellung/ Neue Nachricht", BUTTON),
        (NEW_MESSAGE_BUTTON, BUTTON),
        # "Weiter" beside it is hidden while the step-by-step mode is off.
        ("Signalweg Schritt für Schritt zeigen", TOGGLE),
        ("Arbeitsblatt drucken oder als PDF speichern", BUTTON),
        ("Walzenausgangsstellung der aktuellen Nachricht", FIELD),
        ("Zu codierende Nachricht", FIELD),
        # The on-screen keyboard is one stop; Tab comes to its first key.
        ("Q", BUTTON),
        ("Lampenfeld", ANY_ROLE),
        ("Kodierte Nachricht", FIELD),
        ("Zuletzt codierte Nachricht", FIELD),
        ("Walze 1", TABLE),
        ("Walze 2", TABLE),
        ("Walze 3", TABLE),
    ],
    "Rivest-Schema": [
        ("Schlüssel erzeugen", BUTTON),
        ("Nachricht codieren", BUTTON),
        ("Nachricht decodieren", BUTTON),
        ("Alle Blöcke anzeigen", BUTTON),
        ("Schlüssel eingeben", BUTTON),
        ("Rechenweg anzeigen", BUTTON),
        ("Arbeitsblatt drucken oder als PDF speichern", BUTTON),
        ("Geheime Primzahl p", FIELD),
        ("Geheime Primzahl q", FIELD),
        ("Geheimer Exponent t", FIELD),
        ("Öffentlicher Schlüssel, Exponent s", FIELD),
        ("Öffentlicher Schlüssel, Modul m", FIELD),
        ("Nachricht", FIELD),
        ("Codierte Nachricht", FIELD),
        ("Decodierte Nachricht", FIELD),
        ("Erläuterung", FIELD),
    ],
}
# Shift+Tab from the tab bar this many steps back crosses the toolbar into
# the end of the page.
STEPS_BACK = 4


def tab_cycle(page):
    """The stops of the main window in Tab order, from the tab bar round to
    the toolbar's last button."""
    return [(page, TAB_BAR)] + PAGE_STOPS[page] + TOOLBAR_STOPS


# The two pages; on the bus each is a filler or panel named like its tab.
PAGES = ("Enigma ohne Steckbrett", "Rivest-Schema")
PAGE_ROLES = (pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL)
# The columns of the window of all blocks, in their order.
BLOCK_COLUMNS = ("Nr.", "Zeichen", "Codes", "n", "c = n^s mod m", "n' = c^t mod m", "Zeichen zurück")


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


class Focus:
    """One object that took the focus, as a screen reader reads it the
    moment the event comes. A table cell stands for its table: a table is
    one stop, whether the focus is reported on it or on its current cell."""

    def __init__(self, source):
        self.source = source
        self.name = source.name
        self.role = source.getRole()
        self.role_name = source.getRoleName()
        self.stop = source
        if self.role == pyatspi.ROLE_TABLE_CELL:
            table = source.parent
            while table is not None and table.getRole() != pyatspi.ROLE_TABLE:
                table = table.parent
            if table is not None:
                self.stop = table
                self.name, self.role, self.role_name = table.name, table.getRole(), table.getRoleName()

    def __repr__(self):
        return "%r (%s)" % (self.name, self.role_name)


class Listener:
    """Hears where the focus goes and what the program announces.

    Names are read in the event's callback, before the next key press can
    change them: the announcer is one object whose name is each new text."""

    def __init__(self, probe):
        # A text field whose reading is a call to the program: its answer
        # comes after every event the program sent before it.
        self.probe = probe
        self.focused = []  # every object that took the focus (state focused, 1)
        self.said = []     # the text of every notification shown
        pyatspi.Registry.registerEventListener(self.hear, "object:state-changed:focused",
                                               "object:state-changed:showing")

    def hear(self, event):
        if event.detail1 != 1:
            return
        try:
            if event.type == "object:state-changed:focused":
                self.focused.append(Focus(event.source))
            elif event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                self.said.append(event.source.name)
        except Exception:  # an object gone before it could be read, such as a closed dialog's
            pass

    def seed(self, acc):
        """Starts with the object that has the focus now."""
        self.focused.append(Focus(acc))

    def settle(self):
        """Hands over every event the program sent until now."""
        self.probe.queryText().characterCount
        pump()

    def stops(self):
        """The focus stops one after the other: an object focused again
        right after itself (or a cell after its table) counts once."""
        stops = []
        for f in self.focused:
            if not stops or stops[-1].stop != f.stop:
                stops.append(f)
        return stops

    def focus_now(self):
        return self.stops()[-1] if self.focused else None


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

    # -- by keys alone, from the coded message, which has the focus since the click
    listener = Listener(probe=tastatur)
    listener.seed(lampen)
    by_keys_alone(listener, pages, x_window)


# ---------------------------------------------------------------- by keys alone

def matches(stop, expected):
    name, roles = expected
    return stop.name == tr(name) and (roles is None or stop.role in roles)


def spell(expected):
    name, roles = expected
    if roles is None:
        return repr(tr(name))
    return "%r (%s)" % (tr(name), " or ".join(Atspi.role_get_name(r) for r in roles))


def walk(listener, key, expected, title):
    """Presses key once for each expected stop and checks, over the bus,
    that the focus came to these stops in this order, one stop a press."""
    say()
    say(title + ":")
    start = len(listener.stops())
    for n in range(len(expected)):
        before = len(listener.stops())
        xdotool("key", key)
        if not wait_for(lambda: len(listener.stops()) > before, EVENT_TIMEOUT):
            say("  %-10s the focus stayed on %r" % (key, listener.focus_now()))
            break
    listener.settle()
    heard = listener.stops()[start:]
    for n in range(max(len(heard), len(expected))):
        got = heard[n] if n < len(heard) else None
        want = expected[n] if n < len(expected) else None
        line = "  %-10s %-60s" % (key, got if got is not None else "-")
        if got is None or want is None or not matches(got, want):
            line += " !! expected %s" % (spell(want) if want is not None else "nothing")
        say(line)
    ok = len(heard) == len(expected) and all(matches(g, w) for g, w in zip(heard, expected))
    return check(ok, "%s: the focus went to %r, expected %s"
                 % (title, heard, "[" + ", ".join(spell(w) for w in expected) + "]"))


class Lost(Exception):
    """A key press did nothing the bus could show: the steps after it
    depend on it, so they are not tried."""


def turn_page(listener, page):
    """Ctrl+Tab shows the next page, and the focus lands on the tab bar,
    which names that page; nothing else takes the focus on the way."""
    say()
    say("Ctrl+Tab to the page %r:" % tr(page))
    raw = len(listener.focused)
    start = len(listener.stops())
    holder = listener.focus_now()
    xdotool("key", "ctrl+Tab")
    arrived = wait_for(lambda: any(matches(f, (page, TAB_BAR)) for f in listener.stops()[start:]),
                       EVENT_TIMEOUT)
    listener.settle()
    for f in listener.focused[raw:]:
        say("  focused    %r" % f)
    heard = listener.stops()[start:]
    check(len(heard) == 1 and matches(heard[0], (page, TAB_BAR)),
          "Ctrl+Tab to %r: the focus went to %r, expected the tab bar %s"
          % (tr(page), heard, spell((page, TAB_BAR))))
    # Qt reports the control that lets the focus go as focused once more; a
    # screen reader that already reads it takes that for no change. Any
    # other object would be read out before the page's name.
    again = [f for f in listener.focused[raw:] if holder is not None and f.stop == holder.stop]
    if again:
        say("  (the focus was reported again on %r, which had it, before the tab bar)" % holder)
    others = [f for f in listener.focused[raw:]
              if not matches(f, (page, TAB_BAR)) and f not in again]
    check(not others, "Ctrl+Tab to %r: besides the tab bar, the bus reported the focus on %r"
          % (tr(page), others))
    if not arrived:
        raise Lost("Ctrl+Tab did not bring the focus to the tab bar of %r" % tr(page))


def focus_order(listener):
    """Tab once round each page's whole cycle from the tab bar, then
    Shift+Tab a few stops back across the toolbar and Tab forward again."""
    # The rotor page shows: Ctrl+Tab turns to the Rivest page, then back.
    for page in ("Rivest-Schema", "Enigma ohne Steckbrett"):
        turn_page(listener, page)
        cycle = tab_cycle(page)
        walk(listener, "Tab", cycle[1:] + cycle[:1],
             "Tab round the page %r from its tab bar" % tr(page))
        if not matches(listener.focus_now(), cycle[0]):
            # Where the steps back would start from is not known.
            say("  (Shift+Tab left out: Tab round the page did not end on the tab bar)")
            continue
        back = [cycle[-n] for n in range(1, STEPS_BACK + 1)]
        walk(listener, "shift+Tab", back, "Shift+Tab back from the tab bar")
        walk(listener, "Tab", back[-2::-1] + cycle[:1], "Tab forward again to the tab bar")


# The program tells its results once no key has been pressed for this
# long (seconds), all of them in one notification.
PAUSE = 0.6


def announce(listener, keys, done, expected, title, keeps_focus=True):
    """Presses keys (xdotool's arguments, one call each), waits until done()
    shows the program has acted, and checks that it showed exactly one
    notification, with the expected text (or what expected() returns, read
    then), and that the focus stayed where it was.

    The program tells the results after a pause without a key press: once
    the first notification is here, a while longer than the pause shows
    that no second one follows."""
    said = len(listener.said)
    raw = len(listener.focused)
    holder = listener.focus_now()
    for k in keys:
        xdotool(*k)
    if not wait_for(done, EVENT_TIMEOUT):
        raise Lost("%s: the program showed no result of the key(s) on the bus" % title)
    listener.settle()
    # Nothing before the pause is over: the result waits for it.
    early = listener.said[said:]
    if wait_for(lambda: len(listener.said) > said, EVENT_TIMEOUT):
        time.sleep(2 * PAUSE)
    listener.settle()
    check(not early, "%s: %r was told before the pause without keys" % (title, early))
    text = expected() if callable(expected) else expected
    heard = listener.said[said:]
    say("  %-10s told %s" % (title, ", ".join(repr(h) for h in heard) or "nothing"))
    check(heard == [text], "%s: the notifications shown were %r, expected one, %r" % (title, heard, text))
    if keeps_focus and holder is not None:
        moved = listener.focused[raw:]
        check(not moved and holder.source.getState().contains(pyatspi.STATE_FOCUSED),
              "%s: the focus was on %r, afterwards the bus reported it on %r"
              % (title, holder, moved or "nothing (%r lost it)" % holder))


class Fields:
    """A page's text fields by name, read over the bus."""

    def __init__(self, page):
        self.page = page
        self.found = {}

    def __call__(self, name):
        if name not in self.found:
            self.found[name] = find(self.page, tr(name), TEXT_ROLES)
            if self.found[name] is None:
                raise Setback("no field %r on its page" % tr(name))
        return self.found[name].queryText().getText(0, -1)


def spoken_results(listener, pages, x_window):
    """Each result by keys alone, told once as a notification."""
    enigma, rivest = Fields(pages["Enigma ohne Steckbrett"]), Fields(pages["Rivest-Schema"])
    # What the steps before brought is told once the keys pause: here, so
    # that it does not join the first result below.
    time.sleep(2 * PAUSE)
    listener.settle()
    say()
    say("Typing %s on the rotor page, one key at a time:" % TYPED)
    # The lamp field is empty since the new message.
    for n, (letter, lamp) in enumerate(zip(TYPED, CODED), 1):
        announce(listener, [("type", letter)], lambda n=n: len(enigma("Kodierte Nachricht")) == n,
                 tr("Lampe %1", lamp), letter)

    start = enigma("Walzenausgangsstellung der aktuellen Nachricht")
    check(len(start) == 3 and start.isalpha() and start.isupper(),
          "the start position reads %r, not three capitals" % start)
    announce(listener, [("key", "alt+a")], lambda: enigma("Zu codierende Nachricht") == "",
             tr("Ausgangsstellung %1, neue Nachricht", start), "Alt+A")

    # Typed as quickly as a typist does (ten letters a second), the lamps
    # are told together once the typing stops, one notification, each
    # letter spoken as a letter.
    say()
    say("Typing %s again at ten letters a second:" % TYPED)
    announce(listener, [("type", "--delay", "100", TYPED)], lambda: len(enigma("Kodierte Nachricht")) == 5,
             tr("Lampen %1", " ".join(CODED)), TYPED)
    # A blank typed after a letter presses nothing, not even the button the
    # focus is on (which would open the dialog for a new start position).
    new_position = PAGE_STOPS["Enigma ohne Steckbrett"][0]
    if not walk(listener, "Tab", [new_position], "Tab to the button %r" % tr(new_position[0])):
        raise Lost("Tab did not come to the button %r" % tr(new_position[0]))
    typed = enigma("Zu codierende Nachricht")
    said = len(listener.said)
    holder = listener.focus_now()
    stops = len(listener.stops())
    xdotool("type", "--delay", "100", "H H")
    check(wait_for(lambda: enigma("Zu codierende Nachricht") == typed + "HH", EVENT_TIMEOUT),
          "'H H' typed after %s gave %r" % (TYPED, enigma("Zu codierende Nachricht")))
    wait_for(lambda: len(listener.said) > said, EVENT_TIMEOUT)
    time.sleep(2 * PAUSE)
    listener.settle()
    say("  typed      'H H', told %s" % (", ".join(repr(h) for h in listener.said[said:]) or "nothing"))
    check(len(listener.said[said:]) == 1 and listener.said[-1].startswith(tr("Lampen %1", "")),
          "'H H' told %r, expected the two lamps in one notification" % listener.said[said:])
    check(len(listener.stops()) == stops,
          "the blank moved the focus from %r to %r" % (holder, listener.stops()[stops:]))
    announce(listener, [("key", "alt+a")], lambda: enigma("Zu codierende Nachricht") == "",
             tr("Ausgangsstellung %1, neue Nachricht", start), "Alt+A")

    # Alt+N asks for a start position in a dialog with ABC offered; Enter
    # takes it, and the focus returns to where it was.
    say()
    say("Alt+N, then Enter in the dialog:")
    holder = listener.focus_now()
    asked = len(listener.stops())
    # In the order the bus tells them: a selection told before the field
    # has the focus is read out before the dialog (Orca did so).
    order = []

    def heard(event):
        try:
            order.append((event.type, event.source.name, event.detail1))
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(heard, "object:text-selection-changed", "object:state-changed:focused")
    xdotool("key", "alt+n")
    prompt = ("Anfangskonstellation der Walzen festlegen", FIELD)
    if not wait_for(lambda: any(matches(f, prompt) for f in listener.stops()[asked:]), EVENT_TIMEOUT):
        raise Lost("Alt+N: no field %s took the focus (the focus went to %r)"
                   % (spell(prompt), listener.stops()[asked:]))
    field = listener.focus_now().source
    listener.settle()
    pyatspi.Registry.deregisterEventListener(heard, "object:text-selection-changed", "object:state-changed:focused")
    content, _, _, selections = report(field.name, field)
    check(content == "ABC" and selections == [(0, 3)],
          "Alt+N: the dialog's field reads %r with the selections %r, expected 'ABC' selected"
          % (content, selections))
    name = tr(prompt[0])
    focused_at = next((i for i, (kind, source, d1) in enumerate(order)
                       if kind == "object:state-changed:focused" and source == name and d1 == 1), len(order))
    early = [o for o in order[:focused_at] if o[0] == "object:text-selection-changed" and o[1] == name]
    say("  heard      %d selection event(s) of the field before it had the focus" % len(early))
    check(not early, "Alt+N: the field told its selection %d time(s) before it had the focus, so a screen "
          "reader reads the value before the dialog and again with the field" % len(early))
    # Orca reads a selection by the text's attribute runs: one run over
    # the whole value, or it hears "AB".
    _, run_start, run_end = field.queryText().getAttributeRun(0, False)
    say("  read       attribute run at 0: %d..%d" % (run_start, run_end))
    check((run_start, run_end) == (0, 3), "Alt+N: the field's attribute run at 0 is %d..%d, not 0..3, "
          "and a screen reader reads the value short" % (run_start, run_end))
    announce(listener, [("key", "Return")],
             lambda: (enigma("Walzenausgangsstellung der aktuellen Nachricht") == "ABC"
                      and not field.getState().contains(pyatspi.STATE_SHOWING)),
             tr("Ausgangsstellung %1, neue Nachricht", "ABC"), "Enter", keeps_focus=False)
    # Without a window manager, the keyboard focus stays with no window of
    # the program once the dialog is gone; a window manager hands it back
    # to the main window, as this does.
    xdotool("windowfocus", "--sync", x_window)
    wait_for(lambda: listener.focus_now().stop == holder.stop, EVENT_TIMEOUT)
    check(listener.focus_now().stop == holder.stop,
          "Alt+N, Enter: the focus did not return to %r, the bus reported it on %r since Alt+N"
          % (holder, listener.stops()[asked:]))
    say("  focus back on %r" % listener.focus_now())

    try:
        step_by_step(listener, pages, enigma)
    except Lost as lost:
        # The Rivest page does not depend on it: its checks still run.
        check(False, "%s; the steps after it on the rotor page were left out" % lost)

    turn_page(listener, "Rivest-Schema")
    say()
    say("The Rivest page's commands:")
    keys = ("Geheime Primzahl p", "Geheime Primzahl q", "Geheimer Exponent t",
            "Öffentlicher Schlüssel, Exponent s", "Öffentlicher Schlüssel, Modul m")

    def key_pair():
        values = [rivest(n) for n in keys]
        say("  read       p, q, t, s, m: %s" % ", ".join(values))
        check(all(v.isdigit() for v in values), "after Alt+S the key fields read %r, not numbers" % values)
        return tr("Schlüssel: p %1, q %2, t %3, s %4, m %5", *values)

    # The key fields are empty until the first key pair.
    announce(listener, [("key", "alt+s")], lambda: all(rivest(n) for n in keys), key_pair, "Alt+S")
    message_at = PAGE_STOPS["Rivest-Schema"].index(("Nachricht", FIELD))
    if not walk(listener, "Tab", PAGE_STOPS["Rivest-Schema"][:message_at + 1],
                "Tab from the tab bar to the field %r" % tr("Nachricht")):
        raise Lost("the message field could not be reached by Tab")
    said = len(listener.said)
    xdotool("type", "--delay", "20", "Hallo")
    if not wait_for(lambda: rivest("Nachricht") == "Hallo", EVENT_TIMEOUT):
        raise Lost("typing Hallo into %r gave %r" % (tr("Nachricht"), rivest("Nachricht")))
    listener.settle()
    say("  typed      Hallo, told %s" % (", ".join(repr(h) for h in listener.said[said:]) or "nothing"))
    check(listener.said[said:] == [], "typing into %r told %r, expected nothing"
          % (tr("Nachricht"), listener.said[said:]))

    def code():
        return tr("Codierte Nachricht: %1", rivest("Codierte Nachricht").strip())

    announce(listener, [("key", "alt+c")], lambda: rivest("Codierte Nachricht").strip() != "", code, "Alt+C")
    announce(listener, [("key", "alt+d")], lambda: rivest("Decodierte Nachricht") != "",
             tr("Decodierte Nachricht: %1", "Hallo"), "Alt+D")
    decoded = rivest("Decodierte Nachricht")
    check(decoded == "Hallo", "%r reads %r after Alt+D" % (tr("Decodierte Nachricht"), decoded))


# The rows of Q typed first from ABC (tests/reference/model.py, "stations of
# Q after 0 letters from ABC"): key, out of rotor 1, out of rotor 2,
# reflected, back out of rotor 2, lamp.
STEP_ROWS = "QJMNYM"


def step_by_step(listener, pages, enigma):
    """Alt+W switches the step-by-step mode on, and the toggle reads as
    checked; Q then shows its first station, each Alt+Right the next, every
    station told once as a notification, the focus staying where it was;
    "Weiter" works only while the letter is under way, and the coded letter
    comes with the lamp. Alt+W switches the mode off again."""
    app = pages["Enigma ohne Steckbrett"].getApplication()
    say()
    say("The signal path step by step (Alt+W, Q, Alt+Right):")
    toggle = find(app, tr("Signalweg Schritt für Schritt zeigen"), TOGGLE)
    if not check(toggle is not None, "no toggle %s on the bus" % spell(("Signalweg Schritt für Schritt zeigen", TOGGLE))):
        return
    say("  toggle     %r (%s)" % (toggle.name, toggle.getRoleName()))
    check(not toggle.getState().contains(pyatspi.STATE_CHECKED), "the toggle reads as checked before Alt+W")
    announce(listener, [("key", "alt+w")], lambda: toggle.getState().contains(pyatspi.STATE_CHECKED),
             tr("Signalweg Schritt für Schritt: an"), "Alt+W")
    weiter = None

    def weiter_shown():
        nonlocal weiter
        weiter = find(app, tr("Weiter"), BUTTON)
        return weiter is not None and weiter.getState().contains(pyatspi.STATE_SHOWING)

    if not check(wait_for(weiter_shown, EVENT_TIMEOUT), "no button %r showed after Alt+W" % tr("Weiter")):
        return

    def sensitive():
        return weiter.getState().contains(pyatspi.STATE_SENSITIVE)

    check(not sensitive(), "%r works before a letter is typed" % tr("Weiter"))
    k, a, b, y, z, out = STEP_ROWS
    stations = [tr("Taste %1: hinein in Walze 1, Zeile %2", k, k),
                tr("Walze 1: in Zeile %1 steht %2, weiter in Walze 2, Zeile %2", k, a),
                tr("Walze 2: in Zeile %1 steht %2, weiter in Walze 3, Zeile %2", a, b),
                tr("Walze 3: gerade durch, Zeile %1", b),
                tr("Reflektor: %1 wird zu %2, zurück in Zeile %2", b, y),
                tr("Walze 2 zurück: %1 steht in Zeile %2, weiter in Walze 1, Zeile %2", y, z),
                tr("Walze 1 zurück: %1 steht in Zeile %2", z, out),
                tr("Lampe %1", out)]
    for n, text in enumerate(stations, 1):
        keys = [("type", k)] if n == 1 else [("key", "alt+Right")]
        # The program has acted once the station's line shows; its
        # notification follows after the pause.
        announce(listener, keys, lambda text=text: find(app, text, (pyatspi.ROLE_LABEL,)) is not None, text,
                 "Q" if n == 1 else "Alt+Right")
        if n == 1:
            check(enigma("Zu codierende Nachricht") == k and enigma("Kodierte Nachricht") == "",
                  "after Q the fields read %r and %r, expected %r and nothing yet"
                  % (enigma("Zu codierende Nachricht"), enigma("Kodierte Nachricht"), k))
        line = find(app, text, (pyatspi.ROLE_LABEL,))
        check(line is not None and line.getState().contains(pyatspi.STATE_SHOWING),
              "station %d: no line %r shows under the tables" % (n, text))
        check(wait_for(lambda n=n: sensitive() == (n < 8), EVENT_TIMEOUT),
              "station %d: %r %s" % (n, tr("Weiter"), "does not work" if n < 8 else "still works"))
    check(enigma("Kodierte Nachricht") == out, "after the lamp %r reads %r, not %r"
          % (tr("Kodierte Nachricht"), enigma("Kodierte Nachricht"), out))
    announce(listener, [("key", "alt+w")], lambda: not toggle.getState().contains(pyatspi.STATE_CHECKED),
             tr("Signalweg Schritt für Schritt: aus"), "Alt+W")
    check(wait_for(lambda: not weiter.getState().contains(pyatspi.STATE_SHOWING), EVENT_TIMEOUT),
          "%r still shows with the mode off" % tr("Weiter"))


def all_blocks(listener, pages, x_window):
    """Alt+B opens the window of all blocks with the focus in its table:
    one row a block of Hallo, as encrypted and decrypted just before, each
    cell named by its text, each column by its title; Right goes to the
    next cell of the row, and Escape closes the window."""
    rivest = Fields(pages["Rivest-Schema"])
    if rivest("Decodierte Nachricht") != "Hallo":
        raise Lost("Hallo was not encrypted and decrypted, so the blocks' window was not opened")
    codes = rivest("Codierte Nachricht").split()
    key = tr("Schlüssel: p = %1, q = %2, m = %3, s = %4, t = %5",
             *(rivest(n) for n in ("Geheime Primzahl p", "Geheime Primzahl q", "Öffentlicher Schlüssel, Modul m",
                                   "Öffentlicher Schlüssel, Exponent s", "Geheimer Exponent t")))
    app = pages["Rivest-Schema"].getApplication()
    say()
    say("Alt+B, the window %r:" % tr("Alle Blöcke"))
    holder = listener.focus_now()
    raw = len(listener.focused)
    found = {}

    def shown():
        found["window"] = next(w for w in app if w.name == tr("Alle Blöcke")
                               and w.getState().contains(pyatspi.STATE_ACTIVE))
        found["table"] = find(found["window"], tr("Alle Blöcke"), TABLE)
        return any(f.stop == found["table"] for f in listener.focused[raw:])

    xdotool("key", "alt+b")
    if not wait_for(shown, EVENT_TIMEOUT):
        raise Lost("Alt+B: no window %r took the focus into its table (the focus went to %r)"
                   % (tr("Alle Blöcke"), listener.focused[raw:]))
    window, table = found["window"], found["table"]
    grid = table.queryTable()
    say("  focused    %r in the %s %r, described as %r" % (listener.focus_now(), window.getRoleName(),
                                                           window.name, table.description))
    check(table.description == key, "the table is described as %r, not %r" % (table.description, key))
    # Read as the window comes to the front, before the table and its first
    # cell.
    check(window.description == key, "the window is described as %r, not %r" % (window.description, key))
    check(grid.nRows == len(codes) >= 1, "the table has %d rows for the %d block(s) of %r"
          % (grid.nRows, len(codes), rivest("Codierte Nachricht")))
    titles = [(grid.getColumnHeader(c).name, grid.getColumnDescription(c)) for c in range(grid.nColumns)]
    say("  columns    %s" % " | ".join(t for t, _ in titles))
    if not check(titles == [(tr(t), tr(t)) for t in BLOCK_COLUMNS],
                 "the columns' (header, description) read %r, expected %r" % (titles, [tr(t) for t in BLOCK_COLUMNS])):
        return
    cells = [[grid.getAccessibleAt(r, c).name for c in range(grid.nColumns)] for r in range(grid.nRows)]
    for row in cells:
        say("  row        %s" % " | ".join(row))
    characters, code, back = (BLOCK_COLUMNS.index(t) for t in ("Zeichen", "c = n^s mod m", "Zeichen zurück"))
    for column, expected in ((characters, "Hallo"), (back, "Hallo")):
        joined = "".join(row[column] for row in cells)
        check(joined == expected and all(row[column] for row in cells),
              "the cells of %r read %r, expected the blocks of %r" % (tr(BLOCK_COLUMNS[column]), joined, expected))
    check([row[code] for row in cells] == codes, "the cells of %r read %r, expected the codes %r"
          % (tr(BLOCK_COLUMNS[code]), [row[code] for row in cells], codes))

    # Qt tells the current cell as focused before its table: Right goes on
    # from there, to the next column of the same row.
    def cells_since(n):
        return [f.source for f in listener.focused[n:] if f.stop == table and f.source != table]

    def place(cell):
        at = cell.getIndexInParent()
        return grid.getRowAtIndex(at), grid.getColumnAtIndex(at)

    if not check(cells_since(raw), "no cell of the table was told as focused when the window opened"):
        return
    # Told after the table, so that a screen reader reads the table's name
    # and then the cell, the first one.
    last = listener.focused[-1]
    say("  opened     last told focused: %r at %r" % (last.source.name, place(last.source)
                                                        if last.source != table else "the table"))
    check(last.source != table and place(last.source) == (0, 0),
          "on opening the focus was told last on %r, not on the table's first cell" % last.source.name)
    row, column = place(cells_since(raw)[-1])
    raw = len(listener.focused)
    xdotool("key", "Right")
    moved = wait_for(lambda: cells_since(raw), EVENT_TIMEOUT)
    listener.settle()
    heard = [(place(c), c.name, c.getState().contains(pyatspi.STATE_FOCUSED)) for c in cells_since(raw)]
    say("  Right      from cell %r to %r" % ((row, column), heard))
    check(moved and heard[-1] == ((row, column + 1), cells[row][column + 1], True),
          "Right from the cell %r: the focus went to the cells (place, name, focused) %r, expected %r"
          % ((row, column), heard, ((row, column + 1), cells[row][column + 1], True)))

    # Ctrl+C with nothing selected (the arrows select nothing) copies every
    # row, and says so.
    said = len(listener.said)
    xdotool("key", "ctrl+c")
    wait_for(lambda: len(listener.said) > said, EVENT_TIMEOUT)
    listener.settle()
    say("  Ctrl+C     told %r" % listener.said[said:])
    check(listener.said[said:] == [tr("%1 Zeilen kopiert", str(len(codes)))],
          "Ctrl+C told %r, expected %r" % (listener.said[said:], tr("%1 Zeilen kopiert", str(len(codes)))))
    # Shift+F10 opens the context menu, heard as its first entry takes the
    # focus; Escape closes it again.
    raw = len(listener.focused)
    xdotool("key", "shift+F10")
    entry = tr("&Kopieren").replace("&", "")
    opened = wait_for(lambda: any(f.role == pyatspi.ROLE_MENU_ITEM for f in listener.focused[raw:]), EVENT_TIMEOUT)
    say("  Shift+F10  focused %r" % listener.focused[raw:])
    check(opened and [f.name for f in listener.focused[raw:] if f.role == pyatspi.ROLE_MENU_ITEM][:1] == [entry],
          "Shift+F10: the context menu told no entry %r as focused (the focus went to %r)"
          % (entry, listener.focused[raw:]))
    if opened:
        raw = len(listener.focused)
        xdotool("key", "Escape")
        wait_for(lambda: any(f.stop == table for f in listener.focused[raw:]), EVENT_TIMEOUT)

    # Without a window manager nothing gives the focus back to the main
    # window once this one is gone; a window manager does, as this does.
    xdotool("key", "Escape")
    check(wait_for(lambda: not window.getState().contains(pyatspi.STATE_SHOWING), EVENT_TIMEOUT),
          "Escape did not close the window %r" % tr("Alle Blöcke"))
    xdotool("windowfocus", "--sync", x_window)
    wait_for(lambda: listener.focus_now().stop == holder.stop, EVENT_TIMEOUT)
    check(listener.focus_now().stop == holder.stop, "after Escape the focus came back to %r, not to %r"
          % (listener.focus_now(), holder))
    say("  Escape     focus back on %r" % listener.focus_now())


def descendants(acc, role):
    """Every descendant of this role, in the order of the tree."""
    found = []
    for child in acc:
        if child is None:
            continue
        if child.getRole() == role:
            found.append(child)
        found.extend(descendants(child, role))
    return found


def said_once(listener, pages, x_window):
    """A button whose name says what it does is described by its key alone,
    and the about box is a dialog described by what it shows: program,
    version, author, which a screen reader reads as the dialog opens."""
    say()
    say("Each thing said once:")
    for name, key in (("Neue Walzenstellung/ Neue Nachricht", "Alt+N"), ("Hinweise", "F1")):
        button = find_button(pages, name)
        if button is None:
            check(False, "no button %r" % tr(name))
            continue
        say("  button     %r described as %r" % (button.name, button.description))
        check(button.description == key, "the button %r is described as %r, not by its key %r"
              % (button.name, button.description, key))
    about = find_button(pages, "Autor")
    if about is None:
        raise Lost("no button %r" % tr("Autor"))
    holder = listener.focus_now()
    about.queryAction().doAction(0)
    app = pages["Enigma ohne Steckbrett"].getApplication()
    box = []

    def shown():
        box[:] = [w for w in app if w is not None and w.name == tr("Info")
                  and w.getState().contains(pyatspi.STATE_SHOWING)]
        return bool(box)

    if not wait_for(shown, EVENT_TIMEOUT):
        raise Lost("pressing %r showed no window %r" % (tr("Autor"), tr("Info")))
    window = box[0]
    labels = [label.name for label in descendants(window, pyatspi.ROLE_LABEL) if label.name]
    shows = ", ".join(labels[:3])
    say("  window     %r (%s) described as %r" % (window.name, window.getRoleName(), window.description))
    say("  labels     %s" % " | ".join(labels))
    check(window.getRole() == pyatspi.ROLE_DIALOG, "the about box is a %s, not a dialog" % window.getRoleName())
    check(labels[:2] == [tr("Enigma und Rivest-Schema"), labels[1]] and labels[1].startswith(tr("Version %1", "")),
          "the about box's labels read %r, expected the program and its version first" % labels)
    check(window.description == shows, "the about box is described as %r, not as what it shows, %r"
          % (window.description, shows))
    # Labels that label nothing a screen reader reads out besides the
    # description: the box's lines label the box.
    loose = [label.name for label in descendants(window, pyatspi.ROLE_LABEL)
             if label.name in labels[:3] and not label.getRelationSet()]
    check(not loose, "the about box's lines %r label nothing, so a screen reader reads them twice" % loose)
    xdotool("key", "Escape")
    check(wait_for(lambda: not window.getState().contains(pyatspi.STATE_SHOWING), EVENT_TIMEOUT),
          "Escape did not close the about box")
    xdotool("windowfocus", "--sync", x_window)
    wait_for(lambda: listener.focus_now().stop == holder.stop, EVENT_TIMEOUT)


def rotor_tables(pages):
    """Each rotor table is a table to a screen reader: its columns titled
    Zeile and Buchstabe, each row named by its letter, and described by
    where the arrow keys are, read as the focus comes in."""
    say()
    say("The rotor tables as tables:")
    for number in "123":
        table = find(pages["Enigma ohne Steckbrett"], tr("Walze %s" % number), TABLE)
        if table is None:
            check(False, "no table %r on the rotor page" % tr("Walze %s" % number))
            continue
        grid = table.queryTable()
        titles = [(grid.getColumnHeader(c).name, grid.getColumnDescription(c)) for c in range(grid.nColumns)]
        rows = [grid.getRowDescription(r) for r in range(grid.nRows)]
        letters = [grid.getAccessibleAt(r, 1).name for r in range(grid.nRows)]
        say("  %-8s columns %s, rows %s, described %r" % (table.name, " | ".join(t for t, _ in titles),
                                                          "".join(rows), table.description))
        check(titles == [(tr("Zeile"), tr("Zeile")), (tr("Buchstabe"), tr("Buchstabe"))],
              "%r: the columns' (header, description) read %r" % (table.name, titles))
        check(rows == [chr(65 + r) for r in range(26)], "%r: the rows are named %r, not A to Z" % (table.name, rows))
        want = tr("Zeile %1, Buchstabe %2", "A", letters[0])
        check(table.description == want, "%r is described as %r, not %r" % (table.name, table.description, want))


def orca_word(field, before, offset):
    """What Orca 43 says for the first Ctrl+Right ("new word nav"): the word
    at the caret now and at the caret before, asked as Orca asks; where the
    caret came to the end of the word before, from that word's start."""
    text = field.queryText()
    word, start, _ = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_WORD_START)
    previous, p_start, p_end = text.getTextAtOffset(before, pyatspi.TEXT_BOUNDARY_WORD_START)
    if word != previous and p_start < offset <= p_end:
        start = p_start
    last = text.getText(offset - 1, offset)
    if last and not (last.isspace() or last.isalnum()):
        start = offset - 1
    return text.getText(start, offset)


def first_words(listener, pages, x_window):
    """The first Ctrl+Right in the code field, the memo and the help text
    says the first word, as Orca asks for it; the memo is entered with its
    caret at the start."""
    rivest = Fields(pages["Rivest-Schema"])
    code = rivest("Codierte Nachricht")
    say()
    say("Ctrl+Right from the start, as Orca hears it:")

    def tab_to(name):
        for _ in range(20):
            if matches(listener.focus_now(), (name, FIELD)):
                return listener.focus_now().source
            before = len(listener.focused)
            xdotool("key", "Tab")
            wait_for(lambda: len(listener.focused) > before, EVENT_TIMEOUT)
        raise Lost("Tab never came to %r" % tr(name))

    def ctrl_right(field, name, home, expected):
        if home:
            xdotool("key", home)
            wait_for(lambda: field.queryText().caretOffset == 0, EVENT_TIMEOUT)
        before = field.queryText().caretOffset
        xdotool("key", "ctrl+Right")
        wait_for(lambda: field.queryText().caretOffset != before, EVENT_TIMEOUT)
        offset = field.queryText().caretOffset
        heard = orca_word(field, before, offset)
        say("  %-22s caret %d -> %d, Orca says %r" % (name, before, offset, heard))
        check(heard.strip() == expected.strip() and heard.strip(),
              "the first Ctrl+Right in %r: Orca says %r, expected %r" % (name, heard, expected))

    field = tab_to("Codierte Nachricht")
    ctrl_right(field, tr("Codierte Nachricht"), "Home", code.split()[0])
    field = tab_to("Erläuterung")
    caret = field.queryText().caretOffset
    say("  %-22s entered with the caret at %d" % (tr("Erläuterung"), caret))
    check(caret == 0, "Tab into %r: its caret stands at %d, not at the start" % (tr("Erläuterung"), caret))
    memo = field.queryText().getText(0, -1)
    ctrl_right(field, tr("Erläuterung"), None, memo.split()[0])

    holder = listener.focus_now()
    raw = len(listener.focused)
    xdotool("key", "F1")
    if not wait_for(lambda: any(f.name == tr("Hinweise") and f.role in FIELD for f in listener.focused[raw:]),
                    EVENT_TIMEOUT):
        raise Lost("F1: the help text did not take the focus")
    help_text = [f for f in listener.focused[raw:] if f.name == tr("Hinweise")][-1].source
    ctrl_right(help_text, tr("Hinweise"), None, help_text.queryText().getText(0, -1).split()[0])
    xdotool("key", "Escape")
    xdotool("windowfocus", "--sync", x_window)
    wait_for(lambda: listener.focus_now().stop == holder.stop, EVENT_TIMEOUT)


def find_button(pages, name):
    """A button of the main window, the toolbar's included, by its name."""
    window = pages["Enigma ohne Steckbrett"]
    while window.parent is not None and window.getRole() not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW):
        window = window.parent
    return find(window, tr(name), BUTTON)


def own_key(listener, pages, x_window):
    """Alt+E opens the dialog "Schlüssel eingeben" with the line that says
    what to fill and the focus in p; Tab goes through its fields by
    their names; the textbook numbers typed and Enter make the page's key,
    told once, and the page's fields read it."""
    rivest = Fields(pages["Rivest-Schema"])
    app = pages["Rivest-Schema"].getApplication()
    say()
    say("Alt+E, the dialog %r:" % tr("Schlüssel eingeben"))
    raw = len(listener.focused)
    found = {}

    def shown():
        found["dialog"] = next((w for w in app if w is not None and w.name == tr("Schlüssel eingeben")
                                and w.getState().contains(pyatspi.STATE_SHOWING)), None)
        return found["dialog"] is not None and any(matches(f, ("Primzahl p", FIELD)) for f in listener.focused[raw:])

    xdotool("key", "alt+e")
    if not wait_for(shown, EVENT_TIMEOUT):
        raise Lost("Alt+E showed no dialog %r with the focus in %r" % (tr("Schlüssel eingeben"), tr("Primzahl p")))
    dialog = found["dialog"]
    prompt = find(dialog, tr(KEY_PROMPT), (pyatspi.ROLE_LABEL,))
    say("  focused    %r in the dialog %r, which reads %r" % (listener.focus_now(), dialog.name,
                                                              prompt.name if prompt else None))
    check(prompt is not None, "the dialog has no line %r" % tr(KEY_PROMPT))
    xdotool("type", "--delay", "20", "61")
    for name, value in (("Primzahl q", "53"), ("Geheimer Exponent t", ""), ("Öffentlicher Exponent s", "17"),
                        ("Modul m", "")):
        if not walk(listener, "Tab", [(name, FIELD)], "Tab to %r" % tr(name)):
            raise Lost("Tab did not reach the dialog's field %r" % tr(name))
        if value:
            xdotool("type", "--delay", "20", value)
    values = ("61", "53", "2753", "17", "3233")
    announce(listener, [("key", "Return")], lambda: rivest("Geheimer Exponent t") == "2753",
             tr("Schlüssel: p %1, q %2, t %3, s %4, m %5", *values), "Enter", keeps_focus=False)
    read_back = [rivest(n) for n in ("Geheime Primzahl p", "Geheime Primzahl q", "Geheimer Exponent t",
                                     "Öffentlicher Schlüssel, Exponent s", "Öffentlicher Schlüssel, Modul m")]
    say("  read       p, q, t, s, m: %s" % ", ".join(read_back))
    check(tuple(read_back) == values, "after the dialog the key fields read %r, expected %r" % (read_back, values))


# The tables of the window "Rechenweg", by their titles, with their columns.
STEP_TABLES = (
    ("Schlüssel: erweiterter euklidischer Algorithmus", ("Nr.", "Rest", "Faktor von φ", "Faktor von t", "Quotient")),
    ("Codieren: c = n^s mod m", ("Nr.", "Exponent", "Schritt", "Produkt", "mod m")),
    ("Decodieren: n' = c^t mod m", ("Nr.", "Exponent", "Schritt", "Produkt", "mod m")),
)


def worked_steps(listener, pages, x_window):
    """Alt+R opens the window of the worked steps with the focus in the
    key's table: three tables named by their titles, each cell read with its
    column's title; every row of the key's table is its equation, every
    step of the first block's powers follows from the one before, ending in
    the block's code and its number back. Escape closes it."""
    rivest = Fields(pages["Rivest-Schema"])
    if rivest("Decodierte Nachricht") != "Hallo":
        raise Lost("Hallo was not encrypted and decrypted, so the worked steps were not opened")
    p, q, t, s, m = (int(rivest(n)) for n in ("Geheime Primzahl p", "Geheime Primzahl q", "Geheimer Exponent t",
                                               "Öffentlicher Schlüssel, Exponent s",
                                               "Öffentlicher Schlüssel, Modul m"))
    phi = (p - 1) * (q - 1)
    first_code = rivest("Codierte Nachricht").split()[0]
    app = pages["Rivest-Schema"].getApplication()
    say()
    say("Alt+R, the window %r:" % tr("Rechenweg"))
    holder = listener.focus_now()
    raw = len(listener.focused)
    found = {}

    def shown():
        found["window"] = next(w for w in app if w.name == tr("Rechenweg")
                               and w.getState().contains(pyatspi.STATE_ACTIVE))
        found["tables"] = [find(found["window"], tr(title), TABLE) for title, _ in STEP_TABLES]
        return all(found["tables"]) and any(f.stop == found["tables"][0] for f in listener.focused[raw:])

    xdotool("key", "alt+r")
    if not wait_for(shown, EVENT_TIMEOUT):
        raise Lost("Alt+R: no window %r took the focus into its key's table (the focus went to %r)"
                   % (tr("Rechenweg"), listener.focused[raw:]))
    window = found["window"]
    say("  focused    %r in the %s %r" % (listener.focus_now(), window.getRoleName(), window.name))
    read = []
    for (title, columns), table in zip(STEP_TABLES, found["tables"]):
        grid = table.queryTable()
        headers = [grid.getColumnHeader(c).name for c in range(grid.nColumns)]
        say("  table      %r: %s" % (table.name, " | ".join(headers)))
        check(headers == [tr(c) for c in columns],
              "the table %r has the columns %r, expected %r" % (table.name, headers, [tr(c) for c in columns]))
        rows = [[grid.getAccessibleAt(r, c).name for c in range(grid.nColumns)] for r in range(grid.nRows)]
        for row in rows:
            say("             %s" % " | ".join(row))
        read.append(rows)
    euclid, encode, decode = read
    check(len(euclid) >= 2 and euclid[0][1:4] == [str(phi), "1", "0"] and euclid[1][1:4] == [str(t), "0", "1"],
          "the key's table begins %r, not with phi %d and t %d" % (euclid[:2], phi, t))
    for row in euclid:
        rest, a, b = (int(x) for x in row[1:4])
        check(rest == a * phi + b * t, "the key's row %r: %d is not %d * %d + %d * %d" % (row, rest, a, phi, b, t))
    check(euclid and euclid[-1][1] == "1" and (int(euclid[-1][3]) - s) % phi == 0,
          "the key's table ends in %r, not in the remainder 1 and s = %d" % (euclid[-1:], s))
    for name, rows, exponent, last in (("encryption", encode, s, first_code), ("decryption", decode, t, None)):
        b, r, e = None, 1, exponent
        ok = bool(rows)
        for number, row in enumerate(rows, 1):
            left, right, product = row[3].replace("·", " ").replace("=", " ").split()
            if b is None:
                b = int(left) if row[2] == tr("quadrieren") else int(right)
            square = row[2] == tr("quadrieren")
            expected = [str(number), str(e), tr("quadrieren" if square else "multiplizieren"),
                        "%d · %d = %d" % ((b, b, b * b) if square else (r, b, r * b)),
                        str((b * b if square else r * b) % m)]
            if row != expected or square != (e % 2 == 0):
                ok = check(False, "step %d of the %s reads %r, expected %r" % (number, name, row, expected))
                break
            if square:
                b, e = b * b % m, e // 2
            else:
                r, e = r * b % m, e - 1
        ok = ok and e == 0
        check(ok and (last is None or rows[-1][4] == last),
              "the %s's steps end in %r (exponent left %d), expected the code %r" % (name, rows[-1:], e, last))
    check(encode and decode and decode[-1][4] == encode[0][3].split()[-1],
          "the decryption ends in %r, not in the block's number %r" % (decode[-1:], encode[:1]))

    xdotool("key", "Escape")
    check(wait_for(lambda: not window.getState().contains(pyatspi.STATE_SHOWING), EVENT_TIMEOUT),
          "Escape did not close the window %r" % tr("Rechenweg"))
    xdotool("windowfocus", "--sync", x_window)
    wait_for(lambda: listener.focus_now().stop == holder.stop, EVENT_TIMEOUT)
    say("  Escape     focus back on %r" % listener.focus_now())


def by_keys_alone(listener, pages, x_window):
    rotor_tables(pages)
    for part in (lambda: focus_order(listener), lambda: spoken_results(listener, pages, x_window),
                 lambda: first_words(listener, pages, x_window),
                 lambda: all_blocks(listener, pages, x_window), lambda: worked_steps(listener, pages, x_window),
                 lambda: said_once(listener, pages, x_window), lambda: own_key(listener, pages, x_window)):
        try:
            part()
        except Lost as lost:
            check(False, "%s; the steps after it were left out" % lost)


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
