// A small chart for the chart, pointer, edit and access tests: an instance
// of test program A (three streams) whose stream table is replaced by one
// made here, so each stream kind the chart treats differently is present:
//   0 "inp"   single-letter stream, byte-enumerated letters
//   1 "word"  byte-enumerated kind with a feature table, a gap-allowed
//             short count and a plain short stress; one initial token
//   2 "ms"    time stream: field 0 is a 16-bit duration
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/memory/rvm_heap.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_start.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"

namespace chartfx {

constexpr int kInp = 0;
constexpr int kWord = 1;
constexpr int kMs = 2;

inline void set_byte(void* data, const void* value) { std::memcpy(data, value, 1); }
inline void set_short_at2(void* data, const void* value) { std::memcpy(static_cast<char*>(data) + 2, value, 2); }
inline void set_short_at4(void* data, const void* value) { std::memcpy(static_cast<char*>(data) + 4, value, 2); }
inline void set_short_at0(void* data, const void* value) { std::memcpy(data, value, 2); }

inline const char* const kLetters[] = {"undefined", "a", "b", "c", " ", "ab"};
inline const char* const kKinds[] = {"undefined", "noun", "verb"};

inline const rvm_field_decl kInpFields[] = {{"name", "%d", kLetters, 0, 6, rvm::kTypeEnum8, 1}};
inline const uint16_t kInpOffsets[] = {0};
inline const rvm_field_setter kInpSetters[] = {set_byte};
inline const unsigned char kInpDefault[2] = {0, 0};

inline const rvm_field_decl kWordFields[] = {
    {"kind", "%d", kKinds, 0, 3, rvm::kTypeEnum8, 1},
    {"count", "%3d", nullptr, 1, 0, rvm::kTypeShort, 0},
    {"stress", "%d", nullptr, 0, 0, rvm::kTypeShort, 0},
};
inline const uint16_t kWordOffsets[] = {0, 2, 4};
inline const rvm_field_setter kWordSetters[] = {set_byte, set_short_at2, set_short_at4};
inline const unsigned char kWordDefault[6] = {0, 0, 7, 0, 9, 0};
// Feature rows by kind: the kind itself and a preset count of 10 x kind.
inline const unsigned char kWordFeatures[3][4] = {{0, 0, 0, 0}, {1, 0, 10, 0}, {2, 0, 20, 0}};

inline const rvm_field_decl kMsFields[] = {{"dur", "%d", nullptr, 0, 0, rvm::kTypeShort, 1}};
inline const uint16_t kMsOffsets[] = {0};
inline const rvm_field_setter kMsSetters[] = {set_short_at0};
inline const unsigned char kMsDefault[2] = {0, 0};

inline const rvm_stream_decl kStreams[] = {
    {"inp", kInpFields, kInpOffsets, kInpSetters, nullptr, kInpDefault, 0, 0, 1, 2, 0, 0, 1, '<', '>', 0, 0, 1},
    {"word", kWordFields, kWordOffsets, kWordSetters, kWordFeatures, kWordDefault, 1, 0, 3, 6, 4, 4, 0, '[', ']', 0,
     0, 1},
    {"ms", kMsFields, kMsOffsets, kMsSetters, nullptr, kMsDefault, 0, 0, 1, 2, 0, 0, 0, '(', ')', 1, 0, 1},
};

// Puts a token of stream s between marks l and r whose field 0 holds v (a
// byte or a short as the field is declared); true when it was made.
inline bool insert_token(void* in, int s, uint32_t l, uint32_t r, int16_t v) {
  unsigned char buf[2];
  const int16_t t = rvm::field_type(s, 0);
  if (t == rvm::kTypeEnum8)
    buf[0] = static_cast<unsigned char>(v);
  else
    pvv::store<int16_t>(buf, v);
  const rvm_value_ref ref{buf, t, 0};
  return vins_tok(in, s, l, r, &ref) == 1;
}

class Chart : public ::testing::Test {
 protected:
  void SetUp() override {
    tst::register_programs();
    rvm_lang_bind_all();
    tst::lang_a.stream_table = const_cast<rvm_stream_decl*>(kStreams);
    scope_ = std::make_unique<rvm::LangScope>(&tst::lang_a);
    in_ = rvm_new();
    ASSERT_NE(in_, nullptr);
    ASSERT_EQ(rvm::streams(in_), 3);
    ASSERT_EQ(vmeminit(in_), 1);
    ASSERT_EQ(vdelinit(in_), 1);
    ASSERT_EQ(rvm_backtrack_attach(in_), 1);
    ASSERT_EQ(rvm_chart_create(in_, 1), 1);
    c_ = rvm::chart(in_);
    ASSERT_NE(c_, nullptr);
    start_ = c_->start_mark;
    end_ = c_->end_mark;
  }
  void TearDown() override {
    rvm_delete(in_);
    scope_.reset();
  }

  // Runs body under a landing that the instance's raises go to; true when
  // it raised.
  template <class Body>
  bool raises(Body&& body) {
    const int mark = pvv_land_mark();
    pvv_landing* l = pvv_land_place(0x7770);
    rvm::machine(in_)->landing_key = 0x7770;
    const int r = pvv_land_run(l, body);
    pvv_land_release(mark);
    return r != 0;
  }

  // The nodes of stream s from the start mark to the end mark.
  std::vector<uint32_t> chain(int s) {
    std::vector<uint32_t> out;
    for (uint32_t x = start_; x != 0 && out.size() < 100000;) {
      out.push_back(x);
      x = rvm::is_mark(x) ? rvm::right(in_, x, s) : rvm::tok_right(x);
    }
    return out;
  }
  int tokens(int s) {
    int n = 0;
    for (uint32_t x : chain(s)) n += rvm::is_token(x) ? 1 : 0;
    return n;
  }
  // Every link of stream s agrees with its neighbour's link back.
  void expect_linked(int s) {
    const std::vector<uint32_t> ch = chain(s);
    ASSERT_FALSE(ch.empty());
    EXPECT_EQ(ch.back(), end_) << "stream " << s << " reaches the end mark";
    for (std::size_t i = 0; i + 1 < ch.size(); ++i) {
      const uint32_t a = ch[i], b = ch[i + 1];
      const uint32_t back = rvm::is_mark(b) ? rvm::left(in_, b, s) : rvm::tok_left(b);
      EXPECT_EQ(back, a) << "stream " << s << " node " << i;
      if (rvm::is_mark(a)) {
        EXPECT_TRUE(rvm::in_stream(in_, a, s)) << "stream " << s << " node " << i;
      }
      EXPECT_FALSE(rvm::is_token(a) && rvm::is_token(b)) << "two tokens meet in stream " << s;
    }
  }
  std::vector<uint32_t> spine() {
    std::vector<uint32_t> out;
    for (uint32_t x = start_; x != 0 && out.size() < 100000; x = rvm::spine_right(in_, x)) out.push_back(x);
    return out;
  }
  uint32_t mark(int s, uint32_t a, uint32_t b) { return pvv::ref(vins_sync(in_, s, a, b)); }
  bool token(int s, uint32_t l, uint32_t r, int16_t v) { return insert_token(in_, s, l, r, v); }
  int16_t dur(uint32_t t) { return pvv::load<int16_t>(rvm::tok_data(t)); }
  // A run of time tokens of the given durations from start to end of the
  // time stream; answers the marks in order, start and end included.
  std::vector<uint32_t> time_run(const std::vector<int16_t>& durations) {
    std::vector<uint32_t> marks{start_};
    for (std::size_t i = 0; i < durations.size(); ++i) {
      const uint32_t m = i + 1 < durations.size() ? mark(kMs, marks.back(), end_) : end_;
      EXPECT_TRUE(token(kMs, marks.back(), m, durations[i]));
      marks.push_back(m);
    }
    return marks;
  }

  std::unique_ptr<rvm::LangScope> scope_;
  void* in_ = nullptr;
  rvm_chart_state* c_ = nullptr;
  uint32_t start_ = 0;
  uint32_t end_ = 0;
};

// The chart fixture with 1 KiB of arena cells for rule variables.
class VarChart : public Chart {
 protected:
  void SetUp() override {
    Chart::SetUp();
    cells_ = static_cast<unsigned char*>(pvv_arena_calloc(1, 1024));
    ASSERT_NE(cells_, nullptr);
  }
  void TearDown() override {
    pvv_arena_free(cells_);
    Chart::TearDown();
  }
  // Variable cell i of the type holding v; a token variable starts with no
  // field selected.
  void* var(int i, int16_t type, int32_t v = 0) {
    unsigned char* c = cells_ + 16 * i;
    rvm::set_var_type(c, type);
    if (type == rvm::kTypeShort)
      rvm::set_var_short(c, static_cast<int16_t>(v));
    else
      rvm::set_var_word(c, v);
    if (type >= 0) rvm::set_var_selector(c, rvm::kNoSelector);
    return c;
  }
  unsigned char* cells_ = nullptr;
};

}  // namespace chartfx
