// High-band noise profile: fricative classes, added high formants, the
// profile filter and its hold across frames without frication.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "tests/Engine/Render/Transfer/transfer_test_util.h"

namespace {

using namespace kavro::transfer;

struct Parallel {
  float f[8] = {300, 1400, 2500, 3500, 4500, 5000, 6000, 7000};
  float b[8] = {100, 110, 120, 130, 140, 150, 160, 170};
  int64_t a[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  int32_t count = 5;
};

struct Profile {
  kavro_noise_profile p{};
  Parallel prepare(float rate, int64_t av, int64_t af, int64_t ab, Parallel in) {
    kavro_noise_profile_prepare(&p, av, af, ab, in.f, in.b, in.a, &in.count, rate);
    return in;
  }
};

Parallel amps(int64_t a3, int64_t a4, int64_t a5) {
  Parallel x;
  x.a[2] = a3;
  x.a[3] = a4;
  x.a[4] = a5;
  return x;
}

TEST(NoiseProfile, NothingHappensBelowSixteenKilohertz) {
  Profile pr;
  const Parallel in = amps(0, 0, 50);
  const Parallel out = pr.prepare(11025, 0, 50, 0, in);
  EXPECT_EQ(std::memcmp(&in, &out, sizeof(in)), 0);
  EXPECT_EQ(pr.p.valid, 0);
}

TEST(NoiseProfile, ClassComesFromTheFricationAmplitudes) {
  const struct {
    int64_t a3, a4, a5, ab;
    int32_t cls;
  } cases[] = {
      {40, 30, 0, 0, 2}, {40, 0, 30, 0, 3}, {0, 0, 30, 0, 1}, {0, 30, 30, 0, 1},
      {0, 30, 0, 0, 2},  {0, 0, 0, 0, 3},   {0, 0, 0, 20, 0},
  };
  for (const auto& k : cases) {
    Profile pr;
    pr.prepare(16000, 0, 50, k.ab, amps(k.a3, k.a4, k.a5));
    EXPECT_EQ(pr.p.fricative_class, k.cls) << k.a3 << " " << k.a4 << " " << k.a5 << " " << k.ab;
    EXPECT_EQ(pr.p.valid, 1);
    EXPECT_EQ(pr.p.rate, 16000.0f);
  }
}

TEST(NoiseProfile, SibilantAtFortyEightKilohertzGetsThreeHighFormants) {
  Profile pr;
  // Class 1 with no voicing and no A4F: h = 1.
  const Parallel out = pr.prepare(48000, 0, 60, 0, amps(0, 0, 80));
  EXPECT_EQ(out.count, 8);
  EXPECT_EQ(out.f[4], 4500.0f - 20.0f);
  EXPECT_EQ(out.f[5], 7200.0f);
  EXPECT_EQ(out.f[6], 9150.0f);
  EXPECT_EQ(out.f[7], 18000.0f);
  EXPECT_EQ(out.b[5], 1500.0f);
  EXPECT_EQ(out.b[6], 2300.0f);
  EXPECT_EQ(out.b[7], 10560.0f);
  // Each level is limited to 1..52 dB; weak voicing then adds round(2h).
  EXPECT_EQ(out.a[5], 52 + 2);
  EXPECT_EQ(out.a[6], 52 + 2);
  EXPECT_EQ(out.a[7], 52);
  EXPECT_EQ(pr.p.mix_target, 1.0);

  // Voiced, with A4F: h = 0 and the formants move down.
  Profile voiced;
  const Parallel v = voiced.prepare(48000, 40, 60, 0, amps(0, 10, 20));
  EXPECT_EQ(v.f[4], 4500.0f);
  EXPECT_EQ(v.f[5], 6500.0f);
  EXPECT_EQ(v.f[6], 8300.0f);
  EXPECT_EQ(v.a[5], 1);  // 20 - 19 = 1
  EXPECT_EQ(v.a[6], 1);  // 20 - 32, raised to 1
  EXPECT_EQ(v.a[7], 1);  // 20 - 18 - 6, raised to 1
}

TEST(NoiseProfile, ShiftFormantsAndBranchMixByRate) {
  const struct {
    float rate;
    int64_t a3, a4;
    int32_t count;
    double mix;
  } cases[] = {
      {16000, 0, 40, 5, 0.0},   // no added formants below 22050 Hz
      {22050, 0, 40, 7, 0.0},   // F6, F7
      {32000, 0, 40, 8, 0.25},  // F6-F8 and a quarter of branch 2
      {44100, 40, 0, 5, 0.0},   // class 3: formants left alone
  };
  for (const auto& k : cases) {
    Profile pr;
    const Parallel out = pr.prepare(k.rate, 30, 60, 0, amps(k.a3, k.a4, 0));
    EXPECT_EQ(out.count, k.count) << k.rate;
    EXPECT_EQ(pr.p.mix_target, k.mix) << k.rate;
    if (k.count >= 7) {
      EXPECT_EQ(out.f[5], 6100.0f);
      EXPECT_EQ(out.f[6], 8100.0f);
      EXPECT_EQ(out.a[5], 40 - 24);
      EXPECT_EQ(out.a[6], 40 - 34);
    }
    if (k.count == 8) {
      EXPECT_EQ(out.a[7], 6);  // A4F - 28, 6 less while voiced
      EXPECT_EQ(out.f[7], 12000.0f);
    }
  }
}

TEST(NoiseProfile, FrameWithoutFricationHoldsTheLastFricative) {
  Profile pr;
  const Parallel fric = pr.prepare(44100, 0, 60, 0, amps(0, 0, 50));
  ASSERT_EQ(pr.p.fricative_class, 1);
  // No frication, amplitudes that alone would give class 2.
  Parallel quiet = amps(0, 30, 0);
  quiet.f[4] = 4400;
  const Parallel held = pr.prepare(44100, 40, 0, 0, quiet);
  EXPECT_EQ(pr.p.fricative_class, 1);
  EXPECT_EQ(held.f[4], 4400.0f) << "F5 as it came in";
  for (int j = 5; j < 8; ++j) {
    EXPECT_EQ(held.f[j], fric.f[j]) << j;
    EXPECT_EQ(held.b[j], fric.b[j]) << j;
    EXPECT_EQ(held.a[j], 0) << j;
  }
}

TEST(NoiseProfile, RedesignRampsOverOneMillisecondAndEndsOnTarget) {
  const struct {
    float rate;
    uint32_t ramp;
  } cases[] = {{16000, 16}, {22050, 22}, {32000, 32}, {44100, 44}, {48000, 48}};
  for (const auto& k : cases) {
    Profile pr;
    pr.prepare(k.rate, 0, 60, 0, amps(0, 0, 50));
    EXPECT_EQ(std::memcmp(pr.p.sections_current, pr.p.sections_target, sizeof(pr.p.sections_target)), 0)
        << "the first design applies at once";
    pr.prepare(k.rate, 0, 60, 0, amps(40, 0, 0));  // class 3
    EXPECT_EQ(pr.p.ramp_left, k.ramp);
    const kavro_noise_profile during = pr.p;
    pr.prepare(k.rate, 0, 60, 0, amps(40, 0, 0));  // same class: no new design
    EXPECT_EQ(std::memcmp(&during, &pr.p, sizeof(during)), 0);
    std::vector<float> x(k.ramp, 0.1f);
    kavro_noise_profile_process(&pr.p, x.data(), x.size());
    EXPECT_EQ(pr.p.ramp_left, 0u);
    EXPECT_EQ(std::memcmp(pr.p.sections_current, pr.p.sections_target, sizeof(pr.p.sections_target)), 0);
  }
}

TEST(NoiseProfile, BlockSizeDoesNotChangeASingleBit) {
  // After a redesign's ramp the branches run side by side (or branch 1
  // alone, its sections staggered over the lanes): one long call, one call
  // per sample and calls of uneven short blocks give the same samples and
  // the same record, with one branch and with two.
  for (float rate : {22050.0f, 48000.0f}) {
    Profile pr;
    pr.prepare(rate, 0, 60, 0, amps(0, 0, 50));
    pr.prepare(rate, 0, 60, 0, amps(40, 0, 0));
    ASSERT_GT(pr.p.ramp_left, 0u);
    kavro_noise_profile single = pr.p, blocks = pr.p;
    std::vector<float> a(300), b, c;
    for (size_t i = 0; i < a.size(); ++i) a[i] = static_cast<float>(std::sin(0.37 * i) + 0.25 * std::cos(2.1 * i));
    b = c = a;
    kavro_noise_profile_process(&pr.p, a.data(), a.size());
    for (float& v : b) kavro_noise_profile_process(&single, &v, 1);
    const size_t sizes[] = {8, 9, 3, 31, 10};
    for (size_t at = 0, k = 0; at < c.size(); at += sizes[k % 5], ++k)
      kavro_noise_profile_process(&blocks, c.data() + at, std::min(sizes[k % 5], c.size() - at));
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0) << rate;
    EXPECT_EQ(std::memcmp(a.data(), c.data(), a.size() * sizeof(float)), 0) << rate;
    EXPECT_EQ(std::memcmp(&pr.p, &single, sizeof(single)), 0) << rate;
    EXPECT_EQ(std::memcmp(&pr.p, &blocks, sizeof(blocks)), 0) << rate;
  }
}

TEST(NoiseProfile, ProcessFiltersAndAddsFourAndAHalfDecibels) {
  // Class 2 at 16000 Hz: a low-pass at 6500 Hz and no shelf, unity at 0 Hz.
  Profile pr;
  pr.prepare(16000, 0, 60, 0, amps(0, 40, 0));
  std::vector<float> x(4000, 1.0f);
  kavro_noise_profile_process(&pr.p, x.data(), x.size());
  EXPECT_NEAR(x.back(), 1.6788040181225603, 1e-6);
  // The profile's own prediction of its power is 1 dB above its processing.
  EXPECT_NEAR(profile_power(&pr.p, 0.0), 1.8836490894898006 * 1.8836490894898006, 1e-9);

  // Class 3 at 22050 Hz: the low-pass sits at 5800 Hz (-3 dB there).
  Profile s;
  s.prepare(22050, 0, 60, 0, amps(40, 0, 0));
  const double at_cut = 10 * std::log10(profile_power(&s.p, 5800.0) / profile_power(&s.p, 0.0));
  EXPECT_NEAR(at_cut, -3.0103, 0.01);

  kavro_noise_profile idle{};
  std::vector<float> y = {1.0f, 2.0f};
  kavro_noise_profile_process(&idle, y.data(), y.size());
  EXPECT_EQ(y[0], 1.0f);
  EXPECT_EQ(y[1], 2.0f);
}

}  // namespace
