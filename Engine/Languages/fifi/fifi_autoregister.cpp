// Registers the program when the code that links this file is loaded,
// before any language can be looked up. This file holds nothing else and is
// no part of the program's area but its registration
// (pv_lang_fifi_registration): the engine library links it while the
// build option PV_FIFI_REGISTERED is on, the trace tool and the tests
// whatever the option.
#include "Engine/Languages/fifi/fifi.h"

namespace {
[[maybe_unused]] const int g_registered = rvm_lang_register_fifi();
}  // namespace
