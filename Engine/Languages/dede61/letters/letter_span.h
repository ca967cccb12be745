// The letter in hand of a German letter rule: the marks around it (A before
// the letter, B after it, B moved past the letters a case takes with it),
// the root it belongs to, and the tests the rules make of the letters and
// phones around it. The rules' scans stay inside the morph; a test says how
// far it may reach: only inside the morph, with a first step that may cross
// into the next morph (the rules' usual reach), or across morphs.
#pragma once

#include <initializer_list>

#include "Engine/Runtime/program/rvm_form.h"

// What every letter rule reads: the letters and phones around its letter,
// the root and its one-syllable flag, and the letters and phones several
// rules name.
#define LETTER_COMMON_USES(X)                 \
  X(Stream, inp, "inp")                       \
  X(Stream, phone, "phone")                   \
  X(Stream, morph, "morph")                   \
  X(Fences, fence, "letters.fence")           \
  X(Value, root_morph, "morph.name=root")      \
  X(Value, vow, "inp.letter_type=vow")        \
  X(Value, con, "inp.letter_type=con")        \
  X(Value, ph_con, "phone.class=con")         \
  X(Ptr, root_start, "root_start")            \
  X(Ptr, root_end, "root_end")                \
  X(Short, one_syllable, "one_syllable_root") \
  X(Text, a, "letter.a")                      \
  X(Text, b, "letter.b")                      \
  X(Text, c, "letter.c")                      \
  X(Text, d, "letter.d")                      \
  X(Text, e, "letter.e")                      \
  X(Text, f, "letter.f")                      \
  X(Text, g, "letter.g")                      \
  X(Text, h, "letter.h")                      \
  X(Text, i, "letter.i")                      \
  X(Text, k, "letter.k")                      \
  X(Text, l, "letter.l")                      \
  X(Text, m, "letter.m")                      \
  X(Text, n, "letter.n")                      \
  X(Text, o, "letter.o")                      \
  X(Text, p, "letter.p")                      \
  X(Text, r_, "letter.r")                     \
  X(Text, s, "letter.s")                      \
  X(Text, t, "letter.t")                      \
  X(Text, u_, "letter.u")                     \
  X(Text, v, "letter.v")                      \
  X(Text, w, "letter.w")                      \
  X(Text, x, "letter.x")                      \
  X(Text, y, "letter.y")                      \
  X(Text, ae, "letter.ae")                    \
  X(Text, oe, "letter.oe")                    \
  X(Text, ue, "letter.ue")                    \
  X(Text, sz, "letter.sz")                    \
  X(Text, ch, "letter.ch")                    \
  X(Text, nt, "letter.nt")                    \
  X(Text, ll, "letter.ll")                    \
  X(Text, ph_j, "letter_phone.j")             \
  X(Text, ph_r, "letter_phone.r")             \
  X(Text, ph_l, "letter_phone.l")             \
  X(Text, ph_i, "letter_phone.i")             \
  X(Text, ph_I, "letter_phone.I")             \
  X(Text, ph_aj, "letter_phone.aj")           \
  X(Text, ph_aw, "letter_phone.aw")           \
  X(Text, ph_oj, "letter_phone.oj")

namespace dede61::letters {

enum class Reach { within, first_step, across };

template <class U>
class LetterSpan {
 public:
  LetterSpan(rvm::Rule& r, const U& u, rvm::PtrVar a, rvm::PtrVar b) : r_(r), u_(u), a_(a), b_(b) {}

  rvm::Rule& rule() { return r_; }
  rvm::PtrVar start() const { return a_; }
  rvm::PtrVar end() const { return b_; }

  // Starts a scan of the letters from B rightwards (or from A leftwards).
  bool after(Reach w = Reach::first_step) { return r_.scan(b_, u_.inp, rvm::rightwards, fencing(w)); }
  bool before(Reach w = Reach::first_step) { return r_.scan(a_, u_.inp, rvm::leftwards, fencing(w)); }
  // The letters next to the scan spell the literal (the scan moves over
  // them).
  bool then(const rvm::use::Text& t) { return r_.text(t); }
  // The letter next to the scan has the letter type; the scan moves over it.
  bool then_type(const rvm::use::Value& v) { return r_.token_next(u_.inp) && r_.is(v) && r_.over_token(); }
  // The next letter after B spells the literal; it is only looked at.
  bool next(const rvm::use::Text& t, Reach w = Reach::first_step) { return after(w) && then(t); }
  bool next_any(std::initializer_list<const rvm::use::Text*> ts, Reach w = Reach::first_step) {
    for (const rvm::use::Text* t : ts)
      if (next(*t, w)) return true;
    return false;
  }
  bool next_type(const rvm::use::Value& v, Reach w = Reach::first_step) { return after(w) && then_type(v); }
  // The letter in hand spells the literal.
  bool is(const rvm::use::Text& t) { return r_.scan(a_, u_.inp, rvm::rightwards) && r_.text(t); }
  bool is_any(std::initializer_list<const rvm::use::Text*> ts) {
    for (const rvm::use::Text* t : ts)
      if (is(*t)) return true;
    return false;
  }
  // After the next letter (only looked at) the literals follow one after
  // the other, and, when ending is asked, the root ends there.
  bool after_next(std::initializer_list<const rvm::use::Text*> ts, bool ending) {
    return when([&] {
      if (!(after() && r_.over_token())) return false;
      for (const rvm::use::Text* t : ts)
        if (!then(*t)) return false;
      return !ending || scan_at_root_end();
    });
  }
  // The scan stands at the root's end (over marks only).
  bool scan_at_root_end() {
    for (int n = 0; n < rvm::Rule::kScanSteps; ++n) {
      if (r_.at(u_.root_end)) return true;
      if (!r_.over_mark()) return false;
    }
    return false;
  }
  // Only marks lie between two positions of the letters (the root's edges
  // are morph boundaries, so the first step may cross one).
  template <class P, class Q>
  bool meets(const P& from, const Q& to) {
    return r_.only_marks_to(u_.inp, from, to, rvm::rightwards);
  }
  // The letter is the root's first, or its last.
  bool first_of_root() { return meets(u_.root_start, a_); }
  bool last_of_root() { return meets(b_, u_.root_end); }
  // The root's letters are a member of the set.
  bool root_in(const rvm::use::Set& s) { return r_.in_set(s, u_.inp, u_.root_start, u_.root_end); }
  // B moves to the scan: the letters scanned are taken with the letter;
  // never those of the next root (the next part of a compound, Rat|haus):
  // they are that root's, whose own walk reads them, and a phone over both
  // would leave that walk nothing to cover.
  bool take() { return r_.keep_scan(b_) && !into_next_root(); }
  // The literals, one after the other from B, are taken with the letter.
  bool take_all(std::initializer_list<const rvm::use::Text*> ts, Reach w = Reach::first_step) {
    if (!after(w)) return false;
    for (const rvm::use::Text* t : ts)
      if (!then(*t)) return false;
    return take();
  }
  // The phones go over the letter and what it took.
  bool put(const rvm::use::Text& phones) { return r_.insert(phones, a_, b_); }

  // A case: when it does not hold, B is given back as it was and its other
  // moves are undone. A case that reaches across morphs runs unfenced.
  template <class Case>
  bool when(Case&& c) {
    const uint32_t was = b_.get();
    if (r_.test(c)) return true;
    b_.set(r_, was);
    return false;
  }
  template <class Case>
  bool across(Case&& c) {
    r_.clear_fence();
    const bool held = when(c);
    r_.fence(u_.fence);
    return held;
  }

 private:
  // The letters taken run past the root's end, and a root morph follows it.
  bool into_next_root() {
    const uint32_t end = u_.root_end.get(r_);
    bool past = false;
    for (uint32_t x = a_.get(), n = 0; x != 0 && n < 64; ++n) {
      if (x == b_.get()) return false;  // up to the root's end is its own
      if (x == end) {
        past = true;
        break;
      }
      const uint32_t next = r_.step(x, u_.inp);
      x = next == 0 ? 0 : rvm::is_mark(next) ? next : rvm::tok_right(next);
    }
    if (!past || !r_.on_stream(end, u_.morph)) return false;
    const uint32_t t = r_.next_token(end, u_.morph);
    return t != 0 && r_.token_is(t, u_.root_morph);
  }

  static rvm::Fencing fencing(Reach w) { return w == Reach::within ? rvm::unfenced : rvm::Fencing::fenced; }

  rvm::Rule& r_;
  const U& u_;
  rvm::PtrVar a_, b_;
};

}  // namespace dede61::letters
