// Prints the Italian cardinals' agreement with CLDR 41's Italian
// spell-out (rbnf/it.xml, spellout-numbering; Debian unicode-cldr-core):
//   itit61_numbers_bench [--count N] [--seed S] [--misses]
// N numbers (10,000 by default) of 1 to 12 digits in turn, uniform within
// a length, drawn with the seed S (20261230 by default); the strict
// figure, the figure but for the forms the rules choose (see
// tests/Engine/Languages/itit61/cardinal_agreement.h) and the strict one
// by length. --misses prints each number that differs but for the forms.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/Engine/Languages/itit61/cardinal_agreement.h"

int main(int argc, char** argv) {
  int count = 10000;
  uint64_t seed = 20261230;
  bool misses = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--count") == 0 && i + 1 < argc) count = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) seed = std::strtoull(argv[++i], nullptr, 10);
    else if (std::strcmp(argv[i], "--misses") == 0) misses = true;
  }
  const program_test::Rbnf* cldr = itit61_cardinals::cldr_italian();
  if (cldr == nullptr) {
    std::fprintf(stderr, "itit61_numbers_bench: %s is not installed (apt-get install unicode-cldr-core)\n",
                 itit61_cardinals::kCldrRules);
    return 1;
  }
  itit61_cardinals::Reader reader;
  reader.open();
  const auto t0 = std::chrono::steady_clock::now();
  const itit61_cardinals::Figures f = itit61_cardinals::measure(reader, *cldr, count, seed, misses ? count : 0);
  const auto t1 = std::chrono::steady_clock::now();
  reader.close();
  for (const std::string& w : f.wrong) std::printf("differs\t%s\n", w.c_str());
  std::printf("CLDR 41 Italian cardinals, seed %llu: %d of %d agree (%.2f%%); %d (%.2f%%) but for the rules' forms; "
              "%d ten-digit numbers read their first digit by its name; %.0f ms\n",
              static_cast<unsigned long long>(seed), f.agree, f.numbers, 100.0 * f.agree / f.numbers,
              f.agree_but_forms, 100.0 * f.agree_but_forms / f.numbers, f.ten_digits_named,
              std::chrono::duration<double, std::milli>(t1 - t0).count());
  std::printf("strict, by length:");
  for (int d = 1; d <= 12; ++d)
    if (f.by_length[d] > 0) std::printf(" %d:%.1f%%", d, 100.0 * f.agree_by_length[d] / f.by_length[d]);
  std::printf("\n");
  return 0;
}
