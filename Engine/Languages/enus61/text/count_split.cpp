// Splitting a character-count token where a sentence ends inside it.
//
// A count token holds the number of input characters read up to its
// right edge. When a sentence ends inside one input token (a point the
// tokenizer's length cut left glued to the next characters, or a point
// inside a long token), the finished sentence must end at a count
// boundary: the chart is cleared up to there after the sentence is spoken,
// and what follows keeps a count of its own.
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace enus61 {
namespace {

#define DIVIDE_COUNT_USES(X)            \
  X(Stream, char_count, "char_count")   \
  X(Token, count_var, "char_count_var") \
  X(Field, count, "char_count.name")    \
  X(Rule, count_chars, "count_chars")
RVM_USES(DivideCountUses, DIVIDE_COUNT_USES);

// The part left of the position ends as many characters earlier as lie
// between the position and the token's right edge; the right part keeps
// the token's count.
bool divide_char_count_token(rvm::Rule& r, const DivideCountUses& u, rvm::PtrVar at) {
  // At a boundary there is nothing to split.
  if (at.get() == 0 || r.on_stream(at.get(), u.char_count)) return false;
  const rvm::PtrVar left = r.ptr_local(), right = r.ptr_local();
  if (!r.pointer_to_context_if_any(at, u.char_count, rvm::leftwards, left)) return false;
  if (!r.scan(left, u.char_count, rvm::rightwards, rvm::unfenced)) return false;
  const uint32_t token = r.token_at_scan(u.char_count);
  if (token == 0 || rvm::is_mark(token)) return false;
  right.set(r, rvm::tok_right(token));
  const int32_t total = pvv::load<int16_t>(rvm::tok_data(token), 0);
  const rvm::ShortVar after = r.short_local(0);
  r.call(u.count_chars, at, right, after);
  if (!r.erase(u.char_count, left, right)) return false;
  if (!r.add_mark(u.char_count, at.get())) return false;
  set_field(r, u.count_var, u.count, rvm::kTypeShort, total - after.get());
  if (!r.insert_token(u.char_count, u.count_var.cell(r), left, at)) return false;
  set_field(r, u.count_var, u.count, rvm::kTypeShort, total);
  return r.insert_token(u.char_count, u.count_var.cell(r), at, right);
}

}  // namespace

RVM_SHARED(divide_char_count_token);

}  // namespace enus61
