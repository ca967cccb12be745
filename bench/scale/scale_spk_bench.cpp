// The marked sentence of scale_bench queued to the command interface
// itself: N words in pieces, an index item before each, one synthesis.
//
//   scale_spk_bench N [DIALECT [EVERY]]
//
// Built from the engine's objects as the library is, each program
// registering itself. Prints the samples made and the index replies.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Engine/Command/interface/spk_instance.h"
#include "Engine/Command/interface/spk_synthesize.h"
#include "bench/scale/scale_words.h"

namespace {

struct Heard {
  long samples = 0;
  long marks = 0;
};

Heard heard;

int32_t on_message(spk_instance*, int32_t message, int32_t value, void*) {
  if (message == 0) heard.samples += value;
  if (message == 2) ++heard.marks;
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: scale_spk_bench N [DIALECT]\n");
    return 2;
  }
  const int n = std::atoi(argv[1]);
  const auto dialect = static_cast<int32_t>(argc > 2 ? std::strtol(argv[2], nullptr, 0) : 0x10000);
  spk_instance* s = spkNewEx(dialect);
  static int16_t buffer[2048];
  if (s == nullptr || spkRegisterCallback(s, &on_message, nullptr) == nullptr ||
      spkSetOutputBuffer(s, 2048, buffer) != 1)
    return 1;
  // EVERY: an index item before every EVERY-th piece only (1 by default;
  // 0 queues the pieces with no index at all).
  const int every = argc > 3 ? std::atoi(argv[3]) : 1;
  for (int k = 0; k < n; ++k) {
    if (every > 0 && k % every == 0) spkInsertIndex(s, k);
    const std::string piece = (k > 0 ? " " : "") + scale::word(dialect, k) + (k + 1 == n ? "." : "");
    spkAddText(s, piece.c_str());
  }
  const int32_t ok = spkSynthesize(s);
  spkSynchronize(s);
  std::printf("rc %d samples %ld marks %ld\n", ok, heard.samples, heard.marks);
  spkDelete(s);
  return ok == 1 ? 0 : 1;
}
