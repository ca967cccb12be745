// What the French figure tests share for reading their hand-marked tables.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Engine/Text/cp1252.h"

namespace frfr61_marked {

// Letters only, in lower case (Windows-1252): what both sides of an
// alignment are compared on, so that apostrophes, hyphens, blanks and signs
// never count.
inline std::string letters_of(const std::string& s) {
  std::string out;
  for (unsigned char c : s) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    else if (c >= 0xC0 && c <= 0xDE && c != 0xD7) c += 0x20;
    else if (c == 0x8C) c = 0x9C;
    if ((c >= 'a' && c <= 'z') || c == 0x9C || (c >= 0xDF && c != 0xF7)) out += static_cast<char>(c);
  }
  return out;
}

// A line of a table (UTF-8) in the program's Windows-1252.
inline std::string narrow(const std::string& utf8) {
  std::string s, error;
  EXPECT_TRUE(pv::text::narrow_to_cp1252(utf8.data(), utf8.size(), "table", &s, &error)) << error;
  return s;
}

}  // namespace frfr61_marked
