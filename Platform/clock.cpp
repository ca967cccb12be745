#include "Platform/clock.h"

#include <chrono>
#include <vector>

namespace parlandor::platform {
namespace {
// Never destroyed: threads that outlive main() still read the clock.
std::mutex& g_mutex = *new std::mutex;
std::shared_ptr<Clock>& g_clock = *new std::shared_ptr<Clock>;

Clock& steady() {
  static SteadyClock* clock = new SteadyClock;
  return *clock;
}
}  // namespace

Clock& clock() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_clock ? *g_clock : steady();
}

void set_clock(std::shared_ptr<Clock> clock) {
  std::lock_guard<std::mutex> lock(g_mutex);
  // A thread may still be waiting on the clock it was handed: a replaced
  // clock is kept for the rest of the process.
  static auto* retired = new std::vector<std::shared_ptr<Clock>>;
  if (g_clock) retired->push_back(g_clock);
  g_clock = std::move(clock);
}

double SteadyClock::now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool SteadyClock::waitUntil(std::condition_variable& cv, std::unique_lock<std::mutex>& lock, double deadline) {
  const double left = deadline - now();
  if (left <= 0) return false;
  // Long waits are cut into pieces so that a deadline far off cannot
  // overflow the duration types.
  const double step = left < 3600 ? left : 3600;
  cv.wait_for(lock, std::chrono::duration<double>(step));
  return now() < deadline;
}

VirtualClock::VirtualClock(double start) : now_(start) {}

double VirtualClock::now() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return now_;
}

bool VirtualClock::waitUntil(std::condition_variable& cv, std::unique_lock<std::mutex>& lock, double deadline) {
  if (now() >= deadline) return false;
  cv.wait_for(lock, std::chrono::milliseconds(1));
  return now() < deadline;
}

void VirtualClock::advance(double seconds) {
  std::lock_guard<std::mutex> lock(mutex_);
  now_ += seconds;
}

namespace {
class SystemWallClock final : public WallClock {
 public:
  double now() const override {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  }
};
}  // namespace

const WallClock& WallClock::system() {
  static const SystemWallClock* clock = new SystemWallClock;
  return *clock;
}

double ManualWallClock::now() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return now_;
}

void ManualWallClock::set(double t) {
  std::lock_guard<std::mutex> lock(mutex_);
  now_ = t;
}

void ManualWallClock::advance(double seconds) {
  std::lock_guard<std::mutex> lock(mutex_);
  now_ += seconds;
}

}  // namespace parlandor::platform
