// The German rule program ("dede61", dialect 0x40000).
//
// The program binds its frame against its own streams, globals and data;
// the rules not written yet are declared and name themselves when called.
// The engine library leaves it out until German is spoken through it (the
// build option PV_DEDE61_REGISTERED, off); the trace tool, the packer and
// the tests link its registration (pv_lang_dede61_registration) or call
// rvm_lang_register_dede61() themselves.
#pragma once

#include "Engine/Runtime/program/rvm_lang.h"

extern "C" {
extern rvm_lang rvm_lang_dede61;
// Registers the record with its binder; 0 when accepted (also when it was
// registered before), -1 once the languages are bound.
int rvm_lang_register_dede61();
}
