// The phonetic printout on sprout over sentences whose words, syllables and
// phones are put into the chart by hand (the word stage is not built yet).
#include <sstream>

#include "tests/Engine/Languages/enus61/us_english.h"

namespace {

class Printout : public enus61_test::Program {
 protected:
  struct Word {
    int from, to;                        // its characters
    int stress;                          // word.stress_level
    std::vector<std::string> syllables;  // each "<stress value> <phone> ...", e.g. "3 h E"
  };
  // Puts the text and the words into the chart; the sentence stops after
  // the last word.
  void sentence(const char* text, const std::vector<Word>& words) {
    insert_text(ptr("chart_start"), ptr("input_end"), text);
    rvm::LangScope scope(&rvm_lang_enus61);
    const int word_s = stream("word"), phone_s = stream("phone"), syll_s = stream("syllable");
    for (const Word& w : words) {
      const uint32_t a = mark_after("inp", w.from), b = mark_after("inp", w.to);
      const int16_t name = 1;
      load(a, b);
      ASSERT_EQ(insert_2pt_i(in_, word_s, 1, reinterpret_cast<const uint8_t*>(&name), 0), 0);
      const int sf = rvm::field_number(enus61::manifest(), "word", "stress_level");
      const uint32_t wt = rvm::right(in_, a, word_s);
      pvv::store<int16_t>(rvm::tok_data(wt), enus61::kStreamTable[word_s].field_offsets[sf], static_cast<int16_t>(w.stress));
      // All phones of the word, then the syllables over them.
      std::vector<uint8_t> phones;
      std::vector<std::pair<int, int>> sylls;  // stress value, phone count
      for (const std::string& s : w.syllables) {
        std::istringstream in(s);
        int value = 0;
        in >> value;
        int count = 0;
        for (std::string p; in >> p; ++count) phones.push_back(static_cast<uint8_t>(value_of_phone(p)));
        sylls.push_back({value, count});
      }
      load(a, b);
      ASSERT_EQ(insert_2pt_s(in_, phone_s, static_cast<int32_t>(phones.size()), phones.data(), 0), 0);
      uint32_t at = a;
      for (const auto& [value, count] : sylls) {
        uint32_t end = at;
        for (int k = 0; k < count; ++k) end = rvm::tok_right(token_after_mark(end, phone_s));
        load(at, end);
        const int16_t v = static_cast<int16_t>(value);
        ASSERT_EQ(insert_2pt_i(in_, syll_s, 1, reinterpret_cast<const uint8_t*>(&v), 0), 0);
        at = end;
      }
    }
    set_ptr("sentence_stop", mark_after("inp", words.back().to));
    set_ptr("sentence_origin", ptr("chart_start"));
    set_global("spr_output_on", 1);
  }
  int value_of_phone(const std::string& p) const { return value("phone", "name", p.c_str()); }
  void load(uint32_t a, uint32_t b) { lpta_rpta_loadp(in_, pvv::at(ptr_cell(30, a)), pvv::at(ptr_cell(31, b))); }
  uint32_t token_after_mark(uint32_t m, int s) const {
    for (uint32_t n = rvm::right(in_, m, s);; n = rvm::right(in_, n, s))
      if (n == 0 || !rvm::is_mark(n)) return n;
  }
  // The n-th phone token of the chart.
  uint32_t phone(int n) const {
    uint32_t t = token_after_mark(rvm::chart(in_)->start_mark, stream("phone"));
    for (int k = 0; k < n && t != 0; ++k) t = token_after_mark(rvm::tok_right(t), stream("phone"));
    return t;
  }
  // What the program wrote on sprout since the last call.
  std::string output() {
    char out[4096] = {};
    uint32_t count = 0;
    spkLinkDataToSPK(rvm::linkbuf_of(in_)->link_a, out, sizeof out - 1, &count);
    return std::string(out, count);
  }
  std::string print() {
    output();
    testing::internal::CaptureStderr();
    EXPECT_EQ(run("printouts"), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "");
    return output();
  }
};

TEST_F(Printout, WordsSyllablesPhonesAndSilentPunctuation) {
  sentence(" hello world.", {{1, 6, 5, {"3 h E", "1 l o"}}, {7, 12, 1, {"3 w R l d"}}});
  EXPECT_EQ(print(), "`2 `[.3hE.1lo] `[.3wRld].");
}

// A sentence whose first phone opens the chart: its first word is printed
// whole, after what lies between the chart's start and the sentence (the
// separator).
TEST_F(Printout, TheFirstWordAtTheChartsStartIsPrintedWhole) {
  sentence("hello world.", {{0, 5, 5, {"3 h E", "1 l o"}}, {6, 11, 1, {"3 w R l d"}}});
  EXPECT_EQ(print(), " `2 `[.3hE.1lo] `[.3wRld].");
}

TEST_F(Printout, NothingIsWrittenWhenThePrintoutIsOff) {
  sentence(" hello world.", {{1, 6, 5, {"3 h E", "1 l o"}}, {7, 12, 1, {"3 w R l d"}}});
  set_global("spr_output_on", 0);
  EXPECT_EQ(print(), "");
}

TEST_F(Printout, StressMarksByLevel) {
  struct Case {
    int level;
    const char* mark;
  } cases[] = {{-1, "`00 "}, {0, "`0 "}, {1, ""}, {2, "`2 "}, {3, ""}, {4, "`4 "}, {5, "`2 "}, {6, "`3 "}, {7, "`4 "}};
  for (const Case& c : cases) {
    insert_text(ptr("chart_start"), ptr("input_end"), "");
    sentence(" ab cd", {{1, 3, c.level, {"3 a b"}}, {4, 6, 1, {"3 c d"}}});
    EXPECT_EQ(print(), std::string(c.mark) + "`[.3ab] `[.3cd]") << c.level;
    rvm::LangScope scope(&rvm_lang_enus61);
    for (const char* s : {"word", "phone", "syllable"}) {
      load(ptr("chart_start"), ptr("input_end"));
      delete_2pt(in_, stream(s), 0);
    }
  }
}

TEST_F(Printout, AWordAloneInItsPhraseHasNoStressMark) {
  sentence(" ab cd", {{1, 3, 5, {"3 a b"}}, {4, 6, 5, {"3 c d"}}});
  rvm::LangScope scope(&rvm_lang_enus61);
  const uint8_t list[1] = {static_cast<uint8_t>(stream("inton_phr"))};
  proj_def_mult(in_, 1, list, pvv::at(ptr_cell(2, mark_after("inp", 3))));
  EXPECT_EQ(print(), "`[.3ab] `[.3cd]");
}

TEST_F(Printout, APhraseFinalSyllableWithAReducedVowelPrintsZero) {
  sentence(" ab cd", {{1, 3, 1, {"1 b x"}}, {4, 6, 1, {"3 k A", "1 d x"}}});
  // The first word's last vowel is reduced, but its syllable ends no phrase.
  rvm::LangScope scope(&rvm_lang_enus61);
  const uint8_t list[1] = {static_cast<uint8_t>(stream("inton_phr"))};
  proj_def_mult(in_, 1, list, pvv::at(ptr_cell(2, mark_after("inp", 6))));
  EXPECT_EQ(print(), "`[.1bx] `[.3kA.0dx]");
}

TEST_F(Printout, PairsWithinASyllablePrintAsOneSymbolAndAspirationFirst) {
  sentence(" ab cd", {{1, 3, 1, {"3 t S a y"}}, {4, 6, 1, {"3 p a t", "1 S n"}}});
  // Aspiration after the p.
  rvm::LangScope scope(&rvm_lang_enus61);
  const uint32_t p = phone(4);
  load(rvm::tok_left(p), rvm::tok_right(p));
  mark_s(in_, stream("phone"), rvm::field_number(enus61::manifest(), "phone", "after"),
         value("phone", "after", "h"), 0);
  EXPECT_EQ(print(), "`[.3CY] `[.3hpat.1Sn]");
}

TEST_F(Printout, BoundaryPhonesAreNotPrinted) {
  sentence(" ab cd", {{1, 3, 1, {"3 a b"}}, {4, 6, 1, {"3 c d"}}});
  // Boundary phones before the sentence and between its words.
  insert("phone", ptr("chart_start"), mark_after("inp", 1), {static_cast<uint8_t>(value_of_phone("#"))});
  insert("phone", mark_after("inp", 3), mark_after("inp", 4), {static_cast<uint8_t>(value_of_phone("#"))});
  EXPECT_EQ(print(), "`[.3ab] `[.3cd]");
}

TEST_F(Printout, PunctuationReadAloudIsNotPrinted) {
  // The comma has phones of its own here: it was read by name.
  sentence(" ab , cd", {{1, 3, 1, {"3 a b"}}, {4, 5, 1, {"3 k c m"}}, {6, 8, 1, {"3 c d"}}});
  EXPECT_EQ(print(), "`[.3ab] `[.3kcm] `[.3cd]");
  // Silent, it is printed after the word.
  insert_text(ptr("chart_start"), ptr("input_end"), "");
  rvm::LangScope scope(&rvm_lang_enus61);
  for (const char* s : {"word", "phone", "syllable"}) {
    load(ptr("chart_start"), ptr("input_end"));
    delete_2pt(in_, stream(s), 0);
  }
  sentence(" ab, cd", {{1, 3, 1, {"3 a b"}}, {5, 7, 1, {"3 c d"}}});
  EXPECT_EQ(print(), "`[.3ab], `[.3cd]");
}

}  // namespace
