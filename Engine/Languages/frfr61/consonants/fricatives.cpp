// The fricatives f, v, s, z, S and Z: F1, the loci of their place, the
// frication and parallel amplitudes, the voicing of the voiced ones
// (handed to do_fren_voice_fric_AV with its voicing point) and the noise
// shaping of s and S.
#include "Engine/Languages/frfr61/consonants/consonants.h"
#include "Engine/Languages/frfr61/consonants/context.h"

namespace frfr61::consonants {
namespace {

// The mark held by a is the position held by b (an unset one is nowhere).
bool same_place(rvm::Rule& r, const rvm::use::Ptr& a, const rvm::use::Ptr& b) {
  return a.get(r) != 0 && b.get(r) != 0 && r.same(a, b);
}

bool fren_ph_f(rvm::Rule& r, const ConUses& u) {
  const Con c(r, u);
  using T = FricF;
  const auto& t = u.fric_f;
  c.apply(t[T::f1]);
  if (c.is(kP, u.high) ||
      ((c.precedes(u.phrase_edge) || c.named(kP, u.P9)) && (c.is(kN, u.high) || c.is(kN, u.name_e))))
    c.apply(t[T::f1_high]);
  r.call(u.labial_loci);
  // Each F3 edge the loci left as a target rises.
  const rvm::ShortVar raise = r.short_local(t[T::f3].f3_raise.value);
  r.call(u.addval, u.f3_start, raise);
  r.call(u.addval, u.f3_end, raise);
  c.apply(t[T::frication]);
  if (c.standard() && same_place(r, u.phone_start, u.phrase_start)) c.apply(t[T::phrase_start]);
  if (c.voiced_obstruent_context()) c.apply(t[T::voiced_obstruent]);
  if (same_place(r, u.phone_end, u.phrase_end)) c.apply(t[T::phrase_end]);
  return true;
}

// Before the pause v's voicing is one point at 40 % of the segment and the
// voicing rule is not run; before any other voiceless phone it is not run
// either.
bool fren_ph_v(rvm::Rule& r, const ConUses& u) {
  const Con c(r, u);
  using T = FricV;
  const auto& t = u.fric_v;
  c.apply(t[T::f1]);
  if (c.is(kN, u.high) && c.is(kN, u.tense)) c.apply(t[T::f1_high_tense]);
  r.call(u.labial_loci);
  const bool between_vowels = c.is(kP, u.vow) && c.is(kN, u.vow);
  T::Row voice = T::voice_otherwise;
  if (between_vowels)
    voice = T::voice_between_vowels;
  else if (c.named(kN, u.P25))
    voice = T::voice_before_m;
  else if (c.voiceless(kN))
    voice = T::voice_before_voiceless;
  else if (c.follows(u.syllable_edge))
    voice = T::voice_syllable_end;
  c.apply(t[voice]);
  T::Row fric = T::fric_otherwise;
  if (between_vowels)
    fric = T::fric_between_vowels;
  else if (!c.precedes(u.word_edge) && c.is(kP, u.fric) && !c.is(kP, u.name_r))
    fric = T::fric_after_fricative;
  else if (same_place(r, u.phone_start, u.word_start))
    fric = T::fric_word_start;
  c.apply(t[fric]);
  c.apply(t[T::bypass]);
  if (c.named(kN, u.P9)) {
    c.voicing_point(u.points[VoicingPoints::before_pause].percent);
    c.apply(t[T::before_pause]);
    return true;
  }
  if (c.voiceless(kN)) return true;
  c.voicing_point(u.points[VoicingPoints::midpoint].percent);
  r.call(u.fricative_voicing);
  return true;
}

bool fren_ph_s(rvm::Rule& r, const ConUses& u) {
  const Con c(r, u);
  using T = FricS;
  const auto& t = u.fric_s;
  c.apply(t[T::f1]);
  r.call(u.dental_loci);
  if (c.is(kN, u.round)) c.apply(t[T::before_round]);
  // An aspirated s drops the parallel F3 amplitude the dental loci give a
  // fricative.
  if (c.is(kC, u.asp)) c.apply(t[T::aspirated]);
  if (c.standard()) {
    c.apply(t[T::frication]);
    r.call(u.modulate_noise);
  }
  return true;
}

// z's F2 follows a high front neighbour (not y), and falls low after an l
// of its own syllable; before a voiceless phone other than the pause its
// voicing rule is not run.
bool fren_ph_z(rvm::Rule& r, const ConUses& u) {
  const Con c(r, u);
  using T = FricZ;
  const auto& t = u.fric_z;
  c.apply(t[T::f1]);
  r.call(u.dental_loci);
  if (c.is(kP, u.high) && c.is(kP, u.front) && !c.is(kP, u.name_y)) c.apply(t[T::after_high_front]);
  if (c.is(kN, u.high) && c.is(kN, u.front) && !c.is(kN, u.name_y))
    c.apply(t[T::before_high_front]);
  else if (c.named(kN, u.P14))
    c.apply(t[T::before_a]);
  if (!c.precedes(u.syllable_edge) && c.named(kP, u.P3)) c.apply(t[T::after_l]);
  if (c.is(kP, u.son) && c.is(kN, u.son)) {
    c.apply(t[T::between_sonorants]);
  } else if (c.is(kN, u.con)) {
    c.apply(t[c.word_follows() && !c.is(kN, u.stop) ? T::before_consonant_across : T::before_consonant]);
    c.apply(t[c.voiceless(kN) ? T::before_voiceless_consonant : T::before_voiced_consonant]);
  } else if (c.named(kN, u.P9)) {
    c.apply(t[T::before_pause]);
  } else {
    c.apply(t[T::otherwise]);
  }
  if (c.voiceless(kN) && !c.is(kN, u.pause)) return true;
  c.voicing_point(u.points[VoicingPoints::midpoint].percent);
  r.call(u.fricative_voicing);
  return true;
}

// The palatal loci come last, after the amplitudes.
bool fren_ph_S(rvm::Rule& r, const ConUses& u) {
  const Con c(r, u);
  using T = FricSh;
  const auto& t = u.fric_S;
  c.apply(t[T::f1]);
  c.apply(t[c.word_follows() ? T::word_final : T::frication]);
  c.apply(t[T::parallel]);
  if (c.named_any(kN, {&u.P5, &u.P15, &u.P16})) c.apply(t[T::before_round_back]);
  if (c.is(kC, u.asp)) c.apply(t[c.is(kN, u.back) ? T::aspirated_before_back : T::aspirated]);
  if (c.voiced_obstruent_context()) c.apply(t[T::voiced_obstruent]);
  r.call(u.palatal_loci);
  r.call(u.modulate_noise);
  return true;
}

// Z runs its voicing rule even before a voiceless phone, then without a
// voicing point of its own.
bool fren_ph_Z(rvm::Rule& r, const ConUses& u) {
  const Con c(r, u);
  using T = FricZh;
  const auto& t = u.fric_Z;
  c.apply(t[T::f1]);
  r.call(u.palatal_loci);
  if (c.follows(u.phrase_edge))
    c.apply(t[T::phrase_end]);
  else if (c.is(kP, u.vow) && c.is(kN, u.vow))
    c.apply(t[T::between_vowels]);
  else
    c.apply(t[T::otherwise]);
  if (!c.precedes(u.syllable_edge) && c.named(kP, u.P29))
    c.apply(t[T::after_d]);
  else if (c.is(kP, u.tvoic) || c.is(kC, u.tvoic))
    c.apply(t[T::transition_voiced]);
  if (!c.voiceless(kN)) c.voicing_point(u.points[VoicingPoints::midpoint].percent);
  r.call(u.fricative_voicing);
  return true;
}

}  // namespace

RVM_SHARED(fren_ph_f);
RVM_SHARED(fren_ph_v);
RVM_SHARED(fren_ph_s);
RVM_SHARED(fren_ph_z);
RVM_SHARED(fren_ph_S);
RVM_SHARED(fren_ph_Z);

}  // namespace frfr61::consonants
