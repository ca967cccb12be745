// Chart reads the intonation rules share: the token a scan stands before,
// a field of it, and the duration between two positions.
#pragma once

#include <cstdint>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common::intonation {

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

// Whether the scan reaches the pointer's position over marks alone.
template <class P>
bool over_marks_to(rvm::Rule& r, int32_t stream, const P& to) {
  for (int guard = 0; guard < 256; ++guard) {
    if (r.at(to)) return true;
    if (r.token_next(stream) || !r.over_mark()) return false;
  }
  return false;
}

// Whether two marks stand at one boundary of the stream: b is reached
// from a over marks alone.
inline bool same_boundary(const rvm::Rule& r, uint32_t a, uint32_t b, int32_t stream) {
  if (a == 0 || b == 0) return false;
  for (uint32_t x = a; rvm::is_mark(x); x = r.step(x, stream, rvm::rightwards))
    if (x == b) return true;
  for (uint32_t x = a; rvm::is_mark(x); x = r.step(x, stream, rvm::leftwards))
    if (x == b) return true;
  return false;
}

// Where the first sonorant phone from mark `from` starts, over the phones
// before it that are not sonorants: `from`, or the end of the last phone
// passed over; 0 when no sonorant follows. The walk ends where the
// phrase-level rules have run (`phrase_rules_end`, one word beyond the word
// being spoken): past a word without a sonorant (the [s] of a spelled ß)
// it would reach a word those rules have not seen yet, which may still
// delete the mark it stops at (the h before a vowel) while a target waits
// there.
template <class U>
uint32_t next_sonorant_start(const rvm::Rule& r, const U& u, uint32_t from) {
  if (!r.on_stream(from, u.phone)) return 0;
  rvm::Walk walk = r.walk();
  uint32_t at = from;
  for (uint32_t x = from, n; (n = r.step(x, u.phone)) != 0; walk.step()) {
    if (rvm::is_mark(n)) {
      x = n;
      continue;
    }
    if (r.token_is(n, u.sonorant)) return at;
    x = at = rvm::tok_right(n);
    if (same_boundary(r, at, u.phrase_rules_end.get(r), u.phone)) return 0;
  }
  return 0;
}

// The number of tokens of the stream from the scan to where it ends (its
// fence), up to a limit.
inline int tokens_to_end(rvm::Rule& r, int32_t stream, int limit) {
  int count = 0;
  for (int guard = 0; guard < 1024 && count < limit; ++guard) {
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
  const uint32_t t = r.token_at_scan(f.stream);
  if (!rvm::is_token(t)) return rvm::kUndefinedInt;
  const rvm_stream_decl* d = rvm::stream_decl(f.stream);
  return rvm::read_scalar(rvm::tok_data(t) + d->field_offsets[f.field], d->fields[f.field].type);
}

// A real field of a token-variable global, as the real it holds (the
// handle's own read gives its whole part).
inline rvm::Real real_field(rvm::Rule& r, const rvm::use::TokenField& f) {
  return rvm::Real::raw(rvm::token_variable_field(f.variable.cell(r), f.field));
}

// The two targets of an accent (times and levels) as the rule's
// variables, from a row of defaults.
struct ToneTargets {
  rvm::ShortVar t1, l1, t2, l2;
  template <class Row>
  ToneTargets(rvm::Rule& r, const Row& d)
      : t1(r.short_local(d.t1)), l1(r.short_local(d.l1)), t2(r.short_local(d.t2)), l2(r.short_local(d.l2)) {}
};

// The row of a tone rule's own tone in the defaults its view reads.
template <class U>
const auto& own_tone_row(const U& u) {
  return u.defaults[decltype(U::defaults)::Row::tone];
}

// A public tone rule runs its English body in an English or German run.
#define ENG_DISPATCH_USES(X, named)      \
  X(Short, language, "current_language") \
  X(Short, english, "lang_english")      \
  X(Short, german, "lang_german")        \
  X(Rule, body, named)

template <class U>
bool run_english_body(rvm::Rule& r, const U& u) {
  const int16_t language = u.language.get(r);
  if (language == u.english.get(r) || language == u.german.get(r)) r.call(u.body);
  return true;
}

#define ENG_DISPATCH(rule, Uses, LIST)                                                                       \
  RVM_USES(Uses, LIST);                                                                                      \
  bool rule(rvm::Rule& r, const Uses& u) { return run_english_body(r, u); }                                 \
  RVM_SHARED(rule)

}  // namespace lang_common::intonation
