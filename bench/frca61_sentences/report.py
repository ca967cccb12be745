#!/usr/bin/env python3
"""Reads the thirty hand-tagged Canadian sentences
(tests/Engine/Languages/frca61/data/canadian_sentences.txt) through the
Canadian program, as parlandor-trace prints them (-v frca --words --ipa
--timing), and reports how many of each kind of tag it meets, with every
miss. Report only: nothing is held, and no rule or data is chosen by it.

    bench/frca61_sentences/report.py BUILD_DIR [--voice frca]

A word tag is met when the word's IPA as the trace prints it is the
tagged one (blanks and tie bars left out); "folded" also counts a reading
that differs only in the Canadian features (affricates for their stops,
lax vowels for their tense ones, length). A destressed word has a stress
level of 0 or below, a stressed one 1 or above. A telephone number's
groups are the pauses inside the sentence, plus one."""
import os
import subprocess
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
SENTENCES = os.path.join(HERE, '..', '..', 'tests', 'Engine', 'Languages', 'frca61', 'data', 'canadian_sentences.txt')


def trace(build, voice, text):
    tool = os.path.join(build, 'tools', 'trace', 'parlandor-trace')
    run = subprocess.run([tool, '-v', voice, '--words', '--ipa', '--timing', text], capture_output=True, text=True)
    words, ipa, timing = [], [], []
    for line in run.stdout.splitlines():
        if line.startswith('words: '):
            for item in line[len('words: '):].split(') '):
                item = item.rstrip(')')
                if '(' not in item:
                    continue
                w, rest = item.split('(', 1)
                fields = rest.split()
                words.append((w.lower(), int(fields[-1]) if fields and fields[-1].lstrip('-').isdigit() else 0))
        elif line.startswith('ipa: '):
            ipa += [c.replace(' ', '') for c in line[len('ipa: '):].split(' | ')]
        elif line.startswith('timing: '):
            timing += line[len('timing: '):].split()[0::2]
    return words, ipa, timing, run.returncode


def bare(word):
    # The Canadian letter normalization writes a circumflex i as an i with
    # the accent, which the trace prints as i: words are matched without
    # their accents.
    return ''.join(c for c in unicodedata.normalize('NFD', word.lower()) if unicodedata.category(c) != 'Mn')


def plain(ipa):
    return ipa.replace(' ', '').replace('\u0361', '').replace('ɡ', 'g')


def folded(ipa):
    out = plain(ipa).replace('ː', '')
    for a, b in (('ts', 't'), ('dz', 'd'), ('ɪ', 'i'), ('ʏ', 'y'), ('ʊ', 'u')):
        out = out.replace(a, b)
    return out


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = sys.argv[1]
    voice = sys.argv[sys.argv.index('--voice') + 1] if '--voice' in sys.argv else 'frca'
    kinds = {}
    misses = []
    for line in open(SENTENCES, encoding='utf-8'):
        line = line.rstrip('\n')
        if not line or line.startswith('#'):
            continue
        text, tags = line.split('\t')
        words, ipa, timing, status = trace(build, voice, text)
        for tag in tags.split(' ; '):
            key, value = tag.split('=')
            if key == 'groups':
                pauses = sum(1 for p in timing[:-1] if p == '#')
                got = pauses + 1
                ok = got == int(value)
                kinds.setdefault('groups', [0, 0, 0])
                kinds['groups'][1] += ok
                kinds['groups'][0] += 1
                if not ok:
                    misses.append(f'{text}: {got} groups, want {value}')
                continue
            word = value if key in ('destressed', 'stressed') else key
            at = next((i for i, (w, _) in enumerate(words) if bare(w) == bare(word)), -1)
            kind = key if key in ('destressed', 'stressed') else 'word'
            kinds.setdefault(kind, [0, 0, 0])
            kinds[kind][0] += 1
            if at < 0:
                misses.append(f'{text}: no word {word} (status {status})')
                continue
            if kind == 'word':
                got = ipa[at] if at < len(ipa) else ''
                ok = plain(got) == plain(value)
                fold = folded(got) == folded(value)
                kinds[kind][1] += ok
                kinds[kind][2] += fold
                if not ok:
                    misses.append(f'{text}: {word} read {got}, want {value}' + (' (alike folded)' if fold else ''))
            else:
                level = words[at][1]
                ok = level <= 0 if kind == 'destressed' else level >= 1
                kinds[kind][1] += ok
                if not ok:
                    misses.append(f'{text}: {word} at level {level}, want {kind}')
    for kind, (total, right, fold) in sorted(kinds.items()):
        extra = f', {fold} alike with the Canadian features folded' if kind == 'word' else ''
        print(f'{kind}: {right} of {total} tags met{extra}')
    for m in misses:
        print('  ' + m)


if __name__ == '__main__':
    main()
