// Definite articles and demonstratives in the phrase: unstressed before
// their noun, stressed where they stand for a noun themselves ("dies und
// das", "Was ist das für ein Auto?", "Wer ist das denn?", "genau das, was
// ..."), open a clause before its verb, or close a phrase that a relative
// clause follows ("mit dem, der ...").
#include "Engine/Languages/dede61/stress/word_context.h"
#include "Engine/Languages/dede61/stress/stress_rules.h"

namespace dede61::stress {
namespace definite_rules {
namespace {

using lang_common::phrasing::phrase_words::word_after;
using lang_common::phrasing::phrase_words::word_before;
using word_context::Context;
using rvm::PtrVar;
using rvm::Rule;
using rvm::use::Text;

#define DEFINITES_DER_USES(X)                   \
  STRESS_PHRASE_CONTEXT_USES(X)                 \
  X(Value, wie, "word.subcat=wie")              \
  X(Value, so, "word.subcat=so")                \
  X(Ptr, sentence_end, "sentence_stop")         \
  X(Ptr, major_end, "major_phrase_end")         \
  X(Text, und, "definite.und")                  \
  X(Text, als, "definite.als")                  \
  X(Text, sogar, "definite.sogar")              \
  X(Text, auch, "definite.auch")                \
  X(Text, nur, "definite.nur")                  \
  X(Text, d, "definite.d")                      \
  X(Texts, d_endings, kDefiniteEndings)         \
  X(Text, was, "definite.was")                  \
  X(Text, fuer, "definite.fuer")                \
  X(Text, denn, "wh_words.denn")                \
  X(Text, das_backwards, "definite.sad")        \
  X(Text, comma_was, "definite.comma_was")      \
  X(Rule, before_rel, "unfunct_det_before_rel")
// The second ending and "denn" are the question-word rule's own.
constexpr char kDefiniteEndings[] = "definite.er wh_words.as definite.ie";
RVM_USES(DefiniteUses, DEFINITES_DER_USES);

// The five characters after the word's end on the input spell the
// literal, and a word boundary follows them.
bool followed_by(Rule& r, const DefiniteUses& u, uint32_t end, const Text& t) {
  uint32_t at = end;
  for (int k = 0; k < t.count; ++k) {
    const uint32_t x = r.token_after(at, u.inp);
    if (x == 0 || r.token_name(x, u.inp) != t.data()[k]) return false;
    at = rvm::tok_right(x);
  }
  return r.on_stream(at, u.word) || r.boundary_over_marks(at, u.inp, u.word) ||
         r.boundary_over_marks(at, u.inp, u.word, rvm::Dir::left);
}

// Step 7c: the word closes its phrase, not the sentence, after sein and
// one or more stressed words, and ", was" follows ("Das ist genau das,
// was ...").
bool before_relative_was(Rule& r, const DefiniteUses& u, const Context& w, uint32_t phrase_end) {
  if (!w.same_place(w.at(0).end, phrase_end) || w.same_place(phrase_end, u.sentence_end.get(r))) return false;
  if (!w.spelled_backwards(0, u.das_backwards)) return false;
  // Across as many stressed words as there are, then back one at a time
  // to a form of sein.
  int crossed = 0;
  while (w.stressed(-1 - crossed)) ++crossed;
  bool found = false;
  for (int k = crossed; k >= 1 && !found; --k) found = w.is(-1 - k, u.be);
  return found && followed_by(r, u, w.at(0).end, u.comma_was);
}

// Step 7: der, das, die; later tests are not for them.
bool three_letter_definite(Rule& r, const DefiniteUses& u, Context& w, uint32_t phrase_end) {
  if (w.is(-1, u.be) && w.spelled(-2, u.was) && w.spelled(1, u.fuer) && w.is(2, u.indef)) return w.mark(0, 1);
  if (w.is(-1, u.be) && w.is(-2, u.wh) && w.spelled(1, u.denn) && w.last(1)) return w.mark(0, 1);
  if (before_relative_was(r, u, w, phrase_end)) return w.mark(0, 1);
  return true;
}

// The first test that holds decides; every definite or demonstrative
// succeeds.
bool unfunct_der_and_dieser_words(Rule& r, const DefiniteUses& u, PtrVar word_start, PtrVar, PtrVar prev1_start,
                                  PtrVar, PtrVar, PtrVar, PtrVar, PtrVar, PtrVar, PtrVar, PtrVar, PtrVar phrase_end) {
  Context w(r, u, word_start.get());
  if (!(w.is(0, u.def) || w.is(0, u.dem))) return false;
  if ((w.spelled(-1, u.und) || w.spelled(-1, u.als)) && (w.last(0) || (w.is(1, u.be) && w.last(1))))
    return w.mark(0, 1);
  if ((w.spelled(-1, u.sogar) || w.spelled(-1, u.auch)) && w.first_after_coord(-1, u.coord) &&
      w.is_any(1, u.verb, u.aux))
    return w.mark(0, 1);
  // "ein Mann wie dieser kommt", "so ein Ding wie dieses ist".
  if (w.is(-1, u.wie) && (w.is(-2, u.noun) || (w.is(-2, u.so) && w.is(-3, u.noun))) && w.is(0, u.dem) &&
      w.is(1, u.verb))
    return w.mark(0, 1);
  if (prev1_start.get() != 0 && w.spelled(-1, u.nur) && w.is_any(1, u.noun, u.verb, u.aux)) return w.mark(0, 1);
  if (!w.same_place(phrase_end.get(), u.major_end.get(r)) && w.last(0) && w.is(0, u.def)) {
    w.c.set(r, phrase_end.get());
    if (r.call(u.before_rel, word_start, w.c)) return w.mark(0, 1);
  }
  for (const Text& ending : u.d_endings)
    if (w.spelled(0, {&u.d, &ending})) return three_letter_definite(r, u, w, phrase_end.get());
  if (w.first_after_coord(0, u.coord) && w.is_any(1, u.aux, u.verb) && w.is_any(2, u.pro, u.pro2, u.det, u.dem, u.noun))
    return w.mark(0, 1);
  return true;
}

#define DEFINITES_BEFORE_REL_USES(X)                     \
  X(Stream, word, "word") X(Stream, phrase, "inton_phr") \
  GERMAN_WORD_VALUES(X)
RVM_USES(DetBeforeRelUses, DEFINITES_BEFORE_REL_USES);

// The phrase's last word after a coordinator or a preposition, and the
// next intonation phrase opens with a relative (der, welcher), directly
// or after a preposition. Looks past the phrase, so it has no fence.
bool unfunct_det_before_rel(Rule& r, const DetBeforeRelUses& u, PtrVar, PtrVar phrase_end) {
  if (phrase_end.get() == 0) return false;
  const uint32_t next_phrase = r.token_after(r.context(phrase_end.get(), u.phrase), u.phrase);
  if (next_phrase == 0) return false;
  const uint32_t last = word_before(r, u.word, phrase_end.get());
  const uint32_t before_last = last == 0 ? 0 : word_before(r, u.word, rvm::tok_left(last));
  if (before_last == 0 || !(r.token_is(before_last, u.coord) || r.token_is(before_last, u.prep))) return false;
  const uint32_t first = word_after(r, u.word, rvm::tok_left(next_phrase));
  if (first == 0) return false;
  if (r.token_is(first, u.def) || r.token_is(first, u.welch)) return true;
  if (!r.token_is(first, u.prep)) return false;
  const uint32_t second = word_after(r, u.word, rvm::tok_right(first));
  return second != 0 && (r.token_is(second, u.def) || r.token_is(second, u.welch));
}

}  // namespace
}  // namespace definite_rules

using definite_rules::unfunct_der_and_dieser_words;
using definite_rules::unfunct_det_before_rel;

RVM_SHARED_LOCALS(unfunct_der_and_dieser_words, 12);
RVM_SHARED(unfunct_det_before_rel);

}  // namespace dede61::stress
