// The input counting kernels on both kernel test programs.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "tests/Engine/Runtime/kernel_fixture.h"

namespace {

using kernelfx::Kernel;
using namespace tstk;

class Input : public Kernel {
 protected:
  // The letters of text on the input stream; answers the marks.
  std::vector<uint32_t> text(const std::string& t) { return letters(t); }
  // The cell index is a parameter because the counting kernels take two positions in one call.
  // With a shared cell, the second position would overwrite the first before the kernel ran.
  uint32_t ptr(int i, uint32_t position) { return var(i, rvm::kTypePointer, static_cast<int32_t>(position)); }
};

// With cumulative 0 the count replaces the variable, and with 1 it is added to what was there.
// From m[1] to m[4] lie three letters, so a variable at 7 becomes 10; the empty range 2..2 gives 0
// or leaves 7.
TEST_P(Input, CountsOfTokensBetweenPositions) {
  const std::vector<uint32_t> m = text("abc d");
  // A sync mark of another stream between two letters changes nothing.
  mark(kSyll, start_, end_);
  const uint32_t count = var(2, rvm::kTypeShort, 7);
  const struct {
    int from, to;
    int32_t cumulative, expected;
  } cases[] = {{0, 5, 0, 5}, {1, 3, 0, 2}, {2, 2, 0, 0}, {2, 2, 1, 7}, {1, 4, 1, 10}};
  for (const auto& c : cases) {
    // The kernel writes its result into this same cell, so it goes back to 7 before each row;
    // otherwise the cumulative rows would start from the previous row's count.
    rvm::set_var_short(pvv::at(count), 7);
    EXPECT_EQ(count_args(in_, ptr(0, m[c.from]), ptr(1, m[c.to]), count, kInp, c.cumulative), 0);
    EXPECT_EQ(short_of(count), c.expected) << c.from << ".." << c.to << " cumulative " << c.cumulative;
  }
  EXPECT_EQ(count_args(in_, ptr(0, m[0]), ptr(1, 0), count, kInp, 0), 94) << "an unset pointer";
  EXPECT_EQ(count_args(in_, ptr(0, m[0]), ptr(1, m[1]), 0, kInp, 0), 94) << "no count variable";
}

// Counting runs from count_mark to sentence_start and adds to counted_chars. From m[0] to m[3] are
// three letters, so 10 becomes 13.
TEST_P(Input, NormalizedCountsMoveTheLastCountedPosition) {
  const std::vector<uint32_t> m = text("abcd");
  set_word("sentence_start", static_cast<int32_t>(m[3]));
  set_short("counted_chars", 10);
  EXPECT_EQ(kavro61_input_normalized(in_, input()), 0);
  EXPECT_EQ(get_short("counted_chars"), 10) << "with the last counted position unset only the position is copied";
  EXPECT_EQ(static_cast<uint32_t>(get_word("count_mark")), m[3]);
  set_word("count_mark", static_cast<int32_t>(m[0]));
  EXPECT_EQ(kavro61_input_normalized(in_, input()), 0);
  EXPECT_EQ(get_short("counted_chars"), 13);
  // The total adds what the current position stands for: here the scan
  // from it meets the input end, so nothing more.
  set_word("input_end", static_cast<int32_t>(m[4]));
  set_word("count_mark", static_cast<int32_t>(m[1]));
  const uint32_t total = var(2, rvm::kTypeShort, 0);
  // The total first brings the normalized count up to date: m[1] to m[3] adds two letters to 13,
  // and both the global and the output variable show 15.
  EXPECT_EQ(kavro61_input_total(in_, total, input()), 0);
  EXPECT_EQ(get_short("counted_chars"), 15);
  EXPECT_EQ(short_of(total), 15);
}

// 40,000 characters between flushes: the 16-bit counts hold at 32767
// rather than wrapping round to a negative position.
TEST_P(Input, CountsPastSixteenBitsHoldAtTheirEdge) {
  // The run gives 40,001 marks, so m[40000] is the end of the text. Cut to 16 bits, 40,000 would
  // read as -25536.
  const std::vector<uint32_t> m = text(std::string(40000, 'a'));
  const uint32_t count = var(2, rvm::kTypeShort, 0);
  EXPECT_EQ(count_args(in_, ptr(0, m[0]), ptr(1, m[40000]), count, kInp, 0), 0);
  EXPECT_EQ(short_of(count), 32767);
  set_word("count_mark", static_cast<int32_t>(m[0]));
  set_word("sentence_start", static_cast<int32_t>(m[40000]));
  set_short("counted_chars", 0);
  EXPECT_EQ(kavro61_input_normalized(in_, input()), 0);
  EXPECT_EQ(get_short("counted_chars"), 32767);
  set_word("input_end", static_cast<int32_t>(m[40000]));
  const uint32_t total = var(3, rvm::kTypeShort, 0);
  // The global is already at 32767 here, so this call checks that the total stays at the edge as
  // well.
  EXPECT_EQ(kavro61_input_total(in_, total, input()), 0);
  EXPECT_EQ(short_of(total), 32767);
}

// A zero count_mark means that counting has no start yet. The outputs begin at the different
// values 4 and 5, so a write to either before the failure would show.
TEST_P(Input, TheSingleStretchCountFailsBeforeCountingHasAStart) {
  const std::vector<uint32_t> m = text("ab");
  set_word("count_mark", 0);
  const uint32_t counted = var(2, rvm::kTypeShort, 4), remaining = var(3, rvm::kTypeShort, 5);
  EXPECT_EQ(kavro61_input_single(in_, ptr(0, m[0]), ptr(1, m[1]), counted, remaining, input()), 94);
  EXPECT_EQ(short_of(counted), 4);
  EXPECT_EQ(short_of(remaining), 5);
}

// The result is input_char_count plus the variable's old value, the base, minus the value of the
// count token left of the position: 20 + 3 - 6 = 17. The 4 in counted_chars is not part of the
// sum; it matters here by being nonzero.
TEST_P(Input, UnnormalizedCountsFromTheCharacterCountTokenBeforeThePosition) {
  const std::vector<uint32_t> m = text("abcd");
  // One count token of 6 characters over the first two letters.
  over(kCount, m[0], m[2], 6);
  set_short("input_char_count", 20);
  const uint32_t count = var(2, rvm::kTypeShort, 3);
  // No input end: the count token left of the position decides.
  set_short("counted_chars", 4);
  EXPECT_EQ(kavro61_input_unnormalized(in_, ptr(0, m[2]), count, input()), 0);
  EXPECT_EQ(short_of(count), 20 + 3 - 6);
  rvm::set_var_short(pvv::at(count), 3);
  set_short("counted_chars", 0);
  // The zero in counted_chars drops the base of 3, which leaves 20 - 6 = 14. The variable was put
  // back to 3 first because the call before had overwritten it.
  EXPECT_EQ(kavro61_input_unnormalized(in_, ptr(0, m[2]), count, input()), 0);
  EXPECT_EQ(short_of(count), 20 - 6) << "with nothing normalized yet the base does not count";
  // A position whose scan reaches the input end stands for the base.
  set_word("input_end", static_cast<int32_t>(m[4]));
  rvm::set_var_short(pvv::at(count), 3);
  // Now that input_end is set, neither the 20 nor the token's 6 enters the result, and the base
  // stays 3 even though counted_chars is still 0.
  EXPECT_EQ(kavro61_input_unnormalized(in_, ptr(0, m[2]), count, input()), 0);
  EXPECT_EQ(short_of(count), 3);
  EXPECT_EQ(kavro61_input_unnormalized(in_, ptr(0, 0), count, input()), 94);
}

// Kind 1 gives 1 and 0 whether or not the modes differ. Kinds 2 to 4 write their pair just when
// current_language differs from lang_code_2, and kind 5 writes nothing.
TEST_P(Input, MinimumTokenValuesByKindAndMode) {
  set_short("mode2_min_first", 3);
  set_short("mode2_min_second", 4);
  const struct {
    int32_t kind;
    bool modes_differ;
    int16_t first, second;
  } cases[] = {{1, true, 1, 0}, {1, false, 1, 0}, {2, true, 3, 4}, {3, true, 4, 5}, {4, true, 6, 6},
               {5, true, -1, -1}, {2, false, -1, -1}, {3, false, -1, -1}, {4, false, -1, -1}};
  for (const auto& c : cases) {
    set_short("lang_code_2", 2);
    set_short("current_language", c.modes_differ ? 1 : 2);
    // No row that writes expects -1, so finding it afterwards means the kernel left the variable
    // alone. Such a call still answers 0, so the status does not tell whether a minimum was set.
    const uint32_t first = var(1, rvm::kTypeShort, -1);
    const uint32_t second = var(2, rvm::kTypeShort, -1);
    EXPECT_EQ(kavro61_input_minimum(in_, var(0, rvm::kTypeInt, c.kind), first, second, input()), 0);
    EXPECT_EQ(short_of(first), c.first) << "kind " << c.kind << " modes differ " << c.modes_differ;
    EXPECT_EQ(short_of(second), c.second) << "kind " << c.kind << " modes differ " << c.modes_differ;
  }
  // Offset 0 in place of the kind variable is a failure, unlike an unknown kind such as 5.
  EXPECT_EQ(kavro61_input_minimum(in_, 0, var(1, rvm::kTypeShort), var(2, rvm::kTypeShort), input()), 94);
}

// The count comes from the numbers stored in the word tokens, not from walking over them: first
// word 5, last word 7, so 7 - 5 + 1 = 3. The numbers must therefore rise by one from word to word.
TEST_P(Input, WordsInARangeFromTheirRunningNumbers) {
  const std::vector<uint32_t> m = text("abcdefgh");
  // Words 5, 6 and 7 over letters 1-2, 3-4 and 5-7.
  over(kWord, m[1], m[3], 5);
  // Neighbouring words share a mark, so m[3] is projected onto the word stream a second time, and
  // project expects that to succeed too.
  over(kWord, m[3], m[5], 6);
  over(kWord, m[5], m[8], 7);
  const uint32_t count = var(2, rvm::kTypeShort, 99);
  EXPECT_EQ(word_args(in_, ptr(0, m[1]), ptr(1, m[8]), count, nullptr), 0);
  EXPECT_EQ(short_of(count), 3);
  // A reversed range is not an error: the status is 0 and the count is written as 0.
  EXPECT_EQ(word_args(in_, ptr(0, m[5]), ptr(1, m[3]), count, nullptr), 0);
  EXPECT_EQ(short_of(count), 0) << "an end before the start";
  // With the layout, the count is kept while the third mode global equals
  // the second.
  set_short("lang_code_6", 6);
  set_short("current_language", 6);
  rvm::set_var_short(pvv::at(count), 99);
  // The old value 99 survives because current_language equals lang_code_6. The calls with a null
  // layout wrote a count without this check.
  EXPECT_EQ(word_args(in_, ptr(0, m[1]), ptr(1, m[8]), count, input()), 0);
  EXPECT_EQ(short_of(count), 99);
  set_short("current_language", 1);
  EXPECT_EQ(word_args(in_, ptr(0, m[1]), ptr(1, m[8]), count, input()), 0);
  EXPECT_EQ(short_of(count), 3);
}

// The text's tokens are a, b, space, c, space, so m[2] and m[4] each stand before a space. On
// success the kernel stores the mark after the space.
TEST_P(Input, SpaceInsideAndUppercase) {
  const std::vector<uint32_t> m = text("ab c ");
  const uint32_t after = var(2, rvm::kTypePointer, 0);
  EXPECT_EQ(kavro61_input_space(in_, ptr(0, m[2]), after), 0);
  EXPECT_EQ(static_cast<uint32_t>(word_of(after)), m[3]);
  EXPECT_EQ(kavro61_input_space(in_, ptr(0, m[1]), after), 94) << "not a space";
  // There is a space to the right of m[4] too, but it is refused because no token follows it.
  EXPECT_EQ(kavro61_input_space(in_, ptr(0, m[4]), after), 94) << "the last token of the stream";

  // Words tile the input: "ab", " c".
  over(kWord, m[0], m[2], 1);
  over(kWord, m[2], m[4], 2);
  // m[1] lies between a and b with no word mark on it, so it is strictly inside "ab". The other
  // three positions are marks of the word stream.
  EXPECT_EQ(kavro61_input_inside(in_, ptr(0, m[1])), 0);
  EXPECT_EQ(kavro61_input_inside(in_, ptr(0, m[0])), 94) << "the start of a word";
  EXPECT_EQ(kavro61_input_inside(in_, ptr(0, m[2])), 94) << "the start of a word";
  EXPECT_EQ(kavro61_input_inside(in_, ptr(0, m[4])), 94) << "the end of the last word";

  // The token is looked up once and its case byte read after each call, so both checks look at the
  // same b. A flag of 0 still answers 0, and a flag of 1 sets the byte to 2.
  const uint32_t letter = rvm::right(in_, m[1], kInp);
  EXPECT_EQ(kavro61_input_uppercase(in_, ptr(0, m[1]), var(1, rvm::kTypeShort, 0)), 0);
  EXPECT_EQ(rvm::tok_data(letter)[kInpCase], 0) << "flag 0 changes nothing";
  EXPECT_EQ(kavro61_input_uppercase(in_, ptr(0, m[1]), var(1, rvm::kTypeShort, 1)), 0);
  EXPECT_EQ(rvm::tok_data(letter)[kInpCase], 2);
}

INSTANTIATE_TEST_SUITE_P(Programs, Input, ::testing::Values(0, 1), kernelfx::program_name);

}  // namespace
