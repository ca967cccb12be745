/*
 * Turns a rate fraction into a speed factor, its wording and an SSML percentage; both scales
 * change slope at 0.5, the normal speed.
 */
#include "Shared/SpeechRate.h"

#include "Platform/log.h"

#include <charconv>
#include <cmath>

namespace parlandor::SpeechRate {

double factor(double fraction) {
  double f = fraction;
  if (!(f > 0)) f = 0;  // NaN too
  if (f >= 1) f = 1;
  // The level runs from -10 to 18: 0.75 gives 9, and 3^0.9 is about 2.7.
  const double level = f <= 0.5 ? -10.0 * (1.0 - 2.0 * f) : 18.0 * (2.0 * f - 1.0);
  return std::pow(3.0, level / 10.0);
}

std::string describe(double fraction) {
  const double x = factor(fraction);
  if (std::fabs(x - 1.0) < 0.03) return "normal speed";
  return platform::fixed(x, 1) + " times normal";
}

double percentOfFraction(double fraction) {
  double f = fraction;
  if (!(f > 0)) f = 0;
  if (f >= 1) f = 1;
  return f <= 0.5 ? 200.0 * f : 100.0 + 600.0 * (f - 0.5);
}

}  // namespace parlandor::SpeechRate
