// What every Italian letter rule reads and does alike. The letter in hand
// lies between a (before it) and b (after it and the letters taken with it
// so far); the rule reads the letters around it, takes some of those after
// it (b moves past them), then puts its phones over a..b.
//
// The letters around are read from the chart without moving the scan. A
// fenced read stops at a boundary of the rules' fence stream (a morph
// boundary: the root's letters are read apart from the proclitic, prefix
// or clitic beside them), the boundary at its start included, so the
// letter after a root's last letter, or before its first, is none; an
// unfenced read goes on across it. A read from the root's (or the word's)
// first letter starts on that boundary and reads the root's letters.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace itit61::letter_rules {

using rvm::PtrVar;
using Text = rvm::use::Text;

// The letters read from a mark in one direction: letter k and the mark on
// its far side (the mark after it, or before it in a leftward read).
struct Run {
  static constexpr int kMost = 24;
  uint32_t tok[kMost] = {};
  uint32_t end[kMost] = {};
  int n = 0;
  uint32_t operator[](int k) const { return k < n ? tok[k] : 0; }
};

enum class Read { fenced, unfenced };

// Two marks of the stream stand at one place: only marks between them.
inline bool same_place(const rvm::Rule& r, uint32_t x, uint32_t y, int32_t stream) {
  return x != 0 && y != 0 && (r.only_marks_between(x, y, stream) || r.only_marks_between(y, x, stream));
}

// The rows of a letter rule's use-list that Letter reads: the letters'
// stream, the rules' fence, the two letter types and the marks of the
// root and the word.
#define ITAL_LETTER_USES(X)                   \
  X(Stream, inp, "inp")                       \
  X(Fences, fence, "letter_walk.fence")       \
  X(Value, vow, "inp.letter_type=vow")        \
  X(Value, con, "inp.letter_type=con")        \
  X(Ptr, root_beg, "root_beg")                \
  X(Ptr, root_end, "root_end")                \
  X(Ptr, word_beg, "curr_word_beg")           \
  X(Ptr, word_end, "curr_word_end")

// U's use-list begins with ITAL_LETTER_USES.
template <class U>
class Letter {
 public:
  Letter(rvm::Rule& r, const U& u, PtrVar a, PtrVar b) : r_(r), u_(u), a_(a), b_(b), x_(r.ptr_local()) {}

  // The letter in hand itself.
  uint32_t self() const { return r_.next_token(r_.context(a_.get(), u_.inp), u_.inp); }
  // The letters after b and before a.
  Run after(Read f = Read::fenced) const { return read(b_.get(), rvm::Dir::right, f == Read::fenced, true); }
  Run before() const { return read(a_.get(), rvm::Dir::left, true, true); }
  // The letters of the root from its first (the fence stops them at the
  // root's end), and of the word from its first.
  Run root_letters() const { return read(u_.root_beg.get(r_), rvm::Dir::right, true, false); }
  Run word_letters() const { return read(u_.word_beg.get(r_), rvm::Dir::right, true, false); }

  // A letter is the one-letter literal, one of them, a vowel, a
  // consonant; no letter is none of these.
  bool is(uint32_t tok, const Text& t) const { return r_.token_named(tok, t); }
  bool is_any(uint32_t tok, std::initializer_list<const Text*> ts) const {
    for (const Text* t : ts)
      if (is(tok, *t)) return true;
    return false;
  }
  bool vowel(uint32_t tok) const { return tok != 0 && r_.token_is(tok, u_.vow); }
  bool consonant(uint32_t tok) const { return tok != 0 && r_.token_is(tok, u_.con); }
  // Letters from k of the run spell the literal (a leftward run compares
  // the literal's first letter with the nearest).
  bool spells(const Run& run, int k, const Text& t) const {
    if (k + t.count > run.n) return false;
    for (int i = 0; i < t.count; ++i)
      if (r_.token_name(run.tok[k + i], u_.inp) != t.data()[i]) return false;
    return true;
  }
  // Two letters are the same letter.
  bool same_letter(uint32_t x, uint32_t y) const {
    return x != 0 && y != 0 && r_.token_name(x, u_.inp) == r_.token_name(y, u_.inp);
  }

  // A mark is the place of a pointer (only marks between them).
  template <class P>
  bool at(uint32_t mark, const P& p) const {
    return same_place(mark, p.get(r_));
  }
  bool same_place(uint32_t m, uint32_t n) const {
    return letter_rules::same_place(r_, r_.context(m, u_.inp), r_.context(n, u_.inp), u_.inp);
  }
  bool ends_word(uint32_t mark) const { return at(mark, u_.word_end); }
  bool ends_root(uint32_t mark) const { return at(mark, u_.root_end); }
  // The letter in hand is the root's first.
  bool root_start() const { return at(a_.get(), u_.root_beg); }
  // The mark lies after a letter of the root, no further right than its
  // end.
  bool in_root(uint32_t mark) const {
    const Run root = root_letters();
    for (int k = 0; k < root.n; ++k) {
      if (same_place(root.end[k], mark)) return true;
      if (same_place(root.end[k], u_.root_end.get(r_))) return false;
    }
    return false;
  }

  // The letters from the pointer up to the mark are a member of the set.
  template <class P>
  bool span_in(const rvm::use::Set& s, const P& from, uint32_t to) {
    x_.set(r_, to);
    return r_.in_set(s, u_.inp, from, x_);
  }
  // The root's letters, or the word's, are a member of the set.
  bool root_in(const rvm::use::Set& s) { return r_.in_set(s, u_.inp, u_.root_beg, u_.root_end); }
  bool word_in(const rvm::use::Set& s) { return r_.in_set(s, u_.inp, u_.word_beg, u_.word_end); }
  // A span of at least `least` letters from the root's (or the word's)
  // first is a member of the set: the longest span the fence lets the read
  // reach first, down to `least` letters.
  bool root_prefix_in(const rvm::use::Set& s, int least) { return prefix_in(s, least, root_letters(), u_.root_beg); }
  bool word_prefix_in(const rvm::use::Set& s, int least) { return prefix_in(s, least, word_letters(), u_.word_beg); }

  // Takes the letters after b up to the mark with the letter in hand.
  void take(uint32_t mark) { b_.set(r_, mark); }
  // Puts the literal's phones over the letter and the letters taken.
  bool put(const Text& phones) { return r_.insert(phones, a_, b_); }
  // Marks every phone over them.
  bool mark(const rvm::use::Value& v) { return r_.mark(v, a_, b_); }

  rvm::Rule& rule() const { return r_; }
  PtrVar a() const { return a_; }
  PtrVar b() const { return b_; }

 private:
  // The letters from a mark: a fenced read stops at a fence boundary among
  // the marks it passes (with from_boundary, also at the mark it starts
  // on), and at the word's edge (a word no morph rule has split yet has no
  // morph boundary there).
  Run read(uint32_t from, rvm::Dir d, bool fenced, bool from_boundary) const {
    Run run;
    const int fence = u_.fence.count > 0 ? u_.fence.data()[0] : -1;
    const uint32_t edge = d == rvm::Dir::right ? u_.word_end.get(r_) : u_.word_beg.get(r_);
    uint32_t x = r_.context(from, u_.inp, d);
    for (bool first = true; x != 0 && run.n < Run::kMost; first = false) {
      if (fenced && (from_boundary || !first) &&
          ((fence >= 0 && r_.boundary_over_marks(x, u_.inp, fence, d)) || same_place(x, edge)))
        break;
      const uint32_t t = r_.next_token(x, u_.inp, d);
      if (t == 0) break;
      run.tok[run.n] = t;
      x = d == rvm::Dir::right ? rvm::tok_right(t) : rvm::tok_left(t);
      run.end[run.n++] = x;
    }
    return run;
  }
  template <class P>
  bool prefix_in(const rvm::use::Set& s, int least, const Run& letters, const P& from) {
    for (int k = letters.n; k >= least && k > 0; --k)
      if (span_in(s, from, letters.end[k - 1])) return true;
    return false;
  }

  rvm::Rule& r_;
  const U& u_;
  PtrVar a_, b_, x_;
};

}  // namespace itit61::letter_rules
