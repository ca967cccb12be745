// The generation driver: the functions that run a request, the hooks of a
// running generation and the steps the command interface takes around it.
// The records they work on (request, result, generation context) are plain
// data in Engine/Runtime/hooks/rvm_generation.h, where the runtime's hooks read
// them; the runtime calls none of the functions here.
#pragma once

#include <cstdint>

#include "Engine/Runtime/hooks/rvm_generation.h"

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
// Whether the dialect's rule program is part of this build (the runtime
// started first); without it every request of the dialect is refused.
bool program_built(int32_t dialect);
// Hands the request's settings to a handle; true when all were accepted.
bool configure(eo_handle* handle, const kavro61_request* request, void* buffer);
// Warms the worker's handle for a request like this one; true on success.
bool prepare_next(kavro61_worker* worker, const kavro61_request* request);
// Puts the handle back to what it held when it was made: its parameters,
// its active voice and, through forget_sent, its record of what it has
// sent.
void restore_controller(kavro61_worker* worker);
// The handle's sent copies and its resend-all and default-environment
// flags back to their values at creation: the next send hands the engine
// instance everything a new handle would.
void forget_sent(kavro61_worker* worker);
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
