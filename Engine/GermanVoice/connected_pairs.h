// Stand-in of (g)'s header: replaced by theirs at merge
#pragma once

#include <cstdint>

#include "Engine/GermanVoice/repertoire.h"

struct kavro_german_pair {
  kavro_german_phone phones[6];
  uint64_t total_phones;
  uint64_t word1_phones;
  uint64_t word2_phones;
  uint64_t word1_offset;
  uint64_t word2_offset;
  uint64_t word1_length;
  uint64_t word2_length;
  uint64_t block1_offset;
  uint64_t block2_offset;
  uint64_t block1_length;
  uint64_t block2_length;
  uint64_t annotation_offset;
  uint32_t annotated_input;
  uint32_t reference_pair;
};

namespace german_voice::connected_pairs {
// 0 accepted, -2 not a connected pair of the voice, 1 cancelled, -3 out of
// memory, -1 bad arguments or malformed text.
int32_t prepare_connected(const char* text, uint64_t length, kavro_german_pair* pair, uint64_t* offset,
                          kavro_german_cancel cancel, void* context);
}  // namespace german_voice::connected_pairs
