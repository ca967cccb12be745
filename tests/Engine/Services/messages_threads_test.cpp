/*
 * Repeats the queue and commit checks with real threads. A producer posts while the test thread
 * pumps, which shows that callbacks run on the pumping thread and that a send blocks until its
 * message has run. The commit tests use a started queue thread, once accepting and once suspended,
 * and compare the counters kept at the commit site.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "Engine/Runtime/memory/pvv_support.h"
#include "Engine/Services/messages.h"
#include "Engine/Services/threads.h"

namespace {

using namespace std::chrono_literals;

// Polls about once a millisecond, up to 5000 times, and returns as soon as the condition holds. A
// last check after the loop decides the result.
template <class Pred>
bool eventually(Pred pred) {
  for (int i = 0; i < 5000; ++i) {
    if (pred()) return true;
    std::this_thread::sleep_for(1ms);
  }
  return pred();
}

// Records the thread each delivery ran on.
struct Owner {
  std::vector<int32_t> threads;
  std::vector<uint32_t> data;
  static int callback(void* arg, int, uint32_t d, void*) {
    auto* self = static_cast<Owner*>(arg);
    self->threads.push_back(pvv_task_self());
    self->data.push_back(d);
    return 0;
  }
};

// The counters are atomic because the queue thread runs and destroys the message while the test
// thread reads them.
class CountedMessage : public Message {
 public:
  CountedMessage(std::atomic<int>* destroyed, std::atomic<int>* runs)
      : Message(2000), destroyed_(destroyed), runs_(runs) {}
  ~CountedMessage() override { destroyed_->fetch_add(1); }
  void run() override {
    where = pvv_task_self();
    runs_->fetch_add(1);
  }
  std::atomic<int32_t> where{0};

 private:
  std::atomic<int>* destroyed_;
  std::atomic<int>* runs_;
};

TEST(QueuesThreads, OwnerPumpsReportsPostedFromAnotherThread) {
  AppQueue q;
  Owner owner;
  aq_registerCallback(&q, &owner, &Owner::callback, nullptr, 0, 0);
  // Must be set before the pump starts. With nothing outstanding, aq_synchronize would answer 2 at
  // once and not wait for the producer.
  q.posted = 1;
  std::thread producer([&] {
    std::this_thread::sleep_for(20ms);  // the owner is already waiting
    aq_postUser(&q, kUserIndexMark, 7);
    aq_postUser(&q, kUserWordIndex, 8);
    aq_postUser(&q, kUserSynchronized, 1);
  });
  EXPECT_EQ(aq_synchronize(&q), 4);
  producer.join();
  EXPECT_EQ(owner.data, (std::vector<uint32_t>{7, 8}));
  for (int32_t t : owner.threads) EXPECT_EQ(t, pvv_task_self());
}

TEST(QueuesThreads, SendUserWaitsUntilTheOwnerHasRunIt) {
  AppQueue q;
  Owner owner;
  aq_registerCallback(&q, &owner, &Owner::callback, nullptr, 0, 0);
  q.posted = 1;
  std::atomic<int> sent{-1};
  std::thread producer([&] {
    sent = aq_sendUser(&q, kUserPhonemesReady, 3);
    aq_postUser(&q, kUserSynchronized, 1);
  });
  // Waits until the message is queued, so the check that follows sees a producer that has entered
  // the send and not one that has yet to start.
  ASSERT_TRUE(eventually([&] { return q.size() == 1; }));
  EXPECT_EQ(sent.load(), -1);  // still waiting for the owner
  EXPECT_EQ(aq_synchronize(&q), 4);
  producer.join();
  EXPECT_EQ(sent.load(), 1);
  EXPECT_EQ(owner.data, (std::vector<uint32_t>{3}));
}

TEST(QueuesThreads, CommitWithoutTheScopePostsToTheThread) {
  AppQueue q;
  QueueThread thread;
  ASSERT_EQ(thread.start(0), 1);
  Mutex stateLock;
  int32_t outstanding = 0, busy = 0;
  const msg_commit_site site{&q, &thread, &stateLock, &outstanding, &busy};
  std::atomic<int> destroyed{0}, runs{0};
  auto* m = new CountedMessage(&destroyed, &runs);
  stateLock.wait();
  EXPECT_EQ(msg_commit(site, m, q.posted + 1, 5, true), 0);
  EXPECT_EQ(q.posted.load(), 1);
  EXPECT_EQ(outstanding, 5);
  EXPECT_EQ(busy, 1);
  stateLock.release();
  // Waits for the destruction, which comes after the run, so the run count is final. The message
  // also points at counters on this stack frame, which must outlive it.
  ASSERT_TRUE(eventually([&] { return destroyed.load() == 1; }));
  EXPECT_EQ(runs.load(), 1);
}

TEST(QueuesThreads, CommitToASuspendedThreadQueueKeepsTheSequence) {
  AppQueue q;
  QueueThread thread;
  ASSERT_EQ(thread.start(0), 1);
  ASSERT_EQ(stm_qtSuspend(&thread), 1);
  Mutex stateLock;
  int32_t outstanding = 0, busy = 0;
  const msg_commit_site site{&q, &thread, &stateLock, &outstanding, &busy};
  std::atomic<int> destroyed{0}, runs{0};
  auto* m = new CountedMessage(&destroyed, &runs);
  stateLock.wait();
  EXPECT_EQ(msg_commit(site, m, q.posted + 1, 1, true), 0);
  stateLock.release();
  // A refused commit leaves the sequence number alone; otherwise a later synchronise would wait
  // for a mark that never comes. The message is destroyed without having run.
  EXPECT_EQ(q.posted.load(), 0);
  EXPECT_EQ(outstanding, 0);
  EXPECT_EQ(busy, 0);
  EXPECT_EQ(runs.load(), 0);
  EXPECT_EQ(destroyed.load(), 1);
  stm_qtResume(&thread);
}

}  // namespace
