// The two test programs: manifests, rule bodies, module set-up and their
// configuration texts.
#include "tests/Engine/Runtime/testlang/tst_lang.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/io/rvm_print.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/program/rvm_data.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_start.h"

extern const rvm::EmbeddedFile tst_data_files[];

namespace tst {

Probe probe{};
SurveySeen survey_seen{};
std::string bind_log;
bool fail_link_new = false;

// Symbols of program A point into this store (one just past its end).
const unsigned char authored_a[64] = {'t', 's', 't', 'a', 1, 2, 3, 4, 5, 6, 7, 8};

namespace {

// ---------------------------------------------------------------------------
// Rule bodies, written against names. Each lists what it uses; the numbers
// come from the binding of the program that runs it.

// classify(kind): records the word stream's number; when the 16-bit kind
// variable holds the noun value, counts the word and calls note_noun.
#define CLASSIFY_USES(X)                                                                    \
  X(Stream, word, "word") X(Value, noun, "word.kind=noun") X(Short, total, "word_total")    \
  X(Short, last, "last_stream") X(Rule, note_noun, "note_noun")
RVM_USES(ClassifyUses, CLASSIFY_USES);

bool classify(rvm::Rule& r, const ClassifyUses& u, rvm::ShortVar kind) {
  u.last.set(r, static_cast<int16_t>(u.word.number));
  if (kind.get() != u.noun.value) return false;
  u.total.set(r, static_cast<int16_t>(u.total.get(r) + 1));
  return r.call(u.note_noun);
}
RVM_SHARED(classify);

// Each program's own note_noun: sets mode to 1 (A) or 2 (B).
#define MODE_USES(X) X(Short, mode, "mode")
RVM_USES(ModeUses, MODE_USES);
template <int16_t Mode>
bool note_noun(rvm::Rule& r, const ModeUses& u) {
  return u.mode.set(r, Mode);
}
constexpr rvm::SharedRule note_noun_a_rule = rvm::shared_rule<note_noun<1>>("note_noun");
constexpr rvm::SharedRule note_noun_b_rule = rvm::shared_rule<note_noun<2>>("note_noun");

// RvmProc_start: counts the starts in the 32-bit global "counter".
#define START_USES(X) X(Int, counter, "counter")
RVM_USES(StartUses, START_USES);
bool start(rvm::Rule& r, const StartUses& u) { return u.counter.set(r, u.counter.get(r) + 1); }
RVM_SHARED(start);

// A native kernel: tally(n): n := n + 10; fails for a missing variable.
int32_t tally_kernel(void* instance, uint32_t, uint32_t n) {
  if (instance == nullptr || n == 0) return pvv::kRuleFailed;
  void* cell = pvv::at(n);
  rvm::set_var_short(cell, static_cast<int16_t>(rvm::var_short(cell) + 10));
  return pvv::kRuleSucceeded;
}

// survey(x, n, p): reads every kind of handle of the data and records what
// it saw; x := x x 1.5 / 3 (written back, as n := n + counter), p := the
// chart's left end when there is a chart.
// The lengths of a vowel by what follows it: each program's own numbers,
// its rows in its own order; "after_w" holds its steps as a list too.
#define VOWEL_MS_COLUMNS(C) C(value, ms) C(cell, step) C(list, steps)
#define VOWEL_MS_ROWS(R) R(after_w, "after_w") R(final, "final")
RVM_TABLE(VowelMs, VOWEL_MS_COLUMNS, VOWEL_MS_ROWS);

#define SURVEY_USES(X)                                                                                \
  X(Table<VowelMs>, vowel_ms, "vowel_ms")                                                             \
  X(Text, word_lit, "survey.word") X(Texts, PL, "PL1..PL3") X(Streams, fence, "survey.fence")         \
  X(Set, nouns, "nouns") X(Dictionary, endings, "endings") X(Action, plain, "endings:plain")           \
  X(Action, plural, "endings:plural") X(Field, count, "word.count")                                   \
  X(Token, cur_word, "cur_word") X(Int, counter, "counter") X(Stream, phone, "phone")
RVM_USES(SurveyUses, SURVEY_USES);

bool survey(rvm::Rule& r, const SurveyUses& u, rvm::RealVar x, rvm::ShortVar n, rvm::PtrVar p) {
  SurveySeen& s = survey_seen;
  s.word_count = u.word_lit.count;
  s.word_stream = u.word_lit.stream;
  s.word_first = u.word_lit.data()[0];
  for (int i = 0; i < 3; ++i) s.pl[i] = u.PL[i + 1].data()[0];
  s.fence_count = u.fence.count;
  s.fence_first = u.fence.data()[0];
  s.set = u.nouns;
  s.dictionary = u.endings;
  s.plain = u.plain;
  s.plural = u.plural;
  s.count_field = u.count.field;
  s.token_stream = u.cur_word.stream;
  s.phone = u.phone;
  const VowelMs::Values& w = u.vowel_ms[VowelMs::after_w];
  s.after_w_ms = w.ms;
  s.after_w_step = w.step;
  s.after_w_steps = w.steps.values;
  s.final_ms = u.vowel_ms[VowelMs::final].ms;
  x.set(r, x.get() * rvm::Real::raw(15000) / 3);
  n.set(r, static_cast<int16_t>(n.get() + u.counter.get(r)));
  const rvm_chart_state* c = r.native(rvm::chart);
  return p.set(r, c == nullptr ? 0u : c->start_mark);
}
RVM_SHARED(survey);

// Program A's declaration list; program B is A with its own note_noun, in
// the row of A's.
#define TSTA_RULES(X)                                                                     \
  X(shared, RvmProc_start, start_rule) X(shared, classify, classify_rule)                 \
  X(shared, note_noun, note_noun_a_rule) X(kernel, tally, &tally_kernel)                   \
  X(empty, reset_vars, -) X(todo, not_written, -) X(shared, survey, survey_rule)
#define TSTB_CHANGES(ADD, REPLACE, DROP) REPLACE(shared, note_noun, note_noun_b_rule)
RVM_PROGRAM(ProgA, TSTA_RULES);
RVM_PROGRAM_OVER(ProgB, ProgA_rows, TSTB_CHANGES);
// A program over A that drops the rule A's classify calls: it is not bound.
#define TSTC_CHANGES(ADD, REPLACE, DROP) DROP(note_noun, "nouns are counted, not noted")
RVM_PROGRAM_OVER(ProgC, ProgA_rows, TSTC_CHANGES);
static_assert(rvm::row_of<ProgA>("classify") == kRuleClassify && rvm::row_of<ProgB>("note_noun") == kRuleNoteNoun &&
              ProgA::rule_count == kRuleCount && ProgB::rule_count == kRuleCount &&
              rvm::row_of<ProgB>("survey") == kRuleSurvey);

// ---------------------------------------------------------------------------
// Native operations of the link tables.

int32_t probe_fn(void* instance, uint32_t word, void* pointer) {
  probe.instance = instance;
  probe.word = word;
  probe.pointer = pointer;
  ++probe.calls;
  return 7;
}

void* echo_fn(void* p) { return p; }

int32_t record9(uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5, uint32_t a6, uint32_t a7,
                uint32_t a8, uint32_t a9) {
  const uint32_t a[] = {a1, a2, a3, a4, a5, a6, a7, a8, a9};
  std::memcpy(probe.args, a, sizeof a);
  ++probe.calls;
  return 9;
}

int32_t record3(uint32_t a1, uint32_t a2, uint32_t a3) {
  probe.args[0] = a1;
  probe.args[1] = a2;
  probe.args[2] = a3;
  ++probe.calls;
  return 3;
}

// ---------------------------------------------------------------------------
// Module set-up: the module's share of the instance header.

const char* const kFileNames[] = {"pgmin",   "pgmout", "cmdin",    "cmdout",   "prompt",
                                  "prmout",  "wordsin", "sprout", "errorout", "consprout"};
constexpr int kFileNameCount = sizeof kFileNames / sizeof kFileNames[0];

bool byte_array(uint32_t* pair, std::size_t length) {
  void* p = pvv_arena_calloc(1, length);
  if (p == nullptr) return false;
  pair[0] = pair[1] = pvv::ref(p);
  return true;
}

void drop(uint32_t* link) {
  pvv_arena_free(pvv::at(*link));
  *link = 0;
}

}  // namespace

int module_link_new(void* instance, uint8_t streams) {
  rvm_header* h = rvm::header(instance);
  h->frame_size = 49;
  if (!byte_array(h->scan_list, streams) || !byte_array(h->stream_positions, streams) ||
      !byte_array(h->scan_flags, streams + 1u))
    return -2;
  // A failure after part of the header is made: the instance's deletion
  // must take back what was made.
  if (fail_link_new) {
    fail_link_new = false;
    return -2;
  }
  h->stream_count = streams;
  h->small_a = 1;
  h->small_b = 2;
  auto* names = static_cast<const char**>(pvv_arena_calloc(kFileNameCount, sizeof(const char*)));
  if (names == nullptr) return -2;
  for (int i = 0; i < kFileNameCount; ++i) names[i] = kFileNames[i];
  h->file_names = pvv::ref(names);
  h->file_count = kFileNameCount;
  char* dictionary = pvv_arena_strdup("tst.ddl");
  if (dictionary == nullptr) return -2;
  h->dictionary_name = pvv::ref(dictionary);
  return 0;
}

void module_link_delete(void* instance) {
  rvm_header* h = rvm::header(instance);
  drop(&h->scan_list[0]);
  drop(&h->stream_positions[0]);
  drop(&h->scan_flags[0]);
  h->scan_list[1] = h->stream_positions[1] = h->scan_flags[1] = 0;
  drop(&h->file_names);
  drop(&h->dictionary_name);
}

namespace {

int link_new(void* instance, uint8_t streams) { return module_link_new(instance, streams); }
void link_delete(void* instance) { module_link_delete(instance); }

// ---------------------------------------------------------------------------
// Configuration texts (make_ini, below).


const std::string& ini_a() {
  static const std::string text = make_ini({
      "[LanguageIndependent]", "Desc_Filter0=Qor SSML Filter", "Path_Filter0=spkssml.dll",
      "Path_Cat31=spkctts.dll", "LogPath=\\release", "LogLevel=4", "",
      "[1.0]", "Path=spktsta.syn", "Version=6.1",
      "Voice1=0 50 65 30 0 0 50 92", "Voice2=1 50 81 30 0 50 50 100", "Voice3=1 22 93 35 0 0 50 90",
      "Voice4=0 86 56 47 0 0 50 93", "Voice5=0 50 69 34 0 0 70 92", "Voice6=1 56 89 35 0 40 70 95",
      "Voice7=1 45 68 30 3 40 50 90", "Voice8=0 30 61 44 18 20 50 90",
      "Phoneme0=65 0 0 0 0 0 0 75 150 128 100 130 175 200 125",
      "Phoneme1=68 0 0 0 0 0 0 50 100 128 25 130 130 180 125",
  });
  return text;
}

const std::string& ini_b() {
  static const std::string text = make_ini({
      "[LanguageIndependent]", "Desc_Filter0=Qor SSML Filter", "LogLevel=7", "",
      "[1.1]", "Path=spktstb.syn", "Version=6.1", "Voice10=9 9 9 9 9 9 9 9", "Voice1=1 40 70 30 0 0 50 90",
      "Empty=", "Bare", "Next=after",
      "Phoneme0=97 0 0 0 0 0 0 100 125 128 200 150 130 150 150",
  });
  return text;
}

// ---------------------------------------------------------------------------
// Program A: streams inp, word, phone; a real global; word records of 5 bytes.

const char* const kKindsA[] = {"undefined", "noun", "verb"};
const char* const kLettersA[] = {"a", "b", "c"};
const char* const kPhonesA[] = {"p", "t", "k"};
const rvm::FieldDecl kInpA[] = {{"name", kLettersA, 3}};
const rvm::FieldDecl kWordA[] = {{"kind", kKindsA, 3}, {"count", nullptr, 0}};
const rvm::FieldDecl kPhoneA[] = {{"name", kPhonesA, 3}};
const rvm::StreamDecl kStreamsA[] = {{"inp", kInpA, 1}, {"word", kWordA, 2}, {"phone", kPhoneA, 1}};

const rvm::GlobalDecl kGlobalsA[] = {
    {"cursor", rvm::kCodePointer, nullptr, 0, nullptr},
    {"chart_first", rvm::kCodePointer, nullptr, 0, nullptr},
    {"chart_last", rvm::kCodePointer, nullptr, 0, nullptr},
    {"word_total", rvm::kCodeShort, nullptr, 0, nullptr},
    {"mode", rvm::kCodeShort, nullptr, 0, nullptr},
    {"counter", rvm::kCodeInteger, nullptr, 0, nullptr},
    {"rate", rvm::kCodeReal, nullptr, 0, nullptr},
    {"cur_word", rvm::kCodeCompound, "word", 5, nullptr},
    {"last_stream", rvm::kCodeShort, nullptr, 0, nullptr},
};

// Program A's stream declarations, as the chart reads them: letters (the
// manifest's three and the space), words with a kind and a letter count,
// phones.
void set_byte(void* data, const void* value) { std::memcpy(data, value, 1); }
void set_short_at2(void* data, const void* value) { std::memcpy(static_cast<char*>(data) + 2, value, 2); }

const char* const kLetterNamesA[] = {"a", "b", "c", " "};
constexpr uint8_t kSpaceA = 3;
const rvm_field_decl kInpFieldsA[] = {{"name", "%d", kLetterNamesA, 0, 4, rvm::kTypeEnum8, 1}};
const rvm_field_decl kWordFieldsA[] = {{"kind", "%d", kKindsA, 0, 3, rvm::kTypeEnum8, 1},
                                       {"count", "%d", nullptr, 0, 0, rvm::kTypeShort, 0}};
const rvm_field_decl kPhoneFieldsA[] = {{"name", "%d", kPhonesA, 0, 3, rvm::kTypeEnum8, 1}};
const uint16_t kOffsetsA[] = {0, 2};
const rvm_field_setter kSettersA[] = {set_byte, set_short_at2};
const unsigned char kZerosA[4] = {};
const rvm_stream_decl kStreamTableA[] = {
    {"inp", kInpFieldsA, kOffsetsA, kSettersA, nullptr, kZerosA, 0, 0, 1, 2, 0, 0, 1, '<', '>', 0, 0, 1},
    {"word", kWordFieldsA, kOffsetsA, kSettersA, nullptr, kZerosA, 0, 0, 2, 4, 0, 0, 0, '[', ']', 0, 0, 1},
    {"phone", kPhoneFieldsA, kOffsetsA, kSettersA, nullptr, kZerosA, 0, 0, 1, 2, 0, 0, 0, '(', ')', 0, 0, 1},
};

// RvmProc_main of program A: reads the input text letter by letter from
// "wordsin" into the letter stream, makes one word token over each run of
// letters between spaces (a noun when it starts with "a", else a verb),
// classifies every word and writes its kind to "sprout". Then it speaks:
// every letter of a word lasts kLetterMs; each word starts with a pitch
// point (120 Hz for a noun, 100 Hz for a verb) and a voicing point, and the
// whole range goes to synthesis at a 5 ms frame period.
#define MAIN_USES(X)                                                                     \
  X(Stream, inp, "inp") X(Stream, word, "word") X(Value, noun, "word.kind=noun")           \
  X(Value, verb, "word.kind=verb") X(Value, letter_a, "inp.name=a") X(Rule, classify, "classify")
RVM_USES(MainUses, MAIN_USES);

constexpr int32_t kFileWordsin = 6;  // the module's file numbers (kFileNames)
constexpr int32_t kFileSprout = 7;
constexpr int kMaxLetters = 200;
constexpr int32_t kLetterMs = 3;
constexpr int16_t kNounF0 = 1200;  // tenths of Hz
constexpr int16_t kVerbF0 = 1000;
constexpr int16_t kVoicing = 60;   // dB

// A 16-bit rule value, as rules hand values to the synthesis call.
struct ShortValue {
  int16_t type;
  int16_t value;
  int32_t word;
};

// Writes one word's points at time t and answers the time after it.
int32_t speak_word(void* instance, int32_t t, bool noun, int16_t letters) {
  addStreamArrayPtValTyped(instance, rvm_tracks::F0, noun ? kNounF0 : kVerbF0, -3, t);
  addStreamArrayPtValTyped(instance, rvm_tracks::AV, kVoicing, -3, t);
  return t + letters * kLetterMs;
}

// Synthesizes [0, end) ms at 11025 Hz with 5 ms frames.
int32_t synthesize_range(void* instance, int16_t end) {
  auto* v = static_cast<ShortValue*>(pvv_arena_calloc(12, sizeof(ShortValue)));
  if (v == nullptr) return 1;
  const int16_t head[12] = {0, end, 0, 0, 11025, 5, 5, 0, 0, 0, 0, 0};
  for (int i = 0; i < 12; ++i) v[i] = {-4, head[i], 0};
  const int32_t r = callSynthesizeArray(instance, 0, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7],
                                        &v[8], &v[9], &v[10], &v[11], nullptr, nullptr, nullptr, nullptr,
                                        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  pvv_arena_free(v);
  return r;
}

// One word token over the letters between the marks l and r; its kind is
// classified and written out.
bool make_word(void* instance, const MainUses& u, uint32_t l, uint32_t r, uint8_t first, int16_t letters,
               unsigned char* kind_cell, int32_t* time) {
  const int word = u.word;
  if (!vdef_proj(instance, l, word) || !vdef_proj(instance, r, word)) return false;
  uint8_t kind = static_cast<uint8_t>(first == u.letter_a.value ? u.noun.value : u.verb.value);
  const rvm_value_ref value{&kind, rvm::kTypeEnum8, 0};
  if (!vins_tok(instance, word, l, r, &value)) return false;
  const uint32_t token = rvm::right(instance, l, word);
  pvv::store<int16_t>(rvm::tok_data(token), 2, letters);
  rvm::chart_touched(instance);
  pvv::store<int16_t>(kind_cell, 0, rvm::kTagShort);
  pvv::store<int16_t>(kind_cell, 2, kind);
  rvm::call_rule(u.classify.rule, instance, pvv::ref(kind_cell));
  print_lit(instance, kFileSprout, kKindsA[kind]);
  print_lit(instance, kFileSprout, " ");
  *time = speak_word(instance, *time, kind == u.noun.value, letters);
  return true;
}

bool proc_main(rvm::Rule& rule, const MainUses& u) {
  void* instance = rule.instance();
  const int inp = u.inp;
  open_input(instance, kFileWordsin);
  open_output(instance, kFileSprout);
  // A letter token variable and a 16-bit kind variable.
  auto* cells = static_cast<unsigned char*>(pvv_arena_calloc(1, 16));
  if (cells == nullptr) return false;
  unsigned char* letter = cells;
  unsigned char* kind = cells + 8;
  const rvm_chart_state* c = rvm::chart(instance);
  for (int i = 0; i < kMaxLetters; ++i) {
    pvv::store<int16_t>(letter, 0, static_cast<int16_t>(inp));
    pvv::store<int16_t>(letter, 2, -1);
    if (read_tvar(instance, kFileWordsin, letter) != 0) break;
    const uint8_t v = letter[4];
    if (v >= 4 || !insert_string(instance, inp, c->end_mark, kLetterNamesA[v])) break;
  }
  // Words: runs of letters other than the space.
  uint32_t x = c->start_mark;
  uint32_t word_start = 0;
  uint8_t first = 0;
  int16_t letters = 0;
  int32_t time = 0;
  bool ok = initStreamArrays(instance) == 1;
  for (int steps = 0; ok && x != 0 && x != c->end_mark && steps < 4 * kMaxLetters; ++steps) {
    const uint32_t n = rvm::right(instance, x, inp);
    if (n == 0) break;
    if (rvm::is_mark(n)) {
      x = n;
      continue;
    }
    const uint8_t v = rvm::tok_data(n)[0];
    if (v != kSpaceA) {
      if (word_start == 0) {
        word_start = x;
        first = v;
        letters = 0;
      }
      ++letters;
    } else if (word_start != 0) {
      ok = make_word(instance, u, word_start, x, first, letters, kind, &time);
      word_start = 0;
    }
    x = rvm::tok_right(n);
  }
  if (ok && word_start != 0) ok = make_word(instance, u, word_start, x, first, letters, kind, &time);
  pvv_arena_free(cells);
  if (ok && time > 0) ok = synthesize_range(instance, static_cast<int16_t>(time)) == 0;
  return ok;
}
constexpr rvm::SharedRule main_rule = rvm::shared_rule<proc_main>("RvmProc_main");
// The entry point's rule record; the link and rule tables do not list it.
const rvm_rule kMainRuleA = {"RvmProc_main", rvm::shared_entry<main_rule, ProgA>};
int32_t proc_main_a(void* instance) {
  const uint32_t self = pvv::ref(instance);
  return rvm_run_rule(instance, &kMainRuleA, &self, 1);
}

const rvm::LinkDecl kLinksA[] = {
    rvm::op_entry<&initGlobalVars>("initGlobalVars"),
    rvm::op_entry<&probe_fn>("tst_probe"),
    rvm::op_entry<&echo_fn>("tst_echo"),
    rvm::op_entry<&record9>("tst_record9"),
    rvm::op_entry<&record3>("tst_record3"),
};

// The entry rule's binding, beside the bindings of the rule table.
const rvm::SharedBinding kSharedA[] = {
    ProgA_decl::shared[0], ProgA_decl::shared[1], ProgA_decl::shared[2],
    ProgA_decl::shared[3], rvm::bind_shared<main_rule, ProgA>(),
};

uint32_t* g_symbols_a = nullptr;
rvm::ProgramTables g_tables_a;

// ---------------------------------------------------------------------------
// Program B: seven streams in another order (word is stream 3, klatt 6),
// another value order, word records of 9 bytes, no real global, and its own
// name for the word counter.

const char* const kKindsB[] = {"undefined", "verb", "noun"};
const rvm::FieldDecl kWordB[] = {{"count", nullptr, 0}, {"stress", nullptr, 0}, {"kind", kKindsB, 3}};
const char* const kPhonesB[] = {"k", "p", "t"};
const rvm::FieldDecl kPlainB[] = {{"name", kPhonesA, 3}};
const rvm::FieldDecl kPhoneB[] = {{"name", kPhonesB, 3}};
const rvm::StreamDecl kStreamsB[] = {{"phone", kPhoneB, 1},    {"inp", kPlainB, 1},    {"syllable", nullptr, 0},
                                     {"word", kWordB, 3},       {"morph", nullptr, 0},  {"inton", nullptr, 0},
                                     {"klatt", nullptr, 0}};

const char* const kNumWordsAliases[] = {"word_total", nullptr};
const rvm::GlobalDecl kGlobalsB[] = {
    {"mode", rvm::kCodeShort, nullptr, 0, nullptr},
    {"cur_word", rvm::kCodeCompound, "word", 9, nullptr},
    {"frame", rvm::kCodeCompound, "klatt", 6, nullptr},
    {"start_ptr", rvm::kCodePointer, nullptr, 0, nullptr},
    {"chart_first", rvm::kCodePointer, nullptr, 0, nullptr},
    {"chart_last", rvm::kCodePointer, nullptr, 0, nullptr},
    {"last_stream", rvm::kCodeShort, nullptr, 0, nullptr},
    {"num_words", rvm::kCodeShort, nullptr, 0, kNumWordsAliases},
    {"counter", rvm::kCodeInteger, nullptr, 0, nullptr},
};

const rvm::LinkDecl kLinksB[] = {
    rvm::op_entry<&initGlobalVars>("initGlobalVars"),
    rvm::op_entry<&probe_fn>("tst_probe"),
    rvm::op_entry<&echo_fn>("tst_echo"),
    rvm::op_entry<&record9>("tst_record9"),
    rvm::op_entry<&record3>("tst_record3"),
};

uint32_t* g_symbols_b = nullptr;
rvm::ProgramTables g_tables_b;

// A program's data: its module data text parsed against its streams, and
// the manifest's share of it. A also keeps symbols into its own authored
// store.
struct ProgramData {
  rvm::DataStore store;
  rvm::DataTables tables;
  std::vector<rvm::SymbolDecl> symbols;
  std::vector<rvm_store> stores;
  std::string error;
  bool ok = false;
};

void load_data(ProgramData* d, const char* file, const rvm::StreamDecl* streams, int stream_count,
               std::initializer_list<rvm::SymbolDecl> own, const rvm_store* own_store) {
  const rvm::EmbeddedFile* f = rvm::find_embedded(tst_data_files, file);
  if (f == nullptr) {
    d->error = std::string("no data file ") + file;
    return;
  }
  d->ok = rvm::parse_data(f->text, f->size, &d->store, &d->error, streams, stream_count, file);
  rvm::data_tables(d->store, &d->tables);
  d->symbols.assign(own.begin(), own.end());
  d->symbols.insert(d->symbols.end(), d->tables.symbols.begin(), d->tables.symbols.end());
  if (own_store != nullptr) d->stores.push_back(*own_store);
  d->stores.push_back(d->tables.stores[0]);
  d->stores.push_back({nullptr, 0});
}

// A program without the word counter: binding it must fail.
struct ProgBroken {};
const rvm::GlobalDecl kGlobalsBroken[] = {
    {"mode", rvm::kCodeShort, nullptr, 0, nullptr},
    {"last_stream", rvm::kCodeShort, nullptr, 0, nullptr},
};
constexpr rvm_rule kRulesBroken[] = {
    {"classify", rvm::shared_entry<classify_rule, ProgBroken>},
    {"note_noun", rvm::shared_entry<note_noun_a_rule, ProgBroken>},
};
const rvm::SharedBinding kSharedBroken[] = {
    rvm::bind_shared<classify_rule, ProgBroken>(),
    rvm::bind_shared<note_noun_a_rule, ProgBroken>(),
};

template <class T, std::size_t N>
constexpr int count_of(const T (&)[N]) {
  return static_cast<int>(N);
}

// Made in place: the tables point into the store's own strings and bytes.
const ProgramData& data_a() {
  static ProgramData d;
  static std::once_flag once;
  std::call_once(once, [] {
    static const rvm_store own{authored_a, sizeof authored_a};
    load_data(&d, "tsta.data", kStreamsA, count_of(kStreamsA),
              {{"store_start", authored_a, 0, nullptr, nullptr, 0},
               {"numbers", authored_a + 4, 0, nullptr, nullptr, 0},
               {"nothing", nullptr, 0, nullptr, nullptr, 0},
               {"store_end", authored_a + sizeof authored_a, 0, nullptr, nullptr, 0}},
              &own);
  });
  return d;
}

const ProgramData& data_b() {
  static ProgramData d;
  static std::once_flag once;
  std::call_once(once, [] { load_data(&d, "tstb.data", kStreamsB, count_of(kStreamsB), {}, nullptr); });
  return d;
}

int set_dict_new_a(void* instance) { return rvm::install_tables(instance, data_a().store); }

int link_new_a(void* instance) { return link_new(instance, static_cast<uint8_t>(count_of(kStreamsA))); }
int link_new_b(void* instance) { return link_new(instance, static_cast<uint8_t>(count_of(kStreamsB))); }

void bind_with(const rvm::Manifest& m, rvm_lang* record, rvm::ProgramTables& tables) {
  std::string error;
  if (!rvm::bind_program(m, record, tables, &error))
    std::fprintf(stderr, "test program %s was not bound: %s\n", record->module_name, error.c_str());
}

void bind_data(rvm_lang* record, const ProgramData& d, const rvm::Manifest& m, rvm::ProgramTables& tables) {
  if (!d.ok) {
    std::fprintf(stderr, "test program %s has bad data: %s\n", record->module_name, d.error.c_str());
    return;
  }
  record->authored_stores = d.stores.data();
  bind_with(m, record, tables);
}
// The two programs bind side by side when two threads first need them at
// once, so their notes in the log take turns.
std::mutex g_bind_log_mu;
void note_bound(char letter) {
  const std::lock_guard<std::mutex> lock(g_bind_log_mu);
  bind_log += letter;
}
void bind_a(rvm_lang* record) {
  note_bound('a');
  bind_data(record, data_a(), manifest_a(), g_tables_a);
}
void bind_b(rvm_lang* record) {
  note_bound('b');
  bind_data(record, data_b(), manifest_b(), g_tables_b);
}

void fill_fixed(rvm_lang& r, const char* name, uint32_t** symbols, rvm_instance_new_fn link_new_fn,
                rvm_entry_point start) {
  r.module_name = name;
  r.display_name = name;
  r.symbol_ref = symbols;
  r.link_new = link_new_fn;
  r.link_delete = link_delete;
  r.proc_start = start;
  r.send_changed = 1;
}

}  // namespace

std::string make_ini(std::initializer_list<const char*> items) {
  std::string text;
  for (const char* item : items) {
    if (*item == '\0') {
      text += "\n\n\n\n";
      continue;
    }
    text += item;
    text += '\0';
  }
  text += '\xFF';
  text += '\0';
  return text;
}

rvm_lang lang_a{};
rvm_lang lang_b{};

const void* stream_table_a() { return kStreamTableA; }

const rvm::Manifest& manifest_a() {
  static const rvm::Manifest m = rvm::with_rules(rvm::Manifest{0x10000,
                               "Parlandor Test A",
                               512,
                               kStreamsA,
                               count_of(kStreamsA),
                               kGlobalsA,
                               count_of(kGlobalsA),
                               nullptr,
                               0,
                               kLinksA,
                               count_of(kLinksA),
                               kSharedA,
                               count_of(kSharedA),
                               data_a().symbols.data(),
                               static_cast<int>(data_a().symbols.size()),
                               reinterpret_cast<const unsigned char*>(ini_a().data()),
                               static_cast<int32_t>(ini_a().size())},
                                                 ProgA_program);
  // The entry rule's binding rides along with those of the rule table.
  static const rvm::Manifest with_main = [] {
    rvm::Manifest x = m;
    x.shared = kSharedA;
    x.shared_count = count_of(kSharedA);
    x.numbers = data_a().tables.numbers.data();
    x.number_count = static_cast<int>(data_a().tables.numbers.size());
    x.tables = data_a().tables.tables.data();
    x.table_count = static_cast<int>(data_a().tables.tables.size());
    return x;
  }();
  return with_main;
  return m;
}

const rvm::Manifest& manifest_b() {
  static const rvm::Manifest m = rvm::with_rules(rvm::Manifest{0x10001,
                               "Parlandor Test B",
                               400,
                               kStreamsB,
                               count_of(kStreamsB),
                               kGlobalsB,
                               count_of(kGlobalsB),
                               nullptr,
                               0,
                               kLinksB,
                               count_of(kLinksB),
                               nullptr,
                               0,
                               data_b().symbols.data(),
                               static_cast<int>(data_b().symbols.size()),
                               reinterpret_cast<const unsigned char*>(ini_b().data()),
                               static_cast<int32_t>(ini_b().size()),
                               data_b().tables.numbers.data(),
                               static_cast<int>(data_b().tables.numbers.size())},
                                                 ProgB_program);
  static const rvm::Manifest with_tables = [] {
    rvm::Manifest x = m;
    x.tables = data_b().tables.tables.data();
    x.table_count = static_cast<int>(data_b().tables.tables.size());
    return x;
  }();
  return with_tables;
}

const rvm::Manifest& manifest_broken() {
  static const rvm::Manifest m{0x10002,
                               "Parlandor Test Broken",
                               256,
                               kStreamsA,
                               count_of(kStreamsA),
                               kGlobalsBroken,
                               count_of(kGlobalsBroken),
                               kRulesBroken,
                               count_of(kRulesBroken),
                               nullptr,
                               0,
                               kSharedBroken,
                               count_of(kSharedBroken),
                               nullptr,
                               0,
                               nullptr,
                               0};
  return m;
}

const rvm::Manifest& manifest_dropping_note_noun() {
  static const rvm::Manifest m = rvm::with_rules(manifest_b(), ProgC_program);
  return m;
}

bool ready(void* instance) {
  if (instance == nullptr || vmeminit(instance) != 1 || vdelinit(instance) != 1) return false;
  // Program B declares no chart streams; its rules work on globals only.
  if (rvm_lang_of(instance)->stream_table == nullptr) return true;
  return vdltinit(instance, 1) == 1 && vdictinit(instance) == 1;
}

void register_programs() {
  static std::once_flag once;
  std::call_once(once, [] {
    fill_fixed(lang_a, "tsta", &g_symbols_a, link_new_a, rvm::entry_wrapper<ProgA_decl::rules, kRuleStart>);
    lang_a.stream_table = const_cast<rvm_stream_decl*>(kStreamTableA);
    lang_a.proc_main = proc_main_a;
    lang_a.set_dict_new = set_dict_new_a;
    lang_a.set_dict_delete = rvm::remove_tables;
    fill_fixed(lang_b, "tstb", &g_symbols_b, link_new_b, rvm::entry_wrapper<ProgB_decl::rules, kRuleStart>);
    rvm_lang_register(&lang_b, bind_b, 0x10001);
    rvm_lang_register(&lang_a, bind_a, 0x10000);
  });
}

}  // namespace tst
