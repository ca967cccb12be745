// How well the UK English letter rules pronounce the lexicon's held-out
// words: each word laid on the chart as one root and spoken by the letter
// stage as the word stage calls it, compared with the UK lexicon's phones
// (edit distance over phones). Both sides are compared in the notation the
// UK word stage and r rules leave ("British vowels" in the program's
// README), so that what a dictionary may write either way counts as one.
// Shared by the accuracy test and the benchmark printout.
#pragma once

#include <string>
#include <vector>

#include "tests/Engine/Languages/engb61/letters/letter_chart.h"
#include "tests/Engine/Languages/enus61/letters/letter_accuracy.h"

namespace engb61_accuracy {

// The phones as the word stage's breakdown leaves them (the diphthongs of
// my, now and boy as a vowel and a glide, the affricates as a stop and a
// fricative, BATH as the open back vowel, the second reduced vowel as
// schwa), and before an r the tense vowels as the lax ones the r rules
// make of them (care, near, cure, and o as the vowel of north). LOT,
// TRAP and PALM stay apart: British speech keeps them apart.
inline std::vector<std::string> projected(const std::vector<std::string>& in) {
  static const enus61_accuracy::Split kPairs[] = {
      {"Y", {"a", "y"}}, {"W", {"a", "w"}},   {"O", {"c", "y"}},  {"C", {"t", "S"}},
      {"J", {"d", "Z"}}, {"Aa", {"a", nullptr}}, {"a@", {"a", nullptr}}, {"Xx", {"x", nullptr}}};
  std::vector<std::string> out = enus61_accuracy::split_composites(in, kPairs);
  for (std::size_t i = 0; i + 1 < out.size(); ++i) {
    if (out[i + 1] != "r") continue;
    if (out[i] == "e") out[i] = "E";
    else if (out[i] == "i") out[i] = "I";
    else if (out[i] == "u") out[i] = "U";
    else if (out[i] == "o") out[i] = "c";
  }
  return out;
}

// The letter rules' figures on a file of held-out words; with
// dictionaries, the root dictionaries are asked for the root first.
inline enus61_accuracy::Figures measure(const char* path, std::vector<std::string>* misses = nullptr,
                                        bool dictionaries = false) {
  bool started = true;
  enus61_accuracy::Figures f = enus61_accuracy::measure_words(
      path,
      [&](const std::string& word) {
        engb61_test::LetterChart chart;
        started = started && chart.ready();
        if (!chart.ready() || !chart.lay(word)) return std::vector<std::string>{};
        chart.speak(dictionaries);
        return chart.names("phone");
      },
      misses, projected);
  if (!started) f.error = "the program does not start";
  return f;
}

}  // namespace engb61_accuracy
