// Which dialects take UTF-8 text rather than Windows-1252.
#include "pv_bridge_internal.h"

namespace pv_bridge {

// Mandarin, Japanese, Korean and Greek text reaches their front ends as
// UTF-8; 0x110000 is the id the command interface also routes that way.
bool keeps_utf8(int32_t dialect) {
  return dialect == 0x60000 || dialect == 0x80000 || dialect == 0xA0000 || dialect == 0x120000 ||
         dialect == 0x110000;
}

}  // namespace pv_bridge
