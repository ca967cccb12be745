// The free lists behind table conditions: a block is never handed out
// while live, a dropped one is served again, and blocks may end on another
// thread than the one that made them.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "Engine/Runtime/program/rvm_table.h"

namespace {

using rvm::detail::condition_block;
using rvm::detail::drop_condition_block;

TEST(ConditionBlocks, LiveBlocksAreDistinctAndDroppedOnesComeBack) {
  for (const std::size_t bytes : {std::size_t{24}, std::size_t{64}, std::size_t{100}, std::size_t{128}, std::size_t{300}}) {
    std::vector<void*> live;
    for (int i = 0; i < 8; ++i) {
      live.push_back(condition_block(bytes));
      std::memset(live.back(), i + 1, bytes);
    }
    EXPECT_EQ(std::set<void*>(live.begin(), live.end()).size(), live.size()) << bytes;
    // Every block kept what was written into it: none overlaps another.
    for (int i = 0; i < 8; ++i) {
      const auto* b = static_cast<const unsigned char*>(live[static_cast<std::size_t>(i)]);
      EXPECT_EQ(b[0], i + 1) << bytes;
      EXPECT_EQ(b[bytes - 1], i + 1) << bytes;
    }
    void* last = live.back();
    live.pop_back();
    drop_condition_block(last, bytes);
    void* again = condition_block(bytes);
    if (bytes <= 128) {
      EXPECT_EQ(again, last) << bytes;
    }
    live.push_back(again);
    for (void* b : live) drop_condition_block(b, bytes);
  }
}

TEST(ConditionBlocks, ABlockMadeOnOneThreadEndsOnAnother) {
  void* made = nullptr;
  std::thread([&] { made = condition_block(48); }).join();
  std::thread([&] {
    drop_condition_block(made, 48);
    // The ending thread gives its lists back; a condition made after is fine.
    rvm::Pred p = rvm::Pred([](rvm::Rule&, const rvm::Place&) { return false; });
    (void)p;
  }).join();
  void* mine = condition_block(48);
  EXPECT_NE(mine, nullptr);
  drop_condition_block(mine, 48);
}

}  // namespace
