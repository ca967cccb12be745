// Process-level services of the runtime: objects in the arena, one-time
// static set-up, file location, the low-region lock, a millisecond clock,
// semaphores, events, detached tasks and the trace log.
#pragma once

#include <cstddef>
#include <cstdint>

struct pvv_gate;  // semaphore or event
struct pvv_task;

extern "C" {

// Objects and strings the engine hands out live in the arena.
void* cpp_new(std::size_t length);
void cpp_delete(void* p);
char* dupstr(const char* text);

void* initDllLink(void* p);

int fileFindInPath(const char* path, char* found);
int fileModuleDirectory(char* buffer, std::size_t size);

void pvv_low_lock();
void pvv_low_unlock();

int32_t pvv_ticks_ms();
void pvv_sleep_ms(int32_t ms);

pvv_gate* pvv_sem_create(int32_t initial, int32_t maximum);
int pvv_sem_wait(pvv_gate* sem, int32_t ms);
int pvv_sem_post(pvv_gate* sem, int32_t n);
pvv_gate* pvv_event_create(int signalled);
int pvv_event_wait(pvv_gate* event, int32_t ms);
void pvv_event_signal(pvv_gate* event);
void pvv_event_unsignal(pvv_gate* event);
void pvv_event_pulse(pvv_gate* event);
void pvv_event_destroy(pvv_gate* object);
int pvv_gate_wait(pvv_gate* object, int32_t ms, int consume);

pvv_task* pvv_task_start(void (*function)(void*), void* argument, std::size_t stack_size);
int32_t pvv_task_self();

void plgTraceLog(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));
}

namespace pvv {
// A path that came from outside the engine (a caller, a settings file) is
// opened as given and never searched along PATH.
int file_open_exact(const char* path, char* found, std::size_t found_size);
}  // namespace pvv
