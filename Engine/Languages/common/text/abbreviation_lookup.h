// The lookups of a token whose abbreviation shape has been read (its
// letters from start to end, the final period's far side at after): the
// user's abbreviations without the period, then with it, then the
// program's dictionary; a bad user entry leaves the end one character
// before the period's far side. Then the full stop after it is settled.
// The view names the input stream (inp), the user's lookup (user), the
// flag a bad user entry sets (dict_flag), the dictionary's hook
// (dictionary) and the full-stop rule (trailing_period).
#pragma once

#include <cstdint>

#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::text {

// A user entry found with its period has replaced the period too: it
// takes the period into the token's end, or the period would be settled
// where it is gone and the sentence could not be read.
template <class U>
bool look_up_abbreviation(rvm::Rule& r, const U& u, const rvm::PtrVar& start, const rvm::PtrVar& end,
                          const rvm::PtrVar& after, const rvm::PtrVar& third) {
  bool read = r.call(u.user, start, end);
  if (!read && end.get() != after.get()) {
    read = r.call(u.user, start, after);
    if (read) {
      end.set(r, after.get());
    } else if (u.dict_flag.get(r) == 1) {
      const uint32_t t = r.next_token(after.get(), u.inp, rvm::leftwards);
      if (t != 0) end.set(r, rvm::tok_left(t));
    }
  }
  if (!read && !r.call(u.dictionary, start, end, after)) return false;
  r.call(u.trailing_period, start, end, third);
  return true;
}

}  // namespace lang_common::text
