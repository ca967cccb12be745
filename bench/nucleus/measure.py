#!/usr/bin/env python3
"""Where the US English program puts the nuclear accent, against where a
careful American reader puts it.

Each line of a list is a sentence, a tab, and the nucleus word of each of
its phrases in order ("|" between phrases). A sentence counts as right when
the words that parlandor-trace marks "nucleus" are those, in that order.
report.tsv was written before the program was run on it and is not tuned
on; tune.tsv holds the sentences the rules were checked with.

  bench/nucleus/measure.py [list.tsv ...]      # default: report.tsv
  bench/nucleus/measure.py --harvard           # Harvard list 1 (its nuclei below)
"""
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
TRACE = os.environ.get("PARLANDOR_TRACE", os.path.join(ROOT, "build", "dev", "tools", "trace", "parlandor-trace"))

# Harvard list 1, where a careful reader puts each phrase's nucleus.
HARVARD = [
    ("The birch canoe slid on the smooth planks.", "planks"),
    ("Glue the sheet to the dark blue background.", "background"),
    ("It's easy to tell the depth of a well.", "well"),
    ("These days a chicken leg is a rare dish.", "dish"),
    ("Rice is often served in round bowls.", "bowls"),
    ("The juice of lemons makes fine punch.", "punch"),
    ("The box was thrown beside the parked truck.", "truck"),
    ("The hogs were fed chopped corn and garbage.", "garbage"),
    ("Four hours of steady work faced us.", "faced"),
    ("A large size in stockings is hard to sell.", "stockings|sell"),
]


def read_list(path):
    cases = []
    with open(path) as f:
        for line in f:
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                sentence, nuclei = line.split("\t")
                cases.append((sentence, nuclei))
    return cases


def nuclei(sentence):
    out = subprocess.run([TRACE, "-v", "enus", "--words", "--", sentence], capture_output=True, text=True).stdout
    got = []
    for line in out.splitlines():
        if line.startswith("words:"):
            got += re.findall(r"(\S+)\(\d+ [^ ]+ -?\d+ nucleus\)", line)
    return "|".join(got)


def main():
    args = sys.argv[1:] or [os.path.join(HERE, "report.tsv")]
    cases = []
    for a in args:
        cases += HARVARD if a == "--harvard" else read_list(a)
    right = 0
    for sentence, expected in cases:
        got = nuclei(sentence)
        ok = got == expected.lower()
        right += ok
        print(f"{'ok ' if ok else 'NO '} {sentence}  expected {expected}  got {got}")
    print(f"{right}/{len(cases)} sentences with every nucleus where the reader puts it")


if __name__ == "__main__":
    main()
