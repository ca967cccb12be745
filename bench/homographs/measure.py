#!/usr/bin/env python3
"""How many of the sentences in sentences.txt get their homograph right.

Each line is "sentence|word#occurrence|reading": the reading is "first" or
"second" (the readings of a homograph root as words/homograph_roots.data
lists them) or the phones themselves. A homograph counts as right when the
phones the engine prints for it are the reading's, once the flap that the
phone rules make of t and d, and the diphthong they spell in two phones,
are set aside. The sentences were written for the measure and are not used
to tune the rules; tuning.txt holds other sentences in the same form, kept
apart for tuning, so that the figure of sentences.txt stays a held-out one.

  bench/homographs/measure.py [--sentences FILE] [path/to/parlandor-speak]
"""
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ARGS = sys.argv[1:]
SENTENCES = os.path.join(HERE, "sentences.txt")
if ARGS[:1] == ["--sentences"]:
    SENTENCES, ARGS = ARGS[1], ARGS[2:]
SPEAK = ARGS[0] if ARGS else os.path.join(ROOT, "build", "dev", "tools", "speak", "parlandor-speak")
ROOTS = os.path.join(ROOT, "Engine", "Languages", "enus61", "words", "homograph_roots.data")


def norm(phones):
    phones = phones.replace("A w", "W")
    return re.sub(r"\b[tdF]\b", "T", phones)


def main():
    readings = {}
    with open(ROOTS) as f:
        for line in f:
            m = re.match(r"literal homog_root\.(\w+)\.(first|second) phone (.*)", line.strip())
            if m:
                readings[(m.group(1), m.group(2))] = m.group(3).strip()
    right = total = 0
    homographs = set()
    failures = []
    with open(SENTENCES) as f:
        for line in f:
            line = line.rstrip("\n")
            if not line:
                continue
            sentence, target, reading = line.split("|")
            word, occurrence = target.split("#")
            homographs.add(word)
            expected = readings.get((word, reading), reading)
            out = subprocess.run([SPEAK, "--phonemes", sentence], capture_output=True, text=True).stdout
            phones = " | ".join(l for l in out.splitlines() if l.strip()).split(" | ")
            words = re.findall(r"[A-Za-z']+", sentence)
            at = [i for i, w in enumerate(words) if w.lower() == word][int(occurrence) - 1]
            got = phones[at] if at < len(phones) else ""
            total += 1
            if norm(got) == norm(expected):
                right += 1
            else:
                failures.append((sentence, word, expected, got))
    print(f"{right}/{total} sentences right; {len(homographs)} different homographs")
    for sentence, word, expected, got in failures:
        print(f"  {sentence}  {word}: expected {expected}, got {got}")


if __name__ == "__main__":
    main()
