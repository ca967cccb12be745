// Chart reads the Italian tone rules share: two marks at one position, the
// phone tokens around a mark, and a target placed with small constants.
#pragma once

#include <cstdint>

#include "Engine/Languages/common/intonation/intonation_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace itit61::speech {

using lang_common::intonation::field_at_scan;
using lang_common::intonation::to_next_token;

// Two marks are one position; an unbound mark is only the same as another
// unbound one.
template <class A>
uint32_t mark_of(rvm::Rule& r, const A& a) {
  if constexpr (requires { a.get(r); })
    return static_cast<uint32_t>(a.get(r));
  else
    return static_cast<uint32_t>(a.get());
}
template <class A, class B>
bool same_mark(rvm::Rule& r, const A& a, const B& b) {
  const uint32_t x = mark_of(r, a), y = mark_of(r, b);
  if (x == 0 || y == 0) return x == y;
  return x == y || r.same(a, b);
}

// A pointer global set to a mark (0 unbinds it).
template <class P>
void set_mark(rvm::Rule& r, const P& p, uint32_t mark) {
  rvm::set_var_word(p.cell(r), static_cast<int32_t>(mark));
}

// The start of the last phone token before the mark, over marks; 0 when
// none.
inline uint32_t last_phone_start(const rvm::Rule& r, int32_t phone, uint32_t mark) {
  if (mark == 0) return 0;
  const uint32_t t = r.token_before(r.context(mark, phone, rvm::Dir::left), phone);
  return rvm::is_token(t) ? rvm::tok_left(t) : 0;
}

// insert_f0(mark, time, level) with the time and level as the rule's own
// values.
template <class U, class P>
void target(rvm::Rule& r, const U& u, const P& at, int16_t time, int16_t level) {
  r.call(u.insert, at, r.short_local(time), r.short_local(level));
}

}  // namespace itit61::speech
