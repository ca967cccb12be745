// Stand-in of (c)'s header: replaced by theirs at merge
#pragma once

#include <cstddef>
#include <cstdint>

struct kavro_override_table;

// 0 success (annotated text, or without a buffer its length), 1 cancelled,
// -1 bad argument or invalid byte, -2 a word the lexicon cannot read (error
// offset: its UTF-8 offset), -3 out buffer too small, -4 memory.
int32_t kavro_german_text_annotate_checked(const char* text, std::size_t length, char* out, std::size_t out_size,
                                           std::size_t* out_length, std::size_t* error_offset,
                                           const kavro_override_table* table, int32_t (*cancel)(void*),
                                           void* context);
