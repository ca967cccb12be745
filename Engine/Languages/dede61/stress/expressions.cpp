// Word groups whose stress is fixed or leans on the word before: the outer
// words of "dann und wann" and the last of "von Anfang an" are stressed;
// an adjective or present participle written apart from the stressed
// first part of its compound ("schwer verständlich", "Rat suchend")
// gives its stress to that part.
#include "Engine/Languages/dede61/stress/stress_rules.h"
#include "Engine/Languages/enus61/stress/phrase_words.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::stress {
namespace expressions {
namespace {

using enus61::stress::PhraseWords;
using enus61::stress::Word;
using rvm::PtrVar;

#define EXPR_DANN_UND_WANN_USES(X)            \
  X(Stream, inp, "inp")                       \
  X(Stream, word, "word")                     \
  X(Fence, phrase, "inton_phr")               \
  X(Field, stress_level, "word.stress_level") \
  X(Text, und, "dann_und_wann.und")           \
  X(Text, dann, "dann_und_wann.dann")         \
  X(Text, wann, "dann_und_wann.wann")         \
  X(Rule, mark, "mark_word_stress")
RVM_USES(DannUndWannUses, EXPR_DANN_UND_WANN_USES);

// The middle word is this rule's whether or not its neighbours make the
// expression, so "und" never goes on to the next rule of the chain.
bool handle_dann_und_wann(rvm::Rule& r, const DannUndWannUses& u, PtrVar word_left, PtrVar word_right,
                          PtrVar prev_left, PtrVar prev_right, PtrVar next_left, PtrVar next_right) {
  PhraseWords w(r, u);
  if (!w.spells(word_left.get(), word_right.get(), u.und)) return false;
  if (w.spells(prev_left.get(), prev_right.get(), u.dann) && w.spells(next_left.get(), next_right.get(), u.wann)) {
    w.mark(w.at(prev_left.get()), 1);
    w.mark(w.at(next_left.get()), 1);
  }
  return true;
}

constexpr char kExprSinceWhat[] =
    "von_anfang_an.anfang von_anfang_an.jugendzeit von_anfang_an.beginn von_anfang_an.geburt";
constexpr char kExprVonEndings[] = "von_anfang_an.n von_anfang_an.m";

#define EXPR_VON_ANFANG_AN_USES(X)            \
  X(Stream, inp, "inp")                       \
  X(Stream, word, "word")                     \
  X(Fence, phrase, "inton_phr")               \
  X(Field, stress_level, "word.stress_level") \
  X(Ptr, null, "null_ptr")                    \
  X(Text, an, "von_anfang_an.an")             \
  X(Texts, since_what, kExprSinceWhat)        \
  X(Text, vo, "von_anfang_an.vo")             \
  X(Texts, von_endings, kExprVonEndings)      \
  X(Rule, mark, "mark_word_stress")
RVM_USES(VonAnfangAnUses, EXPR_VON_ANFANG_AN_USES);

// "von Anfang an", "vom Beginn an": the closing "an" is stressed; at the
// phrase's end it is left to the preposition rule.
bool handle_von_Anfang_an(rvm::Rule& r, const VonAnfangAnUses& u, PtrVar word_left, PtrVar word_right,
                          PtrVar prev_left, PtrVar prev_right, PtrVar prev2_left, PtrVar prev2_right,
                          PtrVar phrase_right) {
  PhraseWords w(r, u);
  const uint32_t null = u.null.get(r);
  const uint32_t end = word_right.get(), phrase_end = phrase_right.get();
  if (end == phrase_end || (end != 0 && r.only_marks_between(end, phrase_end, u.word))) return false;
  if (prev_left.get() == null || prev2_left.get() == null || prev_left.get() == 0 || prev2_left.get() == 0)
    return false;
  if (!w.spells(word_left.get(), word_right.get(), u.an)) return false;
  bool since = false;
  for (const rvm::use::Text& t : u.since_what) since = since || w.spells(prev_left.get(), prev_right.get(), t);
  if (!since) return false;
  bool von = false;
  for (const rvm::use::Text& ending : u.von_endings)
    von = von || w.begins_with(w.at(prev2_left.get()), {&u.vo, &ending}, prev2_right.get());
  if (!von) return false;
  w.mark(w.at(word_left.get()), 1);
  return true;
}

#define EXPR_SPLIT_ADJ_USES(X)                           \
  X(Stream, inp, "inp")                                  \
  X(Stream, word, "word")                                \
  X(Fence, phrase, "inton_phr")                          \
  X(Field, stress_level, "word.stress_level")            \
  X(Value, zu, "word.subcat=zu")                         \
  X(Value, pres_part, "word.subcat=pres_part")           \
  X(Value, adj_verb, "word.category=adj_verb")           \
  X(Value, daword, "word.category=daword")               \
  X(Value, adj, "word.category=adj")                     \
  X(Value, adv, "word.category=adv")                     \
  X(Value, adjadv, "word.category=adjadv")               \
  X(Value, verb, "word.category=verb")                   \
  X(Value, noun, "word.category=noun")                   \
  X(Rule, prespart, "handle_split_prespart_compounds")   \
  X(Rule, adjective, "handle_split_adjective_compounds") \
  X(Rule, mark, "mark_word_stress")
RVM_USES(SplitAdjUses, EXPR_SPLIT_ADJ_USES);

bool handle_split_adj_or_adv_compounds(rvm::Rule& r, const SplitAdjUses& u, PtrVar word_left, PtrVar word_right) {
  PhraseWords w(r, u);
  const Word second = w.at(word_left.get());
  if (!w.is(second, u.adj) && !w.is(second, u.pres_part)) return false;
  auto first_part = [&](const Word& x) {
    return w.is_any(x, {&u.adj_verb, &u.daword, &u.adj, &u.adv, &u.adjadv, &u.verb, &u.noun});
  };
  // The first part, over a "zu" between ("zu" tried first).
  const Word prev = w.before(second);
  Word first;
  if (w.is(prev, u.zu) && first_part(w.before(prev)))
    first = w.before(prev);
  else if (first_part(prev))
    first = prev;
  else
    return false;
  if (w.level(first) <= 0) return true;
  const PtrVar first_left = r.ptr_local(first.start);
  const rvm::use::Rule& judge = w.is(second, u.pres_part) ? u.prespart : u.adjective;
  if (r.call(judge, word_left, word_right, first_left)) w.mark(second, 0);
  return true;
}

}  // namespace
}  // namespace expressions

// The rows' bodies, from the file's own namespace.
RVM_SHARED_AS(handle_dann_und_wann, expressions::handle_dann_und_wann);
RVM_SHARED_AS(handle_von_Anfang_an, expressions::handle_von_Anfang_an);
RVM_SHARED_AS(handle_split_adj_or_adv_compounds, expressions::handle_split_adj_or_adv_compounds);

}  // namespace dede61::stress
