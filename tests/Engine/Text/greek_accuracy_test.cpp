// How well the Greek front reads 300 hand-checked words: phone error and
// words right, stress included. A figure may not get worse than recorded by
// more than a point. The misses are printed; at the last count (14) they
// were: the glide of synizesis after a consonant other than γ (παιδιά,
// καρδιά, ποιος: 10), τζ read t z where speakers say dz (2), μπ before a
// consonant read m b (Πέμπτη), and ευ before β writing B twice (Ευβοϊκός).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Text/greek_text.h"

namespace {

// Recorded figures (percent).
constexpr double kPhoneError = 1.0;
constexpr double kWordsRight = 95.3;

using Phones = std::vector<std::string>;

bool vowel(char c) { return std::strchr("aeiou", c) != nullptr; }

// "kalim'era": one token a phone, a stressed vowel with its mark.
Phones from_reading(const std::string& r) {
  Phones p;
  bool stress = false;
  for (char c : r) {
    if (c == '\'') {
      stress = true;
      continue;
    }
    p.push_back(stress && vowel(c) ? std::string("'") + c : std::string(1, c));
    stress = false;
  }
  return p;
}

// " `[.0ka.1me] ": the syllables' phones, the stressed vowel marked; 'ng'
// is the velar nasal.
Phones from_blocks(const std::string& b) {
  Phones p;
  bool stressed = false;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const char c = b[i];
    if (c == ' ' || c == '`' || c == '[' || c == ']') continue;
    if (c == '.' && i + 1 < b.size()) {
      stressed = b[++i] == '1';
      continue;
    }
    if (b.compare(i, 4, "'ng'") == 0) {
      p.push_back("N");
      i += 3;
      continue;
    }
    p.push_back(stressed && vowel(c) ? std::string("'") + c : std::string(1, c));
  }
  return p;
}

std::size_t distance(const Phones& a, const Phones& b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t up = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = up;
    }
  }
  return row[b.size()];
}

std::string joined(const Phones& p) {
  std::string s;
  for (const auto& x : p) s += x;
  return s;
}

TEST(GreekAccuracy, HandCheckedWords) {
  std::ifstream in(PV_TEXT_TEST_DATA "/greek_words_checked.tsv");
  ASSERT_TRUE(in.good());
  std::string line;
  std::size_t words = 0, right = 0, phones = 0, errors = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << line;
    const std::string word = line.substr(0, tab);
    const Phones expected = from_reading(line.substr(tab + 1));
    pv::text::greek::Output out;
    ASSERT_EQ(pv::text::greek::greek_word(out, word.data(), word.size(), 0), 0) << word;
    const Phones got = from_blocks(std::string(out.view()));
    const std::size_t d = distance(expected, got);
    ++words;
    phones += expected.size();
    errors += d;
    if (d == 0) ++right;
    else std::printf("miss %s: %s read as %s\n", word.c_str(), joined(expected).c_str(), joined(got).c_str());
  }
  ASSERT_EQ(words, 300u);
  const double phone_error = 100.0 * static_cast<double>(errors) / static_cast<double>(phones);
  const double words_right = 100.0 * static_cast<double>(right) / static_cast<double>(words);
  std::printf("phone error %.2f%%, words right %.2f%% (%zu of %zu)\n", phone_error, words_right, right, words);
  EXPECT_LE(phone_error, kPhoneError + 1.0);
  EXPECT_GE(words_right, kWordsRight - 1.0);
}

}  // namespace
