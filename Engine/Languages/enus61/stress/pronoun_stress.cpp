// Pronouns in a phrase: the indefinite pronouns (something, someone) that
// take the stress where nothing else in the phrase can ("that's really
// something"), the personal pronouns a coordination or a fixed phrase
// leaves unstressed ("he and I", "let me"), and the pronoun after not ("not
// me") or after "of" ("a friend of mine").
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/stress/phrase_words.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

using stress::PhraseWords;
using stress::Word;

// PhraseWords' constructor template reads the entries word, inp, phrase, stress_level and mark by
// name, so a use-list that builds one has to keep those five spelled as they are.
#define PRONOUNS_USES(X)                               \
  X(Stream, word, "word")                              \
  X(Fence, phrase, "inton_phr")                        \
  X(Stream, inp, "inp")                                \
  X(Field, stress_level, "word.stress_level")          \
  X(Short, stressed, "stress_high")                    \
  X(Short, unstressed, "unstressed")                   \
  X(Ptr, cur_word_start, "cur_word_start")             \
  X(Ptr, cur_word_end, "cur_word_end")                 \
  X(Ptr, resume, "stress_resume_ptr")                  \
  X(Value, pro, "word.category=pro")                   \
  X(Value, pro2, "word.category=pro2")                 \
  X(Value, dem, "word.category=dem")                   \
  X(Value, not_, "word.category=not")                  \
  X(Value, conj, "word.category=conj")                 \
  X(Value, verb, "word.category=verb")                 \
  X(Value, noun, "word.category=noun")                 \
  X(Value, adj, "word.category=adj")                   \
  X(Value, undef, "word.category=undef")               \
  X(Value, be, "word.subcat=be")                       \
  X(Value, does, "word.subcat=does")                   \
  X(Value, hav, "word.subcat=hav")                     \
  X(Value, subj, "word.subcat=subj")                   \
  X(Value, obj, "word.subcat=obj")                     \
  X(Value, subj_obj, "word.subcat=subj_obj")           \
  X(Value, coord, "word.subcat=coord")                 \
  X(Value, of, "word.subcat=of")                       \
  X(Value, nomposs, "word.subcat=nomposs")             \
  X(Value, contrac_no, "word.contrac=no")              \
  X(Text, pro2_head, "pronoun.some")                   \
  X(Text, pro2_pair, "pronoun.really_something")  \
  X(Text, prev_head, "pronoun.witho")                  \
  X(Text, prev_mid1, "pronoun.u")                      \
  X(Text, prev_mid2, "pronoun.ou")                     \
  X(Text, prev_end, "pronoun.t")                       \
  X(Text, next_word, "pronoun.else")                   \
  X(Text, between_pro2, "pronoun.or")             \
  X(Text, coord_head, "pronoun.and")                   \
  X(Text, keeps_head, "pronoun.th")                    \
  X(Text, short_before, "pronoun.of")             \
  X(Text, before_long, "pronoun.conscious")       \
  X(Text, before_short, "pronoun.afraid")         \
  X(Text, keeps_before_noun, "pronoun.her")            \
  X(Rule, priority1, "priority1_str_situation")        \
  X(Rule, mark, "mark_word_stress")
RVM_USES(PronounsUses, PRONOUNS_USES);

// Claims a pro2 word that begins with pro2_head: past the first test the answer is true on every
// path, even when no level is written. The patterns are tried from the most specific to the most
// general and the first match ends the search, so their order decides which word is stressed and
// where resume lands.
bool handle_pro2_cases(rvm::Rule& r, const PronounsUses& u, rvm::PtrVar phrase_end) {
  PhraseWords w(r, u);
  const Word cur = w.at(u.cur_word_start.get(r));
  if (!w.is(cur, u.pro2) || !w.begins(cur, u.pro2_head)) return false;
  const int16_t stressed = u.stressed.get(r);
  const Word prev = w.before(cur), next = w.after(cur);
  // mark returns nothing, so the comma operator supplies the true that lets a branch stress the
  // word and leave in one statement.
  auto stress = [&] { return w.mark(cur, stressed), true; };
  // "that's really something".
  if (prev && w.spells(prev.start, cur.end, u.pro2_pair) &&
      r.only_marks_to(u.word, u.cur_word_end, phrase_end, rvm::rightwards)) {
    // The match began one word back, so resume moves to the start of that word and covers the
    // whole pair.
    u.resume.set(r, prev.start);
    return stress();
  }
  // With no previous word prev is empty and is() answers false for it, so no separate test is
  // needed. Resume stays where it was, as only the current word is involved.
  if (w.begins_phrase(cur) || w.is(prev, u.conj)) return stress();
  // "without something", unless "else" follows.
  if (prev && (w.begins_with(prev, {&u.prev_head, &u.prev_mid1, &u.prev_end}, prev.end) ||
               w.begins_with(prev, {&u.prev_head, &u.prev_mid2, &u.prev_end}, prev.end)) &&
      !w.exactly(next, u.next_word)) {
    // The previous word is matched piece by piece, with either of two middle parts, and must stop
    // exactly at its end mark, so a longer word with the same beginning does not count. When the
    // phrase has no next word, exactly() is false and the stress is given.
    u.resume.set(r, prev.start);
    return stress();
  }
  // "something or other": two indefinites across "or".
  if (w.exactly(prev, u.between_pro2) && w.is(w.before(prev), u.pro2) &&
      w.begins(w.before(prev), u.pro2_head)) {
    // Three words belong to this match, so resume goes two words back, to the first indefinite.
    u.resume.set(r, w.before(prev).start);
    return stress();
  }
  // The rule is asked only after the fixed patterns have failed, because those also move resume
  // and this branch does not.
  if (r.call(u.priority1, u.cur_word_start, u.cur_word_end)) return stress();
  // "I saw something": the verb takes it.
  if ((w.is(prev, u.verb) || (w.is_any(prev, {&u.be, &u.does, &u.hav}) && w.is(prev, u.contrac_no))) &&
      (w.ends_phrase(cur) || w.is(next, u.conj))) {
    // Here the level goes to the previous word and the pronoun keeps the one it has. A form tagged
    // be, does or hav qualifies only when it is also tagged as uncontracted.
    u.resume.set(r, prev.start);
    w.mark(prev, stressed);
  }
  // Also reached when nothing matched: the word is then reported as handled with its level
  // unchanged.
  return true;
}

// The only level this handler writes is the unstressed one, and it returns true just when it has
// written it. Each case looks at the neighbours of the pronoun: the coordinator after it, the
// coordinator and word before it, or the two words before it.
bool handle_stressed_pronouns(rvm::Rule& r, const PronounsUses& u) {
  PhraseWords w(r, u);
  const Word cur = w.at(u.cur_word_start.get(r));
  if (!cur) return false;
  const int16_t zero = u.unstressed.get(r);
  auto lower = [&] { return w.mark(cur, zero), true; };
  const Word next = w.after(cur), prev = w.before(cur);
  // "he or she": a subject before a coordinator other than "and".
  if (w.is(cur, u.subj) && w.is(next, u.coord) && !w.begins(next, u.coord_head)) return lower();
  // "something and you": after "and" and an indefinite near the phrase's
  // start.
  if (w.is_any(cur, {&u.subj, &u.obj, &u.subj_obj}) && w.is(prev, u.coord)) {
    // Counts how many words stand before the one left of the coordinator, giving up after four
    // steps. In "a b c two and cur" the walk goes c, b, a, stops at the phrase's start with before
    // at 3, and the case applies; one more word in front makes it 4 and it does not. If the walk
    // runs out of words, at is empty and begins_phrase is false.
    const Word two = w.before(prev);
    Word at = two;
    int before = 0;
    while (at && !w.begins_phrase(at) && before < 4) {
      at = w.before(at);
      ++before;
    }
    if (two && w.begins_phrase(at) && before <= 3) {
      // Resume is moved before the exceptions are tested, so the false returns below leave it at
      // the coordinator. They also end the handler.
      u.resume.set(r, prev.start);
      // The pronoun keeps its level after an indefinite that begins with pro2_head, after a
      // coordinator that does not begin with coord_head, or when it begins with keeps_head itself.
      // What is left to lower is a pronoun after some other pro2 word.
      if (w.begins(two, u.pro2_head) || !w.begins(prev, u.coord_head) || w.begins(cur, u.keeps_head)) return false;
      if (w.is(two, u.pro2)) return lower();
      return false;
    }
  }
  // "afraid of him", "conscious of it".
  if (w.is_any(cur, {&u.obj, &u.subj_obj}) && w.exactly(prev, u.short_before)) {
    const Word two = w.before(prev);
    if (w.exactly(two, u.before_long) || w.exactly(two, u.before_short)) {
      if (w.begins(cur, u.keeps_head)) return false;
      // Before a noun, an adjective or a word of undefined category, this form belongs to what
      // follows, as in "afraid of her brother", and is not the object of the preposition. Unlike
      // the case above, resume moves only once the exceptions are past.
      if (w.exactly(cur, u.keeps_before_noun) && w.is_any(next, {&u.noun, &u.adj, &u.undef})) return false;
      u.resume.set(r, two.start);
      return lower();
    }
  }
  return false;
}

// Needs all three: a negation directly before, a pronoun or demonstrative, and nothing but empty
// marks up to the phrase's end. An empty cur or prev fails the tests by itself. The negation may
// touch the pronoun, since before() does not ask for a gap.
bool handle_not_me(rvm::Rule& r, const PronounsUses& u) {
  PhraseWords w(r, u);
  const Word cur = w.at(u.cur_word_start.get(r));
  const Word prev = w.before(cur);
  if (!w.is(prev, u.not_) || !w.is_any(cur, {&u.pro, &u.dem}) || !w.ends_phrase(cur)) return false;
  u.resume.set(r, prev.start);
  w.mark(cur, u.stressed.get(r));
  return true;
}

// Lowers a possessive pronoun after "of" when the word before "of" already has at least the
// stressed level. That makes it depend on order: the head's level must have been written before
// this handler looks, or the pronoun is left alone.
bool handle_of_mine(rvm::Rule& r, const PronounsUses& u) {
  PhraseWords w(r, u);
  const Word cur = w.at(u.cur_word_start.get(r));
  const Word of = w.before(cur);
  const Word head = w.before(of);
  if (!w.is(of, u.of) || !head || w.level(head) < u.stressed.get(r)) return false;
  // Both tags must hold on the same word, so a plain personal pronoun after "of" is not touched
  // here.
  if (!(w.is(cur, u.pro) && w.is(cur, u.nomposs))) return false;
  w.mark(cur, u.unstressed.get(r));
  return true;
}


// ---------------------------------------------------------------------------
// Coordinated pairs: both words of "he and she", "here and there", "this
// and that", "in and out", "could or would" are stressed.

#define PAIRS_USES(X)                                \
  X(Stream, word, "word")                            \
  X(Fence, phrase, "inton_phr")                      \
  X(Stream, inp, "inp")                              \
  X(Field, stress_level, "word.stress_level")        \
  X(Short, stressed, "stress_high")                  \
  X(Ptr, cur_word_start, "cur_word_start")           \
  X(Ptr, cur_word_end, "cur_word_end")               \
  X(Ptr, prev_start, "prev_word_start")              \
  X(Ptr, prev2_start, "prev2_word_start")            \
  X(Ptr, prev2_end, "prev2_word_end")                \
  X(Ptr, resume, "stress_resume_ptr")                \
  X(Value, there, "word.category=there")             \
  X(Value, pro, "word.category=pro")                 \
  X(Value, dem, "word.category=dem")                 \
  X(Value, prep, "word.category=prep")               \
  X(Value, aux, "word.category=aux")                 \
  X(Value, subj, "word.subcat=subj")                 \
  X(Value, obj, "word.subcat=obj")                   \
  X(Value, poss, "word.subcat=poss")                 \
  X(Value, nomposs, "word.subcat=nomposs")           \
  X(Value, non, "word.subcat=non")                   \
  X(Value, lik, "word.subcat=lik")                   \
  X(Value, inf, "word.subcat=inf")                   \
  X(Value, modal, "word.subcat=modal")               \
  X(Value, contrac_no, "word.contrac=no")            \
  X(Value, auxil, "word.contrac=auxil")              \
  X(Value, negat, "word.contrac=negat")              \
  X(Text, and_, "pair.and")                          \
  X(Text, or_, "pair.or")                            \
  X(Text, n, "pair.n")                               \
  X(Text, here_h, "pair.h")                          \
  X(Text, there_t, "pair.t")                         \
  X(Text, you, "pair.you")                           \
  X(Text, i, "pair.i")                               \
  X(Text, me, "pair.me")                             \
  X(Text, her, "pair.her")                           \
  X(Rule, same_inp, "same_inp")                      \
  X(Rule, mark, "mark_word_stress")
RVM_USES(PairsUses, PAIRS_USES);

// Takes three words in a row, first, coordinator and current, decides whether the outer two form a
// pair, and stresses both. It writes nothing, neither resume nor a level, until the pair is
// settled.
bool handle_this_and_that(rvm::Rule& r, const PairsUses& u) {
  PhraseWords w(r, u);
  const Word cur = w.at(u.cur_word_start.get(r));
  const Word coord = w.before(cur);
  const Word first = w.before(coord);
  if (!cur || !coord || !first || u.prev2_start.get(r) == 0) return false;
  if (!(w.exactly(coord, u.and_) || w.exactly(coord, u.or_) || w.begins_with(coord, {&u.n, &u.or_}, coord.end)))
    return false;
  // Every listed value has to hold for both words, so both({pro, obj}) asks for two object
  // pronouns, not for one pronoun and one object.
  auto both = [&](std::initializer_list<const rvm::use::Value*> values) {
    for (const rvm::use::Value* v : values)
      if (!w.is(cur, *v) || !w.is(first, *v)) return false;
    return true;
  };
  uint32_t from = first.start;
  // The here-and-there test is ordered: the first word must begin with here_h and the current one
  // with there_t, so the reverse order does not match. The last test lets "you" follow a subject
  // pronoun without being tagged as a subject itself.
  bool pair = (both({&u.there}) && w.begins(first, u.here_h) && w.begins(cur, u.there_t)) || both({&u.pro, &u.subj}) ||
              (w.exactly(cur, u.you) && w.is(first, u.pro) && w.is(first, u.subj));
  if (!pair && both({&u.pro, &u.obj})) {
    // Two object pronouns pair only if they differ: when same_inp succeeds on the two stretches,
    // as for "him and him", this test does not make them a pair. The first word is passed through
    // prev2_start and prev2_end, so those must mark the same word as first.
    const rvm::PtrVar a = r.ptr_local(cur.start), b = r.ptr_local(cur.end);
    pair = !r.call(u.same_inp, u.prev2_start, u.prev2_end, a, b);
  }
  // "you and I", "you and me" opening the phrase.
  if (!pair && w.is(cur, u.pro) && w.exactly(first, u.you) && (w.exactly(cur, u.i) || w.exactly(cur, u.me)) &&
      w.begins_phrase(first))
    pair = true;
  // The three modal tests each demand the same contraction tag on both sides, so "could or would"
  // pairs but an uncontracted modal with a negated one does not. The demonstrative test counts
  // only at the end of the phrase, and the preposition test turns away words tagged lik on either
  // side and inf on the current one.
  if (!pair)
    pair = ((w.is(cur, u.poss) || w.exactly(cur, u.her)) && w.is_any(first, {&u.poss, &u.nomposs})) ||
           (w.is(first, u.dem) && w.is(first, u.non) && w.is(first, u.contrac_no) && w.is(cur, u.dem) &&
            w.ends_phrase(cur)) ||
           (w.is(cur, u.prep) && !w.is_any(cur, {&u.lik, &u.inf}) && w.is(first, u.prep) && !w.is(first, u.lik)) ||
           both({&u.aux, &u.modal, &u.auxil}) || both({&u.aux, &u.modal, &u.contrac_no}) ||
           both({&u.aux, &u.modal, &u.negat});
  if (!pair) return false;
  // Resume goes back to the first word, so the whole coordination is covered; the coordinator
  // between the two keeps its own level.
  u.resume.set(r, from);
  const int16_t stressed = u.stressed.get(r);
  w.mark(cur, stressed);
  w.mark(first, stressed);
  return true;
}


// ---------------------------------------------------------------------------
// Fixed expressions: please at the end of a request, a function word
// closing a comma phrase inside a list of them, "as is", "wait a minute".

constexpr char kPleaseKeptAfter[] = "pronoun.of pair.you fixed.pret fixed.please";

// please_kept holds several literals, named by the keys in kPleaseKeptAfter, and exactly_any tries
// them one after the other. The prev_start, prev2_start and prev2_end pointers are outputs here:
// handle_wait_a_minute rewrites them.
#define FIXED_USES(X)                                \
  X(Stream, word, "word")                            \
  X(Fence, phrase, "inton_phr")                      \
  X(Stream, inp, "inp")                              \
  X(Field, stress_level, "word.stress_level")        \
  X(Short, stressed, "stress_high")                  \
  X(Short, unstressed, "unstressed")                 \
  X(Ptr, cur_word_start, "cur_word_start")           \
  X(Ptr, prev_start, "prev_word_start")              \
  X(Ptr, prev2_start, "prev2_word_start")            \
  X(Ptr, prev2_end, "prev2_word_end")                \
  X(Ptr, resume, "stress_resume_ptr")                \
  X(Value, aux, "word.category=aux")                 \
  X(Value, pro2, "word.category=pro2")               \
  X(Value, conj, "word.category=conj")               \
  X(Value, adv, "word.category=adv")                 \
  X(Value, prep, "word.category=prep")               \
  X(Value, postpos, "word.category=postpos")         \
  X(Value, indef, "word.subcat=indef")               \
  X(Value, of, "word.subcat=of")                     \
  X(Value, auxil, "word.contrac=auxil")              \
  X(Value, comma, "inton_phr.type=,")                \
  X(Text, please, "fixed.please")                    \
  X(Texts, please_kept, kPleaseKeptAfter)            \
  X(Text, pret, "fixed.pret")                        \
  X(Text, ty, "fixed.ty")                            \
  X(Text, or_, "fixed.or")                           \
  X(Text, as_is, "stress.as_is")                     \
  X(Set, time_words, "short_time_words")             \
  X(Text, inute, "fixed.inute_back")                 \
  X(Text, second, "fixed.second_back")               \
  X(Text, minut, "fixed.minut")                      \
  X(Text, seco, "fixed.second")                      \
  X(Text, for_, "fixed.for")                         \
  X(Rule, mark, "mark_word_stress")
RVM_USES(FixedUses, FIXED_USES);

// "Sit down, please": the request keeps its stress on the verb.
bool handle_please(rvm::Rule& r, const FixedUses& u) {
  PhraseWords w(r, u);
  const Word cur = w.at(u.cur_word_start.get(r));
  const Word prev = w.before(cur);
  // The word is lowered only when it closes the phrase and something precedes it; alone in its
  // phrase it keeps its level. The pret and ty pieces together must end at prev.end, so only the
  // complete word blocks the lowering.
  if (!w.exactly(cur, u.please) || !prev || w.is(prev, u.aux) || w.exactly_any(prev, u.please_kept) ||
      w.begins_with(prev, {&u.pret, &u.ty}, prev.end) || !w.ends_phrase(cur))
    return false;
  w.mark(cur, u.unstressed.get(r));
  return true;
}

// "if it is, or, ...": a function word closing one comma phrase of a run.
bool handle_is_comma(rvm::Rule& r, const FixedUses& u, rvm::PtrVar phrase_start, rvm::PtrVar phrase_end) {
  PhraseWords w(r, u);
  const Word cur = w.at(u.cur_word_start.get(r));
  // A contracted auxiliary attached to an indefinite pronoun is left out, while one attached to
  // another word counts.
  if (!(w.is(cur, u.aux) || (w.is(cur, u.auxil) && !w.is(cur, u.pro2)) || w.exactly(cur, u.or_))) return false;
  if (!r.only_marks_to(u.word, r.ptr_local(cur.end), phrase_end, rvm::rightwards)) return false;
  // Both this phrase and the one after it have to be comma phrases, which is what makes this a
  // run. The last phrase of a run therefore does not qualify, as the one following it is of
  // another type.
  if (!r.token_is(w.phrase_at(phrase_start.get()), u.comma) || !r.token_is(w.phrase_after(phrase_end.get()), u.comma))
    return false;
  w.mark(cur, u.stressed.get(r));
  return true;
}

// "as IS" ending a phrase.
bool handle_as_is(rvm::Rule& r, const FixedUses& u) {
  PhraseWords w(r, u);
  const Word cur = w.at(u.cur_word_start.get(r));
  const Word prev = w.before(cur);
  if (!prev || !w.ends_phrase(cur)) return false;
  // The literal is read leftwards from the word's end, back to the
  // previous word's start.
  const rvm::PtrVar at = r.ptr_local(cur.end);
  // The pointer holds the end of the match only after keep_scan, so the comparison has to come
  // last. It makes the literal cover exactly two whole words: a previous word such as "has" would
  // match the letters too, but the scan would stop short of its start.
  if (!(r.scan(at, u.inp, rvm::leftwards) && r.text(u.as_is) && r.keep_scan(at)) || at.get() != prev.start) return false;
  u.resume.set(r, prev.start);
  w.mark(prev, u.unstressed.get(r));
  w.mark(cur, u.stressed.get(r));
  return true;
}

// "wait a minute", "for a second": the time word after an indefinite
// article is unstressed where it closes the expression.
bool handle_wait_a_minute(rvm::Rule& r, const FixedUses& u) {
  // Finds an article with a time expression of one or two words after it, ending at the current
  // word, then lowers a time word depending on what precedes the article and what follows the
  // expression.
  PhraseWords w(r, u);
  const Word cur = w.at(u.cur_word_start.get(r));
  if (!cur) return false;
  Word time_word, article;
  // The current word is tried first, then the one before it. In "wait a minute" the article stands
  // right before "minute", so time_word is "minute". In "wait a split second" the word before
  // "second" is no article, so the next round takes "split" as time_word and the stretch tested is
  // "split second".
  for (const Word& candidate : {cur, w.before(cur)}) {
    const Word a = w.before(candidate);
    if (candidate && w.is(a, u.indef)) {
      time_word = candidate;
      article = a;
      break;
    }
  }
  const Word before = w.before(article);
  // An expression that opens the phrase has no word before its article and is left to others.
  if (!article || !before) return false;
  // The stretch from the time word to the current word is a listed one.
  const rvm::PtrVar a = r.ptr_local(time_word.start), b = r.ptr_local(cur.end);
  if (!r.in_set(u.time_words, u.inp, a, b)) return false;
  const Word next = w.after(cur);
  const bool closes = w.ends_phrase(cur) || w.is_any(next, {&u.conj, &u.adv, &u.prep});
  const bool minute = w.ends_with(cur, u.inute);
  // A word ending in inute goes on even in mid-phrase, since "for" before it can still lower it
  // below; anything else must close the expression.
  if (!minute && !closes) return false;
  // From here on every path returns true. The pointers to the previous words are reset to the
  // article and the word before it, which differ from the direct neighbours when the time
  // expression is two words long.
  u.prev_start.set(r, article.start);
  u.prev2_start.set(r, before.start);
  u.prev2_end.set(r, before.end);
  const int16_t zero = u.unstressed.get(r);
  // A following preposition counts as closing except "of": in "a second of silence" the word keeps
  // its level and the handler leaves a few lines down.
  if (w.ends_with(cur, u.second) &&
      (w.ends_phrase(cur) || w.is_any(next, {&u.conj, &u.adv}) || (w.is(next, u.prep) && !w.is(next, u.of)))) {
    w.mark(cur, zero);
    u.resume.set(r, article.start);
    return true;
  }
  u.resume.set(r, article.start);
  // A listed expression that closes but is not a minute is claimed without a change of level.
  if (!minute) return true;
  if (w.begins(time_word, u.minut) || w.begins(time_word, u.seco)) {
    if (closes) return w.mark(cur, zero), true;
    // After "for" the word is lowered even where the expression does not close, and resume takes
    // in "for" as well.
    if (w.exactly(before, u.for_)) {
      u.resume.set(r, before.start);
      return w.mark(cur, zero), true;
    }
    if (w.is(article, u.postpos)) w.mark(time_word, zero);
    return true;
  }
  // Reached when the current word ends in inute but the time expression starts with another word;
  // it is then lowered only after "for" and only where it closes.
  if (w.exactly(before, u.for_)) {
    u.resume.set(r, before.start);
    if (closes) w.mark(cur, zero);
  }
  return true;
}


// ---------------------------------------------------------------------------
// Demonstrative constructions: "THIS one", "this TIME", "not THIS", "feel
// that way".

#define DEMONSTRATIVES_USES(X)                       \
  X(Stream, word, "word")                            \
  X(Fence, phrase, "inton_phr")                      \
  X(Stream, inp, "inp")                              \
  X(Field, stress_level, "word.stress_level")        \
  X(Short, stressed, "stress_high")                  \
  X(Short, unstressed, "unstressed")                 \
  X(Ptr, cur_word_start, "cur_word_start")           \
  X(Ptr, prev2_start, "prev2_word_start")            \
  X(Ptr, prev2_end, "prev2_word_end")                \
  X(Ptr, resume, "stress_resume_ptr")                \
  X(Value, aux, "word.category=aux")                 \
  X(Value, pro, "word.category=pro")                 \
  X(Value, pro2, "word.category=pro2")               \
  X(Value, dem, "word.category=dem")                 \
  X(Value, verb, "word.category=verb")               \
  X(Value, undef, "word.category=undef")             \
  X(Value, conj, "word.category=conj")               \
  X(Value, quant, "word.category=quant")             \
  X(Value, prep, "word.category=prep")               \
  X(Value, one, "word.subcat=one")                   \
  X(Value, that, "word.subcat=that")                 \
  X(Value, be, "word.subcat=be")                     \
  X(Value, modal, "word.subcat=modal")               \
  X(Value, hav, "word.subcat=hav")                   \
  X(Value, does, "word.subcat=does")                 \
  X(Value, subj, "word.subcat=subj")                 \
  X(Value, subj_obj, "word.subcat=subj_obj")         \
  X(Value, tim, "word.subcat=tim")                   \
  X(Value, neg, "word.subcat=neg")                   \
  X(Value, so, "word.subcat=so")                     \
  X(Value, ed, "word.subcat=ed")                     \
  X(Value, auxil, "word.contrac=auxil")              \
  X(Value, negat, "word.contrac=negat")              \
  X(Text, this_, "dem.this")                         \
  X(Text, of, "dem.of")                              \
  X(Text, got, "dem.got")                            \
  X(Text, time, "dem.time")                          \
  X(Text, not_, "dem.not")                           \
  X(Text, nt, "dem.nt_back")                         \
  X(Text, way, "dem.way")                            \
  X(Text, that_, "dem.that")                         \
  X(Text, look, "dem.lo")                            \
  X(Text, seem, "dem.se")                            \
  X(Set, do_verbs, "verbs_before_that_way")          \
  X(Rule, copula, "is_copula_verb")                  \
  X(Rule, mark, "mark_word_stress")
RVM_USES(DemonstrativesUses, DEMONSTRATIVES_USES);

// Decides which word near an unstressed "one" takes the stress in its place. Once the word is
// known to be such a "one" the answer is true, whether or not a construction below matches; if
// none does, no level changes.
bool handle_this_one(rvm::Rule& r, const DemonstrativesUses& u) {
  PhraseWords w(r, u);
  const Word cur = w.at(u.cur_word_start.get(r));
  const Word prev = w.before(cur);
  // A "one" that already has a level is left alone.
  if (!prev || !w.is(cur, u.one) || w.level(cur) != 0) return false;
  const int16_t stressed = u.stressed.get(r);
  // Stresses the given word and moves resume to the first word of the construction, which may lie
  // further left than the stressed one.
  auto raise = [&](const Word& x, uint32_t resume) {
    u.resume.set(r, resume);
    w.mark(x, stressed);
    return true;
  };
  if (w.exactly(prev, u.this_) && !w.exactly(w.after(cur), u.of)) return raise(prev, prev.start);
  if (w.is(prev, u.that) && w.ends_phrase(cur)) return raise(prev, prev.start);
  // A zero prev2_start means there is no second word back, and the constructions below need one.
  // They also hold only at the phrase's end.
  if (u.prev2_start.get(r) == 0 || !w.ends_phrase(cur)) return true;
  auto subject = [&](const Word& x) { return w.is_any(x, {&u.subj, &u.subj_obj, &u.dem}); };
  // "it could be one", "it is one".
  if (w.is(prev, u.be)) {
    // In "it could be one", prev is "be", m is "could" and the subject stands before it: the modal
    // is stressed and resume goes back to "it". A modal with a contracted auxiliary does not
    // qualify.
    const Word m = w.before(prev);
    if (w.is(m, u.modal) && !w.is(m, u.auxil) && subject(w.before(m))) return raise(m, w.before(m).start);
    if (subject(m)) return raise(m, m.start);
  }
  // "I have got one", "you got one".
  for (bool with_got : {true, false}) {
    Word at = with_got ? prev : cur;
    if (with_got && !w.exactly(prev, u.got)) continue;
    Word h = w.before(at);
    if (!(w.is(h, u.aux) && w.is(h, u.hav))) continue;
    Word s = w.before(h);
    if (w.is(s, u.does) && w.is(s, u.negat)) s = w.before(s);
    if (w.is_any(s, {&u.subj, &u.subj_obj})) return raise(prev, s.start);
  }
  if (w.exactly(prev, u.got)) {
    Word p = w.before(prev);
    // One word tagged tim may stand between the pronoun and "got".
    if (w.is(p, u.tim)) p = w.before(p);
    if (w.is_any(p, {&u.pro, &u.pro2})) return raise(prev, p.start);
  }
  return true;
}

// Lowers "time" in a closing "this time". After a conjunction or a negation "this" is stressed as
// well, for contrast; after a quantifier or a preposition nothing is changed and the answer is
// false. With no word before, only "time" is lowered.
bool handle_this_time(rvm::Rule& r, const DemonstrativesUses& u) {
  PhraseWords w(r, u);
  const Word cur = w.at(u.cur_word_start.get(r));
  const Word prev = w.before(cur);
  if (!w.exactly(cur, u.time) || !w.exactly(prev, u.this_) || !w.ends_phrase(cur)) return false;
  const Word before = w.before(prev);
  const int16_t zero = u.unstressed.get(r);
  if (w.is(before, u.conj) || w.is(before, u.neg)) {
    w.mark(prev, u.stressed.get(r));
    return w.mark(cur, zero), true;
  }
  if (w.is_any(before, {&u.quant, &u.prep})) return false;
  w.mark(cur, zero);
  return true;
}

// Close to handle_not_me, but the negation is recognised by spelling, so a word ending in the
// contracted form counts too, and before_gap demands an empty stretch between the two words.
bool handle_not_this(rvm::Rule& r, const DemonstrativesUses& u) {
  PhraseWords w(r, u);
  const Word cur = w.at(u.cur_word_start.get(r));
  const Word prev = w.before_gap(cur);
  if (!(w.exactly(prev, u.not_) || w.ends_with(prev, u.nt))) return false;
  if (!w.is_any(cur, {&u.so, &u.pro, &u.dem}) || !w.ends_phrase(cur)) return false;
  u.resume.set(r, prev.start);
  w.mark(cur, u.stressed.get(r));
  return true;
}

// Works on three words, a verb, "that" or "this", and "way", and splits on the verb: after a
// linking verb the verb itself is stressed, after a listed verb the demonstrative is. "way" is
// lowered in both.
bool handle_that_way(rvm::Rule& r, const DemonstrativesUses& u) {
  PhraseWords w(r, u);
  const Word cur = w.at(u.cur_word_start.get(r));
  const Word prev = w.before_gap(cur);
  if (!w.exactly(cur, u.way) || !(w.exactly(prev, u.that_) || w.exactly(prev, u.this_))) return false;
  const Word two = w.before(prev);
  if (!((w.is(two, u.aux) && w.is(two, u.be)) || (w.is(two, u.pro) && w.is(two, u.be)) || w.is_any(two, {&u.verb, &u.undef})))
    return false;
  if (!w.ends_phrase(cur)) return false;
  // Set before the verb is sorted, so resume stays at the verb even when the handler returns false
  // further down.
  u.resume.set(r, two.start);
  const int16_t stressed = u.stressed.get(r), zero = u.unstressed.get(r);
  const rvm::PtrVar a = r.ptr_local(two.start), b = r.ptr_local(two.end);
  // look and seem are tested as beginnings, so inflected forms such as "looks" pass as well. The
  // last test accepts a form tagged ed after a form of be. The demonstrative keeps its level in
  // this branch.
  if (w.begins(two, u.look) || w.begins(two, u.seem) || r.call(u.copula, a, b) ||
      (w.is(two, u.ed) && w.is(w.before(two), u.be))) {
    w.mark(two, stressed);
    return w.mark(cur, zero), true;
  }
  if (!w.in_set(two, u.do_verbs)) return false;
  w.mark(prev, stressed);
  // A verb at level 0 is not written again; only one that has some stress gives it up to the
  // demonstrative.
  if (w.level(two) > 0) w.mark(two, zero);
  w.mark(cur, zero);
  return true;
}

}  // namespace

// Each handler above has one entry here. The handlers live in an unnamed namespace and cannot be
// named from another source file, so the entry for a new one has to be added in this file.
RVM_SHARED_LOCALS(handle_pro2_cases, 24);
RVM_SHARED_LOCALS(handle_this_one, 16);
RVM_SHARED_LOCALS(handle_this_time, 16);
RVM_SHARED_LOCALS(handle_not_this, 16);
RVM_SHARED_LOCALS(handle_that_way, 16);
RVM_SHARED_LOCALS(handle_please, 16);
RVM_SHARED_LOCALS(handle_is_comma, 16);
RVM_SHARED_LOCALS(handle_as_is, 16);
RVM_SHARED_LOCALS(handle_wait_a_minute, 24);
RVM_SHARED_LOCALS(handle_this_and_that, 16);
RVM_SHARED_LOCALS(handle_stressed_pronouns, 24);
RVM_SHARED_LOCALS(handle_not_me, 16);
RVM_SHARED_LOCALS(handle_of_mine, 16);

}  // namespace enus61
