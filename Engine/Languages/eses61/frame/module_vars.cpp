// The program's module variables. The shared set-up stores its defaults,
// then calls set_lang_global_constants, so the Spanish values below
// override the shared ones before the shared rule sums the phrase-length
// addends; init_vars then calls init_lang_vars, whose copies see the
// constants already set. A variant program (Mexican Spanish) binds the
// same bodies and differs in the dialect its own data starts from.
#include "Engine/Languages/eses61/frame/module_vars.h"

namespace eses61::frame {
namespace {

// A hook of the shared set-up: runs its Spanish rule and succeeds whatever
// that rule answers.
#define INIT_LANG_USES(X) X(Rule, callee, "init_span_vars")
RVM_USES(InitLangUses, INIT_LANG_USES);
#define SET_LANG_USES(X) X(Rule, callee, "set_span_global_constants")
RVM_USES(SetLangUses, SET_LANG_USES);

template <class U>
bool run_hook(rvm::Rule& r, const U& u) {
  r.call(u.callee);
  return true;
}

#define INIT_SPAN_USES(X)                  \
  X(Short, lang, "cur_lang")               \
  X(Short, spanish, "span_lang")           \
  X(Short, dialect, "cur_dialect")         \
  X(Short, castilian, "castilian_dialect")
RVM_USES(InitSpanUses, INIT_SPAN_USES);

// The language in force is Spanish and the dialect Castilian.
bool init_span_vars(rvm::Rule& r, const InitSpanUses& u) {
  u.lang.set(r, u.spanish.get(r));
  u.dialect.set(r, u.castilian.get(r));
  return true;
}

#define SPAN_CONSTANTS_USES(X)                      \
  X(Short, castilian, "castilian_dialect")          \
  X(Short, mexican, "mexican_dialect")              \
  X(Short, not_applicable, "gn_not_applicable")     \
  X(Short, none, "gn_none")                         \
  X(Short, indicative, "mood_indicative")           \
  X(Short, conditional, "mood_conditional")         \
  X(Short, subjunctive, "mood_subjunctive")         \
  X(Short, words_first, "min_phrase_words_first")   \
  X(Short, words_second, "min_phrase_words_second") \
  X(Short, max_priority, "max_brk_priority")        \
  X(Short, max_stress, "spr_max_stress")
RVM_USES(SpanConstantsUses, SPAN_CONSTANTS_USES);

// Spanish looks for a potential phrase break in shorter phrases than the
// shared defaults (1 + 2 words, not 3 + 4), allows one break level more,
// and its phonetic blocks mark primary stress only.
bool set_span_global_constants(rvm::Rule& r, const SpanConstantsUses& u) {
  u.castilian.set(r, int16_t{0});
  u.mexican.set(r, int16_t{1});
  u.not_applicable.set(r, int16_t{3});
  u.none.set(r, int16_t{9});
  u.indicative.set(r, int16_t{1});
  u.conditional.set(r, int16_t{2});
  u.subjunctive.set(r, int16_t{3});
  u.words_first.set(r, int16_t{1});
  u.words_second.set(r, int16_t{2});
  u.max_priority.set(r, int16_t{5});
  u.max_stress.set(r, int16_t{1});
  return true;
}

#define RESET_LANG_USES(X)                \
  X(Short, lang, "cur_lang")              \
  X(Short, spanish, "span_lang")          \
  X(Rule, callee, "reset_span_sent_vars")
RVM_USES(ResetLangUses, RESET_LANG_USES);

// A new sentence: the Spanish reset runs only while Spanish is in force.
bool reset_lang_sent_vars(rvm::Rule& r, const ResetLangUses& u) {
  if (u.lang.get(r) == u.spanish.get(r)) r.call(u.callee);
  return true;
}

}  // namespace

RVM_SHARED_AS(init_lang_vars, run_hook<InitLangUses>);
RVM_SHARED(init_span_vars);
RVM_SHARED_AS(set_lang_global_constants, run_hook<SetLangUses>);
RVM_SHARED(set_span_global_constants);
RVM_SHARED(reset_lang_sent_vars);

}  // namespace eses61::frame
