// What the modelled German voice can say: a text is cut into sentence
// spans, every span is checked against the closed repertoire of word shapes
// (one stressed (C)VC syllable, the two two-syllable families, a connected
// pair of one-syllable words), and the spans' annotated phonetic text is
// read into phone and syllable records for the composition rules.
#pragma once

#include <cstddef>
#include <cstdint>

// Non-zero when the work is to stop.
using kavro_german_cancel = int32_t (*)(void* context);

struct kavro_german_span {
  int64_t offset;  // in the caller's text
  int64_t length;  // with the span's end punctuation
};

struct kavro_german_phone {
  uint32_t code;           // German phonetic-string phone code 1-50
  uint32_t previous_code;  // 0 for the first phone
  uint32_t next_code;      // 0 for the last
  int64_t position;        // of the phone's item in the annotated text
  int64_t length;
  int64_t word;           // blocks closed before the phone
  int64_t syllable;       // over the whole string
  int64_t word_syllable;  // within the block
  uint8_t stress;         // 0-2
  uint8_t stress_marked;
  uint8_t same_word_as_previous;
  uint8_t same_word_as_next;
  uint8_t same_syllable_as_previous;
  uint8_t same_syllable_as_next;
  uint8_t flag_00;   // `00 stood before the block
  uint8_t emphasis;  // `0 1, `1 2, `2 3, `00 4, `3 5, `4 6, none 0
  uint8_t primary_stress_ahead;
  uint8_t tense_closed_stress_ahead;
  uint8_t flag_10;  // `10 stood before the block
};

struct kavro_german_phone_counts {
  uint64_t phones;
  uint64_t words;
  uint64_t syllables;
};

// What follows a word's block.
enum kavro_german_punctuation : uint32_t {
  KAVRO_PUNCT_NONE = 0,
  KAVRO_PUNCT_PERIOD = 1,
  KAVRO_PUNCT_QUESTION = 2,
  KAVRO_PUNCT_EXCLAMATION = 3,
  KAVRO_PUNCT_COLON = 4,
  KAVRO_PUNCT_SEMICOLON = 5,
  KAVRO_PUNCT_COMMA = 6,
  KAVRO_PUNCT_ELLIPSIS = 7,
};

// One stressed (C)VC syllable.
struct kavro_german_word_shape {
  kavro_german_phone phones[3];
  uint64_t phone_count;  // 2 or 3
  uint64_t onset;        // 1 when the word begins with a consonant
  uint64_t annotated_length;
  uint64_t rejection_offset;
  uint32_t punctuation;  // kavro_german_punctuation
};

struct kavro_german_syllable {
  uint64_t first;  // index of its first phone
  uint64_t count;
  uint64_t word;
  uint64_t word_syllable;
  uint64_t onset;    // phones before the first vocalic phone
  uint64_t nucleus;  // first to last vocalic phone
  uint64_t coda;     // after the last
  uint8_t contiguous;
  uint8_t stress;
  uint8_t stress_marked;
  uint32_t position;  // 1 same word follows, 2 next word follows, 3 last
};

// Modes of a two-syllable word.
enum : uint8_t {
  KAVRO_TWO_SYLLABLE_WITHIN_WORD = 0,  // stress on the second syllable
  KAVRO_TWO_SYLLABLE_REDUCED_OPEN = 1,
  KAVRO_TWO_SYLLABLE_REDUCED_CLOSED = 2,
};

struct kavro_german_two_syllable_word {
  kavro_german_phone phones[6];
  kavro_german_syllable syllables[2];
  uint64_t phone_count;  // 4-6
  uint8_t mode;
  uint64_t annotated_length;
  uint64_t rejection_offset;
};

// The times (ms from the word start) of a word with a reduced second
// syllable, in their order.
struct kavro_german_reduced_landmarks {
  int64_t burst_end;
  int64_t voice_start;
  int64_t transition_start;
  int64_t vowel_end;
  int64_t coda_release;  // 0 in the open shape
  int64_t release_end;
  int64_t medial_closure;  // 0 without a second-syllable onset
  int64_t medial_burst;
  int64_t medial_burst_end;
  int64_t schwa_start;
  int64_t schwa_target;
  int64_t schwa_end;
  int64_t schwa_target_again;
  int64_t nasal_start;  // 0 without n
  int64_t nasal_fade;
  int64_t voice_end;
  int64_t voice_end_again;
  int64_t end;
};

// The times (ms from the word start) of a word stressed on its second
// syllable, in their order.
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

// 1 accepted (count spans written), 0 rejected (offset: the byte offset of
// the rejection), -2 the span array is missing or short (count: the number
// needed), -3 cancelled, -4 out of memory, -1 bad arguments or any other
// failure.
int32_t kavro_german_voice_sentence_spans_checked(const char* text, uint64_t length, kavro_german_span* spans,
                                                  uint64_t capacity, uint64_t* count, uint64_t* offset,
                                                  kavro_german_cancel cancel, void* context);
// 1 several sentences (count; spans filled given room), 0 not, -2 array
// short, -3 cancelled, -4 out of memory, -1 bad arguments.
int32_t kavro_german_sentence_spans_checked(const char* text, uint64_t length, kavro_german_span* spans,
                                            uint64_t capacity, uint64_t* count, kavro_german_cancel cancel,
                                            void* context);
// 0 with count syllables written, -2 array missing or short (count: the
// number needed), -1 a malformed sequence or bad arguments.
int32_t kavro_german_syllable_plan_build(const kavro_german_phone* phones, uint64_t phone_count,
                                         kavro_german_syllable* syllables, uint64_t capacity, uint64_t* count);

namespace german_voice::repertoire {

// The sentence scanner: 1 several sentences, 0 not, -3 cancelled. Spans are
// written when given (the caller makes room for them by a first scan).
int32_t scan_sentences(const char* text, uint64_t length, kavro_german_span* spans, uint64_t* count,
                       kavro_german_cancel cancel, void* context);

// One stressed syllable: 0 accepted, -2 rejected, 1 cancelled, -3 out of
// memory, -1 bad arguments.
int32_t prepare(const char* text, uint64_t length, kavro_german_word_shape* out, kavro_german_cancel cancel,
                void* context);
// One word of two syllables; the same codes.
int32_t prepare_within_word(const char* text, uint64_t length, kavro_german_two_syllable_word* out,
                            kavro_german_cancel cancel, void* context);

// Annotated text to phone records: 0, -1 malformed text or more phones than
// the capacity, -2 out of memory.
int32_t build_sequence(const char* text, uint64_t length, uint32_t reader_option, kavro_german_phone* phones,
                       uint64_t capacity, kavro_german_phone_counts* counts);

// The syllable scanner: 0 with the count (syllables written when given),
// -1 malformed.
int32_t scan_syllables(const kavro_german_phone* phones, uint64_t phone_count, kavro_german_syllable* syllables,
                       uint64_t* count);

// The repertoire chain on one span: 0 accepted, else the failing code with
// the rejection offset within the span in `offset`. A `single` span (the
// whole text) takes the pair check's offset whenever it reports one, since
// the pair check is the one that reads a text of several words.
int32_t check_span(const char* text, uint64_t length, bool single, uint64_t* offset, kavro_german_cancel cancel,
                   void* context);

// Phone classes.
bool repertoire_vowel(uint32_t code);  // a A e E i I o O u U
bool vocalic(uint32_t code);           // for syllable grouping

}  // namespace german_voice::repertoire
