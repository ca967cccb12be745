// Kernels that write parameter tracks: intervals and points, voicing,
// frication and the nasal pole and zero.
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"

using namespace rvm;

namespace {


// Reads value (integer), t1 and t2 (reals) and the positions of a and b.
struct SegmentArgs {
  int32_t value, t1, t2;
  uint32_t a, b;
};

// Returns false for a zero variable, a failed conversion or a zero position. The struct may be
// partly filled by then, so callers must not use it after a false return.
bool read_segment(void* in, uint32_t value_var, uint32_t t1_var, uint32_t t2_var, uint32_t a_var, uint32_t b_var,
                  SegmentArgs* s) {
  if (value_var == 0 || t1_var == 0 || t2_var == 0 || a_var == 0 || b_var == 0) return false;
  if (!arg_int(in, value_var, &s->value) || !arg_real(in, t1_var, &s->t1) || !arg_real(in, t2_var, &s->t2))
    return false;
  s->a = arg_pointer(a_var);
  s->b = arg_pointer(b_var);
  return s->a != 0 && s->b != 0;
}

// The VM's pointer comparison of two positions: true when they denote the
// same place.
bool same_place(void* in, uint32_t x, uint32_t y) {
  rvm_location a{x, 0, 0, kLocSettled};
  rvm_location b{y, 0, 0, kLocSettled};
  // The answer comes back through the instance's shared test result, so calling this overwrites
  // whatever an earlier comparison left there.
  vcomp_pta(in, &a, &b);
  return test_result(in) == 0;
}

}  // namespace

extern "C" {

// Shared exit of the writers here: returns 0 when the track accepts the value and 1 when it
// refuses. Each caller decides whether a refusal matters.
int32_t kavro61_submit_interval(void* instance, int32_t track, int32_t value, int32_t t1, int32_t t2) {
  // Track and value are narrowed to 16 bits, so callers have to stay within -32768 to 32767.
  const auto v = static_cast<int16_t>(value);
  const auto a = static_cast<int16_t>(track);
  // Equal times mean a single point and not an empty interval: 50000 and 50000 write one point,
  // 50000 and 80000 an interval. Callers rely on this and pass the same time twice to get a point.
  if (t1 == t2) return addStreamArrayPtValTyped(instance, a, v, kTypeReal, t1) == 0 ? 0 : 1;
  return addStreamArraySsValTyped(instance, a, v, kTypeReal, t1, kTypeReal, t2) == 0 ? 0 : 1;
}

}  // extern "C"

namespace {

// The interval writer; with reporting a refused value fails the kernel.
int32_t interval(void* instance, uint32_t track_var, uint32_t value_var, uint32_t t1_var, uint32_t t2_var,
                 kavro61_filter_fn filter, bool reporting) {
  KernelFrame frame(instance);
  if (!frame.ok()) return kKernelFail;
  if (track_var == 0 || value_var == 0 || t1_var == 0 || t2_var == 0) return kKernelFail;
  int32_t track = 0, value = 0, t1 = 0, t2 = 0;
  if (!arg_int(instance, track_var, &track) || !arg_int(instance, value_var, &value) ||
      !arg_real(instance, t1_var, &t1) || !arg_real(instance, t2_var, &t2))
    return kKernelFail;
  // The filter's return value replaces the value to be written. Its last argument is the t2
  // variable itself, not the time read from it.
  if (filter != nullptr) value = filter(instance, track, value, kTypeReal, static_cast<int32_t>(t2_var));
  const int32_t refused = kavro61_submit_interval(instance, track, value, t1, t2);
  // Without reporting a refusal is dropped and the kernel succeeds; bad arguments have already
  // failed above in both modes.
  return reporting && refused != 0 ? kKernelFail : 0;
}

// Writes one value at one time. The fourth and fifth arguments take part only in the checks:
// either being 0, or the fourth not reading as an integer, fails the kernel, but neither reaches
// the track.
int32_t point(void* instance, uint32_t track_var, uint32_t value_var, uint32_t time_var, uint32_t fourth_var,
              uint32_t fifth, bool reporting) {
  KernelFrame frame(instance);
  if (!frame.ok()) return kKernelFail;
  if (track_var == 0 || value_var == 0 || time_var == 0 || fourth_var == 0 || fifth == 0) return kKernelFail;
  int32_t track = 0, value = 0, time = 0, fourth = 0;
  if (!arg_int(instance, track_var, &track) || !arg_int(instance, value_var, &value) ||
      !arg_real(instance, time_var, &time) || !arg_int(instance, fourth_var, &fourth))
    return kKernelFail;
  // Passing the time as both ends selects the point branch of the submit function.
  const int32_t refused = kavro61_submit_interval(instance, track, value, time, time);
  return reporting && refused != 0 ? kKernelFail : 0;
}

}  // namespace

extern "C" {

// Accepts an optional filter and ignores refusals by the track.
int32_t append_interval(void* instance, uint32_t track_var, uint32_t value_var, uint32_t t1_var, uint32_t t2_var,
                        kavro61_filter_fn filter) {
  return interval(instance, track_var, value_var, t1_var, t2_var, filter, false);
}

// Runs without a filter and turns a refusal into a kernel failure.
int32_t append_interval_reporting(void* instance, uint32_t track_var, uint32_t value_var, uint32_t t1_var,
                                  uint32_t t2_var) {
  return interval(instance, track_var, value_var, t1_var, t2_var, nullptr, true);
}

// A refused point still counts as success here; only bad arguments fail.
int32_t kavro61_segment_point(void* instance, uint32_t track_var, uint32_t value_var, uint32_t time_var,
                              uint32_t fourth_var, uint32_t fifth) {
  return point(instance, track_var, value_var, time_var, fourth_var, fifth, false);
}

// Same checks as the quiet variant, but a point the track refuses fails the kernel.
int32_t kavro61_segment_point_reporting(void* instance, uint32_t track_var, uint32_t value_var, uint32_t time_var,
                                        uint32_t fourth_var, uint32_t fifth) {
  return point(instance, track_var, value_var, time_var, fourth_var, fifth, true);
}

}  // extern "C"

namespace {

// The voicing writer; with reporting a value the AV track refuses fails
// the kernel (a voice that writes no voicing is no refusal).
int32_t voicing(void* instance, const rvm_segment_layout* layout, uint32_t value_var, uint32_t t1_var,
                uint32_t t2_var, uint32_t a_var, uint32_t b_var, int32_t extra, kavro61_filter_fn filter,
                bool reporting) {
  // The frame must be ok before any variable is read through the instance, and the layout is
  // needed for each global used below.
  KernelFrame frame(instance);
  if (!frame.ok() || layout == nullptr) return kKernelFail;
  SegmentArgs s{};
  if (!read_segment(instance, value_var, t1_var, t2_var, a_var, b_var, &s)) return kKernelFail;
  // Only a positive value is raised, so silence stays silent: with an extra of 5, 40 becomes 45
  // and 0 stays 0.
  if (s.value > 0) s.value += extra;
  // The test variable is a token variable: selecting its field 6 and
  // comparing it with 100 is what the rule did.
  unsigned char* test = global_cell(instance, layout->entry[kSegVoicingTest]);
  // The type of a token variable doubles as its stream number. It must name an existing stream
  // with at least seven fields, or field 6 could not be selected.
  const int16_t stream = var_type(test);
  if (stream < 0 || stream >= streams(instance) || stream_decl(stream)->field_count <= 6) return kKernelFail;
  set_var_short(test, 6);
  rvm_value_ref ref{};
  vinitloc_new(&ref, test);
  const int32_t hundred = 100;
  set_test_result(instance, 0);
  vcompare(instance, ref.data, ref.type, &hundred, kTypeInt);
  // The selection was made on the global itself, so it is removed before any of the returns below;
  // otherwise later users of the variable would find field 6 still selected.
  tvar_clear_selection(test);
  const bool unequal = test_result(instance) != 0;
  // Voicing is skipped, as a success, only when the field equals 100 and the enable global is 0.
  // Either a different field value or a set enable global lets it through.
  if (!unequal && global_short(instance, layout->entry[kSegVoicingEnable]) == 0) return 0;
  const int32_t track = global_short(instance, layout->entry[kSegTrackAV]);
  // A nonzero global pulls the end back to t1, which makes the submit function write a single
  // point.
  const int32_t end = global_word(instance, layout->entry[kSegVoicingPoint]) != 0 ? s.t1 : s.t2;
  // Unlike in the interval writer, the filter's result is not a new value: nonzero ends the kernel
  // successfully with nothing submitted here. It receives the start and the chosen end as times.
  if (filter != nullptr && filter(instance, track, s.value, s.t1, end) != 0) return 0;
  const int32_t refused = kavro61_submit_interval(instance, track, s.value, s.t1, end);
  return reporting && refused != 0 ? kKernelFail : 0;
}

}  // namespace

extern "C" {

// Lets a program supply its own extra and filter; refusals by the track are ignored.
int32_t kavro61_segment_voicing_custom(void* instance, const rvm_segment_layout* layout, uint32_t value_var,
                                       uint32_t t1_var, uint32_t t2_var, uint32_t a_var, uint32_t b_var,
                                       int32_t extra, kavro61_filter_fn filter) {
  return voicing(instance, layout, value_var, t1_var, t2_var, a_var, b_var, extra, filter, false);
}

// Uses no extra and no filter, so the value is submitted as read and a refusal fails the kernel.
int32_t kavro61_segment_voicing_reporting(void* instance, const rvm_segment_layout* layout, uint32_t value_var,
                                          uint32_t t1_var, uint32_t t2_var, uint32_t a_var, uint32_t b_var) {
  return voicing(instance, layout, value_var, t1_var, t2_var, a_var, b_var, 0, nullptr, true);
}

// Writes the frication track, either over t1 to t2 or, at the reference place, as one point at a
// time taken from a global. Refusals by the track do not fail it.
int32_t kavro61_segment_frication_gain_default(void* instance, const rvm_segment_layout* layout,
                                               uint32_t value_var, uint32_t t1_var, uint32_t t2_var,
                                               uint32_t a_var, uint32_t b_var, int32_t gain, int32_t fallback) {
  KernelFrame frame(instance);
  if (!frame.ok() || layout == nullptr) return kKernelFail;
  SegmentArgs s{};
  if (!read_segment(instance, value_var, t1_var, t2_var, a_var, b_var, &s)) return kKernelFail;
  // The fallback comes before the gain, so a substituted value is raised too: value 0 with
  // fallback 30 and gain 5 gives 35. Without a positive fallback, 0 stays 0 whatever the gain.
  if (fallback > 0 && s.value == 0) s.value = fallback;
  if (s.value > 0) s.value += gain;
  const int32_t track = global_short(instance, layout->entry[kSegTrackAF]);
  const uint32_t reference = pvv::load<uint32_t>(global_cell(instance, layout->entry[kSegFricRef]), 4);
  // The point case needs a and b to be equal and to denote the reference place. When they differ,
  // the comparison is not run and the shared test result stays untouched.
  if (s.a != s.b || !same_place(instance, s.b, reference)) {
    kavro61_submit_interval(instance, track, s.value, s.t1, s.t2);
  } else {
    const int32_t at = global_word(instance, layout->entry[kSegFricTime]);
    // Here t1 and t2 are ignored, though they must still have been readable as reals.
    kavro61_submit_interval(instance, track, s.value, at, at);
  }
  return 0;
}

// With gain and fallback both 0 the value goes through unchanged.
int32_t kavro61_segment_frication(void* instance, const rvm_segment_layout* layout, uint32_t value_var,
                                  uint32_t t1_var, uint32_t t2_var, uint32_t a_var, uint32_t b_var) {
  return kavro61_segment_frication_gain_default(instance, layout, value_var, t1_var, t2_var, a_var, b_var, 0, 0);
}

}  // extern "C"

namespace {

int32_t nasal(void* instance, const rvm_segment_layout* layout, kavro61_filter_fn filter, uint32_t value_var,
              uint32_t t1_var, uint32_t t2_var, uint32_t a_var, uint32_t b_var, bool zero) {
  // Common body for the pole and the zero; the flag selects the track and, for the zero, a
  // different treatment of equal positions.
  KernelFrame frame(instance);
  if (!frame.ok() || layout == nullptr) return kKernelFail;
  SegmentArgs s{};
  if (!read_segment(instance, value_var, t1_var, t2_var, a_var, b_var, &s)) return kKernelFail;
  const int32_t track = global_short(instance, layout->entry[zero ? kSegTrackFNZ : kSegTrackFNP]);
  // As in the interval writer, the filter returns the value to write and is handed the t2
  // variable, not its time.
  const int32_t value =
      filter != nullptr ? filter(instance, track, s.value, kTypeReal, static_cast<int32_t>(t2_var)) : s.value;
  // When a and b are the same position the zero shrinks to a point at t1, while the pole still
  // runs from t1 to t2.
  const int32_t end = zero && s.a == s.b ? s.t1 : s.t2;
  kavro61_submit_interval(instance, track, value, s.t1, end);
  return 0;
}

// A frication wrapper: the frication kernel with its program's own layout.
int32_t wrapped_frication(void* instance, uint32_t value_var, uint32_t t1_var, uint32_t t2_var, uint32_t a_var,
                          uint32_t b_var) {
  // The instance is tested first because the language lookup runs before the frication kernel
  // makes its own frame check. A program without layouts fails.
  const KernelLayouts* l = instance == nullptr ? nullptr : kernel_layouts(rvm_lang_of(instance));
  if (l == nullptr) return kKernelFail;
  return kavro61_segment_frication(instance, &l->segment, value_var, t1_var, t2_var, a_var, b_var);
}

}  // namespace

extern "C" {

// Keeps the whole span from t1 to t2 even when a equals b.
int32_t kavro61_segment_nasal_pole(void* instance, const rvm_segment_layout* layout, kavro61_filter_fn filter,
                                   uint32_t value_var, uint32_t t1_var, uint32_t t2_var, uint32_t a_var,
                                   uint32_t b_var) {
  return nasal(instance, layout, filter, value_var, t1_var, t2_var, a_var, b_var, false);
}

// Becomes a single point at t1 when a equals b.
int32_t kavro61_segment_nasal_zero(void* instance, const rvm_segment_layout* layout, kavro61_filter_fn filter,
                                   uint32_t value_var, uint32_t t1_var, uint32_t t2_var, uint32_t a_var,
                                   uint32_t b_var) {
  return nasal(instance, layout, filter, value_var, t1_var, t2_var, a_var, b_var, true);
}

// Defines one exported entry point per name. The first argument after the instance is accepted but
// ignored. The layout is looked up from the instance and not from the name, so the generated
// bodies are identical.
#define PV_FRICATION_WRAPPER(name)                                                                         \
  int32_t name(void* instance, uint32_t, uint32_t value_var, uint32_t t1_var, uint32_t t2_var, uint32_t a_var, \
               uint32_t b_var) {                                                                            \
    return wrapped_frication(instance, value_var, t1_var, t2_var, a_var, b_var);                            \
  }
PV_FRICATION_WRAPPER(kavro_engb61_doAF)
PV_FRICATION_WRAPPER(kavro_esmx61_doAF)
PV_FRICATION_WRAPPER(kavro_frfr61_doAF)
PV_FRICATION_WRAPPER(kavro_frca61_doAF)
PV_FRICATION_WRAPPER(kavro_itit61_doAF)
PV_FRICATION_WRAPPER(kavro_ptbr_doAF)
PV_FRICATION_WRAPPER(kavro_fifi_doAF)
PV_FRICATION_WRAPPER(kavro_zhcn61_doAF)
PV_FRICATION_WRAPPER(kavro_kokr61_doAF)
#undef PV_FRICATION_WRAPPER

}  // extern "C"
