// The Castilian program's data texts in its own character code, for the
// program and for the build's packer of its data.
#include <string>

#include "Engine/Languages/eses61/eses61_program.h"
#include "Engine/Text/cp1252.h"

namespace eses61 {

// A data file's text, written in UTF-8, in the program's own character code
// (Windows-1252); false, naming the line, at a character that code lacks or
// a broken sequence.
bool narrow_data_text(const char* text, std::size_t size, const char* file, std::string* out, std::string* error) {
  out->clear();
  int line = 1;
  for (std::size_t i = 0; i < size;) {
    const auto c = static_cast<unsigned char>(text[i]);
    uint32_t cp = c;
    std::size_t length = 1;
    if (c >= 0xC0 && c < 0xE0) cp = c & 0x1F, length = 2;
    else if (c >= 0xE0 && c < 0xF0) cp = c & 0x0F, length = 3;
    else if (c >= 0x80) length = 0;
    for (std::size_t k = 1; k < length; ++k) {
      const auto d = i + k < size ? static_cast<unsigned char>(text[i + k]) : 0;
      if ((d & 0xC0) != 0x80) length = 0;
      cp = cp << 6 | (d & 0x3F);
    }
    const int byte = length == 0 ? -1 : pv::text::cp1252_byte(cp);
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

}  // namespace eses61
