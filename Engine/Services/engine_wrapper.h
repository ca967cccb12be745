// The engine wrapper and the engine commands.
//
// A language instance is driven through an engine wrapper: a small
// reference-counted object whose 45-slot operation table carries every
// engine command. Each command makes the wrapper's language the language
// in force of the calling thread, calls the matching engine command
// (es_engsyn*) on the instance and restores the previous language, so
// nested commands of different languages on one thread are safe.
//
// The engine commands run the language's entry points and record their
// outcome in the instance's engine error word:
//   -1 no input link          -2 link data or memory
//   -3 entry point failed or rule error
//   -4 start failed or repeated   -5 end repeated
//   -7 abort requested        -8 busy (reentrant processing)
// and answer 1 when the code is non-zero after the call, else 0.
//
// The wrapper keeps two latches: the failure latch (construction failed,
// or a command answered 1; commands then do not run and answer 1; only
// flush clears it) and the abort latch (the last flush request; while set
// commands answer 0 whatever happened).
//
// Engine data is the per-dialect record that the engine registry of a
// synthesis thread keeps: it owns the dialect's wrapper, or none when the
// dialect's start failed.
#pragma once

#include <atomic>
#include <cstdint>

#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Services/arena_object.h"
#include "Engine/Services/registry.h"

struct EngineWrapper;

// The operation table, in slot order. Slots 42-44 are empty: calling one
// is a fatal error.
struct vtbl_enginewrapper {
  int32_t (*queryInterface)(EngineWrapper* w, int32_t kind, EngineWrapper** out);      // 0
  int32_t (*addRef)(EngineWrapper* w);                                                   // 1
  int32_t (*release)(EngineWrapper* w);                                                  // 2
  int32_t (*start)(EngineWrapper* w);                                                    // 3
  int32_t (*end)(EngineWrapper* w);                                                      // 4
  int32_t (*processSentences)(EngineWrapper* w, const char* text);                      // 5
  int32_t (*processRemaining)(EngineWrapper* w, const char* text);                      // 6
  int32_t (*getLastError)(EngineWrapper* w, int32_t* first, int32_t* second);           // 7
  int32_t (*restart)(EngineWrapper* w);                                                  // 8
  int32_t (*readPhonemes)(EngineWrapper* w, char* buffer, uint32_t size, uint32_t* length);      // 9
  int32_t (*readErrorMessage)(EngineWrapper* w, char* buffer, uint32_t size, uint32_t* length);  // 10
  int32_t (*flush)(EngineWrapper* w, int32_t abort);                                     // 11
  int32_t (*clearInput)(EngineWrapper* w);                                               // 12
  int32_t (*setAbort)(EngineWrapper* w);                                                 // 13
  int32_t (*outputPlaying)(EngineWrapper* w);                                            // 14
  int32_t (*pause)(EngineWrapper* w);                                                    // 15
  int32_t (*setSynthToNamedFile)(EngineWrapper* w, const char* name);                   // 16
  int32_t (*setSynthToCallback)(EngineWrapper* w, rvm_sample_callback callback, void* data);       // 17
  int32_t (*setDurationCallback)(EngineWrapper* w, rvm_duration_callback callback, void* data);    // 18
  int32_t (*registerWordCallback)(EngineWrapper* w, rvm_generic_fn callback, void* data);          // 19
  int32_t (*registerIndexCallback)(EngineWrapper* w, rvm_index_callback callback, void* data);     // 20
  int32_t (*registerPhonemeCallback)(EngineWrapper* w, rvm_phoneme_callback callback, void* data); // 21
  int32_t (*registerAnnoCallback)(EngineWrapper* w, rvm_generic_fn callback, void* data);          // 22
  int32_t (*insertSynthesisIndex)(EngineWrapper* w, int32_t value);                     // 23
  int32_t (*insertDelayedSynthesisIndex)(EngineWrapper* w, int32_t value, int32_t delay);  // 24
  int32_t (*wantPhonemeIndices)(EngineWrapper* w, int32_t flag);                        // 25
  int32_t (*close)(EngineWrapper* w);                                                    // 26
  rvm_dict_set* (*newDict)(EngineWrapper* w);                                            // 27
  rvm_dict_set* (*getDict)(EngineWrapper* w);                                            // 28
  int32_t (*setDict)(EngineWrapper* w, rvm_dict_set* set);                              // 29
  int32_t (*deleteDict)(EngineWrapper* w, rvm_dict_set* set);                           // 30
  int32_t (*loadDict)(EngineWrapper* w, rvm_dict_set* set, int32_t volume, const char* path);  // 31
  int32_t (*saveDict)(EngineWrapper* w, rvm_dict_set* set, int32_t volume, const char* path);  // 32
  int32_t (*updateDict)(EngineWrapper* w, rvm_dict_set* set, int32_t volume, const char* key,
                        const char* value);                                              // 33
  int32_t (*dictFindFirst)(EngineWrapper* w, rvm_dict_set* set, int32_t volume, const char** key,
                           const char** value);                                          // 34
  int32_t (*dictFindNext)(EngineWrapper* w, rvm_dict_set* set, int32_t volume, const char** key,
                          const char** value);                                           // 35
  const char* (*dictLookup)(EngineWrapper* w, rvm_dict_set* set, int32_t volume, const char* key);  // 36
  int32_t (*registerWordIndexCallback)(EngineWrapper* w, rvm_generic_fn callback, void* data);     // 37
  int32_t (*registerUserIndexCallback)(EngineWrapper* w, rvm_generic_fn callback, void* data);     // 38
  int32_t (*registerEnhancedSPRCallback)(EngineWrapper* w, rvm_generic_fn callback, void* data);   // 39
  int32_t (*registerVoiceCallback)(EngineWrapper* w, rvm_generic_fn callback, void* data);         // 40
  int32_t (*readConSprs)(EngineWrapper* w, char* buffer, uint32_t size, uint32_t* length);         // 41
  void (*empty42)(EngineWrapper* w);
  void (*empty43)(EngineWrapper* w);
  void (*empty44)(EngineWrapper* w);
};
static_assert(sizeof(vtbl_enginewrapper) == 45 * sizeof(void*));

struct EngineWrapper : pvv::ArenaObject {
  const vtbl_enginewrapper* ops;
  int32_t refs;
  void* instance;  // made for the language in force at construction; null when that failed
  // Latches; a stop on another thread sets them while a command runs.
  std::atomic<int32_t> failure;
  std::atomic<int32_t> abort;
};

extern "C" {

extern const vtbl_enginewrapper vtbl_enginewrapper_table;

// The factory: kinds 1 and 2 make a wrapper (for the language in force)
// and take one reference; other kinds set *out to null. 1 when *out was
// filled.
int32_t getObject(int32_t kind, EngineWrapper** out);
EngineWrapper* ew_ctor();
// The wrapper's language instance; null for a null wrapper.
void* ew_machine(const EngineWrapper* w);

// The engine error word of an instance.
void setEngsynError(void* instance, int32_t code);
int32_t getEngsynError(void* instance);
int32_t checkEngsynError(void* instance);
void resetEngsynError(void* instance);
void getEngsynErrorRange(void* instance, int32_t* first, int32_t* second);
int32_t errorIgnore();

// Engine commands. Buffers of the read commands hold size + 1 bytes.
int32_t es_engsynStart(void* instance);
int32_t es_engsynEnd(void* instance);
int32_t es_engsynRestart(void* instance);
int32_t es_engsynProcessSentences(void* instance, const char* text);
int32_t es_engsynProcessRemaining(void* instance, const char* text);
int32_t es_engsynClearInput(void* instance);
int32_t es_engsynFlush(void* instance, int32_t abort);
int32_t es_engsynSetAbort(void* instance);
int32_t es_engsynClose(void* instance);
int32_t es_engsynGetLastError(void* instance, int32_t* first, int32_t* second);
int32_t es_engsynReadPhonemes(void* instance, char* buffer, uint32_t size, uint32_t* length);
int32_t es_engsynReadConSprs(void* instance, char* buffer, uint32_t size, uint32_t* length);
int32_t es_engsynReadErrorMessage(void* instance, char* buffer, uint32_t size, uint32_t* length);
int32_t es_engsynOutputPlaying(void* instance);
int32_t es_engsynPause(void* instance);
int32_t es_engsynSetSynthToNamedFile(void* instance, const char* name);
int32_t es_engsynSetSynthToCallback(void* instance, rvm_sample_callback callback, void* data);
int32_t es_engsynInsertSynthesisIndex(void* instance, int32_t value);
// The device layer places indices by its own clock; the delay is not used.
int32_t es_engsynInsertDelayedSynthesisIndex(void* instance, int32_t value, int32_t delay);
int32_t es_engsynWantPhonemeIndices(void* instance, int32_t flag);
int32_t es_engsynRegisterWordCallback(void* instance, rvm_generic_fn callback, void* data);
int32_t es_engsynRegisterWordIndexCallback(void* instance, rvm_generic_fn callback, void* data);
int32_t es_engsynRegisterUserIndexCallback(void* instance, rvm_generic_fn callback, void* data);
int32_t es_engsynRegisterAnnoCallback(void* instance, rvm_generic_fn callback, void* data);
int32_t es_engsynRegisterEnhancedSPRCallback(void* instance, rvm_generic_fn callback, void* data);
int32_t es_engsynRegisterVoiceCallback(void* instance, rvm_generic_fn callback, void* data);
int32_t es_engsynRegisterIndexCallback(void* instance, rvm_index_callback callback, void* data);
int32_t es_engsynRegisterPhonemeCallback(void* instance, rvm_phoneme_callback callback, void* data);
int32_t es_engsynSetDurationCallback(void* instance, rvm_duration_callback callback, void* data);

// Dictionaries. Calls with a null set (or path, or key) answer 3.
rvm_dict_set* es_engsynNewDict(void* instance);
int32_t es_engsynDeleteDict(void* instance, rvm_dict_set* set);
rvm_dict_set* es_engsynGetDict(void* instance);
int32_t es_engsynSetDict(void* instance, rvm_dict_set* set);
int32_t es_engsynLoadDict(void* instance, rvm_dict_set* set, int32_t volume, const char* path);
int32_t es_engsynSaveDict(void* instance, rvm_dict_set* set, int32_t volume, const char* path);
int32_t es_engsynUpdateDict(void* instance, rvm_dict_set* set, int32_t volume, const char* key, const char* value);
int32_t es_engsynDictFindFirst(void* instance, rvm_dict_set* set, int32_t volume, const char** key,
                               const char** value);
int32_t es_engsynDictFindNext(void* instance, rvm_dict_set* set, int32_t volume, const char** key,
                              const char** value);
const char* es_engsynDictLookup(void* instance, rvm_dict_set* set, int32_t volume, const char* key);
}

// ---- Engine data ----

struct EngineData;

struct vtbl_enginelistdata {
  void (*ph_listDataDestroy)(void* record, int32_t flags);
};
struct vtbl_enginedata {
  // Closes and releases the wrapper; frees the record when bit 0 of flags
  // is set.
  void (*ed_deleteItself)(EngineData* record, int32_t flags);
};

// The registry fills the callback flags when it stores the record, and
// destroying the record through the registry closes and releases the
// wrapper.
struct EngineData : RegistryObject {
  ~EngineData() override;
  const vtbl_enginedata* ops;
  EngineWrapper* wrapper;  // owned; null when the dialect's start failed
  int32_t (*factory)(int32_t kind, EngineWrapper** out);
  int32_t reserved[4];
};

extern "C" {
extern const vtbl_enginedata vtbl_enginedata_table;
void ed_deleteItself(EngineData* record, int32_t flags);
// Makes the engine data of a language: with the language in force for the
// duration, a wrapper from getObject(2), started (slot 3); when the start
// answers non-zero the wrapper is closed (slot 26) and released (slot 2)
// and the record keeps none. Null only when the record cannot be made.
EngineData* ed_create(const rvm_lang* language);
}
