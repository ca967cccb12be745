// Stand-in of (c)'s header: replaced by theirs at merge
#pragma once

#include <cstddef>
#include <cstdint>

struct kavro_override_table;

int32_t kavro_german_text_annotate_checked(const char* text, std::size_t length, char* out, std::size_t out_size,
                                           std::size_t* out_length, std::size_t* error_offset,
                                           const kavro_override_table* table, int32_t (*cancel)(void*),
                                           void* context);
