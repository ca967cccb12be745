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
    return phone_names();
  }
};

TEST_F(MexicanLetterAccuracy, TheFiguresOnTheHeldOutWordsDoNotWorsen) {
  eses61_test::check_figures("PV_ESMX61_LETTER_LIST", "PV_ESMX61_LETTER_MISSES", PV_ESMX61_TEST_DATA,
                             {{"ʎ", "L"}, {"ʝ", "L"}, {"tʃ", "t S"}},
                             [&](const std::string& w, bool phrase_rules) { return read(w, phrase_rules); });
}

}  // namespace
