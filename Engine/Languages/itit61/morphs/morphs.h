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

}  // namespace itit61::morphs
