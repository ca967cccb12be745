// A started instance of a rule program for the rule tests (US English's
// by default; the UK English tests start theirs through the same fixture):
// globals and fields by name, rules run by name with variable cells of the
// test's own, text written into "wordsin", and small chart edits.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Engine/Languages/enus61/enus61.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_start.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace enus61_test {

// What the fixture needs of the program it starts.
struct UsEnglish {
  static rvm_lang& lang() { return rvm_lang_enus61; }
  static const rvm::Manifest& manifest() { return enus61::manifest(); }
  static int rule_index(const char* name) { return enus61::rule_index(name); }
  static const rvm_rule& rule(int index) { return enus61::kRules[index]; }
  static void bind() {
    ASSERT_EQ(rvm_lang_register_enus61(), 0);
    rvm_lang_bind_all();
  }
};

// What an instance's program wrote on "sprout" since the last look.
inline std::string sprout(void* in) {
  std::string out;
  char buffer[4096];
  for (uint32_t count = 1; count != 0;) {
    count = 0;
    spkLinkDataToSPK(rvm::linkbuf_of(in)->link_a, buffer, sizeof buffer - 1, &count);
    out.append(buffer, count);
  }
  return out;
}

template <class Of>
class ProgramOf : public ::testing::Test {
 protected:
  // The name the derived fixtures call their base by.
  using Program = ProgramOf;

  void SetUp() override {
    Of::bind();
    rvm::LangScope scope(&Of::lang());
    in_ = rvm_new();
    ASSERT_NE(in_, nullptr);
    ASSERT_EQ(jynwinMainDLL(in_, 1, nullptr), 1);
    ASSERT_EQ(Of::lang().proc_start(in_), 0);
    ASSERT_EQ(rvmErrorThrown(in_), 0);
    cells_ = static_cast<unsigned char*>(pvv_arena_calloc(32, 8));
  }
  void TearDown() override {
    rvm::LangScope scope(&Of::lang());
    pvv_arena_free(cells_);
    Of::lang().proc_end(in_);
    rvm_delete(in_);
  }

  // The chart's stream declarations, the program's own.
  static const rvm_stream_decl* streams() { return static_cast<const rvm_stream_decl*>(Of::lang().stream_table); }
  int32_t handle(const char* name) const { return rvm::global_handle(Of::manifest(), name); }
  int16_t global(const char* name) const { return rvm::get_short(in_, handle(name)); }
  void set_global(const char* name, int16_t v) { rvm::set_short(in_, handle(name), v); }
  int32_t word(const char* name) const { return rvm::get_int(in_, handle(name)); }
  uint32_t ptr(const char* name) const { return static_cast<uint32_t>(word(name)); }
  void set_ptr(const char* name, uint32_t mark) { rvm::set_int(in_, handle(name), static_cast<int32_t>(mark)); }
  int stream(const char* name) const { return rvm::stream_number(Of::manifest(), name); }
  int value(const char* s, const char* field, const char* v) const {
    return rvm::value_number(Of::manifest(), s, field, v);
  }

  // Variable cell i of the test: a 16-bit integer or a pointer.
  uint32_t short_cell(int i, int16_t v) {
    unsigned char* c = cells_ + 8 * i;
    rvm::set_var_type(c, rvm::kTypeShort);
    rvm::set_var_short(c, v);
    return pvv::ref(c);
  }
  uint32_t ptr_cell(int i, uint32_t mark) {
    unsigned char* c = cells_ + 8 * i;
    rvm::set_var_type(c, rvm::kTypePointer);
    pvv::store<uint32_t>(c, 4, mark);
    return pvv::ref(c);
  }
  int16_t cell_value(int i) const { return rvm::var_short(cells_ + 8 * i); }

  template <class... P>
  int32_t run(const char* rule, P... params) {
    rvm::LangScope scope(&Of::lang());
    const int index = Of::rule_index(rule);
    EXPECT_GE(index, 0) << rule;
    const uint32_t words[] = {pvv::ref(in_), static_cast<uint32_t>(params)...};
    return rvm_run_rule(in_, &Of::rule(index), words, sizeof...(P) + 1);
  }

  // A rule run with standard error captured: rules not built yet name
  // themselves there.
  template <class... P>
  int32_t run_quietly(const char* rule, P... params) {
    testing::internal::CaptureStderr();
    const int32_t rc = run(rule, params...);
    testing::internal::GetCapturedStderr();
    return rc;
  }
  // How many input characters lie before the position in cell i; -1 when
  // it is no position after a character.
  int chars_before(int i) const {
    const uint32_t at = pvv::load<uint32_t>(cells_ + 8 * i, 4);
    for (int k = 0; k <= static_cast<int>(letters().size()); ++k)
      if (mark_after("inp", k) == at) return k;
    return -1;
  }

  // A field of a token variable global.
  int32_t var_field(const char* global, const char* s, const char* field) const {
    const int sn = stream(s);
    const int f = rvm::field_number(Of::manifest(), s, field);
    const rvm_stream_decl& d = streams()[sn];
    const auto* cell = static_cast<const unsigned char*>(rvm::global_value(in_, handle(global)));
    return rvm::read_scalar(cell + 4 + d.field_offsets[f], d.fields[f].type);
  }

  void write_input(const char* text) {
    ASSERT_EQ(spkLinkDataFromSPK(rvm::linkbuf_of(in_)->link_a, text), 1);
  }
  // Writes the text and reads its first sentence, normalized, as the
  // sentence loop does before the speech stage runs; answers what the
  // rules said on standard error meanwhile.
  std::string read_sentence(const char* text) {
    write_input(text);
    testing::internal::CaptureStderr();
    run("reset_sent_vars");
    run("get_tok");
    for (int i = 0; i < 20 && global("sentence_complete") == 0; ++i) {
      run("get_input");
      run("normalize_text", ptr_cell(0, ptr("sentence_start")), ptr_cell(1, ptr("sentence_cut")));
    }
    return testing::internal::GetCapturedStderr();
  }
  // What the program wrote on "sprout" since the last look.
  std::string sprout() { return enus61_test::sprout(in_); }
  // The rest of the sentence's rules, with the phonetic printout on, and
  // what the printout wrote.
  std::string printout() {
    set_global("spr_output_on", 1);
    testing::internal::CaptureStderr();
    run("apply_rules");
    testing::internal::GetCapturedStderr();
    return sprout();
  }

  // The tokens of a stream from the chart's start, as their name values.
  std::vector<int32_t> names(const char* s) const {
    const int sn = stream(s);
    std::vector<int32_t> out;
    const rvm_chart_state* c = rvm::chart(in_);
    const rvm_stream_decl& d = streams()[sn];
    for (uint32_t x = c->start_mark; x != 0 && out.size() < 200;) {
      const uint32_t n = rvm::right(in_, x, sn);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      out.push_back(rvm::read_scalar(rvm::tok_data(n) + d.field_offsets[0], d.fields[0].type));
      x = rvm::tok_right(n);
    }
    return out;
  }
  // The tokens of a stream, in order.
  std::vector<uint32_t> chart_tokens(const char* name) const {
    const int sn = stream(name);
    std::vector<uint32_t> out;
    for (uint32_t x = rvm::chart(in_)->start_mark; x != 0 && out.size() < 200;) {
      const uint32_t n = rvm::right(in_, x, sn);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      out.push_back(n);
      x = rvm::tok_right(n);
    }
    return out;
  }
  // What the error log received since the last look.
  std::string log() {
    char out[8192] = {};
    uint32_t count = 0;
    spkLinkDataToSPK(rvm::linkbuf_of(in_)->link_b, out, sizeof out - 1, &count);
    return std::string(out, count);
  }
  // The phone stream's names, blank-separated.
  std::string phone_text() const {
    std::string out;
    for (int32_t v : names("phone")) {
      if (!out.empty()) out += ' ';
      out += streams()[stream("phone")].fields[0].value_names[v];
    }
    return out;
  }
  // The inp stream as text.
  std::string letters() const {
    std::string out;
    for (int32_t v : names("inp")) out += streams()[stream("inp")].fields[0].value_names[v];
    return out;
  }
  // The mark after the first k tokens of the stream.
  uint32_t mark_after(const char* s, int k) const {
    const int sn = stream(s);
    const rvm_chart_state* c = rvm::chart(in_);
    uint32_t x = c->start_mark;
    for (int seen = 0; seen < k && x != 0;) {
      const uint32_t n = rvm::right(in_, x, sn);
      if (n == 0) return 0;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      x = rvm::tok_right(n);
      ++seen;
    }
    return x;
  }

  // Inserts tokens of the stream named by their values between two marks.
  void insert(const char* s, uint32_t from, uint32_t to, const std::vector<uint8_t>& values) {
    rvm::LangScope scope(&Of::lang());
    const uint32_t a = ptr_cell(30, from), b = ptr_cell(31, to);
    lpta_rpta_loadp(in_, pvv::at(a), pvv::at(b));
    ASSERT_EQ(insert_2pt_s(in_, stream(s), static_cast<int32_t>(values.size()), values.data(), 0), 0) << s;
  }
  // A token of a stream whose name is a 16-bit number, and a word token.
  void insert_short(const char* s, uint32_t from, uint32_t to, int16_t name) {
    rvm::LangScope scope(&Of::lang());
    const uint32_t a = ptr_cell(30, from), b = ptr_cell(31, to);
    lpta_rpta_loadp(in_, pvv::at(a), pvv::at(b));
    ASSERT_EQ(insert_2pt_i(in_, stream(s), 1, reinterpret_cast<const uint8_t*>(&name), 0), 0) << s;
  }
  void insert_word(uint32_t from, uint32_t to) { insert_short("word", from, to, 1); }
  void insert_text(uint32_t from, uint32_t to, const char* text) {
    std::vector<uint8_t> v;
    for (const char* p = text; *p != 0; ++p) v.push_back(static_cast<uint8_t>(value("inp", "name", std::string(1, *p).c_str())));
    insert("inp", from, to, v);
  }

  void* in_ = nullptr;
  unsigned char* cells_ = nullptr;
};

using Program = ProgramOf<UsEnglish>;

}  // namespace enus61_test
