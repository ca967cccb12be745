// The speech stage's duration steps that programs of several languages
// bind: the order of a syllable's phone durations, the acoustic nucleus
// over the voiced transitions, the scaling of transitions, the syllable's
// times, the burst of a stop, the h folded into the phone after it, and
// the focus stretch of a nucleus.
#include "Engine/Languages/common/speech/consonant_context.h"
#include "Engine/Languages/common/speech/focus.h"
#include "Engine/Languages/common/speech/speech_rules.h"
#include "Engine/Runtime/chart/rvm_dur.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common::speech {

// assign_phone_durs(): the onset, the coda, then the nucleus.
#define PHONE_DURS_USES(X)             \
  X(Ptr, nuc_start, "nuc_start_ptr")   \
  X(Ptr, nuc_end, "nuc_end_ptr")       \
  X(Ptr, syll_start, "syll_start_ptr") \
  X(Ptr, syll_end, "syll_end_ptr")     \
  X(Rule, cons, "assign_cons_durs")    \
  X(Rule, nuc, "assign_nuc_durs")
RVM_USES(PhoneDursUses, PHONE_DURS_USES);

bool assign_phone_durs(rvm::Rule& r, const PhoneDursUses& u) {
  r.call(u.cons, u.syll_start, u.nuc_start);
  r.call(u.cons, u.nuc_end, u.syll_end);
  r.call(u.nuc);
  return true;
}
RVM_SHARED(assign_phone_durs);

// find_acoustic_nuc(): the nucleus widened over the voiced transitions on
// either side; between two vowels the transition is shared when both are
// stressed or both unstressed (in English; with kShareAlways, as the
// Spanish programs bind it, between any two vowels).
#define ACOUSTIC_USES(X)                         \
  X(Stream, phone, "phone")                      \
  X(Stream, ms, "Ms")                            \
  X(Field, stress, "phone.stress")               \
  X(Value, vow, "phone.class=vow")               \
  X(Value, tvoic, "phone.transition=tvoic")      \
  X(Ptr, nuc_start, "nuc_start_ptr")             \
  X(Ptr, nuc_end, "nuc_end_ptr")                 \
  X(Ptr, ac_start, "ac_nuc_start_ptr")           \
  X(Ptr, ac_end, "ac_nuc_end_ptr")               \
  X(Ptr, prev_ac_end, "prev_ac_nuc_end_ptr")     \
  X(Ptr, trans_end, "trans_end_ptr")             \
  X(Short, carry, "vowel_hiatus_carry")          \
  X(Short, rescale, "rescale_final_trans")       \
  X(Rule, scale_final, "scale_word_final_trans")
RVM_USES(AcousticUses, ACOUSTIC_USES);

template <bool kShareAlways>
bool find_acoustic_nuc(rvm::Rule& r, const AcousticUses& u) {
  const rvm::PtrVar at = r.ptr_local();
  auto copy = [&](const rvm::use::Ptr& to, const auto& from) {
    rvm::set_var_word(to.cell(r), static_cast<int32_t>(from.get(r)));
  };
  // 1. the start
  if (u.carry.get(r) != 0) {
    copy(u.ac_start, u.prev_ac_end);
    u.carry.set(r, 0);
  } else {
    copy(u.ac_start, u.nuc_start);
    if (r.scan(u.nuc_start, u.phone, rvm::leftwards) && r.over_mark() && r.keep_scan(at) &&
        r.token_next(u.phone) && r.is(u.tvoic))
      copy(u.ac_start, at);
  }
  // 2. the end
  copy(u.ac_end, u.nuc_end);
  const bool voiced_last = r.scan(u.nuc_end, u.phone, rvm::leftwards) && r.token_next(u.phone) && r.is(u.tvoic);
  if (voiced_last && r.scan(u.nuc_end, u.phone, rvm::rightwards) && r.over_mark() &&
      r.keep_scan(u.trans_end)) {
    if (r.token_next(u.phone) && r.is(u.vow)) {
      u.carry.set(r, 1);
      const bool next_stressed = !r.field_eq(u.stress, 0);
      const bool stressed = r.scan(u.nuc_start, u.phone, rvm::rightwards) && r.token_next(u.phone) && !r.field_eq(u.stress, 0);
      const rvm::IntVar ms = r.int_local();
      r.duration(u.ms, u.nuc_end, u.trans_end, ms);
      if ((kShareAlways || stressed == next_stressed) && ms.get() >= 2) {
        ms.set(r, ms.get() / 2);
        r.load_left(u.nuc_end);
        r.native(lpta_loadv, u.ms, ms.at);
        r.keep_left(u.ac_end);
      }
    } else {
      copy(u.ac_end, u.trans_end);
    }
  }
  if (u.rescale.get(r) == 1) r.call(u.scale_final);
  return true;
}
RVM_SHARED_DECL(find_acoustic_nuc);
constexpr ::rvm::SharedRule find_acoustic_nuc_rule = ::rvm::shared_rule<find_acoustic_nuc<false>, 2>("find_acoustic_nuc");
RVM_SHARED_DECL(find_acoustic_nuc_any_stress);
constexpr ::rvm::SharedRule find_acoustic_nuc_any_stress_rule =
    ::rvm::shared_rule<find_acoustic_nuc<true>, 2>("find_acoustic_nuc");

// scale_transdur(from, to, factor): the span's duration times factor
// percent, whole ms, at least 1, assigned to the span in proportion.
#define SCALE_USES(X) X(Stream, ms, "Ms")
RVM_USES(ScaleUses, SCALE_USES);

bool scale_transdur(rvm::Rule& r, const ScaleUses& u, rvm::PtrVar from, rvm::PtrVar to, rvm::IntVar factor) {
  const rvm::IntVar ms = r.int_local();
  int32_t n = static_cast<int32_t>(int64_t{r.duration(u.ms, from, to, ms)} * factor.get() / 100);
  if (n <= 0) n = 1;
  ms.set(r, n);
  return r.set_duration(u.ms, from, to, ms);
}
RVM_SHARED_LOCALS(scale_transdur, 2);

// scale_word_final_trans(): the transitions at the word's end rescaled to
// the voices' stretch factors.
#define FINAL_TRANS_USES(X)                \
  X(Stream, phone, "phone")                \
  X(Ptr, word_end, "word_end_ptr")         \
  X(Ptr, nuc_end, "nuc_end_ptr")           \
  X(Ptr, ac_end, "ac_nuc_end_ptr")         \
  X(Ptr, trans_end, "trans_end_ptr")       \
  X(Real, cur, "cur_stretch_fac")          \
  X(Real, next, "next_stretch_fac")        \
  X(Short, rescale, "rescale_final_trans") \
  X(Rule, scale, "scale_transdur")
RVM_USES(FinalTransUses, FINAL_TRANS_USES);

bool scale_word_final_trans(rvm::Rule& r, const FinalTransUses& u) {
  const rvm::PtrVar q = r.ptr_local();
  const rvm::IntVar fac = r.int_local();
  const bool span = r.scan(u.word_end, u.phone, rvm::rightwards) && r.over_mark() &&
                    r.keep_scan(q);
  auto scale_final = [&] {
    fac.set(r, u.next.get(r).to_int());
    if (span) r.call(u.scale, u.word_end, q, fac);
  };
  if (r.same(u.word_end, u.nuc_end)) {
    scale_final();
  } else {
    if (!r.same(u.nuc_end, u.ac_end)) {
      fac.set(r, u.cur.get(r).to_int());
      r.call(u.scale, u.nuc_end, u.ac_end, fac);
    }
    if (!r.same(u.ac_end, u.trans_end)) scale_final();
  }
  u.rescale.set(r, 0);
  return true;
}
RVM_SHARED_LOCALS(scale_word_final_trans, 3);

// set_syll_offset_vals(): the syllable's start time and its end, a whole
// number of ms later.
#define OFFSETS_USES(X)                \
  X(Stream, ms, "Ms")                  \
  X(Ptr, time_ref_ptr, "time_ref_ptr") \
  X(Ptr, syll_start, "syll_start_ptr") \
  X(Ptr, syll_end, "syll_end_ptr")     \
  X(Real, time_ref, "time_ref")        \
  X(Real, start, "syll_start_time")    \
  X(Real, end, "syll_end_time")
RVM_USES(OffsetsUses, OFFSETS_USES);

bool set_syll_offset_vals(rvm::Rule& r, const OffsetsUses& u) {
  const rvm::IntVar ms = r.int_local();
  auto span_ms = [&](const rvm::use::Ptr& a, const rvm::use::Ptr& b) { return r.duration(u.ms, a, b, ms); };
  u.start.set(r, u.time_ref.get(r) + rvm::Real(span_ms(u.time_ref_ptr, u.syll_start)));
  u.end.set(r, u.start.get(r) + rvm::Real(span_ms(u.syll_start, u.syll_end)));
  return true;
}
RVM_SHARED_LOCALS(set_syll_offset_vals, 1);

// insert_burst_dur(): the burst, a segment of its own from a new mark of
// the Ms stream to the stop's end; the stop's phone records its length.
#define BURST_USES(X)                    \
  X(Stream, ms, "Ms")                    \
  X(Field, duration, "phone.duration")   \
  X(Ptr, phone_start, "phone_start_ptr") \
  X(Ptr, phone_end, "phone_end_ptr")     \
  X(Ptr, burst_start, "burst_start_ptr") \
  X(Short, burst_dur, "burst_dur")       \
  X(Short, burst_kind, "seg_kind_burst") \
  X(Rule, insert_dur, "insert_dur")
RVM_USES(BurstUses, BURST_USES);

bool insert_burst_dur(rvm::Rule& r, const BurstUses& u) {
  // The mark: on the Ms stream, right before the stop's end; the segment
  // the burst gets is the only token after it.
  r.new_mark_before(u.ms, u.phone_end, u.burst_start);
  const rvm::RealVar ms = r.real_local(rvm::Real(u.burst_dur.get(r)));
  r.call(u.insert_dur, ms, u.burst_start, u.phone_end, u.burst_kind);
  return r.mark(u.duration, u.burst_dur.get(r), u.phone_start, u.phone_end);
}
RVM_SHARED_LOCALS(insert_burst_dur, 1);

#define H_DUR_ROWS(R)                                                                                        \
  R(no_word, "no_word")                                                                                      \
  R(stressed, "stressed")                                                                                    \
  R(reduced_word, "reduced_word")                                                                            \
  R(otherwise, "otherwise")
RVM_TABLE(HDur, CONS_MS_COLUMN, H_DUR_ROWS);

// get_h_dur(from, to, dur): the h by the stress of the phone after it and
// of its word; from is not read.
#define H_DUR_USES(X)                       \
  X(Stream, phone, "phone")                 \
  X(Stream, word_stream, "word")            \
  X(Field, stress, "phone.stress")          \
  X(Field, word_level, "word.stress_level") \
  X(Short, language, "current_language")    \
  X(Short, german, "lang_german")           \
  X(Table<HDur>, h_ms, "h_dur_ms")
RVM_USES(HDurUses, H_DUR_USES);

// The Finnish form: while Finnish is in force an h doubled before the
// phone after, and an h after a stressed phone, come first.
#define FIN_H_DUR_ROWS(R) R(double_h, "double_h") R(after_stressed, "after_stressed")
RVM_TABLE(FinHDur, CONS_MS_COLUMN, FIN_H_DUR_ROWS);
#define FINNISH_H_DUR_USES(X)               \
  H_DUR_USES(X)                             \
  X(Short, finnish, "lang_finnish")         \
  X(Value, double_h, "phone.after=hh")      \
  X(Table<FinHDur>, fin_h_ms, "fin_h_dur_ms")
RVM_USES(FinnishHDurUses, FINNISH_H_DUR_USES);

template <class U>
bool get_h_dur(rvm::Rule& r, const U& u, rvm::PtrVar, rvm::PtrVar to, rvm::IntVar dur) {
  const rvm::PtrVar word = r.ptr_local();
  const auto& H = u.h_ms;
  if constexpr (requires { u.fin_h_ms; }) {
    if (u.language.get(r) == u.finnish.get(r) && to.get() != 0) {
      if (r.scan(to, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone) && r.is(u.double_h))
        return dur.set(r, u.fin_h_ms[FinHDur::double_h].ms);
      if (r.scan(to, u.phone, rvm::leftwards, rvm::unfenced) && r.token_next(u.phone) && r.field_eq(u.stress, 1))
        return dur.set(r, u.fin_h_ms[FinHDur::after_stressed].ms);
    }
  }
  // 1. the word at or before to
  uint32_t token = 0;
  if (to.get() != 0 && r.pointer_to_context_if_any(to, u.word_stream, rvm::leftwards, word))
    token = r.step(word.get(), u.word_stream);
  if (!rvm::is_token(token)) return dur.set(r, H[HDur::no_word].ms);
  const int32_t level = r.field(token, u.word_level);
  // 2. a stressed phone in a stressed word
  const bool stressed = r.scan(to, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone) &&
                        r.field_eq(u.stress, 1);
  if (stressed && level > 0) return dur.set(r, H[HDur::stressed].ms);
  // 3.
  if (level < 0) return u.language.get(r) == u.german.get(r) ? true : dur.set(r, H[HDur::reduced_word].ms);
  return dur.set(r, H[HDur::otherwise].ms);
}
extern const rvm::SharedRule get_h_dur_rule = rvm::shared_rule<get_h_dur<HDurUses>, 2>("get_h_dur");
namespace finnish_form {
extern const rvm::SharedRule get_h_dur_rule = rvm::shared_rule<get_h_dur<FinnishHDurUses>, 2>("get_h_dur");
}  // namespace finnish_form

// stretch_focus(value): the body in focus.h.
RVM_USES(FocusUses, STRETCH_FOCUS_USES);

bool stretch_focus(rvm::Rule& r, const FocusUses& u, rvm::RealVar value) { return stretch_value(r, u, value); }
RVM_SHARED(stretch_focus);

}  // namespace lang_common::speech
