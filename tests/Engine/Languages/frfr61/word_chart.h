// French word charts for rule tests: a phrase's words laid on inp with a
// word token over each and an intonation phrase over each stretch closed
// by "|", their categories given as the earlier rules would have left
// them, and the words' fields read back after a rule.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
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

using french_test::cp1252;

// A chart is written as its words, blank-separated; "^" joins two words
// without a blank between them, a piece in brackets is text with no word
// token over it ("prends^(-)^le"), and "|" closes an intonation phrase.
// A word may carry its fields after "/": category, cat2, cat3 and number,
// colon-separated, an empty one left at its start value
// ("je/pro:subj:0:sg", "chat/nounadj", "les/art:def:det:pl").
class WordChart : public program_test::ProgramOf<French> {
 protected:
  struct Word {
    int a, b;
    std::string fields;
  };

  void lay(const std::string& spec) {
    words_.clear();
    std::string text;
    std::vector<std::pair<int, int>> phrases;
    int phrase_from = -1;
    std::size_t i = 0;
    bool first_item = true;
    while (i < spec.size()) {
      if (spec[i] == ' ') {
        ++i;
        continue;
      }
      if (spec[i] == '|') {
        if (phrase_from >= 0) phrases.push_back({phrase_from, static_cast<int>(words_.size()) - 1});
        phrase_from = -1;
        ++i;
        continue;
      }
      std::size_t j = spec.find_first_of(" |", i);
      if (j == std::string::npos) j = spec.size();
      if (!first_item) text += ' ';
      first_item = false;
      const std::string item = spec.substr(i, j - i);
      std::size_t k = 0;
      while (k <= item.size()) {
        std::size_t e = item.find('^', k);
        if (e == std::string::npos) e = item.size();
        std::string piece = item.substr(k, e - k);
        if (!piece.empty() && piece.front() == '(') {
          text += cp1252(piece.substr(1, piece.size() - 2));
        } else {
          std::string fields;
          if (const std::size_t slash = piece.find('/'); slash != std::string::npos) {
            fields = piece.substr(slash + 1);
            piece = piece.substr(0, slash);
          }
          const int a = static_cast<int>(text.size());
          text += cp1252(piece);
          words_.push_back({a, static_cast<int>(text.size()), fields});
          if (phrase_from < 0) phrase_from = static_cast<int>(words_.size()) - 1;
        }
        k = e + 1;
      }
      i = j;
    }
    if (phrase_from >= 0) phrases.push_back({phrase_from, static_cast<int>(words_.size()) - 1});
    std::vector<uint8_t> values;
    for (char c : text) {
      const int v = value("inp", "name", std::string(1, c).c_str());
      EXPECT_GE(v, 0) << spec;
      values.push_back(static_cast<uint8_t>(v));
    }
    insert("inp", rvm::chart(in_)->start_mark, ptr("input_end"), values);
    for (const Word& w : words_) insert_word(after(w.a), after(w.b));
    for (const auto& [from, to] : phrases) insert_short("inton_phr", start(from), end(to), 1);
    static const char* kFields[] = {"category", "cat2", "cat3", "number"};
    for (int w = 0; w < static_cast<int>(words_.size()); ++w) {
      std::string rest = words_[w].fields;
      for (int f = 0; f < 4 && !rest.empty(); ++f) {
        const std::size_t colon = rest.find(':');
        const std::string v = rest.substr(0, colon);
        rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
        if (v.empty() || v == "0") continue;
        set_field(w, kFields[f], v);
      }
    }
    set_ptr("major_phrase_start", start(0));
    set_ptr("sentence_start", start(0));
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
};

}  // namespace frfr61_test
