// The Canadian French rule program ("frca61", dialect 0x30001).
//
// It binds the French programs' one declaration list (fren61_rules.h) with
// the Canadian rows, against streams of its own (the phones have a length),
// French's globals and the French data with its own. The engine library
// answers Canadian French with it while the build option
// PV_FRCA61_REGISTERED is on, as by default; the trace tool and the tests
// link its registration (pv_lang_frca61_registration) or call
// rvm_lang_register_frca61() themselves.
#pragma once

#include "Engine/Runtime/program/rvm_lang.h"

extern "C" {
extern rvm_lang rvm_lang_frca61;
// Registers the record with its binder; 0 when accepted (also when it was
// registered before), -1 once the languages are bound.
int rvm_lang_register_frca61();
}
