// The letter rules of s, t, x and e (plain and accented), with the -er
// tests and the test of a t read as s before i. Each rule gets the walk's
// two marks around its letter, cur before it and next after it; a rule
// that takes further letters with its own moves next over them and, when
// it succeeds, the walk goes on from there.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "Engine/Languages/frfr61/letter_rules/letter_case.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::letter_rules {

RVM_SHARED_DECL(s_rules);
RVM_SHARED_DECL(t_rules);
RVM_SHARED_DECL(x_rules);
RVM_SHARED_DECL(is_t_pron_s_in_ti);
RVM_SHARED_DECL(e_rules);
RVM_SHARED_DECL(e_acute_rules);
RVM_SHARED_DECL(accented_e_rules);
RVM_SHARED_DECL(en_rules);
RVM_SHARED_DECL(em_rules);
RVM_SHARED_DECL(er_rules);
RVM_SHARED_DECL(eu_rules);
RVM_SHARED_DECL(final_er_pronounced_Er);
RVM_SHARED_DECL(final_er_pronounced_oer);

// The Canadian program's form of the e rule: the French cases with the
// Canadian ones among them, on the Canadian program's data.
namespace canada_form {
RVM_SHARED_DECL(e_rules);
}  // namespace canada_form

// What every letter rule reads of its program: the letters and phones,
// the letter types and the marks of the root and the word.
#define FRFR61_LETTER_MARKS(X)             \
  X(Stream, inp, "inp")                    \
  X(Stream, phone, "phone")                \
  X(Value, vow, "inp.letter_type=vow")     \
  X(Value, con, "inp.letter_type=con")     \
  X(Ptr, root_start, "root_start_ptr")     \
  X(Ptr, root_end, "root_end_ptr")         \
  X(Ptr, word_start, "cur_word_start")     \
  X(Ptr, word_end, "cur_word_end")

// The letter in hand between cur and next, inside the root still to be
// converted (root_start..root_end) and its word. A literal read before the
// letter is read leftwards: its first letter is the one next to cur. The
// use-list U names inp, phone, the letter types vow and con and the four
// marks (FRFR61_LETTER_MARKS).
template <class U>
class Letter : public LetterCase<U> {
  using Base = LetterCase<U>;
  using Base::r_;
  using Base::u_;
  using Base::cur_;
  using Base::next_;

 public:
  using Base::Base;
  using Text = rvm::use::Text;
  using Value = rvm::use::Value;


  // The letters after the mark (after next by default) spell the literal;
  // the scan stays at their end, so ends_root() can follow.
  bool after(const Text& t) { return after_of(next_, t); }
  bool after_of(const rvm::PtrVar& p, const Text& t) { return r_.scan(p, u_.inp, rvm::rightwards) && r_.text(t); }
  bool after_any(std::initializer_list<const Text*> ts) {
    for (const Text* t : ts)
      if (after(*t)) return true;
    return false;
  }
  // The letters before cur spell the literal (nearest first).
  bool before(const Text& t) { return r_.scan(cur_, u_.inp, rvm::leftwards) && r_.text(t); }
  // The letter next to the mark on the side has the value.
  bool type_after(const rvm::PtrVar& p, const Value& v) {
    return r_.scan(p, u_.inp, rvm::rightwards) && r_.token_next(u_.inp) && r_.is(v);
  }
  bool type_after(const Value& v) { return type_after(next_, v); }
  bool type_before(const Value& v) {
    return r_.scan(cur_, u_.inp, rvm::leftwards) && r_.token_next(u_.inp) && r_.is(v);
  }
  // From the scan, after a match: the next letter has the value (the scan
  // moves over it), or spells the literal.
  bool then_type(const Value& v) { return r_.token_next(u_.inp) && r_.is(v) && r_.over_token(); }
  // The scan, over marks only, reaches the root's end or its start.
  bool ends_root() { return r_.at(u_.root_end); }
  bool begins_root() { return r_.at(u_.root_start); }
  // The mark is the root's start, its end or the word's end.
  // The walk hands a letter its mark before the letter's first token, which
  // need not be the root's own mark: only marks between them count as the
  // root's start.
  bool is_root_start(const rvm::PtrVar& p) {
    return r_.same(p, u_.root_start) || (r_.scan(p, u_.inp, rvm::leftwards) && r_.at(u_.root_start));
  }
  bool is_root_end(const rvm::PtrVar& p) { return r_.same(p, u_.root_end); }
  bool is_word_end(const rvm::PtrVar& p) { return r_.same(p, u_.word_end); }
  // The letters from the root's start to cur are a member of the set.
  bool prefix_in(const rvm::use::Set& s) { return r_.in_set(s, u_.inp, u_.root_start, cur_); }
  // Takes the literal's letters, or the next letter, with the letter in
  // hand (next moves over them).
  bool take(const Text& t) { return r_.consume(t, next_); }
  bool take_one() { return step_over(next_); }
  // Moves a mark over the letter after it.
  bool step_over(const rvm::PtrVar& p) {
    return r_.scan(p, u_.inp, rvm::rightwards) && r_.token_next(u_.inp) && r_.over_token() && r_.keep_scan(p);
  }
  // The phones of the letters cur..to.
  bool put_to(const Text& phones, const rvm::PtrVar& to) { return r_.insert(phones, cur_, to); }
};

}  // namespace frfr61::letter_rules

// The Canadian forms of two e rules (e.cpp): the French rules with the
// Canadian dialect's long and closed e.
namespace frfr61::letter_rules::canada_form {
RVM_SHARED_DECL(accented_e_rules);
RVM_SHARED_DECL(er_rules);
}  // namespace frfr61::letter_rules::canada_form
