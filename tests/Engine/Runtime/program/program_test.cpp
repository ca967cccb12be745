// Rule programs from manifests: one rule body bound into two programs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_context.h"
#include "Engine/Runtime/program/rvm_data.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_program.h"
#include "Engine/Runtime/rules/rvm_typed.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"

namespace {

// Fixture with one live instance of program A and one of B, at index 0 and 1 of its arrays, and
// one kind variable that both share. SetUp registers the programs before it binds them. The helper
// classify enters the right program's scope itself; a test that runs a rule directly has to open
// its own LangScope first.
class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    tst::register_programs();
    rvm_lang_bind_all();
    for (int i = 0; i < 2; ++i) {
      // rvm_new is given no program, so each instance is made inside a scope for the record it is
      // to belong to.
      rvm::LangScope scope(langs_[i]);
      inst_[i] = rvm_new();
      ASSERT_TRUE(tst::ready(inst_[i]));
    }
    kind_ = static_cast<unsigned char*>(pvv_arena_calloc(1, 4));
    // A short variable is four bytes: the type tag at offset 0 and the value at offset 2. The tag
    // is written once here, and later code rewrites just the value.
    pvv::store<int16_t>(kind_, 0, rvm::kTagShort);
  }
  // GoogleTest runs this even when an assertion in SetUp failed, in which case some of these
  // pointers still hold the null they were initialised with.
  void TearDown() override {
    rvm_delete(inst_[0]);
    rvm_delete(inst_[1]);
    pvv_arena_free(kind_);
  }
  // Runs classify on instance i with the kind variable holding value.
  int32_t classify(int i, const char* value) {
    const rvm::Manifest& m = i == 0 ? tst::manifest_a() : tst::manifest_b();
    // The value's name is translated through the manifest of the program about to run: "noun" is
    // stored as 1 for A and as 2 for B. Storing one program's number and running the other would
    // classify a different value.
    pvv::store<int16_t>(kind_, 2, static_cast<int16_t>(rvm::value_number(m, "word", "kind", value)));
    rvm::LangScope scope(langs_[i]);
    // rvm_run_rule takes its words in parameter order, the instance first. The stubs called
    // through rvm_call_2 take them the other way round.
    const uint32_t words[] = {pvv::ref(inst_[i]), pvv::ref(kind_)};
    return rvm_run_rule(inst_[i], &langs_[i]->rules[tst::kRuleClassify], words, 2);
  }
  int16_t short_global(int i, const char* name) {
    // A handle is good for one program's instances. The same name has another handle in the other
    // program, so the manifest and the instance must be picked by the same index.
    const rvm::Manifest& m = i == 0 ? tst::manifest_a() : tst::manifest_b();
    return rvm::get_short(inst_[i], rvm::global_handle(m, name));
  }

  // The order matters: the helpers and the expected values below take index 0 to be A and anything
  // else to be B.
  const rvm_lang* langs_[2] = {&tst::lang_a, &tst::lang_b};
  // Null until SetUp fills them, so that TearDown has a defined value to pass on if SetUp stops
  // half way.
  void* inst_[2] = {};
  unsigned char* kind_ = nullptr;
};

TEST_F(Program, OneBodyRunsOverEachProgramsOwnStreamsValuesAndGlobals) {
  // The programs disagree on every number the body uses.
  EXPECT_EQ(rvm::stream_number(tst::manifest_a(), "word"), 1);
  // The two streams have different numbers under one name, so a body with A's number compiled into
  // it would look at the wrong stream when it runs for B.
  EXPECT_EQ(rvm::stream_number(tst::manifest_b(), "word"), 3);
  EXPECT_EQ(rvm::value_number(tst::manifest_a(), "word", "kind", "noun"), 1);
  EXPECT_EQ(rvm::value_number(tst::manifest_b(), "word", "kind", "noun"), 2);
  EXPECT_NE(rvm::global_handle(tst::manifest_a(), "word_total"), rvm::global_handle(tst::manifest_b(), "word_total"));

  // Each program gets two nouns and then a verb. The nouns return 0 and the verb returns 94, and
  // word_total then stands at 2, so the failed run has left no count behind. last_stream ends as
  // the program's own number for "word", 1 in A and 3 in B.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(classify(i, "noun"), 0) << "program " << i;
    EXPECT_EQ(classify(i, "noun"), 0) << "program " << i;
    EXPECT_EQ(classify(i, "verb"), 94) << "program " << i;
    EXPECT_EQ(short_global(i, "word_total"), 2) << "program " << i;
    EXPECT_EQ(short_global(i, "last_stream"), i == 0 ? 1 : 3) << "program " << i;
    // The body calls note_noun by name and reaches the program's own rule.
    EXPECT_EQ(short_global(i, "mode"), i == 0 ? 1 : 2) << "program " << i;
  }
  // A missing argument has no variable to read or write back: the rule
  // fails without running.
  {
    rvm::LangScope scope(langs_[0]);
    const uint32_t self = pvv::ref(inst_[0]);
    EXPECT_EQ(rvm_run_rule(inst_[0], &langs_[0]->rules[tst::kRuleClassify], &self, 1), 94);
    EXPECT_EQ(short_global(0, "word_total"), 2) << "the body did not run";
  }
  // B knows the counter as num_words; the shared name is its alias.
  EXPECT_EQ(rvm::global_handle(tst::manifest_b(), "num_words"), rvm::global_handle(tst::manifest_b(), "word_total"));
  // The two counted nouns are read back through the other name, which shows that the alias leads
  // to the same storage and not to a second counter.
  EXPECT_EQ(short_global(1, "num_words"), 2);
}

// A tool reaches a bound program by its names through the manifest it was
// bound from: each record its own.
TEST_F(Program, EachBoundRecordKeepsTheManifestItWasBoundFrom) {
  for (int i = 0; i < 2; ++i) {
    const rvm::Manifest* m = rvm::program_manifest(langs_[i]);
    // The manifest is dereferenced right after this, so a missing one has to end the test here.
    ASSERT_NE(m, nullptr) << "program " << i;
    EXPECT_EQ(m->id, langs_[i]->id);
    // Names are resolved through the manifest that came back from the record, then compared with
    // the numbers of the program's source manifest. If both records kept the same manifest, one of
    // the two rounds would fail.
    EXPECT_EQ(rvm::stream_number(*m, "word"), i == 0 ? 1 : 3);
    EXPECT_EQ(rvm::global_handle(*m, "word_total"),
              rvm::global_handle(i == 0 ? tst::manifest_a() : tst::manifest_b(), "word_total"));
  }
}

// Covers two ways into a rule other than rvm_run_rule: a call by link number, which runs in the
// program of the current scope, and the proc_start wrapper held in the record itself.
TEST_F(Program, StubsRunRulesThroughTheLinkTableAndWrappersRunEntryRules) {
  pvv::store<int16_t>(kind_, 2, static_cast<int16_t>(rvm::value_number(tst::manifest_b(), "word", "kind", "noun")));
  {
    // rvm_call_2 receives a link number but no program, so the scope has to be B's for the number
    // to be looked up in B's link table.
    rvm::LangScope scope(&tst::lang_b);
    const uint32_t words[] = {pvv::ref(kind_), pvv::ref(inst_[1])};  // last argument first
    EXPECT_EQ(rvm_call_2(tst::kLinkClassify, words, 2), 0);
    // The nesting depth must be back at 0 once the call returns; a stub that left it raised would
    // make the next outermost call look like a nested one.
    EXPECT_EQ(pvv_tls.rvm_rule_depth, 0);
  }
  EXPECT_EQ(short_global(1, "word_total"), 1);
  EXPECT_EQ(short_global(1, "mode"), 2);

  const int32_t counter = rvm::global_handle(tst::manifest_a(), "counter");
  // The scope is B's while the wrapper and the instance are A's, so this also covers an entry
  // point called from within another program's scope.
  rvm::LangScope scope(&tst::lang_b);
  EXPECT_EQ(tst::lang_a.proc_start(inst_[0]), 0);
  EXPECT_EQ(tst::lang_a.proc_start(inst_[0]), 0);
  // Both starts ran on the same instance and the counter went from 0 to 2, so a start does not
  // clear what an earlier one left in this global.
  EXPECT_EQ(rvm::get_int(inst_[0], counter), 2);
}

// Checks the tables that binding built for the records: rules, link names, argument masks,
// layouts, symbols and compounds. The counts are exact, so adding a rule, layout or symbol to the
// test programs means changing the numbers here as well.
TEST_F(Program, TheTablesAreMadeFromTheManifest) {
  const rvm_lang& a = tst::lang_a;
  EXPECT_EQ(a.rule_count, tst::kRuleCount);
  EXPECT_STREQ(a.rules[tst::kRuleClassify].name, "classify");
  EXPECT_STREQ(a.link_names[tst::kLinkClassify], "classify");
  EXPECT_STREQ(a.link_names[tst::kLinkInitGlobals], "initGlobalVars");
  EXPECT_EQ(a.argmask[tst::kLinkClassify], 0) << "stubs take their arguments as offsets";
  EXPECT_EQ(a.argmask[tst::kLinkInitGlobals], 0x1);
  EXPECT_EQ(a.layout_count, 9);
  EXPECT_EQ(a.symbol_count, 4 + 5) << "four into A's own store, five from its data text";
  EXPECT_EQ(a.compounds[0].type, 1);
  EXPECT_EQ(tst::lang_b.compounds[1].type, 6) << "a compound's stream is found by name";
  EXPECT_EQ(a.send_changed, 1);
}

TEST_F(Program, DeclaredRowsThatAreNoBodyRunAsKernelsEmptyRulesOrCountedFailures) {
  rvm::LangScope scope(&tst::lang_a);
  auto* n = static_cast<unsigned char*>(pvv_arena_calloc(1, 4));
  pvv::store<int16_t>(n, 0, rvm::kTagShort);
  // The kernel reads this 5 and leaves 15 in the same variable, so the check after the call shows
  // that it writes through the reference it was given.
  pvv::store<int16_t>(n, 2, 5);
  const uint32_t words[] = {pvv::ref(n), pvv::ref(inst_[0])};  // last argument first
  // The kernel's stub takes the one parameter its signature declares.
  EXPECT_EQ(rvm_call_2(tst::kLinkTally, words, 2), 0);
  EXPECT_EQ(pvv::load<int16_t>(n, 2), 15);
  const uint32_t self = pvv::ref(inst_[0]);
  EXPECT_EQ(rvm_run_rule(inst_[0], &tst::lang_a.rules[tst::kRuleResetVars], &self, 1), 0);
  // The counter is read through a function that takes no instance, and other tests may already
  // have raised it, so the test compares the difference and not the total.
  const int64_t before = rvm::unwritten_rule_runs();
  // GoogleTest allows one capture of stderr at a time, so each capture is closed by
  // GetCapturedStderr before the next one is opened.
  testing::internal::CaptureStderr();
  EXPECT_EQ(rvm_run_rule(inst_[0], &tst::lang_a.rules[tst::kRuleNotWritten], &self, 1), 94);
  EXPECT_EQ(rvm_run_rule(inst_[0], &tst::lang_a.rules[tst::kRuleNotWritten], &self, 1), 94);
  const std::string said = testing::internal::GetCapturedStderr();
  // Both runs are counted although only the first of them writes a message.
  EXPECT_EQ(rvm::unwritten_rule_runs(), before + 2);
  // A failed find returns npos, which is larger than any string's size, so "at most the size"
  // means that the message is there.
  EXPECT_LE(said.find("tsta: the rule not_written is not built yet\n"), said.size()) << said;
  // The second search begins one character after the first hit, so finding nothing means a single
  // mention. With no mention at all, npos + 1 wraps to 0 and the search finds nothing again, so
  // this check depends on the one above it.
  EXPECT_EQ(said.find("not_written", said.find("not_written") + 1), std::string::npos) << "said once: " << said;
  // An entry point's run is a new run: the rule names itself again.
  testing::internal::CaptureStderr();
  rvm::new_run(inst_[0]);
  EXPECT_EQ(rvm_run_rule(inst_[0], &tst::lang_a.rules[tst::kRuleNotWritten], &self, 1), 94);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("tsta: the rule not_written is not built yet\n"),
            std::string::npos);
  EXPECT_STREQ(tst::lang_a.link_names[tst::kLinkTally], "tally");
  pvv_arena_free(n);
}

// A rule's report is kept by the instance's address: an instance made
// where a deleted one was (the arena gives the same block back) names its
// rules not built yet on its own first run.
TEST_F(Program, AnInstanceMadeWhereADeletedOneWasNamesItsRulesNotBuiltAfresh) {
  // Round 0 uses the instance from SetUp and round 1 the one made at the end of round 0. The
  // message has to appear in both; if the report outlived its instance, round 1 would stay silent
  // whenever the address is the same.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    rvm::LangScope scope(&tst::lang_a);
    // Taken afresh in each round, because the reference belongs to the instance that is replaced
    // at the end of the round.
    const uint32_t self = pvv::ref(inst_[0]);
    testing::internal::CaptureStderr();
    EXPECT_EQ(rvm_run_rule(inst_[0], &tst::lang_a.rules[tst::kRuleNotWritten], &self, 1), 94);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("tsta: the rule not_written is not built yet\n"),
              std::string::npos);
    rvm_delete(inst_[0]);
    // The new instance goes back into the fixture's slot, so TearDown deletes this one and not the
    // one deleted a line earlier. A's scope is still open, so it is again an instance of A.
    inst_[0] = rvm_new();
    ASSERT_TRUE(tst::ready(inst_[0]));
  }
}

TEST_F(Program, ABodyReachesEachProgramsOwnDataNumbersAndParameters) {
  // A and B bind the same survey body; their data texts use the same names
  // with other numbers (B's set and dictionary are one higher, its phones
  // and streams in another order).
  struct Expect {
    // What the survey body should see in one program, limited to the answers that differ between
    // the two. Answers that agree, such as word_count 2, are written directly into the checks.
    int set, dictionary, word_first, pl0, pl1, pl2, fence_first, count_field, token_stream, phone;
  };
  const Expect expect[2] = {{3, 1, 1, 0, 1, 2, 1, 1, 1, 2}, {4, 2, 2, 1, 2, 0, 3, 0, 3, 0}};
  for (int i = 0; i < 2; ++i) {
    rvm::LangScope scope(langs_[i]);
    // The three parameters are eight-byte cells laid one after another, at offsets 0, 8 and 16 of
    // the block.
    auto* cells = static_cast<unsigned char*>(pvv_arena_calloc(1, 32));
    rvm::set_var_type(cells, rvm::kTypeReal);
    // A real is kept as a whole number of ten-thousandths, so 7 stands for 0.0007. The body's sums
    // work in that unit: 7 x 1.5 = 10.5 becomes 11, and 11 / 3 = 3.67 becomes 4. Cutting off the
    // fractions instead would give 10 and then 3.
    rvm::set_var_word(cells, 7);  // 0.0007
    rvm::set_var_type(cells + 8, rvm::kTypeShort);
    rvm::set_var_short(cells + 8, 5);
    rvm::set_var_type(cells + 16, rvm::kTypePointer);
    const uint32_t words[] = {pvv::ref(inst_[i]), pvv::ref(cells), pvv::ref(cells + 8), pvv::ref(cells + 16)};
    // A failed run has to stop the test, since survey_seen could otherwise still hold what the
    // previous program's run stored there.
    ASSERT_EQ(rvm_run_rule(inst_[i], &langs_[i]->rules[tst::kRuleSurvey], words, 4), 0) << "program " << i;
    // One shared record is filled by whichever program ran last, so A's results must be checked
    // before the loop goes on to B.
    const tst::SurveySeen& s = tst::survey_seen;
    const Expect& e = expect[i];
    EXPECT_EQ(s.set, e.set) << i;
    EXPECT_EQ(s.dictionary, e.dictionary) << i;
    EXPECT_EQ(s.plural, 0) << i;
    EXPECT_EQ(s.plain, 1) << i;
    EXPECT_EQ(s.word_count, 2) << i;
    // The literal lies in the phone stream, so its stream number has to equal the program's phone
    // number: 2 in A and 0 in B.
    EXPECT_EQ(s.word_stream, e.phone) << i;
    EXPECT_EQ(s.word_first, e.word_first) << i;
    EXPECT_EQ(s.pl[0], e.pl0) << i;
    EXPECT_EQ(s.pl[1], e.pl1) << i;
    EXPECT_EQ(s.pl[2], e.pl2) << i;
    EXPECT_EQ(s.fence_count, 2) << i;
    EXPECT_EQ(s.fence_first, e.fence_first) << i;
    EXPECT_EQ(s.count_field, e.count_field) << i;
    EXPECT_EQ(s.token_stream, e.token_stream) << i;
    EXPECT_EQ(s.phone, e.phone) << i;
    // The value table's rows by role, whatever their order in the data.
    EXPECT_EQ(s.final_ms, 120) << i;
    EXPECT_EQ(s.after_w_ms, i == 0 ? 80 : 95) << i;
    // In the notation of the data texts, A's cell is add(-5) and B's is add_if_at_least(50,-5).
    // The amount is therefore the same in both programs, while the operation and the bound differ.
    EXPECT_EQ(s.after_w_step.op, i == 0 ? rvm::CellOp::add : rvm::CellOp::add_if_at_least) << i;
    EXPECT_EQ(s.after_w_step.value, -5) << i;
    EXPECT_EQ(s.after_w_step.bound, i == 0 ? 0 : 50) << i;
    // A's row ends in the list 1 2 3 and B's row has no list entries, which reads as an empty
    // vector and not as a failure.
    EXPECT_EQ(s.after_w_steps, (i == 0 ? std::vector<int16_t>{1, 2, 3} : std::vector<int16_t>{})) << i;
    // Written back: 0.0007 x 1.5 = 0.0011 (halves away from zero), / 3 = 0.0004.
    EXPECT_EQ(rvm::var_word(cells), 4) << i;
    EXPECT_EQ(rvm::var_short(cells + 8), 5) << i;
    pvv_arena_free(cells);
  }
}

TEST_F(Program, TheDataTextsSetsAndDictionariesAreSearchedByTheRuntime) {
  rvm::LangScope scope(&tst::lang_a);
  void* in = inst_[0];
  rvm_chart_state* c = rvm::chart(in);
  const int inp = rvm::stream_number(tst::manifest_a(), "inp");
  // Prepares the chart for one case: it starts over with inp as the sole stream, inserts the text
  // before the end mark and then sets the left pointer to the start and the right one to the end,
  // so that a lookup spans the whole text. A failed ASSERT leaves just this lambda, and the test
  // goes on with the next check.
  auto spell = [&](const char* text) {
    const uint8_t only_inp = static_cast<uint8_t>(inp);
    ASSERT_EQ(initrvm(in, 1, &only_inp), 1);
    ASSERT_EQ(insert_string(in, inp, c->end_mark, text), 1);
    for (rvm_location* l : {rvm::lpta(in), rvm::rpta(in)}) {
      l->node = l == rvm::lpta(in) ? c->start_mark : c->end_mark;
      l->offset = 0;
      l->flags = rvm::kLocSettled;
    }
  };
  // A's set "nouns" (3) holds bc, cb and c; its dictionary "endings" (1)
  // the keys bc (plural) and cb (plain).
  struct Case {
    // One text with the answers expected from the set and from the dictionary, where 0 means found
    // and 1 means not found.
    const char* text;
    int32_t in_set, in_dictionary;
  };
  // "c" is in the set but is no key of the dictionary, so the two answers can differ. "b" begins
  // the member bc and "bcb" contains two members, yet both are missed: the whole text must match,
  // not a part of it.
  const Case cases[] = {{"bc", 0, 0}, {"cb", 0, 0}, {"c", 0, 1}, {"b", 1, 1}, {"bcb", 1, 1}};
  auto* cells = static_cast<unsigned char*>(pvv_arena_calloc(1, 16));
  for (const Case& k : cases) {
    spell(k.text);
    EXPECT_EQ(setd_lookup(in, inp, 3), k.in_set) << k.text;
    EXPECT_EQ(setd_lookup(in, inp, 2), 1) << "set 2 is none of A's";
    EXPECT_EQ(actd_lookup(in, 1, nullptr, nullptr), k.in_dictionary) << k.text;
    // The rule's lookup answers the action's code: plural 0, plain 1.
    int32_t code = -2;
    // The rule's lookup takes its span from two pointer variables, so the start and end marks are
    // passed in cells of their own here and not through the left and right pointers that spell has
    // set.
    rvm::set_var_type(cells, rvm::kTypePointer);
    rvm::set_var_word(cells, static_cast<int32_t>(c->start_mark));
    rvm::set_var_type(cells + 8, rvm::kTypePointer);
    rvm::set_var_word(cells + 8, static_cast<int32_t>(c->end_mark));
    // The body returns true, which run_rule reports as 0. code starts at -2, a value that is
    // neither the -1 of a miss nor an action code, so a body that never ran would be noticed.
    EXPECT_EQ(rvm::run_rule(in, {}, 0, [&](rvm::Rule& r) {
                code = r.lookup(rvm::use::Dictionary{1}, rvm::PtrVar{cells}, rvm::PtrVar{cells + 8});
                return true;
              }),
              0);
    // A miss is -1. For "bc" the code is 0 and for "cb" it is 1, while "c" has 1 in the
    // in_dictionary column and so expects -1 although the set holds it.
    const int32_t want = k.in_dictionary != 0 ? -1 : std::string(k.text) == "bc" ? 0 : 1;
    EXPECT_EQ(code, want) << k.text;
  }
  pvv_arena_free(cells);
}

TEST_F(Program, DataFromTheModuleDataTextIsReachedThroughItsSymbols) {
  // Bound symbols are offsets into the arena copy of B's store.
  const uint32_t* table = *tst::lang_b.symbol_ref;
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(tst::lang_b.symbol_count, 4 + 5);
  // Table entries are arena offsets, so pvv::at has to turn each one into an address before it can
  // be read.
  EXPECT_STREQ(static_cast<const char*>(pvv::at(table[0])), "hello");
  const auto* letters = static_cast<const unsigned char*>(pvv::at(table[1]));
  EXPECT_EQ(letters[0], 0);
  EXPECT_EQ(letters[2], 2);
  // The durations are two-byte numbers, so the second lies at byte 2 and the third at byte 4.
  EXPECT_EQ(pvv::load<int16_t>(pvv::at(table[2]), 2), 120);
  EXPECT_EQ(pvv::load<int16_t>(pvv::at(table[2]), 4), -1);
  // The sum is made of the sizes in between: "hello" with its closing zero is 6 bytes, the letters
  // are 3, and three durations of two bytes are 6. It holds as long as the symbols follow each
  // other without padding.
  EXPECT_EQ(table[3], table[0] + 6 + 3 + 6) << "end is just past the durations";
}

TEST(ProgramData, TheDataTextIsParsedOrRefusedWithItsLine) {
  const char good[] = "# c\n\nsymbol a\nbytes 1 255\nint16 -2 258\ntext x y\nsymbol b\n";
  rvm::DataStore store;
  std::string error;
  // sizeof counts the closing zero of the array, which is no part of the text, so one is taken
  // off.
  ASSERT_TRUE(rvm::parse_data(good, sizeof good - 1, &store, &error)) << error;
  // Worked out from the text: bytes gives 1 and 255, int16 gives -2 as FE FF and 258 as 02 01, low
  // byte first, and text keeps its inner blank and gains a closing zero.
  const std::vector<unsigned char> bytes = {1, 255, 0xFE, 0xFF, 2, 1, 'x', ' ', 'y', 0};
  EXPECT_EQ(store.bytes, bytes);
  EXPECT_EQ(store.find("a"), 0);
  // Symbol b comes after 2 + 4 + 4 bytes and has none of its own, so its offset is the store's
  // end. A symbol without data is allowed.
  EXPECT_EQ(store.find("b"), 10);
  // An unknown name gives -1. Offset 0 is a real answer, as for a above, so callers have to test
  // for a negative number and not for zero.
  EXPECT_EQ(store.find("c"), -1);

  struct Bad {
    const char* text;
    const char* error;
  };
  const Bad bad[] = {
      {"bytes 1 256\n", "line 1: bytes are decimal numbers 0..255"},
      {"\nbytes 1x\n", "line 2: bytes are decimal numbers 0..255"},
      {"int16 70000\n", "line 1: int16 values are decimal numbers -32768..65535"},
      {"symbol\n", "line 1: a symbol needs one name"},
      {"symbol a\nsymbol a\n", "line 2: symbol a is named twice"},
      {"word x\n", "line 1: unknown item word"},
  };
  for (const Bad& b : bad) {
    rvm::DataStore s;
    std::string e;
    EXPECT_FALSE(rvm::parse_data(b.text, std::strlen(b.text), &s, &e)) << b.text;
    EXPECT_EQ(e, b.error);
  }
}

// Streams for data texts: single letters (value 0 "_" can stand in no key)
// and phones with names of more than one character.
const char* const kLetterNames[] = {"_", "a", "b", "c", " "};
// A value's number is its place in this list: GAP 0, Aa 1, c@ 2 and n 3. The byte values expected
// in the tests below rest on this order.
const char* const kPhoneNames[] = {"GAP", "Aa", "c@", "n"};
// The 5 is the length of the name list and has to follow it when a letter is added.
const rvm::FieldDecl kLetterField[] = {{"name", kLetterNames, 5}};
const rvm::FieldDecl kPhoneField[] = {{"name", kPhoneNames, 4}};
// Streams are numbered by position too: inp 0, phone 1 and word 2. word has no fields, so it can
// be named as a stream but has no values to write.
const rvm::StreamDecl kDataStreams[] = {{"inp", kLetterField, 1}, {"phone", kPhoneField, 1}, {"word", nullptr, 0}};

// Parses a text against the three streams above under the name x.data, the name that the expected
// messages begin with.
bool parse(const char* text, rvm::DataStore* store, std::string* error) {
  return rvm::parse_data(text, std::strlen(text), store, error, kDataStreams, 3, "x.data");
}

// What binding a program with no rule bodies reports of a store's
// symbols and numbers: every datum of it is used by no rule.
std::string binding_error(const rvm::DataStore& store) {
  // t is filled from the store and the manifest points into t, so both have to stay alive until
  // bind_program has returned.
  rvm::DataTables t;
  rvm::data_tables(store, &t);
  // The manifest carries the store's symbols and numbers but not its value tables, so a table that
  // no rule uses does not show up in the text returned here.
  const rvm::Manifest m{0x7F0001, "Data test", 256,     kDataStreams, 3,       nullptr,          0,       nullptr, 0,
                        nullptr,  0,           nullptr, 0,            t.symbols.data(), static_cast<int>(t.symbols.size()),
                        nullptr,  0,           t.numbers.data(), static_cast<int>(t.numbers.size())};
  rvm_lang record{};
  rvm::ProgramTables tables;
  std::string e;
  EXPECT_FALSE(rvm::bind_program(m, &record, tables, &e));
  return e;
}

TEST(ProgramData, AFamilyWhoseFirstNumberHasALeadingZeroNamesItsMembersWithAsManyDigits) {
  rvm::DataStore d;
  std::string error;
  // Three values starting at 09 become PL09, PL10 and PL11. The leading zero fixes the width at
  // two digits, so the first member cannot be found as PL9.
  ASSERT_TRUE(parse("family PL 09 phone n Aa c@\n", &d, &error)) << error;
  for (const char* name : {"PL09", "PL10", "PL11"}) EXPECT_GE(d.find(name), 0) << name;
  EXPECT_LT(d.find("PL9"), 0);
}

TEST(ProgramData, LettersAndPhonesAreWrittenByNameAndSetsAndDictionariesAreSortedAndSized) {
  const char text[] =
      "literal vowel phone Aa c@\n"
      "letters word inp cab a\n"
      "family PL 85 phone n\n"
      "+ Aa\n"
      "streams fence word inp\n"
      "set roots 525 inp cab\n"
      "+ ab b\n"
      "actions abbr 19 inp\n"
      "entry ca expand\n"
      "entry ab drop 1 2\n"
      "entry b expand\n";
  rvm::DataStore d;
  std::string error;
  ASSERT_TRUE(parse(text, &d, &error)) << error;
  // Copies n bytes from where the named symbol starts. The length comes from the caller, so each
  // check below states how many bytes the item should have made.
  auto bytes = [&](const char* name, std::size_t n) {
    const long at = d.find(name);
    EXPECT_GE(at, 0) << name;
    return std::vector<unsigned char>(d.bytes.begin() + at, d.bytes.begin() + at + static_cast<long>(n));
  };
  EXPECT_EQ(bytes("vowel", 2), (std::vector<unsigned char>{1, 2}));
  // "cab a" is written letter by letter as its value numbers: c 3, a 1, b 2, the blank 4 and a 1.
  EXPECT_EQ(bytes("word", 5), (std::vector<unsigned char>{3, 1, 2, 4, 1})) << "the blank is a letter too";
  // The family begins at 85 with n, which is 3. Its second value stands on a continuation line and
  // still becomes the next member, PL86, with Aa as 1.
  EXPECT_EQ(bytes("PL85", 1), (std::vector<unsigned char>{3}));
  EXPECT_EQ(bytes("PL86", 1), (std::vector<unsigned char>{1}));
  // A streams item holds stream numbers in the order written: word is 2 and inp is 0.
  EXPECT_EQ(bytes("fence", 2), (std::vector<unsigned char>{2, 0}));
  // The five are vowel, word, PL85, PL86 and fence. A family makes one symbol per member, while
  // the set and the dictionary are kept in lists of their own.
  ASSERT_EQ(d.symbols.size(), 5u);
  EXPECT_EQ(d.symbols[0].count, 2);
  EXPECT_EQ(d.symbols[0].stream, "phone");
  EXPECT_EQ(d.symbols[1].count, 5);
  EXPECT_EQ(d.symbols[4].line, 5) << "a family's members carry its line";

  ASSERT_EQ(d.sets.size(), 1u);
  const rvm::DataTable& set = d.sets[0];
  EXPECT_EQ(set.number, 525);
  EXPECT_EQ(set.count, 3);
  EXPECT_EQ(set.width, 1);
  // Each member is its letters and a closing zero: ab takes 3 bytes, b takes 2 and cab takes 4, 9
  // in all. Since zero ends a member, a letter with value 0 could not be part of one.
  ASSERT_EQ(set.size, 9u);
  const std::vector<unsigned char> members(d.bytes.begin() + static_cast<long>(set.offset),
                                           d.bytes.begin() + static_cast<long>(set.offset + set.size));
  EXPECT_EQ(members, (std::vector<unsigned char>{1, 2, 0, 2, 0, 3, 1, 2, 0})) << "sorted: ab, b, cab";

  ASSERT_EQ(d.dictionaries.size(), 1u);
  const rvm::DataTable& dict = d.dictionaries[0];
  EXPECT_EQ(dict.number, 19);
  ASSERT_EQ(dict.count, 3);
  // Offsets, then the entries in key order: ab (drop, 1, 2), b, ca.
  const unsigned char* p = d.bytes.data() + dict.offset;
  // The table opens with one two-byte offset per entry, counted from the end of these offsets,
  // which is 6 bytes in for three entries. The entry for ab takes 7 bytes and the one for b takes
  // 6, so the starts are 0, 7 and 13.
  EXPECT_EQ(pvv::load<int16_t>(p, 0), 0);
  EXPECT_EQ(pvv::load<int16_t>(p, 2), 7);
  EXPECT_EQ(pvv::load<int16_t>(p, 4), 13);
  const unsigned char* e = p + 6;
  // The entry for ab is its key 1 2 with a closing zero, the two moves 1 and 2, and the action's
  // code as a two-byte number, here 1 for drop.
  EXPECT_EQ(std::vector<unsigned char>(e, e + 7), (std::vector<unsigned char>{1, 2, 0, 1, 2, 1, 0}));
  // The key b is one byte shorter. Both moves are 255 because the text gave none, and the code 0
  // stands for expand.
  EXPECT_EQ(std::vector<unsigned char>(e + 7, e + 13), (std::vector<unsigned char>{2, 0, 255, 255, 0, 0}))
      << "no moves given: none";
  // Action codes by first use: expand 0, drop 1; rules name them by name.
  std::vector<std::string> numbers;
  for (const rvm::DataNumber& n : d.numbers) numbers.push_back(std::string(n.name) + "=" + std::to_string(n.number));
  // The text names expand first, in the entry for ca, so it gets code 0 even though ab with drop
  // is sorted ahead of it. An action is listed as dictionary, colon and action name, after the
  // number of the dictionary.
  EXPECT_EQ(numbers, (std::vector<std::string>{"roots=525", "abbr=19", "abbr:expand=0", "abbr:drop=1"}));
}

// Two files with every kind of item, as a program parses them into one
// store.
bool parse_both(rvm::DataStore* d, std::string* error) {
  const char first[] =
      "literal vowel phone Aa c@\n"
      "letters word inp cab a\n"
      "family PL 85 phone n\n"
      "+ Aa\n"
      "set roots 525 inp cab\n"
      "+ ab b\n";
  // The table's cells include an empty one, a list and two conditional operations, so an image
  // made from this store has to carry each of those forms.
  const char second[] =
      "streams fence word inp\n"
      "actions abbr 19 inp\n"
      "entry ca expand\n"
      "entry ab drop 1 2\n"
      "table t a b c...\nrow x 1 - 4 5\nrow y add_if_positive(-3) add_if_at_least(1001,-100)\n";
  // The second text is added to what the first left in the store and is not read if the first
  // fails. The store's current file is then two.data, while its items still remember the file they
  // came from.
  return rvm::parse_data(first, sizeof first - 1, d, error, kDataStreams, 3, "one.data") &&
         rvm::parse_data(second, sizeof second - 1, d, error, kDataStreams, 3, "two.data");
}

// A store read back from its image is the store it was made from: every
// item, its file and line, and its place in the bytes.
TEST(ProgramData, AStoreReadBackFromItsImageIsTheStoreItWasMadeFrom) {
  rvm::DataStore d, back;
  std::string error;
  ASSERT_TRUE(parse_both(&d, &error)) << error;
  const std::string image = rvm::data_image(d, kDataStreams, 3);
  EXPECT_TRUE(rvm::is_data_image(image.data(), image.size()));
  EXPECT_TRUE(rvm::data_image_intact(image.data(), image.size()));
  ASSERT_TRUE(rvm::read_data_image(image.data(), image.size(), &back, &error, kDataStreams, 3, "d.img")) << error;
  // Packing the store again has to give the same bytes, which covers whatever the image holds. The
  // checks below look at single fields, so that a failure tells which one was lost.
  EXPECT_EQ(rvm::data_image(back, kDataStreams, 3), image);
  EXPECT_EQ(back.file, "two.data");
  EXPECT_EQ(std::vector<std::string>(back.files.begin(), back.files.end()),
            (std::vector<std::string>{"one.data", "two.data"}));
  EXPECT_EQ(back.bytes, d.bytes);
  ASSERT_EQ(back.symbols.size(), d.symbols.size());
  for (std::size_t i = 0; i < d.symbols.size(); ++i) {
    // data() passes a bare character pointer, so this relies on the names in both stores ending in
    // a zero byte.
    EXPECT_EQ(back.find(d.symbols[i].name.data()), d.find(d.symbols[i].name.data())) << d.symbols[i].name;
    EXPECT_EQ(back.symbols[i].line, d.symbols[i].line);
    EXPECT_EQ(back.symbols[i].file, d.symbols[i].file);
  }
  EXPECT_EQ(back.find("no_such_symbol"), -1);
  ASSERT_EQ(back.value_tables.size(), 1u);
  // Row y's second cell was written add_if_at_least(1001,-100), so the bound is the first of the
  // two numbers.
  EXPECT_EQ(back.value_tables[0].rows[1].cells[1].bound, 1001);
  EXPECT_EQ(back.value_tables[0].rows[1].cells[1].op, rvm::CellOp::add_if_at_least);
  EXPECT_EQ(back.value_tables[0].file, "two.data");
  // What binding reports of the store names each item's own file and line.
  EXPECT_EQ(binding_error(back), binding_error(d));
  // Read in place, the store is the same but its bytes stay in the image.
  rvm::DataStore in_place;
  // The last argument asks for reading in place. The store then points into image, which has to
  // outlive it; byte_data and byte_size are the way to the bytes in this mode, as the bytes vector
  // stays empty.
  ASSERT_TRUE(rvm::read_data_image(image.data(), image.size(), &in_place, &error, kDataStreams, 3, "d.img", true)) << error;
  EXPECT_TRUE(in_place.bytes.empty());
  // std::equal below takes no end for the second range, so the two sizes have to agree before it
  // may run.
  ASSERT_EQ(in_place.byte_size(), d.bytes.size());
  EXPECT_TRUE(reinterpret_cast<const char*>(in_place.byte_data()) > image.data() &&
              reinterpret_cast<const char*>(in_place.byte_data()) + in_place.byte_size() <= image.data() + image.size());
  EXPECT_TRUE(std::equal(d.bytes.begin(), d.bytes.end(), in_place.byte_data()));
  EXPECT_EQ(rvm::data_image(in_place, kDataStreams, 3), image);
  EXPECT_EQ(binding_error(in_place), binding_error(d));
}

// The names of a store read from an image are its own: they stay good once
// the image is gone and the store has been moved, and the manifest's share
// hands them on as whole C strings.
TEST(ProgramData, TheNamesOfAStoreReadFromAnImageOutliveTheImageAndAMove) {
  rvm::DataStore d;
  std::string error;
  ASSERT_TRUE(parse_both(&d, &error)) << error;
  rvm::DataStore read;
  {
    std::string image = rvm::data_image(d, kDataStreams, 3);
    ASSERT_TRUE(rvm::read_data_image(image.data(), image.size(), &read, &error, kDataStreams, 3, "d.img")) << error;
    // The image is overwritten before it is freed. A name still pointing into it would now read as
    // a run of x and fail the comparison, where freed memory might by chance have kept the old
    // text.
    image.assign(image.size(), 'x');
  }
  const rvm::DataStore back = std::move(read);
  // The loops below index both stores by one counter, so the lengths have to match before they
  // start.
  ASSERT_EQ(back.symbols.size(), d.symbols.size());
  ASSERT_EQ(back.numbers.size(), d.numbers.size());
  rvm::DataTables t;
  rvm::data_tables(back, &t);
  for (std::size_t i = 0; i < d.symbols.size(); ++i) {
    // The comparison reads up to the first zero byte, so a name that ran on into its neighbour in
    // the store would fail here.
    EXPECT_STREQ(t.symbols[i].name, std::string(d.symbols[i].name).c_str());
    EXPECT_EQ(back.symbols[i].stream, d.symbols[i].stream) << d.symbols[i].name;
  }
  for (std::size_t i = 0; i < d.numbers.size(); ++i) EXPECT_STREQ(t.numbers[i].name, std::string(d.numbers[i].name).c_str());
}

// An image that is no image, was made against other streams, or is cut or
// damaged anywhere is refused or read within its bytes, never past them.
TEST(ProgramData, ADamagedOrStaleImageIsRefused) {
  rvm::DataStore d, back;
  std::string error;
  ASSERT_TRUE(parse_both(&d, &error)) << error;
  const std::string image = rvm::data_image(d, kDataStreams, 3);
  // These phones differ from the program's in the last name alone, m for n. The count is the same,
  // so the image has to be refused because of the names.
  const char* const kOtherPhones[] = {"GAP", "Aa", "c@", "m"};
  const rvm::FieldDecl kOtherField[] = {{"name", kOtherPhones, 4}};
  const rvm::StreamDecl kOther[] = {{"inp", kLetterField, 1}, {"phone", kOtherField, 1}, {"word", nullptr, 0}};
  const struct {
    std::string bytes;
    const rvm::StreamDecl* streams;
    const char* error;
  } cases[] = {
      {"PVDATA", kDataStreams, "d.img: not a packed data store"},
      {"X" + image.substr(1), kDataStreams, "d.img: not a packed data store"},
      {image.substr(0, image.size() - 1), kDataStreams, "d.img: the packed data store is damaged: it holds"},
      {image, kOther, "d.img: the packed data store was made for other streams than the program's"},
  };
  for (const auto& c : cases) {
    // The same string serves each case, so it is emptied first; a message left from the case
    // before cannot pass for this one.
    error.clear();
    EXPECT_FALSE(rvm::read_data_image(c.bytes.data(), c.bytes.size(), &back, &error, c.streams, 3, "d.img")) << c.error;
    // rfind from position 0 equals 0 just when the text starts with the expected words. The
    // message about a cut image goes on after them, so a full comparison would not do.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    // back is used again from case to case, so this also checks that a refused read leaves nothing
    // in it.
    EXPECT_TRUE(back.symbols.empty() && back.bytes.empty());
  }
  // Cut short with a size that says so: every cut is refused, whether the
  // bytes are copied or read in place.
  for (const bool in_place : {false, true})
    for (std::size_t cut = 32; cut < image.size(); ++cut) {
      std::string bytes = image.substr(0, cut);
      const uint64_t size = cut;
      // The image's own length stands at byte 8 as an eight-byte number. Writing the cut length
      // there lets the image pass the size check, so the refusal has to come from the checks on
      // its contents. The loop starts at 32, so these bytes are always present.
      std::memcpy(bytes.data() + 8, &size, sizeof size);
      EXPECT_FALSE(rvm::read_data_image(bytes.data(), bytes.size(), &back, &error, kDataStreams, 3, "d.img", in_place))
          << cut;
      EXPECT_EQ(back.byte_size(), 0u) << cut;
    }
  // Any byte of the body changed: read within the image or refused, and the
  // checksum tells it.
  for (const bool in_place : {false, true})
    for (std::size_t at = 32; at < image.size(); ++at) {
      std::string bytes = image;
      // Exclusive-or with a value other than zero changes the byte whatever it was, so each
      // position gives an image that really differs.
      bytes[at] = static_cast<char>(bytes[at] ^ 0x5A);
      EXPECT_FALSE(rvm::data_image_intact(bytes.data(), bytes.size())) << at;
      // Reading may succeed on a changed image, for instance when the byte belongs to plain data.
      // What has to hold then is that each set still lies within the store's bytes.
      if (rvm::read_data_image(bytes.data(), bytes.size(), &back, &error, kDataStreams, 3, "d.img", in_place)) {
        for (const rvm::DataTable& t : back.sets) EXPECT_LE(t.offset + t.size, back.byte_size()) << at;
      }
    }
}

TEST(ProgramData, DataThatTheProgramCannotHoldIsRefusedWithFileAndLine) {
  struct Bad {
    const char* text;
    const char* error;
  };
  const Bad bad[] = {
      {"literal v phone Aa Q\n", "x.data:1: value Q is not in stream phone"},
      {"\nletters w inp abz\n", "x.data:2: letter z is not in stream inp"},
      {"literal v klatt a\n", "x.data:1: stream klatt is not in the program"},
      {"literal v phone\n", "x.data:1: literal v has no values"},
      {"set s 1 inp ab ba\n+ ab\n", "x.data:1: set s lists ab twice"},
      // The fault met first in the item's order is the one named.
      {"set s 1 inp ab a ab ba a\n", "x.data:1: set s lists ab twice"},
      {"set s 1 inp ab ab az\n", "x.data:1: set s lists ab twice"},
      {"set s 1 inp az ab ab\n", "x.data:1: letter z is not in stream inp"},
      {"set s 1 inp\n", "x.data:1: set s has no members"},
      {"set s 1 inp a_\n", "x.data:1: letter _ cannot stand in a key (value 0)"},
      {"set s 1 inp a\nset t 1 inp b\n", "x.data:2: set number 1 is taken by s"},
      {"actions d 1 inp\nentry a x\nentry a y\n", "x.data:3: dictionary d has key a twice"},
      {"actions d 1 inp\nliteral v phone n\n", "x.data:2: dictionary d has no entries"},
      {"entry a x\n", "x.data:1: an entry belongs to an actions item"},
      {"+ a\n", "x.data:1: a continuation line continues nothing"},
      {"literal v0 phone n\nfamily v 0 phone n\n", "x.data:2: symbol v0 is named twice"},
  };
  for (const Bad& b : bad) {
    rvm::DataStore d;
    std::string e;
    EXPECT_FALSE(parse(b.text, &d, &e)) << b.text;
    EXPECT_EQ(e, b.error) << b.text;
  }
}

TEST(ProgramBinding, DataThatNoBodyUsesFailsTheBindingWithItsLine) {
  rvm::DataStore d;
  std::string error;
  ASSERT_TRUE(parse("literal used phone n\nliteral spare phone n\nset roots 3 inp ab\n", &d, &error)) << error;
  // Binding does not stop at the first unused datum but joins the reports with semicolons, symbols
  // first and then numbers.
  EXPECT_EQ(binding_error(d),
            "x.data:1: symbol used is used by no rule; x.data:2: symbol spare is used by no rule; "
            "x.data:3: set roots is used by no rule");
}

// A program parses several files into one store: each datum is reported
// at its own file's line, not at the last file read.
TEST(ProgramBinding, UnusedDataNamesTheFileItCameFrom) {
  rvm::DataStore d;
  std::string error;
  const char first[] = "literal spare phone n\nset roots 3 inp ab\n";
  const char second[] = "literal other phone n\n";
  ASSERT_TRUE(rvm::parse_data(first, sizeof first - 1, &d, &error, kDataStreams, 3, "one.data")) << error;
  ASSERT_TRUE(rvm::parse_data(second, sizeof second - 1, &d, &error, kDataStreams, 3, "two.data")) << error;
  // Symbols come before sets here too, so the symbol from two.data is listed ahead of the set from
  // one.data. Had the last file's name been used throughout, two of the three would name the wrong
  // file.
  EXPECT_EQ(binding_error(d),
            "one.data:1: symbol spare is used by no rule; two.data:1: symbol other is used by no rule; "
            "one.data:2: set roots is used by no rule");
}

// A program reading another program's file numbers that file's sets its
// own way: a renumbering read before the file moves the sets of its range
// in that file only, and a clash it makes is still refused.
TEST(ProgramData, ARenumberingMovesTheSetsOfItsFileAndRange) {
  rvm::DataStore d;
  std::string error;
  const char own[] = "renumber their.data 10 19 1\nset mine 10 inp a\n";
  const char theirs[] = "set low 9 inp b\nset first 10 inp ab\nset last 19 inp ba\n";
  // The renumbering is stored in d when this text is read and takes effect when their.data
  // follows, so the two calls cannot change places.
  ASSERT_TRUE(rvm::parse_data(own, sizeof own - 1, &d, &error, kDataStreams, 3, "own.data")) << error;
  ASSERT_TRUE(rvm::parse_data(theirs, sizeof theirs - 1, &d, &error, kDataStreams, 3, "their.data")) << error;
  std::vector<std::pair<std::string, int32_t>> numbers;
  for (const rvm::DataTable& t : d.sets) numbers.emplace_back(t.name, t.number);
  // The range 10 to 19 includes both ends: first moves from 10 to 11 and last from 19 to 20. low
  // at 9 lies below it, and mine keeps its 10 because it stands in own.data.
  EXPECT_EQ(numbers, (std::vector<std::pair<std::string, int32_t>>{{"mine", 10}, {"low", 9}, {"first", 11}, {"last", 20}}));
  const char clash[] = "set again 19 inp a\n";
  EXPECT_FALSE(rvm::parse_data(clash, sizeof clash - 1, &d, &error, kDataStreams, 3, "their.data"));
  // The renumbering still applies to a later text under the same file name: 19 becomes 20, and the
  // message gives the shifted number, not the one written.
  EXPECT_EQ(error, "their.data:1: set number 20 is taken by last");
  rvm::DataStore bad;
  // The last number is below the first, so the range is empty and the line is refused when it is
  // read.
  EXPECT_FALSE(parse("renumber their.data 10 9 1\n", &bad, &error));
  EXPECT_EQ(error, "x.data:1: a renumbering needs a file, a first and a last set number and a shift");
}

// It may also give another program's set members of its own and leave
// some out; leaving out a member the set lacks is refused.
TEST(ProgramData, AnAmendmentAddsAndDropsMembersOfASetReadLater) {
  rvm::DataStore d, same;
  std::string error;
  // The set is written as ab, a and b. Taking out ab and adding ba leaves a, b and ba, so the
  // store must have the same bytes as one where the set was written that way.
  ASSERT_TRUE(parse("amend s drop ab\namend s add ba\nset s 1 inp ab a b\n", &d, &error)) << error;
  ASSERT_TRUE(parse("set s 1 inp a b ba\n", &same, &error)) << error;
  ASSERT_EQ(d.sets.size(), 1u);
  EXPECT_EQ(d.sets[0].count, 3);
  EXPECT_EQ(d.bytes, same.bytes);
  rvm::DataStore bad;
  EXPECT_FALSE(parse("amend s drop x\nset s 1 inp ab\n", &bad, &error));
  EXPECT_EQ(error, "x.data:2: set s has no member x to leave out");
  rvm::DataStore bad2;
  EXPECT_FALSE(parse("amend s keep ab\n", &bad2, &error));
  EXPECT_EQ(error, "x.data:1: an amendment needs a set, add or drop, and members");
}

// And it may give one of that program's literals values of its own.
TEST(ProgramData, AReplacementGivesALiteralOtherValues) {
  rvm::DataStore d, same;
  std::string error;
  // The replacement comes first and is held until the literal v is read, when Aa n takes the place
  // of n.
  ASSERT_TRUE(parse("replace v phone Aa n\nliteral v phone n\n", &d, &error)) << error;
  ASSERT_TRUE(parse("literal v phone Aa n\n", &same, &error)) << error;
  EXPECT_EQ(d.bytes, same.bytes);
  // A replacement makes no symbol itself, so there is one symbol, and its count of 2 comes from
  // the new values.
  ASSERT_EQ(d.symbols.size(), 1u);
  EXPECT_EQ(d.symbols[0].count, 2);
  // Letters are replaced alike: their stream and characters.
  rvm::DataStore letters, same_letters;
  ASSERT_TRUE(parse("replace q inp b\nletters q inp ab\n", &letters, &error)) << error;
  ASSERT_TRUE(parse("letters q inp b\n", &same_letters, &error)) << error;
  EXPECT_EQ(letters.bytes, same_letters.bytes);
  ASSERT_EQ(letters.symbols.size(), 1u);
  EXPECT_EQ(letters.symbols[0].count, 1);
  rvm::DataStore bad;
  EXPECT_FALSE(parse("replace v phone\n", &bad, &error));
  EXPECT_EQ(error, "x.data:1: a replacement needs a literal, a stream and values");
}

TEST(ProgramData, AValueTableIsParsedOrRefusedWithItsLine) {
  rvm::DataStore d;
  std::string error;
  ASSERT_TRUE(parse("table t a b c...\nrow x 1 - 4 5\n+ 6\nrow y add_if_positive(-3) add_if_at_least(1001,-100)\n", &d,
                    &error))
      << error;
  ASSERT_EQ(d.value_tables.size(), 1u);
  const rvm::DataValueTable& t = d.value_tables[0];
  // The dots after c mark a list and are not part of the column's name.
  EXPECT_EQ(t.columns, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(t.ends_in_list);
  ASSERT_EQ(t.rows.size(), 2u);
  // Row x has 1 and an empty cell for a and b, then 4, 5 and the continued 6, all for column c. A
  // row of a table that ends in a list can thus have more cells than the table has columns.
  EXPECT_EQ(t.rows[0].cells.size(), 5u) << "two cells, then the list 4 5 6";
  EXPECT_EQ(t.rows[0].cells[1].op, rvm::CellOp::none);
  EXPECT_EQ(t.rows[0].cells[4].value, 6);
  EXPECT_EQ(t.rows[1].line, 4);
  EXPECT_EQ(t.rows[1].cells[0].op, rvm::CellOp::add_if_positive);
  EXPECT_EQ(t.rows[1].cells[1].bound, 1001);
  EXPECT_EQ(t.rows[1].cells[1].value, -100);

  struct Bad {
    const char* text;
    const char* error;
  };
  // Cells are checked against the columns: a plain table needs one for each, and a table ending in
  // a list needs one for each column before the list. Operations are refused within a list, and
  // -32768 is refused although a two-byte number could hold it.
  const Bad bad[] = {
      {"row x 1\n", "x.data:1: a row belongs to a table item"},
      {"table t a\nliteral n phone n\nrow x 1\n", "x.data:2: table t has no rows"},
      {"table t a\n", "x.data:1: table t has no rows"},
      {"table t\n", "x.data:1: a table needs a name and columns"},
      {"table t a... b\n", "x.data:1: only the last column of table t can be a list"},
      {"table t a a\n", "x.data:1: table t names column a twice"},
      {"table t a\nrow x 1\ntable t b\n", "x.data:3: table t is declared twice"},
      {"table t a\nrow x 1\nrow x 2\n", "x.data:3: table t has row x twice"},
      {"table t a b\nrow x 1\n", "x.data:2: row x of table t has 1 cells, the table 2"},
      {"table t a\nrow x 1 2\n", "x.data:2: row x of table t has 2 cells, the table 1"},
      {"table t a b...\nrow x\n", "x.data:2: row x of table t has 0 cells, the table 1 and a list"},
      {"table t a\nrow x -32768\n",
       "x.data:2: row x of table t: -32768 is not a cell (a number -32767..32767, -, add(n), add_if_positive(n) or "
       "add_if_at_least(bound,n))"},
      {"table t a\nrow x add(1,2)\n",
       "x.data:2: row x of table t: add(1,2) is not a cell (a number -32767..32767, -, add(n), add_if_positive(n) or "
       "add_if_at_least(bound,n))"},
      {"table t a...\nrow x 1 add(2)\n", "x.data:2: row x of table t: add(2) is not a number -32767..32767 (in the list a)"},
  };
  for (const Bad& b : bad) {
    rvm::DataStore s;
    std::string e;
    EXPECT_FALSE(parse(b.text, &s, &e)) << b.text;
    EXPECT_EQ(e, b.error) << b.text;
  }
}

// A body reading two rows and two columns of the table "tones".
#define TONE_COLUMNS(C) C(value, t1) C(list, rise)
// Each row has a role, which is the C++ name, and the name it goes by in the data. They are kept
// apart because a name such as L+H* cannot be an identifier.
#define TONE_ROWS(R) R(high, "H") R(low_high_star, "L+H*")
RVM_TABLE(Tones, TONE_COLUMNS, TONE_ROWS);
#define TONE_USES(X) X(Table<Tones>, tones, "tones")
RVM_USES(ToneUses, TONE_USES);
// The body does nothing and is never run here; binding it is enough to have its declared needs
// checked against the data.
bool tone(rvm::Rule&, const ToneUses&) { return true; }
RVM_SHARED(tone);
// An empty type that serves as a key: together with the body it selects the BoundSlot that the
// binding fills.
struct ToneProgram {};

// Binds the body tone against the tables of a data text.
bool bind_tones(const char* text, std::string* error, const Tones::Values* high = nullptr) {
  rvm::DataStore d;
  // Faults of the text and faults of the binding come back through the same string, so a case can
  // expect either kind.
  if (!parse(text, &d, error)) return false;
  rvm::DataTables t;
  rvm::data_tables(d, &t);
  const rvm::SharedBinding shared[] = {rvm::bind_shared<tone_rule, ToneProgram>()};
  rvm::Manifest m{0x7F0002, "Table test", 256, kDataStreams, 3, nullptr, 0, nullptr, 0, nullptr, 0, shared, 1,
                  nullptr,  0,            nullptr, 0};
  // The tables are not among the values in the manifest's initialiser above and so are set
  // separately, with the count.
  m.tables = t.tables.data();
  m.table_count = static_cast<int>(t.tables.size());
  rvm_lang record{};
  rvm::ProgramTables tables;
  if (!rvm::bind_program(m, &record, tables, error)) return false;
  if (high != nullptr) {
    // The slot is static and the next binding of this body and program uses it again, so the view
    // is compared here, while the store and its tables are still alive.
    const auto* u = static_cast<const ToneUses*>(rvm::BoundSlot<tone_rule, ToneProgram>::value.view.get());
    EXPECT_EQ(u->tones[Tones::high].t1, high->t1);
    EXPECT_EQ(u->tones[Tones::high].rise.values, high->rise.values);
  }
  return true;
}

TEST(ProgramBinding, ABodyReadsTheRowsOfAValueTableByRoleAndItsColumnsByName) {
  std::string error;
  Tones::Values high{};
  high.t1 = 10;
  high.rise.values = {40, 100};
  // The data lists L+H* ahead of H, the reverse of the body's order, so the right values can come
  // only from matching rows by name. Row H gives t1 the 10 and the list 40, with 100 from its
  // continuation line.
  EXPECT_TRUE(bind_tones("table tones t1 rise...\nrow L+H* 1\nrow H 10 40\n+ 100\n", &error, &high)) << error;
  // "-" reads as no value.
  high.t1 = rvm::kNoValue;
  high.rise.values = {};
  EXPECT_TRUE(bind_tones("table tones t1 rise...\nrow H -\nrow L+H* 1\n", &error, &high)) << error;
}

TEST(ProgramBinding, AValueTableOfAnotherShapeThanTheBodysIsRefusedByName) {
  struct Bad {
    const char* text;
    const char* error;
  };
  // Two directions are checked: what the body needs and the table lacks or shapes differently, and
  // what the table has and no body reads. With t1 and rise exchanged both columns have the wrong
  // shape, and both are named in one message.
  const Bad bad[] = {
      {"table other t1\nrow H 1\n", "tone needs table tones; x.data:1: table other is used by no rule"},
      {"table tones t1 rise...\nrow H 1\n", "tone needs row L+H* of table tones (x.data:1)"},
      {"table tones rise...\nrow H 1\nrow L+H* 2\n", "tone needs column t1 of table tones (x.data:1)"},
      {"table tones t1 rise\nrow H 1 2\nrow L+H* 1 2\n",
       "tone reads column rise of table tones (x.data:1) as a list, the table has one cell a row there"},
      {"table tones t1... rise\n",
       "x.data:1: only the last column of table tones can be a list"},
      {"table tones rise t1...\nrow H 1\nrow L+H* 1\n",
       "tone reads column t1 of table tones (x.data:1) as one number a row, the table has a list there; "
       "tone reads column rise of table tones (x.data:1) as a list, the table has one cell a row there"},
      {"table tones t1 rise...\nrow H add(1)\nrow L+H* 1\n",
       "x.data:2: tone reads column t1 of row H of table tones as a number, the cell is an operation"},
      {"table tones t1 rise... \nrow H 1\nrow L+H* 1\nrow L 1\n", "x.data:4: row L of table tones is used by no rule"},
      {"table tones t1 t2 rise...\nrow H 1 2\nrow L+H* 1 2\n",
       "x.data:1: column t2 of table tones is used by no rule"},
      {"table tones t1 rise...\nrow H 1\nrow L+H* 1\ntable spare a\nrow x 1\n",
       "x.data:4: table spare is used by no rule"},
  };
  for (const Bad& b : bad) {
    std::string error;
    EXPECT_FALSE(bind_tones(b.text, &error)) << b.text;
    EXPECT_EQ(error, b.error) << b.text;
  }
}

// A body walking a list of literals named one by one.
constexpr char kLetterList[] = "list.c list.a  list.b";
// The list is a string of names separated by blanks, and the two blanks before list.b make no
// empty name. Its order, c a b, differs from the order of the data texts below.
#define LIST_USES(X) X(Texts, letters, kLetterList)
RVM_USES(ListUses, LIST_USES);
bool letter_list(rvm::Rule&, const ListUses&) { return true; }
RVM_SHARED(letter_list);
struct ListProgram {};

// A second body with the same uses: binding resolves a need that bodies
// share once, and each body must still get all of it.
bool letter_list_again(rvm::Rule&, const ListUses&) { return true; }
// Gives the second body a rule type of its own, and so a slot of its own, though its uses are the
// same type.
RVM_SHARED(letter_list_again);

// Binds letter_list (and, with two bodies, letter_list_again) against the
// literals of a data text; symbols, when bound, are the data symbols each
// body's list holds, in its order.
bool bind_list(const char* text, std::string* error, std::vector<std::string>* symbols = nullptr, int bodies = 1) {
  rvm::DataStore d;
  if (!parse(text, &d, error)) return false;
  rvm::DataTables t;
  rvm::data_tables(d, &t);
  const rvm::SharedBinding shared[] = {rvm::bind_shared<letter_list_rule, ListProgram>(),
                                       rvm::bind_shared<letter_list_again_rule, ListProgram>()};
  // bodies is passed as the length of shared, so with 1 the second binding is ignored. It may not
  // exceed the 2 entries of that array.
  const rvm::Manifest m{0x7F0003, "List test", 256,     kDataStreams, 3,       nullptr,          0,       nullptr, 0,
                        nullptr,  0,           shared,  bodies,       t.symbols.data(), static_cast<int>(t.symbols.size()),
                        nullptr,  0};
  rvm_lang record{};
  rvm::ProgramTables tables;
  if (!rvm::bind_program(m, &record, tables, error)) return false;
  // Both views are fetched, but the loop below looks only into the first bodies of them, as the
  // second may not have been filled.
  const ListUses* uses[] = {static_cast<const ListUses*>(rvm::BoundSlot<letter_list_rule, ListProgram>::value.view.get()),
                            static_cast<const ListUses*>(rvm::BoundSlot<letter_list_again_rule, ListProgram>::value.view.get())};
  // A member holds the index of its symbol in the manifest's list, which is turned back into a
  // name here. Names are appended, so the caller has to start with an empty vector.
  if (symbols != nullptr)
    for (int b = 0; b < bodies; ++b)
      for (const rvm::use::Text& member : uses[b]->letters) symbols->push_back(t.symbols[static_cast<std::size_t>(member.symbol)].name);
  return true;
}

TEST(ProgramBinding, AListOfLiteralsBindsItsMembersInTheOrderNamedOrNamesEachMissingOne) {
  std::string error;
  std::vector<std::string> symbols;
  EXPECT_TRUE(bind_list("letters list.a inp a\nletters list.b inp b\nletters list.c inp cc\n", &error, &symbols))
      << error;
  EXPECT_EQ(symbols, (std::vector<std::string>{"list.c", "list.a", "list.b"}));

  EXPECT_FALSE(bind_list("letters list.a inp a\n", &error));
  // The missing names come in the list's order, c before b, and list.a is left out because the
  // data has it.
  EXPECT_EQ(error, "letter_list needs symbol list.c of its list; letter_list needs symbol list.b of its list");
}

TEST(ProgramBinding, BodiesSharingANeedEachGetAllOfItOrAreEachNamedWhereItIsMissing) {
  std::string error;
  std::vector<std::string> symbols;
  EXPECT_TRUE(bind_list("letters list.a inp a\nletters list.b inp b\nletters list.c inp cc\n", &error, &symbols, 2)) << error;
  // Three names for each body, each group in the list's order. If the shared need were handed to
  // the first body alone, the second group would be short.
  EXPECT_EQ(symbols, (std::vector<std::string>{"list.c", "list.a", "list.b", "list.c", "list.a", "list.b"}));

  EXPECT_FALSE(bind_list("letters list.a inp a\n", &error, nullptr, 2));
  EXPECT_EQ(error,
            "letter_list needs symbol list.c of its list; letter_list needs symbol list.b of its list; "
            "letter_list_again needs symbol list.c of its list; letter_list_again needs symbol list.b of its list");
}

// A program over another that drops a rule its parent's bodies still call
// is not bound: the error names the body, the rule and why it was dropped.
TEST(ProgramBinding, AProgramThatDropsARuleItsBodiesCallIsNotBound) {
  rvm_lang record{};
  record.module_name = "tstc";
  rvm::ProgramTables tables;
  std::string error;
  EXPECT_FALSE(rvm::bind_program(tst::manifest_dropping_note_noun(), &record, tables, &error));
  // The reason after the colon comes from the manifest that drops the rule, so rewording it there
  // changes this expected text.
  EXPECT_EQ(error, "classify needs rule note_noun, which the program drops: nouns are counted, not noted");
  // A refused binding leaves the record's id at 0, so the record does not look like a bound
  // program.
  EXPECT_EQ(record.id, 0);
}

TEST(ProgramBinding, AProgramLackingWhatASharedBodyNeedsIsNotBound) {
  // The instance asked for below is a lookup, which closes registration
  // for the process: the programs the other cases bind are registered
  // first, whichever case runs before.
  tst::register_programs();
  rvm_lang record{};
  record.module_name = "tstx";
  rvm::ProgramTables tables;
  std::string error;
  EXPECT_FALSE(rvm::bind_program(tst::manifest_broken(), &record, tables, &error));
  // Just a part of the message is searched for, so the test does not depend on what else the
  // broken manifest lacks.
  EXPECT_NE(error.find("classify needs global word_total"), std::string::npos) << error;
  EXPECT_EQ(error.find("last_stream"), std::string::npos) << "only what is missing is named";
  EXPECT_EQ(record.id, 0);
  // The size and the rule table are checked as well as the id, since a record filled in part
  // before the refusal would fail here.
  EXPECT_EQ(record.instance_size, 0);
  EXPECT_EQ(record.rules, nullptr);
  EXPECT_EQ(rvm_lang_alloc(&record), nullptr) << "an unbound program makes no instances";
  EXPECT_EQ(rvm::program_manifest(&record), nullptr) << "nor has it a manifest to be reached by";
}

}  // namespace
