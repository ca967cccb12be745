// The category figures on the forms held out of every set of the
// category rules (data/categories_holdout.tsv, data/nouns_holdout.tsv):
// the share of the forms of one class whose category agrees with it
// after the tagging pass, and the share of nouns whose gender the number
// words' gender rule finds. A figure a point worse than
// data/category_figures.txt fails; PV_ITIT61_CATEGORY_RECORD=1 records
// them instead, PV_ITIT61_CATEGORY_MISSES=1 prints the misses, and
// PV_ITIT61_CATEGORY_TUNING=<file> measures a list of other forms to tune on.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Engine/Languages/itit61/itit61_program.h"
#include "tests/Engine/Languages/common/word_lists.h"
#include "tests/Engine/Languages/itit61/category_chart.h"

namespace category_figures_test {
namespace {

const std::string kData = PV_ITIT61_TEST_DATA;

struct Form {
  std::string utf8, kind;
};
std::vector<Form> forms(const std::string& file) {
  std::vector<Form> out;
  word_lists::each_row(file.find('/') == std::string::npos ? kData + "/" + file : file, [&](int, const std::string& line, const std::string& word,
                                              const std::string& rest) {
    if (!word.empty()) out.push_back({line.substr(0, line.find('\t')), rest});
  });
  return out;
}

// The categories that agree with a class of the lists.
bool agrees(const std::string& kind, const std::string& category) {
  if (kind == "noun") return category == "nounadj" || category == "noun";
  if (kind == "adjective") return category == "nounadj" || category == "adj";
  return category == "verb" || category == "aux";
}

class CategoryFigures : public itit61_test::CategoryChart {
 protected:
  // The tagging pass on one word laid alone, as the pass takes it: its
  // clitics stripped, then the function-word dictionary, else the content
  // words (a rule of the pass not built yet is passed over).
  std::string tagged(const std::string& utf8) {
    lay(utf8);
    const uint32_t a = ptr_cell(0, left(0)), rs = ptr_cell(1, left(0)), re = ptr_cell(2, right(0)),
                   b = ptr_cell(3, right(0));
    if (strip_clitics_) run_quietly("strip_clitics", a, rs, re, b);
    if (name_of(0, "category") == "undef" &&
        !(function_words_ && run_quietly("mark_function_word", a, rs, re, b) == pvv::kRuleSucceeded))
      run_quietly("mark_content_word", a, rs, re, b);
    return name_of(0, "category");
  }
  void SetUp() override {
    CategoryChart::SetUp();
    if (!asked_) {
      asked_ = true;
      strip_clitics_ = rules_not_built({"strip_clitics"}).empty();
      function_words_ = rules_not_built({"mark_function_word"}).empty();
      gender_ = rules_not_built({"determine_ital_gender"}).empty();
    }
  }
  static inline bool asked_ = false, strip_clitics_ = false, function_words_ = false, gender_ = false;
};

TEST_F(CategoryFigures, TheHeldOutFormsDoNotWorsen) {
  const bool show = word_lists::env_on("PV_ITIT61_CATEGORY_MISSES");
  // A list of forms to tune on instead (printed, not held): the same
  // form as the hold-out file, of forms outside it.
  const char* tuning = std::getenv("PV_ITIT61_CATEGORY_TUNING");
  const std::vector<Form> held = forms(tuning != nullptr ? tuning : "categories_holdout.tsv");
  if (tuning == nullptr) {
    ASSERT_EQ(held.size(), 2000u);
  }
  std::map<std::string, std::pair<int, int>> by_kind;
  int agreeing = 0;
  for (const Form& f : held) {
    const std::string category = tagged(f.utf8);
    const bool ok = agrees(f.kind, category);
    agreeing += ok;
    by_kind[f.kind].first += ok;
    ++by_kind[f.kind].second;
    if (show && !ok) std::printf("off\t%s\t%s read %s\n", f.utf8.c_str(), f.kind.c_str(), category.c_str());
  }
  std::map<std::string, double> figures;
  figures["first_pass.category"] = 100.0 * agreeing / static_cast<double>(held.size());
  std::printf("held-out forms, category after the tagging pass: %.2f%% (%d/%zu)", figures["first_pass.category"],
              agreeing, held.size());
  for (const auto& [kind, n] : by_kind) std::printf("; %s %d/%d", kind.c_str(), n.first, n.second);
  std::printf("%s%s\n", strip_clitics_ ? "" : "; clitics not stripped (not built)",
              function_words_ ? "" : "; no function-word dictionary (not built)");
  if (tuning != nullptr) return;
  // The gender of the nouns, once the rule that finds it is built.
  const std::vector<Form> nouns = forms("nouns_holdout.tsv");
  ASSERT_EQ(nouns.size(), 2000u);
  if (gender_) {
    int same = 0;
    for (const Form& f : nouns) {
      lay(f.utf8);
      run_quietly("determine_ital_gender", ptr_cell(0, left(0)), ptr_cell(1, right(0)));
      const int16_t g = global("noun_gender");
      const bool ok = g == global(f.kind == "F" ? "gender_fem" : "gender_masc");
      same += ok;
      if (show && !ok) std::printf("off\t%s\tgender %s\n", f.utf8.c_str(), f.kind.c_str());
    }
    const double gender = 100.0 * same / static_cast<double>(nouns.size());
    std::printf("held-out nouns, gender: %.2f%% (%d/%zu)\n", gender, same, nouns.size());
    // Held once recorded: the rule came after the first record.
    std::map<std::string, double> recorded;
    if (word_lists::env_on("PV_ITIT61_CATEGORY_RECORD") ||
        (word_lists::recorded(kData + "/category_figures.txt", &recorded) && recorded.count("gender") != 0))
      figures["gender"] = gender;
  } else {
    std::printf("held-out nouns, gender: not measured (determine_ital_gender not built)\n");
  }
  word_lists::hold_figures(kData + "/category_figures.txt", figures,
                           "# The Italian category rules on the forms held out of their sets\n"
                           "# (category_figures_test.cpp): the share, in percent, of the forms of\n"
                           "# one class whose category agrees after the tagging pass, and of the\n"
                           "# nouns whose gender the number words' rule finds. Held: a point worse\n"
                           "# fails. Re-recorded by PV_ITIT61_CATEGORY_RECORD=1.\n",
                           {}, "PV_ITIT61_CATEGORY_RECORD");
}

// No set of the content words lists a form of a hold-out file.
TEST(CategoryHoldOut, NoContentWordSetListsAHeldOutForm) {
  std::set<std::string> held;
  for (const char* file : {"letters_holdout.tsv", "categories_holdout.tsv", "nouns_holdout.tsv"})
    word_lists::each_row(kData + "/" + file, [&](int, const std::string&, const std::string& word, const std::string&) {
      if (!word.empty()) held.insert(word_lists::lowered(word));
    });
  EXPECT_GE(held.size(), 5000u);
  const rvm::ProgramData data = rvm::read_packed_data(itit61_data_image, itit61::kStreams);
  ASSERT_TRUE(data.ok) << data.error;
  const int checked = word_lists::each_set_member(
      data, itit61::kStreamTable, {"content_words/"},
      [&](const std::string& file, const std::string& set, const std::string& member) {
        EXPECT_EQ(held.count(word_lists::lowered(member)), 0u)
            << file << ": the set " << set << " lists the held-out form " << word_lists::utf8_of(member);
      });
  EXPECT_GT(checked, 20);
}

}  // namespace
}  // namespace category_figures_test
