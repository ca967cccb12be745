#include "Extension/EngineThread.h"

#include "Extension/PCMStream.h"
#include "Platform/threads.h"
#include "Shared/VoiceCatalog.h"

namespace parlandor {

EngineThread& EngineThread::shared() {
  static EngineThread* pool = new EngineThread;  // its threads run for the process
  return *pool;
}

EngineThread::Load EngineThread::load() {
  std::lock_guard<std::mutex> lock(mutex_);
  return {threads_, static_cast<int64_t>(jobs_.size()), waiting_, starting_};
}

void EngineThread::async(std::function<void()> job) {
  std::unique_lock<std::mutex> lock(mutex_);
  const auto ahead = static_cast<int64_t>(jobs_.size());
  jobs_.push_back(std::move(job));
  if (ahead >= waiting_ && threads_ <= kMaxThreads - 1) {
    ++threads_;
    ++starting_;
    platform::start_named_thread(bundleIdentifier() + ".engine." + std::to_string(threads_), [this] { loop(); });
  }
  if (threads_ < kMaxThreads) {
    cond_.notify_one();
    return;
  }
  // The count is read after a thread may have been made above: the call
  // that makes the fourth already finds the pool full, and the thread it
  // made, not yet waiting, takes its job all the same.
  const auto queued = static_cast<int64_t>(jobs_.size());
  const int64_t free = waiting_ + starting_;
  cond_.notify_one();
  lock.unlock();
  if (free < queued) {
    PCMStream::yieldLongestPaused();
    PCMStream::kickMonitor();
  }
}

void EngineThread::loop() {
  std::unique_lock<std::mutex> lock(mutex_);
  --starting_;
  for (;;) {
    if (!jobs_.empty()) {
      std::function<void()> job = std::move(jobs_.front());
      jobs_.pop_front();
      const bool full = threads_ >= kMaxThreads;
      const int64_t waiting = waiting_;
      lock.unlock();
      // Every thread busy: the pause monitor should tick quickly.
      if (full && waiting == 0) PCMStream::kickMonitor();
      job();
      job = nullptr;
      lock.lock();
    } else {
      ++waiting_;
      cond_.wait(lock);
      --waiting_;
    }
  }
}

}  // namespace parlandor
