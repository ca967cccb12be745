// The engine library registers the program when it is loaded, before any
// language can be looked up, once the build asks for it
// (PV_ESES61_REGISTERED). This file holds nothing else and is no part of
// the program's area but its registration (pv_lang_eses61_registration):
// code that links the area registers the program itself with
// rvm_lang_register_eses61(), or links the registration, as its tests and
// the tools do whatever the option.
#include "Engine/Languages/elgr61/elgr61.h"
#include "Engine/Languages/eses61/eses61.h"

namespace {
[[maybe_unused]] const int g_registered = rvm_lang_register_eses61();
// Greek is spoken by the Castilian program: its record is a copy of the
// Castilian one, bound after it.
[[maybe_unused]] const int g_greek_registered = rvm_lang_register_elgr61();
}  // namespace
