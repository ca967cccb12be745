// How well the UK English program pronounces the lexicon's held-out words,
// words no dictionary knows: each word run as a sentence of its own
// through the text stage, the word stage and the phrase-level pass with
// the pronouncing dictionaries off (or, for the letter rules alone, laid on
// the chart as one root and spoken by the letter stage), compared with the
// UK lexicon's phones (edit distance over phones). Both sides are compared
// in the notation the UK word stage and r rules leave ("British vowels" in
// the program's README), so that what a dictionary may write either way
// counts as one. Shared by the accuracy test and the benchmark printout.
#pragma once

#include <string>
#include <vector>

#include "tests/Engine/Languages/engb61/letters/letter_chart.h"
#include "tests/Engine/Languages/enus61/letters/letter_accuracy.h"

namespace engb61_accuracy {

// The UK program for the sentence runner.
using UkProgram = program_test::Of<engb61::kDialect>;

inline bool is_vowel(const std::string& p) { return p == "@" || enus61_accuracy::is_vowel(p); }

// The phones as the word stage's breakdown leaves them (the diphthongs of
// my, now and boy as a vowel and a glide, the affricates as a stop and a
// fricative, BATH as the open back vowel, the second reduced vowel as
// schwa, the syllabic l as schwa and l), and before an r the tense
// vowels as the lax ones the r rules make of them (care, near, cure, and
// o as the vowel of north). LOT, TRAP and PALM stay apart: British speech
// keeps them apart. A word said alone is compared as the r rules leave it
// before a pause: an r that no vowel follows is not said, nor is the
// centring glide the r rules put after the vowels of near, square and
// cure and the diphthongs of fire and hour where no vowel follows (the
// lexicon writes an r there, the r rules a glide), so both sides drop
// them; the glide before a said r (caring) goes too, since the lexicon
// never writes it.
inline std::vector<std::string> projected(const std::vector<std::string>& in) {
  static const enus61_accuracy::Split kPairs[] = {
      {"Y", {"a", "y"}}, {"W", {"a", "w"}},   {"O", {"c", "y"}},  {"C", {"t", "S"}},    {"J", {"d", "Z"}},
      {"Aa", {"a", nullptr}}, {"a@", {"a", nullptr}}, {"Xx", {"x", nullptr}}, {"L", {"x", "l"}}};
  std::vector<std::string> out = enus61_accuracy::split_composites(in, kPairs);
  for (std::size_t i = 0; i + 1 < out.size(); ++i) {
    if (out[i + 1] != "r") continue;
    if (out[i] == "e") out[i] = "E";
    else if (out[i] == "i") out[i] = "I";
    else if (out[i] == "u") out[i] = "U";
    else if (out[i] == "o") out[i] = "c";
  }
  std::vector<std::string> said;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const bool vowel_next = i + 1 < out.size() && is_vowel(out[i + 1]);
    if (out[i] == "r" && !vowel_next) continue;
    // The vowel before, and for a glide of a diphthong the vowel before it.
    const std::string before = i > 0 ? out[i - 1] : "", first = i > 1 ? out[i - 2] : "";
    const bool diphthong = (before == "y" && (first == "a" || first == "c")) || (before == "w" && first == "a");
    if (out[i] == "x" && !vowel_next && (before == "I" || before == "E" || before == "U" || diphthong)) continue;
    said.push_back(out[i]);
  }
  return said;
}

// The program's figures on a file of held-out words, each word spoken as
// a sentence of its own; with dictionaries, the program's dictionaries
// stay in place.
inline enus61_accuracy::Figures measure(const char* path, std::vector<std::string>* misses = nullptr,
                                        bool dictionaries = false) {
  enus61_accuracy::RunnerOf<UkProgram> run(dictionaries, enus61_accuracy::words_of_file(path));
  enus61_accuracy::Figures f;
  if (!run.ready()) {
    f.error = "the program does not start";
    return f;
  }
  f = enus61_accuracy::measure_words(
      path, [&](const std::string& word) { return run.pronounce(word); }, misses, projected);
  f.log = run.log();
  return f;
}

// The letter rules' figures alone: each word laid on the chart as one
// root and spoken by the letter stage as the word stage calls it; with
// dictionaries, the root dictionaries are asked for the root first.
inline enus61_accuracy::Figures measure_letters(const char* path, std::vector<std::string>* misses = nullptr,
                                                bool dictionaries = false) {
  bool started = program_test::bound(UkProgram::kDialect) != nullptr;
  // The root dictionaries the letter stage is asked to try first know none
  // of the words measured.
  const enus61_accuracy::LexiconMask mask(&UkProgram::lang(), enus61_accuracy::words_of_file(path));
  started = started && mask.in_force();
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
