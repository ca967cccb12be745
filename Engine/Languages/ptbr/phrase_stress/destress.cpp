// The words the phrase takes stress from: a place or time word said after
// the nucleus, an adverb before the verb or the adjective it leans on, a
// verb before its infinitive or its phrase-final complement, the first
// element of a hyphenated compound, the inner names of a run of proper
// names and the inner words of a number read out as words. Each rule
// deals with the word at its start (and, where it says so, the words
// after it, handing back where the phrase's walk goes on).
#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/ptbr/phrase_stress/phrase_stress.h"

namespace ptbr::phrase_stress {
namespace {

using rvm::IntVar;
using rvm::PtrVar;

// A word's stress level, and a level written through the rule that keeps
// a user's stress annotation.
int16_t level_of(const rvm::Rule& r, const rvm::use::Field& level, uint32_t word) {
  return static_cast<int16_t>(r.field(word, level));
}
void mark_level(rvm::Rule& r, const rvm::use::Rule& mark, uint32_t word, int32_t level) {
  const PtrVar at = r.ptr_local(start_of(word));
  const IntVar l = r.int_local(level);
  r.call(mark, at, l);
}

// ---------------------------------------------------------------------------
// Place and time words after the nucleus.

#define POSTNUCLEAR_USES(X)                  \
  X(Stream, word, "word")                    \
  X(Value, adv, "word.category=adv")         \
  X(Value, nounadj, "word.category=nounadj") \
  X(Value, placex, "word.subcat=placex")     \
  X(Value, timex, "word.subcat=timex")       \
  X(Value, prop_name, "word.subcat=prop_name") \
  X(Value, mais, "word.subcat=mais")         \
  X(Value, muito, "word.subcat=muito")       \
  X(Value, ser, "word.subcat=ser")           \
  X(Value, estar, "word.subcat=estar")       \
  X(Ptr, major_start, "major_phrase_start")  \
  X(Ptr, major_end, "major_phrase_end")
RVM_USES(PostnuclearUses, POSTNUCLEAR_USES);

// "Ele mora lá", "Ana chegou hoje": the word that closes the major phrase
// after its focus. The second position is taken and not read.
bool is_postnuclear_expr(rvm::Rule& r, const PostnuclearUses& u, PtrVar w, PtrVar) {
  if (same_place(r, u.word, w.get(), u.major_start.get(r))) return false;
  const uint32_t word = word_after(r, u.word, w.get());
  if (word == 0) return false;
  const uint32_t before = word_before(r, u.word, start_of(word));
  // The predicate of a copula: "está aqui".
  if (r.token_is_any(before, u.ser, u.estar)) return false;
  const bool last = same_place(r, u.word, end_of(word), u.major_end.get(r));
  if (r.token_is(word, u.adv) && r.token_is(word, u.placex) && last) return true;
  if (before == 0) return false;
  return (r.token_is(before, u.nounadj) || r.token_is(before, u.prop_name)) &&
         !r.token_is_any(before, u.mais, u.muito) && r.token_is(word, u.timex) && last;
}

#define DESTRESS_POSTNUCLEAR_USES(X)           \
  X(Stream, word, "word")                      \
  X(Field, level, "word.stress_level")         \
  X(Rule, postnuclear, "is_postnuclear_expr")  \
  X(Rule, mark, "mark_word_stress")
RVM_USES(DestressPostnuclearUses, DESTRESS_POSTNUCLEAR_USES);

bool destress_postnuclear_expr(rvm::Rule& r, const DestressPostnuclearUses& u, PtrVar w, PtrVar e) {
  const uint32_t word = word_after(r, u.word, w.get());
  if (word == 0 || level_of(r, u.level, word) < 1) return false;
  if (!r.call(u.postnuclear, w, e)) return false;
  mark_level(r, u.mark, word, 0);
  return true;
}

// ---------------------------------------------------------------------------
// Adverbs, verbs and compound elements, inside the phrase.

#define DESTRESS_ADVERBS_USES(X)                 \
  X(Stream, word, "word")                        \
  X(Fences, boundary, "phrase_stress.boundary")  \
  X(Field, level, "word.stress_level")           \
  X(Value, adv, "word.category=adv")             \
  X(Value, verb, "word.category=verb")           \
  X(Value, prep, "word.category=prep")           \
  X(Value, nounadj, "word.category=nounadj")     \
  X(Value, inf, "word.cat2=inf")                 \
  X(Value, prespart, "word.cat2=prespart")       \
  X(Value, leftnp, "word.subcat=leftnp")         \
  X(Value, mais, "word.subcat=mais")             \
  X(Value, muito, "word.subcat=muito")           \
  X(Ptr, major_start, "major_phrase_start")      \
  X(Rule, mark, "mark_word_stress")
RVM_USES(DestressAdverbsUses, DESTRESS_ADVERBS_USES);

// "o mais bonito": the degree word before its adjective; "sempre fala",
// "logo depois": an adverb before the verb or preposition it leans on.
bool destress_adverbs(rvm::Rule& r, const DestressAdverbsUses& u, PtrVar w, PtrVar) {
  const int32_t fence = u.boundary.data()[0];
  const uint32_t word = word_after(r, u.word, w.get());
  if (word == 0) return false;
  const uint32_t before = word_before(r, u.word, start_of(word), fence);
  const uint32_t next = word_after(r, u.word, end_of(word), fence);
  if (r.token_is(before, u.leftnp) && r.token_is(word, u.mais) && r.token_is(next, u.nounadj)) {
    mark_level(r, u.mark, word, 0);
    return true;
  }
  if (level_of(r, u.level, word) < 1) return false;
  if (same_place(r, u.word, start_of(word), u.major_start.get(r))) return false;
  if (r.token_is(word, u.adv) && !r.token_is_any(word, u.mais, u.muito) &&
      r.token_is_any(next, u.verb, u.prep, u.inf, u.prespart)) {
    mark_level(r, u.mark, word, 0);
    return true;
  }
  return false;
}

#define DESTRESS_VERBS_USES(X)                   \
  X(Stream, word, "word")                        \
  X(Fences, boundary, "phrase_stress.boundary")  \
  X(Field, level, "word.stress_level")           \
  X(Value, verb, "word.category=verb")           \
  X(Value, noun_verb, "word.category=noun_verb") \
  X(Value, inf, "word.cat2=inf")                 \
  X(Value, prespart, "word.cat2=prespart")       \
  X(Value, placex, "word.subcat=placex")         \
  X(Value, advphr, "word.subcat=advphr")         \
  X(Value, ter, "word.subcat=ter")               \
  X(Value, ir, "word.subcat=ir")                 \
  X(Value, dever, "word.subcat=dever")           \
  X(Rule, mark, "mark_word_stress")
RVM_USES(DestressVerbsUses, DESTRESS_VERBS_USES);

// "vou sair", "tenho que ver": the verb before its infinitive (ter, ir
// and dever reduced further); "comprou pão": the verb before its stressed
// complement at the phrase's end, which the walk then passes over.
bool destress_verbs(rvm::Rule& r, const DestressVerbsUses& u, PtrVar w, PtrVar e) {
  const int32_t fence = u.boundary.data()[0];
  const uint32_t word = word_after(r, u.word, w.get());
  if (word == 0 || level_of(r, u.level, word) == -1) return false;
  const uint32_t next = word_after(r, u.word, end_of(word), fence);
  if (r.token_is_any(word, u.verb, u.noun_verb, u.prespart) && r.token_is(next, u.inf)) {
    mark_level(r, u.mark, word, r.token_is_any(word, u.ter, u.ir, u.dever) ? -1 : 0);
    return true;
  }
  if (!r.token_is_any(word, u.verb, u.noun_verb, u.prespart, u.inf) || next == 0) return false;
  if (level_of(r, u.level, next) <= 0 || r.token_is_any(next, u.placex, u.advphr)) return false;
  const bool closes = r.boundary_over_marks(end_of(next), u.word, fence);
  const uint32_t after = closes ? 0 : word_after(r, u.word, end_of(next), fence);
  if (!closes && (after == 0 || level_of(r, u.level, after) != -1)) return false;
  mark_level(r, u.mark, word, 0);
  e.set(r, end_of(next));
  return true;
}

#define DESTRESS_COMPOUNDS_USES(X)                \
  X(Stream, word, "word")                         \
  X(Fences, boundary, "phrase_stress.boundary")   \
  X(Field, level, "word.stress_level")            \
  X(Value, pro, "word.cat2=pro")                  \
  X(Rule, hyphen_after, "followed_by_hyphen")     \
  X(Rule, mark, "mark_word_stress")
RVM_USES(DestressCompoundsUses, DESTRESS_COMPOUNDS_USES);

// "guarda-chuva": the first element; "disse-lhe" keeps its verb's stress.
bool destress_compounds(rvm::Rule& r, const DestressCompoundsUses& u, PtrVar w, PtrVar) {
  const int32_t fence = u.boundary.data()[0];
  const uint32_t word = word_after(r, u.word, w.get());
  if (word == 0 || level_of(r, u.level, word) < 1) return false;
  if (r.token_is(word_after(r, u.word, end_of(word), fence), u.pro)) return false;
  const PtrVar from = r.ptr_local(start_of(word)), to = r.ptr_local(end_of(word));
  if (!r.call(u.hyphen_after, from, to)) return false;
  mark_level(r, u.mark, word, 0);
  return true;
}

// ---------------------------------------------------------------------------
// Runs of proper names.

#define DESTRESS_NAMES_USES(X)                   \
  X(Stream, word, "word")                        \
  X(Field, level, "word.stress_level")           \
  X(Value, prop_name, "word.subcat=prop_name")   \
  X(Value, prep, "word.category=prep")           \
  X(Rule, mark, "mark_word_stress")
RVM_USES(DestressNamesUses, DESTRESS_NAMES_USES);

// "Pedro Álvares Cabral": the outer names keep their stress. A run of
// five or more is taken three names at a time from the walk's place.
bool destress_proper_names(rvm::Rule& r, const DestressNamesUses& u, PtrVar w, PtrVar e) {
  const uint32_t word = word_after(r, u.word, w.get());
  if (word == 0 || level_of(r, u.level, word) < 1) return false;
  auto next = [&](uint32_t x) { return x == 0 ? 0u : word_after(r, u.word, end_of(x)); };
  auto name = [&](uint32_t x) { return r.token_is(x, u.prop_name); };
  // Every word from the first to the last, whatever its level.
  auto lower = [&](uint32_t first, uint32_t last) {
    for (uint32_t x = first; x != 0; x = next(x)) {
      mark_level(r, u.mark, x, 0);
      if (x == last) break;
    }
  };
  if (!name(word)) return false;
  const uint32_t n2 = next(word);
  // Two names, or two names with a preposition between: "Ana Souza",
  // "José da Silva".
  uint32_t second = name(n2) ? n2 : (r.token_is(n2, u.prep) && name(next(n2)) ? next(n2) : 0);
  if (!name(word_before(r, u.word, start_of(word))) && second != 0 && !name(next(second))) {
    lower(word, word);
    e.set(r, end_of(second));
    return true;
  }
  const uint32_t n3 = next(n2), n4 = next(n3);
  if (!name(n2) || !name(n3)) return false;
  if (!name(n4)) {
    lower(n2, n2);
    e.set(r, end_of(n3));
    return true;
  }
  if (!name(next(n4))) {
    lower(n2, n3);
    e.set(r, end_of(n4));
    return true;
  }
  lower(n2, n2);
  e.set(r, end_of(n2));
  return true;
}

// ---------------------------------------------------------------------------
// A number read out as words.

#define DESTRESS_NUMBERS_USES(X)          \
  X(Stream, word, "word")                 \
  X(Field, level, "word.stress_level")    \
  X(Value, num, "word.subcat=num")        \
  X(Value, e, "word.subcat=e")            \
  X(Value, por, "word.subcat=por")        \
  X(Rule, mark, "mark_word_stress")
RVM_USES(DestressNumbersUses, DESTRESS_NUMBERS_USES);

// Only the edges of a series of number words keep their stress: "dois
// mil e vinte", "cento e vinte e cinco", "dez por cento". A long series
// is taken in pieces, the walk going on inside it.
bool destress_numbers(rvm::Rule& r, const DestressNumbersUses& u, PtrVar w, PtrVar e) {
  const uint32_t word = word_after(r, u.word, w.get());
  if (word == 0 || level_of(r, u.level, word) < 1 || !r.token_is(word, u.num)) return false;
  // The word and the six after it (0 past the end).
  uint32_t s[7] = {word};
  for (int k = 1; k < 7; ++k) s[k] = s[k - 1] == 0 ? 0 : word_after(r, u.word, end_of(s[k - 1]));
  auto N = [&](int k) { return r.token_is(s[k], u.num); };
  auto E = [&](int k) { return r.token_is(s[k], u.e); };
  auto P = [&](int k) { return r.token_is(s[k], u.por); };
  // The words from first to last at level 1 go to 0; the walk goes on
  // after the word `resume`.
  auto lower = [&](int first, int last, int resume) {
    for (int k = first; k <= last; ++k)
      if (level_of(r, u.level, s[k]) == 1) mark_level(r, u.mark, s[k], 0);
    e.set(r, end_of(s[resume]));
    return true;
  };
  if (P(1) && N(2)) return lower(0, 1, 2);
  if (E(1) && N(2) && P(3) && N(4)) return lower(0, 3, 4);
  if (!r.token_is(word_before(r, u.word, start_of(word)), u.num) && N(1) && !N(2)) return lower(0, 0, 1);
  if (N(1) && N(2) && !N(3)) return lower(1, 1, 2);
  if (N(1) && N(2) && N(3) && !N(4)) return lower(1, 2, 3);
  if (E(1) && N(2) && !E(3)) return lower(0, 1, 2);
  if (E(1) && N(2) && E(3) && N(4) && !E(5)) return lower(2, 3, 4);
  if (N(1) && N(2)) return lower(1, 1, 1);
  if (E(1) && N(2) && E(3) && N(4)) return lower(2, 3, 3);
  return false;
}

}  // namespace

RVM_SHARED_LOCALS(is_postnuclear_expr, 2);
RVM_SHARED_LOCALS(destress_postnuclear_expr, 2);
RVM_SHARED_LOCALS(destress_adverbs, 2);
RVM_SHARED_LOCALS(destress_verbs, 2);
RVM_SHARED_LOCALS(destress_compounds, 4);
RVM_SHARED_LOCALS(destress_proper_names, 16);
RVM_SHARED_LOCALS(destress_numbers, 16);

}  // namespace ptbr::phrase_stress
