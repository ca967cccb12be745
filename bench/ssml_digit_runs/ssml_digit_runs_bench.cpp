// How the SSML reader's cost grows with a request of N sentences of two
// digits each ("<s>12</s>" N times), which it joins into one number
// sequence: three rounds interleaved, each line the round's seconds. The
// cost should grow with N, not with its square. For exact counts run one
// size under callgrind:
//
//   ssml_digit_runs_bench [N...]
//   valgrind --tool=callgrind ssml_digit_runs_bench 100000
//
// Last measured (seconds, median of three): 2.5*10^4 0.027, 10^5 0.117,
// 4*10^5 0.476. Before the join kept whether its text is digits only (it
// read the whole joined text again at each sentence, one round): 0.256,
// 3.10 and 48.4.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Shared/SSML.h"

int main(int argc, char** argv) {
  std::vector<long> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::atol(argv[i]));
  if (sizes.empty()) sizes = {25000, 100000, 400000};
  const int rounds = argc > 1 ? 1 : 3;
  std::vector<std::vector<double>> seconds(sizes.size());
  for (int round = 0; round < rounds; ++round)
    for (std::size_t k = 0; k < sizes.size(); ++k) {
      std::string ssml = "<speak>";
      for (long i = 0; i < sizes[k]; ++i) ssml += "<s>12</s>";
      ssml += "</speak>";
      const auto start = std::chrono::steady_clock::now();
      const auto segments = parlandor::SSML::segments(ssml);
      seconds[k].push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      std::printf("round %d  %8ld sentences  %.3f s  %zu segments\n", round + 1, sizes[k], seconds[k].back(),
                  segments.size());
    }
  for (std::size_t k = 0; k < sizes.size(); ++k) {
    std::sort(seconds[k].begin(), seconds[k].end());
    std::printf("%8ld sentences: median %.3f s\n", sizes[k], seconds[k][seconds[k].size() / 2]);
  }
  return 0;
}
