// The letter rules' figures on the hand-checked hold-out words
// (data/letters_handchecked.tsv): each word laid as the one root morph
// the word road gives a word no dictionary knows, put through the word
// steps, and its phones compared with the hand-checked ones: a long phone
// counts as two (the long r R as r r), glottal onsets and stress aside.
// Phone error is the edit distance over the reference phones, words right
// the share read without one. The test prints both and fails when one is
// more than a point worse than data/letter_figures.txt records;
// PV_FIFI_LETTER_MISSES=1 prints each word read wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/Engine/Languages/fifi/laid_words.h"

namespace fifi_letter_figures_test {
namespace {

using Phones = std::vector<std::string>;

Phones split(const std::string& text) {
  Phones out;
  std::istringstream in(text);
  for (std::string p; in >> p;) out.push_back(p);
  return out;
}

std::size_t distance(const Phones& a, const Phones& b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

class LetterFigures : public laid_words::LaidWords {
 protected:
  // The word's phones as the reference writes them.
  Phones read(const std::string& word) {
    lay(word);
    all_steps();
    Phones out;
    for (std::string p : split(phones())) {
      if (!p.empty() && p.front() == '?') p.erase(0, 1);
      bool long_phone = !p.empty() && p.back() == ':';
      if (long_phone) p.pop_back();
      if (p == "R") {
        p = "r";
        long_phone = true;
      }
      out.push_back(p);
      if (long_phone) out.push_back(p);
    }
    return out;
  }
};

TEST_F(LetterFigures, OnTheHandCheckedWords) {
  std::ifstream words(std::string(PV_FIFI_TEST_DATA) + "/letters_handchecked.tsv");
  ASSERT_TRUE(words.good());
  const bool misses = std::getenv("PV_FIFI_LETTER_MISSES") != nullptr;
  std::size_t count = 0, right = 0, phones = 0, errors = 0;
  for (std::string line; std::getline(words, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << line;
    const std::string word = line.substr(0, tab);
    const Phones expected = split(line.substr(tab + 1));
    const Phones got = read(word);
    const std::size_t d = distance(got, expected);
    ++count;
    phones += expected.size();
    errors += d;
    if (d == 0) ++right;
    if (d != 0 && misses) {
      std::string text;
      for (const std::string& p : got) text += p + " ";
      std::printf("miss %s: %s\n", word.c_str(), text.c_str());
    }
  }
  ASSERT_GT(count, 0u);
  const double phone_error = 100.0 * static_cast<double>(errors) / static_cast<double>(phones);
  const double words_right = 100.0 * static_cast<double>(right) / static_cast<double>(count);
  std::printf("Finnish letters on %zu hand-checked words: phone error %.2f%%, words right %.2f%%\n", count,
              phone_error, words_right);
  std::ifstream recorded(std::string(PV_FIFI_TEST_DATA) + "/letter_figures.txt");
  ASSERT_TRUE(recorded.good());
  std::map<std::string, double> figures;
  for (std::string line; std::getline(recorded, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream in(line);
    std::string name;
    double v = 0;
    if (in >> name >> v) figures[name] = v;
  }
  ASSERT_EQ(figures.count("phone_error"), 1u);
  ASSERT_EQ(figures.count("words_right"), 1u);
  EXPECT_LE(phone_error, figures["phone_error"] + 1.0);
  EXPECT_GE(words_right, figures["words_right"] - 1.0);
}

}  // namespace
}  // namespace fifi_letter_figures_test
