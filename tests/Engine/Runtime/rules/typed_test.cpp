// The typed rule operations: the link index is only a name, results are
// forwarded, hidden or turned into offsets as each row says, the register
// stores and the set-dictionary test.
#include <gtest/gtest.h>

#include <cstring>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/io/rvm_print.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/program/rvm_start.h"
#include "Engine/Runtime/rules/rvm_typed.h"
#include "tests/Engine/Runtime/chart_fixture.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"

namespace {

using Typed = chartfx::Chart;

// Both link numbers, 1 and 97, run the same push and pop and must meet the same numbers. Each pass
// ends with the top where it began, so the second starts from the same state as the first.
TEST_F(Typed, TheLinkIndexIsOnlyAName) {
  // The same push and pop through two different call sites.
  for (int32_t link : {1, 97}) {
    rvm_library* lib = rvm::library(in_);
    // The choice stack grows downward: the push lowers the top by 8 and the pop raises it again.
    // The pop answers the offset the record had while it was on the stack, that is top - 8, not
    // the new top.
    const uint32_t top = lib->stack_top;
    EXPECT_EQ(kavro61_typed_bspush_ca(link, in_, 0x4242), 0);
    const uint32_t pushed = lib->stack_top;
    EXPECT_EQ(pushed, top - 8) << "a choice record is 8 bytes";
    EXPECT_EQ(kavro61_typed_bspop_boa(link, in_), pushed) << "the popped record's arena offset";
    EXPECT_EQ(lib->stack_top, top) << "link " << link;
  }
}

TEST_F(Typed, PopAtTheBottomAnswersTheBottomRecordAndNullAnswersZero) {
  rvm_library* lib = rvm::library(in_);
  const uint32_t bottom = lib->stack_top;
  EXPECT_EQ(kavro61_typed_bspop_boa(3, in_), bottom) << "the bottom record stays and is answered";
  EXPECT_EQ(lib->stack_top, bottom);
  // Without a stack there is no record: the offset is 0.
  const uint32_t top = lib->stack_top;
  // The top is set to 0 by hand to stand for a missing stack and put back afterwards, so that
  // teardown runs with the original value.
  lib->stack_top = 0;
  EXPECT_EQ(kavro61_typed_bspop_boa(3, in_), 0u);
  lib->stack_top = top;
}

TEST_F(Typed, BacktrackFunctionHandsOutAPendingBranchOnceThenBacktracks) {
  // The choice 0x51 is pushed before the branch is set, which proves the order: the first call
  // answers 7 and clears the field without using up the choice, and the second call finds 0x51
  // still there.
  kavro61_typed_bspush_ca(5, in_, 0x51);
  rvm::header(in_)->pending_branch = 7;
  int32_t slot = 0;
  EXPECT_EQ(kavro61_typed_backtrack_function(5, in_, &slot), 7u);
  EXPECT_EQ(rvm::header(in_)->pending_branch, 0u);
  EXPECT_EQ(kavro61_typed_backtrack_function(6, in_, &slot), 0x51u) << "the next call goes back to the choice";
  // One alternatives level held in the slot skips the choice inside it.
  kavro61_typed_bspush_ca(5, in_, 0x61);
  // The level opened here lies between the two choices, so 0x61 is outside it and 0x62 inside.
  // With 1 in the slot the call drops 0x62 along with the level, answers 0x61 and counts the slot
  // down to 0.
  kavro61_typed_bspush_boa(5, in_);
  kavro61_typed_bspush_ca(5, in_, 0x62);
  slot = 1;
  EXPECT_EQ(kavro61_typed_backtrack_function(5, in_, &slot), 0x61u);
  EXPECT_EQ(slot, 0) << "the slot is used up";
}

TEST_F(Typed, RegisterStoresWriteOneFieldEach) {
  rvm_location* l = rvm::lpta(in_);
  rvm_location* r = rvm::rpta(in_);
  // Both registers start as zeros, so that a store which spills into a neighbouring field shows up
  // in the checks of the left stream byte and the right offset, which must still be 0.
  std::memset(l, 0, sizeof *l);
  std::memset(r, 0, sizeof *r);
  EXPECT_EQ(inline61_lnode(in_, start_), in_) << "the plain store answers the instance";
  EXPECT_EQ(kavro61_typed_inline61_loffset(2, in_, -40), 0);
  // 0x81 has its top bit set: the flags must read back as 129 and not as a sign-extended negative
  // number.
  EXPECT_EQ(kavro61_typed_inline61_lflags(2, in_, 0x81), 0);
  EXPECT_EQ(kavro61_typed_inline61_rnode(2, in_, end_), 0);
  EXPECT_EQ(kavro61_typed_inline61_rflags(2, in_, 0x03), 0);
  EXPECT_EQ(l->node, start_);
  EXPECT_EQ(l->offset, -40);
  EXPECT_EQ(l->flags, 0x81);
  EXPECT_EQ(l->stream, 0) << "the stream byte is not touched";
  EXPECT_EQ(r->node, end_);
  EXPECT_EQ(r->flags, 0x03);
  EXPECT_EQ(r->offset, 0);
}

TEST_F(Typed, RowsThatSayZeroHideTheResultAndOthersForwardIt) {
  // A pointer variable holding the start mark.
  unsigned char var[8] = {};
  // A variable keeps its type in the two bytes at 0 and its pointer or long value in the four
  // bytes at 4.
  pvv::store<int16_t>(var, 0, rvm::kTagPointer);
  pvv::store<uint32_t>(var, 4, start_);
  // The row answers 0 whatever the load reports, so the effect is checked in the left register
  // instead.
  EXPECT_EQ(kavro61_typed_lpta_loadp(4, in_, var), 0);
  EXPECT_EQ(rvm::lpta(in_)->node, start_);
  EXPECT_EQ(kavro61_typed_test_ptr(4, in_), test_ptr(in_)) << "its result";
  // The value stack: a long pushed and compared through the forwarders.
  EXPECT_EQ(kavro61_typed_npush_lng(8, in_, 3), 0);
  EXPECT_EQ(kavro61_typed_npush_lng(8, in_, 3), 0);
  // Tests answer 0 when the condition holds and 1 when it fails, the reverse of a C truth value.
  EXPECT_EQ(kavro61_typed_if_testeq(8, in_), 0) << "3 = 3 holds";
  EXPECT_EQ(kavro61_typed_npush_lng(8, in_, 3), 0);
  EXPECT_EQ(kavro61_typed_npush_lng(8, in_, 4), 0);
  EXPECT_EQ(kavro61_typed_if_testeq(8, in_), 1) << "3 = 4 fails";
}

// A started instance of test program A with its links to the engine.
TEST(TypedFiles, PrintHidesTheFilesResultAndReadForwardsIt) {
  tst::register_programs();
  rvm_lang_bind_all();
  rvm::LangScope scope(&tst::lang_a);
  // The language description is shared, so its stream table is kept here and put back at the end
  // of the test.
  void* const saved = tst::lang_a.stream_table;
  tst::lang_a.stream_table = const_cast<void*>(tst::stream_table_a());
  void* in = rvm_new();
  ASSERT_NE(in, nullptr);
  ASSERT_EQ(jynwinMainDLL(in, 1, nullptr), 1);
  ASSERT_EQ(initializeIO(in), 0);
  rvm_spk_link* link = rvm::linkbuf_of(in)->link_a;
  const int32_t wordsin = vffind_lf(in, "wordsin");
  const int32_t sprout = vffind_lf(in, "sprout");
  // The same file gets one write directly and one through the typed rule. The answers differ, 1
  // and 0, but both texts must arrive, in order, as "xyz".
  EXPECT_EQ(print_lit(in, sprout, "x"), 1) << "the file reports the write";
  EXPECT_EQ(kavro61_typed_print_lit(40, in, sprout, "yz"), 0) << "the rule does not see it";
  char out[16] = {};
  uint32_t count = 0;
  spkLinkDataToSPK(link, out, sizeof out - 1, &count);
  EXPECT_EQ(std::string(out, count), "xyz");

  // The input is handed to the link before "wordsin" is opened, so the reads below have a line to
  // take from.
  ASSERT_EQ(spkLinkDataFromSPK(link, "b"), 1);
  ASSERT_EQ(logicalFileOpen(in, "wordsin", 0), 1);
  unsigned char letter[8] = {};
  pvv::store<int16_t>(letter, 0, 0);  // a token variable of the letter stream
  // The selector at offset 2 is -1, which selects the whole token instead of one of its fields;
  // the token's data then starts at offset 4.
  pvv::store<int16_t>(letter, 2, -1);
  EXPECT_EQ(kavro61_typed_read_tvar(41, in, wordsin, letter), 0) << "a letter was read";
  EXPECT_EQ(letter[4], 1) << "b is the second letter";
  EXPECT_EQ(kavro61_typed_read_tvar(41, in, wordsin, letter), 0) << "the space that ends the line";
  EXPECT_EQ(kavro61_typed_read_tvar(41, in, wordsin, letter), 1) << "nothing left to read";
  rvm_delete(in);
  tst::lang_a.stream_table = saved;
}

// Adds one set descriptor to the chart of "abc", so that lookups can be tried on stretches of
// tokens between chosen marks.
class SetLookup : public chartfx::Chart {
 protected:
  void SetUp() override {
    Chart::SetUp();
    ASSERT_EQ(insert_string(in_, chartfx::kInp, end_, "abc"), 1);
    // One set of two-letter words {ab, bc}: the letters' value numbers,
    // one byte per token, each entry ended by NUL; the store's size is
    // count x width bytes.
    static const char entries[] = {1, 2, 0, 2, 3, 0};
    // The entries and the descriptor are allocated in the arena because the header and the
    // descriptor hold arena references, which cannot name a static array.
    store_ = static_cast<char*>(pvv_arena_alloc(sizeof entries));
    std::memcpy(store_, entries, sizeof entries);
    desc_ = static_cast<rvm_set_desc*>(pvv_arena_calloc(1, sizeof(rvm_set_desc)));
    desc_->store = pvv::ref(store_);
    desc_->stream = chartfx::kInp;
    // The count is in elements, not words: two entries of three bytes with their NULs make 6, and
    // 6 x 1 byte is the size of the store.
    desc_->count = 6;
    desc_->width = 1;
    rvm::header(in_)->set_descriptors = pvv::ref(desc_);
    rvm::header(in_)->set_count = 1;
    const std::vector<uint32_t> ch = chain(chartfx::kInp);
    // The chain holds tokens and marks; with the marks alone, index 0 is before a, 1 before b, 2
    // before c and 3 after c.
    for (uint32_t x : ch)
      if (rvm::is_mark(x)) marks_.push_back(x);
    ASSERT_EQ(marks_.size(), 4u) << "start, two inner marks, end";
  }
  void TearDown() override {
    // The header lets go of the descriptor before the blocks are freed, and both happen while the
    // base fixture's instance still exists.
    rvm::header(in_)->set_descriptors = 0;
    rvm::header(in_)->set_count = 0;
    pvv_arena_free(desc_);
    pvv_arena_free(store_);
    Chart::TearDown();
  }
  // Clearing both registers first keeps offsets and flags of an earlier case out of the next one.
  // A node of 0 leaves that register null.
  void range(uint32_t l, uint32_t r) {
    std::memset(rvm::lpta(in_), 0, sizeof(rvm_location));
    std::memset(rvm::rpta(in_), 0, sizeof(rvm_location));
    inline61_lnode(in_, l);
    inline61_rnode(in_, r);
  }
  char* store_ = nullptr;
  rvm_set_desc* desc_ = nullptr;
  std::vector<uint32_t> marks_;
};

TEST_F(SetLookup, TheTokensBetweenTheRegistersAreLookedUpInTheSet) {
  struct Case {
    // The first two numbers are indexes into marks_, not offsets, and the third is the index of
    // the set.
    int from, to, set;
    int32_t expected;
    const char* what;
  };
  // Marks 0 to 2 enclose a and b, the values 1 and 2, which equal the first entry up to its NUL.
  // Marks 0 to 1 give just 1, the beginning of that entry, and a beginning is not a match.
  const Case cases[] = {
      {0, 2, 0, 0, "ab is in the set"},
      {1, 3, 0, 0, "bc is in the set"},
      {0, 3, 0, 1, "abc is not"},
      {0, 1, 0, 1, "a is not"},
      {0, 2, 1, 1, "there is no set 1"},
      {0, 2, -1, 1, "nor a negative set"},
  };
  for (const Case& c : cases) {
    range(marks_[c.from], marks_[c.to]);
    EXPECT_EQ(kavro61_typed_setd_lookup(11, in_, chartfx::kInp, c.set), c.expected) << c.what;
  }
  range(0, marks_[2]);
  EXPECT_EQ(kavro61_typed_setd_lookup(11, in_, chartfx::kInp, 0), 1) << "a null register fails at once";
  // The other register is null this time, and the plain function is called to show that the
  // refusal does not come from the typed forwarder.
  range(marks_[0], 0);
  EXPECT_EQ(setd_lookup(in_, chartfx::kInp, 0), 1);
}

}  // namespace
