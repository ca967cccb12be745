// The waveform renderer: Klatt frames to 16-bit PCM.
//
//  - kavro_model_frame: the 62 Klatt parameters of one step, as floats.
//  - kavro_frame_adapter_map: validates a model frame into a kavro_core_frame.
//  - kavro_session: one output rate, the DSP state and the output stage;
//    kavro_session_render_frames renders core frames to PCM.
//  - kavro_capture / kavro_render_state / kavro_pcm_sink: the capture
//    callbacks of a generation request and the render loop behind them.
//  - The output equaliser and the voice helpers (volume gain, pitch scale,
//    voice filter endpoint).
//
// Results: 0 success, -1 bad input, unless a function says otherwise.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Engine/Render/kavro_core.h"
#include "Engine/Render/Transfer/kavro_transfer.h"

extern "C" {

// Positions of the Klatt parameters in a model frame, a capture frame and a
// line of a frames file.
enum kavro_klatt_index {
  KV_UI = 0, KV_F0, KV_AV, KV_OQ, KV_TL, KV_FL, KV_DI, KV_AH, KV_AF,
  KV_F1 = 9, KV_B1, KV_DF1, KV_DB1,
  KV_F2 = 13, KV_B2, KV_F3, KV_B3, KV_F4, KV_B4, KV_F5, KV_B5, KV_F6, KV_B6, KV_F7, KV_B7, KV_F8, KV_B8,
  KV_FNP = 27, KV_BNP, KV_FNZ, KV_BNZ, KV_FTP, KV_BTP, KV_FTZ, KV_BTZ,
  KV_A1F = 35,  // a1f..a8f: 35..42
  KV_AB = 43,
  KV_B1F = 44,  // b1f..b8f: 44..51
  KV_ANV = 52,
  KV_A1V = 53,  // a1v..a8v: 53..60
  KV_ATV = 61,
  KV_COUNT = 62
};

struct kavro_model_frame {
  float v[KV_COUNT];
};

struct kavro_core_frame {
  float duration;  // ms
  int64_t ah, af;
  float ab;
  kavro_core_pair formants[8];
  kavro_core_pair nasal_pole, nasal_zero, tracheal_pole, tracheal_zero;
  int64_t formant_count;
  float parallel_bandwidths[8];
  int64_t parallel_amplitudes[8];
  float colour;         // 0..12; does not change the sound
  int32_t high_band;    // high-band frication flag, any non-zero value is set
  int32_t sticky;       // sticky frication flag
  float f0, oq;
  int64_t av;
  int64_t tilt;
  float fl, di;
};

// The rate-transfer records (kavro_rate_transfer_state, kavro_noise_profile)
// come from Engine/Render/Transfer/kavro_transfer.h.

enum { KAVRO_RENDER_BLOCK = 200 };

struct kavro_core_state {
  kavro_core_timing timing;          // the renderer's own header
  kavro_core_voiced_source voiced;   // carries the second header
  uint16_t aspiration_state;
  uint16_t frication_state;
  kavro_core_cascade_bank cascade;
  kavro_core_cascade_frame cascade_frame;
  kavro_core_parallel_bank parallel;
  kavro_core_parallel_envelope envelope;
  kavro_core_prefilter prefilter;
  // 1 while every parallel resonator is stopped with its memory cleared, as
  // a frame's envelope end leaves them once frication has run out; 0 when
  // that is not known (after a reset, or once the bank is set up again).
  int32_t parallel_at_rest;
  int64_t frame_counter;  // -1 marks an unusable state
  kavro_rate_transfer_state tract_transfer;
  kavro_rate_transfer_state noise_transfer;
  kavro_noise_profile noise_profile;
  float side_block[KAVRO_RENDER_BLOCK];
  float aspiration_block[KAVRO_RENDER_BLOCK];
};

// Renders one frame into float samples. See the frame renderer for the
// order of the stages. `pcm` and `voiced_copy` may be null.
int32_t voiced_frame_render_owned(kavro_core_state* state, const kavro_core_frame* frame, float* output,
                                  float* noise, float* scratch, uint8_t* mask, int16_t* pcm, size_t capacity,
                                  size_t* produced, float* voiced_copy, int32_t voicing_disabled);

// A render session. Allocate it zeroed with calloc (kavro_session_destroy
// frees it with free), fill rate, time factor, output gain, noise seed, the
// offsets, largest frame and the rate-transfer rates, then reset it.
struct kavro_session {
  float rate;
  float time_factor;
  float output_gain;
  uint32_t noise_seed;
  int64_t common_offset;
  int64_t voicing_offset;
  int64_t aspiration_offset;
  int64_t frication_offset;
  int64_t largest_frame;
  float classic_rate;
  int32_t classic_formant_count;
  float noise_profile_rate;
  kavro_core_state core;
  float* output;
  float* noise;
  float* scratch;
  uint8_t* mask;
  int16_t* pcm;
  uint64_t capacity;
  int32_t generation;           // bumped atomically by the owner to cancel
  int32_t generation_at_reset;
  int32_t output_mode;
  int32_t mellow;
  int32_t limiter_switch;
  float level;
  double limiter_gain;
  uint32_t quiet_count;
  uint32_t limiter_active;
  // The output stage's constants of the rate (the limiters' releases and
  // the look-ahead fall) and the rate they were worked out for (0: not yet).
  double release_low;
  double release_high;
  double look_ahead_fall;
  float release_rate;
  // The memo of the resonator coefficients' exponentials and cosines, made
  // at the first reset and kept across resets (its answers are those of the
  // library, whatever it holds).
  kavro_resonator_memo* resonator_memo;
};

typedef int32_t (*kavro_sample_sink)(void* context, const int16_t* samples, size_t count);

int32_t kavro_session_reset(kavro_session* session);
void kavro_session_destroy(kavro_session* session);
// 0 done, 1 cancelled, -1 bad input, -2 memory, -3 render failure, -4 the
// sink answered non-zero.
int32_t kavro_session_render_frames(kavro_session* session, const kavro_core_frame* frames, size_t count,
                                    kavro_sample_sink sink, void* sink_context, size_t* frames_done);
// Sets the voice-dependent header values of a session for a voice.
void kavro_session_set_voice(kavro_session* session, int32_t female, int32_t head_size);

// Model frames.
int32_t kavro_frame_adapter_map(const kavro_model_frame* model, int32_t formant_count, kavro_core_frame* out);

// Voice helpers.
struct kavro_voice_filter {
  int32_t head_size;
  int32_t female;
  int32_t rate;
  int32_t formant_scale;  // percent
  int32_t flags;          // 8: female F4 adjustment, 16: female F5 adjustment
};

double kavro_voice_volume_gain(int32_t volume);
double kavro_voice_pitch_f0_scale(int32_t code);
double pitch_ratio(int32_t code);
int32_t kavro_voice_filter_endpoint(const kavro_voice_filter* voice, int32_t channel, int32_t value);

// Output equaliser.
struct kavro_equalizer_band {
  int32_t on;
  int32_t frequency;  // Hz
  int32_t gain;       // dB
  int32_t bandwidth;  // hundredths of an octave
};

struct kavro_equalizer {
  kavro_core_biquad sections[8];
  double limiter_gain;
  double release;
  int32_t enabled;
  int32_t section_count;
};

int32_t kavro_equalizer_init_extended(kavro_equalizer* eq, int32_t rate, int32_t bass_db, int32_t mid_db,
                                      int32_t treble_db, const kavro_equalizer_band* bands);
void kavro_equalizer_process(kavro_equalizer* eq, int16_t* samples, size_t count);

// Frame capture and the render loop.
struct kavro_track {
  int32_t ta, va, tb, vb;
};

struct kavro_capture_item {
  kavro_track tracks[KV_COUNT];
  kavro_track extra_frication;
  int32_t extra_present;
  int32_t start, end, volume, step;
  int32_t pitch_code, base_pitch_code, speed_code, rate_code;
  int64_t start_time;
  int64_t mark_position, mark_sequence;
  int32_t head_size, roughness, breathiness, gender;
  float rate;
};

struct kavro_pause {
  int64_t start;  // the pause's start plus the 3 ms that are always kept
  int64_t end;
  int64_t end_mark;
};

struct kavro_control {
  int64_t time;
  int64_t sequence;
  int32_t kind;
  int32_t value;
};

// The voice a step is rendered with (from the item or from the controls).
struct kavro_voice_record {
  int32_t volume;
  int32_t pitch_code;
  int32_t base_pitch_code;
  int32_t speed;
  int32_t head_size, roughness, breathiness, gender;
  float rate;
  int64_t pitch_time;
  int64_t pitch_sequence;
};

struct kavro_render_voice {
  int32_t speed;
  int32_t pitch;
  int32_t volume;
  int32_t speed_override;
  int32_t pitch_override;
  int32_t fluctuation_override;
  int32_t pause_mode;
  int32_t head_size;
  int32_t roughness;
  int32_t breathiness;
  int32_t gender;
};

struct kavro_param_mark {
  int64_t source_offset;
  int32_t value;
};

typedef int32_t (*kavro_pcm_callback)(void* context, const int16_t* samples, size_t count);
typedef int32_t (*kavro_index_callback)(void* context, int32_t index);

struct kavro_pcm_sink {
  kavro_pcm_callback callback;
  void* context;
  double gain;
  int16_t block[1024];
  size_t fill;
  size_t block_length;
  size_t next_block_length;
  // The rise of speech from silence: the tracks hold their first phone's
  // source levels from time 0 and jump to them after a pause, so without it
  // speech would start on a step at full level (a click). `onset_length`
  // samples (0: none; kavro_onset_samples) are shaped by sin^2 from 0 to 1;
  // `onset_done` counts
  // them, from 0 at the request's start and again whenever the render loop
  // meets the first sound after a pause.
  size_t onset_length;
  size_t onset_done;
};

struct kavro_render_state {
  int32_t applied_head_size, applied_roughness, applied_breathiness, applied_gender;
  float applied_rate;
  const kavro_render_voice* voice;
  const kavro_param_mark* marks;
  int64_t index_count;
  int64_t mark_count;
  int64_t next_index;
  int64_t next_mark;
  int64_t pause_cursor;
  int64_t item_cursor;
  int64_t control_cursor;
  kavro_voice_record controls_voice;
  int64_t step_cursor;
  int64_t last_mark_time;
  int64_t last_mark_sequence;
  int32_t pause_mode;
  int32_t final_pass;
  // 0 from the request's start and inside each pause until a step has a
  // source (voicing, aspiration or frication); that step restarts the
  // sink's onset.
  int32_t sounding;
  int32_t status;  // 0, 1 cancelled, -1 render failure, -6 stopped by a callback
  double mark_pitch_ratio;
  double base_pitch_ratio;
  double duration_carry;
  int32_t rate_code_control;
  float grid_values[KV_COUNT];
  float grid_extra;
  int64_t grid_time;
  int32_t grid_valid;
  int32_t grid_extra_valid;
  kavro_pcm_sink sink;
  kavro_index_callback index_callback;
  void* index_context;
  // Per-item interpolation state.
  int32_t item_begun;
  float held[KV_COUNT];
  int32_t moving[KV_COUNT];
  int32_t moving_count;
  // The terms of each moving track's line, in the order of `moving`: its
  // start value, rise and length as floats and its start time.
  float moving_base[KV_COUNT];
  float moving_rise[KV_COUNT];
  float moving_length[KV_COUNT];
  int32_t moving_start[KV_COUNT];
};

struct kavro_capture {
  kavro_capture_item* items;
  size_t item_count, item_capacity;
  kavro_pause* pauses;
  size_t pause_count, pause_capacity;
  int64_t total;  // capture time, ms
  int64_t* positions;
  size_t positions_length;
  int64_t mark_position_snapshot;
  const int64_t* sequence_table;
  int64_t mark_sequence_snapshot;
  kavro_control* controls;
  size_t control_count, control_capacity;
  kavro_session* session;
  int32_t memory_failure;
  int32_t sticky_switch, sticky_state;
  int32_t default_volume;
  int32_t packed_volume_switch;
  int32_t controls_drive_voice;
  int32_t pitch_code, base_pitch_code;
  int32_t speed_code;
  int32_t packed_frication_switch;
  int32_t grid_switch;
  int32_t head_size, roughness, breathiness, gender;
  float rate;
  int32_t base_voice[8];  // gender, head size, pitch dial, fluctuation, roughness, breathiness, speed, volume
  kavro_render_state* render;
};

int32_t take_frame(void* capture, const int32_t* values, int32_t packed);
int32_t take_span(void* capture, int32_t start, int32_t end, const int32_t* tracks, int32_t packed);
int32_t take_index(void* capture, int32_t index, int64_t time);
int32_t take_control(void* capture, int32_t kind, int32_t value, int64_t time, int64_t sequence);
int32_t take_pause(void* capture, int64_t start, int64_t end, int64_t end_mark);
int32_t rule_cancelled(void* session);
int32_t process_spans(kavro_capture* capture);
int32_t render_until(kavro_capture* capture, int64_t limit);
int32_t rule_pcm(void* sink, const int16_t* samples, size_t n);
// The sink's onset at an output rate: 3 ms, what keeps the first
// millisecond after silence from a step at full level (a click) and
// leaves the first 30 ms within about 0.1 dB of no rise, so a
// sentence-initial h or the D of "the" keeps its sound
// (bench/onset/onset_levels.py).
size_t kavro_onset_samples(float rate);
// Frees the item and pause arrays of a capture.
void kavro_capture_release(kavro_capture* capture);

// High-rate extension of a model frame for the render state's voice.
void kavro_german_voice_model_frame(const kavro_render_state* state, kavro_model_frame* frame);

// Writes 16-bit mono PCM as a WAV file; 0, or -1 when the file cannot be
// written completely.
int32_t kavro_write_wav(const char* path, const int16_t* samples, size_t count, int32_t rate);

// The 44-byte header of such a file holding `count` samples; -1 when the
// data would not fit a WAV file.
int32_t kavro_wav_header(unsigned char header[44], size_t count, int32_t rate);

}  // extern "C"
