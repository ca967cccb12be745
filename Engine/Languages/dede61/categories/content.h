// The German content words: the tagging of a word that neither the
// category dictionary nor the function-word sets know, by its letters
// (content.cpp: the order of the tests, nouns and adverbs), the adjective
// forms (adjectives.cpp) and the verb forms (verbs.cpp); and the letters of
// one word as the tests read them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::categories {

// content.cpp (the category pass's hook to it is pass.cpp's)
RVM_SHARED_DECL(mark_ger_content_word);
RVM_SHARED_DECL(is_noun);
RVM_SHARED_DECL(is_adverb);
// adjectives.cpp
RVM_SHARED_DECL(is_attributive_adj);
RVM_SHARED_DECL(is_inflected_adj);
RVM_SHARED_DECL(is_predicate_adj_or_adv);
// verbs.cpp
RVM_SHARED_DECL(is_inflected_verb);
RVM_SHARED_DECL(is_uninflected_verb);
RVM_SHARED_DECL(is_inflected_past_part);
RVM_SHARED_DECL(is_separable_prefix);

// The letters of one word, counted from 0: endings, beginnings and parts
// of it compared with literals and looked up in sets, never reaching past
// the word's own marks. A part [i, j) is the letters i to j - 1.
class WordLetters {
 public:
  WordLetters(rvm::Rule& r, int32_t inp, rvm::PtrVar start, rvm::PtrVar end);
  // The same over the letters from start to end, with the caller's two
  // scratch cells for the set lookups: a rule that reads many stretches
  // (each stem of a long compound) takes its cells once instead of two per
  // stretch, which would outgrow its frame.
  WordLetters(rvm::Rule& r, int32_t inp, uint32_t start, uint32_t end, rvm::PtrVar scratch_a, rvm::PtrVar scratch_b);

  int size() const { return static_cast<int>(letters_.size()); }
  // The letters [k - t.count, k) spell the literal.
  bool ends(int k, const rvm::use::Text& t) const;
  // The letters from k on spell the literal.
  bool begins(int k, const rvm::use::Text& t) const;
  // The word ends in the literal with at least `before` letters before it.
  bool ends_after(const rvm::use::Text& t, int before) const { return size() - t.count >= before && ends(size(), t); }
  // The first of the literals the letters up to k end in, or null.
  const rvm::use::Text* ending_of(int k, const rvm::use::Texts& list) const;
  // The part [i, j) is a member of the set (an empty part is none).
  bool in(const rvm::use::Set& set, int i, int j) const;
  bool in_any(std::initializer_list<const rvm::use::Set*> sets, int i, int j) const;
  // The longest final part of [i, j) of at least `shortest` letters that
  // is a member of one of the sets (all of them asked for each length
  // before a shorter one): where it begins, or -1.
  int final_part_in(std::initializer_list<const rvm::use::Set*> sets, int i, int j, int shortest) const;
  // The longest leading part of [i, j) of at least `shortest` letters
  // that is a member of the set: where it ends, or -1.
  int leading_part_in(const rvm::use::Set& set, int i, int j, int shortest) const;
  // The letter k has the value (of its case, say).
  bool is(int k, const rvm::use::Value& v) const;
  // The mark before letter k (k == size(): the word's end).
  uint32_t mark_at(int k) const;

 private:
  rvm::Rule& r_;
  int32_t inp_;
  uint32_t start_, end_;
  std::vector<uint32_t> letters_;
  const rvm::PtrVar a_, b_;
};

}  // namespace dede61::categories
