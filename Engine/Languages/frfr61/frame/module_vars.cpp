// The French programs' start. The shared start stores the constants table
// and then runs set_lang_global_constants, which stores the French
// constants (the same in both French programs); init_vars ends with
// init_lang_vars, which sets the variables of the program in force.
#include "Engine/Languages/frfr61/frame/module_vars.h"

#include <cstddef>
#include <cstdint>

#include "Engine/Languages/common/frame/constants.h"
#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/frfr61/frfr61_program.h"

namespace frfr61::frame {
namespace {

// The program's list of constants: the shared table (which the shared
// start stores from its own list) and, after it, the ones the French
// schema files give outside it (outside_table), which only this start
// stores.
constexpr lang_common::frame::ConstantsSource kOwnConstants{&constants, &constant_count, &constants_before_voices};

#define SET_LANG_USES(X) X(Rule, callee, "set_fren_global_constants")
RVM_USES(SetLangUses, SET_LANG_USES);
#define INIT_LANG_USES(X) X(Rule, callee, "init_fren_vars")
RVM_USES(InitLangUses, INIT_LANG_USES);

// The speech stage's constants: yes and no, synthesis on and off, zero,
// the syllable's places in its phrase and towards the word's most
// stressed syllable, the phrase classes, the tone kinds, the kinds
// and shortest lengths of a duration on the Ms stream (a plain segment
// 0, a transition 1, a burst 2; 3 ms and 1 ms), and the stress a word
// needs to carry its phrase's nucleus (2: left at 0, any word of a phrase
// with a nuclear tone would carry it).
#define SPEECH_CONSTANT_USES(X)                  \
  X(Short, c_yes, "const_yes")                   \
  X(Short, c_no, "const_no")                     \
  X(Short, c_on, "const_on")                     \
  X(Short, c_off, "const_off")                   \
  X(Short, c_zero, "const_zero")                 \
  X(Short, final_pos, "phrase_final_pos")        \
  X(Short, penult_pos, "phrase_penult_pos")      \
  X(Short, sp_before, "stress_pos_before")       \
  X(Short, sp_pretonic, "stress_pos_pretonic")   \
  X(Short, sp_tonic, "stress_pos_tonic")         \
  X(Short, sp_post1, "stress_pos_post1")         \
  X(Short, sp_post2, "stress_pos_post2")         \
  X(Short, cl_comma, "phr_class_comma")          \
  X(Short, cl_paren, "phr_class_paren")          \
  X(Short, cl_period, "phr_class_period")        \
  X(Short, cl_question, "phr_class_question")    \
  X(Short, cl_exclam, "phr_class_exclam")        \
  X(Short, cl_wh, "phr_class_wh")                \
  X(Short, cl_alt, "phr_class_alt")              \
  X(Short, tone_none, "tone_kind_none")          \
  X(Short, tone_h, "tone_kind_h")                \
  X(Short, tone_l, "tone_kind_l")                \
  X(Short, seg_plain, "dur_seg_kind")            \
  X(Short, seg_trans, "kind_transition")         \
  X(Short, seg_burst, "kind_burst")              \
  X(Short, seg_min, "seg_min_dur")               \
  X(Short, trans_min, "trans_min_dur")          \
  X(Short, nucleus_threshold, "nucl_stress_threshold")

#define SET_FREN_USES(X)                       \
  X(Short, france, "dialect_france")           \
  X(Short, canada, "dialect_canada")           \
  X(Short, false_val, "false_val")             \
  X(Short, pos_initial, "ap_pos_initial")      \
  X(Short, pos_middle, "ap_pos_middle")        \
  X(Short, pos_penult, "ap_pos_penult")        \
  X(Short, pos_final, "ap_pos_final")          \
  X(Short, weak, "ap_strength_weak")           \
  X(Short, normal, "ap_strength_normal")       \
  X(Short, strong, "ap_strength_strong")       \
  X(Short, floating_hi, "floating_hi")         \
  X(Short, floating_li, "floating_li")         \
  X(Short, spr_in_dict, "spr_in_dict")         \
  X(Short, spr_in_text, "spr_in_text")         \
  X(Short, max_spr_stress, "max_spr_stress")    \
  X(Short, passes, "disambig_passes")          \
  X(Short, zero_stress, "zero_stress_level")   \
  X(Short, unstressed, "unstressed_level")     \
  X(Short, stressed, "stressed_level")         \
  X(Short, tagging_file, "print_file_tagging") \
  X(Short, number_sg, "number_sg")             \
  X(Short, number_pl, "number_pl")             \
  X(Short, number_ambig, "number_ambig")       \
  X(Short, pos_noun, "pos_noun")               \
  X(Short, pos_adj, "pos_adj")                 \
  X(Short, nucleus_level, "stress_lvl_5")      \
  X(Short, max_brk, "max_brk_priority")        \
  X(Short, brk_stretch, "brk_min_stretch")     \
  X(Short, brk_remaining, "brk_min_remaining")  \
  SPEECH_CONSTANT_USES(X)
RVM_USES(SetFrenUses, SET_FREN_USES);

// The two dialects' codes, the false value, the codes the accentual
// phrase rules turn into the word's position, strength and floating tone,
// the phonetic block reader's modes and largest stress digit, and the
// category pass's number of passes, stress levels (the destressed level
// of a function word is the unstressed one, -1), trace file and number
// codes, a noun/adjective's two kinds, and the break search's weakest
// level and the stretch and remainder that potential breaks need.
bool set_fren_global_constants(rvm::Rule& r, const SetFrenUses& u) {
  const struct {
    const rvm::use::Short* global;
    int16_t value;
  } kConstants[] = {{&u.france, 0},      {&u.canada, 1},     {&u.false_val, 0},   {&u.pos_initial, 0},
                    {&u.pos_middle, 1},  {&u.pos_penult, 2}, {&u.pos_final, 3},   {&u.weak, 0},
                    {&u.normal, 1},      {&u.strong, 2},     {&u.floating_hi, 1}, {&u.floating_li, 2},
                    {&u.spr_in_dict, 1}, {&u.spr_in_text, 0}, {&u.max_spr_stress, 2}, {&u.passes, 2},
                    {&u.zero_stress, 0}, {&u.unstressed, -1}, {&u.stressed, 1}, {&u.tagging_file, 8},
                    {&u.number_sg, 1},   {&u.number_pl, 2},  {&u.number_ambig, 5}, {&u.pos_noun, 1},
                    {&u.pos_adj, 3},     {&u.nucleus_level, 5}, {&u.max_brk, 4}, {&u.brk_stretch, 7},
                    {&u.brk_remaining, 2},
                    // the speech stage's
                    {&u.c_yes, 1}, {&u.c_no, 0}, {&u.c_on, 1}, {&u.c_off, 0}, {&u.c_zero, 0},
                    {&u.final_pos, 1}, {&u.penult_pos, 2}, {&u.sp_before, 0}, {&u.sp_pretonic, 1},
                    {&u.sp_tonic, 2}, {&u.sp_post1, 3}, {&u.sp_post2, 4}, {&u.cl_comma, 1}, {&u.cl_paren, 2},
                    {&u.cl_period, 13}, {&u.cl_question, 14}, {&u.cl_exclam, 16}, {&u.cl_wh, 26},
                    {&u.cl_alt, 27}, {&u.tone_none, 0}, {&u.tone_h, 2}, {&u.tone_l, 3}, {&u.seg_plain, 0},
                    {&u.seg_trans, 1}, {&u.seg_burst, 2}, {&u.seg_min, 3}, {&u.trans_min, 1},
                    {&u.nucleus_threshold, 2}};
  for (const auto& c : kConstants) c.global->set(r, c.value);
  // The schema's own constants: the syllable parts the acoustic driver
  // walks (onset 0, nucleus 1, coda 2: left all 0, every phone took the
  // nucleus's rules), the synthesizer's flag, the phrase kinds, ...
  const auto& cells = lang_common::frame::detail::constant_cells<kOwnConstants>();
  const GlobalConstant* list = constants();
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (list[i].place == 0) lang_common::frame::detail::store_constant(r, cells[i]);
  return true;
}

#define INIT_FREN_USES(X)                               \
  X(Short, language, "language")                        \
  X(Short, french, "lang_french")                       \
  X(Short, dialect, "dialect")                          \
  X(Short, own_dialect, DIALECT)                        \
  X(TokenField, nuc_tone, "phrase_defaults.nuc_tone")   \
  X(TokenField, phr_tone, "phrase_defaults.phr_tone")   \
  X(TokenField, bound_tone, "phrase_defaults.bound_tone") \
  X(Value, low, "inton_phr.nuc_tone=L")                 \
  X(Value, high, "inton_phr.phr_tone=h")                \
  X(Value, high_boundary, "inton_phr.bound_tone=hb")    \
  X(Short, na_phone_style, "na_phone_style")            \
  X(TokenField, major_type, "defaultPhr.type")          \
  X(TokenField, major_nuc, "defaultPhr.nuc_tone")       \
  X(TokenField, major_phr, "defaultPhr.phr_tone")       \
  X(TokenField, major_bound, "defaultPhr.bound_tone")   \
  X(TokenField, major_bk, "defaultPhr.bk_index")        \
  X(TokenField, comma_type, "defaultCommaPhr.type")     \
  X(TokenField, comma_nuc, "defaultCommaPhr.nuc_tone")  \
  X(TokenField, comma_phr, "defaultCommaPhr.phr_tone")  \
  X(TokenField, comma_bound, "defaultCommaPhr.bound_tone") \
  X(TokenField, comma_bk, "defaultCommaPhr.bk_index")   \
  X(Value, period, "inton_phr.type=.")                  \
  X(Value, comma, "inton_phr.type=,")                   \
  X(Value, low_phrase, "inton_phr.phr_tone=l")          \
  X(Value, low_boundary, "inton_phr.bound_tone=lb")   \
  X(Int, breakpoints_dropped, "breakpoints_dropped")
#define DIALECT "dialect_france"
RVM_USES(InitFrenUses, INIT_FREN_USES);
#undef DIALECT
// The Canadian program's: the same values under its dialect.
#define DIALECT "dialect_canada"
RVM_USES(InitCanadianUses, INIT_FREN_USES);
#undef DIALECT

// French of France (in the Canadian program, Canadian French) is in
// force; a phrase starts from a low nucleus, a high phrase tone and a high
// boundary; telephone numbers are not grouped the North-American way. The track points refused (earlier than a track's
// last) are counted anew for each utterance.
template <class U>
bool init_fren_vars(rvm::Rule& r, const U& u) {
  u.breakpoints_dropped.set(r, 0);
  u.language.set(r, u.french.get(r));
  u.dialect.set(r, u.own_dialect.get(r));
  u.nuc_tone.set(r, u.low.value);
  u.phr_tone.set(r, u.high.value);
  u.bound_tone.set(r, u.high_boundary.value);
  u.na_phone_style.set(r, int16_t{0});
  // The phrase builder's two templates: a major phrase falls to a low
  // boundary, a comma phrase continues high.
  u.major_type.set(r, u.period.value);
  u.major_nuc.set(r, u.low.value);
  u.major_phr.set(r, u.low_phrase.value);
  u.major_bound.set(r, u.low_boundary.value);
  u.major_bk.set(r, 1);
  u.comma_type.set(r, u.comma.value);
  u.comma_nuc.set(r, u.low.value);
  u.comma_phr.set(r, u.high.value);
  u.comma_bound.set(r, u.high_boundary.value);
  u.comma_bk.set(r, 1);
  return true;
}

}  // namespace

RVM_SHARED_AS(set_lang_global_constants, lang_common::call_only<SetLangUses>);
RVM_SHARED(set_fren_global_constants);
RVM_SHARED_AS(init_lang_vars, lang_common::call_only<InitLangUses>);
RVM_SHARED_AS(init_fren_vars, init_fren_vars<InitFrenUses>);

namespace canada_form {
RVM_SHARED_AS(init_fren_vars, init_fren_vars<InitCanadianUses>);
}  // namespace canada_form

}  // namespace frfr61::frame
