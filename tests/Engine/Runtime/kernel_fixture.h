// An instance of one of the two kernel test programs (the test parameter
// picks it) with its chart, parameter tracks and a block of rule-variable
// cells, and helpers to reach its globals by name.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/memory/rvm_heap.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_start.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "Engine/Runtime/rules/rvm_proc.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Runtime/chart_fixture.h"
#include "tests/Engine/Runtime/testlang/tst_kernel_lang.h"
#include "tests/Engine/Runtime/var_cells.h"

namespace kernelfx {

class Kernel : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    tstk::register_programs();
    rvm_lang_bind_all();
    lang_ = GetParam() == 0 ? &tstk::lang_k : &tstk::lang_l;
    ASSERT_NE(lang_->id, 0) << "the test program is bound";
    scope_ = std::make_unique<rvm::LangScope>(lang_);
    in_ = rvm_new();
    ASSERT_NE(in_, nullptr);
    ASSERT_EQ(rvm::streams(in_), 9);
    initGlobalVars(in_);
    ASSERT_EQ(vmeminit(in_), 1);
    ASSERT_EQ(vdelinit(in_), 1);
    ASSERT_EQ(rvm_proc_attach(in_), 1);
    ASSERT_EQ(rvm_chart_create(in_, 0), 1);
    c_ = rvm::chart(in_);
    ASSERT_NE(c_, nullptr);
    start_ = c_->start_mark;
    end_ = c_->end_mark;
    ASSERT_EQ(initStreamArrays(in_), 1);
    cells_ = static_cast<unsigned char*>(pvv_arena_calloc(1, 1024));
    ASSERT_NE(cells_, nullptr);
    layouts_ = rvm::kernel_layouts(lang_);
    ASSERT_NE(layouts_, nullptr);
  }
  void TearDown() override {
    pvv_arena_free(cells_);
    rvm_delete(in_);
    scope_.reset();
  }

  const rvm::Manifest& manifest() const { return GetParam() == 0 ? tstk::manifest_k() : tstk::manifest_l(); }
  const rvm_input_layout* input() const { return &layouts_->input; }
  const rvm_segment_layout* segment() const { return &layouts_->segment; }

  // ---- Globals by name.
  unsigned char* global(const char* name) {
    const int32_t off = rvm::global_offset(manifest(), name);
    EXPECT_GE(off, 0) << name;
    return rvm::global_cell(in_, static_cast<uint32_t>(off));
  }
  void set_short(const char* name, int16_t v) { pvv::store<int16_t>(global(name), 2, v); }
  int16_t get_short(const char* name) { return pvv::load<int16_t>(global(name), 2); }
  void set_word(const char* name, int32_t v) { pvv::store<int32_t>(global(name), 4, v); }
  int32_t get_word(const char* name) { return pvv::load<int32_t>(global(name), 4); }

  // ---- Variable cells: cell i of the type holding v; answers its offset.
  uint32_t var(int i, int16_t type, int32_t v = 0) { return varfx::cell(cells_, i, type, v); }
  int16_t short_of(uint32_t cell) { return rvm::var_short(pvv::at(cell)); }
  int32_t word_of(uint32_t cell) { return rvm::var_word(pvv::at(cell)); }

  // ---- Tracks: every point of a track, taken.
  std::vector<std::pair<int32_t, int32_t>> points(int track) {
    std::vector<std::pair<int32_t, int32_t>> out;
    int32_t t = 0, v = 0;
    while (out.size() < 1000 && arrayStreamNextVal(in_, track, &t, &v) == 1) out.emplace_back(t, v);
    return out;
  }

  // ---- Chart.
  uint32_t mark(int s, uint32_t a, uint32_t b) { return pvv::ref(vins_sync(in_, s, a, b)); }
  // A token of stream s between l and r with field 0 = v (a byte or a
  // short as the field is declared); answers the token.
  uint32_t token(int s, uint32_t l, uint32_t r, int16_t v) {
    EXPECT_TRUE(chartfx::insert_token(in_, s, l, r, v));
    return rvm::right(in_, l, s);
  }
  // A run of tokens of stream s with the given field-0 values, from mark
  // from to mark to; answers the marks in order, from and to included.
  std::vector<uint32_t> run(int s, const std::vector<int16_t>& values, uint32_t from = 0, uint32_t to = 0) {
    if (from == 0) from = start_;
    if (to == 0) to = end_;
    std::vector<uint32_t> marks{from};
    for (std::size_t i = 0; i < values.size(); ++i) {
      const uint32_t m = i + 1 < values.size() ? mark(s, marks.back(), to) : to;
      token(s, marks.back(), m, values[i]);
      marks.push_back(m);
    }
    return marks;
  }
  // The letters of text on the input stream (their codes in the test
  // programs' character list), each marked "vow" when it is one of vowels,
  // else "con"; answers the marks.
  std::vector<uint32_t> letters(const std::string& text, const std::string& vowels = "aeiouy\xe9") {
    std::vector<int16_t> codes;
    for (char ch : text)
      for (int i = 1; i < tstk::kLetterCount; ++i)
        if (tstk::kLetters[i] == ch) codes.push_back(static_cast<int16_t>(i));
    EXPECT_EQ(codes.size(), text.size()) << "every letter has a code";
    std::vector<uint32_t> m = run(tstk::kInp, codes);
    for (std::size_t i = 0; i < text.size() && i < codes.size(); ++i)
      set_field(tstk::kInp, rvm::right(in_, m[i], tstk::kInp), tstk::kInpLetterType,
                vowels.find(text[i]) != std::string::npos ? 1 : 2);
    return m;
  }

  // Puts mark m into stream s as well.
  void project(uint32_t m, int s) { EXPECT_EQ(vdef_proj(in_, m, s), 1); }
  // A token of stream s over marks l..r of another stream.
  uint32_t over(int s, uint32_t l, uint32_t r, int16_t v) {
    project(l, s);
    project(r, s);
    return token(s, l, r, v);
  }
  // Sets field f of a token (a byte or a short as declared).
  void set_field(int s, uint32_t tok, int f, int16_t v) {
    const rvm_stream_decl* d = rvm::stream_decl(s);
    unsigned char* p = rvm::tok_data(tok) + d->field_offsets[f];
    if (d->fields[f].type == rvm::kTypeEnum8)
      *p = static_cast<unsigned char>(v);
    else
      pvv::store<int16_t>(p, v);
  }

  const rvm_lang* lang_ = nullptr;
  std::unique_ptr<rvm::LangScope> scope_;
  void* in_ = nullptr;
  rvm_chart_state* c_ = nullptr;
  uint32_t start_ = 0;
  uint32_t end_ = 0;
  unsigned char* cells_ = nullptr;
  const rvm::KernelLayouts* layouts_ = nullptr;
};

inline std::string program_name(const ::testing::TestParamInfo<int>& info) { return info.param == 0 ? "K" : "L"; }

}  // namespace kernelfx
