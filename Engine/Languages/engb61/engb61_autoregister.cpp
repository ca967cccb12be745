// The engine library registers the program when it is loaded, before any
// language can be looked up, once the build asks for it
// (PV_ENGB61_REGISTERED). This file holds nothing else and is no part of
// the program's area but its registration (pv_lang_engb61_registration):
// code that links the area registers the program itself with
// rvm_lang_register_engb61(), or links the registration, as its tests and
// the tools do whatever the option.
#include "Engine/Languages/engb61/engb61.h"

namespace {
[[maybe_unused]] const int g_registered = rvm_lang_register_engb61();
}  // namespace
