// Stand-in of (g)'s header: replaced by theirs at merge
#pragma once

#include <cstddef>
#include <cstdint>

#include "Engine/GermanVoice/repertoire.h"
#include "Engine/GermanVoice/target_builder.h"
#include "Engine/GermanVoice/voice_driver.h"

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
int32_t prepare_connected(const char* text, uint64_t length, kavro_german_pair* pair, uint64_t* offset,
                          kavro_german_cancel cancel, void* context);
int32_t compose_connected(const kavro_german_pair* pair, kavro_german_workspace* workspace,
                          kavro_german_render_report* report, int64_t* boundary);
}  // namespace german_voice::connected_pairs
