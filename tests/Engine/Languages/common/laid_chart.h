// Laying a chart by hand for a rule program's tests: syncs, tokens and
// spans of a stream, short cells to pass a rule, and a run of a rule of a
// bound program. The tone tests of the Castilian and French programs lay
// their phrases with these.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/rules/rvm_values.h"

namespace laid_chart {

// A new sync of stream s just after mark m.
inline uint32_t mark_after(void* in, int s, uint32_t m) { return pvv::ref(vins_sync(in, s, m, rvm::chart(in)->end_mark)); }

// A token of stream s between marks l and r whose name field holds v (a
// byte or a short as the field is declared); its data.
inline unsigned char* token(void* in, int s, uint32_t l, uint32_t r, int16_t v) {
  unsigned char buf[2];
  if (rvm::field_type(s, 0) == rvm::kTypeEnum8)
    buf[0] = static_cast<unsigned char>(v);
  else
    pvv::store<int16_t>(buf, v);
  const rvm_value_ref ref{buf, rvm::field_type(s, 0), 0};
  EXPECT_EQ(vins_tok(in, s, l, r, &ref), 1);
  return rvm::tok_data(rvm::right(in, l, s));
}

// A token of stream s over the stretch between two marks of other streams.
inline unsigned char* span(void* in, int s, uint32_t from, uint32_t to, int16_t v = 0) {
  EXPECT_EQ(vdef_proj(in, from, s), 1);
  EXPECT_EQ(vdef_proj(in, to, s), 1);
  return token(in, s, from, to, v);
}

// Cell i of a block of 8-byte cells, holding a short: a rule's argument.
inline uint32_t short_cell(unsigned char* cells, int i, int16_t v) {
  unsigned char* c = cells + 8 * i;
  rvm::set_var_type(c, rvm::kTypeShort);
  rvm::set_var_short(c, v);
  return pvv::ref(c);
}

// A rule of the bound program by its index, with its arguments.
inline int32_t run_rule(void* in, const rvm_lang& lang, int index, const std::vector<uint32_t>& params) {
  EXPECT_GE(index, 0);
  if (index < 0) return -1;
  std::vector<uint32_t> words{pvv::ref(in)};
  words.insert(words.end(), params.begin(), params.end());
  return rvm_run_rule(in, &lang.rules[index], words.data(), static_cast<int32_t>(words.size()));
}

}  // namespace laid_chart
