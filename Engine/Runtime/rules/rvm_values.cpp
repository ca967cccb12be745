// Typed values: conversion, comparison, parameter fetch and value pushes.
#include "Engine/Runtime/rules/rvm_values.h"

#include <cstring>

#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "Engine/Runtime/rules/rvm_proc.h"

namespace rvm {

namespace {

// Scaling can leave 32 bits for huge integers; the stored value wraps as a
// 32-bit word would, without the undefined behaviour of a signed overflow.
int32_t wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

// Takes 64 bits so that callers can subtract two 32-bit values without overflow before the sign is
// taken.
int sign_of(int64_t d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

uint8_t result_byte(int c) { return c < 0 ? 255 : static_cast<uint8_t>(c); }

}  // namespace

// Pointers, reals and 32-bit integers share the default, so a real comes back as its raw scaled
// word (1.5 as 15000). A caller that wants the whole number must convert it, as tvar_read_int
// does.
int32_t read_scalar(const void* data, int16_t type) {
  switch (type) {
    case kTypeEnum8:
      return *static_cast<const uint8_t*>(data);
    case kTypeEnum16:
      return pvv::load<uint16_t>(data);
    case kTypeShort:
      return pvv::load<int16_t>(data);
    default:
      return pvv::load<int32_t>(data);
  }
}

int32_t real_from_short(int16_t v) { return v == kUndefinedShort ? kUndefinedReal : int32_t{v} * kRealScale; }
// 214748 is the largest whole number whose scaled form fits: 214749 gives 2147490000, which wraps
// to -2147477296.
int32_t real_from_int(int32_t v) {
  return v == kUndefinedInt ? kUndefinedReal : wrap32(int64_t{v} * kRealScale);
}
// The whole part of a real can reach 214748, so the quotient is cut to its low 16 bits: a raw
// 400000000 is 40000 and is stored as -25536.
int16_t short_from_real(int32_t v) {
  return v == kUndefinedReal ? kUndefinedShort : static_cast<int16_t>(static_cast<uint16_t>(v / kRealScale));
}
int32_t int_from_real(int32_t v) { return v == kUndefinedReal ? kUndefinedInt : v / kRealScale; }

// Without chart state this answers 0, which reads as equal, and set_test_result drops its value.
uint8_t test_result(void* instance) {
  const rvm_chart_state* c = chart(instance);
  return c == nullptr ? 0 : c->test_result;
}

void set_test_result(void* instance, uint8_t r) {
  rvm_chart_state* c = chart(instance);
  if (c != nullptr) c->test_result = r;
}

// The cast to a byte makes a top of 255 step to slot 0, so 255 acts as the empty stack. A slot
// keeps the value at byte 0 and the type code at byte 4.
void npush_typed(void* instance, int16_t type, int32_t value) {
  rvm_library* lib = library(instance);
  // The rules keep their expressions within five slots; a sixth push would
  // write past the stack, so it is a rule error instead.
  const int next = static_cast<uint8_t>(lib->value_top + 1);
  if (lib->value_stack == 0 || next >= kValueSlots) rvm_raise_error(instance);
  lib->value_top = static_cast<uint8_t>(next);
  auto* slot = static_cast<unsigned char*>(pvv::at(lib->value_stack)) + next * kValueSlotBytes;
  switch (type) {
    // Narrow values fill just the front of the slot and the bytes behind them keep earlier
    // contents, so a reader must go by the type code.
    case kTypeEnum8:
      slot[0] = static_cast<uint8_t>(value);
      break;
    case kTypeShort:
    case kTypeEnum16:
      pvv::store<int16_t>(slot, static_cast<int16_t>(value));
      break;
    default:
      pvv::store<int32_t>(slot, value);
      break;
  }
  pvv::store<int16_t>(slot, 4, type);
}

// Expects ref to describe the whole token already; a field that is negative or past the stream's
// field count returns early and leaves it so.
void select_token_field(rvm_value_ref* ref, void* variable, int16_t t) {
  const int16_t field = var_selector(variable);
  if (field < 0) return;
  const rvm_stream_decl* d = stream_decl(t);
  if (static_cast<uint32_t>(field) >= d->field_count) return;
  ref->data = var_data(variable) + d->field_offsets[field];
  ref->type = d->fields[field].type;
  ref->name_flag = d->fields[field].name_flag;
}

}  // namespace rvm

using namespace rvm;

extern "C" {

void vinitloc_new(rvm_value_ref* ref, void* variable) { value_ref(ref, variable); }

void vassign(const rvm_value_ref* dst, const rvm_value_ref* src) {
  // This must come first: the switch below has no branch for integer to integer, real to real or
  // short to short.
  if (rvm::assign_same_kind(*dst, *src)) return;
  const int16_t st = src->type;
  const void* s = src->data;
  void* d = dst->data;
  switch (dst->type) {
    case kTypePointer:
      pvv::store<uint32_t>(d, pvv::load<uint32_t>(s));
      return;
    case kTypeReal:
      if (st == kTypeShort)
        pvv::store<int32_t>(d, real_from_short(pvv::load<int16_t>(s)));
      else if (st == kTypeInt)
        pvv::store<int32_t>(d, real_from_int(pvv::load<int32_t>(s)));
      return;
    case kTypeShort:
      if (st == kTypeInt)
        pvv::store<int16_t>(d, static_cast<int16_t>(static_cast<uint16_t>(pvv::load<uint32_t>(s))));
      else if (st == kTypeReal)
        pvv::store<int16_t>(d, short_from_real(pvv::load<int32_t>(s)));
      return;
    case kTypeEnum16:
      // The low 16 bits of the source, read at its own width.
      pvv::store<uint16_t>(d, static_cast<uint16_t>(st < 0 ? read_scalar(s, st) : pvv::load<uint16_t>(s)));
      return;
    case kTypeInt:
      if (st == kTypeReal)
        pvv::store<int32_t>(d, int_from_real(pvv::load<int32_t>(s)));
      else if (st == kTypeShort)
        pvv::store<int32_t>(d, pvv::load<int16_t>(s));
      return;
    case kTypeEnum8:
      *static_cast<uint8_t*>(d) = *static_cast<const uint8_t*>(s);
      return;
    default:
      // The length comes from the destination type, so the source must be a token of the same
      // stream; assign_ref checks that before it calls.
      if (dst->type >= 0) std::memmove(d, s, static_cast<std::size_t>(value_length(dst->type)));
      return;
  }
}

// The left type picks the branch, so the order of the operands matters: a real against an integer
// is compared, while an integer against a real returns early.
void vcompare(void* instance, const void* left, int16_t lt, const void* right, int16_t rt) {
  int c = 0;
  switch (lt) {
    case kTypePointer: {
      // Only the mark counts: the flag bits of a link are masked off, and
      // null is read as -1 so that it differs from every mark.
      uint32_t a = strip(pvv::load<uint32_t>(left));
      uint32_t b = strip(pvv::load<uint32_t>(right));
      if (a == 0) a = 0xFFFFFFFFu;
      if (b == 0) b = 0xFFFFFFFFu;
      c = a == b ? 0 : 1;
      break;
    }
    // The integer is scaled up rather than the real cut down, which keeps the fraction: raw 15000
    // against 1 is 15000 - 10000, so greater.
    case kTypeReal:
      if (rt == kTypeReal)
        c = sign_of(int64_t{pvv::load<int32_t>(left)} - pvv::load<int32_t>(right));
      else if (rt == kTypeInt)
        c = sign_of(int64_t{pvv::load<int32_t>(left)} - int64_t{pvv::load<int32_t>(right)} * kRealScale);
      else
        return;
      break;
    case kTypeShort:
      if (rt == kTypeShort)
        c = sign_of(int64_t{pvv::load<int16_t>(left)} - pvv::load<int16_t>(right));
      else if (rt == kTypeInt)
        c = sign_of(int64_t{pvv::load<int16_t>(left)} - pvv::load<int32_t>(right));
      else
        return;
      break;
    case kTypeEnum16:
      c = sign_of(int64_t{pvv::load<uint16_t>(left)} - pvv::load<uint16_t>(right));
      break;
    case kTypeInt:
      if (rt == kTypeShort)
        c = sign_of(int64_t{pvv::load<int32_t>(left)} - pvv::load<int16_t>(right));
      else if (rt == kTypeInt)
        c = sign_of(int64_t{pvv::load<int32_t>(left)} - pvv::load<int32_t>(right));
      else
        return;
      break;
    case kTypeEnum8:
      c = sign_of(int64_t{*static_cast<const uint8_t*>(left)} - *static_cast<const uint8_t*>(right));
      break;
    default:
      if (lt < 0) return;
      // Tokens of one stream are ordered by their raw bytes, not field by field. Any other type on
      // the right counts as different.
      c = rt == lt ? sign_of(std::memcmp(left, right, static_cast<std::size_t>(value_length(lt)))) : 1;
      break;
  }
  set_test_result(instance, result_byte(c));
}

int32_t get_parm(void* instance, void* local, void* argument, int16_t type) {
  set_var_type(local, type);
  if (type == kTypePointer) {
    set_var_word(local, var_word(argument));
    // The pointer is stored before the list is checked, so a return of 1 leaves the local set but
    // unregistered. The list holds arena offsets, not addresses.
    rvm_bt_state* b = bt(instance);
    if (b == nullptr || b->pointer_count >= kMaxPointerVars) return 1;
    b->pointer_vars[b->pointer_count++] = pvv::ref(local);
    return 0;
  }
  const int16_t at = var_type(argument);
  // The source as a real (times 10000) or as an integer, by its own type.
  bool is_real = false;
  int32_t v = 0;
  switch (at) {
    case kTypeReal:
      is_real = true;
      v = var_word(argument);
      break;
    case kTypeShort:
      v = var_short(argument);
      break;
    case kTypeInt:
      v = var_word(argument);
      break;
    default: {
      if (at < 0) return 1;
      // A token variable passes its selected field (or the value at byte 4
      // without one), read as 16 bits; the selection is used up.
      const int16_t field = var_selector(argument);
      std::size_t off = 0;
      if (field >= 0) off = stream_decl(at)->field_offsets[field];
      v = pvv::load<int16_t>(var_data(argument) + off);
      set_var_selector(argument, kNoSelector);
      break;
    }
  }
  // Both sides meet in v and is_real: a short 3 passed to a real local becomes 30000, and a real
  // 25000 passed to an integer local becomes 2.
  switch (type) {
    case kTypeReal:
      set_var_word(local, is_real ? v : wrap32(int64_t{v} * kRealScale));
      return 0;
    case kTypeShort:
      set_var_short(local, static_cast<int16_t>(static_cast<uint16_t>(is_real ? v / kRealScale : v)));
      return 0;
    case kTypeInt:
      set_var_word(local, is_real ? v / kRealScale : v);
      return 0;
    default:
      return 1;
  }
}

// Unlike get_parm, this does not report a full list: the variable still becomes a null pointer and
// its offset is returned, but it is not registered.
uint32_t push_ptr_init(void* instance, void* variable) {
  set_var_type(variable, kTypePointer);
  set_var_word(variable, 0);
  const uint32_t off = pvv::ref(variable);
  rvm_bt_state* b = bt(instance);
  if (b != nullptr && b->pointer_count < kMaxPointerVars) b->pointer_vars[b->pointer_count++] = off;
  return off;
}

void npush_i(void* instance, int16_t value) { npush_typed(instance, kTypeShort, value); }
// The value is already scaled, so 1.5 is passed as 15000.
void npush_f(void* instance, int32_t value) { npush_typed(instance, kTypeReal, value); }
void npush_s(void* instance, uint8_t value) { npush_typed(instance, kTypeEnum8, value); }
}
