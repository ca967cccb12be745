// Prints how well the UK English program pronounces a file of held-out
// words (spelling, phones, stress digits, tab-separated, # comments): phone
// error rate (edits per reference phone) and the share of words right, also
// with a reduced vowel on either side matched by any vowel, and with the
// two reduced vowels counted as one.
//   engb61_letters_bench [--misses] [--dictionaries] [--letters] [--text FILE] [words.tsv]
// Each word is spoken as a sentence of its own through the text stage, the
// word stage and the phrase-level pass with the dictionaries off;
// --letters lays it on the chart as one root and speaks it by the letter
// stage alone. --dictionaries keeps the dictionaries, less the words
// measured (with --letters, asks the root dictionaries for the root
// first). --text reads each line of FILE as a sentence with the
// dictionaries as they ship and counts the held-out words it misreads. Both sides are compared in the
// notation the UK word stage and r rules leave; the default file is the UK
// lexicon's hold-out.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/Engine/Languages/engb61/letters/letter_accuracy.h"

int main(int argc, char** argv) {
  bool misses = false, dictionaries = false, letters = false;
  const char* path = PV_HOLDOUT_FILE;
  const char* text = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--misses") == 0)
      misses = true;
    else if (std::strcmp(argv[i], "--dictionaries") == 0)
      dictionaries = true;
    else if (std::strcmp(argv[i], "--text") == 0 && i + 1 < argc)
      text = argv[++i];
    else if (std::strcmp(argv[i], "--letters") == 0)
      letters = true;
    else
      path = argv[i];
  }
  if (text != nullptr) {
    enus61_accuracy::RunnerOf<engb61_accuracy::UkProgram> run(true);
    return enus61_accuracy::print_text_figures(run, text, path, engb61_accuracy::projected, "engb61_letters_bench");
  }
  std::vector<std::string> wrong;
  const auto t0 = std::chrono::steady_clock::now();
  const enus61_accuracy::Figures f = (letters ? engb61_accuracy::measure_letters : engb61_accuracy::measure)(
      path, misses ? &wrong : nullptr, dictionaries);
  const auto t1 = std::chrono::steady_clock::now();
  if (!f.error.empty()) {
    std::fprintf(stderr, "engb61_letters_bench: %s\n", f.error.c_str());
    return 1;
  }
  for (const std::string& w : wrong) std::printf("%s\n", w.c_str());
  if (!f.log.empty()) std::fprintf(stderr, "%s", f.log.c_str());
  std::printf("words                %d (%ld phones)\n", f.words, f.phones);
  std::printf("phone error rate     %.2f%%\n", 100 * f.phone_error_rate());
  std::printf("words right          %.2f%%\n", 100 * f.word_accuracy());
  std::printf("reduced vowels free: phone error rate %.2f%%, words right %.2f%%\n", 100 * f.phone_error_rate_unreduced(),
              100 * f.word_accuracy_unreduced());
  std::printf("reduced vowels as one: phone error rate %.2f%%, words right %.2f%%\n", 100 * f.phone_error_rate_merged(),
              100 * f.word_accuracy_merged());
  std::printf("time                 %.0f ms\n", std::chrono::duration<double, std::milli>(t1 - t0).count());
  return 0;
}
