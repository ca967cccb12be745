// The time the front ends go by, injectable so that schedules and folder
// names can be tested without waiting.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace parlandor::platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since 1970-01-01 UTC.
  virtual double now() const = 0;
  // Waits on cv until done() holds or the clock reaches deadline (seconds
  // since 1970); true when done() holds.
  virtual bool waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, double deadline,
                         const std::function<bool()>& done) const = 0;
  // The machine's clock.
  static const Clock& system();
};

// A clock that stands still until it is set; waits poll it.
class ManualClock : public Clock {
 public:
  explicit ManualClock(double start) : now_(start) {}
  double now() const override {
    std::lock_guard<std::mutex> l(m_);
    return now_;
  }
  void set(double t) {
    std::lock_guard<std::mutex> l(m_);
    now_ = t;
  }
  void advance(double seconds) {
    std::lock_guard<std::mutex> l(m_);
    now_ += seconds;
  }
  bool waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, double deadline,
                 const std::function<bool()>& done) const override {
    while (!done()) {
      if (now() >= deadline) return false;
      cv.wait_for(lock, std::chrono::milliseconds(5));
    }
    return true;
  }

 private:
  mutable std::mutex m_;
  double now_;
};

}  // namespace parlandor::platform
