// The stress of the German particles in a phrase: the negation "nicht" and
// the focus particles "nur" and "auch", which are unstressed inside their
// phrase and stressed where German puts the weight on them ("Kommst du
// nicht?", "Er kommt auch.", "nur dass"); "einmal" after "nicht", which
// leans on the verbs that end the sentence; and the modal particles and
// adverbial conjunctions "bevor", "da", "ja" and the so-words, stressed at
// a phrase's end or before the word they point to ("da sein", "ja keine",
// "so schnell kann er").
#include <cstdint>
#include <vector>

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/dede61/stress/stress_rules.h"
#include "Engine/Languages/dede61/stress/word_context.h"

namespace dede61::stress {
namespace particles {
namespace {

using lang_common::phrasing::phrase_words::tokens_between;
using rvm::PtrVar;
using word_context::end_of;
using word_context::mark;
using word_context::spelled_of;
using word_context::Words;
using word_context::start_of;

#define PART_NICHT_USES(X)                             \
  WORD_CONTEXT_USES(X)                                 \
  X(Value, pro, "word.category=pro")                   \
  X(Value, noun, "word.category=noun")                 \
  X(Value, adj, "word.category=adj")                   \
  X(Value, adv, "word.category=adv")                   \
  X(Value, adjadv, "word.category=adjadv")             \
  X(Value, def, "word.subcat=def")                     \
  X(Value, be, "word.subcat=be")                       \
  X(Value, question, "inton_phr.type=?")               \
  X(Value, alt_question, "inton_phr.type=alt?")        \
  X(Text, nicht, "particles.nicht")                    \
  X(Text, warum, "particles.warum")                    \
  X(Text, noch, "particles.noch")                      \
  X(Text, auch, "particles.auch")                      \
  X(Text, ueberhaupt, "particles.ueberhaupt")          \
  X(Rule, excluded_noun, "is_excluded_noun_construct")
RVM_USES(NichtUses, PART_NICHT_USES);

// The negation is stressed only at its phrase's end, and there only where
// nothing else before it takes the weight: "Das ist es nicht.", "Warum
// nicht?", "noch nicht", in a question, "so schnell nicht" after an
// adjective or adverb, but not "auch nicht" or "überhaupt nicht".
bool unfunct_nicht(rvm::Rule& r, const NichtUses& u, PtrVar word_start, PtrVar, PtrVar prev1_start, PtrVar, PtrVar,
                   PtrVar phrase_end) {
  Words w(r, u);
  const uint32_t w0 = w.at(word_start.get());
  if (!w.spells(w0, u.nicht)) return false;
  if (!w.last(w0)) return true;
  const auto raise = [&] { return mark(r, u, word_start, 1); };
  const uint32_t p1 = w.prev(w0), p2 = w.prev(p1), before = w.at(prev1_start.get());
  if (w.is_any(p1, u.pro, u.def) && w.is(p2, u.be)) return raise();
  if (w.is(p1, u.noun) && r.call(u.excluded_noun, prev1_start)) return raise();
  if (w.spells(before, u.warum)) return raise();
  // The phrase token that ends at the phrase's end.
  const uint32_t edge = phrase_end.get() == 0 ? 0 : r.context(phrase_end.get(), u.phrase, rvm::Dir::left);
  const uint32_t phrase = edge == 0 ? 0 : r.next_token(edge, u.phrase, rvm::Dir::left);
  if (phrase != 0 && (r.token_is(phrase, u.question) || r.token_is(phrase, u.alt_question))) return raise();
  if (w.spells(before, u.noch)) return raise();
  if (w.is_any(p1, u.adj, u.adv, u.adjadv)) {
    if (w.spells(before, u.auch) || w.spells(before, u.ueberhaupt)) return true;
    return raise();
  }
  return true;
}

#define PART_NUR_USES(X)          \
  WORD_CONTEXT_USES(X)            \
  X(Text, nur, "particles.nur")   \
  X(Text, dass, "particles.dass")
RVM_USES(NurUses, PART_NUR_USES);

// "nur dass er nicht kam": the particle that opens the clause.
bool unfunct_nur(rvm::Rule& r, const NurUses& u, PtrVar word_start, PtrVar, PtrVar next1_start, PtrVar) {
  Words w(r, u);
  if (!w.spells(w.at(word_start.get()), u.nur)) return false;
  if (next1_start.get() == 0) return true;
  if (w.spells(w.at(next1_start.get()), u.dass))
    mark(r, u, word_start, 1);
  return true;
}

#define PART_AUCH_USES(X)              \
  WORD_CONTEXT_USES(X)                 \
  X(Value, verb, "word.category=verb") \
  X(Value, aux, "word.category=aux")   \
  X(Value, indef, "word.subcat=indef") \
  X(Value, welch, "word.subcat=welch") \
  X(Text, auch, "particles.auch")      \
  X(Text, nicht, "particles.nicht")
RVM_USES(AuchUses, PART_AUCH_USES);

// "Er kommt auch.", "auch nicht", "Ich habe auch welche."
bool unfunct_auch(rvm::Rule& r, const AuchUses& u, PtrVar word_start, PtrVar, PtrVar, PtrVar, PtrVar) {
  Words w(r, u);
  const uint32_t w0 = w.at(word_start.get());
  if (!w.spells(w0, u.auch)) return false;
  const uint32_t n1 = w.next(w0);
  if (w.last(w0) || w.spells(n1, u.nicht) || (w.is_any(n1, u.verb, u.aux, u.indef, u.welch) && w.last(n1)))
    mark(r, u, word_start, 1);
  return true;
}

#define PART_NICHT_EINMAL_USES(X)      \
  WORD_CONTEXT_USES(X)                 \
  X(Value, zu, "word.subcat=zu")       \
  X(Value, verb, "word.category=verb") \
  X(Value, aux, "word.category=aux")   \
  X(Ptr, sentence_end, "sent_end")     \
  X(Text, einmal, "particles.einmal")  \
  X(Text, nicht, "particles.nicht")
RVM_USES(NichtEinmalUses, PART_NICHT_EINMAL_USES);

// "Er hat nicht einmal angerufen.": "einmal" leans on the verbs that end
// the sentence after it; anything else after it keeps its stress.
bool handle_nicht_einmal(rvm::Rule& r, const NichtEinmalUses& u, PtrVar word_start, PtrVar, PtrVar prev1_start,
                         PtrVar) {
  Words w(r, u);
  const uint32_t w0 = w.at(word_start.get());
  if (!w.begins(w0, u.einmal) || !w.spells(w.at(prev1_start.get()), u.nicht)) return false;
  // The words the particle may end with: itself, then each of the
  // optional zu, verb and auxiliary in that order.
  std::vector<uint32_t> ends = {w0};
  for (const rvm::use::Value* v : {&u.zu, &u.verb, &u.aux}) {
    const std::size_t reached = ends.size();
    for (std::size_t k = 0; k < reached; ++k)
      if (const uint32_t t = w.next(ends[k]); w.is(t, *v)) ends.push_back(t);
  }
  const uint32_t stop = u.sentence_end.get(r);
  bool closes = false;
  for (uint32_t t : ends) closes = closes || w.same(end_of(t), stop);
  if (closes) mark(r, u, word_start, 0);
  return true;
}

#define PART_BEVOR_USES(X)          \
  WORD_CONTEXT_USES(X)              \
  X(Text, bevor, "particles.bevor")
RVM_USES(BevorUses, PART_BEVOR_USES);

// "Das war bevor.": the adverb at the phrase's end.
bool unfunct_bevor(rvm::Rule& r, const BevorUses& u, PtrVar word_start, PtrVar, PtrVar) {
  Words w(r, u);
  const uint32_t w0 = w.at(word_start.get());
  if (!w.spells(w0, u.bevor)) return false;
  if (w.last(w0))
    mark(r, u, word_start, 1);
  return true;
}

#define PART_DA_USES(X)                            \
  WORD_CONTEXT_USES(X)                             \
  X(Value, noun, "word.category=noun")             \
  X(Value, verb, "word.category=verb")             \
  X(Value, aux, "word.category=aux")               \
  X(Value, pro, "word.category=pro")               \
  X(Value, be, "word.subcat=be")                   \
  X(Value, zu, "word.subcat=zu")                   \
  X(Set, light_verbs, "stress.set_194")            \
  X(Text, da, "particles.da")                      \
  X(Text, ge, "particles.da_ge")                   \
  X(Text, s, "particles.da_s")                     \
  X(Text, t, "particles.da_t")                     \
  X(Text, i, "particles.da_i")                     \
  X(Text, it, "particles.da_it")                   \
  X(Text, eh, "particles.da_eh")                   \
  X(Text, z, "particles.da_z")                     \
  X(Text, hie, "particles.hie")                    \
  X(Text, hie_r, "particles.hie_r")                \
  X(Text, und, "particles.und")                    \
  X(Rule, find_inflection, "find_verb_inflection")
RVM_USES(DaUses, PART_DA_USES);

// "da" is stressed as the adverb of place: at the phrase's end ("Er ist
// nicht da."), before a form of sein that closes the clause ("wenn er da
// ist", "Da ist es."), before a verb of staying or standing that closes it
// ("da bleiben", "da stehen") and in "hie und da"; between two verbs it is
// the conjunction and stays unstressed.
bool unfunct_da(rvm::Rule& r, const DaUses& u, PtrVar word_start, PtrVar, PtrVar prev1_start, PtrVar,
                PtrVar prev2_start, PtrVar, PtrVar) {
  Words w(r, u);
  const uint32_t w0 = w.at(word_start.get());
  if (!w.spells(w0, u.da)) return false;
  const PtrVar verb_end = r.ptr_local(), stem_end = r.ptr_local();
  const auto raise = [&] { return mark(r, u, word_start, 1); };
  const uint32_t p1 = w.prev(w0), n1 = w.next(w0), n2 = w.next(n1);
  if (w.last(w0) && !w.is(p1, u.noun)) return raise();
  if (w.is(p1, u.verb) && w.is(n1, u.verb)) return true;
  // An optional zu, then a word of the category (zu tried first).
  const auto after_zu = [&](const rvm::use::Value& v) -> uint32_t {
    if (w.is(n1, u.zu) && w.is(n2, v)) return n2;
    return w.is(n1, v) ? n1 : 0;
  };
  // After the word: an optional zu, then only verbs and auxiliaries.
  const auto verb_tail = [&](uint32_t t) {
    const uint32_t z = w.next(t);
    return (w.is(z, u.zu) && w.only_after(z, u.aux, u.verb)) || w.only_after(t, u.aux, u.verb);
  };
  if (const uint32_t be = after_zu(u.be); be != 0) {
    if (verb_tail(be)) return raise();
    if (w.is(n1, u.aux) && w.is(n2, u.pro) && w.last(n2)) return raise();
    return true;
  }
  if (const uint32_t verb = after_zu(u.verb); verb != 0 && verb_tail(verb)) {
    verb_end.set(r, end_of(verb));
    stem_end.set(r, end_of(verb));
    r.call(u.find_inflection, verb_end, stem_end);
    if (w.in_set(u.light_verbs, start_of(verb), stem_end.get())) return raise();
    const std::vector<uint32_t> stem = tokens_between(r, u.inp, start_of(verb), stem_end.get());
    if (spelled_of(r, stem, {{&u.ge, nullptr}, {&u.s}, {&u.t, &u.i, &u.it}, {&u.eh, &u.z}})) return raise();
  }
  if (spelled_of(r, w.letters(w.at(prev2_start.get())), {{&u.hie}, {&u.hie_r, nullptr}}) &&
      w.spells(w.at(prev1_start.get()), u.und))
    return raise();
  return true;
}

#define PART_JA_USES(X)              \
  WORD_CONTEXT_USES(X)               \
  X(Text, ja, "particles.ja")        \
  X(Text, kein, "particles.ja_kein") \
  X(Text, e, "particles.ja_e")       \
  X(Text, s, "particles.ja_s")
RVM_USES(JaUses, PART_JA_USES);

// The warning "ja" before a negation: "Mach ja keine Dummheiten!"
bool unfunct_ja(rvm::Rule& r, const JaUses& u, PtrVar word_start, PtrVar, PtrVar) {
  Words w(r, u);
  const uint32_t w0 = w.at(word_start.get());
  if (!w.spells(w0, u.ja)) return false;
  const uint32_t n1 = w.next(w0);
  if (n1 != 0 && spelled_of(r, w.letters(n1), {{&u.kein}, {nullptr, &u.e, &u.s}}))
    mark(r, u, word_start, 1);
  return true;
}

#define PART_SO_USES(X)                    \
  WORD_CONTEXT_USES(X)                     \
  X(Value, so, "word.subcat=so")           \
  X(Value, zu, "word.subcat=zu")           \
  X(Value, zu_inf, "word.subcat=zu_inf")   \
  X(Value, be, "word.subcat=be")           \
  X(Value, conj, "word.category=conj")     \
  X(Value, adjadv, "word.category=adjadv") \
  X(Value, pro2, "word.category=pro2")     \
  X(Value, aux, "word.category=aux")       \
  X(Value, verb, "word.category=verb")     \
  X(Ptr, major_start, "major_phr_start")
RVM_USES(SoUses, PART_SO_USES);

// A so-word is stressed at the phrase's end, opening its major phrase
// before an adverb and a verb ("So schnell kann er nicht."), before a
// zu-infinitive and before a form of sein that closes the clause.
bool unfunct_so(rvm::Rule& r, const SoUses& u, PtrVar word_start, PtrVar, PtrVar, PtrVar) {
  Words w(r, u);
  const uint32_t w0 = w.at(word_start.get());
  if (!w.is(w0, u.so)) return false;
  const auto raise = [&] { return mark(r, u, word_start, 1); };
  const uint32_t n1 = w.next(w0), n2 = w.next(n1);
  if (w.last(w0)) return raise();
  // The major phrase's first word, or a conjunction and then the word; the
  // major phrase may hold several intonation phrases, so its first word is
  // taken across the phrase mark it starts at.
  const uint32_t first = w.at(u.major_start.get(r));
  const bool opens = first != 0 && (first == w0 || (w.is(first, u.conj) && w.next(first) == w0));
  if (opens && w.is_any(n1, u.adjadv, u.pro2) && w.is_any(n2, u.aux, u.verb)) return raise();
  if (w.is(n1, u.zu_inf) || (w.is(n1, u.zu) && w.is(n2, u.zu_inf))) return raise();
  if ((w.is(n1, u.zu) && w.is(n2, u.be) && w.only_after(n2, u.aux, u.verb)) ||
      (w.is(n1, u.be) && w.only_after(n1, u.aux, u.verb)))
    return raise();
  return true;
}

}  // namespace
}  // namespace particles

RVM_SHARED_AS(unfunct_nicht, particles::unfunct_nicht);
RVM_SHARED_AS(unfunct_nur, particles::unfunct_nur);
RVM_SHARED_AS(unfunct_auch, particles::unfunct_auch);
RVM_SHARED_AS(handle_nicht_einmal, particles::handle_nicht_einmal);
RVM_SHARED_AS(unfunct_bevor, particles::unfunct_bevor);
RVM_SHARED_AS(unfunct_da, particles::unfunct_da);
RVM_SHARED_AS(unfunct_ja, particles::unfunct_ja);
RVM_SHARED_AS(unfunct_so, particles::unfunct_so);

}  // namespace dede61::stress
