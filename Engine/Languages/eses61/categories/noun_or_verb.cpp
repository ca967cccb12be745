// Noun or verb, and the readings of a past participle: what stands
// before and after the word decides, the last pass's defaults the rest.
#include <vector>

#include "Engine/Languages/eses61/categories/categories.h"
#include "Engine/Languages/eses61/eses61_chart.h"

namespace eses61::categories {
namespace {

using rvm::IntVar;
using rvm::PtrVar;
using rvm::use::Value;

#define NOUN_VERB_VALUES(X)                          \
  X(Stream, inp, "inp")                              \
  X(Stream, word, "word")                            \
  X(Streams, boundary, "disambiguation.fence")       \
  X(Value, noun, "word.category=noun")               \
  X(Value, verb, "word.category=verb")               \
  X(Value, adj, "word.category=adj")                 \
  X(Value, adv, "word.category=adv")                 \
  X(Value, aux, "word.category=aux")                 \
  X(Value, det, "word.category=det")                 \
  X(Value, pro, "word.category=pro")                 \
  X(Value, prep, "word.category=prep")               \
  X(Value, conj, "word.category=conj")               \
  X(Value, neg, "word.category=neg")                 \
  X(Value, relpro, "word.category=relpro")           \
  X(Value, noun_adj, "word.category=noun_adj")       \
  X(Value, undefined, "word.subcat=undefined")       \
  X(Value, obj, "word.subcat=obj")                   \
  X(Value, subj, "word.subcat=subj")                 \
  X(Value, subord, "word.subcat=subord")             \
  X(Value, coord, "word.subcat=coord")               \
  X(Value, indic, "word.subcat=indic")               \
  X(Value, condit, "word.subcat=condit")             \
  X(Value, subjunct, "word.subcat=subjunct")         \
  X(Value, mucho, "word.subcat=mucho")               \
  X(Value, s_a, "word.subcat=a")                     \
  X(Value, s_de, "word.subcat=de")                   \
  X(Value, al, "word.clitic=al")                     \
  X(Value, del, "word.clitic=del")                   \
  X(Value, sg, "word.number=sg")                     \
  X(Value, nonapp, "word.number=nonapp")             \
  X(Value, na, "word.gender=NA")                     \
  X(Short, pass, "gcat_pass")                        \
  X(Short, passes, "gcat_npasses")                   \
  X(Rule, get_gender_number, "get_gender_number")    \
  X(Rule, get_number, "get_number")                  \
  X(Rule, compare_number, "compare_number")          \
  X(Rule, match, "match_gender_number")              \
  X(Rule, mark_gender_number, "mark_gender_number")

#define NOUN_VS_VERB_USES(X)                          \
  NOUN_VERB_VALUES(X)                                 \
  X(Text, vale, "disambiguation.after_preposition")   \
  X(Value, to_agree, "word.reproc=gendr")             \
  X(Short, ambiguous, "gender_ambig")                 \
  X(Rule, odd_gender, "odd_gender_nouns")             \
  X(Rule, verb_matches_prep, "verb_matches_prep")
RVM_USES(NounVsVerbUses, NOUN_VS_VERB_USES);

bool noun_vs_verb(rvm::Rule& r, const NounVsVerbUses& u, PtrVar start, PtrVar end) {
  r.clear_fence();
  const IntVar gender = r.int_local(), number = r.int_local(), g2 = r.int_local(), n2 = r.int_local();
  const uint32_t w = r.next_token(start.get(), u.word);
  auto left_of = [&](uint32_t t) { return t == 0 ? 0 : r.token_before(rvm::tok_left(t), u.word); };
  auto right_of = [&](uint32_t t) { return t == 0 ? 0 : r.token_after(rvm::tok_right(t), u.word); };
  const uint32_t prev = r.token_before(start.get(), u.word), next = r.token_after(end.get(), u.word);
  auto is = [&](uint32_t t, const Value& v) { return t != 0 && r.token_is(t, v); };
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  auto agrees = [&](uint32_t t) {
    if (t == 0) return false;
    a.set(r, rvm::tok_left(t));
    b.set(r, rvm::tok_right(t));
    return r.call(u.match, a, b, start, end, gender, number);
  };
  auto noun = [&](bool own) {
    r.mark(u.noun, start, end);
    r.mark(u.undefined, start, end);
    if (own) r.call(u.get_gender_number, start, end, gender, number);
    // An -e says nothing of the gender; the nouns' lists know the
    // feminines among them (1 parte de cemento: una parte).
    if (own && gender.get() == u.ambiguous.get(r)) r.call(u.odd_gender, start, end, gender);
    r.call(u.mark_gender_number, start, end, gender, number);
    return true;
  };
  auto verb = [&] { return r.mark(u.verb, start, end) && r.mark(u.sg, start, end) && r.mark(u.na, start, end); };
  // Past the adjectives before it, an agreeing determiner (la buena
  // marcha).
  uint32_t d = prev;
  for (int n = 0; n < 8 && is(d, u.adj); ++n) d = left_of(d);
  // A number's un has not agreed with its noun yet: it makes the word a
  // noun but tells nothing of its gender.
  if ((is(d, u.det) || is(d, u.al) || is(d, u.del)) && agrees(d)) return noun(is(d, u.to_agree));
  if ((is(prev, u.pro) && is(prev, u.obj)) || (is(prev, u.pro) && is(prev, u.subj) && is(prev, u.sg)) ||
      is(prev, u.adv))
    return verb();
  const uint32_t before_neg = is(prev, u.neg) ? left_of(prev) : prev;
  if (is(w, u.subjunct) && ((is(before_neg, u.conj) && is(before_neg, u.subord)) || is(before_neg, u.relpro)))
    return verb();
  if (is(next, u.prep) && r.call(u.verb_matches_prep, start, end)) return verb();
  if (is(next, u.adv)) return verb();
  if (is(prev, u.prep)) {
    const std::vector<uint32_t> letters = tokens_between(r, u.inp, start.get(), end.get());
    if (letters.size() == static_cast<std::size_t>(u.vale.count) && ends_with(r, u.inp, letters, letters.size(), u.vale))
      return verb();
    return noun(true);
  }
  if (is(next, u.verb) && (is(next, u.indic) || is(next, u.condit) || is(next, u.subjunct))) {
    a.set(r, rvm::tok_left(next));
    b.set(r, rvm::tok_right(next));
    const PtrVar stem = r.ptr_local();
    r.call(u.get_number, a, b, stem, n2);
    r.call(u.get_gender_number, start, end, g2, number);
    if (r.call(u.compare_number, number, n2)) return noun(true);
  }
  if (u.pass.get(r) != u.passes.get(r)) return false;
  if (is(prev, u.relpro)) return verb();
  if ((is(prev, u.adj) || is(prev, u.mucho)) && agrees(prev)) return noun(false);
  const bool nominal_before = is(left_of(prev), u.noun) || is(left_of(prev), u.adj) || is(left_of(prev), u.noun_adj);
  const uint32_t after_next = right_of(next);
  if ((is(w, u.indic) && is(prev, u.conj) && is(prev, u.coord) && nominal_before) ||
      (is(next, u.conj) && is(next, u.coord) && (is(after_next, u.adj) || is(after_next, u.noun_adj))))
    return noun(true);
  if (at_boundary(r, u.word, u.boundary.data()[0], start.get())) return verb();
  if ((is(prev, u.noun) || is(prev, u.noun_adj)) && agrees(prev)) return noun(false);
  if (is(next, u.relpro)) {
    uint32_t t = prev;
    for (int n = 0; n < 8 && (is(t, u.noun) || is(t, u.adj)); ++n) t = left_of(t);
    if (is(t, u.det)) return verb();
  }
  // Right after a noun or an adjective that it does not agree with, the
  // word is no noun of that noun phrase but its verb (el tren llega, tu
  // hermano trabaja): the noun reading of the default would leave the
  // subject without one.
  if ((is(prev, u.noun) || is(prev, u.noun_adj) || is(prev, u.adj)) && !agrees(prev)) return verb();
  return noun(true);
}

#define MATCHES_PREP_USES(X)                      \
  X(Stream, inp, "inp")                           \
  X(Stream, word, "word")                         \
  X(Value, prep, "word.category=prep")            \
  X(Value, s_a, "word.subcat=a")                  \
  X(Value, s_de, "word.subcat=de")                \
  X(Text, van, "disambiguation.verb_van")         \
  X(Text, va, "disambiguation.verb_va")           \
  X(Text, deja, "disambiguation.verb_deja")
RVM_USES(MatchesPrepUses, MATCHES_PREP_USES);

// van a, va a, deja de: the verb and its preposition.
bool verb_matches_prep(rvm::Rule& r, const MatchesPrepUses& u, PtrVar start, PtrVar end) {
  const std::vector<uint32_t> letters = tokens_between(r, u.inp, start.get(), end.get());
  auto spelled = [&](const rvm::use::Text& t) {
    return letters.size() == static_cast<std::size_t>(t.count) && ends_with(r, u.inp, letters, letters.size(), t);
  };
  const uint32_t next = r.token_after(end.get(), u.word);
  if (next == 0 || !r.token_is(next, u.prep)) return false;
  if (spelled(u.van) || spelled(u.va)) return r.token_is(next, u.s_a);
  if (spelled(u.deja)) return r.token_is(next, u.s_de);
  return false;
}

#define PAST_PART_READING_USES(X)             \
  NOUN_VERB_VALUES(X)                         \
  X(Value, undef, "word.category=undef")      \
  X(Value, num, "word.subcat=num")            \
  X(Value, to_agree, "word.reproc=gendr")     \
  X(Text, agree_un, "phrasing.agree_un")      \
  X(Field, stress_level, "word.stress_level")
RVM_USES(PastPartReadingUses, PAST_PART_READING_USES);

// After an auxiliary, a participle (ha comido); after an agreeing
// determiner, and past the adjectives after it, a noun (la comida, la
// mejor comida); after an agreeing noun, an adjective
// (la casa pintada); in the last pass an adjective before a verb, else a
// participle. An article form the passes have not settled yet (la, los)
// that agrees is taken as the determiner it must be: a clitic pronoun
// never stands before a bare participle, and the article waits for its
// next word to be decided, so neither would settle the other and both
// fell to their defaults (la as a pronoun, comida as a participle).
bool disambig_past_part(rvm::Rule& r, const PastPartReadingUses& u, PtrVar start, PtrVar end) {
  r.clear_fence();
  const IntVar gender = r.int_local(), number = r.int_local();
  r.call(u.get_gender_number, start, end, gender, number);
  const uint32_t prev = r.token_before(start.get(), u.word), next = r.token_after(end.get(), u.word);
  auto is = [&](uint32_t t, const Value& v) { return t != 0 && r.token_is(t, v); };
  const PtrVar a = r.ptr_local(prev == 0 ? 0 : rvm::tok_left(prev)), b = r.ptr_local(prev == 0 ? 0 : rvm::tok_right(prev));
  auto reading = [&](const Value& v) {
    r.mark(v, start, end);
    r.call(u.mark_gender_number, start, end, gender, number);
    return true;
  };
  auto participle = [&] { return r.mark(u.verb, start, end) && r.mark(u.nonapp, start, end) && r.mark(u.na, start, end); };
  if (is(prev, u.aux) || is(prev, u.relpro)) return participle();
  // After a number, the noun it counts (41 jugadas, 31 llamadas): read as
  // a participle it gave the number no gender, and it said cuarenta y uno.
  // The number's one left to agree ends in un (cuarenta y un, veintiun).
  auto number_one = [&] {
    if (!is(prev, u.to_agree)) return false;
    const std::vector<uint32_t> letters = tokens_between(r, u.inp, rvm::tok_left(prev), rvm::tok_right(prev));
    return ends_with(r, u.inp, letters, letters.size(), u.agree_un);
  };
  if (is(prev, u.num) || number_one()) return reading(u.noun);
  // The determiner may stand before the adjectives of the noun (la mejor
  // comida).
  uint32_t d = prev;
  for (int n = 0; n < 8 && is(d, u.adj); ++n) d = r.token_before(rvm::tok_left(d), u.word);
  const bool article = is(d, u.undef) && r.field(d, u.stress_level) < 0;
  const PtrVar da = r.ptr_local(d == 0 ? 0 : rvm::tok_left(d)), db = r.ptr_local(d == 0 ? 0 : rvm::tok_right(d));
  if ((is(d, u.det) || is(d, u.al) || is(d, u.del) || article) &&
      r.call(u.match, da, db, start, end, gender, number))
    return reading(u.noun);
  if ((is(prev, u.noun) || is(prev, u.noun_adj)) && r.call(u.match, a, b, start, end, gender, number))
    return reading(u.adj);
  if (at_boundary(r, u.word, u.boundary.data()[0], start.get())) return participle();
  if (u.pass.get(r) != u.passes.get(r)) return false;
  if (is(next, u.verb)) return reading(u.adj);
  return participle();
}

}  // namespace

RVM_SHARED(noun_vs_verb);
RVM_SHARED(verb_matches_prep);
RVM_SHARED(disambig_past_part);

}  // namespace eses61::categories
