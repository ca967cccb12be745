// Chart reads the intonation rules share: the token a scan stands before,
// a field of it, and the duration between two positions.
#pragma once

#include <cstdint>

#include "Engine/Languages/enus61/enus61_tokens.h"
#include "Engine/Runtime/pvv_ref.h"
#include "Engine/Runtime/rvm_chart.h"
#include "Engine/Runtime/rvm_dur.h"
#include "Engine/Runtime/rvm_form.h"
#include "Engine/Runtime/rvm_pointers.h"
#include "Engine/Runtime/rvm_scan.h"
#include "Engine/Runtime/rvm_values.h"

namespace enus61::speech {

// Moves the scan over sync marks until a token of the stream is next;
// false when the scan ends first.
inline bool to_next_token(rvm::Rule& r, int32_t stream) {
  for (int guard = 0; guard < 256; ++guard) {
    if (r.token_next(stream)) return true;
    if (!r.over_mark()) return false;
  }
  return false;
}

// The number of tokens of the stream the scan moves over until it reaches
// the pointer's position or ends.
template <class P>
int tokens_until(rvm::Rule& r, int32_t stream, const P& end) {
  int count = 0;
  for (int guard = 0; guard < 1024 && !r.at(end); ++guard) {
    if (r.token_next(stream)) {
      if (!r.over_token()) break;
      ++count;
    } else if (!r.over_mark()) {
      break;
    }
  }
  return count;
}

// The value of a field of the token the scan stands before (an enumerated
// field: its value number); the undefined int when no token is next.
inline int32_t field_at_scan(rvm::Rule& r, const rvm::use::Field& f) {
  const uint32_t t = rvm::token_at_scan(r.instance(), f.stream);
  if (!rvm::is_token(t)) return rvm::kUndefinedInt;
  const rvm_stream_decl* d = rvm::stream_decl(f.stream);
  return rvm::read_scalar(rvm::tok_data(t) + d->field_offsets[f.field], d->fields[f.field].type);
}

// A real field of a token-variable global, as the real it holds (the
// handle's own read gives its whole part).
inline rvm::Real real_field(rvm::Rule& r, const rvm::use::TokenField& f) {
  return rvm::Real::raw(field_value_of(f.variable.cell(r.instance()), f.field));
}

// The Ms duration in whole ms from the position of one pointer variable to
// that of another (0 when it cannot be measured).
template <class P, class Q>
int32_t ms_between(rvm::Rule& r, int32_t ms_stream, const P& from, const Q& to, const rvm::IntVar& scratch) {
  void* in = r.instance();
  lpta_rpta_loadp(in, from.cell(in), to.cell(in));
  dur_expr(in, ms_stream, scratch.at);
  return rvm::var_word(scratch.at);
}

}  // namespace enus61::speech
