// The category figures on the headwords held out of every set of the
// category rules (data/categories_holdout.tsv): the share of the words of
// one class (verb, or noun and adjective) whose reading after the first
// category stage agrees with it, and the share whose reading agrees or is
// left open between a noun and a verb (noun_verb, which the passes
// settle from the words around it). A figure a point worse than
// data/category_figures.txt fails; PV_PTBR_CATEGORY_RECORD=1 records it
// instead, PV_PTBR_CATEGORY_MISSES=1 prints the misses, and
// PV_PTBR_CATEGORY_TUNING=<file> measures a list of other words to tune on.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/Engine/Languages/common/word_lists.h"
#include "tests/Engine/Languages/common/word_readings.h"
#include "tests/Engine/Languages/ptbr/content_chart.h"

namespace category_figures_test {
namespace {

const std::string kData = PV_PTBR_TEST_DATA;

struct Headword {
  std::string utf8, kind;
};
std::vector<Headword> headwords(const std::string& file) {
  std::vector<Headword> out;
  word_lists::each_row(file.find('/') == std::string::npos ? kData + "/" + file : file,
                       [&](int, const std::string& line, const std::string& word, const std::string& rest) {
                         if (!word.empty()) out.push_back({line.substr(0, line.find('\t')), rest});
                       });
  return out;
}

// The first stage's readings that agree with a class of the list. The
// stage marks an infinitive or a participle by its form alone (cat2),
// leaving its category to the passes: that is a verb's reading. A
// noun-verb homograph is left open, which agrees with neither class.
bool agrees(const std::string& kind, const std::string& category, const std::string& cat2) {
  if (kind == "nounadj") return category == "nounadj";
  return category == "verb" || category == "aux" ||
         (category == "undef" && (cat2 == "inf" || cat2 == "prespart" || cat2 == "pastpart"));
}

class CategoryFigures : public ptbr_test::ContentChart {};

TEST_F(CategoryFigures, TheHeldOutHeadwordsDoNotWorsen) {
  const bool show = word_lists::env_on("PV_PTBR_CATEGORY_MISSES");
  const char* tuning = std::getenv("PV_PTBR_CATEGORY_TUNING");
  const std::vector<Headword> held = headwords(tuning != nullptr ? tuning : "categories_holdout.tsv");
  if (tuning == nullptr) {
    ASSERT_EQ(held.size(), 2000u);
  }
  std::map<std::string, std::pair<int, int>> by_kind;
  std::map<std::string, int> readings;
  int agreeing = 0, open = 0;
  for (const Headword& h : held) {
    lay(h.utf8);
    first_stage(0);
    const std::string category = name_of(0, "category"), cat2 = name_of(0, "cat2");
    const bool ok = agrees(h.kind, category, cat2);
    agreeing += ok;
    open += ok || category == "noun_verb";
    by_kind[h.kind].first += ok;
    ++by_kind[h.kind].second;
    ++readings[h.kind + " as " + category + (cat2 == "nondef" ? "" : "/" + cat2)];
    if (show && !ok) std::printf("off\t%s\t%s read %s/%s\n", h.utf8.c_str(), h.kind.c_str(), category.c_str(), cat2.c_str());
  }
  std::map<std::string, double> figures;
  figures["first_stage.category"] = 100.0 * agreeing / static_cast<double>(held.size());
  figures["first_stage.category_or_open"] = 100.0 * open / static_cast<double>(held.size());
  std::printf("held-out headwords, category after the first stage: %.2f%% (%d/%zu); agreeing or left noun_verb "
              "%.2f%% (%d)",
              figures["first_stage.category"], agreeing, held.size(), figures["first_stage.category_or_open"], open);
  for (const auto& [kind, n] : by_kind) std::printf("; %s %d/%d", kind.c_str(), n.first, n.second);
  std::printf("\n");
  for (const auto& [reading, n] : readings) std::printf("  %s: %d\n", reading.c_str(), n);
  if (tuning != nullptr) return;
  word_lists::hold_figures(kData + "/category_figures.txt", figures,
                           "# The Brazilian Portuguese category rules on the headwords held out of\n"
                           "# their sets (category_figures_test.cpp): the share, in percent, of the\n"
                           "# words of one class whose reading after the first category stage\n"
                           "# agrees with it (category), or agrees or is left open between a noun\n"
                           "# and a verb (category_or_open). Held: a point worse fails. Re-recorded by\n"
                           "# PV_PTBR_CATEGORY_RECORD=1.\n",
                           {}, "PV_PTBR_CATEGORY_RECORD");
}

// No set of the category rules lists a held-out word (the dictionaries
// keep every word a user needs).
TEST(CategoryHoldOut, NoContentWordSetListsAHeldOutWord) {
  const rvm::ProgramData data = rvm::read_packed_data(ptbr_data_image, ptbr::kStreams);
  ASSERT_TRUE(data.ok) << data.error;
  const std::set<std::string> held = word_readings::words_of(kData + "/categories_holdout.tsv");
  EXPECT_EQ(held.size(), 2000u);
  const int checked = word_readings::expect_no_set_lists(
      data, ptbr::kStreamTable, {"content_words/", "categories/", "disambiguation/", "phrasing/"}, held);
  EXPECT_GT(checked, 10);
}

}  // namespace
}  // namespace category_figures_test
