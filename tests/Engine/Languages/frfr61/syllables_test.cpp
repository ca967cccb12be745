// The French phrase level on prepared charts: each word's phones are laid
// under it, the phrase-level pass runs over the sentence as the text
// module runs it, and the syllables (their phones and stress values) and
// the phones are read back.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/Engine/Languages/frfr61/word_chart.h"

namespace syllables_test {
namespace {

using frfr61_test::WordChart;

class FrenchPhraseLevel : public WordChart {
 protected:
  // Words ("chat/noun"), their phones ("S a") and stress levels, then the
  // pass from the sentence's start to limit (none: to the end).
  void prepare(const std::string& words, const std::vector<std::string>& phones, const std::vector<int16_t>& levels) {
    fresh();
    lay(words);
    for (int w = 0; w < static_cast<int>(words_.size()) && w < static_cast<int>(phones.size()); ++w) {
      set_stress(w, w < static_cast<int>(levels.size()) ? levels[w] : int16_t{1});
      lay_phones(w, phones[w]);
    }
  }
  void pass(uint32_t limit = 0) {
    testing::internal::CaptureStderr();
    run("phrase_level_rules", short_cell(0, 0), ptr_cell(1, rvm::chart(in_)->start_mark), ptr_cell(2, limit));
    testing::internal::GetCapturedStderr();
  }
  void lay_phones(int w, const std::string& layout) {
    std::istringstream in(layout);
    std::vector<uint8_t> names;
    for (std::string p; in >> p;) {
      const int v = value("phone", "name", p.c_str());
      EXPECT_GE(v, 0) << p;
      names.push_back(static_cast<uint8_t>(v));
    }
    if (!names.empty()) insert("phone", start(w), end(w), names);
  }
  // The syllables, " . " between them, each its phones and "=" its value.
  std::string syllables() const {
    std::string out;
    for (uint32_t s : chart_tokens("syllable"))
      out += (out.empty() ? "" : " . ") + names_over(s, "phone") + "=" + std::to_string(token_field(s, "syllable", "name"));
    return out;
  }
  std::string phone_values(const char* field) const {
    std::string out;
    for (uint32_t p : chart_tokens("phone")) out += (out.empty() ? "" : " ") + token_value(p, "phone", field);
    return out;
  }
  void set_phone_stress(uint32_t p, int16_t v) {
    rvm::LangScope scope(program_->lang);
    const rvm_stream_decl& d = streams()[stream("phone")];
    pvv::store<int16_t>(rvm::tok_data(p) + d.field_offsets[rvm::field_number(manifest(), "phone", "stress")], v);
  }
  std::string phone_stress() const {
    std::string out;
    for (uint32_t p : chart_tokens("phone")) out += (out.empty() ? "" : " ") + std::to_string(token_field(p, "phone", "stress"));
    return out;
  }
};

struct Case {
  const char* what;
  const char* phones;
  int16_t level;
  const char* syllables;
};

// One word each: where the syllables part and which one takes the stress.
TEST_F(FrenchPhraseLevel, SyllablesAndStressOfOneWord) {
  const Case cases[] = {
      {"two syllables: no secondary", "S a p o", 1, "S a=0 . p o=1"},
      {"one consonant starts the next syllable", "k H i z i n", 1, "k H i=0 . z i n=1"},
      {"two vowels in a row", "r e E l", 1, "r e=0 . E l=1"},
      {"a final cluster is the coda", "t a b l", 1, "t a b l=1"},
      {"obstruent and r", "p a t r o~", 1, "p a=0 . t r o~ N=1"},
      {"s, a stop and r", "a s t r a l", 1, "a=0 . s t r a l=1"},
      {"obstruent and l with a glide", "p u b l j e", 1, "p u=0 . b l j e=1"},
      {"a consonant and a glide", "a v j o~", 1, "a=0 . v j o~ N=1"},
      {"a glide alone", "l i j o~", 1, "l i=0 . j o~ N=1"},
      {"p and n", "a p n e", 1, "a=0 . p n e=1"},
      {"the Greek pair", "e p s i l o~", 1, "e=2 . p s i=0 . l o~ N=1"},
      {"three syllables: secondary on the first", "a n i m a l", 1, "a=2 . n i=0 . m a l=1"},
      {"before a schwa the run closes the syllable", "p x t i t x", 1, "p x=0 . t i t=1 . x=0"},
      {"final schwa with two syllables before: secondary too", "a n a l i z x", 1, "a=2 . n a=0 . l i z=1 . x=0"},
      {"one syllable, level 0", "S a", 0, "S a=1"},
      {"one syllable, negative level", "l x", -1, "l x=0"},
      {"focus on the first syllable", "S a p o", 3, "S a=1 . p o=0"},
      {"focus skips a vowel-initial syllable", "a n i m a l", 3, "a=0 . n i=1 . m a l=0"},
      {"focus: no syllable starts with a consonant", "a E", 4, "a=0 . E=0"},
      {"no vowel: no syllable", "p s t", 1, ""},
  };
  for (const Case& c : cases) {
    prepare("mot", {c.phones}, {c.level});
    pass();
    EXPECT_EQ(syllables(), c.syllables) << c.what;
  }
}

// A word given in phonetic notation takes each syllable's value from its
// vowel's stress digit, whatever its length and stress level.
TEST_F(FrenchPhraseLevel, PhoneticInputKeepsItsStress) {
  prepare("mot", {"p a t i"}, {3});
  for (uint32_t p : chart_tokens("phone"))
    if (token_value(p, "phone", "name") == "a") set_phone_stress(p, 2);
  set_global("word_is_spr", 1);
  pass();
  EXPECT_EQ(syllables(), "p a=2 . t i=0");
}

// The syllables of each word stay inside it, the first word of the
// sentence starts its first syllable at its start, and text between words
// (the blank) belongs to no syllable.
TEST_F(FrenchPhraseLevel, SyllablesStayInsideTheirWords) {
  prepare("petit chat dort", {"p x t i t", "S a", "d c r"}, {1, 1, 1});
  pass();
  EXPECT_EQ(syllables(), "p x=0 . t i t=1 . S a=1 . d c r=1");
  // A second run of the pass over the same text changes nothing.
  pass();
  EXPECT_EQ(syllables(), "p x=0 . t i t=1 . S a=1 . d c r=1");
}

// A word of consonants only (an elided clitic, a clitic whose schwa was
// dropped) has no syllable of its own: its phones open the next word's
// first syllable, so that they are timed with it. At the sentence's start
// that syllable starts at the clitic's start; after a word, at that
// word's last boundary. A consonant word with nothing after it stays out.
TEST_F(FrenchPhraseLevel, AConsonantWordOpensTheNextWordsSyllable) {
  const struct {
    const char* words;
    std::vector<std::string> phones;
    const char* syllables;
  } cases[] = {
      {"c'^est l'^oiseau", {"s", "E", "l", "w a z o"}, "s E=1 . l w a=0 . z o=1"},
      {"dans le jardin", {"d a~", "l", "Z a r d E~"}, "d a~=1 . l Z a r=0 . d E~ N=1"},
      {"qu'^il", {"k", "i l"}, "k i l=1"},
      {"que^l'^on", {"k", "l", "o~"}, "k l o~ N=1"},
      {"chat c'", {"S a", "s"}, "S a=1"},
  };
  for (const auto& c : cases) {
    prepare(c.words, c.phones, {1, 1, 1, 1});
    pass();
    EXPECT_EQ(syllables(), c.syllables) << c.words;
  }
}

// The pass stops at its limit; the words after it wait for a later call.
TEST_F(FrenchPhraseLevel, PassReachesItsLimitOnly) {
  prepare("petit chat", {"p x t i t", "S a"}, {1, 1});
  pass(end(0));
  EXPECT_EQ(syllables(), "p x=0 . t i t=1");
  testing::internal::CaptureStderr();
  run("phrase_level_rules", short_cell(0, 0), ptr_cell(1, end(0)), ptr_cell(2, 0));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(syllables(), "p x=0 . t i t=1 . S a=1");
}

// The phones after syllables: the affricates split with their mark, the
// standard-French mergers, the nasal glide after a nasal vowel unless a
// vowel, a nasal, l or r follows; the stress on the phones.
TEST_F(FrenchPhraseLevel, PhonesAfterSyllables) {
  struct PhoneCase {
    const char* phones;
    const char* after;
  } cases[] = {
      {"J i n", "d Z i n"},          {"k a C", "k a t S"},      {"p A t", "p a t"},
      {"b r oe~", "b r E~ N"},       {"b o~ t e", "b o~ N t e"}, {"a~ r o l e", "a~ r o l e"},
      {"o~ a", "o~ a"},              {"o~ m e", "o~ m e"},      {"l a~ l e", "l a~ l e"},
  };
  for (const PhoneCase& c : cases) {
    prepare("mot", {c.phones}, {1});
    pass();
    EXPECT_EQ(names_over(token(0), "phone"), c.after) << c.phones;
  }
  prepare("djinn", {"J i n"}, {1});
  pass();
  EXPECT_EQ(phone_values("diaph_ghost"), "+J +J undefined undefined");
  // One glide after a nasal vowel, however often the pass runs.
  prepare("bonté", {"b o~ t e"}, {1});
  pass();
  pass();
  EXPECT_EQ(names_over(token(0), "phone"), "b o~ N t e");
  EXPECT_EQ(phone_stress(), "0 0 0 1 1");
}


// The nucleus steps by stress, on the nucleus of a word laid and given
// its syllables by the pass: the words ("qui a"), their phones and
// levels, the word whose first vowel is the nucleus, the rule, the
// syllable's phrase position and the nucleus duration before; the
// duration after.
struct DurCase {
  const char* words;
  std::vector<std::string> phones;
  std::vector<int16_t> levels;
  int word;
  const char* rule;
  int16_t position;
  int before, after;
};

class FrenchStressDurations : public FrenchPhraseLevel {
 protected:
  int run_case(const DurCase& c) {
    prepare(c.words, c.phones, c.levels);
    pass();
    const std::vector<uint32_t> phones = tokens_over(token(c.word), "phone");
    uint32_t nucleus = 0;
    for (uint32_t p : phones)
      if (nucleus == 0 && token_value(p, "phone", "class") == "vow") nucleus = p;
    EXPECT_NE(nucleus, 0u) << c.words;
    set_ptr("nuc_start_ptr", rvm::tok_left(nucleus));
    set_ptr("nuc_end_ptr", rvm::tok_right(nucleus));
    const std::vector<uint32_t> sylls = tokens_over(token(c.word), "syllable");
    if (!sylls.empty()) {
      set_ptr("word_first_syll_ptr", rvm::tok_left(sylls.front()));
      set_ptr("word_last_syll_ptr", rvm::tok_right(sylls.back()));
    }
    set_global("word_stress_level", c.levels[c.word]);
    set_global("syll_phrase_pos", c.position);
    rvm::set_int(in_, handle("nuc_dur"), c.before * 10000);
    run(c.rule);
    return (word("nuc_dur") + 5000) / 10000;
  }
};

TEST_F(FrenchStressDurations, StepsByWordAndSyllableStress) {
  const char* word_rule = "make_stanfren_word_stress_adjustments";
  const char* two = "stanfren_stress_two_syll";
  const DurCase cases[] = {
      // Focus: 1.3 or 1.1, never above 500 ms (480 x 1.1 = 528).
      {"chapeau", {"S a p o"}, {4}, 0, word_rule, 0, 300, 390},
      {"chapeau", {"S a p o"}, {4}, 0, word_rule, 0, 450, 500},
      {"chapeau", {"S a p o"}, {3}, 0, word_rule, 0, 480, 500},
      {"chapeau", {"S a p o"}, {3}, 0, word_rule, 0, 100, 110},
      {"chapeau", {"S a p o"}, {2}, 0, word_rule, 0, 100, 100},
      // An unstressed word: 0.8, not below 50, but not on the syllable
      // before the phrase's last nor in a one-syllable word after a vowel.
      {"il a", {"i l", "a"}, {1, -1}, 1, word_rule, 0, 100, 80},
      {"il a", {"i l", "a"}, {1, -1}, 1, word_rule, 0, 55, 50},
      {"il a", {"i l", "a"}, {1, -1}, 1, word_rule, 2, 100, 100},
      {"qui a", {"k i", "a"}, {1, -1}, 1, word_rule, 0, 100, 100},
      // Level 0: a stressed vowel before t 0.8; a high vowel before a
      // vowel of the next word 0.95; otherwise 0.9, not on the penult.
      {"pat", {"p a t"}, {0}, 0, word_rule, 0, 100, 80},
      {"qui a", {"k i", "a"}, {0, 1}, 0, word_rule, 0, 100, 95},
      {"pas", {"p a s"}, {0}, 0, word_rule, 0, 100, 90},
      {"pas", {"p a s"}, {0}, 0, word_rule, 2, 100, 100},
      // Secondary stress by the vowel: high 0.8 (45 ms: 36 raised to 40),
      // nasal 0.7 not below 90, mid 0.75, low 0.7; none on the penult.
      {"pique", {"p i k"}, {1}, 0, two, 0, 45, 40},
      {"pont", {"p o~"}, {1}, 0, two, 0, 100, 90},
      {"pot", {"p o"}, {1}, 0, two, 0, 100, 75},
      {"pas", {"p a"}, {1}, 0, two, 0, 100, 70},
      {"pas", {"p a"}, {1}, 0, two, 2, 100, 100},
      // An unstressed syllable keeps its duration on the penult and before
      // a vowel.
      {"pas", {"p a"}, {1}, 0, "stress_zero_syll", 2, 100, 100},
      {"y a", {"i", "a"}, {1, 1}, 0, "stress_zero_syll", 0, 100, 100},
  };
  for (const DurCase& c : cases) EXPECT_EQ(run_case(c), c.after) << c.rule << " " << c.words << " from " << c.before;
}

}  // namespace
}  // namespace syllables_test
