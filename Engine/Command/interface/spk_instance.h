// The spk command interface: one synthesizer for one dialect, with its
// numbered parameters, seventeen voice slots, two render sessions, a
// message callback and output buffer, a text queue and the status words
// that every spk call reports into.
//
// Results: calls answer 1 (or the instance) for success and 0 (or null)
// for failure; parameter getters and setters answer the value or -1. Every
// failure on a live instance is also recorded in `status` (OR of all) and
// `last_status`: 2 memory, 16 engine or session failure, 32 no callback or
// output buffer, 128 bad argument or refused text, 2048 a call made while
// the instance is synthesizing (from inside its own message callback).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "Engine/Command/generation/kavro61_worker.h"
#include "Engine/Text/voice_controls.h"

struct kavro_session;
struct spk_instance;

// Message callback: (instance, message, value, user data). Messages: 0 a
// block of samples in the output buffer (value = count), 2 an index reply
// (value = index). Answer 1 to go on, 2 to abort, 0 to be asked again.
typedef int32_t (*spk_message_callback)(spk_instance* instance, int32_t message, int32_t value, void* user_data);

enum : int32_t {
  SPK_STATUS_MEMORY = 2,
  SPK_STATUS_ENGINE = 16,
  SPK_STATUS_NO_OUTPUT = 32,
  SPK_STATUS_BAD_ARGUMENT = 128,
  SPK_STATUS_BUSY = 2048,
};

// The voice of the instance when a text item was queued.
struct spk_voice_block {
  int32_t gender, head_size, pitch, fluctuation, roughness, breathiness, speed, volume;
  int32_t alt_speed, alt_pitch, alt_volume;
  int32_t pitch_hz;          // the active voice's real-world pitch, 0 when none is held
  int32_t words_per_minute;
  int32_t selection;         // bit 0 speed, 1 pitch, 2 fluctuation, 3 volume selected
};

struct spk_text_item {
  char* text;  // owned, UTF-8, terminated
  uint64_t length;
  int32_t index_value, index_flag;
  int32_t control_value, control_flag;
  int32_t admit;    // the text must pass Unicode admission
  int32_t literal;  // annotations in this text are not read
  int32_t guard;    // the text is marked in the guard map of the text inputs
  spk_voice_block voice;
  int32_t zero;
};

struct spk_equalizer_band {
  int32_t on, hz, gain, width;
};

struct spk_instance {
  kavro_session* output_session;  // at the output rate; no synthesis renders in it
  kavro_session* text_session;    // where synthesis renders; exchanged under `lock`
  kavro61_worker* worker;         // the dialect's worker; made lazily
  char* dict_dir;                 // handed to new workers; owned
  kavro61_overlay overlay;         // German long-word overlay slot
  void* overlay_storage;          // non-null when the slot is filled
  unsigned char overlay_reserved[8];
  void* overlay_names;
  const void* overlay_token;
  std::atomic<int32_t> busy;        // 1 while synthesizing
  std::atomic<int32_t> stop_count;  // a change stops a running synthesis
  std::atomic<int32_t> lock;        // spin lock, 0 free
  std::atomic<int32_t> last_index;  // last index replied
  std::atomic<int32_t> paused;      // non-zero holds message delivery
  std::atomic<int32_t> status;
  std::atomic<int32_t> last_status;
  spk_message_callback callback;
  void* user_data;
  int16_t* out_buffer;
  int32_t out_size;  // samples
  int32_t rate_code;                // 5
  int32_t synth_mode;               // 0
  int32_t generic_path;             // 4099
  int32_t alt_speed;                // 4100
  int32_t alt_pitch;                // 4101
  int32_t alt_volume;               // 4102
  int32_t speed;                    // 4103
  int32_t words_per_minute;         // 4119
  int32_t pitch;                    // 4104
  int32_t fluctuation;              // 4105
  int32_t volume;                   // 4106
  int32_t speed_set, pitch_set, fluctuation_set, volume_set;
  int32_t annotations;              // 1
  int32_t annotations_now;          // 4107
  int32_t dictionary_off;           // 3
  int32_t phrase_prediction;        // 11
  int32_t question_test_off;        // 4117
  int32_t mellow;                   // 4118
  int32_t rules_option;             // 4123
  int32_t segment_switches[2];      // 4124, 4125
  int32_t tone_bass, tone_mid, tone_treble;  // 4120-4122, dB + 12
  spk_equalizer_band bands[5];      // 4128 + 4k + j
  int32_t pause_mode;               // 4108
  int32_t head_size;                // 4109
  int32_t roughness;                // 4110
  int32_t breathiness;              // 4111
  int32_t gender;                   // 4112
  int32_t glide[3];                 // 4114-4116
  int32_t dialect;                  // in force
  int32_t dialect_arg;              // 9; bit 0x800: text and voice names in UTF-16LE
  int32_t literal_text;             // 2
  int32_t real_world_units;         // 8
  int32_t voices[16][8];            // slots 1..16
  char voice_names[17][120];
  int32_t real_world[17][8];
  int32_t real_world_held[17];      // bit k: parameter k holds a real-world value
  void* dict_list;
  void* dict_active;
  void* dict_by_language[15];
  int32_t param_4113;               // 4113
  int32_t error;
  int32_t last_code;                // 4096
  int32_t detail;                   // 4098
  int32_t error_position;           // 4097
  spk_text_item* queue;
  uint64_t queue_count;
  uint64_t queue_capacity;
  void* owned[2];
};

namespace spk {

inline constexpr int32_t kWideText = 0x800;

// Process defaults of parameters 0-9; nothing changes them.
inline constexpr int32_t spk_defaults[10] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0x10000};

// Voice parameter index -> parameter number.
inline constexpr int32_t voice_parameters[8] = {4112, 4109, 4104, 4105, 4110, 4111, 4103, 4106};

// Voice preset n (1..9) of the preset annotation, in the order of
// kavro_inline_preset; presets 1-8 are also the built-in voice slots 1-8.
inline const uint8_t* preset(int n) { return kavro_inline_preset.presets[n - 1]; }
inline constexpr const char* kPresetNames[9] = {
    "",        "Adult Male 1",   "Adult Female 1",   "Child 1",       "Adult Male 2",
    "Adult Male 3", "Adult Female 2", "Elderly Female 1", "Elderly Male 1"};

// Output rate of a rate code 0..6, 0 for any other.
int32_t sample_hz(int32_t code);

// The code page of a dialect's spk text and voice names: 936, 950, 932,
// 949 and 1253 for Mandarin (both scripts), Japanese, Korean and Greek,
// 1252 for the Latin-script dialects.
int32_t code_page(int32_t dialect);

// Whether the instance is synthesizing (a call from its own callback).
inline bool busy(const spk_instance* s) { return s->busy.load() != 0; }

// Records a failure: under the spin lock, last status = bit and status |= bit.
void record_status(spk_instance* instance, int32_t bit);
// Records 2048 when the instance is busy, else `bit`.
void record_failure(spk_instance* instance, int32_t bit = SPK_STATUS_BAD_ARGUMENT);

// Holds the instance's spin lock for the life of the scope.
class SpinLock {
 public:
  explicit SpinLock(spk_instance* instance);
  ~SpinLock();
  SpinLock(const SpinLock&) = delete;
  SpinLock& operator=(const SpinLock&) = delete;

 private:
  spk_instance* instance_;
};

// The text decoded to UTF-8 (malloc'd, terminated) or a code: -1 a
// conversion failure, -7 memory or a text too long.
struct decoded_text {
  char* text;
  uint64_t length;
  int32_t code;
};
decoded_text decode_spk_text(int32_t dialect, int32_t dialect_arg, const char* text);

// The instance's voice block at this moment.
spk_voice_block voice_block(const spk_instance* instance);

// Frees every queued text and empties the queue (capacity is kept).
void clear_queue(spk_instance* instance);

}  // namespace spk

extern "C" {

// Render sessions: at the output rate of a rate code, and the text session
// shaped for a voice (gender 0 male / 1 female, head size 0..100) at that
// rate. Null for a rate code above 6 or when memory or the reset fails.
kavro_session* make_session(int32_t rate_code);
kavro_session* make_text_session(int32_t gender, int32_t head_size, int32_t rate_code);

spk_instance* spkNewEx(int32_t dialect_arg);
spk_instance* spkNew();
int32_t spkDelete(spk_instance* instance);
void spkVersion(char* buffer);
spk_instance* spkRegisterCallback(spk_instance* instance, spk_message_callback callback, void* user_data);
int32_t spkSetOutputBuffer(spk_instance* instance, int32_t size, int16_t* buffer);
int32_t spkAddText(spk_instance* instance, const char* text);
int32_t spkAddTextUtf8(spk_instance* instance, const uint8_t* bytes, uint64_t length, int32_t mode);
int32_t spkInsertIndex(spk_instance* instance, int32_t value);

int32_t spkGetParam(spk_instance* instance, int32_t number);
int32_t spkSetParam(spk_instance* instance, int32_t number, int32_t value);
int32_t spkGetVoiceParam(spk_instance* instance, int32_t voice, int32_t parameter);
int32_t spkSetVoiceParam(spk_instance* instance, int32_t voice, int32_t parameter, int32_t value);
int32_t spkCopyVoice(spk_instance* instance, int32_t from, int32_t to);
int32_t spkGetVoiceName(spk_instance* instance, int32_t voice, char* out);
int32_t spkSynchronize(spk_instance* instance);
int32_t spkClearInput(spk_instance* instance);
int32_t switch_spk_language(spk_instance* instance, int32_t value);
}
