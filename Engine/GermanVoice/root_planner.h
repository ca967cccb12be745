// Stand-in of (b)'s header: replaced by theirs at merge
#pragma once

#include <cstddef>

struct kavro_override_table;

int kavro_german_root_plan_word(const kavro_override_table* view, const char* word, std::size_t length, char* out,
                                std::size_t capacity, std::size_t* out_length);
