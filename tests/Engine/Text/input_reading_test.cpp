#include "Engine/Text/input_reading.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Engine/Text/inline_tag.h"

namespace {

struct Read {
  int rc = 0;
  std::string text;
  std::vector<int64_t> offsets;
};

Read read(const std::string& in, int voice_tags = 1, int keep_utf8 = 0, int double_initial_blank = 1) {
  char* text = nullptr;
  int64_t* offsets = nullptr;
  std::size_t length = 0;
  Read r;
  r.rc = english_input(in.data(), in.size(), voice_tags, keep_utf8, double_initial_blank, &text, &offsets, &length);
  if (r.rc == 0) {
    EXPECT_EQ(text[length], '\0');
    r.text.assign(text, length);
    r.offsets.assign(offsets, offsets + length + 1);
    std::free(text);
    std::free(offsets);
  }
  return r;
}

TEST(InputReading, TextRules) {
  struct Case { const char* in; const char* out; } cases[] = {
      {"word \xE2\x80\x93 word", "word \x97 word"},       // dash between words: em dash
      {"1 \xE2\x80\x93 2", "1 \x96 2"},                    // between numbers: en dash
      {"word - 12", "word , 12"},                          // spaced hyphen before a number
      {"( - 12", "( - 12"},
      {"word -12", "word -12"},
      {"J. Smith", "J.  Smith"},                           // a lone initial
      {"A. B. Smith", "A. B. Smith"},                      // a chain of initials
      {"He said. Then", "He said. Then"},
      {"x J. 42", "x J.  42"},
      {"\xC4\x81", "a"},                                   // U+0101: its base letter
      {"\xC3\xA9\xE2\x82\xAC", "\xE9\x80"},
      {"`ts1 a \xE2\x80\x93 b - 1", "`ts1 a \x96 b - 1"},  // a text style switches the rules off
  };
  for (const auto& c : cases) {
    Read r = read(c.in);
    EXPECT_EQ(r.rc, 0) << c.in;
    EXPECT_EQ(r.text, c.out) << c.in;
  }
  EXPECT_EQ(read("a \xE2\x80\x93 b", 1, 1).text, "a \xE2\x80\x94 b");
  // Asked not to, the blank after a lone initial stays single.
  EXPECT_EQ(read("J. Smith", 1, 0, 0).text, "J. Smith");
  EXPECT_EQ(read("x J. 42", 1, 0, 0).text, "x J. 42");
  EXPECT_EQ(read("\xE4\xB8\x80", 1, 1).text, "\xE4\xB8\x80");
}

TEST(InputReading, OffsetsFollowTheSource) {
  Read r = read("\xC3\xA9 J. X");
  ASSERT_EQ(r.rc, 0);
  EXPECT_EQ(r.text, "\xE9 J.  X");
  EXPECT_EQ(r.offsets, (std::vector<int64_t>{0, 2, 3, 4, 5, 5, 6, 7}));
  Read empty = read("");
  EXPECT_EQ(empty.rc, 0);
  EXPECT_EQ(empty.offsets, std::vector<int64_t>{0});
}

TEST(InputReading, BackquotesWithVoiceTagsOff) {
  EXPECT_EQ(read("a `vs200 b", 0).text, "a  vs200 b");
  EXPECT_EQ(read("a `[.1e] `2 b", 0).text, "a `[.1e] `2 b");  // blocks and stress marks stay
  EXPECT_EQ(read("a `vs200 b", 1).text, "a `vs200 b");
  EXPECT_EQ(read("a `x b", 1).text, "a `x b");
  EXPECT_EQ(read("a `vwpm0 b", 1).text, "a  vwpm0 b");
  EXPECT_EQ(read("a ` b", 0).text, "a   b");
  // An empty block is a block of its own and takes nothing after it.
  EXPECT_EQ(read("`[] x]", 0).text, "`[] x]");
}

TEST(InputReading, Failures) {
  EXPECT_EQ(read("\xE4\xB8\x80").rc, -1);                 // no single-byte form
  EXPECT_EQ(read("a\xCC\x88").rc, -1);                    // a lone combining diaeresis
  EXPECT_EQ(read(std::string("a\0b", 3)).rc, -1);
  EXPECT_EQ(read("\xC0\x80").rc, -1);
  EXPECT_EQ(read("\xC2\x81").rc, -1);                     // a C1 control has no byte
  char* t = nullptr;
  int64_t* o = nullptr;
  std::size_t n = 0;
  EXPECT_EQ(english_input(nullptr, 1, 1, 0, 1, &t, &o, &n), -1);
  EXPECT_EQ(english_input("a", SIZE_MAX, 1, 0, 1, &t, &o, &n), -1);
}

int cancel_after(void* context) { return --*static_cast<int*>(context) < 0; }

TEST(InputReading, ScanEncodesWindows1252) {
  char out[600];
  std::size_t n = 0, error = 99;
  ASSERT_EQ(scan("Au\xCC\x88\xE2\x82\xAC\xC5\xB8", 9, out, &n, &error, nullptr, nullptr), 0);
  EXPECT_EQ(std::string(out, n), "A\xFC\x80\x9F");
  // Code points Windows-1252 leaves undefined, NUL and others are errors at
  // their offset.
  struct Case { const char* text; std::size_t length; std::size_t at; } bad[] = {
      {"ab\xC2\x81", 4, 2}, {"\xC2\x8D", 2, 0}, {"a\xC2\x90", 3, 1}, {"x\xC2\x9D", 3, 1},
      {"a\0", 2, 1}, {"a\xE4\xB8\x80", 4, 1}, {"\xFF", 1, 0},
  };
  for (const auto& c : bad) {
    EXPECT_EQ(scan(c.text, c.length, nullptr, &n, &error, nullptr, nullptr), -1);
    EXPECT_EQ(error, c.at);
  }
  // The cancel test runs before the first byte, every 256 bytes and at the end.
  std::string text(600, 'x');
  int calls = 0;
  EXPECT_EQ(scan(text.data(), text.size(), nullptr, &n, nullptr, cancel_after, &calls), 1);
  calls = 3;  // before, at 256, at 512: then the one at the end fires
  EXPECT_EQ(scan(text.data(), text.size(), out, &n, nullptr, cancel_after, &calls), 1);
  calls = 4;
  EXPECT_EQ(scan(text.data(), text.size(), out, &n, nullptr, cancel_after, &calls), 0);
  EXPECT_EQ(n, 600u);
}

TEST(InputReading, CharacterClasses) {
  for (uint32_t c : std::vector<uint32_t>{'a', 'Z', '5', '_', '\'', '"', '(', ']', 0xC0u, 0x1FFFu, 0x2C00u, 0xD7FFu, 0x2019u})
    EXPECT_TRUE(dash_word_edge(c)) << c;
  for (uint32_t c : std::vector<uint32_t>{' ', '-', '.', 0xBFu, 0x2000u, 0xE000u}) EXPECT_FALSE(dash_word_edge(c)) << c;
  for (uint32_t c : std::vector<uint32_t>{'a', 0xC0u, 0x2AFu, 0x370u, 0x52Fu, 0x1E00u, 0x3041u, 0x30FAu, 0x4E00u, 0xAC00u})
    EXPECT_TRUE(sentence_letter(c)) << c;
  for (uint32_t c : std::vector<uint32_t>{'1', 0xD7u, 0xF7u, 0x2B0u, 0x3097u, 0x30FBu}) EXPECT_FALSE(sentence_letter(c)) << c;
}

}  // namespace
