// Quoting outside text in the tools' messages: a word from a bad input file
// goes to the terminal with its control and non-ASCII bytes written as \xNN
// and cut after a few dozen characters, so that garbage never reaches the
// terminal as raw bytes.
#pragma once

#include <string>
#include <string_view>

namespace pv_tools {

inline std::string printable(std::string_view text, size_t limit = 40) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  size_t shown = 0;
  for (const char ch : text) {
    if (shown == limit) {
      out += "...";
      break;
    }
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      out += ch;
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
    ++shown;
  }
  return out;
}

}  // namespace pv_tools
