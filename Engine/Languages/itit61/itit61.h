// The Italian rule program ("itit61", dialect 0x50000).
//
// Its record binds the Italian declaration list (itit61_rules.h) against
// the Italian streams, globals and data. The engine library answers
// Italian requests with it once the build option PV_ITIT61_REGISTERED is
// on (off until Italian speaks); the trace tool and the tests link its
// registration (pv_lang_itit61_registration) or call
// rvm_lang_register_itit61() themselves.
#pragma once

#include "Engine/Runtime/program/rvm_lang.h"

extern "C" {
extern rvm_lang rvm_lang_itit61;
// Registers the record with its binder; 0 when accepted (also when it was
// registered before), -1 once the languages are bound.
int rvm_lang_register_itit61();
}
