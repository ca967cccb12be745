// The invisible format characters that text preparation drops from every
// text before a voice reads it (soft hyphen, the zero-width characters,
// the direction marks and isolates, the word joiner and its kin, the
// byte-order mark): kept here so that a tool that looks at a text's inline
// controls first reads them as the voice will.
#pragma once

#include <cstdint>

namespace pv_bridge {

inline bool is_format_char(uint32_t cp) {
  return cp == 0x00AD || cp == 0x034F || cp == 0x061C || cp == 0x180E || (cp >= 0x200B && cp <= 0x200F) ||
         (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2060 && cp <= 0x2064) || (cp >= 0x2066 && cp <= 0x206F) ||
         cp == 0xFEFF;
}

}  // namespace pv_bridge
