/*
 * Runs all timers on one thread that sleeps until the nearest one is due, then adds the time slept
 * to each timer's phase and posts the messages of those whose period is full. Setting and killing
 * timers edit the same array under timerLock, which the loop gives up while it sleeps. setLock is
 * held across a whole set or kill, including the thread's start or end.
 */
#include "Engine/Services/timers.h"

#include <cstring>

#include "Engine/Runtime/memory/pvv_support.h"

TimerThread::~TimerThread() {
  // The thread must be gone before the records it walks are freed.
  terminateAndWait();
  for (int32_t i = 0; i < count; ++i) {
    timers[i]->message->release();
    cpp_delete(timers[i]);
  }
  cpp_delete(timers);
}

void TimerThread::terminate() {
  JynThread::terminate();
  wake.signal();
}

int TimerThread::run() {
  timerLock.wait();
  uint32_t step = 0;
  while (shouldTerminate() == 0) {
    uint32_t next = 0xFFFFFFFFu;
    for (int32_t i = 0; i < count; ++i) {
      timer_record* r = timers[i];
      if (r->period == 0) continue;
      // With period 100, phase 80 and step 30 the sum is 110: the message is posted, the phase
      // becomes 10 and 90 ms are left.
      const uint32_t sum = r->phase + step;
      if (sum >= r->period) qt_postMessage(r->target, r->message);
      r->phase = sum % r->period;
      const uint32_t left = r->period - r->phase;
      if (left < next) next = left;
    }
    timerLock.release();
    // The wait ends at the nearest timer, or earlier when a timer is set
    // or the thread is told to end; the phases advance by the time that
    // really passed.
    const int32_t start = pvv_ticks_ms();
    wake.waitFor(next == 0xFFFFFFFFu ? -1 : static_cast<int32_t>(next));
    wake.unsignal();
    const auto passed = static_cast<uint32_t>(pvv_ticks_ms() - start);
    timerLock.wait();
    step = next == 0xFFFFFFFFu || passed < next ? passed : next;
    elapsed += static_cast<int32_t>(step);
  }
  timerLock.release();
  return 0;
}

timer_record* tt_setTimer(TimerThread* t, QueueThread* target, Message* message, uint32_t period) {
  pvv::MutexHold set(t->setLock);
  t->timerLock.wait();
  auto* r = static_cast<timer_record*>(cpp_new(sizeof(timer_record)));
  if (r == nullptr) {
    t->timerLock.release();
    return nullptr;
  }
  // At elapsed 250 a timer of period 100 starts with phase 50, so its first period is shortened.
  const auto elapsed = static_cast<uint32_t>(t->elapsed);
  *r = {target, message, period, period == 0 ? elapsed : elapsed % period, t->count};
  if (t->count + 1 > t->capacity) {
    const int32_t grown = 2 * (t->count + 1);
    auto** bigger = static_cast<timer_record**>(cpp_new(static_cast<std::size_t>(grown) * sizeof(timer_record*)));
    if (bigger == nullptr) {
      cpp_delete(r);
      t->timerLock.release();
      return nullptr;
    }
    if (t->count > 0) std::memcpy(bigger, t->timers, static_cast<std::size_t>(t->count) * sizeof(timer_record*));
    cpp_delete(t->timers);
    t->timers = bigger;
    t->capacity = grown;
  }
  // The reference is taken after both allocations, so the failure paths have none to release.
  message->addRef();
  t->timers[t->count++] = r;
  t->wake.signal();
  const bool first = t->count == 1;
  t->timerLock.release();
  if (first) t->start(0);
  return r;
}

void tt_killTimer(TimerThread* t, timer_record* record) {
  pvv::MutexHold set(t->setLock);
  t->timerLock.wait();
  const int32_t i = record->index;
  if (i < 0 || i >= t->count || t->timers[i] != record) {
    t->timerLock.release();
    return;
  }
  timer_record* last = t->timers[t->count - 1];
  // The last record fills the gap, so the array's order is not kept.
  t->timers[i] = last;
  last->index = i;
  --t->count;
  record->message->release();
  cpp_delete(record);
  const bool none = t->count == 0;
  t->timerLock.release();
  // run needs timerLock to leave its loop, so waiting while holding it would deadlock.
  if (none) t->terminateAndWait();
}
