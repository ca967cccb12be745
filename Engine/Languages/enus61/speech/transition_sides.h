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

// What the sonorant transitions of US and UK English both read.
#define SONORANT_TRANSITION_SHARED_USES(X)          \
  X(Stream, phone, "phone")                         \
  X(Value, stop, "phone.manner_of_artic=stop")      \
  X(Value, fric, "phone.manner_of_artic=fric")      \
  X(Value, nas, "phone.manner_of_artic=nas")        \
  X(Value, alv, "phone.place_of_artic=alv")         \
  X(Value, pal, "phone.place_of_artic=pal")         \
  X(Value, vel, "phone.place_of_artic=vel")         \
  X(Value, front, "phone.backness=front")           \
  X(Value, name_c, "phone.name=c")                  \
  X(Value, name_a, "phone.name=a")                  \
  X(Value, name_l, "phone.name=l")                  \
  X(Value, name_r, "phone.name=r")                  \
  X(Text, phone_k, "speech.phone_k")                \
  X(Text, phone_r, "speech.phone_r")                \
  X(Text, phone_w, "speech.phone_w")                \
  X(Text, phone_m, "speech.phone_m")                \
  X(Text, phone_l, "speech.phone_l")                \
  X(Text, phone_y, "speech.phone_y")                \
  X(Text, phone_J, "speech.phone_J")                \
  X(Text, phone_e, "speech.phone_e")                \
  X(Text, phone_i, "speech.phone_i")                \
  X(Text, phone_o, "speech.phone_o")                \
  X(Text, phone_u, "speech.phone_u")                \
  X(Text, phone_U, "speech.phone_U")                \
  X(Text, phone_R, "speech.phone_R")                \
  X(Text, phone_x, "speech.phone_x")                \
  X(Text, phone_X, "speech.phone_X")                \
  X(Text, pause, "speech.pause")                    \
  X(Streams, word_edge, "speech.word_edge")         \
  X(Streams, syllable_edge, "speech.syllable_edge") \
  X(Ptr, phone_start, "phone_start_ptr")            \
  X(Ptr, phone_end, "phone_end_ptr")                \
  X(Ptr, trans_end, "trans_end_ptr")                \
  X(Value, son, "phone.sonority=son")               \
  X(Value, con, "phone.class=con")                  \
  X(Value, name_o, "phone.name=o")                  \
  X(Value, name_X, "phone.name=X")

// What the fricative transitions of US and UK English both read.
#define FRICATIVE_TRANSITION_SHARED_USES(X)         \
  X(Stream, phone, "phone")                         \
  X(Value, vow, "phone.class=vow")                  \
  X(Value, stop, "phone.manner_of_artic=stop")      \
  X(Value, fric, "phone.manner_of_artic=fric")      \
  X(Value, nas, "phone.manner_of_artic=nas")        \
  X(Value, intd, "phone.place_of_artic=intd")       \
  X(Value, alv, "phone.place_of_artic=alv")         \
  X(Value, pal, "phone.place_of_artic=pal")         \
  X(Text, phone_s, "speech.phone_s")                \
  X(Text, phone_r, "speech.phone_r")                \
  X(Text, phone_z, "speech.phone_z")                \
  X(Text, phone_f, "speech.phone_f")                \
  X(Text, phone_D, "speech.phone_D")                \
  X(Text, phone_l, "speech.phone_l")                \
  X(Text, phone_v, "speech.phone_v")                \
  X(Text, phone_e, "speech.phone_e")                \
  X(Text, phone_i, "speech.phone_i")                \
  X(Text, phone_x, "speech.phone_x")                \
  X(Text, pause, "speech.pause")                    \
  X(Streams, word_edge, "speech.word_edge")         \
  X(Streams, syllable_edge, "speech.syllable_edge") \
  X(Ptr, phone_end, "phone_end_ptr")                \
  X(Ptr, trans_end, "trans_end_ptr")

// What the nasal transitions of US and UK English both read.
#define NASAL_TRANSITION_SHARED_USES(X)        \
  X(Stream, phone, "phone")                    \
  X(Value, vow, "phone.class=vow")             \
  X(Value, stop, "phone.manner_of_artic=stop") \
  X(Value, fric, "phone.manner_of_artic=fric") \
  X(Value, nas, "phone.manner_of_artic=nas")   \
  X(Value, lab, "phone.place_of_artic=lab")    \
  X(Value, alv, "phone.place_of_artic=alv")    \
  X(Value, vel, "phone.place_of_artic=vel")    \
  X(Value, name_c, "phone.name=c")             \
  X(Value, name_a, "phone.name=a")             \
  X(Text, phone_n, "speech.phone_n")           \
  X(Text, phone_w, "speech.phone_w")           \
  X(Text, phone_m, "speech.phone_m")           \
  X(Text, phone_l, "speech.phone_l")           \
  X(Text, phone_u, "speech.phone_u")           \
  X(Text, phone_x, "speech.phone_x")           \
  X(Text, pause, "speech.pause")               \
  X(Ptr, phone_end, "phone_end_ptr")           \
  X(Ptr, trans_end, "trans_end_ptr")           \
  X(Short, dialect, "dialect")

}  // namespace enus61::speech::transition
