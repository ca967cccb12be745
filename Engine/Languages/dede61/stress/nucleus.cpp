// The nuclear accent of a German intonation phrase: the last stressed word,
// moved by the handler of its kind (a noun, an adverb, a verb) or by the
// constructions that give the accent to the word before (a preposition
// before sein, a particle or a da-word after a noun); the nouns of fixed
// expressions that never take it over; and the test on a stranded
// preposition's phrase that the pronoun rule asks.
#include "Engine/Languages/dede61/stress/word_context.h"
#include "Engine/Languages/dede61/stress/stress_rules.h"

namespace dede61::stress {
namespace nucleus_rules {

using word_context::end_of;
using word_context::start_of;
using word_context::Words;

namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::use::Text;

#define NUC_LANG_HOOK_USES(X) \
  X(Short, in_force, "current_language") X(Short, german, "german_language") X(Rule, german_rule, "get_ger_nuclear_accent")
RVM_USES(LangHookUses, NUC_LANG_HOOK_USES);

#define NUC_GER_USES(X)                                                                                   \
  STRESS_LEVEL_WORDS_USES(X)                                                                     \
  X(Value, undef, "word.category=undef") X(Value, adj, "word.category=adj") X(Value, adv, "word.category=adv") \
  X(Value, adjadv, "word.category=adjadv") X(Value, daword, "word.category=daword")                     \
  X(Value, noun, "word.category=noun") X(Value, postpos, "word.category=postpos")                       \
  X(Value, prep, "word.category=prep") X(Value, verb, "word.category=verb") X(Value, num, "word.subcat=num") \
  X(Value, obj, "word.subcat=obj") X(Value, zu, "word.subcat=zu") X(Value, be, "word.subcat=be")       \
  X(Set, after_noun, "verbs.separable_words") X(Rule, final_noun, "handle_final_noun")                  \
  X(Rule, final_adj_or_adv, "handle_final_adj_or_adv") X(Rule, final_verb, "handle_final_verb")         \
  X(Rule, excluded, "is_excluded_noun_construct")
RVM_USES(GerNucleusUses, NUC_GER_USES);

}  // namespace

// The German program always runs the German rule; the word before the
// phrase's last word that the shared caller hands on is not needed.
bool get_lang_nuclear_accent(Rule& r, const LangHookUses& u, PtrVar nucleus_left, PtrVar nucleus_right, PtrVar) {
  // When the two language values differ, the bracket passes through untouched. The result of the
  // German rule is not read, so the caller gets true either way.
  if (u.in_force.get(r) == u.german.get(r)) r.call(u.german_rule, nucleus_left, nucleus_right);
  return true;
}

// Takes the bracket by reference in effect: nucleus_left and nucleus_right come in on the phrase's
// last word and go out around the accented one. The result is true on every path, so a caller
// learns the outcome from the two pointers and not from the return value.
bool get_ger_nuclear_accent(Rule& r, const GerNucleusUses& u, PtrVar nucleus_left, PtrVar nucleus_right) {
  Words c(r, u);
  // Both stay unset when the scan below finds no word at level 1, and the handlers then receive
  // them in that state.
  const PtrVar prev = r.ptr_local(), prev2 = r.ptr_local();
  // The last word at level 1; without one the phrase's last word stays.
  uint32_t w = c.ending_at(nucleus_right.get());
  // Walks left from the phrase's end. The step limit ends the walk even if no word at level 1
  // turns up, so w may come out as an unstressed word.
  for (int n = 0; w != 0 && c.level(w) != 1 && n < rvm::Rule::kScanSteps; ++n) w = c.prev(w);
  // The level is tested again because the loop can also stop at its step limit, where w is not a
  // stressed word and must not become the nucleus.
  if (w != 0 && c.level(w) == 1) {
    nucleus_left.set(r, start_of(w));
    nucleus_right.set(r, end_of(w));
    // The neighbours are fixed here, before a handler moves nucleus_left, so prev and prev2 stay
    // relative to the stressed word that was found first.
    const uint32_t p = c.prev(w);
    prev.set(r, start_of(p));
    prev2.set(r, start_of(c.prev(p)));
  }
  // Read back from nucleus_left and not from w, so that the word the caller passed in is
  // classified when the scan found nothing.
  const uint32_t chosen = c.at(nucleus_left.get());
  // These words keep the accent. The test must come before the category branches: num and obj are
  // subcategories, so a noun that carries one of them stops here and does not reach the noun
  // handler.
  if (c.is_any(chosen, u.undef, u.adj, u.postpos, u.num, u.obj)) return true;
  if (c.is(chosen, u.noun)) {
    r.call(u.final_noun, nucleus_left, nucleus_right, prev);
  } else if (c.is_any(chosen, u.adv, u.adjadv)) {
    // The handlers get the bracket and the word before it and may move nucleus_left; the closing
    // step of this rule then brings nucleus_right into line.
    r.call(u.final_adj_or_adv, nucleus_left, nucleus_right, prev);
  } else if (c.is(chosen, u.verb)) {
    // The verb handler is the one that also needs the second word before.
    r.call(u.final_verb, nucleus_left, nucleus_right, prev, prev2);
  } else if (c.is(chosen, u.prep) &&
             (c.is(c.after(chosen), u.be) || (c.is(c.after(chosen), u.zu) && c.is(c.next(c.after(chosen)), u.be)))) {
    // A preposition before sein or zu sein keeps the accent itself. With any other word after it,
    // a preposition goes on to the branches below, where the noun before it may still take the
    // accent.
    return true;
  } else if (c.is(c.before(chosen), u.noun) &&
             c.in_set(u.after_noun, start_of(chosen), end_of(chosen))) {
    // An unset previous word fails the test, and the bracket is then
    // closed on the chosen word.
    if (!r.call(u.excluded, prev)) nucleus_left.set(r, prev.get());
  } else if (c.is(chosen, u.daword)) {
    // The noun before a da-word takes the accent only from inside the
    // phrase: the word before a phrase's first word is the last of the
    // phrase before, whose nucleus is settled.
    if (c.is(c.prev(chosen), u.noun)) {
      nucleus_left.set(r, start_of(c.prev(chosen)));
    } else if (c.is(c.at(prev.get()), u.verb)) {
      // A verb at level 0 or below cannot carry the nucleus, so the da-word keeps it: in "Ich
      // denke daran" with denke at level 0, the bracket stays on daran. At level 1 the accent
      // would go to denke.
      const uint32_t verb = c.before(chosen);
      if (c.is(verb, u.verb) && c.level(verb) <= 0) return true;
      nucleus_left.set(r, prev.get());
    }
  }
  // The branches above move only the left edge. Without this step "zwei Stunden lang" would end
  // with a bracket from the start of Stunden to the end of lang instead of one around Stunden. If
  // no word starts at nucleus_left, the right edge is left as it was.
  if (const uint32_t now = c.at(nucleus_left.get()); now != 0) nucleus_right.set(r, end_of(now));
  return true;
}

namespace {

// The literals of the excluded constructions, named by their spelling.
#define NUC_EXCLUDED_TEXTS(X)                                                                                   \
  X(Text, ein, "excluded_noun.ein") X(Text, mal, "excluded_noun.mal") X(Text, dies, "excluded_noun.dies")       \
  X(Text, beispiel, "excluded_noun.beispiel") X(Text, bi, "excluded_noun.bi") X(Text, ss, "excluded_noun.ss")   \
  X(Text, mut, "excluded_noun.mut") X(Text, lust, "excluded_noun.lust") X(Text, angst, "excluded_noun.angst")   \
  X(Text, zeit, "excluded_noun.zeit") X(Text, wenig, "excluded_noun.wenig") X(Text, sz, "excluded_noun.sz")     \
  X(Text, glueck, "excluded_noun.glueck") X(Text, erinnerung, "excluded_noun.erinnerung")                      \
  X(Text, gegenteil, "excluded_noun.gegenteil") X(Text, vergleich, "excluded_noun.vergleich")                  \
  X(Text, nu, "excluded_noun.nu") X(Text, uebrigen, "excluded_noun.uebrigen") X(Text, letzt, "excluded_noun.letzt") \
  X(Text, naechst, "excluded_noun.naechst") X(Text, hauptsache, "excluded_noun.hauptsache")                    \
  X(Text, zwischenzeit, "excluded_noun.zwischenzeit") X(Text, not_, "excluded_noun.not")                       \
  X(Text, augenblicke, "excluded_noun.augenblicke") X(Text, jahr, "excluded_noun.jahr")                        \
  X(Text, zustand, "excluded_noun.zustand") X(Text, absehbar, "excluded_noun.absehbar")                        \
  X(Text, frueh, "excluded_noun.frueh") X(Text, ander, "excluded_noun.ander") X(Text, kurz, "excluded_noun.kurz") \
  X(Text, einig, "excluded_noun.einig") X(Text, seit, "excluded_noun.seit") X(Text, vor, "excluded_noun.vor")   \
  X(Text, kein, "excluded_noun.kein") X(Text, jahre, "excluded_noun.jahre") X(Text, chen, "excluded_noun.chen") \
  X(Text, un, "excluded_noun.un") X(Text, zum, "excluded_noun.zum") X(Text, allgemeinen, "excluded_noun.allgemeinen") \
  X(Text, weitem, "excluded_noun.weitem") X(Text, bei, "excluded_noun.bei") X(Text, zukunft, "excluded_noun.zukunft") \
  X(Text, in, "excluded_noun.in") X(Text, umstaenden, "excluded_noun.umstaenden") X(Text, unter, "excluded_noun.unter") \
  X(Text, belieben, "excluded_noun.belieben") X(Text, nach, "excluded_noun.nach") X(Text, zur, "excluded_noun.zur") \
  X(Text, im, "excluded_noun.im") X(Text, keinen, "excluded_noun.keinen") X(Text, es, "excluded_noun.es")       \
  X(Text, faellen, "excluded_noun.faellen") X(Text, meisten, "excluded_noun.meisten") X(Text, tat, "excluded_noun.tat") \
  X(Text, aus, "excluded_noun.aus") X(Text, der, "excluded_noun.der") X(Text, fall, "excluded_noun.fall")       \
  X(Text, e, "excluded_noun.e") X(Text, jedem, "excluded_noun.jedem") X(Text, worten, "excluded_noun.worten")   \
  X(Text, anderen, "excluded_noun.anderen") X(Text, diesem, "excluded_noun.diesem") X(Text, er, "excluded_noun.er") \
  X(Text, abend, "excluded_noun.abend") X(Text, an, "excluded_noun.an") X(Text, willen, "excluded_noun.willen") \
  X(Text, meinen, "excluded_noun.meinen") X(Text, ohne, "excluded_noun.ohne") X(Text, en, "excluded_noun.en")   \
  X(Text, frage, "excluded_noun.frage") X(Text, diese, "excluded_noun.diese") X(Text, ueber, "excluded_noun.ueber") \
  X(Text, lang, "excluded_noun.lang") X(Text, letzter, "excluded_noun.letzter") X(Text, jed, "excluded_noun.jed") \
  X(Text, r_, "excluded_noun.r") X(Text, fuer, "excluded_noun.fuer") X(Text, faelle, "excluded_noun.faelle")    \
  X(Text, auf, "excluded_noun.auf") X(Text, ganzen, "excluded_noun.ganzen") X(Text, und, "excluded_noun.und")   \
  X(Text, grossen, "excluded_noun.grossen") X(Text, laufe, "excluded_noun.laufe") X(Text, grund, "excluded_noun.grund") \
  X(Text, stuecken, "excluded_noun.stuecken") X(Text, freien, "excluded_noun.freien")

// The set called measures here is the same stress.set_201 that handle_final_adj_or_adv tests, so a
// change to its words affects both rules.
#define NUC_EXCLUDED_USES(X)                                                                               \
  STRESS_LEVEL_WORDS_USES(X)                                                                      \
  X(Value, prep, "word.category=prep") X(Value, adj, "word.category=adj") X(Value, paar, "word.subcat=paar") \
  X(Value, indef, "word.subcat=indef") X(Value, num, "word.subcat=num") X(Value, zu, "word.subcat=zu")   \
  X(Value, zu_inf, "word.subcat=zu_inf") X(Set, always, "stress.set_202") X(Set, measures, "stress.set_201") \
  NUC_EXCLUDED_TEXTS(X)
RVM_USES(ExcludedUses, NUC_EXCLUDED_USES);

}  // namespace

// The fixed expressions are tried from the noun outwards: its own
// spelling and the word after it, then one, two and three words before.
bool is_excluded_noun_construct(Rule& r, const ExcludedUses& u, PtrVar noun_left) {
  // True means that the noun belongs to a fixed expression, and get_ger_nuclear_accent then leaves
  // the accent on the word after it. The order of the tests matters, because several blocks return
  // a final answer and cut off what follows.
  Words c(r, u);
  const uint32_t n = c.at(noun_left.get());
  if (n == 0) return false;
  const uint32_t p1 = c.prev(n), p2 = c.prev(p1);
  // Three ways to compare a word: is takes one literal, any takes a choice of literals, and of
  // joins its parts into one spelling, so that bi, ss and chen together match "bisschen".
  const auto is = [&](uint32_t w, const Text& t) { return c.spells(w, t); };
  const auto any = [&](uint32_t w, std::initializer_list<const Text*> ts) { return c.spells_any(w, ts); };
  const auto of = [&](uint32_t w, std::initializer_list<const Text*> parts) { return c.spelled_as(w, parts); };
  // 1-3: the noun alone, before a zu-infinitive, after a quantity word.
  const uint32_t next = c.after(n);
  // Covers two shapes: the next word is itself a zu-infinitive, or zu stands alone and the
  // infinitive follows, as in "Lust zu lesen".
  if (any(n, {&u.mut, &u.lust, &u.angst, &u.zeit}) &&
      (c.is(next, u.zu_inf) || (c.is(next, u.zu) && c.is(c.next(next), u.zu_inf))))
    return true;
  // Nouns of this set are excluded whatever stands around them.
  if (c.word_in(u.always, n)) return true;
  if (c.is_any(c.before(n), u.paar, u.indef, u.num) && c.word_in(u.measures, n)) return true;
  // 4-9: one word before.
  if (p1 == 0) return false;
  // Final for a noun after ein: if it is none of these quantity words, the result is false and no
  // later test is tried.
  if (is(p1, u.ein))
    return c.is(n, u.paar) || of(n, {&u.bi, &u.ss, &u.chen}) || of(n, {&u.bi, &u.sz, &u.chen}) || is(n, u.wenig);
  // Every path through this block returns, so an expression whose preposition stands directly
  // before the noun has to be listed inside it. Those with a word between, such as "in der Tat",
  // pass by because the word before the noun is not a preposition.
  if (c.is(c.before(n), u.prep)) {
    if (is(p1, u.zum)) return any(n, {&u.beispiel, &u.glueck});
    // The parts un and zeit join to "unzeit". When zur or im finds no match, control drops to the
    // last return of the block, which names other prepositions and so yields false.
    if (is(p1, u.zur) && (of(n, {&u.un, &u.zeit}) || any(n, {&u.zeit, &u.erinnerung}))) return true;
    if (is(p1, u.im) && any(n, {&u.allgemeinen, &u.gegenteil, &u.vergleich, &u.nu, &u.uebrigen})) return true;
    return (is(n, u.weitem) && is(p1, u.bei)) || (is(n, u.zukunft) && is(p1, u.in)) ||
           (is(n, u.umstaenden) && is(p1, u.unter)) || (is(n, u.belieben) && is(p1, u.nach));
  }
  // The stems take the ending es, giving "dieses", "letztes" and "naechstes" before mal.
  if (is(n, u.mal) && (of(p1, {&u.dies, &u.es}) || of(p1, {&u.letzt, &u.es}) || of(p1, {&u.naechst, &u.es})))
    return true;
  if (is(n, u.mut) && is(p1, u.keinen)) return true;
  // Two words are enough here: "in den meisten Faellen" is recognised by its last two, without a
  // look at what comes before them.
  if (is(n, u.faellen) && is(p1, u.meisten)) return true;
  // 10-12: two words before.
  if (p2 == 0) return false;
  // After in as the second word before, the answer is settled inside this block, so the
  // expressions further down are tried only for other words in that place.
  if (is(p2, u.in)) {
    if (is(p1, u.der)) return any(n, {&u.tat, &u.hauptsache, &u.zwischenzeit, &u.not_});
    // The e is joined to the noun, so the forms matched are "kurze" and "jahre", next to the whole
    // word "augenblicke".
    if (is(p1, u.jedem)) return of(n, {&u.kurz, &u.e}) || is(n, u.augenblicke) || of(n, {&u.jahr, &u.e});
    if (is(p1, u.diesem)) return any(n, {&u.fall, &u.zustand});
    if (is(n, u.zeit) && (of(p1, {&u.naechst, &u.er}) || of(p1, {&u.absehbar, &u.er}) || of(p1, {&u.frueh, &u.er})))
      return true;
    return is(n, u.worten) && is(p1, u.anderen);
  }
  // Final in the same way for aus: "aus diesem Grund" and "aus freien Stuecken" are the two that
  // match.
  if (is(p2, u.aus)) return (is(n, u.grund) && is(p1, u.diesem)) || (is(n, u.stuecken) && is(p1, u.freien));
  // 13-19: fixed three-word expressions.
  if (is(n, u.mal) && c.is(p1, u.adj) && is(p2, u.zum)) return true;
  if (is(n, u.abend) && is(p1, u.diesem) && is(p2, u.an)) return true;
  // The ending en gives "keinen" and "anderen", as in "unter keinen Umstaenden".
  if (is(n, u.umstaenden) && (of(p1, {&u.kein, &u.en}) || of(p1, {&u.ander, &u.en})) && is(p2, u.unter)) return true;
  if (is(n, u.willen) && is(p1, u.meinen) && is(p2, u.ohne)) return true;
  if (is(n, u.frage) && is(p1, u.diese) && is(p2, u.ueber)) return true;
  if (is(n, u.zeit)) {
    bool adjective = false;
    // Each stem is tried with er and with e, so lang yields "langer" and "lange". This lets "seit
    // langer Zeit" and "fuer kurze Zeit" pass with the same three prepositions.
    for (const Text* stem : {&u.lang, &u.kurz, &u.einig})
      adjective = adjective || of(p1, {stem, &u.e, &u.r_}) || of(p1, {stem, &u.e});
    if (adjective && any(p2, {&u.fuer, &u.seit, &u.vor})) return true;
    return is(p1, u.letzter) && is(p2, u.in);
  }
  // Built from stem and ending again: "auf jeden Fall" and "auf keinen Fall".
  if (is(n, u.fall) && (of(p1, {&u.jed, &u.en}) || of(p1, {&u.kein, &u.en})) && is(p2, u.auf)) return true;
  // 20: three words before, after a preposition.
  const uint32_t p3 = c.before(p2);
  // What is left are four-word expressions that begin with im, so any other third word before ends
  // the search. An example is "im grossen und ganzen", with ganzen as the noun, und as p1 and
  // grossen as p2.
  if (!c.is(p3, u.prep) || !is(p3, u.im)) return false;
  if (is(n, u.faelle) && is(p1, u.der) && is(p2, u.fall)) return true;
  if (is(n, u.ganzen) && is(p1, u.und) && is(p2, u.grossen)) return true;
  return any(n, {&u.zeit, &u.jahre}) && is(p1, u.der) && is(p2, u.laufe);
}

namespace {

#define NUC_PREP_PHRASE_USES(X)                                                                             \
  STRESS_LEVEL_WORDS_USES(X)                                                                       \
  X(Value, pro2, "word.category=pro2") X(Value, verb, "word.category=verb") X(Value, adj, "word.category=adj") \
  X(Value, adjadv, "word.category=adjadv") X(Value, adv, "word.category=adv") X(Value, be, "word.subcat=be") \
  X(Value, modal, "word.subcat=modal") X(Set, light, "stress.set_194") X(Set, lighter, "stress.set_193")   \
  X(Text, froh, "final_prep_phrase.froh") X(Text, bereit, "final_prep_phrase.bereit")                      \
  X(Rule, inflection, "find_verb_inflection")
RVM_USES(PrepPhraseUses, NUC_PREP_PHRASE_USES);

}  // namespace

// "Was soll ich damit?", "Ich denke daran": what stands before the
// preposition of a phrase-final pronoun.
bool handle_final_prep_phr(Rule& r, const PrepPhraseUses& u, PtrVar, PtrVar prev_left, PtrVar, PtrVar prev2_left,
                           PtrVar prev2_right) {
  // Only answers a question and moves no accent: none of the pointers passed in is set directly
  // here.
  Words c(r, u);
  // This word is looked up by its end, at prev_left, while the one below is looked up by its
  // start, at prev2_left.
  const uint32_t before = c.ending_at(prev_left.get());
  // A word of class pro2, a form of sein or a modal settles the answer before the verb is
  // examined.
  if (c.is(before, u.pro2) || c.is_any(before, u.be, u.modal)) return true;
  const uint32_t verb = c.at(prev2_left.get());
  if (c.is(verb, u.verb)) {
    // Starts as a copy of the word's end, so that after the inflection rule a difference between
    // the two shows that an ending was split off.
    const PtrVar stem_end = r.ptr_local(prev2_right.get());
    // Only a verb with an ending split off is decided by the two sets, and by its stem: if the e
    // of "denke" is removed, "denk" is looked up. A verb without such an ending goes on to the
    // tests below.
    if (r.call(u.inflection, prev2_right, stem_end) && stem_end.get() != prev2_right.get())
      return c.in_set(u.light, prev2_left.get(), stem_end.get()) || c.in_set(u.lighter, prev2_left.get(), stem_end.get());
  }
  if (!c.is_any(before, u.adj, u.adjadv, u.adv)) return false;
  // Despite the variable's name, this is whatever word starts at prev2_left, which need not be a
  // verb at this point.
  if (c.spells_any(verb, {&u.froh, &u.bereit})) return true;
  // An adjective or adverb before the preposition gives true only while it is unstressed, at level
  // 0 or below.
  return c.level(before) <= 0;
}

namespace {

#define NUC_FINAL_NOUN_USES(X)                                                                         \
  STRESS_LEVEL_WORDS_USES(X)                                                                  \
  X(Value, noun, "word.category=noun") X(Value, pro, "word.category=pro") X(Value, adv, "word.category=adv") \
  X(Value, verb, "word.category=verb") X(Value, indef, "word.subcat=indef")                           \
  X(Text, wenig, "clause_final.wenig") X(Text, bi, "clause_final.bi") X(Text, ss, "clause_final.ss")      \
  X(Text, sz, "clause_final.sz") X(Text, chen, "clause_final.chen")
RVM_USES(FinalNounUses, NUC_FINAL_NOUN_USES);

#define NUC_FINAL_ADV_USES(X)                                                                            \
  STRESS_LEVEL_WORDS_USES(X)                                                                    \
  X(Value, noun, "word.category=noun") X(Value, num, "word.subcat=num") X(Set, measures, "stress.set_201") \
  X(Text, lang, "clause_final.lang") X(Text, hoch, "clause_final.hoch") X(Text, voll, "clause_final.voll")
RVM_USES(FinalAdvUses, NUC_FINAL_ADV_USES);

}  // namespace

// "Er hat Zucker ein wenig", "Ich mag ihn ein bisschen": after an
// indefinite word the quantity gives the accent back to the noun or the
// verb before it.
bool handle_final_noun(Rule& r, const FinalNounUses& u, PtrVar nucleus_left, PtrVar, PtrVar prev_left) {
  // Moves only nucleus_left and leaves the right edge to get_ger_nuclear_accent. It returns true
  // whether or not the accent moved.
  Words c(r, u);
  const uint32_t x = c.at(nucleus_left.get());
  const uint32_t w1 = c.prev(x);
  // Without an indefinite word directly before it, the noun keeps the accent.
  if (!c.is(w1, u.indef)) return true;
  if (!(c.spelled_as(x, {&u.wenig}) || c.spelled_as(x, {&u.bi, &u.ss, &u.chen}) ||
        c.spelled_as(x, {&u.bi, &u.sz, &u.chen})))
    return true;
  const uint32_t w2 = c.prev(w1);
  // In "Zucker ein wenig" x is wenig, w1 is ein and w2 is Zucker, which takes the accent at once,
  // without the search for a verb.
  if (c.is(w2, u.noun)) {
    nucleus_left.set(r, start_of(w2));
    return true;
  }
  // Searches back for the verb across pronouns and adverbs. In "Ich mag ihn ein bisschen" it
  // starts at ein, steps over the pronoun ihn and finds mag, which takes the accent.
  uint32_t w = c.at(prev_left.get());
  for (int n = 0; w != 0 && n < rvm::Rule::kScanSteps; ++n) {
    const uint32_t before = c.prev(w);
    if (!c.is_any(before, u.pro, u.adv)) {
      // The first word that is neither pronoun nor adverb ends the search. If it is not a verb,
      // the accent stays on the quantity word.
      if (c.is(before, u.verb)) nucleus_left.set(r, start_of(before));
      break;
    }
    w = before;
  }
  return true;
}

// "zwei Stunden lang", "die Treppe hoch": the noun before takes the accent.
bool handle_final_adj_or_adv(Rule& r, const FinalAdvUses& u, PtrVar nucleus_left, PtrVar, PtrVar prev_left) {
  Words c(r, u);
  const uint32_t x = c.at(nucleus_left.get());
  const uint32_t w1 = c.prev(x);
  if (c.spells(x, u.lang)) {
    // For lang the noun must be in the set of measures and have a number before it: zwei, Stunden
    // and lang meet all three conditions. If one fails the accent stays on lang, and the test for
    // hoch and voll is not tried.
    if (c.is(c.prev(w1), u.num) && c.is(w1, u.noun) && c.word_in(u.measures, c.at(prev_left.get())))
      nucleus_left.set(r, start_of(w1));
    return true;
  }
  // Here a noun directly before is enough, with no number or measure required.
  if (c.is(w1, u.noun) && c.spells_any(x, {&u.hoch, &u.voll})) nucleus_left.set(r, start_of(w1));
  return true;
}

}  // namespace nucleus_rules

// The names registered here match the strings in the Rule entries of the use lists, such as
// "handle_final_noun" in the German rule's list, so the two have to change together.
RVM_SHARED_AS(get_lang_nuclear_accent, nucleus_rules::get_lang_nuclear_accent);
RVM_SHARED_AS(get_ger_nuclear_accent, nucleus_rules::get_ger_nuclear_accent);
RVM_SHARED_AS(is_excluded_noun_construct, nucleus_rules::is_excluded_noun_construct);
RVM_SHARED_AS(handle_final_prep_phr, nucleus_rules::handle_final_prep_phr);
RVM_SHARED_AS(handle_final_noun, nucleus_rules::handle_final_noun);
RVM_SHARED_AS(handle_final_adj_or_adv, nucleus_rules::handle_final_adj_or_adv);

}  // namespace dede61::stress
