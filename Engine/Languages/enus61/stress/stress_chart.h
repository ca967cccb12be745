// Chart reads and word steps the phrase-stress rules share: the word token
// at a mark, its fields, and crossing one word with the rule's fence.
#pragma once

#include <cstdint>

#include "Engine/Languages/enus61/text/text_chart.h"
#include "Engine/Runtime/rvm_chart.h"
#include "Engine/Runtime/rvm_form.h"
#include "Engine/Runtime/rvm_scan.h"

namespace enus61::stress {

using text::token_field;
using text::token_is;

// More marks or words than a phrase ever holds: a walk that passes them
// has met a fault of the chart, and stops.
constexpr int kMaxSteps = 10000;

// The token of the stream right (or left) of a mark, passing marks, read
// without moving and without a fence; 0 when the mark is unset, not on
// the stream, or no token follows.
inline uint32_t token_beside(void* in, uint32_t mark, int32_t stream, bool rightwards = true) {
  if (mark == 0 || !rvm::in_stream(in, mark, stream)) return 0;
  return text::next_token(in, mark, stream, rightwards);
}
template <class P>
uint32_t word_at(rvm::Rule& r, const P& start, int32_t word) {
  return token_beside(r.instance(), start.get(r.instance()), word, true);
}

// Whether a token's field holds any of the values.
template <class... V>
bool any_of(uint32_t token, const V&... v) {
  return token != 0 && (token_is(token, v) || ...);
}

// Crosses the next word of the word stream from the position, in the
// direction, the fence as the rule has it (lenient: the first move is
// free; strict: it is fenced too). The word's token, or 0 when the
// stream ends or the fence stops the scan; after receives the mark
// reached (the word's far edge), near, when given, the mark next to the
// token on this side (its near edge, past the marks of the gap).
template <class P>
uint32_t cross_word(rvm::Rule& r, int32_t word, const P& from, rvm::Dir d, rvm::Fencing f, const rvm::PtrVar& after,
                    const rvm::PtrVar* near = nullptr);

// Moves the scan across marks only as far as it goes: to the mark next
// to a token, or the stream's end, or a fence.
inline void across_marks(rvm::Rule& r) {
  for (int n = 0; n < kMaxSteps && r.over_mark(); ++n) {
  }
}

template <class P>
uint32_t cross_word(rvm::Rule& r, int32_t word, const P& from, rvm::Dir d, rvm::Fencing f, const rvm::PtrVar& after,
                    const rvm::PtrVar* near) {
  if (!r.scan(from, word, d, f)) return 0;
  const uint32_t token = rvm::token_at_scan(r.instance(), word);
  if (token == 0) return 0;
  if (near != nullptr) {
    across_marks(r);
    r.keep_scan(*near);
  }
  if (!r.over_token()) return 0;
  r.keep_scan(after);
  return token;
}

// Whether only marks lie between the position and the target on the
// stream, going in the direction (the rule's fence applies).
template <class P, class Q>
bool only_marks_to(rvm::Rule& r, int32_t stream, const P& from, const Q& target, rvm::Dir d,
                   rvm::Fencing f = rvm::Fencing::fenced) {
  if (!r.scan(from, stream, d, f)) return false;
  for (int n = 0; n < kMaxSteps; ++n) {
    if (r.at(target)) return true;
    if (!r.over_mark()) return false;
  }
  return false;
}

// Whether a mark is a boundary of the stream.
inline bool on_stream(void* in, uint32_t mark, int32_t stream) { return mark != 0 && rvm::in_stream(in, mark, stream); }

// Whether an intonation-phrase boundary is reached from the position
// across marks only, going in the direction.
inline bool phrase_edge_from(void* in, uint32_t mark, int32_t word, int32_t phrase, bool rightwards) {
  for (uint32_t x = mark, n = 0; x != 0 && n < kMaxSteps; ++n) {
    if (rvm::in_stream(in, x, phrase)) return true;
    if (!rvm::in_stream(in, x, word)) return false;
    const uint32_t next = rightwards ? rvm::right(in, x, word) : rvm::left(in, x, word);
    if (next == 0 || !rvm::is_mark(next)) return false;
    x = next;
  }
  return false;
}

}  // namespace enus61::stress
