// What the letter rules share: the names every one of them uses, and the
// few chart idioms they are written in (scans from the current letter,
// letter classes, the ends of the root morph, consuming and inserting).
#pragma once

#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

#include <initializer_list>

// The use-list entries most letter rules use, all of them: such a rule's
// own list adds its literals to these; a rule that uses fewer lists those
// it uses.
#define ENUS61_LETTER_USES(X)              \
  X(Stream, inp, "inp")                    \
  X(Streams, fence_morph, "letters.fence") \
  X(Short, letters_variety, "dialect")     \
  X(Short, letters_us, "dialect_us")       \
  X(Value, vow, "inp.letter_type=vow")     \
  X(Value, con, "inp.letter_type=con")     \
  X(Ptr, letter_start, "letter_start")     \
  X(Ptr, letter_end, "letter_end")         \
  X(Ptr, root_start, "root_start")         \
  X(Ptr, root_end, "root_end")

namespace enus61 {

// The current letter of a letter rule, between letter_start and
// letter_end, inside the root morph from root_start to root_end.
template <class U>
class Letter {
 public:
  Letter(rvm::Rule& r, const U& u) : r_(r), u_(u) { r.fence(u.fence_morph); }

  // Scans from after the consumed letters, and from before the current
  // one. A fenced scan cannot leave the morph, not even by its first move,
  // so at the end of the morph it finds nothing; an unfenced one runs on
  // into the neighbouring morphs and words.
  bool right(rvm::Fencing f = rvm::unfenced) { return scan(u_.letter_end, rvm::rightwards, f); }
  bool left(rvm::Fencing f = rvm::unfenced) { return scan(u_.letter_start, rvm::leftwards, f); }
  template <class P>
  bool right_from(const P& p, rvm::Fencing f = rvm::unfenced) {
    return scan(p, rvm::rightwards, f);
  }
  template <class P>
  bool left_from(const P& p, rvm::Fencing f = rvm::unfenced) {
    return scan(p, rvm::leftwards, f);
  }
  // The next letter in scan direction is of the class; the scan passes it.
  bool letter(const rvm::use::Value& type) { return r_.is(type) && r_.over_token(); }
  // The scan stands at an end of the root morph.
  bool at_end() { return r_.at(u_.root_end); }
  bool at_start() { return r_.at(u_.root_start); }
  // The position ends the root morph, whether or not a letter follows it.
  template <class P>
  bool ends_morph(const P& p) {
    return r_.same(p, u_.root_end) || (right_from(p) && at_end());
  }
  // The shorthands of the letter rules' contexts: the letters after the
  // consumed ones and before the current one (fenced or not), the ends of
  // the morph, the next letter's class.
  bool next() { return right(); }
  bool nextf() { return right(rvm::Fencing::fenced); }
  bool before() { return left(); }
  bool beforef() { return left(rvm::Fencing::fenced); }
  bool ends() { return at_end(); }
  bool starts() { return at_start(); }
  bool vow() { return letter(u_.vow); }
  bool con() { return letter(u_.con); }
  // The next letter exists and is not of the class; the scan passes it.
  bool non_con() { return r_.token_next(u_.inp) && !r_.is(u_.con) && r_.over_token(); }
  bool non_vow() { return r_.token_next(u_.inp) && !r_.is(u_.vow) && r_.over_token(); }
  // A consonant whose name is none of the values; the scan passes it.
  bool cons_not(std::initializer_list<const rvm::use::Value*> names) {
    if (!r_.token_next(u_.inp) || !r_.is(u_.con)) return false;
    for (const rvm::use::Value* v : names)
      if (r_.is(*v)) return false;
    return r_.over_token();
  }
  // Only consonant letters (none included) from where the scan stands back
  // to the start of the morph; the scan passes them. The start may come
  // after any of them, so it is looked for before each: an unfenced scan
  // must not read on over the consonants of the morph before.
  bool cons_to_start() {
    while (!starts())
      if (!con()) return false;
    return true;
  }
  // Only consonant letters before the current one in its morph.
  bool only_cons_before(rvm::Fencing f = rvm::unfenced) { return first() || (left(f) && cons_to_start()); }
  // The whole root morph is a member of the set.
  bool root_in(const rvm::use::Set& s) { return r_.in_set(s, u_.inp, u_.root_start, u_.root_end); }
  // The current letter is the first of the morph.
  bool first() { return r_.same(u_.letter_start, u_.root_start); }
  // A vowel letter somewhere before the current one, in any morph: the
  // scan passes the letter and any number of others.
  bool vowel_before() {
    if (!(left_from(u_.letter_end) && r_.over_token())) return false;
    while (r_.token_next(u_.inp) && !r_.is(u_.vow))
      if (!r_.over_token()) return false;
    return r_.token_next(u_.inp);
  }

  // Takes the letters of the literal after the consumed ones with the
  // current letter, when they stay in the morph (see put); otherwise
  // nothing is taken and the case does not hold.
  bool take(const rvm::use::Text& t) {
    const uint32_t before = u_.letter_end.get(r_);
    if (!r_.consume(t, u_.letter_end)) return false;
    if (within_morph()) return true;
    u_.letter_end.set(r_, before);
    return false;
  }
  // Takes the letters up to where the scan stands, when they stay in the
  // morph (see put): a case that would take letters of the next morph does
  // not hold, and inside a test its move is undone for the next case.
  bool keep_end() { return r_.keep_scan(u_.letter_end) && within_morph(); }
  // Inserts the phones for the current letter and the consumed ones. The
  // letters a case takes with the current one must stay in its morph: an
  // unfenced spelling such as the ph of loop|hole would otherwise lay one
  // phone over the point two morphs share, and a chart broken so leaves
  // every later sentence silent. Such a case does not hold.
  bool put(const rvm::use::Text& phones) {
    return within_morph() && r_.insert(phones, u_.letter_start, u_.letter_end);
  }


 private:
  // The consumed letters end at the morph's end or before it: walking
  // left from their end over the chart's marks meets the current letter's
  // start before the morph's end.
  bool within_morph() {
    const uint32_t start = u_.letter_start.get(r_), end = u_.letter_end.get(r_), root_end = u_.root_end.get(r_);
    if (end == root_end || root_end == 0) return true;
    for (uint32_t x = end; x != 0 && x != start; x = rvm::spine_left(x))
      if (x == root_end) return false;
    return true;
  }

  // The fence holds for every move of a scan, the first one included
  // (a scan started without a fresh first move), or not at all. The
  // British program's contexts never leave the morph's fence: there a
  // plain context is held from its first move, and a fenced one may leave
  // the boundary it starts on (a morph-final letter's fenced right context
  // reads the first letter of the next morph) but no other.
  template <class P>
  bool scan(const P& from, rvm::Dir d, rvm::Fencing f) {
    if (u_.letters_variety.get(r_) != u_.letters_us.get(r_)) {
      r_.fence(u_.fence_morph);
      return r_.scan(from, u_.inp, d, f == rvm::Fencing::fenced ? rvm::Fencing::fenced : rvm::unfenced);
    }
    if (f == rvm::Fencing::fenced)
      r_.fence(u_.fence_morph);
    else
      r_.clear_fence();
    return r_.scan(from, u_.inp, d, rvm::unfenced);
  }

  rvm::Rule& r_;
  const U& u_;
};

}  // namespace enus61
