// The word-final -a set: the German front end records the phones of
// unstressed word-final "a" before a pause, and the German duration and
// acoustic rules ask for them later in the same generation to give them
// their phrase-final form. One set per thread, scoped by the generation
// driver around every run, so nothing of it outlives its generation.
#pragma once

#include <cstdint>

struct kavro61_german_final {
  void* owner;  // the language instance whose phones are recorded
  uint32_t (*pairs)[2];  // open addressing, {start, end}; start 0 = empty
  uint64_t count;
  uint64_t capacity;  // a power of two, 0 before the first pair
  int32_t disabled;   // a table could not grow: nothing more is recorded
};

extern "C" {
// Installs record as the thread's set (null: none); returns the previous one.
kavro61_german_final* kavro61_german_final_scope(kavro61_german_final* record);
// Releases the record's table.
void kavro61_german_final_dispose(kavro61_german_final* record);
// Records the phone (start, end) of instance in the thread's set; a set
// of another instance starts again for this one. Nothing without a set.
void kavro61_german_final_record(void* instance, uint32_t start, uint32_t end);
// 1 when the thread's set holds the pair and belongs to instance.
int32_t kavro61_german_final_matches(void* instance, uint32_t start, uint32_t end);
}
