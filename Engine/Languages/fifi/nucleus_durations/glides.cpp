// The glide that ends a Finnish nucleus, timed apart from its vowel (a
// part of the nucleus duration); and the syllable estimate of a stretch
// of text from its vowel letters.
#include <vector>

#include "Engine/Languages/fifi/nucleus_durations/nucleus_durations.h"
#include "Engine/Languages/fifi/nucleus_durations/view.h"

namespace fifi::nucleus_durations {

using rvm::PtrVar;
using rvm::ShortVar;

#define NON_VOWELS_HOOK_USES(X) \
  X(Short, in_force, "current_language") X(Short, finnish, "lang_finnish") X(Rule, callee, "get_stanfin_non_vowels")
RVM_USES(NonVowelsHookUses, NON_VOWELS_HOOK_USES);

// which_get_non_vowels(): the hook the nucleus layout calls; always
// succeeds.
bool which_get_non_vowels(rvm::Rule& r, const NonVowelsHookUses& u) {
  r.clear_fence();
  if (u.in_force.get(r) == u.finnish.get(r)) r.call(u.callee);
  return true;
}
RVM_SHARED(which_get_non_vowels);

#define NON_VOWELS_USES(X) FIN_NUC_USES(X) X(Short, kind, "constant_223") \
  X(Rule, glide_dur, "fin_final_glide_dur") X(Rule, insert_dur, "insert_dur")
RVM_USES(NonVowelsUses, NON_VOWELS_USES);

// get_stanfin_non_vowels(): a nucleus that ends in a glide gives the
// glide its own duration; fails, changing nothing, otherwise.
bool get_stanfin_non_vowels(rvm::Rule& r, const NonVowelsUses& u) {
  const ShortVar d = r.short_local(0);
  const auto glide = phone_before(r, u, u.nuc_end.get(r));
  if (!glide.glide()) return false;
  r.call(u.glide_dur, d);
  const PtrVar from = r.ptr_local(glide.left());
  const rvm::RealVar ms = r.real_local(rvm::Real(d.get()));
  const rvm::IntVar kind = r.int_local(u.kind.get(r));
  r.call(u.insert_dur, ms, from, u.nuc_end, kind);
  return true;
}
RVM_SHARED_LOCALS(get_stanfin_non_vowels, 8);

#define FINAL_GLIDE_USES(X) FIN_NUC_USES(X) X(Table<FinFinalGlide>, v, "final_glide")
RVM_USES(FinalGlideUses, FINAL_GLIDE_USES);

// fin_final_glide_dur(d): a sixth of a long nucleus, a fifth of a short
// one, less across a change of backness, never under the floor.
bool fin_final_glide_dur(rvm::Rule& r, const FinalGlideUses& u, ShortVar d) {
  using W = FinFinalGlide;
  const auto& V = u.v;
  const Nuc n{r, u};
  const rvm::Real nuc = n.dur();
  const int32_t divisor = nuc >= rvm::Real(V[W::long_from].value) ? V[W::long_divisor].value : V[W::short_divisor].value;
  int32_t ms = (nuc / divisor).stored_int();
  const auto& f = n.first;
  if ((f.is(u.back) && n.next.is(u.front)) || (f.is(u.front) && n.next.is(u.back))) ms -= V[W::backness_step].value;
  if (ms < V[W::floor].value) ms = V[W::floor].value;
  return d.set(r, ms);
}
RVM_SHARED(fin_final_glide_dur);

#define NSYLLS_HOOK_USES(X) \
  X(Short, in_force, "current_language") X(Short, finnish, "lang_finnish") X(Rule, callee, "estimate_fin_nsylls")
RVM_USES(NsyllsHookUses, NSYLLS_HOOK_USES);

// estimate_lang_nsylls(count, from, to): the Finnish estimate, its count
// handed back; always succeeds.
bool estimate_lang_nsylls(rvm::Rule& r, const NsyllsHookUses& u, ShortVar count, PtrVar from, PtrVar to) {
  r.clear_fence();
  if (u.in_force.get(r) == u.finnish.get(r)) r.call(u.callee, count, from, to);
  return true;
}
RVM_SHARED(estimate_lang_nsylls);

#define ESTIMATE_USES(X) X(Stream, inp, "inp") X(Stream, word, "word") X(Value, vow, "inp.letter_type=vow") \
  X(Text, L1, "nsylls.L1") X(Text, L2, "nsylls.L2") X(Text, L3, "nsylls.L3")
RVM_USES(EstimateUses, ESTIMATE_USES);

// estimate_fin_nsylls(count, from, to): a syllable for each vowel letter,
// a doubled vowel or a vowel closed by i, u or y counted once.
bool estimate_fin_nsylls(rvm::Rule& r, const EstimateUses& u, ShortVar count, PtrVar from, PtrVar to) {
  std::vector<uint32_t> cs;
  for (uint32_t x = from.get(); x != 0 && cs.size() < 4096;) {
    if (x == to.get() || r.only_marks_between(x, to.get(), u.inp)) break;
    const uint32_t t = r.next_token(x, u.inp);
    if (!rvm::is_token(t)) break;
    cs.push_back(t);
    x = rvm::tok_right(t);
  }
  int32_t n = count.get();
  for (std::size_t i = 0; i < cs.size(); ++i) {
    if (!r.token_is(cs[i], u.vow)) continue;
    ++n;
    if (i + 1 < cs.size()) {
      const uint32_t next = cs[i + 1];
      if (r.token_name(next, u.inp) == r.token_name(cs[i], u.inp) || r.token_named(next, u.L1) ||
          r.token_named(next, u.L2) || r.token_named(next, u.L3))
        ++i;
    }
  }
  return count.set(r, n);
}
RVM_SHARED(estimate_fin_nsylls);

}  // namespace fifi::nucleus_durations
