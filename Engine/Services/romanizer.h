// The romanizer object and the romanizer manager of a synthesis thread.
//
// Japanese, Mandarin and Korean text passes through a romanizer: an object
// made by the language's own code that turns the script into the romanized
// text the rules read. Its first word points to a C-layout table of
// operations; the Mandarin and Korean romanizers carry the first 13 slots,
// the Japanese one all 24. Every argument list below is the one the whole
// system uses for that slot.
//
// The manager makes at most one romanizer per dialect, on first use, keeps
// the one for the language in force and forwards text, index marks,
// parameter text and control calls to it. For every other language it
// prepares the text itself: bytes go through a conversion table (a letter
// the language's program has no character for becomes its base letter),
// single line ends become spaces, and the characters the rules treat as
// special (backslash, caret, backquote, vertical bar) are escaped.
//
// With PVV_ROMTAP set, each call is traced to the file it names (read once
// per process; the file is created private to the user and never through a
// symbolic link). The trace holds the spoken text, hex-encoded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "Engine/Runtime/io/rvm_ini.h"
#include "Engine/Services/sync.h"

struct rz_romanizer;

// The first 13 slots, which every romanizer has.
struct rz_ops {
  void (*release)(rz_romanizer* self);
  int32_t (*addText)(rz_romanizer* self, const char* text, int32_t length, int32_t annotated);
  int32_t (*insertIndex)(rz_romanizer* self);
  // 2 when a sentence of romanized text is ready in *out.
  int32_t (*processSentence)(rz_romanizer* self, char** out, int32_t annotated);
  int32_t (*stop)(rz_romanizer* self);
  int32_t (*resume)(rz_romanizer* self);
  int32_t (*UCS2ToMBCS)(rz_romanizer* self, const uint16_t* text, char** out, int32_t size);
  int32_t (*setParam)(rz_romanizer* self, int32_t number, int32_t value);
  int32_t (*getParam)(rz_romanizer* self, int32_t number);
  void (*clearErrors)(rz_romanizer* self);
  int32_t (*progStatus)(rz_romanizer* self);
  void (*errorMessage)(rz_romanizer* self, char* destination);
  int32_t (*addParam)(rz_romanizer* self, const char* text, int32_t length);
};

// The full table; its first member is the 13-slot table, so a romanizer
// with the full table is used through the same first word.
struct rz_ops_full {
  rz_ops base;
  void* (*newDict)(rz_romanizer* self);
  void (*deleteDict)(rz_romanizer* self, void* dictionary);
  void (*setDict)(rz_romanizer* self, void* dictionary);
  int32_t (*loadDict)(rz_romanizer* self, void* dictionary, int32_t volume, const char* path);
  int32_t (*saveDict)(rz_romanizer* self, void* dictionary, int32_t volume, const char* path);
  int32_t (*lookupDictExt)(rz_romanizer* self, void* dictionary, int32_t volume, const char* key,
                           int32_t key_length, void* out1, void* out2, void* out3, int32_t code_set);
  int32_t (*updateDictExt)(rz_romanizer* self, void* dictionary, int32_t volume, const char* key,
                           int32_t key_length, const char* value, int32_t value_length, int32_t part_of_speech,
                           int32_t code_set);
  int32_t (*findFirstDictExt)(rz_romanizer* self, void* dictionary, int32_t ignored, void* out1, void* out2,
                              void* out3, void* out4, void* out5);
  int32_t (*findNextDictExt)(rz_romanizer* self, void* dictionary, int32_t ignored, void* out1, void* out2,
                             void* out3, void* out4, void* out5);
  int32_t (*mbcs2Rom)(rz_romanizer* self, const char* input, char** out);
  int32_t (*rom2Mbcs)(rz_romanizer* self, const char* input, char** out);
};
static_assert(sizeof(rz_ops) == 13 * sizeof(void*));
static_assert(sizeof(rz_ops_full) == 24 * sizeof(void*));

// A romanizer object: the operations word; the rest belongs to its maker.
struct rz_romanizer {
  const rz_ops* ops;
};

// A maker gets the directory of the running program (empty when unknown).
typedef rz_romanizer* (*pvv_rom_maker_fn)(const char* directory);

// What the manager asks of the synthesis thread that owns it.
struct rz_owner_ops {
  // Hands one piece of prepared text to the engine.
  int32_t (*addTextToEngine)(void* thread, const char* text, int32_t length);
  // Flushes the romanizer's remaining text into the engine.
  int32_t (*processRemaining)(void* thread);
  // 1 when the thread's engine is old-style (vertical bars are escaped).
  int32_t (*isOldEngine)(void* thread);
};

constexpr int kRzMajors = 18;
constexpr int kRzMinors = 2;

struct rz_manager {
  Mutex mutex;  // over romanizer creation and lookup
  ini_reader reader;
  rz_romanizer* current;
  int32_t mode;  // annotated flag of the pending text, or the last value of parameter 0
  rz_romanizer* cache[kRzMajors][kRzMinors];
  void* thread;
  const rz_owner_ops* owner;
  uint8_t major;
  uint8_t minor;
  const char* pending;
  char* output;
  int32_t pending_length;
  int32_t stopped;
};

// The byte map of text for languages without a romanizer.
extern const unsigned char ConversionTable[256];

extern "C" {

// Makers come with their languages: a language module registers its maker
// for its dialect. Only the dialects with a romanizer take one (6.0, 6.1,
// 8.0 and 10.0); 1 accepted, 0 refused.
int32_t pvv_rom_register_maker(int32_t major, int32_t minor, pvv_rom_maker_fn maker);
// The maker of a dialect, or null.
pvv_rom_maker_fn pvv_rom_maker(int32_t major, int32_t minor);
// 1 for the dialects a romanizer is available for (6.x, 8.0, 10.0, 11.x,
// 16.0), whether or not it has a maker.
int32_t rz_available(int32_t major, int32_t minor);

rz_manager* rz_ctor(void* memory, void* thread, const rz_owner_ops* owner);
void rz_dtor(rz_manager* m);
void rz_clear(rz_manager* m);
rz_romanizer* rz_getRom(rz_manager* m);
rz_romanizer* rz_getRomanizerInst(rz_manager* m, int32_t major, int32_t minor);

int32_t rz_addText(rz_manager* m, const char* text, int32_t length, int32_t annotated);
int32_t rz_addParam(rz_manager* m, const char* text, int32_t length);
int32_t rz_insertIndex(rz_manager* m);
// The length of the ready text in *out, 0 when none, -1 when the text
// could not be prepared (no memory).
int32_t rz_processSentence(rz_manager* m, char** out, int32_t annotated);
int32_t rz_processRemaining(rz_manager* m, char** out);
int32_t rzb_processSentence(rz_manager* m, char** out, int32_t annotated);
// Prepares text for a language without a romanizer into the manager's
// output buffer (*out). 0, or -2 without memory.
int32_t rz_processText(rz_manager* m, const char* text, int32_t length, int32_t annotated, char** out);
int32_t rz_setParam(rz_manager* m, int32_t number, int32_t value);
int32_t rz_stop(rz_manager* m);
int32_t rz_resume(rz_manager* m);
int32_t rz_UnicodeToMBCS(rz_manager* m, int32_t language, const uint16_t* text, char** out, int32_t size);
int32_t rm_UnicodeToMBCS(rz_manager* m, const uint16_t* text, char** out);
}

namespace pvv::rz {
// Opens the trace file: created with mode 0600, or an existing regular file
// of this user truncated; never through a symbolic link. Null on refusal.
std::FILE* open_tap_file(const char* path);
}  // namespace pvv::rz
