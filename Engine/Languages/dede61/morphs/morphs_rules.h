// The German word level's particles and prefixes: the particle and prefix
// dictionaries (affixes.cpp), the tests that tell whether a cut leaves a
// plausible root (plausibility.cpp), the particle strippers (particles.cpp)
// and the prefix strippers (prefixes.cpp). The rule bodies of the
// program's own, for its declaration list, and the chart helpers the
// strippers share.
#pragma once

#include <cstdint>

#include "Engine/Languages/dede61/categories/content.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::morphs {

// affixes.cpp
RVM_SHARED_DECL(ger_particles);
RVM_SHARED_DECL(root_particle);
RVM_SHARED_DECL(ger_prefixes);
// plausibility.cpp
RVM_SHARED_DECL(minimal_root);
RVM_SHARED_DECL(possible_prefix_strip);
RVM_SHARED_DECL(possible_particle_strip);
RVM_SHARED_DECL(possible_suffix_strip);
// particles.cpp
RVM_SHARED_DECL(strip_variable_particle);
RVM_SHARED_DECL(strip_stressed_particle);
// prefixes.cpp
RVM_SHARED_DECL(strip_prefix);
RVM_SHARED_DECL(strip_foreign_prefix);
RVM_SHARED_DECL(strip_un);
RVM_SHARED_DECL(strip_inseparable_prefix);

// The edge of the morph a confined walk from the mark reaches: the first
// position rightwards (or leftwards) that is a boundary of the morph
// stream, the mark itself not counted; the end of the input when none
// comes first.
uint32_t morph_edge(const rvm::Rule& r, int32_t inp, int32_t morph, uint32_t from, rvm::Dir d);

// The dictionaries' guard against a span that already has a cut in it:
// the morph stream runs from the span's start over marks alone, through
// at least one mark between, to the span's end. A span without such a
// cut, or one that a morph token begins, may take a dictionary's entry.
bool span_has_cut(const rvm::Rule& r, int32_t morph, uint32_t start, uint32_t end);

// The word token at a word's start has the value (its category, say).
bool word_is(const rvm::Rule& r, int32_t word, uint32_t start, const rvm::use::Value& v);

// The word token is read as a noun: so categorised, or standing alone
// (the last word of its sentence, as a heading or a word spoken by itself
// is), left undecided by the categories and capitalised, as German writes
// its nouns. A capital that only opens a question (Umarmt er sie?) says
// nothing of the word, so only a word alone is read so.
struct NounCues {
  int32_t word_stream;
  uint32_t word, word_end, sentence_end;
  bool capital;
};
bool reads_as_noun(const rvm::Rule& r, const NounCues& c, const rvm::use::Value& noun, const rvm::use::Value& undef);

// The letters of the stem from a position to the edge of its morph, as the
// strippers read them: letter k is the k-th after the position.
class StemLetters : public categories::WordLetters {
 public:
  StemLetters(rvm::Rule& r, int32_t inp, int32_t morph, rvm::PtrVar from, rvm::PtrVar edge)
      : WordLetters(r, inp, from, set_edge(r, inp, morph, from, edge)) {}

 private:
  static rvm::PtrVar set_edge(rvm::Rule& r, int32_t inp, int32_t morph, rvm::PtrVar from, rvm::PtrVar edge) {
    edge.set(r, morph_edge(r, inp, morph, from.get(), rvm::Dir::right));
    return edge;
  }
};

}  // namespace dede61::morphs
