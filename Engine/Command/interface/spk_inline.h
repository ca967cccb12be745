// Inline annotations as synthesis follows them through a text (the
// language-control state), and the index replies to the message callback.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Engine/Render/kavro_render.h"
#include "Engine/Text/inline_tag.h"

struct spk_instance;

// The voice and text controls in force at a point of the text, so that a
// language run can start with the annotations that were in force before it.
struct spk_language_state {
  int32_t pitch, speed, volume, fluctuation;
  int32_t zero[3];
  int32_t gender, head_size, roughness, breathiness;
  int32_t flags;  // bit 0 gender, 1 head size, 2 pitch, 3 fluctuation, 4 roughness,
                  // 5 breathiness, 6 speed, 7 volume: the field holds a value to repeat
  int32_t text_mode;
  int32_t emphasis;      // 0 none, 1 for "00", 2..6 for the digits 0..4
  int32_t dictionary;    // dictionary annotation + 1, 0 none
  int32_t phrase;        // phrase prediction + 1, 0 none
  int32_t words_per_minute;  // 0 none
};

// A pitch-baseline value that takes effect at a byte position of the text.
struct spk_control_item {
  uint64_t position;
  int32_t value;
  int32_t zero;
};

// An index reply due when speech reaches a byte position.
struct spk_index_item {
  uint64_t position;
  int32_t value;
  int32_t zero;
};

// A boundary the renderer leaves pending: the text position reached once
// the sample total is delivered.
struct spk_pending_boundary {
  uint64_t position;
  uint64_t sample_total;
};

// The user data of the two render callbacks of one synthesis.
struct spk_send {
  spk_instance* instance;
  kavro_session* session;
  int32_t aborted;  // 1 when the callback answered 2 or an index reply failed with -5
  const spk_index_item* index_items;
  uint64_t index_count;
  uint64_t* cursor;  // next index item
  spk_pending_boundary* pending;
  uint64_t delivered;
  int32_t volume_upstream;
  kavro_equalizer equalizer;
  int32_t equalizer_ready;
  uint64_t pending_samples;  // samples already placed in the caller's buffer
};

extern "C" {

spk_language_state* language_control(spk_language_state* state, const kavro_inline_tag* tag);

// Moves the state over text[from, to): control items (positions
// ascending) from *b up to c set the pitch when their position is reached,
// annotations outside literal bytes apply, and letters and digits end an
// emphasis.
void language_advance(spk_language_state* state, const char* text, uint64_t length, const unsigned char* literal,
                      uint64_t from, uint64_t to, const spk_control_item* controls, uint64_t* b, uint64_t c);

// 0 delivered, -5 aborted by the callback, 1 stopped or no live session.
int32_t send_index(spk_instance* instance, int32_t value);
// 0 delivered, -1 not delivered (also for a number beyond the index list).
int32_t send_generic_index(void* send, int32_t k);
}

namespace spk {

// The annotation at text[pos] as synthesis reads it: none when the
// backquote is escaped or the annotation covers a literal byte.
kavro_inline_tag tag_at(const char* text, uint64_t length, const unsigned char* literal, uint64_t pos);
// The same, read as the voice applies the annotation (capped past its
// limit, text mode 3; pv::text::inline_control_read).
kavro_inline_tag applied_tag_at(const char* text, uint64_t length, const unsigned char* literal, uint64_t pos);

// Whether the session still renders the request it was reset for.
bool session_alive(const kavro_session* session);

}  // namespace spk
