// The tests' texts, written in UTF-8, in the French programs' one byte per
// character (Windows-1252), narrowed as the engine narrows them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Engine/Text/cp1252.h"

namespace french_test {

inline std::string cp1252(const std::string& utf8) {
  std::string out, error;
  EXPECT_TRUE(pv::text::narrow_to_cp1252(utf8.data(), utf8.size(), "test", &out, &error)) << error;
  return out;
}

}  // namespace french_test
