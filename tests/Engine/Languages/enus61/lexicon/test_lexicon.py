#!/usr/bin/env python3
"""Tests of the US English lexicon generator and of the lexicon files it
wrote: the phone mapping on a table of words, routing, determinism, and
that the checked-in dictionaries are well formed, hold every held-out word
as the hold-out gives it, and keep the homographs out."""

import filecmp
import os
import re
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.abspath(os.path.join(HERE, "..", "..", "..", "..", ".."))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(REPO, "tools", "enus-lexicon"))
import generate  # noqa: E402

LEXICON = os.path.join(REPO, "Engine", "Languages", "enus61", "lexicon")
HOLDOUT = os.path.join(REPO, "tests", "Engine", "Languages", "enus61", "data", "holdout.tsv")
FIXTURE = os.path.join(HERE, "fixture")

# The name values of the program's phone stream.
PHONE_NAMES = ("GAP b p d t F ? k g D T v f z s Z S J C h m n G r l y w i I e E A X Xx H x R L "
               "@ c@ a@ Aa H@ a u U o c Y W O #").split()
VOWEL_PHONES = set("i I e E A X Xx H x R L @ c@ a@ Aa H@ a u U o c Y W O".split())


def run_fixture(out):
    args = ["--cmudict", os.path.join(FIXTURE, "cmudict"), "--lists", os.path.join(FIXTURE, "lists"),
            "--out", os.path.join(out, "lexicon"), "--holdout", os.path.join(out, "holdout.tsv"),
            "--authored", os.path.join(FIXTURE, "garoots.txt")]
    with open(os.devnull, "w") as null:
        saved, sys.stdout = sys.stdout, null
        try:
            generate.main(args)
        finally:
            sys.stdout = saved


def read_lex(path, marks=None):
    """(header fields, {key: (pattern, phones)}, keys in file order); the
    keys whose pattern carries the -s ending's mark go into marks."""
    head, entries, order = None, {}, []
    with open(path, encoding="ascii") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("#"):
                continue
            fields = line.split(" ")
            if head is None:
                head = fields
                continue
            pattern = fields[1]
            if pattern.endswith("s"):
                pattern = pattern[:-1]
                if marks is not None:
                    marks.add(fields[0])
            entries[fields[0]] = (int(pattern), fields[2:])
            order.append(fields[0])
    return head, entries, order


def read_all(folder):
    return {name[:-4]: read_lex(os.path.join(folder, name))
            for name in sorted(os.listdir(folder)) if name.endswith(".lex")}


class Mapping(unittest.TestCase):
    def test_words_map_to_phones_and_stress(self):
        table = [
            # source pronunciation, phones, stress digits
            ("AH0 B AE1 N D AH0 N", "x b A n d x n", "010"),         # abandon: reduced AH
            ("B AH1 T ER0", "b H t R", "10"),                       # butter: stressed AH, ER0
            ("B AH1 T AH0 N", "b H t x n", "10"),                   # button: schwa + n, no flap
            ("B AA1 T AH0 L", "b a t x l", "10"),                   # bottle: schwa + l
            ("R OW1 Z IH0 Z", "r o z X z", "10"),                   # roses: reduced IH
            ("K EY0 AA1 T IH0 K", "k e a t X k", "010"),            # chaotic: unstressed EY stays
            ("K R IH0 EY1 T", "k r I e t", "01"),                   # IH0 before a vowel keeps I
            ("EH2 JH AH0 K EY1 SH AH0 N", "E J x k e S x n", "2010"),  # education
            ("T R EH1 ZH ER0", "t r E Z R", "10"),
            ("Y UW1 ZH AH0 W AH0 L", "y u Z x w x l", "100"),       # usual: glides
            ("S IH1 NG IH0 NG", "s I G X G", "10"),
            ("DH AH0", "D x", "0"),
            ("TH IH1 NG", "T I G", "1"),
            ("N OY1 Z", "n O z", "1"),
            ("T AW1 AH0 L", "t W x l", "10"),
            ("F AY1 ER0", "f Y R", "10"),
            ("HH AE1 P IY0", "h A p i", "10"),                      # final IY0 stays i
            ("W UH1 D", "w U d", "1"),
            ("K AO1 T", "k c t", "1"),
            ("JH AH1 JH", "J H J", "1"),
            ("CH ER1 CH", "C R C", "1"),
        ]
        for arpabet, phones, digits in table:
            with self.subTest(arpabet):
                self.assertEqual(generate.map_phones(arpabet), (phones.split(), digits))

    def test_unknown_symbols_and_vowelless_words_are_refused(self):
        for arpabet in ("HH M", "SH", "B AX1 T", "B AH3 T", ""):
            with self.subTest(arpabet):
                self.assertIsNone(generate.map_phones(arpabet))

    def test_pattern_values(self):
        for digits, value in (("010", 10), ("2010", 2010), ("0", 0), ("000", 0), ("1", 1),
                              ("2000100", 2000100), ("202020202", 202020202),
                              ("2020202020", 2020202020), ("2202020202", 0)):
            with self.subTest(digits):
                self.assertEqual(generate.pattern_value(digits), value)

    def test_mapped_phones_are_program_phones(self):
        self.assertTrue(generate.LEXICON_PHONES <= set(PHONE_NAMES))
        self.assertFalse({"F", "?", "GAP", "#"} & generate.LEXICON_PHONES)


class Generation(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.first = os.path.join(cls.tmp.name, "first")
        cls.second = os.path.join(cls.tmp.name, "second")
        run_fixture(cls.first)
        run_fixture(cls.second)
        cls.dicts = read_all(os.path.join(cls.first, "lexicon"))

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def where(self, key):
        return [name for name, (_, entries, _) in self.dicts.items() if key in entries]

    def test_two_runs_write_the_same_bytes(self):
        names = sorted(os.listdir(os.path.join(self.first, "lexicon")))
        self.assertIn("eng_words.lex", names)
        _, mismatch, errors = filecmp.cmpfiles(os.path.join(self.first, "lexicon"),
                                               os.path.join(self.second, "lexicon"), names, shallow=False)
        self.assertEqual((mismatch, errors), ([], []))
        self.assertTrue(filecmp.cmp(os.path.join(self.first, "holdout.tsv"),
                                    os.path.join(self.second, "holdout.tsv"), shallow=False))

    def test_routing(self):
        table = [
            ("aalborg", ["places"]),    # marked as a place by the source
            ("kenya", ["places"]),      # a country, not an ordinary word
            ("aalto", ["pnames"]),      # marked as a name by the source
            ("adam", ["pnames"]),       # a first name, not an ordinary word
            ("mark", ["roots3"]),       # a first name that is an ordinary word too
            ("walk", ["roots5"]),
            ("walked", ["eng_words"]),  # inflections of an entry are whole words
            ("walks", []),              # a regular plural: the -s stripper finds walk
            ("judges", []),
            ("yachts", ["roots5"]),     # said with another vowel than yacht: a root, kept
            ("walking", []),            # a regular -ing form: the -ing stripper finds walk
            ("singing", []),
            ("thing", ["roots5"]),      # not an inflection of "th"
            ("taped", ["eng_words"]),
            ("chad", ["roots1b"]),      # not an inflection of "cha"
            ("record", []),             # a homograph: set aside
            ("records", []),            # and its -s form, noun or verb
            ("recorded", ["eng_words"]),  # a verb alone: its variants are free
            ("adam's", []),             # a possessive of an entry
            ("a.m.", []), ("all-out", []), ("hmm", []), ("zzz", []),
        ]
        for key, dicts in table:
            with self.subTest(key):
                self.assertEqual(self.where(key), dicts)

    def test_first_pronunciation_is_kept(self):
        _, roots2, _ = self.dicts["roots2"]
        self.assertEqual(roots2["either"], (10, "i D R".split()))
        _, roots5, _ = self.dicts["roots5"]
        self.assertEqual(roots5["wanted"], (10, "w c n t X d".split()))

    def test_homographs_keep_every_pronunciation(self):
        with open(os.path.join(self.first, "lexicon", "homographs.tsv"), encoding="ascii") as f:
            rows = [line.rstrip("\n").split("\t") for line in f if not line.startswith("#")]
        self.assertEqual(rows, [["record", "1", "10", "r E k R d"], ["record", "2", "01", "r X k c r d"],
                                ["records", "1", "10", "r E k R d z"], ["records", "2", "01", "r X k c r d z"]])

    def test_header_names_the_dictionary_and_counts_its_entries(self):
        head, entries, _ = self.dicts["places"]
        self.assertEqual(head, ["lexicon", "places", "12", "inp", "phone", "2"])
        self.assertEqual(sorted(entries), ["aalborg", "kenya"])
        self.assertEqual(entries["aalborg"], (10, "c l b c r g".split()))

    def test_an_authored_entry_takes_the_sources_place_in_garoots(self):
        head, entries, _ = self.dicts["GAroots"]
        self.assertEqual((head[1:3], head[-1]), (["GAroots", "24"], "1"))
        self.assertEqual(entries, {"chaotic": (10, "k e a t X k".split())})
        self.assertNotIn("chaotic", self.dicts["roots1b"][1])


def left_out_as_plural(word, pattern, phones, dicts):
    """True when word, with this entry, is a regular plural or -ing form the
    generator leaves out for its root in dicts (read_all's form)."""
    entries = {word: ("eng_words", pattern, phones)}
    for stem in (word[:-1], word[:-2], word[:-3]):
        for name, (_, es, _) in dicts.items():
            if stem in es:
                entries[stem] = (name, es[stem][0], es[stem][1])
    if word in generate.left_out(entries):
        return True
    # The plural of a left-out -ing form (beatings): both strippers say it.
    if word.endswith("ings"):
        for name, (_, es, _) in dicts.items():
            if word[:-4] in es and phones == es[word[:-4]][1] + ["X", "G", "z"]:
                return True
    return False


class RegularIngs(unittest.TestCase):
    def test_ing_forms_that_say_their_root_and_the_ending_are_left_out(self):
        def e(name, pattern, phones):
            return (name, pattern, phones.split())
        entries = {
            "walk": e("roots5", 1, "w c k"), "walking": e("eng_words", 10, "w c k X G"),
            "finish": e("roots2", 10, "f I n X S"), "finishing": e("eng_words", 100, "f I n X S X G"),
            # the root's letters would change (a silent e, a doubled consonant)
            "make": e("roots3", 1, "m e k"), "making": e("eng_words", 10, "m e k X G"),
            "swim": e("roots5", 1, "s w I m"), "swimming": e("eng_words", 10, "s w I m X G"),
            # another stress than the root's, or other phones
            "begin": e("roots1b", 1, "b X g I n"), "beginning": e("eng_words", 10, "b X g I n X G"),
            "read": e("roots4", 1, "r i d"), "reading": e("eng_words", 10, "r E d X G"),
            # its plural is an entry, which needs it as its stem; a root in -ing
            "catering": e("eng_words", 100, "k e t R X G"), "cater": e("roots1b", 10, "k e t R"),
            "caterings": e("roots1b", 100, "k e t R X G z"),
            "ow": e("roots4", 1, "o"), "owing": e("roots4", 10, "o X G"),
            "talk": e("roots5", 1, "t c k"), "talking": e("eng_words", 10, "t c k X G"),
        }
        self.assertEqual(generate.regular_ings(entries, keep={"talking"}),
                         {"walking": "walk", "finishing": "finish"})


class RegularPlurals(unittest.TestCase):
    def test_plurals_that_say_their_singular_and_its_ending_are_left_out(self):
        def e(name, pattern, phones):
            return (name, pattern, phones.split())
        entries = {
            "girl": e("roots2", 1, "g R l"), "girls": e("eng_words", 1, "g R l z"),
            "cat": e("roots1b", 1, "k A t"), "cats": e("eng_words", 1, "k A t s"),
            "boss": e("roots1a", 1, "b c s"), "bosses": e("roots1a", 10, "b c s X z"),
            "horse": e("roots2", 1, "h c r s"), "horses": e("eng_words", 10, "h c r s X z"),
            "teacher": e("roots5", 10, "t i C R"), "teachers": e("eng_words", 10, "t i C R z"),
            # another vowel than the singular's: the stripper would say it otherwise
            "dog": e("roots1b", 1, "d c g"), "dogs": e("roots1b", 1, "d a g z"),
            # an ending that is not the one the word stage gives
            "kit": e("roots2", 1, "k I t"), "kits": e("eng_words", 1, "k I t z"),
            "box": e("roots1a", 1, "b a k s"), "boxs": e("eng_words", 1, "b a k s s"),
            # the stress moves, or the syllabic ending takes no unstressed digit
            "permit": e("roots4", 10, "p R m I t"), "permits": e("eng_words", 1, "p R m I t s"),
            "fuse": e("roots2", 1, "f y u z"), "fuses": e("eng_words", 1, "f y u z X z"),
            # names and places, as the plural or the singular, stay whole
            "jame": e("roots2", 1, "J e m"), "james": e("pnames", 1, "J e m z"),
            "mary": e("pnames", 10, "m E r i"), "marys": e("eng_words", 10, "m E r i z"),
            # a whole word can be the singular
            "building": e("eng_words", 10, "b I l d X G"), "buildings": e("eng_words", 10, "b I l d X G z"),
            # an authored root is never left out, and an authored singular counts
            "tomato": e("UKroots1", 10, "t x m a t o"), "tomatos": e("UKroots2", 10, "t x m a t o z"),
            "garage": e("UKroots2", 10, "g A r a Z"), "garages": e("eng_words", 100, "g A r a Z X z"),
            # one step: the plural of a plural left out stays
            "bi": e("roots1a", 1, "b Y"), "bis": e("roots1a", 1, "b Y z"), "bises": e("eng_words", 10, "b Y z X z"),
            # a listed exception
            "kid": e("roots2", 1, "k I d"), "kids": e("eng_words", 1, "k I d z"),
        }
        self.assertEqual(generate.regular_plurals(entries, keep={"kids"}),
                         {"girls": "girl", "cats": "cat", "bosses": "boss", "horses": "horse",
                          "teachers": "teacher", "buildings": "building", "garages": "garage", "bis": "bi"})
        self.assertEqual(generate.regular_plurals(entries)["kids"], "kid")

    def test_the_s_ending_marks_plurals_kept_whole_but_no_singular(self):
        def e(name, phones):
            return (name, 1, phones.split())
        entries = {
            "dog": e("roots1b", "d c g"), "dogs": e("roots1b", "d a g z"),
            "boss": e("eng_words", "b a s"), "bosses": e("roots1a", "b c s X z"),
            "jones": e("eng_words", "J o n z"), "joneses": e("eng_words", "J o n z X z"),
            "cat": e("roots1b", "k A t"), "cats": e("eng_words", "k A t s"),
            "hero": e("roots2", "h i r o"), "heroes": e("roots2", "h i r o z"),
            # a y made ies, a noun's and a verb's
            "company": e("roots1b", "k H m p x n i"), "companies": e("eng_words", "k H m p x n i z"),
            "carry": e("roots1b", "k E r i"), "carries": e("eng_words", "k E r i z"),
            # an ending that is not the one the word stage gives after the phone before it
            "kit": e("roots2", "k I t"), "kits": e("eng_words", "k I t z"),
            # -es is a syllable after anything but o: james is no plural of jam
            "jam": e("roots2", "J A m"), "james": e("roots2", "J e m z"),
            # no singular entry, or a name for one
            "lens": e("eng_words", "l E n z"),
            "mary": e("pnames", "m E r i"), "marys": e("eng_words", "m E r i z"),
            "wood": e("roots5", "w U d"), "woods": e("pnames", "w U d z"),
            # a listed singular in -s
            "new": e("roots4", "n u"), "news": e("eng_words", "n u z"),
        }
        self.assertEqual(generate.s_endings(entries, singulars={"news"}),
                         {"dogs", "bosses", "joneses", "cats", "heroes", "companies", "carries"})

    def test_the_singulars_are_the_lists_own_block(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "kept.txt")
            with open(path, "w", encoding="ascii") as f:
                f.write("# Plurals\n# kept\ndogs\n\n# Singulars in -s: kept\n# too\nnews\nlens\n\n"
                        "# Plurals in -ves\nhalves\n")
            self.assertEqual(generate.read_singulars(path), {"news", "lens"})
            self.assertEqual(generate.read_keep(path), {"dogs", "news", "lens", "halves"})

    def test_long_patterns(self):
        # A syllabic ending adds a digit, and a pattern that no longer fits
        # is written 0, as the generator writes any such pattern.
        long = 202020202
        for plural_pattern, left_out in ((long * 10, True), (0, False)):
            entries = {"ax": ("roots1a", long, "a k s".split()),
                       "axes": ("eng_words", plural_pattern, "a k s X z".split())}
            self.assertEqual("axes" in generate.regular_plurals(entries), left_out)
        entries = {"ax": ("roots1a", 2020202020, "a k s".split()), "axes": ("eng_words", 0, "a k s X z".split())}
        self.assertIn("axes", generate.regular_plurals(entries))

    def test_pruning_the_files_agrees_with_a_run_from_the_sources(self):
        with tempfile.TemporaryDirectory() as tmp:
            run_fixture(os.path.join(tmp, "generated"))
            source = generate.read_source(os.path.join(FIXTURE, "cmudict", "cmu-pronouncing-dictionary", "index.js"))
            lists = generate.read_lists(os.path.join(FIXTURE, "lists"))
            lexicon, routes, homographs, holdout, counts = generate.build(source, *lists)
            generate.apply_authored(lexicon, routes, homographs, holdout,
                                    generate.read_authored(os.path.join(FIXTURE, "garoots.txt")), counts)
            whole = os.path.join(tmp, "whole")
            generate.write_all(whole, os.path.join(tmp, "holdout.tsv"), lexicon, routes, homographs, holdout,
                               counts, "0.0.1")
            self.assertIn("walks", read_all(whole)["eng_words"][1])
            with open(os.devnull, "w") as null:
                saved, sys.stdout = sys.stdout, null
                try:
                    generate.main(["--prune-files", "--out", whole])
                finally:
                    sys.stdout = saved
            names = sorted(os.listdir(whole))
            _, mismatch, errors = filecmp.cmpfiles(whole, os.path.join(tmp, "generated", "lexicon"), names,
                                                   shallow=False)
            self.assertEqual((mismatch, errors), ([], []))
            # Pruned files stay as they are.
            self.assertEqual(generate.prune_files(whole, generate.DICTIONARY_NUMBERS), {})


class HoldoutDraw(unittest.TestCase):
    def test_draw_is_fixed_and_spread(self):
        words = ["%s%s" % (first, "x" * n) for first in "abcdefghijklmnopqrstuvwxyz" for n in range(1, 12)]
        words = [w + str(i) for w in words for i in range(30)]
        first = generate.pick_holdout(words)
        self.assertEqual(first, generate.pick_holdout(list(reversed(words))))
        self.assertEqual({w[0] for w in first}, set("abcdefghijklmnopqrstuvwxyz"))
        self.assertEqual({len(w) for w in first}, {len(w) for w in words})


class CheckedInData(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dicts = read_all(LEXICON)
        with open(HOLDOUT, encoding="ascii") as f:
            cls.holdout = [line.rstrip("\n").split("\t") for line in f if not line.startswith("#")]
        with open(os.path.join(LEXICON, "homographs.tsv"), encoding="ascii") as f:
            cls.homographs = {line.split("\t")[0] for line in f if not line.startswith("#")}

    def test_every_dictionary_is_there(self):
        self.assertEqual(sorted(self.dicts), sorted(generate.DICTIONARY_NUMBERS))

    def test_plurals_kept_whole_carry_the_s_ending_and_singulars_do_not(self):
        marks = set()
        for name in generate.DICTIONARY_NUMBERS:
            read_lex(os.path.join(LEXICON, name + ".lex"), marks)
        for word in ("dogs", "bosses", "joneses", "mistreats", "integers"):
            self.assertIn(word, marks)
        for word in ("news", "lens", "williams", "james", "dog", "boss", "bus"):
            self.assertNotIn(word, marks)

    def test_files_are_well_formed(self):
        key = re.compile(r"^[a-z']+$")
        for name, (head, entries, order) in self.dicts.items():
            with self.subTest(name):
                self.assertEqual(head, ["lexicon", name, str(generate.DICTIONARY_NUMBERS[name]),
                                        "inp", "phone", str(len(order))])
                self.assertEqual(len(entries), len(order))
                self.assertEqual(order, sorted(order, key=lambda k: k.encode("ascii")))
                for k in order:
                    pattern, phones = entries[k]
                    self.assertRegex(k, key)
                    self.assertTrue(set(phones) <= generate.LEXICON_PHONES, k)
                    vowels = sum(p in VOWEL_PHONES for p in phones)
                    self.assertGreater(vowels, 0, k)
                    digits = str(pattern)
                    self.assertTrue(pattern == 0 or len(digits) <= vowels, k)
                    self.assertTrue(set(digits) <= set("012"), k)

    def test_a_key_stands_in_one_dictionary(self):
        seen = {}
        for name, (_, entries, _) in self.dicts.items():
            for k in entries:
                self.assertNotIn(k, seen, "%s in %s and %s" % (k, seen.get(k), name))
                seen[k] = name

    def test_held_out_words_are_in_the_dictionaries_and_homographs_are_not(self):
        # The hold-out measures the letter rules; users get every word.
        self.assertGreaterEqual(len(self.holdout), 2000)
        words = [row[0] for row in self.holdout]
        self.assertEqual(len(words), len(set(words)))
        found = {}
        for name, (_, entries, _) in self.dicts.items():
            found.update({w: entries[w] for w in words if w in entries})
            self.assertFalse(self.homographs & set(entries), name)
        for word, phones, digits in self.holdout:
            entry = (generate.pattern_value(digits), phones.split())
            if word in found:
                self.assertEqual((found[word][0], found[word][1]), entry, word)
            else:
                # Left out for its singular: the -s stripper says it.
                self.assertTrue(left_out_as_plural(word, *entry, self.dicts), word)
        self.assertEqual({w[0] for w in words}, set("abcdefghijklmnopqrstuvwxyz"))
        self.assertLessEqual(min(map(len, words)), 3)
        self.assertGreaterEqual(max(map(len, words)), 14)

    def test_held_out_rows_carry_phones_and_one_digit_per_syllable(self):
        for word, phones, digits in self.holdout:
            with self.subTest(word):
                ph = phones.split()
                self.assertTrue(set(ph) <= generate.LEXICON_PHONES)
                self.assertEqual(sum(p in VOWEL_PHONES for p in ph), len(digits))

    def test_the_files_hold_no_regular_plural_left_to_prune(self):
        keep = generate.read_keep(os.path.join(REPO, "tools", "enus-lexicon", generate.PLURAL_KEEP))
        self.assertIn("joneses", keep)
        entries = {k: (name, pattern, phones) for name, (_, es, _) in self.dicts.items()
                   for k, (pattern, phones) in es.items()}
        self.assertEqual(generate.regular_plurals(entries, keep), {})
        self.assertNotIn("girls", entries)
        self.assertIn("girl", entries)

    def test_known_words(self):
        table = [("roots3", "nation", 10, "n e S x n"),
                 ("roots5", "university", 20100, "y u n x v R s x t i"),
                 ("roots1b", "dictionary", 1020, "d I k S x n E r i"),
                 ("roots5", "the", 0, "D x"),
                 ("places", "mexico", 102, "m E k s x k o")]
        for name, word, pattern, phones in table:
            with self.subTest(word):
                self.assertEqual(self.dicts[name][1][word], (pattern, phones.split()))
        self.assertIn("record", self.homographs)
        self.assertIn("present", self.homographs)


if __name__ == "__main__":
    unittest.main()
