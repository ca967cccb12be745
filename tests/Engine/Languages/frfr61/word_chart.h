// The French tests' prepared word charts, as written in a test: the words,
// blank-separated; "^" joins two pieces without a blank between them, a
// piece in brackets is text with no word token over it ("prends^(-)^le",
// "pommes^(, )^poires"),
// and "|" closes an intonation phrase. A word may carry fields after "/",
// colon-separated ("le/art:def:det"). read_chart reads one; WordChart lays
// it on a French program and reads the words' fields back after a rule.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Text/cp1252.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/cp1252_text.h"

namespace frfr61_test {

using French = program_test::Of<0x30000>;

struct ChartWord {
  int a, b;  // its first character and the one after its last
  std::string fields;
};

struct Chart {
  std::string text;
  std::vector<ChartWord> words;
  std::vector<std::pair<int, int>> phrases;  // first and last word
};

// Reads a chart's text, its words and its phrases; narrow turns a piece
// into the program's characters.
template <class Narrow>
Chart read_chart(const std::string& layout, Narrow narrow) {
  Chart c;
  int from = -1;
  bool first_item = true;
  for (std::size_t i = 0; i < layout.size();) {
    if (layout[i] == ' ') {
      ++i;
      continue;
    }
    if (layout[i] == '|') {
      if (from >= 0) c.phrases.push_back({from, static_cast<int>(c.words.size()) - 1});
      from = -1;
      ++i;
      continue;
    }
    // An item ends at a blank or "|" outside brackets ("pommes^(, )^poires").
    std::size_t j = i;
    for (bool quoted = false; j < layout.size() && (quoted || (layout[j] != ' ' && layout[j] != '|')); ++j)
      if (layout[j] == '(' || layout[j] == ')') quoted = layout[j] == '(';
    if (!first_item) c.text += ' ';
    first_item = false;
    const std::string item = layout.substr(i, j - i);
    for (std::size_t k = 0; k <= item.size();) {
      std::size_t e = item.find('^', k);
      if (e == std::string::npos) e = item.size();
      std::string piece = item.substr(k, e - k);
      if (!piece.empty() && piece.front() == '(') {
        c.text += narrow(piece.substr(1, piece.size() - 2));
      } else {
        std::string fields;
        if (const std::size_t slash = piece.find('/'); slash != std::string::npos) {
          fields = piece.substr(slash + 1);
          piece = piece.substr(0, slash);
        }
        const int a = static_cast<int>(c.text.size());
        c.text += narrow(piece);
        c.words.push_back({a, static_cast<int>(c.text.size()), fields});
        if (from < 0) from = static_cast<int>(c.words.size()) - 1;
      }
      k = e + 1;
    }
    i = j;
  }
  if (from >= 0) c.phrases.push_back({from, static_cast<int>(c.words.size()) - 1});
  return c;
}
using ChartText = Chart;
template <class Narrow>
Chart parse_chart(const std::string& layout, Narrow narrow) {
  return read_chart(layout, narrow);
}

using french_test::cp1252;

// A word chart on a French program (French of France's unless another is
// given): the chart's words laid on inp with a word token over each and an
// intonation phrase over each stretch closed by "|"; a word's fields are
// category, cat2, cat3 and number (another program's fixture names its
// own in chart_fields_), an empty one left at its start value
// ("je/pro:subj:0:sg", "chat/nounadj").
template <class Program = French>
class WordChartOf : public program_test::ProgramOf<Program> {
  using Base = program_test::ProgramOf<Program>;

 protected:
  using Base::in_;
  using Base::insert;
  using Base::insert_short;
  using Base::insert_word;
  using Base::manifest;
  using Base::mark_after;
  using Base::program_;
  using Base::ptr;
  using Base::ptr_cell;
  using Base::run_quietly;
  using Base::set_ptr;
  using Base::SetUp;
  using Base::short_cell;
  using Base::stream;
  using Base::streams;
  using Base::TearDown;
  using Base::value;

  struct Word {
    int a, b;
    std::string fields;
  };

  void lay(const std::string& layout) {
    const Chart chart = read_chart(layout, [](const std::string& s) { return cp1252(s); });
    words_.clear();
    for (const ChartWord& w : chart.words) words_.push_back({w.a, w.b, w.fields});
    const std::string& text = chart.text;
    const std::vector<std::pair<int, int>>& phrases = chart.phrases;
    std::vector<uint8_t> values;
    for (char c : text) {
      const int v = value("inp", "name", std::string(1, c).c_str());
      EXPECT_GE(v, 0) << layout;
      values.push_back(static_cast<uint8_t>(v));
    }
    insert("inp", rvm::chart(in_)->start_mark, ptr("input_end"), values);
    for (const Word& w : words_) insert_word(after(w.a), after(w.b));
    if (lay_phrases_)
      for (const auto& [from, to] : phrases) insert_short("inton_phr", start(from), end(to), 1);
    for (int w = 0; w < static_cast<int>(words_.size()); ++w) {
      std::string rest = words_[w].fields;
      for (std::size_t f = 0; f < chart_fields_.size() && !rest.empty(); ++f) {
        const std::size_t colon = rest.find(':');
        const std::string v = rest.substr(0, colon);
        rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
        if (v.empty() || v == "0") continue;
        set_field(w, chart_fields_[f], v);
      }
    }
    set_ptr("major_phrase_start", start(0));
    set_ptr("sentence_origin", start(0));
  }
  uint32_t after(int k) const { return mark_after("inp", k); }
  uint32_t start(int w) const { return after(words_[w].a); }
  uint32_t end(int w) const { return after(words_[w].b); }
  uint32_t token(int w) const {
    rvm::LangScope scope(program_->lang);
    uint32_t x = start(w);
    for (int n = 0; n < 100; ++n) {
      const uint32_t t = rvm::right(in_, x, stream("word"));
      if (t == 0 || !rvm::is_mark(t)) return t;
      x = t;
    }
    return 0;
  }
  void set_field(int w, const char* field, const std::string& v) {
    rvm::LangScope scope(program_->lang);
    const int sn = stream("word");
    const int f = rvm::field_number(manifest(), "word", field);
    const int n = value("word", field, v.c_str());
    ASSERT_GE(n, 0) << field << "=" << v;
    rvm::tok_data(token(w))[streams()[sn].field_offsets[f]] = static_cast<unsigned char>(n);
  }
  std::string field(int w, const char* name) const {
    rvm::LangScope scope(program_->lang);
    const int sn = stream("word");
    const int f = rvm::field_number(manifest(), "word", name);
    const rvm_stream_decl& d = streams()[sn];
    const int v = rvm::read_scalar(rvm::tok_data(token(w)) + d.field_offsets[f], d.fields[f].type);
    return d.fields[f].value_names[v];
  }
  int stress(int w) const {
    rvm::LangScope scope(program_->lang);
    const rvm_stream_decl& d = streams()[stream("word")];
    const int f = rvm::field_number(manifest(), "word", "stress_level");
    return rvm::read_scalar(rvm::tok_data(token(w)) + d.field_offsets[f], d.fields[f].type);
  }
  void set_stress(int w, int16_t level) {
    rvm::LangScope scope(program_->lang);
    const rvm_stream_decl& d = streams()[stream("word")];
    const int f = rvm::field_number(manifest(), "word", "stress_level");
    pvv::store<int16_t>(rvm::tok_data(token(w)) + d.field_offsets[f], level);
  }
  // "category cat2 cat3 number" of word w.
  std::string reading(int w) const {
    return field(w, "category") + ' ' + field(w, "cat2") + ' ' + field(w, "cat3") + ' ' + field(w, "number");
  }
  // Runs a rule on word w's two edges (and the further cells given).
  template <class... P>
  int32_t on_word(const char* rule, int w, P... more) {
    return run_quietly(rule, ptr_cell(0, start(w)), ptr_cell(1, end(w)), more...);
  }
  // The current word of the tests that read it from the globals.
  void current(int w) {
    for (const char* g : {"curr_word_start"}) set_ptr(g, start(w));
    for (const char* g : {"curr_word_end"}) set_ptr(g, end(w));
  }

  // Lays one word for a letter rule: "*" before the letter in hand, "/"
  // and the word's fields after it, "^" closing the root where a suffix
  // was stripped off; the word token, the root morph (and the suffix's),
  // the marks of the root and the word, and the phones of the letters
  // before the letter in hand (blank-separated names), as the walk would
  // have made them. Answers the letter's place.
  int lay_letter(std::string layout, const std::string& before) {
    int at = 0;
    if (const std::size_t star = layout.find('*'); star != std::string::npos) {
      at = static_cast<int>(cp1252(layout.substr(0, star)).size());
      layout.erase(star, 1);
    }
    std::string fields;
    if (const std::size_t slash = layout.find('/'); slash != std::string::npos) {
      fields = layout.substr(slash);
      layout.erase(slash);
    }
    int root_end = -1;
    if (const std::size_t caret = layout.find('^'); caret != std::string::npos) {
      root_end = static_cast<int>(cp1252(layout.substr(0, caret)).size());
      layout.erase(caret, 1);
    }
    lay(layout + fields);
    const int length = static_cast<int>(cp1252(layout).size());
    if (root_end < 0) root_end = length;
    insert("morph", start(0), after(root_end), {static_cast<uint8_t>(value("morph", "name", "root"))});
    if (root_end < length)
      insert("morph", after(root_end), end(0), {static_cast<uint8_t>(value("morph", "name", "suf"))});
    set_ptr("root_start", start(0));
    set_ptr("root_end", after(root_end));
    set_ptr("cur_word_start", start(0));
    set_ptr("cur_word_end", end(0));
    if (!before.empty()) {
      std::vector<uint8_t> names;
      for (std::size_t b = 0; b < before.size();) {
        std::size_t e = before.find(' ', b);
        if (e == std::string::npos) e = before.size();
        names.push_back(static_cast<uint8_t>(value("phone", "name", before.substr(b, e - b).c_str())));
        b = e + 1;
      }
      insert("phone", start(0), after(at), names);
    }
    return at;
  }

  // A chart, the words' levels ("-1 1 0 ..."), more fields of words
  // ("2:annot=str 0:clitic=encl") and of the first phrase ("nuc_tone=none
  // type=?").
  void prepare(const std::string& chart, const std::string& levels, const std::string& words_fields = "",
               const std::string& phrase_fields = "") {
    fresh();
    lay(chart);
    std::istringstream in(levels);
    int level = 0;
    for (int w = 0; in >> level; ++w) set_stress(w, static_cast<int16_t>(level));
    std::istringstream more(words_fields);
    for (std::string item; more >> item;) {
      const std::size_t colon = item.find(':'), eq = item.find('=');
      set_field(std::stoi(item.substr(0, colon)), item.substr(colon + 1, eq - colon - 1).c_str(), item.substr(eq + 1));
    }
    std::istringstream phrase(phrase_fields);
    for (std::string item; phrase >> item;) {
      const std::size_t eq = item.find('=');
      set_phrase_field(item.substr(0, eq).c_str(), item.substr(eq + 1));
    }
  }
  // A field of the phrase that begins at word w (the first by default).
  void set_phrase_field(const char* field, const std::string& v, int w = 0) {
    rvm::LangScope scope(program_->lang);
    const int sn = stream("inton_phr");
    uint32_t t = start(w);
    for (int n = 0; n < 100 && t != 0 && rvm::is_mark(t); ++n) t = rvm::right(in_, t, sn);
    ASSERT_NE(t, 0u);
    const int f = rvm::field_number(manifest(), "inton_phr", field);
    const int n = value("inton_phr", field, v.c_str());
    ASSERT_GE(n, 0) << field << "=" << v;
    rvm::tok_data(t)[streams()[sn].field_offsets[f]] = static_cast<unsigned char>(n);
  }
  std::string levels() const {
    std::string out;
    for (int w = 0; w < static_cast<int>(words_.size()); ++w) out += (w == 0 ? "" : " ") + std::to_string(stress(w));
    return out;
  }
  // Whether the rule is built: a run of one not built yet is counted.
  bool built(const char* rule) {
    const int64_t before = rvm::unwritten_rule_runs();
    run_quietly(rule, ptr_cell(20, 0), ptr_cell(21, 0), short_cell(22, 0));
    return rvm::unwritten_rule_runs() == before;
  }
  void fresh() {
    TearDown();
    SetUp();
  }
  std::vector<Word> words_;
  // The word fields a chart's "/" items give, in their order (another
  // program's fixture names its own).
  std::vector<const char*> chart_fields_ = {"category", "cat2", "cat3", "number"};
  // Whether the chart's phrases are laid as tokens (the comma rules run
  // before a stretch has any, between the bare boundaries of its commas).
  bool lay_phrases_ = true;
};
using WordChart = WordChartOf<>;

}  // namespace frfr61_test
