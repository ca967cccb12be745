// The acoustic stage's steps of one phone that every program's driver
// runs: the phone's times (a gap before it counting as much as the
// sentence's clock holds) and the choice of its target rules (the nucleus's
// or the consonant's, after the segment's reset).
#include <cstdint>

#include "Engine/Languages/common/acoustic/acoustic_rules.h"
#include "Engine/Languages/common/acoustic/phone_walk.h"
#include "Engine/Languages/common/speech/pause_clock.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::acoustic {
namespace {

using phone_walk::duration;
using phone_walk::duration_ms;
using phone_walk::put;
using phone_walk::up_to_phone;
using rvm::Real;
using speech::fitted_pause;

#define OFFSET_USES(X) \
  X(Stream, phone, "phone") \
  X(Stream, ms, "Ms") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Ptr, prev_right, "prev_seg_right_ptr") \
  X(Ptr, next_right, "next_seg_right_ptr") \
  X(Real, prev_end, "prev_seg_end_time") \
  X(Real, start, "seg_start_time") \
  X(Real, end, "seg_end_time") \
  X(Real, next_end, "next_seg_end_time")
RVM_USES(OffsetUses, OFFSET_USES);

bool set_phone_offset_vals(rvm::Rule& r, const OffsetUses& u) {
  u.prev_end.set(r, u.end.get(r));
  // A gap between the phones (a pause token) counts, as much of it as the
  // sentence's clock holds.
  const int32_t gap = duration_ms(r, u.ms, u.prev_right, u.left);
  u.start.set(r, u.end.get(r) + Real(fitted_pause(u.end.get(r), gap)));
  u.end.set(r, u.start.get(r) + duration(r, u.ms, u.left, u.right));
  // The stretch after the phone (its transition) ends where the next phone
  // starts.
  up_to_phone(r, u.right, u.phone, u.next_right);
  u.next_end.set(r, u.end.get(r) + duration(r, u.ms, u.right, u.next_right));
  return true;
}

#define ASSIGN_USES(X) \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Ptr, prev_right, "prev_seg_right_ptr") \
  X(Ptr, nuc_start, "nucleus_start_ptr") \
  X(Ptr, nuc_end, "nucleus_end_ptr") \
  X(Short, position, "syll_position") \
  X(Short, pre, "pre_nucleus") \
  X(Short, in, "in_nucleus") \
  X(Short, post, "post_nucleus") \
  X(Rule, defaults, "set_seg_default_acoustic_vals") \
  X(Rule, nucleus_vals, "nucleus_vals") \
  X(Rule, con_vals, "con_vals")
RVM_USES(AssignUses, ASSIGN_USES);

bool assign_acoustic_vals(rvm::Rule& r, const AssignUses& u) {
  if (u.position.get(r) == u.pre.get(r) && u.left.get(r) == u.nuc_start.get(r))
    u.position.set(r, u.in.get(r));
  r.call(u.defaults);
  const bool nucleus = u.position.get(r) == u.in.get(r);
  r.call(nucleus ? u.nucleus_vals : u.con_vals);
  if (nucleus && u.right.get(r) == u.nuc_end.get(r)) u.position.set(r, u.post.get(r));
  put(r, u.prev_right, u.right.get(r));
  return true;
}

}  // namespace

RVM_SHARED(set_phone_offset_vals);
RVM_SHARED(assign_acoustic_vals);

}  // namespace lang_common::acoustic
