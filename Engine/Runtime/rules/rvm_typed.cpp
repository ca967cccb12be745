// The typed rule operations: one direct forward each.
#include "Engine/Runtime/rules/rvm_typed.h"

#include <type_traits>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/chart/rvm_raise.h"
#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/dictionaries/rvm_dict_chart.h"
#include "Engine/Runtime/io/rvm_print.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "Engine/Runtime/rules/rvm_proc.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace {

// A forwarder takes the link index and then exactly the operation's
// operands; the checks below keep the frozen shapes in step with the
// operations they call.
template <class Forwarder, class Operation>
struct ForwardsTo : std::false_type {};
// Matches when the forwarder's parameters are an int32_t followed by exactly the types A... of the
// operation. A is deduced from both signatures and must agree, with no conversions: (int32_t,
// void*, int16_t) fits (void*, int16_t), while (int32_t, void*, int32_t) falls back to the false
// case above. R1 and R2 are independent, so a void or pointer result may become an int32_t without
// failing the check.
template <class R1, class R2, class... A>
struct ForwardsTo<R1(int32_t, A...), R2(A...)> : std::true_type {};
// Shortens the trait to a bool for the static_asserts at the end, each of which takes the decltype
// of a forwarder first and of its operation second. Reversing the two makes the check fail, since
// the link index is expected on the first.
template <class Forwarder, class Operation>
constexpr bool forwards_to = ForwardsTo<Forwarder, Operation>::value;

// Views the header's left_register as an rvm_location without copying it. The inline61_l* setters
// write through this pointer and setd_lookup reads through it, which is how a location set by one
// call reaches a later one on the same instance.
rvm_location* left_register(void* instance) {
  return reinterpret_cast<rvm_location*>(rvm::header(instance)->left_register);
}
// The right-hand twin of left_register. Both casts bypass the type system, so the storage behind
// the header's registers must keep the layout of rvm_location.
rvm_location* right_register(void* instance) {
  return reinterpret_cast<rvm_location*>(rvm::header(instance)->right_register);
}

}  // namespace

extern "C" {

// Writes the node alone; the offset and flags keep what an earlier operation left there, so a
// caller that needs a complete left location sets those as well. Node 0 is accepted here and makes
// setd_lookup answer 1. Returning the instance lets calls be nested.
void* inline61_lnode(void* instance, uint32_t node) {
  left_register(instance)->node = node;
  return instance;
}

// Stores the signed offset as given, with no check against the node the register currently holds.
void* inline61_loffset(void* instance, int32_t offset) {
  left_register(instance)->offset = offset;
  return instance;
}

// Replaces the flags instead of merging them: writing 1 and then 2 leaves 2, not 3. A caller that
// wants several flags passes them in one value.
void* inline61_lflags(void* instance, uint8_t flags) {
  left_register(instance)->flags = flags;
  return instance;
}

// Sets the right node and leaves the right register's offset and flags as they were. setd_lookup
// needs this node and the left one to be nonzero before it looks at anything else.
void* inline61_rnode(void* instance, uint32_t node) {
  right_register(instance)->node = node;
  return instance;
}

// Overwrites the right flags as inline61_lflags does the left ones; the node is not touched, so
// the two setters may be called in either order.
void* inline61_rflags(void* instance, uint8_t flags) {
  right_register(instance)->flags = flags;
  return instance;
}

// Tests whether what lies between the left and right registers belongs to one of the module's
// sets. Returns 0 for a member and 1 otherwise, so 0 is the success value. The registers must have
// been set beforehand, since the operands carry just the stream and the set number.
int32_t setd_lookup(void* instance, int32_t stream, int32_t set) {
  rvm_location* l = left_register(instance);
  rvm_location* r = right_register(instance);
  // An empty register on either side counts as no match, not as an error. This has to come before
  // vprt_range, which would otherwise be asked about a range with a missing end.
  if (l->node == 0 || r->node == 0) return 1;
  // With both ends present, a range that vprt_range rejects is raised as an error instead of being
  // answered with 1, which keeps a bad range distinct from a plain non-member.
  if (!vprt_range(instance, l, r)) rvm_raise_error(instance);
  rvm_header* h = rvm::header(instance);
  // A set number the module does not have is no member of anything.
  if (set < 0 || set >= h->set_count || h->set_descriptors == 0) return 1;
  // set_descriptors is a reference, not a native pointer, and pvv::at turns it into an address.
  // The test above has already ruled out 0 and bounded the index: with a set_count of 3, sets 0, 1
  // and 2 get here, while 3 and -1 have returned 1.
  const auto* sets = static_cast<const rvm_set_desc*>(pvv::at(h->set_descriptors));
  // Inverts the answer, as setdlookup gives nonzero for a member and this operation gives 0. The
  // nodes are read from the registers again here, after vprt_range has been handed pointers to
  // them. The stream moves to the last place in this call, although it comes before the set in
  // this function's own operands.
  return setdlookup(instance, l->node, r->node, &sets[set], stream) ? 0 : 1;
}

// The link index is unnamed here and in the forwarders below because none of them reads it; it
// exists to keep the call shape. This is the plainest form: the operation's int32_t goes back to
// the caller unchanged.
int32_t kavro61_typed_actd_goto(int32_t, void* instance) { return actd_goto(instance); }

// Both variables are void*, so exchanging left and right would still compile and still pass the
// shape check. Their order has to be kept by hand.
int32_t kavro61_typed_actd_lookup(int32_t, void* instance, int32_t number, void* left_variable, void* right_variable) {
  return actd_lookup(instance, number, left_variable, right_variable);
}

int32_t kavro61_typed_advanc(int32_t, void* instance) { return advanc(instance); }

int32_t kavro61_typed_advance_tok(int32_t, void* instance) { return advance_tok(instance); }

// Returns uint32_t, unlike most forwarders here, so the operation's value is not reinterpreted as
// signed. The level pointer is handed on as it is and is not read or written here.
uint32_t kavro61_typed_backtrack_function(int32_t, void* instance, int32_t* level) {
  return backtrack_function(instance, level);
}

// The operation's result goes through pvv_ref_checked, so the caller gets a 32-bit reference
// instead of the raw result. The static_assert ignores return types and would not notice if this
// conversion were dropped.
uint32_t kavro61_typed_bspop_boa(int32_t, void* instance) { return pvv_ref_checked(bspop_boa(instance)); }

// The 0 is fixed and carries no information about the push. Forwarders that end in return 0 behave
// this way: a caller must not read it as the outcome of a test.
int32_t kavro61_typed_bspush_boa(int32_t, void* instance) {
  bspush_boa(instance);
  return 0;
}

int32_t kavro61_typed_bspush_ca(int32_t, void* instance, uint32_t label) {
  bspush_ca(instance, label);
  return 0;
}

// This and the other bspush_ca forwarders share one signature, an instance and a uint32_t label.
// The static_asserts compare declared types and never look into a body, so calling the wrong
// variant here would pass them.
int32_t kavro61_typed_bspush_ca_boa(int32_t, void* instance, uint32_t label) {
  bspush_ca_boa(instance, label);
  return 0;
}

int32_t kavro61_typed_bspush_ca_scan(int32_t, void* instance, uint32_t label) {
  bspush_ca_scan(instance, label);
  return 0;
}

int32_t kavro61_typed_bspush_ca_scan_boa(int32_t, void* instance, uint32_t label) {
  bspush_ca_scan_boa(instance, label);
  return 0;
}

int32_t kavro61_typed_bspush_nboa(int32_t, void* instance) {
  bspush_nboa(instance);
  return 0;
}

// The cast to void marks a result that is dropped on purpose. Callers through this entry see 0
// whatever c_assvar returned; the same holds wherever the cast appears below.
int32_t kavro61_typed_c_assvar(int32_t, void* instance, void* variable) {
  static_cast<void>(c_assvar(instance, variable));
  return 0;
}

// The label is unsigned and the stream signed, yet the two convert to each other implicitly, so a
// swapped call would compile. The result is passed back, unlike that of the bspush forwarders.
int32_t kavro61_typed_chstream(int32_t, void* instance, uint32_t label, int32_t stream) {
  return chstream(instance, label, stream);
}

int32_t kavro61_typed_compare_ptas(int32_t, void* instance) { return compare_ptas(instance); }

// The destination comes first and the source second. Both are void*, so neither the compiler nor
// the shape check can tell them apart.
int32_t kavro61_typed_copyvar(int32_t, void* instance, void* destination, void* source) {
  static_cast<void>(copyvar(instance, destination, source));
  return 0;
}

// Drops the operation's result, whereas the two-point form just below returns its own. A caller
// can act on the outcome of delete_2pt but not on that of delete_1pt.
int32_t kavro61_typed_delete_1pt(int32_t, void* instance, int32_t stream) {
  static_cast<void>(delete_1pt(instance, stream));
  return 0;
}

int32_t kavro61_typed_delete_2pt(int32_t, void* instance, int32_t stream, int32_t mode) {
  return delete_2pt(instance, stream, mode);
}

// The count comes before the array it goes with. Neither is examined here, so the caller has to
// supply a pair that agrees: a count of 2 goes with at least two stream bytes.
int32_t kavro61_typed_fence(int32_t, void* instance, int32_t count, const uint8_t* streams) {
  fence(instance, count, streams);
  return 0;
}

// The operand called unused is still forwarded. Leaving it out would change the parameter list and
// fail the static_assert, as the operation itself takes it. The loop variable precedes the start
// variable, both as void*.
int32_t kavro61_typed_forall_cont_from(int32_t, void* instance, uint32_t label, uint32_t label2, uint32_t unused,
                                       void* loop_variable, void* start_variable) {
  return forall_cont_from(instance, label, label2, unused, loop_variable, start_variable);
}

int32_t kavro61_typed_forall_to_test(int32_t, void* instance, void* variable, void* limit) {
  return forall_to_test(instance, variable, limit);
}

// Three uint32_t operands stand in a row, label, label2 and branch, so their order is significant
// and unchecked. forto_adv_upto_r below has the same shape, and the name in the body is all that
// separates the two.
int32_t kavro61_typed_forto_adv_r(int32_t, void* instance, uint32_t label, uint32_t label2, uint32_t branch,
                                  int32_t stream, void* from, void* to) {
  return forto_adv_r(instance, label, label2, branch, stream, from, to);
}

int32_t kavro61_typed_forto_adv_upto_r(int32_t, void* instance, uint32_t label, uint32_t label2, uint32_t branch,
                                       int32_t stream, void* from, void* to) {
  return forto_adv_upto_r(instance, label, label2, branch, stream, from, to);
}

// The type operand must stay int16_t. Widening it to int32_t here would still compile as a call
// but would no longer match get_parm, and the static_assert would stop the build.
int32_t kavro61_typed_get_parm(int32_t, void* instance, void* local, void* argument, int16_t type) {
  return get_parm(instance, local, argument, type);
}

// The tests come in two shapes: this one takes nothing but the instance, and the _v_i one takes a
// variable and an int32_t to hold against it. Either way the result is returned as it is, not
// normalised to 0 or 1.
int32_t kavro61_typed_if_testeq(int32_t, void* instance) { return if_testeq(instance); }

int32_t kavro61_typed_if_testeq_v_i(int32_t, void* instance, void* variable, int32_t value) {
  return if_testeq_v_i(instance, variable, value);
}

int32_t kavro61_typed_if_testge(int32_t, void* instance) { return if_testge(instance); }

int32_t kavro61_typed_if_testge_v_i(int32_t, void* instance, void* variable, int32_t value) {
  return if_testge_v_i(instance, variable, value);
}

int32_t kavro61_typed_if_testgt(int32_t, void* instance) { return if_testgt(instance); }

int32_t kavro61_typed_if_testgt_v_i(int32_t, void* instance, void* variable, int32_t value) {
  return if_testgt_v_i(instance, variable, value);
}

int32_t kavro61_typed_if_testle(int32_t, void* instance) { return if_testle(instance); }

int32_t kavro61_typed_if_testle_v_i(int32_t, void* instance, void* variable, int32_t value) {
  return if_testle_v_i(instance, variable, value);
}

int32_t kavro61_typed_if_testlt(int32_t, void* instance) { return if_testlt(instance); }

int32_t kavro61_typed_if_testlt_v_i(int32_t, void* instance, void* variable, int32_t value) {
  return if_testlt_v_i(instance, variable, value);
}

int32_t kavro61_typed_if_testneq(int32_t, void* instance) { return if_testneq(instance); }

int32_t kavro61_typed_if_testneq_v_i(int32_t, void* instance, void* variable, int32_t value) {
  return if_testneq_v_i(instance, variable, value);
}

// The setter returns the instance pointer, which has no place in an int32_t result, so it is
// dropped and 0 is returned. Calls through this entry therefore cannot be nested as calls to the
// setter itself can.
int32_t kavro61_typed_inline61_lflags(int32_t, void* instance, uint8_t flags) {
  static_cast<void>(inline61_lflags(instance, flags));
  return 0;
}

int32_t kavro61_typed_inline61_lnode(int32_t, void* instance, uint32_t node) {
  static_cast<void>(inline61_lnode(instance, node));
  return 0;
}

// Negative offsets pass through unchanged, since the operand is signed from here to the register.
int32_t kavro61_typed_inline61_loffset(int32_t, void* instance, int32_t offset) {
  static_cast<void>(inline61_loffset(instance, offset));
  return 0;
}

int32_t kavro61_typed_inline61_rflags(int32_t, void* instance, uint8_t flags) {
  static_cast<void>(inline61_rflags(instance, flags));
  return 0;
}

// Together with the lnode forwarder this prepares the two nodes setd_lookup depends on; passing 0
// to either makes that lookup return 1.
int32_t kavro61_typed_inline61_rnode(int32_t, void* instance, uint32_t node) {
  static_cast<void>(inline61_rnode(instance, node));
  return 0;
}

// The length comes before the data, and the bytes are passed by pointer without a copy or a check
// that the length fits them. The _s form has an identical signature, so data meant for one is
// accepted by the other without complaint.
int32_t kavro61_typed_insert_2pt_i(int32_t, void* instance, int32_t stream, int32_t length, const uint8_t* data,
                                   int32_t mode) {
  return insert_2pt_i(instance, stream, length, data, mode);
}

int32_t kavro61_typed_insert_2pt_s(int32_t, void* instance, int32_t stream, int32_t length, const uint8_t* data,
                                   int32_t mode) {
  return insert_2pt_s(instance, stream, length, data, mode);
}

// One variable takes the place of the length and data pair, so the caller passes no length. The
// result is returned, as in the other two-point inserts.
int32_t kavro61_typed_insert_2ptv(int32_t, void* instance, int32_t stream, void* variable, int32_t mode) {
  return insert_2ptv(instance, stream, variable, mode);
}

// insert_l and insert_r always report 0 when they return, while the insert_2pt forms hand back the
// operation's result. Code that branches on an insertion has to use the latter.
int32_t kavro61_typed_insert_l(int32_t, void* instance, int32_t stream, int32_t length, const uint8_t* literal,
                               int32_t project_all) {
  static_cast<void>(insert_l(instance, stream, length, literal, project_all));
  return 0;
}

int32_t kavro61_typed_insert_r(int32_t, void* instance, int32_t stream, int32_t length, const uint8_t* literal,
                               int32_t project_all) {
  static_cast<void>(insert_r(instance, stream, length, literal, project_all));
  return 0;
}

// The plain lpta moves and context steps discard their results. Where the caller needs the
// outcome, the lpta_tst forms further down take the same stream operand and return it.
int32_t kavro61_typed_lpta_ctxtl(int32_t, void* instance, int32_t stream) {
  static_cast<void>(lpta_ctxtl(instance, stream));
  return 0;
}

int32_t kavro61_typed_lpta_ctxtr(int32_t, void* instance, int32_t stream) {
  static_cast<void>(lpta_ctxtr(instance, stream));
  return 0;
}

int32_t kavro61_typed_lpta_loadp(int32_t, void* instance, void* pointer_variable) {
  static_cast<void>(lpta_loadp(instance, pointer_variable));
  return 0;
}

int32_t kavro61_typed_lpta_loadpn(int32_t, void* instance, void* pointer_variable) {
  static_cast<void>(lpta_loadpn(instance, pointer_variable));
  return 0;
}

int32_t kavro61_typed_lpta_movel(int32_t, void* instance, int32_t stream) {
  static_cast<void>(lpta_movel(instance, stream));
  return 0;
}

int32_t kavro61_typed_lpta_mover(int32_t, void* instance, int32_t stream) {
  static_cast<void>(lpta_mover(instance, stream));
  return 0;
}

// Takes two pointer variables in one call. They are passed on in the order given, and as both are
// void* an exchange would go unnoticed at compile time.
int32_t kavro61_typed_lpta_rpta_loadp(int32_t, void* instance, void* a, void* b) {
  static_cast<void>(lpta_rpta_loadp(instance, a, b));
  return 0;
}

int32_t kavro61_typed_lpta_storep(int32_t, void* instance, void* pointer_variable) {
  static_cast<void>(lpta_storep(instance, pointer_variable));
  return 0;
}

// The four lpta_tst forwarders return what the operation reports, which is the difference visible
// to callers from lpta_ctxtl and its relatives above, whose entries give 0.
int32_t kavro61_typed_lpta_tstctxtl(int32_t, void* instance, int32_t stream) { return lpta_tstctxtl(instance, stream); }

int32_t kavro61_typed_lpta_tstctxtr(int32_t, void* instance, int32_t stream) { return lpta_tstctxtr(instance, stream); }

int32_t kavro61_typed_lpta_tstmovel(int32_t, void* instance, int32_t stream) { return lpta_tstmovel(instance, stream); }

int32_t kavro61_typed_lpta_tstmover(int32_t, void* instance, int32_t stream) { return lpta_tstmover(instance, stream); }

// Stream, field, value and mode are all int32_t, so their order is the sole thing that tells them
// apart. mark_v below puts a variable in the value's place, and there at least a mix-up with an
// integer would not compile.
int32_t kavro61_typed_mark_s(int32_t, void* instance, int32_t stream, int32_t field, int32_t value, int32_t mode) {
  return mark_s(instance, stream, field, value, mode);
}

int32_t kavro61_typed_mark_v(int32_t, void* instance, int32_t stream, int32_t field, void* variable, int32_t mode) {
  return mark_v(instance, stream, field, variable, mode);
}

// The operand named real travels as an int32_t and gets no numeric conversion here, so the caller
// must already have it in the form move_f takes. npush_f below has the same arrangement.
int32_t kavro61_typed_move_f(int32_t, void* instance, void* variable, int32_t real) {
  static_cast<void>(move_f(instance, variable, real));
  return 0;
}

int32_t kavro61_typed_move_i(int32_t, void* instance, void* variable, int32_t value) {
  static_cast<void>(move_i(instance, variable, value));
  return 0;
}

// The operation's result is dropped, so the 0 returned here does not mean that the values were
// equal or unequal.
int32_t kavro61_typed_ncompare_s(int32_t, void* instance, uint8_t value) {
  static_cast<void>(ncompare_s(instance, value));
  return 0;
}

int32_t kavro61_typed_npop(int32_t, void* instance, void* variable) {
  static_cast<void>(npop(instance, variable));
  return 0;
}

int32_t kavro61_typed_npush_f(int32_t, void* instance, int32_t value) {
  npush_f(instance, value);
  return 0;
}

// Of the npush forwarders this one passes the operation's result back; the others return a fixed
// 0.
int32_t kavro61_typed_npush_fld(int32_t, void* instance, int32_t stream, int32_t field) {
  return npush_fld(instance, stream, field);
}

// The operand holds -32768 to 32767. A value such as 40000 does not fit and belongs in npush_lng,
// whose operand is a full int32_t.
int32_t kavro61_typed_npush_i(int32_t, void* instance, int16_t value) {
  npush_i(instance, value);
  return 0;
}

int32_t kavro61_typed_npush_lng(int32_t, void* instance, int32_t value) {
  static_cast<void>(npush_lng(instance, value));
  return 0;
}

// One unsigned byte, 0 to 255. The parameter has to remain uint8_t to match npush_s exactly.
int32_t kavro61_typed_npush_s(int32_t, void* instance, uint8_t value) {
  npush_s(instance, value);
  return 0;
}

int32_t kavro61_typed_npush_v(int32_t, void* instance, void* variable) {
  static_cast<void>(npush_v(instance, variable));
  return 0;
}

int32_t kavro61_typed_npush_vf(int32_t, void* instance, void* variable) {
  static_cast<void>(npush_vf(instance, variable));
  return 0;
}

// The text goes over as a bare pointer with no length beside it, unlike the insert and test_string
// operands, which carry an explicit length.
int32_t kavro61_typed_print_lit(int32_t, void* instance, int32_t file, const char* text) {
  static_cast<void>(print_lit(instance, file, text));
  return 0;
}

int32_t kavro61_typed_print_var(int32_t, void* instance, int32_t file, void* variable) {
  static_cast<void>(print_var(instance, file, variable));
  return 0;
}

int32_t kavro61_typed_proj_def(int32_t, void* instance, int32_t stream) {
  static_cast<void>(proj_def(instance, stream));
  return 0;
}

int32_t kavro61_typed_push_ptr_init(int32_t, void* instance, void* variable) {
  static_cast<void>(push_ptr_init(instance, variable));
  return 0;
}

// Reading returns the operation's result to the caller, whereas print_lit and print_var drop
// theirs, so the outcome of a read can be tested and that of a print cannot.
int32_t kavro61_typed_read_tvar(int32_t, void* instance, int32_t file, void* variable) {
  return read_tvar(instance, file, variable);
}

int32_t kavro61_typed_rpta_ctxtl(int32_t, void* instance, int32_t stream) {
  static_cast<void>(rpta_ctxtl(instance, stream));
  return 0;
}

int32_t kavro61_typed_rpta_ctxtr(int32_t, void* instance, int32_t stream) {
  static_cast<void>(rpta_ctxtr(instance, stream));
  return 0;
}

int32_t kavro61_typed_rpta_loadpn(int32_t, void* instance, void* pointer_variable) {
  static_cast<void>(rpta_loadpn(instance, pointer_variable));
  return 0;
}

int32_t kavro61_typed_rpta_movel(int32_t, void* instance, int32_t stream) {
  static_cast<void>(rpta_movel(instance, stream));
  return 0;
}

// The label comes before the pointer variable. As one is an integer and the other a pointer, an
// exchange fails to compile here, unlike in the calls with two void* operands.
int32_t kavro61_typed_savescptr(int32_t, void* instance, uint32_t label, void* pointer_variable) {
  static_cast<void>(savescptr(instance, label, pointer_variable));
  return 0;
}

int32_t kavro61_typed_savetok(int32_t, void* instance, void* variable) { return savetok(instance, variable); }

// Volume, from and to are three void* in a row, so nothing but their position tells the dictionary
// operand from the two ends.
int32_t kavro61_typed_callUserDictLookup(int32_t, void* instance, void* volume, void* from, void* to) {
  return callUserDictLookup(instance, volume, from, to);
}

// Calls the function defined above, so 0 means a member and 1 means anything else. Stream and set
// are both int32_t: swapping them would compile and look up the wrong set.
int32_t kavro61_typed_setd_lookup(int32_t, void* instance, int32_t stream, int32_t set) {
  return setd_lookup(instance, stream, set);
}

int32_t kavro61_typed_setscan_l(int32_t, void* instance, int32_t stream) { return setscan_l(instance, stream); }

int32_t kavro61_typed_setscan_nof_l(int32_t, void* instance, int32_t stream) { return setscan_nof_l(instance, stream); }

int32_t kavro61_typed_setscan_nof_r(int32_t, void* instance, int32_t stream) { return setscan_nof_r(instance, stream); }

int32_t kavro61_typed_setscan_r(int32_t, void* instance, int32_t stream) { return setscan_r(instance, stream); }

// The value is a full int32_t here, although npush_s and ncompare_s take a uint8_t; the shared
// suffix does not imply a shared operand width.
int32_t kavro61_typed_settvar_s(int32_t, void* instance, void* variable, int32_t value) {
  static_cast<void>(settvar_s(instance, variable, value));
  return 0;
}

int32_t kavro61_typed_startloop(int32_t, void* instance, uint32_t label) {
  startloop(instance, label);
  return 0;
}

// starttest, starttest_e, starttest_l and startloop have the same operands and the same fixed 0,
// so the name called in each body is what keeps them distinct.
int32_t kavro61_typed_starttest(int32_t, void* instance, uint32_t label) {
  starttest(instance, label);
  return 0;
}

int32_t kavro61_typed_starttest_e(int32_t, void* instance, uint32_t label) {
  starttest_e(instance, label);
  return 0;
}

int32_t kavro61_typed_starttest_l(int32_t, void* instance, uint32_t label) {
  starttest_l(instance, label);
  return 0;
}

int32_t kavro61_typed_succeed(int32_t, void* instance) { return succeed(instance); }

int32_t kavro61_typed_testFldeq(int32_t, void* instance, int32_t stream, int32_t field, int32_t value) {
  return testFldeq(instance, stream, field, value);
}

int32_t kavro61_typed_test_ptr(int32_t, void* instance) { return test_ptr(instance); }

int32_t kavro61_typed_test_string_i(int32_t, void* instance, int32_t stream, int32_t length, const uint8_t* data) {
  return test_string_i(instance, stream, length, data);
}

int32_t kavro61_typed_test_string_s(int32_t, void* instance, int32_t stream, int32_t length, const uint8_t* data) {
  return test_string_s(instance, stream, length, data);
}

// Takes a count and a stream array as fence does, with a label in front, but returns the
// operation's result where fence gives 0.
int32_t kavro61_typed_test_synch(int32_t, void* instance, uint32_t label, int32_t count, const uint8_t* streams) {
  return test_synch(instance, label, count, streams);
}

int32_t kavro61_typed_testeq(int32_t, void* instance) { return testeq(instance); }

int32_t kavro61_typed_testeq_tvars(int32_t, void* instance, void* a, void* b) { return testeq_tvars(instance, a, b); }

int32_t kavro61_typed_testneq(int32_t, void* instance) { return testneq(instance); }

// Four void* operands follow the instance: save, stream_positions, scan_list and scan_flags. Any
// two could be exchanged without a compile error, so check this call by hand against ventproc when
// either changes.
int32_t kavro61_typed_ventproc(int32_t, void* instance, void* save, void* stream_positions, void* scan_list,
                               void* scan_flags, uint32_t landing) {
  return ventproc(instance, save, stream_positions, scan_list, scan_flags, landing);
}

// The result operand is an input to vretproc. What the caller receives is vretproc's own return
// value, which need not be the same number.
int32_t kavro61_typed_vretproc(int32_t, void* instance, int32_t result) { return vretproc(instance, result); }

}  // extern "C"

// From here on each forwarder is held to its operation at compile time, at no cost when running.
// If actd_goto gained an operand, this line would stop the build until the forwarder followed. A
// new forwarder is covered once it has its own line here.
static_assert(forwards_to<decltype(kavro61_typed_actd_goto), decltype(actd_goto)>);
static_assert(forwards_to<decltype(kavro61_typed_actd_lookup), decltype(actd_lookup)>);
static_assert(forwards_to<decltype(kavro61_typed_advanc), decltype(advanc)>);
static_assert(forwards_to<decltype(kavro61_typed_advance_tok), decltype(advance_tok)>);
static_assert(forwards_to<decltype(kavro61_typed_backtrack_function), decltype(backtrack_function)>);
// Passes even though the forwarder converts its result, because return types are left out of the
// comparison.
static_assert(forwards_to<decltype(kavro61_typed_bspop_boa), decltype(bspop_boa)>);
static_assert(forwards_to<decltype(kavro61_typed_bspush_boa), decltype(bspush_boa)>);
static_assert(forwards_to<decltype(kavro61_typed_bspush_ca), decltype(bspush_ca)>);
static_assert(forwards_to<decltype(kavro61_typed_bspush_ca_boa), decltype(bspush_ca_boa)>);
static_assert(forwards_to<decltype(kavro61_typed_bspush_ca_scan), decltype(bspush_ca_scan)>);
static_assert(forwards_to<decltype(kavro61_typed_bspush_ca_scan_boa), decltype(bspush_ca_scan_boa)>);
static_assert(forwards_to<decltype(kavro61_typed_bspush_nboa), decltype(bspush_nboa)>);
static_assert(forwards_to<decltype(kavro61_typed_c_assvar), decltype(c_assvar)>);
static_assert(forwards_to<decltype(kavro61_typed_chstream), decltype(chstream)>);
static_assert(forwards_to<decltype(kavro61_typed_compare_ptas), decltype(compare_ptas)>);
static_assert(forwards_to<decltype(kavro61_typed_copyvar), decltype(copyvar)>);
static_assert(forwards_to<decltype(kavro61_typed_delete_1pt), decltype(delete_1pt)>);
static_assert(forwards_to<decltype(kavro61_typed_delete_2pt), decltype(delete_2pt)>);
static_assert(forwards_to<decltype(kavro61_typed_fence), decltype(fence)>);
static_assert(forwards_to<decltype(kavro61_typed_forall_cont_from), decltype(forall_cont_from)>);
static_assert(forwards_to<decltype(kavro61_typed_forall_to_test), decltype(forall_to_test)>);
static_assert(forwards_to<decltype(kavro61_typed_forto_adv_r), decltype(forto_adv_r)>);
static_assert(forwards_to<decltype(kavro61_typed_forto_adv_upto_r), decltype(forto_adv_upto_r)>);
static_assert(forwards_to<decltype(kavro61_typed_get_parm), decltype(get_parm)>);
static_assert(forwards_to<decltype(kavro61_typed_if_testeq), decltype(if_testeq)>);
static_assert(forwards_to<decltype(kavro61_typed_if_testeq_v_i), decltype(if_testeq_v_i)>);
static_assert(forwards_to<decltype(kavro61_typed_if_testge), decltype(if_testge)>);
static_assert(forwards_to<decltype(kavro61_typed_if_testge_v_i), decltype(if_testge_v_i)>);
static_assert(forwards_to<decltype(kavro61_typed_if_testgt), decltype(if_testgt)>);
static_assert(forwards_to<decltype(kavro61_typed_if_testgt_v_i), decltype(if_testgt_v_i)>);
static_assert(forwards_to<decltype(kavro61_typed_if_testle), decltype(if_testle)>);
static_assert(forwards_to<decltype(kavro61_typed_if_testle_v_i), decltype(if_testle_v_i)>);
static_assert(forwards_to<decltype(kavro61_typed_if_testlt), decltype(if_testlt)>);
static_assert(forwards_to<decltype(kavro61_typed_if_testlt_v_i), decltype(if_testlt_v_i)>);
static_assert(forwards_to<decltype(kavro61_typed_if_testneq), decltype(if_testneq)>);
static_assert(forwards_to<decltype(kavro61_typed_if_testneq_v_i), decltype(if_testneq_v_i)>);
// The inline61 operations are defined in this same source, so these five lines guard against
// changing a setter's operand type without changing its forwarder.
static_assert(forwards_to<decltype(kavro61_typed_inline61_lflags), decltype(inline61_lflags)>);
static_assert(forwards_to<decltype(kavro61_typed_inline61_lnode), decltype(inline61_lnode)>);
static_assert(forwards_to<decltype(kavro61_typed_inline61_loffset), decltype(inline61_loffset)>);
static_assert(forwards_to<decltype(kavro61_typed_inline61_rflags), decltype(inline61_rflags)>);
static_assert(forwards_to<decltype(kavro61_typed_inline61_rnode), decltype(inline61_rnode)>);
static_assert(forwards_to<decltype(kavro61_typed_insert_2pt_i), decltype(insert_2pt_i)>);
static_assert(forwards_to<decltype(kavro61_typed_insert_2pt_s), decltype(insert_2pt_s)>);
static_assert(forwards_to<decltype(kavro61_typed_insert_2ptv), decltype(insert_2ptv)>);
static_assert(forwards_to<decltype(kavro61_typed_insert_l), decltype(insert_l)>);
static_assert(forwards_to<decltype(kavro61_typed_insert_r), decltype(insert_r)>);
static_assert(forwards_to<decltype(kavro61_typed_lpta_ctxtl), decltype(lpta_ctxtl)>);
static_assert(forwards_to<decltype(kavro61_typed_lpta_ctxtr), decltype(lpta_ctxtr)>);
static_assert(forwards_to<decltype(kavro61_typed_lpta_loadp), decltype(lpta_loadp)>);
static_assert(forwards_to<decltype(kavro61_typed_lpta_loadpn), decltype(lpta_loadpn)>);
static_assert(forwards_to<decltype(kavro61_typed_lpta_movel), decltype(lpta_movel)>);
static_assert(forwards_to<decltype(kavro61_typed_lpta_mover), decltype(lpta_mover)>);
static_assert(forwards_to<decltype(kavro61_typed_lpta_rpta_loadp), decltype(lpta_rpta_loadp)>);
static_assert(forwards_to<decltype(kavro61_typed_lpta_storep), decltype(lpta_storep)>);
static_assert(forwards_to<decltype(kavro61_typed_lpta_tstctxtl), decltype(lpta_tstctxtl)>);
static_assert(forwards_to<decltype(kavro61_typed_lpta_tstctxtr), decltype(lpta_tstctxtr)>);
static_assert(forwards_to<decltype(kavro61_typed_lpta_tstmovel), decltype(lpta_tstmovel)>);
static_assert(forwards_to<decltype(kavro61_typed_lpta_tstmover), decltype(lpta_tstmover)>);
static_assert(forwards_to<decltype(kavro61_typed_mark_s), decltype(mark_s)>);
static_assert(forwards_to<decltype(kavro61_typed_mark_v), decltype(mark_v)>);
static_assert(forwards_to<decltype(kavro61_typed_move_f), decltype(move_f)>);
static_assert(forwards_to<decltype(kavro61_typed_move_i), decltype(move_i)>);
static_assert(forwards_to<decltype(kavro61_typed_ncompare_s), decltype(ncompare_s)>);
static_assert(forwards_to<decltype(kavro61_typed_npop), decltype(npop)>);
static_assert(forwards_to<decltype(kavro61_typed_npush_f), decltype(npush_f)>);
static_assert(forwards_to<decltype(kavro61_typed_npush_fld), decltype(npush_fld)>);
// Holds the narrow operand in place: the void* and int16_t must match exactly, as an implicit
// conversion does not satisfy the trait.
static_assert(forwards_to<decltype(kavro61_typed_npush_i), decltype(npush_i)>);
static_assert(forwards_to<decltype(kavro61_typed_npush_lng), decltype(npush_lng)>);
static_assert(forwards_to<decltype(kavro61_typed_npush_s), decltype(npush_s)>);
static_assert(forwards_to<decltype(kavro61_typed_npush_v), decltype(npush_v)>);
static_assert(forwards_to<decltype(kavro61_typed_npush_vf), decltype(npush_vf)>);
static_assert(forwards_to<decltype(kavro61_typed_print_lit), decltype(print_lit)>);
static_assert(forwards_to<decltype(kavro61_typed_print_var), decltype(print_var)>);
static_assert(forwards_to<decltype(kavro61_typed_proj_def), decltype(proj_def)>);
static_assert(forwards_to<decltype(kavro61_typed_push_ptr_init), decltype(push_ptr_init)>);
static_assert(forwards_to<decltype(kavro61_typed_read_tvar), decltype(read_tvar)>);
static_assert(forwards_to<decltype(kavro61_typed_rpta_ctxtl), decltype(rpta_ctxtl)>);
static_assert(forwards_to<decltype(kavro61_typed_rpta_ctxtr), decltype(rpta_ctxtr)>);
static_assert(forwards_to<decltype(kavro61_typed_rpta_loadpn), decltype(rpta_loadpn)>);
static_assert(forwards_to<decltype(kavro61_typed_rpta_movel), decltype(rpta_movel)>);
static_assert(forwards_to<decltype(kavro61_typed_savescptr), decltype(savescptr)>);
static_assert(forwards_to<decltype(kavro61_typed_savetok), decltype(savetok)>);
static_assert(forwards_to<decltype(kavro61_typed_callUserDictLookup), decltype(callUserDictLookup)>);
static_assert(forwards_to<decltype(kavro61_typed_setd_lookup), decltype(setd_lookup)>);
static_assert(forwards_to<decltype(kavro61_typed_setscan_l), decltype(setscan_l)>);
static_assert(forwards_to<decltype(kavro61_typed_setscan_nof_l), decltype(setscan_nof_l)>);
static_assert(forwards_to<decltype(kavro61_typed_setscan_nof_r), decltype(setscan_nof_r)>);
static_assert(forwards_to<decltype(kavro61_typed_setscan_r), decltype(setscan_r)>);
static_assert(forwards_to<decltype(kavro61_typed_settvar_s), decltype(settvar_s)>);
static_assert(forwards_to<decltype(kavro61_typed_startloop), decltype(startloop)>);
static_assert(forwards_to<decltype(kavro61_typed_starttest), decltype(starttest)>);
static_assert(forwards_to<decltype(kavro61_typed_starttest_e), decltype(starttest_e)>);
static_assert(forwards_to<decltype(kavro61_typed_starttest_l), decltype(starttest_l)>);
static_assert(forwards_to<decltype(kavro61_typed_succeed), decltype(succeed)>);
static_assert(forwards_to<decltype(kavro61_typed_testFldeq), decltype(testFldeq)>);
static_assert(forwards_to<decltype(kavro61_typed_test_ptr), decltype(test_ptr)>);
static_assert(forwards_to<decltype(kavro61_typed_test_string_i), decltype(test_string_i)>);
static_assert(forwards_to<decltype(kavro61_typed_test_string_s), decltype(test_string_s)>);
static_assert(forwards_to<decltype(kavro61_typed_test_synch), decltype(test_synch)>);
static_assert(forwards_to<decltype(kavro61_typed_testeq), decltype(testeq)>);
static_assert(forwards_to<decltype(kavro61_typed_testeq_tvars), decltype(testeq_tvars)>);
static_assert(forwards_to<decltype(kavro61_typed_testneq), decltype(testneq)>);
static_assert(forwards_to<decltype(kavro61_typed_ventproc), decltype(ventproc)>);
static_assert(forwards_to<decltype(kavro61_typed_vretproc), decltype(vretproc)>);
