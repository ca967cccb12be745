// Consonant-cluster tests of English and German: can a run of consonant
// letters begin or end a syllable? Pure table tests over lower-case
// Windows-1252 letters (the three- and four-letter clusters are sorted
// tables, Engine/Runtime/kernels/data/consonant_clusters.txt), and the rule
// kernels that read the run of consonant letters next to a chart position
// from the input-character stream.
#pragma once

#include <cstdint>

extern "C" {

// The table tests: true (1) for a legal cluster of n letters.
int kavro_english_onset(const uint8_t* letters, int32_t n);
int kavro_english_syllable_onset(const uint8_t* letters, int32_t n);
int kavro_english_coda(const uint8_t* letters, int32_t n);
int kavro_german_onset(const uint8_t* letters, int32_t n);
int kavro_german_root_coda(const uint8_t* letters, int32_t n);
// The German word-final codas beyond the root codas: the run (cluster, n),
// the run without its last letter (shortened, m), the last letter c1 and
// the letter c2 before it; legal_root says whether the run is itself a
// legal root coda. mode 0 word-final, 1 root plus t, 2 root plus sonorant.
int kavro_german_extended_coda(const uint8_t* cluster, int32_t n, const uint8_t* shortened, int32_t m, uint8_t c1,
                               uint8_t c2, int32_t legal_root, int32_t mode);

// The rule kernels: 0 when the run at the pointer variable's position is
// legal, 94 when it is not or the position is unusable. The English ones
// take the variable; the German ones the trampoline's words (word 1 the
// variable) and their count.
int32_t kavro61_english_onset(void* instance, uint32_t pointer_var);
int32_t kavro61_english_coda(void* instance, uint32_t pointer_var);
int32_t kavro61_english_syllable_onset(void* instance, uint32_t pointer_var);
int32_t kavro61_german_onset(void* instance, const uint32_t* words, int32_t count);
int32_t kavro61_german_root_coda(void* instance, const uint32_t* words, int32_t count);
int32_t kavro61_german_word_coda(void* instance, const uint32_t* words, int32_t count);
int32_t kavro61_german_dental_coda(void* instance, const uint32_t* words, int32_t count);
int32_t kavro61_german_sonorant_coda(void* instance, const uint32_t* words, int32_t count);
}

namespace rvm {
// The English two-letter coda test.
bool coda_pair(uint8_t first, uint8_t second);
}  // namespace rvm
