// The Finnish nucleus: the hooks the syllable's timing calls, the
// nucleus found in the syllable, the pseudo-diphthong tests, the limits
// and the start value, and the driver that runs the scalings in their
// fixed order and lays the result out over the nucleus's phones.
#include "Engine/Languages/fifi/nucleus_durations/nucleus_durations.h"
#include "Engine/Languages/fifi/nucleus_durations/view.h"

namespace fifi::nucleus_durations {

#define FIN_HOOK_USES(X, callee) \
  X(Short, in_force, "current_language") X(Short, finnish, "lang_finnish") X(Rule, callee_rule, callee)

// The hooks: the scan fence cleared, the Finnish rule while Finnish is in
// force, success whatever it answers.
template <class U, class... P>
bool fin_hook(rvm::Rule& r, const U& u, P... params) {
  r.clear_fence();
  if (u.in_force.get(r) == u.finnish.get(r)) r.call(u.callee_rule, params...);
  return true;
}

#define FIND_NUCLEUS_HOOK_USES(X) FIN_HOOK_USES(X, "find_fin_nucleus")
RVM_USES(FindNucleusHookUses, FIND_NUCLEUS_HOOK_USES);
bool find_nucleus(rvm::Rule& r, const FindNucleusHookUses& u) { return fin_hook(r, u); }
RVM_SHARED(find_nucleus);

#define NUC_DURS_HOOK_USES(X) FIN_HOOK_USES(X, "assign_fin_nuc_durs")
RVM_USES(NucDursHookUses, NUC_DURS_HOOK_USES);
bool assign_nuc_durs(rvm::Rule& r, const NucDursHookUses& u) { return fin_hook(r, u); }
RVM_SHARED(assign_nuc_durs);

// find_fin_nucleus(): the syllable's first vowel, with the glide right
// after it in the syllable; without a vowel its first glide; without
// either the nucleus of the syllable before stays.
#define FIND_FIN_NUCLEUS_USES(X) \
  FIN_PHONE_FEATURES(X) X(Ptr, syll_start, "syll_start_ptr") X(Ptr, nuc_start, "nuc_start_ptr") \
  X(Ptr, nuc_end, "nuc_end_ptr")
RVM_USES(FindFinNucleusUses, FIND_FIN_NUCLEUS_USES);

bool find_fin_nucleus(rvm::Rule& r, const FindFinNucleusUses& u) {
  r.clear_fence();
  const auto first = phone_after(r, u, u.syll_start.get(r));
  auto find = [&](const rvm::use::Value& v) -> uint32_t {
    uint32_t t = first.t;
    for (int n = 0; t != 0 && n < 256; ++n) {
      const Ph<FindFinNucleusUses> p{r, u, t};
      if (p.is(v)) return t;
      if (p.boundary_after(u.syllable)) return 0;
      t = p.next().t;
    }
    return 0;
  };
  if (const uint32_t v = find(u.vow); v != 0) {
    const Ph<FindFinNucleusUses> vowel{r, u, v};
    const auto glide = vowel.next();
    const uint32_t end = glide.glide() && !vowel.boundary_after(u.syllable) ? glide.right() : vowel.right();
    u.nuc_start.set(r, vowel.left());
    u.nuc_end.set(r, end);
    return true;
  }
  if (const uint32_t g = find(u.glide); g != 0) {
    u.nuc_start.set(r, rvm::tok_left(g));
    u.nuc_end.set(r, rvm::tok_right(g));
  }
  return true;
}
RVM_SHARED(find_fin_nucleus);

namespace {
// The pairs of a pseudo-diphthong: i-e, y-O, u-o, both short and in one
// morph.
#define PSEUDO_USES(X)                                                            \
  FIN_PHONE_FEATURES(X) X(Ptr, nuc_start, "nuc_start_ptr") X(Ptr, nuc_end, "nuc_end_ptr") \
  X(Value, name_i, "phone.name=i") X(Value, name_e, "phone.name=e") X(Value, name_y, "phone.name=y") \
  X(Value, name_u, "phone.name=u")
template <class P, class U>
bool pseudo_pair(const P& a, const P& b, const U& u) {
  if (!a || !b || a.long_() || b.long_() || a.boundary_after(u.morph)) return false;
  return (a.is(u.name_i) && b.is(u.name_e)) || (a.is(u.name_y) && b.is(u.name_O)) ||
         (a.is(u.name_u) && b.is(u.name_o));
}
}  // namespace

RVM_USES(PseudoUses, PSEUDO_USES);

bool is_left_pseudo_diphthong(rvm::Rule& r, const PseudoUses& u) {
  const auto first = phone_after(r, u, u.nuc_start.get(r));
  return pseudo_pair(first, first.next(), u);
}
RVM_SHARED(is_left_pseudo_diphthong);

bool is_right_pseudo_diphthong(rvm::Rule& r, const PseudoUses& u) {
  const auto last = phone_before(r, u, u.nuc_end.get(r));
  return pseudo_pair(last.prev(), last, u);
}
RVM_SHARED(is_right_pseudo_diphthong);

// set_limits(): nuc_min_dur and nuc_max_dur for the syllable in hand.
#define SET_LIMITS_USES(X) FIN_NUC_USES(X) \
  X(Text, N4, "nuc_durs.N4") X(Text, N5, "nuc_durs.N5") X(Table<FinNucLimits>, v, "nuc_limits")
RVM_USES(SetLimitsUses, SET_LIMITS_USES);

bool set_limits(rvm::Rule& r, const SetLimitsUses& u) {
  r.clear_fence();
  using W = FinNucLimits;
  const auto& V = u.v;
  const Nuc n{r, u};
  // A limit scaled as a real, its fraction dropped.
  auto times = [](int32_t ms, int32_t factor) { return (rvm::Real(ms) * rvm::Real::raw(factor)).to_int(); };
  const bool stressed = n.syll_stress() > 0;
  int32_t lo = stressed ? V[W::stressed_min].value : V[W::unstressed_min].value;
  int32_t hi = stressed ? V[W::stressed_max].value : V[W::unstressed_max].value;
  if (n.first.long_()) {
    lo = 2 * lo;
    hi = times(hi, V[W::long_max].value);
  } else if ((n.first.vowel() && n.next.glide() && !n.first.boundary_after(u.syllable)) || n.first.spells(u.N4)) {
    hi = times(hi, V[W::long_max].value);
  }
  const bool front_high_short = n.first.is(u.front) && n.first.is(u.high) && !n.first.long_();
  if (front_high_short && !n.first.is(u.round)) lo = times(lo, V[W::front_high_unrounded].value);
  else if (front_high_short) lo = times(lo, V[W::front_high].value);
  if (n.word_stress() == 0) lo = times(lo, V[W::neutral_level].value);
  else if (n.word_stress() < 0) lo = times(lo, V[W::low_level].value);
  if (!n.phrase_pos(u.final) && n.nsylls() >= 4) {
    const int32_t i = n.syll_index();
    lo -= i >= 13 ? V[W::syll_step_most].value : (rvm::Real(i * V[W::syll_step_tenths].value) / 10).to_int();
  }
  const auto alveolar = [&](const Ph<SetLimitsUses>& p) { return p.is(u.alv) && !p.is(u.name_l); };
  const auto short_ = [&](const Ph<SetLimitsUses>& p, const rvm::use::Value& v) { return p.is(v) && !p.long_(); };
  if (alveolar(n.before) && short_(n.first, u.low)) lo += V[W::alveolar_low].value;
  if (short_(n.last, u.low) && alveolar(n.after)) lo += V[W::alveolar_low].value;
  if (short_(n.last, u.back) && n.after.spells(u.N5))
    lo += n.syll_stress() != 0 ? V[W::back_before_N5_stressed].value : V[W::back_before_N5].value;
  if (n.last.spells(u.N5) && short_(n.after, u.back)) lo += V[W::N5_before_back].value;
  // A word that begins with its nucleus, at a change to a back vowel.
  if (n.word_stress() <= 0 && n.first.boundary_before(u.word) && !n.before.is(u.back) && n.first.is(u.back))
    lo += V[W::word_initial_back].value;
  u.min.set(r, lo);
  u.max.set(r, hi);
  return true;
}
RVM_SHARED(set_limits);

// assign_stanfin_start_dur(): the start value by the nucleus's quality,
// length and shape; an unstressed syllable's kept to its ceiling.
#define START_DUR_USES(X) FIN_NUC_USES(X) \
  X(Text, N1, "nuc_durs.N1") X(Text, N2, "nuc_durs.N2") X(Text, N3, "nuc_durs.N3") X(Text, N4, "nuc_durs.N4") \
  X(Rule, left_pseudo, "is_left_pseudo_diphthong") X(Rule, right_pseudo, "is_right_pseudo_diphthong") \
  X(Table<FinNucStartMs>, ms, "nuc_start_ms")
RVM_USES(StartDurUses, START_DUR_USES);

bool assign_stanfin_start_dur(rvm::Rule& r, const StartDurUses& u) {
  r.clear_fence();
  using W = FinNucStartMs;
  const auto& V = u.ms;
  const Nuc n{r, u};
  const auto& f = n.first;
  auto start = [&]() -> int32_t {
    if (f.is(u.high) && f.long_()) return V[W::high_long].ms;
    if (f.is(u.mid) && f.long_()) return V[W::mid_long].ms;
    if (f.long_()) return V[W::long_vowel].ms;
    if (n.last.spells(u.N1)) return V[W::ends_N1].ms;
    if (n.last.spells(u.N2) && n.last.prev().is(u.front)) return V[W::ends_N2_after_front].ms;
    if (n.last.spells(u.N3) && n.last.prev().is(u.back)) return V[W::ends_N3_after_back].ms;
    if (n.last.glide()) return V[W::ends_glide].ms;
    if (r.call(u.left_pseudo)) return V[W::left_pseudo_diphthong].ms;
    if (r.call(u.right_pseudo)) return V[W::right_pseudo_diphthong].ms;
    if (f.is(u.high)) return V[W::high].ms;
    if (f.is(u.mid) && f.is(u.back) && f.is(u.round)) return V[W::mid_back_round].ms;
    if (f.is(u.mid) && f.is(u.front) && f.is(u.round)) return V[W::mid_front_round].ms;
    if (f.is(u.low) && f.is(u.front)) return V[W::low_front].ms;
    if (f.spells(u.N4)) return V[W::N4].ms;
    if (f.is(u.low) && f.is(u.back)) return V[W::low_back].ms;
    return V[W::otherwise].ms;
  };
  int32_t ms = start();
  if (n.syll_stress() == 0 && ms > u.max.get(r)) ms = u.max.get(r);
  return n.set(rvm::Real(ms));
}
RVM_SHARED(assign_stanfin_start_dur);

// assign_fin_nuc_durs(): the limits, the start value, the scalings in
// their order (each on the value the one before left), then the nucleus
// laid out over its phones.
#define ASSIGN_FIN_NUC_DURS_USES(X)                                                                  \
  X(Rule, limits, "set_limits") X(Rule, start, "assign_stanfin_start_dur")                           \
  X(Rule, structure, "syll_struct_adjust") X(Rule, context, "fin_context_adjust")                    \
  X(Rule, phones, "syll_phone_adjust") X(Rule, word_stress, "word_stress_adjust")                    \
  X(Rule, syll_stress, "syll_stress_adjust") X(Rule, initial, "phrase_init_adjust")                  \
  X(Rule, final, "phrase_final_adjust") X(Rule, distribute, "distribute_nucdur")
RVM_USES(AssignFinNucDursUses, ASSIGN_FIN_NUC_DURS_USES);

bool assign_fin_nuc_durs(rvm::Rule& r, const AssignFinNucDursUses& u) {
  r.clear_fence();
  for (const rvm::use::Rule* step : {&u.limits, &u.start, &u.structure, &u.context, &u.phones, &u.word_stress,
                                     &u.syll_stress, &u.initial, &u.final, &u.distribute})
    r.call(*step);
  return true;
}
RVM_SHARED(assign_fin_nuc_durs);

}  // namespace fifi::nucleus_durations
