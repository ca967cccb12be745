// The US English word stage over words laid on the chart by hand, as the
// morph analysis and the letter rules will leave them: the word's letters
// on inp under one word token, a morph token over each morph's letters and
// the morph's phones between the morph's marks. Syllables, adjustments and
// the projection are read back as phone names, with "|" where a syllable
// begins inside the word.
#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/enus61/us_english.h"
#include "tests/Engine/Languages/enus61/word_chart.h"

namespace {

using enus61_test::Morph;
using WordStage = enus61_test::WordChartOf<enus61_test::UsEnglish>;

// ---------------------------------------------------------------------------
// Syllables.

TEST_F(WordStage, EachVowelBeginsASyllableWithTheLongestOnsetEnglishAllows) {
  struct Case {
    const char* name;
    std::vector<Morph> morphs;
    const char* syllables;
    std::vector<int32_t> stress;
  };
  const std::vector<Case> cases = {
      {"cat", {{"root", "cat", "k A t"}}, "k A t", {1}},
      {"walking", {{"root", "walk", "w c k"}, {"suf", "ing", "I G"}}, "w c | k I G", {0, 0}},
      // s, a voiceless stop and r begin one onset.
      {"extra", {{"root", "extra", "E k s t r x"}}, "E k | s t r x", {0, 0}},
      // tl is no onset: only the l begins the syllable.
      {"atlas", {{"root", "atlas", "A t l x s"}}, "A t | l x s", {0, 0}},
      // ng only closes a syllable.
      {"singer", {{"root", "singer", "s I G R"}}, "s I G | R", {0, 0}},
      {"pupil", {{"root", "pupil", "p y u p x l"}}, "p y u | p x l", {0, 0}},
      {"rescue", {{"root", "rescue", "r E s k y u"}}, "r E s | k y u", {0, 0}},
      // Two vowels in a row are two syllables.
      {"create", {{"root", "create", "k r i e t"}}, "k r i | e t", {0, 0}},
      // A prefix is cut by itself; its syllable is filled while the word has
      // one, the root's after.
      {"remake", {{"pre", "re", "r i"}, {"root", "make", "m e k"}}, "r i | m e k", {1, 0}},
      // The s of the prefix does not join the root's onset.
      {"distress", {{"pre", "dis", "d I s"}, {"root", "tress", "t r E s"}}, "d I s | t r E s", {1, 0}},
      {"unable", {{"pre", "un", "H n"}, {"root", "able", "e b x l"}}, "H n | e | b x l", {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    lay(c.morphs);
    EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
    EXPECT_EQ(phones(), c.syllables);
    EXPECT_EQ(stresses(), c.stress);
    EXPECT_EQ(global("numSylls"), static_cast<int16_t>(c.stress.size()));
  }
}

TEST_F(WordStage, SuffixesWithoutARootGetNoSyllables) {
  lay({{"suf", "s", "s"}});
  EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
  EXPECT_TRUE(stresses().empty());
  EXPECT_EQ(global("numSylls"), 0);
}

// ---------------------------------------------------------------------------
// The word loop and a word's variables.

TEST_F(WordStage, TheWordLoopRunsEveryWordAndHandsItsEndBack) {
  // Two words, each a root whose phones are on the chart.
  insert_text(ptr("chart_start"), ptr("input_end"), "bite boy ");
  insert_word(mark_after("inp", 0), mark_after("inp", 4));
  insert_word(mark_after("inp", 5), mark_after("inp", 8));
  const uint8_t root = static_cast<uint8_t>(value("morph", "name", "root"));
  insert("morph", mark_after("inp", 0), mark_after("inp", 4), {root});
  insert("morph", mark_after("inp", 5), mark_after("inp", 8), {root});
  insert("phone", mark_after("inp", 0), mark_after("inp", 4), phone_values("b Y t"));
  insert("phone", mark_after("inp", 5), mark_after("inp", 8), phone_values("b O"));
  const uint32_t first = ptr_cell(0, ptr("chart_start")), last = ptr_cell(1, mark_after("inp", 8));
  testing::internal::CaptureStderr();
  EXPECT_EQ(run("word_level_rules", first, last), 0);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(rvm::var_pointer(pvv::at(first)), mark_after("inp", 8)) << "the first variable takes the second";
  // Both words were syllabified and projected.
  EXPECT_EQ(phones(), "b a y t | b c y");
  EXPECT_EQ(stresses(), (std::vector<int32_t>{1, 1}));
  EXPECT_EQ(global("word_is_phonetic"), 0);
  EXPECT_EQ(rvmErrorThrown(in_), 0);
}

TEST_F(WordStage, ALoopWhoseBoundsMeetRunsNoWordAndStillHandsTheEndBack) {
  lay({{"root", "cat", "k A t"}});
  const uint32_t first = ptr_cell(0, word_end()), last = ptr_cell(1, word_end());
  EXPECT_EQ(run("word_level_rules", first, last), 0);
  EXPECT_TRUE(stresses().empty());
  EXPECT_EQ(rvm::var_pointer(pvv::at(first)), word_end());
}

TEST_F(WordStage, AWordOpeningWithPhoneticInputIsFlaggedByEitherOpening) {
  struct Case {
    const char* text;
    int32_t result;
    int after;  // characters the opening takes
  };
  for (const Case& c : {Case{"`[kAt]", 0, 2}, Case{"\\`[kAt]", 0, 3}, Case{"cat", 94, 0}, Case{"[kAt]", 94, 0}}) {
    SCOPED_TRACE(c.text);
    fresh();
    insert_text(ptr("chart_start"), ptr("input_end"), c.text);
    const uint32_t after = ptr_cell(1, 0);
    EXPECT_EQ(run("is_spr", ptr_cell(0, ptr("chart_start")), after), c.result);
    EXPECT_EQ(rvm::var_pointer(pvv::at(after)), c.result == 0 ? mark_after("inp", c.after) : 0u);
  }
}

TEST_F(WordStage, TheWordsOriginSetsTheClassicalFlagAndTheLetterRulesLanguage) {
  struct Case {
    const char* origin;
    int16_t classical, language;
  };
  for (const Case& c : {Case{"undfn", 0, 0}, Case{"grk", 1, 0}, Case{"latin", 1, 0}, Case{"spnsh", 0, 2},
                        Case{"frnch", 0, 3}}) {
    SCOPED_TRACE(c.origin);
    fresh();
    lay({{"root", "word", ""}});
    const uint32_t w = tokens("word").at(0);
    const rvm_stream_decl& d = enus61::kStreamTable[stream("word")];
    rvm::tok_data(w)[d.field_offsets[rvm::field_number(enus61::manifest(), "word", "origin")]] =
        static_cast<uint8_t>(value("word", "origin", c.origin));
    set_global("suffixStress", 3);
    set_global("numPrefixes", 2);
    set_global("morphs_changed", 0);
    rvm::set_int(in_, handle("stressPattern"), 102);
    EXPECT_EQ(run("init_eng_symbolic_vars"), 0);
    EXPECT_EQ(global("classicalOrigin"), c.classical);
    EXPECT_EQ(global("word_origin_lang"), c.language);
    EXPECT_EQ(global("suffixStress"), 0);
    EXPECT_EQ(word("stressPattern"), 0);
    // The morph analysis starts over.
    EXPECT_EQ(global("numPrefixes"), 0);
    EXPECT_EQ(global("morphs_changed"), 1);
    EXPECT_EQ(global("morph_analysis_state"), 1);
    EXPECT_EQ(global("compound_split_allowed"), 1);
  }
}

// ---------------------------------------------------------------------------
// Range deletions.

TEST_F(WordStage, ADeletedSyllableMergesIntoTheNeighbourOnItsDissolvedSide) {
  lay({{"root", "walking", "w c k I G"}});
  EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
  ASSERT_EQ(phones(), "w c | k I G");
  const uint32_t middle = rvm::tok_right(tokens("syllable").at(0));
  // Same position: refused.
  EXPECT_EQ(run("delete_syll_from_left", ptr_cell(0, middle), ptr_cell(1, middle)), 94);
  EXPECT_EQ(stresses().size(), 2u);
  // From the left: the first syllable now reaches the word's end.
  EXPECT_EQ(run("delete_syll_from_left", ptr_cell(0, middle), ptr_cell(1, word_end())), 0);
  EXPECT_EQ(phones(), "w c k I G");
  ASSERT_EQ(tokens("syllable").size(), 1u);
  EXPECT_EQ(rvm::tok_right(tokens("syllable").at(0)), word_end());

  fresh();
  lay({{"root", "walking", "w c k I G"}});
  EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
  const uint32_t mid = rvm::tok_right(tokens("syllable").at(0));
  // From the right: the second syllable starts at the word's start; the
  // start stays a boundary.
  EXPECT_EQ(run("delete_syll_from_right", ptr_cell(0, word_start()), ptr_cell(1, mid)), 0);
  ASSERT_EQ(tokens("syllable").size(), 1u);
  EXPECT_EQ(rvm::tok_left(tokens("syllable").at(0)), word_start());
}

TEST_F(WordStage, DeletingAMorphFromTheLeftLetsTheMorphBeforeReachOver) {
  lay({{"root", "cat", "k A t"}, {"suf", "s", "s"}, {"suf", "s", "s"}});
  const uint32_t a = rvm::tok_left(tokens("morph").at(1)), b = word_end();
  EXPECT_EQ(run("delete_morph_from_left", ptr_cell(0, a), ptr_cell(1, b)), 0);
  ASSERT_EQ(tokens("morph").size(), 1u);
  EXPECT_EQ(rvm::tok_right(tokens("morph").at(0)), b);
  EXPECT_EQ(run("delete_morph_from_left", ptr_cell(0, 0), ptr_cell(1, b)), 94) << "a null position";
}

// ---------------------------------------------------------------------------
// Adjustments before syllables.

TEST_F(WordStage, EndingsTakeTheFormThePhoneBeforeThemAsksFor) {
  struct Case {
    std::vector<Morph> morphs;
    const char* phones;
  };
  const std::vector<Case> cases = {
      {{{"root", "cat", "k A t"}, {"suf", "s", "s"}}, "k A t s"},
      {{{"root", "dog", "d c g"}, {"suf", "s", "s"}}, "d c g z"},
      {{{"root", "bus", "b H s"}, {"suf", "s", "s"}}, "b H s X z"},
      {{{"root", "judge", "J H J"}, {"suf", "s", "s"}}, "J H J X z"},
      {{{"root", "walk", "w c k"}, {"suf", "ed", "d"}}, "w c k t"},
      {{{"root", "want", "w a n t"}, {"suf", "ed", "d"}}, "w a n t X d"},
      {{{"root", "nod", "n a d"}, {"suf", "ed", "d"}}, "n a d X d"},
      {{{"root", "play", "p l e"}, {"suf", "ed", "d"}}, "p l e d"},
      // A final y said as in happy is the vowel of apply before -er and -ing
      // after m (stymying, the -meyer names); after f, n, r, d or l it stays
      // (fluffier, funnier, carrying, sturdier, and the -ly of costlier and
      // sillier).
      {{{"root", "stymy", "s t Y m i"}, {"suf", "ing", "I G"}}, "s t Y m Y I G"},
      // -ings too, though the -ing it begins with ends no morph.
      {{{"root", "stymy", "s t Y m i"}, {"suf", "ings", "I G z"}}, "s t Y m Y I G z"},
      {{{"root", "fluffy", "f l H f i"}, {"suf", "er", "R"}}, "f l H f i R"},
      {{{"root", "funny", "f H n i"}, {"suf", "er", "R"}}, "f H n i R"},
      {{{"root", "carry", "k A r i"}, {"suf", "ing", "I G"}}, "k A r i I G"},
      {{{"root", "costly", "k c s t l i"}, {"suf", "er", "R"}}, "k c s t l i R"},
      {{{"root", "happy", "h A p i"}, {"suf", "er", "R"}}, "h A p i R"},
      {{{"root", "neumey", "n u m i"}, {"suf", "er", "R"}}, "n u m Y R"},
      {{{"root", "sturdy", "s t R d i"}, {"suf", "er", "R"}}, "s t R d i R"},
      {{{"root", "happy", "h A p i"}, {"suf", "ness", "n x s"}}, "h A p i n x s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phones);
    fresh();
    lay(c.morphs);
    EXPECT_EQ(run_on_word("pre_syll_phone_adjustments"), 0);
    EXPECT_EQ(phones(), c.phones);
  }
}

TEST_F(WordStage, OnlyAMorphOfTheEndingsKindIsAdjusted) {
  lay({{"root", "cats", "k A t s"}, {"suf", "s", "z"}});
  const uint32_t root_end = rvm::tok_right(tokens("morph").at(0));
  // A root of several phones is no ending; z is no plural ending's phone.
  EXPECT_EQ(run("adjust_plur_poss_pronunc", ptr_cell(0, word_start()), ptr_cell(1, root_end)), 94);
  EXPECT_EQ(run("adjust_plur_poss_pronunc", ptr_cell(0, root_end), ptr_cell(1, word_end())), 94);
  EXPECT_EQ(run("adjust_past_tense_pronunc", ptr_cell(0, root_end), ptr_cell(1, word_end())), 94);
  // A morph that does not end in y is not the final-y rule's.
  EXPECT_EQ(run("adjust_final_y", ptr_cell(0, root_end)), 94);
  EXPECT_EQ(phones(), "k A t s z");
}

TEST_F(WordStage, APluralEndingAfterAPluralMorphGoesWithItsMorph) {
  lay({{"root", "cat", "k A t"}, {"suf", "s", "s"}, {"suf", "'", "s"}});
  set_morph_field(1, "type", "s");
  testing::internal::CaptureStderr();
  EXPECT_EQ(run_on_word("pre_syll_phone_adjustments"), 0);
  testing::internal::GetCapturedStderr();
  // The possessive's morph is gone; the plural's now reaches the word end.
  ASSERT_EQ(tokens("morph").size(), 2u);
  EXPECT_EQ(rvm::tok_right(tokens("morph").at(1)), word_end());
}

// ---------------------------------------------------------------------------
// The projection of composite phones.

TEST_F(WordStage, CompositePhonesBecomeTheirSurfacePhones) {
  struct Case {
    const char* before;
    const char* after;
  };
  for (const Case& c : {Case{"b Y t", "b a y t"}, Case{"W t", "A w t"}, Case{"b O", "b c y"}, Case{"b R C", "b R t S"},
                        Case{"J E l i", "d Z E l i"}, Case{"b Aa T", "b A T"}, Case{"h R r i", "h H r i"},
                        Case{"s t o r i", "s t c r i"}, Case{"m A r i", "m E r i"}, Case{"h R", "h R"},
                        Case{"k A t", "k A t"}}) {
    SCOPED_TRACE(c.before);
    fresh();
    lay({{"root", "word", c.before}});
    EXPECT_EQ(run_on_word("break_into_phones"), 0);
    EXPECT_EQ(phones(), c.after);
  }
}

TEST_F(WordStage, ADiphthongsGlideIsNeitherAConsonantNorPlaced) {
  lay({{"root", "bite", "b Y t"}});
  EXPECT_EQ(run_on_word("break_into_phones"), 0);
  const uint32_t glide = tokens("phone").at(2);
  EXPECT_EQ(field(glide, "phone", "name"), phone("y"));
  EXPECT_EQ(field(glide, "phone", "class"), value("phone", "class", "glide"));
  EXPECT_EQ(field(glide, "phone", "place_of_artic"), value("phone", "place_of_artic", "undefined"));
  EXPECT_EQ(field(tokens("phone").at(1), "phone", "class"), value("phone", "class", "vow"));
}

TEST_F(WordStage, AnROfTheNextWordDoesNotChangeTheVowelBeforeIt) {
  // "her red": the R ends its word.
  insert_text(ptr("chart_start"), ptr("input_end"), "her red ");
  insert_word(mark_after("inp", 0), mark_after("inp", 3));
  insert_word(mark_after("inp", 4), mark_after("inp", 7));
  insert("phone", mark_after("inp", 0), mark_after("inp", 3), phone_values("h R"));
  insert("phone", mark_after("inp", 4), mark_after("inp", 7), phone_values("r E d"));
  EXPECT_EQ(run("break_into_phones", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", 3))), 0);
  EXPECT_EQ(phones(), "h R r E d");
}

// ---------------------------------------------------------------------------
// Adjustments after syllables.

TEST_F(WordStage, ALetterRootsNBeforeAVelarIsTheVelarNasal) {
  struct Case {
    const char* source;
    const char* phones;
  };
  // Only a root whose phones the letter rules made gets the phone pass.
  for (const Case& c : {Case{"no", "T I G k"}, Case{"dict", "T I n k"}, Case{"spr", "T I n k"}}) {
    SCOPED_TRACE(c.source);
    fresh();
    lay({{"root", "think", "T I n k", c.source}});
    set_global("numSylls", 1);  // a one-syllable word keeps its vowel
    testing::internal::CaptureStderr();
    EXPECT_EQ(run_on_word("post_syll_adjustments"), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(phones(), c.phones);
  }
  // A syllabic n is a vowel, and stays.
  fresh();
  lay({{"root", "think", "T I n k"}});
  const uint32_t n = tokens("phone").at(2);
  rvm::tok_data(n)[enus61::kStreamTable[stream("phone")].field_offsets[1]] =
      static_cast<uint8_t>(value("phone", "class", "vow"));
  set_ptr("curr_morph", word_start());
  set_ptr("morph_end", word_end());
  set_global("numSylls", 1);
  testing::internal::CaptureStderr();
  EXPECT_EQ(run("phone_based_rules"), 0);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(phones(), "T I n k");
  // pain|killer: the k begins the next root, which the n does not hear.
  fresh();
  lay({{"root", "pain", "p e n"}, {"root", "killer", "k I l R"}});
  set_ptr("curr_morph", word_start());
  set_ptr("morph_end", mark_after("inp", 4));
  set_global("numSylls", 1);
  testing::internal::CaptureStderr();
  EXPECT_EQ(run("phone_based_rules"), 0);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(phones(), "p e n k I l R");
}

// ---------------------------------------------------------------------------
// Vowel reduction.

TEST_F(WordStage, AnUnstressedVowelIsReducedAsItsSpellingAndTheNextPhoneSay) {
  struct Case {
    const char* letters;
    std::vector<std::string> phones;
    int vowel;  // the phone offered
    int32_t result;
    const char* after;
  };
  const std::vector<Case> cases = {
      // -on at the end of the root: schwa.
      {"lemon", {"l", "E", "m", "a", "n"}, 3, 0, "l E m x n"},
      // -an too (human, Koopman); -in before the same n is the high one
      // (cabin).
      {"human", {"h", "u", "m", "A", "n"}, 3, 0, "h u m x n"},
      {"hermann", {"h", "R", "", "m", "A", "n", ""}, 3, 0, "h R m x n"},
      {"cabin", {"k", "A", "b", "I", "n"}, 3, 0, "k A b X n"},
      // -eth ending the root is the high one, though th is no alveolar
      // (Kenneth).
      {"kenneth", {"k", "E", "n", "", "E", "T", ""}, 3, 0, "k E n X T"},
      // o is schwa before a consonant that is not alveolar (compare); e
      // there is left to the later tests (schwa before a labial).
      {"comp", {"k", "a", "m", "p"}, 1, 0, "k x m p"},
      {"lep", {"l", "E", "p"}, 1, 0, "l x p"},
      // No listed spelling: the high one before a velar, schwa before a
      // labial.
      {"uk", {"U", "k"}, 0, 0, "X k"},
      {"up", {"U", "p"}, 0, 0, "x p"},
      // e before r: schwa, then said with the r as one vowel.
      {"ter", {"t", "E", "r"}, 1, 0, "t R"},
      // A tense vowel ending the root keeps its quality.
      {"zo", {"z", "o"}, 1, 94, "z o"},
      // Before another vowel the vowel keeps its quality, e said i.
      {"eo", {"E", "o"}, 0, 94, "i o"},
      // The a of cat before k keeps its quality (lilac, Pontiac, Wozniak);
      // before ng it is reduced as any other vowel.
      {"lilac", {"l", "Y", "l", "A", "k"}, 3, 94, "l Y l A k"},
      {"tang", {"t", "A", "G", ""}, 1, 0, "t X G"},
      // The word's first vowel meets the spelling cases too: o before a
      // velar is schwa (occasion), as is a at the start of the morph
      // (again), where the velar alone would choose the high one.
      {"ok", {"a", "k"}, 0, 0, "x k"},
      {"ag", {"A", "g"}, 0, 0, "x g"},
      // Already reduced: nothing to do.
      {"ax", {"x", "k s"}, 0, 0, "x k s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letters);
    fresh();
    lay_aligned(c.letters, c.phones);
    set_global("numSylls", 2);
    EXPECT_EQ(run_on_phone("reduce_vowel", c.vowel), c.result);
    EXPECT_EQ(phones(), c.after);
  }
  // A word of one syllable keeps every vowel.
  fresh();
  lay_aligned("up", {"U", "p"});
  set_global("numSylls", 1);
  EXPECT_EQ(run_on_phone("reduce_vowel", 0), 94);
  EXPECT_EQ(phones(), "U p");
}

TEST_F(WordStage, OnlyADestressedFunctionWordHasItsVowelsReduced) {
  struct Case {
    const char* letters;
    std::vector<std::string> phones;
    int16_t level;
    int32_t result;
    const char* after;
  };
  for (const Case& c : {Case{"at", {"A", "t"}, -2, 0, "x t"}, Case{"it", {"I", "t"}, -2, 0, "X t"},
                        Case{"your", {"y", "R", "", ""}, -2, 0, "y R"}, Case{"at", {"A", "t"}, -1, 94, "A t"},
                        Case{"at", {"A", "t"}, 0, 94, "A t"}, Case{"to", {"t", "u"}, -2, 94, "t u"},
                        Case{"into", {"I", "n", "t", "u"}, -2, 94, "I n t u"}}) {
    SCOPED_TRACE(c.letters);
    fresh();
    lay_aligned(c.letters, c.phones);
    const uint32_t w = tokens("word").at(0);
    const rvm_stream_decl& d = enus61::kStreamTable[stream("word")];
    pvv::store<int16_t>(rvm::tok_data(w), d.field_offsets[rvm::field_number(enus61::manifest(), "word", "stress_level")],
                        c.level);
    EXPECT_EQ(run_on_word("reduce_funct_vowel"), c.result);
    EXPECT_EQ(phones(), c.after);
  }
}

// ---------------------------------------------------------------------------
// Liquids.

TEST_F(WordStage, AnUnstressedLiquidAfterAStressedVowelJoinsItsSyllable) {
  lay({{"root", "melon", "m E l x n"}});
  EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
  ASSERT_EQ(phones(), "m E | l x n");
  set_syllable_names({1, 0});
  set_phone_stress({1, 1, 0, 0, 0});
  EXPECT_EQ(run_on_phone("GA_liquid_resyll", 2), 0);
  EXPECT_EQ(phones(), "m E l | x n");
  EXPECT_EQ(stresses(), (std::vector<int32_t>{1, 0}));
  EXPECT_EQ(field(tokens("phone").at(2), "phone", "stress"), 1);
  // Already in the stressed syllable: nothing to do.
  EXPECT_EQ(run_on_phone("GA_liquid_resyll", 2), 94);

  // An l before a tense vowel stays the onset.
  fresh();
  lay({{"root", "melee", "m E l e"}});
  EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
  set_syllable_names({1, 0});
  set_phone_stress({1, 1, 0, 0});
  EXPECT_EQ(run_on_phone("GA_liquid_resyll", 2), 94);
  EXPECT_EQ(phones(), "m E | l e");
}

TEST_F(WordStage, ADoubledLAcrossMorphsIsSaidOnceAndAblesVowelGoesBeforeLy) {
  struct Case {
    std::vector<Morph> morphs;
    const char* phones;
  };
  const std::vector<Case> cases = {
      // -able and -ible before -ly lose the vowel before their l as well.
      {{{"root", "notable", "n o t x b x l"}, {"suf", "ly", "l i"}}, "n o | t x | b l i"},
      {{{"root", "audible", "a d x b x l"}, {"suf", "ly", "l i"}}, "a | d x | b l i"},
      // Another -ble keeps it; the doubled l is still said once.
      {{{"root", "humble", "h H m b x l"}, {"suf", "ly", "l i"}}, "h H m | b x | l i"},
      {{{"root", "full", "f U l"}, {"suf", "ly", "l i"}}, "f U | l i"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phones);
    fresh();
    lay(c.morphs);
    EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
    const std::vector<uint32_t> root = tokens("phone");
    const uint32_t root_end = rvm::tok_right(tokens("morph").at(0));
    const std::size_t last = std::string(c.morphs[0].phones).size() / 2;
    EXPECT_EQ(run("degeminate_l", ptr_cell(0, rvm::tok_left(root.at(last))), ptr_cell(1, root_end)), 0);
    EXPECT_EQ(phones(), c.phones);
  }
}

TEST_F(WordStage, AReducedVowelBeforeARootFinalLDropsBeforeIngAfterItsConsonants) {
  struct Case {
    const char* letters;
    const char* phones;
    bool dropped;
    const char* result;
  };
  const Case cases[] = {
      {"travel", "t r A v x l", true, "t r A | v l I G"},
      {"tackle", "t A k x l", true, "t A | k l I G"},
      // After s, z, b, t and d the vowel stays (hassling, dazzling, humbling, settling).
      {"hassle", "h A s x l", false, "h A | s x | l I G"},
      {"dazzle", "d A z x l", false, "d A | z x | l I G"},
      {"humble", "h H m b x l", false, "h H m | b x | l I G"},
      {"settle", "s E t x l", false, "s E | t x | l I G"},
      // A root with no vowel before the consonant keeps it.
      {"kle", "k x l", false, "k x | l I G"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letters);
    fresh();
    lay({{"root", c.letters, c.phones}, {"suf", "ing", "I G"}});
    set_morph_field(1, "type", "ing");
    EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
    const uint32_t root_end = rvm::tok_right(tokens("morph").at(0));
    EXPECT_EQ(run("delete_schwa_bef_l", ptr_cell(0, root_end)), c.dropped ? 0 : 94);
    EXPECT_EQ(phones(), c.result);
  }
  // Before another ending the vowel stays.
  fresh();
  lay({{"root", "travel", "t r A v x l"}, {"suf", "er", "R"}});
  EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
  EXPECT_EQ(run("delete_schwa_bef_l", ptr_cell(0, rvm::tok_right(tokens("morph").at(0)))), 94);
}

TEST_F(WordStage, AReducedVowelBeforeRAndAVowelDropsAfterALabialButNotInEral) {
  struct Case {
    const char* letters;
    std::vector<std::string> phones;
    int vowel;  // the reduced vowel
    int32_t result;
  };
  const Case cases[] = {
      // After a labial that follows no stop: camera said cam-ra.
      {"camera", {"k", "A", "m", "x", "r", "x"}, 3, 0},
      // -ick and -rin keep it (maverick, heparin).
      {"maverick", {"m", "A", "v", "x", "r", "X", "", "k"}, 3, 94},
      {"heparin", {"h", "E", "p", "x", "r", "X", "n"}, 3, 94},
      // -eral keeps it, after n or a labial (general, liberal).
      {"general", {"J", "E", "n", "x", "r", "x", "l"}, 3, 94},
      {"liberal", {"l", "I", "b", "x", "r", "x", "l"}, 3, 94},
      // -oral too (temporal).
      {"temporal", {"t", "E", "m", "p", "x", "r", "x", "l"}, 4, 94},
      // -ery keeps it: after a labial its final i refuses (slavery), and
      // after any other consonant the vowel stays (bakery).
      {"slavery", {"s", "l", "e", "v", "x", "r", "i"}, 4, 94},
      {"bakery", {"b", "e", "k", "x", "r", "i"}, 3, 94},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letters);
    fresh();
    lay_aligned(c.letters, c.phones);
    EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
    const uint32_t x = tokens("phone").at(static_cast<std::size_t>(c.vowel));
    set_ptr("curr_letter", rvm::tok_left(x));
    EXPECT_EQ(run("delete_schwa_r_syll", static_cast<uint32_t>(handle_offset("curr_letter"))), c.result);
    const auto laid = static_cast<std::size_t>(
        std::count_if(c.phones.begin(), c.phones.end(), [](const std::string& p) { return !p.empty(); }));
    EXPECT_EQ(tokens("phone").size(), laid - (c.result == 0 ? 1 : 0));
  }
}

TEST_F(WordStage, SchwaAndRInOneSyllableAreOneRColouredVowel) {
  lay({{"root", "sur", "s x r"}});
  const uint32_t end = ptr_cell(1, 0);
  const uint32_t x = tokens("phone").at(1);
  EXPECT_EQ(run("schwa_r_to_R", ptr_cell(0, rvm::tok_left(x)), ptr_cell(1, rvm::tok_right(x))), 0);
  (void)end;
  EXPECT_EQ(phones(), "s R");
  EXPECT_EQ(rvm::var_pointer(pvv::at(ptr_cell(2, 0))), 0u);
  // Anything but schwa and r is left.
  fresh();
  lay({{"root", "sir", "s X r"}});
  EXPECT_EQ(run_on_phone("schwa_r_to_R", 1), 94);
  EXPECT_EQ(phones(), "s X r");
}

// ---------------------------------------------------------------------------
// Consonants.

TEST_F(WordStage, ATOrDBetweenAVowelAndAnUnstressedSyllableIsFlapped) {
  struct Case {
    const char* phones;
    int consonant;
    int32_t result;
    const char* after;
    const char* ghost;
  };
  for (const Case& c : {Case{"w c t R", 2, 0, "w c | F R", "+t"}, Case{"r Y d R", 2, 0, "r Y | F R", "+d"},
                        Case{"p a r t i", 3, 0, "p a r | F i", "+t"}, Case{"w I n t R", 3, 94, "w I n | t R", "undefined"}}) {
    SCOPED_TRACE(c.phones);
    fresh();
    lay({{"root", "word", c.phones}});
    EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
    set_syllable_names({1, 0});
    EXPECT_EQ(run_on_phone("flap_or_glot_stop", c.consonant), c.result);
    EXPECT_EQ(phones(), c.after);
    EXPECT_EQ(field(tokens("phone").at(static_cast<std::size_t>(c.consonant)), "phone", "diaph_ghost"),
              value("phone", "diaph_ghost", c.ghost));
  }
}

TEST_F(WordStage, AnUnstressedTBeforeASyllabicNIsAGlottalStop) {
  lay({{"root", "button", "b H t n"}});
  set_phone_field(3, "class", "vow");
  EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
  ASSERT_EQ(phones(), "b H | t n");
  set_syllable_names({1, 0});
  set_phone_stress({1, 1, 0, 0});
  EXPECT_EQ(run_on_phone("flap_or_glot_stop", 2), 0);
  EXPECT_EQ(phones(), "b H | ? n");
  EXPECT_EQ(field(tokens("phone").at(3), "phone", "class"), value("phone", "class", "vow"));
  EXPECT_EQ(field(tokens("phone").at(3), "phone", "sonority"), value("phone", "sonority", "son"));

  // After an unstressed phone: nothing changes and the rule fails.
  fresh();
  lay({{"root", "button", "b H t n"}});
  set_phone_field(3, "class", "vow");
  EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
  set_syllable_names({1, 0});
  EXPECT_EQ(run_on_phone("flap_or_glot_stop", 2), 94);
  EXPECT_EQ(phones(), "b H | t n");
}

// With a syllable boundary before the n (button|ing), the schwa between
// becomes a syllabic n of its own and the plain n starts the next syllable:
// the pair is said as one long n, so it must not be merged into one phone.
TEST_F(WordStage, AGlottalStopBeforeASyllableBoundaryKeepsTheNOfTheNextSyllable) {
  lay({{"root", "buttoning", "b H t x n X G"}});
  EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
  ASSERT_EQ(phones(), "b H | t x | n X G");
  set_syllable_names({1, 0, 0});
  set_phone_stress({1, 1, 0, 0, 0, 0, 0});
  EXPECT_EQ(run_on_phone("flap_or_glot_stop", 2), 0);
  EXPECT_EQ(phones(), "b H | ? n | n X G");
  EXPECT_EQ(field(tokens("phone").at(3), "phone", "class"), value("phone", "class", "vow"));
  EXPECT_EQ(field(tokens("phone").at(4), "phone", "class"), value("phone", "class", "con"));
}

TEST_F(WordStage, AnSAfterAStressedVowelIsVoicedBeforeASyllabicNasal) {
  struct Case {
    const char* phones;
    int32_t result;
    const char* after;
  };
  // Before n; before m only inside the root.
  for (const Case& c : {Case{"r i s n", 0, "r i z n"}, Case{"p r I s m", 94, "p r I s m"}, Case{"b i s t", 94, "b i s t"}}) {
    SCOPED_TRACE(c.phones);
    fresh();
    lay({{"root", "word", c.phones}});
    std::vector<int16_t> stress(8, 0);
    stress[std::string(c.phones)[0] == 'p' ? 2 : 1] = 1;
    set_phone_stress(stress);
    const int s = std::string(c.phones)[0] == 'p' ? 3 : 2;
    EXPECT_EQ(run_on_phone("voice_phone_s", s), c.result);
    EXPECT_EQ(phones(), c.after);
  }
}

TEST_F(WordStage, AStressedSIsVoicedBeforeAVoicedConsonantOfItsOwnRootOnly) {
  struct Case {
    std::vector<Morph> morphs;
    int32_t result;
    const char* after;
  };
  // wisdom: the d is the root's own; chess|board: the b begins the next
  // root, which the s does not hear.
  for (const Case& c : {Case{{{"root", "wisdom", "w I s d x m"}}, 0, "w I z d x m"},
                        Case{{{"root", "chess", "C E s"}, {"root", "board", "b c r d"}}, 94, "C E s b c r d"}}) {
    SCOPED_TRACE(c.after);
    fresh();
    lay(c.morphs);
    set_ptr("curr_morph", mark_after("inp", 0));
    set_ptr("morph_end", mark_after("inp", static_cast<int>(std::string(c.morphs[0].letters).size())));
    set_phone_stress({1, 1, 1, 0, 0, 0, 0});
    EXPECT_EQ(run_on_phone("voice_phone_s", 2), c.result);
    EXPECT_EQ(phones(), c.after);
  }
}

// ---------------------------------------------------------------------------
// Word stress.

TEST_F(WordStage, DigitsComeOffAStressPatternFromTheRight) {
  struct Case {
    int32_t x, digit, rest;
  };
  for (const Case& c : {Case{1020, 0, 102}, Case{7, 7, 0}, Case{0, 0, 0}}) {
    const uint32_t x = ptr_cell(0, 0), d = ptr_cell(1, 0);
    rvm::set_var_type(pvv::at(x), rvm::kTypeInt);
    rvm::set_var_word(pvv::at(x), c.x);
    rvm::set_var_type(pvv::at(d), rvm::kTypeInt);
    EXPECT_EQ(run("strip_last_digit", x, d), 0);
    EXPECT_EQ(rvm::var_word(pvv::at(d)), c.digit) << c.x;
    EXPECT_EQ(rvm::var_word(pvv::at(x)), c.rest) << c.x;
  }
  struct Mod {
    int32_t a, b, c;
  };
  for (const Mod& m : {Mod{7, 3, 1}, Mod{-7, 3, -1}, Mod{5, 0, 5}, Mod{5, -1, 0}}) {
    uint32_t cells[3];
    for (int i = 0; i < 3; ++i) {
      cells[i] = ptr_cell(i, 0);
      rvm::set_var_type(pvv::at(cells[i]), rvm::kTypeInt);
    }
    rvm::set_var_word(pvv::at(cells[0]), m.a);
    rvm::set_var_word(pvv::at(cells[1]), m.b);
    EXPECT_EQ(run("modulus", cells[0], cells[1], cells[2]), 0);
    EXPECT_EQ(rvm::var_word(pvv::at(cells[2])), m.c) << m.a << " mod " << m.b;
  }
}

TEST_F(WordStage, ADictionaryPatternIsWrittenOntoTheRootsSyllables) {
  struct Case {
    int32_t pattern;
    std::vector<int32_t> stress;
  };
  // Digits of 0 leave a syllable as it was; the leading 1 of 1002 is
  // dropped at the root's start.
  for (const Case& c : {Case{102, {1, 0, 2}}, Case{1002, {0, 0, 2}}, Case{10, {0, 1, 0}}}) {
    SCOPED_TRACE(c.pattern);
    fresh();
    lay({{"root", "banana", "b x n A n x"}});
    EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
    ASSERT_EQ(phones(), "b x | n A | n x");
    rvm::set_int(in_, handle("stressPattern"), c.pattern);
    EXPECT_EQ(run("insert_stress_pattern", ptr_cell(0, word_start()), ptr_cell(1, word_end())), 0);
    EXPECT_EQ(stresses(), c.stress);
    EXPECT_EQ(word("stressPattern"), 0);
  }
}

TEST_F(WordStage, StressValuesAreWrittenThroughThePrimitives) {
  lay({{"root", "banana", "b x n A n x"}});
  EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
  const std::vector<uint32_t> sylls = tokens("syllable");
  const uint32_t b1 = rvm::tok_right(sylls[0]), b2 = rvm::tok_right(sylls[1]);
  // A demoted root writes 2, whatever it is asked for; a range over two
  // syllables leaves one.
  set_global("rootStressSecondary", 1);
  EXPECT_EQ(run("insert_stressval", ptr_cell(0, word_start()), ptr_cell(1, b2), short_cell(2, 1)), 0);
  EXPECT_EQ(stresses(), (std::vector<int32_t>{2, 0}));
  set_global("rootStressSecondary", 0);
  // Marking leaves the tokens; a value 0 applies nothing.
  EXPECT_EQ(run("apply_stressVal", ptr_cell(0, b2), ptr_cell(1, word_end()), short_cell(2, 0)), 0);
  EXPECT_EQ(run("mark_syll_stress", ptr_cell(0, b2), ptr_cell(1, word_end()), short_cell(2, 1)), 0);
  EXPECT_EQ(stresses(), (std::vector<int32_t>{2, 1}));
  EXPECT_EQ(field(tokens("phone").back(), "phone", "stress"), 1) << "the phones are marked too";
  // A primary stress is not zeroed; a secondary one is.
  EXPECT_EQ(run("zero_stress_syll", ptr_cell(0, b2)), 94);
  EXPECT_EQ(run("zero_stress_syll", ptr_cell(0, word_start())), 0);
  EXPECT_EQ(stresses(), (std::vector<int32_t>{0, 1}));
  // insert_stress widens its range to the syllable around it.
  const uint32_t inside = rvm::tok_right(tokens("phone").at(0));
  EXPECT_EQ(run("insert_stress", ptr_cell(0, inside), ptr_cell(1, inside), short_cell(2, 2)), 0);
  EXPECT_EQ(stresses(), (std::vector<int32_t>{2, 1}));
  (void)b1;
}

TEST_F(WordStage, TheFixedTwoSyllablePatternsNeedTwoSyllables) {
  lay({{"root", "cat", "k A t"}});
  EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
  set_ptr("curr_morph", word_start());
  EXPECT_EQ(run("insert_eng_stress", ptr_cell(0, 0), short_cell(1, 2)), 94);
  EXPECT_EQ(stresses(), (std::vector<int32_t>{1}));
  fresh();
  lay({{"root", "hotel", "h o t E l"}});
  EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
  set_ptr("curr_morph", word_start());
  // Code 4: the ending's secondary stress, then primary stress.
  EXPECT_EQ(run("insert_eng_stress", ptr_cell(0, 0), short_cell(1, 4)), 0);
  EXPECT_EQ(stresses(), (std::vector<int32_t>{2, 1}));
}

TEST_F(WordStage, ARootIsMeasuredByItsVowelsAndSyllables) {
  struct Case {
    std::vector<Morph> morphs;
    int16_t count;
    bool ends_at_word_end;
  };
  for (const Case& c : {Case{{{"root", "walk", "w c k"}, {"suf", "ing", "I G"}}, 1, false},
                        Case{{{"root", "stay", "s t e"}, {"suf", "s", "z"}}, 1, true},
                        Case{{{"root", "banana", "b x n A n x"}}, 3, true}}) {
    fresh();
    lay(c.morphs);
    EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
    const uint32_t root_end = rvm::tok_right(tokens("morph").at(0));
    const uint32_t last = ptr_cell(3, 0);
    EXPECT_EQ(run("get_numRootSylls", ptr_cell(0, word_start()), ptr_cell(1, root_end), short_cell(2, 0), last), 0);
    EXPECT_EQ(cell_value(2), c.count) << phones();
    EXPECT_EQ(rvm::var_pointer(pvv::at(last)) == word_end(), c.ends_at_word_end) << phones();
  }
}

// A root without a vowel has no last syllable of its own: the stage
// measures it to the root's end, not to the end an earlier word's root
// left behind (a position of a sentence long cleared from the chart).
TEST_F(WordStage, ARootWithoutAVowelIsMeasuredToItsOwnEnd) {
  lay({{"root", "hmm", "h m"}});
  EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
  ASSERT_EQ(tokens("syllable").size(), 1u);
  set_ptr("lastRootSyllEnd", ptr("chart_start"));
  EXPECT_EQ(run_on_word("assign_eng_stress"), 0);
  EXPECT_EQ(stresses(), (std::vector<int32_t>{1}));
  EXPECT_EQ(ptr("lastRootSyllEnd"), word_end());
}

TEST_F(WordStage, ASyllableIsHeavyUnlessItEndsInAShortOrReducedVowel) {
  struct Case {
    const char* letters;
    std::vector<std::string> phones;
    int boundary;  // letters before it
    int32_t result;
  };
  for (const Case& c : {Case{"bana", {"b", "A", "n", "x"}, 2, 94}, Case{"bena", {"b", "e", "n", "x"}, 2, 0},
                        Case{"bxna", {"b", "x", "n", "x"}, 2, 94}, Case{"banna", {"b", "A", "n", "", "x"}, 2, 0},
                        Case{"bassa", {"b", "A", "s", "", "x"}, 2, 94}, Case{"bea", {"b", "i", "x"}, 2, 94},
                        // The r-coloured schwa (Patterson) and o (colony)
                        // are light.
                        Case{"berna", {"b", "R", "", "n", "x"}, 3, 94}, Case{"bona", {"b", "o", "n", "x"}, 2, 94}}) {
    SCOPED_TRACE(c.letters);
    fresh();
    lay_aligned(c.letters, c.phones);
    EXPECT_EQ(run("heavy_syllable", ptr_cell(0, mark_after("inp", c.boundary))), c.result);
  }
}

TEST_F(WordStage, TheOnOfAnLsonOrNsonNameDoesNotCountForStress) {
  // Only -son after l or n: not after another consonant, not -on after
  // another letter, and no longer the le of -able.
  for (const char* w : {"mitchelson", "hutchinson", "jackson", "lesson", "station", "capable"}) {
    SCOPED_TRACE(w);
    fresh();
    lay_aligned(w, {});
    const int n = static_cast<int>(std::string(w).size());
    const uint32_t end = ptr_cell(0, mark_after("inp", n));
    const bool moves = std::string(w) == "mitchelson" || std::string(w) == "hutchinson";
    EXPECT_EQ(run("set_extrametrical_syll", end), moves ? 0 : 94);
    EXPECT_EQ(rvm::var_pointer(pvv::at(end)), mark_after("inp", moves ? n - 2 : n));
  }
}

TEST_F(WordStage, TheStageStressesEachRootTheSecondOneSecondary) {
  // A compound of two one-syllable roots.
  lay({{"root", "black", "b l A k"}, {"root", "bird", "b R d"}});
  EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
  ASSERT_EQ(phones(), "b l A k | b R d");
  EXPECT_EQ(run_on_word("assign_eng_stress"), 0);
  EXPECT_EQ(stresses(), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(global("rootStressSecondary"), 1);

  // A dictionary pattern, and a root given phonetically, whose marks win
  // over the pattern.
  fresh();
  lay({{"root", "banana", "b x n A n x"}});
  EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
  rvm::set_int(in_, handle("stressPattern"), 10);
  EXPECT_EQ(run_on_word("assign_eng_stress"), 0);
  EXPECT_EQ(stresses(), (std::vector<int32_t>{0, 1, 0}));
  fresh();
  lay({{"root", "banana", "b x n A n x", "spr"}});
  EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
  set_phone_stress({0, 1, 0, 0, 0, 2});
  rvm::set_int(in_, handle("stressPattern"), 10);
  EXPECT_EQ(run_on_word("assign_eng_stress"), 0);
  EXPECT_EQ(stresses(), (std::vector<int32_t>{1, 0, 2}));
}

TEST_F(WordStage, ADestressedOneSyllableWordLosesItsStress) {
  for (int16_t level : {int16_t{-2}, int16_t{0}}) {
    fresh();
    lay({{"root", "the", "D x"}});
    EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
    const uint32_t w = tokens("word").at(0);
    const rvm_stream_decl& d = enus61::kStreamTable[stream("word")];
    pvv::store<int16_t>(rvm::tok_data(w), d.field_offsets[rvm::field_number(enus61::manifest(), "word", "stress_level")],
                        level);
    EXPECT_EQ(run_on_word("assign_eng_stress"), 0);
    EXPECT_EQ(stresses(), (std::vector<int32_t>{level < 0 ? 0 : 1})) << level;
  }
}

TEST_F(WordStage, ARootWithoutAPatternIsStressedByItsEndingOrItsWeight) {
  struct Case {
    const char* letters;
    const char* phones;
    std::vector<int32_t> stress;
  };
  for (const Case& c : {// -ato: the penultimate, whatever the word's origin.
                        Case{"tomato", "t x m e t o", {0, 1, 0}},
                        // -ta so too, after a light penultimate (placeta).
                        Case{"placeta", "p l x s E t x", {0, 1, 0}},
                        // A light (reduced) penultimate: the antepenultimate.
                        Case{"cinema", "s I n x m x", {1, 0, 0}},
                        // A heavy penultimate takes the stress.
                        Case{"aroma", "x r o m x", {0, 1, 0}},
                        // Two syllables: the first.
                        Case{"lemon", "l E m x n", {1, 0}},
                        // An ending that keeps a secondary stress on the
                        // last syllable.
                        Case{"asteroid", "A s t x r O d", {1, 0, 2}}, Case{"marathon", "m A r x T a n", {1, 0, 2}}}) {
    SCOPED_TRACE(c.letters);
    fresh();
    lay({{"root", c.letters, c.phones}});
    EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(run_on_word("assign_eng_stress"), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(stresses(), c.stress);
  }
}

TEST_F(WordStage, AlternationsPutSecondaryStressesBeforeTheMainOne) {
  // Strong: every second syllable before the main stress.
  lay({{"root", "papapapapa", "p a p a p a p a p a"}});
  EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
  set_ptr("curr_morph", word_start());
  set_ptr("morph_end", word_end());
  EXPECT_EQ(run("apply_strong_alternation", short_cell(0, 1), short_cell(1, 0)), 0);
  EXPECT_EQ(stresses(), (std::vector<int32_t>{2, 0, 2, 0, 1}));
  // A secondary main stress on the second syllable: the first takes the
  // alternation's stress.
  fresh();
  lay({{"root", "papa", "p a p a"}});
  EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
  set_ptr("curr_morph", word_start());
  set_ptr("morph_end", word_end());
  EXPECT_EQ(run("apply_strong_alternation", short_cell(0, 2), short_cell(1, 0)), 0);
  EXPECT_EQ(stresses(), (std::vector<int32_t>{1, 2}));
  // Long: no secondary stress when fewer than three syllables lie up to
  // the main one.
  fresh();
  lay({{"root", "papapapa", "p a p a p a p a"}});
  EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
  set_ptr("curr_morph", word_start());
  set_ptr("morph_end", word_end());
  EXPECT_EQ(run("apply_long_alternation", short_cell(0, 1), short_cell(1, 2)), 0);
  EXPECT_EQ(stresses(), (std::vector<int32_t>{0, 1, 0, 0}));
}

TEST_F(WordStage, PrefixesAndStressBearingSuffixesTakeTheirStressFirst) {
  // A prefix of the primary set: primary stress, and the root is demoted.
  lay({{"pre", "in", "I n"}, {"root", "come", "k H m"}});
  EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
  const uint32_t last = ptr_cell(1, 0);
  EXPECT_EQ(run("assign_prefix_stress", ptr_cell(0, word_start()), last), 0);
  EXPECT_EQ(stresses(), (std::vector<int32_t>{1, 0}));
  EXPECT_EQ(global("prefixStress"), 1);
  EXPECT_EQ(rvm::var_pointer(pvv::at(last)), rvm::tok_right(tokens("morph").at(0)));
  // Any other prefix: secondary; one with a reduced vowel: none.
  for (const char* p : {"r i", "r x"}) {
    fresh();
    lay({{"pre", "re", p}, {"root", "make", "m e k"}});
    EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
    EXPECT_EQ(run("assign_prefix_stress", ptr_cell(0, word_start()), ptr_cell(1, 0)), 0);
    EXPECT_EQ(stresses(), (std::vector<int32_t>{std::string(p) == "r i" ? 2 : 0, 0})) << p;
    EXPECT_EQ(global("prefixStress"), 0);
  }
  struct Case {
    std::vector<Morph> morphs;
    int32_t result;
    int16_t suffix_stress;
  };
  for (const Case& c : {Case{{{"root", "employ", "E m p l O"}, {"suf", "ee", "i"}}, 0, 1},
                        Case{{{"root", "engine", "E n J I n"}, {"suf", "eer", "i r"}}, 0, 1},
                        Case{{{"root", "real", "r i l"}, {"suf", "ize", "Y z"}}, 0, 2},
                        Case{{{"root", "walk", "w c k"}, {"suf", "ing", "I G"}}, 94, 0}}) {
    fresh();
    lay(c.morphs);
    EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
    EXPECT_EQ(run("assign_suffix_stress", ptr_cell(0, word_end())), c.result) << c.morphs[1].letters;
    EXPECT_EQ(global("suffixStress"), c.suffix_stress) << c.morphs[1].letters;
    if (c.result == 0) {
      EXPECT_EQ(stresses().back(), c.suffix_stress) << c.morphs[1].letters;
    }
  }
}

TEST_F(WordStage, ListedRootsTakeTheirFixedStress) {
  struct Case {
    const char* letters;
    const char* phones;
    int16_t lex_prefix;
    std::vector<int32_t> stress;
  };
  for (const Case& c : {Case{"hotel", "h o t E l", 0, {0, 1}}, Case{"airport", "E r p c r t", 0, {1, 2}},
                        Case{"thirteen", "T R t i n", 0, {2, 1}}, Case{"satellite", "s A t x l Y t", 0, {1, 0, 2}},
                        Case{"alligator", "A l x g e t R", 0, {1, 0, 2, 0}}, Case{"pizza", "p i t s x", 0, {1, 0}},
                        // A root that begins with a lexical prefix: its second
                        // syllable, whatever the sets say.
                        Case{"cigarette", "s I g x r E t", 1, {0, 1, 0}}}) {
    SCOPED_TRACE(c.letters);
    fresh();
    lay({{"root", c.letters, c.phones}});
    EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
    set_global("rootHasLexPrefix", c.lex_prefix);
    testing::internal::CaptureStderr();
    EXPECT_EQ(run_on_word("assign_eng_stress"), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(stresses(), c.stress);
  }
}

TEST_F(WordStage, TheAdjustmentsAfterSyllablesRunOverTheWholeWordAndItsRoot) {
  // The whole-word pass flaps the t of water; the root's pass leaves the
  // stressed vowel and the r-coloured one.
  lay({{"root", "water", "w c t R"}});
  EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
  set_syllable_names({1, 0});
  set_phone_stress({0, 1, 0, 0});
  testing::internal::CaptureStderr();
  EXPECT_EQ(run_on_word("post_syll_adjustments"), 0);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(phones(), "w c | F R");
}

TEST_F(WordStage, ARootBeforeTheSuffixMovesItsStressToItsLastSyllable) {
  lay({{"root", "papapa", "p a p a p a"}, {"suf", "ette", "E t"}});
  EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
  set_syllable_names({1, 0, 0, 0});
  set_ptr("morph_end", rvm::tok_right(tokens("morph").at(0)));
  EXPECT_EQ(run("syllable_based_rules"), 0);
  EXPECT_EQ(stresses(), (std::vector<int32_t>{2, 0, 1, 0}));
  // Another pattern is left alone.
  set_syllable_names({0, 1, 0, 0});
  EXPECT_EQ(run("syllable_based_rules"), 0);
  EXPECT_EQ(stresses(), (std::vector<int32_t>{0, 1, 0, 0}));
}

TEST_F(WordStage, AWordIsReadByItsCategoryOrAfterALinkingVerb) {
  struct Case {
    const char* before;  // the words before it
    const char* category;
    int16_t reading;
  };
  for (const Case& c : {Case{"it", "noun", 1}, Case{"it", "verb", 2}, Case{"it", "adj", 3}, Case{"it", "undef", 0},
                        Case{"seems", "undef", 3}, Case{"seems very", "undef", 3}}) {
    SCOPED_TRACE(std::string(c.before) + " / " + c.category);
    fresh();
    const std::string text = std::string(c.before) + " perfect";
    insert_text(ptr("chart_start"), ptr("input_end"), (text + " ").c_str());
    int at = 0;
    std::vector<std::pair<int, int>> words;
    for (std::size_t i = 0; i <= text.size(); ++i)
      if (i == text.size() || text[i] == ' ') {
        words.emplace_back(at, static_cast<int>(i));
        at = static_cast<int>(i) + 1;
      }
    for (auto [a, b] : words) insert_word(mark_after("inp", a), mark_after("inp", b));
    const rvm_stream_decl& d = enus61::kStreamTable[stream("word")];
    const int cat = rvm::field_number(enus61::manifest(), "word", "category");
    const std::vector<uint32_t> ws = tokens("word");
    if (ws.size() == 3) rvm::tok_data(ws[1])[d.field_offsets[cat]] = static_cast<uint8_t>(value("word", "category", "adv"));
    rvm::tok_data(ws.back())[d.field_offsets[cat]] = static_cast<uint8_t>(value("word", "category", c.category));
    testing::internal::CaptureStderr();
    EXPECT_EQ(run("test_nva", ptr_cell(0, rvm::tok_left(ws.back())), ptr_cell(1, rvm::tok_right(ws.back()))), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(global("nva_reading"), c.reading);
  }
}

TEST_F(WordStage, AnAdjectiveInAteHasItsVowelReducedAndItsStressOnTheAntepenultimate) {
  lay({{"root", "moderate", "m a d R e t"}});
  EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
  ASSERT_EQ(phones(), "m a | d R | e t");
  EXPECT_EQ(run("insert_adj_stress", ptr_cell(0, 0), ptr_cell(1, 0)), 0);
  EXPECT_EQ(phones(), "m a | d R | x t");
  EXPECT_EQ(stresses(), (std::vector<int32_t>{1, 0, 0}));
  // Another ending: nothing changes.
  fresh();
  lay({{"root", "modern", "m a d R n"}});
  EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
  EXPECT_EQ(run("insert_adj_stress", ptr_cell(0, 0), ptr_cell(1, 0)), 94);
  EXPECT_EQ(phones(), "m a | d R n");
}

}  // namespace

// ---------------------------------------------------------------------------
// Root stress by spelling.

// Splits "b|Y|a|l|x|J|i" into one entry per letter ("" for a silent one).
std::vector<std::string> per_letter(const std::string& s) {
  std::vector<std::string> out(1);
  for (char ch : s) {
    if (ch == '|')
      out.emplace_back();
    else if (ch != ' ' || !out.back().empty())
      out.back() += ch;
  }
  return out;
}

class SpellingStress : public WordStage {
 protected:
  // The stress the stage gives a root laid letter by letter.
  std::vector<int32_t> stress_of(const char* letters, const char* phones_per_letter) {
    fresh();
    lay_aligned(letters, per_letter(phones_per_letter));
    return stress_of_laid_word();
  }
  // The same for a root laid letter by letter with the ending the suffix
  // stripper cut off it after it, as a suffix morph of its own.
  std::vector<int32_t> stress_of_cut(const std::string& root, const char* phones_per_letter, const std::string& ending,
                                     const char* ending_phones) {
    fresh();
    lay_aligned(root, per_letter(phones_per_letter), ending, ending_phones);
    return stress_of_laid_word();
  }

 private:
  std::vector<int32_t> stress_of_laid_word() {
    EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(run_on_word("assign_eng_stress"), 0);
    testing::internal::GetCapturedStderr();
    return stresses();
  }
};

TEST_F(SpellingStress, RootsAreStressedByTheirSpelling) {
  struct Case {
    const char* letters;
    const char* phones;  // per letter
    std::vector<int32_t> stress;
  };
  for (const Case& c : {
           // Primary stress on the last syllable, and the alternation's
           // secondary stress two syllables before it (lemonade); -ain after
           // two consonants (maintain) and a French ending after a root
           // that begins with two vowel letters (roulette) mark the first
           // syllable as well.
           Case{"roulette", "r|u||l|E|t||", {2, 1}},
           Case{"lemonade", "l|E|m|x|n|e|d|", {2, 0, 1}},
           Case{"maintain", "m|e||n|t|e||n", {2, 1}},
           // -oo is such an ending; -ee, most often a name's, is not.
           Case{"taboo", "t|x|b|u||", {0, 1}},
           Case{"ormsbee", "c|r|m|z|b|i||", {1, 0}},
           // -trol (patrol, control).
           Case{"patrol", "p|x|t|r|o|l", {0, 1}},
           // -meaux as -eau (Desormeaux), -ne after a consonant in two
           // syllables (Burgoyne), and -olete (obsolete), with the
           // alternation's secondary stress two syllables before it.
           Case{"desormeaux", "d|E|s|R||m|o|||", {2, 0, 1}},
           Case{"burgoyne", "b|R||g|O||n|", {2, 1}},
           Case{"obsolete", "a|b|s|x|l|i|t|", {2, 0, 1}},
           // -ad keeps a secondary stress after the main one (nomad).
           Case{"nomad", "n|o|m|A|d", {1, 2}},
           // So does -ee before consonants (Versteeg).
           Case{"versteeg", "v|R||s|t|i||g", {1, 2}},
           // And -icon (helicon), after the main stress two syllables before.
           Case{"helicon", "h|E|l|X|k|a|n", {1, 0, 2}},
           // A listed root keeps it whatever its ending (neuron).
           Case{"neuron", "n|U||r|a|n", {1, 2}},
           // A listed root keeps none whatever its ending (sanguine).
           Case{"sanguine", "s|A|n|g|w|i|n|", {1, 0}},
           // And -az after a consonant (topaz).
           Case{"topaz", "t|o|p|A|z", {1, 2}},
           // A root stressed by its class keeps both vowels whatever the
           // reading (process).
           Case{"process", "p|r|a|s|E|s|", {1, 2}},
           // fatigue, by its class too: alone, its noun's second syllable.
           Case{"fatigue", "f|x|t|i|g||", {0, 1}},
           // And -olf (Fetherolf), the main stress two syllables before it.
           Case{"fetherolf", "f|E|T|h|R||o|l|f", {1, 0, 2}},
           // -ress and -ccess, the roots of oppressive and accessible, -olve
           // (evolve) and -lest (molest).
           Case{"oppress", "x|p||r|E|s|", {0, 1}},
           Case{"access", "A|k|s|E|s|", {0, 1}},
           Case{"evolve", "X|v|a|l|v|", {0, 1}},
           Case{"molest", "m|x|l|E|s|t", {0, 1}},
           // -ment: final in two syllables, antepenultimate in more.
           Case{"ferment", "f|R||m|E|n|t", {0, 1}},
           Case{"argument", "a|r|g|y u|m|x|n|t", {1, 0, 0}},
           // Secondary stress on the last syllable, primary two before it.
           Case{"celebrate", "s|E|l|x|b|r|e|t|", {1, 0, 2}},
           Case{"attitude", "A|t||I|t|u|d|", {1, 0, 2}},
           Case{"telescope", "t|E|l|x|s|k|o|p|", {1, 0, 2}},
           Case{"turpentine", "t|R||p|x|n|t|Y|n|", {1, 0, 2}},
           Case{"pesticide", "p|E|s|t|x|s|Y|d|", {1, 0, 2}},
           // -enburg, whose closed syllable before -burg would take the
           // stress by its weight.
           Case{"wattenburg", "w|a|t||x|n|b|R||g", {1, 0, 2}},
           // -ahan, -nehan and -lihan, whose a the Irish names keep full.
           Case{"monahan", "m|a|n|x|h|A|n", {1, 0, 2}},
           Case{"linehan", "l|I|n|X|h|A|n", {1, 0, 2}},
           Case{"houlihan", "h|u||l|X|h|A|n", {1, 0, 2}},
           // -ode after a consonant (episode).
           Case{"episode", "E|p|x|s|o|d|", {1, 0, 2}},
           // Primary stress on the antepenultimate.
           Case{"biology", "b|Y|a|l|x|J|i", {0, 1, 0, 0}},
           Case{"pathology", "p|A|T||a|l|o|J|i", {0, 1, 0, 0}},
           Case{"economy", "I|k|a|n|x|m|i", {0, 1, 0, 0}},
           Case{"political", "p|x|l|I|t|I|k|x|l", {0, 1, 0, 0}},
           Case{"vascular", "v|A|s|k|y u|l|R|", {1, 0, 0}},
           Case{"spectacular", "s|p|E|k|t|A|k|y u|l|R|", {0, 1, 0, 0}},
           Case{"muscular", "m|H|s|k|y u|l|R|", {1, 0, 0}},
           // -elman, whose closed syllable before -man would take the
           // stress by its weight.
           Case{"mittelman", "m|I|t||x|l|m|x|n", {1, 0, 0}},
           Case{"handelman", "h|A|n|d|x|l|m|x|n", {1, 0, 0}},
           Case{"pilkington", "p|I|l|k|I|n||t|x|n", {1, 0, 0}},
           // -lity after a vowel (sterility), and -iency, -valry, -ickson
           // and -nthal, whose closed syllable before the last would take
           // the stress by its weight.
           Case{"sterility", "s|t|R||I|l|X|t|i", {0, 1, 0, 0}},
           Case{"efficiency", "I|f||I|S||x|n|s|i", {0, 1, 0, 0}},
           Case{"cavalry", "k|A|v|x|l|r|i", {1, 0, 0}},
           Case{"erickson", "E|r|X|k||s|x|n", {1, 0, 0}},
           Case{"odenthal", "o|d|X|n|T||x|l", {1, 0, 0}},
           // The -on of -lson and -nson names is left out, so the closed
           // syllable before it does not draw the stress by its weight.
           Case{"hutchinson", "h|H||C||I|n|s|x|n", {1, 0, 0}},
           Case{"mitchelson", "m|I||C||E|l|s|x|n", {1, 0, 0}},
           // -ative by the letters before it and the root's length.
           Case{"relative", "r|E|l|x|t|I|v|", {1, 0, 0}},
           Case{"cumulative", "k y|u|m|y x|l|e|t|I|v|", {1, 0, 0, 0}},
           Case{"representative", "r|E|p|r|I|z|E|n|t|x|t|I|v|", {2, 0, 1, 0, 0}},
           Case{"administrative", "x|d|m|I|n|x|s|t|r|e|t|I|v|", {0, 1, 0, 0, 0}},
           // -ability after a vowel in five syllables.
           Case{"liability", "l|Y|x|b|I|l|x|t|i", {2, 0, 1, 0, 0}},
           // An unstressed first syllable before the main stress takes a
           // secondary one, here by its letters (a consonant, a vowel, n).
           Case{"contemplative", "k|x|n|t|E|m|p|l|x|t|I|v|", {2, 1, 0, 0}},
           // A noun whose -ate is reduced, read as the adjectives are: the
           // antepenultimate alone (certificate), the first syllable of two
           // (senate), not the verb's secondary -ate.
           Case{"certificate", "s|R||t|I|f|X|k|e|t|", {0, 1, 0, 0}},
           Case{"senate", "s|E|n|e|t|", {1, 0}},
           // So is the root that cutting a- leaves of appropriate.
           Case{"ppropriate", "p||r|o|p|r|i|e|t|", {1, 0, 0}},
           Case{"passionate", "p|A|S|||x|n|e|t|", {1, 0, 0}},
           Case{"temperate", "t|E|m|p|R||e|t|", {1, 0, 0}}}) {
    SCOPED_TRACE(c.letters);
    EXPECT_EQ(stress_of(c.letters, c.phones), c.stress) << phones();
  }
}

// The root that the -tion cut leaves: one in -ra takes the main stress on
// its last syllable, and the alternation's secondary two syllables before
// it (prepara-tion, decora-tion); the same root left whole keeps the
// penultimate stress of the vowel-final roots (Sahara).
TEST_F(SpellingStress, ARootInRaBeforeTheCutTionIsStressedOnItsLastSyllable) {
  EXPECT_EQ(stress_of_cut("prepara", "p|r|E|p|x|r|e", "tion", "S x n"), (std::vector<int32_t>{2, 0, 1, 0})) << phones();
  EXPECT_EQ(stress_of_cut("decora", "d|E|k|x|r|e", "tion", "S x n"), (std::vector<int32_t>{2, 0, 1, 0})) << phones();
  EXPECT_EQ(stress_of("sahara", "s|x|h|E|r|x"), (std::vector<int32_t>{0, 1, 0})) << phones();
}

// A root in -olu or -titu that the cut leaves (revolu-tion, institu-tion)
// is no vowel-final root of the penultimate: its first syllable takes the
// stress past the light one before the u.
TEST_F(SpellingStress, ARootInOluOrTituIsNotStressedOnItsPenultimate) {
  EXPECT_EQ(stress_of_cut("revolu", "r|E|v|a|l|u", "tion", "S x n"), (std::vector<int32_t>{1, 0, 0, 0})) << phones();
  EXPECT_EQ(stress_of_cut("institu", "I|n|s|t|I|t|u", "tion", "S x n"), (std::vector<int32_t>{1, 0, 0, 0})) << phones();
}

TEST_F(SpellingStress, PenultimateEndingsStressTheSyllableBeforeTheLast) {
  struct Case {
    const char* letters;
    const char* phones;  // per letter
    std::vector<int32_t> stress;
  };
  for (const Case& c : {
           // -ic; the closed first syllable with the vowel of cat then takes
           // the extra stress.
           Case{"fantastic", "f|A|n|t|A|s|t|I|k", {2, 1, 0}},
           // The ending's letters after the first one lie in the last
           // syllable (-iour).
           Case{"behaviour", "b|I|h|e|v|y|R||", {0, 1, 0}},
           // Whole endings; the alternation puts a secondary stress two
           // syllables before the main one.
           Case{"referendum", "r|E|f|x|r|E|n|d|x|m", {2, 0, 1, 0}},
           Case{"tradition", "t|r|x|d|I|S||x|n", {0, 1, 0}},
           // -ician, whose lax i would leave the stress to the syllable
           // before it by weight.
           Case{"magician", "m|x|J|I|S||x|n", {0, 1, 0}},
           Case{"vendetta", "v|E|n|d|E|t||x", {2, 1, 0}},
           Case{"arizona", "A|r|I|z|o|n|x", {2, 0, 1, 0}},
           // -osis, whose light o would otherwise give the stress to the
           // syllable before it.
           Case{"sclerosis", "s|k|l|E|r|o|s|I|s", {0, 1, 0}},
           // -sky, whose sk leaves the syllable before it light.
           Case{"molesky", "m|x|l|E|s|k|i", {0, 1, 0}},
           // -ean, whose a stays reduced after the stressed e.
           Case{"jacobean", "J|A|k|x|b|i|x|n", {2, 0, 1, 0}},
           // -os in every word, though st begins the last syllable and
           // leaves the one before it light.
           Case{"asbestos", "A|s|b|E|s|t|x|s", {2, 1, 0}},
           // A vowel other than e after consonants, and the endings that
           // keep the stress earlier.
           Case{"banana", "b|x|n|A|n|x", {0, 1, 0}},
           Case{"spaghetti", "s|p|x|g|E|t||i", {0, 1, 0}},
           Case{"camera", "k|A|m|x|r|x", {1, 0, 0}},
           // -ico keeps it too: its lax i leaves the syllable before light.
           Case{"politico", "p|x|l|I|t|I|k|o", {0, 1, 0, 0}},
           // -eum, but not after l.
           Case{"museum", "m y|u|z|i|x|m", {0, 1, 0}},
           // Secondary stress on the penultimate, the main stress before it.
           Case{"ceremony", "s|E|r|x|m|o|n|i", {1, 0, 2, 0}},
           Case{"missionary", "m|I|S|S||x|n|E|r|i", {1, 0, 2, 0}},
           Case{"estuary", "E|s|C|u|E|r|i", {1, 0, 2, 0}},
           // Five syllables in -ization: the long alternation from the
           // penultimate.
           Case{"civilization", "s|I|v|x|l|x|z|e|S||x|n", {2, 0, 0, 1, 0}}}) {
    SCOPED_TRACE(c.letters);
    EXPECT_EQ(stress_of(c.letters, c.phones), c.stress) << phones();
  }
}

TEST_F(WordStage, AStressedIOrFinalYIsTheVowelOfBiteWhereItsLettersSaySo) {
  struct Case {
    const char* letters;
    const char* phones;  // per letter
    std::vector<int16_t> phone_stress;
    std::vector<int16_t> syllables;
    bool french;
    const char* after;
  };
  for (const Case& c : {
           // A stressed i before another vowel; not when unstressed, nor
           // before -on, nor in a word of another language.
           Case{"bias", "b|I|x|s", {0, 1, 0, 0}, {1, 0}, false, "b Y | x s"},
           Case{"bias", "b|I|x|s", {0, 0, 0, 0}, {1, 0}, false, "b I | x s"},
           Case{"champion", "C||A|m|p|I|x|n", {0, 1, 0, 0, 1, 0, 0}, {1, 0, 0}, false, "C A m | p I | x n"},
           Case{"bias", "b|I|x|s", {0, 1, 0, 0}, {1, 0}, true, "b I | x s"},
           // A root's first letter before a consonant and a vowel, unless
           // idio- follows.
           Case{"idea", "I|d|i|x", {1, 0, 1, 0}, {1, 1, 0}, false, "Y | d i | x"},
           Case{"idiom", "I|d|i|x|m", {1, 0, 0, 0, 0}, {1, 0, 0}, false, "I | d i | x m"},
           // A final y after a consonant, stressed after an unstressed
           // syllable; not after a stressed one.
           Case{"classify", "k|l|A|s||x|f|i", {0, 0, 1, 0, 0, 0, 2}, {1, 0, 2}, false, "k l A | s x | f Y"},
           Case{"classify", "k|l|A|s||x|f|i", {0, 0, 1, 0, 0, 0, 0}, {1, 0, 0}, false, "k l A | s x | f i"},
           Case{"happy", "h|A|p||i", {0, 1, 0, 2}, {1, 2}, false, "h A | p i"}}) {
    SCOPED_TRACE(c.letters);
    fresh();
    lay_aligned(c.letters, per_letter(c.phones));
    EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
    set_syllable_names(c.syllables);
    set_phone_stress(c.phone_stress);
    if (c.french) set_global("word_origin_lang", global("lang_french"));
    EXPECT_EQ(run("letter_based_rules"), 0);
    EXPECT_EQ(phones(), c.after);
  }
}

TEST_F(WordStage, TheFirstSyllableTakesTheMarkOnlyWhenItIsUnstressedBeforeAStressedOne) {
  struct Case {
    const char* letters;
    const char* phones;
    std::vector<int16_t> before;
    int16_t final_mark;
    int16_t root_sylls;
    int32_t result;
    std::vector<int32_t> after;
  };
  for (const Case& c : {
           // A stressed first syllable, or two unstressed ones: nothing,
           // whatever the flag says.
           Case{"fantastic", "f|A|n|t|A|s|t|I|k", {1, 0, 0}, 1, 3, 0, {1, 0, 0}},
           Case{"fantastic", "f|A|n|t|A|s|t|I|k", {0, 0, 1}, 1, 3, 0, {0, 0, 1}},
           // The flag marks without a spelling test; the listed roots never.
           Case{"lemonade", "l|E|m|x|n|e|d|", {0, 1, 0}, 1, 3, 0, {2, 1, 0}},
           Case{"cantata", "k|x|n|t|a|t|x", {0, 1, 0}, 1, 3, 94, {0, 1, 0}},
           // Nothing calls for it.
           Case{"lemonade", "l|E|m|x|n|e|d|", {0, 1, 0}, 0, 3, 94, {0, 1, 0}},
           // A four-syllable root in -ation after a consonant; the same
           // ending in five syllables does not.
           Case{"dedication", "d|E|d|I|k|e|S||x|n", {0, 0, 1, 0}, 0, 4, 0, {0, 0, 1, 0}},
           Case{"hesitation", "h|E|z|I|t|e|S||x|n", {0, 1, 0, 0}, 0, 4, 0, {2, 1, 0, 0}},
           Case{"hesitation", "h|E|z|I|t|e|S||x|n", {0, 1, 0, 0}, 0, 5, 94, {0, 1, 0, 0}},
           // Phones: a closed syllable with the vowel of cat. Letters: a
           // vowel and n; over.
           Case{"fantastic", "f|A|n|t|A|s|t|I|k", {0, 1, 0}, 0, 3, 0, {2, 1, 0}},
           // Closed by d (advantage), and Ag after consonants (magnetic).
           Case{"advantage", "A|d|v|A|n|t|I|J|", {0, 1, 0}, 0, 3, 0, {2, 1, 0}},
           Case{"magnetic", "m|A|g|n|E|t|I|k", {0, 1, 0}, 0, 3, 0, {2, 1, 0}},
           // A closing k is not one of them (taxonomy).
           Case{"taxonomy", "t|A|k s|a|n|x|m|i", {0, 1, 0, 0}, 0, 4, 94, {0, 1, 0, 0}},
           // A vowel and n closing the first syllable (endemic, interview).
           Case{"endemic", "E|n|d|E|m|I|k", {0, 1, 0}, 0, 3, 0, {2, 1, 0}},
           Case{"montana", "m|a|n|t|A|n|x", {0, 1, 0}, 0, 3, 0, {2, 1, 0}},
           // The Greek beginnings hydr- and heter- keep their first vowel.
           Case{"hydraulic", "h|Y|d|r|c|l|I|k", {0, 1, 0}, 0, 3, 0, {2, 1, 0}},
           Case{"heterodox", "h|E|t|x|r|x|d|a|k s", {0, 1, 0, 0}, 0, 4, 0, {2, 1, 0, 0}},
           Case{"overdo", "o|v|x|r|d|u", {0, 1, 0}, 0, 3, 0, {2, 1, 0}}}) {
    SCOPED_TRACE(c.letters);
    fresh();
    lay_aligned(c.letters, per_letter(c.phones));
    EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
    ASSERT_EQ(tokens("syllable").size(), c.before.size()) << phones();
    set_syllable_names(c.before);
    set_global("final_stress_mark", c.final_mark);
    set_global("numRootSylls", c.root_sylls);
    EXPECT_EQ(run("two_stress_begin", ptr_cell(0, word_start())), c.result);
    EXPECT_EQ(stresses(), c.after) << phones();
  }
}

TEST_F(WordStage, ASpellingRuleThatDoesNotApplyChangesNothing) {
  struct Case {
    const char* rule;
    const char* letters;
    const char* phones;
    int16_t root_sylls;
    int root_end;  // letters; 0 for the whole word
    int32_t result;
  };
  for (const Case& c : {// No ending of the rule.
                        Case{"final_two", "lemon", "l|E|m|x|n", 2, 0, 94},
                        // -cular needs three root syllables.
                        Case{"antepenult_one", "vascular", "v|A|s|k|y u|l|R|", 2, 0, 94},
                        Case{"antepenult_one", "vascular", "v|A|s|k|y u|l|R|", 3, 0, 0},
                        // -ibility followed by -es in the word, and -ative in
                        // fewer than three root syllables.
                        Case{"special_cases", "possibilityes", "p|a|s||x|b|I|l|x|t|i||z", 5, 11, 94},
                        Case{"special_cases", "native", "n|e|t|I|v|", 2, 0, 94},
                        // -que after two consonants needs four syllables.
                        Case{"penult_one_two_longalt", "kapalsque", "k|A|p|x|l|s|k||", 3, 0, 94},
                        Case{"penult_one_two_longalt", "kapapalsque", "k|A|p|x|p|x|l|s|k||", 4, 0, 0},
                        // -erature through the long alternation needs five.
                        Case{"penult_one_two_longalt", "temperature", "t|E|m|p|x|r|x|C|x|r|", 4, 0, 94},
                        // -ity needs four.
                        Case{"penult_two", "acidity", "x|s|I|d|x|t|i", 3, 0, 94},
                        Case{"penult_two", "university", "y u|n|x|v|R|s|x|t|i", 5, 0, 0},
                        // -elu in more than three syllables is refused at once.
                        Case{"penult_one", "kapapelu", "k|A|p|x|p|E|l|u", 4, 0, 94},
                        Case{"penult_one", "kapelu", "k|A|p|E|l|u", 3, 0, 0},
                        // A final vowel with no vowel letter before it.
                        Case{"penult_one", "ska", "s|k|a", 2, 0, 94}}) {
    SCOPED_TRACE(c.letters);
    fresh();
    lay_aligned(c.letters, per_letter(c.phones));
    EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
    const std::vector<int32_t> before = stresses();
    set_global("numRootSylls", c.root_sylls);
    if (c.root_end != 0) set_ptr("morph_end", mark_after("inp", c.root_end));
    EXPECT_EQ(run(c.rule), c.result);
    if (c.result == 94) {
      EXPECT_EQ(stresses(), before);
    }
  }
}

TEST_F(WordStage, AFinalStressEndingFollowedByAnotherMorphIsLeftToTheLaterRules) {
  struct Case {
    const char* type;
    int32_t result;
  };
  // maintained: the ed morph takes the root out of the rule; the s ending
  // (maintains) does not.
  for (const Case& c : {Case{"ed", 94}, Case{"s", 0}}) {
    SCOPED_TRACE(c.type);
    fresh();
    lay({{"root", "maintain", "m e n t e n"}, {"suf", c.type[0] == 'e' ? "ed" : "s", c.type[0] == 'e' ? "d" : "z"}});
    set_morph_field(1, "type", c.type);
    EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
    set_ptr("curr_morph", word_start());
    set_ptr("morph_end", rvm::tok_right(tokens("morph").at(0)));
    EXPECT_EQ(run("final_one"), c.result);
    EXPECT_EQ(global("final_stress_mark"), c.result == 0 ? 1 : 0);
    EXPECT_EQ(stresses(), c.result == 0 ? (std::vector<int32_t>{0, 1}) : (std::vector<int32_t>{0, 0})) << phones();
  }
}

TEST_F(WordStage, AFrenchEndingMarksTheWordAsFrench) {
  // -ette; the root begins with a consonant and two vowel letters, so its
  // first syllable is to be marked later.
  lay_aligned("roulette", per_letter("r|u||l|E|t||"));
  EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
  EXPECT_EQ(run("final_one"), 0);
  EXPECT_EQ(global("word_origin_lang"), global("lang_french"));
  EXPECT_EQ(global("final_stress_mark"), 1);
  EXPECT_EQ(stresses(), (std::vector<int32_t>{0, 1}));
  // A word of French origin is stressed on its last syllable whatever its
  // ending, in four syllables through the long alternation.
  fresh();
  lay_aligned("papapapa", per_letter("p|a|p|a|p|a|p|a"));
  EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
  set_global("word_origin_lang", global("lang_french"));
  EXPECT_EQ(run("final_one"), 0);
  EXPECT_EQ(stresses(), (std::vector<int32_t>{2, 0, 0, 1})) << phones();
}

// ---------------------------------------------------------------------------
// Stress by word class.

struct Word {
  const char* letters;
  const char* category = "undef";
  const char* subcat = "non";
};

class ClassStress : public WordStage {
 protected:
  // Lays the words, the one at `target` with a root morph (its phones) and
  // an optional suffix morph after it, and stresses it.
  std::vector<int32_t> stress_in(const std::vector<Word>& words, std::size_t target, const char* phones,
                                 const char* suffix = "", const char* suffix_phones = "", bool capital = false) {
    lay_words(words, target, phones, suffix, suffix_phones, capital);
    EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(run_on_word("assign_eng_stress"), 0);
    testing::internal::GetCapturedStderr();
    return stresses();
  }
  // The reading a test gives the root of the target word; prefix letters
  // of the word come before the root, suffix letters after it.
  int32_t reading(const char* test, const std::vector<Word>& words, std::size_t target, int prefix,
                  const char* suffix = "", const char* suffix_type = "undef") {
    lay_words(words, target, "", suffix, "");
    if (*suffix != 0) set_morph_field(1, "type", suffix_type);
    set_global("nva_reading", 9);
    int at = 0;
    for (std::size_t k = 0; k < target; ++k) at += static_cast<int>(std::string(words[k].letters).size()) + 1;
    const int root_end = at + static_cast<int>(std::string(words[target].letters).size() - std::string(suffix).size());
    EXPECT_EQ(run(test, ptr_cell(0, mark_after("inp", at + prefix)), ptr_cell(1, mark_after("inp", root_end))), 0);
    return global("nva_reading");
  }
  void lay_words(const std::vector<Word>& words, std::size_t target, const char* phones, const char* suffix,
                 const char* suffix_phones, bool capital = false) {
    fresh();
    std::string text;
    std::vector<std::pair<int, int>> spans;
    for (const Word& w : words) {
      if (!text.empty()) text += ' ';
      spans.emplace_back(static_cast<int>(text.size()), static_cast<int>(text.size() + std::string(w.letters).size()));
      text += w.letters;
    }
    insert_text(ptr("chart_start"), ptr("input_end"), (text + " ").c_str());
    for (auto [a, b] : spans) insert_word(mark_after("inp", a), mark_after("inp", b));
    // One intonation phrase over the words, or two split after a word.
    if (phrase_split_ >= 0) {
      const int split = spans[static_cast<std::size_t>(phrase_split_)].second;
      insert_short("inton_phr", mark_after("inp", 0), mark_after("inp", split), 1);
      insert_short("inton_phr", mark_after("inp", split), mark_after("inp", spans.back().second), 1);
    } else {
      insert_short("inton_phr", mark_after("inp", 0), mark_after("inp", spans.back().second), 1);
    }
    const rvm_stream_decl& d = enus61::kStreamTable[stream("word")];
    const int cat = rvm::field_number(enus61::manifest(), "word", "category");
    const int sub = rvm::field_number(enus61::manifest(), "word", "subcat");
    const std::vector<uint32_t> ws = tokens("word");
    for (std::size_t k = 0; k < words.size(); ++k) {
      rvm::tok_data(ws[k])[d.field_offsets[cat]] = static_cast<uint8_t>(value("word", "category", words[k].category));
      rvm::tok_data(ws[k])[d.field_offsets[sub]] = static_cast<uint8_t>(value("word", "subcat", words[k].subcat));
    }
    const auto [a, b] = spans[target];
    const int root_end = b - static_cast<int>(std::string(suffix).size());
    insert("morph", mark_after("inp", a), mark_after("inp", root_end), {static_cast<uint8_t>(value("morph", "name", "root"))});
    set_morph_field(0, "phonesAssigned", "no");
    if (*phones != 0) insert("phone", mark_after("inp", a), mark_after("inp", root_end), phone_values(phones));
    if (*suffix != 0) {
      insert("morph", mark_after("inp", root_end), mark_after("inp", b), {static_cast<uint8_t>(value("morph", "name", "suf"))});
      if (*suffix_phones != 0) insert("phone", mark_after("inp", root_end), mark_after("inp", b), phone_values(suffix_phones));
    }
    if (capital) {
      const rvm_stream_decl& id = enus61::kStreamTable[stream("inp")];
      const int lc = rvm::field_number(enus61::manifest(), "inp", "letcase");
      const uint32_t first = tokens("inp").at(static_cast<std::size_t>(a));
      rvm::tok_data(first)[id.field_offsets[lc]] = static_cast<uint8_t>(value("inp", "letcase", "upper"));
      rvm::tok_data(tokens("inp").at(static_cast<std::size_t>(a + 1)))[id.field_offsets[lc]] =
          static_cast<uint8_t>(value("inp", "letcase", "lower"));
    }
    set_ptr("sentence_start", mark_after("inp", 0));
    set_ptr("current_word", mark_after("inp", a));
    set_ptr("current_word_end", mark_after("inp", b));
    set_ptr("curr_morph", mark_after("inp", a));
    set_ptr("morph_end", mark_after("inp", root_end));
    rvm::new_run(in_);
  }
  std::vector<int32_t> stress_of(const char* letters, const char* category, const char* phones) {
    return stress_in({{letters, category}}, 0, phones);
  }
  int phrase_split_ = -1;  // the word after which a second phrase begins
};

using Stresses = std::vector<int32_t>;

TEST_F(ClassStress, TheNounAndTheVerbOfARootAreStressedApart) {
  struct Case {
    const char* letters;
    const char* category;
    const char* phones;
    Stresses stress;
  };
  for (const Case& c : {
           // The noun on the first syllable with a secondary second, the verb
           // on the second.
           Case{"object", "noun", "a b J E k t", {1, 2}}, Case{"object", "verb", "a b J E k t", {0, 1}},
           // Undecided: the noun's pattern.
           Case{"object", "undef", "a b J E k t", {1, 2}},
           // The verb's up- unstressed (updated), not secondary.
           Case{"update", "verb", "H p d e t", {0, 1}}, Case{"update", "noun", "H p d e t", {1, 2}},
           // The noun on the first syllable alone.
           Case{"permit", "noun", "p R m I t", {1, 0}}, Case{"permit", "verb", "p R m I t", {0, 1}},
           Case{"increase", "noun", "I n k r i s", {1, 2}}, Case{"increase", "verb", "I n k r i s", {0, 1}},
           // The others with a secondary first syllable.
           Case{"address", "noun", "A d r E s", {1, 2}}, Case{"address", "verb", "A d r E s", {2, 1}},
           Case{"process", "verb", "p r a s E s", {2, 1}}, Case{"process", "noun", "p r a s E s", {1, 2}},
           Case{"minute", "adj", "m Y n u t", {2, 1}}, Case{"minute", "noun", "m Y n u t", {1, 0}},
           Case{"perfect", "verb", "p R f E k t", {0, 1}}, Case{"perfect", "adj", "p R f E k t", {1, 0}},
           Case{"compact", "verb", "k a m p A k t", {1, 0}}, Case{"compact", "adj", "k a m p A k t", {2, 1}},
           Case{"suspect", "verb", "s x s p E k t", {0, 1}}, Case{"suspect", "adj", "s x s p E k t", {1, 2}},
           Case{"rebel", "noun", "r E b E l", {1, 2}}, Case{"rebel", "verb", "r E b E l", {0, 1}},
           Case{"convict", "noun", "k a n v I k t", {1, 0}}, Case{"content", "noun", "k a n t E n t", {1, 2}},
           Case{"content", "adj", "k a n t E n t", {0, 1}}, Case{"fatigue", "adj", "f x t i g", {1, 2}},
           Case{"fatigue", "noun", "f x t i g", {0, 1}},
           Case{"bypass", "noun", "b Y p A s", {1, 2}}, Case{"bypass", "verb", "b Y p A s", {2, 1}},
           Case{"abscond", "verb", "A b s k a n d", {2, 1}},
           // The -ate words: the verb with a secondary -ate, the noun on its
           // first syllable alone.
           Case{"estimate", "verb", "E s t x m e t", {1, 0, 2}}, Case{"estimate", "noun", "E s t x m e t", {1, 0, 0}},
           Case{"attribute", "noun", "A t r I b y u t", {1, 0, 2}},
           Case{"attribute", "verb", "A t r I b y u t", {0, 1, 0}},
           Case{"document", "verb", "d a k y x m E n t", {1, 0, 2}},
           Case{"document", "noun", "d a k y x m E n t", {1, 0, 0}}}) {
    SCOPED_TRACE(std::string(c.letters) + " / " + c.category);
    EXPECT_EQ(stress_of(c.letters, c.category, c.phones), c.stress) << phones();
  }
}

TEST_F(ClassStress, AnAdjectiveInAteIsReducedAndTheVerbKeepsItsVowel) {
  struct Case {
    const char* letters;
    const char* category;
    const char* phones;
    Stresses stress;
    const char* after;
  };
  for (const Case& c : {
           Case{"appropriate", "adj", "x p r o p r i e t", {0, 1, 0, 0}, "x | p r o | p r i | x t"},
           Case{"appropriate", "verb", "x p r o p r i e t", {0, 1, 0, 2}, "x | p r o | p r i | e t"},
           // The noun too where the root begins so (ad-, as-, de-, du-, g-);
           // another root of the set keeps -ate as the verb's.
           Case{"advocate", "noun", "A d v x k e t", {1, 0, 0}, "A d | v x | k x t"},
           Case{"advocate", "verb", "A d v x k e t", {1, 0, 2}, "A d | v x | k e t"},
           Case{"separate", "adj", "s E p x r e t", {1, 0, 0}, "s E | p x | r x t"},
           Case{"certificate", "noun", "s R t I f X k e t", {0, 1, 0, 0}, "s R | t I | f X | k x t"},
           Case{"certificate", "verb", "s R t I f X k e t", {0, 1, 0, 2}, "s R | t I | f X | k e t"},
           Case{"separate", "verb", "s E p x r e t", {1, 0, 2}, "s E | p x | r e t"}}) {
    SCOPED_TRACE(std::string(c.letters) + " / " + c.category);
    EXPECT_EQ(stress_of(c.letters, c.category, c.phones), c.stress);
    EXPECT_EQ(phones(), c.after);
  }
}

TEST_F(ClassStress, TheNounOfAbuseAndTheAdjectiveOfDiffuseEndVoiceless) {
  struct Case {
    const char* letters;
    const char* category;
    const char* phones;
    Stresses stress;
    const char* after;
  };
  for (const Case& c : {Case{"abuse", "noun", "x b y u z", {0, 1}, "x | b y u s"},
                        Case{"abuse", "verb", "x b y u z", {0, 1}, "x | b y u z"},
                        Case{"refuse", "noun", "r I f y u z", {1, 2}, "r I | f y u s"},
                        Case{"refuse", "verb", "r I f y u z", {0, 1}, "r I | f y u z"},
                        Case{"diffuse", "adj", "d I f y u z", {0, 1}, "d I | f y u s"},
                        Case{"diffuse", "verb", "d I f y u s", {0, 1}, "d I | f y u z"}}) {
    SCOPED_TRACE(std::string(c.letters) + " / " + c.category);
    EXPECT_EQ(stress_of(c.letters, c.category, c.phones), c.stress);
    EXPECT_EQ(phones(), c.after);
  }
}

TEST_F(ClassStress, TheNeighbouringWordsAndTheLetterCaseDecideWhereTheCategoryDoesNot) {
  // A permit is required: a noun, even tagged as a verb.
  EXPECT_EQ(stress_in({{"permit", "verb"}, {"is", "aux", "be"}, {"required", "verb"}}, 0, "p R m I t"), (Stresses{1, 0}));
  EXPECT_EQ(stress_in({{"permit", "verb"}, {"is", "aux", "be"}, {"granted", "verb"}}, 0, "p R m I t"), (Stresses{0, 1}));
  // A ten percent increase.
  EXPECT_EQ(stress_in({{"ten"}, {"percent"}, {"increase", "verb"}}, 2, "I n k r i s"), (Stresses{1, 2}));
  EXPECT_EQ(stress_in({{"ten"}, {"dollars"}, {"increase", "verb"}}, 2, "I n k r i s"), (Stresses{1, 2}));
  EXPECT_EQ(stress_in({{"prices"}, {"increase", "verb"}}, 1, "I n k r i s"), (Stresses{0, 1}));
  // An instinct; instinct before a noun; alone, the adjective's stress.
  EXPECT_EQ(stress_in({{"an", "det"}, {"instinct", "adj"}}, 1, "I n s t I G k t"), (Stresses{1, 2}));
  EXPECT_EQ(stress_in({{"an", "det"}, {"very", "adv"}, {"instinct", "adj"}}, 2, "I n s t I G k t"), (Stresses{1, 2}));
  EXPECT_EQ(stress_in({{"instinct", "adj"}, {"reaction", "noun"}}, 0, "I n s t I G k t"), (Stresses{1, 2}));
  EXPECT_EQ(stress_in({{"instinct", "adj"}}, 0, "I n s t I G k t"), (Stresses{0, 1}));
  // compact: a compact disc, a compact between nations.
  EXPECT_EQ(stress_in({{"compact", "noun"}, {"disc", "noun"}}, 0, "k a m p A k t"), (Stresses{2, 1}));
  EXPECT_EQ(stress_in({{"compact", "adj"}, {"between", "prep"}}, 0, "k a m p A k t"), (Stresses{1, 0}));
  // It is compact (at the phrase's end); it is compact enough.
  EXPECT_EQ(stress_in({{"it", "pro"}, {"is", "aux", "be"}, {"compact", "noun"}}, 2, "k a m p A k t"), (Stresses{2, 1}));
  EXPECT_EQ(stress_in({{"is", "aux", "be"}, {"compact", "noun"}, {"enough", "adv"}}, 1, "k a m p A k t"), (Stresses{1, 0}));
  // To his heart's content.
  EXPECT_EQ(stress_in({{"his", "det", "poss"}, {"heart's", "noun"}, {"content", "noun"}}, 2, "k a n t E n t"),
            (Stresses{0, 1}));
  // fatigue as a name inside the sentence, and at its start.
  EXPECT_EQ(stress_in({{"the", "det"}, {"fatigue", "noun"}}, 1, "f x t i g", "", "", true), (Stresses{1, 2}));
  EXPECT_EQ(stress_in({{"fatigue", "noun"}}, 0, "f x t i g", "", "", true), (Stresses{0, 1}));
  // A bypass too.
  EXPECT_EQ(stress_in({{"bypass", "verb"}, {"too", "adv"}}, 0, "b Y p A s"), (Stresses{1, 2}));
  // cabooses: a plural s after the root leaves the last syllable secondary.
  EXPECT_EQ(stress_in({{"cabooses", "noun"}}, 0, "k x b u s", "s", "X z"), (Stresses{1, 2, 0}));
  EXPECT_EQ(stress_in({{"caboose", "noun"}}, 0, "k x b u s"), (Stresses{0, 1}));
}

TEST_F(ClassStress, TheRootsEndingReadsItBeforeItsWordsCategory) {
  // -ing makes a verb of a word tagged as a noun.
  EXPECT_EQ(stress_in({{"objecting", "noun"}}, 0, "a b J E k t", "ing", "I G"), (Stresses{0, 1, 0}));
  // record before a morph of its word: by the word's category alone.
  EXPECT_EQ(stress_in({{"records", "noun"}}, 0, "r E k R d", "s", "z"), (Stresses{1, 2}));
  EXPECT_EQ(stress_in({{"recording", "verb"}}, 0, "r E k R d", "ing", "I G"), (Stresses{0, 1, 0}));
  // A root that no entry names.
  fresh();
  lay({{"root", "banana", "b x n A n x"}});
  EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(run("multi_stress", ptr_cell(0, ptr("curr_morph")), ptr_cell(1, ptr("morph_end"))), 94);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(stresses(), (Stresses{0, 0, 0}));
}

// ---------------------------------------------------------------------------
// Endings with a second stress.

class EndingStress : public WordStage {
 protected:
  // Stresses the root (which sets its measures), then asks whether its
  // ending keeps a secondary stress.
  int32_t second_stress(const char* letters, const char* phones, const char* suffix = nullptr,
                        const char* suffix_phones = nullptr) {
    fresh();
    if (suffix != nullptr)
      lay({{"root", letters, phones}, {"suf", suffix, suffix_phones}});
    else
      lay({{"root", letters, phones}});
    EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
    testing::internal::CaptureStderr();
    set_ptr("curr_morph", word_start());
    set_ptr("morph_end", rvm::tok_right(tokens("morph").at(0)));
    EXPECT_EQ(run_on_word("assign_eng_stress"), 0);
    set_ptr("curr_morph", word_start());
    set_ptr("morph_end", rvm::tok_right(tokens("morph").at(0)));
    const int32_t result = run("two_stress_ending");
    testing::internal::GetCapturedStderr();
    return result;
  }
};

TEST_F(EndingStress, EndingsThatKeepASecondaryStressOnTheLastSyllable) {
  struct Case {
    const char* letters;
    const char* phones;
    int32_t result;
  };
  for (const Case& c : {
           Case{"index", "I n d E k s", 0}, Case{"romanov", "r o m x n a v", 0}, Case{"marathon", "m A r x T a n", 0},
           // A vowel and g is no such ending: the -ig names reduce it.
           Case{"catalog", "k A t x l c g", 94}, Case{"ludwig", "l H d w I g", 94},
           Case{"background", "b A k g r W n d", 0},
           // u, a consonant other than r and e keeps its vowel; a in its
           // place does not (village, palace), nor does -ure (failure).
           Case{"attribute", "A t r x b y u t", 0}, Case{"costume", "k a s t u m", 0},
           Case{"village", "v I l e J", 94}, Case{"palace", "p A l e s", 94}, Case{"failure", "f e l y u r", 94},
           Case{"discourse", "d I s k c r s", 0},
           Case{"architect", "a r k x t E k t", 0}, Case{"counterfeit", "k W n t R f I t", 0},
           // -ec keeps its vowel (Aztec, parsec).
           Case{"aztec", "A z t E k", 0},
           // -otron keeps its vowel (cyclotron); -ogram has its second stress
           // from the root's spelling before this test is reached.
           Case{"cyclotron", "s Y k l x t r a n", 0}, Case{"kilogram", "k I l x g r A m", 94},
           Case{"notebook", "n o t b U k", 0},
           Case{"photograph", "f o t x g r A f", 0}, Case{"avenue", "A v x n u", 0},
           // -ee before consonants keeps its vowel (Vanvleet).
           Case{"vanvleet", "v A n v l i t", 0},
           // -ad keeps its vowel (nomad, Walstad).
           Case{"nomad", "n o m A d", 0}, Case{"walstad", "w c l s t A d", 0},
           // -ate after an unstressed syllable, -ize after a consonant other
           // than l, the vowel of bite last or before one consonant.
           Case{"celebrate", "s E l x b r e t", 0}, Case{"baptize", "b A p t Y z", 0},
           Case{"porcupine", "p c r k y x p Y n", 0},
           // -ew and -off keep their vowel; -an, -on and -en reduce theirs
           // but in the listed roots (pentagon, neutron); -man reduces too.
           Case{"nephew", "n E f y u", 0}, Case{"castoff", "k A s t c f", 0},
           Case{"pentagon", "p E n t x g a n", 0}, Case{"neutron", "n u t r a n", 0},
           Case{"organ", "c r g A n", 94}, Case{"olson", "o l s a n", 94}, Case{"ridden", "r I d E n", 94},
           Case{"koopman", "k u p m A n", 94}, Case{"legend", "l E J E n d", 94},
           // The last parts of compounds and names that keep their vowel:
           // -old after a consonant, -well, -bank, -ane, -ake, and -icon and
           // -czek (helicon, Kuczek); -ock and -eck, reduced in most names
           // (Braddock, Waldeck), not, nor -ville and -back, whose words the
           // compound analysis splits before this test is reached.
           Case{"manifold", "m A n x f o l d", 0}, Case{"maxwell", "m A k s w E l", 0},
           Case{"helicon", "h E l X k a n", 0}, Case{"kuczek", "k H C E k", 0},
           Case{"riverbank", "r I v R b A n k", 0}, Case{"flashback", "f l A S b A k", 94},
           Case{"propane", "p r o p e n", 0}, Case{"intake", "I n t e k", 0},
           Case{"braddock", "b r A d a k", 94}, Case{"waldeck", "w c l d E k", 94},
           // -ift and -aft keep their vowel, -ick in a single root does not.
           Case{"updraft", "H p d r A f t", 0}, Case{"maverick", "m A v R I k", 94},
           // The Slavic -iak and -ak after a consonant, and the Spanish -ez,
           // keep their vowel.
           Case{"wozniak", "w a z n i A k", 0}, Case{"pasternak", "p A s t R n A k", 0},
           Case{"gomez", "g o m E z", 0},
           // -az after a consonant and -olf keep their vowel (topaz, Rodolf);
           // -ob (nabob) and -id (rapid) do not.
           Case{"topaz", "t o p A z", 0}, Case{"rodolf", "r a d o l f", 0}, Case{"nabob", "n e b a b", 94}, Case{"rapid", "r A p I d", 94},
           // A reduced last vowel.
           Case{"lemon", "l E m x n", 94},
           // The vowel of bite before s: no ending of the list either.
           Case{"paradise", "p A r x d Y s", 94},
           // -ine, but a root of the one-stress list.
           Case{"engine", "E n J I n", 94},
           // -otte: the consonant before -te doubled.
           Case{"gavotte", "g x v a t", 94}, Case{"anecdote", "A n x k d o t", 0},
           // Not -dor for a word of no recorded origin.
           Case{"matador", "m A t x d c r", 94}}) {
    SCOPED_TRACE(c.letters);
    EXPECT_EQ(second_stress(c.letters, c.phones), c.result) << phones();
  }
}

TEST_F(EndingStress, TheWordsOriginAndWhatFollowsTheRootDecideFirst) {
  // -ate at the word's end, before an inflection, and before -ly.
  EXPECT_EQ(second_stress("ornate", "c r n e t"), 0);
  EXPECT_EQ(second_stress("ornate", "c r n e t", "ly", "l i"), 94);
  EXPECT_EQ(second_stress("donate", "d o n e t", "ing", "I G"), 0);
  // A word of Greek or Latin origin, even a listed one-stress root with a
  // reduced last vowel; -dor in a word of Spanish origin.
  fresh();
  lay({{"root", "engine", "E n J x n"}});
  EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
  set_global("classicalOrigin", 1);
  EXPECT_EQ(run("two_stress_ending"), 0);
  set_global("classicalOrigin", 0);
  EXPECT_EQ(run("two_stress_ending"), 94);
  fresh();
  lay({{"root", "matador", "m A t x d c r"}});
  EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
  set_global("word_origin_lang", global("lang_spanish"));
  EXPECT_EQ(run("two_stress_ending"), 0);
}

// ---------------------------------------------------------------------------
// The consonant before an unstressed u.

TEST_F(WordStage, TheConsonantBeforeAnUnstressedUIsPalatalisedOrTakesAGlide) {
  struct Case {
    const char* letters;
    const char* phones;  // per letter
    std::vector<int16_t> syllables;
    const char* after;
  };
  for (const Case& c : {
           // t and d become ch and j.
           Case{"nature", "n|e|t|u|r|", {1, 0}, "n e | C u r"},
           Case{"graduate", "g|r|A|d|u|e|t|", {1, 0, 2}, "g r A | J u | e t"},
           // l and n after a vowel stay before; the u's syllable begins with
           // the glide (a silent e after the u does not make it the last
           // letter).
           Case{"value", "v|A|l|u|", {1, 0}, "v A l | y u"},
           Case{"annual", "A|n||u|x|l", {1, 0, 0}, "A n | y u | x l"},
           // After another stop the glide comes before the vowel.
           Case{"regular", "r|E|g|u|l|x|r", {1, 0, 0}, "r E | g y u | l x r"},
           // s before -ure is zh, but not ss.
           Case{"measure", "m|E||z|u|r|", {1, 0}, "m E | Z u r"},
           Case{"pressure", "p|r|E|S|||u|r|", {1, 0}, "p r E | S u r"},
           // Nothing: a one-syllable root, the root's first vowel, a
           // stressed u, a secondary one, the root's last letter, -angu-.
           Case{"avenue", "A|v|x|n|u|", {1, 0, 2}, "A | v x | n u"},
           Case{"cube", "k|y u|b|", {1}, "k y u b"},
           Case{"menu", "m|E|n|u", {1, 0}, "m E | n u"},
           Case{"reduce", "r|I|d|u|s|", {0, 1}, "r I | d u s"},
           Case{"language", "l|A|G|g|w|I|J|", {1, 0}, "l A G | g w I J"}}) {
    SCOPED_TRACE(c.letters);
    fresh();
    lay_aligned(c.letters, per_letter(c.phones));
    EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
    set_syllable_names(c.syllables);
    EXPECT_EQ(run("letter_based_rules"), 0);
    EXPECT_EQ(phones(), c.after);
  }
}

TEST_F(WordStage, ThePalatalisedPhonesKeepTheUsStress) {
  lay_aligned("regular", per_letter("r|E|g|u|l|x|r"));
  EXPECT_EQ(run_on_word("create_eng_syllables"), 0);
  set_syllable_names({1, 0, 0});
  set_phone_stress({0, 1, 0, 3, 0, 0, 0});
  EXPECT_EQ(run("letter_based_rules"), 0);
  ASSERT_EQ(phones(), "r E | g y u | l x r");
  const std::vector<uint32_t> ts = tokens("phone");
  EXPECT_EQ(field(ts[3], "phone", "stress"), 3);
  EXPECT_EQ(field(ts[4], "phone", "stress"), 3);
}

TEST_F(ClassStress, TheRootsAffixesOrItsWordsCategoryGiveTheReading) {
  struct Case {
    const char* test;
    std::vector<Word> words;
    std::size_t target;
    int prefix;
    const char* suffix;
    const char* suffix_type;
    int32_t reading;
  };
  for (const Case& c : {
           // The letters after the root need only begin with the ending
           // (-ing, -izing, -ment); the prefix must reach the word's start.
           Case{"test_noun_verb", {{"walking", "noun"}}, 0, 0, "ing", "ing", 2},
           Case{"test_noun_verb", {{"realizing", "noun"}}, 0, 0, "izing", "ing", 2},
           Case{"test_noun_adj", {{"movements", "adj"}}, 0, 0, "ments", "s", 1},
           Case{"test_verb_adj", {{"readable", "verb"}}, 0, 0, "able", "undef", 3},
           Case{"test_noun_verb", {{"befriend", "noun"}}, 0, 2, "", "undef", 2},
           Case{"test_noun_verb", {{"xbefriend", "noun"}}, 0, 3, "", "undef", 1},
           // un- makes an adjective, but not before a plural ending.
           Case{"test_noun_adj", {{"unkind", "noun"}}, 0, 2, "", "undef", 3},
           Case{"test_noun_adj", {{"unknowns", "noun"}}, 0, 2, "s", "s", 1},
           // The whole word as its root: the category decides.
           Case{"test_noun_verb", {{"record", "verb_adj"}}, 0, 0, "", "undef", 2},
           Case{"test_noun_verb", {{"record", "noun_verb"}}, 0, 0, "", "undef", 0},
           Case{"test_noun_verb", {{"widen", "undef"}}, 0, 0, "en", "undef", 2},
           Case{"test_verb_adj", {{"record", "noun"}}, 0, 0, "", "undef", 3},
           Case{"test_noun_adj", {{"golden", "undef"}}, 0, 0, "en", "undef", 3},
           Case{"test_noun_adj", {{"his", "det", "poss"}}, 0, 0, "", "undef", 1},
           // After a linking verb an adjective; no word before: undecided.
           Case{"test_noun_adj", {{"seems", "verb"}, {"content", "undef"}}, 1, 0, "", "undef", 3},
           Case{"test_noun_adj", {{"content", "undef"}}, 0, 0, "", "undef", 0}}) {
    SCOPED_TRACE(std::string(c.test) + " " + c.words[c.target].letters);
    EXPECT_EQ(reading(c.test, c.words, c.target, c.prefix, c.suffix, c.suffix_type), c.reading);
  }
}

TEST_F(ClassStress, ANounPhraseBeginsWithADeterminerOrAdjectivesBeforeANoun) {
  struct Case {
    std::vector<Word> words;
    int32_t result;
  };
  for (const Case& c : {Case{{{"the", "det"}, {"dog", "noun"}}, 0}, Case{{{"the", "det"}}, 0},
                        Case{{{"dogs", "noun"}}, 0}, Case{{{"very", "adv"}, {"dog", "noun"}}, 94},
                        Case{{{"big", "adj"}, {"very", "adv"}, {"old", "adj"}, {"house", "noun_adj"}}, 0},
                        Case{{{"big", "adj"}, {"house", "noun"}}, 0}, Case{{{"big", "adj"}, {"ran", "verb"}}, 94},
                        Case{{{"big", "adj"}}, 94}}) {
    SCOPED_TRACE(c.words[0].letters);
    lay_words(c.words, 0, "", "", "");
    EXPECT_EQ(run("begins_noun_phrase", ptr_cell(0, mark_after("inp", 0))), c.result);
  }
  // The phrase ends before the noun.
  phrase_split_ = 0;
  lay_words({{"big", "adj"}, {"house", "noun"}}, 0, "", "", "");
  EXPECT_EQ(run("begins_noun_phrase", ptr_cell(0, mark_after("inp", 0))), 94);
}
