// The engine's own threads: jobs run first in, first out on at most four
// threads, made on demand and never ended. When all four are taken and a
// job has to wait, the pause policy is asked to free one held by a paused
// utterance.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

namespace parlandor {

class EngineThread {
 public:
  static constexpr int64_t kMaxThreads = 4;

  static EngineThread& shared();
  void async(std::function<void()> job);

  struct Load {
    int64_t threads;
    int64_t queued;
    int64_t waiting;
    // Made and not yet in their loop: each takes a queued job unasked.
    int64_t starting;
  };
  Load load();

 private:
  void loop();

  std::mutex mutex_;
  std::condition_variable cond_;
  std::deque<std::function<void()>> jobs_;
  int64_t threads_ = 0;
  int64_t waiting_ = 0;
  int64_t starting_ = 0;
};

}  // namespace parlandor
