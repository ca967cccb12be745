// The German program's start. set_global_constants stores the program's
// constants table (schema/constants.schema) and then the German overrides,
// so the phrase-size sum it computes last sees the German sizes; init_vars
// gives the globals their start values, places the input sentinel and
// ends with the German variables.
#include "Engine/Languages/dede61/frame/module_vars.h"

#include <cstdint>

#include "Engine/Languages/common/frame/constants.h"
#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/dede61/dede61_program.h"

namespace dede61::frame {
namespace {

constexpr lang_common::frame::ConstantsSource kConstants{&constants, &constant_count, &constants_before_voices};

#define GER_CONSTANTS_USES(X)                           \
  X(Rule, voice_constants, "set_voice_param_constants") \
  X(Rule, lang, "set_lang_global_constants")            \
  X(Short, block_limit, "input_block_limit")            \
  X(Short, token_limit, "token_length_limit")           \
  X(Short, sum_a, "shared_constant_a")                  \
  X(Short, sum_b, "shared_constant_b")                  \
  X(Short, sum, "shared_constant_sum")
RVM_USES(GerConstantsUses, GER_CONSTANTS_USES);

bool set_global_constants(rvm::Rule& r, const GerConstantsUses& u) {
  return lang_common::frame::store_global_constants<kConstants>(r, u);
}

#define SET_LANG_USES(X) X(Rule, callee, "set_ger_global_constants")
RVM_USES(SetLangUses, SET_LANG_USES);
#define INIT_LANG_USES(X) X(Rule, callee, "init_ger_vars")
RVM_USES(InitLangUses, INIT_LANG_USES);

#define SET_GER_USES(X)                            \
  X(Short, suffix_strip, "suffix_strip_constant") \
  X(Short, b, "shared_constant_b")                \
  X(Short, a, "shared_constant_a")
RVM_USES(SetGerUses, SET_GER_USES);

// German looks for a potential phrase break in shorter stretches than the
// shared table's (2 + 2 words, not 3 + 4), and strips derivational
// suffixes down to the German root constant.
bool set_ger_global_constants(rvm::Rule& r, const SetGerUses& u) {
  u.suffix_strip.set(r, int16_t{12});
  u.b.set(r, int16_t{2});
  u.a.set(r, int16_t{2});
  return true;
}

#define INIT_VARS_USES(X)                                           \
  X(TokenField, default_stress_level, "default_word_record.stress_level") \
  X(Short, default_stress, "default_stress")                        \
  X(TokenField, default_bk_index, "default_phrase_record.bk_index") \
  X(TokenField, comma_type, "comma_phrase_record.type")             \
  X(TokenField, comma_bk_index, "comma_phrase_record.bk_index")     \
  X(Value, comma, "inton_phr.type=,")                               \
  X(Short, year_mode, "year_mode")                                  \
  X(Short, currency_kind, "first_sign_currency_kind")               \
  X(Short, gettok_state, "gettok_state")                            \
  X(Short, spell_mode, "spell_mode")                                \
  X(Short, spell_off, "spell_mode_off")                             \
  X(Short, prediction, "phrase_prediction_enabled")                 \
  X(Short, abbreviations, "abbreviations_enabled")                  \
  X(Short, acronyms, "acronyms_enabled")                            \
  X(Short, user_dicts, "user_dictionaries_enabled")                 \
  X(Short, on, "switch_on")                                         \
  X(Short, noun_test_state, "noun_test_state")                      \
  X(Ptr, chart_start, "chart_start")                                \
  X(Ptr, chart_end, "chart_end")                                    \
  X(Ptr, token_read_start, "token_read_start")                      \
  X(Ptr, input_start, "input_start")                                \
  X(Ptr, sentinel, "input_sentinel")                                \
  X(Ptr, count_origin, "normalized_count_origin")                   \
  X(Ptr, sentence_input_end, "sentence_input_end")                  \
  X(Ptr, acoustic_origin, "acoustic_origin")                        \
  X(Short, forced_state, "forced_synthesis_state")                  \
  X(Short, environment, "environment_mode")                         \
  X(Short, environment_default, "environment_default")              \
  X(Token, voice, "voice_record")                                   \
  X(Short, fl_target, "fl_target")                                  \
  X(Short, formant_request, "formant_count_request")                \
  X(Real, speed, "speed_value")                                     \
  X(Text, sentinel_text, "blank")                                   \
  X(Streams, all, "all_streams")                                    \
  X(Rule, lang, "init_lang_vars")
RVM_USES(InitVarsUses, INIT_VARS_USES);

bool init_vars(rvm::Rule& r, const InitVarsUses& u) {
  // The records every new word and phrase start from.
  u.default_stress_level.set(r, u.default_stress.get(r));
  u.default_bk_index.set(r, 1);
  u.comma_type.set(r, u.comma.value);
  u.comma_bk_index.set(r, 1);
  u.year_mode.set(r, int16_t{1});
  u.currency_kind.set(r, int16_t{1});
  u.gettok_state.set(r, int16_t{0});
  u.spell_mode.set(r, u.spell_off.get(r));
  for (const auto* g : {&u.prediction, &u.abbreviations, &u.acronyms, &u.user_dicts}) g->set(r, u.on.get(r));
  u.noun_test_state.set(r, int16_t{0});
  u.token_read_start.set(r, u.chart_start.get(r));
  u.input_start.set(r, u.chart_start.get(r));
  // The input sentinel: one character before the chart's end, known to
  // every stream. A full arena refuses it, which is a rule error: the
  // start fails and the instance is not used.
  lang_common::place_input_end(r, u.sentinel_text, u.chart_end, u.sentinel, u.all);
  u.count_origin.set(r, u.input_start.get(r));
  u.sentence_input_end.set(r, u.sentinel.get(r));
  u.forced_state.set(r, int16_t{0});
  u.environment.set(r, u.environment_default.get(r));
  const uint32_t voice[3] = {r.instance_ref(), u.voice.offset(r), 1};
  lang_common::call_link(r, "settvar_i", voice, 3);
  u.fl_target.set(r, int16_t{0});
  u.formant_request.set(r, int16_t{0});
  u.acoustic_origin.set(r, u.input_start.get(r));
  u.speed.set(r, rvm::Real(100));
  r.call(u.lang);
  return true;
}

#define INIT_GER_USES(X)                               \
  X(Short, lang, "current_language")                   \
  X(Short, german, "german_language")                  \
  X(Token, vocalic_r, "vocalic_r_phone")               \
  X(Value, r_name, "phone.name=R")                     \
  X(Value, vowel, "phone.class=vow")                   \
  X(Value, voiced, "phone.voicing=voic")               \
  X(Value, no_manner, "phone.manner_of_artic=undefined") \
  X(Value, sonorant, "phone.sonority=son")             \
  X(Value, low, "phone.height=low")                    \
  X(Value, back, "phone.backness=back")                \
  X(Value, unrounded, "phone.rounding=unrounded")      \
  X(Value, lax, "phone.tenseness=lax")                 \
  X(Value, short_, "phone.length=short")               \
  X(Value, oral, "phone.nasality=oral")                \
  X(Int, f0_dropped, "f0_targets_dropped")           \
  X(Short, variety, "ger_variety")                     \
  X(Short, standard, "variety_standard")
RVM_USES(InitGerUses, INIT_GER_USES);

// German is the language in force; the vocalic r is a low back unrounded
// lax short oral vowel (its place left unset), built field by field. The
// F0 targets dropped are counted per pass. Standard German is the only
// variety the acoustic target rules serve.
bool init_ger_vars(rvm::Rule& r, const InitGerUses& u) {
  u.lang.set(r, u.german.get(r));
  u.variety.set(r, u.standard.get(r));
  u.f0_dropped.set(r, 0);
  r.fresh_token(u.vocalic_r.cell(r), u.r_name.value);
  for (const rvm::use::Value* v : {&u.vowel, &u.voiced, &u.no_manner, &u.sonorant, &u.low, &u.back, &u.unrounded,
                                   &u.lax, &u.short_, &u.oral})
    u.vocalic_r.put(r, *v, v->value);
  return true;
}

#define RESET_LANG_USES(X)                           \
  X(Short, lang, "current_language")                 \
  X(Short, german, "german_language")                \
  X(Short, state, "potential_sentence_end_state")
RVM_USES(ResetLangUses, RESET_LANG_USES);

// A new sentence: no potential sentence end is pending. The language hook
// does it in line while German is in force.
bool reset_lang_sent_vars(rvm::Rule& r, const ResetLangUses& u) {
  if (u.lang.get(r) == u.german.get(r)) u.state.set(r, int16_t{0});
  return true;
}

#define RESET_GER_USES(X) X(Short, state, "potential_sentence_end_state")
RVM_USES(ResetGerUses, RESET_GER_USES);

bool reset_ger_sent_vars(rvm::Rule& r, const ResetGerUses& u) {
  u.state.set(r, int16_t{0});
  return true;
}

}  // namespace

RVM_SHARED(set_global_constants);
RVM_SHARED_AS(set_lang_global_constants, lang_common::call_only<SetLangUses>);
RVM_SHARED(set_ger_global_constants);
RVM_SHARED(init_vars);
RVM_SHARED_AS(init_lang_vars, lang_common::call_only<InitLangUses>);
RVM_SHARED(init_ger_vars);
RVM_SHARED(reset_lang_sent_vars);
RVM_SHARED(reset_ger_sent_vars);

}  // namespace dede61::frame
