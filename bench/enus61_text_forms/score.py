#!/usr/bin/env python3
"""How many written forms US English reads as a US speaker would.

    python3 bench/enus61_text_forms/score.py [BUILD_DIR] [--show]

Each line of forms.tsv holds a written form and the readings a US speaker
gives it. The form and each reading (plain words) are both spoken through
`parlandor-speak --phonemes`; the form counts as read right when its phones
equal those of one of its readings, word breaks left out. Comparing phones
rather than words keeps the letter-to-sound rules out of the count: a
reading's words go through the same rules as the form's. --show prints
every form with its phones."""
import os
import subprocess
import sys

here = os.path.dirname(os.path.abspath(__file__))
args = [a for a in sys.argv[1:] if not a.startswith("--")]
show = "--show" in sys.argv
build = args[0] if args else "build/dev"
speak = os.path.join(build, "tools", "speak", "parlandor-speak")


def phones(text):
    out = subprocess.run([speak, "-v", "enus", "--phonemes", "--", text],
                         capture_output=True, text=True, check=False).stdout
    return "".join(out.replace("|", " ").split())


forms = []
with open(os.path.join(here, "forms.tsv"), encoding="utf-8") as f:
    for line in f:
        line = line.rstrip("\n")
        if not line or line.startswith("#"):
            continue
        form, readings = line.split("\t")
        forms.append((form, readings.split("|")))

right = 0
for form, readings in forms:
    got = phones(form)
    ok = any(got == phones(r) for r in readings)
    right += ok
    if show or not ok:
        shown = subprocess.run([speak, "-v", "enus", "--phonemes", "--", form],
                               capture_output=True, text=True, check=False).stdout.strip()
        print(f"{'ok  ' if ok else 'MISS'} {form!r}: {shown}  (wanted {readings[0]!r})")
print(f"{right} of {len(forms)} forms read as a US speaker would")
