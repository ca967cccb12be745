// The bridge's pronunciation dictionaries: the text format that every
// reader and writer of the system shares, the tables loaded from files,
// the fourteen per-language slots, the UK English adaptation of phonetic
// values and the per-voice build of a command-interface dictionary.
//
// Dictionary text: bytes (Windows-1252 for the single-byte languages,
// UTF-8 for the others), lines ending at any run of CR and LF, an entry
// being "key TAB value" with spaces and TABs trimmed from both ends of key
// and value; the latest line of a repeated key wins. A UTF-8 byte order mark before the first
// line is no part of it, and a line holding a zero byte gives no entry.
// Entries are made the encoding of the voice's text, as the front ends
// read them (DictionaryFile::read). For a single-byte language a file in
// UTF-8 (a byte order mark, or UTF-8 throughout and not plain ASCII) has
// its entries made Windows-1252, and so has a line that is not
// Windows-1252 but is UTF-8. For a UTF-8 language (Greek) an entry that
// is not UTF-8 is Windows-1252, as every volume was once written, and is
// made UTF-8 (in a file with a byte order mark it is skipped). What is
// skipped is said on standard error with its line.
//
// Everything here has C++ linkage: only the exported pv_dict_* functions
// of pv_bridge.h leave the library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "pv_bridge_internal.h"

// The command interface's instance and dictionary, opaque here.
struct spk_instance;
struct spk_dict;

namespace pv_bridge {

inline constexpr std::size_t kDictMaxFile = 67108864;   // 64 MiB
inline constexpr std::size_t kDictPathField = 1024;     // a slot's path fields
inline constexpr std::size_t kDictSystemPathMax = 240;  // system paths this long count as empty
inline constexpr std::size_t kDictListenField = 128;
inline constexpr int32_t kDictRebuildAt = 2000;  // entries added before a voice rebuilds
inline constexpr int32_t kUkEnglish = 0x10001;
inline constexpr int32_t kFinnish = 0x90000;

// Kinds of table.
inline constexpr int32_t kDictFolded = 0;  // keys folded, last line of each key
inline constexpr int32_t kDictMain = 1;    // keys folded, only repeated keys, last line
inline constexpr int32_t kDictExact = 2;   // keys as written, last line of each key

// A whole file, terminated; size is its length in bytes.
struct pv_file_text {
  std::unique_ptr<char[]> data;
  std::size_t size = 0;
};

// Reads a regular file of at most 64 MiB whole. The path is opened as
// given (never searched for); anything else gives false.
bool pv_read_file(const char* path, pv_file_text& out);

struct pv_dict_entry {
  char* key;
  char* value;
  int32_t line;       // position among the non-empty lines, from 1
  int32_t file_line;  // its line in the file as an editor counts, from 1
};

// Lines that held an entry the bridge could not take: how many, and the
// first of them with why.
struct pv_dict_skips {
  int32_t lines = 0;
  int32_t first_line = 0;
  const char* first_reason = "";
  void add(int32_t line, const char* reason) {
    if (lines++ == 0 || line < first_line) {
      first_line = line;
      first_reason = reason;
    }
  }
};

// Walks size bytes of text line by line and returns the number of
// entries. With entries (room for that many), keys and values are
// terminated in place and recorded; without, the text is left alone.
// Lines skipped for a zero byte are added to skips when it is given.
int32_t pv_dict_split(char* text, std::size_t size, pv_dict_entry* entries,
                      pv_dict_skips* skips = nullptr);

// Case folding of dictionary keys: A-Z and the Latin-1 capitals
// 0xC0..0xDE except 0xD7 get bit 0x20; nothing else changes.
inline unsigned char pv_fold_byte(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c | 0x20;
  return c;
}
void pv_dict_fold(char* text);

// A loaded file: the text owns every key and value; entries are sorted by
// key in byte order.
struct pv_dict_table {
  std::unique_ptr<char[]> text;
  std::vector<pv_dict_entry> entries;
  pv_dict_skips skipped;  // lines with an entry that is not in the table
  std::deque<std::string> converted;  // entries' text made UTF-8, which text cannot hold
  int32_t count() const { return static_cast<int32_t>(entries.size()); }
};
using pv_dict_table_ptr = std::unique_ptr<pv_dict_table>;

// Null for an unreadable file, one without entries, or when memory runs
// out. The dialect decides whether UTF-8 entries are made Windows-1252.
// With note, skipped lines are said in one line on standard error: the
// file, the first skipped line with why, how many more, and how many
// entries were taken (a file is noted once however often it is loaded).
pv_dict_table_ptr pv_dict_table_load(const char* path, int32_t kind, int32_t dialect = 0x10000,
                                     bool note = false);
// A caller's path as a line on standard error shows it: control bytes,
// which could forge a line of the log, as "?".
std::string pv_shown_path(const char* path);
inline void pv_dict_table_free(pv_dict_table_ptr& table) { table.reset(); }
// The value of key, or null (also for a null table).
const char* pv_dict_table_find(const pv_dict_table* table, const char* key);

// UK English: in every phonetic block an R of an unstressed syllable
// becomes x; a block holding "?" or "F" rejects the value (false).
bool pv_uk_adapt_inplace(char* value);
// Keeps only the entries whose adapted value is accepted.
void pv_dict_table_adapt(pv_dict_table& table);

// The private directory of this user for the adapted copies: a directory
// of TMPDIR (or /tmp) named after the user, made with mode 0700, and used
// only while it is a real directory of this user that nobody else may
// enter. Empty when there is none.
std::string pv_private_temp_dir();

// Writes the UK English copy of a dictionary file (dialect 0x10001 only)
// and puts its path into out (kDictPathField bytes); out is empty when no
// copy was written. name is "main" or "abbr".
bool pv_dict_write_adapted(int32_t dialect, const char* path, const char* name, char* out);

// (size * 1000003) ^ (mtime in ns) ^ (inode * 7919); -1 for an empty path
// or a file that cannot be examined.
int64_t pv_file_signature(const char* path);

// One language's dictionaries.
struct pv_slot {
  char main_path[kDictPathField] = {};
  char root_path[kDictPathField] = {};
  char abbr_path[kDictPathField] = {};
  pv_dict_table_ptr root_table;  // kind 0
  pv_dict_table_ptr main_table;  // kind 1
  char user_main_path[kDictPathField] = {};
  char user_root_path[kDictPathField] = {};
  char user_abbr_path[kDictPathField] = {};
  int64_t user_signatures[3] = {-1, -1, -1};
  pv_dict_table_ptr user_main_exact;        // kind 2
  pv_dict_table_ptr user_main_folded;       // kind 0
  pv_dict_table_ptr user_root_table;        // kind 0
  pv_dict_table_ptr user_root_exact;        // kind 2, for the Greek text's rewrite
  pv_dict_table_ptr user_abbr_table;        // kind 2
  char listen_word[kDictListenField] = {};  // user entries leave this word alone
  int32_t listen_bypass = 0;                // 1 = no system dictionaries
  char adapted_main_path[kDictPathField] = {};
  char adapted_root_path[kDictPathField] = {};  // never written
  char adapted_abbr_path[kDictPathField] = {};
  // Whether the entries a voice's build could not add from the user's
  // tables were said since the tables were last loaded (once for all voices).
  mutable bool user_refusals_noted = false;
};

// Guards the slots and the generation counter. Held for the whole of every
// dictionary function, file reading and command-interface calls included,
// so nothing called under it may call back into the dictionary functions.
extern std::mutex pv_dict_lock;
// The slot of pv_lang_ids[index]; the caller holds pv_dict_lock.
pv_slot& pv_dict_slot(int32_t index);
// Raised by every change of any slot; the caller holds pv_dict_lock.
int32_t pv_dict_generation_locked();
// The same, taking the lock.
int32_t pv_dict_generation();

// What the per-voice build needs of the command interface's dictionary
// functions; every member must be set. Results as the command interface
// gives them: 0 for success.
struct pv_dict_ops {
  spk_dict* (*new_dict)(spk_instance* instance);
  int32_t (*set_dict)(spk_instance* instance, spk_dict* dict);       // dict may be null
  spk_dict* (*delete_dict)(spk_instance* instance, spk_dict* dict);  // null once deleted
  int32_t (*load_dict)(spk_instance* instance, spk_dict* dict, int32_t volume, const char* path);
  // The value, or null; valid until the next lookup on the instance.
  const char* (*dict_lookup)(spk_instance* instance, spk_dict* dict, int32_t volume,
                             const char* key);
  int32_t (*update_dict)(spk_instance* instance, spk_dict* dict, int32_t volume, const char* key,
                         const char* value);
  // 1 when the dialect's rule program is part of this build: without it
  // the command interface can make no dictionary worker and refuses every
  // entry with the code it gives a full volume.
  int32_t (*program_built)(spk_instance* instance, int32_t dialect);
};

// A voice's command-interface dictionary and what went into it.
struct pv_voice_dict {
  spk_dict* dict = nullptr;
  int32_t dict_generation = 0;  // the generation the dictionary was built for
  int32_t main_rc = -1;         // load result of the main volume; -1 not loaded
  int32_t abbr_rc = -1;         // load result of the abbreviation volume
  int32_t root_added = 0;       // entries added for the words of utterances
  int32_t user_added = 0;       // entries added from the user's files
};

// Before an utterance: rebuilds the voice's dictionary when the slots
// changed or it has taken 2000 word entries, then adds the entries for the
// words of text (the prepared text) that the slot's tables know. Does
// nothing for a dialect the bridge does not serve.
void pv_voice_prepare_dict(const pv_dict_ops& ops, spk_instance* instance, int32_t dialect,
                           pv_voice_dict& voice, const char* text);
// The caller's text for a Greek voice with the user's Greek entries
// applied (pv_dict_greek.cpp): the entries a dictionary of the Castilian
// program cannot apply, as Greek words never reach its rules. With moved,
// each replaced word's end in the text and in the result, in order.
std::string greek_user_words(const char* text, std::vector<std::pair<std::size_t, std::size_t>>* moved);

// Takes the voice's dictionary out of force, deletes it and resets the
// counts.
void pv_voice_drop_dict(const pv_dict_ops& ops, spk_instance* instance, pv_voice_dict& voice);

}  // namespace pv_bridge
