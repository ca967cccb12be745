// The tone rules of a rule program on phrases laid by hand: a test program
// of the program's streams, globals and speech data binds its tone rules
// with insert_f0 recorded (and, where a test asks, the tail's first level
// given), so that a test lays a phrase, puts the speech stage's variables
// where the driver would and reads the targets (mark, time and level) a
// rule places. The Italian and Portuguese tone tests run on it, each
// program named by a description of its own (`P` below).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Languages/common/laid_chart.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"

namespace tone_fixture {

struct Target {
  uint32_t at;
  int32_t time, level;
  bool operator==(const Target&) const = default;
};
inline void PrintTo(const Target& t, std::ostream* os) {
  *os << "{" << t.at << ", " << t.time << ", " << t.level << "}";
}
inline std::vector<Target>& targets() {
  static std::vector<Target> t;
  return t;
}

inline int32_t value_of(uint32_t var) {
  const void* v = pvv::at(var);
  return rvm::var_type(v) == rvm::kTypeShort ? rvm::var_short(v) : rvm::var_word(v);
}
// insert_f0(mark, time, level): recorded.
inline int32_t record(void* in, uint32_t, uint32_t at, uint32_t time, uint32_t level) {
  if (in == nullptr || at == 0 || time == 0 || level == 0) return pvv::kRuleFailed;
  targets().push_back({rvm::var_pointer(pvv::at(at)), value_of(time), value_of(level)});
  return pvv::kRuleSucceeded;
}
// set_first_postnuc_value(level): the tail's first level a test asks for,
// whatever the phrase.
inline int16_t& first_postnuc() {
  static int16_t v = -1;
  return v;
}
inline int32_t first_postnuc_value(void* in, uint32_t, uint32_t level) {
  if (in == nullptr || level == 0) return pvv::kRuleFailed;
  rvm::set_var_short(pvv::at(level), first_postnuc());
  return pvv::kRuleSucceeded;
}

// A constant the start would have stored.
struct Constant {
  const char* name;
  int16_t value;
};

// P describes the program: bind() and lang() its bound test program,
// manifest() its manifest, rule(name) a rule's index, stream_table() and
// the stream numbers phone, syllable, word, phrase; constants() what the
// start stores that the rules compare with; nucleus_start_names() and
// nucleus_end_names() the pointers (besides nuc_start_ptr and nuc_end_ptr)
// the syllable's nucleus is given to.
template <class P>
class ToneChart : public ::testing::Test {
 public:
  struct Syllable {
    std::vector<std::string> onset, nucleus, coda;
    int16_t stress = 0;
  };
  struct Word {
    std::vector<Syllable> syllables;
    int16_t level = 1;
  };
  // A syllable's marks, and the start of its last onset phone.
  struct SyllMarks {
    uint32_t start, nuc_start, nuc_end, end, last_onset;
  };
  struct WordMarks {
    uint32_t start, end;
    std::vector<SyllMarks> sylls;
    int16_t level;
  };

 protected:
  void SetUp() override {
    ASSERT_TRUE(P::bind());
    scope_ = std::make_unique<rvm::LangScope>(&P::lang());
    cells_ = static_cast<unsigned char*>(pvv_arena_calloc(32, 8));
    fresh();
  }
  // A new instance with an empty chart and the constants the start
  // stores that the rules compare with.
  void fresh() {
    if (in_ != nullptr) rvm_delete(in_);
    in_ = rvm_new();
    ASSERT_TRUE(tst::ready(in_));
    rvm::reset_compounds(in_);
    for (const Constant& c : P::constants()) set(c.name, c.value);
    targets().clear();
    first_postnuc() = -1;
  }
  void TearDown() override {
    if (in_ != nullptr) rvm_delete(in_);
    pvv_arena_free(cells_);
    cells_ = nullptr;
    scope_.reset();
  }

  // Variable cell i of the test, a rule's argument: a 16-bit integer or a
  // pointer, and the integer a rule left in it.
  uint32_t short_cell(int i, int16_t v) { return laid_chart::short_cell(cells_, i, v); }
  uint32_t ptr_cell(int i, uint32_t mark) {
    unsigned char* c = cells_ + 8 * i;
    rvm::set_var_type(c, rvm::kTypePointer);
    pvv::store<uint32_t>(c, 4, mark);
    return pvv::ref(c);
  }
  int16_t cell_value(int i) const { return rvm::var_short(cells_ + 8 * i); }

  int32_t handle(const char* name) {
    const int32_t h = rvm::global_handle(P::manifest(), name);
    EXPECT_NE(h, -1) << name;
    return h;
  }
  void set(const char* name, int16_t v) { rvm::set_short(in_, handle(name), v); }
  int16_t get(const char* name) { return rvm::get_short(in_, handle(name)); }
  void set_ptr(const char* name, uint32_t mark) { pvv::store<uint32_t>(rvm::global_value(in_, handle(name)), mark); }
  uint32_t ptr(const char* name) { return pvv::load<uint32_t>(rvm::global_value(in_, handle(name))); }
  int32_t run(const char* name, std::vector<uint32_t> params = {}) {
    return laid_chart::run_rule(in_, P::lang(), P::rule(name), params);
  }
  int value(const char* stream, const char* field, const std::string& v) {
    const int n = rvm::value_number(P::manifest(), stream, field, v.c_str());
    EXPECT_GE(n, 0) << stream << "." << field << "=" << v;
    return n;
  }
  int field_offset(int stream, const char* name) {
    const rvm_stream_decl& d = P::stream_table()[stream];
    return d.field_offsets[rvm::field_number(P::manifest(), P::stream_name(stream), name)];
  }
  // Appends a phone with the features its name gives it.
  void phone(const std::string& name) {
    const rvm_stream_decl& d = P::stream_table()[P::phone];
    const int code = value("phone", "name", name);
    const uint32_t m = laid_chart::mark_after(in_, P::phone, last_);
    unsigned char* t = laid_chart::token(in_, P::phone, last_, m, static_cast<int16_t>(code));
    const auto* row = static_cast<const unsigned char*>(d.feature_table) + d.feature_row_size * code;
    for (int i = 0; i < d.feature_row_size; ++i) t[i] = row[i];
    last_ = m;
  }
  // Lays the words as one phrase of the type and tones given.
  void lay(const std::vector<Word>& words, const char* type, const char* phr_tone = "l", const char* bound = "lb",
           int16_t bk = 4) {
    fresh();
    last_ = rvm::chart(in_)->start_mark;
    const uint32_t phrase_start = last_;
    words_.clear();
    for (const Word& w : words) {
      WordMarks wm{last_, 0, {}, w.level};
      for (const Syllable& s : w.syllables) {
        SyllMarks sm{last_, 0, 0, 0, 0};
        for (const auto& n : s.onset) {
          sm.last_onset = last_;
          phone(n);
        }
        sm.nuc_start = last_;
        for (const auto& n : s.nucleus) phone(n);
        sm.nuc_end = last_;
        for (const auto& n : s.coda) phone(n);
        sm.end = last_;
        laid_chart::span(in_, P::syllable, sm.start, sm.end, s.stress);
        wm.sylls.push_back(sm);
      }
      wm.end = last_;
      unsigned char* d = laid_chart::span(in_, P::word, wm.start, wm.end, 1);
      pvv::store<int16_t>(d + field_offset(P::word, "stress_level"), w.level);
      words_.push_back(wm);
    }
    unsigned char* d = laid_chart::span(in_, P::phrase, phrase_start, last_, 1);
    d[field_offset(P::phrase, "type")] = static_cast<unsigned char>(value("inton_phr", "type", type));
    d[field_offset(P::phrase, "phr_tone")] = static_cast<unsigned char>(value("inton_phr", "phr_tone", phr_tone));
    d[field_offset(P::phrase, "bound_tone")] = static_cast<unsigned char>(value("inton_phr", "bound_tone", bound));
    pvv::store<int16_t>(d + field_offset(P::phrase, "bk_index"), bk);
    set_ptr("phr_start_ptr", phrase_start);
    set_ptr("sent_start_ptr", phrase_start);
    set_ptr("phr_end_ptr", last_);
    EXPECT_EQ(run("init_phr_feature_vars"), 0);
  }
  // The speech stage's variables at syllable s of word w; state is the
  // word's place towards the nuclear word (0 before, 2 on, 4 after).
  void at(int w, int s, int16_t state) {
    const WordMarks& wm = words_[w];
    const SyllMarks& sm = wm.sylls[s];
    set_ptr("word_start_ptr", wm.start);
    set_ptr("word_end_ptr", wm.end);
    set_ptr("syll_start_ptr", sm.start);
    set_ptr("syll_end_ptr", sm.end);
    set_ptr("nuc_start_ptr", sm.nuc_start);
    set_ptr("nuc_end_ptr", sm.nuc_end);
    for (const char* p : P::nucleus_start_names()) set_ptr(p, sm.nuc_start);
    for (const char* p : P::nucleus_end_names()) set_ptr(p, sm.nuc_end);
    for (const char* p : {"t1_ptr", "t2_ptr"}) set_ptr(p, 0);
    set("word_stress_level", wm.level);
    const bool final_word = w + 1 == static_cast<int>(words_.size());
    const bool last_syll = s + 1 == static_cast<int>(wm.sylls.size());
    set("phr_initial_word", w == 0 ? 1 : 0);
    set("phr_final_word", final_word ? 1 : 0);
    set("last_syll_flag", last_syll ? 1 : 0);
    set("phr_final_syll", final_word && last_syll ? 1 : 0);
    set("word_inton_state", state);
  }
  std::vector<Target> take() {
    std::vector<Target> t = targets();
    targets().clear();
    return t;
  }

  void* in_ = nullptr;
  uint32_t last_ = 0;
  std::vector<WordMarks> words_;
  std::unique_ptr<rvm::LangScope> scope_;
  unsigned char* cells_ = nullptr;
};

}  // namespace tone_fixture
