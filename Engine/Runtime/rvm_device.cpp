// Creation and deletion of the synthesizer record.
#include "Engine/Runtime/rvm_device.h"

#include <cstring>

#include "Engine/Runtime/pvv_arena.h"
#include "Engine/Runtime/rvm_instance.h"

extern "C" {

// Keeps a zero-filled arena record linked from the instance header by arena reference; deletion
// wipes the record, frees it and then zeroes the link.
int dlang_new(void* instance) {
  if (instance == nullptr) return -2;
  auto* s = static_cast<rvm_synth*>(pvv_arena_calloc(1, sizeof(rvm_synth)));
  if (s == nullptr) return -2;
  s->needs_binding = 1;
  // The zero left by calloc would read as stream 0, so "none" is stored explicitly.
  s->marker = rvm::kNoStream;
  rvm::header(instance)->device = pvv::ref(s);
  return 0;
}

void dlang_delete(void* instance) {
  if (instance == nullptr) return;
  rvm_header* h = rvm::header(instance);
  auto* s = rvm::record_at<rvm_synth>(h->device);
  if (s == nullptr) return;
  std::memset(s, 0, sizeof *s);
  pvv_arena_free(s);
  h->device = 0;
}

}  // extern "C"
