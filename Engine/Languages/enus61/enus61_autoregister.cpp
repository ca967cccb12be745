// The engine library registers the program when it is loaded, before any
// language can be looked up. This file holds nothing else and is no part
// of the program's area, so code that links the area (tests, tools) does
// not register it: a test program standing in for US English keeps the
// dialect to itself unless the test registers this program with
// rvm_lang_register_enus61() or links this registration
// (pv_lang_enus61_registration), as the program's own tests do.
#include "Engine/Languages/enus61/enus61.h"

namespace {
[[maybe_unused]] const int g_registered = rvm_lang_register_enus61();
}  // namespace
