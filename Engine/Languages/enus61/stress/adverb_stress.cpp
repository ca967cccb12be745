// Adverbs of time and frequency beside the auxiliaries: now and then, which
// take the stress where they end a clause or open one ("every now and
// THEN", "THEN we left"), the auxiliary a frequency adverb leaves at the
// end of a phrase ("I always HAVE"), and since as an adverb ("ever SINCE").
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/stress/phrase_words.h"
#include "Engine/Languages/enus61/stress/variety.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

using stress::PhraseWords;
using stress::Word;

// Moves stress between a few adverbs, degree words and time words and the words beside them, one
// phrase at a time. Each rule takes the current word from cur_word_start, looks at its neighbours
// through PhraseWords and writes new stress levels with mark. A rule that changes or depends on an
// earlier word may also set stress_resume_ptr back to that word, which is where the driver goes
// on. A true result can mean that the word was recognised and left as it was, not only that a
// level changed. handle_time_adverbials hands part of its work to destress_time_words, which can
// move the start and end pointers it is given.
constexpr char kNowNext[] = "adverb.just adverb.what adverb.here adverb.look";
constexpr char kNowFinalAfter[] = "adverb.from adverb.for";

// Each entry gives a kind, the member name used as u.name in the handler, and the name it is bound
// to. The handler never names word, stress_level or mark itself, but it passes the whole of u to
// PhraseWords, so their absence from its body does not make them unused.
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
  X(Ptr, sentence_start, "sentence_origin")       \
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

// Deals with then first, because most of its cases depend on where the phrase starts and on an
// earlier if. Whatever those cases leave open falls through to the tests on now and on the last
// word of the phrase, so their order matters.
bool handle_now_and_then(rvm::Rule& r, const NowThenUses& u, rvm::PtrVar phrase_start, rvm::PtrVar phrase_end) {
  PhraseWords w(r, u);
  const Word cur = w.at(u.cur_word_start.get(r));
  // The end of the phrase before this one: one step left on the phrases.
  const uint32_t left = r.step(phrase_start.get(), u.phrase, rvm::leftwards);
  // Holds 0 when no earlier phrase is found. The test for a strong break checks for 0 before it
  // scans, and find_an_if receives the same value further down.
  const rvm::PtrVar previous_end = r.ptr_local(left != 0 && r.next_token(phrase_start.get(), u.phrase, rvm::leftwards) != left ? left : 0);
  const bool now = w.exactly(cur, u.now), then = !now && w.exactly(cur, u.then);
  if (!now && !then) return false;
  const int16_t stressed = u.stressed.get(r);
  const Word prev = w.before(cur), prev2 = w.before(prev), next = w.after(cur);
  auto stress = [&](const Word& x) { return w.mark(x, stressed), true; };
  if (then) {
    // Every path in this block returns, so the code after it sees then only when it stands inside
    // or at the end of a phrase. A then before a preposition keeps the level it has.
    if (w.begins_phrase(cur)) {
      if (w.is(next, u.prep)) return true;
      const bool strong_break =
          previous_end.get() != 0 && r.scan(previous_end, u.inp, rvm::rightwards) && r.text(u.sentence_mark);
      // At the start of the sentence, or after a phrase closed by the sentence mark, no if can
      // pair with this then, so it is stressed without a search.
      if (r.same(u.sentence_start, phrase_start) || strong_break) return stress(cur);
      if (w.is_any(next, {&u.conj, &u.wh})) return true;
      // A then that answers an earlier if keeps its level: in "if it rains, then we stay" the
      // search finds the if and nothing is marked. Only a failed search stresses then, and both
      // outcomes return true.
      if (!r.call(u.find_an_if, previous_end)) stress(cur);
      return true;
    }
    // The same pairing inside one phrase. The if may be the first word, or the second after a
    // conjunction or a similar opener: in "and if it rains then we stay", first is "and", second
    // is "if", and then is left alone.
    const Word first = w.right_of(phrase_start.get());
    if (w.exactly(first, u.if_)) return true;
    const Word second = w.after(first);
    if (w.is(second, u.conj) && w.exactly(second, u.if_) &&
        (w.is(first, u.conj) || w.is_any(first, {&u.so, &u.tim}) || w.exactly(first, u.then) ||
         w.exactly(first, u.because)))
      return true;
  }
  const bool last = w.ends_phrase(cur);
  // With two words before it and neither above level 0, a final now is stressed. This must come
  // before the general rule for final words below, which would take the stress away.
  if (now && last && prev && prev2 && w.level(prev) <= 0 && w.level(prev2) <= 0) return stress(cur);
  if (now && last && r.token_is(r.next_token(phrase_start.get(), u.phrase), u.wh_question)) return stress(cur);
  if (now && w.begins_phrase(cur) && next) {
    // Both pointers are set before the tests, so they name the following word even when none of
    // the tests succeeds. When one does, it is that following word that gets the stress, not now:
    // "now WHAT". The now_comma case also needs the next word to be at level 0 or higher.
    u.next_word_start.set(r, next.start);
    u.next_word_end.set(r, next.end);
    if (w.is(next, u.negat) || w.is(next, u.wh) || w.exactly_any(next, u.next_words) ||
        (w.begins(cur, u.now_comma) && w.level(next) >= 0))
      return stress(next);
  }
  // Any now or then still undecided and not last in its phrase is stressed. What follows handles
  // only the last word, which loses its stress unless from or for stands before it, as in "from
  // now".
  if (!last) return stress(cur);
  w.mark(cur, w.exactly_any(prev, u.final_after) ? stressed : u.unstressed.get(r));
  // "right now", "just now"; "now and then".
  if (w.exactly(prev, u.right) || w.exactly(prev, u.just)) {
    // These two blocks overwrite the level just given to the last word, so they have to come after
    // it. For "right now" the driver goes back to "right", which drops to the light level while
    // now is raised. For "now and then" the first now becomes light, then is stressed, and "and"
    // is not touched.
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
  PhraseWords w(r, u);
  const Word cur = w.at(u.cur_word_start.get(r));
  const Word prev = w.before(cur);
  if (!prev || !w.is_any(cur, {&u.be, &u.hav, &u.modal}) || !w.is(cur, u.contrac_no)) return false;
  auto aux = [&](const Word& x, std::initializer_list<const rvm::use::Value*> v) {
    return w.is(x, u.aux) && w.is_any(x, v) && !w.is(x, u.negat);
  };
  const Word a = w.after(cur), b = w.after(a);
  // The auxiliary counts as final even when more of the verb group follows, as long as that group
  // ends the phrase. In "he never has been", a is "been"; in "he never would have been", a is
  // "have" and b is "been". In both, the stress goes to the first auxiliary.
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

// After an unstressed have and before a pronoun or a time it governs,
// since is a preposition. After the auxiliary have American usage still
// stresses since; British usage stresses the auxiliary instead.
template <Variety kVariety>
bool handle_since(rvm::Rule& r, const SinceUses& u) {
  PhraseWords w(r, u);
  const Word cur = w.at(u.cur_word_start.get(r));
  if (!w.exactly(cur, u.since)) return false;
  const int16_t stressed = u.stressed.get(r);
  const Word prev = w.before(cur), next = w.after(cur);
  // A negative form of have does not count. A pronoun that also carries the modal subcategory
  // counts as have, but it fails the auxiliary test below, so it never takes the stress itself.
  const bool after_have = (w.is(prev, u.hav) && !w.is(prev, u.negat)) || (w.is(prev, u.pro) && w.is(prev, u.modal));
  // Looks past a definite article to the word it introduces, so "since the war" is judged by
  // "war". If nothing follows the article, the article itself stays as the object.
  Word object = w.is(next, u.def) && w.after(next) ? w.after(next) : next;
  // The level must be below 0, so a have at exactly 0 goes on to the tests on ever, long, then and
  // when. Without an object, a final since goes there too.
  if (after_have && w.level(prev) < 0 && object) {
    // "we have since left": an adverb; "we have since the war": a
    // preposition, unless have is the auxiliary itself.
    u.resume.set(r, prev.start);
    if (!w.is(object, u.pro) && !w.in_set(object, u.objects)) w.mark(cur, stressed);
    else if (w.is(prev, u.aux) && w.is(prev, u.hav)) w.mark(kVariety == Variety::british ? prev : cur, stressed);
    return true;
  }
  // The comma operator discards the result of mark, so the rule returns true whatever mark gives.
  // A since with none of the listed neighbours keeps its level but still counts as handled.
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
  PhraseWords w(r, u);
  const Word cur = w.at(u.cur_word_start.get(r));
  const bool so = w.is(cur, u.so), too = !so && w.is(cur, u.too);
  if (!so && !too) return false;
  const int16_t stressed = u.stressed.get(r);
  const Word prev = w.before(cur), next = w.after(cur);
  // A phrase-final so or too after an uncontracted auxiliary raises the auxiliary as well. With
  // the does subcategory and so, only the auxiliary is raised; with too, both words are.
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
  // Only so gets this far, and nothing has been marked. The result is true when more of the phrase
  // follows and false when so is the last word.
  return !w.ends_phrase(cur);
}

// "and SO forth".
bool handle_so_forth(rvm::Rule& r, const DegreeUses& u) {
  PhraseWords w(r, u);
  const Word cur = w.at(u.cur_word_start.get(r));
  // The rule runs when the driver stands on "forth", so "so" and "and" are found by looking back.
  // All three words are checked before the resume pointer or any level is changed.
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
  PhraseWords w(r, u);
  const Word cur = w.at(u.cur_word_start.get(r));
  const Word at = w.before(cur);
  // The current word is "least". Comparing the whole span from the start of the word before it to
  // the end of "least" checks both words in one match.
  if (!at || !w.spells(at.start, cur.end, u.at_least) || !w.ends_phrase(cur)) return false;
  u.resume.set(r, at.start);
  w.mark(cur, u.unstressed.get(r));
  const Word p2 = w.before(at);
  // The stress moves only to an object pronoun or one that follows a preposition. In "to him at
  // least", p2 is "him" and the word before it is "to". Otherwise "least" is still lowered and no
  // other word is raised in its place.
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

// Lowers the current time word without any test, so the caller must already have decided that it
// loses its stress. The rest looks for a word on the left to strengthen. left_start and left_end
// are outputs as well as inputs: when a form of be is chosen, they move to it.
bool destress_time_words(rvm::Rule& r, const TimeWordsUses& u, rvm::PtrVar phrase_start, rvm::PtrVar left_start,
                         rvm::PtrVar left_end) {
  PhraseWords w(r, u);
  w.mark(w.at(u.cur_word_start.get(r)), u.unstressed.get(r));
  const Word left = w.at(left_start.get());
  const int16_t stressed = u.stressed.get(r);
  if (w.is(left, u.aux) && w.is(left, u.does) && !w.is(left, u.negat)) {
    w.mark(left, stressed);
  } else if (left) {
    // The first pass tries the left word itself, the second steps over a pronoun. In "where is he
    // now", left is "he": the first pass fails, and the second finds "is" with "where" before it.
    // "is" is stressed and left_start moves from "he" to "is". A form of be without a question
    // word or subject before it is left alone.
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
  // Read again because the loop may have moved left_start. A preposition is reconsidered only at
  // exactly the reduced level and with a word after it, and the next-word pointers are set to that
  // word before the call.
  const Word now_left = w.at(left_start.get());
  const Word after = w.after_gap(now_left);
  if (w.is(now_left, u.prep) && w.level(now_left) == u.reduced.get(r) && after) {
    u.next_start.set(r, after.start);
    u.next_end.set(r, after.end);
    r.call(u.non_reduction, phrase_start, left_end, left_start, left_end);
  }
  // Looks up the word after the left one afresh, since left_start was passed to the rule just
  // called. The next-word pointers then mark the span given to convert_1_to_one.
  const Word one = w.after_gap(w.at(left_start.get()));
  if (w.is(one, u.one)) {
    u.next_start.set(r, one.start);
    u.next_end.set(r, one.end);
    r.call(u.one_to_one, u.next_start, u.next_end);
  }
  return true;
}


// ---------------------------------------------------------------------------
// Time adverbials: a time word at the end of its clause gives its stress to
// the word before it ("we LEFT yesterday", "the NEXT day") unless a fixed
// phrase keeps it ("last NIGHT").

constexpr char kNightBefore[] = "time.every time.this time.at time.by time.all time.last time.until";

#define TIME_ADVERBIALS_USES(X)                           \
  X(Stream, word, "word")                                 \
  X(Fence, phrase, "inton_phr")                           \
  X(Stream, inp, "inp")                                   \
  X(Field, stress_level, "word.stress_level")             \
  X(Short, stressed, "stress_high")                       \
  X(Short, unstressed, "unstressed")                      \
  X(Ptr, cur_word_start, "cur_word_start")                \
  X(Ptr, cur_word_end, "cur_word_end")                    \
  X(Ptr, prev_start, "prev_word_start")                   \
  X(Ptr, prev_end, "prev_word_end")                       \
  X(Ptr, prev2_start, "prev2_word_start")                 \
  X(Ptr, prev2_end, "prev2_word_end")                     \
  X(Ptr, resume, "stress_resume_ptr")                     \
  X(Value, adv, "word.category=adv")                      \
  X(Value, adj, "word.category=adj")                      \
  X(Value, noun, "word.category=noun")                    \
  X(Value, prep, "word.category=prep")                    \
  X(Value, conj, "word.category=conj")                    \
  X(Value, not_, "word.category=not")                     \
  X(Value, verb_adj, "word.category=verb_adj")            \
  X(Value, there, "word.category=there")                  \
  X(Value, dem, "word.category=dem")                      \
  X(Value, wh, "word.category=wh")                        \
  X(Value, undef, "word.category=undef")                  \
  X(Value, that, "word.subcat=that")                      \
  X(Value, ing, "word.subcat=ing")                        \
  X(Value, ed, "word.subcat=ed")                          \
  X(Value, be, "word.subcat=be")                          \
  X(Value, ly, "word.subcat=ly")                          \
  X(Value, tim, "word.subcat=tim")                        \
  X(Value, modal, "word.subcat=modal")                    \
  X(Value, some, "word.subcat=some")                      \
  X(Value, one, "word.subcat=one")                        \
  X(Value, non, "word.subcat=non")                        \
  X(Set, time_words, "time_words")                        \
  X(Set, blocking, "words_before_kept_time_word")         \
  X(Set, times_blocking, "words_before_kept_times")       \
  X(Text, times, "time.times")                            \
  X(Text, many_more, "time.many_more")                    \
  X(Text, afternoons, "time.afternoons")                  \
  X(Text, the_evening, "time.the_evening_back")           \
  X(Text, night, "time.night_back")                       \
  X(Text, afternoon, "time.afternoon_back")               \
  X(Texts, night_before, kNightBefore)                    \
  X(Text, tomorrow, "time.tomorrow")                      \
  X(Text, before, "time.before")                          \
  X(Text, day, "time.day")                                \
  X(Text, s, "time.s")                                    \
  X(Text, very, "time.very_back")                         \
  X(Text, hyphen, "time.hyphen")                          \
  X(Text, from, "time.from")                              \
  X(Text, from_back, "time.from_back")                    \
  X(Text, at, "time.at")                                  \
  X(Text, the, "time.the")                                \
  X(Text, ne, "time.ne")                                  \
  X(Rule, destress_time_words, "destress_time_words")     \
  X(Rule, one_to_one, "convert_1_to_one")                 \
  X(Rule, mark, "mark_word_stress")
RVM_USES(TimeAdverbialsUses, TIME_ADVERBIALS_USES);

// Tries three groups in turn: listed time words that close a clause, then "times", then "day" and
// "days" after some, one or a demonstrative. Every path in the first group returns, so a listed
// time word reaches the later groups only when it does not close a clause or has no word before
// it.
bool handle_time_adverbials(rvm::Rule& r, const TimeAdverbialsUses& u, rvm::PtrVar phrase_start) {
  PhraseWords w(r, u);
  const Word cur = w.at(u.cur_word_start.get(r));
  if (!cur) return false;
  const Word p1 = w.before(cur), p2 = w.before(p1), next = w.after(cur);
  const int16_t zero = u.unstressed.get(r), stressed = u.stressed.get(r);
  auto lower = [&](const Word& x) { w.mark(x, zero); };
  auto time_words = [&](const rvm::use::Ptr& start, const rvm::use::Ptr& end) {
    return r.call(u.destress_time_words, phrase_start, start, end);
  };
  const bool final_word = w.ends_phrase(cur);
  const bool closes = final_word || w.is_any(next, {&u.adv, &u.prep, &u.that, &u.conj, &u.ing});
  if (p1 && closes && w.in_set(cur, u.time_words)) {
    // The category is set ahead of the exceptions below, several of which return false with the
    // stress unchanged.
    r.mark(u.adv, u.cur_word_start, u.cur_word_end);
    if (w.exactly(cur, u.afternoons)) return false;
    // Scans leftwards from the end of the word, so the text is one meant for matching backwards.
    // keep_scan moves at to where the match ended, and on_stream then tests that position against
    // the word stream.
    const rvm::PtrVar at = r.ptr_local(cur.end);
    if (r.scan(at, u.inp, rvm::leftwards) && r.text(u.the_evening) && r.keep_scan(at) && r.on_stream(at.get(), u.word))
      return false;
    // Applies only to the last word of the phrase. With a word such as "tomorrow" behind it, a
    // night or afternoon word goes on to the general tests instead.
    if ((w.ends_with(cur, u.night) || w.ends_with(cur, u.afternoon)) && final_word) {
      // "last night", "every afternoon" keep the time word's stress.
      if (w.exactly_any(w.before_gap(cur), u.night_before)) return false;
      if (w.is(p1, u.be) || w.is_any(p1, {&u.not_, &u.prep, &u.conj}) || (w.is(p1, u.verb_adj) && w.is(p1, u.ed)))
        return false;
      lower(cur);
      return true;
    }
    if (w.begins(cur, u.tomorrow) || w.exactly(p1, u.before)) {
      // prev_word_start is read after the call because destress_time_words may have moved it back
      // to a form of be; the driver then goes on from there.
      time_words(u.prev_start, u.prev_end);
      u.resume.set(r, u.prev_start.get(r));
      return true;
    }
    if (w.in_set(p1, u.blocking)) return false;
    // The time word gives way only to a word that is already fully stressed and is a noun, an
    // adjective or an adverb outside the ly group. In "the next day", a stressed adjective "next"
    // lets "day" drop, and the driver returns to "next". After a noun the resume pointer is left
    // alone.
    if (!(w.level(p1) >= stressed && (w.is(p1, u.noun) || w.is(p1, u.adj) || (w.is(p1, u.adv) && !w.is(p1, u.ly)))))
      return false;
    lower(cur);
    if (!w.is(p1, u.noun)) u.resume.set(r, p1.start);
    return true;
  }
  if (w.exactly(cur, u.times)) {
    if (w.in_set(p1, u.times_blocking)) return true;
    if (p2 && w.spells(p2.start, p1.end, u.many_more)) return u.resume.set(r, p2.start);
    // These cases leave "times" as it is: at the start of a phrase, after a time word or
    // conjunction, and in "there are times" or "there will be times". In the last, p1 is "be", p2
    // is "will" and the word before that is "there".
    if (w.begins_phrase(cur) || w.is(p1, u.tim) || w.is(p1, u.conj)) return true;
    if (w.is(p1, u.there) || (w.is(p1, u.be) && w.is(p2, u.modal) && w.is(w.before(p2), u.there))) return true;
    if (w.is(p1, u.be) && w.is(p2, u.there)) return true;
    if (p1 && w.level(p1) <= 0 && final_word) return u.resume.set(r, p1.start);
    time_words(u.prev_start, u.prev_end);
    return true;
  }
  // "one day", "some days", "that day".
  if (!(w.exactly(cur, u.day) || w.begins_with(cur, {&u.day, &u.s}, cur.end))) return false;
  if (!(w.is(p1, u.some) || w.is(p1, u.one) || (w.is(p1, u.dem) && w.is(p1, u.non)))) return false;
  r.mark(u.noun, u.cur_word_start, u.cur_word_end);
  r.call(u.one_to_one, u.prev_start, u.prev_end);
  {
    const rvm::PtrVar at = r.ptr_local(p1.end);
    // "every day": the driver goes on inside "every", before its "very".
    if (r.scan(at, u.inp, rvm::leftwards) && r.text(u.very) && r.keep_scan(at)) return u.resume.set(r, at.get());
  }
  if (w.is(p1, u.one) && w.is(p2, u.prep)) return u.resume.set(r, p2.start);
  if (w.is(p1, u.one)) {
    // "from one day", "from-one-day".
    const Word from = w.before_gap(p1);
    if (w.exactly(from, u.from)) return u.resume.set(r, from.start);
    const rvm::PtrVar at = r.ptr_local(p1.start);
    if (r.scan(at, u.inp, rvm::leftwards) && r.text(u.hyphen) && r.text(u.from_back) && r.keep_scan(at) &&
        r.on_stream(at.get(), u.word))
      return u.resume.set(r, at.get());
  }
  const Word p3 = w.before(p2);
  // Needs two words before the "one" or "that", the nearer not a preposition. In "we met one day",
  // p2 is "met" and p3 is "we": "day" and "one" are both lowered. After a demonstrative, as in "we
  // met that day", only "day" is.
  if (p2 && p3 && !w.is(p2, u.prep) && (final_word || w.is_any(next, {&u.adv, &u.conj, &u.prep, &u.that, &u.wh, &u.ing}))) {
    time_words(u.prev2_start, u.prev2_end);
    if (!w.is(p1, u.dem)) lower(p1);
    // Resuming at p1 is the default. It is replaced by the word further left unless that word is
    // there, a noun or of undefined category; prev2_word_start is read after the call, which may
    // have moved it.
    u.resume.set(r, p1.start);
    const Word left = w.at(u.prev2_start.get(r));
    if (!w.is_any(left, {&u.there, &u.undef, &u.noun})) u.resume.set(r, left.start);
    return true;
  }
  // The remaining cases lower "day" first, then may raise the word before it. A phrase that opens
  // with "one day" gives "ONE day"; after other words, "day" is lowered with nothing raised.
  lower(cur);
  const Word before = w.before(p1);
  if (w.begins_phrase(p1) || w.is(before, u.conj) || w.is_any(before, {&u.tim, &u.that})) {
    w.mark(p1, stressed);
  } else if ((w.exactly(before, u.at) || w.exactly(before, u.the)) && w.begins(p1, u.ne)) {
    u.resume.set(r, before.start);
    w.mark(p1, stressed);
  }
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(handle_now_and_then, 24);
RVM_SHARED_LOCALS(handle_time_adverbials, 24);
RVM_SHARED_LOCALS(destress_time_words, 16);
RVM_SHARED_LOCALS(handle_so_and_too, 16);
RVM_SHARED_LOCALS(handle_so_forth, 16);
RVM_SHARED_LOCALS(handle_at_least, 16);
RVM_SHARED_LOCALS(handle_always_and_never, 16);
// handle_since is a template on Variety, so it is registered through the macro for varieties and
// not with the plain rules above.
ENUS_SHARED_VARIETIES(handle_since, handle_since, 16);

}  // namespace enus61
