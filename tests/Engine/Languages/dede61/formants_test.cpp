// The German formant corrections and parameter filters on phone fixtures:
// each correction of doF in its context, the voice filter, and the /r/
// source's values.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/dede61/dede61.h"
#include "Engine/Languages/dede61/dede61_final.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/memory/rvm_heap.h"
#include "Engine/Runtime/program/rvm_handles.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/dede61/german_chart.h"

namespace {

using Points = std::vector<std::pair<int32_t, int32_t>>;

class Formants : public dede61_test::GermanChart {
 protected:
  void SetUp() override {
    Program::SetUp();
    kavro61_german_final_scope(&final_);
    // The start made the stream arrays already.
    ASSERT_EQ(streamArrayCount(in_), rvm_tracks::kStandardCount);
    voice("hed_size", 50);
    voice("vocal_tract", 0);
    voice("sr", 11025);
    set_global("voice_gender", 0);
    rvm::set_int(in_, handle("seg_start"), 100 * 10000);
    rvm::set_int(in_, handle("seg_end"), 200 * 10000);
    rvm::set_int(in_, handle("seg_dur"), 100 * 10000);
  }
  void TearDown() override {
    kavro61_german_final_scope(nullptr);
    kavro61_german_final_dispose(&final_);
    Program::TearDown();
  }
  void voice(const char* field, int v) {
    rvm::LangScope scope(program_->lang);
    rvm::set_token_variable_field(rvm::global_value(in_, handle("voice_record")),
                                  rvm::field_number(manifest(), "klatt", field), v);
  }
  // Phones from the chart's start; the current phone is in brackets. A
  // phone written ^x starts at an input boundary, |x begins a syllable
  // (its left mark is a syllable boundary), *x carries the spine flag on
  // its left mark, x:con or x:vow takes that class; "@final" marks
  // the current phone as a captured word-final -a, "syll=n" lays a
  // syllable of value n over the phones.
  void lay(const std::string& line) {
    rvm::LangScope scope(program_->lang);
    uint32_t last = rvm::chart(in_)->start_mark, current = 0;
    const uint32_t first = last;
    int syllable = -1;
    bool final_a = false;
    std::istringstream in(line);
    for (std::string t; in >> t;) {
      if (t == "@final") {
        final_a = true;
        continue;
      }
      if (t.starts_with("syll=")) {
        syllable = std::stoi(t.substr(5));
        continue;
      }
      const bool is_current = t.front() == '[';
      if (is_current) t = t.substr(1, t.size() - 2);
      bool boundary = false, spine = false, syllable_start = false;
      while (t.front() == '^' || t.front() == '*' || t.front() == '|') {
        (t.front() == '^' ? boundary : t.front() == '*' ? spine : syllable_start) = true;
        t.erase(0, 1);
      }
      std::string cls;
      if (const auto colon = t.find(':'); colon != std::string::npos) {
        cls = t.substr(colon + 1);
        t.resize(colon);
      }
      uint32_t next = 0;
      const uint32_t tok = add_phone(last, t, cls, "", &next);
      ASSERT_NE(next, 0u) << t;
      if (boundary) {
        ASSERT_EQ(vdef_proj(in_, last, stream("inp")), 1);
      }
      if (syllable_start) {
        ASSERT_EQ(vdef_proj(in_, last, stream("syllable")), 1);
      }
      if (spine) rvm::set_word(last, rvm::kword(in_) - 2u, rvm::word(last, rvm::kword(in_) - 2u) | 1u);
      if (is_current) {
        set_ptr("phone_ptr", last);
        current = tok;
      }
      last = next;
    }
    if (syllable >= 0) {
      ASSERT_EQ(vdef_proj(in_, first, stream("syllable")), 1);
      ASSERT_EQ(vdef_proj(in_, last, stream("syllable")), 1);
      insert_short("syllable", first, last, static_cast<int16_t>(syllable));
    }
    if (final_a) kavro61_german_final_record(in_, current, rvm::tok_right(current));
  }
  Points track(int t) {
    Points got;
    int32_t time = 0, value = 0;
    while (arrayStreamNextVal(in_, t, &time, &value) == 1) got.emplace_back(time, value);
    return got;
  }
  int16_t filtered(int16_t array, int16_t v) {
    EXPECT_EQ(run("run_filters", short_cell(0, array), short_cell(1, v)), pvv::kRuleSucceeded);
    return cell_value(1);
  }

  kavro61_german_final final_{};
};

// Each correction in its context, the targets written over a 100 ms
// segment from 100 to 200 ms.
TEST_F(Formants, EachCorrectionInItsContext) {
  const struct {
    const char* chart;
    int16_t formant, x, y;
    Points points;
  } cases[] = {
      // A final -a after b: three quarters of the way to 1100, the end
      // from the onset three quarters to 1220.
      {"b [a] @final", 2, 1500, -1, {{100, 1200}, {200, 1290}}},
      {"b [a] @final", 1, 600, 700, {{100, 750}, {200, 775}}},
      {"t [a] @final", 2, 1000, -1, {{100, 1187}, {200, 1165}}},
      {"b [a]", 2, 1500, -1, {{100, 1500}, {200, 1500}}},
      // e after i: 400 before an r of its own input piece, else 370.
      {"i [e] ^r", 1, 500, 600, {{100, 400}, {200, 600}}},
      {"i [e] ^*r", 1, 500, 600, {{100, 370}, {200, 600}}},
      {"i [e] r", 1, 500, 600, {{100, 370}, {200, 600}}},
      {"i [e] ^r", 2, 1800, 1900, {{100, 2050}, {200, 2050}}},
      {"i [e] r", 2, 1800, 1900, {{100, 1800}, {200, 1900}}},
      // The e/j glide with the default options 85, 45, 45.
      {"E [j]", 1, 300, -1, {{100, 327}, {200, 327}}},
      {"E [j]", 2, 2000, 2200, {{100, 2130}, {200, 2130}}},
      {"E [j]", 3, 2500, -1, {{100, 2690}, {200, 2690}}},
      {"E [^j]", 2, 2000, 2200, {{100, 2000}, {200, 2200}}},
      // Unstressed e before r.
      {"[e] r syll=0", 2, 1800, 1700, {{100, 2150}, {200, 2150}}},
      {"[e] R:con syll=0", 2, 1800, 1700, {{100, 2150}, {200, 2150}}},
      {"[e] r syll=1", 2, 1800, 1700, {{100, 1800}, {200, 1700}}},
      {"[e] ^r syll=0", 2, 1800, 1700, {{100, 1800}, {200, 1700}}},
      // The r of "vier" and the U after it ("vierund...").
      {"f i [r] U n t", 1, 300, 350, {{100, 400}, {200, 400}}},
      {"f i [r] U n t", 3, 2500, -1, {{100, 2000}, {200, 2000}}},
      {"f i r [U] n t", 2, 1000, -1, {{100, 930}, {200, 930}}},
      {"f i [r] U n", 1, 300, 350, {{100, 300}, {200, 350}}},
      // r after long oe, and its B3 through the filter.
      {"oe [r]", 1, 300, -1, {{100, 600}, {200, 600}}},
      {"oe [^r]", 1, 300, -1, {{100, 300}, {200, 300}}},
      {"oe [r]", 8, 100, -1, {{100, 200}, {200, 200}}},
      // Vocalic r after long o: the first and the second value.
      {"o [R:vow]", 2, 1400, 1400, {{100, 1360}, {200, 1300}}},
      {"o [R:vow] p", 2, 1400, 1400, {{100, 1400}, {200, 1400}}},
      {"o [R:vow] *p", 2, 1400, 1400, {{100, 1360}, {200, 1300}}},
      {"o [*R:vow]", 2, 1400, 1400, {{100, 1400}, {200, 1400}}},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    lay(c.chart);
    EXPECT_EQ(run_quietly("doF", short_cell(0, c.formant), short_cell(1, c.x), short_cell(2, c.y)),
              pvv::kRuleSucceeded)
        << c.chart;
    EXPECT_EQ(track(c.formant), c.points) << c.chart << " F" << c.formant;
  }
}

// A segment under 16 ms gets the mean of its targets at both ends; an end
// of -1 holds the start, 0 writes nothing there.
TEST_F(Formants, ShortSegmentsAndUnsetEnds) {
  lay("[a]");
  rvm::set_int(in_, handle("seg_dur"), 12 * 10000);
  ASSERT_EQ(run("doF", short_cell(0, 2), short_cell(1, 1800), short_cell(2, 1600)), pvv::kRuleSucceeded);
  EXPECT_EQ(track(2), (Points{{100, 1700}, {200, 1700}}));
  rvm::set_int(in_, handle("seg_dur"), 100 * 10000);
  ASSERT_EQ(run("doF", short_cell(0, 1), short_cell(1, -1), short_cell(2, 500)), pvv::kRuleSucceeded);
  EXPECT_EQ(track(1), (Points{{100, 500}, {200, 500}}));
  ASSERT_EQ(run("doF", short_cell(0, 3), short_cell(1, 0), short_cell(2, 0)), pvv::kRuleSucceeded);
  EXPECT_EQ(track(3), Points{});
}

// The voice filter: head size, the female formants, the 8000 Hz limits.
TEST_F(Formants, TheVoiceFilter) {
  lay("[a]");
  const struct {
    int hed, tract, sr, gender, scale, f4_flag;
    int16_t array, value, result;
  } cases[] = {
      {50, 0, 8000, 0, 100, 0, 3, 3700, 3600},  {50, 0, 8000, 0, 100, 0, 4, 4000, 3900},
      {50, 1, 8000, 0, 100, 0, 9, 200, 1000},   {50, 0, 8000, 0, 100, 0, 9, 1000, 1500},
      {50, 0, 8000, 0, 100, 0, 9, 2500, 3000},  {50, 0, 11025, 1, 100, 0, 3, 2500, 2975},
      {50, 0, 11025, 1, 100, 0, 4, 3000, 3000}, {50, 0, 11025, 1, 100, 1, 4, 3000, 3600},
      {50, 0, 11025, 0, 100, 0, 3, 2500, 2500}, {40, 0, 11025, 0, 110, 0, 1, 500, 550},
      {40, 0, 11025, 0, 110, 0, 0, 1000, 1100}, {40, 0, 11025, 0, 110, 0, 10, 300, 2400},
      {40, 0, 11025, 1, 110, 0, 10, 300, 300},  {40, 1, 11025, 0, 110, 0, 9, 1000, 1600},
      {40, 1, 11025, 0, 110, 0, 9, 2000, 3000}, {45, 1, 11025, 0, 100, 0, 9, 1000, 1000},
      {20, 0, 8000, 1, 100, 0, 8, 200, 1600},   {20, 0, 8000, 1, 100, 0, 8, 500, 3000},
      {35, 0, 8000, 1, 100, 0, 8, 300, 1000},   {45, 0, 8000, 1, 100, 0, 8, 200, 400},
      {45, 0, 8000, 0, 100, 0, 8, 200, 200},
  };
  for (const auto& c : cases) {
    voice("hed_size", c.hed);
    voice("vocal_tract", c.tract);
    voice("sr", c.sr);
    set_global("voice_gender", static_cast<int16_t>(c.gender));
    set_global("formant_scale_percent", static_cast<int16_t>(c.scale));
    set_global("f4_initial_target", static_cast<int16_t>(c.f4_flag));
    EXPECT_EQ(filtered(c.array, c.value), c.result)
        << "head " << c.hed << " sr " << c.sr << " array " << c.array << " value " << c.value;
  }
}

// The /r/ source: A2F 0 at the r of "vier" becomes 50; a consonantal r
// raises its aspiration by one; an r after a vowel is consonantal only
// when it begins its syllable, not when it merely begins a piece of the
// input.
TEST_F(Formants, TheConsonantalRSource) {
  const struct {
    const char* chart;
    int16_t array, value, result;
  } cases[] = {
      {"f i [r] U n t", 23, 0, 50}, {"f i [r] U n t", 23, 10, 10}, {"t [r]", 20, 40, 41},
      {"t [r]", 18, 30, 30},        {"a [r]", 20, 40, 40},         {"a [^r]", 20, 40, 40},        {"a [|r]", 20, 40, 41},
      {"[r]", 20, 0, 0},            {"t [l]", 20, 40, 40},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    lay(c.chart);
    EXPECT_EQ(run_quietly("consonant_r_source", short_cell(0, c.array), short_cell(1, c.value)), pvv::kRuleSucceeded);
    EXPECT_EQ(cell_value(1), c.result) << c.chart << " array " << c.array;
    // The writer puts the same value on the track.
    TearDown();
    SetUp();
    lay(c.chart);
    rvm::LangScope scope(program_->lang);
    unsigned char* cells = cells_ + 8 * 10;
    rvm::set_var_type(cells, rvm::kTypeInt);
    rvm::set_var_word(cells, c.array);
    rvm::set_var_type(cells + 8, rvm::kTypeInt);
    rvm::set_var_word(cells + 8, c.value);
    rvm::set_var_type(cells + 16, rvm::kTypeReal);
    rvm::set_var_word(cells + 16, 100 * 10000);
    rvm::set_var_type(cells + 24, rvm::kTypeReal);
    rvm::set_var_word(cells + 24, 200 * 10000);
    EXPECT_EQ(run_quietly("addStreamArraySsVal", pvv::ref(cells), pvv::ref(cells + 8), pvv::ref(cells + 16),
                          pvv::ref(cells + 24)),
              pvv::kRuleSucceeded);
    EXPECT_EQ(track(c.array), (Points{{100, c.result}, {200, c.result}})) << c.chart;
  }
}

// The context tests as rules, on the phone at phone_ptr.
TEST_F(Formants, TheContextTestsAsRules) {
  lay("p [a] @final");
  EXPECT_EQ(run("final_text_a"), pvv::kRuleSucceeded);
  EXPECT_EQ(run("final_a_f2", short_cell(0, 0)), pvv::kRuleSucceeded);
  EXPECT_EQ(cell_value(0), 1100);
  TearDown();
  SetUp();
  lay("[a]");
  EXPECT_NE(run("final_text_a"), pvv::kRuleSucceeded);
  EXPECT_EQ(run("final_a_f2", short_cell(0, 0)), pvv::kRuleSucceeded);
  EXPECT_EQ(cell_value(0), 1220) << "no phone before";
  EXPECT_EQ(run("e_after_i", short_cell(0, 5)), pvv::kRuleSucceeded);
  EXPECT_EQ(cell_value(0), 0);
  EXPECT_NE(run("number_four_und"), pvv::kRuleSucceeded);
}

}  // namespace
