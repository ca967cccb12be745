// Chart steps the morphology's rules share: a morph token over a span with
// the mark of where its phones come from, and whether a token of a stream
// stands right after a position.
#pragma once

#include <functional>

#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::words {

// Inserts the one-token literal (a morph) between the two pointers and
// marks it; a refused insertion is tried once more.
bool insert_morph(rvm::Rule& r, const rvm::use::Text& morph, const rvm::use::Value& mark, rvm::PtrVar from,
                  rvm::PtrVar to);
template <class P, class Q>
bool insert_morph(rvm::Rule& r, const rvm::use::Text& morph, const rvm::use::Value& mark, const P& from,
                  const Q& to) {
  return insert_morph(r, morph, mark, rvm::PtrVar{from.cell(r)}, rvm::PtrVar{to.cell(r)});
}

// The next node of the stream after the pointer's position is a token,
// not a mark.
bool token_at_cell(rvm::Rule& r, int32_t stream, const void* pointer_cell);
template <class P>
bool token_at(rvm::Rule& r, int32_t stream, const P& p) {
  return token_at_cell(r, stream, p.cell(r));
}

// Whether a token of stream s left of pos, inside the morph, holds for
// the test: the walk goes left from pos (its first step may leave a
// boundary at pos) and stops at a boundary of the fence stream.
bool token_before_in_morph(const rvm::Rule& r, int32_t s, int32_t fence, uint32_t pos, const std::function<bool(uint32_t)>& test);

}  // namespace lang_common::words
