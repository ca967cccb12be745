// The segment being given its targets, as the acoustic stage's rules see
// it: the current phone between seg_left_ptr and seg_right_ptr, its
// neighbours as places for decision-table conditions, and its targets.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>

#include "Engine/Languages/common/acoustic/targets.h"
#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/memory/pvv_fatal.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace lang_common::acoustic {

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
#define ACOUSTIC_TARGET_CELL_(column, target) \
  if constexpr (requires { v.column; }) change(target, v.column);
    ACOUSTIC_TARGET_COLUMNS(ACOUSTIC_TARGET_CELL_)
#undef ACOUSTIC_TARGET_CELL_
  }
  void change(Target t, const rvm::TableCell& c) const {
    if (c.op != rvm::CellOp::none) set(t, changed(get(t), c));
  }
  // The first row whose condition holds applies its changes (a row without
  // changes only stops the search); true when one held.
  template <class V>
  bool first(std::span<const rvm::Row<const V*>> rows) const {
    // One place for the whole list: every row reads the phone in hand.
    const rvm::Place here = self();
    for (const auto& row : rows)
      if (row.when(r_, here)) {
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
#define ACOUSTIC_TARGET_VAR_(member, target) \
  if constexpr (requires { u_.member; })  \
    if (t == target) return u_.member;
    ACOUSTIC_TARGET_COLUMNS(ACOUSTIC_TARGET_VAR_)
#undef ACOUSTIC_TARGET_VAR_
    pvv_fatal("pvv: target %d is not in the rule's view\n", static_cast<int>(t));
  }
  rvm::Rule& r_;
  const U& u_;
};

// A condition on one place, or on the rule's state (the place is ignored).
inline rvm::Pred on(const rvm::Place& at, const rvm::Pred& p) {
  return rvm::Pred([at, p](rvm::Rule& r, const rvm::Place&) { return p(r, at); });
}
using rvm::when;

}  // namespace lang_common::acoustic
