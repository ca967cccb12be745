// The RVM heap and stack.
#include "Engine/Runtime/memory/rvm_heap.h"

#include <cstring>

#include "Engine/Runtime/memory/pvv_arena.h"

namespace {

rvm_segment* seg(uint32_t off) { return static_cast<rvm_segment*>(pvv::at(off)); }

// Bytes left unused at a segment's end so that objects, carved downwards from there, start on
// 4-byte boundaries: an end of 0x1007 gives 3 and 0x1008 gives 4, and both begin carving at
// 0x1004.
int32_t fresh_fill(uint32_t end) { return (end % 8) != 0 ? static_cast<int32_t>(end & 3) : 4; }

void release_segment(uint32_t off) {
  rvm_segment* s = seg(off);
  if (s == nullptr) return;
  pvv_arena_free(pvv::at(s->block));
  pvv_arena_free(s);
}

void release_chain(uint32_t first) {
  while (first != 0) {
    const uint32_t next = seg(first)->next;
    release_segment(first);
    first = next;
  }
}

int32_t round8(int32_t n) { return (n + 7) & ~7; }

}  // namespace

extern "C" {

// Takes the first spare segment of at least size bytes, else makes a new one. Either comes back
// unlinked with live and fill reset, but a spare's block still holds its old contents. Linking the
// segment in is left to the caller.
uint32_t allocDynaSegment(rvm_library* lib, int32_t size) {
  if (size <= 0) return 0;
  uint32_t prev = 0;
  for (uint32_t off = lib->spare_list; off != 0; prev = off, off = seg(off)->next) {
    rvm_segment* s = seg(off);
    if (static_cast<int64_t>(s->end) - s->block + 1 >= size) {
      if (prev == 0)
        lib->spare_list = s->next;
      else
        seg(prev)->next = s->next;
      --lib->spare_count;
      s->live = 0;
      s->previous = 0;
      s->next = 0;
      s->fill = fresh_fill(s->end);
      return off;
    }
  }
  auto* s = static_cast<rvm_segment*>(pvv_arena_calloc(1, sizeof(rvm_segment)));
  if (s == nullptr) return 0;
  void* block = pvv_arena_alloc(static_cast<std::size_t>(size));
  if (block == nullptr) {
    pvv_arena_free(s);
    return 0;
  }
  s->block = pvv::ref(block);
  s->end = s->block + static_cast<uint32_t>(size) - 1;
  s->fill = fresh_fill(s->end);
  return pvv::ref(s);
}

int initializeRvmHeap(void* instance, int32_t segment_size) {
  rvm_library* lib = rvm::library(instance);
  if (lib == nullptr) return 0;
  lib->segment_size = segment_size;
  for (rvm_heap_pos& p : lib->positions) p.free = 1;
  const uint32_t first = allocDynaSegment(lib, segment_size);
  lib->first_segment = first;
  lib->current_segment = first;
  return first != 0 ? 1 : 0;
}

// The stack lives in a segment of its own, outside the heap's chain, and its top starts near the
// end: with size 4096 and a fill of 3, the room is 4093 before the bottom entry and 4091 after it.
int initializeRvmStack(void* instance, int32_t size) {
  rvm_library* lib = rvm::library(instance);
  if (lib == nullptr) return 0;
  const uint32_t off = allocDynaSegment(lib, size);
  if (off == 0) return 0;
  rvm_segment* s = seg(off);
  lib->stack_size = size;
  lib->stack_segment = off;
  lib->stack_top = s->end - static_cast<uint32_t>(s->fill);
  lib->stack_room = size - s->fill;
  // The bottom entry: two bytes of kind 8, also the first innermost loop.
  lib->stack_top -= 2;
  lib->stack_room -= 2;
  auto* bottom = static_cast<unsigned char*>(pvv::at(lib->stack_top));
  bottom[0] = rvm::kStackBottomKind;
  bottom[1] = 0;
  lib->innermost_loop = lib->stack_top;
  return 1;
}

// Each object is preceded by a 4-byte word holding its segment's offset, by which
// freeRvmHeapObject finds the segment. Returns null for a negative n, for one above segment_size,
// or when no segment can be had.
void* allocRvmHeapObject(void* instance, int32_t n) {
  rvm_library* lib = rvm::library(instance);
  if (lib == nullptr || n < 0 || n > lib->segment_size) return nullptr;
  rvm_segment* cur = seg(lib->current_segment);
  if (cur == nullptr) return nullptr;
  const int32_t a = round8(n + 4);
  rvm_segment* holder = cur;
  uint32_t holder_off = lib->current_segment;
  if (cur->fill + a >= lib->segment_size) {
    const uint32_t fresh = allocDynaSegment(lib, lib->segment_size);
    if (fresh == 0) return nullptr;
    rvm_segment* s = seg(fresh);
    // An object too big for any segment: the fresh segment is not linked,
    // so nothing is lost for it.
    if (s->fill + a > lib->segment_size) {
      release_segment(fresh);
      return nullptr;
    }
    s->previous = lib->current_segment;
    cur->next = fresh;
    lib->current_segment = fresh;
    holder = s;
    holder_off = fresh;
  }
  // Fill grows first, so owner is the lowest byte of the new space. With end 0x1007, fill 3 and n
  // 10, a is 16, fill becomes 19, owner is 0xff4 and the object starts at 0xff8.
  holder->fill += a;
  const uint32_t owner = holder->end - static_cast<uint32_t>(holder->fill);
  pvv::store<uint32_t>(pvv::at(owner), holder_off);
  ++holder->live;
  return pvv::at(owner + 4);
}

// Space does not come back object by object: the segment is reclaimed here only when its last live
// object goes. The object must come from allocRvmHeapObject, because the word before it is read as
// the segment's offset.
void freeRvmHeapObject(void* instance, void* object) {
  rvm_library* lib = rvm::library(instance);
  if (lib == nullptr || object == nullptr) return;
  const uint32_t off = pvv::load<uint32_t>(static_cast<unsigned char*>(object) - 4);
  rvm_segment* s = seg(off);
  if (s == nullptr) return;
  if (--s->live > 0) return;
  // The current segment stays linked and is rewound, ready for the next allocation.
  if (off == lib->current_segment) {
    s->fill = static_cast<int32_t>(s->end & 3);
    return;
  }
  if (s->previous != 0)
    seg(s->previous)->next = s->next;
  else if (lib->first_segment == off)
    lib->first_segment = s->next;
  if (s->next != 0) seg(s->next)->previous = s->previous;
  if (lib->spare_count >= rvm::kMaxSpareSegments) {
    release_segment(off);
    return;
  }
  s->previous = 0;
  s->next = lib->spare_list;
  lib->spare_list = off;
  ++lib->spare_count;
}

void* alloc_sync(void* instance) {
  rvm_library* lib = rvm::library(instance);
  if (lib == nullptr || lib->mark_size <= 0) return nullptr;
  void* mark = allocRvmHeapObject(instance, lib->mark_size);
  if (mark == nullptr) return nullptr;
  // Heap memory is handed out uncleared and may hold an earlier object's data.
  std::memset(mark, 0, static_cast<std::size_t>(lib->mark_size));
  pvv::store<uint32_t>(mark, 0, 2u);  // it is a sync mark
  pvv::store<uint32_t>(mark, 4, 1u);  // single-stream bit set, non-sequential-only clear
  return mark;
}

// Saves how far the current segment is filled in the first free record, for freeRvmHeapTo to
// return to. Returns 0 when all records are taken or there is no current segment.
int recordRvmHeapPos(void* instance) {
  rvm_library* lib = rvm::library(instance);
  if (lib == nullptr) return 0;
  rvm_segment* cur = seg(lib->current_segment);
  if (cur == nullptr) return 0;
  for (rvm_heap_pos& p : lib->positions) {
    if (!p.free) continue;
    p.free = 0;
    p.position = static_cast<int32_t>(cur->end - static_cast<uint32_t>(cur->fill));
    p.segment = static_cast<int32_t>(lib->current_segment);
    p.fill = cur->fill;
    p.live = cur->live;
    return 1;
  }
  return 0;
}

// Rewinds the heap to a record whose position equals the object's offset. Later objects vanish
// without freeRvmHeapObject, as the saved fill and live count replace the present ones; newer
// segments go to the arena, not the spare list. With no match nothing changes.
void freeRvmHeapTo(void* instance, void* object, int release) {
  rvm_library* lib = rvm::library(instance);
  if (lib == nullptr || object == nullptr) return;
  const auto target = static_cast<int32_t>(pvv::ref(object));
  for (rvm_heap_pos& p : lib->positions) {
    if (p.free || p.position != target) continue;
    const auto recorded = static_cast<uint32_t>(p.segment);
    // The recorded segment must lie on the way back from the current one;
    // a record whose segment is gone is skipped and nothing is released.
    bool found = false;
    for (uint32_t off = lib->current_segment; off != 0; off = seg(off)->previous)
      if (off == recorded) {
        found = true;
        break;
      }
    if (!found) continue;
    for (uint32_t off = lib->current_segment; off != recorded;) {
      const uint32_t prev = seg(off)->previous;
      release_segment(off);
      off = prev;
    }
    rvm_segment* s = seg(recorded);
    lib->current_segment = recorded;
    s->fill = p.fill;
    s->live = p.live;
    s->next = 0;
    // Without release the record stays taken, so the heap can be rewound to the same place again.
    if (release) p.free = 1;
    return;
  }
}

// Records are freed along with the chain, since the segments they name are gone. If no new segment
// can be had it returns 0, and allocRvmHeapObject then returns null. The stack is left alone.
uint32_t resetRvmHeap(void* instance) {
  rvm_library* lib = rvm::library(instance);
  if (lib == nullptr) return 0;
  release_chain(lib->first_segment);
  lib->first_segment = 0;
  lib->current_segment = 0;
  const uint32_t first = allocDynaSegment(lib, lib->segment_size);
  lib->first_segment = first;
  lib->current_segment = first;
  for (rvm_heap_pos& p : lib->positions) p.free = 1;
  return first;
}

// The stack's segment is in neither heap list, so it is released by itself. Zeroing the offsets
// leaves a second call nothing to release.
void rvmHeapCleanup(void* instance) {
  rvm_library* lib = rvm::library(instance);
  if (lib == nullptr) return;
  release_chain(lib->spare_list);
  release_chain(lib->first_segment);
  release_chain(lib->stack_segment);
  lib->spare_list = 0;
  lib->spare_count = 0;
  lib->stack_segment = 0;
  lib->current_segment = 0;
  lib->first_segment = 0;
  lib->stack_top = 0;
  lib->stack_room = 0;
  lib->innermost_loop = 0;
}

}  // extern "C"
