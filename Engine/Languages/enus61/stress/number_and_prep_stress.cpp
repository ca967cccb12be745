// Two kinds of small word whose stress the words around them decide: the
// arithmetic words between numbers ("ten plus five", "divided by two"),
// which lose it to the numbers; and the prepositions tagging left reduced,
// which keep a full vowel where an American does not reduce them (at the
// end of a phrase, before a pronoun, stranded: "what are you looking at").
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/stress/phrase_words.h"
#include "Engine/Languages/enus61/stress/variety.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

using stress::PhraseWords;
using stress::Word;

// ---------------------------------------------------------------------------
// Arithmetic words.

constexpr char kMathPairEnds[] = "math.by math.into math.to math.from";
// Matched as beginnings, so a longer word that opens with one of them counts too. In
// handle_math_words a match affects the resume pointer alone: the word still loses its stress, but
// the walk does not skip it.
constexpr char kMathKeptStarts[] = "math.keep_over math.keep_times";
// Beginnings of a word that may stand before "up to" and lose its stress together with "up". The
// texts in kMathThirdNot are tried right behind a matched beginning and rule the word out again.
constexpr char kMathThirdStarts[] = "math.third_add math.third_count";
constexpr char kMathThirdNot[] = "math.third_not_re math.third_not_ry";

// Each row gives a kind, the member name the handler reads as u.name, and the name or text it is
// bound to. The handler itself does not mention word, phrase, inp, stress_level or mark, but it
// hands the whole record to PhraseWords, so look there before dropping a row.
#define MATH_WORDS_USES(X)                      \
  X(Stream, word, "word")                       \
  X(Fence, phrase, "inton_phr")                 \
  X(Stream, inp, "inp")                         \
  X(Field, stress_level, "word.stress_level")   \
  X(Short, unstressed, "unstressed")            \
  X(Ptr, cur_word_start, "cur_word_start")      \
  X(Ptr, cur_word_end, "cur_word_end")          \
  X(Ptr, resume, "stress_resume_ptr")           \
  X(Value, indef, "word.subcat=indef")          \
  X(Set, linking, "math_words_before_number")   \
  X(Set, verbs, "math_words_before_preposition") \
  X(Texts, pair_ends, kMathPairEnds)            \
  X(Texts, kept, kMathKeptStarts)               \
  X(Text, up_to, "math.up_to")                  \
  X(Texts, third, kMathThirdStarts)             \
  X(Texts, third_not, kMathThirdNot)            \
  X(Rule, isit_number, "isit_number")           \
  X(Rule, mark, "mark_word_stress")
RVM_USES(MathWordsUses, MATH_WORDS_USES);

// Runs with the number as the current word and looks leftwards from it, so cur_word_start and
// cur_word_end must already enclose the number. False means that no pattern before the number
// fitted and no stress was changed. True means that at least one word was marked unstressed.
bool handle_math_words(rvm::Rule& r, const MathWordsUses& u) {
  if (!r.call(u.isit_number, u.cur_word_start, u.cur_word_end)) return false;
  PhraseWords w(r, u);
  const int16_t zero = u.unstressed.get(r);
  const Word prev1 = w.left_of(u.cur_word_start.get(r));
  if (!prev1) return false;
  // In "ten plus five" the current word is "five" and prev1 is "plus": the linking word is marked
  // unstressed, and the two numbers keep whatever stress they have.
  if (w.in_set(prev1, u.linking)) {
    w.mark(prev1, zero);
    // A linking word that is also something else ("over", "times") is
    // still visited, so its own handlers may raise it again.
    bool kept = false;
    for (const rvm::use::Text& t : u.kept) kept = kept || w.begins(prev1, t);
    // The resume position is the right edge of the next word to visit. Setting it to prev1.start
    // therefore passes over prev1, while leaving it alone lets the walk reach prev1 as usual.
    if (!kept) u.resume.set(r, prev1.start);
    return true;
  }
  // From here on two words or more must stand before the number, and the nearer one must be by,
  // into, to or from in full. It gets no mark in any branch below; the words to its left are the
  // ones lowered.
  if (!w.exactly_any(prev1, u.pair_ends)) return false;
  const Word prev2 = w.before(prev1);
  if (!prev2) return false;
  // In "divided by two", prev1 is "by" and prev2 is "divided". The verb is marked unstressed and
  // the walk goes on to the left of it, so neither of the two words is visited again.
  if (w.in_set(prev2, u.verbs)) {
    w.mark(prev2, zero);
    u.resume.set(r, prev2.start);
    return true;
  }
  // The two words are compared as one stretch of text, from the start of prev2 to the end of
  // prev1, so "to" after some word other than "up" is refused here, before anything has been
  // marked.
  if (!w.spells(prev2.start, prev1.end, u.up_to)) return false;
  w.mark(prev2, zero);
  const Word prev3 = w.before(prev2);
  // An indefinite word in front of prev3, as in "a count up to ten", points to a noun, which keeps
  // its stress. In that case "up" is the one word lowered.
  if (prev3 && !w.is(w.before(prev3), u.indef)) {
    for (const rvm::use::Text& start : u.third) {
      if (!w.begins(prev3, start)) continue;
      bool excluded = false;
      // The beginning and the excluded text are matched as one sequence, so the exclusion applies
      // only where it directly follows the beginning that has just matched.
      for (const rvm::use::Text& t : u.third_not) excluded = excluded || w.begins_with(prev3, {&start, &t});
      // An excluded word ends the search altogether instead of trying the other beginnings.
      // Control then reaches the last resume setting, as it does when there is no third word.
      if (excluded) break;
      w.mark(prev3, zero);
      u.resume.set(r, prev3.start);
      return true;
    }
  }
  // The driver's next word is "up" itself.
  u.resume.set(r, prev2.end);
  return true;
}


// ---------------------------------------------------------------------------
// Prepositions that keep a full vowel.

constexpr char kPrepsBeforeIt[] = "prep.to prep.for prep.in prep.of";
// At the end of a phrase, or in another light context, these take full stress in
// handle_non_reduction_of_preps, unless the phrase is a wh-question. They must match the whole
// word.
constexpr char kStressedFinalPreps[] =
    "prep.final.alongside prep.final.outside prep.final.opposite prep.final.inside";
// In a light context these pass the stress on: the word after the preposition is marked high and
// the preposition itself keeps its level.
constexpr char kPrepsStressingNext[] = "prep.next.without prep.next.throughout prep.next.within prep.next.through";
// Before one of these words the preposition is left as it came, even where the tag of the next
// word would otherwise count as a light context.
constexpr char kLightNextWords[] = "prep.light_next.that prep.light_next.this";
// Compared with the end of the word before "as", to catch "such as" and "much as" when a reduced
// word follows.
constexpr char kSuchMuch[] = "prep.such prep.much";

// Some words appear twice, once as a tag and once as a spelling: of is the subcategory, of_ the
// text. The tests are not interchangeable, since one depends on tagging and the other on the
// letters, so take care which of the two a condition names.
#define NON_REDUCTION_USES(X)                        \
  X(Stream, word, "word")                            \
  X(Fence, phrase, "inton_phr")                      \
  X(Stream, inp, "inp")                              \
  X(Field, stress_level, "word.stress_level")        \
  X(Short, stressed, "stress_high")                  \
  X(Short, unstressed, "unstressed")                 \
  X(Short, light, "stress_default")                  \
  X(Ptr, prev_start, "prev_word_start")              \
  X(Ptr, prev_end, "prev_word_end")                  \
  X(Ptr, next_start, "next_word_start")              \
  X(Ptr, next_end, "next_word_end")                  \
  X(Value, letter, "inp.character_type=letter")      \
  X(Value, as, "word.subcat=as")                     \
  X(Value, of, "word.subcat=of")                     \
  X(Value, be, "word.subcat=be")                     \
  X(Value, hav, "word.subcat=hav")                   \
  X(Value, does, "word.subcat=does")                 \
  X(Value, modal, "word.subcat=modal")               \
  X(Value, lik, "word.subcat=lik")                   \
  X(Value, foreign, "word.subcat=foreign")           \
  X(Value, ly, "word.subcat=ly")                     \
  X(Value, ing, "word.subcat=ing")                   \
  X(Value, inf, "word.subcat=inf")                   \
  X(Value, prep, "word.category=prep")               \
  X(Value, conj, "word.category=conj")               \
  X(Value, adv, "word.category=adv")                 \
  X(Value, verb, "word.category=verb")               \
  X(Value, aux, "word.category=aux")                 \
  X(Value, wh_question, "inton_phr.type=wh?")        \
  X(Text, into_i, "prep.into_i")                     \
  X(Text, into_o, "prep.into_o")                     \
  X(Text, into_rest, "prep.into_rest")               \
  X(Text, joint, "prep.joint")                       \
  X(Texts, before_it, kPrepsBeforeIt)                \
  X(Text, it, "prep.it")                             \
  X(Text, to, "prep.to")                             \
  X(Text, in, "prep.in")                             \
  X(Text, of_, "prep.of")                            \
  X(Texts, such_much, kSuchMuch)                     \
  X(Text, ing_end, "prep.ing")                         \
  X(Texts, light_next, kLightNextWords)              \
  X(Texts, stressed_final, kStressedFinalPreps)      \
  X(Texts, stressing_next, kPrepsStressingNext)      \
  X(Text, light_prep, "prep.light")                  \
  X(Rule, into_and_onto, "handle_into_and_onto")     \
  X(Rule, mark, "mark_word_stress")
RVM_USES(NonReductionUses, NON_REDUCTION_USES);

// A chain of cases in which the first match decides, so their order is part of the rule. It
// returns true on every path, also when the preposition is left reduced, and the outcome shows
// only in the stress marks. The dispatcher prepositions_vs_particles calls it for a word tagged
// prep or as that still has the low level, and ignores the result.
bool handle_non_reduction_of_preps(rvm::Rule& r, const NonReductionUses& u, rvm::PtrVar phrase_start,
                                   rvm::PtrVar phrase_end, rvm::PtrVar prep_start, rvm::PtrVar prep_end) {
  PhraseWords w(r, u);
  const Word p = w.at(prep_start.get());
  if (!p) return true;
  const int16_t light = u.light.get(r);
  const Word prev = w.before(p);
  // The previous word is found by stepping left from the preposition, but the next one is read
  // from next_word_start. That pointer must therefore belong to this same preposition when the
  // rule is called.
  const Word next = w.at(u.next_start.get(r));
  // Into and onto after a verb of motion take the verb's stress; the
  // neighbour pointers keep the previous word only when they do.
  if (prev && (w.begins_with(p, {&u.into_i, &u.into_rest}) || w.begins_with(p, {&u.into_o, &u.into_rest}))) {
    // handle_into_and_onto takes its previous word from these two shared pointers and also passes
    // prev_word_end to find_root. Both old values are kept so that a refusal can be undone
    // completely.
    const uint32_t old_start = u.prev_start.get(r), old_end = u.prev_end.get(r);
    u.prev_start.set(r, prev.start);
    u.prev_end.set(r, prev.end);
    // The called rule puts high stress on the word at cur_word_start, and the default stress is
    // then marked on the preposition here. The order of the two marks matters when both fall on
    // the same word.
    if (r.call(u.into_and_onto)) {
      w.mark(p, light);
      return true;
    }
    // After a refusal the remaining cases, and whoever called this rule, must find the neighbour
    // pointers as they were before the attempt.
    u.prev_start.set(r, old_start);
    u.prev_end.set(r, old_end);
  }
  // Joined to the word before by a hyphen, not to the word after:
  // "hand-in".
  const rvm::PtrVar at = r.ptr_local(p.start);
  // Relies on the position still being p.start, where it was created, so this test has to run
  // before joined_after moves it. A letter must follow the joint; a joint with no letter beyond it
  // does not count.
  auto joined_before = [&] {
    return r.scan(at, u.inp, rvm::leftwards) && r.text(u.joint) && r.is(u.letter);
  };
  // Sets the position to the right edge of the preposition itself and then mirrors the test
  // rightwards.
  auto joined_after = [&] {
    at.set(r, p.end);
    return r.scan(at, u.inp, rvm::rightwards) && r.text(u.joint) && r.is(u.letter);
  };
  // In "hand-in" the joint stands on the left side only, and "in" is marked unstressed. In
  // "well-to-do" the middle word is joined on both sides, so this case is passed over and the
  // later ones decide.
  if (joined_before() && !joined_after()) {
    w.mark(p, u.unstressed.get(r));
    return true;
  }
  // A missing word does not count as reduced, so the tests built on this need a real neighbour
  // with a negative level.
  auto below_zero = [&](const Word& x) { return x && w.level(x) < 0; };
  // The comma expression marks the word and then yields true, whatever mark returns. "For it" is
  // an example: the pronoun cannot carry the stress, so the preposition gets the default level.
  if (w.exactly_any(p, u.before_it) && w.exactly(next, u.it)) return w.mark(p, light), true;
  // Of or in between two reduced words would leave three weak words in a row, so the middle one is
  // raised to the default level.
  if (below_zero(prev) && (w.exactly(p, u.of_) || w.exactly(p, u.in)) && below_zero(next)) return w.mark(p, light), true;
  if (w.begins_phrase(p) && w.exactly(p, u.of_)) return w.mark(p, light), true;
  const bool as = w.is(p, u.as);
  // "Such as" and "as much as" raise "as" only when the word after it is reduced. The previous
  // word is compared by its ending, so it need not be exactly such or much.
  if (as && below_zero(next)) {
    for (const rvm::use::Text& t : u.such_much)
      if (w.ends_with(prev, t)) return w.mark(p, light), true;
  }
  // Either sign is enough: the preposition ends where the caller's phrase ends, or the phrase
  // stream itself closes after it.
  const bool final_word = prep_end.get() == phrase_end.get() || w.ends_phrase(p);
  // Every path for "as" ends inside this block, so the general rules below never apply to it.
  if (as) {
    // "as of", "as in", or ending the phrase.
    if (w.is(next, u.of) || w.exactly(next, u.in) || final_word) w.mark(p, light);
    return true;
  }
  // An -ing form of be, have or do can be the preposition's object, as in "of being", and the
  // preposition stays reduced. This has to come before the light contexts, where the auxiliary
  // tags of the same words would count as light.
  if (w.is_any(next, {&u.be, &u.hav, &u.does}) && w.ends_with(next, u.ing_end)) return true;
  const bool light_context =
      final_word || (w.is(next, u.prep) && !w.is_any(next, {&u.lik, &u.foreign})) || w.is(next, u.conj) ||
      (w.is(next, u.adv) && !w.is(next, u.ly)) || (w.is(next, u.verb) && !w.is(next, u.ing)) ||
      (w.is(next, u.aux) && w.is_any(next, {&u.be, &u.hav, &u.does, &u.modal}));
  // A light context means that what follows cannot be the preposition's object: the phrase ends,
  // or another preposition, a conjunction, an adverb or a verb comes next. Adverbs in -ly and
  // verbs in -ing are left out because an object may begin with them, as in "by running". Without
  // such a context the word stays reduced.
  if (!light_context) return true;
  if (w.exactly_any(next, u.light_next)) return true;
  // The "to" of an infinitive, by its tag or by a verb right after it, belongs to that verb and
  // stays reduced, although a verb otherwise makes the context light.
  if (w.is(p, u.inf) || (w.exactly(p, u.to) && w.is(next, u.verb))) return true;
  // The type of the phrase is read from the phrase token found at the caller's phrase start; only
  // the wh-question test below needs it.
  const uint32_t phrase = r.next_token(phrase_start.get(), u.phrase);
  // "Opposite" closing a statement gets high stress here. In a wh-question the test fails, the
  // word is not among those that stress the next one, and it ends up with the fallback mark at the
  // bottom.
  if (w.exactly_any(p, u.stressed_final) && !r.token_is(phrase, u.wh_question)) return w.mark(p, u.stressed.get(r)), true;
  if (w.exactly_any(p, u.stressing_next)) return w.mark(next, u.stressed.get(r)), true;
  // The fallback for a stranded preposition, such as "at" in "what are you looking at". Unstressed
  // is the level with a full vowel here, not the reduced level the word came in with.
  w.mark(p, w.exactly(p, u.light_prep) ? light : u.unstressed.get(r));
  return true;
}

// The member is called not_ because not is an operator token in C++ and cannot be used as a name.
#define INTO_ONTO_USES(X)                          \
  X(Stream, word, "word")                          \
  X(Fence, phrase, "inton_phr")                    \
  X(Stream, inp, "inp")                            \
  X(Field, stress_level, "word.stress_level")      \
  X(Short, stressed, "stress_high")                \
  X(Ptr, cur_word_start, "cur_word_start")         \
  X(Ptr, prev_start, "prev_word_start")            \
  X(Ptr, prev_end, "prev_word_end")                \
  X(Value, noun, "word.category=noun")             \
  X(Value, verb, "word.category=verb")             \
  X(Value, aux, "word.category=aux")               \
  X(Value, pro, "word.category=pro")               \
  X(Value, not_, "word.category=not")              \
  X(Value, be, "word.subcat=be")                   \
  X(Text, into_i, "prep.into_i")                   \
  X(Text, into_o, "prep.into_o")                   \
  X(Set, into_verbs, "verbs_before_into")          \
  X(Set, onto_verbs, "verbs_before_onto")          \
  X(Rule, find_root, "find_root")                  \
  X(Rule, mark, "mark_word_stress")
RVM_USES(IntoOntoUses, INTO_ONTO_USES);

// Reads its words from shared pointers: prev_word_start and prev_word_end must enclose the word
// before, and cur_word_start must be at into or onto. handle_non_reduction_of_preps prepares the
// first two and restores them if this returns false.
bool handle_into_and_onto(rvm::Rule& r, const IntoOntoUses& u) {
  PhraseWords w(r, u);
  // A copy of the word's end, which find_root can draw back to the end of the root. For "walking
  // into" the set lookup can then compare "walk", so the verb lists need not hold each inflected
  // form.
  const rvm::PtrVar root_end = r.ptr_local(u.prev_end.get(r));
  r.call(u.find_root, root_end, u.prev_end);
  const Word prev = w.at(u.prev_start.get(r));
  const Word cur = w.at(u.cur_word_start.get(r));
  // A noun before the preposition, as in "his walk into town", is refused before anything is
  // marked, even if the same spelling is a listed verb.
  if (!prev || !cur || w.is(prev, u.noun)) return false;
  auto root_in = [&](const rvm::use::Set& set) { return r.in_set(set, u.inp, u.prev_start, root_end); };
  // Each beginning is paired with its own verb list, so a verb listed only for onto does not raise
  // into.
  if ((w.begins(cur, u.into_i) && root_in(u.into_verbs)) || (w.begins(cur, u.into_o) && root_in(u.onto_verbs))) {
    // A listed root that is not tagged as a noun is settled as a verb here, so rules that run
    // later read it as one.
    r.mark(u.verb, u.prev_start, u.prev_end);
    w.mark(cur, u.stressed.get(r));
    return true;
  }
  // Without a listed verb three neighbours still raise the word: a form of be as auxiliary, a
  // pronoun with be attached ("he's into it"), and not. The previous word's tag is left unchanged
  // here.
  if ((w.is(prev, u.aux) && w.is(prev, u.be)) || (w.is(prev, u.pro) && w.is(prev, u.be)) || w.is(prev, u.not_)) {
    w.mark(cur, u.stressed.get(r));
    return true;
  }
  return false;
}


// ---------------------------------------------------------------------------
// Quantifiers.

constexpr char kEachFollowers[] = "quant.one_after quant.bit_after quant.day_after";

// As above, quantifiers are tested both by tag (quant, some, any) and by spelling (much, most,
// each_word), and a condition on a spelling works only with the comparison chosen for it: begins
// accepts longer words, exactly does not.
#define QUANT_USES(X)                              \
  X(Stream, word, "word")                          \
  X(Fence, phrase, "inton_phr")                    \
  X(Stream, inp, "inp")                            \
  X(Field, stress_level, "word.stress_level")      \
  X(Short, stressed, "stress_high")                \
  X(Short, unstressed, "unstressed")               \
  X(Short, light, "stress_default")                \
  X(Ptr, cur_word_start, "cur_word_start")         \
  X(Ptr, cur_word_end, "cur_word_end")             \
  X(Ptr, next_word_start, "next_word_start")       \
  X(Ptr, resume, "stress_resume_ptr")              \
  X(Value, quant, "word.category=quant")           \
  X(Value, not_, "word.category=not")              \
  X(Value, there, "word.category=there")           \
  X(Value, conj, "word.category=conj")             \
  X(Value, adv, "word.category=adv")               \
  X(Value, prep, "word.category=prep")             \
  X(Value, verb, "word.category=verb")             \
  X(Value, aux, "word.category=aux")               \
  X(Value, pro2, "word.category=pro2")             \
  X(Value, noun, "word.category=noun")             \
  X(Value, postpos, "word.category=postpos")       \
  X(Value, some, "word.subcat=some")               \
  X(Value, of, "word.subcat=of")                   \
  X(Value, such, "word.subcat=such")               \
  X(Value, be, "word.subcat=be")                   \
  X(Value, modal, "word.subcat=modal")             \
  X(Value, hav, "word.subcat=hav")                 \
  X(Value, any, "word.subcat=any")                 \
  X(Value, neg, "word.subcat=neg")                 \
  X(Value, ly, "word.subcat=ly")                   \
  X(Value, foreign, "word.subcat=foreign")         \
  X(Value, inf, "word.subcat=inf")                 \
  X(Value, negat, "word.contrac=negat")            \
  X(Value, contrac_no, "word.contrac=no")          \
  X(Value, auxil, "word.contrac=auxil")            \
  X(Text, much, "quant.much")                      \
  X(Text, most, "quant.mos")                       \
  X(Text, each_word, "quant.each")                    \
  X(Texts, each_followers, kEachFollowers)         \
  X(Text, and_before, "quant.and")            \
  X(Text, all_sorts, "quant.all_sorts")            \
  X(Rule, mark, "mark_word_stress")
RVM_USES(QuantUses, QUANT_USES);

// False means only that the current word is not a quantifier. True means that the quantifier is
// settled, which includes leaving its level as it is. The cases are tried in order and the first
// match ends the search.
bool handle_quant(rvm::Rule& r, const QuantUses& u, rvm::PtrVar phrase_start, rvm::PtrVar phrase_end) {
  (void)phrase_start;
  PhraseWords w(r, u);
  const Word cur = w.at(u.cur_word_start.get(r));
  if (!w.is(cur, u.quant)) return false;
  const int16_t stressed = u.stressed.get(r);
  const Word next = w.after(cur), prev = w.before(cur);
  // "some of the", "some such".
  if (w.is(cur, u.some) && ((w.is(next, u.of) && w.after(next)) || w.is(next, u.such))) {
    const bool strong = w.begins_phrase(cur) || w.is(w.at(u.next_word_start.get(r)), u.such);
    w.mark(cur, strong ? stressed : u.unstressed.get(r));
    return true;
  }
  // "there are many": the quantifier after an existential there.
  if (!w.begins(cur, u.much) && w.is(prev, u.be)) {
    // Steps left over an optional not and an optional modal or have, in that order. For "there
    // have not been many" it starts at "been", passes "not" and then "have", and finds "there";
    // leftmost is then "have". Much is excluded and goes on to the later cases.
    Word at = prev, leftmost = prev;
    Word x = w.before(at);
    if (w.is(x, u.not_)) leftmost = at = x, x = w.before(at);
    if (w.is_any(x, {&u.modal, &u.hav})) leftmost = at = x, x = w.before(at);
    if (w.is(x, u.there)) {
      // The walk continues with "there" itself: the words between it and the quantifier are passed
      // over and keep their levels. The quantifier is lowered only if it closes the phrase.
      u.resume.set(r, leftmost.start);
      if (cur.end == phrase_end.get()) w.mark(cur, u.unstressed.get(r));
      return true;
    }
  }
  // "Any" after a negative word keeps its level. The test stands before the phrase-end case, which
  // would otherwise lower "any" and move the stress to a word on its left.
  if (w.is(cur, u.any) && (w.is(prev, u.negat) || w.is(prev, u.neg))) return true;
  // "all or none": both quantifiers.
  if (w.is(next, u.conj) && w.is(w.after(next), u.quant)) {
    w.mark(cur, stressed);
    w.mark(w.after(next), stressed);
    return true;
  }
  // Before the phrase's end or a light word: "we have many", "enough for".
  const bool light_after = w.ends_phrase(cur) || w.is(next, u.conj) || (w.is(next, u.adv) && !w.is(next, u.ly)) ||
                           (w.is(next, u.prep) && !w.is_any(next, {&u.foreign, &u.of}));
  // Needs a word on the left, because the stress taken from the quantifier has to go somewhere. A
  // quantifier that stands alone in its phrase skips this block.
  if (light_after && prev) {
    if (w.begins(cur, u.much)) return w.mark(cur, stressed), true;
    w.mark(cur, u.light.get(r));
    // The verb (or auxiliary) before it takes the stress instead.
    Word v;
    // Two kinds of word can take the stress. The first is a verb, or an uncontracted have, that
    // opens the phrase or follows a modal, have, pronoun, contraction, not or infinitive marker.
    // In "to have many", "have" follows "to", so it is marked high and "many" gets the default
    // level.
    const Word before_prev = w.before(prev);
    if (((w.is(prev, u.hav) && w.is(prev, u.contrac_no)) || w.is(prev, u.verb)) &&
        (w.begins_phrase(prev) || w.is_any(before_prev, {&u.modal, &u.hav, &u.pro2, &u.auxil, &u.not_, &u.inf}))) {
      v = prev;
    } else {
      // The second kind is an auxiliary, either right before the quantifier or with one reduced
      // preposition between them. If neither holds, aux is empty and nothing is chosen.
      Word aux = w.is(prev, u.prep) && w.level(prev) < 0 && w.is(before_prev, u.aux) ? before_prev
                 : w.is(prev, u.aux)                                                 ? prev
                                                                                     : Word{};
      bool weak_before = true;
      // The auxiliary takes the stress only if each word to its left in the phrase is reduced; one
      // word at level zero or above is enough to stop it. With nothing to its left the condition
      // holds.
      for (Word x = w.before(aux); aux && x; x = w.before(x)) weak_before = weak_before && w.level(x) < 0;
      if (aux && weak_before) v = aux;
    }
    if (v) {
      // The chosen word has its final level, so the walk continues to the left of it and does not
      // judge it a second time.
      u.resume.set(r, v.start);
      w.mark(v, stressed);
      const Word n = w.before(v);
      // In "not have many" the stress on "have" would clash with one on "not", so "not" gets the
      // default level and the resume position moves left past it as well.
      if (w.is(n, u.not_) && w.is(v, u.hav) && w.is(v, u.contrac_no)) {
        u.resume.set(r, n.start);
        w.mark(n, u.light.get(r));
      }
    }
    return true;
  }
  // "and all sorts of".
  {
    // All three words must fit: "and" before the quantifier, and the quantifier with the word
    // after it spelling the fixed text as one stretch. "All sorts" without "and" is not raised
    // here.
    const Word n1 = w.after(cur);
    const Word before = w.before(cur);
    if (w.exactly(before, u.and_before) && w.after_gap(before).start == cur.start && n1 &&
        w.spells(cur.start, n1.end, u.all_sorts))
      return w.mark(cur, stressed), true;
  }
  // "each one of", "each day ago".
  if (w.exactly(cur, u.each_word)) {
    bool of_phrase = false;
    for (const rvm::use::Text& t : u.each_followers)
      of_phrase = of_phrase || (w.exactly(next, t) && w.is(w.after(next), u.of));
    // "Each" is raised when a listed follower comes before "of", or when a noun comes before a
    // postposition, as "day" does before "ago". Other uses of "each" go on to the next test.
    if (of_phrase || (w.is(next, u.noun) && w.is(w.after(next), u.postpos))) return w.mark(cur, stressed), true;
  }
  // "Much remains", "Each has".
  if ((w.begins_phrase(cur) || w.is(prev, u.conj)) && (w.exactly(cur, u.each_word) || w.exactly(cur, u.much)) &&
      w.is_any(next, {&u.aux, &u.verb}))
    return w.mark(cur, stressed), true;
  // The last case. If this does not fit either, the quantifier keeps its level, yet the rule still
  // returns true because the word has been dealt with.
  if (w.begins(cur, u.most)) w.mark(cur, stressed);
  return true;
}


// ---------------------------------------------------------------------------
// thing and things.

constexpr char kBadBefore[] = "thing.too_back thing.not_back thing.very_back";

// The two sets pull in different directions: kinds lists the words whose "of thing" pattern loses
// stress, while keeps lists the words between "the" and "thing" after which thing is left as it
// is.
#define THINGS_USES(X)                              \
  X(Stream, word, "word")                           \
  X(Fence, phrase, "inton_phr")                     \
  X(Stream, inp, "inp")                             \
  X(Field, stress_level, "word.stress_level")       \
  X(Short, stressed, "stress_high")                 \
  X(Short, unstressed, "unstressed")                \
  X(Ptr, cur_word_start, "cur_word_start")          \
  X(Ptr, cur_word_end, "cur_word_end")              \
  X(Ptr, resume, "stress_resume_ptr")               \
  X(Value, of, "word.subcat=of")                    \
  X(Value, def, "word.subcat=def")                  \
  X(Value, dem, "word.category=dem")                \
  X(Value, conj, "word.category=conj")              \
  X(Value, prep, "word.category=prep")              \
  X(Value, adj, "word.category=adj")                \
  X(Value, wh, "word.category=wh")                  \
  X(Value, noun, "word.category=noun")              \
  X(Value, be, "word.subcat=be")                    \
  X(Value, does, "word.subcat=does")                \
  X(Value, modal, "word.subcat=modal")              \
  X(Value, poss, "word.subcat=poss")                \
  X(Value, num, "word.subcat=num")                  \
  X(Value, one, "word.subcat=one")                  \
  X(Value, that, "word.subcat=that")                \
  X(Value, auxil, "word.contrac=auxil")             \
  X(Value, str, "word.annot=str")                   \
  X(Set, kinds, "kind_words_before_of")             \
  X(Set, keeps, "words_keeping_thing_stressed")     \
  X(Text, thing, "thing.thing")                     \
  X(Text, things, "thing.things")                   \
  X(Text, all, "thing.all")                         \
  X(Text, little, "thing.little")                   \
  X(Text, such, "thing.such")                       \
  X(Text, good, "thing.a_good_back")                \
  X(Text, bad, "thing.bad_back")                    \
  X(Texts, bad_before, kBadBefore)                  \
  X(Text, sad, "thing.a_sad_back")                  \
  X(Rule, superlative, "is_superlative_adj")        \
  X(Rule, mark, "mark_word_stress")
RVM_USES(ThingsUses, THINGS_USES);

// British usage also reads the word before thing where it ends the phrase
// before (thing opening its own phrase).
template <Variety kVariety>
bool handle_things(rvm::Rule& r, const ThingsUses& u, rvm::PtrVar phrase_end) {
  // The work falls into three parts: the "kind of" pattern for both spellings, then things, then
  // thing. The first two end with a return, so each part may assume that the earlier patterns have
  // failed. "Things" opening its phrase matches none of them, and the rule returns false.
  PhraseWords w(r, u);
  const Word cur = w.at(u.cur_word_start.get(r));
  const Word prev1 = w.before(cur), prev2 = w.before(prev1), prev3 = w.before(prev2);
  const int16_t zero = u.unstressed.get(r), stressed = u.stressed.get(r);
  // five stands for the singular "thing" and six for the plural "things". At most one of them is
  // true, and both comparisons are for the whole word.
  const bool five = w.exactly(cur, u.thing), six = !five && w.exactly(cur, u.things);
  const bool at_end = cur && cur.end == phrase_end.get();
  // "the kind of thing", "this sort of things".
  if ((five || six) && w.is(prev1, u.of) && w.in_set(prev2, u.kinds) && (w.is(prev3, u.def) || w.is(prev3, u.dem))) {
    // In "the kind of thing" prev3 is "the", prev2 is "kind" and prev1 is "of". "Kind" and "thing"
    // are lowered, "of" is not touched, and the walk goes on to the left of "the", so none of the
    // four is visited again.
    u.resume.set(r, prev3.start);
    w.mark(prev2, zero);
    w.mark(cur, zero);
    r.mark(u.str, u.cur_word_start, u.cur_word_end);
    const Word lead = w.before(prev3);
    // A demonstrative takes over the stress if it opens the phrase, or if just one conjunction or
    // preposition stands before it there: "this sort of thing", "and this sort of thing".
    if (w.is(prev3, u.dem) && (w.begins_phrase(prev3) || (w.begins_phrase(lead) && w.is_any(lead, {&u.conj, &u.prep}))))
      w.mark(prev3, stressed);
    return true;
  }
  if (six && !w.begins_phrase(cur)) {
    // The noun tag is set before any of the tests, so it stays whichever of them returns.
    r.mark(u.noun, u.cur_word_start, u.cur_word_end);
    if (w.is(prev1, u.be) && at_end) return true;
    if (w.exactly(prev1, u.all) || w.exactly(prev1, u.little)) return true;
    // After an adjective, a possessive or a number, as in "good things" or "my things", the noun
    // keeps its level. The returns around this line list the exceptions; whatever passes them all
    // is lowered below.
    if (w.is(prev1, u.adj) || w.is_any(prev1, {&u.poss, &u.num})) return true;
    if (w.is(prev1, u.dem) && w.is(prev2, u.of) && w.is(prev3, u.one) && at_end) return true;
    w.mark(cur, zero);
    // "Such things happen".
    if ((w.begins_phrase(prev1) || w.is_any(prev2, {&u.conj, &u.that, &u.wh})) && w.exactly(prev1, u.such) && !at_end) {
      // "Such" gets the stress that "things" has just lost, and is then passed over so that no
      // other handler changes it. When "things" ends the phrase it is still lowered, but "such" is
      // not raised.
      u.resume.set(r, prev1.start);
      w.mark(prev1, stressed);
    }
    return true;
  }
  if (!five) return false;
  // "The thing" or "that thing" at the end of a phrase refers back to something already known, so
  // it carries no stress.
  if ((w.is(prev1, u.def) || w.is(prev1, u.dem)) && at_end) return w.mark(cur, zero), true;
  if (w.is(prev2, u.def)) {
    // Set before the tests, so that in "the X thing" both X and "the" are passed over whatever
    // happens to "thing".
    u.resume.set(r, prev2.start);
    if (w.in_set(prev1, u.keeps)) return true;
    const rvm::PtrVar a = r.ptr_local(prev1.start), b = r.ptr_local(prev1.end);
    if (!r.call(u.superlative, a, b)) return w.mark(cur, zero), true;
    const Word next = w.after(cur);
    if (w.is_any(next, {&u.be, &u.does, &u.modal}) && !w.is(next, u.auxil)) w.mark(cur, zero);
    return true;
  }
  // "a good thing", "too bad a thing", "a sad thing".
  Word before = prev1;
  // The phrase fence stops a search at the phrase's edge. It is lifted for this one step to the
  // left and must be put back at once, since the later lookups and the other rules count on it.
  if (kVariety == Variety::british && !before) {
    r.clear_fence();
    before = w.before(cur);
    r.fence({u.phrase});
  }
  if (before) {
    const rvm::PtrVar at = r.ptr_local();
    // Matches the given texts from right to left, starting at the end of the word before "thing".
    // The match must end on a word boundary, so a text found in the tail of a longer word is
    // refused. On success the shared position holds the left edge of the match.
    auto from_word_mark = [&](std::initializer_list<const rvm::use::Text*> parts) {
      at.set(r, before.end);
      if (!r.scan(at, u.inp, rvm::leftwards)) return false;
      for (const rvm::use::Text* t : parts)
        if (!r.text(*t)) return false;
      return r.keep_scan(at) && r.on_stream(at.get(), u.word);
    };
    // Once a pattern has matched, the short circuit keeps the later ones from running. They would
    // reset the shared position, which the resume pointer takes over below.
    bool found = from_word_mark({&u.good});
    for (const rvm::use::Text& t : u.bad_before) found = found || from_word_mark({&u.bad, &t});
    found = found || from_word_mark({&u.sad});
    if (found) {
      // For "too bad a thing" this is the left edge of "too", so the walk continues before the
      // whole pattern and its words keep their levels.
      u.resume.set(r, at.get());
      return w.mark(cur, zero), true;
    }
  }
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(handle_math_words, 16);
// handle_things is a template on the variety and is registered with the macro for varieties; the
// plain functions around it use RVM_SHARED_LOCALS.
ENUS_SHARED_VARIETIES(handle_things, handle_things, 24);
RVM_SHARED_LOCALS(handle_quant, 24);
RVM_SHARED_LOCALS(handle_non_reduction_of_preps, 16);
RVM_SHARED_LOCALS(handle_into_and_onto, 16);

}  // namespace enus61
