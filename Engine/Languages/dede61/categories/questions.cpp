// The question tests of the phrase builder: a question that opens with a
// question word (after a preposition or a conjunction at most) is a
// wh-question, one that holds "oder" an alternative question.
#include "Engine/Languages/dede61/categories/deciders.h"

namespace dede61::categories {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::use::Text;

#define WH_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "german_language", "isit_ger_WH")
RVM_USES(WhHookUses, WH_HOOK_USES);
#define ALT_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "german_language", "isit_ger_Alt")
RVM_USES(AltHookUses, ALT_HOOK_USES);

#define QUESTION_USES(X)              \
  X(Stream, inp, "inp")               \
  X(Stream, word, "word")             \
  X(Stream, morph, "morph")           \
  X(Stream, phrase, "inton_phr")     \
  GERMAN_WORD_VALUES(X)

#define ALT_USES(X) QUESTION_USES(X) X(Text, oder, "question.oder")
RVM_USES(AltUses, ALT_USES);

// A question of more than one word with "oder" among its conjunctions.
bool isit_ger_Alt(Rule& r, const AltUses& u, PtrVar phrase_left, PtrVar phrase_right) {
  Near near(r, u.word, u.inp, u.phrase, u.morph, r.ptr_local());
  const PtrVar at = r.ptr_local();
  const uint32_t end = phrase_right.get();
  auto reaches_end = [&](uint32_t mark) { return near.reaches(mark, end) || mark == end; };
  if (near.step_from(phrase_left.get(), at, rvm::rightwards) == 0 || reaches_end(at.get())) return false;
  at.set(r, phrase_left.get());
  const PtrVar word_left = r.ptr_local();
  rvm::Walk walk = r.walk();
  while (!reaches_end(at.get())) {
    walk.step();
    word_left.set(r, near.past_gap(at.get(), rvm::rightwards));
    const uint32_t w = near.step(at, rvm::rightwards);
    if (w == 0) return false;
    if (r.token_is(w, u.conj) && near.spelled(word_left, at.get(), u.oder)) return true;
  }
  return false;
}

#define WH_USES(X) QUESTION_USES(X)                                                    \
  X(Ptr, sent_start, "sent_start") X(Set, before_wh, "before_question_word")            \
  X(Text, zum, "question.zum") X(Text, teufel, "question.teufel")                       \
  X(Text, wessen, "question.wessen") X(Text, wieviel, "question.wieviel")               \
  X(Text, e, "question.ending_e") X(Texts, endings, kWievielEndings)
constexpr char kWievielEndings[] = "question.ending_n question.ending_m question.ending_r question.ending_s";
RVM_USES(WhUses, WH_USES);

// A question opened by its question word, or by a preposition or a
// conjunction and then the question word.
bool isit_ger_WH(Rule& r, const WhUses& u, PtrVar phrase_left) {
  Near near(r, u.word, u.inp, u.phrase, u.morph, r.ptr_local());
  const PtrVar left = r.ptr_local(phrase_left.get()), right = r.ptr_local(), probe = r.ptr_local();
  const uint32_t first = near.step_from(left.get(), right, rvm::rightwards);
  if (first == 0) return false;
  uint32_t cand = first;
  if (r.token_is(first, u.prep) || r.in_set(u.before_wh, u.inp, left, right)) {
    probe.set(r, right.get());
    const PtrVar second_left = r.ptr_local(near.past_gap(right.get(), rvm::rightwards));
    if (const uint32_t second = near.step(probe, rvm::rightwards); second != 0) {
      cand = second;
      left.set(r, second_left.get());
      right.set(r, probe.get());
    }
  }
  if (!r.token_is(cand, u.wh)) return false;
  // "Was zum Teufel ...".
  probe.set(r, right.get());
  {
    const PtrVar word_left = r.ptr_local(near.past_gap(probe.get(), rvm::rightwards));
    if (r.token_is(near.step(probe, rvm::rightwards), u.prep) && near.spelled(word_left, probe.get(), u.zum)) {
      word_left.set(r, near.past_gap(probe.get(), rvm::rightwards));
      if (r.token_is(near.step(probe, rvm::rightwards), u.noun) && near.spelled(word_left, probe.get(), u.teufel))
        return true;
    }
  }
  // The first or second word of the sentence, of the forms that ask.
  const uint32_t sent = u.sent_start.get(r);
  probe.set(r, left.get());
  const bool opens_sentence = near.reaches(left.get(), sent) ||
                              (near.step(probe, rvm::leftwards) != 0 && near.reaches(probe.get(), sent));
  if (opens_sentence) {
    if (r.token_is(cand, u.welch) || near.spelled(left, right.get(), u.wessen) ||
        near.spelled(left, right.get(), u.wieviel))
      return true;
    const PtrVar past = r.ptr_local();
    auto spells = [&](std::initializer_list<const Text*> parts) {
      if (!r.scan(left, u.inp, rvm::rightwards)) return false;
      for (const Text* t : parts)
        if (!r.text(*t)) return false;
      return r.keep_scan(past) && (past.get() == right.get() || r.only_marks_between(past.get(), right.get(), u.inp));
    };
    if (spells({&u.wieviel, &u.e})) return true;
    for (const Text& t : u.endings)
      if (spells({&u.wieviel, &u.e, &t})) return true;
  }
  // The first or second word of its intonation phrase, before a verb that
  // more words follow.
  probe.set(r, left.get());
  const bool opens_phrase = near.boundary(left.get()) ||
                            (near.step(probe, rvm::leftwards) != 0 && near.boundary(probe.get()));
  if (!opens_phrase) return false;
  probe.set(r, right.get());
  const uint32_t verb = near.step(probe, rvm::rightwards);
  return (r.token_is(verb, u.verb) || r.token_is(verb, u.aux)) && near.step(probe, rvm::rightwards) != 0;
}

}  // namespace

RVM_SHARED_AS(isitWH, (lang_common::frame::language_rule_hook<WhHookUses, rvm::PtrVar, rvm::PtrVar>));
RVM_SHARED_AS(isitAlt, (lang_common::frame::language_rule_hook<AltHookUses, rvm::PtrVar, rvm::PtrVar>));
RVM_SHARED_LOCALS(isit_ger_WH, 12);
RVM_SHARED(isit_ger_Alt);

}  // namespace dede61::categories
