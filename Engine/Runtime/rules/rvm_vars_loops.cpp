// Loop steps, pointer contexts, projections, value marks and inserts from
// variables, and the action-dictionary jump.
#include <cstring>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/chart/rvm_raise.h"
#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "Engine/Runtime/rules/rvm_vars_internal.h"

using namespace rvm;

namespace {

// The procedures' own share of the machine state, behind the backtracking
// record in the RVM library block.
struct rvm_proc_state {
  // Zero-extended from the action's 16-bit label, and zero until a lookup has matched.
  uint32_t action_target;  // target label of the last action lookup
};

// Rounds the end of the backtracking record up to a multiple of 16: an end at 100 gives (100 + 15)
// & ~15 = 112.
constexpr std::size_t kProcAt = (kBtStateAt + sizeof(rvm_bt_state) + 15) & ~std::size_t{15};

// Null means the block has not been grown for this record yet, which rvm_proc_attach and
// rvm_action_target both test for.
rvm_proc_state* proc_state(void* instance) {
  return reinterpret_cast<rvm_proc_state*>(library_record(instance, kProcAt, sizeof(rvm_proc_state)));
}

rvm_scan_state& scan(void* instance) { return chart(instance)->scan; }
rvm_bt_state& bts(void* instance) { return *bt(instance); }

// The failure label is what for_test and forall_to_test later put in pending_branch, so a loop's
// step must run before its test.
void set_labels(void* instance, uint32_t failure_label, uint32_t loop_label) {
  bts(instance).failure_label = failure_label;
  bts(instance).loop_label = loop_label;
}

// The answer is a token, a mark or 0 for no link, so callers must tell these apart before using it
// as a node.
uint32_t link_in(void* instance, uint32_t x, int s, bool rightwards) {
  return rightwards ? right(instance, x, s) : left(instance, x, s);
}

// The integer of a loop's step variable: 16 bits for -4, else 32.
int32_t step_value(const void* step) {
  return var_type(step) == kTypeShort ? int32_t{var_short(step)} : var_word(step);
}

// Reads the result the last compare_vars left: 1 ends an upward loop and 255 a downward one.
// Equality ends neither, so the limit itself is still visited. A step of 0 counts as upward.
bool past_limit(void* instance, int32_t step) {
  const uint8_t r = test_result(instance);
  return step >= 0 ? r == 1 : r == 255;
}

// Returns nothing; the answer is left in test_result, to be read before another comparison
// replaces it.
void compare_vars(void* instance, void* a, void* b) {
  const rvm_value_ref ra = tvar_ref(a);
  const rvm_value_ref rb = tvar_ref(b);
  vcompare(instance, ra.data, ra.type, rb.data, rb.type);
}

// Steps 1 to 3 of a pointer loop: labels, lpta on the loop variable, a
// fresh scan from there. False when the node is not in the stream.
bool loop_start(void* instance, uint32_t failure_label, uint32_t loop_label, int32_t s, void* variable,
                bool rightwards) {
  // Set before the node is checked, so the labels hold for this loop even when the start fails.
  set_labels(instance, failure_label, loop_label);
  chart(instance)->in_test = 0;
  const uint32_t node = var_pointer(variable);
  rvm_location* l = lpta(instance);
  l->node = node;
  l->offset = 0;
  l->flags = kLocSettled;
  // The range test on s has to precede in_stream, and it also comes before s is narrowed to 8 bits
  // for the scan state.
  if (node == 0 || s < 0 || s >= streams(instance) || !in_stream(instance, node, s)) return false;
  rvm_scan_state& sc = scan(instance);
  sc.position = node;
  sc.stream = static_cast<uint8_t>(s);
  // Stays set until moved_to records the first real movement of the scan.
  sc.fresh = 1;
  pass_fence(instance, s);
  sc.direction = rightwards ? 1 : 0;
  return true;
}

void moved_to(void* instance, uint32_t node) {
  rvm_scan_state& sc = scan(instance);
  sc.position = node;
  sc.fresh = 0;
  clear_scan_flags(instance);
}

// One scan step over a token: false when no link, or (with need_token)
// when the next link is no token.
bool step_over(void* instance, bool need_token) {
  // A link to a token is crossed to the node on its far side, while a link to a mark is itself the
  // new position. When the step fails the position is left as it was.
  rvm_scan_state& sc = scan(instance);
  const bool r = sc.direction != 0;
  uint32_t n = link_in(instance, sc.position, sc.stream, r);
  if (n == 0) return false;
  if (is_token(n)) {
    n = r ? tok_right(n) : tok_left(n);
    if (n == 0) return false;
  } else if (need_token) {
    return false;
  }
  moved_to(instance, n);
  return true;
}

// Looks one link ahead in the scan's direction without moving it.
bool next_is_token(void* instance) {
  const rvm_scan_state& sc = scan(instance);
  return is_token(link_in(instance, sc.position, sc.stream, sc.direction != 0));
}

// Ends a successful loop step: the variable takes the scan's new position, from which the next
// loop_start resumes, and the 2 returned goes with the branch to the body set here. The scan must
// already have been moved.
int32_t loop_body(void* instance, uint32_t body_label, void* variable) {
  clearRvmStackBack(instance);
  chart(instance)->in_test = 1;
  header(instance)->pending_branch = body_label;
  set_var_word(variable, static_cast<int32_t>(scan(instance).position));
  return 2;
}

// Settles a register for a context operation: codes 3 and 4 settle it,
// code 2 leaves it pending, any other raises.
void settle_context(void* instance, rvm_location* l) {
  // A settled register is kept as it is; normalising is only for one that still carries an offset
  // to resolve.
  if (l->flags & kLocSettled) return;
  const int code = vnormalize(instance, l);
  if (code == kNormAmbiguous || code == kNormSettled) {
    l->offset = 0;
    l->flags = kLocSettled;
  } else if (code != kNormInToken) {
    rvm_raise_error(instance);
  }
}

// Answers 0 when there is no such mark, which pta_ctxt turns into an error and tstctxt into a
// failed test.
uint32_t nearest_sync(void* instance, uint32_t node, int32_t s, bool leftwards) {
  return vgetsc(instance, leftwards ? 1 : 0, 1, node, s);
}

// Walks from node over sync marks (left or right links in s) until it
// reaches target: false when a token or a missing link comes first.
bool marks_only(void* instance, uint32_t node, uint32_t target, int s, bool rightwards) {
  // True at once when node and target are the same. The direction must be the one that leads to
  // target, since a walk the other way only ends at a token or a missing link.
  Walk w(instance);
  for (uint32_t x = node; x != target;) {
    const uint32_t n = link_in(instance, x, s, rightwards);
    if (n == 0 || !is_mark(n)) return false;
    x = n;
    w.step();
  }
  return true;
}

// Both neighbours are read before either is changed, then joined to each other. The mark's own
// spine links are not cleared here; the projections put it back with INSSPINER.
void unlink_spine(void* instance, uint32_t mark) {
  const uint32_t l = spine_left(mark);
  const uint32_t r = spine_right(instance, mark);
  if (l != 0) SETSPINER(instance, l, r);
  if (r != 0) SETSPINEL(instance, r, l);
  spine_changed.fetch_add(1, std::memory_order_relaxed);
}

// Marks are passed without being counted, and the result is the node right after the last counted
// token. With A, token, B, C, token, D a count of 2 goes to B, then C, then D and returns D; a
// count of 0 returns node. Running out of links raises.
uint32_t step_tokens(void* instance, uint32_t node, int s, int count) {
  Walk w(instance);
  uint32_t x = node;
  for (int passed = 0; passed < count;) {
    const uint32_t n = right(instance, x, s);
    if (n == 0) rvm_raise_error(instance);
    if (is_token(n)) {
      x = tok_right(n);
      ++passed;
      if (x == 0) rvm_raise_error(instance);
    } else {
      x = n;
    }
    w.step();
  }
  return x;
}

}  // namespace

extern "C" {

// Can be called repeatedly: once the record exists it answers 1 and leaves the stored target
// alone. It answers 0 when memory cannot be had.
int rvm_proc_attach(void* instance) {
  if (proc_state(instance) != nullptr) return 1;
  // The backtracking record comes first: growing the block past it must
  // never make it look attached while uninitialised.
  if (!rvm_backtrack_attach(instance)) return 0;
  rvm_header* h = header(instance);
  // Growing may move the block, so the new reference is stored before proc_state computes an
  // address from it, and pointers taken into the old block must not be used afterwards. On failure
  // the header keeps its old reference.
  void* grown = pvv_arena_realloc(pvv::at(h->rvm_library), kProcAt + sizeof(rvm_proc_state));
  if (grown == nullptr) return 0;
  h->rvm_library = pvv::ref(grown);
  rvm_proc_state* p = proc_state(instance);
  if (p == nullptr) return 0;
  // The grown part has no defined content, so it is cleared to make the target read as 0 before
  // the first lookup.
  std::memset(p, 0, sizeof *p);
  return 1;
}

// Answers 0 when no record is attached, the same as when no action has matched yet.
uint32_t rvm_action_target(void* instance) {
  const rvm_proc_state* p = proc_state(instance);
  return p == nullptr ? 0 : p->action_target;
}

// ---- Loops -------------------------------------------------------------------

int32_t while_iterate(void* instance, uint32_t failure_label, uint32_t loop_label) {
  // Tests nothing itself: it renews the labels and drops the old backtracking entries for the new
  // pass.
  set_labels(instance, failure_label, loop_label);
  clearRvmStackBack(instance);
  return 2;
}

// Ends the loop only on equality, whatever the direction, so a variable that steps past the limit
// without meeting it goes on. Answers 0 to continue, or 2 with the branch to the failure label
// pending.
int32_t forall_to_test(void* instance, void* variable, void* limit) {
  compare_vars(instance, variable, limit);
  if (test_result(instance) != 0) return 0;
  header(instance)->pending_branch = bts(instance).failure_label;
  return 2;
}

// Answers 0 while the variable is within the limit. With limit 10 and step 3, a value of 10 still
// enters the body and 13 takes the failure branch.
int32_t for_test(void* instance, void* variable, void* limit, void* step) {
  chart(instance)->in_test = 0;
  compare_vars(instance, variable, limit);
  if (!past_limit(instance, step_value(step))) return 0;
  header(instance)->pending_branch = bts(instance).failure_label;
  return 2;
}

// The answers run opposite to for_test: 2 means another pass and 0 means the limit has been
// passed.
int32_t for_adv(void* instance, uint32_t failure_label, uint32_t loop_label, void* variable, void* limit,
                void* step) {
  set_labels(instance, failure_label, loop_label);
  chart(instance)->in_test = 0;
  const int32_t st = step_value(step);
  if (var_type(variable) == kTypeShort) {
    // The sum is cut back to 16 bits, so 32767 plus 1 becomes -32768 and is compared as that
    // value.
    set_var_short(variable, static_cast<int16_t>(static_cast<uint16_t>(var_short(variable) + static_cast<int16_t>(st))));
  } else if (var_type(variable) == kTypeInt) {
    // Added as unsigned because signed overflow is undefined in C++; the sum wraps at 32 bits
    // instead.
    set_var_word(variable, static_cast<int32_t>(static_cast<uint32_t>(var_word(variable)) + static_cast<uint32_t>(st)));
  }
  // A variable of any other type is not advanced but is still compared with the limit.
  compare_vars(instance, variable, limit);
  return past_limit(instance, st) ? 0 : 2;
}

// Visits each node to the right, marks included, one link at a time. The answers shared by these
// pointer loops are 1 when the start is not in the stream, 0 when there is nothing further, and 2
// to run the body.
int32_t forall_adv_r(void* instance, uint32_t failure_label, uint32_t loop_label, uint32_t body_label,
                     int32_t stream, void* variable) {
  if (!loop_start(instance, failure_label, loop_label, stream, variable, true)) return 1;
  if (!step_over(instance, false)) return 0;
  return loop_body(instance, body_label, variable);
}

int32_t forto_adv_l(void* instance, uint32_t failure_label, uint32_t loop_label, uint32_t body_label,
                    int32_t stream, void* variable, void* limit) {
  if (!loop_start(instance, failure_label, loop_label, stream, variable, false)) return 1;
  if (!step_over(instance, false)) return 0;
  // The limit is tested before the body is entered, so the limit node is not visited and the
  // variable keeps its last value.
  if (scan(instance).position == var_pointer(limit)) return 0;
  return loop_body(instance, body_label, variable);
}

// Goes token by token: marks up to the next token are passed first, then the token is crossed, and
// the body sees the node on its far side.
int32_t forall_adv_over_r(void* instance, uint32_t failure_label, uint32_t loop_label, uint32_t body_label,
                          int32_t stream, void* variable) {
  if (!loop_start(instance, failure_label, loop_label, stream, variable, true)) return 1;
  vscanadvUptoToken(instance);
  if (!step_over(instance, true)) return 0;
  return loop_body(instance, body_label, variable);
}

namespace {
// Leaves the variable next to a token still to come. It skips marks, crosses one token, skips
// marks again and then requires another token ahead, so the position beyond the last token is not
// visited.
int32_t adv_upto(void* instance, uint32_t failure_label, uint32_t loop_label, uint32_t body_label, int32_t stream,
                 void* variable, bool rightwards) {
  if (!loop_start(instance, failure_label, loop_label, stream, variable, rightwards)) return 1;
  vscanadvUptoToken(instance);
  if (!step_over(instance, true)) return 0;
  vscanadvUptoToken(instance);
  if (!next_is_token(instance)) return 0;
  return loop_body(instance, body_label, variable);
}
}  // namespace

int32_t forall_adv_upto_r(void* instance, uint32_t failure_label, uint32_t loop_label, uint32_t body_label,
                          int32_t stream, void* variable) {
  return adv_upto(instance, failure_label, loop_label, body_label, stream, variable, true);
}

int32_t forall_adv_upto_l(void* instance, uint32_t failure_label, uint32_t loop_label, uint32_t body_label,
                          int32_t stream, void* variable) {
  return adv_upto(instance, failure_label, loop_label, body_label, stream, variable, false);
}

int32_t forto_adv_upto_l(void* instance, uint32_t failure_label, uint32_t loop_label, uint32_t body_label,
                         int32_t stream, void* variable, void* limit) {
  if (!loop_start(instance, failure_label, loop_label, stream, variable, false)) return 1;
  const uint32_t target = var_pointer(limit);
  vscanadvUptoTokenOrMarker(instance, target);
  // Checked before the crossing, because the limit may be met among the marks and the next step
  // would carry the scan past it.
  if (scan(instance).position == target) return 0;
  if (!step_over(instance, true)) return 0;
  vscanadvUptoTokenOrMarker(instance, target);
  // Only a token that another token follows is visited: the last one
  // before the chart's first mark ends the loop.
  if (scan(instance).position == target || !next_is_token(instance)) return 0;
  return loop_body(instance, body_label, variable);
}

// Stops beside the next token, or at the last node when the links run out; the caller learns which
// from step_over or next_is_token. The token itself is not crossed.
void vscanadvUptoToken(void* instance) {
  rvm_scan_state& sc = scan(instance);
  Walk w(instance);
  for (;;) {
    const uint32_t n = link_in(instance, sc.position, sc.stream, sc.direction != 0);
    if (n == 0 || !is_mark(n)) return;
    moved_to(instance, n);
    w.step();
  }
}

// ---- Pointer contexts ----------------------------------------------------------

int32_t rpta_movel(void* instance, int32_t stream) {
  rvm_location* r = rpta(instance);
  settle_for_move(instance, r);
  settle_at(r, vmovel(instance, r->node, stream));
  return 0;
}

// The testing counterpart of rpta_movel: a register that cannot be settled gives 1 and is not
// moved.
int32_t lpta_tstmovel(void* instance, int32_t stream) {
  rvm_location* l = lpta(instance);
  if (!settle_for_test(instance, l)) return 1;
  settle_at(l, vmovel(instance, l->node, stream));
  return 0;
}

// Here direction 1 searches left and anything else right. A node already in the stream stays where
// it is; otherwise it is replaced by the nearest mark that is in it, and finding none raises.
int32_t pta_ctxt(void* instance, int32_t reg, int32_t stream, int32_t direction) {
  rvm_location* l = reg == 0 ? lpta(instance) : rpta(instance);
  settle_context(instance, l);
  if (l->node == 0) rvm_raise_error(instance);
  if (!in_stream(instance, l->node, stream)) {
    const uint32_t x = nearest_sync(instance, l->node, stream, direction == 1);
    if (x == 0) rvm_raise_error(instance);
    l->node = x;
  }
  return 0;
}

int32_t lpta_ctxtl(void* instance, int32_t stream) { return pta_ctxt(instance, 0, stream, 1); }
int32_t lpta_ctxtr(void* instance, int32_t stream) { return pta_ctxt(instance, 0, stream, 0); }
int32_t rpta_ctxtl(void* instance, int32_t stream) { return pta_ctxt(instance, 1, stream, 1); }
int32_t rpta_ctxtr(void* instance, int32_t stream) { return pta_ctxt(instance, 1, stream, 0); }

// Re-expresses a place inside a token from the token's other end without moving it. Answers 1 only
// when the register cannot be normalised.
int32_t vtstctx_tv(void* instance, rvm_location* l, int32_t direction) {
  if (l->flags & kLocSettled) return 0;
  const int code = vnormalize(instance, l);
  if (code == kNormAmbiguous || code == kNormSettled) {
    l->offset = 0;
    l->flags = kLocSettled;
    return 0;
  }
  if (code != kNormInToken) return 1;
  const int s = l->stream;
  const int16_t t = field_type(s, 0);
  // An undefined duration, or a first field that is not an integer, counts as length 0, so the
  // offset then stays unchanged.
  auto length = [&](uint32_t token) -> int32_t {
    const int32_t d = duration(s, token);
    if (t == kTypeInt) return d == kUndefinedInt ? 0 : d;
    if (t == kTypeShort) return d == kUndefinedShort ? 0 : d;
    return 0;
  };
  // With an offset of 30 into a token of length 100, the node becomes the token's right end and
  // the offset 30 - 100 = -70, the same place. The other branch turns -70 back into 30.
  if (direction == 1 && l->offset > 0) {
    const uint32_t n = right(instance, l->node, s);
    if (is_token(n)) {
      l->offset -= length(n);
      l->node = tok_right(n);
    }
  } else if (direction == 0 && l->offset < 0) {
    const uint32_t n = left(instance, l->node, s);
    if (is_token(n)) {
      l->offset += length(n);
      l->node = tok_left(n);
    }
  }
  return 0;
}

namespace {
// Failures answer 1 where pta_ctxt raises, so the rule can try something else.
int32_t tstctxt(void* instance, int32_t stream, int32_t direction, bool leftwards) {
  rvm_location* l = lpta(instance);
  if (vtstctx_tv(instance, l, direction) != 0) return 1;
  if (l->node == 0) return 1;
  if (!in_stream(instance, l->node, stream)) {
    const uint32_t x = nearest_sync(instance, l->node, stream, leftwards);
    if (x == 0) return 1;
    l->node = x;
  }
  return 0;
}
}  // namespace

// Direction 0 puts the register on the left end of its token before the search goes left, and 1 on
// the right end before it goes right. These codes are the reverse of those pta_ctxt takes.
int32_t lpta_tstctxtl(void* instance, int32_t stream) { return tstctxt(instance, stream, 0, true); }
int32_t lpta_tstctxtr(void* instance, int32_t stream) { return tstctxt(instance, stream, 1, false); }

// Answers 0 as soon as a token between the nearest marks on either side of node has a nonzero
// first field. It answers 1 when all are zero, when the two marks coincide or when one is absent.
int32_t ctxt_clstr(void* instance, uint32_t node, int32_t stream) {
  const uint32_t a = nearest_sync(instance, node, stream, true);
  const uint32_t b = nearest_sync(instance, node, stream, false);
  if (a == b) return 1;
  if (a == 0 || b == 0) return 1;
  const int16_t t = field_type(stream, 0);
  Walk w(instance);
  for (uint32_t x = a; x != b && x != 0;) {
    const uint32_t n = right(instance, x, stream);
    if (n == 0) break;
    if (is_token(n)) {
      const unsigned char* d = tok_data(n) + stream_decl(stream)->field_offsets[0];
      // A field that is neither 16 nor 32 bits wide reads as 0 and so cannot end the walk.
      const int32_t v = t == kTypeInt ? pvv::load<int32_t>(d) : (t == kTypeShort ? pvv::load<int16_t>(d) : 0);
      if (v != 0) return 0;
      x = tok_right(n);
    } else {
      x = n;
    }
    w.step();
  }
  return 1;
}

// Advances in the old stream until it reaches a node that also belongs to the new one, since the
// scan can only change over at a shared node. Answers 1 when the scan cannot advance.
int32_t chstream(void* instance, uint32_t label, int32_t stream) {
  rvm_scan_state& sc = scan(instance);
  Walk w(instance);
  for (;;) {
    if (sc.position != 0 && in_stream(instance, sc.position, stream)) {
      // Pushed while the scan state still names the old stream; the change comes after.
      push_scan_choice(instance, label);
      pass_fence(instance, stream);
      sc.stream = static_cast<uint8_t>(stream);
      return 0;
    }
    if (vscanadv(instance, 0, 1) == 0) return 1;
    w.step();
  }
}

// ---- Projections -------------------------------------------------------------

void project_rl(void* instance, uint32_t mark, uint32_t l, uint32_t r, int32_t s) {
  // Words from k on hold the per-stream state, one for each stream; setting kInStream there makes
  // the mark a member of s.
  const uint32_t k = kword(instance);
  set_word(mark, k + static_cast<uint32_t>(s), word(mark, k + static_cast<uint32_t>(s)) | kInStream);
  const rvm_machine* m = machine(instance);
  const bool ns = m != nullptr && m->nonseq_flags != 0 && static_cast<const uint8_t*>(pvv::at(m->nonseq_flags))[s] != 0;
  // The mark no longer belongs to a single stream, and it stays non-sequential only if s is
  // flagged so as well. Without a flag table every stream counts as sequential.
  uint32_t w1 = word(mark, 1) & ~kSingleStream;
  if (!ns) w1 &= ~kNonSeqOnly;
  set_word(mark, 1, w1);
  // With equal neighbours there is no gap to link into, so only the membership is recorded.
  if (l == r) return;
  set_left(instance, mark, s, l);
  set_right(instance, mark, s, r);
  // The neighbours must point back at the mark or walks in the two directions would disagree.
  // Marks keep links per stream, whereas a token has just a left link (0) and a right link (1).
  if (is_mark(l))
    set_right(instance, l, s, mark);
  else if (l != 0)
    set_link(l, 1, mark);
  if (is_mark(r))
    set_left(instance, r, s, mark);
  else if (r != 0)
    set_link(r, 0, mark);
}

namespace {

// What both projections do first: a null mark or node raises; a mark that
// is already in the stream needs nothing (false); in projection mode the
// scan is settled around the mark in both directions.
bool begin_projection(void* instance, uint32_t mark, uint32_t node, int32_t s) {
  if (mark == 0 || node == 0) rvm_raise_error(instance);
  if (in_stream(instance, mark, s)) return false;
  if (chart(instance)->projection_mode) {
    vgetsc(instance, 1, 1, mark, s);
    vgetsc(instance, 0, 1, mark, s);
  }
  return true;
}

}  // namespace

// Puts the mark into s directly to the right of node, between it and whatever followed.
int32_t vproj_r(void* instance, uint32_t mark, uint32_t node, int32_t s) {
  if (!begin_projection(instance, mark, node, s)) return 1;
  rvm_chart_state* c = chart(instance);
  const uint32_t r = right(instance, node, s);
  // Nothing to link to beyond the chart's last mark.
  if (r == 0) rvm_raise_error(instance);
  // The spine holds marks, so when a token follows, the place is taken from the mark at the
  // token's right end.
  const uint32_t a = is_mark(r) ? r : tok_right(r);
  project_rl(instance, mark, node, r, s);
  if (c->spine_mode && unsettled(mark) && a != 0 && a != mark) {
    unlink_spine(instance, mark);
    // Read after the unlinking: had the mark itself stood just left of a, an earlier read would
    // have returned the mark and inserted it next to itself.
    const uint32_t before = spine_left(a);
    if (before != 0) INSSPINER(instance, mark, before);
  }
  return 1;
}

// The mirror of vproj_r: the mark goes directly to the left of node, and in the spine it follows
// the nearest mark on that side.
int32_t vproj_l(void* instance, uint32_t mark, uint32_t node, int32_t s) {
  if (!begin_projection(instance, mark, node, s)) return 1;
  rvm_chart_state* c = chart(instance);
  const uint32_t l = left(instance, node, s);
  if (l == 0) rvm_raise_error(instance);
  const uint32_t a = is_mark(l) ? l : tok_left(l);
  project_rl(instance, mark, l, node, s);
  if (c->spine_mode && unsettled(mark) && a != 0 && a != mark) {
    unlink_spine(instance, mark);
    INSSPINER(instance, mark, a);
  }
  return 1;
}

// The mark comes from rpta and the node from lpta. Settling comes first because it may change the
// node that is then read.
int32_t proj_r(void* instance, int32_t stream) {
  settle_split(instance, lpta(instance));
  return vproj_r(instance, rpta(instance)->node, lpta(instance)->node, stream);
}

int32_t proj_l(void* instance, int32_t stream) {
  settle_split(instance, rpta(instance));
  return vproj_l(instance, rpta(instance)->node, lpta(instance)->node, stream);
}

int32_t proj_def(void* instance, int32_t stream) {
  rvm_location* l = lpta(instance);
  settle_split(instance, l);
  if (vdef_proj(instance, l->node, stream) == 0) rvm_raise_error(instance);
  return 0;
}

int32_t proj_def_mult(void* instance, int32_t count, const uint8_t* list, void* variable) {
  for (int32_t i = 0; i < count && list != nullptr; ++i) {
    rvm_location* l = lpta(instance);
    // Set again for every stream, because proj_def settles the register and may leave it on
    // another node.
    l->node = var_pointer(variable);
    l->offset = 0;
    l->flags = kLocSettled;
    proj_def(instance, list[i]);
  }
  return 0;
}

// Answers 0 when the scan position and the variable are the same node or have only marks between
// them in the scan's stream. The variable then ends on whichever of the two lies further in the
// scan direction.
int32_t conj_merge(void* instance, void* variable) {
  const rvm_scan_state& sc = scan(instance);
  const uint32_t pos = sc.position;
  const uint32_t node = var_pointer(variable);
  const int s = sc.stream;
  // Two null pointers agree; one null and one real node do not.
  if (pos == 0 || node == 0) return pos == node ? 0 : 1;
  if (visleft(instance, pos, node)) {
    if (!marks_only(instance, node, pos, s, false)) return 1;
    if (sc.direction == 0) store_pointer(instance, variable, pos);
  } else if (visleft(instance, node, pos)) {
    if (!marks_only(instance, node, pos, s, true)) return 1;
    if (sc.direction != 0) store_pointer(instance, variable, pos);
  } else if (pos != node) {
    return 1;
  }
  return 0;
}

// ---- Marks, inserts and actions ------------------------------------------------

int32_t mark_i(void* instance, int32_t stream, int32_t field, int32_t value, int32_t mode) {
  if (vrange_2pt(instance, lpta(instance), rpta(instance), stream, mode) != 0) return 1;
  // Only 16-bit fields are marked; for other types the call still answers 0 and changes nothing.
  if (field_type(stream, field) == kTypeShort) {
    const int16_t v = static_cast<int16_t>(static_cast<uint16_t>(value));
    vmark(instance, stream, field, lpta(instance)->node, rpta(instance)->node, &v);
  }
  return 0;
}

int32_t insert_lv(void* instance, int32_t stream, void* variable, int32_t mode) {
  if (vrange_l(instance, rpta(instance), lpta(instance), stream, mode) == 0) rvm_raise_error(instance);
  // Taken before the selection is cleared, so the clearing cannot alter which value src refers to.
  const rvm_value_ref src = tvar_ref(variable);
  tvar_clear_selection(variable);
  const int16_t ft = field_type(stream, 0);
  // Must live until vins_tok has run, since value may point into it.
  unsigned char converted[4] = {};
  rvm_value_ref value = src;
  // Types from 0 up are stream numbers and stand for whole tokens; negative ones are field types,
  // which are converted to the type of field 0 when they differ.
  if (src.type >= 0) {
    // A whole token goes only into its own stream.
    if (src.type != stream) rvm_raise_error(instance);
  } else if (src.type != ft) {
    value = {converted, ft, 0};
    if (!assign_ref(value, src)) rvm_raise_error(instance);
  }
  const int ok = vins_tok(instance, stream, lpta(instance)->node, rpta(instance)->node, &value);
  if (ok == 0) rvm_raise_error(instance);
  return ok;
}

int32_t actd_lookup(void* instance, int32_t number, void* left_variable, void* right_variable) {
  rvm_header* h = header(instance);
  // A null register is no text to look up, and the dictionary walk and the
  // node counting would start from nowhere.
  if (lpta(instance)->node == 0 || rpta(instance)->node == 0) rvm_raise_error(instance);
  if (vprt_range(instance, lpta(instance), rpta(instance)) == 0) rvm_raise_error(instance);
  // An unknown number is an ordinary miss, and it must be caught before it is used to index the
  // descriptors.
  if (number < 0 || number >= h->action_count || h->action_descriptors == 0) return 1;
  const auto* desc = static_cast<const rvm_act_desc*>(pvv::at(h->action_descriptors)) + number;
  const rvm_action* a = actdlookup(instance, lpta(instance)->node, rpta(instance)->node, desc);
  if (a == nullptr) return 1;
  // Attached only once an action has matched, so misses do not grow the library block.
  if (!rvm_proc_attach(instance)) rvm_raise_error(instance);
  const rvm_action act = pvv::load<rvm_action>(a);
  // Passing through uint16_t keeps the label from being sign-extended: -1 becomes 65535.
  proc_state(instance)->action_target = static_cast<uint32_t>(static_cast<uint16_t>(act.target_label));
  const int s = desc->common.stream;
  const uint32_t from = lpta(instance)->node;
  // A count of 255 means no position, and the variable is left alone. Both counts run rightwards
  // from the same starting node.
  if (act.left_count != 255 && left_variable != nullptr)
    store_pointer(instance, left_variable, step_tokens(instance, from, s, act.left_count));
  if (act.right_count == 255) return 0;
  if (right_variable != nullptr) store_pointer(instance, right_variable, step_tokens(instance, from, s, act.right_count));
  return 0;
}

}  // extern "C"
