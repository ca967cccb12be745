/*
 * Connects the language rules to the generation in progress: it keeps count of how much request
 * text they have read and lets the request change what they compute. Hooks that depend on a run
 * look up its context through running(), and without one they do nothing or give a neutral answer.
 * The text hooks share that context's counts: a parameter piece is begun, its ending blank tells
 * where it lies, the piece is closed, and a consumption report then moves the text position. The
 * other hooks adjust pauses, rates and question tones, or read questions, clock times and letters
 * straight from the chart.
 */
#include "Engine/Runtime/hooks/rvm_rule_hooks.h"

#include <cstring>

#include "Engine/Runtime/acoustic/rvm_device.h"
#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/hooks/rvm_generation.h"
#include "Engine/Runtime/hooks/rvm_text_origin.h"
#include "Engine/Runtime/memory/pvv_context.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "Engine/Runtime/rules/rvm_values.h"

namespace rvm_hooks {

// Finds the generation through the synthesizer record, or gives null when no run is in progress.
// The context lives on the driver's stack for one run, so the pointer must not be kept beyond the
// call. The hooks that write to it cast the const away.
const kavro61_generation* running(void* instance) {
  const rvm_synth* s = rvm_synth_layer::synth_of(instance);
  if (s == nullptr || s->frame_hook == nullptr || s->hook_context == nullptr) return nullptr;
  // Another frame hook's context is not a generation and must not be read
  // as one.
  if (s->frame_hook != rvm_synth_layer::hooks().frame) return nullptr;
  const auto* g = static_cast<const kavro61_generation*>(s->hook_context);
  // A context without a request counts as no run, which lets callers read g->request without a
  // test of their own.
  return g->request != nullptr ? g : nullptr;
}

}  // namespace rvm_hooks

// A piece of 12 counts adds 12 to the skip and stays unplaced, so until its end is told those 12
// come off the front of whatever is reported next.
extern "C" void kavro61_parameter_begin(void* instance, int32_t length) {
  auto* g = const_cast<kavro61_generation*>(rvm_hooks::running(instance));
  if (g == nullptr || length <= 0) return;
  // The skip takes in the blank the rules end the parameter text with.
  kavro61_parameter_ahead(g, static_cast<uint64_t>(length));
  // Until kavro61_piece_read clears it, this flag makes kavro61_piece_blank place the parameter
  // piece instead of recording a blank.
  g->parameter_piece = 1;
}

extern "C" void kavro61_piece_read(void* instance) {
  if (auto* g = const_cast<kavro61_generation*>(rvm_hooks::running(instance))) {
    // A parameter piece read without telling its end stays in the skip.
    g->parameter_piece = 0;
    g->parameter_unplaced = 0;
  }
}

// Records where a blank lies that the rules counted themselves, ahead counts past the last report.
// With 100 counts reported and ahead 20, the place is 120. For a parameter piece of length 12 the
// same call instead places the piece at 108 to 120 and takes 12 out of the skip.
extern "C" void kavro61_piece_blank(void* instance, int32_t ahead) {
  auto* g = const_cast<kavro61_generation*>(rvm_hooks::running(instance));
  if (g == nullptr) return;
  // The blank that ends a parameter piece tells where the piece lies.
  if (g->parameter_piece != 0) {
    kavro61_parameter_ends(g, ahead);
    // The piece's length already includes this blank; recording it as well would subtract it from
    // the text twice.
    return;
  }
  kavro61_blank_ahead(g, ahead);
}

extern "C" int32_t kavro61_piece_blank_taken_back(void* instance, int32_t ahead) {
  auto* g = const_cast<kavro61_generation*>(rvm_hooks::running(instance));
  // The call that alters the blank list stands last, so the blank is dropped only when the engine
  // can be told of it too. The two counts then change together or not at all.
  if (g == nullptr || g->parameter_piece != 0 || g->engine == nullptr || g->blank_taken_back == nullptr ||
      !kavro61_blank_taken_back(g, ahead))
    return 0;
  g->blank_taken_back(g->engine);
  return 1;
}

extern "C" void kavro61_text_consumed(void* instance, int32_t chars) {
  auto* g = const_cast<kavro61_generation*>(rvm_hooks::running(instance));
  if (g == nullptr || g->request == nullptr) return;
  // Taken before source_begun is looked at: the reported count, skip and blanks must move on even
  // for pieces that add nothing to the text position. Of 10 chars with 3 of parameter text and 1
  // blank, 6 are request text.
  const uint64_t text = kavro61_take_skip(g, chars);
  // Pieces the engine hands over before the request's text (its settings
  // as controls) are no part of that text. A printout's parameter pieces
  // are skipped the same way, so that its text is counted from its start.
  if (g->source_begun != 0) g->text_position += text;
}

// The counterpart of kavro61_text_consumed for phoneme mode; it advances the position without
// waiting for kavro61_source_begin.
extern "C" void kavro61_printout_sentence_read(void* instance, int32_t chars) {
  auto* g = const_cast<kavro61_generation*>(rvm_hooks::running(instance));
  if (g == nullptr || g->request == nullptr || g->request->phoneme_mode == 0) return;
  // A printout's text follows the parameter text alone, which the skip
  // takes out.
  g->text_position += kavro61_take_skip(g, chars);
}

// Looks ahead without using anything up: at position 40, a delta of 10 that holds 3 parameter
// counts and 1 blank gives 46 before the origin mapping. A negative delta counts as 0, and -1
// means no run.
extern "C" int64_t kavro61_text_position_at(void* instance, int32_t delta) {
  const kavro61_generation* g = rvm_hooks::running(instance);
  if (g == nullptr) return -1;
  return kavro61::TextOrigin::outermost(static_cast<int64_t>(g->text_position + kavro61_text_of(g, delta)));
}

extern "C" void kavro61_report_ends_sentence(void* instance, int32_t ends) {
  if (auto* g = const_cast<kavro61_generation*>(rvm_hooks::running(instance))) g->report_ends_sentence = ends;
}

extern "C" int32_t kavro61_sentence_ends_marked(void* instance) {
  const kavro61_generation* g = rvm_hooks::running(instance);
  return g != nullptr && g->request->phoneme_mode != 0 && g->request->sentence_ends != 0 ? 1 : 0;
}

// From here on kavro61_text_consumed adds to the text position.
extern "C" void kavro61_source_begin(void* instance) {
  if (auto* g = const_cast<kavro61_generation*>(rvm_hooks::running(instance))) g->source_begun = 1;
}

namespace {

using rvm_hooks::running;

const kavro61_request* running_request(void* instance) {
  const kavro61_generation* g = running(instance);
  return g != nullptr ? g->request : nullptr;
}

// Mandarin, Japanese or Korean with the rate-step re-timing asked for.
bool cjk_retimed(const kavro61_request* r) {
  if (r == nullptr || r->retime == 0) return false;
  // The division drops the low 16 bits, so 0x060001 gives 6 and all variants of a language are
  // treated alike.
  const int32_t n = kavro61_language_number(r->dialect);
  return n == 6 || n == 8 || n == 10;
}

// Shortened pauses (pause mode 2 of the request's pause request).
bool shortening(void* instance) {
  const kavro61_generation* g = running(instance);
  return g != nullptr && g->pause_mode == 2;
}

// Selects the field in the variable, resolves it to its storage and lowers a value above 1 to 1;
// 0, 1 and negative values stay. Fields that are not 16 bits wide are left alone, since the load
// and store are.
void shorten(void* variable, int32_t field) {
  if (variable == nullptr || rvm::var_type(variable) < 0) return;
  rvm::set_var_selector(variable, static_cast<int16_t>(field));
  rvm_value_ref ref{};
  vinitloc_new(&ref, variable);
  if (ref.data != nullptr && (ref.type == rvm::kTypeShort || ref.type == rvm::kTypeEnum16) &&
      pvv::load<int16_t>(ref.data) > 1)
    pvv::store<int16_t>(ref.data, int16_t{1});
  // Cleared on the unchanged path too, or later uses of the variable would still address the
  // field.
  rvm::set_var_selector(variable, rvm::kNoSelector);
}

// The number of the named field of stream s in the language in force, or -1.
int field_named(int s, const char* name) {
  const rvm_stream_decl* d = rvm::stream_decl(s);
  for (uint32_t f = 0; f < d->field_count; ++f)
    if (d->fields[f].name != nullptr && std::strcmp(d->fields[f].name, name) == 0) return static_cast<int>(f);
  return -1;
}

// Does no range check: field must be a valid field number of the stream.
int32_t field_of(int s, uint32_t token, int field) {
  const rvm_stream_decl* d = rvm::stream_decl(s);
  return rvm::read_scalar(rvm::tok_data(token) + d->field_offsets[field], d->fields[field].type);
}

// The phrase types "?", "??", "alt?" and "wh?" of the English and German
// phrase stream.
bool is_question(void* instance, uint32_t position) {
  if (position == 0 || pvv_tls.text_options.question_test_off != 0) return false;
  // The stream count is tested before the declaration is read, because a language may have no
  // phrase stream.
  if (rvm::streams(instance) <= rvm_hooks::kPhraseStream) return false;
  const int type = field_named(rvm_hooks::kPhraseStream, "type");
  if (type < 0) return false;
  const uint32_t at = vgetsc(instance, 0, 1, position, rvm_hooks::kPhraseStream);
  if (at == 0) return false;
  const uint32_t phrase = rvm::right(instance, at, rvm_hooks::kPhraseStream);
  if (!rvm::is_token(phrase)) return false;
  const int32_t v = field_of(rvm_hooks::kPhraseStream, phrase, type);
  // Types are compared by number, so this depends on the order of the values in the phrase
  // stream's declaration.
  return v == 3 || v == 4 || v == 7 || v == 8;
}

// The first single-letter stream: the program's input characters.
int input_stream(void* instance) {
  for (int s = 0; s < rvm::streams(instance); ++s)
    if (rvm::stream_decl(s)->single_letter != 0) return s;
  return -1;
}

}  // namespace

extern "C" {

int32_t kavro61_labiodental_gain(void* instance) {
  const kavro61_request* r = running_request(instance);
  if (r == nullptr) return 0;
  // The higher threshold comes first: 44100 gives 3, 22050 gives 2, 16000 gives 0.
  if (r->output_rate >= 32000) return 3;
  if (r->output_rate >= 22050) return 2;
  return 0;
}

int32_t kavro61_german_affricate_markers(void* instance) {
  const kavro61_request* r = running_request(instance);
  return r != nullptr && r->affricate_markers != 0 ? 1 : 0;
}

// Takes the hook context itself, so running()'s check of the frame hook does not apply: context
// must be null or a generation.
int32_t kavro61_german_affricate_frames(void* context) {
  const auto* g = static_cast<const kavro61_generation*>(context);
  return g != nullptr && g->request != nullptr && g->request->affricate_markers != 0 ? 1 : 0;
}

// Replaces value by a linear function of volume, but only with an item callback and a volume of 0
// to 100; otherwise value comes back unchanged.
int32_t kavro61_volume_factor(void* instance, int32_t volume, int32_t value) {
  const kavro61_request* r = running_request(instance);
  if (r == nullptr || volume < 0 || volume > 100 || r->item_callback == nullptr) return value;
  return rvm_hooks::kVolumeBase + volume * rvm::kRealScale;
}

int32_t kavro61_cjk_duration_factor(void* instance, int32_t duration) {
  if (!cjk_retimed(running_request(instance)) || duration <= rvm_hooks::kRateCap) return duration;
  return rvm_hooks::kRateCap;
}

// Steps 1 to 4 replace value altogether: step 2 gives kRateCap plus twice kRateStep. Other steps
// keep it.
int32_t kavro61_cjk_wpm_factor(void* instance, int32_t value, int32_t step) {
  if (!cjk_retimed(running_request(instance)) || step < 1 || step > 4) return value;
  return rvm_hooks::kRateCap + step * rvm_hooks::kRateStep;
}

void* kavro61_shorten_phrase_pause(void* instance, void* token_variable, int32_t field) {
  if (shortening(instance)) shorten(token_variable, field);
  return instance;
}

void* kavro61_shorten_default_pause(void* instance, void* token_variable) {
  return kavro61_shorten_phrase_pause(instance, token_variable, 11);
}

void kavro61_note_pause(void* instance, int32_t start, int32_t end, int32_t point) {
  const kavro61_generation* g = running(instance);
  if (g == nullptr || start >= end || g->pause_callback == nullptr) return;
  const int64_t base = static_cast<int64_t>(g->clock_base);
  // Rule times are scaled down before the 64-bit base is added, and fractions are cut off, so a
  // very short pause can be reported with equal start and end.
  g->pause_callback(g->pause_data, base + start / rvm::kRealScale, base + end / rvm::kRealScale,
                    base + point / rvm::kRealScale);
}

int32_t kavro61_english_is_question(void* instance, uint32_t position) {
  return is_question(instance, position) ? 1 : 0;
}

// For a question, tone 5 and level 90 give 90, 5, 5. Otherwise the outputs stay untouched and the
// answer is 0.
int32_t kavro61_english_question_tones(void* instance, uint32_t position, int32_t tone, int32_t level,
                                       int16_t* out1, int16_t* out2, int16_t* out3) {
  if (!is_question(instance, position)) return 0;
  if (out1 != nullptr) *out1 = static_cast<int16_t>(level);
  if (out2 != nullptr) *out2 = static_cast<int16_t>(tone);
  if (out3 != nullptr) *out3 = static_cast<int16_t>(tone);
  return 1;
}

int32_t kavro61_english_question_time(void* instance, uint32_t position, int32_t code, int32_t level, int32_t time,
                                      int32_t* target_time) {
  // The cheap tests run before the chart is searched. A time equal to the target still moves it,
  // to one kRealScale later.
  if (target_time == nullptr || code != 99 || level < 100 || time > rvm_hooks::kLatestTime || time < *target_time)
    return 0;
  if (!is_question(instance, position)) return 0;
  *target_time = time + rvm::kRealScale;
  return 1;
}

// The German names are aliases of the English code, so a change there changes both. An alias needs
// its target defined in this same source file, with a matching signature.
int32_t kavro61_german_is_question(void* instance, uint32_t position)
    __attribute__((alias("kavro61_english_is_question")));
int32_t kavro61_german_question_tones(void* instance, uint32_t position, int32_t tone, int32_t level, int16_t* out1,
                                      int16_t* out2, int16_t* out3)
    __attribute__((alias("kavro61_english_question_tones")));
int32_t kavro61_german_question_time(void* instance, uint32_t position, int32_t code, int32_t level, int32_t time,
                                     int32_t* target_time) __attribute__((alias("kavro61_english_question_time")));

// Returns the position just before the seconds of a clock time, or 0 when the text from the
// pointer on is not one.
uint32_t kavro61_english_time_seconds_begin(void* instance, const void* pointer_variable) {
  if (instance == nullptr || pointer_variable == nullptr) return 0;
  if (rvmErrorThrown(instance) != 0) return 0;
  if (rvm::var_type(pointer_variable) != rvm::kTypePointer) return 0;
  uint32_t at = rvm::var_pointer(pointer_variable);
  const int s = input_stream(instance);
  if (at == 0 || s < 0) return 0;
  const rvm_field_decl& name = rvm::stream_decl(s)->fields[0];

  // Collect digits and colons with the position of each.
  char text[33];
  uint32_t where[33];
  int n = 0;
  bool stopped = false;  // the walk ended at something that is not part of the time
  rvm::Walk walk(instance);
  while (n < 32) {
    const uint32_t node = rvm::right(instance, at, s);
    if (node == 0) break;
    // Marks are stepped over while at follows them, so where[] holds the last position before each
    // character.
    if (rvm::is_mark(node)) {
      at = node;
      walk.step();
      continue;
    }
    const int32_t code = field_of(s, node, 0);
    const char* c = code >= 0 && code <= 204 && code < name.value_count && name.value_names != nullptr
                        ? name.value_names[code]
                        : nullptr;
    if (c == nullptr || c[0] == '\0' || c[1] != '\0' || !((c[0] >= '0' && c[0] <= '9') || c[0] == ':')) {
      stopped = true;
      break;
    }
    where[n] = at;
    text[n++] = c[0];
    at = rvm::tok_right(node);
    walk.step();
  }
  if (!stopped && n == 32) return 0;  // longer than any clock time

  // digits+ ":" [0-5] digit ":" [0-5] digit, and nothing more.
  int i = 0;
  while (i < n && text[i] >= '0' && text[i] <= '9') ++i;
  // Exactly six characters must follow the hours, so "1:23" is refused; the hours themselves have
  // no upper limit.
  if (i == 0 || n - i != 6) return 0;
  const char* rest = text + i;
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (rest[0] != ':' || rest[1] < '0' || rest[1] > '5' || !digit(rest[2]) || rest[3] != ':' || rest[4] < '0' ||
      rest[4] > '5' || !digit(rest[5]))
    return 0;
  // In "12:34:56" i is 2, and where[6] lies just before the 5.
  return where[i + 4];
}

void kavro61_url_optional_s(void* instance, uint8_t* out) {
  if (instance == nullptr || out == nullptr) return;
  const int s = input_stream(instance);
  if (s < 0) return;
  const rvm_field_decl& name = rvm::stream_decl(s)->fields[0];
  if (name.value_names == nullptr) return;
  for (const char* letter : {"s", "S"}) {
    // Codes stop at 255 because out is a single byte.
    for (int code = 0; code < name.value_count && code < 256; ++code) {
      if (name.value_names[code] == nullptr || std::strcmp(name.value_names[code], letter) != 0) continue;
      *out = static_cast<uint8_t>(code);
      const uint8_t data = static_cast<uint8_t>(code);
      // A zero answer for "s" keeps its code; otherwise "S" is tried, and its code stays whatever
      // the test says.
      if (test_string_s(instance, s, 1, &data) == 0 || letter[0] == 'S') return;
      break;
    }
  }
}

uint32_t kavro61_size_frequency(int32_t percent, int32_t frequency) {
  // The product is formed in 64 bits so that it cannot overflow; the division cuts off fractions,
  // so 33 percent of 50 is 16.
  return static_cast<uint32_t>(static_cast<int64_t>(frequency) * percent / 100);
}

}  // extern "C"
