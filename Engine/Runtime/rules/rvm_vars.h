// Typed rule variables and the rule operations on them: setting, moving,
// copying and comparing variables, saving a token, loading and storing the
// pointer registers from variables, the loop steps of the translated rules,
// pointer contexts, projections of marks into further streams, value marks
// and inserts from variables, and the action-dictionary jump.
//
// A typed variable is a cell in a rule's frame or in the module globals
// (the byte views are in rvm_values.h):
//   +0  int16 type: -6 pointer, -5 real (x 10000), -4 16-bit, -3 32-bit;
//       0 and up a token variable holding a copy of a token of that stream
//   +2  int16: the value of a -4 variable, or a token variable's selected
//       field (-1 = none)
//   +4  the int32 value of -6, -5 and -3, or the token's field bytes
// Cells are only 2-byte aligned, so every access goes through pvv::load
// and pvv::store. Rule code selects a field of a token variable right
// before an operation; the operation clears the selection when it has
// used it. An operation that writes a variable inside a test first trails
// the old value, so that a failed test restores it.
//
// Results follow the rule convention: 0 success, 1 failure, 2 when a loop
// step advanced or a branch code was set. Walks are bounded and raise a
// rule error (rvm_raise.h) at the limit.
#pragma once

#include <cstdint>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/rules/rvm_values.h"

namespace rvm {

// The typed place of a variable's value: a scalar's value, a token
// variable's selected field (with the field's type), or the whole token
// (with its stream number as type).
rvm_value_ref tvar_ref(void* variable);

// Clears a token variable's selected field; scalars are left alone (the
// half-word holds a -4 variable's value).
void tvar_clear_selection(void* variable);

// Trails the variable's value place when the instance is inside a test.
// A token variable is trailed whole, whatever field is selected.
void tvar_trail(void* instance, void* variable);

// Typed assignment into the variable (trail, vassign, selection cleared).
void tvar_assign(void* instance, void* variable, const rvm_value_ref& source);
// The same with a 32-bit integer (type -3) as the source.
void tvar_assign_int(void* instance, void* variable, int32_t value);

// Reads the variable as a whole number: a real truncated to its integer
// part, a 16- or 32-bit integer, or a token variable's selected numeric
// or enumerated field. False (and *value untouched) for pointers, whole
// tokens and undefined selections. The selection is cleared.
bool tvar_read_int(void* variable, int32_t* value);

// The type code and the 32-bit word of a scalar variable (a -4 variable's
// 16-bit value sign-extended), as the parameter-track writers take them.
void tvar_scalar(const void* variable, int16_t* type, int32_t* word);

// The pointer (a node) held by a pointer variable, 0 for other types.
inline uint32_t tvar_node(const void* variable) {
  return var_type(variable) == kTypePointer ? var_pointer(variable) : 0;
}

}  // namespace rvm

extern "C" {

// ---- Variables -------------------------------------------------------------
int32_t settvar_i(void* instance, void* variable, int32_t value);
int32_t settvar_s(void* instance, void* variable, int32_t value);
int32_t settvar_v(void* instance, void* variable, void* source);
int32_t move_i(void* instance, void* variable, int32_t value);
int32_t move_f(void* instance, void* variable, int32_t real);
int32_t copyvar(void* instance, void* destination, void* source);
int32_t c_assvar(void* instance, void* variable);
int32_t compare_tvars(void* instance, void* a, void* b);
int32_t testeq_tvars(void* instance, void* a, void* b);
int32_t testneq_tvars(void* instance, void* a, void* b);
int32_t savetok(void* instance, void* variable);
int32_t lpta_loadv(void* instance, int32_t stream, void* variable);
int32_t lpta_loadi(void* instance, int32_t stream, int32_t value);
int32_t rpta_storep(void* instance, void* variable);

// ---- Loops -------------------------------------------------------------------
int32_t while_iterate(void* instance, uint32_t failure_label, uint32_t loop_label);
int32_t forall_to_test(void* instance, void* variable, void* limit);
int32_t for_test(void* instance, void* variable, void* limit, void* step);
int32_t for_adv(void* instance, uint32_t failure_label, uint32_t loop_label, void* variable, void* limit,
                void* step);
int32_t forall_adv_r(void* instance, uint32_t failure_label, uint32_t loop_label, uint32_t body_label,
                     int32_t stream, void* variable);
int32_t forall_adv_over_r(void* instance, uint32_t failure_label, uint32_t loop_label, uint32_t body_label,
                          int32_t stream, void* variable);
int32_t forall_adv_upto_r(void* instance, uint32_t failure_label, uint32_t loop_label, uint32_t body_label,
                          int32_t stream, void* variable);
int32_t forall_adv_upto_l(void* instance, uint32_t failure_label, uint32_t loop_label, uint32_t body_label,
                          int32_t stream, void* variable);
int32_t forto_adv_l(void* instance, uint32_t failure_label, uint32_t loop_label, uint32_t body_label,
                    int32_t stream, void* variable, void* limit);
int32_t forto_adv_upto_l(void* instance, uint32_t failure_label, uint32_t loop_label, uint32_t body_label,
                         int32_t stream, void* variable, void* limit);
// Moves the scan over sync marks up to the next token or missing link.
void vscanadvUptoToken(void* instance);

// ---- Pointer contexts ----------------------------------------------------------
int32_t rpta_movel(void* instance, int32_t stream);
int32_t lpta_tstmovel(void* instance, int32_t stream);
// register: 0 lpta, 1 rpta; direction: 1 left, 0 right.
int32_t pta_ctxt(void* instance, int32_t reg, int32_t stream, int32_t direction);
int32_t lpta_ctxtl(void* instance, int32_t stream);
int32_t lpta_ctxtr(void* instance, int32_t stream);
int32_t rpta_ctxtl(void* instance, int32_t stream);
int32_t rpta_ctxtr(void* instance, int32_t stream);
int32_t vtstctx_tv(void* instance, rvm_location* reg, int32_t direction);
int32_t lpta_tstctxtl(void* instance, int32_t stream);
int32_t lpta_tstctxtr(void* instance, int32_t stream);
// 0 when a token of the stream between the nodes' nearest sync points has
// a non-zero duration, 1 when they coincide or all durations are 0.
int32_t ctxt_clstr(void* instance, uint32_t node, int32_t stream);
int32_t chstream(void* instance, uint32_t label, int32_t stream);

// ---- Projections -------------------------------------------------------------
void project_rl(void* instance, uint32_t mark, uint32_t left, uint32_t right, int32_t stream);
int32_t vproj_r(void* instance, uint32_t mark, uint32_t node, int32_t stream);
int32_t vproj_l(void* instance, uint32_t mark, uint32_t node, int32_t stream);
int32_t proj_r(void* instance, int32_t stream);
int32_t proj_l(void* instance, int32_t stream);
int32_t proj_def(void* instance, int32_t stream);
int32_t proj_def_mult(void* instance, int32_t count, const uint8_t* streams, void* variable);
int32_t conj_merge(void* instance, void* variable);

// ---- Marks, inserts and actions ------------------------------------------------
int32_t mark_i(void* instance, int32_t stream, int32_t field, int32_t value, int32_t mode);
int32_t insert_lv(void* instance, int32_t stream, void* variable, int32_t mode);
int32_t actd_lookup(void* instance, int32_t number, void* left_variable, void* right_variable);
// The target label of the instance's last successful action lookup.
uint32_t rvm_action_target(void* instance);
// Gives the instance the procedures' share of the machine state (and the
// backtracking record before it). 1, or 0 without memory. The start
// sequence calls it; an action lookup calls it when nothing did.
int rvm_proc_attach(void* instance);

// ---- Parameter tracks from rule variables ---------------------------------------
int addStreamArrayPtValC(void* instance, void* array, void* value, void* time);
int addStreamArraySsValC(void* instance, void* array, void* value, void* time1, void* time2);
}
