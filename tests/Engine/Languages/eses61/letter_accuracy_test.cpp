// The letter rules' figures on the words held out of every list of the
// program (data/letters_holdout.tsv, from ipa-dict; see data/README.md),
// alone and with the phrase-level rules after them: the phone error and
// the words right, strict and folded, must not worsen by more than a point
// against data/letter_figures.txt. PV_ESES61_LETTER_LIST
// names another list of the same form to measure instead (the figures are
// then printed, not checked), and PV_ESES61_LETTER_MISSES prints the words
// read otherwise than the list.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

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

  // The four figures on the list (phone error and words right, strict and
  // folded), printed; with misses, the words read otherwise than the list
  // (strictly with phrase_rules, else folded).
  void measure(const std::vector<eses61_test::ListEntry>& list, int skipped, bool phrase_rules, bool misses,
               double figures[4]) {
    long phones = 0, strict = 0, fold = 0;
    int right = 0, right_folded = 0;
    for (const auto& e : list) {
      const std::vector<std::string> got = read(e.word, phrase_rules);
      std::vector<std::string> a, b;
      for (const auto& p : got) a.push_back(eses61_test::folded(p));
      for (const auto& p : e.phones) b.push_back(eses61_test::folded(p));
      const int d = eses61_test::distance(got, e.phones), f = eses61_test::distance(a, b);
      phones += static_cast<long>(e.phones.size());
      strict += d;
      fold += f;
      right += d == 0;
      right_folded += f == 0;
      if (misses && (phrase_rules ? d : f) != 0) {
        std::string g, w;
        for (const auto& p : got) g += p + " ";
        for (const auto& p : e.phones) w += p + " ";
        std::printf("%s\tgot %s\twant %s\n", e.word.c_str(), g.c_str(), w.c_str());
      }
    }
    const double n = static_cast<double>(list.size());
    figures[0] = 100.0 * strict / phones;
    figures[1] = 100.0 * fold / phones;
    figures[2] = 100.0 * right / n;
    figures[3] = 100.0 * right_folded / n;
    std::printf("words %zu (skipped %d)%s: phone error %.2f%% strict, %.2f%% folded; words right %.2f%% strict, "
                "%.2f%% folded\n",
                list.size(), skipped, phrase_rules ? " with the phrase-level rules" : "", figures[0], figures[1],
                figures[2], figures[3]);
  }
  // The recorded figures: the letter rules' four, then the four with the
  // phrase-level rules.
  static void recorded(double out[8]) {
    std::ifstream in(std::string(PV_ESES61_TEST_DATA) + "/letter_figures.txt");
    std::string line;
    int k = 0;
    while (k < 8 && std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream s(line);
      std::string name;
      s >> name >> out[k++];
    }
    ASSERT_EQ(k, 8) << "letter_figures.txt holds the eight figures";
  }
  static void expect_no_worse(const double figures[4], const double recorded[4]) {
    // Errors may not grow, words right may not fall, by more than a point.
    EXPECT_LE(figures[0], recorded[0] + 1.0) << "phone error, strict";
    EXPECT_LE(figures[1], recorded[1] + 1.0) << "phone error, folded";
    EXPECT_GE(figures[2], recorded[2] - 1.0) << "words right, strict";
    EXPECT_GE(figures[3], recorded[3] - 1.0) << "words right, folded";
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
  measure(list, skipped, false, misses, figures);
  measure(list, skipped, true, misses, with_phrase_rules);
  if (other != nullptr) return;
  recorded(record);
  expect_no_worse(figures, record);
  expect_no_worse(with_phrase_rules, record + 4);
}

}  // namespace
