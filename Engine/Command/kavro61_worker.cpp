/*
 * Creates and frees worker records and switches the per-thread settings that go with them. A
 * worker owns its directory path, its word index and, for dialects whose text holds English, a
 * second worker, and freeing it releases them together. The scope functions share one pattern:
 * they store a new value in pvv_tls and return the old one, which the caller puts back, so nested
 * scopes must unwind in reverse order. A dictionary directory has to be given before the worker
 * has a handle.
 */
#include "Engine/Command/kavro61_worker.h"

#include <sys/stat.h>

#include <cstring>
#include <new>

#include "Engine/Command/engine_core.h"
#include "Engine/Command/kavro61_languages.h"
#include "Engine/Runtime/pvv_arena.h"

namespace {

// Mandarin, Korean and Greek text holds English words, which an English
// sub-worker speaks.
bool has_english(int32_t dialect) {
  return dialect == 0x60000 || dialect == 0x60001 || dialect == 0xA0000 || dialect == 0x120000;
}

kavro61_worker* make(int32_t dialect) {
  // The zeroed block leaves the handle, paths, word index and sub-worker null, which is what
  // kavro61_worker_free relies on for a worker that was never filled.
  auto* w = static_cast<kavro61_worker*>(pvv_arena_calloc(1, sizeof(kavro61_worker)));
  if (w == nullptr) return nullptr;
  w->dialect = dialect;
  return w;
}

// Frees the word index and forgets the compiled dictionary.
void dictionary_clear(kavro61_worker* w) {
  if (w->words != nullptr) {
    // The words are separate arena blocks, so they go before the array that points to them.
    for (uint64_t i = 0; i < w->word_count; ++i) pvv_arena_free(w->words[i]);
    pvv_arena_free(w->words);
  }
  w->words = nullptr;
  w->word_count = 0;
  for (uint64_t& bits : w->word_lengths) bits = 0;
  for (unsigned char& b : w->word_starts) b = 0;
  w->bound_once = 0;
  if (w->dictionary != nullptr) {
    // A compiled dictionary exists only once the generation driver has
    // bound one to the worker's handle; releasing it is the driver's.
    kavro61::unbuilt("dictionary release of the generation driver");
    w->dictionary = nullptr;
  }
}

}  // namespace

extern "C" {

kavro61_worker* kavro61_worker_new(int32_t dialect) {
  if (kavro61_language_supported(dialect) == 0) return nullptr;
  kavro61_worker* w = make(dialect);
  if (w == nullptr) return nullptr;
  if (has_english(dialect)) {
    // Built with make and not with kavro61_worker_new, so the sub-worker has no sub-worker of its
    // own. If it cannot be made, the outer worker is given back and the caller gets null, not half
    // a pair.
    w->english = make(0x10000);
    if (w->english == nullptr) {
      pvv_arena_free(w);
      return nullptr;
    }
  }
  return w;
}

void kavro61_worker_free(kavro61_worker* w) {
  if (w == nullptr) return;
  dictionary_clear(w);
  eo_handle* handle = w->handle;
  w->handle = nullptr;
  w->prepared = 0;
  w->plain = 0;
  if (handle != nullptr) {
    // es_delete can be null, so it is tested before the call.
    if (es_delete != nullptr)
      es_delete(handle);
    else
      kavro61::unbuilt("engine-core handle deletion (es_delete)");
  }
  pvv_arena_free(w->dict_dir);
  for (char* path : w->volume_paths) pvv_arena_free(path);
  // The recursion ends after one level: the sub-worker's own english is null, and the call returns
  // at once on null.
  kavro61_worker_free(w->english);
  pvv_arena_free(w);
}

kavro61_worker* kavro61_worker_scope(kavro61_worker* worker) {
  kavro61_worker* previous = pvv_tls.owner_worker;
  pvv_tls.owner_worker = worker;
  return previous;
}

pvv_text_options kavro61_text_options_scope(const int32_t dictionary_off_phrase[2], int32_t question_test_off) {
  const pvv_text_options previous = pvv_tls.text_options;
  // The numbers are copied into the thread's record, so the caller's array need not outlive the
  // call. kavro61_glide_options_scope works alike, whereas kavro61_options_scope keeps the pointer
  // it is given.
  pvv_tls.text_options = {dictionary_off_phrase[0], dictionary_off_phrase[1], question_test_off};
  return previous;
}

pvv_text_options kavro61_text_options_current() { return pvv_tls.text_options; }

pvv_glide_options kavro61_glide_options_scope(const int32_t dials12[2], int32_t dial3) {
  const pvv_glide_options previous = pvv_tls.glide_options;
  pvv_tls.glide_options = {dials12[0], dials12[1], dial3};
  return previous;
}

pvv_glide_options kavro61_glide_options_current() { return pvv_tls.glide_options; }

const kavro61_options* kavro61_options_scope(const kavro61_options* options) {
  const kavro61_options* previous = pvv_tls.options;
  pvv_tls.options = options;
  return previous;
}

const kavro61_options* kavro61_options_current() { return pvv_tls.options; }

void* kavro61_worker_dictionary_handle(const kavro61_worker* worker) {
  return worker == nullptr ? nullptr : worker->dictionary;
}

}  // extern "C"

namespace kavro61 {
void text_options_restore(const pvv_text_options& options) { pvv_tls.text_options = options; }
void glide_options_restore(const pvv_glide_options& options) { pvv_tls.glide_options = options; }
}  // namespace kavro61

namespace {

char* arena_copy(const char* text, std::size_t length) {
  auto* copy = static_cast<char*>(pvv_arena_alloc(length + 1));
  if (copy == nullptr) return nullptr;
  std::memcpy(copy, text, length);
  copy[length] = 0;
  return copy;
}

// Makes the worker's handle and binds its dictionaries with one empty
// generation run, which is the generation driver's.
int32_t dictionary_prepare(kavro61_worker*) {
  kavro61::unbuilt("dictionary preparation by the generation driver");
  return -1;
}

}  // namespace

extern "C" int32_t kavro61_worker_dictionary(kavro61_worker* w, const char* path) {
  // The directory can be set once, and not after a handle exists; a second call gets -1 and leaves
  // the first path in place.
  if (w == nullptr || w->handle != nullptr || w->dict_dir != nullptr) return -1;
  // A null path means no dictionary and counts as success.
  if (path == nullptr) return 0;
  const std::size_t length = std::strlen(path);
  if (length == 0 || length > 8191) return -1;
  struct stat st;
  if (stat(path, &st) != 0 || !S_ISDIR(st.st_mode)) return -1;
  w->dict_dir = arena_copy(path, length);
  if (w->dict_dir == nullptr) return -1;
  if (w->english != nullptr) {
    if (w->english->dict_dir == nullptr) {
      // The sub-worker gets its own copy because kavro61_worker_free releases dict_dir for both
      // workers; a shared pointer would be freed twice.
      w->english->dict_dir = arena_copy(path, length);
      if (w->english->dict_dir == nullptr) return -1;
    }
    if (dictionary_prepare(w->english) != 0) return -1;
  }
  return dictionary_prepare(w);
}
