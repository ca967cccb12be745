// Scans: moves, fences and scan flags, string and field tests, scan choices,
// the for-to loop steps and the set-dictionary test over the registers.
#include <gtest/gtest.h>

#include <functional>

#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "Engine/Runtime/rules/rvm_typed.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Runtime/chart_fixture.h"

namespace {

using chartfx::kInp;
using chartfx::kWord;

// Drives the scan calls directly on the small three-stream chart and reads the outcome from the
// scan state. A scan starts at the mark held in the left register, so a test sets that register,
// calls one of the setscan functions and then moves or tests. Most of these calls answer 0 for
// success and 1 for failure, while the loop steps answer 2 when the body is to run again. The
// choice tests first lay a base choice with starttest, whose label vback answers once no later
// choice is left.
class Scan : public chartfx::Chart {
 protected:
  // Writes the register directly as a settled place with no offset, so the next setscan call
  // starts exactly at this mark. A mark of 0 stands for a null register, from which setscan_r
  // answers 1.
  void at_lpta(uint32_t m) {
    rvm_location* l = rvm::lpta(in_);
    l->node = m;
    l->offset = 0;
    l->flags = rvm::kLocSettled;
  }
  void at_rpta(uint32_t m) {
    rvm_location* r = rvm::rpta(in_);
    r->node = m;
    r->offset = 0;
    r->flags = rvm::kLocSettled;
  }
  rvm_scan_state& scan() { return c_->scan; }
  // The cell is zeroed arena memory that holds a type and a mark. It is remembered in cells_,
  // which owns it, so callers never free it themselves.
  void* ptr_var(uint32_t m) {
    auto* cell = static_cast<unsigned char*>(pvv_arena_calloc(1, 8));
    cells_.push_back(cell);
    rvm::set_var_type(cell, rvm::kTypePointer);
    rvm::set_var_word(cell, static_cast<int32_t>(m));
    return cell;
  }
  // inp: start -a- m -b- end, answers m.
  uint32_t letters_ab() {
    // The middle mark has to exist first, because each token is inserted between two marks. The
    // values 1 and 2 index the fixture's letter table, giving a and b.
    const uint32_t m = mark(kInp, start_, end_);
    EXPECT_TRUE(token(kInp, start_, m, 1));
    EXPECT_TRUE(token(kInp, m, end_, 2));
    return m;
  }
  void TearDown() override {
    // The cells go back to the arena before the base teardown deletes the instance.
    for (void* c : cells_) pvv_arena_free(c);
    Chart::TearDown();
  }
  std::vector<void*> cells_;
  // As a one-entry fence list this puts the word stream in slot 0, which is why the tests below
  // read scan_flags(in_)[0] for it.
  const uint8_t word_only_[1] = {kWord};
};

TEST_F(Scan, AFreshScanMakesItsFirstMoveThroughTheFence) {
  const uint32_t m = mark(kInp, start_, end_);
  fence(in_, 1, word_only_);
  at_lpta(start_);  // the start mark lies in the fenced word stream
  ASSERT_EQ(setscan_r(in_, kInp), 0);
  EXPECT_EQ(scan().fresh, 1);
  EXPECT_EQ(advanc(in_), 0);
  EXPECT_EQ(scan().position, m);
  // Starts at the same mark as before but leaves the fresh flag unset. The start mark lies in the
  // fenced word stream, so the same move now answers 1 and the position stays put.
  ASSERT_EQ(setscan_nof_r(in_, kInp), 0);
  EXPECT_EQ(advanc(in_), 1) << "without the fresh flag the fence holds";
  EXPECT_EQ(scan().position, start_);
  fence(in_, 0, nullptr);
  EXPECT_EQ(advanc(in_), 0) << "an empty fence checks nothing";
}

TEST_F(Scan, AFenceBitBlocksUnlessItsScanFlagIsSet) {
  const uint32_t m1 = mark(kInp, start_, end_);
  const uint32_t m2 = mark(kInp, m1, end_);
  at_lpta(m1);
  // Sets a fence bit on the mark in the left register. The bit is kept apart from stream
  // membership, so m1 can be fenced for the word stream without having a place in it.
  addfence(in_, kWord);  // m1 does not lie in the word stream
  EXPECT_TRUE(rvm::fenced(in_, m1, kWord));
  fence(in_, 1, word_only_);
  ASSERT_EQ(setscan_nof_r(in_, kInp), 0);
  EXPECT_EQ(advanc(in_), 1);
  // Raises the word stream's scan flag for a single move. The move to m2 clears it again, so
  // another fenced mark would need a new pass.
  rvm::pass_fence(in_, kWord);
  EXPECT_EQ(advanc(in_), 0);
  EXPECT_EQ(scan().position, m2);
  EXPECT_EQ(rvm::scan_flags(in_)[0], 0) << "a move uses the flag up";
  remfence(in_, kWord);
  EXPECT_FALSE(rvm::fenced(in_, m1, kWord));
  EXPECT_TRUE(rvm::in_stream(in_, m1, kInp)) << "the stream bit of the link is kept";
}

TEST_F(Scan, MarkMovesStopAtTokensAndTokenMovesCrossThem) {
  at_lpta(start_);
  ASSERT_EQ(setscan_r(in_, kWord), 0);  // the word stream holds its initial token
  EXPECT_EQ(advanc(in_), 1);
  EXPECT_EQ(scan().position, start_);
  // The only word token spans start to end, so the mark move above had nowhere to go, while this
  // one crosses the token in one step.
  EXPECT_EQ(advance_tok(in_), 0);
  EXPECT_EQ(scan().position, end_);
  EXPECT_EQ(advance_tok(in_), 1) << "nothing follows the end mark";
  at_lpta(end_);
  ASSERT_EQ(setscan_l(in_, kWord), 0);
  // This call answers 1 when it has moved, the opposite sense to advance_tok, where 0 is success.
  // The scan was set leftwards, so it crosses from the end mark back to the start.
  EXPECT_EQ(vscanadvOverToken(in_, 1), 1);
  EXPECT_EQ(scan().position, start_);
  at_lpta(0);
  EXPECT_EQ(setscan_r(in_, kWord), 1) << "a null register starts no scan";
}

TEST_F(Scan, SetscanNeedsAMarkOfTheStream) {
  const uint32_t m = mark(kInp, start_, end_);
  at_lpta(m);
  // The mark was made in the input stream only, so a word scan cannot begin there although the
  // register holds a valid mark.
  EXPECT_EQ(setscan_r(in_, kWord), 1);
  EXPECT_EQ(setscan_r(in_, kInp), 0);
}

TEST_F(Scan, StringTestsCompareFieldZeroAlongTheScan) {
  letters_ab();
  const uint8_t ab[] = {1, 2};
  const uint8_t ac[] = {1, 3};
  at_lpta(start_);
  ASSERT_EQ(setscan_r(in_, kInp), 0);
  EXPECT_EQ(test_string_s(in_, kInp, 0, ab), 0);
  EXPECT_EQ(scan().position, start_) << "an empty string succeeds without moving";
  EXPECT_EQ(test_string_s(in_, kInp, 2, ab), 0);
  EXPECT_EQ(scan().position, end_);
  // The successful match left the scan at the end mark, so it has to be set again before the next
  // string is tried.
  ASSERT_EQ(setscan_r(in_, kInp), 0);
  EXPECT_EQ(test_string_s(in_, kInp, 2, ac), 1);
  EXPECT_EQ(test_string_s(in_, kInp, 3, ab), 1) << "the chart ends first";
  // 16-bit items: a 15-bit magnitude behind a sign bit.
  ASSERT_EQ(setscan_r(in_, kInp), 0);
  // Each item is stored high byte first: 0, 1 reads as 1 and 0, 2 reads as 2, the same letters a
  // and b as in the byte test.
  const uint8_t ab16[] = {0, 1, 0, 2};
  EXPECT_EQ(test_string_i(in_, kInp, 2, ab16), 0);
  ASSERT_EQ(setscan_r(in_, kInp), 0);
  // The high bit of 0x80 is the sign and the magnitude is 1, so the item reads as -1 and does not
  // equal the letter value 1.
  const uint8_t minus1[] = {0x80, 1};
  EXPECT_EQ(test_string_i(in_, kInp, 1, minus1), 1);
}

TEST_F(Scan, FieldTestsReadTheTokenNextToTheScan) {
  // A mark coincident with the start, in front of the initial token: the
  // field tests pass over it.
  ASSERT_NE(mark(kWord, start_, rvm::right(in_, start_, kWord)), 0u);
  at_lpta(start_);
  ASSERT_EQ(setscan_r(in_, kWord), 0);
  // The word stream's initial token: kind 0, count 7, stress 9.
  EXPECT_EQ(testFldeq(in_, kWord, 0, 0), 0);
  EXPECT_EQ(testFldeq(in_, kWord, 0, 1), 1);
  // Pushes field 2, the stress, which still has its default of 9. The slot read below holds the
  // value at byte 0 and its type at byte 4.
  ASSERT_EQ(npush_fld(in_, kWord, 2), 0);
  const auto* slots = static_cast<const unsigned char*>(pvv::at(rvm::library(in_)->value_stack));
  EXPECT_EQ(pvv::load<int16_t>(slots, 0), 9);
  EXPECT_EQ(pvv::load<int16_t>(slots, 4), rvm::kTypeShort);
  at_lpta(end_);
  ASSERT_EQ(setscan_r(in_, kWord), 0);
  EXPECT_EQ(testFldeq(in_, kWord, 0, 0), 1) << "no token after the end mark";
  EXPECT_EQ(npush_fld(in_, kWord, 0), 1);
}

TEST_F(Scan, SynchronisationFindsTheFirstMarkInEveryListedStream) {
  const uint32_t m1 = mark(kInp, start_, end_);
  const uint8_t both[] = {kInp, kWord};
  fence(in_, 1, word_only_);
  at_lpta(m1);
  ASSERT_EQ(setscan_r(in_, kInp), 0);
  starttest(in_, 1);
  // m1 lies in the input stream but not in the word stream, so the search runs on to the end mark,
  // the first one to the right that both streams share.
  EXPECT_EQ(test_synch(in_, 5, 2, both), 0);
  EXPECT_EQ(scan().position, end_);
  EXPECT_EQ(rvm::scan_flags(in_)[0], 1) << "the word stream's fence position is passed";
  EXPECT_EQ(rvm::scan_flags(in_)[3], 1) << "a stream off the fence list uses the spare slot";
  EXPECT_EQ(vback(in_, 0), 1u) << "the scan cannot go on past the end: the test's own choice answers";
  EXPECT_EQ(scan().position, end_);
  at_lpta(m1);
  ASSERT_EQ(setscan_l(in_, kInp), 0);
  EXPECT_EQ(test_synch(in_, 5, 1, word_only_), 0);
  EXPECT_EQ(scan().position, start_);
}

TEST_F(Scan, ScanChoicesRetryOneMarkFurtherAndTrailTheirVariable) {
  const uint32_t m1 = mark(kInp, start_, end_);
  const uint32_t m2 = mark(kInp, m1, end_);
  // The variable starts at the end mark, a value that neither savescptr call stores, so the last
  // check can tell a restored value from a leftover one.
  void* p = ptr_var(end_);
  at_lpta(start_);
  ASSERT_EQ(setscan_r(in_, kInp), 0);
  starttest(in_, 1);
  EXPECT_EQ(savescptr(in_, 9, p), 0);
  EXPECT_EQ(rvm::var_pointer(p), start_);
  EXPECT_EQ(vback(in_, 0), 9u);
  EXPECT_EQ(scan().position, m1) << "the saved scan came back and moved one mark";
  EXPECT_EQ(rvm::var_pointer(p), start_) << "the store itself stays until the trail is reached";
  EXPECT_EQ(savescptr(in_, 9, p), 0);
  EXPECT_EQ(vback(in_, 0), 9u);
  EXPECT_EQ(scan().position, m2);
  // The second retry was not followed by another savescptr, so no choice labelled 9 remains.
  // Backtracking reaches the base choice 1, and undoing the trail down to it takes p from m1 back
  // to the end mark.
  EXPECT_EQ(vback(in_, 0), 1u);
  EXPECT_EQ(rvm::var_pointer(p), end_) << "the trail gave the variable back";
}

TEST_F(Scan, ForToStepsOverTokensUpToTheEndMark) {
  const uint32_t m = letters_ab();
  void* from = ptr_var(start_);
  void* to = ptr_var(end_);
  // Labels 3, 4 and 11 are the failure, loop and body labels. The step over a ends at m, short of
  // the to mark, so the loop variable advances, label 11 is left pending and the answer is 2. The
  // step over b ends at the to mark and answers 0.
  EXPECT_EQ(forto_adv_r(in_, 3, 4, 11, kInp, from, to), 2);
  EXPECT_EQ(rvm::var_pointer(from), m);
  EXPECT_EQ(rvm::header(in_)->pending_branch, 11u);
  EXPECT_EQ(c_->in_test, 1);
  EXPECT_EQ(rvm::bt(in_)->failure_label, 3u);
  EXPECT_EQ(rvm::bt(in_)->loop_label, 4u);
  int32_t level = 0;
  EXPECT_EQ(backtrack_function(in_, &level), 11u) << "the next backtrack jumps into the body";
  EXPECT_EQ(forto_adv_r(in_, 3, 4, 11, kInp, from, to), 0) << "the next token ends at the to mark";
  EXPECT_EQ(rvm::header(in_)->pending_branch, 0u);
  void* nowhere = ptr_var(0);
  // A null loop variable gives no place to step from, so the answer is 1, distinct from the 0 of a
  // last token.
  EXPECT_EQ(forto_adv_r(in_, 3, 4, 11, kInp, nowhere, to), 1);
  void* word_start = ptr_var(start_);
  EXPECT_EQ(forto_adv_r(in_, 3, 4, 11, kWord, word_start, to), 0) << "one word token, ending at the to mark";
}

TEST_F(Scan, ForToUptoVisitsTokensFollowedByAnother) {
  const uint32_t m = letters_ab();
  void* from = ptr_var(start_);
  void* to = ptr_var(end_);
  EXPECT_EQ(forto_adv_upto_r(in_, 3, 4, 11, kInp, from, to), 2);
  EXPECT_EQ(rvm::var_pointer(from), m);
  // No backtrack runs here to take up the pending label, so it is cleared by hand. The zero
  // checked at the end then shows that the last step left none of its own.
  rvm::header(in_)->pending_branch = 0;
  EXPECT_EQ(forto_adv_upto_r(in_, 3, 4, 11, kInp, from, to), 0) << "b is the last token before the end";
  EXPECT_EQ(rvm::header(in_)->pending_branch, 0u);
}

TEST_F(Scan, ForAllContinuesFromAStartValue) {
  void* loop = ptr_var(end_);
  void* start = ptr_var(start_);
  starttest(in_, 1);
  // The start value is copied into the loop variable, which held the end mark before. The choice
  // laid by starttest does not stay above the stack base.
  EXPECT_EQ(forall_cont_from(in_, 6, 7, 0, loop, start), 2);
  EXPECT_EQ(rvm::var_pointer(loop), start_);
  EXPECT_EQ(rvm::library(in_)->stack_top, rvm::machine(in_)->stack_base) << "the stack is cut back";
  EXPECT_EQ(rvm::bt(in_)->failure_label, 6u);
  EXPECT_EQ(rvm::bt(in_)->loop_label, 7u);
}

TEST_F(Scan, FenceListsLongerThanTheChartAreCut) {
  const uint8_t many[] = {kWord, kInp, 2, 1, 0, 2};
  // Three streams leave room for three entries, so word, inp and 2 take slots 0, 1 and 2, and the
  // trailing 1, 0, 2 is dropped. Had it been read, the repeats could have given the streams other
  // slots.
  fence(in_, 6, many);
  EXPECT_EQ(rvm::bt(in_)->fence_length, 3);
  EXPECT_EQ(rvm::stream_positions(in_)[kWord], 0);
  EXPECT_EQ(rvm::stream_positions(in_)[kInp], 1);
  EXPECT_EQ(rvm::stream_positions(in_)[2], 2);
}

TEST_F(Scan, EveryFenceEntryRefusesAStreamTheChartDoesNotHave) {
  // The chart has streams 0-2: 3 would reach past a mark's links and the
  // fence arrays, and the list reads 255 for a stream number of -1.
  const uint32_t m1 = mark(kInp, start_, end_);
  at_lpta(m1);
  ASSERT_EQ(setscan_r(in_, kInp), 0);
  // The first entry is valid and only the second is refused, so the fence length of 0 checked
  // below also shows that no partial list is kept.
  const uint8_t past[] = {kWord, 3};
  const uint8_t wrapped[] = {255};
  struct Entry {
    const char* name;
    std::function<void()> call;
  };
  const Entry entries[] = {
      {"fence", [&] { fence(in_, 2, past); }},
      {"fence 255", [&] { fence(in_, 1, wrapped); }},
      {"typed fence", [&] { kavro61_typed_fence(0, in_, 2, past); }},
      {"addfence", [&] { addfence(in_, 3); }},
      {"addfence -1", [&] { addfence(in_, -1); }},
      {"remfence", [&] { remfence(in_, 3); }},
      {"remfence -1", [&] { remfence(in_, -1); }},
      {"test_synch", [&] { test_synch(in_, 5, 2, past); }},
  };
  for (const Entry& e : entries) {
    EXPECT_TRUE(raises(e.call)) << e.name;
    EXPECT_EQ(rvm::machine(in_)->error, 1u) << e.name;
    // The error stays set after a raise, so it is cleared for each entry; otherwise the next check
    // could pass on the previous entry's error.
    rvm::machine(in_)->error = 0;
    EXPECT_EQ(rvm::bt(in_)->fence_length, 0) << e.name << " leaves no fence behind";
  }
  for (int s = 0; s < 3; ++s) EXPECT_FALSE(rvm::fenced(in_, m1, s));
  EXPECT_EQ(scan().position, m1) << "the refused test did not move the scan";
}

TEST_F(Scan, ASetLookupOverARangeOffTheChartRaises) {
  // The left register asks for a place 50 ms right of a 10 ms chart.
  time_run({10});
  // This pointer is kept so that the same register can be rewritten for the second lookup, with an
  // offset of 10 that just reaches the end of the 10 ms run.
  rvm_location* l = rvm::lpta(in_);
  *l = rvm_location{start_, chartfx::kMs, 50, rvm::kLocOffset};
  at_rpta(end_);
  EXPECT_TRUE(raises([&] { setd_lookup(in_, kInp, 0); }));
  EXPECT_EQ(rvm::machine(in_)->error, 1u);
  rvm::machine(in_)->error = 0;
  // Within the chart the range forms; with no set to search the key is no
  // member of anything.
  *l = rvm_location{start_, chartfx::kMs, 10, rvm::kLocOffset};
  at_rpta(end_);
  EXPECT_FALSE(raises([&] { EXPECT_EQ(setd_lookup(in_, kInp, 0), 1); }));
}

}  // namespace
