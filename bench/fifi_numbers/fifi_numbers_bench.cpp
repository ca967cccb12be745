// Prints the Finnish number words' agreement with CLDR 41's Finnish
// spell-out (rbnf/fi.xml; Debian unicode-cldr-core):
//   fifi_numbers_bench [--cardinals N] [--pairs P] [--ordinals O] [--ordinal-pairs Q] [--seed S] [--misses]
// N cardinals (10,000 by default) of 1 to 12 digits in turn in the
// nominative, P numbers up to 9,999 (2,000) each in a case drawn from the
// eleven, singular and plural in turn, O ordinals (500) of 1 to 12
// digits and Q ordinals up to 9,999 (1,000) each in a case, drawn with the seed S (20261231 by default); see
// tests/Engine/Languages/fifi/cardinal_agreement.h. --misses prints each
// reading that differs.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/Engine/Languages/fifi/cardinal_agreement.h"

namespace {
void print_tally(const char* what, const fifi_numbers::Tally& t) {
  std::printf("%s: %d of %d agree (%.2f%%)\n", what, t.agree, t.count, t.percent());
}
}  // namespace

int main(int argc, char** argv) {
  int cardinals = 10000, pairs = 2000, ordinals = 500, ordinal_pairs = 1000;
  uint64_t seed = 20261231;
  bool misses = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--cardinals") == 0 && i + 1 < argc) cardinals = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--pairs") == 0 && i + 1 < argc) pairs = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--ordinals") == 0 && i + 1 < argc) ordinals = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--ordinal-pairs") == 0 && i + 1 < argc) ordinal_pairs = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) seed = std::strtoull(argv[++i], nullptr, 10);
    else if (std::strcmp(argv[i], "--misses") == 0) misses = true;
  }
  const program_test::Rbnf* cldr = fifi_numbers::cldr_finnish();
  if (cldr == nullptr) {
    std::fprintf(stderr, "fifi_numbers_bench: %s is not installed (apt-get install unicode-cldr-core)\n",
                 fifi_numbers::kCldrRules);
    return 1;
  }
  fifi_numbers::Reader reader;
  reader.open();
  const auto t0 = std::chrono::steady_clock::now();
  const int keep = misses ? cardinals + pairs + ordinals + ordinal_pairs : 0;
  const fifi_numbers::Figures f = fifi_numbers::measure(reader, *cldr, cardinals, pairs, ordinals, seed, keep, ordinal_pairs);
  const auto t1 = std::chrono::steady_clock::now();
  reader.close();
  for (const fifi_numbers::Tally* t : {&f.cardinals, &f.singular_cases, &f.plural_cases, &f.ordinals, &f.ordinal_cases})
    for (const std::string& w : t->wrong) std::printf("differs\t%s\n", w.c_str());
  std::printf("CLDR 41 Finnish numbers, seed %llu; %.0f ms\n", static_cast<unsigned long long>(seed),
              std::chrono::duration<double, std::milli>(t1 - t0).count());
  print_tally("cardinals, nominative", f.cardinals);
  std::printf("  by length:");
  for (int d = 1; d <= 12; ++d)
    if (f.cardinal_by_length[d] > 0)
      std::printf(" %d:%.1f%%", d, 100.0 * f.cardinal_agree_by_length[d] / f.cardinal_by_length[d]);
  std::printf("\n");
  print_tally("numbers up to 9,999 in a case, singular", f.singular_cases);
  print_tally("numbers up to 9,999 in a case, plural", f.plural_cases);
  print_tally("ordinals, nominative", f.ordinals);
  print_tally("ordinals up to 9,999 in a case, singular", f.ordinal_cases);
  return 0;
}
