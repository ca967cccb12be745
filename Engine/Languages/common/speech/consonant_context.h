// What the consonant duration rules of every program share: the context
// of the consonant C between phone_start_ptr and phone_end_ptr as their
// decision tables read it: the phones around it (P before it, P-1 before
// that, N after it, N+1 after that; a test on a phone that is not there
// does not hold), the boundaries at its edges, and the rows themselves (a
// group row holds once its leading condition holds, and then one of its
// own rows, the last of which always holds, gives the value). Each rule
// lists its own uses.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_vars.h"

// The column of a consonant's value table: a duration (ms) for each row a
// rule names by its case.
#define CONS_MS_COLUMN(C) C(value, ms)

namespace lang_common::speech {

// A condition of a row: a test of the chart around C.
using rvm::when;

// A row of a consonant's decision list: its value, or, for a group row,
// its own rows.
struct ConsRow {
  rvm::Pred lead;
  int32_t value = 0;
  std::initializer_list<rvm::Row<int32_t>> group{};
};

// The value of the first row that holds; fallback when none does.
inline int32_t pick(rvm::Rule& r, std::initializer_list<ConsRow> rows, int32_t fallback = 0) {
  static const rvm::Place nowhere = [] { return true; };
  for (const ConsRow& row : rows) {
    if (!row.lead(r, nowhere)) continue;
    if (row.group.size() == 0) return row.value;
    for (const rvm::Row<int32_t>& sub : row.group)
      if (sub.when(r, nowhere)) return sub.value;
    return fallback;
  }
  return fallback;
}

// The places around C that a test reads: P, P-1, N, N+1 and C itself,
// each a type of its own, so that a rule that reads only P binds no
// handle of N.
struct AtP {};
struct AtP1 {};
struct AtN {};
struct AtN1 {};
struct AtC {};
inline constexpr AtP kP{};
inline constexpr AtP1 kP1{};
inline constexpr AtN kN{};
inline constexpr AtN1 kN1{};
inline constexpr AtC kC{};

// The consonant's surroundings, over the view of the body that reads them:
// a method reads only the handles it names, which that body then lists
// (phone and the pointers for the places, the phone literals for named, stress, the
// scratch globals for unstressed, word_stress and syll_stress, cons_dur
// and burst_dur for set and burst, block_start for at_block_start).
template <class U>
struct Around {
  rvm::Rule& r;
  const U& u;

  // The scan at P (leftwards), P-1, N, N+1 (rightwards); false when there
  // is no such phone.
  bool P() const { return r.scan(u.phone_start, u.phone, rvm::leftwards, rvm::unfenced) && r.token_next(u.phone); }
  bool P1() const { return P() && r.over_token() && r.token_next(u.phone); }
  bool N() const { return r.scan(u.phone_end, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone); }
  bool N1() const { return N() && r.over_token() && r.token_next(u.phone); }
  bool C() const { return r.scan(u.phone_start, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone); }
  bool at(AtP) const { return P(); }
  bool at(AtP1) const { return P1(); }
  bool at(AtN) const { return N(); }
  bool at(AtN1) const { return N1(); }
  bool at(AtC) const { return C(); }

  // Tests on one of them: a one-byte value, a phone literal, a field.
  template <class Place>
  bool is(Place place, const rvm::use::Value& v) const { return at(place) && r.is(v); }
  template <class Place>
  bool named(Place place, const rvm::use::Text& t) const { return at(place) && r.text(t); }
  template <class Place>
  bool named_any(Place place, std::initializer_list<const rvm::use::Text*> ts) const {
    for (const rvm::use::Text* t : ts)
      if (named(place, *t)) return true;
    return false;
  }
  template <class Place>
  bool stress(Place place, int32_t n) const { return at(place) && r.field_eq(u.stress, n); }
  // A phone that is there and is not v.
  template <class Place>
  bool is_not(Place place, const rvm::use::Value& v) const { return at(place) && !r.is(v); }

  // A boundary of every stream of the list at C's end (moving right over
  // marks only) or at its start (moving left).
  bool boundary(const rvm::use::Ptr& from, rvm::Dir d, const rvm::use::Streams& list) const {
    return r.scan(from, u.phone, d, rvm::unfenced) && r.scan_to_boundary(list);
  }
  bool after(const rvm::use::Streams& list) const { return boundary(u.phone_end, rvm::rightwards, list); }
  bool before(const rvm::use::Streams& list) const { return boundary(u.phone_start, rvm::leftwards, list); }
  // C's end (start) is itself a boundary of the stream.
  bool end_on(int32_t stream) const { return r.scan(u.phone_end, stream, rvm::rightwards, rvm::unfenced); }
  bool start_on(int32_t stream) const { return r.scan(u.phone_start, stream, rvm::rightwards, rvm::unfenced); }
  // C starts the stretch being processed: only marks between it and
  // block_start_ptr.
  bool at_block_start() const {
    if (u.block_start.get(r) == 0) return false;
    if (r.same(u.phone_start, u.block_start)) return true;
    return r.scan(u.block_start, u.phone, rvm::rightwards, rvm::unfenced) && r.at(u.phone_start);
  }
  bool unstressed() const { return u.unstressed.get(r) == u.yes.get(r); }
  int16_t word_stress() const { return u.word_stress.get(r); }
  int16_t syll_stress() const { return u.syll_stress.get(r); }

  bool set(int32_t ms) const { return u.cons_dur.set(r, rvm::Real(ms)); }
  bool burst(int32_t ms) const { return u.burst_dur.set(r, ms); }
};
template <class U>
Around(rvm::Rule&, const U&) -> Around<U>;

// A boundary of the list right after N.
template <class U>
bool after_next(const Around<U>& a, const rvm::use::Streams& list) {
  return a.N() && a.r.over_token() && a.r.scan_to_boundary(list);
}

}  // namespace lang_common::speech
