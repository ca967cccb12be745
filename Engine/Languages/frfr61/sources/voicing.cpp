// The voicing targets a voiced fricative or stop rule asks for: a voiced
// fricative loses its voicing before a voiceless obstruent and, at a word
// edge next to a voiceless phone, keeps it only as a point that falls to
// nothing by its end; a voiced stop's closure voicing and tilt follow its
// neighbours (a nasal carries it, an r after it strengthens it).
#include <cstdint>

#include "Engine/Languages/frfr61/sources/sources.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace frfr61::sources {
namespace {

// The phones around the segment: the one in hand, the one before and the
// one after (0 where there is none).
template <class U>
struct Around {
  uint32_t cur = 0, prev = 0, next = 0;
  Around(rvm::Rule& r, const U& u) {
    const uint32_t here = r.context(u.seg.get(r), u.phone);
    cur = here == 0 ? 0 : r.next_token(here, u.phone);
    prev = here == 0 ? 0 : r.token_before(here, u.phone);
    const uint32_t after = r.context(u.seg_end.get(r), u.phone);
    next = after == 0 ? 0 : r.next_token(after, u.phone);
  }
};

#define FRIC_AV_COLUMNS(C) C(value, AV)
#define FRIC_AV_ROWS(R) R(devoiced, "devoiced") R(before_P9, "before_P9")
RVM_TABLE(FricativeVoicing, FRIC_AV_COLUMNS, FRIC_AV_ROWS);

#define VOICE_FRIC_AV_USES(X)                      \
  X(Stream, phone, "phone")                        \
  X(Stream, word, "word")                          \
  X(Value, voiced, "phone.voicing=voic")           \
  X(Value, stop, "phone.manner_of_artic=stop")     \
  X(Value, fric, "phone.manner_of_artic=fric")     \
  X(Value, pause, "phone.name=#")                  \
  X(Text, P9, "acoustic.P9")                       \
  X(Ptr, seg, "seg_ptr")                           \
  X(Ptr, seg_end, "seg_end_ptr")                   \
  X(Real, end_time, "seg_end_time")                \
  X(Real, point_time, "av_point_time")             \
  X(Short, av, "av_target")                        \
  X(Table<FricativeVoicing>, levels, "fren_fricative_voicing")
RVM_USES(VoiceFricAVUses, VOICE_FRIC_AV_USES);

// The first case that holds decides.
bool do_fren_voice_fric_AV(rvm::Rule& r, const VoiceFricAVUses& u) {
  const Around a(r, u);
  const auto voiceless = [&](uint32_t t) { return t != 0 && !r.token_is(t, u.voiced); };
  const auto devoice_at_end = [&] {
    u.av.set(r, u.levels[FricativeVoicing::devoiced].AV);
    return u.point_time.set(r, u.end_time.get(r));
  };
  if (voiceless(a.next) && (r.token_is(a.next, u.stop) || r.token_is(a.next, u.fric)))
    return u.av.set(r, u.levels[FricativeVoicing::devoiced].AV);
  if (voiceless(a.prev) && !r.token_is(a.prev, u.pause) && rvm::in_stream(r.instance(), rvm::tok_left(a.prev), u.word))
    return devoice_at_end();
  if (rvm::in_stream(r.instance(), u.seg.get(r), u.word) && voiceless(a.next) && !r.token_is(a.next, u.pause))
    return devoice_at_end();
  if (r.token_named(a.next, u.P9)) return u.av.set(r, u.levels[FricativeVoicing::before_P9].AV);
  return true;
}

#define STOP_AV_COLUMNS(C) C(value, AV) C(value, TL)
#define STOP_AV_ROWS(R)                                                                                   \
  R(before_voiceless_obstruent, "before_voiceless_obstruent") R(initial_before_r, "initial_before_r")     \
  R(b_after_nasal, "b_after_nasal") R(b_before_nasalized, "b_before_nasalized")                           \
  R(d_after_nasalized, "d_after_nasalized") R(after_nasalized, "after_nasalized") R(before_r, "before_r") \
  R(other, "other")
RVM_TABLE(StopVoicing, STOP_AV_COLUMNS, STOP_AV_ROWS);

#define VOICE_STOP_AV_USES(X)                      \
  X(Stream, phone, "phone")                        \
  X(Stream, syllable, "syllable")                  \
  X(Stream, inton_phr, "inton_phr")                \
  X(Value, voiced, "phone.voicing=voic")           \
  X(Value, stop, "phone.manner_of_artic=stop")     \
  X(Value, fric, "phone.manner_of_artic=fric")     \
  X(Value, nas, "phone.manner_of_artic=nas")       \
  X(Value, nasalized, "phone.nasality=nasalized")  \
  X(Value, g, "phone.name=g")                      \
  X(Text, P2, "acoustic.P2")                       \
  X(Text, P9, "acoustic.P9")                       \
  X(Text, P27, "acoustic.P27")                     \
  X(Text, P29, "acoustic.P29")                     \
  X(Ptr, seg, "seg_ptr")                           \
  X(Ptr, seg_end, "seg_end_ptr")                   \
  X(Short, av, "av_target")                        \
  X(Short, tl, "tl_target")                        \
  X(Table<StopVoicing>, levels, "fren_stop_voicing")
RVM_USES(VoiceStopAVUses, VOICE_STOP_AV_USES);

// The first row that holds sets the voicing and, unless the row leaves it
// (no value), the tilt.
bool do_fren_voice_stop_AV(rvm::Rule& r, const VoiceStopAVUses& u) {
  const Around a(r, u);
  const auto at = [&](uint32_t mark, int32_t stream) { return mark != 0 && rvm::in_stream(r.instance(), mark, stream); };
  const bool next_voiceless_obstruent =
      a.next != 0 && !r.token_is(a.next, u.voiced) && (r.token_is(a.next, u.stop) || r.token_is(a.next, u.fric));
  const bool next_r = r.token_named(a.next, u.P2);
  using S = StopVoicing;
  S::Row row = S::other;
  if (at(u.seg_end.get(r), u.syllable) && next_voiceless_obstruent)
    row = S::before_voiceless_obstruent;
  else if (r.token_is(a.cur, u.voiced) && (r.token_named(a.prev, u.P9) || at(u.seg.get(r), u.inton_phr)) && next_r)
    row = S::initial_before_r;
  else if (r.token_is(a.prev, u.nas) && r.token_named(a.cur, u.P27))
    row = S::b_after_nasal;
  else if (r.token_named(a.cur, u.P27) && r.token_is(a.next, u.nasalized))
    row = S::b_before_nasalized;
  else if (r.token_is(a.prev, u.nasalized) && r.token_named(a.cur, u.P29))
    row = S::d_after_nasalized;
  else if (r.token_is(a.prev, u.nasalized) && !r.token_is(a.cur, u.g))
    row = S::after_nasalized;
  else if (next_r)
    row = S::before_r;
  u.av.set(r, u.levels[row].AV);
  if (u.levels[row].TL != rvm::kNoValue) u.tl.set(r, u.levels[row].TL);
  return true;
}

}  // namespace

RVM_SHARED(do_fren_voice_fric_AV);
RVM_SHARED(do_fren_voice_stop_AV);

}  // namespace frfr61::sources
