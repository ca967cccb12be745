// The Finnish consonant rules' view of the segment in hand: the phone
// stream and the segment's edges, the places the rules test (the Italian
// consonants' SegmentCase: a test on a phone that is not there does not
// hold, negated or not), and the writes the nasal, lateral and stop rules
// share.
#pragma once

#include <cstdint>

#include "Engine/Languages/itit61/consonants/segment_case.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_handles.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace fifi::consonants {

// The phone stream and the marks before and after the phone in hand.
#define FIN_SEGMENT_USES(X)         \
  X(Stream, phone, "phone")         \
  X(Ptr, left, "seg_start_ptr")     \
  X(Ptr, right, "seg_end_ptr")

// The formant targets at the segment's start (onset) and end (offset):
// 1 or more a target in Hz, -1 unset, -2 derived from the neighbour.
#define FIN_FORMANT_USES(X)                                                                    \
  X(Short, F1_on, "F1_onset") X(Short, F1_off, "F1_offset") X(Short, F2_on, "F2_onset")        \
  X(Short, F2_off, "F2_offset") X(Short, F3_on, "F3_onset") X(Short, F3_off, "F3_offset")      \
  X(Short, F4_on, "F4_onset") X(Short, F4_off, "F4_offset") X(Short, F5_on, "F5_onset")        \
  X(Short, F5_off, "F5_offset")

// The segment's times (ms x 10000).
#define FIN_TIME_USES(X) \
  X(Real, t_start, "t_seg_start") X(Real, t_end, "t_seg_end") X(Real, dur, "seg_dur")

template <class U>
struct Consonant : itit61::consonants::SegmentCase<U> {
  using Base = itit61::consonants::SegmentCase<U>;
  Consonant(rvm::Rule& r, const U& u) : Base(r, u) {}
  using Base::r;
  using Base::u;

  // A table cell; "-" (no value) leaves the target alone.
  static void put(rvm::Rule& r, const rvm::use::Short& g, int16_t v) {
    if (v != rvm::kNoValue) g.set(r, v);
  }
  void put(const rvm::use::Short& g, int16_t v) const { put(r, g, v); }
  void add(const rvm::use::Short& g, int v) const { g.set(r, static_cast<int16_t>(g.get(r) + v)); }
  int16_t get(const rvm::use::Short& g) const { return g.get(r); }
  // A real stored into a target: truncated toward zero, a value within
  // 0.0001 below a whole number counting as that number.
  static int16_t stored(rvm::Real v) { return static_cast<int16_t>(v.to_int()); }
  // The mean of two values, as a real.
  static int16_t mean(int16_t a, int16_t b) { return stored((rvm::Real(a) + rvm::Real(b)) * rvm::Real::raw(5000)); }
  // A voice default times a factor in ten-thousandths.
  static int16_t times(int16_t v, int16_t factor) { return stored(rvm::Real(v) * rvm::Real::raw(int32_t{factor})); }
  // A formant held level: the onset takes the mean and the offset goes
  // unset, where both are targets.
  void steady(const rvm::use::Short& on, const rvm::use::Short& off) const {
    if (on.get(r) >= 1 && off.get(r) >= 1) {
      on.set(r, mean(on.get(r), off.get(r)));
      off.set(r, int16_t{-1});
    }
  }
  // The segment's midpoint, the time of a voicing value the rule puts on
  // the track itself.
  rvm::Real midpoint() const { return u.t_start.get(r) + u.dur.get(r) * rvm::Real::raw(5000); }
  bool female() const { return u.tract.get(r) == 1; }
  // The phone reached by a rightward scan from a pointer.
  template <class P>
  rvm::Place after_mark(const P& p) const {
    return [this, p] { return r.scan(p, u.phone, rvm::rightwards) && r.token_next(u.phone); };
  }
  template <class P>
  rvm::Place before_mark(const P& p) const {
    return [this, p] { return r.scan(p, u.phone, rvm::leftwards) && r.token_next(u.phone); };
  }
};

}  // namespace fifi::consonants
