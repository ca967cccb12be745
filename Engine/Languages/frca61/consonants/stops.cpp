// The Canadian stops p, b, t, d, k and g and the voicing of the voiced
// obstruents: F1, the loci of their place, the burst chosen from the
// phone after the stop, the Canadian releases (before the pause, after
// an aspirated stop, an affricate's stop with no burst of its own).
#include "Engine/Languages/frca61/consonants/consonants.h"
#include "Engine/Languages/frca61/consonants/context.h"

namespace frca61::consonants {
namespace {

using S = CanfrenStops;

// b, d and g: the voicing by the neighbours, the tilt always.
bool do_fren_voice_stop_AV(rvm::Rule& r, const CanfrenConUses& u) {
  const Con c(r, u);
  using T = CanfrenVoicing;
  const auto& t = u.voicing;
  T::Row row = T::stop_otherwise;
  if (c.is(kC, u.voic) && (c.named(kP, u.lit_j) || c.initial(u.unit_b)) && c.named(kN, u.lit_e))
    row = T::stop_initial_before_r;
  else if (c.is(kP, u.nas) && c.named(kC, u.lit_b))
    row = T::stop_b_after_nasal;
  else if (c.named(kC, u.lit_b) && c.is(kN, u.nasalized))
    row = T::stop_b_before_nasalized;
  else if (c.is(kP, u.nasalized) && c.is_not(kC, u.name_g))
    row = T::stop_after_nasalized;
  else if (c.named(kN, u.lit_e))
    row = T::stop_before_r;
  c.put(t[row]);
  c.put(t[T::stop_tilt]);
  return true;
}

// v, z (and Z): devoiced beside a voiceless neighbour, the voicing point
// then at the phone's end; weak before the pause.
bool do_fren_voice_fric_AV(rvm::Rule& r, const CanfrenConUses& u) {
  const Con c(r, u);
  using T = CanfrenVoicing;
  const auto& t = u.voicing;
  if (c.voiceless(kN) && c.obstruent(kN)) {
    c.put(t[T::fric_devoiced]);
  } else if ((c.voiceless(kP) && !c.is(kP, u.pause) && c.before_prev(u.unit_a)) ||
             (c.initial(u.unit_a) && c.voiceless(kN) && !c.is(kN, u.pause))) {
    c.put(t[T::fric_devoiced]);
    u.av_point.set(r, u.end_time.get(r));
  } else if (c.canadian() && c.named(kN, u.lit_j)) {
    c.put(t[T::fric_before_pause]);
  }
  return true;
}

bool fren_ph_p(rvm::Rule& r, const CanfrenConUses& u) {
  const Con c(r, u);
  const auto& t = u.stops;
  c.put(t[S::p_f1]);
  r.call(u.labial_loci);
  S::Row burst = S::p_otherwise;
  if (c.named_any(kN, {&u.lit_a, &u.lit_b, &u.lit_i}))
    burst = S::p_before_labial;
  else if (c.is(kN, u.stop) && c.voiceless(kN) && !c.final(u.unit_a))
    burst = S::p_before_voiceless_stop;
  else if (((c.is(kP, u.vow) && c.is(kP, u.front)) || c.named(kP, u.lit_f)) && c.final(u.unit_a))
    burst = S::p_final_after_front;
  else if (c.is(kN, u.front) && c.is(kN, u.high))
    burst = S::p_before_high_front;
  else if (c.named(kN, u.lit_f))
    burst = S::p_before_l;
  else if (c.is(kN, u.round))
    burst = S::p_before_round;
  c.put(t[burst]);
  c.put(t[S::p_parallel]);
  if (c.canadian()) {
    c.put(t[S::p_bypass]);
    if (c.named(kN, u.lit_j)) {
      c.put(t[S::p_before_pause]);
    } else if (c.is(kC, u.asp)) {
      c.put(t[c.is(kN, u.back) ? S::p_aspirated_before_back : S::p_aspirated]);
      c.put(t[S::p_aspirated_bypass]);
    }
  }
  return true;
}

// Before the pause b is released voiced with a weak burst; before m or a
// voiced stop it has no burst.
bool fren_ph_b(rvm::Rule& r, const CanfrenConUses& u) {
  const Con c(r, u);
  const auto& t = u.stops;
  c.put(t[S::b_f1]);
  r.call(u.labial_loci);
  r.call(u.stop_voicing);
  c.put(t[S::b_bypass]);
  if (c.named(kN, u.lit_j)) {
    c.release(u.releases[CanfrenReleases::b]);
    if (c.canadian()) c.put(t[S::b_before_pause]);
    return true;
  }
  if (c.is(kN, u.name_m) || (c.is(kN, u.stop) && c.is(kN, u.voic))) return true;
  S::Row burst = S::b_otherwise;
  if (c.is(kN, u.stop))
    burst = S::b_before_stop;
  else if (c.is(kP, u.nasalized))
    burst = S::b_after_nasalized;
  else if (c.is(kN, u.nasalized))
    burst = S::b_before_nasalized;
  else if (c.named_any(kN, {&u.lit_f, &u.lit_e}))
    burst = S::b_before_liquid;
  c.put(t[burst]);
  return true;
}

// An affricate's t (+T) has no burst: its fricative half follows.
bool fren_ph_t(rvm::Rule& r, const CanfrenConUses& u) {
  const Con c(r, u);
  const auto& t = u.stops;
  c.put(t[S::t_f1]);
  r.call(u.dental_loci);
  const bool no_burst = c.named_any(kN, {&u.lit_r, &u.lit_c}) || (c.final(u.unit_a) && c.named(kN, u.lit_s));
  if (!no_burst) {
    if (c.canadian() && c.is(kC, u.ghost_T)) {
      c.put(t[S::t_affricate]);
    } else {
      S::Row burst = S::t_otherwise;
      if (c.is(kN, u.name_r))
        burst = c.after_next(u.unit_a) || (c.named(kN1, u.lit_l) && c.after_next2(u.unit_a)) ? S::t_before_final_r
                                                                                             : S::t_before_r;
      else if (c.is(kN, u.name_l))
        burst = S::t_before_l;
      else if (c.final(u.unit_a) && c.is(kN, u.con))
        burst = S::t_final_before_consonant;
      else if (c.is(kN, u.con))
        burst = S::t_before_consonant;
      else if (c.is(kN, u.son))
        burst = c.named_any(kN, {&u.lit_k, &u.lit_t, &u.lit_u}) || (c.is(kN, u.front) && !c.is(kN, u.low)) ||
                        c.is(kN, u.glid)
                    ? S::t_before_front
                    : S::t_before_sonorant;
      c.put(t[burst]);
    }
  }
  if (c.canadian() && c.named(kN, u.lit_j)) c.put(t[S::t_before_pause]);
  return true;
}

// An affricate's d (+D) has no burst but a voiced release.
bool fren_ph_d(rvm::Rule& r, const CanfrenConUses& u) {
  const Con c(r, u);
  const auto& t = u.stops;
  c.put(t[S::d_f1]);
  r.call(u.dental_loci);
  r.call(u.stop_voicing);
  c.put(t[S::d_burst]);
  if (c.canadian() && c.is(kC, u.ghost_D)) {
    c.put(t[S::d_affricate]);
  } else if (c.is(kC, u.asp)) {
    c.put(t[S::d_aspirated]);
  } else if (c.named(kN, u.lit_j) && c.named(kP, u.lit_f)) {
    c.put(t[S::d_after_l_before_pause]);
  } else if (c.canadian() && c.named(kN, u.lit_j)) {
    c.put(t[S::d_before_pause]);
    c.release(u.releases[CanfrenReleases::d]);
  }
  return true;
}

// A k before a stop or fricative and a further obstruent is frication,
// not a burst; before a front vowel the burst follows whether the vowel
// is a plain one (+0) and back.
bool fren_ph_k(rvm::Rule& r, const CanfrenConUses& u) {
  const Con c(r, u);
  const auto& t = u.stops;
  c.put(t[S::k_f1]);
  r.call(u.velar_loci);
  if (c.obstruent(kN) && c.hard_consonant(kN1)) {
    c.put(t[S::k_before_cluster]);
  } else if (c.named_any(kN, {&u.lit_k, &u.lit_u, &u.lit_m})) {
    if (c.canadian()) {
      if (!c.is(kN, u.ghost_0))
        c.put(t[S::k_front_marked]);
      else
        c.put(t[c.is(kN, u.back) ? S::k_front_plain_back : S::k_front_plain]);
    }
    c.put(t[S::k_front]);
  } else if (c.named(kN, u.lit_i)) {
    c.put(t[S::k_before_m]);
  } else if (c.is(kN, u.high) && c.is(kN, u.back)) {
    c.put(t[S::k_before_high_back]);
  } else {
    c.put(t[c.named(kN, u.lit_e) ? S::k_before_r : S::k_otherwise]);
  }
  if (c.canadian()) {
    if (c.named(kN, u.lit_j))
      c.put(t[S::k_before_pause]);
    else if (c.is(kC, u.asp))
      c.put(t[c.is(kN, u.back) ? S::k_aspirated_before_back : S::k_aspirated]);
  }
  return true;
}

bool fren_ph_g(rvm::Rule& r, const CanfrenConUses& u) {
  const Con c(r, u);
  const auto& t = u.stops;
  c.put(t[S::g_f1]);
  r.call(u.velar_loci);
  r.call(u.stop_voicing);
  c.put(t[c.is(kN, u.back) && c.is(kN, u.high) ? S::g_before_high_back : S::g_otherwise]);
  if (c.canadian() && c.named(kN, u.lit_j)) {
    c.put(t[S::g_before_pause]);
    c.release(u.releases[CanfrenReleases::g]);
  }
  return true;
}

}  // namespace

RVM_SHARED(do_fren_voice_stop_AV);
RVM_SHARED(do_fren_voice_fric_AV);
RVM_SHARED(fren_ph_p);
RVM_SHARED(fren_ph_b);
RVM_SHARED(fren_ph_t);
RVM_SHARED(fren_ph_d);
RVM_SHARED(fren_ph_k);
RVM_SHARED(fren_ph_g);

}  // namespace frca61::consonants
