// The Finnish rule program ("fifi", dialect 0x90000).
//
// Its record binds the Finnish declaration list (fifi_rules.h) against
// the Finnish streams, globals and data. The engine library answers
// Finnish requests with it while the build option PV_FIFI_REGISTERED is
// on (the default); the trace tool and the tests link its
// registration (pv_lang_fifi_registration) or call
// rvm_lang_register_fifi() themselves.
#pragma once

#include "Engine/Runtime/program/rvm_lang.h"

extern "C" {
extern rvm_lang rvm_lang_fifi;
// Registers the record with its binder; 0 when accepted (also when it was
// registered before), -1 once the languages are bound.
int rvm_lang_register_fifi();
}
