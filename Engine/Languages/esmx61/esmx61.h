// The Mexican Spanish rule program ("esmx61", dialect 0x20001): the
// Castilian program's rules bound a second time against a record of its
// own, with the rules in which Mexican Spanish differs. The engine library
// registers it while PV_ESMX61_REGISTERED is on (the default); code that
// links the area alone registers it itself, or links its registration (its
// tests and the tools).
#pragma once

#include "Engine/Runtime/program/rvm_lang.h"

extern "C" {
extern rvm_lang rvm_lang_esmx61;
// Registers the record with its binder; 0 when accepted (also when it was
// registered before), -1 once the languages are bound.
int rvm_lang_register_esmx61();
}
