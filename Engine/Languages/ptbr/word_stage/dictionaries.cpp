// The word dictionary (6) and the root dictionary (1): a hit puts the
// entry's phones over the letters matched, one root morph over them, and
// marks the word as pronounced from a dictionary, with the vowel its entry
// stresses. The user's root dictionary stands before both. A few roots are
// homographs whose vowel depends on the word's reading (gosto the noun, a
// close o; gosto the verb, an open one).
#include <cstdint>
#include <vector>

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/ptbr/word_stage/dictionaries.inc"
#include "Engine/Languages/ptbr/word_stage/word_stage.h"

namespace ptbr::word_stage {
namespace {

using rvm::PtrVar;
namespace phrase_words = lang_common::phrasing::phrase_words;

// Which vowel of an entry's phones carries its stress, counted from 1 at
// the entry's first vowel: one row per action of each dictionary.
#define STRESS_COLUMNS(C) C(value, vowel)
#define STRESS_ROW(R, n) R(n, #n)
#define WORD_STRESS_ROWS(R) PTBR_WORDS(STRESS_ROW, R)
#define ROOT_STRESS_ROWS(R) \
  PTBR_ROOTS(STRESS_ROW, R) PTBR_VERB_HOMOGRAPHS(STRESS_ROW, R) PTBR_CONTEXT_HOMOGRAPHS(STRESS_ROW, R)
RVM_TABLE(WordStress, STRESS_COLUMNS, WORD_STRESS_ROWS);
RVM_TABLE(RootStress, STRESS_COLUMNS, ROOT_STRESS_ROWS);

#define DICTIONARY_ENTRY_USES(X)                 \
  X(Stream, phone, "phone")                      \
  X(Text, vowels, "word_stage.vowel_phones")     \
  X(Text, root_morph, "words.root_morph")        \
  X(Short, dict_pron, "dict_pron")               \
  X(Ptr, stress_pos, "dict_stress_pos")

// An entry's phones over the span, its root morph, the dictionary's mark
// and its stressed vowel: the position before the entry's vowel-th vowel
// phone (none when the entry has fewer).
template <class U>
bool place_entry(rvm::Rule& r, const U& u, const rvm::use::Text& phones, int16_t vowel, const PtrVar& start,
                 const PtrVar& end) {
  if (!r.insert(phones, start, end)) return false;
  r.insert(u.root_morph, start, end);
  u.dict_pron.set(r, int16_t{1});
  int seen = 0;
  for (const uint32_t p : phrase_words::tokens_between(r, u.phone, r.context(start.get(), u.phone),
                                                       r.context(end.get(), u.phone))) {
    bool is_vowel = false;
    for (int i = 0; i < u.vowels.count && !is_vowel; ++i) is_vowel = r.token_name(p, u.phone) == u.vowels.data()[i];
    if (is_vowel && ++seen == vowel) return u.stress_pos.set(r, rvm::tok_left(p));
  }
  return true;
}

#define WORD_ACTION_USES(X, n) X(Action, a_##n, "por_words:" #n) X(Text, p_##n, "words." #n)
#define POR_WORDS_USES(X)                          \
  DICTIONARY_ENTRY_USES(X)                         \
  X(Dictionary, dict, "por_words")                 \
  X(Table<WordStress>, stress, "word_stage.word_stress") \
  X(Rule, user, "user_rootdict")                   \
  PTBR_WORDS(WORD_ACTION_USES, X)
RVM_USES(PorWordsUses, POR_WORDS_USES);

// A word the user's root dictionary also has is the user's: its entry has
// been applied, and the built-in phones are not laid over it.
bool por_words(rvm::Rule& r, const PorWordsUses& u, PtrVar word, PtrVar word_end) {
  r.clear_fence();
  if (word.get() == 0 || word_end.get() == 0) return false;
  const int32_t code = r.lookup(u.dict, word, word_end);
  if (code < 0) return false;
  if (r.call(u.user, word, word_end)) return true;
#define WORD_CASE(X, n) \
  if (code == u.a_##n) return place_entry(r, u, u.p_##n, u.stress[WordStress::n].vowel, word, word_end);
  PTBR_WORDS(WORD_CASE, X)
#undef WORD_CASE
  return false;
}

#define ROOT_ACTION_USES(X, n) X(Action, a_##n, "por_roots:" #n) X(Text, p_##n, "roots." #n)
#define VERB_HOMOGRAPH_USES(X, n)                  \
  X(Action, a_##n, "por_roots:" #n)                \
  X(Text, noun_##n, "roots." #n ".noun")           \
  X(Text, verb_##n, "roots." #n ".verb")
#define CONTEXT_HOMOGRAPH_USES(X, n)               \
  X(Action, a_##n, "por_roots:" #n)                \
  X(Text, usual_##n, "roots." #n ".usual")         \
  X(Text, other_##n, "roots." #n ".other")
#define POR_ROOTS_USES(X)                          \
  DICTIONARY_ENTRY_USES(X)                         \
  X(Stream, word, "word")                          \
  X(Dictionary, dict, "por_roots")                 \
  X(Table<RootStress>, stress, "word_stage.root_stress") \
  X(Value, verb, "word.category=verb")             \
  X(Value, nounadj, "word.category=nounadj")       \
  X(Value, prep, "word.category=prep")             \
  X(Value, noun_verb, "word.category=noun_verb")   \
  X(Value, proper_name, "word.subcat=prop_name")   \
  X(Value, subject, "word.subcat=subj")            \
  X(Rule, noun_from_adj, "disambiguate_noun_from_adj") \
  X(Rule, travesso, "disambiguate_travesso")       \
  PTBR_ROOTS(ROOT_ACTION_USES, X)                  \
  PTBR_VERB_HOMOGRAPHS(VERB_HOMOGRAPH_USES, X)     \
  PTBR_CONTEXT_HOMOGRAPHS(CONTEXT_HOMOGRAPH_USES, X)
RVM_USES(PorRootsUses, POR_ROOTS_USES);

// A noun-verb homograph is read as the verb when the word is one (or,
// with the category still open, when its neighbours make it no noun, or
// a subject pronoun stands right before it: eu gosto); as the noun
// otherwise, which is also its reading at a sentence's start.
bool verb_reading(rvm::Rule& r, const PorRootsUses& u, const PtrVar& word) {
  const uint32_t w = phrase_words::word_after(r, u.word, word.get());
  if (w == 0) return false;
  if (r.token_is(w, u.verb)) return true;
  if (r.token_is(w, u.nounadj) || r.token_is(w, u.prep) || r.token_is(w, u.proper_name)) return false;
  const PtrVar at = r.ptr_local(rvm::tok_left(w));
  if (r.token_is(w, u.noun_verb)) return !r.call(u.noun_from_adj, at);
  const uint32_t before = phrase_words::word_before(r, u.word, rvm::tok_left(w));
  return before != 0 && r.token_is(before, u.subject);
}

bool por_roots(rvm::Rule& r, const PorRootsUses& u, PtrVar word, PtrVar root_end, PtrVar next_word) {
  r.clear_fence();
  if (word.get() == 0 || root_end.get() == 0) return false;
  const int32_t code = r.lookup(u.dict, word, root_end);
  if (code < 0) return false;
#define ROOT_CASE(X, n) \
  if (code == u.a_##n) return place_entry(r, u, u.p_##n, u.stress[RootStress::n].vowel, word, root_end);
  PTBR_ROOTS(ROOT_CASE, X)
#undef ROOT_CASE
#define VERB_HOMOGRAPH_CASE(X, n)                                                               \
  if (code == u.a_##n)                                                                          \
    return place_entry(r, u, verb_reading(r, u, word) ? u.verb_##n : u.noun_##n,                \
                       u.stress[RootStress::n].vowel, word, root_end);
  PTBR_VERB_HOMOGRAPHS(VERB_HOMOGRAPH_CASE, X)
#undef VERB_HOMOGRAPH_CASE
  const rvm::ShortVar result = r.short_local(0);
#define CONTEXT_HOMOGRAPH_CASE(X, n)                                                            \
  if (code == u.a_##n) {                                                                        \
    r.call(u.travesso, word, next_word, result);                                                \
    return place_entry(r, u, result.get() == 1 ? u.usual_##n : u.other_##n,                     \
                       u.stress[RootStress::n].vowel, word, root_end);                          \
  }
  PTBR_CONTEXT_HOMOGRAPHS(CONTEXT_HOMOGRAPH_CASE, X)
#undef CONTEXT_HOMOGRAPH_CASE
  return false;
}

#define ROOTS_DICT_LOOKUP_USES(X) \
  X(Rule, user, "user_rootdict")  \
  X(Rule, roots, "por_roots")
RVM_USES(RootsDictLookupUses, ROOTS_DICT_LOOKUP_USES);

bool roots_dict_lookup(rvm::Rule& r, const RootsDictLookupUses& u, PtrVar stem_start, PtrVar stem_end,
                       PtrVar root_end) {
  r.clear_fence();
  return r.call(u.user, stem_start, stem_end) || r.call(u.roots, stem_start, stem_end, root_end);
}

#define INTERNAL_DICT_LOOKUP_USES(X) \
  X(Stream, word, "word")            \
  X(Rule, words, "por_words")        \
  X(Rule, roots, "por_roots")
RVM_USES(InternalDictLookupUses, INTERNAL_DICT_LOOKUP_USES);

// The way back from a spelled user entry: both dictionaries, the root
// dictionary with the word position at the entry's end as its context.
bool internal_dict_lookup(rvm::Rule& r, const InternalDictLookupUses& u, PtrVar word, PtrVar word_end) {
  if (r.call(u.words, word, word_end)) return true;
  const PtrVar next_word = r.ptr_local(word_end.get() == 0 ? 0 : r.context(word_end.get(), u.word));
  return r.call(u.roots, word, word_end, next_word);
}

#define DISAMBIGUATE_TRAVESSO_USES(X)                 \
  X(Stream, inp, "inp")                               \
  X(Stream, word, "word")                             \
  X(Value, nounadj, "word.category=nounadj")          \
  X(Value, prep, "word.category=prep")                \
  X(Value, proper_name, "word.subcat=prop_name")      \
  X(Text, next_begins, "travesso.next_begins")        \
  X(Text, prep_em, "travesso.prep_em")                \
  X(Text, prep_no, "travesso.prep_no")                \
  X(Text, prep_na, "travesso.prep_na")                \
  X(Text, prep_num, "travesso.prep_num")
RVM_USES(DisambiguateTravessoUses, DISAMBIGUATE_TRAVESSO_USES);

// travesso is the naughty child (a close e) unless it lies across
// something: travesso ao eixo, em posição travessa (an open e).
bool disambiguate_travesso(rvm::Rule& r, const DisambiguateTravessoUses& u, PtrVar word, PtrVar next_word,
                           rvm::ShortVar result) {
  const uint32_t next = next_word.get() == 0 ? 0 : phrase_words::word_after(r, u.word, next_word.get());
  if (next != 0) {
    const uint32_t after = phrase_words::word_after(r, u.word, rvm::tok_right(next));
    if (phrase_words::begins_with(r, phrase_words::letters_of(r, u.inp, next), u.next_begins) &&
        (after == 0 || !r.token_is(after, u.proper_name)))
      return true;
  }
  const uint32_t noun = word.get() == 0 ? 0 : phrase_words::word_before(r, u.word, word.get());
  const uint32_t prep = noun == 0 ? 0 : phrase_words::word_before(r, u.word, rvm::tok_left(noun));
  if (prep != 0 && r.token_is(noun, u.nounadj) && r.token_is(prep, u.prep)) {
    const std::vector<uint32_t> letters = phrase_words::letters_of(r, u.inp, prep);
    for (const rvm::use::Text* t : {&u.prep_em, &u.prep_no, &u.prep_na, &u.prep_num})
      if (phrase_words::begins_with(r, letters, *t)) return true;
  }
  return result.set(r, int16_t{1});
}

}  // namespace

RVM_SHARED(por_words);
RVM_SHARED(por_roots);
RVM_SHARED(roots_dict_lookup);
RVM_SHARED(internal_dict_lookup);
RVM_SHARED(disambiguate_travesso);

}  // namespace ptbr::word_stage
