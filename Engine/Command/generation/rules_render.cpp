#include "Engine/Command/generation/rules_render.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Engine/Command/generation/kavro61_generate.h"
#include "Engine/Command/generation/kavro61_languages.h"
#include "Engine/Command/generation/kavro61_worker.h"
#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "Engine/Runtime/hooks/rvm_text_origin.h"
#include "Engine/Services/engine_wrapper.h"
#include "Engine/Runtime/memory/pvv_context.h"
#include "Engine/Text/german_input.h"
#include "Engine/Text/inline_tag.h"
#include "Engine/Text/spr_notation.h"
#include "Engine/Text/text_pipeline.h"
#include "Engine/Text/word_segmentation.h"

namespace {

// The driver hands a control item back as (its code-free value word, its
// number); the capture wants the control's kind and its sequence number.
struct control_relay {
  kavro_capture* capture;
  const kavro_control_mark* controls;
  std::size_t count;
};

int32_t take_item(void* user, int32_t value, int32_t number, int64_t time) {
  auto* relay = static_cast<control_relay*>(user);
  if (number < 0 || static_cast<std::size_t>(number) >= relay->count) return 0;
  return take_control(relay->capture, relay->controls[number].code, value, time, number);
}

// The capture callbacks take the capture; the item callback the relay,
// which starts with it.
int32_t relay_frame(void* user, const int32_t* frame, int32_t value) {
  return take_frame(static_cast<control_relay*>(user)->capture, frame, value);
}
int32_t relay_index(void* user, int32_t index, int64_t time) {
  return take_index(static_cast<control_relay*>(user)->capture, index, time);
}
int32_t relay_span(void* user, int32_t from, int32_t to, const int32_t* data, int32_t value) {
  return take_span(static_cast<control_relay*>(user)->capture, from, to, data, value);
}
int32_t relay_pause(void* user, int64_t start, int64_t end, int64_t point) {
  return take_pause(static_cast<control_relay*>(user)->capture, start, end, point);
}

int cancelled(void* session, int, int) { return rule_cancelled(session); }

thread_local const kavro_rules_printout* t_printout = nullptr;

// While a render's rules run, a German text reads the worker's dictionary
// texts; the scope in force before comes back after it.
class GermanDictionaryText {
 public:
  explicit GermanDictionaryText(int32_t dialect)
      : german_(dialect == 0x40000), saved_(german_ ? kavro61_dictionary_text_scope(1) : 0) {}
  ~GermanDictionaryText() {
    if (german_) kavro61_dictionary_text_scope(saved_);
  }
  GermanDictionaryText(const GermanDictionaryText&) = delete;
  GermanDictionaryText& operator=(const GermanDictionaryText&) = delete;

 private:
  bool german_;
  int saved_;
};

// The printout of a prepared run: the rules read the text the render
// would hand them, with its voice, in the driver's phoneme mode.
// Where a byte of the run's working text came from in the text the render
// was given: the input steps' offsets.
int64_t run_source(const void* data, int64_t position) {
  const auto* run = static_cast<const kavro_pipeline_run*>(data);
  if (run->offsets == nullptr) return -1;
  return run->offsets[std::min(static_cast<std::size_t>(position), run->length)];
}

int32_t print_run(int32_t dialect, const kavro_pipeline_run& run, const kavro_rules_printout& printout) {
  if (printout.run != nullptr && printout.run(printout.data, dialect) != 0) return -1;
  kavro61_request request = kavro61::phoneme_request(dialect, run.text != nullptr ? run.text : "", 100);
  std::memcpy(request.voice, run.voice, sizeof request.voice);
  request.sentence_ends = 1;
  kavro61_result result{};
  const GermanDictionaryText dictionary_text(dialect);
  const kavro61::TextOrigin origin(&run_source, &run);
  const int32_t rc = kavro61_generate_phonemes(&request, &result, printout.fn, printout.data);
  if (rc == 0 && result.status == 0) return 0;
  return result.status == KAVRO61_RULE_ERROR ? KAVRO_RULES_RENDER_RULE_ERROR : -1;
}

// True when nothing but blanks and annotations stands before the position:
// a control there governs the text from its first sound. The rules report
// what they have spoken only at the end of each word, so such a control,
// fed to the engine as an index, would first act behind the first word.
bool before_any_speech(const char* text, std::size_t position) {
  for (std::size_t i = 0; i < position;) {
    if (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r') {
      ++i;
      continue;
    }
    kavro_inline_tag t{};
    kavro_inline_tag_read(&t, text + i, position - i, 1);
    if (t.length == 0 || t.type == KAVRO_TAG_PHONES) return false;
    i += t.length;
  }
  return true;
}

bool cjk(int32_t dialect) {
  const int32_t n = kavro61_language_number(dialect);
  return n == 6 || n == 8 || n == 10;
}

int32_t collect(void* data, const char* text, uint64_t length) {
  auto* s = static_cast<std::string*>(data);
  if (s->size() + length >= 4096) return 1;  // beyond one word's room: refused
  s->append(text, length);
  return 0;
}

const char* dictionary_lookup(void* set, int32_t volume, const char* key) {
  return es_engsynDictLookup(nullptr, static_cast<rvm_dict_set*>(set), volume, key);
}

}  // namespace

namespace kavro61 {

// One word read by the dialect's rule program. Its text output is the
// word's phonetic block with its syllables and stress ("`[.1Af.0tR]"),
// around it at most the annotations the program writes (its volume): the
// word counts as read when there is exactly one block, which the phonetic
// reader of the language accepts.
int word_reader(int32_t dialect, const char* word, std::size_t length, char* out, std::size_t out_size,
                std::size_t* out_length) {
  if (word == nullptr || out == nullptr || out_length == nullptr) return -1;
  if (length == 0 || length > 255) return 0;
  const std::string text(word, length);
  if (text.find_first_of("`[]\\") != std::string::npos) return 0;
  std::string printout;
  const kavro61_request request = kavro61::phoneme_request(dialect, text.c_str(), 100);
  kavro61_result result{};
  // The words are read while the render's request is being prepared, on
  // the render's thread, whose worker holds a handle warmed for that
  // request: they run on a handle of their own, so that the worker is
  // left as it was.
  kavro61_worker* const owner = kavro61_worker_scope(nullptr);
  const int32_t rc = kavro61_generate_phonemes(&request, &result, &collect, &printout);
  kavro61_worker_scope(owner);
  if (rc != 0 || result.status != 0) return 0;
  const std::size_t open = printout.find("`[");
  if (open == std::string::npos) return 0;
  const std::size_t close = printout.find(']', open);
  // More than one block is more than one word (or a word the rules read
  // as several).
  if (close == std::string::npos || printout.find("`[", close) != std::string::npos) return 0;
  const std::string block = printout.substr(open, close + 1 - open);
  if (block.size() <= 3 || block.size() >= 2048) return 0;
  if (dialect == 0x40000) {
    if (kavro_german_lexicon_validate_spr(block.data(), block.size()) != 1) return 0;
  } else {
    kavro_english_phone* parsed = nullptr;
    std::size_t count = 0, error = 0;
    if (pv::text::parse_english(block.data(), block.size(), &parsed, &count, &error, dialect == 0x10001 ? 1 : 0) !=
        0)
      return 0;
    std::free(parsed);
  }
  *out_length = block.size();
  if (block.size() + 1 > out_size) return -2;
  std::memcpy(out, block.c_str(), block.size() + 1);
  return 1;
}

// The German rules' text output for a text: its phonetic blocks and
// punctuation. It runs on the thread's worker, so that the user's
// dictionaries and the thread's text options (which the compound step
// sets) are those the render's own text will be read with.
int german_text_output(const char* text, std::size_t length, char* out, std::size_t out_size,
                       std::size_t* out_length) {
  if (text == nullptr || out == nullptr || out_length == nullptr || out_size < 2 || length == 0) return 0;
  const std::string t(text, length);
  if (t.find('\0') != std::string::npos) return 0;
  kavro61_request request = kavro61::phoneme_request(kGerman, t.c_str(), 100);
  request.phoneme_text = out;
  request.phoneme_size = out_size;
  kavro61_result result{};
  if (kavro61_generate(&request, &result) != 0 || result.status != 0 || result.text_done == 0 ||
      result.text_done >= out_size - 1)
    return 0;
  out[result.text_done] = '\0';
  *out_length = static_cast<std::size_t>(result.text_done);
  return 1;
}

kavro_override_table german_overlay() {
  const kavro61_overlay* o = kavro61_dictionary_overlay_current();
  if (o == nullptr) return {};
  return {o->entries, o->count};
}

}  // namespace kavro61

namespace {

// The render's preparation of a run: the text pipeline with the render's
// segmentation options (its switches and guard map, the user dictionaries,
// the rule program as the reader of single words) and the German input
// steps' sources. 0, or the pipeline's failure.
int32_t prepare_run(int32_t dialect, const char* text, std::size_t length, int32_t voice_tags, int32_t volume,
                    int32_t words_per_minute, const kavro_render_voice* voice, const int64_t* index_positions,
                    std::size_t index_count, const kavro_param_mark* marks, std::size_t mark_count,
                    kavro_pipeline_run* run) {
  // The segmentation options of the render: its two switches and guard map,
  // and the rule program as the reader of single words.
  kavro_wordseg_options segmentation{};
  if (const kavro61_options* o = kavro61_options_current(); o != nullptr) {
    segmentation.english = o->segment_switches[0];
    segmentation.case_split = o->segment_switches[1];
    segmentation.guard = o->guard_map;
    segmentation.guard_length = o->text_length;
    segmentation.dictionary = o->dictionary;
    segmentation.abbreviations_off = o->dictionary_off;
  }
  segmentation.lookup = &dictionary_lookup;
  segmentation.reader = &kavro61::word_reader;
  const kavro_wordseg_options previous_segmentation = kavro_wordseg_options_scope(&segmentation);
  // The German steps read the worker's dictionaries and the German rules.
  const kavro_german_sources german_sources{&kavro61_dictionary_main_text, &kavro61_dictionary_resolver,
                                            &kavro61_dictionary_resolver_release, &kavro61::german_overlay,
                                            &kavro61_dictionary_long_override, &kavro61::german_text_output};
  const kavro_german_sources previous_german = kavro_german_sources_scope(&german_sources);
  int32_t r = kavro_text_pipeline_prepare(dialect, text, length, voice_tags, volume, words_per_minute, voice,
                                          index_positions, index_count, marks, mark_count, run);
  kavro_german_sources_scope(&previous_german);
  kavro_wordseg_options_scope(&previous_segmentation);
  return r;
}

}  // namespace

extern "C" int32_t kavro_language_rules_render(int32_t dialect, const char* text, std::size_t length,
                                               int32_t voice_tags, int32_t volume, int32_t words_per_minute,
                                               int32_t grid_switch, const kavro_render_voice* voice,
                                               const int64_t* index_positions, std::size_t index_count,
                                               const kavro_param_mark* marks, std::size_t mark_count,
                                               kavro_session* session, kavro_pcm_callback pcm,
                                               kavro_index_callback index, void* context) {
  if (session == nullptr || pcm == nullptr) return -1;
  const int32_t generation_at_start = __atomic_load_n(&session->generation, __ATOMIC_ACQUIRE);
  kavro_pipeline_run run;
  int32_t r = prepare_run(dialect, text, length, voice_tags, volume, words_per_minute, voice, index_positions,
                          index_count, marks, mark_count, &run);
  if (r != 0) return r;
  if (t_printout != nullptr) {
    r = print_run(dialect, run, *t_printout);
    kavro_text_pipeline_release(&run);
    return r;
  }

  kavro_capture capture;
  kavro_render_state state;
  kavro_text_pipeline_capture(&run, dialect, volume, grid_switch, voice, marks, mark_count, index_count, session,
                              pcm, index, context, &capture, &state);

  // 11. The generation request.
  std::vector<kavro61_mark> request_marks(run.mark_count);
  for (std::size_t i = 0; i < run.mark_count; ++i)
    request_marks[i] = {static_cast<uint64_t>(run.marks[i].position), run.marks[i].identifier, run.marks[i].kind};
  std::vector<kavro61_item> items;
  items.reserve(run.control_count);
  for (std::size_t j = 0; j < run.control_count; ++j) {
    const kavro_control_mark& c = run.controls[j];
    if (before_any_speech(run.text, static_cast<std::size_t>(c.position)))
      take_control(&capture, c.code, c.value, 0, static_cast<int64_t>(j));
    else
      items.push_back({static_cast<uint64_t>(c.position), static_cast<int32_t>(j), c.value});
  }
  control_relay relay{&capture, run.controls, run.control_count};
  const bool german = dialect == 0x40000;
  kavro61_request request{};
  request.dialect = dialect;
  request.annotated = 1;
  std::memcpy(request.voice, run.voice, sizeof request.voice);
  request.text = run.text != nullptr ? run.text : "";
  request.marks = request_marks.data();
  request.mark_count = run.mark_count;
  request.frame_callback = &relay_frame;
  request.index_callback = &relay_index;
  request.user = &relay;
  request.span_callback = &relay_span;
  request.engine_rate = session->rate == 8000.0f ? 8000 : 0;
  request.output_rate = static_cast<int32_t>(session->rate);
  request.items = items.data();
  request.item_count = items.size();
  request.item_callback = &take_item;
  request.affricate_markers = german ? 1 : 0;
  request.retime = cjk(dialect) && run.wpm_slow != 0 ? 1 : 0;
  request.bank_rate = cjk(dialect) && run.wpm_any != 0 ? 1 : 0;

  // 13. The run, with the rules polling the session for a cancel.
  const pvv_cancel_hook saved_hook = pvv_tls.analysis_cancel;
  const uint32_t saved_polls = pvv_tls.analysis_cancel_polls;
  pvv_tls.analysis_cancel = {&cancelled, session};
  pvv_tls.analysis_cancel_polls = 0;
  kavro61_result status{};
  int32_t generated = 0;
  {
    const GermanDictionaryText dictionary_text(dialect);
    const kavro61::TextOrigin origin(&run_source, &run);
    // Pauses are always reported: the render loop starts the sound after
    // each one from silence, and trims the trailing one only in pause mode.
    generated = kavro61_generate_with_pauses(&request, &status, voice->pause_mode, &relay_pause, &relay);
  }
  pvv_tls.analysis_cancel = saved_hook;
  pvv_tls.analysis_cancel_polls = saved_polls;

  // 14. The outcome.
  if (__atomic_load_n(&session->generation, __ATOMIC_ACQUIRE) != generation_at_start) {
    r = 1;
  } else if (capture.memory_failure != 0) {
    r = -3;
  } else if (state.status != 0) {
    r = state.status;
  } else if (generated < 0 || status.status != 0) {
    if (std::getenv("KAVRO_RULE_DEBUG") != nullptr)
      std::fprintf(stderr, "rules61 status=%d unsupported=%d error=%d spans=%zu\n", status.status, 0,
                   status.result_word, capture.item_count);
    r = status.status == KAVRO61_TIME_OVERFLOW ? KAVRO_RULES_RENDER_TOO_LONG
        : status.status == KAVRO61_RULE_ERROR  ? KAVRO_RULES_RENDER_RULE_ERROR
                                               : -1;
  } else {
    for (std::size_t i = 0; i < run.mark_count; ++i)
      if (static_cast<uint64_t>(run.positions[i]) > static_cast<uint64_t>(INT64_MAX) - 1) run.positions[i] = capture.total;
    if (process_spans(&capture) != 0) {
      r = capture.memory_failure != 0 ? -3 : (state.status != 0 ? state.status : -1);
    } else if (state.sink.fill != 0 && pcm(context, state.sink.block, state.sink.fill) != 0) {
      r = -6;
    } else {
      r = 0;
      state.sink.fill = 0;
      if (index != nullptr) {
        for (int64_t k = state.next_index; k < static_cast<int64_t>(index_count); ++k)
          if (index(context, static_cast<int32_t>(k)) != 0) {
            r = -6;
            break;
          }
      }
    }
  }
  kavro_capture_release(&capture);
  kavro_text_pipeline_release(&run);
  return r;
}

extern "C" const kavro_rules_printout* kavro_rules_printout_scope(const kavro_rules_printout* printout) {
  const kavro_rules_printout* previous = t_printout;
  t_printout = printout;
  return previous;
}

extern "C" char* kavro_language_rules_text(int32_t dialect, const char* text, std::size_t length,
                                           int32_t voice_tags) {
  if (text == nullptr) return nullptr;
  const kavro_render_voice voice{};
  kavro_pipeline_run run;
  if (prepare_run(dialect, text, length, voice_tags, 100, 0, &voice, nullptr, 0, nullptr, 0, &run) != 0) return nullptr;
  char* out = static_cast<char*>(std::malloc(run.length + 1));
  if (out != nullptr) {
    if (run.length != 0) std::memcpy(out, run.text, run.length);
    out[run.length] = '\0';
  }
  kavro_text_pipeline_release(&run);
  return out;
}
