#!/usr/bin/env python3
"""Speaks words alone through the engine's phonetic printout and writes
each word's reading, so that two builds (with and without the regular
plurals' entries) can be compared:

    plural_readings.py --engine build/libParlandorEngine.so --dialect us \\
        --words dropped.tsv --out before.tsv
    (prune, rebuild)
    plural_readings.py ... --out after.tsv
    plural_readings.py --compare before.tsv after.tsv

--words reads the first column of each line (generate.py --prune-files
prints "plural<TAB>singular").  Each word is said in the four frames of
FRAMES: as a sentence of its own, capitalised as a sentence begins
("Girls."), and lower case within a sentence, where a noun stands ("the
girls here.") and where a verb does, after a noun subject and after one
that may be a verb itself ("The man girls here.", "The bus girls here.":
the tagger decides an -s form by its neighbours, and a verb's -s read as a
plural changes the sentence's stress); the printouts are written, stress
and syllable marks included.  --compare prints the words whose reading
moved, one a line, for the generator's list of plurals kept whole.
"""

import argparse
import ctypes
import sys

DIALECTS = {"us": 0x10000, "uk": 0x10001}
# Alone, as a noun after the article, and where a third-person verb stands,
# after a subject that is a noun or a verb itself
# (the tagger decides an -s form's category from its neighbours).
FRAMES = ("%s.", "the %s here.", "The man %s here.", "The bus %s here.")


def readings(engine, dialect, words):
    lib = ctypes.CDLL(engine)
    lib.pv_text_phonemes_lang.argtypes = [ctypes.c_char_p, ctypes.c_int32, ctypes.c_char_p, ctypes.c_int32]
    lib.pv_text_phonemes_lang.restype = ctypes.c_int32
    buffer = ctypes.create_string_buffer(1 << 16)

    def say(text):
        n = lib.pv_text_phonemes_lang(text.encode("ascii"), DIALECTS[dialect], buffer, len(buffer))
        # One line per reading: the printout's line breaks carry nothing.
        return " ".join(buffer.value.decode("utf-8").split()) if n >= 0 else "error %d" % n

    return {w: tuple(say(frame % (w.capitalize() if i == 0 else w)) for i, frame in enumerate(FRAMES))
            for w in words}


def read_words(path):
    with open(path, encoding="ascii") as f:
        return [line.split("\t")[0].strip() for line in f if line.strip() and not line.startswith("#")]


def read_readings(path):
    out = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            out[fields[0]] = tuple(fields[1:])
    return out


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--engine")
    parser.add_argument("--dialect", choices=sorted(DIALECTS))
    parser.add_argument("--words")
    parser.add_argument("--out")
    parser.add_argument("--compare", nargs=2, metavar=("BEFORE", "AFTER"))
    args = parser.parse_args(argv)
    if args.compare:
        before, after = (read_readings(p) for p in args.compare)
        moved = sorted(w for w in before if after.get(w) != before[w])
        for w in moved:
            print(w)
        print("%d of %d words moved" % (len(moved), len(before)), file=sys.stderr)
        return 0
    if not (args.engine and args.dialect and args.words and args.out):
        parser.error("--engine, --dialect, --words and --out are needed to speak")
    said = readings(args.engine, args.dialect, read_words(args.words))
    with open(args.out, "w", encoding="utf-8", newline="\n") as f:
        for word in sorted(said):
            f.write("\t".join((word,) + said[word]) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
