// Chart views the program's rule bodies share.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61 {

// The tokens of a stream from one mark to another, in order; the walk
// stops at the second mark or the stream's end.
inline std::vector<uint32_t> tokens_between(const rvm::Rule& r, int32_t stream, uint32_t from, uint32_t to) {
  std::vector<uint32_t> out;
  for (uint32_t x = from; x != 0 && x != to && out.size() < 4096;) {
    const uint32_t n = r.step(x, stream);
    if (n == 0) break;
    if (rvm::is_mark(n)) {
      x = n;
      continue;
    }
    out.push_back(n);
    x = rvm::tok_right(n);
  }
  return out;
}

// The token's name (field 0, one byte) is one of the literal's values: a
// literal read as a set of phones or letters.
inline bool named_one_of(const rvm::Rule& r, uint32_t token, const rvm::use::Text& t) {
  if (token == 0) return false;
  const int name = r.token_name(token, t.stream);
  for (int i = 0; i < t.count; ++i)
    if (t.data()[i] == name) return true;
  return false;
}

}  // namespace eses61
