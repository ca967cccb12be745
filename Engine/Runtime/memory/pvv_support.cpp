// Process-level services of the runtime.
#include "Engine/Runtime/memory/pvv_support.h"

#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_frames.h"

// One mutex and condition serve both kinds of gate. A waiter passes while state is above zero; a
// semaphore wait then takes one from it, an event wait leaves it as it is.
struct pvv_gate {
  pthread_mutex_t mutex;
  pthread_cond_t cond;
  int32_t state;    // semaphore count, or the event's signalled flag
  int32_t maximum;  // semaphores only; 0 = unbounded
};

struct pvv_task {
  pthread_t thread;
};

namespace {

pthread_mutex_t g_low = PTHREAD_MUTEX_INITIALIZER;

// Hands the thread its work. Once pthread_create succeeds the record belongs to pvv_trampoline; if
// it fails, pvv_task_start frees it.
struct StartRecord {
  void (*function)(void*);
  void* argument;
  pvv_task* task;
};

pvv_gate* gate_create(int32_t state, int32_t maximum) {
  auto* g = static_cast<pvv_gate*>(pvv_arena_calloc(1, sizeof(pvv_gate)));
  if (g == nullptr) return nullptr;
  pthread_condattr_t attr;
  pthread_condattr_init(&attr);
  // pvv_gate_wait reckons its deadlines on the monotonic clock, so the condition must measure by
  // the same one rather than the default realtime clock.
  pthread_condattr_setclock(&attr, CLOCK_MONOTONIC);
  const bool ok = pthread_mutex_init(&g->mutex, nullptr) == 0;
  const bool cond_ok = ok && pthread_cond_init(&g->cond, &attr) == 0;
  pthread_condattr_destroy(&attr);
  if (!cond_ok) {
    if (ok) pthread_mutex_destroy(&g->mutex);
    pvv_arena_free(g);
    return nullptr;
  }
  g->state = state;
  g->maximum = maximum;
  return g;
}

// Copies the start record's fields before freeing it. The task record goes last, so the pointer
// pvv_task_start returned must not be used once the function has returned.
void* pvv_trampoline(void* raw) {
  auto* start = static_cast<StartRecord*>(raw);
  void (*function)(void*) = start->function;
  void* argument = start->argument;
  pvv_task* task = start->task;
  pvv_arena_free(start);
  function(argument);
  pvv_frame_done();
  pvv_arena_free(task);
  return nullptr;
}

bool try_open(const char* path) {
  std::FILE* f = std::fopen(path, "rb");
  if (f == nullptr) return false;
  std::fclose(f);
  return true;
}

constexpr std::size_t kFoundSize = 261;

void copy_found(char* found, const char* path) {
  if (found == nullptr) return;
  const std::size_t n = strnlen(path, kFoundSize - 1);
  std::memcpy(found, path, n);
  found[n] = '\0';
}

}  // namespace

extern "C" {

void* cpp_new(std::size_t length) { return pvv_arena_alloc(length == 0 ? 1 : length); }

void cpp_delete(void* p) { pvv_arena_free(p); }

char* dupstr(const char* text) { return pvv_arena_strdup(text); }

void* initDllLink(void* p) { return p; }

// Finds a readable file: the path as given, else along PATH. The PATH walk
// serves the engine's own data files; a path that came from outside the
// engine goes through pvv::file_open_exact() instead and is never searched.
// found, when given, must hold 261 bytes; a longer path is cut to fit.
int fileFindInPath(const char* path, char* found) {
  if (path == nullptr || *path == '\0') return 0;
  if (try_open(path)) {
    copy_found(found, path);
    return 1;
  }
  const char* env = std::getenv("PATH");
  if (env == nullptr) return 0;
  const std::size_t plen = std::strlen(path);
  char candidate[262];
  const char* part = env;
  while (true) {
    const char* colon = std::strchr(part, ':');
    const std::size_t len = colon ? static_cast<std::size_t>(colon - part) : std::strlen(part);
    // Counts the slash and the terminator: "/usr/bin" (8) and "a.dat" (5) need 15 bytes. An empty
    // PATH entry or a candidate over 260 bytes is passed over, not cut.
    if (len > 0 && len + plen + 2 <= 260) {
      std::memcpy(candidate, part, len);
      std::size_t n = len;
      if (candidate[n - 1] != '/') candidate[n++] = '/';
      std::memcpy(candidate + n, path, plen + 1);
      if (try_open(candidate)) {
        copy_found(found, candidate);
        return 1;
      }
    }
    if (colon == nullptr) break;
    part = colon + 1;
  }
  return 0;
}

// Writes the executable's directory without its trailing slash: "/opt/app/run" gives "/opt/app",
// for which size must be at least 9. When the buffer is too small, nothing is written and 0 is
// returned.
int fileModuleDirectory(char* buffer, std::size_t size) {
  char link[260];
  // readlink adds no terminator; asking for 259 bytes leaves room for one.
  const ssize_t n = readlink("/proc/self/exe", link, 259);
  if (n <= 0) return 0;
  link[n] = '\0';
  const char* slash = std::strrchr(link, '/');
  const char* back = std::strrchr(link, '\\');
  if (back != nullptr && (slash == nullptr || back > slash)) slash = back;
  if (slash == nullptr || buffer == nullptr) return 0;
  const std::size_t pos = static_cast<std::size_t>(slash - link);
  if (pos >= size) return 0;
  std::memcpy(buffer, link, pos);
  buffer[pos] = '\0';
  return 1;
}

void pvv_low_lock() { pthread_mutex_lock(&g_low); }
void pvv_low_unlock() { pthread_mutex_unlock(&g_low); }

// The count wraps at 32 bits and first turns negative when the clock passes about 24.9 days, so
// compare two readings by their unsigned difference.
int32_t pvv_ticks_ms() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  const uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
  return static_cast<int32_t>(static_cast<uint32_t>(ms));
}

void pvv_sleep_ms(int32_t ms) {
  if (ms < 0) ms = 0;
  timespec ts{ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
  // An interrupted nanosleep leaves the time still to go in ts, so the retry sleeps only the rest.
  while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
  }
}

pvv_gate* pvv_sem_create(int32_t initial, int32_t maximum) {
  return gate_create(initial, maximum < 0 ? 0 : maximum);
}

// Returns 0 when let through, 1 on timeout and 2 for a null gate. A negative ms waits without
// limit. The deadline is fixed once, so wakes that find state still at zero do not lengthen the
// wait.
int pvv_gate_wait(pvv_gate* g, int32_t ms, int consume) {
  if (g == nullptr) return 2;
  timespec deadline{};
  if (ms >= 0) {
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += ms / 1000;
    deadline.tv_nsec += static_cast<long>(ms % 1000) * 1000000L;
    // The timed wait needs nanoseconds below a full second: 1500 ms added to 700,000,000 ns first
    // makes 1 s and 1,200,000,000 ns, then 2 s and 200,000,000 ns.
    if (deadline.tv_nsec >= 1000000000L) {
      deadline.tv_sec += 1;
      deadline.tv_nsec -= 1000000000L;
    }
  }
  pthread_mutex_lock(&g->mutex);
  while (g->state <= 0) {
    if (ms < 0) {
      pthread_cond_wait(&g->cond, &g->mutex);
    } else if (pthread_cond_timedwait(&g->cond, &g->mutex, &deadline) == ETIMEDOUT) {
      // A post can land between the timeout and regaining the mutex; state is looked at again so
      // that this counts as a success.
      if (g->state <= 0) {
        pthread_mutex_unlock(&g->mutex);
        return 1;
      }
    }
  }
  if (consume == 1) --g->state;
  pthread_mutex_unlock(&g->mutex);
  return 0;
}

int pvv_sem_wait(pvv_gate* sem, int32_t ms) { return pvv_gate_wait(sem, ms, 1); }

int pvv_sem_post(pvv_gate* sem, int32_t n) {
  if (sem == nullptr) return 2;
  pthread_mutex_lock(&sem->mutex);
  // Adds in 64 bits so the sum cannot overflow. The post is all or nothing: with maximum 5 and
  // state 4, posting 2 returns 2 and leaves state at 4.
  if (sem->maximum > 0 && static_cast<int64_t>(sem->state) + n > sem->maximum) {
    pthread_mutex_unlock(&sem->mutex);
    return 2;
  }
  sem->state += n;
  // One unit can satisfy just one waiter; otherwise all wake and check state again.
  if (n == 1)
    pthread_cond_signal(&sem->cond);
  else
    pthread_cond_broadcast(&sem->cond);
  pthread_mutex_unlock(&sem->mutex);
  return 0;
}

pvv_gate* pvv_event_create(int signalled) { return gate_create(signalled != 0 ? 1 : 0, 0); }

int pvv_event_wait(pvv_gate* event, int32_t ms) { return pvv_gate_wait(event, ms, 0); }

void pvv_event_signal(pvv_gate* event) {
  if (event == nullptr) return;
  pthread_mutex_lock(&event->mutex);
  event->state = 1;
  pthread_cond_broadcast(&event->cond);
  pthread_mutex_unlock(&event->mutex);
}

void pvv_event_unsignal(pvv_gate* event) {
  if (event == nullptr) return;
  pthread_mutex_lock(&event->mutex);
  event->state = 0;
  pthread_mutex_unlock(&event->mutex);
}

void pvv_event_pulse(pvv_gate* event) {
  if (event == nullptr) return;
  pthread_mutex_lock(&event->mutex);
  event->state = 1;
  pthread_cond_broadcast(&event->cond);
  event->state = 0;
  pthread_mutex_unlock(&event->mutex);
}

// Destroys semaphores as well as events. No thread may still be waiting on the object, since its
// mutex and condition go with it.
void pvv_event_destroy(pvv_gate* object) {
  if (object == nullptr) return;
  pthread_cond_destroy(&object->cond);
  pthread_mutex_destroy(&object->mutex);
  pvv_arena_free(object);
}

// Starts a detached thread, which cannot be joined; null means none was started. The stack request
// is raised to 16384 bytes, then to the system's minimum if that is higher.
pvv_task* pvv_task_start(void (*function)(void*), void* argument, std::size_t stack_size) {
  if (function == nullptr) return nullptr;
  auto* task = static_cast<pvv_task*>(cpp_new(sizeof(pvv_task)));
  if (task == nullptr) return nullptr;
  auto* start = static_cast<StartRecord*>(cpp_new(sizeof(StartRecord)));
  if (start == nullptr) {
    cpp_delete(task);
    return nullptr;
  }
  start->function = function;
  start->argument = argument;
  start->task = task;
  std::size_t stack = stack_size < 16384 ? 16384 : stack_size;
  const long min = sysconf(_SC_THREAD_STACK_MIN);
  if (min > 0 && stack < static_cast<std::size_t>(min)) stack = static_cast<std::size_t>(min);
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
  pthread_attr_setstacksize(&attr, stack);
  const int rc = pthread_create(&task->thread, &attr, pvv_trampoline, start);
  pthread_attr_destroy(&attr);
  if (rc != 0) {
    // The thread never ran, so nobody else will free these.
    cpp_delete(start);
    cpp_delete(task);
    return nullptr;
  }
  return task;
}

// Folds eight bytes of the handle into 32 bits, lowest first, multiplying by 31 at each step.
// Results 0 and 1 both become 1, so the value is never 0, though it may be negative.
int32_t pvv_task_self() {
  const uint64_t handle = static_cast<uint64_t>(pthread_self());
  uint32_t h = 0;
  for (int i = 0; i < 8; ++i) h = h * 31u + static_cast<uint32_t>((handle >> (8 * i)) & 0xFF);
  return h < 2 ? 1 : static_cast<int32_t>(h);
}

// Adds the prefix and the newline itself, so format needs neither.
void plgTraceLog(int level, const char* format, ...) {
  if (format == nullptr) return;
  std::fprintf(stderr, "log[%d]: ", level);
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

}  // extern "C"

namespace pvv {

int file_open_exact(const char* path, char* found, std::size_t found_size) {
  if (path == nullptr || *path == '\0' || !try_open(path)) return 0;
  if (found != nullptr && found_size > 0) {
    const std::size_t n = strnlen(path, found_size - 1);
    std::memcpy(found, path, n);
    found[n] = '\0';
  }
  return 1;
}

}  // namespace pvv
