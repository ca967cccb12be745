// Rule programs from manifests: one rule body bound into two programs.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Engine/Runtime/pvv_arena.h"
#include "Engine/Runtime/pvv_context.h"
#include "Engine/Runtime/rvm_data.h"
#include "Engine/Runtime/rvm_form.h"
#include "Engine/Runtime/rvm_program.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"

namespace {

class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    tst::register_programs();
    rvm_lang_bind_all();
    for (int i = 0; i < 2; ++i) {
      rvm::LangScope scope(langs_[i]);
      inst_[i] = rvm_new();
      ASSERT_TRUE(tst::ready(inst_[i]));
    }
    kind_ = static_cast<unsigned char*>(pvv_arena_calloc(1, 4));
    pvv::store<int16_t>(kind_, 0, rvm::kTagShort);
  }
  void TearDown() override {
    rvm_delete(inst_[0]);
    rvm_delete(inst_[1]);
    pvv_arena_free(kind_);
  }
  // Runs classify on instance i with the kind variable holding value.
  int32_t classify(int i, const char* value) {
    const rvm::Manifest& m = i == 0 ? tst::manifest_a() : tst::manifest_b();
    pvv::store<int16_t>(kind_, 2, static_cast<int16_t>(rvm::value_number(m, "word", "kind", value)));
    rvm::LangScope scope(langs_[i]);
    const uint32_t words[] = {pvv::ref(inst_[i]), pvv::ref(kind_)};
    return rvm_run_rule(inst_[i], &langs_[i]->rules[tst::kRuleClassify], words, 2);
  }
  int16_t short_global(int i, const char* name) {
    const rvm::Manifest& m = i == 0 ? tst::manifest_a() : tst::manifest_b();
    return rvm::get_short(inst_[i], rvm::global_handle(m, name));
  }

  const rvm_lang* langs_[2] = {&tst::lang_a, &tst::lang_b};
  void* inst_[2] = {};
  unsigned char* kind_ = nullptr;
};

TEST_F(Program, OneBodyRunsOverEachProgramsOwnStreamsValuesAndGlobals) {
  // The programs disagree on every number the body uses.
  EXPECT_EQ(rvm::stream_number(tst::manifest_a(), "word"), 1);
  EXPECT_EQ(rvm::stream_number(tst::manifest_b(), "word"), 3);
  EXPECT_EQ(rvm::value_number(tst::manifest_a(), "word", "kind", "noun"), 1);
  EXPECT_EQ(rvm::value_number(tst::manifest_b(), "word", "kind", "noun"), 2);
  EXPECT_NE(rvm::global_handle(tst::manifest_a(), "word_total"), rvm::global_handle(tst::manifest_b(), "word_total"));

  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(classify(i, "noun"), 0) << "program " << i;
    EXPECT_EQ(classify(i, "noun"), 0) << "program " << i;
    EXPECT_EQ(classify(i, "verb"), 94) << "program " << i;
    EXPECT_EQ(short_global(i, "word_total"), 2) << "program " << i;
    EXPECT_EQ(short_global(i, "last_stream"), i == 0 ? 1 : 3) << "program " << i;
    // The body calls note_noun by name and reaches the program's own rule.
    EXPECT_EQ(short_global(i, "mode"), i == 0 ? 1 : 2) << "program " << i;
  }
  // B knows the counter as num_words; the shared name is its alias.
  EXPECT_EQ(rvm::global_handle(tst::manifest_b(), "num_words"), rvm::global_handle(tst::manifest_b(), "word_total"));
  EXPECT_EQ(short_global(1, "num_words"), 2);
}

TEST_F(Program, StubsRunRulesThroughTheLinkTableAndWrappersRunEntryRules) {
  pvv::store<int16_t>(kind_, 2, static_cast<int16_t>(rvm::value_number(tst::manifest_b(), "word", "kind", "noun")));
  {
    rvm::LangScope scope(&tst::lang_b);
    const uint32_t words[] = {pvv::ref(kind_), pvv::ref(inst_[1])};  // last argument first
    EXPECT_EQ(rvm_call_2(tst::kLinkClassify, words, 2), 0);
    EXPECT_EQ(pvv_tls.rvm_rule_depth, 0);
  }
  EXPECT_EQ(short_global(1, "word_total"), 1);
  EXPECT_EQ(short_global(1, "mode"), 2);

  const int32_t counter = rvm::global_handle(tst::manifest_a(), "counter");
  rvm::LangScope scope(&tst::lang_b);
  EXPECT_EQ(tst::lang_a.proc_start(inst_[0]), 0);
  EXPECT_EQ(tst::lang_a.proc_start(inst_[0]), 0);
  EXPECT_EQ(rvm::get_int(inst_[0], counter), 2);
}

TEST_F(Program, TheTablesAreMadeFromTheManifest) {
  const rvm_lang& a = tst::lang_a;
  EXPECT_EQ(a.rule_count, tst::kRuleCount);
  EXPECT_STREQ(a.rules[tst::kRuleClassify].name, "classify");
  EXPECT_STREQ(a.link_names[tst::kLinkClassify], "classify");
  EXPECT_STREQ(a.link_names[tst::kLinkInitGlobals], "initGlobalVars");
  EXPECT_EQ(a.argmask[tst::kLinkClassify], 0) << "stubs take their arguments as offsets";
  EXPECT_EQ(a.argmask[tst::kLinkInitGlobals], 0x1);
  EXPECT_EQ(a.layout_count, 9);
  EXPECT_EQ(a.symbol_count, 4);
  EXPECT_EQ(a.compounds[0].type, 1);
  EXPECT_EQ(tst::lang_b.compounds[1].type, 6) << "a compound's stream is found by name";
  EXPECT_EQ(a.send_changed, 1);
}

TEST_F(Program, DeclaredRowsThatAreNoBodyRunAsKernelsEmptyRulesOrCountedFailures) {
  rvm::LangScope scope(&tst::lang_a);
  auto* n = static_cast<unsigned char*>(pvv_arena_calloc(1, 4));
  pvv::store<int16_t>(n, 0, rvm::kTagShort);
  pvv::store<int16_t>(n, 2, 5);
  const uint32_t words[] = {pvv::ref(n), pvv::ref(inst_[0])};  // last argument first
  // The kernel's stub takes the one parameter its signature declares.
  EXPECT_EQ(rvm_call_2(tst::kLinkTally, words, 2), 0);
  EXPECT_EQ(pvv::load<int16_t>(n, 2), 15);
  const uint32_t self = pvv::ref(inst_[0]);
  EXPECT_EQ(rvm_run_rule(inst_[0], &tst::lang_a.rules[tst::kRuleResetVars], &self, 1), 0);
  const int64_t before = rvm::unwritten_rule_runs();
  testing::internal::CaptureStderr();
  EXPECT_EQ(rvm_run_rule(inst_[0], &tst::lang_a.rules[tst::kRuleNotWritten], &self, 1), 94);
  EXPECT_EQ(rvm_run_rule(inst_[0], &tst::lang_a.rules[tst::kRuleNotWritten], &self, 1), 94);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(rvm::unwritten_rule_runs(), before + 2);
  EXPECT_LE(said.find("pvv: rule not_written of tsta is not written yet"), said.size()) << said;
  EXPECT_EQ(said.find("not_written", said.find("not_written") + 1), std::string::npos) << "said once: " << said;
  EXPECT_STREQ(tst::lang_a.link_names[tst::kLinkTally], "tally");
  pvv_arena_free(n);
}

TEST_F(Program, DataFromTheModuleDataTextIsReachedThroughItsSymbols) {
  // Bound symbols are offsets into the arena copy of B's store.
  const uint32_t* table = *tst::lang_b.symbol_ref;
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(tst::lang_b.symbol_count, 4);
  EXPECT_STREQ(static_cast<const char*>(pvv::at(table[0])), "hello");
  const auto* letters = static_cast<const unsigned char*>(pvv::at(table[1]));
  EXPECT_EQ(letters[0], 0);
  EXPECT_EQ(letters[2], 2);
  EXPECT_EQ(pvv::load<int16_t>(pvv::at(table[2]), 2), 120);
  EXPECT_EQ(pvv::load<int16_t>(pvv::at(table[2]), 4), -1);
  EXPECT_EQ(table[3], table[0] + 6 + 3 + 6) << "the last symbol is just past the store";
}

TEST(ProgramData, TheDataTextIsParsedOrRefusedWithItsLine) {
  const char good[] = "# c\n\nsymbol a\nbytes 1 255\nint16 -2 258\ntext x y\nsymbol b\n";
  rvm::DataStore store;
  std::string error;
  ASSERT_TRUE(rvm::parse_data(good, sizeof good - 1, &store, &error)) << error;
  const std::vector<unsigned char> bytes = {1, 255, 0xFE, 0xFF, 2, 1, 'x', ' ', 'y', 0};
  EXPECT_EQ(store.bytes, bytes);
  EXPECT_EQ(store.find("a"), 0);
  EXPECT_EQ(store.find("b"), 10);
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

TEST(ProgramBinding, AProgramLackingWhatASharedBodyNeedsIsNotBound) {
  rvm_lang record{};
  record.module_name = "tstx";
  rvm::ProgramTables tables;
  std::string error;
  EXPECT_FALSE(rvm::bind_program(tst::manifest_broken(), &record, tables, &error));
  EXPECT_NE(error.find("classify needs global word_total"), std::string::npos) << error;
  EXPECT_EQ(error.find("last_stream"), std::string::npos) << "only what is missing is named";
  EXPECT_EQ(record.id, 0);
  EXPECT_EQ(record.instance_size, 0);
  EXPECT_EQ(record.rules, nullptr);
  EXPECT_EQ(rvm_lang_alloc(&record), nullptr) << "an unbound program makes no instances";
}

}  // namespace
