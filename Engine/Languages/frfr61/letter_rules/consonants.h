// The letter rules of the consonants: c, g and q (c_g_q.cpp), where the
// neighbours decide a hard or soft value, a silent final letter and the
// letters that group with it, and the other consonants (consonants.cpp),
// most of one phone, some silent at the root's end or leaving a liaison
// consonant there. Both French programs bind them; the Canadian program
// binds n_rules in its own form (canada_form below).
#pragma once

#include <cstdint>
#include <initializer_list>

#include "Engine/Languages/frfr61/letter_rules/letter_case.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::letter_rules {

RVM_SHARED_DECL(c_rules);
RVM_SHARED_DECL(g_rules);
RVM_SHARED_DECL(q_rules);

RVM_SHARED_DECL(b_rules);
RVM_SHARED_DECL(cedille_rules);
RVM_SHARED_DECL(d_rules);
RVM_SHARED_DECL(f_rules);
RVM_SHARED_DECL(h_rules);
RVM_SHARED_DECL(j_rules);
RVM_SHARED_DECL(k_rules);
RVM_SHARED_DECL(l_rules);
RVM_SHARED_DECL(m_rules);
RVM_SHARED_DECL(n_rules);
RVM_SHARED_DECL(p_rules);
RVM_SHARED_DECL(r_rules);
RVM_SHARED_DECL(v_rules);
RVM_SHARED_DECL(w_rules);
RVM_SHARED_DECL(z_rules);

// The consonant in hand: cur before it, next after the letters taken with
// it so far, inside the root from root_start to root_end. Every read of a
// neighbour is fenced from its first move on, so a letter of the next word
// (or the blank before it) never decides a rule; the rules' own fence list
// still lets a read cross from the root into a stripped suffix.
template <class U>
class Consonant : public LetterCase<U> {
  using Base = LetterCase<U>;
  using Base::r_;
  using Base::u_;
  using Base::cur_;
  using Base::next_;

 public:
  using Base::Base;
  using Text = rvm::use::Text;


  // The letters after next spell the literal (a literal of several letters
  // in reading order); and the root ends right after them.
  bool after(const Text& t) { return r_.scan(next_, u_.inp, rvm::rightwards, rvm::unfenced) && r_.text(t); }
  bool after_then_root_end(const Text& t) { return after(t) && r_.at(u_.root_end); }
  // The letters before cur spell the literal, nearest first; and the
  // farthest of them is the root's first letter.
  bool before(const Text& t) { return r_.scan(cur_, u_.inp, rvm::leftwards, rvm::unfenced) && r_.text(t); }
  bool before_from_root_start(const Text& t) { return before(t) && r_.at(u_.root_start); }
  // The letters before cur are the literals' in turn, nearest first (and,
  // with from_start, the farthest of them is the root's first letter).
  bool before_seq(std::initializer_list<const Text*> ts, bool from_start = false) {
    if (!r_.scan(cur_, u_.inp, rvm::leftwards, rvm::unfenced)) return false;
    for (const Text* t : ts)
      if (!r_.text(*t)) return false;
    return !from_start || r_.at(u_.root_start);
  }
  // The letter after next is the literal and the one after it a letter of
  // that value (a letter type or a name).
  bool after_then_is(const Text& t, const rvm::use::Value& v) {
    return after(t) && r_.token_next(u_.inp) && r_.is(v);
  }
  // The letter after next is the first literal, and the letters after it
  // spell the second (then, with end, the root ends there).
  bool after_pair(const Text& first, const Text& second, bool end = false) {
    return after(first) && r_.text(second) && (!end || r_.at(u_.root_end));
  }
  // The letter after next, or before cur, is a letter of that type.
  bool after_is(const rvm::use::Value& v) {
    return r_.scan(next_, u_.inp, rvm::rightwards, rvm::unfenced) && r_.token_next(u_.inp) && r_.is(v);
  }
  // One of the literals, tried in the order given.
  bool after_any(std::initializer_list<const Text*> ts) {
    for (const Text* t : ts)
      if (after(*t)) return true;
    return false;
  }
  // The letter in hand is the last of the root (next is root_end), or the
  // root's first (cur is root_start).
  bool last() { return r_.same(next_, u_.root_end); }
  // The root ends right after the letters taken so far (marks aside).
  bool root_ends() { return r_.scan(next_, u_.inp, rvm::rightwards, rvm::unfenced) && r_.at(u_.root_end); }
  bool first() { return r_.same(cur_, u_.root_start); }
  // Takes the literal's letters after next with the letter in hand.
  bool take(const Text& t) { return r_.consume(t, next_); }
  // Nothing for the letters cur..next: the rule succeeds with no phone.
  static bool none() { return true; }
};

}  // namespace frfr61::letter_rules

// The Canadian form of n_rules (consonants.cpp): the mark before a nasal
// vowel kept in scratch_ptr with or without a liaison n.
namespace frfr61::letter_rules::canada_form {
RVM_SHARED_DECL(n_rules);
}  // namespace frfr61::letter_rules::canada_form
