// The clock every timed wait of the front ends goes through, so that the
// pauses of seconds and minutes the speech module reasons about can be
// tested on a virtual clock that a test moves forward by hand.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>

namespace parlandor::platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds on a monotonic scale (its zero means nothing).
  virtual double now() const = 0;
  // Waits on `cv` (whose mutex `lock` holds) until it is notified or the
  // deadline passes. True while the deadline is still ahead: callers loop
  // on their own condition, since a wake-up may also be spurious.
  virtual bool waitUntil(std::condition_variable& cv, std::unique_lock<std::mutex>& lock, double deadline) = 0;
};

// The process's clock: the steady clock unless a test put another in.
Clock& clock();
// Replaces the process's clock; null restores the steady clock. Call it
// before anything that waits is made. A replaced clock lives on for the
// threads that may still wait on it.
void set_clock(std::shared_ptr<Clock> clock);

class SteadyClock final : public Clock {
 public:
  double now() const override;
  bool waitUntil(std::condition_variable& cv, std::unique_lock<std::mutex>& lock, double deadline) override;
};

// Time stands still until advance(). A waiter cannot be told that time
// moved (its mutex belongs to the caller), so it looks again after at
// most a millisecond of real time: waits end promptly once the virtual
// deadline is passed, and a test never sleeps the virtual seconds.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(double start = 1000.0);
  double now() const override;
  bool waitUntil(std::condition_variable& cv, std::unique_lock<std::mutex>& lock, double deadline) override;
  void advance(double seconds);

 private:
  mutable std::mutex mutex_;
  double now_;
};

// The time of day, for what is dated rather than waited for (the last
// dictionary check, the names of downloaded copies): seconds since
// 1970-01-01 UTC. Injectable apart from the monotonic clock above, which
// may not move with the calendar.
class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual double now() const = 0;
  // The machine's calendar time.
  static const WallClock& system();
};

// A calendar that stands still until a test sets or advances it.
class ManualWallClock final : public WallClock {
 public:
  explicit ManualWallClock(double start) : now_(start) {}
  double now() const override;
  void set(double t);
  void advance(double seconds);

 private:
  mutable std::mutex mutex_;
  double now_;
};

}  // namespace parlandor::platform
