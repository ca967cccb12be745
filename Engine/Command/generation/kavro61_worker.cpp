/*
 * Creates and destroys the per-dialect workers, loads their dictionaries and answers German word
 * lookups against them. A worker starts empty; giving it dictionary sources triggers an empty run
 * of the driver with that worker installed in pvv_tls, and dictionary_index then turns a compiled
 * set into sorted, folded keys. The lookups take no worker argument: they read the one installed
 * by kavro61_worker_scope, so they find nothing outside such a scope or under a non-German worker.
 * Teardown has a fixed order, because a compiled set must be detached from the language instance
 * before the handle that owns the instance is deleted.
 */
#include "Engine/Command/generation/kavro61_worker.h"

#include "Engine/Command/generation/kavro61_generate.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "Engine/Command/generation/engine_core.h"
#include "Engine/Command/generation/kavro61_languages.h"
#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Services/engine_handle.h"
#include "Engine/Services/engine_wrapper.h"
#include "Engine/Text/lexicon_override.h"

namespace {

// Mandarin, Korean and Greek text holds English words, which an English
// sub-worker speaks.
bool has_english(int32_t dialect) {
  return dialect == 0x60000 || dialect == 0x60001 || dialect == 0xA0000 || dialect == 0x120000;
}

// The zeroed block is the valid empty state: null pointers mean no handle, dictionary or index,
// and the teardown functions rely on that.
kavro61_worker* make(int32_t dialect) {
  auto* w = static_cast<kavro61_worker*>(pvv_arena_calloc(1, sizeof(kavro61_worker)));
  if (w == nullptr) return nullptr;
  w->dialect = dialect;
  return w;
}

}  // namespace

namespace kavro61 {

// Must run while w->handle is still set, since the language instance needed for detaching and
// deleting the set is reached through it.
void dictionary_clear(kavro61_worker* w) {
  if (w->words != nullptr) {
    for (uint64_t i = 0; i < w->word_count; ++i) pvv_arena_free(w->words[i]);
    pvv_arena_free(w->words);
  }
  w->words = nullptr;
  w->word_count = 0;
  // The length bits and start flags are only ever added to by dictionary_index, so they have to be
  // emptied together with the keys they summarise.
  for (uint64_t& bits : w->word_lengths) bits = 0;
  for (unsigned char& b : w->word_starts) b = 0;
  w->bound_once = 0;
  if (w->dictionary != nullptr) {
    auto* set = static_cast<rvm_dict_set*>(w->dictionary);
    void* instance = handle_instance(w->handle);
    kavro61_dictionary_detach(set, instance);
    es_engsynDeleteDict(instance, set);
    w->dictionary = nullptr;
  }
}

void release_handle(kavro61_worker* w) {
  if (w == nullptr || w->handle == nullptr) return;
  eo_handle* h = w->handle;
  // The set is detached but w->dictionary stays, so the compiled dictionary outlives this handle.
  // Detaching comes before es_delete because the instance is reached through the handle.
  if (w->dictionary != nullptr) kavro61_dictionary_detach(static_cast<rvm_dict_set*>(w->dictionary), handle_instance(h));
  w->handle = nullptr;
  w->prepared = 0;
  w->plain = 0;
  es_delete(h);
}

}  // namespace kavro61

extern "C" {

kavro61_worker* kavro61_worker_new(int32_t dialect) {
  if (kavro61_language_supported(dialect) == 0) return nullptr;
  kavro61_worker* w = make(dialect);
  if (w == nullptr) return nullptr;
  if (has_english(dialect)) {
    // Built with make rather than kavro61_worker_new; US English needs no sub-worker itself, so
    // the nesting, and the recursion in kavro61_worker_free, ends after one level.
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
  // Comes first because it still needs w->handle, which is cleared just below. The overlay and the
  // in-memory volumes are not released here, as the worker only borrows them.
  kavro61::dictionary_clear(w);
  eo_handle* handle = w->handle;
  w->handle = nullptr;
  w->prepared = 0;
  w->plain = 0;
  if (handle != nullptr) es_delete(handle);
  pvv_arena_free(w->dict_dir);
  for (char* path : w->volume_paths) pvv_arena_free(path);
  kavro61_worker_free(w->english);
  pvv_arena_free(w);
}

// Null is a valid value and leaves the thread without a worker. Calls nest as long as each caller
// reinstalls the pointer it got back.
kavro61_worker* kavro61_worker_scope(kavro61_worker* worker) {
  kavro61_worker* previous = pvv_tls.owner_worker;
  pvv_tls.owner_worker = worker;
  return previous;
}

pvv_text_options kavro61_text_options_scope(const int32_t dictionary_off_phrase[2], int32_t question_test_off) {
  const pvv_text_options previous = pvv_tls.text_options;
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

// Unlike the text and glide options, which are stored by value, only the pointer is kept here, so
// the options object must live until the previous one is put back.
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
// The scope function takes its values in pieces; this takes the whole record that the scope
// returned.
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
// phoneme run of the generation driver.
int32_t dictionary_prepare(kavro61_worker* w) {
  // The phoneme output goes to a local buffer and is dropped; the run matters only for what it
  // leaves in the worker.
  kavro61_request request = kavro61::phoneme_request(w->dialect, "", 92);
  char phonemes[512];
  request.phoneme_text = phonemes;
  request.phoneme_size = sizeof phonemes;
  kavro61_result result{};
  kavro61_worker* previous = kavro61_worker_scope(w);
  const int32_t rc = kavro61_generate(&request, &result);
  kavro61_worker_scope(previous);
  // A result of 1 from the driver still counts as prepared; only a negative one is a failure.
  return rc < 0 ? -1 : 0;
}

}  // namespace

extern "C" int32_t kavro61_worker_dictionary(kavro61_worker* w, const char* path) {
  // Sources can be given only before the first handle exists, and a directory only once: dict_dir
  // stays set even when the preparation below fails, so a second call is refused.
  if (w == nullptr || w->handle != nullptr || w->dict_dir != nullptr) return -1;
  if (path == nullptr) return 0;
  const std::size_t length = std::strlen(path);
  if (length == 0 || length > 8191) return -1;
  struct stat st;
  if (stat(path, &st) != 0 || !S_ISDIR(st.st_mode)) return -1;
  w->dict_dir = arena_copy(path, length);
  if (w->dict_dir == nullptr) return -1;
  if (w->english != nullptr) {
    // The sub-worker gets its own copy of the path, since each worker frees its own dict_dir. It
    // is prepared first, and its failure ends the call before the main worker is prepared.
    if (w->english->dict_dir == nullptr) {
      w->english->dict_dir = arena_copy(path, length);
      if (w->english->dict_dir == nullptr) return -1;
    }
    if (dictionary_prepare(w->english) != 0) return -1;
  }
  return dictionary_prepare(w);
}

extern "C" int32_t kavro61_worker_dictionary_data(kavro61_worker* w, const void* const data[4], const uint64_t sizes[4]) {
  if (w == nullptr || data == nullptr || sizes == nullptr || w->handle != nullptr || w->dict_dir != nullptr) return -1;
  for (int v = 0; v < 4; ++v) {
    // Only the pointers are stored, so the caller's volumes must stay in place while the worker
    // uses them.
    w->volume_data[v] = data[v];
    w->volume_sizes[v] = sizes[v];
  }
  return dictionary_prepare(w);
}

namespace kavro61 {

std::size_t fold_german(const char* word, std::size_t length, char* out, std::size_t capacity) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < length; ++i) {
    auto c = static_cast<unsigned char>(word[i]);
    // Latin-1 capitals lie 0x20 below their small letters, with 0xD7, the multiplication sign, as
    // the gap. Lowering has to precede the switch: 0xC4 becomes 0xE4 and only then folds to "a".
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) c = static_cast<unsigned char>(c + 0x20);
    const char* piece = nullptr;
    char one[2] = {static_cast<char>(c), 0};
    switch (c) {
      case 0xDF: piece = "ss"; break;
      case 0xE4: piece = "a"; break;
      case 0xF6: piece = "o"; break;
      case 0xFC: piece = "u"; break;
      default: piece = one; break;
    }
    for (const char* p = piece; *p != 0; ++p) {
      // Checked per output byte, so a full buffer can cut an "ss" after its first s; the
      // terminator goes into the extra byte beyond capacity.
      if (n == capacity) {
        out[n] = 0;
        return n;
      }
      out[n++] = *p;
    }
  }
  out[n] = 0;
  return n;
}

}  // namespace kavro61

namespace {

kavro61_worker* german_worker() {
  kavro61_worker* w = pvv_tls.owner_worker;
  return w != nullptr && w->dialect == kavro61::kGerman ? w : nullptr;
}

bool word_start_byte(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

// Binary search over [lo, hi); it needs the strcmp order that dictionary_index sorts by. With no
// keys the loop never runs and words is not read.
bool in_index(const kavro61_worker* w, const char* key) {
  uint64_t lo = 0, hi = w->word_count;
  while (lo < hi) {
    const uint64_t mid = lo + (hi - lo) / 2;
    const int c = std::strcmp(w->words[mid], key);
    if (c == 0) return true;
    if (c < 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  return false;
}

}  // namespace

extern "C" {

int32_t kavro61_worker_lexicon_overlay(kavro61_worker* w, const kavro61_overlay* overlay, const void* token) {
  if (w == nullptr || w->dialect != kavro61::kGerman) return -1;
  // Both pointer and token must match to skip the work, so a table rebuilt at the same address is
  // installed again if its token differs.
  if (overlay == w->overlay && token == w->overlay_token) return 0;
  if (w->dictionary != nullptr) {
    kavro61_dictionary_list list{};
    if (overlay != nullptr) {
      list.count = static_cast<int32_t>(overlay->count);
      list.entries = overlay->entries;
    }
    if (kavro61_dictionary_set_overlay(static_cast<rvm_dict_set*>(w->dictionary), overlay != nullptr ? &list : nullptr) != 0)
      return -1;
  }
  // Recorded only after the compiled set has accepted the overlay; a failure leaves the old pair
  // in force. Without a compiled set the pair is just stored.
  w->overlay = overlay;
  w->overlay_token = token;
  return 0;
}

// Returns the length of the whole word, not of the key found. With the key "haus", "Rathaus" folds
// to "rathaus", the key matches at offset 3 with length 4, and the answer is 7.
size_t kavro61_dictionary_match(const char* word, size_t n) {
  const kavro61_worker* w = german_worker();
  if (w == nullptr || word == nullptr || n == 0 || w->word_count == 0) return 0;
  if (!word_start_byte(static_cast<unsigned char>(word[0]))) return 0;
  std::size_t end = 0;
  while (end < n && end < 255 && static_cast<unsigned char>(word[end]) > 32 && word[end] != '`') ++end;
  char folded[511];
  // At most 255 bytes go in and each yields at most two, so 510 plus the terminator always fits.
  const std::size_t m = kavro61::fold_german(word, end, folded, 510);
  char piece[256];
  for (std::size_t start = 0; start < m; ++start) {
    if (w->word_starts[static_cast<unsigned char>(folded[start])] == 0) continue;
    const std::size_t rest = m - start < 255 ? m - start : 255;
    for (std::size_t len = 1; len <= rest; ++len) {
      // One bit per key length spares most copies and searches: length 70 is bit 6 of word 1. The
      // cap of 255 keeps the index within the four words.
      if ((w->word_lengths[len >> 6] & (uint64_t{1} << (len & 63))) == 0) continue;
      std::memcpy(piece, folded + start, len);
      piece[len] = 0;
      if (in_index(w, piece)) return end;
    }
  }
  return 0;
}

const rvm_dict_entry* kavro61_dictionary_long_override(const char* word, size_t n) {
  const kavro61_worker* w = german_worker();
  if (w == nullptr || word == nullptr || n <= 100) return nullptr;
  if (w->dictionary != nullptr) {
    const auto* set = static_cast<const rvm_dict_set*>(w->dictionary);
    // The compiled lexical entry wins even when the word also contains an index key; only the
    // overlay search below gives way to such a key.
    if (const rvm_dict_entry* e = kavro61_dictionary_find_lexical(set, word, static_cast<int32_t>(n))) return e;
  }
  if (kavro61_dictionary_match(word, n) != 0) return nullptr;
  const kavro61_overlay* overlay = w->overlay;
  if (overlay == nullptr) return nullptr;
  return pv::text::override_search({overlay->entries, overlay->count}, word, n);
}

rvm_dict_resolver* kavro61_dictionary_resolver() {
  const kavro61_worker* w = german_worker();
  if (w == nullptr || w->dictionary == nullptr) return nullptr;
  return kavro61_dictionary_resolver_data(static_cast<const rvm_dict_set*>(w->dictionary));
}

const kavro61_overlay* kavro61_dictionary_overlay_current() {
  const kavro61_worker* w = german_worker();
  return w != nullptr ? w->overlay : nullptr;
}

}  // extern "C"

extern "C" const char* kavro61_dictionary_main_text(const char* word, size_t n) {
  const kavro61_worker* w = german_worker();
  // The limit of 128 bytes leaves room in key for the terminator, which the lookup by C string
  // needs.
  if (w == nullptr || w->dictionary == nullptr || word == nullptr || n < 1 || n > 128) return nullptr;
  char key[129];
  std::memcpy(key, word, n);
  key[n] = 0;
  const char* text = es_engsynDictLookup(kavro61::handle_instance(w->handle), static_cast<rvm_dict_set*>(w->dictionary),
                                         0, key);
  // A translation with a backquote carries annotations of its own; the
  // main text is read without them.
  if (text == nullptr || std::strchr(text, '`') != nullptr) return nullptr;
  return text;
}

namespace kavro61 {

// Succeeds with nothing to do when no set is compiled. On a memory failure the keys gathered so
// far stay with the worker, unsorted, until dictionary_clear frees them.
bool dictionary_index(kavro61_worker* w) {
  auto* set = static_cast<rvm_dict_set*>(w->dictionary);
  if (set == nullptr) return true;
  void* instance = handle_instance(w->handle);
  // An existing array is taken as exactly full, so the first new key moves it to a larger block.
  uint64_t capacity = w->word_count;
  for (int32_t volume = 0; volume < 3; ++volume) {
    const char* key = nullptr;
    const char* value = nullptr;
    for (int32_t rc = es_engsynDictFindFirst(instance, set, volume, &key, &value); rc == 0;
         rc = es_engsynDictFindNext(instance, set, volume, &key, &value)) {
      const std::size_t n = std::strlen(key);
      if (volume != 2 && kavro61_dictionary_contains_lexical(set, key, static_cast<int32_t>(n)) != 0) continue;
      char folded[511];
      const std::size_t m = fold_german(key, n, folded, 510);
      // An empty key has no first byte to flag, and lengths above 255 have no bit in word_lengths.
      // The test uses the folded length, which can exceed that of the key.
      if (m == 0 || m > 255) continue;
      if (w->word_count == capacity) {
        const uint64_t grown = capacity == 0 ? 32 : capacity * 2;
        auto* words = static_cast<char**>(pvv_arena_alloc(grown * sizeof(char*)));
        if (words == nullptr) return false;
        if (w->word_count != 0) std::memcpy(words, w->words, w->word_count * sizeof(char*));
        pvv_arena_free(w->words);
        w->words = words;
        capacity = grown;
      }
      char* copy = arena_copy(folded, m);
      if (copy == nullptr) return false;
      w->words[w->word_count++] = copy;
      w->word_lengths[m >> 6] |= uint64_t{1} << (m & 63);
      w->word_starts[static_cast<unsigned char>(folded[0])] = 1;
    }
  }
  // Sorting waits until all three volumes are in. Keys that fold alike remain as duplicates, which
  // in_index tolerates because it only asks whether one exists.
  std::sort(w->words, w->words + w->word_count, [](const char* a, const char* b) { return std::strcmp(a, b) < 0; });
  return true;
}

}  // namespace kavro61
