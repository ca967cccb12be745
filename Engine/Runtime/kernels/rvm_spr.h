// Phonetic string (SPR) output: each word as a string of phone symbols,
// written to logical file 8 of the rule program. The print rules of the
// US English and German programs walk a word's phones with the two
// kernels here and choose each phone's symbol with spr_piece.
#pragma once

#include <cstdint>
#include <string>

// What kavro61_spr_phone_at found: the phone token and its right end.
struct kavro61_spr_phone {
  uint32_t token;
  uint32_t right_end;
};

extern "C" {
// The phone at or after position: 1 when a phone token was found and it
// has a right end, else 0.
int32_t kavro61_spr_phone_at(void* instance, uint32_t position, kavro61_spr_phone* out);
// Writes one piece of a word's SPR to logical file 8: the literal, or
// without one the phone names from from up to the position of to_variable;
// a non-zero new_to then becomes that variable's position. 0.
int32_t kavro61_spr_write(void* instance, uint32_t from, uint32_t to_variable, const char* literal, uint32_t new_to);
}

namespace rvm {

constexpr int kSprFile = 8;
enum class SprProgram { English, German };

// The phone stream's value names of a program, by code; null beyond them.
const char* spr_phone_name(SprProgram program, int code);
int spr_phone_count(SprProgram program);

// The fields of one phone the SPR symbols depend on.
struct SprPhone {
  int name;    // phone code
  int cls;     // `class`: 1 "vow", 2 "con"
  int after;   // `after`: 1 "h"
  int ghost;   // German `diaph_ghost`: 1-7 the diphthong and affricate halves
};

// A phone's piece of the SPR string: "h" first when the phone is followed
// by aspiration, then its symbol (empty: the phone prints its own name);
// pair tells that the symbol stands for the next phone too.
struct SprPiece {
  bool h_first;
  std::string symbol;
  bool pair;
};
// next is null when no phone follows; next_in_syllable whether it follows
// within the same syllable.
SprPiece spr_piece(SprProgram program, const SprPhone& phone, const SprPhone* next, bool next_in_syllable);

}  // namespace rvm
