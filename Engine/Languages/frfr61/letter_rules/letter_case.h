// What every letter rule's case holds and does alike: the letter in hand
// between cur and next, the phones it puts over cur..next, the set test on
// the whole root, and a case that takes letters and then does not hold
// giving them back. The letter families add the reads of the letters
// around it their rules make (each with the fencing its rules use).
#pragma once

#include <cstdint>

#include "Engine/Languages/frfr61/word_stage/liaison_con.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::letter_rules {

// U names inp and the marks root_start and root_end.
template <class U>
class LetterCase {
 public:
  LetterCase(rvm::Rule& r, const U& u, rvm::PtrVar cur, rvm::PtrVar next) : r_(r), u_(u), cur_(cur), next_(next) {}

  // The phones of the letters cur..next.
  bool put(const rvm::use::Text& phones) { return r_.insert(phones, cur_, next_); }
  // A long vowel of the Canadian program over cur..next: its phone, then
  // the phone's length (the value long), made as a liaison consonant is
  // made: one phone, then its mark.
  bool put_long(const rvm::use::Text& phone, const rvm::use::Value& length) {
    return word_stage::append_liaison_con(r_, phone, length, cur_, next_);
  }
  // The Canadian program's forms take their own cases where its dialect is
  // in force (their use-lists name dialect and canada).
  bool canadian() { return u_.dialect.get(r_) == u_.canada.get(r_); }
  // The scan has just read a group after the letter: the letters up to it
  // (from the root's start) and those after it (to the word's end) are a
  // stem and an ending of the two sets. An empty ending is in no set.
  bool stem_and_ending(const rvm::use::Set& stems, const rvm::use::Set& endings) {
    const rvm::PtrVar x = r_.ptr_local();
    return r_.keep_scan(x) && !r_.same(x, u_.word_end) && r_.in_set(stems, u_.inp, u_.root_start, x) &&
           r_.in_set(endings, u_.inp, x, u_.word_end);
  }
  // The root's letters are a member of the set.
  bool root_in(const rvm::use::Set& s) { return r_.in_set(s, u_.inp, u_.root_start, u_.root_end); }
  // A case that moves next and then does not hold leaves next as it was.
  template <class Case>
  bool when(Case&& c) {
    const uint32_t before = next_.get();
    if (r_.test(c)) return true;
    next_.set(r_, before);
    return false;
  }

  rvm::Rule& rule() { return r_; }
  rvm::PtrVar cur() const { return cur_; }
  rvm::PtrVar next() const { return next_; }

 protected:
  rvm::Rule& r_;
  const U& u_;
  rvm::PtrVar cur_, next_;
};

}  // namespace frfr61::letter_rules
