// The Castilian Spanish rule program ("eses61", dialect 0x20000).
//
// The program binds the stages it has so far against its own streams,
// globals and data; its other rules are declared and not written yet.
// Until it speaks, the engine library does not register it: a Spanish
// request keeps being answered as before, and only code that asks for the
// program (its tests and tools) registers it. The build option
// PV_ESES61_REGISTERED has the engine library register it.
#pragma once

#include "Engine/Runtime/program/rvm_lang.h"

extern "C" {
extern rvm_lang rvm_lang_eses61;
// Registers the record with its binder; 0 when accepted (also when it was
// registered before), -1 once the languages are bound.
int rvm_lang_register_eses61();
}
