// The US English rule program ("enus61", dialect 0x10000).
//
// The record registers itself when the program's code is loaded (the
// engine library loads all of it); code that links the program's area
// alone may call the registration itself. Registering it again does
// nothing.
#pragma once

#include "Engine/Runtime/program/rvm_lang.h"

extern "C" {
extern rvm_lang rvm_lang_enus61;
// Registers the record with its binder; 0 when accepted (also when it was
// registered before), -1 once the languages are bound.
int rvm_lang_register_enus61();
}
