// Pieces the word-category rules share: walks over the marks of the word
// stream and the comparison of a word's stress level.
#pragma once

#include <cstdint>

#include "Engine/Runtime/rvm_form.h"

namespace enus61 {

// More marks than ever stand between two tokens: a walk that passes them
// has met a fault of the chart, and stops.
constexpr int kMaxMarks = 10000;

// Whether the target is reached from the position rightwards on the word
// stream across marks only (no word token in between).
bool reaches_across_marks(rvm::Rule& r, int32_t word_stream, const rvm::PtrVar& from, const rvm::use::Ptr& target);

// Moves the scan across marks up to the next token of the stream; false
// when the stream ends first.
bool pass_marks(rvm::Rule& r, int32_t stream);

// Whether the phrase from start to end holds exactly one word.
bool one_word_phrase(rvm::Rule& r, int32_t word_stream, const rvm::use::Ptr& start, const rvm::use::Ptr& end);

// Whether the field of the token at the scan is below the value.
bool field_below(rvm::Rule& r, const rvm::use::Field& f, int16_t value);

}  // namespace enus61
