// The per-request text pipeline from start to end: a language run of the
// caller's text prepared (Engine/Text/text_pipeline.h), run once through
// the generation driver with capture into the render session, and the last
// PCM block and index callbacks flushed. It lives with the driver because
// it runs it; the text front ends know nothing of the driver.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Engine/Render/kavro_render.h"

extern "C" {

// 0 finished; 1 the session's generation counter changed during the run;
// -1 bad argument, a text the input steps reject, a marker out of range or
// a rule-program failure; -3 memory or a failed input step; -4 a sentence
// longer than the rules' clock holds (about 214 s), whose speech beyond it
// was lost; -6 a callback asked to stop; -8 the rules raised an error,
// which ended the text where it was raised; any other value is the render
// state's status.
enum { KAVRO_RULES_RENDER_TOO_LONG = -4, KAVRO_RULES_RENDER_RULE_ERROR = -8 };
int32_t kavro_language_rules_render(int32_t dialect, const char* text, std::size_t length, int32_t voice_tags,
                                    int32_t volume, int32_t words_per_minute, int32_t grid_switch,
                                    const kavro_render_voice* voice, const int64_t* index_positions,
                                    std::size_t index_count, const kavro_param_mark* marks, std::size_t mark_count,
                                    kavro_session* session, kavro_pcm_callback pcm, kavro_index_callback index,
                                    void* context);

// A printout in place of the sound: while one is in force on the thread, a
// render prepares its text as for speech and hands it to the generation
// driver's phoneme mode, the phonetic printout going to fn with a line
// feed after each sentence; it makes no sound and answers as the render
// would. So the printout reads the text that the voice's rules read, by
// the same steps. A text with language switches renders run by run, each
// run with its own language's rules, so the printout is in the notation
// of each run's program in turn: run (when set) is told the dialect of
// each run before its printout comes, and a nonzero answer refuses the
// run. Returns the previous one (null: none), which the caller puts back.
struct kavro_rules_printout {
  int32_t (*fn)(void* data, const char* text, uint64_t length);
  void* data;
  int32_t (*run)(void* data, int32_t dialect);
};
const kavro_rules_printout* kavro_rules_printout_scope(const kavro_rules_printout* printout);

// The text a render hands the rules for a run of the dialect's text, with
// the pipeline's voice controls taken out of it (voice_tags: the text's
// annotations are read); for a reader that runs the rules itself, such as
// the trace tool. A new text (malloc), or null when the pipeline refuses
// the text or memory runs out.
char* kavro_language_rules_text(int32_t dialect, const char* text, std::size_t length, int32_t voice_tags);
}

namespace kavro61 {
// The rule program as the word segmentation's reader of one word: 1 with
// the word's phonetic block "`[...]" with its syllable marks in out (its
// length in *out_length),
// 0 when the rules do not read it as one word, -2 when out is too small,
// -1 for a bad argument.
int word_reader(int32_t dialect, const char* word, std::size_t length, char* out, std::size_t out_size,
                std::size_t* out_length);
}  // namespace kavro61
