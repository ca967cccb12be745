// Pieces the word-category rules share: walks over the marks of the word
// stream and the comparison of a word's stress level.
#pragma once

#include <cstdint>

#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::words {

// More marks than ever stand between two tokens: a walk that passes them
// has met a fault of the chart, and stops.
constexpr int kMaxMarks = 10000;

// Whether the target is reached from the position rightwards on the word
// stream across marks only (no word token in between).
// Leftwards when d says so.
template <class P>
bool reaches_across_marks(rvm::Rule& r, int32_t word_stream, const P& from, const rvm::use::Ptr& target,
                          rvm::Dir d = rvm::rightwards) {
  if (!r.scan(from, word_stream, d, rvm::unfenced)) return false;
  for (int n = 0; n < kMaxMarks; ++n) {
    if (r.at(target)) return true;
    if (!r.over_mark()) return false;  // a token, or the stream's end
  }
  return false;
}

// Moves the scan across marks up to the next token of the stream; false
// when the stream ends first.
bool pass_marks(rvm::Rule& r, int32_t stream);

// Whether the phrase from start to end holds exactly one word.
bool one_word_phrase(rvm::Rule& r, int32_t word_stream, const rvm::use::Ptr& start, const rvm::use::Ptr& end);

// The taggers' current word: the four pointers of the word interface
// copied into the word, root and end globals of the view.
template <class U>
void set_current_word(rvm::Rule& r, const U& u, const rvm::PtrVar& word_left, const rvm::PtrVar& stem_left,
                      const rvm::PtrVar& stem_right, const rvm::PtrVar& word_right) {
  u.word_start.set(r, word_left.get());
  u.root_start.set(r, stem_left.get());
  u.root_end.set(r, stem_right.get());
  u.word_end.set(r, word_right.get());
}

}  // namespace lang_common::words
