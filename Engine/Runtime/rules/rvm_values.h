// Typed values: rule variables, value references, conversion and
// comparison.
//
// Every stored or passed value carries a type code (rvm_chart.h): -1 and
// -2 enumerated, -3 32-bit integer, -4 16-bit integer, -5 real held as the
// value x 10000, -6 pointer, 0 and up a whole token of that stream. The
// undefined values (-2147483647, -32767, the real raw 1) are translated
// into one another when a value changes between integer and real, so an
// unset value stays unset.
//
// A rule variable is a cell in the arena: int16 type, int16 field selector
// (-1 = the whole value; for a token variable the selected field), then the
// value. A 16-bit integer sits in the selector's place at byte 2; pointer,
// real and 32-bit integer values sit at byte 4; a token variable's data
// starts at byte 4. Cells are 2-byte aligned at best.
#pragma once

#include <cstdint>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_ref.h"

namespace rvm {

constexpr int16_t kNoSelector = -1;

// Views of a variable cell.
inline int16_t var_type(const void* var) { return pvv::load<int16_t>(var, 0); }
inline void set_var_type(void* var, int16_t t) { pvv::store<int16_t>(var, 0, t); }
inline int16_t var_selector(const void* var) { return pvv::load<int16_t>(var, 2); }
inline void set_var_selector(void* var, int16_t s) { pvv::store<int16_t>(var, 2, s); }
inline int16_t var_short(const void* var) { return pvv::load<int16_t>(var, 2); }
inline void set_var_short(void* var, int16_t v) { pvv::store<int16_t>(var, 2, v); }
inline int32_t var_word(const void* var) { return pvv::load<int32_t>(var, 4); }
inline void set_var_word(void* var, int32_t v) { pvv::store<int32_t>(var, 4, v); }
inline uint32_t var_pointer(const void* var) { return pvv::load<uint32_t>(var, 4); }
inline unsigned char* var_data(void* var) { return static_cast<unsigned char*>(var) + 4; }

// Bytes a value of the type occupies: 4 for -6, -5, -3 and -2, 2 for -4,
// 1 for -1, the stream's data length for 0 and up (0 for other codes).
// Inline: every trail asks it.
inline int32_t value_length(int16_t type) {
  switch (type) {
    case kTypePointer:
    case kTypeReal:
    case kTypeInt:
    case kTypeEnum16:
      return 4;
    case kTypeShort:
      return 2;
    case kTypeEnum8:
      return 1;
    default:
      return type >= 0 ? stream_decl(type)->data_length : 0;
  }
}

// Reads a value of a scalar type as a 32-bit number (a byte unsigned, -2
// unsigned, -4 sign-extended).
int32_t read_scalar(const void* data, int16_t type);

// Real arithmetic of assignments: the undefined values map onto each other
// and everything else scales by 10000, truncating toward zero.
int32_t real_from_short(int16_t v);
int32_t real_from_int(int32_t v);
int16_t short_from_real(int32_t v);
int32_t int_from_real(int32_t v);

// The test result of the instance: 0 equal, 1 greater or different, 255 less.
uint8_t test_result(void* instance);
void set_test_result(void* instance, uint8_t r);

}  // namespace rvm

extern "C" {

// Builds a value reference to a variable's value: its type's place, or for
// a token variable with a selected field that field (type and name flag
// from the field's descriptor).
void vinitloc_new(rvm_value_ref* ref, void* variable);

// Typed copy with conversion; pairings without a conversion leave the
// destination unchanged.
void vassign(const rvm_value_ref* dst, const rvm_value_ref* src);
// Stores the comparison of two typed values in the test result; pairings
// without a comparison leave it unchanged.
void vcompare(void* instance, const void* left, int16_t left_type, const void* right, int16_t right_type);

// Initialises a rule's local parameter of type (-6, -5, -4, -3) from the
// caller's argument. 0, or 1 when the argument's type does not convert or
// the pointer-variable list is full.
int32_t get_parm(void* instance, void* local, void* argument, int16_t type);
// Makes the variable a null pointer variable and registers it while the
// pointer-variable list has room. Answers the variable's arena offset.
uint32_t push_ptr_init(void* instance, void* variable);

// Value-stack pushes: a 16-bit integer (-4), a real (-5), a byte (-1).
// A push beyond the fifth slot raises.
void npush_i(void* instance, int16_t value);
void npush_f(void* instance, int32_t value);
void npush_s(void* instance, uint8_t value);
}

namespace rvm {
// Pushes a typed value onto the value stack (raises when it is full).
void npush_typed(void* instance, int16_t type, int32_t value);

// The selected field of a token variable of stream t, when it has one:
// vinitloc_new's part for tokens.
void select_token_field(rvm_value_ref* ref, void* variable, int16_t t);

// vinitloc_new, with the scalar variables answered inline: every
// assignment and parameter copy builds two of these.
inline void value_ref(rvm_value_ref* ref, void* variable) {
  const int16_t t = var_type(variable);
  ref->name_flag = 0;
  ref->type = t;
  if (t == kTypeShort) {
    ref->data = static_cast<unsigned char*>(variable) + 2;
    return;
  }
  ref->data = var_data(variable);
  if (t >= 0) select_token_field(ref, variable, t);
}

// vassign between two scalars of one kind: a plain copy of the value.
// False for any other pairing, which vassign converts. Inline: nearly
// every assignment a rule makes is of this kind.
inline bool assign_same_kind(const rvm_value_ref& dst, const rvm_value_ref& src) {
  if (dst.type != src.type) return false;
  if (dst.type == kTypeShort) {
    pvv::store<int16_t>(dst.data, pvv::load<int16_t>(src.data));
    return true;
  }
  if (dst.type == kTypeInt || dst.type == kTypeReal || dst.type == kTypePointer) {
    pvv::store<uint32_t>(dst.data, pvv::load<uint32_t>(src.data));
    return true;
  }
  return false;
}
}  // namespace rvm
