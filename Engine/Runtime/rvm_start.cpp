// Machine memory, non-sequential streams and the matching clean-ups.
#include "Engine/Runtime/rvm_start.h"

#include <cstring>

#include "Engine/Runtime/pvv_arena.h"
#include "Engine/Runtime/rvm_heap.h"
#include "Engine/Runtime/rvm_instance.h"
#include "Engine/Runtime/rvm_logio.h"

namespace {

// Closes the byte list of non-sequential streams. It is rewritten after each append, so the list
// is terminated at every step.
constexpr uint8_t kEndOfList = 255;
constexpr std::size_t kValueStackBytes = 40;

// Zeroing the offset keeps the freed block from being reached again through this field.
void free_link(uint32_t* link) {
  pvv_arena_free(pvv::at(*link));
  *link = 0;
}

}  // namespace

extern "C" {

int vmeminit(void* instance) {
  rvm_library* lib = rvm::library(instance);
  rvm_machine* m = rvm::machine(instance);
  if (lib == nullptr || m == nullptr) return 0;
  // A second start makes the memory anew; the old memory goes first.
  rvmHeapCleanup(instance);
  vnstackCleanup(instance);
  // The first record size is the frame size rounded up to an even number: 7 gives (7 + 1) & ~1 =
  // 8, and 8 stays 8.
  const int32_t frame = rvm::header(instance)->frame_size;
  const int32_t sizes[6] = {(frame + 1) & ~1, 12, 12, 8, 8, 2};
  std::memcpy(lib->record_sizes, sizes, sizeof sizes);
  if (!initializeRvmStack(instance, rvm::kStackSize)) return 0;
  if (!initializeRvmHeap(instance, rvm::kHeapSegmentSize)) return 0;
  // Read only after initializeRvmStack has run, so the base records the top of the fresh stack.
  m->stack_base = lib->stack_top;
  lib->cleared_word = 0;
  void* values = pvv_arena_calloc(1, kValueStackBytes);
  if (values == nullptr) return 0;
  lib->value_stack = pvv::ref(values);
  lib->value_top = 255;
  rvm_lang* lang = rvm_lang_of(instance);
  if (lang != nullptr && lang->stream_sizes != nullptr) lang->stream_sizes(lang);
  return 1;
}

// Drops any earlier arrays, then allocates both new ones before storing either offset. If one
// allocation fails, both offsets stay 0 as vdelCleanup left them.
int vdelinit(void* instance) {
  rvm_library* lib = rvm::library(instance);
  rvm_machine* m = rvm::machine(instance);
  if (lib == nullptr || m == nullptr) return 0;
  vdelCleanup(instance);
  const std::size_t n = rvm::header(instance)->stream_count;
  // The list has room for its end byte even with every stream on it.
  void* flags = pvv_arena_calloc(1, n + 1);
  auto* list = static_cast<uint8_t*>(pvv_arena_calloc(1, n + 1));
  if (flags == nullptr || list == nullptr) {
    pvv_arena_free(flags);
    pvv_arena_free(list);
    return 0;
  }
  list[0] = kEndOfList;
  m->nonseq_flags = pvv::ref(flags);
  lib->nonseq_list = pvv::ref(list);
  return 1;
}

int32_t setNonSequential(void* instance, void* count, uint32_t first, uint32_t second, uint32_t third,
                         uint32_t fourth, uint32_t fifth, uint32_t sixth) {
  rvm_library* lib = rvm::library(instance);
  rvm_machine* m = rvm::machine(instance);
  if (lib == nullptr || m == nullptr) return 0;
  auto* flags = static_cast<uint8_t*>(pvv::at(m->nonseq_flags));
  auto* list = static_cast<uint8_t*>(pvv::at(lib->nonseq_list));
  if (flags == nullptr || list == nullptr) return 0;
  const int n = rvm::header(instance)->stream_count;
  std::memset(flags, 0, static_cast<std::size_t>(n));
  list[0] = kEndOfList;
  const int16_t wanted = count == nullptr ? 0 : pvv::load<int16_t>(count, 2);
  // The flags and the list are already cleared here, so a call with no count, a count of 0 or no
  // first name simply resets every stream.
  if (wanted <= 0 || first == 0) return 0;
  const uint32_t named[6] = {first, second, third, fourth, fifth, sixth};
  const int take = wanted > 5 ? 6 : wanted;
  int listed = 0;
  // The first zero offset ends the names, even when the count promises more. A count of 9 is cut
  // to 6.
  for (int i = 0; i < take && named[i] != 0; ++i) {
    const void* v = pvv::at(named[i]);
    const int16_t kind = pvv::load<int16_t>(v, 0);
    // A short variable holds the stream number at byte 2; for another variable the leading 16-bit
    // value is itself the stream number.
    const int16_t stream = kind == rvm::kTagShort ? pvv::load<int16_t>(v, 2) : kind;
    // Skipping repeats bounds the list to n entries plus the end byte, which is what vdelinit
    // allocated. With n = 5, the names 2, 2, 4 and 7 leave 2, 4, 255.
    if (stream < 0 || stream >= n || flags[stream]) continue;
    flags[stream] = 1;
    list[listed++] = static_cast<uint8_t>(stream);
    list[listed] = kEndOfList;
  }
  return 0;
}

void vnstackCleanup(void* instance) {
  rvm_library* lib = rvm::library(instance);
  if (lib == nullptr) return;
  free_link(&lib->value_stack);
  lib->value_top = 255;
}

// Each array is guarded by its own owner, so a missing machine does not keep the library's list
// from being freed.
void vdelCleanup(void* instance) {
  rvm_library* lib = rvm::library(instance);
  rvm_machine* m = rvm::machine(instance);
  if (m != nullptr) free_link(&m->nonseq_flags);
  if (lib != nullptr) free_link(&lib->nonseq_list);
}

int dtSetErrorCallback(void* instance, void (*callback)(void* instance, int code)) {
  return logicalIOSetErrorCallback(instance, callback);
}

int32_t vcmdend(void*, int32_t status) { return status; }

}  // extern "C"
