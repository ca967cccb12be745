// The letters the word-stage rules read around a position: the inp
// tokens out to the nearest boundary of the fence streams on each side
// (a morph, a word), the position's own place never counting as one, so
// a point between two morphs reads the morph on either side. Rules name
// places by index: place k lies before letter k, place size() at the end.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Runtime/program/rvm_form.h"

namespace fifi::word_stage {

class Stretch {
 public:
  // The letters around the mark, out to the fences' boundaries.
  Stretch(const rvm::Rule& r, int32_t inp, const rvm::use::Streams& fences, uint32_t mark);
  // The letters from one mark to the other (the second at or after the
  // first), with no fence.
  Stretch(const rvm::Rule& r, int32_t inp, uint32_t from, uint32_t to);

  int size() const { return static_cast<int>(letters_.size()); }
  // The place of the mark the stretch was made around (or from).
  int at() const { return at_; }
  // The mark at place k: before letter k, or after the last letter.
  uint32_t mark(int k) const;
  // The place a mark stands at, or -1 when it is none of the stretch's.
  int place_of(uint32_t mark) const;
  // The name of letter k, or -1 past the stretch's letters.
  int name(int k) const;
  // Letter k exists and has the value (its letter type, say).
  bool is(int k, const rvm::use::Value& v) const;
  // Letter k exists and is the one-letter literal.
  bool letter(int k, const rvm::use::Text& t) const;
  // The letters from place k on spell the literal.
  bool spells(int k, const rvm::use::Text& t) const;
  int32_t inp_stream() const { return inp_; }

 private:
  const rvm::Rule& r_;
  int32_t inp_;
  std::vector<uint32_t> letters_;
  int at_ = 0;
  uint32_t first_mark_ = 0;
};

// The letters of the places i to j spell a member of the set (the scratch
// pointers carry the places to the lookup).
bool in_set(rvm::Rule& r, const Stretch& s, const rvm::use::Set& set, int i, int j, const rvm::PtrVar& a,
            const rvm::PtrVar& b);

}  // namespace fifi::word_stage
