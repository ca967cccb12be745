// Stand-in of (e)'s header: replaced by theirs at merge
#pragma once

#include <cstddef>
#include <cstdint>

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
  uint8_t same_word_previous;
  uint8_t same_word_next;
  uint8_t same_syllable_previous;
  uint8_t same_syllable_next;
  uint8_t flag_00;
  uint8_t emphasis;
  uint8_t primary_stress_ahead;
  uint8_t tense_closed_stress_ahead;
  uint8_t flag_10;
};

struct kavro_german_span {
  int64_t offset;
  int64_t length;
};

struct kavro_german_word_shape {
  kavro_german_phone phones[3];
  uint64_t phone_count;
  uint64_t onset;
  uint64_t annotated_length;
  uint64_t rejection_offset;
  uint32_t punctuation;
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

struct kavro_german_two_syllable_word {
  kavro_german_phone phones[6];
  kavro_german_syllable syllables[2];
  uint64_t phone_count;
  uint8_t mode;
  uint64_t annotated_length;
  uint64_t rejection_offset;
};

struct kavro_german_reduced_landmarks {
  int64_t times[18];
};

struct kavro_german_within_word_landmarks {
  int64_t times[14];
};

typedef int32_t (*kavro_german_cancel)(void* context);

int32_t kavro_german_voice_sentence_spans_checked(const char* text, size_t length, kavro_german_span* spans,
                                                  uint64_t capacity, uint64_t* count, uint64_t* offset,
                                                  kavro_german_cancel cancel, void* context);

namespace german_voice {
int32_t prepare(const char* text, size_t length, kavro_german_word_shape* word, kavro_german_cancel cancel,
                void* context);
int32_t prepare_within_word(const char* text, size_t length, kavro_german_two_syllable_word* word,
                            kavro_german_cancel cancel, void* context);
}  // namespace german_voice
