// The segment being given its targets, as the acoustic stage's rules see
// it: the current phone between seg_left_ptr and seg_right_ptr, its
// neighbours as places for decision-table conditions, and its targets.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>

#include "Engine/Languages/enus61/acoustic/targets.h"
#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/memory/pvv_fatal.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace enus61::acoustic {

// The current phone and its neighbours, as the tables' conditions see them
// (U: a rule body's view with the phone stream, the segment's edges, its
// targets and the fence list).
template <class U>
class Segment {
 public:
  Segment(rvm::Rule& r, const U& u) : r_(r), u_(u) { r.fence(u.fence); }
  // Scans with no fence, as the consonant rules do: the rule's fence stays
  // the empty one it starts with.
  struct Unfenced {};
  Segment(rvm::Rule& r, const U& u, Unfenced) : r_(r), u_(u) {}

  // Places: the nucleus itself, the phones before and after it, and the
  // phones one further out. A phone outside the fence is not there.
  rvm::Place self() const {
    return [this] { return r_.scan(u_.left, u_.phone, rvm::rightwards) && r_.token_next(u_.phone); };
  }
  rvm::Place prev() const {
    return [this] { return r_.scan(u_.left, u_.phone, rvm::leftwards) && r_.token_next(u_.phone); };
  }
  rvm::Place next() const {
    return [this] { return r_.scan(u_.right, u_.phone, rvm::rightwards) && r_.token_next(u_.phone); };
  }
  rvm::Place after_next() const {
    return [this] {
      return r_.scan(u_.right, u_.phone, rvm::rightwards) && r_.token_next(u_.phone) && r_.over_token() &&
             r_.token_next(u_.phone);
    };
  }
  rvm::Place before_prev() const {
    return [this] {
      return r_.scan(u_.left, u_.phone, rvm::leftwards) && r_.token_next(u_.phone) && r_.over_token() &&
             r_.token_next(u_.phone);
    };
  }
  bool holds(const rvm::Pred& p, const rvm::Place& at) const { return p(r_, at); }
  bool exists(const rvm::Place& at) const { return at(); }
  // Boundary of the list between the nucleus and the next phone, or
  // between the previous phone and the nucleus.
  bool edge_after(const rvm::use::Streams& list) const { return r_.synced(u_.right, list); }
  bool edge_before(const rvm::use::Streams& list) const { return r_.synced(u_.left, list); }

  int16_t get(Target t) const { return var(t).get(r_); }
  void set(Target t, int16_t v) const { var(t).set(r_, v); }
  // A row of a target table (targets.data): each target column of its
  // shape changes its target by the row's cell; "-" leaves it alone. A row
  // changes each target once, so the order of the changes does not matter.
  template <class Values>
  void apply(const Values& v) const {
#define ENUS61_TARGET_CELL_(column, target) \
  if constexpr (requires { v.column; }) change(target, v.column);
    ENUS61_TARGET_COLUMNS(ENUS61_TARGET_CELL_)
#undef ENUS61_TARGET_CELL_
  }
  void change(Target t, const rvm::TableCell& c) const {
    if (c.op != rvm::CellOp::none) set(t, changed(get(t), c));
  }
  // The first row whose condition holds applies its changes (a row without
  // changes only stops the search); true when one held.
  template <class V>
  bool first(std::span<const rvm::Row<const V*>> rows) const {
    for (const auto& row : rows)
      if (row.when(r_, self())) {
        if (row.value != nullptr) apply(*row.value);
        return true;
      }
    return false;
  }
  template <class V, std::size_t N>
  bool first(const rvm::Row<const V*> (&rows)[N]) const {
    return first(std::span<const rvm::Row<const V*>>(rows));
  }

  rvm::Rule& r() const { return r_; }

  // Start and end both become half their sum, rounded down, when both are
  // targets; with end_to_unset the end becomes -1 in every case and only the
  // start takes the mean (the end raised by end_raise first).
  void merge(Target start, Target end, bool end_to_unset, int16_t end_raise = 0) const {
    const int16_t s = get(start), e = static_cast<int16_t>(get(end) + (get(end) > 0 ? end_raise : 0));
    if (s > 0 && e > 0) {
      set(start, static_cast<int16_t>((s + e) / 2));
      if (!end_to_unset) set(end, static_cast<int16_t>((s + e) / 2));
    }
    if (end_to_unset) set(end, kUnset);
  }

 private:
  // The view's handle of a target; a rule's view binds the targets its
  // body reads and writes, so asking for another is a fault of the body.
  const rvm::use::Short& var(Target t) const {
#define ENUS61_TARGET_VAR_(member, target) \
  if constexpr (requires { u_.member; })  \
    if (t == target) return u_.member;
    ENUS61_TARGET_COLUMNS(ENUS61_TARGET_VAR_)
#undef ENUS61_TARGET_VAR_
    pvv_fatal("pvv: target %d is not in the rule's view\n", static_cast<int>(t));
  }
  rvm::Rule& r_;
  const U& u_;
};

// A British stop released into a lateral of its own syllable: no syllable
// edge after the stop, and after it a reduced vowel then l with no syllable
// edge between them, or the phone alone (a syllabic l). U's view has the
// phone stream, the segment's right edge, the syllable edges and the
// literals schwa and con_l.
template <class U>
bool lateral_release(rvm::Rule& r, const U& u, const rvm::use::Text& alone) {
  if (r.synced(u.right, u.syllable_edge)) return false;
  const auto next = [&] { return r.scan(u.right, u.phone, rvm::rightwards) && r.token_next(u.phone); };
  if (next() && r.text(u.phone, alone)) return true;
  const rvm::PtrVar between = r.ptr_local();
  return next() && r.text(u.phone, u.schwa) && r.keep_scan(between) && !r.synced(between, u.syllable_edge) &&
         r.scan(between, u.phone, rvm::rightwards) && r.token_next(u.phone) && r.text(u.phone, u.con_l);
}

// A condition on one place, or on the rule's state (the place is ignored).
inline rvm::Pred on(const rvm::Place& at, const rvm::Pred& p) {
  return rvm::Pred([at, p](rvm::Rule& r, const rvm::Place&) { return p(r, at); });
}
using rvm::when;

// What the velar nasal's values read in US and UK English alike.
#define NASAL_G_SHARED_USES(X)                       \
  X(Stream, phone, "phone")                          \
  X(Ptr, left, "seg_left_ptr")                       \
  X(Ptr, right, "seg_right_ptr")                     \
  X(Value, son, "phone.sonority=son")                \
  X(Value, con, "phone.class=con")                   \
  X(Value, pause, "phone.name=#")                    \
  X(TokenField, tract, "klatt_settings.vocal_tract") \
  X(Short, F1_start, "F1_start")                     \
  X(Short, F1_end, "F1_end")                         \
  X(Short, F5_start, "F5_start")                     \
  X(Short, B1, "B1_target")                          \
  X(Short, B2, "B2_target")                          \
  X(Short, B3, "B3_target")                          \
  X(Short, AV, "AV_target")                          \
  X(Short, TL, "TL_target")                          \
  X(Short, pole, "nasal_pole_target")                \
  X(Short, zero, "nasal_zero_target")                \
  X(Rule, vel_locus, "eng_vel_Fv")                   \
  X(Rule, modulate, "modulate_nas_AV")

}  // namespace enus61::acoustic
