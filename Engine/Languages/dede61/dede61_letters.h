// German letter normalisation: before the German letter-to-sound rules
// run, a word's foreign accented letters become their German or plain
// counterparts, stray apostrophes go, and a u after q before a vowel is
// marked as a consonant.
#pragma once

#include <cstdint>

// One input character: its Windows-1252 letter and whether its
// `letter_type` is "vow".
struct kavro_letter_pair {
  uint8_t letter;
  uint8_t vowel;
};

// One edit per character.
struct kavro_letter_edit {
  uint8_t op;    // kavro_edit_*
  uint8_t byte;  // the replacing letter of kavro_edit_replace
};

enum : uint8_t { kavro_edit_keep = 0, kavro_edit_replace = 1, kavro_edit_delete = 2, kavro_edit_consonant = 3 };

// The result of the orthography: how many edits change something, and how
// many edits were written.
struct kavro_orthography_result {
  int32_t changes;
  int32_t count;
};

extern "C" {
kavro_orthography_result kavro_german_orthography(const kavro_letter_pair* pairs, int32_t n, kavro_letter_edit* edits);
// Applies the edits, one per input character from position from on, as a
// rule of its own: 0, or 94 when a step of it fails.
int32_t edit_word(void* instance, uint32_t from, uint32_t to, const kavro_letter_edit* edits, int32_t n);
// The rule normalize_ger_letters(from, to) from the trampoline's words
// (word 1 and word 2 the pointer variables): 0 or 94.
int32_t kavro61_normalize_german_letters(void* instance, const uint32_t* words, int32_t count);
}

// The rule row's shape of the normalisation: the instance, its own offset
// and the two pointer variables.
inline int32_t normalize_ger_letters(void* instance, uint32_t self, uint32_t from, uint32_t to) {
  const uint32_t words[3] = {self, from, to};
  return kavro61_normalize_german_letters(instance, words, 3);
}
