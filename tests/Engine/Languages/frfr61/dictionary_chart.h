// The word charts of the dictionary tests of both French programs: a word
// laid as the text stage leaves it (a capital in small letters, marked
// upper case), a dictionary rule run on one of its words, and the phones
// it got read back: a liaison consonant written with a "+" after it, a
// long vowel (a program whose phones have a length) with a ":". The
// fixture runs the French program unless a test names another dialect.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/Engine/Languages/frfr61/word_chart.h"

namespace frfr61_test {

struct DictionaryCase {
  const char* rule;
  const char* chart;
  int word;
  const char* phones;
};

class DictionaryChart : public WordChart {
 protected:
  // The program the next fresh instance runs.
  void run_dialect(int32_t dialect) {
    dialect_ = dialect;
    fresh();
  }
  // The phones over word w.
  std::string phones(int w) const {
    const bool lengths = rvm::field_number(manifest(), "phone", "length") >= 0;
    std::string out;
    for (uint32_t p : tokens_over(token(w), "phone")) {
      out += (out.empty() ? "" : " ") + token_value(p, "phone", "name");
      if (lengths && token_value(p, "phone", "length") == "long") out += ":";
      if (token_value(p, "phone", "special") == "liaison") out += "+";
    }
    return out;
  }
  // Lays the chart as the text stage leaves it: a capital in small
  // letters, marked upper case.
  void lay_lowered(const std::string& chart) {
    lay(chart);
    const rvm_stream_decl& d = streams()[stream("inp")];
    for (uint32_t t : chart_tokens("inp")) {
      const std::string v = token_value(t, "inp", "name");
      const unsigned char c = v.size() == 1 ? static_cast<unsigned char>(v[0]) : 0;
      const bool capital = (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
      if (!capital) continue;
      const int small = value("inp", "name", std::string(1, static_cast<char>(c + 32)).c_str());
      ASSERT_GE(small, 0) << v;
      rvm::tok_data(t)[d.field_offsets[0]] = static_cast<unsigned char>(small);
    }
  }
  // Lays the chart, runs the rule on word w and answers its phones ("-"
  // when the rule failed).
  std::string said(const char* rule, const std::string& chart, int w) {
    fresh();
    lay_lowered(chart);
    if (on_word(rule, w) != 0) return "-";
    return phones(w);
  }
  template <std::size_t N>
  void expect_said(const DictionaryCase (&cases)[N]) {
    for (const DictionaryCase& c : cases)
      EXPECT_EQ(said(c.rule, c.chart, c.word), c.phones) << c.rule << ": " << c.chart;
  }
};

}  // namespace frfr61_test
