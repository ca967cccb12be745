// The Finnish consonant walk: each consonant of an onset or a coda timed
// by the rule its phone selects, reduced outside a phrase's last word
// (percentages by the word's stress and place, a step by the word's
// length and the syllable's place, a floor by phone, the halves of a
// doubled consonant averaged with their own values), then entered on the
// Ms stream with the burst its rule asked for. A vowel, h, C, J, the
// pause and GAP get no duration here.
#include "Engine/Languages/common/speech/consonant_pass.h"
#include "Engine/Languages/fifi/consonant_durations/consonant_durations.h"
#include "Engine/Languages/fifi/consonant_durations/near.h"
#include "Engine/Runtime/rules/rvm_real.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace fifi::consonant_durations {

using rvm::PtrVar;
using rvm::Real;
using rvm::ShortVar;

namespace {

// seg_dur scaled by pct percent; below 100 the limit is a floor, from 100
// up a ceiling.
Real scaled(Real d, int32_t pct, int32_t limit) {
  d = d * Real(pct) / 100;
  if (pct >= 100 && d > Real(limit)) return Real(limit);
  if (pct < 100 && d < Real(limit)) return Real(limit);
  return d;
}

}  // namespace

// assign_cons_durs(from, to): the hook the syllable's phone timing calls
// for its onset and its coda; the scan fence cleared, the Finnish walk
// while Finnish is in force; success whatever it answers.
#define ASSIGN_CONS_DURS_USES(X) \
  X(Short, in_force, "current_language") X(Short, finnish, "lang_finnish") X(Rule, walk, "fin_cons_durs")
RVM_USES(AssignConsDursUses, ASSIGN_CONS_DURS_USES);

bool assign_cons_durs(rvm::Rule& r, const AssignConsDursUses& u, PtrVar from, PtrVar to) {
  r.clear_fence();
  if (u.in_force.get(r) == u.finnish.get(r)) r.call(u.walk, from, to);
  return true;
}
RVM_SHARED(assign_cons_durs);

// fin_cons_durs(from, to): the phones between the two marks, in order.
#define FIN_CONS_DURS_USES(X)                                     \
  X(Stream, phone, "phone")                                       \
  X(Text, p, "cons_durs.p") X(Text, t, "cons_durs.t")             \
  X(Text, k, "cons_durs.k") X(Text, b, "cons_durs.b")             \
  X(Text, d, "cons_durs.d") X(Text, g, "cons_durs.g")             \
  X(Text, w, "cons_durs.w") X(Text, j, "cons_durs.j")             \
  X(Text, l, "cons_durs.l") X(Text, r_, "cons_durs.r")            \
  X(Text, R, "cons_durs.R") X(Text, f, "cons_durs.f")             \
  X(Text, v, "cons_durs.v") X(Text, s, "cons_durs.s")             \
  X(Text, z, "cons_durs.z") X(Text, S, "cons_durs.S")             \
  X(Text, Z, "cons_durs.Z") X(Text, n, "cons_durs.n")             \
  X(Text, m, "cons_durs.m") X(Text, G, "cons_durs.G")             \
  X(Ptr, phone_start, "cur_phone_start")                          \
  X(Ptr, phone_end, "cur_phone_end")                              \
  X(Real, seg_dur, "seg_dur")                                     \
  X(Short, burst_dur, "burst_dur")                                \
  X(Short, segment, "constant_223")                               \
  X(Rule, insert_dur, "insert_dur")                               \
  X(Rule, burst, "insert_burst_dur")                              \
  X(Rule, reduce, "general_consonant_reduction")                  \
  X(Rule, ph_p, "fin_ph_p_dur") X(Rule, ph_t, "fin_ph_t_dur")     \
  X(Rule, ph_k, "fin_ph_k_dur") X(Rule, ph_b, "fin_ph_b_dur")     \
  X(Rule, ph_d, "fin_ph_d_dur") X(Rule, ph_g, "fin_ph_g_dur")     \
  X(Rule, ph_w, "fin_ph_w_dur") X(Rule, ph_j, "fin_ph_j_dur")     \
  X(Rule, ph_l, "fin_ph_l_dur") X(Rule, ph_r, "fin_ph_r_dur")     \
  X(Rule, ph_R, "fin_ph_R_dur") X(Rule, ph_f, "fin_ph_f_dur")     \
  X(Rule, ph_v, "fin_ph_v_dur") X(Rule, ph_s, "fin_ph_s_dur")     \
  X(Rule, ph_z, "fin_ph_z_dur") X(Rule, ph_S, "fin_ph_S_dur")     \
  X(Rule, ph_Z, "fin_ph_Z_dur") X(Rule, ph_n, "fin_ph_n_dur")     \
  X(Rule, ph_m, "fin_ph_m_dur") X(Rule, ph_G, "fin_ph_G_dur")
RVM_USES(FinConsDursUses, FIN_CONS_DURS_USES);

namespace {
// The reduction after a consonant's own rule, its answer ignored (it
// fails in a phrase's last word, which keeps the rule's value).
struct Reduction {
  const FinConsDursUses& u;
  void operator()(rvm::Rule& r) const { r.call(u.reduce); }
};
}  // namespace

bool fin_cons_durs(rvm::Rule& r, const FinConsDursUses& u, PtrVar from, PtrVar to) {
  const lang_common::speech::ConsonantMember members[] = {
      {u.p, u.ph_p}, {u.t, u.ph_t}, {u.k, u.ph_k}, {u.b, u.ph_b}, {u.d, u.ph_d},  {u.g, u.ph_g}, {u.w, u.ph_w},
      {u.j, u.ph_j}, {u.l, u.ph_l}, {u.r_, u.ph_r}, {u.R, u.ph_R}, {u.f, u.ph_f}, {u.v, u.ph_v}, {u.s, u.ph_s},
      {u.z, u.ph_z}, {u.S, u.ph_S}, {u.Z, u.ph_Z}, {u.n, u.ph_n}, {u.m, u.ph_m}, {u.G, u.ph_G},
  };
  r.clear_fence();
  lang_common::speech::time_stretch(r, u, from, to, members, u.seg_dur, u.segment,
                                    lang_common::speech::TimeEveryPhone{}, lang_common::speech::Unmatched::untimed,
                                    Reduction{u});
  return true;
}
RVM_SHARED_LOCALS(fin_cons_durs, 2);

// setcdur(pct, limit): seg_dur scaled, kept to the limit.
#define SETCDUR_USES(X) X(Real, seg_dur, "seg_dur")
RVM_USES(SetcdurUses, SETCDUR_USES);

bool setcdur(rvm::Rule& r, const SetcdurUses& u, ShortVar pct, ShortVar limit) {
  return u.seg_dur.set(r, scaled(u.seg_dur.get(r), pct.get(), limit.get()));
}
RVM_SHARED(setcdur);

// general_consonant_reduction(): the consonant at cur_phone_start.
#define REDUCTION_USES(X)                                    \
  FIN_PHONE_FEATURES(X)                                      \
  X(Ptr, phone_start, "cur_phone_start")                     \
  X(Real, seg_dur, "seg_dur")                                \
  X(Short, final_word, "phr_final_word")                     \
  X(Short, initial_word, "phr_initial_word")                 \
  X(Short, yes, "switch_on")                                 \
  X(Short, phrase_pos, "syll_phrase_pos")                    \
  X(Short, penult, "pos_phrase_penult")                      \
  X(Short, word_stress, "word_stress_level")                 \
  X(Short, nsylls, "word_nsylls")                            \
  X(Short, syll_index, "syll_in_word")                       \
  X(Table<FinConsReduction>, steps, "cons_reduction")
RVM_USES(ReductionUses, REDUCTION_USES);

bool general_consonant_reduction(rvm::Rule& r, const ReductionUses& u) {
  if (u.final_word.get(r) == u.yes.get(r)) return false;
  using W = FinConsReduction;
  const auto& V = u.steps;
  const Real entry = u.seg_dur.get(r);
  Real d = entry;
  const int32_t level = u.word_stress.get(r);
  const int32_t limit = V[W::limit].value;
  const bool before_last_two = u.phrase_pos.get(r) < u.penult.get(r);
  if (before_last_two) {
    if (level < 0) d = scaled(d, V[W::low_level].value, limit);
    else if (level == 0) d = scaled(d, V[W::neutral_level].value, limit);
  }
  if (u.initial_word.get(r) == u.yes.get(r) && level <= 1)
    d = scaled(d, level == 1 ? V[W::initial_stressed].value : V[W::initial_unstressed].value, limit);
  if (before_last_two) {
    // Half a millisecond a syllable of the word, then a syllable of its
    // place in the word, each at most 6 ms (from 13 on).
    auto step = [&](int32_t n) {
      const int32_t tenths = n > 12 ? V[W::step_most_tenths].value : n * V[W::step_per_syll_tenths].value;
      return Real(tenths) / 10;
    };
    d = d - step(u.nsylls.get(r)) - step(u.syll_index.get(r));
  }
  const Ph<ReductionUses> c = phone_after(r, u, u.phone_start.get(r));
  const int32_t floor = c.is(u.name_r) ? V[W::floor_r].value
                        : (c.is(u.name_l) || c.is(u.name_m) || c.is(u.name_n)) ? V[W::floor_lmn].value
                                                                                 : V[W::floor_other].value;
  if (d < Real(floor)) d = Real(floor);
  // Either half of a doubled consonant: the mean of its own rule's whole
  // milliseconds and the reduced value.
  const Ph<ReductionUses> p = c.prev(), n = c.next();
  const bool second_half = p.consonant() && p.name() == c.name();
  const bool first_half = !second_half && c.consonant() && n && n.name() == c.name();
  if (second_half || first_half) d = (Real(entry.stored_int()) + d) / 2;
  return u.seg_dur.set(r, d);
}
RVM_SHARED(general_consonant_reduction);

}  // namespace fifi::consonant_durations
