// Windows-1252 to UTF-8, for single-byte text coming back from the bridge's
// own preparation, from dictionary files and from command-interface callers;
// and UTF-8 to Windows-1252, for the data texts of the programs that read
// that code.
#include "Engine/Text/cp1252.h"

namespace {

using pv::text::cp1252_code_point;

// Has to agree with put_utf8, since the sum of these lengths is what bounds its writes. Three
// bytes are enough because each Windows-1252 character lies below U+10000.
std::size_t utf8_length(uint32_t cp) { return cp < 0x80 ? 1 : (cp < 0x800 ? 2 : 3); }

}  // namespace

extern "C" int32_t kavro_cp1252_decode(const unsigned char* source, std::size_t length,
                                       char* destination, std::size_t destination_size,
                                       std::size_t* out_length, std::size_t* bad) {
  if (source == nullptr || out_length == nullptr) return -1;
  if (destination == nullptr && destination_size != 0) return -1;
  std::size_t needed = 0;
  // The first pass checks and measures the whole source, so the destination is untouched when a
  // byte is refused or the room is short.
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
  // Equality is refused too, to leave room for the closing NUL: 5 bytes of text need a destination
  // of 6.
  if (needed >= destination_size) return -2;
  char* d = destination;
  for (std::size_t i = 0; i < length; ++i) d = pv::text::put_utf8(d, cp1252_code_point(source[i]));
  *d = 0;
  return 0;
}

namespace pv::text {

// On failure *out keeps what was converted before the offending character.
bool narrow_to_cp1252(const char* text, std::size_t size, const char* file, std::string* out, std::string* error) {
  out->clear();
  int line = 1;
  for (std::size_t i = 0; i < size;) {
    const auto c = static_cast<unsigned char>(text[i]);
    uint32_t cp = c;
    std::size_t length = 1;
    // For the bytes E2 82 AC, cp goes from 0x02 over 0x82 to 0x20AC, which becomes byte 0x80. A
    // stray continuation byte or a lead byte from 0xF0 up gets length 0, the sign of an error.
    if (c >= 0xC0 && c < 0xE0) cp = c & 0x1F, length = 2;
    else if (c >= 0xE0 && c < 0xF0) cp = c & 0x0F, length = 3;
    else if (c >= 0x80) length = 0;
    for (std::size_t k = 1; k < length; ++k) {
      const auto d = i + k < size ? static_cast<unsigned char>(text[i + k]) : 0;
      // Length 0 also ends this loop. A sequence cut off by the end of the text reads as 0 and
      // fails here.
      if ((d & 0xC0) != 0x80) length = 0;
      cp = cp << 6 | (d & 0x3F);
    }
    const int byte = length == 0 ? -1 : cp1252_byte(cp);
    if (byte < 0) {
      *error = std::string(file) + ":" + std::to_string(line) + ": a character that Windows-1252 lacks";
      return false;
    }
    if (byte == '\n') ++line;
    out->push_back(static_cast<char>(byte));
    i += length;
  }
  return true;
}

}  // namespace pv::text
