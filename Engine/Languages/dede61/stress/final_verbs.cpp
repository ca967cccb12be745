// A clause-final verb as the nuclear accent's candidate: whether it keeps
// the accent or gives it to the word before it (an adverb, a stressed noun,
// a number word, a preposition, an auxiliary, another verb of a verb
// sequence), with the tests it asks: the verb's inflectional ending, a
// compound verb, a verb before a form of sein, an intransitive verb.
//
// The letter patterns are written as the text they match, read forwards,
// so each literal is the spelling it stands for.
#include <vector>

#include "Engine/Languages/dede61/stress/word_context.h"
#include "Engine/Languages/dede61/stress/stress_rules.h"

namespace dede61::stress {
namespace final_verb_rules {

using word_context::end_of;
using word_context::Letters;
using word_context::start_of;
using word_context::Words;

namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::use::Text;

// One element of a letter pattern: its alternatives in the order tried,
// and whether it may be missing (tried present first).
struct Element {
  // Listing order decides which reading wins, since a later choice is tried only when no earlier
  // one lets the rest of the pattern fit. The pointers borrow from a rule's uses table and own
  // nothing.
  std::vector<const Text*> choices;
  bool optional = false;
};
using Pattern = std::vector<Element>;

// The first reading of the pattern that ends at letter k (its elements
// taken from the end leftwards) and leaves at least `before` letters
// before it: where it begins, or -1.
int match_back(const Letters& l, const Pattern& p, std::size_t i, int k, int before) {
  // The minimum is tested only once the whole pattern is placed, and a failure here sends the
  // search back to other readings. With "ist" and a minimum of 2, taking "st" leaves one letter
  // and fails; taking "t" alone leaves "is" and gives 2.
  if (i == p.size()) return k >= before ? k : -1;
  for (const Text* t : p[i].choices)
    if (const int b = l.back(k, *t); b >= 0)
      if (const int m = match_back(l, p, i + 1, b, before); m >= 0) return m;
  // An element is skipped only after each of its choices has failed together with everything to
  // its left, so endings come out as long as the minimum allows.
  return p[i].optional ? match_back(l, p, i + 1, k, before) : -1;
}
// The same from letter k forwards: where the reading ends, or -1.
int match_forth(const Letters& l, const Pattern& p, int k, std::size_t i = 0) {
  // Success says nothing about the letters after the reading: a caller that wants the whole stem
  // has to compare the result with size(), and one that wants only a beginning tests for >= 0.
  if (i == p.size()) return k;
  for (const Text* t : p[i].choices)
    if (l.at(k, *t))
      if (const int m = match_forth(l, p, k + t->count, i + 1); m >= 0) return m;
  return p[i].optional ? match_forth(l, p, k, i + 1) : -1;
}

#define FV_LETTERS(X)                                                                                         \
  X(Text, n, "clause_final.n") X(Text, e, "clause_final.e") X(Text, t, "clause_final.t")                    \
  X(Text, s, "clause_final.s") X(Text, r_, "clause_final.r") X(Text, l, "clause_final.l")                  \
  X(Text, ss, "clause_final.ss") X(Text, te, "clause_final.te")
#define FV_INFLECTION_USES(X) X(Stream, inp, "inp") X(Stream, word, "word") X(Fence, fence, "word") FV_LETTERS(X)
RVM_USES(InflectionUses, FV_INFLECTION_USES);

}  // namespace

// The stem end moves to where the first ending that matches begins: the
// endings after a stem in ss (lässt, passten), the n after r or l
// (wandern, sammeln), then the endings of t, s, e, n and te.
bool find_verb_inflection(Rule& r, const InflectionUses& u, PtrVar word_end, PtrVar stem_end) {
  // If no word is found before the mark, stem_end keeps the value the caller gave it. The same
  // happens when no ending matches, so callers set stem_end to the word's end first and then get
  // the whole word as the stem.
  const uint32_t verb = lang_common::phrasing::phrase_words::word_before(r, u.word, word_end.get());
  if (verb == 0) return true;
  const Letters l(r, u.inp, rvm::tok_left(verb), rvm::tok_right(verb));
  const int size = l.size();
  // Turns a letter index back into a mark of the stream, because stem_end has to hold a stream
  // position and not a count of letters.
  const auto place = [&](int k) {
    stem_end.set(r, l.mark_before(k, word_end.get()));
    return true;
  };
  // Written from the last letter leftwards: the first row is the ending "ten", the second "test",
  // then "tet", "te" and "t".
  const Pattern after_ss[] = {{{{&u.n}}, {{&u.e}}, {{&u.t}}}, {{{&u.t}}, {{&u.s}}, {{&u.e}}, {{&u.t}}},
                              {{{&u.t}}, {{&u.e}}, {{&u.t}}}, {{{&u.e}}, {{&u.t}}}, {{{&u.t}}}};
  // This has to run before the general endings, which may take an "s" along with the "t". "passt"
  // would lose "st" there and leave "pas"; here "t" begins at 4, "ss" ends at 4 with "pa" before
  // it, and the stem is "pass". At least one letter must stand before the ss.
  for (const Pattern& p : after_ss)
    if (const int k = match_back(l, p, 0, size, 0); k >= 0 && l.back(k, u.ss) >= 1) return place(k);
  // Only the n is cut, so "wandern" gives "wander". The general endings want an e before a final n
  // and would find nothing to cut in this word.
  if (l.back(size, u.n) >= 0 && l.back_any(size - 1, {&u.r_, &u.l}) >= 1) return place(size - 1);
  // Rows are again read from the end, longer endings first. "sagtest" fits the first row: t leaves
  // 6 letters, s leaves 5, te leaves 3, stem "sag". "sagst" has no te and falls to the second row,
  // "sagten" to the third, both also giving "sag".
  const Pattern endings[] = {
      {{{&u.t}}, {{&u.s}, true}, {{&u.te}}, {{&u.te}, true}},
      {{{&u.t}}, {{&u.s}, true}, {{&u.e}, true}, {{&u.te}, true}},
      {{{&u.n}, true}, {{&u.e}}, {{&u.t}, true}, {{&u.te}, true}},
  };
  // Two letters must remain as a stem, which keeps short words from being eaten up by their
  // endings: "tut" becomes "tu" and goes no further.
  for (const Pattern& p : endings)
    if (const int k = match_back(l, p, 0, size, 2); k >= 0) return place(k);
  return true;
}

namespace {

#define FV_COMPOUND_USES(X)                                                                                 \
  X(Stream, inp, "inp") X(Stream, word, "word") X(Fence, fence, "word")                                   \
  X(Text, e, "clause_final.e") X(Text, s, "clause_final.s") X(Text, l, "clause_final.l")                 \
  X(Text, sz, "clause_final.sz") X(Text, a, "clause_final.a") X(Text, ae, "clause_final.ae")             \
  X(Text, g, "clause_final.g") X(Text, b, "clause_final.b") X(Text, i, "clause_final.i")                 \
  X(Text, o, "clause_final.o") X(Text, u_, "clause_final.u") X(Text, ue, "clause_final.ue")              \
  X(Text, w, "clause_final.w") X(Text, f, "clause_final.f") X(Text, ss, "clause_final.ss")               \
  X(Text, ie, "clause_final.ie") X(Text, ei, "clause_final.ei") X(Text, ge, "clause_final.ge")           \
  X(Text, zu, "clause_final.zu") X(Text, en, "clause_final.en") X(Text, bl, "clause_final.bl")           \
  X(Text, au, "clause_final.au") X(Text, aeu, "clause_final.aeu") X(Text, rd, "clause_final.rd")         \
  X(Text, tz, "clause_final.tz") X(Text, teh, "clause_final.teh") X(Text, weg, "clause_final.weg")       \
  X(Text, los, "clause_final.los") X(Text, auf, "clause_final.auf") X(Text, ein, "clause_final.ein")     \
  X(Text, vor, "clause_final.vor") X(Text, leg, "clause_final.leg") X(Text, acht, "clause_final.acht")   \
  X(Text, ueber, "clause_final.ueber") X(Text, halt, "clause_final.halt") X(Text, pass, "clause_final.pass") \
  X(Text, mach, "clause_final.mach") X(Text, kenn, "clause_final.kenn") X(Text, lieb, "clause_final.lieb") \
  X(Text, lern, "clause_final.lern") X(Text, fest, "clause_final.fest") X(Text, still, "clause_final.still") \
  X(Text, schaetz, "clause_final.schaetz") X(Text, bekannt, "clause_final.bekannt")                      \
  X(Text, spazieren, "clause_final.spazieren") X(Set, bleib_parts, "stress.set_204")                     \
  X(Set, lass_parts, "stress.set_205") X(Set, compounds, "stress.set_208")
RVM_USES(CompoundUses, FV_COMPOUND_USES);

}  // namespace

// Stehenbleiben, liegenlassen, bekanntgeben, kennenlernen, stillhalten,
// weglaufen, auffallen, festhalten, achtgeben, spazierengehen: the first
// test whose pattern matches the stem answers.
bool is_compound_verb(Rule& r, const CompoundUses& u, PtrVar stem_start, PtrVar stem_end) {
  // Only the stem is read, so the inflectional ending must already have been cut by
  // find_verb_inflection; an ending left on would break the patterns that are anchored at the
  // stem's end.
  const Letters l(r, u.inp, stem_start.get(), stem_end.get());
  const int size = l.size();
  // The "ge" of a participle or the "zu" of an infinitive may stand between the two parts, so
  // "kennenlern", "kennengelern" and "kennenzulern" are read by the same pattern.
  const Element link{{&u.ge, &u.zu}, true};
  // Looks up the letters from the stem's start to b, that is the first part without its "en" or
  // link, in a set of the first parts allowed with this second verb.
  const auto part_in = [&](const rvm::use::Set& set, int b) {
    return r.in_set(set, u.inp, stem_start, r.ptr_local(l.mark_before(b, stem_end.get())));
  };
  const auto part_is = [&](int b, std::initializer_list<std::initializer_list<const Text*>> readings) {
    for (const auto& reading : readings)
      if (l.reads(b, reading)) return true;
    return false;
  };
  // The rest after a first part spells one of the readings' beginnings.
  const auto rest_begins = [&](int b, std::initializer_list<Pattern> readings) {
    // Only the beginning of the rest has to fit; whatever follows the reading is ignored.
    for (const Pattern& p : readings)
      if (match_forth(l, p, b) >= 0) return true;
    return false;
  };
  const Element lass_vowel{{&u.a, &u.ae, &u.ie}};
  // Once the pattern fits, the set's answer is final, and a false one does not fall through to the
  // tests below. In "stehengeblieb" the elements begin at 12 (b), 10 (ie), 8 (bl), 6 (ge) and 4
  // (en), so "steh" is looked up. The "en" is required, and three letters must remain before it.
  if (const int b = match_back(l, {{{&u.b}}, {{&u.ei, &u.ie}}, {{&u.bl}}, link, {{&u.en}}}, 0, size, 3); b >= 0)
    return part_in(u.bleib_parts, b);
  if (const int b = match_back(l, {{{&u.ss, &u.sz}}, lass_vowel, {{&u.l}}, link, {{&u.en}}}, 0, size, 3); b >= 0)
    return part_in(u.lass_parts, b);
  if (const int b = match_forth(l, {{{&u.bekannt}}, link}, 0); b >= 0)
    return rest_begins(b, {{{{&u.mach}}}, {{{&u.g}}, {{&u.e, &u.i, &u.a, &u.ae}}, {{&u.b}}},
                           {{{&u.w}}, {{&u.e, &u.i, &u.u_, &u.o}}, {{&u.rd}}}});
  // Four letters must remain before "lern" and its link. "kennengelern" has "lern" at 8 and "ge"
  // at 6, which leaves "kennen" to be compared as "kenn" plus "en".
  if (const int b = match_back(l, {{{&u.lern}}, link}, 0, size, 4); b >= 0)
    return part_is(b, {{&u.kenn, &u.en}, {&u.lieb, &u.en}, {&u.schaetz, &u.en}});
  if (const int b = match_forth(l, {{{&u.still}}, link}, 0); b >= 0)
    return rest_begins(b, {{{{&u.f}}}, {{{&u.l}}}, {{{&u.s}}, {{&u.teh}}},
                           {{{&u.s}}, {{&u.i, &u.a, &u.ae, &u.u_}}, {{&u.tz}}}, {{{&u.halt}}}});
  // Anchored at the end because the second verb is the fixed part here: in "weggelauf" the f, au,
  // l and ge are taken off and "weg" is left to compare.
  if (const int b = match_back(l, {{{&u.f}}, {{&u.au, &u.aeu, &u.ie}}, {{&u.l}}, link}, 0, size, 3); b >= 0)
    return part_is(b, {{&u.weg}, {&u.los}});
  if (const int b = match_forth(l, {{{&u.auf}}, link}, 0); b >= 0)
    return rest_begins(b, {{{{&u.f}}}, {{{&u.pass}}}});
  if (match_back(l, {{{&u.l}}, lass_vowel, {{&u.b}}, {{&u.zu, &u.ge}, true}}, 0, size, 3) >= 0)
    return l.forth_any(0, {&u.ueber, &u.ein, &u.vor}) >= 0;
  if (const int b = match_forth(l, {{{&u.fest}}, link}, 0); b >= 0)
    return rest_begins(b, {{{{&u.halt}}}, {{{&u.leg}}}});
  // The link is taken whenever it can be, so in "achtgeb" it uses up the "ge" and the rest is "b";
  // in "achtgegeb" the rest is "geb". Both the g and the b reading are needed for the two forms.
  if (const int b = match_forth(l, {{{&u.acht}}, link}, 0); b >= 0)
    return rest_begins(b, {{{{&u.g}}}, {{{&u.b}}}});
  if (l.at(0, u.spazieren)) {
    // The length is taken from the whole word, ending included, and not from the stem: the verb
    // counts as a compound as soon as anything follows "spazieren" in the word.
    const Letters whole(r, u.inp, stem_start.get(),
                        rvm::tok_right(r.token_after(stem_start.get(), u.word)));
    if (whole.size() > u.spazieren.count) return true;
  }
  // Reached only by stems that none of the patterns above has answered for; the whole stem is
  // looked up as one entry.
  return r.in_set(u.compounds, u.inp, stem_start, stem_end);
}

namespace {

// One word may carry several of these values at once, and the rules use that: "acht" is tested
// both as num and as noun, and a form of sein both as verb or aux and as be.
#define FV_VALUES(X)                                                                                         \
  X(Value, adj, "word.category=adj") X(Value, adv, "word.category=adv") X(Value, adjadv, "word.category=adjadv") \
  X(Value, aux, "word.category=aux") X(Value, conj, "word.category=conj") X(Value, daword, "word.category=daword") \
  X(Value, dem, "word.category=dem") X(Value, det, "word.category=det") X(Value, noun, "word.category=noun")  \
  X(Value, postpos, "word.category=postpos") X(Value, prep, "word.category=prep") X(Value, pro, "word.category=pro") \
  X(Value, pro2, "word.category=pro2") X(Value, verb, "word.category=verb") X(Value, be, "word.subcat=be")     \
  X(Value, hav, "word.subcat=hav") X(Value, modal, "word.subcat=modal") X(Value, num, "word.subcat=num")      \
  X(Value, so, "word.subcat=so") X(Value, wie, "word.subcat=wie") X(Value, zu, "word.subcat=zu")             \
  X(Value, zu_inf, "word.subcat=zu_inf")

// The lassen stem: l, its vowel, ss or ß (lass, läss, ließ).
#define FV_LASS_LETTERS(X)                                                                                   \
  X(Text, l, "clause_final.l") X(Text, a, "clause_final.a") X(Text, ae, "clause_final.ae")                 \
  X(Text, ie, "clause_final.ie") X(Text, ss, "clause_final.ss") X(Text, sz, "clause_final.sz")             \
  X(Text, ge, "clause_final.ge")

// Names that differ only by a final underscore are different tests: so and wie ask for the word's
// subcategory, so_ and wie_ compare its spelling.
#define FV_FINAL_VERB_USES(X)                                                                                 \
  STRESS_LEVEL_WORDS_USES(X) FV_VALUES(X) FV_LASS_LETTERS(X)                                                 \
  X(Text, so_, "clause_final.so") X(Text, und, "clause_final.und") X(Text, ode, "clause_final.ode")          \
  X(Text, r_, "clause_final.r") X(Text, wie_, "clause_final.wie") X(Text, hoch, "clause_final.hoch")        \
  X(Text, voll, "clause_final.voll") X(Text, gern, "clause_final.gern") X(Text, acht, "clause_final.acht")  \
  X(Text, in, "clause_final.in") X(Text, ausser, "clause_final.ausser") X(Text, bleiben, "clause_final.bleiben") \
  X(Text, m, "clause_final.m") X(Text, n, "clause_final.n") X(Text, e, "clause_final.e")                    \
  X(Set, light, "stress.set_194") X(Set, lighter, "stress.set_193") X(Set, noun_verbs, "stress.set_211")    \
  X(Set, keeping, "stress.set_214") X(Rule, inflection, "find_verb_inflection")                            \
  X(Rule, compound, "is_compound_verb") X(Rule, accented_prefix, "is_accented_prefix_verb")                \
  X(Rule, verb_verb, "handle_final_verb_verb") X(Rule, excluded, "is_excluded_noun_construct")             \
  X(Rule, be_aux, "handle_final_be_aux") X(Rule, intransitives, "handle_intransitives")                    \
  X(Rule, insep_zu_inf, "handle_insep_zu_inf") X(Rule, adv_verb, "destress_verb_in_adv_verb")
RVM_USES(FinalVerbUses, FV_FINAL_VERB_USES);

// The stem from start to end is exactly the lassen stem, with ge before
// it when `ge` (tried first), or without.
template <class U>
bool lass_stem(const Letters& l, const U& u) {
  // Comparing the end with size() makes the match exact. "gelass" reads ge, l, a, ss and ends at 6
  // of 6; "verlass" already fails at its first letter, so prefixed forms of lassen do not count.
  const Pattern p{{{&u.ge}, true}, {{&u.l}}, {{&u.a, &u.ae, &u.ie}}, {{&u.ss, &u.sz}}};
  const Pattern bare{{{&u.l}}, {{&u.a, &u.ae, &u.ie}}, {{&u.ss, &u.sz}}};
  return match_forth(l, p, 0, 0) == l.size() || match_forth(l, bare, 0, 0) == l.size();
}

// The word before w, past a zu word when w's neighbour is none of the
// wanted kind (the form without zu is tried first).
template <class... V>
uint32_t before_past_zu(Words& c, const FinalVerbUses& u, uint32_t w, const V&... wanted) {
  // The result 0 means that neither place holds a wanted word, and callers test for it. Only one
  // zu word is stepped over.
  const uint32_t w1 = c.prev(w);
  if (c.is_any(w1, wanted...)) return w1;
  if (c.is(w1, u.zu) && c.is_any(c.prev(w1), wanted...)) return c.prev(w1);
  return 0;
}

// A dative or accusative determiner: its last letter m or n after an e
// (dem, einem, den, diesen).
template <class U>
bool dative_ending(const Letters& d, const U& u) {
  // The e must stand directly before the last letter: "einem" has m at 4 and e at 3 and passes,
  // while "ein" has an i before its n and fails.
  const int k = d.back_any(d.size(), {&u.m, &u.n});
  return k >= 1 && d.back(k, u.e) >= 0;
}

}  // namespace

// The accent is moved by rewriting nucleus_left; the return value is true on every path and does
// not tell whether it moved. The tests run from specific to general and the first that applies
// ends the rule, so changing their order changes results.
bool handle_final_verb(Rule& r, const FinalVerbUses& u, PtrVar nucleus_left, PtrVar nucleus_right, PtrVar prev_left,
                       PtrVar prev2_left) {
  Words c(r, u);
  const uint32_t v = c.at(nucleus_left.get());
  // Starting stem_end at the word's end covers verbs without an ending, for which the inflection
  // rule leaves it alone. The other two locals carry the bounds of a neighbouring word into the
  // rules called below.
  const PtrVar stem_end = r.ptr_local(nucleus_right.get()), from = r.ptr_local(), to = r.ptr_local();
  r.call(u.inflection, nucleus_right, stem_end);
  // Always used as the last step of a path: the set lookups and rule calls take nucleus_left as
  // the verb's start, and after a move they would read from another word.
  const auto move_to = [&](uint32_t w) {
    nucleus_left.set(r, start_of(w));
    return true;
  };
  const auto stem_in = [&](const rvm::use::Set& set) { return c.in_set(set, nucleus_left.get(), stem_end.get()); };
  const uint32_t w1 = c.prev(v), w2 = c.prev(w1), after = c.next(v);
  // A pronoun or determiner right after the verb means that the clause goes on, so no earlier word
  // is considered.
  if (c.is_any(after, u.pro, u.det, u.dem, u.pro2)) return true;
  // Asked before the adverb test, so a compound verb keeps its accent even after a stressed
  // adverb.
  if (r.call(u.compound, nucleus_left, stem_end)) return true;
  // An adverb or adjective before the verb.
  if (const uint32_t m = before_past_zu(c, u, v, u.adv, u.adjadv, u.adj, u.daword); m != 0) {
    // An adverb or adjective without stress cannot take the accent, and the search ends here
    // instead of going on to the nouns further left.
    if (c.level(m) <= 0) return true;
    const uint32_t before_m = c.prev(m), after_m = c.next(m);
    // Before a form of sein the adverb or adjective takes the accent, but a daword hands it on to
    // a noun standing directly before it. With a zu word in between, after_m is that word and not
    // the verb.
    if (c.is(after_m, u.verb) && c.is(after_m, u.be))
      return move_to(c.is(before_m, u.noun) && c.is(m, u.daword) ? before_m : m);
    if (c.spells(m, u.so_)) {
      const uint32_t before2 = c.prev(before_m);
      const bool fixed = c.spells(before_m, u.und) && (c.spelled_as(before2, {&u.ode, &u.r_}) || c.spells(before2, u.ode));
      // The form "condition || move_to(word)", used several times below, returns true either way;
      // the accent moves only when the condition is false.
      return fixed || move_to(m);
    }
    // After these two words the verb decides: a stem from the light set or the bare lassen stem
    // gives the accent up, and other verbs keep it. A verb standing before the word ends the test
    // at once, with the accent unmoved.
    if (c.spells_any(m, {&u.hoch, &u.voll})) {
      if (c.is(before_m, u.verb)) return true;
      if (stem_in(u.light)) return move_to(m);
      const Letters stem(r, u.inp, nucleus_left.get(), stem_end.get());
      return !lass_stem(stem, u) || move_to(m);
    }
    if (c.spells(before_m, u.wie_) && c.is(m, u.adjadv)) return move_to(m);
    if (c.spells(m, u.gern)) return true;
    // What remains is left to the rule for adverb plus verb, which gets the bounds of both words;
    // the accent moves to the adverb only if that rule says yes.
    from.set(r, start_of(m));
    to.set(r, end_of(m));
    return !r.call(u.adv_verb, from, to, nucleus_left, stem_end) || move_to(m);
  }
  // Placed after the adverb tests, so a stressed adverb is judged first, and before the number,
  // verb and noun tests, none of which can then take the accent from a verb with an accented
  // prefix.
  if (r.call(u.accented_prefix, nucleus_left, stem_end)) return true;
  // A number word before the verb.
  if (const uint32_t n = before_past_zu(c, u, v, u.num); n != 0) {
    const uint32_t p = c.prev(n);
    // In "in acht nehmen" the noun takes the accent whatever the verb is; other number words get
    // it only before a verb from one of the two light sets.
    if (c.is(p, u.prep) && c.is(n, u.noun) && c.spells(n, u.acht) && c.spells_any(p, {&u.in, &u.ausser}))
      return move_to(n);
    return !(stem_in(u.lighter) || stem_in(u.light)) || move_to(n);
  }
  // From here to the verb sequence, tests that keep the accent alternate with one that moves it.
  // An infinitive with zu before another verb is settled first, so it stays accented even after a
  // postposition.
  if (c.is(v, u.zu_inf) && c.is(after, u.verb)) return true;
  if (c.is(w1, u.postpos)) return move_to(w1);
  if (c.is(after, u.zu) && c.is(c.next(after), u.modal)) return true;
  if (c.is_any(after, u.hav, u.be) && c.is(c.next(after), u.zu) && c.is(c.next(c.next(after)), u.modal)) return true;
  if (c.is(v, u.zu_inf) && c.is(after, u.hav)) return true;
  // The result of the call is ignored on purpose: that rule sets nucleus_left itself when it moves
  // the accent, and the nouns before a verb sequence are its business, not that of the tests
  // below.
  if (before_past_zu(c, u, v, u.verb) != 0) {
    r.call(u.verb_verb, nucleus_left, nucleus_right, stem_end);
    return true;
  }
  // The full spelling is compared, not the stem, so inflected forms such as "bleibt" go on to the
  // tests below.
  if (c.is(w1, u.prep) && c.stressed(w1) && c.spells(v, u.bleiben)) return move_to(w1);
  // A stressed noun before the verb.
  uint32_t n = c.is(w1, u.noun) && c.stressed(w1) ? w1 : 0;
  // The noun may stand one word further left when a zu word separates it from the verb; in both
  // places it must be stressed.
  if (n == 0 && c.is(w1, u.zu) && c.is(w2, u.noun) && c.stressed(w2)) n = w2;
  if (n != 0) {
    from.set(r, start_of(n));
    if (r.call(u.excluded, from)) return true;
    if (c.word_in(u.keeping, v)) return true;
    // The key runs from the noun's start to the end of the verb's stem, so the set holds noun and
    // verb together and one entry serves the verb's endings. Since it comes before the sein test,
    // such a pair moves the accent even when a form of sein follows.
    if (c.in_set(u.noun_verbs, start_of(n), stem_end.get())) return move_to(n);
    if (r.call(u.be_aux, nucleus_left, nucleus_right, stem_end)) return true;
    if (r.call(u.insep_zu_inf, prev2_left, nucleus_left, nucleus_right, stem_end)) return true;
    // "..., und zwar die Kinder lieben": the noun opens a clause after a
    // conjunction and an adverb.
    for (const bool with_adj : {true, false})
      for (const bool with_det : {true, false}) {
        // Four shapes are tried, fullest first. A word that a shape needs but does not find sets x
        // to 0, and the shape is dropped at the adverb test. For "und zwar die Kinder" the shape
        // without adjective but with determiner steps over "die" to "zwar" and then "und".
        uint32_t x = c.prev(n);
        if (with_adj) x = c.is(x, u.adj) ? c.prev(x) : uint32_t{0};
        if (with_det) x = c.is_any(x, u.det, u.dem) ? c.prev(x) : uint32_t{0};
        if (!c.is(x, u.adv)) continue;
        x = c.prev(x);
        // The conjunction must have no word before it; otherwise the noun does not open the clause
        // and the next shape is tried.
        if (c.is(x, u.conj) && c.prev(x) == 0) return move_to(n);
      }
    // "einem alten Mann helfen": a dative determiner before the word.
    for (const bool with_adj : {false, true})
      for (const bool with_adv : {false, true}) {
        // Must come before the intransitive test, which steps over a determiner without looking at
        // its case and would take "einem alten Mann" for the subject of "helfen". Here "alten" is
        // skipped as an adjective and "einem" passes the ending test.
        uint32_t x = c.prev(c.at(prev_left.get()));
        if (with_adj) x = c.is(x, u.adj) ? c.prev(x) : uint32_t{0};
        if (with_adv) x = c.is(x, u.adv) ? c.prev(x) : uint32_t{0};
        if (!c.is_any(x, u.det, u.dem)) continue;
        const Letters d(r, u.inp, start_of(x), end_of(x));
        if (dative_ending(d, u)) return move_to(c.at(prev_left.get()));
      }
    // A yes means that the noun was taken for the subject and the verb keeps the accent; otherwise
    // the stressed noun gets it.
    if (r.call(u.intransitives, nucleus_left, stem_end, prev_left)) return true;
    return move_to(n);
  }
  // The pronoun between is passed over: with a form of sein the accent goes to the stressed
  // preposition before it.
  if (c.is(w1, u.pro) && c.is(w2, u.prep) && c.stressed(w2) && c.is(v, u.verb) && c.is(v, u.be)) return move_to(w2);
  if (const uint32_t x = before_past_zu(c, u, v, u.aux); x != 0 && c.stressed(x)) {
    // The accent goes past the auxiliary to the word before it if that word is stressed, else to
    // the auxiliary itself. With no word before the auxiliary the verb keeps it.
    const uint32_t p = c.prev(x);
    if (p == 0) return true;
    return move_to(c.level(p) <= 0 ? x : p);
  }
  // Covers a comparison such as "Leute wie diese", also with "so" before "wie"; a noun has to
  // stand before it, or the verb keeps the accent.
  if (c.is(w1, u.dem) && c.is(w2, u.wie)) {
    const uint32_t w3 = c.prev(w2);
    if (c.is(w3, u.noun) || (c.is(w3, u.so) && c.is(c.prev(w3), u.noun))) return move_to(w1);
  }
  return true;
}

namespace {

#define FV_VERB_VERB_USES(X)                                                                                \
  STRESS_LEVEL_WORDS_USES(X) FV_VALUES(X) FV_LASS_LETTERS(X)                                               \
  X(Text, g, "clause_final.g") X(Text, e, "clause_final.e") X(Text, b, "clause_final.b")                  \
  X(Text, lang, "clause_final.lang") X(Text, elt, "clause_final.elt") X(Text, fall, "clause_final.fall")  \
  X(Text, k, "clause_final.k") X(Text, m, "clause_final.m") X(Text, i, "clause_final.i")                  \
  X(Text, o, "clause_final.o") X(Text, nd, "clause_final.nd") X(Text, s, "clause_final.s")                \
  X(Text, ieg, "clause_final.ieg") X(Text, leb, "clause_final.leb") X(Text, en, "clause_final.en")        \
  X(Set, keeping, "stress.set_214") X(Set, zu_verbs, "stress.set_206") X(Rule, inflection, "find_verb_inflection") \
  X(Rule, destressed, "is_destressed_verb") X(Rule, split, "handle_split_verb_verb_compounds")            \
  X(Rule, adv_verb, "destress_verb_in_adv_verb") X(Rule, accented_prefix, "is_accented_prefix_verb")      \
  X(Rule, excluded, "is_excluded_noun_construct")
RVM_USES(VerbVerbUses, FV_VERB_VERB_USES);

// The verbs after a form of lassen that keep the accent (geben, gelangen,
// gelten, gefallen, fallen, kamen, binden, sieben, siegen, leben ...):
// each reading is the stem's letters in order.
template <class U>
bool keeps_after_lassen(const Letters& l, const U& u) {
  // Several stems are spelled from shared pieces, so "gelang" is g, e, lang and "geb" is g, e, b;
  // the pieces of a row must join up to the stem without its ending.
  const std::initializer_list<std::initializer_list<const Text*>> stems = {
      {&u.g, &u.e, &u.b},        {&u.g, &u.e, &u.lang},     {&u.g, &u.elt},           {&u.ge, &u.fall},
      {&u.fall},                 {&u.k, &u.a, &u.m},        {&u.k, &u.ae, &u.m},      {&u.b, &u.e, &u.nd},
      {&u.b, &u.i, &u.nd},       {&u.b, &u.o, &u.nd},       {&u.s, &u.i, &u.e, &u.b}, {&u.s, &u.e, &u.b},
      {&u.s, &u.a, &u.b},        {&u.s, &u.ae, &u.b},       {&u.s, &u.ieg},           {&u.leb}};
  for (const auto& stem : stems)
    if (l.reads(l.size(), stem)) return true;
  return false;
}

}  // namespace

// "kennen lernen", "spazieren gehen lassen": in a sequence of verbs the
// accent goes to the first verb or to the word before the sequence.
bool handle_final_verb_verb(Rule& r, const VerbVerbUses& u, PtrVar nucleus_left, PtrVar nucleus_right,
                            PtrVar stem_end) {
  Words c(r, u);
  const uint32_t v = c.at(nucleus_left.get());
  const uint32_t w1 = c.prev(v);
  // A zu word is stepped over only if something stands before it; otherwise it is itself taken as
  // the first word of the sequence.
  const uint32_t v1 = c.is(w1, u.zu) && c.prev(w1) != 0 ? c.prev(w1) : w1;
  if (v1 == 0) return true;
  const PtrVar v1_left = r.ptr_local(start_of(v1)), v1_right = r.ptr_local(end_of(v1));
  const PtrVar v1_stem = r.ptr_local(v1_right.get()), other = r.ptr_local(), other_end = r.ptr_local();
  // The first verb needs its own stem end, since the one passed in belongs to the last verb;
  // v1_stem starts at the word's end for the case that no ending is found.
  r.call(u.inflection, v1_right, v1_stem);
  const auto move_to = [&](uint32_t w) {
    nucleus_left.set(r, start_of(w));
    return true;
  };
  // The last verb gives up the accent only if the destressing rule allows it. All tests below may
  // therefore assume a verb that can lose it.
  if (!r.call(u.destressed, nucleus_left, stem_end)) return true;
  if (c.word_in(u.keeping, v1)) return true;
  const uint32_t before = c.prev(v1);
  // With three verbs, as in "spazieren gehen lassen", v is "lassen", v1 "gehen" and before
  // "spazieren". The split rule judges the first two as a pair: a yes puts the accent on the
  // first, a no on the middle one.
  if (c.is(before, u.verb)) {
    other.set(r, start_of(before));
    return move_to(r.call(u.split, other, v1_left, v1_stem) ? before : v1);
  }
  const Letters v1_letters(r, u.inp, v1_left.get(), v1_stem.get());
  // These exceptions hold only with a zu word directly before the last verb, which then keeps the
  // accent: v1 is in the set, or a form of sein stands before v1, with at most one adverb between.
  if (c.is(w1, u.zu)) {
    if (c.in_set(u.zu_verbs, v1_left.get(), v1_stem.get())) return true;
    if (c.is(before, u.be) || (c.is(before, u.adv) && c.is(c.prev(before), u.be))) return true;
  }
  if (c.is_any(before, u.adj, u.adjadv, u.adv)) {
    // The pair of verbs is tried before the pair of adverb and first verb: if v1 and the last verb
    // belong together, the accent stops at v1 and the adverb is not considered.
    if (r.call(u.split, v1_left, nucleus_left, stem_end)) return move_to(v1);
    other.set(r, start_of(before));
    other_end.set(r, end_of(before));
    return move_to(r.call(u.adv_verb, other, other_end, v1_left, v1_stem) ? before : v1);
  }
  const Letters stem(r, u.inp, nucleus_left.get(), stem_end.get());
  // With lassen last, an accented prefix on the first verb outranks a noun before it. Without such
  // a prefix the noun takes the accent, unless it belongs to an excluded construction.
  if (lass_stem(stem, u)) {
    if (r.call(u.accented_prefix, v1_left, v1_stem)) return move_to(v1);
    if (c.is(before, u.noun)) {
      other.set(r, start_of(before));
      return move_to(r.call(u.excluded, other) ? v1 : before);
    }
    return move_to(v1);
  }
  const Letters ending(r, u.inp, stem_end.get(), nucleus_right.get());
  // Spelled out without the "ge" that lass_stem accepts, so the participle "gelassen" as first
  // verb does not count here.
  const bool lassen_first = match_forth(v1_letters, {{{&u.l}}, {{&u.a, &u.ae, &u.ie}}, {{&u.ss, &u.sz}}}, 0, 0) ==
                            v1_letters.size();
  // All three conditions are needed: a listed stem, exactly the ending "en", and lassen before it.
  // "ließ fallen" keeps the accent on "fallen", while "ließ fällt" would not, its ending being
  // "t"; every other case moves it to the first verb.
  const bool keeps = keeps_after_lassen(stem, u) && ending.size() == u.en.count && ending.at(0, u.en) && lassen_first;
  return keeps || move_to(v1);
}

namespace {

#define FV_BE_AUX_USES(X)                                                                                   \
  STRESS_LEVEL_WORDS_USES(X) FV_VALUES(X)                                                                  \
  X(Text, w, "clause_final.w") X(Text, e, "clause_final.e") X(Text, i, "clause_final.i")                  \
  X(Text, ue, "clause_final.ue") X(Text, u_, "clause_final.u") X(Text, o, "clause_final.o")               \
  X(Text, t, "clause_final.t") X(Text, ge, "clause_final.ge") X(Text, en, "clause_final.en")              \
  X(Text, ess, "clause_final.ess") X(Text, worden, "clause_final.worden") X(Set, weak, "verbs.weak_stems") \
  X(Rule, destressed, "is_destressed_verb")
RVM_USES(BeAuxUses, FV_BE_AUX_USES);

#define FV_INTRANSITIVE_USES(X)                                                                             \
  STRESS_LEVEL_WORDS_USES(X) FV_VALUES(X)                                                                  \
  X(Value, wh, "word.category=wh") X(Value, obj, "word.subcat=obj") X(Value, subord, "word.subcat=subord") \
  X(Value, welch, "word.subcat=welch") X(Set, light, "stress.set_194")
RVM_USES(IntransitiveUses, FV_INTRANSITIVE_USES);

}  // namespace

// "weil das Haus gebaut worden ist": the verb before a form of sein or of
// the passive keeps the accent unless it is a light verb.
bool handle_final_be_aux(Rule& r, const BeAuxUses& u, PtrVar nucleus_left, PtrVar nucleus_right, PtrVar stem_end) {
  Words c(r, u);
  const uint32_t v = c.at(nucleus_left.get());
  const uint32_t after = c.next(v);
  const auto be_aux = [&](uint32_t w) { return c.is(w, u.aux) && c.is(w, u.be); };
  // True tells the caller that the verb keeps the accent, false only that this rule does not apply
  // and the next tests should go on.
  if (!(be_aux(after) || (c.is(after, u.zu) && be_aux(c.next(after))))) return false;
  if (r.call(u.destressed, nucleus_left, stem_end)) return false;
  const uint32_t b = c.is(after, u.zu) && c.next(after) != 0 ? c.next(after) : after;
  const Letters aux(r, u.inp, start_of(b), end_of(b));
  // Separates the forms of werden from those of sein by their first letters. "wird", "wurde" and
  // "worden" go on to the tests below; "war" has an a after its w, which is not listed, so it is
  // answered here together with "ist".
  if (!(aux.at(0, u.w) && aux.forth_any(u.w.count, {&u.e, &u.i, &u.ue, &u.u_, &u.o}) >= 0)) return true;
  if (c.spells(b, u.worden)) return true;
  const Letters verb(r, u.inp, nucleus_left.get(), nucleus_right.get());
  // A verb in t with at least two letters before it, such as "gebaut", is taken as a participle
  // and so as a passive.
  if (verb.back(verb.size(), u.t) >= 2) return true;
  const Letters ending(r, u.inp, stem_end.get(), nucleus_right.get());
  const Letters stem(r, u.inp, nucleus_left.get(), stem_end.get());
  // After werden a form in "en" may be a participle or a plain infinitive, so "ge" at the start
  // and exactly "en" at the end are required. "gefahren" passes with the stem "gefahr"; "fahren"
  // fails and the rule answers false.
  const bool participle = verb.at(0, u.ge) && verb.size() >= u.ge.count + 2 && ending.size() == u.en.count &&
                          ending.at(0, u.en) && stem.size() >= 2;
  if (!participle) return false;
  // Stems such as "gegess" answer false although they have the outer shape of a participle.
  if (stem.back(stem.size(), u.ess) >= 2) return false;
  // A weak verb builds its participle with t, so "ge", a weak root and "en" together must be an
  // infinitive. For "gehören" the root after "ge" is "hör"; if the set holds it, the answer is
  // false.
  const PtrVar root = r.ptr_local(stem.mark_before(u.ge.count, stem_end.get()));
  return !r.in_set(u.weak, u.inp, root, stem_end);
}

// "weil der Hund bellt", "dass ihn die Nachbarn nicht kennen": the noun
// before the verb is its subject, and the verb keeps the accent.
bool handle_intransitives(Rule& r, const IntransitiveUses& u, PtrVar nucleus_left, PtrVar stem_end, PtrVar prev_left) {
  Words c(r, u);
  if (c.in_set(u.light, nucleus_left.get(), stem_end.get())) return false;
  const uint32_t w = c.at(prev_left.get());
  if (w == 0) return false;
  uint32_t x = c.prev(w);
  // The step limit bounds the walk over a long row of adjectives. After it at most one adverb and
  // one determiner are stepped over, in this order going left, so a phrase built otherwise stops
  // early and usually fails the tests below.
  for (int n = 0; c.is(x, u.adj) && n < rvm::Rule::kScanSteps; ++n) x = c.prev(x);
  if (c.is(x, u.adv)) x = c.prev(x);
  if (c.is_any(x, u.det, u.dem)) x = c.prev(x);
  // Remembered before the conjunction or question word is stepped over, because the last test
  // needs the word directly before the noun phrase.
  const uint32_t opener = x;
  if (c.is(x, u.conj) || (c.is(x, u.wh) && !c.is(x, u.welch))) x = c.prev(x);
  // Nothing before the noun phrase but perhaps one opening word means that the noun comes first in
  // its clause and is taken as the subject.
  if (x == 0) return true;
  // For "dass ihn die Nachbarn kennen" the walk steps over "die" and stops at "ihn": an object
  // pronoun right after the subordinating word, so the noun that follows is again taken as the
  // subject.
  return c.is(opener, u.obj) && c.is(c.prev(opener), u.subord);
}

}  // namespace final_verb_rules

// The rules reach one another through the names in their X(Rule, ...) rows, not by direct C++
// calls, so a name changed here has to be changed in those strings as well.
RVM_SHARED_AS(find_verb_inflection, final_verb_rules::find_verb_inflection);
RVM_SHARED_AS(is_compound_verb, final_verb_rules::is_compound_verb);
RVM_SHARED_AS(handle_final_verb, final_verb_rules::handle_final_verb);
RVM_SHARED_AS(handle_final_verb_verb, final_verb_rules::handle_final_verb_verb);
RVM_SHARED_AS(handle_final_be_aux, final_verb_rules::handle_final_be_aux);
RVM_SHARED_AS(handle_intransitives, final_verb_rules::handle_intransitives);

}  // namespace dede61::stress
