// The context tests of the English homograph-word dictionaries, which
// both programs run with the readings of their own varieties: a reading
// put over the word, the word's category and stress, the words and
// letters around it. Scans stay inside the intonation phrase (the rule's
// fence) except where a test is unfenced.
//
// A use list names what the tests read with HOMOGRAPH_TEST_USES.
#pragma once

#include <cstdint>

#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_proc.h"

#define HOMOGRAPH_TEST_USES(X)                \
  X(Stream, inp, "inp")                       \
  X(Stream, word, "word")                     \
  X(Stream, phone, "phone")                   \
  X(Fence, phrase, "inton_phr")               \
  X(Ptr, match_start, "dict_match_start")     \
  X(Ptr, match_end, "dict_match_end")         \
  X(Ptr, homograph_end, "homograph_end")      \
  X(Field, stress_level, "word.stress_level") \
  X(Value, adj, "word.category=adj")          \
  X(Value, upper, "inp.letcase=upper")        \
  X(Value, r_letter, "inp.name=r")

namespace enus61 {

template <class U>
class HomographTests {
 public:
  // The letter tests of an unfenced test read past the phrase's edge too:
  // the rule's fence is lifted while they run.
  class Unfenced {
   public:
    Unfenced(HomographTests& h, bool lift) : h_(h), lift_(lift) {
      if (lift_) h_.r_.clear_fence();
    }
    ~Unfenced() {
      if (lift_) h_.r_.fence({h_.u_.phrase});
    }
    Unfenced(const Unfenced&) = delete;
    Unfenced& operator=(const Unfenced&) = delete;

   private:
    HomographTests& h_;
    bool lift_;
  };

  HomographTests(rvm::Rule& r, const U& u) : r_(r), u_(u) {}

  // The literal for the word's phones.
  bool insert(const rvm::use::Text& t) { return r_.insert(t, u_.match_start, u_.match_end); }
  // A new phone mark just left of the word's end, between what is there
  // and the end, in a pointer local.
  rvm::PtrVar mark_before_end() {
    const rvm::PtrVar mark = r_.ptr_local();
    r_.new_mark_before(u_.phone, u_.match_end, mark);
    return mark;
  }

  // The homograph's own word token has the category.
  bool category(const rvm::use::Value& v) {
    return r_.scan(u_.match_start, u_.word, rvm::rightwards) && r_.is(v) && r_.over_token();
  }
  // The homograph's word's stress level is above the neutral level 0
  // (stressed) or below it (unstressed).
  bool stressed() { return stress_compared(true); }
  bool unstressed() { return stress_compared(false); }

  // The next word on the word stream after the homograph's end; 0 when
  // there is none, or, fenced, when the phrase ends first.
  uint32_t next_word(bool fenced) {
    const uint32_t from = u_.homograph_end.get(r_);
    if (fenced && r_.boundary_over_marks(r_.context(from, u_.word), u_.word, u_.phrase)) return 0;
    return r_.token_after(from, u_.word);
  }
  // The word before the homograph; fenced, not across the phrase's start.
  uint32_t previous_word(bool fenced) {
    const uint32_t from = r_.context(u_.match_start.get(r_), u_.word, rvm::leftwards);
    return r_.token_before(from, u_.word, fenced ? static_cast<int32_t>(u_.phrase) : -1);
  }
  // The letters of the word token, read leftwards from its end, are the
  // literal (written in the scan's order), and the word ends there.
  bool previous_spells(uint32_t word, const rvm::use::Text& t, bool fenced) {
    if (word == 0) return false;
    const rvm::PtrVar end = r_.ptr_local(rvm::tok_right(word)), start = r_.ptr_local(rvm::tok_left(word));
    const Unfenced open(*this, !fenced);
    const rvm::Fencing f = fenced ? rvm::Fencing::fenced : rvm::Fencing::unfenced;
    return r_.scan(end, u_.inp, rvm::leftwards, f) && r_.text(t) && r_.at(start);
  }
  // By a change of stream: the word stream leftwards from the homograph's
  // start to the word before, its letters, and the word stream again; all
  // inside the phrase.
  bool previous_by_change(const rvm::use::Text& t) { return previous_spells(previous_word(true), t, true); }

  // The letters right after the span spell the literal.
  bool followed_by(const rvm::use::Text& t) { return r_.scan(u_.match_end, u_.inp, rvm::rightwards) && r_.text(t); }

  // The next word, across the phrase's edge, begins with an upper-case r,
  // then the letters, and ends.
  bool next_capital_r(const rvm::use::Text& rest) {
    const uint32_t word = next_word(false);
    if (word == 0) return false;
    const rvm::PtrVar start = r_.ptr_local(rvm::tok_left(word)), end = r_.ptr_local(rvm::tok_right(word));
    const Unfenced open(*this, true);
    if (!r_.scan(start, u_.inp, rvm::rightwards, rvm::Fencing::unfenced)) return false;
    if (!(r_.token_next(u_.inp) && r_.is(u_.r_letter) && r_.is(u_.upper) && r_.over_token())) return false;
    return r_.text(rest) && r_.at(end);
  }

  rvm::Rule& r_;
  const U& u_;

 private:
  bool stress_compared(bool above) {
    if (!(r_.scan(u_.match_start, u_.word, rvm::rightwards) && r_.token_next(u_.word))) return false;
    // The comparison asks whether the value pushed last is the greater.
    if (above) {
      npush_i(r_.instance(), 0);
      npush_fld(r_.instance(), u_.word, u_.stress_level.field);
    } else {
      npush_fld(r_.instance(), u_.word, u_.stress_level.field);
      npush_i(r_.instance(), 0);
    }
    return if_testgt(r_.instance()) == 0 && r_.over_token();
  }
};

}  // namespace enus61
