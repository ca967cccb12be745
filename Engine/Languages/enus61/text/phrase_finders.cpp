// The English questions and break finders of the phrase rules: the
// wh-question and the alternative question, the words that pick up a
// phrase, the wh-word and conjunction breaks and the infinitive after be.
#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

using lang_common::phrasing::phrase_words::kMaxWalk;
using lang_common::phrasing::phrase_words::move_right_over_marks;

// Whether the literal's characters follow the position and end where a
// word ends.
template <class U, class P>
bool word_is_text(rvm::Rule& r, const U& u, const P& at, const rvm::use::Text& t, const rvm::PtrVar& scratch) {
  // The literal is matched on the character stream, and scratch is left at the position where it
  // ends, so callers lose whatever they kept there. The template reads u.inp and u.word, so the
  // uses list of a calling rule has to declare both.
  if (!(r.scan(at, u.inp, rvm::rightwards) && r.text(t) && r.keep_scan(scratch))) return false;
  // Matching characters alone would also accept a longer word that merely begins with the literal.
  // The second attempt looks leftwards, so a word boundary on the other side of intervening marks
  // still counts.
  return r.boundary_over_marks(scratch.get(), u.inp, u.word) ||
         r.boundary_over_marks(scratch.get(), u.inp, u.word, rvm::leftwards);
}

// Each entry gives a kind, the member through which the rule reaches it and the name it is bound
// to. The pick_up entry carries the name of a function defined further down, so the two have to be
// renamed together.
#define ENG_WH_USES(X)                    \
  X(Stream, inp, "inp")                   \
  X(Stream, word, "word")                 \
  X(Value, prep, "word.category=prep")    \
  X(Value, wh, "word.category=wh")        \
  X(Text, opening, "question.wh_opening") \
  X(Rule, pick_up, "is_pick_up_word")
RVM_USES(EngWhUses, ENG_WH_USES);

// Skips up to two leading prepositions or pick-up words, then decides on the word it has reached.
// With a preposition, a pick-up word and a wh-word in a row, both turns are spent on skipping and
// the final category test accepts the third word.
bool isit_eng_WH(rvm::Rule& r, const EngWhUses& u, rvm::PtrVar start) {
  const rvm::PtrVar p = r.ptr_local(), q = r.ptr_local(), scratch = r.ptr_local();
  auto word_end_after = [&](const rvm::PtrVar& from, const rvm::PtrVar& to) {
    return r.scan(from, u.word, rvm::rightwards) && r.token_next(u.word) && r.over_token() && r.keep_scan(to);
  };
  auto word_is = [&](const rvm::use::Value& v) {
    return r.scan(p, u.word, rvm::rightwards) && r.token_next(u.word) && r.is(v);
  };
  // From here on p marks the start of the word under test and q its end; the pick-up rule needs
  // both.
  if (word_end_after(start, q)) p.set(r, start.get());
  for (int i = 1; i <= 2; ++i) {
    if (word_is(u.prep) || r.call(u.pick_up, p, q)) {
      const rvm::PtrVar n = scratch;
      // The pair moves only when a further word exists. Otherwise p stays on the last word, which
      // the next turn or the final test looks at again.
      if (word_end_after(q, n)) {
        p.set(r, q.get());
        q.set(r, n.get());
      }
      continue;
    }
    // The opening literal is tried only on a word that is not skipped, and only while a turn is
    // left. After two skips the wh category alone decides.
    if (word_is_text(r, u, p, u.opening, scratch)) return true;
    break;
  }
  return word_is(u.wh);
}

#define ENG_ALT_USES(X)                            \
  X(Stream, inp, "inp")                            \
  X(Stream, word, "word")                          \
  X(Value, conj, "word.category=conj")             \
  X(Text, conjunction, "question.alt_conjunction")
RVM_USES(EngAltUses, ENG_ALT_USES);

// Walks word by word from start to end and succeeds at the first word that is both tagged as a
// conjunction and spelled as the literal.
bool isit_eng_Alt(rvm::Rule& r, const EngAltUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  const rvm::PtrVar w = r.ptr_local(), stop = r.ptr_local(), scratch = r.ptr_local();
  w.set(r, start.get());
  move_right_over_marks(r, w, u.word);
  stop.set(r, end.get());
  // Both w and stop are moved over marks in the same way. Without this, marks at the end of the
  // span could keep the two from meeting, and the walk would run on past the end.
  move_right_over_marks(r, stop, u.word);
  for (int steps = 0; steps < kMaxWalk && w.get() != 0 && !r.same(w, stop); ++steps) {
    if (r.scan(w, u.word, rvm::rightwards) && r.token_next(u.word) && r.is(u.conj) &&
        word_is_text(r, u, w, u.conjunction, scratch))
      return true;
    if (!(r.scan(w, u.word, rvm::rightwards) && r.over_token() && r.keep_scan(w))) break;
    move_right_over_marks(r, w, u.word);
  }
  return false;
}

#define PICK_UP_USES(X)                \
  X(Stream, inp, "inp")                \
  X(Stream, word, "word")              \
  X(Value, coord, "word.subcat=coord") \
  X(Set, words, "pick_up_words")
RVM_USES(PickUpUses, PICK_UP_USES);

// A coordinating tag is enough by itself. Otherwise the characters between the two positions are
// looked up in the word set, which needs both ends to be nonzero.
bool is_pick_up_word(rvm::Rule& r, const PickUpUses& u, rvm::PtrVar word_start, rvm::PtrVar word_end) {
  if (r.scan(word_start, u.word, rvm::rightwards) && r.token_next(u.word) && r.is(u.coord)) return true;
  return word_start.get() != 0 && word_end.get() != 0 && r.in_set(u.words, u.inp, word_start, word_end);
}

// ---------------------------------------------------------------------------
// Break finders: the wh-word, the conjunction, the infinitive after be.

#define WH_WORD_USES(X)                \
  X(Stream, inp, "inp")                \
  X(Stream, word, "word")              \
  X(Fence, phrase, "inton_phr")        \
  X(Value, wh, "word.category=wh")     \
  X(Value, prep, "word.category=prep") \
  X(Value, not_, "word.category=not")  \
  X(Value, verb, "word.category=verb") \
  X(Value, ing, "word.subcat=ing")     \
  X(Ptr, start, "cur_word_start")      \
  X(Ptr, end, "cur_word_end")          \
  X(Short, priority, "break_priority") \
  X(Text, lit3, "wh_word.lit3")        \
  X(Text, lit5, "wh_word.lit5")
RVM_USES(WhWordUses, WH_WORD_USES);

// Accepts a break before a wh-word and grades it by its neighbours. The first matching case wins,
// so the order of the tests matters. The cases that return plain true leave break_priority as the
// caller had it.
bool wh_word(rvm::Rule& r, const WhWordUses& u) {
  auto word = [&](const rvm::use::Ptr& from, rvm::Dir d, const rvm::use::Value& v) {
    return r.scan(from, u.word, d) && r.token_next(u.word) && r.is(v);
  };
  auto begins = [&](const rvm::use::Text& t) { return r.scan(u.start, u.inp, rvm::rightwards) && r.text(t); };
  if (!word(u.start, rvm::rightwards, u.wh)) return false;
  if (word(u.start, rvm::leftwards, u.prep)) return true;
  if (word(u.end, rvm::rightwards, u.not_)) return u.priority.set(r, int16_t{2});
  if (begins(u.lit3) || begins(u.lit5)) return true;
  // This test has to precede the verb test: a word tagged both as ing and as verb gets priority 4
  // here, while the verb case would leave the priority unchanged.
  if (word(u.start, rvm::leftwards, u.ing)) return u.priority.set(r, int16_t{4});
  if (word(u.start, rvm::leftwards, u.verb)) return true;
  return u.priority.set(r, int16_t{3});
}

#define OBLIGATORY_USES(X)              \
  X(Stream, inp, "inp")                 \
  X(Stream, word, "word")               \
  X(Stream, phrase, "inton_phr")        \
  X(Value, coord, "word.subcat=coord")  \
  X(Value, wh, "word.category=wh")      \
  X(Field, category, "word.category")   \
  X(Ptr, major_start, "span_mark")      \
  X(Ptr, major_end, "major_phrase_end") \
  X(Text, and_, "obligatory.and")       \
  X(Text, or_, "obligatory.or")         \
  X(Text, n, "obligatory.n")
RVM_USES(ObligatoryUses, OBLIGATORY_USES);

// Here before and after are the two edges of the conjunction. On success found becomes 1; on
// failure it is not written, so the caller must give it a starting value.
bool find_eng_obligatory_phrase(rvm::Rule& r, const ObligatoryUses& u, rvm::PtrVar before, rvm::PtrVar after,
                                rvm::ShortVar found) {
  auto boundary = [&](uint32_t m) { return m != 0 && r.boundary_over_marks(m, u.word, u.phrase); };
  // A conjunction that already begins a phrase needs no further boundary, and one that ends the
  // major phrase has nothing to join.
  if (before.get() == 0 || boundary(before.get())) return false;
  if (after.get() == u.major_end.get(r)) return false;
  if (!(r.scan(before, u.word, rvm::rightwards) && r.token_next(u.word) && r.is(u.coord))) return false;
  const rvm::PtrVar p = r.ptr_local();
  // a. The conjunction closes its phrase, alone or with a wh-word.
  if (r.scan(after, u.word, rvm::rightwards)) {
    // A wh-word after the conjunction is stepped over, so p lands behind it; otherwise p stays at
    // the conjunction's end. A phrase boundary at p then settles the matter.
    if (r.token_next(u.word) && r.is(u.wh)) {
      r.over_token();
      r.keep_scan(p);
    } else {
      p.set(r, after.get());
    }
    if (boundary(p.get())) return found.set(r, int16_t{1});
  }
  // b. The same category on both sides of the boundary before the word
  // before the conjunction and after the conjunction.
  auto spelled = [&](auto&& match) { return r.scan(before, u.inp, rvm::rightwards) && match() && r.at(after); };
  const bool conjunction = spelled([&] { return r.text(u.and_); }) || spelled([&] { return r.text(u.or_); }) ||
                           spelled([&] { return r.text(u.n) && r.text(u.or_); });
  if (!conjunction) return false;
  const rvm::PtrVar w1 = r.ptr_local(), w0 = r.ptr_local();
  auto word_start_left = [&](const rvm::PtrVar& from, const rvm::PtrVar& to) {
    return r.scan(from, u.word, rvm::leftwards) && r.token_next(u.word) && r.over_token() && r.keep_scan(to);
  };
  // w1 becomes the start of the word before the conjunction. It may not open the major phrase,
  // because another word is needed to its left for the comparison.
  if (!word_start_left(before, w1) || r.same(w1, u.major_start)) return false;
  if (!boundary(w1.get()) && !r.boundary_over_marks(w1.get(), u.word, u.phrase, rvm::leftwards)) return false;
  if (!word_start_left(w1, w0)) return false;
  auto category = [&](const rvm::PtrVar& at) {
    return r.scan(at, u.word, rvm::rightwards) && r.token_next(u.word) ? r.field(r.token_at_scan(u.word), u.category)
                                                                       : -1;
  };
  // For words A, B, conjunction, C with a phrase boundary between A and B, c0, c1 and c2 belong to
  // A, B and C. Categories 3, 3, 3 give a match, while 3, 3, 5 do not. A missing token yields -1,
  // and the c1 < 0 test keeps several missing tokens from passing as equal.
  const int32_t c1 = category(w1), c0 = category(w0), c2 = category(after);
  if (c1 < 0 || c1 != c0 || c1 != c2) return false;
  return found.set(r, int16_t{1});
}

#define AFTER_BE_USES(X)               \
  X(Stream, inp, "inp")                \
  X(Stream, word, "word")              \
  X(Value, be, "word.subcat=be")       \
  X(Value, prep, "word.category=prep") \
  X(Value, inf, "word.subcat=inf")     \
  X(Ptr, start, "cur_word_start")      \
  X(Short, priority, "break_priority") \
  X(Text, to, "be_break.to")
RVM_USES(AfterBeUses, AFTER_BE_USES);

// Looks left for a form of be, then tests the current word by spelling and by tags; the priority
// is written only when all of these hold.
bool phrase_break_after_be(rvm::Rule& r, const AfterBeUses& u) {
  if (!(r.scan(u.start, u.word, rvm::leftwards) && r.token_next(u.word) && r.is(u.be))) return false;
  // The word itself spells the infinitive marker and is tagged as one.
  if (!(r.scan(u.start, u.inp, rvm::rightwards) && r.text(u.to))) return false;
  // The spelling test ran on the character stream, so a new scan on the word stream is needed.
  // Both tags must sit on the same token, which keeps out a plain preposition with the same
  // spelling.
  if (!(r.scan(u.start, u.word, rvm::rightwards) && r.token_next(u.word) && r.is(u.prep) && r.is(u.inf))) return false;
  return u.priority.set(r, int16_t{2});
}

}  // namespace

RVM_SHARED(isit_eng_WH);
RVM_SHARED(isit_eng_Alt);
RVM_SHARED(is_pick_up_word);
RVM_SHARED(wh_word);
RVM_SHARED(find_eng_obligatory_phrase);
RVM_SHARED(phrase_break_after_be);

}  // namespace enus61
