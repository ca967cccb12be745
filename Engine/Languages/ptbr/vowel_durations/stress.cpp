// The word's and the syllable's stress: emphasised words lengthen and
// weakly stressed function words shorten; unstressed syllables shorten by
// where they stand towards the stress, syllables of default stress by
// their onset and coda, and words without stress by their own rule. An
// epenthetic vowel is never shortened by stress. Nothing of another
// intonation phrase is a neighbour.
#include "Engine/Languages/ptbr/vowel_durations/vowel_durations.h"

namespace ptbr::vowel_durations {

// The chart the stress rules read, fenced to the intonation phrase.
#define POR_STRESS_CONTEXT(X)                           \
  X(Stream, phone, "phone")                             \
  X(Stream, word, "word")                               \
  X(Stream, syllable, "syllable")                       \
  X(Fence, phrase, "inton_phr")                         \
  X(Field, syll_value, "syllable.name")                 \
  X(Value, epen, "phone.diaph_ghost=epen")              \
  X(Ptr, nuc_start, "nuc_start")                        \
  X(Ptr, nuc_end, "nuc_end")                            \
  X(Real, dur, "cur_dur")                               \
  X(Rule, setdur, "setdur")

namespace {

// The vowel at nuc_start is epenthetic.
template <class U>
bool epenthetic(const rvm::Rule& r, const U& u) {
  return r.token_is(Around{r, u.phone, -1}.first(u.nuc_start.get(r)), u.epen);
}

// The syllable token next to a mark of the syllable stream, inside the
// phrase unless it is the syllable's own; 0 when there is none.
template <class U>
uint32_t syllable_next(const rvm::Rule& r, const U& u, uint32_t mark, rvm::Dir d, bool fenced = true) {
  if (mark == 0) return 0;
  const Around at{r, u.phone, u.phrase};
  const uint32_t from = r.context(mark, u.syllable, d);
  if (from == 0 || (fenced && at.boundary_at(mark, u.phrase))) return 0;
  return r.next_token(from, u.syllable, d);
}
// The value (stress) of a syllable token, -1 for none.
template <class U>
int32_t value_of(const rvm::Rule& r, const U& u, uint32_t syllable) {
  return syllable == 0 ? -1 : r.field(syllable, u.syll_value);
}

}  // namespace

// word_stress_adjust(): by the word's stress level.
#define POR_WORD_STRESS_USES(X) POR_STRESS_CONTEXT(X)      \
  X(Ptr, word_start, "word_start_ptr")                     \
  X(Short, level, "word_stress_level")                     \
  X(Rule, open_class, "is_open_class")                     \
  X(Table<WordStressFactors>, f, "word_stress_factors")
RVM_USES(PorWordStressUses, POR_WORD_STRESS_USES);

bool word_stress_adjust(rvm::Rule& r, const PorWordStressUses& u) {
  using W = WordStressFactors;
  if (epenthetic(r, u)) return false;
  const int16_t level = u.level.get(r);
  auto open = [&] { return r.call(u.open_class, u.word_start); };
  if (level > 2) scale(r, u.setdur, u.f[W::emphasised]);
  else if (level == 1 && !open()) scale(r, u.setdur, u.f[W::level_1_closed]);
  else if (level == 0) scale(r, u.setdur, u.f[open() ? W::level_0_open : W::level_0_closed]);
  return true;
}
RVM_SHARED_LOCALS(word_stress_adjust, 4);

// shorten_weak_syllables(): a word without stress goes to its own rule,
// an unstressed syllable is shortened by its place and then by the vowels
// round it, one of default stress by its make-up.
#define POR_WEAK_USES(X) POR_STRESS_CONTEXT(X)             \
  X(Short, level, "word_stress_level")                     \
  X(Short, syll_stress, "syll_stress")                     \
  X(Rule, function_word, "shorten_func_unstressed_vows")   \
  X(Rule, unstress, "shorten_unstress")                    \
  X(Rule, adjacent, "shorten_adjacent_vows")               \
  X(Rule, default_stress, "shorten_2stress")
RVM_USES(PorWeakUses, POR_WEAK_USES);

bool shorten_weak_syllables(rvm::Rule& r, const PorWeakUses& u) {
  if (epenthetic(r, u)) return false;
  if (u.level.get(r) < 0) {
    r.call(u.function_word);
  } else if (u.syll_stress.get(r) == 0) {
    r.call(u.unstress);
    r.call(u.adjacent);
  } else if (u.syll_stress.get(r) == 2) {
    r.call(u.default_stress);
  }
  return true;
}
RVM_SHARED(shorten_weak_syllables);

// shorten_unstress(): an unstressed syllable (its own value 0) before or
// after its word's stress; on the stress itself nothing.
#define POR_UNSTRESS_USES(X) POR_STRESS_CONTEXT(X)         \
  X(Value, glid, "phone.manner_of_artic=glid")             \
  X(Value, name_i, "phone.name=i")                         \
  X(Value, name_u, "phone.name=u")                         \
  X(Value, nasal_u, "phone.name=u~")                       \
  X(Ptr, syll_start, "cur_syll")                           \
  X(Ptr, syll_end, "cur_syll_end")                         \
  X(Ptr, word_start, "word_start_ptr")                     \
  X(Ptr, phr_end, "phr_end")                               \
  X(Short, pos, "syll_stress_pos")                         \
  X(Short, tonic, "spos_tonic")                            \
  X(Rule, simple, "is_simple_nucleus")                     \
  X(Table<UnstressFactors>, f, "unstressed_factors")
RVM_USES(PorUnstressUses, POR_UNSTRESS_USES);

bool shorten_unstress(rvm::Rule& r, const PorUnstressUses& u) {
  using F = UnstressFactors;
  if (epenthetic(r, u)) return false;
  const uint32_t own = syllable_next(r, u, u.syll_start.get(r), rvm::Dir::right, false);
  if (value_of(r, u, own) != 0) return true;
  const Around at{r, u.phone, u.phrase};
  const int32_t next = value_of(r, u, syllable_next(r, u, u.syll_end.get(r), rvm::Dir::right));
  const int32_t previous = value_of(r, u, syllable_next(r, u, u.syll_start.get(r), rvm::Dir::left));
  auto step = [&](F::Row row) { scale(r, u.setdur, u.f[row]); };
  const int16_t pos = u.pos.get(r), tonic = u.tonic.get(r);
  if (pos < tonic) {
    const bool word_at_nucleus = u.word_start.get(r) != 0 && u.nuc_start.get(r) != 0 && r.same(u.word_start, u.nuc_start);
    const bool word_at_syllable = at.boundary_at(u.syll_start.get(r), u.word);
    auto lone_vowel = [&] { return r.call(u.simple); };
    if (word_at_nucleus && lone_vowel()) step(F::word_initial_lone_vowel);
    else if (word_at_nucleus && next == 2) step(F::word_initial_before_default);
    else if (word_at_nucleus) step(F::word_initial);
    else if (next == 2 && word_at_syllable && previous == 0) step(F::before_default_word_start);
    else if (next == 2) step(F::before_default);
    else if (previous == 2) step(F::after_default);
    else if (word_at_syllable && previous == 0 && lone_vowel()) step(F::word_start_lone_vowel);
    else if (word_at_syllable && previous == 0) step(F::word_start);
    else step(F::pretonic);
  } else if (pos > tonic) {
    const uint32_t vl = at.last(u.nuc_end.get(r)), n1 = at.after(u.nuc_end.get(r));
    const bool ends_phrase = u.nuc_end.get(r) != 0 && u.phr_end.get(r) != 0 && r.same(u.nuc_end, u.phr_end);
    const bool last_in_phrase = u.syll_end.get(r) != 0 && u.phr_end.get(r) != 0 && r.same(u.syll_end, u.phr_end);
    if (ends_phrase && r.token_is(vl, u.glid)) step(F::phrase_final_glide);
    else if (ends_phrase) step(F::phrase_final);
    else if (r.token_is_any(vl, u.name_i, u.name_u) && r.token_is(n1, u.nasal_u)) step(F::high_before_nasal_u);
    else if (r.token_is(vl, u.glid)) step(F::glide);
    else if (previous == 0 && last_in_phrase) step(F::last_before_phrase_end);
    else step(F::posttonic);
  }
  return true;
}
RVM_SHARED(shorten_unstress);

// shorten_2stress(): one step by the syllable's place, then the steps of
// a syllable without onset and of one with a coda.
#define POR_DEFAULT_STRESS_USES(X) POR_STRESS_CONTEXT(X)   \
  X(Value, nasalized, "phone.nasality=nasalized")          \
  X(Ptr, syll_start, "cur_syll")                           \
  X(Ptr, syll_end, "cur_syll_end")                         \
  X(Short, pos, "syll_stress_pos")                         \
  X(Short, tonic, "spos_tonic")                            \
  X(Short, in_word, "syll_in_word")                        \
  X(Table<DefaultStressFactors>, f, "default_stress_factors")
RVM_USES(PorDefaultStressUses, POR_DEFAULT_STRESS_USES);

bool shorten_2stress(rvm::Rule& r, const PorDefaultStressUses& u) {
  using D = DefaultStressFactors;
  auto step = [&](D::Row row) { scale(r, u.setdur, u.f[row]); };
  const uint32_t after_next = [&] {
    const uint32_t next = syllable_next(r, u, u.syll_end.get(r), rvm::Dir::right);
    return next == 0 ? 0u : syllable_next(r, u, rvm::tok_right(next), rvm::Dir::right);
  }();
  const int32_t next = value_of(r, u, syllable_next(r, u, u.syll_end.get(r), rvm::Dir::right));
  const int32_t later = value_of(r, u, after_next);
  auto same = [&](const rvm::use::Ptr& a, const rvm::use::Ptr& b) {
    return a.get(r) != 0 && b.get(r) != 0 && r.same(a, b);
  };
  const bool no_onset = same(u.syll_start, u.nuc_start);
  // A null nucleus end is a position other than the syllable's end.
  const bool coda = !same(u.nuc_end, u.syll_end);
  const bool first = u.in_word.get(r) == 1;
  if (u.pos.get(r) >= u.tonic.get(r)) step(D::on_or_after_stress);
  else if (first && no_onset && next == 1) step(D::first_bare_before_stress);
  else if (first && no_onset && later == 1) step(D::first_bare_two_before);
  else if (first && no_onset && r.token_is(Around{r, u.phone, -1}.first(u.nuc_start.get(r)), u.nasalized))
    step(D::first_bare_nasal);
  else if (first && no_onset) step(D::first_bare);
  else if (first && coda) step(D::first_closed);
  else if (first) step(D::first_open);
  else if (next == 1) step(D::before_stress);
  else if (later == 1) step(D::two_before_stress);
  else step(D::later);
  if (no_onset) step(D::no_onset);
  if (coda) step(D::coda);
  return true;
}
RVM_SHARED(shorten_2stress);

// cons_syll_phone_adjust(): the steps are made, as the consonant driver
// calls them, on the nucleus value, which the nucleus's start value then
// sets anew: they leave no trace in any duration (see the README).
#define POR_CONS_SYLL_USES(X)                                 \
  X(Stream, phone, "phone")                                   \
  X(Stream, syllable, "syllable")                             \
  X(Value, con, "phone.class=con")                            \
  X(Value, glid, "phone.manner_of_artic=glid")                \
  X(Ptr, consonant, "cur_phone")                              \
  X(Ptr, syll_start, "cur_syll")                              \
  X(Ptr, syll_end, "cur_syll_end")                            \
  X(Table<SyllPhoneFactors>, f, "syllable_phone_factors")     \
  X(Rule, setdur, "setdur")
RVM_USES(PorConsSyllUses, POR_CONS_SYLL_USES);

bool cons_syll_phone_adjust(rvm::Rule& r, const PorConsSyllUses& u) {
  using S = SyllPhoneFactors;
  const Around at{r, u.phone, -1};
  const uint32_t c = at.first(u.consonant.get(r));
  auto plain_consonant = [&](uint32_t t) { return r.token_is(t, u.con) && !r.token_is(t, u.glid); };
  // (1) between two consonants of its own syllable
  if (c != 0 && !at.boundary_at(rvm::tok_left(c), u.syllable) && !at.boundary_at(rvm::tok_right(c), u.syllable) &&
      plain_consonant(at.before_phone(c)) && plain_consonant(at.after_phone(c))) {
    scale(r, u.setdur, u.f[S::between_consonants]);
    return true;
  }
  // (2) by the syllable's number of phones
  int n = 0;
  if (u.syll_start.get(r) != 0 && u.syll_end.get(r) != 0) {
    rvm::Walk walk = r.walk();
    for (uint32_t mark = u.syll_start.get(r); n < 5 && !r.only_marks_between(mark, u.syll_end.get(r), u.phone);
         walk.step()) {
      const uint32_t t = at.after(mark);
      if (t == 0) break;
      ++n;
      mark = rvm::tok_right(t);
    }
  }
  if (n == 3) scale(r, u.setdur, u.f[S::three]);
  else if (n == 4) scale(r, u.setdur, u.f[S::four]);
  else if (n >= 5) scale(r, u.setdur, u.f[S::five_or_more]);
  return true;
}
RVM_SHARED(cons_syll_phone_adjust);

// three_cluster(position): a rule with nothing to do, which its callers
// go on after whatever it answers.
bool three_cluster(rvm::Rule&, const rvm::NoUses&, rvm::PtrVar) { return false; }
RVM_SHARED(three_cluster);

}  // namespace ptbr::vowel_durations
