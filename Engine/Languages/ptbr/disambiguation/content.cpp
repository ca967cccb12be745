// The content words still open after the first category stage: the
// language hook the category passes call, and the dispatcher that hands
// the word to the one rule that decides it, by its marks and, for the
// words that have a rule of their own, by its letters.
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/ptbr/disambiguation/disambiguation.h"

namespace ptbr::disambiguation {

using rvm::PtrVar;

#define CONTENT_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_portuguese", "disambig_por_content_word")
RVM_USES(ContentHookUses, CONTENT_HOOK_USES);

// The end of the first stage the passes hand over is not read.
bool disambiguate_content_word(rvm::Rule& r, const ContentHookUses& u, PtrVar word, PtrVar, PtrVar word_end) {
  if (u.in_force.get(r) == u.language_code.get(r)) r.call(u.callee, word, word_end);
  return true;
}
RVM_SHARED(disambiguate_content_word);

#define DISPATCH_USES(X)                                   \
  PTBR_DISAMBIGUATION_MARKS(X)                             \
  X(Text, a1, "disambiguation.A1")                         \
  X(Text, a5, "disambiguation.A5")                         \
  X(Text, c4, "disambiguation.C4")                         \
  X(Text, k4, "disambiguation.K4")                         \
  X(Text, d3, "disambiguation.D3")                         \
  X(Text, d2, "disambiguation.D2")                         \
  X(Text, d1, "disambiguation.D1")                         \
  X(Text, d0, "disambiguation.D0")                         \
  X(Text, m5, "disambiguation.M5")                         \
  X(Text, h6, "disambiguation.H6")                         \
  X(Text, h2, "disambiguation.H2")                      \
  X(Text, u5, "disambiguation.U5")                         \
  X(Text, s7, "disambiguation.S7")                         \
  X(Text, b5, "disambiguation.B5")                         \
  X(Rule, infinitive, "assign_inf_category")               \
  X(Rule, mais_rule, "disambiguate_mais")                  \
  X(Rule, acerca, "disambiguate_acerca")                   \
  X(Rule, cedo, "disambiguate_cedo")                       \
  X(Rule, como, "disambiguate_como")                       \
  X(Rule, desse_or_deste, "disambiguate_desse_or_deste")   \
  X(Rule, mesmo_rule, "disambiguate_mesmo")                \
  X(Rule, colher, "disambiguate_colher")                   \
  X(Rule, muito, "disambiguate_muito")                     \
  X(Rule, segundo, "disambiguate_segundo")                 \
  X(Rule, sobre, "disambiguate_sobre")                     \
  X(Rule, nounadj_rule, "is_nounadj")                      \
  X(Rule, noun_or_verb, "noun_vs_verb")                    \
  X(Rule, pronoun_or_determiner, "pro_vs_det")
RVM_USES(DispatchUses, DISPATCH_USES);

// The rule that decides the word, by the word's marks and then its
// letters: the first that fits is the only one tried, and what it
// answers is not read.
const rvm::use::Rule* undefined_word_rule(const Around<DispatchUses>& w, const DispatchUses& u) {
  const uint32_t self = w.self();
  if (w.is(self, u.inf)) return &u.infinitive;
  if (w.is(self, u.mais)) return &u.mais_rule;
  if (w.spelled({&u.a5}) || w.spelled({&u.a1, &u.a5})) return &u.acerca;
  if (w.spelled({&u.c4})) return &u.cedo;
  if (w.spelled({&u.k4})) return &u.como;
  for (const Text* t : {&u.d1, &u.d2})
    if (w.spelled({&u.d3, t, &u.d0}) || w.spelled({&u.d3, t, &u.d0, &u.d1})) return &u.desse_or_deste;
  if (w.spelled({&u.m5})) return &u.mesmo_rule;
  if (w.spelled({&u.h6}) || w.spelled({&u.h6, &u.h2})) return &u.colher;
  if (w.spelled({&u.u5})) return &u.muito;
  if (w.spelled({&u.s7})) return &u.segundo;
  if (w.spelled({&u.b5})) return &u.sobre;
  return &u.nounadj_rule;
}

bool disambig_por_content_word(rvm::Rule& r, const DispatchUses& u, PtrVar word, PtrVar word_end) {
  const Around<DispatchUses> w(r, u, word, word_end);
  const uint32_t self = w.self();
  if (self == 0) return false;
  const rvm::use::Rule* rule = nullptr;
  if (w.is(self, u.undef))
    rule = undefined_word_rule(w, u);
  else if (w.is(self, u.noun_verb))
    rule = &u.noun_or_verb;
  else if (w.is(self, u.pro_det))
    rule = &u.pronoun_or_determiner;
  if (rule == nullptr) return false;
  r.call(*rule, word, word_end);
  return true;
}
RVM_SHARED(disambig_por_content_word);

}  // namespace ptbr::disambiguation
