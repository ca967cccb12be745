// Arbitrary text with annotations on, through the engine as a caller hands
// it over (pv_voice_speak) in every program that speaks: US and UK English,
// Castilian and Mexican Spanish, and Greek through its text front and the
// Castilian program. The first byte picks the program, the rest (up to the
// first NUL, at most 1200 bytes) is the text. Whatever the text, the speak
// returns, a success or a failure; a failure says why on the voice, and
// never that the program's rules broke off on the text (what cannot be
// read is skipped and the rest goes on).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Shared/Bridge/pv_bridge.h"

#ifdef PV_FUZZ_ARENA_ROOT
#include <sanitizer/lsan_interface.h>

#include "Engine/Runtime/memory/pvv_arena.h"
#endif

namespace {

constexpr int32_t kDialects[] = {0x10000, 0x10001, 0x20000, 0x20001, 0x120000};
constexpr std::size_t kLongest = 1200;
// The voice's failure detail for a rule error on the text.
constexpr int32_t kRuleError = 4;

int32_t drop(const int16_t*, int32_t, void*) { return 0; }

pv_voice* voice_for(std::size_t program) {
  static pv_voice* voices[std::size(kDialects)] = {};
  if (voices[program] == nullptr) voices[program] = pv_voice_open_lang(1, kDialects[program]);
#ifdef PV_FUZZ_ARENA_ROOT
  // The voices are kept from one input to the next, and their buffers are
  // named from the engine's arena only. The runtime is built without the
  // sanitizers here (the build-time packer links it), so it does not show
  // the arena to the leak checker itself: without this every buffer a
  // voice keeps would be taken for a leak.
  static bool shown = false;
  if (!shown && pvv_arena_base != nullptr) {
    __lsan_register_root_region(pvv_arena_base, pvv_arena_size);
    shown = true;
  }
#endif
  return voices[program];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static const bool tags = (pv_set_voice_tags(1), true);
  (void)tags;
  const std::size_t program = data[0] % std::size(kDialects);
  std::string text(reinterpret_cast<const char*>(data + 1), std::min(size - 1, kLongest));
  text.resize(std::strlen(text.c_str()));
  pv_voice* voice = voice_for(program);
  if (voice == nullptr) std::abort();
  pv_request request{};
  if (pv_voice_preset_params(voice, &request.voice) != 0) std::abort();
  request.prosody = {1, 0, 1, 1};
  request.sample_rate = 8000;
  const int32_t rc = pv_voice_speak(voice, text.c_str(), &request, &drop, nullptr);
  int32_t status = 0, detail = 0;
  pv_voice_engine_error(voice, &status, &detail);
  if (rc != 0 && rc != -1) std::abort();
  if (rc == -1 && status == 0) std::abort();  // a failure without a word
  if (rc == -1 && detail == kRuleError) std::abort();
  return 0;
}
