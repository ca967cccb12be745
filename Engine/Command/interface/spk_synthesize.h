// Synthesis of an instance's queue (spkSynthesize) and its parts: voice
// changes written into the text as annotations, the guard map carried
// through admission, one language run rendered, and PCM handed to the
// instance's callback.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Engine/Command/interface/spk_inline.h"
#include "Engine/Command/interface/spk_instance.h"

// A voice change: from this byte position of the joined text on, the
// voice of the item that starts there.
struct spk_voice_change {
  uint64_t position;
  spk_voice_block voice;
};

extern "C" {

// 1 when the result code (parameter 4096) is 0, else 0; also 0 for a null
// instance and for a call while the instance is busy.
int32_t spkSynthesize(spk_instance* instance);

// Renders one run with the thread's current worker; the result code.
int32_t synthesize_generic(spk_instance* instance, const char* text, uint64_t length,
                           const spk_index_item* index_items, uint64_t index_count,
                           const spk_control_item* control_items, uint64_t control_count, int32_t stop_snapshot,
                           int32_t admit, const unsigned char* guard_map);

// Splits the text at its language switches (which it blanks) and renders
// each run with a worker of its dialect, the annotations in force before
// it written in front; the result code of the first run that fails.
int32_t synthesize_languages(spk_instance* instance, char* text, uint64_t length, const unsigned char* literal,
                             const unsigned char* guard_map, int32_t admit, const spk_index_item* index_items,
                             uint64_t index_count, const spk_control_item* control_items, uint64_t control_count,
                             int32_t stop_snapshot);

// 1 when a text ends in a letter (ASCII, or one of Ä Ö Ü ß ä ö ü): the
// last run of a synthesis then gets a period, so that its last sentence is
// read as one that ends. The phonetic printout and the trace read such a
// text with the same period, since that is the text the voice speaks.
int32_t spk_ends_in_letter(const char* text, uint64_t length);
// 1 when the text holds a language-switch annotation outside literal bytes.
int32_t inline_language_commands(const char* text, uint64_t length, const unsigned char* literal);

// Writes an annotation for each value a change sets differently from the
// voice before it; text, length and guard map are replaced, index and
// control positions move with the text. 0, or -1 on a size overflow, an
// annotation too long for its field, or memory.
int32_t insert_voice_controls(char** text, uint64_t* length, const spk_voice_change* changes, uint64_t change_count,
                              const spk_voice_block* current, const uint64_t* position_map,
                              spk_index_item* index_items, uint64_t index_count, spk_control_item* control_items,
                              uint64_t control_count, unsigned char** guard_map);

// The guard map of an n-byte text for the m-byte text that positions map
// it to (one entry per byte and one behind the last; null: the same
// positions). A new map of m + 2 bytes (malloc), or null.
unsigned char* project_guards(const unsigned char* map, uint64_t n, uint64_t m, const uint64_t* positions);

// The PCM callback of the render: 0 all delivered, -1 stop.
int32_t send_pcm(void* send, const int16_t* samples, size_t count);
}

// What the cancel test of a check that runs before speaking compares: the
// instance's stop counter as it was when the synthesis began.
struct spk_preflight {
  spk_instance* instance;
  int32_t stop_snapshot;
};

extern "C" {
// The cancel test of such a check (context: an spk_preflight): 1 once a
// stop has come since the snapshot.
int32_t preflight_cancelled(void* context);
// Where the modelled German voice refused a text: the German annotator's
// result on it. A word no reading reaches (annotator -2), or a text that
// reads but lies outside the voice's repertoire (at the check's failing
// position), gives detail 3 at the start of the word; another annotator
// error gives detail 2 at the annotator's position.
int32_t diagnose_voice_rejection(spk_instance* instance, const char* text, uint64_t length, uint64_t queued_length,
                                 uint64_t failing_position, void* context);
}

struct kavro_german_span;
struct kavro_german_render_report;

// The modelled German voice's three entries as the German path calls them.
struct spk_german_voice_entries {
  int32_t (*sentence_spans)(const char* text, uint64_t length, kavro_german_span* spans, uint64_t capacity,
                            uint64_t* count, uint64_t* offset, int32_t (*cancel)(void*), void* context);
  int32_t (*render)(const char* text, size_t length, kavro_session* session, kavro_pcm_callback callback,
                    void* user, kavro_german_render_report* report);
  int32_t (*connected_index_sample)(const char* text, std::size_t length, uint64_t* position, uint64_t* sample,
                                    int32_t (*cancel)(void*), void* context);
};

namespace spk {
// Puts other entries in the voice's place on the calling thread (null: the
// voice's own) and returns the previous ones, which the caller puts back:
// the command interface's German path is tested on entries of known
// answers.
const spk_german_voice_entries* german_voice_scope(const spk_german_voice_entries* entries);
}  // namespace spk

extern "C" {
}
