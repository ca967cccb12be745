// Readings of single characters in character mode: phonetic readings for
// US English and German, and for the other languages a flag per dialect
// for the characters their rules read natively, with an extension reading
// (the base letter spelled, then its diacritics named) for the others.
#pragma once

#include <cstdint>

#include "Engine/Text/text_output.h"

namespace pv::text {

struct character_reading {
  // Each piece points just behind a backquote and "[" of the reading and
  // runs to its "]".
  const char* pieces[8];
  int count;
  // The whole stored text; null when the reading was put together from a
  // letter and its marks.
  const char* text;
};

struct extension_reading {
  uint32_t base;  // 0: no base letter
  const char* labels[3];
  int count;
};

// Localized name of a diacritic (combining or spacing) for a dialect
// index, or null.
const char* accent_label(uint32_t mark, int dialect_index);
// Appends an extension reading: the base letter as a spelled run, then each
// label as a name. 0, or -1 when the output cannot grow.
int reading(TextOutput& out, const extension_reading& r);

}  // namespace pv::text

extern "C" {
int kavro_character_read_native(uint32_t cp, int language, pv::text::character_reading* out);
int kavro_character_read(uint32_t cp, int language, pv::text::character_reading* out);
bool kavro_character_native_available(uint32_t cp, int language);
bool kavro_character_native_available_language(uint32_t cp, int32_t dialect);
int kavro_character_extension_read(uint32_t cp, int32_t dialect, pv::text::extension_reading* out);
int kavro_character_latin_base(uint32_t cp, unsigned char* out);
}
