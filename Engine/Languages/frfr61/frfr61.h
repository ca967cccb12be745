// The French rule program ("frfr61", dialect 0x30000).
//
// The program binds its frame against its own streams, globals and data;
// the rules not written yet are declared and name themselves when called.
// The engine library leaves it out until French is spoken through it (the
// build option PV_FRFR61_REGISTERED, off); the trace tool, the packer and
// the tests link its registration (pv_lang_frfr61_registration) or call
// rvm_lang_register_frfr61() themselves.
#pragma once

#include "Engine/Runtime/program/rvm_lang.h"

extern "C" {
extern rvm_lang rvm_lang_frfr61;
// Registers the record with its binder; 0 when accepted (also when it was
// registered before), -1 once the languages are bound.
int rvm_lang_register_frfr61();
}
