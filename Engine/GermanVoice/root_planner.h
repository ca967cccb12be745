// Stand-in of (b)'s header: replaced by theirs at merge
#pragma once

#include <cstddef>

struct kavro_override_table;

int kavro_german_root_plan_word(const kavro_override_table* view, const char* word, std::size_t length, char* out,
                                std::size_t capacity, std::size_t* out_length);
int kavro_german_feminine_ending(const char* word, std::size_t length);

namespace german_voice::root_planner {
int root_plan(const kavro_override_table* view, const char* word, std::size_t length, char* out, std::size_t capacity,
              std::size_t* out_length, int alternative, int strict);
}  // namespace german_voice::root_planner
