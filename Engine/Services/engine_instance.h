// The engine instance: the layer between the command handle and the
// synthesis side of one dialect. It owns the synthesis side, the app queue
// through which the synthesis side reports back, the parameter state and
// the state of the text front. Every api_* operation forwards to exactly
// one operation below it and answers that operation's code unchanged.
#pragma once

#include <cstdint>

#include "Engine/Services/messages.h"
#include "Engine/Services/param_state.h"
#include "Engine/Services/synth_side.h"

class FilterManager;

struct tf_state {
  SynthSide* thread;
  es_state* state;
};

// Audio format record handed down for device output (a sample buffer
// record uses the first three fields).
struct audio_format {
  int32_t kind;
  int32_t rate;  // Hz
  int64_t zero;
  const char* deviceName;
  int32_t settings[4];
};

struct EngineInstance : pvv::ArenaObject {
  SynthSide* thread = nullptr;
  AppQueue app;
  es_state state{};
  tf_state front{};
  int32_t result = 0;
};

int32_t api_new(EngineInstance** out, uint32_t language);
int32_t api_delete(EngineInstance* instance);
int32_t api_reset(EngineInstance* instance, uint32_t language);

int32_t api_add_text(EngineInstance* instance, char* text, int32_t length, int32_t reserved, int32_t annotated,
                     int32_t zero);
int32_t api_set_param(EngineInstance* instance, int32_t kind, int32_t number, int32_t value, int32_t extra = 0);
int32_t api_get_param(EngineInstance* instance, int32_t kind, int32_t number, int32_t* out);
int32_t api_insert_index(EngineInstance* instance, int32_t value);
int32_t api_block(EngineInstance* instance);
int32_t api_unblock(EngineInstance* instance);
int32_t api_synthesize(EngineInstance* instance);
int32_t api_synchronize(EngineInstance* instance);
int32_t api_stop(EngineInstance* instance);
int32_t api_register_callback(EngineInstance* instance, st_callback callback, void* data, int32_t a, int32_t b);
int32_t api_register_samples(EngineInstance* instance, int16_t* buffer, int32_t bytes, audio_format* format);
int32_t api_register_phonemes(EngineInstance* instance, void* buffer, int32_t size);
int32_t api_new_audio_format(EngineInstance* instance, audio_format* format);
int32_t api_delete_audio_format(EngineInstance* instance);
int32_t api_new_filter(EngineInstance* instance, uint32_t language, int32_t id, void** out);
int32_t api_activate_filter(EngineInstance* instance, void* filter);
int32_t api_get_available_filters(EngineInstance* instance, uint32_t language, int32_t* ids, int32_t* count);
int32_t api_get_filter_description(EngineInstance* instance, uint32_t language, int32_t id, char* out);
FilterManager* api_get_filter_mngr(EngineInstance* instance);
void* api_get_rom_mngr(EngineInstance* instance);

// The filter front.
int32_t tf_addText(tf_state* front, char* text, int32_t length, int32_t reserved, int32_t annotated, int32_t zero,
                   es_state* state, SynthSide* thread);
int32_t runThroughFilters(tf_state* front, const char* from, const char* to, int32_t annotated);
// Reads the annotation at a backquote: the characters it occupies (0 when
// nothing was recognised), its type, value and extra word. Types 30..32
// hand out an arena copy of their word as value (the caller frees it).
void tf_annotations(const char* text, int32_t* length, int32_t* type, int32_t* value, int32_t* extra);
// 1 for the dialects whose bytes above 128 start two-byte characters.
int tf_isDoubleByte(uint32_t language);
