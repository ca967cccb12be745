// Registers the program when the code that links this file is loaded,
// before any language can be looked up. This file holds nothing else and is
// no part of the program's area but its registration
// (pv_lang_ptbr_registration): the engine library links it while the
// build option PV_PTBR_REGISTERED is on, the trace tool and the tests
// whatever the option.
#include "Engine/Languages/ptbr/ptbr.h"

namespace {
[[maybe_unused]] const int g_registered = rvm_lang_register_ptbr();
}  // namespace
