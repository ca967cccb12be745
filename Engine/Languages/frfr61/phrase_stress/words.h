// What the phrase-stress rules read and write around a word: the values
// they test, the word's neighbours (from the category pass's reader), and
// a word's stress marked through the program's stress rule.
#pragma once

#include <cstdint>

#include "Engine/Languages/frfr61/disambiguation/around.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::phrase_stress {

#define PHRASE_STRESS_VALUES(X)                  \
  FREN_WORD_VALUES(X)                            \
  X(Fence, fence, "inton_phr")                   \
  X(Field, stress_level, "word.stress_level")    \
  X(Value, dem, "word.category=dem")             \
  X(Value, ni, "word.cat2=ni")                   \
  X(Value, connect, "word.cat2=connect")         \
  X(Value, presen, "word.cat2=presen")           \
  X(Value, ca, "word.cat2=ca")                   \
  X(Value, poss, "word.cat2=poss")               \
  X(Value, place, "word.cat2=place")             \
  X(Value, tim, "word.cat2=tim")                 \
  X(Value, disj, "word.cat3=disj")               \
  X(Value, compare, "word.cat3=compare")         \
  X(Value, reldet, "word.cat3=reldet")           \
  X(Value, encl, "word.clitic=encl")             \
  X(Text, joining, "phrase_stress.joining")      \
  X(Rule, mark_stress, "mark_word_stress")       \
  X(Rule, demote, "demote_word")

using disambiguation::Around;

// A word's stress marked or lowered at its token's left edge; the rules
// ignore what the stress rules answer.
template <class U>
struct Marker {
  rvm::Rule& r;
  const U& u;
  rvm::PtrVar at;
  rvm::ShortVar level;

  Marker(rvm::Rule& rule, const U& uses) : r(rule), u(uses), at(rule.ptr_local()), level(rule.short_local()) {}

  void mark(uint32_t word, int16_t value) {
    if (word == 0) return;
    at.set(r, rvm::tok_left(word));
    level.set(r, static_cast<int32_t>(value));
    r.call(u.mark_stress, at, level);
  }
  void demote(uint32_t word, int16_t value) {
    if (word == 0) return;
    at.set(r, rvm::tok_left(word));
    level.set(r, static_cast<int32_t>(value));
    r.call(u.demote, at, level);
  }
};

// The word at a rule's start mark and the words around it: k words away
// in the phrase (nearest 0), or the next and previous word, in the phrase
// or read across its boundaries.
template <class U>
struct AtWord {
  rvm::Rule& r;
  const U& u;
  Around<U> a;
  Marker<U> m;
  uint32_t w;

  AtWord(rvm::Rule& rule, const U& uses, const rvm::PtrVar& start)
      : r(rule), u(uses), a(rule, uses), m(rule, uses), w(a.self(start.get())) {}

  bool is(uint32_t t, const rvm::use::Value& v) const { return a.is(t, v); }
  template <class... V>
  bool any(uint32_t t, const V&... v) const {
    return t != 0 && (a.is(t, v) || ...);
  }
  int level(uint32_t t) const { return r.field(t, u.stress_level); }
  uint32_t next(uint32_t t, bool in_phrase = true) const { return a.after_token(t, in_phrase); }
  uint32_t prev(uint32_t t, bool in_phrase = true) const { return a.before_token(t, in_phrase); }
  uint32_t before(int k) const {
    uint32_t t = w;
    for (int i = 0; i <= k && t != 0; ++i) t = prev(t);
    return t;
  }
  uint32_t after(int k) const {
    uint32_t t = w;
    for (int i = 0; i <= k && t != 0; ++i) t = next(t);
    return t;
  }
};

}  // namespace frfr61::phrase_stress
