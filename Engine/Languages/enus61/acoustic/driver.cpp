// The acoustic stage's driver: once per syllable it walks the syllable's
// phones, fixes each phone's times, resets the segment, lets the consonant
// or nucleus rules write its targets and hands everything up to the end of
// the phone to the synthesizer, so audio leaves phone by phone.
#include <cstdint>

#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/common/speech/pause_clock.h"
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

using lang_common::speech::fitted_pause;
using rvm::Real;

void put(rvm::Rule& r, const rvm::use::Ptr& p, uint32_t mark) {
  rvm::set_var_word(p.cell(r), static_cast<int32_t>(mark));
}
void put(const rvm::PtrVar& p, uint32_t mark) { rvm::set_var_word(p.at, static_cast<int32_t>(mark)); }

// The position one phone beyond a position, in a direction; the position
// itself when no phone lies there.
template <class P>
uint32_t one_phone(rvm::Rule& r, const P& from, int32_t phone, rvm::Dir d, const rvm::PtrVar& at) {
  put(at, from.get(r));
  if (r.scan(from, phone, d) && r.token_next(phone) && r.over_token()) r.keep_scan(at);
  return rvm::var_pointer(at.at);
}

// Where the next phone in a direction begins (rightwards) or ends
// (leftwards) from a position: over the marks of the phone stream (a
// transition span among them) up to its token; the position itself when
// none lies there.
template <class P, class V>
void up_to_phone(rvm::Rule& r, const P& from, int32_t phone, const V& at, rvm::Dir d = rvm::rightwards) {
  const uint32_t start = from.get(r);
  rvm::set_var_word(at.cell(r), static_cast<int32_t>(start));
  if (start == 0 || !r.scan(from, phone, d) || !r.token_next(phone)) return;
  r.up_to_token();
  r.keep_scan(at);
}

// The duration on the Ms stream between two positions in whole units, and
// as a real (0 when either is not set).
template <class P, class Q>
int32_t duration_ms(rvm::Rule& r, int32_t ms, const P& a, const Q& b) {
  if (a.get(r) == 0 || b.get(r) == 0) return 0;
  const rvm::IntVar n = r.int_local();
  return r.duration(ms, a, b, n);
}
template <class P, class Q>
Real duration(rvm::Rule& r, int32_t ms, const P& a, const Q& b) {
  return Real(duration_ms(r, ms, a, b));
}

#define OFFSET_USES(X) \
  X(Stream, phone, "phone") \
  X(Stream, ms, "Ms") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Ptr, prev_right, "prev_seg_right_ptr") \
  X(Ptr, next_right, "next_seg_right_ptr") \
  X(Real, prev_end, "prev_seg_end_time") \
  X(Real, start, "seg_start_time") \
  X(Real, end, "seg_end_time") \
  X(Real, next_end, "next_seg_end_time")
RVM_USES(OffsetUses, OFFSET_USES);

bool set_phone_offset_vals(rvm::Rule& r, const OffsetUses& u) {
  u.prev_end.set(r, u.end.get(r));
  // A gap between the phones (a pause token) counts, as much of it as the
  // sentence's clock holds.
  const int32_t gap = duration_ms(r, u.ms, u.prev_right, u.left);
  u.start.set(r, u.end.get(r) + Real(fitted_pause(u.end.get(r), gap)));
  u.end.set(r, u.start.get(r) + duration(r, u.ms, u.left, u.right));
  // The stretch after the phone (its transition) ends where the next phone
  // starts.
  up_to_phone(r, u.right, u.phone, u.next_right);
  u.next_end.set(r, u.end.get(r) + duration(r, u.ms, u.right, u.next_right));
  return true;
}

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

#define ASSIGN_USES(X) \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Ptr, prev_right, "prev_seg_right_ptr") \
  X(Ptr, nuc_start, "nucleus_start_ptr") \
  X(Ptr, nuc_end, "nucleus_end_ptr") \
  X(Short, position, "syll_position") \
  X(Short, pre, "pre_nucleus") \
  X(Short, in, "in_nucleus") \
  X(Short, post, "post_nucleus") \
  X(Rule, defaults, "set_seg_default_acoustic_vals") \
  X(Rule, nucleus_vals, "nucleus_vals") \
  X(Rule, con_vals, "con_vals")
RVM_USES(AssignUses, ASSIGN_USES);

bool assign_acoustic_vals(rvm::Rule& r, const AssignUses& u) {
  if (u.position.get(r) == u.pre.get(r) && u.left.get(r) == u.nuc_start.get(r))
    u.position.set(r, u.in.get(r));
  r.call(u.defaults);
  const bool nucleus = u.position.get(r) == u.in.get(r);
  r.call(nucleus ? u.nucleus_vals : u.con_vals);
  if (nucleus && u.right.get(r) == u.nuc_end.get(r)) u.position.set(r, u.post.get(r));
  put(r, u.prev_right, u.right.get(r));
  return true;
}

#define GENERATE_USES(X) \
  X(Stream, phone, "phone") \
  X(Stream, char_count, "char_count") \
  X(Value, after_h, "phone.after=h") \
  X(Short, syll_in_word, "syll_in_word") \
  X(Ptr, syll_left, "syll_left_ptr") \
  X(Ptr, syll_right, "syll_right_ptr") \
  X(Ptr, origin, "sentence_origin_ptr") \
  X(Ptr, chart_start, "chart_start") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Ptr, word_scan, "word_scan_ptr") \
  X(Short, mode, "synth_mode") \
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
  X(Rule, word_initial_h, "word_initial_h") \
  X(Rule, assign, "assign_acoustic_vals") \
  X(Rule, synthesize, "synthesizeRange")
RVM_USES(GenerateUses, GENERATE_USES);

bool generate_acoustic_vals(rvm::Rule& r, const GenerateUses& u) {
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
  while (u.left.get(r) != 0 && u.left.get(r) != rvm::var_pointer(loop_end.at)) {
    if (r.error_raised()) return false;
    // The current phone; none ends the walk.
    if (!(r.scan(u.left, u.phone, rvm::rightwards) && r.token_next(u.phone) && r.over_token() && r.keep_scan(u.right)))
      break;
    r.call(u.offsets);
    // An h at the start of the word, before this phone: the word position
    // lies in the gap just before it, and the phone says an h precedes it.
    const bool after_h = r.scan(u.left, u.phone, rvm::rightwards) && r.token_next(u.phone) && r.is(u.after_h);
    if (after_h && u.word_scan.get(r) != 0 && r.scan(u.left, u.phone, rvm::leftwards) && r.at(u.word_scan))
      r.call(u.word_initial_h);
    r.call(u.assign);
    // The range reports the phone that follows its start: this one.
    up_to_phone(r, u.left, u.phone, range_start, rvm::leftwards);
    r.call(u.synthesize, u.mode, range_start, u.right, u.prev_end, u.end, u.limit);
    up_to_phone(r, u.right, u.phone, u.left);
  }
  return true;
}

}  // namespace
}  // namespace acoustic

using acoustic::set_phone_offset_vals;
using acoustic::init_syll_acoustic_vars;
using acoustic::insert_syll_level_vals;
using acoustic::con_vals;
using acoustic::nucleus_vals;
using acoustic::assign_acoustic_vals;
using acoustic::generate_acoustic_vals;

RVM_SHARED(set_phone_offset_vals);
RVM_SHARED(init_syll_acoustic_vars);
RVM_SHARED(insert_syll_level_vals);
RVM_SHARED(con_vals);
RVM_SHARED(nucleus_vals);
RVM_SHARED(assign_acoustic_vals);
RVM_SHARED(generate_acoustic_vals);

}  // namespace enus61
