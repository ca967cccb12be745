// The engine worker's text rules: the sentence-tail state, short pauses in
// front of marks and the code-page conversion.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Engine/Runtime/memory/pvv_support.h"
#include "Engine/Services/synth_thread.h"

namespace {

int32_t tail(const std::string& s, int32_t previous = kTailUnknown) {
  return tailOf(s.data(), static_cast<int32_t>(s.size()), previous);
}

TEST(SentenceTail, MarksClosersAnnotationsAndBlocks) {
  struct Case {
    const char* text;
    int32_t previous;
    int32_t expected;
  } cases[] = {
      {"It ends.", 0, kTailMark},
      {"It ends", 0, kTailOther},
      {"he said 'the end.'", 0, kTailMark},       // a closer does not hide the mark
      {"a word (inside)", 0, kTailOther},         // nor does it make one
      {"he said \xAB" "fin.\xBB", 0, kTailMark},  // right guillemet
      {"the end \x97", 0, kTailMark},              // em dash
      {"wait `p200", 0, kTailMark},               // a pause annotation ends the text
      {"wait `3", 0, kTailMark},
      {"wait `5", 1, kTailOther},                 // not a pause: the word before it counts
      {"say `[h@lo]", 0, kTailOther},             // a phonetic block
      {"done. `vs80", 0, kTailMark},              // an annotation falls back to the text before it
      {"done `vs80", 0, kTailOther},
      {"done. ) \"", 0, kTailMark},               // tokens of closers only are skipped
      {"  \t\r\n ", 1, kTailMark},                // white space leaves the state alone
      {"  ", 2, kTailOther},
      {"", 1, kTailMark},
      {"x\\`p1", 0, kTailOther},                  // an escaped backquote is text
  };
  for (const Case& c : cases) EXPECT_EQ(tail(c.text, c.previous), c.expected) << '"' << c.text << '"';
}

TEST(SentenceTail, EndsInMarkLooksPastClosers) {
  const char* s = "ok.')";
  EXPECT_EQ(endsInMark(s, 0, 5), 1);
  EXPECT_EQ(endsInMark(s, 3, 5), -1) << "only closers";
  EXPECT_EQ(endsInMark(s, 2, 2), -1) << "empty";
  EXPECT_EQ(endsInMark(s, 0, 2), 0);
}

std::string shorten(const std::string& s) {
  int32_t n = -1;
  char* out = shortenMarks(s.data(), static_cast<int32_t>(s.size()), &n);
  if (out == nullptr) return "(none)";
  std::string r(out, static_cast<std::size_t>(n));
  EXPECT_EQ(std::strlen(out), static_cast<std::size_t>(n));
  cpp_delete(out);
  return r;
}

TEST(ShortPauses, GoInFrontOfQualifyingMarks) {
  EXPECT_EQ(shorten("one, two."), "one `p1, two `p1.");
  EXPECT_EQ(shorten("pi is 3.14 now"), "(none)") << "a mark followed by a digit";
  EXPECT_EQ(shorten("what?!"), "(none)") << "two different marks are not one run";
  EXPECT_EQ(shorten("wait... more"), "wait `p1... more") << "a run of one mark";
  EXPECT_EQ(shorten("well-known"), "(none)");
  EXPECT_EQ(shorten("a/b, c\\d."), "a/b `p1, c\\d `p1.");
  EXPECT_EQ(shorten("and, /or"), "and `p1, /or");
  EXPECT_EQ(shorten("x,\\"), "x `p1,\\") << "followed by a backslash";
  EXPECT_EQ(shorten("`vs80, then"), "(none)") << "annotations are copied untouched";
  EXPECT_EQ(shorten("\"quoted\", no"), "(none)") << "a closer before the mark";
  EXPECT_EQ(shorten("caf\xE9, yes"), "caf\xE9 `p1, yes");
  EXPECT_EQ(shorten(", start"), "(none)") << "a mark at position 0";
}

std::string western(const std::string& in, int32_t* rc) {
  std::string out(in.size() + 1, '\x7F');
  std::memset(out.data(), 0, out.size());
  *rc = utf8ToWestern(in.data(), static_cast<int32_t>(in.size()), out.data(), nullptr);
  return std::string(out.c_str());
}

TEST(Western, ConvertsMapsAndRefuses) {
  struct Case {
    const char* in;
    int32_t rc;
    const char* out;
  } cases[] = {
      {"\xE2\x82\xAC", 1, "\x80"},        // U+20AC
      {"a\xC5\x93z", 1, "a\x9Cz"},         // U+0153
      {"\xC3\xA9t\xC3\xA9", 1, "\xE9t\xE9"},
      {"\xC5\xA0", 1, "\x8A"},             // U+0160 is 0x8A, not 0x60
      {"\xC9\xA0", 1, " "},                // U+0260: its low 8 bits would be a backquote
      {"\xC2\x85", 1, " "},                // C1 controls have no byte
      {"\xF0\x9F\x98\x80!", 1, " !"},
      {"\x80", 0, "\x80"},                 // a stray continuation byte
      {"\xC1\xA0x", 0, "\xC1\xA0x"},       // an overlong backquote
      {"\xE0\x81\xA0", 0, "\xE0\x81\xA0"},
      {"\xED\xA0\x80", 0, "\xED\xA0\x80"}, // a surrogate
      {"ab\xC3", 0, "ab\xC3"},             // cut short
      {"\xC3(", 0, "\xC3("},
  };
  for (const Case& c : cases) {
    int32_t rc = -1;
    EXPECT_EQ(western(c.in, &rc), c.out) << c.in;
    EXPECT_EQ(rc, c.rc) << c.in;
  }
  char out[1] = {'x'};
  EXPECT_EQ(utf8ToWestern("", 0, out, nullptr), 1);
  EXPECT_EQ(out[0], 'x') << "nothing written for empty input";
}

}  // namespace
