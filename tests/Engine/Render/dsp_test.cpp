// The DSP blocks: resonators and cascade, voiced source and tilt, noise and
// the parallel branch.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "Engine/Render/render_internal.h"
#include "tests/Engine/Render/render_test_util.h"

namespace {

kavro_core_timing timing_at(float rate, float classic = 0.0f) {
  kavro_core_timing t{};
  kavro_core_timing_set(&t, rate);
  t.time_factor = 1.0f;
  t.classic_rate = classic;
  return t;
}

kavro_core_frame_pairs vowel_pairs(float f1) {
  kavro_core_frame_pairs p{};
  p.pairs[KAVRO_CASCADE_NASAL_POLE] = {250, 100};
  p.pairs[KAVRO_CASCADE_NASAL_ZERO] = {250, 100};
  p.pairs[KAVRO_CASCADE_TRACHEAL_POLE] = {600, 100};
  p.pairs[KAVRO_CASCADE_TRACHEAL_ZERO] = {600, 100};
  const float f[5] = {f1, 1220, 2600, 3300, 3750};
  const float b[5] = {130, 70, 160, 250, 200};
  for (int k = 0; k < 5; ++k) p.pairs[KAVRO_CASCADE_F1 + k] = {f[k], b[k]};
  p.formant_count = 5;
  return p;
}

TEST(Blocks, ZeroAndFillTouchExactlyTheirRun) {
  // Short runs are stored in pieces that may overlap: every length from 0
  // to past the short forms sets its run and nothing on either side.
  for (size_t n = 0; n <= 20; ++n) {
    std::vector<float> x(n + 2, 7.0f);
    kavro::zero_floats(x.data() + 1, n);
    std::vector<uint8_t> b(n + 2, 9);
    kavro::fill_bytes(b.data() + 1, n, 1);
    for (size_t i = 0; i < n + 2; ++i) {
      const bool inside = i >= 1 && i <= n;
      EXPECT_EQ(x[i], inside ? 0.0f : 7.0f) << n << " " << i;
      EXPECT_FALSE(inside && std::signbit(x[i])) << n << " " << i;
      EXPECT_EQ(b[i], inside ? 1 : 9) << n << " " << i;
    }
  }
}

TEST(Timing, SamplesPerMillisecondInSinglePrecision) {
  EXPECT_EQ(timing_at(11025).samples_per_ms, 11025.0f * 0.001f);
  EXPECT_NEAR(timing_at(44100).samples_per_ms, 44.1000023, 1e-6);
  EXPECT_EQ(timing_at(8000).rate_class, 0);
  EXPECT_EQ(timing_at(11025).rate_class, 1);
  EXPECT_EQ(timing_at(16000).rate_class, 2);
  EXPECT_EQ(timing_at(22050).rate_class, 3);
  kavro_core_timing t{};
  EXPECT_EQ(kavro_core_timing_set(&t, 0.0f), -1);
  EXPECT_EQ(kavro_core_timing_set(&t, NAN), -1);
}

TEST(Resonator, KlattCoefficientsAndAntiresonatorInverse) {
  const kavro_core_timing t = timing_at(11025);
  float a, b, c;
  kavro_core_resonator_coefficients(&t, 500, 60, &a, &b, &c);
  EXPECT_NEAR(c, -std::exp(-2 * M_PI * 60 / 11025), 1e-6);
  EXPECT_NEAR(b, 2 * std::exp(-M_PI * 60 / 11025) * std::cos(2 * M_PI * 500 / 11025), 1e-6);
  EXPECT_FLOAT_EQ(a, 1 - b - c);
  // A resonator followed by the antiresonator of the same pair is the identity.
  kavro_core_resonator pole{};
  pole.a = a; pole.b = b; pole.c = c; pole.timer = 20;
  kavro_core_resonator zero{};
  zero.timer = 20;
  const kavro_core_triple inv{1 / a, -b / a, -c / a};
  std::vector<float> x(64, 0.0f);
  x[0] = 1000.0f;
  x[5] = -300.0f;
  std::vector<float> y = x;
  ASSERT_EQ(kavro_core_resonator_process(&pole, y.data(), y.size()), 0);
  ASSERT_EQ(kavro_core_antiresonator_process(&zero, &inv, y.data(), y.size()), 0);
  for (size_t i = 0; i < x.size(); ++i) EXPECT_NEAR(y[i], x[i], 0.05f) << i;
  // Bad states are refused; an inactive resonator leaves samples alone.
  pole.ramp_left = 4;
  EXPECT_EQ(kavro_core_resonator_process(&pole, y.data(), 4), -1);
  kavro_core_resonator idle{};
  idle.a = 2.0f;
  std::vector<float> z = x;
  EXPECT_EQ(kavro_core_resonator_process(&idle, z.data(), z.size()), 0);
  EXPECT_EQ(z, x);
}

TEST(Cascade, RampsOverThreeSamplesAtTheClassicRate) {
  const kavro_core_timing t = timing_at(11025);
  kavro_core_cascade_bank bank{};
  kavro_core_cascade_frame frame{};
  kavro_core_frame_pairs p = vowel_pairs(500);
  ASSERT_EQ(kavro_core_serial_frame_begin(&frame, &bank, &t, &p, 60, 0, 110, 11025), 0);
  ASSERT_EQ(kavro_core_serial_frame_end(&frame, &bank), 0);
  const kavro_core_resonator before = bank.stages[KAVRO_CASCADE_F1];
  EXPECT_EQ(before.ramp_left, 0);  // silent before: new coefficients at once
  p = vowel_pairs(700);
  ASSERT_EQ(kavro_core_serial_frame_begin(&frame, &bank, &t, &p, 60, 0, 110, 11025), 0);
  const kavro_core_resonator& r = bank.stages[KAVRO_CASCADE_F1];
  EXPECT_EQ(r.ramp_left, 3);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_FLOAT_EQ(r.ramp_b[k - 1], before.b + k * (r.b - before.b) / 4.0f) << k;
    EXPECT_FLOAT_EQ(r.ramp_a[k - 1], 1.0f - r.ramp_b[k - 1] - r.ramp_c[k - 1]) << k;
  }
  // Unchanged pairs take no ramp.
  EXPECT_EQ(bank.stages[KAVRO_CASCADE_F1 + 1].ramp_left, 0);
  // A frame cannot begin twice.
  EXPECT_EQ(kavro_core_serial_frame_begin(&frame, &bank, &t, &p, 60, 0, 110, 11025), -1);
}

TEST(Cascade, EveryPairInUseIsCheckedAndKept) {
  // For each formant count the stages in use are 5 to 12 pairs, 10 to 24
  // values: a value that is not finite in any of them refuses the frame, one
  // past them is not looked at, and the frame keeps exactly the pairs in use.
  const kavro_core_timing t = timing_at(11025);
  const kavro_core_pair unset{-1.0f, -2.0f};
  for (int count = 1; count <= 8; ++count) {
    const int used = KAVRO_CASCADE_F1 + count;
    kavro_core_frame_pairs p = vowel_pairs(500);
    for (int k = 5; k < 8; ++k) p.pairs[KAVRO_CASCADE_F1 + k] = {4000.0f + 300.0f * k, 300.0f};
    p.formant_count = count;
    for (int i = 0; i < used; ++i)
      for (int half = 0; half < 2; ++half) {
        kavro_core_cascade_bank bank{};
        kavro_core_cascade_frame frame{};
        kavro_core_frame_pairs bad = p;
        (half == 0 ? bad.pairs[i].frequency : bad.pairs[i].bandwidth) = NAN;
        EXPECT_EQ(kavro_core_serial_frame_begin(&frame, &bank, &t, &bad, 60, 0, 11, 11025), -1)
            << count << " " << i << " " << half;
      }
    kavro_core_cascade_bank bank{};
    kavro_core_cascade_frame frame{};
    for (auto& l : frame.last) l = unset;
    kavro_core_frame_pairs past = p;
    if (used < KAVRO_CASCADE_STAGES) past.pairs[used].frequency = NAN;
    ASSERT_EQ(kavro_core_serial_frame_begin(&frame, &bank, &t, &past, 60, 0, 11, 11025), 0) << count;
    for (int i = 0; i < KAVRO_CASCADE_STAGES; ++i) {
      const kavro_core_pair want = i < used ? past.pairs[i] : unset;
      EXPECT_EQ(frame.last[i].frequency, want.frequency) << count << " " << i;
      EXPECT_EQ(frame.last[i].bandwidth, want.bandwidth) << count << " " << i;
    }
  }
}

TEST(Cascade, LongRampAboveTheClassicRate) {
  const kavro_core_timing t = timing_at(44100, 11025);
  kavro_core_cascade_bank bank{};
  kavro_core_cascade_frame frame{};
  kavro_core_frame_pairs p = vowel_pairs(500);
  ASSERT_EQ(kavro_core_serial_frame_begin(&frame, &bank, &t, &p, 60, 0, 441, 44100), 0);
  ASSERT_EQ(kavro_core_serial_frame_end(&frame, &bank), 0);
  const float b_old = bank.stages[KAVRO_CASCADE_F1].b;
  p = vowel_pairs(700);
  ASSERT_EQ(kavro_core_serial_frame_begin(&frame, &bank, &t, &p, 60, 0, 441, 44100), 0);
  kavro_core_resonator r = bank.stages[KAVRO_CASCADE_F1];
  EXPECT_EQ(r.long_length, 12);
  // Feed zeros with a known history to see which B runs at each sample: with
  // y1 = 1, y2 = 0 and input 0 the first output is B.
  for (int i = 0; i < 14; ++i) {
    kavro_core_resonator probe = r;
    probe.y1 = 1.0f;
    probe.y2 = 0.0f;
    float x = 0.0f;
    ASSERT_EQ(kavro_core_resonator_process(&probe, &x, 1), 0);
    const float expected = i < 12 ? r.ramp_b[(3 * i) / 12] : r.b;
    EXPECT_FLOAT_EQ(x, expected) << "sample " << i;
    float skip = 0.0f;
    ASSERT_EQ(kavro_core_resonator_process(&r, &skip, 1), 0);
  }
  EXPECT_NE(r.ramp_b[0], b_old);
}

// The bank one stage after the other, each over the whole block.
void stage_by_stage(kavro_core_cascade_bank* bank, float* x, size_t n) {
  ASSERT_EQ(kavro_core_resonator_process(&bank->stages[KAVRO_CASCADE_NASAL_POLE], x, n), 0);
  ASSERT_EQ(kavro_core_antiresonator_process(&bank->stages[KAVRO_CASCADE_NASAL_ZERO], &bank->nasal_zero, x, n), 0);
  ASSERT_EQ(kavro_core_resonator_process(&bank->stages[KAVRO_CASCADE_TRACHEAL_POLE], x, n), 0);
  ASSERT_EQ(kavro_core_antiresonator_process(&bank->stages[KAVRO_CASCADE_TRACHEAL_ZERO], &bank->tracheal_zero, x, n),
            0);
  for (int k = bank->formant_count; k >= 1; --k)
    ASSERT_EQ(kavro_core_resonator_process(&bank->stages[KAVRO_CASCADE_F1 + k - 1], x, n), 0);
}

TEST(Cascade, BankGivesTheBitsOfItsStagesOneAfterTheOther) {
  // The bank runs its steady stages together; through short and long ramps,
  // with and without nasal and tracheal pairs, over blocks long and short,
  // the samples and the stage states are those of the stages run in turn.
  const struct {
    float rate, classic;
    int formants;
    bool nasal;
  } cases[] = {{11025, 0, 5, false}, {11025, 0, 5, true}, {8000, 0, 4, true},
               {22050, 11025, 6, false}, {44100, 11025, 8, true}};
  uint32_t seed = 1;
  auto noise = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(static_cast<int32_t>(seed >> 8) - (1 << 23)) / 1024.0f;
  };
  for (const auto& c : cases) {
    const kavro_core_timing t = timing_at(c.rate, c.classic);
    kavro_core_cascade_bank bank{};
    kavro_core_cascade_frame frame{};
    for (int f = 0; f < 4; ++f) {
      kavro_core_frame_pairs p = vowel_pairs(500 + 90 * f);
      p.formant_count = c.formants;
      for (int k = 5; k < c.formants; ++k) p.pairs[KAVRO_CASCADE_F1 + k] = {4500.0f + 1200 * (k - 5), 900};
      if (c.nasal) p.pairs[KAVRO_CASCADE_NASAL_ZERO] = {400.0f + 40 * f, 120};
      ASSERT_EQ(kavro_core_serial_frame_begin(&frame, &bank, &t, &p, 60, 0, 300, c.rate), 0);
      kavro_core_cascade_bank single = bank;
      // 13: a long ramp leaves one steady sample; 1 and 2 first split a
      // fresh short ramp across blocks.
      const std::vector<size_t> blocks = f % 2 ? std::vector<size_t>{1, 2, 13, 7, 8, 9, 60, 200}
                                               : std::vector<size_t>{13, 1, 2, 7, 8, 9, 60, 200};
      for (size_t n : blocks) {
        std::vector<float> x(n);
        for (float& v : x) v = noise();
        std::vector<float> y = x;
        ASSERT_EQ(kavro_core_voiced_bank_process(&bank, x.data(), n), 0);
        stage_by_stage(&single, y.data(), n);
        ASSERT_EQ(std::memcmp(x.data(), y.data(), n * sizeof(float)), 0) << c.rate << " frame " << f << " n " << n;
        ASSERT_EQ(std::memcmp(&bank, &single, sizeof(bank)), 0) << c.rate << " frame " << f << " n " << n;
      }
      ASSERT_EQ(kavro_core_serial_frame_end(&frame, &bank), 0);
    }
  }
}

TEST(Cascade, EqualPoleAndZeroCancelAndTheBankRingsOutFor20ms) {
  const kavro_core_timing t = timing_at(8000);
  kavro_core_cascade_bank bank{};
  kavro_core_cascade_frame frame{};
  kavro_core_frame_pairs p = vowel_pairs(700);
  ASSERT_EQ(kavro_core_serial_frame_begin(&frame, &bank, &t, &p, 60, 0, 80, 8000), 0);
  EXPECT_EQ(bank.stages[KAVRO_CASCADE_NASAL_POLE].timer, 0.0f);
  EXPECT_EQ(bank.stages[KAVRO_CASCADE_NASAL_ZERO].timer, 0.0f);
  EXPECT_EQ(bank.stages[KAVRO_CASCADE_F1].timer, 20.0f);
  ASSERT_EQ(kavro_core_serial_frame_end(&frame, &bank), 0);
  // No source: audible for 20 ms of 5 ms frames, then skipped.
  int audible_ms = 0;
  for (int i = 0; i < 10; ++i) {
    ASSERT_EQ(kavro_core_serial_frame_begin(&frame, &bank, &t, &p, 0, 0, 40, 8000), 0);
    if (frame.audible) audible_ms += 5;
    ASSERT_EQ(kavro_core_serial_frame_end(&frame, &bank), 0);
  }
  EXPECT_EQ(audible_ms, 20);
  EXPECT_EQ(bank.stages[KAVRO_CASCADE_F1].timer, 0.0f);
  EXPECT_EQ(bank.stages[KAVRO_CASCADE_F1].y1, 0.0f);
  // Bad input leaves the bank as it was.
  const kavro_core_cascade_bank saved = bank;
  p.pairs[KAVRO_CASCADE_F1 + 2].frequency = NAN;
  EXPECT_EQ(kavro_core_serial_frame_begin(&frame, &bank, &t, &p, 60, 0, 40, 8000), -1);
  EXPECT_EQ(0, std::memcmp(&saved, &bank, sizeof(bank)));
  p = vowel_pairs(700);
  p.formant_count = 9;
  EXPECT_EQ(kavro_core_serial_frame_begin(&frame, &bank, &t, &p, 60, 0, 40, 8000), -1);
}

// A tracheal pair the rules left at 0 Hz, whose zero takes a voice's own
// narrow bandwidth, is off: before, a pole and zero at 0 Hz of 90 and 15 Hz
// lifted everything above them by about 31 dB. A pair at 0 Hz with equal
// bandwidths stays off, and one at a real frequency stays on.
TEST(Cascade, APairLeftAtZeroHertzIsOffWhateverItsBandwidths) {
  const kavro_core_timing t = timing_at(8000);
  const struct {
    float pole_hz, pole_bw, zero_hz, zero_bw;
    bool off;
  } cases[] = {{0, 90, 0, 15, true}, {0, 90, 0, 90, true}, {250, 90, 250, 15, false}};
  for (const auto& c : cases) {
    kavro_core_cascade_bank bank{};
    kavro_core_cascade_frame frame{};
    kavro_core_frame_pairs p = vowel_pairs(700);
    p.pairs[KAVRO_CASCADE_TRACHEAL_POLE] = {c.pole_hz, c.pole_bw};
    p.pairs[KAVRO_CASCADE_TRACHEAL_ZERO] = {c.zero_hz, c.zero_bw};
    ASSERT_EQ(kavro_core_serial_frame_begin(&frame, &bank, &t, &p, 60, 0, 80, 8000), 0) << c.pole_hz;
    EXPECT_EQ(bank.stages[KAVRO_CASCADE_TRACHEAL_POLE].timer, c.off ? 0.0f : 20.0f) << c.pole_hz << " " << c.zero_bw;
    EXPECT_EQ(bank.stages[KAVRO_CASCADE_TRACHEAL_ZERO].timer, c.off ? 0.0f : 20.0f) << c.pole_hz << " " << c.zero_bw;
  }
}

// Runs a voiced source for `n` samples in frames of 10 ms and returns the
// output, the mask and the sample indices at which periods began.
struct SourceRun {
  std::vector<float> out;
  std::vector<uint8_t> mask;
  std::vector<size_t> starts;
};

SourceRun run_source(float rate, float f0, float oq, int64_t amp, float di, size_t frames) {
  kavro_core_voiced_source s{};
  kavro_core_timing_set(&s.timing, rate);
  SourceRun run;
  for (size_t f = 0; f < frames; ++f) {
    kavro_core_modulation m{10.0f, 1.0f, f0, oq, amp, 0.0f, di, 1};
    EXPECT_EQ(kavro_core_voiced_begin_modulated_frame(&s, &m), 0);
    while (s.frame_left > 0) {
      if (kavro_core_voiced_period_remaining(&s) == 0) run.starts.push_back(run.out.size());
      float x;
      uint8_t k;
      EXPECT_EQ(kavro_core_voiced_fill_frame_with_mask(&s, &x, &k, 1), 0);
      run.out.push_back(x);
      run.mask.push_back(k);
    }
    EXPECT_EQ(kavro_core_voiced_end_modulated_frame(&s), 0);
  }
  return run;
}

TEST(VoicedSource, FractionalPeriodsFollowTheCarry) {
  const SourceRun run = run_source(11025, 1000, 50, 60, 0, 10);
  ASSERT_GE(run.starts.size(), 9u);
  std::vector<size_t> lengths;
  for (size_t i = 1; i < run.starts.size(); ++i) lengths.push_back(run.starts[i] - run.starts[i - 1]);
  const std::vector<size_t> expected = {111, 110, 110, 110, 111, 110, 110, 110};
  EXPECT_EQ(std::vector<size_t>(lengths.begin(), lengths.begin() + 8), expected);
}

TEST(VoicedSource, PulsePeakClosureAndMask) {
  const SourceRun run = run_source(11025, 1000, 50, 60, 0, 3);
  const double level = kavro_core_level(60);
  float peak = 0, trough = 0;
  for (size_t i = run.starts[1]; i < run.starts[2]; ++i) {
    peak = std::max(peak, run.out[i]);
    trough = std::min(trough, run.out[i]);
  }
  EXPECT_NEAR(peak / level, 4.617188, 4.617188 * 0.002);
  // The pulse closes between two samples: the last sample sits a little
  // above the closing value.
  EXPECT_LT(trough / level, -12.0);
  EXPECT_GT(trough / level, -13.851564);
  // Mask: 0 in the open phase, 1 in the closed phase.
  size_t closed = 0;
  for (size_t i = run.starts[1]; i < run.starts[2]; ++i) closed += run.mask[i];
  EXPECT_NEAR(static_cast<double>(closed), 55.0, 1.0);
  // Open quotient 100: no closed phase beyond the rounding of the open
  // length (at most one sample a period).
  const SourceRun open = run_source(11025, 1000, 100, 60, 0, 3);
  for (size_t p = 0; p + 1 < open.starts.size(); ++p) {
    size_t marked = 0;
    for (size_t i = open.starts[p]; i < open.starts[p + 1]; ++i) marked += open.mask[i];
    EXPECT_LE(marked, 1u) << "period " << p;
  }
}

TEST(VoicedSource, DiplophoniaHalvesAndDelaysEverySecondPulse) {
  const SourceRun plain = run_source(11025, 1000, 50, 60, 0, 6);
  const SourceRun dip = run_source(11025, 1000, 50, 60, 50, 6);
  ASSERT_EQ(plain.starts, dip.starts);
  auto peak_at = [](const SourceRun& r, size_t p, size_t* where) {
    float best = 0;
    for (size_t i = r.starts[p]; i < r.starts[p + 1]; ++i)
      if (r.out[i] > best) {
        best = r.out[i];
        *where = i;
      }
    return best;
  };
  size_t w0 = 0, w1 = 0, d0 = 0, d1 = 0;
  const float p0 = peak_at(plain, 2, &w0), q0 = peak_at(dip, 2, &d0);
  const float p1 = peak_at(plain, 3, &w1), q1 = peak_at(dip, 3, &d1);
  // One of two neighbouring periods is unchanged, the other halved and late.
  const bool second_changed = q0 == p0;
  const float changed_plain = second_changed ? p1 : p0, changed_dip = second_changed ? q1 : q0;
  const size_t shift = second_changed ? d1 - w1 : d0 - w0;
  EXPECT_NEAR(changed_dip / changed_plain, 0.5, 0.01);
  // Delay (1 - OQ) x 0.5 x T = 2.5 ms.
  EXPECT_NEAR(static_cast<double>(shift), 0.5 * 0.5 * 10.0 * 11.025, 1.0);
}

// Outside a frame a new f0 waits for the period under way to end, and a zero
// amplitude lets that period finish before the source falls silent.
TEST(VoicedSource, UnframedChangesTakeEffectAtThePeriodBoundary) {
  kavro_core_voiced_source s{};
  kavro_core_timing_set(&s.timing, 11025);
  ASSERT_EQ(kavro_core_voiced_begin_frame(&s, 60, 1000, 50), 0) << "the first call configures the source";
  std::vector<size_t> starts;
  std::vector<float> out;
  std::vector<uint8_t> mask;
  auto run = [&](size_t n) {
    for (size_t i = 0; i < n; ++i) {
      if (kavro_core_voiced_period_remaining(&s) == 0) starts.push_back(out.size());
      float x;
      uint8_t k;
      ASSERT_EQ(kavro_core_voiced_fill_with_mask(&s, &x, &k, 1), 0);
      out.push_back(x);
      mask.push_back(k);
    }
  };
  run(441 + 50);  // four periods of 100 Hz and the start of a fifth
  ASSERT_EQ(starts, (std::vector<size_t>{0, 111, 221, 331, 441}));
  ASSERT_EQ(kavro_core_voiced_begin_frame(&s, 60, 2000, 50), 0);
  run(61 + 8 * 56);
  ASSERT_GE(starts.size(), 14u);
  EXPECT_EQ(starts[5], 552u) << "the fifth period keeps its 100 Hz length";
  // At 200 Hz (55.125 samples) eight periods hold 441 samples.
  EXPECT_NEAR(static_cast<double>(starts[13] - starts[5]), 441.0, 1.0);
  for (size_t p = 5; p < 13; ++p) EXPECT_TRUE(starts[p + 1] - starts[p] == 55 || starts[p + 1] - starts[p] == 56);

  // Bad values are refused while the source runs.
  EXPECT_EQ(kavro_core_voiced_begin_frame(&s, 60, 0, 50), -1);
  EXPECT_EQ(kavro_core_voiced_begin_frame(&s, 60, 2000, 101), -1);
  EXPECT_EQ(kavro_core_voiced_begin_frame(nullptr, 60, 2000, 50), -1);

  const size_t left = static_cast<size_t>(kavro_core_voiced_period_remaining(&s));
  ASSERT_GT(left, 0u);
  ASSERT_EQ(kavro_core_voiced_begin_frame(&s, 0, 2000, 50), 0);
  const size_t from = out.size();
  run(left + 100);
  bool sounded = false;
  for (size_t i = from; i < from + left; ++i) sounded = sounded || out[i] != 0.0f;
  EXPECT_TRUE(sounded || left < 30) << "the period under way finishes";
  for (size_t i = from + left; i < out.size(); ++i) {
    ASSERT_EQ(out[i], 0.0f) << i;
    ASSERT_EQ(mask[i], 0) << i;
  }
  EXPECT_EQ(s.configured, 0) << "a silent source starts its next period afresh";
  EXPECT_EQ(kavro_core_voiced_period_remaining(&s), 0);
}

TEST(VoicedSource, NoOpenPhaseAndFullDiplophoniaStayFinite) {
  // Open quotient 0 and diplophonia 100 are valid frame values: they silence
  // the pulse (every pulse, or every second one) instead of failing.
  for (const auto& [oq, di] : {std::pair{0.0f, 0.0f}, std::pair{50.0f, 100.0f}}) {
    const SourceRun run = run_source(11025, 1000, oq, 60, di, 4);
    ASSERT_EQ(run.out.size(), 440u);
    bool any = false;
    for (float v : run.out) {
      ASSERT_TRUE(std::isfinite(v));
      any = any || v != 0.0f;
    }
    EXPECT_EQ(any, oq > 0.0f) << oq << " " << di;
  }
}

TEST(TiltPrefilter, TablesAndHighRateDesign) {
  kavro_core_prefilter p{};
  const kavro_core_timing t8 = timing_at(8000), t11 = timing_at(11025), t48 = timing_at(48000);
  ASSERT_EQ(kavro_core_glottal_prefilter_configure(&p, &t8, 35), 0);
  const kavro_core_resonator r35 = p.resonator;
  ASSERT_EQ(kavro_core_glottal_prefilter_configure(&p, &t8, 33), 0);
  EXPECT_EQ(r35.a, p.resonator.a);
  EXPECT_EQ(r35.b, p.resonator.b);
  EXPECT_EQ(r35.c, p.resonator.c);
  ASSERT_EQ(kavro_core_glottal_prefilter_configure(&p, &t11, 0), 0);
  EXPECT_EQ(p.resonator.timer, 0.0f);  // index 0: the source passes unchanged
  EXPECT_EQ(kavro_core_glottal_prefilter_configure(&p, &t11, 36), -1);
  ASSERT_EQ(kavro_core_glottal_prefilter_configure(&p, &t11, 7), 0);
  EXPECT_EQ(p.resonator.b, 0.657778f);
  EXPECT_EQ(p.resonator.timer, 20.0f);
  // Other rates: unity gain at 0 Hz, bandwidth 0.375 F.
  ASSERT_EQ(kavro_core_glottal_prefilter_configure(&p, &t48, 10), 0);
  EXPECT_NEAR(p.resonator.a + p.resonator.b + p.resonator.c, 1.0f, 1e-6);
  EXPECT_NEAR(-p.resonator.c, std::exp(-2 * M_PI * 0.375 * 2157 / 48000), 1e-6);
  // Designed at the classic rate: the poles keep their place in Hz.
  ASSERT_EQ(source_profile(&p, &t48, 10, 11025.0f), 0);
  const double r = std::sqrt(-static_cast<double>(p.resonator.c));
  const double r11 = std::sqrt(-static_cast<double>(kavro_glottal_11025_16000[10][2]));
  EXPECT_NEAR(std::log(r) * 48000, std::log(r11) * 11025, 1.0);
  EXPECT_NEAR(p.resonator.a / (1 - p.resonator.b - p.resonator.c),
              kavro_glottal_11025_16000[10][0] / (1 - kavro_glottal_11025_16000[10][1] - kavro_glottal_11025_16000[10][2]),
              1e-5);
}

TEST(Levels, PublishedTables) {
  EXPECT_EQ(kavro_core_level(0), 1.0);
  EXPECT_EQ(kavro_core_level(16), static_cast<double>(6.309574f));
  EXPECT_EQ(kavro_core_level(60), static_cast<double>(1000.0f));
  EXPECT_NEAR(kavro_core_level(57) / 707.9458, 1.0, 1e-6);
  EXPECT_EQ(kavro_core_level(500), kavro_core_level(400));
}

TEST(Noise, SequenceFromTheSeedAndMaskHalving) {
  kavro_core_noise g{};
  ASSERT_EQ(kavro_core_frication_configure(&g, 100, 1, 0, 0, 0.0f), 0);
  float x[4];
  const uint8_t mask[4] = {0, 1, 0, 1};
  ASSERT_EQ(kavro_core_frication_fill_with_mask(&g, x, mask, 4), 0);
  uint16_t s = 100;
  for (int i = 0; i < 4; ++i) {
    s = static_cast<uint16_t>(s * 20077u + 12345u);
    int16_t v = static_cast<int16_t>(s);
    if (mask[i]) v = static_cast<int16_t>(v >> 1);
    EXPECT_EQ(x[i], static_cast<float>(v)) << i;
  }
  EXPECT_EQ(g.state, s);
  // Inactive generators write zeros and keep their state.
  ASSERT_EQ(kavro_core_frication_configure(&g, 7, 0, 0, 0, 0.0f), 0);
  ASSERT_EQ(kavro_core_frication_fill_with_mask(&g, x, nullptr, 4), 0);
  EXPECT_EQ(x[0], 0.0f);
  EXPECT_EQ(g.state, 7);
  // Gains.
  ASSERT_EQ(kavro_core_aspiration_configure(&g, 1, 50, 4, 6), 0);
  EXPECT_FLOAT_EQ(g.gain, static_cast<float>(kavro_core_level(60)) * 0.000011921293f);
  ASSERT_EQ(kavro_core_aspiration_configure(&g, 1, -20, 4, 6), 0);
  EXPECT_EQ(g.gain, 0.0f);
  EXPECT_EQ(g.active, 1);
  ASSERT_EQ(kavro_core_frication_configure(&g, 1, 50, 4, 0, 10.0f), 0);
  EXPECT_FLOAT_EQ(g.gain, static_cast<float>(kavro_core_level(64)) * -3.359876e-9f);
  ASSERT_EQ(kavro_core_frication_configure(&g, 1, 5, 4, -7, -10.0f), 0);
  EXPECT_EQ(g.gain, 0.0f);
  EXPECT_TRUE(std::signbit(g.gain));
  ASSERT_EQ(kavro_core_frication_configure(&g, 1, 50, 4, 0, 0.0f), 0);
  EXPECT_EQ(g.gain, 0.0f);
  EXPECT_FALSE(std::signbit(g.gain));
  EXPECT_EQ(kavro_core_aspiration_configure(&g, 1, INT64_MAX, 4, 6), -1);
}

TEST(ParallelBank, AlternatingSignsCancelAndBypassOff) {
  const kavro_core_timing t = timing_at(11025);
  kavro_core_parallel_bank bank{};
  const float f[2] = {2500, 2500}, b[2] = {200, 200};
  const int64_t a[8] = {50, 50, 0, 0, 0, 0, 0, 0};
  ASSERT_EQ(kavro_core_frication_bank_configure(&bank, &t, f, b, a, 2, 60, 4, 0.0f, 0), 0);
  EXPECT_EQ(bank.resonators[0].a, -bank.resonators[1].a);
  std::vector<float> noise(200), out(200, 0.0f), scratch(200);
  kavro_core_noise g{};
  kavro_core_frication_configure(&g, 100, 60, 4, 0, 0.0f);
  kavro_core_frication_fill_with_mask(&g, noise.data(), nullptr, noise.size());
  ASSERT_EQ(kavro_core_frication_bank_mix(&bank, noise.data(), out.data(), scratch.data(), 200), 0);
  for (float v : out) EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(kavro_core_frication_bank_mix(&bank, noise.data(), noise.data(), scratch.data(), 200), -1);
  EXPECT_EQ(kavro_core_frication_bank_configure(&bank, &t, f, b, a, 9, 60, 4, 0.0f, 0), -1);
}

TEST(ParallelBank, MixGivesTheBitsOfItsResonatorsAddedInTurn) {
  // The mix runs sounding resonators together after their ramps; through
  // changing frames, over blocks long and short and with two to eight
  // resonators, the output and the resonator states are those of each
  // resonator filtering the noise and being added in order.
  for (float rate : {11025.0f, 48000.0f}) {
    for (int count : {2, 3, 5, 6, 7, 8}) {
      const kavro_core_timing t = timing_at(rate, rate > 11025 ? 11025.0f : 0.0f);
      kavro_core_parallel_bank bank{};
      kavro_core_noise g{};
      kavro_core_frication_configure(&g, 100, 60, 4, 0, 0.0f);
      for (int frame = 0; frame < 3; ++frame) {
        float f[8], b[8];
        int64_t a[8] = {};
        for (int i = 0; i < 8; ++i) {
          f[i] = 900.0f + 600.0f * i + 70.0f * frame;
          b[i] = 150.0f + 40.0f * i;
          if (i < count) a[i] = 40 + 3 * i - 5 * frame;
        }
        ASSERT_EQ(kavro_core_frication_bank_configure(&bank, &t, f, b, a, 8, 60, 4, 0.0f, 0), 0);
        for (int i = 0; i < 8; ++i) bank.resonators[i].timer = a[i] != 0 ? 20.0f : 0.0f;
        kavro_core_parallel_bank single = bank;
        for (size_t n : {1u, 3u, 9u, 200u}) {
          std::vector<float> noise(n), out(n, 0.25f), scratch(n);
          kavro_core_frication_fill_with_mask(&g, noise.data(), nullptr, n);
          std::vector<float> want = out;
          ASSERT_EQ(kavro_core_frication_bank_mix(&bank, noise.data(), out.data(), scratch.data(), n), 0);
          for (kavro_core_resonator& r : single.resonators) {
            if (r.timer == 0.0f) continue;
            std::vector<float> y = noise;
            ASSERT_EQ(kavro_core_resonator_process(&r, y.data(), n), 0);
            for (size_t k = 0; k < n; ++k) want[k] += y[k];
          }
          ASSERT_EQ(std::memcmp(out.data(), want.data(), n * sizeof(float)), 0) << rate << " " << count << " " << n;
          ASSERT_EQ(std::memcmp(&bank, &single, sizeof(bank)), 0) << rate << " " << count << " " << n;
        }
      }
    }
  }
}

TEST(ParallelBank, BypassLowPassHasUnitPowerAndRingsOutFor20ms) {
  kavro_core_timing t = timing_at(48000);
  t.noise_profile_rate = 16000.0f;
  kavro_core_parallel_bank bank{};
  const float f[5] = {700, 1220, 2600, 3300, 3750}, b[5] = {100, 100, 100, 100, 100};
  const int64_t a[8] = {0, 0, 0, 40, 0, 0, 0, 0};
  ASSERT_EQ(kavro_core_frication_bank_configure(&bank, &t, f, b, a, 5, 60, 4, 1.0f, 0), 0);
  EXPECT_EQ(bank.colour_rate, 16000.0f);
  EXPECT_GT(bank.lowpass_norm, 1.0);
  // The resonator's level is matched to its noise power at 16000 Hz.
  const double base = (1.0f - bank.resonators[3].b - bank.resonators[3].c) * -3.359876e-9 * kavro_core_level(104);
  const double ratio = kavro_core_resonator_power(3300, 100, 16000) / kavro_core_resonator_power(3300, 100, 48000);
  EXPECT_NEAR(bank.resonators[3].a / base, std::sqrt(ratio), 1e-4);

  kavro_core_parallel_envelope env{};
  ASSERT_EQ(kavro_core_frication_envelope_begin(&env, &bank, 60, a, 480, 48000), 0);
  EXPECT_EQ(kavro_core_frication_envelope_begin(&env, &bank, 60, a, 480, 48000), -1);
  ASSERT_EQ(kavro_core_frication_envelope_end(&env, &bank), 0);
  int running_ms = 0;
  const int64_t none[8] = {};
  for (int i = 0; i < 6; ++i) {
    ASSERT_EQ(kavro_core_frication_envelope_begin(&env, &bank, 0, none, 480, 48000), 0);
    if (bank.resonators[3].timer > 0) running_ms += 10;
    ASSERT_EQ(kavro_core_frication_envelope_end(&env, &bank), 0);
  }
  EXPECT_EQ(running_ms, 20);
  EXPECT_EQ(env.timer, 0.0f);
  EXPECT_EQ(kavro_core_frication_envelope_end(&env, &bank), -1);
}

}  // namespace
