// The two-way categories settled from the words around them, within the
// intonation phrase: an adposition or a verb (after a genitive or
// partitive noun an adposition, before a verb too), a noun or a verb (a
// noun beside the auxiliary), an adverb or a verb (a verb), a conjunction
// or a verb (eli: a verb beside a conjunction or after hän or se), a
// demonstrative or a verb (tuo: a verb before a pronoun or an adverb, or
// after the noun phrase that opens the phrase) and a quantifier or a
// relative pronoun (joka: the relative before a verb or a pronoun).
#include <vector>

#include "Engine/Languages/fifi/categories/categories.h"

namespace fifi::categories {
namespace {

using rvm::PtrVar;
using rvm::use::Value;

#define DISAMBIG_FIN_CONTENT_WORD_USES(X)                      \
  X(Stream, word, "word")                                      \
  X(Value, adpos_verb, "word.category=adpos_verb")             \
  X(Value, nounadj_verb, "word.category=nounadj_verb")         \
  X(Value, adv_verb, "word.category=adv_verb")                 \
  X(Value, dem_verb, "word.category=dem_verb")                 \
  X(Value, pro2_rel, "word.category=pro2_rel")                 \
  X(Value, coord_verb, "word.category=coord_verb")             \
  X(Rule, adpos, "disambig_adpos_verb")                        \
  X(Rule, nounadj, "disambig_nounadj_verb")                    \
  X(Rule, adv, "disambig_adv_verb")                            \
  X(Rule, dem, "disambig_dem_verb")                            \
  X(Rule, pro2, "disambig_pro2_rel")                           \
  X(Rule, coord, "disambig_coord_verb")
RVM_USES(DisambigFinContentWordUses, DISAMBIG_FIN_CONTENT_WORD_USES);

bool disambig_fin_content_word(rvm::Rule& r, const DisambigFinContentWordUses& u, PtrVar word, PtrVar, PtrVar after) {
  const uint32_t token = word.get() == 0 ? 0 : r.next_token(r.context(word.get(), u.word), u.word);
  const std::pair<const Value*, const rvm::use::Rule*> rows[] = {
      {&u.adpos_verb, &u.adpos}, {&u.nounadj_verb, &u.nounadj}, {&u.adv_verb, &u.adv},
      {&u.dem_verb, &u.dem},     {&u.pro2_rel, &u.pro2},        {&u.coord_verb, &u.coord},
  };
  for (const auto& [category, rule] : rows) {
    if (!r.token_is(token, *category)) continue;
    r.call(*rule, word, after);
    return true;
  }
  return false;
}

// The neighbours within the phrase, and the marks every disambiguator
// writes on the word.
#define NEIGHBOUR_USES(X)                             \
  X(Stream, word, "word")                             \
  X(Stream, phrase, "inton_phr")

struct Neighbours {
  uint32_t previous, next;
};
template <class U>
Neighbours neighbours(const rvm::Rule& r, const U& u, const PtrVar& word, const PtrVar& after) {
  return {word_before(r, u.word, u.phrase, word.get()), word_after(r, u.word, u.phrase, after.get())};
}

#define DISAMBIG_ADPOS_VERB_USES(X)                   \
  NEIGHBOUR_USES(X)                                   \
  X(Stream, inp, "inp")                               \
  X(Value, verb, "word.category=verb")                \
  X(Value, aux, "word.category=aux")                  \
  X(Value, pro, "word.category=pro")                  \
  X(Value, nounadj, "word.category=nounadj")          \
  X(Value, adpos, "word.subcat=adpos")                \
  X(Value, vow, "inp.letter_type=vow")                \
  X(Value, letter_j, "inp.name=j")                    \
  X(Value, letter_t, "inp.name=t")                    \
  X(Text, pronoun, "disambiguation.pronoun_before_verb") \
  X(Text, A, "verb_VL2")                              \
  X(Text, B, "verb_VL11")
RVM_USES(DisambigAdposVerbUses, DISAMBIG_ADPOS_VERB_USES);

// The letters of a word token (the two cells the reader keeps for set
// lookups are the caller's, taken once).
template <class U>
Letters letters_of(rvm::Rule& r, const U& u, uint32_t token, const PtrVar& a, const PtrVar& b) {
  return Letters(r, u.inp, rvm::tok_left(token), rvm::tok_right(token), a, b);
}

// ennen, kohti, vastaan: a verb at the phrase's start or after the
// pronoun; an adposition before a verb, or after a noun in the genitive
// or partitive.
bool disambig_adpos_verb(rvm::Rule& r, const DisambigAdposVerbUses& u, PtrVar word, PtrVar after) {
  if (word.get() != 0 && r.boundary_over_marks(word.get(), u.word, u.phrase, rvm::Dir::left))
    return r.mark(u.verb, word, after);
  const Neighbours n = neighbours(r, u, word, after);
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  if (r.token_is(n.previous, u.pro)) {
    const Letters w = letters_of(r, u, n.previous, a, b);
    if (w.size() == u.pronoun.count && w.ends(w.size(), u.pronoun)) return r.mark(u.verb, word, after);
  }
  if (r.token_is(n.next, u.verb) || r.token_is(n.next, u.aux))
    return r.mark(u.nounadj, word, after) && r.mark(u.adpos, word, after);
  if (r.token_is(n.previous, u.nounadj)) {
    const Letters w = letters_of(r, u, n.previous, a, b);
    const int k = w.size() - 1;
    if ((letter_is(w, k, u.A) || letter_is(w, k, u.B)) && k >= 2 &&
        (w.is(k - 1, u.vow) || w.is(k - 1, u.letter_j) || w.is(k - 1, u.letter_t)))
      return r.mark(u.nounadj, word, after) && r.mark(u.adpos, word, after);
  }
  return false;
}

#define DISAMBIG_NOUNADJ_VERB_USES(X)                 \
  NEIGHBOUR_USES(X)                                   \
  X(Value, aux, "word.category=aux")                  \
  X(Value, nounadj, "word.category=nounadj")
RVM_USES(DisambigNounadjVerbUses, DISAMBIG_NOUNADJ_VERB_USES);

bool disambig_nounadj_verb(rvm::Rule& r, const DisambigNounadjVerbUses& u, PtrVar word, PtrVar after) {
  const Neighbours n = neighbours(r, u, word, after);
  if (r.token_is(n.next, u.aux) || r.token_is(n.previous, u.aux)) return r.mark(u.nounadj, word, after);
  return false;
}

#define DISAMBIG_ADV_VERB_USES(X) X(Value, verb, "word.category=verb")
RVM_USES(DisambigAdvVerbUses, DISAMBIG_ADV_VERB_USES);

bool disambig_adv_verb(rvm::Rule& r, const DisambigAdvVerbUses& u, PtrVar word, PtrVar after) {
  return r.mark(u.verb, word, after);
}

// The verb reading, stressed unless the user's stress mark says
// otherwise.
#define VERB_READING_USES(X)                          \
  X(Value, verb, "word.category=verb")                \
  X(Rule, mark_word_stress, "mark_word_stress")

template <class U>
bool verb_reading(rvm::Rule& r, const U& u, const PtrVar& word, const PtrVar& after) {
  r.mark(u.verb, word, after);
  r.call(u.mark_word_stress, word, r.int_local(1));
  return true;
}

#define DISAMBIG_COORD_VERB_USES(X)                   \
  NEIGHBOUR_USES(X)                                   \
  VERB_READING_USES(X)                                \
  X(Value, conj, "word.category=conj")                \
  X(Value, pro, "word.category=pro")                  \
  X(Value, dem, "word.category=dem")                  \
  X(Value, coord, "word.subcat=coord")                \
  X(Value, han, "word.subcat=han")                    \
  X(Value, se, "word.subcat=se")
RVM_USES(DisambigCoordVerbUses, DISAMBIG_COORD_VERB_USES);

bool disambig_coord_verb(rvm::Rule& r, const DisambigCoordVerbUses& u, PtrVar word, PtrVar after) {
  const Neighbours n = neighbours(r, u, word, after);
  if (r.token_is(n.next, u.conj) || r.token_is(n.previous, u.conj) ||
      ((r.token_is(n.previous, u.han) || r.token_is(n.previous, u.se)) &&
       !(r.token_is(n.next, u.pro) || r.token_is(n.next, u.dem))))
    return verb_reading(r, u, word, after);
  r.mark(u.conj, word, after);
  r.mark(u.coord, word, after);
  return false;
}

#define DISAMBIG_DEM_VERB_USES(X)                     \
  NEIGHBOUR_USES(X)                                   \
  VERB_READING_USES(X)                                \
  X(Value, adv, "word.category=adv")                  \
  X(Value, dem, "word.category=dem")                  \
  X(Value, pro, "word.category=pro")                  \
  X(Value, pro2, "word.category=pro2")                \
  X(Value, wh, "word.category=wh")                    \
  X(Value, nounadj, "word.category=nounadj")          \
  X(Value, conj, "word.category=conj")                \
  X(Value, han, "word.subcat=han")                    \
  X(Value, se, "word.subcat=se")
RVM_USES(DisambigDemVerbUses, DISAMBIG_DEM_VERB_USES);

// The words before the word, nearest first, to the phrase's start.
template <class U>
std::vector<uint32_t> words_back_to_phrase_start(const rvm::Rule& r, const U& u, uint32_t start) {
  std::vector<uint32_t> out;
  for (uint32_t at = start; out.size() < 200;) {
    const uint32_t t = word_before(r, u.word, u.phrase, at);
    if (t == 0) break;
    out.push_back(t);
    at = rvm::tok_left(t);
  }
  return out;
}

bool disambig_dem_verb(rvm::Rule& r, const DisambigDemVerbUses& u, PtrVar word, PtrVar after) {
  const Neighbours n = neighbours(r, u, word, after);
  bool verb = false;
  for (const Value* v : {&u.adv, &u.dem, &u.pro, &u.pro2, &u.wh}) verb = verb || r.token_is(n.next, *v);
  verb = verb || r.token_is(n.previous, u.dem) || r.token_is(n.previous, u.han) || r.token_is(n.previous, u.se);
  if (!verb) {
    // The phrase opens with [conj] [adv] nounadj... and then the word.
    const std::vector<uint32_t> back = words_back_to_phrase_start(r, u, word.get());
    std::size_t k = 0;
    while (k < back.size() && r.token_is(back[k], u.nounadj)) ++k;
    if (k > 0) {
      if (k < back.size() && r.token_is(back[k], u.adv)) ++k;
      if (k < back.size() && r.token_is(back[k], u.conj)) ++k;
      verb = k == back.size();
    }
  }
  if (verb) return verb_reading(r, u, word, after);
  r.mark(u.dem, word, after);
  return false;
}

#define DISAMBIG_PRO2_REL_USES(X)                     \
  NEIGHBOUR_USES(X)                                   \
  X(Value, aux, "word.category=aux")                  \
  X(Value, verb, "word.category=verb")                \
  X(Value, adv, "word.category=adv")                  \
  X(Value, dem, "word.category=dem")                  \
  X(Value, pro, "word.category=pro")                  \
  X(Value, pro2, "word.category=pro2")                \
  X(Value, rel, "word.subcat=rel")
RVM_USES(DisambigPro2RelUses, DISAMBIG_PRO2_REL_USES);

bool disambig_pro2_rel(rvm::Rule& r, const DisambigPro2RelUses& u, PtrVar word, PtrVar after) {
  const Neighbours n = neighbours(r, u, word, after);
  auto verbal = [&](uint32_t t) { return r.token_is(t, u.aux) || r.token_is(t, u.verb); };
  const uint32_t second = r.token_is(n.next, u.adv) ? word_after(r, u.word, u.phrase, rvm::tok_right(n.next)) : 0;
  if (verbal(n.next) || (second != 0 && verbal(second)) || r.token_is(n.next, u.dem) || r.token_is(n.next, u.pro) ||
      r.token_is(n.next, u.pro2))
    return r.mark(u.pro, word, after) && r.mark(u.rel, word, after);
  r.mark(u.pro2, word, after);
  return false;
}

}  // namespace

RVM_SHARED(disambig_fin_content_word);
RVM_SHARED(disambig_adpos_verb);
RVM_SHARED(disambig_nounadj_verb);
RVM_SHARED(disambig_adv_verb);
RVM_SHARED(disambig_coord_verb);
RVM_SHARED(disambig_dem_verb);
RVM_SHARED(disambig_pro2_rel);

}  // namespace fifi::categories
