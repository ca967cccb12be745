// The capture hooks of the German print-out: per word, its syllable count,
// the syllables that begin with a glottal onset and the level of a
// predicted phrase break at it, collected into a record the owner of a
// request installs for its thread. With no record installed the hooks
// collect nothing.
#pragma once

#include <cstdint>

struct kavro61_german_capture_word {
  uint64_t glottal_onsets;  // bit k: syllable k+1 begins with a glottal onset
  int32_t syllables;
  uint8_t phrase_level;  // the predicted break's level + 1, 0 for none
};

struct kavro61_german_capture_phrase {
  uint32_t position;  // the word's position in the chart
  uint8_t level;      // 0-8
  uint8_t reserved[3];
};

struct kavro61_german_capture {
  kavro61_german_capture_word* words;
  uint64_t word_count, word_capacity;
  int32_t overflow;
  kavro61_german_capture_phrase* phrases;
  uint64_t phrase_count, phrase_capacity;
  int32_t sorted;
};

extern "C" {
// Installs record as the thread's capture record (null: none); returns the
// previous one.
kavro61_german_capture* kavro61_german_capture_scope(kavro61_german_capture* record);
// A word of the print-out begins at the position held in the rule
// variable (null: position 0).
void kavro61_german_word_begin(void* instance, uint32_t position_variable);
// A syllable of the current word begins.
void kavro61_german_syllable_begin();
// The phrasing rules predicted a break of the level (0-8) at the position.
void kavro61_german_predicted_phrase(void* instance, uint32_t position, int32_t level);
// Orders two predicted-phrase records by position: -1, 0, 1.
int phrase_order(const void* a, const void* b);
}

namespace dede61::printouts {
// The thread's capture record, or null.
kavro61_german_capture* capture();
// The phone printer's memory of the linking r of "vier": the names of the
// last two phones printed and the U that takes the r, cleared at every
// word's start.
struct NumberLiaison {
  int32_t last = -1, before = -1;
  uint32_t pending = 0;
};
NumberLiaison& number_liaison();
}  // namespace dede61::printouts
