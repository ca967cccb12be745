// What the phrase-stress rules read and write around a word: the values
// they test, the word's neighbours (from the category pass's reader), and
// a word's stress marked through the program's stress rule.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "Engine/Languages/frfr61/disambiguation/around.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::phrase_stress {

#define PHRASE_STRESS_VALUES(X)                  \
  FREN_WORD_VALUES(X)                            \
  X(Fence, fence, "inton_phr")                   \
  X(Field, stress_level, "word.stress_level")    \
  X(Value, dem, "word.category=dem")             \
  X(Value, ni, "word.cat2=ni")                   \
  X(Value, connect, "word.cat2=connect")         \
  X(Value, presen, "word.cat2=presen")           \
  X(Value, ca, "word.cat2=ca")                   \
  X(Value, poss, "word.cat2=poss")               \
  X(Value, place, "word.cat2=place")             \
  X(Value, tim, "word.cat2=tim")                 \
  X(Value, disj, "word.cat3=disj")               \
  X(Value, compare, "word.cat3=compare")         \
  X(Value, reldet, "word.cat3=reldet")           \
  X(Value, encl, "word.clitic=encl")             \
  X(Text, joining, "phrase_stress.joining")      \
  X(Rule, mark_stress, "mark_word_stress")       \
  X(Rule, demote, "demote_word")

using disambiguation::Around;

// A word's stress marked or lowered at its token's left edge; the rules
// ignore what the stress rules answer.
template <class U>
struct Marker {
  rvm::Rule& r;
  const U& u;
  rvm::PtrVar at;
  rvm::ShortVar level;

  Marker(rvm::Rule& rule, const U& uses) : r(rule), u(uses), at(rule.ptr_local()), level(rule.short_local()) {}

  void mark(uint32_t word, int16_t value) {
    if (word == 0) return;
    at.set(r, rvm::tok_left(word));
    level.set(r, static_cast<int32_t>(value));
    r.call(u.mark_stress, at, level);
  }
  void demote(uint32_t word, int16_t value) {
    if (word == 0) return;
    at.set(r, rvm::tok_left(word));
    level.set(r, static_cast<int32_t>(value));
    r.call(u.demote, at, level);
  }
};

// The word at a rule's start mark and the words around it: k words away
// in the phrase (nearest 0), or the next and previous word, in the phrase
// or read across its boundaries.
template <class U>
struct AtWord {
  rvm::Rule& r;
  const U& u;
  Around<U> a;
  Marker<U> m;
  uint32_t w;

  AtWord(rvm::Rule& rule, const U& uses, const rvm::PtrVar& start)
      : r(rule), u(uses), a(rule, uses), m(rule, uses), w(a.self(start.get())) {}

  bool is(uint32_t t, const rvm::use::Value& v) const { return a.is(t, v); }
  template <class... V>
  bool any(uint32_t t, const V&... v) const {
    return t != 0 && (a.is(t, v) || ...);
  }
  int level(uint32_t t) const { return r.field(t, u.stress_level); }
  uint32_t next(uint32_t t, bool in_phrase = true) const { return a.after_token(t, in_phrase); }
  uint32_t prev(uint32_t t, bool in_phrase = true) const { return a.before_token(t, in_phrase); }
  uint32_t before(int k) const {
    uint32_t t = w;
    for (int i = 0; i <= k && t != 0; ++i) t = prev(t);
    return t;
  }
  uint32_t after(int k) const {
    uint32_t t = w;
    for (int i = 0; i <= k && t != 0; ++i) t = next(t);
    return t;
  }
};

// The number words of a series around a word: a number directly after a
// word, or after the series' connector (vingt et un); whether a number
// after a number opens a series of its own (the mark right before it and,
// further left, the left-context word starting at a word boundary: "soit,
// trois"); and a run of numbers closed by a unit word and, further on, the
// mark. Both French programs' series rules read them.
template <class U>
struct NumberWords {
  // How far a text search walks the characters.
  static constexpr int kCharLook = 64;

  AtWord<U>& s;
  const rvm::use::Text& connector;
  const rvm::use::Text& mark;

  uint32_t number(uint32_t t) const { return s.is(t, s.u.num) ? t : 0u; }
  uint32_t plain_after(uint32_t t) const { return t == 0 ? 0u : number(s.next(t)); }
  // The number after the connector that follows the word, at the next
  // word boundary.
  uint32_t after_connector(uint32_t t) {
    uint32_t reached = 0;
    if (t == 0 || !s.a.reads(rvm::tok_right(t), rvm::rightwards, {&connector}, true, &reached)) return 0;
    return number(s.a.near.token(reached, rvm::rightwards));
  }
  uint32_t after(uint32_t t) {
    if (const uint32_t x = after_connector(t)) return x;
    return plain_after(t);
  }
  // The mark character right before the word's start and the left-context
  // word further left, beginning at a word boundary.
  bool left_context(uint32_t start, const rvm::use::Text& context) {
    const uint32_t c = s.a.char_before(start);
    if (c == 0 || !s.r.token_named(c, mark)) return false;
    uint32_t at = rvm::tok_left(c);
    for (int k = 0; k < kCharLook && at != 0; ++k) {
      if (s.r.on_stream(at, s.u.word) && s.a.reads(at, rvm::rightwards, {&context})) return true;
      const uint32_t before = s.a.char_before(at);
      at = before == 0 ? 0 : rvm::tok_left(before);
    }
    return false;
  }
  // The mark character at or after a position within the look, and the
  // position right after it.
  uint32_t mark_after(uint32_t from) {
    uint32_t at = from;
    for (int k = 0; k < kCharLook && at != 0; ++k) {
      uint32_t reached = 0;
      if (s.a.reads(at, rvm::rightwards, {&mark}, false, &reached)) return reached;
      const uint32_t c = s.a.char_after(at);
      if (c == 0) return 0;
      at = rvm::tok_right(c);
    }
    return 0;
  }
  // The next point of the word stream after a position.
  uint32_t word_point_after(uint32_t at) const {
    const uint32_t t = s.a.near.token(at, rvm::rightwards);
    return t == 0 ? at : rvm::tok_left(t);
  }
  // From the word, a run of numbers (each may follow the connector), then
  // a word that opens with one of the units, then the mark further on: the
  // series ends at the word point after the mark. matched tells whether
  // the run was found; last is the word before the series' last word (the
  // run's words up to it lose their stress), 0 when there is none.
  struct UnitRun {
    bool matched = false;
    uint32_t last = 0;
    uint32_t end = 0;
  };
  UnitRun unit_run(uint32_t w, std::initializer_list<const rvm::use::Text*> units) {
    UnitRun run;
    uint32_t last = w;
    for (int k = 0; k < rvm::Rule::kScanSteps; ++k) {
      const uint32_t x = after(last);
      if (x == 0) break;
      last = x;
    }
    const uint32_t unit = s.next(last);
    if (unit == 0) return run;
    uint32_t unit_end = 0;
    for (const rvm::use::Text* t : units)
      if (unit_end == 0) s.a.reads(rvm::tok_left(unit), rvm::rightwards, {t}, false, &unit_end);
    if (unit_end == 0) return run;
    const uint32_t after_mark = mark_after(unit_end);
    if (after_mark == 0) return run;
    run.matched = true;
    run.end = word_point_after(after_mark);
    const uint32_t before_end = s.a.near.token(run.end, rvm::leftwards);
    run.last = before_end == 0 ? 0 : s.prev(before_end);
    return run;
  }
};

}  // namespace frfr61::phrase_stress
