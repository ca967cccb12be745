// The German compound search: where a root span that no dictionary and no
// stripper explains is cut into parts (the hyphen, the compound
// dictionary, the initial and final part sets, the cut scan with its seam
// tests), the linking elements between the parts (-s-, -es-, -er-, -en-),
// the pseudo morphs, the splitters that analyse each part again, and the
// compound stress the whole word gets once every part has its own.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::compounds {

// search.cpp
RVM_SHARED_DECL(find_compound);
RVM_SHARED_DECL(split_hyphenated_compound);
RVM_SHARED_DECL(ger_compounds);
// parts.cpp
RVM_SHARED_DECL(split_initial_compound);
RVM_SHARED_DECL(split_final_compound);
RVM_SHARED_DECL(initial_compound_word);
RVM_SHARED_DECL(final_compound_word);
RVM_SHARED_DECL(possible_final_compound);
RVM_SHARED_DECL(possible_initial_compound);
// seams.cpp
RVM_SHARED_DECL(word_final_cons);
RVM_SHARED_DECL(compound_con_cluster);
// linking.cpp
RVM_SHARED_DECL(handle_s);
RVM_SHARED_DECL(handle_es);
RVM_SHARED_DECL(handle_er);
RVM_SHARED_DECL(handle_en);
RVM_SHARED_DECL(strip_linking_s);
RVM_SHARED_DECL(ger_pseudo_morphs);
// stress.cpp
RVM_SHARED_DECL(compound_stress_adjustment);
RVM_SHARED_DECL(assign_default_compound_stress);
RVM_SHARED_DECL(assign_marked_compound_stress);

// The letters of the whole word under analysis as the compound rules read
// them: by place from 0, a position k being the point before letter k
// (k == size(): the word's end). A rule's own scans stop at the morph
// boundaries around the place it starts from (its fence); the scans that
// may go past the fence stop at the word's edges, never beyond the word.
class Seam {
 public:
  // The word from `from` to `to` (marks of the input stream); `morph` is
  // the stream whose boundaries fence the scans.
  Seam(rvm::Rule& r, int32_t inp, int32_t morph, uint32_t from, uint32_t to);

  int size() const { return static_cast<int>(letters_.size()); }
  // The place of a mark of the word (the first place it stands at), or -1.
  int place(uint32_t mark) const;
  // The mark at place k (before letter k; the word's end at size()).
  uint32_t mark(int k) const;
  // The fenced region around a place: the morph boundaries nearest to it
  // on the left (before k) and on the right (after k); the word's edges
  // when there are none.
  int region_start(int k) const;
  int region_end(int k) const;
  // Letter k is of the class (inp.letter_type), or is the one letter of
  // the literal; false outside the word.
  bool is(int k, const rvm::use::Value& cls) const;
  bool letter(int k, const rvm::use::Text& t) const;
  // The letters from place k on spell the literal; the letters before
  // place k end with it.
  bool begins(int k, const rvm::use::Text& t) const;
  bool ends(int k, const rvm::use::Text& t) const;
  // Letters i and j are the same letter.
  bool same_letter(int i, int j) const;
  // The letters [i, j) spell a member of the set (an empty part is none).
  bool in(const rvm::use::Set& set, int i, int j) const;

 private:
  int32_t inp_;
  uint32_t from_, to_;
  std::vector<uint32_t> letters_;
  std::vector<uint32_t> marks_;     // per place: the first mark of the place
  std::vector<bool> fence_;         // per place: a morph boundary stands there
  rvm::Rule& r_;
  const rvm::PtrVar a_, b_;
  int name(int k) const;
};

// What reading a word's letters through a Seam needs: the letters, the
// morph stream (the fence of the compound rules' scans) and the whole word.
#define DEDE61_SEAM_USES(X)               \
  X(Stream, inp, "inp")                   \
  X(Fence, morph, "morph")                \
  X(Ptr, whole_start, "whole_word_start") \
  X(Ptr, whole_end, "whole_word_end")

// A span's letters, read in the whole word (the view's whole_start and
// whole_end) when the span lies inside it, else in the span alone; s and e
// are the span's places.
struct SpanSeam {
  Seam seam;
  int s, e;
};
template <class U>
SpanSeam span_seam(rvm::Rule& r, const U& u, uint32_t start, uint32_t end) {
  const uint32_t w0 = u.whole_start.get(r), w1 = u.whole_end.get(r);
  if (w0 != 0 && w1 != 0) {
    Seam whole(r, u.inp, u.morph, w0, w1);
    const int s = whole.place(start), e = whole.place(end);
    if (s >= 0 && e >= s) return {std::move(whole), s, e};
  }
  Seam own(r, u.inp, u.morph, start, end);
  const int n = own.size();
  return {std::move(own), 0, n};
}

// The whole word's letters around one mark (a cut): s and e its place.
template <class U>
SpanSeam cut_seam(rvm::Rule& r, const U& u, uint32_t cut) {
  return span_seam(r, u, cut, cut);
}

}  // namespace dede61::compounds
