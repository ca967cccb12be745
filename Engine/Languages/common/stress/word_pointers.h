// The word pointers every word-by-word pass shares (word_pointers.cpp):
// the rows of the current word's and the neighbours' and the bodies that
// clear them, for the rules of their own and for a caller whose view
// holds the rows and runs a body straight.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::stress {

#define CURRENT_PTRS_USES(X)               \
  X(Ptr, null_ptr, "null_ptr")             \
  X(Ptr, cur_word_start, "cur_word_start") \
  X(Ptr, cur_word_end, "cur_word_end")     \
  X(Ptr, cur_root_start, "root_start")     \
  X(Ptr, cur_root_end, "root_end")

template <class U>
void clear_current_word_ptrs(rvm::Rule& r, const U& u) {
  const uint32_t null = u.null_ptr.get(r);
  u.cur_word_start.set(r, null);
  u.cur_word_end.set(r, null);
  u.cur_root_start.set(r, null);
  u.cur_root_end.set(r, null);
}

// The neighbours, nearest first, left side then right side: start and end
// of each.
#define ADJACENT_PTRS_ROWS(X)             \
  X(Ptr, prev_start, "prev_word_start")   \
  X(Ptr, prev_end, "prev_word_end")       \
  X(Ptr, prev2_start, "prev2_word_start") \
  X(Ptr, prev2_end, "prev2_word_end")     \
  X(Ptr, prev3_start, "prev3_word_start") \
  X(Ptr, prev3_end, "prev3_word_end")     \
  X(Ptr, next_start, "next_word_start")   \
  X(Ptr, next_end, "next_word_end")       \
  X(Ptr, next2_start, "next2_word_start") \
  X(Ptr, next2_end, "next2_word_end")     \
  X(Ptr, next3_start, "next3_word_start") \
  X(Ptr, next3_end, "next3_word_end")
#define ADJACENT_PTRS_USES(X) X(Ptr, null_ptr, "null_ptr") ADJACENT_PTRS_ROWS(X)

template <class U>
void clear_adjacent_word_ptrs(rvm::Rule& r, const U& u) {
  const uint32_t null = u.null_ptr.get(r);
  for (const rvm::use::Ptr* p : {&u.prev_start, &u.prev_end, &u.prev2_start, &u.prev2_end, &u.prev3_start, &u.prev3_end,
                                 &u.next_start, &u.next_end, &u.next2_start, &u.next2_end, &u.next3_start, &u.next3_end})
    p->set(r, null);
}

}  // namespace lang_common::stress
