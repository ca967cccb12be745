// Stand-in of (e)'s header: replaced by theirs at merge
#pragma once

#include <cstddef>
#include <cstdint>

// Non-zero when the work is to stop.
using kavro_german_cancel = int32_t (*)(void* context);

struct kavro_german_span {
  int64_t offset;  // in the caller's text
  int64_t length;  // with the span's end punctuation
};

int32_t kavro_german_voice_sentence_spans_checked(const char* text, uint64_t length, kavro_german_span* spans,
                                                  uint64_t capacity, uint64_t* count, uint64_t* offset,
                                                  kavro_german_cancel cancel, void* context);
