// Chart edits: ranges, token runs, time splits, projection, deletion,
// marking, the insertion trace and the index callbacks.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <cstdio>
#include <sstream>

#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "tests/Engine/Runtime/chart_fixture.h"

namespace {

using chartfx::Chart;
using chartfx::kInp;
using chartfx::kMs;
using chartfx::kWord;

// Every field is reset before the place is written, so an offset or flag left by an earlier edit
// in the same test cannot shift the new place.
void settle(rvm_location* l, uint32_t node, uint8_t stream) {
  *l = rvm_location{};
  l->node = node;
  l->stream = stream;
  l->flags = rvm::kLocSettled;
}

// The field-0 values of the tokens of a chain.
std::vector<int> letters(int s, const std::vector<uint32_t>& ch) {
  // Marks are skipped, so the result shows the order and values of the tokens but not the marks
  // around them; tests check those apart. The time stream is read as a signed 16-bit value, the
  // other streams as the first byte of the token data.
  std::vector<int> out;
  for (uint32_t x : ch)
    if (rvm::is_token(x)) out.push_back(s == kMs ? pvv::load<int16_t>(rvm::tok_data(x)) : *rvm::tok_data(x));
  return out;
}

// A literal is a type tag followed by values, and the length counts the tag: 4 bytes here make
// three one-byte tokens. The test places just lpta for insert_r, which sets both registers around
// the last token.
TEST_F(Chart, InsertRightLeavesARunBetweenNewMarks) {
  rvm_location* l = rvm::lpta(in_);
  rvm_location* r = rvm::rpta(in_);
  settle(l, start_, kInp);
  const uint8_t literal[] = {rvm::kLitBytes, 1, 2, 3};
  EXPECT_EQ(insert_r(in_, kInp, 4, literal, 0), 0);
  // With tokens at 1, 3 and 5, the marks are at 0, 2, 4, 6 and 7. The mark at 6 is new and
  // coincides with end_, since no token separates them.
  const std::vector<uint32_t> ch = chain(kInp);
  ASSERT_EQ(ch.size(), 8u);  // start t m t m t g end
  EXPECT_EQ(letters(kInp, ch), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(r->node, ch[6]) << "rpta on the mark after the last token";
  EXPECT_EQ(l->node, ch[4]) << "lpta on the mark before the last token";
  EXPECT_EQ(ch[7], end_);
  expect_linked(kInp);

  // insert_l mirrors it: a new mark left of rpta starts the run.
  settle(r, end_, kMs);
  // Each value takes two bytes, high byte first: 0x80 0x02 is the sign bit with magnitude 2, so
  // -2, where two's complement would give -32766. The tag and two values make the length 5.
  const uint8_t two[] = {rvm::kLitShort, 0x80, 0x02, 0x00, 0x03};  // -2 and 3, sign and magnitude
  EXPECT_EQ(insert_l(in_, kMs, 5, two, 0), 0);
  const std::vector<uint32_t> after = chain(kMs);
  ASSERT_EQ(after.size(), 6u);  // start g t m t end
  EXPECT_EQ(letters(kMs, after), (std::vector<int>{-2, 3}));
  // The tokens are at 2 and 4, so the mark at 3 is the left mark of the last token, the same place
  // for lpta as after insert_r.
  EXPECT_EQ(l->node, after[3]);
  EXPECT_EQ(r->node, end_) << "rpta stays where it was";
}

// A literal with a tag and no values inserts nothing and just removes what lies between the
// registers. The result is 1 even when there was nothing to remove, and 0 for a tag that is not
// accepted.
TEST_F(Chart, TagOnlyLiteralClearsNonAdjacentRegisters) {
  const uint32_t a = mark(kInp, start_, end_);
  ASSERT_TRUE(token(kInp, start_, a, 1));
  ASSERT_TRUE(token(kInp, a, end_, 2));
  const uint8_t tag[] = {rvm::kLitBytes};
  // Taken before the edit, so the chain check proves that this very node survives, not a new token
  // of equal value.
  const uint32_t t2 = rvm::right(in_, a, kInp);
  settle(rvm::lpta(in_), start_, kInp);
  settle(rvm::rpta(in_), a, kInp);
  EXPECT_EQ(ins_tokens(in_, kInp, tag, 1), 1);
  EXPECT_EQ(chain(kInp), (std::vector<uint32_t>{start_, a, t2, end_})) << "the token between is gone";
  const uint32_t before = rvm::right(in_, start_, kInp);
  EXPECT_EQ(ins_tokens(in_, kInp, tag, 1), 1);
  EXPECT_EQ(rvm::right(in_, start_, kInp), before) << "adjacent registers: nothing changes";
  const uint8_t bad[] = {198, 1};
  EXPECT_EQ(ins_tokens(in_, kInp, bad, 2), 0);
}

// A split offset counts to the right of the mark when positive and to the left when negative. The
// 100 is cut 30 after the start into 30 and 70, then 20 before the end, which cuts the 70 into 50
// and 20. The total stays 100 through each split and merge.
TEST_F(Chart, TimeSplitsAndMerges) {
  std::vector<uint32_t> m = time_run({100});
  const uint32_t g = vsplit_time(in_, kMs, start_, 30);
  ASSERT_NE(g, 0u);
  EXPECT_EQ(letters(kMs, chain(kMs)), (std::vector<int>{30, 70}));
  EXPECT_EQ(chain(kMs)[2], g);
  const uint32_t h = vsplit_time(in_, kMs, end_, -20);
  EXPECT_EQ(letters(kMs, chain(kMs)), (std::vector<int>{30, 50, 20}));
  EXPECT_EQ(chain(kMs)[4], h);

  // Taking out a mark between two time tokens joins them.
  EXPECT_EQ(vdel_1pt(in_, kMs, g), 1);
  // The 30 and 50 on either side of g become one 80, so h keeps its time.
  EXPECT_EQ(letters(kMs, chain(kMs)), (std::vector<int>{80, 20}));
  expect_linked(kMs);
  EXPECT_EQ(spine(), (std::vector<uint32_t>{start_, h, end_})) << "the mark is freed and off the spine";
  // A null mark answers 0, but start_ answers 1 although it stays in the chain. The return value
  // therefore does not tell whether the mark is gone.
  EXPECT_EQ(vdel_1pt(in_, kMs, 0), 0);
  EXPECT_EQ(vdel_1pt(in_, kMs, start_), 1);
  EXPECT_EQ(chain(kMs).front(), start_) << "the anchors stay in every stream";
  // The back link is checked apart, because a chain that reads correctly from left to right would
  // not show it wrong.
  EXPECT_EQ(rvm::tok_left(rvm::right(in_, start_, kMs)), start_);
}

// The chain begins as start a t b t c end. vdel_2pt keeps the two marks it is given and removes
// what lies between them; it answers 1 when done, where delete_2pt answers 0.
TEST_F(Chart, DeletionFreesTokensAndMarksOfOneStream) {
  const uint32_t a = mark(kInp, start_, end_);
  const uint32_t b = mark(kInp, a, end_);
  const uint32_t c = mark(kInp, b, end_);
  ASSERT_TRUE(token(kInp, a, b, 1));
  ASSERT_TRUE(token(kInp, b, c, 2));
  EXPECT_EQ(vdel_2pt(in_, kInp, a, b), 1);
  EXPECT_EQ(rvm::right(in_, a, kInp), b) << "the token between is gone, the marks adjacent";
  EXPECT_EQ(rvm::left(in_, b, kInp), a);
  // A mark of one stream leaves the chart with its stream.
  EXPECT_EQ(vdel_1pt(in_, kInp, b), 1);
  EXPECT_EQ(chain(kInp).size(), 5u);  // start a t c end
  EXPECT_EQ(rvm::tok_left(chain(kInp)[2]), a) << "the nodes around it are joined";
  EXPECT_EQ(spine(), (std::vector<uint32_t>{start_, a, c, end_}));
  expect_linked(kInp);
  // A mark in two streams stays in the other one.
  ASSERT_EQ(vproject(in_, c, start_, end_, kMs), 1);
  // The flag is clear while c is in both inp and ms. It must be set again when the deletion below
  // takes c out of inp.
  EXPECT_EQ(rvm::word(c, 1) & rvm::kSingleStream, 0u);
  // Here a is in inp alone and leaves the spine, while c is still held by the time stream.
  EXPECT_EQ(vdel_2pt(in_, kInp, start_, end_), 1);
  EXPECT_EQ(chain(kInp), (std::vector<uint32_t>{start_, end_}));
  EXPECT_EQ(chain(kMs), (std::vector<uint32_t>{start_, c, end_}));
  EXPECT_EQ(rvm::word(c, 1) & rvm::kSingleStream, rvm::kSingleStream) << "flags follow the streams left";
  EXPECT_EQ(spine(), (std::vector<uint32_t>{start_, c, end_}));
}

// In the run modes lpta is the input and both registers are the output, so rpta needs no value
// until the two-register case. The result is 0 when a range was formed and 1 when there is none.
TEST_F(Chart, RangeModesFromTheLeftRegister) {
  rvm_location* l = rvm::lpta(in_);
  rvm_location* r = rvm::rpta(in_);
  const uint32_t a = mark(kInp, start_, end_);
  ASSERT_TRUE(token(kInp, start_, a, 1));
  ASSERT_TRUE(token(kInp, a, end_, 2));

  settle(l, a, kInp);
  EXPECT_EQ(vrange_2pt(in_, l, r, kInp, rvm::kRangeRun), 0);
  EXPECT_EQ(l->node, a);
  EXPECT_EQ(rvm::right(in_, a, kInp), r->node) << "a lone mark gets an empty interval right after it";
  // Kept in a local because later calls overwrite the register.
  const uint32_t fresh = r->node;

  // The chain is now start t a fresh t end, with a and fresh coincident. Starting from the right
  // one gives the same pair back.
  settle(l, fresh, kInp);
  EXPECT_EQ(vrange_2pt(in_, l, r, kInp, rvm::kRangeRun), 0);
  EXPECT_EQ(l->node, a) << "a run widens to its ends";
  EXPECT_EQ(r->node, fresh);

  // No mark can follow end_, and a token lies directly before it, so the new mark goes between
  // that token and end_.
  settle(l, end_, kInp);
  EXPECT_EQ(vrange_2pt(in_, l, r, kInp, rvm::kRangeRun), 0);
  EXPECT_EQ(r->node, end_) << "at the chart end the interval lies before it";
  EXPECT_EQ(rvm::right(in_, l->node, kInp), end_);

  settle(l, start_, kInp);
  EXPECT_EQ(vrange_2pt(in_, l, r, kInp, rvm::kRangeRunToLeft), 1) << "nothing lies left of the start";
  settle(l, end_, kInp);
  EXPECT_EQ(vrange_2pt(in_, l, r, kInp, 1), 1) << "nothing lies right of the end";

  settle(l, a, kInp);
  settle(r, a, kInp);
  EXPECT_EQ(vrange_2pt(in_, l, r, kInp, rvm::kRangeTwoRegisters), 1) << "one place is no range";
  EXPECT_EQ(delete_2pt(in_, kInp, rvm::kRangeTwoRegisters), 1);
  settle(r, end_, kInp);
  // The range from a to end_ holds fresh, the second token and the mark made before end_, and all
  // three go. mark_right_of passes over tokens, so the is_mark check below is what shows that the
  // token is gone.
  EXPECT_EQ(delete_2pt(in_, kInp, rvm::kRangeTwoRegisters), 0);
  EXPECT_EQ(rvm::mark_right_of(in_, a, kInp), end_);
  EXPECT_TRUE(rvm::is_mark(rvm::right(in_, a, kInp))) << "only marks remain after a";
  expect_linked(kInp);
}

TEST_F(Chart, RangesProjectTheirEndsIntoTheTargetStream) {
  // A range in the time stream, edited in inp: both ends become inp marks.
  const std::vector<uint32_t> m = time_run({30, 40});
  rvm_location* l = rvm::lpta(in_);
  rvm_location* r = rvm::rpta(in_);
  settle(l, m[1], kMs);
  settle(r, end_, kMs);
  const uint8_t run[] = {rvm::kLitBytes, 3};
  // This call takes the bare values and their count, without the tag, hence run + 1 and a count of
  // 1.
  EXPECT_EQ(insert_2pt_s(in_, kInp, 1, run + 1, 0), 0);
  EXPECT_TRUE(rvm::in_stream(in_, m[1], kInp));
  EXPECT_EQ(letters(kInp, chain(kInp)), (std::vector<int>{3}));
  EXPECT_EQ(chain(kInp), (std::vector<uint32_t>{start_, m[1], chain(kInp)[2], end_}));
  expect_linked(kInp);
  expect_linked(kMs);
  // A place inside a time token is split before it is projected.
  l->node = start_;
  // Offset 10 with kLocOffset names a place inside the 30; settle cannot express it, as it clears
  // the offset.
  l->offset = 10;
  l->flags = rvm::kLocOffset;
  settle(r, m[1], kMs);
  // No inp token lies between that place and m[1], so there is no field to set. Forming the range
  // still cuts the 30 into 10 and 20: an edit of one stream can change another.
  EXPECT_EQ(mark_s(in_, kInp, 0, 2, 0), 0);
  EXPECT_EQ(letters(kMs, chain(kMs)), (std::vector<int>{10, 20, 40}));
  EXPECT_TRUE(rvm::in_stream(in_, l->node, kInp));
}

// Both projection calls answer 0 for a refusal and 1 when the mark is in the stream afterwards.
// The token must come through uncut, which the final link check covers.
TEST_F(Chart, ProjectionRefusesToCutAToken) {
  const uint32_t a = mark(kMs, start_, end_);
  ASSERT_TRUE(token(kInp, start_, end_, 1));
  EXPECT_EQ(vdef_proj(in_, a, kInp), 0) << "a lies inside the inp token";
  EXPECT_EQ(vproject(in_, a, chain(kInp)[1], chain(kInp)[1], kInp), 0) << "neither neighbour is a mark";
  EXPECT_EQ(vdef_proj(in_, 0, kInp), 0);
  EXPECT_EQ(vdef_proj(in_, a, kMs), 1) << "already there";
  EXPECT_EQ(vdef_proj(in_, a, kWord), 0) << "the word token covers the chart";
  expect_linked(kInp);
}

TEST_F(Chart, MarkingSetsAFieldOverTheRange) {
  // Three word tokens; mark the first two.
  const uint32_t w = chain(kWord)[1];
  // A fresh chart already holds one word token, w. Two marks and two more tokens extend the chain
  // to start w a t b t end, so registers on start_ and b cover the first two tokens.
  const uint32_t a = mark(kWord, w, end_);
  const uint32_t b = mark(kWord, a, end_);
  ASSERT_TRUE(token(kWord, a, b, 1));
  ASSERT_TRUE(token(kWord, b, end_, 1));
  settle(rvm::lpta(in_), start_, kWord);
  settle(rvm::rpta(in_), b, kWord);
  EXPECT_EQ(mark_s(in_, kWord, 0, 2, 0), 0);
  std::vector<int> kinds = letters(kWord, chain(kWord));
  EXPECT_EQ(kinds, (std::vector<int>{2, 2, 1})) << "mark_s sets the byte field";
  // The last node is end_, so the one before it is the third token, outside the range.
  const uint32_t last = chain(kWord)[chain(kWord).size() - 2];

  // A variable holds its 16-bit type at byte 0 and, for a short, the value at byte 2.
  unsigned char var[4];
  pvv::store<int16_t>(var, 0, rvm::kTypeShort);
  pvv::store<int16_t>(var, 2, 44);
  settle(rvm::lpta(in_), start_, kWord);
  settle(rvm::rpta(in_), b, kWord);
  EXPECT_EQ(mark_v(in_, kWord, 1, var, 0), 0);
  EXPECT_EQ(pvv::load<int16_t>(rvm::tok_data(w) + 2), 44);
  EXPECT_NE(pvv::load<int16_t>(rvm::tok_data(last) + 2), 44) << "the token after the range keeps its count";
  EXPECT_EQ(pvv::load<int16_t>(var, 2), 44) << "a short variable keeps its value";
  // The result is 0 although nothing was set, so a caller cannot learn from it that the field was
  // skipped.
  EXPECT_EQ(mark_s(in_, kWord, 1, 3, 0), 0);
  EXPECT_EQ(pvv::load<int16_t>(rvm::tok_data(w) + 2), 44) << "mark_s only sets byte fields";
}

TEST_F(Chart, InsertingAVariableConvertsToTheStreamType) {
  rvm_location* l = rvm::lpta(in_);
  rvm_location* r = rvm::rpta(in_);
  unsigned char var[8] = {};
  pvv::store<int16_t>(var, 0, rvm::kTypeInt);
  // An int variable keeps its value at byte 4. The -1 lies where a short would have its value, so
  // a conversion that ignored the type would give -1, not 25.
  pvv::store<int16_t>(var, 2, -1);
  pvv::store<int32_t>(var, 4, 25);
  settle(l, start_, kMs);
  settle(r, end_, kMs);
  EXPECT_EQ(insert_2ptv(in_, kMs, var, 0), 0);
  EXPECT_EQ(letters(kMs, chain(kMs)), (std::vector<int>{25}));
  // Registers out of order are no range to fill.
  settle(l, end_, kMs);
  settle(r, start_, kMs);
  EXPECT_EQ(insert_2ptv(in_, kMs, var, 0), 1);
}

TEST_F(Chart, IndexCallbacksReachTheLinkRecord) {
  // The callbacks must be lambdas without captures to become plain function pointers, so they can
  // reach these results just because they are static.
  static int got_value = 0;
  static void* got_data = nullptr;
  static uint32_t got_arg = 0;
  unsigned char var[4];
  pvv::store<int16_t>(var, 0, rvm::kTypeShort);
  pvv::store<int16_t>(var, 2, 17);
  EXPECT_EQ(wordIndexCallback(in_, var), 0) << "no callback: nothing happens";
  rvm_linkbuf* lb = rvm::linkbuf_of(in_);
  ASSERT_NE(lb, nullptr);
  int tag = 0;
  // The unary plus turns the lambda into a function pointer, which the cast needs. The two
  // callbacks take their arguments in opposite order: value then data here, data then argument for
  // the user index.
  lb->word_index_callback.function = reinterpret_cast<rvm_generic_fn>(+[](int32_t v, void* d) {
    got_value = v;
    got_data = d;
  });
  lb->word_index_callback.data = &tag;
  lb->user_index_callback.function = reinterpret_cast<rvm_generic_fn>(+[](void* d, uint32_t a) {
    got_data = d;
    got_arg = a;
  });
  lb->user_index_callback.data = &got_value;
  EXPECT_EQ(wordIndexCallback(in_, var), 0);
  EXPECT_EQ(got_value, 17);
  EXPECT_EQ(got_data, &tag);
  EXPECT_EQ(userIndexCallback(in_, 99), 0);
  EXPECT_EQ(got_arg, 99u);
  EXPECT_EQ(got_data, &got_value);
  // The record must not keep a pointer to tag, which ends with this test.
  lb->word_index_callback = {};
  lb->user_index_callback = {};
}

// The trace file is process-wide and opened once, so each case runs in a
// fresh process of its own.
class InsertTrace : public Chart {};

// The threadsafe style starts the test binary again for the child, so the child has not opened the
// trace yet and sees the variable set before its first insertion.
TEST_F(InsertTrace, WritesOneLinePerInsertionWhenNamed) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string path = ::testing::TempDir() + "pv_insert_tap.txt";
  // Removes a file left by an earlier run, so the text read below comes from this child.
  std::filesystem::remove(path);
  EXPECT_EXIT(
      {
        setenv("PVV_INSERT_TAP", path.c_str(), 1);
        unsigned char var[4];
        pvv::store<int16_t>(var, 0, rvm::kTypeShort);
        pvv::store<int16_t>(var, 2, 25);
        settle(rvm::lpta(in_), start_, kMs);
        settle(rvm::rpta(in_), end_, kMs);
        std::exit(insert_2ptv(in_, kMs, var, 0));
      },
      ::testing::ExitedWithCode(0), "");
  std::ifstream f(path);
  std::stringstream text;
  text << f.rdbuf();
  const std::string line = text.str();
  const std::string head = "ins field 2\tkind -4\tvalue 25\tbetween ";
  unsigned left = 0, right = 0;
  char tail = 0;
  EXPECT_EQ(line.compare(0, head.size(), head), 0) << line;
  // The min keeps the pointer inside the string when the line is shorter than the expected head.
  // The %c takes the character right after the second number, which must be the newline.
  EXPECT_EQ(std::sscanf(line.c_str() + std::min(line.size(), head.size()), "%u %u%c", &left, &right, &tail), 3) << line;
  EXPECT_EQ(tail, '\n');
  EXPECT_NE(left, right) << "the two register marks";
  EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << "one line for one insertion";
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0077, 0u) << "the trace of spoken text is for its owner only";
  std::filesystem::remove(path);
}

// The variable may be inherited from the environment, so the child unsets it before the insertion.
// Exit code 0 needs both a successful insertion and an unchanged count of open descriptors.
TEST_F(InsertTrace, StaysOffWhenUnset) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        unsetenv("PVV_INSERT_TAP");
        auto fds = [] {
          // The directory iterator holds a descriptor of its own, which is in both counts and so
          // cancels out.
          int n = 0;
          for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
          return n;
        };
        const int before = fds();
        unsigned char var[4];
        pvv::store<int16_t>(var, 0, rvm::kTypeShort);
        pvv::store<int16_t>(var, 2, 25);
        settle(rvm::lpta(in_), start_, kMs);
        settle(rvm::rpta(in_), end_, kMs);
        const int r = insert_2ptv(in_, kMs, var, 0);
        std::exit(r == 0 && fds() == before ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
