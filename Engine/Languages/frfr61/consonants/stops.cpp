// The stops p, b, t, d, k and g: F1, the loci of their place, the voiced
// stops' voicing, the burst chosen from the phone after the stop (and,
// for a word-final p, the one before it), and the release before the
// pause.
#include "Engine/Languages/frfr61/consonants/consonants.h"
#include "Engine/Languages/frfr61/consonants/context.h"

namespace frfr61::consonants {
namespace {

bool fren_ph_p(rvm::Rule& r, const ConUses& u) {
  const Con c(r, u);
  using T = StopP;
  const auto& t = u.stop_p;
  c.apply(t[T::f1]);
  r.call(u.labial_loci);
  T::Row burst = T::otherwise;
  if (c.named_any(kN, {&u.P26, &u.P27, &u.P25}))
    burst = T::before_labial;
  else if (!c.word_follows() && c.is(kN, u.stop) && c.voiceless(kN))
    burst = T::before_voiceless_stop;
  else if (c.word_follows() && ((c.is(kP, u.front) && c.is(kP, u.vow)) || c.named(kP, u.P3)))
    burst = T::final_after_front;
  else if (c.is(kN, u.front) && c.is(kN, u.high))
    burst = T::before_high_front;
  else if (c.named(kN, u.P3))
    burst = T::before_l;
  else if (c.is(kN, u.round))
    burst = T::before_round;
  c.apply(t[burst]);
  c.apply(t[T::parallel]);
  if (c.standard()) {
    c.apply(t[T::bypass]);
    if (c.named(kN, u.P9)) c.apply(t[T::before_pause]);
  }
  return true;
}

// Before the pause two phones on, b is released voiced and has no burst.
bool fren_ph_b(rvm::Rule& r, const ConUses& u) {
  const Con c(r, u);
  using T = StopB;
  const auto& t = u.stop_b;
  c.apply(t[T::f1]);
  r.call(u.labial_loci);
  r.call(u.stop_voicing);
  c.apply(t[T::bypass]);
  if (c.named(kN1, u.P9)) {
    c.release(u.releases[FinalReleases::b]);
    return true;
  }
  if (c.is(kN, u.name_m) || (c.is(kN, u.stop) && c.is(kN, u.voic))) return true;
  T::Row burst = T::otherwise;
  if (c.is(kN, u.stop))
    burst = T::before_stop;
  else if (c.is(kP, u.nasalized))
    burst = T::after_nasalized;
  else if (c.is(kN, u.nasalized))
    burst = T::before_nasalized;
  else if (c.named_any(kN, {&u.P3, &u.P2}))
    burst = T::before_liquid;
  c.apply(t[burst]);
  return true;
}

// The t's burst is weaker before a consonant inside its word and before
// a back vowel, stronger before r inside the word and before silence.
bool fren_ph_t(rvm::Rule& r, const ConUses& u) {
  const Con c(r, u);
  using T = StopT;
  const auto& t = u.stop_t;
  c.apply(t[T::f1]);
  r.call(u.dental_loci);
  const bool no_burst = c.named_any(kN, {&u.P28, &u.P29}) || (c.word_follows() && c.named(kN, u.P7));
  if (!no_burst) {
    T::Row burst = T::otherwise;
    if (c.is(kN, u.name_r))
      burst = c.after_next(u.word_edge) || (c.named(kN1, u.P11) && c.after_next2(u.word_edge)) ? T::before_final_r
                                                                                               : T::before_r;
    else if (c.is(kN, u.name_l))
      burst = T::before_l;
    else if (c.word_follows() && c.is(kN, u.con))
      burst = T::final_before_consonant;
    else if (c.is(kN, u.con))
      burst = T::before_consonant;
    else if (c.is(kN, u.son))
      burst = c.named_any(kN, {&u.P10, &u.P4, &u.P12}) || (c.is(kN, u.front) && !c.is(kN, u.low)) || c.is(kN, u.glid)
                  ? T::before_front
                  : T::before_sonorant;
    c.apply(t[burst]);
  }
  if (c.standard() && c.named(kN, u.P9)) c.apply(t[T::before_pause]);
  return true;
}

// Only d reads its own aspiration mark; after l before the pause two
// phones on it is aspirated rather than released voiced.
bool fren_ph_d(rvm::Rule& r, const ConUses& u) {
  const Con c(r, u);
  using T = StopD;
  const auto& t = u.stop_d;
  c.apply(t[T::f1]);
  r.call(u.dental_loci);
  r.call(u.stop_voicing);
  c.apply(t[T::burst]);
  if (c.is(kC, u.asp)) {
    c.apply(t[T::aspirated]);
  } else if (c.named(kN1, u.P9)) {
    if (c.named(kP, u.P3))
      c.apply(t[T::after_l]);
    else if (c.standard())
      c.release(u.releases[FinalReleases::d]);
  }
  return true;
}

// A k before a stop or fricative and a further obstruent is frication,
// not a burst; F1 is held from the start (no end target).
bool fren_ph_k(rvm::Rule& r, const ConUses& u) {
  const Con c(r, u);
  using T = StopK;
  const auto& t = u.stop_k;
  c.apply(t[T::f1]);
  r.call(u.velar_loci);
  if (c.obstruent(kN) && c.hard_consonant(kN1)) {
    c.apply(t[T::before_cluster]);
  } else if (c.named_any(kN, {&u.P10, &u.P12, &u.P13})) {
    c.apply(t[T::before_front]);
    if (c.standard()) c.apply(t[T::before_front_standard]);
  } else if (c.named(kN, u.P25)) {
    c.apply(t[T::before_m]);
  } else if (c.is(kN, u.high) && c.is(kN, u.back)) {
    c.apply(t[T::before_high_back]);
  } else {
    c.apply(t[c.named(kN, u.P2) ? T::before_r : T::otherwise]);
  }
  if (c.standard() && c.named(kN, u.P9)) c.apply(t[T::before_pause]);
  return true;
}

bool fren_ph_g(rvm::Rule& r, const ConUses& u) {
  const Con c(r, u);
  using T = StopG;
  const auto& t = u.stop_g;
  c.apply(t[T::f1]);
  r.call(u.velar_loci);
  r.call(u.stop_voicing);
  if (!(c.standard() && (c.is(kN, u.stop) || c.is(kN, u.name_r))))
    c.apply(t[c.is(kN, u.high) && c.is(kN, u.back) ? T::before_high_back : T::otherwise]);
  if (c.standard() && c.named(kN, u.P9)) c.release(u.releases[FinalReleases::g]);
  return true;
}

}  // namespace

RVM_SHARED(fren_ph_p);
RVM_SHARED(fren_ph_b);
RVM_SHARED(fren_ph_t);
RVM_SHARED(fren_ph_d);
RVM_SHARED(fren_ph_k);
RVM_SHARED(fren_ph_g);

}  // namespace frfr61::consonants
