// Scans, fences and loops over tokens.
#include "Engine/Runtime/chart/rvm_scan.h"

#include <cstring>

#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/chart/rvm_raise.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "Engine/Runtime/rules/rvm_values.h"

namespace rvm {

namespace {

// Moves one scan per chart along a single stream and tests what it passes. A scan starts at lpta
// through the setscan functions, then the advance functions carry its position from mark to mark,
// asking the fence arrays first where the caller wants that. The string and field tests read the
// tokens next to the position, while savescptr and test_synch push a choice so that a failed rule
// can come back to it. The for-to loops load lpta and the scan from their loop variable and store
// the position back there when the loop goes on. A scan position of 0 means no scan, and every
// move from it is blocked.
rvm_scan_state& scan(void* instance) { return chart(instance)->scan; }

// The node after the position in the scan's stream and direction.
[[gnu::always_inline]] inline uint32_t next_node(void* instance, const rvm_scan_state& s) {
  // The result may be a mark, a token or 0 for none, so callers test for 0 and then is_mark before
  // they use it as a position.
  return s.direction != 0 ? right(instance, s.position, s.stream) : left(instance, s.position, s.stream);
}

// A rightward scan enters a token at its left mark, so the far side is the right mark; leftward it
// is the other way round. This keeps the scan position on a mark.
uint32_t far_mark(uint32_t token, uint8_t direction) { return direction != 0 ? tok_right(token) : tok_left(token); }

// fence_allows over the length fence streams listed.
[[gnu::noinline]] bool fence_allows_listed(void* instance, const rvm_scan_state& s, int8_t length) {
  const uint8_t* list = scan_list(instance);
  uint8_t* flags = scan_flags(instance);
  for (int i = 0; i < length; ++i) {
    const int ch = list[i];
    // A mark that itself belongs to a listed stream blocks whatever its flag says; flags only
    // excuse the fence bits tested next.
    if (in_stream(instance, s.position, ch)) return false;
    if (ch != s.stream && fenced(instance, s.position, ch) && flags[i] == 0) return false;
    // The pass is used up by this check. With the list {4, 7} and flags[1] set, one fence bit of
    // stream 7 is let through, and the next check finds the flag at 0 again.
    flags[i] = 0;
  }
  return true;
}

// The fence check before a move from the position: 1 when the move may
// go on. A fresh scan is not checked. Inline up to the list: most rules
// set no fence.
[[gnu::always_inline]] inline bool fence_allows(void* instance, const rvm_scan_state& s) {
  const int8_t length = bt(instance)->fence_length;
  if (length <= 0 || s.fresh != 0) return true;
  return fence_allows_listed(instance, s, length);
}

// A stream number the chart does not have, handed to a fence operation,
// would reach past the mark's links or the fence arrays: a rule error.
void check_fence_stream(void* instance, int32_t stream) {
  if (stream < 0 || stream >= streams(instance)) rvm_raise_error(instance);
}

// Runs after a new position is stored. Ending the fresh state makes the next checked move ask the
// fence, and clearing the flags limits a pass_fence to a single move.
void moved(void* instance, rvm_scan_state& s) {
  s.fresh = 0;
  clear_scan_flags(instance);
}

// Starts the scan at lpta, which is settled.
[[gnu::always_inline]] inline int32_t start_scan(void* instance, const rvm_location* l, int32_t stream,
                                                 uint8_t direction, uint8_t fresh) {
  // On failure the previous scan is left untouched, because nothing is written before this test.
  // Only the node of lpta is read, so an offset still pending would be ignored; that is why
  // callers settle first.
  if (l->node == 0 || !in_stream(instance, l->node, stream)) return 1;
  rvm_scan_state& s = scan(instance);
  s.position = l->node;
  s.stream = static_cast<uint8_t>(stream);
  s.direction = direction;
  s.fresh = fresh;
  return 0;
}

// setscan with lpta to settle first. Out of line, so that the common
// start, on a settled pointer, makes no call and saves no registers.
[[gnu::noinline]] int32_t setscan_settling(void* instance, int32_t stream, uint8_t direction, uint8_t fresh) {
  rvm_location* l = lpta(instance);
  // Off the chart (1) and inside a token (2) fail. A coincident run (3) is accepted at the mark
  // normalisation arrived at, with no move to the rightmost one as settle_for_test makes.
  if (vnormalize(instance, l) < kNormAmbiguous) return 1;
  // Overwrites the other request flags too, so the next setscan on this pointer takes the short
  // path.
  l->flags = kLocSettled;
  return start_scan(instance, l, stream, direction, fresh);
}

int32_t setscan(void* instance, int32_t stream, uint8_t direction, uint8_t fresh) {
  const rvm_location* l = lpta(instance);
  if ((l->flags & kLocSettled) == 0) [[unlikely]]
    return setscan_settling(instance, stream, direction, fresh);
  return start_scan(instance, l, stream, direction, fresh);
}

// Loads lpta from a pointer variable, settled.
uint32_t load_lpta(void* instance, void* variable) {
  // All three fields are replaced, so no offset or request of the earlier place survives. A
  // variable without a place gives 0, which the caller has to refuse.
  rvm_location* l = lpta(instance);
  l->node = strip(var_pointer(variable));
  l->offset = 0;
  l->flags = kLocSettled;
  return l->node;
}

// The labels change order here: the first goes to failure_label, the second to loop_label.
void store_labels(void* instance, uint32_t label, uint32_t label2) {
  rvm_bt_state* b = bt(instance);
  b->loop_label = label2;
  b->failure_label = label;
}

// The last step of a for-to loop that goes on: the next backtrack jumps to
// the loop body.
int32_t loop_on(void* instance, uint32_t branch, void* from) {
  clearRvmStackBack(instance);
  chart(instance)->in_test = 1;
  header(instance)->pending_branch = branch;
  // The loop variable itself carries the progress: when it is passed as from again, forto_start
  // resumes at this mark.
  set_var_word(from, static_cast<int32_t>(scan(instance).position));
  return 2;
}

// Starts the rightward scan of a for-to loop; 0 when from is no start.
bool forto_start(void* instance, uint32_t label, uint32_t label2, int32_t stream, void* from) {
  // The labels are stored before the start is checked, so they are in place even when the loop
  // fails at once.
  store_labels(instance, label, label2);
  chart(instance)->in_test = 0;
  const uint32_t start = load_lpta(instance, from);
  if (start == 0 || !in_stream(instance, start, stream)) return false;
  rvm_scan_state& s = scan(instance);
  s.position = start;
  s.stream = static_cast<uint8_t>(stream);
  s.direction = 1;
  s.fresh = 1;
  // The flag lasts until the next step that calls moved; a for-to step that returns earlier leaves
  // it set.
  pass_fence(instance, stream);
  return true;
}

// Has to run before the variable is written, since the reference must be taken while the old value
// is still there. Outside a test nothing is pushed.
void trail_if_testing(void* instance, void* variable) {
  if (chart(instance)->in_test == 0) return;
  rvm_value_ref ref{};
  value_ref(&ref, variable);
  vpush_var(instance, &ref);
}

}  // namespace

void clear_scan_flags(void* instance) {
  uint8_t* flags = scan_flags(instance);
  if (flags == nullptr) return;
  const std::size_t length = static_cast<std::size_t>(streams(instance)) + 1;
  // Every scan move clears the flags, and a program has some 8 to 16
  // streams: two overlapping word stores then clear them without a call.
  if (length >= 8 && length <= 16) {
    // With 10 flags the stores cover bytes 0-7 and 2-9, with 16 they cover 0-7 and 8-15. Below 8 a
    // word store would reach outside the array, hence the range test.
    const uint64_t zero = 0;
    std::memcpy(flags, &zero, 8);
    std::memcpy(flags + length - 8, &zero, 8);
    return;
  }
  std::memset(flags, 0, length);
}

// With 10 streams and the fence list {4, 7}, stream 7 sets flags[1], while the unlisted stream 3
// sets flags[10], which the fence check does not read. A stream outside the chart is ignored.
void pass_fence(void* instance, int32_t stream) {
  const int n = streams(instance);
  if (stream < 0 || stream >= n) return;
  const uint8_t at = stream_positions(instance)[stream];
  scan_flags(instance)[at <= n ? at : n] = 1;
}

// Looks ahead without moving the scan or asking the fence, so it can be called repeatedly from the
// same position.
uint32_t token_at_scan(void* instance, int32_t stream) {
  const rvm_scan_state s = scan(instance);
  uint32_t node = s.position;
  if (node == 0 || !in_stream(instance, node, stream)) return 0;
  // The walk reads the chart and writes nothing, so the link word it
  // follows and the arena's base are taken once; it counts its steps as
  // a Walk does.
  const uint32_t link = s.direction != 0 ? kword(instance) + static_cast<uint32_t>(stream) : 3u + static_cast<uint32_t>(stream);
  const unsigned char* base = pvv_arena_base;
  int32_t steps_left = kWalkLimit;
  for (;;) {
    // The link is a word index, hence the factor 4. Rightward it is the same word in which
    // addfence keeps its bit, so the word must be stripped before it serves as a node.
    node = strip(pvv::load<uint32_t>(base + node, 4u * link));
    if (node == 0) return 0;
    if ((pvv::load<uint32_t>(base + node) & kMarkFlag) == 0) return node;
    if (--steps_left <= 0) rvm_raise_error(instance);
  }
}

}  // namespace rvm

using namespace rvm;

extern "C" {

void fence(void* instance, int32_t count, const uint8_t* streams_listed) {
  const int n = streams(instance);
  // The arrays hold n entries: a longer list would write past them.
  if (count < 0) count = 0;
  if (count > n) count = n;
  // All streams are checked before anything is written, so a raise leaves the previous fence in
  // force.
  for (int i = 0; i < count; ++i) check_fence_stream(instance, streams_listed[i]);
  uint8_t* list = scan_list(instance);
  uint8_t* positions = stream_positions(instance);
  bt(instance)->fence_length = static_cast<int8_t>(count);
  // Position n stands for a stream that is not listed; pass_fence turns it into the spare last
  // flag.
  std::memset(positions, n, static_cast<std::size_t>(n));
  for (int i = 0; i < count; ++i) {
    const uint8_t s = streams_listed[i];
    list[i] = s;
    // A stream listed twice keeps both list entries, but its position is the later index.
    positions[s] = static_cast<uint8_t>(i);
  }
}

// Marks the node lpta holds as it stands, without settling it; with no node it does nothing. The
// bit is or-ed into the rightward link word, so the link survives.
void addfence(void* instance, int32_t stream) {
  check_fence_stream(instance, stream);
  const uint32_t m = lpta(instance)->node;
  if (m == 0) return;
  const uint32_t w = kword(instance) + static_cast<uint32_t>(stream);
  set_word(m, w, word(m, w) | kFence);
}

void remfence(void* instance, int32_t stream) {
  check_fence_stream(instance, stream);
  const uint32_t m = lpta(instance)->node;
  if (m == 0) return;
  const uint32_t w = kword(instance) + static_cast<uint32_t>(stream);
  set_word(m, w, word(m, w) & ~kFence);
}

void vscaninit(void* instance) {
  rvm_scan_state& s = scan(instance);
  s.position = 0;
  s.stream = 0;
  s.direction = 1;
  s.fresh = 1;
}

// The last argument makes the scan fresh, so its first move skips the fence check.
int32_t setscan_l(void* instance, int32_t stream) { return setscan(instance, stream, 0, 1); }
int32_t setscan_r(void* instance, int32_t stream) { return setscan(instance, stream, 1, 1); }
// Starts with fresh at 0, so even the first move has to pass the fence.
int32_t setscan_nof_l(void* instance, int32_t stream) { return setscan(instance, stream, 0, 0); }
int32_t setscan_nof_r(void* instance, int32_t stream) { return setscan(instance, stream, 1, 0); }

// A blocked move leaves position, stream and fresh state as they were. Flags may already have been
// used up by the fence check, which runs before the next node is looked at.
int32_t vscanadv(void* instance, int32_t over_token, int32_t check_fence) {
  rvm_scan_state& s = scan(instance);
  if (s.position == 0) return 0;
  if (check_fence != 0 && !fence_allows(instance, s)) return 0;
  const uint32_t next = next_node(instance, s);
  if (next == 0) return 0;
  if (is_mark(next)) {
    s.position = next;
  } else {
    if (over_token == 0) return 0;
    s.position = far_mark(next, s.direction);
  }
  moved(instance, s);
  return 1;
}

int32_t advanc(void* instance) { return vscanadv(instance, 0, 1) != 0 ? 0 : 1; }

// Each mark on the way is a move of its own with its own fence check. When it is blocked after
// some marks, the scan stays on the last one reached.
int32_t vscanadvOverToken(void* instance, int32_t check_fence) {
  rvm_scan_state& s = scan(instance);
  Walk walk(instance);
  for (;;) {
    if (s.position == 0) return 0;
    if (check_fence != 0 && !fence_allows(instance, s)) return 0;
    const uint32_t next = next_node(instance, s);
    if (next == 0) return 0;
    const bool token = !is_mark(next);
    s.position = token ? far_mark(next, s.direction) : next;
    moved(instance, s);
    if (token) return 1;
    walk.step();
  }
}

int32_t advance_tok(void* instance) { return vscanadvOverToken(instance, 1) != 0 ? 0 : 1; }

void vscanadvUptoTokenOrMarker(void* instance, uint32_t target) {
  rvm_scan_state& s = scan(instance);
  Walk walk(instance);
  while (s.position != 0 && s.position != target) {
    const uint32_t next = next_node(instance, s);
    if (next == 0 || !is_mark(next)) return;
    // The position changes without moved, so the fresh state and the scan flags are still there
    // for the next real move.
    s.position = next;
    walk.step();
  }
}

int32_t savescptr(void* instance, uint32_t label, void* pointer_variable) {
  // Comes before the store below, which overwrites the old pointer.
  trail_if_testing(instance, pointer_variable);
  set_var_word(pointer_variable, static_cast<int32_t>(scan(instance).position));
  push_scan_choice(instance, label);
  return 0;
}

// Searches from the position, mark by mark, for the first mark that belongs to all listed streams.
// Tokens are not crossed, so the search fails at the next token, at a fence or at the end of the
// stream. An empty list succeeds on the spot.
int32_t test_synch(void* instance, uint32_t label, int32_t count, const uint8_t* listed) {
  if (count <= 0) {
    push_scan_choice(instance, label);
    return 0;
  }
  for (int i = 0; i < count; ++i) check_fence_stream(instance, listed[i]);
  rvm_scan_state& s = scan(instance);
  Walk walk(instance, kWalkLimit - 1);
  for (;;) {
    bool all = s.position != 0;
    for (int i = 0; all && i < count; ++i) all = in_stream(instance, s.position, listed[i]);
    if (all) {
      push_scan_choice(instance, label);
      // Lets the next move cross fence bits of the streams just matched; without this the fence
      // could hold the scan at the mark the rule asked for.
      for (int i = 0; i < count; ++i) pass_fence(instance, listed[i]);
      return 0;
    }
    if (vscanadv(instance, 0, 1) == 0) return 1;
    walk.step();
  }
}

}  // extern "C"

namespace {

// The string tests: items are compared with field 0 of each token the
// scan meets, marks passed over, until the data is used up.
template <class Match>
int32_t test_string(void* instance, const pvv_thread_ctx& t, int32_t stream, int32_t length, Match match) {
  // A failed test leaves the scan where it stopped. A length of 0 succeeds without a move.
  rvm_scan_state& s = scan(instance);
  const rvm_stream_decl* d = stream_decl(t, stream);
  const int16_t type = d->fields[0].type;
  int32_t used = 0;
  Walk walk(instance);
  while (used < length) {
    if (s.position == 0) return 1;
    const uint32_t next = next_node(instance, s);
    if (next == 0) return 1;
    if (!is_mark(next)) {
      if (!match(tok_data(next) + d->field_offsets[0], type, used)) return 1;
      ++used;
    }
    // The token is compared before it is crossed, so a fence can still fail the test after a
    // match. Marks take this move too, but use up no item.
    if (vscanadv(instance, 1, 1) == 0) return 1;
    walk.step();
  }
  return 0;
}

}  // namespace

extern "C" {

int32_t test_string_i(void* instance, int32_t stream, int32_t length, const uint8_t* data) {
  return test_string(instance, *pvv::thread_ctx(), stream, length, [&](const unsigned char* field, int16_t type, int32_t i) {
    // A 15-bit magnitude with the sign in the top bit of the first byte.
    const uint8_t hi = data[2 * i];
    const uint8_t lo = data[2 * i + 1];
    // The bytes 0x81 0x02 give 1 * 256 + 2 = 258 and, with the sign bit set, the item -258. The
    // length counts items, so the data holds twice as many bytes.
    const int32_t magnitude = ((hi & 0x7F) << 8) | lo;
    const int16_t item = static_cast<int16_t>((hi & 0x80) != 0 ? -magnitude : magnitude);
    const int16_t value = static_cast<int16_t>(read_scalar(field, type < 0 ? type : kTypeShort));
    vcompare(instance, &value, kTypeShort, &item, kTypeShort);
    return test_result(instance) == 0;
  });
}

int32_t test_string_s(void* instance, int32_t stream, int32_t length, const uint8_t* data) {
  return test_text(instance, *pvv::thread_ctx(), stream, length, data);
}

int32_t testFldeq(void* instance, int32_t stream, int32_t field, int32_t value) {
  return test_field_eq(instance, *pvv::thread_ctx(), stream, field, value);
}

// Fails with nothing pushed when no token lies ahead. The field index is used as given and must be
// one the stream declares.
int32_t npush_fld(void* instance, int32_t stream, int32_t field) {
  const uint32_t t = token_at_scan(instance, stream);
  if (t == 0) return 1;
  const rvm_stream_decl* d = stream_decl(stream);
  const int16_t type = d->fields[field].type;
  npush_typed(instance, type, read_scalar(tok_data(t) + d->field_offsets[field], type));
  return 0;
}

int32_t forall_cont_from(void* instance, uint32_t label, uint32_t label2, uint32_t, void* loop_variable,
                         void* start_variable) {
  trail_if_testing(instance, loop_variable);
  rvm_value_ref dst{};
  rvm_value_ref src{};
  value_ref(&dst, loop_variable);
  value_ref(&src, start_variable);
  vassign(&dst, &src);
  store_labels(instance, label, label2);
  clearRvmStackBack(instance);
  // Done after the assignment, so the copy still sees the old selectors. Variables with a negative
  // type, such as pointers, are left alone.
  if (var_type(loop_variable) >= 0) set_var_selector(loop_variable, kNoSelector);
  if (var_type(start_variable) >= 0) set_var_selector(start_variable, kNoSelector);
  return 2;
}

// One round is one step, over a mark or a token, without a fence check. Reaching to or the end of
// the stream ends the loop with 0 and leaves from unchanged.
int32_t forto_adv_r(void* instance, uint32_t label, uint32_t label2, uint32_t branch, int32_t stream, void* from,
                    void* to) {
  if (!forto_start(instance, label, label2, stream, from)) return 1;
  rvm_scan_state& s = scan(instance);
  const uint32_t next = next_node(instance, s);
  if (next == 0) return 0;
  s.position = is_mark(next) ? next : tok_right(next);
  moved(instance, s);
  if (s.position == strip(var_pointer(to))) return 0;
  return loop_on(instance, branch, from);
}

// Goes on only while another token lies ahead. For mark A, token, marks B and C, token, mark D
// with to at D, the first round crosses a token to B, slides to C, stores C in from and answers 2;
// the next round lands on D and answers 0.
int32_t forto_adv_upto_r(void* instance, uint32_t label, uint32_t label2, uint32_t branch, int32_t stream,
                         void* from, void* to) {
  if (!forto_start(instance, label, label2, stream, from)) return 1;
  rvm_scan_state& s = scan(instance);
  const uint32_t target = strip(var_pointer(to));
  vscanadvUptoTokenOrMarker(instance, target);
  if (s.position == target) return 0;
  uint32_t next = next_node(instance, s);
  if (next == 0 || is_mark(next)) return 0;
  s.position = tok_right(next);
  moved(instance, s);
  if (s.position == target) return 0;
  vscanadvUptoTokenOrMarker(instance, target);
  if (s.position == target) return 0;
  next = next_node(instance, s);
  if (next == 0 || is_mark(next)) return 0;
  return loop_on(instance, branch, from);
}
}

int32_t rvm::test_text(void* instance, const pvv_thread_ctx& t, int32_t stream, int32_t length, const uint8_t* data) {
  return test_string(instance, t, stream, length, [&](const unsigned char* field, int16_t type, int32_t i) {
    // A byte field is compared directly and leaves the test result untouched; other types go
    // through vcompare.
    if (type == kTypeEnum8) return field[0] == data[i];
    vcompare(instance, field, kTypeEnum8, &data[i], kTypeEnum8);
    return test_result(instance) == 0;
  });
}

int32_t rvm::test_field_eq(void* instance, const pvv_thread_ctx& t, int32_t stream, int32_t field, int32_t value) {
  const uint32_t token = token_at_scan(instance, stream);
  if (token == 0) return 1;
  const unsigned char* f = tok_data(token) + stream_decl(t, stream)->field_offsets[field];
  // Only the low byte of the value counts: 321 (0x141) matches a field byte of 65 (0x41).
  return f[0] == static_cast<uint8_t>(value) ? 0 : 1;
}
