// Windows-1252: the single-byte text of the Latin-script rule programs.
#pragma once

#include <cstdint>

namespace pv::text {

// The Windows-1252 byte of a code point, or -1. NUL and U+0080-U+009F have
// none; the five bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D stand for nothing.
inline int cp1252_byte(uint32_t cp) {
  if ((cp >= 0x01 && cp <= 0x7F) || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  static const uint16_t high[32] = {0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
                                    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
  if (cp < 0x152 || cp > 0x2122) return -1;
  for (int i = 0; i < 32; ++i)
    if (high[i] == cp) return 0x80 + i;
  return -1;
}

inline bool in_cp1252(uint32_t cp) { return cp1252_byte(cp) >= 0; }

}  // namespace pv::text
