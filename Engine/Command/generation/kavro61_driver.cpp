// The generation driver: runs one request of a language run through an
// engine-core command handle of its dialect, inline on the calling thread,
// with the frame, index and message hooks of the request installed on the
// language instance for the run.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

#include "Engine/Command/generation/engine_core.h"
#include "Engine/Command/generation/kavro61_clock.h"
#include "Engine/Command/generation/kavro61_generate.h"
#include "Engine/Command/generation/kavro61_languages.h"
#include "Engine/Command/generation/kavro61_worker.h"
#include "Engine/Languages/dede61/dede61_final.h"
#include "Engine/Runtime/acoustic/rvm_acoustic.h"
#include "Engine/Runtime/acoustic/rvm_device.h"
#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "Engine/Runtime/hooks/rvm_text_origin.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_context.h"
#include "Engine/Runtime/memory/pvv_support.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "Engine/Services/engine_handle.h"
#include "Engine/Services/engine_wrapper.h"
#include "Engine/Services/static_init.h"
#include "Engine/Services/synth_thread.h"
#include "Engine/Text/greek_text.h"
#include "Engine/Text/spr_notation.h"

namespace {

// The driver's side of the parameter output and the device layer.
const rvm_generation_hooks kDriverHooks = {
    &kavro61_wants_spans, &kavro61_clock_begin, &kavro61_bank_clock_restart, &kavro61_array_span,
    &kavro61_index_at,    &kavro61_word_at,     nullptr,
    &kavro61::frame,
};

SynthThread* thread_of(eo_handle* h) {
  return h != nullptr && h->engine != nullptr ? static_cast<SynthThread*>(h->engine->thread) : nullptr;
}

void* machine_of(eo_handle* h) {
  SynthThread* t = thread_of(h);
  return t != nullptr && t->wrapper != nullptr ? ew_machine(t->wrapper) : nullptr;
}

// The engine command code of the handle's language instance, 0 without one.
int32_t engine_error(eo_handle* h) {
  void* instance = machine_of(h);
  return instance != nullptr ? getEngsynError(instance) : 0;
}

// The engine's own rate word, which carries a rate step for Mandarin,
// Japanese and Korean, belongs to those programs; until they exist a
// request that asks for re-timing is refused loudly rather than re-timed
// with a made-up value.
int32_t language_rate_word(const kavro61_generation& g) {
  const kavro61_request* r = g.request;
  if (r != nullptr && r->retime != 0) {
    const int32_t n = kavro61_language_number(r->dialect);
    if (n == 6 || n == 8 || n == 10) kavro61::unbuilt("rate word of the Mandarin, Japanese and Korean programs");
  }
  return 0;
}

void previous_index_forward(int32_t index, void* context) {
  auto* g = static_cast<kavro61_generation*>(context);
  if (g != nullptr && g->previous_index != nullptr) g->previous_index(index, g->previous_index_user);
}

// The handle's message callback during a run.
int message(void*, int type, uintptr_t length, void* context) {
  auto* g = static_cast<kavro61_generation*>(context);
  if (g == nullptr) return 1;
  const kavro61_request* r = g->request;
  kavro61_result* out = g->result;
  if (type == 1) {
    const uint64_t n = length;
    bool refused = n > sizeof g->phonemes || out->text_done > UINT64_MAX - n;
    if (!refused) {
      if (g->phoneme_text_callback != nullptr) {
        refused = g->phoneme_text_callback(g->phoneme_text_data, g->phonemes, n) != 0;
      } else if (r->phoneme_text != nullptr && out->text_done + n + 1 <= r->phoneme_size) {
        std::memcpy(r->phoneme_text + out->text_done, g->phonemes, n);
        r->phoneme_text[out->text_done + n] = '\0';
      } else {
        refused = true;
      }
    }
    if (refused) {
      out->status = KAVRO61_PHONEME_OVERFLOW;
      return 2;
    }
    out->text_done += n;
    return 1;
  }
  if (type == 2 && r->phoneme_mode != 0 && r->phoneme_indices != 0 && r->index_callback != nullptr)
    r->index_callback(r->user, static_cast<int32_t>(length), static_cast<int64_t>(out->text_done));
  return 1;
}

int idle_message(void*, int, uintptr_t, void*) { return 1; }

// What the handle's controller held when the handle was made: its
// parameter block (the parameters and active voice with the copies last
// sent to the engine instance) and its six control words. A reset puts
// the engine instance back to its start, so the handle must again believe
// it has sent nothing and resend everything, exactly as a new handle does;
// a handle that kept its sent copies would leave the reset instance on its
// start voice, and the next request would sound unlike the first.
struct controller_block {
  int32_t params[kEnvParams];
  int32_t sent_params[kEnvParams];
  voice_record voice;
  voice_record sent_voice;
};
static_assert(sizeof(controller_block) == sizeof(kavro61_worker::controller));
static_assert(sizeof(kavro61_worker::controller_words) == 6 * sizeof(int32_t));

void snapshot_controller(kavro61_worker* w) {
  const eo_handle* h = w->handle;
  controller_block c{};
  std::memcpy(c.params, h->params, sizeof c.params);
  std::memcpy(c.sent_params, h->sentParams, sizeof c.sent_params);
  c.voice = h->voice;
  c.sent_voice = h->sentVoice;
  std::memcpy(w->controller, &c, sizeof c);
  const int32_t words[6] = {h->resendAll, h->defaultEnvironment, h->param32,
                            h->sentParam32, h->param33, h->sentParam33};
  std::memcpy(w->controller_words, words, sizeof words);
}

void drop_handle(kavro61_worker* w) { kavro61::release_handle(w); }

bool holds_backquote(const char* text) { return std::strchr(text, '`') != nullptr; }

// Greek text is plain when every backquote opens a phonetic block with no
// backquote inside.
bool greek_plain(const char* text) {
  for (const char* p = text; (p = std::strchr(p, '`')) != nullptr;) {
    if (p[1] != '[') return false;
    const char* close = std::strchr(p + 2, ']');
    if (close == nullptr) return false;
    for (const char* q = p + 2; q < close; ++q)
      if (*q == '`') return false;
    p = close + 1;
  }
  return true;
}

bool unchanged(const kavro61_worker* w, const kavro61_request* r) {
  const pvv_text_options o = kavro61_text_options_current();
  return w->phoneme_mode == r->phoneme_mode && w->annotated == r->annotated && w->engine_rate == r->engine_rate &&
         w->text_options[0] == o.dictionary_off && w->text_options[1] == o.phrase_prediction &&
         w->text_options[2] == o.question_test_off && std::memcmp(w->voice, r->voice, sizeof w->voice) == 0;
}

void remember(kavro61_worker* w, const kavro61_request* r) {
  const pvv_text_options o = kavro61_text_options_current();
  w->phoneme_mode = r->phoneme_mode;
  w->annotated = r->annotated;
  w->engine_rate = r->engine_rate;
  w->text_options[0] = o.dictionary_off;
  w->text_options[1] = o.phrase_prediction;
  w->text_options[2] = o.question_test_off;
  std::memcpy(w->voice, r->voice, sizeof w->voice);
}

bool separator(char c) { return c == '\0' || c == '\t' || c == '\n' || c == '\r' || c == ' '; }

// Whether place p of the text lies outside phonetic blocks: scanning back
// from it, a "]" comes before a "[" that a backquote opens. Marks are asked
// about in the order of their places, so the scan stops at the place asked
// before and takes its answer from there; scanned back to the text's start
// for each mark, a text marked at every word cost the square of its length.
bool outside_block(const kavro61_request* r, uint64_t p, kavro61_generation& g) {
  const bool known = g.block_probe_end != 0 && g.block_probe_end - 1 <= p;
  const uint64_t floor = known ? g.block_probe_end - 1 : 0;
  bool outside = known ? g.block_probe_outside != 0 : true;
  for (uint64_t i = p; i > floor; --i) {
    if (r->text[i - 1] == ']') {
      outside = true;
      break;
    }
    if (r->text[i - 1] == '[' && i >= 2 && r->text[i - 2] == '`') {
      outside = false;
      break;
    }
  }
  g.block_probe_end = p + 1;
  g.block_probe_outside = outside ? 1 : 0;
  return outside;
}

// A mark the engine places itself as an index: at a word boundary and
// outside phonetic blocks.
bool word_mark(const kavro61_request* r, uint64_t length, const kavro61_mark& m, kavro61_generation& g) {
  if (m.index < 0 || m.pitch >= 0 || m.pitch == kavro61_not_word_mark) return false;
  const uint64_t p = m.position;
  if (p > length) return false;
  const bool edge = p == 0 || p == length || separator(r->text[p - 1]) || separator(r->text[p]);
  return edge && outside_block(r, p, g);
}

// A mark between a word and the periods that close it (a mark after "z."
// or "usw." is placed before the period): no word boundary, so the engine
// places no index there, and the text is not cut there either (a piece
// ending in a period would read as a sentence's end).
bool before_closing_period(const kavro61_request* r, uint64_t length, const kavro61_mark& m,
                           kavro61_generation& g) {
  if (m.index < 0 || m.pitch >= 0 || m.pitch == kavro61_not_word_mark) return false;
  const uint64_t p = m.position;
  if (p == 0 || p >= length || r->text[p] != '.' || separator(r->text[p - 1])) return false;
  uint64_t q = p;
  while (q < length && r->text[q] == '.') ++q;
  return (q == length || separator(r->text[q])) && outside_block(r, p, g);
}

bool add_piece(eo_handle* h, const char* text, uint64_t from, uint64_t to) {
  if (to <= from) return true;
  std::string piece(text + from, to - from);
  return et_addText(h, piece.c_str()) == 1;
}

bool word_mode(const kavro61_request* r) {
  if (r->phoneme_mode != 0 && r->phoneme_indices != 0) return false;
  for (uint64_t i = 0; i < r->mark_count; ++i)
    if (r->marks[i].pitch >= 0) return false;
  return true;
}

bool feed(eo_handle* h, const kavro61_request* r, kavro61_generation& g, bool words) {
  const uint64_t length = std::strlen(r->text);
  uint64_t at = 0;
  if (!words) {
    for (uint64_t i = 0; i < r->mark_count; ++i) {
      const kavro61_mark& m = r->marks[i];
      if (m.position < at || m.position > length) return false;
      if (!add_piece(h, r->text, at, m.position)) return false;
      at = m.position;
      if (m.pitch >= 0) {
        if (m.pitch > 100) return false;
        const std::string tag = "`vb" + std::to_string(m.pitch) + " ";
        if (et_addText(h, tag.c_str()) != 1) return false;
      }
      if (m.index >= 0 && et_insertIndex(h, m.index) != 1) return false;
    }
    return add_piece(h, r->text, at, length);
  }
  if (r->item_count >= (uint64_t{1} << 31)) return false;
  g.word_tracking = 1;
  g.text_length = length;
  g.has_index_callback = r->index_callback != nullptr ? 1 : 0;
  g.phonetic_blocks = std::strstr(r->text, "`[") != nullptr ? 1 : 0;
  uint64_t mi = 0, ii = 0;
  for (;;) {
    while (mi < r->mark_count && (r->index_callback == nullptr || !word_mark(r, length, r->marks[mi], g))) ++mi;
    const bool take_mark = mi < r->mark_count &&
                           (ii >= r->item_count || r->marks[mi].position <= r->items[ii].position);
    if (!take_mark && ii >= r->item_count) break;
    const uint64_t position = take_mark ? r->marks[mi].position : r->items[ii].position;
    if (position < at || position > length) return false;
    if (!add_piece(h, r->text, at, position)) return false;
    at = position;
    const int32_t value = take_mark ? r->marks[mi].index : static_cast<int32_t>(0x7FFFFFFF - ii);
    if (et_insertIndex(h, value) != 1) return false;
    if (take_mark)
      ++mi;
    else
      ++ii;
  }
  return add_piece(h, r->text, at, length);
}

// Marks that are not engine indices and were not passed by the word hook
// are reported at the end of the run.
void report_remaining_marks(const kavro61_request* r, kavro61_generation& g) {
  const uint64_t length = std::strlen(r->text);
  for (uint64_t i = g.mark_cursor; i < r->mark_count; ++i) {
    const kavro61_mark& m = r->marks[i];
    if (!word_mark(r, length, m, g) && m.index >= 0)
      r->index_callback(r->user, m.index, static_cast<int64_t>(g.result->total));
  }
  g.mark_cursor = r->mark_count;
}

}  // namespace

namespace kavro61 {

void runtime_start() {
  static std::once_flag once;
  std::call_once(once, [] {
    initDllLink(nullptr);
    pvvRunStaticInitialisers();
  });
}

bool program_built(int32_t dialect) {
  runtime_start();
  return rvm_lang_bound_for(dialect) != nullptr;
}

bool configure(eo_handle* h, const kavro61_request* r, void* buffer) {
  bool ok = pvcore::pv_setOutputBuffer(h, 4096, static_cast<int16_t*>(buffer)) == 1;
  const pvv_text_options o = kavro61_text_options_current();
  ok = pvcore::pv_setParam(h, 0, 1) >= 0 && ok;
  ok = pvcore::pv_setParam(h, 1, r->annotated) != -1 && ok;
  ok = pvcore::pv_setParam(h, 2, 0) >= 0 && ok;
  ok = pvcore::pv_setParam(h, 3, o.dictionary_off) >= 0 && ok;
  h->params[11] = o.phrase_prediction;
  ok = pvcore::pv_setParam(h, 5, r->engine_rate != 8000 ? 1 : 0) >= 0 && ok;
  ok = pvcore::pv_setParam(h, 33, 0) >= 0 && ok;
  ok = pvcore::pv_setParam(h, 7, r->phoneme_mode != 0 ? 1 : 0) >= 0 && ok;
  for (int32_t i = 0; i < 8; ++i) ok = vc_setVoiceParam(h, 0, i, r->voice[i]) >= 0 && ok;
  return ok;
}

void restore_controller(kavro61_worker* w) {
  if (w == nullptr || w->handle == nullptr) return;
  eo_handle* h = w->handle;
  controller_block c;
  std::memcpy(&c, w->controller, sizeof c);
  std::memcpy(h->params, c.params, sizeof c.params);
  h->voice = c.voice;
  h->param32 = w->controller_words[2];
  h->param33 = w->controller_words[4];
  forget_sent(w);
}

void forget_sent(kavro61_worker* w) {
  if (w == nullptr || w->handle == nullptr) return;
  eo_handle* h = w->handle;
  controller_block c;
  std::memcpy(&c, w->controller, sizeof c);
  std::memcpy(h->sentParams, c.sent_params, sizeof c.sent_params);
  h->sentVoice = c.sent_voice;
  const int32_t* words = w->controller_words;
  h->resendAll = words[0];
  h->defaultEnvironment = words[1];
  h->sentParam32 = words[3];
  h->sentParam33 = words[5];
}

void* handle_instance(eo_handle* h) { return machine_of(h); }

kavro61_request phoneme_request(int32_t dialect, const char* text, int32_t volume) {
  kavro61_request r{};
  r.dialect = dialect;
  r.annotated = 1;
  r.phoneme_mode = 1;
  const int32_t voice[8] = {0, 50, 65, 30, 0, 0, 50, volume};
  std::memcpy(r.voice, voice, sizeof voice);
  r.text = text;
  return r;
}

}  // namespace kavro61

namespace {

// Per dialect: the three-letter code that names its dictionary files, and
// what it is refused as when its rule program is not part of this build.
struct DialectNames {
  int32_t dialect;
  const char* code;
  const char* program;
};
constexpr DialectNames kDialectNames[] = {
    {0x10000, "ENU", "the US English rule program"},
    {0x10001, "ENG", "the UK English rule program"},
    {0x20000, "ESP", "the Castilian Spanish rule program"},
    {0x20001, "ESM", "the Latin American Spanish rule program"},
    {0x30000, "FRA", "the French rule program"},
    {0x30001, "FRC", "the Canadian French rule program"},
    {0x40000, "DEU", "the German rule program"},
    {0x50000, "ITA", "the Italian rule program"},
    {0x60000, "CHS", "the Mandarin rule program"},
    {0x60001, "CHS", "the Mandarin rule program"},
    {0x70000, "PTB", "the Brazilian Portuguese rule program"},
    {0x80000, "JPN", "the Japanese rule program"},
    {0x90000, "FIN", "the Finnish rule program"},
    {0xA0000, "KOR", "the Korean rule program"},
    {0x120000, "ELL", "the Greek rule program"},
};

const DialectNames* dialect_names(int32_t dialect) {
  for (const DialectNames& d : kDialectNames)
    if (d.dialect == dialect) return &d;
  return nullptr;
}

const char* dictionary_code(int32_t dialect) {
  const DialectNames* d = dialect_names(dialect);
  return d != nullptr ? d->code : nullptr;
}

const char* missing_program(int32_t dialect) {
  const DialectNames* d = dialect_names(dialect);
  return d != nullptr ? d->program : "the dialect's rule program";
}

// Reads an open dictionary file whole into a volume.
int read_file(rvm_dict_set* set, int32_t volume, std::FILE* f) {
  if (std::fseek(f, 0, SEEK_END) != 0) return rvm_dict::kBadFile;
  const long length = std::ftell(f);
  if (length < 0 || std::fseek(f, 0, SEEK_SET) != 0) return rvm_dict::kBadFile;
  return kavro61_dictionary_read(set, volume, f, static_cast<std::size_t>(length));
}

// Fills a new set from the worker's sources; the number of volumes read,
// or -1.
int read_sources(const kavro61_worker* w, rvm_dict_set* set, const char* code) {
  bool explicit_volume = false;
  for (int v = 0; v < 4; ++v) explicit_volume = explicit_volume || w->volume_paths[v] || w->volume_data[v];
  int read = 0;
  if (!explicit_volume) {
    if (w->dict_dir == nullptr) return 0;
    static constexpr const char* kNames[3] = {"main.dic", "Root.dic", "abbr.dic"};
    const std::size_t dir_length = std::strlen(w->dict_dir);
    if (dir_length >= 8192) return -1;
    // The directory and the file name are joined with a separator unless
    // the directory already ends in one.
    const char* separator = dir_length > 0 && w->dict_dir[dir_length - 1] == '/' ? "" : "/";
    for (int v = 0; v < 3; ++v) {
      char name[40];
      if (std::snprintf(name, sizeof name, "%s%s", code, kNames[v]) > 32) return -1;
      std::string path = std::string(w->dict_dir) + separator + name;
      std::FILE* f = std::fopen(path.c_str(), "rb");
      if (f == nullptr) {
        if (errno == ENOENT) continue;
        return -1;
      }
      const int rc = read_file(set, v, f);
      std::fclose(f);
      if (rc != rvm_dict::kOk) return -1;
      ++read;
    }
    return read;
  }
  for (int v = 0; v < 4; ++v) {
    int rc;
    if (w->volume_data[v] != nullptr) {
      rc = kavro61_dictionary_read_data(set, v, static_cast<const char*>(w->volume_data[v]),
                                        static_cast<std::size_t>(w->volume_sizes[v]));
    } else if (w->volume_paths[v] != nullptr) {
      std::FILE* f = std::fopen(w->volume_paths[v], "rb");
      if (f == nullptr) return -1;
      rc = read_file(set, v, f);
      std::fclose(f);
    } else {
      continue;
    }
    if (rc != rvm_dict::kOk) return -1;
    ++read;
  }
  return read;
}

int compile_alias(kavro61_worker* w, const char* value, char* out, int32_t size, int32_t pass) {
  return kavro61::dictionary_compile_alias(w, value, out, size, pass);
}

}  // namespace

namespace kavro61 {

int32_t dictionary_bind(kavro61_worker* w, void* instance) {
  if (w == nullptr || instance == nullptr) return 0;
  const char* code = dictionary_code(w->dialect);
  if (code == nullptr) return 0;
  bool explicit_volume = false;
  for (int v = 0; v < 4; ++v) explicit_volume = explicit_volume || w->volume_paths[v] || w->volume_data[v];
  if (w->dict_dir == nullptr && !explicit_volume && w->overlay == nullptr) return 0;
  if (w->bound_once != 0 && w->dictionary == nullptr && w->overlay == nullptr) return 0;
  // A compiled dictionary survives a new handle: it is only attached anew.
  if (w->dictionary != nullptr)
    return kavro61_dictionary_attach(static_cast<rvm_dict_set*>(w->dictionary), instance) == 0 ? 0 : -1;
  rvm_dict_set* set = es_engsynNewDict(instance);
  if (set == nullptr) return -1;
  const int read = read_sources(w, set, code);
  if (read < 0) {
    es_engsynDeleteDict(instance, set);
    return -1;
  }
  w->bound_once = 1;
  if (read == 0 && w->overlay == nullptr) {
    es_engsynDeleteDict(instance, set);
    return 0;
  }
  w->dictionary = set;
  if (w->dialect == kavro61::kGerman) {
    kavro61_worker* compiler = kavro61_worker_new(kavro61::kGerman);
    if (compiler == nullptr) return -1;
    const int rc = kavro61_dictionary_compile_words(set, compiler, &compile_alias, 1);
    kavro61_worker_free(compiler);
    if (rc != 0) return -1;
  }
  if (w->overlay != nullptr) {
    const kavro61_dictionary_list list{static_cast<int32_t>(w->overlay->count), w->overlay->entries};
    if (kavro61_dictionary_set_overlay(set, &list) != 0) return -1;
  }
  if (w->dialect == kavro61::kGerman && !dictionary_index(w)) return -1;
  return kavro61_dictionary_attach(set, instance) == 0 ? 0 : -1;
}

namespace {
bool voiceless_partner(char voiced, char generated) {
  static constexpr char kVoiced[] = "bdgvz";
  static constexpr char kVoiceless[] = "ptkfs";
  const char* at = std::strchr(kVoiced, voiced);
  return at != nullptr && voiced != 0 && kVoiceless[at - kVoiced] == generated;
}

// The position of the last phone of a phonetic string, or -1.
long last_phone(const char* text, std::size_t length) {
  kavro_spr_state state{};
  kavro_spr_token token{};
  long at = -1;
  while (kavro_german_spr_next(text, length, &state, &token) == 1)
    if (token.kind == kavro_spr_phone) at = static_cast<long>(token.start);
  return at;
}
}  // namespace

bool compile_alias_phones(const char* value, const char* generated, char voiced_final, char* out, int32_t size) {
  if (size < 4) return false;
  const auto room = static_cast<std::size_t>(size);
  std::size_t n = 0;
  out[n++] = '`';
  out[n++] = '[';
  int groups = 0;
  bool phones = false;
  bool inside = false;
  for (const char* p = generated; *p != 0; ++p) {
    if (*p == '[') {
      inside = true;
      ++groups;
      continue;
    }
    if (*p == ']') {
      inside = false;
      continue;
    }
    if (!inside || static_cast<unsigned char>(*p) < '!') continue;
    if (n + 2 > room) return false;  // the phone, and the closing bracket with its terminator after it
    out[n++] = *p;
    phones = true;
  }
  if (groups == 0 || !phones) return false;
  if (groups > 1 && std::strncmp(value, "`ts1", 4) != 0 && std::strncmp(value, "`ts2", 4) != 0) return false;
  bool first = true;
  for (std::size_t i = 2; i + 1 < n; ++i) {
    if (out[i] != '.' || out[i + 1] != '1') continue;
    if (!first) out[i + 1] = '2';
    first = false;
  }
  if (n + 2 > room) return false;
  out[n++] = ']';
  out[n] = 0;
  if (voiced_final != 0) {
    const long at = last_phone(out, n);
    if (at >= 0 && voiceless_partner(voiced_final, out[at])) out[at] = voiced_final;
  }
  return true;
}

int dictionary_compile_alias(kavro61_worker* w, const char* value, char* out, int32_t size, int32_t pass) {
  if (w == nullptr || value == nullptr || out == nullptr || size < 1) return 0;
  const std::size_t n = std::strlen(value);
  char voiced_final = 0;
  const bool block = n >= 3 && n < static_cast<std::size_t>(size) && value[0] == '`' && value[1] == '[' &&
                     value[n - 1] == ']' && std::strchr(value + 2, '[') == nullptr;
  if (block) {
    if (pass == 1 && kavro_german_lexicon_validate_spr(value, n) == 1) {
      const long at = last_phone(value, n);
      if (at >= 0 && std::strchr("bdgvz", value[at]) != nullptr) voiced_final = value[at];
    }
  } else if (pass == 0) {
    return 0;
  } else {
    for (const char* p = std::strchr(value, '`'); p != nullptr; p = std::strchr(p + 1, '`'))
      if (p[1] != 't' || p[2] != 's') return 0;
  }
  kavro61_request request = phoneme_request(w->dialect, value, 92);
  std::string generated_text(8192, '\0');
  request.phoneme_text = generated_text.data();
  request.phoneme_size = generated_text.size();
  kavro61_result result{};
  kavro61_worker* previous = kavro61_worker_scope(w);
  const int32_t rc = kavro61_generate(&request, &result);
  kavro61_worker_scope(previous);
  if (rc != 0 || result.text_done > 8190) return 0;
  if (!compile_alias_phones(value, generated_text.c_str(), voiced_final, out, size)) return 0;
  return kavro_german_lexicon_validate_spr(out, std::strlen(out)) == 1 ? 1 : 0;
}

bool prepare_next(kavro61_worker* w, const kavro61_request* r) {
  eo_handle* h = w->handle;
  if (h == nullptr) return false;
  if (api_reset(h->engine, static_cast<uint32_t>(w->dialect)) != 0) return false;
  if (dictionary_bind(w, machine_of(h)) != 0) {
    dictionary_clear(w);
    return false;
  }
  restore_controller(w);
  eo_registerCallback(h, &idle_message, nullptr);
  const bool ok = configure(h, r, w->output_buffer) && pvcore::pv_sendParameters(h) == 1 && et_synthesize(h) == 1 &&
                  es_synchronize(h) == 1;
  eo_registerCallback(h, nullptr, nullptr);
  if (!ok) return false;
  // The warm-up has handed the settings to the instance, which now holds
  // them; but a new handle hands them on with the first piece of text, and
  // the rules read that text with the settings before it. The handle
  // forgets having sent them, so the request it is warmed for reaches the
  // rules exactly as on a new handle.
  forget_sent(w);
  w->prepared = 1;
  remember(w, r);
  return true;
}

int32_t frame(void* context, const int32_t* values, int32_t value) {
  auto* g = static_cast<kavro61_generation*>(context);
  if (g == nullptr || values == nullptr) return 1;
  const kavro61_request* r = g->request;
  value = retimed_hook_value(*g, language_rate_word(*g), value);
  if (r->frame_callback != nullptr && r->frame_callback(r->user, values, value) != 0) {
    g->result->status = KAVRO61_REFUSED;
    return 0;
  }
  g->result->frames += 1;
  g->result->total += static_cast<uint64_t>(values[0]);
  return 1;
}

}  // namespace kavro61

extern "C" {

int32_t kavro61_array_span(void* context, int32_t from, int32_t to, const int32_t* data, int32_t value) {
  auto* g = static_cast<kavro61_generation*>(context);
  if (g == nullptr || g->request == nullptr) return 0;
  const kavro61_request* r = g->request;
  value = kavro61::retimed_hook_value(*g, language_rate_word(*g), value);
  if (r->span_callback == nullptr || r->span_callback(r->user, from, to, data, value) != 0) {
    g->result->status = KAVRO61_REFUSED;
    return 0;
  }
  const auto units = static_cast<uint64_t>(static_cast<int64_t>(to) - from);
  g->result->frames += units;
  g->result->total += units;
  return 1;
}

void kavro61_index_at(void* context, int32_t index, int32_t time) {
  auto* g = static_cast<kavro61_generation*>(context);
  if (g == nullptr || g->request == nullptr || index < 1) return;
  const kavro61_request* r = g->request;
  if (r->phoneme_mode != 0 && r->phoneme_indices != 0) return;
  // The index comes back from the rule side: only a handle the registry
  // holds in use is read.
  const st_index_record* e = sti_getIndex(static_cast<SynthThread*>(g->engine), index);
  if (e == nullptr || e->kind != 0) return;
  const int64_t at = static_cast<int64_t>(time) + static_cast<int64_t>(g->clock_base);
  const uint32_t item = 0x7FFFFFFFu - static_cast<uint32_t>(e->value);
  if (e->value >= 0 && item < r->item_count) {
    if (r->item_callback != nullptr) r->item_callback(r->user, r->items[item].b, r->items[item].a, at);
  } else if (r->index_callback != nullptr) {
    r->index_callback(r->user, e->value, at);
  }
}

int32_t kavro61_word_at(void* context, int32_t delta) {
  auto* g = static_cast<kavro61_generation*>(context);
  if (g == nullptr || g->request == nullptr) return 0;
  const kavro61_request* r = g->request;
  if (r->phoneme_mode == 0) {
    const uint64_t d = kavro61_take_skip(g, delta);
    if (r->index_callback != nullptr && g->source_begun != 0) {
      const uint64_t length = g->text_length;
      while (g->mark_cursor < r->mark_count) {
        const kavro61_mark& m = r->marks[g->mark_cursor];
        // A mark before the periods closing the word just spoken goes to the
        // engine as an index now, where that word ends in the speech. Told
        // at the output's count when the next word passed it, it came before
        // the sentence's audio had even begun (the rules report a sentence's
        // words before its audio is made). A period that ends the sentence
        // keeps its mark for the next word, after the sentence's audio and
        // its pause.
        if (m.position > g->text_position) {
          if (m.position >= g->text_position + d || g->report_ends_sentence != 0 ||
              !before_closing_period(r, length, m, *g) || g->engine == nullptr ||
              stb_staticUserIndexNow(m.index, g->engine) == 0)
            break;
          ++g->mark_cursor;
          continue;
        }
        ++g->mark_cursor;
        if (word_mark(r, length, m, *g)) continue;
        if (m.index >= 0) r->index_callback(r->user, m.index, static_cast<int64_t>(g->result->total));
      }
    }
    g->text_position += d;
  }
  return g->engine != nullptr ? stb_staticWordCallback(delta, g->engine) : 0;
}

namespace {

int32_t run_request(const kavro61_request* r, kavro61_result* result, kavro61_phoneme_text_fn callback,
                    void* data) {
  kavro61_generation g;
  if (!kavro61::generation_begin(g, r, result, callback, data)) return -1;

  // 2-4. The worker and what its handle needs.
  kavro61_worker* w = pvv_tls.owner_worker;
  if (w != nullptr && w->dialect != r->dialect) w = nullptr;
  const bool backquote = holds_backquote(r->text);
  const bool plain = !backquote || (r->dialect == kavro61_greek && greek_plain(r->text));
  bool reuse = false, needs_reset = true, full_reset = true;
  if (w != nullptr) {
    const bool same = unchanged(w, r);
    needs_reset = backquote || w->prepared == 0 || !same;
    reuse = w->handle != nullptr && !needs_reset;
    full_reset = !plain || w->plain == 0 || !same;
  }

  // 5. Runtime start.
  kavro61::runtime_start();
  rvm_set_generation_hooks(&kDriverHooks);

  // 6. The handle.
  AppQueue* scope = kavro61_inline_scope(nullptr);
  eo_handle* h = w != nullptr ? w->handle : nullptr;
  auto make_handle = [&]() -> eo_handle* {
    kavro61_inline_scope(nullptr);
    // Without a program of its own a dialect's handle would start the first
    // language that does start and speak the text with another language's
    // rules: it is refused instead, and counted. Only the request's own
    // program is bound here.
    if (rvm_lang_bound_for(r->dialect) == nullptr) {
      kavro61::unbuilt(missing_program(r->dialect));
      return nullptr;
    }
    eo_handle* made = eo_newEx(static_cast<uint32_t>(r->dialect));
    if (made != nullptr && w != nullptr) {
      w->handle = made;
      snapshot_controller(w);
    }
    return made;
  };
  if (h == nullptr) {
    h = make_handle();
  } else {
    kavro61_inline_scope(&h->engine->app);
    eo_registerCallback(h, nullptr, nullptr);
    eo_clearInput(h);
    if (needs_reset) {
      // A cancelled run leaves its stop in the language instance's engine
      // error word (-3 when the rules were stopped, -7 for an abort); the
      // handle's last error holds status bits, which never say which. Only
      // such a stop allows the light reset: the engine is whole, its run
      // was cut short.
      const int32_t stopped = engine_error(h);
      int32_t rc;
      if (full_reset || (stopped != -7 && stopped != -3))
        rc = api_reset(h->engine, static_cast<uint32_t>(r->dialect));
      else
        rc = stl_stop_after_cancel(thread_of(h));
      if (rc != 0) {
        drop_handle(w);
        h = make_handle();
      } else {
        kavro61::restore_controller(w);
      }
    }
  }
  if (w != nullptr) {
    w->prepared = 0;
    w->plain = 0;
  }

  // 7. The handle must be usable.
  auto finish = [&](int32_t code) {
    kavro61_inline_scope(scope);
    return code;
  };
  if (h == nullptr) {
    result->status = KAVRO61_NO_HANDLE;
    return finish(-1);
  }
  if (es_synchronize(h) != 1) {
    if (w != nullptr) w->handle = nullptr;
    es_delete(h);
    result->status = KAVRO61_SYNC_FAILED;
    return finish(-1);
  }
  void* instance = machine_of(h);
  rvm_synth* s = rvm_synth_layer::synth_of(instance);
  rvm_synth_device* device = rvm_synth_layer::device_of(instance);
  if (instance == nullptr || s == nullptr || device == nullptr) {
    if (w == nullptr) es_delete(h);
    else drop_handle(w);
    result->status = KAVRO61_NO_INSTANCE;
    return finish(-1);
  }

  // 8. Messages run on this thread; the dictionaries.
  kavro61_inline_scope(&h->engine->app);
  if (w != nullptr && kavro61::dictionary_bind(w, instance) != 0) {
    kavro61::dictionary_clear(w);
    drop_handle(w);
    result->status = KAVRO61_DICTIONARIES_FAILED;
    return finish(-1);
  }

  // 9. Hooks.
  g.engine = thread_of(h);
  g.blank_taken_back = &stb_staticPieceBlankTakenBack;
  kavro61_array_reset(instance);
  result->result_word = s->result_word;
  s->frame_hook = &kavro61::frame;
  s->hook_context = &g;
  g.previous_index = device->index_callback;
  g.previous_index_user = device->index_user;
  device->index_callback = &previous_index_forward;
  device->index_user = &g;
  eo_registerCallback(h, &message, &g);

  // 10. Settings.
  unsigned char local_buffer[8196];
  bool ok = true;
  if (!reuse) ok = kavro61::configure(h, r, w != nullptr ? static_cast<void*>(w->output_buffer) : local_buffer);

  // 11-13. The text, then the run.
  const bool words = word_mode(r);
  bool fed = feed(h, r, g, words);
  bool ran = false;
  if (fed) {
    if (r->phoneme_mode != 0)
      ran = pvcore::pv_generatePhonemes(h, sizeof g.phonemes, g.phonemes) == 1;
    else
      ran = et_synthesize(h) == 1 && es_synchronize(h) == 1;
    if (ran && words && r->index_callback != nullptr) report_remaining_marks(r, g);
  }
  // Speech the device layer could not place on the clock is lost audio:
  // the run fails rather than report the rest as the whole.
  if (s->time_overflow != 0 && result->status == KAVRO61_OK) result->status = KAVRO61_TIME_OVERFLOW;
  // A rule error ends the program's sentence loop where it was raised and
  // stays on the instance: the rest of the text was never spoken, so the
  // run has not succeeded, whatever audio came before it. A refused frame
  // and a cancel stop the rules the same way and keep their own outcome.
  if (ran && result->status == KAVRO61_OK && rvm::machine(instance)->error != 0 &&
      kavro61_cancel_requested(0, 0) == 0)
    result->status = KAVRO61_RULE_ERROR;
  (void)ok;

  // 14. Clean-up.
  if (s->result_word != 0) result->result_word = s->result_word;
  s->frame_hook = nullptr;
  s->hook_context = nullptr;
  device->index_callback = g.previous_index;
  device->index_user = g.previous_index_user;
  eo_registerCallback(h, nullptr, nullptr);

  // 15. Keep or drop the handle.
  const bool failed = !fed || !ran;
  if (w == nullptr) {
    es_delete(h);
  } else if (result->status == KAVRO61_REFUSED && result->result_word == 0 && kavro61_cancel_requested(0, 0) != 0) {
    if (words && plain) {
      remember(w, r);
      w->plain = 1;
    }
  } else if (failed || result->status != 0 || result->result_word != 0) {
    drop_handle(w);
  } else if (words && !backquote) {
    if (!kavro61::prepare_next(w, r)) drop_handle(w);
  }

  // 16. Result.
  kavro61_inline_scope(scope);
  if (result->result_word != 0) return 1;
  return failed || result->status != 0 ? -1 : 0;
}

}  // namespace

int32_t generate_core(const kavro61_request* r, kavro61_result* result, kavro61_phoneme_text_fn callback,
                      void* data) {
  // 1. A fresh word-final -a set for the run's German words.
  kavro61_german_final finals{};
  kavro61_german_final* previous = kavro61_german_final_scope(&finals);
  int32_t rc = run_request(r, result, callback, data);
  // 17. A set that could not grow lost some of the run's finals.
  kavro61_german_final_scope(previous);
  if (finals.disabled != 0 && result != nullptr) {
    result->status = KAVRO61_PHONEME_OVERFLOW;
    rc = -1;
  }
  kavro61_german_final_dispose(&finals);
  return rc;
}

int32_t projected_generate(const kavro61_request* r, kavro61_result* result, kavro61_phoneme_text_fn callback,
                           void* data, char* text, uint64_t* map) {
  int32_t rc = -1;
  kavro61_mark* marks = nullptr;
  kavro61_item* items = nullptr;
  if (r != nullptr && text != nullptr && map != nullptr && r->text != nullptr) {
    const uint64_t old_length = std::strlen(r->text);
    bool inside = true;
    if (r->mark_count != 0)
      marks = static_cast<kavro61_mark*>(pvv_arena_alloc(r->mark_count * sizeof(kavro61_mark)));
    if (r->item_count != 0)
      items = static_cast<kavro61_item*>(pvv_arena_alloc(r->item_count * sizeof(kavro61_item)));
    inside = (r->mark_count == 0 || (marks && r->marks)) && (r->item_count == 0 || (items && r->items));
    for (uint64_t i = 0; inside && i < r->mark_count; ++i) {
      inside = r->marks[i].position <= old_length;
      if (inside) marks[i] = r->marks[i], marks[i].position = static_cast<uint64_t>(map[r->marks[i].position]);
    }
    for (uint64_t i = 0; inside && i < r->item_count; ++i) {
      inside = r->items[i].position <= old_length;
      if (inside) items[i] = r->items[i], items[i].position = static_cast<uint64_t>(map[r->items[i].position]);
    }
    if (inside) {
      kavro61_request copy = *r;
      copy.text = text;
      copy.marks = marks;
      copy.items = items;
      // The request's text rewritten: map is where each byte of the old
      // text begins in the new.
      const kavro61::MappedText from{map, old_length};
      const kavro61::TextOrigin origin(&kavro61::mapped_source, &from);
      rc = generate_core(&copy, result, callback, data);
    }
  }
  pvv_arena_free(marks);
  pvv_arena_free(items);
  pvv_arena_free(text);
  pvv_arena_free(map);
  return rc;
}

namespace {

// The run on the text with its clock times rewritten, where the dialect
// rewrites them (the rewrite is an arena block: the runtime starts first).
int32_t clock_generate(const kavro61_request* r, kavro61_result* result, kavro61_phoneme_text_fn callback,
                       void* data) {
  kavro61::runtime_start();
  char* text = nullptr;
  uint64_t* map = nullptr;
  const int32_t rc = kavro61_clock_text(r->text, r->annotated, r->dialect, &text, &map);
  if (rc < 0) return -1;
  if (rc > 0) return projected_generate(r, result, callback, data, text, map);
  return generate_core(r, result, callback, data);
}

// An English word of a Greek request, read by the US English rules.
int greek_english_word(void* context, const char* word, char* buffer, std::size_t size) {
  return greek_english(static_cast<const kavro61_request*>(context), word, buffer, size);
}

// Greek is spoken by the Castilian program: the Greek front turns the text
// into Castilian text with phonetic blocks, which the program reads with
// its annotations on, and the request's positions follow the front's map.
int32_t greek_generate(const kavro61_request* r, kavro61_result* result, kavro61_phoneme_text_fn callback,
                       void* data) {
  kavro61::runtime_start();
  if (rvm_lang_bound_for(kavro61_greek) == nullptr || r->text == nullptr) {
    std::memset(result, 0, sizeof *result);
    kavro61::unbuilt(missing_program(r->dialect));
    return -1;
  }
  char* text = nullptr;
  uint64_t* map = nullptr;
  if (kavro_greek_text(r->text, r->annotated, &greek_english_word, const_cast<kavro61_request*>(r), &text, &map) != 0) {
    std::memset(result, 0, sizeof *result);
    result->status = KAVRO61_TEXT_FAILED;
    return -1;
  }
  kavro61_request castilian = *r;
  castilian.annotated = 1;
  return projected_generate(&castilian, result, callback, data, text, map);
}

int32_t route(const kavro61_request* r, kavro61_result* result, kavro61_phoneme_text_fn callback, void* data) {
  if (r == nullptr || result == nullptr) return generate_core(r, result, callback, data);
  if (r->dialect == kavro61_greek) return greek_generate(r, result, callback, data);
  if (r->text != nullptr) return clock_generate(r, result, callback, data);
  return generate_core(r, result, callback, data);
}

}  // namespace

int32_t kavro61_generate(const kavro61_request* r, kavro61_result* result) { return route(r, result, nullptr, nullptr); }

int32_t greek_english(const kavro61_request* r, const char* text, char* buffer, uint64_t size) {
  if (r == nullptr || text == nullptr || buffer == nullptr || size == 0) return -1;
  // The word alone, read by the US English rules for its phonemes: nothing
  // of the Greek request's marks or callbacks goes with it.
  kavro61_request english = *r;
  english.dialect = 0x10000;
  english.annotated = 0;
  english.phoneme_mode = 1;
  english.text = text;
  english.phoneme_text = buffer;
  english.phoneme_size = size;
  english.marks = nullptr;
  english.mark_count = 0;
  english.items = nullptr;
  english.item_count = 0;
  english.frame_callback = nullptr;
  english.index_callback = nullptr;
  english.span_callback = nullptr;
  english.item_callback = nullptr;
  english.sentence_ends = 0;
  kavro61_worker* greek = pvv_tls.owner_worker;
  kavro61_worker* previous = kavro61_worker_scope(greek != nullptr ? greek->english : nullptr);
  kavro61_result result{};
  const int32_t rc = generate_core(&english, &result, nullptr, nullptr);
  kavro61_worker_scope(previous);
  return rc == 0 ? 0 : -1;
}

int32_t kavro61_generate_with_pauses(const kavro61_request* r, kavro61_result* result, int32_t mode,
                                     kavro61_pause_fn callback, void* data) {
  const kavro61_pause_request request{mode, callback, data};
  const kavro61_pause_request* previous = kavro61_pause_request_scope(&request);
  const int32_t rc = kavro61_generate(r, result);
  kavro61_pause_request_scope(previous);
  return rc;
}

int32_t kavro61_generate_phonemes(const kavro61_request* r, kavro61_result* result,
                                  kavro61_phoneme_text_fn callback, void* data) {
  if (r == nullptr || result == nullptr || callback == nullptr || r->phoneme_mode == 0) return -1;
  kavro61_request copy = *r;
  copy.phoneme_text = nullptr;
  copy.phoneme_size = 0;
  return route(&copy, result, callback, data);
}

}  // extern "C"
