// The imperatives, the infinitives and the present participles, and
// whether an infinitive is used as a noun (el cantar) or as a verb.
#include <tuple>
#include <vector>

#include "Engine/Languages/eses61/categories/categories.h"
#include "Engine/Languages/eses61/eses61_chart.h"

namespace eses61::categories {
namespace {

using rvm::IntVar;
using rvm::PtrVar;
using rvm::use::Text;

#define IMPERATIVE_USES(X)                       \
  X(Stream, inp, "inp")                          \
  X(Set, imperatives, "verbs.imperatives")       \
  X(Set, never, "verbs.never")                   \
  X(Text, a, "verbs.imperative_a")               \
  X(Text, e, "verbs.imperative_e")               \
  X(Text, n, "verbs.imperative_n")               \
  X(Text, d, "verbs.imperative_d")               \
  X(Short, sg, "number_sg")                      \
  X(Short, indicative, "mood_indicative")        \
  X(Short, subjunctive, "mood_subjunctive")      \
  X(Rule, irregular, "is_irregular_verb")        \
  X(Rule, ar, "is_ar_verb")                      \
  X(Rule, er, "is_er_verb")                      \
  X(Rule, ir, "is_ir_verb")
RVM_USES(ImperativeUses, IMPERATIVE_USES);

// A subjunctive (hable), or an indicative that is singular or may be a
// noun (habla), closed by a or e and an optional n or d. A word the verb
// marker never takes for a verb (casa, leche) is no imperative either.
bool is_imperative(rvm::Rule& r, const ImperativeUses& u, PtrVar start, PtrVar end, IntVar number) {
  r.clear_fence();
  // A listed imperative is accepted before the never list is looked at, and the caller's number is
  // left as it was.
  if (r.in_set(u.imperatives, u.inp, start, end)) return true;
  if (r.in_set(u.never, u.inp, start, end)) return false;
  const std::vector<uint32_t> letters = tokens_between(r, u.inp, start.get(), end.get());
  const std::size_t n = letters.size();
  auto vowel_at = [&](std::size_t k) {
    return ends_with(r, u.inp, letters, k, u.a) || ends_with(r, u.inp, letters, k, u.e);
  };
  // habla passes by its last letter, hablan by the n with an a at n - 1. With no letters the n and
  // d tests fail first, so the n - 1 is not reached, and vowel_at(0) is false. A word that does
  // not close this way is refused before a conjugation rule is called.
  const bool closes = (ends_with(r, u.inp, letters, n, u.n) && vowel_at(n - 1)) ||
                      (ends_with(r, u.inp, letters, n, u.d) && vowel_at(n - 1)) || vowel_at(n);
  if (!closes) return false;
  // k is a working copy of the number, so the caller's variable changes only when the word is
  // accepted.
  const IntVar k = r.int_local(number.get()), mood = r.int_local(), noun = r.int_local();
  // The first rule that accepts ends the search: the later conjugations are not asked, even if its
  // mood then fails the test below.
  if (!(r.call(u.irregular, start, end, k, mood) || r.call(u.ar, start, end, k, mood, noun) ||
        r.call(u.er, start, end, k, mood, noun) || r.call(u.ir, start, end, k, mood, noun)))
    return false;
  // A subjunctive passes in either number, while an indicative that is not singular needs noun to
  // be 1.
  const bool imperative =
      mood.get() == u.subjunctive.get(r) ||
      (mood.get() == u.indicative.get(r) && (noun.get() == 1 || k.get() == u.sg.get(r)));
  return imperative && number.set(r, k.get());
}

#define INF_USES(X)                               \
  X(Streams, fence, "categories.fence")           \
  X(Stream, inp, "inp")                           \
  X(Set, infinitives, "verbs.infinitives")        \
  X(Set, ar_stems, "verbs.ado_stems")             \
  X(Set, er_stems, "verbs.irregular_er_stems")          \
  X(Set, ir_stems, "verbs.irregular_ir_stems")          \
  X(Text, ar, "verbs.inf_ar")                     \
  X(Text, er, "verbs.inf_er")                     \
  X(Text, ir, "verbs.inf_ir")                     \
  X(Rule, ar_stem, "is_ar_verb_stem")             \
  X(Rule, er_stem, "is_er_verb_stem")             \
  X(Rule, ir_stem, "is_ir_verb_stem")
RVM_USES(InfUses, INF_USES);

// The first of -ar, -er, -ir that ends the word after a letter decides:
// its stem must be its conjugation's.
bool is_inf(rvm::Rule& r, const InfUses& u, PtrVar start, PtrVar end) {
  r.clear_fence();
  r.fence(u.fence);
  if (r.in_set(u.infinitives, u.inp, start, end)) return true;
  const std::vector<uint32_t> letters = tokens_between(r, u.inp, start.get(), end.get());
  const std::size_t n = letters.size();
  const std::tuple<const Text*, const rvm::use::Set*, const rvm::use::Rule*> endings[] = {
      {&u.ar, &u.ar_stems, &u.ar_stem}, {&u.er, &u.er_stems, &u.er_stem}, {&u.ir, &u.ir_stems, &u.ir_stem}};
  for (const auto& [ending, set, stem] : endings) {
    // The <= asks for at least one letter before the ending, so ir by itself can pass only as a
    // listed infinitive.
    if (n <= static_cast<std::size_t>(ending->count) || !ends_with(r, u.inp, letters, n, *ending)) continue;
    const PtrVar stem_end = r.ptr_local(rvm::tok_left(letters[n - ending->count]));
    // The return ends the loop: cantar is split before index 4, cant is looked up among the -ar
    // stems and, if absent, put to the -ar rule. A failure there does not lead on to -er or -ir.
    return r.in_set(*set, u.inp, start, stem_end) || r.call(*stem, start, stem_end);
  }
  return false;
}

#define PRES_PART_USES(X)                     \
  X(Streams, fence, "categories.fence")       \
  X(Stream, inp, "inp")                       \
  X(Value, vow, "inp.letter_type=vow")        \
  X(Set, not_gerunds, "verbs.not_gerunds")    \
  X(Text, ndo, "verbs.gerund")                \
  X(Text, a, "verbs.imperative_a")            \
  X(Text, e, "verbs.imperative_e")
RVM_USES(PresPartUses, PRES_PART_USES);

// -ando, -endo (and -iendo) with a vowel somewhere before.
bool is_pres_part(rvm::Rule& r, const PresPartUses& u, PtrVar start, PtrVar end) {
  r.clear_fence();
  r.fence(u.fence);
  // This has to come first, since a word such as cuando fits the spelling tests below: it ends in
  // -ando with the vowel u before.
  if (r.in_set(u.not_gerunds, u.inp, start, end)) return false;
  const std::vector<uint32_t> letters = tokens_between(r, u.inp, start.get(), end.get());
  const std::size_t n = letters.size(), k = static_cast<std::size_t>(u.ndo.count);
  // Leaves room for the a or e and at least one letter before it, which also keeps the indexes
  // below in range.
  if (n < k + 2 || !ends_with(r, u.inp, letters, n, u.ndo)) return false;
  if (!ends_with(r, u.inp, letters, n - k, u.a) && !ends_with(r, u.inp, letters, n - k, u.e)) return false;
  // Starts just left of the a or e, which must not count as the vowel before. hablando (n = 8, k =
  // 3) starts at index 3 and finds the a at 1; blando starts at 1, meets only l and b, and fails.
  for (std::size_t i = n - k - 1; i-- > 0;)
    if (r.token_is(letters[i], u.vow)) return true;
  return false;
}

#define DISAMBIG_INF_USES(X)                   \
  X(Stream, inp, "inp")                        \
  X(Stream, word, "word")                      \
  X(Value, noun, "word.category=noun")         \
  X(Value, verb, "word.category=verb")         \
  X(Value, det, "word.category=det")           \
  X(Value, prep, "word.category=prep")         \
  X(Value, adv, "word.category=adv")           \
  X(Value, conj, "word.category=conj")         \
  X(Value, masc, "word.gender=masc")           \
  X(Value, na, "word.gender=NA")               \
  X(Value, sg, "word.number=sg")               \
  X(Value, nonapp, "word.number=nonapp")       \
  X(Value, al, "word.clitic=al")               \
  X(Value, del, "word.clitic=del")             \
  X(Value, s_a, "word.subcat=a")               \
  X(Value, s_de, "word.subcat=de")             \
  X(Value, s_short, "word.subcat=short")       \
  X(Value, coord, "word.subcat=coord")         \
  X(Value, inf, "word.subcat=inf")             \
  X(Text, que, "verbs.que")                    \
  X(Text, blank, "blank")                      \
  X(Short, pass, "gcat_pass")                  \
  X(Short, passes, "gcat_npasses")
RVM_USES(DisambigInfUses, DISAMBIG_INF_USES);

// The neighbours are tried in a fixed order and the first test that fits decides; where none fits,
// nothing is marked and the result is false. A reading sets category, gender and number together,
// so an infinitive read as a noun is masculine singular and one read as a verb has neither.
bool disambig_inf(rvm::Rule& r, const DisambigInfUses& u, PtrVar start, PtrVar end) {
  r.clear_fence();
  auto noun = [&] { return r.mark(u.noun, start, end) && r.mark(u.masc, start, end) && r.mark(u.sg, start, end); };
  auto verb = [&] { return r.mark(u.verb, start, end) && r.mark(u.na, start, end) && r.mark(u.nonapp, start, end); };
  const uint32_t prev = r.token_before(start.get(), u.word);
  const uint32_t prev2 = prev == 0 ? 0 : r.token_before(rvm::tok_left(prev), u.word);
  // A missing neighbour is 0 and fails every test, so the conditions below need no check of their
  // own at the edge of the text.
  auto is = [&](uint32_t t, const rvm::use::Value& v) { return t != 0 && r.token_is(t, v); };
  auto short_prep = [&](uint32_t t) {
    return is(t, u.prep) && (is(t, u.s_a) || is(t, u.s_de) || is(t, u.s_short));
  };
  if ((is(prev, u.det) && is(prev, u.masc) && is(prev, u.sg)) || is(prev, u.al) || is(prev, u.del)) return noun();
  // que + infinitive (tengo que salir): the blank and the three letters
  // just left of the word.
  {
    // This goes by spelling, so it holds whatever category que was given. In tengo que salir the
    // four tokens are q, u, e and the blank: left[3] must be the blank and the three before it the
    // text. With fewer than four tokens on the left there is no match.
    uint32_t x = r.step(start.get(), u.word, rvm::leftwards);
    if (x != 0 && rvm::is_mark(x)) {
      std::vector<uint32_t> left;
      for (uint32_t at = x; left.size() < 4;) {
        const uint32_t t = r.token_before(at, u.inp);
        if (t == 0) break;
        left.insert(left.begin(), t);
        at = rvm::tok_left(t);
      }
      if (left.size() == 4 && r.token_named(left[3], u.blank) && ends_with(r, u.inp, left, 3, u.que)) return verb();
    }
  }
  // After a short preposition the word before it decides: a noun makes the infinitive a noun, a
  // verb makes it a verb (voy a cantar).
  if (short_prep(prev) && is(prev2, u.noun)) return noun();
  if (is(prev, u.verb) || (short_prep(prev) && is(prev2, u.verb))) return verb();
  if (const uint32_t next = r.token_after(end.get(), u.word); is(next, u.adv)) return verb();
  // An infinitive joined to another takes over that one's reading. If the first has neither
  // reading, the false returned here also bypasses the last-pass default below.
  if (is(prev, u.conj) && is(prev, u.coord)) {
    if (is(prev2, u.verb) && is(prev2, u.inf)) return verb();
    if (is(prev2, u.noun) && is(prev2, u.inf)) return noun();
    return false;
  }
  // The verb default waits for the last pass, because until then a neighbour may still be settled
  // and decide the word.
  if (u.pass.get(r) == u.passes.get(r)) return verb();
  return false;
}

}  // namespace

RVM_SHARED(is_imperative);
RVM_SHARED(is_inf);
RVM_SHARED(is_pres_part);
RVM_SHARED(disambig_inf);

}  // namespace eses61::categories
