// The names and adverbs among the content words: a capitalised name inside
// the sentence, an adverb in -mente on a stem of more than one syllable or
// a listed one, and the one-syllable test the word stage asks too.
#include "Engine/Languages/ptbr/content_words/content_words.h"

namespace ptbr::content_words {
namespace {

using rvm::PtrVar;

#define PROPER_NAME_USES(X)                       \
  X(Value, nounadj, "word.category=nounadj")      \
  X(Value, prop_name, "word.subcat=prop_name")    \
  X(Rule, is_proper_name, "is_proper_name")
RVM_USES(ProperNameUses, PROPER_NAME_USES);

bool mark_proper_name(rvm::Rule& r, const ProperNameUses& u, PtrVar word, PtrVar after) {
  if (!r.call(u.is_proper_name, word)) return false;
  r.mark(u.nounadj, word, after);
  return r.mark(u.prop_name, word, after);
}

#define ADVERB_USES(X)                               \
  X(Fences, fence, "content_words.fence")            \
  X(Stream, inp, "inp")                              \
  X(Value, vow, "inp.letter_type=vow")               \
  X(Value, adv, "word.category=adv")                 \
  X(Value, mente, "word.subcat=mente")               \
  X(Text, suffix, "text.adverb_suffix")              \
  X(Set, adverbs, "content_words.adverbs")           \
  X(Rule, one_syllable, "one_syllable")
RVM_USES(AdverbUses, ADVERB_USES);

// rapidamente, but not mente, demente (a stem of one syllable).
bool mark_adverb(rvm::Rule& r, const AdverbUses& u, PtrVar word, PtrVar after) {
  const Letters w(r, u.inp, word, after);
  const int stem = before(w, w.size(), u.suffix);
  if (stem >= 0 && has_vowel(w, 0, stem, u.vow)) {
    const PtrVar stem_end = r.ptr_local(w.mark_at(stem));
    if (!r.call(u.one_syllable, word, stem_end)) return r.mark(u.mente, word, after) && r.mark(u.adv, word, after);
  }
  return r.in_set(u.adverbs, u.inp, word, after) && r.mark(u.adv, word, after);
}

#define ONE_SYLLABLE_USES(X)                                          \
  X(Stream, inp, "inp")                                               \
  X(Value, vow, "inp.letter_type=vow")                                \
  X(Text, glide_i, "content_words.glide_i")                           \
  X(Text, glide_u, "content_words.glide_u")                           \
  X(Text, pair_first, "content_words.triphthong_a")                   \
  X(Text, pair_second, "content_words.glide_i")                       \
  X(Text, glide_o, "content_words.nasal_glide_o")                     \
  X(Text, element, "content_words.nasal_diphthong")
RVM_USES(OneSyllableUses, ONE_SYLLABLE_USES);

// One vowel group: a vowel, then at most one of the glides or groups that
// stay in its syllable (mais, meu, quais, mão, saguão), consonants around.
bool one_syllable(rvm::Rule& r, const OneSyllableUses& u, PtrVar start, PtrVar end) {
  const Letters w(r, u.inp, start, end);
  const int n = w.size();
  int k = 0;
  while (k < n && !w.is(k, u.vow)) ++k;
  if (k == n) return false;
  ++k;
  // Only consonants from the place to the end.
  auto rest_consonants = [&](int from) {
    for (int j = from; j < n; ++j)
      if (w.is(j, u.vow)) return false;
    return true;
  };
  auto after = [&](int from, std::initializer_list<const Text*> parts) {
    int at = from;
    for (const Text* t : parts) {
      if (!w.begins(at, *t)) return -1;
      at += t->count;
    }
    return at;
  };
  for (int next : {after(k, {&u.glide_i}), after(k, {&u.glide_u}), k, after(k, {&u.pair_first, &u.pair_second}),
                   after(k, {&u.glide_o}), after(k, {&u.element})})
    if (next >= 0 && rest_consonants(next)) return true;
  return false;
}

}  // namespace

RVM_SHARED(mark_proper_name);
RVM_SHARED(mark_adverb);
RVM_SHARED(one_syllable);

}  // namespace ptbr::content_words
