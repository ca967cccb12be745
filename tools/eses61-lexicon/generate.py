#!/usr/bin/env python3
"""Grows the Castilian Spanish category sets from Debian's hunspell-es
(the es_ES word list and its affix file, /usr/share/hunspell; MPL-1.1, see
Engine/Languages/eses61/README.md) and checks their hand-written members
against it. The build never runs it; run it after the list or a set's hand
members change:

  apt-get install hunspell-es
  tools/eses61-lexicon/generate.py [--hunspell DIR] [--check]

Each set keeps its hand-written members on its own line; the members drawn
from the list follow on continuation lines under a comment that says so,
and are rewritten on every run (the same list gives the same lines). The
sets are grown by the role their rule gives them, from what the list's
affix flags tell:

- a verb is an entry whose flags give it verb endings (a -ar, -er or -ir
  lemma whose expansion holds its first person plural, hablamos); its forms
  are the expansion of its flags, one suffix deep;
- the stems before an ending are the lemma without -ar, -er, -ir, and the
  spelling changes of each conjugation's stem sets (pagu-é, busqu-é, empec-é,
  venz-a, coj-a, conozc-o, ley-ó, estudi-o, env-í-a, contin-ú-a) are read
  off the lemma's letters, and where the change is not always made (í, ú,
  zc) off its expanded forms;
- an adjective is an entry with its -mente adverb in the list (rápido,
  rápidamente; fácil, fácilmente): the gender flag alone marks nouns as
  well (niño, niña), so it does not tell an adjective;
- a word with the adverb ending that takes a plural (mente, mentes) is not
  an adverb.

The list has no flag for adverbs; the adverbs of the function-word list
are written by hand. The words never verbs (75) are grown with the
nouns and adjectives spelled as a form of a verb the hand-written stem sets
do not name (veces, vezar; demente, dementar); the words
that only look like participles (68) and the words never adjectives (35)
are checked only: the list cannot tell a noun from a participle or an
adjective of the same letters.
"""
import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
CATEGORIES = os.path.join(ROOT, "Engine", "Languages", "eses61", "categories")
WORD_DATA = os.path.join(ROOT, "Engine", "Languages", "eses61", "word", "word.data")
WORD = re.compile(r"^[a-zñáéíóúü]+$")
MARK = "# Drawn from hunspell-es by tools/eses61-lexicon/generate.py (rewritten on each run):"
PER_LINE = 12


def read_aff(path):
    rules = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            w = line.split()
            if len(w) >= 5 and w[0] == "SFX":
                flag, strip, add, cond = w[1], w[2], w[3].split("/")[0], w[4]
                strip = "" if strip == "0" else strip
                add = "" if add == "0" else add
                rules.setdefault(flag, []).append((strip, add, re.compile("(?:" + cond + ")$")))
    return rules


def read_dic(path, rules):
    """Each lemma with the forms its suffix flags give it (the lemma too)."""
    lemmas = {}
    with open(path, encoding="utf-8") as f:
        next(f)
        for line in f:
            entry = line.strip().split("\t")[0]
            word, _, flags = entry.partition("/")
            if not WORD.match(word):
                continue
            forms = lemmas.setdefault(word, set([word]))
            for flag in flags:
                for strip, add, cond in rules.get(flag, ()):
                    if word.endswith(strip) and cond.search(word):
                        forms.add(word[: len(word) - len(strip)] + add)
    return lemmas


def verbs(lemmas):
    out = {"ar": [], "er": [], "ir": []}
    for word, forms in lemmas.items():
        for c in out:
            if len(word) > 2 and word.endswith(c) and word[:-1] + "mos" in forms:
                out[c].append(word)
    return out


def diphthongs(stem):
    """The stem with one of its e, o or u made the diphthong a stressed
    syllable gives it (pens-, piens-; cont-, cuent-; jug-, jueg-)."""
    for i, c in enumerate(stem):
        for d in {"e": ("ie", "ye"), "o": ("ue", "hue"), "u": ("ue",)}.get(c, ()):
            yield stem[:i] + d + stem[i + 1 :]


def grow(lemmas, common, common_lemmas):
    v = verbs(lemmas)
    all_forms = set()
    for forms in lemmas.values():
        all_forms |= forms
    s = {k: set() for k in (75, 80, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 69, 70, 71, 76)}
    for lemma in v["ar"]:
        stem, forms = lemma[:-2], lemmas[lemma]
        s[83].add(stem)
        if lemma.endswith("guar"):
            s[84].add(lemma[:-4] + "g")
        elif lemma.endswith("gar"):
            s[84].add(stem)
        elif lemma.endswith("car"):
            s[85].add(lemma[:-3] + "q")
        elif lemma.endswith("zar"):
            s[86].add(lemma[:-3] + "c")
        if lemma.endswith("iar"):
            s[87].add(lemma[:-3])
            if lemma[:-3] + "ío" in forms:
                s[89].add(lemma[:-3])
        elif lemma.endswith("uar") and not lemma.endswith(("guar", "quar")):
            s[88].add(lemma[:-3])
            if lemma[:-3] + "úo" in forms:
                s[89].add(lemma[:-3])
        # A stem that changes under the stress (cuento, pienso, juego).
        for changed in diphthongs(stem):
            if changed + "o" in forms and changed + "a" in forms:
                s[80].add(changed)
    for lemma in v["er"]:
        stem, forms = lemma[:-2], lemmas[lemma]
        s[90].add(stem)
        if lemma.endswith(("ger", "cer")) and (lemma[:-3] + "zco") not in forms:
            if lemma[:-3] + ("jo" if lemma.endswith("ger") else "zo") in forms:
                s[91].add(lemma[:-3])
        if lemma.endswith("cer") and lemma[:-3] + "zco" in forms:
            s[92].add(lemma[:-3])
        if lemma[-3] in "aeo" and stem + "yó" in forms:
            s[93].add(stem)
    for lemma in v["ir"]:
        s[94].add(lemma[:-2])
    # Adjectives: those with a -mente adverb.
    for word, forms in lemmas.items():
        if word.endswith("o") and word[:-1] + "a" in forms and word[:-1] + "amente" in all_forms:
            s[71].add(word[:-1])
        elif word.endswith(("e", "l", "z", "r", "n")) and not word.endswith("mente") and word + "mente" in all_forms:
            s[70].add(word)
            s[70] |= {f for f in forms if f.startswith(word) and f[len(word):] in ("s", "es")}
            if word.endswith("z"):
                s[70] |= {f for f in forms if f == word[:-1] + "ces"}
        if word.endswith("mente") and len(word) > 5 and (word + "s") in forms:
            s[76].add(word)
    # A noun or adjective spelled as a form of a verb that only the list
    # knows (veces, vezar; demente, dementar; libro, librar) is read as
    # the noun: the hand-written stem sets hold the common verbs, whose
    # forms such words share the passes decide in context, and the list's
    # other verbs are rare.
    verb_lemmas = {lemma for c in v for lemma in v[c]}
    rare_forms = set()
    for c in v:
        for lemma in v[c]:
            if lemma[:-2] not in common and lemma not in common_lemmas:
                rare_forms |= lemmas[lemma]
    common_forms = set()
    for c in v:
        for lemma in v[c]:
            if lemma[:-2] in common or lemma in common_lemmas:
                common_forms |= lemmas[lemma]
    for word, forms in lemmas.items():
        if word in verb_lemmas or len(forms) == 1:
            continue
        s[75] |= {f for f in forms if f in rare_forms and f not in common_forms and f.startswith(word[:-1])}
    return s, all_forms


SETS = {
    80: ("verbs.data", "verbs.ado_stems"),
    83: ("verbs.data", "verbs.ar_stems"),
    84: ("verbs.data", "verbs.ar_g_stems"),
    85: ("verbs.data", "verbs.ar_q_stems"),
    86: ("verbs.data", "verbs.ar_c_stems"),
    87: ("verbs.data", "verbs.ar_i_stems"),
    88: ("verbs.data", "verbs.ar_u_stems"),
    89: ("verbs.data", "verbs.ar_accented_stems"),
    90: ("verbs.data", "verbs.er_stems"),
    91: ("verbs.data", "verbs.er_zj_stems"),
    92: ("verbs.data", "verbs.er_zc_stems"),
    93: ("verbs.data", "verbs.er_y_stems"),
    94: ("verbs.data", "verbs.ir_stems"),
    70: ("adjectives.data", "adjectives.words"),
    71: ("adjectives.data", "adjectives.stems"),
    76: (WORD_DATA, "word.not_adverbs"),
    75: ("verbs.data", "verbs.never"),
}
# Members a drawn set leaves to another set, whose test its rule makes
# first or which tells more (primer- is an ordinal stem, not a plain
# adjective stem).
LEFT_TO = {71: 69}
# The hand-written stems of the irregular verbs, and those before the
# participle -ído (traer, caer), with the ending of their infinitive.
IRREGULAR_STEMS = (
    ("verb_endings.data", "verbs.irregular_er_stems", "er"),
    ("verb_endings.data", "verbs.irregular_ir_stems", "ir"),
    ("verbs.data", "verbs.ir_ido_stems", "er"),
)
# The stem sets of the conjugations tried after the first.
SHADOWED_BY_AR = (90, 94)
# Sets checked against the list only: a stem set's members must begin a
# form; a word set's must be forms.
CHECKED = {
    35: ("adjectives.data", "adjectives.never", "word"),
    68: ("verbs.data", "verbs.not_participles", "word"),
    69: ("adjectives.data", "adjectives.ordinal_stems", "stem"),
}


def path_of(name):
    return name if os.path.isabs(name) else os.path.join(CATEGORIES, name)


def rewrite(path, set_name, drawn):
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    out, i, hand = [], 0, None
    while i < len(lines):
        line = lines[i]
        out.append(line)
        i += 1
        w = line.split()
        if len(w) >= 4 and w[0] == "set" and w[1] == set_name:
            hand = w[4:]
            while i < len(lines) and (lines[i].startswith("+") or lines[i] == MARK):
                i += 1
            rest = sorted(set(drawn) - set(hand))
            if rest:
                out.append(MARK)
                for k in range(0, len(rest), PER_LINE):
                    out.append("+ " + " ".join(rest[k : k + PER_LINE]))
    if hand is None:
        sys.exit("%s: no set %s" % (path, set_name))
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out))
    return hand


def hand_members(path, set_name):
    with open(path, encoding="utf-8") as f:
        for line in f:
            w = line.split()
            if len(w) >= 4 and w[0] == "set" and w[1] == set_name:
                return w[4:]
    sys.exit("%s: no set %s" % (path, set_name))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--hunspell", default="/usr/share/hunspell")
    ap.add_argument("--check", action="store_true", help="report only, write nothing")
    args = ap.parse_args()
    rules = read_aff(os.path.join(args.hunspell, "es_ES.aff"))
    lemmas = read_dic(os.path.join(args.hunspell, "es_ES.dic"), rules)
    common = set()
    for number in (83, 90, 94):
        common |= set(hand_members(path_of(SETS[number][0]), SETS[number][1]))
    # The irregular verbs are common verbs too (hacer, salir, decir,
    # traer): a noun spelled as one of their forms (haces, dije, vino) is
    # left to the passes, not made a word never a verb. They are named
    # with their conjugation: salar is no common verb for salir's stem.
    common_lemmas = set()
    for name, set_name, ending in IRREGULAR_STEMS:
        common_lemmas |= {m + ending for m in hand_members(path_of(name), set_name)}
    grown, forms = grow(lemmas, common, common_lemmas)
    prefixes = set()
    for f in forms:
        for k in range(1, len(f)):
            prefixes.add(f[:k])
    for number, other in LEFT_TO.items():
        grown[number] -= {m for m in hand_members(path_of(CHECKED[other][0]), CHECKED[other][1])}
    # The first conjugation is tried first, so a rare -ar verb of the list
    # would take the forms of a common -er or -ir verb of the same stem
    # (vivar, viven; vendar, venden): only a hand-written -ar stem stands
    # before the hand-written stems of the other two.
    for number in SHADOWED_BY_AR:
        grown[83] -= set(hand_members(path_of(SETS[number][0]), SETS[number][1]))
    # The adjective test comes before the verbs', and a stem of o and a
    # takes e as well: a list adjective on a common verb's stem (vivo,
    # quedo) would take the verb's forms (vive, queda). Only a
    # hand-written adjective stem stands before a hand-written verb stem.
    grown[71] -= common
    for number, (name, set_name) in sorted(SETS.items()):
        path = path_of(name)
        hand = hand_members(path, set_name) if args.check else rewrite(path, set_name, grown[number])
        missing = [m for m in hand if m not in grown[number]]
        print("set %d %s: %d by hand, %d drawn; by hand and not drawn: %s"
              % (number, set_name, len(hand), len(set(grown[number]) - set(hand)), " ".join(missing) or "-"))
    for number, (name, set_name, kind) in sorted(CHECKED.items()):
        hand = hand_members(path_of(name), set_name)
        known = forms if kind == "word" else prefixes
        missing = [m for m in hand if m not in known]
        print("set %d %s: %d by hand; not in the list: %s" % (number, set_name, len(hand), " ".join(missing) or "-"))


if __name__ == "__main__":
    main()
