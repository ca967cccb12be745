// The stress of the short, common verbs in a phrase: get, and the short
// verbs that an auxiliary, a pronoun or a noun before them leaves
// unstressed ("I can go there") unless the phrase ends on them or they
// carry what follows ("where did you get it", "we got up").
#include <type_traits>
#include <vector>

#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/stress/phrase_words.h"
#include "Engine/Languages/enus61/stress/variety.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

using stress::PhraseWords;
using stress::Word;

// ---------------------------------------------------------------------------
// get.

constexpr char kGetForms[] = "get.get get.gets get.got get.gotten";
// Prepositions that stay as they are when get takes the stress after an adjective and "to";
// another preposition there is stressed along with the verb.
constexpr char kGetPlainPreps[] = "get.up get.to";

// Each row gives a kind, the member name the body reads through u, and the name looked up for it.
// The body depends on the member names, so renaming one means changing both places.
#define GET_USES(X)                                 \
  X(Stream, word, "word")                           \
  X(Fence, phrase, "inton_phr")                     \
  X(Stream, inp, "inp")                             \
  X(Field, stress_level, "word.stress_level")       \
  X(Short, stressed, "stress_high")                 \
  X(Ptr, cur_word_start, "cur_word_start")          \
  X(Ptr, next_word_start, "next_word_start")        \
  X(Ptr, sentence_start, "sentence_origin")        \
  X(Value, subj, "word.subcat=subj")                \
  X(Value, subj_obj, "word.subcat=subj_obj")        \
  X(Value, obj, "word.subcat=obj")                  \
  X(Value, inf, "word.subcat=inf")                  \
  X(Value, ed, "word.subcat=ed")                    \
  X(Value, poss, "word.subcat=poss")                \
  X(Value, foreign, "word.subcat=foreign")          \
  X(Value, dem, "word.category=dem")                \
  X(Value, noun, "word.category=noun")              \
  X(Value, det, "word.category=det")                \
  X(Value, adj, "word.category=adj")                \
  X(Value, prep, "word.category=prep")              \
  X(Value, conj, "word.category=conj")              \
  X(Value, adv, "word.category=adv")                \
  X(Value, verb, "word.category=verb")              \
  X(Value, there, "word.category=there")            \
  X(Texts, forms, kGetForms)                        \
  X(Text, form, "get.get")                          \
  X(Text, particle, "get.up")                       \
  X(Text, left_ending, "get.left_ending")           \
  X(Texts, plain_preps, kGetPlainPreps)             \
  X(Rule, mark, "mark_word_stress")
RVM_USES(GetUses, GET_USES);

// False means the word at cur_word_start is not one of the forms; any other outcome is true, even
// when no case matched and get keeps the level it had. The cases run in order and the first that
// fits marks get and ends the rule, so a new case must be placed with the earlier ones in mind.
bool handle_get(rvm::Rule& r, const GetUses& u) {
  PhraseWords w(r, u);
  const Word get = w.at(u.cur_word_start.get(r));
  if (!w.exactly_any(get, u.forms)) return false;
  // The level is read from the chart variable, so the cases below share one value.
  const int16_t stressed = u.stressed.get(r);
  const Word prev = w.before(get), next = w.after(get);
  // Demonstratives count as objects here, so "get that" at the phrase's end is treated like "get
  // it".
  auto object = [&](const Word& x) { return w.is_any(x, {&u.obj, &u.subj_obj, &u.dem}); };
  // The comma expression makes the lambda yield true, which lets each case mark and return in one
  // statement.
  auto mark = [&] { return w.mark(get, stressed), true; };
  // "I get it", "we got".
  if (w.is_any(prev, {&u.subj, &u.subj_obj}) && (w.ends_phrase(get) || (object(next) && w.ends_phrase(next))))
    return mark();
  // "get up", but not "the man who ... got up the hill": a noun before
  // and a determiner, possessive or noun after the particle. The relative
  // word is looked for left of the noun, never in the noun itself.
  if (w.exactly(w.at(u.next_word_start.get(r)), u.particle)) {
    // Set when a word left of the noun has the relative ending. The walk starts at the word before
    // prev, runs to the first match or the end of the words, and is made only when prev is a noun
    // and a determiner, possessive or noun follows the particle.
    bool noun_phrase_use = false;
    if (w.is(prev, u.noun) && w.is_any(w.after(next), {&u.det, &u.poss, &u.noun}))
      for (Word x = w.before(prev); x && !noun_phrase_use; x = w.before(x))
        noun_phrase_use = w.ends_with(x, u.left_ending);
    // A noun-phrase use does not end the rule: control goes on to the later cases, which may still
    // mark get on other grounds.
    if (!noun_phrase_use) return mark();
  }
  // "hard to get (at) (it)".
  if (w.exactly(get, u.form) && w.is(prev, u.inf) && w.is_any(w.before(prev), {&u.adj, &u.ed})) {
    // at is the last word of the construction found so far. For "hard to get at it" it moves from
    // "get" to "at" to "it", and the test below then asks whether the phrase ends there or a
    // conjunction follows.
    Word at = get;
    Word p = w.after(at);
    // A preposition also tagged foreign is not taken as part of the construction, so at stays on
    // get.
    const bool has_prep = w.is(p, u.prep) && !w.is(p, u.foreign);
    if (has_prep) at = p;
    // The pronoun is looked for after the preposition if there was one, otherwise directly after
    // get, so both "hard to get it" and "hard to get at it" are covered.
    if (w.is_any(w.after(at), {&u.obj, &u.subj_obj})) at = w.after(at);
    if (w.ends_phrase(at) || w.is(w.after(at), u.conj)) {
      // The following preposition is stressed too unless it is one of the plain ones. This has to
      // come before mark(), whose result ends the rule.
      if (next && w.is(next, u.prep) && !w.exactly_any(next, u.plain_preps)) w.mark(next, stressed);
      return mark();
    }
  }
  // "to get it", "you got them back".
  if ((w.level(prev) < 0 || w.is(prev, u.verb)) && prev && object(next) &&
      (w.ends_phrase(next) || w.is_any(w.after(next), {&u.conj, &u.adv, &u.prep})))
    return mark();
  // "get there", "got to", "get in (it)".
  if (w.is(next, u.there) || w.is(next, u.inf) || (w.is(next, u.prep) && w.level(next) <= 0)) {
    // Here at begins on the word after get and steps over one object, so "get in" and "get in it"
    // are both judged by what follows their last word. A preposition gets this far only at level
    // zero or below.
    Word at = next;
    if (object(w.after(at))) at = w.after(at);
    if (w.ends_phrase(at) || w.is(w.after(at), u.prep)) return mark();
  }
  // A phrase-final get after a word below level zero takes the stress. The test is strict: a
  // previous word at exactly zero does not qualify.
  if (prev && w.level(prev) < 0 && w.ends_phrase(get)) return mark();
  // "Get!" opening the sentence.
  if (w.exactly(get, u.form) && r.only_marks_to(u.word, r.ptr_local(get.start), u.sentence_start, rvm::leftwards,
                                                rvm::unfenced))
    return mark();
  // Get was recognised but no case asked for stress. The result is still true, and the word's
  // level is untouched.
  return true;
}


// ---------------------------------------------------------------------------
// Short verbs after the words that leave them unstressed.


#define DESTRESS_SHORT_USES(X)                        \
  X(Stream, word, "word")                             \
  X(Fence, phrase, "inton_phr")                       \
  X(Stream, inp, "inp")                               \
  X(Stream, morph, "morph")                           \
  X(Field, stress_level, "word.stress_level")         \
  X(Short, stressed, "stress_high")                   \
  X(Short, unstressed, "unstressed")                  \
  X(Ptr, cur_word_start, "cur_word_start")            \
  X(Ptr, cur_word_end, "cur_word_end")                \
  X(Ptr, resume, "stress_resume_ptr")                 \
  X(Value, aux, "word.category=aux")                  \
  X(Value, noun, "word.category=noun")                \
  X(Value, pro, "word.category=pro")                  \
  X(Value, pro2, "word.category=pro2")                \
  X(Value, undef, "word.category=undef")              \
  X(Value, dem, "word.category=dem")                  \
  X(Value, wh, "word.category=wh")                    \
  X(Value, adv, "word.category=adv")                  \
  X(Value, prep, "word.category=prep")                \
  X(Value, conj, "word.category=conj")                \
  X(Value, verb, "word.category=verb")                \
  X(Value, be, "word.subcat=be")                      \
  X(Value, hav, "word.subcat=hav")                    \
  X(Value, modal, "word.subcat=modal")                \
  X(Value, does, "word.subcat=does")                  \
  X(Value, get, "word.subcat=get")                    \
  X(Value, inf, "word.subcat=inf")                    \
  X(Value, coord, "word.subcat=coord")                \
  X(Value, subj, "word.subcat=subj")                  \
  X(Value, obj, "word.subcat=obj")                    \
  X(Value, subj_obj, "word.subcat=subj_obj")          \
  X(Value, one, "word.subcat=one")                    \
  X(Value, ed, "word.subcat=ed")                      \
  X(Value, ing, "word.subcat=ing")                    \
  X(Value, negat, "word.contrac=negat")               \
  X(Value, contrac_no, "word.contrac=no")             \
  X(Value, sg, "word.number=sg")                      \
  X(Value, ambig, "word.number=ambig")                \
  X(Set, final_verbs, "short_verbs_kept_phrase_final") \
  X(Set, kept_verbs, "short_verbs_kept_before_weak")  \
  X(Set, infinitives, "short_verbs_kept_after_to")    \
  X(Set, perfect_words, "perfect_question_words")     \
  X(Text, suffix, "short_verb.suffix")                \
  X(Text, suffix_before, "short_verb.suffix_before")  \
  X(Text, lic_six, "short_verb.really")               \
  X(Text, lic_tail, "short_verb.ever")                \
  X(Text, lic_one, "short_verb.n")                    \
  X(Text, lic_two, "short_verb.al")                   \
  X(Text, lic_two_b, "short_verb.so")                 \
  X(Text, lic_four, "short_verb.ways")                \
  X(Text, after_negation, "short_verb.after_negation") \
  X(Text, prefix, "short_verb.prefix")                \
  X(Text, next_word, "short_verb.next_word")          \
  X(Rule, mark, "mark_word_stress")
RVM_USES(DestressShortUses, DESTRESS_SHORT_USES);
// The British table is the shared one with a row added, so the body can use each shared member in
// either variety. The extra member exists only here and must be read inside a British if constexpr
// branch.
#define DESTRESS_SHORT_UK_USES(X) \
  DESTRESS_SHORT_USES(X)          \
  X(Value, auxil, "word.contrac=auxil")
RVM_USES(DestressShortUkUses, DESTRESS_SHORT_UK_USES);
template <Variety kVariety>
using DestressUses = std::conditional_t<kVariety == Variety::british, DestressShortUkUses, DestressShortUses>;

// British usage keeps the walk where it is whatever the verb's context (it
// moves no resume mark), takes a contracted modal or do for no context
// word, and reads the negation before a last word and the be or have
// before the subject more loosely.
template <Variety kVariety>
bool destress_short_verbs(rvm::Rule& r, const DestressUses<kVariety>& u, rvm::PtrVar phrase_end) {
  // A compile-time constant, so the branches that name members of one table alone are dropped when
  // the body is built for the other variety.
  constexpr bool british = kVariety == Variety::british;
  PhraseWords w(r, u);
  const Word verb = w.at(u.cur_word_start.get(r));
  if (!verb) return false;
  // Both levels come from chart variables. The tests below also compare with literal 0, and they
  // differ on purpose of range: low() takes zero and below, others need a level above zero or at
  // least stressed.
  const int16_t zero = u.unstressed.get(r), stressed = u.stressed.get(r);
  // False for an absent word as well as for a stressed one. Conditions built on low(next)
  // therefore fail at the end of the words unless they test the boundary separately.
  auto low = [&](const Word& x) { return x && w.level(x) <= 0; };
  auto negated = [&](const Word& x) { return w.is(x, u.negat); };
  // A context word that is a modal or do: American usage leaves out the
  // negated ones (a negation counts anyway), British the contracted ones.
  auto plain = [&](const Word& x) {
    // This must be if constexpr: the American table has no auxil member, and the branch not taken
    // is discarded before it is looked up.
    if constexpr (british) return !w.is(x, u.auxil);
    else return !negated(x);
  };
  // Yields true in both varieties so that a keeping case can return it directly; in the British
  // form the mark is left alone and only the result matters.
  auto resume = [&](uint32_t at) {
    if constexpr (!british) u.resume.set(r, at);
    return true;
  };
  // Decides whether a word before the verb is a context in which the verb may lose its stress. An
  // adverb counts only at the full stressed level. A negated word qualifies by itself, so the
  // plain() tests do not shut out a negated modal.
  auto licenser = [&](const Word& x) {
    return (w.is(x, u.modal) && plain(x)) || (w.is(x, u.does) && plain(x)) || negated(x) ||
           w.is_any(x, {&u.noun, &u.get, &u.pro2, &u.undef, &u.dem, &u.wh, &u.inf, &u.coord}) ||
           (w.is(x, u.adv) && w.level(x) >= stressed);
  };
  const Word prev = w.before(verb), next = w.after(verb);
  Word x;
  // A be or have that is not negated may stand between the context word and the verb. With a
  // modal, "have" and the verb in a row, prev is "have" and the modal becomes x.
  const bool aux_before = w.is(prev, u.aux) && w.is_any(prev, {&u.be, &u.hav}) && !negated(prev);
  // The word beyond the auxiliary is tried first, and prev itself only if that one does not
  // license. x stays empty when neither does, which selects the subject case below.
  if (aux_before && licenser(w.before(prev))) x = w.before(prev);
  else if (licenser(prev)) x = prev;
  if (!x) {
    // A subject before it and a stressed word after: "we go home".
    Word s = prev;
    // s moves from an uncontracted be or have to the subject before it. American usage also needs
    // that word to be tagged as an auxiliary; British usage accepts the subcategory alone.
    if ((british || w.is(prev, u.aux)) && w.is_any(prev, {&u.be, &u.hav}) && w.is(prev, u.contrac_no) &&
        w.is_any(w.before(prev), {&u.subj, &u.obj, &u.subj_obj, &u.one}))
      s = w.before(prev);
    // All of these must hold to go on: a subject or object pronoun or "one" before the verb, a
    // verb that is not do, and a next word that is stressed and no preposition. Otherwise the rule
    // answers false and has changed nothing.
    if (!w.is_any(s, {&u.subj, &u.obj, &u.subj_obj, &u.one}) || w.is(verb, u.does) || !next || w.level(next) <= 0 ||
        w.is(next, u.prep))
      return false;
    // In this branch the verb is weakened without asking keeps(), because the keeping cases read
    // x, which is empty here.
    w.mark(verb, zero);
    r.mark(u.verb, u.cur_word_start, u.cur_word_end);
    return true;
  }
  // Only a word whose category is still undefined is retagged. This happens before the keeping
  // cases, so the verb tag and number are set even if the stress then stays.
  if (w.is(verb, u.undef)) {
    r.mark(u.verb, u.cur_word_start, u.cur_word_end);
    // A verb in -s (or -es) split off as its ending is singular.
    const rvm::PtrVar at = r.ptr_local(verb.end);
    // The ending is read leftwards from the verb's end, and the place reached must be a boundary
    // of the morph stream. A final s that belongs to the root has no such boundary and does not
    // make the verb singular.
    bool singular = false;
    if (r.scan(at, u.inp, rvm::leftwards) && r.text(u.suffix)) {
      // at now holds the mark left of the suffix, no longer the verb's end. The second attempt
      // depends on this, since it goes on from there.
      r.keep_scan(at);
      singular = r.on_stream(at.get(), u.morph);
      // Second attempt, one text further left. In "goes" the first step stops between "e" and "s";
      // if no morph boundary lies there, the second passes the "e" and tests the mark after "go".
      if (!singular && r.scan(at, u.inp, rvm::leftwards) && r.text(u.suffix_before) && r.keep_scan(at))
        singular = r.on_stream(at.get(), u.morph);
    }
    // Forms tagged ed or ing get no number at all; another form without a split ending is marked
    // ambiguous.
    if (singular) r.mark(u.sg, u.cur_word_start, u.cur_word_end);
    else if (!w.is_any(verb, {&u.ed, &u.ing})) r.mark(u.ambig, u.cur_word_start, u.cur_word_end);
  }
  // True when the verb's end is the phrase end itself or just marks separate the two. Some cases
  // below compare the marks directly instead, which is stricter, so the two tests are not
  // interchangeable.
  const bool at_end = verb.end == phrase_end.get() || r.only_marks_to(u.word, u.cur_word_end, phrase_end, rvm::rightwards);
  const bool boundary_after = w.ends_phrase(verb);
  // The cases that keep the verb's stress.
  auto keeps = [&]() -> bool {
    // A phrase of two words, the context word and the verb, leaves the verb stressed.
    if (w.begins_phrase(prev) && at_end) return true;
    if (next && !at_end) {
      // If every word after the verb is at level zero or below, the verb is the last word able to
      // carry stress and keeps it. The walk stops at the first stressed word.
      bool all_low = true;
      for (Word y = next; y && all_low; y = w.after(y)) all_low = low(y);
      if (all_low) return true;
    }
    if (verb.end == phrase_end.get() && (w.is(verb, u.ing) || w.in_set(verb, u.final_verbs))) return true;
    // Needs three real words, two before the verb and one after, because low() rejects an absent
    // one.
    if (low(prev) && low(w.before(prev)) && low(next)) return true;
    if (w.is_any(prev, {&u.wh, &u.conj}) && (boundary_after || low(next))) return true;
    // Where the verb closes the phrase after "to" or a stressed adverb, the resume mark goes back
    // to that context word, not to the verb.
    if (w.is_any(x, {&u.inf, &u.adv}) && verb.end == phrase_end.get()) return resume(x.start);
    if (low(next) && w.in_set(verb, u.kept_verbs)) return true;
    // A be directly before an ed form is the passive pattern, as in "was made"; the participle
    // keeps its stress.
    if (w.is(prev, u.be) && w.is(verb, u.ed)) return true;
    const Word before_x = w.before_gap(x);
    // The question pattern "have you gone": x is the pronoun, an uncontracted have or a listed
    // question word precedes it, and the verb is an ed form. Resuming at before_x puts the whole
    // group behind one mark.
    if (w.is_any(x, {&u.dem, &u.pro2}) && before_x &&
        ((w.is(before_x, u.hav) && w.is(before_x, u.contrac_no)) || w.in_set(before_x, u.perfect_words)) &&
        w.is(verb, u.ed))
      return resume(before_x.start);
    // "really", "ever", "never", "also", "always".
    if (w.begins(x, u.lic_six) || w.begins(x, u.lic_tail) || w.begins_with(x, {&u.lic_one, &u.lic_tail}) ||
        w.begins_with(x, {&u.lic_two, &u.lic_two_b}) || w.begins_with(x, {&u.lic_two, &u.lic_four}))
      return true;
    // American usage asks in addition that the word after the verb end the phrase; British usage
    // accepts it in any position.
    if (negated(prev) && w.exactly(next, u.after_negation) && (british || w.ends_phrase(next)))
      return resume(prev.start);
    if (w.begins(verb, u.prefix) && w.exactly(next, u.next_word)) return true;
    // After "to", a listed verb keeps its stress before a weak word, and the next test does the
    // same for any verb before an object pronoun.
    if (w.in_set(verb, u.infinitives) && low(next) && w.is(prev, u.inf)) return resume(prev.start);
    if (w.is_any(next, {&u.obj, &u.subj_obj}) && w.is(prev, u.inf)) return resume(prev.start);
    if ((x.start == w.before(prev).start || x.start == prev.start) &&
        ((w.is(x, u.modal) && plain(x)) || negated(x)) && (boundary_after || w.is(next, u.conj)))
      return resume(x.start);
    return false;
  };
  // True covers both outcomes, kept and weakened. A caller cannot learn from the result whether
  // the verb still carries stress.
  if (keeps()) return true;
  w.mark(verb, zero);
  // When the context word is a pro2 word or a do that is not negated, the stress the verb gave up
  // moves onto it. For other context words the verb is weakened and nothing is raised.
  if (w.is(x, u.pro2) || (w.is(x, u.does) && !negated(x))) {
    // The result is dropped here; the call is made for the resume mark, which only the American
    // form moves.
    resume(x.start);
    w.mark(x, stressed);
  }
  return true;
}


// ---------------------------------------------------------------------------
// Modals and auxiliaries in short constructions.

constexpr char kFeelWellWords[] = "aux.well aux.good aux.great";
// The three lists are compared in different ways in handle_aux_aux: this one against the whole
// word, the next against its ending, the last against its beginning. A text moved between lists
// would change what it matches.
constexpr char kAuxAfterModal[] = "aux.be aux.do aux.have";
constexpr char kAuxAfterBe[] = "aux.been_back aux.ing_back";
constexpr char kAuxAfterHave[] = "aux.had aux.been aux.done";

// One table serves the five bodies below that take ModalsUses, so a row may be needed by a
// function far from the one being changed.
#define MODALS_USES(X)                           \
  X(Stream, word, "word")                        \
  X(Fence, phrase, "inton_phr")                  \
  X(Stream, inp, "inp")                          \
  X(Field, stress_level, "word.stress_level")    \
  X(Short, stressed, "stress_high")              \
  X(Short, unstressed, "unstressed")             \
  X(Ptr, cur_word_start, "cur_word_start")       \
  X(Ptr, resume, "stress_resume_ptr")            \
  X(Value, aux, "word.category=aux")             \
  X(Value, pro2, "word.category=pro2")           \
  X(Value, dem, "word.category=dem")             \
  X(Value, adv, "word.category=adv")             \
  X(Value, conj, "word.category=conj")           \
  X(Value, comp, "word.category=comp")           \
  X(Value, not_, "word.category=not")            \
  X(Value, modal, "word.subcat=modal")           \
  X(Value, does, "word.subcat=does")             \
  X(Value, hav, "word.subcat=hav")               \
  X(Value, be, "word.subcat=be")                 \
  X(Value, that, "word.subcat=that")             \
  X(Value, subj, "word.subcat=subj")             \
  X(Value, subj_obj, "word.subcat=subj_obj")     \
  X(Value, one, "word.subcat=one")               \
  X(Value, coord, "word.subcat=coord")           \
  X(Value, so, "word.subcat=so")                 \
  X(Value, too, "word.subcat=too")               \
  X(Value, negat, "word.contrac=negat")          \
  X(Value, auxil, "word.contrac=auxil")          \
  X(Value, vowel, "inp.letter_type=vow")         \
  X(Value, glide, "inp.letter_type=glid")        \
  X(Value, consonant, "inp.letter_type=con")     \
  X(Set, kept_before, "words_before_final_modal") \
  X(Set, feel_verbs, "verbs_of_feeling")         \
  X(Text, left_a, "aux.left_w")                  \
  X(Text, left_b, "aux.left_h")                  \
  X(Text, left_tail, "aux.left_ever")            \
  X(Texts, feel_well, kFeelWellWords)            \
  X(Texts, after_modal, kAuxAfterModal)          \
  X(Texts, after_be, kAuxAfterBe)                \
  X(Texts, after_have, kAuxAfterHave)            \
  X(Rule, mark, "mark_word_stress")
RVM_USES(ModalsUses, MODALS_USES);

// "whoever", "whatever", "however": w (or not), h, a vowel or glide, any
// consonants, ever; the letters of the whole word.
bool ever_word(rvm::Rule& r, const ModalsUses& u, PhraseWords& w, const Word& x) {
  // Checked first because the marks of x are read straight after.
  if (!x) return false;
  const rvm::PtrVar at = r.ptr_local(), end = r.ptr_local(x.end);
  // The first pass tries the word without the opening w, the second with it. In "whatever" the
  // first pass fails at once on the h, and the second reads w, h and the vowel.
  for (bool with_w : {false, true}) {
    // Each pass starts again from the word's beginning, since the scan has moved in the pass
    // before.
    at.set(r, x.start);
    if (!r.scan(at, u.inp, rvm::rightwards)) return false;
    if (with_w && !r.text(u.left_a)) continue;
    if (!r.text(u.left_b)) continue;
    // Exactly one vowel or glide is crossed here; a failure goes to the next pass, not out of the
    // function.
    if (!(r.is(u.vowel) || r.is(u.glide)) || !r.over_token()) continue;
    // Each turn tries the ending first and crosses one consonant if that fails, so at most seven
    // consonants can stand before a matched ending. "whoever" succeeds on the first turn,
    // "whatever" on the second after crossing "t".
    for (int n = 0; n < 8; ++n) {
      // The position is saved before the ending is tried, because a match that does not reach the
      // word's end has already moved the scan; the consonant test below goes back to the saved
      // mark.
      r.keep_scan(at);
      if (r.text(u.left_tail) && r.at(end)) return true;
      if (!(r.scan(at, u.inp, rvm::rightwards) && r.is(u.consonant) && r.over_token())) break;
    }
  }
  (void)w;
  return false;
}

// Stresses the auxiliary that closes a phrase, judged by the word before it. True can also mean
// that the context was recognised and the level left alone, which is what the first two context
// tests do.
bool handle_phr_final_modal(rvm::Rule& r, const ModalsUses& u, rvm::PtrVar phrase_end) {
  (void)phrase_end;  // the fence: the phrase ends where the scans stop
  PhraseWords w(r, u);
  const Word cur = w.at(u.cur_word_start.get(r));
  const Word prev = w.before(cur);
  if (!cur || !prev) return false;
  // An auxiliary of one of the listed subcategories that is not negated.
  auto full = [&](const Word& x, std::initializer_list<const rvm::use::Value*> v) {
    return w.is(x, u.aux) && w.is_any(x, v) && !w.is(x, u.negat);
  };
  // Accepts x as the last word, or x followed by one more listed auxiliary that is the last.
  auto ends_or_then = [&](const Word& x, std::initializer_list<const rvm::use::Value*> v) {
    return w.ends_phrase(x) || (full(w.after(x), v) && w.ends_phrase(w.after(x)));
  };
  const Word next = w.after(cur);
  // Modal, have and an optional be or do, as in "could have" and "could have been". The modal must
  // not be contracted.
  const bool form_a = w.is(cur, u.modal) && !w.is(cur, u.auxil) && full(next, {&u.hav}) &&
                      ends_or_then(next, {&u.be, &u.does});
  // A modal or do with an optional be, as in "could" or "could be", closing the phrase.
  const bool form_b = w.is(cur, u.aux) && w.is_any(cur, {&u.modal, &u.does}) && ends_or_then(cur, {&u.be});
  if (!form_a && !form_b) return false;
  const Word prev2 = w.before(prev);
  // These context tests look two words back and come before the ones on prev, so a listed word
  // there settles the matter with no mark and no resume.
  if (w.in_set(prev2, u.kept_before)) return true;
  if (ever_word(r, u, w, prev2)) return u.resume.set(r, prev2.start);
  const int16_t stressed = u.stressed.get(r);
  // A demonstrative counts unless it is also tagged "that", which goes on to the tests below.
  if (w.is(prev, u.pro2) || (w.is(prev, u.dem) && !w.is(prev, u.that))) {
    u.resume.set(r, prev.start);
    return w.mark(cur, stressed), true;
  }
  auto subject = [&](const Word& x) { return w.is_any(x, {&u.subj, &u.subj_obj, &u.one}); };
  // The subject is the previous word, or the one before a single adverb, so "they could" and "they
  // really could" both find "they". Two adverbs in between give an empty Word.
  const Word subj = subject(prev) ? prev : (w.is(prev, u.adv) && subject(prev2) ? prev2 : Word{});
  if (subj) {
    // Resuming at the subject's start includes an adverb standing between it and the auxiliary.
    u.resume.set(r, subj.start);
    return w.mark(cur, stressed), true;
  }
  if (w.is(prev, u.coord)) {
    u.resume.set(r, prev.start);
    return w.mark(cur, stressed), true;
  }
  return false;
}

// "I can't", "we don't": the negated modal after its subject.
bool handle_modal_negat(rvm::Rule& r, const ModalsUses& u, rvm::PtrVar phrase_start) {
  (void)phrase_start;
  PhraseWords w(r, u);
  const Word cur = w.at(u.cur_word_start.get(r));
  const Word prev = w.before(cur);
  // Holds the mark to resume from, and zero means no suitable subject was found. Nothing is
  // written to the chart until both the subject and the auxiliary have been accepted.
  uint32_t reached = 0;
  if (w.is_any(prev, {&u.subj, &u.one})) {
    reached = prev.start;
  } else if (w.is(prev, u.subj_obj)) {
    // A pronoun that may be subject or object is trusted as a subject only at the opening: nothing
    // before it, or just one conjunction or complementiser that is itself first. In "if you can't"
    // the mark goes to "if", in "you can't" to "you".
    const Word before = w.before(prev);
    if (!before) reached = prev.start;
    else if (w.is_any(before, {&u.conj, &u.comp}) && !w.before(before)) reached = before.start;
  }
  if (reached == 0) return false;
  // The word must be an auxiliary, a modal or do, and negated; failing one of these, the rule
  // answers false with the chart unchanged.
  if (!(w.is(cur, u.aux) && w.is_any(cur, {&u.modal, &u.does}) && w.is(cur, u.negat))) return false;
  u.resume.set(r, reached);
  w.mark(cur, u.stressed.get(r));
  return true;
}

// Two auxiliaries: the first takes the stress ("you could be", not
// before be, do or have; "was being", "has been" not).
bool handle_aux_aux(rvm::Rule& r, const ModalsUses& u) {
  PhraseWords w(r, u);
  const Word cur = w.at(u.cur_word_start.get(r));
  const Word prev = w.before(cur);
  if (!cur || !prev) return false;
  // True when no text of the list satisfies the given comparison. The comparison is passed in
  // because each list is matched in its own way.
  auto none = [&](auto&& listed, const rvm::use::Texts& ts) {
    for (const rvm::use::Text& t : ts)
      if (listed(t)) return false;
    return true;
  };
  const bool aux = w.is(cur, u.aux);
  // Four ways to qualify: two modals, without exceptions, or an auxiliary after a modal, a be or a
  // have, each with its own list of exceptions. The alternatives are independent, so a word
  // excepted by one can still qualify through another.
  const bool takes =
      (w.is(cur, u.modal) && w.is(prev, u.modal)) ||
      (aux && w.is(prev, u.modal) && none([&](const rvm::use::Text& t) { return w.exactly(cur, t); }, u.after_modal)) ||
      (aux && w.is(prev, u.aux) && w.is(prev, u.be) &&
       none([&](const rvm::use::Text& t) { return w.ends_with(cur, t); }, u.after_be)) ||
      (aux && w.is(prev, u.aux) && w.is(prev, u.hav) &&
       none([&](const rvm::use::Text& t) { return w.begins(cur, t); }, u.after_have));
  if (!takes) return false;
  u.resume.set(r, prev.start);
  // The first auxiliary is raised; the level of the second is not changed here.
  w.mark(prev, u.stressed.get(r));
  return true;
}

// "I don't feel well": the word of well-being loses its stress to the verb.
bool handle_dont_feel_well(rvm::Rule& r, const ModalsUses& u) {
  PhraseWords w(r, u);
  const Word cur = w.at(u.cur_word_start.get(r));
  if (!cur) return false;
  // The reading with a modifier is tried first. For "don't feel so good" it takes "so" as
  // modifier, "feel" as verb and "don't" as negation; for "don't feel good" it fails and the
  // second pass reads "feel" directly before the last word.
  for (bool with_modifier : {true, false}) {
    // modifier stays empty in the second pass, which is how the marking below knows there is no
    // second word to weaken.
    Word modifier, at = cur;
    if (with_modifier) {
      modifier = w.before(cur);
      if (!w.is_any(modifier, {&u.adv, &u.so, &u.too, &u.dem})) continue;
      at = modifier;
    }
    const Word verb = w.before_gap(at);
    const Word negation = w.before_gap(verb);
    // The negation may be a contracted form or a separate "not". A mismatch tries the other
    // reading before the rule gives up.
    if (!verb || !(w.is(negation, u.negat) || w.is(negation, u.not_))) continue;
    if (!w.exactly_any(cur, u.feel_well) || !w.in_set(verb, u.feel_verbs)) continue;
    // Resume goes to the verb, whose own level is left as it is; the words after it lose theirs.
    u.resume.set(r, verb.start);
    const int16_t zero = u.unstressed.get(r);
    w.mark(cur, zero);
    if (modifier) w.mark(modifier, zero);
    return true;
  }
  return false;
}


// ---------------------------------------------------------------------------
// The auxiliary that ends a comparison or a clause of its own ("taller
// than he is", "as fast as we can", "the way it was").

constexpr char kComparedBefore[] = "comparison.more comparison.less";
// Consulted by listed() in the American form, which compares the linking word itself. The British
// form uses its own list with the word before the link.
constexpr char kLinkingWords[] =
    "comparison.how comparison.when comparison.why comparison.what comparison.whom comparison.where comparison.who";

#define BETTER_THAN_USES(X)                        \
  X(Stream, word, "word")                          \
  X(Fence, phrase, "inton_phr")                    \
  X(Stream, inp, "inp")                            \
  X(Field, stress_level, "word.stress_level")      \
  X(Short, stressed, "stress_high")                \
  X(Short, unstressed, "unstressed")               \
  X(Ptr, cur_word_start, "cur_word_start")         \
  X(Ptr, resume, "stress_resume_ptr")              \
  X(Value, aux, "word.category=aux")               \
  X(Value, wh, "word.category=wh")                 \
  X(Value, prep, "word.category=prep")             \
  X(Value, conj, "word.category=conj")             \
  X(Value, adj, "word.category=adj")               \
  X(Value, quant, "word.category=quant")           \
  X(Value, undef, "word.category=undef")           \
  X(Value, verb, "word.category=verb")             \
  X(Value, pro, "word.category=pro")               \
  X(Value, than, "word.subcat=than")               \
  X(Value, as, "word.subcat=as")                   \
  X(Value, subord, "word.subcat=subord")           \
  X(Value, lik, "word.subcat=lik")                 \
  X(Value, non, "word.subcat=non")                 \
  X(Value, be, "word.subcat=be")                   \
  X(Value, does, "word.subcat=does")               \
  X(Value, hav, "word.subcat=hav")                 \
  X(Value, inf, "word.subcat=inf")                 \
  X(Value, modal, "word.subcat=modal")             \
  X(Value, subj, "word.subcat=subj")               \
  X(Value, negat, "word.contrac=negat")            \
  X(Texts, compared_before, kComparedBefore)       \
  X(Texts, linking, kLinkingWords)                 \
  X(Text, subject_aux, "comparison.would")         \
  X(Text, subject_word, "comparison.you")          \
  X(Text, not_subject, "comparison.th")            \
  X(Rule, comparative, "is_comparative_adj")       \
  X(Rule, mark, "mark_word_stress")
RVM_USES(BetterThanUses, BETTER_THAN_USES);
// British usage recognises the comparison by the word before the linking
// word ("rather than", "the same as") where American usage reads the
// linking word itself.
constexpr char kBeforeLinking[] = "comparison.rather comparison.other comparison.same comparison.such";
// Adds the list that British usage compares with the word before the link; listed() may name it
// only in its British branch.
#define BETTER_THAN_UK_USES(X) \
  BETTER_THAN_USES(X)          \
  X(Texts, before_linking, kBeforeLinking)
RVM_USES(BetterThanUkUses, BETTER_THAN_UK_USES);
template <Variety kVariety>
using BetterThanUsesOf = std::conditional_t<kVariety == Variety::british, BetterThanUkUses, BetterThanUses>;

// Finds the linking word left of a phrase-final auxiliary, checks that the words around it make a
// comparison or clause, then picks which word takes the stress. False means no such construction,
// or one whose words fit none of the patterns, and then no level has been changed.
template <Variety kVariety>
bool handle_better_than(rvm::Rule& r, const BetterThanUsesOf<kVariety>& u, rvm::PtrVar phrase_end) {
  (void)phrase_end;  // the phrase's end is found through its marks
  PhraseWords w(r, u);
  const Word cw = w.at(u.cur_word_start.get(r));
  // The auxiliary must be the phrase's last word and not negated; everything below relies on cw
  // being the end of the clause.
  if (!w.is(cw, u.aux) || w.is(cw, u.negat) || !w.ends_phrase(cw)) return false;
  // A preposition links only with one of two subcategories, while the other kinds link by
  // subcategory or category alone.
  auto linking = [&](const Word& x) {
    return w.is_any(x, {&u.than, &u.as, &u.wh, &u.subord}) || (w.is(x, u.prep) && w.is_any(x, {&u.lik, &u.non}));
  };
  // The words from the linking word's right to the auxiliary.
  Word link = w.before(cw);
  // Starts with the auxiliary and grows leftwards, so it holds the words in spoken order and has
  // at least one element. For "taller than he is" it ends as "he", "is", with "than" in link.
  std::vector<Word> clause{cw};
  // Stops at the linking word, at the end of the words, or at the step limit.
  for (int n = 0; link && !linking(link) && n < rvm::Rule::kScanSteps; ++n) {
    clause.insert(clause.begin(), link);
    link = w.before(link);
  }
  // k is the word being compared, "taller" in "taller than he is". Without a link or a word before
  // it there is no comparison.
  const Word k = w.before(link);
  if (!link || !k) return false;
  const rvm::PtrVar ks = r.ptr_local(k.start), ke = r.ptr_local(k.end);
  // The two tables differ here: each branch names a list and a word, and the British list does not
  // exist in the American table.
  auto listed = [&] {
    if constexpr (kVariety == Variety::british) return w.exactly_any(k, u.before_linking);
    else return w.exactly_any(link, u.linking);
  };
  // For "than", either k is a comparative or a listed word stands before it, as in "more careful
  // than". For "as", k must lie between two of them, as in "as fast as". A prepositional link
  // qualifies alone, a conjunction only before a final be or do.
  const bool qualifies =
      (w.is(link, u.than) && (r.call(u.comparative, ks, ke) || w.exactly_any(w.before(k), u.compared_before))) ||
      (w.is_any(k, {&u.adj, &u.quant, &u.undef}) && w.is(w.before(k), u.as) && w.is(link, u.as)) || listed() ||
      w.is(link, u.prep) || (w.is(link, u.conj) && w.is_any(cw, {&u.be, &u.does}));
  if (!qualifies) return false;
  const int16_t stressed = u.stressed.get(r);
  // clause[0] is S, the last is the auxiliary.
  for (std::size_t i = clause.size(); i-- > 1;) {
    // Searches from the auxiliary back to index 1; the first word of the clause is not tested
    // here. With a verb found and every word after it below zero, the resume mark is set at the
    // verb and no level changes.
    if (!w.is(clause[i], u.verb)) continue;
    bool weak_after = true;
    for (std::size_t j = i + 1; j < clause.size(); ++j) weak_after = weak_after && w.level(clause[j]) < 0;
    if (weak_after) return u.resume.set(r, clause[i].start);
  }
  // The patterns in the next loop apply only if no word of the clause has reached the full
  // stressed level yet.
  bool none_stressed = true;
  for (const Word& x : clause) none_stressed = none_stressed && w.level(x) < stressed;
  // From a place to the auxiliary: a word of the first kind or not, then
  // one of the second or not, and with that the clause ends.
  auto tail_fits = [&](std::size_t from, const rvm::use::Value& first, const rvm::use::Value& second_a,
                       const rvm::use::Value& second_b) {
    // Both words are optional, so a start equal to the clause size fits at once. With four words
    // and a start of 2, "have been" moves i from 2 to 3 to 4 and fits; a word of another kind
    // leaves i short and fails.
    std::size_t i = from;
    if (i < clause.size() && w.is(clause[i], first)) ++i;
    if (i < clause.size() && w.is_any(clause[i], {&second_a, &second_b})) ++i;
    return i == clause.size();
  };
  // Empty when the auxiliary directly follows the link. Then the loop below breaks and the later
  // test on s answers false.
  const Word s = clause.size() > 1 ? clause[0] : Word{};
  // The subject before "would", or the modal, read from S or from the word
  // after it.
  for (std::size_t at : {std::size_t{0}, std::size_t{1}}) {
    // The size check guards the indexing of clause[at].
    if (!none_stressed || !s || at >= clause.size()) break;
    const Word first = clause[at];
    // In "than he would", first is "he", the next word matches and nothing follows, so "he" takes
    // the stress. The size test has to come before clause[at + 1] is read.
    if (w.is(first, u.subj) && at + 1 < clause.size() && w.exactly(clause[at + 1], u.subject_aux) &&
        tail_fits(at + 2, u.hav, u.be, u.hav)) {
      u.resume.set(r, first.start);
      return w.mark(first, stressed), true;
    }
    // In "as fast as we can", index 0 is "we" and does not fit, then index 1 is "can" with an
    // empty tail, so the modal takes the stress. The second tail allows "to" before be or have.
    if (w.is(first, u.modal) && !w.is(first, u.negat) &&
        (tail_fits(at + 1, u.hav, u.be, u.hav) || tail_fits(at + 1, u.inf, u.be, u.hav))) {
      u.resume.set(r, first.start);
      return w.mark(first, stressed), true;
    }
  }
  // A question word as link is served by the patterns above alone; the subject marking below does
  // not apply to it.
  if (w.is(link, u.wh)) return false;
  if (!s || !(w.is(s, u.subj) || w.exactly(s, u.subject_word)) || w.begins(s, u.not_subject)) return false;
  // Cannot wrap below zero: s is set only when the clause has two words or more.
  const std::size_t between = clause.size() - 2;
  // Strictly below zero, so a word at level zero between subject and auxiliary blocks the match.
  auto weak = [&](std::size_t i) { return w.level(clause[i]) < 0; };
  const bool direct = between == 0 || (between == 1 && weak(1));
  // A final do allows one weak word more than the other auxiliaries, provided the second of the
  // two is no pronoun.
  const bool do_form =
      w.is(cw, u.does) && (between == 0 || (between == 1 && weak(1)) ||
                           (between == 2 && weak(1) && weak(2) && !w.is(clause[2], u.pro)));
  if (!direct && !do_form) return false;
  // The link is lowered only if it is stressed, so a level already at zero or below is not
  // overwritten.
  if (w.level(link) > 0) w.mark(link, u.unstressed.get(r));
  u.resume.set(r, s.start);
  // For "taller than he is" this is where "he" receives the stress.
  w.mark(s, stressed);
  return true;
}


// ---------------------------------------------------------------------------
// do as an auxiliary and as a verb.

constexpr char kDoLeftWords[] = "do.so do.how do.why do.whoever do.as do.nobody";
// These count only when they also end the phrase; right_then_end tests both.
constexpr char kDoRightWords[] = "do.it do.that do.this";
constexpr char kInfLeftEndings[] = "do.have_back do.got_back do.were_going_back do.used_back";
constexpr char kPronLeftWords[] = "do.get do.make do.got do.gotten";
constexpr char kDoLeftSequences[] = "do.was do.get do.been do.got do.are do.were";

#define DO_WORDS_USES(X)                              \
  X(Stream, word, "word")                             \
  X(Fence, phrase, "inton_phr")                       \
  X(Stream, inp, "inp")                               \
  X(Field, stress_level, "word.stress_level")         \
  X(Short, stressed, "stress_high")                   \
  X(Short, unstressed, "unstressed")                  \
  X(Ptr, cur_word_start, "cur_word_start")            \
  X(Ptr, prev_word_start, "prev_word_start")          \
  X(Ptr, prev2_word_start, "prev2_word_start")        \
  X(Ptr, next_word_start, "next_word_start")          \
  X(Ptr, resume, "stress_resume_ptr")                 \
  X(Value, aux, "word.category=aux")                  \
  X(Value, adj, "word.category=adj")                  \
  X(Value, adv, "word.category=adv")                  \
  X(Value, quant, "word.category=quant")              \
  X(Value, pro, "word.category=pro")                  \
  X(Value, pro2, "word.category=pro2")                \
  X(Value, wh, "word.category=wh")                    \
  X(Value, dem, "word.category=dem")                  \
  X(Value, not_, "word.category=not")                 \
  X(Value, prep, "word.category=prep")                \
  X(Value, there, "word.category=there")              \
  X(Value, conj, "word.category=conj")                \
  X(Value, noun, "word.category=noun")                \
  X(Value, undef, "word.category=undef")              \
  X(Value, verb, "word.category=verb")                \
  X(Value, does, "word.subcat=does")                  \
  X(Value, so, "word.subcat=so")                      \
  X(Value, too, "word.subcat=too")                    \
  X(Value, be, "word.subcat=be")                      \
  X(Value, hav, "word.subcat=hav")                    \
  X(Value, inf, "word.subcat=inf")                    \
  X(Value, obj, "word.subcat=obj")                    \
  X(Value, subj, "word.subcat=subj")                  \
  X(Value, subj_obj, "word.subcat=subj_obj")          \
  X(Value, than, "word.subcat=than")                  \
  X(Value, coord, "word.subcat=coord")                \
  X(Value, negat, "word.contrac=negat")               \
  X(Value, auxil, "word.contrac=auxil")               \
  X(Value, wh_question, "inton_phr.type=wh?")         \
  X(Value, comma, "inton_phr.type=,")                 \
  X(Text, do_, "do.do")                               \
  X(Text, es, "do.es")                                \
  X(Text, ing, "do.ing")                              \
  X(Text, done, "do.done")                            \
  X(Texts, left_words, kDoLeftWords)                  \
  X(Text, left_pair, "do.how_much")                   \
  X(Texts, right_words, kDoRightWords)                \
  X(Text, right_word, "do.it")                        \
  X(Text, left_word_6, "do.please")                   \
  X(Texts, inf_left, kInfLeftEndings)                 \
  X(Texts, pron_left, kPronLeftWords)                 \
  X(Texts, left_sequences, kDoLeftSequences)          \
  X(Text, left_word_3, "do.why")                      \
  X(Set, weak_after, "words_after_weak_do")           \
  X(Set, strong_before, "words_before_final_do")      \
  X(Rule, better_than, "handle_better_than")          \
  X(Rule, final_modal, "handle_phr_final_modal")      \
  X(Rule, short_verbs, "destress_short_verbs")        \
  X(Rule, mark, "mark_word_stress")
// The Rule rows call other bodies by rule name, so the same source line reaches whichever variety
// the running program has bound to that name.
RVM_USES(DoWordsUses, DO_WORDS_USES);
// British usage has one construction more: the ending of do that closes
// a short clause ("... I could have done").
#define DO_WORDS_UK_USES(X) \
  DO_WORDS_USES(X)          \
  X(Value, modal, "word.subcat=modal") \
  X(Text, clause_tail, "do.short_clause_tail")
RVM_USES(DoWordsUkUses, DO_WORDS_UK_USES);
template <Variety kVariety>
using DoUses = std::conditional_t<kVariety == Variety::british, DoWordsUkUses, DoWordsUses>;

// False is returned only at the top: the word is not a do, is negated, or has "so" or "too" after
// it. The cases that follow are ordered from the most specific to the general default, and each
// ends the rule, often leaving do at its present level on purpose of the construction.
template <Variety kVariety>
bool handle_do_words(rvm::Rule& r, const DoUses<kVariety>& u, rvm::PtrVar phrase_start, rvm::PtrVar phrase_end) {
  PhraseWords w(r, u);
  const Word cur = w.at(u.cur_word_start.get(r));
  if (!w.is(cur, u.does) || w.is(cur, u.negat)) return false;
  const Word next = w.after(cur), prev = w.before(cur);
  if (w.is_any(next, {&u.so, &u.too})) return false;
  const int16_t stressed = u.stressed.get(r), zero = u.unstressed.get(r);
  auto mark = [&](int16_t level) { return w.mark(cur, level), true; };
  // Fetched once for the question test much further down, which asks for the phrase's type.
  const uint32_t phrase = r.next_token(phrase_start.get(), u.phrase);
  // Comparisons are settled first, because a do closing one would otherwise be caught by the
  // phrase-final case below.
  if (r.call(u.better_than, phrase_end)) return true;
  // "to do it", "has to do".
  {
    Word inf = prev;
    // Looks past a be between "to" and do, so "to be doing" is treated as "to do" and resumes at
    // "to".
    if (w.is(inf, u.aux) && w.is(inf, u.be) && !w.is(inf, u.negat) && w.is(w.before(inf), u.inf)) inf = w.before(inf);
    if (w.is(inf, u.inf) && w.before_gap(inf)) {
      u.resume.set(r, inf.start);
      // If the text before "to" ends in one of these, do keeps its level and just the resume mark
      // moves.
      for (const rvm::use::Text& t : u.inf_left)
        if (w.reads_left(w.before_gap(inf).end, t)) return true;
      // Do yields to a stressed next word and takes the stress otherwise: in "to do it" a weak
      // "it" leaves the stress on "do".
      if (next && w.level(next) > 0) return mark(zero);
      return mark(stressed);
    }
  }
  auto right_then_end = [&](const Word& x) { return w.exactly_any(x, u.right_words) && w.ends_phrase(x); };
  auto pro2_then_end = [&](const Word& x) { return w.is(x, u.pro2) && w.ends_phrase(x); };
  // "so do", "how much do": left as they are.
  if (!w.begins(cur, u.done) && !right_then_end(next) && !pro2_then_end(next)) {
    // Only the resume mark changes. The surrounding test has already let through "done" and a
    // closing "do it" or "do that", which are decided later.
    if (w.exactly_any(prev, u.left_words)) return u.resume.set(r, prev.start);
    const Word prev2 = w.before(prev);
    // The pair is spelled across two words, from the start of the one to the end of the other, so
    // prev2 must exist before its start is read.
    if (prev2 && w.spells(prev2.start, prev.end, u.left_pair)) return true;
  }
  // "so much do".
  if (!w.begins_with(cur, {&u.do_, &u.es}) && !w.begins_with(cur, {&u.do_, &u.ing}) && next &&
      w.is_any(prev, {&u.adj, &u.adv, &u.quant}) && w.is(w.before(prev), u.so) && !right_then_end(next) &&
      !pro2_then_end(next))
    return u.resume.set(r, w.before(prev).start);
  // "Do what you like", "Do this".
  if (w.begins_phrase(cur) && w.exactly(cur, u.do_) &&
      (w.is_any(next, {&u.wh, &u.dem}) || w.begins(next, u.right_word)))
    return mark(stressed);
  if (!w.begins(cur, u.done) && w.exactly(prev, u.left_word_6) && right_then_end(next))
    return u.resume.set(r, prev.start);
  // Placed after the openings and the "so" cases, so those win when the next word is also in the
  // set.
  if (w.in_set(next, u.weak_after)) return mark(zero);
  if constexpr (kVariety == Variety::british) {
    // A whole phrase of [conjunction] subject modal-or-have [have] do: the
    // auxiliary takes the stress, do gives it up ("if you could", "as we
    // would have done").
    if (w.ends_phrase(cur) && (w.exactly(cur, u.do_) || w.begins_with(cur, {&u.do_, &u.clause_tail}, cur.end))) {
      // Returns the auxiliary if it is a modal or have with a subject before it that opens the
      // phrase, or follows a conjunction that does; otherwise an empty Word. More words in front
      // mean the phrase is not the short clause meant here.
      auto clause_aux = [&](const Word& x) -> Word {
        if (!w.is(x, u.aux) || !w.is_any(x, {&u.modal, &u.hav})) return {};
        const Word subject = w.before(x);
        if (!w.is_any(subject, {&u.subj, &u.subj_obj})) return {};
        const Word conj = w.before(subject);
        if (w.begins_phrase(subject) || (w.is(conj, u.conj) && w.begins_phrase(conj))) return x;
        return {};
      };
      // The longer form is tried first. In "as we would have done", prev is "have" and clause_aux
      // gets "would", finds "we" and then "as" at the phrase's start, and returns "would".
      Word aux = w.is(prev, u.hav) ? clause_aux(w.before(prev)) : Word{};
      if (!aux) aux = clause_aux(prev);
      if (aux) {
        // The clause is the whole phrase, so the resume mark goes to its very beginning.
        u.resume.set(r, phrase_start.get());
        mark(zero);
        w.mark(aux, stressed);
        return true;
      }
    }
  }
  // "do not" keeps its level, and the general marking below is not reached.
  if (w.is(next, u.not_)) return true;
  // After an object pronoun or a be-form: "have it done", "it was done".
  {
    // Reports a preposition after do through prep, which stays as it was when there is none. The
    // marking below needs that word in order to weaken it.
    auto tail = [&](Word at, Word& prep) {
      Word p = w.after_gap(at);
      if (w.is(p, u.prep)) {
        prep = p;
        at = p;
      }
      if (w.is(w.after(at), u.there)) at = w.after(at);
      return at;
    };
    Word prep;
    bool matched = false;
    const Word pron = prev;
    // "have it done" and "get it done": the resume mark goes to the word before the pronoun, so it
    // covers all three words.
    if (w.is_any(pron, {&u.obj, &u.subj_obj, &u.dem, &u.pro2}) && w.begins(cur, u.done)) {
      const Word before = w.before(pron);
      if ((w.is(before, u.aux) && w.is(before, u.hav) && !w.is(before, u.negat)) || w.exactly_any(before, u.pron_left)) {
        u.resume.set(r, before.start);
        tail(cur, prep);
        matched = true;
      }
    }
    if (!matched) {
      prep = {};
      tail(cur, prep);
      // The previous word, across one blank: "was done", "got done".
      const bool b1 = w.exactly_any(prev, u.left_sequences) && w.after_gap(prev).start == cur.start;
      // The listed word must stand directly before "done". The other branch accepts any form of
      // do, but only after an auxiliary be or one of the get and make words.
      if (b1 && w.begins(cur, u.done)) {
        u.resume.set(r, prev.start);
        matched = true;
      } else if ((w.is(prev, u.aux) && w.is(prev, u.be)) || w.exactly_any(prev, u.pron_left)) {
        u.resume.set(r, prev.start);
        matched = true;
      }
    }
    if (matched) {
      mark(stressed);
      // The preposition is lowered only from zero or above; one already below zero would be raised
      // by this mark, so it is left alone.
      if (prep && w.level(prep) >= 0) w.mark(prep, zero);
      if (w.is(prev, u.pro2)) w.mark(prev, zero);
      return true;
    }
  }
  auto opens_wh_question = [&] {
    return w.opens_wh_question(phrase_start.get(), phrase_end.get(), u.comma, u.wh_question, {&u.conj, &u.prep, &u.so},
                               u.wh);
  };
  // The phrase's own type is asked first, and the search of its opening words runs only if that
  // does not settle it.
  const bool wh_question = r.token_is(phrase, u.wh_question) || opens_wh_question();
  // Ending the phrase (or before a conjunction) outside a question: "they
  // did", "than he does", "as it really does".
  if ((w.ends_phrase(cur) || w.is(next, u.conj)) && !wh_question) {
    // An auxiliary be or have before do is stepped over, so the word compared with the set is the
    // one before the whole verb group.
    Word at = cur;
    if (w.is(prev, u.aux) && w.is_any(prev, {&u.be, &u.hav}) && !w.is(prev, u.negat)) at = prev;
    const Word before = w.before_gap(at);
    if (before) {
      // True when a noun, a subject pronoun, a contracted pronoun or an undefined word lies left
      // of do and a question word lies further left. In "what they did", x is "they" and y is
      // "what", so "did" is stressed.
      bool subject_then_wh = false;
      for (Word x = prev; x && !subject_then_wh; x = w.before(x)) {
        if (!(w.is(x, u.noun) || (w.is(x, u.pro) && (w.is_any(x, {&u.subj, &u.subj_obj}) || w.is(x, u.auxil))) ||
              w.is(x, u.undef)))
          continue;
        for (Word y = w.before(x); y && !subject_then_wh; y = w.before(y)) subject_then_wh = w.is(y, u.wh);
      }
      if (w.is(prev, u.than) || subject_then_wh) return mark(stressed);
      if (w.in_set(before, u.strong_before)) return mark(stressed);
      // The general rule for phrase-final auxiliaries has its say before the fallback; only if it
      // answers false is do weakened.
      if (r.call(u.final_modal, phrase_end)) return true;
      return mark(zero);
    }
  }
  // In a question after its question word: "what did you say".
  if (wh_question) {
    // Stays false if an auxiliary or verb is met before the question word. A second question word
    // further left also cancels it.
    bool found = false;
    for (Word x = prev; x; x = w.before(x)) {
      if (w.is_any(x, {&u.aux, &u.verb}) && !w.is(x, u.wh)) break;
      if (w.is(x, u.wh) && !w.is(x, u.does)) {
        found = true;
        for (Word y = w.before(x); y && found; y = w.before(y)) found = !w.is(y, u.wh);
        break;
      }
    }
    const bool subject_ends = w.is_any(next, {&u.subj, &u.subj_obj, &u.dem}) && w.ends_phrase(next);
    // In "what did you say" the question word is found and "you" does not end the phrase, so "did"
    // is left as it is. "what did you" goes on to the cases below.
    if (found && !subject_ends) return true;
  }
  // "Do you", "Why do you", "and do they": opening a question.
  {
    const bool opens = w.begins_phrase(cur) ||
                       ((w.is(prev, u.coord) || w.exactly(prev, u.left_word_3)) && w.begins_phrase(prev));
    // An opening do before a subject pronoun is left at its level, except in a closing "do it",
    // which falls to the stress below.
    if (opens && w.is_any(next, {&u.subj, &u.subj_obj}) && !(w.exactly(next, u.right_word) && w.ends_phrase(next)))
      return true;
  }
  // The default: no construction claimed the word, so do is treated as a full verb.
  mark(stressed);
  // This follows the marking because the called rule may take the stress away again after a noun
  // subject. Its result is not needed, as do has been handled either way.
  if (w.is(prev, u.noun) && !w.ends_phrase(cur) && !w.is_any(next, {&u.conj, &u.verb})) r.call(u.short_verbs, phrase_end);
  return true;
}


// ---------------------------------------------------------------------------
// The short verbs the walk finds stressed: what keeps their stress, what
// makes them nouns, and otherwise the destressing above.

constexpr char kShortPairs[] = "short.make_do short.let_go short.let_be";
// Unlike the pairs, these are weakened: at the opening of a phrase, or after an adverb,
// conjunction or "so", when a stressed word follows.
constexpr char kInitialShort[] = "short.come short.go short.let";

#define SHORT_VERBS_USES(X)                              \
  X(Stream, word, "word")                                \
  X(Fence, phrase, "inton_phr")                          \
  X(Stream, inp, "inp")                                  \
  X(Stream, morph, "morph")                              \
  X(Field, stress_level, "word.stress_level")            \
  X(Short, stressed, "stress_high")                      \
  X(Short, unstressed, "unstressed")                     \
  X(Short, light, "stress_default")                      \
  X(Ptr, cur_word_start, "cur_word_start")               \
  X(Ptr, cur_word_end, "cur_word_end")                   \
  X(Ptr, prev_start, "prev_word_start")                  \
  X(Ptr, prev_end, "prev_word_end")                      \
  X(Ptr, prev2_start, "prev2_word_start")                \
  X(Ptr, prev2_end, "prev2_word_end")                    \
  X(Ptr, resume, "stress_resume_ptr")                    \
  X(Value, aux, "word.category=aux")                     \
  X(Value, verb, "word.category=verb")                   \
  X(Value, noun, "word.category=noun")                   \
  X(Value, undef, "word.category=undef")                 \
  X(Value, prep, "word.category=prep")                   \
  X(Value, adv, "word.category=adv")                     \
  X(Value, conj, "word.category=conj")                   \
  X(Value, dem, "word.category=dem")                     \
  X(Value, det, "word.category=det")                     \
  X(Value, pro2, "word.category=pro2")                   \
  X(Value, coord, "word.subcat=coord")                   \
  X(Value, ing, "word.subcat=ing")                       \
  X(Value, ed, "word.subcat=ed")                         \
  X(Value, be, "word.subcat=be")                         \
  X(Value, modal, "word.subcat=modal")                   \
  X(Value, inf, "word.subcat=inf")                       \
  X(Value, so, "word.subcat=so")                         \
  X(Value, of, "word.subcat=of")                         \
  X(Value, negat, "word.contrac=negat")                  \
  X(Value, sg, "word.number=sg")                         \
  X(Value, pl, "word.number=pl")                         \
  X(Set, short_verbs, "short_verbs")                     \
  X(Set, nouns_before_of, "short_verbs_as_nouns_before_of") \
  X(Set, after_dem, "short_verbs_kept_after_demonstrative") \
  X(Set, not_before_prep, "short_verbs_weak_before_preposition") \
  X(Text, but, "short.but")                              \
  X(Text, be_going, "short.be_going")                    \
  X(Texts, pairs, kShortPairs)                           \
  X(Text, have, "short.have")                            \
  X(Texts, initial, kInitialShort)                       \
  X(Text, h, "short.h")                                  \
  X(Text, ave, "short.ave")                              \
  X(Text, how_do_you_do, "short.how_do_you_do")          \
  X(Text, plural, "short_verb.suffix")                   \
  X(Text, homograph, "short.live")                       \
  X(Text, root_morph, "short.root_morph")                \
  X(Text, of_form, "short.take")                         \
  X(Text, verb_noun, "short.have_a_say")                 \
  X(Text, left_context, "short.should")                  \
  X(Text, ing_context, "short.keep")                     \
  X(Text, next_form, "short.about")                      \
  X(Text, name_form, "short.called")                     \
  X(Text, particle_a1, "short.t")                        \
  X(Text, particle_a2, "short.a")                        \
  X(Text, particle_a2b, "short.oo")                      \
  X(Text, particle_a3, "short.k")                        \
  X(Text, particle_b1, "short.p")                        \
  X(Text, particle_b2, "short.g")                        \
  X(Text, particle_a, "short.up")                        \
  X(Text, particle_b, "short.on")                        \
  X(Rule, same_tense, "are_same_tense")                  \
  X(Rule, homog_roots, "homog_roots")                    \
  X(Rule, named, "handle_named")                         \
  X(Rule, destress, "destress_short_verbs")              \
  X(Rule, mark, "mark_word_stress")
RVM_USES(ShortVerbsUses, SHORT_VERBS_USES);

// The answer is true in every case, including an absent word. Two stages run in turn: kept() or
// the destressing call, then the particle, which depends on the level the first stage left.
bool handle_short_verbs(rvm::Rule& r, const ShortVerbsUses& u, rvm::PtrVar phrase_end) {
  PhraseWords w(r, u);
  const Word cur = w.at(u.cur_word_start.get(r));
  if (!cur) return true;
  const Word prev = w.before(cur), prev2 = w.before(prev), next = w.after(cur);
  // Writes a value over the current word, from its start mark to its end mark.
  auto retag = [&](const rvm::use::Value& v) { r.mark(v, u.cur_word_start, u.cur_word_end); };
  auto stressed_word = [&](const Word& x) { return x && w.level(x) > 0; };
  auto ends_in_s = [&](const Word& x) { return w.ends_with(x, u.plural); };
  // Steps that keep the verb from the destressing; each answers whether it
  // held.
  auto kept = [&]() -> bool {
    // "come and go", "keep and make": two short verbs of one tense.
    if (w.is(prev, u.coord) && !w.exactly(prev, u.but) && w.in_set(prev2, u.short_verbs) &&
        r.call(u.same_tense, u.prev2_start, u.cur_word_start)) {
      u.resume.set(r, prev2.start);
      // Normally both words become verbs. Only an ing form already tagged a noun and opening the
      // phrase makes the second word a noun as well.
      if (w.is(prev2, u.noun) && w.is(prev2, u.ing) && w.begins_phrase(prev2)) {
        retag(u.noun);
      } else {
        r.mark(u.verb, u.prev2_start, u.prev2_end);
        retag(u.verb);
      }
      return true;
    }
    // "is be going to": light before its verb after a be.
    if (next && w.spells(cur.start, next.end, u.be_going)) {
      // The verbal word must come right after "going to", and may be a verb or an auxiliary that
      // is neither negated nor a modal.
      const Word then = w.after(next);
      const bool verbal = (w.is(then, u.aux) && !w.is(then, u.negat) && !w.is(then, u.modal)) || w.is(then, u.verb);
      // A be directly before it, or one or two words further left.
      bool be_before = false;
      // Up to three words to the left are searched, so "is going to" and "is he really going to"
      // both find the be.
      Word x = prev;
      for (int k = 0; k < 3 && x && !be_before; ++k, x = w.before(x)) be_before = w.is(x, u.be);
      // The word gets its own light level and the step counts as held, so the destressing rule
      // does not override it.
      if (verbal && be_before) return w.mark(cur, u.light.get(r)), true;
    }
    // "make do", "let go", "let be".
    for (const rvm::use::Text& t : u.pairs)
      if (prev && w.spells(prev.start, cur.end, t)) return u.resume.set(r, prev.start);
    // "have to go": the verb after obligation keeps its stress.
    if (w.is(prev, u.inf) && w.exactly(w.before_gap(prev), u.have)) return true;
    // A stressed preposition after the verb leaves the verb's stress alone, unless the verb is in
    // the set that gives way before prepositions.
    if (w.is(next, u.prep) && stressed_word(next) && !w.in_set(cur, u.not_before_prep)) return true;
    if ((w.begins_phrase(cur) || w.is_any(prev, {&u.adv, &u.conj, &u.so})) && w.exactly_any(cur, u.initial) &&
        stressed_word(next))
      return w.mark(cur, u.unstressed.get(r)), true;
    // Passing cur.end makes the two texts cover the word to its end, so a longer word with the
    // same opening does not match.
    if (w.is(prev, u.modal) && !w.is(prev, u.negat) && w.begins_with(cur, {&u.h, &u.ave}, cur.end)) return true;
    if (prev2 && w.ends_phrase(cur)) {
      // The phrase is four words long and is compared as one text from the third word back to the
      // end of the current one.
      const Word p3 = w.before(prev2);
      if (p3 && w.spells(p3.start, cur.end, u.how_do_you_do)) return u.resume.set(r, p3.start);
    }
    if (w.is(prev, u.dem) && w.is(prev, u.sg) && w.is(cur, u.ing)) return true;
    // After an ing form that is not a noun, a word ending in s is read as a noun, its object, and
    // is not destressed.
    if (w.is(prev, u.ing) && !w.is(prev, u.noun) && ends_in_s(cur)) return retag(u.noun), true;
    if (w.begins(cur, u.homograph)) {
      const rvm::PtrVar root_end = r.ptr_local();
      root_end.set(r, cur.start);
      // root_end moves from the word's start to the end of the matched root. The word is accepted
      // if it stops there or has just the suffix after it, so "live" and "lives" pass and "lively"
      // goes on to the later steps.
      if (r.scan(root_end, u.inp, rvm::rightwards) && r.text(u.homograph) && r.keep_scan(root_end) &&
          (root_end.get() == cur.end || (r.text(u.plural) && r.at(u.cur_word_end)))) {
        r.call(u.homog_roots, u.cur_word_start, root_end, u.cur_word_start, u.cur_word_end);
        r.insert(u.root_morph, u.cur_word_start, root_end);
        // The category is read after the homograph rule has run. Destressing is called from here
        // because returning true skips the call at the end.
        if (w.is(cur, u.verb)) r.call(u.destress, phrase_end);
        return true;
      }
    }
    if (w.is(prev, u.verb) && w.begins(cur, u.of_form) && w.is(next, u.of)) return retag(u.noun), true;
    if (prev2 && w.spells(prev2.start, cur.end, u.verb_noun)) {
      u.resume.set(r, prev.start);
      r.mark(u.verb, u.prev_start, u.prev_end);
      return retag(u.noun), true;
    }
    if (w.exactly(prev, u.left_context)) {
      u.resume.set(r, prev.start);
      return retag(u.verb), true;
    }
    if (w.is(next, u.of) && w.in_set(cur, u.nouns_before_of)) return retag(u.noun), true;
    if (w.is(cur, u.ing)) {
      // A determiner may stand between the context word and the ing form, and one is skipped.
      const Word p = w.is(prev, u.det) ? w.before(prev) : prev;
      if (w.exactly(p, u.ing_context)) return true;
    }
    if (w.exactly(next, u.next_form)) return retag(u.verb), true;
    // The step holds only if the called rule accepts the word; otherwise the tests below still
    // apply.
    if (w.exactly(cur, u.name_form) && r.call(u.named)) return true;
    // After a singular demonstrative the word becomes a singular noun, unless it is an ed form or
    // ends in s. The next test is its plural counterpart and requires the s.
    if (w.is(prev, u.dem) && w.is(prev, u.sg) && !w.is(cur, u.ed) && !ends_in_s(cur)) {
      retag(u.noun);
      r.mark(u.sg, u.cur_word_start, u.cur_word_end);
      return true;
    }
    if (w.is(prev, u.dem) && w.is(prev, u.pl) && ends_in_s(cur)) {
      retag(u.noun);
      r.mark(u.pl, u.cur_word_start, u.cur_word_end);
      return true;
    }
    // Keeps the level of an undefined word without choosing a category for it.
    if (w.is(prev, u.dem) && w.is(cur, u.undef) && w.in_set(cur, u.after_dem)) return true;
    return false;
  };
  // The destressing rule runs only when no step above held, so each step's return value decides
  // whether the general rule may touch the verb.
  if (!kept()) r.call(u.destress, phrase_end);
  // A verb and its particle before a determiner: "take up the", "put on
  // a"; the particle follows the verb's stress.
  const Word particle = w.after(cur);
  const Word after = w.after(particle);
  // Reached for kept and weakened verbs alike. The category is tested now, after the steps above
  // may have retagged the word as a noun.
  if (w.is_any(cur, {&u.verb, &u.undef}) && particle && w.is_any(after, {&u.det, &u.pro2})) {
    // Two spellings of the first verb differ in the middle text, and both go with one particle;
    // the second pair below has a particle of its own.
    const bool a = (w.begins_with(cur, {&u.particle_a1, &u.particle_a2, &u.particle_a3}) ||
                    w.begins_with(cur, {&u.particle_a1, &u.particle_a2b, &u.particle_a3})) &&
                   w.exactly(particle, u.particle_a);
    const bool b = (w.begins(cur, u.particle_b1) || w.begins(cur, u.particle_b2)) && w.exactly(particle, u.particle_b);
    // The verb's level is read at this point so that the particle follows the final decision:
    // stressed if the verb ended above zero, unstressed otherwise.
    if (a || b) w.mark(particle, w.level(cur) > 0 ? u.stressed.get(r) : u.unstressed.get(r));
  }
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(handle_get, 16);
RVM_SHARED_LOCALS(handle_short_verbs, 32);
// Declares two rules from one template: handle_do_words_rule and handle_do_words_uk_rule. The last
// argument is the locals value handed to both, so it has to suit the British body too.
ENUS_SHARED_VARIETIES(handle_do_words, handle_do_words, 32);
ENUS_SHARED_VARIETIES(handle_better_than, handle_better_than, 24);
RVM_SHARED_LOCALS(handle_phr_final_modal, 24);
RVM_SHARED_LOCALS(handle_modal_negat, 16);
RVM_SHARED_LOCALS(handle_aux_aux, 16);
RVM_SHARED_LOCALS(handle_dont_feel_well, 16);
ENUS_SHARED_VARIETIES(destress_short_verbs, destress_short_verbs, 24);

}  // namespace enus61
