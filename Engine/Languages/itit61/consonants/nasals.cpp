// The nasals' targets: m, n (which takes those of G before a velar and
// those of m where it assimilates to a labial), the palatal N and the
// velar G: the first formant, the loci of their place, the nasal
// bandwidths, pole and zero, the voicing by the neighbours (none of their
// own between sonorants), the voicing modulation and the release before
// the pause. The values are the table ital_nasals of consonants.data.
#include <cstdint>

#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Languages/itit61/consonants/consonants.h"
#include "Engine/Languages/itit61/consonants/segment_case.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace itit61::consonants {
namespace {

using lang_common::acoustic::Segment;
using rvm::any_of;
using rvm::is;

// The one column has to be called value and the view's table v, because SegmentCase reads a row as
// u.v[row].value.
#define NASAL_COLUMNS(C) C(value, value)
// Rows ending in _scale are read by scaled as ten-thousandths, so 12500 means 1.25 times the
// default. The rest are used as plain numbers, stored in a target, added to or taken from one, or
// compared.
#define NASAL_ROWS(R) \
  R(F1_before_i, "F1_before_i") \
  R(F1, "F1") \
  R(m_F2_before_w, "m_F2_before_w") \
  R(m_F2_end_before_w, "m_F2_end_before_w") \
  R(m_F3_before_w, "m_F3_before_w") \
  R(m_AV_unstressed_before_pause, "m_AV_unstressed_before_pause") \
  R(m_AV_before_voiceless, "m_AV_before_voiceless") \
  R(m_AV_unstressed_before_obstruent, "m_AV_unstressed_before_obstruent") \
  R(m_AV_before_final_obstruent, "m_AV_before_final_obstruent") \
  R(m_AV_before_unstressed, "m_AV_before_unstressed") \
  R(m_AV, "m_AV") \
  R(m_AV_low_before_pause_drop, "m_AV_low_before_pause_drop") \
  R(m_zero_above_pole, "m_zero_above_pole") \
  R(m_B2_scale, "m_B2_scale") \
  R(m_B3_scale, "m_B3_scale") \
  R(female_pole_raise, "female_pole_raise") \
  R(female_zero_raise, "female_zero_raise") \
  R(m_female_tilt_bound, "m_female_tilt_bound") \
  R(m_female_tilt_drop, "m_female_tilt_drop") \
  R(n_AV_before_pause, "n_AV_before_pause") \
  R(n_AV_before_voiceless, "n_AV_before_voiceless") \
  R(n_AV, "n_AV") \
  R(n_AV_unstressed_drop, "n_AV_unstressed_drop") \
  R(n_zero_above_pole, "n_zero_above_pole") \
  R(n_front_B1_scale, "n_front_B1_scale") \
  R(n_front_B3_scale, "n_front_B3_scale") \
  R(n_B1_scale, "n_B1_scale") \
  R(n_B2_scale, "n_B2_scale") \
  R(n_B3_scale, "n_B3_scale") \
  R(release_AV_drop, "release_AV_drop") \
  R(m_release_AH_raise, "m_release_AH_raise") \
  R(n_release_AH_drop, "n_release_AH_drop") \
  R(release_before_pause, "release_before_pause") \
  R(N_F1_second_before_i, "N_F1_second_before_i") \
  R(N_AV_second_before_i, "N_AV_second_before_i") \
  R(N_AV_second, "N_AV_second") \
  R(N_back_B1_scale, "N_back_B1_scale") \
  R(N_back_B2_scale, "N_back_B2_scale") \
  R(N_back_B3_scale, "N_back_B3_scale") \
  R(N_B1_scale, "N_B1_scale") \
  R(N_B3_scale, "N_B3_scale") \
  R(N_AV, "N_AV") \
  R(N_zero_above_pole, "N_zero_above_pole") \
  R(N_TL, "N_TL") \
  R(N_female_tilt_raise, "N_female_tilt_raise") \
  R(G_F1, "G_F1") \
  R(G_F5, "G_F5") \
  R(G_B1_scale, "G_B1_scale") \
  R(G_B2_scale, "G_B2_scale") \
  R(G_B3_scale, "G_B3_scale") \
  R(G_zero_above_pole, "G_zero_above_pole") \
  R(G_AV_before_voiceless, "G_AV_before_voiceless") \
  R(G_AV_before_final_consonant, "G_AV_before_final_consonant") \
  R(G_AV_before_obstruent, "G_AV_before_obstruent") \
  R(G_AV, "G_AV") \
  R(G_release_drop, "G_release_drop")
RVM_TABLE(Nasals, NASAL_COLUMNS, NASAL_ROWS);

// One view serves all four rules. SegmentCase also needs the names v and release from it. Its
// part, put and interval helpers stay uncompiled until called, and a rule here that called part or
// put would first need dur or put added to this list.
#define NASAL_USES(X)                                   \
  ITAL_SEGMENT_USES(X)                                  \
  X(Stream, word, "word")                               \
  X(Ptr, word_start, "cur_word_start")                  \
  ITAL_FORMANT_USES(X)                                  \
  X(Short, B1, "B1_targ")                               \
  X(Short, B2, "B2_targ")                               \
  X(Short, B3, "B3_targ")                               \
  X(Short, B1_dflt, "B1_dflt")                          \
  X(Short, B2_dflt, "B2_dflt")                          \
  X(Short, B3_dflt, "B3_dflt")                          \
  X(Short, pole, "FNP_targ")                            \
  X(Short, zero, "FNZ_targ")                            \
  X(Short, AV, "AV_targ")                               \
  X(Short, AV_set, "AV_set")                            \
  X(Short, TL, "TL_targ")                               \
  X(Short, TL_base, "TL_base")                          \
  X(Short, release_AH, "release_AH")                    \
  X(TokenField, tract, "voice_rec.vocal_tract")         \
  X(Field, stress, "phone.stress")                      \
  X(Field, word_stress, "word.stress_level")            \
  X(Value, con, "phone.class=con")                      \
  X(Value, son, "phone.sonority=son")                   \
  X(Value, voiced, "phone.voicing=voic")                \
  X(Value, stop, "phone.manner_of_artic=stop")          \
  X(Value, fric, "phone.manner_of_artic=fric")          \
  X(Value, lab, "phone.place_of_artic=lab")             \
  X(Value, pal, "phone.place_of_artic=pal")             \
  X(Value, vel, "phone.place_of_artic=vel")             \
  X(Value, low, "phone.height=low")                     \
  X(Value, front, "phone.backness=front")               \
  X(Value, back, "phone.backness=back")                 \
  X(Value, m, "phone.name=m")                           \
  X(Value, n, "phone.name=n")                           \
  X(Value, N, "phone.name=N")                           \
  X(Value, l, "phone.name=l")                           \
  X(Value, w, "phone.name=w")                           \
  X(Value, y, "phone.name=y")                           \
  X(Value, pause, "phone.name=#")                       \
  X(Text, X1, "speech.X1")                              \
  X(Text, X2, "speech.X2")                              \
  X(Text, X3, "speech.X3")                              \
  X(Text, X4, "speech.X4")                              \
  X(Streams, list_B, "speech.list_B")                   \
  X(Rule, labial, "ital_labial_Fv")                     \
  X(Rule, dental, "ital_dental_Fv")                     \
  X(Rule, high_palatal, "ital_high_pal_Fv")             \
  X(Rule, velar, "ital_velar_Fv")                       \
  X(Rule, as_m, "ital_ph_m")                            \
  X(Rule, as_G, "ital_ph_G")                            \
  X(Rule, nas_AV, "modulate_nas_AV")                    \
  X(Rule, release, "final_voiced_release")              \
  X(Table<Nasals>, v, "ital_nasals")
RVM_USES(NasalUses, NASAL_USES);

using N = Nasals;
using Nasal = SegmentCase<NasalUses>;

// A female tract raises the nasal pole and zero, and sets the tilt where
// the voice has one of at least the bound.
void female(const Nasal& c, int tilt_bound, int tilt) {
  const NasalUses& u = c.u;
  rvm::Rule& r = c.r;
  // For any other tract value the pole, the zero and the tilt stay as the caller left them.
  if (u.tract.get(r) != 1) return;
  // The callers place the zero from the pole before they come here, so each raise counts once.
  // With a pole of 270, a zero distance of 180 and raises of 20 and 50, the zero goes to 450 and
  // then 500, the pole to 290. Called first, the zero would also take in the pole's raise.
  u.pole.set(r, static_cast<int16_t>(u.pole.get(r) + c[N::female_pole_raise]));
  u.zero.set(r, static_cast<int16_t>(u.zero.get(r) + c[N::female_zero_raise]));
  // Below the bound the tilt is not written. With the bound of 1 that the other three rules pass,
  // a base of 0 leaves it alone.
  if (u.TL_base.get(r) >= tilt_bound) u.TL.set(r, static_cast<int16_t>(tilt));
}

// An unstressed or spelled n before a labial is also sent here, so the phone in hand need not be
// an m. Place targets come first, then voicing, zero and bandwidths, and last the levelling and
// the release, which read what the earlier steps stored.
bool ital_ph_m(rvm::Rule& r, const NasalUses& u) {
  const Nasal c(r, u);
  u.F1_start.set(r, c.at(c.next, any_of(u.X2) || is(u.y)) ? c[N::F1_before_i] : c[N::F1]);
  r.call(u.labial);
  // Written after the place rule, so these values stand over whatever it left in the second and
  // third formants. The third gets the same row at both edges, which the levelling further down
  // turns into one value with the end unset.
  if (c.at(c.next, is(u.w))) {
    u.F2_start.set(r, c[N::m_F2_before_w]);
    u.F2_end.set(r, c[N::m_F2_end_before_w]);
    u.F3_start.set(r, c[N::m_F3_before_w]);
    u.F3_end.set(r, c[N::m_F3_before_w]);
  }
  // In a long m the neighbour may be the other half, so the test looks one phone further: for
  // sonorant, m, m the second half still counts as having a sonorant on its left. A missing phone
  // fails the test, so an m with nothing before it has no left sonorant.
  const bool left_son = c.at(c.prev, is(u.m)) ? c.at(c.before_prev, is(u.son)) : c.at(c.prev, is(u.son));
  const bool right_son = c.at(c.next, is(u.m)) ? c.at(c.after, is(u.son)) : c.at(c.next, is(u.son));
  const rvm::Pred unstressed = rvm::equals(u.stress, 0);
  const rvm::Pred obstruent = is(u.stop) || is(u.fric);
  // Between sonorants the segment is marked through AV_set, and this branch stores no value in AV.
  if (left_son && right_son) {
    u.AV_set.set(r, int16_t{1});
  } else {
    const bool son_before = c.at(c.prev, is(u.son)), unstressed_son_before = c.at(c.prev, is(u.son) && unstressed);
    // The cases overlap and the first that holds wins. A pause after an unstressed sonorant would
    // also fit the second case, so its own row stands first. The second case takes every following
    // phone that is not voiced, which leaves voiced stops and fricatives to the two obstruent
    // rows. An m with no phone before it falls through to m_AV.
    u.AV.set(r, unstressed_son_before && c.at(c.next, is(u.pause))                    ? c[N::m_AV_unstressed_before_pause]
                : son_before && c.at(c.next, !is(u.voiced) || is(u.pause))            ? c[N::m_AV_before_voiceless]
                : unstressed_son_before && c.at(c.next, obstruent)                    ? c[N::m_AV_unstressed_before_obstruent]
                : son_before && c.at(c.next, obstruent) && c.at(c.after, is(u.pause)) ? c[N::m_AV_before_final_obstruent]
                : c.s.exists(c.prev) && c.at(c.next, unstressed || rvm::equals(u.stress, 2))
                    ? c[N::m_AV_before_unstressed]
                    : c[N::m_AV]);
  }
  // The drop comes off whatever AV holds after the choice above, so it has to follow it.
  if (c.at(c.prev, is(u.low)) && c.at(c.next, any_of(u.X1)))
    u.AV.set(r, static_cast<int16_t>(u.AV.get(r) - c[N::m_AV_low_before_pause_drop]));
  // The pole is read here, not set, so it must hold its value by now.
  u.zero.set(r, static_cast<int16_t>(u.pole.get(r) + c[N::m_zero_above_pole]));
  // The product is cut, not rounded: a default of 75 with a scale of 12500 gives 93.75, stored as
  // 93. B1 is not written in this rule.
  c.scaled(u.B2, u.B2_dflt, N::m_B2_scale);
  c.scaled(u.B3, u.B3_dflt, N::m_B3_scale);
  // Here the bound comes from the table. With a bound of 6 and a drop of 4, a base of 10 sets the
  // tilt to 6, while a base of 5 leaves it as it was.
  female(c, c[N::m_female_tilt_bound], u.TL_base.get(r) - c[N::m_female_tilt_drop]);
  const bool final_after_sonorant = c.at(c.prev, is(u.son)) && c.at(c.next, any_of(u.X1));
  // This runs before the release below, which reads AV again.
  if (final_after_sonorant) r.call(u.nas_AV);
  if (c.s.exists(c.prev) && c.s.edge_before(u.list_B)) {
    // The start takes the end's value and the end stays set: 1100 and 1300 become 1300 and 1300.
    // An unset end, below 1, changes nothing, and the averaging branch is not tried either.
    if (u.F2_end.get(r) >= 1) u.F2_start.set(r, u.F2_end.get(r));
  } else if (c.at(c.next, is(u.con) && !is(u.son))) {
    // Before an obstruent the two edges are averaged instead: 1100 and 1300 become 1200 with the
    // end at -1.
    c.steady(u.F2_start, u.F2_end);
  }
  c.steady(u.F3_start, u.F3_end);
  // Both release values are taken from the final AV: with AV 50, a drop of 5 and a raise of 3 they
  // are 45 and 53. When the X1 phone is one place further on, both are the same fixed row.
  if (final_after_sonorant)
    c.release(u.AV.get(r) - c[N::release_AV_drop], u.AV.get(r) + c[N::m_release_AH_raise]);
  else if (c.at(c.after, any_of(u.X1)))
    c.release(c[N::release_before_pause], c[N::release_before_pause]);
  return true;
}

// The tests for taking over another nasal's targets come before any write, so a rule that takes
// over starts from untouched targets and the n steps do not run on top of it.
bool ital_ph_n(rvm::Rule& r, const NasalUses& u) {
  const Nasal c(r, u);
  const rvm::Pred labial_not_w = is(u.lab) && !is(u.w);
  // The comma drops the called rule's result, so this rule succeeds whatever the other returns.
  if (c.at(c.next, is(u.vel))) return r.call(u.as_G), true;
  // An m after the n is left out here, but the spelling test below does accept it.
  if (c.at(c.self, rvm::equals(u.stress, 0)) && c.at(c.next, labial_not_w && !is(u.m))) return r.call(u.as_m), true;
  // A zero means no word was found, and it is checked before the word's stress is read.
  const uint32_t word = r.next_token(r.context(u.word_start.get(r), u.word), u.word);
  // The two phones that end at the nasal's end spell X3: read from the
  // mark before the phone before it.
  const rvm::PtrVar from = r.ptr_local();
  // Each step runs if the one before it held, so from is read after keep_scan has filled it, and a
  // failed step leaves spelled false.
  const bool spelled = r.scan(u.left, u.phone, rvm::leftwards) && r.token_next(u.phone) && r.over_token() &&
                       r.keep_scan(from) && r.scan(from, u.phone, rvm::rightwards) && r.text(u.X3);
  // This also reaches a stressed n, which the unstressed test above lets through, but it needs a
  // word stress below 0.
  if (word != 0 && r.field(word, u.word_stress) < 0 && spelled && c.at(c.next, labial_not_w))
    return r.call(u.as_m), true;
  if (c.at(c.prev, any_of(u.X4)) && c.at(c.next, is(u.l) && rvm::equals(u.stress, 1))) return r.call(u.as_G), true;
  u.F1_start.set(r, c[N::F1]);
  r.call(u.dental);
  const bool son_before = c.at(c.prev, is(u.son));
  const bool left_son = c.at(c.prev, is(u.n)) ? c.at(c.before_prev, is(u.son)) : son_before;
  const bool right_son = c.at(c.next, is(u.n)) ? c.at(c.after, is(u.son)) : c.at(c.next, is(u.son));
  // The pause is tested first, so it gets its own row whatever its voicing value. A voiced stop
  // with a sonorant after it counts like a sonorant and sets the mark. The later test on left_son
  // and right_son looks past the other half of a long n.
  if (son_before && c.at(c.next, is(u.pause)))
    u.AV.set(r, c[N::n_AV_before_pause]);
  else if (son_before && c.at(c.next, !is(u.voiced)))
    u.AV.set(r, c[N::n_AV_before_voiceless]);
  else if (son_before && (c.at(c.next, is(u.son)) || (c.at(c.next, is(u.voiced) && is(u.stop)) && c.at(c.after, is(u.son)))))
    u.AV_set.set(r, int16_t{1});
  else if (left_son && right_son)
    u.AV_set.set(r, int16_t{1});
  else
    u.AV.set(r, c[N::n_AV]);
  // Applied after the choice above, to the value it left: 55 with a drop of 3 becomes 52.
  if (c.at(c.self, rvm::equals(u.stress, 0)) && c.at(c.next, is(u.con) || is(u.pause)))
    u.AV.set(r, static_cast<int16_t>(u.AV.get(r) - c[N::n_AV_unstressed_drop]));
  u.zero.set(r, static_cast<int16_t>(u.pole.get(r) + c[N::n_zero_above_pole]));
  // B2 is scaled in the last branch alone. In the first two it keeps the value it already had.
  if (c.at(c.prev, is(u.front) || is(u.pal)) && c.at(c.next, is(u.y) || any_of(u.X2))) {
    c.scaled(u.B1, u.B1_dflt, N::n_front_B1_scale);
    c.scaled(u.B3, u.B3_dflt, N::n_front_B3_scale);
  } else if (c.at(c.prev, is(u.back) || is(u.lab)) && c.at(c.next, is(u.back) || is(u.lab))) {
    c.scaled(u.B1, u.B1_dflt, N::n_B1_scale);
    c.scaled(u.B3, u.B3_dflt, N::n_B3_scale);
  } else {
    c.scaled(u.B1, u.B1_dflt, N::n_B1_scale);
    c.scaled(u.B2, u.B2_dflt, N::n_B2_scale);
    c.scaled(u.B3, u.B3_dflt, N::n_B3_scale);
  }
  // With no drop or raise, the tilt becomes the base itself when that is at least 1.
  female(c, 1, u.TL_base.get(r));
  const bool final_after_sonorant = son_before && c.at(c.next, any_of(u.X1));
  // As in ital_ph_m, this precedes the release so that the release reads AV afterwards. Here both
  // release values lie below AV: 50 with drops of 5 and 10 gives 45 and 40.
  if (final_after_sonorant) r.call(u.nas_AV);
  if (final_after_sonorant)
    c.release(u.AV.get(r) - c[N::release_AV_drop], u.AV.get(r) - c[N::n_release_AH_drop]);
  else if (c.at(c.after, any_of(u.X1)))
    c.release(c[N::release_before_pause], c[N::release_before_pause]);
  // The third formant alone is levelled; the second keeps its two edges.
  c.steady(u.F3_start, u.F3_end);
  return true;
}

bool ital_ph_N(rvm::Rule& r, const NasalUses& u) {
  const Nasal c(r, u);
  // A long N is two N phones in a row. The second returns early, so it gets no bandwidths, zero,
  // female raise or levelling from this rule.
  if (c.at(c.prev, is(u.N))) {
    // The second half of a long N.
    const bool before_i = c.at(c.next, any_of(u.X2));
    u.F1_start.set(r, before_i ? c[N::N_F1_second_before_i] : c[N::F1]);
    r.call(u.high_palatal);
    u.AV.set(r, before_i ? c[N::N_AV_second_before_i] : c[N::N_AV_second]);
    // The tilt goes back to the voice's base, where the first half may have set N_TL.
    return u.TL.set(r, u.TL_base.get(r));
  }
  u.F1_start.set(r, c[N::F1]);
  r.call(u.high_palatal);
  // All three neighbours must fit: a back phone before, a velar after and a back phone beyond it.
  // If one is missing the general scales apply, and B2 is then not written.
  if (c.at(c.prev, is(u.back)) && c.at(c.next, is(u.vel)) && c.at(c.after, is(u.back))) {
    c.scaled(u.B1, u.B1_dflt, N::N_back_B1_scale);
    c.scaled(u.B2, u.B2_dflt, N::N_back_B2_scale);
    c.scaled(u.B3, u.B3_dflt, N::N_back_B3_scale);
  } else {
    c.scaled(u.B1, u.B1_dflt, N::N_B1_scale);
    c.scaled(u.B3, u.B3_dflt, N::N_B3_scale);
  }
  u.AV.set(r, c[N::N_AV]);
  u.zero.set(r, static_cast<int16_t>(u.pole.get(r) + c[N::N_zero_above_pole]));
  // The table's tilt goes in first so that female can replace it. With a base of 4 and a raise of
  // 3 a female voice ends at 7, and with a base of 0 it keeps N_TL.
  u.TL.set(r, c[N::N_TL]);
  female(c, 1, u.TL_base.get(r) + c[N::N_female_tilt_raise]);
  c.steady(u.F3_start, u.F3_end);
  return true;
}

// An n that takes this rule's targets is also handled here, so the neighbours tested are those of
// that n.
bool ital_ph_G(rvm::Rule& r, const NasalUses& u) {
  const Nasal c(r, u);
  u.F1_start.set(r, c[N::G_F1]);
  // Both edges get the same row, so the first formant is flat across the segment.
  u.F1_end.set(r, c[N::G_F1]);
  r.call(u.velar);
  u.F5_start.set(r, c[N::G_F5]);
  c.scaled(u.B1, u.B1_dflt, N::G_B1_scale);
  c.scaled(u.B2, u.B2_dflt, N::G_B2_scale);
  // The third bandwidth from the second's default.
  c.scaled(u.B3, u.B2_dflt, N::G_B3_scale);
  u.zero.set(r, static_cast<int16_t>(u.pole.get(r) + c[N::G_zero_above_pole]));
  const bool son_before = c.at(c.prev, is(u.son));
  // After a sonorant, a voiced stop takes the voiceless row as well. So the obstruent row further
  // down gets a stop when no sonorant precedes it. The test for a consonant before X1 comes ahead
  // of the sonorant one, so a sonorant consonant in that place gets a value of its own instead of
  // the AV_set mark.
  if (son_before && c.at(c.next, !is(u.voiced) || is(u.stop) || is(u.pause)))
    u.AV.set(r, c[N::G_AV_before_voiceless]);
  else if (c.at(c.next, is(u.con)) && c.at(c.after, any_of(u.X1)))
    u.AV.set(r, c[N::G_AV_before_final_consonant]);
  else if (c.at(c.next, is(u.con) && !is(u.son)))
    u.AV.set(r, c[N::G_AV_before_obstruent]);
  else if (son_before && c.at(c.next, is(u.son)))
    u.AV_set.set(r, int16_t{1});
  else
    u.AV.set(r, c[N::G_AV]);
  female(c, 1, u.TL_base.get(r));
  if (son_before && c.at(c.next, any_of(u.X1))) r.call(u.nas_AV);
  // Unlike the m and n rules, this one stores release_AH directly and does not call the release
  // rule. It reads AV after the choice above and any call to nas_AV, so it has to stay last.
  if (c.at(c.after, any_of(u.X1))) u.release_AH.set(r, static_cast<int16_t>(u.AV.get(r) - c[N::G_release_drop]));
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(ital_ph_m, 4);
RVM_SHARED_LOCALS(ital_ph_n, 4);
RVM_SHARED_LOCALS(ital_ph_N, 2);
RVM_SHARED_LOCALS(ital_ph_G, 2);

}  // namespace itit61::consonants
