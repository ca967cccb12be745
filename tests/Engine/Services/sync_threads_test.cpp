/*
 * Runs the lock, semaphore, thread and queue-thread services on real threads and checks what they
 * leave behind. Probe objects record in atomics how often they ran and on which task, so the test
 * thread can read the results while the other thread is alive. States reached asynchronously are
 * polled for. Messages are given a reference of the test's own before they are posted, so their
 * fields can still be read after the queue has finished with them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "Engine/Runtime/memory/pvv_support.h"
#include "Engine/Services/ral.h"
#include "Engine/Services/static_init.h"
#include "Engine/Services/sync.h"
#include "Engine/Services/threads.h"

namespace {

using namespace std::chrono_literals;

// Gives another thread at least five seconds (5000 sleeps of 1 ms) to make pred true, and returns
// as soon as it is. The call after the loop catches a change made during the last sleep.
template <class Pred>
bool eventually(Pred pred) {
  for (int i = 0; i < 5000; ++i) {
    if (pred()) return true;
    std::this_thread::sleep_for(1ms);
  }
  return pred();
}

TEST(SyncThreads, MutexExcludesOtherThreads) {
  Mutex m;
  int counter = 0;  // guarded by m only
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 500; ++i) {
        // The second wait by the same thread must not block: the mutex is recursive, and each wait
        // is paired with its own release. A lock that did not know its owner would hang here.
        m.wait();
        m.wait();
        ++counter;
        m.release();
        m.release();
      }
    });
  }
  for (std::thread& t : threads) t.join();
  // Four threads of 500 increments each; an update lost to an overlap would leave less than 2000.
  EXPECT_EQ(counter, 2000);
}

TEST(SyncThreads, CountingSemaphoreWaitBlocksUntilARelease) {
  for (int32_t n : {1, 2}) {  // a release of more than one must wake the waiter too
    SCOPED_TRACE(n);
    CountingSemaphore s(0);
    std::atomic<int> passed{0};
    std::thread waiter([&] {
      s.wait();
      passed = 1;
    });
    // Gives the waiter time to reach wait(). If it starts late, the check below still holds, since
    // nothing has been released yet.
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(passed.load(), 0);
    s.release(n);
    waiter.join();
    EXPECT_EQ(passed.load(), 1);
    // The count is read under its own lock. The waiter has used up one unit, so a release of 1
    // leaves 0 and a release of 2 leaves 1.
    s.countLock.wait();
    EXPECT_EQ(s.count, n - 1);
    s.countLock.release();
  }
}

class CountingThread : public JynThread {
 public:
  int run() override {
    runs.fetch_add(1);
    where = pvv_task_self();
    return 0;
  }
  std::atomic<int> runs{0};
  // Task id of the latest run, compared with the caller's to show that the body ran elsewhere.
  std::atomic<int32_t> where{0};
};

TEST(SyncThreads, ThreadRunsItsBodyAndCompletesTheHandshake) {
  CountingThread t;
  ASSERT_EQ(t.start(0), 1);
  EXPECT_EQ(t.getStatus(), kThreadRunning);
  EXPECT_NE(t.taskId.load(), -1);
  EXPECT_EQ(t.waitForExit(), 1);
  EXPECT_EQ(t.getStatus(), kThreadFinished);
  EXPECT_EQ(t.runs.load(), 1);
  EXPECT_NE(t.where.load(), pvv_task_self());
  // The gate came back at the end of the first run: it starts again.
  ASSERT_EQ(t.start(0), 1);
  EXPECT_EQ(t.waitForExit(), 1);
  EXPECT_EQ(t.runs.load(), 2);
  EXPECT_EQ(th_waitForExit(&t), 1);  // finished: answers at once
}

TEST(SyncThreads, ThreadReportsEachHandshakeStepThatFails) {
  // Capture starts before the thread object exists and ends after the inner scope, because the
  // third expected line comes from the destructor.
  testing::internal::CaptureStderr();
  {
    CountingThread t;
    ral_param gate{t.gate, 0};
    // Taking, releasing and finally deleting the gate each log an error, yet the body still runs
    // once and waitForExit still answers 1.
    ASSERT_EQ(ralBinarySemaphoreDelete(&gate), RAL_OK);  // the gate is gone
    ASSERT_EQ(t.start(0), 1);
    EXPECT_EQ(t.waitForExit(), 1);
    EXPECT_EQ(t.runs.load(), 1);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "log[8]: ERROR-Internal Error: JynThread: take gate\n\n"
            "log[8]: ERROR-Internal Error: JynThread: release gate\n\n"
            "log[8]: ERROR-Internal Error: ~JynThread gate\n\n");
}

// A message that records where it ran and can hold up its thread.
class ProbeMessage : public Message {
 public:
  explicit ProbeMessage(std::atomic<int>* ran, JynEvent* hold = nullptr)
      : Message(2000), ran_(ran), hold_(hold) {}
  void run() override {
    if (hold_ != nullptr) hold_->wait();
    where = pvv_task_self();
    // Raised last: a test that has seen the new count can rely on where being set.
    ran_->fetch_add(1);
  }
  std::atomic<int32_t> where{0};

 private:
  std::atomic<int>* ran_;
  JynEvent* hold_;
};

TEST(QueueThreads, PostedMessagesRunOnTheThread) {
  QueueThread qt;
  ASSERT_EQ(qt.start(0), 1);
  std::atomic<int> ran{0};
  auto* m = new ProbeMessage(&ran);
  m->addRef();
  ASSERT_EQ(qt_postMessage(&qt, m), 1);
  ASSERT_TRUE(eventually([&] { return ran.load() == 1; }));
  // ran goes up inside run(), so processed may lag behind it and gets a poll of its own.
  EXPECT_TRUE(eventually([&] { return m->processed.load() == 1; }));
  EXPECT_NE(m->where.load(), pvv_task_self());
  // A sent message has run when the send returns.
  auto* sent = new ProbeMessage(&ran);
  sent->addRef();
  EXPECT_EQ(qt.queue.sendMessage(sent, 0, 0, nullptr), 1);
  EXPECT_EQ(ran.load(), 2);
  EXPECT_EQ(sent->processed.load(), 1);
  sent->release();
  m->release();
  EXPECT_EQ(qt.waitForExit(), 0);  // no quit was sent yet
  EXPECT_EQ(qt.getStatus(), kThreadRunning);
}

TEST(QueueThreads, TerminateRunsTheQuitMessageAndRefusesLaterPosts) {
  QueueThread qt;
  ASSERT_EQ(qt.start(0), 1);
  th_terminate(&qt);
  EXPECT_EQ(qt.quitPosted.load(), 1);
  EXPECT_EQ(qt.shouldTerminate(), 1);
  std::atomic<int> ran{0};
  auto* m = new ProbeMessage(&ran);
  m->addRef();
  // After termination a post answers 0; a suspended queue answers 2 instead.
  EXPECT_EQ(qt_postMessage(&qt, m), 0);
  m->release();
  EXPECT_EQ(qt.waitForExit(), 1);
  EXPECT_EQ(qt.getStatus(), kThreadFinished);
  EXPECT_EQ(ran.load(), 0);
}

TEST(QueueThreads, SuspendDiscardsQueuedMessagesAndRefusesPostsUntilResumed) {
  QueueThread qt;
  ASSERT_EQ(qt.start(0), 1);
  std::atomic<int> ran{0};
  JynEvent hold(0);
  auto* busy = new ProbeMessage(&ran, &hold);
  auto* queued = new ProbeMessage(&ran);
  busy->addRef();
  queued->addRef();
  ASSERT_EQ(qt_postMessage(&qt, busy), 1);
  // An empty queue means the thread has taken busy, which now blocks on hold. The next message is
  // therefore certain to stay queued.
  ASSERT_TRUE(eventually([&] { return qt.queue.size() == 0; }));  // busy is running
  ASSERT_EQ(qt_postMessage(&qt, queued), 1);
  EXPECT_EQ(qt.queue.size(), 1);

  std::atomic<int> suspended{0};
  // Suspending blocks until busy ends, and busy ends only after the signal below, so calling it on
  // this thread would deadlock.
  std::thread suspender([&] { suspended = stm_qtSuspend(&qt); });
  // Suspend waits for the running message; the queued one is discarded.
  ASSERT_TRUE(eventually([&] { return qt.queue.suspended.load() == 1; }));
  EXPECT_EQ(suspended.load(), 0);
  hold.signal();
  suspender.join();
  EXPECT_EQ(suspended.load(), 1);
  EXPECT_EQ(ran.load(), 1);
  EXPECT_EQ(queued->processed.load(), 0);

  auto* refused = new ProbeMessage(&ran);
  refused->addRef();
  EXPECT_EQ(qt_postMessage(&qt, refused), 2);
  EXPECT_EQ(qt.queue.size(), 0);
  EXPECT_EQ(stm_qtResume(&qt), 1);
  EXPECT_EQ(qt_postMessage(&qt, refused), 1);
  // The two runs are busy and refused; the discarded message never adds to the count.
  EXPECT_TRUE(eventually([&] { return ran.load() == 2; }));
  refused->release();
  queued->release();
  busy->release();
}

TEST(QueueThreads, DestroyingARunningQueueThreadEndsIt) {
  auto* qt = new QueueThread;
  ASSERT_NE(qt, nullptr);
  ASSERT_EQ(qt->start(0), 1);
  // Taken after start, so that the objects of the running thread are part of the baseline.
  const pvv::RalCensus before = pvv::ral_census();
  delete qt;  // quit message, then the exit handshake
  const pvv::RalCensus after = pvv::ral_census();
  EXPECT_GT(after.free, before.free);  // its semaphores, events and locks are gone
  EXPECT_EQ(after.dead, 0);
}

TEST(StaticInitialisers, RunOnceAcrossThreads) {
  const int live_before = pvv::ral_census().live;
  // Only the first run in the process builds the mutexes.
  const bool built_before = pvv::ral_waiters(fm_protectFilterLoad.key()) >= 0;
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i) threads.emplace_back([] { pvvRunStaticInitialisers(); });
  for (std::thread& t : threads) t.join();
  pvvRunStaticInitialisers();
  // Five calls, four of them concurrent, add four live objects at most once; if an earlier run in
  // this process built them, they add none.
  EXPECT_EQ(pvv::ral_census().live, live_before + (built_before ? 0 : 4));
  for (Mutex* m : {&fm_protectFilterLoad, &ssml_lexerMutex, &st_protectInitialization,
                   &protectFirstTime}) {
    EXPECT_EQ(m->wait(), 1);
    EXPECT_EQ(m->release(), 1);
  }
}

}  // namespace
