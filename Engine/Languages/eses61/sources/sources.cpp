// The source rules of the acoustic stage: the frication amplitude of a
// segment, the voice bar of a closure, the tilt of a trill, and the
// source of a sonorant and of a release.
#include <cstdint>
#include <string>

#include "Engine/Languages/eses61/sources/sources.h"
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

#define VOICE_BAR_USES(X)                                                                                      \
  X(Stream, phone, "phone") X(Ptr, left, "curr_phone_start") X(Ptr, right, "curr_phone_end")                   \
  X(Value, fric, "phone.manner_of_artic=fric") X(Value, stop, "phone.manner_of_artic=stop")                    \
  X(Value, nas, "phone.manner_of_artic=nas") X(Value, voiceless, "phone.voicing=~voic")                        \
  X(Text, phone_n, "voice_bar.n") X(Text, phone_d, "voice_bar.d") X(Short, num_formants, "num_formants")       \
  X(Short, TL, "TL_target") X(Short, AV, "AV_target") X(Table<VoiceBar>, levels, "voice_bar")
RVM_USES(VoiceBarUses, VOICE_BAR_USES);

// Whether the closure of the phone in hand carries a voice bar, and how
// strong: none after a fricative or a voiceless stop, before a fricative,
// or once the pair n d has stood anywhere before it.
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
    if (r.token_named(first, u.phone_n) && r.token_named(second, u.phone_d)) return true;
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


// ---------------------------------------------------------------------------
// The source of a sonorant and of a release.

#define VOICING_ONSET_COLUMNS(C) C(value, delay)
#define VOICING_ONSET_ROWS(R) R(after_voiced_stop, "after_voiced_stop") R(after_voiceless_stop, "after_voiceless_stop") \
  R(after_aspirated_stop, "after_aspirated_stop")
RVM_TABLE(VoicingOnset, VOICING_ONSET_COLUMNS, VOICING_ONSET_ROWS);

#define SON_AMPS_USES(X)                                                                                          \
  X(Stream, phone, "phone") X(Ptr, left, "seg_start") X(Ptr, right, "seg_end") X(Ptr, nuc_start, "nuc_start")   \
  X(Value, stop, "phone.manner_of_artic=stop") X(Value, voiced, "phone.voicing=voic")                          \
  X(Value, asp, "phone.transition=asp") X(Value, tvoic, "phone.transition=tvoic") X(Value, con, "phone.class=con") \
  X(Real, start, "seg_start_time") X(Real, end, "time_ref_ms") X(Real, next_end, "next_seg_end_time")          \
  X(Short, language, "language") X(Short, spanish, "span_lang") X(TokenField, breathi, "klatt_tok.breathi")    \
  X(TokenField, diplo, "klatt_tok.diplo") X(Short, av, "nuc_av") X(Short, av_end, "nuc_av_end")                \
  X(Short, cons_av, "av_val") X(Short, tl, "tl_val") X(Short, ah, "ah_val") X(Short, tl_set, "tl_set")           \
  X(Short, ah_set, "ah_set") X(Short, default_tl, "default_tl") X(Short, default_ah, "default_ah")               \
  X(Short, default_oq, "OQ_default") X(Short, nas_done, "nas_av_set") X(Short, a1f, "a1f_val")                  \
  X(Short, a2f, "a2f_val") X(Short, a3f, "a3f_val") X(Short, a4f, "a4f_val") X(Short, a5f, "a5f_val")           \
  X(Short, ab, "ab_val") X(Short, af, "af_val") X(Short, TL_track, "TL_track") X(Short, AH_track, "AH_track")     \
  X(Short, DI_track, "DI_track") X(Short, OQ_track, "OQ_track") X(Rule, nuc_AV, "get_nuc_AV")                    \
  X(Rule, doAV, "doAV") X(Rule, interval, "addStreamArraySsVal") X(Rule, fric_amps, "do_fric_amps")              \
  X(Table<VoicingOnset>, onset, "voicing_onset")
RVM_USES(SonAmpsUses, SON_AMPS_USES);

// The voicing, tilt and aspiration of a sonorant: a nucleus voiced from its
// onset (later after a voiceless or aspirated stop) to its end, another
// sonorant over the segment; then its frication, diplophonia and open
// quotient over the segment.
bool do_son_amps(rvm::Rule& r, const SonAmpsUses& u) {
  if (u.language.get(r) != u.spanish.get(r)) return true;
  const rvm::RealVar from = r.real_local(u.start.get(r)), to = r.real_local(u.end.get(r));
  const rvm::ShortVar value = r.short_local();
  const auto put = [&](const rvm::use::Short& track, int16_t v, const rvm::RealVar& a, const rvm::RealVar& b) {
    value.set(r, v);
    return r.call(u.interval, track, value, a, b);
  };
  bool ok = true;
  if (u.left.get(r) != 0 && u.left.get(r) == u.nuc_start.get(r)) {
    if (u.av.get(r) != 0) r.call(u.nuc_AV);
    const uint32_t prev = r.token_before(u.left.get(r), u.phone.number);
    if (r.token_is(prev, u.stop)) {
      using V = VoicingOnset;
      const V::Row row = r.token_is(prev, u.asp)       ? V::after_aspirated_stop
                         : r.token_is(prev, u.voiced) ? V::after_voiced_stop
                                                      : V::after_voiceless_stop;
      const rvm::Real onset = u.start.get(r) + rvm::Real(u.onset[row].delay);
      from.set(r, onset.word() < u.end.get(r).word() ? onset : u.end.get(r));
    }
    if (u.breathi.get(r) != 100) {
      value.set(r, u.av.get(r));
      ok = r.call(u.doAV, value, from, from, u.left, u.left) && ok;
      value.set(r, u.av_end.get(r));
      ok = r.call(u.doAV, value, to, to, u.right, u.right) && ok;
    }
  } else if (u.nas_done.get(r) == 0) {
    // Voicing carried into the next segment runs to that segment's end.
    const bool carried = r.scan(u.left, u.phone, rvm::rightwards) && r.token_next(u.phone) && r.is(u.con) &&
                         r.is(u.tvoic) && u.next_end.get(r).word() > u.end.get(r).word();
    const rvm::RealVar until = r.real_local(carried ? u.next_end.get(r) : u.end.get(r));
    value.set(r, u.cons_av.get(r));
    ok = r.call(u.doAV, value, from, until, u.left, u.right) && ok;
  }
  ok = put(u.TL_track, u.tl_set.get(r) == 1 ? u.tl.get(r) : u.default_tl.get(r), from, to) && ok;
  ok = put(u.AH_track, u.ah_set.get(r) == 1 ? u.ah.get(r) : u.default_ah.get(r), from, to) && ok;
  const rvm::RealVar seg_from = r.real_local(u.start.get(r));
  ok = r.call(u.fric_amps, u.a1f, u.a2f, u.a3f, u.a4f, u.a5f, u.ab, u.af, seg_from, to, u.left, u.right) && ok;
  ok = put(u.DI_track, static_cast<int16_t>(u.diplo.get(r)), seg_from, to) && ok;
  return put(u.OQ_track, u.default_oq.get(r), seg_from, to) && ok;
}

#define RELEASE_USES(X)                                                                                \
  X(Ptr, right, "seg_right_ptr") X(Real, end, "seg_end_time") X(Real, release_end, "release_end_time") \
  X(Real, next_end, "next_seg_end_time") X(Short, rel_ah, "rel_ah") X(Short, rel_av, "rel_av")        \
  X(Short, default_tl, "default_tl") X(Short, TL_track, "TL_track") X(Short, AH_track, "AH_track")    \
  X(Rule, doAV, "doAV") X(Rule, interval, "addStreamArraySsVal")
RVM_USES(ReleaseUses, RELEASE_USES);

// The view of the Portuguese and Italian programs: the same release
// without the word's tilt after it. Their sonorants write the tilt from
// their own voicing onset, which lies inside that stretch (a nucleus's
// from 1 ms after its acoustic start, where the consonant before it
// ends), so a tilt written over the next segment made every such onset
// lose its point.
#define UNTILTED_RELEASE_USES(X)                                                                     \
  X(Ptr, right, "seg_right_ptr") X(Real, end, "seg_end_time") X(Real, release_end, "release_end_time") \
  X(Real, next_end, "next_seg_end_time") X(Short, rel_ah, "rel_ah") X(Short, rel_av, "rel_av")        \
  X(Short, AH_track, "AH_track") X(Rule, doAV, "doAV") X(Rule, interval, "addStreamArraySsVal")
RVM_USES(UntiltedReleaseUses, UNTILTED_RELEASE_USES);

// A release from the end of the segment: to the end a final voiced release
// set, else over the next segment; voicing and aspiration when it is
// aspirated, the word's tilt in every case (where the view names it).
template <class U>
bool release(rvm::Rule& r, const U& u) {
  const rvm::Real end = u.end.get(r);
  const rvm::Real until = u.release_end.get(r).word() > end.word() ? u.release_end.get(r)
                          : u.next_end.get(r).word() > end.word()  ? u.next_end.get(r)
                                                                   : end;
  const rvm::RealVar from = r.real_local(end), to = r.real_local(until);
  const rvm::ShortVar value = r.short_local();
  bool ok = true;
  if (u.rel_ah.get(r) != 0) {
    value.set(r, u.rel_av.get(r));
    ok = r.call(u.doAV, value, from, to, u.right, u.right) && ok;
    value.set(r, u.rel_ah.get(r));
    ok = r.call(u.interval, u.AH_track, value, from, to) && ok;
  }
  if constexpr (requires { u.default_tl; }) {
    value.set(r, u.default_tl.get(r));
    ok = r.call(u.interval, u.TL_track, value, from, to) && ok;
  }
  return ok;
}

bool do_release(rvm::Rule& r, const ReleaseUses& u) { return release(r, u); }

}  // namespace

RVM_SHARED_LOCALS(doAF, 2);
RVM_SHARED(do_voice_bar);
RVM_SHARED(do_span_voice_bar);
RVM_SHARED(add_TL_to_trill);
RVM_SHARED_LOCALS(do_son_amps, 8);
RVM_SHARED_LOCALS(do_release, 4);
namespace untilted_form {
constexpr ::rvm::SharedRule do_release_rule = ::rvm::shared_rule<release<UntiltedReleaseUses>, 4>("do_release");
}  // namespace untilted_form

}  // namespace eses61::sources
