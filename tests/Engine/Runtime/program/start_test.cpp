// The start of an instance: machine memory, non-sequential streams, the
// whole start sequence and its reset, and a first run of the test module
// over text handed in through "wordsin".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Runtime/acoustic/rvm_device.h"
#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/memory/rvm_heap.h"
#include "Engine/Runtime/program/rvm_call.h"
#include "Engine/Runtime/program/rvm_data.h"
#include "Engine/Runtime/program/rvm_start.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"

namespace {

int g_sized = 0;
void count_sizing(rvm_lang*) { ++g_sized; }

class Start : public ::testing::Test {
 protected:
  void SetUp() override {
    tst::register_programs();
    rvm_lang_bind_all();
    rvm::LangScope scope(&tst::lang_a);
    rvm_delete(rvm_new());
    before_ = pvv::arena_stats();
    inst_ = rvm_new();
    ASSERT_NE(inst_, nullptr);
  }
  void TearDown() override {
    rvm_delete(inst_);
    // Rules run in frames of the thread's frame stack, which is taken from
    // the arena at the first run; give it back before counting.
    pvv_frame_done();
    EXPECT_EQ(pvv::arena_stats().free_bytes, before_.free_bytes) << "deletion gives the machine's memory back";
  }
  void* inst_ = nullptr;
  pvv::ArenaStats before_{};
};

TEST_F(Start, MachineMemoryIsMadeWithItsRecordSizes) {
  tst::lang_a.stream_sizes = count_sizing;
  g_sized = 0;
  ASSERT_EQ(vmeminit(inst_), 1);
  tst::lang_a.stream_sizes = nullptr;
  rvm_library* lib = rvm::library(inst_);
  const int32_t sizes[6] = {50, 12, 12, 8, 8, 2};  // a 49-byte frame rounds up to even
  for (int i = 0; i < 6; ++i) EXPECT_EQ(lib->record_sizes[i], sizes[i]) << i;
  EXPECT_NE(lib->stack_segment, 0u);
  EXPECT_NE(lib->first_segment, 0u);
  EXPECT_EQ(lib->segment_size, 4096);
  EXPECT_EQ(lib->stack_size, 0x100000);
  EXPECT_EQ(rvm::machine(inst_)->stack_base, lib->stack_top);
  EXPECT_NE(lib->value_stack, 0u);
  EXPECT_EQ(lib->value_top, 255);
  EXPECT_EQ(g_sized, 1) << "the stream-size hook runs for the new instance";
  ASSERT_EQ(vmeminit(inst_), 1) << "a second start makes it anew";
  vnstackCleanup(inst_);
  EXPECT_EQ(lib->value_stack, 0u);
}

TEST_F(Start, NonSequentialStreamsAreFlaggedAndListedOnce) {
  ASSERT_EQ(vdelinit(inst_), 1);
  static_assert(rvm::argmask<&setNonSequential>() == 0x3);
  auto* cells = static_cast<unsigned char*>(pvv_arena_calloc(8, 4));
  auto cell = [&](int i, int16_t kind, int16_t value) {
    pvv::store<int16_t>(cells + 4 * i, 0, kind);
    pvv::store<int16_t>(cells + 4 * i, 2, value);
    return pvv::ref(cells + 4 * i);
  };
  const uint32_t s2 = cell(0, rvm::kTagShort, 2);
  const uint32_t s2again = cell(1, rvm::kTagShort, 2);
  const uint32_t token1 = cell(2, 1, -1);  // a token variable of stream 1
  const uint32_t s9 = cell(3, rvm::kTagShort, 9);  // no such stream
  const uint32_t s0 = cell(4, rvm::kTagShort, 0);
  auto* count = cells + 28;
  pvv::store<int16_t>(count, 0, rvm::kTagShort);

  const uint8_t* flags = static_cast<uint8_t*>(pvv::at(rvm::machine(inst_)->nonseq_flags));
  const uint8_t* list = static_cast<uint8_t*>(pvv::at(rvm::library(inst_)->nonseq_list));
  EXPECT_EQ(list[0], 255);
  struct Case {
    int16_t count;
    uint32_t args[6];
    std::vector<uint8_t> listed;
  };
  const Case cases[] = {
      {3, {s2, s2again, token1, 0, 0, 0}, {2, 1}},
      {2, {s2, 0, token1, 0, 0, 0}, {2}},  // a zero offset ends the list
      {5, {s9, s0, s2, 0, 0, 0}, {0, 2}},
      {9, {s2, s2, s2, s2, s2, s0}, {2, 0}},  // more than five counts as six
      {1, {s2, s0, 0, 0, 0, 0}, {2}},
      {0, {s2, 0, 0, 0, 0, 0}, {}},
  };
  for (const Case& c : cases) {
    pvv::store<int16_t>(count, 2, c.count);
    EXPECT_EQ(setNonSequential(inst_, count, c.args[0], c.args[1], c.args[2], c.args[3], c.args[4], c.args[5]), 0);
    std::vector<uint8_t> got;
    for (int i = 0; list[i] != 255; ++i) got.push_back(list[i]);
    EXPECT_EQ(got, c.listed) << "count " << c.count;
    for (int s = 0; s < 3; ++s) {
      const bool expected = std::find(c.listed.begin(), c.listed.end(), s) != c.listed.end();
      EXPECT_EQ(flags[s], expected ? 1 : 0) << "count " << c.count << " stream " << s;
    }
  }
  pvv_arena_free(cells);
}

TEST(StartEnd, TheEndPathHandsBackItsStatus) { EXPECT_EQ(vcmdend(nullptr, 3), 3); }

// The value of the k-th global of a kind.
int16_t short_global(void* in, int k) { return pvv::load<int16_t>(rvm::short_table(in)[k].value); }
uint32_t pointer_global(void* in, int k) { return pvv::load<uint32_t>(rvm::pointer_table(in)[k].value); }

TEST_F(Start, ArgumentsAreRecordedAndTheInstanceIsReady) {
  const char* const argv[] = {"tsta", "first", "second"};
  struct Case {
    int32_t argc;
    int32_t stored;
    const char* first;
  };
  const Case cases[] = {{1, 0, nullptr}, {3, 2, "first"}, {0, 0, nullptr}};
  for (const Case& c : cases) {
    ASSERT_EQ(jynwinMainDLL(inst_, c.argc, argv), 1) << "argc " << c.argc;
    const rvm_init_record* init = rvm::init_record(inst_);
    EXPECT_EQ(init->argument_count, c.stored) << "argc " << c.argc;
    EXPECT_EQ(init->first_argument, c.first) << "argc " << c.argc;
    EXPECT_EQ(init->command_word, 14000);
    EXPECT_EQ(init->run, 0);
  }
  const rvm_chart_state* chart = rvm::chart(inst_);
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->initialised, 1u);
  EXPECT_EQ(chart->k, 3u + 6u) << "three streams: the first right link is word 9";
  EXPECT_EQ(chart->spine_mode, 0u);
  EXPECT_EQ(chart->projection_mode, 1u);
  EXPECT_EQ(pointer_global(inst_, 1), chart->start_mark) << "the chart globals mirror the anchors";
  EXPECT_EQ(pointer_global(inst_, 2), chart->end_mark);
  EXPECT_EQ(rvm::library(inst_)->value_top, 255);
  // The module's own files follow the built-in ones, in the module's order.
  EXPECT_EQ(vffind_lf(inst_, "wordsin"), 6);
  EXPECT_EQ(vffind_lf(inst_, "sprout"), 7);
  EXPECT_EQ(vffind_lf(inst_, "consprout"), 9);
  const rvm_logio* io = rvm::logio_of(inst_);
  for (const char* name : {"pgmin", "pgmout", "cmdin", "cmdout", "prompt"})
    EXPECT_NE(io->table[vffind_lf(inst_, name)].mode, 0) << name << " is open";
  EXPECT_EQ(io->error_callback, &embedErrorCallback);
  // The compound global cur_word: its stream's type and no field.
  const rvm_compound_entry& cur = rvm::compound_table(inst_)[0];
  EXPECT_EQ(pvv::load<int16_t>(cur.storage, 0), cur.type);
  EXPECT_EQ(pvv::load<int16_t>(cur.storage, 2), -1);
}

TEST_F(Start, ARunResetsFencesScansAndCompounds) {
  ASSERT_EQ(jynwinMainDLL(inst_, 1, nullptr), 1);
  const uint32_t start = rvm::chart(inst_)->start_mark;
  rvm::bt(inst_)->fence_length = 2;
  rvm::scan_list(inst_)[1] = 7;
  rvm::scan_flags(inst_)[3] = 1;
  const rvm_compound_entry& cur = rvm::compound_table(inst_)[0];
  pvv::store<int16_t>(cur.storage, 2, 1);
  pvv::store<uint8_t>(cur.storage, 4, 9);
  rvm::machine(inst_)->mode = 0;
  ASSERT_EQ(vinitrun(inst_), 1);
  EXPECT_EQ(rvm::bt(inst_)->fence_length, 0);
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(rvm::scan_list(inst_)[s], 0);
    EXPECT_EQ(rvm::stream_positions(inst_)[s], 3) << "no stream is on the fence list";
    EXPECT_EQ(rvm::scan_flags(inst_)[s], 0);
  }
  EXPECT_EQ(rvm::scan_flags(inst_)[3], 0);
  EXPECT_EQ(pvv::load<int16_t>(cur.storage, 2), -1);
  EXPECT_EQ(pvv::load<uint8_t>(cur.storage, 4), 0);
  EXPECT_EQ(rvm::chart(inst_)->start_mark, start) << "a settled machine keeps its chart";
  rvm::machine(inst_)->mode = 249;
  ASSERT_EQ(vinitrun(inst_), 1);
  EXPECT_EQ(pointer_global(inst_, 1), rvm::chart(inst_)->start_mark) << "a remade chart is mirrored again";
}

TEST_F(Start, DictionaryDescriptorsTakeTheirStreamsUndefinedValueAndStore) {
  // Streams whose first fields are of the three typed kinds.
  static const rvm_field_decl enum16[] = {{"e", "%d", nullptr, 0, 0, rvm::kTypeEnum16, 1}};
  static const rvm_field_decl int16[] = {{"s", "%d", nullptr, 0, 0, rvm::kTypeShort, 1}};
  static const rvm_field_decl int32[] = {{"i", "%d", nullptr, 0, 0, rvm::kTypeInt, 1}};
  static const rvm_stream_decl streams[] = {
      {"e", enum16, nullptr, nullptr, nullptr, nullptr, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1},
      {"s", int16, nullptr, nullptr, nullptr, nullptr, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1},
      {"i", int32, nullptr, nullptr, nullptr, nullptr, 0, 0, 1, 4, 0, 0, 0, 0, 0, 0, 0, 1},
  };
  void* saved = tst::lang_a.stream_table;
  tst::lang_a.stream_table = const_cast<rvm_stream_decl*>(streams);
  rvm_header* h = rvm::header(inst_);
  // This test's descriptors stand in for those of A's data.
  rvm::remove_tables(inst_);
  auto* sets = static_cast<rvm_set_desc*>(pvv_arena_calloc(4, sizeof(rvm_set_desc)));
  auto* actions = static_cast<rvm_act_desc*>(pvv_arena_calloc(1, sizeof(rvm_act_desc)));
  // The module's address tables: program addresses inside its stores.
  auto* addresses = static_cast<const void**>(pvv_arena_calloc(5, sizeof(void*)));
  addresses[0] = tst::authored_a;
  addresses[1] = tst::authored_a + 4;
  addresses[3] = tst::authored_a;
  addresses[4] = tst::authored_a + 8;  // the action table
  const uint8_t set_streams[4] = {0, 1, 2, 7};  // 7: no such stream
  for (int i = 0; i < 4; ++i) {
    sets[i].stream = set_streams[i];
    sets[i].undefined_length = 9;
  }
  actions[0].common.stream = 1;
  h->set_descriptors = pvv::ref(sets);
  h->action_descriptors = pvv::ref(actions);
  h->set_addresses = pvv::ref(addresses);
  h->action_addresses = pvv::ref(addresses + 4);
  h->set_count = 4;
  h->action_count = 1;
  EXPECT_EQ(vdictinit(inst_), 1);
  tst::lang_a.stream_table = saved;
  h->set_descriptors = h->action_descriptors = h->set_addresses = h->action_addresses = 0;
  h->set_count = h->action_count = 0;

  struct Expect {
    uint8_t length;
    std::vector<uint8_t> bytes;
  };
  const Expect expected[4] = {{2, {0, 0}}, {2, {0x01, 0x80}}, {4, {0x01, 0, 0, 0x80}}, {0, {}}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(sets[i].undefined_length, expected[i].length) << "set " << i;
    const std::vector<uint8_t> got(sets[i].undefined, sets[i].undefined + expected[i].length);
    EXPECT_EQ(got, expected[i].bytes) << "set " << i;
  }
  EXPECT_EQ(sets[0].store, pvv::ref(rvm_low_at(tst::authored_a)));
  EXPECT_EQ(sets[1].store, pvv::ref(rvm_low_at(tst::authored_a + 4)));
  EXPECT_EQ(sets[2].store, 0u) << "no address, no store";
  EXPECT_EQ(actions[0].common.undefined_length, 2);
  EXPECT_EQ(actions[0].common.store, pvv::ref(rvm_low_at(tst::authored_a + 8)));
  pvv_arena_free(addresses);
  pvv_arena_free(sets);
  pvv_arena_free(actions);
}

TEST_F(Start, UserDictionariesReadTheLetterStreamAndNumberTheirVolumes) {
  auto* cells = static_cast<unsigned char*>(pvv_arena_calloc(3, 4));
  for (int i = 0; i < 3; ++i) pvv::store<int16_t>(cells + 4 * i, 2, 77);
  EXPECT_EQ(init_user_dicts(inst_, cells, cells + 4, cells + 8), 0);
  for (int16_t i = 0; i < 3; ++i) EXPECT_EQ(pvv::load<int16_t>(cells + 4 * i, 2), i);
  const auto* synth = static_cast<const rvm_synth*>(pvv::at(rvm::header(inst_)->device));
  EXPECT_EQ(synth->marker, 0) << "inp is stream 0 of program A";
  pvv_arena_free(cells);
}

TEST_F(Start, AnErrorReportedByTheFilesRaisesARuleError) {
  ASSERT_EQ(jynwinMainDLL(inst_, 1, nullptr), 1);
  const int mark = pvv_land_mark();
  pvv_landing* l = pvv_land_place(0x5150);
  rvm::machine(inst_)->landing_key = 0x5150;
  const int landed = pvv_land_run(l, [&] { embedErrorCallback(inst_, 4); });
  pvv_land_release(mark);
  EXPECT_NE(landed, 0);
  EXPECT_EQ(rvm::machine(inst_)->error, 1u);
  catchRvmError(inst_);
  EXPECT_EQ(rvm::machine(inst_)->error, 0u);
}

// The letters of the letter stream from the chart's start to its end (the
// values of program A's letters are a, b, c and the space).
std::string letters_of(void* in, int s) {
  std::string out;
  const rvm_chart_state* c = rvm::chart(in);
  for (uint32_t x = c->start_mark; x != 0 && x != c->end_mark && out.size() < 1000;) {
    const uint32_t n = rvm::right(in, x, s);
    if (n == 0) break;
    if (rvm::is_mark(n)) {
      x = n;
      continue;
    }
    const uint8_t v = rvm::tok_data(n)[0];
    out += v < 4 ? "abc "[v] : '?';
    x = rvm::tok_right(n);
  }
  return out;
}

struct Frames {
  std::vector<std::vector<int32_t>> seen;
};
int32_t keep_frame(void* context, const int32_t* frame, int32_t) {
  static_cast<Frames*>(context)->seen.emplace_back(frame, frame + 62);
  return 1;
}

TEST_F(Start, TheTestModuleReadsWordsinBuildsTokensAndRunsItsRules) {
  // The engine runs a program's entry points with its language in force.
  rvm::LangScope scope(&tst::lang_a);
  ASSERT_EQ(jynwinMainDLL(inst_, 1, nullptr), 1);
  ASSERT_EQ(initializeIO(inst_), 0);
  rvm_linkbuf* links = rvm::linkbuf_of(inst_);
  ASSERT_EQ(spkLinkDataFromSPK(links->link_a, "ab ca"), 1);
  ASSERT_EQ(vinitrun(inst_), 1);
  Frames frames;
  rvm_synth* synth = rvm_synth_layer::synth_of(inst_);
  synth->frame_hook = keep_frame;
  synth->hook_context = &frames;
  ASSERT_EQ(tst::lang_a.proc_main(inst_), 0);

  EXPECT_EQ(letters_of(inst_, 0), "ab ca ") << "the link ends the line with a space";
  // Two words, each over its own letters.
  std::vector<std::pair<std::string, int16_t>> words;
  const rvm_chart_state* c = rvm::chart(inst_);
  for (uint32_t x = c->start_mark; x != 0 && x != c->end_mark && words.size() < 10;) {
    const uint32_t n = rvm::right(inst_, x, 1);
    if (n == 0) break;
    if (rvm::is_mark(n)) {
      x = n;
      continue;
    }
    words.emplace_back(field_value(1, n, 0), pvv::load<int16_t>(rvm::tok_data(n), 2));
    x = rvm::tok_right(n);
  }
  const std::vector<std::pair<std::string, int16_t>> expected = {{"noun", 2}, {"verb", 2}};
  EXPECT_EQ(words, expected);
  EXPECT_EQ(short_global(inst_, 0), 1) << "classify counted the one noun";
  EXPECT_EQ(short_global(inst_, 1), 1) << "and program A's note_noun ran";
  char out[64] = {};
  uint32_t count = 0;
  spkLinkDataToSPK(links->link_a, out, sizeof out - 1, &count);
  EXPECT_EQ(std::string(out, count), "noun verb ") << "the kinds come back through sprout";

  // Four letters of 3 ms: a 12 ms range at a 5 ms period gives three frames,
  // the last carrying the overshoot. The noun starts at 120 Hz, the verb at
  // 6 ms at 100 Hz; voicing is 60 dB throughout.
  ASSERT_EQ(frames.seen.size(), 3u);
  const int ui = 0, f0 = 1, av = 2;
  EXPECT_EQ(frames.seen[0][ui], 5);
  EXPECT_EQ(frames.seen[1][ui], 5);
  EXPECT_EQ(frames.seen[2][ui], 3);
  EXPECT_EQ(frames.seen[0][f0], 1200);
  EXPECT_LT(frames.seen[1][f0], 1200);
  EXPECT_GT(frames.seen[1][f0], 1000);
  EXPECT_EQ(frames.seen[2][f0], 1000);
  for (const auto& f : frames.seen) EXPECT_EQ(f[av], 60);
}

}  // namespace
