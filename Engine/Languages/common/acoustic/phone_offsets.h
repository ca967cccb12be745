// set_phone_offset_vals(): a phone's times (a gap before it counting as
// much as the sentence's clock holds), for the rule and for a driver whose
// view holds these rows and runs the body straight for each phone.
#pragma once

#include <cstdint>

#include "Engine/Languages/common/acoustic/phone_walk.h"
#include "Engine/Languages/common/speech/pause_clock.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_real.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common::acoustic {

// PHONE_OFFSET_ROWS are the rows a driver's view that walks the phones
// (the phone stream, the segment's pointers, the previous and the present
// end times) adds to run the body straight.
#define PHONE_OFFSET_ROWS(X)                  \
  X(Stream, ms, "Ms")                         \
  X(Ptr, prev_right, "prev_seg_right_ptr")    \
  X(Ptr, next_right, "next_seg_right_ptr")    \
  X(Real, start, "seg_start_time")            \
  X(Real, next_end, "next_seg_end_time")
#define PHONE_OFFSET_USES(X)                  \
  X(Stream, phone, "phone")                   \
  X(Ptr, left, "seg_left_ptr")                \
  X(Ptr, right, "seg_right_ptr")              \
  X(Real, prev_end, "prev_seg_end_time")      \
  X(Real, end, "seg_end_time")                \
  PHONE_OFFSET_ROWS(X)

// A view that holds the rows (a driver's view with them runs the body
// straight rather than as a rule call a phone).
template <class U>
concept PhoneOffsetView = requires(const U& u) {
  u.prev_right;
  u.next_right;
  u.next_end;
};

// n is an int cell of the running rule's frame for the durations: a
// driver that runs the body for each phone takes it once for its walk.
template <class U>
void phone_offsets(rvm::Rule& r, const U& u, const rvm::IntVar& n) {
  using phone_walk::duration;
  using phone_walk::duration_ms;
  u.prev_end.set(r, u.end.get(r));
  // A gap between the phones (a pause token) counts, as much of it as the
  // sentence's clock holds.
  const int32_t gap = duration_ms(r, u.ms, u.prev_right, u.left, n);
  u.start.set(r, u.end.get(r) + rvm::Real(speech::fitted_pause(u.end.get(r), gap)));
  u.end.set(r, u.start.get(r) + duration(r, u.ms, u.left, u.right, n));
  // The stretch after the phone (its transition) ends where the next phone
  // starts.
  phone_walk::up_to_phone(r, u.right, u.phone, u.next_right);
  u.next_end.set(r, u.end.get(r) + duration(r, u.ms, u.right, u.next_right, n));
}

}  // namespace lang_common::acoustic
