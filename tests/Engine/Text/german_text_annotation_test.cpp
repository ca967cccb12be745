/*
 * Checks that the German annotator turns UTF-8 text into phonetic blocks with the punctuation kept
 * in place, and that the input encoder turns it into Windows-1252. Both report through a return
 * code, a length that leaves out the closing NUL, and a byte offset into the UTF-8 input. Plain
 * cases go through a helper that supplies a buffer and gathers these results; cases about
 * capacity, null arguments and cancelling call the functions directly, since they need their own
 * buffers and pointers. The tests share only constant rows, so they can run in any order.
 */
#include "Engine/Text/german_text_annotation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "Engine/Text/lexicon_override.h"

namespace german_text_annotation_test {
namespace {

struct Result {
  int32_t code;
  std::string text;
  std::size_t length;
  std::size_t offset;
};

// The offset starts at 9999, beyond the end of these short inputs, so one that is never written
// cannot pass for an expected position. The text is filled only on code 0, because the buffer
// starts uninitialised.
Result annotate(const std::string& text, const kavro_override_table* table = nullptr) {
  char out[512];
  std::size_t n = 0, offset = 9999;
  const int32_t r = kavro_german_text_annotate_checked(text.data(), text.size(), out, sizeof out, &n, &offset, table,
                                                       nullptr, nullptr);
  return {r, r == 0 ? std::string(out, n) : std::string(), n, offset};
}

// Cancel callback that asks to stop on its first call; a nonzero return means cancel.
int32_t at_once(void*) { return 1; }

// Rows that the lexicon reads without the alternative speech path's
// readings: one a phonetic block, one plain text, which no source may pass.
const rvm_dict_entry kRows[] = {{"Tat", 3, "`[.1tat]", 8}, {"Xy", 2, "Xy", 2}};
const kavro_override_table kTable{kRows, 2};

TEST(GermanTextAnnotation, WordsBecomeBlocksAndPunctuationStays) {
  const Result r = annotate("Kontext, \"pers\xc3\xb6nlich\" (Tat)!", &kTable);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.text, "`[.0kOn.1tEkst], \"`[.0pEr.1z'oe'n.0lIX]\" (`[.1tat])!");
  const Result empty = annotate("");
  EXPECT_EQ(empty.code, 0);
  EXPECT_EQ(empty.length, 0u);
  std::size_t n = 99;
  EXPECT_EQ(kavro_german_text_annotate_checked("", 0, nullptr, 0, &n, nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(n, 0u);
}

TEST(GermanTextAnnotation, ACommonSentenceReadsWithoutATable) {
  const Result r = annotate("Guten Morgen! Es ist sch\xc3\xb6n, und der Hund ist nicht da.");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.text,
            "`[.1gu.0t@n] `[.1mOr.0g@n]! `[.1Es] `[.1Ist] `[.1S'oe'n], `[.1Unt] `[.1der] `[.1hUnt] `[.1Ist] "
            "`[.1nIXt] `[.1da].");
}

TEST(GermanTextAnnotation, SizeQueryThenTooSmallThenEnough) {
  const std::string text = "Tat, Kontext.";
  std::size_t n = 0;
  ASSERT_EQ(kavro_german_text_annotate_checked(text.data(), text.size(), nullptr, 0, &n, nullptr, &kTable, nullptr,
                                               nullptr),
            0);
  // The length without the NUL: 8 for Tat's block, 2 for the comma and blank, 15 for Kontext's
  // block and 1 for the full stop.
  EXPECT_EQ(n, 26u);
  std::string out(n + 1, 'x');
  std::size_t m = 0;
  // A capacity of 26 is one short, since the NUL needs a place too. The call still reports the
  // needed length and writes nothing, not even a partial result.
  EXPECT_EQ(kavro_german_text_annotate_checked(text.data(), text.size(), out.data(), n, &m, nullptr, &kTable, nullptr,
                                               nullptr),
            -3);
  EXPECT_EQ(m, n);
  EXPECT_EQ(out, std::string(n + 1, 'x'));
  EXPECT_EQ(kavro_german_text_annotate_checked(text.data(), text.size(), out.data(), n + 1, &m, nullptr, &kTable,
                                               nullptr, nullptr),
            0);
  EXPECT_EQ(out, std::string("`[.1tat], `[.0kOn.1tEkst].") + '\0');
}

// Code -1 marks a character or argument that is refused, -2 a word whose reading is no phonetic
// block, such as the plain-text row Xy. In the fourth case Xy is at index 16 of the encoded text
// but at byte 18 of the input, as the decomposed umlaut takes three bytes there and one when
// encoded.
TEST(GermanTextAnnotation, ErrorsAtTheirUtf8Offsets) {
  struct Case {
    std::string text;
    int32_t code;
    std::size_t offset;
  };
  // "o" + U+0308 is one letter of the encoded text, so the bytes after it
  // are found again at their own offsets.
  const Case cases[] = {
      {"Kontext 5", -1, 8},
      {"perso\xcc\x88nlich 5", -1, 13},
      {"pers\xc3\xb6nlich Xy", -2, 12},
      {"perso\xcc\x88nlich, Tat Xy.", -2, 18},
      {"Tat \xce\xa9", -1, 4},   // a Greek letter Windows-1252 lacks
      {"Tat \xc3", -1, 4},       // a broken sequence
      {"Tat \xc3\xa9", -1, 4},   // é is Windows-1252 but no German letter
      {"Tat_Tat", -1, 3},
      {std::string("Ta\0t", 4), -1, 2},  // a NUL inside a word
  };
  for (const Case& c : cases) {
    const Result r = annotate(c.text, &kTable);
    EXPECT_EQ(r.code, c.code) << c.text;
    EXPECT_EQ(r.offset, c.offset) << c.text;
  }
  std::size_t n = 0;
  // Claims one row but has no row pointer, so the table itself is refused although the text is
  // readable.
  const kavro_override_table rowless{nullptr, 1};
  EXPECT_EQ(annotate("Tat.", &rowless).code, -1);
  EXPECT_EQ(kavro_german_text_annotate_checked("Tat", 3, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr), -1);
  EXPECT_EQ(kavro_german_text_annotate_checked(nullptr, 3, nullptr, 0, &n, nullptr, nullptr, nullptr, nullptr), -1);
}

// On cancelling, both the buffer and the length keep what the caller had in them.
TEST(GermanTextAnnotation, CancelledAtOnceLeavesTheBufferAlone) {
  char out[64];
  std::memset(out, 'x', sizeof out);
  std::size_t n = 7;
  EXPECT_EQ(kavro_german_text_annotate_checked("Kontext.", 8, out, sizeof out, &n, nullptr, nullptr, at_once, nullptr),
            1);
  EXPECT_EQ(out[0], 'x');
  EXPECT_EQ(n, 7u);
}

TEST(GermanTextAnnotation, UtfOffsetCountsADecomposedUmlautOnce) {
  using german_text_annotation::utf8_offset;
  const std::string text = "Mo\xcc\x88we \xc3\xa4";
  // Indexes count encoded characters: M, ö, w, e, blank, ä. Index 2 is the w, at byte 4 after M
  // and the three bytes of the ö; index 6 is one past the last and gives the text's size.
  EXPECT_EQ(utf8_offset(text.data(), text.size(), 2, nullptr, nullptr), 4u);
  EXPECT_EQ(utf8_offset(text.data(), text.size(), 5, nullptr, nullptr), 7u);
  EXPECT_EQ(utf8_offset(text.data(), text.size(), 6, nullptr, nullptr), text.size());
  EXPECT_EQ(utf8_offset(text.data(), text.size(), 1, at_once, nullptr), UINT64_MAX);
}

TEST(GermanTextAnnotation, InputEncoding) {
  char out[16];
  std::size_t n = 0, offset = 0;
  EXPECT_EQ(kavro_german_input_encode_checked("Tu\xcc\x88r \xe2\x82\xac", 9, out, sizeof out, &n, &offset, nullptr,
                                              nullptr),
            0);
  EXPECT_EQ(std::string(out, n + 1), std::string("T\xfcr \x80") + '\0');
  // Three characters and the NUL need 4 bytes. Too small is -2 here, where the annotator returns
  // -3, and a null buffer gets the same code instead of counting as a size query.
  EXPECT_EQ(kavro_german_input_encode_checked("T\xc3\xbcr", 4, out, 3, &n, &offset, nullptr, nullptr), -2);
  EXPECT_EQ(n, 3u);
  EXPECT_EQ(kavro_german_input_encode_checked("T\xc3\xbcr", 4, nullptr, 0, &n, &offset, nullptr, nullptr), -2);
  EXPECT_EQ(kavro_german_input_encode_checked("ab\xce\xa9", 4, out, sizeof out, &n, &offset, nullptr, nullptr), -1);
  EXPECT_EQ(offset, 2u);
  std::memset(out, 'x', sizeof out);
  EXPECT_EQ(kavro_german_input_encode_checked("Tat", 3, out, sizeof out, &n, &offset, at_once, nullptr), 1);
  EXPECT_EQ(out[0], 'x');
}

}  // namespace
}  // namespace german_text_annotation_test
