// The Castilian Spanish rule program ("eses61", dialect 0x20000).
//
// The program binds its stages against its own streams, globals and data;
// the rules not written yet are declared and name themselves when called.
// The engine library registers it, so that it answers Castilian requests,
// while the build option PV_ESES61_REGISTERED is on (the default); code
// that links the program's area without the library registers it itself,
// or links its registration (its tests and the tools).
#pragma once

#include "Engine/Runtime/program/rvm_lang.h"

extern "C" {
extern rvm_lang rvm_lang_eses61;
// Registers the record with its binder; 0 when accepted (also when it was
// registered before), -1 once the languages are bound.
int rvm_lang_register_eses61();
}
