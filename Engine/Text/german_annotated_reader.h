// The reader of annotated German text: plain text, phonetic blocks, pause
// and number annotations. The tokenizer cuts the text; the annotation reader
// on top of it hands on the phonetic-string reader's tokens inside a block,
// with positions relative to the whole text, so that its callers see one
// stream of tokens.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Engine/Text/spr_notation.h"

struct kavro_phonetic_state {
  uint64_t position;
  int mode;  // 0 outside a block, 1 inside
};

enum {
  // Outside a block.
  kavro_phonetic_text = 1,
  kavro_phonetic_block_start = 2,
  kavro_phonetic_number = 9,
  kavro_phonetic_pause = 10,
  kavro_phonetic_nul = 11,
  // Inside a block.
  kavro_phonetic_block_end = 3,
  kavro_phonetic_syllable = 4,
  kavro_phonetic_digits = 5,
  kavro_phonetic_other = 6,
  kavro_phonetic_apostrophe = 7,
  kavro_phonetic_colon = 8,
};

struct kavro_phonetic_token {
  int64_t kind;
  std::size_t start;
  std::size_t length;
  int32_t value;  // the number of kinds 9 and 10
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
  std::size_t left;     // bytes of the text after this token
};

// 1 with a token; at the end of the text 0 outside a block and -1 inside
// one; -1 for a missing argument, a state beyond the end, a NUL inside a
// block, an empty run, a pause above the limit or one not followed by white
// space, NUL or the end. `end` is the text's length.
int kavro_phonetic_next(const char* text, std::size_t end, kavro_phonetic_state* state, uint32_t pause_limit,
                        kavro_phonetic_token* token);

// 1 with a token, 0 at the end of the text, -1 for an error (a block
// without its "]", a malformed phonetic string, a tokenizer error).
int kavro_german_annotation_next(const char* text, std::size_t end, kavro_german_annotation_state* state,
                                 uint32_t pause_limit, kavro_german_annotation_token* token);

namespace german_annotated_reader {
// True when an annotation starts at the position: a backquote followed by
// "[" or a digit, or by "p" and a digit.
bool special_start(const char* text, std::size_t end, std::size_t position);
// At least one digit: 0 with the number and the position after it, -1 when
// there is no digit or the value would exceed the limit.
int decimal_number(const char* text, std::size_t end, std::size_t position, uint64_t limit,
                   std::size_t* end_position, uint64_t* value);
}  // namespace german_annotated_reader
