#!/usr/bin/env python3
"""Tests of the UK English lexicon generator and of the lexicon files it
wrote: the British rules on a table of source pronunciations, the authored
entries and their errors, determinism and routing on a small fixture, and
that the checked-in dictionaries are well formed and keep the held-out and
homograph words out."""

import filecmp
import importlib.util
import os
import re
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.abspath(os.path.join(HERE, "..", "..", "..", "..", ".."))
sys.dont_write_bytecode = True


def _load(name, path):
    found = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


generate = _load("engb_lexicon_generate", os.path.join(REPO, "tools", "engb-lexicon", "generate.py"))

LEXICON = os.path.join(REPO, "Engine", "Languages", "engb61", "lexicon")
HOLDOUT = os.path.join(REPO, "tests", "Engine", "Languages", "engb61", "data", "holdout.tsv")
US_HOLDOUT = os.path.join(REPO, "tests", "Engine", "Languages", "enus61", "data", "holdout.tsv")
US_FIXTURE = os.path.join(REPO, "tests", "Engine", "Languages", "enus61", "lexicon", "fixture")
FIXTURE = os.path.join(HERE, "fixture")

# The US English lexicon tests' readers of the files and its phone names:
# both programs' files have one form and one phone stream.
us_tests = _load("enus_lexicon_tests", os.path.join(REPO, "tests", "Engine", "Languages", "enus61", "lexicon",
                                                    "test_lexicon.py"))
PHONE_NAMES, VOWEL_PHONES = us_tests.PHONE_NAMES, us_tests.VOWEL_PHONES
read_lex, read_all = us_tests.read_lex, us_tests.read_all


def run_fixture(out, authored=os.path.join(FIXTURE, "ukroots.txt")):
    args = ["--cmudict", os.path.join(US_FIXTURE, "cmudict"), "--lists", os.path.join(US_FIXTURE, "lists"),
            "--authored", authored, "--holdout-spellings", os.path.join(FIXTURE, "holdout.tsv"),
            "--out", os.path.join(out, "lexicon"), "--holdout", os.path.join(out, "holdout.tsv")]
    with open(os.devnull, "w") as null:
        saved, sys.stdout = sys.stdout, null
        try:
            generate.main(args)
        finally:
            sys.stdout = saved


def read_tsv(path):
    with open(path, encoding="ascii") as f:
        return [line.rstrip("\n").split("\t") for line in f if line.strip() and not line.startswith("#")]


class BritishRules(unittest.TestCase):
    def test_words_take_their_british_vowels_stress_and_yod(self):
        table = [
            # word, source pronunciation, phones, stress digits
            # LOT, PALM and THOUGHT by spelling
            ("hot", "HH AA1 T", "h @ t", "1"),
            ("father", "F AA1 DH ER0", "f a D x r", "10"),
            ("want", "W AA1 N T", "w @ n t", "1"),
            ("quality", "K W AA1 L AH0 T IY0", "k w @ l X t i", "100"),
            ("caught", "K AA1 T", "k c t", "1"),
            ("knowledge", "N AA1 L IH0 JH", "n @ l X J", "10"),
            ("dog", "D AO1 G", "d @ g", "1"),           # LOT where the source has THOUGHT
            ("walk", "W AO1 K", "w c k", "1"),          # an a keeps THOUGHT
            ("cough", "K AO1 F", "k @ f", "1"),         # ou before a gh with no t after it: LOT
            ("coughing", "K AO1 F IH0 NG", "k @ f X G", "10"),
            ("thought", "TH AO1 T", "T c t", "1"),      # before ght: THOUGHT
            # before r: r kept, no glide; LOT only in orr and a stressed arr after w
            ("car", "K AA1 R", "k a r", "1"),
            ("north", "N AO1 R TH", "n c r T", "1"),
            ("sorry", "S AA1 R IY0", "s @ r i", "10"),
            ("story", "S T AO1 R IY0", "s t c r i", "10"),
            ("near", "N IH1 R", "n I r", "1"),
            ("square", "S K W EH1 R", "s k w E r", "1"),
            # NURSE and lettER with their r; the diphthong of fire and hour
            # and its r in one syllable where spelled so, two in flower
            ("her", "HH ER1", "h R r", "1"),
            ("letter", "L EH1 T ER0", "l E t x r", "10"),
            ("fire", "F AY1 ER0", "f Y r", "1"),
            ("hours", "AW1 ER0 Z", "W r z", "1"),
            ("flower", "F L AW1 ER0", "f l W x r", "10"),
            # a stressed NURSE before a vowel: STRUT or KIT by spelling,
            # unless a root ends in the r
            ("hurry", "HH ER1 IY0", "h H r i", "10"),
            ("courage", "K ER1 IH0 JH", "k H r X J", "10"),
            ("squirrel", "S K W ER1 AH0 L", "s k w I r x l", "10"),
            ("furry", "F ER1 IY0", "f R r i", "10"),
            ("occurring", "AH0 K ER1 IH0 NG", "x k R r X G", "010"),
            # BATH
            ("bath", "B AE1 TH", "b Aa T", "1"),
            ("after", "AE1 F T ER0", "Aa f t x r", "10"),
            ("last", "L AE1 S T", "l Aa s t", "1"),
            ("class", "K L AE1 S", "k l Aa s", "1"),
            ("passing", "P AE1 S IH0 NG", "p Aa s X G", "10"),
            ("dance", "D AE1 N S", "d Aa n s", "1"),
            ("rather", "R AE1 DH ER0", "r Aa D x r", "10"),
            # ... and where it stays TRAP
            ("traffic", "T R AE1 F IH0 K", "t r A f X k", "10"),   # f before a vowel
            ("gas", "G AE1 S", "g A s", "1"),                       # a single s
            ("mass", "M AE1 S", "m A s", "1"),                      # listed
            ("plastic", "P L AE1 S T IH0 K", "p l A s t X k", "10"),  # -astic
            ("hand", "HH AE1 N D", "h A n d", "1"),                 # a nasal outside the roots
            ("ask", "AE0 S K", "A s k", "0"),                       # unstressed
            # a secondary stress: BATH in a listed compound part only
            ("aftershave", "AE2 F T ER0 SH EY1 V", "Aa f t x r S e v", "201"),
            ("broadcast", "B R AO1 D K AE2 S T", "b r c d k Aa s t", "12"),
            ("aspiration", "AE2 S P ER0 EY1 SH AH0 N", "A s p x r e S x n", "2010"),
            # TRAP, not square's vowel, for an a before rr or before r, a
            # vowel and a consonant; square's before -ing, -ious and e
            ("charity", "CH EH1 R AH0 T IY0", "C A r X t i", "100"),
            ("marriage", "M EH1 R IH0 JH", "m A r X J", "10"),
            ("caramel", "K EH1 R AH0 M AH0 L", "k A r x m x l", "100"),
            ("caring", "K EH1 R IH0 NG", "k E r X G", "10"),
            ("various", "V EH1 R IY0 AH0 S", "v E r i x s", "100"),
            ("parent", "P EH1 R AH0 N T", "p E r x n t", "10"),
            ("sarah", "S EH1 R AH0", "s E r x", "10"),
            # the yod after t, d, n where the spelling has it
            ("tune", "T UW1 N", "t y u n", "1"),
            ("new", "N UW1", "n y u", "1"),
            ("during", "D UH1 R IH0 NG", "d y U r X G", "10"),
            ("noon", "N UW1 N", "n u n", "1"),
            ("do", "D UW1", "d u", "1"),
            ("true", "T R UW1", "t r u", "1"),
            # reductions the word stage leaves to the dictionary
            ("secretary", "S EH1 K R AH0 T EH2 R IY0", "s E k r x t r i", "100"),
            ("library", "L AY1 B R EH0 R IY2", "l Y b r x r i", "100"),
            ("territories", "T EH1 R IH0 T AO2 R IY0 Z", "t E r X t r i z", "100"),
            # the vowel of -tary and -tory goes in a long word, spelled apart
            # from its r or r-coloured; -tory keeps it after the main stress,
            # and a word of three syllables keeps it
            ("documentary", "D AA2 K Y AH0 M EH1 N T ER0 IY0", "d @ k y x m E n t r i", "2010"),
            ("introductory", "IH2 N T R AH0 D AH1 K T ER0 IY0", "I n t r x d H k t x r i", "20100"),
            ("notary", "N OW1 T ER0 IY0", "n o t x r i", "100"),
            ("ceremony", "S EH1 R AH0 M OW2 N IY0", "s E r x m x n i", "1000"),
            ("administrative", "AE0 D M IH1 N AH0 S T R EY2 T IH0 V", "A d m I n X s t r x t X v", "01000"),
            ("fertile", "F ER1 T AH0 L", "f R r t Y l", "10"),
            ("civilization", "S IH2 V AH0 L IH0 Z EY1 SH AH0 N", "s I v X l Y z e S x n", "20210"),
            ("creative", "K R IY0 EY1 T IH0 V", "k r i e t X v", "010"),   # EY1 stays
            ("vary", "V EH1 R IY0", "v E r i", "10"),                       # too short
            # British weak vowels: the reduced KIT for the schwa spelled i or
            # in -et, -ess, -ness ...
            ("possible", "P AA1 S AH0 B AH0 L", "p @ s X b x l", "100"),
            ("market", "M AA1 R K AH0 T", "m a r k X t", "10"),
            ("goodness", "G UH1 D N AH0 S", "g U d n X s", "10"),
            ("element", "EH1 L AH0 M AH0 N T", "E l x m x n t", "100"),       # -ment keeps schwa
            ("historical", "HH IH0 S T AO1 R IH0 K AH0 L", "h X s t @ r X k x l", "0100"),  # LOT before -ical
            # British stress
            ("ballet", "B AE0 L EY1", "b A l e", "10"),
            ("cabaret", "K AE2 B ER0 EY1", "k A b x r e", "100"),
            ("buffet", "B AH0 F EY1", "b x f e", "01"),     # a reduced first vowel: listed, not ruled
            ("rotate", "R OW1 T EY2 T", "r o t e t", "01"),
            ("rotated", "R OW1 T EY2 T IH0 D", "r o t e t X d", "010"),
            ("estate", "IH0 S T EY1 T", "X s t e t", "01"),
        ]
        for word, arpabet, phones, digits in table:
            with self.subTest(word):
                self.assertEqual(generate.british(word, arpabet), (phones.split(), digits))

    def test_the_short_vowel_before_r_and_a_vowel_is_told_by_its_spelling(self):
        table = [
            ("very", "v E r i", True), ("merit", "m E r X t", True), ("territory", "t E r X t r i", True),
            ("spirit", "s p I r X t", True), ("lyric", "l I r X k", True), ("squirrel", "s k w I r x l", True),
            ("experiment", "X k s p E r X m x n t", True),
            # the long vowel of near and square, spelled otherwise
            ("vary", "v E r i", False), ("hero", "h I r o", False), ("serious", "s I r i x s", False),
            ("aerial", "E r i x l", False), ("whereas", "w E r A z", False),
            # no vowel after the r, or a short and a long one in one word
            ("merchant", "m R r C x n t", False), ("perilous", "p E r x l x s", True),
            ("ferriwary", "f E r i w E r i", False),
        ]
        for key, phones, short in table:
            with self.subTest(key):
                self.assertEqual(generate.short_before_r(key, phones.split()), short)

    def test_unknown_symbols_and_vowelless_words_are_refused(self):
        for arpabet in ("HH M", "SH", "B AX1 T", "B AH3 T", ""):
            with self.subTest(arpabet):
                self.assertIsNone(generate.british("word", arpabet))

    def test_one_table_gives_every_vowel_a_program_phone(self):
        self.assertEqual(set(generate.SOURCE_CLASSES.values()) | set(generate.BEFORE_R.values()) |
                         {"BATH", "LOT", "FIRE", "HOUR", "lettER", "commA", "reduced"}, set(generate.BRITISH_VOWELS))
        self.assertTrue(generate.LEXICON_PHONES <= set(PHONE_NAMES))
        # The flap, the glottal stop, the centring glide and the r-coloured
        # composites are the rules'; BATH is the one composite written.
        self.assertFalse({"F", "?", "GAP", "#", "c@", "a@", "H@"} & generate.LEXICON_PHONES)
        self.assertIn("Aa", generate.LEXICON_PHONES)


class BlockSet(unittest.TestCase):
    def test_a_marked_plural_is_listed_with_its_possessive_too(self):
        lexicon = {"miracle": ("m I r x k L".split(), "100"), "miracles": ("m I r x k L z".split(), "100"),
                   "merits": ("m E r X t s".split(), "10"), "vary": ("v E r i".split(), "10")}
        routes = {k: "roots3" for k in lexicon}
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, generate.BLOCK_SET)
            # merits is not marked (its entry holds no -s morph): its
            # possessive keeps its own morph, and needs no second member.
            self.assertEqual(generate.write_block_set(path, lexicon, routes, "0", {"miracles", "vary"}), 4)
            with open(path, encoding="ascii") as f:
                members = f.read().split("700 inp")[1].split()
        self.assertEqual(members, ["merits", "miracle", "miracles", "miracles'"])


class Authored(unittest.TestCase):
    def read(self, text):
        with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
            f.write(text)
        try:
            return generate.read_authored(f.name)
        finally:
            os.unlink(f.name)

    def test_sections_and_entries(self):
        got = self.read("# why\n[UKroots1]\n# group\ntomato 010 t x m a t o\n[UKroots2]\ngarage 10 g A r a Z\n")
        self.assertEqual(got, {"UKroots1": {"tomato": ("t x m a t o".split(), "010")},
                               "UKroots2": {"garage": ("g A r a Z".split(), "10")}})

    def test_bad_entries_are_refused_with_their_line(self):
        table = [
            ("tomato 010 t x m a t o\n", ":1: not an entry"),                 # before any section
            ("[UKroots1]\nto-mato 010 t x m a t o\n", ":2: not an entry"),    # a key the lookups cannot hold
            ("[UKroots1]\ntomato 010\n", ":2: not an entry"),                 # no phones
            ("[UKroots1]\ntomato 10 t x m a t o\n", ":2: bad phones"),        # a digit short
            ("[UKroots1]\ntomato 010 t x m ah t o\n", ":2: bad phones"),      # not a phone
            ("[UKroots1]\ntomato 013 t x m a t o\n", ":2: bad phones"),       # not a stress digit
            ("[UKroots1]\nvase 1 v a z\n[UKroots2]\nvase 1 v e s\n", ":4: vase is listed twice"),
        ]
        for text, message in table:
            with self.subTest(text):
                with self.assertRaisesRegex(ValueError, re.escape(message)):
                    self.read(text)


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
        self.assertEqual(names, sorted([n + ".lex" for n in generate.DICTIONARY_NUMBERS] +
                                       ["homographs.tsv", generate.BLOCK_SET]))
        _, mismatch, errors = filecmp.cmpfiles(os.path.join(self.first, "lexicon"),
                                               os.path.join(self.second, "lexicon"), names, shallow=False)
        self.assertEqual((mismatch, errors), ([], []))
        self.assertTrue(filecmp.cmp(os.path.join(self.first, "holdout.tsv"),
                                    os.path.join(self.second, "holdout.tsv"), shallow=False))

    def test_authored_entries_have_their_dictionaries_and_routing_is_us_englishs(self):
        table = [
            ("tomato", ["UKroots1"]), ("garage", ["UKroots2"]),
            ("kenya", ["places"]), ("adam", ["pnames"]),
            ("walk", ["roots5"]), ("walked", ["eng_words"]),
            ("walks", []),                        # a regular plural, left out for walk
            ("record", []), ("records", []),      # homographs: set aside
            ("butter", ["roots1a"]), ("sing", ["roots5"]),  # held out, and kept
        ]
        for key, dicts in table:
            with self.subTest(key):
                self.assertEqual(self.where(key), dicts)
        head, entries, _ = self.dicts["UKroots1"]
        self.assertEqual((head, entries), (["lexicon", "UKroots1", "24", "inp", "phone", "1"],
                                           {"tomato": (10, "t x m a t o".split())}))
        self.assertEqual(self.dicts["UKroots2"][0][:3], ["lexicon", "UKroots2", "25"])
        self.assertEqual(self.dicts["roots3"][1]["mark"], (1, "m a r k".split()))   # START keeps its r

    def test_held_out_words_are_the_given_spellings_found_in_the_source(self):
        rows = read_tsv(os.path.join(self.first, "holdout.tsv"))
        self.assertEqual(rows, [["butter", "b H t x r", "10"], ["sing", "s I G", "1"]])

    def test_homographs_keep_every_british_pronunciation(self):
        rows = read_tsv(os.path.join(self.first, "lexicon", "homographs.tsv"))
        self.assertEqual(rows[:2], [["record", "1", "10", "r E k x r d"], ["record", "2", "01", "r X k c r d"]])

    def test_an_authored_word_that_is_held_out_or_a_homograph_stops_the_run(self):
        authored = os.path.join(self.tmp.name, "clash.txt")
        with open(authored, "w") as f:
            f.write("[UKroots1]\nsing 1 s I G\nrecord 10 r E k c d\n")
        with self.assertRaisesRegex(ValueError, "held out: record sing"):
            run_fixture(os.path.join(self.tmp.name, "clash"), authored)


class InflectionsOfAuthoredRoots(unittest.TestCase):
    # A generated inflection that says the generated reading of an
    # authored root would keep, looked up whole before its root, the
    # reading the authored entry mends.
    def test_only_inflections_saying_the_mended_root_are_left_out(self):
        lexicon = {
            "schedule": ("s k E J U l".split(), "10"),       # mended below
            "schedules": ("s k E J U l z".split(), "10"),
            "scheduled": ("s k E J U l d".split(), "10"),
            "scheduling": ("s k E J U l X G".split(), "100"),
            "buffet": ("b x f e".split(), "01"),             # mended below
            "buffeted": ("b H f X t X d".split(), "100"),    # the other word
            "weekend": ("w i k E n d".split(), "21"),        # authored as generated
            "weekends": ("w i k E n d z".split(), "21"),
            "walk": ("w c k".split(), "1"),                  # not authored
            "walked": ("w c k t".split(), "1"),
            "schedulers": ("s k E J U l x r z".split(), "100"),  # no regular inflection
        }
        routes = {w: "eng_words" for w in lexicon}
        routes.update({"schedule": "roots4", "buffet": "roots1b", "weekend": "roots5", "walk": "roots5"})
        routes["schedulings"] = "places"
        lexicon["schedulings"] = ("s k E J U l X G z".split(), "100")   # a place stays whole
        authored = {"UKroots1": {"schedule": ("S E d y u l".split(), "10"),
                                 "buffet": ("b U f e".split(), "10"),
                                 "weekend": ("w i k E n d".split(), "21")}}
        self.assertEqual(generate.inflections_of_authored(lexicon, routes, authored),
                         {"schedules", "scheduled", "scheduling"})

    def test_the_checked_in_words_hold_none_of_the_mended_roots_inflections(self):
        dicts = read_all(LEXICON)
        for word in ("schedules", "scheduled", "lieutenants", "tomatoes", "vitamins", "zebras", "herbs"):
            with self.subTest(word):
                self.assertNotIn(word, dicts["eng_words"][1])


class CheckedInData(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dicts = read_all(LEXICON)
        cls.holdout = read_tsv(HOLDOUT)
        cls.homographs = {row[0] for row in read_tsv(os.path.join(LEXICON, "homographs.tsv"))}

    def test_files_are_well_formed_and_a_key_stands_in_one_dictionary(self):
        self.assertEqual(sorted(self.dicts), sorted(generate.DICTIONARY_NUMBERS))
        key = re.compile(r"^[a-z']+$")
        seen = {}
        for name, (head, entries, order) in self.dicts.items():
            with self.subTest(name):
                self.assertEqual(head, ["lexicon", name, str(generate.DICTIONARY_NUMBERS[name]),
                                        "inp", "phone", str(len(order))])
                self.assertEqual(order, sorted(order, key=lambda k: k.encode("ascii")))
                for k in order:
                    self.assertNotIn(k, seen, "%s in %s and %s" % (k, seen.get(k), name))
                    seen[k] = name
                    pattern, phones = entries[k]
                    self.assertRegex(k, key)
                    self.assertTrue(set(phones) <= generate.LEXICON_PHONES, k)
                    vowels = sum(p in VOWEL_PHONES for p in phones)
                    self.assertGreater(vowels, 0, k)
                    self.assertTrue(pattern == 0 or len(str(pattern)) <= vowels, k)
                    self.assertTrue(set(str(pattern)) <= set("012"), k)

    def test_held_out_words_are_us_englishs_and_kept_in_the_dictionaries(self):
        # The hold-out measures the letter rules; users get every word.
        words = [row[0] for row in self.holdout]
        self.assertGreaterEqual(len(words), 2000)
        self.assertEqual(set(words), {row[0] for row in read_tsv(US_HOLDOUT)})
        found = {}
        for name, (_, entries, _) in self.dicts.items():
            found.update({w: entries[w] for w in words if w in entries})
            self.assertFalse(self.homographs & set(entries), name)
        for word, phones, digits in self.holdout:
            self.assertEqual(sum(p in VOWEL_PHONES for p in phones.split()), len(digits), word)
            if word in found:
                self.assertEqual(found[word][1], phones.split(), word)
            else:
                # Left out for its singular: the -s stripper says it; or
                # an inflection of an authored root, read through that root.
                pattern = generate.us.pattern_value(digits)
                authored = set(self.dicts["UKroots1"][1]) | set(self.dicts["UKroots2"][1])
                self.assertTrue(us_tests.left_out_as_plural(word, pattern, phones.split(), self.dicts) or
                                any(b in authored for b in generate.us.inflection_bases(word)), word)

    def test_the_block_set_lists_the_possessive_of_every_marked_member(self):
        with open(os.path.join(LEXICON, generate.BLOCK_SET), encoding="ascii") as f:
            members = {w for line in f if not line.startswith("#")
                       for w in line.replace("set schwa.block_set 700 inp", "").split() if w != "+"}
        marked = set()
        for name in self.dicts:
            read_lex(os.path.join(LEXICON, name + ".lex"), marked)
        self.assertEqual({w + "'" for w in members & marked}, {w for w in members if w.endswith("'")})

    def test_the_files_hold_no_regular_plural_left_to_prune(self):
        keep = generate.us.read_keep(os.path.join(REPO, "tools", "engb-lexicon", generate.us.PLURAL_KEEP))
        entries = {k: (name, pattern, phones) for name, (_, es, _) in self.dicts.items()
                   for k, (pattern, phones) in es.items()}
        self.assertEqual(generate.us.regular_plurals(entries, keep), {})
        self.assertNotIn("dogs", entries)

    def test_known_words(self):
        table = [("roots5", "tune", 1, "t y u n"), ("roots1a", "bath", 1, "b Aa T"),
                 ("roots2", "hot", 1, "h @ t"), ("roots1b", "car", 1, "k a r"),
                 ("roots3", "letter", 10, "l E t x r"),
                 ("roots5", "secretary", 100, "s E k r x t r i"),
                 ("UKroots2", "garage", 10, "g A r a Z"), ("UKroots1", "tomato", 10, "t x m a t o")]
        for name, word, pattern, phones in table:
            with self.subTest(word):
                self.assertEqual(self.dicts[name][1][word], (pattern, phones.split()))


if __name__ == "__main__":
    unittest.main()
