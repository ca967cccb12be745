// The targets every Finnish segment starts from: the shared reset (no
// formant edge of its own, the word's bandwidths, no source, no burst, no
// release, none of its sources written yet), the segment's own marks and
// duration, and the stretch after it. A Finnish h is carried by the phone
// after it, so a segment whose next phone in the same word carries one
// ends in the h's aspiration; the stretch is voiced before a voiced stop
// that carries an h, and, inside a morph, between a sonorant or nasal and
// a sonorant that carries one.
#include "Engine/Languages/common/acoustic/segment_reset.h"
#include "Engine/Languages/fifi/sources/sources.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace fifi::sources {
namespace {

#define RELEASE_VOICING_COLUMNS(C) C(value, AV)
#define RELEASE_VOICING_ROWS(R) R(voiced_stop, "voiced_stop") R(sonorants, "sonorants") R(other, "other")
RVM_TABLE(ReleaseVoicing, RELEASE_VOICING_COLUMNS, RELEASE_VOICING_ROWS);

#define FIN_SEG_DEFAULTS_USES(X)                                                                              \
  SEG_DEFAULTS_USES(X)                                                                                        \
  X(Stream, phone, "phone") X(Stream, word, "word") X(Stream, morph, "morph")                                 \
  X(Ptr, seg_start_ptr, "seg_start_ptr") X(Ptr, seg_end_ptr, "seg_end_ptr") X(Ptr, burst_ptr, "burst_ptr")    \
  X(Ptr, onset_ptr, "onset_ptr") X(Ptr, offset_ptr, "offset_ptr") X(Real, t_release_end, "t_release_end")     \
  X(Real, seg_dur, "seg_dur") X(Real, t_seg_start, "t_seg_start") X(Real, t_seg_end, "t_seg_end")             \
  X(Short, a2f_trans, "A2F_trans") X(Short, a3f_trans, "A3F_trans") X(Short, a4f_trans, "A4F_trans")          \
  X(Short, a5f_trans, "A5F_trans") X(Short, a6f_trans, "A6F_trans") X(Short, ab_trans, "AB_trans")            \
  X(Short, a6f_burst, "A6F_burst")                                                                            \
  X(Value, after_h, "phone.after=h") X(Value, after_hh, "phone.after=hh") X(Value, voiced, "phone.voicing=voic") \
  X(Value, stop, "phone.manner_of_artic=stop") X(Value, son, "phone.sonority=son")                            \
  X(Value, nasal, "phone.manner_of_artic=nas") X(Rule, h_amps, "do_h_amps")                                   \
  X(Stream, ms, "Ms") X(Field, burst_ms, "phone.duration")                                                    \
  X(Table<ReleaseVoicing>, release, "fin_release_voicing")
RVM_USES(FinSegDefaultsUses, FIN_SEG_DEFAULTS_USES);

bool set_seg_default_acoustic_vals(rvm::Rule& r, const FinSegDefaultsUses& u) {
  using V = ReleaseVoicing;
  u.burst_ptr.set(r, uint32_t{0});
  u.t_release_end.set(r, rvm::Real(0));
  u.seg_dur.set(r, u.t_seg_end.get(r) - u.t_seg_start.get(r));
  u.onset_ptr.set(r, u.seg_start_ptr.get(r));
  u.offset_ptr.set(r, u.seg_end_ptr.get(r));
  lang_common::acoustic::segment_reset::reset_segment(r, u);
  // The edge noise's parallel amplitudes, and the burst's A6F: the shared
  // reset's five burst names reach A2F_burst to A5F_burst only, and a
  // stop's A6F_burst left standing would carry into every later burst.
  for (const auto* zero :
       {&u.a2f_trans, &u.a3f_trans, &u.a4f_trans, &u.a5f_trans, &u.a6f_trans, &u.ab_trans, &u.a6f_burst})
    zero->set(r, int16_t{0});
  // The phones on either side of the segment's end (0: none).
  const uint32_t start = u.seg_start_ptr.get(r), end = u.seg_end_ptr.get(r);
  const uint32_t end_on_phone = end == 0 ? 0 : r.context(end, u.phone);
  const uint32_t self = start == 0 ? 0 : r.next_token(r.context(start, u.phone), u.phone);
  const uint32_t next = end_on_phone == 0 ? 0 : r.next_token(end_on_phone, u.phone);
  // A stop's release burst is the duration stage's last Ms token before
  // the stop's end, its length in the phone's duration: the burst's writes
  // start at that token's left mark. Left empty, the short burst's
  // frication had no start to be written from and was lost.
  if (self != 0 && end != 0 && r.field(self, u.burst_ms) > 0) {
    const uint32_t burst = r.next_token(r.context(end, u.ms, rvm::Dir::left), u.ms, rvm::Dir::left);
    if (burst != 0) u.burst_ptr.set(r, rvm::tok_left(burst));
  }
  auto is = [&](uint32_t t, const auto&... v) { return t != 0 && (r.token_is(t, v) && ...); };
  auto boundary = [&](int32_t stream) { return end_on_phone != 0 && r.boundary_over_marks(end_on_phone, u.phone, stream); };
  // The h the next phone carries, inside the word, is this segment's end.
  if (!boundary(u.word) && (is(next, u.after_h) || is(next, u.after_hh)))
    r.call(u.h_amps, u.seg_end_ptr);
  else
    u.rel_ah.set(r, int16_t{0});
  // Its voicing, whatever the step before did.
  V::Row row = V::other;
  if (is(next, u.after_h, u.voiced, u.stop))
    row = V::voiced_stop;
  else if ((is(self, u.son) || is(self, u.nasal)) && !boundary(u.morph) && is(next, u.after_h, u.son))
    row = V::sonorants;
  u.rel_av.set(r, u.release[row].AV);
  return true;
}

}  // namespace

RVM_SHARED(set_seg_default_acoustic_vals);

}  // namespace fifi::sources
