// Prints how well the letter rules alone pronounce the lexicon's held-out
// words: phone error rate (edits per reference phone) and the share of
// words right, also with the lexicon's reduced vowels matched by any vowel.
//   enus61_letters_bench [--misses] [--log] [--dictionaries] [--text FILE] [holdout.tsv]
// --misses prints each word got wrong (spelling, phones given, phones
// wanted), --log what the program wrote on its error log. --dictionaries
// keeps the program's dictionaries on, as in use: a word no dictionary
// holds whose root one knows then takes the root's phones and stress, so
// the figure shows what data for the letter rules brings to such words;
// the words measured are masked out of the dictionaries, so none is known
// whole. --text reads each line of FILE as a sentence with the
// dictionaries as they ship and counts the held-out words it misreads.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/Engine/Languages/enus61/letters/letter_accuracy.h"

int main(int argc, char** argv) {
  bool misses = false, log = false, dictionaries = false;
  const char* path = PV_HOLDOUT_FILE;
  const char* text = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--misses") == 0)
      misses = true;
    else if (std::strcmp(argv[i], "--log") == 0)
      log = true;
    else if (std::strcmp(argv[i], "--dictionaries") == 0)
      dictionaries = true;
    else if (std::strcmp(argv[i], "--text") == 0 && i + 1 < argc)
      text = argv[++i];
    else
      path = argv[i];
  }
  if (text != nullptr) {
    enus61_accuracy::Runner run(true);
    return enus61_accuracy::print_text_figures(run, text, path, enus61_accuracy::projected, "enus61_letters_bench");
  }
  std::vector<std::string> wrong;
  const auto t0 = std::chrono::steady_clock::now();
  const enus61_accuracy::Figures f = enus61_accuracy::measure(path, misses ? &wrong : nullptr, dictionaries);
  const auto t1 = std::chrono::steady_clock::now();
  if (!f.error.empty()) {
    std::fprintf(stderr, "enus61_letters_bench: %s\n", f.error.c_str());
    return 1;
  }
  for (const std::string& w : wrong) std::printf("%s\n", w.c_str());
  if (log) std::printf("log:\n%s\n", f.log.c_str());
  std::printf("held-out words       %d (%ld phones)\n", f.words, f.phones);
  std::printf("phone error rate     %.2f%%\n", 100 * f.phone_error_rate());
  std::printf("words right          %.2f%%\n", 100 * f.word_accuracy());
  std::printf("reduced vowels free: phone error rate %.2f%%, words right %.2f%%\n", 100 * f.phone_error_rate_unreduced(),
              100 * f.word_accuracy_unreduced());
  std::printf("time                 %.0f ms\n", std::chrono::duration<double, std::milli>(t1 - t0).count());
  return 0;
}
