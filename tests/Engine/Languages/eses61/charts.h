// The Castilian Spanish program on the fixture every program's tests share
// (tests/Engine/Languages/common/program_fixture.h), as the engine binds it,
// and the charts of its tests: a word as the word stage finds it, the word
// road, and text as the number rules find it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "Engine/Languages/enus61/enus61.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Languages/eses61/eses61.h"
#include "Engine/Languages/eses61/eses61_program.h"
#include "Engine/Runtime/hooks/rvm_generation.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_program.h"
#include "Engine/Runtime/program/rvm_start.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace eses61_test {

// The programs the tests link, bound; US English beside Castilian.
inline void bind() { program_test::bind({enus61::kDialect, eses61::kDialect}); }

// While it lives, the fixture's instance is one made under the Greek
// record (a copy of the Castilian record under Greek's id, as the Greek
// binder makes it): its rules run with Greek in force.
class AsGreek {
 public:
  explicit AsGreek(void*& instance) : slot_(instance), castilian_(instance) {
    greek_ = rvm_lang_eses61;
    greek_.id = kavro61_greek;
    rvm::share_program_manifest(&greek_, &rvm_lang_eses61);
    rvm::LangScope scope(&greek_);
    slot_ = rvm_new();
    EXPECT_NE(slot_, nullptr);
    if (slot_ != nullptr) {
      EXPECT_EQ(jynwinMainDLL(slot_, 1, nullptr), 1);
    }
  }
  ~AsGreek() {
    {
      rvm::LangScope scope(&greek_);
      if (slot_ != nullptr) rvm_delete(slot_);
    }
    slot_ = castilian_;
  }
  AsGreek(const AsGreek&) = delete;
  AsGreek& operator=(const AsGreek&) = delete;

 private:
  void*& slot_;
  void* castilian_;
  rvm_lang greek_{};
};

// An instance of the Castilian program, not started (a test runs the
// start rules it needs), deleted with the fixture. A fixture of the
// Mexican program, which binds the same streams and globals, names its own
// dialect before SetUp.
class Instance : public program_test::Instance {
 protected:
  Instance() : program_test::Instance(eses61::kDialect, false) {}
  // The speaking rate of a voice at its normal speed (100 %), as the speech
  // stage's word variables take it from the voice: every duration a chart
  // of a test times passes through it.
  void normal_rate() {
    for (const char* g : {"stretch_at_start", "stretch_at_end"}) rvm::set_int(in_, handle(g), 100 * 10000);
  }
};

}  // namespace eses61_test

#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace eses61_test {

// An instance whose chart holds one word, as the word stage finds it: its
// letters on inp (Windows-1252), a word token over them, and the word
// marks of the word in hand set to its ends.
class WordChart : public Instance {
 protected:
  int value(int s, const char* field, const std::string& v) const {
    return rvm::value_number(eses61::manifest(), eses61::kStreamTable[s].name, field, v.c_str());
  }
  // With one_word false the letters get no word token (a test lays its own).
  void lay(const std::string& word, bool one_word = true) {
    rvm::LangScope scope(program_->lang);
    initrvm(in_, 0, nullptr);
    const uint32_t start = rvm::chart(in_)->start_mark, end = rvm::chart(in_)->end_mark;
    std::vector<uint8_t> letters;
    for (char c : word) letters.push_back(static_cast<uint8_t>(value(eses61::kInp, "name", std::string(1, c))));
    lpta_rpta_loadp(in_, pvv::at(ptr_cell(6, start)), pvv::at(ptr_cell(7, end)));
    ASSERT_EQ(insert_2pt_s(in_, eses61::kInp, static_cast<int32_t>(letters.size()), letters.data(), 0), 0) << word;
    if (!one_word) return;
    const int16_t one = 1;
    lpta_rpta_loadp(in_, pvv::at(ptr_cell(6, start)), pvv::at(ptr_cell(7, end)));
    ASSERT_EQ(insert_2pt_i(in_, eses61::kWord, 1, reinterpret_cast<const uint8_t*>(&one), 0), 0);
    set_word_stress(1);
    for (const char* g : {"cur_word_start", "sym_word_start"}) set_ptr(g, start);
    for (const char* g : {"cur_word_end", "sym_word_end"}) set_ptr(g, end);
  }
  // The word token's stress level (a content word's, as the category stage
  // leaves it, unless a test sets another).
  void set_word_stress(int16_t level) {
    rvm::LangScope scope(program_->lang);
    const uint32_t w = rvm::right(in_, rvm::chart(in_)->start_mark, eses61::kWord);
    ASSERT_TRUE(rvm::is_token(w));
    pvv::store<int16_t>(rvm::tok_data(w) + eses61::kStreamTable[eses61::kWord].field_offsets[6], level);
  }
  // The tokens of a stream from the chart's start, by their name fields.
  std::vector<int32_t> names(int s) const { return Instance::names(eses61::kStreamTable[s].name); }
  // The mark after the first k letters.
  uint32_t after(int k) const { return mark_after("inp", k); }
  // The phones' names.
  std::vector<std::string> phone_names() const {
    std::vector<std::string> out;
    for (int32_t v : names(eses61::kPhone)) out.emplace_back(eses61::kStreamTable[eses61::kPhone].fields[0].value_names[v]);
    return out;
  }
  // The phones, blank-separated.
  std::string phones() const {
    std::string out;
    for (int32_t v : names(eses61::kPhone)) {
      if (!out.empty()) out += ' ';
      out += eses61::kStreamTable[eses61::kPhone].fields[0].value_names[v];
    }
    return out;
  }
};

}  // namespace eses61_test

namespace eses61_test {

// The word in hand through the word road: morphs, letters, syllables,
// stress and the Castilian phones. The user's root dictionary it asks
// first is not built yet and says so on standard error, which is kept from
// the output.
class WordRoad : public WordChart {
 protected:
  int32_t road() {
    testing::internal::CaptureStderr();
    const int32_t rc = run("span_symbolic_rules");
    testing::internal::GetCapturedStderr();
    return rc;
  }
  // The word's syllables, "." between them, "'" before the stressed one.
  std::string syllables(const std::string& word) {
    lay(word);
    EXPECT_EQ(road(), 0) << word;
    return shown();
  }
  std::string shown() const {
    rvm::LangScope scope(program_->lang);
    const rvm_stream_decl& ph = eses61::kStreamTable[eses61::kPhone];
    std::string out;
    for (uint32_t x = rvm::chart(in_)->start_mark; x != 0;) {
      const uint32_t n = rvm::right(in_, x, eses61::kSyllable);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      if (!out.empty()) out += '.';
      if (rvm::read_scalar(rvm::tok_data(n), rvm::kTypeShort) == 1) out += '\'';
      const uint32_t end = rvm::tok_right(n);
      for (uint32_t y = rvm::tok_left(n); y != 0 && y != end;) {
        const uint32_t p = rvm::right(in_, y, eses61::kPhone);
        if (p == 0) break;
        if (rvm::is_mark(p)) {
          y = p;
          continue;
        }
        out += ph.fields[0].value_names[rvm::read_scalar(rvm::tok_data(p) + ph.field_offsets[0], ph.fields[0].type)];
        y = rvm::tok_right(p);
      }
      x = end;
    }
    return out;
  }
};

}  // namespace eses61_test

namespace eses61_test {

// A chart of text as the number rules find it, with the language codes
// and the constants they compare with, and a rule run on cells of marks.
class NumberChart : public WordChart {
 protected:
  void SetUp() override {
    WordChart::SetUp();
    constants();
  }
  // The codes and constants, on the instance in hand (a test that makes
  // another instance sets them again).
  void constants() {
    set_global("span_lang", 2);
    set_global("cur_lang", 2);
    set_global("lang_english", 1);
    set_global("lang_chinese", 6);
    set_global("lang_korean", 10);
    set_global("gn_masc", 1);
    set_global("gn_fem", 2);
    set_global("tt_slash", 4);
    ASSERT_EQ(run("set_span_global_constants"), 0);
  }
  // A field of the phrase values the phrase rules assemble.
  static int phrase_field_index(const char* field) {
    const rvm_stream_decl& d = eses61::kStreamTable[eses61::kIntonPhr];
    int f = 0;
    while (std::string(d.fields[f].name) != field) ++f;
    return f;
  }
  void* phrase_values() { return rvm::global_value(in_, rvm::global_handle(eses61::manifest(), "phr_vals")); }
  int32_t phrase_value(const char* field) {
    rvm::LangScope scope(&rvm_lang_eses61);
    return rvm::token_variable_field(phrase_values(), phrase_field_index(field));
  }
  void set_phrase_value(const char* field, const char* v) {
    rvm::LangScope scope(&rvm_lang_eses61);
    rvm::set_token_variable_field(phrase_values(), phrase_field_index(field), value(eses61::kIntonPhr, field, v));
  }
  // Lays the text with a word token over each run of letters between
  // blanks, as the words read before a token stand.
  void lay_words(const std::string& text) {
    lay(text, false);
    rvm::LangScope scope(program_->lang);
    const int16_t one = 1;
    for (std::size_t i = 0; i < text.size();) {
      if (text[i] == ' ') {
        ++i;
        continue;
      }
      const std::size_t j = std::min(text.find(' ', i), text.size());
      lpta_rpta_loadp(in_, pvv::at(ptr_cell(6, after(static_cast<int>(i)))), pvv::at(ptr_cell(7, after(static_cast<int>(j)))));
      ASSERT_EQ(insert_2pt_i(in_, eses61::kWord, 1, reinterpret_cast<const uint8_t*>(&one), 0), 0) << text;
      i = j;
    }
    set_ptr("text_start_mark", rvm::chart(in_)->start_mark);
    set_ptr("input_end", rvm::chart(in_)->end_mark);
  }
};

}  // namespace eses61_test
