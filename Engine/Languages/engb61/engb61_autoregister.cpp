// The engine library registers the program when it is loaded, before any
// language can be looked up, once the build asks for it
// (PV_ENGB61_REGISTERED). This file holds nothing else and is no part of
// the program's area, so code that links the area (tests, tools) registers
// the program itself with rvm_lang_register_engb61().
#include "Engine/Languages/engb61/engb61.h"

namespace {
[[maybe_unused]] const int g_registered = rvm_lang_register_engb61();
}  // namespace
