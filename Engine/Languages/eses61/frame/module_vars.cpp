// The program's module variables. The shared set-up stores its defaults,
// then calls set_lang_global_constants, so the Spanish values below
// override the shared ones before the shared rule sums the phrase-length
// addends; init_vars then calls init_lang_vars, whose copies see the
// constants already set. A variant program (Mexican Spanish) binds the
// same bodies and differs in the dialect its own data starts from.
#include "Engine/Languages/eses61/frame/module_vars.h"

#include "Engine/Languages/common/frame/constants.h"
#include "Engine/Languages/eses61/eses61_program.h"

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

// The intonation's constants: the positions towards the nucleus, the
// flags' values, the tone codes, the least stress of a nuclear word, the
// phrase types' codes and the F0 track.
#define INTONATION_CONSTANTS_USES(X)                                                                        \
  X(Short, final_mark, "final_mark") X(Short, tone_none, "tone_none")                    \
  X(Short, tone_h, "tone_H") X(Short, tone_l, "tone_L") X(Short, tone_lsh, "tone_LSH")                      \
  X(Short, tone_lhs, "tone_LHS") X(Short, tone_hsl, "tone_HSL") X(Short, tone_hls, "tone_HLS")              \
  X(Short, accent_level, "accent_stress_level") X(Short, continuation, "continuation_type")                 \
  X(Short, period, "period_type") X(Short, question, "question_type") X(Short, exclamation, "excl_type")    \
  X(Short, wh_question, "wh_question_type") X(Short, parm_f0, "parm_f0")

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
  X(Short, max_stress, "spr_max_stress")           \
  X(Short, dollar, "currency_dollar")               \
  X(Short, pound, "currency_pound")                 \
  X(Short, peseta, "currency_peseta")               \
  X(Short, euro, "currency_euro")                   \
  X(Short, peso, "currency_peso")                   \
  X(Short, dollar_sign, "dollar_sign_kind")         \
  X(Short, spell_off, "spell_mode_off")             \
  X(Short, spell_alnum, "spell_mode_alnum")         \
  X(Short, spell_tokens, "spell_mode_tokens")       \
  X(Short, seg_min, "seg_min_dur")                  \
  X(Short, trans_min, "trans_min_dur")              \
  X(Short, kind_segment, "kind_segment")            \
  X(Short, kind_burst, "kind_burst")                \
  X(Short, kind_transition, "kind_transition")      \
  X(Short, vc_pause, "vc_pause_dur")                \
  X(Short, vc_min, "vc_min_pause")                  \
  X(Short, yes, "yes")                              \
  X(Short, no, "no")                                \
  X(Short, pos_before, "pos_before")                \
  X(Short, pos_just_before, "pos_just_before")      \
  X(Short, pos_at, "pos_at")                        \
  X(Short, pos_just_after, "pos_just_after")        \
  X(Short, pos_after, "pos_after")                  \
  INTONATION_CONSTANTS_USES(X)                      \
  X(Short, synthesis_flag, "synthesis_flag")        \
  X(Short, pre_nucleus, "pre_nucleus")              \
  X(Short, in_nucleus, "in_nucleus")                \
  X(Short, post_nucleus, "post_nucleus")            \
  X(Short, stress_high, "stress_high")              \
  X(Short, stressed, "stress_level_1")              \
  X(Short, nuclear, "stress_level_2")               \
  X(Short, emphasised, "stress_level_3")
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
  // The currencies the money rules name; the shared currency-sign rule
  // hands them over by these numbers.
  u.dollar.set(r, int16_t{1});
  u.pound.set(r, int16_t{4});
  u.peseta.set(r, int16_t{6});
  u.euro.set(r, int16_t{7});
  u.peso.set(r, int16_t{13});
  // The $ sign is the dollar's (the Mexican program makes it the peso's).
  u.dollar_sign.set(r, u.dollar.get(r));
  // The spelling modes the character names test.
  u.spell_off.set(r, int16_t{0});
  u.spell_alnum.set(r, int16_t{1});
  u.spell_tokens.set(r, int16_t{2});
  // The duration stage: the least interval of a segment and of a
  // transition (ms), the kinds of Ms interval, the voice-change pause and
  // the least pause at a voice change (ms), and the position of a
  // syllable to its word's accent.
  u.seg_min.set(r, int16_t{3});
  u.trans_min.set(r, int16_t{1});
  u.kind_segment.set(r, int16_t{0});
  u.kind_burst.set(r, int16_t{1});
  u.kind_transition.set(r, int16_t{3});
  u.vc_pause.set(r, int16_t{50});
  u.vc_min.set(r, int16_t{25});
  u.yes.set(r, int16_t{1});
  u.no.set(r, int16_t{0});
  u.pos_before.set(r, int16_t{0});
  u.pos_just_before.set(r, int16_t{1});
  u.pos_at.set(r, int16_t{2});
  u.pos_just_after.set(r, int16_t{3});
  u.pos_after.set(r, int16_t{4});
  // The intonation's: a phrase tone or boundary tone h is 2 and l is 3,
  // as the phrase codes give them; a nucleus is a word of stress 2 or more.
  u.final_mark.set(r, int16_t{1});
  const rvm::use::Short* tones[] = {&u.tone_none, nullptr, &u.tone_h, &u.tone_l,
                                    &u.tone_lsh,  &u.tone_lhs, &u.tone_hsl, &u.tone_hls};
  for (int16_t k = 0; k < 8; ++k)
    if (tones[k] != nullptr) tones[k]->set(r, k);
  u.accent_level.set(r, int16_t{2});
  u.continuation.set(r, int16_t{1});
  u.period.set(r, int16_t{13});
  u.question.set(r, int16_t{14});
  u.exclamation.set(r, int16_t{16});
  u.wh_question.set(r, int16_t{26});
  u.parm_f0.set(r, int16_t{0});
  // The acoustic stage's constants: ranges are handed to the synthesizer
  // frame by frame, and a phone lies before, in or after its syllable's
  // nucleus.
  u.synthesis_flag.set(r, int16_t{1});
  u.pre_nucleus.set(r, int16_t{0});
  u.in_nucleus.set(r, int16_t{1});
  u.post_nucleus.set(r, int16_t{2});
  // The stress levels the phrase rules compare with: 1 a stressed word, 2
  // the nucleus of its phrase, 3 and above an emphasis. A new word starts
  // stressed, at 1: starting it at the shared high level would make every
  // content word read as emphasised.
  u.stressed.set(r, int16_t{1});
  u.nuclear.set(r, int16_t{2});
  u.emphasised.set(r, int16_t{3});
  u.stress_high.set(r, u.stressed.get(r));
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

// The shared constants of the module (schema/constants.schema), stored at
// every start by the common folder's body; the voice table's constants
// and the language's own follow, then the phrase-length addends in force
// are summed, so a language that changes an addend changes the sum too.
// The comma phrase's defaults start at break index 1.
constexpr lang_common::frame::ConstantsSource kConstants{&constants, &constant_count, &constants_before_voices};

#define GLOBAL_CONSTANTS_USES(X)                          \
  X(TokenField, defaults_bk_index, "phr_defaults.bk_index") \
  X(Rule, voice_constants, "set_voice_param_constants")   \
  X(Rule, lang, "set_lang_global_constants")              \
  X(Short, sum_a, "min_phrase_words_first")               \
  X(Short, sum_b, "min_phrase_words_second")              \
  X(Short, sum, "phrase_break_min_words")
RVM_USES(GlobalConstantsUses, GLOBAL_CONSTANTS_USES);

bool set_global_constants(rvm::Rule& r, const GlobalConstantsUses& u) {
  u.defaults_bk_index.set(r, 1);
  return lang_common::frame::store_global_constants<kConstants>(r, u);
}

}  // namespace

RVM_SHARED(set_global_constants);
RVM_SHARED_AS(init_lang_vars, run_hook<InitLangUses>);
RVM_SHARED(init_span_vars);
RVM_SHARED_AS(set_lang_global_constants, run_hook<SetLangUses>);
RVM_SHARED(set_span_global_constants);
RVM_SHARED(reset_lang_sent_vars);

}  // namespace eses61::frame
