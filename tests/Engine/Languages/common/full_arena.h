// A program's instance in a full arena: the first instance copies the
// program's stores into the arena; with no room left no instance is made,
// nothing of it stays behind, and the next one is made once there is room.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_lang.h"

namespace program_test {

inline void expect_no_instance_in_a_full_arena(rvm_lang* lang) {
  rvm::LangScope scope(lang);
  const auto fill = [] {
    std::vector<void*> taken;
    std::size_t bytes = 0;
    for (std::size_t size = std::size_t{1} << 24; size >= 8; size /= 2)
      while (void* p = pvv_arena_alloc(size)) {
        taken.push_back(p);
        bytes += size;
      }
    return std::make_pair(taken, bytes);
  };
  const auto [taken, bytes] = fill();
  EXPECT_EQ(rvm_new(), nullptr);
  for (void* p : taken) pvv_arena_free(p);
  const auto [again, bytes_again] = fill();
  EXPECT_EQ(bytes_again, bytes) << "the failed creation holds no arena block";
  for (void* p : again) pvv_arena_free(p);
  void* in = rvm_new();
  ASSERT_NE(in, nullptr);
  rvm_delete(in);
}

}  // namespace program_test
