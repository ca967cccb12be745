// The potential breaks of a stretch that punctuation does not cut: before
// a word, how strongly a reader could pause there (0 none, 1 obligatory,
// 2 to 5 ever weaker; a negative priority a break whose phrase falls).
// A detector may widen the candidate over the words that go with the break
// (a clitic before a verb, a preposition before a relative pronoun, "de"
// after a subordinator); every word of the candidate gets its priority.
#include <algorithm>

#include "Engine/Languages/eses61/phrasing/phrasing.h"

namespace eses61::phrasing {
namespace {

using rvm::PtrVar;
using rvm::ShortVar;

#define LANG_POTENTIAL_USES(X)     \
  X(Short, lang, "cur_lang")       \
  X(Short, spanish, "span_lang")   \
  X(Rule, span, "find_span_potential_phrase")
RVM_USES(LangPotentialUses, LANG_POTENTIAL_USES);

// The result is true whether or not a detector answered. The answer travels in prio, and in start
// and end when a detector widens the candidate; under another language all three stay as the
// caller set them.
bool find_lang_potential_phrase(rvm::Rule& r, const LangPotentialUses& u, PtrVar start, PtrVar end, ShortVar prio) {
  if (u.lang.get(r) == u.spanish.get(r)) r.call(u.span, start, end, prio);
  return true;
}

// The phrase stream is taken as a fence. A word search given it stops at the edge of the
// intonation phrase and yields 0, which is how the detectors learn that a neighbour is absent; a
// search without it may cross that edge.
#define SPAN_POTENTIAL_USES(X)                    \
  X(Stream, word, "word")                         \
  X(Fence, phrase, "inton_phr")                   \
  X(Value, adj, "word.category=adj")              \
  X(Value, noun, "word.category=noun")            \
  X(Rule, coord, "coord_conj")                    \
  X(Rule, subord, "subord_conj")                  \
  X(Rule, prep, "prep_phrase")                    \
  X(Rule, relpro, "relpro")                       \
  X(Rule, verb, "verb_phrase")                    \
  X(Rule, noun_phrase, "noun_phrase")             \
  X(Rule, left_context, "test_left_context")      \
  X(Rule, entry, "entry_phrase_to_left")          \
  X(Rule, misc, "misc_phrase")
RVM_USES(SpanPotentialUses, SPAN_POTENTIAL_USES);

// Asks the detectors in a fixed order and stops at the first that claims the candidate. A detector
// answers true to claim it, even when it leaves prio alone or sets it to 0, and false to pass it
// on. They all write through the same start, end and prio, so a detector that passes has to leave
// the three as it found them for the next one.
bool find_span_potential_phrase(rvm::Rule& r, const SpanPotentialUses& u, PtrVar start, PtrVar end, ShortVar prio) {
  const uint32_t w = word_after(r, u.word, start.get());
  // A noun or an adjective is turned away before any neighbour is looked up, so no detector has to
  // expect one as the candidate's first word.
  if (w == 0 || r.token_is_any(w, u.adj, u.noun)) return false;
  // The two words either side, inside the stretch.
  const uint32_t l1 = word_before(r, u.word, start.get(), u.phrase);
  // The second neighbour is sought only from an existing first one, since 0 has no left or right
  // mark to search from.
  const uint32_t l2 = l1 == 0 ? 0 : word_before(r, u.word, rvm::tok_left(l1), u.phrase);
  const uint32_t r1 = word_after(r, u.word, end.get(), u.phrase);
  const uint32_t r2 = r1 == 0 ? 0 : word_after(r, u.word, rvm::tok_right(r1), u.phrase);
  auto left_of = [](uint32_t t) { return t == 0 ? 0u : rvm::tok_left(t); };
  auto right_of = [](uint32_t t) { return t == 0 ? 0u : rvm::tok_right(t); };
  // A missing neighbour is handed on as a mark of 0, which the detectors test before they read a
  // word there. The eight marks are taken once: when a detector later moves start or end, they
  // still describe the neighbours of the original candidate, not of the widened one.
  const PtrVar lw1_start = r.ptr_local(left_of(l1)), lw1_end = r.ptr_local(right_of(l1)),
               lw2_start = r.ptr_local(left_of(l2)), lw2_end = r.ptr_local(right_of(l2)),
               rw1_start = r.ptr_local(left_of(r1)), rw1_end = r.ptr_local(right_of(r1)),
               rw2_start = r.ptr_local(left_of(r2)), rw2_end = r.ptr_local(right_of(r2));
  // A coordinator's own answer stands, a veto included.
  if (r.call(u.coord, start, end, lw1_start, lw1_end, rw1_start, rw1_end, rw2_start, rw2_end, prio)) return true;
  // The order matters because evaluation stops at the first true. A word tagged both as a
  // subordinator and as something else is settled by subord_conj, and noun_phrase, which claims
  // every determiner it is shown, comes last so that the others have had their chance.
  const bool found = r.call(u.subord, start, end, lw2_start, lw2_end, lw1_start, lw1_end, rw1_start, rw1_end, prio) ||
                     r.call(u.prep, start, end, lw1_start, lw1_end, rw1_start, rw1_end, prio) ||
                     r.call(u.relpro, start, end, lw1_start, lw1_end, prio) || r.call(u.verb, start, end, prio) ||
                     r.call(u.noun_phrase, start, end, prio);
  if (found) {
    // Both rules work on what the detector left: start may already have moved and prio may be 0 or
    // negative. The left context goes first, so that entry_phrase_to_left sees the start and
    // priority it decided on. Neither result changes the answer.
    r.call(u.left_context, start, end, lw1_start, lw1_end, prio);
    r.call(u.entry, start, end, prio);
    return true;
  }
  if (r1 != 0) r.call(u.misc, start, end, rw1_start, rw1_end, prio);
  return false;
}

#define SUBORD_USES(X)                         \
  X(Stream, word, "word")                      \
  X(Fence, phrase, "inton_phr")                \
  X(Value, subord, "word.subcat=subord")       \
  X(Value, de, "word.subcat=de")               \
  X(Value, relpro, "word.category=relpro")
RVM_USES(SubordUses, SUBORD_USES);

// "aunque", "antes de que": the subordinator with its "de" and relative
// pronoun is one candidate.
bool subord_conj(rvm::Rule& r, const SubordUses& u, PtrVar start, PtrVar end, PtrVar, PtrVar, PtrVar, PtrVar,
                 PtrVar rw1_start, PtrVar, ShortVar prio) {
  // Nothing is written before this test, so a refusal leaves the candidate untouched for the
  // detectors that follow.
  if (!r.token_is(word_after(r, u.word, start.get()), u.subord)) return false;
  const uint32_t next = word_after(r, u.word, rw1_start.get());
  // The mark is 0 when the subordinator is the last word of its phrase; the test keeps a word
  // found from such an empty mark from being taken as its "de".
  if (rw1_start.get() != 0 && r.token_is(next, u.de)) {
    end.set(r, rvm::tok_right(next));
    // For "antes de que" the end moves first past "de" and then past "que", so the candidate is
    // all three words. With no relative pronoun next, it stops after "de". The search is fenced,
    // so a pronoun in the next phrase is not drawn in.
    const uint32_t after = word_after(r, u.word, rvm::tok_right(next), u.phrase);
    if (r.token_is(after, u.relpro)) end.set(r, rvm::tok_right(after));
  }
  prio.set(r, int16_t{2});
  return true;
}

#define NOUN_PHRASE_BREAK_USES(X)                 \
  X(Stream, word, "word")                         \
  X(Fence, phrase, "inton_phr")                   \
  X(Value, det, "word.category=det")              \
  X(Value, todo, "word.subcat=todo")              \
  X(Value, inf, "word.subcat=inf")                \
  X(Value, noun, "word.category=noun")            \
  X(Value, adj, "word.category=adj")              \
  X(Value, noun_adj, "word.category=noun_adj")
RVM_USES(NounPhraseBreakUses, NOUN_PHRASE_BREAK_USES);

// A determiner after a noun or an adjective opens a new noun phrase
// ("todo" before it goes with it).
bool noun_phrase(rvm::Rule& r, const NounPhraseBreakUses& u, PtrVar start, PtrVar, ShortVar prio) {
  if (!r.token_is(word_after(r, u.word, start.get()), u.det)) return false;
  uint32_t at = start.get();
  uint32_t before = word_before(r, u.word, at, u.phrase);
  if (r.token_is(before, u.todo)) {
    at = rvm::tok_left(before);
    before = word_before(r, u.word, at, u.phrase);
  }
  if (r.token_is_any(before, u.noun_adj, u.adj, u.noun) && !r.token_is(before, u.todo) && !r.token_is(before, u.inf)) {
    start.set(r, at);
    prio.set(r, int16_t{3});
    return true;
  }
  prio.set(r, int16_t{0});
  return true;
}

#define LEFT_CONTEXT_USES(X)                      \
  X(Stream, word, "word")                         \
  X(Fence, phrase, "inton_phr")                   \
  X(Value, adv, "word.category=adv")              \
  X(Value, relpro, "word.category=relpro")        \
  X(Value, subord, "word.subcat=subord")          \
  X(Value, muy, "word.subcat=muy")                \
  X(Value, indef, "word.subcat=indef")
RVM_USES(LeftContextUses, LEFT_CONTEXT_USES);

// An adverb before a relative word or a subordinator: "muy" before it keeps
// the break where it is, a second adverb or an indefinite one takes the
// break before it, and otherwise there is none.
bool test_left_context(rvm::Rule& r, const LeftContextUses& u, PtrVar start, PtrVar, PtrVar lw1_start, PtrVar,
                       ShortVar prio) {
  // With no word before the candidate there is nothing to weigh, and the detector's priority
  // stands. The rule answers true on every path; its effect is only in start and prio.
  if (lw1_start.get() == 0) return true;
  const uint32_t adverb = word_after(r, u.word, lw1_start.get());
  // The candidate's first word is read again from start, which a detector may have moved. When
  // relpro has drawn in a preposition, the word found here is that preposition, and the test below
  // leaves the break as it is.
  const uint32_t cand = word_after(r, u.word, start.get());
  if (!r.token_is(adverb, u.adv) || !(r.token_is(cand, u.relpro) || r.token_is(cand, u.subord))) return true;
  const uint32_t before = word_before(r, u.word, lw1_start.get(), u.phrase);
  if (r.token_is(before, u.muy)) return true;
  // Moving start keeps the priority already given: a subordinator graded 2 after two adverbs still
  // has 2, now before the nearer adverb. After a single adverb that is neither indefinite nor
  // preceded by "muy", the same 2 becomes 0.
  if (r.token_is(before, u.adv) || r.token_is(adverb, u.indef)) start.set(r, lw1_start.get());
  else prio.set(r, int16_t{0});
  return true;
}

// The last detector: it has no case of its own.
bool misc_phrase(rvm::Rule&, const rvm::NoUses&, PtrVar, PtrVar, PtrVar, PtrVar, ShortVar) { return false; }

#define VERB_PHRASE_USES(X)                         \
  X(Stream, word, "word")                           \
  X(Stream, phrase, "inton_phr")                    \
  X(Value, aux, "word.category=aux")                \
  X(Value, verb, "word.category=verb")              \
  X(Value, inf, "word.subcat=inf")                  \
  X(Value, past_part, "word.subcat=past_part")      \
  X(Value, relpro, "word.category=relpro")          \
  X(Value, pro, "word.category=pro")                \
  X(Value, obj, "word.subcat=obj")                  \
  X(Value, adv, "word.category=adv")                \
  X(Value, neg, "word.category=neg")                \
  X(Value, ser, "word.subcat=ser")                  \
  X(Value, estar, "word.subcat=estar")              \
  X(Value, noun, "word.category=noun")              \
  X(Value, adj, "word.category=adj")                \
  X(Value, noun_adj, "word.category=noun_adj")
RVM_USES(VerbPhraseUses, VERB_PHRASE_USES);

// A verb group: the break falls before its clitics, adverb and negation;
// strong at the stretch's start, weaker inside it, weakest after a copula,
// and none between a copula and a predicate that a verb follows.
bool verb_phrase(rvm::Rule& r, const VerbPhraseUses& u, PtrVar start, PtrVar end, ShortVar prio) {
  const int32_t f = u.phrase;
  const uint32_t cand = word_after(r, u.word, start.get());
  // Here finite means only a verb that is not an infinitive. Past participles pass as well, and
  // the later test for a participle after an infinitive depends on that.
  auto finite = [&](uint32_t t) { return r.token_is(t, u.verb) && !r.token_is(t, u.inf); };
  if (!r.token_is(cand, u.aux) && !finite(cand)) return false;
  // The whole run of verbs.
  uint32_t last = cand;
  // Once the first verb is accepted, the run takes in auxiliaries and verbs of any form,
  // infinitives included, up to the phrase's edge. In "ha podido salir" last ends on "salir", and
  // end is placed after it.
  for (uint32_t t = word_after(r, u.word, rvm::tok_right(cand), f); r.token_is_any(t, u.aux, u.verb);
       t = word_after(r, u.word, rvm::tok_right(t), f))
    last = t;
  end.set(r, rvm::tok_right(last));
  const uint32_t before = word_before(r, u.word, start.get(), f);
  // A participle after an infinitive ("haber visto") continues the group to its left, so it is
  // claimed without a priority of its own. By now end already covers the run of verbs; start has
  // not moved.
  if (r.token_is(before, u.verb) && r.token_is(before, u.inf) && r.token_is(cand, u.past_part)) return true;
  // The verb directly after a relative word belongs to that word's clause, so no break is set
  // between the two.
  if (r.token_is(before, u.relpro)) return true;
  uint32_t at = start.get();
  uint32_t t = before;
  // The steps follow Spanish word order from the verb leftwards: any number of object pronouns,
  // then at most one adverb, then at most one negation. For "no siempre lo dice" the mark passes
  // "lo", "siempre" and "no" in turn. Testing in another order would stop too early and cut the
  // group.
  while (r.token_is(t, u.pro) && r.token_is(t, u.obj)) {
    at = rvm::tok_left(t);
    t = word_before(r, u.word, at, f);
  }
  if (r.token_is(t, u.adv)) {
    at = rvm::tok_left(t);
    t = word_before(r, u.word, at, f);
  }
  if (r.token_is(t, u.neg)) at = rvm::tok_left(t);
  start.set(r, at);
  // The head of the phrase is judged from the widened mark, not from the verb: "no lo dice" at the
  // start of a phrase counts as its head although two words stand before the verb.
  if (r.boundary_over_marks(r.context(at, u.word, rvm::Dir::left), u.word, u.phrase, rvm::Dir::left)) {
    prio.set(r, int16_t{2});
  } else if (!r.token_is_any(last, u.ser, u.estar)) {
    prio.set(r, int16_t{4});
  } else {
    // Two words are needed after the copula. When a noun or adjective comes next and a
    // non-infinitive verb after it, the priority is 0; in every other case, including the end of
    // the phrase, it is 5.
    const uint32_t next = word_after(r, u.word, rvm::tok_right(last), f);
    const uint32_t then = next == 0 ? 0 : word_after(r, u.word, rvm::tok_right(next), f);
    prio.set(r, static_cast<int16_t>(r.token_is_any(next, u.noun, u.adj, u.noun_adj) && finite(then) ? 0 : 5));
  }
  return true;
}

#define RELPRO_USES(X)                              \
  X(Stream, inp, "inp")                             \
  X(Stream, word, "word")                           \
  X(Stream, phrase, "inton_phr")                    \
  X(Field, stress_level, "word.stress_level")       \
  X(Value, relpro, "word.category=relpro")          \
  X(Value, hay, "word.subcat=hay")                  \
  X(Value, indic, "word.subcat=indic")              \
  X(Value, noun, "word.category=noun")              \
  X(Value, adj, "word.category=adj")                \
  X(Value, noun_adj, "word.category=noun_adj")      \
  X(Value, det, "word.category=det")                \
  X(Value, pro, "word.category=pro")                \
  X(Value, subj, "word.subcat=subj")                \
  X(Value, obj, "word.subcat=obj")                  \
  X(Value, prep, "word.category=prep")              \
  X(Value, del, "word.clitic=del")                  \
  X(Value, al, "word.clitic=al")                    \
  X(Value, comparative, "word.subcat=comparative")  \
  X(Value, mucho, "word.subcat=mucho")              \
  X(Value, verb, "word.category=verb")              \
  X(Value, inf, "word.subcat=inf")                  \
  X(Value, ser, "word.subcat=ser")                  \
  X(Text, que, "phrasing.relative_que")             \
  X(Text, para, "phrasing.relative_para")
RVM_USES(RelproUses, RELPRO_USES);

// A relative word opens a clause, except after "hay" or an indicative
// verb, after an unstressed article or a subject pronoun ("lo que", "yo
// que") and in "el libro que leí" where the clause is short; the
// prepositions, an object pronoun, a comparative or a form of ser before
// it go with it.
bool relpro(rvm::Rule& r, const RelproUses& u, PtrVar start, PtrVar end, PtrVar, PtrVar, ShortVar prio) {
  const int32_t f = u.phrase;
  const uint32_t cand = word_after(r, u.word, start.get());
  if (!r.token_is(cand, u.relpro)) return false;
  const uint32_t before = word_before(r, u.word, start.get(), f);
  // Answering true without touching prio claims the word, so no later detector is asked, and
  // leaves the priority as it came in. The other early returns of this rule that set no priority
  // work the same way.
  if (r.token_is(before, u.hay) || r.token_is(before, u.indic)) return true;
  const std::vector<uint32_t> letters = letters_of(r, u.inp, cand);
  // "el que", "los que", "yo que".
  {
    // One noun may stand between the article and the relative word. In "el libro que" the word
    // before is "libro", so t moves on to "el"; if its stress level is negative, the rule ends
    // here and the next block is not reached. That block therefore serves nouns with no determiner
    // or a stressed one.
    uint32_t t = before;
    if (r.token_is(t, u.noun)) t = word_before(r, u.word, rvm::tok_left(t), f);
    const bool opener = (r.token_is(t, u.det) && r.field(t, u.stress_level) < 0) ||
                        (r.token_is(t, u.pro) && r.token_is(t, u.subj));
    if (opener && begins_with(r, letters, u.que)) return true;
  }
  // "el libro que leí": a noun, then que and a finite verb that ends the
  // clause.
  if (r.token_is_any(before, u.noun, u.adj, u.noun_adj) && spelled(r, letters, u.que)) {
    // A preposition before the noun blocks the short clause, but "del" and "al" do not, although
    // they too carry the preposition category.
    const uint32_t prior = word_before(r, u.word, rvm::tok_left(before), f);
    const bool blocked = r.token_is(prior, u.prep) && !r.token_is_any(prior, u.del, u.al);
    // One comparative or object pronoun may stand between que and its verb: in "libros que lo
    // explican", t moves from "lo" to "explican".
    uint32_t t = word_after(r, u.word, rvm::tok_right(cand), f);
    if (r.token_is(t, u.comparative) || (r.token_is(t, u.pro) && r.token_is(t, u.obj)))
      t = word_after(r, u.word, rvm::tok_right(t), f);
    const bool finite = r.token_is(t, u.verb) && !r.token_is(t, u.inf);
    const uint32_t after = finite ? word_after(r, u.word, rvm::tok_right(t), f) : 0;
    // The clause counts as short unless an infinitive follows the verb. "libros que leí" takes
    // "leí" into the candidate and sets no break, while "libros que quiero leer" goes on to the
    // general cases below.
    if (!blocked && finite && !(r.token_is(after, u.verb) && r.token_is(after, u.inf))) {
      end.set(r, rvm::tok_right(t));
      return true;
    }
  }
  uint32_t at = start.get();
  // These words are stepped over before prepositions are looked for, so that a preposition
  // standing before them is still found. For "mucho más que" the mark passes "más" and then
  // "mucho".
  if (r.token_is(before, u.pro) && r.token_is(before, u.obj)) {
    at = rvm::tok_left(before);
  } else if (r.token_is(before, u.comparative)) {
    at = rvm::tok_left(before);
    const uint32_t t = word_before(r, u.word, at, f);
    if (r.token_is(t, u.mucho)) at = rvm::tok_left(t);
  }
  uint32_t t = word_before(r, u.word, at, f);
  if (r.token_is(t, u.prep)) {
    // Every preposition in a row is taken in, and the first of the run, now at the mark, chooses
    // the priority: a word beginning with "para" gives -2, a falling phrase, and any other gives
    // 3.
    while (r.token_is(t, u.prep)) {
      at = rvm::tok_left(t);
      t = word_before(r, u.word, at, f);
    }
    start.set(r, at);
    const bool weak = begins_with(r, letters_of(r, u.inp, word_after(r, u.word, at)), u.para);
    prio.set(r, static_cast<int16_t>(weak ? -2 : 3));
    return true;
  }
  // Reached only when no preposition stands there. The form of ser joins the candidate, so the
  // break falls before it and not between it and the relative word.
  if (r.token_is(t, u.verb) && r.token_is(t, u.ser)) {
    start.set(r, rvm::tok_left(t));
    prio.set(r, int16_t{2});
    return true;
  }
  start.set(r, at);
  const uint32_t next = word_after(r, u.word, rvm::tok_right(cand), f);
  // A subject word right after the relative, as in "que yo", makes the phrase before the break
  // fall (-2); otherwise the break is a rising 3.
  prio.set(r, static_cast<int16_t>(r.token_is(next, u.subj) ? -2 : 3));
  return true;
}

#define COORD_USES(X)                               \
  X(Stream, inp, "inp")                             \
  X(Stream, word, "word")                           \
  X(Stream, phrase, "inton_phr")                    \
  X(Field, category, "word.category")               \
  X(Field, subcat, "word.subcat")                   \
  X(Value, coord, "word.subcat=coord")              \
  X(Value, undefined, "word.subcat=undefined")      \
  X(Value, verb, "word.category=verb")              \
  X(Value, aux, "word.category=aux")                \
  X(Value, inf, "word.subcat=inf")                  \
  X(Value, adv, "word.category=adv")                \
  X(Value, adj, "word.category=adj")                \
  X(Value, prep, "word.category=prep")              \
  X(Value, pro, "word.category=pro")                \
  X(Value, noun, "word.category=noun")              \
  X(Value, subj, "word.subcat=subj")                \
  X(Value, obj, "word.subcat=obj")                  \
  X(Value, sg, "word.number=sg")                    \
  X(Value, pl, "word.number=pl")                    \
  X(Value, num, "word.subcat=num")                  \
  X(Text, ni, "phrasing.coord_ni")                  \
  X(Text, pero, "phrasing.coord_pero")              \
  X(Text, sino, "phrasing.coord_sino")              \
  X(Text, y, "phrasing.coord_y")                    \
  X(Text, e, "phrasing.coord_e")                    \
  X(Text, o, "phrasing.coord_o")                    \
  X(Text, u_, "phrasing.coord_u")                   \
  X(Text, menos, "phrasing.coord_menos")            \
  X(Text, sea, "phrasing.coord_sea")                \
  X(Rule, coordinated, "coordinated_NPs")           \
  X(Rule, begins_verb, "begins_verb_phrase")
RVM_USES(CoordUses, COORD_USES);

// A coordinator: a break before it, graded by what it joins, or none where
// it joins two words or noun phrases of one kind.
bool coord_conj(rvm::Rule& r, const CoordUses& u, PtrVar start, PtrVar end, PtrVar lw1_start, PtrVar, PtrVar,
                PtrVar, PtrVar rw2_start, PtrVar, ShortVar prio) {
  // The tests run from the particular to the general and the first that fits ends the rule, so
  // their order is part of the result. Where two like things are joined, the rule answers true and
  // leaves prio as it came in. The caller returns at once on true, so neither the left context nor
  // the entry rule adjusts a coordinator's break.
  const int32_t f = u.phrase;
  const uint32_t cand = word_after(r, u.word, start.get());
  if (!r.token_is(cand, u.coord)) return false;
  const uint32_t left = word_before(r, u.word, start.get(), f);
  const uint32_t right = word_after(r, u.word, rvm::tok_right(cand), f);
  const std::vector<uint32_t> letters = letters_of(r, u.inp, cand);
  // A priority the caller already holds is kept; only 0 is raised to 4.
  auto weak_default = [&] {
    if (prio.get() == 0) prio.set(r, int16_t{4});
    return true;
  };
  // At the head of a phrase the coordinator gets 2 whatever it joins. This comes before the
  // spelling tests, because there is no word to its left for them to compare.
  if (r.boundary_over_marks(r.context(start.get(), u.word, rvm::Dir::left), u.word, u.phrase, rvm::Dir::left))
    return prio.set(r, int16_t{2});
  if (spelled(r, letters, u.ni)) {
    if ((r.token_is(right, u.verb) && !r.token_is(right, u.inf)) || r.token_is(right, u.aux))
      return prio.set(r, int16_t{2});
    return weak_default();
  }
  // Two adverbs or two adjectives give 3 ("pobre pero honrado"), two prepositions the weak
  // default, and everything else, a clause on the right included, a falling -2.
  if (spelled(r, letters, u.pero) || spelled(r, letters, u.sino)) {
    if ((r.token_is(left, u.adv) && r.token_is(right, u.adv)) || (r.token_is(left, u.adj) && r.token_is(right, u.adj)))
      return prio.set(r, int16_t{3});
    if (r.token_is(left, u.prep) && r.token_is(right, u.prep)) return weak_default();
    return prio.set(r, int16_t{-2});
  }
  // A missing neighbour is never the same as anything, so a coordinator at the edge of its phrase
  // cannot pass as joining two equal words.
  auto same = [&](const rvm::use::Field& fld) {
    return left != 0 && right != 0 && r.field(left, fld) == r.field(right, fld);
  };
  if (r.token_is(right, u.pro)) {
    // A pronoun on the right is settled entirely in this block. Like subcategories on both sides,
    // or nothing after the pronoun in the phrase, leave the priority alone; a left word that is
    // neither noun nor pronoun gives 2.
    if (lw1_start.get() != 0 && same(u.subcat)) return true;
    if (rw2_start.get() == 0) return true;
    if (!r.token_is(left, u.noun) && !r.token_is(left, u.pro)) return prio.set(r, int16_t{2});
    // A coordinated subject: "Juan y yo fuimos ...".
    if (r.token_is(right, u.subj) && r.token_is(right, u.sg)) {
      // In "Juan y yo lo vimos" t first finds "lo", steps over it and reaches "vimos". The plural
      // verb after a singular pronoun shows that both names are its subject; if begins_verb_phrase
      // also accepts the mark after the verb, no break is set, else the falling -2 below applies.
      uint32_t t = word_after(r, u.word, rvm::tok_right(right), f);
      if (r.token_is(t, u.pro) && r.token_is(t, u.obj)) t = word_after(r, u.word, rvm::tok_right(t), f);
      if (r.token_is_any(t, u.verb, u.aux) && r.token_is(t, u.pl)) {
        const PtrVar after = r.ptr_local(rvm::tok_right(t));
        if (r.call(u.begins_verb, after)) return true;
      }
    }
    return prio.set(r, int16_t{-2});
  }
  if (r.token_is(left, u.verb) && r.token_is(right, u.verb)) {
    // Two verbs of the same subcategory stay together: end moves past the second, so the candidate
    // covers coordinator and verb, and prio is not touched. Verbs of different subcategories are
    // parted by a falling break.
    if (same(u.subcat)) return end.set(r, rvm::tok_right(right));
    return prio.set(r, int16_t{-2});
  }
  if (same(u.category)) return true;
  // Two words without a subcategory would compare as equal, so undefined is excluded before the
  // subcategories are compared.
  if (left != 0 && !r.token_is(left, u.undefined) && same(u.subcat)) return true;
  if (r.call(u.coordinated, start, end)) return true;
  // By now like words and like noun phrases have been dealt with. What is left for "y" and "e" are
  // two number words, as in "treinta y dos", which stay joined, and unlike things, which are
  // parted by a falling break.
  if (spelled(r, letters, u.y) || spelled(r, letters, u.e)) {
    if (r.token_is(left, u.num) && r.token_is(right, u.num)) return true;
    return prio.set(r, int16_t{-2});
  }
  if (begins_with(r, letters, u.o) || begins_with(r, letters, u.u_)) {
    // "o sea", "más o menos": no break.
    const std::vector<uint32_t> next = letters_of(r, u.inp, right);
    if (begins_with(r, next, u.menos) || begins_with(r, next, u.sea)) return true;
    return prio.set(r, int16_t{2});
  }
  return weak_default();
}

#define COORDINATED_USES(X)                         \
  X(Stream, word, "word")                           \
  X(Stream, phrase, "inton_phr")                    \
  X(Value, de, "word.subcat=de")                    \
  X(Value, a, "word.subcat=a")                      \
  X(Value, del, "word.clitic=del")                  \
  X(Value, al, "word.clitic=al")                    \
  X(Value, det, "word.category=det")                \
  X(Value, noun, "word.category=noun")              \
  X(Value, pro, "word.category=pro")                \
  X(Value, adj, "word.category=adj")                \
  X(Value, prop_name, "word.subcat=prop_name")      \
  X(Value, prep, "word.category=prep")              \
  X(Rule, same_inp, "same_inp")
RVM_USES(CoordinatedUses, COORDINATED_USES);

// Two noun phrases of one shape either side of the conjunction: "de
// noche y de día", "la casa y el jardín", "a los niños y a las niñas".
bool coordinated_NPs(rvm::Rule& r, const CoordinatedUses& u, PtrVar conj_start, PtrVar conj_end) {
  // Reads up to three words outwards on each side, numbered from the conjunction: in "de noche y
  // de día" l1 is "noche", l2 "de", r1 "de" and r2 "día". True means the two sides match and the
  // coordinator needs no break; nothing is written either way.
  const int32_t f = u.phrase;
  const uint32_t l1 = word_before(r, u.word, conj_start.get(), f);
  const uint32_t l2 = l1 == 0 ? 0 : word_before(r, u.word, rvm::tok_left(l1), f);
  const uint32_t l3 = l2 == 0 ? 0 : word_before(r, u.word, rvm::tok_left(l2), f);
  const uint32_t r1 = word_after(r, u.word, conj_end.get(), f);
  const uint32_t r2 = r1 == 0 ? 0 : word_after(r, u.word, rvm::tok_right(r1), f);
  const uint32_t r3 = r2 == 0 ? 0 : word_after(r, u.word, rvm::tok_right(r2), f);
  auto is = [&](uint32_t t, const rvm::use::Value& v) { return r.token_is(t, v); };
  // "del" holds an article, so on the left it cannot stand for a bare "de". The second shape
  // accepts it instead as preposition and determiner together.
  auto is_de = [&](uint32_t t) { return is(t, u.de) && !is(t, u.del); };
  // 1. de + noun y de + noun.
  if (is(l1, u.noun) && is_de(l2) && (is(r1, u.de) || is(r1, u.del) || is(r1, u.al)) && is(r2, u.noun)) return true;
  // 2. de + det + noun y de (or a) + det + noun; del stands for de + det.
  const bool left_de_det = (is(l2, u.det) && is_de(l3)) || is(l2, u.del);
  // In "del padre y de la madre" l2 is "del" and fills the places of both l2 and l3; on the right
  // the determiner has to be a word of its own, with r2 "la" and r3 "madre".
  if (is(l1, u.noun) && left_de_det && (is(r1, u.de) || is(r1, u.a)) && is(r2, u.det) && is(r3, u.noun)) return true;
  // 3. a + det + noun y a (or de) + det + noun; al stands for a + det.
  const bool left_a_det = (is(l2, u.det) && is(l3, u.a)) || is(l2, u.al);
  if (is(l1, u.noun) && left_a_det && (is(r1, u.a) || is(r1, u.de)) && is(r2, u.det) && is(r3, u.noun)) return true;
  // 4. det + word y det + word.
  const bool left_word = is(l1, u.noun) || is(l1, u.pro) || is(l1, u.prop_name) || is(l1, u.adj);
  // The contracted forms count as determiners on the left only. The right side is also stricter
  // about its second word: an adjective passes as l1 but not as r2.
  const bool left_det = is(l2, u.det) || is(l2, u.del) || is(l2, u.al);
  if (left_word && left_det && is(r1, u.det) && (is(r2, u.noun) || is(r2, u.pro) || is(r2, u.prop_name))) return true;
  // 5. the same preposition before a noun on both sides.
  if (is(l1, u.noun) && is(l2, u.prep) && is(r1, u.prep) && is(r2, u.noun)) {
    // Both words being prepositions is not enough. The marks around each go to same_inp, so that
    // "con leche y con azúcar" can match where "con leche y sin azúcar" should not.
    const PtrVar a = r.ptr_local(rvm::tok_left(l2)), b = r.ptr_local(rvm::tok_right(l2)),
                 c = r.ptr_local(rvm::tok_left(r1)), d = r.ptr_local(rvm::tok_right(r1));
    if (r.call(u.same_inp, a, b, c, d)) return true;
  }
  return false;
}

#define PREP_PHRASE_USES(X)                               \
  X(Stream, inp, "inp")                                   \
  X(Stream, word, "word")                                 \
  X(Fence, phrase, "inton_phr")                           \
  X(Value, letter, "inp.character_type=letter")           \
  X(Value, prep, "word.category=prep")                    \
  X(Value, noun, "word.category=noun")                    \
  X(Value, adj, "word.category=adj")                      \
  X(Value, noun_adj, "word.category=noun_adj")            \
  X(Value, verb, "word.category=verb")                    \
  X(Value, det, "word.category=det")                      \
  X(Value, pro, "word.category=pro")                      \
  X(Value, short_prep, "word.subcat=short")               \
  X(Value, de, "word.subcat=de")                          \
  X(Value, a, "word.subcat=a")                            \
  X(Value, ser, "word.subcat=ser")                        \
  X(Value, inf, "word.subcat=inf")                        \
  X(Value, obj, "word.subcat=obj")                        \
  X(Value, comparative, "word.subcat=comparative")        \
  X(Value, subjunct, "word.subcat=subjunct")              \
  X(Value, del, "word.clitic=del")                        \
  X(Value, al, "word.clitic=al")                          \
  X(Text, A1, "phrasing.entry_a")                         \
  X(Text, A2, "prep_phrase.a_accented")                   \
  X(Text, B, "prep_phrase.gracias")                       \
  X(Text, C, "prep_phrase.fin")                           \
  X(Text, D, "prep_phrase.que")                           \
  X(Text, E1, "prep_phrase.traves")                       \
  X(Text, E2, "prep_phrase.pesar")                        \
  X(Text, F, "prep_phrase.con_prefix")                    \
  X(Text, G, "prep_phrase.aun")                           \
  X(Text, H, "prep_phrase.tras")                          \
  X(Text, I, "prep_phrase.ti")                            \
  X(Text, J, "prep_phrase.con")                           \
  X(Text, K1, "prep_phrase.mi")                           \
  X(Text, K2, "prep_phrase.si")                           \
  X(Text, K3, "prep_phrase.go")                           \
  X(Text, M, "prep_phrase.tal")                           \
  X(Text, N, "prep_phrase.respecto")                      \
  X(Text, O, "prep_phrase.de")                            \
  X(Text, Q, "prep_phrase.antemano")                      \
  X(Text, R, "prep_phrase.comma")                         \
  X(Text, S, "prep_phrase.hecho")                         \
  X(Text, T, "prep_phrase.alguna_manera")                 \
  X(Text, U, "prep_phrase.en")                            \
  X(Text, U1, "prep_phrase.contra")                       \
  X(Text, U2, "prep_phrase.cuanto")                       \
  X(Text, U3, "prep_phrase.lugar")                        \
  X(Text, U4, "prep_phrase.vez")                          \
  X(Text, Y, "prep_phrase.para")                          \
  X(Text, Z, "prep_phrase.por")                           \
  X(Text, Z1, "prep_phrase.lo")                           \
  X(Text, Z2, "prep_phrase.menos")                        \
  X(Text, Z3, "prep_phrase.general")                      \
  X(Text, AA1, "prep_phrase.supuesto")                    \
  X(Text, AA2, "prep_phrase.lo_tanto")                    \
  X(Text, AC, "prep_phrase.otra")                         \
  X(Text, AD, "prep_phrase.parte")                        \
  X(Text, AE, "prep_phrase.sin")                          \
  X(Set, governed, "prep_phrase.verbs_governing")         \
  X(Set, governed_en, "prep_phrase.verbs_governing_en")   \
  X(Rule, mark_word_stress, "mark_word_stress")
RVM_USES(PrepPhraseUses, PREP_PHRASE_USES);

// The characters from a mark on, at most n of them.
std::vector<uint32_t> chars_from(const rvm::Rule& r, int32_t inp, uint32_t from, std::size_t n) {
  // Marks met on the way are passed over without counting towards n. The walk does not stop at a
  // word's end, so a literal of several words can be compared with the result, which is shorter
  // than n when the input runs out.
  std::vector<uint32_t> out;
  for (uint32_t x = from; x != 0 && out.size() < n;) {
    const uint32_t t = r.step(x, inp);
    if (t == 0) break;
    if (rvm::is_mark(t)) {
      x = t;
      continue;
    }
    out.push_back(t);
    x = rvm::tok_right(t);
  }
  return out;
}

// The break before a preposition: which expressions it opens ("a pesar
// de", "con respecto a", "por lo general"), which go with the word before
// ("gracias a", "aun con"), and which make no break (after a verb that
// governs the preposition, "para ti"). A break at the head of an
// intonation phrase is a strong one whatever the preposition, and the
// candidate takes in the prepositions after it.
bool prep_phrase(rvm::Rule& r, const PrepPhraseUses& u, PtrVar start, PtrVar end, PtrVar prev_start, PtrVar,
                 PtrVar next_start, PtrVar, ShortVar prio) {
  // The candidate is w, with v and v2 to its left and x, x2 and x3 to its right, each 0 when its
  // phrase has no such word. The expressions below are recognised from these six words.
  const uint32_t w = word_after(r, u.word, start.get());
  if (!r.token_is(w, u.prep)) return false;
  const uint32_t v = prev_start.get() == 0 ? 0 : word_after(r, u.word, prev_start.get());
  const uint32_t v2 = v == 0 ? 0 : word_before(r, u.word, rvm::tok_left(v), u.phrase);
  const uint32_t x = next_start.get() == 0 ? 0 : word_after(r, u.word, next_start.get());
  auto after = [&](uint32_t t) { return t == 0 ? 0u : word_after(r, u.word, rvm::tok_right(t), u.phrase); };
  const uint32_t x2 = after(x), x3 = after(x2);
  auto letters = [&](uint32_t t) { return letters_of(r, u.inp, t); };
  auto is = [&](uint32_t t, const rvm::use::Text& lit) { return t != 0 && spelled(r, letters(t), lit); };
  const std::vector<uint32_t> wl = letters(w);
  auto short_prep = [&](uint32_t t) { return r.token_is_any(t, u.short_prep, u.de, u.a); };
  // Object pronouns are left out: a preposition before one does not open a phrase as it does
  // before a noun.
  auto nominal = [&](uint32_t t) {
    return r.token_is_any(t, u.noun, u.adj) || (r.token_is(t, u.pro) && !r.token_is(t, u.obj));
  };
  auto set_prio = [&](int16_t p) { prio.set(r, p); };
  auto end_at = [&](uint32_t t) { end.set(r, rvm::tok_right(t)); };
  // The first n characters from a word's start spell the literal; with
  // at_word_end, they end where a word ends: that word, else 0.
  auto spells_from = [&](uint32_t t, const rvm::use::Text& lit, bool at_word_end) -> uint32_t {
    if (t == 0) return 0;
    // Tokens are compared, not letters, so an equal letter elsewhere cannot match. For "alguna
    // manera" the last token is the final "a" of the second word: the loop passes "alguna" and
    // returns "manera". In "alguna maneras" that token lies inside the word and the loop breaks
    // off, so a caller that asks for a word end gets 0.
    const std::vector<uint32_t> c = chars_from(r, u.inp, rvm::tok_left(t), static_cast<std::size_t>(lit.count));
    if (!spells_at(r, c, 0, lit)) return 0;
    for (uint32_t k = t; k != 0; k = after(k)) {
      const std::vector<uint32_t> kl = letters(k);
      if (!kl.empty() && kl.back() == c.back()) return k;
      if (!kl.empty() && std::find(kl.begin(), kl.end(), c.back()) != kl.end()) break;
    }
    return at_word_end ? 0 : t;
  };
  // A run of three letters or more at the start of the word is in the
  // set, the longest first.
  auto stem_in = [&](uint32_t t, const rvm::use::Set& set) {
    // Inflected verbs are matched by their beginnings: a word of five letters is tried with 5, 4
    // and then 3. A shorter word than three never enters the loop, which also keeps the unsigned n
    // from passing below zero.
    const std::vector<uint32_t> l = letters(t);
    const PtrVar from = r.ptr_local(t == 0 ? 0 : rvm::tok_left(t)), to = r.ptr_local();
    for (std::size_t n = l.size(); n >= 3; --n) {
      to.set(r, rvm::tok_right(l[n - 1]));
      if (r.in_set(set, u.inp, from, to)) return true;
    }
    return false;
  };

  // The lambda only picks the case: its returns lead to the common tail below, where the head of
  // the phrase and the following prepositions are still handled. A case that must skip that tail
  // sets at_once.
  bool at_once = false;
  [&] {
    // "libros de historia de España": a chain of short prepositions.
    if (r.token_is_any(v, u.noun, u.adj, u.noun_adj) && r.token_is(v2, u.prep) && short_prep(v2) &&
        !r.token_is_any(v2, u.del, u.al) && short_prep(w))
      return;
    // The fixed expressions come before the test for a verb, so "a pesar de" after a verb still
    // gets its break. "gracias a" grows to the left by moving start, the others to the right by
    // moving end. Any other "a" after a verb ends the whole rule with the priority unchanged.
    if (spelled(r, wl, u.A1) || spelled(r, wl, u.A2)) {
      if (is(v, u.B)) {
        start.set(r, prev_start.get());
        return set_prio(2);
      }
      if (is(x, u.C) && r.token_is(x2, u.de) && is(x3, u.D)) {
        end_at(x3);
        return set_prio(2);
      }
      if ((is(x, u.E1) || is(x, u.E2)) && r.token_is(x2, u.de)) {
        end_at(x2);
        return set_prio(4);
      }
      if (r.token_is(v, u.verb)) at_once = true;
      return;
    }
    if (begins_with(r, wl, u.F) && is(v, u.G)) {
      start.set(r, prev_start.get());
      set_prio(2);
      const PtrVar at = r.ptr_local(rvm::tok_left(v));
      r.call(u.mark_word_stress, at, r.int_local(0));
      return;
    }
    if (spelled(r, wl, u.H) && x != 0) {
      if (is(x, u.I)) {
        end_at(x);
        return set_prio(4);
      }
      if (r.token_is(x, u.ser)) {
        end_at(x);
        return set_prio(-4);
      }
      return set_prio(0);
    }
    // Besides "con" itself this accepts conmigo, contigo and consigo: seven letters are the three
    // of "con" plus four, with "mi", "ti" or "si" at place 3 and "go" at the end. The length test
    // keeps out longer words that share the beginning.
    const bool j_form = spelled(r, wl, u.J) ||
                        (wl.size() == static_cast<std::size_t>(u.J.count + 4) && begins_with(r, wl, u.J) &&
                         (spells_at(r, wl, 3, u.K1) || spells_at(r, wl, 3, u.I) || spells_at(r, wl, 3, u.K2)) &&
                         ends_in(r, wl, u.K3));
    if (j_form) {
      if (is(x, u.M)) {
        end_at(x);
        return set_prio(2);
      }
      if (const uint32_t k = spells_from(x, u.N, true); k != 0) {
        end_at(k);
        return set_prio(4);
      }
      // With no word before it the preposition gets 4. After a word whose stem is in the governing
      // set the priority is left alone; after any other verb it is 4, and after anything else 0.
      if (v == 0) return set_prio(4);
      if (stem_in(v, u.governed)) return;
      return set_prio(r.token_is(v, u.verb) ? 4 : 0);
    }
    if (spelled(r, wl, u.O)) {
      if (x == 0) return;
      if (spells_from(x, u.Q, false) != 0) {
        // Only before the comma: otherwise the expression is no phrase
        // of its own and the preposition is read as any other.
        const std::vector<uint32_t> c = chars_from(r, u.inp, rvm::tok_left(x), static_cast<std::size_t>(u.Q.count) + 1);
        // "antemano" has eight letters, so nine characters are fetched and the ninth has to be the
        // comma. End is put before the comma, which stays outside the candidate. Without it,
        // control leaves this block and reaches the general test at the end, whereas any other
        // "de" returns from the branch below.
        if (c.size() == static_cast<std::size_t>(u.Q.count) + 1 && r.token_named(c.back(), u.R)) {
          end.set(r, rvm::tok_left(c.back()));
          return set_prio(2);
        }
      } else {
        if (const uint32_t k = spells_from(x, u.S, true); k != 0) {
          end_at(k);
          return set_prio(2);
        }
        if (const uint32_t k = spells_from(x, u.T, true); k != 0) {
          end_at(k);
          return set_prio(4);
        }
        return;
      }
    }
    if (spelled(r, wl, u.U)) {
      if (x == 0) return;
      if ((is(x, u.U1) || is(x, u.U2) || is(x, u.U3) || is(x, u.U4)) && r.token_is(x2, u.prep) && short_prep(x2))
        return set_prio(2);
      if (r.token_is(v, u.verb)) {
        if (r.token_is(x, u.verb) && r.token_is(x, u.inf)) {
          end_at(x);
          return set_prio(4);
        }
        // A verb that governs "en" keeps the priority as it came in; after other verbs it is set
        // to 0.
        if (!stem_in(v, u.governed_en)) set_prio(0);
        return;
      }
      return set_prio(0);
    }
    if (begins_with(r, wl, u.Y)) {
      if (r.token_is(v, u.verb) && stem_in(v, u.governed)) return;
      if (r.token_is(x, u.inf)) {
        end_at(x);
        return set_prio(3);
      }
      // One determiner is stepped over to find the head: in "para la casa" x is "la" and x2,
      // "casa", is the word tested.
      const uint32_t head = r.token_is(x, u.det) ? x2 : x;
      if (nominal(head)) set_prio(4);
      return;
    }
    if (begins_with(r, wl, u.Z)) {
      if (is(x, u.Z1) && (is(x2, u.Z2) || is(x2, u.Z3))) {
        end_at(x2);
        return set_prio(3);
      }
      if (is(x, u.I) && nominal(x2)) {
        end_at(x2);
        return set_prio(4);
      }
      if (x != 0 && (spells_from(x, u.AA1, false) != 0 || spells_from(x, u.AA2, false) != 0)) return set_prio(2);
      if (is(x, u.AC) && is(x2, u.AD)) {
        end_at(x2);
        return set_prio(2);
      }
      // "por (más) (dinero) que tenga".
      uint32_t k = x;
      // Each of the two steps is optional. For "por más dinero que tenga" k goes from "más" to
      // "dinero" to "que", and the subjunctive after it closes the candidate, so end falls after
      // "tenga".
      if (r.token_is(k, u.comparative)) k = after(k);
      if (r.token_is_any(k, u.noun, u.adj)) k = after(k);
      if (is(k, u.D) && r.token_is(after(k), u.subjunct)) {
        end_at(after(k));
        return set_prio(2);
      }
      return;
    }
    if (begins_with(r, wl, u.AE)) {
      // "sin duda" at the end of its phrase is said with what it follows.
      if (r.token_is_any(x, u.noun, u.adj, u.noun_adj) && after(x) == 0) {
        at_once = true;
        return;
      }
      return set_prio(2);
    }
    // The weakest break, for a preposition that no case above has settled and that follows a noun,
    // an adjective or a verb. After any other word the priority is not touched.
    if (r.token_is_any(v, u.noun, u.adj, u.noun_adj, u.verb)) set_prio(5);
  }();
  if (at_once) return true;
  // A preposition at the head of its intonation phrase opens a strong
  // break, and the candidate takes in the prepositions that follow it.
  const bool phrase_head = word_before(r, u.word, start.get()) == 0 ||
                           word_before(r, u.word, start.get(), u.phrase) == 0;
  // This overrides whatever the cases chose, a 0 or a negative priority included. The head is
  // judged from start as it now stands, so "gracias a" is at the head when "gracias" is.
  if (phrase_head) set_prio(2);
  auto walk = r.walk();
  // The search starts from end after any widening, so prepositions following a whole expression
  // are taken in too. Each turn moves end past the word just found, which is what brings the loop
  // to its finish.
  for (uint32_t t = word_after(r, u.word, end.get(), u.phrase); r.token_is(t, u.prep);
       t = word_after(r, u.word, end.get(), u.phrase)) {
    walk.step();
    end_at(t);
  }
  return true;
}

}  // namespace

RVM_SHARED(find_lang_potential_phrase);
// The eight locals are the start and end marks of the four neighbour words; another ptr_local in
// the rule has to be counted here.
RVM_SHARED_LOCALS(find_span_potential_phrase, 8);
RVM_SHARED(subord_conj);
RVM_SHARED(noun_phrase);
RVM_SHARED(test_left_context);
RVM_SHARED(misc_phrase);
RVM_SHARED(verb_phrase);
RVM_SHARED(relpro);
RVM_SHARED_LOCALS(prep_phrase, 8);
RVM_SHARED_LOCALS(coord_conj, 2);
// The four are the marks around the two prepositions handed to same_inp.
RVM_SHARED_LOCALS(coordinated_NPs, 4);

}  // namespace eses61::phrasing
