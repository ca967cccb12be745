// Typed rule variables: reading, assigning and comparing them, tokens into
// variables, and the pointer-register loads and stores from variables.
#include "Engine/Runtime/rules/rvm_vars.h"

#include <cstring>

#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/chart/rvm_raise.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "Engine/Runtime/rules/rvm_vars_internal.h"

namespace rvm {

// The reference points into the variable's cell and copies no value, but it fixes the place and
// type now, so the selection may be cleared afterwards without changing what it refers to.
rvm_value_ref tvar_ref(void* variable) {
  rvm_value_ref ref{};
  value_ref(&ref, variable);
  return ref;
}

void tvar_clear_selection(void* variable) {
  if (var_type(variable) >= 0) set_var_selector(variable, kNoSelector);
}

// Must run before the variable is written, since it trails what the cell holds at that moment.
// Outside a test it does nothing.
void tvar_trail(void* instance, void* variable) {
  const rvm_chart_state* c = chart(instance);
  if (c == nullptr || c->in_test == 0) return;
  const int16_t t = var_type(variable);
  rvm_value_ref ref{};
  if (t >= 0) {
    // The whole token, so that the restore does not depend on which field
    // the rule had selected.
    ref = {var_data(variable), t, 0};
  } else {
    value_ref(&ref, variable);
  }
  vpush_var(instance, &ref);
}

// True means that the pair was handed to vassign, not that a value was stored: a pairing without a
// conversion leaves the destination as it was.
bool assign_ref(const rvm_value_ref& dst, const rvm_value_ref& src) {
  if (dst.data == nullptr || src.data == nullptr) return false;
  // A whole token takes only a token of its own stream: anything else has
  // another length and layout, and copying it would read past the source.
  if (dst.type >= 0 && src.type != dst.type) return false;
  vassign(&dst, &src);
  return true;
}

// The order matters: the trail needs the old value, and the destination reference needs the
// selection, which decides whether one field or the whole token is written.
void tvar_assign(void* instance, void* variable, const rvm_value_ref& source) {
  tvar_trail(instance, variable);
  assign_ref(tvar_ref(variable), source);
  tvar_clear_selection(variable);
}

void tvar_assign_int(void* instance, void* variable, int32_t value) {
  const rvm_value_ref src{&value, kTypeInt, 0};
  tvar_assign(instance, variable, src);
}

// The selection is used up even when the answer is false. A raw real of 25000 gives 2, and the
// undefined real gives the undefined integer.
bool tvar_read_int(void* variable, int32_t* value) {
  const rvm_value_ref ref = tvar_ref(variable);
  tvar_clear_selection(variable);
  switch (ref.type) {
    case kTypeReal:
      *value = int_from_real(pvv::load<int32_t>(ref.data));
      return true;
    case kTypeShort:
    case kTypeInt:
    case kTypeEnum8:
    case kTypeEnum16:
      *value = read_scalar(ref.data, ref.type);
      return true;
    default:
      return false;
  }
}

void tvar_scalar(const void* variable, int16_t* type, int32_t* word) {
  const int16_t t = var_type(variable);
  *type = t;
  *word = t == kTypeShort ? int32_t{var_short(variable)} : var_word(variable);
}

// A fresh token of stream s into data: the default data, field 0 from a
// value already in the field's own format, then the feature row of an
// enumerated value. A value outside the field's value table picks no row.
void init_token(int s, void* data, const void* field0) {
  const rvm_stream_decl* d = stream_decl(s);
  // The defaults cover the whole data length, so they must go in before field 0 is set or they
  // would overwrite it.
  if (d->data_length > 0 && d->default_data != nullptr)
    std::memcpy(data, d->default_data, static_cast<std::size_t>(d->data_length));
  if (d->setters != nullptr && d->setters[0] != nullptr) d->setters[0](data, field0);
  if (d->feature_table == nullptr || d->feature_length <= 0 || d->field_count == 0) return;
  const int16_t t = d->fields[0].type;
  int32_t row = -1;
  if (t == kTypeEnum8) row = *static_cast<const uint8_t*>(field0);
  if (t == kTypeEnum16) row = pvv::load<uint16_t>(field0);
  // A value count of 10 accepts rows 0 to 9; a count of 0 sets no upper limit. Fields that are not
  // enumerated leave here with row still -1.
  if (row < 0 || (d->fields[0].value_count > 0 && row >= d->fields[0].value_count)) return;
  // The row goes to the start of the data, over what the defaults and the setter put there. With a
  // row size of 8, row 3 is read from byte 24.
  std::memcpy(data, static_cast<const unsigned char*>(d->feature_table) + static_cast<std::ptrdiff_t>(d->feature_row_size) * row,
              static_cast<std::size_t>(d->feature_length));
}

// Writes the word at byte 4 and leaves the type code alone, so the variable must already be a
// pointer variable for tvar_node to return the node.
void store_pointer(void* instance, void* variable, uint32_t node) {
  tvar_trail(instance, variable);
  set_var_word(variable, static_cast<int32_t>(node));
}

}  // namespace rvm

using namespace rvm;

namespace {

// settvar: a fresh token of the variable's stream from a typed value.
int32_t set_token(void* instance, void* variable, const rvm_value_ref& src) {
  const int16_t s = var_type(variable);
  // A scalar variable has no stream to build a token of, and the number must be in range before
  // stream_decl is asked for it.
  if (s < 0 || s >= streams(instance)) rvm_raise_error(instance);
  tvar_trail(instance, variable);
  const rvm_stream_decl* d = stream_decl(s);
  // Field 0's value in the field's own format; unconvertible sources leave 0.
  unsigned char field0[4] = {};
  const int16_t ft = d->field_count > 0 ? d->fields[0].type : kTypeInt;
  // A scalar field 0 is converted here, so an integer 3 for a real field is held as 30000.
  if (ft < 0) {
    const rvm_value_ref dst{field0, ft, 0};
    assign_ref(dst, src);
  }
  init_token(s, var_data(variable), field0);
  set_var_selector(variable, kNoSelector);
  return 0;
}

}  // namespace

extern "C" {

int32_t settvar_i(void* instance, void* variable, int32_t value) {
  const rvm_value_ref src{&value, kTypeInt, 0};
  return set_token(instance, variable, src);
}

int32_t settvar_s(void* instance, void* variable, int32_t value) { return settvar_i(instance, variable, value); }

int32_t settvar_v(void* instance, void* variable, void* source) {
  const rvm_value_ref src = tvar_ref(source);
  // The source's value is read before its selection is cleared.
  unsigned char copy[4] = {};
  // The type test limits the copy to scalars, which are at most four bytes long, the size of the
  // buffer.
  if (src.type < 0 && src.type >= kTypePointer) std::memcpy(copy, src.data, static_cast<std::size_t>(value_length(src.type)));
  tvar_clear_selection(source);
  const rvm_value_ref held{copy, src.type < 0 ? src.type : kTypeInt, src.name_flag};
  // A whole token gives no field value: field 0 stays 0.
  return set_token(instance, variable, held);
}

int32_t move_i(void* instance, void* variable, int32_t v) {
  const int16_t t = var_type(variable);
  if (t < 0) {
    if (t != kTypePointer && t != kTypeInt && t != kTypeReal && t != kTypeShort) rvm_raise_error(instance);
    tvar_trail(instance, variable);
    if (t == kTypeReal)
      set_var_word(variable, static_cast<int32_t>(static_cast<uint32_t>(v) * static_cast<uint32_t>(kRealScale)));
    else if (t == kTypeShort)
      set_var_short(variable, static_cast<int16_t>(static_cast<uint16_t>(v)));
    else
      set_var_word(variable, v);
    return 0;
  }
  // A token variable gets the value as a 16-bit integer, so 70000 arrives as 4464. With no field
  // selected, assign_ref refuses the scalar and the token keeps its data.
  const int16_t s16 = static_cast<int16_t>(static_cast<uint16_t>(v));
  tvar_assign(instance, variable, {const_cast<int16_t*>(&s16), kTypeShort, 0});
  return 0;
}

int32_t move_f(void* instance, void* variable, int32_t r) {
  const int16_t t = var_type(variable);
  if (t < 0) {
    if (t != kTypePointer && t != kTypeInt && t != kTypeReal && t != kTypeShort) rvm_raise_error(instance);
    tvar_trail(instance, variable);
    // r is the scaled word: a real variable keeps it whole and the others drop the fraction, so
    // 25000 is stored as 2.
    if (t == kTypeReal)
      set_var_word(variable, r);
    else if (t == kTypeShort)
      set_var_short(variable, static_cast<int16_t>(static_cast<uint16_t>(r / kRealScale)));
    else
      set_var_word(variable, r / kRealScale);
    return 0;
  }
  tvar_assign(instance, variable, {&r, kTypeReal, 0});
  return 0;
}

int32_t copyvar(void* instance, void* destination, void* source) {
  const rvm_value_ref src = tvar_ref(source);
  tvar_assign(instance, destination, src);
  if (source != destination) tvar_clear_selection(source);
  return 0;
}

// Trails the value without changing it, so that a write following in the same test can be undone.
int32_t c_assvar(void* instance, void* variable) {
  tvar_trail(instance, variable);
  tvar_clear_selection(variable);
  return 0;
}

int32_t compare_tvars(void* instance, void* a, void* b) {
  // Both references are built before either selection is cleared. If a and b are the same
  // variable, clearing in between would set its selected field against the whole token.
  const rvm_value_ref ra = tvar_ref(a);
  const rvm_value_ref rb = tvar_ref(b);
  tvar_clear_selection(a);
  tvar_clear_selection(b);
  vcompare(instance, ra.data, ra.type, rb.data, rb.type);
  return 0;
}

// Turns the test result into the rule convention, where equal is 0. If vcompare has no rule for
// the two types, the result already held decides.
int32_t testeq_tvars(void* instance, void* a, void* b) {
  compare_tvars(instance, a, b);
  return test_result(instance) == 0 ? 0 : 1;
}

int32_t testneq_tvars(void* instance, void* a, void* b) {
  compare_tvars(instance, a, b);
  return test_result(instance) != 0 ? 0 : 1;
}

// Walks left from the scan position, not testing the start node itself, until it meets a token.
// The answer 0 says that one was found; a variable holding a whole token of another stream stays
// unchanged.
int32_t savetok(void* instance, void* variable) {
  const rvm_scan_state& scan = chart(instance)->scan;
  const int s = scan.stream;
  uint32_t x = scan.position;
  if (x == 0) return 1;
  Walk w(instance, kWalkLimit + 1);
  for (;;) {
    const uint32_t n = left(instance, x, s);
    if (n == 0) return 1;
    if (is_token(n)) {
      tvar_assign(instance, variable, {tok_data(n), static_cast<int16_t>(s), 0});
      return 0;
    }
    x = n;
    w.step();
  }
}

int32_t lpta_loadv(void* instance, int32_t stream, void* variable) {
  int32_t off = 0;
  switch (var_type(variable)) {
    case kTypeReal:
      // The offset is a whole number, so a real loses its fraction: 125000 gives 12.
      off = var_word(variable) / kRealScale;
      break;
    case kTypeShort:
      off = var_short(variable);
      break;
    case kTypeInt:
      off = var_word(variable);
      break;
    default:
      rvm_raise_error(instance);
  }
  rvm_location* l = lpta(instance);
  l->flags = kLocOffset;
  l->stream = static_cast<uint8_t>(stream);
  l->offset = off;
  return 0;
}

int32_t lpta_loadi(void* instance, int32_t stream, int32_t value) {
  rvm_location* l = lpta(instance);
  l->flags = kLocOffset;
  l->stream = static_cast<uint8_t>(stream);
  const int16_t t = field_type(stream, 0);
  // The offset is narrowed to 16 bits with its sign, so 40000 becomes -25536. When field 0 has
  // another type, the register keeps its earlier offset.
  if (t == kTypeShort || t == kTypeInt) l->offset = static_cast<int16_t>(static_cast<uint16_t>(value));
  return 0;
}

int32_t rpta_storep(void* instance, void* variable) {
  rvm_location* r = rpta(instance);
  // The split is settled before the node is read, so the variable gets the node the register holds
  // afterwards.
  settle_split(instance, r);
  store_pointer(instance, variable, r->node);
  return 0;
}

// The array and value cells are read as 16-bit integers at byte 2, so both must be -4 variables.
// The time is passed with its type code, since a real word is scaled and an integer one is not.
int addStreamArrayPtValC(void* instance, void* array, void* value, void* time) {
  if (array == nullptr || value == nullptr || time == nullptr) return 1;
  int16_t tt = 0;
  int32_t tw = 0;
  tvar_scalar(time, &tt, &tw);
  return addStreamArrayPtValTyped(instance, var_short(array), var_short(value), tt, tw);
}

// Each of the two times is passed with its own type code.
int addStreamArraySsValC(void* instance, void* array, void* value, void* time1, void* time2) {
  if (array == nullptr || value == nullptr || time1 == nullptr || time2 == nullptr) return 1;
  int16_t t1 = 0, t2 = 0;
  int32_t w1 = 0, w2 = 0;
  tvar_scalar(time1, &t1, &w1);
  tvar_scalar(time2, &t2, &w2);
  return addStreamArraySsValTyped(instance, var_short(array), var_short(value), t1, w1, t2, w2);
}

}  // extern "C"
