// Each file named speaks through one pv_voice_speak of the engine library,
// as a caller of the bridge hands it over; one line a file:
//   FILE RC SAMPLES STATUS DETAIL
// (STATUS and DETAIL the voice's failure, 0 0 after a success).
//   bridge_speak DIALECT TAGS FILE...
// DIALECT as 0x10000, TAGS 1 to read the annotations as controls.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "Platform/files.h"
#include "Shared/Bridge/pv_bridge.h"

namespace {

int32_t count(const int16_t*, int32_t n, void* user) {
  *static_cast<long*>(user) += n;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: bridge_speak DIALECT TAGS FILE...\n");
    return 2;
  }
  const auto dialect = static_cast<int32_t>(std::strtol(argv[1], nullptr, 0));
  pv_set_voice_tags(std::atoi(argv[2]) != 0 ? 1 : 0);
  pv_voice* voice = pv_voice_open_lang(1, dialect);
  if (voice == nullptr) {
    std::fprintf(stderr, "bridge_speak: no voice for %s\n", argv[1]);
    return 1;
  }
  pv_request request{};
  pv_voice_preset_params(voice, &request.voice);
  request.prosody = {1, 0, 1, 1};
  request.sample_rate = 11025;
  for (int i = 3; i < argc; ++i) {
    const auto text = parlandor::platform::read_file(argv[i]);
    if (!text) {
      std::fprintf(stderr, "bridge_speak: cannot read %s\n", argv[i]);
      return 1;
    }
    long samples = 0;
    const int32_t rc = pv_voice_speak(voice, text->c_str(), &request, &count, &samples);
    int32_t status = 0, detail = 0;
    pv_voice_engine_error(voice, &status, &detail);
    std::printf("%s %d %ld %d %d\n", argv[i], rc, samples, status, detail);
    std::fflush(stdout);
  }
  pv_voice_close(voice);
  return 0;
}
