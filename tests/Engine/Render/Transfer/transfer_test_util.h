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

}  // namespace transfer_test
