// Fields of the program's token variables (the current word record, the
// voice record, scratch tokens), read and written by the rule bodies that
// keep their state in them.
#pragma once

#include <cstdint>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_handles.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace enus61 {

// A field's value as a number (enumerated fields: their value number), and
// its plain store: the runtime's token-variable fields.
inline int32_t field_value_of(void* var, int32_t field) { return rvm::token_variable_field(var, field); }
inline void set_field_value(void* var, int32_t field, int32_t value) {
  rvm::set_token_variable_field(var, field, value);
}

// The same for a token-variable global of the instance.
inline int32_t token_get(void* in, const rvm::use::Token& t, const rvm::use::Field& f) {
  return field_value_of(t.cell(in), f.field);
}
inline void token_set(void* in, const rvm::use::Token& t, const rvm::use::Field& f, int32_t value) {
  set_field_value(t.cell(in), f.field, value);
}

}  // namespace enus61
