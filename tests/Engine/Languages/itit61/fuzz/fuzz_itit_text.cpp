// Arbitrary Windows-1252 text through the Italian program's sentence loop,
// with the phonetic printout on (the harness says what every run must keep
// to). A rule of the program not built yet ends the input where it runs.
#include <cstdint>
#include <cstdlib>

#include "Engine/Languages/itit61/itit61.h"
#include "Engine/Languages/itit61/itit61_program.h"
#include "tests/Engine/Languages/common/fuzz/text_stage_fuzz.h"

namespace {

bool bound() {
  static const bool ok = [] {
    if (rvm_lang_register_itit61() != 0) return false;
    rvm_lang_bind_all();
    return rvm_lang_itit61.id == 0x50000;
  }();
  return ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (!bound()) std::abort();
  text_stage_fuzz::run(rvm_lang_itit61, itit61::manifest(), data, size,
                       {.printout = true, .unbuilt_rule_ends_input = true});
  return 0;
}
