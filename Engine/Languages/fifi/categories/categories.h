// The Finnish categories stage's rules: word categories. The driver's
// hooks (hooks.cpp), the category dictionary and the suffix morph
// (dictionary.cpp), the clitics (clitics.cpp), the function and content
// words with the adverb endings and the suffix sequences (words.cpp),
// the two-way categories settled from the neighbours
// (disambiguation.cpp), and the verbs with their class recognisers
// (verbs.cpp). The driver is the shared one in its Finnish form.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "Engine/Languages/dede61/categories/content.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace fifi::categories {

// hooks.cpp
RVM_SHARED_DECL(gramm_cat_dict_lookup);
RVM_SHARED_DECL(mark_function_word);
RVM_SHARED_DECL(mark_content_word);
RVM_SHARED_DECL(disambiguate_functword);
RVM_SHARED_DECL(disambiguate_content_word);
RVM_SHARED_DECL(disambig_fin_functword);
RVM_SHARED_DECL(strip_clitics);

// dictionary.cpp
RVM_SHARED_DECL(fin_gramm_cat_dict);
RVM_SHARED_DECL(insert_suffix);

// clitics.cpp
RVM_SHARED_DECL(strip_fin_clitics);
RVM_SHARED_DECL(handle_han);
RVM_SHARED_DECL(handle_kaan);
RVM_SHARED_DECL(handle_kin);
RVM_SHARED_DECL(handle_ko);
RVM_SHARED_DECL(handle_pa);
RVM_SHARED_DECL(handle_pas);
RVM_SHARED_DECL(is_word_boundary);

// words.cpp
RVM_SHARED_DECL(fin_funct_words);
RVM_SHARED_DECL(mark_fin_content_word);
RVM_SHARED_DECL(is_number);
RVM_SHARED_DECL(find_cardinal_number);
RVM_SHARED_DECL(is_adverb);
RVM_SHARED_DECL(is_adposition);
RVM_SHARED_DECL(adverb_vs_nounadj);
RVM_SHARED_DECL(handle_sti);
RVM_SHARED_DECL(is_ambig_suffix);
RVM_SHARED_DECL(is_suffix_sequence);
RVM_SHARED_DECL(is_noun_suffix_sequence);

// disambiguation.cpp
RVM_SHARED_DECL(disambig_fin_content_word);
RVM_SHARED_DECL(disambig_adpos_verb);
RVM_SHARED_DECL(disambig_nounadj_verb);
RVM_SHARED_DECL(disambig_adv_verb);
RVM_SHARED_DECL(disambig_coord_verb);
RVM_SHARED_DECL(disambig_dem_verb);
RVM_SHARED_DECL(disambig_pro2_rel);

// verbs.cpp
RVM_SHARED_DECL(is_verb);
RVM_SHARED_DECL(find_verb_inflection);
RVM_SHARED_DECL(verb_set_lookups);
RVM_SHARED_DECL(is_puhua_verb);
RVM_SHARED_DECL(is_johtua_verb);
RVM_SHARED_DECL(is_nousta_verb);
RVM_SHARED_DECL(is_saada_verb);
RVM_SHARED_DECL(is_tarvita_verb);
RVM_SHARED_DECL(is_laajeta_verb);
RVM_SHARED_DECL(is_antaa_verb);
RVM_SHARED_DECL(is_huomata_verb);

// The letters of one word as these rules read them (counted from 0; a
// part [i, j) is letters i to j - 1).
using Letters = ::dede61::categories::WordLetters;
using rvm::use::Text;

// The letter of the word a mark stands before (the word's end: its
// length), or -1 when the mark is none of the word's.
inline int letter_at(const rvm::Rule& r, int32_t inp, const Letters& w, uint32_t mark) {
  const uint32_t at = mark == 0 ? 0 : r.context(mark, inp);
  for (int k = w.size(); at != 0 && k >= 0; --k)
    if (w.mark_at(k) == at) return k;
  return -1;
}

// Letter k is the one-letter literal.
inline bool letter_is(const Letters& w, int k, const Text& t) { return k >= 0 && w.begins(k, t); }
inline bool letter_in(const Letters& w, int k, std::initializer_list<const Text*> ts) {
  for (const Text* t : ts)
    if (letter_is(w, k, *t)) return true;
  return false;
}

// The literals, in reading order, stand one after the other from letter
// k on: where they end, or -1.
inline int spelled_from(const Letters& w, int k, std::initializer_list<const Text*> parts) {
  for (const Text* t : parts) {
    if (k < 0 || !w.begins(k, *t)) return -1;
    k += t->count;
  }
  return k;
}
// The same leftwards: the literals, the first named nearest, end at
// letter k; where the leftmost begins, or -1.
inline int spelled_before(const Letters& w, int k, std::initializer_list<const Text*> parts) {
  for (const Text* t : parts) {
    if (k < 0 || !w.ends(k, *t)) return -1;
    k -= t->count;
  }
  return k;
}

// The word token next to a word's edge on its side, within the
// intonation phrase (0 past a phrase boundary, the edge itself counted,
// or at the stream's end).
inline uint32_t word_after(const rvm::Rule& r, int32_t word, int32_t phrase, uint32_t end) {
  if (end == 0 || !r.on_stream(end, word) || r.boundary_over_marks(end, word, phrase)) return 0;
  return r.next_token(end, word);
}
inline uint32_t word_before(const rvm::Rule& r, int32_t word, int32_t phrase, uint32_t start) {
  if (start == 0 || !r.on_stream(start, word) || r.boundary_over_marks(start, word, phrase, rvm::Dir::left)) return 0;
  return r.next_token(start, word, rvm::Dir::left);
}

}  // namespace fifi::categories
