// The letter normalisation over a span of the input: the characters of
// its table replaced, the apostrophe deleted, ü kept only where the g
// rule reads it, nothing touched outside the span or for another language.
#include <gtest/gtest.h>

#include <string>

#include "tests/Engine/Languages/eses61/charts.h"

namespace {

class Normalize : public eses61_test::WordChart {
 protected:
  void SetUp() override {
    WordChart::SetUp();
    set_global("span_lang", 2);
    set_global("cur_lang", 2);
  }
  std::string normalized(const std::string& text, int from = 0, int to = -1) {
    lay(text);
    const uint32_t a = ptr_cell(0, after(from)), b = ptr_cell(1, to < 0 ? rvm::chart(in_)->end_mark : after(to));
    EXPECT_EQ(run("normalize_letters", a, b), 0) << text;
    return letters();
  }
  template <class... P>
  int32_t run(const char* rule, P... params) {
    rvm::LangScope scope(&rvm_lang_eses61);
    const uint32_t words[] = {pvv::ref(in_), static_cast<uint32_t>(params)...};
    return rvm_run_rule(in_, &eses61::program_rules().rules[eses61::rule_index(rule)], words, sizeof...(P) + 1);
  }
};

TEST_F(Normalize, TheTablesCharactersAreRewrittenIntoCastilianLetters) {
  const struct {
    const char* text;
    const char* normalized;
  } cases[] = {
      {"casa", "casa"},
      {"cr\350me", "creme"},
      {"caf\352", "cafe"},
      {"na\357f", "naif"},
      {"\345ngstr\366m", "angstrom"},
      {"f\370hn", "fohn"},
      {"\346on", "aeon"},
      {"stra\337e", "strasse"},
      {"o'donnell", "odonnell"},
      {"'''", ""},
      {"ping\374ino", "ping\374ino"},
      {"verg\374enza", "verg\374enza"},
      {"m\374ller", "muller"},
  };
  for (const auto& c : cases) EXPECT_EQ(normalized(c.text), c.normalized) << c.text;
}

TEST_F(Normalize, OnlyTheSpanIsRewrittenAndOnlyForCastilian) {
  // The first three letters only.
  EXPECT_EQ(normalized("\340\340'\340\340", 0, 3), "aa\340\340");
  set_global("cur_lang", 1);
  EXPECT_EQ(normalized("cr\350me"), "cr\350me");
}

// Every letter the input list has in lower case reaches a letter rule once
// normalised: none is left without a phone but the silent h and the
// deleted apostrophe.
TEST_F(Normalize, EveryLetterLeftByTheNormalisationHasARule) {
  const rvm_stream_decl& d = eses61::kStreamTable[eses61::kInp];
  const auto* features = static_cast<const unsigned char*>(d.feature_table);
  int letters = 0;
  for (int v = 1; v < d.fields[0].value_count; ++v) {
    const unsigned char* row = features + 4 * v;
    const bool lower_or_caseless = row[0] != value(eses61::kInp, "letcase", "upper");
    if (row[1] != value(eses61::kInp, "character_type", "letter") || !lower_or_caseless) continue;
    ++letters;
    const std::string letter = d.fields[0].value_names[v];
    lay(letter);
    ASSERT_EQ(
        run("normalize_letters", ptr_cell(0, rvm::chart(in_)->start_mark), ptr_cell(1, rvm::chart(in_)->end_mark)), 0);
    // The word's marks again, over what the normalisation left.
    const std::string left = this->letters();
    if (left.empty()) continue;
    lay(left);
    ASSERT_EQ(run("generate_span_diaphons"), 0);
    if (letter == "h" || letter == "'") continue;
    EXPECT_FALSE(phones().empty()) << "letter " << static_cast<int>(static_cast<unsigned char>(letter[0]));
  }
  EXPECT_GT(letters, 50);
}

}  // namespace
