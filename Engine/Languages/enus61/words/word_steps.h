// Steps over the words around a word, for the rules that decide a word
// from its neighbours: the next word token on either side (across marks),
// with the rule's fence or without it, and tests of the characters that
// follow or precede a position.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {

class WordSteps {
 public:
  // word: the word stream; inp: the character stream; fence: the fence the
  // rule declared, put back after a step without it.
  WordSteps(rvm::Rule& r, int32_t word, int32_t inp, const rvm::DeclaredFence& fence)
      : r_(r), word_(word), inp_(inp), fence_(fence) {}

  // Crosses the next word token from at in the direction; at moves to its
  // far edge. 0 when there is none (or the fence stops the step).
  uint32_t next(const rvm::PtrVar& at, rvm::Dir d, bool fenced = true) {
    if (!fenced) r_.clear_fence();
    const uint32_t token = r_.cross(at, word_, d, rvm::Fencing::fenced, at);
    if (!fenced) r_.fence(fence_);
    return token;
  }
  // The same from a global pointer, into at.
  template <class P>
  uint32_t next_from(const P& from, const rvm::PtrVar& at, rvm::Dir d, bool fenced = true) {
    at.set(r_, static_cast<uint32_t>(from.get(r_)));
    return next(at, d, fenced);
  }
  // The characters from at in the direction spell the literals one after
  // the other; after, when given, receives the position reached.
  bool spells(const rvm::PtrVar& at, std::initializer_list<const rvm::use::Text*> parts, rvm::Dir d = rvm::rightwards,
              const rvm::PtrVar* after = nullptr) {
    if (!r_.scan(at, inp_, d)) return false;
    for (const rvm::use::Text* t : parts)
      if (!r_.text(*t)) return false;
    return after == nullptr || r_.keep_scan(*after);
  }
  // The literals, then a word boundary: after receives it.
  bool spells_word(const rvm::PtrVar& at, std::initializer_list<const rvm::use::Text*> parts,
                   const rvm::PtrVar& after, rvm::Dir d = rvm::rightwards) {
    return spells(at, parts, d, &after) && r_.on_stream(after.get(), word_);
  }

 private:
  rvm::Rule& r_;
  int32_t word_;
  int32_t inp_;
  const rvm::DeclaredFence& fence_;
};

}  // namespace enus61
