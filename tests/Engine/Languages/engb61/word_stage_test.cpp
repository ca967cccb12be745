// The UK English word stage and the phrase-level r rules over words laid
// on the chart by hand, with the phones the lexicon and the letter rules
// write (the notation "British vowels" of the program's README): the
// adjustments before syllables, syllables, the phone breakdown, and the
// British r and function words once the next word is known.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Languages/engb61/engb61.h"
#include "Engine/Languages/engb61/engb61_program.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "tests/Engine/Languages/engb61/uk_english.h"
#include "tests/Engine/Languages/enus61/word_chart.h"

namespace {

using enus61_test::Morph;

class UkWords : public enus61_test::WordChartOf<engb61_test::UkEnglish> {
 protected:
  // Lays the words one after another with a blank after each, every word's
  // morphs with their phones, and gives each its syllables; a word's
  // stress level is a content word's (the level the function-word rules
  // leave alone) unless it is listed as unstressed, below the reference.
  void lay_words(const std::vector<std::vector<Morph>>& words, const std::vector<int>& unstressed = {}) {
    std::string text;
    for (const auto& w : words) {
      for (const Morph& m : w) text += m.letters;
      text += ' ';
    }
    insert_text(ptr("chart_start"), ptr("input_end"), text.c_str());
    int at = 0;
    std::vector<std::pair<int, int>> spans;
    for (const auto& w : words) {
      const int begin = at;
      for (const Morph& m : w) at += static_cast<int>(std::string(m.letters).size());
      insert_word(mark_after("inp", begin), mark_after("inp", at));
      spans.emplace_back(begin, at);
      at += 1;
    }
    int k = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
      int pos = spans[i].first;
      for (const Morph& m : words[i]) {
        const int n = static_cast<int>(std::string(m.letters).size());
        insert("morph", mark_after("inp", pos), mark_after("inp", pos + n), {static_cast<uint8_t>(value("morph", "name", m.kind))});
        set_morph_field(k++, "phonesAssigned", m.source);
        if (*m.phones != 0) insert("phone", mark_after("inp", pos), mark_after("inp", pos + n), phone_values(m.phones));
        pos += n;
      }
    }
    const std::vector<uint32_t> ws = tokens("word");
    for (std::size_t i = 0; i < ws.size(); ++i) {
      const bool light = std::find(unstressed.begin(), unstressed.end(), static_cast<int>(i)) != unstressed.end();
      set_word_stress(ws[i], static_cast<int16_t>(light ? global("stress_ref") - 1 : global("stress_high")));
      set_global("num_prefixes", 0);
      set_ptr("cur_word_start", mark_after("inp", spans[i].first));
      set_ptr("cur_word_end", mark_after("inp", spans[i].second));
      run("create_eng_syllables", ptr_cell(0, ptr("cur_word_start")), ptr_cell(1, ptr("cur_word_end")));
    }
    words_ = spans;
    rvm::new_run(in_);
  }
  // One stressed word whose phones follow its letters (phones[k] those of
  // letter k), as the letter rules leave it, with its syllables.
  void lay_spelled(const std::string& letters, const std::vector<std::string>& phones) {
    lay_aligned(letters, phones);
    words_ = {{0, static_cast<int>(letters.size())}};
    set_word_stress(tokens("word")[0], global("stress_high"));
    set_global("num_prefixes", 0);
    run("create_eng_syllables", ptr_cell(0, word_mark(0, false)), ptr_cell(1, word_mark(0, true)));
    rvm::new_run(in_);
  }
  void set_word_stress(uint32_t t, int16_t level) {
    const rvm_stream_decl& d = enus61::kStreamTable[stream("word")];
    pvv::store<int16_t>(rvm::tok_data(t), d.field_offsets[rvm::field_number(engb61::manifest(), "word", "stress_level")], level);
  }
  uint32_t word_mark(int k, bool end) const { return mark_after("inp", end ? words_[k].second : words_[k].first); }
  // Runs a rule of a word's two ends on word k.
  int32_t on_word(const char* rule, int k) { return run(rule, ptr_cell(0, word_mark(k, false)), ptr_cell(1, word_mark(k, true))); }
  // The phrase-level pass over every word laid.
  void phrase_level() {
    run_quietly("eng_phrase_level_rules", ptr_cell(0, word_mark(0, false)),
                ptr_cell(1, word_mark(static_cast<int>(words_.size()) - 1, true)));
  }
  std::vector<std::pair<int, int>> words_;
};

// ---------------------------------------------------------------------------
// Syllables: every vowel begins one, the first vowel of a root takes the
// root's first consonants, a later one the longest onset British allows.

TEST_F(UkWords, EachVowelBeginsASyllableWithItsOnset) {
  struct Case {
    std::vector<Morph> morphs;
    const char* syllables;
    std::vector<int32_t> stress;
  };
  const std::vector<Case> cases = {
      {{{"root", "cat", "k A t"}}, "k A t", {1}},
      {{{"root", "bottle", "b @ t x l"}}, "b @ | t x l", {0, 0}},
      // A stop and l go together; st before a vowel too.
      {{{"root", "replay", "r i p l e"}}, "r i | p l e", {0, 0}},
      {{{"root", "mister", "m I s t x r"}}, "m I | s t x r", {0, 0}},
      // The British pair sf begins a syllable, except before -heme.
      {{{"root", "atmosphere", "A t m x s f I r"}}, "A t | m x | s f I r", {0, 0, 0}},
      {{{"root", "blaspheme", "b l A s f i m"}}, "b l A s | f i m", {0, 0}},
      // ng stays with the syllable before; the root's first vowel takes
      // every consonant before it.
      {{{"root", "singer", "s I G x r"}}, "s I G | x r", {0, 0}},
      {{{"root", "strong", "s t r @ G"}}, "s t r @ G", {1}},
      // Vowels side by side each begin one; a word without a vowel has none.
      {{{"root", "create", "k r i e t"}}, "k r i | e t", {0, 0}},
      {{{"root", "hmm", "h m"}}, "h m", {0}},
      // A prefix is a span of its own; a root and its suffixes are one.
      {{{"pre", "un", "H n"}, {"root", "able", "e b x l"}}, "H n | e | b x l", {1, 0, 0}},
      {{{"root", "walk", "w c k"}, {"suf", "ing", "X G"}}, "w c | k X G", {0, 0}},
  };
  for (const Case& c : cases) {
    fresh();
    lay(c.morphs);
    int16_t prefixes = 0;
    for (const Morph& m : c.morphs) prefixes += std::string(m.kind) == "pre" ? 1 : 0;
    set_global("num_prefixes", prefixes);
    run_on_word("create_eng_syllables");
    std::string letters;
    for (const Morph& m : c.morphs) letters += m.letters;
    EXPECT_EQ(phones(), c.syllables) << letters;
    EXPECT_EQ(stresses(), c.stress) << letters;
    // Every vowel counted has a syllable of its own.
    int vowels = 0;
    for (uint32_t t : tokens("phone")) vowels += field(t, "phone", "class") == value("phone", "class", "vow") ? 1 : 0;
    EXPECT_EQ(global("word_syll_count"), vowels) << letters;
  }
}

// ---------------------------------------------------------------------------
// The stress adjustment after a suffix: the suffix marks and the letter
// before the suffix decide whether the last two syllables merge or the
// last-but-one stays, unstressed.

TEST_F(UkWords, TheLastSyllablesAfterASuffixMergeOrStayUnstressed) {
  struct Case {
    const char* root;
    const char* root_phones;
    const char* suffix;
    const char* suffix_phones;
    const char* mark;   // the suffix mark set, or none
    bool glide_after;   // the word is followed by the consonant and glide
    const char* syllables;
    std::vector<int32_t> stress;  // the last-but-one syllable starts at 2
  };
  const std::vector<Case> cases = {
      // No mark: nothing changes.
      {"grac", "g r e S", "ious", "i x s", nullptr, false, "g r e | S i | x s", {0, 2, 0}},
      // The fifth: the third phone from the end goes and the last two merge.
      {"grac", "g r e S", "ious", "i x s", "suffix_ptr5", false, "g r e | S x s", {0, 0}},
      // The third after one of the letters: the syllable stays, unstressed.
      {"ital", "I t A l", "ian", "i x n", "suffix_ptr3", false, "I | t A | l i | x n", {0, 0, 0, 0}},
      {"librar", "l Y b r e r", "ian", "i x n", "suffix_ptr3", false, "l Y | b r e | r i | x n",
       {0, 0, 0, 0}},
      // After another letter the two merge and the last is cut again.
      {"christ", "k r I s t", "ian", "i x n", "suffix_ptr3", false, "k r I | s t x n", {0, 0}},
      // A word of two syllables becomes one, from the word's start.
      {"ngi", "G i", "an", "x n", "suffix_ptr3", false, "G x n", {0}},
      // The first mark before the consonant and glide changes nothing.
      {"christ", "k r I s t", "ian", "i x n", "suffix_ptr1", true, "k r I | s t i | x n",
       {0, 2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.root << c.suffix << " " << (c.mark ? c.mark : "no mark"));
    fresh();
    lay({{"root", c.root, c.root_phones}, {"suf", c.suffix, c.suffix_phones}}, c.glide_after ? "qu " : " ");
    set_global("num_prefixes", 0);
    run_on_word("create_eng_syllables");
    std::vector<int16_t> names(stresses().size(), 0);
    if (names.size() >= 2) names[names.size() - 2] = 2;
    set_syllable_names(names);
    for (const char* m : {"suffix_ptr1", "suffix_ptr2", "suffix_ptr3", "suffix_ptr4", "suffix_ptr5", "suffix_ptr6"})
      set_ptr(m, 0);
    const uint32_t suffix = mark_after("inp", static_cast<int>(std::string(c.root).size()));
    if (c.mark != nullptr) set_ptr(c.mark, suffix);
    for (const char* m : {"suffix_ptr2", "suffix_ptr4", "suffix_ptr6"}) set_ptr(m, word_start());
    EXPECT_EQ(run("UK_stress_adjust", ptr_cell(0, suffix)), pvv::kRuleSucceeded);
    EXPECT_EQ(phones(), c.syllables);
    EXPECT_EQ(stresses(), c.stress);
    // Each mark the case's path resets points at the reset mark.
    const bool fifth = c.mark != nullptr && std::string(c.mark) == "suffix_ptr5";
    const bool other = c.mark != nullptr && !fifth;
    EXPECT_EQ(ptr("suffix_ptr6") == ptr("reset_mark"), fifth);
    EXPECT_EQ(ptr("suffix_ptr2") == ptr("reset_mark"), other);
    EXPECT_EQ(ptr("suffix_ptr4") == ptr("reset_mark"), other);
  }
}

TEST_F(UkWords, TheStressAdjustmentRefusesTheFirstSyllable) {
  // Each letter's phones between its marks, so that a position after a
  // letter lies in the syllable of the letter's phones.
  lay_aligned("grac", {"g", "r", "e", "S"}, "ious", "i x s");
  set_global("num_prefixes", 0);
  run_on_word("create_eng_syllables");
  const std::string before = phones();
  set_ptr("suffix_ptr5", mark_after("inp", 4));
  for (const char* m : {"suffix_ptr2", "suffix_ptr4", "suffix_ptr6"}) set_ptr(m, word_start());
  EXPECT_EQ(run("UK_stress_adjust", ptr_cell(0, mark_after("inp", 1))), pvv::kRuleFailed);
  EXPECT_EQ(phones(), before);
  for (const char* m : {"suffix_ptr2", "suffix_ptr4", "suffix_ptr6"}) EXPECT_EQ(ptr(m), ptr("reset_mark")) << m;
  EXPECT_EQ(ptr("suffix_ptr5"), mark_after("inp", 4));
}

// ---------------------------------------------------------------------------
// The adjustments before syllables.

TEST_F(UkWords, EndingsTakeTheFormThePhoneBeforeAsksFor) {
  struct Case {
    std::vector<Morph> morphs;
    const char* phones;
  };
  const std::vector<Case> cases = {
      {{{"root", "bus", "b H s"}, {"suf", "s", "s"}}, "b H s X z"},
      {{{"root", "dog", "d @ g"}, {"suf", "s", "s"}}, "d @ g z"},
      {{{"root", "cat", "k A t"}, {"suf", "s", "s"}}, "k A t s"},
      {{{"root", "want", "w @ n t"}, {"suf", "ed", "d"}}, "w @ n t X d"},
      {{{"root", "walk", "w c k"}, {"suf", "ed", "d"}}, "w c k t"},
      // The r-coloured vowel written without its r keeps one before a
      // vowel of the word, not before a consonant.
      {{{"root", "furry", "f R i"}}, "f R r i"},
      {{{"root", "fern", "f R n"}}, "f R n"},
      // Mc says one k before the name's k.
      {{{"pre", "mc", "m x k"}, {"root", "carthy", "k a T i"}}, "m x k a T i"},
  };
  for (const Case& c : cases) {
    fresh();
    lay(c.morphs);
    run_on_word("pre_syll_phone_adjustments");
    EXPECT_EQ(phone_text(), c.phones) << c.morphs[0].letters;
  }
}

// ---------------------------------------------------------------------------
// The phone breakdown.

TEST_F(UkWords, CompositePhonesBecomeBritishPhones) {
  struct Case {
    const char* letters;
    const char* written;
    const char* said;
  };
  const std::vector<Case> cases = {
      {"bath", "b Aa T", "b a T"},
      {"price", "p r Y s", "p r a y s"},
      {"now", "n W", "n a w"},
      {"boy", "b O", "b c y"},
      {"church", "C R r C", "t S R r t S"},
      {"kindness", "k Y n d n Xx s", "k a y n d n x s"},
      {"bottle", "b @ t x l", "b @ t L"},
      // No stop before: the schwa and l stay.
      {"camel", "k A m x l", "k A m x l"},
      // The yod keeps its consonant and takes its release.
      {"tune", "t y u n", "t S y u n"},
      {"duke", "d y u k", "d Z y u k"},
      {"new", "n y u", "n y u"},
      {"hat", "h A t", "h A t"},
  };
  for (const Case& c : cases) {
    fresh();
    lay({{"root", c.letters, c.written}});
    run_on_word("create_eng_syllables");
    run_on_word("break_into_phones");
    EXPECT_EQ(phone_text(), c.said) << c.letters;
  }
  // The glides are glides wherever the table puts y and w, and the
  // release fricative is marked as such.
  fresh();
  lay({{"root", "tyre", "t Y"}});
  run_on_word("create_eng_syllables");
  run_on_word("break_into_phones");
  const std::vector<uint32_t> ts = tokens("phone");
  ASSERT_EQ(ts.size(), 3u);
  EXPECT_EQ(field(ts[2], "phone", "class"), value("phone", "class", "glide"));
  EXPECT_EQ(field(ts[2], "phone", "place_of_artic"), value("phone", "place_of_artic", "undefined"));
  fresh();
  lay({{"root", "tune", "t y u n"}});
  run_on_word("create_eng_syllables");
  run_on_word("break_into_phones");
  EXPECT_EQ(field(tokens("phone")[1], "phone", "diaph_ghost"), value("phone", "diaph_ghost", "epen"));
  EXPECT_EQ(field(tokens("phone")[0], "phone", "diaph_ghost"), value("phone", "diaph_ghost", "undefined"));
}

TEST_F(UkWords, TheSyllableKeepsTheYodAndTheLApart) {
  // A syllable boundary between t and y (or x and l) stops the release
  // fricative and the syllabic l.
  lay({{"root", "atyear", "A t y I r"}});
  run_on_word("create_eng_syllables");
  EXPECT_EQ(phones(), "A | t y I r");
  run_on_word("break_into_phones");
  EXPECT_EQ(phone_text(), "A t S y I r");
  fresh();
  lay({{"root", "hotline", "h @ t l Y n"}});
  run_on_word("create_eng_syllables");
  run_on_word("break_into_phones");
  EXPECT_EQ(phone_text(), "h @ t l a y n");
}

// ---------------------------------------------------------------------------
// The phrase-level pass: the British r and the function words.

TEST_F(UkWords, AnRGoesBeforeAConsonantOrPauseAndStaysBeforeAVowel) {
  struct Case {
    std::vector<std::vector<Morph>> words;
    const char* said;
  };
  const std::vector<Case> cases = {
      {{{{"root", "car", "k a r"}}, {{"root", "park", "p a r k"}}}, "k a p a k"},
      {{{{"root", "far", "f a r"}}, {{"root", "away", "x w e"}}}, "f a r x w e"},
      {{{{"root", "north", "n o r T"}}}, "n c T"},
      {{{{"root", "nurse", "n R r s"}}}, "n R s"},
      // The centring glide before an r, and where it went.
      {{{{"root", "care", "k e r"}}}, "k E x"},
      {{{{"root", "here", "h i r"}}, {{"root", "again", "x g E n"}}}, "h I x r x g E n"},
      {{{{"root", "cure", "k y u r"}}}, "k y U x"},
      {{{{"root", "fire", "f a y r"}}}, "f a y x"},
      // The short vowel before a doubled r takes no glide.
      {{{{"root", "merry", "m E r i"}}}, "m E r i"},
      // A linking r after a word-final linking vowel, before a vowel only.
      {{{{"root", "china", "C Y n x"}}, {{"root", "and", "A n d"}}}, "C Y n x r A n d"},
      {{{{"root", "china", "C Y n x"}}, {{"root", "tea", "t i"}}}, "C Y n x t i"},
      // A word without phones yet (no dictionary or letter rule gave it
      // any) is passed over, and begins with no vowel to link with.
      {{{{"root", "her", "h R"}}, {{"root", "dog", ""}}, {{"root", "apple", "A p x l"}}}, "h R A p x l"},
  };
  for (const Case& c : cases) {
    fresh();
    lay_words(c.words);
    phrase_level();
    EXPECT_EQ(phone_text(), c.said) << c.words[0][0].letters;
    EXPECT_EQ(rvmErrorThrown(in_), 0) << c.words[0][0].letters;
  }
}

TEST_F(UkWords, TheGlideTakesTheStressOfItsVowelAndNeedsAStressedSyllable) {
  lay_words({{{"root", "care", "k e r"}}});
  set_phone_stress({0, 1, 0});
  phrase_level();
  const std::vector<uint32_t> ts = tokens("phone");
  ASSERT_EQ(phone_text(), "k E x");
  EXPECT_EQ(field(ts[2], "phone", "class"), value("phone", "class", "glide"));
  EXPECT_EQ(field(ts[2], "phone", "manner_of_artic"), value("phone", "manner_of_artic", "glid"));
  EXPECT_EQ(field(ts[2], "phone", "stress"), 1);
  // The tense vowel is lax before the glide.
  EXPECT_EQ(field(ts[1], "phone", "manner_of_artic"), value("phone", "manner_of_artic", "undefined"));
  // In a stressed syllable the spelling decides: a doubled r, or i before
  // r inside the morph, is the short vowel.
  struct Case {
    const char* letters;
    std::vector<std::string> phones;
    const char* said;
    std::size_t stressed = 0;  // the stressed syllable
  };
  const std::vector<Case> cases = {
      {"serious", {"s", "i", "r", "i", "x", "", "s"}, "s I x r i x s"},
      {"merry", {"m", "E", "r", "", "i"}, "m E r i"},
      // E spelled e is the short vowel of merit, but where its r ends the
      // morph (there); spelled otherwise it is square's (vary).
      {"merit", {"m", "E", "r", "I", "t"}, "m E r I t"},
      {"there", {"D", "", "E", "r", ""}, "D E x"},
      {"vary", {"v", "E", "r", "i"}, "v E x r i"},
      {"spirit", {"s", "p", "I", "r", "I", "t"}, "s p I r I t"},
      {"generic", {"J", "x", "n", "E", "r", "I", "k"}, "J x n E r I k", 1},
      {"sincere", {"s", "I", "n", "s", "i", "r", ""}, "s I n s I x", 1},
  };
  for (const Case& c : cases) {
    fresh();
    lay_spelled(c.letters, c.phones);
    std::vector<int16_t> names(tokens("syllable").size(), 0);
    names.at(c.stressed) = 1;
    set_syllable_names(names);
    phrase_level();
    EXPECT_EQ(phone_text(), c.said) << c.letters;
  }
  // An unstressed syllable: the r goes, no glide comes.
  fresh();
  lay_words({{{"root", "sphere", "s f i r"}, {"suf", "ical", "X k x l"}}});
  set_syllable_names({0, 1, 0});
  phrase_level();
  EXPECT_EQ(phone_text(), "s f I r X k x l");
}

// A dictionary's word has no letters beside its phones to tell the short
// vowel of very from the vowel of square in vary: the lexicon lists the
// short ones, and they take no glide.
TEST_F(UkWords, ADictionaryWordListedAsShortTakesNoGlide) {
  for (const char* word : {"very", "vary"}) {
    fresh();
    lay_words({{{"root", word, "v E r i", "dict"}}});
    set_syllable_names({1, 0});
    phrase_level();
    EXPECT_EQ(phone_text(), std::string(word) == "very" ? "v E r i" : "v E x r i") << word;
  }
}

TEST_F(UkWords, FunctionWordsAreFullBeforeAVowelAndReducedBeforeAConsonant) {
  struct Case {
    std::vector<std::vector<Morph>> words;
    std::vector<int> unstressed;
    const char* said;
  };
  const std::vector<Case> cases = {
      {{{{"root", "the", "D x"}}, {{"root", "apple", "A p x l"}}}, {0}, "D i A p x l"},
      {{{{"root", "the", "D x"}}, {{"root", "cat", "k A t"}}}, {0}, "D x k A t"},
      // "and" loses its d inside a phrase, but not at the sentence's start.
      {{{{"root", "rock", "r @ k"}}, {{"root", "and", "x n d"}}, {{"root", "roll", "r o l"}}}, {1}, "r @ k x n r o l"},
      // "for" is schwa before a consonant, linked before a vowel.
      {{{{"root", "for", "f R"}}, {{"root", "me", "m i"}}}, {0}, "f x m i"},
      {{{{"root", "for", "f R"}}, {{"root", "us", "H s"}}}, {0}, "f R r H s"},
  };
  for (const Case& c : cases) {
    fresh();
    set_ptr("sentence_origin", 0);
    lay_words(c.words, c.unstressed);
    phrase_level();
    EXPECT_EQ(phone_text(), c.said) << c.words[0][0].letters << " " << c.words[1][0].letters;
    // The change keeps every word's end on the phone stream, where the
    // blank after the word leaves an empty span: a replaced or dropped
    // phone that took the span would carry the next word's phones into
    // this word's syllable.
    for (std::size_t k = 0; k < c.words.size(); ++k)
      EXPECT_TRUE(rvm::in_stream(in_, word_mark(static_cast<int>(k), true), stream("phone")))
          << c.words[0][0].letters << " " << c.words[1][0].letters << ": word " << k;
  }
  // A stressed function word keeps its form.
  fresh();
  lay_words({{{"root", "the", "D x"}}, {{"root", "apple", "A p x l"}}});
  EXPECT_NE(on_word("eng_funct_phrs_lvl_rules", 0), 0);
  EXPECT_EQ(phone_text(), "D x A p x l");
}

}  // namespace

// ---------------------------------------------------------------------------
// The adjustments after syllables and stress.

namespace {

struct Spelled {
  const char* letters;
  std::vector<std::string> phones;  // those of each letter
  std::vector<int16_t> stress;      // each syllable's
  const char* said;                 // the phones after, "|" where a syllable begins
};

class UkAfterStress : public UkWords {
 protected:
  // Lays the word, gives its syllables their stress and each phone its
  // syllable's, and runs the rule of the root's letters or phones.
  std::string after(const Spelled& c, const char* rule) {
    fresh();
    lay_spelled(c.letters, c.phones);
    set_syllable_names(c.stress);
    run("copy_stress_to_phones", ptr_cell(0, word_mark(0, false)), ptr_cell(1, word_mark(0, true)));
    set_global("num_root_sylls", static_cast<int16_t>(c.stress.size()));
    set_ptr("cur_word_start", word_mark(0, false));
    set_ptr("cur_word_end", word_mark(0, true));
    run_quietly(rule);
    return phones();
  }
};

TEST_F(UkAfterStress, TheVowelBeforeAFinalRyGoesInALongRoot) {
  const std::vector<Spelled> cases = {
      {"secretary", {"s", "E", "k", "r", "x", "t", "a", "r", "i"}, {1, 0, 0, 0}, "s E | k r x | t r i"},
      {"laboratory", {"l", "x", "b", "@", "r", "x", "t", "o", "r", "i"}, {0, 1, 0, 0, 0}, "l x | b @ | r x | t r i"},
      // An o after a stressed syllable stays; so does a root of three
      // syllables.
      {"laboratory", {"l", "x", "b", "@", "r", "x", "t", "o", "r", "i"}, {0, 0, 1, 0, 0}, "l x | b @ | r x | t o | r i"},
      {"notary", {"n", "o", "t", "x", "r", "i"}, {1, 0, 0}, "n o | t x | r i"},
      // No syllable after the vowel's to merge with: the vowel stays (it
      // used to go, leaving a syllable without its vowel).
      {"secretary", {"s", "E", "k", "r", "x", "t", "a", "r", ""}, {1, 0, 0, 0}, "s E | k r x | t a r"},
  };
  for (const Spelled& c : cases) EXPECT_EQ(after(c, "letter_based_rules"), c.said) << c.letters;
  // The merged syllable takes the stress of the one after the vowel.
  after(cases[0], "letter_based_rules");
  EXPECT_EQ(stresses(), (std::vector<int32_t>{1, 0, 0}));
}

// The consonant before an unstressed u after a stressed syllable: t and d
// become the affricates, n keeps its syllable and the u's begins with the
// glide, after l and the other consonants the vowel takes the glide, s
// before -ure is the zh sound; a stressed u, or one word of one syllable,
// keeps its consonant.
TEST_F(UkAfterStress, TheConsonantBeforeAnUnstressedUMergesWithTheGlide) {
  const std::vector<Spelled> cases = {
      {"nature", {"n", "e", "t", "u", "r", ""}, {1, 0}, "n e | C u r"},
      {"verdure", {"v", "R", "r", "d", "u", "r", ""}, {1, 0}, "v R r | J u r"},
      {"venue", {"v", "E", "n", "u", ""}, {1, 0}, "v E n | y u"},
      // A u that ends the root keeps its consonant (menu).
      {"menu", {"m", "E", "n", "u"}, {1, 0}, "m E | n u"},
      {"value", {"v", "A", "l", "u", ""}, {1, 0}, "v A | l y u"},
      {"regular", {"r", "E", "g", "u", "l", "x", "r"}, {1, 0, 0}, "r E | g y u | l x r"},
      {"measure", {"m", "E", "", "s", "u", "r", ""}, {1, 0}, "m E | Z u r"},
      {"tuna", {"t", "u", "n", "x"}, {1, 0}, "t u | n x"},
      {"cute", {"k", "u", "t", ""}, {1}, "k u t"},
  };
  for (const Spelled& c : cases) EXPECT_EQ(after(c, "letter_based_rules"), c.said) << c.letters;
}

TEST_F(UkAfterStress, StressedIAndYTakeTheDiphthongWhereTheLettersAllow) {
  const std::vector<Spelled> cases = {
      {"item", {"I", "t", "x", "m"}, {1, 0}, "Y | t x m"},
      {"image", {"I", "m", "I", "J", ""}, {1, 0}, "I | m I J"},
      {"diet", {"d", "I", "x", "t"}, {1, 0}, "d Y | x t"},
      {"deny", {"d", "i", "n", "i"}, {0, 1}, "d i | n Y"},
      {"happy", {"h", "A", "p", "", "i"}, {1, 0}, "h A | p i"},
  };
  for (const Spelled& c : cases) EXPECT_EQ(after(c, "letter_based_rules"), c.said) << c.letters;
}

TEST_F(UkAfterStress, BritishVowelsOfTheRootsPhones) {
  const std::vector<Spelled> cases = {
      // The a of staff and craft; ng before a velar.
      {"staff", {"s", "t", "A", "f", ""}, {1}, "s t a f"},
      {"craft", {"k", "r", "A", "f", "t"}, {1}, "k r a f t"},
      {"taffy", {"t", "A", "f", "", "i"}, {1, 0}, "t A | f i"},
      {"bank", {"b", "A", "n", "k"}, {1}, "b A G k"},
  };
  for (const Spelled& c : cases) EXPECT_EQ(after(c, "phone_based_rules"), c.said) << c.letters;
  // A stressed o or c before r and a vowel of the morph is the short o.
  EXPECT_EQ(after({"orange", {"c", "r", "I", "n", "J", ""}, {1, 0}, ""}, "diaphon_based_rules"), "@ | r I n J");
  EXPECT_EQ(after({"story", {"s", "t", "c", "r", "i"}, {1, 0}, ""}, "diaphon_based_rules"), "s t c | r i");
}

}  // namespace

namespace {

TEST_F(UkAfterStress, UnstressedVowelsReduceTheBritishWay) {
  const std::vector<Spelled> cases = {
      {"sofa", {"s", "o", "f", "a"}, {1, 0}, "s o | f x"},
      {"develop", {"d", "E", "v", "E", "l", "@", "p"}, {0, 1, 0}, "d X | v E | l x p"},
      // A tense vowel ending the root stays; so does a vowel before
      // another, which may take its high form.
      {"coffee", {"k", "@", "f", "", "i", ""}, {1, 0}, "k @ | f i"},
      {"radio", {"r", "e", "d", "I", "o"}, {1, 0, 0}, "r e | d i | o"},
      // The schwa between a labial and r goes with its syllable.
      {"camera", {"k", "A", "m", "E", "r", "a"}, {1, 0, 0}, "k A m | r x"},
      // So does the schwa of a root-final -eral after n or v.
      {"general", {"J", "E", "n", "E", "r", "a", "l"}, {1, 0, 0}, "J E n | r x l"},
      // A word of one syllable keeps its vowel.
      {"cat", {"k", "A", "t"}, {0}, "k A t"},
  };
  for (const Spelled& c : cases) EXPECT_EQ(after(c, "phone_based_rules"), c.said) << c.letters;
}

// The General American reduction the program keeps in its table: the
// spelling and the phone after the vowel choose schwa or the reduced high
// vowel; where nothing decides, schwa.
TEST_F(UkAfterStress, TheGeneralAmericanReductionChoosesByTheSpellingAndTheNextPhone) {
  struct Case {
    Spelled word;
    int vowel;  // the vowel's letter
  };
  const Case cases[] = {
      {{"cottage", {"k", "@", "t", "", "a", "J", ""}, {1, 0}, "k @ | t X J"}, 4},  // -age ending the root
      {{"method", {"m", "E", "T", "", "o", "d"}, {1, 0}, "m E | T X d"}, 4},      // before an alveolar
      {{"bacon", {"b", "e", "k", "o", "n"}, {1, 0}, "b e | k x n"}, 3},           // -on ending the root
      {{"sofa", {"s", "o", "f", "a"}, {1, 0}, "s o | f x"}, 3},                   // a final a
      {{"develop", {"d", "E", "v", "E", "l", "o", "p"}, {0, 1, 0}, "d E | v E | l x p"}, 5},  // none holds
  };
  for (const Case& c : cases) {
    fresh();
    lay_spelled(c.word.letters, c.word.phones);
    set_syllable_names(c.word.stress);
    EXPECT_EQ(run("reduce_GA_vowels", ptr_cell(0, mark_after("inp", c.vowel)), ptr_cell(1, mark_after("inp", c.vowel + 1))),
              pvv::kRuleSucceeded)
        << c.word.letters;
    EXPECT_EQ(phones(), c.word.said) << c.word.letters;
  }
}

TEST_F(UkWords, AReducedFunctionWordTakesItsReducedVowels) {
  struct Case {
    const char* letters;
    const char* phones;
    const char* said;
  };
  const std::vector<Case> cases = {{"is", "I z", "X z"}, {"can", "k A n", "k x n"}, {"on", "@ n", "@ n"}};
  for (const Case& c : cases) {
    fresh();
    lay_words({{{"root", c.letters, c.phones}}});
    set_word_stress(tokens("word")[0], global("reduced_word_stress"));
    EXPECT_EQ(c.letters == std::string("on") ? 94 : 0, on_word("reduce_funct_vowel", 0)) << c.letters;
    EXPECT_EQ(phone_text(), c.said) << c.letters;
  }
  // The reduced level is the destressed function words' -2; a word the
  // phrase stress leaves merely unstressed (0, as "days" after "these")
  // keeps its vowels, as does a word at no level set.
  EXPECT_EQ(global("reduced_word_stress"), -2);
  for (const bool unstressed : {true, false}) {
    fresh();
    lay_words({{{"root", "is", "I z"}}});
    if (unstressed) set_word_stress(tokens("word")[0], global("unstressed"));
    EXPECT_NE(on_word("reduce_funct_vowel", 0), 0);
    EXPECT_EQ(phone_text(), "I z");
  }
}

}  // namespace

namespace {

TEST_F(UkAfterStress, ConsonantsAndSchwasOfTheRoot) {
  const std::vector<Spelled> cases = {
      // s is z before a stressed vowel after re- and ex-, and before a
      // voiced phone after thou-; an unstressed r-coloured vowel before
      // -ence is r, and its syllable joins the next.
      {"resist", {"r", "E", "s", "I", "s", "t"}, {0, 1}, "r X | z I s t"},
      {"exact", {"E", "k s", "A", "k", "t"}, {0, 1}, "X g | z A k t"},
      {"thousand", {"T", "", "a", "w", "s", "x", "n", "d"}, {1, 0}, "T a w | z x n d"},
      {"difference", {"d", "I", "f", "", "", "R", "E", "n", "s", ""}, {1, 0, 0}, "d I | f r x n s"},
  };
  for (const Spelled& c : cases) EXPECT_EQ(after(c, "phone_based_rules"), c.said) << c.letters;
}

TEST_F(UkWords, AMorphsFinalLBeforeAnotherLOrIng) {
  lay_words({{{"root", "beautiful", "b y u t I f U l"}, {"suf", "ly", "l i"}}});
  run("morph_based_rules", ptr_cell(0, mark_after("inp", 9)));
  EXPECT_EQ(phones(), "b y u | t I | f l i");
  fresh();
  lay_words({{{"root", "careful", "k e r f U l"}, {"suf", "lest", "l E s t"}}});
  run("morph_based_rules", ptr_cell(0, mark_after("inp", 7)));
  EXPECT_EQ(phone_text(), "k e r f U l E s t");
  fresh();
  lay_words({{{"root", "travel", "t r A v x l"}, {"suf", "ing", "I G"}}});
  set_morph_field(1, "type", "ing");
  run_quietly("morph_based_rules", ptr_cell(0, mark_after("inp", 6)));
  EXPECT_EQ(phones(), "t r A | v l I G");
  // Without -ing (and no suffix stripped) the schwa stays.
  fresh();
  lay_words({{{"root", "travel", "t r A v x l"}, {"suf", "er", "x r"}}});
  run_quietly("morph_based_rules", ptr_cell(0, mark_after("inp", 6)));
  EXPECT_EQ(phones(), "t r A | v x | l x r");
}

}  // namespace
