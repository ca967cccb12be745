// The source rules of the acoustic stage: the frication amplitude of a
// segment, the voice bar of a closure and the tilt of a trill.
#include <cstdint>
#include <string>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace eses61::sources {
namespace {

#define FRICATION_POINT_COLUMNS(C) C(value, placement)
#define FRICATION_POINT_ROWS(R) R(at_phone_end, "at_phone_end")
RVM_TABLE(FricationPoint, FRICATION_POINT_COLUMNS, FRICATION_POINT_ROWS);

#define DO_AF_USES(X)                                                                                           \
  X(Ptr, phone_end, "curr_phone_end") X(Real, end_time, "curr_end_time") X(Short, track, "AF_track")          \
  X(Int, refused, "af_refused") X(Rule, point, "addStreamArrayPtVal") X(Rule, interval, "addStreamArraySsVal") \
  X(Table<FricationPoint>, placement, "frication_point")
RVM_USES(DoAFUses, DO_AF_USES);

// One frication value: a point at the end of the phone in hand when both
// marks are that end, else over the interval. A value the track refuses is
// lost, but the callers go on as if it were written: it is counted and
// named once a run.
bool doAF(rvm::Rule& r, const DoAFUses& u, rvm::ShortVar value, rvm::RealVar start, rvm::RealVar end,
          rvm::PtrVar from, rvm::PtrVar to) {
  const uint32_t a = rvm::var_pointer(from.at), b = rvm::var_pointer(to.at);
  bool written;
  if (a != 0 && a == b && a == u.phone_end.get(r)) {
    const rvm::ShortVar placement = r.short_local(u.placement[FricationPoint::at_phone_end].placement);
    written = r.call(u.point, u.track, value, u.end_time, placement, u.phone_end);
  } else {
    written = r.call(u.interval, u.track, value, start, end);
  }
  if (!written && !r.error_raised()) {
    u.refused.set(r, u.refused.get(r) + 1);
    r.native(+[](void* in) { return rvm::note_once(in, "a frication value the AF track refused was lost") ? 1 : 0; });
  }
  return true;
}

#define VOICE_BAR_COLUMNS(C) C(value, AV) C(value, TL)
#define VOICE_BAR_ROWS(R) R(bar, "bar") R(full_bar, "full_bar") R(closure, "closure")
RVM_TABLE(VoiceBar, VOICE_BAR_COLUMNS, VOICE_BAR_ROWS);

#define VOICE_BAR_USES(X)                                                                                        \
  X(Stream, phone, "phone") X(Ptr, left, "curr_phone_start") X(Ptr, right, "curr_phone_end")                   \
  X(Value, fric, "phone.manner_of_artic=fric") X(Value, stop, "phone.manner_of_artic=stop")                    \
  X(Value, nas, "phone.manner_of_artic=nas") X(Value, voiceless, "phone.voicing=~voic")                        \
  X(Text, L13, "voice_bar.L13") X(Text, L14, "voice_bar.L14") X(Short, num_formants, "num_formants")           \
  X(Short, TL, "TL_target") X(Short, AV, "AV_target") X(Table<VoiceBar>, levels, "voice_bar")
RVM_USES(VoiceBarUses, VOICE_BAR_USES);

// Whether the closure of the phone in hand carries a voice bar, and how
// strong: none after a fricative or a voiceless stop, before a fricative,
// or once the pair L13 L14 has stood anywhere before it.
bool do_voice_bar(rvm::Rule& r, const VoiceBarUses& u) {
  const uint32_t start = u.left.get(r);
  if (start == 0) return true;
  const uint32_t prev = r.token_before(start, u.phone.number);
  if (r.token_is(prev, u.fric) || (r.token_is(prev, u.voiceless) && r.token_is(prev, u.stop))) return true;
  const uint32_t end = u.right.get(r);
  if (end != 0 && r.token_is(r.token_after(end, u.phone.number), u.fric)) return true;
  rvm::Walk walk = r.walk();
  for (uint32_t first = prev, second = r.token_after(start, u.phone.number); first != 0;
       second = first, first = r.token_before(rvm::tok_left(first), u.phone.number)) {
    walk.step();
    if (r.token_named(first, u.L13) && r.token_named(second, u.L14)) return true;
  }
  u.TL.set(r, u.levels[VoiceBar::bar].TL);
  const bool full = u.num_formants.get(r) == 3 || r.token_is(prev, u.nas);
  return u.AV.set(r, full ? u.levels[VoiceBar::full_bar].AV : u.levels[VoiceBar::bar].AV);
}

#define SPAN_VOICE_BAR_USES(X) X(Short, av, "av_val") X(Short, tl, "tl_val") X(Table<VoiceBar>, levels, "voice_bar")
RVM_USES(SpanVoiceBarUses, SPAN_VOICE_BAR_USES);

// A voiced stop's closure as the consonant rules voice it.
bool do_span_voice_bar(rvm::Rule& r, const SpanVoiceBarUses& u) {
  u.av.set(r, u.levels[VoiceBar::closure].AV);
  return u.tl.set(r, u.levels[VoiceBar::closure].TL);
}

#define TRILL_TILT_COLUMNS(C) C(value, bound) C(value, add)
#define TRILL_TILT_ROWS(R) R(high, "high") R(mid, "mid")
RVM_TABLE(TrillTilt, TRILL_TILT_COLUMNS, TRILL_TILT_ROWS);

#define TRILL_USES(X)                                                                                             \
  X(Short, f4, "f4_left") X(Short, default_tl, "default_tl") X(Short, tl, "tl_val") X(Short, tl_set, "tl_set")  \
  X(Short, track, "TL_track") X(Real, start, "seg_start_time") X(Real, end, "time_ref_ms")                      \
  X(Rule, interval, "addStreamArraySsVal") X(Table<TrillTilt>, tilt, "trill_tilt")
RVM_USES(TrillUses, TRILL_USES);

// A trill's tilt over the word's, steeper the higher its F4 starts.
bool add_TL_to_trill(rvm::Rule& r, const TrillUses& u) {
  const int16_t f4 = u.f4.get(r);
  const auto& t = u.tilt;
  const int16_t add = f4 >= t[TrillTilt::high].bound || f4 == -1 ? t[TrillTilt::high].add
                      : f4 >= t[TrillTilt::mid].bound            ? t[TrillTilt::mid].add
                                                                 : 0;
  u.tl.set(r, static_cast<int16_t>(u.default_tl.get(r) + add));
  if (!r.call(u.interval, u.track, u.tl, u.start, u.end)) return false;
  return u.tl_set.set(r, 1);
}

}  // namespace

RVM_SHARED_LOCALS(doAF, 2);
RVM_SHARED(do_voice_bar);
RVM_SHARED(do_span_voice_bar);
RVM_SHARED(add_TL_to_trill);

}  // namespace eses61::sources
