// Whether an abbreviation's period, its blanks and a Roman numeral of the
// centuries follow its letters ("s. XXI", "sec. XX"): the century is meant
// then, where elsewhere the same letters are the second's. The view names
// the period (period), the blank (blank), the numeral's capitals
// (century_numerals) and the word-end test (end_of_word).
#pragma once

#include <cstdint>

#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::text {

template <class U>
bool before_century_numeral(rvm::Rule& r, const U& u, uint32_t at) {
  const rvm::PtrVar p = r.ptr_local(at);
  if (!r.consume(u.period, p)) return false;
  int blanks = 0;
  while (blanks < 64 && r.consume(u.blank, p)) ++blanks;
  int letters = 0;
  for (bool more = blanks > 0; more && letters < 64;) {
    more = false;
    for (const rvm::use::Text& n : u.century_numerals)
      if (!more && r.consume(n, p)) more = true;
    if (more) ++letters;
  }
  return letters > 0 && r.call(u.end_of_word, p);
}

}  // namespace lang_common::text
