#!/usr/bin/env python3
"""Checks and seeds the French content-word sets
(Engine/Languages/frfr61/content_words/content_words.data) against Debian's
hunspell-fr-classical (fr.dic and fr.aff in /usr/share/hunspell; MPL-2.0,
see Engine/Languages/frfr61/README.md). The build never runs it; run it
after the list or a set's members change:

  apt-get install hunspell-fr-classical
  tools/fren-category-sets/generate.py [--hunspell DIR] [--seed SET]

The word list's morphological fields give each entry its part of speech
(po:nom, po:adj, po:v0 for the two auxiliaries, po:v1, po:v2, po:v3, po:adv, po:prep, po:prn, po:npr) and
its gender and number (is:mas, is:fem, is:sg, is:pl, is:inv); its affix
file expands the plurals and conjugations. The members of the sets are
written by hand; the check reports every member the list does not bear
out in the role its set has:

- a whole-word noun or adjective set: a noun or adjective, or a form its
  flags make (maisons, belles);
- a verb set of whole forms: a form of a verb of the list;
- a verb stem set: the stem of a verb of the list before one of its
  endings (parl-er, fin-iss-ons, dor-mir);
- an adverb set: an adverb of the list.

Sets whose roles are stems of nouns (before -aux, -eau, -ette) or word
parts the list cannot tell are checked as parts: some word of the list
begins with the member; the noun suffixes as the end of a noun or
adjective of the list. --seed SET prints, for a set,
the words of the list in its role that the set lacks, for a person to
choose from; a member taken so is marked in the README's table of drawn
members. Nothing here writes the data file.
"""
import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "..", "Engine", "Languages", "frfr61", "content_words", "content_words.data")

# The role of each set, by its name in the data: how a member is checked.
ROLES = {
    "nouns.words": "nounadj", "nouns.s_words": "nounadj", "nouns.ambiguous_plurals": "nounadj",
    "nouns.singulars": "nounadj", "nouns.ant_words": "nounadj", "nouns.changed_stems": "nounadj",
    "nouns.prenominal_stems": "nounadj", "nouns.numerals": "nounadj", "adjadv.words": "nounadj",
    "participles.words": "verb_form", "verbs.finite_forms": "verb_form", "verbs.finite_forms_2": "verb_form",
    "verbs.infinitives": "verb_form", "verbs.participles_s": "verb_form", "verbs.modal_sg": "verb_form",
    "verbs.modal_pl": "verb_form", "verbs.modal_infinitives": "verb_form", "verbs.be_sg": "verb_form",
    "verbs.be_pl": "verb_form", "verbs.have_sg": "verb_form", "verbs.have_pl": "verb_form",
    "verbs.stems": "verb_stem", "verbs.stems_2": "verb_stem", "verbs.short_stems": "verb_stem",
    "verbs.iss_stems": "verb_stem", "verbs.enir_stems": "verb_stem", "er.i_verb_stems": "verb_stem",
    "tion.verb_stems": "verb_stem", "tion.verb_stems_2": "verb_stem", "ent.ment_verb_stems": "verb_stem",
    "ent.verb_e_stems": "verb_stem",
    "nouns.suffixes": "suffix",
    "adverbs.plain": "adverb", "adverbs.time": "adverb", "adverbs.degree": "adverb", "adverbs.place": "adverb",
}


def read_sets(path):
    sets, name = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("set "):
                parts = line.split(" ")
                name = parts[1]
                sets[name] = parts[4:]
            elif line.startswith("+ ") and name:
                sets[name] += line[2:].split(" ")
            else:
                name = None
    return sets


def read_affixes(path):
    """Suffix rules: flag -> [(strip, add, condition regex)]."""
    rules = {}
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            p = line.split()
            if len(p) >= 5 and p[0] == "SFX":
                add = p[3].split("/")[0]
                rules.setdefault(p[1], []).append(("" if p[2] == "0" else p[2], "" if add == "0" else add,
                                                   re.compile((p[4] if p[4] != "." else "") + "$")))
    return rules


def read_list(directory):
    """Each entry's lemma, its parts of speech and the forms its flags make."""
    rules = read_affixes(os.path.join(directory, "fr.aff"))
    entries = []
    with open(os.path.join(directory, "fr.dic"), encoding="utf-8", errors="replace") as f:
        next(f)
        for line in f:
            word, _, fields = line.strip().partition(" ")
            lemma, _, flags = word.partition("/")
            pos = set(re.findall(r"po:([a-z]+\d?)", line))
            forms = {lemma}
            for flag in re.findall(r"..", flags) if len(flags) % 2 == 0 else list(flags):
                for strip, add, cond in rules.get(flag, []):
                    if cond.search(lemma) and lemma.endswith(strip):
                        forms.add(lemma[: len(lemma) - len(strip)] + add)
            entries.append((lemma, pos, forms))
    return entries


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--hunspell", default="/usr/share/hunspell")
    ap.add_argument("--seed", help="print the list's words in this set's role that it lacks")
    args = ap.parse_args()
    if not os.path.exists(os.path.join(args.hunspell, "fr.dic")):
        sys.exit("no fr.dic in %s: apt-get install hunspell-fr-classical" % args.hunspell)
    sets = read_sets(DATA)
    entries = read_list(args.hunspell)
    nounadj, verb_forms, adverbs, verbs, every = set(), set(), set(), [], set()
    for lemma, pos, forms in entries:
        every |= forms
        if pos & {"nom", "adj"}:
            nounadj |= forms
        if pos & {"v0", "v1", "v2", "v3"}:
            verb_forms |= forms
            verbs.append(lemma)
        if "adv" in pos:
            adverbs.add(lemma)
    known = {"nounadj": nounadj, "verb_form": verb_forms, "adverb": adverbs}
    prefixes = {w[:k] for w in every for k in range(1, len(w) + 1)}
    stems = {f[:k] for f in verb_forms for k in range(1, len(f))}
    suffixes = {w[k:] for w in nounadj for k in range(1, len(w))}
    unknown = 0
    for name, members in sorted(sets.items()):
        role = ROLES.get(name, "part")
        pool = known.get(role, {"verb_stem": stems, "suffix": suffixes}.get(role, prefixes))
        for m in members:
            if m.replace("\\s", " ") not in pool:
                print("%s: %s is not a %s of the list" % (name, m, role.replace("_", " ")))
                unknown += 1
    if args.seed:
        role = ROLES.get(args.seed)
        if role not in known:
            sys.exit("%s: the list can seed only sets of whole words" % args.seed)
        have = set(sets.get(args.seed, []))
        for w in sorted(known[role] - have)[:200]:
            print(w)
    print("%d members not borne out by the list" % unknown, file=sys.stderr)


if __name__ == "__main__":
    main()
