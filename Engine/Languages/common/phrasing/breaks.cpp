// Breaks inside a long stretch without punctuation, the same in every
// program that binds them. Every word before which a reader could pause
// gets a break priority (1 obligatory, 2 strong, 3 weaker, 4 weakest) from
// the language's break finders. Then the strongest breaks are made first,
// left to right, each only where the phrases on both sides keep enough
// words; every piece but the last becomes a phrase with a high boundary
// tone and its pause.
#include <algorithm>
#include <cstdlib>
#include <type_traits>

#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/common/phrasing/unpuncted_phrase.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common::phrasing {
namespace {

using phrase_words::end_of;
using phrase_words::kMaxWords;
using phrase_words::Reader;
using phrase_words::start_of;

// The number of words from one mark to the other.
template <class U>
int32_t words_between(rvm::Rule& r, const U& u, uint32_t from, uint32_t to, const rvm::PtrVar& a,
                      const rvm::PtrVar& b, const rvm::ShortVar& n) {
  if (from == 0 || to == 0) return 0;
  a.set(r, from);
  b.set(r, to);
  n.set(r, int16_t{0});
  r.call(u.count_words, a, b, n);
  return n.get();
}

// ---------------------------------------------------------------------------
// Potential breaks.

#define MARK_BREAKS_COMMON_USES(X)                   \
  X(Stream, inp, "inp")                              \
  X(Stream, word, "word")                            \
  X(Fence, phrase, "inton_phr")                      \
  X(Field, brk_priority, "word.brk_priority")        \
  X(Short, min_words, "min_words_for_brks")          \
  X(Short, min_from, "min_words_from_brk")           \
  X(Rule, count_words, "num_words_in_range")         \
  X(Rule, inside, "inside_orig_inp_token")           \
  X(Rule, obligatory, "find_lang_obligatory_phrase") \
  X(Rule, potential, "find_lang_potential_phrase")
#define MARK_BREAKS_USES(X)                          \
  MARK_BREAKS_COMMON_USES(X)                         \
  X(Text, hyphen, "breaks.no_break_after")           \
  X(Text, blank, "phrase.skip")
RVM_USES(MarkBreaksUses, MARK_BREAKS_USES);
// The French search asks every word but those inside one token as it was
// read: it has no rule for the marks that join words.
RVM_USES(FrenchMarkBreaksUses, MARK_BREAKS_COMMON_USES);

template <class U>
bool mark_potential_phrase_breaks(rvm::Rule& r, const U& u, rvm::PtrVar start, rvm::PtrVar end,
                                  rvm::ShortVar max_prio) {
  Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const rvm::PtrVar b = r.ptr_local(), e = r.ptr_local(), stop = r.ptr_local(), ca = r.ptr_local(),
                    cb = r.ptr_local();
  const rvm::ShortVar count = r.short_local();
  const rvm::ShortVar prio = r.short_local(0);
  if (start.get() == 0 || end.get() == 0) return false;
  const uint32_t first = w.after(start.get());
  if (first == 0 || w.exactly_words(start.get(), end.get(), 1)) return false;
  const int32_t n = words_between(r, u, start.get(), end.get(), ca, cb, count);
  int16_t most = 0;
  b.set(r, start.get());
  r.pointer_over_marks(b, u.word, rvm::rightwards, b);
  stop.set(r, end.get());
  r.pointer_over_marks(stop, u.word, rvm::rightwards, stop);
  for (int k = 0; k < kMaxWords && b.get() != 0 && !r.same(b, stop); ++k) {
    const uint32_t word = r.token_after(b.get(), u.word);
    if (word == 0 || r.only_marks_between(stop.get(), b.get(), u.word)) break;
    e.set(r, end_of(word));
    auto next = [&] {
      b.set(r, e.get());
      r.pointer_over_marks(b, u.word, rvm::rightwards, b);
    };
    // No break right after the marks that join words ("well-known").
    if constexpr (std::is_same_v<U, MarkBreaksUses>) {
      if (w.ends_before(b.get(), u.hyphen) ||
          (w.ends_before(b.get(), u.blank) && w.ends_before(w.b.get(), u.hyphen))) {
        next();
        continue;
      }
    }
    // Nor between the words of one token as it was read.
    if (r.call(u.inside, b)) {
      next();
      continue;
    }
    prio.set(r, 0);
    if (!r.call(u.obligatory, b, e, prio)) {
      if (n < u.min_words.get(r) || words_between(r, u, b.get(), end.get(), ca, cb, count) < u.min_from.get(r)) {
        next();
        continue;
      }
      r.call(u.potential, b, e, prio);
    }
    if (prio.get() != 0) {
      r.mark(u.brk_priority, prio.get(), b, e);
      most = std::max<int16_t>(most, static_cast<int16_t>(std::abs(prio.get())));
    }
    next();
  }
  if (most == 0) return false;
  max_prio.set(r, most);
  return true;
}

#define LANG_OBLIGATORY_USES(X)  \
  X(Short, language, "language") \
  X(Short, english, "english")   \
  X(Rule, eng, "find_eng_obligatory_phrase")
RVM_USES(LangObligatoryUses, LANG_OBLIGATORY_USES);

bool find_lang_obligatory_phrase(rvm::Rule& r, const LangObligatoryUses& u, rvm::PtrVar word_start,
                                 rvm::PtrVar word_end, rvm::ShortVar prio) {
  if (u.language.get(r) != u.english.get(r)) return true;
  return r.call(u.eng, word_start, word_end, prio);
}

#define LANG_POTENTIAL_USES(X)           \
  X(Short, language, "language")         \
  X(Short, english, "english")           \
  X(Ptr, start, "cur_word_start")        \
  X(Ptr, end, "cur_word_end")            \
  X(Short, priority, "break_priority")   \
  X(Rule, eng, "find_eng_potential_phrase")
RVM_USES(LangPotentialUses, LANG_POTENTIAL_USES);

bool find_lang_potential_phrase(rvm::Rule& r, const LangPotentialUses& u, rvm::PtrVar word_start,
                                rvm::PtrVar word_end, rvm::ShortVar prio) {
  if (u.language.get(r) != u.english.get(r)) return true;
  u.start.set(r, word_start.get());
  u.end.set(r, word_end.get());
  u.priority.set(r, prio.get());
  r.call(u.eng);
  // What a finder set before the search gave up is reported too.
  word_start.set(r, u.start.get(r));
  word_end.set(r, u.end.get(r));
  prio.set(r, u.priority.get(r));
  return true;
}

// ---------------------------------------------------------------------------
// Making the breaks.

#define INSERT_BREAKS_USES(X)                    \
  X(Stream, word, "word")                        \
  X(Stream, phrase, "inton_phr")                 \
  X(Field, brk_priority, "word.brk_priority")    \
  X(Short, max_level, "max_brk_level")           \
  X(Rule, count_words, "num_words_in_range")     \
  X(Rule, limits, "set_min_token_vals")          \
  X(Rule, absval, "absval")                      \
  X(Rule, insert_one, "insert_unpuncted_phrase")
RVM_USES(InsertBreaksUses, INSERT_BREAKS_USES);

// A form that marks the stretch's start (kMarkStart) first makes it a
// boundary of the phrase stream when breaks were made, so that the first
// piece is closed from there: a stretch whose start no phrase marks would
// otherwise keep its breaks and make no phrase.
template <bool kMarkStart>
bool insert_unpuncted_phrases_steps(rvm::Rule& r, const InsertBreaksUses& u, rvm::PtrVar start, rvm::PtrVar end,
                                    rvm::ShortVar max_level) {
  const rvm::PtrVar b = r.ptr_local(), stop = r.ptr_local(), ca = r.ptr_local(), cb = r.ptr_local(),
                    p = r.ptr_local(), q = r.ptr_local();
  const rvm::ShortVar count = r.short_local();
  const rvm::ShortVar level = r.short_local(), before = r.short_local(), after = r.short_local(),
                      value = r.short_local(), magnitude = r.short_local();
  if (start.get() == 0 || end.get() == 0) return true;
  const int16_t top = std::min<int16_t>(max_level.get(), u.max_level.get(r));
  auto priority_of = [&](uint32_t word) {
    value.set(r, static_cast<int16_t>(r.field(word, u.brk_priority)));
    r.call(u.absval, value, magnitude);
    return magnitude.get();
  };
  int made = 0;
  // The limits are asked for level by level into the same two variables: a
  // level the limit rule has no values for keeps the last level's.
  before.set(r, 0);
  after.set(r, 0);
  for (int16_t l = 1; l <= top; ++l) {
    level.set(r, l);
    r.call(u.limits, level, before, after);
    b.set(r, start.get());
    r.pointer_over_marks(b, u.word, rvm::rightwards, b);
    stop.set(r, end.get());
    r.pointer_over_marks(stop, u.word, rvm::rightwards, stop);
    for (int k = 0; k < kMaxWords && b.get() != 0 && !r.same(b, stop); ++k) {
      const uint32_t word = r.token_after(b.get(), u.word);
      if (word == 0 || r.only_marks_between(stop.get(), b.get(), u.word)) break;
      const uint32_t at = b.get();
      b.set(r, end_of(word));
      r.pointer_over_marks(b, u.word, rvm::rightwards, b);
      if (r.field(word, u.brk_priority) == 0 || priority_of(word) != l) continue;
      // Of neighbours as strong as the level, only the left one.
      if (const uint32_t left = r.token_before(r.context(at, u.word, rvm::Dir::left), u.word);
          left != 0 && r.field(left, u.brk_priority) != 0 && l >= priority_of(left))
        continue;
      // The phrase that holds the break keeps enough words on both sides.
      const uint32_t phrase_start = r.context(at, u.phrase, rvm::Dir::left);
      const uint32_t phrase_end = r.context(at, u.phrase, rvm::Dir::right);
      if (words_between(r, u, phrase_start, at, ca, cb, count) < before.get()) continue;
      if (after.get() != 0 && words_between(r, u, at, phrase_end, ca, cb, count) < after.get()) continue;
      r.add_mark(u.phrase, at);
      ++made;
    }
  }
  if constexpr (kMarkStart) {
    if (made >= 1 && !r.on_stream(start.get(), u.phrase)) r.add_mark(u.phrase, start.get());
  }
  // Every piece but the last becomes a phrase here.
  p.set(r, start.get());
  for (int k = 0; k < kMaxWords && made >= 1 && p.get() != 0; ++k) {
    if (!(r.scan(p, u.phrase, rvm::rightwards, rvm::unfenced) && r.over_mark() && r.keep_scan(q))) break;
    r.call(u.insert_one, p, q);
    --made;
    p.set(r, q.get());
  }
  start.set(r, p.get());
  return true;
}

bool insert_unpuncted_phrases(rvm::Rule& r, const InsertBreaksUses& u, rvm::PtrVar start, rvm::PtrVar end,
                              rvm::ShortVar max_level) {
  return insert_unpuncted_phrases_steps<false>(r, u, start, end, max_level);
}

#define INSERT_BREAK_USES(X)                      \
  X(Stream, inp, "inp")                           \
  X(Stream, word, "word")                         \
  X(Stream, phrase, "inton_phr")                  \
  X(Short, pause, "phr_pause")                    \
  X(Text, pause_mark, "breaks.pause_mark")        \
  X(Rule, values, "assign_unpuncted_phr_vals")    \
  X(Rule, insert, "insert_phrase")
RVM_USES(InsertBreakUses, INSERT_BREAK_USES);

bool insert_unpuncted_phrase(rvm::Rule& r, const InsertBreakUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  return close_unpuncted_phrase<InsertBreakUses>(r, u, start, end);
}

#define UNPUNCTED_VALS_USES(X)                     \
  X(Short, language, "language")                   \
  X(Short, english, "english")                     \
  X(TokenField, bound_tone, "currPhr.bound_tone")  \
  X(Value, hb, "inton_phr.bound_tone=hb")          \
  X(Rule, values, "assign_currPhr_vals")
RVM_USES(UnpunctedValsUses, UNPUNCTED_VALS_USES);

bool assign_unpuncted_phr_vals(rvm::Rule& r, const UnpunctedValsUses& u, rvm::PtrVar start, rvm::PtrVar) {
  if (u.language.get(r) == u.english.get(r)) u.bound_tone.set(r, u.hb.value);
  r.call(u.values, start);
  return true;
}

bool absval(rvm::Rule& r, const rvm::NoUses&, rvm::ShortVar value, rvm::ShortVar result) {
  const int16_t v = value.get();
  result.set(r, static_cast<int16_t>(v < 0 ? -v : v));
  return true;
}

}  // namespace

extern const rvm::SharedRule mark_potential_phrase_breaks_rule =
    rvm::shared_rule<mark_potential_phrase_breaks<MarkBreaksUses>, 16>("mark_potential_phrase_breaks");
namespace french_form {
extern const rvm::SharedRule mark_potential_phrase_breaks_rule =
    rvm::shared_rule<mark_potential_phrase_breaks<FrenchMarkBreaksUses>, 16>("mark_potential_phrase_breaks");
}  // namespace french_form
RVM_SHARED(find_lang_obligatory_phrase);
RVM_SHARED(find_lang_potential_phrase);
RVM_SHARED_LOCALS(insert_unpuncted_phrases, 16);
namespace finnish_form {
extern const rvm::SharedRule insert_unpuncted_phrases_rule =
    rvm::shared_rule<insert_unpuncted_phrases_steps<true>, 16>("insert_unpuncted_phrases");
}  // namespace finnish_form
RVM_SHARED(insert_unpuncted_phrase);
RVM_SHARED(assign_unpuncted_phr_vals);
RVM_SHARED(absval);

}  // namespace lang_common::phrasing
