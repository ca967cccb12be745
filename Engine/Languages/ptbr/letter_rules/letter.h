// What every Portuguese letter rule reads and does alike. The letter in
// hand lies between a (before it) and b (after it and the letters taken
// with it so far); the rule reads the letters around it, may take some of
// those after it (b moves past them), then puts its phones over a..b.
//
// The rules are fenced by the word: a read stays among the word's letters.
// A scan's first move may cross the word's edge, so a read first asks
// whether it starts on the edge (a position at a boundary of the fence's
// stream), where there is no letter to read.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "Engine/Runtime/program/rvm_form.h"

namespace ptbr::letter_rules {

using rvm::PtrVar;
using Text = rvm::use::Text;

// The rows of a letter rule's use-list that Letter reads.
#define PTBR_LETTER_USES(X)                      \
  X(Stream, inp, "inp")                          \
  X(Stream, phone, "phone")                      \
  X(Fences, fence, "letter_rules.fence")         \
  X(Streams, edge, "letter_rules.fence")         \
  X(Value, vow, "inp.letter_type=vow")           \
  X(Value, con, "inp.letter_type=con")           \
  X(Value, acute, "inp.accent=acute")            \
  X(Value, circ, "inp.accent=circ")              \
  X(Ptr, span_start, "lts_span_start")           \
  X(Ptr, span_end, "lts_span_end")

// U's use-list begins with PTBR_LETTER_USES.
template <class U>
class Letter {
 public:
  Letter(rvm::Rule& r, const U& u, PtrVar a, PtrVar b) : r_(r), u_(u), a_(a), b_(b) {}

  // No letter of the word lies after b, or before a.
  bool last_of_word() { return r_.synced(b_, u_.edge); }
  bool first_of_word() { return r_.synced(a_, u_.edge); }
  // The letter in hand is the span's first, or its last (b is the span's
  // end): pointers compared, not letters.
  bool first_of_span() { return r_.same(a_, u_.span_start); }
  bool last_of_span() { return r_.same(b_, u_.span_end); }

  // The letter in hand spells the literal; its accent.
  bool is(const Text& t) { return r_.scan(a_, u_.inp, rvm::rightwards) && r_.text(t); }
  bool accented(const rvm::use::Value& accent) {
    return r_.scan(a_, u_.inp, rvm::rightwards) && r_.token_next(u_.inp) && r_.is(accent);
  }
  // The letters after b spell the literal (in reading order); one of them.
  bool next(const Text& t) { return !last_of_word() && r_.scan(b_, u_.inp, rvm::rightwards) && r_.text(t); }
  bool next_any(std::initializer_list<const Text*> ts) {
    for (const Text* t : ts)
      if (next(*t)) return true;
    return false;
  }
  // The letter after the next one spells one of the literals.
  bool after_next(std::initializer_list<const Text*> ts) {
    for (const Text* t : ts)
      if (!last_of_word() && r_.scan(b_, u_.inp, rvm::rightwards) && r_.over_token() && r_.text(*t)) return true;
    return false;
  }
  // The letters before a, read leftwards, spell the literal (its first
  // letter the nearest).
  bool prev(const Text& t) { return !first_of_word() && r_.scan(a_, u_.inp, rvm::leftwards) && r_.text(t); }
  bool prev_any(std::initializer_list<const Text*> ts) {
    for (const Text* t : ts)
      if (prev(*t)) return true;
    return false;
  }
  // The letter two before a spells the literal.
  bool before_prev(const Text& t) {
    return !first_of_word() && r_.scan(a_, u_.inp, rvm::leftwards) && r_.over_token() && r_.text(t);
  }
  // The next letter, the one after it, and the letter before a are of the
  // letter type.
  bool next_is(const rvm::use::Value& type) {
    return !last_of_word() && r_.scan(b_, u_.inp, rvm::rightwards) && r_.token_next(u_.inp) && r_.is(type);
  }
  bool after_next_is(const rvm::use::Value& type) {
    return !last_of_word() && r_.scan(b_, u_.inp, rvm::rightwards) && r_.over_token() && r_.token_next(u_.inp) &&
           r_.is(type);
  }
  bool prev_is(const rvm::use::Value& type) {
    return !first_of_word() && r_.scan(a_, u_.inp, rvm::leftwards) && r_.token_next(u_.inp) && r_.is(type);
  }
  bool has_prev() { return !first_of_word(); }
  bool has_next() { return !last_of_word() && r_.scan(b_, u_.inp, rvm::rightwards) && r_.token_next(u_.inp); }

  // Takes the literal's letters after b with the letter in hand.
  bool take(const Text& t) { return r_.consume(t, b_); }
  // Takes the next letter, whatever it is.
  bool take_next() { return r_.scan(b_, u_.inp, rvm::rightwards) && r_.over_token() && r_.keep_scan(b_); }
  // Puts the literal's phones over the letter and the letters taken.
  bool put(const Text& phones) { return r_.insert(phones, a_, b_); }
  // A case that takes letters and then does not hold leaves b as it was.
  template <class Case>
  bool when(Case&& c) {
    const uint32_t before = b_.get();
    if (r_.test(c)) return true;
    b_.set(r_, before);
    return false;
  }

  rvm::Rule& rule() const { return r_; }
  PtrVar a() const { return a_; }
  PtrVar b() const { return b_; }

 private:
  rvm::Rule& r_;
  const U& u_;
  PtrVar a_, b_;
};

}  // namespace ptbr::letter_rules
