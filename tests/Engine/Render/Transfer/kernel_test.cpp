// The 512-point real transform and the minimum-phase kernel.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "tests/Engine/Render/Transfer/transfer_test_util.h"

namespace {

using namespace kavro::transfer;
using transfer_test::cplx;

TEST(RealTransform, MatchesNaiveDft) {
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> dist(-1.0, 1.0);
  double re[512], im[512], x[512];
  for (double& v : x) v = dist(gen);
  std::copy(x, x + 512, re);
  real_transform(re, im);
  for (int k = 0; k < 512; ++k) {
    std::complex<long double> sum = 0.0L;
    for (int n = 0; n < 512; ++n) {
      const long double phase = -2.0L * std::numbers::pi_v<long double> * ((k * n) % 512) / 512.0L;
      sum += static_cast<long double>(x[n]) * std::complex<long double>(std::cos(phase), std::sin(phase));
    }
    EXPECT_NEAR(re[k], static_cast<double>(sum.real()), 1e-11) << "bin " << k;
    EXPECT_NEAR(im[k], static_cast<double>(sum.imag()), 1e-11) << "bin " << k;
  }
}

TEST(RealTransform, ConstantGivesExactImpulse) {
  double re[512], im[512];
  std::fill(re, re + 512, 1.0);
  real_transform(re, im);
  EXPECT_EQ(re[0], 512.0);
  for (int k = 1; k < 512; ++k) {
    EXPECT_EQ(re[k], 0.0) << k;
    EXPECT_EQ(im[k], 0.0) << k;
  }
}

TEST(RealTransform, InverseGivesBackTheSamplesTimes512) {
  std::mt19937 gen(11);
  std::uniform_real_distribution<double> dist(-1.0, 1.0);
  double re[512], im[512], x[512], back[512];
  for (double& v : x) v = dist(gen);
  std::copy(x, x + 512, re);
  real_transform(re, im);
  inverse_real_transform(re, im, back);
  for (int n = 0; n < 512; ++n) EXPECT_NEAR(back[n] / 512.0, x[n], 1e-13) << "sample " << n;
  // A flat spectrum is an exact impulse.
  std::fill(re, re + 257, 3.0);
  std::fill(im, im + 257, 0.0);
  inverse_real_transform(re, im, back);
  EXPECT_EQ(back[0], 1536.0);
  for (int n = 1; n < 512; ++n) ASSERT_EQ(back[n], 0.0) << n;
}

TEST(RealTransform, ShortFormsGiveTheFullFormsBits) {
  // The inverse that makes only the first samples, and the transform of 129
  // taps followed by zeros, skip work whose results they do not need or
  // know beforehand: what they give must be the full transform's bits, on
  // every form of the butterflies.
  std::mt19937 gen(17);
  std::uniform_real_distribution<double> dist(-1.0, 1.0);
  std::vector<FirPath> paths{FirPath::sse2};
  if (fir_path_available(FirPath::avx)) paths.push_back(FirPath::avx);
  for (FirPath path : paths) {
    set_fir_path(path);
    for (int round = 0; round < 4; ++round) {
      double re[512], im[512];
      for (int k = 0; k < 257; ++k) {
        re[k] = dist(gen);
        im[k] = k == 0 || k == 256 ? 0.0 : dist(gen);
      }
      double full[512], part[512];
      inverse_real_transform(re, im, full);
      for (const int samples : {130, 66, 2}) {
        std::fill(part, part + 512, -7.0);
        inverse_real_transform(re, im, part, samples);
        EXPECT_EQ(std::memcmp(full, part, samples * sizeof(double)), 0) << samples << " samples";
      }

      float taps[129];
      for (float& t : taps) t = static_cast<float>(dist(gen));
      if (round == 1) std::fill(taps + 40, taps + 129, 0.0f);  // zeros among the taps
      double x[512] = {}, xi[512], tr[512], ti[512];
      for (int n = 0; n < 129; ++n) x[n] = taps[n];
      real_transform_bins(x, xi);
      taps_transform_bins(taps, tr, ti);
      for (int k = 0; k < 257; ++k) {
        ASSERT_EQ(x[k] * x[k] + xi[k] * xi[k], tr[k] * tr[k] + ti[k] * ti[k]) << "bin " << k;
        if (x[k] != 0.0) {
          ASSERT_EQ(x[k], tr[k]) << "bin " << k;
        }
        if (xi[k] != 0.0) {
          ASSERT_EQ(xi[k], ti[k]) << "bin " << k;
        }
      }
    }
  }
  reset_fir_path();
}

std::vector<float> kernel(const std::vector<double>& grid, int normalise, uint32_t tap_count = 129) {
  auto r = transfer_test::record();
  r->tap_count = tap_count;
  double work[512] = {};
  std::copy(grid.begin(), grid.end(), work);
  causal_kernel(r.get(), work, normalise);
  return std::vector<float>(r->taps_target, r->taps_target + 129);
}

TEST(CausalKernel, FlatGridsGiveSingleTap) {
  struct Case {
    double value;
    int normalise;
    float tap0;
  } cases[] = {
      {1.0, 0, 1.0f}, {1.0, 1, 1.0f}, {0.5, 0, 0.5f}, {0.5, 1, 1.0f},
      // A zero magnitude is floored at 1e-12; the taps then sum to no more
      // than 1e-12, so normalisation leaves them alone.
      {0.0, 0, 1e-12f}, {0.0, 1, 1e-12f},
  };
  for (const Case& c : cases) {
    const auto taps = kernel(std::vector<double>(257, c.value), c.normalise);
    EXPECT_NEAR(taps[0], c.tap0, 1e-6 * c.tap0) << c.value << " normalise " << c.normalise;
    for (int n = 1; n < 129; ++n) ASSERT_NEAR(taps[n], 0.0f, 1e-7 * c.tap0) << c.value << " tap " << n;
  }
  // The identity is exact, not merely close.
  const auto identity = kernel(std::vector<double>(257, 1.0), 1);
  EXPECT_EQ(identity[0], 1.0f);
  for (int n = 1; n < 129; ++n) EXPECT_EQ(identity[n], 0.0f) << n;
}

TEST(CausalKernel, RecoversMinimumPhaseFilterFromItsMagnitude) {
  // |1 - 0.5 z^-1| has the minimum-phase impulse response (1, -0.5); the
  // kernel must find it from the magnitudes alone.
  std::vector<double> grid(257);
  for (int k = 0; k < 257; ++k)
    grid[k] = std::abs(1.0 - 0.5 * std::polar(1.0, -2.0 * std::numbers::pi * k / 512.0));
  const auto taps = kernel(grid, 0);
  EXPECT_NEAR(taps[0], 1.0f, 1e-6);
  EXPECT_NEAR(taps[1], -0.5f, 1e-6);
  for (int n = 2; n < 129; ++n) EXPECT_NEAR(taps[n], 0.0f, 1e-6) << n;
}

TEST(CausalKernel, EveryTransformFormGivesTheSameBits) {
  // The SSE2 and AVX butterflies do the same operations: the transform and
  // a kernel with a sharp resonance come out bit for bit the same.
  if (!fir_path_available(FirPath::avx)) GTEST_SKIP() << "no AVX on this processor";
  std::vector<double> grid(257);
  for (int k = 0; k < 257; ++k) {
    const cplx z = std::polar(1.0, -2.0 * std::numbers::pi * k / 512.0);
    grid[k] = 1.0 / std::abs(1.0 - 1.9 * std::cos(0.3) * z + 0.9025 * z * z);
  }
  std::mt19937 gen(13);
  std::uniform_real_distribution<double> dist(-1.0, 1.0);
  double x[512];
  for (double& v : x) v = dist(gen);
  auto run = [&](FirPath path) {
    set_fir_path(path);
    std::vector<double> out(x, x + 512), im(512);
    real_transform(out.data(), im.data());
    out.insert(out.end(), im.begin(), im.end());
    for (float t : kernel(grid, 1)) out.push_back(t);
    return out;
  };
  const std::vector<double> sse2 = run(FirPath::sse2), avx = run(FirPath::avx);
  ASSERT_EQ(sse2.size(), avx.size());
  EXPECT_EQ(std::memcmp(sse2.data(), avx.data(), sse2.size() * sizeof(double)), 0);
  if (fir_path_available(FirPath::fma)) {  // fused only in the FIR: the fits are AVX's
    const std::vector<double> fused = run(FirPath::fma);
    ASSERT_EQ(fused.size(), avx.size());
    EXPECT_EQ(std::memcmp(fused.data(), avx.data(), avx.size() * sizeof(double)), 0);
  }
  reset_fir_path();
}

TEST(CausalKernel, WindowsToTheTapCount) {
  EXPECT_EQ(tap_window(129, 95), 1.0);
  EXPECT_EQ(tap_window(129, 96), 1.0);
  EXPECT_NEAR(tap_window(129, 112), 0.5, 1e-15);
  EXPECT_NEAR(tap_window(129, 128), 0.0, 1e-15);
  EXPECT_EQ(tap_window(0, 112), tap_window(129, 112));  // 0 means 129
  EXPECT_EQ(tap_window(65, 48), 1.0);
  EXPECT_NEAR(tap_window(65, 56), 0.5, 1e-15);
  EXPECT_EQ(tap_window(65, 65), 0.0);
  EXPECT_EQ(tap_window(65, 128), 0.0);

  // A long response (a sharp resonance) shows the windows in the taps.
  std::vector<double> grid(257);
  for (int k = 0; k < 257; ++k) {
    const cplx z = std::polar(1.0, -2.0 * std::numbers::pi * k / 512.0);
    grid[k] = 1.0 / std::abs(1.0 - 1.9 * std::cos(0.3) * z + 0.9025 * z * z);
  }
  const auto long_taps = kernel(grid, 0, 129);
  const auto short_taps = kernel(grid, 0, 65);
  for (int n = 0; n < 48; ++n) EXPECT_EQ(short_taps[n], long_taps[n]) << n;
  EXPECT_NEAR(short_taps[56], 0.5f * long_taps[56], 1e-6f * std::fabs(long_taps[56]) + 1e-12f);
  for (int n = 65; n < 129; ++n) EXPECT_EQ(short_taps[n], 0.0f) << n;
  EXPECT_NE(long_taps[100], 0.0f);
  EXPECT_EQ(long_taps[128], 0.0f);
}

}  // namespace
