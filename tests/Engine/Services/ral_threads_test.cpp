/*
 * Checks the blocking side of the primitives with real threads: waiting, waking, deletion under
 * waiters, and task start. The main thread creates a primitive, starts threads that block on it,
 * and polls ral_waiters until they are counted as waiting before it signals or deletes. Without
 * that step the signal could come first and the test would pass without any thread having blocked.
 * Each waiter works on its own copy of the ral_param, which is enough because the primitive is
 * found by its key.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "Engine/Services/ral.h"

namespace {

using namespace std::chrono_literals;

// Polls until pred holds; false after about five seconds.
template <class Pred>
bool eventually(Pred pred) {
  for (int i = 0; i < 5000; ++i) {
    if (pred()) return true;
    std::this_thread::sleep_for(1ms);
  }
  // One last look after the final sleep, so a condition that came true during it still counts.
  return pred();
}

TEST(RalThreads, RecursiveMutexNeedsAsManyReleasesAsAcquires) {
  int object;
  ral_param m{reinterpret_cast<uintptr_t>(&object), 0};
  ASSERT_EQ(ralRecMutexSemaphoreCreate(&m), RAL_OK);
  ASSERT_EQ(ralRecMutexSemaphoreTest(&m), RAL_ERROR);
  ASSERT_EQ(ralRecMutexSemaphoreTest(&m), RAL_ERROR);

  std::atomic<int> got{0};
  std::thread other([&] {
    ral_param mine = m;
    got = ralRecMutexSemaphoreTest(&mine) == RAL_ERROR ? 1 : -1;
    ralRecMutexSemaphoreSignal(&mine);
  });
  ASSERT_TRUE(eventually([&] { return pvv::ral_waiters(m.key) == 1; }));
  ralRecMutexSemaphoreSignal(&m);
  // A wrong wake-up needs time to show; without the pause, got could still be 0 merely because the
  // other thread had not run yet.
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(got.load(), 0) << "acquired after one of two releases";
  ralRecMutexSemaphoreSignal(&m);
  other.join();
  EXPECT_EQ(got.load(), 1);
  ralRecMutexSemaphoreDelete(&m);
}

// A primitive deleted under its waiters: each waiter comes back reporting
// failure, and the slot is given back when the last one has left.
TEST(RalThreads, DeletingWhileWaitedOnWakesWaitersAndFreesTheSlot) {
  // One row per primitive lets the same steps run on all three. The failed column differs because
  // an event wait reports failure as RAL_ERROR, while for the acquire calls RAL_OK means "not
  // acquired".
  struct Kind {
    const char* name;
    int32_t (*create)(ral_param*);
    int32_t (*wait)(ral_param*);
    int32_t failed;  // what the wait answers when the primitive went away
    int32_t (*remove)(ral_param*);
    int waiters;
  };
  const Kind kinds[] = {
      {"binary semaphore", ralBinarySemaphoreCreate, ralBinarySemaphoreTest, RAL_OK,
       ralBinarySemaphoreDelete, 2},
      {"event", ralEventCreate, ralEventWait, RAL_ERROR, ralEventDelete, 3},
      {"recursive mutex", ralRecMutexSemaphoreCreate, ralRecMutexSemaphoreTest, RAL_OK,
       ralRecMutexSemaphoreDelete, 2},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    const int free_before = pvv::ral_census().free;
    int object;
    // The argument 0 makes a semaphore without a unit and a cleared event, so every waiter blocks.
    // The semaphore's create replaces the address with its own key, which is why p.key is read
    // only afterwards.
    ral_param p{reinterpret_cast<uintptr_t>(&object), 0};
    ASSERT_EQ(k.create(&p), RAL_OK);
    if (k.create == ralRecMutexSemaphoreCreate) {
      ASSERT_EQ(ralRecMutexSemaphoreTest(&p), RAL_ERROR);  // held here, so others wait
    }

    std::vector<std::thread> waiters;
    std::atomic<int> back{0};
    // -7 marks an answer no waiter has written. Each thread writes just its own element and is
    // joined before the vector is read, so no lock is needed.
    std::vector<int32_t> answers(k.waiters, -7);
    for (int i = 0; i < k.waiters; ++i) {
      waiters.emplace_back([&, i] {
        ral_param mine = p;
        answers[i] = k.wait(&mine);
        ++back;
      });
    }
    // A thread arriving after the removal would fail at the key lookup instead of being woken, so
    // all of them must be waiting first.
    ASSERT_TRUE(eventually([&] { return pvv::ral_waiters(p.key) == k.waiters; }));
    EXPECT_EQ(k.remove(&p), RAL_OK);
    for (std::thread& t : waiters) t.join();
    EXPECT_EQ(back.load(), k.waiters);
    for (int32_t a : answers) EXPECT_EQ(a, k.failed);
    const pvv::RalCensus after = pvv::ral_census();
    // Dead slots are deleted ones that waiters have not yet left; after the joins none may remain.
    // For a key that is gone ral_waiters answers -1, as opposed to 0 for a primitive nobody waits
    // on.
    EXPECT_EQ(after.dead, 0);
    EXPECT_EQ(after.free, free_before);
    EXPECT_EQ(pvv::ral_waiters(p.key), -1);
  }
}

TEST(RalThreads, TaskRunsItsEntryWithItsArgument) {
  struct Seen {
    std::atomic<int> calls{0};
    std::thread::id where;
  } seen;
  ral_task_record rec{};
  rec.entry = [](void* arg) {
    auto* s = static_cast<Seen*>(arg);
    s->where = std::this_thread::get_id();
    // The atomic increment comes after the write to where and publishes it: once the test sees
    // calls == 1, it can read where without a race.
    s->calls.fetch_add(1);
  };
  rec.argument = &seen;
  rec.stack_size = 0;  // default stack
  ASSERT_EQ(ralTaskCreate(&rec), RAL_OK);
  EXPECT_NE(rec.handle, nullptr);
  // The task is not joined here, so this wait also keeps seen, a local, alive until the task has
  // finished using it.
  ASSERT_TRUE(eventually([&] { return seen.calls.load() == 1; }));
  EXPECT_NE(seen.where, std::this_thread::get_id());
}

TEST(RalThreads, BinarySemaphoreWaitBlocksUntilAPost) {
  ral_param sem{0, 0};
  ASSERT_EQ(ralBinarySemaphoreCreate(&sem), RAL_OK);
  std::atomic<int> got{0};
  std::thread waiter([&] {
    ral_param mine = sem;
    got = ralBinarySemaphoreTest(&mine) == RAL_ERROR ? 1 : -1;
  });
  ASSERT_TRUE(eventually([&] { return pvv::ral_waiters(sem.key) == 1; }));
  EXPECT_EQ(got.load(), 0);
  ralBinarySemaphoreSignal(&sem);
  waiter.join();
  EXPECT_EQ(got.load(), 1);
  ralBinarySemaphoreDelete(&sem);
}

}  // namespace
