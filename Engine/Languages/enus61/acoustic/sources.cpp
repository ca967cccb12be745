// The English source and amplitude rules of the acoustic stage: the
// aspiration of an h, the voice bar of voiced stops, the breathiness of
// female voices and the glottal stop (the voicing contour of nasals, the
// frication contour of sibilants, the reduction of aspiration and frication
// by breathiness and the release of final voiced stops and nasals are the
// common folder's, common/acoustic/sources.cpp).
#include <cstdint>
#include <span>

#include "Engine/Languages/common/acoustic/source_steps.h"
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_values.h"

namespace enus61 {
namespace acoustic {
namespace {

using lang_common::acoustic::source_steps::first_row;
using lang_common::acoustic::source_steps::k;
using lang_common::acoustic::source_steps::voicing;
using rvm::Real;

#define H_AMP_COLUMNS(C) C(value, base) C(value, breath)
#define H_AMP_ROWS(R)             \
  R(before_y, "before_y")         \
  R(before_A, "before_A")         \
  R(before_low, "before_low")     \
  R(before_front, "before_front") \
  R(other, "other")
RVM_TABLE(HAmps, H_AMP_COLUMNS, H_AMP_ROWS);

#define H_AMPS_USES(X) \
  X(Stream, phone, "phone") \
  X(Text, con_y, "con_y") \
  X(Value, named_A, "phone.name=A") \
  X(Value, low, "phone.place_of_artic=low") \
  X(Value, front, "phone.backness=front") \
  X(Value, named_y, "phone.name=y") \
  X(Value, named_H, "phone.name=H") \
  X(Field, stress, "phone.stress") \
  X(TokenField, tract, "klatt_settings.vocal_tract") \
  X(Short, breath_factor, "breath_factor") \
  X(Short, aspiration, "AH_aspiration") \
  X(Table<HAmps>, amps, "h_amps")
RVM_USES(HAmpsUses, H_AMPS_USES);

// The aspiration of an h standing at the position, by the phone it
// precedes.
bool do_eng_h_amps(rvm::Rule& r, const HAmpsUses& u, rvm::PtrVar at) {
  const auto next = [&] { return r.scan(at, u.phone, rvm::rightwards) && r.token_next(u.phone); };
  const HAmps::Row rows[] = {HAmps::before_y, HAmps::before_A, HAmps::before_low, HAmps::before_front, HAmps::other};
  const HAmps::Row row = rows[first_row([&] { return next() && r.text(u.phone, u.con_y); }, [&] { return next() && r.is(u.named_A); },
                            [&] { return next() && r.is(u.low); },
                            [&] { return next() && (r.is(u.front) || r.is(u.named_y) || r.is(u.named_H)); })];
  const HAmps::Values& v = u.amps[row];
  int32_t ah = (Real(v.base) - Real(v.breath) * k(1000) * Real(u.breath_factor.get(r))).to_int();
  if (next() && r.field_eq(u.stress, 0)) ah -= 3;
  if (u.tract.get(r) == 1) ah -= 2;
  return u.aspiration.set(r, ah);
}

#define DO_H_USES(X) \
  X(Short, language, "current_language") \
  X(Short, english, "lang_english") \
  X(Rule, eng, "do_eng_h_amps")
RVM_USES(DoHUses, DO_H_USES);

bool do_h_amps(rvm::Rule& r, const DoHUses& u, rvm::PtrVar at) {
  if (u.language.get(r) == u.english.get(r)) r.call(u.eng, at);
  return true;
}

#define WORD_H_USES(X) \
  X(Stream, phone, "phone") \
  X(Ptr, word_scan, "word_scan_ptr") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, h_left, "h_left_ptr") \
  X(Real, prev_end, "prev_seg_end_time") \
  X(Real, start, "seg_start_time") \
  X(Short, aspiration, "AH_aspiration") \
  X(Short, AH_track, "AH_track") \
  X(Rule, do_h_amps, "do_h_amps") \
  X(Rule, doAF, "doAF")
RVM_USES(WordHUses, WORD_H_USES);
// The British form: the span's left pointer is the end of the phone before
// (the start of the transition stretch in front of the h, reached over
// marks only), and the aspiration goes to the program's own interval
// writer, which counts a value its track refuses.
#define WORD_H_UK_USES(X) \
  WORD_H_USES(X) \
  X(Rule, add_interval, "addStreamArraySsVal")
RVM_USES(WordHUkUses, WORD_H_UK_USES);
// The German form: the British one, with the h's silence written through
// the program's own voicing rule, which offers each span to the /r/
// source before the kernel writes it.
#define WORD_H_GERMAN_USES(X) \
  WORD_H_UK_USES(X) \
  X(Rule, doAV, "doAV")
RVM_USES(WordHGermanUses, WORD_H_GERMAN_USES);

// An h that begins the word, before the current phone: unvoiced, without
// frication, aspirated over the time before the phone.
template <class U>
bool word_initial_h(rvm::Rule& r, const U& u) {
  constexpr bool british = requires { u.add_interval; };
  r.call(u.do_h_amps, u.word_scan);
  if constexpr (british) {
    r.pointer_over_marks(u.left, u.phone, rvm::leftwards, u.h_left);
  } else {
    rvm::set_var_word(u.h_left.cell(r), static_cast<int32_t>(u.left.get(r)));
    if (r.scan(u.left, u.phone, rvm::leftwards) && r.token_next(u.phone) && r.over_token()) r.keep_scan(u.h_left);
  }
  const rvm::ShortVar zero = r.short_local(0);
  if constexpr (requires { u.doAV; }) {
    r.call(u.doAV, zero, u.prev_end, u.start, u.h_left, u.left);
  } else {
    voicing(r, zero, u.prev_end, u.start, u.h_left, u.left);
  }
  r.call(u.doAF, zero, u.prev_end, u.start, u.h_left, u.left);
  if constexpr (british) {
    const rvm::IntVar track = r.int_local(u.AH_track.get(r)), value = r.int_local(u.aspiration.get(r));
    const rvm::RealVar from = r.real_local(u.prev_end.get(r)), to = r.real_local(u.start.get(r));
    r.call(u.add_interval, track, value, from, to);
  } else {
    r.submit_interval(u.AH_track.get(r), u.aspiration.get(r), u.prev_end.get(r).word(), u.start.get(r).word());
  }
  return true;
}

#define VOICE_BAR_USES(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Value, fric, "phone.manner_of_artic=fric") \
  X(Value, stop, "phone.manner_of_artic=stop") \
  X(Value, nas, "phone.manner_of_artic=nas") \
  X(Value, voiceless, "phone.voicing=~voic") \
  X(Text, nasal_n, "nasal_n") \
  X(Text, stop_d, "stop_d") \
  X(Short, num_formants, "num_formants") \
  X(Short, TL, "TL_target") \
  X(Short, AV, "AV_target")
RVM_USES(VoiceBarUses, VOICE_BAR_USES);

// Whether a voiced stop's closure carries a voice bar, and how strong.
bool do_voice_bar(rvm::Rule& r, const VoiceBarUses& u) {
  const auto prev = [&] { return r.scan(u.left, u.phone, rvm::leftwards) && r.token_next(u.phone); };
  const auto next = [&] { return r.scan(u.right, u.phone, rvm::rightwards) && r.token_next(u.phone); };
  const auto self = [&] { return r.scan(u.left, u.phone, rvm::rightwards) && r.token_next(u.phone); };
  if (!prev() || r.is(u.fric)) return true;
  if (prev() && r.is(u.voiceless) && r.is(u.stop)) return true;
  if (next() && r.is(u.fric)) return true;
  if (prev() && r.text(u.phone, u.nasal_n) && self() && r.text(u.phone, u.stop_d)) return true;
  u.TL.set(r, 35);
  return u.AV.set(r, u.num_formants.get(r) == 3 || (prev() && r.is(u.nas)) ? 35 : 20);
}

#define BREATHINESS_COLUMNS(C) C(value, TL) C(value, TL_bound) C(value, AH) C(value, AH_bound)
#define BREATHINESS_ROWS(R) \
  R(u_or_r, "u_or_r")       \
  R(back, "back")           \
  R(A, "A")                 \
  R(front, "front")         \
  R(n, "n")                 \
  R(other, "other")
RVM_TABLE(Breathiness, BREATHINESS_COLUMNS, BREATHINESS_ROWS);

#define BREATHY_USES(X) \
  X(Stream, phone, "phone") \
  X(Stream, inton_phr, "inton_phr") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Ptr, phrase, "phrase_ptr") \
  X(Value, named_u, "phone.name=u") \
  X(Value, named_R, "phone.name=R") \
  X(Value, named_r, "phone.name=r") \
  X(Value, named_c, "phone.name=c") \
  X(Value, named_A, "phone.name=A") \
  X(Value, named_y, "phone.name=y") \
  X(Value, named_n, "phone.name=n") \
  X(Value, named_X, "phone.name=X") \
  X(Value, named_x, "phone.name=x") \
  X(Value, back, "phone.backness=back") \
  X(Value, front, "phone.backness=front") \
  X(Value, nas, "phone.manner_of_artic=nas") \
  X(Field, stress, "phone.stress") \
  X(Value, period, "inton_phr.type=.") \
  X(Streams, phrase_edge, "phrase_edge") \
  X(Streams, word_edge, "word_edge") \
  X(Short, breath_factor, "breath_factor") \
  X(Short, breath_level, "breath_level") \
  X(Short, TL, "TL_target") \
  X(Short, AH, "AH_target") \
  X(Short, AV_nucleus, "AV_nucleus") \
  X(Short, AV_adjust, "AV_nucleus_adjust") \
  X(Short, TL_done, "breathy_TL_done") \
  X(Short, AH_done, "breathy_AH_done") \
  X(Table<Breathiness>, breathiness, "female_breathiness")
RVM_USES(BreathyUses, BREATHY_USES);

// The breathiness of a vowel or sonorant of a female voice.
bool adjust_eng_female_breathiness(rvm::Rule& r, const BreathyUses& u) {
  const auto self = [&] { return r.scan(u.left, u.phone, rvm::rightwards) && r.token_next(u.phone); };
  const auto next = [&] { return r.scan(u.right, u.phone, rvm::rightwards) && r.token_next(u.phone); };
  using B = Breathiness;
  const B::Row rows[] = {B::u_or_r, B::back, B::A, B::front, B::n, B::other};
  const B::Row row = rows[first_row([&] { return self() && (r.is(u.named_u) || r.is(u.named_R) || r.is(u.named_r)); },
                            [&] { return self() && r.is(u.back) && !r.is(u.named_c); },
                            [&] { return self() && r.is(u.named_A); },
                            [&] { return self() && (r.is(u.front) || r.is(u.named_y)); },
                            [&] { return self() && r.is(u.named_n); })];
  const B::Values& v = u.breathiness[row];
  const int16_t bf = u.breath_factor.get(r), bl = u.breath_level.get(r);
  // A value whose condition does not hold is left as it was.
  if (v.TL_bound == rvm::kNoValue || bf >= v.TL_bound) u.TL.set(r, static_cast<int16_t>(bf + v.TL));
  if (v.AH_bound == rvm::kNoValue || bl >= v.AH_bound) u.AH.set(r, static_cast<int16_t>(bl + v.AH));
  if (row == B::back) {
    u.AV_nucleus.set(r, static_cast<int16_t>(u.AV_nucleus.get(r) - 1));
    u.AV_adjust.set(r, static_cast<int16_t>(u.AV_adjust.get(r) - 1));
  }
  if (self() && (r.field_eq(u.stress, 0) || r.is(u.named_X) || r.is(u.named_x))) {
    if (u.TL.get(r) >= 1) u.TL.set(r, static_cast<int16_t>(u.TL.get(r) + 1));
    if (u.AH.get(r) >= 1) u.AH.set(r, static_cast<int16_t>(u.AH.get(r) + 3));
  }
  // Before the end of a statement the breath fades less.
  if (r.synced(u.right, u.phrase_edge) && r.scan(u.phrase, u.inton_phr, rvm::rightwards) && r.token_next(u.inton_phr) &&
      r.is(u.period) && u.AH.get(r) >= 4)
    u.AH.set(r, static_cast<int16_t>(u.AH.get(r) - 4));
  if (self() && (r.is(u.front) || r.is(u.named_y)) && !r.synced(u.right, u.word_edge) && next() && r.is(u.nas))
    u.TL.set(r, static_cast<int16_t>(u.TL.get(r) + 1));
  u.TL_done.set(r, 1);
  return u.AH_done.set(r, 1);
}

#define GLOT_STOP_USES(X) \
  X(Ptr, left, "seg_left_ptr") \
  X(Streams, phrase_edge, "phrase_edge") \
  X(Short, AV_default, "AV_word_default") \
  X(Short, glot_stop_AV, "glot_stop_AV") \
  X(Short, F1_start, "F1_start") \
  X(Rule, vel_locus, "eng_vel_Fv")
RVM_USES(GlotStopUses, GLOT_STOP_USES);

bool eng_glot_stop(rvm::Rule& r, const GlotStopUses& u) {
  u.glot_stop_AV.set(r, static_cast<int16_t>(u.AV_default.get(r) / 3));
  // A glottal stop that opens a phrase gets a velar-like onset.
  if (r.synced(u.left, u.phrase_edge)) {
    u.F1_start.set(r, 450);
    r.call(u.vel_locus);
  }
  return true;
}

}  // namespace
}  // namespace acoustic

using acoustic::adjust_eng_female_breathiness;
using acoustic::do_eng_h_amps;
using acoustic::do_h_amps;
using acoustic::do_voice_bar;
using acoustic::eng_glot_stop;

RVM_SHARED(do_eng_h_amps);
RVM_SHARED(do_h_amps);
RVM_SHARED_AS(word_initial_h, acoustic::word_initial_h<acoustic::WordHUses>);
// The British form, which the UK program binds in its row of the rule.
RVM_SHARED_DECL(word_initial_h_uk);
constexpr ::rvm::SharedRule word_initial_h_uk_rule =
    ::rvm::shared_rule<acoustic::word_initial_h<acoustic::WordHUkUses>>("word_initial_h");
// The German form, which the German program binds in its row.
RVM_SHARED_DECL(word_initial_h_german);
constexpr ::rvm::SharedRule word_initial_h_german_rule =
    ::rvm::shared_rule<acoustic::word_initial_h<acoustic::WordHGermanUses>>("word_initial_h");
RVM_SHARED(do_voice_bar);
RVM_SHARED(adjust_eng_female_breathiness);
RVM_SHARED(eng_glot_stop);

}  // namespace enus61
