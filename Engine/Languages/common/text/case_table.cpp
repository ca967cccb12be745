// Letters lowered through a program's case table: each capital of the
// first list becomes the small letter at the same place of the second.
// Only the letter's name changes: it stays marked as written in upper
// case, so the rules after it still know that it was a capital (the
// English acronym, abbreviation and proper-name tests, German's acronym
// test after the lowering).
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Languages/common/text/text_rules.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::text {
namespace {

using namespace numbers;

// Far more characters than a sentence holds: a span that does not end by
// then is a fault of the chart, and the walk stops.
constexpr int kMaxCaseTableSpan = 100000;

#define CASE_TABLE_USES(X)                      \
  X(Stream, inp, "inp")                         \
  X(Value, letter, "inp.character_type=letter") \
  X(Value, upper, "inp.letcase=upper")          \
  X(Value, small_a, "inp.name=a")               \
  X(Text, capitals, "lowercase.capitals")       \
  X(Text, smalls, "lowercase.smalls")
RVM_USES(CaseTableUses, CASE_TABLE_USES);

// The first capital of the list that matches decides. A span whose end
// the stream does not reach fails, after lowering what it passed.
bool case_table_lowercase(rvm::Rule& r, const CaseTableUses& u, rvm::PtrVar from, rvm::PtrVar to) {
  const rvm::PtrVar a = r.ptr_local(), b = r.ptr_local();
  uint32_t cur = from.get();
  if (cur == 0 || to.get() == 0) return false;
  for (int steps = 0; steps < kMaxCaseTableSpan && cur != to.get(); ++steps) {
    const uint32_t c = char_after(r, u.inp, cur);
    if (c == 0) return false;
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

RVM_SHARED_LOCALS(case_table_lowercase, 4);

}  // namespace lang_common::text
