// Dictionaries of the spk command interface.
//
// An instance owns any number of dictionaries, each with three volumes of
// entries (0 main, 1 root, 2 abbreviations) kept as dictionary text ("key
// TAB value" lines). One dictionary per language is chosen with
// spkSetDict; the one of the instance's language is in force, and the
// instance's worker then generates with its volumes. Volumes are loaded
// from files, looked up and changed entry by entry.
//
// Keys and values cross the interface in the instance's code page, or in
// UTF-16LE when bit 0x800 of parameter 9 is set; volumes hold code-page
// text.
//
// Results: 0 success, 2 out of memory, 3 invalid dictionary or failed
// update, 4 not found, 5 invalid text (empty, too long, holding TAB, CR or
// LF, or not convertible), 6 invalid instance or dictionary, busy
// instance or unreadable file, 7 volume out of range.
//
// Changes are cheap: an update edits the lookup worker's dictionary in
// place, with exactly the result a rebuild from the volume texts would
// give, and leaves the volume text and the generation worker to be made
// again when they are next needed (before the next synthesis, a
// dictionary or language switch, or a load). So a batch of updates costs
// one rebuild, not one per entry.
#pragma once

#include <cstdint>

#include "Engine/Command/generation/kavro61_worker.h"

struct spk_instance;

struct spk_dict {
  spk_dict* next;             // next dictionary of the instance, newest first
  char* volumes[4];           // owned volume texts, terminated (the fourth is never loaded)
  uint64_t volume_lengths[4];
  kavro61_worker* lookup_worker;  // lookups and updates; made on demand
  kavro61_worker* parked_worker;  // generation worker kept while not in force
  int32_t language;               // the instance's dialect when the dictionary was made
  unsigned char cursor[8];
  int32_t cursor_index;
  // Bit v: volume v was changed in the lookup worker and its text is made
  // again from there when next needed.
  int32_t stale_texts;
  // The length of each volume's text as it will be written, and its
  // entries.
  uint64_t written_lengths[3];
  uint64_t entry_counts[3];
};

namespace spk {

inline constexpr uint64_t kDictMaxFile = 8388608;  // 8 MiB
inline constexpr uint64_t kDictMaxKey = 128;
inline constexpr uint64_t kDictMaxValue = 512;
inline constexpr uint64_t kDictMaxConvert = 8192;

// The instance's worker, made when it has none: with the volumes of the
// dictionary in force, or plain. Null on failure.
kavro61_worker* instance_worker(spk_instance* instance);

// Brings every volume text of the dictionary up to date with its lookup
// worker: 0, or 2 when memory runs out (the texts then stay as they were).
int32_t dict_write_texts(spk_dict* dict);

// Frees every dictionary of the instance with its workers and texts.
void free_dicts(spk_instance* instance);

// The generation worker that switching the instance to a language needs:
// the parked worker of the language's dictionary (taken out of it), one
// made from its volumes, or, without a dictionary, a plain worker given
// the instance's dictionary directory. Null on failure.
kavro61_worker* language_worker(spk_instance* instance, spk_dict* dict, int32_t dialect);
// Makes worker and dict current, parking the current worker in the
// dictionary in force (or freeing it when none is).
void install_worker(spk_instance* instance, kavro61_worker* worker, spk_dict* dict);

}  // namespace spk

extern "C" {

spk_dict* spkNewDict(spk_instance* instance);
int32_t spkSetDict(spk_instance* instance, spk_dict* dict);
spk_dict* spkDeleteDict(spk_instance* instance, spk_dict* dict);
int32_t spkLoadDict(spk_instance* instance, spk_dict* dict, int32_t volume, const char* path);
// *out: the value, valid until the next lookup on the instance; *length
// (when given): its length in bytes.
int32_t spkDictLookupA(spk_instance* instance, spk_dict* dict, int32_t volume, const char* key, const char** out,
                       int32_t* length);
const char* spkDictLookup(spk_instance* instance, spk_dict* dict, int32_t volume, const char* key);
// A null value removes the key. An entry the dictionary cannot hold (a
// blank key, or a character of key or value that the language does not
// spell) is not stored: 3, and the volume keeps what it had.
int32_t spkUpdateDictA(spk_instance* instance, spk_dict* dict, int32_t volume, const char* key, const char* value);
int32_t spkUpdateDict(spk_instance* instance, spk_dict* dict, int32_t volume, const char* key, const char* value);
}
