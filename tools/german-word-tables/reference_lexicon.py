#!/usr/bin/env python3
"""Checks the German reference lexicon (Engine/Text/data/german/
reference_lexicon.tsv) against ipa-dict's hand-style German entries and
proposes rows for words it does not hold yet.

  tools/german-word-tables/reference_lexicon.py check
  tools/german-word-tables/reference_lexicon.py propose WORD...

The entries are those of tests/Engine/Languages/dede61/data/letters_dev.tsv
(ipa-dict 1.0.3, `de`, MIT; the word level's tuning half: see that folder's
README). No row may be a word of that folder's hold-out
(letters_holdout.tsv), so that measuring on the hold-out with the lexicon
as the view stays a measurement. `check` fails on a hold-out word, on rows
out of byte order, and on a row whose phones differ from its ipa-dict
entry (IPA turned into German phonetic-string phones below), unless the row
is listed in reference_lexicon_departures.tsv with why. `propose` prints
the ipa-dict entry of each word as a row (syllables split before the
longest onset German allows), for a person to read over before it goes in.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
LEXICON = os.path.join(ROOT, "Engine", "Text", "data", "german", "reference_lexicon.tsv")
DATA = os.path.join(ROOT, "tests", "Engine", "Languages", "dede61", "data")
DEPARTURES = os.path.join(HERE, "reference_lexicon_departures.tsv")

# IPA as ipa-dict writes German -> phones of the German phonetic string. A
# syllabic nasal is the "@n" of the written ending, also where the entry
# writes it assimilated (legen /ˈleːɡŋ̩/, haben /ˈhaːbm̩/).
# The longest match is taken; "" drops the sign.
IPA = {
    "aɪ̯": "'aj'", "aʊ̯": "'aw'", "ɔʏ̯": "'oj'", "ɔɪ̯": "'oj'", "aɪ": "'aj'", "aʊ": "'aw'", "ɔʏ": "'oj'",
    "t͡s": "T", "ts": "T", "t͡ʃ": "C", "tʃ": "C", "p͡f": "P", "pf": "P", "d͡ʒ": "J", "dʒ": "J",
    "aː": "a", "a": "A", "eː": "e", "e": "e", "ɛː": "'E:'", "ɛ": "E", "iː": "i", "i": "i", "ɪ": "I",
    "oː": "o", "o": "o", "ɔ": "O", "uː": "u", "u": "u", "ʊ": "U", "yː": "y", "y": "y", "ʏ": "Y",
    "øː": "'oe'", "ø": "'oe'", "œ": "'OE'", "ə": "@", "ɐ̯": "r", "ɐ": "R", "i̯": "j", "u̯": "w",
    "n̩": "@ n", "m̩": "@ n", "l̩": "@ l", "ŋ̍": "@ n", "ŋ̩": "@ n",
    "ãː": "'a~'", "ã": "'a~'", "ɛ̃ː": "'E~'", "ɛ̃": "'E~'", "õː": "'o~'", "õ": "'o~'",
    "p": "p", "b": "b", "t": "t", "d": "d", "k": "k", "ɡ": "g", "g": "g", "f": "f", "v": "v", "s": "s",
    "z": "z", "ʃ": "S", "ʒ": "Z", "ç": "X", "x": "x", "χ": "x", "ʁ": "r", "r": "r", "ɾ": "r", "h": "h",
    "m": "m", "n": "n", "ŋ": "G", "l": "l", "j": "j", "w": "w", "ʔ": "", "ː": "",
}
MARKS = {"ˈ": 1, "'": 1, "ˌ": 2, ".": 0}
VOWELS = {"a", "A", "e", "E", "i", "I", "o", "O", "u", "U", "y", "Y", "@", "R", "'E:'", "'oe'", "'OE'",
          "'aj'", "'aw'", "'oj'", "'a~'", "'E~'", "'o~'", "'oe~'"}
ONSETS = {("p", "l"), ("p", "r"), ("b", "l"), ("b", "r"), ("t", "r"), ("d", "r"), ("k", "l"), ("k", "r"),
          ("g", "l"), ("g", "r"), ("f", "l"), ("f", "r"), ("S", "l"), ("S", "m"), ("S", "n"), ("S", "r"),
          ("S", "v"), ("S", "p"), ("S", "t"), ("k", "n"), ("g", "n"), ("P", "l"), ("P", "r"),
          ("T", "v"), ("v", "r"), ("S", "p", "r"), ("S", "t", "r"), ("S", "p", "l")}


def ipa_tokens(ipa):
    """(phones, marks): marks[i] is the stress mark written before phone i."""
    text = ipa.strip("/").replace("(ʔ)", "").replace("(", "").replace(")", "")
    phones, marks = [], {}
    i = 0
    while i < len(text):
        if text[i] in MARKS:
            marks[len(phones)] = max(marks.get(len(phones), 0), MARKS[text[i]]) if text[i] != "." else marks.get(len(phones), 0)
            marks.setdefault(len(phones), 0)
            i += 1
            continue
        for n in (3, 2, 1):
            if text[i:i + n] in IPA:
                phones.extend(IPA[text[i:i + n]].split())
                i += n
                break
        else:
            raise ValueError(f"no phone for {text[i]!r} in {ipa}")
    # An ɐ right after a vowel is the r of its syllable's coda, whether or
    # not the entry marks it non-syllabic (Natur /naˈtuːɐ/).
    for k in range(1, len(phones)):
        if phones[k] == "R" and phones[k - 1] in VOWELS and phones[k - 1] != "R":
            phones[k] = "r"
    return phones, marks


def syllables(phones, marks):
    nuclei = [i for i, p in enumerate(phones) if p in VOWELS]
    if not nuclei:
        raise ValueError("no vowel")
    starts = [0]
    for a, b in zip(nuclei, nuclei[1:]):
        written = [k for k in marks if a < k <= b]
        if written:
            starts.append(written[-1])
            continue
        cluster = phones[a + 1:b]
        start = b
        for n in range(len(cluster), 0, -1):
            onset = tuple(cluster[len(cluster) - n:])
            if n == 1 or onset in ONSETS:
                start = b - n
                break
        starts.append(start)
    out = []
    for k, s in enumerate(starts):
        end = starts[k + 1] if k + 1 < len(starts) else len(phones)
        stress = max((marks[m] for m in marks if s <= m < end or (k == 0 and m <= s)), default=0)
        out.append([stress, phones[s:end]])
    # One primary stress a word: a second one written (irgendjemand
    # /ˈɪʁɡn̩tˈjeːmant/) is secondary.
    primaries = [k for k, (s, _) in enumerate(out) if s == 1]
    for k in primaries[1:]:
        out[k][0] = 2
    if not primaries:
        out[0][0] = 1
    return out


def to_spr(ipa):
    phones, marks = ipa_tokens(ipa)
    return "`[" + "".join(".%d%s" % (s, "".join(p)) for s, p in syllables(phones, marks)) + "]"


def spr_phones(spr):
    body = spr[2:-1]
    phones, i = [], 0
    while i < len(body):
        c = body[i]
        if c == "." or c.isdigit():
            i += 1
        elif c == "'":
            j = body.index("'", i + 1)
            phones.append(body[i:j + 1])
            i = j + 1
        else:
            phones.append(c)
            i += 1
    return phones


def read_tsv(path):
    rows = []
    with open(path, encoding="cp1252" if path == LEXICON else "utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                rows.append(line.split("\t"))
    return rows


def check():
    faults = []
    rows = read_tsv(LEXICON)
    keys = [r[0].encode("cp1252") for r in rows]
    for a, b in zip(keys, keys[1:]):
        if not a < b:
            faults.append(f"out of order: {b.decode('cp1252')} after {a.decode('cp1252')}")
    holdout = {w.lower() for w, _ in read_tsv(os.path.join(DATA, "letters_holdout.tsv"))}
    dev = {w: ipa for w, ipa in read_tsv(os.path.join(DATA, "letters_dev.tsv"))}
    departures = {w for w, *_ in read_tsv(DEPARTURES)} if os.path.exists(DEPARTURES) else set()
    compared = 0
    for word, spr in rows:
        if word.lower() in holdout:
            faults.append(f"{word}: a word of the hold-out")
        if word in dev and word not in departures:
            compared += 1
            expected = spr_phones(to_spr(dev[word]))
            if spr_phones(spr) != expected:
                faults.append(f"{word}: {spr} has other phones than ipa-dict's {dev[word]} ({' '.join(expected)})")
    print(f"{len(rows)} rows, {compared} compared with ipa-dict, {len(departures)} departures listed")
    for f in faults:
        print(f)
    return 1 if faults else 0


def main():
    if len(sys.argv) >= 2 and sys.argv[1] == "check":
        return check()
    if len(sys.argv) >= 2 and sys.argv[1] == "propose":
        dev = {w: ipa for w, ipa in read_tsv(os.path.join(DATA, "letters_dev.tsv"))}
        for word in sys.argv[2:]:
            if word in dev:
                print(f"{word}\t{to_spr(dev[word])}")
            else:
                print(f"# {word}: not among ipa-dict's hand-style entries", file=sys.stderr)
        return 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main())
