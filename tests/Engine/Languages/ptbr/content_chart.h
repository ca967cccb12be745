// The Portuguese words on the category chart (the Italian chart, laid for
// the Portuguese program), with the first category stage as the driver
// runs it on a word: the category dictionary, else the function words,
// else the content words; a stage not built yet is passed over. The
// letters are typed as the text stage leaves them for the rules (the u
// between q or g and a vowel a consonant), so a word reads here as it
// does in running text.
#pragma once

#include <string>

#include "Engine/Languages/ptbr/ptbr_program.h"
#include "tests/Engine/Languages/common/unbuilt_rules.h"
#include "tests/Engine/Languages/itit61/category_chart.h"

namespace ptbr_test {

class ContentChart : public itit61_test::CategoryChart {
 protected:
  ContentChart() : CategoryChart(ptbr::kDialect) {}

  // The words laid as the chart lays them, then each through the text
  // stage's letter hook, as the token reader passes every word it reads.
  void lay(const std::string& text) {
    CategoryChart::lay(text);
    if (!built("normalize_letters", "normalize_por_letters")) return;
    for (int k = 0; k < words(); ++k) run_quietly("normalize_letters", ptr_cell(0, left(k)), ptr_cell(1, right(k)));
  }

  // Word k's edges, in the four cells the driver's hooks take.
  int32_t on_hook(const char* rule, int k) {
    return run_quietly(rule, ptr_cell(0, left(k)), ptr_cell(1, left(k)), ptr_cell(2, right(k)),
                       ptr_cell(3, right(k)));
  }
  // The first stage on word k, as the driver takes a word still undef.
  void first_stage(int k) {
    if (name_of(k, "category") != "undef") return;
    if (built("gramm_cat_dict_lookup", "por_gramm_cat_dict") && on_hook("gramm_cat_dict_lookup", k) == 0) return;
    if (built("mark_function_word", "mark_por_funct_words") && on_hook("mark_function_word", k) == 0) return;
    on_hook("mark_content_word", k);
  }
  static bool built(const char* hook, const char* rule) {
    return program_test::unbuilt(ptbr::program_rules(), ptbr::rule_index, {hook, rule}).empty();
  }
  // Word k's marks: "category cat2 subcat number stress", each by its
  // value name.
  std::string marks(int k) const {
    return name_of(k, "category") + " " + name_of(k, "cat2") + " " + name_of(k, "subcat") + " " +
           name_of(k, "number") + " " + std::to_string(stress(k));
  }
};

}  // namespace ptbr_test
