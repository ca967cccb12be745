// Arbitrary Windows-1252 text through the Finnish program's sentence loop,
// with the phonetic printout on (the harness says what every run must
// keep to). A rule of the program not built yet ends the input where it
// runs.
#include <cstdint>
#include <cstdlib>

#include "Engine/Languages/fifi/fifi.h"
#include "Engine/Languages/fifi/fifi_program.h"
#include "tests/Engine/Languages/common/fuzz/text_stage_fuzz.h"

namespace {

bool bound() {
  static const bool ok = [] {
    if (rvm_lang_register_fifi() != 0) return false;
    rvm_lang_bind_all();
    return rvm_lang_fifi.id == fifi::kDialect;
  }();
  return ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (!bound()) std::abort();
  text_stage_fuzz::run(rvm_lang_fifi, fifi::manifest(), data, size,
                       {.printout = true, .unbuilt_rule_ends_input = true});
  return 0;
}
