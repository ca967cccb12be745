// Prints the Portuguese cardinals' agreement with CLDR 41's Portuguese
// spell-out (rbnf/pt.xml, spellout-cardinal-masculine and -feminine;
// Debian unicode-cldr-core):
//   ptbr_numbers_bench [--count N] [--seed S] [--misses]
// N numbers (10,000 by default) of 1 to 12 digits in turn, uniform within
// a length, drawn with the seed S (20261230 by default), each read in
// both genders (see tests/Engine/Languages/ptbr/cardinal_agreement.h);
// the figure over all and by length. --misses prints each reading that
// differs.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/Engine/Languages/ptbr/cardinal_agreement.h"

int main(int argc, char** argv) {
  int count = 10000;
  uint64_t seed = 20261230;
  bool misses = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--count") == 0 && i + 1 < argc) count = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) seed = std::strtoull(argv[++i], nullptr, 10);
    else if (std::strcmp(argv[i], "--misses") == 0) misses = true;
  }
  const program_test::Rbnf* cldr = ptbr_cardinals::cldr_portuguese();
  if (cldr == nullptr) {
    std::fprintf(stderr, "ptbr_numbers_bench: %s is not installed (apt-get install unicode-cldr-core)\n",
                 ptbr_cardinals::kCldrRules);
    return 1;
  }
  ptbr_cardinals::Reader reader;
  reader.open();
  const auto t0 = std::chrono::steady_clock::now();
  const ptbr_cardinals::Figures f = ptbr_cardinals::measure(reader, *cldr, count, seed, misses ? 2 * count : 0);
  const auto t1 = std::chrono::steady_clock::now();
  reader.close();
  for (const std::string& w : f.wrong) std::printf("differs\t%s\n", w.c_str());
  std::printf("CLDR 41 Portuguese cardinals, seed %llu: %d of %d readings agree (%.2f%%): masculine %d of %d "
              "(%.2f%%), feminine %d of %d (%.2f%%); %.0f ms\n",
              static_cast<unsigned long long>(seed), f.agree, f.numbers, 100.0 * f.agree / f.numbers,
              f.agree_by_gender[0], count, 100.0 * f.agree_by_gender[0] / count, f.agree_by_gender[1], count,
              100.0 * f.agree_by_gender[1] / count, std::chrono::duration<double, std::milli>(t1 - t0).count());
  std::printf("by length:");
  for (int d = 1; d <= 12; ++d)
    if (f.by_length[d] > 0) std::printf(" %d:%.1f%%", d, 100.0 * f.agree_by_length[d] / f.by_length[d]);
  std::printf("\n");
  return 0;
}
