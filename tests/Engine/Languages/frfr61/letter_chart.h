// A letter rule run on one letter of a prepared word, as the letter walk
// hands it over: the phones it puts for the letter and how far it takes
// the walk (the letters it reads with its own). A case is written with the
// letters the rule covers in brackets: "f[ai]sons" puts its phones over
// "ai" and the walk goes on at the s. On a program whose phones have a
// length (the Canadian one) a long phone is written with a colon ("E:").
// The shared nasal-vowel test is built with the letter walk: until it is,
// the cases it decides are skipped, and the others are those it answers
// "not nasal". Texts are UTF-8, laid in the program's Windows-1252.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "tests/Engine/Languages/frfr61/word_chart.h"

namespace frfr61_test {

struct LetterCase {
  const char* word;    // the letters the rule covers in brackets
  const char* phones;  // what it puts over them, blank-separated
  bool nasal = false;  // decided by the nasal-vowel test
  int suffix = 0;      // letters at the word's end stripped off the root
  const char* fields = "";  // the word's fields, as a chart writes them
};

template <class Program = French>
class LetterChartOf : public WordChartOf<Program> {
  using Base = WordChartOf<Program>;

 protected:
  using Base::after;
  using Base::built;
  using Base::chars_before;
  using Base::chart_tokens;
  using Base::end;
  using Base::fresh;
  using Base::insert_short;
  using Base::lay;
  using Base::manifest;
  using Base::phone_text;
  using Base::program_;
  using Base::ptr_cell;
  using Base::run_quietly;
  using Base::set_ptr;
  using Base::start;
  using Base::stream;
  using Base::streams;
  using Base::value;
  using Base::words_;

  // Lays the case's words (a blank parts two), runs the rule on the
  // bracketed letter and answers "phones|covered letters"; before_run may
  // set what the rule reads besides.
  template <class BeforeRun = void (*)()>
  std::string read(const char* rule, const LetterCase& c, BeforeRun before_run = [] {}) {
    fresh();
    std::string layout = c.word;
    const std::size_t open = layout.find('['), close = layout.find(']');
    const int at = static_cast<int>(cp1252(layout.substr(0, open)).size());
    const std::string inside = layout.substr(open + 1, close - open - 1);
    layout = layout.substr(0, open) + inside + layout.substr(close + 1);
    std::string laid = layout;
    if (*c.fields != '\0') laid += std::string("/") + c.fields;
    lay(laid);
    int w = 0;
    while (w + 1 < static_cast<int>(words_.size()) && words_[w].b <= at) ++w;
    const uint32_t root_end = after(words_[w].b - c.suffix);
    insert_short("morph", start(w), root_end, 1);
    if (c.suffix > 0) insert_short("morph", root_end, end(w), 2);
    set_ptr("root_start_ptr", start(w));
    set_ptr("root_end_ptr", root_end);
    set_ptr("cur_word_start", start(w));
    set_ptr("cur_word_end", end(w));
    before_run();
    run_quietly(rule, ptr_cell(0, after(at)), ptr_cell(1, after(at + 1)));
    const int covered = chars_before(1) - at;
    return phones() + "|" + cp1252(layout).substr(at, covered);
  }

  void check(const char* rule, std::initializer_list<LetterCase> cases) {
    const bool nasal_built = built("is_nasal_vow");
    int skipped = 0;
    for (const LetterCase& c : cases) {
      if (c.nasal && !nasal_built) {
        ++skipped;
        continue;
      }
      std::string word = c.word;
      const std::size_t open = word.find('['), close = word.find(']');
      const std::string expected = std::string(c.phones) + "|" + cp1252(word.substr(open + 1, close - open - 1));
      EXPECT_EQ(read(rule, c), expected) << rule << " on " << c.word;
    }
    if (skipped > 0) std::printf("not built yet: is_nasal_vow (%d cases of %s skipped)\n", skipped, rule);
  }

  // The phone stream's names, blank-separated, a long one marked.
  std::string phones() const {
    const int length = rvm::field_number(manifest(), "phone", "length");
    if (length < 0) return phone_text();
    rvm::LangScope scope(program_->lang);
    const rvm_stream_decl& d = streams()[stream("phone")];
    const int long_value = value("phone", "length", "long");
    std::string out;
    for (uint32_t t : chart_tokens("phone")) {
      if (!out.empty()) out += ' ';
      out += d.fields[0].value_names[rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[0], d.fields[0].type)];
      if (rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[length], d.fields[length].type) == long_value) out += ':';
    }
    return out;
  }
};
using LetterChart = LetterChartOf<>;

}  // namespace frfr61_test
