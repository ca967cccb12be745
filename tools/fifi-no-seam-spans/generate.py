#!/usr/bin/env python3
"""Writes the Finnish no-compound spans made from a first part and a suffix start.

Reads the first parts (set 77), the construct parts (set 88) and the
no-compound spans (set 78) of
Engine/Languages/fifi/word_stage/word_stage.data and the suffix starts of
no_seam_starts.txt beside it; every first or construct part, joined to each start its
ending and its vowel harmony take, becomes a span of set 78 (unless a
longer first part begins it). The spans written by hand come first, in
their order (one a made span covers is dropped); the made ones follow,
sorted, so a second run changes nothing. The tool cannot tell a span it
made before from one written by hand: after taking a first part or a
start out, take its spans out of set 78 too, or they stay as if written
by hand. A span written by hand that a longer first part now leaves
less than three letters past it is dropped, and so is a span a shorter
one rules out already. Run from the repository root
after changing the first parts or the starts:

  tools/fifi-no-seam-spans/generate.py
"""
import os

FOLDER = os.path.join("Engine", "Languages", "fifi", "word_stage")
DATA = os.path.join(FOLDER, "word_stage.data")
STARTS = os.path.join(FOLDER, "no_seam_starts.txt")
VOWELS, BACK, FRONT = set("aeiouyäö"), set("aou"), set("äöy")
PER_LINE = 10


def starts():
    with open(STARTS, encoding="utf-8") as f:
        return [w for line in f if not line.startswith("#") for w in line.split()]


def takes(part, start):
    """The start's harmony suits the part: a back start after a back vowel,
    a front start after a part with none, e and i after any. A start
    written with = goes only after a part ending in its first letter, one
    written with + only after a part ending in a consonant, any other only
    after a part ending in a vowel."""
    if start.startswith("="):
        if part[-1] != start[1]:
            return False
        start = start[1:]
    elif start.startswith("+"):
        if part[-1] in VOWELS:
            return False
        start = start[1:]
    elif part[-1] not in VOWELS:
        return False
    harmonic = set(start) & (BACK | FRONT)
    if not harmonic:
        return True
    back = bool(set(part) & BACK)
    front = bool(set(part) & FRONT) or not back
    return (harmonic <= BACK and back) or (harmonic <= FRONT and front)


def made_spans(parts, all_parts, suffix_starts):
    """A span that a longer first part begins is left out: the longer part
    is split off first, and the span ends too near its end to be asked."""
    spans = set()
    for p in parts:
        for s in suffix_starts:
            w = p + s.lstrip("=+")
            if takes(p, s) and not any(w[:k] in all_parts for k in range(len(p) + 1, len(w))):
                spans.add(w)
    return spans


def main():
    with open(DATA, encoding="utf-8") as f:
        lines = f.read().split("\n")
    sets, current = {}, None
    first, last = {}, {}
    for i, line in enumerate(lines):
        fields = line.split()
        if fields and fields[0] == "set":
            current = fields[1]
            sets[current] = fields[4:]
            first[current] = last[current] = i
        elif fields and fields[0] == "+" and current:
            sets[current] += fields[1:]
            last[current] = i
        else:
            current = None
    # The construct parts take the starts too: a genitive or an -is
    # attribute ends in a consonant, so only the starts written with +
    # follow one (suomalais|tua, aatelis|uus are words made from it).
    parts = sets["compounds.first_parts"] + sets["compounds.construct_parts"]
    made = made_spans(parts, set(parts), starts())
    # A span asked only three or more letters past the longest listed part
    # it begins with: one a part added since no longer reaches that far
    # would never rule anything out.
    def reaches(w):
        longest = max((k for k in range(1, len(w)) if w[:k] in all_parts), default=0)
        return longest == 0 or len(w) >= longest + 3
    all_parts = set(parts)
    by_hand = [w for w in sets["compounds.no_seam"] if w not in made and reaches(w)]
    head = lines[first["compounds.no_seam"]].split()[:4]
    rows = [by_hand[:8]] + [by_hand[k:k + PER_LINE] for k in range(8, len(by_hand), PER_LINE)]
    # A span a shorter one already rules out is left out: the test asks
    # every end three or more letters past the longest listed part, and
    # the shorter one, reaching that far, is met first.
    kept = set(by_hand) | made
    def covered(w):
        longest = max((k for k in range(1, len(w) - 2) if w[:k] in all_parts), default=0)
        return longest > 0 and any(w[:k] in kept for k in range(longest + 3, len(w)))
    by_hand = [w for w in by_hand if not covered(w)]
    spans = sorted(w for w in made if not covered(w))
    rows += [spans[k:k + PER_LINE] for k in range(0, len(spans), PER_LINE)]
    block = [" ".join(head + rows[0])] + ["+ " + " ".join(r) for r in rows[1:] if r]
    lines[first["compounds.no_seam"]:last["compounds.no_seam"] + 1] = block
    with open(DATA, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    print("%d spans by hand, %d made" % (len(by_hand), len(spans)))


if __name__ == "__main__":
    main()
