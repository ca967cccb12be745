// insert_dur(duration, left, right, kind): a segment's duration enters the
// Ms stream through the runtime's duration kernel (the focus stretch, the
// speed annotation, the half-unit rounding, the minimum of its kind). A
// span the stream cannot hold leaves the segment without a token, so it
// lasts nothing; the later segments keep their own tokens. The rule still
// fails, as its callers expect, but the loss is counted (durations_dropped)
// and said on the error log with the duration it had, so that a trace
// shows what went missing from the timing.
#include <string>

#include "Engine/Languages/engb61/durations/durations_rules.h"
#include "Engine/Runtime/kernels/rvm_kernel_entries.h"
#include "Engine/Runtime/memory/pvv_ref.h"

namespace engb61::durations {
namespace {

#define INSERT_DUR_USES(X) X(Int, dropped, "durations_dropped")
RVM_USES(InsertDurUses, INSERT_DUR_USES);

bool insert_dur(rvm::Rule& r, const InsertDurUses& u, rvm::RealVar duration, rvm::PtrVar left, rvm::PtrVar right,
                rvm::ShortVar kind) {
  const int32_t answer = r.native(&::rvm::native::insert_dur<>, 0u, pvv::ref(duration.at), pvv::ref(left.at),
                                  pvv::ref(right.at), pvv::ref(kind.at));
  if (answer == 0) return true;
  if (r.error_raised()) return false;
  const int32_t n = u.dropped.get(r) + 1;
  u.dropped.set(r, n);
  rvm::note_line(r.instance(), "a segment's duration of " + std::to_string(duration.get().to_int()) +
                                   " ms found no place on the Ms stream (" + std::to_string(n) + " dropped)");
  return false;
}

}  // namespace

RVM_SHARED(insert_dur);

}  // namespace engb61::durations
