// Stand-in of (e)'s header: replaced by theirs at merge
#pragma once

#include <cstddef>
#include <cstdint>

#include "Engine/Text/input_reading.h"

struct kavro_german_phone {
  uint32_t code;
  uint32_t previous_code;
  uint32_t next_code;
  int64_t position;
  int64_t length;
  int64_t word;
  int64_t syllable;
  int64_t word_syllable;
  uint8_t stress;
  uint8_t stress_marked;
  uint8_t same_word_as_previous;
  uint8_t same_word_as_next;
  uint8_t same_syllable_as_previous;
  uint8_t same_syllable_as_next;
  uint8_t flag_00;
  uint8_t emphasis;
  uint8_t primary_stress_ahead;
  uint8_t tense_closed_stress_ahead;
  uint8_t flag_10;
};

struct kavro_german_phone_counts {
  uint64_t phones;
  uint64_t words;
  uint64_t syllables;
};

struct kavro_german_syllable {
  uint64_t first;
  uint64_t count;
  uint64_t word;
  uint64_t word_syllable;
  uint64_t onset;
  uint64_t nucleus;
  uint64_t coda;
  uint8_t contiguous;
  uint8_t stress;
  uint8_t stress_marked;
  uint32_t position;
};

struct kavro_german_word_shape {
  kavro_german_phone phones[3];
  uint64_t phone_count;
  uint64_t onset;
  uint64_t annotated_length;
  uint64_t rejection_offset;
  uint32_t punctuation;
};

struct kavro_german_reduced_landmarks {
  int64_t burst_end;
  int64_t voice_start;
  int64_t transition_start;
  int64_t vowel_end;
  int64_t coda_release;
  int64_t release_end;
  int64_t medial_closure;
  int64_t medial_burst;
  int64_t medial_burst_end;
  int64_t schwa_start;
  int64_t schwa_target;
  int64_t schwa_end;
  int64_t schwa_target_again;
  int64_t nasal_start;
  int64_t nasal_fade;
  int64_t voice_end;
  int64_t voice_end_again;
  int64_t end;
};

struct kavro_german_within_word_landmarks {
  int64_t burst_end;
  int64_t voice_start;
  int64_t transition_start;
  int64_t vowel_end;
  int64_t c2_burst;
  int64_t c2_release;
  int64_t t_closure;
  int64_t t_burst;
  int64_t t_release;
  int64_t v2_voice_start;
  int64_t v2_transition_start;
  int64_t v2_end;
  int64_t c4_release;
  int64_t end;
};

namespace german_voice {
// 0, -1 malformed text or more phones than the capacity, -2 out of memory.
int32_t build_sequence(const char* text, std::size_t length, int option, kavro_german_phone* phones,
                       uint64_t capacity, kavro_german_phone_counts* counts);
}  // namespace german_voice
