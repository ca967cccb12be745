/*
 * Supplies the wall clock and a queue whose single thread runs jobs one after another. async and
 * asyncAfter add work under m_ and wake run(), which moves timed jobs that are due to the end of
 * the ordinary ones and runs the front job with the lock released.
 */
#include <pthread.h>

#include <future>

#include "Platform/Clock.h"
#include "Platform/SerialQueue.h"

namespace parlandor::platform {
namespace {

class SystemClock : public Clock {
 public:
  double now() const override {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  }
  bool waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, double deadline,
                 const std::function<bool()>& done) const override {
    // The deadline is in seconds since the epoch, on the same scale as now(). The result is what
    // done() says, also when the deadline passes.
    const auto until = std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(deadline)));
    return cv.wait_until(lock, until, done);
  }
};

}  // namespace

const Clock& Clock::system() {
  static const SystemClock clock;
  return clock;
}

SerialQueue::SerialQueue(std::string name) : name_(std::move(name)) {
  // Started in the body, when all members are constructed, because run() uses them at once.
  thread_ = std::thread([this] { run(); });
  // The system keeps 15 bytes of a thread's name.
  pthread_setname_np(thread_.native_handle(), name_.substr(0, 15).c_str());
}

// A job that is running is finished first; jobs still waiting, timed ones included, are dropped.
SerialQueue::~SerialQueue() {
  {
    std::lock_guard<std::mutex> l(m_);
    stopping_ = true;
  }
  cv_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void SerialQueue::async(Job job) {
  {
    std::lock_guard<std::mutex> l(m_);
    jobs_.push_back(std::move(job));
  }
  cv_.notify_all();
}

std::shared_ptr<SerialQueue::WorkItem> SerialQueue::asyncAfter(double seconds, Job job) {
  auto item = std::make_shared<WorkItem>();
  {
    std::lock_guard<std::mutex> l(m_);
    const auto when = std::chrono::steady_clock::now() +
                      std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    timed_.push({when, order_++, std::move(job), item});
  }
  cv_.notify_all();
  return item;
}

// The references stay valid because the caller waits here. Called from a job of the same queue it
// would wait forever, since that thread is the one to run it.
void SerialQueue::sync(const Job& job) {
  std::promise<void> done;
  async([&] {
    job();
    done.set_value();
  });
  done.get_future().wait();
}

size_t SerialQueue::pending() const {
  std::lock_guard<std::mutex> l(m_);
  // Leaves out the running job, already taken off, and timed jobs not yet due.
  return jobs_.size();
}

void SerialQueue::run() {
  std::unique_lock<std::mutex> l(m_);
  while (!stopping_) {
    const auto now = std::chrono::steady_clock::now();
    while (!timed_.empty() && timed_.top().when <= now) {
      Timed t = timed_.top();
      timed_.pop();
      // A cancel is looked at only here; once the job is in jobs_ it runs.
      if (!t.item->cancelled()) jobs_.push_back(std::move(t.job));
    }
    if (!jobs_.empty()) {
      Job job = std::move(jobs_.front());
      jobs_.pop_front();
      // Released so that the job can add more work, and other threads too, while it runs.
      l.unlock();
      job();
      l.lock();
      continue;
    }
    // A wake-up for any reason is harmless: the loop looks at stopping_, the timers and the jobs
    // afresh.
    if (timed_.empty()) cv_.wait(l);
    else cv_.wait_until(l, timed_.top().when);
  }
}

}  // namespace parlandor::platform
