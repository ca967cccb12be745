// A serial queue: one thread runs its jobs one at a time in the order they
// were posted, delayed jobs when their time comes. The application's main
// loop is one; the updater's network steps run on another and post their
// results back.
#pragma once

#include <atomic>
#include <condition_variable>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <queue>
#include <string>
#include <thread>
#include <vector>

namespace parlandor::platform {

class SerialQueue {
 public:
  using Job = std::function<void()>;
  // A delayed job that can be called off before it runs.
  class WorkItem {
   public:
    void cancel() { cancelled_ = true; }
    bool cancelled() const { return cancelled_; }

   private:
    std::atomic<bool> cancelled_{false};
  };

  explicit SerialQueue(std::string name);
  // Jobs not yet started are dropped; a running one is waited for.
  ~SerialQueue();
  SerialQueue(const SerialQueue&) = delete;
  SerialQueue& operator=(const SerialQueue&) = delete;

  void async(Job job);
  std::shared_ptr<WorkItem> asyncAfter(double seconds, Job job);
  // Runs job on the queue and waits for it (never from the queue itself).
  void sync(const Job& job);
  // Jobs waiting to run now, not counting delayed ones or the running one.
  size_t pending() const;

 private:
  struct Timed {
    std::chrono::steady_clock::time_point when;
    uint64_t order;
    Job job;
    std::shared_ptr<WorkItem> item;
    bool operator>(const Timed& o) const { return when != o.when ? when > o.when : order > o.order; }
  };
  void run();

  std::string name_;
  mutable std::mutex m_;
  std::condition_variable cv_;
  std::deque<Job> jobs_;
  std::priority_queue<Timed, std::vector<Timed>, std::greater<>> timed_;
  uint64_t order_ = 0;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace parlandor::platform
