// The stress of verbs and of a few function words inside the phrase: a
// light verb ("machen", "gehen", "kam") loses its stress before a stressed
// word of its phrase but keeps it at the clause end; a modal, a negative
// determiner, "dann" and "doch" are stressed where German stresses them
// ("..., weil er es nicht kann.", "mit keinem Wort", "Und dann?"); a pro2
// word closing a verb phrase ("Er sagt etwas.") loses its stress.
#include <vector>

#include "Engine/Languages/dede61/stress/stress_rules.h"
#include "Engine/Languages/enus61/stress/phrase_words.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::stress {
namespace verbs {
namespace {

using enus61::stress::PhraseWords;
using enus61::stress::Word;
using rvm::PtrVar;

// The word reaches the phrase's end: its right edge is the phrase's right
// end, or only marks lie between them.
bool ends_at(rvm::Rule& r, int32_t word, uint32_t edge, uint32_t phrase_right) {
  return edge != 0 && phrase_right != 0 && (edge == phrase_right || r.only_marks_between(edge, phrase_right, word));
}

// The words after the word up to the phrase's right end, nearest first;
// the walk stops at the phrase's edge (the rule's fence) too.
std::vector<Word> words_after(rvm::Rule& r, PhraseWords& w, int32_t word, const Word& from, uint32_t phrase_right) {
  std::vector<Word> out;
  auto walk = r.walk();
  for (Word x = from; x && !ends_at(r, word, x.end, phrase_right);) {
    walk.step();
    x = w.after(x);
    if (x) out.push_back(x);
  }
  return out;
}

// Every word of the list passes the test.
template <class Test>
bool all_of(const std::vector<Word>& words, std::size_t from, Test test) {
  for (std::size_t k = from; k < words.size(); ++k)
    if (!test(words[k])) return false;
  return true;
}

// ---------------------------------------------------------------------------
// Light verbs.

#define VERB_DESTRESSED_USES(X)    \
  X(Stream, inp, "inp")            \
  X(Fence, word, "word")           \
  X(Set, first, "stress.set_193")  \
  X(Set, second, "stress.set_194") \
  X(Set, third, "stress.set_192")
RVM_USES(DestressedVerbUses, VERB_DESTRESSED_USES);

// A verb's spelling without its ending is one of the light verbs.
bool is_destressed_verb(rvm::Rule& r, const DestressedVerbUses& u, PtrVar from, PtrVar to) {
  if (from.get() == 0 || to.get() == 0) return false;
  return r.in_set(u.first, u.inp, from, to) || r.in_set(u.second, u.inp, from, to) ||
         r.in_set(u.third, u.inp, from, to);
}

#define VERB_DESTRESS_USES(X)                  \
  X(Stream, inp, "inp")                        \
  X(Stream, word, "word")                      \
  X(Fence, phrase, "inton_phr")                \
  X(Field, stress_level, "word.stress_level")  \
  X(Value, verb, "word.category=verb")         \
  X(Value, aux, "word.category=aux")           \
  X(Value, adj, "word.category=adj")           \
  X(Value, zu_inf, "word.subcat=zu_inf")       \
  X(Value, zu, "word.subcat=zu")               \
  X(Value, coord, "word.subcat=coord")         \
  X(Value, pres_part, "word.subcat=pres_part") \
  X(Rule, inflection, "find_verb_inflection")  \
  X(Rule, destressed, "is_destressed_verb")    \
  X(Rule, mark, "mark_word_stress")
RVM_USES(DestressVerbsUses, VERB_DESTRESS_USES);

bool destress_verbs(rvm::Rule& r, const DestressVerbsUses& u, PtrVar word_left, PtrVar word_right, PtrVar, PtrVar,
                    PtrVar phrase_right) {
  PhraseWords w(r, u);
  const Word verb = w.at(word_left.get());
  if (!w.is(verb, u.verb)) return false;
  const std::vector<Word> after = words_after(r, w, u.word, verb, phrase_right.get());
  auto is_aux = [&](const Word& x) { return w.is(x, u.aux); };
  auto is_verbal = [&](const Word& x) { return w.is_any(x, {&u.aux, &u.verb}); };
  // A verb after a verb at the clause end: "zu lesen versucht hat".
  const Word prev = w.before(verb);
  if (w.is_any(prev, {&u.aux, &u.verb}) && all_of(after, 0, is_aux)) {
    if (w.is(prev, u.zu_inf) || (w.is(prev, u.aux) && w.is(w.before(prev), u.zu))) w.mark(verb, 0);
    return true;
  }
  // The clause-final cluster: verbs and auxiliaries, perhaps after "zu"
  // and an auxiliary before it.
  const bool zu_first = !after.empty() && w.is(after[0], u.zu);
  const bool aux_zu = after.size() > 1 && w.is(after[0], u.aux) && w.is(after[1], u.zu);
  if (all_of(after, 0, is_verbal) || (zu_first && all_of(after, 1, is_verbal)) ||
      (aux_zu && all_of(after, 2, is_verbal)))
    return true;
  // Only the light verbs lose their stress.
  const PtrVar stem_end = r.ptr_local(word_right.get());
  r.call(u.inflection, word_right, stem_end);
  if (!r.call(u.destressed, word_left, stem_end)) return true;
  if (!after.empty() && w.is(after[0], u.verb)) return true;
  // "... gehen und kaufen (wird)".
  if ((after.size() == 2 || (after.size() == 3 && w.is(after[2], u.aux))) && w.is(after[0], u.coord) &&
      w.is(after[1], u.verb))
    return true;
  // An unstressed adjective or participle after it (over "zu").
  std::size_t k = !after.empty() && w.is(after[0], u.zu) ? 1 : 0;
  if (k < after.size() && w.is_any(after[k], {&u.adj, &u.pres_part}) && w.level(after[k]) == 0) return true;
  // The verb is the phrase's last stressed word.
  if (!after.empty() && all_of(after, 0, [&](const Word& x) { return w.level(x) <= 0; })) return true;
  w.mark(verb, 0);
  return true;
}

// ---------------------------------------------------------------------------
// Modals.

#define VERB_MODAL_USES(X)                    \
  X(Stream, inp, "inp")                       \
  X(Stream, word, "word")                     \
  X(Fence, phrase, "inton_phr")               \
  X(Field, stress_level, "word.stress_level") \
  X(Value, modal, "word.subcat=modal")        \
  X(Value, coord, "word.subcat=coord")        \
  X(Value, be, "word.subcat=be")              \
  X(Value, zu, "word.subcat=zu")              \
  X(Value, mehr, "word.subcat=mehr")          \
  X(Value, verb, "word.category=verb")        \
  X(Value, aux, "word.category=aux")          \
  X(Value, pro, "word.category=pro")          \
  X(Value, pro2, "word.category=pro2")        \
  X(Value, prep, "word.category=prep")        \
  X(Value, adv, "word.category=adv")          \
  X(Value, adjadv, "word.category=adjadv")    \
  X(Rule, prep_or_pro, "unfunct_prep_or_pro") \
  X(Rule, mark, "mark_word_stress")
RVM_USES(ModalUses, VERB_MODAL_USES);

bool unfunct_modals(rvm::Rule& r, const ModalUses& u, PtrVar word_left, PtrVar word_right, PtrVar, PtrVar,
                    PtrVar prev2_left, PtrVar, PtrVar phrase_right) {
  PhraseWords w(r, u);
  const Word modal = w.at(word_left.get());
  if (!w.is(modal, u.modal)) return false;
  const Word prev = w.before(modal);
  // "wollen und können": both modals.
  if (w.is(prev, u.coord) && w.is(w.before(prev), u.modal)) {
    w.mark(w.at(prev2_left.get()), 1);
    w.mark(modal, 1);
    return true;
  }
  if (w.is(w.after(modal), u.be)) return true;
  const std::vector<Word> after = words_after(r, w, u.word, modal, phrase_right.get());
  if (!w.is(prev, u.verb) && !after.empty() && all_of(after, 0, [&](const Word& x) { return w.level(x) <= 0; })) {
    w.mark(modal, 1);
    return true;
  }
  // "um es zu können", "um dort sein zu dürfen".
  if (w.is(prev, u.zu) && w.before(prev)) {
    if (w.is_any(w.at(prev2_left.get()), {&u.pro, &u.pro2, &u.adv, &u.adjadv})) w.mark(modal, 1);
    return true;
  }
  // "mit dem er (zu) muss": the preposition before the pronoun may take the
  // stress.
  const Word p = w.is(prev, u.zu) ? w.before(prev) : prev;
  if (w.is(p, u.pro) && w.is(w.before(p), u.prep) && all_of(after, 0, [&](const Word& x) { return w.is(x, u.aux); }) &&
      r.call(u.prep_or_pro, word_left, word_right))
    return true;
  if (!ends_at(r, u.word, word_right.get(), phrase_right.get())) return true;
  if (w.is_any(prev, {&u.pro, &u.pro2}) || (w.is_any(prev, {&u.adv, &u.adjadv}) && w.level(prev) <= 0) ||
      w.is(prev, u.mehr))
    w.mark(modal, 1);
  return true;
}

// ---------------------------------------------------------------------------
// Negative determiners.

#define VERB_KEIN_USES(X)                     \
  X(Stream, inp, "inp")                       \
  X(Stream, word, "word")                     \
  X(Fence, phrase, "inton_phr")               \
  X(Field, stress_level, "word.stress_level") \
  X(Ptr, major_start, "major_phr_start")      \
  X(Value, det, "word.category=det")          \
  X(Value, neg, "word.subcat=neg")            \
  X(Value, prep, "word.category=prep")        \
  X(Value, mehr, "word.subcat=mehr")          \
  X(Text, ending, "kein_words.en")            \
  X(Rule, mark, "mark_word_stress")
RVM_USES(KeinUses, VERB_KEIN_USES);

// "Keiner kam.", "Ich habe keinen.", "mit keinem Wort", "keinen mehr".
bool unfunct_kein_words(rvm::Rule& r, const KeinUses& u, PtrVar word_left, PtrVar word_right, PtrVar, PtrVar,
                        PtrVar phrase_right) {
  PhraseWords w(r, u);
  const Word kein = w.at(word_left.get());
  if (!w.is(kein, u.det) || !w.is(kein, u.neg)) return false;
  if (word_left.get() == u.major_start.get(r) || ends_at(r, u.word, word_right.get(), phrase_right.get()) ||
      w.is(w.before(kein), u.prep) || (w.ends_with(kein, u.ending) && w.is(w.after(kein), u.mehr)))
    w.mark(kein, 1);
  return true;
}

#define VERB_KEINER_USES(X)                   \
  X(Stream, inp, "inp")                       \
  X(Stream, word, "word")                     \
  X(Fence, phrase, "inton_phr")               \
  X(Field, stress_level, "word.stress_level") \
  X(Value, mehr, "word.subcat=mehr")          \
  X(Text, keiner, "keiner.keiner")            \
  X(Rule, mark, "mark_word_stress")
RVM_USES(KeinerUses, VERB_KEINER_USES);

// "keiner" closing the span, alone or before "mehr".
bool unfunct_keiner(rvm::Rule& r, const KeinerUses& u, PtrVar word_left, PtrVar word_right, PtrVar, PtrVar,
                    PtrVar span_end) {
  PhraseWords w(r, u);
  const Word keiner = w.at(word_left.get());
  if (!w.exactly(keiner, u.keiner)) return false;
  const Word next = w.after(keiner);
  if (ends_at(r, u.word, word_right.get(), span_end.get()) ||
      (w.is(next, u.mehr) && ends_at(r, u.word, next.end, span_end.get())))
    w.mark(keiner, 1);
  return true;
}

// ---------------------------------------------------------------------------
// dann, doch.

#define VERB_DANN_USES(X)                     \
  X(Stream, inp, "inp")                       \
  X(Stream, word, "word")                     \
  X(Fence, phrase, "inton_phr")               \
  X(Field, stress_level, "word.stress_level") \
  X(Text, dann, "dann.dann")                  \
  X(Text, erst, "dann.erst")                  \
  X(Text, nur, "dann.nur")                    \
  X(Rule, mark, "mark_word_stress")
RVM_USES(DannUses, VERB_DANN_USES);

// "Und dann?", "erst dann", "nur dann".
bool unfunct_dann(rvm::Rule& r, const DannUses& u, PtrVar word_left, PtrVar word_right, PtrVar phrase_right, PtrVar,
                  PtrVar) {
  PhraseWords w(r, u);
  const Word dann = w.at(word_left.get());
  if (!w.exactly(dann, u.dann)) return false;
  if (ends_at(r, u.word, word_right.get(), phrase_right.get()) && w.level(w.before(dann)) <= 0) {
    w.mark(dann, 1);
    return true;
  }
  // The whole word before it is "erst" or "nur".
  const Word prev = w.before(dann);
  if (w.exactly(prev, u.erst) || w.exactly(prev, u.nur)) w.mark(dann, 1);
  return true;
}

#define VERB_DOCH_USES(X)                     \
  X(Stream, inp, "inp")                       \
  X(Stream, word, "word")                     \
  X(Fence, phrase, "inton_phr")               \
  X(Field, stress_level, "word.stress_level") \
  X(Value, verb, "word.category=verb")        \
  X(Text, doch, "doch.doch")                  \
  X(Text, noch, "doch.noch")                  \
  X(Rule, mark, "mark_word_stress")
RVM_USES(DochUses, VERB_DOCH_USES);

// "Er kommt doch.", "doch noch".
bool unfunct_doch(rvm::Rule& r, const DochUses& u, PtrVar word_left, PtrVar, PtrVar next_left, PtrVar next_right,
                  PtrVar phrase_right) {
  PhraseWords w(r, u);
  const Word doch = w.at(word_left.get());
  if (!w.exactly(doch, u.doch)) return false;
  if (w.is(w.before(doch), u.verb) && ends_at(r, u.word, doch.end, phrase_right.get())) {
    w.mark(doch, 1);
    return true;
  }
  if (w.spells(next_left.get(), next_right.get(), u.noch)) w.mark(doch, 1);
  return true;
}

// ---------------------------------------------------------------------------
// pro2.

#define VERB_PRO2_USES(X)                     \
  X(Stream, inp, "inp")                       \
  X(Stream, word, "word")                     \
  X(Fence, phrase, "inton_phr")               \
  X(Field, stress_level, "word.stress_level") \
  X(Value, pro2, "word.category=pro2")        \
  X(Value, pro, "word.category=pro")          \
  X(Value, det, "word.category=det")          \
  X(Value, dem, "word.category=dem")          \
  X(Value, verb, "word.category=verb")        \
  X(Text, etwas, "pro2.etwas")                \
  X(Text, nichts, "pro2.nichts")              \
  X(Text, irgend, "pro2.irgend")              \
  X(Rule, mark, "mark_word_stress")
RVM_USES(Pro2Uses, VERB_PRO2_USES);

// "Er sagt dir etwas.", "irgend etwas".
bool destress_pro2(rvm::Rule& r, const Pro2Uses& u, PtrVar word_left, PtrVar, PtrVar prev_left, PtrVar prev_right,
                   PtrVar phrase_right) {
  PhraseWords w(r, u);
  const Word pro2 = w.at(word_left.get());
  if (!w.before(pro2) || !w.is(pro2, u.pro2)) return false;
  bool unstressed = false;
  if ((w.begins(pro2, u.etwas) || w.begins(pro2, u.nichts)) && ends_at(r, u.word, pro2.end, phrase_right.get())) {
    Word x = w.before(pro2);
    auto walk = r.walk();
    while (w.is_any(x, {&u.pro, &u.det, &u.dem})) {
      walk.step();
      x = w.before(x);
    }
    unstressed = w.is(x, u.verb);
  }
  if (unstressed || w.spells(prev_left.get(), prev_right.get(), u.irgend)) w.mark(pro2, 0);
  return true;
}

}  // namespace
}  // namespace verbs

// The rows' bodies, from the file's own namespace.
RVM_SHARED_AS(is_destressed_verb, verbs::is_destressed_verb);
RVM_SHARED_AS(destress_verbs, verbs::destress_verbs);
RVM_SHARED_AS(unfunct_modals, verbs::unfunct_modals);
RVM_SHARED_AS(unfunct_kein_words, verbs::unfunct_kein_words);
RVM_SHARED_AS(unfunct_keiner, verbs::unfunct_keiner);
RVM_SHARED_AS(unfunct_dann, verbs::unfunct_dann);
RVM_SHARED_AS(unfunct_doch, verbs::unfunct_doch);
RVM_SHARED_AS(destress_pro2, verbs::destress_pro2);

}  // namespace dede61::stress
