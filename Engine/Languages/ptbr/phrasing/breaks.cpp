// The breaks of a stretch that punctuation does not cut. Before each word
// the phrasing asks whether a reader must break there (1: a conjunction
// that closes its stretch, the verb after a sentence-initial adverb and
// noun or prepositional phrase, the second of two finite verbs), and if
// not, whether one may and how good a place it is: 2 before most
// conjunctions, 3 before a relative clause, "para" with its infinitive,
// a finite verb group or a noun phrase after a noun, 0 where the word is
// bound to what precedes it. Nouns and adjectives never get one. A
// detector may widen the word's span over the words that go with it (the
// negation and clitic before a verb, the second of two like conjuncts);
// every word of the span gets its priority. Neighbours are read inside
// the stretch only.
#include <initializer_list>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/ptbr/phrasing/phrasing.h"

namespace ptbr::phrasing {
namespace {

using lang_common::phrasing::phrase_words::end_of;
using lang_common::phrasing::phrase_words::start_of;
using lang_common::phrasing::phrase_words::word_after;
using lang_common::phrasing::phrase_words::word_before;
using rvm::PtrVar;
using rvm::Rule;
using rvm::ShortVar;

constexpr int16_t kObligatory = 1;
constexpr int16_t kNone = 0;
constexpr int16_t kGood = 2;
constexpr int16_t kWeaker = 3;

// The words next to a word or a position, inside the fenced stretch (0:
// none). A word is tested on a value only when it is there.
struct Near {
  const Rule& r;
  int32_t word;
  int32_t fence;

  uint32_t at(uint32_t mark) const { return word_after(r, word, mark); }
  uint32_t before(uint32_t mark) const { return word_before(r, word, mark, fence); }
  uint32_t after(uint32_t mark) const { return word_after(r, word, mark, fence); }
  uint32_t prev(uint32_t w) const { return w == 0 ? 0 : before(start_of(w)); }
  uint32_t next(uint32_t w) const { return w == 0 ? 0 : after(end_of(w)); }
  bool is(uint32_t w, const rvm::use::Value& v) const { return w != 0 && r.token_is(w, v); }
  template <class... V>
  bool is_any(uint32_t w, const V&... v) const {
    return w != 0 && (r.token_is(w, v) || ...);
  }
};

#define LANG_POTENTIAL_USES(X) LANGUAGE_HOOK_USES(X, "lang_portuguese", "find_por_potential_phrase")
RVM_USES(LangPotentialUses, LANG_POTENTIAL_USES);

#define POR_POTENTIAL_USES(X)                    \
  X(Stream, word, "word")                        \
  X(Fence, phrase, "inton_phr")                  \
  X(Value, nounadj, "word.category=nounadj")     \
  X(Rule, coord, "coord_conj")                   \
  X(Rule, subord, "subord_conj")                 \
  X(Rule, prep, "prep_phrase")                   \
  X(Rule, relpro, "relpro")                      \
  X(Rule, verb, "verb_phrase")                   \
  X(Rule, noun_phrase, "noun_phrase")
RVM_USES(PorPotentialUses, POR_POTENTIAL_USES);

// The six detectors in turn; the first that accepts the word decides,
// even when it decides on no break.
bool find_por_potential_phrase(Rule& r, const PorPotentialUses& u, PtrVar start, PtrVar end, ShortVar prio) {
  const Near n{r, u.word, u.phrase};
  const uint32_t w = n.at(start.get());
  if (w == 0 || n.is(w, u.nounadj)) return false;
  const uint32_t prev = n.before(start.get());
  const uint32_t next = n.after(end.get());
  const PtrVar prev_start = r.ptr_local(start_of(prev)), prev_end = r.ptr_local(end_of(prev)),
               next_start = r.ptr_local(start_of(next)), next_end = r.ptr_local(end_of(next));
  return r.call(u.coord, start, end, prev_start, prev_end, next_start, next_end, prio) ||
         r.call(u.subord, start, end, prio) || r.call(u.prep, start, end, prio) ||
         r.call(u.relpro, start, end, prio) || r.call(u.verb, start, end, prio) ||
         r.call(u.noun_phrase, start, end, prio);
}

#define COORD_USES(X)                             \
  X(Stream, word, "word")                         \
  X(Fence, phrase, "inton_phr")                   \
  X(Field, category, "word.category")             \
  X(Field, cat2, "word.cat2")                     \
  X(Value, coord, "word.category=coord")          \
  X(Value, verb, "word.category=verb")            \
  X(Value, prep, "word.category=prep")            \
  X(Value, bare, "word.category=bare")            \
  X(Value, inf, "word.cat2=inf")                  \
  X(Value, prespart, "word.cat2=prespart")        \
  X(Value, como, "word.cat2=como")                \
  X(Value, se, "word.subcat=se")                  \
  X(Rule, conjoined, "conjoined_NPs")
RVM_USES(CoordUses, COORD_USES);

// A conjunction breaks before it unless it joins two like words or two
// short noun phrases (then the second conjunct goes into its span), or is
// a "como" word bound to what precedes it or running to the stretch's end.
bool coord_conj(Rule& r, const CoordUses& u, PtrVar start, PtrVar end, PtrVar prev_start, PtrVar /*prev_end*/,
                PtrVar next_start, PtrVar next_end, ShortVar prio) {
  const Near n{r, u.word, u.phrase};
  const uint32_t w = n.at(start.get());
  if (!n.is(w, u.coord)) return false;
  auto decide = [&](int16_t p) { return prio.set(r, p), true; };
  if (prev_start.get() == 0 || next_start.get() == 0) return decide(kGood);
  const uint32_t prev = n.before(start.get());
  if (n.is_any(prev, u.verb, u.inf, u.prespart, u.prep) && n.is(w, u.como)) return decide(kNone);
  if (n.is(prev, u.como) && n.is(w, u.se)) return decide(kNone);
  if (n.is(w, u.como)) {
    // One word after another up to the stretch's boundary.
    uint32_t last = n.next(w);
    for (int k = 0; last != 0 && k < lang_common::phrasing::phrase_words::kMaxWords; ++k) {
      const uint32_t further = n.next(last);
      if (further == 0) break;
      last = further;
    }
    if (last != 0 && r.boundary_over_marks(r.context(end_of(last), u.word), u.word, u.phrase)) return decide(kNone);
  }
  const uint32_t left = n.at(prev_start.get());
  const uint32_t right = n.at(next_start.get());
  if (left == 0 || right == 0) return decide(kGood);
  if (n.is(left, u.bare) && n.is(right, u.bare)) {
    if (r.field(left, u.cat2) != r.field(right, u.cat2)) return decide(kGood);
    end.set(r, next_end.get());
    return decide(kNone);
  }
  if (r.field(left, u.category) == r.field(right, u.category)) {
    end.set(r, next_end.get());
    return decide(kNone);
  }
  if (r.call(u.conjoined, prev_start, start, end, next_start)) return decide(kNone);
  return decide(kGood);
}

#define CONJOINED_USES(X)                         \
  X(Stream, word, "word")                         \
  X(Fence, phrase, "inton_phr")                   \
  X(Value, noun_verb, "word.category=noun_verb")  \
  X(Value, nounadj, "word.category=nounadj")      \
  X(Value, prep, "word.category=prep")            \
  X(Value, det, "word.cat2=det")                  \
  X(Value, def, "word.subcat=def")                \
  X(Value, indef, "word.subcat=indef")
RVM_USES(ConjoinedUses, CONJOINED_USES);

// "o gato e o cão", "um gato e um cão": two noun phrases opened by the
// same kind of article (a contraction with a preposition is none); a
// noun-verb word either side counts as a noun.
bool conjoined_NPs(Rule& r, const ConjoinedUses& u, PtrVar prev_start, PtrVar start, PtrVar end, PtrVar /*next_start*/) {
  const Near n{r, u.word, u.phrase};
  const uint32_t left = n.before(start.get());
  if (n.is(left, u.noun_verb)) return true;
  if (!n.is(left, u.nounadj)) return false;
  const uint32_t right = n.after(end.get());
  if (n.is(right, u.noun_verb)) return true;
  auto article = [&](uint32_t t, const rvm::use::Value& kind) {
    return n.is(t, u.det) && n.is(t, kind) && !n.is(t, u.prep);
  };
  for (const rvm::use::Value* kind : {&u.def, &u.indef}) {
    if (!article(right, *kind)) continue;
    const uint32_t head = n.next(right);
    if (head == 0) continue;
    if (!article(n.before(prev_start.get()), *kind)) return false;
    end.set(r, end_of(head));
    return true;
  }
  return false;
}

#define SUBORD_USES(X)                            \
  X(Stream, word, "word")                         \
  X(Fence, phrase, "inton_phr")                   \
  X(Value, subord, "word.category=subord")        \
  X(Value, verb, "word.category=verb")            \
  X(Value, prep, "word.category=prep")            \
  X(Value, nounadj, "word.category=nounadj")      \
  X(Value, inf, "word.cat2=inf")                  \
  X(Value, prespart, "word.cat2=prespart")        \
  X(Value, inflect, "word.cat2=inflect")          \
  X(Value, como, "word.cat2=como")                \
  X(Value, det, "word.cat2=det")                  \
  X(Value, def, "word.subcat=def")                \
  X(Value, a, "word.subcat=a")
RVM_USES(SubordUses, SUBORD_USES);

// A subordinator opens a clause and may break before it, but a "como"
// word right after a verb form or a preposition, or in "o livro como
// estava", goes with what precedes it.
bool subord_conj(Rule& r, const SubordUses& u, PtrVar start, PtrVar, ShortVar prio) {
  const Near n{r, u.word, u.phrase};
  const uint32_t w = n.at(start.get());
  if (!n.is(w, u.subord)) return false;
  const uint32_t prev = n.before(start.get());
  const bool como = n.is(w, u.como);
  if (como && n.is_any(prev, u.verb, u.inf, u.prespart, u.prep)) return prio.set(r, kNone), true;
  if (como && n.is(prev, u.nounadj)) {
    const uint32_t article = n.prev(prev);
    const uint32_t verb = n.next(w);
    if (n.is(article, u.det) && n.is_any(article, u.def, u.a) && n.is(verb, u.verb) && n.is(verb, u.inflect) &&
        !n.is(n.next(verb), u.nounadj))
      return prio.set(r, kNone), true;
  }
  prio.set(r, kGood);
  return true;
}

#define PREP_PHRASE_USES(X)                       \
  X(Stream, word, "word")                         \
  X(Fence, phrase, "inton_phr")                   \
  X(Value, prep, "word.category=prep")            \
  X(Value, para, "word.subcat=para")              \
  X(Value, pro, "word.cat2=pro")                  \
  X(Value, inf, "word.cat2=inf")
RVM_USES(PrepPhraseUses, PREP_PHRASE_USES);

// "para" before its infinitive (a clitic between) may break, and the
// infinitive goes into its span; any other preposition reads on.
bool prep_phrase(Rule& r, const PrepPhraseUses& u, PtrVar start, PtrVar end, ShortVar prio) {
  const Near n{r, u.word, u.phrase};
  const uint32_t w = n.at(start.get());
  if (!n.is(w, u.prep)) return false;
  if (n.is(w, u.para)) {
    uint32_t verb = n.next(w);
    if (!n.is(verb, u.inf) && n.is(verb, u.pro)) verb = n.next(verb);
    if (n.is(verb, u.inf)) {
      end.set(r, end_of(verb));
      return prio.set(r, kWeaker), true;
    }
  }
  prio.set(r, kNone);
  return true;
}

#define RELPRO_USES(X)                            \
  X(Stream, word, "word")                         \
  X(Fence, phrase, "inton_phr")                   \
  X(Field, stress_level, "word.stress_level")     \
  X(Value, relpro, "word.category=relpro")        \
  X(Value, nounadj, "word.category=nounadj")      \
  X(Value, prep, "word.category=prep")            \
  X(Value, neg, "word.category=neg")              \
  X(Value, det, "word.cat2=det")                  \
  X(Value, pro, "word.cat2=pro")                  \
  X(Value, mais, "word.subcat=mais")              \
  X(Short, unstressed, "stress_unstressed")
RVM_USES(RelproUses, RELPRO_USES);

// A relative clause may break before it, with the "mais", the negation,
// the unstressed pronoun or the preposition that opens it; right after
// an article and its noun ("o livro que li") it reads on.
bool relpro(Rule& r, const RelproUses& u, PtrVar start, PtrVar, ShortVar prio) {
  const Near n{r, u.word, u.phrase};
  const uint32_t w = n.at(start.get());
  if (!n.is(w, u.relpro)) return false;
  const uint32_t prev = n.before(start.get());
  const uint32_t before_prev = n.prev(prev);
  if (n.is(prev, u.nounadj) && !n.is(before_prev, u.prep) && n.is(before_prev, u.det)) return true;
  if (n.is(prev, u.mais)) {
    start.set(r, start_of(n.is(before_prev, u.neg) ? before_prev : prev));
  } else if (n.is(prev, u.pro) && r.field(prev, u.stress_level) == u.unstressed.get(r)) {
    start.set(r, start_of(n.is(before_prev, u.prep) ? before_prev : prev));
  } else if (n.is(prev, u.prep)) {
    start.set(r, start_of(prev));
  }
  prio.set(r, kWeaker);
  return true;
}

#define VERB_PHRASE_USES(X)                       \
  X(Stream, word, "word")                         \
  X(Fence, phrase, "inton_phr")                   \
  X(Value, aux, "word.category=aux")              \
  X(Value, verb, "word.category=verb")            \
  X(Value, adv, "word.category=adv")              \
  X(Value, neg, "word.category=neg")              \
  X(Value, coord, "word.category=coord")          \
  X(Value, prep, "word.category=prep")            \
  X(Value, relpro, "word.category=relpro")        \
  X(Value, nounadj, "word.category=nounadj")      \
  X(Value, inflect, "word.cat2=inflect")          \
  X(Value, como, "word.cat2=como")                \
  X(Value, pro, "word.cat2=pro")                  \
  X(Value, det, "word.cat2=det")                  \
  X(Value, obj, "word.subcat=obj")                \
  X(Value, subj, "word.subcat=subj")              \
  X(Value, mente, "word.subcat=mente")            \
  X(Value, timex, "word.subcat=timex")            \
  X(Value, placex, "word.subcat=placex")          \
  X(Value, poss, "word.subcat=poss")              \
  X(Value, num, "word.subcat=num")                \
  X(Value, degree, "word.subcat=degree")          \
  X(Value, interrog, "word.subcat=interrog")      \
  X(Value, ter, "word.subcat=ter")                \
  X(Value, haver, "word.subcat=haver")
RVM_USES(VerbPhraseUses, VERB_PHRASE_USES);

// A finite verb group (its clitic, negation, adverb and conjunction
// before it, its clitic and adverb after) may break before it, but not
// after a relative or "como" word, a subject pronoun, inside a clitic
// group, after the noun of a question word ("que livro você leu"), nor
// before a form of ter or haver.
bool verb_phrase(Rule& r, const VerbPhraseUses& u, PtrVar start, PtrVar end, ShortVar prio) {
  const Near n{r, u.word, u.phrase};
  const uint32_t w = n.at(start.get());
  if (!n.is_any(w, u.aux, u.verb) || !n.is(w, u.inflect)) return false;
  // Rightwards: a clitic, then an adverb other than a -mente one.
  uint32_t last = w;
  if (const uint32_t t = n.next(last); n.is(t, u.obj)) last = t;
  if (const uint32_t t = n.next(last); n.is(t, u.adv) && !n.is(t, u.mente)) last = t;
  end.set(r, end_of(last));
  // Leftwards, one step after another.
  uint32_t first = w;
  if (const uint32_t t = n.prev(first); n.is(t, u.obj)) first = t;
  if (const uint32_t t = n.prev(first); n.is(t, u.neg)) first = t;
  if (const uint32_t t = n.prev(first);
      n.is(t, u.adv) && !n.is_any(t, u.mente, u.timex, u.placex) && !n.is(n.prev(t), u.prep))
    first = t;
  if (const uint32_t t = n.prev(first); n.is(t, u.coord) && !n.is(t, u.como)) first = t;
  start.set(r, start_of(first));
  const uint32_t before = n.prev(first);
  if (n.is(before, u.relpro) || n.is(before, u.como)) return true;
  auto decide = [&](int16_t p) { return prio.set(r, p), true; };
  if (n.is(before, u.subj) && n.is(before, u.pro)) return decide(kNone);
  if (n.is(first, u.obj) && n.is(first, u.pro)) return decide(kNone);
  // A question word, perhaps an article and a modifier, and its noun.
  if (n.is(before, u.nounadj)) {
    const uint32_t mid = n.prev(before);
    for (const uint32_t m : {before, mid}) {
      if (m == 0 || (m == mid && !(n.is_any(mid, u.poss, u.num, u.degree) || n.is(mid, u.nounadj)))) continue;
      const uint32_t d = n.prev(m);
      for (const uint32_t q : {d, n.is(d, u.det) ? n.prev(d) : 0u})
        if (n.is(q, u.relpro) && n.is(q, u.interrog)) return decide(kNone);
    }
  }
  if (n.is_any(first, u.ter, u.haver)) return decide(kNone);
  return decide(kWeaker);
}

#define NOUN_PHRASE_USES(X)                       \
  X(Stream, word, "word")                         \
  X(Fence, phrase, "inton_phr")                   \
  X(Value, det, "word.cat2=det")                  \
  X(Value, nounadj, "word.category=nounadj")      \
  X(Value, todo, "word.subcat=todo")              \
  X(Value, inf, "word.cat2=inf")
RVM_USES(NounPhraseUses, NOUN_PHRASE_USES);

// A determiner after a noun or adjective opens a new noun phrase; after
// "todo" or an infinitive it belongs to what precedes it.
bool noun_phrase(Rule& r, const NounPhraseUses& u, PtrVar start, PtrVar, ShortVar prio) {
  const Near n{r, u.word, u.phrase};
  const uint32_t w = n.at(start.get());
  if (!n.is(w, u.det)) return false;
  const uint32_t prev = n.before(start.get());
  const bool after_noun = n.is(prev, u.nounadj) && !n.is(prev, u.todo) && !n.is(prev, u.inf);
  prio.set(r, after_noun ? kWeaker : kNone);
  return true;
}

#define LANG_OBLIGATORY_USES(X) LANGUAGE_HOOK_USES(X, "lang_portuguese", "find_por_obligatory_phrase")
RVM_USES(LangObligatoryUses, LANG_OBLIGATORY_USES);

#define POR_OBLIGATORY_USES(X)                    \
  X(Stream, word, "word")                         \
  X(Stream, phrase, "inton_phr")                  \
  X(Ptr, sentence_origin, "sentence_origin")      \
  X(Value, coord, "word.category=coord")          \
  X(Value, relpro, "word.category=relpro")        \
  X(Value, nounadj, "word.category=nounadj")      \
  X(Value, prep, "word.category=prep")            \
  X(Value, verb, "word.category=verb")            \
  X(Value, det, "word.cat2=det")                  \
  X(Value, pro, "word.cat2=pro")                  \
  X(Value, inflect, "word.cat2=inflect")          \
  X(Value, poss, "word.subcat=poss")              \
  X(Value, num, "word.subcat=num")                \
  X(Value, sentadv, "word.subcat=sentadv")        \
  X(Value, todo, "word.subcat=todo")              \
  X(Value, ter, "word.subcat=ter")                \
  X(Value, haver, "word.subcat=haver")
RVM_USES(PorObligatoryUses, POR_OBLIGATORY_USES);

// The breaks a reader must make: after a conjunction that closes its
// stretch (alone or with a relative word), after a sentence-initial
// adverb and noun ("Felizmente o menino | chegou"), after a
// sentence-initial prepositional phrase ("No verão | as praias enchem"),
// and between two finite verbs but before ter or haver. The scans cross
// the stretch's boundaries.
bool find_por_obligatory_phrase(Rule& r, const PorObligatoryUses& u, PtrVar start, PtrVar, ShortVar prio) {
  const Near n{r, u.word, -1};
  const uint32_t w = n.at(start.get());
  if (w == 0) return false;
  auto must = [&] { return prio.set(r, kObligatory), true; };
  auto boundary_after = [&](uint32_t t) {
    return r.boundary_over_marks(r.context(end_of(t), u.word), u.word, u.phrase);
  };
  // The sentence starts right before the word: only marks lie between.
  auto opens_sentence = [&](uint32_t t) {
    const uint32_t origin = u.sentence_origin.get(r);
    if (t == 0 || origin == 0) return false;
    const uint32_t from = r.context(origin, u.word);
    return from != 0 && r.only_marks_between(from, r.context(start_of(t), u.word), u.word);
  };
  if (n.is(w, u.coord)) {
    if (boundary_after(w)) return must();
    const uint32_t next = n.next(w);
    if (n.is(next, u.relpro) && boundary_after(next)) return must();
  }
  const uint32_t noun = n.before(start.get());
  if (!n.is_any(w, u.nounadj, u.prep) && n.is(noun, u.nounadj)) {
    const uint32_t x = n.prev(noun);
    const bool modifier =
        (n.is(x, u.det) && !n.is(x, u.prep)) || n.is(x, u.poss) || n.is(x, u.pro) || n.is(x, u.num);
    for (const uint32_t adverb : {x, modifier ? n.prev(x) : 0u})
      if (n.is(adverb, u.sentadv) && opens_sentence(adverb)) return must();
  }
  const bool opener = (n.is(w, u.det) && !n.is(w, u.prep)) || (n.is(w, u.verb) && n.is(w, u.inflect));
  if (opener && n.is(noun, u.nounadj) && !n.is(noun, u.todo)) {
    const uint32_t d = n.prev(noun);
    const uint32_t p = n.prev(d);
    if (n.is(d, u.det) && n.is(p, u.prep) && opens_sentence(p)) return must();
    if (n.is(d, u.prep) && n.is(d, u.det) && opens_sentence(d)) return must();
  }
  const uint32_t prev = n.before(start.get());
  if (n.is(prev, u.verb) && n.is(prev, u.inflect) && n.is(w, u.verb) && n.is(w, u.inflect) &&
      !n.is_any(w, u.ter, u.haver))
    return must();
  return false;
}

}  // namespace

RVM_SHARED_AS(find_lang_potential_phrase,
              (lang_common::frame::language_hook<LangPotentialUses, PtrVar, PtrVar, ShortVar>));
RVM_SHARED_LOCALS(find_por_potential_phrase, 4);
RVM_SHARED(coord_conj);
RVM_SHARED(conjoined_NPs);
RVM_SHARED(subord_conj);
RVM_SHARED(prep_phrase);
RVM_SHARED(relpro);
RVM_SHARED(verb_phrase);
RVM_SHARED(noun_phrase);
RVM_SHARED_AS(find_lang_obligatory_phrase,
              (lang_common::frame::language_making_rule_hook<LangObligatoryUses, PtrVar, PtrVar, ShortVar>));
RVM_SHARED(find_por_obligatory_phrase);

}  // namespace ptbr::phrasing
