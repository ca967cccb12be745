// The dialect ids that have a rule program, and which of them take UTF-8
// text rather than Windows-1252.
#include "pv_bridge_internal.h"

extern "C" int32_t kavro61_language_supported(int32_t dialect) {
  switch (dialect) {
    case 0x10000:   // US English
    case 0x10001:   // UK English
    case 0x20000:   // Castilian Spanish
    case 0x20001:   // Mexican Spanish
    case 0x30000:   // French
    case 0x30001:   // Canadian French
    case 0x40000:   // German
    case 0x50000:   // Italian
    case 0x60000:   // Mandarin, simplified script
    case 0x60001:   // Mandarin, traditional script
    case 0x70000:   // Brazilian Portuguese
    case 0x80000:   // Japanese
    case 0x90000:   // Finnish
    case 0xA0000:   // Korean
    case 0x120000:  // Greek
      return 1;
    default:
      return 0;
  }
}

namespace pv_bridge {

// Mandarin, Japanese, Korean and Greek text reaches their front ends as
// UTF-8; 0x110000 is the id the command interface also routes that way.
bool keeps_utf8(int32_t dialect) {
  return dialect == 0x60000 || dialect == 0x80000 || dialect == 0xA0000 || dialect == 0x120000 ||
         dialect == 0x110000;
}

}  // namespace pv_bridge
