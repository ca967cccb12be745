// The small steps the speech-stage bodies of every program share: a value
// of a list of syllable values, a pointer moved over a stream's marks, and
// a syllable's place relative to its word's most stressed syllable, a
// pointer moved to where the stream's next token starts, and the empty
// span a transition takes after a phone.
#pragma once

#include <cstdint>

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common::speech {

// The i-th 16-bit value of a list of syllable values (little-endian).
inline int16_t listed_value(const rvm::use::Streams& list, int i = 0) {
  const uint8_t* d = list.data();
  return static_cast<int16_t>(d[2 * i] | d[2 * i + 1] << 8);
}

// Moves the pointer variable v right over the marks of the stream, to the
// last mark before the next token (or the stream's last mark). False when
// v is unset or not a boundary of the stream.
template <class P>
bool over_marks(rvm::Rule& r, const P& v, int32_t stream) {
  if (rvm::var_pointer(v.cell(r)) == 0 || !r.scan(v, stream, rvm::rightwards, rvm::unfenced)) return false;
  for (int i = 0; i < 4096 && r.over_mark(); ++i) {
  }
  return r.keep_scan(v);
}

// Moves the pointer variable v right over the stream's marks to where its
// next token starts; false when no token comes, or when v reaches the
// limit, when one is given.
template <class P>
bool to_next_token(rvm::Rule& r, const P& v, int32_t stream, const rvm::PtrVar* limit = nullptr) {
  if (!r.scan(v, stream, rvm::rightwards, rvm::unfenced)) return false;
  for (int i = 0; i < 256; ++i) {
    if (!r.keep_scan(v) || (limit != nullptr && r.same(v, *limit))) return false;
    if (!r.scan(v, stream, rvm::rightwards, rvm::unfenced)) return false;
    if (!r.over_mark()) return r.token_next(stream);
  }
  return false;
}

// The empty span after the phone that ends at phone_end, its far end kept
// in span_end: the mark the phone stream has to spare there, else a new
// one right after the phone (a word's phones are laid edge to edge). Where
// the syllable ends at the phone the new mark is the syllable stream's
// too, so that the next syllable starts after the span.
template <class P, class Q, class S>
void transition_span(rvm::Rule& r, int32_t phone, int32_t syllable, const P& phone_end, const Q& span_end,
                     const S& syll_end) {
  if (r.scan(phone_end, phone, rvm::rightwards, rvm::unfenced) && r.over_mark()) {
    r.keep_scan(span_end);
    return;
  }
  r.new_mark_after(phone, phone_end, span_end);
  if (r.same(phone_end, syll_end)) r.add_mark_after(syllable, span_end, phone_end);
}

// The syllable's place relative to its word's most stressed syllable, one
// syllable on: just after becomes after, at just after, just before at
// (the most stressed syllable then starts at the syllable's start), and
// before becomes just before when the syllable ends where the most
// stressed one starts, or at when it starts there. The use list names the
// place and the five places' constants.
template <class U>
void advance_stress_position(rvm::Rule& r, const U& u, const rvm::use::Ptr& most_stressed, uint32_t start,
                             uint32_t end) {
  const int16_t pos = u.pos.get(r);
  if (pos == u.just_after.get(r)) {
    u.pos.set(r, u.after.get(r));
  } else if (pos == u.at.get(r)) {
    u.pos.set(r, u.just_after.get(r));
  } else if (pos == u.just_before.get(r)) {
    u.pos.set(r, u.at.get(r));
    rvm::set_var_word(most_stressed.cell(r), static_cast<int32_t>(start));
  } else if (pos == u.before.get(r)) {
    if (end == most_stressed.get(r))
      u.pos.set(r, u.just_before.get(r));
    else if (start == most_stressed.get(r))
      u.pos.set(r, u.at.get(r));
  }
}

}  // namespace lang_common::speech
