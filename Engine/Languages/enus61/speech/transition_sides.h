// The sides of a transition that the consonant transition rules of both
// English programs read: A, the phone before it, A-1 before that, and B,
// the phone after it, with the boundaries at the transition.
#pragma once

#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61::speech::transition {

// A, A-1 and B, each a type of its own, so that a rule that reads only B
// binds no handle of A.
struct AtA {};
struct AtA1 {};
struct AtB {};
inline constexpr AtA kA{};
inline constexpr AtA1 kA1{};
inline constexpr AtB kB{};

// Over the view of the body it serves: a method reads only the handles it
// names, which that body then lists.
template <class U>
struct Sides {
  rvm::Rule& r;
  const U& u;
  // A, A-1 and B: the scan at the phone, false when there is none.
  bool A() const { return r.scan(u.phone_end, u.phone, rvm::leftwards, rvm::unfenced) && r.token_next(u.phone); }
  bool A1() const { return A() && r.over_token() && r.token_next(u.phone); }
  bool B() const { return r.scan(u.trans_end, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone); }
  bool at(AtA) const { return A(); }
  bool at(AtA1) const { return A1(); }
  bool at(AtB) const { return B(); }
  template <class Place>
  bool is(Place place, const rvm::use::Value& v) const { return at(place) && r.is(v); }
  template <class Place>
  bool named(Place place, const rvm::use::Text& t) const { return at(place) && r.text(t); }
  template <class Place>
  bool stress(Place place, int32_t n) const { return at(place) && r.field_eq(u.stress, n); }
  // A boundary of the list from the mark rightwards over marks only (from
  // the transition's start it covers the whole transition), leftwards
  // from A's start, or at the mark alone.
  bool from(const rvm::use::Ptr& p, rvm::Dir d, const rvm::use::Streams& list) const {
    return r.scan(p, u.phone, d, rvm::unfenced) && r.scan_to_boundary(list);
  }
  bool at_transition(const rvm::use::Streams& list) const { return from(u.phone_end, rvm::rightwards, list); }
  bool at_start_of_A(const rvm::use::Streams& list) const { return from(u.phone_start, rvm::leftwards, list); }
  bool at_mark(const rvm::use::Ptr& p, const rvm::use::Streams& list) const { return r.synced(p, list); }
  // A's and B's place of articulation are the same value.
  bool same_place() const {
    if (u.phone_end.get(r) == 0 || u.trans_end.get(r) == 0 || !A()) return false;
    const uint32_t a = r.token_at_scan(u.phone);
    if (!B()) return false;
    const uint32_t b = r.token_at_scan(u.phone);
    return a != 0 && b != 0 && r.field(a, u.place) == r.field(b, u.place);
  }
  // A and B are the same phone.
  bool same_phone() const {
    if (u.phone_end.get(r) == 0 || u.trans_end.get(r) == 0 || !A()) return false;
    const uint32_t a = r.token_at_scan(u.phone);
    if (!B()) return false;
    const uint32_t b = r.token_at_scan(u.phone);
    return a != 0 && b != 0 && r.token_name(a, u.phone) == r.token_name(b, u.phone);
  }
};
template <class U>
Sides(rvm::Rule&, const U&) -> Sides<U>;

}  // namespace enus61::speech::transition
