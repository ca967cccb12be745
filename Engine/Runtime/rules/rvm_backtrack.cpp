// The backtracking stack, the backtracking walk, tests and the error
// machinery.
#include "Engine/Runtime/rules/rvm_backtrack.h"

#include <algorithm>
#include <cstring>

#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_context.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/memory/rvm_heap.h"
#include "Engine/Runtime/rules/rvm_values.h"

namespace rvm {

namespace {

unsigned char* rec_at(uint32_t off) { return static_cast<unsigned char*>(pvv::at(off)); }

// Keeps records 2-byte granular: a trail of 5 bytes takes 6, one of 4 stays 4.
int32_t even(int32_t n) { return (n + 1) & ~1; }

// A cut can pass over many records at once, so the room is counted afresh from the segment's
// bounds instead of being adjusted by a size.
void set_top(void* instance, uint32_t top) {
  rvm_library* lib = library(instance);
  lib->stack_top = top;
  lib->stack_room = room_below(lib, top);
}

void write_choice(unsigned char* r, uint8_t kind, uint32_t label) {
  r[0] = kind;
  r[1] = 0;
  pvv::store<uint32_t>(r, 4, label);
}

void write_scan_save(void* instance, unsigned char* r) {
  r[0] = kRecScanSave;
  r[1] = 0;
  std::memcpy(r + 4, &chart(instance)->scan, sizeof(rvm_scan_state));
}

void push_choice_kind(void* instance, uint8_t kind, uint32_t label) {
  rvm_library* lib = library(instance);
  write_choice(push_record(instance, lib->record_sizes[kind == kRecChoice ? kSizeChoice : kSizeScanChoice]), kind, label);
}

void push_marker(void* instance, uint8_t kind) {
  unsigned char* r = push_record(instance, library(instance)->record_sizes[kSizeAltMarker]);
  r[0] = kind;
  r[1] = 0;
}

void push_scan_save(void* instance) { write_scan_save(instance, push_record(instance, library(instance)->record_sizes[kSizeScanSave])); }

}  // namespace

// The save goes on last and so lies on top: the walk puts the scan state back first and only then
// reaches the choice, which calls vscanadv on it.
void push_scan_choice(void* instance, uint32_t label) {
  rvm_library* lib = library(instance);
  const int32_t choice = lib->record_sizes[kSizeScanChoice];
  const int32_t save = lib->record_sizes[kSizeScanSave];
  const int32_t both = choice + save;
  // Room for both is checked before either is pushed; a size of its own
  // that is negative still raises as a single push would.
  if (lib->stack_segment == 0 || choice < 0 || save < 0 || both > lib->stack_room ||
      both > room_below(lib, lib->stack_top))
    rvm_raise_error(instance);
  write_choice(take_record(lib, choice), kRecScanChoice, label);
  write_scan_save(instance, take_record(lib, save));
}

int32_t record_size(void* instance, const unsigned char* rec) {
  const rvm_library* lib = library(instance);
  switch (rec[0]) {
    case kRecChoice:
      return lib->record_sizes[kSizeChoice];
    case kRecScanSave:
      return lib->record_sizes[kSizeScanSave];
    case kRecTrail:
      // The stored length is the true one, so the padding is added again here: with a 12-byte
      // head, 5 bytes of data make a record of 18.
      return lib->record_sizes[kSizeTrailHead] + even(static_cast<int32_t>(pvv::load<uint32_t>(rec, 8)));
    case kRecScanChoice:
      return lib->record_sizes[kSizeScanChoice];
    case kRecAltOpen:
    case kRecAltClosed:
      return lib->record_sizes[kSizeAltMarker];
    case kRecTestMarkSave:
      return kTestMarkSaveSize;
    case kRecFrame:
      return lib->record_sizes[kSizeFrame];
    default:
      return 0;
  }
}

}  // namespace rvm

using namespace rvm;

extern "C" {

// Sets the flag before the jump, so that a backtrack asked for after the landing answers kNoLabel.
// Without machine state the key stays 0.
void rvm_raise_error(void* instance) {
  rvm_machine* m = machine(instance);
  uint32_t key = 0;
  if (m != nullptr) {
    m->error = 1;
    key = m->landing_key;
  }
  // Keys are frame offsets plus the landing slot, taken as signed the way
  // the rule planted them.
  pvv_landing* landing = pvv_land_planted(static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(key))));
  pvv_land_jump(landing, 1);
}

// Repeated calls are harmless: an attached record is kept as it is. Growing can move the block, so
// library pointers fetched earlier must be fetched again afterwards.
int rvm_backtrack_attach(void* instance) {
  if (bt(instance) != nullptr) return 1;
  rvm_header* h = header(instance);
  if (h == nullptr || h->rvm_library == 0) return 0;
  void* grown = pvv_arena_realloc(pvv::at(h->rvm_library), kBtStateAt + sizeof(rvm_bt_state));
  // The header still holds the old offset here, so a failed growth leaves the instance with the
  // library record it had.
  if (grown == nullptr) return 0;
  h->rvm_library = pvv::ref(grown);
  rvm_bt_state* b = bt(instance);
  if (b == nullptr) return 0;
  std::memset(b, 0, sizeof *b);
  return 1;
}

void bspush_ca(void* instance, uint32_t label) { push_choice_kind(instance, kRecChoice, label); }
void bspush_boa(void* instance) { push_marker(instance, kRecAltOpen); }
void bspush_nboa(void* instance) { push_marker(instance, kRecAltClosed); }

// The marker lies under the choice, so the walk meets it only after the choice has been used up.
void bspush_ca_boa(void* instance, uint32_t label) {
  push_marker(instance, kRecAltOpen);
  push_choice_kind(instance, kRecChoice, label);
}

// With the scan save above the choice, the scan is already restored when the walk answers the
// label.
void bspush_ca_scan(void* instance, uint32_t label) {
  push_choice_kind(instance, kRecChoice, label);
  push_scan_save(instance);
}

void bspush_ca_scan_boa(void* instance, uint32_t label) {
  push_marker(instance, kRecAltOpen);
  push_choice_kind(instance, kRecChoice, label);
  push_scan_save(instance);
}

// Nothing is restored: a popped trail or scan save is simply dropped. The answered address now
// lies below the top, so the next push may overwrite it.
void* bspop_boa(void* instance) {
  rvm_library* lib = library(instance);
  if (lib == nullptr || lib->stack_top == 0) return nullptr;
  unsigned char* r = rec_at(lib->stack_top);
  if (r[0] >= kRecBottom) return r;
  const int32_t size = record_size(instance, r);
  lib->stack_top += static_cast<uint32_t>(size);
  lib->stack_room += size;
  return r;
}

// level counts the closed groups whose choices are still to be skipped. From the top down, closed
// marker, choice A, open marker, choice B: level goes to 1, A is passed over, level returns to 0,
// and B's label is the answer.
uint32_t vback(void* instance, int32_t level) {
  rvm_machine* m = machine(instance);
  rvm_header* h = header(instance);
  if (m->error != 0) return kNoLabel;
  // A pending branch is used up once and leaves the stack untouched.
  if (h->pending_branch != 0) {
    const uint32_t code = h->pending_branch;
    h->pending_branch = 0;
    return code;
  }
  rvm_library* lib = library(instance);
  rvm_chart_state* c = chart(instance);
  for (int32_t step = 0; step < kWalkLimit; ++step) {
    unsigned char* r = rec_at(lib->stack_top);
    const uint8_t kind = r[0];
    // The frame is not popped: the walk stays inside the running procedure, and the return still
    // reads the frame's words.
    if (kind >= kRecFrame) return kNoLabel;
    const int32_t size = record_size(instance, r);
    // The record is taken off before it is acted on, so an answered choice is already gone and the
    // next failure goes on to an older one.
    lib->stack_top += static_cast<uint32_t>(size);
    lib->stack_room += size;
    switch (kind) {
      case kRecChoice:
        if (level == 0) return pvv::load<uint32_t>(r, 4);
        break;
      // Scan saves and trails are restored at any level: a closed group's choices are void, but
      // its changes must still be undone.
      case kRecScanSave:
        std::memcpy(&c->scan, r + 4, sizeof(rvm_scan_state));
        break;
      // Trails come back newest first, so a variable trailed at 1 and again at 2 passes through 2
      // and ends at 1.
      case kRecTrail: {
        const uint32_t length = pvv::load<uint32_t>(r, 8);
        std::memmove(pvv::at(pvv::load<uint32_t>(r, 4)), r + 12, length);
        break;
      }
      // When vscanadv answers 0 the choice is spent, and the walk goes on to older records.
      case kRecScanChoice:
        if (level == 0 && vscanadv(instance, 0, 1) != 0) return pvv::load<uint32_t>(r, 4);
        break;
      // At level 0 the marker changes nothing: the group has no alternatives left, and the walk
      // continues with those outside it.
      case kRecAltOpen:
        if (level > 0) --level;
        break;
      case kRecTestMarkSave:
        lib->innermost_loop = pvv::load<uint32_t>(r, 4);
        break;
      case kRecAltClosed:
        ++level;
        break;
      default:
        break;
    }
  }
  // Reached only when kWalkLimit records have passed without a label, a frame or the bottom.
  rvm_raise_error(instance);
}

uint32_t backtrack_function(void* instance, int32_t* level) {
  // After a rule error nothing may go on: a pending loop branch is dropped
  // along with everything else.
  if (error_flag(instance) != 0) {
    header(instance)->pending_branch = 0;
    if (level != nullptr) *level = 0;
    return kNoLabel;
  }
  rvm_header* h = header(instance);
  // On this path *level keeps its value; it is reset only on an error or after a walk.
  if (h->pending_branch != 0) {
    const uint32_t code = h->pending_branch;
    h->pending_branch = 0;
    return code;
  }
  const uint32_t r = vback(instance, level != nullptr ? *level : 0);
  if (level != nullptr) *level = 0;
  return r;
}

// Records above the cut are dropped without being restored, so assignments made since then stand
// and their alternatives are gone.
void clearRvmStackBack(void* instance) {
  rvm_library* lib = library(instance);
  if (lib == nullptr || lib->stack_segment == 0) return;
  const uint32_t mark = lib->innermost_loop;
  const unsigned char* r = rec_at(mark);
  set_top(instance, (r == nullptr || r[0] == kRecBottom) ? machine(instance)->stack_base : mark);
}

int32_t bsclear(void* instance) {
  clearRvmStackBack(instance);
  const rvm_library* lib = library(instance);
  return lib == nullptr ? 0 : lib->stack_room;
}

// The cut has to come before the push, or it would take the new choice away again. A failing test
// then finds label as its newest choice.
void starttest(void* instance, uint32_t label) {
  clearRvmStackBack(instance);
  bspush_ca(instance, label);
  bt(instance)->failure_label = label;
  chart(instance)->in_test = 1;
}

void starttest_e(void* instance, uint32_t label) { starttest(instance, label); }
void starttest_l(void* instance, uint32_t label) { starttest(instance, label); }

// Unlike starttest this pushes no choice: the label is only noted as the failure label.
void startloop(void* instance, uint32_t label) {
  bt(instance)->failure_label = label;
  clearRvmStackBack(instance);
  chart(instance)->in_test = 0;
}

int32_t testeq(void* instance) { return test_result(instance) != 0 ? 1 : 0; }
int32_t testneq(void* instance) { return test_result(instance) == 0 ? 1 : 0; }

void forceErrorBacktrack(void* instance) { rvm_raise_error(instance); }

// Only the flag is set and control returns to the caller; the failure shows at the next poll,
// backtrack or rule return.
void throwRvmErrorNow(void* instance) { machine(instance)->error = 1; }

int32_t rvmErrorThrown(void* instance) {
  rvm_machine* m = machine(instance);
  if (m->error != 0) return 1;
  pvv_thread_ctx& t = *pvv::thread_ctx();
  pvv_cancel_hook& hook = t.analysis_cancel;
  if (hook.fn == nullptr) return 0;
  // The count belongs to the thread and return_from_rule advances it too, so the hook is asked on
  // every 64th poll of both together.
  if (++t.analysis_cancel_polls % kCancelPollEvery != 0) return 0;
  if (hook.fn(hook.user, 0, 0) == 0) return 0;
  // A cancellation becomes an ordinary rule error, so later polls answer 1 at once without asking
  // the hook.
  m->error = 1;
  return 1;
}

// Asks the hook on every call, with the caller's two values, and leaves the error flag alone.
int32_t kavro61_cancel_requested(int32_t a, int32_t b) {
  const pvv_cancel_hook& hook = pvv_tls.analysis_cancel;
  return hook.fn != nullptr && hook.fn(hook.user, a, b) != 0 ? 1 : 0;
}

// Must run before the variable is changed, since it saves the bytes as they are now.
void vpush_var(void* instance, const rvm_value_ref* value) {
  // Read once: the record is plain bytes, and every store into it would
  // make the compiler read the reference and the library again.
  const int16_t type = value->type;
  const auto* data = static_cast<const unsigned char*>(value->data);
  // A negative length counts as 0, which gives a record of the head alone.
  const int32_t length = std::max(0, value_length(type));
  rvm_library* lib = library(instance);
  const int32_t size = lib->record_sizes[kSizeTrailHead] + even(length);
  if (!record_fits(lib, size)) [[unlikely]]
    rvm_raise_error(instance);
  const uint32_t data_ref = pvv::ref(data);
  unsigned char* r = take_record(lib, size);
  r[0] = kRecTrail;
  r[1] = 0;
  pvv::store<int16_t>(r, 2, type);
  pvv::store<uint32_t>(r, 4, data_ref);
  // The unrounded length is kept, so that restoring a 1-byte variable does not write over the byte
  // after it.
  pvv::store<uint32_t>(r, 8, static_cast<uint32_t>(length));
  // Most trails keep a scalar: copy those without a library call.
  switch (length) {
    case 1:
      r[12] = data[0];
      break;
    case 2:
      std::memcpy(r + 12, data, 2);
      break;
    case 4:
      std::memcpy(r + 12, data, 4);
      break;
    default:
      std::memcpy(r + 12, data, static_cast<std::size_t>(length));
      break;
  }
}
}
