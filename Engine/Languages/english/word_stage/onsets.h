// The pieces of the English onset search that both English programs'
// syllable rules read alike: whether only consonants lie between a
// position and a vowel inside the word, and whether the phones from a
// candidate onset begin with a sequence no syllable begins with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace english {

// Only consonant phones (class con) lie between from and the vowel at v,
// read leftwards from v; a boundary of the fence stream on the way ends
// the search with false. Each step counts on the rule's walk.
inline bool only_consonants_from(const rvm::Rule& r, rvm::Walk& walk, int32_t phone, int32_t fence,
                                 const rvm::use::Value& con, uint32_t v, uint32_t from) {
  if (from == 0) return false;
  for (uint32_t x = v;;) {
    if (x == from) return true;
    if (r.on_stream(x, fence)) return false;
    const uint32_t n = r.step(x, phone, rvm::leftwards);
    if (n == 0) return false;
    if (rvm::is_mark(n)) {
      x = n;
    } else {
      if (!r.token_is(n, con)) return false;
      x = rvm::tok_left(n);
    }
    walk.step();
  }
}

using Beginning = std::initializer_list<const rvm::use::Text*>;

// The phones from the candidate on spell one of the beginnings (each a
// sequence of literals, read one after another).
inline bool begins_with_any(const rvm::Rule& r, int32_t phone, uint32_t from, std::initializer_list<Beginning> list) {
  uint8_t phones[4] = {};
  std::size_t n = 0;
  for (uint32_t t = r.token_after(from, phone); t != 0 && n < 4; t = r.token_after(rvm::tok_right(t), phone))
    phones[n++] = static_cast<uint8_t>(r.token_name(t, phone));
  for (const Beginning& seq : list) {
    std::size_t k = 0;
    bool match = true;
    for (const rvm::use::Text* lit : seq)
      for (int i = 0; i < lit->count && match; ++i, ++k)
        match = k < n && phones[k] == lit->data()[i];
    if (match) return true;
  }
  return false;
}

}  // namespace english
