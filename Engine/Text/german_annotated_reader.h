// Stand-in of (c)'s header: replaced by theirs at merge
#pragma once

#include <cstddef>
#include <cstdint>

#include "Engine/Text/spr_notation.h"

struct kavro_phonetic_state {
  uint64_t position;
  int mode;  // 0 outside a block, 1 inside
};

struct kavro_german_annotation_state {
  kavro_phonetic_state tokenizer;
  kavro_spr_state spr;
  std::size_t block_start;
  std::size_t block_length;
  bool active;
};

enum {
  kavro_annotation_text = 1,
  kavro_annotation_number = 2,
  kavro_annotation_pause = 3,
  kavro_annotation_nul = 4,
  kavro_annotation_spr = 5,
};

struct kavro_german_annotation_token {
  int64_t kind;
  std::size_t start;
  std::size_t length;
  int32_t value;
  kavro_spr_token spr;  // kind 5, its position relative to the whole text
};

// 1 with a token, 0 at the end of the text, -1 for an error.
int kavro_german_annotation_next(const char* text, std::size_t end, kavro_german_annotation_state* state,
                                 uint32_t pause_limit, kavro_german_annotation_token* token);
