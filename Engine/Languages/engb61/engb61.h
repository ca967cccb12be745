// The UK English rule program ("engb61", dialect 0x10001).
//
// The program binds its stages (the module frame, the text, word, speech
// and acoustic stages, mostly with US English's bodies in their British
// forms) against its own globals and data. The engine library registers it
// while the build option PV_ENGB61_REGISTERED is on (the default); code
// that links the program's area registers it itself, or links its
// registration (its tests and the tools).
#pragma once

#include "Engine/Runtime/program/rvm_lang.h"

extern "C" {
extern rvm_lang rvm_lang_engb61;
// Registers the record with its binder; 0 when accepted (also when it was
// registered before), -1 once the languages are bound.
int rvm_lang_register_engb61();
}
