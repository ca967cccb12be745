// The segment's targets become the synthesizer's tracks, the same in every
// program that binds these bodies: formants and bandwidths over the phone,
// the nasal pole and zero, then the source rules of a sonorant or an
// obstruent and the release; and the frication amplitudes over a span.
#include <cstdint>
#include <utility>

#include "Engine/Languages/common/acoustic/acoustic_rules.h"
#include "Engine/Languages/common/acoustic/segment_writer.h"
#include "Engine/Languages/common/acoustic/tracks.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_values.h"

namespace lang_common::acoustic {
namespace {

using rvm::Real;

// insert_acoustic_vals(): the whole segment, formants first, the
// bandwidths through the common voice filter.
RVM_USES(InsertUses, INSERT_USES);

bool insert_acoustic_vals(rvm::Rule& r, const InsertUses& u) {
  segment_writer::insert_segment(r, u,
                                 [&](int32_t track, int32_t value) { return r.native(filter_endpoint, track, value); });
  return true;
}

// do_FTZ_FTP(): the nasal pole over the phone; the nasal zero over the
// phone, or as one point in the middle of a nasal consonant.
#define FTZ_USES(X)                          \
  X(Stream, phone, "phone")                  \
  X(Value, nas, "phone.manner_of_artic=nas") \
  X(Value, con, "phone.class=con")           \
  X(Ptr, left, "seg_left_ptr")               \
  X(Ptr, right, "seg_right_ptr")             \
  X(Real, start, "seg_start_time")           \
  X(Real, end, "seg_end_time")               \
  X(Real, duration, "seg_duration")          \
  X(Short, pole, "nasal_pole_target")        \
  X(Short, zero, "nasal_zero_target")        \
  X(Rule, doFNP, "doFNP")                    \
  X(Rule, doFNZ, "doFNZ")
RVM_USES(FtzUses, FTZ_USES);
// The Portuguese form: a phone that is no vowel after a nasalized glide
// (the nasal glide of "bem" before a consonant) takes its zero as one
// point too, so the nasal coupling fades through it from the glide's.
#define PORTUGUESE_FTZ_USES(X)                   \
  FTZ_USES(X)                                    \
  X(Value, vow, "phone.class=vow")               \
  X(Value, glide, "phone.manner_of_artic=glid")  \
  X(Value, nasalized, "phone.nasality=nasalized")
RVM_USES(PortugueseFtzUses, PORTUGUESE_FTZ_USES);

template <class U>
bool do_FTZ_FTP(rvm::Rule& r, const U& u) {
  const rvm::ShortVar pole = r.short_local(u.pole.get(r)), zero = r.short_local(u.zero.get(r));
  r.call(u.doFNP, pole, u.start, u.end, u.left, u.right);
  bool point = r.scan(u.left, u.phone, rvm::rightwards) && r.token_next(u.phone) && r.is(u.nas) && r.is(u.con);
  if constexpr (requires { u.glide; }) {
    if (!point) {
      const uint32_t at = r.context(u.left.get(r), u.phone);
      const uint32_t self = at == 0 ? 0 : r.next_token(at, u.phone);
      const uint32_t before = at == 0 ? 0 : r.token_before(at, u.phone);
      point = before != 0 && r.token_is(before, u.nasalized) && r.token_is(before, u.glide) &&
              !(self != 0 && r.token_is(self, u.vow));
    }
  }
  if (point) {
    const rvm::RealVar mid = r.real_local(u.start.get(r) + u.duration.get(r) * Real::raw(5000));
    r.call(u.doFNZ, zero, mid, mid, u.left, u.left);
  } else {
    r.call(u.doFNZ, zero, u.start, u.end, u.left, u.right);
  }
  return true;
}

// do_fric_amps(a1f, a2f, a3f, a4f, a5f, ab, af, t0, t1, left, right), the
// parallel amplitudes straight onto their tracks.
RVM_USES(FricUses, FRIC_USES);

bool do_fric_amps(rvm::Rule& r, const FricUses& u, rvm::ShortVar a1f, rvm::ShortVar a2f, rvm::ShortVar a3f,
                  rvm::ShortVar a4f, rvm::ShortVar a5f, rvm::ShortVar ab, rvm::ShortVar af, rvm::RealVar t0,
                  rvm::RealVar t1, rvm::PtrVar left, rvm::PtrVar right) {
  segment_writer::fric_amps(
      r, u, [&](const rvm::use::Short& track, int32_t value, Real from, Real to) { put_track(r, track, value, from, to); },
      a1f, a2f, a3f, a4f, a5f, ab, af, t0, t1, left, right);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(insert_acoustic_vals, 16);
RVM_SHARED_DECL(do_FTZ_FTP);
constexpr ::rvm::SharedRule do_FTZ_FTP_rule = ::rvm::shared_rule<do_FTZ_FTP<FtzUses>, 4>("do_FTZ_FTP");
RVM_SHARED_DECL(do_FTZ_FTP_portuguese);
constexpr ::rvm::SharedRule do_FTZ_FTP_portuguese_rule =
    ::rvm::shared_rule<do_FTZ_FTP<PortugueseFtzUses>, 4>("do_FTZ_FTP");
RVM_SHARED(do_fric_amps);

}  // namespace lang_common::acoustic
