// The words of an intonation phrase as the construction handlers of the
// phrase-stress walk read them: one word at a time to the left or the
// right of a mark, never past the phrase's edge (the rule's fence), with
// the questions every handler asks of a word (its fields and level, its
// spelling, whether it ends or begins the phrase) and the one way they
// write a level (mark_word_stress, so a word the user stressed keeps its
// own).
#pragma once

#include <cstdint>
#include <initializer_list>

#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61::stress {

// A word token and its two marks; none (all 0) when there is no such word.
struct Word {
  uint32_t token = 0, start = 0, end = 0;
  explicit operator bool() const { return token != 0; }
};

class PhraseWords {
 public:
  PhraseWords(rvm::Rule& r, int32_t word, int32_t inp, int32_t phrase, const rvm::use::Field& level,
              const rvm::use::Rule& mark)
      : r_(r),
        word_(word),
        inp_(inp),
        phrase_(phrase),
        level_(level),
        mark_(mark),
        a_(r.ptr_local()),
        b_(r.ptr_local()),
        c_(r.ptr_local()),
        level_cell_(r.short_local()) {}

  // From a handler's use-list, which names these six as word, inp, phrase,
  // stress_level and mark.
  template <class Uses>
  PhraseWords(rvm::Rule& r, const Uses& u) : PhraseWords(r, u.word, u.inp, u.phrase, u.stress_level, u.mark) {}

  // The word next to a mark, rightwards or leftwards, inside the phrase.
  Word right_of(uint32_t from) { return cross(from, rvm::rightwards); }
  Word left_of(uint32_t from) { return cross(from, rvm::leftwards); }
  Word at(uint32_t start) { return right_of(start); }
  Word after(const Word& w) { return w ? right_of(w.end) : Word{}; }
  Word before(const Word& w) { return w ? left_of(w.start) : Word{}; }
  // The word after (before) w across an empty stretch: none when the two
  // touch, as a word and its split-off clitic do.
  Word after_gap(const Word& w) {
    const Word n = after(w);
    return n && n.start != w.end ? n : Word{};
  }
  Word before_gap(const Word& w) {
    const Word p = before(w);
    return p && p.end != w.start ? p : Word{};
  }

  // Only empty marks lie between the word and the phrase's end (start).
  bool ends_phrase(const Word& w) const { return w && r_.boundary_over_marks(w.end, word_, phrase_); }
  bool begins_phrase(const Word& w) const {
    return w && r_.boundary_over_marks(w.start, word_, phrase_, rvm::leftwards);
  }

  bool is(const Word& w, const rvm::use::Value& v) const { return w && r_.token_is(w.token, v); }
  bool is_any(const Word& w, std::initializer_list<const rvm::use::Value*> values) const {
    for (const rvm::use::Value* v : values)
      if (is(w, *v)) return true;
    return false;
  }
  int level(const Word& w) const { return w ? static_cast<int16_t>(r_.field(w.token, level_)) : 0; }

  // Spelling: the letters from one mark to another are the literal; the
  // word is exactly it, begins with it, or ends with it (a literal read
  // leftwards is stored back to front).
  bool spells(uint32_t from, uint32_t to, const rvm::use::Text& t) {
    a_.set(r_, from);
    b_.set(r_, to);
    return from != 0 && to != 0 && r_.scan(a_, inp_, rvm::rightwards) && r_.text(t) && r_.at(b_);
  }
  bool exactly(const Word& w, const rvm::use::Text& t) { return w && spells(w.start, w.end, t); }
  bool exactly_any(const Word& w, const rvm::use::Texts& ts) {
    for (const rvm::use::Text& t : ts)
      if (exactly(w, t)) return true;
    return false;
  }
  bool begins(const Word& w, const rvm::use::Text& t) {
    if (!w) return false;
    a_.set(r_, w.start);
    return r_.scan(a_, inp_, rvm::rightwards) && r_.text(t);
  }
  // The literal, then the next one, from the word's start; with an end
  // mark, the match must stop there.
  bool begins_with(const Word& w, std::initializer_list<const rvm::use::Text*> parts, uint32_t until = 0) {
    if (!w) return false;
    a_.set(r_, w.start);
    if (!r_.scan(a_, inp_, rvm::rightwards)) return false;
    for (const rvm::use::Text* t : parts)
      if (!r_.text(*t)) return false;
    if (until == 0) return true;
    b_.set(r_, until);
    return r_.at(b_);
  }
  bool ends_with(const Word& w, const rvm::use::Text& backwards) { return w && reads_left(w.end, backwards); }
  // The characters just left of the mark, read leftwards, are the literal.
  bool reads_left(uint32_t from, const rvm::use::Text& backwards) {
    a_.set(r_, from);
    return from != 0 && r_.scan(a_, inp_, rvm::leftwards) && r_.text(backwards);
  }
  bool in_set(const Word& w, const rvm::use::Set& set) {
    if (!w) return false;
    a_.set(r_, w.start);
    b_.set(r_, w.end);
    return r_.in_set(set, inp_, a_, b_);
  }

  // The phrase token that starts at the phrase's start mark; and the one
  // after the phrase that ends at the mark, read from the empty mark after
  // it (none when the next phrase touches this one).
  uint32_t phrase_at(uint32_t start) const { return r_.next_token(start, phrase_); }
  uint32_t phrase_after(uint32_t end) const {
    const uint32_t after = r_.step(end, phrase_);
    return after != 0 && r_.next_token(end, phrase_) != after ? r_.next_token(after, phrase_) : 0;
  }
  // A comma phrase that opens a question its next phrase asks ("so where,
  // ...?"): its first word a question word, after a conjunction, a
  // preposition or so or not.
  bool opens_wh_question(uint32_t start, uint32_t end, const rvm::use::Value& comma, const rvm::use::Value& wh_question,
                         std::initializer_list<const rvm::use::Value*> openers, const rvm::use::Value& wh) {
    if (!r_.token_is(phrase_at(start), comma) || !r_.token_is(phrase_after(end), wh_question)) return false;
    Word first = right_of(start);
    if (is_any(first, openers)) first = after(first);
    return is(first, wh);
  }

  // Gives the word a level through mark_word_stress.
  void mark(const Word& w, int16_t level) {
    if (!w) return;
    a_.set(r_, w.start);
    level_cell_.set(r_, static_cast<int32_t>(level));
    r_.call(mark_, a_, level_cell_);
  }

 private:
  Word cross(uint32_t from, rvm::Dir d) {
    if (from == 0) return {};
    a_.set(r_, from);
    const uint32_t token = r_.cross(a_, word_, d, rvm::Fencing::fenced, b_, &c_);
    if (token == 0) return {};
    return d == rvm::rightwards ? Word{token, c_.get(), b_.get()} : Word{token, b_.get(), c_.get()};
  }

  rvm::Rule& r_;
  int32_t word_, inp_, phrase_;
  const rvm::use::Field& level_;
  const rvm::use::Rule& mark_;
  rvm::PtrVar a_, b_, c_;
  rvm::ShortVar level_cell_;
};

}  // namespace enus61::stress
