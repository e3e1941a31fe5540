#!/usr/bin/env python3
"""Independent model of the program's random source and both engines.

Written from the description of the algorithms, not from the C++ code, to give
the tests expected values they do not take from the code under test. Run it to
print the figures the tests hold as constants:

    python3 tests/reference/model.py
"""

MASK = 0xFFFFFFFF


class Random:
    def __init__(self, state=0):
        self.state = state
        self.draws = 0

    def below(self, n):
        self.state = (self.state * 134775813 + 1) & MASK
        self.draws += 1
        return (self.state * n) >> 32


def is_prime(x):
    if x < 2:
        return False
    d = 2
    while d * d <= x:
        if x % d == 0:
            return False
        d += 1
    return True


def rivest_key(rnd):
    floor = 16000

    def random_prime():
        c = floor + rnd.below(floor)
        if c % 2 == 0:
            c += 1
        while not is_prime(c):
            c += 2
        return c

    p = random_prime()
    q = random_prime()
    while q == p:
        q = random_prime()
    phi = (p - 1) * (q - 1)
    from math import gcd
    t = rnd.below(phi // 2) + 3
    while gcd(phi, t) != 1:
        t += 1
    s = pow(t, -1, phi)
    return dict(p=p, q=q, t=t, m=p * q, s=s)


def rotors(rnd):
    out = []
    for _ in range(3):
        r = [chr(65 + i) for i in range(26)]
        for _ in range(1000):
            a = rnd.below(26)
            b = rnd.below(26)
            r[a], r[b] = r[b], r[a]
        out.append("".join(r))
    return out


def encode_letter(r1, r2, k):
    """The machine's output: rotor 1, rotor 2, reflector, rotor 2 and 1 back."""
    x1 = r1[ord(k) - 65]
    x2 = r2[ord(x1) - 65]
    y = chr(155 - ord(x2))
    z = chr(65 + r2.index(y))
    return chr(65 + r1.index(z))


def signal_rows(tables, k):
    """The six rows (1..26) the signal of key k passes at the given position:
    where it enters rotors 1, 2 and 3, where it leaves the reflector, and
    where it comes back through rotors 2 and 1 (the lamp's row)."""
    r1, r2 = tables[0], tables[1]
    x1 = r1[ord(k) - 65]
    x2 = r2[ord(x1) - 65]
    y = chr(155 - ord(x2))
    z = chr(65 + r2.index(y))
    out = chr(65 + r1.index(z))
    return [ord(c) - 64 for c in (k, x1, x2, y, z, out)]


def turned(tables, position):
    """The tables turned until each letter of position stands in row A."""
    return [t[t.index(c):] + t[:t.index(c)] for t, c in zip(tables, position)]


def rows_of_letter(tables, typed_before, k):
    """The six rows of key k typed after the letters typed_before, from the
    position of tables: rotor 1 has moved once for each letter before, and
    rotor 2 once for every 26 of those moves."""
    steps = len(typed_before)
    r1 = tables[0][steps % 26:] + tables[0][:steps % 26]
    r2 = tables[1][(steps // 26) % 26:] + tables[1][:(steps // 26) % 26]
    return signal_rows([r1, r2], k)


def encode_message(tables, msg):
    """Types msg from the given position: rotor 1 moves before every letter
    but the first, rotor 2 with every 26th move of rotor 1."""
    r1, r2 = tables[0], tables[1]
    out = []
    for n, k in enumerate(msg):
        if n > 0:
            r1 = r1[1:] + r1[0]
            if n % 26 == 0:
                r2 = r2[1:] + r2[0]
        out.append(encode_letter(r1, r2, k))
    return "".join(out)


def encode_blocks(rnd, key, msg):
    """Cuts msg into blocks of drawn lengths 1..3 and raises each block's
    number to s modulo m; returns (block, number, code) for each block."""
    out = []
    pos = 0
    while True:
        length = rnd.below(3) + 1
        block = msg[pos:pos + length]
        pos += length
        number = int("".join(str(ord(c)) for c in block))
        out.append((block, number, pow(number, key["s"], key["m"])))
        if pos >= len(msg):
            return out


def decode_group(key, code):
    """Raises a code group to t modulo m and reads the digits back, three at
    a time when they begin with 1 or 2, else two: (number, character codes),
    each code reduced to a byte."""
    number = pow(code, key["t"], key["m"])
    digits = str(number)
    codes = []
    j = 0
    while j < len(digits):
        n = 3 if digits[j] in "12" else 2
        codes.append(int(digits[j:j + n]) % 256)
        j += n
    return number, codes


def all_blocks(state, msg):
    """The table of the window "Alle Blöcke" after a key made from `state`,
    `msg` (a Windows-1252 text) encoded and decoded; then the code decoded
    with the next key, made after the encoding."""
    rnd = Random(state)
    key = rivest_key(rnd)
    print("key from state %d:" % state, key)
    blocks = encode_blocks(rnd, key, msg.encode("cp1252").decode("latin-1"))
    for n, (block, number, code) in enumerate(blocks, 1):
        back, codes = decode_group(key, code)
        print("  %d %r codes %s n %d c %d n' %d back %s"
              % (n, block, [ord(c) for c in block], number, code, back, codes))
    other = rivest_key(rnd)
    print("the same code decoded with the next key", other)
    for n, (_, _, code) in enumerate(blocks, 1):
        back, codes = decode_group(other, code)
        print("  %d c %d n' %d back %s" % (n, code, back, codes))


def main():
    rnd = Random(0)
    first = [rnd.below(100) for _ in range(10)]
    print("RandomBelow(100) from 0:", first)

    rnd = Random(0)
    key0 = rivest_key(rnd)
    print("start-up key:", key0, "draws", rnd.draws)
    tables = rotors(rnd)
    print("rotors after start-up:", tables, "draws", rnd.draws)
    print("start position:", "".join(t[0] for t in tables))
    state_after_startup = rnd.state
    key1 = rivest_key(rnd)
    print("first key of the key button:", key1)
    print("state after start-up: %d" % state_after_startup)
    after_first_key = Random(rnd.state)
    print("second key of the key button:", rivest_key(after_first_key))

    blocks = encode_blocks(rnd, key1, "Hallo")
    print("Hallo encoded with that key right after it was made:", blocks)

    for msg in ("HALLOWELT", "TEST", "A" * 30):
        print("%s typed from the start position gives %s" % (msg, encode_message(tables, msg)))
    print("rows of Q typed first from the start position:", signal_rows(tables, "Q"))
    print("rows of L typed third from the start position:",
          signal_rows([tables[0][2:] + tables[0][:2]] + tables[1:], "L"))
    for position in ("QWE", "AAA", "ZZZ", "MNO"):
        print("HALLO typed from %s gives %s" % (position, encode_message(turned(tables, position), "HALLO")))
    letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    print("each key typed first from the start position:",
          " ".join("%s>%s" % (k, encode_message(tables, k)) for k in letters))

    # The stations of one letter shown step by step: the six rows as letters
    # (key, rotor 1 out, rotor 2 out, reflected, rotor 2 back, lamp).
    for position, before, k in (("JKO", "", "Q"), ("QWE", "", "H"), ("JKO", "HA", "L"),
                                ("JKO", "A" * 26, "M"), ("ABC", "", "Q")):
        rows = rows_of_letter(turned(tables, position), before, k)
        print("stations of %s after %d letters from %s: %s" % (k, len(before), position,
                                                               "".join(chr(64 + r) for r in rows)))

    all_blocks(2, 'Er sagte: "Grüße!"')


if __name__ == "__main__":
    main()
