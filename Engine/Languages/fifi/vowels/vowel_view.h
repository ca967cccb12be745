// What the Finnish vowel and glide rules share: their view of the segment
// (the phone stream and the boundaries, the segment's two marks, the
// syllable's mark, the targets, the phone classes and names and the
// strings their rows test), the phones around the segment as tokens, and
// how a table row changes the targets.
#pragma once

#include <cstdint>

#include "Engine/Languages/fifi/frame/phone_values.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_handles.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace fifi::vowels {

#define FIFI_VOWEL_USES(X)                                                                                         \
  X(Stream, phone, "phone") X(Stream, word, "word") X(Stream, morph, "morph") X(Stream, syllable, "syllable")     \
  X(Ptr, left, "seg_start_ptr") X(Ptr, right, "seg_end_ptr") X(Short, syll_mark, "syll_mark")                      \
  X(Short, F1_start, "F1_onset") X(Short, F1_end, "F1_offset") X(Short, F2_start, "F2_onset")                      \
  X(Short, F2_end, "F2_offset") X(Short, F3_start, "F3_onset") X(Short, F3_end, "F3_offset")                       \
  X(Short, F4_start, "F4_onset") X(Short, F4_end, "F4_offset") X(Short, F5_start, "F5_onset")                      \
  X(Short, B1, "B1") X(Short, B2, "B2") X(Short, B3, "B3") X(Short, B4, "B4") X(Short, B5, "B5")                     \
  X(Field, stress, "phone.stress") FIN_PHONE_VALUES(X)                                                           \
  X(Value, named_r, "phone.name=r") X(Value, named_R, "phone.name=R")        \
  X(Value, named_l, "phone.name=l") X(Value, named_j, "phone.name=j") X(Value, named_d, "phone.name=d")           \
  X(Value, named_t, "phone.name=t") X(Value, named_k, "phone.name=k") X(Value, named_w, "phone.name=w")           \
  X(Value, named_u, "phone.name=u") X(Value, named_o, "phone.name=o") X(Value, named_e, "phone.name=e")           \
  X(Value, named_I, "phone.name=I") X(Value, named_O, "phone.name=O") X(Value, named_v, "phone.name=v")           \
  X(Value, named_f, "phone.name=f") X(Text, ph_i, "stanfin_ph.i") X(Text, ph_e, "stanfin_ph.e")                   \
  X(Text, ph_A, "stanfin_ph.A") X(Text, ph_a, "stanfin_ph.a") X(Text, ph_u, "stanfin_ph.u")                       \
  X(Text, ph_y, "stanfin_ph.y") X(Text, ph_o, "stanfin_ph.o") X(Text, ph_O, "stanfin_ph.O")                       \
  X(Text, ph_I, "stanfin_ph.I") X(Text, ph_U, "stanfin_ph.U") X(Text, Q1, "Q1") X(Text, Q2, "Q2") \
  X(Text, Q3, "vowels.Q3") X(Text, Q4, "vowels.Q4") X(Text, Q5, "vowels.Q5") X(Text, Q6, "vowels.Q6")             \
  X(Text, Q7, "vowels.Q7") X(Text, Q8, "vowels.Q8") X(Text, Q9, "vowels.Q9")                                      \
  X(Rule, reduce, "reduce_long_vowel_coarticulation")

// The columns of the formant tables: the onset and offset of F1 to F3, and
// of F4.
#define FIFI_F123_COLUMNS(C) \
  C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end)
#define FIFI_F1234_COLUMNS(C) FIFI_F123_COLUMNS(C) C(cell, F4_start) C(cell, F4_end)

// The targets a row of a vowel table can change, each a member of the
// view and a column of the tables of that name.
#define FIFI_VOWEL_TARGETS(T)                                                                                       \
  T(F1_start) T(F1_end) T(F2_start) T(F2_end) T(F3_start) T(F3_end) T(F4_start) T(F4_end) T(F5_start) T(B1) T(B2) \
  T(B3) T(B4) T(B5)

// The segment's phones as tokens of the phone stream (0: none), and the
// tests the rows make on them. A test of a phone that is not there fails.
template <class U>
class Vowel {
 public:
  Vowel(rvm::Rule& r, const U& u) : r_(r), u_(u) {
    self_ = r.token_after(u.left.get(r), u.phone);
    prev_ = before(u.left.get(r));
    next_ = r.token_after(u.right.get(r), u.phone);
  }
  uint32_t self() const { return self_; }
  uint32_t prev() const { return prev_; }
  uint32_t next() const { return next_; }
  // The phone before a phone and after it.
  uint32_t before_token(uint32_t t) const {
    return t == 0 ? 0 : r_.next_token(rvm::tok_left(t), u_.phone, rvm::leftwards);
  }
  uint32_t after_token(uint32_t t) const { return t == 0 ? 0 : r_.next_token(rvm::tok_right(t), u_.phone); }

  bool is(uint32_t t, const rvm::use::Value& v) const { return r_.token_is(t, v); }
  bool named(uint32_t t, const rvm::use::Text& s) const { return r_.token_named(t, s); }
  // The two phones before the vowel (the last of them prev) spell the
  // two-phone string.
  bool spells_before(uint32_t prev, const rvm::use::Text& s) const {
    const uint32_t first = before_token(prev);
    return s.count == 2 && first != 0 && r_.token_name(first, u_.phone) == s.data()[0] &&
           r_.token_name(prev, u_.phone) == s.data()[1];
  }
  int32_t stress(uint32_t t) const { return t == 0 ? -1 : r_.field(t, u_.stress); }
  bool r_or_R(uint32_t t) const { return is(t, u_.named_r) || is(t, u_.named_R); }
  bool after_h(uint32_t t) const { return is(t, u_.after_h) || is(t, u_.after_hh); }
  bool is_long(uint32_t t) const { return is(t, u_.long_); }
  // `backness` front, `place_of_artic` high, not round.
  bool front_high_unrounded(uint32_t t) const {
    return is(t, u_.front) && is(t, u_.high) && t != 0 && !is(t, u_.round);
  }
  // `place_of_artic` pal and a sonorant.
  bool palatal_sonorant(uint32_t t) const { return is(t, u_.pal) && is(t, u_.son); }
  // The nearest phone before the l (and its run of l's) that is no l:
  // high and back.
  bool l_after_back_high(uint32_t l) const {
    uint32_t t = before_token(l);
    for (int n = 0; t != 0 && is(t, u_.named_l) && n < 1000; ++n) t = before_token(t);
    return is(t, u_.high) && is(t, u_.back);
  }

  // A boundary of the stream lies in the gap at the mark (the marks of the
  // phone stream on either side of it, no token passed).
  bool edge(uint32_t mark, int32_t stream) const {
    return mark != 0 && (r_.boundary_over_marks(mark, u_.phone, stream) ||
                         r_.boundary_over_marks(mark, u_.phone, stream, rvm::leftwards));
  }
  bool edge_before() const { return edge(u_.left.get(r_), u_.syllable); }
  bool syllable_edge_after() const { return edge(u_.right.get(r_), u_.syllable); }
  // The vowel does not begin its word, and only consonants (or nothing)
  // stand between its end and the next morph boundary.
  bool last_vowel_of_morph() const {
    if (edge(u_.left.get(r_), u_.word)) return false;
    uint32_t mark = u_.right.get(r_);
    for (int n = 0; n < 1000; ++n) {
      if (edge(mark, u_.morph)) return true;
      const uint32_t t = r_.token_after(mark, u_.phone);
      if (t == 0) return true;
      if (!is(t, u_.con)) return false;
      mark = rvm::tok_right(t);
    }
    return false;
  }

  int16_t get(const rvm::use::Short& g) const { return g.get(r_); }
  void set(const rvm::use::Short& g, int32_t v) const { g.set(r_, static_cast<int16_t>(v)); }
  // A row of a table: each target column changes its target by the row's
  // cell; "-" leaves it.
  template <class Values>
  void apply(const Values& v) const {
#define FIFI_VOWEL_CELL_(column) \
  if constexpr (requires { v.column; }) change(u_.column, v.column);
    FIFI_VOWEL_TARGETS(FIFI_VOWEL_CELL_)
#undef FIFI_VOWEL_CELL_
  }
  // The long-vowel reduction towards the vowel's canonical values; its
  // failure for a short vowel is no failure of the caller.
  void reduce(int16_t f1, int16_t f2, int16_t f3, int16_t f4) const {
    r_.call(u_.reduce, r_.short_local(f1), r_.short_local(f2), r_.short_local(f3), r_.short_local(f4));
  }
  rvm::Rule& rule() const { return r_; }

 private:
  uint32_t before(uint32_t mark) const {
    if (mark == 0) return 0;
    const uint32_t at = r_.context(mark, u_.phone, rvm::leftwards);
    return at == 0 ? 0 : r_.next_token(at, u_.phone, rvm::leftwards);
  }
  void change(const rvm::use::Short& g, const rvm::TableCell& c) const {
    switch (c.op) {
      case rvm::CellOp::none:
        return;
      case rvm::CellOp::value:
        set(g, c.value);
        return;
      case rvm::CellOp::add:
        set(g, get(g) + c.value);
        return;
      case rvm::CellOp::add_if_positive:
        if (get(g) > 0) set(g, get(g) + c.value);
        return;
      case rvm::CellOp::add_if_at_least:
        if (get(g) >= c.bound) set(g, get(g) + c.value);
        return;
    }
  }
  rvm::Rule& r_;
  const U& u_;
  uint32_t self_ = 0, prev_ = 0, next_ = 0;
};

}  // namespace fifi::vowels
