// The words beside the preview's rate slider: what speed a rate fraction
// (0..1, the scale speech requests carry) gives the voices.
#pragma once

#include <string>

namespace parlandor::SpeechRate {

// The speed factor at a fraction: 1/3 at 0, 1 at 0.5, 3^1.8 at 1.
double factor(double fraction);
// "normal speed" within 3% of normal, else e.g. "2.7 times normal" (a
// period as decimal separator in every locale).
std::string describe(double fraction);
// The SSML rate percentage a speech request reads back as `fraction`
// (50% is 0.25, 100% is 0.5, 400% is 1): what hosts that know a fraction
// write into a request's prosody.
double percentOfFraction(double fraction);

}  // namespace parlandor::SpeechRate
