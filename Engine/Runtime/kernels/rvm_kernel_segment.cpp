// Kernels over syllables, stress, the speed annotation and durations.
#include <cstdlib>
#include <cstring>

#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"

using namespace rvm;

namespace {

constexpr int32_t kPhoneHash = 51;
constexpr int32_t kClassVowel = 1;
constexpr int32_t kAfterH = 1;
constexpr int32_t kNoChange = 1000000;  // 100 % as percent x 10000


// Rounds a / b half away from zero (b > 0).
int64_t round_div(int64_t a, int64_t b) {
  // Adding half the divisor to the magnitude before the truncating division does the rounding, and
  // the sign goes back on afterwards: 15 / 10 gives 2 and -15 / 10 gives -2.
  const int64_t q = (std::llabs(a) + b / 2) / b;
  return a < 0 ? -q : q;
}

}  // namespace

namespace rvm {

// Scales a duration by a percentage held in globals. The first speed applies unless position is
// the speed reference, where the phone beside it can select the second speed or leave the duration
// alone. With c at 500000 (50 %), a duration of 200000 comes back as 100000.
int32_t speed_value(void* in, const rvm_segment_layout* layout, int32_t duration, uint32_t position) {
  int32_t c = global_word(in, layout->entry[kSegSpeed1]);
  const int32_t e = global_word(in, layout->entry[kSegSpeed2]);
  if (c == kNoChange && e == kNoChange) return duration;
  const uint16_t bytes = layout->entry[kSegPhoneBytes];
  // One layout entry packs two bytes: the low one is the manner value that marks the exempt
  // boundary, the high one is the index of the phone field tested at the reference position.
  const int vc = bytes & 0xFF;
  const int after = bytes >> 8;
  // A zero position, or one outside the phone stream, leaves phone at 0. That skips both the
  // boundary and the reference test, so the first speed alone decides.
  const uint32_t phone = position != 0 && in_stream(in, position, kStreamPhone) ? kernel_token_beside(in, position, kStreamPhone, true) : 0;
  // A boundary phone "#" of the exempt manner keeps its duration.
  if (phone != 0 && kernel_field(kStreamPhone, phone, kPhoneName) == kPhoneHash &&
      kernel_field(kStreamPhone, phone, kPhoneManner) == vc && kernel_scan_from(in, position, kStreamPhone, true) &&
      vscanadvOverToken(in, 1) != 0)
    return duration;
  // Only the reference position with two different speeds gets here. A phone whose field "after"
  // holds 1 takes the second speed. Otherwise a vowel keeps its duration and raises the flag
  // global, and any other phone stays on the first speed.
  if (c != e && position != 0 && position == global_pointer(in, layout->entry[kSegSpeedRef]) && phone != 0) {
    if (kernel_field(kStreamPhone, phone, after) == kAfterH) {
      c = e;
    } else if (kernel_field(kStreamPhone, phone, kPhoneClass) == kClassVowel) {
      set_global_short(in, layout->entry[kSegSpeedFlag], 1);
      return duration;
    }
  }
  // The first test needed both speeds to be neutral, so the chosen one can still be 100 % here,
  // for example when only the other speed was changed.
  if (c == kNoChange) return duration;
  // Two roundings, half away from zero each: to whole ten-thousandths of
  // the product, then to the percentage.
  const int64_t product = int64_t{c} * duration;
  // The two steps are not the same as one division by 1000000: a product of 495000 first becomes
  // 50 and then 1, where a single rounding would give 0. Merging them would change durations.
  const int64_t p = std::llabs(product);
  const int64_t r = ((p + 5000) / 10000 + 50) / 100;
  return static_cast<int32_t>(product < 0 ? -r : r);
}

}  // namespace rvm

extern "C" {

// Succeeds when a and c are the same position, or when the syllable context found from a is the
// given syllable. A zero in any of the three positions fails the kernel.
int32_t kavro61_record_in_syllable(void* instance, uint32_t a_var, uint32_t syllable_var, uint32_t c_var) {
  KernelFrame frame(instance);
  if (!frame.ok()) return kKernelFail;
  const uint32_t a = arg_pointer(a_var);
  const uint32_t syllable = arg_pointer(syllable_var);
  const uint32_t c = arg_pointer(c_var);
  if (a == 0 || syllable == 0 || c == 0) return kKernelFail;
  if (a == c) return 0;
  rvm_location* l = lpta(instance);
  *l = {a, 0, 0, kLocSettled};
  // The call works on the instance's left register, which l points to, so l->node has to be read
  // after it and not before.
  pta_ctxt(instance, 0, kStreamSyllable, 1);
  return l->node == syllable ? 0 : kKernelFail;
}

// Walks the word stream from one position to the other and succeeds only if the given field is 0
// in every word crossed on the way.
int32_t kavro61_record_unstressed(void* instance, uint32_t from_var, uint32_t to_var, int32_t field) {
  KernelFrame frame(instance);
  if (!frame.ok()) return kKernelFail;
  const uint32_t from = arg_pointer(from_var);
  const uint32_t to = arg_pointer(to_var);
  if (from == 0 || to == 0 || !in_stream(instance, from, kStreamWord)) return kKernelFail;
  if (!kernel_scan_from(instance, from, kStreamWord, true)) return kKernelFail;
  const rvm_scan_state& s = chart(instance)->scan;
  KernelWalk walk(instance);
  for (;;) {
    // Over sync marks only, looking for to.
    for (;;) {
      // The target is tested before each advance, so equal positions succeed without looking at a
      // word, and a target inside a run of sync marks is not stepped over.
      if (s.position == to) return 0;
      const uint32_t n = right(instance, s.position, kStreamWord);
      if (n == 0 || !is_mark(n)) break;
      if (vscanadv(instance, 0, 1) == 0) break;
      walk.step();
    }
    const uint32_t word = token_at_scan(instance, kStreamWord);
    // A missing token fails as a nonzero field does, so a walk that runs out of words before
    // reaching the target is not taken for success.
    if (word == 0 || kernel_field(kStreamWord, word, field) != 0) return kKernelFail;
    if (vscanadvOverToken(instance, 1) == 0) return kKernelFail;
    walk.step();
  }
}

// Searches leftwards from the start global for the nearest syllable whose field 0 is 1 and stores
// the position in the result global. Finding none is still a success, with the fallback stored
// instead.
int32_t kavro61_record_last_accent(void* instance) {
  KernelFrame frame(instance);
  if (!frame.ok()) return kKernelFail;
  const KernelLayouts* layouts = kernel_layouts(rvm_lang_of(instance));
  if (layouts == nullptr) return kKernelFail;
  // The fences of the running procedure, given back however this ends.
  const int n = streams(instance);
  // Holds a copy of the fence state and writes it back in the destructor, so each return below
  // restores it. The flags have one entry more than the other two arrays, hence 257 against 256;
  // the stream count must not exceed 256.
  struct Fences {
    void* in;
    int n;
    int8_t length;
    uint8_t list[256], positions[256], flags[257];
    Fences(void* i, int count) : in(i), n(count), length(bt(i)->fence_length) {
      std::memcpy(list, scan_list(in), static_cast<std::size_t>(n));
      std::memcpy(positions, stream_positions(in), static_cast<std::size_t>(n));
      std::memcpy(flags, scan_flags(in), static_cast<std::size_t>(n) + 1);
    }
    ~Fences() {
      std::memcpy(scan_list(in), list, static_cast<std::size_t>(n));
      std::memcpy(stream_positions(in), positions, static_cast<std::size_t>(n));
      std::memcpy(scan_flags(in), flags, static_cast<std::size_t>(n) + 1);
      bt(in)->fence_length = length;
    }
  } saved(instance, n);
  const uint8_t word = kStreamWord;
  // From here the word stream is the only fence for the scan. This overwrites the caller's fences,
  // so the copy above has to be taken first.
  fence(instance, 1, &word);
  clear_scan_flags(instance);

  // Read before the search, so it stands when the start is 0, lies outside the syllable stream or
  // has no stressed syllable to its left.
  uint32_t result = global_pointer(instance, layouts->accent_fallback);
  const uint32_t start = global_pointer(instance, layouts->accent_start);
  if (start != 0 && in_stream(instance, start, kStreamSyllable) && kernel_scan_from(instance, start, kStreamSyllable, false)) {
    const rvm_scan_state& s = chart(instance)->scan;
    KernelWalk walk(instance);
    for (;;) {
      const uint32_t next = left(instance, s.position, kStreamSyllable);
      if (next == 0) break;
      if (is_mark(next)) {
        if (vscanadv(instance, 0, 1) == 0) break;
      } else {
        // The stress is read while the token is still ahead of the scan. The position is taken
        // only after the advance, so the stored result lies on the left side of the stressed
        // syllable.
        const int32_t stress = kernel_field(kStreamSyllable, next, 0);
        if (vscanadv(instance, 1, 1) == 0) break;
        if (stress == 1) {
          result = s.position;
          break;
        }
      }
      walk.step();
    }
  }
  set_global_word(instance, layouts->accent_result, static_cast<int32_t>(result));
  return 0;
}

// Reads the duration as a real, scales it with speed_value and writes it back to the same
// variable.
int32_t kavro61_segment_speed(void* instance, const rvm_segment_layout* layout, uint32_t duration_var,
                              uint32_t position_var) {
  KernelFrame frame(instance);
  if (!frame.ok() || layout == nullptr) return kKernelFail;
  int32_t d = 0;
  if (duration_var == 0 || position_var == 0 || !arg_real(instance, duration_var, &d)) return kKernelFail;
  const int32_t scaled = speed_value(instance, layout, d, arg_pointer(position_var));
  void* cell = arg_cell(duration_var);
  // The scaled value is a real, so integer and short variables need a conversion to keep their own
  // type. A variable of another type fails and is left unwritten.
  switch (var_type(cell)) {
    case kTypeReal: set_var_word(cell, scaled); break;
    case kTypeInt: set_var_word(cell, int_from_real(scaled)); break;
    case kTypeShort: set_var_short(cell, short_from_real(scaled)); break;
    default: return kKernelFail;
  }
  return 0;
}

// Computes a duration and inserts it between a and b in the duration stream. The order matters:
// the hook may replace the value, the gate may lengthen it, the speed scales that result, and the
// minimum is applied last.
int32_t kavro61_segment_duration_with(void* instance, const rvm_segment_layout* layout, uint32_t duration_var,
                                      uint32_t a_var, uint32_t b_var, uint32_t kind_var, kavro61_duration_hook hook) {
  KernelFrame frame(instance);
  if (!frame.ok() || layout == nullptr) return kKernelFail;
  int32_t d = 0, kind = 0;
  if (duration_var == 0 || a_var == 0 || b_var == 0 || kind_var == 0 || !arg_real(instance, duration_var, &d) ||
      !arg_int(instance, kind_var, &kind))
    return kKernelFail;
  const uint32_t a = arg_pointer(a_var);
  const uint32_t b = arg_pointer(b_var);
  if (a == 0 || b == 0) return kKernelFail;
  if (hook != nullptr) d = hook(instance, kind, d, kTypeShort, b_var, kind_var);
  auto g = [&](int e) { return global_short(instance, layout->entry[e]); };
  // All the gate conditions must hold for the lengthening by 12/10. A duration of 10004 becomes
  // 120048 / 10, rounded to 12005.
  if (g(kSegGateLow) < g(kSegGateHigh) && g(kSegGateEqA) == g(kSegGateEqB) && g(kSegLenA) != g(kSegLenB) &&
      (g(kSegLenB) != g(kSegLenC) || g(kSegLenFlag) == 1))
    d = static_cast<int32_t>(round_div(int64_t{12} * d, 10));
  d = speed_value(instance, layout, d, a);

  // Half a unit, so that the insert's truncation to whole units rounds.
  const int64_t v = int64_t{d} + 5000;
  const int64_t t = int64_t{g(kSegMinDur)} * kRealScale;
  const int64_t u = int64_t{g(kSegMinDurSpecial)} * kRealScale;
  const bool special = kind == g(kSegSpecialKind);
  const int64_t minimum = special ? u : t;
  int64_t choices[3];
  int count = 0;
  // In units, with t at 50, u at 30 and v at 20, an ordinary kind tries 50, then 30, then 20,
  // while the special kind tries only 30. A value already at or above t is the only choice for
  // either kind.
  choices[count++] = v < t && minimum >= v ? minimum : v;
  if (v < t && !special) {
    choices[count++] = u >= v ? u : v;
    choices[count++] = v;
  }
  int32_t inserted = 0;
  bool done = false;
  for (int i = 0; i < count && !done; ++i) {
    // Adding the half unit can carry v past the 32-bit range, so the value is capped before it is
    // narrowed.
    const int32_t value = static_cast<int32_t>(choices[i] > INT32_MAX ? INT32_MAX : choices[i]);
    unsigned char cell[8] = {};
    set_var_type(cell, kTypeReal);
    set_var_word(cell, value);
    *lpta(instance) = {a, kStreamDuration, 0, kLocSettled};
    *rpta(instance) = {b, kStreamDuration, 0, kLocSettled};
    if (insert_2ptv(instance, kStreamDuration, cell, kRangeTwoRegisters) == 0) {
      inserted = value;
      done = true;
    }
  }
  // Reached when each candidate was refused. The recorded duration global then keeps its old
  // value.
  if (!done) return kKernelFail;
  if (kind == g(kSegRecordKind)) {
    // Records the value that was really inserted, which may be a later choice than the first. The
    // test for INT32_MAX keeps the addition from overflowing.
    const int32_t units = (inserted == INT32_MAX ? inserted - 1 : inserted + 1) / kRealScale;
    set_global_short(instance, layout->entry[kSegRecordedDur], static_cast<int16_t>(units));
  }
  return 0;
}

}  // extern "C"
