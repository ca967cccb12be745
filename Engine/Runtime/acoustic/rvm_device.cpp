// Creation and deletion of the synthesizer record.
#include "Engine/Runtime/acoustic/rvm_device.h"

#include <cstring>

#include "Engine/Runtime/acoustic/rvm_acoustic.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/program/rvm_instance.h"

extern "C" {

int dlang_new(void* instance) {
  if (instance == nullptr) return -2;
  auto* s = static_cast<rvm_synth*>(pvv_arena_calloc(1, sizeof(rvm_synth)));
  if (s == nullptr) return -2;
  s->needs_binding = 1;
  // Zero from the calloc would name stream 0, so having no marker stream needs its own value.
  s->marker = rvm::kNoStream;
  if (!rvm_synth_layer::make_parts(s)) {
    pvv_arena_free(s);
    return -2;
  }
  // The link must be set before stmarray_new, which finds the record through the instance and
  // would answer 0 without making a set.
  rvm::header(instance)->device = pvv::ref(s);
  if (stmarray_new(instance) != 0) {
    dlang_delete(instance);
    return -2;
  }
  return 0;
}

void dlang_delete(void* instance) {
  if (instance == nullptr) return;
  rvm_header* h = rvm::header(instance);
  auto* s = rvm::record_at<rvm_synth>(h->device);
  if (s == nullptr) return;
  // Both calls reach the record through the header link, so they run before it is freed and
  // unlinked.
  dlangCleanup(instance);
  stmarray_delete(instance);
  rvm_synth_layer::free_parts(s);
  std::memset(s, 0, sizeof *s);
  pvv_arena_free(s);
  // With the link at 0, a repeated delete returns early.
  h->device = 0;
}

}  // extern "C"
