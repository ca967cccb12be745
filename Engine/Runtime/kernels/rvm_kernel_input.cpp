// Kernels that count input: tokens between positions, normalized and
// unnormalized character counts, words in a range, and single-token tests
// on the input stream.
#include <algorithm>
#include <cstdint>

#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"

using namespace rvm;

namespace {

// The letter-case value that kavro61_input_uppercase stores in an input token.
constexpr uint8_t kUpper = 2;

// The mark runs of the counting steps are kernel walks: over the step
// limit they raise into the outermost landing.
uint32_t over_marks_right(void* in, uint32_t m, int s) {
  // Each call makes its own walk, so the step limit bounds one run of marks and not a whole count
  // made of many runs.
  KernelWalk walk(in);
  return over_marks(in, m, s, true, walk);
}
uint32_t over_marks_left(void* in, uint32_t m, int s) {
  KernelWalk walk(in);
  return over_marks(in, m, s, false, walk);
}

// The character code that stands for the space in the module's character
// list; -1 when the list has none.
int space_code(void* in) {
  // Codes are tried in rising order, so the lowest code wins if several stand for a space.
  for (int32_t code = 0; code < 256; ++code)
    if (input_character(in, code) == ' ') return code;
  return -1;
}

// Counts are kept in 16 bits: past 32767 characters between flushes a
// count holds at the edge rather than wrapping to a negative position.
int16_t held16(int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX)); }

}  // namespace

namespace rvm {

// Walks rightward from a and adds one to initial for each token passed until it stands at b. With
// initial 2 and three tokens between the positions the answer is 5. The range is expected to run
// left to right: when b is not met, the walk goes on to the stream's end or its step bound and
// returns what it has counted.
int32_t count_range(void* in, uint32_t a, uint32_t b, int stream, int32_t initial) {
  // An empty range returns before the chart is touched, though initial is still held to 16 bits.
  if (a == b) return held16(initial);
  // Both ends are moved past the marks that follow them, because the loop compares positions
  // directly. Two different marks in the same gap between tokens would otherwise not compare
  // equal.
  a = over_marks_right(in, a, stream);
  b = over_marks_right(in, b, stream);
  int32_t count = initial;
  KernelWalk walk(in);
  // Unlike the mark runs, this walk ends quietly at its bound and raises no rule error.
  for (uint32_t x = a; x != b && walk.more();) {
    const uint32_t n = right(in, x, stream);
    if (n == 0) break;
    // Marks are stepped onto but not counted.
    if (is_mark(n)) {
      x = n;
      continue;
    }
    ++count;
    // The marks after the token are skipped too, which keeps x comparable with the moved b.
    x = over_marks_right(in, tok_right(n), stream);
  }
  return held16(count);
}

// How many characters of the caller's text a chart position stands for.
int32_t count_unnormalized(void* in, uint32_t position, int32_t base, const rvm_input_layout* layout,
                           uint32_t input_end_offset) {
  // If scanning right from the position arrives at the input end, the answer is just base and the
  // stored counts are not used. Otherwise the answer comes from the layout's counts, less the
  // value of the character-count token to the left.
  const uint32_t input_end = global_pointer(in, input_end_offset);
  if (position != 0 && in_stream(in, position, kStreamInput) && input_end != 0 &&
      kernel_scan_from(in, position, kStreamInput, true)) {
    KernelWalk walk(in);
    for (;;) {
      // Tested before the first advance, so a position that is itself the input end also returns
      // base.
      if (chart(in)->scan.position == input_end) return held16(base);
      if (vscanadv(in, 1, 1) == 0) break;
      walk.step();
    }
  }
  const int16_t n = global_short(in, layout->entry[kInNormalized]);
  const int16_t u = global_short(in, layout->entry[kInUnnormalized]);
  // The character-count token just left of the position.
  uint32_t m = position;
  // The position is brought onto the input stream and then onto the character-count stream, each
  // step being skipped when it is already there. If either search gives 0, there is no token and c
  // stays 0.
  if (m != 0 && !in_stream(in, m, kStreamInput)) m = vgetsc(in, 0, 1, m, kStreamInput);
  if (m != 0 && !in_stream(in, m, kStreamCharCount)) m = vgetsc(in, 1, 1, m, kStreamCharCount);
  const uint32_t token = m == 0 ? 0 : kernel_token_beside(in, m, kStreamCharCount, false);
  const int32_t c = token == 0 ? 0 : pvv::load<int16_t>(tok_data(token));
  // With u = 10, base = 3 and c = 4 this gives 9. When the normalized count is still 0, base is
  // left out and the result is 10 - 4 = 6.
  if (n != 0) return held16(u + base - c);
  return held16(token != 0 ? u - c : u);
}

}  // namespace rvm

namespace {

// The update of the normalized count: tokens from the last counted
// position to the current one, and the last counted position moved on.
void update_normalized(void* in, const rvm_input_layout* layout) {
  // Counting starts from the stored total, so a total of 7 and two new tokens give 9. A second
  // call with the same current position adds nothing, because the two pointers are then equal.
  const uint32_t last = global_pointer(in, layout->entry[kInLastCounted]);
  const uint32_t current = global_pointer(in, layout->entry[kInCurrent]);
  if (last != 0 && current != 0)
    set_global_short(in, layout->entry[kInNormalized],
                     held16(count_range(in, last, current, kStreamInput,
                                        global_short(in, layout->entry[kInNormalized]))));
  // Done even when nothing was counted: if no last position was set, this call only marks where
  // the next count begins.
  set_global_word(in, layout->entry[kInLastCounted], static_cast<int32_t>(current));
}

// The input-end offset lies in KernelLayouts beside the input layout, not inside it, so kernels
// handed only the input layout fetch it here.
uint32_t input_end_of(void* in) {
  const KernelLayouts* l = kernel_layouts(rvm_lang_of(in));
  return l == nullptr ? 0 : l->input_end;
}

}  // namespace

extern "C" {

int32_t count_args(void* instance, uint32_t from_var, uint32_t to_var, uint32_t count_var, int32_t stream,
                   int32_t cumulative) {
  KernelFrame frame(instance);
  if (!frame.ok()) return kKernelFail;
  const uint32_t from = arg_pointer(from_var);
  const uint32_t to = arg_pointer(to_var);
  if (from == 0 || to == 0 || count_var == 0) return kKernelFail;
  int32_t initial = 0;
  // The old value is read only for a cumulative count.
  if (cumulative != 0 && !arg_int(instance, count_var, &initial)) return kKernelFail;
  set_result_short(count_var, count_range(instance, from, to, stream, initial));
  return 0;
}

int32_t kavro61_input_normalized(void* instance, const rvm_input_layout* layout) {
  KernelFrame frame(instance);
  if (!frame.ok() || layout == nullptr) return kKernelFail;
  update_normalized(instance, layout);
  return 0;
}

int32_t kavro61_input_unnormalized(void* instance, uint32_t position_var, uint32_t count_var,
                                   const rvm_input_layout* layout) {
  KernelFrame frame(instance);
  if (!frame.ok() || layout == nullptr) return kKernelFail;
  const uint32_t position = arg_pointer(position_var);
  int32_t base = 0;
  if (position == 0 || count_var == 0 || !arg_int(instance, count_var, &base)) return kKernelFail;
  set_result_short(count_var, count_unnormalized(instance, position, base, layout, input_end_of(instance)));
  return 0;
}

int32_t kavro61_input_total(void* instance, uint32_t count_var, const rvm_input_layout* layout) {
  KernelFrame frame(instance);
  if (!frame.ok() || layout == nullptr) return kKernelFail;
  // The value is thrown away; the read only checks that the cell holds an integer.
  int32_t unused = 0;
  if (count_var == 0 || !arg_int(instance, count_var, &unused)) return kKernelFail;
  // Must come first, since both terms of the sum read the normalized count. With u = 10, c = 4 and
  // an updated count of 7, the total is 6 + 7 = 13, provided the scan does not reach the input
  // end.
  update_normalized(instance, layout);
  const uint32_t current = global_pointer(instance, layout->entry[kInCurrent]);
  set_result_short(count_var, held16(count_unnormalized(instance, current, 0, layout, input_end_of(instance)) +
                                     global_short(instance, layout->entry[kInNormalized])));
  return 0;
}

int32_t kavro61_input_single(void* instance, uint32_t from_var, uint32_t to_var, uint32_t normalized_var,
                             uint32_t unnormalized_var, const rvm_input_layout* layout) {
  KernelFrame frame(instance);
  if (!frame.ok() || layout == nullptr) return kKernelFail;
  const uint32_t from = arg_pointer(from_var);
  const uint32_t to = arg_pointer(to_var);
  int32_t a = 0, b = 0;
  if (from == 0 || to == 0 || normalized_var == 0 || unnormalized_var == 0 || !arg_int(instance, normalized_var, &a) ||
      !arg_int(instance, unnormalized_var, &b))
    return kKernelFail;
  const uint32_t last = global_pointer(instance, layout->entry[kInLastCounted]);
  // Before the input rules have set where counting starts there is nothing
  // to count from: a pointer that is not set fails the kernel.
  if (last == 0) return kKernelFail;
  // Starts from the stored normalized count but does not store the result back, so the running
  // totals are unchanged by this query.
  const int32_t normalized =
      count_range(instance, last, from, kStreamInput, global_short(instance, layout->entry[kInNormalized]));
  // The character-count boundary at or left of to.
  rvm_location* l = lpta(instance);
  *l = {to, 0, 0, kLocSettled};
  // Moves the left pointer register, which the frame restores on the way out.
  pta_ctxt(instance, 0, kStreamCharCount, 1);
  const uint32_t o = l->node;
  const int32_t unnormalized = count_unnormalized(instance, o, count_range(instance, from, o, kStreamInput, 0), layout,
                                                  input_end_of(instance));
  // Both results are written only after all counting is done, so a walk that raises leaves the
  // caller's cells as they were.
  set_result_short(normalized_var, normalized);
  set_result_short(unnormalized_var, unnormalized);
  return 0;
}

int32_t kavro61_input_minimum(void* instance, uint32_t kind_var, uint32_t first_var, uint32_t second_var,
                              const rvm_input_layout* layout) {
  KernelFrame frame(instance);
  if (!frame.ok() || layout == nullptr) return kKernelFail;
  int32_t kind = 0, first = 0, second = 0;
  if (kind_var == 0 || first_var == 0 || second_var == 0 || !arg_int(instance, kind_var, &kind) ||
      !arg_int(instance, first_var, &first) || !arg_int(instance, second_var, &second))
    return kKernelFail;
  const bool modes_differ =
      global_short(instance, layout->entry[kInModeA]) != global_short(instance, layout->entry[kInModeB]);
  // Kind 1 gets its fixed pair whatever the modes are; the other kinds are changed only while the
  // two mode globals differ.
  if (kind == 1) {
    first = 1;
    second = 0;
  } else if (modes_differ && kind == 4) {
    first = second = 6;
  } else if (modes_differ && kind == 3) {
    first = 4;
    second = 5;
  } else if (modes_differ && kind == 2) {
    first = global_short(instance, layout->entry[kInMinFirst]);
    second = global_short(instance, layout->entry[kInMinSecond]);
  } else {
    // Success with both cells untouched, for instance for kind 2 when the modes are equal.
    return 0;
  }
  set_result_short(first_var, first);
  set_result_short(second_var, second);
  return 0;
}

int32_t word_args(void* instance, uint32_t from_var, uint32_t to_var, uint32_t count_var,
                  const rvm_input_layout* layout) {
  KernelFrame frame(instance);
  if (!frame.ok()) return kKernelFail;
  const uint32_t from = arg_pointer(from_var);
  const uint32_t to = arg_pointer(to_var);
  int32_t count = 0;
  if (from == 0 || to == 0 || count_var == 0 || !arg_int(instance, count_var, &count)) return kKernelFail;
  if (layout != nullptr &&
      global_short(instance, layout->entry[kInModeC]) == global_short(instance, layout->entry[kInModeB]))
    return 0;
  // The count is the last word's number minus the first word's number plus one, split into low = 1
  // - first and high = last. Numbers 3 and 5 give -2 + 5 = 3. If neither word is found, the
  // defaults 1 and 0 give 1.
  int32_t low = 1;
  if (kernel_scan_from(instance, from, kStreamWord, true) && vscanadvOverToken(instance, 1) != 0) {
    // The scan has already passed the first word, so that word is now on the left of the scan
    // position.
    const uint32_t w = kernel_token_beside(instance, chart(instance)->scan.position, kStreamWord, false);
    if (w != 0) low = 1 - pvv::load<int16_t>(tok_data(w));
  }
  int32_t high = 0;
  if (kernel_scan_from(instance, to, kStreamWord, false)) {
    const uint32_t w = token_at_scan(instance, kStreamWord);
    if (w != 0) high = pvv::load<int16_t>(tok_data(w));
  }
  const auto sum = static_cast<int16_t>(high + low);
  // A range whose last word comes well before its first gives a negative sum, which is written as
  // 0.
  set_result_short(count_var, sum < 0 ? 0 : sum);
  return 0;
}

int32_t kavro61_input_space(void* instance, uint32_t position_var, uint32_t after_var) {
  KernelFrame frame(instance);
  if (!frame.ok()) return kKernelFail;
  const uint32_t position = arg_pointer(position_var);
  if (position == 0 || after_var == 0 || !in_stream(instance, position, kStreamInput)) return kKernelFail;
  const uint32_t t = kernel_token_beside(instance, position, kStreamInput, true);
  // Besides being a space, the token must have something after it on the stream; a space that ends
  // the input fails.
  if (t == 0 || kernel_field(kStreamInput, t, 0) != space_code(instance) || null_link(tok_right(t)) ||
      right(instance, tok_right(t), kStreamInput) == 0)
    return kKernelFail;
  // A chart position needs the full 32-bit cell, unlike the 16-bit counts.
  set_result_word(after_var, static_cast<int32_t>(tok_right(t)));
  return 0;
}

int32_t kavro61_input_inside(void* instance, uint32_t position_var) {
  KernelFrame frame(instance);
  if (!frame.ok()) return kKernelFail;
  const uint32_t position = arg_pointer(position_var);
  if (position == 0) return kKernelFail;
  const uint32_t q =
      in_stream(instance, position, kStreamCharCount) ? over_marks_left(instance, position, kStreamCharCount) : position;
  // The word boundary at q, or the next one to its right, and the word
  // that follows it.
  const uint32_t w = in_stream(instance, q, kStreamWord) ? q : vgetsc(instance, 0, 1, q, kStreamWord);
  // A word boundary at the position itself means the position is not inside a token, so it fails
  // like a missing boundary.
  if (w == 0 || w == position || !kernel_scan_from(instance, w, kStreamWord, true)) return kKernelFail;
  return vscanadvOverToken(instance, 1) != 0 ? 0 : kKernelFail;
}

int32_t kavro61_input_uppercase(void* instance, uint32_t position_var, uint32_t flag_var) {
  KernelFrame frame(instance);
  if (!frame.ok()) return kKernelFail;
  const uint32_t position = arg_pointer(position_var);
  int32_t flag = 0;
  if (position == 0 || flag_var == 0 || !arg_int(instance, flag_var, &flag)) return kKernelFail;
  // A flag other than 1 succeeds without a change, but it has to be readable first.
  if (flag != 1) return 0;
  if (!kernel_scan_from(instance, position, kStreamInput, true) || vscanadvOverToken(instance, 1) == 0) return kKernelFail;
  const uint32_t t = kernel_token_beside(instance, position, kStreamInput, true);
  if (t == 0) return kKernelFail;
  const rvm_stream_decl* d = stream_decl(kStreamInput);
  const uint8_t upper = kUpper;
  // The declared setter for the field does the write, so the token's byte layout is not assumed
  // here; chart_touched then follows the change.
  d->setters[kInputLetcase](tok_data(t), &upper);
  chart_touched(instance);
  return 0;
}

}  // extern "C"
