// The UK English program's stress exceptions: words whose British stress
// the rules would not give, with the stress pattern each takes.
#include <cstdint>

#include "Engine/Languages/engb61/engb61_frame.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {
namespace {

#define EXCEPT_STRESS_USES(X)                         \
  X(Fence, phrase, "inton_phr")                       \
  X(Dictionary, words, "uk_stress_exceptions")        \
  X(Action, p12, "uk_stress_exceptions:pattern_12")   \
  X(Action, p10, "uk_stress_exceptions:pattern_10")   \
  X(Action, p1, "uk_stress_exceptions:pattern_1")     \
  X(Action, p21, "uk_stress_exceptions:pattern_21")   \
  X(Action, p201, "uk_stress_exceptions:pattern_201") \
  X(Action, p102, "uk_stress_exceptions:pattern_102") \
  X(Int, pattern, "stress_pattern")
RVM_USES(ExceptStressUses, EXCEPT_STRESS_USES);

// A listed word takes the stress pattern of its entry's action (one digit
// a syllable, the last syllable's last: 10 stresses the first of two).
bool UK_except_stress(rvm::Rule& r, const ExceptStressUses& u, rvm::PtrVar left, rvm::PtrVar right) {
  const int32_t action = r.lookup(u.words, left, right);
  if (action < 0) return false;
  const struct {
    const rvm::use::Action* action;
    int32_t pattern;
  } patterns[] = {{&u.p12, 12}, {&u.p10, 10}, {&u.p1, 1}, {&u.p21, 21}, {&u.p201, 201}, {&u.p102, 102}};
  for (const auto& p : patterns)
    if (action == p.action->number) return u.pattern.set(r, p.pattern);
  return false;
}

}  // namespace

RVM_SHARED(UK_except_stress);

}  // namespace engb61
