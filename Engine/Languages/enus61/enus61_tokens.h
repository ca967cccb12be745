// Fields of the program's token variables (the current word record, the
// voice record, scratch tokens), read and written by the rule bodies that
// keep their state in them.
#pragma once

#include <cstdint>

#include "Engine/Runtime/pvv_ref.h"
#include "Engine/Runtime/rvm_access.h"
#include "Engine/Runtime/rvm_chart.h"
#include "Engine/Runtime/rvm_handles.h"
#include "Engine/Runtime/rvm_values.h"
#include "Engine/Runtime/rvm_vars.h"

namespace enus61 {

// The place and kind of field f in the token variable at var.
inline rvm_value_ref token_field(void* var, int32_t field) {
  rvm::set_var_selector(var, static_cast<int16_t>(field));
  const rvm_value_ref ref = rvm::tvar_ref(var);
  rvm::tvar_clear_selection(var);
  return ref;
}

// A field's value as a number (enumerated fields: their value number).
inline int32_t field_value_of(void* var, int32_t field) {
  const rvm_value_ref ref = token_field(var, field);
  if (ref.type == rvm::kTypeShort) return pvv::load<int16_t>(ref.data);
  if (ref.type == rvm::kTypeReal || ref.type == rvm::kTypeInt) return pvv::load<int32_t>(ref.data);
  return pvv::load<uint8_t>(ref.data);
}

inline void set_field_value(void* var, int32_t field, int32_t value) {
  const rvm_value_ref ref = token_field(var, field);
  if (ref.type == rvm::kTypeShort)
    pvv::store<int16_t>(ref.data, static_cast<int16_t>(value));
  else if (ref.type == rvm::kTypeReal || ref.type == rvm::kTypeInt)
    pvv::store<int32_t>(ref.data, value);
  else
    pvv::store<uint8_t>(ref.data, static_cast<uint8_t>(value));
}

// The same for a token-variable global of the instance.
inline int32_t token_get(void* in, const rvm::use::Token& t, const rvm::use::Field& f) {
  return field_value_of(t.cell(in), f.field);
}
inline void token_set(void* in, const rvm::use::Token& t, const rvm::use::Field& f, int32_t value) {
  set_field_value(t.cell(in), f.field, value);
}

// Whether, from the mark at, a boundary of stream boundary is reached
// moving along stream walk over marks only (never over a token), rightwards
// or leftwards.
inline bool boundary_over_marks(void* in, uint32_t at, int32_t walk, int32_t boundary, bool rightwards) {
  for (uint32_t x = at; rvm::is_mark(x); x = rightwards ? rvm::right(in, x, walk) : rvm::left(in, x, walk))
    if (sync_in_stm(in, boundary, x) != 0) return true;
  return false;
}

}  // namespace enus61
