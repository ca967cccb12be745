// The dialects that have a rule program.
#pragma once

#include <cstdint>

namespace kavro61 {

// The fifteen dialect ids with a rule program, in the order of the command
// interface's dictionary-language positions 0..14.
inline constexpr int kLanguageCount = 15;
inline constexpr int32_t kLanguages[kLanguageCount] = {
    0x10000,   // US English
    0x10001,   // UK English
    0x20000,   // Castilian Spanish
    0x20001,   // Mexican Spanish
    0x30000,   // French
    0x30001,   // Canadian French
    0x40000,   // German
    0x50000,   // Italian
    0x60000,   // Mandarin, simplified script
    0x60001,   // Mandarin, traditional script
    0x70000,   // Brazilian Portuguese
    0x80000,   // Japanese
    0x90000,   // Finnish
    0xA0000,   // Korean
    0x120000,  // Greek
};

// German, whose dictionaries and worker take paths of their own.
inline constexpr int32_t kGerman = 0x40000;

// The position of a dialect in kLanguages; 15 for any other id.
inline int language_position(int32_t dialect) {
  for (int i = 0; i < kLanguageCount; ++i)
    if (kLanguages[i] == dialect) return i;
  return kLanguageCount;
}

}  // namespace kavro61

extern "C" {
// 1 for the fifteen dialect ids that have a rule program, else 0. Every
// part of the engine that accepts a dialect id asks this one list.
int32_t kavro61_language_supported(int32_t dialect);
}
