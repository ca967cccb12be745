/*
 * Adds marked morph tokens to the chart and answers, by stepping along one stream, what stands
 * beside a position.
 */
#include "Engine/Languages/common/words/morph_chart.h"

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/rules/rvm_values.h"

namespace lang_common::words {

bool insert_morph(rvm::Rule& r, const rvm::use::Text& morph, const rvm::use::Value& mark, rvm::PtrVar from,
                  rvm::PtrVar to) {
  for (int attempt = 0; attempt < 2; ++attempt)
    if (r.insert(morph, from, to)) return r.mark(mark, from, to);
  return false;
}

bool token_at_cell(rvm::Rule& r, int32_t stream, const void* pointer_cell) {
  const uint32_t at = rvm::var_pointer(pointer_cell);
  if (at == 0 || !rvm::is_mark(at) || !r.on_stream(at, stream)) return false;
  const uint32_t next = r.step(at, stream);
  return next != 0 && !rvm::is_mark(next);
}

bool token_before_in_morph(const rvm::Rule& r, int32_t s, int32_t fence, uint32_t pos, const std::function<bool(uint32_t)>& test) {
  for (uint32_t x = pos; x != 0;) {
    const uint32_t n = r.step(x, s, rvm::leftwards);
    if (n == 0) return false;
    if (rvm::is_mark(n)) {
      // Tests the mark reached, not pos itself, so a walk may start on a fence boundary.
      if (r.on_stream(n, fence)) return false;
      x = n;
      continue;
    }
    if (test(n)) return true;
    x = rvm::tok_left(n);
    // Checked after the test, so the token that begins at the fence is still tried.
    if (r.on_stream(x, fence)) return false;
  }
  return false;
}

}  // namespace lang_common::words
