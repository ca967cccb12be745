// Prints how well the UK English letter rules pronounce a file of held-out
// words (spelling, phones, stress digits, tab-separated, # comments): phone
// error rate (edits per reference phone) and the share of words right, also
// with a reduced vowel on either side matched by any vowel.
//   engb61_letters_bench [--misses] [--dictionaries] [words.tsv]
// Each word is laid on the chart as one root and spoken by the letter stage
// as the word stage calls it; the figures are those of the letters alone
// until the word stage runs in the program. --dictionaries asks the root
// dictionaries for the root first, so that a lexicon, once the program has
// one, gives its phones. Both sides are compared in the notation the US
// measurement uses (the lexicon's phones as the word stage leaves them);
// the default file is US English's hold-out, whose phones are American
// until the UK lexicon's hold-out takes their place.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/Engine/Languages/engb61/letters/letter_chart.h"
#include "tests/Engine/Languages/enus61/letters/letter_accuracy.h"

int main(int argc, char** argv) {
  bool misses = false, dictionaries = false;
  const char* path = PV_HOLDOUT_FILE;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--misses") == 0)
      misses = true;
    else if (std::strcmp(argv[i], "--dictionaries") == 0)
      dictionaries = true;
    else
      path = argv[i];
  }
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "engb61_letters_bench: cannot read %s\n", path);
    return 1;
  }
  enus61_accuracy::Figures f;
  int unspoken = 0;
  const auto t0 = std::chrono::steady_clock::now();
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string word, phones;
    std::getline(fields, word, '\t');
    std::getline(fields, phones, '\t');
    std::vector<std::string> want;
    std::istringstream ps(phones);
    for (std::string p; ps >> p;) want.push_back(p);
    want = enus61_accuracy::projected(want);
    engb61_test::LetterChart chart;
    if (!chart.ready()) {
      std::fprintf(stderr, "engb61_letters_bench: the program does not start\n");
      return 1;
    }
    std::vector<std::string> got;
    if (chart.lay(word)) {
      chart.speak(dictionaries);
      got = enus61_accuracy::projected(chart.names("phone"));
    } else {
      ++unspoken;
    }
    const long e = enus61_accuracy::edit_distance(got, want);
    const long eu = enus61_accuracy::edit_distance(got, want, enus61_accuracy::same_unreduced);
    ++f.words;
    f.phones += static_cast<long>(want.size());
    f.phone_errors += e;
    f.phone_errors_unreduced += eu;
    if (e == 0) ++f.words_right;
    if (eu == 0) ++f.words_right_unreduced;
    if (e != 0 && misses)
      std::printf("%s\t%s\t%s\n", word.c_str(), engb61_test::LetterChart::joined(got).c_str(),
                  engb61_test::LetterChart::joined(want).c_str());
  }
  const auto t1 = std::chrono::steady_clock::now();
  std::printf("words                %d (%ld phones, %d with a letter the program lacks)\n", f.words, f.phones, unspoken);
  std::printf("phone error rate     %.2f%%\n", 100 * f.phone_error_rate());
  std::printf("words right          %.2f%%\n", 100 * f.word_accuracy());
  std::printf("reduced vowels free: phone error rate %.2f%%, words right %.2f%%\n", 100 * f.phone_error_rate_unreduced(),
              100 * f.word_accuracy_unreduced());
  std::printf("time                 %.0f ms\n", std::chrono::duration<double, std::milli>(t1 - t0).count());
  return 0;
}
