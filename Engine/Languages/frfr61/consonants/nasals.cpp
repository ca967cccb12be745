// The nasals m, n, the palatal and the velar nasal, and the lateral l:
// F1, the loci of their place, the voicing amplitude from the
// neighbours, the nasal zero above the pole, the bandwidths, the
// correction of a female voice, the nasal voicing and the release before
// the pause.
#include "Engine/Languages/frfr61/consonants/consonants.h"
#include "Engine/Languages/frfr61/consonants/context.h"

namespace frfr61::consonants {
namespace {

// The nasal zero above the pole as it stands (before a female voice
// raises the pole).
void nasal_zero(const Con& c, NasalZeros::Row row) {
  c.u.fnz_target.set(c.r, static_cast<int16_t>(c.u.fnp_target.get(c.r) + c.u.zeros[row].above_pole));
}

// A female voice: the pole (and for some nasals the zero) higher, and the
// tilt from the voice's breathy tilt when that reaches the row's bound.
void voice_correction(const Con& c, NasalVoice::Row row) {
  if (!c.female_tract()) return;
  const auto& v = c.u.voice[row];
  const auto raise = [&](const rvm::use::Short& t, int16_t by) {
    t.set(c.r, static_cast<int16_t>(t.get(c.r) + by));
  };
  raise(c.u.fnp_target, v.pole_raise);
  raise(c.u.fnz_target, v.zero_raise);
  const int16_t tl = c.u.breath_tl.get(c.r);
  if (tl >= v.at_least) c.u.tl_target.set(c.r, static_cast<int16_t>(tl + v.offset));
}

// F3 held at one value when both edges are targets.
void merge_f3(const Con& c) { c.merge(c.u.f3_start, c.u.f3_end); }

// The nasal voicing before the pause, after a sonorant.
void nasal_voicing(const Con& c) {
  if (c.is(kP, c.u.son) && c.named(kN, c.u.P9)) c.r.call(c.u.modulate_nas_AV);
}

// An unstressed nasal before a consonant or the pause loses voicing
// (plain subtraction, also when the chain set none).
template <class T>
void unstressed(const Con& c, const T& row) {
  if (c.stress(kC, 0) && (c.is(kN, c.u.con) || c.is(kN, c.u.pause))) c.apply(row);
}

// m: F2 no higher than the table's ceiling; between two sonorants no
// voicing amplitude of its own.
bool fren_ph_m(rvm::Rule& r, const ConUses& u) {
  const Con c(r, u);
  using T = NasalM;
  const auto& t = u.nasal_m;
  c.apply(t[T::f1]);
  if (c.is(kN, u.name_i) || c.is(kN, u.name_j)) c.apply(t[T::f1_before_i]);
  r.call(u.labial_loci);
  const int16_t ceiling = t[T::f2].f2_ceiling.value;
  for (const rvm::use::Short* f2 : {&u.f2_start, &u.f2_end})
    if (f2->get(r) > ceiling) f2->set(r, ceiling);
  if (c.named(kP, u.P7)) u.f2_start.set(r, int16_t{lang_common::acoustic::kNoTarget});
  const bool after_sonorant = c.is(kP, u.son);
  if (after_sonorant && c.is(kN, u.son)) {
    u.nas_av_done.set(r, int16_t{1});
  } else {
    T::Row voice = T::otherwise;
    if (after_sonorant && c.stress(kP, 0) && c.is(kN, u.pause))
      voice = T::unstressed_before_pause;
    else if (after_sonorant && (c.voiceless(kN) || c.is(kN, u.pause)))
      voice = T::before_voiceless;
    else if (after_sonorant && c.stress(kP, 0) && c.obstruent(kN))
      voice = T::unstressed_before_obstruent;
    else if (after_sonorant && c.obstruent(kN) && c.is(kN1, u.pause))
      voice = T::before_final_obstruent;
    else if (c.stress(kN, 0) || c.stress(kN, 2))
      voice = T::before_unstressed;
    c.apply(t[voice]);
  }
  if (c.is(kP, u.low) && c.named(kN, u.P9)) c.apply(t[T::after_low_before_pause]);
  nasal_zero(c, c.named(kN, u.P11) && c.is(kN1, u.stop) ? NasalZeros::m_before_schwa_stop : NasalZeros::m);
  c.bandwidths(u.bandwidths[NasalBandwidths::m], u.b3_default);
  voice_correction(c, NasalVoice::m);
  nasal_voicing(c);
  if (c.hard_consonant(kN)) c.merge(u.f2_start, u.f2_end);
  if (!c.merge(u.f3_start, u.f3_end)) c.apply(t[T::f3]);
  if (after_sonorant && c.named(kN, u.P9))
    c.release(u.releases[FinalReleases::m_before_pause]);
  else if (c.named(kN1, u.P9))
    c.release(u.releases[FinalReleases::m]);
  return true;
}

// n: after a sonorant before a voiceless phone its voicing ends on a point
// at its end; at the start of a word after a voiceless phone it has none.
bool fren_ph_n(rvm::Rule& r, const ConUses& u) {
  const Con c(r, u);
  using T = NasalN;
  const auto& t = u.nasal_n;
  c.apply(t[T::f1]);
  r.call(u.dental_loci);
  if (c.named(kN1, u.P9)) {
    c.apply(t[T::before_pause2]);
  } else if (c.voiceless(kP) && !c.is(kP, u.pause) && c.before_prev(u.word_edge)) {
    u.nas_av_done.set(r, int16_t{1});
  } else if (c.is(kP, u.son) && c.voiceless(kN) && !c.is(kN, u.pause)) {
    const rvm::ShortVar av = r.short_local(t[T::end_voicing].av_target.value);
    r.call(u.doAV, av, u.end_time, u.end_time, u.phone_end, u.phone_end);
    u.nas_av_done.set(r, int16_t{1});
  } else {
    c.apply(t[c.is(kN, u.stop) ? T::before_stop : T::otherwise]);
  }
  unstressed(c, t[T::unstressed]);
  nasal_zero(c, NasalZeros::n);
  NasalBandwidths::Row bw = NasalBandwidths::n_other;
  if ((c.is(kP, u.front) || c.is(kP, u.pal)) && c.named_any(kN, {&u.P12, &u.P10}))
    bw = NasalBandwidths::n_front;
  else if ((c.is(kP, u.back) || c.is(kP, u.bilab)) && (c.is(kN, u.back) || c.is(kN, u.bilab)))
    bw = NasalBandwidths::n_back;
  c.bandwidths(u.bandwidths[bw], u.b3_default);
  voice_correction(c, NasalVoice::n);
  nasal_voicing(c);
  if (c.is(kP, u.son) && c.named(kN, u.P9))
    c.release(u.releases[FinalReleases::n_before_pause]);
  else if (c.named(kN1, u.P9))
    c.release(u.releases[FinalReleases::n]);
  merge_f3(c);
  return true;
}

// The palatal nasal takes F1 from the high palatal loci.
bool fren_ph_pal_n(rvm::Rule& r, const ConUses& u) {
  const Con c(r, u);
  using T = NasalPalN;
  const auto& t = u.nasal_pal_n;
  r.call(u.high_palatal_loci);
  if (c.standard() && (c.is(kP, u.name_j) || c.is(kP, u.back))) c.apply(t[T::after_back]);
  const bool back_velar_back = c.is(kP, u.back) && c.is(kN, u.vel) && c.is(kN1, u.back);
  c.bandwidths(u.bandwidths[back_velar_back ? NasalBandwidths::pal_n_back : NasalBandwidths::pal_n_other],
               u.b3_default);
  nasal_zero(c, NasalZeros::pal_n);
  if (c.standard()) {
    c.apply(t[T::tilt]);
    c.apply(t[T::voicing]);
  }
  voice_correction(c, NasalVoice::pal_n);
  merge_f3(c);
  if (c.named(kN1, u.P9)) c.release(u.releases[FinalReleases::pal_n]);
  return true;
}

// The velar nasal's F2 and F3 are the velar loci's; its B3 follows the B2
// default.
bool fren_ph_vel_n(rvm::Rule& r, const ConUses& u) {
  const Con c(r, u);
  using T = NasalVelN;
  const auto& t = u.nasal_vel_n;
  c.apply(t[T::f1]);
  r.call(u.velar_loci);
  const bool after_sonorant = c.is(kP, u.son);
  T::Row voice = T::otherwise;
  if (after_sonorant && c.is(kN, u.pause)) {
    voice = T::before_pause;
  } else if (after_sonorant && c.voiceless(kN)) {
    voice = T::before_voiceless;
  } else if (after_sonorant && (c.is(kN, u.son) || (c.is(kN, u.stop) && c.is(kN, u.voic) && c.is(kN1, u.son)))) {
    u.nas_av_done.set(r, int16_t{1});
    voice = T::before_sonorant;
  }
  c.apply(t[voice]);
  unstressed(c, t[T::unstressed]);
  c.bandwidths(u.bandwidths[NasalBandwidths::vel_n], u.b2_default);
  nasal_zero(c, NasalZeros::vel_n);
  voice_correction(c, NasalVoice::vel_n);
  merge_f3(c);
  nasal_voicing(c);
  if (c.named(kN1, u.P9))
    u.ah_release.set(r, lang_common::acoustic::changed(u.av_target.get(r), u.releases[FinalReleases::vel_n].ah));
  return true;
}

// l: fixed bandwidths; before r a lower voicing and a release whose
// aspiration is just above the voice's breath level.
bool fren_ph_l(rvm::Rule& r, const ConUses& u) {
  const Con c(r, u);
  using T = Lateral;
  const auto& t = u.lateral;
  r.call(u.lateral_loci);
  c.apply(t[T::bandwidths]);
  T::Row voice = T::otherwise;
  if ((c.is(kP, u.vow) || c.is(kP, u.nasalized) || c.is(kP, u.nas)) && c.is(kN, u.vow))
    voice = T::between_vowels;
  else if (c.voiceless(kP) && (c.named(kN, u.P9) || (c.is(kN, u.name_x) && c.named(kN1, u.P9))))
    voice = T::voiceless_before_pause;
  else if (c.named(kN, u.P6))
    voice = T::before_H;
  else if (c.named(kP, u.P2))
    voice = T::after_r;
  else if (c.named(kP, u.P26))
    voice = T::after_p;
  else if (c.named(kP, u.P3) || c.named(kN, u.P3))
    voice = T::beside_l;
  c.apply(t[voice]);
  if (c.named(kN, u.P2)) {
    c.apply(t[T::before_r]);
    u.ah_release.set(r, static_cast<int16_t>(u.breath_ah.get(r) + t[T::before_r].ah_over_breath.value));
    if (c.standard()) c.apply(t[c.word_follows() ? T::release_word_final : T::release]);
  }
  return true;
}

}  // namespace

RVM_SHARED(fren_ph_m);
RVM_SHARED(fren_ph_n);
RVM_SHARED(fren_ph_pal_n);
RVM_SHARED(fren_ph_vel_n);
RVM_SHARED(fren_ph_l);

}  // namespace frfr61::consonants
