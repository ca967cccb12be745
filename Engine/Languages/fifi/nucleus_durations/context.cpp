// The Finnish nucleus scaled by the phones round it: a vowel met across
// the syllable before or after it (inside one morph), then the
// consonants after it.
#include "Engine/Languages/fifi/nucleus_durations/nucleus_durations.h"
#include "Engine/Languages/fifi/nucleus_durations/view.h"

namespace fifi::nucleus_durations {

// before_rule and after_rule are the two rules defined further down. Both fail when they apply
// nothing, and the answer of after_rule steers fin_context_adjust.
#define CONTEXT_USES(X) FIN_NUC_USES(X) X(Rule, setdur, "setdur") \
  X(Rule, before_rule, "vow_before_nucleus") X(Rule, after_rule, "vow_after_nucleus") \
  X(Text, N5, "nuc_durs.N5") X(Text, N6, "nuc_durs.N6") X(Text, N7, "nuc_durs.N7") X(Text, N8, "nuc_durs.N8") \
  X(Table<FinContextFactors>, f, "context_factors")
RVM_USES(ContextUses, CONTEXT_USES);

// fin_context_adjust(): the vowel meetings, then the consonants after.
bool fin_context_adjust(rvm::Rule& r, const ContextUses& u) {
  r.clear_fence();
  using W = FinContextFactors;
  const auto& V = u.f;
  const Nuc n{r, u};
  const Scale times{r, u};
  // A short vowel after N5 or N6, with no glide next, takes this factor in place of whatever
  // vow_before_nucleus would apply.
  if ((n.before.spells(u.N5) || n.before.spells(u.N6)) && !n.first.long_() && !n.next.glide()) {
    times(V[W::after_hiatus_vowel].value);
  } else if (!n.last.boundary_after(u.inton_phr)) {
    // The result is dropped: the phones after the nucleus are looked at in either case, so a
    // factor from before and one from after can both apply.
    r.call(u.before_rule);
  }
  // A vowel meeting after the nucleus ends the work; the consonant cases are tried only when this
  // rule fails.
  if (r.call(u.after_rule)) return true;
  const auto& a = n.after;
  if (n.last.is(u.high) && !n.last.long_() && n.last.prev().voiceless_consonant() && a.voiceless_consonant())
    return times(V[W::high_between_voiceless].value);
  // An l settles the matter in every branch. With no syllable edge after the nucleus the l belongs
  // to the same syllable; with one it opens the next, and there a high vowel is left as it is.
  if (a.is(u.name_l)) {
    if (n.long_stressed()) return times(V[W::stressed_long_before_l].value);
    if (!n.last.boundary_after(u.syllable)) return times(V[W::before_coda_l].value);
    if (n.first.is(u.high)) return true;
    return times(V[W::before_onset_l].value);
  }
  if (a.spells(u.N7) || (r.scan(u.nuc_end, u.phone, rvm::rightwards, rvm::unfenced) && r.text(u.N8)))
    return times(n.long_stressed() ? V[W::stressed_long_before_lengthener].value : V[W::before_lengthener].value);
  // Long stressed nuclei stop here unscaled, so the voiced consonant's factor is for the others.
  if (n.long_stressed()) return true;
  if (a.consonant() && a.is(u.voic)) times(V[W::before_voiced].value);
  return true;
}
RVM_SHARED_LOCALS(fin_context_adjust, 2);

// vow_before_nucleus(): a vowel or glide of the same morph right before
// the nucleus; fails when it applies nothing.
#define VOW_BEFORE_USES(X) FIN_NUC_USES(X) X(Rule, setdur, "setdur") \
  X(Table<FinVowBeforeFactors>, f, "vow_before_factors")
RVM_USES(VowBeforeUses, VOW_BEFORE_USES);

bool vow_before_nucleus(rvm::Rule& r, const VowBeforeUses& u) {
  r.clear_fence();
  using W = FinVowBeforeFactors;
  const auto& V = u.f;
  const Nuc n{r, u};
  if (n.word_stress() < 0) return false;
  const Scale times{r, u};
  const auto& f = n.first;
  if (f.h_after()) return false;
  // The morph's edge hides the phone before it.
  const Ph<VowBeforeUses> b = f.boundary_before(u.morph) ? f.with(0) : n.before;
  const bool short_ = f && !f.long_();
  // The pairs go from narrow to wide. After a back phone a short front vowel that is neither low
  // nor round stops here, while a low or round one falls to back_then_front below. A long nucleus
  // fails all the pair tests and can take only the general row for a vowel or glide.
  if (b.is(u.back) && f.is(u.front) && !f.is(u.low) && !f.is(u.round) && short_)
    return times(V[W::back_then_front_unrounded].value);
  if (b.is(u.front) && f.is(u.back) && short_) return times(V[W::front_then_back].value);
  if (b.is(u.back) && f.is(u.front) && short_) return times(V[W::back_then_front].value);
  if (b.is(u.high) && b.is(u.back) && f.is(u.low) && f.is(u.back) && short_)
    return times(V[W::high_back_then_low_back].value);
  if (b.vowel() || b.glide()) return times(V[W::after_vowel_or_glide].value);
  return false;
}
RVM_SHARED_LOCALS(vow_before_nucleus, 2);

// vow_after_nucleus(): a vowel of the same morph after the nucleus;
// fails when it applies nothing.
#define VOW_AFTER_USES(X) FIN_NUC_USES(X) X(Rule, setdur, "setdur") \
  X(Text, N10, "nuc_durs.N10") X(Text, N11, "nuc_durs.N11") X(Table<FinVowAfterFactors>, f, "vow_after_factors")
RVM_USES(VowAfterUses, VOW_AFTER_USES);

bool vow_after_nucleus(rvm::Rule& r, const VowAfterUses& u) {
  r.clear_fence();
  using W = FinVowAfterFactors;
  const auto& V = u.f;
  const Nuc n{r, u};
  if (n.word_stress() < 0) return false;
  const Scale times{r, u};
  const auto& f = n.first;
  // The phone after the nucleus, the one before it and the one after its first phone are each
  // replaced by none when a morph edge lies between, so the tests below do not reach across
  // morphs.
  const Ph<VowAfterUses> a = n.last.boundary_after(u.morph) ? f.with(0) : n.after;
  const Ph<VowAfterUses> b = f.boundary_before(u.morph) ? f.with(0) : n.before;
  const Ph<VowAfterUses> next = f.boundary_after(u.morph) ? f.with(0) : n.next;
  if (a.h_after()) return false;
  if (n.last.boundary_after(u.word) && b.vowel() && b.stress(0)) return times(V[W::word_final_after_vowel].value);
  if (f.stress(0) && !f.long_()) {
    const bool high = f.is(u.high);
    // The next vowel's length is asked before its quality: an unstressed short front vowel before
    // a long back one takes before_long, or high_before_long if it is high, and not a
    // front-to-back row.
    if (next.vowel() && next.long_()) return times(high ? V[W::high_before_long].value : V[W::before_long].value);
    if (next.vowel() && next.next().glide())
      return times(high ? V[W::high_before_vowel_glide].value : V[W::before_vowel_glide].value);
    // Has to precede the wider front_before_back test, which is left with the low and the round
    // front vowels.
    if (f.is(u.front) && !f.is(u.low) && !f.is(u.round) && next.vowel() && next.is(u.back))
      return times(V[W::front_unrounded_before_back].value);
    if (f.is(u.back) && next.vowel() && next.is(u.front)) return times(V[W::back_before_front].value);
    if (f.is(u.front) && next.vowel() && next.is(u.back)) return times(V[W::front_before_back].value);
    if (high && f.is(u.back) && next.vowel() && next.is(u.low) && next.is(u.back))
      return times(V[W::high_back_before_low_back].value);
  }
  // This stands outside the block above, so stressed and long nuclei are tested too, as are
  // unstressed short ones that found no row there.
  if (n.last.spells(u.N10) && a.spells(u.N11)) return times(V[W::N10_before_N11].value);
  if (a.vowel()) return times(V[W::before_vowel].value);
  // Failing here is what lets fin_context_adjust go on to the consonants after the nucleus.
  return false;
}
RVM_SHARED_LOCALS(vow_after_nucleus, 2);

}  // namespace fifi::nucleus_durations
