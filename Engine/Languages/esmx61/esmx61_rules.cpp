// The Mexican Spanish program's declaration list: the Castilian list
// (eses61/span61_rules.h) with the Mexican program's changes, in the
// runtime's form (Engine/Runtime/program/rvm_form.h). Every Castilian row
// the list does not change is the program's as it stands there; a change
// is REPLACE(kind, rule, target) (the rule of that name with the Mexican
// body), ADD(kind, rule, target) (a rule the Castilian program has not) or
// DROP(rule, "reason"). The rule table is the Castilian order with the
// replaced rows in their places and the added rows after them.
#include "Engine/Languages/eses61/span61_rules.h"
#include "Engine/Languages/esmx61/esmx61_program.h"
#include "Engine/Languages/esmx61/annotations/annotations.h"
#include "Engine/Languages/esmx61/durations/nucleus.h"
#include "Engine/Languages/esmx61/frame/frame.h"
#include "Engine/Languages/esmx61/intonation/tones.h"
#include "Engine/Languages/esmx61/word/word.h"

namespace esmx61 {

#define ESMX61_CHANGES(ADD, REPLACE, DROP) \
  REPLACE(shared, init_span_vars, ::esmx61::frame::init_span_vars_rule) \
  REPLACE(shared, span_symbolic_rules, ::esmx61::word::span_symbolic_rules_rule) \
  ADD(shared, break_into_mex_phones, ::esmx61::word::break_into_mex_phones_rule) \
  ADD(shared, add_mex_dur, ::esmx61::durations::add_mex_dur_rule) \
  REPLACE(shared, add_dur, ::esmx61::durations::add_dur_rule) \
  ADD(shared, assign_mex_start_dur, ::esmx61::durations::assign_mex_start_dur_rule) \
  REPLACE(shared, assign_span_nuc_durs, ::esmx61::durations::assign_span_nuc_durs_rule) \
  REPLACE(shared, assign_span_start_dur, ::esmx61::durations::assign_span_start_dur_rule) \
  ADD(shared, mex_conext_adjust, ::esmx61::durations::mex_conext_adjust_rule) \
  ADD(shared, mex_left_cont_adjust, ::esmx61::durations::mex_left_cont_adjust_rule) \
  ADD(shared, mex_right_cont_adjust, ::esmx61::durations::mex_right_cont_adjust_rule) \
  REPLACE(shared, conext_adjust, ::esmx61::durations::conext_adjust_rule) \
  REPLACE(shared, shorten_unstress, ::esmx61::durations::shorten_unstress_rule) \
  REPLACE(shared, span_high_tone, ::esmx61::intonation::span_high_tone_rule) \
  ADD(shared, mex_high_tone, ::esmx61::intonation::mex_high_tone_rule) \
  REPLACE(shared, span_phr_initial_F0, ::esmx61::intonation::span_phr_initial_F0_rule) \
  ADD(shared, mex_phr_initial_F0, ::esmx61::intonation::mex_phr_initial_F0_rule) \
  REPLACE(shared, span_con_vals, ::eses61::consonants::mexican::span_con_vals_rule) \
  REPLACE(shared, span_ph_L, ::eses61::consonants::mexican::span_ph_L_rule) \
  REPLACE(shared, span_ph_j, ::eses61::consonants::mexican::span_ph_j_rule) \
  REPLACE(shared, span_ph_s, ::eses61::consonants::mexican::span_ph_s_rule) \
  ADD(shared, mex_ph_s, ::eses61::consonants::mex_ph_s_rule) \
  REPLACE(shared, textnorm_anno, ::esmx61::annotations::textnorm_anno_rule) \
  ADD(shared, currency_anno, ::esmx61::annotations::currency_anno_rule) \
  ADD(shared, mex_shorten_unstress, ::esmx61::durations::mex_shorten_unstress_rule) \
  ADD(shared, mex_funct_dur, ::esmx61::durations::mex_funct_dur_rule) \
  REPLACE(shared, span_position_t_ptrs, ::esmx61::intonation::span_position_t_ptrs_rule) \
  ADD(shared, mex_position_t_ptrs, ::eses61::intonation::cast_position_t_ptrs_rule) \
  DROP(break_into_cast_phones, "the Castilian form: break_into_mex_phones takes its place") \
  DROP(add_cast_dur, "the Castilian form: add_mex_dur takes its place") \
  DROP(assign_cast_start_dur, "the Castilian form: assign_mex_start_dur takes its place") \
  DROP(cast_conext_adjust, "the Castilian form: mex_conext_adjust takes its place") \
  DROP(cast_high_tone, "the Castilian form: mex_high_tone takes its place") \
  DROP(cast_phr_initial_F0, "the Castilian form: mex_phr_initial_F0 takes its place") \
  DROP(cast_ph_s, "the Castilian form: mex_ph_s takes its place") \
  DROP(cast_shorten_unstress, "the Castilian form: mex_shorten_unstress takes its place") \
  DROP(cast_position_t_ptrs, "the Castilian form: mex_position_t_ptrs takes its place")
RVM_PROGRAM_OVER(EsMx, ::eses61::EsEs_rows, ESMX61_CHANGES);

const rvm::ProgramRules& program_rules() { return EsMx_program; }

int rule_index(const char* name) { return name == nullptr ? -1 : rvm::rule_index(EsMx_program, name); }

void set_entry_points(rvm_lang* record) { rvm::set_entry_points<EsMx_decl::rules, EsMx>(record); }

}  // namespace esmx61
