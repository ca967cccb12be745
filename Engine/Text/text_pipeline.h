// The per-request text pipeline: one language run of the caller's text
// made ready for the language's rule program.
//
// The run's UTF-8 text becomes the working text (input reading, voice-
// control rewriting), a words-per-minute prefix is put in front, presets
// are expanded, voice annotations become control marks, and the caller's
// index positions and parameter marks are mapped onto the working text.
// What the rule program then needs of generation and capture comes from
// the generation driver; kavro_text_pipeline_prepare stops before it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Engine/Render/kavro_render.h"  // kavro_render_voice, kavro_param_mark

// A voice control at a working-text position. Codes: 0 gender, 1 head
// size, 2 pitch baseline, 4 roughness, 5 breathiness, 7 volume, 8 rate code.
struct kavro_control_mark {
  int64_t position;
  int32_t value;
  int32_t code;
};
static_assert(sizeof(kavro_control_mark) == 16);

// An index position or parameter mark mapped onto the working text. The
// identifier is i for the i-th index position and (index count + j) for
// the j-th parameter mark; the kind is -2 for an index position of a
// Mandarin, Japanese or Korean run and -1 otherwise.
struct kavro_index_mark {
  int64_t position;
  int32_t identifier;
  int32_t kind;
};

// Where annotation_boundary continues.
struct kavro_boundary_state {
  std::size_t position;
};

// The prepared run. Everything here belongs to the caller, who releases it
// with kavro_text_pipeline_release.
struct kavro_pipeline_run {
  char* text;
  int64_t* offsets;  // one per byte and one behind the last
  std::size_t length;
  kavro_control_mark* controls;
  int64_t* control_sources;  // source offset of the annotation of each control
  std::size_t control_count;
  kavro_index_mark* marks;  // index positions and parameter marks, merged
  std::size_t mark_count;
  int64_t* positions;  // capture positions: index positions, then parameter marks
  int32_t pitch;       // the pitch in force: 0..100 or 1000 + Hz
  int32_t pitch_dial;  // 65 for a pitch in Hz, else the pitch
  int32_t hz;          // controls drive the voice
  int32_t wpm_any;     // the text holds a words-per-minute annotation
  int32_t wpm_slow;    // ... one with a value below 5
  int32_t controls_extracted;
  int32_t pause_callback;  // the trailing pause is trimmed (pause mode)
  int32_t volume;          // initial volume of the request: 100 when controls were extracted
  int32_t voice[8];        // the request's initial voice: gender, head size, pitch dial,
                           // fluctuation, roughness, breathiness, speed, volume
  kavro_control* control_slots;  // the capture's room for the controls (one per control mark)
};

extern "C" {

// The steps of the pipeline before generation. 0 done; -1 bad argument, a
// text the input steps reject or a marker out of range; -3 memory or a
// failed input step. On failure nothing is left in run.
int kavro_text_pipeline_prepare(int32_t dialect, const char* text, std::size_t length, int voice_tags,
                                int32_t volume, int32_t words_per_minute, const kavro_render_voice* voice,
                                const int64_t* index_positions, std::size_t index_count,
                                const kavro_param_mark* marks, std::size_t mark_count, kavro_pipeline_run* run);
void kavro_text_pipeline_release(kavro_pipeline_run* run);

// Fills the capture, its render state and PCM sink for a prepared run, as
// generation and the render loop take them. The records point into run,
// voice, marks and session, which must outlive them.
void kavro_text_pipeline_capture(const kavro_pipeline_run* run, int32_t dialect, int32_t volume, int32_t grid_switch,
                                 const kavro_render_voice* voice, const kavro_param_mark* marks,
                                 std::size_t mark_count, std::size_t index_count, kavro_session* session,
                                 kavro_pcm_callback pcm, kavro_index_callback index, void* context,
                                 kavro_capture* capture, kavro_render_state* state);

// The working-text position for a source offset: the word boundary at or
// after the byte that came from it (see the .cpp).
std::size_t annotation_boundary(const char* text, std::size_t length, const int64_t* offsets, int64_t wanted,
                                kavro_boundary_state* state);
}
