// The Mexican Spanish record: it binds beside the Castilian one with its
// own id, section, phonemes and rule table; and an arena without room
// makes no instance.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Languages/enus61/enus61.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Languages/eses61/eses61.h"
#include "Engine/Languages/eses61/eses61_program.h"
#include "Engine/Languages/esmx61/esmx61.h"
#include "Engine/Languages/esmx61/esmx61_program.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_program.h"
#include "Engine/Runtime/program/rvm_start.h"
#include "tests/Engine/Languages/common/packed_data.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace {

void bind() { program_test::bind({enus61::kDialect, eses61::kDialect, esmx61::kDialect}); }

// The items of a configuration text (NUL-ended, 0xFF last).
std::vector<std::string> items(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\0', at);
    if (end == std::string::npos) break;
    out.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

TEST(Record, TheProgramBindsBesideCastilianWithItsOwnFields) {
  bind();
  const rvm_lang& mx = rvm_lang_esmx61;
  EXPECT_EQ(rvm_lang_by_id(0x20001), &mx);
  EXPECT_EQ(rvm_lang_by_id(0x20000), &rvm_lang_eses61);
  EXPECT_STREQ(mx.module_name, "esmx61");
  EXPECT_STREQ(mx.library_name, "Zorovu Zevudo ESM");
  EXPECT_EQ(mx.instance_size, rvm_lang_eses61.instance_size);
  EXPECT_EQ(mx.stream_table, rvm_lang_eses61.stream_table);
  EXPECT_EQ(mx.rule_count, esmx61::program_rules().rule_count);
}

// What binding reads is what the program's texts (Castilian's but the
// Castilian rules' own, then its own), narrowed, give.
TEST(Record, ThePackedDataStoreIsWhatTheDataTextsGive) {
  const std::vector<rvm::EmbeddedFile>& texts = esmx61::data_texts();
  EXPECT_FALSE(std::any_of(texts.begin(), texts.end() - 1, [](const rvm::EmbeddedFile& f) {
    return std::string_view(f.name).ends_with("castilian.data");
  }));
  packed_data::expect_image_of_texts(texts.data(), esmx61_data_image, "esmx61.data", eses61::kStreams,
                                     eses61::narrow_data_text);
}

TEST(Record, TheConfigurationTextHasTheMexicanSectionAnd31Phonemes) {
  const std::vector<std::string> all = items(esmx61::ini_text());
  std::vector<std::string> phonemes;
  bool section = false, path = false;
  for (const std::string& item : all) {
    if (item == "\n\n\n\n[2.1]") section = true;
    if (item == "Path=spkesmx61.syn") path = true;
    if (item.rfind("Phoneme", 0) == 0) phonemes.push_back(item);
  }
  EXPECT_TRUE(section);
  EXPECT_TRUE(path);
  ASSERT_EQ(phonemes.size(), 31u);
  EXPECT_EQ(phonemes[8], "Phoneme8=97 0 0 0 0 0 0 100 125 128 200 150 130 150 150");
  EXPECT_EQ(phonemes[30], "Phoneme30=110 103 0 0 0 0 0 50 100 128 75 130 130 0 0");
  // No T (84) and no Y (89): the dialect has neither.
  for (const std::string& row : phonemes) {
    const std::string code = row.substr(row.find('=') + 1, row.find(' ') - row.find('=') - 1);
    EXPECT_NE(code, "84") << row;
    EXPECT_NE(code, "89") << row;
  }
  // The presets are the Castilian ones.
  const std::vector<std::string> castilian = items(eses61::ini_text());
  for (const char* preset : {"Voice1=0 50 65 30 0 0 50 92", "Voice8=0 30 61 44 18 20 50 90"}) {
    EXPECT_NE(std::find(all.begin(), all.end(), preset), all.end()) << preset;
    EXPECT_NE(std::find(castilian.begin(), castilian.end(), preset), castilian.end()) << preset;
  }
}

// The table is the Castilian one without its Castilian rules and with the
// Mexican ones.
TEST(Record, TheRuleTableTradesTheCastilianRulesForTheMexicanOnes) {
  const char* castilian_only[] = {"add_cast_dur",        "assign_cast_start_dur", "break_into_cast_phones",
                                  "cast_conext_adjust",  "cast_high_tone",        "cast_ph_s",
                                  "cast_phr_initial_F0", "cast_position_t_ptrs",  "cast_shorten_unstress"};
  const char* mexican_only[] = {"add_mex_dur",          "assign_mex_start_dur", "break_into_mex_phones",
                                "currency_anno",        "mex_conext_adjust",    "mex_funct_dur",
                                "mex_high_tone",        "mex_left_cont_adjust", "mex_ph_s",
                                "mex_phr_initial_F0",   "mex_position_t_ptrs",  "mex_right_cont_adjust",
                                "mex_shorten_unstress"};
  for (const char* name : castilian_only) {
    EXPECT_LT(esmx61::rule_index(name), 0) << name;
    EXPECT_GE(eses61::rule_index(name), 0) << name;
  }
  for (const char* name : mexican_only) {
    EXPECT_GE(esmx61::rule_index(name), 0) << name;
    EXPECT_LT(eses61::rule_index(name), 0) << name;
  }
  for (const char* name : {"init_span_vars", "span_symbolic_rules", "lenition", "span_ph_L", "mex_ph_j"})
    EXPECT_GE(esmx61::rule_index(name), 0) << name;
}

// The level of a continuation's high phrase tone, by program: Mexican
// Spanish holds it 20 above Castilian.
TEST(Record, EachProgramHasItsOwnContinuationLevel) {
  auto level = [](const rvm::ProgramData& d) {
    for (const rvm::TableDecl& t : d.tables.tables)
      if (std::string(t.name) == "span_phrase_tone_continuation" && t.row_count == 1 && t.rows[0].cell_count == 1)
        return static_cast<int>(t.rows[0].cells[0].value);
    return -1;
  };
  EXPECT_EQ(level(esmx61::program_data()), 140);
  EXPECT_EQ(level(eses61::program_data()), 120);
}

TEST(Instance, TheLanguageVariablesSetTheMexicanDialect) {
  bind();
  rvm::LangScope scope(&rvm_lang_esmx61);
  void* in = rvm_new();
  ASSERT_NE(in, nullptr);
  ASSERT_EQ(jynwinMainDLL(in, 1, nullptr), 1);
  const rvm::Manifest& m = esmx61::manifest();
  auto run = [&](const char* rule) {
    const uint32_t self = pvv::ref(in);
    return rvm_run_rule(in, &esmx61::program_rules().rules[esmx61::rule_index(rule)], &self, 1);
  };
  ASSERT_EQ(run("set_lang_global_constants"), 0);
  rvm::set_short(in, rvm::global_handle(m, "span_lang"), 2);
  rvm::set_short(in, rvm::global_handle(m, "cur_dialect"), 7);
  ASSERT_EQ(run("init_lang_vars"), 0);
  EXPECT_EQ(rvm::get_short(in, rvm::global_handle(m, "language")), 2);
  EXPECT_EQ(rvm::get_short(in, rvm::global_handle(m, "span_dialect")), 1);
  rvm_delete(in);
}

// The first instance copies the shared stores into the arena; with no
// room left no instance is made, and the next one is once room is back.
TEST(Instance, AFullArenaMakesNoInstanceAndTheNextOneIsMade) {
  bind();
  rvm::LangScope scope(&rvm_lang_esmx61);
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
