// The timer thread: posts each timer's message to its queue thread once
// per period. The first timer starts the thread, the last one killed ends
// it. Lock order: the set lock before the timer lock.
#pragma once

#include <cstdint>

#include "Engine/Services/threads.h"

struct timer_record {
  QueueThread* target;
  Message* message;  // the timer holds a reference
  uint32_t period;   // ms
  uint32_t phase;    // ms into the current period
  int32_t index;     // place in the array
};

class TimerThread : public JynThread {
 public:
  TimerThread() = default;  // tt_ctor
  ~TimerThread() override;  // tt_dtor

  void terminate() override;  // tt_terminate
  int run() override;         // tt_run

  Mutex timerLock;
  Mutex setLock;
  JynEvent wake{0};
  int32_t elapsed = 0;
  int32_t count = 0;
  int32_t capacity = 0;
  timer_record** timers = nullptr;
};

// The record of a new timer, null without memory.
timer_record* tt_setTimer(TimerThread* t, QueueThread* target, Message* message, uint32_t period);
void tt_killTimer(TimerThread* t, timer_record* record);
