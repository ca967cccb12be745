// Chart reads the Castilian tone rules share: whether two marks are one
// position, the phone after a mark, and the words left in the phrase.
#pragma once

#include <cstdint>

#include "Engine/Languages/common/intonation/intonation_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::intonation {

using lang_common::intonation::field_at_scan;
using lang_common::intonation::to_next_token;

// Two marks are one position; an unset mark is only the same as another
// unset one.
template <class A, class B>
bool same_mark(rvm::Rule& r, const A& a, const B& b) {
  const uint32_t x = a.get(r), y = b.get(r);
  if (x == 0 || y == 0) return x == y;
  return x == y || r.same(a, b);
}

// The phone right after the mark (over marks) has the value.
template <class P>
bool phone_after_is(rvm::Rule& r, int32_t phone, const P& at, const rvm::use::Value& v) {
  return at.get(r) != 0 && r.scan(at, phone, rvm::rightwards) && to_next_token(r, phone) && r.is(v);
}

// Inside the rule's fence (the phrase), the words after the mark up to the
// phrase's end are one word, or destressed words and then one word.
template <class P>
bool one_more_word_to_phrase_end(rvm::Rule& r, int32_t word, const rvm::use::Field& level, const P& from) {
  if (from.get(r) == 0 || !r.scan(from, word, rvm::rightwards, rvm::unfenced)) return false;
  int count = 0;
  bool stressed_before_last = false;
  int32_t last = 0;
  for (int guard = 0; guard < 256 && to_next_token(r, word); ++guard) {
    const int32_t l = field_at_scan(r, level);
    if (!r.over_token()) break;
    if (count > 0 && last >= 0) stressed_before_last = true;
    last = l;
    ++count;
  }
  return count >= 1 && !stressed_before_last;
}

// The number of word tokens the scan of the phrase passes from the mark
// (inside the rule's fence), up to a limit.
template <class P>
int words_after(rvm::Rule& r, int32_t word, const P& from, int limit) {
  if (from.get(r) == 0 || !r.scan(from, word, rvm::rightwards)) return 0;
  return lang_common::intonation::tokens_to_end(r, word, limit);
}

}  // namespace eses61::intonation
