// The US English acoustic stage's driver: once per syllable it walks the
// syllable's phones, fixes each phone's times, resets the segment, lets the
// consonant or nucleus rules write its targets and hands everything up to
// the end of the phone to the synthesizer, so audio leaves phone by phone
// (a phone's times and the choice of its target rules are the common
// folder's, common/acoustic/segments.cpp).
#include <cstdint>

#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/common/acoustic/phone_offsets.h"
#include "Engine/Languages/common/acoustic/phone_walk.h"
#include "Engine/Languages/common/acoustic/segment_assign.h"
#include "Engine/Languages/common/acoustic/synthesis_call.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_dur.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace enus61 {
namespace acoustic {
namespace {

using lang_common::acoustic::phone_walk::one_phone;
using lang_common::acoustic::phone_walk::put;
using lang_common::acoustic::phone_walk::up_to_phone;
using lang_common::acoustic::phone_walk::speak_word_initial_h;
using rvm::Real;

#define INIT_SYLL_USES(X) \
  X(Short, position, "syll_position") \
  X(Short, pre, "pre_nucleus")
RVM_USES(InitSyllUses, INIT_SYLL_USES);

bool init_syll_acoustic_vars(rvm::Rule& r, const InitSyllUses& u) {
  if (r.error_raised()) return false;
  return u.position.set(r, u.pre.get(r));
}

#define SYLL_LEVEL_USES(X) \
  X(TokenField, breathi, "klatt_settings.breathi") \
  X(Real, start, "syll_start_time") \
  X(Real, end, "syll_end_time") \
  X(Short, flutter, "flutter_value") \
  X(Short, AV, "AV_track") \
  X(Short, FL, "FL_track") \
  X(Short, FTP, "FTP_track") \
  X(Short, FTZ, "FTZ_track")
RVM_USES(SyllLevelUses, SYLL_LEVEL_USES);

bool insert_syll_level_vals(rvm::Rule& r, const SyllLevelUses& u) {
  const int32_t t0 = u.start.get(r).word(), t1 = u.end.get(r).word();
  // A whispered voice has no voicing at all.
  if (u.breathi.get(r) == 100) r.submit_interval(u.AV.get(r), 0, t0, t1);
  r.submit_interval(u.FL.get(r), u.flutter.get(r), t0, t1);
  r.submit_interval(u.FTP.get(r), 250, t0, t1);
  r.submit_interval(u.FTZ.get(r), 250, t0, t1);
  return true;
}

#define CON_VALS_USES(X) \
  X(Short, language, "current_language") \
  X(Short, english, "lang_english") \
  X(Rule, eng_con_vals, "eng_con_vals")
RVM_USES(ConValsUses, CON_VALS_USES);

bool con_vals(rvm::Rule& r, const ConValsUses& u) {
  if (u.language.get(r) == u.english.get(r)) r.call(u.eng_con_vals);
  return true;
}

#define NUCLEUS_VALS_USES(X) \
  X(Short, language, "current_language") \
  X(Short, english, "lang_english") \
  X(Short, dialect, "dialect") \
  X(Short, us, "dialect_us") \
  X(Rule, GA_vals, "GA_vals")
RVM_USES(NucleusValsUses, NUCLEUS_VALS_USES);

bool nucleus_vals(rvm::Rule& r, const NucleusValsUses& u) {
  if (u.language.get(r) == u.english.get(r) && u.dialect.get(r) == u.us.get(r)) r.call(u.GA_vals);
  return true;
}

// The driver's rows every form has; the US form adds the step for an h
// before the word, which the French phone stream never marks.
#define GENERATE_WALK_USES(X) \
  X(Stream, phone, "phone") \
  X(Stream, char_count, "char_count") \
  X(Short, syll_in_word, "syll_in_word") \
  X(Ptr, syll_left, "syll_left_ptr") \
  X(Ptr, syll_right, "syll_right_ptr") \
  X(Ptr, origin, "sentence_origin_ptr") \
  X(Ptr, chart_start, "chart_start") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Short, mode, "synth_range_mode") \
  X(Real, prev_end, "prev_seg_end_time") \
  X(Real, end, "seg_end_time") \
  X(Real, limit, "synth_time_limit") \
  X(Rule, klattparms, "set_klattparms") \
  X(Rule, word_defaults, "set_word_default_acoustic_vals") \
  X(Rule, text_index, "text_index") \
  X(Rule, handle_pause, "handle_pause") \
  X(Rule, init_syll, "init_syll_acoustic_vars") \
  X(Rule, syll_level, "insert_syll_level_vals") \
  X(Rule, offsets, "set_phone_offset_vals") \
  X(Rule, assign, "assign_acoustic_vals") \
  X(Rule, synthesize, "synthesizeRange")
#define GENERATE_USES(X) \
  GENERATE_WALK_USES(X) \
  X(Value, after_h, "phone.after=h") \
  X(Ptr, word_scan, "word_scan_ptr") \
  X(Rule, word_initial_h, "word_initial_h")
RVM_USES(GenerateUses, GENERATE_USES);
// The French form runs the common set_phone_offset_vals,
// assign_acoustic_vals and synthesizeRange bodies (the last with the common
// callInternalSynthesizer's) straight: every program that binds the form
// (both French ones, Italian, Brazilian Portuguese) binds those bodies, and
// a phone then costs no rule calls for its times, its targets' choice and
// its hand-off.
#define FRENCH_GENERATE_USES(X) \
  GENERATE_WALK_USES(X) PHONE_OFFSET_ROWS(X) SEGMENT_ASSIGN_ROWS(X) SYNTH_RANGE_USES(X) INTERNAL_USES(X)
RVM_USES(FrenchGenerateUses, FRENCH_GENERATE_USES);

template <class U>
bool generate_acoustic_vals(rvm::Rule& r, const U& u) {
  const rvm::PtrVar range_start = r.ptr_local(), loop_end = r.ptr_local();
  // The voice is read again at every word; the sentence's first syllable
  // reports where the text stands and has the pause before it spoken. That
  // pause (one the text asks for ahead of its first word) lies between the
  // chart's start and the first word, where the sentence's origin stands:
  // it is found from the chart's start.
  if (u.syll_in_word.get(r) == 1) {
    r.call(u.klattparms);
    r.call(u.word_defaults);
    if (u.syll_left.get(r) != 0 && u.syll_left.get(r) == u.origin.get(r)) {
      const rvm::PtrVar text_at = r.ptr_local();
      one_phone(r, u.chart_start, u.phone, rvm::rightwards, text_at);
      if (r.scan(text_at, u.char_count, rvm::leftwards) && r.keep_scan(text_at)) r.call(u.text_index, text_at);
      r.call(u.handle_pause, u.chart_start);
    }
  }
  r.call(u.init_syll);
  r.call(u.syll_level);
  // Each phone's segment starts right before its token, after the
  // transition span before it, so that a nucleus's first phone starts
  // where the nucleus does.
  up_to_phone(r, u.syll_left, u.phone, u.left);
  up_to_phone(r, u.syll_right, u.phone, loop_end);
  constexpr bool direct_offsets = lang_common::acoustic::PhoneOffsetView<U>;
  // The straight form's cell for the phone's durations, taken once for the
  // walk.
  const rvm::IntVar dur_cell = direct_offsets ? r.int_local() : rvm::IntVar{};
  constexpr bool direct_synthesis = lang_common::acoustic::SynthesizerCallView<U>;
  // The straight hand-off's setting numbers, taken once for the walk.
  const lang_common::acoustic::SettingNumbers settings =
      direct_synthesis ? lang_common::acoustic::SettingNumbers(r) : lang_common::acoustic::SettingNumbers();
  while (u.left.get(r) != 0 && u.left.get(r) != rvm::var_pointer(loop_end.at)) {
    if (r.error_raised()) return false;
    // The current phone; none ends the walk.
    if (!(r.scan(u.left, u.phone, rvm::rightwards) && r.token_next(u.phone) && r.over_token() && r.keep_scan(u.right)))
      break;
    if constexpr (direct_offsets)
      lang_common::acoustic::phone_offsets(r, u, dur_cell);
    else
      r.call(u.offsets);
    if constexpr (requires { u.word_initial_h; }) speak_word_initial_h(r, u, u.left);
    if constexpr (lang_common::acoustic::SegmentAssignView<U>)
      lang_common::acoustic::assign_segment(r, u);
    else
      r.call(u.assign);
    // The range reports the phone that follows its start: this one.
    up_to_phone(r, u.left, u.phone, range_start, rvm::leftwards);
    if constexpr (direct_synthesis)
      lang_common::acoustic::synthesize_range(r, u, rvm::ShortVar{u.mode.cell(r)}, range_start,
                                              rvm::PtrVar{u.right.cell(r)}, rvm::RealVar{u.prev_end.cell(r)},
                                              rvm::RealVar{u.end.cell(r)}, rvm::RealVar{u.limit.cell(r)}, &settings);
    else
      r.call(u.synthesize, u.mode, range_start, u.right, u.prev_end, u.end, u.limit);
    up_to_phone(r, u.right, u.phone, u.left);
  }
  return true;
}

}  // namespace
}  // namespace acoustic

using acoustic::init_syll_acoustic_vars;
using acoustic::insert_syll_level_vals;
using acoustic::con_vals;
using acoustic::nucleus_vals;

RVM_SHARED(init_syll_acoustic_vars);
RVM_SHARED(insert_syll_level_vals);
RVM_SHARED(con_vals);
RVM_SHARED(nucleus_vals);
RVM_SHARED_AS(generate_acoustic_vals, acoustic::generate_acoustic_vals<acoustic::GenerateUses>);
RVM_SHARED_DECL(generate_acoustic_vals_french);
constexpr ::rvm::SharedRule generate_acoustic_vals_french_rule =
    ::rvm::shared_rule<acoustic::generate_acoustic_vals<acoustic::FrenchGenerateUses>, 16>("generate_acoustic_vals");

}  // namespace enus61
