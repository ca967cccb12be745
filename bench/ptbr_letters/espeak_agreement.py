#!/usr/bin/env python3
"""The agreement of the Brazilian Portuguese word stage with Debian's
espeak-ng 1.51 (voice `pt-br`; GPL-3, installed here at run time with
apt-get when missing, never shipped; its readings are never committed and
never used to choose data) on the words of the letter hold-out
(tests/Engine/Languages/ptbr/data/letters_holdout.tsv).

    bench/ptbr_letters/espeak_agreement.py BUILD_DIR [--misses] [--unread] [--record]

Writes espeak-ng's reading of each held-out word (-v pt-br --ipa) as a list
in ipa-dict's form in a temporary folder and runs ptbr_letters_bench on it,
through the mapping of the figures (word_ipa_mapping.txt): phone error and
words right, strict and folded, with the word stage's dictionaries off and
on, the held-out words masked out of them. The figures are held against
espeak_figures.txt beside this script: the run fails when one is a point
worse (a phone error a point higher, a share of words a point lower);
--record writes them instead. Readings with a symbol the mapping cannot
read are counted as not read (--unread names them).
"""
import os, sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
sys.dont_write_bytecode = True
import espeak_lists

HOLDOUT = os.path.join(HERE, '../../tests/Engine/Languages/ptbr/data/letters_holdout.tsv')
FIGURES = os.path.join(HERE, 'espeak_figures.txt')
HEADER = """# The Brazilian Portuguese word stage against espeak-ng 1.51's readings
# (voice pt-br) of the letter hold-out (espeak_agreement.py): phone error
# (percent of the reference's phones) and words right (percent of the
# words), strict and folded; off: the word stage's dictionaries emptied,
# on: kept, the held-out words masked out of them. Held by the script: a
# point worse fails. Re-recorded by espeak_agreement.py BUILD_DIR --record.
"""

if __name__ == '__main__':
    espeak_lists.agreement(__doc__, 'bench/ptbr_letters/ptbr_letters_bench', 'pt-br', HOLDOUT, FIGURES, HEADER)
