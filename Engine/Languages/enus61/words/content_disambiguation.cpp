// Content-word disambiguation: a word the tagger left in an ambiguity
// class (noun or verb, noun or adjective, verb or adjective, adjective or
// adverb, or nothing known) is settled by the context tests, once in each
// pass; a decider that finds nothing leaves the class for the second
// pass, whose defaults decide a few more.
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/words/context_steps.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::use::Value;
using steps::kLeft;
using steps::kRight;
using steps::kStrict;

// The part of the use list that the deciders share; each one's own list adds its literals to it.
// The quoted names of the context rules are the function names in context_tests.cpp, and a rule is
// reached through that name.
#define DECIDER_USES(X)                                \
  CURRENT_WORD_USES(X)                                 \
  X(Fence, fence, "inton_phr")                         \
  X(Rule, noun_context, "is_noun_from_context")        \
  X(Rule, verb_context, "is_verb_from_context")        \
  X(Rule, adj_context, "is_adj_from_context")          \
  X(Rule, noun_adj_context, "is_noun_adj_from_context") \
  X(Rule, verb_adj_context, "is_verb_adj_from_context") \
  X(Rule, noun_verb_context, "is_noun_verb_from_context") \
  X(Rule, plural_noun, "is_plural_noun")               \
  X(Rule, plural_verb, "is_plural_verb")

// The current word as the deciders see it. The context rules take no arguments: they read the
// word's bounds from cur_start and cur_end, so disambig_eng_content_word must have set both before
// a test runs.
template <class U>
struct Word : CurrentWord<U> {
  using CurrentWord<U>::CurrentWord;
  bool test(const rvm::use::Rule& rule) { return this->r.call(rule); }
  // The category goes on first, then is_plural_noun marks the number on the same bounds.
  void noun() {
    this->mark(this->u.c_noun);
    this->r.call(this->u.plural_noun, this->u.cur_start, this->u.cur_end);
  }
};

#define NOUN_VS_VERB_USES(X) DECIDER_USES(X)
RVM_USES(NounVsVerbUses, NOUN_VS_VERB_USES);

// Returns false when no test holds, and the word then keeps its class for the next pass. A context
// that allows a noun or an adjective counts as noun here, because a verb is ruled out there.
bool noun_vs_verb(Rule& r, const NounVsVerbUses& u) {
  Word<NounVsVerbUses> w(r, u);
  enum { none, noun, verb } choice = none;
  // A subject before and a determiner after make the word a verb, if the number of the noun agrees
  // with the -s: "dogs chase the cat" has a plural noun and no -s, "the dog chases the cat" a
  // singular noun and an -s. A noun of ambiguous number agrees with both.
  auto subject_before = [&](const Value& number, bool s_morph) {
    const uint32_t p = w.prev();
    return w.is(p, u.c_noun) && (w.is(p, number) || w.is(p, u.n_ambig)) && w.is(w.next(kStrict), u.c_det) &&
           w.near.s_morph(u.cur_end.get(r), u.m_s) == s_morph;
  };
  if (w.test(u.noun_context)) choice = noun;
  else if (w.test(u.verb_context)) choice = verb;
  else if (w.test(u.noun_adj_context)) choice = noun;
  else if (subject_before(u.n_pl, false) || subject_before(u.n_sg, true)) choice = verb;
  else if (r.token_is_any(w.next(kStrict), u.c_verb, u.c_aux)) choice = noun;
  else if (w.last_pass() && w.is(w.prev(kStrict), u.c_noun_adj)) choice = noun;
  if (choice == none) return false;
  if (choice == noun) {
    w.mark(u.c_noun);
    if (w.is(w.self(), u.s_ed)) w.mark(u.s_non);
    r.call(u.plural_noun, u.cur_start, u.cur_end);
  } else {
    // The number follows the category: is_plural_verb gives singular for an -s form and ambiguous
    // otherwise, and puts no number on -ed and -ing forms.
    w.mark(u.c_verb);
    r.call(u.plural_verb, u.cur_start, u.cur_end);
  }
  return true;
}

#define NOUN_VS_ADJ_USES(X)                  \
  DECIDER_USES(X)                            \
  X(Text, final_s, "noun_vs_adj.final")      \
  X(Text, extra, "noun_vs_adj.modifier")
RVM_USES(NounVsAdjUses, NOUN_VS_ADJ_USES);

bool noun_vs_adj(Rule& r, const NounVsAdjUses& u) {
  Word<NounVsAdjUses> w(r, u);
  if (w.test(u.noun_context)) {
    w.noun();
    return true;
  }
  if (w.test(u.adj_context)) return w.mark(u.c_adj);
  // This context means that a determiner, possessive or quantifier comes next. An adjective does
  // not fit before one, so the noun is left; verb_vs_adj takes the same context as proof of a
  // verb.
  if (w.test(u.noun_verb_context)) return w.mark(u.c_noun);
  {
    // next() leaves w.b behind the following word, so the step from w.b reads the word after that
    // one. The pattern is the word, an adjective or adjectival -ed form, then a preposition, as in
    // "a native proud of".
    const uint32_t n = w.next();
    if ((w.is(n, u.c_adj) || (w.is(n, u.c_verb_adj) && w.is(n, u.s_ed))) && w.is(w.near.step(w.b, kRight), u.c_prep))
      return w.mark(u.c_noun);
  }
  const uint32_t self = w.self();
  if (w.last_pass() && w.is(self, u.s_proper)) return w.mark(u.c_noun);
  // From here on the word is a number word; others stay undecided and return false.
  if (!r.token_is_any(self, u.s_num, u.s_one)) return false;
  // Number words: hundreds is a noun; a number before a noun group is its
  // adjective.
  if (r.scan(u.cur_end, u.inp, kLeft) && r.text(u.final_s)) return w.mark(u.c_noun);
  {
    // w.b walks right over what may stand between a number and its noun, and t ends as the first
    // word that was not skipped, or zero if there is none. In "three very big dogs" very and big
    // are passed together, t is dogs, and three becomes an adjective.
    w.b.set(r, u.cur_end.get(r));
    uint32_t t = 0;
    for (int n = 0; n < rvm::Rule::kScanSteps; ++n) {
      const uint32_t keep = w.b.get();
      t = w.near.step(w.b, kRight, kStrict);
      if (t == 0) break;
      if (w.is(t, u.c_adj)) continue;
      if (w.is(t, u.c_adv)) {
        // An adverb is skipped only together with an adjective after it. If none follows, w.b goes
        // back behind the adverb, so that the tests below still look at the word in t.
        const uint32_t k2 = w.b.get();
        if (w.is(w.near.step(w.b, kRight, kStrict), u.c_adj)) continue;
        w.b.set(r, k2);
      }
      if (r.token_is_any(t, u.s_num, u.s_one, u.c_other)) continue;
      // The literal is matched from the position before this word and must end exactly where w.b
      // stands; otherwise it would have covered a different stretch than the step did.
      w.a.set(r, keep);
      if (w.near.literal_word(w.a, {&u.extra}, kRight, &w.a) && w.a.get() == w.b.get()) continue;
      break;
    }
    if (w.is(t, u.c_noun)) return w.mark(u.c_adj);
  }
  if (w.last_pass() && w.is(w.self(), u.c_noun_adj)) w.mark(u.c_noun);
  return true;
}

#define VERB_VS_ADJ_USES(X)                  \
  DECIDER_USES(X)                            \
  X(Text, of, "verb_vs_adj.preposition")
RVM_USES(VerbVsAdjUses, VERB_VS_ADJ_USES);

bool verb_vs_adj(Rule& r, const VerbVsAdjUses& u) {
  Word<VerbVsAdjUses> w(r, u);
  enum { none, verb, adj } choice = none;
  const uint32_t self = w.self();
  if (w.test(u.verb_context) || w.test(u.noun_verb_context)) {
    choice = verb;
  } else if (w.test(u.adj_context) || w.test(u.noun_adj_context)) {
    choice = adj;
  } else {
    // An adjective with its complement: full of water.
    const uint32_t n = w.next(kStrict);
    if (w.is(n, u.c_prep) && !w.is(n, u.s_inf)) {
      // The position is kept because the next step moves w.b. In "a glass full of water" the
      // literal must end at prep_end, water must exist as the word after it, and glass is the noun
      // before.
      const uint32_t prep_end = w.b.get();
      w.a.set(r, u.cur_end.get(r));
      if (w.near.literal_word(w.a, {&u.of}, kRight, &w.a) && w.a.get() == prep_end && w.near.step(w.b, kRight, kStrict) != 0 &&
          r.token_is_any(w.prev(kStrict), u.c_noun, u.c_undef, u.c_noun_adj))
        choice = adj;
    }
    // The remaining guesses run from strong to weak, each only while nothing is chosen.
    if (choice == none && !w.is(self, u.s_ing) && w.near.boundary(u.cur_start.get(r)) &&
        r.token_is_any(w.next(kStrict), u.c_prep, u.c_comp, u.c_noun, u.c_det))
      choice = adj;
    if (choice == none && w.is(w.next(kStrict), u.c_adv)) choice = verb;
    if (choice == none && w.last_pass() && w.is(w.prev(kStrict), u.c_noun_adj) && w.is(self, u.c_verb_adj)) choice = adj;
  }
  if (choice == none) return false;
  if (choice == adj) return w.mark(u.c_adj);
  w.mark(u.c_verb);
  // After the infinitive marker the verb gets no number; elsewhere it is marked ambiguous.
  if (!w.is(w.prev(), u.s_inf)) w.mark(u.n_ambig);
  return true;
}

#define ADJ_VS_ADV_USES(X) DECIDER_USES(X)
RVM_USES(AdjVsAdvUses, ADJ_VS_ADV_USES);

// This decider leaves nothing open: a word with no sign of an adjective becomes an adverb, even in
// the first pass. In "a very fast car" the word before fast is an adverb and the one before that a
// determiner, so fast is an adjective.
bool adj_vs_adv(Rule& r, const AdjVsAdvUses& u) {
  Word<AdjVsAdvUses> w(r, u);
  if (w.test(u.adj_context) || w.test(u.noun_adj_context)) return w.mark(u.c_adj);
  auto determiner = [&](uint32_t t) {
    return (w.is(t, u.c_det) && !w.is(t, u.s_foreign)) || w.is(t, u.s_poss) || w.is(t, u.c_quant);
  };
  const uint32_t p = w.prev();
  if (determiner(p) || (w.is(p, u.c_adv) && determiner(w.near.step(w.a, kLeft)))) return w.mark(u.c_adj);
  return w.mark(u.c_adv);
}

#define ENG_CONTENT_USES(X)                               \
  DECIDER_USES(X)                                         \
  X(Rule, noun_vs_verb, "noun_vs_verb")                   \
  X(Rule, noun_vs_adj, "noun_vs_adj")                     \
  X(Rule, verb_vs_adj, "verb_vs_adj")                     \
  X(Rule, adj_vs_adv, "adj_vs_adv")                       \
  X(Rule, is_noun, "is_noun")                             \
  X(Rule, is_verb, "is_verb")                             \
  X(Rule, dictionary, "eng_gramm_cat_disambig_dict")
RVM_USES(EngContentUses, ENG_CONTENT_USES);

bool disambig_eng_content_word(Rule& r, const EngContentUses& u, PtrVar start, PtrVar end) {
  // The current word must be set before any rule is called, since the context tests and the
  // deciders read it from these pointers.
  u.cur_start.set(r, start.get());
  u.cur_end.set(r, end.get());
  Word<EngContentUses> w(r, u);
  const uint32_t self = w.self();
  if (r.token_is_any(self, u.c_undef, u.c_noun_verb_adj)) {
    if (w.test(u.noun_context)) {
      w.noun();
    } else if (w.test(u.verb_context)) {
      w.mark(u.c_verb);
    } else if (w.test(u.adj_context)) {
      w.mark(u.c_adj);
    } else if (w.test(u.noun_adj_context)) {
      // The narrower class is marked before the decider runs, because noun_vs_adj and verb_vs_adj
      // test the word for that class in their last-pass defaults.
      w.mark(u.c_noun_adj);
      r.call(u.noun_vs_adj);
    } else if (w.test(u.verb_adj_context)) {
      w.mark(u.c_verb_adj);
      r.call(u.verb_vs_adj);
    } else if (w.test(u.noun_verb_context)) {
      w.mark(u.c_noun_verb);
      r.call(u.noun_vs_verb);
    } else if (!r.call(u.is_noun)) {
      r.call(u.is_verb, start, end);
    }
  } else if (w.is(self, u.c_noun_verb)) {
    r.call(u.noun_vs_verb);
  } else if (w.is(self, u.c_noun_adj)) {
    r.call(u.noun_vs_adj);
  } else if (w.is(self, u.c_verb_adj)) {
    r.call(u.verb_vs_adj);
  } else if (w.is(self, u.c_disambig)) {
    r.call(u.dictionary, start, end);
  } else if (w.is(self, u.c_adj_adv)) {
    r.call(u.adj_vs_adv);
  }
  // The word is read again, as the branches above may have marked it. A plural that is still
  // undecided in the last pass gets the number value n_nonapp.
  const uint32_t now = w.self();
  if (w.last_pass() && w.is(now, u.c_undef) && w.is(now, u.n_pl)) w.mark(u.n_nonapp);
  return true;
}

#define CONTENT_WORD_ENTRY_USES(X)          \
  X(Short, language, "current_language")    \
  X(Short, english, "lang_english")         \
  X(Rule, eng, "disambig_eng_content_word")
RVM_USES(ContentWordEntryUses, CONTENT_WORD_ENTRY_USES);

bool disambiguate_content_word(Rule& r, const ContentWordEntryUses& u, PtrVar start, PtrVar, PtrVar end) {
  // A word of another language is left as it is, and the rule still returns true.
  if (u.language.get(r) == u.english.get(r)) r.call(u.eng, start, end);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(noun_vs_verb, 4);
RVM_SHARED_LOCALS(noun_vs_adj, 4);
RVM_SHARED_LOCALS(verb_vs_adj, 4);
RVM_SHARED_LOCALS(adj_vs_adv, 4);
RVM_SHARED_LOCALS(disambig_eng_content_word, 4);
RVM_SHARED(disambiguate_content_word);

}  // namespace enus61
