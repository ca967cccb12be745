/*
 * Checks the string helpers and the table of semaphores, recursive mutexes and events from a
 * single thread. A create binds a primitive to the key in a ral_param, later calls find it by that
 * key, and a delete gives the slot back. The table and its key counter are shared by the whole
 * process, so tests compare with earlier counts or keys and delete what they make. The acquire
 * calls answer RAL_ERROR when they did acquire and RAL_OK when they did not, the reverse of the
 * other calls. Because acquires and event waits can block, a test calls them only when they can
 * finish at once.
 */
#include "Engine/Services/ral.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

TEST(RalStrings, CaseInsensitiveComparisons) {
  struct Case {
    int n;
    const char* a;
    const char* b;
    int icmp;
  };
  // Results are just -1, 0 or 1. A count of zero or less compares whole strings. Two nulls are
  // equal, but a single null gives 1 on whichever side it stands, so the result is no ordering
  // once nulls are involved.
  const Case cases[] = {
      {0, "Hello", "hELLO", 0},  // n of 0: whole strings
      {-3, "abc", "ABD", -1},
      {2, "abX", "ABy", 0},  // differ only from the third character on
      {3, "abX", "ABy", -1},
      {0, "b", "A", 1},
      {0, "ab", "abc", -1},
      {0, "abc", "ab", 1},
      {5, nullptr, nullptr, 0},
      {5, nullptr, "x", 1},
      {5, "x", nullptr, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ralStrIcmp(c.n, c.a, c.b), c.icmp) << c.n << " " << (c.a ? c.a : "null") << " "
                                                 << (c.b ? c.b : "null");
  }
  // Here the last argument is the length, and zero or less compares nothing, unlike the count of
  // ralStrIcmp.
  EXPECT_EQ(ralStrNicmp(0, "abc", "xyz", 0), 0);
  EXPECT_EQ(ralStrNicmp(0, "abc", "xyz", -1), 0);
  EXPECT_EQ(ralStrNicmp(0, "aBc", "AbD", 2), 0);
  EXPECT_EQ(ralStrNicmp(0, "aBc", "AbD", 3), -1);
}

TEST(RalStrings, CopyKeepsSevenCharacters) {
  char out[16];
  // Filling the buffer first makes a missing terminator show up. "SPKThrd8" loses its eighth
  // character, so a destination needs eight bytes: seven characters and the terminator.
  std::memset(out, 'x', sizeof out);
  EXPECT_EQ(ralStrCpy(0, out, "SPKThrd8"), RAL_OK);
  EXPECT_STREQ(out, "SPKThrd");
  EXPECT_EQ(ralStrCpy(0, out, "ab"), RAL_OK);
  EXPECT_STREQ(out, "ab");
  EXPECT_EQ(ralStrCpy(0, nullptr, "ab"), RAL_ERROR);
  EXPECT_EQ(ralStrCpy(0, out, nullptr), RAL_ERROR);
}

TEST(RalTable, UnknownKeysAndNullRecordsFail) {
  ral_param unknown{0xDEAD0000BEEFull, 0};
  ral_param zero{0, 0};
  for (ral_param* rec : {&unknown, &zero, static_cast<ral_param*>(nullptr)}) {
    EXPECT_EQ(ralBinarySemaphoreDelete(rec), RAL_ERROR);
    EXPECT_EQ(ralRecMutexSemaphoreDelete(rec), RAL_ERROR);
    EXPECT_EQ(ralEventDelete(rec), RAL_ERROR);
    EXPECT_EQ(ralBinarySemaphoreSignal(rec), RAL_ERROR);
    EXPECT_EQ(ralRecMutexSemaphoreSignal(rec), RAL_ERROR);
    EXPECT_EQ(ralEventSignal(rec), RAL_ERROR);
    EXPECT_EQ(ralEventUnSignal(rec), RAL_ERROR);
    EXPECT_EQ(ralEventWait(rec), RAL_ERROR);
    // The acquire calls answer 0 for "not acquired".
    EXPECT_EQ(ralBinarySemaphoreTest(rec), RAL_OK);
    EXPECT_EQ(ralRecMutexSemaphoreTest(rec), RAL_OK);
  }
  EXPECT_EQ(ralTaskCreate(nullptr), RAL_ERROR);
  ral_task_record no_entry{};
  EXPECT_EQ(ralTaskCreate(&no_entry), RAL_ERROR);
}

TEST(RalTable, BinarySemaphoreCountsToOne) {
  // The second field is the initial count. The key is an output for binary semaphores: create
  // replaces the 0 with a number of its own.
  ral_param sem{0, 1};
  ASSERT_EQ(ralBinarySemaphoreCreate(&sem), RAL_OK);
  EXPECT_NE(sem.key, 0u);
  EXPECT_EQ(ralBinarySemaphoreTest(&sem), RAL_ERROR);  // acquired the initial unit
  // Two posts leave one unit: the second is refused silently.
  EXPECT_EQ(ralBinarySemaphoreSignal(&sem), RAL_OK);
  EXPECT_EQ(ralBinarySemaphoreSignal(&sem), RAL_OK);
  // This takes the only unit left; one more acquire would block the test for good.
  EXPECT_EQ(ralBinarySemaphoreTest(&sem), RAL_ERROR);
  EXPECT_EQ(ralBinarySemaphoreDelete(&sem), RAL_OK);
  EXPECT_EQ(ralBinarySemaphoreTest(&sem), RAL_OK);  // gone
  ral_param next{0, 0};
  ASSERT_EQ(ralBinarySemaphoreCreate(&next), RAL_OK);
  // Keys go up by one even when a slot has just been freed, so the record of a deleted semaphore
  // does not reach the next one.
  EXPECT_EQ(next.key, sem.key + 1);
  ralBinarySemaphoreDelete(&next);
}

TEST(RalTable, RecursiveMutexCountsDepthOnTheOwningThread) {
  int object;
  // Mutexes and events take their key from the caller, here the address of a local object, which
  // keeps it distinct from other live objects.
  ral_param m{reinterpret_cast<uintptr_t>(&object), 0};
  ASSERT_EQ(ralRecMutexSemaphoreCreate(&m), RAL_OK);
  // The depth goes 1, 2, then 1, 0 with the releases. The extra release must leave it at 0: if it
  // went to -1, the next acquire would not count as the first.
  EXPECT_EQ(ralRecMutexSemaphoreTest(&m), RAL_ERROR);
  EXPECT_EQ(ralRecMutexSemaphoreTest(&m), RAL_ERROR);
  EXPECT_EQ(ralRecMutexSemaphoreSignal(&m), RAL_OK);
  EXPECT_EQ(ralRecMutexSemaphoreSignal(&m), RAL_OK);
  // A release of a free mutex keeps it free (and acquirable once).
  EXPECT_EQ(ralRecMutexSemaphoreSignal(&m), RAL_OK);
  EXPECT_EQ(ralRecMutexSemaphoreTest(&m), RAL_ERROR);
  EXPECT_EQ(ralRecMutexSemaphoreSignal(&m), RAL_OK);
  EXPECT_EQ(ralRecMutexSemaphoreDelete(&m), RAL_OK);
}

TEST(RalTable, EventsAreManualReset) {
  int object;
  ral_param e{reinterpret_cast<uintptr_t>(&object), 1};
  ASSERT_EQ(ralEventCreate(&e), RAL_OK);
  EXPECT_EQ(ralEventWait(&e), RAL_OK);
  EXPECT_EQ(ralEventWait(&e), RAL_OK);  // stays set
  // The event is set again before the next wait, since waiting on a cleared event would block this
  // only thread.
  EXPECT_EQ(ralEventUnSignal(&e), RAL_OK);
  EXPECT_EQ(ralEventSignal(&e), RAL_OK);
  EXPECT_EQ(ralEventWait(&e), RAL_OK);
  EXPECT_EQ(ralEventDelete(&e), RAL_OK);
  EXPECT_EQ(ralEventWait(&e), RAL_ERROR);
}

TEST(RalTable, RebindingAKeyReusesItsSlot) {
  int object;
  ral_param e{reinterpret_cast<uintptr_t>(&object), 0};
  ASSERT_EQ(ralEventCreate(&e), RAL_OK);
  const pvv::RalCensus before = pvv::ral_census();
  // Creating again under a live key replaces the event without taking another slot, so the live
  // count must not move. The first event was created cleared; if it were still bound, the wait
  // below would hang.
  e.arg = 1;
  ASSERT_EQ(ralEventCreate(&e), RAL_OK);
  EXPECT_EQ(pvv::ral_census().live, before.live);
  EXPECT_EQ(ralEventWait(&e), RAL_OK);  // the new, set event
  ralEventDelete(&e);
}

TEST(RalTable, FullTableRefusesCreates) {
  std::vector<ral_param> made;
  // Fills whatever is left of the table, however many slots earlier tests still hold, and keeps
  // each record because its key is needed to delete it.
  for (;;) {
    ral_param p{0, 0};
    if (ralBinarySemaphoreCreate(&p) != RAL_OK) break;
    made.push_back(p);
  }
  EXPECT_EQ(pvv::ral_census().free, 0);
  EXPECT_EQ(pvv::ral_census().live, kRalSlots);
  int object;
  ral_param m{reinterpret_cast<uintptr_t>(&object), 0};
  EXPECT_EQ(ralRecMutexSemaphoreCreate(&m), RAL_ERROR);
  EXPECT_EQ(ralEventCreate(&m), RAL_ERROR);
  ral_param sem{0, 0};
  EXPECT_EQ(ralBinarySemaphoreCreate(&sem), RAL_ERROR);
  EXPECT_EQ(sem.key, 0u);  // written only on success
  for (ral_param& p : made) EXPECT_EQ(ralBinarySemaphoreDelete(&p), RAL_OK);
  // A create that was refused on the full table works again once slots are free, with the same
  // record.
  EXPECT_EQ(ralRecMutexSemaphoreCreate(&m), RAL_OK);
  ralRecMutexSemaphoreDelete(&m);
}

TEST(RalTrace, LinesGoToStandardErrorWhenEnabled) {
  ::setenv("RAL_TRACE", "1", 1);
  // RAL_TRACE has to be in the environment before this call, and capturing starts after it, so the
  // first captured line belongs to the create.
  ral_init();
  testing::internal::CaptureStderr();
  ral_param sem{0, 0};
  ASSERT_EQ(ralBinarySemaphoreCreate(&sem), RAL_OK);
  ralBinarySemaphoreDelete(&sem);
  const std::string err = testing::internal::GetCapturedStderr();
  char key[32];
  // The expected text stops at "thread=" because the thread's value differs between runs.
  // Counter-made keys are small, so eight hex digits make 25 characters and fit the buffer.
  std::snprintf(key, sizeof key, "key=%08lx rc=0 thread=", static_cast<unsigned long>(sem.key));
  // rfind with position 0 can match only at the start, so this tests a prefix.
  EXPECT_EQ(err.rfind("ral: ", 0), 0u) << err;
  EXPECT_NE(err.find("ralSemaphoreCreate           key="), std::string::npos) << err;
  EXPECT_NE(err.find(key), std::string::npos) << err;
  EXPECT_NE(err.find("ralBinarySemaphoreDelete"), std::string::npos) << err;
}

}  // namespace
