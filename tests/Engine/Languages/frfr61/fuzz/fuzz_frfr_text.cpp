// Arbitrary Windows-1252 text through the sentence loop of both French
// programs, French of France's and Canadian French's, with the phonetic
// printout on (the harness says what every run must keep to). A rule of a
// program not built yet ends the input where it runs.
#include <cstdint>
#include <cstdlib>

#include "Engine/Languages/frca61/frca61.h"
#include "Engine/Languages/frca61/frca61_program.h"
#include "Engine/Languages/frfr61/frfr61.h"
#include "Engine/Languages/frfr61/frfr61_program.h"
#include "tests/Engine/Languages/common/fuzz/text_stage_fuzz.h"

namespace {

bool bound() {
  static const bool ok = [] {
    if ((rvm_lang_register_frfr61() | rvm_lang_register_frca61()) != 0) return false;
    rvm_lang_bind_all();
    return rvm_lang_frfr61.id == 0x30000 && rvm_lang_frca61.id == 0x30001;
  }();
  return ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (!bound()) std::abort();
  text_stage_fuzz::run(rvm_lang_frfr61, frfr61::manifest(), data, size,
                       {.printout = true, .unbuilt_rule_ends_input = true});
  text_stage_fuzz::run(rvm_lang_frca61, frca61::manifest(), data, size,
                       {.printout = true, .unbuilt_rule_ends_input = true});
  return 0;
}
