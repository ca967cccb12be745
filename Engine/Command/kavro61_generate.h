// The generation driver's records: the request a caller hands it, the
// result it fills, and the generation context that lives for one run.
//
// The context is what the hooks see: the device layer hands it to the
// frame, span and index hooks, and the rule hooks (Engine/Runtime/
// rvm_rule_hooks.h) find it through the instance's synthesizer record while
// a run is in progress. So that the runtime can read these records without
// depending on the command interface, the records here are plain data; the
// functions declared below are the command interface's own, and the
// runtime calls none of them.
#pragma once

#include <cstdint>

struct kavro61_bank;  // an English bank captured during a run

// A mark of the request text: an index value and/or a pitch value at a
// byte position.
struct kavro61_mark {
  uint64_t position;  // byte position in the text; marks ascend
  int32_t index;      // index value, negative = none
  int32_t pitch;      // 0..100, negative = none, kavro61_not_word_mark = not a word mark
};

// A second mark kind, reported through the item callback.
struct kavro61_item {
  uint64_t position;
  int32_t a;
  int32_t b;
};

// Callbacks of a request; user is the request's user pointer. A non-zero
// answer of the frame and span callbacks stops the run; the answers of the
// index, item and pause callbacks are not read (they are int32 so that the
// renderer's capture callbacks fit them as they are).
typedef int32_t (*kavro61_frame_fn)(void* user, const int32_t* frame, int32_t hook_value);
typedef int32_t (*kavro61_index_fn)(void* user, int32_t index, int64_t time);
typedef int32_t (*kavro61_span_fn)(void* user, int32_t from, int32_t to, const int32_t* data, int32_t hook_value);
typedef int32_t (*kavro61_item_fn)(void* user, int32_t b, int32_t a, int64_t time);
typedef int32_t (*kavro61_pause_fn)(void* data, int64_t start, int64_t end, int64_t point);
// Receives phoneme text instead of the request's phoneme buffer; non-zero
// refuses it.
typedef int32_t (*kavro61_phoneme_text_fn)(void* data, const char* text, uint64_t length);

// Voice values of a request, in this order.
enum kavro61_voice_value : int {
  KAVRO61_GENDER = 0,
  KAVRO61_HEAD_SIZE = 1,
  KAVRO61_PITCH = 2,
  KAVRO61_FLUCTUATION = 3,
  KAVRO61_ROUGHNESS = 4,
  KAVRO61_BREATHINESS = 5,
  KAVRO61_SPEED = 6,
  KAVRO61_VOLUME = 7,
};

// Made by the caller.
struct kavro61_request {
  int32_t dialect;
  int32_t annotated;     // 1 = inline annotations in the text are read
  int32_t phoneme_mode;  // non-zero = phoneme text instead of audio
  int32_t voice[8];      // kavro61_voice_value order
  const char* text;      // NUL-terminated engine text
  const kavro61_mark* marks;
  uint64_t mark_count;
  kavro61_frame_fn frame_callback;
  kavro61_index_fn index_callback;
  void* user;
  char* phoneme_text;  // receives phoneme text; may be null
  uint64_t phoneme_size;
  kavro61_span_fn span_callback;
  int32_t engine_rate;  // 0, 8000 or 11025
  int32_t output_rate;  // Hz
  int32_t phoneme_indices;  // with phoneme mode: indices from the engine's index messages
  const kavro61_item* items;
  uint64_t item_count;
  kavro61_item_fn item_callback;
  int32_t affricate_markers;  // 1 = the German rules emit affricate marker frames
  int32_t retime;             // 1 = apply the rate-step re-timing
  int32_t bank_rate;          // an English bank's render pass takes the host's rate
};

// Result status words.
enum kavro61_status : int32_t {
  KAVRO61_OK = 0,
  KAVRO61_PHONEME_OVERFLOW = 1,  // also a German final-a failure
  KAVRO61_REFUSED = 2,           // a callback refused
  KAVRO61_NO_HANDLE = 100,
  KAVRO61_NO_INSTANCE = 101,
  KAVRO61_SYNC_FAILED = 102,
  KAVRO61_DICTIONARIES_FAILED = 103,
};

// Zeroed by the driver.
struct kavro61_result {
  int32_t result_word;  // the synthesizer record's result word
  int32_t status;       // kavro61_status
  uint64_t frames;      // frames or span units delivered
  uint64_t text_done;   // bytes of phoneme text delivered
  uint64_t total;       // summed frame lengths: the output clock
};

// The thread's pause request, installed for one generation by
// kavro61_generate_with_pauses (pvv_tls.pause_request points at it).
struct kavro61_pause_request {
  int32_t mode;  // 2 = shortened pauses
  kavro61_pause_fn callback;
  void* data;
};

// The generation context: on the driver's stack for one run, zeroed.
struct kavro61_generation {
  kavro61_bank** banks;  // English banks captured during the run
  uint64_t bank_count;
  int32_t word;
  const kavro61_request* request;
  kavro61_result* result;
  char phonemes[4096];
  // The device record's index callback and its user pointer, put back
  // after the run.
  void (*previous_index)(int32_t index, void* user);
  void* previous_index_user;
  void* engine;         // the handle's engine state
  uint64_t clock_base;  // rule time units
  uint64_t mark_cursor;
  uint64_t text_position;
  uint64_t skip_count;
  uint64_t text_length;
  int32_t word_tracking;
  int32_t phonetic_blocks;  // the text holds "`[" blocks
  int32_t has_index_callback;
  int32_t source_begun;
  int32_t pause_mode;
  kavro61_pause_fn pause_callback;
  void* pause_data;
  kavro61_phoneme_text_fn phoneme_text_callback;
  void* phoneme_text_data;
  int32_t bank_clock_restart;
  int32_t greek_digits;  // a Greek text holds a backquote followed by 0, 1 or 2
};

constexpr int32_t kavro61_not_word_mark = -2;
constexpr int32_t kavro61_greek = 0x120000;

// The language number of a dialect id (6 Mandarin, 8 Japanese, 10 Korean,
// 18 Greek, ...).
constexpr int32_t kavro61_language_number(int32_t dialect) { return dialect / 65536; }

extern "C" {
// Hooks of the parameter output on a generation context (the frame hook's
// context): whether the request takes spans; the start of a range, which
// restarts the output clock unless it continues the previous one; and the
// English bank's one-time restart of the caller's timing (1 when flag is 0,
// a restart is pending, a is set and b is not).
int32_t kavro61_wants_spans(void* context);
void kavro61_clock_begin(void* context, int32_t continuing);
int32_t kavro61_bank_clock_restart(void* context, int32_t flag, int32_t a, int32_t b);

// Installs the thread's pause request (null: none) and returns the previous
// one, which the caller puts back.
const kavro61_pause_request* kavro61_pause_request_scope(const kavro61_pause_request* request);
}

namespace kavro61 {

// The first step of a run: checks the request (text present, marks and
// items announced with their arrays, engine rate 0, 8000 or 11025), zeroes
// the result and the context, and fills the context from the request and
// the thread: the Greek digit flag, the thread's pause request, the
// phoneme-text callback. Empties the request's phoneme buffer. False for a
// request that cannot run; nothing is touched then.
bool generation_begin(kavro61_generation& context, const kavro61_request* request, kavro61_result* result,
                      kavro61_phoneme_text_fn phoneme_text, void* phoneme_text_data);

// The rate step (1..4) that a reserved words-per-minute value of the
// instance carries, or 0 for any other value.
int32_t rate_step(int32_t words_per_minute);

// The hook value a frame or span callback receives: for a Mandarin,
// Japanese or Korean request that asks for re-timing, run with an engine,
// whose instance carries a rate step in its words-per-minute word, a hook
// value at a rate point (or outside the rate range, which then stands for
// the request's volume) moves up by the step. Any other value passes
// unchanged.
int32_t retimed_hook_value(const kavro61_generation& context, int32_t words_per_minute, int32_t value);

// True when a Greek text leaves its stress to its own annotations: it holds
// a backquote followed by 0, 1 or 2.
bool greek_digit_annotations(const char* text);

}  // namespace kavro61

// The generation driver.
extern "C" {
// Runs a request: 0 done, 1 when the synthesizer's result word is set, -1
// failure (the result's status says why).
int32_t kavro61_generate(const kavro61_request* request, kavro61_result* result);
// The same with the thread's pause request set to {mode, callback, data}
// for the call.
int32_t kavro61_generate_with_pauses(const kavro61_request* request, kavro61_result* result, int32_t pause_mode,
                                     kavro61_pause_fn callback, void* data);
// Phoneme text goes to callback instead of the request's buffer; -1 for a
// null argument or a request without phoneme mode.
int32_t kavro61_generate_phonemes(const kavro61_request* request, kavro61_result* result,
                                  kavro61_phoneme_text_fn callback, void* data);
// The phonemes of an English word inside a Greek request, read by the US
// English rules on the Greek worker's English sub-worker into buffer
// (NUL-terminated); 0, or -1 when they could not be made or do not fit.
int32_t greek_english(const kavro61_request* request, const char* text, char* buffer, uint64_t size);
// Runs the request on a rewritten text: every mark must lie in the old
// text and moves to map[position]. Releases text and map (arena blocks).
int32_t projected_generate(const kavro61_request* request, kavro61_result* result, kavro61_phoneme_text_fn callback,
                           void* data, char* text, uint64_t* map);
int32_t generate_core(const kavro61_request* request, kavro61_result* result, kavro61_phoneme_text_fn callback,
                      void* data);

// Hooks of a running generation (the context is the kavro61_generation).
int32_t kavro61_array_span(void* context, int32_t from, int32_t to, const int32_t* data, int32_t value);
void kavro61_index_at(void* context, int32_t index, int32_t time);
int32_t kavro61_word_at(void* context, int32_t delta);
}

struct kavro61_worker;
struct eo_handle;

namespace kavro61 {
// A phoneme request of the dictionary code: the dialect, annotations read,
// phoneme mode, the voice {0, 50, 65, 30, 0, 0, 50, volume} and the text.
kavro61_request phoneme_request(int32_t dialect, const char* text, int32_t volume);
// Starts the runtime once per process; callers that come while another
// thread starts it wait until it is ready.
void runtime_start();
// Hands the request's settings to a handle; true when all were accepted.
bool configure(eo_handle* handle, const kavro61_request* request, void* buffer);
// Warms the worker's handle for a request like this one; true on success.
bool prepare_next(kavro61_worker* worker, const kavro61_request* request);
void restore_controller(kavro61_worker* worker);
// Binds the worker's dictionary sources to the language instance: 0 bound
// or nothing to bind, -1 failure.
int32_t dictionary_bind(kavro61_worker* worker, void* instance);
// The language instance behind a command handle, or null.
void* handle_instance(eo_handle* handle);
// German dictionary compilation: the phonetic string the German rules make
// of a dictionary value (pass 0 main, 1 root), written into out (size
// bytes); non-zero when one was written.
int dictionary_compile_alias(kavro61_worker* worker, const char* value, char* out, int32_t size, int32_t pass);
// The steps of dictionary_compile_alias after the generation: out becomes
// a backquote, "[" and the phones inside the bracket groups of the
// generated text, every ".1" after the first turned into ".2", and "]";
// a voiced final (one of "bdgvz", 0 for none) the generation made
// voiceless is restored. False when there is no room, no bracket group or
// no phone, or more than one group where the value does not begin with
// "`ts1" or "`ts2".
bool compile_alias_phones(const char* value, const char* generated, char voiced_final, char* out, int32_t size);
// The frame hook of the synthesizer record.
int32_t frame(void* context, const int32_t* frame, int32_t value);
}  // namespace kavro61
