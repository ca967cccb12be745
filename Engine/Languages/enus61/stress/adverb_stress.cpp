// Adverbs of time and frequency beside the auxiliaries: now and then, which
// take the stress where they end a clause or open one ("every now and
// THEN", "THEN we left"), the auxiliary a frequency adverb leaves at the
// end of a phrase ("I always HAVE"), and since as an adverb ("ever SINCE").
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/stress/phrase_words.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

using stress::PhraseWords;
using stress::Word;

constexpr char kNowNext[] = "adverb.just adverb.what adverb.here adverb.look";
constexpr char kNowFinalAfter[] = "adverb.from adverb.for";

#define NOW_THEN_USES(X)                           \
  X(Stream, word, "word")                          \
  X(Fence, phrase, "inton_phr")                    \
  X(Stream, inp, "inp")                            \
  X(Field, stress_level, "word.stress_level")      \
  X(Short, stressed, "stress_high")                \
  X(Short, unstressed, "unstressed")               \
  X(Short, light, "stress_default")                \
  X(Ptr, cur_word_start, "cur_word_start")         \
  X(Ptr, next_word_start, "next_word_start")       \
  X(Ptr, next_word_end, "next_word_end")           \
  X(Ptr, prev_word_start, "prev_word_start")       \
  X(Ptr, prev2_word_start, "prev2_word_start")     \
  X(Ptr, sentence_start, "sentence_start_ptr")     \
  X(Ptr, resume, "stress_resume_ptr")              \
  X(Value, prep, "word.category=prep")             \
  X(Value, conj, "word.category=conj")             \
  X(Value, wh, "word.category=wh")                 \
  X(Value, so, "word.subcat=so")                   \
  X(Value, tim, "word.subcat=tim")                 \
  X(Value, negat, "word.contrac=negat")            \
  X(Value, wh_question, "inton_phr.type=wh?")      \
  X(Text, now, "adverb.now")                       \
  X(Text, then, "adverb.then")                     \
  X(Text, sentence_mark, "adverb.semicolon")       \
  X(Text, if_, "adverb.if")                        \
  X(Text, because, "adverb.because")               \
  X(Text, now_comma, "adverb.now_comma")           \
  X(Texts, next_words, kNowNext)                   \
  X(Texts, final_after, kNowFinalAfter)            \
  X(Text, just, "adverb.just")                     \
  X(Text, right, "adverb.right")                   \
  X(Text, now_and_then, "adverb.now_and_then")     \
  X(Rule, find_an_if, "find_an_if")                \
  X(Rule, mark, "mark_word_stress")
RVM_USES(NowThenUses, NOW_THEN_USES);

bool handle_now_and_then(rvm::Rule& r, const NowThenUses& u, rvm::PtrVar phrase_start, rvm::PtrVar phrase_end) {
  PhraseWords w(r, u.word, u.inp, u.phrase, u.stress_level, u.mark);
  const Word cur = w.at(u.cur_word_start.get(r));
  // The end of the phrase before this one: one step left on the phrases.
  const uint32_t left = r.step(phrase_start.get(), u.phrase, rvm::leftwards);
  const rvm::PtrVar previous_end = r.ptr_local(left != 0 && r.next_token(phrase_start.get(), u.phrase, rvm::leftwards) != left ? left : 0);
  const bool now = w.exactly(cur, u.now), then = !now && w.exactly(cur, u.then);
  if (!now && !then) return false;
  const int16_t stressed = u.stressed.get(r);
  const Word prev = w.before(cur), prev2 = w.before(prev), next = w.after(cur);
  auto stress = [&](const Word& x) { return w.mark(x, stressed), true; };
  if (then) {
    if (w.begins_phrase(cur)) {
      if (w.is(next, u.prep)) return true;
      const bool strong_break =
          previous_end.get() != 0 && r.scan(previous_end, u.inp, rvm::rightwards) && r.text(u.sentence_mark);
      if (r.same(u.sentence_start, phrase_start) || strong_break) return stress(cur);
      if (w.is_any(next, {&u.conj, &u.wh})) return true;
      if (!r.call(u.find_an_if, previous_end)) stress(cur);
      return true;
    }
    const Word first = w.right_of(phrase_start.get());
    if (w.exactly(first, u.if_)) return true;
    const Word second = w.after(first);
    if (w.is(second, u.conj) && w.exactly(second, u.if_) &&
        (w.is(first, u.conj) || w.is_any(first, {&u.so, &u.tim}) || w.exactly(first, u.then) ||
         w.exactly(first, u.because)))
      return true;
  }
  const bool last = w.ends_phrase(cur);
  if (now && last && prev && prev2 && w.level(prev) <= 0 && w.level(prev2) <= 0) return stress(cur);
  if (now && last && r.token_is(r.next_token(phrase_start.get(), u.phrase), u.wh_question)) return stress(cur);
  if (now && w.begins_phrase(cur) && next) {
    u.next_word_start.set(r, next.start);
    u.next_word_end.set(r, next.end);
    if (w.is(next, u.negat) || w.is(next, u.wh) || w.exactly_any(next, u.next_words) ||
        (w.begins(cur, u.now_comma) && w.level(next) >= 0))
      return stress(next);
  }
  if (!last) return stress(cur);
  w.mark(cur, w.exactly_any(prev, u.final_after) ? stressed : u.unstressed.get(r));
  // "right now", "just now"; "now and then".
  if (w.exactly(prev, u.right) || w.exactly(prev, u.just)) {
    u.resume.set(r, prev.start);
    w.mark(prev, u.light.get(r));
    w.mark(cur, stressed);
  }
  if (prev2 && w.spells(prev2.start, cur.end, u.now_and_then)) {
    u.resume.set(r, prev2.start);
    w.mark(prev2, u.light.get(r));
    w.mark(cur, stressed);
  }
  (void)phrase_end;
  return true;
}

constexpr char kFrequencyWords[] = "adverb.always adverb.never adverb.ever";

#define ALWAYS_NEVER_USES(X)                       \
  X(Stream, word, "word")                          \
  X(Fence, phrase, "inton_phr")                    \
  X(Stream, inp, "inp")                            \
  X(Field, stress_level, "word.stress_level")      \
  X(Short, stressed, "stress_high")                \
  X(Ptr, cur_word_start, "cur_word_start")         \
  X(Ptr, resume, "stress_resume_ptr")              \
  X(Value, aux, "word.category=aux")               \
  X(Value, be, "word.subcat=be")                   \
  X(Value, hav, "word.subcat=hav")                 \
  X(Value, modal, "word.subcat=modal")             \
  X(Value, contrac_no, "word.contrac=no")          \
  X(Value, negat, "word.contrac=negat")            \
  X(Texts, frequency, kFrequencyWords)             \
  X(Rule, mark, "mark_word_stress")
RVM_USES(AlwaysNeverUses, ALWAYS_NEVER_USES);

bool handle_always_and_never(rvm::Rule& r, const AlwaysNeverUses& u) {
  PhraseWords w(r, u.word, u.inp, u.phrase, u.stress_level, u.mark);
  const Word cur = w.at(u.cur_word_start.get(r));
  const Word prev = w.before(cur);
  if (!prev || !w.is_any(cur, {&u.be, &u.hav, &u.modal}) || !w.is(cur, u.contrac_no)) return false;
  auto aux = [&](const Word& x, std::initializer_list<const rvm::use::Value*> v) {
    return w.is(x, u.aux) && w.is_any(x, v) && !w.is(x, u.negat);
  };
  const Word a = w.after(cur), b = w.after(a);
  const bool ends = w.ends_phrase(cur) || (aux(a, {&u.be}) && w.ends_phrase(a)) ||
                    (aux(a, {&u.be, &u.hav}) && w.ends_phrase(a)) ||
                    (aux(a, {&u.be, &u.hav}) && aux(b, {&u.be}) && w.ends_phrase(b));
  if (!ends || !w.exactly_any(prev, u.frequency)) return false;
  u.resume.set(r, prev.start);
  w.mark(cur, u.stressed.get(r));
  return true;
}

constexpr char kSinceBefore[] = "adverb.ever adverb.long";
constexpr char kSinceAfter[] = "adverb.then adverb.when";

#define SINCE_USES(X)                              \
  X(Stream, word, "word")                          \
  X(Fence, phrase, "inton_phr")                    \
  X(Stream, inp, "inp")                            \
  X(Field, stress_level, "word.stress_level")      \
  X(Short, stressed, "stress_high")                \
  X(Ptr, cur_word_start, "cur_word_start")         \
  X(Ptr, resume, "stress_resume_ptr")              \
  X(Value, aux, "word.category=aux")               \
  X(Value, pro, "word.category=pro")               \
  X(Value, hav, "word.subcat=hav")                 \
  X(Value, modal, "word.subcat=modal")             \
  X(Value, def, "word.subcat=def")                 \
  X(Value, negat, "word.contrac=negat")            \
  X(Text, since, "adverb.since")                   \
  X(Texts, before, kSinceBefore)                   \
  X(Texts, after, kSinceAfter)                     \
  X(Set, objects, "times_since_governs")           \
  X(Rule, mark, "mark_word_stress")
RVM_USES(SinceUses, SINCE_USES);

bool handle_since(rvm::Rule& r, const SinceUses& u) {
  PhraseWords w(r, u.word, u.inp, u.phrase, u.stress_level, u.mark);
  const Word cur = w.at(u.cur_word_start.get(r));
  if (!w.exactly(cur, u.since)) return false;
  const int16_t stressed = u.stressed.get(r);
  const Word prev = w.before(cur), next = w.after(cur);
  const bool after_have = (w.is(prev, u.hav) && !w.is(prev, u.negat)) || (w.is(prev, u.pro) && w.is(prev, u.modal));
  Word object = w.is(next, u.def) && w.after(next) ? w.after(next) : next;
  if (after_have && w.level(prev) < 0 && object) {
    // "we have since left": an adverb; "we have since the war": a
    // preposition, unless have is the auxiliary itself.
    u.resume.set(r, prev.start);
    if (!w.is(object, u.pro) && !w.in_set(object, u.objects)) w.mark(cur, stressed);
    else if (w.is(prev, u.aux) && w.is(prev, u.hav)) w.mark(cur, stressed);
    return true;
  }
  if (w.exactly_any(prev, u.before)) return w.mark(cur, stressed), true;
  if (w.exactly_any(next, u.after)) w.mark(cur, stressed);
  return true;
}


// ---------------------------------------------------------------------------
// Degree words and the fixed expressions around them.

#define DEGREE_USES(X)                             \
  X(Stream, word, "word")                          \
  X(Fence, phrase, "inton_phr")                    \
  X(Stream, inp, "inp")                            \
  X(Field, stress_level, "word.stress_level")      \
  X(Short, stressed, "stress_high")                \
  X(Short, unstressed, "unstressed")               \
  X(Ptr, cur_word_start, "cur_word_start")         \
  X(Ptr, resume, "stress_resume_ptr")              \
  X(Value, aux, "word.category=aux")               \
  X(Value, conj, "word.category=conj")             \
  X(Value, adv, "word.category=adv")               \
  X(Value, prep, "word.category=prep")             \
  X(Value, so, "word.subcat=so")                   \
  X(Value, too, "word.subcat=too")                 \
  X(Value, does, "word.subcat=does")               \
  X(Value, lik, "word.subcat=lik")                 \
  X(Value, obj, "word.subcat=obj")                 \
  X(Value, subj_obj, "word.subcat=subj_obj")       \
  X(Value, one, "word.subcat=one")                 \
  X(Value, contrac_no, "word.contrac=no")          \
  X(Text, and_, "degree.and")                      \
  X(Text, forth, "stress.so_forth")                \
  X(Text, at_least, "degree.at_least")             \
  X(Rule, mark, "mark_word_stress")
RVM_USES(DegreeUses, DEGREE_USES);

// "so do I", "me too", "I did so".
bool handle_so_and_too(rvm::Rule& r, const DegreeUses& u) {
  PhraseWords w(r, u.word, u.inp, u.phrase, u.stress_level, u.mark);
  const Word cur = w.at(u.cur_word_start.get(r));
  const bool so = w.is(cur, u.so), too = !so && w.is(cur, u.too);
  if (!so && !too) return false;
  const int16_t stressed = u.stressed.get(r);
  const Word prev = w.before(cur), next = w.after(cur);
  if (w.is(prev, u.aux) && w.is(prev, u.contrac_no) && w.ends_phrase(cur)) {
    u.resume.set(r, prev.start);
    w.mark(prev, stressed);
    if (!(w.is(prev, u.does) && so)) w.mark(cur, stressed);
    return true;
  }
  if (too) {
    // Between two stressed words it is a degree word ("far too big").
    w.mark(cur, prev && w.level(prev) > 0 && next && w.level(next) > 0 ? u.unstressed.get(r) : stressed);
    return true;
  }
  return !w.ends_phrase(cur);
}

// "and SO forth".
bool handle_so_forth(rvm::Rule& r, const DegreeUses& u) {
  PhraseWords w(r, u.word, u.inp, u.phrase, u.stress_level, u.mark);
  const Word cur = w.at(u.cur_word_start.get(r));
  const Word so = w.before(cur), and_ = w.before_gap(so);
  if (!w.is(so, u.so) || !w.exactly(and_, u.and_) || !w.exactly(cur, u.forth)) return false;
  const Word next = w.after(cur);
  if (!(w.ends_phrase(cur) || w.is_any(next, {&u.conj, &u.adv, &u.lik}))) return false;
  u.resume.set(r, and_.start);
  w.mark(so, u.stressed.get(r));
  w.mark(cur, u.unstressed.get(r));
  return true;
}

// "at least" ending a phrase gives its stress to what it qualifies ("to
// HIM at least").
bool handle_at_least(rvm::Rule& r, const DegreeUses& u) {
  PhraseWords w(r, u.word, u.inp, u.phrase, u.stress_level, u.mark);
  const Word cur = w.at(u.cur_word_start.get(r));
  const Word at = w.before(cur);
  if (!at || !w.spells(at.start, cur.end, u.at_least) || !w.ends_phrase(cur)) return false;
  u.resume.set(r, at.start);
  w.mark(cur, u.unstressed.get(r));
  const Word p2 = w.before(at);
  if (w.is_any(p2, {&u.obj, &u.subj_obj, &u.one}) && w.is(w.before(p2), u.prep)) w.mark(p2, u.stressed.get(r));
  return true;
}


// ---------------------------------------------------------------------------
// A time word after the word before it: the time word loses its stress to
// an auxiliary there ("what DID you do yesterday", "where IS he now"), and
// a reduced preposition before it is reconsidered.

#define TIME_WORDS_USES(X)                               \
  X(Stream, word, "word")                                \
  X(Fence, phrase, "inton_phr")                          \
  X(Stream, inp, "inp")                                  \
  X(Field, stress_level, "word.stress_level")            \
  X(Short, stressed, "stress_high")                      \
  X(Short, unstressed, "unstressed")                     \
  X(Short, reduced, "stress_low")                        \
  X(Ptr, cur_word_start, "cur_word_start")               \
  X(Ptr, next_start, "next_word_start")                  \
  X(Ptr, next_end, "next_word_end")                      \
  X(Value, aux, "word.category=aux")                     \
  X(Value, pro, "word.category=pro")                     \
  X(Value, wh, "word.category=wh")                       \
  X(Value, prep, "word.category=prep")                   \
  X(Value, does, "word.subcat=does")                     \
  X(Value, be, "word.subcat=be")                         \
  X(Value, subj, "word.subcat=subj")                     \
  X(Value, subj_obj, "word.subcat=subj_obj")             \
  X(Value, one, "word.subcat=one")                       \
  X(Value, negat, "word.contrac=negat")                  \
  X(Rule, non_reduction, "handle_non_reduction_of_preps") \
  X(Rule, one_to_one, "convert_1_to_one")                \
  X(Rule, mark, "mark_word_stress")
RVM_USES(TimeWordsUses, TIME_WORDS_USES);

bool destress_time_words(rvm::Rule& r, const TimeWordsUses& u, rvm::PtrVar phrase_start, rvm::PtrVar left_start,
                         rvm::PtrVar left_end) {
  PhraseWords w(r, u.word, u.inp, u.phrase, u.stress_level, u.mark);
  w.mark(w.at(u.cur_word_start.get(r)), u.unstressed.get(r));
  const Word left = w.at(left_start.get());
  const int16_t stressed = u.stressed.get(r);
  if (w.is(left, u.aux) && w.is(left, u.does) && !w.is(left, u.negat)) {
    w.mark(left, stressed);
  } else if (left) {
    for (bool pronoun : {false, true}) {
      Word be = w.at(left_start.get());
      if (pronoun) {
        if (!w.is(be, u.pro)) continue;
        be = w.before(be);
      }
      if (!(w.is(be, u.aux) && w.is(be, u.be) && !w.is(be, u.negat))) continue;
      if (!w.is_any(w.before(be), {&u.wh, &u.subj, &u.subj_obj})) continue;
      left_start.set(r, be.start);
      left_end.set(r, be.end);
      w.mark(be, stressed);
      break;
    }
  }
  const Word now_left = w.at(left_start.get());
  const Word after = w.after_gap(now_left);
  if (w.is(now_left, u.prep) && w.level(now_left) == u.reduced.get(r) && after) {
    u.next_start.set(r, after.start);
    u.next_end.set(r, after.end);
    r.call(u.non_reduction, phrase_start, left_end, left_start, left_end);
  }
  const Word one = w.after_gap(w.at(left_start.get()));
  if (w.is(one, u.one)) {
    u.next_start.set(r, one.start);
    u.next_end.set(r, one.end);
    r.call(u.one_to_one, u.next_start, u.next_end);
  }
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(handle_now_and_then, 24);
RVM_SHARED_LOCALS(destress_time_words, 16);
RVM_SHARED_LOCALS(handle_so_and_too, 16);
RVM_SHARED_LOCALS(handle_so_forth, 16);
RVM_SHARED_LOCALS(handle_at_least, 16);
RVM_SHARED_LOCALS(handle_always_and_never, 16);
RVM_SHARED_LOCALS(handle_since, 16);

}  // namespace enus61
