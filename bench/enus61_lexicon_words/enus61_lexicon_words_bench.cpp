// Prints how many dictionary words the whole program speaks as the
// dictionaries give them: a fixed sample of words (seed 25), each alone
// and in two carrier sentences, and the largest classes of differences
// (an edit "want>got", "-want" or "+got", counted once per word spoken;
// "[letters]" where the letter rules, not a dictionary, gave a root its
// phones).
//   enus61_lexicon_words_bench [--misses] [--log] [--words N]
//
// Figures (3000 words, 9000 spoken):
//   before: words right ...
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "tests/Engine/Languages/enus61/words/lexicon_words.h"

int main(int argc, char** argv) {
  bool misses = false, log = false;
  std::size_t count = 3000;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--misses") == 0) misses = true;
    else if (std::strcmp(argv[i], "--log") == 0) log = true;
    else if (std::strcmp(argv[i], "--words") == 0 && i + 1 < argc) count = std::strtoul(argv[++i], nullptr, 10);
    else {
      std::fprintf(stderr, "usage: enus61_lexicon_words_bench [--misses] [--log] [--words N]\n");
      return 64;
    }
  }
  namespace lw = enus61_lexicon_words;
  std::string error;
  const std::vector<lw::Entry> entries = lw::sample(PV_LEXICON_DIR, count, 25, &error);
  if (entries.empty()) {
    std::fprintf(stderr, "enus61_lexicon_words_bench: %s\n", error.empty() ? "no words" : error.c_str());
    return 1;
  }
  const auto t0 = std::chrono::steady_clock::now();
  const lw::Figures f = lw::measure(entries, misses);
  const auto t1 = std::chrono::steady_clock::now();
  if (!f.error.empty()) {
    std::fprintf(stderr, "enus61_lexicon_words_bench: %s\n", f.error.c_str());
    return 1;
  }
  for (const std::string& m : f.misses) std::printf("%s\n", m.c_str());
  if (log) std::printf("log:\n%s\n", f.log.c_str());
  std::printf("words %zu, spoken %d (not one word: %d), letter rules reached %d\n", entries.size(), f.spoken,
              f.not_found, f.letter_rules);
  std::printf("words right          %.2f%%\n", 100 * f.accuracy());
  for (std::size_t c = 0; c < lw::carriers().size(); ++c)
    std::printf("  in \"%sWORD%s\"  %.2f%%\n", lw::carriers()[c].first.c_str(), lw::carriers()[c].second.c_str(),
                f.spoken_in[c] == 0 ? 0.0 : 100.0 * f.right_in[c] / f.spoken_in[c]);
  std::vector<std::pair<int, std::string>> classes;
  for (const auto& [k, n] : f.classes) classes.emplace_back(n, k);
  std::sort(classes.rbegin(), classes.rend());
  std::printf("largest classes of differences:\n");
  for (std::size_t i = 0; i < classes.size() && i < 30; ++i) {
    std::string ex;
    for (const std::string& w : f.examples.at(classes[i].second)) ex += " " + w;
    std::printf("  %6d  %-18s %s\n", classes[i].first, classes[i].second.c_str(), ex.c_str());
  }
  std::printf("time                 %.0f ms\n", std::chrono::duration<double, std::milli>(t1 - t0).count());
  return 0;
}
