// The two writers of parameter-track breakpoints that count what a track
// refuses (breakpoints.h), for the programs whose value rules reach the
// tracks through them.
#include "Engine/Languages/common/acoustic/breakpoints.h"

#include <cstdint>
#include <string>

#include "Engine/Languages/common/acoustic/acoustic_rules.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::acoustic {

bool count_refusal(rvm::Rule& r, const rvm::use::Int& dropped, int32_t answer, int32_t track, rvm::Real at,
                   const char* why) {
  if (answer == 0 || r.error_raised()) return true;
  const int32_t n = dropped.get(r) + 1;
  dropped.set(r, n);
  const std::string name = track >= 0 && track < rvm_tracks::kStandardCount ? stream_names[track]
                                                                              : "track " + std::to_string(track);
  rvm::note_line(r.instance(), "a breakpoint of " + name + " at " + std::to_string(at.to_int()) +
                                   " ms was lost: " + why + " (" + std::to_string(n) + " dropped)");
  return true;
}

namespace {

#define STREAM_WRITER_USES(X) X(Int, dropped, "breakpoints_dropped")
RVM_USES(StreamWriterUses, STREAM_WRITER_USES);

// An interval, or a point when it has no length.
bool addStreamArraySsVal(rvm::Rule& r, const StreamWriterUses& u, rvm::IntVar track, rvm::IntVar value,
                         rvm::RealVar start, rvm::RealVar end) {
  const int32_t answer = r.native(&::append_interval_reporting, pvv::ref(track.at), pvv::ref(value.at),
                                  pvv::ref(start.at), pvv::ref(end.at));
  return count_refusal(r, u.dropped, answer, track.get(), start.get());
}

// A point; the last two parameters are the callers' and carry no value.
bool addStreamArrayPtVal(rvm::Rule& r, const StreamWriterUses& u, rvm::IntVar track, rvm::IntVar value,
                         rvm::RealVar time, rvm::IntVar fourth, rvm::PtrVar fifth) {
  const int32_t answer = r.native(&::kavro61_segment_point_reporting, pvv::ref(track.at), pvv::ref(value.at),
                                  pvv::ref(time.at), pvv::ref(fourth.at), pvv::ref(fifth.at));
  return count_refusal(r, u.dropped, answer, track.get(), time.get());
}

// doAV(value, start, end, from, to): the voicing kernel's writer (through
// the program's segment layout: the voice whose full breathiness writes
// no voicing, the single voicing point), counting a value the AV track
// refuses as the two writers above do. The chart anchors serve only the
// kernel's check that the interval is placed: an interval its rule leaves
// without an anchor at one end takes the other's; one with neither (the
// middle piece of a contour, a contour of one point) lies in the segment in
// hand and takes its marks. Refusing those lost the middle of a contour
// (the Italian long trill's, the Portuguese palatal lateral's) and the
// Portuguese tap's single point.
#define COUNTED_VOICING_USES(X)           \
  X(Int, dropped, "breakpoints_dropped") \
  X(Ptr, seg_left, "seg_left_ptr")       \
  X(Ptr, seg_right, "seg_right_ptr")
RVM_USES(CountedVoicingUses, COUNTED_VOICING_USES);

const rvm_segment_layout* segment_layout(void* in) {
  const rvm::KernelLayouts* l = rvm::kernel_layouts(rvm_lang_of(in));
  return l == nullptr ? nullptr : &l->segment;
}

bool doAV_counting(rvm::Rule& r, const CountedVoicingUses& u, rvm::ShortVar value, rvm::RealVar start,
                   rvm::RealVar end, rvm::PtrVar from, rvm::PtrVar to) {
  const rvm_segment_layout* l = r.native(segment_layout);
  if (l == nullptr) return false;
  uint32_t a = from.get() != 0 ? from.get() : to.get(), b = to.get() != 0 ? to.get() : from.get();
  if (a == 0) a = u.seg_left.get(r), b = u.seg_right.get(r);
  const rvm::PtrVar left = r.ptr_local(a), right = r.ptr_local(b);
  const int32_t answer = r.native(&::kavro61_segment_voicing_reporting, l, pvv::ref(value.at), pvv::ref(start.at),
                                  pvv::ref(end.at), pvv::ref(left.at), pvv::ref(right.at));
  return count_refusal(r, u.dropped, answer, rvm_tracks::AV, start.get(),
                       a != 0 ? "earlier than the track's last" : "the interval has no chart anchor");
}

}  // namespace

constexpr ::rvm::SharedRule doAV_counting_rule = ::rvm::shared_rule<doAV_counting, 2>("doAV");
RVM_SHARED(addStreamArraySsVal);
RVM_SHARED(addStreamArrayPtVal);

}  // namespace lang_common::acoustic
