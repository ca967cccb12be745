// US English instances: construction, start, reset and deletion with the
// module's set-up, tokens made from the stream declarations, the rows not
// built yet, the hand-written constant rules, and the shared fixture's
// fresh instances.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Engine/Languages/enus61/enus61.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/io/rvm_print.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_start.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "tests/Engine/Languages/enus61/us_english.h"

namespace {

// Every test runs between two readings of the arena's free bytes, so a test has to delete each
// instance it makes. A fatal assertion that leaves a test early with an instance still alive
// therefore brings a second failure, from TearDown.
class Instance : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(rvm_lang_register_enus61(), 0);
    rvm_lang_bind_all();
    rvm::LangScope scope(&rvm_lang_enus61);
    // The first instance makes the process-wide copies; the second is the
    // one every test measures against.
    void* warm = rvm_new();
    ASSERT_NE(warm, nullptr);
    ASSERT_EQ(jynwinMainDLL(warm, 1, nullptr), 1);
    // Its start takes the thread's frame stack, which the thread keeps.
    rvm_lang_enus61.proc_start(warm);
    rvm_lang_enus61.proc_end(warm);
    rvm_delete(warm);
    // Read only after the warm instance is gone: what stays taken now is what the process and the
    // thread keep. Read any earlier, those lasting blocks would count as a leak against the first
    // test to run.
    before_ = pvv::arena_stats();
  }
  void TearDown() override {
    // Equality catches both directions: fewer free bytes mean a block was left behind, more mean a
    // deletion gave back something that was shared.
    EXPECT_EQ(pvv::arena_stats().free_bytes, before_.free_bytes) << "deletion gives back all the instance took";
  }

  // The scope here ends with the function, so a test that goes on to run rules or entry points
  // opens one of its own. Null stands for either failure, and a half-started instance is deleted
  // first to keep the arena's balance.
  static void* make() {
    rvm::LangScope scope(&rvm_lang_enus61);
    void* in = rvm_new();
    if (in != nullptr && jynwinMainDLL(in, 1, nullptr) != 1) {
      rvm_delete(in);
      return nullptr;
    }
    return in;
  }

  // Finds the global by its manifest name on each call and reads 16 bits. The 32-bit globals, such
  // as the chart marks, are read with rvm::get_int instead.
  static int16_t global(void* in, const char* name) {
    return rvm::get_short(in, rvm::global_handle(enus61::manifest(), name));
  }
  static void set_global(void* in, const char* name, int16_t v) {
    rvm::set_short(in, rvm::global_handle(enus61::manifest(), name), v);
  }
  // Runs a rule by name through rvm_run_rule, with the instance's own arena reference as the
  // single argument word. The result is the rule's status: 0 for success, 94 for failure.
  static int32_t run(void* in, const char* rule) {
    const uint32_t self = pvv::ref(in);
    return rvm_run_rule(in, &enus61::kRules[enus61::rule_index(rule)], &self, 1);
  }

  pvv::ArenaStats before_{};
};

TEST_F(Instance, IsMadeStartedResetAndDeleted) {
  void* in = make();
  ASSERT_NE(in, nullptr);
  rvm::LangScope scope(&rvm_lang_enus61);
  const rvm_header* h = rvm::header(in);
  EXPECT_EQ(h->frame_size, 49);
  EXPECT_EQ(h->stream_count, 9);
  EXPECT_EQ(h->small_a, 1);
  EXPECT_EQ(h->small_b, 2);
  EXPECT_EQ(h->file_count, 12);
  EXPECT_EQ(h->scan_list[0], h->scan_list[1]);
  const auto* files = static_cast<const char* const*>(pvv::at(h->file_names));
  EXPECT_STREQ(files[6], "wordsin");
  EXPECT_STREQ(files[8], "sprout");
  EXPECT_STREQ(files[11], "errorout");
  EXPECT_STREQ(static_cast<const char*>(pvv::at(h->dictionary_name)), "enu.ddl");
  // Globals start at zero, the chart marks in their globals.
  const rvm_chart_state* c = rvm::chart(in);
  ASSERT_NE(c, nullptr);
  // The header's chart_start refers to a record whose mark sits 4 bytes in, while the global of
  // the same name holds the mark itself; both must agree with the chart state.
  EXPECT_EQ(pvv::load<uint32_t>(pvv::at(h->chart_start), 4), c->start_mark);
  EXPECT_EQ(rvm::get_int(in, rvm::global_handle(enus61::manifest(), "chart_start")), static_cast<int32_t>(c->start_mark));
  EXPECT_EQ(rvm::get_int(in, rvm::global_handle(enus61::manifest(), "chart_end")), static_cast<int32_t>(c->end_mark));
  EXPECT_EQ(global(in, "spellout_mode"), 0);
  ASSERT_EQ(vinitrun(in), 1) << "the reset between runs";
  // A second reset straight after the first shows that a reset leaves the instance fit to be reset
  // again.
  ASSERT_EQ(vinitrun(in), 1);
  rvm_delete(in);
}

TEST_F(Instance, TwoInstancesShareTheProcessCopiesOnly) {
  void* a = make();
  void* b = make();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  const rvm_header* ha = rvm::header(a);
  const rvm_header* hb = rvm::header(b);
  // Equal references mean one block seen by both instances. Deleting a and then b must leave such
  // blocks alone, which TearDown's byte count confirms.
  EXPECT_EQ(ha->file_names, hb->file_names);
  EXPECT_EQ(ha->dictionary_name, hb->dictionary_name);
  EXPECT_NE(ha->scan_list[0], hb->scan_list[0]);
  EXPECT_NE(ha->set_descriptors, hb->set_descriptors);
  EXPECT_NE(ha->action_descriptors, hb->action_descriptors);
  rvm_delete(a);
  rvm_delete(b);
}

// Fails the allocation of a given number, counting from 1.
int g_fail_at = 0;
// Set to zero before each set-up under test, so that g_fail_at counts from that set-up's first
// block.
int g_calls = 0;
// Exactly one call fails, and those after it succeed again: with g_fail_at at 4, calls 1 to 3 get
// memory, call 4 gets null and call 5 would get memory. The state is global because the set-up
// takes a plain function pointer.
void* failing_calloc(std::size_t count, std::size_t size) {
  return ++g_calls == g_fail_at ? nullptr : pvv_arena_calloc(count, size);
}

TEST_F(Instance, AFailingLinkSetUpFreesWhatItMade) {
  rvm::LangScope scope(&rvm_lang_enus61);
  // Five blocks: three stream lists, the set table, the action table.
  for (g_fail_at = 1; g_fail_at <= 6; ++g_fail_at) {
    g_calls = 0;
    // The instance's own block comes straight from the arena, outside the count, so the numbers
    // cover only what frame_new asks for.
    auto* in = static_cast<unsigned char*>(pvv_arena_calloc(1, enus61::kInstanceSize));
    ASSERT_NE(in, nullptr);
    // Rounds 1 to 5 each lose one of the five blocks and return -2. In round 6 the failing call is
    // never reached, which proves that there are no more than five.
    EXPECT_EQ(rvm::frame_new(in, enus61::kRecord, failing_calloc), g_fail_at <= 5 ? -2 : 0) << g_fail_at;
    rvm::frame_delete(in);
    const rvm_header* h = rvm::header(in);
    // The OR is zero only if all five references are zero. frame_delete has to clear them as well
    // as free the blocks, or the second deletion would free them again.
    EXPECT_EQ(h->scan_list[0] | h->stream_positions[0] | h->scan_flags[0] | h->set_descriptors |
                  h->action_descriptors,
              0u);
    rvm::frame_delete(in);  // a second deletion finds nothing to free
    pvv_arena_free(in);
  }
  rvm::frame_delete(nullptr);
  rvm::sets_delete(nullptr);
  rvm::actions_delete(nullptr);
}

TEST_F(Instance, AFailedLinkSetUpMakesNoInstance) {
  rvm::LangScope scope(&rvm_lang_enus61);
  // The language record is shared by the whole process, so the hook must be put back before
  // another test makes an instance.
  const rvm_instance_new_fn saved = rvm_lang_enus61.link_new;
  // The set table's block (the fourth) cannot be had.
  rvm_lang_enus61.link_new = [](void* in) {
    g_calls = 0;
    g_fail_at = 4;
    return rvm::frame_new(in, enus61::kRecord, failing_calloc);
  };
  // An EXPECT rather than an ASSERT, since a fatal failure would return before the hook is
  // restored. TearDown then checks that the three blocks already granted were given back.
  EXPECT_EQ(rvm_new(), nullptr);
  rvm_lang_enus61.link_new = saved;
}

TEST_F(Instance, TokensTakeTheStreamsDefaultsAndNameFeatures) {
  void* in = make();
  ASSERT_NE(in, nullptr);
  rvm::LangScope scope(&rvm_lang_enus61);
  const rvm_chart_state* c = rvm::chart(in);
  // Walks one stream rightwards from the start mark, stepping over marks, and returns the data of
  // the first token. Null means the stream ran out or the end mark came first.
  auto first_token = [&](int stream) -> const unsigned char* {
    for (uint32_t x = c->start_mark; x != 0 && x != c->end_mark;) {
      const uint32_t n = rvm::right(in, x, stream);
      if (n == 0) return nullptr;
      if (!rvm::is_mark(n)) return rvm::tok_data(n);
      x = n;
    }
    return nullptr;
  };
  struct Case {
    int stream;
    const char* text;
    int offset;  // of the byte checked
    int width;
    int expected;
    const char* what;
  };
  const Case cases[] = {
      {2, "#", 6, 2, 1, "phone # has stress 1"},
      {2, "b", 6, 2, 0, "other phones stress 0"},
      {2, "b", 0, 1, 2, "b is a consonant"},
      {2, "b", 3, 1, 0, "b is a stop"},
      {2, "b", 12, 2, 0, "duration keeps its default"},
      {1, "y", 2, 1, 3, "y has letter_type glid"},
      {1, "y", 0, 1, 1, "y is lower case"},
      {1, "'", 1, 1, 1, "the apostrophe has character_type letter"},
      {1, "'", 0, 1, 0, "and letcase undefined"},
      {1, "a", 4, 1, 1, "a new inp token has afterslash ~yes"},
      {1, "A", 0, 1, 2, "A is upper case"},
      {1, "7", 1, 1, 2, "7 is a digit"},
  };
  for (const Case& k : cases) {
    // Without this, first_token would find the token of an earlier case in the same stream.
    initrvm(in, 0, nullptr);  // every stream emptied
    ASSERT_EQ(insert_string(in, k.stream, c->end_mark, k.text), 1) << k.what;
    const unsigned char* data = first_token(k.stream);
    ASSERT_NE(data, nullptr) << k.what;
    // One-byte fields are read unsigned, two-byte fields as signed 16-bit values at the same kind
    // of byte offset.
    const int got = k.width == 1 ? data[k.offset] : pvv::load<int16_t>(data, static_cast<std::size_t>(k.offset));
    EXPECT_EQ(got, k.expected) << k.what;
  }
  rvm_delete(in);
}

TEST_F(Instance, DefaultRecordsOfWordAndKlatt) {
  const auto* s = enus61::kStreamTable;
  const auto* word = static_cast<const unsigned char*>(s[4].default_data);
  EXPECT_EQ(word[11], 1) << "a new word token has d_step down";
  const auto* klatt = static_cast<const unsigned char*>(s[6].default_data);
  // These fields are whole numbers of ten-thousandths: 2.02 × 10000 = 20200, and 1189.15 × 10000 =
  // 11891500.
  EXPECT_EQ(pvv::load<int32_t>(klatt, 16), 20200) << "PSgain 2.02";
  EXPECT_EQ(pvv::load<int32_t>(klatt, 32), 11891500) << "Midline 1189.15";
  EXPECT_EQ(pvv::load<int16_t>(klatt, 6), 11025);
  EXPECT_EQ(pvv::load<int16_t>(klatt, 46), -9999);
}

// The program's rows not built yet, in row order.
std::vector<std::string> unbuilt_rows() {
  const rvm::ProgramRules& p = enus61::program_rules();
  std::vector<std::string> out;
  for (int i = 0; i < p.rule_count; ++i)
    if (p.kinds[i] == rvm::RowKind::todo) out.emplace_back(p.rules[i].name);
  return out;
}

TEST_F(Instance, UnbuiltRowsFailAndNameThemselvesOncePerRun) {
  const std::vector<std::string> unbuilt = unbuilt_rows();
  // With a single row left, front and back would be the same rule, and the second name expected in
  // the log would never appear.
  if (unbuilt.size() < 2) GTEST_SKIP() << "fewer than two rows are left unbuilt";
  const std::string first = unbuilt.front(), second = unbuilt.back();
  void* in = make();
  ASSERT_NE(in, nullptr);
  rvm::LangScope scope(&rvm_lang_enus61);
  testing::internal::CaptureStderr();
  // Entering the engine starts a new run, which clears the memory of rows already named; the
  // direct rule calls below all belong to that run.
  EXPECT_EQ(rvm_lang_enus61.proc_process_sentences(in), 0);
  EXPECT_EQ(run(in, first.c_str()), 94);
  // The repeat still fails with 94 but adds no line to the log.
  EXPECT_EQ(run(in, first.c_str()), 94);
  EXPECT_EQ(run(in, second.c_str()), 94);
  std::string log = testing::internal::GetCapturedStderr();
  const std::string named = "enus61: the rule " + first + " is not built yet\n";
  EXPECT_EQ(log, named + "enus61: the rule " + second + " is not built yet\n");
  // A new run (an entry point of the engine) names it again.
  testing::internal::CaptureStderr();
  EXPECT_EQ(rvm_lang_enus61.proc_process_remaining(in), 0);
  EXPECT_EQ(run(in, first.c_str()), 94);
  log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(log, named);
  rvm_delete(in);
}

TEST_F(Instance, UnbuiltRowsWriteToTheErrorLogOnceItIsOpen) {
  const std::vector<std::string> unbuilt = unbuilt_rows();
  if (unbuilt.empty()) GTEST_SKIP() << "every row is built";
  void* in = make();
  ASSERT_NE(in, nullptr);
  rvm::LangScope scope(&rvm_lang_enus61);
  ASSERT_EQ(initializeIO(in), 0);
  ASSERT_EQ(open_output(in, enus61::kFileErrorout), 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(rvm_lang_enus61.proc_process_sentences(in), 0);
  EXPECT_EQ(run(in, unbuilt.front().c_str()), 94);
  // Once the error log is open the message goes there instead of to stderr, not to both.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  char out[128] = {};
  uint32_t count = 0;
  spkLinkDataToSPK(rvm::linkbuf_of(in)->link_b, out, sizeof out - 1, &count);
  EXPECT_EQ(std::string(out, count), "enus61: the rule " + unbuilt.front() + " is not built yet\n");
  rvm_delete(in);
}

TEST_F(Instance, EmptyRulesSucceedAndChangeNothing) {
  void* in = make();
  ASSERT_NE(in, nullptr);
  rvm::LangScope scope(&rvm_lang_enus61);
  for (const char* rule : {"reset_eng_sent_vars", "reset_lang_sent_vars", "print_prompt", "extend_vals",
                           "print_streamarrays_from_rvm", "RvmProc_main", "RvmProc_getInputCharCount"}) {
    const rvm_rule& r = enus61::kRules[enus61::rule_index(rule)];
    const uint32_t words[3] = {pvv::ref(in), 5, 7};
    // The entry is called directly with 0 to 3 argument words, so an empty rule must accept any of
    // these counts, even none.
    for (int n = 0; n <= 3; ++n) EXPECT_EQ(r.entry(in, words, n), 0) << rule << " with " << n << " words";
  }
  EXPECT_EQ(rvm_lang_enus61.proc_main(in), 0);
  rvm::machine(in)->error = 1;
  EXPECT_EQ(rvm_lang_enus61.proc_main(in), 94) << "a set error flag fails the main entry";
  rvm::machine(in)->error = 0;
  rvm_delete(in);
}

TEST_F(Instance, ConstantRulesSetTheirGlobals) {
  void* in = make();
  ASSERT_NE(in, nullptr);
  rvm::LangScope scope(&rvm_lang_enus61);
  set_global(in, "lang_english", 1);  // what the program's constants give it first
  // A value the rule does not store, so the 1 expected below can only come from the rule having
  // run.
  set_global(in, "dialect_other", 9);
  // The second pass shows that running the rules over their own results gives the same values.
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(run(in, "set_eng_global_constants"), 0);
    EXPECT_EQ(run(in, "init_eng_vars"), 0);
    EXPECT_EQ(run(in, "set_voice_param_constants"), 0);
    EXPECT_EQ(global(in, "dialect_default"), 0);
    EXPECT_EQ(global(in, "dialect_other"), 1);
    EXPECT_EQ(global(in, "root_code_1"), 1);
    EXPECT_EQ(global(in, "root_code_2"), 2);
    EXPECT_EQ(global(in, "root_lookup_stop"), 0);
    EXPECT_EQ(global(in, "current_language"), global(in, "lang_english"));
    EXPECT_EQ(global(in, "dialect"), global(in, "dialect_default"));
  }
  // Preset 7 is row 6 of the table (gender, pitch baseline, speed, volume,
  // head size, pitch fluctuation, roughness, breathiness).
  const int16_t row6[8] = {1, 68, 50, 90, 45, 30, 3, 40};
  // Columns are numbered from 1 in the names: c = 1 reads voice_6_2, the pitch baseline, and
  // expects 68.
  for (int c = 0; c < 8; ++c) EXPECT_EQ(global(in, ("voice_6_" + std::to_string(c + 1)).c_str()), row6[c]);
  EXPECT_EQ(global(in, "voice_10_2"), 74);

  // With the rule-error flag set nothing changes.
  set_global(in, "voice_1_2", -1);
  // The rule would store 2 here, so a surviving -1 proves that it stopped before writing.
  set_global(in, "root_code_2", -1);
  rvm::machine(in)->error = 1;
  const rvm_rule& voices = enus61::kRules[enus61::rule_index("set_voice_param_constants")];
  const rvm_rule& consts = enus61::kRules[enus61::rule_index("set_eng_global_constants")];
  const uint32_t self = pvv::ref(in);
  EXPECT_EQ(voices.entry(in, &self, 1), 94);
  EXPECT_EQ(consts.entry(in, &self, 1), 94);
  EXPECT_EQ(global(in, "voice_1_2"), -1);
  EXPECT_EQ(global(in, "root_code_2"), -1);
  rvm::machine(in)->error = 0;
  // The argument word still refers to a live instance, yet the null first parameter alone makes
  // the rule fail.
  EXPECT_EQ(consts.entry(nullptr, &self, 1), 94) << "no instance";
  rvm_delete(in);
}

// A test that takes a fresh instance many times over (more than the arena
// holds at once) keeps only the last: each one before it is ended and
// deleted, so the last still starts and the arena is as it was.
class FreshInstances : public enus61_test::Program {};

TEST_F(FreshInstances, EachGivesBackTheOneBefore) {
  // The fixture's own SetUp has already run, so one instance is alive now, just as one is alive
  // after the loop; that is why the two readings can be equal.
  const std::size_t free_before = pvv::arena_stats().free_bytes;
  // A fatal assertion inside SetUp returns only from SetUp, so the loop has to ask for it, or it
  // would carry on with a broken instance.
  for (int i = 0; i < 300 && !HasFatalFailure(); ++i) SetUp();
  ASSERT_FALSE(HasFatalFailure()) << "a fresh instance did not start";
  ASSERT_NE(in_, nullptr);
  EXPECT_EQ(rvmErrorThrown(in_), 0);
  EXPECT_EQ(pvv::arena_stats().free_bytes, free_before);
  EXPECT_EQ(read_sentence("It was on Sun. We left."), "") << "the last instance reads";
  EXPECT_EQ(global("sentence_complete"), 1);
}

}  // namespace
