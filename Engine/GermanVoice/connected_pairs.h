// Connected word pairs of the modelled German voice: two one-syllable
// words joined across a voiceless stop-stop boundary (p+t, k+p, k+t),
// spoken as one gesture around a measured closure, with a measured coda for
// the first word, a measured onset for the second and one pitch contour for
// both. Plain text is limited to a reference set of words and pairs;
// annotated text only by the shape checks.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Engine/GermanVoice/repertoire.h"
#include "Engine/GermanVoice/target_builder.h"
#include "Engine/GermanVoice/two_syllable_rules.h"
#include "Engine/GermanVoice/voice_driver.h"

// Zeroed before filling.
struct kavro_german_pair {
  kavro_german_phone phones[6];  // word 1, then word 2
  uint64_t total_phones;         // 4-6
  uint64_t word1_phones;         // 2 or 3
  uint64_t word2_phones;         // 3
  uint64_t word1_offset;
  uint64_t word2_offset;
  uint64_t word1_length;
  uint64_t word2_length;
  uint64_t block1_offset;
  uint64_t block2_offset;
  uint64_t block1_length;
  uint64_t block2_length;
  uint64_t annotation_offset;  // the backquote of "`2" in the combined text
  uint32_t annotated_input;
  uint32_t reference_pair;
};

// Onset of word 1 (0 when it begins with its vowel), vowel of word 1, coda
// of word 1, onset of word 2, as phone codes.
struct kavro_german_pair_key {
  uint32_t onset1;
  uint32_t vowel1;
  uint32_t coda1;
  uint32_t onset2;
};

struct kavro_german_stage_remap {
  int64_t from1;
  int64_t to1;
  int64_t from2;  // also the upper limit of mode 2
  int64_t to2;
  int64_t start_limit;
  int64_t shift;
};

struct kavro_german_pair_f0_result {
  int64_t first_duration;
  int64_t closure_start;
  int64_t closure_end;
  int64_t onset_pitch_time;
  uint32_t same_stop;  // the coda of word 1 equals the onset of word 2
  uint32_t reserved;   // 0
};

// 1 with the byte position of the space between the words and the sample
// (11 per millisecond) where word 2 begins; 0 when the span has no such
// boundary; -1 bad arguments or malformed text; -3 cancelled; -4 out of
// memory.
int32_t kavro_german_voice_connected_index_sample(const char* text, uint64_t length, uint64_t* position,
                                                  uint64_t* sample, kavro_german_cancel cancel, void* context);
// 1 the text is an annotated pair of the voice's shape, 0 not, -1 bad
// arguments.
int32_t kavro_german_connected_annotation_prepare(const char* text, uint64_t length, kavro_german_pair* pair);
// 1 a plain two-word pair, 0 not (offset: where it stopped), -1 malformed
// UTF-8 (offset: the bad byte) or an annotation error, -2 the capacity is
// not above the combined length (which is stored), -3 out of memory.
int32_t kavro_german_connected_words_prepare(const char* text, uint64_t length, char* combined,
                                             uint64_t capacity, uint64_t* combined_length,
                                             uint64_t* offset, kavro_german_pair* pair);
// 1 the two words form a reference pair, 0 not, -1 bad arguments.
int32_t kavro_german_connected_cvc_reference_pair(const char* word1, uint64_t length1, const char* word2,
                                                  uint64_t length2);

// Measured pair targets: 0 done, 1 the key does not fit the rule, -1
// missing arguments, overflowing times, violated relations or a failed
// append.
int32_t kavro_german_connected_first_duration(const kavro_german_pair_key* key, int64_t* duration);
int32_t kavro_german_connected_first_closure(const kavro_german_pair_key* key, int64_t vowel_start, int64_t anchor,
                                             int64_t* closure_start, int64_t* closure_end);
int32_t kavro_german_connected_pair_f0_append(const kavro_german_pair_key* key, int64_t vowel_start, int64_t anchor,
                                              int64_t onset_landmark, int64_t vowel_end2,
                                              kavro_target_track* stage, kavro_german_pair_f0_result* result);
int32_t kavro_german_connected_kp_coda_append(const kavro_german_pair_key* key, int64_t closure_start,
                                              kavro_target_track* stage, int64_t* coda_end);
int32_t kavro_german_connected_kt_coda_append(const kavro_german_pair_key* key, int64_t closure_start,
                                              kavro_target_track* stage, int64_t* coda_end);
int32_t kavro_german_connected_pt_coda_append(const kavro_german_pair_key* key, int64_t closure_start,
                                              kavro_target_track* stage, int64_t* coda_end);
int32_t kavro_german_connected_kp_onset_landmarks(const kavro_german_pair_key* key, uint32_t vowel2,
                                                  int64_t closure_end, int64_t* z1, int64_t* z2);
int32_t kavro_german_connected_kt_onset_landmarks(const kavro_german_pair_key* key, uint32_t vowel2,
                                                  int64_t closure_end, int64_t* z1, int64_t* z2);
int32_t kavro_german_connected_pt_onset_landmarks(const kavro_german_pair_key* key, uint32_t vowel2,
                                                  int64_t closure_end, int64_t* z1, int64_t* z2);
int32_t kavro_german_connected_kp_onset_append(const kavro_german_pair_key* key, uint32_t vowel2,
                                               int64_t closure_end, int64_t end, kavro_target_track* stage,
                                               int64_t* z1, int64_t* z2);
int32_t kavro_german_connected_kt_onset_append(const kavro_german_pair_key* key, uint32_t vowel2,
                                               int64_t closure_end, int64_t end, kavro_target_track* stage,
                                               int64_t* z1, int64_t* z2);
int32_t kavro_german_connected_pt_onset_append(const kavro_german_pair_key* key, uint32_t vowel2,
                                               int64_t closure_end, int64_t end, kavro_target_track* stage,
                                               int64_t* z1, int64_t* z2);

namespace german_voice::connected_pairs {
// 0 accepted, -2 not a connected pair of the voice, 1 cancelled, -3 out of
// memory, -1 bad arguments or malformed text. Offset: 0, or where the
// plain-text path failed.
int32_t prepare_connected(const char* text, uint64_t length, kavro_german_pair* pair, uint64_t* offset,
                          kavro_german_cancel cancel, void* context);
// 0, -2 out of memory, -1 any other failure; writes the report's phone
// count and end time and the closure end between the words.
int32_t compose_connected(const kavro_german_pair* pair, kavro_german_workspace* workspace,
                          kavro_german_render_report* report, int64_t* boundary);
// Copies tracks 1-27 of a composed word's stage into a pair stage (modes
// 0-5), 0 / -1.
int32_t copy_pair_stage(const kavro_target_track* source, kavro_target_track* destination, int mode,
                        const kavro_german_stage_remap* remap);
// True when a word of at least one letter starts at the position, which
// moves past it.
bool word_span(const char* text, uint64_t length, uint64_t* position, uint64_t* word_length);
// True when the phones are one modelled one-syllable word.
bool modeled(const kavro_german_phone* phones, const kavro_german_phone_counts* counts);
bool word_is(const char* bytes, uint64_t length, const char* text);

}  // namespace german_voice::connected_pairs

namespace german_voice::pair_targets {
struct measured_row {
  uint32_t coda;
  uint32_t onset;
  int64_t coda_end_lag;
  uint32_t zeroed_track;
  int32_t (*landmarks)(const kavro_german_pair_key*, uint32_t, int64_t, int64_t*, int64_t*);
  int32_t (*coda_append)(const kavro_german_pair_key*, int64_t, kavro_target_track*, int64_t*);
  int32_t (*onset_append)(const kavro_german_pair_key*, uint32_t, int64_t, int64_t, kavro_target_track*, int64_t*,
                          int64_t*);
};
// The measured row of a stop sequence, or null.
const measured_row* measured_for(uint32_t coda, uint32_t onset);
// The rules' targets without a builder.
int32_t coda_targets(const kavro_german_pair_key& key, uint32_t coda, uint32_t onset, int64_t closure_start,
                     target_list& out, int64_t* coda_end);
int32_t onset_targets(const kavro_german_pair_key& key, uint32_t coda, uint32_t onset, uint32_t vowel2,
                      int64_t closure_end, int64_t end, target_list& out, int64_t* z1, int64_t* z2);
int32_t f0_targets(const kavro_german_pair_key& key, int64_t vowel_start, int64_t anchor, int64_t onset_landmark,
                   int64_t vowel_end2, target_list& out, kavro_german_pair_f0_result* result);
}  // namespace german_voice::pair_targets
