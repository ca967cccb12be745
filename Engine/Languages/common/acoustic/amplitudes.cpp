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

// do_FTZ_FTP(): the body in segment_writer.h.
RVM_USES(FtzUses, FTZ_USES);
RVM_USES(PortugueseFtzUses, PORTUGUESE_FTZ_USES);

template <class U>
bool do_FTZ_FTP(rvm::Rule& r, const U& u) {
  segment_writer::nasal_pole_and_zero(r, u);
  return true;
}

// do_fric_amps(a1f, a2f, a3f, a4f, a5f, ab, af, t0, t1, left, right), the
// parallel amplitudes straight onto their tracks.
RVM_USES(FricUses, FRIC_USES);

bool do_fric_amps(rvm::Rule& r, const FricUses& u, rvm::ShortVar a1f, rvm::ShortVar a2f, rvm::ShortVar a3f,
                  rvm::ShortVar a4f, rvm::ShortVar a5f, rvm::ShortVar ab, rvm::ShortVar af, rvm::RealVar t0,
                  rvm::RealVar t1, rvm::PtrVar left, rvm::PtrVar right) {
  segment_writer::fric_amps_on_tracks(r, u, a1f, a2f, a3f, a4f, a5f, ab, af, t0, t1, left, right);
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
