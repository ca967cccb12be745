// Stand-in of (b)'s header: replaced by theirs at merge
#pragma once

#include <cstddef>

int kavro_german_g2p_word_best_effort(const char* word, std::size_t length, char* out, std::size_t capacity,
                                      std::size_t* out_length, int* approximation_flag);
