// Machine memory and non-sequential streams of a starting instance.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Engine/Runtime/pvv_arena.h"
#include "Engine/Runtime/rvm_call.h"
#include "Engine/Runtime/rvm_heap.h"
#include "Engine/Runtime/rvm_start.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"

namespace {

// The hook is a plain function pointer and cannot capture, so it counts in a global that the test
// resets before use.
int g_sized = 0;
void count_sizing(rvm_lang*) { ++g_sized; }

class Start : public ::testing::Test {
 protected:
  void SetUp() override {
    tst::register_programs();
    rvm_lang_bind_all();
    rvm::LangScope scope(&tst::lang_a);
    // One instance is made and deleted before the snapshot, so memory that a first creation might
    // keep does not count against the test. The scope ends with SetUp, so the language is in force
    // only while the instances are made.
    rvm_delete(rvm_new());
    before_ = pvv::arena_stats();
    inst_ = rvm_new();
    ASSERT_NE(inst_, nullptr);
  }
  // The balance covers the whole arena, so a test must also free what it allocated itself.
  void TearDown() override {
    rvm_delete(inst_);
    EXPECT_EQ(pvv::arena_stats().free_bytes, before_.free_bytes) << "deletion gives the machine's memory back";
  }
  void* inst_ = nullptr;
  pvv::ArenaStats before_{};
};

TEST_F(Start, MachineMemoryIsMadeWithItsRecordSizes) {
  // The language record is shared between tests, so the hook is removed right after the one start
  // it counts.
  tst::lang_a.stream_sizes = count_sizing;
  g_sized = 0;
  ASSERT_EQ(vmeminit(inst_), 1);
  tst::lang_a.stream_sizes = nullptr;
  rvm_library* lib = rvm::library(inst_);
  const int32_t sizes[6] = {50, 12, 12, 8, 8, 2};  // a 49-byte frame rounds up to even
  for (int i = 0; i < 6; ++i) EXPECT_EQ(lib->record_sizes[i], sizes[i]) << i;
  EXPECT_NE(lib->stack_segment, 0u);
  EXPECT_NE(lib->first_segment, 0u);
  EXPECT_EQ(lib->segment_size, 4096);
  EXPECT_EQ(lib->stack_size, 0x100000);
  EXPECT_EQ(rvm::machine(inst_)->stack_base, lib->stack_top);
  EXPECT_NE(lib->value_stack, 0u);
  EXPECT_EQ(lib->value_top, 255);
  EXPECT_EQ(g_sized, 1) << "the stream-size hook runs for the new instance";
  // The balance check in TearDown also shows that the memory of the first start was given back.
  ASSERT_EQ(vmeminit(inst_), 1) << "a second start makes it anew";
  vnstackCleanup(inst_);
  EXPECT_EQ(lib->value_stack, 0u);
}

TEST_F(Start, NonSequentialStreamsAreFlaggedAndListedOnce) {
  ASSERT_EQ(vdelinit(inst_), 1);
  // Two bits are set, matching the two pointer arguments, instance and count; the six stream
  // arguments are arena offsets.
  static_assert(rvm::argmask<&setNonSequential>() == 0x3);
  auto* cells = static_cast<unsigned char*>(pvv_arena_calloc(8, 4));
  // A cell is four bytes, the kind at 0 and the value at 2. A short cell names a stream by its
  // value; a token variable names it by its kind, so the -1 in token1 is not used.
  auto cell = [&](int i, int16_t kind, int16_t value) {
    pvv::store<int16_t>(cells + 4 * i, 0, kind);
    pvv::store<int16_t>(cells + 4 * i, 2, value);
    return pvv::ref(cells + 4 * i);
  };
  const uint32_t s2 = cell(0, rvm::kTagShort, 2);
  const uint32_t s2again = cell(1, rvm::kTagShort, 2);
  const uint32_t token1 = cell(2, 1, -1);  // a token variable of stream 1
  const uint32_t s9 = cell(3, rvm::kTagShort, 9);  // no such stream
  const uint32_t s0 = cell(4, rvm::kTagShort, 0);
  // The count takes the last of the eight cells, byte 28, clear of the argument cells 0 to 4.
  auto* count = cells + 28;
  pvv::store<int16_t>(count, 0, rvm::kTagShort);

  const uint8_t* flags = static_cast<uint8_t*>(pvv::at(rvm::machine(inst_)->nonseq_flags));
  const uint8_t* list = static_cast<uint8_t*>(pvv::at(rvm::library(inst_)->nonseq_list));
  EXPECT_EQ(list[0], 255);
  struct Case {
    int16_t count;
    uint32_t args[6];
    std::vector<uint8_t> listed;
  };
  const Case cases[] = {
      {3, {s2, s2again, token1, 0, 0, 0}, {2, 1}},
      {2, {s2, 0, token1, 0, 0, 0}, {2}},  // a zero offset ends the list
      {5, {s9, s0, s2, 0, 0, 0}, {0, 2}},
      {9, {s2, s2, s2, s2, s2, s0}, {2, 0}},  // more than five counts as six
      {1, {s2, s0, 0, 0, 0, 0}, {2}},
      {0, {s2, 0, 0, 0, 0, 0}, {}},
  };
  // The cases share one instance, so each call must also drop the earlier result: the first lists
  // 2 and 1, and after the second the flag of stream 1 has to be 0 again.
  for (const Case& c : cases) {
    pvv::store<int16_t>(count, 2, c.count);
    EXPECT_EQ(setNonSequential(inst_, count, c.args[0], c.args[1], c.args[2], c.args[3], c.args[4], c.args[5]), 0);
    std::vector<uint8_t> got;
    for (int i = 0; list[i] != 255; ++i) got.push_back(list[i]);
    EXPECT_EQ(got, c.listed) << "count " << c.count;
    for (int s = 0; s < 3; ++s) {
      const bool expected = std::find(c.listed.begin(), c.listed.end(), s) != c.listed.end();
      EXPECT_EQ(flags[s], expected ? 1 : 0) << "count " << c.count << " stream " << s;
    }
  }
  pvv_arena_free(cells);
}

// The status comes back unchanged even with a null instance.
TEST(StartEnd, TheEndPathHandsBackItsStatus) { EXPECT_EQ(vcmdend(nullptr, 3), 3); }

}  // namespace
