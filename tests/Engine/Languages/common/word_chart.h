// Words laid by hand for a program's word-stage tests: each word's letters
// on the input stream with a word token over them, its phones under its
// letters as the letter rules would have made them, and its morphs where
// a test gives them; and the syllables, stress and phones read back.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Text/cp1252.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace program_test {

// A word of a chart: its letters (UTF-8), the phones of each letter in
// turn (blank-separated; "-" a letter without a phone, "t+s" two phones
// of one letter, a digit or -1 after a phone its phonetic-input stress),
// and its morphs ("proclit:2 root:5", letters each).
struct LaidWord {
  std::string letters;
  std::string phones;
  std::string morphs = "";
};

class WordChart : public Instance {
 protected:
  explicit WordChart(int32_t dialect) : Instance(dialect) {}

  static std::string narrow(const std::string& utf8) {
    std::string out, error;
    EXPECT_TRUE(pv::text::narrow_to_cp1252(utf8.data(), utf8.size(), "test", &out, &error)) << error;
    return out;
  }

  // The words, parted by blanks, from the chart's start.
  void lay_words(const std::vector<LaidWord>& words) {
    words_.clear();
    std::string text;
    for (const LaidWord& w : words) {
      if (!text.empty()) text += ' ';
      const int a = static_cast<int>(text.size());
      text += narrow(w.letters);
      words_.push_back({a, static_cast<int>(text.size())});
    }
    std::vector<uint8_t> values;
    for (char c : text) {
      const int v = value("inp", "name", std::string(1, c).c_str());
      ASSERT_GE(v, 0) << text;
      values.push_back(static_cast<uint8_t>(v));
    }
    // The input's end mark, under the name the program gives it.
    insert("inp", rvm::chart(in_)->start_mark, ptr(handle("inp_end") >= 0 ? "inp_end" : "input_end"), values);
    for (std::size_t w = 0; w < words.size(); ++w) {
      insert_word(start(static_cast<int>(w)), end(static_cast<int>(w)));
      lay_phones(words_[w].a, words[w].phones);
      lay_morphs(words_[w].a, words[w].morphs);
    }
  }
  uint32_t after(int k) const { return mark_after("inp", k); }
  uint32_t start(int w) const { return after(words_[static_cast<std::size_t>(w)].a); }
  uint32_t end(int w) const { return after(words_[static_cast<std::size_t>(w)].b); }
  int last() const { return static_cast<int>(words_.size()) - 1; }

  // A field of word w's token, by its value's name, and its stress level.
  void set_word(int w, const char* field, const char* v) {
    rvm::LangScope scope(program_->lang);
    const rvm_stream_decl& d = streams()[stream("word")];
    const int f = rvm::field_number(manifest(), "word", field);
    ASSERT_GE(value("word", field, v), 0) << v;
    rvm::tok_data(word_token(w))[d.field_offsets[f]] = static_cast<unsigned char>(value("word", field, v));
  }
  void set_level(int w, int16_t level) {
    rvm::LangScope scope(program_->lang);
    const rvm_stream_decl& d = streams()[stream("word")];
    pvv::store<int16_t>(rvm::tok_data(word_token(w)) + d.field_offsets[rvm::field_number(manifest(), "word", "stress_level")],
                        level);
  }
  int16_t level(int w) const { return static_cast<int16_t>(token_field(word_token(w), "word", "stress_level")); }
  uint32_t word_token(int w) const { return chart_tokens("word")[static_cast<std::size_t>(w)]; }

  // The syllables: their phones, "." between two, "'" before one of
  // value 1, "," before one of value 2, "?" before any other but 0, a
  // blank between words.
  std::string syllables() const {
    std::string out;
    uint32_t previous_end = 0;
    for (uint32_t s : chart_tokens("syllable")) {
      if (!out.empty()) out += word_between(previous_end, rvm::tok_left(s)) ? " " : ".";
      const int v = token_field(s, "syllable", "name");
      out += v == 1 ? "'" : v == 2 ? "," : v == 0 ? "" : "?";
      for (uint32_t p : phones_over(s)) out += token_value(p, "phone", "name");
      previous_end = rvm::tok_right(s);
    }
    return out;
  }
  // The phones of a syllable, from the phone stream's places at or after
  // its edges (a word's start may lie before letters without a phone).
  std::vector<uint32_t> phones_over(uint32_t syllable) const {
    rvm::LangScope scope(program_->lang);
    const int ph = stream("phone");
    auto on_phones = [&](uint32_t x) {
      for (int n = 0; x != 0 && !rvm::in_stream(in_, x, ph) && n < 1000; ++n) x = rvm::spine_right(in_, x);
      return x;
    };
    std::vector<uint32_t> out;
    const uint32_t stop = on_phones(rvm::tok_right(syllable));
    for (uint32_t y = on_phones(rvm::tok_left(syllable)); y != 0 && y != stop;) {
      const uint32_t n = rvm::right(in_, y, ph);
      if (n == 0) break;
      if (!rvm::is_mark(n)) out.push_back(n);
      y = rvm::is_mark(n) ? n : rvm::tok_right(n);
    }
    return out;
  }
  // A syllable's edge at a word's edge: the two syllables are two words'.
  bool word_between(uint32_t a, uint32_t b) const {
    for (int w = 0; w < static_cast<int>(words_.size()); ++w)
      if (a == end(w) || b == start(w)) return true;
    return false;
  }
  std::string phones() const { return phone_text(); }
  // A new instance for the next chart.
  void fresh() {
    TearDown();
    SetUp();
  }

 private:
  struct Span {
    int a, b;
  };
  void lay_phones(int from, const std::string& layout) {
    std::istringstream in(layout);
    int k = from;
    for (std::string letter; in >> letter; ++k) {
      if (letter == "-") continue;
      std::vector<uint8_t> names;
      std::vector<int16_t> stress;
      std::vector<bool> given;
      for (std::size_t b = 0; b <= letter.size();) {
        std::size_t e = letter.find('+', b);
        if (e == std::string::npos) e = letter.size();
        std::string p = letter.substr(b, e - b);
        int16_t digit = 0;
        bool has = false;
        if (p.size() > 2 && p.substr(p.size() - 2) == "-1") {
          digit = -1;
          has = true;
          p.resize(p.size() - 2);
        } else if (p.size() > 1 && p.back() >= '0' && p.back() <= '9') {
          digit = static_cast<int16_t>(p.back() - '0');
          has = true;
          p.pop_back();
        }
        const int v = value("phone", "name", p.c_str());
        EXPECT_GE(v, 0) << p;
        names.push_back(static_cast<uint8_t>(v));
        stress.push_back(digit);
        given.push_back(has);
        b = e + 1;
      }
      insert("phone", after(k), after(k + 1), names);
      rvm::LangScope scope(program_->lang);
      const rvm_stream_decl& d = streams()[stream("phone")];
      const int f = rvm::field_number(manifest(), "phone", "stress");
      std::size_t i = 0;
      for (uint32_t x = after(k); x != 0 && i < names.size();) {
        const uint32_t n = rvm::right(in_, x, stream("phone"));
        if (n == 0) break;
        if (!rvm::is_mark(n)) {
          if (given[i]) pvv::store<int16_t>(rvm::tok_data(n) + d.field_offsets[f], stress[i]);
          ++i;
          x = rvm::tok_right(n);
        } else {
          x = n;
        }
      }
    }
  }
  void lay_morphs(int from, const std::string& layout) {
    std::istringstream in(layout);
    int k = from;
    for (std::string m; in >> m;) {
      const std::size_t colon = m.find(':');
      const int n = std::stoi(m.substr(colon + 1));
      insert("morph", after(k), after(k + n),
             {static_cast<uint8_t>(value("morph", "name", m.substr(0, colon).c_str()))});
      k += n;
    }
  }
  std::vector<Span> words_;
};

}  // namespace program_test
