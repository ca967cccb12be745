// The reading a German reading entry gives a word, as text for the tests'
// tables: "" for 0 (no reading), "result N" for any other code.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace german_voice_test {

// call(word, length, out, capacity, out_length) is the entry under test.
template <class Entry>
std::string reading_text(const char* word, Entry call) {
  char out[1024];
  std::size_t length = 0;
  int r = call(word, std::strlen(word), out, sizeof out, &length);
  if (r == 0) return "";
  if (r != 1) return "result " + std::to_string(r);
  EXPECT_EQ(std::strlen(out), length);
  return std::string(out, length);
}

}  // namespace german_voice_test
