// The Finnish nucleus scalings by syllable structure, word length, the
// word's and the syllable's stress and the phrase's edges. Each applies
// the factors of its own table through setdur, in its order.
#include "Engine/Languages/fifi/nucleus_durations/nucleus_durations.h"
#include "Engine/Languages/fifi/nucleus_durations/view.h"

namespace fifi::nucleus_durations {

namespace {
// From the phone after the nucleus: only consonants up to the end of its
// syllable.
template <class P, class U>
bool consonants_to_syllable_end(P p, const U& u) {
  // Succeeds at the syllable's edge or at the last phone, and fails at the first phone that is no
  // consonant. For n and t with the edge after t it is true; for t and then a vowel, with no edge
  // after t, it is false. A run of 64 consonants without an edge fails too, which bounds the loop.
  for (int n = 0; n < 64; ++n) {
    if (!p.consonant()) return false;
    if (p.boundary_after(u.syllable) || !p.next()) return true;
    p = p.next();
  }
  return false;
}
// From the phone after the nucleus: one or more consonants, then the phone
// they end at (0: none).
template <class P>
uint32_t after_consonants(P p) {
  // The answer is a token from which the caller builds a view of its own: for k, k, a it is the
  // token of a. A nucleus met directly by a vowel gives 0, so the consonant between is required.
  if (!p.consonant()) return 0;
  for (int n = 0; n < 64 && p.consonant(); ++n) p = p.next();
  return p.t;
}
}  // namespace

// syll_struct_adjust(): the first of its cases that holds.
#define SYLL_STRUCT_USES(X) FIN_NUC_USES(X) X(Rule, setdur, "setdur") \
  X(Text, N12, "nuc_durs.N12") X(Text, N13, "nuc_durs.N13") X(Text, N14, "nuc_durs.N14") X(Text, N15, "nuc_durs.N15") \
  X(Table<FinSyllStructFactors>, f, "syll_struct_factors")
RVM_USES(SyllStructUses, SYLL_STRUCT_USES);

// Returns at the first case, so at most one factor is applied; a nucleus that fits none keeps its
// duration and the rule still succeeds.
bool syll_struct_adjust(rvm::Rule& r, const SyllStructUses& u) {
  r.clear_fence();
  using W = FinSyllStructFactors;
  const auto& V = u.f;
  const Nuc n{r, u};
  const Scale times{r, u};
  // A long vowel that does not end its syllable is settled first, which leaves the next case with
  // long vowels at a syllable's end.
  if (n.first.long_() && !n.first.boundary_after(u.syllable)) return times(V[W::long_in_syllable].value);
  if (n.first.long_() && n.next.h_after()) return times(V[W::long_before_h].value);
  // A glide after the first phone ends the rule without scaling, ahead of the pair and coda cases.
  if (n.next.glide()) return true;
  // Each pair has to be matched from the nucleus's end, so the scan is made afresh before every
  // text test. All four share one factor.
  for (const rvm::use::Text* pair : {&u.N12, &u.N13, &u.N14, &u.N15})
    if (r.scan(u.nuc_end, u.phone, rvm::rightwards, rvm::unfenced) && r.text(*pair))
      return times(V[W::closing_pair].value);
  // Only the first consonant's voicing is tested; the others need only be consonants up to the
  // syllable's edge.
  if (n.after.voiceless_consonant() && consonants_to_syllable_end(n.after, u)) return times(V[W::voiceless_coda].value);
  if (n.after.consonant() && n.after.is(u.voic) && consonants_to_syllable_end(n.after, u))
    return times(V[W::voiced_coda].value);
  // Open syllables get this far. With t and a long vowel after the nucleus, t has no syllable edge
  // after it and the coda tests fail; after_consonants then gives the long vowel, and before_long
  // applies.
  if (!n.last.long_()) {
    const Ph<SyllStructUses> then{r, u, after_consonants(n.after)};
    if (then.long_()) return times(V[W::before_long].value);
    if (then.vowel() && then.next().glide()) return times(V[W::before_vowel_glide].value);
  }
  return true;
}
RVM_SHARED_LOCALS(syll_struct_adjust, 2);

// syll_phone_adjust(): by the word's length, outside the phrase's last
// syllable.
#define SYLL_PHONE_USES(X) FIN_NUC_USES(X) X(Rule, setdur, "setdur") \
  X(Table<FinSyllPhoneFactors>, f, "syll_phone_factors")
RVM_USES(SyllPhoneUses, SYLL_PHONE_USES);

// Unlike in syll_struct_adjust, the steps here build up: one nucleus can take the factor for the
// word's length, then the one for a stressed long vowel, then the one for a word that does not end
// its phrase.
bool syll_phone_adjust(rvm::Rule& r, const SyllPhoneUses& u) {
  r.clear_fence();
  using W = FinSyllPhoneFactors;
  const auto& V = u.f;
  const Nuc n{r, u};
  if (n.phrase_pos(u.final)) return false;
  const Scale times{r, u};
  const int32_t sylls = n.nsylls();
  if (sylls >= 2) {
    static constexpr W::Row by_length[] = {W::two_sylls, W::three_sylls, W::four_sylls,
                                           W::five_sylls, W::six_sylls, W::seven_sylls};
    // Entry 0 is for two syllables, so a word of four takes entry 2, four_sylls. From seven on the
    // last entry serves: nine syllables take seven_sylls. A one-syllable word gets no length
    // factor.
    times(V[by_length[sylls >= 7 ? 5 : sylls - 2]].value);
  }
  if (n.first.long_() && sylls >= 3 && n.syll_stress() == 1) times(V[W::stressed_long].value);
  if (!n.yes(u.final_word) && sylls >= 2) times(V[W::not_phrase_final].value);
  if (!n.phrase_pos(u.penult) && sylls >= 4 && n.syll_stress() == 0) {
    const int32_t i = n.syll_index();
    // This takes milliseconds off the duration the factors above have left. The loss grows with
    // the syllable's index: with step_ms at 2, index 5 loses 10 ms. From index 13 on the fixed
    // step_most replaces the product.
    rvm::Real d = n.dur() - rvm::Real(i >= 13 ? V[W::step_most].value : V[W::step_ms].value * i);
    // The new duration is set directly and not through setdur, so the minimum is applied here.
    if (d < rvm::Real(u.min.get(r))) d = rvm::Real(u.min.get(r));
    n.set(d);
  }
  return true;
}
RVM_SHARED_LOCALS(syll_phone_adjust, 2);

// word_stress_adjust(): by the word's stress level.
#define WORD_STRESS_USES(X) FIN_NUC_USES(X) X(Rule, setdur, "setdur") X(Rule, left_pseudo, "is_left_pseudo_diphthong") \
  X(Table<FinWordStressFactors>, f, "word_stress_factors")
RVM_USES(WordStressUses, WORD_STRESS_USES);

// A word stress above 0 changes nothing and succeeds. The neutral and the low level are split
// alike by the nucleus, but only the neutral one has a case for pseudo-diphthongs.
bool word_stress_adjust(rvm::Rule& r, const WordStressUses& u) {
  r.clear_fence();
  using W = FinWordStressFactors;
  const auto& V = u.f;
  const Nuc n{r, u};
  const Scale times{r, u};
  const auto& f = n.first;
  const bool short_ = !f.long_();
  if (n.word_stress() == 0) {
    // The rule is called only when the syllable bears stress, and comes before the long test so
    // that its factor wins.
    if (n.syll_stress() != 0 && r.call(u.left_pseudo)) return times(V[W::neutral_pseudo_diphthong].value);
    if (f.long_()) return times(V[W::neutral_long].value);
    // Long vowels have returned by now, so high and low sort the short ones, and those that are
    // neither take the plain row.
    if (f.is(u.high) && short_) return times(V[W::neutral_high].value);
    if (f.is(u.low) && short_) return times(V[W::neutral_low].value);
    return times(V[W::neutral].value);
  }
  if (n.word_stress() < 0) {
    if (f.long_()) return times(V[W::low_long].value);
    if (f.is(u.high) && short_) return times(V[W::low_high].value);
    if (f.is(u.low) && short_) return times(V[W::low_low].value);
    return times(V[W::low].value);
  }
  return true;
}
RVM_SHARED_LOCALS(word_stress_adjust, 2);

// syll_stress_adjust(): an unstressed syllable, or any of a word below
// the neutral level, by its nucleus; a long vowel under the other stress
// mark a little.
#define SYLL_STRESS_USES(X) FIN_NUC_USES(X) X(Rule, setdur, "setdur") \
  X(Rule, left_pseudo, "is_left_pseudo_diphthong") X(Rule, right_pseudo, "is_right_pseudo_diphthong") \
  X(Table<FinSyllStressFactors>, f, "syll_stress_factors")
RVM_USES(SyllStressUses, SYLL_STRESS_USES);

bool syll_stress_adjust(rvm::Rule& r, const SyllStressUses& u) {
  r.clear_fence();
  using W = FinSyllStressFactors;
  const auto& V = u.f;
  const Nuc n{r, u};
  const Scale times{r, u};
  const auto& f = n.first;
  // A word below the neutral level brings even its stressed syllables in here, so secondary_long
  // further down is left for words at that level or above.
  if (n.syll_stress() == 0 || n.word_stress() < 0) {
    // A nucleus that fits both pseudo-diphthong rules takes the left one's factor.
    if (r.call(u.left_pseudo)) return times(V[W::left_pseudo_diphthong].value);
    if (r.call(u.right_pseudo)) return times(V[W::right_pseudo_diphthong].value);
    if (f.long_()) {
      // Only consonants, or nothing, up to the word's end.
      bool word_final = n.last.boundary_after(u.word);
      // Walks the consonants after the nucleus until one ends the word. A long vowel with n at the
      // word's end counts as word-final; with t and another vowel in the same word, the loop stops
      // at that vowel and the answer stays false.
      for (auto p = n.after; !word_final && p.consonant(); p = p.next())
        word_final = p.boundary_after(u.word) || !p.next();
      // With no phone after the nucleus there is nothing to walk over, and it counts as
      // word-final.
      if (!n.after) word_final = true;
      return times(word_final ? V[W::long_word_final].value : V[W::long_vowel].value);
    }
    if (n.next.glide() && !f.boundary_after(u.syllable)) return times(V[W::glide].value);
    // Front round is asked before high and front: a rounded front high vowel takes front_round, an
    // unrounded one takes high, and the remaining front vowels take front.
    if (f.is(u.round) && f.is(u.front)) return times(V[W::front_round].value);
    if (f.is(u.high)) return times(V[W::high].value);
    if (f.is(u.front)) return times(V[W::front].value);
    return times(V[W::otherwise].value);
  }
  if (n.syll_stress() == 2 && f.long_()) return times(V[W::secondary_long].value);
  return true;
}
RVM_SHARED_LOCALS(syll_stress_adjust, 2);

// phrase_init_adjust(): the first word of a phrase it does not end.
#define PHRASE_INIT_USES(X) FIN_NUC_USES(X) X(Rule, setdur, "setdur") X(Table<FinPhraseFactors>, f, "phrase_factors")
RVM_USES(PhraseInitUses, PHRASE_INIT_USES);

bool phrase_init_adjust(rvm::Rule& r, const PhraseInitUses& u) {
  r.clear_fence();
  const Nuc n{r, u};
  // The only word of a phrase is both first and last; it fails here and is left to
  // phrase_final_adjust.
  if (!n.yes(u.initial_word) || n.yes(u.final_word)) return false;
  return Scale{r, u}(u.f[FinPhraseFactors::phrase_initial].value);
}
RVM_SHARED_LOCALS(phrase_init_adjust, 2);

// phrase_final_adjust(): the phrase's last word, with a limit of its own.
#define PHRASE_FINAL_USES(X) FIN_NUC_USES(X) X(Rule, setdur, "setdur") X(Text, N9, "nuc_durs.N9") \
  X(Short, marked_phone, "syll_before_marked_phone") X(Table<FinPhraseFactors>, f, "phrase_factors")
RVM_USES(PhraseFinalUses, PHRASE_FINAL_USES);

// The parts below do not exclude one another, and each passes the same limit along with its
// factor.
bool phrase_final_adjust(rvm::Rule& r, const PhraseFinalUses& u) {
  r.clear_fence();
  using W = FinPhraseFactors;
  const auto& V = u.f;
  const Nuc n{r, u};
  if (!n.yes(u.final_word)) return false;
  const Scale times{r, u};
  const auto& f = n.first;
  int32_t lim = f.stress(1) && n.next.spells(u.N9) ? V[W::limit_N9].value : V[W::limit].value;
  // The doublings compound: a limit of 100 becomes 200 for a long vowel, and 400 if a glide also
  // follows the nucleus.
  if (f.long_()) lim *= 2;
  if (n.after.glide()) lim *= 2;
  if (n.phrase_pos(u.penult) && n.last.glide()) times.by(V[W::penult_glide].value, lim);
  if (n.phrase_pos(u.final) || n.yes(u.marked_phone)) {
    const auto& a = n.after;
    // n is not in this set: after a long vowel it joins the liquids in the test below, but after a
    // short one it is sorted by its voicing like other consonants.
    const bool liquid = a.is(u.name_r) || a.is(u.name_R) || a.is(u.name_l);
    if (f.long_()) {
      if (liquid || a.is(u.name_n)) times.by(V[W::long_before_sonorant].value, lim);
      else if (a.consonant()) times.by(V[W::long_before_consonant].value, lim);
    } else if (liquid) {
      times.by(V[W::short_before_liquid].value, lim);
    } else if (a.consonant() && a.is(u.voic)) {
      times.by(V[W::short_before_voiced].value, lim);
    } else if (a.consonant()) {
      times.by(V[W::short_before_consonant].value, lim);
    } else {
      // A short vowel with no consonant after it still gets a factor, whereas a long one in that
      // place gets none from this block.
      times.by(V[W::short_vowel].value, lim);
    }
  }
  // A one-syllable word alone in its phrase: more when the syllable is
  // its nucleus alone.
  if (n.yes(u.initial_word) && n.syll_index() == 1 && n.phrase_pos(u.final)) {
    // This comes on top of the factor above, since its condition includes the final position
    // tested there. Bare means that the syllable's edges fall right at the nucleus's first and
    // last phones.
    const bool bare = n.first.boundary_before(u.syllable) && n.last.boundary_after(u.syllable);
    times.by(bare ? V[W::alone_bare].value : V[W::alone].value, lim);
  }
  return true;
}
RVM_SHARED_LOCALS(phrase_final_adjust, 2);

}  // namespace fifi::nucleus_durations
