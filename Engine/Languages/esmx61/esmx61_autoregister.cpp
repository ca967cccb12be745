// The engine library registers the program when it is loaded, once the
// build asks for it (PV_ESMX61_REGISTERED). No part of the program's area,
// so code that links the area registers it with rvm_lang_register_esmx61().
#include "Engine/Languages/esmx61/esmx61.h"

namespace {
[[maybe_unused]] const int g_registered = rvm_lang_register_esmx61();
}  // namespace
