// The German velar stops' targets on small phone charts: the loci at
// either edge by the phones around k and g, the bursts and the releases,
// and the value tables against the lists they transcribe.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Languages/dede61/dede61_program.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_handles.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/dede61/data_tables.h"
#include "tests/Engine/Languages/dede61/german_chart.h"

namespace acoustic_velars_test {
namespace {

// What a velar rule sets, in this order.
const char* const kTargets[] = {"F1_start", "F2_start", "F3_start", "F1_end",    "F2_end",
                                "F3_end",   "burst_AF", "burst_A2F", "burst_A3F", "release_AH"};
constexpr int kTargetCount = 10;

struct Case {
  const char* chart;
  int16_t want[kTargetCount];
};

// A chart written as phones and marks: "." a syllable boundary, "|" a
// word boundary (also one of the syllable; the chart's ends are both),
// "~" an empty span of the phone stream after the phone before it (where
// an aspiration ends), [x] the stop; x:asp an aspirated phone. Every
// phone has stress 0.
class VelarsTargets : public dede61_test::GermanChart {
 protected:
  void lay(const std::string& line) {
    const int ph = stream("phone");
    const rvm_stream_decl& d = streams()[ph];
    lay_marked(line, [&](std::string t, uint32_t last) -> uint32_t {
      if (t == "~") return span_end_ = pvv::ref(vins_sync(in_, ph, last, rvm::chart(in_)->end_mark));
      const bool current = t.front() == '[';
      if (current) t = t.substr(1, t.size() - 2);
      bool aspirated = false;
      if (t.ends_with(":asp")) {
        aspirated = true;
        t.resize(t.size() - 4);
      }
      uint32_t next = 0;
      const uint32_t token = add_phone(last, t, "", "", &next);
      if (next == 0) return next;
      if (aspirated)
        rvm::tok_data(token)[d.field_offsets[rvm::field_number(manifest(), "phone", "transition")]] =
            static_cast<unsigned char>(value("phone", "transition", "asp"));
      if (current) {
        set_ptr("seg_start_ptr", last);
        set_ptr("seg_end_ptr", next);
        set_ptr("next_phone_end_ptr", next);
      }
      return next;
    });
  }
  // The phone after the stop (over the marks after it) takes the stress.
  void stress_after(int16_t stress) {
    const int ph = stream("phone");
    uint32_t next = rvm::right(in_, ptr("seg_end_ptr"), ph);
    while (rvm::is_mark(next)) next = rvm::right(in_, next, ph);
    ASSERT_NE(next, 0u);
    pvv::store<int16_t>(rvm::tok_data(next) + streams()[ph].field_offsets[rvm::field_number(manifest(), "phone", "stress")],
                        stress);
  }
  // Lays the chart (the phone after the stop with the stress given),
  // clears what the rule sets, runs it; the rule's targets in kTargets'
  // order. The amplitude scale is not built yet and answers
  // nothing, which leaves the correction at 0, as for a neutral head.
  std::vector<int16_t> targets(const char* rule, const std::string& chart, int16_t small_head = 0,
                               int16_t next_stress = 0) {
    lay(chart);
    if (next_stress != 0) stress_after(next_stress);
    for (const char* t : kTargets) set_global(t, 0);
    set_global("small_head_flag", small_head);
    EXPECT_EQ(run_quietly(rule), pvv::kRuleSucceeded) << chart;
    std::vector<int16_t> got;
    for (const char* t : kTargets) got.push_back(global(t));
    return got;
  }

  // Each case's targets after the rule.
  void expect_cases(const char* rule, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      const std::vector<int16_t> got = targets(rule, c.chart);
      for (int i = 0; i < kTargetCount; ++i) {
        EXPECT_EQ(got[static_cast<std::size_t>(i)], c.want[i]) << rule << " \"" << c.chart << "\" " << kTargets[i];
      }
    }
  }

  uint32_t span_end_ = 0;
};


//                         F1s   F2s   F3s  F1e   F2e   F3e  AF A2F A3F AH
TEST_F(VelarsTargets, KTakesTheFirstRowOfEachChain) {
  expect_cases("ger_ph_k", {
      // After n no target of its own at the start, nothing more from the
      // onset chains; before a central vowel of its syllable.
      {"n [k] a", {-2, -2, -2, 300, 1600, 2100, 60, 70, 0, 0}},
      // o lowers F2 to 960, 1000 after S; before the pause F1 opens to
      // 400 after a back phone, 500 after O, not after u.
      {"t o [k] #", {400, 960, 2300, 300, 1500, 2300, 62, 60, 0, 0}},
      {"S o [k] #", {400, 1000, 2300, 300, 1500, 2300, 62, 60, 0, 0}},
      {"O [k] #", {500, 1500, 2300, 300, 1500, 2300, 62, 60, 0, 0}},
      {"u [k] #", {300, 1000, 2300, 300, 1500, 2300, 62, 60, 0, 0}},
      // After i before the pause; its aspiration.
      {"i [k:asp] ~ #", {300, 2200, 2400, 300, 1900, 2300, 62, 0, 60, 51}},
      // A low central vowel of its syllable before it opens F1. Before l
      // the loci hold; an l before a front or central phone takes the F3
      // burst.
      {"a [k] l a", {500, 1750, 2200, 300, 1500, 2300, 64, 0, 60, 0}},
      {"a [k] l i", {500, 1750, 2200, 300, 1500, 2300, 64, 0, 60, 0}},
      {"a [k] l O", {500, 1750, 2200, 300, 1500, 2300, 60, 65, 58, 0}},
      // Across a syllable boundary the low vowel does not open F1.
      {"A [k] a", {500, 1750, 2200, 300, 1600, 2100, 60, 70, 0, 0}},
      {"A . [k] a", {300, 1750, 2200, 300, 1600, 2100, 60, 70, 0, 0}},
      // Liquids of its syllable before it open F1.
      {"r [k] e", {500, 1500, 2300, 300, 2200, 2850, 64, 0, 60, 0}},
      {"r . [k] e", {300, 1500, 2300, 300, 2200, 2850, 64, 0, 60, 0}},
      // Offsets by the phone after.
      {"[k] I", {300, 1500, 2300, 300, 2200, 2700, 64, 0, 60, 0}},
      {"[k] X", {300, 1500, 2300, 300, 2150, 2600, 65, 60, 0, 0}},
      {"[k] . t", {300, 1500, 2300, 300, 1800, 2300, 54, 60, 0, 0}},
      {"[k] R", {300, 1500, 2300, 300, 1600, 2100, 65, 60, 0, 0}},
      {"[k] O", {300, 1500, 2300, 300, 1400, 2000, 62, 70, 0, 0}},
      {"[k] u", {300, 1500, 2300, 300, 1250, 2000, 62, 70, 0, 0}},
      {"[k] E", {300, 1500, 2300, 300, 2150, 2600, 54, 70, 0, 0}},
      // The nasals after it; an n of its own syllable has the strong
      // burst.
      {"a [k] n", {500, 1750, 2200, 300, 1800, 2300, 65, 60, 0, 0}},
      {"a [k] . n", {500, 1750, 2200, 300, 1800, 2300, 45, 60, 0, 0}},
      // Across a syllable boundary: before a fricative, and before a
      // front vowel of the next word (no correction), after a front
      // vowel, after a central one.
      {"a [k] . f", {500, 1750, 2200, 300, 1500, 2300, 52, 70, 0, 0}},
      {"a [k] | i", {500, 1750, 2200, 300, 2200, 2850, 63, 60, 0, 0}},
      {"e [k] . h", {300, 1900, 2500, 300, 1500, 2300, 60, 0, 60, 0}},
      {"@ [k] . h", {300, 1750, 2200, 300, 1500, 2300, 57, 0, 60, 0}},
      {"a [k] . h", {500, 1750, 2200, 300, 1500, 2300, 65, 70, 0, 0}},
      {"o [k] . h", {300, 960, 2300, 300, 1500, 2300, 63, 70, 0, 0}},
  });
}

// An aspirated k's release reaches the mark past its phone; without one
// (or unaspirated) release_AH and next_phone_end_ptr keep their values.
TEST_F(VelarsTargets, KReleaseNeedsAspirationAndASynchronisationStep) {
  const struct {
    const char* chart;
    int16_t next_stress, release_AH;
    bool moved;
  } cases[] = {
      {"a [k:asp] ~ @", 0, 48, true}, {"a [k:asp] ~ @", 1, 45, true}, {"a [k:asp] ~ n", 0, 50, true},
      {"I [k:asp] ~ #", 0, 53, true}, {"a [k:asp] ~ #", 0, 48, true}, {"a [k:asp] @", 0, 0, false},
      {"a [k] ~ @", 0, 0, false},
  };
  for (const auto& c : cases) {
    span_end_ = 0;
    const std::vector<int16_t> got = targets("ger_ph_k", c.chart, 0, c.next_stress);
    EXPECT_EQ(got[9], c.release_AH) << c.chart;
    if (c.moved) {
      EXPECT_EQ(ptr("next_phone_end_ptr"), span_end_) << c.chart;
    } else {
      EXPECT_EQ(ptr("next_phone_end_ptr"), ptr("seg_end_ptr")) << c.chart;
    }
  }
}

TEST_F(VelarsTargets, KBurstIsFourDecibelsWeakerForTheSmallHead) {
  EXPECT_EQ(targets("ger_ph_k", "a [k] | i", 1)[6], 59);
  EXPECT_EQ(targets("ger_ph_k", "n [k] a", 1)[6], 56);
}

//                         F1s   F2s   F3s  F1e   F2e   F3e  AF A2F A3F AH
TEST_F(VelarsTargets, GTakesTheFirstRowOfEachChain) {
  expect_cases("ger_ph_g", {
      {"n [g] a", {-2, -2, -2, 300, 1600, 2300, 56, 70, 0, 0}},
      {"i [g] @", {300, 2200, 2600, 300, 1900, 2300, 63, 0, 60, 0}},
      {"y [g] u", {300, 2000, 2600, 300, 900, 2000, 56, 70, 0, 0}},
      {"I [g] o", {300, 2050, 2500, 300, 1300, 2000, 56, 70, 0, 0}},
      {"E [g] O", {300, 1600, 1890, 300, 1420, 2000, 56, 70, 0, 0}},
      {"l [g] n", {300, 1200, 1890, 300, 1600, 2500, 60, 58, 0, 0}},
      {"r [g] s", {300, 1680, 1890, 300, 1600, 2000, 42, 70, 0, 0}},
      {"@ [g] i", {300, 1800, 2050, 300, 2250, 2450, 63, 0, 60, 0}},
      {"a [g] E", {400, 1500, 1890, 300, 2000, 2300, 63, 65, 0, 0}},
      {"O [g] Y", {300, 1200, 1890, 300, 2150, 2400, 63, 0, 60, 0}},
      {"w [g] r", {300, 1100, 1890, 300, 1600, 2000, 62, 64, 0, 0}},
      {"w [g] . r", {300, 1100, 1890, 300, 1600, 2000, 58, 65, 0, 0}},
      {"e [g] #", {300, 2200, 2600, 300, 1900, 2000, 58, 65, 0, 0}},
      // Before another velar no burst.
      {"a [g] k", {400, 1500, 1890, 300, 1600, 2000, 0, 0, 0, 0}},
      {"a [g] g", {400, 1500, 1890, 300, 1600, 2000, 0, 0, 0, 0}},
      // Aspirated: release_AH by the phone after.
      {"a [g:asp] r", {400, 1500, 1890, 300, 1600, 2000, 62, 64, 0, 54}},
      {"a [g:asp] a", {400, 1500, 1890, 300, 1600, 2300, 56, 70, 0, 48}},
  });
}

// An unaspirated g before a pause takes the final voiced release from the
// mark after it; before anything else, or with no mark there, the pointer
// stays.
TEST_F(VelarsTargets, GFinalReleaseBeforeAPause) {
  targets("ger_ph_g", "a [g] ~ #");
  EXPECT_NE(span_end_, 0u);
  EXPECT_EQ(ptr("next_phone_end_ptr"), span_end_);
  targets("ger_ph_g", "a [g] #");
  EXPECT_EQ(ptr("next_phone_end_ptr"), ptr("seg_end_ptr"));
  targets("ger_ph_g", "a [g] ~ a");
  EXPECT_EQ(ptr("next_phone_end_ptr"), ptr("seg_end_ptr"));
  EXPECT_EQ(targets("ger_ph_g", "a [g:asp] ~ #")[9], 48);
  EXPECT_EQ(ptr("next_phone_end_ptr"), ptr("seg_end_ptr"));
}

// The value tables as transcribed: every row a case names.
TEST(VelarsData, TablesHoldTheirRows) {
  dede61_test::expect_table_rows("acoustic/velars.data", {{"ger_k_onset", 13},
                                                          {"ger_k_offset", 9},
                                                          {"ger_k_burst", 26},
                                                          {"ger_k_release", 6},
                                                          {"ger_g_onset", 13},
                                                          {"ger_g_offset", 11},
                                                          {"ger_g_burst", 7},
                                                          {"ger_g_release", 3}});
}

}  // namespace
}  // namespace acoustic_velars_test
