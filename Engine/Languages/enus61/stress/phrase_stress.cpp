// Phrase stress: the driver that settles the stress level of every word of
// an intonation phrase, walking it from right to left through the ordered
// word handlers, then places the nuclear accent (the primitives every
// stress and category rule uses are the common folder's,
// common/stress/phrase_stress.cpp).
#include "Engine/Languages/common/stress/phrase_walk.h"
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/stress/variety.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

// ---------------------------------------------------------------------------
// The phrase.

#define WORDS_IN_PHRASE_USES(X)                     \
  X(Rule, adjust_word_stress, "adjust_word_stress") \
  X(Rule, nuclear, "get_nuclear_accent")            \
  X(Rule, accents, "adjust_accents")
RVM_USES(WordsInPhraseUses, WORDS_IN_PHRASE_USES);

// The order matters: the word levels are settled first, then the nuclear accent is looked for, and
// its two pointers are passed on to the accent adjustment. The results of the three calls are not
// checked, so a failing step does not stop the next and the rule succeeds in any case.
bool adjust_words_in_phrase(rvm::Rule& r, const WordsInPhraseUses& u, rvm::PtrVar phrase_start, rvm::PtrVar phrase_end) {
  const rvm::PtrVar nucleus_start = r.ptr_local();
  const rvm::PtrVar nucleus_end = r.ptr_local();
  r.call(u.adjust_word_stress, phrase_start, phrase_end);
  r.call(u.nuclear, phrase_start, phrase_end, nucleus_start, nucleus_end);
  r.call(u.accents, phrase_start, phrase_end, nucleus_start, nucleus_end);
  return true;
}

#define WORD_STRESS_USES(X)                          \
  X(Stream, word, "word")                            \
  X(Stream, phrase, "inton_phr")                     \
  X(Field, stress_level, "word.stress_level")        \
  X(Value, none, "inton_phr.nuc_tone=none")          \
  X(Value, none_zero, "inton_phr.nuc_tone=noneZero") \
  X(Short, unstressed, "unstressed")                 \
  X(Short, language, "cur_language")                 \
  X(Short, own_language, "lang_eng")                 \
  X(Ptr, cur_word_start, "cur_word_start")           \
  X(Ptr, cur_word_end, "cur_word_end")               \
  X(Rule, mark, "mark_word_stress")                  \
  X(Rule, demote, "demote_word")                     \
  X(Rule, own_rules, "adjust_eng_word_stress")
// The own_rules row names adjust_eng_word_stress, the rule under which english_walk is registered
// at the end, so the common steps can reach the English walk through this table.
RVM_USES(WordStressUses, WORD_STRESS_USES);

// The steps come from a template shared through the common folder. It is handed the whole uses
// struct, so the member names in the table above have to stay the ones it reads.
bool adjust_word_stress(rvm::Rule& r, const WordStressUses& u, rvm::PtrVar phrase_start, rvm::PtrVar phrase_end) {
  return lang_common::stress::phrase_walk::adjust_word_stress_steps(r, u, phrase_start, phrase_end);
}

// ---------------------------------------------------------------------------
// The English walk.

#define ENG_STRESS_USES(X)                                 \
  X(Stream, word, "word")                                  \
  X(Fence, phrase, "inton_phr")                            \
  X(Stream, inp, "inp")                                    \
  X(Field, stress_level, "word.stress_level")              \
  X(Short, unstressed, "unstressed")                       \
  X(Short, stress_low, "stress_low")                       \
  X(Ptr, cur_word_start, "cur_word_start")                 \
  X(Ptr, cur_word_end, "cur_word_end")                     \
  X(Ptr, handled, "handled_word_start")                    \
  X(Ptr, left1_start, "left1_word_start")                  \
  X(Ptr, left1_end, "left1_word_end")                      \
  X(Ptr, left2_start, "left2_word_start")                  \
  X(Ptr, right1_start, "right1_word_start")                \
  X(Ptr, right1_end, "right1_word_end")                    \
  X(Value, adj, "word.category=adj")                       \
  X(Value, adv, "word.category=adv")                       \
  X(Value, aux, "word.category=aux")                       \
  X(Value, conj, "word.category=conj")                     \
  X(Value, dem, "word.category=dem")                       \
  X(Value, noun, "word.category=noun")                     \
  X(Value, noun_adj, "word.category=noun_adj")             \
  X(Value, not_, "word.category=not")                      \
  X(Value, other, "word.category=other")                   \
  X(Value, prep, "word.category=prep")                     \
  X(Value, pro, "word.category=pro")                       \
  X(Value, pro2, "word.category=pro2")                     \
  X(Value, quant, "word.category=quant")                   \
  X(Value, there, "word.category=there")                   \
  X(Value, wh, "word.category=wh")                         \
  X(Value, as, "word.subcat=as")                           \
  X(Value, be, "word.subcat=be")                           \
  X(Value, does, "word.subcat=does")                       \
  X(Value, hav, "word.subcat=hav")                         \
  X(Value, indef, "word.subcat=indef")                     \
  X(Value, inf, "word.subcat=inf")                         \
  X(Value, lik, "word.subcat=lik")                         \
  X(Value, modal, "word.subcat=modal")                     \
  X(Value, nomposs, "word.subcat=nomposs")                 \
  X(Value, num, "word.subcat=num")                         \
  X(Value, obj, "word.subcat=obj")                         \
  X(Value, one, "word.subcat=one")                         \
  X(Value, only, "word.subcat=only")                       \
  X(Value, refl, "word.subcat=refl")                       \
  X(Value, so, "word.subcat=so")                           \
  X(Value, subj, "word.subcat=subj")                       \
  X(Value, subj_obj, "word.subcat=subj_obj")               \
  X(Value, too, "word.subcat=too")                         \
  X(Value, contrac_no, "word.contrac=no")                  \
  X(Value, auxil, "word.contrac=auxil")                    \
  X(Value, negat, "word.contrac=negat")                    \
  X(Value, str, "word.annot=str")                          \
  X(Value, str_acc, "word.annot=str_acc")                  \
  X(Set, short_verbs, "short_verbs")                       \
  X(Text, either_or, "stress.either_or")                   \
  X(Text, named1, "stress.named1")                         \
  X(Text, named2, "stress.named2")                         \
  X(Text, so_forth, "stress.so_forth")                     \
  X(Text, things, "stress.things")                         \
  X(Text, matter, "stress.matter")                         \
  X(Text, feel_well1, "stress.feel_well1")                 \
  X(Text, feel_well2, "stress.feel_well2")                 \
  X(Text, feel_well3, "stress.feel_well3")                 \
  X(Text, that_way, "stress.that_way")                     \
  X(Text, at_least, "stress.at_least")                     \
  X(Text, this_time, "stress.this_time")                   \
  X(Text, please, "stress.please")                         \
  X(Text, now, "stress.now")                               \
  X(Text, then, "stress.then")                             \
  X(Text, get_g, "stress.get_g")                           \
  X(Text, get_et, "stress.get_et")                         \
  X(Text, get_s, "stress.get_s")                           \
  X(Text, get_ot, "stress.get_ot")                         \
  X(Text, get_ten, "stress.get_ten")                       \
  X(Text, just, "stress.just")                             \
  X(Text, since, "stress.since")                           \
  X(Text, as_is, "stress.as_is")                           \
  X(Rule, have_words, "have_words")                        \
  X(Rule, adjacent, "set_adjacent_word_ptrs")              \
  X(Rule, default_cats, "assign_default_word_cats")        \
  X(Rule, boundary, "stress_at_phr_boundary")              \
  X(Rule, compound_destress, "compound_destress")          \
  X(Rule, preps_vs_particles, "prepositions_vs_particles") \
  X(Rule, isit_number, "isit_number")                      \
  X(Rule, math_words, "handle_math_words")                 \
  X(Rule, reflexives, "handle_reflexive_pronouns")         \
  X(Rule, only_, "handle_only")                            \
  X(Rule, short_verbs_h, "handle_short_verbs")             \
  X(Rule, either_or_h, "handle_either_or")                 \
  X(Rule, named_h, "handle_named")                         \
  X(Rule, so_forth_h, "handle_so_forth")                   \
  X(Rule, things_h, "handle_things")                       \
  X(Rule, of_mine, "handle_of_mine")                       \
  X(Rule, matter_h, "handle_matter")                       \
  X(Rule, feel_well_h, "handle_dont_feel_well")            \
  X(Rule, that_way_h, "handle_that_way")                   \
  X(Rule, at_least_h, "handle_at_least")                   \
  X(Rule, each_other, "handle_each_other")                 \
  X(Rule, this_time_h, "handle_this_time")                 \
  X(Rule, please_h, "handle_please")                       \
  X(Rule, time_adverbials, "handle_time_adverbials")       \
  X(Rule, wait_a_minute, "handle_wait_a_minute")           \
  X(Rule, titles, "handle_titles")                         \
  X(Rule, this_and_that, "handle_this_and_that")           \
  X(Rule, non_reduction, "handle_non_reduction_of_preps")  \
  X(Rule, now_and_then, "handle_now_and_then")             \
  X(Rule, this_one, "handle_this_one")                     \
  X(Rule, initial_funct, "handle_phr_initial_funct_wds")   \
  X(Rule, initial_wh, "handle_phr_initial_wh")             \
  X(Rule, modal_negat, "handle_modal_negat")               \
  X(Rule, aux_aux, "handle_aux_aux")                       \
  X(Rule, get_h, "handle_get")                             \
  X(Rule, quant_h, "handle_quant")                         \
  X(Rule, do_words, "handle_do_words")                     \
  X(Rule, just_h, "handle_just")                           \
  X(Rule, here_and_there, "handle_here_and_there")         \
  X(Rule, stressed_pronouns, "handle_stressed_pronouns")   \
  X(Rule, pro2_cases, "handle_pro2_cases")                 \
  X(Rule, so_and_too, "handle_so_and_too")                 \
  X(Rule, since_h, "handle_since")                         \
  X(Rule, dem_h, "handle_dem")                             \
  X(Rule, modal_prep, "handle_modal_prep")                 \
  X(Rule, always_never, "handle_always_and_never")         \
  X(Rule, better_than, "handle_better_than")               \
  X(Rule, like_this, "handle_like_this")                   \
  X(Rule, not_this, "handle_not_this")                     \
  X(Rule, is_comma, "handle_is_comma")                     \
  X(Rule, final_modal, "handle_phr_final_modal")           \
  X(Rule, final_infinitive, "handle_phr_final_infinitive") \
  X(Rule, have_been, "handle_have_been")                   \
  X(Rule, tag_questions, "handle_tag_questions")           \
  X(Rule, final_pronoun_be, "handle_phr_final_pronoun_be") \
  X(Rule, wh_final_aux, "handle_wh_phr_final_aux")         \
  X(Rule, final_be, "handle_phr_final_be")                 \
  X(Rule, not_me, "handle_not_me")                         \
  X(Rule, final_pronoun, "handle_phr_final_pronoun")       \
  X(Rule, as_is_h, "handle_as_is")                         \
  X(Rule, final_situation, "phr_final_str_situation")      \
  X(Rule, priority2, "priority2_str_situation")            \
  X(Rule, init_word_ptrs, "init_word_ptrs")
// Where a handler would clash with a value or text of the same name, its member takes the suffix
// _h or an underscore, as with get_h and only_. The value not_ has its underscore because not is a
// reserved word in C++.
RVM_USES(EngStressUses, ENG_STRESS_USES);

// The mark next to the word token on the left of the position, across
// marks only, with no fence: the walk's positions and its stop are both
// taken this way, so they meet.
void touching_left(rvm::Rule& r, const EngStressUses& u, const rvm::PtrVar& from, const rvm::PtrVar& to) {
  // With the fence up the scan would be held at the phrase's start, while stop has to be taken
  // from the word before it.
  r.clear_fence();
  if (r.scan(from, u.word, rvm::leftwards)) {
    r.over_marks();
    r.keep_scan(to);
  } else {
    // The target is set on both paths, so a failed scan cannot leave an old position in it.
    to.set(r, from.get());
  }
  // The handlers and the later scans expect the phrase fence, so it is put back whichever path was
  // taken.
  r.fence({u.phrase});
}

// The walk's new position lies before its phrase's first word: walking on
// from it, the phrase's start comes before the word just visited.
bool before_phrase(const rvm::Rule& r, const EngStressUses& u, uint32_t walk, uint32_t stop, uint32_t visited) {
  // The marks are followed rightwards from walk and the first landmark met decides. In the order
  // walk, stop, visited, the stop comes first and the answer is true; in the order stop, walk,
  // visited, the visited word comes first and it is false. Meeting neither within the step limit
  // also gives false.
  for (uint32_t x = walk, n = 0; x != 0 && n < rvm::Rule::kViewSteps;
       x = rvm::mark_right_of(r.instance(), x, u.word), ++n) {
    if (x == visited) return false;
    if (x == stop) return true;
  }
  return false;
}

// One word's step: the alternatives in their order, the first whose
// condition holds and whose handler succeeds ending it.
template <Variety kVariety>
void word_step(rvm::Rule& r, const EngStressUses& u, const rvm::PtrVar& ps, const rvm::PtrVar& pe,
               const rvm::ShortVar& flag) {
  // These three tokens come from shared pointers that english_walk and set_adjacent_word_ptrs have
  // just set. They are read once, so a handler that moves the pointers does not change which words
  // the later conditions look at.
  const uint32_t w = r.next_token(u.cur_word_start.get(r), u.word);
  const uint32_t prev = r.next_token(u.left1_start.get(r), u.word);
  const uint32_t next = r.next_token(u.right1_start.get(r), u.word);
  auto is = [&](const rvm::use::Value& v) { return r.token_is(w, v); };
  // Spellings: from the word's start (the word may go on), up to its end
  // read leftwards, or the whole word.
  auto begins = [&](const rvm::use::Text& t) { return r.scan(u.cur_word_start, u.inp, rvm::rightwards) && r.text(t); };
  // This anchors the text at the word's end and does not check where the match begins, so it says
  // nothing about the letters before it.
  auto ends = [&](const rvm::use::Text& t) { return r.scan(u.cur_word_end, u.inp, rvm::leftwards) && r.text(t); };
  // The parts must follow one another without a gap and finish at the word's end. That lets
  // several forms share a piece, as the four spellings tested for handle_get share get_g.
  auto whole = [&](std::initializer_list<const rvm::use::Text*> parts) {
    if (!r.scan(u.cur_word_start, u.inp, rvm::rightwards)) return false;
    for (const rvm::use::Text* t : parts)
      if (!r.text(*t)) return false;
    return r.at(u.cur_word_end);
  };
  // This is worked out once, before any handler runs, whereas ends_at_phrase_end is evaluated when
  // asked and measures against the pe pointer.
  const bool final_word = r.boundary_over_marks(u.cur_word_end.get(r), u.word, u.phrase);
  auto ends_at_phrase_end = [&] { return r.only_marks_to(u.word, u.cur_word_end, pe, rvm::rightwards); };
  // Head of the list.
  if (is(u.str) || is(u.str_acc)) return;
  // One flag serves the whole walk, so it is cleared for each word; otherwise a 1 left by an
  // earlier word could end this step.
  flag.set(r, 0);
  // Success alone does not end the step: with the flag still at 0 the word goes on through the
  // list.
  if (r.call(u.compound_destress, u.left1_start, u.left1_end, flag) && flag.get() >= 1) return;
  // The preposition rule has the last word here, whether it succeeds or not. A preposition that
  // gets past this test is one that also carries inf.
  if (is(u.prep) && !is(u.inf)) {
    r.call(u.preps_vs_particles, ps, pe);
    return;
  }
  // The level is read after compound_destress has had its chance to change it and is then kept. A
  // later handler that alters the level and still fails does not move the word to the other list.
  const int16_t level = static_cast<int16_t>(r.field(w, u.stress_level));
  const int16_t zero = u.unstressed.get(r);
  // Numbers are taken here whatever their level: an unstressed number gets this list, while
  // another word at the same level gets the second one. This branch always returns, so no word
  // goes through both.
  if (level > zero || is(u.num)) {
    // Stressed words and numbers.
    if (r.call(u.isit_number, u.cur_word_start, u.cur_word_end) && r.call(u.math_words)) return;
    if (is(u.refl) && r.call(u.reflexives, u.left2_start, u.left1_start, u.left1_end, u.cur_word_start, u.cur_word_end,
                             u.right1_end))
      return;
    if (is(u.only) && r.call(u.only_)) return;
    // The set is matched by spelling, so the category test keeps a noun, adjective or preposition
    // with the same letters away from the verb handler.
    if (!(is(u.noun) || is(u.adj) || is(u.prep) || is(u.noun_adj)) &&
        r.in_set(u.short_verbs, u.inp, u.cur_word_start, u.cur_word_end) && r.call(u.short_verbs_h, pe))
      return;
    if (ends(u.either_or) && r.call(u.either_or_h)) return;
    if ((begins(u.named1) || begins(u.named2)) && r.call(u.named_h)) return;
    if (begins(u.so_forth) && r.call(u.so_forth_h)) return;
    if (begins(u.things) && r.call(u.things_h, pe)) return;
    if (is(u.nomposs) && r.call(u.of_mine)) return;
    if (begins(u.matter) && r.call(u.matter_h)) return;
    if ((begins(u.feel_well1) || begins(u.feel_well2) || begins(u.feel_well3)) && r.call(u.feel_well_h)) return;
    if (begins(u.that_way) && r.call(u.that_way_h)) return;
    if (ends(u.at_least) && r.call(u.at_least_h)) return;
    // Only "other" has the category the each-other handler asks for, and no
    // word of it is indefinite: the word is handed over by its category too.
    if ((is(u.indef) || is(u.other)) && r.call(u.each_other)) return;
    if (begins(u.this_time) && r.call(u.this_time_h)) return;
    if (begins(u.please) && r.call(u.please_h)) return;
    // From here on no condition is tested first, so these handlers are offered each stressed word
    // or number that nothing above has settled.
    if (r.call(u.time_adverbials, ps)) return;
    if (r.call(u.wait_a_minute)) return;
    // Nothing follows this handler, so its result makes no difference.
    r.call(u.titles);
    return;
  }
  // Other words. A condition that is a choice tries its handler once per
  // choice that holds.
  const bool has_prev = prev != 0;
  // These look only at the immediate neighbours; what lies further off is left to the handlers,
  // which are given the phrase's edges where they need them.
  auto prev_is = [&](const rvm::use::Value& v) { return r.token_is(prev, v); };
  auto next_is = [&](const rvm::use::Value& v) { return r.token_is(next, v); };
  auto begins_phrase = [&] { return r.only_marks_to(u.word, u.cur_word_start, ps, rvm::leftwards); };
  if (prev_is(u.conj) && r.call(u.this_and_that)) return;
  // Only words at or below the unstressed level reach this list, and of those this handler takes
  // only the ones standing exactly at stress_low.
  if ((is(u.prep) || is(u.as)) && level == u.stress_low.get(r) &&
      r.call(u.non_reduction, ps, pe, u.cur_word_start, u.cur_word_end))
    return;
  // Both spellings share one handler, and the whole-word test keeps out longer words that merely
  // begin with one of them.
  if ((whole({&u.now}) || whole({&u.then})) && r.call(u.now_and_then, ps, pe)) return;
  // Here the level must equal unstressed; a word already below it is not offered to the handler.
  if (has_prev && is(u.one) && level == zero && r.call(u.this_one)) return;
  // Called without a test of the word, so its place in the list matters: when it succeeds, none of
  // the conditions below is looked at.
  if (r.call(u.initial_funct, ps)) return;
  if (is(u.wh) && r.call(u.initial_wh, ps)) return;
  // Negated modals and negated does go to the same handler. If it fails, the word continues down
  // the list, but the handle_do_words test further on still excludes it for being negated.
  if (is(u.aux) && is(u.negat)) {
    if (is(u.modal) && r.call(u.modal_negat, ps)) return;
    if (is(u.does) && r.call(u.modal_negat, ps)) return;
  }
  if (prev_is(u.aux) && is(u.aux) && r.call(u.aux_aux)) return;
  if ((whole({&u.get_g, &u.get_et}) || whole({&u.get_g, &u.get_et, &u.get_s}) || whole({&u.get_g, &u.get_ot}) ||
       whole({&u.get_g, &u.get_ot, &u.get_ten})) &&
      r.call(u.get_h))
    return;
  if (is(u.quant) && r.call(u.quant_h, ps, pe)) return;
  if (is(u.does) && !is(u.negat) && r.call(u.do_words, ps, pe)) return;
  if (whole({&u.just}) && r.call(u.just_h)) return;
  if (is(u.there) && r.call(u.here_and_there, pe)) return;
  if (is(u.pro) && r.call(u.stressed_pronouns)) return;
  if (is(u.pro2) && r.call(u.pro2_cases, pe)) return;
  if (is(u.so) && r.call(u.so_and_too)) return;
  if (is(u.too) && r.call(u.so_and_too)) return;
  if (whole({&u.since}) && r.call(u.since_h)) return;
  // Like the phrase-initial rule, this one is offered each word that gets this far, whatever its
  // category.
  if (r.call(u.dem_h, ps)) return;
  if (is(u.modal) && is(u.contrac_no) && next_is(u.prep) && r.call(u.modal_prep)) return;
  // The values are tested one by one as the loop runs, so a second try sees any retagging done by
  // the first. A word that is both be and hav gets two tries if the first fails.
  if (is(u.contrac_no))
    for (const rvm::use::Value* v : {&u.be, &u.hav, &u.modal})
      if (is(*v) && r.call(u.always_never)) return;
  if (is(u.aux) && !is(u.negat) && final_word && r.call(u.better_than, pe)) return;
  // The braces evaluate all the conditions before the first handler call, so a failed try that
  // changes a tag cannot alter the choices after it.
  if (prev_is(u.lik) && final_word)
    for (bool c : {is(u.pro), is(u.dem), is(u.so)})
      if (c && r.call(u.like_this)) return;
  // Pronoun, demonstrative and adverb form one choice here, so a word has at most two tries: one
  // for so and one for the other three together.
  if (final_word)
    for (bool c : {is(u.so), is(u.pro) || is(u.dem) || is(u.adv)})
      if (c && r.call(u.not_this)) return;
  // This test uses the phrase end passed in as pe rather than the boundary found from the word,
  // and the handler gets both edges of the phrase.
  if (ends_at_phrase_end())
    for (bool c : {is(u.aux), is(u.auxil) && !is(u.pro2), is(u.conj)})
      if (c && r.call(u.is_comma, ps, pe)) return;
  if (has_prev)
    for (bool c : {is(u.aux), is(u.modal)})
      if (c && r.call(u.final_modal, pe)) return;
  if (is(u.aux) && is(u.hav) && !is(u.negat) && r.call(u.final_infinitive)) return;
  if (r.call(u.have_been, ps, pe)) return;
  // The auxiliary must open the phrase, a subject or there must follow, and only marks may come
  // after that. The phrase therefore has exactly two words.
  if (begins_phrase() && is(u.aux) && !is(u.auxil) && (next_is(u.subj) || next_is(u.subj_obj) || next_is(u.there)) &&
      r.only_marks_to(u.word, u.right1_end, pe, rvm::rightwards) && r.call(u.tag_questions, ps, pe))
    return;
  // Outside the British variety the word's end must itself lie on the phrase stream. That is
  // stricter than final_word, which lets marks come in between.
  const bool pronoun_be = kVariety == Variety::british || r.on_stream(u.cur_word_end.get(r), u.phrase);
  if (pronoun_be && r.call(u.final_pronoun_be, ps, pe)) return;
  // A word before a conjunction is treated like a final one here. If it is both, the handler gets
  // a second try after failing once.
  for (bool c : {final_word, next_is(u.conj)})
    if (c && r.call(u.wh_final_aux, pe)) return;
  if (is(u.aux) && is(u.be) && final_word && r.call(u.final_be)) return;
  if (prev_is(u.not_) && final_word)
    for (bool c : {is(u.pro), is(u.dem)})
      if (c && r.call(u.not_me)) return;
  // These readings were settled by assign_default_word_cats earlier in the same step; subj_obj is
  // listed for pronouns it had to leave undecided.
  for (bool c : {is(u.subj), is(u.obj), is(u.subj_obj), is(u.dem)})
    if (c && r.call(u.final_pronoun, ps)) return;
  // The text is read leftwards from the word's end and has to stop exactly at the start of the
  // word before, so the match covers both words and whatever stands between them.
  if (has_prev && final_word && r.scan(u.cur_word_end, u.inp, rvm::leftwards) && r.text(u.as_is) && r.at(u.left1_start))
    r.call(u.as_is_h);
}

// The two English programs walk a phrase alike but for two steps. The
// British walk offers the phrase-final pronoun and be to every word (its
// handler makes its own tests), and has no second-priority pass after it.
template <Variety kVariety>
bool english_walk(rvm::Rule& r, const EngStressUses& u, rvm::PtrVar phrase_start, rvm::PtrVar phrase_end) {
  r.call(u.have_words, phrase_start, phrase_end);
  const rvm::PtrVar walk = r.ptr_local();
  const rvm::PtrVar stop = r.ptr_local();
  const rvm::PtrVar word_start = r.ptr_local();
  // In a phrase of words A, B, C, walk starts at the right end of C and moves to the right ends of
  // B and A. After A it reaches the right end of the word before the phrase, which is where stop
  // was placed.
  touching_left(r, u, phrase_end, walk);
  touching_left(r, u, phrase_start, stop);
  const rvm::ShortVar three = r.short_local(3);
  const rvm::ShortVar flag = r.short_local(0);
  const rvm::PtrVar settled = r.ptr_local();
  // Three things end the loop besides reaching stop: a word that cannot be crossed, a position
  // that did not move, and a position that has jumped past the phrase's start.
  for (int n = 0; n < rvm::Rule::kScanSteps && !r.same(walk, stop); ++n) {
    // The word that ends at the walk position.
    r.clear_fence();
    const bool crossed = r.scan(walk, u.word, rvm::leftwards) && r.token_next(u.word) && r.over_token() &&
                         r.keep_scan(word_start);
    // The fence is restored before the failure check, because the passes after the loop run on
    // that way out as well.
    r.fence({u.phrase});
    if (!crossed) break;
    // The handlers find the current word through these shared pointers, so they are set before the
    // neighbour pointers are worked out and before any rule is called.
    u.cur_word_end.set(r, walk.get());
    u.cur_word_start.set(r, word_start.get());
    r.call(u.adjacent, three, three);
    // By default the step settles just this word. The pointer is read back after the step, so a
    // handler that settles words further left can move it there and the walk will skip them.
    u.handled.set(r, word_start.get());
    // The open readings are resolved before the boundary rule and the word step, since their
    // conditions test the resulting categories.
    r.call(u.default_cats, phrase_start);
    r.call(u.boundary, phrase_start, phrase_end);
    word_step<kVariety>(r, u, phrase_start, phrase_end, flag);
    // On with the word left of the leftmost word the step settled.
    settled.set(r, u.handled.get(r));
    const uint32_t before = walk.get();
    touching_left(r, u, settled, walk);
    // If the position is unchanged, another round would visit the same word again, so the walk
    // stops here.
    if (walk.get() == before) break;
    // A pair read across the phrase's start ("every, next week") settles a
    // word of the phrase before; the walk still ends at its own start, so
    // that the words of that phrase are not visited a second time.
    if (!r.same(walk, stop) && before_phrase(r, u, walk.get(), stop.get(), word_start.get())) break;
  }
  // This looks for runs of unstressed words at the phrase's end, so it has to wait until the
  // levels of all the visited words are settled.
  r.call(u.final_situation, phrase_end);
  // Both ways out call init_word_ptrs, because the walk leaves the shared pointers on the last
  // word it visited.
  if (kVariety == Variety::british) {
    r.call(u.init_word_ptrs);
    return true;
  }
  const rvm::PtrVar search = r.ptr_local();
  // The priority2 rule moves its first argument forward, so it is given a local copy and
  // phrase_start keeps its place.
  search.set(r, phrase_start.get());
  // Each call handles at most one run and moves search beyond the word it dealt with. A phrase
  // with several runs takes several rounds, and the call that finds none sets search to
  // phrase_end, which ends the loop.
  for (int n = 0; n < rvm::Rule::kScanSteps && !r.same(search, phrase_end); ++n) {
    const uint32_t before = search.get();
    r.call(u.priority2, search, phrase_end);
    // This guards against a round that leaves the position where it was, which would repeat until
    // the step limit.
    if (search.get() == before) break;
  }
  r.call(u.init_word_ptrs);
  return true;
}

}  // namespace

RVM_SHARED(adjust_words_in_phrase);
RVM_SHARED_LOCALS(adjust_word_stress, 64);
// The template is registered for its varieties under the single name adjust_eng_word_stress, so
// callers use the same rule name whichever walk is chosen.
ENUS_SHARED_VARIETIES(adjust_eng_word_stress, english_walk, 64);

}  // namespace enus61
