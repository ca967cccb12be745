// The Italian morph breaker the category stage asks before a word gets
// its category: proclitics off the front (proclitics.cpp), the word and
// root dictionaries (dictionaries.cpp), productive prefixes and the
// one-syllable test (prefixes.cpp), enclitics on verb forms
// (enclitics.cpp), and the driver with the number-word splitter
// (breaking.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_handles.h"

namespace itit61::morphs {

// breaking.cpp
RVM_SHARED_DECL(strip_clitics);
RVM_SHARED_DECL(break_into_ital_morphs);
RVM_SHARED_DECL(ital_numwords);
// dictionaries.cpp
RVM_SHARED_DECL(ital_words);
RVM_SHARED_DECL(ital_roots);
RVM_SHARED_DECL(ital_roots_dict_lookup);
RVM_SHARED_DECL(internal_dict_lookup);
// proclitics.cpp
RVM_SHARED_DECL(strip_ital_proclitics);
RVM_SHARED_DECL(proclitics);
// prefixes.cpp
RVM_SHARED_DECL(strip_ital_prefixes);
RVM_SHARED_DECL(prod_prefixes);
RVM_SHARED_DECL(is_not_prfxable);
RVM_SHARED_DECL(one_ital_syllable);
// enclitics.cpp
RVM_SHARED_DECL(enclitics);
RVM_SHARED_DECL(strip_enclitics);
RVM_SHARED_DECL(assign_enclitic_pronun);

// The letters of the input stream between two marks of any stream, with
// the marks around each: the morph rules read a word as a row of letters
// and split it at the marks between them. mark(0) is the first mark and
// mark(size()) the last, as given; mark(k) between is the mark before
// letter k.
struct Letters {
  const rvm::Rule& r;
  int32_t inp;
  std::vector<uint32_t> t;
  uint32_t first = 0, last = 0;

  Letters(const rvm::Rule& rule, int32_t inp_stream, uint32_t from, uint32_t to);
  std::size_t size() const { return t.size(); }
  uint32_t mark(std::size_t k) const;
  int name(std::size_t k) const { return k < t.size() ? r.token_name(t[k], inp) : -1; }
  bool is(std::size_t k, const rvm::use::Value& v) const { return k < t.size() && r.token_is(t[k], v); }
  // The literal's letters stand from letter k on.
  bool spells(std::size_t k, const rvm::use::Text& x) const;
  // The literal's letters end just before letter k.
  bool spells_before(std::size_t k, const rvm::use::Text& x) const {
    return k >= static_cast<std::size_t>(x.count) && spells(k - static_cast<std::size_t>(x.count), x);
  }
  // Letter k is one of the literal's letters (a literal read as a list of
  // one-letter alternatives).
  bool one_of(std::size_t k, const rvm::use::Text& x) const;
  // The place of the mark among the letters' marks, or -1.
  int place_of(uint32_t mark) const;
};

// Whether the letters between two marks are a member of the set, read on
// the input stream; a and b are the caller's scratch pointers (a rule's
// locals are few, and a search asks many times).
bool in_set_between(rvm::Rule& r, const rvm::use::Set& set, int32_t inp, const rvm::PtrVar& a, const rvm::PtrVar& b,
                    uint32_t from, uint32_t to);

// The use-list rows of a morph dictionary and its match pointers, which
// look_up and place_piece read.
#define ITIT61_MORPH_DICTIONARY_USES(X, dictionary) \
  X(Dictionary, dict, dictionary) X(Ptr, dict_start, "dict_start_ptr") X(Ptr, dict_end, "dict_end_ptr")

// The morph dictionaries' entries (a use-list with the dictionary `dict`
// and the match pointers `dict_start`, `dict_end`): the code of the
// entry's action, with the stretch kept in the match pointers; -1 when
// there is none and nothing is kept.
template <class U>
int32_t look_up(rvm::Rule& r, const U& u, const rvm::PtrVar& start, const rvm::PtrVar& end) {
  const int32_t code = r.lookup(u.dict, start, end);
  if (code < 0) return code;
  u.dict_start.set(r, start.get());
  u.dict_end.set(r, end.get());
  return code;
}
// A dictionary piece over the matched stretch: its phones (none given:
// the morph alone), then its morph.
template <class U>
bool place_piece(rvm::Rule& r, const U& u, const rvm::use::Text* phones, const rvm::use::Text& morph) {
  if (phones != nullptr && !r.insert(*phones, u.dict_start, u.dict_end)) return false;
  return r.insert(morph, u.dict_start, u.dict_end);
}
// A piece a dictionary names whole (a proclitic, an enclitic string):
// its phones, which the use-list's phones_of gives for the action, and
// its morph `morph`.
template <class U>
bool dictionary_piece(rvm::Rule& r, const U& u, rvm::PtrVar start, rvm::PtrVar end) {
  const int32_t code = look_up(r, u, start, end);
  if (code < 0) return false;
  const rvm::use::Text* phones = phones_of(u, code);
  return phones != nullptr && place_piece(r, u, phones, u.morph);
}
// One case of an action list (ITIT61_MORPH_WORDS(ITIT61_PHONES_OF, X)):
// the action a_<name> has the phones p_<name>; the body names its code
// `code` and its choice `phones`.
#define ITIT61_PHONES_OF(X, a) \
  if (code == u.a_##a) phones = &u.p_##a;

}  // namespace itit61::morphs
