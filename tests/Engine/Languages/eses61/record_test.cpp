// The Castilian Spanish record: it binds as the engine binds it, with its
// own streams, configuration text and rule table; a rule not written yet
// fails, says so and is counted; and an arena without room makes no
// instance rather than ending the process.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "tests/Engine/Languages/common/packed_data.h"
#include "tests/Engine/Languages/eses61/charts.h"

namespace {

using eses61_test::bind;

TEST(Record, TheProgramBindsWithItsOwnStreamsAndRuleTable) {
  bind();
  const rvm_lang& es = rvm_lang_eses61;
  EXPECT_EQ(rvm_lang_by_id(0x20000), &es);
  EXPECT_STREQ(es.module_name, "eses61");
  EXPECT_STREQ(es.library_name, "Zorovu Zevudo ESP");
  EXPECT_EQ(es.instance_size, 4256);
  EXPECT_EQ(es.rule_count, eses61::program_rules().rule_count);
  EXPECT_NE(es.stream_table, rvm_lang_enus61.stream_table);
  // The entry points, the two rules no entry point runs and the rules of
  // every stage the program names are rows of the table.
  for (const char* name : {"RvmProc_start", "RvmProc_main", "RvmProc_registerLanguages", "RvmProc_getInputCharCount",
                           "gettok", "normalize_text", "convert_numbers", "handle_SPR", "print_spr",
                           "break_into_span_syllables", "assign_span_stress"})
    EXPECT_GE(eses61::rule_index(name), 0) << name;
  // Word is stream 2 and phone stream 4, unlike US English.
  EXPECT_STREQ(eses61::kStreamTable[eses61::kWord].name, "word");
  EXPECT_STREQ(eses61::kStreamTable[eses61::kPhone].name, "phone");
}

// The instance set-up and the stream sizing are the runtime's for every
// program; the dictionary file and the feature sizes are each program's
// own, also with another program's instance made beside it.
TEST(Record, AnInstanceKeepsTheProgramsOwnDictionaryFileAndFeatureSizes) {
  bind();
  // Sizes lost from the table are stored again when an instance starts.
  eses61::kStreamTable[eses61::kInp].feature_row_size = 0;
  eses61::kStreamTable[eses61::kPhone].feature_length = 0;
  void* es = nullptr;
  void* us = nullptr;
  {
    rvm::LangScope scope(&rvm_lang_eses61);
    es = rvm_new();
    ASSERT_NE(es, nullptr);
    ASSERT_EQ(jynwinMainDLL(es, 1, nullptr), 1);
  }
  {
    rvm::LangScope scope(&rvm_lang_enus61);
    us = rvm_new();
    ASSERT_NE(us, nullptr);
    ASSERT_EQ(jynwinMainDLL(us, 1, nullptr), 1);
  }
  const rvm_header* h = rvm::header(es);
  EXPECT_STREQ(static_cast<const char*>(pvv::at(h->dictionary_name)), "esp.ddl");
  EXPECT_STREQ(static_cast<const char*>(pvv::at(rvm::header(us)->dictionary_name)), "enu.ddl");
  EXPECT_EQ(h->stream_count, eses61::kStreamCount);
  EXPECT_EQ(h->file_names, rvm::header(us)->file_names) << "one process-wide copy of the logical files";
  // The input names carry four features, the phones seven; US English's
  // table keeps its own three and eight.
  EXPECT_EQ(eses61::kStreamTable[eses61::kInp].feature_row_size, 4);
  EXPECT_EQ(eses61::kStreamTable[eses61::kPhone].feature_length, 7);
  EXPECT_EQ(eses61::kStreamTable[eses61::kWord].feature_row_size, 0);
  EXPECT_EQ(enus61::kStreamTable[1].feature_row_size, 3);
  EXPECT_EQ(enus61::kStreamTable[2].feature_length, 8);
  {
    rvm::LangScope scope(&rvm_lang_eses61);
    rvm_delete(es);
  }
  rvm::LangScope scope(&rvm_lang_enus61);
  rvm_delete(us);
}

// The program binds again, as a record of its own. How long it takes is a
// figure for a benchmark, not a test's: the time is printed only.
TEST(Record, BindingAgainAsARecordOfItsOwnSucceeds) {
  bind();
  rvm_lang record{};
  record.stream_table = rvm_lang_eses61.stream_table;
  rvm::ProgramTables tables;
  std::string error;
  const auto t0 = std::chrono::steady_clock::now();
  ASSERT_TRUE(eses61::bind_with(eses61::manifest(), &record, tables, &error)) << error;
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  std::printf("binding took %.2f ms\n", ms);
}

// The data files are UTF-8; the binder narrows them to Windows-1252 and
// refuses, by line, a character that code lacks.
TEST(Record, TheDataTextIsNarrowedToTheProgramsCharacterCode) {
  std::string out, error;
  ASSERT_TRUE(eses61::narrow_data_text("a\xC3\xA1\xE2\x82\xAC\xC5\xBE\n", 9, "x.data", &out, &error)) << error;
  EXPECT_EQ(out, "a\xE1\x80\x9E\n");
  const struct {
    const char* text;
    const char* error;
  } refused[] = {{"a\nb\n\xC5\x82", "x.data:3: "}, {"\xC3", "x.data:1: "}, {"\xE1\x80", "x.data:1: "}, {"\x80", "x.data:1: "}};
  for (const auto& c : refused) {
    EXPECT_FALSE(eses61::narrow_data_text(c.text, std::strlen(c.text), "x.data", &out, &error)) << c.text;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}

// What binding reads is what the embedded texts, narrowed, give.
TEST(Record, ThePackedDataStoreIsWhatTheDataTextsGive) {
  packed_data::expect_image_of_texts(eses61_data_files, eses61_data_image, "eses61.data", eses61::kStreams,
                                     eses61::narrow_data_text);
}

TEST(Record, TheConfigurationTextHasTheProgramsSectionPresetsAndPhonemes) {
  bind();
  const rvm_lang& es = rvm_lang_eses61;
  ASSERT_EQ(es.ini_size, 2121);
  EXPECT_EQ(es.ini_text[2119], 0xFF);
  EXPECT_EQ(es.ini_text[2120], 0);
  const std::vector<std::string> v = program_test::ini_items(es);
  ASSERT_EQ(v.size(), 6u + 3u + 8u + 33u + 1u);
  EXPECT_EQ(v[0], "[LanguageIndependent]");
  EXPECT_EQ(v[4], "LogPath=\\release");
  EXPECT_EQ(v[6], "\n\n\n\n[2.0]");
  EXPECT_EQ(v[7], "Path=spkeses61.syn");
  EXPECT_EQ(v[9], "Voice1=0 50 65 30 0 0 50 92");
  EXPECT_EQ(v[16], "Voice8=0 30 61 44 18 20 50 90");
  EXPECT_EQ(v[17], "Phoneme0=66 0 0 0 0 0 0 10 100 128 25 130 0 0 200");
  EXPECT_EQ(v[48], "Phoneme31=164 0 0 0 0 0 0 0 170 128 0 0 0 0 0");
  // The one phone of two letters, ng, is written as its two codes.
  EXPECT_EQ(v[49], "Phoneme32=110 103 0 0 0 0 0 50 100 128 75 130 130 0 0");
}

TEST(Record, TheGlobalsFitTheInstanceAndAnswerToTheirAliases) {
  bind();
  const rvm::Manifest& m = eses61::manifest();
  const struct {
    const char* canonical;
    const char* alias;
  } cases[] = {{"cur_lang", "curr_lang"},          {"cur_lang", "language"},
               {"cur_dialect", "span_dialect"},    {"cur_dialect", "dialect"},
               {"span_lang", "lang_spanish"},      {"castilian_dialect", "cast_dialect_val"},
               {"gn_either", "gender_ambig"},      {"gn_none", "gn_keep"},
               {"mood_indicative", "mood_indic"},  {"empty_mark", "null_mark"},
               {"chart_start", "chart_start_mark"},
               // The major phrase's bounds are the phrase driver's, not the
               // input's sentence end.
               {"sent_left_word", "major_phrase_start"}, {"sent_last_word", "major_phrase_end"}};
  for (const auto& c : cases) {
    EXPECT_NE(rvm::global_handle(m, c.canonical), -1) << c.canonical;
    EXPECT_EQ(rvm::global_handle(m, c.alias), rvm::global_handle(m, c.canonical)) << c.alias;
  }
}

// The main entry point does nothing and succeeds; a rule not written yet
// fails, says so and is counted.
TEST(Unwritten, ARuleNotWrittenYetFailsSaysSoAndIsCounted) {
  bind();
  const rvm::ProgramRules& rules = eses61::program_rules();
  std::string unbuilt;
  for (int i = 0; i < rules.rule_count && unbuilt.empty(); ++i)
    if (rules.kinds[i] == rvm::RowKind::todo) unbuilt = rules.rules[i].name;
  rvm::LangScope scope(&rvm_lang_eses61);
  void* in = rvm_new();
  ASSERT_NE(in, nullptr);
  ASSERT_EQ(jynwinMainDLL(in, 1, nullptr), 1);
  const int64_t before = rvm::unwritten_rule_runs();
  EXPECT_EQ(rvm_lang_eses61.proc_main(in), 0);
  EXPECT_EQ(rvm::unwritten_rule_runs(), before);
  if (unbuilt.empty()) {
    rvm_delete(in);
    GTEST_SKIP() << "every row is built";
  }
  testing::internal::CaptureStderr();
  const uint32_t self = pvv::ref(in);
  EXPECT_EQ(rvm_run_rule(in, &rules.rules[eses61::rule_index(unbuilt.c_str())], &self, 1), pvv::kRuleFailed);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(rvm::unwritten_rule_runs(), before + 1);
  EXPECT_NE(said.find("eses61: the rule " + unbuilt + " is not built yet"), std::string::npos) << said;
  rvm_delete(in);
}

// The program's first instance copies its stores into the arena; with no
// room left that instance is not made, and the process goes on.
TEST(Instance, AFullArenaMakesNoInstanceAndTheNextOneIsMade) {
  bind();
  rvm::LangScope scope(&rvm_lang_eses61);
  std::vector<void*> taken;
  for (std::size_t size = std::size_t{1} << 24; size >= 8; size /= 2)
    while (void* p = pvv_arena_alloc(size)) taken.push_back(p);
  EXPECT_EQ(rvm_new(), nullptr);
  for (void* p : taken) pvv_arena_free(p);
  void* in = rvm_new();
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(jynwinMainDLL(in, 1, nullptr), 1);
  rvm_delete(in);
}

}  // namespace
