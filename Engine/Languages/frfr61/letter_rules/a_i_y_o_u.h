// The letter rules of the vowels a, i, o, u and of y: each is handed the
// marks around its letter by the letter walk (cur before it, next after
// it), tries its cases in order, and the first that holds puts the
// letter's phones between cur and next. A rule that reads further letters
// as part of its vowel moves next over them, and the walk goes on from
// there.
#pragma once

#include <cstdint>

#include "Engine/Languages/frfr61/letter_rules/letter_case.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::letter_rules {

RVM_SHARED_DECL(a_rules);
RVM_SHARED_DECL(i_rules);
RVM_SHARED_DECL(y_rules);
RVM_SHARED_DECL(o_rules);
RVM_SHARED_DECL(o_circ_rules);
RVM_SHARED_DECL(u_rules);

// The Canadian program's forms of the a and o rules: the French cases with
// the Canadian ones among them, on the Canadian program's data.
namespace canada_form {
RVM_SHARED_DECL(a_rules);
RVM_SHARED_DECL(o_rules);
}  // namespace canada_form

// The letters around the vowel in hand, as the cases read them. Every scan
// is the strict one: a scan started on the edge of the rule's fence (the
// end of the word, or of the morph for the a rule) finds nothing beyond
// it, so a vowel at a word's end never reads the next word's letters.
template <class U>
class Around : public LetterCase<U> {
  using Base = LetterCase<U>;
  using Base::r_;
  using Base::u_;
  using Base::cur_;
  using Base::next_;

 public:
  using Base::Base;

  // Starts a scan rightwards from next (the letters after the vowel and
  // what it has taken) or leftwards from cur (the letters before it).
  bool right() { return r_.scan(next_, u_.inp, rvm::rightwards, rvm::unfenced); }
  bool left() { return r_.scan(cur_, u_.inp, rvm::leftwards, rvm::unfenced); }
  // The scan reads the letters of the literal (a literal read leftwards
  // spells its letters from the vowel outwards).
  bool lit(const rvm::use::Text& t) { return r_.text(t); }
  template <class... T>
  bool any(const T&... t) {
    return (r_.text(t) || ...);
  }
  // The next letter of the scan is a vowel (a consonant) letter; the scan
  // moves over it.
  bool vowel() { return r_.is(u_.vow) && r_.over_token(); }
  bool consonant() { return r_.is(u_.con) && r_.over_token(); }
  // The next letter's name is the value (it is not read over).
  bool named(const rvm::use::Value& v) { return r_.is(v); }
  // The scan stands where the root ends, or where it begins.
  bool root_end() { return r_.at(u_.root_end); }
  bool root_start() { return r_.at(u_.root_start); }
  // cur is the root's start: nothing but marks lies between them.
  bool cur_at_root_start() { return left() && root_start(); }
  // next moves over the literal's letters.
  bool take(const rvm::use::Text& t) { return r_.consume(t, next_, rvm::unfenced); }
  // next moves over one letter, whatever it is.
  bool take_one() { return right() && r_.over_token() && r_.keep_scan(next_); }
};

}  // namespace frfr61::letter_rules
