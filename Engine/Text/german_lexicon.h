// Stand-in of (c)'s header: replaced by theirs at merge
#pragma once

#include <cstddef>

struct kavro_override_table;

int kavro_german_lexicon_word(const kavro_override_table* view, const char* word, std::size_t length, char* dst,
                              std::size_t dst_size, std::size_t* out_length);
