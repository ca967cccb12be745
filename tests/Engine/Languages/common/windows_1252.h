// Texts of the programs that read Windows-1252 (German, French), written
// in the tests in UTF-8: narrowed to the program's code (the texts hold
// only letters of Latin-1) and widened back from it.
#pragma once

#include <cstddef>
#include <string>

namespace program_test {

inline std::string windows_1252(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c >= 0xC2 && c <= 0xC3 && i + 1 < utf8.size())
      out += static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
    else
      out += static_cast<char>(c);
  }
  return out;
}

// The Latin-1 range of a program's text as UTF-8.
inline std::string utf8_of_latin1(const std::string& latin1) {
  std::string out;
  for (const char ch : latin1) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out += ch;
    } else {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace program_test
