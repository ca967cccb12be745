#include "Engine/Services/static_init.h"

#include <mutex>
#include <new>

#include "Engine/Services/registry.h"
#include "Engine/Services/sound.h"

namespace {

// Storage for a process-wide Mutex that is constructed by the set-up
// below, not at load time, and never destroyed.
union MutexStorage {
  MutexStorage() {}
  ~MutexStorage() {}
  Mutex m;
};

MutexStorage g_filterLoad;
MutexStorage g_lexer;
MutexStorage g_initialization;
MutexStorage g_firstTime;

std::once_flag g_once;

void run_steps() {
  initializeSoundFormats();  // the built-in sound formats
  // Placement construction is the Mutex constructor, sy_mutexCtor with 0.
  new (&g_filterLoad.m) Mutex(0);
  new (&g_lexer.m) Mutex(0);
  new (&g_initialization.m) Mutex(0);
  new (&g_firstTime.m) Mutex(0);
  isv_table();  // the standard voice table
}

}  // namespace

Mutex& fm_protectFilterLoad = g_filterLoad.m;
Mutex& ssml_lexerMutex = g_lexer.m;
Mutex& st_protectInitialization = g_initialization.m;
Mutex& protectFirstTime = g_firstTime.m;

void pvvRunStaticInitialisers() { std::call_once(g_once, run_steps); }
