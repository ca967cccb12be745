#include "Engine/Services/ral.h"

#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Engine/Runtime/memory/pvv_support.h"

namespace {

constexpr int32_t kKindSemaphore = 1;
constexpr int32_t kKindEvent = 2;
constexpr int32_t kDefaultStack = 64 * 1024;

// The handle table: parallel arrays, zero at load, all under the
// low-region lock.
uint64_t ral_key[kRalSlots];
pvv_gate* ral_obj[kRalSlots];
int32_t ral_kind[kRalSlots];
int32_t ral_owner[kRalSlots];
int32_t ral_depth[kRalSlots];
int32_t ral_busy[kRalSlots];
int32_t ral_dead[kRalSlots];
uint64_t ral_next = 1;
// One past the highest slot ever taken: every slot from here on is as it
// was at load (no key, no primitive), so the key and free-slot searches
// stop here instead of walking all the table each time a handle is made.
int ral_top = 0;

// Read by every call without the lock, so it is an atomic.
std::atomic<int32_t> ral_trace{0};

struct LowLock {
  LowLock() { pvv_low_lock(); }
  ~LowLock() { pvv_low_unlock(); }
  LowLock(const LowLock&) = delete;
  LowLock& operator=(const LowLock&) = delete;
};

void trace(const char* name, uint64_t key, int32_t rc) {
  if (ral_trace.load(std::memory_order_relaxed) == 0) return;
  std::fprintf(stderr, "ral: %6lu %-28s key=%08lx rc=%d thread=%lx\n",
               static_cast<unsigned long>(static_cast<uint32_t>(pvv_ticks_ms())), name,
               static_cast<unsigned long>(key), rc,
               static_cast<unsigned long>(static_cast<uint32_t>(pvv_task_self())));
}

// Under the lock: the slot of key, or -1.
int find_slot(uint64_t key) {
  if (key == 0) return -1;
  for (int i = 0; i < ral_top; ++i) {
    if (ral_key[i] == key) return ral_obj[i] != nullptr ? i : -1;
  }
  return -1;
}

void clear_slot(int i) {
  ral_key[i] = 0;
  ral_obj[i] = nullptr;
  ral_kind[i] = 0;
  ral_owner[i] = 0;
  ral_depth[i] = 0;
  ral_busy[i] = 0;
  ral_dead[i] = 0;
}

// Under the lock: takes the key out of the table. A primitive nobody waits
// on is destroyed at once. One that is waited on is marked dead and its
// waiters are woken: nobody could ever reach it again by its key, so
// without the wake they would sleep for good. Each waiter reports the
// wait as failed; the last one out destroys the primitive.
void drop_slot(int i) {
  ral_key[i] = 0;
  if (ral_busy[i] < 1) {
    pvv_event_destroy(ral_obj[i]);
    clear_slot(i);
    return;
  }
  ral_dead[i] = 1;
  if (ral_kind[i] == kKindEvent) {
    pvv_event_signal(ral_obj[i]);
  } else {
    pvv_sem_post(ral_obj[i], 1);
  }
}

// Under the lock: a waiter of slot i is back. Answers true when the slot
// was deleted meanwhile (the wait then counts as failed).
bool leave_slot(int i) {
  if (ral_busy[i] > 0) --ral_busy[i];
  if (ral_dead[i] == 0) return false;
  if (ral_busy[i] == 0) {
    pvv_event_destroy(ral_obj[i]);
    clear_slot(i);
  } else if (ral_kind[i] == kKindSemaphore) {
    // Pass the wake on to the next waiter; an event stays set by itself.
    pvv_sem_post(ral_obj[i], 1);
  }
  return true;
}

int32_t bind(uint64_t key, pvv_gate* obj, int32_t kind) {
  if (obj == nullptr) return RAL_ERROR;
  LowLock lock;
  int slot = -1;
  if (key != 0) {
    for (int i = 0; i < ral_top; ++i) {
      if (ral_key[i] != key) continue;
      if (ral_busy[i] > 0) {
        // Rebinding a key that threads still wait on: treat the old
        // primitive as deleted rather than destroying it under them.
        drop_slot(i);
      } else {
        if (ral_obj[i] != nullptr) pvv_event_destroy(ral_obj[i]);
        slot = i;
      }
      break;
    }
  }
  if (slot < 0) {
    for (int i = 0; i < ral_top; ++i) {
      if (ral_obj[i] == nullptr && ral_dead[i] == 0) {
        slot = i;
        break;
      }
    }
    if (slot < 0 && ral_top < kRalSlots) slot = ral_top;
  }
  if (slot < 0) {
    pvv_event_destroy(obj);
    return RAL_ERROR;
  }
  clear_slot(slot);
  if (slot >= ral_top) ral_top = slot + 1;
  ral_key[slot] = key;
  ral_obj[slot] = obj;
  ral_kind[slot] = kind;
  return RAL_OK;
}

int32_t drop(ral_param* rec) {
  if (rec == nullptr) return RAL_ERROR;
  LowLock lock;
  const int i = find_slot(rec->key);
  if (i < 0) return RAL_ERROR;
  drop_slot(i);
  return RAL_OK;
}

// Waits on the slot's primitive, without limit when ms is negative. True
// when the wait succeeded on a primitive that is still in the table; a
// wait that ran out of time sets *expired.
bool wait_slot(ral_param* rec, const char* name, int32_t ms = -1, bool* expired = nullptr) {
  if (rec == nullptr) return false;
  int i;
  pvv_gate* obj;
  int32_t kind;
  {
    LowLock lock;
    i = find_slot(rec->key);
    if (i < 0) return false;
    obj = ral_obj[i];
    kind = ral_kind[i];
    ++ral_busy[i];
  }
  trace(name, rec->key, -1);
  const int rc = kind == kKindEvent ? pvv_event_wait(obj, ms) : pvv_sem_wait(obj, ms);
  LowLock lock;
  const bool dead = leave_slot(i);
  if (expired != nullptr) *expired = rc == 1 && !dead;
  return rc == 0 && !dead;
}

}  // namespace

int32_t ralBinarySemaphoreCreate(ral_param* rec) {
  if (rec == nullptr) return RAL_ERROR;
  pvv_gate* sem = pvv_sem_create(rec->arg != 0 ? 1 : 0, 1);
  int32_t rc = RAL_ERROR;
  uint64_t key = 0;
  if (sem != nullptr) {
    LowLock lock;
    key = ++ral_next;
  }
  if (sem != nullptr) rc = bind(key, sem, kKindSemaphore);
  if (rc == RAL_OK) rec->key = key;
  trace("ralSemaphoreCreate", key, rc);
  return rc;
}

int32_t ralRecMutexSemaphoreCreate(ral_param* rec) {
  if (rec == nullptr) return RAL_ERROR;
  const int32_t rc = bind(rec->key, pvv_sem_create(1, 1), kKindSemaphore);
  trace("ralRecMutexSemaphoreCreate", rec->key, rc);
  return rc;
}

int32_t ralEventCreate(ral_param* rec) {
  if (rec == nullptr) return RAL_ERROR;
  const int32_t rc = bind(rec->key, pvv_event_create(rec->arg != 0), kKindEvent);
  trace("ralEventCreate", rec->key, rc);
  return rc;
}

int32_t ralBinarySemaphoreDelete(ral_param* rec) {
  const int32_t rc = drop(rec);
  trace("ralBinarySemaphoreDelete", rec ? rec->key : 0, rc);
  return rc;
}

int32_t ralRecMutexSemaphoreDelete(ral_param* rec) {
  const int32_t rc = drop(rec);
  trace("ralRecMutexSemaphoreDelete", rec ? rec->key : 0, rc);
  return rc;
}

int32_t ralEventDelete(ral_param* rec) {
  const int32_t rc = drop(rec);
  trace("ralEventDelete", rec ? rec->key : 0, rc);
  return rc;
}

int32_t ralBinarySemaphoreSignal(ral_param* rec) {
  int32_t rc = RAL_ERROR;
  if (rec != nullptr) {
    LowLock lock;
    const int i = find_slot(rec->key);
    if (i >= 0) {
      // A post above the maximum of 1 is refused by the semaphore and
      // still counts as done. Posting under the lock keeps the primitive
      // from being destroyed underneath us.
      pvv_sem_post(ral_obj[i], 1);
      rc = RAL_OK;
    }
  }
  trace("ralBinarySemaphoreSignal", rec ? rec->key : 0, rc);
  return rc;
}

int32_t ralBinarySemaphoreTest(ral_param* rec) {
  const int32_t rc = wait_slot(rec, "ralBinarySemaphoreTest") ? RAL_ERROR : RAL_OK;
  trace("ralBinarySemaphoreTest", rec ? rec->key : 0, rc);
  return rc;
}

int32_t ralRecMutexSemaphoreTest(ral_param* rec) {
  if (rec == nullptr) return RAL_OK;
  const int32_t self = pvv_task_self();
  int i;
  pvv_gate* obj;
  {
    LowLock lock;
    i = find_slot(rec->key);
    if (i < 0) {
      trace("ralRecMutexSemaphoreTest", rec->key, RAL_OK);
      return RAL_OK;
    }
    if (ral_depth[i] > 0 && ral_owner[i] == self) {
      ++ral_depth[i];
      trace("ralRecMutexSemaphoreTest", rec->key, RAL_ERROR);
      return RAL_ERROR;
    }
    ++ral_busy[i];
    obj = ral_obj[i];
  }
  trace("ralRecMutexSemaphoreTest", rec->key, -1);
  const int rc = pvv_sem_wait(obj, -1);
  bool acquired;
  {
    LowLock lock;
    const bool dead = leave_slot(i);
    acquired = rc == 0 && !dead;
    if (acquired) {
      ral_owner[i] = self;
      ral_depth[i] = 1;
    }
  }
  const int32_t result = acquired ? RAL_ERROR : RAL_OK;
  trace("ralRecMutexSemaphoreTest", rec->key, result);
  return result;
}

int32_t ralRecMutexSemaphoreSignal(ral_param* rec) {
  int32_t rc = RAL_ERROR;
  if (rec != nullptr) {
    LowLock lock;
    const int i = find_slot(rec->key);
    if (i >= 0) {
      // The caller is not checked against the owner.
      if (ral_depth[i] > 0) --ral_depth[i];
      if (ral_depth[i] == 0) {
        ral_owner[i] = 0;
        pvv_sem_post(ral_obj[i], 1);
      }
      rc = RAL_OK;
    }
  }
  trace("ralRecMutexSemaphoreSignal", rec ? rec->key : 0, rc);
  return rc;
}

namespace {
int32_t event_set(ral_param* rec, bool set, const char* name) {
  int32_t rc = RAL_ERROR;
  if (rec != nullptr) {
    LowLock lock;
    const int i = find_slot(rec->key);
    if (i >= 0) {
      if (set) {
        pvv_event_signal(ral_obj[i]);
      } else {
        pvv_event_unsignal(ral_obj[i]);
      }
      rc = RAL_OK;
    }
  }
  trace(name, rec ? rec->key : 0, rc);
  return rc;
}
}  // namespace

int32_t ralEventSignal(ral_param* rec) { return event_set(rec, true, "ralEventSignal"); }

int32_t ralEventUnSignal(ral_param* rec) { return event_set(rec, false, "ralEventUnSignal"); }

int32_t ralEventWait(ral_param* rec) {
  const int32_t rc = wait_slot(rec, "ralEventWait") ? RAL_OK : RAL_ERROR;
  trace("ralEventWait", rec ? rec->key : 0, rc);
  return rc;
}

int32_t ralEventWaitFor(ral_param* rec) {
  bool expired = false;
  const bool seen = wait_slot(rec, "ralEventWaitFor", rec != nullptr ? rec->arg : -1, &expired);
  const int32_t rc = seen ? RAL_OK : expired ? RAL_TIMEOUT : RAL_ERROR;
  trace("ralEventWaitFor", rec ? rec->key : 0, rc);
  return rc;
}

namespace {

struct TaskStart {
  ral_task_entry entry;
  void* argument;
};

void task_trampoline(void* raw) {
  auto* start = static_cast<TaskStart*>(raw);
  const ral_task_entry entry = start->entry;
  void* argument = start->argument;
  cpp_delete(start);
  entry(argument);
}

}  // namespace

int32_t ralTaskCreate(ral_task_record* rec) {
  if (rec == nullptr || rec->entry == nullptr) return RAL_ERROR;
  auto* start = static_cast<TaskStart*>(cpp_new(sizeof(TaskStart)));
  if (start == nullptr) return RAL_ERROR;
  start->entry = rec->entry;
  start->argument = rec->argument;
  const int32_t stack = rec->stack_size > 0 ? rec->stack_size : kDefaultStack;
  pvv_task* task = pvv_task_start(task_trampoline, start, static_cast<std::size_t>(stack));
  if (task == nullptr) {
    cpp_delete(start);
    trace("ralTaskCreate", 0, RAL_ERROR);
    return RAL_ERROR;
  }
  rec->handle = task;
  trace("ralTaskCreate", 0, RAL_OK);
  return RAL_OK;
}

int32_t ralTaskDelay(ral_param* rec) {
  if (rec == nullptr) return RAL_ERROR;
  pvv_sleep_ms(rec->arg);
  return RAL_OK;
}

int32_t ralStrCpy(int32_t, char* destination, const char* source) {
  if (destination == nullptr || source == nullptr) return RAL_ERROR;
  std::strncpy(destination, source, 7);
  destination[7] = '\0';
  return RAL_OK;
}

namespace {
int compare_folded(const char* a, const char* b, long limit) {
  if (a == nullptr || b == nullptr) return (a == nullptr && b == nullptr) ? 0 : 1;
  for (long i = 0; limit < 0 || i < limit; ++i) {
    const int ca = std::tolower(static_cast<unsigned char>(a[i]));
    const int cb = std::tolower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca == 0) return 0;
  }
  return 0;
}
}  // namespace

int ralStrIcmp(int n, const char* a, const char* b) { return compare_folded(a, b, n > 0 ? n : -1); }

int ralStrNicmp(int32_t, const char* a, const char* b, int n) {
  if (n <= 0) return 0;
  return compare_folded(a, b, n);
}

void ral_init() {
  if (std::getenv("RAL_TRACE") != nullptr) ral_trace.store(1, std::memory_order_relaxed);
}

namespace pvv {

RalCensus ral_census() {
  RalCensus c{0, 0, 0};
  LowLock lock;
  for (int i = 0; i < kRalSlots; ++i) {
    if (ral_key[i] != 0) {
      ++c.live;
    } else if (ral_dead[i] != 0) {
      ++c.dead;
    } else if (ral_obj[i] == nullptr) {
      ++c.free;
    }
  }
  return c;
}

int ral_waiters(uint64_t key) {
  LowLock lock;
  const int i = find_slot(key);
  return i < 0 ? -1 : ral_busy[i];
}

}  // namespace pvv
