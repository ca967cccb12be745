// The engine's user pronunciation dictionaries.
//
// A dictionary set has three volumes (0 main, 1 root, 2 abbreviations), each
// a string hash table from a key (a word as the input letters spell it) to a
// translation (the text that replaces it). Sets are filled from dictionary
// text ("key TAB translation LF" lines, Windows-1252) in files or in memory,
// saved, updated entry by entry and looked up. For compiled dictionaries the
// main and root volumes are run through the language's own conversion and
// frozen into a sorted lexical table, the resolver, which needs no hashing
// and no allocation to search.
//
// The chart-side operations (the lookup that replaces a word's letters in
// the input stream, and the one that puts the looked-up word back) are thin
// wrappers over the ud_* core below: the core picks the volume, keeps the
// last key and last hit, folds keys and applies the text scope; the chart
// side only checks synchronisation, extracts the word and edits the chart.
//
// What the dictionaries need of a language instance (its current-dictionary
// slot, the input-stream marker, the letter test, its language) comes through
// rvm_dict_services, which the instance layer installs once.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "Engine/Runtime/memory/pvv_dynabuf.h"

struct rvm_lang;
struct kavro61_worker;
struct rvm_dict_set;

namespace rvm_dict {
constexpr int kVolumes = 3;             // main, root, abbreviations
constexpr int kMain = 0;
constexpr int kRoot = 1;
constexpr int kAbbreviations = 2;
constexpr std::size_t kMaxPath = 263;   // characters of a dictionary path
constexpr std::size_t kMaxKey = 128;
constexpr std::size_t kMaxTranslation = 512;
constexpr std::size_t kLineBuffer = 704;  // a line, its line feed included, fits in 703 bytes
constexpr std::size_t kMaxMemoryText = 8388608;  // 8 MiB of dictionary text in memory
constexpr std::size_t kMaxOverlayValue = 4096;
constexpr int32_t kCompileBuffer = 513;
constexpr int32_t kDefaultBuckets = 256;
constexpr unsigned char kNoInputStream = 255;

// Answers of the set operations.
constexpr int kOk = 0;
constexpr int kBadFile = 1;     // bad path, file or argument
constexpr int kNoMemory = 2;
constexpr int kNoStream = 3;    // setUserDictInputStream
constexpr int kAtEnd = 4;       // ds_findFirst / ds_findNext
// Answers of the chart lookup.
constexpr int kNoTable = 2;
constexpr int kNotApplied = 3;  // positions not synchronised, or the chart edit failed
constexpr int kNotFound = 5;
}  // namespace rvm_dict

// One volume: a hash table of arena strings.
struct rvm_dict_volume {
  char path[264];      // the path it was loaded from
  HashTable* table;    // null until the first load or update
  int32_t state;       // 0 no table, 1 table made, 2 entries changed
  HashIter iter;       // ds_findFirst / ds_findNext
  int32_t iter_live;   // 0 once the table changed under the iterator
  char last_key[129];  // the word of the volume's last chart lookup
};

// One entry of the resolver (and of an overlay list): texts with lengths.
struct rvm_dict_entry {
  const char* key;
  int32_t key_length;
  const char* text;
  int32_t text_length;
};

// The compiled lexical table. Entries [0, exact) come from the compiled
// main volume with keys as written, the rest from the compiled root volume
// with keys in lower case; each part is sorted byte-wise by key. The first
// two words are the lookup callback pair (user data, function).
struct rvm_dict_resolver {
  rvm_dict_resolver* self;
  const rvm_dict_entry* (*lookup)(const rvm_dict_resolver* resolver, const char* word, int32_t length);
  rvm_dict_entry* entries;
  char* pool;  // every key and translation, each with its terminator
  int32_t total;
  int32_t exact;
  // Resolvers are handed to driver code that may release them on another
  // thread than the one that made them.
  std::atomic<int32_t> references;
};

struct rvm_dict_set {
  rvm_dict_volume* volumes[rvm_dict::kVolumes];
  rvm_dict_set** attached_slot;  // the current-dictionary slot of the instance
  void* instance;
  uint8_t construction_error;    // 0, or 2 when a volume could not be made
  rvm_dict_volume* compiled_root;
  rvm_dict_volume* compiled_main;
  rvm_dict_volume* overlay;
  rvm_dict_volume* last_hit[rvm_dict::kVolumes];
  rvm_dict_resolver* resolver;
};

// A list of overlay entries (key and value texts with their lengths).
struct kavro61_dictionary_list {
  int32_t count;
  const rvm_dict_entry* entries;
};

// What the dictionaries use of a language instance. Every function gets
// the instance that a set was made for.
struct rvm_dict_services {
  // The instance's current-dictionary slot (in its synthesizer record).
  rvm_dict_set** (*current_slot)(void* instance);
  // The instance's input-stream marker byte (255 until it is set).
  unsigned char* (*input_marker)(void* instance);
  // The number of the stream with this name, or -1.
  int (*stream_by_name)(void* instance, const char* name);
  // 1 when the stream's tokens are single letters.
  int (*single_letter_stream)(void* instance, int stream);
  // 1 when the one-character text c selects a value of the stream's first
  // field.
  int (*is_letter)(void* instance, int stream, unsigned char c);
  // The instance's language (made the language in force while parsing).
  const rvm_lang* (*language)(void* instance);
};

// A token of a word as a folding lookup sees it.
struct rvm_dict_fold_token {
  int32_t word_mark;  // fourth field: 1 on a letter of a word
  int32_t case_mark;  // second field: 2 on a capital
};

// What a folding lookup knows of the word's tokens.
struct rvm_dict_fold {
  int32_t input_stream;  // folding applies only when this is stream 1
  const rvm_dict_fold_token* tokens;
  int32_t count;
};

// Chart-side lookup through one volume: answers 0 when it replaced the
// word by the volume's translation (see ud_findTranslation).
using rvm_dict_translate_fn = int (*)(void* context, rvm_dict_volume* volume, int fold);
// Compilation of one translation: answers non-zero when it wrote the
// compiled, NUL-terminated translation into out (size bytes); pass 0 main,
// 1 root.
using rvm_dict_convert_fn = int (*)(kavro61_worker* worker, const char* translation, char* out, int32_t size,
                                    int32_t pass);
// A rule run under a dictionary scope: (instance, its arena offset, start, end).
using rvm_dict_rule_fn = int (*)(void* instance, uint32_t offset, void* start, void* end);

extern "C" {

// Installs the instance layer's services (once, before sets are made);
// null removes them.
void rvm_dict_use_services(const rvm_dict_services* services);

// Sets and volumes.
void ds_ctor(rvm_dict_set* set, void* instance);
void ds_dtor(rvm_dict_set* set);
int ds_failed(const rvm_dict_set* set);
int ds_load(rvm_dict_set* set, int32_t volume, const char* path);
int ds_save(rvm_dict_set* set, int32_t volume, const char* path);
int ds_updateEntry(rvm_dict_set* set, int32_t volume, const char* key, const char* translation);
int ds_findFirst(rvm_dict_set* set, int32_t volume, const char** key, const char** translation);
int ds_findNext(rvm_dict_set* set, int32_t volume, const char** key, const char** translation);
const char* ds_lookup(rvm_dict_set* set, int32_t volume, const char* key);
// Lets a volume that grows entry by entry keep short bucket chains: with
// more than two entries per bucket for this count, its table is spread
// over 2 x entries + 1 buckets. Nothing is looked up differently.
void ds_reserve(rvm_dict_set* set, int32_t volume, uint64_t entries);

rvm_dict_set* getCurrentUserDict(void* instance);
void setCurrentUserDict(void* instance, rvm_dict_set* set);
int setUserDictInputStream(void* instance, const char* name);

// The dictionary half of a chart lookup (lookup_and_translate). The chart
// side answers 2 itself when ud_volumeHasTable is 0 and 3 when the two
// positions are not synchronised in the input stream; then it extracts the
// word (the input tokens' text between the positions, at most 128
// characters) and calls this. With fold (null: none) the key is rebuilt
// from the word's letters and the tokens' marks. On 0 *translation is the
// text to insert: the chart side deletes the input tokens between the
// positions, sets the chart-changed flag, inserts the translation as letters
// before the right position and, when that worked, calls ud_countHit()
// (else it answers 3). in_force is the instance's set in force.
int ud_volumeHasTable(const rvm_dict_volume* volume);
int ud_findTranslation(rvm_dict_volume* volume, const rvm_dict_set* in_force, const char* word,
                       const rvm_dict_fold* fold, const char** translation);
void ud_countHit();

// The volume choice of callUserDictLookup: translate is the chart-side
// lookup bound to the rule's two positions. 0 replaced, 1 not.
int ud_ruleLookup(rvm_dict_set* set, int32_t index, rvm_dict_translate_fn translate, void* context);
// The text that callInsertLastDictString puts back between the positions,
// or null when there is none (the rule then answers 1).
const char* ud_lastDictString(const rvm_dict_set* set, int32_t index);

// Dictionary text of the generation driver.
int kavro61_dictionary_read_data(rvm_dict_set* set, int32_t volume, const char* text, std::size_t length);
int kavro61_dictionary_read(rvm_dict_set* set, int32_t volume, std::FILE* file, std::size_t length);
int kavro61_dictionary_attach(rvm_dict_set* set, void* instance);
void kavro61_dictionary_detach(rvm_dict_set* set, void* instance);
int kavro61_dictionary_set_overlay(rvm_dict_set* set, const kavro61_dictionary_list* list);
int kavro61_dictionary_compile_words(rvm_dict_set* set, kavro61_worker* worker, rvm_dict_convert_fn convert,
                                     int with_root);
const rvm_dict_entry* kavro61_dictionary_find_lexical(const rvm_dict_set* set, const char* word, int32_t length);
int kavro61_dictionary_contains_lexical(const rvm_dict_set* set, const char* word, int32_t length);
rvm_dict_resolver* kavro61_dictionary_resolver_data(const rvm_dict_set* set);
void kavro61_dictionary_resolver_release(rvm_dict_resolver* resolver);
int kavro61_dictionary_word_lookup(void* instance, uint32_t offset, void* start, void* end, rvm_dict_rule_fn rule);
int kavro61_dictionary_text_scope(int flag);

const rvm_dict_entry* lexical_find(const rvm_dict_resolver* resolver, const char* word, int32_t length);
}
