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

}  // namespace frfr61::phrase_stress
