// The French word-category pass's own bodies (the pass's hooks, the
// category and disambiguation dictionaries, the trace of the characters
// between words), for the declaration list. The Canadian program binds
// them as they are, but for the category dictionary, which it has its own.
#pragma once

#include <cstdint>

#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::categories {

// The pass's language hooks (pass.cpp).
RVM_SHARED_DECL(gramm_cat_dict_lookup);
RVM_SHARED_DECL(mark_content_word);
RVM_SHARED_DECL(mark_subcategory);
RVM_SHARED_DECL(disambiguate_content_word);
RVM_SHARED_DECL(disambiguate_single_word);

// The category dictionary (dictionary.cpp).
RVM_SHARED_DECL(fren_gramm_cat_dict);

// What the category dictionaries of both programs read and write: the
// streams, the dictionary, the word's fields and the user's stress mark.
#define FREN_CATEGORY_DICT_FIELDS(X)          \
  X(Stream, inp, "inp")                       \
  X(Stream, word, "word")                     \
  X(Stream, phone, "phone")                   \
  X(Stream, morph, "morph")                   \
  X(Stream, phrase, "inton_phr")              \
  X(Dictionary, dict, "category_dictionary")  \
  X(Field, category, "word.category")         \
  X(Field, cat2, "word.cat2")                 \
  X(Field, cat3, "word.cat3")                 \
  X(Field, number, "word.number")             \
  X(Field, clitic, "word.clitic")             \
  X(Field, stress_level, "word.stress_level") \
  X(Value, annot_str, "word.annot=str")

// The disambiguation dictionary (disambiguation.cpp).
RVM_SHARED_DECL(fren_gramm_cat_disambig_dict);

// The trace of the characters between words (trace.cpp).
RVM_SHARED_DECL(print_interword_chars);

// The input characters from the mark rightwards (or, leftwards, ending at
// it) are the literal's, marks aside; the mark itself may be of any stream
// that runs along the input.
template <class U>
bool letters_read(const rvm::Rule& r, const U& u, uint32_t mark, const rvm::use::Text& t, rvm::Dir d) {
  uint32_t at = r.context(mark, u.inp, d);
  for (int32_t i = 0; i < t.count; ++i) {
    const uint32_t c = r.next_token(at, u.inp, d);
    if (c == 0) return false;
    const int32_t k = d == rvm::Dir::right ? i : t.count - 1 - i;
    if (r.token_name(c, u.inp) != t.data()[k]) return false;
    at = d == rvm::Dir::right ? rvm::tok_right(c) : rvm::tok_left(c);
  }
  return true;
}

// The word token's letters are the literal's, and nothing else.
template <class U>
bool word_letters_are(const rvm::Rule& r, const U& u, uint32_t token, const rvm::use::Text& t) {
  if (token == 0 || !letters_read(r, u, rvm::tok_left(token), t, rvm::Dir::right)) return false;
  // Nothing but marks after the literal's letters up to the word's end.
  uint32_t at = r.context(rvm::tok_left(token), u.inp);
  for (int32_t i = 0; i < t.count; ++i) at = rvm::tok_right(r.next_token(at, u.inp));
  return r.only_marks_between(at, r.context(rvm::tok_right(token), u.inp), u.inp);
}

// The word opens its phrase with more words after it: there a word that
// leans on the verb after it is unstressed by the dictionary, since the
// phrase rules that would lower it never walk a phrase's first word. Both
// category dictionaries ask it (the uses name starts_phrase, word and
// phrase).
template <class U>
bool opens_its_phrase_before_more_words(rvm::Rule& r, const U& u, const rvm::PtrVar& word,
                                        const rvm::PtrVar& word_end) {
  return r.call(u.starts_phrase, word) && !r.boundary_over_marks(word_end.get(), u.word, u.phrase);
}

}  // namespace frfr61::categories
