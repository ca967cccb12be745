#!/usr/bin/env python3
"""The agreement of the Italian word stage with Debian's espeak-ng 1.51
(voice `it`; GPL-3, installed here at run time with apt-get when missing,
never shipped; its readings are never committed and never used to choose
data) on the words of the letter hold-out
(tests/Engine/Languages/itit61/data/letters_holdout.tsv).

    bench/itit61_letters/espeak_agreement.py BUILD_DIR [--misses] [--unread] [--record]

Writes espeak-ng's reading of each held-out word (-v it --ipa) as a list in
ipa-dict's form in a temporary folder and runs itit61_letters_bench on it,
through the mapping of the figures (word_ipa_mapping.txt): phone error and
words right, strict and folded, with the word stage's dictionaries off and
on. The figures are held against espeak_figures.txt beside this script: the
run fails when one is a point worse (a phone error a point higher, a share
of words a point lower); --record writes them instead. Readings with a
symbol the mapping cannot read, and the words espeak-ng reads in another
language, are counted as not read (--unread names them).
"""
import os, re, subprocess, sys, tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
sys.dont_write_bytecode = True
import espeak_lists

HOLDOUT = os.path.join(HERE, '../../tests/Engine/Languages/itit61/data/letters_holdout.tsv')
FIGURES = os.path.join(HERE, 'espeak_figures.txt')
HEADER = """# The Italian word stage against espeak-ng 1.51's readings (voice it) of
# the letter hold-out (espeak_agreement.py): phone error (percent of the
# reference's phones) and words right (percent of the words), strict and
# folded; off: the word stage's dictionaries emptied, on: kept, the
# held-out words masked out of them. Held by the script: a point worse
# fails. Re-recorded by espeak_agreement.py BUILD_DIR --record.
"""

def worse(name, value, recorded):
    if 'phone_error' in name:
        return value > recorded + 1.0
    return value < recorded - 1.0

def main():
    if len(sys.argv) < 2 or sys.argv[1].startswith('-'):
        sys.exit(__doc__)
    bench = os.path.join(sys.argv[1], 'bench/itit61_letters/itit61_letters_bench')
    if not os.access(bench, os.X_OK):
        sys.exit('espeak_agreement: no %s (configure with -DPV_BUILD_BENCH=ON and build it)' % bench)
    record = '--record' in sys.argv[2:]
    passed = [a for a in sys.argv[2:] if a != '--record']
    tool = espeak_lists.tool()
    words = [l.split('\t', 1)[0] for l in open(HOLDOUT, encoding='utf-8') if '\t' in l and not l.startswith('#')]
    with tempfile.TemporaryDirectory() as d:
        path = os.path.join(d, 'espeak.tsv')
        espeak_lists.write_list(path, tool, 'it', words)
        run = subprocess.run([bench] + passed + [path], capture_output=True, text=True)
    figures = {}
    for line in run.stdout.splitlines():
        m = re.match(r'figure (\S+) (\S+)$', line)
        if m:
            figures[m.group(1)] = float(m.group(2))
        else:
            print(line)
    sys.stderr.write(run.stderr)
    if run.returncode != 0 or not figures:
        sys.exit(run.returncode or 1)
    if record:
        with open(FIGURES, 'w', encoding='utf-8') as f:
            f.write(HEADER + ''.join('%s %.2f\n' % (k, figures[k]) for k in sorted(figures)))
        print('recorded the figures in %s' % FIGURES)
        return
    if not os.path.exists(FIGURES):
        sys.exit('espeak_agreement: no %s yet: run with --record' % FIGURES)
    held = {}
    for line in open(FIGURES, encoding='utf-8'):
        if line.strip() and not line.startswith('#'):
            name, value = line.split()
            held[name] = float(value)
    failed = [n for n in sorted(held) if n not in figures or worse(n, figures[n], held[n])]
    for n in failed:
        print('espeak_agreement: %s is %s, recorded %.2f' % (n, figures.get(n, 'missing'), held[n]), file=sys.stderr)
    sys.exit(1 if failed else 0)

if __name__ == '__main__':
    main()
