/*
 * Runs short texts through two step-by-step readers, kavro_phonetic_next and
 * kavro_german_annotation_next, and compares their tokens with fixed lists. The helpers tokenize
 * and annotations call a reader with one state until it stops answering 1, then return the tokens
 * and that last answer: 0 at the end of the text, -1 on an error. The two readers number their
 * kinds differently: a `p pause is kind 10 in the first and kind 3 in the second.
 */
#include "Engine/Text/german_annotated_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Text/spr_notation.h"

namespace german_annotated_reader_test {
namespace {

struct Token {
  int64_t kind;
  std::size_t start;
  std::size_t length;
  int32_t value;
  bool operator==(const Token&) const = default;
};

// The tokenizer's tokens of a text, and its last answer (0 or -1).
std::pair<std::vector<Token>, int> tokenize(const std::string& text, uint32_t limit) {
  kavro_phonetic_state state{};
  kavro_phonetic_token t{};
  std::vector<Token> out;
  int r;
  // A reader that never ends is cut off at 100 tokens; r is then still 1, so a test that expects 0
  // or -1 fails instead of hanging.
  while ((r = kavro_phonetic_next(text.data(), text.size(), &state, limit, &t)) == 1 && out.size() < 100)
    out.push_back({t.kind, t.start, t.length, t.value});
  return {out, r};
}

TEST(GermanAnnotatedReaderTokenizer, KindsOutsideAndInsideABlock) {
  const std::string text = std::string("ab `[.1t'aj'2]`12 `p30 \\`[x") + '\0' + "y";
  auto [tokens, end] = tokenize(text, 100);
  // Starts are byte offsets. Inside the block the letters aj form one token of two bytes at 9,
  // with each quote a token of its own; `12 carries the value 12 and `p30 the value 30. The NUL at
  // 27 is a token too, and the text goes on after it with y.
  const std::vector<Token> expected = {
      {1, 0, 3, 0},    {2, 3, 2, 0},   {4, 5, 1, 0},  {5, 6, 1, 0}, {6, 7, 1, 0}, {7, 8, 1, 0},
      {6, 9, 2, 0},    {7, 11, 1, 0},  {5, 12, 1, 0}, {3, 13, 1, 0}, {9, 14, 3, 12}, {1, 17, 1, 0},
      {10, 18, 4, 30}, {1, 22, 5, 0},  {11, 27, 1, 0}, {1, 28, 1, 0}};
  EXPECT_EQ(tokens, expected);
  EXPECT_EQ(end, 0);
}

TEST(GermanAnnotatedReaderTokenizer, PauseLimitAndWhatMayFollow) {
  struct Case {
    const char* text;
    uint32_t limit;
    int result;  // of the whole text
  };
  // The limit itself is still allowed: `p100 passes at 100 and `p0 at 0. After the digits only a
  // blank, a tab or the end of the text is accepted here, so `p5a fails.
  const Case cases[] = {
      {"`p200 ", 100, -1}, {"`p100 ", 100, 0}, {"`p0 ", 0, 0},  {"`p1 ", 0, -1},
      {"`p5a", 100, -1},   {"`p5 a", 100, 0},  {"`p5", 100, 0}, {"`p5\t", 100, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(tokenize(c.text, c.limit).second, c.result) << c.text;
}

TEST(GermanAnnotatedReaderTokenizer, ErrorsAndTheEndInsideABlock) {
  EXPECT_EQ(tokenize("`[.1ta", 0).second, -1);                     // the end inside a block
  // The length 8 is given because a string built from the bare literal would stop at the NUL.
  EXPECT_EQ(tokenize(std::string("`[.1t\0a]", 8), 0).second, -1);  // a NUL inside a block
  kavro_phonetic_state state{5, 0};
  kavro_phonetic_token t{};
  EXPECT_EQ(kavro_phonetic_next("ab", 2, &state, 0, &t), -1);  // a state beyond the end
  EXPECT_EQ(kavro_phonetic_next(nullptr, 2, &state, 0, &t), -1);
  EXPECT_EQ(kavro_phonetic_next("ab", 2, nullptr, 0, &t), -1);
}

TEST(GermanAnnotatedReaderTokenizer, BackslashKeepsAnOpeningInTheRun) {
  auto [tokens, end] = tokenize("a\\`[b]", 0);
  ASSERT_EQ(tokens.size(), 1u);
  // All six bytes stay one run of kind 1, so neither the bracket nor the closing one is a token.
  EXPECT_EQ(tokens[0], (Token{1, 0, 6, 0}));
  EXPECT_EQ(end, 0);
}

TEST(GermanAnnotatedReaderHelpers, SpecialStartAndDecimalNumber) {
  using german_annotated_reader::decimal_number;
  using german_annotated_reader::special_start;
  EXPECT_TRUE(special_start("`[", 2, 0));
  EXPECT_TRUE(special_start("`7", 2, 0));
  EXPECT_TRUE(special_start("`p7", 3, 0));
  EXPECT_FALSE(special_start("`p", 2, 0));
  EXPECT_FALSE(special_start("`pa", 3, 0));
  EXPECT_FALSE(special_start("`", 1, 0));
  EXPECT_FALSE(special_start("x[", 2, 0));
  std::size_t end = 0;
  uint64_t value = 0;
  // Reading starts at offset 1, leading zeros count as digits, and end is the offset just past the
  // last digit. 42 equals the limit and passes; 43 below does not.
  EXPECT_EQ(decimal_number("x0042y", 6, 1, 42, &end, &value), 0);
  EXPECT_EQ(end, 5u);
  EXPECT_EQ(value, 42u);
  EXPECT_EQ(decimal_number("43", 2, 0, 42, &end, &value), -1);
  EXPECT_EQ(decimal_number("x", 1, 0, 42, &end, &value), -1);
}

struct Annotation {
  int64_t kind;
  std::size_t start;
  std::size_t length;
  int spr_kind;  // kind 5
  int phone;     // phone or stress value
  bool operator==(const Annotation&) const = default;
};

std::pair<std::vector<Annotation>, int> annotations(const std::string& text, uint32_t limit) {
  kavro_german_annotation_state state{};
  kavro_german_annotation_token t{};
  std::vector<Annotation> out;
  int r;
  while ((r = kavro_german_annotation_next(text.data(), text.size(), &state, limit, &t)) == 1 && out.size() < 100) {
    // Kind 5 wraps a token of the phonetic block, whose number is in spr.stress for a stress digit
    // and in spr.phone otherwise. The other kinds use t.value.
    out.push_back({t.kind, t.start, t.length, t.kind == 5 ? t.spr.kind : 0,
                   t.kind == 5 ? (t.spr.kind == kavro_spr_stress ? t.spr.stress : t.spr.phone) : t.value});
    // left must be the number of bytes after the token, counted in the whole text even inside a
    // block.
    EXPECT_EQ(t.left, text.size() - t.start - t.length);
  }
  return {out, r};
}

TEST(GermanAnnotatedReader, OneStreamWithPositionsInTheWholeText) {
  auto [tokens, end] = annotations("ab `[.1ta]. `p0 `3", 0);
  // The block from 3 to 9 gives six tokens of kind 5: opening, dot, stress 1, phone 33 for t,
  // phone 1 for a, and the closing bracket. Plain text then resumes at 10.
  const std::vector<Annotation> expected = {
      {1, 0, 3, 0, 0},  {5, 3, 2, 1, 0},  {5, 5, 1, 2, 0},  {5, 6, 1, 3, 1},  {5, 7, 1, 4, 33}, {5, 8, 1, 4, 1},
      {5, 9, 1, 5, 0},  {1, 10, 2, 0, 0}, {3, 12, 3, 0, 0}, {1, 15, 1, 0, 0}, {2, 16, 2, 0, 3}};
  EXPECT_EQ(tokens, expected);
  EXPECT_EQ(end, 0);
}

TEST(GermanAnnotatedReader, BadBlocks) {
  // Without its "]" the block fails where it starts, after the text before.
  auto [open, open_end] = annotations("ab `[.1ta", 0);
  EXPECT_EQ(open, (std::vector<Annotation>{{1, 0, 3, 0, 0}}));
  EXPECT_EQ(open_end, -1);
  // An unknown phone fails at the phone, after the tokens before it.
  auto [unknown, unknown_end] = annotations("`[.1hQ]", 0);
  // The four are the opening, the dot, the stress digit and h.
  EXPECT_EQ(unknown.size(), 4u);
  EXPECT_EQ(unknown_end, -1);
  // A second primary stress is the phonetic-string reader's error.
  EXPECT_EQ(annotations("`[.1ta.1ta]", 0).second, -1);
  EXPECT_EQ(annotations("`p9 ", 5).second, -1);
}

}  // namespace
}  // namespace german_annotated_reader_test
