// Fixed expressions whose accents do not follow the word classes: "nach
// wie vor" stresses its outer words, "im Jahr zuvor" the adverb and not the
// noun, "eine Hand voll" the noun and not "voll". Each rule is anchored on
// one word by its letters and fails for any other word, so that the
// driver tries its next rule; once the anchor matches it succeeds, whether
// or not the rest of the expression is there.
#include "Engine/Languages/dede61/stress/stress_rules.h"
#include "Engine/Languages/dede61/stress/word_context.h"

namespace dede61::stress {
namespace fixed_expressions {
namespace {

using rvm::PtrVar;
using word_context::Words;

#define FIXED_NACH_WIE_VOR_USES(X)   \
  STRESS_PHRASE_WORDS_USES(X)        \
  X(Text, wie, "nach_wie_vor.wie")   \
  X(Text, nach, "nach_wie_vor.nach") \
  X(Text, vor, "nach_wie_vor.vor")   \
  X(Rule, mark_word_stress, "mark_word_stress")
RVM_USES(NachWieVorUses, FIXED_NACH_WIE_VOR_USES);

bool handle_nach_wie_vor(rvm::Rule& r, const NachWieVorUses& u, PtrVar word_start, PtrVar /*word_end*/,
                         PtrVar prev1_start, PtrVar /*prev1_end*/, PtrVar next1_start, PtrVar /*next1_end*/) {
  const Words w(r, u.inp, u.word, u.phrase);
  if (!w.spells(w.at(word_start.get()), u.wie)) return false;
  const uint32_t before = w.at(prev1_start.get()), after = w.at(next1_start.get());
  if (before == 0 || after == 0) return true;
  if (!w.spells(before, u.nach) || !w.spells(after, u.vor)) return true;
  const rvm::IntVar stressed = r.int_local(1);
  r.call(u.mark_word_stress, prev1_start, stressed);
  r.call(u.mark_word_stress, next1_start, stressed);
  return true;
}

constexpr char kPeriodNouns[] = "im_jahr_zuvor.tag im_jahr_zuvor.monat im_jahr_zuvor.jahr";
#define FIXED_IM_JAHR_ZUVOR_USES(X)     \
  STRESS_PHRASE_WORDS_USES(X)           \
  X(Value, noun, "word.category=noun")  \
  X(Value, prep, "word.category=prep")  \
  X(Text, zuvor, "im_jahr_zuvor.zuvor") \
  X(Texts, nouns, kPeriodNouns)         \
  X(Rule, mark_word_stress, "mark_word_stress")
RVM_USES(ImJahrZuvorUses, FIXED_IM_JAHR_ZUVOR_USES);

bool handle_im_Jahr_zuvor(rvm::Rule& r, const ImJahrZuvorUses& u, PtrVar word_start, PtrVar /*word_end*/,
                          PtrVar prev1_start, PtrVar /*prev1_end*/, PtrVar /*prev2_start*/, PtrVar /*prev2_end*/) {
  const Words w(r, u.inp, u.word, u.phrase);
  const uint32_t anchor = w.at(word_start.get());
  if (!w.spells(anchor, u.zuvor)) return false;
  // The preposition is found from the noun, not taken from the caller.
  const uint32_t noun = w.at(prev1_start.get());
  if (!w.is(noun, u.noun) || !w.is(w.prev(noun), u.prep)) return true;
  if (w.spells_one_of(noun, u.nouns) == nullptr) return true;
  r.call(u.mark_word_stress, prev1_start, r.int_local(0));
  return true;
}

constexpr char kVollMeasures[] = "voll_expressions.arm voll_expressions.hand voll_expressions.mund";
#define FIXED_VOLL_USES(X)               \
  STRESS_PHRASE_WORDS_USES(X)            \
  X(Text, voll, "voll_expressions.voll") \
  X(Texts, measures, kVollMeasures)      \
  X(Rule, mark_word_stress, "mark_word_stress")
RVM_USES(VollUses, FIXED_VOLL_USES);

bool handle_voll_expressions(rvm::Rule& r, const VollUses& u, PtrVar word_start, PtrVar /*word_end*/,
                             PtrVar prev1_start, PtrVar /*prev1_end*/) {
  const Words w(r, u.inp, u.word, u.phrase);
  if (!w.spells(w.at(word_start.get()), u.voll)) return false;
  if (w.spells_one_of(w.at(prev1_start.get()), u.measures) == nullptr) return true;
  r.call(u.mark_word_stress, word_start, r.int_local(0));
  return true;
}

}  // namespace
}  // namespace fixed_expressions

using fixed_expressions::handle_im_Jahr_zuvor;
using fixed_expressions::handle_nach_wie_vor;
using fixed_expressions::handle_voll_expressions;
RVM_SHARED(handle_nach_wie_vor);
RVM_SHARED(handle_im_Jahr_zuvor);
RVM_SHARED(handle_voll_expressions);

}  // namespace dede61::stress
