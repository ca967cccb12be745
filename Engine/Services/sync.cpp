/*
 * Builds the engine's mutexes, events and counting semaphore on the ral calls. Each operation
 * packs the object's key and one value into a ral_param, and the sy_ functions turn the return
 * code into 1 or 0; the member functions forward to them. Constructors and destructors cannot
 * return a failure, so they just trace it. The counting semaphore is made of two mutexes, an event
 * and a count that drops below 0 while a thread waits.
 */
#include "Engine/Services/sync.h"

#include <cstdarg>
#include <cstdio>

#include "Engine/Runtime/memory/pvv_support.h"
#include "Engine/Services/ral.h"

const int g_iTTSLogLevel = 9;

namespace pvv {

// Formats into a fixed buffer, so a message is cut at 255 characters. The finished line is passed
// on through "%s", which keeps percent signs in it from being read as a format again.
void svc_trace(const char* format, ...) {
  if (g_iTTSLogLevel <= 3) return;
  char line[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  plgTraceLog(8, "%s", line);
}

}  // namespace pvv

// ---- Mutex -------------------------------------------------------------------

void sy_mutexCtor(Mutex* mutex, int) {
  ral_param rec{mutex->key(), 0};
  const int32_t rc = ralRecMutexSemaphoreCreate(&rec);
  if (rc != RAL_OK) pvv::svc_trace("ERROR-Internal Error: Mutex::Mutex %d\n", rc);
}

void sy_mutexDtor(Mutex* mutex) {
  ral_param rec{mutex->key(), 0};
  const int32_t rc = ralRecMutexSemaphoreDelete(&rec);
  if (rc != RAL_OK) pvv::svc_trace("ERROR-Internal Error: Mutex::~Mutex %d\n", rc);
}

int sy_mutexWait(Mutex* mutex, int32_t) {
  ral_param rec{mutex->key(), -1};
  if (ralRecMutexSemaphoreTest(&rec) != RAL_ERROR) {
    pvv::svc_trace("ERROR-Internal Error: Mutex::wait failed\n");
    return 0;
  }
  return 1;
}

int sy_mutexRelease(Mutex* mutex) {
  ral_param rec{mutex->key(), 0};
  if (ralRecMutexSemaphoreSignal(&rec) != RAL_OK) {
    pvv::svc_trace("ERROR-Internal Error: Mutex::release failed\n");
    return 0;
  }
  return 1;
}

Mutex::Mutex(int flag) { sy_mutexCtor(this, flag); }
Mutex::~Mutex() { sy_mutexDtor(this); }
int Mutex::wait(int32_t timeout) { return sy_mutexWait(this, timeout); }
int Mutex::release() { return sy_mutexRelease(this); }

// ---- JynEvent --------------------------------------------------------------------

void sy_eventCtor(JynEvent* event, int initiallySet) {
  ral_param rec{event->key(), initiallySet != 0 ? 1 : 0};
  const int32_t rc = ralEventCreate(&rec);
  if (rc != RAL_OK) pvv::svc_trace("ERROR-Internal Error: JynEvent::JynEvent %d\n", rc);
}

void sy_eventDtor(JynEvent* event) {
  ral_param rec{event->key(), 0};
  const int32_t rc = ralEventDelete(&rec);
  if (rc != RAL_OK) pvv::svc_trace("ERROR-Internal Error: ~JynEvent %d\n", rc);
}

// The timeout argument is ignored and -1 is passed down in its place; a limited wait needs
// waitFor.
int sy_eventWait(JynEvent* event, int32_t) {
  // A failed wait is not logged; the caller sees the 0.
  ral_param rec{event->key(), -1};
  return ralEventWait(&rec) == RAL_OK ? 1 : 0;
}

int sy_eventSignal(JynEvent* event) {
  ral_param rec{event->key(), 0};
  const int32_t rc = ralEventSignal(&rec);
  if (rc != RAL_OK) {
    pvv::svc_trace("ERROR-Internal Error: JynEvent::signal %d\n", rc);
    return 0;
  }
  return 1;
}

int sy_eventUnsignal(JynEvent* event) {
  ral_param rec{event->key(), 0};
  const int32_t rc = ralEventUnSignal(&rec);
  if (rc != RAL_OK) {
    pvv::svc_trace("ERROR-Internal Error: JynEvent::unsignal %d\n", rc);
    return 0;
  }
  return 1;
}

JynEvent::JynEvent(int initiallySet) { sy_eventCtor(this, initiallySet); }
JynEvent::~JynEvent() { sy_eventDtor(this); }
int JynEvent::wait(int32_t timeout) { return sy_eventWait(this, timeout); }
int JynEvent::waitFor(int32_t ms) {
  ral_param rec{key(), ms};
  const int32_t rc = ralEventWaitFor(&rec);
  // Gives 1 when signalled, 2 on timeout and 0 on failure. A timeout is nonzero, so callers must
  // compare with 1 and not just test for truth.
  return rc == RAL_OK ? 1 : rc == RAL_TIMEOUT ? 2 : 0;
}
int JynEvent::signal() { return sy_eventSignal(this); }
int JynEvent::unsignal() { return sy_eventUnsignal(this); }

// ---- Counting semaphore ----------------------------------------------------------

CountingSemaphore::CountingSemaphore(int32_t initial) : count(initial) {}

// Takes one unit, or waits for one when the count is 0 or less. waiterLock is held through the
// wait, so one thread at a time sleeps on the event and later callers queue on the mutex.
int CountingSemaphore::wait() {
  waiterLock.wait();
  countLock.wait();
  const int32_t old = count--;
  // Must be given up before the wait below, because release() needs countLock to raise the count
  // and signal.
  countLock.release();
  if (old <= 0) {
    wakeEvent.wait();
    // Resets the event while waiterLock is still held; otherwise the next waiter would pass on
    // this old signal.
    wakeEvent.unsignal();
  }
  waiterLock.release();
  return 1;
}

int CountingSemaphore::release(int32_t n) {
  countLock.wait();
  // A waiter is present while the count is below 0. Testing the old
  // count, not the new one, also wakes it when n lifts the count above 0.
  const int32_t old = count;
  count += n;
  // With a count of -1, release(3) sees the old -1, signals and leaves 2. The sleeper wakes, two
  // more waits pass at once and the third one sleeps.
  if (old < 0) wakeEvent.signal();
  countLock.release();
  return 1;
}
