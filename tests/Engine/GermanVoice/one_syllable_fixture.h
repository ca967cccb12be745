// Words of the one-syllable voice written as their phones, one letter a
// phone: one stressed syllable of word 0, every phone marked.
#pragma once

#include <cstdint>
#include <string>

#include "Engine/GermanVoice/repertoire.h"

namespace one_syllable_fixture {

inline uint32_t code_of(char c) {
  const std::string vowels = "aAeEiIoOuU";
  const auto v = vowels.find(c);
  if (v != std::string::npos) return static_cast<uint32_t>(v) + 1;
  switch (c) {
    case 'b': return 14;
    case 'd': return 16;
    case 'f': return 17;
    case 'g': return 18;
    case 'h': return 20;
    case 'k': return 23;
    case 'l': return 24;
    case 'm': return 25;
    case 'n': return 26;
    case 'p': return 27;
    case 'R': return 30;
    case 's': return 31;
    case 't': return 33;
  }
  return 0;
}

// The word record the repertoire check fills for the spelling; stress is
// that of the one syllable.
inline kavro_german_word_shape shape_of(const std::string& spelling, uint32_t punctuation = 1, uint8_t stress = 1) {
  kavro_german_word_shape w{};
  for (char c : spelling) {
    if (w.phone_count == 3) break;
    kavro_german_phone& ph = w.phones[w.phone_count++];
    ph.code = code_of(c);
    ph.stress = stress;
    ph.stress_marked = 1;
  }
  w.onset = w.phones[0].code > 13 ? 1 : 0;
  w.punctuation = punctuation;
  return w;
}

}  // namespace one_syllable_fixture
