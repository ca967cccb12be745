// Letter case on the input: a span lowered for the readers that look words
// up. Only the letter's name changes: it stays marked as written in upper
// case, so the rules after it still know that it was a capital.
#include "Engine/Languages/engb61/text/text_rules.h"
#include "Engine/Languages/enus61/text/number_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {
namespace {

using namespace ::enus61::numbers;

// Far more characters than a sentence holds: a span that does not end by
// then is a fault of the chart, and the walk stops.
constexpr int kMaxSpan = 100000;

#define LOWERCASE_USES(X)                       \
  X(Stream, inp, "inp")                         \
  X(Value, letter, "inp.character_type=letter") \
  X(Value, upper, "inp.letcase=upper")          \
  X(Value, small_a, "inp.name=a")               \
  X(Text, capitals, "lowercase.capitals")       \
  X(Text, smalls, "lowercase.smalls")
RVM_USES(LowercaseUses, LOWERCASE_USES);

// Each capital of the character list has its small letter at the same
// place of the second list; the first capital that matches decides.
bool convert_to_lowercase(rvm::Rule& r, const LowercaseUses& u, rvm::PtrVar from, rvm::PtrVar to) {
  const rvm::PtrVar a = r.ptr_local(), b = r.ptr_local();
  uint32_t cur = from.get();
  for (int steps = 0; steps < kMaxSpan && cur != 0 && cur != to.get(); ++steps) {
    const uint32_t c = char_after(r, u.inp, cur);
    if (c == 0) break;
    if (r.token_is(c, u.letter) && r.token_is(c, u.upper)) {
      const int32_t name = r.token_name(c, u.inp);
      for (int k = 0; k < u.capitals.count && k < u.smalls.count; ++k) {
        if (u.capitals.data()[k] != name) continue;
        a.set(r, before(c));
        b.set(r, past(c));
        // The small letter's name, in the name field the small a has.
        rvm::use::Value small = u.small_a;
        small.value = u.smalls.data()[k];
        r.mark(small, a, b);
        break;
      }
    }
    // The walk stops at the span's end even where marks of other streams
    // stand between the last character and it.
    if (r.next_token(to.get(), u.inp) == c) break;
    cur = past(c);
  }
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(convert_to_lowercase, 4);

}  // namespace engb61
