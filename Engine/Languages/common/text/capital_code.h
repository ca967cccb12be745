// Capitals right before a digit are a code, spelled with its digits (MP3,
// B12, A4), unless the run is long enough to be a word and the language's
// acronym test says it as one (NOEL25, PROMO10, COVID19): the word, then
// its number, where the word was spelled letter by letter. Shorter runs
// stay codes whatever the test says (AF447, UE27), since on two or three
// capitals its word verdict is no sure sign. The view names the input
// stream inp and the acronym test (Rule acrotest), which succeeds when the
// capitals are to be spelled; a program whose test reads the letters
// lowered (its sets and clusters are in small letters) lowers them first
// (kLowerFirst, Rule lowercase), their case marks kept.
#pragma once

#include "Engine/Languages/common/text/input_steps.h"

namespace lang_common::text {

inline constexpr int kCapitalsSaidBeforeNumber = 4;

template <bool kLowerFirst, class U>
bool capitals_said_before_number(rvm::Rule& r, const U& u, const rvm::PtrVar& start, const rvm::PtrVar& end) {
  const rvm::PtrVar walk = r.ptr_local();
  int letters = 0;
  each_char(r, u.inp, start, end, walk, [&] { return ++letters < kCapitalsSaidBeforeNumber; });
  if (letters < kCapitalsSaidBeforeNumber) return false;
  // The test's verdict alone: where it would move the run's ends is left.
  const rvm::PtrVar from = r.ptr_local(start.get()), to = r.ptr_local(end.get());
  if constexpr (kLowerFirst) {
    r.call(u.lowercase, from, to);
    from.set(r, start.get());
    to.set(r, end.get());
  }
  return !r.call(u.acrotest, from, to);
}

}  // namespace lang_common::text
