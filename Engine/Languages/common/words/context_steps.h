// The neighbourhood of a word for the disambiguation tests: its neighbours
// on the word stream (a strict step is fenced from its first move, a
// lenient one may leave a boundary it starts on), the phrase boundaries at
// a position, the major phrase's edges, a word's last morph and the
// literal words next to a position.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "Engine/Languages/common/words/word_values.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::words {

enum class Start : uint8_t { strict, lenient };

class Near {
 public:
  // scratch: a pointer local of the rule that the literal tests use.
  Near(rvm::Rule& r, int32_t word, int32_t inp, int32_t phrase, int32_t morph, const rvm::PtrVar& scratch)
      : r_(r), word_(word), inp_(inp), phrase_(phrase), morph_(morph), scratch_(scratch) {}

  // Crosses the next word from at (moving at to its far edge); 0 when
  // there is none or the fence refuses the step.
  uint32_t step(const rvm::PtrVar& at, rvm::Dir d, Start s = Start::lenient) {
    return r_.cross(at, word_, d, s == Start::strict ? rvm::unfenced : rvm::Fencing::fenced, at);
  }
  // The same from a position, into at.
  uint32_t step_from(uint32_t from, const rvm::PtrVar& at, rvm::Dir d, Start s = Start::lenient) {
    at.set(r_, from);
    return step(at, d, s);
  }
  // The word token that starts at (or ends at) the position, without a step.
  uint32_t token(uint32_t at, rvm::Dir d) const { return r_.next_token(r_.context(at, word_), word_, d); }

  // An intonation-phrase boundary lies among the marks at the position.
  bool boundary(uint32_t at) const {
    return at != 0 && (r_.on_stream(at, phrase_) || r_.boundary_over_marks(at, word_, phrase_, rvm::Dir::right) ||
                       r_.boundary_over_marks(at, word_, phrase_, rvm::Dir::left));
  }
  // Only marks lie between the position and the mark on the word stream.
  bool reaches(uint32_t at, uint32_t mark) const {
    return at != 0 && mark != 0 && (r_.only_marks_between(at, mark, word_) || r_.only_marks_between(mark, at, word_));
  }
  // The word that ends at the position has an s morph last.
  template <class V>
  bool s_morph(uint32_t end, const V& s) const {
    return r_.token_is(r_.token_before(r_.context(end, morph_, rvm::Dir::left), morph_), s);
  }
  // Past the gap from the position in the direction: the mark next to the
  // word token there.
  uint32_t past_gap(uint32_t at, rvm::Dir d) const { return r_.last_mark(r_.context(at, word_, d), word_, d); }
  // The characters from the word next to the position (past the gap) in
  // the direction spell the literals, and the scan then stands on a word
  // boundary, or has only marks between it and one further on (after, when
  // given, gets where it stands). At the sentence's start the word stream
  // begins on a mark of its own left of the input's first mark: asking for
  // a word boundary on the mark itself, a word read there ("To digest it")
  // would be no word of its own, though the same word after anything at
  // all ("Then to digest it", a voice's settings before the text) is.
  bool literal_word(const rvm::PtrVar& at, std::initializer_list<const rvm::use::Text*> parts, rvm::Dir d,
                    const rvm::PtrVar* after = nullptr) {
    scratch_.set(r_, past_gap(at.get(), d));
    if (!r_.scan(scratch_, inp_, d)) return false;
    for (const rvm::use::Text* t : parts)
      if (!r_.text(*t)) return false;
    const rvm::PtrVar& reached = after != nullptr ? *after : scratch_;
    return r_.keep_scan(reached) && r_.boundary_over_marks(reached.get(), inp_, word_, d);
  }
  // The characters next to the word before the position (past the gap),
  // read leftwards, spell the literal; no boundary is asked for.
  bool ends_before(uint32_t at, const rvm::use::Text& t) {
    scratch_.set(r_, past_gap(at, rvm::leftwards));
    return r_.scan(scratch_, inp_, rvm::leftwards) && r_.text(t);
  }
  // The word from start to end is exactly the literal.
  template <class P>
  bool spelled(const P& start, uint32_t end, const rvm::use::Text& t) {
    if (!(r_.scan(start, inp_, rvm::rightwards) && r_.text(t) && r_.keep_scan(scratch_))) return false;
    return scratch_.get() == end || r_.only_marks_between(scratch_.get(), end, inp_);
  }

 private:
  rvm::Rule& r_;
  int32_t word_;
  int32_t inp_;
  int32_t phrase_;
  int32_t morph_;
  rvm::PtrVar scratch_;
};

// The rows of a use-list that the current word's frame below reads: the
// streams, the word values, the s morph, the pass and the current word.
#define CURRENT_WORD_USES(X)                   \
  X(Stream, inp, "inp")                        \
  X(Stream, word, "word")                      \
  X(Stream, morph, "morph")                    \
  X(Stream, phrase, "inton_phr")               \
  WORD_VALUES(X)                               \
  X(Value, m_s, "morph.type=s")                \
  X(Short, gcat_mode, "gcat_mode")             \
  X(Short, gcat_mode_two, "gcat_mode_two")     \
  X(Ptr, cur_start, "word_start")              \
  X(Ptr, cur_end, "word_end")

// The current word of a disambiguation rule: its token, its neighbours
// (a and b keep the far edges of the last ones found), the pass, marks.
template <class U>
struct CurrentWord {
  rvm::Rule& r;
  const U& u;
  rvm::PtrVar a, b;
  Near near;

  CurrentWord(rvm::Rule& rule, const U& uses)
      : r(rule), u(uses), a(rule.ptr_local()), b(rule.ptr_local()),
        near(rule, uses.word, uses.inp, uses.phrase, uses.morph, rule.ptr_local()) {}

  uint32_t start() const { return u.cur_start.get(r); }
  uint32_t end() const { return u.cur_end.get(r); }
  uint32_t self() const { return near.token(start(), rvm::rightwards); }
  bool is(uint32_t t, const rvm::use::Value& v) const { return r.token_is(t, v); }
  bool first_pass() const { return u.gcat_mode.get(r) == 1; }
  bool last_pass() const { return u.gcat_mode.get(r) == u.gcat_mode_two.get(r); }
  // The previous and next words, into a and b.
  uint32_t prev(Start s = Start::lenient) { return near.step_from(start(), a, rvm::leftwards, s); }
  uint32_t next(Start s = Start::lenient) { return near.step_from(end(), b, rvm::rightwards, s); }
  bool mark(const rvm::use::Value& v) { return r.mark(v, u.cur_start, u.cur_end); }
};

// The rows of a context test's use-list: the current word's, the major
// phrase's edges, the previous word, the sentence's start.
#define CONTEXT_USES(X)                        \
  CURRENT_WORD_USES(X)                         \
  X(Ptr, major_start, "phrase_start")          \
  X(Ptr, major_end, "phrase_end")              \
  X(Ptr, left1_start, "prev_word_start")       \
  X(Ptr, left1_end, "prev_word_end")           \
  X(Ptr, sentence_start, "sentence_start")     \
  X(Ptr, null_ptr, "null_ptr")

// The frame of a context test: the current word (or the word given), its
// neighbours and the pass.
template <class U>
struct Context : CurrentWord<U> {
  using CurrentWord<U>::r;
  using CurrentWord<U>::u;
  using CurrentWord<U>::near;
  using CurrentWord<U>::start;
  using CurrentWord<U>::end;
  using CurrentWord<U>::is;
  rvm::PtrVar c;

  Context(rvm::Rule& rule, const U& uses) : CurrentWord<U>(rule, uses), c(rule.ptr_local()) {}

  // The previous and next words of the current word, at on their far edge.
  uint32_t prev(const rvm::PtrVar& at, Start s = Start::lenient) { return near.step_from(start(), at, rvm::leftwards, s); }
  uint32_t next(const rvm::PtrVar& at, Start s = Start::lenient) { return near.step_from(end(), at, rvm::rightwards, s); }
  // Skips adverbs and not words from at; the first other word (at before
  // it), or 0.
  uint32_t past_adverbs(const rvm::PtrVar& at, rvm::Dir d, Start s = Start::lenient) {
    for (int n = 0; n < rvm::Rule::kScanSteps; ++n) {
      const uint32_t keep = at.get();
      const uint32_t t = near.step(at, d, s);
      if (!r.token_is_any(t, u.c_adv, u.c_not)) {
        at.set(r, keep);
        return t == 0 ? 0 : near.step(at, d, s);
      }
    }
    return 0;
  }
  // The position begins the major phrase, alone or after a conjunction
  // that does.
  bool opens_major(const rvm::PtrVar& at) {
    if (near.reaches(at.get(), u.major_start.get(r))) return true;
    return r.token_is(near.step(at, rvm::leftwards, Start::strict), u.c_conj) && near.reaches(at.get(), u.major_start.get(r));
  }
};

}  // namespace lang_common::words
