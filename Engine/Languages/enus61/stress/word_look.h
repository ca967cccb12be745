// Reading words of an intonation phrase for the phrase-stress handlers:
// the word token after a start mark, the words next to a word inside the
// phrase (the rule's fence decides how far a scan may step), the letters
// of a word or a span compared with literals, and set lookups over spans.
// Every handler asks these same questions of its neighbours; each answer
// moves only the handler's own scratch pointers.
#pragma once

#include <initializer_list>

#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {

// A word of the chart: its start and end marks and its token (0: none).
struct Span {
  uint32_t start = 0, end = 0, token = 0;
  explicit operator bool() const { return token != 0; }
};

class WordLook {
 public:
  WordLook(rvm::Rule& r, int32_t word, int32_t inp, int32_t phrase)
      : r_(r), word_(word), inp_(inp), phrase_(phrase), a_(r.ptr_local()), b_(r.ptr_local()), c_(r.ptr_local()) {}

  rvm::Rule& rule() const { return r_; }

  // The word that starts at a start mark, with its end.
  Span at(uint32_t start) {
    if (start == 0) return {};
    a_.set(r_, start);
    const uint32_t t = r_.cross(a_, word_, rvm::rightwards, rvm::Fencing::fenced, b_, &c_);
    return t == 0 ? Span{} : Span{c_.get(), b_.get(), t};
  }
  // The word on the left of a start mark (or on the right of an end mark)
  // inside the phrase: a word the fence keeps the scan from is none.
  Span left_of(uint32_t start) {
    if (start == 0) return {};
    a_.set(r_, start);
    const uint32_t t = r_.cross(a_, word_, rvm::leftwards, rvm::Fencing::fenced, b_, &c_);
    return t == 0 ? Span{} : Span{b_.get(), c_.get(), t};
  }
  Span right_of(uint32_t end) {
    if (end == 0) return {};
    a_.set(r_, end);
    const uint32_t t = r_.cross(a_, word_, rvm::rightwards, rvm::Fencing::fenced, b_, &c_);
    return t == 0 ? Span{} : Span{c_.get(), b_.get(), t};
  }
  // The n-th word to the left of (right of) a word, 1 the nearest.
  Span left(const Span& w, int n) {
    Span x = w;
    for (int i = 0; i < n && x; ++i) x = left_of(x.start);
    return x;
  }
  Span right(const Span& w, int n) {
    Span x = w;
    for (int i = 0; i < n && x; ++i) x = right_of(x.end);
    return x;
  }

  bool is(const Span& w, const rvm::use::Value& v) const { return w && r_.token_is(w.token, v); }
  template <class... V>
  bool is_any(const Span& w, const V&... v) const {
    return w && r_.token_is_any(w.token, v...);
  }
  int32_t level(const Span& w, const rvm::use::Field& f) const { return w ? r_.field(w.token, f) : 0; }

  // The boundary after (before) the word is one of the phrase.
  bool ends_phrase(const Span& w) const { return w && r_.boundary_over_marks(w.end, word_, phrase_); }
  bool begins_phrase(const Span& w) const { return w && r_.boundary_over_marks(w.start, word_, phrase_, rvm::Dir::left); }

  // The letters from `from` to `to` are the literals one after another.
  bool spells(uint32_t from, uint32_t to, std::initializer_list<const rvm::use::Text*> parts) {
    if (from == 0 || to == 0) return false;
    a_.set(r_, from);
    b_.set(r_, to);
    if (!r_.scan(a_, inp_, rvm::rightwards)) return false;
    for (const rvm::use::Text* t : parts)
      if (!r_.text(*t)) return false;
    return r_.at(b_);
  }
  bool spells(const Span& w, std::initializer_list<const rvm::use::Text*> parts) {
    return w && spells(w.start, w.end, parts);
  }
  bool spells(const Span& w, const rvm::use::Text& t) { return spells(w, {&t}); }
  // The letters from `from` rightwards begin with the literals.
  bool begins(uint32_t from, std::initializer_list<const rvm::use::Text*> parts) {
    if (from == 0) return false;
    a_.set(r_, from);
    if (!r_.scan(a_, inp_, rvm::rightwards)) return false;
    for (const rvm::use::Text* t : parts)
      if (!r_.text(*t)) return false;
    return true;
  }
  bool begins(const Span& w, const rvm::use::Text& t) { return w && begins(w.start, {&t}); }
  // Read leftwards from `from`, the letters are the literals (each written
  // back to front, the first one nearest); `reached` receives the mark the
  // reading stops at.
  bool back(uint32_t from, std::initializer_list<const rvm::use::Text*> parts, uint32_t* reached = nullptr) {
    if (from == 0) return false;
    a_.set(r_, from);
    if (!r_.scan(a_, inp_, rvm::leftwards)) return false;
    for (const rvm::use::Text* t : parts)
      if (!r_.text(*t)) return false;
    if (reached != nullptr) {
      r_.keep_scan(c_);
      *reached = c_.get();
    }
    return true;
  }
  // The same, and the letters end (leftwards) at a word boundary.
  bool back_to_word(uint32_t from, std::initializer_list<const rvm::use::Text*> parts, uint32_t* reached = nullptr) {
    uint32_t at = 0;
    if (!back(from, parts, &at)) return false;
    if (!r_.boundary_over_marks(at, inp_, word_, rvm::Dir::left)) return false;
    if (reached != nullptr) *reached = r_.context(at, word_, rvm::Dir::left);
    return true;
  }
  // The letters right after `from` are the literals and then a word
  // boundary follows.
  bool begins_to_word(uint32_t from, std::initializer_list<const rvm::use::Text*> parts) {
    if (!begins(from, parts)) return false;
    r_.keep_scan(c_);
    return r_.boundary_over_marks(c_.get(), inp_, word_);
  }

  // The word's first letter is upper case and its second lower case.
  bool capitalised(const Span& w, const rvm::use::Value& upper, const rvm::use::Value& lower) {
    if (!w) return false;
    a_.set(r_, w.start);
    return r_.scan(a_, inp_, rvm::rightwards) && r_.is(upper) && r_.over_token() && r_.is(lower);
  }

  bool in_set(const rvm::use::Set& s, uint32_t from, uint32_t to) {
    if (from == 0 || to == 0) return false;
    a_.set(r_, from);
    b_.set(r_, to);
    return r_.in_set(s, inp_, a_, b_);
  }
  bool in_set(const rvm::use::Set& s, const Span& w) { return w && in_set(s, w.start, w.end); }

  // Only marks lie between the two positions on the word stream.
  bool touching(uint32_t from, uint32_t to) const { return from != 0 && to != 0 && r_.only_marks_between(from, to, word_); }

 private:
  rvm::Rule& r_;
  int32_t word_, inp_, phrase_;
  rvm::PtrVar a_, b_, c_;
};

// The uses every handler of the walk shares: the phrase's words and
// letters, the current word, the leftmost word a step settled, the levels
// it writes and the rule that writes them.
#define STRESS_HANDLER_USES(X)                \
  X(Stream, word, "word")                     \
  X(Stream, inp, "inp")                       \
  X(Fence, phrase, "inton_phr")               \
  X(Field, stress_level, "word.stress_level") \
  X(Ptr, cur_start, "cur_word_start")         \
  X(Ptr, cur_end, "cur_word_end")             \
  X(Ptr, handled, "handled_word_start")       \
  X(Short, stressed, "stress_high")           \
  X(Short, unstressed, "unstressed")          \
  X(Short, reduced, "stress_default")         \
  X(Rule, mark, "mark_word_stress")

// A handler's reading of its words and its writes, over those uses.
template <class U>
struct Handler {
  rvm::Rule& r;
  const U& u;
  WordLook k;
  rvm::PtrVar p;
  Handler(rvm::Rule& rule, const U& uses)
      : r(rule), u(uses), k(rule, uses.word, uses.inp, uses.phrase), p(rule.ptr_local()) {}
  // The current word.
  Span w() { return k.at(u.cur_start.get(r)); }
  // mark_word_stress on the word that starts there (none: nothing).
  bool stress(uint32_t start, const rvm::use::Short& level) {
    if (start != 0) {
      p.set(r, start);
      r.call(u.mark, p, level);
    }
    return true;
  }
  bool stress(const Span& x, const rvm::use::Short& level) { return stress(x ? x.start : 0, level); }
  int32_t level(const Span& x) { return k.level(x, u.stress_level); }
  int32_t level(uint32_t start) { return level(k.at(start)); }
  bool unstressed(const Span& x) { return x && level(x) <= u.unstressed.get(r); }
};

}  // namespace enus61
