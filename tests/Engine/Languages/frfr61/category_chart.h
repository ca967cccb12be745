// A word chart for the word-category pass of either French program: the
// text laid as words and intonation phrases, the words' fields and
// phones read back, the category dictionary run on each word as the
// tagging loop takes them. The program is the dialect the fixture is made
// for (the French one unless a derived fixture names another).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/cp1252_text.h"

namespace french_test {

// A word's reading after the category dictionary, in a phrase.
struct Reading {
  const char* phrase;
  const char* word;
  const char* category;
  const char* cat2;
  const char* cat3;
  const char* number;
  int stress;
  const char* phones;
};

inline bool sign(char c) { return std::string(",;:.!?\"()\xAB\xBB").find(c) != std::string::npos; }

class CategoryChart : public program_test::Instance {
 protected:
  explicit CategoryChart(int32_t dialect = 0x30000) : Instance(dialect) {}

  struct Word {
    std::string text, category, cat2, cat3, number, clitic;
    int stress = 0;
    uint32_t token = 0;
  };

  // Lays the text: a word token over each run of characters between
  // blanks (a bar parts two words with nothing between them), but for runs
  // of signs alone, which stand between words and part the phrases; an
  // intonation phrase over each stretch of words between such signs. The
  // major phrase and the sentence span the whole text.
  void lay(const std::string& utf8) {
    TearDown();
    SetUp();
    std::string text;
    std::vector<std::pair<int, int>> runs;  // [start, end) of each run
    int start = 0;
    for (char c : cp1252(utf8)) {
      if (c == ' ' || c == '|') {
        if (static_cast<int>(text.size()) > start) runs.push_back({start, static_cast<int>(text.size())});
        if (c == ' ') text += c;
        start = static_cast<int>(text.size());
        continue;
      }
      text += c;
    }
    if (static_cast<int>(text.size()) > start) runs.push_back({start, static_cast<int>(text.size())});
    std::vector<uint8_t> values;
    for (char c : text) values.push_back(static_cast<uint8_t>(value("inp", "name", std::string(1, c).c_str())));
    insert("inp", rvm::chart(in_)->start_mark, ptr("input_end"), values);
    int phrase_from = -1, phrase_to = -1;
    auto close_phrase = [&] {
      if (phrase_from >= 0) insert_short("inton_phr", after(phrase_from), after(phrase_to), 1);
      phrase_from = -1;
    };
    int first = -1, last = -1;
    for (const auto& [a, b] : runs) {
      bool signs = true;
      for (int i = a; i < b; ++i) signs = signs && sign(text[static_cast<std::size_t>(i)]);
      if (signs) {
        close_phrase();
        continue;
      }
      insert_word(after(a), after(b));
      if (phrase_from < 0) phrase_from = a;
      phrase_to = b;
      if (first < 0) first = a;
      last = b;
    }
    close_phrase();
    set_ptr("sentence_origin", rvm::chart(in_)->start_mark);
    set_ptr("sentence_end", after(last));
    set_ptr("sentence_stop", after(last));
    set_ptr("major_phrase_start", after(first));
    set_ptr("major_phrase_end", after(last));
  }
  uint32_t after(int k) const { return mark_after("inp", k); }

  std::vector<Word> words() const {
    std::vector<Word> out;
    for (uint32_t t : chart_tokens("word")) {
      std::string text;
      for (uint32_t c : tokens_over(t, "inp")) text += token_value(c, "inp", "name");
      auto v = [&](const char* field) { return token_value(t, "word", field); };
      out.push_back({text, v("category"), v("cat2"), v("cat3"), v("number"), v("clitic"),
                     static_cast<int16_t>(token_field(t, "word", "stress_level")), t});
    }
    return out;
  }
  Word at(const std::string& utf8) const {
    for (const Word& w : words())
      if (w.text == cp1252(utf8)) return w;
    ADD_FAILURE() << "no word " << utf8;
    return {};
  }
  // The word's phones, a liaison consonant written with a "+" after it, a
  // denasalised vowel with a "-", a schwa that must stay with a "!" and a
  // long vowel with a ":".
  std::string phones(const Word& w) const {
    std::string out;
    for (uint32_t p : tokens_over(w.token, "phone")) {
      out += (out.empty() ? "" : " ") + token_value(p, "phone", "name");
      const std::string special = token_value(p, "phone", "special");
      if (special == "liaison") out += "+";
      if (special == "denas") out += "-";
      if (special == "nondel") out += "!";
      // A long vowel (the Canadian phones have a length).
      if (rvm::field_number(manifest(), "phone", "length") >= 0 && token_value(p, "phone", "length") == "long")
        out += ":";
    }
    return out;
  }
  void set_word_field(const Word& w, const char* field, const char* v) {
    const int ws = stream("word");
    const rvm_stream_decl& d = streams()[ws];
    const int f = rvm::field_number(manifest(), "word", field);
    const int x = value("word", field, v);
    ASSERT_GE(x, 0) << field << "=" << v;
    // Enumerated fields take one byte.
    rvm::tok_data(w.token)[d.field_offsets[f]] = static_cast<unsigned char>(x);
  }
  // Runs a rule on the word (its left and right marks).
  int32_t on(const char* rule, const Word& w) {
    return run(rule, ptr_cell(0, rvm::tok_left(w.token)), ptr_cell(1, rvm::tok_right(w.token)));
  }
  // The category dictionary's lookup on every word from the left, as the
  // tagging loop takes them; answers the results, 1 for a hit.
  std::string tag() {
    std::string hits;
    for (const Word& w : words()) {
      const uint32_t l = ptr_cell(0, rvm::tok_left(w.token)), r = ptr_cell(1, rvm::tok_right(w.token));
      hits += run("gramm_cat_dict_lookup", l, ptr_cell(2, 0), ptr_cell(3, 0), r) == 0 ? "1" : "0";
    }
    return hits;
  }
  // Lays each phrase, tags its words and compares the word's reading,
  // phones and root morph (none over a word given no phones: the word
  // stage reads that one).
  template <class Cases>
  void expect_readings(const Cases& cases) {
    for (const Reading& c : cases) {
      lay(c.phrase);
      tag();
      const Word w = at(c.word);
      SCOPED_TRACE(std::string(c.phrase) + ": " + c.word);
      EXPECT_EQ(w.category, c.category);
      EXPECT_EQ(w.cat2, c.cat2);
      EXPECT_EQ(w.cat3, c.cat3);
      EXPECT_EQ(w.number, c.number);
      EXPECT_EQ(w.stress, c.stress);
      EXPECT_EQ(phones(w), c.phones);
      EXPECT_EQ(names_over(w.token, "morph"), std::string(c.phones).empty() ? "" : "root");
    }
  }
  // What the rules said about themselves (the rules not built yet) since
  // the last look.
  std::string said() { return log(); }
};

}  // namespace french_test
