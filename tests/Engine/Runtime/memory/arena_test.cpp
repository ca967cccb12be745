// The arena: block layout, first fit with splitting and coalescing, the
// growth rules, the low region, and the fatal diagnostics.
//
// The arena is mapped once per process and never given back, so the cases
// that need a fresh arena ("the first allocation of the process", a small
// arena opened before any other, every block free) run in a process of
// their own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "tests/own_process.h"

namespace {

pvv::ArenaBlock* header(void* p) {
  return reinterpret_cast<pvv::ArenaBlock*>(static_cast<unsigned char*>(p) - 16);
}

TEST(Arena, FirstAllocationOpens256MiBAndLandsAtOffset32) {
  pvtest::in_own_process([] {
    ASSERT_EQ(pvv_arena_base, nullptr);
    void* p = pvv_arena_alloc(1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(pvv_arena_size, pvv::kArenaDefaultSize);
    EXPECT_EQ(pvv_ref_checked(p), 32u);
    EXPECT_EQ(pvv::at(32), p);
    pvv::ArenaBlock* h = header(p);
    EXPECT_EQ(h->mark, 0x50565641u);
    EXPECT_EQ(std::memcmp(h, "AVVP", 4), 0);  // "PVVA" read from the high byte
    EXPECT_EQ(h->size, 32u);                   // one byte takes 32
    EXPECT_EQ(h->in_use, 1u);
    EXPECT_NE(h->link, 0u);  // requester tag
    EXPECT_EQ(pvv_arena_open(0), 1);  // a second open does nothing
    EXPECT_EQ(pvv_arena_size, pvv::kArenaDefaultSize);
  });
}

TEST(Arena, ZeroLengthsAndNullArguments) {
  EXPECT_EQ(pvv_arena_alloc(0), nullptr);
  EXPECT_EQ(pvv_arena_calloc(0, 8), nullptr);
  EXPECT_EQ(pvv_arena_calloc(8, 0), nullptr);
  EXPECT_EQ(pvv_arena_strdup(nullptr), nullptr);
  pvv_arena_free(nullptr);
  EXPECT_EQ(pvv_ref_checked(nullptr), 0u);
  EXPECT_EQ(pvv::at(0), nullptr);
}

TEST(Arena, CallocOverflowYieldsNullWithoutAllocating) {
  void* a = pvv_arena_alloc(16);
  const auto before = pvv::arena_stats();
  EXPECT_EQ(pvv_arena_calloc(SIZE_MAX / 2, 3), nullptr);
  const auto after = pvv::arena_stats();
  EXPECT_EQ(before.free_bytes, after.free_bytes);
  auto* z = static_cast<unsigned char*>(pvv_arena_calloc(10, 7));
  ASSERT_NE(z, nullptr);
  EXPECT_TRUE(std::all_of(z, z + 70, [](unsigned char c) { return c == 0; }));
  pvv_arena_free(z);
  pvv_arena_free(a);
}

TEST(Arena, SplitsOnlyWhenThirtyTwoBytesRemain) {
  // Carve a 96-byte free hole between two live blocks.
  void* a = pvv_arena_alloc(16);
  void* hole = pvv_arena_alloc(80);  // block of 96
  void* c = pvv_arena_alloc(16);
  pvv_arena_free(hole);
  // 64 + 16 = 80 needed, 16 left: the whole 96-byte block is taken.
  void* p = pvv_arena_alloc(64);
  EXPECT_EQ(p, hole);
  EXPECT_EQ(header(p)->size, 96u);
  pvv_arena_free(p);
  // 48 + 16 = 64 needed, 32 left: split, and the rest serves the next 16.
  void* q = pvv_arena_alloc(48);
  EXPECT_EQ(q, hole);
  EXPECT_EQ(header(q)->size, 64u);
  void* r = pvv_arena_alloc(16);
  EXPECT_EQ(r, static_cast<unsigned char*>(hole) + 64);
  EXPECT_EQ(header(r)->size, 32u);
  for (void* x : {a, c, q, r}) pvv_arena_free(x);
}

TEST(Arena, FreeingThreeNeighboursInAnyOrderLeavesOneBlock) {
  pvtest::in_own_process([] {
    std::array<int, 3> order{0, 1, 2};
    do {
      void* guard_low = pvv_arena_alloc(16);
      std::array<void*, 3> b{pvv_arena_alloc(100), pvv_arena_alloc(200), pvv_arena_alloc(300)};
      void* guard_high = pvv_arena_alloc(16);
      const uint32_t total = header(b[0])->size + header(b[1])->size + header(b[2])->size;
      const auto before = pvv::arena_stats();
      for (int i : order) pvv_arena_free(b[i]);
      const auto after = pvv::arena_stats();
      EXPECT_EQ(after.free_blocks, before.free_blocks + 1);
      EXPECT_EQ(header(b[0])->size, total);
      EXPECT_EQ(header(b[0])->in_use, 0u);
      pvv_arena_free(guard_low);
      pvv_arena_free(guard_high);
      // Everything coalesces back into the single free block of the arena.
      EXPECT_EQ(pvv::arena_stats().free_blocks, 1u);
    } while (std::next_permutation(order.begin(), order.end()));
  });
}

TEST(Arena, ReallocKeepsTheBlockUntilItMustMove) {
  auto* p = static_cast<char*>(pvv_arena_alloc(40));  // capacity 48
  std::strcpy(p, "keep these bytes");
  EXPECT_EQ(pvv_arena_realloc(p, 48), p);
  EXPECT_EQ(pvv_arena_realloc(p, 8), p);  // a block never shrinks
  void* blocker = pvv_arena_alloc(16);
  auto* q = static_cast<char*>(pvv_arena_realloc(p, 49));
  ASSERT_NE(q, nullptr);
  EXPECT_NE(q, p);
  EXPECT_STREQ(q, "keep these bytes");
  EXPECT_EQ(pvv_arena_realloc(q, 0), nullptr);  // frees
  auto* fresh = static_cast<char*>(pvv_arena_realloc(nullptr, 10));
  EXPECT_NE(fresh, nullptr);
  pvv_arena_free(fresh);
  pvv_arena_free(blocker);
}

TEST(Arena, ExhaustionYieldsNullAndLeavesTheOldBlock) {
  pvtest::in_own_process([] {
    ASSERT_EQ(pvv_arena_open(1u << 25), 1);  // a small arena: 32 MiB
    ASSERT_EQ(pvv_arena_size, 1u << 25);
    std::vector<void*> blocks;
    for (void* p; (p = pvv_arena_alloc(1u << 20)) != nullptr;) blocks.push_back(p);
    EXPECT_EQ(blocks.size(), 31u);  // the headers and offset 16 cost the 32nd
    auto* last = static_cast<char*>(blocks.back());
    last[0] = 'x';
    EXPECT_EQ(pvv_arena_realloc(last, 2u << 20), nullptr);
    EXPECT_EQ(last[0], 'x');
    EXPECT_EQ(header(last)->in_use, 1u);
    EXPECT_EQ(pvv_arena_alloc(SIZE_MAX), nullptr);
    for (void* p : blocks) pvv_arena_free(p);
    EXPECT_EQ(pvv::arena_stats().free_blocks, 1u);
  });
}

TEST(Arena, TypedReferencesAndUnalignedAccess) {
  auto* rec = static_cast<unsigned char*>(pvv_arena_calloc(1, 64));
  pvv::store<uint32_t>(rec, 2, 0xDEADBEEFu);  // a 2-byte-aligned word
  EXPECT_EQ(pvv::load<uint32_t>(rec, 2), 0xDEADBEEFu);
  auto r = pvv::Ref<uint32_t>::of(reinterpret_cast<uint32_t*>(rec + 16));
  *r = 7;
  EXPECT_EQ(pvv::load<uint32_t>(rec, 16), 7u);
  EXPECT_EQ(r.off, pvv_ref_checked(rec) + 16);
  EXPECT_FALSE(pvv::Ref<uint32_t>());
  pvv_arena_free(rec);
}

TEST(LowRegion, FirstFitBelowTwoGiBWithoutMerging) {
  void* a = pvv_low_alloc(1);
  ASSERT_NE(a, nullptr);
  EXPECT_LE(reinterpret_cast<uintptr_t>(a) + pvv::kLowRegionSize, uintptr_t{1} << 31);
  void* b = pvv_low_alloc(8);
  EXPECT_EQ(static_cast<unsigned char*>(b), static_cast<unsigned char*>(a) + 8 + 24);
  pvv_low_free(a);
  pvv_low_free(b);
  // The two freed blocks are not merged: 16 bytes do not fit in either.
  void* c = pvv_low_alloc(16);
  EXPECT_NE(c, a);
  EXPECT_NE(c, b);
  EXPECT_EQ(pvv_low_alloc(0), nullptr);
  EXPECT_STREQ(pvv_low_strdup("low"), "low");
  pvv_low_free(nullptr);
}

TEST(LowRegion, OneBlockHoldsAtMost65512Bytes) {
  pvtest::in_own_process([] {
    EXPECT_EQ(pvv_low_alloc(65513), nullptr);
    void* all = pvv_low_alloc(65512);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(pvv_low_alloc(1), nullptr);
    pvv_low_free(all);
    EXPECT_EQ(pvv_low_alloc(65512), all);
  });
}

using ArenaDeathTest = ::testing::Test;

TEST(ArenaDeathTest, ForeignPointersStopTheProcess) {
  int local = 0;
  pvv_arena_alloc(16);
  EXPECT_DEATH(pvv_arena_free(&local), "^pvv: 0x[0-9a-f]+ was given back to the arena and did not come from it\n");
  EXPECT_DEATH(pvv_arena_realloc(&local, 8), "^pvv: 0x[0-9a-f]+ was handed to the arena to grow and did not come from it\n");
  EXPECT_DEATH(pvv_ref_checked(&local), "^pvv: 0x[0-9a-f]+ is not in the region, so it cannot be a value\n");
  EXPECT_DEATH(pvv_ref_checked(pvv_arena_base), "is not in the region, so it cannot be a value");
  pvv_low_alloc(8);
  EXPECT_DEATH(pvv_low_free(&local), "^pvv: 0x[0-9a-f]+ was given back to the low region and did not come from it\n");
}

// The blocks in front are those of a fresh arena, so each death starts
// the program afresh.
TEST(ArenaDeathTest, DamagedHeaderIsReportedWithTheBlockInFront) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  void* a = pvv_arena_alloc(16);
  void* b = pvv_arena_alloc(16);
  EXPECT_DEATH(
      {
        header(b)->mark = 0x12345678;
        pvv_arena_free(b);
      },
      "pvv: arena block at 0x[0-9a-f]+ has lost its mark \\(mark=12345678 size=32 used=1\\)\n"
      "pvv: the block in front is at 0x[0-9a-f]+, 32 bytes, in use, asked for from [0-9a-f]{8}\n");
  pvv_arena_free(a);
  EXPECT_DEATH(
      {
        header(b)->size = 24;
        pvv_arena_free(b);
      },
      "pvv: arena block at 0x[0-9a-f]+ has an impossible size \\(mark=50565641 size=24 used=1\\)\n"
      "pvv: the block in front is at 0x[0-9a-f]+, 32 bytes, free\n");
}

}  // namespace

namespace {

TEST(ArenaTrace, ReportsTheMappingWhenAsked) {
  pvtest::in_own_process([] {
    setenv("PVV_ARENA_TRACE", "", 1);
    ::testing::internal::CaptureStderr();
    pvv_arena_alloc(8);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(err, ::testing::MatchesRegex("pvv: arena at 0x[0-9a-f]+, 268435456 bytes\n"));
  });
}

}  // namespace
