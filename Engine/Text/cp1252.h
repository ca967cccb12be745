// Windows-1252: the single-byte text of the Latin-script rule programs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace pv::text {

// Code points of the bytes 0x80..0x9F; 0 marks the five bytes that stand
// for nothing (0x81, 0x8D, 0x8F, 0x90, 0x9D).
inline constexpr uint16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88-8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98-9F
};

// The Windows-1252 byte of a code point, or -1. NUL and U+0080-U+009F have
// none.
inline int cp1252_byte(uint32_t cp) {
  if ((cp >= 0x01 && cp <= 0x7F) || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  if (cp < 0x152 || cp > 0x2122) return -1;
  for (int i = 0; i < 32; ++i)
    if (kCp1252High[i] == cp) return 0x80 + i;
  return -1;
}

inline bool in_cp1252(uint32_t cp) { return cp1252_byte(cp) >= 0; }

// The code point of a byte; 0 for the zero byte and the unassigned ones.
inline uint32_t cp1252_code_point(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) return kCp1252High[b - 0x80];
  return b;
}

// Writes the UTF-8 bytes of a code point (at most U+10FFFF) at d; the end
// of what it wrote. A code point below U+10000, as every Windows-1252 byte
// stands for, takes at most three bytes; one above it four.
inline char* put_utf8(char* d, uint32_t cp) {
  if (cp < 0x80) {
    *d++ = static_cast<char>(cp);
  } else if (cp < 0x800) {
    *d++ = static_cast<char>(0xC0 | cp >> 6);
    *d++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp >= 0x10000) {
    *d++ = static_cast<char>(0xF0 | cp >> 18);
    *d++ = static_cast<char>(0x80 | (cp >> 12 & 0x3F));
    *d++ = static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    *d++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    *d++ = static_cast<char>(0xE0 | cp >> 12);
    *d++ = static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    *d++ = static_cast<char>(0x80 | (cp & 0x3F));
  }
  return d;
}

// A text written in UTF-8 (a rule program's data text, named file) in
// Windows-1252; false, naming the line, at a character that code lacks or
// a broken sequence.
bool narrow_to_cp1252(const char* text, std::size_t size, const char* file, std::string* out, std::string* error);

}  // namespace pv::text

extern "C" {
// Windows-1252 bytes to UTF-8. Results: 0; -1 for bad arguments, or a zero
// or unassigned byte (its position in *bad when bad is given); -2 when the
// destination is too small (*out_length is then the length needed). A null
// destination with size 0 only measures.
int32_t kavro_cp1252_decode(const unsigned char* source, std::size_t length, char* destination,
                            std::size_t destination_size, std::size_t* out_length, std::size_t* bad);
}
