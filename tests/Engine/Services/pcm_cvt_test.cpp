// The rate converter against double-precision references: the fixed-point
// cosine/sine and square root, the filter bank against a Kaiser-windowed
// sinc, the sinc path's pass-band ripple and stop-band attenuation, and
// the simple methods against their formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "Engine/Services/pcm_cvt.h"

namespace {

// Results in Q30 stand for value times 2^30, so one is 1 << 30; the sines and cosines and the taps
// of the filter bank are divided by this before they are compared.
constexpr double kQ30 = 1073741824.0;

// Ties pcm_cvt_ctor and pcm_cvt_dtor to a scope, so a failed ASSERT that leaves the test early
// still releases the converter. Call rates before run.
struct Converter {
  pcm_cvt cvt{};
  Converter() { pcm_cvt_ctor(&cvt); }
  ~Converter() { pcm_cvt_dtor(&cvt); }
  // The answer of pcm_cvt_setSource is dropped: the pair is judged when the destination is set, so
  // a bad source rate such as 0 has to show in the value returned here.
  int32_t rates(int32_t s, int32_t d) {
    const pcm_format_head src{0, s}, dst{0, d};
    pcm_cvt_setSource(&cvt, &src);
    return pcm_cvt_setDest(&cvt, &dst);
  }
  std::vector<int32_t> run(const std::vector<int32_t>& in) {
    const int32_t* data = nullptr;
    int32_t bytes = 0;
    // Sizes go in and come out in bytes, four per sample. EXPECT is used because ASSERT cannot
    // return from a function that yields a value.
    EXPECT_EQ(pcm_cvt_convert(&cvt, in.data(), static_cast<int32_t>(4 * in.size()), &data, &bytes), 0);
    // The result is copied because data points to memory this vector does not own; at equal rates
    // it is the caller's input itself.
    return std::vector<int32_t>(data, data + bytes / 4);
  }
};

std::vector<int32_t> tone(double freq, double rate, int n, double amplitude = 20000.0) {
  std::vector<int32_t> v(static_cast<std::size_t>(n));
  // Rounding to the nearest integer keeps the error of each sample within half a unit; truncation
  // would distort the tone and raise the floor that the attenuation checks measure against.
  for (int i = 0; i < n; ++i) v[i] = static_cast<int32_t>(std::lround(amplitude * std::sin(2 * M_PI * freq * i / rate)));
  return v;
}

// Amplitude of the component at freq in y (least squares over sine and
// cosine), skipping the filter's start.
double amplitude_at(const std::vector<int32_t>& y, double freq, double rate, std::size_t skip) {
  // Solves the 2x2 normal equations for y = a*sin + b*cos by Cramer's rule. Taking hypot(a, b)
  // makes the answer independent of phase, so the filter's delay does not matter, and the span
  // need not hold whole cycles. freq must lie strictly between 0 and rate / 2: at either end the
  // sine column vanishes and det is zero.
  double ss = 0, sc = 0, cc = 0, ys = 0, yc = 0;
  for (std::size_t i = skip; i < y.size(); ++i) {
    const double s = std::sin(2 * M_PI * freq * i / rate), c = std::cos(2 * M_PI * freq * i / rate);
    ss += s * s, sc += s * c, cc += c * c, ys += y[i] * s, yc += y[i] * c;
  }
  const double det = ss * cc - sc * sc;
  const double a = (ys * cc - yc * sc) / det, b = (yc * ss - ys * sc) / det;
  return std::hypot(a, b);
}

TEST(FixedPoint, SquareRootIsTheFloor) {
  EXPECT_EQ(fx_isqrt(15), 3u);
  EXPECT_EQ(fx_isqrt(16), 4u);
  EXPECT_EQ(fx_isqrt(0), 0u);
  EXPECT_EQ(fx_isqrt(UINT64_MAX), 4294967295u);
  std::mt19937_64 rng(7);
  for (int k = 0; k < 2000; ++k) {
    // The growing shift spreads the arguments over all bit lengths; unshifted values would nearly
    // all be close to 64 bits long.
    const uint64_t a = rng() >> (k % 64);
    const uint64_t r = fx_isqrt(a);
    // Both products need 128 bits: for the largest root, 4294967295, (r + 1) squared is 2^64 and
    // would wrap to 0.
    EXPECT_LE(static_cast<unsigned __int128>(r) * r, a);
    EXPECT_GT(static_cast<unsigned __int128>(r + 1) * (r + 1), a);
  }
}

TEST(FixedPoint, CosineAndSineFollowTheUnitCircleInEveryOctant) {
  int32_t c = 0, s = 0;
  // The angle is a fraction of a full turn, numerator then denominator, so 1/8 is 45 degrees and
  // both results are the square root of one half.
  fx_cos_sin(1, 8, &c, &s);
  EXPECT_NEAR(c, 0.70710678 * kQ30, 4);
  EXPECT_NEAR(s, 0.70710678 * kQ30, 4);
  fx_cos_sin(0, 8, &c, &s);
  EXPECT_EQ(c, 1 << 30);
  EXPECT_EQ(s, 0);
  // Every octant, negative angles and numerators beyond one turn.
  for (int64_t num = -1000; num <= 3000; num += 7) {
    // With 997 as denominator the angles run from just over one turn backwards to just over three
    // turns forwards, and the step of 7 keeps them from settling on octant borders.
    fx_cos_sin(num, 997, &c, &s);
    const double a = 2 * M_PI * static_cast<double>(num) / 997.0;
    EXPECT_NEAR(c / kQ30, std::cos(a), 4e-9) << num;
    EXPECT_NEAR(s / kQ30, std::sin(a), 4e-9) << num;
  }
}

TEST(FixedPoint, BesselSeriesMatchesTheLibrary) {
  // The argument is half the Bessel argument in Q26: 4 << 26 is 4.0 and stands for I0(8), 1 << 25
  // is 0.5 and stands for I0(1). The result is Q26 too, hence the division by 2^26.
  EXPECT_NEAR(pvv::pcm::bessel_i0_q26(4 << 26) / 67108864.0, std::cyl_bessel_i(0.0, 8.0), 1e-5);
  EXPECT_NEAR(pvv::pcm::bessel_i0_q26(1 << 25) / 67108864.0, std::cyl_bessel_i(0.0, 1.0), 1e-6);
}

TEST(Settings, TextsReadAsTheirMethodsTapsAndCutoffs) {
  using namespace pvv::pcm;
  // Unset or unknown text falls back to sinc, and the match is case-sensitive, so "Zeros" is
  // unknown.
  EXPECT_EQ(parse_method(nullptr), kPcmSinc);
  EXPECT_EQ(parse_method("zeros"), kPcmZeros);
  EXPECT_EQ(parse_method("linear"), kPcmLinear);
  EXPECT_EQ(parse_method("hold"), kPcmHold);
  EXPECT_EQ(parse_method("cubic"), kPcmCubic);
  EXPECT_EQ(parse_method("Zeros"), kPcmSinc);
  // Accepted counts run from 8 to 256 and odd ones drop to the even number below, 33 to 32.
  // Anything out of range, empty or with trailing text gives the default of 192 and is not
  // clamped.
  const struct {
    const char* text;
    int32_t taps;
  } taps[] = {{nullptr, 192}, {"7", 192}, {"257", 192}, {"9", 8}, {"33", 32}, {"8", 8}, {"256", 256}, {"64x", 192}, {"", 192}};
  for (const auto& t : taps) EXPECT_EQ(parse_taps(t.text), t.taps) << (t.text ? t.text : "unset");
  // Cut-offs are held in ten-thousandths, so 0.91234 becomes 9123. The limits 0.5 and 1.0 are
  // themselves accepted; values beyond them give the default 9800.
  const struct {
    const char* text;
    int32_t cutoff;
  } cutoffs[] = {{nullptr, 9800}, {"0.5", 5000}, {"1.0", 10000}, {"0.91234", 9123}, {"0.49", 9800}, {"1.01", 9800}, {"abc", 9800}};
  for (const auto& t : cutoffs) EXPECT_EQ(parse_cutoff(t.text), t.cutoff) << (t.text ? t.text : "unset");
}

TEST(Converter, EqualRatesAndNullBlocksAreHandedBack) {
  Converter c;
  ASSERT_EQ(c.rates(11025, 11025), 0);
  const int32_t block[3] = {1, -2, 3};
  const int32_t* data = nullptr;
  int32_t bytes = 0;
  ASSERT_EQ(pcm_cvt_convert(&c.cvt, block, 12, &data, &bytes), 0);
  // The same pointer must come back, not a copy, so at equal rates the output lives only as long
  // as the input block.
  EXPECT_EQ(data, block);
  EXPECT_EQ(bytes, 12);
  ASSERT_EQ(c.rates(11025, 22050), 0);
  // A null block is passed through with its size untouched: 40 bytes stay 40, although this rate
  // pair would double them.
  ASSERT_EQ(pcm_cvt_convert(&c.cvt, nullptr, 40, &data, &bytes), 0);
  EXPECT_EQ(data, nullptr);
  EXPECT_EQ(bytes, 40);
}

TEST(Converter, DownsamplingIsSincAndLimitedToHalfTheRate) {
  Converter c;
  EXPECT_EQ(c.rates(22050, 8000), -1) << "more than 2x downsampling";
  EXPECT_EQ(c.rates(0, 8000), -1);
  EXPECT_EQ(c.rates(1, 0), -1);
  // Refused rates leave no filter, and conversion says so instead of
  // running one.
  const int32_t block[2] = {1, 2};
  const int32_t* data = nullptr;
  int32_t bytes = 0;
  EXPECT_EQ(pcm_cvt_convert(&c.cvt, block, 8, &data, &bytes), -1);
  EXPECT_EQ(c.rates(11025, 5512), -1) << "2.0002x: more than 2x";
  // The limit includes exactly 2x: 11026 is twice 5513.
  EXPECT_EQ(c.rates(11026, 5513), 0);
  ASSERT_EQ(c.rates(22050, 11025), 0);
  EXPECT_EQ(c.cvt.method, kPcmSinc);
  // 96 zero crossings on each side reach 96 * 22050 / 11025 = 192 input samples when the rate is
  // halved, because the crossings are spaced by the lower rate. The greatest common divisor of the
  // rates is 11025, which gives step 11025 and 11025 / 11025 = 1 phase.
  EXPECT_EQ(c.cvt.half_taps, 96);
  EXPECT_EQ(c.cvt.half_length, 192);
  EXPECT_EQ(c.cvt.phases, 1);
  EXPECT_EQ(c.cvt.step, 11025);
}

TEST(Converter, EveryPhaseOfTheBankSumsToExactlyOne) {
  const struct {
    int32_t s, d;
  } pairs[] = {{11025, 22050}, {22050, 11025}, {8000, 44100}, {11025, 48000}, {11025, 16000}, {16000, 11025}, {8000, 8001 * 3}};
  for (const auto& p : pairs) {
    pcm_cvt cvt{};
    pcm_cvt_ctor(&cvt);
    // pcm_resample_start answers 1 for success and 0 for refusal, unlike the 0 and -1 of the
    // setters.
    ASSERT_EQ(pcm_resample_start(&cvt, p.s, p.d, kPcmSinc), 1);
    EXPECT_LE(cvt.phases, kPcmMaxPhases);
    const int32_t length = 2 * cvt.half_length;
    for (int32_t ph = 0; ph < cvt.phases; ++ph) {
      int64_t sum = 0;
      // The bank stores one phase after another, length taps each. An exact sum gives every phase
      // the same gain for a constant signal; sums differing by phase would put a ripple on it.
      for (int32_t k = 0; k < length; ++k) sum += cvt.bank[ph * length + k];
      ASSERT_EQ(sum, int64_t{1} << 30) << p.s << "->" << p.d << " phase " << ph;
    }
    pcm_cvt_dtor(&cvt);
  }
  // A filter reaching further back than the history is refused.
  pcm_cvt far{};
  pcm_cvt_ctor(&far);
  EXPECT_EQ(pcm_resample_start(&far, 22050, 5000, kPcmSinc), 0);
  EXPECT_EQ(far.bank, nullptr);
  pcm_cvt_dtor(&far);
  // 8000 -> 24003 has 24003 phases by the gcd: more than the bank holds, so
  // phases are chosen by rounding.
  pcm_cvt cvt{};
  pcm_cvt_ctor(&cvt);
  ASSERT_EQ(pcm_resample_start(&cvt, 8000, 24003, kPcmSinc), 1);
  // Here the phase count is capped at 2048, and step 0 marks a bank whose phases are not exact
  // multiples of a common divisor.
  EXPECT_EQ(cvt.phases, 2048);
  EXPECT_EQ(cvt.step, 0);
  pcm_cvt_dtor(&cvt);
}

// The bank against the same filter designed in double precision: Kaiser
// window (beta 8) times the cut-off sinc, each phase normalised. Where a
// tap falls between the table's entries (1/128 of a zero crossing apart)
// the linear interpolation adds up to about 1e-4.
TEST(Converter, BankMatchesADoublePrecisionKaiserSinc) {
  const struct {
    int32_t s, d;
    double tolerance;
  } cases[] = {{11025, 22050, 2e-6}, {22050, 11025, 2e-6}, {11025, 16000, 1e-4}};
  for (const auto& [s, d, tolerance] : cases) {
    pcm_cvt cvt{};
    pcm_cvt_ctor(&cvt);
    ASSERT_EQ(pcm_resample_start(&cvt, s, d, kPcmSinc), 1);
    const double c = 0.98, ht = cvt.half_taps, M = std::max(s, d);
    const int32_t length = 2 * cvt.half_length;
    double worst = 0;
    for (int32_t p = 0; p < cvt.phases; ++p) {
      std::vector<double> h(static_cast<std::size_t>(length));
      double sum = 0;
      for (int32_t k = 1; k <= length; ++k) {
        const double I = static_cast<double>(d) * (k - cvt.half_length) + M * ht - static_cast<double>(p) * cvt.step;
        const double t = (I / M - ht);  // zero crossings from the centre
        double v = 0;
        // I > 0 is the same as t > -ht, so taps on or outside the window's edge stay zero and the
        // square root below never gets a negative argument.
        if (I > 0 && t < ht) {
          const double w = std::cyl_bessel_i(0.0, 8.0 * std::sqrt(1 - (t / ht) * (t / ht))) / std::cyl_bessel_i(0.0, 8.0);
          // At the centre the quotient would be 0 / 0; its limit is c, and the window is 1 there.
          v = t == 0 ? c : w * std::sin(M_PI * c * t) / (M_PI * t);
        }
        h[k - 1] = v;
        sum += v;
      }
      for (int32_t k = 0; k < length; ++k)
        worst = std::max(worst, std::fabs(cvt.bank[p * length + k] / kQ30 - h[k] / sum));
    }
    EXPECT_LT(worst, tolerance) << s << "->" << d;
    pcm_cvt_dtor(&cvt);
  }
}

TEST(Converter, SincUpsamplingKeepsThePassBandFlatAndRemovesImages) {
  double low = 1e9, high = 0, worst_image = 0;
  for (double f : {200.0, 1000.0, 2500.0, 4000.0, 5000.0}) {
    // A fresh converter for each frequency keeps the previous tone out of the history.
    Converter c;
    ASSERT_EQ(c.rates(11025, 22050), 0);
    const std::vector<int32_t> y = c.run(tone(f, 11025, 8192));
    ASSERT_EQ(y.size(), 16384u);
    // The first 1024 outputs are skipped because there the filter still reaches back into the
    // silence before the tone.
    const double a = amplitude_at(y, f, 22050, 1024);
    low = std::min(low, a), high = std::max(high, a);
    // Doubling the rate mirrors a tone at f to 11025 - f, so 1000 Hz has its image at 10025 Hz.
    // The limit of -75 dB is about 3.6 units for an amplitude of 20000.
    worst_image = std::max(worst_image, amplitude_at(y, 11025 - f, 22050, 1024) / a);
  }
  EXPECT_LT(20 * std::log10(high / low), 0.02) << "pass-band ripple in dB";
  EXPECT_LT(20 * std::log10(worst_image), -75.0) << "image attenuation in dB";
}

TEST(Converter, SincDownsamplingRemovesWhatWouldAlias) {
  Converter c;
  ASSERT_EQ(c.rates(22050, 11025), 0);
  std::vector<int32_t> in = tone(2000, 22050, 16384, 10000);
  // 8000 Hz is above half the new rate, 5512.5 Hz, and would fold to 11025 - 8000 = 3025 Hz, the
  // frequency measured at the end.
  const std::vector<int32_t> high = tone(8000, 22050, 16384, 10000);
  for (std::size_t i = 0; i < in.size(); ++i) in[i] += high[i];
  const std::vector<int32_t> y = c.run(in);
  ASSERT_EQ(y.size(), 8192u);
  const double kept = amplitude_at(y, 2000, 11025, 512);
  EXPECT_NEAR(kept, 10000, 10);
  EXPECT_LT(20 * std::log10(amplitude_at(y, 11025 - 8000, 11025, 512) / kept), -75.0);
}

TEST(Converter, BlocksJoinSeamlesslyThroughTheHistory) {
  const std::vector<int32_t> in = tone(1234, 11025, 3000);
  for (int32_t method : {kPcmHold, kPcmLinear, kPcmCubic, kPcmSinc}) {
    pcm_cvt whole{}, parts{};
    pcm_cvt_ctor(&whole);
    pcm_cvt_ctor(&parts);
    ASSERT_EQ(pcm_resample_start(&whole, 11025, 16000, method), 1);
    ASSERT_EQ(pcm_resample_start(&parts, 11025, 16000, method), 1);
    std::vector<int32_t> a(5000), b(5000);
    const int32_t na = pcm_resample(&whole, in.data(), 3000, a.data());
    int32_t nb = 0;
    for (int32_t at : {0, 7, 300, 1000, 2999}) {
      // The blocks hold 7, 293, 700, 1999 and 1 samples, so some are shorter than the sinc filter
      // and must draw on the history of several earlier blocks.
      const int32_t next = at == 0 ? 7 : at == 7 ? 300 : at == 300 ? 1000 : at == 1000 ? 2999 : 3000;
      nb += pcm_resample(&parts, in.data() + at, next - at, b.data() + nb);
    }
    ASSERT_EQ(na, nb) << method;
    a.resize(na), b.resize(nb);
    EXPECT_EQ(a, b) << method;
    pcm_cvt_dtor(&whole);
    pcm_cvt_dtor(&parts);
  }
}

TEST(Converter, ZeroInsertionLeavesEverySecondSampleZero) {
  pcm_cvt cvt{};
  pcm_cvt_ctor(&cvt);
  ASSERT_EQ(pcm_resample_start(&cvt, 11025, 22050, kPcmZeros), 1);
  const int32_t in[4] = {5, -6, 7, 8};
  int32_t out[8] = {};
  ASSERT_EQ(pcm_resample(&cvt, in, 4, out), 8);
  const int32_t want[8] = {5, 0, -6, 0, 7, 0, 8, 0};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(out[k], want[k]) << k;
  pcm_cvt_dtor(&cvt);
}

// Hold, linear and cubic against their formulas in double precision, with
// the block's neighbours before it taken from the previous block.
TEST(Converter, SimpleMethodsFollowTheirFormulas) {
  std::mt19937 rng(3);
  std::uniform_int_distribution<int32_t> sample(-30000, 30000);
  std::vector<int32_t> in(400);
  for (auto& v : in) v = sample(rng);
  const int64_t S = 8000, D = 11025;
  for (int32_t method : {kPcmHold, kPcmLinear, kPcmCubic}) {
    pcm_cvt cvt{};
    pcm_cvt_ctor(&cvt);
    ASSERT_EQ(pcm_resample_start(&cvt, S, D, method), 1);
    std::vector<int32_t> out(600);
    const int32_t n = pcm_resample(&cvt, in.data(), 400, out.data());
    // Output j sits at input position j * S / D, and those before 400 are produced: 400 * 11025 /
    // 8000 = 551.25 rounds up to 552.
    ASSERT_EQ(n, (400 * D + S - 1) / S);
    // Samples before the first are zero because a newly started converter has a silent history.
    auto x = [&](int64_t k) -> double { return k < 0 ? 0.0 : in[static_cast<std::size_t>(std::min<int64_t>(k, 399))]; };
    for (int32_t j = 0; j < n; ++j) {
      const int64_t e = j * S, i = e / D;
      // For j = 2, e is 16000, so i is 1 and t is 4975 / 11025, about 0.45. Linear then lies
      // between x(0) and x(1), one sample late, and cubic between x(i - 2) and x(i - 1), two late;
      // neither needs a sample after x(i).
      const double t = static_cast<double>(e % D) / D;
      double want = 0;
      if (method == kPcmHold) want = x(i);
      if (method == kPcmLinear) want = x(i - 1) + (x(i) - x(i - 1)) * t;
      if (method == kPcmCubic) {
        const double w = x(i - 3), v = x(i - 2), u = x(i - 1), a = x(i);
        want = v + t / 2 * ((u - w) + t * ((2 * w - 5 * v + 4 * u - a) + t * (3 * v - 3 * u + a - w)));
      }
      // The cubic can overshoot its neighbours, so the reference is limited to the 16-bit range as
      // the output is.
      want = std::clamp(want, -32768.0, 32767.0);
      ASSERT_NEAR(out[j], want, method == kPcmCubic ? 1.0 : 0.5) << "method " << method << " sample " << j;
    }
    pcm_cvt_dtor(&cvt);
  }
}

TEST(Converter, TheSharedDoNothingAnswersZero) {
  EXPECT_EQ(pcm_close(), 0);
  EXPECT_EQ(pcm_write(nullptr, 1, 2), 0);
  EXPECT_EQ(cm_voiceIsConcatenative(5), 0);
  // Both names must have the same address, so giving either one its own body fails here even if it
  // still returns 0.
  EXPECT_EQ(&pcm_open, &cm_setRillmarParam2);
}

}  // namespace
