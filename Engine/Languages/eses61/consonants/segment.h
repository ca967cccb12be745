// The consonant in hand as its target rules see it: the phone between
// curr_phone_start and curr_phone_end, its neighbours on the phone stream,
// and the rows of the target tables (consonants.data) applied to the
// segment's targets.
#pragma once

#include <cstdint>

#include "Engine/Languages/elgr61/elgr61_hooks.h"
#include "Engine/Languages/common/acoustic/targets.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/hooks/rvm_generation.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace eses61::consonants {

// The table columns a row may change: each is a segment target, a global
// of the same name in the view of the rule that applies the row.
#define ESES61_CON_TARGETS(T)                                                                                  \
  T(F1_onset) T(F1_offset) T(F2_onset) T(F2_offset) T(F3_onset) T(F3_offset) T(F4_onset) T(F4_offset)          \
  T(F5_onset) T(F5_offset) T(AV_target) T(AF_target) T(AB_target) T(A2F_target) T(A3F_target) T(A4F_target)    \
  T(burst_AF) T(burst_A2F) T(burst_A3F) T(burst_A4F) T(burst_A5F) T(burst_AB) T(rel_AH) T(edge_AF) T(edge_A4F) \
  T(edge_A5F)

// The phone stream and the segment's edges, which every view names.
#define ESES61_CON_SEGMENT(X)       \
  X(Stream, phone, "phone")         \
  X(Ptr, start, "curr_phone_start") \
  X(Ptr, end, "curr_phone_end")

// The segment's formant edges.
#define ESES61_CON_FORMANTS(X)                                                                     \
  X(Short, F1_onset, "F1_onset") X(Short, F1_offset, "F1_offset") X(Short, F2_onset, "F2_onset")   \
  X(Short, F2_offset, "F2_offset") X(Short, F3_onset, "F3_onset") X(Short, F3_offset, "F3_offset") \
  X(Short, F4_onset, "F4_onset") X(Short, F4_offset, "F4_offset") X(Short, F5_onset, "F5_onset")   \
  X(Short, F5_offset, "F5_offset")

using elgr61::greek_in_force;

// U is the rule's view: it has the phone stream (phone), the segment's
// edges (start, end), and the targets its rows change.
template <class U>
class Seg {
 public:
  Seg(rvm::Rule& r, const U& u) : r_(r), u_(u) {}

  // The phone itself, the one before it and the one after it (0: none).
  uint32_t self() const { return r_.next_token(u_.start.get(r_), u_.phone); }
  uint32_t prev() const { return r_.token_before(u_.start.get(r_), u_.phone); }
  uint32_t next() const { return r_.next_token(u_.end.get(r_), u_.phone); }
  uint32_t after(uint32_t t) const { return t == 0 ? 0 : r_.next_token(rvm::tok_right(t), u_.phone); }

  // The phones before and after it as places of a decision table's rows
  // (rvm_table.h): each puts the scan next to its phone.
  rvm::Place before() const {
    return [this] { return r_.scan(u_.start, u_.phone, rvm::leftwards) && r_.token_next(u_.phone); };
  }
  rvm::Place behind() const {
    return [this] { return r_.scan(u_.end, u_.phone, rvm::rightwards) && r_.token_next(u_.phone); };
  }
  // The first row of the table that holds at the place applies its value
  // row; none may hold.
  template <class T, class Row, std::size_t N>
  void first(const T& table, const rvm::Row<Row> (&rows)[N], const rvm::Place& at) const {
    if (const rvm::Row<Row>* row = rvm::first_row(r_, rows, at)) apply(table[row->value]);
  }

  // The token (none: false) has the value, spells the one-phone literal.
  bool is(uint32_t t, const rvm::use::Value& v) const { return r_.token_is(t, v); }
  bool named(uint32_t t, const rvm::use::Text& lit) const { return t != 0 && r_.token_named(t, lit); }
  template <class... L>
  bool named_any(uint32_t t, const L&... lits) const {
    return (named(t, lits) || ...);
  }
  int32_t field(uint32_t t, const rvm::use::Field& f) const { return t == 0 ? -1 : r_.field(t, f); }

  // A row of a target table: each of its columns changes the target of
  // that name (a number sets it, add(n) moves it, "-" leaves it).
  template <class V>
  void apply(const V& v) const {
#define ESES61_CON_APPLY_(name)                                                                    \
  if constexpr (requires { v.name; }) {                                                            \
    static_assert(requires { u_.name; }, "the rule's view lacks the target " #name);               \
    if (v.name.op != ::rvm::CellOp::none)                                                          \
      u_.name.set(r_, ::lang_common::acoustic::changed(static_cast<int16_t>(u_.name.get(r_)), v.name)); \
  }
    ESES61_CON_TARGETS(ESES61_CON_APPLY_)
#undef ESES61_CON_APPLY_
  }

 private:
  rvm::Rule& r_;
  const U& u_;
};

// The mark held by a is the position held by b (an unset b is nowhere).
template <class A, class B>
bool at(rvm::Rule& r, const A& a, const B& b) {
  return a.get(r) != 0 && b.get(r) != 0 && r.same(a, b);
}

// The voicing of a partly devoiced fricative or approximant (z, B): to
// the middle of a short segment; in a longer one from 40 ms after a
// sonorant or nasal before it (and off to the end before the pause) up to
// 40 ms before a sonorant after it. The view has seg_dur, start_time,
// end_time, voicing_end, devoice_after, the values son and nas and the
// pause literal phone_pause.
template <class U>
void partial_voicing(rvm::Rule& r, const U& u, const Seg<U>& s, uint32_t prev, uint32_t next) {
  const rvm::Real d = u.seg_dur.get(r);
  if (d <= rvm::Real(80)) {
    u.voicing_end.set(r, u.start_time.get(r) + d * rvm::Real::raw(5000));
    return;
  }
  if (s.is(prev, u.son) || s.is(prev, u.nas)) {
    u.voicing_end.set(r, u.start_time.get(r) + rvm::Real(40));
    if (s.named(next, u.phone_pause)) u.devoice_after.set(r, int16_t{1});
  }
  if (s.is(next, u.son)) u.voicing_end.set(r, u.end_time.get(r) - rvm::Real(40));
}

// The time t + d x share, the product rounded to the nearest unit.
inline rvm::Real at_share(rvm::Real t, rvm::Real d, int32_t ten_thousandths) {
  return t + d * rvm::Real::raw(ten_thousandths);
}

}  // namespace eses61::consonants
