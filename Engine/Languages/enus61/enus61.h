// The US English rule program ("enus61", dialect 0x10000).
//
// The record is registered explicitly by whoever starts the engine's
// languages (registration must come before the first language lookup);
// registering it again does nothing.
#pragma once

#include "Engine/Runtime/rvm_lang.h"

extern "C" {
extern rvm_lang rvm_lang_enus61;
// Registers the record with its binder; 0 when accepted (also when it was
// registered before), -1 once the languages are bound.
int rvm_lang_register_enus61();
}
