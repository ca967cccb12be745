// The records of a generation: the request a caller hands the generation
// driver, the result it fills, and the generation context that lives for
// one run.
//
// The context is what the hooks see: the device layer hands it to the
// frame, span and index hooks, and the rule hooks (rvm_rule_hooks.h) find
// it through the instance's synthesizer record while a run is in progress.
// The records are plain data and live here, beside the hooks that read
// them, so that the runtime never reaches up into the command layer; the
// driver (Engine/Command/generation/kavro61_generate.h) fills them.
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
  // With phoneme mode: the program ends each sentence's printout with a
  // line feed, so that a caller can tell its sentences apart without
  // asking for them one by one.
  int32_t sentence_ends;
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
  KAVRO61_TIME_OVERFLOW = 104,  // a sentence ran past the rules' clock: speech was lost
  KAVRO61_RULE_ERROR = 105,  // the rules raised an error: the text after it was not spoken
  KAVRO61_TEXT_FAILED = 106,  // the text front could not convert the text (bad UTF-8, no memory)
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
  // The word being reported reaches the end of its sentence (told by the
  // rules just before the report).
  int32_t report_ends_sentence;
  uint64_t skip_count;
  uint64_t text_length;
  int32_t word_tracking;
  int32_t phonetic_blocks;  // the text holds "`[" blocks
  // The last place of the text asked whether it lies outside phonetic
  // blocks, plus 1 (0 for none yet), and the answer.
  uint64_t block_probe_end;
  int32_t block_probe_outside;
  int32_t has_index_callback;
  int32_t source_begun;
  int32_t pause_mode;
  kavro61_pause_fn pause_callback;
  void* pause_data;
  kavro61_phoneme_text_fn phoneme_text_callback;
  void* phoneme_text_data;
  int32_t bank_clock_restart;
  int32_t greek_digits;  // a Greek text holds a backquote followed by 0, 1 or 2
  // The rules count a blank after every piece of text the engine hands
  // them that does not end in one; no byte of the request stands for it.
  // The counts reported so far, and the count at which each such blank
  // lies that the reports have not passed yet.
  uint64_t counts_reported;
  uint64_t piece_blanks[64];
  uint32_t blank_first;
  uint32_t blank_count;
  int32_t parameter_piece;  // the piece being read is parameter text
  // Parameter text lies among the request's text wherever a control of it
  // became a setting: the engine hands the setting to the rules after the
  // text before the control, and the rules may read on into it before they
  // report the words ahead of it. Each piece is placed once the rules tell
  // where it ends: the count of its last character and its length, for
  // the pieces the reports have not passed yet. The skip count holds the
  // parameter text not placed (the piece being read, or one that never
  // told its end), taken from the front of what is reported next.
  struct parameter_span {
    uint64_t end;
    uint64_t length;
  } parameter_spans[32];
  uint32_t span_first;
  uint32_t span_count;
  uint64_t parameter_unplaced;  // the length of the piece being read, while it is unplaced
  // Tells the engine state that a blank the rules counted after a piece
  // will never be reported (they count the text's own blank in its
  // stead): its character comes off what the engine holds pending.
  void (*blank_taken_back)(void* engine);
};

// The parameter text among the next delta counts: the unplaced skip from
// their front, and the part of each placed piece that lies within them.
inline uint64_t kavro61_parameter_within(const kavro61_generation* g, int32_t delta) {
  const uint64_t d = delta > 0 ? static_cast<uint64_t>(delta) : 0;
  uint64_t n = g->skip_count < d ? g->skip_count : d;
  const uint64_t from = g->counts_reported, to = g->counts_reported + d;
  for (uint32_t i = 0; i < g->span_count; ++i) {
    const kavro61_generation::parameter_span& s = g->parameter_spans[(g->span_first + i) % 32];
    const uint64_t begin = s.end - s.length;
    const uint64_t lo = begin > from ? begin : from;
    const uint64_t hi = s.end < to ? s.end : to;
    if (hi > lo) n += hi - lo;
  }
  return n < d ? n : d;
}
// How many of the pieces' blanks lie within the next delta counts.
inline uint64_t kavro61_blanks_within(const kavro61_generation* g, int32_t delta) {
  const uint64_t d = delta > 0 ? static_cast<uint64_t>(delta) : 0;
  uint64_t n = 0;
  for (uint32_t i = 0; i < g->blank_count; ++i) {
    if (g->piece_blanks[(g->blank_first + i) % 64] > g->counts_reported + d) break;
    ++n;
  }
  return n;
}
// The bytes of the request's text among the next delta counts: the
// parameter text's and the pieces' blanks left out.
inline uint64_t kavro61_text_of(const kavro61_generation* g, int32_t delta) {
  const uint64_t d = delta > 0 ? static_cast<uint64_t>(delta) : 0;
  const uint64_t text = d - kavro61_parameter_within(g, delta);
  const uint64_t blanks = kavro61_blanks_within(g, delta);
  return text > blanks ? text - blanks : 0;
}
// The same, with the counts taken as reported: the parameter text and the
// blanks they pass are used up.
inline uint64_t kavro61_take_skip(kavro61_generation* g, int32_t delta) {
  const uint64_t text = kavro61_text_of(g, delta);
  const uint64_t d = delta > 0 ? static_cast<uint64_t>(delta) : 0;
  const uint64_t blanks = kavro61_blanks_within(g, delta);
  g->skip_count -= g->skip_count < d ? g->skip_count : d;
  g->blank_first = static_cast<uint32_t>((g->blank_first + blanks) % 64);
  g->blank_count -= static_cast<uint32_t>(blanks);
  g->counts_reported += d;
  while (g->span_count > 0 && g->parameter_spans[g->span_first].end <= g->counts_reported) {
    g->span_first = (g->span_first + 1) % 32;
    --g->span_count;
  }
  return text;
}
// Parameter text of length counts begins: unplaced until its end is told.
inline void kavro61_parameter_ahead(kavro61_generation* g, uint64_t length) {
  g->skip_count += length;
  g->parameter_unplaced = length;
}
// The parameter piece being read ends ahead counts past what the rules
// have reported: it is placed there, out of the skip. With no room left
// it stays in the skip, as parameter text that lies at the front.
inline void kavro61_parameter_ends(kavro61_generation* g, int32_t ahead) {
  const uint64_t length = g->parameter_unplaced;
  g->parameter_unplaced = 0;
  if (length == 0 || ahead <= 0 || static_cast<uint64_t>(ahead) < length || g->span_count == 32 ||
      g->skip_count < length)
    return;
  const uint64_t end = g->counts_reported + static_cast<uint64_t>(ahead);
  if (g->span_count > 0 && g->parameter_spans[(g->span_first + g->span_count - 1) % 32].end > end - length) return;
  g->parameter_spans[(g->span_first + g->span_count) % 32] = {end, length};
  ++g->span_count;
  g->skip_count -= length;
}
// The rules counted a blank of their own ahead counts past what they have
// reported.
inline void kavro61_blank_ahead(kavro61_generation* g, int32_t ahead) {
  if (ahead <= 0) return;
  const uint64_t at = g->counts_reported + static_cast<uint64_t>(ahead);
  if (g->blank_count > 0 && g->piece_blanks[(g->blank_first + g->blank_count - 1) % 64] >= at) return;
  if (g->blank_count == 64) {
    // Far more pieces read than reported: the oldest blank is let go
    // uncounted rather than a later one misplaced.
    g->blank_first = (g->blank_first + 1) % 64;
    --g->blank_count;
  }
  g->piece_blanks[(g->blank_first + g->blank_count) % 64] = at;
  ++g->blank_count;
}
// The blank ahead counts past what the rules have reported is no longer
// one of their own: true when it was the last they told of and is still
// waiting for a report to pass it, which it now never will.
inline bool kavro61_blank_taken_back(kavro61_generation* g, int32_t ahead) {
  if (ahead <= 0 || g->blank_count == 0) return false;
  const uint64_t at = g->counts_reported + static_cast<uint64_t>(ahead);
  if (g->piece_blanks[(g->blank_first + g->blank_count - 1) % 64] != at) return false;
  --g->blank_count;
  return true;
}

constexpr int32_t kavro61_not_word_mark = -2;
constexpr int32_t kavro61_greek = 0x120000;

// The language number of a dialect id (6 Mandarin, 8 Japanese, 10 Korean,
// 18 Greek, ...).
constexpr int32_t kavro61_language_number(int32_t dialect) { return dialect / 65536; }
