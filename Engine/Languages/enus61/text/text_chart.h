// Small chart reads the text stage's bodies share: a field of a token and
// the neighbouring token of a stream, passing marks.
#pragma once

#include <cstdint>

#include "Engine/Runtime/rvm_chart.h"
#include "Engine/Runtime/rvm_form.h"

namespace enus61::text {

// A field of a token (given by its node).
inline int32_t token_field(uint32_t token, const rvm::use::Field& f) {
  const rvm_stream_decl* d = rvm::stream_decl(f.stream);
  return rvm::read_scalar(rvm::tok_data(token) + d->field_offsets[f.field], d->fields[f.field].type);
}
inline bool token_is(uint32_t token, const rvm::use::Value& v) {
  if (token == 0) return false;
  rvm::use::Field f;
  f.stream = v.stream;
  f.field = v.field;
  return token_field(token, f) == v.value;
}

// The token of the stream right (or left) of a position of that stream,
// passing marks; 0 when there is none.
inline uint32_t next_token(void* in, uint32_t mark, int32_t stream, bool rightwards = true) {
  for (uint32_t x = mark, steps = 0; x != 0 && steps < 200000; ++steps) {
    const uint32_t n = rightwards ? rvm::right(in, x, stream) : rvm::left(in, x, stream);
    if (n == 0 || !rvm::is_mark(n)) return n;
    x = n;
  }
  return 0;
}

}  // namespace enus61::text
