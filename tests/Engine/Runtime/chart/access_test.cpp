// Stream access for native code: stream facts, link queries, field texts,
// parsing, stretches, letter insertion and the dictionary searches.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "tests/Engine/Runtime/chart_fixture.h"

namespace {

using chartfx::Chart;
using chartfx::kInp;
using chartfx::kMs;
using chartfx::kWord;

TEST_F(Chart, StreamFactsAndLinkQueries) {
  EXPECT_EQ(num_streams(in_), 3);
  EXPECT_STREQ(stream_name(kWord), "word");
  EXPECT_EQ(single_letter_stream(kInp), 1);
  EXPECT_EQ(single_letter_stream(kWord), 0);
  EXPECT_EQ(time_stream(kMs), 1);
  EXPECT_EQ(time_stream(kInp), 0);
  EXPECT_EQ(enum_field(kWord, 0), 1);
  EXPECT_EQ(enum_field(kWord, 1), 0);

  // The word stream starts out with one token between the two anchors, so element 1 of its chain
  // is that token.
  const uint32_t w = chain(kWord)[1];
  // This mark is tied into the inp stream alone, which is why the same question about the word
  // stream answers 0 below.
  const uint32_t a = mark(kInp, start_, end_);
  EXPECT_EQ(next_token(in_, kWord, start_), w);
  EXPECT_EQ(is_token_next(in_, kWord, start_), 1);
  // What follows the start in inp is the new mark, not a token.
  EXPECT_EQ(is_token_next(in_, kInp, start_), 0);
  EXPECT_EQ(sync_to_right(in_, kWord, start_), end_);
  EXPECT_EQ(sync_in_stm(in_, kInp, a), 1);
  EXPECT_EQ(sync_in_stm(in_, kWord, a), 0);
  EXPECT_EQ(syncmark_equ(a, a), 1);
  EXPECT_EQ(syncmark_equ(a, start_), 0);
  // Deleting between the anchors takes out the initial word token, so no token follows the start
  // any more.
  EXPECT_EQ(del_two_point(in_, kWord, start_, end_), 1);
  EXPECT_EQ(is_token_next(in_, kWord, start_), 0);
}

TEST_F(Chart, FieldTexts) {
  const uint32_t w = chain(kWord)[1];
  // Points straight into the token's data, so each case can overwrite a field in place and have it
  // read back as text.
  unsigned char* d = rvm::tok_data(w);
  struct Case {
    int field;
    int16_t value;
    const char* text;
  };
  const Case cases[] = {
      {1, -32767, "GAP"},     // the count may hold gaps
      {2, -32767, "-32767"},  // the stress may not
      {1, 5, "  5"},          // the field's own format
      {0, 0, "---"},          // "undefined"
      {0, 2, "verb"},
      {0, 3, "???"},          // beyond the names
  };
  for (const Case& c : cases) {
    // Field 0 is a single byte holding a name's index. The other fields are 16-bit values at twice
    // their number, so field 1 is at offset 2 and field 2 at offset 4.
    if (c.field == 0)
      d[0] = static_cast<unsigned char>(c.value);
    else
      pvv::store<int16_t>(d + 2 * c.field, c.value);
    EXPECT_STREQ(field_value(kWord, w, c.field), c.text) << "field " << c.field << " value " << c.value;
  }
  ASSERT_TRUE(token(kInp, start_, end_, 4));
  EXPECT_STREQ(field_value(kInp, chain(kInp)[1], 0), "' '") << "a blank is shown quoted";
}

TEST_F(Chart, ParsingValuesFromText) {
  const char* name = nullptr;
  void* value = nullptr;
  EXPECT_EQ(non_unique_value(in_, kInp, 0, "---", &name, &value), 1);
  EXPECT_STREQ(name, "---");
  // Named values come back as one byte, while the number fields further down come back as a 32-bit
  // integer. The caller must read through the matching type.
  EXPECT_EQ(*static_cast<uint8_t*>(value), 0);
  EXPECT_EQ(non_unique_value(in_, kInp, 0, "a", &name, &value), 1);
  EXPECT_STREQ(name, "a") << "the first name with the prefix wins";
  EXPECT_EQ(*static_cast<uint8_t*>(value), 1);
  EXPECT_EQ(non_unique_value(in_, kWord, 0, "ve", &name, &value), 1);
  EXPECT_STREQ(name, "verb");
  EXPECT_EQ(non_unique_value(in_, kInp, 0, "x", &name, &value), 0);
  // An empty text would be a prefix of every name, so it is refused rather than matched to the
  // first.
  EXPECT_EQ(non_unique_value(in_, kInp, 0, "", &name, &value), 0);
  struct Case {
    const char* text;
    int ok;
    int32_t value;
  };
  // The base follows the C prefixes: 0x1F is 31 and 017 is octal, 8 + 7 = 15. Trailing letters and
  // values too large for 32 bits are refused, while the largest 32-bit value still passes.
  const Case numbers[] = {{"42", 1, 42},        {"-7", 1, -7},       {"0x1F", 1, 31}, {"017", 1, 15},
                          {"12abc", 0, 0},       {"99999999999", 0, 0}, {"2147483647", 1, 2147483647}};
  for (const Case& c : numbers) {
    EXPECT_EQ(non_unique_value(in_, kWord, 1, c.text, &name, &value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(*static_cast<int32_t*>(value), c.value) << c.text;
      EXPECT_STREQ(name, c.text);
    }
  }
}

TEST_F(Chart, LettersInAndTextOut) {
  // The letters go in directly left of the given mark, so the chain becomes start, a, mark, b,
  // end.
  EXPECT_EQ(insert_string(in_, kInp, end_, "ab"), 1);
  const std::vector<uint32_t> ch = chain(kInp);
  ASSERT_EQ(ch.size(), 5u) << "two tokens with one new mark between";
  EXPECT_EQ(*rvm::tok_data(ch[1]), 1);
  EXPECT_EQ(*rvm::tok_data(ch[3]), 2);
  expect_linked(kInp);
  // Next to a token, a mark is put in first.
  EXPECT_EQ(insert_string(in_, kInp, end_, "c"), 1);
  // The c token and the mark that separates it from b add two nodes to the five.
  EXPECT_EQ(chain(kInp).size(), 7u);
  EXPECT_EQ(insert_string(in_, kInp, end_, "cz"), 0) << "a letter the stream does not have";
  EXPECT_EQ(chain(kInp).size(), 7u) << "a text that cannot be spelled leaves the chart as it was";
  EXPECT_EQ(insert_string(in_, kMs, end_, "a"), 0) << "not a letter stream";

  char buf[16];
  EXPECT_STREQ(extract_string(in_, kInp, start_, end_, buf, sizeof buf), "abc");
  // The capacity includes the closing zero, so 3 leaves room for two letters.
  EXPECT_STREQ(extract_string(in_, kInp, start_, end_, buf, 3), "ab") << "capacity bounds the text";
  // A range whose left end lies right of its right end gives null, not an empty text.
  EXPECT_EQ(extract_string(in_, kInp, end_, start_, buf, sizeof buf), nullptr);

  char key[rvm::kKeySize];
  EXPECT_EQ(extract(in_, start_, end_, kInp, key, 1), 1);
  // The key holds one byte per letter, the letter's index in the stream, and ends with a zero.
  EXPECT_STREQ(key, "\x01\x02\x03");
  EXPECT_EQ(extract(in_, start_, end_, kInp, key, 255), 1);
  EXPECT_STREQ(key, "") << "width 255 gives an empty key";
  // ch[2] is the mark between a and b, which was put into inp alone.
  EXPECT_EQ(extract(in_, ch[2], end_, kMs, key, 1), 0) << "the mark is not in that stream";
}

// Set and action stores of letter indices (a = 1, b = 2, c = 3).
class Dictionaries : public Chart {
 protected:
  void spell(const char* text) {
    // Clears inp alone before each word, so the text between the anchors is exactly the new one.
    // An empty text leaves the stream without tokens.
    ASSERT_EQ(initrvm(in_, 1, &kOnlyInp), 1);
    if (*text) {
      ASSERT_EQ(insert_string(in_, kInp, end_, text), 1);
    }
  }
  static constexpr uint8_t kOnlyInp = kInp;
};

TEST_F(Dictionaries, SetSearchFindsFirstMiddleAndLast) {
  // Entries are zero-terminated keys of varying length in ascending byte order.
  const unsigned char entries[] = {1, 2, 0, 2, 0, 2, 1, 0, 3, 0};  // "ab" "b" "ba" "c"
  auto* store = static_cast<unsigned char*>(pvv_arena_alloc(sizeof entries));
  std::memcpy(store, entries, sizeof entries);
  rvm_set_desc set{};
  set.store = pvv::ref(store);
  set.stream = kInp;
  // For a set the count is the size of the store in bytes, here 10, not the number of words. The
  // action store below counts its entries instead.
  set.count = sizeof entries;
  set.width = 1;
  struct Case {
    const char* word;
    int member;
  };
  // The misses cover the near cases: "a" is a prefix of an entry, "abc" extends one, "bb" falls
  // between two and "ca" lies after the last.
  const Case cases[] = {{"ab", 1}, {"b", 1}, {"ba", 1}, {"c", 1}, {"a", 0}, {"ca", 0}, {"bb", 0}, {"abc", 0}};
  for (const Case& c : cases) {
    spell(c.word);
    EXPECT_EQ(setdlookup(in_, start_, end_, &set, kInp), c.member) << c.word;
  }
  set.stream = kMs;
  spell("ab");
  EXPECT_EQ(setdlookup(in_, start_, end_, &set, kInp), 0) << "a set over a stream without byte values";
  pvv_arena_free(store);
}

TEST_F(Dictionaries, ActionSearchAnswersTheRecordAfterTheKey) {
  // Offsets, then entries "a" {1,0,7}, "ba" {0,2,-3}, "c" {2,2,100}.
  const unsigned char body[] = {1, 0, 1, 0, 7, 0, 2, 1, 0, 0, 2, 0xFD, 0xFF, 3, 0, 2, 2, 100, 0};
  // Offsets count from the end of this table, not from the start of the store. "a" takes 2 + 4 = 6
  // bytes and "ba" 3 + 4 = 7, which gives 0, 6 and 13.
  const int16_t offsets[] = {0, 6, 13};
  auto* store = static_cast<unsigned char*>(pvv_arena_alloc(sizeof offsets + sizeof body));
  std::memcpy(store, offsets, sizeof offsets);
  std::memcpy(store + sizeof offsets, body, sizeof body);
  rvm_act_desc act{};
  act.common.store = pvv::ref(store);
  act.common.stream = kInp;
  act.common.count = 3;
  act.common.width = 1;
  struct Case {
    const char* word;
    int label;  // 0: not found
    int left;
  };
  const Case cases[] = {{"a", 7, 1}, {"ba", -3, 0}, {"c", 100, 2}, {"b", 0, 0}, {"cc", 0, 0}};
  for (const Case& c : cases) {
    spell(c.word);
    const rvm_action* r = actdlookup(in_, start_, end_, &act);
    // Label 0 marks a miss in the table above. The answer is then null, so the field checks must
    // be skipped.
    if (c.label == 0) {
      EXPECT_EQ(r, nullptr) << c.word;
      continue;
    }
    ASSERT_NE(r, nullptr) << c.word;
    // The record is packed behind its key: its fields are read by value,
    // never bound to a reference (EXPECT_EQ takes its arguments by one).
    const int label = r->target_label, left = r->left_count;
    EXPECT_EQ(label, c.label) << c.word;
    EXPECT_EQ(left, c.left) << c.word;
  }
  pvv_arena_free(store);
}

}  // namespace
