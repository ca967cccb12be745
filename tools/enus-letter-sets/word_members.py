#!/usr/bin/env python3
"""Lists the members of the US English letter-rule sets (letters/letters.data) that
pick out a single lexicon word: such a member is a dictionary entry in
disguise, not a spelling context.

    python3 tools/enus-letter-sets/word_members.py [--members] [--keep]

Every set of the letter rules is asked about a whole span the analysis
leaves (the root morph, or a span that may be a lexical prefix's root), so
a member M matches a word whose root is M: M itself, M before suffixes, or
M after a prefix the analysis strips. The words a member picks out are
therefore the lexicon words that begin with M, together with those that
are a stripped prefix (the entries of words/prefixes.data) followed by M. A
member that picks out exactly one word is listed, marked "whole" when it is
that word. A member that picks out none (a span found only inside words)
is a context and is kept.

The lexicon is every dictionary of the program: words, roots, names and
places. Prints the counts; --members lists the single-word members set by
set, --keep the members that stay; --remove takes the single-word members
out of the data file, touching only set lines (a continuation line left
without members goes, and a set left empty goes whole: its comments and the
rule case that reads it are for the editor to take out)."""
import argparse
import bisect
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PROGRAM = os.path.join(ROOT, 'Engine', 'Languages', 'enus61')
LEXICON = os.path.join(PROGRAM, 'lexicon')
NAMES = {'pnames'}


def read_sets(path):
    """Sets of a module data file in order: name -> list of members."""
    sets, current = {}, None
    with open(path, encoding='latin-1') as f:
        for line in f:
            fields = line.split()
            if not fields or fields[0].startswith('#'):
                continue
            if fields[0] == 'set':
                current = fields[1]
                sets[current] = fields[4:]
            elif fields[0] == '+':
                if current is not None:
                    sets[current].extend(fields[1:])
            else:
                current = None
    return sets


def read_lexicon():
    """Lexicon keys, and the keys of the name dictionary."""
    words, names = set(), set()
    for file in sorted(os.listdir(LEXICON)):
        if not file.endswith('.lex'):
            continue
        with open(os.path.join(LEXICON, file), encoding='latin-1') as f:
            for line in f:
                if line.startswith('#') or line.startswith('lexicon'):
                    continue
                fields = line.split()
                if fields:
                    words.add(fields[0])
                    if file[:-4] in NAMES:
                        names.add(fields[0])
    return words, names


def read_prefixes():
    """The prefixes the analysis strips: the keys of words/prefixes.data's
    dictionaries, letters only."""
    out = set()
    with open(os.path.join(PROGRAM, 'words', 'prefixes.data'), encoding='latin-1') as f:
        for line in f:
            fields = line.split()
            if len(fields) >= 2 and fields[0] == 'entry' and re.fullmatch(r'[a-z]+', fields[1]):
                out.add(fields[1])
    return out


class Lexicon:
    def __init__(self, words, prefixes):
        self.sorted = sorted(words)
        self.prefixes = sorted(prefixes)

    def beginning(self, letters):
        i = bisect.bisect_left(self.sorted, letters)
        out = []
        while i < len(self.sorted) and self.sorted[i].startswith(letters):
            out.append(self.sorted[i])
            i += 1
        return out

    def picked(self, member):
        """The words whose root the member can be, up to two of them."""
        found = set()
        for w in self.beginning(member):
            found.add(w)
            if len(found) > 1:
                return found
        for p in self.prefixes:
            for w in self.beginning(p + member):
                found.add(w)
                if len(found) > 1:
                    return found
        return found


def single_word_members(sets, lexicon):
    """name -> list of (member, word) for members that pick out one word."""
    out = {}
    for name, members in sets.items():
        for m in members:
            picked = lexicon.picked(m)
            if len(picked) == 1:
                out.setdefault(name, []).append((m, next(iter(picked))))
    return out


def remove_members(path, single):
    """Rewrites the data file without the single-word members."""
    gone = {name: {m for m, _ in v} for name, v in single.items()}
    with open(path, encoding='latin-1') as f:
        lines = f.readlines()
    out, current, header = [], None, None
    for line in lines:
        fields = line.split()
        if fields and fields[0] == 'set':
            current = fields[1]
            kept = [m for m in fields[4:] if m not in gone.get(current, ())]
            header = len(out)
            out.append((fields[:4], kept))
            continue
        if fields and fields[0] == '+' and current is not None:
            kept = [m for m in fields[1:] if m not in gone.get(current, ())]
            if not kept:
                continue
            if not out[header][1]:
                out[header] = (out[header][0], kept)
            else:
                out.append((['+'], kept))
            continue
        if fields and not fields[0].startswith('#'):
            current = None
        out.append(line)
    with open(path, 'w', encoding='latin-1') as f:
        for item in out:
            if isinstance(item, str):
                f.write(item)
            elif item[1]:
                f.write(' '.join(item[0] + item[1]) + '\n')


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--data', default=os.path.join(PROGRAM, 'letters', 'letters.data'))
    ap.add_argument('--members', action='store_true')
    ap.add_argument('--keep', action='store_true')
    ap.add_argument('--remove', action='store_true')
    a = ap.parse_args()
    sets = read_sets(a.data)
    words, names = read_lexicon()
    lexicon = Lexicon(words, read_prefixes())
    single = single_word_members(sets, lexicon)
    total = sum(len(m) for m in sets.values())
    whole_words = sum(1 for ms in sets.values() for m in ms if m in words)
    n_single = sum(len(v) for v in single.values())
    n_whole = sum(1 for v in single.values() for m, w in v if m == w)
    n_names = sum(1 for v in single.values() for m, w in v if m == w and m in names)
    emptied = [n for n, ms in sets.items() if len(single.get(n, [])) == len(ms)]
    print('set members                       %d in %d sets' % (total, len(sets)))
    print('members that are lexicon words    %d' % whole_words)
    print('members that pick out one word    %d' % n_single)
    print('  of them the whole word          %d' % n_whole)
    print('  of them a name of the names     %d' % n_names)
    print('sets left empty                   %d %s' % (len(emptied), ' '.join(emptied)))
    if a.members:
        for name in sets:
            for m, w in single.get(name, []):
                print('%s\t%s\t%s' % (name, m, 'whole' if m == w else w))
    if a.keep:
        for name, ms in sets.items():
            gone = {m for m, _ in single.get(name, [])}
            print('%s\t%s' % (name, ' '.join(m for m in ms if m not in gone)))
    if a.remove:
        remove_members(a.data, single)
    return 0


if __name__ == '__main__':
    sys.exit(main())
