// Synchronisation classes of the engine services: a recursive Mutex, a
// manual-reset JynEvent and a counting semaphore made of both.
//
// Mutex and JynEvent hold no OS object: each one's address is its key in
// the OS layer's handle table, so neither may be copied or moved. Every
// failing OS-layer call is reported through the trace log as
// "ERROR-Internal Error: <class>::<operation> ..." and the operation
// answers 0.
#pragma once

#include <cstdint>

#include "Engine/Services/arena_object.h"

// Log level of the engine services' internal-error reports. Messages are
// written when it is above 3; it is 9 and nothing changes it.
extern const int g_iTTSLogLevel;

namespace pvv {
// Writes one internal-error report through plgTraceLog at level 8.
void svc_trace(const char* format, ...) __attribute__((format(printf, 1, 2)));
}  // namespace pvv

class Mutex : public pvv::ArenaObject {
 public:
  explicit Mutex(int flag = 0);
  ~Mutex();
  Mutex(const Mutex&) = delete;
  Mutex& operator=(const Mutex&) = delete;

  // 1 acquired, 0 failed. The timeout is not used: every wait is unlimited.
  int wait(int32_t timeout = -1);
  // 1 released, 0 failed.
  int release();

  uint64_t key() const { return reinterpret_cast<uintptr_t>(this); }
};

class JynEvent : public pvv::ArenaObject {
 public:
  explicit JynEvent(int initiallySet);
  ~JynEvent();
  JynEvent(const JynEvent&) = delete;
  JynEvent& operator=(const JynEvent&) = delete;

  // 1 when the event was seen set (it stays set), 0 on failure.
  int wait(int32_t timeout = -1);
  // 1 set, 2 not set within ms milliseconds, 0 failed.
  int waitFor(int32_t ms);
  int signal();
  int unsignal();

  uint64_t key() const { return reinterpret_cast<uintptr_t>(this); }
};

// A counting semaphore: one waiter at a time waits on the wake event, the
// others queue on the waiter lock. The waiter lock is always taken before
// the count lock.
class CountingSemaphore : public pvv::ArenaObject {
 public:
  explicit CountingSemaphore(int32_t initial);
  ~CountingSemaphore() = default;
  CountingSemaphore(const CountingSemaphore&) = delete;
  CountingSemaphore& operator=(const CountingSemaphore&) = delete;

  int wait();
  int release(int32_t n);

  Mutex countLock;
  JynEvent wakeEvent{0};
  Mutex waiterLock;
  int32_t count;  // under countLock; negative while a waiter waits
};

// The construction and destruction of a Mutex or JynEvent are their C++
// constructor and destructor; these run the OS-layer side of them and are
// also what the constructors call.
void sy_mutexCtor(Mutex* mutex, int flag);
void sy_mutexDtor(Mutex* mutex);
int sy_mutexWait(Mutex* mutex, int32_t timeout);
int sy_mutexRelease(Mutex* mutex);

void sy_eventCtor(JynEvent* event, int initiallySet);
void sy_eventDtor(JynEvent* event);
int sy_eventWait(JynEvent* event, int32_t timeout);
int sy_eventSignal(JynEvent* event);
int sy_eventUnsignal(JynEvent* event);

inline int sy_semWait(CountingSemaphore* s) { return s->wait(); }
inline int sy_semRelease(CountingSemaphore* s, int32_t n) { return s->release(n); }

namespace pvv {
// Holds a Mutex for a scope. Only for frames that no rule-error unwind
// crosses.
class MutexHold {
 public:
  explicit MutexHold(Mutex& m) : m_(m) { m_.wait(); }
  ~MutexHold() { m_.release(); }
  MutexHold(const MutexHold&) = delete;
  MutexHold& operator=(const MutexHold&) = delete;

 private:
  Mutex& m_;
};
}  // namespace pvv
