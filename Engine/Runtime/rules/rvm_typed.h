// The typed rule operations: the flat family of entry points through which
// translated rules call the rule machine directly.
//
// Each kavro61_typed_<op> takes the index of the operation in the calling
// module's link table first (it names the call site's operation for the
// generated code and is not used at run time), then exactly the operands
// of <op>, in the same order, the language instance first. Pointer
// operands are host pointers already. The result is the operation's own
// result, 0 where the operation's result is hidden from the rule, or, for
// bspop_boa, the arena offset of the record it answers.
//
// These names and shapes are the interface of every generated rule (some
// ten thousand call sites): they do not change. No forwarder keeps state,
// locks or allocates; each is one direct call.
#pragma once

#include <cstdint>

extern "C" {

// Stores into the pointer registers of the instance header; each answers
// the instance.
void* inline61_lnode(void* instance, uint32_t node);
void* inline61_loffset(void* instance, int32_t offset);
void* inline61_lflags(void* instance, uint8_t flags);
void* inline61_rnode(void* instance, uint32_t node);
void* inline61_rflags(void* instance, uint8_t flags);

// The set-dictionary test over the range between the pointer registers:
// 0 when the tokens of the stream between them spell an entry of the
// numbered set, 1 when not, when a register is null or when there is no
// such set. A range that cannot be formed raises.
int32_t setd_lookup(void* instance, int32_t stream, int32_t set);

int32_t kavro61_typed_actd_goto(int32_t link, void* instance);
int32_t kavro61_typed_callUserDictLookup(int32_t link, void* instance, void* volume, void* from, void* to);
int32_t kavro61_typed_actd_lookup(int32_t link, void* instance, int32_t number, void* left_variable,
                                  void* right_variable);
int32_t kavro61_typed_advanc(int32_t link, void* instance);
int32_t kavro61_typed_advance_tok(int32_t link, void* instance);
uint32_t kavro61_typed_backtrack_function(int32_t link, void* instance, int32_t* level);
uint32_t kavro61_typed_bspop_boa(int32_t link, void* instance);
int32_t kavro61_typed_bspush_boa(int32_t link, void* instance);
int32_t kavro61_typed_bspush_ca(int32_t link, void* instance, uint32_t label);
int32_t kavro61_typed_bspush_ca_boa(int32_t link, void* instance, uint32_t label);
int32_t kavro61_typed_bspush_ca_scan(int32_t link, void* instance, uint32_t label);
int32_t kavro61_typed_bspush_ca_scan_boa(int32_t link, void* instance, uint32_t label);
int32_t kavro61_typed_bspush_nboa(int32_t link, void* instance);
int32_t kavro61_typed_c_assvar(int32_t link, void* instance, void* variable);
int32_t kavro61_typed_chstream(int32_t link, void* instance, uint32_t label, int32_t stream);
int32_t kavro61_typed_compare_ptas(int32_t link, void* instance);
int32_t kavro61_typed_copyvar(int32_t link, void* instance, void* destination, void* source);
int32_t kavro61_typed_delete_1pt(int32_t link, void* instance, int32_t stream);
int32_t kavro61_typed_delete_2pt(int32_t link, void* instance, int32_t stream, int32_t mode);
int32_t kavro61_typed_fence(int32_t link, void* instance, int32_t count, const uint8_t* streams);
int32_t kavro61_typed_forall_cont_from(int32_t link, void* instance, uint32_t label, uint32_t label2, uint32_t unused,
                                       void* loop_variable, void* start_variable);
int32_t kavro61_typed_forall_to_test(int32_t link, void* instance, void* variable, void* limit);
int32_t kavro61_typed_forto_adv_r(int32_t link, void* instance, uint32_t label, uint32_t label2, uint32_t branch,
                                  int32_t stream, void* from, void* to);
int32_t kavro61_typed_forto_adv_upto_r(int32_t link, void* instance, uint32_t label, uint32_t label2, uint32_t branch,
                                       int32_t stream, void* from, void* to);
int32_t kavro61_typed_get_parm(int32_t link, void* instance, void* local, void* argument, int16_t type);
int32_t kavro61_typed_if_testeq(int32_t link, void* instance);
int32_t kavro61_typed_if_testeq_v_i(int32_t link, void* instance, void* variable, int32_t value);
int32_t kavro61_typed_if_testge(int32_t link, void* instance);
int32_t kavro61_typed_if_testge_v_i(int32_t link, void* instance, void* variable, int32_t value);
int32_t kavro61_typed_if_testgt(int32_t link, void* instance);
int32_t kavro61_typed_if_testgt_v_i(int32_t link, void* instance, void* variable, int32_t value);
int32_t kavro61_typed_if_testle(int32_t link, void* instance);
int32_t kavro61_typed_if_testle_v_i(int32_t link, void* instance, void* variable, int32_t value);
int32_t kavro61_typed_if_testlt(int32_t link, void* instance);
int32_t kavro61_typed_if_testlt_v_i(int32_t link, void* instance, void* variable, int32_t value);
int32_t kavro61_typed_if_testneq(int32_t link, void* instance);
int32_t kavro61_typed_if_testneq_v_i(int32_t link, void* instance, void* variable, int32_t value);
int32_t kavro61_typed_inline61_lflags(int32_t link, void* instance, uint8_t flags);
int32_t kavro61_typed_inline61_lnode(int32_t link, void* instance, uint32_t node);
int32_t kavro61_typed_inline61_loffset(int32_t link, void* instance, int32_t offset);
int32_t kavro61_typed_inline61_rflags(int32_t link, void* instance, uint8_t flags);
int32_t kavro61_typed_inline61_rnode(int32_t link, void* instance, uint32_t node);
int32_t kavro61_typed_insert_2pt_i(int32_t link, void* instance, int32_t stream, int32_t length, const uint8_t* data,
                                   int32_t mode);
int32_t kavro61_typed_insert_2pt_s(int32_t link, void* instance, int32_t stream, int32_t length, const uint8_t* data,
                                   int32_t mode);
int32_t kavro61_typed_insert_2ptv(int32_t link, void* instance, int32_t stream, void* variable, int32_t mode);
int32_t kavro61_typed_insert_l(int32_t link, void* instance, int32_t stream, int32_t length, const uint8_t* literal,
                               int32_t project_all);
int32_t kavro61_typed_insert_r(int32_t link, void* instance, int32_t stream, int32_t length, const uint8_t* literal,
                               int32_t project_all);
int32_t kavro61_typed_lpta_ctxtl(int32_t link, void* instance, int32_t stream);
int32_t kavro61_typed_lpta_ctxtr(int32_t link, void* instance, int32_t stream);
int32_t kavro61_typed_lpta_loadp(int32_t link, void* instance, void* pointer_variable);
int32_t kavro61_typed_lpta_loadpn(int32_t link, void* instance, void* pointer_variable);
int32_t kavro61_typed_lpta_movel(int32_t link, void* instance, int32_t stream);
int32_t kavro61_typed_lpta_mover(int32_t link, void* instance, int32_t stream);
int32_t kavro61_typed_lpta_rpta_loadp(int32_t link, void* instance, void* a, void* b);
int32_t kavro61_typed_lpta_storep(int32_t link, void* instance, void* pointer_variable);
int32_t kavro61_typed_lpta_tstctxtl(int32_t link, void* instance, int32_t stream);
int32_t kavro61_typed_lpta_tstctxtr(int32_t link, void* instance, int32_t stream);
int32_t kavro61_typed_lpta_tstmovel(int32_t link, void* instance, int32_t stream);
int32_t kavro61_typed_lpta_tstmover(int32_t link, void* instance, int32_t stream);
int32_t kavro61_typed_mark_s(int32_t link, void* instance, int32_t stream, int32_t field, int32_t value, int32_t mode);
int32_t kavro61_typed_mark_v(int32_t link, void* instance, int32_t stream, int32_t field, void* variable, int32_t mode);
int32_t kavro61_typed_move_f(int32_t link, void* instance, void* variable, int32_t real);
int32_t kavro61_typed_move_i(int32_t link, void* instance, void* variable, int32_t value);
int32_t kavro61_typed_ncompare_s(int32_t link, void* instance, uint8_t value);
int32_t kavro61_typed_npop(int32_t link, void* instance, void* variable);
int32_t kavro61_typed_npush_f(int32_t link, void* instance, int32_t value);
int32_t kavro61_typed_npush_fld(int32_t link, void* instance, int32_t stream, int32_t field);
int32_t kavro61_typed_npush_i(int32_t link, void* instance, int16_t value);
int32_t kavro61_typed_npush_lng(int32_t link, void* instance, int32_t value);
int32_t kavro61_typed_npush_s(int32_t link, void* instance, uint8_t value);
int32_t kavro61_typed_npush_v(int32_t link, void* instance, void* variable);
int32_t kavro61_typed_npush_vf(int32_t link, void* instance, void* variable);
int32_t kavro61_typed_print_lit(int32_t link, void* instance, int32_t file, const char* text);
int32_t kavro61_typed_print_var(int32_t link, void* instance, int32_t file, void* variable);
int32_t kavro61_typed_proj_def(int32_t link, void* instance, int32_t stream);
int32_t kavro61_typed_push_ptr_init(int32_t link, void* instance, void* variable);
int32_t kavro61_typed_read_tvar(int32_t link, void* instance, int32_t file, void* variable);
int32_t kavro61_typed_rpta_ctxtl(int32_t link, void* instance, int32_t stream);
int32_t kavro61_typed_rpta_ctxtr(int32_t link, void* instance, int32_t stream);
int32_t kavro61_typed_rpta_loadpn(int32_t link, void* instance, void* pointer_variable);
int32_t kavro61_typed_rpta_movel(int32_t link, void* instance, int32_t stream);
int32_t kavro61_typed_savescptr(int32_t link, void* instance, uint32_t label, void* pointer_variable);
int32_t kavro61_typed_savetok(int32_t link, void* instance, void* variable);
int32_t kavro61_typed_setd_lookup(int32_t link, void* instance, int32_t stream, int32_t set);
int32_t kavro61_typed_setscan_l(int32_t link, void* instance, int32_t stream);
int32_t kavro61_typed_setscan_nof_l(int32_t link, void* instance, int32_t stream);
int32_t kavro61_typed_setscan_nof_r(int32_t link, void* instance, int32_t stream);
int32_t kavro61_typed_setscan_r(int32_t link, void* instance, int32_t stream);
int32_t kavro61_typed_settvar_s(int32_t link, void* instance, void* variable, int32_t value);
int32_t kavro61_typed_startloop(int32_t link, void* instance, uint32_t label);
int32_t kavro61_typed_starttest(int32_t link, void* instance, uint32_t label);
int32_t kavro61_typed_starttest_e(int32_t link, void* instance, uint32_t label);
int32_t kavro61_typed_starttest_l(int32_t link, void* instance, uint32_t label);
int32_t kavro61_typed_succeed(int32_t link, void* instance);
int32_t kavro61_typed_testFldeq(int32_t link, void* instance, int32_t stream, int32_t field, int32_t value);
int32_t kavro61_typed_test_ptr(int32_t link, void* instance);
int32_t kavro61_typed_test_string_i(int32_t link, void* instance, int32_t stream, int32_t length, const uint8_t* data);
int32_t kavro61_typed_test_string_s(int32_t link, void* instance, int32_t stream, int32_t length, const uint8_t* data);
int32_t kavro61_typed_test_synch(int32_t link, void* instance, uint32_t label, int32_t count, const uint8_t* streams);
int32_t kavro61_typed_testeq(int32_t link, void* instance);
int32_t kavro61_typed_testeq_tvars(int32_t link, void* instance, void* a, void* b);
int32_t kavro61_typed_testneq(int32_t link, void* instance);
int32_t kavro61_typed_ventproc(int32_t link, void* instance, void* save, void* stream_positions, void* scan_list,
                               void* scan_flags, uint32_t landing);
int32_t kavro61_typed_vretproc(int32_t link, void* instance, int32_t result);
}
