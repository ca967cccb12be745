// A freight container's number: its owner's three capitals and the U of a
// freight unit (MSKU, HLCU), then six digits and a check digit, the digits
// written on, after a blank or after a hyphen, the check digit on its own
// after a hyphen or a blank (MSKU 123456-7, MSCU 7654321, TGHU 765432 1,
// HLCU1234567). The code is dictated as one, letters and digits: read apart
// its serial was a cardinal in the millions and its check digit a range's
// end or a number of its own. The blank and the hyphen between are the
// code's layout, unsaid, and go from the input so that the code is one
// token. The view names the input stream inp, its digit, capital and U
// values (Value digit, upper, freight_u), the blank (Text blank) and the
// hyphen (Value hyphen_char).
#pragma once

#include <cstdint>

#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/number_chart.h"

namespace lang_common::text {

inline constexpr int kContainerCapitals = 4, kContainerSerialDigits = 6;

namespace container_detail {

// The position past the digits at pos, counted into n (at most limit + 1).
template <class U>
uint32_t past_digits(const rvm::Rule& r, const U& u, uint32_t pos, int limit, int& n) {
  n = 0;
  for (uint32_t c = numbers::char_after(r, u.inp, pos); n <= limit && c != 0 && r.token_is(c, u.digit);
       c = numbers::char_after(r, u.inp, pos)) {
    pos = numbers::past(c);
    ++n;
  }
  return pos;
}

// The position past one blank or hyphen at pos, or pos where neither stands.
template <class U>
uint32_t past_layout(const rvm::Rule& r, const U& u, uint32_t pos) {
  uint32_t after = 0;
  if (numbers::spells(r, u.inp, pos, u.blank, &after)) return after;
  const uint32_t c = numbers::char_after(r, u.inp, pos);
  return c != 0 && r.token_is(c, u.hyphen_char) ? numbers::past(c) : pos;
}

}  // namespace container_detail

// The capitals from start to end open a container's number: end moves past
// its check digit, the layout between taken out. False, nothing changed,
// where the text is no such number.
template <class U>
bool container_code(rvm::Rule& r, const U& u, const rvm::PtrVar& start, const rvm::PtrVar& end) {
  const rvm::PtrVar walk = r.ptr_local();
  int capitals = 0;
  uint32_t last = 0;
  const bool all_capitals = each_char(r, u.inp, start, end, walk, [&] {
    last = r.next_token(walk.get(), u.inp);
    return r.is(u.upper) && ++capitals <= kContainerCapitals;
  });
  if (!all_capitals || capitals != kContainerCapitals || last == 0 || !r.token_is(last, u.freight_u)) return false;
  using container_detail::past_digits;
  using container_detail::past_layout;
  const uint32_t serial = past_layout(r, u, end.get());
  int n = 0;
  const uint32_t serial_end = past_digits(r, u, serial, kContainerSerialDigits, n);
  // The serial and its check digit written on together (HLCU1234567).
  const bool joined = n == kContainerSerialDigits + 1;
  if (n != kContainerSerialDigits && !joined) return false;
  uint32_t check = serial_end, check_end = serial_end;
  if (!joined) {
    check = past_layout(r, u, serial_end);
    check_end = past_digits(r, u, check, 1, n);
    if (n != 1) return false;
  }
  // The code ends there: no letter or digit written on after it.
  const uint32_t next = numbers::char_after(r, u.inp, check_end);
  if (next != 0 && (r.token_is(next, u.digit) || r.token_is(next, u.letter))) return false;
  const rvm::PtrVar to = r.ptr_local(check);
  walk.set(r, serial_end);
  if (check != serial_end) r.erase(u.inp, walk, to);
  to.set(r, serial);
  if (serial != end.get()) r.erase(u.inp, end, to);
  // Past the serial and the check digit, now side by side after the capitals.
  for (int i = 0; i < kContainerSerialDigits + 1 && past_one(r, u, end, end); ++i) {
  }
  return true;
}

}  // namespace lang_common::text
