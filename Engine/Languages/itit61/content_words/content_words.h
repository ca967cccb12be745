// The Italian content words: the first category of a word the function-
// word dictionary does not take, from its letters, endings and sets
// (words.cpp), the verb forms and the verb-stem sets the word stage asks
// too (verbs.cpp), and the deciders that settle the ambiguous readings by
// the words around (disambiguation.cpp).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "Engine/Languages/dede61/categories/content.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace itit61::content_words {

// verbs.cpp
RVM_SHARED_DECL(is_verb_in_common_set);
RVM_SHARED_DECL(is_verb_in_ambiguous_set);
RVM_SHARED_DECL(is_ital_verb);
// words.cpp
RVM_SHARED_DECL(mark_content_word);
RVM_SHARED_DECL(mark_ital_content_word);
RVM_SHARED_DECL(is_ital_clsd_class);
RVM_SHARED_DECL(is_ital_fraction);
RVM_SHARED_DECL(is_ital_adverb);
RVM_SHARED_DECL(is_ambiguous_adv);
RVM_SHARED_DECL(is_unambig_nounadj);
RVM_SHARED_DECL(is_ital_nounadj);
// disambiguation.cpp
RVM_SHARED_DECL(disambiguate_content_word);
RVM_SHARED_DECL(disambig_ital_content_word);
RVM_SHARED_DECL(adv_vs_nounadj);
RVM_SHARED_DECL(adv_vs_noun_vs_prep);
RVM_SHARED_DECL(adv_vs_verb);
RVM_SHARED_DECL(noun_vs_subord);
RVM_SHARED_DECL(disambig_inf);
RVM_SHARED_DECL(disambig_pastpart);
RVM_SHARED_DECL(disambig_undef_word);
RVM_SHARED_DECL(test_adj_vs_inf);

// The letters of one word as these rules read them (German's reader,
// counted from 0; a part [i, j) is letters i to j - 1).
using Letters = ::dede61::categories::WordLetters;
using rvm::use::Text;

// The literals, in reading order, end before letter k: where the first
// begins, or -1.
inline int parts_end_at(const Letters& w, int k, std::initializer_list<const Text*> parts) {
  for (auto it = std::rbegin(parts); it != std::rend(parts); ++it) {
    if (k < 0 || !w.ends(k, **it)) return -1;
    k -= (*it)->count;
  }
  return k;
}

// The same for a list of literals.
inline int ends_in(const Letters& w, int k, const std::vector<const Text*>& parts) {
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
    if (k < 0 || !w.ends(k, **it)) return -1;
    k -= (*it)->count;
  }
  return k;
}

// The stems an ending that begins at letter k leaves when the optional
// h + i before it are taken off: both, the i, the h, neither, each only
// where the letter is there (the verb tests' and the subcategories' order).
inline std::vector<int> stems_before(const Letters& w, int k, const Text& h, const Text& i) {
  std::vector<int> out;
  const bool has_i = w.ends(k, i);
  if (has_i && w.ends(k - 1, h)) out.push_back(k - 2);
  if (has_i) out.push_back(k - 1);
  if (!has_i && w.ends(k, h)) out.push_back(k - 1);
  out.push_back(k);
  return out;
}

}  // namespace itit61::content_words
