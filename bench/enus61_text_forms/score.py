#!/usr/bin/env python3
"""How many written forms a program reads as a speaker of its variety would.

    python3 bench/enus61_text_forms/score.py [BUILD_DIR] [--show]
        [--voice CODE] [--forms FILE]

Each line of the forms file (forms.tsv beside this script unless --forms
names another; bench/text_readings holds the measured sentences of the
text readings) holds a written form and the readings a speaker gives it.
The form and each reading (plain words) are both spoken through
`parlandor-speak --phonemes` in the voice (enus unless --voice names
another); the form counts as read right when its phones equal those of one
of its readings, word breaks left out. Comparing phones rather than words
keeps the letter-to-sound rules out of the count: a reading's words go
through the same rules as the form's. A reading may give a word's phones
in the printout's notation between braces ("many farmers {y u z}
tractors"), for a homograph whose readings no plain spelling tells apart:
the reading is spoken with a stand-in word there, whose phones are then
replaced by the braces'. --show prints every form with its phones."""
import os
import re
import subprocess
import sys

here = os.path.dirname(os.path.abspath(__file__))


def option(name, default):
    if name in sys.argv:
        at = sys.argv.index(name)
        value = sys.argv[at + 1]
        del sys.argv[at:at + 2]
        return value
    return default


voice = option("--voice", "enus")
forms_file = option("--forms", os.path.join(here, "forms.tsv"))
args = [a for a in sys.argv[1:] if not a.startswith("--")]
show = "--show" in sys.argv
build = args[0] if args else "build/dev"
speak = os.path.join(build, "tools", "speak", "parlandor-speak")
# A content word whose phones occur nowhere else in the measured readings
# and keep their shape before a vowel (the t of "cat" would flap).
STAND_IN = "dog"


def printout(text):
    return subprocess.run([speak, "-v", voice, "--phonemes", "--", text],
                          capture_output=True, text=True, check=False).stdout


def phones(text):
    return "".join(printout(text).replace("|", " ").split())


def reading_phones(reading):
    given = re.findall(r"\{([^}]*)\}", reading)
    if not given:
        return phones(reading)
    got = phones(re.sub(r"\{[^}]*\}", STAND_IN, reading))
    stand_in = phones(STAND_IN)
    for word in given:
        got = got.replace(stand_in, "".join(word.split()), 1)
    return got


forms = []
with open(forms_file, encoding="utf-8") as f:
    for line in f:
        line = line.rstrip("\n")
        if not line or line.startswith("#"):
            continue
        form, readings = line.split("\t")
        forms.append((form, readings.split("|")))

right = 0
for form, readings in forms:
    got = phones(form)
    ok = any(got == reading_phones(r) for r in readings)
    right += ok
    if show or not ok:
        shown = printout(form).strip().replace("\n", " / ")
        print(f"{'ok  ' if ok else 'MISS'} {form!r}: {shown}  (wanted {readings[0]!r})")
print(f"{right} of {len(forms)} forms read as a speaker of {voice} would")
