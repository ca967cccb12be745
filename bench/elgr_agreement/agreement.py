#!/usr/bin/env python3
"""Greek agreement with espeak-ng: how far the Greek voice's phones agree
with those `espeak-ng -v el --ipa -q` gives for the words of words.txt,
phone by phone, after one normalisation of both sides.

    python3 bench/elgr_agreement/agreement.py --speaker build/main/tools/speak/parlandor-speak [--misses]

espeak-ng (Debian's package) is a peer to measure against, nothing more:
nothing of its output is kept or read by anything but this script.

The normalisation, applied to both sides: stress and length marks,
syllable dots, tie bars, the dental sign, any other mark on a phone and
blanks go; g for ɡ, i for ɪ (espeak's i of a diaeresis), r for ɾ
(Greek has one r: the voice says it as a tap or, at a word's start, a
trill); j for ʝ (espeak writes the palatal fricative of γ before a front
vowel as j); x for ç, k for c and g for ɟ (the fronted χ, κ and γ of
front vowels, which the voice's phones do not write apart); l for ʎ, n
for ɲ and m for ɱ (the palatal l and n espeak writes where an unstressed
i merges into the vowel after it, and the labiodental m before f and v).
Each remaining character is a phone; the figure is one less the edits
(insertions, deletions, substitutions) over espeak's phones.
"""

import argparse
import os
import subprocess
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
DROPPED = set("ˈˌː. |")
FOLDED = {"ɡ": "g", "ɾ": "r", "ʝ": "j", "ç": "x", "c": "k", "ɟ": "g", "ʎ": "l", "ɲ": "n", "ɱ": "m", "ɪ": "i"}


def normalised(ipa):
    out = []
    for ch in unicodedata.normalize("NFC", ipa):
        ch = FOLDED.get(ch, ch)
        # Tie bars, the dental sign and any other mark on a phone go.
        if ch in DROPPED or unicodedata.combining(ch):
            continue
        out.append(ch)
    return out


def edits(a, b):
    row = list(range(len(b) + 1))
    for i in range(1, len(a) + 1):
        diag, row[0] = row[0], i
        for j in range(1, len(b) + 1):
            up = row[j]
            row[j] = min(row[j] + 1, row[j - 1] + 1, diag + (a[i - 1] != b[j - 1]))
            diag = up
    return row[len(b)]


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--speaker", required=True, help="parlandor-speak")
    p.add_argument("--words", default=os.path.join(HERE, "words.txt"))
    p.add_argument("--misses", action="store_true", help="print each word whose phones differ")
    a = p.parse_args()
    words = [w.strip() for w in open(a.words, encoding="utf-8") if w.strip() and not w.startswith("#")]
    total = errors = same = 0
    for w in words:
        ours = subprocess.run([a.speaker, "-v", "elgr", "--ipa", "--", w], capture_output=True, text=True)
        peer = subprocess.run(["espeak-ng", "-v", "el", "--ipa", "-q", w], capture_output=True, text=True)
        if ours.returncode != 0 or peer.returncode != 0:
            sys.exit("%s: %s%s" % (w, ours.stderr, peer.stderr))
        got, want = normalised(ours.stdout.strip()), normalised(peer.stdout.strip())
        e = edits(got, want)
        total += len(want)
        errors += e
        same += e == 0
        if e and a.misses:
            print("%s\t%s\t%s" % (w, "".join(got), "".join(want)))
    print("words %d, espeak-ng phones %d, edits %d" % (len(words), total, errors))
    print("phone agreement %.2f%%, words alike %.2f%%" % (100.0 * (1 - errors / total), 100.0 * same / len(words)))


if __name__ == "__main__":
    main()
