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
  void lay_phones(int w, const std::string& spec) {
    std::istringstream in(spec);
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

}  // namespace
}  // namespace syllables_test
