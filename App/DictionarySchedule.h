// When the community set is checked by itself: at activation and when the
// automatic switch or the frequency changes, once the frequency's interval
// (four hours short of a day, a week or a month) has passed since the last
// check.
#pragma once

#include <optional>

#include "Shared/DictionarySource.h"

namespace parlandor::DictionarySchedule {

// Seconds: 72,000 daily, 590,400 weekly, 2,577,600 monthly.
double interval(DictionaryUpdateFrequency frequency);
// Due when both switches are on and there was no check yet, the last one
// lies in the future, or at least the interval has passed (times in
// seconds on one scale).
bool isDue(bool enabled, bool autoUpdate, DictionaryUpdateFrequency frequency, std::optional<double> lastCheck,
           double now);

}  // namespace parlandor::DictionarySchedule
