// Windows-1252 to UTF-8, for single-byte text coming back from the bridge's
// own preparation, from dictionary files and from command-interface callers.
#include "Engine/Text/cp1252.h"

namespace {

using pv::text::cp1252_code_point;

std::size_t utf8_length(uint32_t cp) { return cp < 0x80 ? 1 : (cp < 0x800 ? 2 : 3); }

}  // namespace

extern "C" int32_t kavro_cp1252_decode(const unsigned char* source, std::size_t length,
                                       char* destination, std::size_t destination_size,
                                       std::size_t* out_length, std::size_t* bad) {
  if (source == nullptr || out_length == nullptr) return -1;
  if (destination == nullptr && destination_size != 0) return -1;
  std::size_t needed = 0;
  for (std::size_t i = 0; i < length; ++i) {
    const uint32_t cp = cp1252_code_point(source[i]);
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
  for (std::size_t i = 0; i < length; ++i) d = pv::text::put_utf8(d, cp1252_code_point(source[i]));
  *d = 0;
  return 0;
}
