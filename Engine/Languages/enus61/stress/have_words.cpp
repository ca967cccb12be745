// The auxiliary have in a phrase: reduced before what makes it an
// auxiliary (a participle, been, done, another have, not, a question's
// subject), and the "have to" of obligation said with its own voiceless
// f ("I have to go", against "I have two").
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/stress/phrase_words.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

using stress::PhraseWords;
using stress::Word;

#define HAVE_WORDS_USES(X)                         \
  X(Stream, word, "word")                          \
  X(Fence, phrase, "inton_phr")                    \
  X(Stream, inp, "inp")                            \
  X(Stream, phone, "phone")                        \
  X(Field, stress_level, "word.stress_level")      \
  X(Short, reduced, "stress_low")                  \
  X(Ptr, cur_word_start, "cur_word_start")         \
  X(Ptr, cur_word_end, "cur_word_end")             \
  X(Value, aux, "word.category=aux")               \
  X(Value, det, "word.category=det")               \
  X(Value, dem, "word.category=dem")               \
  X(Value, noun, "word.category=noun")             \
  X(Value, not_, "word.category=not")              \
  X(Value, wh, "word.category=wh")                 \
  X(Value, verb, "word.category=verb")             \
  X(Value, verb_adj, "word.category=verb_adj")     \
  X(Value, hav, "word.subcat=hav")                 \
  X(Value, be, "word.subcat=be")                   \
  X(Value, does, "word.subcat=does")               \
  X(Value, inf, "word.subcat=inf")                 \
  X(Value, ed, "word.subcat=ed")                   \
  X(Value, foreign, "word.subcat=foreign")         \
  X(Value, poss, "word.subcat=poss")               \
  X(Value, subj, "word.subcat=subj")               \
  X(Value, subj_obj, "word.subcat=subj_obj")       \
  X(Value, negat, "word.contrac=negat")            \
  X(Text, having, "have_words.having")             \
  X(Text, have_to, "have_words.have_to")           \
  X(Text, have_to_phones, "have_words.have_to_phones") \
  X(Text, been, "have_words.been")                 \
  X(Text, done, "have_words.done")                 \
  X(Rule, mark, "mark_word_stress")
RVM_USES(HaveWordsUses, HAVE_WORDS_USES);

bool have_words(rvm::Rule& r, const HaveWordsUses& u, rvm::PtrVar phrase_start, rvm::PtrVar phrase_end) {
  PhraseWords w(r, u);
  (void)phrase_end;  // the fence ends the walk where the phrase ends
  const rvm::PtrVar from = r.ptr_local(), to = r.ptr_local();
  auto have = [&](const Word& x) { return w.is(x, u.aux) && w.is(x, u.hav) && !w.is(x, u.negat); };
  // Neither a subject nor a demonstrative: the words that may stand
  // between have and what it governs ("have never been", not "have you
  // been").
  auto non_subject = [&](const Word& x) { return x && !w.is_any(x, {&u.subj, &u.subj_obj, &u.dem}); };
  // The next word is of the form, or (with a word between that the test
  // allows) the word after it is.
  auto then = [&](const Word& next, auto&& form, auto&& between) {
    return form(next) || (between(next) && form(w.after(next)));
  };
  auto not_inf = [&](const Word& x) { return x && !w.is(x, u.inf); };
  auto non_subject_not_inf = [&](const Word& x) { return non_subject(x) && !w.is(x, u.inf); };
  auto participle = [&](const Word& x) { return w.is_any(x, {&u.verb, &u.verb_adj}) && w.is(x, u.ed); };
  const int16_t reduced = u.reduced.get(r);
  for (Word h = w.right_of(phrase_start.get()); h; h = w.after(h)) {
    u.cur_word_start.set(r, h.start);
    u.cur_word_end.set(r, h.end);
    if (!have(h)) continue;
    const Word next = w.after_gap(h);
    if (w.begins_phrase(h) || !next) continue;
    if (w.exactly(h, u.having)) continue;
    if (w.spells(h.start, next.end, u.have_to)) {
      // Obligation: before the infinitive's verb, or ending the phrase
      // ("we have to").
      if (w.is(next, u.inf) || w.ends_phrase(next)) {
        from.set(r, h.start);
        to.set(r, h.end);
        r.insert(u.have_to_phones, from, to);
      }
      continue;
    }
    const Word before = w.before(h);
    const bool reduce =
        // "what have the children done"
        (w.is(before, u.wh) &&
         ((w.is(next, u.det) && !w.is(next, u.foreign)) || w.is_any(next, {&u.dem, &u.poss, &u.subj, &u.subj_obj, &u.noun}))) ||
        then(next, have, not_inf) ||
        then(next, [&](const Word& x) { return w.is(x, u.not_); }, non_subject_not_inf) ||
        then(next, [&](const Word& x) { return w.is(x, u.be) && w.ends_with(x, u.been); }, non_subject) ||
        then(next, [&](const Word& x) { return w.is(x, u.does) && w.ends_with(x, u.done); }, non_subject) ||
        // A participle, after at most one non-subject word across a gap.
        (non_subject(next) && participle(w.after_gap(next))) || participle(next);
    if (reduce) w.mark(h, reduced);
  }
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(have_words, 16);

}  // namespace enus61
