// The generation driver's per-dialect working state, and the thread's
// worker and option scopes.
//
// A worker keeps an engine-core command handle warm between requests,
// with the settings it was prepared for and its dictionary sources.
// Mandarin, Korean and Greek workers own an English sub-worker for the
// English words inside their text. The scopes carry a request's options to
// code deep inside the rule programs and text inputs; each scope call
// installs a new value and returns the previous one, which the caller puts
// back when it is done.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Engine/Runtime/memory/pvv_context.h"

struct eo_handle;
struct rvm_dict_entry;
struct rvm_dict_resolver;

// The German long-word overlay: entries {key, key length, value, value
// length} sorted by key.
struct kavro61_overlay {
  unsigned char head[16];
  const rvm_dict_entry* entries;
  uint64_t count;
};

struct kavro61_worker {
  eo_handle* handle;  // kept engine-core command handle, or null
  int32_t dialect;
  int32_t prepared;   // 1 when the handle was warmed for the next request
  int32_t plain;      // 1 when the handle may be reused for plain text after a cancel
  int32_t voice[8];   // voice of the request the handle was prepared for
  int32_t phoneme_mode;
  int32_t annotated;
  int32_t engine_rate;
  int32_t text_options[3];  // the thread's text options at that time
  unsigned char output_buffer[8196];
  kavro61_worker* english;  // English sub-worker (Mandarin, Korean, Greek)
  char* dict_dir;           // dictionary directory (arena copy)
  char* volume_paths[4];    // explicit dictionary file per volume (arena copies)
  void* dictionary;         // compiled dictionary set, or null
  const kavro61_overlay* overlay;  // German long-word overlay
  const void* overlay_token;
  const void* volume_data[4];  // in-memory dictionary volumes (owned elsewhere)
  uint64_t volume_sizes[4];
  char** words;             // German word index: folded keys, sorted (arena)
  uint64_t word_count;
  uint64_t word_lengths[4];  // bit n set when a key of n bytes exists
  unsigned char word_starts[256];
  int32_t bound_once;
  unsigned char controller[304];  // the handle's parameter block when it was made
  int32_t controller_words[6];
};

// The generation options of one render.
struct kavro61_options {
  int32_t segment_switches[2];  // command parameters 4124, 4125
  void* dictionary;             // the worker's compiled dictionary
  int32_t dictionary_off;       // command parameter 3
  int32_t zero;
  const unsigned char* guard_map;
  uint64_t text_length;
};

extern "C" {

// A new worker for a dialect with a rule program, or null (unsupported
// dialect, memory).
kavro61_worker* kavro61_worker_new(int32_t dialect);
// Releases the worker, its handle and its sub-worker; null is allowed.
void kavro61_worker_free(kavro61_worker* worker);

// Scopes: install the new value, return the previous one.
kavro61_worker* kavro61_worker_scope(kavro61_worker* worker);
pvv_text_options kavro61_text_options_scope(const int32_t dictionary_off_phrase[2], int32_t question_test_off);
pvv_text_options kavro61_text_options_current();
pvv_glide_options kavro61_glide_options_scope(const int32_t dials12[2], int32_t dial3);
pvv_glide_options kavro61_glide_options_current();
const kavro61_options* kavro61_options_scope(const kavro61_options* options);
const kavro61_options* kavro61_options_current();

// The worker's compiled dictionary; null for a null worker.
void* kavro61_worker_dictionary_handle(const kavro61_worker* worker);
}

namespace kavro61 {
// Frees the German word index and deletes the compiled dictionary (detached
// from the handle's language instance first).
void dictionary_clear(kavro61_worker* worker);
// Detaches the compiled dictionary from the handle's language instance (it
// stays compiled), forgets the handle and deletes it.
void release_handle(kavro61_worker* worker);
// Builds the German word index of the worker's compiled dictionary: the
// folded keys of volume 2, and of volumes 0 and 1 those the lexical table
// does not hold, sorted. False on a memory failure.
bool dictionary_index(kavro61_worker* worker);
// Puts a whole text-options record back (the restoring half of a scope).
void text_options_restore(const pvv_text_options& options);
void glide_options_restore(const pvv_glide_options& options);
}  // namespace kavro61

extern "C" {
// Gives a worker that has neither a handle nor a directory its dictionary
// directory (1..8191 bytes naming a directory; null: nothing to do, 0) and
// prepares it. 0, or -1.
int32_t kavro61_worker_dictionary(kavro61_worker* worker, const char* path);
// Gives such a worker four in-memory dictionary volumes (kept, not owned)
// and prepares it. 0, or -1.
int32_t kavro61_worker_dictionary_data(kavro61_worker* worker, const void* const data[4], const uint64_t sizes[4]);
}

extern "C" {
// Installs a German worker's long-word overlay (null: none) with the
// identity the caller compares; 0, or -1 for a missing or non-German worker.
int32_t kavro61_worker_lexicon_overlay(kavro61_worker* worker, const kavro61_overlay* overlay, const void* token);

// German words against the current worker's dictionary (0 or null unless
// the thread's worker is German):
// the word's byte length when a key of the word index occurs inside it;
size_t kavro61_dictionary_match(const char* word, size_t length);
// for words of more than 100 bytes, the compiled lexical entry or the
// overlay entry of the word; null when neither holds it, or when the word
// holds a key of the word index (the rules read it in parts);
const rvm_dict_entry* kavro61_dictionary_long_override(const char* word, size_t length);
// the resolver data of the compiled dictionary, and the overlay.
rvm_dict_resolver* kavro61_dictionary_resolver();
const kavro61_overlay* kavro61_dictionary_overlay_current();
// the translation of a word of 1..128 bytes in the main volume of the
// compiled dictionary; null when there is none or it holds a backquote.
const char* kavro61_dictionary_main_text(const char* word, size_t length);
}

namespace kavro61 {
// Folds a German word as the word index keeps its keys: ASCII and Latin-1
// capitals to small letters, ß to ss, ä ö ü to a o u. Writes at most
// `capacity` bytes and a terminator (capacity + 1 in all) and answers the
// folded length.
std::size_t fold_german(const char* word, std::size_t length, char* out, std::size_t capacity);
}  // namespace kavro61
