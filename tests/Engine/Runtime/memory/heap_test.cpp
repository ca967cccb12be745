// The RVM heap and stack.
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/rvm_heap.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"

namespace {

rvm_segment* seg(uint32_t off) { return static_cast<rvm_segment*>(pvv::at(off)); }

class Heap : public ::testing::Test {
 protected:
  void SetUp() override {
    tst::register_programs();
    rvm_lang_bind_all();
    rvm::LangScope scope(&tst::lang_a);
    rvm_delete(rvm_new());  // shared copies first, so stats compare cleanly
    before_ = pvv::arena_stats();
    inst_ = rvm_new();
    ASSERT_NE(inst_, nullptr);
    lib_ = rvm::library(inst_);
    ASSERT_EQ(initializeRvmStack(inst_, rvm::kStackSize), 1);
    ASSERT_EQ(initializeRvmHeap(inst_, rvm::kHeapSegmentSize), 1);
  }
  void TearDown() override {
    rvm_delete(inst_);
    const pvv::ArenaStats after = pvv::arena_stats();
    EXPECT_EQ(after.free_bytes, before_.free_bytes) << "deleting the instance releases heap and stack";
    EXPECT_EQ(after.free_blocks, before_.free_blocks);
  }
  rvm_segment* current() { return seg(lib_->current_segment); }
  int segments_in_chain() {
    int n = 0;
    for (uint32_t s = lib_->first_segment; s != 0; s = seg(s)->next) ++n;
    return n;
  }

  void* inst_ = nullptr;
  rvm_library* lib_ = nullptr;
  pvv::ArenaStats before_{};
};

TEST_F(Heap, ObjectsAreCarvedDownwardInEightByteStepsBehindAnOwnerWord) {
  rvm_segment* s = current();
  const int32_t fresh = s->fill;
  EXPECT_EQ(fresh, (s->end % 8) != 0 ? static_cast<int32_t>(s->end & 3) : 4);
  struct Step {
    int32_t n;
    int32_t takes;
  };
  const Step steps[] = {{24, 32}, {4, 8}, {0, 8}, {5, 16}, {12, 16}};
  int32_t fill = fresh;
  for (const Step& st : steps) {
    auto* obj = static_cast<unsigned char*>(allocRvmHeapObject(inst_, st.n));
    ASSERT_NE(obj, nullptr);
    fill += st.takes;
    EXPECT_EQ(s->fill, fill) << "an object of " << st.n << " bytes";
    EXPECT_EQ(pvv::ref(obj) - 4, s->end - static_cast<uint32_t>(fill));
    EXPECT_EQ(pvv::load<uint32_t>(obj - 4), lib_->current_segment) << "the owner word names the segment";
  }
  EXPECT_EQ(s->live, 5);
}

TEST_F(Heap, AnObjectThatWouldFillTheSegmentGoesToANewOne) {
  const uint32_t first = lib_->current_segment;
  ASSERT_NE(allocRvmHeapObject(inst_, 4084), nullptr);  // 4088 bytes: still below 4096
  EXPECT_EQ(lib_->current_segment, first);
  void* next = allocRvmHeapObject(inst_, 1);
  ASSERT_NE(next, nullptr);
  EXPECT_NE(lib_->current_segment, first);
  EXPECT_EQ(current()->previous, first);
  EXPECT_EQ(seg(first)->next, lib_->current_segment);
  EXPECT_EQ(pvv::load<uint32_t>(static_cast<unsigned char*>(next) - 4), lib_->current_segment);

  const pvv::ArenaStats s = pvv::arena_stats();
  EXPECT_EQ(allocRvmHeapObject(inst_, 4093), nullptr) << "too big for any segment";
  EXPECT_EQ(pvv::arena_stats().free_bytes, s.free_bytes) << "and no segment is lost for it";
  EXPECT_EQ(current()->next, 0u);
}

TEST_F(Heap, EmptiedSegmentsWaitOnTheSpareListAndBeyondTenGoBack) {
  std::vector<void*> objects;
  for (int i = 0; i < 12; ++i) objects.push_back(allocRvmHeapObject(inst_, 4000));  // one segment each
  ASSERT_EQ(segments_in_chain(), 12);
  for (int i = 0; i < 10; ++i) freeRvmHeapObject(inst_, objects[i]);
  EXPECT_EQ(lib_->spare_count, 10);
  EXPECT_EQ(segments_in_chain(), 2);
  EXPECT_EQ(seg(lib_->first_segment)->previous, 0u);

  const std::size_t free_bytes = pvv::arena_stats().free_bytes;
  freeRvmHeapObject(inst_, objects[10]);
  EXPECT_EQ(lib_->spare_count, 10);
  EXPECT_GT(pvv::arena_stats().free_bytes, free_bytes + 4096) << "the eleventh goes back to the arena";
  EXPECT_EQ(segments_in_chain(), 1);

  // The current segment keeps its block when its last object goes.
  freeRvmHeapObject(inst_, objects[11]);
  EXPECT_EQ(current()->fill, static_cast<int32_t>(current()->end & 3));
  EXPECT_EQ(segments_in_chain(), 1);

  // A new segment comes from the spare list first.
  ASSERT_NE(allocRvmHeapObject(inst_, 4000), nullptr);
  ASSERT_NE(allocRvmHeapObject(inst_, 4000), nullptr);
  EXPECT_EQ(lib_->spare_count, 9);
}

TEST_F(Heap, RecordedPositionsCutTheHeapBack) {
  ASSERT_NE(allocRvmHeapObject(inst_, 40), nullptr);
  const uint32_t recorded_segment = lib_->current_segment;
  const int32_t recorded_fill = current()->fill;
  ASSERT_EQ(recordRvmHeapPos(inst_), 1);
  const rvm_heap_pos& p = lib_->positions[0];
  EXPECT_EQ(p.free, 0);
  EXPECT_EQ(p.position, static_cast<int32_t>(current()->end - static_cast<uint32_t>(current()->fill)));
  for (int i = 0; i < 3; ++i) ASSERT_NE(allocRvmHeapObject(inst_, 4084), nullptr);
  ASSERT_EQ(segments_in_chain(), 4);

  // An object 4 bytes past the position (as the chart's end mark is) finds
  // no record and releases nothing.
  freeRvmHeapTo(inst_, pvv::at(static_cast<uint32_t>(p.position) + 4), 1);
  EXPECT_EQ(segments_in_chain(), 4);

  freeRvmHeapTo(inst_, pvv::at(static_cast<uint32_t>(p.position)), 0);
  EXPECT_EQ(segments_in_chain(), 1);
  EXPECT_EQ(lib_->current_segment, recorded_segment);
  EXPECT_EQ(current()->fill, recorded_fill);
  EXPECT_EQ(current()->live, 1);
  EXPECT_EQ(current()->next, 0u);
  EXPECT_EQ(p.free, 0) << "kept without release";
  freeRvmHeapTo(inst_, pvv::at(static_cast<uint32_t>(p.position)), 1);
  EXPECT_EQ(p.free, 1);

  for (int i = 0; i < rvm::kHeapPositions; ++i) EXPECT_EQ(recordRvmHeapPos(inst_), 1);
  EXPECT_EQ(recordRvmHeapPos(inst_), 0) << "all ten in use";
  const uint32_t fresh = resetRvmHeap(inst_);
  EXPECT_NE(fresh, 0u);
  EXPECT_EQ(lib_->first_segment, fresh);
  EXPECT_EQ(lib_->current_segment, fresh);
  for (const rvm_heap_pos& q : lib_->positions) EXPECT_EQ(q.free, 1);
}

TEST_F(Heap, TheStackStartsWithItsBottomEntryAndMarksAreFlagged) {
  const rvm_segment* s = seg(lib_->stack_segment);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(lib_->stack_size, 0x100000);
  EXPECT_EQ(lib_->stack_top, s->end - static_cast<uint32_t>(s->fill) - 2);
  EXPECT_EQ(lib_->stack_room, 0x100000 - s->fill - 2);
  EXPECT_EQ(static_cast<unsigned char*>(pvv::at(lib_->stack_top))[0], 8);
  EXPECT_EQ(lib_->innermost_loop, lib_->stack_top);

  EXPECT_EQ(alloc_sync(inst_), nullptr) << "no mark size before the chart is set up";
  lib_->mark_size = 24 + 8 * 3;
  auto* mark = static_cast<unsigned char*>(alloc_sync(inst_));
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(pvv::load<uint32_t>(mark, 0), 2u);
  EXPECT_EQ(pvv::load<uint32_t>(mark, 4), 1u);
  for (int i = 8; i < lib_->mark_size; ++i) EXPECT_EQ(mark[i], 0) << i;

  rvmHeapCleanup(inst_);
  EXPECT_EQ(lib_->first_segment, 0u);
  EXPECT_EQ(lib_->stack_segment, 0u);
  EXPECT_EQ(allocRvmHeapObject(inst_, 8), nullptr);
}

}  // namespace
