// The UK English morphology on words laid on the chart: the morph
// analysis driver and the affix strippers it reaches, with the lexicon's
// dictionaries pronouncing the roots they hold and the letter rules left
// the rest, the UK root dictionaries, and the UK phone additions.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Runtime/program/rvm_form.h"
#include "tests/Engine/Languages/engb61/uk_english.h"

namespace {

// A started UK English instance with one word laid on its chart: the
// word's letters, a blank, a word token over the letters, and the
// per-word morph globals as the word-level driver resets them.
class Morphology : public engb61_test::ScopedUkEnglish {
 protected:
  void fresh() {
    TearDown();
    SetUp();
  }

  // A rule run as a new run, with what the rules not built yet say on the
  // error log or standard error.
  template <class... P>
  int32_t run_noting(std::string* said, const char* rule, P... params) {
    rvm::new_run(in_);
    testing::internal::CaptureStderr();
    const int32_t rc = run(rule, params...);
    *said = testing::internal::GetCapturedStderr() + log();
    return rc;
  }

  std::string field_text(const char* s, uint32_t token, const char* field) const {
    const rvm_stream_decl& d = streams()[stream(s)];
    const int f = rvm::field_number(engb61::manifest(), s, field);
    return d.fields[f].value_names[rvm::tok_data(token)[d.field_offsets[f]]];
  }
  void set_field(const char* s, uint32_t token, const char* field, const char* v) {
    const rvm_stream_decl& d = streams()[stream(s)];
    rvm::tok_data(token)[d.field_offsets[rvm::field_number(engb61::manifest(), s, field)]] =
        static_cast<unsigned char>(value(s, field, v));
  }
  // The input letters between two marks of the chart.
  std::string letters_between(uint32_t from, uint32_t to) const {
    const int inp = stream("inp");
    std::string out;
    for (uint32_t x = from; x != 0 && x != to;) {
      const uint32_t n = rvm::right(in_, x, inp);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      out += field_text("inp", n, "name");
      x = rvm::tok_right(n);
    }
    return out;
  }
  // Each morph as its letters, name and phonesAssigned, in order.
  std::string morphs() const {
    std::string out;
    for (uint32_t t : chart_tokens("morph")) {
      if (!out.empty()) out += ' ';
      out += letters_between(rvm::tok_left(t), rvm::tok_right(t)) + ":" + field_text("morph", t, "name") + "/" +
             field_text("morph", t, "phonesAssigned");
    }
    return out;
  }

  // The word's letters and a blank at the chart's input, a word token over
  // the letters, the word's marks, and the morph globals of a new word.
  void lay(const std::string& word) {
    insert_text(ptr("chart_start"), ptr("input_end"), (word + " ").c_str());
    n_ = static_cast<int>(word.size());
    insert_word(mark_after("inp", 0), mark_after("inp", n_));
    // The word's end mark stays where it is when the root repair takes a
    // letter out (hopp-ed is hop-ed).
    end_ = mark_after("inp", n_);
    set_global("prefix_count", 0);
    set_global("root_count", 1);
    set_global("root_changed", 1);
    set_global("root_found", 0);
    set_global("suffix_count", 0);
    set_global("compound_allowed", 1);
  }
  int32_t analyse() {
    std::string said;
    return run_noting(&said, "analyze_morphs2", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, end_));
  }

  int n_ = 0;
  uint32_t end_ = 0;
};

// Whatever the word, the analysis ends with each of its letters in exactly
// one morph and every root either pronounced by a dictionary or left to
// the letter rules.
TEST_F(Morphology, EveryLetterEndsInOneMorph) {
  const std::string long_word = std::string(121, 'a') + "nesses";  // 127 letters, a stacked ending
  const char* words[] = {"a", "x", "bcdfghjklmnpqrstvwxz", "walking", "happiness", "unhelpfulnesses",
                         "nationalisations", "hopped", "tries", long_word.c_str(), "antidisestablishmentarianism",
                         // Compounds whose first part a root dictionary holds.
                         "cowboy", "sandwich", "airlines"};
  for (const char* w : words) {
    SCOPED_TRACE(w);
    lay(w);
    EXPECT_EQ(analyse(), 0);
    EXPECT_EQ(rvmErrorThrown(in_), 0);
    std::string covered;
    for (uint32_t t : chart_tokens("morph")) {
      covered += letters_between(rvm::tok_left(t), rvm::tok_right(t));
      const std::string source = field_text("morph", t, "phonesAssigned");
      if (field_text("morph", t, "name") == "root") { EXPECT_TRUE(source == "no" || source == "dict") << morphs(); }
    }
    // The root repair may give a root its own spelling back (happi-ness is
    // happy-ness): compare with the input as it stands now.
    EXPECT_EQ(covered, letters_between(mark_after("inp", 0), end_)) << morphs();
    EXPECT_FALSE(covered.empty());
    fresh();
  }
}

// The strippers split inflections and suffixes off and repair the root,
// which the root dictionaries then pronounce; a root they do not hold is
// left to the letter rules.
TEST_F(Morphology, AffixesAreSplitOffAndTheRootRepaired) {
  struct Case {
    const char* word;
    const char* morphs;
    const char* phones;  // the root's from its dictionary, the suffix's from the suffix dictionary
  };
  const Case cases[] = {
      {"walking", "walk:root/dict ing:suf/undef", "w c k X G"},
      // The root repairs: a doubled consonant made single, a final i back
      // to y.
      {"stopped", "stop:root/dict ed:suf/undef", "s t @ p d"},
      {"happiness", "happy:root/dict ness:suf/undef", "h A p i n X s"},
      // A root the dictionaries hold as it is spelt is taken before the
      // undoubling (hopp, a surname).
      {"hopped", "hopp:root/dict ed:suf/undef", "h @ p d"},
      {"quickly", "quick:root/dict ly:suf/undef", "k w I k l i"},
      // A suffix after a word the dictionaries hold whole (hopeful), stacked
      // suffixes, and the British -ise, which the suffix stripping reads as
      // the -ize it knows.
      {"hopefully", "hopeful:root/dict ly:suf/undef", "h o p f x l l i"},
      {"organised", "organ:root/dict ize:suf/undef ed:suf/undef", "c r g x n Y z d"},
      {"settlement", "settle:root/dict ment:suf/undef", "s E t x l m x n t"},
      // An -s is split by the tagging pass, not here, and a whole word is
      // looked up there: the word pass keeps a word that reaches it whole
      // as one root, for the letter rules.
      {"tries", "tries:root/no", ""},
      // A British word whose ending only looks like a suffix stays whole.
      {"parliament", "parliament:root/no", ""},
      // Compounds, found in the compound dictionary (cowboy) or split at a
      // part the compound sets know; each part a root of its own, the
      // first looked up after the second was inserted (lines is in no root
      // dictionary).
      {"cowboy", "cow:root/dict boy:root/dict", "k W b O"},
      {"airlines", "air:root/dict lines:root/no", "E r"},
      {"applesauce", "apple:root/dict sauce:root/dict", "A p x l s c s"},
  };
  for (const Case& c : cases) {
    lay(c.word);
    EXPECT_EQ(analyse(), 0) << c.word;
    EXPECT_EQ(morphs(), c.morphs) << c.word;
    EXPECT_EQ(phone_text(), c.phones) << c.word;
    fresh();
  }
}

// A word a dictionary pronounced whole keeps its morphs; one the word
// dictionary should pronounce but does not hold goes to the letter rules
// left of its trailing suffixes, and no root is looked up.
TEST_F(Morphology, AWholeWordMorphStandsOrGoesToTheLetterRules) {
  const uint8_t root = static_cast<uint8_t>(value("morph", "name", "root"));
  const uint8_t suf = static_cast<uint8_t>(value("morph", "name", "suf"));
  for (const char* whole : {"dict", "worddict"}) {
    SCOPED_TRACE(whole);
    lay("cats");
    insert("morph", mark_after("inp", 0), mark_after("inp", 3), {root});
    insert("morph", mark_after("inp", 3), mark_after("inp", 4), {suf});
    const std::vector<uint32_t> t = chart_tokens("morph");
    ASSERT_EQ(t.size(), 2u);
    set_field("morph", t[0], "phonesAssigned", whole);
    set_field("morph", t[1], "phonesAssigned", "spr");
    EXPECT_EQ(analyse(), 0);
    EXPECT_EQ(morphs(), std::string("cat:root/") + (std::string(whole) == "dict" ? "dict" : "no") + " s:suf/spr");
    fresh();
  }
}

// Prefixes split earlier are walked over and counted, and the rest is
// analysed; a suffix after the root counts unless it is a clitic.
TEST_F(Morphology, SplitPrefixesAreCountedAndOnlyANonCliticSuffixCounts) {
  const uint8_t pre = static_cast<uint8_t>(value("morph", "name", "pre"));
  const uint8_t root = static_cast<uint8_t>(value("morph", "name", "root"));
  const uint8_t suf = static_cast<uint8_t>(value("morph", "name", "suf"));
  lay("unrewalk");
  insert("morph", mark_after("inp", 0), mark_after("inp", 2), {pre});
  insert("morph", mark_after("inp", 2), mark_after("inp", 4), {pre});
  EXPECT_EQ(analyse(), 0);
  EXPECT_EQ(global("prefix_count"), 2);
  // A root of one syllable stands as it is, for the letter rules: the
  // tagging pass that split the prefixes has looked it up already.
  EXPECT_EQ(morphs(), "un:pre/undef re:pre/undef walk:root/no");
  for (const char* type : {"clitic", "ed"}) {
    SCOPED_TRACE(type);
    fresh();
    lay("walked");
    insert("morph", mark_after("inp", 0), mark_after("inp", 4), {root});
    insert("morph", mark_after("inp", 4), mark_after("inp", 6), {suf});
    set_field("morph", chart_tokens("morph")[1], "type", type);
    EXPECT_EQ(analyse(), 0);
    EXPECT_EQ(global("root_count"), 1);
    EXPECT_EQ(global("suffix_count"), std::string(type) == "ed" ? 1 : 0);
    EXPECT_EQ(morphs(), "walk:root/dict ed:suf/undef");
  }
}

// The per-word reset gives the analysis its counts and reopens the
// compound split under the names the UK rules give them, which are the
// cells the shared analysis reads: a word whose suffix cut closed the
// split (or that counted two roots) leaves the next word as a new one.
TEST_F(Morphology, TheWordResetReachesTheCellsTheAnalysisReads) {
  set_global("compound_allowed", 0);
  set_global("root_count", 2);
  set_global("root_changed", 0);
  set_global("suffix_count", 3);
  ASSERT_EQ(run("init_eng_morph_vars"), 0);
  EXPECT_EQ(global("compound_allowed"), 1);
  EXPECT_EQ(global("root_count"), 1);
  EXPECT_EQ(global("root_changed"), 1);
  EXPECT_EQ(global("suffix_count"), 0);
  // So a compound no dictionary lists splits after the reset alone.
  lay("chequebook");
  set_global("compound_allowed", 0);
  ASSERT_EQ(run("init_eng_morph_vars"), 0);
  EXPECT_EQ(analyse(), 0);
  EXPECT_EQ(morphs(), "cheque:root/dict book:root/dict");
}

// The UK roots (UKroots1 tomato, UKroots2 garage) are tried in the UK
// variety and not at all in the other, where the shared roots still
// answer; a UK root stands in no shared dictionary, so the UK variety's
// reading is the British one whatever the order after them.
TEST_F(Morphology, TheUkRootDictionariesServeOnlyTheUkVariety) {
  const int16_t uk = global("dialect_uk"), us = global("dialect_us");
  ASSERT_NE(uk, us);
  struct Case {
    const char* word;
    const char* uk_phones;
    bool uk_only;
  };
  const Case cases[] = {{"tomato", "t x m a t o", true}, {"garage", "g A r a Z", true}, {"dance", "d Aa n s", false}};
  for (const Case& c : cases)
    for (int16_t variety : {uk, us}) {
      SCOPED_TRACE(std::string(c.word) + (variety == uk ? " uk" : " us"));
      lay(c.word);
      set_global("dialect", variety);
      const bool found = variety == uk || !c.uk_only;
      std::string said;
      EXPECT_EQ(run_noting(&said, "eng_internal_dict_lookup", ptr_cell(0, mark_after("inp", 0)),
                           ptr_cell(1, mark_after("inp", n_))),
                found ? 0 : 94);
      EXPECT_EQ(phone_text(), found ? c.uk_phones : "");
      EXPECT_EQ(morphs(), found ? std::string(c.word) + ":root/dict" : "");
      fresh();
    }
}

// A root span is looked up once per change: with the lookup not due no
// dictionary is asked; a due lookup clears the flag. A root inserted while
// a dictionary already gave the word's root adds nothing; in the tagging
// pass it is left unmarked, to be looked up by the word pass; otherwise it
// is looked up, and left to the letter rules when no dictionary holds it.
TEST_F(Morphology, ARootIsLookedUpOncePerChangeAndInsertedByTheStage) {
  for (int16_t due : {0, 1}) {
    SCOPED_TRACE(due);
    lay("garage");
    set_global("root_changed", due);
    std::string said;
    EXPECT_EQ(run_noting(&said, "eng_roots_dict_lookup", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, end_)),
              due == 1 ? 0 : 94);
    EXPECT_EQ(phone_text(), due == 1 ? "g A r a Z" : "");
    EXPECT_EQ(global("root_changed"), 0);
    fresh();
  }
  struct Case {
    int16_t found, tagging;
    const char* word;
    const char* morphs;
    const char* phones;
  };
  const Case cases[] = {{1, 0, "garage", "", ""},
                        {0, 1, "garage", "garage:root/undef", ""},
                        {0, 0, "garage", "garage:root/dict", "g A r a Z"},
                        {0, 0, "zorblat", "zorblat:root/no", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " " + c.morphs);
    lay(c.word);
    set_global("root_found", c.found);
    set_global("tagging_pass", c.tagging);
    std::string said;
    EXPECT_EQ(run_noting(&said, "insert_root", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, end_)), 0);
    EXPECT_EQ(morphs(), c.morphs);
    EXPECT_EQ(phone_text(), c.phones);
    fresh();
  }
}

// The glide ends at its position after the phone that ended there, made a
// glide by class and manner; the tail follows its position; a null
// position leaves its step out.
TEST_F(Morphology, UkPhonesAddTheGlideAndTheTail) {
  struct Case {
    int glide_after;  // phones before the position; -1: null
    int tail_after;
    const char* phones;
  };
  const Case cases[] = {
      {-1, -1, "t e r"}, {2, -1, "t e x r"}, {-1, 1, "t y u e r"}, {2, 1, "t y u e x r"},
  };
  const uint8_t t = static_cast<uint8_t>(value("phone", "name", "t"));
  const uint8_t e = static_cast<uint8_t>(value("phone", "name", "e"));
  const uint8_t r = static_cast<uint8_t>(value("phone", "name", "r"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phones);
    lay("tear");
    insert("phone", mark_after("inp", 0), mark_after("inp", 4), {t, e, r});
    const uint32_t glide = c.glide_after < 0 ? 0 : mark_after("phone", c.glide_after);
    const uint32_t tail = c.tail_after < 0 ? 0 : mark_after("phone", c.tail_after);
    EXPECT_EQ(run("add_UK_phones", ptr_cell(0, glide), ptr_cell(1, tail)), 0);
    EXPECT_EQ(phone_text(), c.phones);
    for (uint32_t p : chart_tokens("phone"))
      if (field_text("phone", p, "name") == "x") {
        EXPECT_EQ(field_text("phone", p, "class"), "glide");
        EXPECT_EQ(field_text("phone", p, "manner_of_artic"), "glid");
      }
    fresh();
  }
}

// A user's root entry is inserted only when it spells a word: letters
// only, a vowel or y among them, and not only y's; any other is reported
// and skipped by the user root dictionary.
TEST_F(Morphology, AUserRootEntryMustSpellAWord) {
  struct Case {
    const char* entry;
    bool legal;
  };
  const Case cases[] = {{"tomato", true}, {"rhythm", true}, {"by", true}, {"bcd", false},
                        {"y", false},      {"yY", false},    {"b4", false}, {"x", false}};
  for (const Case& c : cases) {
    lay(c.entry);
    EXPECT_EQ(run("isLegalWord", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, end_)), c.legal ? 0 : 94) << c.entry;
    fresh();
  }
}

// A homograph root answers only for its own letters: while the tagger asks
// a hit inserts nothing; a word not in the dictionary fails, and so does a
// word of two readings that has no action of its own (refuse), for the
// rest of the cascade. A root alone in its sentence takes its default
// reading.
TEST_F(Morphology, HomographRootsAnswerForTheirLettersOnly) {
  struct Case {
    const char* word;
    int16_t lookup_only;
    int32_t rc;
    const char* phones;
  };
  const Case cases[] = {{"read", 1, 0, ""},
                        {"read", 0, 0, "r i d"},
                        {"lead", 0, 0, "l i d"},
                        {"garage", 0, 94, ""},
                        {"refuse", 0, 94, ""},
                        {"refuse", 1, 94, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    lay(c.word);
    set_global("lookup_only", c.lookup_only);
    const uint32_t from = mark_after("inp", 0), to = mark_after("inp", n_);
    EXPECT_EQ(run("homog_roots", ptr_cell(0, from), ptr_cell(1, to), ptr_cell(2, from), ptr_cell(3, to)), c.rc);
    EXPECT_EQ(phone_text(), c.phones);
    fresh();
  }
}

// The British homograph words in their contexts: a short text laid on the
// chart (its letters, a word token over each word; an upper-case letter
// laid as its letter marked upper), the homograph's word given a category
// and a stress level, and the word looked up in the variety asked.
class HomographWords : public Morphology {
 protected:
  // The words' letter spans.
  std::vector<std::pair<int, int>> lay_text(const std::string& text) {
    std::string plain;
    for (char ch : text) plain += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    insert_text(ptr("chart_start"), ptr("input_end"), (plain + " ").c_str());
    std::vector<std::pair<int, int>> spans;
    for (std::size_t from = 0; from < plain.size();) {
      std::size_t to = plain.find(' ', from);
      if (to == std::string::npos) to = plain.size();
      spans.emplace_back(static_cast<int>(from), static_cast<int>(to));
      from = to + 1;
    }
    for (const auto& s : spans) insert_word(mark_after("inp", s.first), mark_after("inp", s.second));
    const std::vector<uint32_t> letters = chart_tokens("inp");
    for (std::size_t k = 0; k < text.size(); ++k)
      if (std::isupper(static_cast<unsigned char>(text[k])) != 0) set_field("inp", letters[k], "letcase", "upper");
    return spans;
  }
};

TEST_F(HomographWords, TheBritishReadingsInTheirContexts) {
  const int16_t uk = global("dialect_uk"), us = global("dialect_us");
  struct Case {
    const char* text;
    int word;  // which word is the homograph
    bool british;
    const char* category;  // the homograph's word's, or null
    int16_t stress_level;
    const char* phones;
    int32_t pattern;
  };
  const Case cases[] = {
      // The British reading in the UK variety alone; a pattern given in
      // every variety, or in the UK one only.
      {"the schedule", 1, true, nullptr, 1, "S E d y u l", 0},
      {"the schedule", 1, false, nullptr, 1, "", 0},
      {"a cigarette", 1, true, nullptr, 1, "s I g x r E t", 201},
      {"a cigarette", 1, false, nullptr, 1, "", 201},
      {"a magazine", 1, true, nullptr, 1, "m A g x z i n", 201},
      {"a magazine", 1, false, nullptr, 1, "m A g x z i n", 0},
      {"a chimpanzee", 1, true, nullptr, 1, "C I m p A n z i", 201},
      {"a chimpanzee", 1, false, nullptr, 1, "", 0},
      {"a lieutenant", 1, true, nullptr, 1, "l E f t E n x n t", 10},
      // The head, then the glide of the UK variety, then the rest.
      {"the theory", 1, true, nullptr, 1, "T I x r i", 0},
      {"the theory", 1, false, nullptr, 1, "T I r i", 0},
      // A head of the word's own, the glide, then a rest shared across the
      // heads or the word's own; the pattern and the phones in the UK
      // variety only.
      {"therein lies", 0, true, nullptr, 1, "D E x r I n", 21},
      {"wherein we", 0, true, nullptr, 1, "w E x r I n", 21},
      {"thereupon he", 0, true, nullptr, 1, "D E x r x p @ n", 201},
      {"whereupon she", 0, true, nullptr, 1, "w E x r x p @ n", 201},
      {"theretofore unknown", 0, true, nullptr, 1, "D E x t x f c r", 201},
      {"therein lies", 0, false, nullptr, 1, "", 0},
      // The category, the phrase's stress.
      {"abstract art", 0, true, "adj", 1, "A b s t r A k t", 12},
      {"to abstract", 1, true, "verb", 1, "A b s t r A k t", 21},
      {"thirteen men", 0, true, nullptr, -2, "T R r t i n", 1},
      {"thirteen", 0, true, nullptr, 0, "T R r t i n", 0},
      {"sixteen", 0, true, nullptr, 1, "s I k s t i n", 21},
      {"just", 0, true, nullptr, -1, "J x s t", 1},
      {"just", 0, true, nullptr, 0, "J H s t", 0},
      {"saint paul", 0, true, nullptr, -2, "s x n t", 0},
      {"a saint", 1, true, nullptr, 1, "s e n t", 0},
      {"a saint", 1, false, nullptr, 1, "", 0},
      // The word before, the next word.
      {"was invalid", 1, true, nullptr, 1, "I n v A l I d", 10},
      {"an invalid", 1, true, nullptr, 1, "I n v x l I d", 210},
      {"was upset", 1, true, nullptr, 1, "x p s E t", 21},
      {"an upset", 1, true, nullptr, 1, "H p s E t", 0},
      {"Baton Rouge", 0, true, nullptr, 1, "b A t x n", 10},
      {"a baton", 1, true, nullptr, 1, "b A t @ n", 0},
      {"the content", 1, true, nullptr, 1, "k @ n t E n t", 0},
      {"so content", 1, true, nullptr, 1, "k x n t E n t", 21},
      {"play bass", 1, true, nullptr, 1, "b e s", 0},
      {"sea bass", 1, true, nullptr, 1, "b A s", 0},
      {"yoghurt", 0, false, nullptr, 1, "y @ g x r t", 0},
      {"eighteen", 0, true, nullptr, -1, "e t i n", 1},
      {"eighteen", 0, false, nullptr, 1, "", 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.text << (c.british ? " uk" : " us") << " level " << c.stress_level);
    fresh();
    const auto spans = lay_text(c.text);
    const uint32_t token = chart_tokens("word").at(static_cast<std::size_t>(c.word));
    if (c.category != nullptr) set_field("word", token, "category", c.category);
    const int level = rvm::field_number(engb61::manifest(), "word", "stress_level");
    pvv::store<int16_t>(rvm::tok_data(token), streams()[stream("word")].field_offsets[level], c.stress_level);
    set_global("dialect", c.british ? uk : us);
    set_global("lookup_only", 0);
    rvm::set_int(in_, handle("stress_pattern"), 0);
    const auto span = spans[static_cast<std::size_t>(c.word)];
    EXPECT_EQ(run("eng_homog_words", ptr_cell(0, mark_after("inp", span.first)), ptr_cell(1, mark_after("inp", span.second))),
              0);
    EXPECT_EQ(phone_text(), c.phones);
    EXPECT_EQ(word("stress_pattern"), c.pattern);
  }
}

// While the tagger asks, a listed word only answers; a word not listed
// fails.
TEST_F(HomographWords, ATaggerLookupOnlyAnswersAndAnUnlistedWordFails) {
  for (const char* text : {"schedule", "theory", "garden"}) {
    SCOPED_TRACE(text);
    fresh();
    lay_text(text);
    set_global("lookup_only", 1);
    rvm::set_int(in_, handle("stress_pattern"), 0);
    const uint32_t from = mark_after("inp", 0), to = mark_after("inp", static_cast<int>(std::string(text).size()));
    EXPECT_EQ(run("eng_homog_words", ptr_cell(0, from), ptr_cell(1, to)), std::string(text) == "garden" ? 94 : 0);
    EXPECT_EQ(phone_text(), "");
    EXPECT_EQ(word("stress_pattern"), 0);
  }
}

// The homograph roots whose choice hangs on the variety or a capital: the
// British reading only in the UK variety, a pattern given in every
// variety; a name's capital (not a word in capitals) takes its reading and
// its stress.
using HomographRoots = HomographWords;
TEST_F(HomographRoots, TheVarietyAndTheCapitalDecide) {
  const int16_t uk = global("dialect_uk"), us = global("dialect_us");
  struct Case {
    const char* text;
    int word;  // which word is the root, alone in its word
    bool british;
    const char* phones;
    int32_t pattern;
  };
  const Case cases[] = {
      {"the address", 1, true, "x d r E s", 0},
      {"the address", 1, false, "", 0},
      {"in minute detail", 1, true, "m Y n y u t", 0},
      {"in minute detail", 1, false, "m I n x t", 0},
      {"a minute passed", 1, true, "m I n x t", 0},
      {"to Tangier", 1, true, "t A n J I r", 21},
      {"to Tangier", 1, false, "t A n J I r", 21},
      {"TANGIER", 0, true, "t A G i x r", 120},
      {"tangier", 0, true, "t A G i x r", 120},
      {"tangier", 0, false, "", 120},
      {"Polish", 0, true, "p o l X S", 0},
      {"polish", 0, true, "p @ l X S", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.text << (c.british ? " uk" : " us"));
    fresh();
    const auto spans = lay_text(c.text);
    set_global("dialect", c.british ? uk : us);
    set_global("lookup_only", 0);
    rvm::set_int(in_, handle("stress_pattern"), 0);
    const auto span = spans[static_cast<std::size_t>(c.word)];
    const uint32_t from = mark_after("inp", span.first), to = mark_after("inp", span.second);
    EXPECT_EQ(run("homog_roots", ptr_cell(0, from), ptr_cell(1, to), ptr_cell(2, from), ptr_cell(3, to)), 0);
    EXPECT_EQ(phone_text(), c.phones);
    EXPECT_EQ(word("stress_pattern"), c.pattern);
  }
}

// The British homograph roots in their contexts: the root laid as part of
// its word (a prefix before it, a suffix after it, a suffix morph over
// the suffix when asked), the word given the tagger's category and
// subcategory, and the reading, the stress pattern and the word's marks
// the root's action leaves, in the variety asked.
TEST_F(HomographWords, TheBritishRootReadingsInTheirContexts) {
  const int16_t uk = global("dialect_uk"), us = global("dialect_us");
  struct Case {
    const char* text;
    int word;    // which word holds the root
    int prefix;  // letters of the word before the root
    int suffix;  // letters of the word after the root
    bool suffix_morph;
    bool british;
    const char* category;  // set on the root's word, or null
    const char* subcat;
    const char* phones;
    int32_t pattern;
    const char* category_after;  // the word's category after, or null
    const char* subcat_after;
    int16_t roots = 1;  // the word's root morphs
  };
  const Case cases[] = {
      // diffuse: the verb with an affix (pattern 1), the adjective after
      // the or before a noun of its set (marked), else the verb.
      {"the diffuse glow", 1, 0, 0, false, true, nullptr, nullptr, "d X f y u s", 0, "adj", nullptr},
      {"diffuse light", 0, 0, 0, false, true, nullptr, nullptr, "d X f y u s", 0, "adj", nullptr},
      {"to diffuse it", 1, 0, 0, false, true, nullptr, nullptr, "d X f y u z", 0, "verb", nullptr},
      {"the diffused light", 1, 0, 1, false, true, nullptr, nullptr, "d X f y u z", 1, nullptr, nullptr},
      {"rediffuse", 0, 2, 0, false, true, nullptr, nullptr, "d X f y u z", 1, nullptr, nullptr},
      // attribute: a plural s on a noun gives the noun (100) in British
      // speech; US English needs the s alone; the bare root is the verb.
      {"its attributes", 1, 0, 1, false, true, "noun", nullptr, "A t r X b y u t", 100, nullptr, nullptr},
      {"it attributes", 1, 0, 1, false, true, "verb", nullptr, "x t r I b y u t", 0, nullptr, nullptr},
      {"it attributes", 1, 0, 1, false, false, "verb", nullptr, "A t r X b y u t", 100, nullptr, nullptr},
      {"an attribute", 1, 0, 0, false, true, "noun", nullptr, "x t r I b y u t", 0, nullptr, nullptr},
      // ally: a suffix keeps the noun before the verb's tests; with after,
      // would before give the verb.
      {"an ally", 1, 0, 0, false, true, nullptr, nullptr, "A l Y", 0, nullptr, nullptr},
      {"ally with us", 0, 0, 0, false, true, nullptr, nullptr, "x l Y", 0, nullptr, nullptr},
      {"they would ally", 2, 0, 0, false, true, nullptr, nullptr, "x l Y", 0, nullptr, nullptr},
      {"allying with us", 0, 0, 3, false, true, nullptr, nullptr, "A l Y", 0, nullptr, nullptr},
      // escort, compact: a capital gives the name.
      {"an Escort", 1, 0, 0, false, true, nullptr, nullptr, "E s k c r t", 12, nullptr, nullptr},
      {"escort him", 0, 0, 0, false, true, nullptr, nullptr, "X s k c r t", 0, nullptr, nullptr},
      {"the Compact", 1, 0, 0, false, true, nullptr, nullptr, "k @ m p A k t", 0, nullptr, nullptr},
      {"a compact car", 1, 0, 0, false, true, nullptr, nullptr, "k x m p A k t", 0, nullptr, nullptr},
      // recall: the first-stressed noun in a compound and before an
      // ending of its own; the verb (marked) for a verb and before it; the
      // verb's reading for the noun after an article; the verb before
      // him; else the noun.
      {"recall", 0, 0, 0, false, true, nullptr, nullptr, "r i k c l", 0, nullptr, nullptr, 2},
      {"recalls", 0, 0, 1, true, true, nullptr, nullptr, "r i k c l", 0, nullptr, nullptr},
      {"to recall", 1, 0, 0, false, true, "verb", nullptr, "r X k c l", 0, "verb", nullptr},
      {"recall it", 0, 0, 0, false, true, nullptr, nullptr, "r X k c l", 0, "verb", nullptr},
      {"a recall", 1, 0, 0, false, true, nullptr, nullptr, "r X k c l", 0, "noun", nullptr},
      {"recall him", 0, 0, 0, false, true, nullptr, nullptr, "r X k c l", 0, "verb", nullptr},
      {"total recall", 1, 0, 0, false, true, nullptr, nullptr, "r i k c l", 0, nullptr, nullptr},
      // compound: the verb's endings up to the word's end, the plural s
      // after two of them; the plain plural and the root alone are the
      // noun's.
      {"compounded", 0, 0, 2, false, true, nullptr, nullptr, "k x m p W n d", 0, nullptr, nullptr},
      {"compounders", 0, 0, 3, false, true, nullptr, nullptr, "k x m p W n d", 0, nullptr, nullptr},
      {"compoundedly", 0, 0, 4, false, true, nullptr, nullptr, "k @ m p W n d", 0, nullptr, nullptr},
      {"compounds", 0, 0, 1, false, true, nullptr, nullptr, "k @ m p W n d", 0, nullptr, nullptr},
      // survey: the verb for a verb or a participle; else the British
      // noun (12); nothing in another variety.
      {"to survey", 1, 0, 0, false, true, "verb", nullptr, "s x r v e", 0, nullptr, nullptr},
      {"surveyed", 0, 0, 2, false, true, nullptr, "ed", "s x r v e", 0, nullptr, nullptr},
      {"a survey", 1, 0, 0, false, true, "noun", nullptr, "s R r v e", 12, nullptr, nullptr},
      {"a survey", 1, 0, 0, false, false, "noun", nullptr, "", 0, nullptr, nullptr},
      // offset: the noun for a noun; else the verb, marked a participle.
      {"the offset", 1, 0, 0, false, true, "noun", nullptr, "@ f s E t", 0, "noun", nullptr},
      {"was offset", 1, 0, 0, false, true, nullptr, nullptr, "@ f s E t", 0, "verb", "ed"},
      // contest: the verb before a suffix morph that begins as the
      // verb's do; the same letters without the morph, and the plural,
      // are the noun's.
      {"contestant", 0, 0, 3, true, true, nullptr, nullptr, "k x n t E s t", 0, nullptr, nullptr},
      {"contestable", 0, 0, 4, true, true, nullptr, nullptr, "k x n t E s t", 0, nullptr, nullptr},
      {"contesting", 0, 0, 3, true, true, nullptr, nullptr, "k x n t E s t", 0, nullptr, nullptr},
      {"contesting", 0, 0, 3, false, true, nullptr, nullptr, "k @ n t E s t", 0, nullptr, nullptr},
      {"contests", 0, 0, 1, true, true, nullptr, nullptr, "k @ n t E s t", 0, nullptr, nullptr},
      // transfer: the verb's endings give the verb (21), in US English the
      // pattern only; else the British noun.
      {"transferable", 0, 0, 4, false, true, nullptr, nullptr, "t r A n s f R r", 21, nullptr, nullptr},
      {"transferables", 0, 0, 5, false, true, nullptr, nullptr, "t r A n s f R r", 21, nullptr, nullptr},
      {"transfers", 0, 0, 1, false, false, nullptr, nullptr, "", 21, nullptr, nullptr},
      {"a transfer", 1, 0, 0, false, true, nullptr, nullptr, "t r A n s f x r", 0, nullptr, nullptr},
      {"a transfer", 1, 0, 0, false, false, nullptr, nullptr, "", 0, nullptr, nullptr},
      // refund: the noun alone and with its s, the verb with another
      // ending.
      {"a refund", 1, 0, 0, false, true, nullptr, nullptr, "r i f H n d", 0, nullptr, nullptr},
      {"refunds", 0, 0, 1, false, true, nullptr, nullptr, "r i f H n d", 0, nullptr, nullptr},
      {"refunded", 0, 0, 2, false, true, nullptr, nullptr, "r X f H n d", 0, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.text << (c.british ? " uk" : " us"));
    fresh();
    const auto spans = lay_text(c.text);
    const auto span = spans[static_cast<std::size_t>(c.word)];
    const uint32_t token = chart_tokens("word").at(static_cast<std::size_t>(c.word));
    if (c.category != nullptr) set_field("word", token, "category", c.category);
    if (c.subcat != nullptr) set_field("word", token, "subcat", c.subcat);
    const int root_from = span.first + c.prefix, root_to = span.second - c.suffix;
    if (c.suffix_morph)
      insert("morph", mark_after("inp", root_to), mark_after("inp", span.second),
             {static_cast<uint8_t>(value("morph", "name", "suf"))});
    set_global("dialect", c.british ? uk : us);
    set_global("lookup_only", 0);
    set_global("root_count", c.roots);
    rvm::set_int(in_, handle("stress_pattern"), 0);
    EXPECT_EQ(run("homog_roots", ptr_cell(0, mark_after("inp", root_from)), ptr_cell(1, mark_after("inp", root_to)),
                  ptr_cell(2, mark_after("inp", span.first)), ptr_cell(3, mark_after("inp", span.second))),
              0);
    EXPECT_EQ(phone_text(), c.phones);
    EXPECT_EQ(word("stress_pattern"), c.pattern);
    if (c.category_after != nullptr) { EXPECT_EQ(field_text("word", token, "category"), c.category_after); }
    if (c.subcat_after != nullptr) { EXPECT_EQ(field_text("word", token, "subcat"), c.subcat_after); }
  }
}

// The British homograph roots in their contexts: the root's word (or the
// first letters of it) looked up with the words around it marked as the
// tagger marks them, in the variety asked. The split readings get the
// British yod and u between their head and their rest (none elsewhere);
// the readings that keep a ghost t have it marked on the t.
TEST_F(HomographRoots, TheReadingsInTheirContexts) {
  const int16_t uk = global("dialect_uk"), us = global("dialect_us");
  struct Case {
    const char* text;
    int word;      // which word is the root's
    int letters;   // the root's letters from the word's start; 0: all
    bool british;
    const char* marks;  // "word field value" triples, ';' between
    bool opens;         // the sentence starts at the text's start
    int16_t roots;      // root_count
    const char* phones;
    int32_t pattern;
    int ghost = -1;  // the phone marked a ghost t
    int skip = 0;    // letters of the word before the root
  };
  const Case cases[] = {
      // nice: the town capitalised, or after a hyphen and a capital.
      {"so nice", 1, 0, true, "", false, 1, "n Y s", 0},
      {"in Nice", 1, 0, true, "", false, 1, "n i s", 0},
      {"nice-Matin", 0, 4, true, "", false, 1, "n i s", 0},
      {"nice-matin", 0, 4, true, "", false, 1, "n Y s", 0},
      // detail, hospital: the reading, the ghost t, the rest.
      {"the detail", 1, 0, true, "", false, 1, "d i t e l", 12, 2},
      {"a hospital", 1, 0, true, "", false, 1, "h @ s p I t x l", 100, 5},
      // desert: the verb's reading in deserted only.
      {"the desert", 1, 0, true, "", false, 1, "d E z x r t", 0},
      {"deserted", 0, 6, true, "", false, 1, "d X z R r t", 0},
      // complex: the noun after the, or last after this very; the
      // adjective before a system, when tagged, or opening the sentence
      // before a noun; untold, no phones.
      {"the complex", 1, 0, true, "", false, 1, "k @ m p l E k s", 10},
      {"this very complex", 2, 0, true, "0 category dem;1 subcat very", false, 1, "k @ m p l E k s", 10},
      {"this very complex plan", 2, 0, true, "0 category dem;1 subcat very;2 category adj", false, 1, "k x m p l E k s", 21},
      {"a complex system", 1, 0, true, "", false, 1, "k x m p l E k s", 21},
      {"is complex", 1, 0, false, "1 category adj", false, 1, "k x m p l E k s", 21},
      {"complex rules", 0, 0, true, "1 category noun", true, 1, "k x m p l E k s", 21},
      {"complex rules", 0, 0, true, "1 category noun", false, 1, "", 0},
      // mobile: a compound's root and the name read as the noun; else the
      // British reading; elsewhere the tagged adjective, or the noun.
      {"snowmobile", 0, 0, true, "", false, 2, "m o b i l", 0, -1, 4},
      {"in Mobile", 1, 0, true, "", false, 1, "m o b i l", 12},
      {"Mobile alabama", 0, 0, true, "", true, 1, "m o b i l", 12},
      {"a mobile", 1, 0, true, "", false, 1, "m o b Y l", 12},
      {"a mobile", 1, 0, false, "", false, 1, "m o b i l", 12},
      // tumult, tubular, tutor, commune's verb: the head, the British yod
      // and u, the rest; the yod in the UK variety only. tutor's vowel
      // before its r is its own before -ial.
      {"a tumult", 1, 0, true, "", false, 1, "t y u m H l t", 12},
      {"a tumult", 1, 0, false, "", false, 1, "t m H l t", 12},
      {"tubular", 0, 0, true, "", false, 1, "t y u b y x l x r", 100},
      {"a tutor", 1, 0, true, "", false, 1, "t y u t x r", 0},
      {"tutorial", 0, 5, true, "", false, 1, "t y u t c r", 0},
      {"tutorship", 0, 5, true, "", false, 1, "t y u t x r", 0},
      {"to commune", 1, 0, true, "", false, 1, "k x m y u n", 1},
      {"to commune", 1, 0, false, "", false, 1, "k x m n", 1},
      {"the commune", 1, 0, true, "1 category noun", false, 1, "k @ m y u n", 0},
      {"the commune", 1, 0, false, "1 category noun", false, 1, "", 0},
      // overflow: the noun's stress before its plural s only.
      {"overflows", 0, 8, true, "", false, 1, "o v x r f l o", 102},
      {"overflow", 0, 0, true, "", false, 1, "o v x r f l o", 101},
      {"overflowed", 0, 8, true, "", false, 1, "o v x r f l o", 101},
      // class: the short vowel before -ical at the word's end, in the UK
      // variety only.
      {"class", 0, 0, true, "", false, 1, "k l a s", 0},
      {"classical", 0, 5, true, "", false, 1, "k l A s", 0},
      {"classical", 0, 5, false, "", false, 1, "", 0},
      {"classically", 0, 5, true, "", false, 1, "k l a s", 0},
      // Reading: the town inside the sentence, not at its start.
      {"in Reading", 1, 0, true, "", false, 1, "r E d X G", 0},
      {"Reading helps", 0, 0, true, "", true, 1, "r i d X G", 0},
      {"my reading", 1, 0, true, "", false, 1, "r i d X G", 0},
      // research, discharge, emphasise: British readings; research
      // stressed first before a name.
      {"the research", 1, 0, true, "", false, 1, "r X s R r C", 21},
      {"Research Council", 0, 0, true, "", true, 1, "r X s R r C", 12},
      {"the research", 1, 0, false, "", false, 1, "", 0},
      {"discharge", 0, 0, true, "", false, 1, "d X s C a r J", 0},
      {"discharge", 0, 0, false, "", false, 1, "", 0},
      {"emphasise", 0, 0, true, "", false, 1, "E m f x s Y z", 102},
      {"emphasize", 0, 0, false, "", false, 1, "", 102},
      // present: a reading in the UK variety only.
      {"a present", 1, 0, true, "1 category noun", false, 1, "p r E z x n t", 0},
      {"a present", 1, 0, false, "1 category noun", false, 1, "", 0},
      // permit: the noun at the phrase's end after a preposition, before
      // fees, and inside its phrase after another word; the verb's reading
      // for a noun before a preposition (a permit for it) and opening the
      // phrase.
      {"without permit", 1, 0, true, "0 category prep;1 category noun", false, 1, "p R r m I t", 0},
      {"a permit", 1, 0, true, "1 category noun", false, 1, "p R r m I t", 0},
      {"permit fees", 0, 0, true, "", false, 1, "p R r m I t", 0},
      {"a permit for it", 1, 0, true, "1 category noun;2 category prep", false, 1, "p x r m I t", 0},
      {"permit", 0, 0, true, "0 category noun", false, 1, "p x r m I t", 0},
      // tear: the rip after re- and un- (retear, untearable), the drop
      // after in- as after the word in.
      {"retear", 0, 0, true, "", false, 1, "t E r", 0, -1, 2},
      {"untearable", 0, 6, true, "0 category adj", false, 1, "t E r", 0, -1, 2},
      {"intears", 0, 6, true, "", false, 1, "t I r", 0, -1, 2},
      // wound: the past of wind after have, the injury's reading (to
      // wound) after a modal.
      {"has wound", 1, 0, true, "0 subcat hav", false, 1, "w W n d", 0},
      {"will wound", 1, 0, true, "0 subcat modal", false, 1, "w u n d", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.text << (c.british ? " uk" : " us"));
    fresh();
    const auto spans = lay_text(c.text);
    const std::vector<uint32_t> words = chart_tokens("word");
    for (std::size_t from = 0; c.marks[from] != '\0';) {
      std::size_t to = std::string(c.marks).find(';', from);
      if (to == std::string::npos) to = std::string(c.marks).size();
      std::istringstream mark(std::string(c.marks + from, c.marks + to));
      int w = 0;
      std::string field, v;
      mark >> w >> field >> v;
      set_field("word", words.at(static_cast<std::size_t>(w)), field.c_str(), v.c_str());
      from = c.marks[to] == '\0' ? to : to + 1;
    }
    set_global("dialect", c.british ? uk : us);
    set_global("lookup_only", 0);
    set_global("root_count", c.roots);
    set_global("nva_reading", 0);
    set_ptr("sentence_start", c.opens ? mark_after("inp", 0) : 0);
    rvm::set_int(in_, handle("stress_pattern"), 0);
    const auto span = spans[static_cast<std::size_t>(c.word)];
    const uint32_t start = mark_after("inp", span.first), end = mark_after("inp", span.second);
    const uint32_t root = mark_after("inp", span.first + c.skip);
    const uint32_t root_end = c.letters == 0 ? end : mark_after("inp", span.first + c.letters);
    EXPECT_EQ(run("homog_roots", ptr_cell(0, root), ptr_cell(1, root_end), ptr_cell(2, start), ptr_cell(3, end)), 0);
    EXPECT_EQ(phone_text(), c.phones);
    EXPECT_EQ(word("stress_pattern"), c.pattern);
    // Only the ghost t is marked so.
    const std::vector<uint32_t> phones = chart_tokens("phone");
    for (std::size_t k = 0; k < phones.size(); ++k)
      EXPECT_EQ(field_text("phone", phones[k], "diaph_ghost") == "+t", static_cast<int>(k) == c.ghost) << k;
  }
}

}  // namespace
