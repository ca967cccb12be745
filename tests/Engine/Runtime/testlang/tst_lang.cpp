// The two test programs: manifests, rule bodies, module set-up and their
// configuration texts.
#include "tests/Engine/Runtime/testlang/tst_lang.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

#include "Engine/Runtime/pvv_arena.h"
#include "Engine/Runtime/rvm_data.h"
#include "Engine/Runtime/rvm_instance.h"

extern const char tst_data_b[];
extern const unsigned long tst_data_b_size;

namespace tst {

Probe probe{};
std::string bind_log;
bool fail_link_new = false;

// Symbols of program A point into this store (one just past its end).
const unsigned char authored_a[64] = {'t', 's', 't', 'a', 1, 2, 3, 4, 5, 6, 7, 8};

namespace {

struct ProgA {};
struct ProgB {};

// ---------------------------------------------------------------------------
// Rule bodies, written against names. Each declares its needs; the numbers
// come from the binding of the program that runs it.

// classify(kind): records the word stream's number; when the 16-bit kind
// variable holds the noun value, counts the word and calls note_noun.
enum ClassifyNeed { kCWord, kCNoun, kCTotal, kCLast, kCNote, kClassifyNeedCount };
constexpr rvm::Need kClassifyNeeds[] = {
    rvm::need_stream("word"),
    rvm::need_value("word", "kind", "noun"),
    rvm::need_global("word_total", rvm::kCodeShort),
    rvm::need_global("last_stream", rvm::kCodeShort),
    rvm::need_rule("note_noun"),
};
static_assert(sizeof kClassifyNeeds / sizeof kClassifyNeeds[0] == kClassifyNeedCount);

int32_t classify_body(void* instance, const rvm::Bound& b, const uint32_t* words, int32_t count) {
  rvm::set_short(instance, b.number[kCLast], static_cast<int16_t>(b.number[kCWord]));
  const uint32_t kind = count > 1 ? words[1] : 0;
  if (kind == 0) return 94;
  const auto value = pvv::load<int16_t>(static_cast<unsigned char*>(pvv::at(kind)) + 2);
  if (value != b.number[kCNoun]) return 94;
  rvm::set_short(instance, b.number[kCTotal], static_cast<int16_t>(rvm::get_short(instance, b.number[kCTotal]) + 1));
  return rvm::call_rule(b.rule[kCNote], instance);
}
constexpr rvm::SharedRule kClassify{"classify", kClassifyNeeds, kClassifyNeedCount, classify_body};

// Each program's own note_noun: sets mode to 1 (A) or 2 (B).
constexpr rvm::Need kModeNeeds[] = {rvm::need_global("mode", rvm::kCodeShort)};
template <int16_t Mode>
int32_t note_noun_body(void* instance, const rvm::Bound& b, const uint32_t*, int32_t) {
  rvm::set_short(instance, b.number[0], Mode);
  return 0;
}
constexpr rvm::SharedRule kNoteA{"note_noun", kModeNeeds, 1, note_noun_body<1>};
constexpr rvm::SharedRule kNoteB{"note_noun", kModeNeeds, 1, note_noun_body<2>};

// RvmProc_start: counts the starts in the 32-bit global "counter".
constexpr rvm::Need kStartNeeds[] = {rvm::need_global("counter", rvm::kCodeInteger)};
int32_t start_body(void* instance, const rvm::Bound& b, const uint32_t*, int32_t) {
  rvm::set_int(instance, b.number[0], rvm::get_int(instance, b.number[0]) + 1);
  return 0;
}
constexpr rvm::SharedRule kStart{"RvmProc_start", kStartNeeds, 1, start_body};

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

const char* const kFileNames[] = {"pgmin", "pgmout", "cmdin", "cmdout", "prompt", "prmout", "wordsin", "sprout"};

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

int link_new(void* instance, uint8_t streams) {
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
  auto* names = static_cast<const char**>(pvv_arena_calloc(8, sizeof(const char*)));
  if (names == nullptr) return -2;
  for (int i = 0; i < 8; ++i) names[i] = kFileNames[i];
  h->file_names = pvv::ref(names);
  h->file_count = 8;
  char* dictionary = pvv_arena_strdup("tst.ddl");
  if (dictionary == nullptr) return -2;
  h->dictionary_name = pvv::ref(dictionary);
  return 0;
}

void link_delete(void* instance) {
  rvm_header* h = rvm::header(instance);
  drop(&h->scan_list[0]);
  drop(&h->stream_positions[0]);
  drop(&h->scan_flags[0]);
  h->scan_list[1] = h->stream_positions[1] = h->scan_flags[1] = 0;
  drop(&h->file_names);
  drop(&h->dictionary_name);
}

// ---------------------------------------------------------------------------
// Configuration texts: one item per line, "" for the blank lines between
// sections; items end with NUL, the text with 0xFF and a NUL.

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

constexpr rvm_rule kRulesA[] = {
    {"RvmProc_start", rvm::shared_entry<kStart, ProgA>},
    {"classify", rvm::shared_entry<kClassify, ProgA>},
    {"note_noun", rvm::shared_entry<kNoteA, ProgA>},
};

const rvm::LinkDecl kLinksA[] = {
    rvm::stub_entry<kRulesA, kRuleStart, 0>(),
    rvm::stub_entry<kRulesA, kRuleClassify, 1>(),
    rvm::stub_entry<kRulesA, kRuleNoteNoun, 0>(),
    rvm::op_entry<&initGlobalVars>("initGlobalVars"),
    rvm::op_entry<&probe_fn>("tst_probe"),
    rvm::op_entry<&echo_fn>("tst_echo"),
    rvm::op_entry<&record9>("tst_record9"),
    rvm::op_entry<&record3>("tst_record3"),
};

const rvm::SharedBinding kSharedA[] = {
    rvm::bind_shared<kStart, ProgA>(),
    rvm::bind_shared<kClassify, ProgA>(),
    rvm::bind_shared<kNoteA, ProgA>(),
};

const rvm::SymbolDecl kSymbolsA[] = {
    {"store_start", authored_a},
    {"numbers", authored_a + 4},
    {"nothing", nullptr},
    {"store_end", authored_a + sizeof authored_a},
};

const rvm_store kAuthoredA[] = {{authored_a, sizeof authored_a}, {nullptr, 0}};
uint32_t* g_symbols_a = nullptr;
rvm::ProgramTables g_tables_a;

// ---------------------------------------------------------------------------
// Program B: seven streams in another order (word is stream 3, klatt 6),
// another value order, word records of 9 bytes, no real global, and its own
// name for the word counter.

const char* const kKindsB[] = {"undefined", "verb", "noun"};
const rvm::FieldDecl kWordB[] = {{"count", nullptr, 0}, {"stress", nullptr, 0}, {"kind", kKindsB, 3}};
const rvm::FieldDecl kPlainB[] = {{"name", kPhonesA, 3}};
const rvm::StreamDecl kStreamsB[] = {{"phone", kPlainB, 1},    {"inp", kPlainB, 1},    {"syllable", nullptr, 0},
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

constexpr rvm_rule kRulesB[] = {
    {"RvmProc_start", rvm::shared_entry<kStart, ProgB>},
    {"classify", rvm::shared_entry<kClassify, ProgB>},
    {"note_noun", rvm::shared_entry<kNoteB, ProgB>},
};

const rvm::LinkDecl kLinksB[] = {
    rvm::stub_entry<kRulesB, kRuleStart, 0>(),
    rvm::stub_entry<kRulesB, kRuleClassify, 1>(),
    rvm::stub_entry<kRulesB, kRuleNoteNoun, 0>(),
    rvm::op_entry<&initGlobalVars>("initGlobalVars"),
    rvm::op_entry<&probe_fn>("tst_probe"),
    rvm::op_entry<&echo_fn>("tst_echo"),
    rvm::op_entry<&record9>("tst_record9"),
    rvm::op_entry<&record3>("tst_record3"),
};

const rvm::SharedBinding kSharedB[] = {
    rvm::bind_shared<kStart, ProgB>(),
    rvm::bind_shared<kClassify, ProgB>(),
    rvm::bind_shared<kNoteB, ProgB>(),
};

uint32_t* g_symbols_b = nullptr;
rvm::ProgramTables g_tables_b;

// B's data comes from its module data text (tstb.data).
struct DataB {
  rvm::DataStore store;
  std::vector<rvm::SymbolDecl> symbols;
  rvm_store stores[2];
  std::string error;
  bool ok;
};

const DataB& data_b() {
  static const DataB d = [] {
    DataB x{};
    x.ok = rvm::parse_data(tst_data_b, tst_data_b_size, &x.store, &x.error);
    for (const rvm::DataSymbol& sym : x.store.symbols)
      x.symbols.push_back({sym.name.c_str(), x.store.bytes.data() + sym.offset});
    x.stores[0] = {x.store.bytes.data(), x.store.bytes.size()};
    x.stores[1] = {nullptr, 0};
    return x;
  }();
  return d;
}

// A program without the word counter: binding it must fail.
struct ProgBroken {};
const rvm::GlobalDecl kGlobalsBroken[] = {
    {"mode", rvm::kCodeShort, nullptr, 0, nullptr},
    {"last_stream", rvm::kCodeShort, nullptr, 0, nullptr},
};
constexpr rvm_rule kRulesBroken[] = {
    {"classify", rvm::shared_entry<kClassify, ProgBroken>},
    {"note_noun", rvm::shared_entry<kNoteA, ProgBroken>},
};
const rvm::SharedBinding kSharedBroken[] = {
    rvm::bind_shared<kClassify, ProgBroken>(),
    rvm::bind_shared<kNoteA, ProgBroken>(),
};

template <class T, std::size_t N>
constexpr int count_of(const T (&)[N]) {
  return static_cast<int>(N);
}

int link_new_a(void* instance) { return link_new(instance, static_cast<uint8_t>(count_of(kStreamsA))); }
int link_new_b(void* instance) { return link_new(instance, static_cast<uint8_t>(count_of(kStreamsB))); }

void bind_with(const rvm::Manifest& m, rvm_lang* record, rvm::ProgramTables& tables) {
  std::string error;
  if (!rvm::bind_program(m, record, tables, &error))
    std::fprintf(stderr, "test program %s was not bound: %s\n", record->module_name, error.c_str());
}

void bind_a(rvm_lang* record) {
  bind_log += 'a';
  bind_with(manifest_a(), record, g_tables_a);
}
void bind_b(rvm_lang* record) {
  bind_log += 'b';
  const DataB& d = data_b();
  if (!d.ok) {
    std::fprintf(stderr, "test program tstb has bad data: %s\n", d.error.c_str());
    return;
  }
  record->authored_stores = d.stores;
  bind_with(manifest_b(), record, g_tables_b);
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

rvm_lang lang_a{};
rvm_lang lang_b{};

const rvm::Manifest& manifest_a() {
  static const rvm::Manifest m{0x10000,
                               "Parlandor Test A",
                               512,
                               kStreamsA,
                               count_of(kStreamsA),
                               kGlobalsA,
                               count_of(kGlobalsA),
                               kRulesA,
                               count_of(kRulesA),
                               kLinksA,
                               count_of(kLinksA),
                               kSharedA,
                               count_of(kSharedA),
                               kSymbolsA,
                               count_of(kSymbolsA),
                               reinterpret_cast<const unsigned char*>(ini_a().data()),
                               static_cast<int32_t>(ini_a().size())};
  return m;
}

const rvm::Manifest& manifest_b() {
  static const rvm::Manifest m{0x10001,
                               "Parlandor Test B",
                               400,
                               kStreamsB,
                               count_of(kStreamsB),
                               kGlobalsB,
                               count_of(kGlobalsB),
                               kRulesB,
                               count_of(kRulesB),
                               kLinksB,
                               count_of(kLinksB),
                               kSharedB,
                               count_of(kSharedB),
                               data_b().symbols.data(),
                               static_cast<int>(data_b().symbols.size()),
                               reinterpret_cast<const unsigned char*>(ini_b().data()),
                               static_cast<int32_t>(ini_b().size())};
  return m;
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

void register_programs() {
  static std::once_flag once;
  std::call_once(once, [] {
    fill_fixed(lang_a, "tsta", &g_symbols_a, link_new_a, rvm::run_wrapper<kRulesA, kRuleStart>);
    lang_a.authored_stores = kAuthoredA;
    fill_fixed(lang_b, "tstb", &g_symbols_b, link_new_b, rvm::run_wrapper<kRulesB, kRuleStart>);
    rvm_lang_register(&lang_b, bind_b, 0x10001);
    rvm_lang_register(&lang_a, bind_a, 0x10000);
  });
}

}  // namespace tst
