// Unicode admission: what of a request's UTF-8 text the rules of a voice
// receive. Characters pass as text, are replaced, dropped, or spoken by
// name; character-mode runs are spelled. A forward map ties every input
// offset to the output offset where the text made from it begins.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" {

// Admission modes.
enum { kavro_admit_german = 0, kavro_admit_us_english = 1, kavro_admit_other = 2, kavro_admit_other_utf8 = 3 };

// Admits the text for the voice's dialect. 0 success (the text, its length
// and the map are the caller's, to release with free()), -1 bad argument,
// unknown dialect or invalid UTF-8, -2 out of memory.
int kavro_unicode_admit_language(const char* text, std::size_t length, const unsigned char* marks, int32_t dialect,
                                 int annotations, char** out_text, std::size_t* out_length, uint64_t** out_map);

int unicode_admit(const char* text, std::size_t length, const unsigned char* marks, int mode, int32_t dialect,
                  int annotations, char** out_text, std::size_t* out_length, uint64_t** out_map);

// Strict UTF-8 decoder: 1 with the code point and the offset advanced, 0 at
// the end, -1 for a null argument, an offset beyond the length or an
// invalid sequence.
int kavro_utf8_next(const char* data, std::size_t length, std::size_t* offset, uint32_t* cp);
}

namespace pv::text {

// The format characters admission drops from every text (zero-width space,
// joiners, word joiner, byte-order mark, variation selectors 15 and 16):
// the rules never see them, so a control they stand inside is read whole.
inline bool dropped_format(uint32_t cp) {
  return cp == 0xFE0E || cp == 0xFE0F || cp == 0xFEFF || (cp >= 0x200B && cp <= 0x200D) || cp == 0x2060;
}

// Whether admission may read a sequence at the character cp, followed by
// next, as one named unit: an emoji or a symbol sequence, a keycap (a
// digit, # or * before U+FE0F or U+20E3).
inline bool sequence_start(uint32_t cp, uint32_t next) {
  if (cp == 0xA9 || cp == 0xAE || (cp >= 0x203C && cp <= 0x3299) || (cp >= 0x1F000 && cp <= 0x1FAFF)) return true;
  const bool keycap = cp == '#' || cp == '*' || (cp >= '0' && cp <= '9');
  return keycap && (next == 0xFE0F || next == 0x20E3);
}

// The value of a superscript digit, those with a byte (¹²³) too; -1 for
// anything else.
inline int superscript_value(uint32_t cp) {
  if (cp == 0x2070 || (cp >= 0x2074 && cp <= 0x2079)) return static_cast<int>(cp - 0x2070);
  if (cp == 0xB9) return 1;
  if (cp == 0xB2) return 2;
  if (cp == 0xB3) return 3;
  return -1;
}

// Whether cp and next may write a comparison in two ASCII characters
// (>=, <=, !=, ==), which admission says as the one sign where it stands
// between words or numbers.
inline bool comparison_start(uint32_t cp, uint32_t next) {
  return next == '=' && (cp == '>' || cp == '<' || cp == '!' || cp == '=');
}

// Whether a caret followed by next may write a power (10^9, 10^-3), which
// admission says with the voice's words for it after a number.
inline bool caret_power_start(uint32_t cp, uint32_t next) {
  return cp == '^' && ((next >= '0' && next <= '9') || next == '-');
}

// Whether cp and next may start an ellipsis straight between two numbers
// (1…10, 1...10), which admission says as a range where a digit stands
// right before it and right after it.
inline bool range_ellipsis_start(uint32_t cp, uint32_t next) {
  return (cp == 0x2026 && next >= '0' && next <= '9') || (cp == '.' && next == '.');
}

// Whether a number sign followed by next may open a hashtag (#summer,
// #été, #καλοκαίρι): next is an ASCII letter or one of the Latin, Greek
// and Cyrillic blocks. Admission says it with the voice's word for it.
inline bool hashtag_start(uint32_t cp, uint32_t next) {
  return cp == '#' && ((next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z') ||
                       (next >= 0xC0 && next < 0x0530 && next != 0xD7 && next != 0xF7));
}

// Whether cp followed by next may write the ohm with a kilo, mega, milli or
// micro prefix (kΩ, MΩ, mΩ, µΩ, with the omega or the ohm sign; the micro
// written with the micro sign or the Greek mu), which admission says with
// the voice's words for it after a number.
inline bool ohm_prefix_start(uint32_t cp, uint32_t next) {
  return (cp == 'k' || cp == 'M' || cp == 'm' || cp == 0xB5 || cp == 0x03BC) && (next == 0x03A9 || next == 0x2126);
}

// The plain text of a compatibility character, its compatibility row's
// text; a square or cubic unit sign (㎡, ㎤, ㎢) keeps its power as the
// superscript digit (m², cm³), which every voice reads as a square metre:
// as its row's m2 it was read as the letter and the digit (emm zwei, ème
// deux).
inline std::string compat_plain(uint32_t cp, std::string_view text) {
  std::string plain(text);
  if (cp >= 0x339F && cp <= 0x33A6 && !plain.empty() && (plain.back() == '2' || plain.back() == '3'))
    plain.replace(plain.size() - 1, 1, plain.back() == '2' ? "\xC2\xB2" : "\xC2\xB3");
  return plain;
}

// What admission makes of the unit of ordinary text at pos for a voice's
// dialect id: the character with the marks it composes with, or the emoji
// or symbol sequence that starts there (named in the voice's language).
// Appends it to out and returns the end of the unit; 0 for invalid UTF-8
// at pos, an unknown dialect or memory.
std::size_t admit_unit(const char* text, std::size_t length, std::size_t pos, int32_t dialect, std::string& out);

// The words of sign_names.txt's row keyed by several code points (key, as
// "002D 0061") in the language of a voice's dialect id, or null.
const char* sign_sequence_words(std::string_view key, int32_t dialect);

}  // namespace pv::text
