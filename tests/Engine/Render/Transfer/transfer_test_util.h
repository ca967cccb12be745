// Helpers of the rate transfer tests: magnitude responses of FIRs and
// biquads, and a zeroed transfer record.
#pragma once

#include <cmath>
#include <complex>
#include <cstring>
#include <memory>
#include <numbers>

#include "Engine/Render/Transfer/transfer_internal.h"

namespace transfer_test {

using kavro::transfer::cplx;

inline std::unique_ptr<kavro_rate_transfer_state> record() {
  auto r = std::make_unique<kavro_rate_transfer_state>();
  std::memset(r.get(), 0, sizeof(*r));
  return r;
}

inline cplx unit(double f, double rate) { return std::polar(1.0, -2.0 * std::numbers::pi * f / rate); }

// Response of taps at frequency f (tap 0 the newest sample).
inline cplx fir_response(const float* taps, int n, double f, double rate) {
  cplx h = 0.0, z = 1.0;
  const cplx step = unit(f, rate);
  for (int k = 0; k < n; ++k) {
    h += static_cast<double>(taps[k]) * z;
    z *= step;
  }
  return h;
}

inline cplx biquad_response(const kavro_transfer_biquad& q, double f, double rate) {
  const double c[5] = {q.b0, q.b1, q.b2, q.a1, q.a2};
  return kavro::transfer::section_response(c, unit(f, rate));
}

inline double db(double magnitude) { return 20.0 * std::log10(magnitude); }

// The voice colour filters as analogue prototypes, evaluated on the warped
// axis of the bilinear map (s = j tan(pi f / rate), scaled to the filter's
// own frequency). They are written from the filters' definitions, not from
// the renderer's design code, so that a fault in the design cannot cancel
// itself. Valid for 0 < f < rate / 2.
inline cplx warped(double f, double rate, double f0) {
  return {0.0, std::tan(std::numbers::pi * f / rate) / std::tan(std::numbers::pi * f0 / rate)};
}

inline cplx analogue_peaking(double f, double rate, double f0, double q, double a) {
  const cplx s = warped(f, rate, f0);
  return (s * s + s * (a / q) + 1.0) / (s * s + s / (a * q) + 1.0);
}

// Shelf slope 1 (1/Q = sqrt 2); `lead` stands where the gain A leads the numerator.
inline cplx analogue_high_shelf(double f, double rate, double f0, double a, double lead) {
  const cplx s = warped(f, rate, f0);
  const double k = std::numbers::sqrt2 * std::sqrt(a);
  return lead * (a * s * s + k * s + 1.0) / (s * s + k * s + a);
}

// The fourth-order band filter: the prototype (p^2 + sqrt2 g p + g^2) /
// (p^2 + sqrt2 p + 1) at p = (s^2 + W1 W2) / (2.2 (W2 - W1) s).
inline cplx analogue_band(double f, double rate, int mellow) {
  const double f1 = mellow ? 3000.0 : 3500.0, f2 = 4000.0;
  const double g = mellow ? 0.81752303794365 : 1.1547819846894583;
  const double w1 = std::tan(std::numbers::pi * f1 / rate), w2 = std::tan(std::numbers::pi * f2 / rate);
  const cplx s(0.0, std::tan(std::numbers::pi * f / rate));
  const cplx p = (s * s + w1 * w2) / (2.2 * (w2 - w1) * s);
  return (p * p + std::numbers::sqrt2 * g * p + g * g) / (p * p + std::numbers::sqrt2 * p + 1.0);
}

constexpr double kThreeDbA = 1.1885022274370185;  // 10^(3/40)

// The colour the voice chain adds on purpose (presence shelf and peak, band
// filter), in dB.
inline double analogue_colour_db(double f, double rate, int mellow = 0) {
  const cplx shelf = analogue_high_shelf(f, rate, 4500.0, kThreeDbA, 1.1220184543019636);
  const cplx peak = 0.9440608762859234 * analogue_peaking(f, rate, 4600.0, 1.0, kThreeDbA);
  return db(std::abs(shelf * peak * analogue_band(f, rate, mellow)));
}

}  // namespace transfer_test
