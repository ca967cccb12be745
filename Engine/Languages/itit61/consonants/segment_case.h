// The consonant in hand as its target rules read it: its neighbours as
// places of the chart, the tests on them (a test on a phone that is not
// there does not hold, negated or not), the values of the rule's table
// (the view's `v`, one `value` a row) and the writes the rules share.
#pragma once

#include <cstdint>

#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace itit61::consonants {

// The phone stream and the segment's edges, which every view names.
#define ITAL_SEGMENT_USES(X)            \
  X(Stream, phone, "phone")             \
  X(Ptr, left, "seg_start_ptr")         \
  X(Ptr, right, "seg_end_ptr")

// The segment's formant edges (the first value at its start, the second
// at its end) and its times.
#define ITAL_FORMANT_USES(X)                                                                    \
  X(Short, F1_start, "F1_targ") X(Short, F1_end, "F1_targ2") X(Short, F2_start, "F2_targ")     \
  X(Short, F2_end, "F2_targ2") X(Short, F3_start, "F3_targ") X(Short, F3_end, "F3_targ2")      \
  X(Short, F4_start, "F4_targ") X(Short, F4_end, "F4_targ2") X(Short, F5_start, "F5_targ")     \
  X(Short, F5_end, "F5_targ2")
#define ITAL_TIME_USES(X) \
  X(Real, start_time, "seg_start_time") X(Real, end_time, "seg_end_time") X(Real, dur, "seg_dur")

// The one-phone literals the sonorant and obstruent rules share.
#define ITAL_SHARED_PHONE_USES(X)                                                         \
  X(Text, X1, "speech.X1") X(Text, X2, "speech.X2") X(Text, X4, "speech.X4")             \
  X(Text, X5, "speech.X5") X(Text, X6, "speech.X6") X(Text, X7, "speech.X7")             \
  X(Text, X8, "speech.X8") X(Text, X9, "speech.X9")

template <class U>
struct SegmentCase {
  SegmentCase(rvm::Rule& r, const U& u) : r(r), u(u), s(r, u, typename lang_common::acoustic::Segment<U>::Unfenced{}) {}
  rvm::Rule& r;
  const U& u;
  const lang_common::acoustic::Segment<U> s;
  const rvm::Place prev = s.prev(), next = s.next(), self = s.self(), after = s.after_next(),
                   before_prev = s.before_prev();
  bool at(const rvm::Place& p, const rvm::Pred& c) const { return s.exists(p) && s.holds(c, p); }
  bool there(const rvm::Place& p) const { return s.exists(p); }
  template <class Row>
  int16_t operator[](Row row) const {
    return u.v[row].value;
  }
  // A part of the segment's duration, the row's ten-thousandths of it.
  template <class Row>
  rvm::Real part(Row row) const {
    return u.dur.get(r) * rvm::Real::raw((*this)[row]);
  }
  // A bandwidth: the voice's default scaled by the row (ten-thousandths),
  // stored truncated.
  template <class Row>
  void scaled(const rvm::use::Short& into, const rvm::use::Short& dflt, Row scale) const {
    into.set(r, (rvm::Real(dflt.get(r)) * rvm::Real::raw((*this)[scale])).to_int());
  }
  template <class Row>
  void set(const rvm::use::Short& g, Row row) const {
    g.set(r, (*this)[row]);
  }
  // The voiced release after the segment.
  void release(int av, int ah) const {
    r.call(u.release, r.short_local(static_cast<int16_t>(av)), r.short_local(static_cast<int16_t>(ah)));
  }
  // The pair of a formant set at both edges becomes one level over the
  // segment: their mean at the start, the end unset.
  void steady(const rvm::use::Short& a, const rvm::use::Short& b) const {
    if (a.get(r) >= 1 && b.get(r) >= 1) {
      a.set(r, static_cast<int16_t>((a.get(r) + b.get(r)) / 2));
      b.set(r, int16_t{-1});
    }
  }
  // An interval of a voicing or frication writer rule, or a value on a
  // track through the breakpoint writer; anchors 0: none.
  void interval(const rvm::use::Rule& writer, int value, rvm::Real t0, rvm::Real t1, uint32_t a, uint32_t b) const {
    r.call(writer, r.short_local(static_cast<int16_t>(value)), r.real_local(t0), r.real_local(t1), r.ptr_local(a),
           r.ptr_local(b));
  }
  void put(const rvm::use::Short& track, int value, rvm::Real t0, rvm::Real t1) const {
    r.call(u.put, r.int_local(track.get(r)), r.int_local(value), r.real_local(t0), r.real_local(t1));
  }
};

}  // namespace itit61::consonants
