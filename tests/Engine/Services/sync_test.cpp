#include "Engine/Services/sync.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "Engine/Services/mempool.h"
#include "Engine/Services/ral.h"
#include "Engine/Services/threads.h"

namespace {

// Takes every free slot of the handle table for the length of a test.
class FullTable {
 public:
  FullTable() {
    for (;;) {
      ral_param p{0, 0};
      if (ralBinarySemaphoreCreate(&p) != RAL_OK) break;
      held_.push_back(p);
    }
  }
  ~FullTable() {
    for (ral_param& p : held_) ralBinarySemaphoreDelete(&p);
  }

 private:
  std::vector<ral_param> held_;
};

std::string report(const char* message) { return std::string("log[8]: ") + message + "\n"; }

TEST(SyncClasses, WorkingMutexAndEventLogNothing) {
  testing::internal::CaptureStderr();
  {
    Mutex m;
    EXPECT_EQ(m.wait(), 1);
    EXPECT_EQ(m.wait(), 1);  // recursive
    EXPECT_EQ(m.release(), 1);
    EXPECT_EQ(m.release(), 1);
    JynEvent e(0);
    EXPECT_EQ(e.signal(), 1);
    EXPECT_EQ(e.wait(), 1);
    EXPECT_EQ(e.unsignal(), 1);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(SyncClasses, MutexReportsEveryFailedStep) {
  testing::internal::CaptureStderr();
  {
    FullTable full;
    Mutex m;
    EXPECT_EQ(m.wait(), 0);
    EXPECT_EQ(m.release(), 0);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            report("ERROR-Internal Error: Mutex::Mutex 10041\n") +
                report("ERROR-Internal Error: Mutex::wait failed\n") +
                report("ERROR-Internal Error: Mutex::release failed\n") +
                report("ERROR-Internal Error: Mutex::~Mutex 10041\n"));
}

TEST(SyncClasses, EventReportsEveryFailedStepButTheWait) {
  testing::internal::CaptureStderr();
  {
    FullTable full;
    JynEvent e(1);
    EXPECT_EQ(e.wait(), 0);
    EXPECT_EQ(e.signal(), 0);
    EXPECT_EQ(e.unsignal(), 0);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            report("ERROR-Internal Error: JynEvent::JynEvent 10041\n") +
                report("ERROR-Internal Error: JynEvent::signal 10041\n") +
                report("ERROR-Internal Error: JynEvent::unsignal 10041\n") +
                report("ERROR-Internal Error: ~JynEvent 10041\n"));
}

TEST(SyncClasses, CountingSemaphoreKeepsAnEarlyRelease) {
  CountingSemaphore s(0);
  EXPECT_EQ(sy_semRelease(&s, 1), 1);
  EXPECT_EQ(sy_semWait(&s), 1);  // returns at once
  EXPECT_EQ(s.count, 0);
  CountingSemaphore two(2);
  sy_semWait(&two);
  sy_semWait(&two);
  EXPECT_EQ(two.count, 0);
}

TEST(SyncClasses, ThreadNeverStartedNeedsNoWaiting) {
  JynThread t;
  EXPECT_EQ(t.getStatus(), kThreadCreated);
  EXPECT_EQ(th_waitForExit(&t), 1);
  QueueThread q;
  // Posting to a queue thread that does not run answers 0.
  auto* quit = new QuitMessage(&q);
  quit->addRef();
  EXPECT_EQ(q.postMessage(quit), 0);
  quit->release();
  // Destroying q must not wait for a loop that never ran.
}

// A thread made while the handle table is full has no semaphores for its
// exit handshake. It once started all the same: its owner's wait failed at
// once and freed the object while the task still ran on it (a crash with a
// few hundred voices open). It is now refused as a task that cannot be
// made, and waiting for it answers at once.
class RunCounter : public JynThread {
 public:
  int run() override {
    runs.fetch_add(1);
    return 0;
  }
  std::atomic<int> runs{0};
};

TEST(SyncClasses, ThreadWithoutItsHandshakeIsNotStarted) {
  testing::internal::CaptureStderr();
  {
    FullTable full;
    RunCounter t;
    ASSERT_EQ(t.done, 0u);
    EXPECT_EQ(t.start(0), 0);
    EXPECT_EQ(t.getStatus(), kThreadNotStarted);
    EXPECT_EQ(t.taskId.load(), -1);
    EXPECT_EQ(th_waitForExit(&t), 1);
    EXPECT_EQ(t.runs.load(), 0);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), report("ERROR-Internal Error: JynThread: create\n"));
}

TEST(MemoryPool, GrowsFromTheKibibyteStepThenDoubles) {
  mm_pool pool;
  mm_ctor(&pool, 8);  // two int32 of payload
  EXPECT_EQ(pool.slotSize, 20);
  EXPECT_EQ(pool.capacity, 0);
  std::vector<int32_t> handles;
  for (int i = 0; i < 51; ++i) handles.push_back(mm_newMemory(&pool));
  EXPECT_EQ(pool.capacity, 51);
  EXPECT_EQ(handles.front(), 1);
  EXPECT_EQ(handles.back(), 51);
  // Records survive the growth: they are found by handle.
  auto* first = static_cast<int32_t*>(mm_getMemory(&pool, 1));
  first[0] = 1234;
  first[1] = -5;
  EXPECT_EQ(mm_newMemory(&pool), 52);
  EXPECT_EQ(pool.capacity, 102);
  first = static_cast<int32_t*>(mm_getMemory(&pool, 1));
  EXPECT_EQ(first[0], 1234);
  EXPECT_EQ(first[1], -5);
  for (int i = 52; i < 102; ++i) mm_newMemory(&pool);
  mm_newMemory(&pool);
  EXPECT_EQ(pool.capacity, 204);
  EXPECT_EQ(pool.usedCount, 103);
  EXPECT_EQ(pool.usedHead, 103);  // newest first
  EXPECT_EQ(pool.usedTail, 1);
  mm_dtor(&pool);
  EXPECT_EQ(pool.capacity, 0);
  EXPECT_EQ(pool.slotSize, 20);
}

TEST(MemoryPool, DeleteLinksTheSlotAtTheFrontOfTheFreeList) {
  mm_pool pool;
  mm_ctor(&pool, 8);
  const int32_t h = mm_newMemory(&pool);
  ASSERT_EQ(h, 1);
  static_cast<int32_t*>(mm_getMemory(&pool, h))[0] = 77;
  EXPECT_EQ(pool.freeHead, 2);
  mm_deleteMemory(&pool, h);
  EXPECT_EQ(pool.usedHead, 0);
  EXPECT_EQ(pool.usedTail, 0);
  EXPECT_EQ(pool.usedCount, 0);
  EXPECT_EQ(pool.freeHead, 1);
  EXPECT_EQ(pool.freeCount, 51);
  EXPECT_EQ(mm_getMemory(&pool, h), nullptr);

  // Handles that are not in use change nothing.
  for (int32_t bad : {0, 1, -3, 52, 9999}) mm_deleteMemory(&pool, bad);
  EXPECT_EQ(pool.freeCount, 51);
  EXPECT_EQ(pool.freeHead, 1);

  // Reused slots come back zeroed; deleting from the middle relinks.
  const int32_t a = mm_newMemory(&pool);
  const int32_t b = mm_newMemory(&pool);
  const int32_t c = mm_newMemory(&pool);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(static_cast<int32_t*>(mm_getMemory(&pool, a))[0], 0);
  mm_deleteMemory(&pool, b);
  EXPECT_EQ(pool.usedHead, c);
  EXPECT_EQ(pool.usedTail, a);
  mm_deleteMemory(&pool, c);
  EXPECT_EQ(pool.usedHead, a);
  EXPECT_EQ(pool.usedCount, 1);

  mm_deleteAll(&pool);
  EXPECT_EQ(pool.usedCount, 0);
  EXPECT_EQ(pool.freeCount, 51);
  EXPECT_EQ(pool.freeHead, 1);
  EXPECT_EQ(mm_newMemory(&pool), 1);
  mm_dtor(&pool);
}

TEST(MemoryPool, SlotsLargerThanTheStepStillGrow) {
  mm_pool pool;
  mm_ctor(&pool, 2000);
  EXPECT_EQ(mm_newMemory(&pool), 1);
  EXPECT_EQ(mm_newMemory(&pool), 2);
  EXPECT_EQ(mm_newMemory(&pool), 3);
  EXPECT_GE(pool.capacity, 3);
  mm_dtor(&pool);
}

}  // namespace
