// assign_acoustic_vals(): the segment's reset and its targets, from the
// nucleus's rules or the consonant's by where the phone stands in its
// syllable; for the rule and for a driver whose view holds these rows and
// runs the body straight for each phone.
#pragma once

#include "Engine/Languages/common/acoustic/phone_walk.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::acoustic {

// SEGMENT_ASSIGN_ROWS are the rows a driver's view that holds the
// segment's pointers and the previous segment's end adds to run the body
// straight.
#define SEGMENT_ASSIGN_ROWS(X)                        \
  X(Ptr, nuc_start, "nucleus_start_ptr")              \
  X(Ptr, nuc_end, "nucleus_end_ptr")                  \
  X(Short, position, "syll_position")                 \
  X(Short, pre, "pre_nucleus")                        \
  X(Short, in, "in_nucleus")                          \
  X(Short, post, "post_nucleus")                      \
  X(Rule, defaults, "set_seg_default_acoustic_vals")  \
  X(Rule, nucleus_vals, "nucleus_vals")               \
  X(Rule, con_vals, "con_vals")
#define SEGMENT_ASSIGN_USES(X)                        \
  X(Ptr, left, "seg_left_ptr")                        \
  X(Ptr, right, "seg_right_ptr")                      \
  X(Ptr, prev_right, "prev_seg_right_ptr")            \
  SEGMENT_ASSIGN_ROWS(X)

template <class U>
concept SegmentAssignView = requires(const U& u) {
  u.nuc_start;
  u.nucleus_vals;
  u.con_vals;
};

template <class U>
void assign_segment(rvm::Rule& r, const U& u) {
  if (u.position.get(r) == u.pre.get(r) && u.left.get(r) == u.nuc_start.get(r)) u.position.set(r, u.in.get(r));
  r.call(u.defaults);
  const bool nucleus = u.position.get(r) == u.in.get(r);
  r.call(nucleus ? u.nucleus_vals : u.con_vals);
  if (nucleus && u.right.get(r) == u.nuc_end.get(r)) u.position.set(r, u.post.get(r));
  phone_walk::put(r, u.prev_right, u.right.get(r));
}

}  // namespace lang_common::acoustic
