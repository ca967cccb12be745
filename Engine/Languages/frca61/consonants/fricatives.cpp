// The Canadian fricatives f, v, s, z and S: F1, the loci of their place,
// the frication and parallel amplitudes, the voicing of the voiced ones
// (handed to do_fren_voice_fric_AV with its voicing point), the noise
// shaping of s and S, and the fricative halves of the affricates (an s
// marked +T, a z marked +D) with values of their own.
#include "Engine/Languages/frca61/consonants/consonants.h"
#include "Engine/Languages/frca61/consonants/context.h"

namespace frca61::consonants {
namespace {

using F = CanfrenFricatives;

// The next phone is high, or is e.
bool high_or_e(const Con& c) { return c.is(kN, c.u.high) || c.is(kN, c.u.name_e); }

// A voiceless fricative before a voiced stop or fricative in the next
// syllable of its word takes voicing.
bool voiced_obstruent_after(const Con& c) {
  return !c.initial(c.u.unit_a) && c.final(c.u.unit_c) && c.is(kN, c.u.voic) && c.obstruent(kN);
}

bool fren_ph_f(rvm::Rule& r, const CanfrenConUses& u) {
  const Con c(r, u);
  const auto& t = u.fricatives;
  c.put(t[F::f_f1]);
  if (c.is(kP, u.high) || ((c.initial(u.unit_b) || c.named(kP, u.lit_j)) && high_or_e(c))) c.put(t[F::f_f1_high]);
  r.call(u.labial_loci);
  // Each F3 edge the loci left as a target rises.
  const rvm::ShortVar raise = r.short_local(t[F::f_f3].f3_rise.value);
  r.call(u.addval, u.f3_start, raise);
  r.call(u.addval, u.f3_end, raise);
  c.put(t[F::f_frication]);
  if (c.canadian() && !c.initial(u.unit_a) && c.unstressed_vowel(kP) && c.unstressed_vowel(kN))
    c.put(t[F::f_between_unstressed]);
  if (c.canadian() && c.initial(u.unit_b)) {
    c.put(t[F::f_phrase_start]);
    if (high_or_e(c)) c.put(t[F::f_phrase_start_high]);
  }
  if (voiced_obstruent_after(c)) c.put(t[F::f_voiced_obstruent]);
  if (c.phrase_final()) c.put(t[F::f_phrase_end]);
  return true;
}

// Before the pause v's voicing is one point at 40 % of the phone and the
// voicing rule is not run; before any other voiceless phone it is not run
// either.
bool fren_ph_v(rvm::Rule& r, const CanfrenConUses& u) {
  const Con c(r, u);
  const auto& t = u.fricatives;
  c.put(t[F::v_f1]);
  if (c.is(kN, u.high) && c.is(kN, u.tense)) c.put(t[F::v_f1_high_tense]);
  r.call(u.labial_loci);
  const bool between_vowels = c.is(kP, u.vow) && c.is(kN, u.vow);
  F::Row voice = F::v_voice_otherwise;
  if (between_vowels)
    voice = F::v_voice_between_vowels;
  else if (c.named(kN, u.lit_i))
    voice = F::v_voice_before_m;
  else if (c.voiceless(kN))
    voice = F::v_voice_before_voiceless;
  else if (c.final(u.unit_c))
    voice = F::v_voice_syllable_end;
  c.put(t[voice]);
  F::Row fric = F::v_fric_otherwise;
  if (between_vowels)
    fric = F::v_fric_between_vowels;
  else if (!c.initial(u.unit_a) && c.is(kP, u.fric) && !c.is(kP, u.name_r))
    fric = F::v_fric_after_fricative;
  else if (c.same_place(u.phone_start, u.word_start))
    fric = F::v_fric_word_start;
  c.put(t[fric]);
  c.put(t[F::v_bypass]);
  if (c.canadian()) {
    if (c.initial(u.unit_b)) c.put(t[F::v_phrase_start]);
    // A derived or unset edge stays as it is: only a target is raised.
    const int16_t floor = t[F::v_f3].floor.value;
    for (const rvm::use::Short* f3 : {&u.f3_start, &u.f3_end})
      if (f3->get(r) >= 1 && f3->get(r) < floor) f3->set(r, floor);
    if (c.is(kP, u.vow) && c.named(kN, u.lit_g) && c.is(kN1, u.vow)) c.put(t[F::v_before_w]);
  }
  if (c.named(kN, u.lit_j)) {
    c.voicing_point(u.points[CanfrenVoicingPoints::v_before_pause].percent);
    c.put(t[F::v_before_pause]);
    return true;
  }
  if (c.voiceless(kN)) return true;
  r.call(u.fricative_voicing);
  return true;
}

bool fren_ph_s(rvm::Rule& r, const CanfrenConUses& u) {
  const Con c(r, u);
  const auto& t = u.fricatives;
  c.put(t[F::s_f1]);
  r.call(u.dental_loci);
  const bool affricate = c.canadian() && c.is(kC, u.ghost_T);
  if (affricate && c.is(kN, u.round))
    c.put(t[F::s_affricate_round]);
  else if (c.is(kN, u.round))
    c.put(t[F::s_before_round]);
  if (c.canadian() && c.phrase_initial())
    c.put(t[F::s_phrase_start]);
  else if (c.is(kC, u.asp))
    c.put(t[F::s_aspirated]);
  if (!c.canadian()) return true;
  if (affricate) {
    c.put(t[F::s_affricate]);
    c.put(t[c.is(kN, u.high) && c.is(kN, u.front) ? F::s_affricate_high_front : F::s_affricate_other]);
    c.put(t[c.is(kN, u.ghost_0) ? F::s_affricate_before_plain : F::s_affricate_marked]);
  } else {
    c.put(t[F::s_frication]);
    r.call(u.modulate_noise);
  }
  return true;
}

// z's F2 follows a high front neighbour (not y); before a voiceless phone
// other than the pause its voicing rule is not run.
bool fren_ph_z(rvm::Rule& r, const CanfrenConUses& u) {
  const Con c(r, u);
  const auto& t = u.fricatives;
  c.put(t[F::z_f1]);
  r.call(u.dental_loci);
  const bool affricate = c.canadian() && c.is(kC, u.ghost_D);
  if (affricate && c.is(kN, u.round)) c.put(t[F::z_affricate_round]);
  if (c.is(kP, u.high) && c.is(kP, u.front) && !c.is(kP, u.name_y)) c.put(t[F::z_after_high_front]);
  if (c.is(kN, u.high) && c.is(kN, u.front) && !c.is(kN, u.name_y))
    c.put(t[F::z_before_high_front]);
  else if (c.named(kN, u.lit_n))
    c.put(t[F::z_before_nasal_a]);
  if (!c.initial(u.unit_c) && c.named(kP, u.lit_f)) c.put(t[F::z_after_l]);
  if (c.is(kP, u.son) && c.is(kN, u.son)) {
    c.put(t[F::z_between_sonorants]);
  } else if (c.is(kN, u.con)) {
    c.put(t[c.final(u.unit_a) && !c.is(kN, u.stop) ? F::z_final_before_continuant : F::z_before_consonant]);
    c.put(t[c.voiceless(kN) ? F::z_before_voiceless_consonant : F::z_before_voiced_consonant]);
  } else if (c.named(kN, u.lit_j)) {
    c.put(t[F::z_before_pause]);
  } else {
    c.put(t[F::z_otherwise]);
  }
  if (affricate) c.put(t[F::z_affricate]);
  if (c.voiceless(kN) && !c.is(kN, u.pause)) return true;
  c.voicing_point(u.points[CanfrenVoicingPoints::z_midpoint].percent);
  r.call(u.fricative_voicing);
  return true;
}

// The palatal loci and the noise come last, after the amplitudes.
bool fren_ph_S(rvm::Rule& r, const CanfrenConUses& u) {
  const Con c(r, u);
  const auto& t = u.fricatives;
  c.put(t[F::S_f1]);
  c.put(t[c.canadian() && c.phrase_initial() ? F::S_phrase_start
          : c.final(u.unit_a)                ? F::S_word_final
                                             : F::S_frication]);
  c.put(t[F::S_parallel]);
  if (c.named_any(kN, {&u.lit_g, &u.lit_v, &u.lit_w})) c.put(t[F::S_before_round_back]);
  if (c.is(kC, u.asp)) c.put(t[c.is(kN, u.back) ? F::S_aspirated_before_back : F::S_aspirated]);
  if (voiced_obstruent_after(c)) c.put(t[F::S_voiced_obstruent]);
  r.call(u.palatal_loci);
  r.call(u.modulate_noise);
  return true;
}

}  // namespace

RVM_SHARED(fren_ph_f);
RVM_SHARED(fren_ph_v);
RVM_SHARED(fren_ph_s);
RVM_SHARED(fren_ph_z);
RVM_SHARED(fren_ph_S);

}  // namespace frca61::consonants
