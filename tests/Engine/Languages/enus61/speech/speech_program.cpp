/*
 * Builds the small program "tsts" that the speech tests run: the real rule bodies of the speech
 * stage, with the kernels around them replaced by recorders. The rule table is expanded into a
 * program, program() reads the stage's data for it on first use, and bind_program() ties both to
 * lang, which must happen before a test runs a rule through lang.rules. A running rule then
 * reaches the recorders, which append to the shared vectors segments and calls. Tests read their
 * results from there, and the entries stay until someone clears them.
 */
#include "tests/Engine/Languages/enus61/speech/speech_program.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Languages/common/speech/speech_rules.h"
#include "Engine/Languages/enus61/speech/speech_rules.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/kernels/rvm_kernel_entries.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_data.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Languages/enus61/speech/stage_program.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"


namespace tsts {

// One entry for each successful insert_dur, in call order. The fixture's fresh() empties it, so a
// test that runs a rule twice on the same chart clears it in between.
std::vector<Segment> segments;
// Calls of all recorders share this one list, so the order between different kernels is kept.
// fresh() leaves it alone: a test that builds several charts has to clear it itself.
std::vector<Call> calls;

namespace {

using namespace enus61::speech;
// The speech-stage bodies of the common folder the program binds.
using lang_common::speech::adjust_AV_for_fem_voice_rule;
using lang_common::speech::assign_phone_durs_rule;
using lang_common::speech::copy_stress_to_phones_rule;
using lang_common::speech::define_all_params_for_silence_rule;
using lang_common::speech::delete_phone_from_left_rule;
using lang_common::speech::delete_phone_from_right_rule;
using lang_common::speech::delete_voice_change_pause_rule;
using lang_common::speech::do_pt_voicing_rule;
using lang_common::speech::find_acoustic_nuc_rule;
using lang_common::speech::get_h_dur_rule;
using lang_common::speech::get_pause_trans_dur_rule;
using lang_common::speech::handle_pause_rule;
using lang_common::speech::init_phr_feature_vars_rule;
using lang_common::speech::init_phrase_vars_rule;
using lang_common::speech::init_syll_vars_rule;
using lang_common::speech::init_word_vars_rule;
using lang_common::speech::insert_burst_dur_rule;
using lang_common::speech::insert_pause_durs_rule;
using lang_common::speech::run_speech_module_rule;
using lang_common::speech::scale_transdur_rule;
using lang_common::speech::scale_word_final_trans_rule;
using lang_common::speech::set_end_of_pause_trans_rule;
using lang_common::speech::set_syll_offset_vals_rule;
using lang_common::speech::set_syll_stream_word_ptrs_rule;
using lang_common::speech::stretch_focus_rule;

// insert_dur(duration, from, to, kind): records the call.
int32_t insert_dur_kernel(void* in, uint32_t, uint32_t ms, uint32_t from, uint32_t to, uint32_t kind) {
  // The arguments are references to variables, and zero stands for none. They are checked before
  // pvv::at turns them into addresses, and a failed call leaves no entry.
  if (in == nullptr || ms == 0 || from == 0 || to == 0 || kind == 0) return pvv::kRuleFailed;
  // The duration is kept as its raw word, not in milliseconds; a test gets the number back with
  // rvm::Real::raw. Nothing is put on the chart here, so the ms stream stays as the test built it.
  segments.push_back({rvm::var_word(pvv::at(ms)), rvm::var_pointer(pvv::at(from)), rvm::var_pointer(pvv::at(to)),
                      rvm::var_short(pvv::at(kind))});
  return pvv::kRuleSucceeded;
}

// The stand-ins: each records its call and succeeds.
template <const char* Name>
int32_t record0(void* in, uint32_t) {
  // A kernel without parameters needs this separate form: in record an empty pack would leave the
  // loop an empty brace list, from which no type can be deduced.
  if (in == nullptr) return pvv::kRuleFailed;
  calls.push_back({Name, {}});
  return pvv::kRuleSucceeded;
}
// The pack holds the kernel's own parameters, without the instance and the second word that come
// before them. Its length must match what the rule passes, so the table spells it out for each
// kernel.
template <const char* Name, class... A>
int32_t record(void* in, uint32_t, A... a) {
  if (in == nullptr) return pvv::kRuleFailed;
  Call c{Name, {}};
  for (uint32_t w : {static_cast<uint32_t>(a)...}) {
    // A zero reference is recorded as 0 and not left out, so the later arguments keep their
    // positions.
    const void* v = w == 0 ? nullptr : pvv::at(w);
    // The variable's type decides how it is read: a short gives its 16-bit value, and the rest
    // give their whole word. For doAV with the value 45 at 100 ms the entry starts with 45 and
    // then rvm::Real(100).word(), not 100.
    c.args.push_back(v == nullptr ? 0 : rvm::var_type(v) == rvm::kTypeShort ? rvm::var_short(v) : rvm::var_word(v));
  }
  // The values were copied out above, so the entry still shows what was passed if the rule changes
  // its variables later.
  calls.push_back(c);
  return pvv::kRuleSucceeded;
}
// These are named arrays because a string literal cannot be a template argument. The text is what
// tests search for in calls, so it has to agree with the name they ask for, whatever the table
// calls the entry.
constexpr char kTextIndex[] = "text_index", kKlattparms[] = "set_klattparms",
               kDefaults[] = "set_seg_default_acoustic_vals", kAcoustic[] = "insert_acoustic_vals",
               kSynthesize[] = "synthesizeRange", kAppend[] = "addStreamArraySsVal", kIntonation[] = "generate_intonation",
               kAcousticVals[] = "generate_acoustic_vals",
               kCountSylls[] = "count_sylls", kDoAV[] = "doAV", kMarkStress[] = "mark_word_stress";

// The syllable count the word's syllables give.
int32_t count_sylls(void* in, uint32_t self, uint32_t from, uint32_t to, uint32_t count) {
  // Only the two ends of the range are recorded. The reference to the count is left out, so an
  // entry has two arguments although the kernel takes three.
  record<kCountSylls>(in, self, from, to);
  // Unlike the other recorded kernels this one does its real work too, because the rules go on to
  // use the count.
  return ::rvm::native::count_sylls(in, self, from, to, count);
}

// A row gives the kind of entry, the name by which rules and tests know it, and its body: "shared"
// takes a rule body, "kernel" a plain function. A recorder with several template arguments stands
// in parentheses, since the preprocessor would otherwise split the row at their commas; record0
// has just one and needs none. The number of uint32_t is the number of arguments recorded, so doAV
// with five gives entries of five.
#define TSTS_RULES(X)                                                                                          \
  X(shared, generate_durations, generate_durations_rule) X(shared, insert_transitions, insert_transitions_rule) X(shared, insert_pause_durs, insert_pause_durs_rule) X(shared, delete_voice_change_pause, delete_voice_change_pause_rule) \
  X(shared, set_end_of_pause_trans, set_end_of_pause_trans_rule) \
  X(shared, set_syll_stream_word_ptrs, set_syll_stream_word_ptrs_rule) X(shared, init_syll_vars, init_syll_vars_rule) \
  X(shared, get_trans_dur, get_trans_dur_rule) X(shared, get_eng_trans_dur, get_eng_trans_dur_rule)              \
  X(shared, eng_trans_features, eng_trans_features_rule) X(shared, get_pause_trans_dur, get_pause_trans_dur_rule) \
  X(shared, get_h_dur, get_h_dur_rule) X(shared, get_eng_vow_trans_dur, get_eng_vow_trans_dur_rule) X(shared, get_eng_stop_trans_dur, get_eng_stop_trans_dur_rule)                  \
  X(shared, get_eng_fric_trans_dur, get_eng_fric_trans_dur_rule) X(shared, get_eng_son_trans_dur, get_eng_son_trans_dur_rule) X(shared, get_eng_nas_trans_dur, get_eng_nas_trans_dur_rule)       \
  X(shared, find_nucleus, find_nucleus_rule) X(shared, find_eng_nucleus, find_eng_nucleus_rule)                \
  X(shared, find_acoustic_nuc, find_acoustic_nuc_rule) X(shared, scale_word_final_trans, scale_word_final_trans_rule) \
  X(shared, scale_transdur, scale_transdur_rule) X(shared, assign_phone_durs, assign_phone_durs_rule)         \
  X(shared, assign_cons_durs, assign_cons_durs_rule) X(shared, assign_nuc_durs, assign_nuc_durs_rule)          \
  X(shared, set_syll_offset_vals, set_syll_offset_vals_rule) X(shared, eng_cons_durs, eng_cons_durs_rule)                         \
  X(shared, assign_eng_nuc_durs, assign_eng_nuc_durs_rule) X(shared, start_dur, start_dur_rule)                \
  X(shared, phrase_medial_dur, phrase_medial_dur_rule) X(shared, pre_voice_lengthening, pre_voice_lengthening_rule) \
  X(shared, word_final_lengthening, word_final_lengthening_rule) X(shared, phrase_final_dur, phrase_final_dur_rule) \
  X(shared, pf_word_final_syll, pf_word_final_syll_rule)                                                       \
  X(shared, pf_non_final_1stress_syll, pf_non_final_1stress_syll_rule)                                         \
  X(shared, dur_adjustments, dur_adjustments_rule) X(shared, stretch_focus, stretch_focus_rule)                \
  X(shared, distribute_nucdur, distribute_nucdur_rule) X(shared, apply_min_durs, apply_min_durs_rule) X(kernel, insert_dur, &insert_dur_kernel)                                      \
  X(shared, get_nuc_AV, get_nuc_AV_rule) X(shared, get_GA_nuc_AV, get_GA_nuc_AV_rule)                          \
  X(shared, adjust_AV_for_fem_voice, adjust_AV_for_fem_voice_rule)                                             \
  X(shared, adjust_nuc_AV_for_unstr, adjust_nuc_AV_for_unstr_rule)                                           \
  X(shared, run_speech_module, run_speech_module_rule) X(shared, init_word_vars, init_word_vars_rule)          \
  X(shared, init_phrase_vars, init_phrase_vars_rule) X(shared, init_phr_feature_vars, init_phr_feature_vars_rule) \
  X(shared, handle_pause, handle_pause_rule) X(shared, define_all_params_for_silence, define_all_params_for_silence_rule) \
  X(shared, delete_phone_from_left, delete_phone_from_left_rule) X(kernel, count_sylls, &count_sylls)                       \
  X(todo, find_most_stressed_syll, -) X(kernel, text_index, (&record<kTextIndex, uint32_t>))                   \
  X(kernel, generate_intonation, &record0<kIntonation>) X(kernel, generate_acoustic_vals, &record0<kAcousticVals>) \
  X(kernel, set_klattparms, &record0<kKlattparms>) X(kernel, set_seg_default_acoustic_vals, &record0<kDefaults>) \
  X(kernel, insert_acoustic_vals, &record0<kAcoustic>)                                                         \
  X(kernel, synthesizeRange, (&record<kSynthesize, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t>)) \
  X(kernel, addStreamArraySsVal, (&record<kAppend, uint32_t, uint32_t, uint32_t, uint32_t>))              \
  X(shared, insert_burst_dur, insert_burst_dur_rule) X(shared, eng_ph_p_dur, eng_ph_p_dur_rule)               \
  X(shared, eng_ph_t_dur, eng_ph_t_dur_rule) X(shared, eng_ph_k_dur, eng_ph_k_dur_rule)                        \
  X(shared, eng_ph_b_dur, eng_ph_b_dur_rule) X(shared, eng_ph_d_dur, eng_ph_d_dur_rule)                        \
  X(shared, eng_ph_g_dur, eng_ph_g_dur_rule) X(shared, eng_ph_glot_dur, eng_ph_glot_dur_rule)                  \
  X(shared, eng_ph_F_dur, eng_ph_F_dur_rule) X(shared, eng_ph_l_dur, eng_ph_l_dur_rule)                        \
  X(shared, eng_ph_r_dur, eng_ph_r_dur_rule) X(shared, eng_ph_w_dur, eng_ph_w_dur_rule)                        \
  X(shared, eng_ph_y_dur, eng_ph_y_dur_rule) X(shared, eng_ph_n_dur, eng_ph_n_dur_rule) X(shared, eng_ph_s_dur, eng_ph_s_dur_rule)                \
  X(shared, eng_ph_z_dur, eng_ph_z_dur_rule) X(shared, eng_ph_f_dur, eng_ph_f_dur_rule) X(shared, eng_ph_m_dur, eng_ph_m_dur_rule) X(shared, eng_ph_D_dur, eng_ph_D_dur_rule)          \
  X(shared, eng_ph_v_dur, eng_ph_v_dur_rule) X(shared, eng_ph_G_dur, eng_ph_G_dur_rule) X(shared, eng_ph_S_dur, eng_ph_S_dur_rule) X(shared, eng_ph_Z_dur, eng_ph_Z_dur_rule)          \
  X(shared, eng_ph_T_dur, eng_ph_T_dur_rule)                                                                   \
  X(shared, do_release, do_release_rule) X(shared, do_pt_voicing, do_pt_voicing_rule)                       \
  X(kernel, doAV, (&record<kDoAV, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t>))                         \
  X(shared, delete_phone_from_right, delete_phone_from_right_rule) X(shared, copy_stress_to_phones, copy_stress_to_phones_rule) \
  X(shared, mark_h, mark_h_rule) X(shared, phrase_level_rules, phrase_level_rules_rule)                        \
  X(shared, lang_phrase_level_rules, lang_phrase_level_rules_rule)                                             \
  X(shared, eng_phrase_level_rules, eng_phrase_level_rules_rule) X(shared, reduce_accent_for_selected_words, reduce_accent_for_selected_words_rule)   \
  X(shared, word_final_flap, word_final_flap_rule)                                                             \
  X(shared, delete_h_of_funct_word, delete_h_of_funct_word_rule)                                              \
  X(shared, eng_funct_phrs_lvl_rules, eng_funct_phrs_lvl_rules_rule)                                          \
  X(shared, do_word_initial_creak, do_word_initial_creak_rule)                                                \
  X(shared, apply_half_stress, apply_half_stress_rule) X(kernel, mark_word_stress, (&record<kMarkStress, uint32_t, uint32_t>))
// The expansion supplies ProgS_decl and ProgS_program, used below for the lookup by name and for
// reading the stage data.
RVM_PROGRAM(ProgS, TSTS_RULES);

enus61_test::StageProgram& program() {
  // Static inside the function, so it is set up on the first call whatever order the source files
  // are initialised in, and the reference handed out stays good for the whole run.
  static enus61_test::StageProgram p;
  static std::once_flag once;
  // The data files are read once and shared by all tests. The lambda can use p without a capture
  // because p is static. A rule added to the table may also need its data file in this list.
  std::call_once(once, [] { enus61_test::read_stage_program(p, {"speech/speech.data", "speech/american_speech.data", "speech/consonants.data", "speech/american_consonants.data", "speech/nucleus.data", "speech/unstressed_voicing.data", "speech/nucleus_start.data", "speech/word_final.data", "speech/pauses.data", "speech/transitions.data", "speech/shared_transitions.data"}, 0x10005, "Parlandor Test S", ProgS_program); });
  return p;
}

// Handed to bind_stage_program as a plain function pointer, which is why it reaches the store
// through program() and not through a captured value.
int set_dict_new(void* instance) { return rvm::install_tables(instance, program().store); }

}  // namespace

// Starts zeroed, so its id is 0 until bind_program() has filled it. The fixture keeps its address,
// so it must stay one object in one place.
rvm_lang lang{};

// Goes through program(), so the first call may read the stage data; it does not depend on
// bind_program().
const rvm::Manifest& manifest() { return program().manifest; }

// The index is the rule's place in the table's list of names, and the fixture uses it for
// lang.rules. Looking it up by name lets rows be added or moved without touching the tests.
int rule(const char* name) {
  // The list ends with a null pointer, and string_view compares the text, not the addresses.
  for (int i = 0; ProgS_decl::names[i] != nullptr; ++i)
    if (std::string_view(ProgS_decl::names[i]) == name) return i;
  // No such name. The caller has to check for this before indexing lang.rules.
  return -1;
}

bool bind_program() {
  // This flag is separate from the one in program(), which is called while this one is held;
  // sharing a single flag would make the call wait for itself.
  static std::once_flag once;
  std::call_once(once, [] { enus61_test::bind_stage_program(program(), lang, "tsts", set_dict_new); });
  // Every test's setup calls this again. Only the first call binds, and the later ones just report
  // from the id whether that worked.
  return lang.id != 0;
}

}  // namespace tsts
