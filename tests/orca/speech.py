"""Reads (a piece of) Orca's debug log on standard input and prints what
Orca said: one utterance a line, without the log's framing. Orca's echo of
the keys pressed is marked "[key]", so that what the program itself made Orca
say stands out; a focus that moved without a word about it is noted too.

Orca logs each utterance as
    12:56:33.366305 - SPEECH OUTPUT: 'Enigma und Rivest-Schema frame.'{'established': False}
followed by the voice it used (a dict, sometimes " voice=NAME" before it);
an utterance that spans lines goes on in lines indented by 18 blanks. A key's
echo comes right after the log's "Presenting keyboard event". Orca notes each
move of what it follows as "ORCA: Changing locusOfFocus from A to B".

    speech.py                print the utterances (and silent focus moves)
    speech.py --match REGEX  exit status 0 if the program made Orca say
                             something REGEX finds (key echoes do not count)
    speech.py --moved        exit status 0 if the focus moved
    speech.py --check REGEX  exit status 0 if REGEX is a regular expression
    speech.py --cut REGEX    for each utterance REGEX finds, the seconds
                             from it to Orca's next "Interrupting
                             presentation", which cuts it short if it
                             comes before the utterance is spoken out
"""
import re
import sys

MARK = "SPEECH OUTPUT: '"
STAMP = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ")
CONTINUED = " " * 18
VOICE_NAME = re.compile(r" voice=[\w-]+$")
FOCUS = re.compile(r"ORCA: Changing locusOfFocus from .*? to (\[.*\]|None)\. Notify: ")


def events(lines):
    """Yields ("say", text, is_key_echo) for every utterance and ("focus",
    object, None) for every move of Orca's focus, in the log's order."""
    echo_next = False
    record = None
    record_is_echo = False
    for line in lines:
        if record is not None:
            if line.startswith(CONTINUED) and not STAMP.match(line):
                record += "\n" + line[len(CONTINUED):]
                continue
            yield "say", finish(record), record_is_echo
            record = None
        at = line.find(MARK)
        if at >= 0 and STAMP.match(line):
            record = line[at + len(MARK):]
            record_is_echo = echo_next
            echo_next = False
            continue
        focus = FOCUS.search(line)
        if focus and STAMP.match(line):
            yield "focus", focus.group(1), None
        if "DEFAULT: Presenting keyboard event" in line:
            echo_next = True
        elif "TOTAL PROCESSING TIME" in line or line.startswith("^^^^^"):
            echo_next = False
    if record is not None:
        yield "say", finish(record), record_is_echo


def finish(record):
    """The text of a record without the voice that follows its closing quote:
    the voice's settings (a dict, perhaps with dicts inside) and before them
    perhaps " voice=NAME"."""
    text = record.rstrip()
    if text.endswith("}"):
        depth = 0
        for at in range(len(text) - 1, -1, -1):
            depth += {"}": 1, "{": -1}.get(text[at], 0)
            if depth == 0:
                text = text[:at]
                break
    text = VOICE_NAME.sub("", text.rstrip())
    if text.endswith("'"):
        text = text[:-1]
    return text.strip()


INTERRUPTING = "DEFAULT: Interrupting presentation"


def cut(lines, pattern):
    """Prints, for each utterance that pattern finds, the time from it to
    the next interruption Orca logs (or that none came)."""
    said = None  # (time, text) of the last utterance found, not yet cut
    for line in lines:
        stamp = STAMP.match(line)
        if not stamp:
            continue
        h, m, rest = line[:stamp.end() - 3].split(":")
        seconds = int(h) * 3600 + int(m) * 60 + float(rest)
        if INTERRUPTING in line and said is not None:
            print("%6.2f s  %s" % (seconds - said[0], said[1]))
            said = None
            continue
        at = line.find(MARK)
        if at >= 0:
            text = finish(line[at + len(MARK):])
            if pattern.search(text):
                if said is not None:
                    print("  none    %s (another came first)" % said[1])
                said = (seconds, text)
    if said is not None:
        print("  none    %s" % said[1])


def compiled(pattern):
    try:
        return re.compile(pattern)
    except re.error as error:
        print("not a regular expression: %r (%s)" % (pattern, error), file=sys.stderr)
        sys.exit(2)


def read_log():
    text = sys.stdin.buffer.read().decode("utf-8", "replace")
    return list(events(text.splitlines()))


def show(log):
    silent_focus = None
    for kind, what, echo in log:
        if kind == "focus":
            silent_focus = what
            continue
        if not echo:
            silent_focus = None
        # An utterance over several lines goes on indented deeper, so that it
        # does not read as several utterances.
        lines = what.split("\n")
        prefix = "    [key] " if echo else "    "
        print(prefix + lines[0])
        for more in lines[1:]:
            print(" " * (len(prefix) + 2) + more)
    if silent_focus is not None:
        print("    (the focus went to %s, and Orca said nothing of it)" % silent_focus)


def main():
    args = sys.argv[1:]
    if not args:
        show(read_log())
    elif len(args) == 2 and args[0] == "--check":
        compiled(args[1])
    elif len(args) == 2 and args[0] == "--match":
        pattern = compiled(args[1])
        found = any(kind == "say" and not echo and pattern.search(what) for kind, what, echo in read_log())
        sys.exit(0 if found else 1)
    elif len(args) == 2 and args[0] == "--cut":
        pattern = compiled(args[1])
        cut(sys.stdin.buffer.read().decode("utf-8", "replace").splitlines(), pattern)
    elif args == ["--moved"]:
        sys.exit(0 if any(kind == "focus" for kind, _, _ in read_log()) else 1)
    else:
        print(__doc__.split("\n\n")[-1], file=sys.stderr)
        sys.exit(2)


if __name__ == "__main__":
    main()
