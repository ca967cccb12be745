// The value rules every French target rule moves its targets with. A
// formant target below 1 is no value but a mark (-1: take the other edge's
// value, -2: place nothing at this edge), so a shift or a mean leaves it
// as it is: moved, -1 would become a frequency.
#include <cstdint>

#include "Engine/Languages/frfr61/acoustic/acoustic.h"

namespace frfr61::acoustic {
namespace {

// The smallest value that is a target.
constexpr int32_t kFirstTarget = 1;
// adjust_param moves its base towards this value.
constexpr int32_t kCeiling = 100;

bool is_target(int32_t v) { return v >= kFirstTarget; }

// The targets keep the 16 bits of their cells.
int16_t cell(int32_t v) { return static_cast<int16_t>(v); }

// addval(v, amount), subval(v, amount): v moved by the amount when it is a
// target.
bool addval(rvm::Rule& r, const rvm::NoUses&, rvm::ShortVar v, rvm::ShortVar amount) {
  if (is_target(v.get())) v.set(r, cell(v.get() + amount.get()));
  return true;
}

bool subval(rvm::Rule& r, const rvm::NoUses&, rvm::ShortVar v, rvm::ShortVar amount) {
  if (is_target(v.get())) v.set(r, cell(v.get() - amount.get()));
  return true;
}

// average(a, b): both become their mean, rounded down, when both are
// targets; a mark on either edge keeps both.
bool average(rvm::Rule& r, const rvm::NoUses&, rvm::ShortVar a, rvm::ShortVar b) {
  const int32_t x = a.get(), y = b.get();
  if (!is_target(x) || !is_target(y)) return true;
  const int16_t mean = cell((x + y) / 2);
  a.set(r, mean);
  b.set(r, mean);
  return true;
}

// adjust_param(result, amount, base): the base moved the amount's percent
// of its distance to 100 (down from above 100), the quotient truncated
// towards zero; the result's old value is not read.
bool adjust_param(rvm::Rule& r, const rvm::NoUses&, rvm::ShortVar result, rvm::ShortVar amount, rvm::ShortVar base) {
  const int32_t b = base.get();
  result.set(r, cell(b + amount.get() * (kCeiling - b) / kCeiling));
  return true;
}

}  // namespace

RVM_SHARED(addval);
RVM_SHARED(subval);
RVM_SHARED(average);
RVM_SHARED(adjust_param);

}  // namespace frfr61::acoustic
