// Stand-in of (d)'s header: replaced by theirs at merge
#pragma once

#include <cstddef>

int kavro_german_adjective_form(const char* word, std::size_t word_length, const char* base_reading,
                                std::size_t base_reading_length, char* dst, std::size_t dst_size,
                                std::size_t* out_length);

namespace german_voice::morphology {
int adjective_ending(const char* word, std::size_t length, std::size_t* base_length);
}  // namespace german_voice::morphology
