// Arbitrary Windows-1252 text through the German text stage (the harness
// says what every run must keep to).
#include <cstdint>
#include <cstdlib>

#include "Engine/Languages/dede61/dede61.h"
#include "Engine/Languages/dede61/dede61_program.h"
#include "tests/Engine/Languages/common/fuzz/text_stage_fuzz.h"

namespace {

bool bound() {
  static const bool ok = [] {
    if (rvm_lang_register_dede61() != 0) return false;
    rvm_lang_bind_all();
    return rvm_lang_dede61.id == 0x40000;
  }();
  return ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (!bound()) std::abort();
  text_stage_fuzz::run(rvm_lang_dede61, dede61::manifest(), data, size);
  return 0;
}
