// The Portuguese content words: the first category of a word that neither
// the category dictionary nor the function-word marks know, from its
// letters, endings and word sets. The sequence, the number marks and the
// nouns and adjectives (nouns.cpp), the noun-verb homographs, the verb
// forms, the auxiliaries and the non-finite forms (verbs.cpp), the
// adverbs and the proper names (adverbs.cpp).
#pragma once

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/dede61/categories/content.h"
#include "Engine/Languages/itit61/content_words/content_words.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace ptbr::content_words {

// nouns.cpp
RVM_SHARED_DECL(mark_content_word);
RVM_SHARED_DECL(mark_por_content_word);
RVM_SHARED_DECL(mark_number);
RVM_SHARED_DECL(strip_plural);
RVM_SHARED_DECL(mark_numbers);
RVM_SHARED_DECL(mark_nounadj_from_sets);
RVM_SHARED_DECL(mark_nounadj_by_rule);
RVM_SHARED_DECL(is_antepenult_stress);
// verbs.cpp
RVM_SHARED_DECL(mark_noun_verb_from_sets);
RVM_SHARED_DECL(mark_noun_verb);
RVM_SHARED_DECL(is_ambig_noun_verb_ending);
RVM_SHARED_DECL(mark_verb_from_sets);
RVM_SHARED_DECL(mark_verb_by_rule);
RVM_SHARED_DECL(match_verb_pattern);
RVM_SHARED_DECL(match_por_paradigm_verb);
RVM_SHARED_DECL(mark_aux_verb);
RVM_SHARED_DECL(mark_prespart);
RVM_SHARED_DECL(mark_inf);
// adverbs.cpp
RVM_SHARED_DECL(mark_proper_name);
RVM_SHARED_DECL(mark_adverb);
RVM_SHARED_DECL(one_syllable);

// The letters of one word as these rules read them (German's reader,
// counted from 0; a part [i, j) is letters i to j - 1), and the Italian
// readers of literals ending at a letter.
using Letters = ::dede61::categories::WordLetters;
using ::itit61::content_words::ends_in;
using rvm::use::Text;

// Where the literal ends the letters up to k begins, or -1.
inline int before(const Letters& w, int k, const Text& t) { return ends_in(w, k, {&t}); }

// The letters of the word that ends at the mark (none when no word does);
// a and b are the caller's scratch pointers for the set lookups.
inline Letters letters_to(rvm::Rule& r, int32_t inp, int32_t word, uint32_t end, const rvm::PtrVar& a,
                          const rvm::PtrVar& b) {
  const uint32_t w = end == 0 ? 0 : ::lang_common::phrasing::phrase_words::word_before(r, word, end);
  return Letters(r, inp, w == 0 ? 0 : r.context(rvm::tok_left(w), inp), w == 0 ? 0 : r.context(end, inp), a, b);
}

// The letter of the word the mark stands before (the word's end: its
// length), or -1 when it is none of the word's marks.
inline int letter_at(const rvm::Rule& r, int32_t inp, const Letters& w, uint32_t mark) {
  const uint32_t at = mark == 0 ? 0 : r.context(mark, inp);
  for (int k = w.size(); at != 0 && k >= 0; --k)
    if (w.mark_at(k) == at) return k;
  return -1;
}

// The letters [i, k) hold a vowel (letter_type vow).
inline bool has_vowel(const Letters& w, int i, int k, const rvm::use::Value& vow) {
  for (int j = i; j < k; ++j)
    if (w.is(j, vow)) return true;
  return false;
}

}  // namespace ptbr::content_words
