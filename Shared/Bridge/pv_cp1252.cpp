// Windows-1252 to UTF-8, for single-byte text coming back from the bridge's
// own preparation and from dictionary files.
#include <cstring>

#include "pv_bridge_internal.h"

namespace {

// Code points of the bytes 0x80..0x9F; 0 marks the five unassigned bytes.
constexpr uint16_t cp1252_c1[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88-8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98-9F
};

// The code point of a byte, 0 for a zero or unassigned byte.
uint32_t code_of(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) return cp1252_c1[b - 0x80];
  return b;
}

std::size_t utf8_length(uint32_t cp) { return cp < 0x80 ? 1 : (cp < 0x800 ? 2 : 3); }

}  // namespace

extern "C" int32_t kavro_cp1252_decode(const unsigned char* source, std::size_t length,
                                       char* destination, std::size_t destination_size,
                                       std::size_t* out_length, std::size_t* bad) {
  if (source == nullptr || out_length == nullptr) return -1;
  if (destination == nullptr && destination_size != 0) return -1;
  std::size_t needed = 0;
  for (std::size_t i = 0; i < length; ++i) {
    const uint32_t cp = code_of(source[i]);
    if (cp == 0) {
      if (bad != nullptr) *bad = i;
      return -1;
    }
    needed += utf8_length(cp);
  }
  *out_length = needed;
  if (destination == nullptr) return 0;
  if (needed >= destination_size) return -2;
  char* d = destination;
  for (std::size_t i = 0; i < length; ++i) {
    const uint32_t cp = code_of(source[i]);
    if (cp < 0x80) {
      *d++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
      *d++ = static_cast<char>(0xC0 | cp >> 6);
      *d++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      *d++ = static_cast<char>(0xE0 | cp >> 12);
      *d++ = static_cast<char>(0x80 | (cp >> 6 & 0x3F));
      *d++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  *d = 0;
  return 0;
}
