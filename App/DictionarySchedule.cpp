/*
 * Decides whether a check is due from the switches, the time of the last check and an interval
 * looked up by the frequency's enum position.
 */
#include "App/DictionarySchedule.h"

namespace parlandor::DictionarySchedule {

double interval(DictionaryUpdateFrequency frequency) {
  static constexpr double kIntervals[] = {72000.0, 590400.0, 2577600.0};
  return kIntervals[static_cast<int>(frequency)];
}

bool isDue(bool enabled, bool autoUpdate, DictionaryUpdateFrequency frequency, std::optional<double> lastCheck,
           double now) {
  if (!enabled || !autoUpdate) return false;
  if (!lastCheck) return true;
  const double elapsed = now - *lastCheck;
  // Without the negative case, a clock set back would hold off checks until it caught up.
  return elapsed < 0 || elapsed >= interval(frequency);
}

}  // namespace parlandor::DictionarySchedule
