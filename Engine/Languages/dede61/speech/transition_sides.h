// The phones and boundaries around a German transition, as the transition
// rules read them: the left phone (ending at cur_phone_end), the phone
// before it, the next phone and the one after it (from cur_phone_end),
// the right phone and the one after it (from ac_boundary). The span is
// empty, so the next phone is the right phone; the rules keep the two
// names apart where they read from different ends of the span.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/program/rvm_form.h"

// What every transition rule reads of the transition's sides.
#define GER_TRANSITION_SIDES_USES(X)                \
  X(Stream, phone, "phone")                         \
  X(Field, stress, "phone.stress")                  \
  X(Ptr, cur_phone, "cur_phone")                    \
  X(Ptr, cur_phone_end, "cur_phone_end")            \
  X(Ptr, ac_boundary, "ac_boundary")                \
  X(Streams, syllable_edge, "trans.syllable_edge")  \
  X(Streams, word_edge, "trans.word_edge")          \
  X(Value, vow, "phone.class=vow")                  \
  X(Value, stop, "phone.manner_of_artic=stop")      \
  X(Value, fric, "phone.manner_of_artic=fric")      \
  X(Value, nas, "phone.manner_of_artic=nas")

namespace dede61::speech::transition {

enum class At { left, before_left, next, after_next, right, after_right, left_of_boundary };

// Over the view of the body it serves: a method reads only the handles it
// names, which that body then lists (phone, cur_phone, cur_phone_end,
// ac_boundary; stress for stress; the edge lists for the boundary tests).
template <class U>
struct Sides {
  rvm::Rule& r;
  const U& u;

  // The scan at the phone, false when there is none.
  bool at(At place) const {
    switch (place) {
      case At::left: return leftwards(u.cur_phone_end);
      case At::before_left: return leftwards(u.cur_phone_end) && r.over_token() && r.token_next(u.phone);
      case At::next: return rightwards(u.cur_phone_end);
      case At::after_next: return rightwards(u.cur_phone_end) && r.over_token() && r.token_next(u.phone);
      case At::right: return rightwards(u.ac_boundary);
      case At::after_right: return rightwards(u.ac_boundary) && r.over_token() && r.token_next(u.phone);
      case At::left_of_boundary: return leftwards(u.ac_boundary);
    }
    return false;
  }
  bool is(At place, const rvm::use::Value& v) const { return at(place) && r.is(v); }
  bool named(At place, const rvm::use::Text& t) const { return at(place) && r.text(t); }
  bool any(At place, std::initializer_list<const rvm::use::Text*> ts) const {
    for (const rvm::use::Text* t : ts)
      if (named(place, *t)) return true;
    return false;
  }
  bool stress(At place, int32_t n) const { return at(place) && r.field_eq(u.stress, n); }
  // The token of the phone at the place, 0 when there is none.
  uint32_t token(At place) const { return at(place) ? r.token_at_scan(u.phone) : 0; }

  // A boundary of the listed streams at the position: at its mark or at a
  // mark reached from it over marks only, either way.
  template <class P>
  bool edge(const P& p, const rvm::use::Streams& list) const {
    return (r.scan(p, u.phone, rvm::rightwards, rvm::unfenced) && r.scan_to_boundary(list)) ||
           (r.scan(p, u.phone, rvm::leftwards, rvm::unfenced) && r.scan_to_boundary(list));
  }

 private:
  template <class P>
  bool leftwards(const P& p) const { return r.scan(p, u.phone, rvm::leftwards, rvm::unfenced) && r.token_next(u.phone); }
  template <class P>
  bool rightwards(const P& p) const { return r.scan(p, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone); }
};
template <class U>
Sides(rvm::Rule&, const U&) -> Sides<U>;

}  // namespace dede61::speech::transition
