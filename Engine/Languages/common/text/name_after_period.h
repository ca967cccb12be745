// Whether a period stands before a name: one or more blanks after it, then
// a capital and the letters after it to the word's end, where that word is
// none a sentence opens with (the program's set of openers). Such a period
// is an initial's or a title's (J. R. R. Tolkien, il prof. Bianchi) and the
// sentence goes on; before an opener (Luego, Poi) it may end the sentence.
#pragma once

#include <cstdint>

#include "Engine/Runtime/program/rvm_form.h"

// What the test reads, by name; a body that runs it lists these among its
// own.
#define NAME_AFTER_PERIOD_USES(X)               \
  X(Stream, inp, "inp")                         \
  X(Value, letter, "inp.character_type=letter") \
  X(Value, upper, "inp.letcase=upper")          \
  X(Value, name_blank, "inp.name= ")            \
  X(Text, period, "period")                     \
  X(Set, openers, "initials.openers")           \
  X(Rule, end_of_word, "end_of_word")

namespace lang_common::text {

constexpr int kMaxNameScan = 64;

// The period's token at the mark; its end is handed back in period_end.
template <class U>
bool period_before_name(rvm::Rule& r, const U& u, uint32_t at_period, uint32_t* period_end = nullptr) {
  const uint32_t p = r.next_token(at_period, u.inp);
  if (!r.token_named(p, u.period)) return false;
  uint32_t at = rvm::tok_right(p);
  int blanks = 0;
  for (uint32_t t = r.next_token(at, u.inp); blanks < kMaxNameScan && r.token_is(t, u.name_blank);
       t = r.next_token(at, u.inp)) {
    at = rvm::tok_right(t);
    ++blanks;
  }
  const uint32_t capital = r.next_token(at, u.inp);
  if (blanks == 0 || !r.token_is(capital, u.letter) || !r.token_is(capital, u.upper)) return false;
  uint32_t end = rvm::tok_right(capital);
  for (int n = 0; n < kMaxNameScan; ++n) {
    const uint32_t t = r.next_token(end, u.inp);
    if (!r.token_is(t, u.letter)) break;
    end = rvm::tok_right(t);
  }
  const rvm::PtrVar word_start = r.ptr_local(at), word_end = r.ptr_local(end);
  if (r.call(u.end_of_word, word_end) && r.in_set(u.openers, u.inp, word_start, word_end)) return false;
  if (period_end != nullptr) *period_end = rvm::tok_right(p);
  return true;
}

}  // namespace lang_common::text
