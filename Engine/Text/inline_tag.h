// Reader of the backquote annotations of engine text. The text front ends
// and the command interface both read annotations with it.
//
// An annotation starts at a backquote: a phonetic block "`[...]", an
// emphasis digit ("`0".."`9", "`00"), or a command of lower-case letters
// followed by a decimal number ("`vs120", "`l4.0", ...). A number above
// its command's limit, a missing number or a malformed block is no
// annotation: the backquote is then ordinary text.
#pragma once

#include <cstddef>
#include <cstdint>

// Annotation types.
enum kavro_inline_type : uint32_t {
  KAVRO_TAG_NONE = 0,
  KAVRO_TAG_PHONES = 1,       // `[...]
  KAVRO_TAG_TEXT_MODE = 2,    // ts 0..2
  KAVRO_TAG_EMPHASIS = 3,     // one digit, or 00
  KAVRO_TAG_PITCH = 4,        // vb 0..100; vbhz 1..24000 as 1000 + Hz
  KAVRO_TAG_SPEED = 5,        // vs 0..250
  KAVRO_TAG_VOLUME = 6,       // vv 0..100
  KAVRO_TAG_FLUCTUATION = 7,  // vf 0..100
  KAVRO_TAG_PAUSE = 8,        // p 0..60000 (and vp where the caller allows it)
  KAVRO_TAG_GENDER = 9,       // vg 0..1
  KAVRO_TAG_HEAD_SIZE = 10,   // vh 0..100
  KAVRO_TAG_ROUGHNESS = 11,   // vr 0..100
  KAVRO_TAG_BREATHINESS = 12, // vy 0..100
  KAVRO_TAG_PRESET = 13,      // v1..v9
  KAVRO_TAG_LANGUAGE = 14,    // l major[.minor[.n]] as major << 16 | minor
  KAVRO_TAG_DICTIONARY = 15,  // da 0..1
  KAVRO_TAG_PHRASE = 16,      // pp 0..1
  KAVRO_TAG_WPM = 17,         // vwpm 1..6000
};

struct kavro_inline_tag {
  uint32_t type;    // kavro_inline_type; 0 when no annotation starts here
  uint32_t zero0;
  uint64_t length;  // bytes, from the backquote through the end; 0 for none
  uint32_t value;
  uint32_t zero1;
};

extern "C" {
// Fills the record for the annotation at the start of text and returns it.
// A malformed annotation reads as none. allow_vp also accepts "vp" as a
// pause (the text pipeline's own form); the command interface passes 0.
kavro_inline_tag* kavro_inline_tag_read(kavro_inline_tag* record, const char* text, std::size_t length,
                                        int allow_vp);
}

namespace pv::text {

// Reads the annotation at the start of text as the language programs apply
// it, for the tools that look at a text before the engine does and must
// cut and carry what the voice will act on. The grammar above, except:
// the voice values vb, vs, vv, vf, vh, vr and vy take any number of digits
// and read a value above the limit as the limit (the programs cap them);
// a pause takes any number of digits, capped at 327670 ms; the text mode
// takes one digit 0..3, and the dictionary and phrase switches one digit
// 0..1 (a second digit, a leading zero included, makes them words to the
// programs). "vp" is no pause here.
kavro_inline_tag* inline_control_read(kavro_inline_tag* record, const char* text, std::size_t length);

// Whether the backquote at pos is escaped: preceded by an odd number of
// consecutive backslashes (counted back to the start of the text).
inline bool inline_escaped(const char* text, std::size_t pos) {
  std::size_t n = 0;
  while (pos > n && text[pos - n - 1] == '\\') ++n;
  return (n & 1) != 0;
}

}  // namespace pv::text
