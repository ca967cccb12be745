// The German word level's endings: the inflection and suffix
// dictionaries, the inflection strippers and the derivational suffix
// strippers, which cut a root span down from its right end; and the
// letters of a span's last morph as they read them.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::endings {

// affixes.cpp: the two dictionaries.
RVM_SHARED_DECL(ger_suffixes);
RVM_SHARED_DECL(ger_inflections);
// inflections.cpp: the inflection strippers.
RVM_SHARED_DECL(strip_inflection);
RVM_SHARED_DECL(strip_verb_adj_infl);
RVM_SHARED_DECL(strip_fem_infl);
RVM_SHARED_DECL(strip_n);
RVM_SHARED_DECL(strip_e);
RVM_SHARED_DECL(strip_ler);
RVM_SHARED_DECL(strip_er);
RVM_SHARED_DECL(strip_ie_ending);
RVM_SHARED_DECL(strip_t);
RVM_SHARED_DECL(is_chen_not_en);
// suffixes.cpp: the derivational strippers and the final root syllable.
RVM_SHARED_DECL(strip_derivational_suffix);
RVM_SHARED_DECL(strip_inner_noun_forming_sffx);
RVM_SHARED_DECL(strip_outer_noun_forming_sffx);
RVM_SHARED_DECL(strip_verb_adj_forming_sffx);
RVM_SHARED_DECL(strip_inner_adj_forming_sffx);
RVM_SHARED_DECL(strip_outer_adj_forming_sffx);
RVM_SHARED_DECL(strip_d);
RVM_SHARED_DECL(strip_final_root_syll);

// The kinds of verb or adjective ending the inflection strippers leave in
// verb_adj_infl_kind for the suffix strippers.
inline constexpr int16_t kInflKindC = 2;
inline constexpr int16_t kInflKindAb = 12;

// The letters of the morph that ends at a position E, counted from 0 at
// the morph's left edge (E is letter count n), and the letters after E up
// to the whole word's end. The strippers read their endings here: a
// leftward scan from E may leave a morph boundary at E itself but no
// other, a rightward one reads on past E.
class Tail {
 public:
  // `boundary` is the stream whose boundaries end the morph (the morph
  // stream; the word stream for a reading that crosses morphs); the walk
  // never leaves the word (`word`, the word stream) either.
  // A floor (the root's start) ends the letters too: a root cut down to
  // nothing reads no letters of the morph before it.
  Tail(rvm::Rule& r, int32_t inp, int32_t boundary, uint32_t at, uint32_t word_end, int32_t word = -1,
       uint32_t floor = 0);

  int size() const { return static_cast<int>(left_.size()); }
  // The letters [k - t.count, k) spell the literal (k may reach past E
  // into the letters after it: n + 1 is the first letter after E).
  bool ends(int k, const rvm::use::Text& t) const;
  // The letters from k on spell the literal (again reading past E).
  bool begins(int k, const rvm::use::Text& t) const { return k >= 0 && ends(k + t.count, t); }
  // Letter k (0 .. n - 1 left of E, n .. after it) has the value.
  bool is(int k, const rvm::use::Value& v) const;
  bool exists(int k) const { return k >= 0 && k < size() + static_cast<int>(right_.size()); }
  // The mark before letter k (k == n: E).
  uint32_t mark(int k) const;
  // The letter count up to the mark (0 .. n + after()), or -1.
  int index_of(uint32_t m) const;
  // The letters [i, j) spell a member of the set (j may lie past E).
  bool in(const rvm::use::Set& set, int i, int j) const;
  // Some P from `nearest` down to 0 (nearest first) gives [P, j) in the
  // set; with farthest_first, from 0 up to `nearest`.
  bool some_in(const rvm::use::Set& set, int nearest, int j, bool farthest_first = false) const;
  // Going left from k over consonants, a letter that is no consonant is
  // met inside the morph: its index, or -1.
  int first_non_con_left(int k, const rvm::use::Value& con) const;
  // The letters after E, up to the word's end.
  int after() const { return static_cast<int>(right_.size()); }
  // The letters after E up to the first morph boundary past E.
  int after_in_morph() const { return right_morph_; }
  // The morph token that begins at E (0: none).
  uint32_t morph_after() const { return morph_after_; }

 private:
  uint32_t token(int k) const;
  rvm::Rule& r_;
  int32_t inp_;
  uint32_t at_;
  std::vector<uint32_t> left_, right_;
  int right_morph_ = 0;
  uint32_t morph_after_ = 0;
  rvm::PtrVar a_, b_;
};

// What every stripper reads its span's end with: the letters, the morph
// fence, the word, the root and the word part's end, the letter types.
#define DEDE61_ENDING_TAIL_USES(X)     \
  X(Stream, inp, "inp")                \
  X(Fence, morph, "morph")             \
  X(Stream, word, "word")              \
  X(Ptr, root_start, "root_start")     \
  X(Ptr, root_end, "root_end")         \
  X(Ptr, word_end, "word_end")         \
  X(Value, con, "inp.letter_type=con") \
  X(Value, vow, "inp.letter_type=vow")

// The letters of the root's morph that end at `at`, never before the
// root's start nor past the word part.
template <class U>
Tail tail_at(rvm::Rule& r, const U& u, uint32_t at) {
  return Tail(r, u.inp, u.morph, at, u.word_end.get(r), u.word, u.root_start.get(r));
}

}  // namespace dede61::endings
