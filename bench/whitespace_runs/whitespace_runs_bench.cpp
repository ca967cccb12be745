// How a run of blanks costs through one pv_voice_speak: "Hello there.",
// N blanks, "Good night." in US English at 11025 Hz, for N = 10^4, 10^5
// and 10^6, three rounds interleaved; each line gives the round's seconds
// and the samples (the same at every N: the blanks add no sound). The cost
// should grow with N, not with its square. For exact counts run one size
// under callgrind:
//
//   whitespace_runs_bench [N...]
//   valgrind --tool=callgrind whitespace_runs_bench 100000
//
// Last measured (seconds, median of three): 10^4 0.006, 10^5 0.031,
// 10^6 0.28; instructions under callgrind for 10^5, 2*10^5 and 4*10^5
// blanks: 452, 867 and 1,693 million. Before the reader's buffer grew by
// doubling: 0.005, 0.036 and 0.88 s, and 764, 2,119 and 6,700 million.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Shared/Bridge/pv_bridge.h"

namespace {

int32_t count(const int16_t*, int32_t n, void* user) {
  *static_cast<long*>(user) += n;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<long> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::atol(argv[i]));
  if (sizes.empty()) sizes = {10000, 100000, 1000000};
  pv_voice* voice = pv_voice_open_lang(1, 0x10000);
  if (voice == nullptr) {
    std::fprintf(stderr, "whitespace_runs_bench: no US English voice\n");
    return 1;
  }
  pv_request request{};
  pv_voice_preset_params(voice, &request.voice);
  request.prosody = {1, 0, 1, 1};
  request.sample_rate = 11025;
  const int rounds = argc > 1 ? 1 : 3;
  std::vector<std::vector<double>> seconds(sizes.size());
  for (int round = 0; round < rounds; ++round)
    for (std::size_t k = 0; k < sizes.size(); ++k) {
      const std::string text = "Hello there." + std::string(static_cast<std::size_t>(sizes[k]), ' ') + "Good night.";
      long samples = 0;
      const auto start = std::chrono::steady_clock::now();
      const int32_t rc = pv_voice_speak(voice, text.c_str(), &request, &count, &samples);
      seconds[k].push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      std::printf("round %d  %8ld blanks  %.3f s  %ld samples  rc %d\n", round + 1, sizes[k], seconds[k].back(),
                  samples, rc);
    }
  for (std::size_t k = 0; k < sizes.size(); ++k) {
    std::sort(seconds[k].begin(), seconds[k].end());
    std::printf("%8ld blanks: median %.3f s\n", sizes[k], seconds[k][seconds[k].size() / 2]);
  }
  pv_voice_close(voice);
  return 0;
}
