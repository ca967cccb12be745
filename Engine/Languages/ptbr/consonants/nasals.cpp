// The nasal consonants' targets: the formants at the edges (from the
// loci of their place for m, n and the velar nasal), the bandwidths, the
// nasal zero above the pole, the voicing by the neighbours and the voiced
// release before a pause; for a female voice the zero and the voice bar
// follow the head size and the breathiness. The values are the table
// por_nasals of consonants.data; bandwidth factors in thousandths.
#include <algorithm>
#include <cstdint>

#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Languages/ptbr/consonants/consonant_case.h"
#include "Engine/Languages/ptbr/consonants/consonants.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace ptbr::consonants {
namespace {

using rvm::any_of;
using rvm::is;

#define NASAL_COLUMNS(C) C(value, value)
// Prefixes give the phone a row belongs to, and N_ and n_ differ only in case. Offsets and drops
// are stored as sizes and get their sign in the code: m_bar_offset is subtracted but N_bar_offset
// added, and m_release_AH_offset is added but n_release_AH_offset subtracted. Check the place of
// use before changing a sign here.
#define NASAL_ROWS(R)                                                                                       \
  R(zero_offset, "zero_offset") R(ng_zero_offset, "ng_zero_offset") R(small_head_below, "small_head_below") \
  R(front_high_zero_drop, "front_high_zero_drop") R(m_bar_from, "m_bar_from") R(m_bar_offset, "m_bar_offset") \
  R(bar_from, "bar_from") R(N_bar_offset, "N_bar_offset") R(m_F1_before_high, "m_F1_before_high")          \
  R(m_F1, "m_F1") R(m_u_F1, "m_u_F1") R(m_u_F3, "m_u_F3") R(m_u_F4, "m_u_F4") R(m_w_F2_left, "m_w_F2_left")  \
  R(m_w_F2_right, "m_w_F2_right") R(m_w_F3, "m_w_F3") R(m_o_F2, "m_o_F2") R(m_o_F3, "m_o_F3")                \
  R(m_AV_onset, "m_AV_onset") R(m_AV, "m_AV") R(m_AV_before_voiceless, "m_AV_before_voiceless")             \
  R(m_AV_after_low_drop, "m_AV_after_low_drop") R(m_B2, "m_B2") R(m_B3, "m_B3")                            \
  R(m_release_AV_offset, "m_release_AV_offset") R(m_release_AH_offset, "m_release_AH_offset")              \
  R(release_AV, "release_AV") R(release_AH, "release_AH") R(n_F1, "n_F1") R(n_F4, "n_F4")                    \
  R(n_AV_before_pause, "n_AV_before_pause") R(n_AV_before_voiceless, "n_AV_before_voiceless")               \
  R(n_AV_unstressed, "n_AV_unstressed") R(n_AV, "n_AV") R(n_AV_unstressed_drop, "n_AV_unstressed_drop")     \
  R(n_B2, "n_B2") R(n_B3, "n_B3") R(n_release_AV_offset, "n_release_AV_offset")                            \
  R(n_release_AH_offset, "n_release_AH_offset") R(N_F1_before_high, "N_F1_before_high") R(N_F1, "N_F1")      \
  R(N_F4, "N_F4") R(N_F3, "N_F3") R(N_F2_left, "N_F2_left") R(N_F2_right, "N_F2_right")                     \
  R(N_F2_after_front, "N_F2_after_front") R(N_B1, "N_B1") R(N_B2_back, "N_B2_back") R(N_B3_back, "N_B3_back") \
  R(N_B3, "N_B3") R(N_AV_unstressed, "N_AV_unstressed") R(N_AV, "N_AV") R(N_bar, "N_bar") R(ng_F1, "ng_F1")  \
  R(ng_F5, "ng_F5") R(ng_B1, "ng_B1") R(ng_B2, "ng_B2") R(ng_B3, "ng_B3") R(ng_AV_weak, "ng_AV_weak")        \
  R(ng_AV_before_pause, "ng_AV_before_pause") R(ng_AV, "ng_AV") R(ng_AV_before_obstruent, "ng_AV_before_obstruent") \
  R(ng_release_AH_drop, "ng_release_AH_drop") R(M_F1, "M_F1") R(M_F4, "M_F4") R(M_B2, "M_B2") R(M_B3, "M_B3")
RVM_TABLE(Nasals, NASAL_COLUMNS, NASAL_ROWS);

// The three locus rules are reached by name and work on the same formant targets as this file.
// Values set before such a call may be changed by it, and values set after it are final.
#define NASAL_USES(X)                                     \
  POR_SEGMENT_USES(X)                                     \
  POR_FORMANT_USES(X)                                     \
  X(Stream, inton_phr, "inton_phr")                       \
  X(Ptr, trans_end, "trans_end")                          \
  X(Short, B1, "b1_target")                               \
  X(Short, B2, "b2_target")                               \
  X(Short, B3, "b3_target")                               \
  X(Short, voice_B1, "voice_b1")                          \
  X(Short, voice_B2, "voice_b2")                          \
  X(Short, voice_B3, "voice_b3")                          \
  X(Short, pole, "fnp_target")                            \
  X(Short, zero, "fnz_target")                            \
  X(Short, AV, "av_target")                               \
  X(Short, AV_done, "av_inserted")                        \
  X(Short, voice_bar, "voicebar_amp")                     \
  X(Short, breath_tl, "breath_tl")                        \
  X(Short, release_AH, "release_ah")                      \
  X(Short, stress_pos, "syll_stress_pos")                 \
  X(Short, spos_tonic, "spos_tonic")                      \
  X(TokenField, tract, "voice_rec.vocal_tract")           \
  X(TokenField, head, "voice_rec.hed_size")               \
  X(Field, stress, "phone.stress")                        \
  X(Value, con, "phone.class=con")                        \
  X(Value, son, "phone.sonority=son")                     \
  X(Value, voiced, "phone.voicing=voic")                  \
  X(Value, stop, "phone.manner_of_artic=stop")            \
  X(Value, vel, "phone.place_of_artic=vel")               \
  X(Value, high, "phone.place_of_artic=high")             \
  X(Value, low, "phone.place_of_artic=low")               \
  X(Value, front, "phone.backness=front")                 \
  X(Value, back, "phone.backness=back")                   \
  X(Value, m, "phone.name=m")                             \
  X(Value, n, "phone.name=n")                             \
  X(Value, g, "phone.name=g")                             \
  X(Value, r_, "phone.name=r")                            \
  X(Value, E, "phone.name=E")                             \
  X(Value, pause_phone, "phone.name=#")                   \
  X(Text, pause, "speech.pause_beside")                   \
  X(Text, high_back_round, "speech.high_back_round")      \
  X(Text, w_selector, "speech.w_selector")                \
  X(Text, m_selector, "speech.m_selector")                \
  X(Text, back_round_after_m, "consonants.back_round_after_m") \
  X(Text, nasal_onset, "consonants.nasal_onset")          \
  X(Rule, labial, "por_labial_Fv")                        \
  X(Rule, dental, "por_dental_Fv")                        \
  X(Rule, velar, "por_velar_Fv")                          \
  X(Rule, nasal_voicing, "modulate_nas_AV")               \
  X(Rule, release, "final_voiced_release")                \
  X(Table<Nasals>, v, "por_nasals")
RVM_USES(NasalUses, NASAL_USES);
using Nasal = ConsonantCase<NasalUses>;
using N = Nasals;

// A bandwidth: a voice's value times a factor.
void scaled(const Nasal& c, const rvm::use::Short& into, const rvm::use::Short& voice, N::Row factor) {
  // A factor of 1000 leaves the voice's bandwidth unchanged; 1500 turns 80 into 120.
  into.set(c.r, times_thousandths(voice.get(c.r), c[factor]));
}
// Gives both edges the same value, so the track is level across the nasal.
void both(const Nasal& c, const rvm::use::Short& left, const rvm::use::Short& right, N::Row row) {
  c.set(left, row);
  c.set(right, row);
}
bool female(const Nasal& c) { return c.u.tract.get(c.r) == 1; }
// Every position other than the tonic counts as unstressed here, not just one particular value.
bool unstressed(const Nasal& c) { return c.u.stress_pos.get(c.r) != c.u.spos_tonic.get(c.r); }
bool phrase_initial(const Nasal& c) {
  return c.r.scan(c.u.left, c.u.inton_phr, rvm::leftwards, rvm::Fencing::unfenced);
}
// The token right after the transition that follows the nasal.
rvm::Place after_transition(const Nasal& c) {
  // The returned place holds c by reference, so it must be used while the caller's c is alive. The
  // callers below pass it straight to c.at and do not keep it.
  return [&c] { return c.r.scan(c.u.trans_end, c.u.phone, rvm::rightwards) && c.r.token_next(c.u.phone); };
}

// The zero above the pole.
void zero_above_pole(const Nasal& c, N::Row offset) {
  // Sets the zero from scratch, so it has to run before female_zero, which either replaces this
  // value or lowers it. With a pole at 270 and an offset of 180 the zero lies at 450.
  c.u.zero.set(c.r, static_cast<int16_t>(c.u.pole.get(c.r) + c[offset]));
}
// A female voice's zero: none for a small head, lower after a front high
// vowel otherwise.
void female_zero(const Nasal& c) {
  if (!female(c)) return;
  // The small head is tested first and excludes the vowel's effect: once the zero sits on the
  // pole, it is not lowered below it.
  if (c.u.head.get(c.r) < c[N::small_head_below])
    c.u.zero.set(c.r, c.u.pole.get(c.r));
  else if (c.at(c.prev, is(c.u.front) && is(c.u.high)))
    add(c.r, c.u.zero, static_cast<int16_t>(-c[N::front_high_zero_drop]));
}
// A female voice's voice bar from her breathiness.
void female_bar(const Nasal& c, N::Row from, int16_t offset) {
  const int16_t tl = c.u.breath_tl.get(c.r);
  // Below the threshold, or for other voices, the voice bar keeps what it had. por_ph_N relies on
  // this, setting a general value first and letting this call replace it.
  if (female(c) && tl >= c[from]) c.u.voice_bar.set(c.r, static_cast<int16_t>(tl + offset));
}
void release(const Nasal& c, int av, int ah) {
  c.r.call(c.u.release, c.r.short_local(static_cast<int16_t>(av)), c.r.short_local(static_cast<int16_t>(ah)));
}

// Order matters throughout: F1 before the labial loci, the vowel overrides after them, and the
// voicing level before the release that is computed from it.
bool por_ph_m(rvm::Rule& r, const NasalUses& u) {
  const Nasal c(r, u);
  c.set(u.F1_start, c.at(c.next, is(u.high)) ? N::m_F1_before_high : N::m_F1);
  r.call(u.labial);
  // These rows replace what the labial loci have just set, so they cannot move above the call. The
  // first match wins, and a vowel in none of the three texts keeps the loci's edges.
  if (c.at(c.next, any_of(u.high_back_round))) {
    both(c, u.F1_start, u.F1_end, N::m_u_F1);
    both(c, u.F3_start, u.F3_end, N::m_u_F3);
    both(c, u.F4_start, u.F4_end, N::m_u_F4);
  } else if (c.at(c.next, any_of(u.w_selector))) {
    c.set(u.F2_start, N::m_w_F2_left);
    c.set(u.F2_end, N::m_w_F2_right);
    both(c, u.F3_start, u.F3_end, N::m_w_F3);
  } else if (c.at(c.next, any_of(u.back_round_after_m))) {
    both(c, u.F2_start, u.F2_end, N::m_o_F2);
    both(c, u.F3_start, u.F3_end, N::m_o_F3);
  }
  const rvm::Pred son = is(u.son);
  const bool prev_son = c.at(c.prev, son), next_son = c.at(c.next, son);
  const bool onset = phrase_initial(c);
  // The phrase-initial cases come first, whatever the neighbours are. Further down, an m beside
  // this one counts as sonorant if the phone beyond it is. Between sonorants a stressed m gets no
  // AV of its own: AV_done is set to 1 in place of a level. Voiceless phones and stops after a
  // sonorant share one row, so a voiced b lowers the level just as p does.
  if (onset && c.at(c.self, any_of(u.nasal_onset)))
    c.set(u.AV, N::m_AV_onset);
  else if (onset && c.at(c.self, any_of(u.m_selector)))
    c.set(u.AV, N::m_AV);
  else if (unstressed(c) && prev_son && next_son)
    c.set(u.AV, N::m_AV);
  else if ((prev_son || (c.at(c.prev, is(u.m)) && c.at(c.before_prev, son))) &&
           (next_son || (c.at(c.next, is(u.m)) && c.at(c.after, son))))
    u.AV_done.set(r, int16_t{1});
  else if (prev_son && c.at(c.next, !is(u.voiced) && !is(u.pause_phone)))
    c.set(u.AV, N::m_AV_before_voiceless);
  else if (prev_son && c.at(c.next, is(u.stop)))
    c.set(u.AV, N::m_AV_before_voiceless);
  else
    c.set(u.AV, N::m_AV);
  // A correction to the level chosen above, made before the release so that the release starts
  // from the lowered value.
  if (c.at(c.prev, is(u.low)) && c.at(c.next, any_of(u.pause))) add(r, u.AV, static_cast<int16_t>(-c[N::m_AV_after_low_drop]));
  zero_above_pole(c, N::zero_offset);
  scaled(c, u.B2, u.voice_B2, N::m_B2);
  scaled(c, u.B3, u.voice_B3, N::m_B3);
  female_zero(c);
  female_bar(c, N::m_bar_from, static_cast<int16_t>(-c[N::m_bar_offset]));
  if (prev_son && c.at(c.next, any_of(u.pause))) {
    r.call(u.nasal_voicing);
    // AV is read again after nasal_voicing, so a change made by that rule carries into the
    // release. With AV at 50 and offsets of 4 and 3 the release gets 46 and 53.
    release(c, u.AV.get(r) - c[N::m_release_AV_offset], u.AV.get(r) + c[N::m_release_AH_offset]);
  } else if (c.at(after_transition(c), any_of(u.pause))) {
    release(c, c[N::release_AV], c[N::release_AH]);
  }
  // F2 is averaged only before an obstruent; before other phones its movement between the edges is
  // kept. F3 is averaged in every case.
  if (c.at(c.next, is(u.con) && !is(u.son))) mean(r, u.F2_start, u.F2_end);
  mean(r, u.F3_start, u.F3_end);
  return true;
}

// Follows the same course as por_ph_m, but with the dental loci, which stop before their noise
// steps for an n, and without vowel overrides.
bool por_ph_n(rvm::Rule& r, const NasalUses& u) {
  const Nasal c(r, u);
  c.set(u.F1_start, N::n_F1);
  r.call(u.dental);
  // Set after the dental loci so that their rows cannot alter F4 again.
  both(c, u.F4_start, u.F4_end, N::n_F4);
  const rvm::Pred son = is(u.son);
  const bool prev_son = c.at(c.prev, son), next_son = c.at(c.next, son);
  // The pause phone has to be tested before the voiceless case, which does not exclude it and
  // would take it whenever it is not voiced. AV_done is also set when a voiced stop and then a
  // sonorant follow, as in a, n, d, a with a stressed n.
  if (prev_son && c.at(c.next, is(u.pause_phone)))
    c.set(u.AV, N::n_AV_before_pause);
  else if (prev_son && c.at(c.next, !is(u.voiced)))
    c.set(u.AV, N::n_AV_before_voiceless);
  else if (unstressed(c) && prev_son && next_son)
    c.set(u.AV, N::n_AV_unstressed);
  else if (prev_son && (next_son || (c.at(c.next, is(u.voiced) && is(u.stop)) && c.at(c.after, son))))
    u.AV_done.set(r, int16_t{1});
  else if ((prev_son || (c.at(c.prev, is(u.n)) && c.at(c.before_prev, son))) &&
           (next_son || (c.at(c.next, is(u.n)) && c.at(c.after, son))))
    u.AV_done.set(r, int16_t{1});
  else
    c.set(u.AV, N::n_AV);
  // Reads the stress field of the phone itself, not the syllable position that unstressed()
  // compares, so the two tests can disagree.
  if (c.at(c.self, rvm::equals(u.stress, 0)) && c.at(c.next, is(u.con) || is(u.pause_phone)))
    add(r, u.AV, static_cast<int16_t>(-c[N::n_AV_unstressed_drop]));
  zero_above_pole(c, N::zero_offset);
  scaled(c, u.B2, u.voice_B2, N::n_B2);
  scaled(c, u.B3, u.voice_B3, N::n_B3);
  female_zero(c);
  female_bar(c, N::bar_from, 0);
  if (prev_son && c.at(c.next, any_of(u.pause))) {
    r.call(u.nasal_voicing);
    // Unlike the m, both offsets are subtracted here, so AH as well as AV starts below the nasal's
    // level when the offsets are positive.
    release(c, u.AV.get(r) - c[N::n_release_AV_offset], u.AV.get(r) - c[N::n_release_AH_offset]);
  } else if (c.at(after_transition(c), any_of(u.pause))) {
    release(c, c[N::release_AV], c[N::release_AH]);
  }
  mean(r, u.F3_start, u.F3_end);
  return true;
}

// Calls no locus rule: each edge of F1 to F4 comes straight from the table, and the neighbours
// only choose between rows.
bool por_ph_N(rvm::Rule& r, const NasalUses& u) {
  const Nasal c(r, u);
  both(c, u.F1_start, u.F1_end, c.at(c.next, is(u.high)) ? N::N_F1_before_high : N::N_F1);
  both(c, u.F4_start, u.F4_end, N::N_F4);
  both(c, u.F3_start, u.F3_end, N::N_F3);
  c.set(u.F2_start, N::N_F2_left);
  c.set(u.F2_end, N::N_F2_right);
  // Replaces the two different F2 edges set just above with one level value, so it has to come
  // after them. E is left out and keeps the separate left and right values.
  if (c.at(c.prev, is(u.front) && !is(u.E))) both(c, u.F2_start, u.F2_end, N::N_F2_after_front);
  scaled(c, u.B1, u.voice_B1, N::N_B1);
  // All three conditions are needed: a back phone before, a velar after and a back phone beyond
  // it. Only then is B2 set here; otherwise it keeps its earlier value.
  if (c.at(c.prev, is(u.back)) && c.at(c.next, is(u.vel)) && c.at(c.after, is(u.back))) {
    scaled(c, u.B2, u.voice_B2, N::N_B2_back);
    scaled(c, u.B3, u.voice_B3, N::N_B3_back);
  } else {
    scaled(c, u.B3, u.voice_B3, N::N_B3);
  }
  const rvm::Pred son = is(u.son);
  c.set(u.AV, unstressed(c) && c.at(c.prev, son) && c.at(c.next, son) ? N::N_AV_unstressed : N::N_AV);
  zero_above_pole(c, N::zero_offset);
  // The general value for all voices. It has to precede female_bar, which overwrites it when a
  // female voice is breathy enough.
  c.set(u.voice_bar, N::N_bar);
  female_zero(c);
  female_bar(c, N::bar_from, c[N::N_bar_offset]);
  mean(r, u.F3_start, u.F3_end);
  return true;
}

// Builds on the finished velar loci, including their narrowing of F2 in short segments, and then
// levels F3 and in some cases F2.
bool por_ph_ng(rvm::Rule& r, const NasalUses& u) {
  const Nasal c(r, u);
  c.set(u.F1_start, N::ng_F1);
  r.call(u.velar);
  c.set(u.F5_start, N::ng_F5);
  // Taking the larger edge levels F3 and also lets a real target win over the marker: 2400 and -2
  // give 2400 at both edges. Two markers stay as they are.
  const int16_t f3 = std::max(u.F3_start.get(r), u.F3_end.get(r));
  u.F3_start.set(r, f3);
  u.F3_end.set(r, f3);
  if (c.at(c.next, any_of(u.pause))) mean(r, u.F2_start, u.F2_end);
  scaled(c, u.B1, u.voice_B1, N::ng_B1);
  scaled(c, u.B2, u.voice_B2, N::ng_B2);
  // The third bandwidth from the voice's second, as the velar nasal's
  // resonance wants it wide.
  scaled(c, u.B3, u.voice_B2, N::ng_B3);
  zero_above_pole(c, N::ng_zero_offset);
  const rvm::Pred son = is(u.son);
  const bool prev_son = c.at(c.prev, son);
  // A following g counts as sonorant when the phone after it is one, so a, ng, g, a sets AV_done
  // and leaves AV alone.
  if (prev_son && (c.at(c.next, son) || (c.at(c.next, is(u.g)) && c.at(c.after, son))))
    u.AV_done.set(r, int16_t{1});
  else if (prev_son && c.at(c.next, !is(u.voiced) || (is(u.voiced) && is(u.stop)) || is(u.pause_phone)))
    c.set(u.AV, N::ng_AV_weak);
  else if ((c.at(c.next, is(u.con)) && c.at(c.after, any_of(u.pause))) || c.at(c.next, any_of(u.pause)))
    c.set(u.AV, N::ng_AV_before_pause);
  else if (c.at(c.next, is(u.con) && !is(u.son)))
    c.set(u.AV, N::ng_AV_before_obstruent);
  else
    c.set(u.AV, N::ng_AV);
  female_zero(c);
  female_bar(c, N::bar_from, 0);
  if (prev_son && c.at(c.next, any_of(u.pause))) r.call(u.nasal_voicing);
  // Not an else to the line above, so both may run. AV is read after nasal_voicing has had its
  // turn. Only AH is set here, without a call to the release rule.
  if (c.at(after_transition(c), any_of(u.pause)))
    u.release_AH.set(r, static_cast<int16_t>(u.AV.get(r) - c[N::ng_release_AH_drop]));
  return true;
}

// Sets no AV and calls no locus rule, release or voice bar step; those stay as they were on entry.
bool por_ph_M(rvm::Rule& r, const NasalUses& u) {
  const Nasal c(r, u);
  // The negation lies outside the test, so a missing next phone also gets this F1. The B3 test
  // below has it inside and needs a phone that is there and is not r.
  if (!c.at(c.next, is(u.son))) c.set(u.F1_start, N::M_F1);
  c.set(u.F4_start, N::M_F4);
  // Marks these edges as having no target, so F2 runs straight through from the neighbours. F3_end
  // is not in the list and keeps its value.
  for (const rvm::use::Short* f : {&u.F2_start, &u.F2_end, &u.F3_start}) f->set(r, int16_t{-2});
  zero_above_pole(c, N::zero_offset);
  scaled(c, u.B2, u.voice_B2, N::M_B2);
  if (c.at(c.next, !is(u.r_))) scaled(c, u.B3, u.voice_B3, N::M_B3);
  female_zero(c);
  return true;
}

}  // namespace

RVM_SHARED(por_ph_m);
RVM_SHARED(por_ph_n);
RVM_SHARED(por_ph_N);
RVM_SHARED(por_ph_ng);
RVM_SHARED(por_ph_M);

}  // namespace ptbr::consonants
