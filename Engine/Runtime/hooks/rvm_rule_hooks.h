// Rule hooks: small native functions that rule programs call to ask about
// the request being spoken, or to let its settings change a value (output
// rate, the rate and volume controls of Mandarin, Japanese and Korean,
// shortened pauses, pause reporting, question intonation, clock times,
// web-address letters, head-size scaling).
//
// While the generation driver runs a request on an instance, the
// instance's synthesizer record holds the driver's frame hook and its
// context (the records of rvm_generation.h). Outside a run every hook
// answers its neutral value, so a rule program behaves as it would without
// the driver.
#pragma once

#include <cstdint>

struct kavro61_generation;

namespace rvm_hooks {
// Reserved rate values: 35600000 + n x 10000 (n = 1..4) carry a rate step
// to the frame and span hooks; 35600000 is the cap below them. A volume of
// 1000000 + v x 10000 carries a volume control v of 0..100.
constexpr int32_t kRateCap = 35600000;
constexpr int32_t kRateStep = 10000;
constexpr int32_t kVolumeBase = 1000000;
// The largest time to which a time unit can still be added.
constexpr int32_t kLatestTime = 2147473647;
// The intonation-phrase stream of the English and German programs.
constexpr int32_t kPhraseStream = 5;

// The generation running on the instance, or null.
const kavro61_generation* running(void* instance);
}  // namespace rvm_hooks

extern "C" {

// What the engine's message executors tell a running generation of the
// instance: parameter text of this many bytes follows (the word hook skips
// it), and source text begins. Nothing without a running generation.
void kavro61_parameter_begin(void* instance, int32_t length);
// The rules have read the piece of text the engine handed them.
void kavro61_piece_read(void* instance);
// The rules ended the piece they read with a blank of their own, which
// they count, ahead counts past what they have reported: the generation's
// place in the request's text leaves it out (a parameter text's blank is
// in its skip already).
void kavro61_piece_blank(void* instance, int32_t ahead);
// The next piece begins with a blank of the caller's text, which stands
// where the rules' own blank stood: when that blank, ahead counts past what
// they have reported, is the last one they told of and no report has
// passed it yet, the generation forgets it, the engine state takes its
// character off what it holds pending, and the answer is 1 (the rules then
// count the caller's blank in its stead); else 0, nothing changed.
int32_t kavro61_piece_blank_taken_back(void* instance, int32_t ahead);
void kavro61_source_begin(void* instance);
// The rules consumed this many characters without reporting a word (a
// piece of text that held no word): the parameter text among them is
// skipped, and once the request's text has begun the generation's place in
// it moves on over the rest as a word report would move it.
void kavro61_text_consumed(void* instance, int32_t chars);
// A printout's sentence is done with this many characters read: its
// words report nothing, so the generation's place in the text moves on
// over them here (the parameter text among them skipped). Nothing outside
// phoneme mode, where the words report what the sentence read.
void kavro61_printout_sentence_read(void* instance, int32_t chars);
// The byte of the request's text delta characters past the words the word
// hook has counted so far, the parameter text it skips left out, followed
// back through the steps that made that text (kavro61::TextOrigin) to the
// caller's; nothing changes. -1 without a running generation, or where a
// step cannot tell.
int64_t kavro61_text_position_at(void* instance, int32_t delta);
// Before a word report: whether the characters it reports reach the end
// of the sentence the rules have cut (no word of it is counted after them).
void kavro61_report_ends_sentence(void* instance, int32_t ends);

// 1 when the running generation's printout is to mark where each of the
// program's sentences ends (its request asks for sentence ends in phoneme
// mode), else 0.
int32_t kavro61_sentence_ends_marked(void* instance);

// 3 for an output rate of 32000 Hz and above, 2 for 22050..31999, else 0.
int32_t kavro61_labiodental_gain(void* instance);
int32_t kavro61_german_affricate_markers(void* instance);
// The same switch read from a generation context (the parameter output).
int32_t kavro61_german_affricate_frames(void* context);
int32_t kavro61_volume_factor(void* instance, int32_t volume, int32_t value);
int32_t kavro61_cjk_duration_factor(void* instance, int32_t duration);
int32_t kavro61_cjk_wpm_factor(void* instance, int32_t value, int32_t step);
// With shortened pauses: the token variable's field (field), when it is a
// 16-bit integer above 1, becomes 1; the whole token is selected again.
void* kavro61_shorten_phrase_pause(void* instance, void* token_variable, int32_t field);
void* kavro61_shorten_default_pause(void* instance, void* token_variable);
// Reports a pause (times are reals) to the request's pause callback.
void kavro61_note_pause(void* instance, int32_t start, int32_t end, int32_t point);

// Question intonation of US English and German; each is exported under
// both names. position is a chart mark.
int32_t kavro61_english_is_question(void* instance, uint32_t position);
int32_t kavro61_german_is_question(void* instance, uint32_t position);
int32_t kavro61_english_question_tones(void* instance, uint32_t position, int32_t tone, int32_t level,
                                       int16_t* out1, int16_t* out2, int16_t* out3);
int32_t kavro61_german_question_tones(void* instance, uint32_t position, int32_t tone, int32_t level,
                                      int16_t* out1, int16_t* out2, int16_t* out3);
int32_t kavro61_english_question_time(void* instance, uint32_t position, int32_t code, int32_t level, int32_t time,
                                      int32_t* target_time);
int32_t kavro61_german_question_time(void* instance, uint32_t position, int32_t code, int32_t level, int32_t time,
                                     int32_t* target_time);

// Stores the input-character code of "s" (or, when the input at the rule's
// scan is not "s", of "S") in out and tests the input against it, so that
// the calling rule can test the letter in out.
void kavro61_url_optional_s(void* instance, uint8_t* out);

// The position of the first seconds digit of a clock time h:mm:ss that
// starts at the pointer variable's position in the input, or 0.
uint32_t kavro61_english_time_seconds_begin(void* instance, const void* pointer_variable);

// frequency x percent / 100 (64-bit product, truncated toward zero).
uint32_t kavro61_size_frequency(int32_t percent, int32_t frequency);

}  // extern "C"
