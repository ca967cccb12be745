// The breaks of a stretch that punctuation does not cut: before a word,
// whether a reader must pause (1), may pause (2) or reads on. Coordinators
// that close their phrase must; coordinators between unlike words, "come
// pure", subordinators after a noun or a verb and verbs after a
// prepositional phrase may. Neighbours are read inside the current phrase
// only.
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/itit61/phrasing/phrasing.h"

namespace itit61::phrasing {
namespace {

using lang_common::phrasing::phrase_words::Reader;
using lang_common::phrasing::phrase_words::word_after;
using lang_common::phrasing::phrase_words::word_before;
using rvm::PtrVar;
using rvm::Rule;
using rvm::ShortVar;

constexpr int16_t kObligatory = 1;
constexpr int16_t kPotential = 2;

#define LANG_OBLIGATORY_USES(X) LANGUAGE_HOOK_USES(X, "language_italian", "find_ital_obligatory_phrase")
RVM_USES(LangObligatoryUses, LANG_OBLIGATORY_USES);

#define ITAL_OBLIGATORY_USES(X)              \
  X(Stream, word, "word")                    \
  X(Stream, phrase, "inton_phr")             \
  X(Value, coord, "word.subcat=coord")       \
  X(Value, subord, "word.subcat=subord")     \
  X(Value, wh, "word.category=wh")
RVM_USES(ItalObligatoryUses, ITAL_OBLIGATORY_USES);

// A coordinator with at most one wh-word or subordinator between it and
// the end of its phrase.
bool find_ital_obligatory_phrase(Rule& r, const ItalObligatoryUses& u, PtrVar start, PtrVar end, ShortVar prio) {
  if (!r.token_is(word_after(r, u.word, start.get()), u.coord)) return false;
  const uint32_t next = word_after(r, u.word, end.get(), u.phrase);
  const bool closes = next == 0 || (r.token_is_any(next, u.wh, u.subord) &&
                                    word_after(r, u.word, rvm::tok_right(next), u.phrase) == 0);
  if (!closes) return false;
  prio.set(r, kObligatory);
  return true;
}

// The caller reads the priority the Italian rule left, found or not.
#define LANG_POTENTIAL_USES(X) LANGUAGE_HOOK_USES(X, "language_italian", "find_ital_potential_phrase")
RVM_USES(LangPotentialUses, LANG_POTENTIAL_USES);

#define ITAL_POTENTIAL_USES(X)                          \
  X(Stream, word, "word")                               \
  X(Stream, phrase, "inton_phr")                        \
  X(Value, nounadj, "word.category=nounadj")            \
  X(Value, pro, "word.category=pro")                    \
  X(Value, pro2, "word.category=pro2")                  \
  X(Value, prep, "word.category=prep")                  \
  X(Value, adv_nounadj, "word.category=adv_nounadj")    \
  X(Value, undef, "word.category=undef")                \
  X(Rule, coord, "coord_conj")                          \
  X(Rule, come_pure, "come_pure")                       \
  X(Rule, subord, "subord_conj")                        \
  X(Rule, verb, "verb_phrase")
RVM_USES(ItalPotentialUses, ITAL_POTENTIAL_USES);

// The four tests in turn; the first that decides (a break or none) ends
// the search.
bool find_ital_potential_phrase(Rule& r, const ItalPotentialUses& u, PtrVar start, PtrVar end, ShortVar prio) {
  const uint32_t w = word_after(r, u.word, start.get());
  if (w == 0 || r.token_is_any(w, u.nounadj, u.pro, u.pro2, u.prep, u.adv_nounadj, u.undef)) return false;
  // Both neighbours inside the phrase, or neither.
  uint32_t prev = word_before(r, u.word, start.get(), u.phrase);
  uint32_t next = word_after(r, u.word, end.get(), u.phrase);
  if (prev == 0 || next == 0) prev = next = 0;
  auto left_of = [](uint32_t t) { return t == 0 ? 0u : rvm::tok_left(t); };
  auto right_of = [](uint32_t t) { return t == 0 ? 0u : rvm::tok_right(t); };
  const PtrVar prev_start = r.ptr_local(left_of(prev)), prev_end = r.ptr_local(right_of(prev)),
               next_start = r.ptr_local(left_of(next)), next_end = r.ptr_local(right_of(next));
  return r.call(u.coord, start, end, next_start, next_end, prio) || r.call(u.come_pure, start, prio) ||
         r.call(u.subord, start, end, prev_start, prev_end, next_start, next_end, prio) ||
         r.call(u.verb, start, end, prio);
}

#define COORD_USES(X)                              \
  X(Stream, inp, "inp")                            \
  X(Stream, word, "word")                          \
  X(Stream, phrase, "inton_phr")                   \
  X(Field, category, "word.category")              \
  X(Value, coord, "word.subcat=coord")             \
  X(Value, num, "word.subcat=num")                 \
  X(Value, indef, "word.subcat=indef")             \
  X(Value, undef, "word.category=undef")           \
  X(Value, adv_verb, "word.category=adv_verb")     \
  X(Text, always, "phrasing.CJ6")                  \
  X(Text, number_and, "phrasing.CJ1a")             \
  X(Text, number_or, "phrasing.CJ1b")              \
  X(Text, number_third, "phrasing.CJ1c")           \
  X(Text, number_word4, "phrasing.NX4")            \
  X(Text, number_word3, "phrasing.NX3")
RVM_USES(CoordUses, COORD_USES);

// A coordinator breaks before it when it is the one that always may, when
// it joins a number to what is no number expression, or when it joins
// unlike words; between two numbers, two like words, or next to a word no
// pass could class, it reads on.
bool coord_conj(Rule& r, const CoordUses& u, PtrVar start, PtrVar end, PtrVar next_start, PtrVar next_end,
                ShortVar prio) {
  const uint32_t w = word_after(r, u.word, start.get());
  if (!r.token_is(w, u.coord)) return false;
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  Reader read{r, u.inp, u.word, a, b};
  static_cast<void>(end);
  auto brk = [&] { return prio.set(r, kPotential), true; };
  if (read.spells(w, u.always)) return brk();
  const uint32_t prev = word_before(r, u.word, start.get(), u.phrase);
  const uint32_t next = next_start.get() == 0 ? 0 : word_after(r, u.word, next_start.get());
  const uint32_t after_next = next == 0 || next_end.get() == 0 ? 0 : word_after(r, u.word, next_end.get(), u.phrase);
  const bool after_number = read.is(prev, u.num);
  auto number_word = [&](uint32_t t) { return read.spells(t, u.number_word4) || read.spells(t, u.number_word3); };
  if ((read.spells(w, u.number_and) || read.spells(w, u.number_or)) && after_number) {
    if (read.is(next, u.indef) && read.is(after_next, u.num)) return true;
    if (read.is(after_next, u.num) && number_word(next)) return true;
    return brk();
  }
  if (read.spells(w, u.number_third) && after_number && next != 0 && number_word(next)) return true;
  if (read.is_any(prev, u.undef, u.adv_verb)) return true;
  if (read.is_any(next, u.undef, u.adv_verb)) return true;
  if (prev == 0) return true;
  if (next != 0 && r.field(prev, u.category) != r.field(next, u.category)) return brk();
  return true;
}

#define COME_PURE_USES(X)             \
  X(Stream, inp, "inp")               \
  X(Stream, word, "word")             \
  X(Stream, phrase, "inton_phr")      \
  X(Text, first, "phrasing.CP1")      \
  X(Text, second, "phrasing.CP2")
RVM_USES(ComePureUses, COME_PURE_USES);

bool come_pure(Rule& r, const ComePureUses& u, PtrVar start, ShortVar prio) {
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  Reader read{r, u.inp, u.word, a, b};
  const uint32_t w = word_after(r, u.word, start.get());
  if (!read.spells(w, u.first)) return false;
  if (!read.spells(word_after(r, u.word, rvm::tok_right(w), u.phrase), u.second)) return false;
  prio.set(r, kPotential);
  return true;
}

#define SUBORD_USES(X)                           \
  X(Stream, word, "word")                        \
  X(Stream, phrase, "inton_phr")                 \
  X(Value, wh, "word.category=wh")               \
  X(Value, subord, "word.subcat=subord")         \
  X(Value, nounadj, "word.category=nounadj")     \
  X(Value, aux, "word.category=aux")             \
  X(Value, verb, "word.category=verb")           \
  X(Value, modal, "word.subcat=modal")           \
  X(Value, prep, "word.category=prep")           \
  X(Value, det, "word.category=det")             \
  X(Value, dem, "word.category=dem")             \
  X(Value, det_pro, "word.category=det_pro")     \
  X(Value, pos, "word.category=pos")             \
  X(Value, pro, "word.category=pro")
RVM_USES(SubordUses, SUBORD_USES);

// A wh-word or subordinator opens a clause after a noun that a verb
// follows, and after a verb when a noun phrase or a verb comes next.
bool subord_conj(Rule& r, const SubordUses& u, PtrVar start, PtrVar, PtrVar, PtrVar, PtrVar, PtrVar, ShortVar prio) {
  const uint32_t w = word_after(r, u.word, start.get());
  if (w == 0 || !(r.token_is(w, u.wh) || r.token_is(w, u.subord))) return false;
  const uint32_t prev = word_before(r, u.word, start.get(), u.phrase);
  if (prev == 0) return true;
  auto after = [&](uint32_t t) { return t == 0 ? 0u : word_after(r, u.word, rvm::tok_right(t), u.phrase); };
  auto is_any = [&](uint32_t t, auto const&... v) { return t != 0 && (r.token_is(t, v) || ...); };
  const uint32_t next = after(w);
  if (r.token_is(prev, u.nounadj) && is_any(next, u.aux, u.verb)) return prio.set(r, kPotential), true;
  if (r.token_is(prev, u.modal) || r.token_is(prev, u.verb)) {
    uint32_t t = next;
    if (is_any(t, u.prep)) t = after(t);
    if (is_any(t, u.det, u.dem, u.det_pro)) t = after(t);
    if (is_any(t, u.pos)) t = after(t);
    if (is_any(t, u.nounadj)) return prio.set(r, kPotential), true;
    t = next;
    if (is_any(t, u.pro)) t = after(t);
    if (is_any(t, u.aux, u.verb)) return prio.set(r, kPotential), true;
  }
  return true;
}

#define VERB_PHRASE_USES(X)                      \
  X(Stream, word, "word")                        \
  X(Stream, phrase, "inton_phr")                 \
  X(Value, verb, "word.category=verb")           \
  X(Value, aux, "word.category=aux")             \
  X(Value, nounadj, "word.category=nounadj")     \
  X(Value, prep, "word.category=prep")           \
  X(Value, det, "word.category=det")             \
  X(Value, be, "word.subcat=be")                 \
  X(Value, hav, "word.subcat=hav")               \
  X(Value, modal, "word.subcat=modal")
RVM_USES(VerbPhraseUses, VERB_PHRASE_USES);

// A verb after a prepositional phrase, an auxiliary after a verb and a
// modal after a form of essere or avere may start a phrase.
bool verb_phrase(Rule& r, const VerbPhraseUses& u, PtrVar start, PtrVar, ShortVar prio) {
  const uint32_t w = word_after(r, u.word, start.get());
  if (w == 0 || !(r.token_is(w, u.verb) || r.token_is(w, u.aux))) return false;
  auto before = [&](uint32_t t) { return t == 0 ? 0u : word_before(r, u.word, rvm::tok_left(t), u.phrase); };
  auto is = [&](uint32_t t, const rvm::use::Value& v) { return t != 0 && r.token_is(t, v); };
  const uint32_t w1 = before(w), w2 = before(w1), w3 = before(w2);
  const bool after_pp = is(w1, u.nounadj) && (is(w2, u.prep) || (is(w2, u.det) && is(w3, u.prep)));
  if (after_pp || (is(w1, u.verb) && is(w, u.aux)) || ((is(w1, u.be) || is(w1, u.hav)) && is(w, u.modal)))
    prio.set(r, kPotential);
  return true;
}

}  // namespace

RVM_SHARED_AS(find_lang_obligatory_phrase,
              (lang_common::frame::language_making_rule_hook<LangObligatoryUses, PtrVar, PtrVar, ShortVar>));
RVM_SHARED(find_ital_obligatory_phrase);
RVM_SHARED_AS(find_lang_potential_phrase,
              (lang_common::frame::language_hook<LangPotentialUses, PtrVar, PtrVar, ShortVar>));
RVM_SHARED_LOCALS(find_ital_potential_phrase, 4);
RVM_SHARED_LOCALS(coord_conj, 2);
RVM_SHARED_LOCALS(come_pure, 2);
RVM_SHARED(subord_conj);
RVM_SHARED(verb_phrase);

}  // namespace itit61::phrasing
