// Latin letter classification: the one answer that the Latin-script steps
// of the text front ends and the Latin words inside Mandarin, Korean and
// Greek text share to three questions about Windows-1252 letters.
#pragma once

#include <cstdint>

extern "C" {
// 1 when the byte is a letter of Windows-1252: A-Z, a-z, 0xC0-0xFF except
// 0xD7 and 0xF7, and 0x83, 0x8A, 0x8C, 0x8E, 0x9A, 0x9C, 0x9E, 0x9F.
int kavro61_latin_letter_byte(uint32_t byte);
// The Windows-1252 letter byte that stands for a code point: the code
// point itself for ASCII letters and Latin-1 letters, the code page's own
// byte for its eight letters above U+00FF, else the plain base letter of a
// listed accented letter; 0 for anything else.
int kavro61_latin_byte(uint32_t code_point);
// The plain letter A-Z / a-z a Windows-1252 letter byte is based on, or 0.
int kavro61_latin_base_byte(uint32_t byte);
}

namespace pv::text {
// The number of rows of the base-letter table.
int latin_base_count();
}  // namespace pv::text
