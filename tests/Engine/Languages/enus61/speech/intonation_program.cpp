/*
 * Builds the "tsti" rule program that the intonation tests run, and captures the F0 targets it
 * produces. One macro table pairs rule names with the shared intonation bodies and a few kernel
 * functions, with a recording function standing in for addStreamArrayPtVal. bind_program() has to
 * come first: it loads the stage data through program() and fills lang. A test then turns a name
 * into an index with rule(), runs that entry of lang.rules, and reads the targets from points.
 */
#include "tests/Engine/Languages/enus61/speech/intonation_program.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

#include "Engine/Languages/common/intonation/intonation_rules.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/kernels/rvm_kernel_entries.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_data.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Languages/enus61/speech/stage_program.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"


namespace tsti {

// Shared by the whole process and filled in call order. Nothing here empties it, so the fixture's
// SetUp and the tests clear it before they count targets.
std::vector<Point> points;

namespace {

using namespace lang_common::intonation;

// Reads a rule variable as a plain integer. A short is widened with its sign kept, so -50 stays
// -50. Every other type gives its 32-bit word, so a real would come back as its scaled raw word
// (66 as 660000), not as a rounded number.
int32_t value_of(uint32_t var) {
  const void* v = pvv::at(var);
  return rvm::var_type(v) == rvm::kTypeShort ? rvm::var_short(v) : rvm::var_word(v);
}

// addStreamArrayPtVal(track, value, time, ...): records the point.
int32_t point(void* in, uint32_t, uint32_t track, uint32_t value, uint32_t time, uint32_t fourth, uint32_t fifth) {
  // All five references must be set, or the rule fails before a point is recorded. The fourth and
  // fifth are checked for presence but their contents are not used.
  if (in == nullptr || track == 0 || value == 0 || time == 0 || fourth == 0 || fifth == 0) return pvv::kRuleFailed;
  // The time variable already holds a real's scaled word, so it is wrapped with raw(). Building a
  // Real from it as an integer would scale it a second time: 1025 ms is stored as 10250000.
  points.push_back({value_of(track), value_of(value), rvm::Real::raw(rvm::var_word(pvv::at(time)))});
  return pvv::kRuleSucceeded;
}

// Each entry is X(kind, name, function), and the name is the text that tests pass to rule(). The
// list is a single macro, so each line but the last must end in its backslash, and a // comment
// inside would swallow the entries after it.
#define TSTI_RULES(X)                                                                                          \
  X(shared, generate_intonation, generate_intonation_rule) X(shared, init_phrase_inton_vars, init_phrase_inton_vars_rule) \
  X(shared, init_nuclwrd_vars, init_nuclwrd_vars_rule) X(shared, init_word_inton_vars, init_word_inton_vars_rule) \
  X(shared, init_syll_inton_vars, init_syll_inton_vars_rule) X(shared, is_target_syll, is_target_syll_rule)   \
  X(shared, init_voice_vars, init_voice_vars_rule) X(shared, set_f0_wind_and_base, set_f0_wind_and_base_rule) \
  X(shared, f0_step, f0_step_rule) X(shared, add_f0_for_new_voice, add_f0_for_new_voice_rule)                 \
  X(shared, add_f0_for_next_voice, add_f0_for_next_voice_rule) X(shared, modulate_pwind, modulate_pwind_rule) \
  X(shared, insert_f0, insert_f0_rule) X(shared, set_f0_range_ptrs, set_f0_range_ptrs_rule)                   \
  X(shared, valid_f0_posn, valid_f0_posn_rule) X(shared, shift_tone, shift_tone_rule)                         \
  X(kernel, addStreamArrayPtVal, &point) X(kernel, in_syllable, &::rvm::native::in_syllable)                  \
  X(kernel, num_words_in_range, &::rvm::native::num_words_in_range) X(shared, estimate_nsylls, estimate_nsylls_rule) \
  X(shared, position_t_ptrs, position_t_ptrs_rule) X(shared, eng_position_t_ptrs, eng_position_t_ptrs_rule)    \
  X(shared, nucl_acc_t1pos, nucl_acc_t1pos_rule) X(shared, nucl_f0, nucl_f0_rule)                              \
  X(shared, nucl_high_tone, nucl_high_tone_rule) X(shared, nucl_low_tone, nucl_low_tone_rule)                  \
  X(shared, nucl_low_high_star_tone, nucl_low_high_star_tone_rule)                                             \
  X(shared, nucl_low_star_high_tone, nucl_low_star_high_tone_rule)                                             \
  X(shared, nucl_high_low_star_tone, nucl_high_low_star_tone_rule)                                             \
  X(shared, nucl_high_star_low_tone, nucl_high_star_low_tone_rule)                                             \
  X(shared, eng_nucl_high_tone, eng_nucl_high_tone_rule) X(shared, eng_nucl_low_tone, eng_nucl_low_tone_rule)  \
  X(shared, eng_nucl_low_high_star_tone, eng_nucl_low_high_star_tone_rule)                                     \
  X(shared, eng_nucl_low_star_high_tone, eng_nucl_low_star_high_tone_rule)                                     \
  X(shared, eng_nucl_high_low_star_tone, eng_nucl_high_low_star_tone_rule)                                     \
  X(shared, eng_nucl_high_star_low_tone, eng_nucl_high_star_low_tone_rule)                                     \
  X(shared, starTone_continuation_phr, starTone_continuation_phr_rule)                                         \
  X(shared, phr_initial_F0, phr_initial_F0_rule) X(shared, eng_phr_initial_F0, eng_phr_initial_F0_rule)        \
  X(shared, set_first_postnuc_value, set_first_postnuc_value_rule)                                             \
  X(shared, insert_phrase_final_tones, insert_phrase_final_tones_rule) X(shared, phrase_tone, phrase_tone_rule) \
  X(shared, eng_phrase_tone, eng_phrase_tone_rule) X(shared, continuation_phr_phrase_tone, continuation_phr_phrase_tone_rule) \
  X(shared, insert_preset_phrase_tone, insert_preset_phrase_tone_rule) X(shared, boundary_tone, boundary_tone_rule) \
  X(shared, eng_boundary_tone, eng_boundary_tone_rule) X(shared, insert_target_t3, insert_target_t3_rule)     \
  X(shared, prenucl_f0, prenucl_f0_rule) X(shared, eng_prenucl_f0, eng_prenucl_f0_rule)                        \
  X(shared, realize_prenucl_tone, realize_prenucl_tone_rule) X(shared, after_comma_phrase, after_comma_phrase_rule) \
  X(shared, high_tone, high_tone_rule) X(shared, low_tone, low_tone_rule)                                      \
  X(shared, low_high_star_tone, low_high_star_tone_rule) X(shared, low_star_high_tone, low_star_high_tone_rule) \
  X(shared, high_low_star_tone, high_low_star_tone_rule) X(shared, high_star_low_tone, high_star_low_tone_rule) \
  X(shared, eng_high_tone, eng_high_tone_rule) X(shared, eng_low_tone, eng_low_tone_rule)                      \
  X(shared, eng_low_high_star_tone, eng_low_high_star_tone_rule)                                               \
  X(shared, eng_low_star_high_tone, eng_low_star_high_tone_rule)                                               \
  X(shared, eng_high_low_star_tone, eng_high_low_star_tone_rule)                                               \
  X(shared, eng_high_star_low_tone, eng_high_star_low_tone_rule)                                              \
  X(shared, postnucl_f0, postnucl_f0_rule) X(shared, eng_postnucl_f0, eng_postnucl_f0_rule)                    \
  X(shared, postnucl_high_tone, postnucl_high_tone_rule) X(shared, first_postnucl_accent, first_postnucl_accent_rule) \
  X(shared, eng_first_postnucl_accent, eng_first_postnucl_accent_rule)                                         \
  X(shared, no_acc_in_continuation_phr, no_acc_in_continuation_phr_rule)                                       \
  X(shared, estimate_lang_nsylls, estimate_lang_nsylls_rule) X(shared, estimate_eng_nsylls, estimate_eng_nsylls_rule)
// Expands the table into ProgI_decl::names, which rule() searches, and ProgI_program, which
// program() hands to the loader.
RVM_PROGRAM(ProgI, TSTI_RULES);

// Loads on the first call rather than at static initialization, and returns the same object each
// time, so binding and table installation share one store.
enus61_test::StageProgram& program() {
  static enus61_test::StageProgram p;
  static std::once_flag once;
  // If loading throws, the flag stays unset and the next call tries again.
  std::call_once(once, [] { enus61_test::read_stage_program(p, {"intonation.data", "speech/intonation.data"}, 0x10006, "Parlandor Test I", ProgI_program); });
  return p;
}

// Handed to bind_stage_program as a callback; the status of install_tables is passed straight
// back.
int set_dict_new(void* instance) { return rvm::install_tables(instance, program().store); }

}  // namespace

// Zero-initialized, so its id is 0 until binding sets it; bind_program() relies on that.
rvm_lang lang{};

// Compares text rather than pointers, with case significant: "phr_initial_F0" matches,
// "phr_initial_f0" gives -1. The scan stops at the null entry that ends the names.
int rule(const char* name) {
  for (int i = 0; ProgI_decl::names[i] != nullptr; ++i)
    if (std::string_view(ProgI_decl::names[i]) == name) return i;
  return -1;
}

bool bind_program() {
  static std::once_flag once;
  // Every test's SetUp calls this function, but the binding itself runs once and later tests reuse
  // the same lang.
  std::call_once(once, [] { enus61_test::bind_stage_program(program(), lang, "tsti", set_dict_new); });
  // Judged from lang itself, so a completed binding that left the id at 0 is reported as false on
  // every later call too.
  return lang.id != 0;
}

}  // namespace tsti
