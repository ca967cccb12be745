// A German chart laid from a line of words, for the tests of the rules that
// read words with their categories, subcategories and stress levels: the
// letters on inp, a word token over each word and an intonation-phrase
// token over each phrase, with the fields the earlier stages would have
// left on them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "tests/Engine/Languages/dede61/german_chart.h"

namespace dede61_test {

class LaidChart : public GermanChart {
 protected:
  // Lays the sentence: words written "letters/category[/subcat[/level]]"
  // (a subcat "-" or none is non; the level is left as the word token
  // starts unless given; a "!" before the letters gives the word the
  // user's stress annotation), a "|" between two words closing an
  // intonation phrase. The letters go on inp with a blank between words (a
  // hyphen written first stands in the blank's place, a comma written
  // first before it, outside the word); the major phrase and the sentence
  // span them all.
  void lay(const std::string& text) {
    rvm::LangScope scope(program_->lang);
    initrvm(in_, 0, nullptr);
    struct Word {
      std::string letters, category, subcat, level;
      bool user = false, closes = false;
    };
    std::vector<Word> ws;
    std::istringstream in(text);
    for (std::string item; in >> item;) {
      if (item == "|") {
        if (!ws.empty()) ws.back().closes = true;
        continue;
      }
      Word w;
      std::istringstream parts(item);
      std::getline(parts, w.letters, '/');
      std::getline(parts, w.category, '/');
      std::getline(parts, w.subcat, '/');
      std::getline(parts, w.level, '/');
      if (w.letters.size() > 1 && w.letters[0] == '!') {
        w.user = true;
        w.letters.erase(0, 1);
      }
      ws.push_back(w);
    }
    std::string letters;
    edges_.clear();
    for (Word& w : ws) {
      if (w.letters.size() > 1 && w.letters[0] == '-') {
        letters += '-';
        w.letters.erase(0, 1);
      } else if (w.letters.size() > 1 && w.letters[0] == ',') {
        letters += ", ";
        w.letters.erase(0, 1);
      } else if (!letters.empty()) {
        letters += ' ';
      }
      const int at = static_cast<int>(letters.size());
      letters += windows_1252(w.letters);
      edges_.push_back({at, static_cast<int>(letters.size())});
    }
    insert_text(rvm::chart(in_)->start_mark, rvm::chart(in_)->end_mark, letters.c_str());
    for (const auto& [a, b] : edges_) insert_word(mark_after("inp", a), mark_after("inp", b));
    uint32_t phrase_left = left(0);
    for (std::size_t k = 0; k < ws.size(); ++k) {
      const int i = static_cast<int>(k);
      set_word(i, "category", ws[k].category.empty() ? "undef" : ws[k].category);
      set_word(i, "subcat", ws[k].subcat.empty() || ws[k].subcat == "-" ? "non" : ws[k].subcat);
      if (ws[k].user) set_word(i, "annot", "str");
      if (!ws[k].level.empty()) set_level(i, std::stoi(ws[k].level));
      if (ws[k].closes || k + 1 == ws.size()) {
        insert_short("inton_phr", phrase_left, right(i), 1);
        if (k + 1 < ws.size()) phrase_left = left(i + 1);
      }
    }
    set_ptr("major_phr_start", left(0));
    set_ptr("major_phr_end", right(static_cast<int>(ws.size()) - 1));
    set_ptr("sent_start", left(0));
    set_ptr("sent_end", right(static_cast<int>(ws.size()) - 1));
  }
  // Word k's left and right edges on the word stream (0 for no word).
  uint32_t left(int k) const { return k < 0 ? 0 : rvm::tok_left(chart_tokens("word")[k]); }
  uint32_t right(int k) const { return k < 0 ? 0 : rvm::tok_right(chart_tokens("word")[k]); }
  // The mark after the n-th letter of word k.
  uint32_t inside(int k, int n) const { return mark_after("inp", edges_[static_cast<std::size_t>(k)].first + n); }
  void set_word(int k, const char* field, const std::string& v) {
    const int code = value("word", field, v.c_str());
    ASSERT_GE(code, 0) << field << "=" << v;
    const int f = rvm::field_number(manifest(), "word", field);
    rvm::tok_data(chart_tokens("word")[k])[streams()[stream("word")].field_offsets[f]] =
        static_cast<unsigned char>(code);
  }
  void set_level(int k, int level) {
    const int f = rvm::field_number(manifest(), "word", "stress_level");
    pvv::store<int16_t>(rvm::tok_data(chart_tokens("word")[k]) + streams()[stream("word")].field_offsets[f],
                        static_cast<int16_t>(level));
  }
  int16_t stress(int k) const {
    const int f = rvm::field_number(manifest(), "word", "stress_level");
    return pvv::load<int16_t>(rvm::tok_data(chart_tokens("word")[k]) + streams()[stream("word")].field_offsets[f]);
  }
  // The words' levels, blank-separated.
  std::string levels() const {
    std::string out;
    for (std::size_t k = 0; k < chart_tokens("word").size(); ++k)
      out += (out.empty() ? "" : " ") + std::to_string(stress(static_cast<int>(k)));
    return out;
  }

 private:
  // Each word's first letter and the letter after its last, on inp.
  std::vector<std::pair<int, int>> edges_;
};

}  // namespace dede61_test
