// The OS abstraction layer of the engine services.
//
// The thread and synchronisation classes never hold OS objects directly:
// every semaphore, recursive mutex and event of the engine sits in one
// process-wide handle table of 4096 slots, keyed by a 64-bit value the
// caller chooses (a wrapper's own address for mutexes and events, a
// counter for binary semaphores). The table is guarded by the runtime's
// low-region lock; waits always happen outside it.
//
// Results: 0 success and 10041 failure, except that the acquire calls
// (ralBinarySemaphoreTest, ralRecMutexSemaphoreTest) answer 10041 when
// they acquired and 0 when they did not.
#pragma once

#include <cstddef>
#include <cstdint>

struct pvv_task;

constexpr int32_t RAL_OK = 0;
constexpr int32_t RAL_ERROR = 10041;
// ralEventWaitFor only: the time ran out before the event was set.
constexpr int32_t RAL_TIMEOUT = 10042;
// One command handle takes about 30 slots while its output is the sound
// device and 17 once it writes to a sample buffer; the speech provider's
// worst case (four threads, each with a pool of voices whose workers hold
// several handles) needs nearly 2000, so the table has room for twice that.
constexpr int kRalSlots = 4096;

// The caller's record handed to every call: the key (out for
// ralBinarySemaphoreCreate) and one argument (initial state, or a delay).
struct ral_param {
  uint64_t key;
  int32_t arg;
};

using ral_task_entry = void (*)(void*);

struct ral_task_record {
  pvv_task* handle;     // out
  ral_task_entry entry;
  void* argument;
  int32_t priority;     // not used
  int32_t stack_size;   // 0 or less: 64 KiB
  char name[8];         // not used
};

int32_t ralBinarySemaphoreCreate(ral_param* rec);
int32_t ralRecMutexSemaphoreCreate(ral_param* rec);
int32_t ralEventCreate(ral_param* rec);

int32_t ralBinarySemaphoreDelete(ral_param* rec);
int32_t ralRecMutexSemaphoreDelete(ral_param* rec);
int32_t ralEventDelete(ral_param* rec);

int32_t ralBinarySemaphoreSignal(ral_param* rec);
int32_t ralBinarySemaphoreTest(ral_param* rec);
int32_t ralRecMutexSemaphoreTest(ral_param* rec);
int32_t ralRecMutexSemaphoreSignal(ral_param* rec);

int32_t ralEventSignal(ral_param* rec);
int32_t ralEventUnSignal(ral_param* rec);
int32_t ralEventWait(ral_param* rec);
// Waits at most rec->arg milliseconds (negative: without limit).
int32_t ralEventWaitFor(ral_param* rec);

int32_t ralTaskCreate(ral_task_record* rec);
int32_t ralTaskDelay(ral_param* rec);

int32_t ralStrCpy(int32_t ignored, char* destination, const char* source);
int ralStrIcmp(int n, const char* a, const char* b);
int ralStrNicmp(int32_t ignored, const char* a, const char* b, int n);

// Turns the trace on when RAL_TRACE is in the environment.
void ral_init();

namespace pvv {

// A look at the handle table, for tests and diagnostics.
struct RalCensus {
  int live;  // slots with a key
  int dead;  // deleted while waited on, not yet given back
  int free;
};
RalCensus ral_census();

// Waiters on the slot of key right now; -1 when the key is not in the table.
int ral_waiters(uint64_t key);

}  // namespace pvv
