// Suffixes: words through the program's real path (the text stage, the
// word stage's steps, the phrase-level pass), read as the phones the word
// stage leaves, with the pronouncing dictionaries switched off (the root
// goes to the letter rules) and bound (the root comes from the root
// dictionaries); and the frame's rules on words laid on the chart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Engine/Languages/enus61/letters/letter_accuracy.h"
#include "tests/Engine/Languages/enus61/us_english.h"

namespace {

std::string joined(const std::vector<std::string>& v) {
  std::string j;
  for (const std::string& p : v) j += (j.empty() ? "" : " ") + p;
  return j;
}
bool ends_with(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

struct Case {
  const char* word;
  const char* phones;
};

// No dictionary knows these words: the ending is cut, the root repaired
// and pronounced by the letter rules, the ending's phones voiced or made a
// syllable by the word stage.
TEST(Suffixes, InflectedWordsWithoutDictionaries) {
  enus61_accuracy::Runner run;
  ASSERT_TRUE(run.ready());
  const Case cases[] = {
      // -s after a voiced sound, a voiceless one, a sibilant; -es after
      // sh, ch, x, ss and zz drops its e with the root's.
      {"dogs", "d a g z"}, {"cats", "k A t s"}, {"dances", "d A n s X z"}, {"judges", "d Z H d Z X z"},
      {"wishes", "w I S X z"}, {"churches", "t S R t S X z"}, {"boxes", "b a k s X z"}, {"classes", "k l A s X z"},
      {"fizzes", "f I z X z"}, {"horses", "h c r s X z"}, {"houses", "h A w s X z"} /* as the lexicon has it */,
      // Stems whose e is the root's (clause, diffuse).
      {"clausing", "k l c z X G"}, {"diffused", "d X f y u z d"},
      // -ies of a y root, -oes of an o root, one-syllable -oes, and -yes
      // whose e is silent.
      {"flies", "f l a y z"}, {"heroes", "h i r o z"}, {"toes", "t o z"}, {"boyes", "b c y z"},
      // -ed as t, d and X d; the e and the doubled consonant repaired.
      {"walked", "w c k t"}, {"needed", "n i F X d"}, {"hoped", "h o p t"}, {"hopped", "h a p t"},
      {"raised", "r e z d"}, {"danced", "d A n s t"}, {"nursed", "n R s t"}, {"changed", "t S e n d Z d"},
      {"bubbled", "b H b x l d"}, {"haggled", "h A g x l d"}, {"sampled", "s A m p x l d"}, {"refereed", "r E f x r i d"}, {"entered", "E n t R d"}, {"fixed", "f I k s t"},
      {"controlled", "k x n t r o l d"} /* con- reduced before the stressed root */,
      // The last syllable of a longer root takes no e back (reasoned, and the
      // -ig of wulig-er, whose g stays hard).
      {"reasoned", "r i z x n d"}, {"wuliger", "w u l X g R"},
      // -ing, with the e put back or the double undone; -er and -est with
      // y turned back from i; -ly, and -ably with its le put back (its vowel
      // before the l goes with the doubled l, as the dictionary says it).
      {"hoping", "h o p X G"}, {"hopping", "h a p X G"}, {"loving", "l H v X G"}, {"making", "m e k X G"},
      {"falling", "f c l X G"}, {"passing", "p A s X G"}, {"happier", "h A p i R"}, {"happiest", "h A p i x s t"},
      // The root before a doubled -est keeps its short vowel (saddest, hottest).
      {"saddest", "s A F x s t"}, {"hottest", "h a F x s t"}, {"wettest", "w E F x s t"},
      // The e of range comes back, though the root looks like rang.
      {"ranging", "r e n d Z X G"}, {"ranger", "r e n d Z R"},
      {"dillinger", "d I l X G R"}, {"langer", "l A G R"} /* names: no -inge or -ange verb before -er */,
      {"munger", "m H G R"}, {"gower", "g A w R"}, {"weber", "w E b R"} /* roots that take no e */,
      {"heidler", "h a y F x l R"}, {"lassiter", "l A s a y F R"}, {"follower", "f a l o R"},
      {"smoothest", "s m u D x s t"} /* roots that take the e */,
      {"rituals", "r I t S u x l z"} /* a listed -al word, cut after its u */,
      // A vowel and y are one vowel before an ending, not a root and -y
      // (destroy-ed, boy-er); a root's silent e before -y still goes
      // (lace-y, joe-y).
      {"destroyed", "d X s t r c y d"}, {"boyer", "b c y R"}, {"lacey", "l e s i"}, {"joey", "d Z o i"},
      // The e of bathe and clothe comes back though bath and cloth are words.
      {"bathed", "b e D d"}, {"clothing", "k l o D X G"},
      // Roots whose e no letter case puts back (forge, ignore, yoke, revere).
      {"forger", "f c r d Z R"}, {"ignored", "I g n c r d"}, {"yoked", "y o k t"}, {"reverence", "r E v R x n s"},
      // The e of a -ce, -the, -iate or -tle root that no case of the repair sees.
      {"forced", "f c r s t"}, {"voicing", "v c y s X G"}, {"soothing", "s u D X G"},
      {"negotiating", "n X g o S i e F X G"}, {"settled", "s E F x l d"}, {"tickled", "t I k x l d"}, {"dismantled", "d X s m A n t x l d"},
      // ... and never comes back to brew, annex, blossom or orphan.
      {"brewed", "b r u d"}, {"annexed", "A n E k s t"}, {"blossomed", "b l a s x m d"}, {"orphaned", "c r f x n d"},
      {"signaled", "s I g n x l d"}, {"seesawed", "s i s c d"},
      {"chewed", "t S u d"}, {"customers", "k H s t x m R z"}, {"loathed", "l o D d"},
      // Short vowels before one consonant and an ending (span-ish, sev-ered).
      {"spanish", "s p A n X S"}, {"severed", "s E v R d"}, {"seven", "s E v x n"},
      {"purchasing", "p R t S x s X G"}, {"fiction", "f I k S x n"}, {"pacifist", "p A s X f X s t"},
      {"examined", "X g z A m X n d"}, {"activist", "A k t I v X s t"}, {"regimen", "r E d Z X m x n"},
      {"promising", "p r o m X s X G"}, {"pathogen", "p A T x d Z x n"}, {"monopolist", "m a n x p x l X s t"},
      {"mention", "m E n S x n"}, {"functional", "f H G k S x n x l"},
      {"medalist", "m E F x l X s t"}, {"convalescence", "k a n v x l E s x n s"} /* convalesce keeps its e */,
      // A root of two letters takes its e back (age, ice), an -esce root keeps
      // it so that sc says s (adolesce), and quiv keeps its i short.
      {"aging", "e d Z X G"}, {"iced", "a y s t"}, {"adolescence", "A F x l E s x n s"}, {"quivering", "k w I v R X G"},
      // -ment is cut after g, and the e of judge comes back.
      {"judgment", "d Z H d Z m x n t"},
      // A root whose e goes with it before -es, and ones whose double is their own.
      {"catastrophes", "k x t A s t r x f i z"}, {"scoffed", "s k c f t"}, {"offing", "c f X G"},
      {"studied", "s t H F i d"}, {"quickly", "k w I k l i"}, {"amicably", "A m X k x b l i"}, {"forcibly", "f c r s x b l i"},
      // The repaired root is the one the letter rules list (trouse: z).
      {"trousers", "t r A w z R z"},
      // The s of news and means is voiced as a plural's is.
      {"news", "n u z"}, {"means", "m i n z"},
      // Roots that only look suffixed keep their ending.
      {"bus", "b H s"}, {"lens", "l E n z"}, {"famous", "f e m x s"}, {"water", "w c F R"},
      {"mother", "m H D R"}, {"ceiling", "s i l X G"},
      // ... and so do their inflections (memb-er, fin-ish, surviv-e, bod-y).
      {"members", "m E m b R z"}, {"finished", "f I n X S t"}, {"gathering", "g A D R X G"},
      {"torments", "t c r m E n t s"}, {"ferments", "f R m E n t s"},
      {"survived", "s R v a y v d"},
      // ... whole derivations whose cut root would move the stress (photograph-er, hypnot-ize, cash-ier).
      {"photographers", "f x t a g r x f R z"}, {"hypnotized", "h I p n x t a y z d"}, {"cashiers", "k A S i r z"},
      // ... or would move the stress, harden a c or lengthen a vowel (experiment-al, critic-ize, divis-ional,
      // profess-ional, colon-ist, collectiv-ize).
      {"experimental", "X k s p E r X m E n t x l"}, {"criticized", "k r I F X s a y z d"}, {"divisional", "d X v I Z x n x l"},
      {"professional", "p r x f E S x n x l"}, {"colonist", "k a l x n X s t"},
      {"collectivized", "k x l E k t X v a y z d"},
      {"bodies", "b a F i z"}, {"married", "m E r i d"}, {"ferried", "f E r i d"},
      // Endings that are the root's own or a compound's last word: kindr-ed,
      // wretch-ed, sea-b-ed, headr-est, lingu-ist.
      {"kindred", "k I n d r X d"}, {"wretched", "r E t S X d"}, {"seabed", "s i b E d"},
      {"headrests", "h E d r E s t s"}, {"linguists", "l I G g w X s t s"}, {"wisdom", "w I z d x m"},
      // ... despic-able, reson-ance, elastom-ers, crew-m-en, breast-f-ed.
      {"despicable", "d X s p I k x b x l"}, {"resonance", "r E z x n x n s"}, {"elastomers", "X l A s t x m R z"},
      {"crewmen", "k r u m X n"}, {"breastfed", "b r E s t f E d"},
      // The y of play and the n of green are the root's, whose inflections
      // would otherwise lose it again (pla-y, gre-en).
      {"playing", "p l e X G"}, {"sprayed", "s p r e d"}, {"greened", "g r i n d"}, {"rallied", "r A l i d"},
      {"saying", "s e X G"}, {"payer", "p e R"}, {"toyed", "t c y d"},
      // Names whose ending a cut would misread: the e of a -le verb put back
      // (kessl-er), a voiceless th (smith-ers), a silent b or g (quimb-y,
      // wegn-er), the z of waltz (holz-er), the r of her (perr-y).
      {"kessler", "k E s l R"}, {"smithers", "s m I D R z"}, {"quimby", "k w I m b i"},
      {"wegner", "w E g n R"}, {"holzer", "h o l z R"}, {"perry", "p E r i"},
      // ... and the silent b of wimb-ish and wimber-ly, the er of her in ferr-er.
      {"wimbish", "w I m b X S"}, {"wimberly", "w I m b R l i"}, {"ferrer", "f E r R"},
      // ... or an e that lengthens the vowel of a root of one short syllable (parr-ish, ral-ey).
      {"parrish", "p E r X S"}, {"raley", "r A l i"}, {"leggings", "l E g X G z"},
      // The forms of a verb stressed after its prefix, which the cut root would stress on the prefix (evict-ed).
      {"evicted", "X v I k t X d"}, {"enforcing", "E n f c r s X G"},
  };
  for (const Case& c : cases) EXPECT_EQ(joined(run.pronounce(c.word)), c.phones) << c.word;
}

// A reduced vowel before a root's last r becomes R across the syllable
// boundary before -ing; the boundary moves after the r, and the words
// after it are still spoken (moving it used to raise a rule error that
// left the instance mute).
TEST(Suffixes, SchwaBeforeARootsLastR) {
  enus61_accuracy::Runner run;
  ASSERT_TRUE(run.ready());
  EXPECT_EQ(joined(run.pronounce("coloring")), "k H l R X G");
  EXPECT_EQ(joined(run.pronounce("dogs")), "d a g z");
}

// The ending alone, where the root's letters are another matter.
TEST(Suffixes, EndingsWithoutDictionaries) {
  enus61_accuracy::Runner run;
  ASSERT_TRUE(run.ready());
  const Case cases[] = {
      {"pianos", "o z"},        {"potatoes", "o z"},   {"buses", "X z"},        {"lenses", "s X z"},
      {"gases", "s X z"},       {"taxes", "k s X z"},  {"axes", "k s X z"},     {"movies", "v i z"},
      {"skis", "k i z"},        {"wanted", "t X d"},   {"visited", "X d"},      {"supposedly", "x d l i"},
      {"latest", "x s t"},      {"teacher", "t S R"},
  };
  for (const Case& c : cases) {
    const std::string got = joined(run.pronounce(c.word));
    EXPECT_TRUE(ends_with(got, std::string(" ") + c.phones)) << c.word << ": " << got;
  }
  // Not plurals: the letters are the root's, no -s of the word stage.
  for (const char* w : {"series", "species", "crisis"}) EXPECT_FALSE(ends_with(joined(run.pronounce(w)), "z")) << w;
}

// Held-out words are in no dictionary; their roots are: the root
// dictionary's phones and the ending's make the lexicon's word.
TEST(Suffixes, RootsFromTheDictionaries) {
  enus61_accuracy::Runner run(true);
  ASSERT_TRUE(run.ready());
  const Case cases[] = {
      {"abolishes", "x b a l X S X z"}, {"achieved", "x t S i v d"},       {"acquainted", "x k w e n t X d"},
      {"adapting", "x d A p t X G"},    {"adjudged", "x d Z H d Z d"},       {"accountants", "x k A w n t x n t s"},
      {"acrobats", "A k r x b A t s"},  {"adhesives", "A d h i s X v z"}, {"agonies", "A g x n i z"},
      {"aliens", "e l i x n z"},        {"allured", "x l U r d"},        {"ambitions", "A m b I S x n z"},
  };
  for (const Case& c : cases) EXPECT_EQ(joined(run.pronounce(c.word)), c.phones) << c.word;
}

// A plural whose root ends in ie as it stands keeps its ie, so the root is
// stressed as its singular is (kilocalorie), where a y root read the word
// anew.
TEST(Suffixes, PluralsOfIeRootsKeepTheirRoot) {
  enus61_accuracy::Runner run(true);
  ASSERT_TRUE(run.ready());
  EXPECT_EQ(joined(run.pronounce("kilocalories")), "k I l x k A l x r i z");
  EXPECT_EQ(run.stress(), "20100");
}

// The frame's rules on a word laid on the chart: its letters, a blank and
// a word token over the letters; the root candidate is the whole word.
class Frame : public enus61_test::Program {
 protected:
  void lay(const std::string& w) {
    insert_text(ptr("chart_start"), ptr("input_end"), (w + " ").c_str());
    insert_word(at(0), at(static_cast<int>(w.size())));
    set_ptr("word_start", at(0));
    set_ptr("word_end", at(static_cast<int>(w.size())));
    set_ptr("root_start", at(0));
    set_ptr("root_end", at(static_cast<int>(w.size())));
    for (const char* g : {"root_found", "suffix_count", "skip_suffix_checks", "suffix_stress_type", "origin_class"})
      set_global(g, 0);
    set_global("root_changed", 1);
    set_global("root_count", 1);
  }
  uint32_t at(int k) const { return mark_after("inp", k); }
  // A new instance, for the next row of a table.
  void fresh() {
    TearDown();
    SetUp();
  }
  int32_t suffixes(int a, int b) { return run("suffixes", ptr_cell(0, at(a)), ptr_cell(1, at(b))); }
  std::string morph_names() const {
    std::string out;
    for (int32_t v : names("morph")) out += std::string(out.empty() ? "" : " ") + enus61::kStreamTable[stream("morph")].fields[0].value_names[v];
    return out;
  }
};

TEST_F(Frame, ARootMustBeLeftBeforeTheSuffix) {
  struct Row {
    const char* word;
    int suffix_start;
    int32_t result;
    int16_t origin;
  };
  const Row rows[] = {
      {"hoping", 3, 0, 0},   // a vowel and two letters before -ing
      {"flying", 3, 0, 0},   // y counts as the vowel
      {"string", 3, 94, 0},  // no vowel before -ing
      {"water", 3, 94, 0},   // a root that only looks suffixed
      {"dossier", 5, 94, 3}, // the same, of French origin
  };
  for (const Row& row : rows) {
    lay(row.word);
    set_global("e_restore_mode", 1);
    set_global("schwa_l_deletable", 1);
    EXPECT_EQ(run("potential_suffix", ptr_cell(0, at(row.suffix_start))), row.result) << row.word;
    EXPECT_EQ(global("origin_class"), row.origin) << row.word;
    // A refusal clears the repairs the ending allowed; an acceptance keeps them.
    EXPECT_EQ(global("e_restore_mode"), row.result == 0 ? 1 : 0) << row.word;
    EXPECT_EQ(global("schwa_l_deletable"), row.result == 0 ? 1 : 0) << row.word;
    fresh();
  }
  // The checks skipped once, for the next cut only.
  lay("string");
  set_global("skip_suffix_checks", 1);
  EXPECT_EQ(run("potential_suffix", ptr_cell(0, at(3))), 0);
  run("insert_suffix", ptr_cell(0, at(3)));
  EXPECT_EQ(global("skip_suffix_checks"), 0);
  EXPECT_EQ(run("potential_suffix", ptr_cell(0, at(3))), 94);
  fresh();
  // A vowel in an earlier morph does not count.
  lay("asting");
  insert("morph", at(0), at(1), {static_cast<uint8_t>(value("morph", "name", "root"))});
  EXPECT_EQ(run("potential_suffix", ptr_cell(0, at(3))), 94);
}

TEST_F(Frame, TheSuffixDictionaryGivesPhonesMorphAndStress) {
  struct Row {
    const char* word;
    int from, to;
    const char* phones;
    int16_t stress;
  };
  const Row rows[] = {
      {"walked", 4, 6, "d", 0},        {"singing", 4, 7, "X G", 0},  {"employee", 6, 8, "i", 1},
      {"realize", 4, 7, "Y z", 2},     {"musician", 5, 8, "x n", 0}, {"comedian", 5, 8, "i x n", 0},
      {"magical", 5, 7, "x l", 0},     {"fertile", 4, 7, "x l", 0},   {"summary", 4, 7, "x r i", 0},
      {"civilization", 5, 12, "x z e S x n", 0},
      // -er, -izer and -ful with the reduced vowel written out before the
      // r and the l; the word stage makes x r one R where they share a
      // syllable.
      {"teacher", 5, 7, "x r", 0},     {"organizer", 5, 9, "Y z x r", 2}, {"careful", 4, 7, "f x l", 0},
      // The endings whose letters the root would read with a vowel too
      // many or a full one: -ancy and -ency one action, -ular, -tial and
      // -tious with their sounds.
      {"infancy", 3, 7, "x n s i", 0}, {"fluency", 3, 7, "x n s i", 0}, {"popular", 3, 7, "y x l R", 0},
      {"partial", 3, 7, "S x l", 0},   {"fractious", 4, 9, "S x s", 0},
      {"stationary", 3, 10, "S x n E r i", 2},
  };
  for (const Row& row : rows) {
    lay(row.word);
    ASSERT_EQ(suffixes(row.from, row.to), 0) << row.word;
    EXPECT_EQ(phone_text(), row.phones) << row.word;
    EXPECT_EQ(morph_names(), "suf") << row.word;
    EXPECT_EQ(global("suffix_count"), 1) << row.word;
    EXPECT_EQ(global("suffix_stress_type"), row.stress) << row.word;
    fresh();
  }
  // -ary after a secondary stress has the full vowel (dictionary).
  lay("dictionary");
  set_global("suffix_stress_type", 2);
  ASSERT_EQ(suffixes(7, 10), 0);
  EXPECT_EQ(phone_text(), "E r i");
  fresh();
  // Another dialect: the US-only reading gives the morph and no phones.
  lay("fertile");
  set_global("dialect", global("dialect_uk"));
  ASSERT_EQ(suffixes(4, 7), 0);
  EXPECT_EQ(phone_text(), "");
  EXPECT_EQ(morph_names(), "suf");
  EXPECT_EQ(global("suffix_count"), 1);
  fresh();
  // An ending the dictionary lacks: nothing inserted, and the cut still
  // shortens the candidate.
  lay("blorfqz");
  EXPECT_EQ(suffixes(5, 7), 94);
  run("insert_suffix", ptr_cell(0, at(5)));
  EXPECT_EQ(phone_text(), "");
  EXPECT_EQ(morph_names(), "");
  EXPECT_EQ(ptr("root_end"), at(5));
  EXPECT_EQ(global("suffix_count"), 0);
}

// -al between -ic and -ly is not spoken: the two endings become one
// morph, with the phones of -ly.
TEST_F(Frame, AlBetweenIcAndLyMergesWithLy) {
  lay("basically");
  insert("morph", at(7), at(9), {static_cast<uint8_t>(value("morph", "name", "suf"))});
  insert("phone", at(7), at(9), {static_cast<uint8_t>(value("phone", "name", "l")), static_cast<uint8_t>(value("phone", "name", "i"))});
  set_global("suffix_count", 1);
  ASSERT_EQ(suffixes(5, 7), 0);
  EXPECT_EQ(phone_text(), "l i");
  EXPECT_EQ(morph_names(), "suf");
  EXPECT_EQ(global("suffix_count"), 1);
  // The morph now begins where -al did.
  const int sn = stream("morph");
  uint32_t t = rvm::right(in_, at(5), sn);
  while (t != 0 && rvm::is_mark(t)) t = rvm::right(in_, t, sn);
  ASSERT_NE(t, 0u);
  EXPECT_EQ(rvm::tok_right(t), at(9));
}

// The repairs on a root laid alone.
TEST_F(Frame, RootRepairs) {
  struct Row {
    const char* root;
    const char* rule;
    const char* letters;
    int32_t result;
  };
  // insert_e on roots no dictionary holds (a dictionary root is kept as
  // it is).
  const Row rows[] = {
      {"blop", "insert_e", "blope", 0},       {"glanc", "insert_e", "glance", 0}, {"flomp", "insert_e", "flomp", 94},
      {"zarit", "insert_e", "zarit", 0},      {"zwish", "insert_e", "zwish", 94}, {"ach", "insert_e", "ache", 0},
      {"glung", "insert_e", "glunge", 0}, {"plung", "insert_e", "plunge", 0}, {"hop", "insert_e", "hop", 0},
      {"strangl", "insert_e", "strangle", 0}, {"torment", "insert_e", "tormente", 0},
      {"hopp", "two_to_one", "hop", 0},      {"fall", "two_to_one", "fall", 0}, {"patroll", "two_to_one", "patrol", 0},
      {"corbell", "two_to_one", "corbel", 0},
      {"err", "two_to_one", "err", 0},       {"hop", "two_to_one", "hop", 94},  {"happi", "i_to_y", "happy", 0},
      {"ski", "i_to_y", "ski", 94},
  };
  for (const Row& row : rows) {
    lay(row.root);
    set_global("e_restore_mode", 1);
    EXPECT_EQ(run(row.rule), row.result) << row.root << " " << row.rule;
    EXPECT_EQ(letters(), std::string(row.letters) + "  ") << row.root << " " << row.rule;
    fresh();
  }
  // With the mode at 2 the e goes back without a test.
  lay("hop");
  set_global("e_restore_mode", 2);
  EXPECT_EQ(run("insert_e"), 0);
  EXPECT_EQ(letters(), "hope  ");
}

// The tagger's word features decide the -s cut before the letters do.
TEST_F(Frame, PluralTypeAndOriginDecideTheSCut) {
  struct Row {
    const char* word;
    const char* pl_type;
    const char* origin;
    int32_t result;
    int root_end;  // letters left in the root
  };
  const Row rows[] = {
      {"chaos", "s", "undfn", 0, 4},      // only the last letter, whatever precedes it
      {"boxes", "es", "undfn", 0, 3},     // -es with its e
      {"chaos", "sing", "undfn", 94, 5},  // a root of set 367
      {"chassis", "sing", "frnch", 94, 7}, // French: never cut
      {"physics", "sing", "undfn", 94, 7}, // set 368
      {"glass", "s", "undfn", 94, 5},     // a doubled s is the root's
  };
  for (const Row& row : rows) {
    lay(row.word);
    const int sn = stream("word");
    uint32_t t = rvm::right(in_, at(0), sn);
    while (t != 0 && rvm::is_mark(t)) t = rvm::right(in_, t, sn);
    ASSERT_NE(t, 0u);
    const rvm_stream_decl& d = enus61::kStreamTable[sn];
    rvm::tok_data(t)[d.field_offsets[rvm::field_number(enus61::manifest(), "word", "pl_type")]] =
        static_cast<uint8_t>(value("word", "pl_type", row.pl_type));
    rvm::tok_data(t)[d.field_offsets[rvm::field_number(enus61::manifest(), "word", "origin")]] =
        static_cast<uint8_t>(value("word", "origin", row.origin));
    EXPECT_EQ(run("strip_s"), row.result) << row.word << " " << row.pl_type;
    EXPECT_EQ(ptr("root_end"), at(row.root_end)) << row.word << " " << row.pl_type;
    EXPECT_EQ(phone_text(), row.result == 0 ? "s" : "") << row.word;
    fresh();
  }
}

// A stripper whose ending matches claims the word, cut or not: -er after
// e is a root's (career), after other letters an ending.
TEST_F(Frame, TheFirstStripperWhoseEndingMatchesEndsThePass) {
  lay("career");
  EXPECT_EQ(run("strip_er"), 0);
  EXPECT_EQ(ptr("root_end"), at(6));
  fresh();
  lay("string");
  EXPECT_EQ(run("strip_suffixes"), 0);
  EXPECT_EQ(ptr("root_end"), at(6)) << "-ing claimed, but no root left";
  EXPECT_EQ(morph_names(), "");
  fresh();
  lay("teacher");
  EXPECT_EQ(run("strip_suffixes"), 0);
  EXPECT_EQ(ptr("root_end"), at(5));
  // The ending's phone, and the root looked up after the cut.
  EXPECT_EQ(phone_text(), "t i C x r");
  EXPECT_EQ(global("root_found"), 1);
}

}  // namespace
