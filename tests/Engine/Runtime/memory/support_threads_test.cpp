// Runtime support across threads: frame blocks returned at thread end,
// semaphores, events, tasks, and the per-thread state.
#include <gtest/gtest.h>

#include <pthread.h>

#include <atomic>
#include <thread>

#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_context.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/memory/pvv_support.h"

namespace {

TEST(FrameStackThreads, AThreadThatEndsWithoutDoneReturnsItsBlock) {
  pvv_arena_alloc(16);  // open the arena on this thread
  const auto before = pvv::arena_stats();
  std::thread t([] {
    ASSERT_NE(pvv_frame_push(64), nullptr);
    pvv_land_place(0x40);
    EXPECT_EQ(pvv_tls.glide_options.dial1, 85);  // a new thread's context
  });
  t.join();
  const auto after = pvv::arena_stats();
  EXPECT_EQ(after.free_bytes, before.free_bytes);
  EXPECT_EQ(after.free_blocks, before.free_blocks);
}

// Run under LeakSanitizer in the sanitizer tree: a thread that places a
// landing without ever pushing a frame must not leave its record behind.
TEST(FrameStackThreads, AThreadWithLandingsButNoFrameFreesThemWhenItEnds) {
  std::thread t([] {
    pvv_landing* r = pvv_land_place(0x50);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(pvv_land_mark(), 1);
    pvv_land_release(0);
  });
  t.join();
  // The same thread may then push a frame: the block replaces the marker.
  std::thread u([] {
    pvv_land_place(0x60);
    ASSERT_NE(pvv_frame_push(64), nullptr);
  });
  u.join();
}

TEST(FrameStackThreads, EachThreadHasItsOwnStackAndLandings) {
  void* mine = pvv_frame_push(32);
  pvv_land_place(0x80);
  void* theirs = nullptr;
  int their_depth = -1;
  std::thread t([&] {
    theirs = pvv_frame_push(32);
    their_depth = pvv_land_mark();
    pvv_frame_done();
  });
  t.join();
  EXPECT_NE(mine, theirs);
  EXPECT_EQ(their_depth, 0);
  EXPECT_EQ(pvv_land_mark(), 1);
  pvv_frame_done();
}

TEST(Semaphores, CountsMaximumsAndTimeOuts) {
  pvv_gate* s = pvv_sem_create(2, 2);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(pvv_sem_post(s, 1), 2);  // would exceed the maximum: refused
  EXPECT_EQ(pvv_sem_wait(s, 0), 0);
  EXPECT_EQ(pvv_sem_wait(s, 0), 0);
  EXPECT_EQ(pvv_sem_wait(s, 0), 1);  // zero count, no waiting
  const int32_t t0 = pvv_ticks_ms();
  EXPECT_EQ(pvv_sem_wait(s, 30), 1);
  EXPECT_GE(pvv_ticks_ms() - t0, 29);
  std::thread poster([&] {
    pvv_sleep_ms(20);
    pvv_sem_post(s, 1);
  });
  EXPECT_EQ(pvv_sem_wait(s, -1), 0);  // blocks until the post
  poster.join();
  pvv_event_destroy(s);
  pvv_gate* unbounded = pvv_sem_create(0, -5);
  EXPECT_EQ(pvv_sem_post(unbounded, 1000), 0);
  pvv_event_destroy(unbounded);
  EXPECT_EQ(pvv_sem_wait(nullptr, 0), 2);
  EXPECT_EQ(pvv_sem_post(nullptr, 1), 2);
}

TEST(Events, SignalPulseAndUnsignal) {
  pvv_gate* e = pvv_event_create(1);
  EXPECT_EQ(pvv_event_wait(e, 0), 0);
  EXPECT_EQ(pvv_event_wait(e, 0), 0);  // waiting does not reset it
  pvv_event_unsignal(e);
  EXPECT_EQ(pvv_event_wait(e, 0), 1);
  pvv_event_pulse(e);  // nobody waits: the state is back to 0 at once
  EXPECT_EQ(pvv_event_wait(e, 0), 1);
  std::atomic<int> woke{0};
  std::thread waiter([&] { woke = pvv_event_wait(e, 5000) == 0 ? 1 : 2; });
  pvv_sleep_ms(20);
  pvv_event_signal(e);
  waiter.join();
  EXPECT_EQ(woke.load(), 1);
  pvv_event_destroy(e);
  EXPECT_EQ(pvv_event_wait(nullptr, 0), 2);
  pvv_event_signal(nullptr);
  pvv_event_destroy(nullptr);
}

struct TaskProbe {
  pvv_gate* done;
  std::size_t stack;
  bool had_frames;
};

TEST(Tasks, DetachedThreadWithAtLeastTheMinimumStack) {
  TaskProbe probe{pvv_event_create(0), 0, false};
  pvv_task* task = pvv_task_start(
      [](void* arg) {
        auto* p = static_cast<TaskProbe*>(arg);
        pthread_attr_t attr;
        pthread_getattr_np(pthread_self(), &attr);
        pthread_attr_getstacksize(&attr, &p->stack);
        pthread_attr_destroy(&attr);
        p->had_frames = pvv_frame_push(16) != nullptr;
        pvv_event_signal(p->done);
      },
      &probe, 4096);
  ASSERT_NE(task, nullptr);
  EXPECT_EQ(pvv_event_wait(probe.done, 5000), 0);
  EXPECT_GE(probe.stack, 16384u);
  EXPECT_TRUE(probe.had_frames);
  EXPECT_EQ(pvv_task_start(nullptr, nullptr, 0), nullptr);
  pvv_sleep_ms(50);  // let the trampoline finish its clean-up
  pvv_event_destroy(probe.done);
}

TEST(Tasks, SelfIsNeverZeroAndDiffersBetweenThreads) {
  const int32_t me = pvv_task_self();
  EXPECT_NE(me, 0);
  int32_t other = 0;
  std::thread t([&] { other = pvv_task_self(); });
  t.join();
  EXPECT_NE(other, 0);
  EXPECT_NE(other, me);
}

}  // namespace
