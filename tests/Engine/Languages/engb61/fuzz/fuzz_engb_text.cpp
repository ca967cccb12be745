// Arbitrary text through the UK English text stage (the harness says what
// every run must keep to).
#include <cstdint>
#include <cstdlib>

#include "Engine/Languages/engb61/engb61.h"
#include "Engine/Languages/engb61/engb61_program.h"
#include "Engine/Languages/enus61/enus61.h"
#include "tests/Engine/Languages/common/fuzz/text_stage_fuzz.h"

namespace {

bool bound() {
  static const bool ok = [] {
    if (rvm_lang_register_enus61() != 0 || rvm_lang_register_engb61() != 0) return false;
    rvm_lang_bind_all();
    return rvm_lang_engb61.id == 0x10001;
  }();
  return ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (!bound()) std::abort();
  text_stage_fuzz::run(rvm_lang_engb61, engb61::manifest(), data, size);
  return 0;
}
