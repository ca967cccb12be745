// Commas: every comma boundary still standing after the non-phrasal commas
// have been taken out ends a comma phrase. Each segment before a comma is
// asked, in turn, whether it is a reporting clause, a tag question or a
// vocative (its own tones, a short pause before it), whether a closing
// quotation follows it, and whether it leaves the sentence open (a high
// boundary tone); long segments are first cut at their potential breaks.
// The walk, the closing quotation, the question after a comma and the
// commas that make no phrase are the common folder's
// (common/phrasing/commas.cpp), and so are the order the kinds after a
// comma are asked in and the reporting clause's frame (post_comma.h);
// here are the English tests they call.
#include <vector>

#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace enus61 {
namespace {

using lang_common::phrasing::phrase_words::end_of;
using lang_common::phrasing::phrase_words::kMaxSegments;
using lang_common::phrasing::phrase_words::move_right_over_marks;
using lang_common::phrasing::phrase_words::Reader;
using lang_common::phrasing::phrase_words::start_of;


// ---------------------------------------------------------------------------
// Reporting clauses, tags and vocatives after a comma.

#define TAG_USES(X)                             \
  X(Stream, inp, "inp")                         \
  X(Stream, word, "word")                       \
  X(Short, kind, "curr_phr_kind")               \
  X(Short, tag_kind, "tag_phr_kind")            \
  X(Set, one, "tag_questions_1")                \
  X(Set, two, "tag_questions_2")                \
  X(Set, three, "tag_questions_3")              \
  X(Rule, adjust_pause, "adjust_prev_phr_pause")
// Each row gives the member name used in the rule body through u, then the string it is bound to.
// The three sets are split by word count, and tag_phrase picks one of them by the segment's
// length.
RVM_USES(TagUses, TAG_USES);

// A tag is recognised purely by lookup: the segment's words are counted, and the whole segment
// must stand in the set for that count. The phrase kind and the pause are touched only after the
// lookup succeeds, so a false leaves both as they were for the next test.
bool tag_phrase(rvm::Rule& r, const TagUses& u, rvm::PtrVar seg_start, rvm::PtrVar seg_end) {
  Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const uint32_t from = seg_start.get(), to = seg_end.get();
  // A segment of no words, or of four or more, gets no set and is refused below. Accepting longer
  // tags needs another set and another arm here.
  const rvm::use::Set* set = w.exactly_words(from, to, 1)   ? &u.one
                             : w.exactly_words(from, to, 2) ? &u.two
                             : w.exactly_words(from, to, 3) ? &u.three
                                                            : nullptr;
  // The null test must come first because the set is dereferenced next. The lookup key begins at
  // the first word rather than at the segment's start, so nothing lying between the boundary and
  // that word becomes part of the key.
  if (set == nullptr || !w.in_set(*set, start_of(w.after(from)), to)) return false;
  u.kind.set(r, u.tag_kind.get(r));
  const rvm::ShortVar shortened = r.short_local(50);
  r.call(u.adjust_pause, seg_start, shortened);
  return true;
}

#define VOCATIVE_USES(X)                         \
  X(Stream, inp, "inp")                          \
  X(Stream, word, "word")                        \
  X(Ptr, phrase_end, "phrase_end")               \
  X(Short, kind, "curr_phr_kind")                \
  X(Short, vocative_kind, "vocative_phr_kind")   \
  X(Set, one, "vocatives")                       \
  X(Set, after_my, "vocatives_after_my")         \
  X(Set, after_dear, "vocatives_after_dear")     \
  X(Text, my, "vocative.my")                     \
  X(Text, dear, "vocative.dear")                 \
  X(Rule, adjust_pause, "adjust_prev_phr_pause")
// The set called one holds whole vocatives of a single word. The two after_ sets hold only the
// second word of a pair whose first word is matched against my or dear.
RVM_USES(VocativeUses, VOCATIVE_USES);

// This accepts either one listed word or a pair whose first word decides which set the second is
// looked up in. As in tag_phrase, the kind and the pause change only on success.
bool vocative_phrase(rvm::Rule& r, const VocativeUses& u, rvm::PtrVar seg_start, rvm::PtrVar seg_end) {
  // Only a segment that closes the phrase can be a vocative, so a listed word between two commas
  // in mid phrase is refused before any lookup.
  if (!r.same(seg_end, u.phrase_end)) return false;
  Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const uint32_t from = seg_start.get(), to = seg_end.get();
  const uint32_t first = w.after(from);
  bool found = false;
  if (w.exactly_words(from, to, 1)) {
    found = w.in_set(u.one, start_of(first), to);
  } else if (w.exactly_words(from, to, 2)) {
    // The second word is looked up alone, without the first. Once the first word matches my, its
    // set is final: a miss there does not go on to the dear set.
    const uint32_t second = w.after(end_of(first));
    if (w.word_at_spells(start_of(first), u.my)) found = w.word_in(u.after_my, second);
    else if (w.word_at_spells(start_of(first), u.dear)) found = w.word_in(u.after_dear, second);
  }
  if (!found) return false;
  u.kind.set(r, u.vocative_kind.get(r));
  const rvm::ShortVar shortened = r.short_local(50);
  r.call(u.adjust_pause, seg_start, shortened);
  return true;
}

// ---------------------------------------------------------------------------
// Reporting clauses.

#define ENG_SAID_USES(X)                            \
  X(Stream, inp, "inp")                             \
  X(Stream, word, "word")                           \
  X(Stream, phrase, "inton_phr")                    \
  X(Stream, morph, "morph")                         \
  X(Ptr, phrase_end, "phrase_end")                  \
  X(Short, comma, "comma_punct")                    \
  X(Short, exclam, "exclam_punct")                  \
  X(Value, adv, "word.category=adv")                \
  X(Value, verb, "word.category=verb")              \
  X(Value, verb_adj, "word.category=verb_adj")      \
  X(Set, either_side, "reporting_verbs")            \
  X(Set, before_speaker, "reporting_verbs_first")   \
  X(Set, after_exclamation, "reporting_verbs_exclaim") \
  X(Text, according, "said.according")             \
  X(Text, to, "said.to")                           \
  X(Text, closing, "said.closing")                 \
  X(Rule, noun_phrase, "is_noun_phrase")            \
  X(Rule, find_root, "find_root")
// The three verb sets differ in where they apply. The either_side set counts whether the speaker
// or the verb comes first, before_speaker counts only when the verb opens the segment, and
// after_exclamation counts in both orders but only when the context is the exclamation mark.
RVM_USES(EngSaidUses, ENG_SAID_USES);

// This only answers whether the segment reads as a reporting clause; it sets no kind and no pause
// itself. It tries the fixed opening first, then speaker before verb, then verb before speaker,
// and the context says which punctuation came before the segment.
bool eng_said_phrase(rvm::Rule& r, const EngSaidUses& u, rvm::PtrVar seg_start, rvm::PtrVar seg_end,
                     rvm::ShortVar context) {
  const int16_t ctx = context.get();
  // After a comma the clause must run to the end of the phrase. In any other context the segment
  // may stop earlier.
  if (ctx == u.comma.get(r) && !r.same(seg_end, u.phrase_end)) return false;
  Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  // These locals are scratch arguments for the rule calls. Both helpers below overwrite from and
  // to, so neither may be relied on after another helper has run; positions needed later are kept
  // in plain integers.
  const rvm::PtrVar from = r.ptr_local(), to = r.ptr_local(), root_end = r.ptr_local();
  auto noun_phrase = [&](uint32_t a, uint32_t b) {
    if (a == 0 || b == 0) return false;
    from.set(r, a);
    to.set(r, b);
    return r.call(u.noun_phrase, from, to);
  };
  // Tests a verb by its root, so that one set entry can serve inflected forms. The variable
  // root_end starts at the end of the word and is handed to find_root; the lookup then covers the
  // word's start up to wherever root_end stands. If it has not moved, the whole word is the key.
  auto root_in = [&](uint32_t verb, const rvm::use::Set& set) {
    from.set(r, start_of(verb));
    to.set(r, end_of(verb));
    root_end.set(r, end_of(verb));
    r.call(u.find_root, root_end, to);
    return w.in_set(set, start_of(verb), root_end.get());
  };
  const uint32_t start = seg_start.get();
  // Unlike start, this end moves left as trailing words are dropped, and the last_word helper
  // reads it anew at each call.
  uint32_t end = seg_end.get();
  // "according to" and a noun phrase.
  if (ctx == u.comma.get(r) || ctx == u.exclam.get(r)) {
    const uint32_t first = w.after(start);
    if (first != 0 && w.spells(first, u.according)) {
      const uint32_t second = w.after(end_of(first));
      // Once both opening words match, the noun phrase test is the final answer. If either word
      // fails to match, the verb patterns below are still tried.
      if (second != 0 && w.spells(second, u.to)) return noun_phrase(end_of(second), end);
    }
  }
  // Trailing adverbs and a closing object pronoun stay out of the pattern.
  auto last_word = [&] { return w.before(end, u.phrase); };
  // The adverb test runs on both sides of the pronoun test, so one adverb after the pronoun and
  // one before it are both dropped. With no pronoun, the two tests can drop two adverbs in a row,
  // but not a third.
  if (w.is(last_word(), u.adv)) end = start_of(last_word());
  if (const uint32_t l = last_word(); l != 0 && w.spells(l, u.closing) && noun_phrase(start_of(l), end_of(l)))
    end = start_of(l);
  if (w.is(last_word(), u.adv)) end = start_of(last_word());
  const bool exclaimed = ctx == u.exclam.get(r);
  // The speaker first: a noun phrase, perhaps an adverb, the verb.
  if (const uint32_t v = last_word(); w.is_any(v, u.verb) || w.is_any(v, u.verb_adj)) {
    // The speaker's span ends where the verb begins, or where an adverb before the verb begins. In
    // "the old man quietly said", np_end moves from "said" to "quietly", and "the old man" is what
    // gets tested.
    uint32_t np_end = start_of(v);
    if (const uint32_t a = w.before(np_end, u.phrase); w.is(a, u.adv)) np_end = start_of(a);
    // When np_end equals start there is no speaker before the verb, so the pattern cannot hold. A
    // failure here does not return, because the same segment may still fit with its first word as
    // the verb.
    if ((root_in(v, u.either_side) || (exclaimed && root_in(v, u.after_exclamation))) && np_end != start &&
        noun_phrase(start, np_end))
      return true;
  }
  // The verb first.
  const uint32_t v = w.after(start);
  if (!w.is_any(v, u.verb, u.verb_adj)) return false;
  if (!(root_in(v, u.either_side) || root_in(v, u.before_speaker) || (exclaimed && root_in(v, u.after_exclamation))))
    return false;
  // The span runs to the shortened end. In "said the old man quietly" the adverb is already gone,
  // so "the old man" is tested.
  return noun_phrase(end_of(v), end);
}

#define NOUN_PHRASE_USES(X)                \
  X(Stream, word, "word")                  \
  X(Stream, inp, "inp")                    \
  X(Stream, phrase, "inton_phr")           \
  X(Value, noun, "word.category=noun")     \
  X(Value, proper, "word.subcat=proper")   \
  X(Value, det, "word.category=det")       \
  X(Value, dem, "word.category=dem")       \
  X(Value, quant, "word.category=quant")   \
  X(Value, adj, "word.category=adj")       \
  X(Value, adv, "word.category=adv")       \
  X(Value, pro, "word.category=pro")       \
  X(Value, pro2, "word.category=pro2")
RVM_USES(NounPhraseUses, NOUN_PHRASE_USES);

// This is a plain test that writes nothing. Three shapes are tried in turn, each beginning again
// from the same first word, and each must reach exactly to the second pointer; a noun phrase
// followed by further words is refused.
bool is_noun_phrase(rvm::Rule& r, const NounPhraseUses& u, rvm::PtrVar from, rvm::PtrVar to) {
  const uint32_t a = from.get(), b = to.get();
  if (a == 0 || b == 0) return false;
  // The words from a, read inside the phrase, and whether one ends at b.
  auto next = [&](uint32_t word) {
    const uint32_t e = end_of(word);
    // Zero means that the span is used up, which is what stops the walks below. Both tests before
    // the question mark belong to the condition. The phrase stream is passed as well, to keep the
    // search inside the phrase.
    return r.only_marks_between(e, b, u.word) || e == b ? 0 : r.token_after(e, u.word, 0, u.phrase);
  };
  // A word also counts as last when nothing but marks separates its end from the target, so the
  // two positions need not be identical.
  auto ends_at_to = [&](uint32_t word) { return word != 0 && (end_of(word) == b || r.only_marks_between(end_of(word), b, u.word)); };
  const uint32_t first = r.token_after(a, u.word);
  if (first == 0) return false;
  // One to three proper names.
  uint32_t t = first;
  // Each word must be both a noun and proper, and the span may end after the first, second or
  // third. A fourth name makes the loop run out, and the span is then left to the shapes below.
  for (int i = 0; i < 3 && t != 0 && r.token_is(t, u.noun) && r.token_is(t, u.proper); ++i) {
    if (ends_at_to(t)) return true;
    t = next(t);
  }
  // A determiner, demonstrative or quantifier, adjectives and adverbs, a noun.
  t = first;
  // The opening word is optional, so a bare noun passes too. If it is also the last word, t
  // becomes 0 and no noun is looked for, but the final test still considers first on its own.
  if (r.token_is(t, u.det) || r.token_is(t, u.dem) || r.token_is(t, u.quant)) {
    if (ends_at_to(t)) t = 0;
    else t = next(t);
  }
  // Adjectives and adverbs may mix in any order, up to the scan limit. If one of them ends the
  // span, t becomes 0, since a noun is still needed after it.
  for (int n = 0; t != 0 && n < rvm::Rule::kScanSteps && (r.token_is(t, u.adj) || r.token_is(t, u.adv)); ++n)
    t = ends_at_to(t) ? 0 : next(t);
  if (t != 0 && r.token_is(t, u.noun) && ends_at_to(t)) return true;
  // A pronoun, demonstrative or quantifier alone.
  return ends_at_to(first) && (r.token_is(first, u.pro) || r.token_is(first, u.pro2) || r.token_is(first, u.dem) ||
                               r.token_is(first, u.quant));
}

// ---------------------------------------------------------------------------
// Continuation phrases.

#define ENG_COMMA_USES(X)                        \
  X(Rule, continuation, "continuation_phrase")   \
  X(Rule, insert_comma, "insert_comma_phrase")
RVM_USES(EngCommaUses, ENG_COMMA_USES);

// Both rules run whatever the first one answers, and the result is true in either case. The order
// matters: a boundary tone set by continuation_phrase is already in place when the comma phrase is
// inserted.
bool apply_eng_comma_rules(rvm::Rule& r, const EngCommaUses& u, rvm::PtrVar seg_start, rvm::PtrVar seg_end) {
  r.call(u.continuation, seg_start, seg_end);
  r.call(u.insert_comma, seg_start, seg_end);
  return true;
}

#define CONTINUATION_USES(X)                         \
  X(Stream, inp, "inp")                              \
  X(Stream, word, "word")                            \
  X(Value, conj, "word.category=conj")               \
  X(Value, wh, "word.category=wh")                   \
  X(Value, aux, "word.category=aux")                 \
  X(Value, verb, "word.category=verb")               \
  X(TokenField, bound_tone, "currPhr.bound_tone")    \
  X(Value, hb, "inton_phr.bound_tone=hb")            \
  X(Text, inverted_tag, "continuation.inverted_tag") \
  X(Rule, day_month, "day_month")                    \
  X(Rule, pick_up, "is_pick_up_word")                \
  X(Rule, subordinate, "subordinate_clause")         \
  X(Rule, short_phrase, "short_continuation_phrase")
RVM_USES(ContinuationUses, CONTINUATION_USES);

// The tests run from the most specific to the most general, and the first that holds sets the high
// boundary tone and ends the rule. If none holds, the tone is left alone.
bool continuation_phrase(rvm::Rule& r, const ContinuationUses& u, rvm::PtrVar seg_start, rvm::PtrVar seg_end) {
  Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const uint32_t start = seg_start.get(), end = seg_end.get();
  auto open = [&] { return u.bound_tone.set(r, u.hb.value); };
  // A conjunction and any wh-words, the whole segment.
  if (const uint32_t first = w.after(start); w.is(first, u.conj)) {
    uint32_t t = first;
    for (int n = 0; n < rvm::Rule::kScanSteps; ++n) {
      // The end is checked before the next word is fetched, so a conjunction alone qualifies. With
      // a conjunction and two wh-words, the third round succeeds. Any other word breaks the loop,
      // and the segment goes on to the later tests.
      if (w.ends_at(end_of(t), end) || r.only_marks_between(end_of(t), end, u.word)) return open();
      t = w.after(end_of(t));
      if (!w.is(t, u.wh)) break;
    }
  }
  // This call can also change the pause, not just answer, and it does so only when it returns
  // true.
  if (r.call(u.day_month, seg_end)) return open();
  const rvm::PtrVar ws = r.ptr_local(), we = r.ptr_local();
  const uint32_t first = w.after(start);
  if (first != 0) {
    ws.set(r, start_of(first));
    we.set(r, end_of(first));
    // A pick-up word is stepped over, so the two tests below judge the word after it. They still
    // receive the unchanged segment start, which subordinate_clause compares with the start of the
    // phrase.
    if (r.call(u.pick_up, ws, we)) {
      const uint32_t next = w.after(end_of(first));
      ws.set(r, start_of(next));
      we.set(r, end_of(next));
    }
    if (r.call(u.subordinate, seg_start, ws, we, seg_end)) return open();
    if (r.call(u.short_phrase, seg_start, ws, we, seg_end)) return open();
  }
  // An inverted tag: an auxiliary after the comma, not after a verb, with
  // the tag's mark right after it.
  const uint32_t after = w.after(end), before = w.before(start);
  if (w.is(after, u.aux) && !w.is(before, u.verb) && w.begins_at(end_of(after), u.inverted_tag)) return open();
  return false;
}

#define SUBORDINATE_USES(X)                    \
  X(Stream, inp, "inp")                        \
  X(Stream, word, "word")                      \
  X(Ptr, phrase_start, "phrase_start")         \
  X(Value, subord, "word.subcat=subord")       \
  X(Value, prep, "word.category=prep")         \
  X(Value, ing, "word.subcat=ing")             \
  X(Value, wh, "word.category=wh")             \
  X(Text, if_, "subordinate.if")               \
  X(Text, while_, "subordinate.while")         \
  X(Text, once, "subordinate.once")            \
  X(Text, till, "subordinate.till")            \
  X(Text, lest, "subordinate.lest")            \
  X(Text, ever, "subordinate.ever")            \
  X(Text, unless, "subordinate.unless")
RVM_USES(SubordinateUses, SUBORDINATE_USES);

// The clause is judged by the word at w_start alone, whatever its length or ending. That word is
// the second of the segment when continuation_phrase has stepped over a pick-up word.
bool subordinate_clause(rvm::Rule& r, const SubordinateUses& u, rvm::PtrVar seg_start, rvm::PtrVar w_start,
                        rvm::PtrVar w_end, rvm::PtrVar) {
  // Only the segment that opens the phrase can be a fronted clause; the same words after an
  // earlier comma do not count.
  if (!r.same(seg_start, u.phrase_start)) return false;
  Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const uint32_t t = w.after(w_start.get());
  if (t == 0) return false;
  if (w.is(t, u.subord) || w.is(t, u.prep) || w.is(t, u.ing)) return true;
  // A match leaves its end in w.b, and that must coincide with the end of the word. A longer word
  // that merely begins with one of these texts is therefore refused.
  for (const rvm::use::Text* lit : {&u.if_, &u.while_, &u.once, &u.till, &u.lest})
    if (w.begins_at(w_start.get(), *lit) && w.ends_at(w.b.get(), w_end.get())) return true;
  if (w.is(t, u.wh)) {
    // A wh-word with the ending of "whenever", "wherever".
    if (w.ends_before(end_of(t), u.ever)) return true;
  }
  return w.word_at_spells(w_start.get(), u.unless);
}

#define SHORT_CONTINUATION_USES(X)                 \
  X(Stream, inp, "inp")                            \
  X(Stream, word, "word")                          \
  X(Value, obj, "word.subcat=obj")                 \
  X(Value, obj_poss, "word.subcat=obj_poss")       \
  X(Value, prep, "word.category=prep")             \
  X(Set, one_word, "introductions_1")              \
  X(Set, two_words, "introductions_2")             \
  X(Set, three_words, "introductions_3")           \
  X(Set, after_in, "introductions_after_in")       \
  X(Text, for_, "introduction.for")                \
  X(Text, to, "introduction.to")                   \
  X(Text, in, "introduction.in")                   \
  X(Text, example, "introduction.example")         \
  X(Text, instance, "introduction.instance")       \
  X(Text, now, "introduction.now")
RVM_USES(ShortContinuationUses, SHORT_CONTINUATION_USES);

// Words are counted from w_start, not from the start of the segment, so a pick-up word that was
// stepped over is not counted: such a word followed by two more is looked up as a two-word phrase.
bool short_continuation_phrase(rvm::Rule& r, const ShortContinuationUses& u, rvm::PtrVar, rvm::PtrVar w_start,
                               rvm::PtrVar, rvm::PtrVar seg_end) {
  Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const uint32_t from = w_start.get(), end = seg_end.get();
  const uint32_t first = w.after(from);
  if (first == 0) return false;
  if (w.exactly_words(from, end, 1)) return w.in_set(u.one_word, from, end);
  if (w.exactly_words(from, end, 2)) {
    const uint32_t second = w.after(end_of(first));
    auto object = [&] { return w.is(second, u.obj) || w.is(second, u.obj_poss); };
    // These three first words settle the answer by themselves. A pair that begins with one of them
    // and fails its own test is not looked up in two_words, so adding such a pair to that set has
    // no effect.
    if (w.spells(first, u.for_))
      return object() || w.spells(second, u.example) || w.spells(second, u.instance) || w.spells(second, u.now);
    if (w.spells(first, u.to)) return object();
    if (w.spells(first, u.in)) return w.word_in(u.after_in, second);
    return w.in_set(u.two_words, from, end);
  }
  // The preposition is required besides the set entry, so a three-word entry with any other
  // opening never matches.
  if (w.exactly_words(from, end, 3) && w.is(first, u.prep)) return w.in_set(u.three_words, from, end);
  return false;
}

#define DAY_MONTH_USES(X)              \
  X(Stream, inp, "inp")                \
  X(Stream, word, "word")              \
  X(Short, pause, "phr_pause")         \
  X(Short, pause_50, "pause_50")       \
  X(Set, days, "weekdays")             \
  X(Set, months, "month_names")
RVM_USES(DayMonthUses, DAY_MONTH_USES);

// The comma itself is the argument, and the words on its two sides are tested: a weekday before it
// and a month name after it, as in "Monday, March". The shorter segment test is not involved, so
// any words may precede the weekday.
bool day_month(rvm::Rule& r, const DayMonthUses& u, rvm::PtrVar seg_end) {
  Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const uint32_t last = w.before(seg_end.get()), next = w.after(seg_end.get());
  if (!(w.word_in(u.days, last) && w.word_in(u.months, next))) return false;
  u.pause.set(r, u.pause_50.get(r));
  return true;
}


// ---------------------------------------------------------------------------
// Commas that make no phrase: between two "very" words, before "Jr." or
// "Inc.", inside a series of adjectives before a noun, between a city and
// its state. The boundary such a comma left on the phrase stream is taken
// out again before the comma phrases are made.

#define LANG_NON_PHRASAL_USES(X) \
  X(Short, language, "language") \
  X(Short, english, "english")   \
  X(Rule, eng, "eng_non_phrasal_comma")
RVM_USES(LangNonPhrasalUses, LANG_NON_PHRASAL_USES);

// The result is true for every language and whatever the English rule answers, so it does not tell
// whether a boundary was removed.
bool lang_non_phrasal_comma(rvm::Rule& r, const LangNonPhrasalUses& u, rvm::PtrVar comma) {
  if (u.language.get(r) == u.english.get(r)) r.call(u.eng, comma);
  return true;
}

#define ENG_NON_PHRASAL_USES(X)                 \
  X(Stream, inp, "inp")                         \
  X(Stream, word, "word")                       \
  X(Ptr, prev_start, "prev_word_start")         \
  X(Ptr, next_start, "next_word_start")         \
  X(Ptr, next_end, "next_word_end")             \
  X(Rule, misc, "misc_non_phrasal_comma")       \
  X(Rule, adjectives, "prenom_adj_series")      \
  X(Rule, city_state, "city_state")
RVM_USES(EngNonPhrasalUses, ENG_NON_PHRASAL_USES);

// The neighbouring words are published in named pointers for the rules below. Their true means
// that the comma is decided, not that it was removed: prenom_adj_series and city_state also return
// true when they keep the boundary.
bool eng_non_phrasal_comma(rvm::Rule& r, const EngNonPhrasalUses& u, rvm::PtrVar comma) {
  Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const uint32_t before = w.before(comma.get()), after = w.after(comma.get());
  if (before != 0 && after != 0) {
    u.prev_start.set(r, start_of(before));
    u.next_start.set(r, start_of(after));
    u.next_end.set(r, end_of(after));
  }
  // The first true ends the chain. The state test comes last, and it is the only one that may move
  // the next-word pointers.
  return r.call(u.misc, comma, u.next_start, u.next_end) || r.call(u.adjectives, comma) ||
         r.call(u.city_state, u.prev_start, comma, u.next_start, u.next_end);
}

#define MISC_NON_PHRASAL_USES(X)                     \
  X(Stream, inp, "inp")                              \
  X(Stream, word, "word")                            \
  X(Stream, phrase, "inton_phr")                     \
  X(Value, upper, "inp.letcase=upper")               \
  X(Value, very, "word.subcat=very")                 \
  X(Set, titles, "non_phrasal.titles_after")         \
  X(Text, inc, "non_phrasal.inc")                    \
  X(Text, junior, "non_phrasal.junior")              \
  X(Text, senior, "non_phrasal.senior")              \
  X(Text, really_before, "non_phrasal.really_before") \
  X(Text, really, "non_phrasal.really")              \
  X(Text, well_before, "non_phrasal.well_before")    \
  X(Text, well, "non_phrasal.well")
RVM_USES(MiscNonPhrasalUses, MISC_NON_PHRASAL_USES);

// Here true does mean that the boundary was taken out, and false passes the comma on to the
// adjective test.
bool misc_non_phrasal_comma(rvm::Rule& r, const MiscNonPhrasalUses& u, rvm::PtrVar comma, rvm::PtrVar next_start,
                            rvm::PtrVar next_end) {
  Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const uint32_t at = comma.get(), ns = next_start.get(), ne = next_end.get();
  if (at == 0 || ns == 0) return false;
  auto remove = [&] {
    r.remove_mark(u.phrase, at);
    return true;
  };
  auto closes_phrase = [&](uint32_t m) {
    return r.boundary_over_marks(m, u.inp, u.phrase) || r.boundary_over_marks(m, u.inp, u.phrase, rvm::Dir::left);
  };
  // The match must be followed by a phrase boundary, found by looking over marks in either
  // direction. The same text in the middle of a phrase is not caught by this loop.
  for (const rvm::use::Text* t : {&u.inc, &u.junior, &u.senior})
    if (w.begins_at(ns, *t) && closes_phrase(w.b.get())) return remove();
  if (const uint32_t c = r.token_after(ns, u.inp); c != 0 && r.token_is(c, u.upper) && w.in_set(u.titles, ns, ne))
    return remove();
  const uint32_t before = w.before(at), after = w.after(at);
  // Once the word before the comma is of this kind, the word after it decides alone and the
  // remaining pairs are not tried.
  if (w.is(before, u.very)) return w.is(after, u.very) ? remove() : false;
  auto right_half = [&](const rvm::use::Text& right) { return w.begins_at(ns, right) && w.ends_at(w.b.get(), ne); };
  auto left_half = [&](const rvm::use::Text& left) {
    // Matching backwards leaves the left edge of the text in w.b. A word boundary is required
    // there, so the tail of a longer word does not count as the left half.
    return w.ends_before(at, left) && r.boundary_over_marks(w.b.get(), u.inp, u.word, rvm::Dir::left);
  };
  if (left_half(u.really_before)) return right_half(u.really) ? remove() : false;
  if (left_half(u.well_before)) return right_half(u.well) ? remove() : false;
  return false;
}

#define ADJ_SERIES_USES(X)                \
  X(Stream, inp, "inp")                   \
  X(Stream, word, "word")                 \
  X(Stream, phrase, "inton_phr")          \
  X(Ptr, phrase_end, "phrase_end")        \
  X(Value, adj, "word.category=adj")      \
  X(Value, noun, "word.category=noun")    \
  X(Value, undef, "word.category=undef")
RVM_USES(AdjSeriesUses, ADJ_SERIES_USES);

// False is returned only when no adjective precedes the comma. With an adjective before it the
// answer is always true, even where the boundary stays, so city_state is then not asked.
bool prenom_adj_series(rvm::Rule& r, const AdjSeriesUses& u, rvm::PtrVar comma) {
  Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const uint32_t at = comma.get();
  if (!w.is(w.before(at), u.adj)) return false;
  uint32_t adj = w.after(at);
  if (!w.is(adj, u.adj)) return true;
  const uint32_t last = u.phrase_end.get(r);
  for (int n = 0; n < kMaxSegments; ++n) {
    const uint32_t after = end_of(adj);
    const bool boundary = r.boundary_over_marks(after, u.word, u.phrase);
    const uint32_t next = w.after(after);
    // A boundary after this adjective is passed only if it is not the end of the phrase and
    // another adjective follows. In "big, red, shiny car", asked at the first comma, the walk goes
    // from "red" to "shiny".
    if (boundary && !(after == last || r.only_marks_between(after, last, u.word)) && w.is(next, u.adj)) {
      adj = next;
      continue;
    }
    if (boundary) return true;
    // With no boundary after the adjective, the noun must follow at once. In "big, bright red car"
    // the word after "bright" is another adjective, so the comma keeps its boundary. A word of
    // undefined category is taken as a noun.
    if (!(w.is(next, u.noun) || w.is(next, u.undef))) return true;
    // Every boundary from the comma up to the noun goes.
    std::vector<uint32_t> doomed;
    // The marks are collected first and removed afterwards, because each step starts from the mark
    // before it. In "big, red, shiny car" the one after "red" is collected, and the comma's own
    // goes last.
    for (uint32_t x = r.step(at, u.phrase); x != 0 && rvm::is_mark(x) && doomed.size() < kMaxSegments;
         x = r.step(x, u.phrase)) {
      if (x == last || r.token_after(x, u.word) == next) break;
      doomed.push_back(x);
    }
    for (uint32_t m : doomed) r.remove_mark(u.phrase, m);
    r.remove_mark(u.phrase, at);
    return true;
  }
  return true;
}

#define CITY_STATE_USES(X)                          \
  X(Stream, inp, "inp")                             \
  X(Stream, word, "word")                           \
  X(Stream, phrase, "inton_phr")                    \
  X(Value, upper, "inp.letcase=upper")              \
  X(Text, new_york, "city_state.new_york")          \
  X(Text, city, "city_state.city")                  \
  X(Text, washington, "city_state.washington")      \
  X(Text, heights, "city_state.heights")            \
  X(Text, cities_before, "city_state.cities_of_before") \
  X(Rule, rightward, "state_name_rightward")        \
  X(Rule, leftward, "state_name_leftward")
RVM_USES(CityStateUses, CITY_STATE_USES);

// False means only that no state name follows. From there on each exit returns true, and the
// boundary is removed only if none of the exceptions holds.
bool city_state(rvm::Rule& r, const CityStateUses& u, rvm::PtrVar before_start, rvm::PtrVar comma,
                rvm::PtrVar next_start, rvm::PtrVar next_end) {
  if (!r.call(u.rightward, next_start, next_end)) return false;
  Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const uint32_t bs = before_start.get(), ns = next_start.get(), ne = next_end.get();
  // The word before the comma must begin with a capital to be taken for a city; otherwise the
  // comma keeps its boundary.
  if (const uint32_t c = r.token_after(bs, u.inp); c == 0 || !r.token_is(c, u.upper)) return true;
  auto word_boundary = [&](uint32_t m) {
    return r.boundary_over_marks(m, u.inp, u.word) || r.boundary_over_marks(m, u.inp, u.word, rvm::Dir::left);
  };
  // "Boston, New York City" and "Seattle, Washington Heights": a list.
  // "New York, New York" needs no test of its own: the state-name test
  // below keeps its break, as after any state name.
  if (w.begins_at(ns, u.new_york) && word_boundary(w.b.get())) {
    const uint32_t next = w.after(w.b.get());
    if (next != 0 && w.begins(next, u.city) && word_boundary(w.b.get())) return true;
  }
  if (w.begins_at(ns, u.washington) && w.ends_at(w.b.get(), ne)) {
    const uint32_t next = w.after(ne);
    if (next != 0 && w.begins(next, u.heights) && word_boundary(w.b.get())) return true;
  }
  if (r.call(u.leftward, before_start, comma)) return true;
  // The text is sought before the word that precedes the comma, and w.b then marks its left edge,
  // where a word boundary must stand.
  if (w.ends_before(bs, u.cities_before) && word_boundary(w.b.get())) return true;
  r.remove_mark(u.phrase, comma.get());
  return true;
}

#define STATE_RIGHTWARD_USES(X)              \
  X(Stream, inp, "inp")                      \
  X(Stream, word, "word")                    \
  X(Fence, phrase, "inton_phr")              \
  X(Value, upper, "inp.letcase=upper")       \
  X(Ptr, next_start, "next_word_start")      \
  X(Ptr, next_end, "next_word_end")          \
  X(Set, one_word, "state_names")          \
  X(Set, two_words, "two_word_state_names")
RVM_USES(StateRightwardUses, STATE_RIGHTWARD_USES);

// A single word is tried first, then that word together with the next. The pointers are written
// only for a two-word name; after a one-word name or a failure they are untouched.
bool state_name_rightward(rvm::Rule& r, const StateRightwardUses& u, rvm::PtrVar word_start, rvm::PtrVar word_end) {
  Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const uint32_t ws = word_start.get(), we = word_end.get();
  if (const uint32_t c = r.token_after(ws, u.inp); c == 0 || !r.token_is(c, u.upper)) return false;
  if (w.in_set(u.one_word, ws, we)) return true;
  const uint32_t second = w.after(we);
  if (second == 0 || !w.in_set(u.two_words, ws, end_of(second))) return false;
  // The named pointers now enclose the second word alone, not the whole name, so next_word_end is
  // the end of the state name.
  u.next_start.set(r, start_of(second));
  u.next_end.set(r, end_of(second));
  return true;
}

}  // namespace

// The names listed here are the strings by which the Rule rows above refer to these functions, as
// with "city_state". A function and its string have to be renamed together.
RVM_SHARED(tag_phrase);
RVM_SHARED(vocative_phrase);
RVM_SHARED_LOCALS(eng_said_phrase, 12);
RVM_SHARED(is_noun_phrase);
RVM_SHARED(apply_eng_comma_rules);
RVM_SHARED(continuation_phrase);
RVM_SHARED(subordinate_clause);
RVM_SHARED(short_continuation_phrase);
RVM_SHARED(day_month);
RVM_SHARED(lang_non_phrasal_comma);
RVM_SHARED(eng_non_phrasal_comma);
RVM_SHARED(misc_non_phrasal_comma);
RVM_SHARED(prenom_adj_series);
RVM_SHARED(city_state);
RVM_SHARED(state_name_rightward);

}  // namespace enus61
