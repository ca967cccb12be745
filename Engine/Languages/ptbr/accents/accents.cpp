// The pitch accents of a Portuguese phrase, once its word stress and its
// nucleus are settled: a wh-question filling its major phrase rises on its
// question word and falls elsewhere, an alternative question rises before
// its "ou", and in any other phrase a stressed word takes the shape of the
// first of seven small word tests that holds (an adverb or prepositional
// phrase opening the major phrase, the last stressed word of a minor
// phrase, the verb that starts a verb phrase after it, the emphatic
// words, the first of two adjacent nouns, a first verb before a relative
// pronoun, a question word). A comma phrase that holds an emphasised word
// ends low.
#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/ptbr/accents/accents.h"

namespace ptbr::accents {
namespace {

using lang_common::phrasing::phrase_words::end_of;
using lang_common::phrasing::phrase_words::phrase_at;
using lang_common::phrasing::phrase_words::start_of;
using lang_common::phrasing::phrase_words::word_after;
using lang_common::phrasing::phrase_words::word_before;
using lang_common::phrasing::phrase_words::words_in;
using rvm::PtrVar;
using rvm::Rule;
using rvm::use::Value;

// What the seven word tests read of a word and its neighbours.
#define WORD_TEST_VALUES(X)                          \
  X(Stream, word, "word")                            \
  X(Field, stress_level, "word.stress_level")        \
  X(Value, adv, "word.category=adv")                 \
  X(Value, nounadj, "word.category=nounadj")         \
  X(Value, verb, "word.category=verb")               \
  X(Value, aux, "word.category=aux")                 \
  X(Value, coord, "word.category=coord")             \
  X(Value, relpro, "word.category=relpro")           \
  X(Value, prep, "word.category=prep")               \
  X(Value, noun_verb, "word.category=noun_verb")     \
  X(Value, det, "word.cat2=det")                     \
  X(Value, pro, "word.cat2=pro")                     \
  X(Value, timex, "word.subcat=timex")               \
  X(Value, placex, "word.subcat=placex")             \
  X(Value, num, "word.subcat=num")                   \
  X(Value, ser, "word.subcat=ser")                   \
  X(Value, estar, "word.subcat=estar")               \
  X(Value, haver, "word.subcat=haver")               \
  X(Value, ter, "word.subcat=ter")                   \
  X(Value, obj, "word.subcat=obj")                   \
  X(Value, advphr, "word.subcat=advphr")             \
  X(Value, degree, "word.subcat=degree")             \
  X(Value, poss, "word.subcat=poss")                 \
  X(Value, leftnp, "word.subcat=leftnp")             \
  X(Value, mais, "word.subcat=mais")                 \
  X(Value, muito, "word.subcat=muito")               \
  X(Value, prop_name, "word.subcat=prop_name")       \
  X(Value, interrog, "word.subcat=interrog")         \
  X(Value, lsh, "word.acc_valu=lsh")                 \
  X(Short, full, "stress_full")                      \
  X(Ptr, major_start, "major_phrase_start")

// The tests that stay inside their phrase, and those that read across it.
#define FENCED_TEST_USES(X) WORD_TEST_VALUES(X) X(Fence, phrase, "inton_phr")
#define OPEN_TEST_USES(X) WORD_TEST_VALUES(X) X(Stream, phrase, "inton_phr")
RVM_USES(FencedTestUses, FENCED_TEST_USES);
RVM_USES(OpenTestUses, OPEN_TEST_USES);
#define FIRST_ADJACENT_USES(X) FENCED_TEST_USES(X) X(Rule, emphatic, "is_emphatic_word")
RVM_USES(FirstAdjacentUses, FIRST_ADJACENT_USES);

// A word W (the one just after the test's position) and its neighbours
// on the word stream, 0 where there is none; with a fence, no neighbour
// lies beyond a boundary of the phrase.
struct Near {
  uint32_t prev2 = 0, prev = 0, w = 0, next = 0, next2 = 0, next3 = 0;
};

template <class U>
Near near(const Rule& r, const U& u, uint32_t position, int32_t fence) {
  Near n;
  n.w = word_after(r, u.word, position);
  if (n.w == 0) return n;
  n.prev = word_before(r, u.word, start_of(n.w), fence);
  n.prev2 = word_before(r, u.word, start_of(n.prev), fence);
  n.next = word_after(r, u.word, end_of(n.w), fence);
  n.next2 = word_after(r, u.word, end_of(n.next), fence);
  n.next3 = word_after(r, u.word, end_of(n.next2), fence);
  return n;
}

// Whether a word exists and has one of the values.
template <class... V>
bool has(const Rule& r, uint32_t t, const V&... v) {
  return t != 0 && (r.token_is(t, v) || ...);
}

int16_t level(const Rule& r, const rvm::use::Field& f, uint32_t t) { return static_cast<int16_t>(r.field(t, f)); }

// A position opens the same word as another: the marks between two words
// are one place to these tests.
bool same_start(const Rule& r, int32_t word, uint32_t a, uint32_t b) {
  const uint32_t t = word_after(r, word, a);
  return t != 0 && t == word_after(r, word, b);
}
bool same_end(const Rule& r, int32_t word, uint32_t a, uint32_t b) {
  const uint32_t t = word_before(r, word, a);
  return t != 0 && t == word_before(r, word, b);
}

// An adverb opening the major phrase, or the head of a prepositional
// phrase opening it (preposition, perhaps a determiner or pronoun, then a
// noun, a time or a place word that is no numeral).
bool is_sentential_adverb(Rule& r, const FencedTestUses& u, PtrVar word) {
  const Near n = near(r, u, word.get(), u.phrase);
  const uint32_t major = u.major_start.get(r);
  if (n.w == 0) return false;
  if (same_start(r, u.word, word.get(), major) && has(r, n.w, u.adv)) return true;
  if (!has(r, n.w, u.nounadj, u.timex, u.placex) || has(r, n.w, u.num)) return false;
  auto opens = [&](uint32_t prep) { return has(r, prep, u.prep) && same_start(r, u.word, start_of(prep), major); };
  return opens(n.prev) || (has(r, n.prev, u.det, u.pro) && opens(n.prev2));
}

// The verb group after a noun: perhaps an adverb, perhaps a pronoun, then
// a verb (no haver or ter), an auxiliary or a noun-verb word, which no
// relative pronoun or coordinator follows.
bool verb_group_follows(const Rule& r, const FencedTestUses& u, uint32_t after_noun) {
  for (const bool skip_adv : {true, false}) {
    uint32_t v = word_after(r, u.word, after_noun, u.phrase);
    if (skip_adv) {
      if (!has(r, v, u.adv)) continue;
      v = word_after(r, u.word, end_of(v), u.phrase);
    }
    for (const bool skip_pro : {true, false}) {
      uint32_t verb = v;
      if (skip_pro) {
        if (!has(r, verb, u.pro)) continue;
        verb = word_after(r, u.word, end_of(verb), u.phrase);
      }
      const bool is_verb =
          has(r, verb, u.aux, u.noun_verb) || (has(r, verb, u.verb) && !has(r, verb, u.haver, u.ter));
      const uint32_t after = word_after(r, u.word, end_of(verb), u.phrase);
      if (is_verb && after != 0 && !has(r, after, u.relpro, u.coord)) return true;
    }
  }
  return false;
}

// The last stressed word of a minor phrase inside the phrase: the first
// test that decides ends it.
bool is_minor_phrase(Rule& r, const FencedTestUses& u, PtrVar word) {
  const Near n = near(r, u, word.get(), u.phrase);
  if (n.w == 0) return false;
  if (n.next != 0 && n.next2 == 0) return false;
  if (n.prev == 0) return false;
  if (has(r, n.w, u.num) && has(r, n.next, u.coord) && has(r, n.next2, u.num)) return false;
  if (has(r, n.w, u.nounadj) && has(r, n.next, u.ser, u.estar) && has(r, n.next2, u.nounadj) &&
      (n.next3 == 0 || has(r, n.next3, u.coord)))
    return false;
  if (has(r, n.w, u.nounadj, u.pro) && has(r, n.next, u.coord, u.relpro)) return true;
  if (has(r, n.w, u.nounadj) && verb_group_follows(r, u, end_of(n.w))) return true;
  if (has(r, n.prev, u.obj) && has(r, n.w, u.verb) && has(r, n.next, u.advphr) && has(r, n.next2, u.prep))
    return true;
  const bool after_verb_and_prep = has(r, n.prev, u.prep, u.adv) && has(r, n.prev2, u.verb);
  const bool determiner_next =
      has(r, n.next, u.det) && !has(r, n.next, u.poss) && !has(r, n.next, u.prep);
  return !after_verb_and_prep && has(r, n.w, u.nounadj) && !has(r, n.w, u.num, u.degree) &&
         (determiner_next || has(r, n.next, u.num));
}

// A verb after a noun or pronoun already marked lsh, with perhaps an
// adverb and then a pronoun between them.
bool is_start_VP(Rule& r, const FencedTestUses& u, PtrVar word) {
  const Near n = near(r, u, word.get(), u.phrase);
  if (!has(r, n.w, u.aux, u.verb, u.noun_verb)) return false;
  auto opens = [&](uint32_t x) { return has(r, x, u.nounadj, u.pro) && has(r, x, u.lsh); };
  if (opens(n.prev)) return true;
  if (has(r, n.prev, u.adv, u.pro) && opens(n.prev2)) return true;
  return has(r, n.prev, u.pro) && has(r, n.prev2, u.adv) &&
         opens(word_before(r, u.word, start_of(n.prev2), u.phrase));
}

// mais and muito are emphatic, and so is a prenominal word before mais
// and a noun; mais between such a word (or a noun before ser) and a noun
// is not.
bool is_emphatic_word(Rule& r, const FencedTestUses& u, PtrVar word) {
  const Near n = near(r, u, word.get(), u.phrase);
  if (n.w == 0) return false;
  if (has(r, n.prev, u.leftnp) && has(r, n.w, u.mais) && has(r, n.next, u.nounadj)) return false;
  if (has(r, n.prev, u.nounadj) && has(r, n.w, u.mais) && has(r, n.next, u.nounadj) && has(r, n.next2, u.ser))
    return false;
  if (has(r, n.w, u.leftnp) && has(r, n.next, u.mais) && has(r, n.next2, u.nounadj)) return true;
  return has(r, n.w, u.mais, u.muito);
}

// The first of two stressed nouns or adjectives after an unstressed word,
// when no verb follows the pair and the second is not emphatic.
bool is_first_adjacent_noun_accent(Rule& r, const FirstAdjacentUses& u, PtrVar word) {
  const Near n = near(r, u, word.get(), u.phrase);
  if (n.w == 0) return false;
  if (n.next != 0 && r.call(u.emphatic, r.ptr_local(end_of(n.w)))) return false;
  const int16_t full = u.full.get(r);
  return n.prev != 0 && level(r, u.stress_level, n.prev) < full && has(r, n.w, u.nounadj) &&
         !has(r, n.w, u.prop_name, u.num, u.leftnp) && level(r, u.stress_level, n.w) > 0 &&
         has(r, n.next, u.nounadj) && level(r, u.stress_level, n.next) > 0 &&
         (n.next2 == 0 || !has(r, n.next2, u.verb, u.noun_verb));
}

// A verb before a relative pronoun at the start of its phrase, after at
// most two unstressed words that are no coordinator or relative pronoun.
bool is_initial_matrix_verb(Rule& r, const OpenTestUses& u, PtrVar word) {
  const Near n = near(r, u, word.get(), -1);
  if (!has(r, n.w, u.verb) || !has(r, n.next, u.relpro)) return false;
  const int16_t full = u.full.get(r);
  uint32_t first = n.w;
  for (int k = 0; k <= 2; ++k) {
    // The k words before W qualify; the position before them is a
    // boundary of the phrase.
    if (word_before(r, u.word, start_of(first), u.phrase) == 0) return true;
    const uint32_t before = word_before(r, u.word, start_of(first));
    if (k == 2 || before == 0 || level(r, u.stress_level, before) >= full || has(r, before, u.coord, u.relpro))
      return false;
    first = before;
  }
  return false;
}

// A question word, or a ser between two question words.
bool is_accented_wh_word(Rule& r, const OpenTestUses& u, PtrVar word) {
  const Near n = near(r, u, word.get(), -1);
  return has(r, n.w, u.interrog) || (has(r, n.prev, u.interrog) && has(r, n.w, u.ser) && has(r, n.next, u.interrog));
}

#define LG_SPECIFIC_USES(X)                  \
  X(Short, in_force, "current_language")     \
  X(Short, portuguese, "lang_portuguese")    \
  X(Rule, por_accents, "adjust_por_accents")
RVM_USES(LgSpecificUses, LG_SPECIFIC_USES);

// The language hook of the shared accent rule: the Portuguese accents on
// the phrase's two marks (the nucleus is not read); its callers go on
// whatever they answer.
bool adjust_lg_specific_accents(Rule& r, const LgSpecificUses& u, PtrVar start, PtrVar end, PtrVar, PtrVar) {
  if (u.in_force.get(r) == u.portuguese.get(r)) r.call(u.por_accents, start, end);
  return true;
}

#define POR_ACCENTS_USES(X)                         \
  X(Stream, word, "word")                           \
  X(Stream, phrase, "inton_phr")                    \
  X(Field, stress_level, "word.stress_level")       \
  X(Value, acc, "word.annot=acc")                   \
  X(Value, str_acc, "word.annot=str_acc")           \
  X(Value, ou, "word.subcat=ou")                    \
  X(Value, lsh, "word.acc_valu=lsh")                \
  X(Value, lhs, "word.acc_valu=lhs")                \
  X(Value, hsl, "word.acc_valu=hsl")                \
  X(Value, comma, "inton_phr.type=,")               \
  X(Value, wh, "inton_phr.type=wh?")                \
  X(Value, alt, "inton_phr.type=alt?")              \
  X(Value, low_phrase, "inton_phr.phr_tone=l")      \
  X(Value, low_boundary, "inton_phr.bound_tone=lb") \
  X(Ptr, major_start, "major_phrase_start")         \
  X(Ptr, major_end, "major_phrase_end")             \
  X(Rule, sentential_adverb, "is_sentential_adverb") \
  X(Rule, minor_phrase, "is_minor_phrase")          \
  X(Rule, start_vp, "is_start_VP")                  \
  X(Rule, emphatic, "is_emphatic_word")             \
  X(Rule, first_adjacent, "is_first_adjacent_noun_accent") \
  X(Rule, matrix_verb, "is_initial_matrix_verb")    \
  X(Rule, wh_word, "is_accented_wh_word")
RVM_USES(PorAccentsUses, POR_ACCENTS_USES);

bool adjust_por_accents(Rule& r, const PorAccentsUses& u, PtrVar start, PtrVar end) {
  const uint32_t phrase = phrase_at(r, u.phrase, start.get());
  const PtrVar at = r.ptr_local(), to = r.ptr_local();
  auto give = [&](uint32_t t, const Value& accent) {
    at.set(r, start_of(t));
    to.set(r, end_of(t));
    r.mark(accent, at, to);
  };
  auto user_accent = [&](uint32_t t) { return r.token_is_any(t, u.acc, u.str_acc); };
  const bool wh = same_start(r, u.word, start.get(), u.major_start.get(r)) &&
                  same_end(r, u.word, end.get(), u.major_end.get(r)) && has(r, phrase, u.wh);
  const bool alt = !wh && has(r, phrase, u.alt);
  // The tests of a stressed word in the general walk, in their order, with
  // the accent each gives.
  const std::pair<const rvm::use::Rule*, const Value*> tests[] = {
      {&u.sentential_adverb, &u.lhs}, {&u.minor_phrase, &u.lsh}, {&u.start_vp, &u.hsl},
      {&u.emphatic, &u.lhs},          {&u.first_adjacent, &u.lhs}, {&u.matrix_verb, &u.lhs},
      {&u.wh_word, &u.lhs}};
  const PtrVar word = r.ptr_local();
  for (const uint32_t t : words_in(r, u.word, start.get(), end.get())) {
    word.set(r, start_of(t));
    const int16_t stress = level(r, u.stress_level, t);
    if (wh || alt) {
      if (stress != 1 || user_accent(t)) continue;
      if (wh && r.call(u.wh_word, word)) {
        give(t, u.lhs);
      } else if (!r.call(u.emphatic, word)) {
        const bool before_ou = alt && has(r, word_after(r, u.word, end_of(t)), u.ou);
        give(t, before_ou ? u.lhs : u.hsl);
      }
      continue;
    }
    if (stress < 1) continue;
    if (stress > 2) {
      if (has(r, phrase, u.comma)) {
        at.set(r, start_of(phrase));
        to.set(r, end_of(phrase));
        r.mark(u.low_phrase, at, to);
        r.mark(u.low_boundary, at, to);
      }
      continue;
    }
    if (user_accent(t) || stress == 2) continue;
    for (const auto& [test, accent] : tests)
      if (r.call(*test, word)) {
        give(t, *accent);
        break;
      }
  }
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(is_sentential_adverb, 2);
RVM_SHARED_LOCALS(is_minor_phrase, 2);
RVM_SHARED_LOCALS(is_start_VP, 2);
RVM_SHARED_LOCALS(is_emphatic_word, 2);
RVM_SHARED_LOCALS(is_first_adjacent_noun_accent, 4);
RVM_SHARED_LOCALS(is_initial_matrix_verb, 2);
RVM_SHARED_LOCALS(is_accented_wh_word, 2);
RVM_SHARED(adjust_lg_specific_accents);
RVM_SHARED_LOCALS(adjust_por_accents, 4);

}  // namespace ptbr::accents
