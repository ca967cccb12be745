// The acoustic stage's driver: once per syllable it walks the syllable's
// phones; each phone's times are fixed, its segment is reset and given its
// targets by the nucleus or consonant rules, and everything up to its end
// is handed to the synthesizer, so audio leaves phone by phone. At a word's
// first syllable the voice is read again, so a voice annotation before the
// word is heard from its first phone. The German form speaks an h that
// begins a word over the gap before the word's first phone.
#include "Engine/Languages/common/acoustic/acoustic_rules.h"

#include <cstdint>

#include "Engine/Languages/common/acoustic/phone_walk.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common::acoustic {
namespace {

#define GENERATE_USES(X) \
  X(Stream, phone, "phone") \
  X(Streams, word_edge, "word_stream") \
  X(Ptr, syll_start, "syll_start_ptr") \
  X(Ptr, syll_end, "syll_end_ptr") \
  X(Ptr, seg_start, "seg_left_ptr") \
  X(Ptr, seg_end, "seg_right_ptr") \
  X(Real, start_time, "seg_start_time") \
  X(Real, end_time, "seg_end_time") \
  X(Real, prev_end_time, "prev_seg_end_time") \
  X(Real, duration, "seg_dur") \
  X(Short, mode, "synth_mode") \
  X(Real, limit, "synth_time_limit") \
  X(Rule, klattparms, "set_klattparms") \
  X(Rule, word_defaults, "set_word_default_acoustic_vals") \
  X(Rule, init_syll, "init_syll_acoustic_vars") \
  X(Rule, offsets, "set_phone_offset_vals") \
  X(Rule, assign, "assign_acoustic_vals") \
  X(Short, position, "syll_position") \
  X(Short, pre_nucleus, "pre_nucleus") \
  X(Rule, synthesize, "synthesizeRange")
RVM_USES(GenerateUses, GENERATE_USES);
#define GENERATE_GERMAN_USES(X) \
  GENERATE_USES(X) \
  X(Value, after_h, "phone.after=h") \
  X(Ptr, word_scan, "word_scan_ptr") \
  X(Ptr, chart_start, "chart_start") \
  X(Ptr, sentence_start, "phrase_ref_ptr") \
  X(Ptr, prev_seg_right, "prev_seg_right_ptr") \
  X(Rule, word_initial_h, "word_initial_h")
RVM_USES(GenerateGermanUses, GENERATE_GERMAN_USES);

// Where the next phone token from a position begins: over the marks of the
// phone stream; 0 when no phone follows before the chart's end.
template <class P>
uint32_t before_next_phone(rvm::Rule& r, const P& from, int32_t phone, const rvm::PtrVar& at) {
  if (rvm::var_pointer(from.at) == 0 || !r.scan(from, phone, rvm::rightwards) || !r.token_next(phone)) return 0;
  r.up_to_token();
  r.keep_scan(at);
  return rvm::var_pointer(at.at);
}

template <class U>
bool generate_acoustic_vals(rvm::Rule& r, const U& u) {
  if (u.syll_start.get(r) == 0 || u.syll_end.get(r) == 0) return false;
  if (r.synced(u.syll_start, u.word_edge)) {
    r.call(u.klattparms);
    r.call(u.word_defaults);
  }
  r.call(u.init_syll);
  // Every syllable's phones come before its nucleus until the target rule
  // meets the nucleus's first phone.
  u.position.set(r, u.pre_nucleus.get(r));
  const rvm::PtrVar at = r.ptr_local(), last = r.ptr_local(), stop = r.ptr_local();
  rvm::set_var_word(last.at, static_cast<int32_t>(u.syll_end.get(r)));
  // The walk ends before the first phone of the next syllable.
  const uint32_t end = before_next_phone(r, last, u.phone, stop);
  rvm::set_var_word(at.at, static_cast<int32_t>(u.syll_start.get(r)));
  // The lead-in the speech stage times before an h that opens the
  // sentence lies before the sentence's first phone: counted as a gap from
  // the chart's start, the phone starts after it and the h is heard over it.
  if constexpr (requires { u.word_initial_h; })
    if (u.syll_start.get(r) == u.sentence_start.get(r))
      rvm::set_var_word(u.prev_seg_right.cell(r), static_cast<int32_t>(u.chart_start.get(r)));
  for (uint32_t left = before_next_phone(r, at, u.phone, at); left != 0 && left != end;
       left = before_next_phone(r, at, u.phone, at)) {
    if (r.error_raised()) return false;
    rvm::set_var_word(u.seg_start.cell(r), static_cast<int32_t>(left));
    if (!(r.scan(u.seg_start, u.phone, rvm::rightwards) && r.token_next(u.phone) && r.over_token() &&
          r.keep_scan(u.seg_end)))
      break;
    r.call(u.offsets);
    u.duration.set(r, u.end_time.get(r) - u.start_time.get(r));
    if constexpr (requires { u.word_initial_h; }) phone_walk::speak_word_initial_h(r, u, u.seg_start);
    r.call(u.assign);
    r.call(u.synthesize, u.mode, u.seg_start, u.seg_end, u.prev_end_time, u.end_time, u.limit);
    rvm::set_var_word(at.at, static_cast<int32_t>(u.seg_end.get(r)));
    // A phone past the syllable's end is the next syllable's.
    if (u.seg_end.get(r) == u.syll_end.get(r)) break;
  }
  return true;
}

}  // namespace

RVM_SHARED_DECL(generate_acoustic_vals);
constexpr ::rvm::SharedRule generate_acoustic_vals_rule =
    ::rvm::shared_rule<generate_acoustic_vals<GenerateUses>, 8>("generate_acoustic_vals");
RVM_SHARED_DECL(generate_acoustic_vals_german);
constexpr ::rvm::SharedRule generate_acoustic_vals_german_rule =
    ::rvm::shared_rule<generate_acoustic_vals<GenerateGermanUses>, 8>("generate_acoustic_vals");

}  // namespace lang_common::acoustic
