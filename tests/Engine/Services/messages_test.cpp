/*
 * Covers reference-counted messages, the per-thread inline scope and the application queue with
 * its callback. With a queue in scope, a post or commit on that thread runs at once; without one,
 * messages wait until the owner pumps them with aq_synchronize. Posted and synchronized numbers
 * tie the two together: a synchronisation mark carries the number of a synthesis, and the pump
 * ends when the mark matches the last one posted. Everything here runs on a single thread, so the
 * order of deliveries is exact.
 */
#include "Engine/Services/messages.h"

#include <gtest/gtest.h>

#include <vector>

#include "Engine/Runtime/memory/pvv_context.h"
#include "Engine/Runtime/memory/pvv_support.h"
#include "Engine/Services/threads.h"

namespace {

struct Delivery {
  int code;
  uint32_t data;
};

// The owner's side: records what reaches the callback and answers as told.
struct Owner {
  std::vector<Delivery> seen;
  int answer = 0;
  static int callback(void* arg, int code, uint32_t data, void* userData) {
    auto* self = static_cast<Owner*>(arg);
    // Tests that use this callback register the owner as both argument and user data, so the two
    // pointers must agree.
    EXPECT_EQ(userData, self);
    self->seen.push_back({code, data});
    return self->answer;
  }
};

// Sets the calling thread's inline scope for the length of a test.
class InlineScope {
 public:
  // Keeps the queue that was in scope before and puts it back on destruction, so scopes can nest
  // and no test leaves its queue set on the thread.
  explicit InlineScope(AppQueue* q) : previous_(kavro61_inline_scope(q)) {}
  ~InlineScope() { kavro61_inline_scope(previous_); }

 private:
  AppQueue* previous_;
};

// Counts through pointers to the test's own integers, because the message itself is gone once its
// last reference is released.
class CountedMessage : public Message {
 public:
  CountedMessage(int* destroyed, int* runs) : Message(2000), destroyed_(destroyed), runs_(runs) {}
  ~CountedMessage() override { ++*destroyed_; }
  void run() override { ++*runs_; }

 private:
  int* destroyed_;
  int* runs_;
};

TEST(Messages, LastReleaseDestroys) {
  int destroyed = 0, runs = 0;
  auto* m = new CountedMessage(&destroyed, &runs);
  ASSERT_NE(m, nullptr);
  // A new message starts with no reference; whoever keeps it must add one. The release that brings
  // the count back to 0 deletes it.
  EXPECT_EQ(m->refcount.load(), 0);
  EXPECT_EQ(msg_addRef(m), 1);
  EXPECT_EQ(msg_addRef(m), 2);
  EXPECT_EQ(msg_release(m), 1);
  EXPECT_EQ(destroyed, 0);
  EXPECT_EQ(msg_getType(m), 2000);
  EXPECT_TRUE(msg_equalsType(m, 2000));
  UserMessage other(nullptr, 0, 0);
  EXPECT_FALSE(msg_equalsMessage(m, &other));
  EXPECT_EQ(msg_release(m), 0);
  EXPECT_EQ(destroyed, 1);
}

TEST(InlineScopeTest, ScopeIsPerThreadAndAnswersThePreviousQueue) {
  AppQueue a, b;
  EXPECT_EQ(pvv_tls.inline_queue, nullptr);
  EXPECT_EQ(kavro61_inline_scope(&a), nullptr);
  EXPECT_EQ(kavro61_inline_queue(&a), 1);
  EXPECT_EQ(kavro61_inline_queue(&b), 0);
  EXPECT_EQ(kavro61_inline_scope(&b), &a);
  EXPECT_EQ(kavro61_inline_scope(nullptr), &b);
  EXPECT_EQ(kavro61_inline_queue(&b), 0);
}

TEST(InlineScopeTest, UserMessagesGoStraightToTheCallback) {
  AppQueue q;
  Owner owner;
  aq_registerCallback(&q, &owner, &Owner::callback, &owner, 0, 0);
  InlineScope scope(&q);

  struct Case {
    int answer;
    int posted;
    int cancelled;
  };
  // Zero and positive answers count as accepted. A -1 is a plain refusal, while -18 is a stop that
  // also sets the cancelled flag.
  const Case cases[] = {{0, 1, 0}, {5, 1, 0}, {-1, 0, 0}, {-18, 0, 1}};
  for (const Case& c : cases) {
    owner.answer = c.answer;
    q.cancelled = 0;
    owner.seen.clear();
    EXPECT_EQ(aq_postUser(&q, kUserIndexMark, 42), c.posted) << c.answer;
    ASSERT_EQ(owner.seen.size(), 1u);
    EXPECT_EQ(owner.seen[0].code, kUserIndexMark);
    EXPECT_EQ(owner.seen[0].data, 42u);
    EXPECT_EQ(q.cancelled.load(), c.cancelled) << c.answer;
  }
  owner.answer = 0;
  EXPECT_EQ(aq_sendUser(&q, kUserPhonemesReady, 9), 1);
  EXPECT_EQ(owner.seen.back().code, kUserPhonemesReady);
  EXPECT_EQ(q.size(), 0);

  AppQueue silent;
  // Declared after the outer scope and so destroyed first: it restores q, and the outer one then
  // restores the empty scope.
  InlineScope inner(&silent);
  EXPECT_EQ(aq_postUser(&silent, kUserEngineError, 0), 1);  // no callback: accepted
}

TEST(InlineScopeTest, SynchronisationMarkOnlyMovesTheSynchronizedNumber) {
  AppQueue q;
  Owner owner;
  aq_registerCallback(&q, &owner, &Owner::callback, &owner, 0, 0);
  InlineScope scope(&q);
  // Three messages are posted but the mark says 2, so synchronising answers -2. Once mark 3
  // arrives the numbers match and the answer is 4.
  q.posted = 3;
  EXPECT_EQ(aq_postUser(&q, kUserSynchronized, 2), 1);
  EXPECT_TRUE(owner.seen.empty());
  EXPECT_EQ(q.synchronized.load(), 2);
  EXPECT_EQ(aq_synchronize(&q), -2);  // a later message was posted after the mark
  aq_postUser(&q, kUserSynchronized, 3);
  EXPECT_EQ(aq_synchronize(&q), 4);
  owner.answer = -18;
  // The callback's -18 is remembered in the queue, so synchronising reports the stop although
  // posted and synchronized are both 3.
  aq_postUser(&q, kUserWordIndex, 1);
  EXPECT_EQ(aq_synchronize(&q), -18);
  EXPECT_EQ(aq_synchronize(&q), -18);  // until a stop clears it
}

TEST(InlineScopeTest, CommitRunsTheMessageBeforeReturning) {
  AppQueue q;
  QueueThread thread;  // never started: nothing may go through it
  Mutex stateLock;
  int32_t outstanding = 0, busy = 0;
  const msg_commit_site site{&q, &thread, &stateLock, &outstanding, &busy};
  InlineScope scope(&q);

  int destroyed = 0, runs = 0;
  auto* m = new CountedMessage(&destroyed, &runs);
  stateLock.wait();
  // The message gets sequence number 0 + 1, which becomes the posted number, and the 17 ends up in
  // the outstanding count.
  EXPECT_EQ(msg_commit(site, m, q.posted + 1, 17, true), 0);
  stateLock.release();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(destroyed, 1);  // its only reference was the commit's
  EXPECT_EQ(q.posted.load(), 1);
  EXPECT_EQ(outstanding, 17);
  EXPECT_EQ(busy, 1);
  EXPECT_EQ(thread.queue.size(), 0);
  EXPECT_EQ(q.size(), 0);
}

TEST(Queues, ThreadedPostsQueueUntilSuspended) {
  AppQueue q;  // no scope on this thread
  Owner owner;
  aq_registerCallback(&q, &owner, &Owner::callback, &owner, 0, 0);
  EXPECT_EQ(aq_postUser(&q, kUserIndexMark, 1), 1);
  EXPECT_EQ(aq_postUser(&q, kUserIndexMark, 2), 1);
  EXPECT_TRUE(owner.seen.empty());
  EXPECT_EQ(q.size(), 2);

  // Suspension discards what is queued (the messages are released) and
  // refuses posts: the post of a user message then reports 1 all the same.
  q_suspend(&q);
  EXPECT_EQ(q.size(), 0);
  int destroyed = 0, runs = 0;
  auto* m = new CountedMessage(&destroyed, &runs);
  // The test holds its own reference so that the message outlives the refused post and its count
  // can be read.
  m->addRef();
  EXPECT_EQ(q_postMessage(&q, m, 0, 0), 2);
  EXPECT_EQ(m->refcount.load(), 1);  // the queue took no reference
  q_resume(&q);
  EXPECT_EQ(q_postMessage(&q, m, 0, 0), 1);
  EXPECT_EQ(m->refcount.load(), 2);
  Message* out = nullptr;
  ASSERT_EQ(q_popMessage(&q, &out, true, nullptr), 1);
  EXPECT_EQ(out, m);
  // With nothing queued this pop still answers 1 and hands out null, so a caller must look at the
  // pointer and not only at the code.
  ASSERT_EQ(q_popMessage(&q, &out, true, nullptr), 1);
  EXPECT_EQ(out, nullptr);
  // Popping passes the queue's reference to the caller. One release is for that, the other for the
  // test's own reference.
  m->release();
  m->release();
  EXPECT_EQ(destroyed, 1);
}

TEST(Queues, ThreadedSynchronizeAnswersAtOnceWhenNothingIsOutstanding) {
  AppQueue q;
  EXPECT_EQ(aq_synchronize(&q), 2);
  q.posted = 1;
  q.cancelled = 1;
  // A cancelled queue answers 1 here, where the inline form answers -18.
  EXPECT_EQ(aq_synchronize(&q), 1);
}

TEST(Queues, PumpRunsCallbacksOnTheCallingThreadUntilTheMark) {
  AppQueue q;
  Owner owner;
  aq_registerCallback(&q, &owner, &Owner::callback, &owner, 0, 0);
  // Sets the number the pump waits for: mark 1 is passed over, mark 2 ends it.
  q.posted = 2;
  aq_postUser(&q, kUserIndexMark, 10);
  aq_postUser(&q, kUserSynchronized, 1);  // an earlier synthesis: keep going
  aq_postUser(&q, kUserWordIndex, 11);
  aq_postUser(&q, kUserSynchronized, 2);
  aq_postUser(&q, kUserIndexMark, 12);  // after the mark: stays queued
  EXPECT_EQ(aq_synchronize(&q), 4);
  ASSERT_EQ(owner.seen.size(), 2u);
  EXPECT_EQ(owner.seen[0].data, 10u);
  EXPECT_EQ(owner.seen[1].data, 11u);
  EXPECT_EQ(q.synchronized.load(), 2);
  EXPECT_EQ(q.size(), 1);
}

TEST(Queues, PumpStopsAtOnceWhenTheCallbackSaysStop) {
  AppQueue q;
  Owner owner;
  owner.answer = -18;
  aq_registerCallback(&q, &owner, &Owner::callback, &owner, 0, 0);
  q.posted = 1;
  aq_postUser(&q, kUserIndexMark, 1);
  aq_postUser(&q, kUserIndexMark, 2);
  aq_postUser(&q, kUserSynchronized, 1);
  EXPECT_EQ(aq_synchronize(&q), -18);
  EXPECT_EQ(owner.seen.size(), 1u);
  EXPECT_EQ(q.cancelled.load(), 0);  // only the inline form remembers a stop
  // The second index mark and the synchronisation mark were never taken off.
  EXPECT_EQ(q.size(), 2);
}

// Answers -1 a given number of times, noting when it was asked.
struct Reluctant {
  int refusals;
  std::vector<int32_t> asked;
  static int callback(void* arg, int, uint32_t, void*) {
    auto* self = static_cast<Reluctant*>(arg);
    self->asked.push_back(pvv_ticks_ms());
    // The counter drops on every call, so 2 refusals give -1, -1, then 0: three calls for one
    // message, with two waits between them.
    return self->refusals-- > 0 ? -1 : 0;
  }
};

TEST(Queues, PumpAsksAgainEveryThirtyMillisecondsWhileTheCallbackRefuses) {
  AppQueue q;
  Reluctant owner{2, {}};
  aq_registerCallback(&q, &owner, &Reluctant::callback, nullptr, 0, 0);
  q.posted = 1;
  aq_postUser(&q, kUserIndexMark, 5);
  aq_postUser(&q, kUserSynchronized, 1);
  EXPECT_EQ(aq_synchronize(&q), 4);
  ASSERT_EQ(owner.asked.size(), 3u);
  EXPECT_GE(owner.asked[1] - owner.asked[0], 30);
  EXPECT_GE(owner.asked[2] - owner.asked[1], 30);
}

}  // namespace
