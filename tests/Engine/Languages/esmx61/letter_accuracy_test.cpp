// The Mexican letter rules' figures on words held out of every list of the
// programs (data/letters_holdout.tsv, from ipa-dict's es_MX list; see
// data/README.md): each word through the letter rules and the Mexican
// phone conversion, alone and with the phrase-level rules after them. The
// list keeps two palatals, which Mexican Spanish does not tell apart: both
// are read as the program's one palatal, L, and its ch as the two phones
// the conversion lays it out as. The phone error and the words right,
// strict and folded, must not worsen by more than a point against
// data/letter_figures.txt. PV_ESMX61_LETTER_LIST names another list of
// the same form to measure instead (the figures are then printed, not
// checked), and PV_ESMX61_LETTER_MISSES prints the words read otherwise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/Engine/Languages/eses61/letter_figures.h"
#include "tests/Engine/Languages/esmx61/mexican_chart.h"

namespace {

class MexicanLetterAccuracy : public esmx61_test::MexicanChart {
 protected:
  std::vector<std::string> read(const std::string& word, bool phrase_rules) {
    lay(word);
    run_mx("generate_span_diaphons");
    run_mx("break_into_mex_phones");
    if (phrase_rules) {
      const uint32_t start = rvm::chart(in_)->start_mark, end = rvm::chart(in_)->end_mark;
      run_mx("phrase_level_rules", ptr_cell(0, start), ptr_cell(1, end));
    }
    std::vector<std::string> out;
    for (int32_t v : names(eses61::kPhone))
      out.emplace_back(eses61::kStreamTable[eses61::kPhone].fields[0].value_names[v]);
    return out;
  }
};

TEST_F(MexicanLetterAccuracy, TheFiguresOnTheHeldOutWordsDoNotWorsen) {
  const char* other = std::getenv("PV_ESMX61_LETTER_LIST");
  const bool misses = std::getenv("PV_ESMX61_LETTER_MISSES") != nullptr;
  const std::string here = std::string(PV_ESMX61_TEST_DATA);
  int skipped = 0;
  const auto list = eses61_test::read_list(other != nullptr ? other : here + "/letters_holdout.tsv", &skipped,
                                           {{"ʎ", "L"}, {"ʝ", "L"}, {"tʃ", "t S"}});
  ASSERT_GE(list.size(), other != nullptr ? 1u : 2000u);
  double figures[4], with_phrase_rules[4], record[8];
  eses61_test::measure(list, skipped, "", misses, false, [&](const std::string& w) { return read(w, false); },
                       figures);
  eses61_test::measure(list, skipped, " with the phrase-level rules", misses, true,
                       [&](const std::string& w) { return read(w, true); }, with_phrase_rules);
  if (other != nullptr) return;
  eses61_test::recorded(here + "/letter_figures.txt", record);
  eses61_test::expect_no_worse(figures, record);
  eses61_test::expect_no_worse(with_phrase_rules, record + 4);
}

}  // namespace
