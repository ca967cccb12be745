// The English break finders of a long stretch without punctuation: every
// word before which a reader could pause gets a break priority (1
// obligatory, 2 strong, 3 weaker, 4 weakest) before conjunctions,
// prepositions, subordinators, complementizers, negations, subject
// pronouns and verbs, each in the contexts where a break helps. The walk
// that asks them and the making of the breaks are the common folder's
// (common/phrasing/breaks.cpp).
#include <algorithm>
#include <cstdlib>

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
using lang_common::phrasing::phrase_words::kMaxWords;
using lang_common::phrasing::phrase_words::Reader;
using lang_common::phrasing::phrase_words::start_of;

// An entry gives a kind, the member the code reads through u, and the quoted name that member
// stands for. The Rule entries are the finders asked below, but their order here does not matter:
// the two loops in the function fix the order.
#define ENG_POTENTIAL_USES(X)                     \
  X(Stream, inp, "inp")                           \
  X(Stream, word, "word")                         \
  X(Fence, phrase, "inton_phr")                   \
  X(Ptr, start, "cur_word_start")                 \
  X(Ptr, end, "cur_word_end")                     \
  X(Value, adj, "word.category=adj")              \
  X(Value, det, "word.category=det")              \
  X(Value, noun, "word.category=noun")            \
  X(Value, noun_adj, "word.category=noun_adj")    \
  X(Value, postpos, "word.category=postpos")      \
  X(Value, pro2, "word.category=pro2")            \
  X(Rule, adjacent, "set_adjacent_word_ptrs")     \
  X(Rule, after_be, "phrase_break_after_be")      \
  X(Rule, subord, "subord_conj")                  \
  X(Rule, prep, "prep_phrase")                    \
  X(Rule, wh, "wh_word")                          \
  X(Rule, complementizer, "complementizer")       \
  X(Rule, neg, "neg_phrase")                      \
  X(Rule, left_context, "test_left_context")      \
  X(Rule, coord, "coord_conj")                    \
  X(Rule, subject, "subject_pronoun")             \
  X(Rule, verb, "verb_phrase")                    \
  X(Rule, yet, "yet_phrase")                      \
  X(Rule, misc, "misc_phrase")
RVM_USES(EngPotentialUses, ENG_POTENTIAL_USES);

// Works out whether a break could go before the word at cur_word_start. It returns true as soon as
// one finder claims the word, even when that finder leaves the priority at 0, so a true result
// alone does not mean a break.
bool find_eng_potential_phrase(rvm::Rule& r, const EngPotentialUses& u) {
  Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const uint32_t k = w.after(u.start.get(r));
  // Words of these categories are turned away before the neighbour pointers are set, so the
  // finders below are not run for them.
  if (k == 0 || w.is_any(k, u.adj, u.det, u.noun, u.noun_adj, u.postpos, u.pro2)) return false;
  // One short local holding 2 is passed for both arguments: two neighbours to the left and two to
  // the right. The finders read the pointers this call sets, so it has to come before them.
  const rvm::ShortVar two = r.short_local(2);
  r.call(u.adjacent, two, two);
  if (r.call(u.after_be)) return true;
  // The order matters, since the first finder to return true hides the rest. A word with the as
  // subcat, for instance, is settled by subord_conj and does not reach misc_phrase. These finders
  // are asked however few words are left in the phrase.
  for (const rvm::use::Rule* finder : {&u.subord, &u.prep, &u.wh, &u.complementizer, &u.neg})
    if (r.call(*finder)) {
      // Runs after the finder has chosen its priority, because it reads that priority, may clear
      // or raise it, and may move cur_word_start to an earlier word. Its own result is not used.
      r.call(u.left_context);
      return true;
    }
  // Three more words inside the phrase.
  uint32_t t = k;
  // Starting from word k, takes three steps to the right within the phrase. If k is the fifth of
  // seven words, the third step finds nothing and the search fails, so the finders below need at
  // least three words after k.
  for (int i = 0; i < 3; ++i) {
    t = w.after(end_of(t), u.phrase);
    if (t == 0) return false;
  }
  // No left context test follows these finders, so the priority and pointers they leave are the
  // final ones of this search.
  for (const rvm::use::Rule* finder : {&u.coord, &u.subject, &u.verb, &u.yet, &u.misc})
    if (r.call(*finder)) return true;
  // Nobody claimed the word: the rule fails, which differs from a true result with priority 0.
  return false;
}

// ---------------------------------------------------------------------------
// The break finders. Each looks at word k (between the current word
// pointers) and its neighbours inside the phrase; it fails when the word is
// not its business, and otherwise decides the priority (left at 0 for no
// break, which ends the search).

// The neighbours the finders read, from the pointers the search set.
#define NEIGHBOURS_USES(X)                   \
  X(Stream, inp, "inp")                      \
  X(Stream, word, "word")                    \
  X(Fence, phrase, "inton_phr")              \
  X(Ptr, start, "cur_word_start")            \
  X(Ptr, end, "cur_word_end")                \
  X(Ptr, prev_start, "prev_word_start")      \
  X(Ptr, prev2_start, "prev2_word_start")    \
  X(Ptr, next_start, "next_word_start")      \
  X(Ptr, next2_start, "next2_word_start")    \
  X(Ptr, nil, "nil_ptr")                     \
  X(Short, priority, "break_priority")

// The word being judged (k), the two words before it (p1 the nearer, p2 the farther) and the two
// after it (n1, n2). A value of 0 means there is no such word.
struct Around {
  uint32_t k, p1, p2, n1, n2;
};
// A template because the finders have separate use structs that share the member names of the
// common neighbour list. The neighbour pointers must have been set for the current word before
// this is called.
template <class U>
Around around(rvm::Rule& r, const U& u, const Reader& w) {
  // A pointer equal to nil_ptr marks a neighbour that does not exist and becomes 0. The comparison
  // comes first so that the nil pointer is not used as a place to read a word from.
  auto at = [&](const rvm::use::Ptr& p) { return p.get(r) == u.nil.get(r) ? 0 : w.after(p.get(r)); };
  return {w.after(u.start.get(r)), at(u.prev_start), at(u.prev2_start), at(u.next_start), at(u.next2_start)};
}

// The trailing underscore in and_, or_ and not_ is needed because the bare words are operator
// tokens in C++. Mind the pair so and so_: the first tests the subcat of a word, the second its
// letters.
#define COORD_USES(X)                               \
  NEIGHBOURS_USES(X)                                \
  X(Value, coord, "word.subcat=coord")              \
  X(Value, aux, "word.category=aux")                \
  X(Value, verb, "word.category=verb")              \
  X(Value, be, "word.subcat=be")                    \
  X(Value, auxil, "word.contrac=auxil")             \
  X(Value, negat, "word.contrac=negat")             \
  X(Value, pro, "word.category=pro")                \
  X(Value, obj, "word.subcat=obj")                  \
  X(Value, refl, "word.subcat=refl")                \
  X(Value, noun, "word.category=noun")              \
  X(Value, subj, "word.subcat=subj")                \
  X(Value, sg, "word.number=sg")                    \
  X(Value, as, "word.subcat=as")                    \
  X(Value, comp, "word.category=comp")              \
  X(Value, prep, "word.category=prep")              \
  X(Value, subord, "word.subcat=subord")            \
  X(Value, wh, "word.category=wh")                  \
  X(Value, ed, "word.subcat=ed")                    \
  X(Value, adv, "word.category=adv")                \
  X(Value, det, "word.category=det")                \
  X(Value, adj, "word.category=adj")                \
  X(Value, def, "word.subcat=def")                  \
  X(Value, indef, "word.subcat=indef")              \
  X(Value, ing, "word.subcat=ing")                  \
  X(Value, so, "word.subcat=so")                    \
  X(Value, neg, "word.subcat=neg")                  \
  X(Value, quantif, "word.subcat=quantif")          \
  X(Value, num, "word.subcat=num")                  \
  X(Value, hav, "word.subcat=hav")                  \
  X(Value, quant, "word.category=quant")            \
  X(Value, pro2, "word.category=pro2")              \
  X(Value, one, "word.subcat=one")                  \
  X(Value, other, "word.category=other")            \
  X(Set, fractions, "coord.fractions")              \
  X(Text, nor, "coord.nor")                         \
  X(Text, but, "coord.but")                         \
  X(Text, whereas, "coord.whereas")                 \
  X(Text, and_, "coord.and")                        \
  X(Text, or_, "coord.or")                          \
  X(Text, we, "coord.we")                           \
  X(Text, bread_before, "coord.bread_before")       \
  X(Text, and_butter, "coord.and_butter")           \
  X(Text, a, "coord.a")                             \
  X(Text, n, "coord.n")                             \
  X(Text, so_, "coord.so")                          \
  X(Text, comma, "coord.comma")                     \
  X(Text, more, "coord.more")                       \
  X(Text, fewer, "coord.fewer")                     \
  X(Text, less, "coord.less")                       \
  X(Text, both, "coord.both")                       \
  X(Text, another, "coord.another")                 \
  X(Text, the, "coord.the")                         \
  X(Text, rather, "coord.rather")                   \
  X(Text, not_, "coord.not")                        \
  X(Text, every, "coord.every")                     \
  X(Text, thing_before, "coord.thing_before")       \
  X(Text, y_before, "coord.y_before")               \
  X(Text, ever_before, "coord.ever_before")         \
  X(Text, no_before, "coord.no_before")             \
  X(Text, an_before, "coord.an_before")             \
  X(Text, all_before, "coord.all_before")           \
  X(Rule, clause, "is_clause_indicator")
RVM_USES(CoordUses, COORD_USES);

// Judges a coordinating conjunction by a chain of tests in which the first match returns.
// Particular conjunctions come first, then what follows the word, then the words on both sides,
// then the habits of "and" and "or". Moving a test can change the outcome, since later tests rely
// on earlier ones having returned.
bool coord_conj(rvm::Rule& r, const CoordUses& u) {
  Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const Around a = around(r, u, w);
  if (!w.is(a.k, u.coord)) return false;
  auto give = [&](int16_t p) { return u.priority.set(r, p); };
  // The weakest break is written only while the priority is still 0, so a value already there is
  // kept. give, by contrast, overwrites whatever is there.
  auto weak = [&] { return u.priority.get(r) == 0 ? give(4) : true; };
  auto none = [] { return true; };
  const rvm::PtrVar ns = r.ptr_local(), ne = r.ptr_local();
  // Asks is_clause_indicator about the next word. The rule takes pointer variables, so the bounds
  // of that word are first copied into two locals. With no next word the answer is false and the
  // rule is not called.
  auto clause = [&] {
    if (a.n1 == 0) return false;
    ns.set(r, start_of(a.n1));
    ne.set(r, end_of(a.n1));
    return r.call(u.clause, ns, ne);
  };
  const uint32_t ks = start_of(a.k);
  // 1-3: the conjunctions known by their letters.
  if (w.begins(a.k, u.nor)) {
    // After "nor", a verb or auxiliary gives 2, as in "nor did he". Otherwise a clause indicator
    // gives 2 and anything else the weak 4.
    if (w.is_any(a.n1, u.aux, u.verb)) return give(2);
    return clause() ? give(2) : weak();
  }
  // "but" gets a strong break unless one of the tests below recognises a use where it binds to its
  // neighbours.
  if (w.begins(a.k, u.but)) {
    // After a number or a form of have, "but" stays attached, as in "have but one".
    if (w.is_any(a.p1, u.num, u.hav)) return none();
    // After a verb, "but" in the sense of "only" or "nothing other than" takes no break when a
    // listed word follows. In the first alternative the two pieces must follow one another and end
    // exactly at the end of the next word, so a longer word with the same beginning does not
    // match.
    if (w.is(a.p1, u.verb) && a.n1 != 0 &&
        ((w.begins(a.n1, u.a) && w.begins_at(w.b.get(), u.n) && w.ends_at(w.b.get(), end_of(a.n1))) ||
         w.spells(a.n1, u.the) ||
         w.spells(a.n1, u.rather) || w.spells(a.n1, u.not_)))
      return none();
    // An object or reflexive pronoun cannot start a clause, so "but me" and "but himself" stay
    // with what precedes.
    if (w.is(a.n1, u.pro) && w.is_any(a.n1, u.obj, u.refl)) return none();
    if (w.is(a.p1, u.adv) && w.is(a.n1, u.adv)) return none();
    // Like words on both sides make a contrast inside one phrase: "small but strong" gets the weak
    // 4 instead of the 2 at the end of this block.
    if (w.is(a.p1, u.prep) && w.is(a.n1, u.prep)) return weak();
    if (w.is(a.p1, u.adj) && w.is(a.n1, u.adj)) return weak();
    if (w.is(a.p1, u.noun) && w.is(a.p2, u.quant)) return none();
    // Words beginning with "every" are let through so that the letter tests below can tell them
    // apart. "everything but" is caught there and gets no break, while "everyone but" does not
    // match and reaches the strong 2.
    if (w.is(a.p1, u.pro2) && !w.begins(a.p1, u.every)) return none();
    // "everything but", "nothing but", "anything but", "all but".
    if (w.ends_before(ks, u.thing_before)) {
      // m keeps the place where "thing" begins. The three tries each start again from it, which is
      // why the "y" piece is matched twice: for "everything" the pieces found leftwards are
      // "thing", "y", "ever", and for "anything" they are "thing", "y", "an".
      const uint32_t m = w.b.get();
      if ((w.ends_before(m, u.y_before) && w.ends_before(w.b.get(), u.ever_before)) || w.ends_before(m, u.no_before) ||
          (w.ends_before(m, u.y_before) && w.ends_before(w.b.get(), u.an_before)))
        return none();
    }
    if (w.ends_before(ks, u.all_before)) return none();
    // What remains is taken as a "but" that joins clauses.
    return give(2);
  }
  if (w.begins(a.k, u.whereas)) return give(2);
  // 4-6: what follows.
  if (w.is(a.n1, u.be) && w.is(a.n1, u.auxil)) return give(2);
  // A pronoun after the conjunction is settled completely here: each path returns, so the clause
  // test below is not asked about pronouns.
  if (w.is(a.n1, u.pro)) {
    if (w.is_any(a.n1, u.obj, u.refl)) return none();
    if (w.begins(a.n1, u.we)) return give(2);
    // The check for a missing left word has to be explicit, because the category test is negated
    // and no word is not the same as a word of another category.
    if (a.p1 != 0 && !w.is_any(a.p1, u.noun, u.pro)) return give(2);
    if (w.is(a.p1, u.obj)) return give(2);
    // A singular subject pronoun followed by a singular verb or auxiliary starts a new clause, as
    // in "and she sings". Both agreement marks are needed; otherwise the pronoun ends up without a
    // break.
    if (w.is(a.n1, u.subj) && w.is(a.n1, u.sg) && w.is_any(a.n2, u.aux, u.verb) && w.is(a.n2, u.sg)) return give(2);
    return none();
  }
  // Placed after the pronoun block and ahead of the pattern tests, so a next word that indicates a
  // clause gets 2 whatever stands on the left.
  if (clause()) return give(2);
  // 7: a fixed pair ("bread and butter").
  if (w.ends_before(ks, u.bread_before) && w.begins_at(ks, u.and_butter)) return none();
  // 8-9.
  if (w.is(a.n1, u.negat)) return give(2);
  // A next word of one of these kinds begins a new constituent or clause, so the break is strong
  // without looking at the left side.
  if (w.is_any(a.n1, u.as, u.aux, u.comp, u.prep, u.subord, u.verb, u.wh)) return give(2);
  // 10-13: the words on both sides.
  if (w.is(a.p1, u.ed) && w.is(a.n1, u.ed)) return weak();
  // The test for two ed forms above must stay ahead of this one. In "walked and talked" the left
  // word is also a verb, and here it would get 2 instead of the weak 4.
  if (w.is_any(a.p1, u.adv, u.aux, u.obj, u.verb)) return give(2);
  const bool is_and = w.begins(a.k, u.and_);
  // Two parallel pairs of article and adjective. "the old and the new" has the same kind of
  // article twice and is kept together; "the old and a new" mixes definite and indefinite and gets
  // 2.
  if (w.is(a.p2, u.det) && w.is(a.p1, u.adj) && is_and && w.is(a.n1, u.det) && w.is(a.n2, u.adj)) {
    if ((w.is(a.p2, u.def) && w.is(a.n1, u.def)) || (w.is(a.p2, u.indef) && w.is(a.n1, u.indef))) return none();
    return give(2);
  }
  // An adjective or ing form on the left with neither on the right means that the two sides are
  // not parallel. When both sides qualify, the word falls through to the tests for "and" and "or".
  if (w.is_any(a.p1, u.adj, u.ing) && !w.is_any(a.n1, u.adj, u.ing)) return give(2);
  // 14: and.
  if (is_and) {
    // These openers start a fresh group after "and", so they outrank the number tests that follow.
    if (w.is_any(a.n1, u.so, u.neg, u.quantif)) return give(2);
    // Spoken numbers are kept whole: "two and three" has a number on each side and gets no break.
    if (w.is(a.p1, u.num)) {
      if (w.is(a.n1, u.num)) return none();
      // Accepts the next word as an article when it is the first piece alone or the first piece
      // followed by the second, in both cases ending exactly at the word's end. That shuts out
      // longer words that merely begin the same way.
      const bool article = w.begins(a.n1, u.a) &&
                           (w.ends_at(w.b.get(), end_of(a.n1)) ||
                            (w.begins_at(w.b.get(), u.n) && w.ends_at(w.b.get(), end_of(a.n1))));
      // With the article as n1, the word to look up is n2. For "two and a half", p1 is "two", n1
      // is "a" and n2 is "half", so there is no break if "half" is in the fraction set. Other
      // words after the article get the weak 4.
      if (article && w.word_in(u.fractions, a.n2)) return none();
      return weak();
    }
    return weak();
  }
  // 15: or.
  if (w.begins(a.k, u.or_)) {
    if (w.spells(a.n1, u.so_)) return none();
    // The next word may carry on with a comma straight after "so"; the exact spelling test above
    // would not accept that form.
    if (w.begins(a.n1, u.so_) && w.begins_at(w.b.get(), u.comma)) return none();
    if (w.is(a.n1, u.neg)) return give(2);
    // Fixed endings such as "or more" and "or less" belong to the amount before them, so no break
    // separates them.
    for (const rvm::use::Text* t : {&u.more, &u.fewer, &u.less, &u.both})
      if (w.spells(a.n1, *t)) return none();
    // A next word with the so subcat that the letter tests did not catch. There is no break, but
    // cur_word_end moves past it so that both words are covered together.
    if (w.is(a.n1, u.so)) {
      u.end.set(r, end_of(a.n1));
      return none();
    }
    // Keeps "someone or other", "or the other" and "or another" in one piece. The first form needs
    // a suitable word on the left; the other two look only to the right.
    if ((w.is_any(a.p1, u.pro2, u.one) && w.is(a.n1, u.other)) || (w.is(a.n1, u.def) && w.is(a.n2, u.other)) ||
        w.spells(a.n1, u.another))
      return none();
    return weak();
  }
  // A coordinator that no test has settled still gets the weak break if the priority is 0.
  return weak();
}

#define PREP_USES(X)                                \
  NEIGHBOURS_USES(X)                                \
  X(Value, prep, "word.category=prep")              \
  X(Value, not_, "word.category=not")               \
  X(Value, be, "word.subcat=be")                    \
  X(Value, comp, "word.category=comp")              \
  X(Value, verb, "word.category=verb")              \
  X(Value, noun, "word.category=noun")              \
  X(Value, ing, "word.subcat=ing")                  \
  X(Value, subj, "word.subcat=subj")                \
  X(Value, pro, "word.category=pro")                \
  X(Value, pro2, "word.category=pro2")              \
  X(Value, wh, "word.category=wh")                  \
  X(Value, of, "word.subcat=of")                    \
  X(Value, inf, "word.subcat=inf")                  \
  X(Value, adv, "word.category=adv")                \
  X(Text, except, "prep.except")                    \
  X(Text, for_, "prep.for")                         \
  X(Text, whether, "prep.whether")                  \
  X(Text, blank_whether, "prep.blank_whether")      \
  X(Text, before, "prep.before")                    \
  X(Text, after, "prep.after")                      \
  X(Text, look_before, "prep.look_before")          \
  X(Text, what, "prep.what")                        \
  X(Text, in, "prep.in")                            \
  X(Text, addition, "prep.addition")                \
  X(Text, need, "prep.need")                        \
  X(Text, to, "prep.to")                            \
  X(Text, how, "prep.how")                          \
  X(Text, by, "prep.by")                            \
  X(Text, beyond, "prep.beyond")                    \
  X(Text, because_of, "prep.because_of")            \
  X(Text, with_respect_to, "prep.with_respect_to")
RVM_USES(PrepUses, PREP_USES);

// Judges a preposition, mostly by its letters and the word after it. Once the word is known to be
// a preposition the rule claims it: cases without a break return true with the priority untouched,
// which keeps the later finders from trying it.
bool prep_phrase(rvm::Rule& r, const PrepUses& u) {
  Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const Around a = around(r, u, w);
  if (!w.is(a.k, u.prep)) return false;
  auto give = [&](int16_t p) { return u.priority.set(r, p); };
  auto none = [] { return true; };
  // Both marks are required: the ing subcat on a word tagged neither noun nor verb does not count.
  auto ing_form = [&](uint32_t t) { return w.is_any(t, u.noun, u.verb) && w.is(t, u.ing); };
  // Tells whether the next word can open a clause or a further phrase after "before" or "after".
  auto clause_opener = [&](uint32_t t) {
    return w.is(t, u.subj) || w.is(t, u.prep) || w.is(t, u.pro2) || (w.is(t, u.pro) && w.is(t, u.subj));
  };
  const uint32_t ks = start_of(a.k), ke = end_of(a.k);
  // After a form of be the preposition completes the predicate, as in "is in". After "not" the
  // break, if there is one, belongs before "not", and neg_phrase gives it there.
  if (w.is(a.p1, u.not_) || w.is(a.p1, u.be)) return none();
  if (w.spells(a.k, u.except)) {
    // "except that" and "except for" act as units that open a new part of the sentence; a plain
    // "except" gets no break.
    if (w.is(a.n1, u.comp) || w.spells(a.n1, u.for_)) return give(2);
    return none();
  }
  // A preposition before "whether": the clause starts here.
  if (a.p1 != 0 && !w.is(a.p1, u.verb) && w.begins_at(ke, u.blank_whether)) return give(2);
  // Together with the next test this keeps a run of prepositions whole: in "from under" the first
  // word stops here because of its right neighbour, and the second stops below because of its left
  // one.
  if (a.n1 != 0 && w.is(a.n1, u.prep)) return none();
  if (w.is(a.p1, u.prep)) return none();
  if (w.spells(a.k, u.before)) {
    // "before leaving" and "before she left" open a clause and get 2, while "before noon" gets
    // none.
    if (ing_form(a.n1) || clause_opener(a.n1)) return give(2);
    return none();
  }
  if (w.spells(a.k, u.after)) {
    // In "look after" the preposition is part of the verb, so this is checked before the tests
    // that could give a break.
    if (w.ends_before(ks, u.look_before)) return none();
    if (ing_form(a.n1) || clause_opener(a.n1)) return give(2);
    if (w.is(a.n1, u.wh)) {
      // A wh word after "after" gives a break unless a verb stands directly on the left. "what" is
      // the exception and gives one even after a verb, through the next line.
      if (a.p1 != 0 && !w.is(a.p1, u.verb)) return give(2);
      if (w.spells(a.n1, u.what)) return give(2);
    }
    return none();
  }
  // Recognised by subcat, not by letters. Only a following wh word or "whether" earns a break, and
  // it is the weakest, 4.
  if (w.is(a.k, u.of)) {
    if (w.is(a.n1, u.wh) || w.spells(a.n1, u.whether)) return give(4);
    return none();
  }
  if (w.spells(a.k, u.in)) {
    if (w.is(a.n1, u.comp)) return give(2);
    // "in doing" and the like get the weaker 3, below the 2 for "in that" and "in addition".
    if (w.is_any(a.n1, u.verb, u.noun) && w.is(a.n1, u.ing)) return give(3);
    if (a.n1 != 0 && w.spells(a.n1, u.addition)) {
      // Moves the end of the current word past "addition", so that the two words count as one
      // unit.
      u.end.set(r, end_of(a.n1));
      return give(2);
    }
    return none();
  }
  // The infinitive marker. "a plan to leave" gets 3 after the noun, but "need to" is kept together
  // even when "need" is tagged as a noun.
  if (w.is(a.k, u.inf)) {
    if (w.is_any(a.p1, u.noun, u.adv) && !w.spells(a.p1, u.need)) return give(3);
    return none();
  }
  // The infinitive marker has returned above, so this is "to" as an ordinary preposition, which
  // gets a break only in "to how".
  if (w.spells(a.k, u.to)) {
    if (w.spells(a.n1, u.how)) return give(2);
    return none();
  }
  if (w.begins(a.k, u.by)) {
    if (w.is_any(a.n1, u.verb, u.noun) && w.is(a.n1, u.ing)) return give(3);
    return none();
  }
  if (w.begins(a.k, u.beyond)) {
    if (w.is(a.n1, u.comp)) return give(2);
    return none();
  }
  // Prepositions of several words: the walk passes over them as one.
  if (a.n1 != 0 && w.begins_at(ks, u.because_of) && w.ends_at(w.b.get(), end_of(a.n1))) {
    u.end.set(r, end_of(a.n1));
    return give(2);
  }
  // The match has to stop at a word boundary, looked for in one direction and then leftwards, so
  // that a longer last word is not cut in two. cur_word_end is then set to the end of the match.
  if (w.begins_at(ks, u.with_respect_to) &&
      (r.boundary_over_marks(w.b.get(), u.inp, u.word) || r.boundary_over_marks(w.b.get(), u.inp, u.word, rvm::Dir::left))) {
    u.end.set(r, w.b.get());
    return give(2);
  }
  // Other prepositions are claimed without a break. The left context test still runs and may move
  // cur_word_start, but it does not raise a preposition's priority.
  return none();
}

#define SUBORD_USES(X)                              \
  NEIGHBOURS_USES(X)                                \
  X(Ptr, next_end, "next_word_end")                 \
  X(Value, subord, "word.subcat=subord")            \
  X(Value, so, "word.subcat=so")                    \
  X(Value, that, "word.subcat=that")                \
  X(Value, as, "word.subcat=as")                    \
  X(Value, such, "word.subcat=such")                \
  X(Value, ing, "word.subcat=ing")                  \
  X(Value, subj, "word.subcat=subj")                \
  X(Value, prep, "word.category=prep")              \
  X(Value, noun, "word.category=noun")              \
  X(Value, verb, "word.category=verb")              \
  X(Value, comp, "word.category=comp")              \
  X(Value, pro2, "word.category=pro2")              \
  X(Value, quant, "word.category=quant")            \
  X(Value, wh, "word.category=wh")                  \
  X(Set, clause_starts, "breaks.clause_starts")     \
  X(Text, of_before, "subord.of_before")            \
  X(Text, on_before, "subord.on_before")            \
  X(Text, whether, "subord.whether")                \
  X(Text, perhaps, "subord.perhaps")                \
  X(Text, soon, "subord.soon")                      \
  X(Text, long_, "subord.long")                     \
  X(Text, while_, "subord.while")                   \
  X(Rule, noun_phrase, "begins_noun_phrase")        \
  X(Rule, copula, "preceded_by_copula_verb")
RVM_USES(SubordUses, SUBORD_USES);

// Judges subordinators and the words "so", "as" and "while", which open a clause only in some
// contexts. It returns false for words outside these groups, so the finders after it get their
// turn.
bool subord_conj(rvm::Rule& r, const SubordUses& u) {
  Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const Around a = around(r, u, w);
  if (a.k == 0) return false;
  auto give = [&](int16_t p) { return u.priority.set(r, p); };
  auto none = [] { return true; };
  const uint32_t ks = start_of(a.k);
  // In "of whether" and "on whether" a break belongs before the preposition, where prep_phrase can
  // give it. This test must precede the subord test, which would put a break between the two
  // words.
  if ((w.ends_before(ks, u.of_before) || w.ends_before(ks, u.on_before)) && w.begins_at(ks, u.whether)) return none();
  if (w.is(a.k, u.subord)) return give(2);
  if (w.is(a.k, u.so)) {
    // "so that" is one conjunction: the end moves past "that" and the break is strong.
    if (w.is(a.n1, u.that)) {
      u.end.set(r, end_of(a.n1));
      return give(2);
    }
    // Without "that", "so" counts as a conjunction when a clause starter, a noun phrase or
    // "perhaps" follows, as in "so the train left". Otherwise, as in "so quickly", it takes no
    // break.
    if (w.word_in(u.clause_starts, a.n1) || (a.n1 != 0 && r.call(u.noun_phrase, u.next_start)) ||
        (a.n1 != 0 && w.begins(a.n1, u.perhaps) && w.ends_at(w.b.get(), end_of(a.n1))))
      return give(2);
    return none();
  }
  if (w.is(a.k, u.as)) {
    // The words that belong to it: one more, or three ("as soon as").
    if (a.n1 != 0) {
      // The end is moved before the use of "as" is decided, so it also holds in the outcomes
      // without a break.
      u.end.set(r, end_of(a.n1));
      // Stretches the unit over a second "as" and the word after it: for "as soon as possible", n1
      // is "soon", n2 is "as", and the end lands after "possible". If no word follows the second
      // "as" in the phrase, the end stays after n1.
      if (w.is(a.n2, u.as) && w.after(end_of(a.n2), u.phrase) != 0) u.end.set(r, end_of(w.after(end_of(a.n2), u.phrase)));
    }
    if (w.is(a.p1, u.such)) return none();
    if (w.is(a.n1, u.subord)) {
      // Sets the end back to n1, because the step above may have stretched it further. In "as if",
      // the two words alone are the conjunction.
      u.end.set(r, end_of(a.n1));
      // After a copula the clause completes the verb, as in "seems as if", so no break may part
      // them. Elsewhere the break is strong.
      return r.call(u.copula, u.start) ? none() : give(2);
    }
    if (w.is(a.n1, u.prep)) return give(2);
    // Only "soon" and "long" make a conjunction of this pattern; a plain comparison such as "as
    // tall as" falls through to no break.
    if (w.is(a.n2, u.as) && (w.begins(a.n1, u.soon) || w.begins(a.n1, u.long_)))
      return r.call(u.copula, u.start) ? none() : give(2);
    return none();
  }
  // Reached when "while" does not have the subord subcat, which would have returned above. The
  // next word must therefore show that a clause follows; otherwise, as in "a while", there is no
  // break.
  if (w.spells(a.k, u.while_)) {
    if (w.is_any(a.n1, u.noun, u.verb) && w.is(a.n1, u.ing)) return give(2);
    if (w.is_any(a.n1, u.as, u.comp, u.ing, u.prep, u.pro2, u.quant, u.so, u.subj, u.subord, u.wh)) return give(2);
    if (w.word_in(u.clause_starts, a.n1)) return give(2);
    return none();
  }
  return false;
}

#define COPULA_BEFORE_USES(X)                 \
  X(Stream, inp, "inp")                       \
  X(Stream, word, "word")                     \
  X(Fence, phrase, "inton_phr")               \
  X(Value, be, "word.subcat=be")              \
  X(Value, not_, "word.category=not")         \
  X(Rule, copula, "is_copula_verb")
RVM_USES(CopulaBeforeUses, COPULA_BEFORE_USES);

// Tells whether the word left of pos is a copula: a form of be, a form of be followed by "not", or
// a verb that is_copula_verb accepts. With no word on the left it fails. The search to the left is
// given no phrase limit.
bool preceded_by_copula_verb(rvm::Rule& r, const CopulaBeforeUses& u, rvm::PtrVar pos) {
  Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const uint32_t before = w.before(pos.get());
  if (before == 0) return false;
  if (w.is(before, u.be)) return true;
  // Steps over a "not" to the word before it, so "is not" counts like "is".
  if (w.is(before, u.not_) && w.is(w.before(start_of(before)), u.be)) return true;
  const rvm::PtrVar s = r.ptr_local(), e = r.ptr_local();
  s.set(r, start_of(before));
  e.set(r, end_of(before));
  return r.call(u.copula, s, e);
}

#define VERB_USES(X)                                \
  NEIGHBOURS_USES(X)                                \
  X(Value, verb, "word.category=verb")              \
  X(Value, aux, "word.category=aux")                \
  X(Value, ing, "word.subcat=ing")                  \
  X(Value, ed, "word.subcat=ed")                    \
  X(Value, comp, "word.category=comp")              \
  X(Value, prep, "word.category=prep")              \
  X(Value, pro, "word.category=pro")                \
  X(Value, dem, "word.category=dem")                \
  X(Set, no_break_after, "breaks.prepositions_binding") \
  X(Text, said, "verb.said")                        \
  X(Text, of, "verb.of")                            \
  X(Rule, copula, "is_copula_verb")                 \
  X(Rule, noun_phrase, "is_noun_phrase")            \
  X(Rule, aux_sequence, "aux_sequence")
RVM_USES(VerbUses, VERB_USES);

// Looks for a verb or auxiliary that comes after a finished subject or clause, where a pause marks
// the start of the predicate. An ing form is refused unless it is also tagged as an auxiliary.
bool verb_phrase(rvm::Rule& r, const VerbUses& u) {
  Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const Around a = around(r, u, w);
  if (!((w.is(a.k, u.verb) && !w.is(a.k, u.ing)) || w.is(a.k, u.aux))) return false;
  auto give = [&](int16_t p) { return u.priority.set(r, p); };
  auto none = [] { return true; };
  const rvm::PtrVar s = r.ptr_local(), e = r.ptr_local();
  // A verb directly followed by an auxiliary means that one clause ended and the main predicate
  // begins, as in "the man we met has left", where the break goes before "has".
  if (w.is(a.p1, u.verb) && w.is(a.k, u.aux)) return give(2);
  // Two auxiliaries may form one verb group or belong to two clauses; aux_sequence tells which and
  // sets the priority itself.
  if (w.is(a.p1, u.aux) && w.is(a.k, u.aux)) return r.call(u.aux_sequence);
  // A participle before the verb usually closes a modifier, as in "the people waiting left". If
  // the participle is a copula the two words may belong together, so the tests go on instead of
  // breaking.
  if (w.is(a.p1, u.verb) && w.is_any(a.p1, u.ed, u.ing)) {
    s.set(r, start_of(a.p1));
    e.set(r, end_of(a.p1));
    if (!r.call(u.copula, s, e)) return give(2);
  }
  if (w.spells(a.k, u.said) && w.is(a.n1, u.comp)) return give(2);
  // When another verb or auxiliary follows, no break is set at this word; the next word is judged
  // on its own turn.
  if (w.is(a.k, u.verb) && w.is_any(a.n1, u.verb, u.aux)) return none();
  if (a.p1 == 0) return none();
  // After a pronoun or demonstrative the subject is too short to set apart. A preposition on the
  // left is also ruled out here, so the walk below takes at least one step.
  if (w.is_any(a.p1, u.prep, u.pro, u.dem)) return none();
  // The nearest preposition to the left, inside the phrase.
  uint32_t p = a.p1;
  int between = 0;
  // Walks left from p1 to a preposition, at most kMaxWords steps. between ends up as the number of
  // words from the preposition to k, not counting either: in "the man in the red hat left" the
  // walk goes "hat", "red", "the", "in", and between is 3.
  for (int n = 0; p != 0 && !w.is(p, u.prep) && n < kMaxWords; ++n, ++between) p = w.before(start_of(p), u.phrase);
  if (p == 0) return none();
  // A verb or auxiliary right before the preposition means that the phrase hangs on that verb, not
  // on the subject noun.
  if (w.is_any(w.before(start_of(p), u.phrase), u.verb, u.aux)) return none();
  // A single word after "of" is too short a stretch to set a break behind, as in "the end of March
  // came", where between is 1.
  if (w.spells(p, u.of) && between == 1) return none();
  if (w.word_in(u.no_break_after, p)) return none();
  // The span from the end of the preposition to the start of k must be a noun phrase. In "the man
  // in the red hat left" that is "the red hat", so the long subject is complete and the break goes
  // before "left".
  s.set(r, end_of(p));
  e.set(r, u.start.get(r));
  if (r.call(u.noun_phrase, s, e)) return give(2);
  return none();
}

#define AUX_SEQUENCE_USES(X)               \
  NEIGHBOURS_USES(X)                       \
  X(Value, modal, "word.subcat=modal")     \
  X(Value, hav, "word.subcat=hav")         \
  X(Value, be, "word.subcat=be")           \
  X(Value, does, "word.subcat=does")       \
  X(Text, had, "aux.had")                  \
  X(Text, have, "aux.have")                \
  X(Text, having, "aux.having")            \
  X(Text, being, "aux.being")              \
  X(Text, been, "aux.been")                \
  X(Text, do_, "aux.do")                   \
  X(Text, done, "aux.done")                \
  X(Text, ne, "aux.ne")                    \
  X(Text, ing, "aux.ing")
RVM_USES(AuxSequenceUses, AUX_SEQUENCE_USES);

// Called by verb_phrase when both p1 and k are auxiliaries. A pair that can stand in one verb
// group is left without a break; a pair that cannot must come from two clauses and gets 2.
bool aux_sequence(rvm::Rule& r, const AuxSequenceUses& u) {
  Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const Around a = around(r, u, w);
  auto give = [&] { return u.priority.set(r, int16_t{2}); };
  // Names the one form of k that may follow p1 in a verb group. That form leaves the priority
  // alone and other forms get 2: after a form of have, "been" passes but "is" gets the break.
  auto unless = [&](const rvm::use::Text& t) { return w.spells(a.k, t) ? true : give(); };
  // A modal cannot follow another auxiliary in the same group, so it gets the break whatever p1
  // is.
  if (w.is(a.k, u.modal)) return give();
  if (w.is(a.k, u.hav)) {
    if (w.is(a.p1, u.hav)) return unless(u.had);
    if (w.is(a.p1, u.does)) return unless(u.have);
    if (w.is(a.p1, u.be)) return unless(u.having);
    return true;
  }
  if (w.is(a.k, u.be)) {
    if (w.is(a.p1, u.be)) return unless(u.being);
    // No form of be can follow a form of do in one group, so there is no exception to name here.
    if (w.is(a.p1, u.does)) return give();
    if (w.is(a.p1, u.hav)) return unless(u.been);
    return true;
  }
  if (w.is(a.k, u.does)) {
    if (w.is(a.p1, u.does)) return unless(u.do_);
    if (w.is(a.p1, u.hav)) return unless(u.done);
    if (w.is(a.p1, u.be)) {
      // Two forms are allowed after be, "done" and "doing". They are checked as the common
      // beginning plus one of two endings, and the ending must reach the end of the word.
      const bool done_or_doing = w.begins(a.k, u.do_) && (w.begins_at(w.b.get(), u.ne) || w.begins_at(w.b.get(), u.ing)) &&
                                 w.ends_at(w.b.get(), end_of(a.k));
      return done_or_doing ? true : give();
    }
    return true;
  }
  return true;
}

#define LEFT_CONTEXT_USES(X)                      \
  NEIGHBOURS_USES(X)                              \
  X(Value, wh, "word.category=wh")                \
  X(Value, subord, "word.subcat=subord")          \
  X(Value, of, "word.subcat=of")                  \
  X(Value, adv, "word.category=adv")              \
  X(Value, noun, "word.category=noun")            \
  X(Value, not_, "word.category=not")             \
  X(Value, be, "word.subcat=be")                  \
  X(Value, prep, "word.category=prep")            \
  X(Value, as, "word.subcat=as")                  \
  X(Value, neg, "word.subcat=neg")                \
  X(Set, of_words, "left_context.of_words")       \
  X(Set, kept_before, "left_context.kept_before") \
  X(Text, to, "left_context.to")                  \
  X(Text, that, "left_context.that")              \
  X(Text, most_before, "left_context.most_before")   \
  X(Text, either_before, "left_context.either_before") \
  X(Text, plenty_before, "left_context.plenty_before") \
  X(Text, those_before, "left_context.those_before")   \
  X(Text, right, "left_context.right")            \
  X(Text, so_much_before, "left_context.so_much_before")
RVM_USES(LeftContextUses, LEFT_CONTEXT_USES);

// Adjusts what the first group of finders decided by looking at the words before k. It can move
// the start of the unit left over words that belong to it, clear the priority, or raise it to 2.
// It returns true on each path, since its effect lies in the priority and cur_word_start.
bool test_left_context(rvm::Rule& r, const LeftContextUses& u) {
  Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const Around a = around(r, u, w);
  if (a.p1 == 0 || a.k == 0) return true;
  uint32_t l = start_of(a.k);
  const uint32_t ks = l;
  // Words that open a clause even right after "of": wh words, subordinators, "to" and "that".
  const bool opens_clause = w.is(a.k, u.wh) || w.is(a.k, u.subord) || w.word_at_spells(ks, u.to) ||
                            w.word_at_spells(ks, u.that);
  if (opens_clause && w.is(a.p1, u.of) && w.word_in(u.of_words, a.p1)) {
    const uint32_t of_start = start_of(a.p1);
    // After "most of", "either of", "plenty of" or "those of" the finder's decision stands
    // unchanged.
    for (const rvm::use::Text* t : {&u.most_before, &u.either_before, &u.plenty_before, &u.those_before})
      if (w.ends_before(of_start, *t)) return true;
    // With an adverb before the "of" word the break moves ahead of that word. Otherwise the opener
    // is tied to what precedes it and the priority is cleared.
    if (w.is(w.before(of_start), u.adv)) u.start.set(r, of_start);
    else u.priority.set(r, int16_t{0});
    return true;
  }
  if (!w.word_in(u.kept_before, a.p1)) {
    // "right" as an adverb belongs to the word it strengthens: in "right after lunch" the unit
    // should start at "right". Tagged as a noun it stays where it is.
    if (w.spells(a.p1, u.right) && !w.is(a.p1, u.noun)) {
      l = start_of(a.p1);
    } else if (w.ends_before(end_of(a.p1), u.so_much_before) &&
               r.boundary_over_marks(w.b.get(), u.inp, u.word, rvm::Dir::left)) {
      l = w.b.get();
    }
  }
  // Also takes in a "not" before the unit. It runs after the steps above, so "not right after"
  // starts at "not".
  if (const uint32_t n = w.before(l); w.is(n, u.not_)) l = start_of(n);
  // After a form of be, with or without one adverb between, the unit completes the predicate: in
  // "is right before", l stands at "right" and "is" precedes it, so the priority is cleared. The
  // test uses the moved l, so it must follow the steps that move it.
  if (const uint32_t before = w.before(l); w.is(before, u.be) || (w.is(before, u.adv) && w.is(w.before(start_of(before)), u.be))) {
    u.priority.set(r, int16_t{0});
    return true;
  }
  // If the start did not move, or the finder already gave a priority, that priority is kept and
  // just the start is written back.
  if (l == ks || u.priority.get(r) != 0) {
    u.start.set(r, l);
    return true;
  }
  // The start moved although the finder gave no break. The wider unit then gets 2, except when k
  // is a preposition, "as" or a negative, for which 0 stands.
  if (!w.is(a.k, u.prep) && !w.is(a.k, u.as) && !w.is(a.k, u.neg)) u.priority.set(r, int16_t{2});
  u.start.set(r, l);
  return true;
}

#define COMPLEMENTIZER_USES(X)                  \
  NEIGHBOURS_USES(X)                            \
  X(Value, that, "word.subcat=that")            \
  X(Value, comp, "word.category=comp")          \
  X(Value, indef, "word.subcat=indef")          \
  X(Value, noun, "word.category=noun")          \
  X(Value, adj, "word.category=adj")            \
  X(Value, noun_adj, "word.category=noun_adj")  \
  X(Value, verb, "word.category=verb")          \
  X(Value, ing, "word.subcat=ing")              \
  X(Value, undef, "word.category=undef")        \
  X(Value, adv, "word.category=adv")            \
  X(Value, det, "word.category=det")            \
  X(Value, dem, "word.category=dem")            \
  X(Value, quant, "word.category=quant")        \
  X(Value, prep, "word.category=prep")          \
  X(Value, so, "word.subcat=so")                \
  X(Text, all_before, "complementizer.all_before") \
  X(Text, now_before, "complementizer.now_before") \
  X(Text, given, "complementizer.given")
RVM_USES(ComplementizerUses, COMPLEMENTIZER_USES);

// Judges the word "that" by its subcat. The comp category settles it at once; without that tag the
// neighbours have to show that a clause follows.
bool complementizer(rvm::Rule& r, const ComplementizerUses& u) {
  Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const Around a = around(r, u, w);
  if (!w.is(a.k, u.that)) return false;
  auto give = [&] { return u.priority.set(r, int16_t{2}); };
  const uint32_t ks = start_of(a.k);
  // In "all that" and "now that" the two words belong together, so this is tested before the
  // category can give a break.
  if (w.ends_before(ks, u.all_before) || w.ends_before(ks, u.now_before)) return true;
  if (w.is(a.k, u.comp)) {
    give();
    // "given that" works as one conjunction, so its start moves back to "given". In "a given that"
    // the indefinite article shows that "given" is a noun, and the start stays at "that".
    if (w.spells(a.p1, u.given) && !w.is(w.before(start_of(a.p1), u.phrase), u.indef)) u.start.set(r, start_of(a.p1));
    return true;
  }
  // After a noun or adjective, as in "the idea that", the word most likely opens a clause.
  if (w.is_any(a.p1, u.noun, u.adj, u.noun_adj)) return give();
  if (w.is(a.n1, u.verb) && w.is(a.n1, u.ing)) return give();
  // Leftwards: an unknown word, adjectives and adverbs, then what decides.
  if (w.is(a.p1, u.undef)) {
    // The unknown word could be a noun, so the words before it are examined. In "the very old"
    // plus an unknown word, the walk passes "old" and "very" and stops at "the", whose determiner
    // tag gives the break.
    uint32_t t = w.before(start_of(a.p1), u.phrase);
    bool adverbs_only = true;
    for (int n = 0; t != 0 && w.is_any(t, u.adj, u.adv) && n < kMaxWords; ++n) {
      // One adjective on the way clears the flag. "so" then no longer gives the break below, which
      // is meant for "so" followed by adverbs at most and then the unknown word.
      if (!w.is(t, u.adv)) adverbs_only = false;
      t = w.before(start_of(t), u.phrase);
    }
    if (w.is_any(t, u.det, u.dem, u.quant)) return give();
    if (w.is(t, u.prep)) return give();
    if (w.is_any(t, u.det, u.dem, u.quant) && w.is(w.before(start_of(t), u.phrase), u.prep)) return give();
    if (adverbs_only && w.is(t, u.so)) return give();
  }
  return true;
}

#define NEG_USES(X)                               \
  NEIGHBOURS_USES(X)                              \
  X(Value, not_, "word.category=not")             \
  X(Value, aux, "word.category=aux")              \
  X(Value, prep, "word.category=prep")            \
  X(Value, inf, "word.subcat=inf")                \
  X(Value, adj, "word.category=adj")              \
  X(Value, noun, "word.category=noun")            \
  X(Value, noun_adj, "word.category=noun_adj")    \
  X(Value, pro, "word.category=pro")              \
  X(Value, subord, "word.subcat=subord")          \
  X(Value, as, "word.subcat=as")                  \
  X(Value, wh, "word.category=wh")                \
  X(Text, while_, "neg.while")                    \
  X(Text, only, "neg.only")                       \
  X(Text, even, "neg.even")                       \
  X(Text, just, "neg.just")
RVM_USES(NegUses, NEG_USES);

// Judges "not". After an auxiliary it belongs to the verb group, as in "has not", and gets no
// break; otherwise the next word decides.
bool neg_phrase(rvm::Rule& r, const NegUses& u) {
  Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const Around a = around(r, u, w);
  if (!w.is(a.k, u.not_)) return false;
  auto give = [&](int16_t p) { return u.priority.set(r, p); };
  if (w.is(a.p1, u.aux)) return true;
  if (w.is(a.n1, u.prep)) {
    // "not" before an ordinary preposition gets 3. prep_phrase gives nothing for a preposition
    // after "not", so the pause falls before the pair and not inside it.
    if (!w.is(a.n1, u.inf)) return give(3);
    // Before the infinitive marker after a noun, unless the phrase opens
    // with a clause of its own.
    const uint32_t first = w.after(r.context(u.start.get(r), u.phrase, rvm::Dir::left));
    const bool clause_opens = w.is_any(first, u.subord, u.as, u.wh) || w.spells(first, u.while_);
    // "a decision not to go" gets 3 before "not". If the phrase begins with a subordinator, "as",
    // a wh word or "while", the break is withheld.
    if (w.is_any(a.p1, u.adj, u.noun, u.noun_adj, u.pro) && !clause_opens) return give(3);
    return true;
  }
  // "not only", "not even" and "not just" introduce a contrast and get the strong 2.
  for (const rvm::use::Text* t : {&u.only, &u.even, &u.just})
    if (w.spells(a.n1, *t)) return give(2);
  return true;
}

#define SUBJECT_USES(X)                            \
  NEIGHBOURS_USES(X)                               \
  X(Ptr, prev3_start, "prev3_word_start")          \
  X(Ptr, prev3_end, "prev3_word_end")              \
  X(Stream, morph, "morph")                        \
  X(Value, subj, "word.subcat=subj")               \
  X(Value, subj_obj, "word.subcat=subj_obj")       \
  X(Value, auxil, "word.contrac=auxil")            \
  X(Value, pro, "word.category=pro")               \
  X(Value, obj, "word.subcat=obj")                 \
  X(Value, wh, "word.category=wh")                 \
  X(Value, that, "word.subcat=that")               \
  X(Value, be, "word.subcat=be")                   \
  X(Value, verb, "word.category=verb")             \
  X(Set, telling, "subject.telling_verbs")         \
  X(Set, saying, "subject.saying_verbs")           \
  X(Text, were, "subject.were")                    \
  X(Text, to, "subject.to")                        \
  X(Text, than, "subject.than")                    \
  X(Rule, find_root, "find_root")
RVM_USES(SubjectUses, SUBJECT_USES);

// Looks for a subject pronoun that starts a new clause right after an object pronoun or after
// "than". In "when we met him she left" the break goes before "she". The pronoun is claimed even
// where no break results.
bool subject_pronoun(rvm::Rule& r, const SubjectUses& u) {
  Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const Around a = around(r, u, w);
  if (!w.is_any(a.k, u.subj, u.subj_obj, u.auxil)) return false;
  auto give = [&] { return u.priority.set(r, int16_t{2}); };
  // Fewer than two words on the left leave too little before the pronoun for a pause.
  if (u.prev2_start.get(r) == u.nil.get(r)) return true;
  const rvm::PtrVar root_end = r.ptr_local(), word_end = r.ptr_local();
  // Looks up a verb in a set by its root. Both locals start at the verb's end, find_root may move
  // the first, and the lookup covers the span from the verb's start to wherever it then stands.
  // The result of the call is not tested, so an unmoved end means the whole word is looked up.
  auto root_in = [&](uint32_t verb, const rvm::use::Set& set) {
    if (verb == 0) return false;
    root_end.set(r, end_of(verb));
    word_end.set(r, end_of(verb));
    r.call(u.find_root, root_end, word_end);
    return w.in_set(set, start_of(verb), root_end.get());
  };
  if (w.is(a.p1, u.pro) && w.is_any(a.p1, u.obj, u.subj_obj)) {
    // With a wh word or "that" after the pronoun, no break is set before it.
    if (w.is(a.n1, u.wh) || w.is(a.n1, u.that)) return true;
    // A form of be before the object pronoun rules the break out; "were" is left out of this and
    // goes on to the tests below.
    if (w.is(a.p2, u.be) && !w.spells(a.p2, u.were)) return true;
    // In "told him he" the second pronoun opens what was told, so verbs of this set keep their
    // clause attached.
    if (w.is(a.p2, u.verb) && root_in(a.p2, u.telling)) return true;
    // The search sets up only two words on each side, so the third word
    // back is found here, inside the phrase, and left in the pointers.
    const uint32_t p3 = a.p2 == 0 ? 0 : w.before(start_of(a.p2), u.phrase);
    // The same for "said to him he": p1 is "him", p2 is "to" and p3 is "said", so the verb to look
    // up is one word further left.
    if (w.is(p3, u.verb) && w.begins(a.p2, u.to) && root_in(p3, u.saying)) {
      u.prev3_start.set(r, start_of(p3));
      u.prev3_end.set(r, end_of(p3));
      return true;
    }
    // An object pronoun followed by a subject pronoun, with none of the exceptions above, marks
    // the seam between two clauses.
    return give();
  }
  if (w.spells(a.p1, u.than)) return w.is(a.p2, u.be) ? true : give();
  return true;
}

#define YET_USES(X)                                \
  NEIGHBOURS_USES(X)                               \
  X(Value, not_, "word.category=not")              \
  X(Value, be, "word.subcat=be")                   \
  X(Value, neg, "word.subcat=neg")                 \
  X(Value, negat, "word.contrac=negat")            \
  X(Set, clause_starts, "breaks.clause_starts")    \
  X(Text, yet, "yet.yet")                          \
  X(Rule, noun_phrase, "begins_noun_phrase")
RVM_USES(YetUses, YET_USES);

// Judges "yet". give does not return here, so the tests run on and an earlier 2 can stand while
// later ones are tried.
bool yet_phrase(rvm::Rule& r, const YetUses& u) {
  Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const Around a = around(r, u, w);
  if (!w.spells(a.k, u.yet)) return false;
  auto give = [&] { return u.priority.set(r, int16_t{2}); };
  // Comes before the tests of the left word, so that "yet not" keeps its 2 even when one of them
  // ends the rule.
  if (w.is(a.n1, u.not_)) give();
  // In "is yet" and "not yet" the word is an adverb of time, so the tests for a following clause
  // are skipped.
  if (w.is(a.p1, u.be) || w.is(a.p1, u.not_) || w.is(a.p1, u.neg) || w.is(a.p1, u.negat)) return true;
  if (w.word_in(u.clause_starts, a.n1)) give();
  // The noun phrase is looked for from the end of "yet", so "yet the train was late" gets 2.
  if (r.call(u.noun_phrase, u.end)) give();
  return true;
}

#define MISC_USES(X)                               \
  NEIGHBOURS_USES(X)                               \
  X(Value, than, "word.subcat=than")               \
  X(Value, aux, "word.category=aux")               \
  X(Value, wh, "word.category=wh")                 \
  X(Value, subord, "word.subcat=subord")           \
  X(Value, def, "word.subcat=def")                 \
  X(Text, usual, "misc.usual")                     \
  X(Text, other, "misc.other")                     \
  X(Text, rather, "misc.rather")                   \
  X(Text, than_, "misc.than")                      \
  X(Text, as, "misc.as")                           \
  X(Text, though, "misc.though")
RVM_USES(MiscUses, MISC_USES);

// The last finder to be asked: it handles "than" and two fixed pairs. Returning false here makes
// the whole search fail for the word.
bool misc_phrase(rvm::Rule& r, const MiscUses& u) {
  Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const Around a = around(r, u, w);
  auto give = [&](int16_t p) { return u.priority.set(r, p); };
  if (w.is(a.k, u.than)) {
    // "than did the others" gets the weaker 3, while a clause opener after "than", or "than
    // usual", gets 2.
    if (w.is(a.n1, u.aux)) return give(3);
    if (w.is(a.n1, u.wh) || w.is(a.n1, u.subord)) return give(2);
    if (w.spells(a.n1, u.usual)) return give(2);
    // "than the other(s)": the word after the article is what is read.
    if (w.is(a.n1, u.def) && w.begins(a.n2, u.other)) return give(3);
    return true;
  }
  // Both words must match in full, and the second must be the very next word.
  auto pair = [&](const rvm::use::Text& first, const rvm::use::Text& second) {
    return w.spells(a.k, first) && w.spells(a.n1, second);
  };
  // An "as" with the as subcat has been answered by subord_conj before this point, so the second
  // pair serves an "as" tagged otherwise.
  if (pair(u.rather, u.than_) || pair(u.as, u.though)) {
    // Moves the end over the second word, so that the pair counts as one unit and the break stands
    // before its first word.
    u.end.set(r, end_of(a.n1));
    return give(2);
  }
  return false;
}

}  // namespace

// The names registered here are the ones quoted by the Rule entries of the use lists, such as
// "coord_conj" in the search and "aux_sequence" in the verb finder. Renaming a function means
// changing those entries too.
RVM_SHARED(find_eng_potential_phrase);
RVM_SHARED(coord_conj);
RVM_SHARED(prep_phrase);
RVM_SHARED(subord_conj);
RVM_SHARED(preceded_by_copula_verb);
RVM_SHARED(verb_phrase);
RVM_SHARED(aux_sequence);
RVM_SHARED(test_left_context);
RVM_SHARED(complementizer);
RVM_SHARED(neg_phrase);
RVM_SHARED_LOCALS(subject_pronoun, 10);
RVM_SHARED(yet_phrase);
RVM_SHARED(misc_phrase);

}  // namespace enus61
