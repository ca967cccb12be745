// Rule-variable cells for tests that call kernels and rules directly: cell
// i of a block of 16-byte cells, of the type and holding v.
#pragma once

#include <cstdint>
#include <cstring>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/rules/rvm_values.h"

namespace varfx {

// Answers the cell's arena offset.
inline uint32_t cell(unsigned char* block, int i, int16_t type, int32_t v = 0) {
  unsigned char* c = block + 16 * i;
  std::memset(c, 0, 16);
  rvm::set_var_type(c, type);
  if (type == rvm::kTypeShort)
    rvm::set_var_short(c, static_cast<int16_t>(v));
  else
    rvm::set_var_word(c, v);
  return pvv::ref(c);
}

}  // namespace varfx
