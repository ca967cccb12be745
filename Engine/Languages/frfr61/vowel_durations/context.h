// The phones around the nucleus as the France rules of the vowel duration
// read them: V the vowel (right of nuc_start_ptr), V1 the nucleus's last
// phone (left of nuc_end_ptr), P the phone before V, N1 to N3 the phones
// after V, X the phone after the nucleus. Past the first neighbour the
// reads stop at a boundary of the rule's fence stream, where one is named:
// a phone beyond it counts as missing, and every test on a missing phone
// is false.
#pragma once

#include "Engine/Languages/common/frame/setdur.h"
#include <cstdint>

#include "Engine/Languages/frfr61/vowel_durations/vowel_durations.h"

namespace frfr61::vowel_durations {

template <class U>
struct Around {
  rvm::Rule& r;
  const U& u;
  int32_t fence = -1;
  uint32_t V = 0, V1 = 0, P = 0, N1 = 0, N2 = 0, N3 = 0, X = 0;
  Around(rvm::Rule& rule, const U& uses) : r(rule), u(uses) {
    if constexpr (requires { u.fence; }) fence = u.fence.data()[0];
    const int32_t ph = u.phone;
    V = neighbour(r, ph, u.nuc_start.get(r), rvm::Dir::right);
    V1 = u.nuc_end.get(r) == 0 ? 0 : r.token_before(u.nuc_end.get(r), ph);
    P = beyond(r, ph, V, rvm::Dir::left);
    N1 = beyond(r, ph, V, rvm::Dir::right);
    N2 = beyond(r, ph, N1, rvm::Dir::right, fence);
    N3 = beyond(r, ph, N2, rvm::Dir::right, fence);
    X = neighbour(r, ph, u.nuc_end.get(r), rvm::Dir::right);
  }
  bool is(uint32_t t, const rvm::use::Value& v) const { return r.token_is(t, v); }
  bool named(uint32_t t, const rvm::use::Text& lit) const { return r.token_named(t, lit); }
};
template <class U>
Around(rvm::Rule&, const U&) -> Around<U>;

// The accent step's parts both French programs share, over a body's
// table T (rows floor_stress_1, floor_stress_2, floor_other and
// break_nasal, break_open, break_closed) and its uses: the floor of a
// shortening by the syllable's stress; a shortening to that floor; the ms
// a stressed syllable gains before a minor phrase break by what closes it
// (after a nasal, with no coda, with one).
template <class T, class U>
int16_t accent_floor(rvm::Rule& r, const U& u) {
  const int16_t stress = u.syll_stress.get(r);
  return u.f[stress == 1 ? T::floor_stress_1 : stress == 2 ? T::floor_stress_2 : T::floor_other].limit;
}
template <class T, class U>
void shorten_to_floor(rvm::Rule& r, const U& u, typename T::Row row) {
  // A view that holds setdur's row runs its body straight.
  if constexpr (requires { u.current_duration; }) {
    lang_common::frame::scale_current_duration(r, u, rvm::Real::raw(u.f[row].factor), accent_floor<T>(r, u));
  } else {
    const rvm::RealVar factor = r.real_local(rvm::Real::raw(u.f[row].factor));
    const rvm::ShortVar limit = r.short_local(accent_floor<T>(r, u));
    r.call(u.setdur, factor, limit);
  }
}
template <class T, class U>
void add_before_minor_break(rvm::Rule& r, const U& u) {
  if (u.syll_stress.get(r) != 1 || !r.call(u.minor_break)) return;
  const uint32_t v = neighbour(r, u.phone, u.nuc_start.get(r), rvm::Dir::right);
  const uint32_t end = u.nuc_end.get(r), syll_end = u.syll_end.get(r);
  const typename T::Row row = r.token_is(v, u.nas)                            ? T::break_nasal
                              : (end == 0 || syll_end == 0 || end == syll_end) ? T::break_open
                                                                               : T::break_closed;
  u.dur.set(r, u.dur.get(r) + rvm::Real(u.f[row].limit));
}

// The mark after a phone (none for a missing phone).
inline uint32_t after(uint32_t token) { return token == 0 ? 0 : rvm::tok_right(token); }

}  // namespace frfr61::vowel_durations
