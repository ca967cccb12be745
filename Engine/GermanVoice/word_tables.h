// Stand-in of (a)'s header: replaced by theirs at merge
#pragma once

#include <cstddef>
#include <cstdint>

struct kavro_override_table;
struct rvm_dict_entry;

int kavro_german_morphology_constituent_class(const char* word, std::size_t length);
int kavro_german_morphology_observed_root(const kavro_override_table* view, const char* word, std::size_t length,
                                          const rvm_dict_entry** out);
int kavro_german_morphology_is_root_boundary(const char* word, std::size_t word_length, std::size_t k);
int kavro_german_morphology_prefix_onset(const char* word, std::size_t end, std::size_t start);

namespace german_voice {
uint32_t spelling_roles(const char* word, std::size_t length);
}  // namespace german_voice
