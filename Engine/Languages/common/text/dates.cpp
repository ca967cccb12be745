// Small rules the date and day readers of every program share: the value
// of a digit span, one or two digits read, and a copy of a stretch of the
// input.
#include <algorithm>
#include <cstdint>

#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::text {
namespace {

using namespace numbers;

// The digits' value needs only the digit reader, so a program with date
// readers of its own binds it too.
#define TO_SHORT_USES(X) X(Stream, inp, "inp") X(Rule, token_to_digit, "token_to_digit")
RVM_USES(ToShortUses, TO_SHORT_USES);

bool string_to_short(rvm::Rule& r, const ToShortUses& u, rvm::PtrVar from, rvm::PtrVar to, rvm::ShortVar value) {
  int32_t sum = 0, mult = 1;
  const uint32_t stop = r.next_token(from.get(), u.inp);
  const rvm::ShortVar d = r.short_local();
  const rvm::PtrVar cp = r.ptr_local();
  for (uint32_t p = to.get(); p != 0;) {
    const uint32_t c = char_before(r, u.inp, p);
    if (c == 0) break;
    cp.set(r, p);
    d.set(r, int16_t{0});
    r.call(u.token_to_digit, cp, d);
    sum = static_cast<int16_t>(sum + d.get() * mult);
    mult = static_cast<int16_t>(mult * 10);
    if (c == stop) break;
    p = before(c);
  }
  value.set(r, static_cast<int16_t>(sum));
  return true;
}

// One digit by its name, two as a group; it needs nothing else of the date
// rules, so other programs bind it with their own readers.
#define ONE_OR_TWO_USES(X)         \
  X(Stream, inp, "inp")            \
  X(Rule, char_name, "char_name") \
  X(Rule, double_, "convert_double")
RVM_USES(OneOrTwoUses, ONE_OR_TWO_USES);

bool convert_1_or_2_digits(rvm::Rule& r, const OneOrTwoUses& u, rvm::PtrVar from, rvm::PtrVar to) {
  if (chars_between(r, u.inp, from.get(), to.get()) == 1)
    r.call(u.char_name, from, to);
  else
    r.call(u.double_, from, to);
  return true;
}

// Copying reads and writes the input alone, so every program binds it.
#define COPY_USES(X) X(Stream, inp, "inp")
RVM_USES(CopyUses, COPY_USES);

bool copy_string(rvm::Rule& r, const CopyUses& u, rvm::PtrVar from, rvm::PtrVar to, rvm::PtrVar copy_start,
                 rvm::PtrVar target) {
  // A copy is a day or a year: a longer span is copied in its first 64.
  const int n = std::min(chars_between(r, u.inp, from.get(), to.get(), 64), 64);
  uint8_t names[64];
  uint32_t p = from.get();
  for (int k = 0; k < n; ++k) {
    const uint32_t c = char_after(r, u.inp, p);
    names[k] = static_cast<uint8_t>(r.token_name(c, u.inp));
    p = past(c);
  }
  if (n == 0) {
    copy_start.set(r, target.get());
    return true;
  }
  // The copies go just left of the target, in their order.
  const rvm::PtrVar a = r.ptr_local();
  r.new_mark_before(u.inp, target, a);
  r.insert(u.inp, n, names, a, target);
  const uint32_t first = char_after(r, u.inp, a.get());
  copy_start.set(r, first == 0 ? a.get() : before(first));
  return true;
}

#define COPY_TOKEN_USES(X)              \
  X(Text, joint, "date.copy_joint")     \
  X(Rule, copy_string, "copy_string")
RVM_USES(CopyTokenUses, COPY_TOKEN_USES);

// A copy of the span before the target, with the program's joint before
// the copy so that it stands as a word of its own.
bool copy_token(rvm::Rule& r, const CopyTokenUses& u, rvm::PtrVar from, rvm::PtrVar to, rvm::PtrVar copy_start,
                rvm::PtrVar target) {
  r.call(u.copy_string, from, to, copy_start, target);
  r.insert_before(u.joint, copy_start);
  return true;
}

}  // namespace

RVM_SHARED(copy_token);
RVM_SHARED_LOCALS(string_to_short, 4);
RVM_SHARED(convert_1_or_2_digits);
RVM_SHARED_LOCALS(copy_string, 4);

}  // namespace lang_common::text
