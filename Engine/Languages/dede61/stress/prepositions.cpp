// Prepositions that German speaks with stress although they are function
// words: two prepositions joined by "und" or "oder", one before "wie" and
// an adjective or noun, one before "sein" or "werden" at the end of the
// phrase ("die Tür muss zu sein"), one between a verb and a second
// preposition, and a stranded preposition at the end of the phrase. A
// stranded preposition that is the separated prefix of a verb ("das hört
// sich gut an", "das sieht gut aus") stays unstressed.
#include "Engine/Languages/dede61/stress/stress_rules.h"
#include "Engine/Languages/dede61/stress/word_context.h"

namespace dede61::stress {
namespace prepositions {
namespace {

using rvm::PtrVar;
using word_context::Slot;
using word_context::Words;

#define PREP_UNFUNCT_PREPS_USES(X)               \
  STRESS_PHRASE_WORDS_USES(X)                    \
  X(Value, prep, "word.category=prep")           \
  X(Value, wh, "word.category=wh")               \
  X(Value, adj, "word.category=adj")             \
  X(Value, adv, "word.category=adv")             \
  X(Value, adjadv, "word.category=adjadv")       \
  X(Value, det, "word.category=det")             \
  X(Value, dem, "word.category=dem")             \
  X(Value, noun, "word.category=noun")           \
  X(Value, pro, "word.category=pro")             \
  X(Value, pro2, "word.category=pro2")           \
  X(Value, conj, "word.category=conj")           \
  X(Value, verb, "word.category=verb")           \
  X(Value, aux, "word.category=aux")             \
  X(Value, coord, "word.subcat=coord")           \
  X(Value, be, "word.subcat=be")                 \
  X(Value, zu, "word.subcat=zu")                 \
  X(Value, modal, "word.subcat=modal")           \
  X(Value, zu_inf, "word.subcat=zu_inf")         \
  X(Text, question, "unfunct_preps.wie")         \
  X(Text, sei, "unfunct_preps.sei")              \
  X(Text, werde, "unfunct_preps.werde")          \
  X(Text, infinitive, "unfunct_preps.n")         \
  X(Text, compound_first, "unfunct_preps.bis")   \
  X(Text, before_verb, "unfunct_preps.mit")      \
  X(Rule, mark_word_stress, "mark_word_stress")  \
  X(Rule, von_anfang_an, "handle_von_Anfang_an") \
  X(Rule, separable_prefix, "destress_sep_prfxs")
RVM_USES(UnfunctPrepsUses, PREP_UNFUNCT_PREPS_USES);

bool unfunct_preps(rvm::Rule& r, const UnfunctPrepsUses& u, PtrVar word_start, PtrVar word_end, PtrVar phrase_end,
                   PtrVar prev1_start, PtrVar prev1_end, PtrVar prev2_start, PtrVar prev2_end, PtrVar next1_start,
                   PtrVar /*next1_end*/) {
  const Words w(r, u.inp, u.word, u.phrase);
  const uint32_t word = w.at(word_start.get());
  if (!w.is(word, u.prep)) return false;
  const rvm::IntVar stressed = r.int_local(1);
  const auto raise = [&](const PtrVar& p) {
    r.call(u.mark_word_stress, p, stressed);
    return true;
  };
  const uint32_t prev1 = w.at(prev1_start.get()), prev2 = w.at(prev2_start.get());
  const uint32_t next1 = w.at(next1_start.get()), next2 = w.next(next1);
  const auto ends_phrase = [](uint32_t past) { return past == 0; };

  // "vor und nach dem Essen": both prepositions, from the second.
  if (w.is(prev1, u.coord) && w.is(prev2, u.prep)) {
    raise(prev2_start);
    return raise(word_start);
  }
  if (w.is(next1, u.coord) && next2 != 0 && !w.is(next2, u.prep)) return raise(word_start);
  if (w.is(next1, u.wh) && w.is_any(next2, {&u.adj, &u.det, &u.dem, &u.noun, &u.pro, &u.pro2}) &&
      w.spells(next1, u.question))
    return raise(word_start);
  // Before "sein" or "werden" and only verbs to the phrase's end: "zu"
  // there is the adjective (closed) after a modal, else the infinitive's.
  if (w.is(next1, u.be) &&
      w.run(w.next(next1), {Slot{{&u.zu}, Slot::optional}, Slot{{&u.verb, &u.aux}, Slot::any_number}}, rvm::rightwards,
            ends_phrase)) {
    if (!w.spelled_as(next1, {&u.sei, &u.infinitive}) && !w.spelled_as(next1, {&u.werde, &u.infinitive}))
      return raise(word_start);
    if (!w.is(word, u.zu)) return raise(word_start);
    if (w.is(prev1, u.modal) || (w.is_any(prev1, {&u.adv, &u.adjadv}) && w.is(prev2, u.modal)))
      return raise(word_start);
    if (w.is(next2, u.modal)) return raise(word_start);
    return true;
  }
  if (w.is(next1, u.zu) && w.is(next2, u.be)) return raise(word_start);
  if (w.is_any(prev1, {&u.conj, &u.verb}) && w.is(next1, u.prep) &&
      w.is_any(next2, {&u.det, &u.dem, &u.noun, &u.adj}) && !w.spells(word, u.compound_first))
    return raise(word_start);
  if (w.spells(word, u.before_verb) && w.is(next1, u.verb) &&
      w.run(next2, {Slot{{&u.zu}, Slot::optional}, Slot{{&u.aux, &u.verb}, Slot::optional}}, rvm::rightwards,
            ends_phrase))
    return raise(word_start);
  if (r.call(u.von_anfang_an, word_start, word_end, prev1_start, prev1_end, prev2_start, prev2_end, phrase_end))
    return true;
  if (w.next(word) != 0) return true;
  // Stranded at the phrase's end.
  if (w.is(prev1, u.zu_inf)) return true;
  if (r.call(u.separable_prefix, word_start, word_end)) return true;
  return raise(word_start);
}

constexpr char kHoerForms[] = "destress_sep_prfxs.hoer destress_sep_prfxs.hoert destress_sep_prfxs.hoere";
constexpr char kAussehenForms[] =
    "destress_sep_prfxs.schaut destress_sep_prfxs.schaue destress_sep_prfxs.schauen destress_sep_prfxs.sah "
    "destress_sep_prfxs.sahen destress_sep_prfxs.sieht destress_sep_prfxs.sehen destress_sep_prfxs.seht";
constexpr char kVorkommenForms[] =
    "destress_sep_prfxs.kommt destress_sep_prfxs.komme destress_sep_prfxs.kommen destress_sep_prfxs.kam "
    "destress_sep_prfxs.kamen destress_sep_prfxs.kaem destress_sep_prfxs.kaeme";
#define PREP_SEPARABLE_PREFIX_USES(X)      \
  STRESS_PHRASE_WORDS_USES(X)              \
  X(Value, prep, "word.category=prep")     \
  X(Value, adj, "word.category=adj")       \
  X(Value, adv, "word.category=adv")       \
  X(Value, adjadv, "word.category=adjadv") \
  X(Value, verb, "word.category=verb")     \
  X(Value, pro, "word.category=pro")       \
  X(Value, noun, "word.category=noun")     \
  X(Value, det, "word.category=det")       \
  X(Value, dem, "word.category=dem")       \
  X(Text, an, "destress_sep_prfxs.an")     \
  X(Text, sich, "destress_sep_prfxs.sich") \
  X(Texts, hoer_forms, kHoerForms)         \
  X(Text, aus, "destress_sep_prfxs.aus")   \
  X(Texts, aussehen_forms, kAussehenForms) \
  X(Text, vor, "destress_sep_prfxs.vor")   \
  X(Texts, vorkommen_forms, kVorkommenForms)
RVM_USES(SeparablePrefixUses, PREP_SEPARABLE_PREFIX_USES);

// "das hört sich gut an", "das sieht ja gut aus", "das kommt mir
// seltsam vor": the verb, its object, adverbs and the predicate stand
// before the prefix.
bool destress_sep_prfxs(rvm::Rule& r, const SeparablePrefixUses& u, PtrVar word_start, PtrVar /*word_end*/) {
  const Words w(r, u.inp, u.word, u.phrase);
  const uint32_t word = w.at(word_start.get()), x = w.prev(word);
  if (!w.is_any(x, {&u.adj, &u.adjadv, &u.verb}) || !w.is(word, u.prep)) return false;
  const auto verb_in = [&](uint32_t v, const rvm::use::Texts& forms) {
    return w.is(v, u.verb) && w.spells_one_of(v, forms) != nullptr;
  };
  std::function<bool(uint32_t)> object;
  if (w.spells(word, u.an)) {
    object = [&](uint32_t p) { return w.is(p, u.pro) && w.spells(p, u.sich) && verb_in(w.prev(p), u.hoer_forms); };
  } else if (w.spells(word, u.aus)) {
    object = [&](uint32_t v) { return verb_in(v, u.aussehen_forms); };
  } else if (w.spells(word, u.vor)) {
    object = [&](uint32_t o) {
      if (w.is(o, u.pro)) return verb_in(w.prev(o), u.vorkommen_forms);
      if (!w.is(o, u.noun)) return false;
      const uint32_t before = w.prev(o);
      if (verb_in(before, u.vorkommen_forms)) return true;
      return w.is_any(before, {&u.det, &u.dem}) && verb_in(w.prev(before), u.vorkommen_forms);
    };
  } else {
    return false;
  }
  return w.run(w.prev(x), {Slot{{&u.adv, &u.adjadv}, Slot::any_number}}, rvm::leftwards, object);
}

}  // namespace
}  // namespace prepositions

using prepositions::destress_sep_prfxs;
using prepositions::unfunct_preps;
RVM_SHARED(unfunct_preps);
RVM_SHARED(destress_sep_prfxs);

}  // namespace dede61::stress
