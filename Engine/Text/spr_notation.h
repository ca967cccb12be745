// Readers of phonetic strings: the German token reader with its validator,
// and the reader of English phonetic text.
#pragma once

#include <cstddef>
#include <cstdint>

struct kavro_spr_state {
  std::size_t position;
  uint64_t syllables;
  int stage;  // 0 before the block, 1 inside, 2 after "]"
  bool syllable_has_phone;
  bool syllable_has_stress;
  int primaries;
  bool header_seen;
  int feature_count;
};

enum {
  kavro_spr_block_start = 1,
  kavro_spr_syllable = 2,
  kavro_spr_stress = 3,
  kavro_spr_phone = 4,
  kavro_spr_block_end = 5,
  kavro_spr_features = 6
};

struct kavro_spr_token {
  int kind;
  std::size_t start;
  std::size_t length;
  uint64_t syllable;
  int phone;   // kind 4
  int stress;  // kind 3
  int feature_count;
  uint64_t masks[3];  // kind 6
  std::size_t left;   // bytes of the text after this token
};

struct kavro_english_phone {
  char phone;  // syllabic M, N, L are stored as m, n, l
  uint8_t stress;
  bool syllabic;
  bool emphasis;
  uint8_t word_stress;  // 255 under emphasis
  uint32_t block;
  uint32_t syllable;
  std::size_t offset;
};

extern "C" {
// 1 with a token, 0 when the block ended exactly at the end of the text,
// -1 for any error. The caller zeroes the state before the first call.
int kavro_german_spr_next(const char* text, std::size_t length, kavro_spr_state* state, kavro_spr_token* token);
int kavro_german_lexicon_validate_spr(const char* text, std::size_t length);
}

namespace pv::text {
// The longest phonetic block of running text that the programs' tokenizer
// reads whole wherever the block falls in a token: at a token's length it
// reads on this far to the block's closing bracket, and a block cut there
// is no block in either half. The count runs from the backquote through
// the bracket. A front that writes a longer word writes it in shorter
// blocks.
inline constexpr int kBlockRoom = 512;

int single_phone(char letter);
int quoted_phone(const char* text, std::size_t length, std::size_t* read);
int feature_header(const char* text, std::size_t length, kavro_spr_token* token, std::size_t* read);
// 0 with a malloc'ed array (never null, release with free()), -1 syntax
// error (error_offset where reading stopped), -2 memory.
int parse_english(const char* text, std::size_t length, kavro_english_phone** phones, std::size_t* count,
                  std::size_t* error_offset, int uk);
}  // namespace pv::text
