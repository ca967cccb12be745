// Delayed and cancelled work on a serial queue, on a virtual clock, and
// the names threads get.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "Platform/clock.h"
#include "Platform/threads.h"

namespace {

using namespace parlandor::platform;

// Virtual time moves only on advance, so the clock tests choose which deadlines have passed, and
// the short real sleeps just let other threads notice. The queue test installs its clock before
// building the queue.
TEST(SerialQueue, DelayedWorkRunsInDeadlineOrderAndCancelledWorkNever) {
  auto clock = std::make_shared<VirtualClock>();
  set_clock(clock);
  SerialQueue queue("org.parlandor.voices.test-queue");
  std::vector<std::string> ran;  // touched on the queue only
  auto late = queue.asyncAfter(2, [&] { ran.push_back("late"); });
  auto cancelled = queue.asyncAfter(1, [&] { ran.push_back("cancelled"); });
  queue.asyncAfter(0.5, [&] { ran.push_back("early"); });
  queue.async([&] { ran.push_back("now " + current_thread_name()); });
  cancelled->cancel();
  // Returns once the block queued ahead has run, which puts "now" first before time moves.
  queue.sync([] {});
  // Passes the deadlines 0.5 and 1 but not 2, so only the cancellation keeps the second block out.
  clock->advance(1.5);
  // The queue looks at the clock again within a millisecond.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::vector<std::string> seen;
  // Copied on the queue, so the read cannot race with a block appending.
  queue.sync([&] { seen = ran; });
  EXPECT_EQ(seen, (std::vector<std::string>{"now org.parlandor.voices.test-queue", "early"}));
  clock->advance(1);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  queue.sync([&] { seen = ran; });
  EXPECT_EQ(seen.back(), "late");
  EXPECT_EQ(seen.size(), 3u);
  set_clock(nullptr);
}

TEST(Clock, VirtualWaitsEndOnlyWhenTimeIsAdvanced) {
  auto clock = std::make_shared<VirtualClock>(50);
  std::mutex m;
  std::condition_variable cv;
  std::atomic<bool> done{false};
  std::thread waiter([&] {
    std::unique_lock<std::mutex> lock(m);
    while (clock->waitUntil(cv, lock, 60)) {
    }
    done = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(done);
  // 50 + 10 lands exactly on 60, which must already end the wait, or join would hang.
  clock->advance(10);
  waiter.join();
  EXPECT_EQ(clock->now(), 60);
}

TEST(Threads, TheOSGetsTheTailOfALongName) {
  // The tail kept is 15 characters, Linux's limit beside the closing NUL.
  EXPECT_EQ(os_thread_name("org.parlandor.voices.engine.1"), "voices.engine.1");
  EXPECT_EQ(os_thread_name("short"), "short");
}

}  // namespace
