// The Canadian glides w and H, the nasals m, n and nj, and the lateral
// l: their formant patterns over the loci, bandwidths, nasal pole and
// zero, the voicing from a long ordered list of contexts, the correction
// of a female voice, the nasal tilt, the releases before the pause and
// the tilt and aspiration of a phrase-final l.
#include "Engine/Languages/frca61/consonants/consonants.h"
#include "Engine/Languages/frca61/consonants/context.h"

namespace frca61::consonants {
namespace {

using G = CanfrenGlides;
using N = CanfrenNasals;
using L = CanfrenLateral;

// The rows are laid from general to particular, and the last one to fill a column decides. The
// place of the previous phone and the identity of a neighbour are two separate chains, so an H can
// take one row from each.
bool fren_ph_H(rvm::Rule& r, const CanfrenConUses& u) {
  const Con c(r, u);
  const auto& t = u.glides;
  c.put(t[G::H_defaults]);
  if (c.is(kN, u.tense)) c.put(t[G::H_before_tense]);
  if (c.is(kP, u.alv) || c.is(kP, u.pal))
    c.put(t[G::H_after_alveolar]);
  else if (c.is(kP, u.bilab))
    c.put(t[G::H_after_bilabial]);
  else if (c.is(kP, u.vel))
    c.put(t[G::H_after_velar]);
  else if (c.named(kP, u.lit_e))
    c.put(t[G::H_after_r]);
  // The next phone is asked before the previous one: between another H and lit_m or lit_q the row
  // H_before_e is used, and H_after_H is not.
  if (c.named_any(kN, {&u.lit_m, &u.lit_q}))
    c.put(t[G::H_before_e]);
  else if (c.named(kP, u.lit_h))
    c.put(t[G::H_after_H]);
  else if (c.named(kN, u.lit_k))
    c.put(t[c.canadian() ? G::H_before_i : G::H_before_i_other]);
  if (c.canadian()) c.put(t[G::H_voicing]);
  c.put(t[G::H_bandwidths]);
  // The stop counts only when no unit_c mark lies between it and H.
  if (!c.initial(u.unit_c) && (c.is(kP, u.name_k) || c.is(kP, u.name_p))) {
    c.put(t[G::H_after_p_k]);
    // The aspiration comes with its flag, which tells that the target was given; the l rule below
    // tests the same flag before it writes one.
    u.ah_set.set(r, int16_t{1});
  }
  return true;
}

// w's F2 comes down by bands of its own value.
void lower_w_f2(const Con& c) {
  const auto& bands = c.u.w_bands;
  // Start and end are judged separately, each by its own value, so a moving F2 can lose a
  // different amount at each edge.
  for (const bool start : {true, false}) {
    const rvm::use::Short& f2 = start ? c.u.f2_start : c.u.f2_end;
    const int16_t v = f2.get(c.r);
    for (const CanfrenWBands::Row b :
         {CanfrenWBands::band_1600, CanfrenWBands::band_1300, CanfrenWBands::band_1000, CanfrenWBands::band_600}) {
      if (v < bands[b].from) continue;
      f2.set(c.r, static_cast<int16_t>(v - (start ? bands[b].start_drop : bands[b].end_drop)));
      // Leaving at the first band that fits keeps the drops from adding up, since a high F2 lies
      // above the lower bands' from values too.
      break;
    }
  }
}

// The formants come first, then voicing and bandwidths, and last a single chain of neighbours in
// which the first match ends the search. The order of that chain matters, because one w can fit
// several branches.
bool fren_ph_w(rvm::Rule& r, const CanfrenConUses& u) {
  const Con c(r, u);
  const auto& t = u.glides;
  // Whole-number half of the voice's tilt: 15 gives 7. It is taken off the aspiration further
  // down.
  const int16_t h = static_cast<int16_t>(u.breath_tl.get(r) / 2);
  c.put(t[G::w_f1]);
  // Before a consonant of its own word w keeps no loci of its own.
  if (!(c.N() && !c.final(u.unit_a) && c.is(kN, u.con))) {
    r.call(u.labial_loci);
    lower_w_f2(c);
    if (c.canadian()) {
      if (c.named(kP, u.lit_e))
        c.put(t[G::w_after_r]);
      else if (c.is(kN, u.low))
        c.put(t[G::w_before_low]);
      else if (c.is(kN, u.nasalized))
        c.put(t[G::w_before_nasalized]);
      else if (c.is(kP, u.low) || c.is(kP, u.nasalized))
        c.put(t[G::w_after_low]);
    }
  }
  c.put(t[G::w_voicing]);
  // A Canadian w before a nasalized phone keeps the bandwidths it already has.
  if (!(c.canadian() && c.is(kN, u.nasalized))) c.put(t[G::w_bandwidths]);
  const bool after_p_k = c.is(kP, u.name_p) || c.is(kP, u.name_k);
  const bool after_r = !c.initial(u.unit_c) && c.is(kP, u.name_r);
  // The aspiration of a row, less the voice's share.
  const auto aspirate = [&](G::Row row, int32_t less) {
    u.ah_target.set(r, static_cast<int16_t>(t[row].ah_target.value - less));
    u.ah_set.set(r, int16_t{1});
  };
  if (after_p_k && c.canadian() && c.syllable_value() == 1 &&
      ((c.is(kN, u.front) && c.is(kN, u.high)) || c.is(kN, u.name_e))) {
    c.put(t[G::w_after_p_k_high_front]);
  } else if (after_p_k) {
    c.put(t[G::w_after_p_k]);
    // This has to follow the row, as it replaces the row's plain ah_target by the value less h.
    aspirate(G::w_after_p_k, h);
  } else if (c.named(kP, u.lit_d)) {
    c.put(t[G::w_after_v]);
  } else if (c.canadian() && c.is(kP, u.nas)) {
    c.put(t[G::w_after_nasal]);
  } else if (c.canadian() && c.named_any(kN, {&u.lit_p, &u.lit_o}) && c.named(kN1, u.lit_e)) {
    c.put(t[G::w_before_open_r]);
  } else if (c.canadian() && c.named(kN, u.lit_o)) {
    c.put(t[G::w_before_A]);
  } else if (c.canadian() && after_r) {
    // The integer part of 25 - h/2.
    u.nas_av_done.set(r, int16_t{1});
    // Doubling before the subtraction keeps the half that h / 2 would lose: with 25 and h = 7 this
    // is 43 / 2 = 21, where 25 - 7 / 2 would give 22.
    u.ah_target.set(r, static_cast<int16_t>((2 * t[G::w_after_r_syllable].ah_target.value - h) / 2));
    u.ah_set.set(r, int16_t{1});
  } else if (after_r) {
    u.nas_av_done.set(r, int16_t{1});
    aspirate(G::w_after_r_other, h);
  } else if (c.is(kP, u.fric) && !c.is(kP, u.name_r) && !c.stress(kC, 1)) {
    // An r is left out by name here, so an r separated from w by a unit_c mark gets neither this
    // row nor the ones above for r.
    c.put(t[G::w_after_fricative]);
  }
  return true;
}

// The nasal zero above the pole as it stands, before a female voice
// raises the pole alone.
void nasal_zero(const Con& c, CanfrenNasalZeros::Row row) {
  c.u.fnz_target.set(c.r, static_cast<int16_t>(c.u.fnp_target.get(c.r) + c.u.zeros[row].above_pole));
}
// Called after nasal_zero in all three nasals. The tilt is worked out from the voice's value, not
// from the segment's target, and so replaces what a row may have put there.
void female_voice(const Con& c, CanfrenNasalVoice::Row row) {
  if (!c.female_tract()) return;
  const auto& v = c.u.voice[row];
  c.u.fnp_target.set(c.r, static_cast<int16_t>(c.u.fnp_target.get(c.r) + v.pole_raise));
  const int16_t tl = c.u.breath_tl.get(c.r);
  if (tl >= v.at_least) c.u.tl_target.set(c.r, static_cast<int16_t>(tl + v.offset));
}
// The nasal voicing and the release before the pause after a sonorant;
// before the pause otherwise the plain release.
void nasal_release(const Con& c, CanfrenReleases::Row after_sonorant, CanfrenReleases::Row plain) {
  if (!c.named(kN, c.u.lit_j)) return;
  c.release(c.u.releases[c.is(kP, c.u.son) ? after_sonorant : plain]);
}
// A vowel that is low, or back and not high.
template <class Place>
bool open_vowel(const Con& c, Place p) {
  return c.is(p, c.u.vow) && (c.is(p, c.u.low) || (c.is(p, c.u.back) && !c.is(p, c.u.high)));
}
// Back and round, a nasal or nasalized: the n between two such keeps
// its upper formants low.
template <class Place>
bool dark(const Con& c, Place p) {
  return (c.is(p, c.u.back) && c.is(p, c.u.round)) || c.is(p, c.u.nas) || c.is(p, c.u.nasalized);
}

// Loci come before the F2 ceiling and m_after_n, which correct them. The release is last, because
// its cells may be relative to the AV chosen above.
bool fren_ph_m(rvm::Rule& r, const CanfrenConUses& u) {
  const Con c(r, u);
  const auto& t = u.nasals;
  c.put(t[N::m_f1]);
  if (c.is(kN, u.name_i) || c.is(kN, u.name_j)) c.put(t[N::m_f1_before_i]);
  r.call(u.labial_loci);
  const int16_t ceiling = t[N::m_f2_ceiling].f2_start.value;
  for (const rvm::use::Short* f2 : {&u.f2_start, &u.f2_end})
    if (f2->get(r) > ceiling) f2->set(r, ceiling);
  if (c.named(kP, u.lit_s)) c.put(t[N::m_after_n]);
  const bool after_sonorant = c.is(kP, u.son);
  const bool unstressed_before = after_sonorant && c.stress(kP, 0);
  // Between two sonorants m takes no voicing row at all; the flag is raised instead.
  if (after_sonorant && c.is(kN, u.son)) {
    u.nas_av_done.set(r, int16_t{1});
  } else {
    N::Row voice = N::m_otherwise;
    if (c.canadian() && c.is(kP, u.con) && (c.final(u.unit_a) || (c.named(kN, u.lit_l) && c.after_next(u.unit_a))))
      voice = N::m_final_after_consonant;
    else if (unstressed_before && c.is(kN, u.pause))
      voice = N::m_unstressed_before_pause;
    else if (after_sonorant && (c.voiceless(kN) || c.is(kN, u.pause)))
      voice = N::m_before_voiceless;
    else if (unstressed_before && c.obstruent(kN))
      voice = N::m_unstressed_before_obstruent;
    else if (after_sonorant && c.obstruent(kN) && c.is(kN1, u.pause))
      voice = N::m_before_final_obstruent;
    else if (c.canadian())
      voice = N::m_canadian;
    else if (c.stress(kN, 0) || c.stress(kN, 2))
      voice = N::m_before_unstressed;
    // The first matching case has won. An m after a sonorant and before a pause gets
    // m_unstressed_before_pause if the sonorant has stress 0, and m_before_voiceless otherwise.
    c.put(t[voice]);
  }
  if (c.is(kP, u.low) && c.named(kN, u.lit_j)) c.put(t[N::m_after_low_before_pause]);
  nasal_zero(c, c.named(kN, u.lit_l) && c.is(kN1, u.stop) ? CanfrenNasalZeros::m_before_schwa_stop
                                                           : CanfrenNasalZeros::m);
  c.bandwidths(u.bandwidths[CanfrenNasalBandwidths::m], u.b3_default);
  female_voice(c, CanfrenNasalVoice::m);
  if (after_sonorant && c.named(kN, u.lit_j)) r.call(u.modulate_nas_AV);
  if (c.canadian()) r.call(u.nasal_tilt);
  // F2 is merged only before a consonant that is not a sonorant; F3 is tried in every context, and
  // the table supplies it when the merge reports failure.
  if (c.is(kN, u.con) && !c.is(kN, u.son)) c.merge(u.f2_start, u.f2_end);
  if (!c.merge(u.f3_start, u.f3_end)) c.put(t[N::m_f3]);
  nasal_release(c, CanfrenReleases::m_after_sonorant, CanfrenReleases::m);
  return true;
}

bool fren_ph_n(rvm::Rule& r, const CanfrenConUses& u) {
  const Con c(r, u);
  const auto& t = u.nasals;
  c.put(t[N::n_f1]);
  r.call(u.dental_loci);
  // Both sides must agree: a dark phone or the start of unit_b before n, and a dark phone or a
  // pause after it.
  if (c.canadian() && c.P() && (dark(c, kP) || c.initial(u.unit_b)) && (dark(c, kN) || c.is(kN, u.pause)))
    c.put(t[N::n_upper]);
  if (c.named(kN, u.lit_j)) {
    c.put(t[N::n_before_pause]);
  } else if (c.voiceless(kP) && !c.is(kP, u.pause) && c.before_prev(u.unit_a)) {
    // No row is applied in this branch, so the AV the segment already had is left alone.
    u.nas_av_done.set(r, int16_t{1});
  } else if (c.canadian() && open_vowel(c, kP) && open_vowel(c, kN)) {
    c.put(t[N::n_between_open]);
  } else if (c.is(kP, u.son) && c.voiceless(kN) && !c.is(kN, u.pause)) {
    // A point at the phone's end goes straight to the AV track; the
    // phone's own AV stays.
    const rvm::ShortVar av = r.short_local(t[N::n_end_point].av_target.value);
    r.call(u.doAV, av, u.end_time, u.end_time, u.phone_end, u.phone_end);
    u.nas_av_done.set(r, int16_t{1});
  } else {
    c.put(t[c.is(kN, u.stop) ? N::n_before_stop : N::n_otherwise]);
  }
  // Laid over the voicing chosen above, so it must stay after the chain.
  if (c.stress(kC, 0) && (c.is(kN, u.con) || c.is(kN, u.pause))) c.put(t[N::n_unstressed]);
  nasal_zero(c, CanfrenNasalZeros::n);
  CanfrenNasalBandwidths::Row bw = CanfrenNasalBandwidths::n_other;
  if ((c.is(kP, u.front) || c.is(kP, u.pal)) && c.named_any(kN, {&u.lit_u, &u.lit_k}))
    bw = CanfrenNasalBandwidths::n_front;
  else if ((c.is(kP, u.back) || c.is(kP, u.bilab)) && (c.is(kN, u.back) || c.is(kN, u.bilab)))
    bw = CanfrenNasalBandwidths::n_back;
  else if (c.canadian() && c.is(kN, u.back) && c.is(kN, u.round))
    bw = CanfrenNasalBandwidths::n_back_round;
  c.bandwidths(u.bandwidths[bw], u.b3_default);
  female_voice(c, CanfrenNasalVoice::n);
  if (c.canadian()) r.call(u.nasal_tilt);
  if (c.is(kP, u.son) && c.named(kN, u.lit_j)) r.call(u.modulate_nas_AV);
  nasal_release(c, CanfrenReleases::n_after_sonorant, CanfrenReleases::n);
  c.merge(u.f3_start, u.f3_end);
  return true;
}

bool fren_ph_pal_n(rvm::Rule& r, const CanfrenConUses& u) {
  const Con c(r, u);
  const auto& t = u.nasals;
  c.put(t[N::pal_n_f1]);
  r.call(u.high_palatal_loci);
  if (c.canadian() && ((c.is(kN, u.front) && c.is(kN, u.high)) || c.is(kN, u.name_e)))
    c.put(t[N::pal_n_before_high_front]);
  // All three phones have to fit, the third being the one after the velar.
  const bool back_velar_back = c.is(kP, u.back) && c.is(kN, u.vel) && c.is(kN1, u.back);
  c.bandwidths(u.bandwidths[back_velar_back ? CanfrenNasalBandwidths::pal_n_back : CanfrenNasalBandwidths::pal_n_other],
               u.b3_default);
  nasal_zero(c, CanfrenNasalZeros::pal_n);
  // Put before female_voice, whose tilt would otherwise be overwritten by a tl_target in this row.
  if (c.canadian()) c.put(t[N::pal_n_canadian]);
  female_voice(c, CanfrenNasalVoice::pal_n);
  c.merge(u.f3_start, u.f3_end);
  if (c.named(kN, u.lit_j)) c.release(u.releases[CanfrenReleases::pal_n]);
  return true;
}

// A vowel, a nasalized phone or a nasal consonant before l.
template <class Place>
bool vocalic(const Con& c, Place p) {
  return c.is(p, c.u.vow) || c.is(p, c.u.nasalized) || c.is(p, c.u.nas);
}

bool fren_ph_l(rvm::Rule& r, const CanfrenConUses& u) {
  const Con c(r, u);
  const auto& t = u.lateral;
  r.call(u.lateral_loci);
  c.put(t[L::bandwidths]);
  const bool ca = c.canadian();
  // The unit_a mark may follow l directly or come one phone later, when that phone is lit_l.
  const bool unit_after = c.final(u.unit_a) || (c.named(kN, u.lit_l) && c.after_next(u.unit_a));
  L::Row voice = L::otherwise;
  // The first two kinds of case are Canadian only; in another dialect an l between a vocalic phone
  // and a vowel falls through to after_vowel. Specific neighbours stand before the general
  // consonant cases, which would otherwise take them.
  if (ca && vocalic(c, kP) && c.is(kN, u.vow))
    voice = c.is(kN, u.low) ? L::between_vowels_low : c.is(kN, u.high) ? L::between_vowels_high : L::between_vowels;
  else if (ca && c.named(kP, u.lit_e) && c.is(kP1, u.low) && c.is(kN, u.con))
    voice = L::after_r_after_low;
  else if (ca && c.is(kP, u.con) && unit_after)
    voice = L::final_after_consonant;
  else if (vocalic(c, kP) && c.is(kN, u.vow))
    voice = L::after_vowel;
  else if (c.voiceless(kP) && (c.named(kN, u.lit_j) || (c.is(kN, u.name_x) && c.named(kN1, u.lit_j))))
    voice = L::voiceless_before_pause;
  else if (c.named(kN, u.lit_h))
    voice = L::before_H;
  else if (c.named(kP, u.lit_e))
    voice = L::after_r;
  else if (c.named(kP, u.lit_a))
    voice = L::after_p;
  else if (c.P() && !c.initial(u.unit_a) && c.voiceless(kP))
    voice = L::after_voiceless;
  else if (c.named(kP, u.lit_f) || c.named(kN, u.lit_f))
    voice = L::beside_l;
  else if (ca && (c.is(kP, u.low) || c.is(kP, u.name_r)) && c.named(kN, u.lit_j))
    voice = L::after_low_before_pause;
  else if (ca && c.is(kP, u.con) && c.is_not(kN, u.vow))
    voice = L::after_consonant;
  c.put(t[voice]);
  if (c.named(kN, u.lit_e)) {
    c.put(t[L::before_r]);
    // Relative to the voice: a breath_ah of 30 and a cell of 10 release with 40.
    u.ah_release.set(r, static_cast<int16_t>(u.breath_ah.get(r) + t[L::before_r].ah_over_voice.value));
    if (ca) c.put(t[c.final(u.unit_a) ? L::release_across : L::release]);
  }
  if (ca && !c.initial(u.unit_a) && c.named(kN, u.lit_l) && c.after_next(u.unit_a)) c.put(t[L::before_final_x]);
  if (ca && c.phrase_final()) {
    const auto& end = t[L::phrase_end];
    // A tilt already marked as set is kept. The same holds for the aspiration below, and each flag
    // is raised after writing.
    if (u.tl_set.get(r) != 1) {
      const rvm::ShortVar amount = r.short_local(end.tilt_amount.value);
      r.call(u.adjust_param, u.tl_target, amount, u.breath_tl);
      u.tl_set.set(r, int16_t{1});
    }
    if (u.ah_set.get(r) != 1) {
      const int32_t ah = u.breath_ah.get(r) + end.ah_over_voice.value;
      // The sum can fall below zero when the cell is negative: 20 with -25 gives -5, which is
      // stored as 0.
      u.ah_target.set(r, static_cast<int16_t>(ah >= 1 ? ah : 0));
      u.ah_set.set(r, int16_t{1});
    }
  }
  return true;
}

}  // namespace

// The rule bodies and helpers sit in an unnamed namespace, so these lines are what makes the rules
// declared in consonants.h available to other files. A new rule needs its entry in both places.
RVM_SHARED(fren_ph_w);
RVM_SHARED(fren_ph_H);
RVM_SHARED(fren_ph_m);
RVM_SHARED(fren_ph_n);
RVM_SHARED(fren_ph_pal_n);
RVM_SHARED(fren_ph_l);

}  // namespace frca61::consonants
