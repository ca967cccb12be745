// The engine library registers the program when it is loaded, once the
// build asks for it (PV_ESMX61_REGISTERED). No part of the program's area
// but its registration (pv_lang_esmx61_registration): code that links the
// area registers it with rvm_lang_register_esmx61(), or links the
// registration, as its tests and the tools do whatever the option.
#include "Engine/Languages/esmx61/esmx61.h"

namespace {
[[maybe_unused]] const int g_registered = rvm_lang_register_esmx61();
}  // namespace
