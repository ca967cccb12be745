// A started US English instance with the program's constants in place, on
// whose chart a test writes input characters and runs single rules with
// pointer, 16-bit, 32-bit and real arguments.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/enus61/enus61.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_start.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace enus61_test {

constexpr int kInp = 1, kPhone = 2, kMorph = 3, kWord = 4, kKlatt = 6, kMs = 8;

class RuleChart : public ::testing::Test {
 protected:
  void SetUp() override {
    program_test::bind({enus61::kDialect});
    scope_ = std::make_unique<rvm::LangScope>(&rvm_lang_enus61);
    in_ = rvm_new();
    ASSERT_NE(in_, nullptr);
    ASSERT_EQ(jynwinMainDLL(in_, 1, nullptr), 1);
    cells_ = static_cast<unsigned char*>(pvv_arena_calloc(1, 8 * 16));
    // The program's constants, and the English start values.
    for (int i = 0; i < enus61::constant_count(); ++i) {
      const enus61::GlobalConstant& k = enus61::constants()[i];
      const int32_t h = handle(k.name);
      if ((static_cast<uint32_t>(h) >> 24) == rvm::kCodeShort) rvm::set_short(in_, h, static_cast<int16_t>(k.value));
    }
    ASSERT_EQ(run("set_eng_global_constants"), 0);
    ASSERT_EQ(run("init_eng_vars"), 0);
    set_short("year_mode", 1);
    set_short("phr_prediction", 1);
    set_short("abbr_dict_switch", 1);
    set_short("user_dict_switch", 1);
    set_short("output_mode", 1);
    set_real("duration_stretch", 1000000);
    // At the start of a sentence: no word inserted yet.
    set_token_field("word_var", kWord, "name", 1);
    rvm_linkbuf* link = rvm::linkbuf_of(in_);
    ASSERT_NE(link, nullptr);
    link->anno_callback = {reinterpret_cast<rvm_generic_fn>(&record_report), &reports_};
  }
  void TearDown() override {
    rvm_delete(in_);
    pvv_arena_free(cells_);
    scope_.reset();
  }

  static int32_t record_report(int32_t type, int32_t value, void* data) {
    static_cast<std::vector<std::pair<int, int>>*>(data)->push_back({type, value});
    return 0;
  }

  int32_t handle(const char* name) const { return rvm::global_handle(enus61::manifest(), name); }
  void set_short(const char* name, int16_t v) { rvm::set_short(in_, handle(name), v); }
  int16_t get_short(const char* name) const { return rvm::get_short(in_, handle(name)); }
  void set_real(const char* name, int32_t raw) { rvm::set_int(in_, handle(name), raw); }
  int32_t get_int(const char* name) const { return rvm::get_int(in_, handle(name)); }
  void set_ptr(const char* name, uint32_t mark) { pvv::store<uint32_t>(rvm::global_value(in_, handle(name)), mark); }
  uint32_t start() const { return rvm::chart(in_)->start_mark; }
  uint32_t end() const { return rvm::chart(in_)->end_mark; }

  // The chart emptied and the text written into inp, one token a
  // character; the input ends at the chart's end.
  void text(const std::string& t) {
    initrvm(in_, 0, nullptr);
    if (!t.empty()) { ASSERT_EQ(insert_string(in_, kInp, end(), t.c_str()), 1) << t; }
    set_ptr("input_end", end());
    set_ptr("token_end", end());
    set_ptr("chart_start", start());
  }
  // A token of stream s over the whole chart whose field 0 holds v.
  void put(int s, int16_t v) {
    unsigned char buf[2];
    if (rvm::field_type(s, 0) == rvm::kTypeEnum8)
      buf[0] = static_cast<unsigned char>(v);
    else
      pvv::store<int16_t>(buf, v);
    const rvm_value_ref ref{buf, rvm::field_type(s, 0), 0};
    ASSERT_EQ(vins_tok(in_, s, start(), end(), &ref), 1);
  }
  // The next item of stream s after x (a mark or a token).
  uint32_t next(uint32_t x, int s) const { return rvm::is_mark(x) ? rvm::right(in_, x, s) : rvm::tok_right(x); }
  // The mark after the n-th token of a stream (inp by default).
  uint32_t after(int n, int s = kInp) const {
    uint32_t x = start();
    for (int i = 0; i < n && x != 0;) {
      x = next(x, s);
      if (rvm::is_token(x)) ++i;
    }
    return x == 0 || n == 0 ? x : next(x, s);
  }
  // The data of the n-th token (from 1) of a stream.
  unsigned char* token_data(int n, int s) const {
    uint32_t x = start();
    for (int i = 0; i < n && x != 0;) {
      x = next(x, s);
      if (rvm::is_token(x)) ++i;
    }
    return x == 0 ? nullptr : rvm::tok_data(x);
  }

  // Rule variables in the test's cells.
  void* ptr(int i, uint32_t mark) { return cell(i, rvm::kTypePointer, static_cast<int32_t>(mark)); }
  void* short_var(int i, int16_t v) {
    unsigned char* c = cells_ + 8 * i;
    rvm::set_var_type(c, rvm::kTypeShort);
    rvm::set_var_short(c, v);
    return c;
  }
  void* int_var(int i, int32_t v) { return cell(i, rvm::kTypeInt, v); }
  void* real_var(int i, int32_t raw) { return cell(i, rvm::kTypeReal, raw); }
  void* cell(int i, int16_t type, int32_t word) {
    unsigned char* c = cells_ + 8 * i;
    rvm::set_var_type(c, type);
    rvm::set_var_word(c, word);
    return c;
  }
  uint32_t ptr_value(int i) const { return rvm::var_pointer(cells_ + 8 * i); }
  int16_t short_value(int i) const { return rvm::var_short(cells_ + 8 * i); }
  int32_t word_value(int i) const { return rvm::var_word(cells_ + 8 * i); }

  int32_t run(const char* rule, std::vector<void*> params = {}) {
    const int index = enus61::rule_index(rule);
    EXPECT_GE(index, 0) << rule;
    std::vector<uint32_t> words{pvv::ref(in_)};
    for (void* p : params) words.push_back(pvv::ref(p));
    return rvm_run_rule(in_, &enus61::kRules[index], words.data(), static_cast<int32_t>(words.size()));
  }

  // The tokens of a stream from the chart's start, as the display texts of
  // one field each (field 0 by default), joined by blanks.
  std::string stream(int s, int field = 0) const {
    std::string out;
    for (uint32_t x = next(start(), s); x != 0 && x != end(); x = next(x, s)) {
      if (rvm::is_mark(x)) continue;
      if (!out.empty()) out += ' ';
      out += field_value(s, x, field);
    }
    return out;
  }
  // The inp characters, as a string.
  std::string input() const {
    std::string out;
    for (uint32_t x = next(start(), kInp); x != 0 && x != end(); x = next(x, kInp))
      if (!rvm::is_mark(x)) {
        // The display text quotes a blank.
        const std::string c = field_value(kInp, x, 0);
        out += c == "' '" ? " " : c;
      }
    return out;
  }
  // A field of a token-variable global, by field name.
  int32_t field_of(const char* field, int stream_number) const {
    return rvm::field_number(enus61::manifest(), enus61::manifest().streams[stream_number].name, field);
  }
  int32_t token_field(const char* global, int stream_number, const char* field) const {
    return rvm::token_variable_field(rvm::global_value(in_, handle(global)), field_of(field, stream_number));
  }
  void set_token_field(const char* global, int stream_number, const char* field, int32_t v) {
    rvm::set_token_variable_field(rvm::global_value(in_, handle(global)), field_of(field, stream_number), v);
  }

  std::unique_ptr<rvm::LangScope> scope_;
  void* in_ = nullptr;
  unsigned char* cells_ = nullptr;
  std::vector<std::pair<int, int>> reports_;
};

}  // namespace enus61_test
