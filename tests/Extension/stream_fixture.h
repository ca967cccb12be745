// A virtual clock for the process and a note sink, for the tests of the
// provider's streams, pool and pause policy.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Platform/clock.h"

namespace pvtest {

class Notes {
 public:
  std::function<void(const std::string&)> sink() {
    return [this](const std::string& s) {
      std::lock_guard<std::mutex> lock(mutex_);
      lines_.push_back(s);
    };
  }
  std::vector<std::string> lines() {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
  }
  // The lines holding `part`, in order.
  std::vector<std::string> matching(const std::string& part) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> out;
    for (const auto& l : lines_)
      if (l.find(part) != std::string::npos) out.push_back(l);
    return out;
  }
  size_t count(const std::string& part) {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(),
                                             [&](const std::string& l) { return l.find(part) != std::string::npos; }));
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

// Waits in real time (at most 20 s) until the condition holds.
inline bool eventually(const std::function<bool()>& condition) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Puts a virtual clock in for the process that goes on from the latest
// time the process's clocks have shown, never back. Work the process
// scheduled under an earlier clock (the pause monitor's next look, due on
// the clock of a test before) then comes due as this test moves time on,
// as in a process that only ever has one clock. Undone by
// restoreSteadyClock().
inline double& latestClockTime() {
  static double latest = 0;
  return latest;
}
inline std::shared_ptr<parlandor::platform::VirtualClock> continuedVirtualClock() {
  auto clock = std::make_shared<parlandor::platform::VirtualClock>(
      std::max(parlandor::platform::clock().now(), latestClockTime()));
  parlandor::platform::set_clock(clock);
  return clock;
}
// The steady clock, read from the latest virtual time on. Virtual time
// runs ahead of real time (a test moves it on by minutes in an instant),
// so the plain steady clock put back would stand minutes behind the work
// already scheduled: a queue waiting for that work would then sleep those
// minutes of real time on it and miss the next test's virtual clock.
class ContinuedSteadyClock final : public parlandor::platform::Clock {
 public:
  explicit ContinuedSteadyClock(double from) : offset_(std::max(0.0, from - steady_.now())) {}
  double now() const override { return steady_.now() + offset_; }
  bool waitUntil(std::condition_variable& cv, std::unique_lock<std::mutex>& lock, double deadline) override {
    return steady_.waitUntil(cv, lock, deadline - offset_);
  }

 private:
  parlandor::platform::SteadyClock steady_;
  double offset_;
};
inline void restoreSteadyClock() {
  latestClockTime() = std::max(parlandor::platform::clock().now(), latestClockTime());
  parlandor::platform::set_clock(std::make_shared<ContinuedSteadyClock>(latestClockTime()));
}

class VirtualTime : public ::testing::Test {
 protected:
  void TearDown() override { restoreSteadyClock(); }
  // Moves time on in steps, so that waiters see every quarter second.
  void advance(double seconds) {
    for (double left = seconds; left > 0; left -= 0.25) {
      clock->advance(std::min(left, 0.25));
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
  }
  std::shared_ptr<parlandor::platform::VirtualClock> clock = continuedVirtualClock();
  Notes notes;
};

}  // namespace pvtest
