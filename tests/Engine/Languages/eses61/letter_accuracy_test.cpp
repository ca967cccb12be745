// The letter rules' figures on the words held out of every list of the
// program (data/letters_holdout.tsv, from ipa-dict; see data/README.md),
// alone and with the phrase-level rules after them: the phone error and
// the words right, strict and folded, must not worsen by more than a point
// against data/letter_figures.txt. PV_ESES61_LETTER_LIST
// names another list of the same form to measure instead (the figures are
// then printed, not checked), and PV_ESES61_LETTER_MISSES prints the words
// read otherwise than the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Engine/Languages/eses61/letter_figures.h"
#include "tests/Engine/Languages/eses61/charts.h"

namespace {

class LetterAccuracy : public eses61_test::NumberChart {
 protected:
  // With phrase_rules, the word's phones then go through the phrase-level
  // rules, the word being a phrase of its own.
  std::vector<std::string> read(const std::string& word, bool phrase_rules) {
    lay(word);
    run("generate_span_diaphons");
    if (phrase_rules) {
      const uint32_t start = rvm::chart(in_)->start_mark, end = rvm::chart(in_)->end_mark;
      run("phrase_level_rules", ptr_cell(0, start), ptr_cell(1, end));
    }
    return phone_names();
  }
};

TEST_F(LetterAccuracy, TheFiguresOnTheHeldOutWordsDoNotWorsen) {
  eses61_test::check_figures("PV_ESES61_LETTER_LIST", "PV_ESES61_LETTER_MISSES", PV_ESES61_TEST_DATA, {},
                             [&](const std::string& w, bool phrase_rules) { return read(w, phrase_rules); });
}

}  // namespace
