// What the Finnish letter rules read and do alike. A letter rule gets the
// point before its letter and the point after it (letter_end, moved past
// the letters the rule takes with it), and puts its phones on the phone
// stream between the two. The reads here are views of the chart: they
// move no scan, and a read that would leave the morph (or the word) finds
// nothing.
#pragma once

#include <cstdint>

#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace fifi::letter_rules {

using rvm::PtrVar;
using rvm::Rule;
using rvm::ShortVar;
using Text = rvm::use::Text;

// The letter that starts at the mark; none when a boundary of the fence
// stream (-1: none) lies at the mark or among the marks before the letter.
inline uint32_t letter_after(const Rule& r, int32_t inp, uint32_t mark, int32_t fence) {
  return mark == 0 ? 0 : r.token_after(mark, inp, 0, fence);
}
// The letter that ends at the mark, with the same fence.
inline uint32_t letter_before(const Rule& r, int32_t inp, uint32_t mark, int32_t fence) {
  if (mark == 0) return 0;
  const uint32_t at = r.context(mark, inp, rvm::Dir::left);
  if (at == 0 || (fence >= 0 && r.boundary_over_marks(at, inp, fence, rvm::Dir::left))) return 0;
  return r.next_token(at, inp, rvm::Dir::left);
}
// The phone right after, or right before, a position of any stream
// (nothing between but marks); none at the stream's end.
inline uint32_t phone_after(const Rule& r, int32_t phone, uint32_t mark) {
  return mark == 0 ? 0 : r.next_token(r.context(mark, phone), phone);
}
inline uint32_t phone_before(const Rule& r, int32_t phone, uint32_t mark) {
  if (mark == 0) return 0;
  const uint32_t at = r.context(mark, phone, rvm::Dir::left);
  return at == 0 ? 0 : r.next_token(at, phone, rvm::Dir::left);
}
// The position lies on a boundary of the stream, the marks of the walked
// stream next to it on the left counted (a boundary laid on a mark of its
// own at the same place).
inline bool boundary_at(const Rule& r, int32_t walk, int32_t boundary, uint32_t mark) {
  if (mark == 0) return false;
  if (r.on_stream(mark, boundary)) return true;
  const uint32_t at = r.context(mark, walk, rvm::Dir::left);
  return at != 0 && r.boundary_over_marks(at, walk, boundary, rvm::Dir::left);
}

// The letter's one-letter literal, or the letters after the mark spell
// the literal (inside the word: the walk stops at its end).
inline bool spells(const Rule& r, uint32_t letter, const Text& t) {
  return letter != 0 && r.token_named(letter, t);
}

// Puts the literal's phones between the two positions (they replace what
// the phone stream holds there); sets a field's value on the phones
// between two positions.
inline bool put(Rule& r, const Text& t, uint32_t from, uint32_t to) {
  if (from == 0 || to == 0) return false;
  r.place_left(from);
  r.place_right(to);
  return r.native(insert_2pt_s, t.stream, t.count, t.data(), 0) == 0;
}
inline bool mark_value(Rule& r, const rvm::use::Value& v, uint32_t from, uint32_t to) {
  if (from == 0 || to == 0) return false;
  r.place_left(from);
  r.place_right(to);
  return r.native(mark_s, v.stream, v.field, v.value, 0) == 0;
}

// Two positions of any streams are one place of the chart (the runtime's
// pointer comparison, through two pointer locals of the rule).
class Places {
 public:
  explicit Places(Rule& r) : r_(r), a_(r.ptr_local()), b_(r.ptr_local()) {}
  bool same(uint32_t x, uint32_t y) const {
    if (x == 0 || y == 0) return false;
    if (x == y) return true;
    a_.set(r_, x);
    b_.set(r_, y);
    return r_.same(a_, b_);
  }

 private:
  Rule& r_;
  const PtrVar a_, b_;
};

// The letters from the morph's start up to a point at or after `from`
// (the nearest first, up to the morph's end) spell a member of the set:
// the morph begins with a listed stretch that reaches `from`.
inline bool morph_begins_with(Rule& r, const Places& at, const rvm::use::Set& set, int32_t inp, const rvm::use::Ptr& start,
                              uint32_t from, uint32_t morph_end, const PtrVar& scratch) {
  rvm::Walk walk = r.walk();
  for (uint32_t e = from; e != 0; walk.step()) {
    scratch.set(r, e);
    if (r.in_set(set, inp, start, scratch)) return true;
    if (at.same(e, morph_end)) return false;
    const uint32_t next = r.token_after(e, inp);
    if (next == 0) return false;
    e = rvm::tok_right(next);
  }
  return false;
}

}  // namespace fifi::letter_rules
