// The letter rules' figures on the words held out of every list of the
// program (data/letters_holdout.tsv, from ipa-dict; see data/README.md),
// alone and with the phrase-level rules after them: the phone error and
// the words right, strict and folded, must not worsen by more than a point
// against data/letter_figures.txt. PV_ESES61_LETTER_LIST
// names another list of the same form to measure instead (the figures are
// then printed, not checked), and PV_ESES61_LETTER_MISSES prints the words
// read otherwise than the list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/Engine/Languages/eses61/letter_figures.h"
#include "tests/Engine/Languages/eses61/program.h"

namespace {

class LetterAccuracy : public eses61_test::NumberChart {
 protected:
  // With phrase_rules, the word's phones then go through the phrase-level
  // rules, the word being a phrase of its own.
  std::vector<std::string> read(const std::string& word, bool phrase_rules = false) {
    lay(word);
    run("generate_span_diaphons");
    if (phrase_rules) {
      const uint32_t start = rvm::chart(in_)->start_mark, end = rvm::chart(in_)->end_mark;
      run("phrase_level_rules", ptr_cell(0, start), ptr_cell(1, end));
    }
    std::vector<std::string> out;
    for (int32_t v : names(eses61::kPhone))
      out.emplace_back(eses61::kStreamTable[eses61::kPhone].fields[0].value_names[v]);
    return out;
  }
};

TEST_F(LetterAccuracy, TheFiguresOnTheHeldOutWordsDoNotWorsen) {
  const char* other = std::getenv("PV_ESES61_LETTER_LIST");
  const bool misses = std::getenv("PV_ESES61_LETTER_MISSES") != nullptr;
  const std::string here = std::string(PV_ESES61_TEST_DATA);
  int skipped = 0;
  const auto list = eses61_test::read_list(other != nullptr ? other : here + "/letters_holdout.tsv", &skipped);
  ASSERT_GE(list.size(), other != nullptr ? 1u : 2000u);
  double figures[4], with_phrase_rules[4], record[8];
  eses61_test::measure(list, skipped, "", misses, false, [&](const std::string& w) { return read(w); }, figures);
  eses61_test::measure(list, skipped, " with the phrase-level rules", misses, true,
                       [&](const std::string& w) { return read(w, true); }, with_phrase_rules);
  if (other != nullptr) return;
  eses61_test::recorded(here + "/letter_figures.txt", record);
  eses61_test::expect_no_worse(figures, record);
  eses61_test::expect_no_worse(with_phrase_rules, record + 4);
}

}  // namespace
