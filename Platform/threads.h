// Named threads and serial work queues, the front ends' stand-ins for the
// platform's threads and dispatch queues.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace parlandor::platform {

// Starts a detached thread running `body` under `name`. Linux keeps at
// most 15 bytes of a thread's name, so the OS gets the name's last 15
// bytes (the part that tells threads apart); current_thread_name() gives
// the whole of it.
void start_named_thread(std::string name, std::function<void()> body);
// The full name of the calling thread: empty for a thread not started
// by start_named_thread.
const std::string& current_thread_name();
// The name the OS is given for `name`.
std::string os_thread_name(const std::string& name);

// Work queued later can be cancelled until it starts.
class WorkItem {
 public:
  void cancel();
  bool cancelled() const;

 private:
  friend class SerialQueue;
  explicit WorkItem(std::function<void()> body) : body_(std::move(body)) {}
  std::function<void()> body_;
  mutable std::mutex mutex_;
  bool cancelled_ = false;
};

// One thread, named by the queue's label, that runs work one piece at a
// time in the order queued; delayed work waits on the process's clock.
// The thread starts with the first work and the queue must outlive it:
// the process-wide queues are never destroyed.
class SerialQueue {
 public:
  explicit SerialQueue(std::string label);
  SerialQueue(const SerialQueue&) = delete;
  SerialQueue& operator=(const SerialQueue&) = delete;
  ~SerialQueue();

  const std::string& label() const { return label_; }
  void async(std::function<void()> work);
  std::shared_ptr<WorkItem> asyncAfter(double seconds, std::function<void()> work);
  // Runs the work on the queue and returns when it has run: everything
  // queued before it has run too.
  void sync(std::function<void()> work);
  // Work waiting to run now, not counting delayed work or the piece running.
  size_t pending() const;

 private:
  void start();
  void loop();

  std::string label_;
  mutable std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<std::shared_ptr<WorkItem>> now_;
  std::multimap<std::pair<double, uint64_t>, std::shared_ptr<WorkItem>> later_;
  uint64_t sequence_ = 0;
  bool started_ = false;
  bool stopping_ = false;
  bool stopped_ = false;
};

}  // namespace parlandor::platform
