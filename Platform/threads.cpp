/*
 * Work waits in two stores, one for immediate work and one ordered by due time, and a single
 * detached thread drains both. One mutex guards the stores and the state flags, and one condition
 * variable wakes the thread and the destructor alike. The thread releases that mutex while a piece
 * of work runs.
 */
#include "Platform/threads.h"

#include <pthread.h>

#include "Platform/clock.h"

namespace parlandor::platform {
namespace {
thread_local std::string t_name;
}  // namespace

std::string os_thread_name(const std::string& name) {
  constexpr size_t kLimit = 15;
  return name.size() <= kLimit ? name : name.substr(name.size() - kLimit);
}

void start_named_thread(std::string name, std::function<void()> body) {
  std::thread([name = std::move(name), body = std::move(body)] {
    t_name = name;
    pthread_setname_np(pthread_self(), os_thread_name(name).c_str());
    body();
  }).detach();
}

const std::string& current_thread_name() { return t_name; }

void WorkItem::cancel() {
  std::lock_guard<std::mutex> lock(mutex_);
  cancelled_ = true;
}

bool WorkItem::cancelled() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return cancelled_;
}

SerialQueue::SerialQueue(std::string label) : label_(std::move(label)) {}

SerialQueue::~SerialQueue() {
  std::unique_lock<std::mutex> lock(mutex_);
  // A queue that never got work has no thread to set stopped_, so waiting for it would never end.
  if (!started_) return;
  stopping_ = true;
  cv_.notify_all();
  cv_.wait(lock, [this] { return stopped_; });
}

void SerialQueue::start() {
  if (started_) return;
  started_ = true;
  start_named_thread(label_, [this] { loop(); });
}

void SerialQueue::async(std::function<void()> work) {
  std::lock_guard<std::mutex> lock(mutex_);
  now_.push_back(std::shared_ptr<WorkItem>(new WorkItem(std::move(work))));
  start();
  cv_.notify_all();
}

std::shared_ptr<WorkItem> SerialQueue::asyncAfter(double seconds, std::function<void()> work) {
  std::shared_ptr<WorkItem> item(new WorkItem(std::move(work)));
  const double at = clock().now() + seconds;
  std::lock_guard<std::mutex> lock(mutex_);
  // The sequence number breaks ties: two items due at 10.5 run in the order they were queued.
  later_.emplace(std::make_pair(at, sequence_++), item);
  start();
  cv_.notify_all();
  return item;
}

// Must not be called from the queue's own thread, which would then wait for work only it can run.
void SerialQueue::sync(std::function<void()> work) {
  std::mutex doneMutex;
  std::condition_variable doneCv;
  bool done = false;
  async([&] {
    work();
    // Notifying under doneMutex keeps sync() from returning and destroying doneCv during the call.
    std::lock_guard<std::mutex> lock(doneMutex);
    done = true;
    doneCv.notify_all();
  });
  std::unique_lock<std::mutex> lock(doneMutex);
  doneCv.wait(lock, [&] { return done; });
}

size_t SerialQueue::pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return now_.size();
}

void SerialQueue::loop() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    // Checked before either store, so stopping drops whatever still waits; a piece already running
    // finishes first.
    if (stopping_) {
      stopped_ = true;
      cv_.notify_all();
      return;
    }
    std::shared_ptr<WorkItem> next;
    // Immediate work goes first, even when a delayed item is already due.
    if (!now_.empty()) {
      next = std::move(now_.front());
      now_.pop_front();
    } else if (!later_.empty()) {
      const double due = later_.begin()->first.first;
      if (clock().now() >= due) {
        next = std::move(later_.begin()->second);
        later_.erase(later_.begin());
      } else {
        clock().waitUntil(cv_, lock, due);
        continue;
      }
    } else {
      cv_.wait(lock);
      continue;
    }
    lock.unlock();
    if (!next->cancelled()) next->body_();
    // If this is the last reference, the work's captures are destroyed here, outside mutex_, so
    // their destructors may queue more work.
    next.reset();
    lock.lock();
  }
}

}  // namespace parlandor::platform
