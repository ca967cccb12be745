// The targets of the Castilian velar, labial, nasal, lateral and glide
// consonants, and the dialect steps of the lateral L, the sibilant s and
// the velar fricative j. Each rule sets the consonant's F1 edges and its
// source and amplitude targets from its context and calls the locus rule
// of its place (loci/), which sets F2 to F5; the consonant dispatcher then
// writes the segment. The steps run in order; a chain of alternatives
// applies only the first that holds.
#include "Engine/Languages/eses61/consonants/castilian_targets.h"

#include <algorithm>

#include "Engine/Languages/eses61/loci/segment.h"

namespace eses61::consonants {
namespace {

using lang_common::acoustic::F1e;
using lang_common::acoustic::F1s;
using lang_common::acoustic::F2e;
using lang_common::acoustic::F2s;
using lang_common::acoustic::F3e;
using lang_common::acoustic::F3s;
using lang_common::acoustic::F4e;
using lang_common::acoustic::F4s;
using lang_common::acoustic::F5s;
using lang_common::acoustic::Target;
using loci::on;
using loci::when;

#define LATERAL_COLUMNS(C) C(cell, F1) C(cell, F2) C(cell, F3) C(cell, F4)
#define LATERAL_ROWS(R)                                                                                 \
  R(start, "start") R(l, "l") R(r, "r") R(a_or_alveolar, "a_or_alveolar") R(i_y_N_L, "i_y_N_L")         \
  R(e_or_palatal, "e_or_palatal") R(rounded, "rounded") R(o_or_labial, "o_or_labial")
RVM_TABLE(LateralLocus, LATERAL_COLUMNS, LATERAL_ROWS);
// The lateral's starting F2, each Spanish program's own.
#define LATERAL_START_COLUMNS(C) C(value, F2)
#define LATERAL_START_ROWS(R) R(start, "start")
RVM_TABLE(LateralStart, LATERAL_START_COLUMNS, LATERAL_START_ROWS);
// The frication of the velar fricative's Castilian step, by its
// neighbours; each program holds its own levels.
#define VELAR_NOISE_COLUMNS(C) C(value, AF) C(value, A1F) C(value, A2F)
#define VELAR_NOISE_ROWS(R) R(front_or_y, "front_or_y") R(otherwise, "otherwise")
RVM_TABLE(VelarNoise, VELAR_NOISE_COLUMNS, VELAR_NOISE_ROWS);

#define TARGET_USES(X)                                     \
  ESES61_SEGMENT_USES(X)                                   \
  X(Ptr, word_end, "sp_word_end")                          \
  X(Real, seg_dur, "seg_dur")                              \
  X(Real, seg_start_time, "seg_start_time")                \
  X(Real, voicing_time, "voicing_time")                    \
  X(Short, language, "language")                           \
  X(Short, spanish, "spanish_lang")                        \
  X(Short, dialect, "dialect")                             \
  X(Short, castilian, "cast_dialect")                      \
  X(Short, num_formants, "num_formants")                   \
  X(Short, vocal_tract_flag, "vocal_tract_flag")           \
  X(TokenField, vocal_tract, "klatt_tok.vocal_tract")      \
  X(Short, b1, "b1_val")                                   \
  X(Short, b2, "b2_val")                                   \
  X(Short, b3, "b3_val")                                   \
  X(Short, b4, "b4_val")                                   \
  X(Short, b5, "b5_val")                                   \
  X(Short, default_b1, "default_b1")                       \
  X(Short, default_b2, "default_b2")                       \
  X(Short, default_b3, "default_b3")                       \
  X(Short, default_ah, "default_ah")                       \
  X(Short, default_tl, "default_tl")                       \
  X(Short, av, "av_val")                                   \
  X(Short, ah, "ah_val")                                   \
  X(Short, af, "af_val")                                   \
  X(Short, tl, "tl_val")                                   \
  X(Short, fnp, "fnp_val")                                 \
  X(Short, fnz, "fnz_val")                                 \
  X(Short, a1f, "a1f_val")                                 \
  X(Short, a2f, "a2f_val")                                 \
  X(Short, a3f, "a3f_val")                                 \
  X(Short, a4f, "a4f_val")                                 \
  X(Short, ab, "ab_val")                                   \
  X(Short, burst_af, "burst_af")                           \
  X(Short, burst_a2f, "burst_a2f")                         \
  X(Short, burst_a3f, "burst_a3f")                         \
  X(Short, burst_a4f, "burst_a4f")                         \
  X(Short, burst_a5f, "burst_a5f")                         \
  X(Short, burst_ab, "burst_ab")                           \
  X(Short, rel_ah, "rel_ah")                               \
  X(Short, nas_av_set, "nas_av_set")                       \
  X(Streams, phrase_edge, "loci.phrase_edge")              \
  X(Table<LateralLocus>, lateral, "locus_lateral")         \
  X(Table<LateralStart>, lateral_start, "locus_lateral_start") \
  X(Table<VelarNoise>, velar_noise, "cast_ph_j_noise")     \
  X(Rule, velar_loci, "span_velar_Fv")                     \
  X(Rule, labial_loci, "span_labial_Fv")                   \
  X(Rule, high_palatal_loci, "span_high_pal_Fv")           \
  X(Rule, final_voiced_release, "final_voiced_release")    \
  X(Rule, modulate_nas_AV, "modulate_nas_AV")              \
  X(Rule, modulate_noise, "modulate_noise")                \
  X(Rule, voice_bar, "do_span_voice_bar")                  \
  X(Rule, cast_ph_L, "cast_ph_L")                          \
  X(Rule, ph_D, "span_ph_D")                               \
  X(Rule, dental_loci, "span_dental_Fv")                   \
  X(Rule, ph_z, "span_ph_z")                               \
  X(Short, syll_unstressed, "syll_unstressed")             \
  X(Short, word_stress, "word_stress_level")               \
  X(Streams, word_edge, "loci.word_edge")
RVM_USES(TargetUses, TARGET_USES);

using S = loci::Segment<TargetUses>;

// The consonant in hand with its neighbours, and the steps its rules share.
class Consonant : public S {
 public:
  Consonant(rvm::Rule& r, const TargetUses& u) : S(r, u, S::Unfenced{}), r_(r), u_(u) {}
  const rvm::Place P = prev(), N = next(), NN = after_next(), C = self();

  bool phrase_initial() const { return r_.synced(u_.left, u_.phrase_edge); }
  bool phrase_final() const { return r_.synced(u_.right, u_.phrase_edge); }
  // The phone before (after) it lies in its syllable.
  bool prev_in_syllable() const { return !r_.synced(u_.left, u_.syllable_edge); }
  bool next_in_syllable() const { return !r_.synced(u_.right, u_.syllable_edge); }

  void both(Target left, Target right, int16_t v) const {
    set(left, v);
    set(right, v);
  }
  int16_t put(const rvm::use::Short& x, int32_t v) const {
    x.set(r_, static_cast<int16_t>(v));
    return static_cast<int16_t>(v);
  }
  int16_t get(const rvm::use::Short& x) const { return x.get(r_); }
  using S::get;
  // A target times a factor in ten-thousandths, its integer part kept.
  int16_t times(const rvm::use::Short& x, int32_t factor) const {
    return (rvm::Real(x.get(r_)) * rvm::Real::raw(factor)).stored_short();
  }
  // The formant writer holds one value over the segment: the left edge
  // takes the mean of the two and the right edge none, when both hold one.
  void average(Target left, Target right) const {
    const int16_t a = get(left), b = get(right);
    if (a < 1 || b < 1) return;
    set(left, ((rvm::Real(a) + rvm::Real(b)) * rvm::Real::raw(5000)).stored_short());
    set(right, -1);
  }
  bool calls(const rvm::use::Rule& rule) const { return r_.call(rule); }
  // The release's voicing and aspiration after the segment; what the rule
  // answers does not matter to the consonant.
  void release(int16_t av, int16_t ah) const {
    const rvm::ShortVar a = r_.short_local(av), h = r_.short_local(ah);
    r_.call(u_.final_voiced_release, a, h);
  }
  bool female_tract() const { return u_.vocal_tract.get(r_) == 1; }

 private:
  rvm::Rule& r_;
  const TargetUses& u_;
};

rvm::Pred i_y_N_L(const TargetUses& u) { return rvm::is(u.i) || rvm::is(u.y) || rvm::is(u.N) || rvm::is(u.L); }
rvm::Pred front_or_y(const TargetUses& u) { return rvm::is(u.front) || rvm::is(u.y); }

}  // namespace

// The voiceless velar stop: a low vowel or a liquid before it in its
// syllable opens its onset's F1; its burst lies higher before i and y.
bool span_ph_k(rvm::Rule& r, const TargetUses& u) {
  const Consonant c(r, u);
  c.both(F1s, F1e, 300);
  if (c.holds(rvm::is(u.nasal), c.P))
    c.set(F1s, -1);
  else if (c.prev_in_syllable() && c.holds(rvm::is(u.low) || rvm::is(u.w) || rvm::named(u.phone_r) || rvm::named(u.phone_l), c.P))
    c.set(F1s, 500);
  if (c.holds(rvm::is(u.stop) || rvm::is(u.fric), c.N)) {
    c.put(u.af, 45);
    c.put(u.a2f, 60);
  } else if (c.holds(rvm::named(u.phone_i) || rvm::named(u.phone_y), c.N)) {
    c.put(u.burst_af, 60);
    c.put(u.burst_a3f, 65);
  } else {
    c.put(u.burst_af, 60);
    c.put(u.burst_a2f, 65);
  }
  if (c.holds(rvm::named(u.phone_pause), c.N)) c.put(u.rel_ah, 40);
  return c.calls(u.velar_loci);
}
RVM_SHARED(span_ph_k);

// The voiced velar stop.
bool span_ph_g(rvm::Rule& r, const TargetUses& u) {
  const Consonant c(r, u);
  c.both(F1s, F1e, 300);
  if (c.phrase_initial()) {
    c.put(u.tl, 35);
    c.put(u.av, 40);
  } else if (c.holds(rvm::is(u.con), c.P) || c.holds(rvm::is(u.con), c.N)) {
    c.put(u.av, 40);
    c.put(u.ah, 38);
  } else {
    c.put(u.tl, 35);
    c.put(u.av, 48);
  }
  if (c.exists(c.N) && c.next_in_syllable()) {
    c.put(u.burst_af, 50);
    if (c.holds(rvm::named(u.phone_i) || rvm::named(u.phone_y), c.N))
      c.put(u.burst_a3f, 55);
    else
      c.put(u.burst_a2f, 50);
  }
  if (c.holds(rvm::named(u.phone_pause), c.NN)) {
    if (c.holds(rvm::named(u.phone_l), c.P))
      c.put(u.rel_ah, 60);
    else
      c.release(45, 50);
  }
  return c.calls(u.velar_loci);
}
RVM_SHARED(span_ph_g);

// The voiced velar approximant: the velar loci lowered, no F1 of its own,
// and a weak frication whose formant follows the vowels around it.
bool span_ph_G(rvm::Rule& r, const TargetUses& u) {
  const Consonant c(r, u);
  if (!c.calls(u.velar_loci)) return false;
  c.both(F1s, F1e, -2);
  for (const Target f2 : {F2s, F2e})
    if (c.get(f2) >= 1) c.set(f2, static_cast<int16_t>(c.get(f2) - 200));
  for (const Target f2 : {F2s, F2e})
    if (c.get(f2) >= 1 && c.get(f2) < 600) c.set(f2, 600);
  c.both(F3s, F3e, 2700);
  c.put(u.av, 40);
  u.voicing_time.set(r, u.seg_start_time.get(r) + u.seg_dur.get(r) * rvm::Real::raw(5000));
  if (c.holds(rvm::named(u.phone_l), c.N) || c.holds(rvm::named(u.phone_l), c.P)) {
    c.put(u.af, 50);
    c.put(u.a2f, 70);
    c.put(u.tl, 30);
  } else if (c.holds(front_or_y(u), c.N)) {
    c.put(u.af, 50);
    c.put(u.a3f, 70);
  } else if (c.holds(rvm::is(u.a), c.N)) {
    c.put(u.af, 60);
    c.put(u.a2f, 70);
  } else if (c.holds(front_or_y(u), c.P)) {
    c.put(u.af, 50);
    c.put(u.a2f, 70);
  } else {
    c.put(u.af, 55);
    c.put(u.a2f, 70);
  }
  if (u.vocal_tract_flag.get(r) == 1) c.put(u.tl, c.get(u.default_tl));
  if (c.holds(rvm::named(u.phone_pause), c.N)) c.release(20, 38);
  return true;
}
RVM_SHARED(span_ph_G);

// The voiceless labial stop: a softer burst before a pause, none on the
// fourth formant before i.
bool span_ph_p(rvm::Rule& r, const TargetUses& u) {
  const Consonant c(r, u);
  c.set(F1s, 225);
  c.set(F1e, 275);
  c.put(u.burst_ab, 60);
  const bool before_pause = c.holds(rvm::named(u.phone_pause), c.N);
  if (before_pause) {
    c.put(u.burst_af, 50);
  } else {
    if (c.holds(rvm::named(u.phone_i), c.N)) c.put(u.burst_a4f, 0);
    c.put(u.burst_af, 57);
  }
  if (before_pause) c.put(u.rel_ah, 40);
  return c.calls(u.labial_loci);
}
RVM_SHARED(span_ph_p);

// The voiced labial stop, lenited to an approximant between vowels and
// glides, after a consonant that is no nasal, and at the end of a word.
bool span_ph_b(rvm::Rule& r, const TargetUses& u) {
  const Consonant c(r, u);
  c.both(F1s, F1e, 200);
  const rvm::Pred open = rvm::is(u.vow) || rvm::is(u.glide);
  const bool lenited = (!c.phrase_initial() && c.holds(open, c.P) && c.holds(open, c.N)) ||
                       c.holds(rvm::is(u.con) && !rvm::is(u.nasal), c.P) || r.same(u.right, u.word_end);
  if (lenited) {
    c.put(u.av, 43);
    c.put(u.tl, 30);
    c.put(u.b1, 200);
    c.put(u.b2, 200);
    c.put(u.b3, 300);
    c.put(u.b4, 330);
    c.put(u.b5, 350);
  } else {
    c.put(u.tl, 35);
    c.put(u.av, 48);
  }
  c.put(u.burst_ab, 60);
  c.put(u.burst_af, 60);
  return c.calls(u.labial_loci);
}
RVM_SHARED(span_ph_b);

// The labial-velar glide: its onset from a consonant of its syllable, its
// offset from the vowel it glides into.
bool span_ph_w(rvm::Rule& r, const TargetUses& u) {
  const Consonant c(r, u);
  c.both(F1s, F1e, 320);
  c.both(F2s, F2e, 840);
  c.both(F3s, F3e, 2300);
  if (c.exists(c.P) && c.prev_in_syllable()) {
    if (c.holds(rvm::is(u.vel), c.P)) {
      c.set(F1s, 400);
      c.set(F2s, 600);
    } else if (c.holds(rvm::is(u.alv), c.P)) {
      c.set(F2s, 1050);
    } else if (c.holds(rvm::is(u.pal), c.P) && c.holds(rvm::named(u.phone_e), c.N)) {
      c.set(F2s, 1250);
    }
  }
  if (c.holds(rvm::named(u.phone_e), c.N)) {
    c.set(F1e, 400);
    c.set(F2e, 1000);
  } else if (c.holds(rvm::named(u.phone_i), c.N)) {
    c.set(F2e, 1250);
  } else if (c.holds(rvm::named(u.phone_a), c.N)) {
    c.set(F1e, 450);
    c.set(F2e, 950);
  } else if (c.holds(rvm::is(u.front), c.N)) {
    c.set(F2e, 1100);
  }
  c.put(u.b2, 80);
  c.put(u.b3, 80);
  c.put(u.av, 50);
  return true;
}
RVM_SHARED(span_ph_w);

// The labial nasal. Between sonorants its voicing runs on from theirs, so
// it is marked as needing no voicing modulation of its own.
bool span_ph_m(rvm::Rule& r, const TargetUses& u) {
  const Consonant c(r, u);
  c.both(F1s, F1e, 300);
  if (!c.calls(u.labial_loci)) return false;
  if (c.holds(rvm::named(u.phone_w), c.N)) {
    c.set(F2s, 900);
    c.set(F2e, 800);
    c.both(F3s, F3e, 2400);
  }
  const rvm::Pred son_or_m = rvm::is(u.sonorant) || rvm::is(u.m);
  const bool after_sonorant = c.holds(rvm::is(u.sonorant), c.P);
  if (c.phrase_initial() && c.holds(rvm::named(u.phone_mu), c.C))
    c.put(u.av, 49);
  else if (c.phrase_initial() && c.holds(rvm::named(u.phone_m), c.C))
    c.put(u.av, 51);
  else if (c.holds(son_or_m, c.P) && c.holds(son_or_m, c.N))
    c.put(u.nas_av_set, 1);
  else if (after_sonorant && c.holds(rvm::is(u.voiceless) && !rvm::is(u.pause), c.N))
    c.put(u.av, 49);
  else if (after_sonorant && c.holds(rvm::is(u.stop), c.N))
    c.put(u.av, 49);
  else
    c.put(u.av, 51);
  const bool before_pause = c.holds(rvm::named(u.phone_pause), c.N);
  if (before_pause && c.holds(rvm::is(u.low), c.P)) c.put(u.av, c.get(u.av) - 3);
  c.put(u.fnz, c.get(u.fnp) + 150);
  c.put(u.b2, c.times(u.default_b2, 15000));
  c.put(u.b3, c.times(u.default_b3, 7000));
  if (c.female_tract()) {
    c.put(u.fnp, c.get(u.fnp) + 50);
    c.put(u.fnz, c.get(u.fnz) + 100);
    if (c.get(u.default_tl) >= 6) c.put(u.tl, c.get(u.default_tl) - 5);
  }
  if (after_sonorant && before_pause && !c.calls(u.modulate_nas_AV)) return false;
  if (after_sonorant && before_pause)
    c.release(static_cast<int16_t>(c.get(u.av) - 2), static_cast<int16_t>(c.get(u.av) + 2));
  else if (c.holds(rvm::named(u.phone_pause), c.NN))
    c.release(45, 45);
  if (c.holds(rvm::is(u.con) && !rvm::is(u.sonorant), c.N)) c.average(F2s, F2e);
  c.average(F3s, F3e);
  return true;
}
RVM_SHARED(span_ph_m);

// The velar nasal: wide bandwidths, its B3 from the voice's B2.
bool span_ph_ng(rvm::Rule& r, const TargetUses& u) {
  const Consonant c(r, u);
  c.set(F1s, 300);
  if (!c.calls(u.velar_loci)) return false;
  c.set(F5s, 4400);
  c.both(F3s, F3e, std::max(c.get(F3s), c.get(F3e)));
  const bool before_pause = c.holds(rvm::named(u.phone_pause), c.N);
  if (before_pause) c.average(F2s, F2e);
  c.put(u.b1, c.times(u.default_b1, 9000));
  c.put(u.b2, c.times(u.default_b2, 40000));
  c.put(u.b3, c.times(u.default_b2, 12000));
  c.put(u.fnz, c.get(u.fnp) + 200);
  const bool after_sonorant = c.holds(rvm::is(u.sonorant), c.P);
  if ((after_sonorant && c.holds(rvm::is(u.sonorant), c.N)) ||
      (c.holds(rvm::is(u.g), c.N) && c.holds(rvm::is(u.sonorant), c.NN)))
    c.put(u.nas_av_set, 1);
  else if (after_sonorant && c.holds(rvm::is(u.voiceless) || rvm::is(u.stop) || rvm::is(u.pause), c.N))
    c.put(u.av, 42);
  else if (before_pause || (c.holds(rvm::is(u.con), c.N) && c.holds(rvm::named(u.phone_pause), c.NN)))
    c.put(u.av, 43);
  else if (c.holds(rvm::is(u.con) && !rvm::is(u.sonorant), c.N))
    c.put(u.av, 45);
  else
    c.put(u.av, 49);
  if (c.female_tract()) {
    c.put(u.fnp, c.get(u.fnp) + 50);
    c.put(u.fnz, c.get(u.fnz) + 100);
    if (c.get(u.default_tl) >= 1) c.put(u.tl, c.get(u.default_tl));
  }
  if (after_sonorant && before_pause && !c.calls(u.modulate_nas_AV)) return false;
  if (c.holds(rvm::named(u.phone_pause), c.NN)) c.put(u.rel_ah, c.get(u.av) - 4);
  return true;
}
RVM_SHARED(span_ph_ng);

// The palatal nasal.
bool span_ph_N(rvm::Rule& r, const TargetUses& u) {
  const Consonant c(r, u);
  c.both(F1s, F1e, c.holds(rvm::is(u.high), c.N) ? 250 : 300);
  if (!c.calls(u.high_palatal_loci)) return false;
  for (const Target f : {F2s, F2e, F3s, F3e})
    if (c.get(f) >= 1) c.set(f, static_cast<int16_t>(c.get(f) + 100));
  c.both(F2s, F2e, std::max(c.get(F2s), c.get(F2e)));
  c.put(u.b1, c.times(u.default_b1, 6000));
  if (c.holds(rvm::is(u.back), c.P) && c.holds(rvm::is(u.vel), c.N) && c.holds(rvm::is(u.back), c.NN)) {
    c.put(u.b2, c.times(u.default_b2, 20000));
    c.put(u.b3, c.times(u.default_b3, 6600));
  } else {
    c.put(u.b3, c.times(u.default_b3, 13300));
  }
  c.put(u.av, 53);
  c.put(u.fnz, c.get(u.fnp) + 250);
  c.put(u.tl, 15);
  if (c.female_tract()) {
    c.put(u.fnp, c.get(u.fnp) + 50);
    c.put(u.fnz, c.get(u.fnz) + 100);
    if (c.get(u.default_tl) >= 1) c.put(u.tl, c.get(u.default_tl) + 5);
  }
  c.average(F3s, F3e);
  return true;
}
RVM_SHARED(span_ph_N);

// The alveolar lateral: one table of cases for both edges, tried on the
// phone before for the left edge and on the phone after, in an order of
// its own, for the right; one value per formant over the segment.
bool span_ph_l(rvm::Rule& r, const TargetUses& u) {
  const Consonant c(r, u);
  const auto& v = u.lateral;
  const auto& start = v[LateralLocus::start];
  c.both(F1s, F1e, start.F1.value);
  c.both(F2s, F2e, u.lateral_start[LateralStart::start].F2);
  c.both(F3s, F3e, start.F3.value);
  c.both(F4s, F4e, start.F4.value);
  const auto edge = [&](const rvm::Place& at, std::initializer_list<LateralLocus::Row> order, Target f1, Target f2,
                        Target f3, Target f4) {
    const rvm::Pred when_row[] = {rvm::named(u.phone_l),
                                  rvm::named(u.phone_r),
                                  rvm::is(u.a) || rvm::is(u.alv),
                                  i_y_N_L(u),
                                  rvm::is(u.e) || rvm::is(u.pal),
                                  rvm::is(u.u) || rvm::is(u.w),
                                  rvm::is(u.o) || rvm::is(u.lab)};
    for (const LateralLocus::Row row : order) {
      if (!c.holds(when_row[row - LateralLocus::l], at)) continue;
      c.change(f1, v[row].F1);
      c.change(f2, v[row].F2);
      c.change(f3, v[row].F3);
      c.change(f4, v[row].F4);
      return;
    }
  };
  using L = LateralLocus;
  edge(c.P, {L::l, L::r, L::a_or_alveolar, L::i_y_N_L, L::e_or_palatal, L::rounded, L::o_or_labial}, F1s, F2s,
       F3s, F4s);
  edge(c.N, {L::l, L::r, L::i_y_N_L, L::e_or_palatal, L::a_or_alveolar, L::rounded, L::o_or_labial}, F1e, F2e,
       F3e, F4e);
  c.average(F2s, F2e);
  c.average(F3s, F3e);
  c.average(F4s, F4e);
  c.put(u.av, 50);
  c.put(u.b1, 80);
  c.put(u.b2, 150);
  c.put(u.b3, 100);
  c.put(u.b4, 200);
  return true;
}
RVM_SHARED(span_ph_l);

// The palatal lateral: its program's own step in its own dialect, then
// the high palatal loci.
#define PH_L_USES_OF(X, own_dialect, own_rule)       \
  ESES61_SEGMENT_USES(X)                             \
  X(Short, dialect, "dialect")                       \
  X(Short, own, own_dialect)                         \
  X(Rule, own_L, own_rule)                           \
  X(Rule, high_palatal_loci, "span_high_pal_Fv")
#define PH_L_USES(X) PH_L_USES_OF(X, "cast_dialect", "cast_ph_L")
#define MEX_PH_L_USES(X) PH_L_USES_OF(X, "mex_dialect", "mex_ph_L")
RVM_USES(PhLUses, PH_L_USES);
RVM_USES(MexPhLUses, MEX_PH_L_USES);

template <class U>
bool ph_L(rvm::Rule& r, const U& u) {
  const loci::Segment<U> s(r, u, typename loci::Segment<U>::Unfenced{});
  s.set(F1s, 300);
  s.set(F1e, 300);
  if (u.dialect.get(r) == u.own.get(r) && !r.call(u.own_L)) return false;
  return r.call(u.high_palatal_loci);
}
bool span_ph_L(rvm::Rule& r, const PhLUses& u) { return ph_L(r, u); }
bool mexican_span_ph_L(rvm::Rule& r, const MexPhLUses& u) { return ph_L(r, u); }
RVM_SHARED(span_ph_L);
namespace mexican {
RVM_SHARED_AS(span_ph_L, mexican_span_ph_L);
}  // namespace mexican

// The Castilian L is an affricate: a voice bar, then a burst.
bool cast_ph_L(rvm::Rule& r, const TargetUses& u) {
  const Consonant c(r, u);
  if (!c.calls(u.voice_bar)) return false;
  c.put(u.burst_af, 60);
  c.put(u.burst_ab, 53);
  c.put(u.burst_a4f, 46);
  return true;
}
RVM_SHARED(cast_ph_L);

// The Mexican palatal lateral, which the Castilian dispatcher never runs.
bool mex_ph_L(rvm::Rule& r, const TargetUses& u) {
  const Consonant c(r, u);
  c.put(u.burst_af, 50);
  c.put(u.burst_a3f, 65);
  c.put(u.burst_a4f, 50);
  c.put(u.burst_a5f, 50);
  c.put(u.av, 40);
  if (u.vocal_tract_flag.get(r) == 1 && !c.holds(rvm::is(u.sonorant), c.C)) c.put(u.tl, c.get(u.default_tl));
  return true;
}
RVM_SHARED(mex_ph_L);

// The palatal obstruent: after a palatal d it is the release of an
// affricate, else a voiced fricative with at most the voice's tilt and
// aspiration.
bool span_ph_Y(rvm::Rule& r, const TargetUses& u) {
  const Consonant c(r, u);
  c.set(F1s, 275);
  c.set(F1e, -2);
  if (c.holds(rvm::is(u.d) && rvm::is(u.pal), c.P)) {
    c.put(u.av, 40);
    c.put(u.af, 50);
    c.put(u.a3f, 65);
    c.put(u.a4f, 50);
  } else {
    c.put(u.av, 50);
    c.put(u.tl, std::min<int16_t>(c.get(u.default_tl), 35));
    c.put(u.ah, std::min<int16_t>(c.get(u.default_ah), 54));
    c.put(u.b2, 250);
    c.put(u.b3, 250);
  }
  return c.calls(u.high_palatal_loci);
}
RVM_SHARED(span_ph_Y);

// The Castilian s noise, weaker for a female tract of five formants and
// at the end of a phrase.
bool cast_ph_s(rvm::Rule& r, const TargetUses& u) {
  const Consonant c(r, u);
  c.put(u.af, 60);
  c.put(u.ab, 60);
  if (c.female_tract() && u.num_formants.get(r) == 5) c.put(u.af, 55);
  if (c.phrase_final()) c.put(u.af, 50);
  return c.calls(u.modulate_noise);
}
RVM_SHARED(cast_ph_s);

// The Mexican s: before d, l or r in an unstressed syllable it has the
// targets of D; inside a word between unstressed vowels, in a word of no
// stress, and before a voiced obstruent other than a nasal in an
// unstressed syllable, those of z; elsewhere its own noise.
bool mex_ph_s(rvm::Rule& r, const TargetUses& u) {
  const Consonant c(r, u);
  const bool unstressed = u.syll_unstressed.get(r) == 1;
  if (unstressed && c.holds(rvm::is(u.d) || rvm::is(u.l) || rvm::is(u.r), c.N)) return c.calls(u.ph_D);
  if (!r.synced(u.left, u.word_edge) && c.holds(rvm::is(u.vow), c.P) && c.holds(rvm::equals(u.stress, 0), c.P) &&
      c.holds(rvm::is(u.vow), c.N) && c.holds(rvm::equals(u.stress, 0), c.N) && u.word_stress.get(r) < 1)
    return c.calls(u.ph_z);
  if (unstressed && c.holds(rvm::is(u.voiced), c.N) && !c.holds(rvm::is(u.sonorant), c.N) &&
      !c.holds(rvm::is(u.nasal) || rvm::is(u.l) || rvm::is(u.r), c.N))
    return c.calls(u.ph_z);
  c.calls(u.dental_loci);
  c.put(u.af, 60);
  return c.calls(u.modulate_noise);
}
RVM_SHARED(mex_ph_s);

// The Castilian velar fricative is softer next to a front vowel or y.
bool cast_ph_j(rvm::Rule& r, const TargetUses& u) {
  const Consonant c(r, u);
  const bool front = c.holds(front_or_y(u), c.N) || c.holds(front_or_y(u), c.P);
  const auto& noise = u.velar_noise[front ? VelarNoise::front_or_y : VelarNoise::otherwise];
  c.put(u.af, noise.AF);
  c.put(u.a1f, noise.A1F);
  c.put(u.a2f, noise.A2F);
  return true;
}
RVM_SHARED(cast_ph_j);

// The Mexican velar fricative (run for Greek before a front vowel).
bool mex_ph_j(rvm::Rule& r, const TargetUses& u) {
  const Consonant c(r, u);
  c.put(u.af, 60);
  if (c.holds(rvm::named(u.phone_i) || rvm::named(u.phone_y), c.N)) {
    c.put(u.a3f, 60);
    return true;
  }
  c.put(u.a2f, 60);
  if (c.holds(rvm::is(u.back) || rvm::is(u.w), c.N) || c.holds(rvm::is(u.back) || rvm::is(u.w), c.P))
    c.put(u.a3f, 35);
  else
    c.put(u.a4f, 35);
  return true;
}
RVM_SHARED(mex_ph_j);

}  // namespace eses61::consonants
