#!/usr/bin/env python3
"""The Finnish category and break figures on the hand-tagged sentences.

Each sentence of tests/Engine/Languages/fifi/data/tagged-sentences.txt is
read by the Finnish program through the trace tool (its words with their
categories, its intonation phrases), and compared with the table:

- categories right: the share of the table's words whose category the
  program gives (a word the program reads otherwise, or not at all, counts
  as wrong);
- breaks found: the share of the table's breaks that the program makes;
- breaks placed: the share of the program's breaks that stand where the
  table has one.

The table is the one --table names: the hand-tagged table above (the
reported figures; run without --misses), or the tuning sentences of
tests/Engine/Languages/fifi/data/tuning-sentences.txt, the table the data
is tuned on, where --misses shows what to mend.

With --check FILE the run fails (status 1) when a figure is more than a
point below the one FILE records; --misses prints each sentence that
differs. --voikko reports libvoikko's word classes on the same words
beside the program's (python3-libvoikko and voikko-fi, GPL, installed with
apt-get at run time when missing; nothing of them is committed).
"""
import argparse, difflib, os, re, subprocess, sys

PUNCT = '.,!?;:"\'()«»“”…-'


def table(path):
    rows = []
    for line in open(path, encoding='utf-8'):
        if line.startswith('#') or not line.strip():
            continue
        words, cats, breaks = [], [], set()
        for item in line.split():
            if item == '|':
                breaks.add(len(words))
                continue
            word, _, cat = item.rpartition('/')
            words.append(word)
            cats.append(cat)
        rows.append((' '.join(words), [w.strip(PUNCT).lower() for w in words], cats, breaks))
    return rows


def read_category(category, subcat):
    # The tables tag a relative pronoun pro2_rel, the mark the category
    # stage starts it with; the disambiguation then settles it as a pro of
    # subcategory rel (or, read otherwise, as pro2). So a pro of
    # subcategory rel is the table's pro2_rel.
    return 'pro2_rel' if category == 'pro' and subcat == 'rel' else category


def letters(text):
    return sum(1 for ch in text if ch.isalpha())


def traced(trace, text):
    out = subprocess.run([trace, '-v', 'fifi', '--words', '--phrases', '--', text], capture_output=True,
                         text=True).stdout
    words, cats, ends = [], [], []
    first, sizes = 0, []
    for line in out.splitlines():
        if line.startswith('words:'):
            first, sizes = len(words), []
            for m in re.finditer(r' (\S+)\(\d+ (\w+)/(\w+)', line):
                words.append(m.group(1).lower())
                cats.append(read_category(m.group(2), m.group(3)))
                sizes.append(letters(m.group(1)))
        elif line.startswith('intonation:'):
            # A phrase ends after the sentence's words whose letters its
            # text holds: its text may join words the word stream keeps
            # apart (a number read out, tuhat yhdeksänsataa). A row the
            # program reads as several sentences (a semicolon ends one)
            # has its phrases on several lines: the words are counted on
            # from the row's start, and the end of each sentence but the
            # last is a break too.
            held, k, through = 0, 0, 0
            for chars in re.findall(r'\[([^\]]*)\]', line):
                held += letters(chars)
                while k < len(sizes) and through + sizes[k] <= held:
                    through += sizes[k]
                    k += 1
                ends.append(first + k)
    return words, cats, set(ends[:-1])


def measure(trace, rows, misses):
    words = right = found = placed = table_breaks = program_breaks = 0
    for text, want_words, want_cats, want_breaks in rows:
        got_words, got_cats, got_breaks = traced(trace, text)
        # The program's words matched with the table's by their letters.
        where = {}
        for block in difflib.SequenceMatcher(a=want_words, b=got_words, autojunk=False).get_matching_blocks():
            for i in range(block.size):
                where[block.a + i] = block.b + i
        ok = sum(1 for i, c in enumerate(want_cats) if i in where and got_cats[where[i]] == c)
        # A break after the table's word i is the program's break after the
        # word matched with it, or before the word matched with the next
        # (the table's 1990 is several words to the program).
        got_at = {i + 1 for i in range(len(want_words)) if i in where and where[i] + 1 in got_breaks}
        got_at |= {i for i in range(1, len(want_words)) if i in where and where[i] in got_breaks}
        words += len(want_words)
        right += ok
        table_breaks += len(want_breaks)
        program_breaks += len(got_breaks)
        found += len(want_breaks & got_at)
        placed += len(want_breaks & got_at)
        if misses and (ok != len(want_words) or want_breaks != got_at or len(got_breaks) != len(got_at)):
            shown = ' '.join('%s%s/%s' % ('| ' if i in want_breaks else '', w, c)
                             for i, (w, c) in enumerate(zip(want_words, want_cats)))
            said = ' '.join('%s%s/%s' % ('| ' if i in got_breaks else '', w, c)
                            for i, (w, c) in enumerate(zip(got_words, got_cats)))
            print('table:   %s\nprogram: %s\n' % (shown, said))
    return {
        'categories_right': 100.0 * right / words,
        'breaks_found': 100.0 * found / max(table_breaks, 1),
        'breaks_placed': 100.0 * placed / max(program_breaks, 1),
    }, words, table_breaks, program_breaks


VOIKKO_CLASSES = {
    'nimisana': 'nounadj', 'laatusana': 'nounadj', 'nimisana_laatusana': 'nounadj', 'lukusana': 'nounadj',
    'etunimi': 'nounadj', 'sukunimi': 'nounadj', 'paikannimi': 'nounadj', 'nimi': 'nounadj',
    'teonsana': 'verb', 'seikkasana': 'adv', 'sidesana': 'conj', 'suhdesana': 'nounadj',
    'kieltosana': 'adv', 'asemosana': 'pro', 'huudahdussana': 'nounadj', 'etuliite': 'nounadj',
}


def voikko_figure(rows):
    # Debian's binding lives beside /usr/bin/python3 only.
    sys.path.append('/usr/lib/python3/dist-packages')
    try:
        import libvoikko
    except ImportError:
        subprocess.run(['apt-get', 'install', '-y', '-q', 'python3-libvoikko', 'voikko-fi'], check=True,
                       stdout=subprocess.DEVNULL)
        import libvoikko
    v = libvoikko.Voikko('fi')
    words = right = 0
    for _, want_words, want_cats, _ in rows:
        for w, c in zip(want_words, want_cats):
            words += 1
            classes = {VOIKKO_CLASSES.get(a.get('CLASS', ''), a.get('CLASS', '')) for a in v.analyze(w)}
            # libvoikko has one class for every pronoun, demonstrative,
            # relative and question word: those count as its pronoun.
            want = 'pro' if c in ('pro', 'pro2', 'pro2_rel', 'dem', 'wh') else c
            want = 'verb' if c in ('aux', 'coord_verb', 'dem_verb') else want
            if want in classes:
                right += 1
    return 100.0 * right / words


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--trace', required=True)
    ap.add_argument('--table', required=True)
    ap.add_argument('--check')
    ap.add_argument('--misses', action='store_true')
    ap.add_argument('--voikko', action='store_true')
    a = ap.parse_args()
    rows = table(a.table)
    figures, words, table_breaks, program_breaks = measure(a.trace, rows, a.misses)
    print('Finnish on %d hand-tagged sentences (%d words, %d breaks in the table, %d made): '
          'categories right %.2f%%, breaks found %.2f%%, breaks placed %.2f%%' %
          (len(rows), words, table_breaks, program_breaks, figures['categories_right'], figures['breaks_found'],
           figures['breaks_placed']))
    if a.voikko:
        print('libvoikko word classes on the same words: %.2f%% right' % voikko_figure(rows))
    if a.check:
        status = 0
        for line in open(a.check, encoding='utf-8'):
            if line.startswith('#') or not line.strip():
                continue
            name, value = line.split()
            if figures[name] < float(value) - 1.0:
                print('%s fell to %.2f (recorded %s)' % (name, figures[name], value))
                status = 1
        return status
    return 0


if __name__ == '__main__':
    sys.exit(main())
