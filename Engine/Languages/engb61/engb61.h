// The UK English rule program ("engb61", dialect 0x10001).
//
// The program binds the stages it has so far (the module frame, the text
// stage's road and the intonation, mostly with US English's bodies)
// against its own globals and data; its other rules are declared and not
// written yet. Until it speaks, the engine library does not register it: a
// UK English request keeps being answered as before, and only code that
// asks for the program (its tests, the trace tool) registers it.
#pragma once

#include "Engine/Runtime/program/rvm_lang.h"

extern "C" {
extern rvm_lang rvm_lang_engb61;
// Registers the record with its binder; 0 when accepted (also when it was
// registered before), -1 once the languages are bound.
int rvm_lang_register_engb61();
}
