// The Brazilian Portuguese rule program ("ptbr", dialect 0x70000).
//
// Its record binds the Portuguese declaration list (ptbr_rules.h) against
// the Portuguese streams, globals and data. The engine library answers
// Portuguese requests with it once the build option PV_PTBR_REGISTERED is
// on (off until Portuguese speaks); the trace tool and the tests link its
// registration (pv_lang_ptbr_registration) or call
// rvm_lang_register_ptbr() themselves.
#pragma once

#include "Engine/Runtime/program/rvm_lang.h"

extern "C" {
extern rvm_lang rvm_lang_ptbr;
// Registers the record with its binder; 0 when accepted (also when it was
// registered before), -1 once the languages are bound.
int rvm_lang_register_ptbr();
}
