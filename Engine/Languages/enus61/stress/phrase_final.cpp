// Function words at the end of a phrase that an American does not reduce
// there: the auxiliary of a question that ends in a weak pronoun ("where
// is he"), a be or have left at the end ("I know who you are", "I have
// to"), and the pronoun or the word in front of it that takes the stress
// when the two end a phrase.
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/stress/phrase_words.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

using stress::PhraseWords;
using stress::Word;

// ---------------------------------------------------------------------------
// The auxiliary of a question that ends in reduced words.

#define WH_FINAL_AUX_USES(X)                         \
  X(Stream, word, "word")                            \
  X(Fence, phrase, "inton_phr")                      \
  X(Stream, inp, "inp")                              \
  X(Field, stress_level, "word.stress_level")        \
  X(Short, stressed, "stress_high")                  \
  X(Ptr, cur_word_start, "cur_word_start")           \
  X(Ptr, cur_word_end, "cur_word_end")               \
  X(Ptr, resume, "stress_resume_ptr")                \
  X(Value, adv, "word.category=adv")                 \
  X(Value, aux, "word.category=aux")                 \
  X(Value, conj, "word.category=conj")               \
  X(Value, wh, "word.category=wh")                   \
  X(Value, noun, "word.category=noun")               \
  X(Value, quant, "word.category=quant")             \
  X(Value, there, "word.category=there")             \
  X(Value, auxil, "word.contrac=auxil")              \
  X(Value, negat, "word.contrac=negat")              \
  X(Value, modal, "word.subcat=modal")               \
  X(Value, hav, "word.subcat=hav")                   \
  X(Value, be, "word.subcat=be")                     \
  X(Value, inf, "word.subcat=inf")                   \
  X(Value, quantif, "word.subcat=quantif")           \
  X(Value, subj, "word.subcat=subj")                 \
  X(Value, subj_obj, "word.subcat=subj_obj")         \
  X(Value, one, "word.subcat=one")                   \
  X(Value, wh_question, "inton_phr.type=wh?")        \
  X(Text, final_tail, "wh_final.final_tail")         \
  X(Text, pair_head, "wh_final.pair_head")           \
  X(Text, pair_tail_a, "wh_final.pair_tail_a")       \
  X(Text, pair_tail_b, "wh_final.pair_tail_b")       \
  X(Text, pair_whole, "wh_final.pair_whole")         \
  X(Text, left_word, "wh_final.left_word")           \
  X(Text, left_ending, "wh_final.left_ending")       \
  X(Rule, mark, "mark_word_stress")
// The member names in the list above are what the handler below reads through u: u.wh_question,
// for instance, stands for the key "inton_phr.type=wh?". PhraseWords is built from the same
// struct, so a value, text or rule needed in the handler has to be added to the list first.
RVM_USES(WhFinalAuxUses, WH_FINAL_AUX_USES);

// Looks left from the end of the phrase for an auxiliary and the question word it belongs to, in
// two searches, then chooses which word is stressed. If neither search finds one, a final be or
// have is tested by the two words before it. The resume pointer is written only on paths that
// return true, so a handler that calls this rule keeps its own resume position when the answer is
// false.
bool handle_wh_phr_final_aux(rvm::Rule& r, const WhFinalAuxUses& u, rvm::PtrVar phrase_end) {
  PhraseWords w(r, u);
  const Word cur = w.at(u.cur_word_start.get(r));
  if (!cur) return false;
  const int16_t stressed = u.stressed.get(r);
  // A level below zero counts as reduced; level 0 does not. An empty Word gives false, so callers
  // need no separate test at the edge of the phrase.
  auto reduced = [&](const Word& x) { return x && w.level(x) < 0; };
  // A modal may be crossed whatever its level, but a negated have or modal stops the scan even
  // when it is reduced. The negation is tested together with hav or modal, so a negated be that is
  // reduced can still be crossed.
  auto skippable = [&](const Word& x) {
    return (reduced(x) || w.is(x, u.modal)) && !(w.is(x, u.negat) && w.is_any(x, {&u.hav, &u.modal}));
  };
  // A word whose contrac is auxil does not count as the auxiliary, although its category is aux.
  auto auxiliary = [&](const Word& x) { return w.is(x, u.aux) && !w.is(x, u.auxil); };
  // The phrase ends after the word, or a conjunction follows it.
  auto closes = [&](const Word& x) { return w.ends_phrase(x) || w.is(w.after(x), u.conj); };
  // From the auxiliary leftwards: an adverb or not, skippable words (the
  // fewest first), then across a gap the word the test asks for; the
  // position reached before that word is kept.
  auto reach_left = [&](const Word& aux, auto&& found, uint32_t& reached) {
    // The pass without an adverb comes first, so the nearest reading wins. The second pass starts
    // from the adverb and is given up at once if the word before the auxiliary is not one.
    for (bool with_adverb : {false, true}) {
      Word at = aux;
      if (with_adverb) {
        at = w.before_gap(aux);
        if (!w.is(at, u.adv)) continue;
      }
      // The step limit bounds the walk even in a long run of reduced words. An empty at, or no
      // word further left, also ends the pass.
      for (int n = 0; at && n < rvm::Rule::kScanSteps; ++n) {
        const Word left = w.before_gap(at);
        if (!left) break;
        if (found(left)) {
          // This is the start of the word just right of the one found, not of the found word
          // itself. In "where is he" the scan starts at "is" and finds "where" at the first step,
          // so reached is the start of "is".
          reached = at.start;
          return left;
        }
        // This test has to follow found(): the word looked for is usually not skippable, and
        // testing it first would end the pass just before the match.
        if (!skippable(left)) break;
        at = left;
      }
    }
    return Word{};
  };
  Word aux, x, wh;
  uint32_t reached = 0;
  // Both searches need the phrase to close here. When it does not, aux stays empty and control
  // drops to the final be or have tests further down, which apply closes() again.
  if (closes(cur)) {
    // A reduced word after the auxiliary, an adverb between them or not.
    if (reduced(cur)) {
      // With "where is he" and cur at "he", the first pass takes "is" as before and finds "where"
      // to its left. The second pass needs an adverb directly in front of cur and takes the word
      // before that adverb as the auxiliary.
      for (bool with_adverb : {false, true}) {
        Word before = w.before(cur);
        if (with_adverb) {
          if (!w.is(before, u.adv)) continue;
          before = w.before_gap(before);
        } else {
          before = w.before_gap(cur);
        }
        if (!auxiliary(before)) continue;
        // The auxiliary is accepted only together with a question word. If none is reached, aux
        // stays empty and the second pass or the second search may still set it.
        wh = reach_left(before, [&](const Word& y) { return w.is(y, u.wh); }, reached);
        if (wh) {
          aux = before;
          break;
        }
      }
    }
    // The auxiliary itself or reduced words after it, and a listed
    // question word with the word after it ("how much", "what kind").
    auto listed_pair = [&](const Word& y) {
      // The test is made on the second word of the pair, y, with the question word directly to its
      // left. The listed text must run exactly to y.end, so a pair that matches only the beginning
      // of y is refused.
      const Word left = w.before(y);
      return w.is(left, u.wh) && (w.begins_with(left, {&u.pair_head, &u.pair_tail_a}, y.end) ||
                                  w.begins_with(left, {&u.pair_head, &u.pair_tail_b}, y.end) ||
                                  w.begins_with(left, {&u.pair_whole}, y.end));
    };
    // A question word found by the first search leaves at empty, so the loop below does not run
    // and cannot replace the result.
    Word at = wh ? Word{} : cur;
    for (int n = 0; at && n < rvm::Rule::kScanSteps; ++n) {
      if (auxiliary(at)) {
        // reach_left returns the second word of the pair, so x is "much" in "how much" and the
        // question word is the one before it. reached is then the start of the word after "much",
        // and the pair itself stays left of the resume position.
        x = reach_left(at, listed_pair, reached);
        if (x) {
          aux = at;
          wh = w.before(x);
          break;
        }
      }
      // An auxiliary for which no pair was found may still be passed, but only if it is reduced. A
      // word at level 0 or higher ends the search.
      if (!reduced(at)) break;
      Word next = w.before_gap(at);
      // One adverb may be stepped over between two words of the walk. One that is itself reduced
      // is not stepped over here, since the next turn of the loop handles it as a reduced word.
      if (next && !auxiliary(next) && !reduced(next) && w.is(next, u.adv)) next = w.before_gap(next);
      at = next;
    }
  }
  if (aux) {
    u.resume.set(r, reached);
    // The phrase token is looked up leftwards from the phrase end, because this rule is given only
    // that end of the phrase.
    const uint32_t phrase = r.next_token(phrase_end.get(), u.phrase, rvm::leftwards);
    // In a phrase of type wh? a last word with the listed ending takes the stress, and the
    // auxiliary is left as it was. Both conditions are needed; otherwise the choice below is made.
    if (w.ends_with(cur, u.final_tail) && r.token_is(phrase, u.wh_question)) {
      w.mark(cur, stressed);
    } else {
      // A listed word just before the subject, or just after it.
      auto subject = [&](const Word& y) { return w.is_any(y, {&u.subj, &u.subj_obj, &u.there}); };
      auto ending_before = [&](const Word& y) { return y && w.reads_left(y.start, u.left_ending); };
      Word from = aux;
      // A have directly before the auxiliary gives a second starting point, so the listed word is
      // also looked for in front of the whole have and auxiliary group.
      if (w.is(w.before(aux), u.hav)) from = w.before(aux);
      Word six;
      // Two orders are accepted to the left of each start: subject, listed word, start, or listed
      // word, subject, start. In both, the text just before the leftmost of these words must also
      // match left_ending. The start at the auxiliary is tried first, and the first hit ends the
      // loop.
      for (const Word& start : {aux, from}) {
        const Word a = w.before_gap(start);
        if (w.exactly(a, u.left_word) && subject(w.before_gap(a)) && ending_before(w.before_gap(a))) six = a;
        const Word b = w.before(start);
        if (!six && subject(b) && w.exactly(w.before_gap(b), u.left_word) && ending_before(w.before_gap(b)))
          six = w.before_gap(b);
        if (six) break;
      }
      // Only one of the two is stressed: the listed word replaces the auxiliary when it was found.
      w.mark(six ? six : aux, stressed);
    }
    // x is set only by the pair search, so this adds a second stress when the word after the
    // question word has subcat one. After the first search x is empty and nothing more is marked.
    if (x && w.is(x, u.one)) w.mark(x, stressed);
    return true;
  }
  // A final be or have after an infinitive marker after a noun or a
  // quantity ("the thing to have"), or after a pronoun after a quantifier
  // ("all we have").
  const Word prev = w.before(cur);
  const Word prev2 = w.before(prev);
  // No level is tested here, so a final be or have qualifies even if it is not reduced. A
  // conjunction after it counts as the end, just as in the searches above.
  const bool final_be_or_have = w.is_any(cur, {&u.be, &u.hav}) && closes(cur);
  // In "the thing to have", cur is "have", prev is "to" and prev2 is "thing". The resume position
  // goes to the start of "to", and "have" is stressed.
  if (final_be_or_have && w.is(prev, u.inf) && (w.is(prev2, u.noun) || w.is(prev2, u.quantif))) {
    u.resume.set(r, prev.start);
    w.mark(cur, stressed);
    return true;
  }
  // In "all we have", prev is the pronoun and prev2 the quantifier, which may be known by its
  // category or by its subcat. The infinitive test above accepts only the subcat for a quantifier,
  // besides nouns.
  if (final_be_or_have && w.is_any(prev, {&u.subj, &u.subj_obj}) && (w.is(prev2, u.quant) || w.is(prev2, u.quantif))) {
    u.resume.set(r, prev.start);
    w.mark(cur, stressed);
    return true;
  }
  return false;
}


// ---------------------------------------------------------------------------
// A be or have left at the end of a phrase.

#define FINAL_BE_USES(X)                        \
  X(Stream, word, "word")                       \
  X(Fence, phrase, "inton_phr")                 \
  X(Stream, inp, "inp")                         \
  X(Field, stress_level, "word.stress_level")   \
  X(Short, stressed, "stress_high")             \
  X(Short, light, "stress_default")             \
  X(Short, reduced, "stress_low")               \
  X(Ptr, cur_word_start, "cur_word_start")      \
  X(Ptr, next_word_end, "next_word_end")        \
  X(Ptr, resume, "stress_resume_ptr")           \
  X(Value, aux, "word.category=aux")            \
  X(Value, adj, "word.category=adj")            \
  X(Value, adv, "word.category=adv")            \
  X(Value, dem, "word.category=dem")            \
  X(Value, be, "word.subcat=be")                \
  X(Value, hav, "word.subcat=hav")              \
  X(Value, modal, "word.subcat=modal")          \
  X(Value, subj, "word.subcat=subj")            \
  X(Value, subj_obj, "word.subcat=subj_obj")    \
  X(Value, contrac_no, "word.contrac=no")       \
  X(Value, negat, "word.contrac=negat")         \
  X(Text, final_word, "final_be.final_word")    \
  X(Text, left_word, "final_be.left_word")      \
  X(Text, between_word, "final_be.between_word") \
  X(Text, marker, "final_be.inf_marker")        \
  X(Rule, mark, "mark_word_stress")
// One list serves both handlers that follow, so removing an entry that looks idle in one of them
// can break the other.
RVM_USES(FinalBeUses, FINAL_BE_USES);

// The tests run from the narrow patterns to the wide one and the first that fits returns. Two of
// them claim the word without marking it, which keeps the last and widest test from stressing be
// there. Moving that test up would stress "is" in "how tall he is".
bool handle_phr_final_be(rvm::Rule& r, const FinalBeUses& u) {
  PhraseWords w(r, u);
  const Word cur = w.at(u.cur_word_start.get(r));
  if (!cur) return false;
  const int16_t stressed = u.stressed.get(r);
  auto be = [&](const Word& x) { return w.is(x, u.aux) && w.is(x, u.be) && !w.is(x, u.negat); };
  const bool final_be = be(cur) && w.ends_phrase(cur);
  // The listed word is handled before the pronoun patterns and leaves the resume pointer alone. A
  // be directly in front of it turns this test off.
  if (w.exactly(cur, u.final_word) && w.ends_phrase(cur) && !be(w.before(cur))) return w.mark(cur, stressed), true;
  auto pronoun = [&](const Word& x) { return w.is_any(x, {&u.subj, &u.dem, &u.subj_obj}); };
  // The pronoun before be, a have between them or not.
  auto pronoun_before = [&](auto&& then) {
    // The word directly before be is tried first. If it is no pronoun, a have that is not negated
    // may stand between them, and the pronoun is then the word before that have. The callback sees
    // the pronoun and decides whether the wider pattern fits.
    Word p = w.before(cur);
    if (pronoun(p) && then(p)) return true;
    if (!(w.is(p, u.aux) && w.is(p, u.hav) && !w.is(p, u.negat))) return false;
    p = w.before(p);
    return pronoun(p) && then(p);
  };
  if (final_be && w.before(cur)) {
    // "who it will be"
    if (pronoun_before([&](const Word& p) {
          // The modal is looked for in front of the pronoun. In "will it be", cur is "be", p is
          // "it" and m is "will", so the resume position becomes the start of "will" and "be" is
          // stressed.
          const Word m = w.before(p);
          if (!(w.is(m, u.modal) && w.is(m, u.contrac_no))) return false;
          // The callback moves the resume pointer only when it accepts, so a refused pattern
          // leaves no trace for the tests that follow.
          u.resume.set(r, m.start);
          return true;
        }))
      return w.mark(cur, stressed), true;
    // A stressed word before the pronoun, one or two words between or
    // none, after a listed word: left as it is.
    if (pronoun_before([&](const Word& p) {
          Word at = w.before(p);
          // k counts the words between at and the pronoun, 0 to 2. The first at with level 0 or
          // higher that has the listed word directly on its left is accepted; the resume position
          // is the start of the listed word, and no level is changed.
          for (int k = 0; at && k < 3; ++k, at = w.before(at)) {
            const Word left = w.before(at);
            if (w.level(at) >= 0 && w.exactly(left, u.left_word)) {
              u.resume.set(r, left.start);
              return true;
            }
          }
          return false;
        }))
      return true;
    // "how tall he is": the adjective keeps the stress.
    if (pronoun_before([&](const Word& p) {
          // In "how tall he is", p is "he" and a is "tall". Returning true without a mark leaves
          // "is" at its level, and the resume position goes back to the adjective.
          const Word a = w.before(p);
          if (!w.is(a, u.adj)) return false;
          u.resume.set(r, a.start);
          return true;
        }))
      return true;
    // "I know who you are", "who you really are".
    Word at = cur;
    // The pronoun directly before be is tried first, then one word between them. In "who you
    // really are" the first pass sees "really" and fails; the second steps over it and finds
    // "you", so "are" is stressed and the resume position is the start of "you".
    for (bool between : {false, true}) {
      at = cur;
      if (between) {
        const Word b = w.before_gap(cur);
        if (!(w.is(b, u.adv) || w.exactly(b, u.between_word))) continue;
        at = b;
      }
      const Word s = w.before_gap(at);
      if (w.is_any(s, {&u.subj, &u.subj_obj})) {
        u.resume.set(r, s.start);
        return w.mark(cur, stressed), true;
      }
    }
  }
  // A doubly reduced be at the end gets part of its stress back; the
  // driver still offers the word its later handlers.
  if (w.is(cur, u.aux) && w.is(cur, u.be) && w.level(cur) == u.reduced.get(r) && w.ends_phrase(cur))
    w.mark(cur, u.light.get(r));
  return false;
}

// "I have to": the verb after the marker left out.
bool handle_phr_final_infinitive(rvm::Rule& r, const FinalBeUses& u) {
  PhraseWords w(r, u);
  const Word cur = w.at(u.cur_word_start.get(r));
  auto full = [&](const Word& x, const rvm::use::Value& v) { return w.is(x, u.aux) && w.is(x, v) && !w.is(x, u.negat); };
  if (!full(cur, u.hav)) return false;
  const Word to = w.after(cur);
  if (!w.exactly(to, u.marker)) return false;
  const Word a = w.after(to), b = w.after(a);
  // Three endings count: the marker itself ("have to"), one be or have after it ("have to be"), or
  // have and then be ("have to have been"). Any other verb after the marker gives false.
  const bool ends = w.ends_phrase(to) || ((full(a, u.be) || full(a, u.hav)) && w.ends_phrase(a)) ||
                    (full(a, u.hav) && full(b, u.be) && w.ends_phrase(b));
  if (!ends) return false;
  w.mark(cur, u.stressed.get(r));
  const Word second = w.at(u.next_word_end.get(r));
  if (w.is(second, u.hav) && w.level(second) > 0) w.mark(second, u.reduced.get(r));
  return true;
}


// ---------------------------------------------------------------------------
// A reduced pronoun and a be (or a modal) ending the phrase.

#define PRONOUN_BE_USES(X)                         \
  X(Stream, word, "word")                          \
  X(Fence, phrase, "inton_phr")                    \
  X(Stream, inp, "inp")                            \
  X(Field, stress_level, "word.stress_level")      \
  X(Short, stressed, "stress_high")                \
  X(Short, unstressed, "unstressed")               \
  X(Ptr, cur_word_start, "cur_word_start")         \
  X(Ptr, resume, "stress_resume_ptr")              \
  X(Value, aux, "word.category=aux")               \
  X(Value, dem, "word.category=dem")               \
  X(Value, pro, "word.category=pro")               \
  X(Value, prep, "word.category=prep")             \
  X(Value, conj, "word.category=conj")             \
  X(Value, wh, "word.category=wh")                 \
  X(Value, be, "word.subcat=be")                   \
  X(Value, hav, "word.subcat=hav")                 \
  X(Value, modal, "word.subcat=modal")             \
  X(Value, than, "word.subcat=than")               \
  X(Value, as, "word.subcat=as")                   \
  X(Value, that, "word.subcat=that")               \
  X(Value, so, "word.subcat=so")                   \
  X(Value, subj, "word.subcat=subj")               \
  X(Value, subj_obj, "word.subcat=subj_obj")       \
  X(Value, contrac_no, "word.contrac=no")          \
  X(Value, negat, "word.contrac=negat")            \
  X(Value, question, "inton_phr.type=?")           \
  X(Value, question2, "inton_phr.type=??")         \
  X(Value, wh_question, "inton_phr.type=wh?")      \
  X(Value, comma, "inton_phr.type=,")              \
  X(Text, front_word, "pronoun_be.front_word")     \
  X(Text, front_tail, "pronoun_be.front_tail")     \
  X(Text, pair_head_long, "pronoun_be.pair_head_long") \
  X(Text, pair_head_short, "pronoun_be.pair_head_short") \
  X(Text, pair_tail, "pronoun_be.pair_tail")       \
  X(Rule, wh_final_aux, "handle_wh_phr_final_aux") \
  X(Rule, mark, "mark_word_stress")
// The question handler is listed here as a Rule, so it is reached through r.call with only the
// phrase end as argument.
RVM_USES(PronounBeUses, PRONOUN_BE_USES);

// Finds a reduced pronoun and the word before it, called front, then goes through a list of cases
// to decide which of front, pronoun or last word is stressed. Once front is found the answer is
// always true, even where no level changes, so the order of the cases decides the result.
bool handle_phr_final_pronoun_be(rvm::Rule& r, const PronounBeUses& u, rvm::PtrVar phrase_start,
                                 rvm::PtrVar phrase_end) {
  PhraseWords w(r, u);
  const Word cur = w.at(u.cur_word_start.get(r));
  // The last word must really end the phrase. A conjunction after it is not enough here, unlike in
  // the question handler above.
  if (!cur || !w.ends_phrase(cur)) return false;
  const uint32_t phrase = r.next_token(phrase_start.get(), u.phrase);
  auto reduced = [&](const Word& x) { return x && w.level(x) < 0; };
  // The two are set together or not at all, so an empty front is the one sign that no pattern was
  // found.
  Word pronoun, front;
  if (w.is(cur, u.aux) && w.is(cur, u.be) && !w.is(cur, u.negat)) {
    // A pronoun, then be: "than he is", "as it is", "hasn't it been".
    Word at = cur;
    // The first pass looks directly left of be, the second left of a have before it. In "than he
    // has been" the first pass sees "has", which is no pronoun, and goes on; the second steps over
    // "has" and finds "he" with "than" in front.
    for (bool have : {false, true}) {
      if (have) {
        const Word h = w.before(cur);
        if (!(w.is(h, u.aux) && w.is(h, u.hav) && !w.is(h, u.negat))) break;
        at = h;
      }
      const Word p = w.before_gap(at);
      const bool is_pronoun = w.is_any(p, {&u.subj, &u.subj_obj, &u.dem}) || (w.is(p, u.pro) && w.is(p, u.be));
      if (!is_pronoun || !reduced(p)) continue;
      const Word f = w.before_gap(p);
      // Front must be a have with contrac no, a negated have or modal, or a word with subcat than
      // or as. In "hasn't it been" the negated have is front and "it" the pronoun, found in the
      // first pass.
      if ((w.is(f, u.hav) && w.is(f, u.contrac_no)) || (w.is(f, u.negat) && w.is_any(f, {&u.hav, &u.modal})) ||
          w.is_any(f, {&u.than, &u.as})) {
        pronoun = p;
        front = f;
        break;
      }
    }
  }
  if (!front && w.is_any(cur, {&u.subj, &u.subj_obj, &u.dem}) && reduced(cur)) {
    // An auxiliary, then the pronoun: "is it", "can you".
    const Word f = w.before_gap(cur);
    // Here the last word is the pronoun itself: in "is it", front is "is" and both pronoun and cur
    // are "it". The auxiliary must be a modal or a be, and its contrac must be no.
    if (w.is(f, u.aux) && w.is_any(f, {&u.modal, &u.be}) && w.is(f, u.contrac_no)) {
      pronoun = cur;
      front = f;
    }
  }
  if (!front) return false;
  // The resume position is set before the cases are tried, so each of them starts from front. Only
  // settle() and the called question rule change it afterwards.
  u.resume.set(r, front.start);
  const int16_t stressed = u.stressed.get(r);
  const bool question = r.token_is_any(phrase, u.question, u.question2, u.wh_question);
  // Kept as a lambda so that the phrase is examined only when the cheaper tests at its single use
  // have all passed.
  auto opens_wh_question = [&] {
    return w.opens_wh_question(phrase_start.get(), phrase_end.get(), u.comma, u.wh_question, {&u.so, &u.prep, &u.conj},
                               u.wh);
  };
  // Common ending of the cases. If front is a reduced question word, the resume position moves to
  // the word after it, provided there is one. It returns true so that a case can mark its word and
  // leave in one step.
  auto settle = [&] {
    if (w.is(front, u.wh) && reduced(front)) {
      const Word next = w.after_gap(front);
      if (next) u.resume.set(r, next.start);
    }
    return true;
  };
  // "is it", "isnt it": the short question keeps its levels.
  if (w.exactly(front, u.front_word) || w.begins_with(front, {&u.front_word, &u.front_tail}, front.end))
    return settle();
  // The listed pairs must run to the end of the pronoun, so front and pronoun are matched as one
  // text. The stress goes to the last word: in "as it is", front is "as" and "is" is stressed, not
  // "it".
  if (w.begins_with(front, {&u.pair_head_long, &u.pair_tail}, pronoun.end) ||
      w.begins_with(front, {&u.pair_head_short, &u.pair_tail}, pronoun.end) ||
      (w.is(front, u.as) && w.is_any(w.after(front), {&u.subj_obj, &u.subj}))) {
    w.mark(cur, stressed);
    return settle();
  }
  // A demonstrative asked about: "was that", unless it is the phrase's
  // third word.
  const Word before_pronoun = w.before(pronoun);
  // True when exactly one word stands between the start of the phrase and the word before... the
  // pronoun's left neighbour is the second word and the one before that begins the phrase.
  const bool third = before_pronoun && w.before(before_pronoun) && w.begins_phrase(w.before(before_pronoun));
  if (before_pronoun && !third && w.is_any(pronoun, {&u.dem, &u.that}) && question) {
    w.mark(pronoun, u.unstressed.get(r));
    return settle();
  }
  // Demonstratives that come this far are those outside a question, those in third place and those
  // with no word before them. In "than he is" the pronoun "he" is stressed and "is" keeps its
  // level.
  if (w.is(front, u.than) || w.is_any(pronoun, {&u.that, &u.dem})) {
    w.mark(pronoun, stressed);
    return settle();
  }
  // Outside questions, a be followed by a demonstrative or a pronoun passes the stress to the
  // pronoun. If the phrase is a question or opens like a wh question, the tests below decide
  // instead.
  if (w.is(front, u.aux) && w.is(front, u.be) && w.is_any(w.after(front), {&u.dem, &u.pro}) && !question &&
      !opens_wh_question()) {
    w.mark(pronoun, stressed);
    return settle();
  }
  // When the question rule accepts, its own resume position replaces the one at front, so settle()
  // is not run after it.
  if (r.call(u.wh_final_aux, phrase_end)) return true;
  // Front is not marked if the word before it already has level 3 or more. The pattern still
  // counts as handled.
  if (w.level(w.before(front)) < 3) w.mark(front, stressed);
  return settle();
}


// ---------------------------------------------------------------------------
// A pronoun near the end of a phrase, or the word before it that takes
// the stress instead.

#define FINAL_PRONOUN_USES(X)                        \
  X(Stream, word, "word")                            \
  X(Fence, phrase, "inton_phr")                      \
  X(Stream, inp, "inp")                              \
  X(Field, stress_level, "word.stress_level")        \
  X(Short, stressed, "stress_high")                  \
  X(Ptr, cur_word_start, "cur_word_start")           \
  X(Ptr, cur_word_end, "cur_word_end")               \
  X(Ptr, prev_start, "prev_word_start")              \
  X(Ptr, prev_end, "prev_word_end")                  \
  X(Ptr, prev2_start, "prev2_word_start")            \
  X(Ptr, prev3_start, "prev3_word_start")            \
  X(Ptr, prev3_end, "prev3_word_end")                \
  X(Ptr, next_start, "next_word_start")              \
  X(Ptr, resume, "stress_resume_ptr")                \
  X(Value, dem, "word.category=dem")                 \
  X(Value, pro, "word.category=pro")                 \
  X(Value, pro2, "word.category=pro2")               \
  X(Value, prep, "word.category=prep")               \
  X(Value, aux, "word.category=aux")                 \
  X(Value, conj, "word.category=conj")               \
  X(Value, there, "word.category=there")             \
  X(Value, wh, "word.category=wh")                   \
  X(Value, adj, "word.category=adj")                 \
  X(Value, noun, "word.category=noun")               \
  X(Value, undef, "word.category=undef")             \
  X(Value, verb, "word.category=verb")               \
  X(Value, obj, "word.subcat=obj")                   \
  X(Value, subj, "word.subcat=subj")                 \
  X(Value, subj_obj, "word.subcat=subj_obj")         \
  X(Value, that, "word.subcat=that")                 \
  X(Value, does, "word.subcat=does")                 \
  X(Value, coord, "word.subcat=coord")               \
  X(Value, than, "word.subcat=than")                 \
  X(Value, of, "word.subcat=of")                     \
  X(Value, some, "word.subcat=some")                 \
  X(Value, hav, "word.subcat=hav")                   \
  X(Value, auxil, "word.contrac=auxil")              \
  X(Value, full_stop, "inton_phr.type=.")            \
  X(Value, comma, "inton_phr.type=,")                \
  X(Text, what, "final_pronoun.what")                \
  X(Text, how, "final_pronoun.how")                  \
  X(Text, about, "final_pronoun.about")              \
  X(Text, it, "final_pronoun.it")                    \
  X(Text, you, "final_pronoun.you")                  \
  X(Text, for_, "final_pronoun.for")                 \
  X(Text, object_head, "final_pronoun.object_head")  \
  X(Text, object_tail_1, "final_pronoun.object_tail_1") \
  X(Text, object_tail_3, "final_pronoun.object_tail_3") \
  X(Text, object_whole, "final_pronoun.object_whole") \
  X(Text, coord_head, "final_pronoun.coord_head")    \
  X(Set, after_coord_object, "time_words") \
  X(Rule, same_inp, "same_inp")                      \
  X(Rule, mark, "mark_word_stress")
RVM_USES(FinalPronounUses, FINAL_PRONOUN_USES);

// Tries a series of patterns around the current word, most of them with a pronoun as that word,
// and returns at the first that fits. Several end in a mark on a neighbour instead of the pronoun,
// and one claims the word with no mark at all.
bool handle_phr_final_pronoun(rvm::Rule& r, const FinalPronounUses& u, rvm::PtrVar phrase_start) {
  PhraseWords w(r, u);
  const Word cur = w.at(u.cur_word_start.get(r));
  if (!cur) return false;
  const int16_t stressed = u.stressed.get(r);
  const Word prev = w.at(u.prev_start.get(r)), prev2 = w.at(u.prev2_start.get(r)), prev3 = w.at(u.prev3_start.get(r));
  const bool final_word = w.ends_phrase(cur);
  auto object = [&](const Word& x) { return w.is_any(x, {&u.obj, &u.subj_obj, &u.dem}); };
  // Level 0 counts as low here, whereas the reduced tests of the handlers above ask for a level
  // below 0.
  auto low = [&](const Word& x) { return x && w.level(x) <= 0; };
  // "what about it", "how about you".
  for (const rvm::use::Text* head : {&u.what, &u.how}) {
    // The last condition makes sure that prev really is the word that follows prev2, since both
    // come from separate pointers.
    if (!w.exactly(prev2, *head) || !w.exactly(prev, u.about) || w.after_gap(prev2).start != prev.start) continue;
    // The head matched but the rest did not, so the other head cannot match either. The loop is
    // left without returning, and the later patterns are still tried.
    if (!object(cur) || !final_word) break;
    u.resume.set(r, prev.start);
    // "what about it" stresses "about", while "how about you" stresses "you".
    w.mark(w.exactly(cur, u.it) ? prev : cur, stressed);
    return true;
  }
  // "did it for you": the pronoun, and the do-word before the object.
  if ((w.is(cur, u.obj) || w.is(cur, u.dem) || w.exactly(cur, u.you)) && w.exactly(prev, u.for_) && low(prev2) &&
      final_word && !w.exactly(cur, u.it)) {
    u.resume.set(r, prev2.start);
    w.mark(cur, stressed);
    // In "did it for you", prev3 is "did" and prev2 is "it". "you" has already been stressed;
    // "did" is now stressed as well, and the resume position moves from "it" back to "did".
    if (w.is(prev3, u.does) &&
        (w.exactly(prev2, u.it) || w.begins_with(prev2, {&u.object_head, &u.object_tail_1}, prev2.end) ||
         w.begins_with(prev2, {&u.object_head, &u.object_tail_3}, prev2.end) || w.exactly(prev2, u.object_whole))) {
      u.resume.set(r, prev3.start);
      w.mark(prev3, stressed);
    }
    return true;
  }
  // A subject pronoun that ends a statement: "it was I", "than we".
  if (w.is(cur, u.subj)) {
    Word after = w.after(cur);
    // A there that closes the phrase, or that is followed by that or a question word, is treated
    // as if nothing came after the pronoun.
    if (w.is(after, u.there) && (w.ends_phrase(after) || w.is_any(w.after(after), {&u.that, &u.wh}))) after = {};
    if (final_word || !after || w.is_any(after, {&u.that, &u.wh})) {
      const uint32_t phrase = r.next_token(phrase_start.get(), u.phrase);
      // A subject pronoun at the end of a phrase that is neither of type . nor of type , leaves
      // the handler here, and the patterns below are not tried for it.
      if (!r.token_is_any(phrase, u.full_stop, u.comma)) return false;
      w.mark(cur, stressed);
      return true;
    }
  }
  // After "and" and the like: "you and me".
  const Word next = w.after(cur);
  // A demonstrative or "you" must end the phrase to be stressed. An object pronoun need not, but
  // an adjective, noun or undef word after it blocks the stress, unless that next word is in the
  // set and yet another word follows it.
  if (w.is(prev, u.coord) && w.begins(prev, u.coord_head)) {
    const bool takes =
        (w.is(cur, u.dem) && final_word) || (w.exactly(cur, u.you) && final_word) ||
        (w.is(cur, u.obj) && !w.is_any(next, {&u.adj, &u.noun, &u.undef})) ||
        (w.is(cur, u.obj) && w.after(next) && w.in_set(w.at(u.next_start.get(r)), u.after_coord_object));
    if (takes) return w.mark(cur, stressed), true;
  }
  // After an unstressed preposition: "than for me", "it is for him".
  const Word p = w.before(cur);
  // A preposition or auxiliary before this preposition rules the pattern out, as does a
  // preposition that already has a level above 0.
  if (w.is(p, u.prep) && low(p) && object(cur) && final_word && !w.is_any(w.before(p), {&u.prep, &u.aux})) {
    Word b = w.before(p);
    bool found = w.is(b, u.conj) || w.is(b, u.than) || (low(b) && !w.is(b, u.pro));
    // A pro word before the preposition is looked through once, so that the word before it
    // decides. This can only lead to the return without a mark below, since the preposition still
    // has that pro word on its left.
    if (!found && w.is(b, u.pro)) {
      b = w.before(b);
      found = w.is(b, u.conj) || w.is(b, u.than) || (low(b) && !w.is(b, u.pro));
    }
    if (found) {
      if (w.is_any(w.before(p), {&u.pro, &u.dem, &u.pro2})) return true;
      const Word c = w.before(p), d = w.before(c), e = w.before(d);
      bool parallel = w.is(c, u.coord) && w.is(d, u.prep);
      // Covers "for him and to him": c is "and", d the first "him" and e "for". The same_inp rule
      // then compares the current pronoun with prev3. If it accepts, the preposition "to" is
      // stressed instead of the repeated pronoun.
      if (!parallel && w.is(c, u.coord) && w.is(d, u.pro) && w.is(e, u.prep)) {
        // The rule takes pointer variables, so the two ends of the current word are put into
        // locals before the call.
        const rvm::PtrVar a = r.ptr_local(cur.start), b2 = r.ptr_local(cur.end);
        parallel = r.call(u.same_inp, a, b2, u.prev3_start, u.prev3_end);
      }
      if (parallel) return w.mark(prev, stressed), true;
      if (w.is(p, u.of) && w.is(c, u.some)) return w.mark(c, stressed), true;
      // In "than for me" the pronoun "me" is stressed. If the word begins with the listed it text,
      // the stress goes to the word before it instead.
      w.mark(w.begins(cur, u.it) ? prev : cur, stressed);
      return true;
    }
  }
  // have before a final pronoun, after a reduced word.
  if (w.is(cur, u.hav) && (w.level(prev) < 0 || (w.is(prev, u.verb) && w.is(prev, u.auxil))) && object(next) &&
      w.ends_phrase(next))
    return w.mark(cur, stressed), true;
  return false;
}


// ---------------------------------------------------------------------------
// The end of a chain of have and be.

#define HAVE_BEEN_USES(X)                            \
  X(Stream, word, "word")                            \
  X(Fence, phrase, "inton_phr")                      \
  X(Stream, inp, "inp")                              \
  X(Field, stress_level, "word.stress_level")        \
  X(Short, stressed, "stress_high")                  \
  X(Short, unstressed, "unstressed")                 \
  X(Ptr, cur_word_start, "cur_word_start")           \
  X(Ptr, prev2_start, "prev2_word_start")            \
  X(Ptr, resume, "stress_resume_ptr")                \
  X(Value, aux, "word.category=aux")                 \
  X(Value, pro, "word.category=pro")                 \
  X(Value, dem, "word.category=dem")                 \
  X(Value, wh, "word.category=wh")                   \
  X(Value, conj, "word.category=conj")               \
  X(Value, prep, "word.category=prep")               \
  X(Value, subj, "word.subcat=subj")                 \
  X(Value, subj_obj, "word.subcat=subj_obj")         \
  X(Value, obj, "word.subcat=obj")                   \
  X(Value, modal, "word.subcat=modal")               \
  X(Value, hav, "word.subcat=hav")                   \
  X(Value, be, "word.subcat=be")                     \
  X(Value, tim, "word.subcat=tim")                   \
  X(Value, that, "word.subcat=that")                 \
  X(Value, contrac_no, "word.contrac=no")            \
  X(Value, negat, "word.contrac=negat")              \
  X(Value, auxil, "word.contrac=auxil")              \
  X(Value, comma, "inton_phr.type=,")                \
  X(Text, what, "have_been.what")                    \
  X(Text, left_word, "have_been.left_word")          \
  X(Rule, wh_final_aux, "handle_wh_phr_final_aux")   \
  X(Rule, pronoun_be, "handle_phr_final_pronoun_be") \
  X(Rule, mark, "mark_word_stress")
// Both the question handler and the pronoun handler are listed as rules, because the have branch
// below hands the phrase to them before it falls back on its own choice.
RVM_USES(HaveBeenUses, HAVE_BEEN_USES);

// Tests four patterns in turn: be after a clause opened by "what", a weak word after have, have
// before a final pronoun, and have after a negated auxiliary. The second is the only one that
// calls other handlers, and once it is entered the answer is always true.
bool handle_have_been(rvm::Rule& r, const HaveBeenUses& u, rvm::PtrVar phrase_start, rvm::PtrVar phrase_end) {
  PhraseWords w(r, u);
  const Word cur = w.at(u.cur_word_start.get(r));
  if (!cur) return false;
  const int16_t stressed = u.stressed.get(r);
  auto subject = [&](const Word& x) { return w.is_any(x, {&u.subj, &u.subj_obj}); };
  auto full = [&](const Word& x, const rvm::use::Value& v) { return w.is(x, u.aux) && w.is(x, v) && !w.is(x, u.negat); };
  const Word prev = w.before(cur);
  // "what the man said it was": the question word, not be.
  if (full(cur, u.be) && (w.ends_phrase(cur) || w.is_any(w.after(cur), {&u.prep, &u.conj, &u.wh}))) {
    // left becomes the subject in one of three shapes: a pronoun directly before be, a pronoun
    // with a modal or have after it, or a single pro word that also carries modal. If none fits it
    // stays empty and the clause test is skipped.
    Word left;
    if (subject(prev)) left = prev;
    else if (w.is_any(prev, {&u.modal, &u.hav}) && w.is(prev, u.contrac_no) && subject(w.before(prev))) left = w.before(prev);
    else if (w.is(prev, u.pro) && w.is(prev, u.modal)) left = prev;
    const Word content = w.before(left);
    if (left && content && w.level(content) > 0) {
      Word at = content;
      // Up to three words left of content are tried. In "what the man said it was", content is
      // "said" and the steps see "man", "the" and "what", so this phrase uses all three; one more
      // word in between would not match.
      for (int k = 0; k < 3; ++k) {
        const Word wh = w.before(at);
        if (!wh) break;
        const Word before_wh = w.before(wh);
        // The question word must open its clause: nothing stands before it, or only a conjunction
        // or a word with subcat tim does.
        if (w.is(wh, u.wh) && (!before_wh || w.is_any(before_wh, {&u.conj, &u.tim})) && w.exactly(wh, u.what)) {
          u.resume.set(r, left.start);
          w.mark(wh, stressed);
          // Be is lowered in the same step that stresses the question word, so the two do not both
          // carry stress.
          w.mark(cur, u.unstressed.get(r));
          return true;
        }
        at = wh;
      }
    }
  }
  const Word before_have = w.before(prev);
  // Requires a have that is not negated between a reduced word and a reduced object pronoun,
  // demonstrative or be. The word with subcat that is excluded among the demonstratives. The last
  // word must end the phrase or have a conjunction after it.
  const bool weak_after_have =
      full(prev, u.hav) && before_have && w.level(before_have) < 0 &&
      (w.is_any(cur, {&u.obj, &u.subj_obj}) || (w.is(cur, u.dem) && !w.is(cur, u.that)) || w.is(cur, u.be)) &&
      w.level(cur) < 0 && (w.ends_phrase(cur) || w.is(w.after(cur), u.conj));
  if (weak_after_have) {
    u.resume.set(r, before_have.start);
    // The question rule goes first and may replace the resume position just set. If it answers
    // false, that position stands for the cases below.
    if (r.call(u.wh_final_aux, phrase_end)) return true;
    const bool be = w.is(cur, u.be);
    if (w.is(before_have, u.modal) && !w.is(before_have, u.auxil) && be) {
      // In "he could have been" the modal is "could". With "he" reduced, "could" is stressed; with
      // a word at level 0 or higher before it, "been" is stressed instead. A modal that begins the
      // phrase also takes the stress.
      const Word modal = w.at(u.prev2_start.get(r));
      const Word before_modal = w.before(modal);
      if (!modal) w.mark(cur, stressed);
      else if (w.begins_phrase(modal) || (before_modal && w.level(before_modal) < 0)) w.mark(modal, stressed);
      else w.mark(cur, stressed);
      return true;
    }
    if ((w.is(before_have, u.wh) || w.is(before_have, u.that)) && be) return w.mark(cur, stressed), true;
    // In a phrase of type comma a final be is claimed but left at its level, so neither the
    // pronoun rule nor the stress on have applies.
    if (be && r.token_is(r.next_token(phrase_start.get(), u.phrase), u.comma)) return true;
    if (r.call(u.pronoun_be, phrase_start, phrase_end)) return true;
    // Last choice: no case and no called rule claimed the phrase, so have itself is stressed.
    w.mark(prev, stressed);
    return true;
  }
  // "we could have them": have before a final pronoun.
  if (full(cur, u.hav) && prev && (w.level(prev) <= 0 || w.exactly(prev, u.left_word))) {
    Word p = w.after(cur);
    // A reduced preposition between have and the pronoun is stepped over, but only if a pro or
    // demonstrative word follows it. Otherwise p stays on the preposition and the test for the end
    // of the phrase decides on that word.
    if (w.is(p, u.prep) && w.level(p) < 0 && w.is_any(w.after(p), {&u.pro, &u.dem})) p = w.after(p);
    if (w.is_any(p, {&u.pro, &u.dem}) && w.ends_phrase(p)) {
      u.resume.set(r, prev.start);
      w.mark(cur, stressed);
      return true;
    }
  }
  // "I couldn't have".
  if (w.is(prev, u.aux) && w.is(prev, u.negat) && w.is(cur, u.hav) && w.ends_phrase(cur)) {
    u.resume.set(r, prev.start);
    w.mark(cur, stressed);
    return true;
  }
  return false;
}

}  // namespace

RVM_SHARED_LOCALS(handle_wh_phr_final_aux, 24);
RVM_SHARED_LOCALS(handle_have_been, 24);
RVM_SHARED_LOCALS(handle_phr_final_pronoun, 24);
RVM_SHARED_LOCALS(handle_phr_final_pronoun_be, 24);
RVM_SHARED_LOCALS(handle_phr_final_be, 24);
RVM_SHARED_LOCALS(handle_phr_final_infinitive, 24);

}  // namespace enus61
