// The words around a nucleus candidate as the clause-final rules read them:
// word tokens of the word stream, a step to the word before or after (one
// that stays in the intonation phrase, and a free one that may cross the
// boundary it starts on, as a scan's first step does), their levels and
// spellings, and a word's letters compared from either end.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::stress {

// The rows every user of ClauseWords lists: the streams its steps walk, the
// rule's fence and the level it reads.
#define CLAUSE_WORD_USES(X)                                         \
  X(Stream, inp, "inp") X(Stream, word, "word") X(Stream, phrase, "inton_phr") \
  X(Fence, fence, "inton_phr") X(Field, level, "word.stress_level")

class ClauseWords {
 public:
  template <class U>
  ClauseWords(rvm::Rule& r, const U& u)
      : r_(r), inp_(u.inp), word_(u.word), phrase_(u.phrase), level_(u.level), read_{r, u.inp, u.word, r.ptr_local(), r.ptr_local()} {}

  rvm::Rule& rule() const { return r_; }
  // The word that begins at the mark; the word that ends at it.
  uint32_t at(uint32_t mark) const { return mark == 0 ? 0 : r_.token_after(mark, word_); }
  uint32_t ending_at(uint32_t mark) const { return lang_common::phrasing::phrase_words::word_before(r_, word_, mark); }
  // The word before, and after, inside the phrase; 0 at its edge.
  uint32_t prev(uint32_t w) const {
    if (w == 0 || r_.boundary_over_marks(rvm::tok_left(w), word_, phrase_, rvm::Dir::left)) return 0;
    return ending_at(rvm::tok_left(w));
  }
  uint32_t next(uint32_t w) const {
    if (w == 0 || r_.boundary_over_marks(rvm::tok_right(w), word_, phrase_, rvm::Dir::right)) return 0;
    return at(rvm::tok_right(w));
  }
  // The same by a free step, which reaches the last word of the phrase
  // before, or the first of the phrase after.
  uint32_t before(uint32_t w) const { return w == 0 ? 0 : ending_at(rvm::tok_left(w)); }
  uint32_t after(uint32_t w) const { return w == 0 ? 0 : at(rvm::tok_right(w)); }

  int level(uint32_t w) const { return w == 0 ? 0 : r_.field(w, level_); }
  bool stressed(uint32_t w) const { return w != 0 && level(w) > 0; }
  bool is(uint32_t w, const rvm::use::Value& v) const { return w != 0 && r_.token_is(w, v); }
  template <class... V>
  bool is_any(uint32_t w, const V&... v) const {
    return w != 0 && (r_.token_is(w, v) || ...);
  }
  // The word is exactly the literal, or exactly one of them. The letters
  // are read off the chart rather than scanned: a scan from a phrase's
  // first word would stop at the boundary there.
  bool spells(uint32_t w, const rvm::use::Text& t) const { return spelled_as(w, {&t}); }
  bool spells_any(uint32_t w, std::initializer_list<const rvm::use::Text*> ts) const {
    for (const rvm::use::Text* t : ts)
      if (spells(w, *t)) return true;
    return false;
  }
  // The word is exactly the literals one after the other.
  bool spelled_as(uint32_t w, std::initializer_list<const rvm::use::Text*> parts) const;
  // The characters from one mark to the other are in the set.
  bool in(const rvm::use::Set& set, uint32_t from, uint32_t to) { return read_.in_set(set, from, to); }
  bool word_in(const rvm::use::Set& set, uint32_t w) { return read_.word_in(set, w); }

  static uint32_t left(uint32_t w) { return w == 0 ? 0 : rvm::tok_left(w); }
  static uint32_t right(uint32_t w) { return w == 0 ? 0 : rvm::tok_right(w); }

 private:
  rvm::Rule& r_;
  int32_t inp_;
  int32_t word_;
  int32_t phrase_;
  rvm::use::Field level_;
  lang_common::phrasing::phrase_words::Reader read_;
};

// A word's letters from its start to a mark inside it (a stem end) or to
// its end, read forwards; patterns that the rules read from the end are
// compared as the text they match, so each literal is the spelling it
// stands for.
class Letters {
 public:
  Letters(const rvm::Rule& r, int32_t inp, uint32_t from, uint32_t to)
      : r_(r), letters_(lang_common::phrasing::phrase_words::tokens_between(r, inp, from, to)) {}

  int size() const { return static_cast<int>(letters_.size()); }
  // The letters [k, k + t.count) spell the literal.
  bool at(int k, const rvm::use::Text& t) const {
    return k >= 0 && lang_common::phrasing::phrase_words::spells_at(r_, letters_, static_cast<std::size_t>(k), t);
  }
  // The letters up to k end in the literal: where it begins, or -1.
  int back(int k, const rvm::use::Text& t) const { return k >= 0 && at(k - t.count, t) ? k - t.count : -1; }
  // The first literal of the list the letters up to k end in: where it
  // begins, or -1.
  int back_any(int k, std::initializer_list<const rvm::use::Text*> ts) const {
    for (const rvm::use::Text* t : ts)
      if (const int b = back(k, *t); b >= 0) return b;
    return -1;
  }
  // The first literal of the list the letters from k begin with: where it
  // ends, or -1.
  int forth_any(int k, std::initializer_list<const rvm::use::Text*> ts) const {
    for (const rvm::use::Text* t : ts)
      if (k >= 0 && at(k, *t)) return k + t->count;
    return -1;
  }
  // The letters from the first up to k are the literals one after the
  // other.
  bool reads(int k, std::initializer_list<const rvm::use::Text*> parts) const {
    int at_k = 0;
    for (const rvm::use::Text* t : parts) {
      if (!at(at_k, *t)) return false;
      at_k += t->count;
    }
    return at_k == k;
  }
  // The mark before letter k (k == size(): the mark after the last).
  uint32_t mark_before(int k, uint32_t end) const {
    return k >= 0 && k < size() ? rvm::tok_left(letters_[static_cast<std::size_t>(k)]) : end;
  }

 private:
  const rvm::Rule& r_;
  std::vector<uint32_t> letters_;
};

inline bool ClauseWords::spelled_as(uint32_t w, std::initializer_list<const rvm::use::Text*> parts) const {
  if (w == 0) return false;
  const Letters l(r_, inp_, left(w), right(w));
  return l.reads(l.size(), parts);
}

}  // namespace dede61::stress
