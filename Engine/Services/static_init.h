// The process-wide set-up of the engine services, run once at the
// generation driver's first runtime start.
#pragma once

#include "Engine/Services/sync.h"

// The process-wide recursive mutexes. They are usable only after
// pvvRunStaticInitialisers() has run.
extern Mutex& fm_protectFilterLoad;
extern Mutex& ssml_lexerMutex;
extern Mutex& st_protectInitialization;
extern Mutex& protectFirstTime;

// Runs the set-up steps once per process; later and concurrent calls
// return when the one run has finished.
void pvvRunStaticInitialisers();
