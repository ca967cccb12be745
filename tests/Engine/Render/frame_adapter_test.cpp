/*
 * Exercises two functions on frames built by vowel_model: the adapter, which validates a model
 * frame and converts it to a core frame, and the voice step, which rewrites upper formants of a
 * model frame in place according to the rate and gender in the render state. The tests start from
 * a frame the adapter accepts and change a few values, so a refusal can be traced to what was
 * changed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/Engine/Render/render_test_util.h"

namespace {

using render_test::vowel_model;

// One value to write over slot index of an otherwise acceptable frame, with the verdict expected
// from the adapter.
struct AdapterCase {
  const char* what;
  int index;
  float value;
  bool accepted;
};

TEST(FrameAdapter, AcceptsAndRejects) {
  const float inf = std::numeric_limits<float>::infinity();
  // Several rows sit on either side of a limit, such as 100 and 101 for KV_DI. Fractions are
  // refused for KV_TL, KV_AV and the second KV_A1F slot, while KV_UI takes 0.5. The F0 row fails
  // because vowel_model is voiced, with KV_AV at 48.
  const AdapterCase cases[] = {
      {"ui 0", KV_UI, 0, false},        {"ui 0.5", KV_UI, 0.5f, true},     {"fl -1", KV_FL, -1, false},
      {"di 100", KV_DI, 100, true},     {"di 101", KV_DI, 101, false},     {"tl 50", KV_TL, 50, true},
      {"tl 12.5", KV_TL, 12.5f, false}, {"tl 101", KV_TL, 101, false},     {"ab -400", KV_AB, -400, true},
      {"ab 401", KV_AB, 401, false},    {"av 400", KV_AV, 400, true},      {"av 1.5", KV_AV, 1.5f, false},
      {"ah -10", KV_AH, -10, true},     {"ah -401", KV_AH, -401, false},   {"af -1", KV_AF, -1, false},
      {"af 400", KV_AF, 400, true},     {"oq 101", KV_OQ, 101, false},     {"f0 0 voiced", KV_F0, 0, false},
      {"fnz -1", KV_FNZ, -1, false},    {"btz -1", KV_BTZ, -1, false},     {"f8 -1", KV_F8, -1, false},
      {"b3 -1", KV_B3, -1, false},      {"b6f -1", KV_B1F + 5, -1, false}, {"a2f 401", KV_A1F + 1, 401, false},
      {"a2f 2.5", KV_A1F + 1, 2.5f, false}, {"atv inf", KV_ATV, inf, false},
      {"anv nan", KV_ANV, std::nanf(""), false}, {"df1 unused", KV_DF1, -5, true},
      {"a2v -inf", KV_A1V + 1, -inf, false},
  };
  for (const AdapterCase& c : cases) {
    kavro_model_frame m = vowel_model();
    m.v[c.index] = c.value;
    kavro_core_frame out{};
    // A sentinel: the duration is taken from KV_UI, which is never -7 here, so finding it
    // afterwards shows that a refusal did not write the field.
    out.duration = -7.0f;
    const int32_t r = kavro_frame_adapter_map(&m, 5, &out);
    EXPECT_EQ(r, c.accepted ? 0 : -1) << c.what;
    if (!c.accepted) {
      EXPECT_EQ(out.duration, -7.0f) << c.what << ": a rejected frame leaves the output alone";
    }
  }
  kavro_model_frame m = vowel_model();
  kavro_core_frame out{};
  // The formant count is checked as well: 0 and 9 are refused, while 5 and 6 work elsewhere in
  // these tests.
  EXPECT_EQ(kavro_frame_adapter_map(&m, 0, &out), -1);
  EXPECT_EQ(kavro_frame_adapter_map(&m, 9, &out), -1);
  EXPECT_EQ(kavro_frame_adapter_map(nullptr, 5, &out), -1);
  // Unvoiced frames need no pitch.
  m.v[KV_AV] = 0;
  m.v[KV_F0] = 0;
  EXPECT_EQ(kavro_frame_adapter_map(&m, 5, &out), 0);
  // The zero F0 is still in place, so even the slightest voicing makes the same frame
  // unacceptable.
  m.v[KV_AV] = 1;
  EXPECT_EQ(kavro_frame_adapter_map(&m, 5, &out), -1);
}

TEST(FrameAdapter, ANonFiniteValueAnywhereIsRefused) {
  // The check runs four values at a time and the last four again: every
  // position, the last two included, is looked at.
  for (int k = 0; k < KV_COUNT; ++k)
    for (float bad : {std::nanf(""), std::numeric_limits<float>::infinity()}) {
      kavro_model_frame m = vowel_model();
      m.v[k] = bad;
      kavro_core_frame out{};
      EXPECT_EQ(kavro_frame_adapter_map(&m, 5, &out), -1) << k << " " << bad;
    }
}

TEST(FrameAdapter, Conversion) {
  kavro_model_frame m = vowel_model(7.5f);
  m.v[KV_TL] = 50;
  m.v[KV_AH] = -10;
  m.v[KV_A1F + 2] = 33;
  kavro_core_frame f{};
  ASSERT_EQ(kavro_frame_adapter_map(&m, 6, &f), 0);
  // Tilt is rescaled rather than copied, 50 becoming 35, while the values checked below it pass
  // through unchanged.
  EXPECT_EQ(f.tilt, 35);
  EXPECT_EQ(f.ah, -10);
  EXPECT_EQ(f.duration, 7.5f);
  EXPECT_EQ(f.formant_count, 6);
  EXPECT_EQ(f.parallel_amplitudes[2], 33);
  EXPECT_EQ(f.formants[1].frequency, 1220.0f);
  EXPECT_EQ(f.nasal_zero.frequency, 250.0f);
  EXPECT_EQ(f.colour, 0.0f);
  EXPECT_EQ(f.high_band, 0);
  EXPECT_EQ(f.sticky, 0);
}

TEST(HighRateExtension, FixedFormantsAndLimits) {
  kavro_render_state state{};
  state.applied_head_size = 50;
  state.applied_rate = 48000.0f;
  kavro_model_frame m = vowel_model();
  m.v[KV_A1F + 5] = 40;
  kavro_german_voice_model_frame(&state, &m);
  // vowel_model sets F6 to 4900, so 5000 shows that the frame's own value is replaced.
  EXPECT_EQ(m.v[KV_F6], 5000.0f);
  EXPECT_EQ(m.v[KV_F7], 6300.0f);
  EXPECT_EQ(m.v[KV_F8], 7500.0f);
  EXPECT_EQ(m.v[KV_B8], 1500.0f);
  EXPECT_EQ(m.v[KV_A1F + 5], 0.0f);

  state.applied_gender = 1;
  m = vowel_model();
  kavro_german_voice_model_frame(&state, &m);
  // Gender 1 raises all three by one common ratio of about 1.1795: 5000 * 1.1795 is about 5897.
  EXPECT_NEAR(m.v[KV_F6], 5897.4, 0.1);
  EXPECT_NEAR(m.v[KV_F7], 7430.7, 0.1);
  EXPECT_NEAR(m.v[KV_F8], 8846.2, 0.1);

  // At 16000 Hz only F6 is added, and formants stay below half the rate.
  state.applied_gender = 0;
  state.applied_rate = 16000.0f;
  m = vowel_model();
  m.v[KV_F5] = 7900;
  m.v[KV_B5] = 300;
  m.v[KV_F7] = 1234;
  kavro_german_voice_model_frame(&state, &m);
  // 7900 is already under the 8000 Hz half rate yet is still lowered; the result equals 8000 less
  // 150, half of the bandwidth set above.
  EXPECT_EQ(m.v[KV_F5], 7850.0f);
  EXPECT_EQ(m.v[KV_F6], 5000.0f);
  // A marker value that survives only if F7 is not rewritten at this rate.
  EXPECT_EQ(m.v[KV_F7], 1234.0f);

  // Below 16000 Hz nothing changes.
  state.applied_rate = 11025.0f;
  m = vowel_model();
  const kavro_model_frame before = m;
  kavro_german_voice_model_frame(&state, &m);
  EXPECT_EQ(0, std::memcmp(&m, &before, sizeof(m)));
}

}  // namespace
