#!/usr/bin/env python3
"""Writes a fixed sample of lexicon words outside the hold-out list, in the
hold-out file's format (spelling, phones, stress digits), for weighing a
change of the letter data without looking at the held-out words:

    python3 bench/enus61_letters/outside_words.py OUT.tsv [--words N] [--seed S] [--program P]
    enus61_letters_bench [--misses] OUT.tsv

--program engb61 takes the UK English lexicon and hold-out instead
(weighed with engb61_letters_bench).

The words come from the word and root dictionaries (not the name and place
dictionaries), lower-case letters only, shuffled by the seed."""
import argparse
import os
import random

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SOURCES = ['eng_words', 'roots1a', 'roots1b', 'roots2', 'roots3', 'roots4', 'roots5']


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('out')
    ap.add_argument('--words', type=int, default=20000)
    ap.add_argument('--seed', type=int, default=26)
    ap.add_argument('--program', choices=['enus61', 'engb61'], default='enus61')
    a = ap.parse_args()
    lexicon = os.path.join(ROOT, 'Engine', 'Languages', a.program, 'lexicon')
    holdout = os.path.join(ROOT, 'tests', 'Engine', 'Languages', a.program, 'data', 'holdout.tsv')
    held = set()
    with open(holdout, encoding='utf-8') as f:
        for line in f:
            if line.strip() and not line.startswith('#'):
                held.add(line.split('\t')[0])
    entries = {}
    for name in SOURCES:
        with open(os.path.join(lexicon, name + '.lex'), encoding='latin-1') as f:
            for line in f:
                if line.startswith('#') or line.startswith('lexicon'):
                    continue
                fields = line.split()
                if len(fields) < 3:
                    continue
                word = fields[0]
                if word in held or not (word.isascii() and word.isalpha() and word.islower()):
                    continue
                entries.setdefault(word, (' '.join(fields[2:]), fields[1]))
    words = sorted(entries)
    random.Random(a.seed).shuffle(words)
    with open(a.out, 'w', encoding='utf-8') as out:
        out.write('# Lexicon words outside the hold-out list (seed %d).\n' % a.seed)
        for w in words[:a.words]:
            out.write('%s\t%s\t%s\n' % (w, entries[w][0], entries[w][1]))


if __name__ == '__main__':
    main()
