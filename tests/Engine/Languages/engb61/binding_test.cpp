// The UK English program binds US English's intonation bodies against its
// own globals and data: it is bound fifth, as the engine binds it, its
// bodies find their globals where the UK program keeps them, a program
// that lacks something a body needs is not bound at all, and the rules not
// written yet fail, say so and are counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Languages/engb61/engb61_program.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_start.h"
#include "tests/Engine/Languages/common/packed_data.h"
#include "tests/Engine/Languages/engb61/uk_english.h"

namespace {

using engb61_test::bind_both;

TEST(Binding, ThePackedDataStoreIsWhatTheDataTextsGive) {
  packed_data::expect_image_of_texts(engb61_data_files, engb61_data_image, "engb61.data", enus61::kStreams);
}

TEST(Binding, TheProgramBindsUsEnglishBodiesAgainstItsOwnLayoutAndStreams) {
  bind_both();
  const rvm_lang& uk = rvm_lang_engb61;
  EXPECT_EQ(rvm_lang_by_id(0x10001), &uk);
  EXPECT_STREQ(uk.module_name, "engb61");
  EXPECT_STREQ(uk.library_name, "Dadoze Zurevo RUZ");
  EXPECT_EQ(uk.instance_size, 4424);
  EXPECT_EQ(uk.rule_count, engb61::program_rules().rule_count);
  // The streams are US English's own declarations, not a copy.
  EXPECT_EQ(uk.stream_table, rvm_lang_enus61.stream_table);
  // The same bodies' globals lie elsewhere in the two programs.
  for (const char* name : {"f0_wind", "nuc_tone_class", "syll_start_ptr", "cur_voice"}) {
    const int32_t us = rvm::global_handle(enus61::manifest(), name), gb = rvm::global_handle(engb61::manifest(), name);
    EXPECT_NE(gb, -1) << name;
    EXPECT_NE(gb, us) << name;
  }
}

// A manifest of the program with one thing changed, bound to a record of
// its own: it must not bind, and the error names what is wrong.
class Unbound : public ::testing::Test {
 protected:
  void SetUp() override {
    bind_both();
    m_ = engb61::manifest();
    globals_.assign(m_.globals, m_.globals + m_.global_count);
    symbols_.assign(m_.symbols, m_.symbols + m_.symbol_count);
    rules_.assign(m_.rules, m_.rules + m_.rule_count);
    tables_.assign(m_.tables, m_.tables + m_.table_count);
  }
  // Binding a manifest that fails leaves the program's bodies unbound:
  // the program's own manifest binds them again for the other tests. The
  // binding records the manifest's record, which later tests read back
  // (a global's place through its record's streams): it outlives the test.
  void TearDown() override {
    static rvm_lang again{};
    again.stream_table = rvm_lang_engb61.stream_table;
    rvm::ProgramTables tables;
    std::string error;
    EXPECT_TRUE(engb61::bind_with(engb61::manifest(), &again, tables, &error)) << error;
  }
  std::string refused() {
    m_.globals = globals_.data();
    m_.global_count = static_cast<int>(globals_.size());
    m_.symbols = symbols_.data();
    m_.symbol_count = static_cast<int>(symbols_.size());
    m_.rules = rules_.data();
    m_.tables = tables_.data();
    m_.table_count = static_cast<int>(tables_.size());
    rvm_lang record{};
    record.stream_table = rvm_lang_engb61.stream_table;
    rvm::ProgramTables tables;
    std::string error;
    EXPECT_FALSE(engb61::bind_with(m_, &record, tables, &error));
    EXPECT_EQ(record.id, 0);
    EXPECT_EQ(record.instance_size, 0);
    return error;
  }
  void drop_global(const char* name) {
    std::erase_if(globals_, [&](const rvm::GlobalDecl& g) { return std::string(g.name) == name; });
  }
  rvm::Manifest m_{};
  std::vector<rvm::GlobalDecl> globals_;
  std::vector<rvm::SymbolDecl> symbols_;
  std::vector<rvm_rule> rules_;
  std::vector<rvm::TableDecl> tables_;
};

TEST_F(Unbound, AGlobalABodyNeedsIsNamed) {
  drop_global("f0_wind");
  drop_global("last_accent_ptr");
  const std::string error = refused();
  EXPECT_NE(error.find("f0_wind"), std::string::npos) << error;
  EXPECT_NE(error.find("last_accent_ptr"), std::string::npos) << error;
}

TEST_F(Unbound, AGlobalOfAnotherKindIsNamed) {
  for (rvm::GlobalDecl& g : globals_)
    if (std::string(g.name) == "nuc_tone_class") g.code = rvm::kCodeReal;
  const std::string error = refused();
  EXPECT_NE(error.find("nuc_tone_class"), std::string::npos) << error;
}

TEST_F(Unbound, ARuleABodyCallsIsNamed) {
  for (rvm_rule& r : rules_)
    if (std::string(r.name) == "in_syllable") r.name = "in_the_syllable";
  const std::string error = refused();
  EXPECT_NE(error.find("in_syllable"), std::string::npos) << error;
}

TEST_F(Unbound, ARowOfAValueTableIsNamed) {
  // The nuclear tones without their first row, H.
  for (rvm::TableDecl& t : tables_)
    if (std::string(t.name) == "nuclear_tones") {
      ASSERT_EQ(std::string(t.rows[0].role), "H");
      ++t.rows;
      --t.row_count;
    }
  const std::string error = refused();
  EXPECT_NE(error.find("needs row H of table nuclear_tones (intonation.data:"), std::string::npos) << error;
}

// Each tone rule binds only the row of its own tone (H* also L*'s), so a
// row the data lacks is named for the rules that read it and no other.
TEST_F(Unbound, AToneRowIsNamedOnlyForTheRulesThatReadIt) {
  struct Case {
    const char* table;
    const char* role;
    std::vector<std::string> readers;
  };
  const std::vector<std::string> nuclear = {"eng_nucl_high_tone",          "eng_nucl_low_tone",
                                            "eng_nucl_low_high_star_tone", "eng_nucl_low_star_high_tone",
                                            "eng_nucl_high_low_star_tone", "eng_nucl_high_star_low_tone"};
  const std::vector<std::string> prenuclear = {"eng_high_tone",          "eng_low_tone",
                                               "eng_low_high_star_tone", "eng_low_star_high_tone",
                                               "eng_high_low_star_tone", "eng_high_star_low_tone"};
  const Case cases[] = {
      {"nuclear_tones", "L", {"eng_nucl_low_tone"}},
      {"nuclear_tones", "L*+H", {"eng_nucl_low_star_high_tone"}},
      {"prenuclear_tones", "L*", {"eng_high_tone", "eng_low_tone"}},
      {"prenuclear_tones", "H+L*", {"eng_high_low_star_tone"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table) + " " + c.role);
    SetUp();
    std::vector<rvm::TableRowDecl> kept;
    for (rvm::TableDecl& t : tables_)
      if (std::string(t.name) == c.table) {
        for (int i = 0; i < t.row_count; ++i)
          if (std::string(t.rows[i].role) != c.role) kept.push_back(t.rows[i]);
        ASSERT_EQ(static_cast<int>(kept.size()), t.row_count - 1);
        t.rows = kept.data();
        t.row_count = static_cast<int>(kept.size());
      }
    const std::string error = refused();
    const std::string lacks = std::string(" needs row ") + c.role + " of table " + c.table + " (";
    for (const std::vector<std::string>* rules : {&nuclear, &prenuclear})
      for (const std::string& rule : *rules) {
        const bool reads = std::find(c.readers.begin(), c.readers.end(), rule) != c.readers.end();
        EXPECT_EQ(error.find(rule + lacks) != std::string::npos, reads) << rule << ": " << error;
      }
  }
}

TEST_F(Unbound, ALiteralOfTheDataIsNamed) {
  std::erase_if(symbols_, [](const rvm::SymbolDecl& s) { return std::string(s.name) == "intonation.pause"; });
  const std::string error = refused();
  EXPECT_NE(error.find("intonation.pause"), std::string::npos) << error;
}

TEST_F(Unbound, DataNoBodyUsesIsNamed) {
  rvm::SymbolDecl extra = symbols_.front();
  extra.name = "IL2";
  extra.file = "intonation.data";
  extra.line = 99;
  symbols_.push_back(extra);
  const std::string error = refused();
  EXPECT_NE(error.find("intonation.data:99: symbol IL2 is used by no rule"), std::string::npos) << error;
}

// The items of a configuration text, and its phonemes by the character
// code of their symbol.
std::vector<std::string> items(const rvm_lang& lang) {
  std::vector<std::string> out;
  const char* p = reinterpret_cast<const char*>(lang.ini_text);
  for (int32_t at = 0; at < lang.ini_size; at += static_cast<int32_t>(out.back().size()) + 1) out.emplace_back(p + at);
  return out;
}
std::map<int, std::string> phonemes(const std::vector<std::string>& items) {
  std::map<int, std::string> out;
  for (const std::string& item : items)
    if (item.rfind("Phoneme", 0) == 0) {
      std::istringstream values(item.substr(item.find('=') + 1));
      int code = 0;
      values >> code;
      std::string rest;
      std::getline(values, rest);
      out[code] = rest;
    }
  return out;
}

TEST(Record, TheConfigurationTextIsUsEnglishsWithTheProgramsOwnSection) {
  bind_both();
  const rvm_lang& uk = rvm_lang_engb61;
  ASSERT_EQ(uk.ini_size, 2372);
  EXPECT_EQ(uk.ini_text[2370], 0xFF);
  EXPECT_EQ(uk.ini_text[2371], 0);
  const std::vector<std::string> gb = items(uk), us = items(rvm_lang_enus61);
  EXPECT_EQ(gb[0], "[LanguageIndependent]");
  EXPECT_EQ(gb[6], "\n\n\n\n[1.1]");
  EXPECT_EQ(gb[7], "Path=spkengb61.syn");
  // The same first section, presets and shared phoneme rows as US English.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(gb[i], us[i]);
  const auto voices = [](const std::vector<std::string>& v) {
    std::vector<std::string> out;
    for (const std::string& item : v)
      if (item.rfind("Voice", 0) == 0) out.push_back(item);
    return out;
  };
  EXPECT_EQ(voices(gb).size(), 8u);
  EXPECT_EQ(voices(gb), voices(us));
  std::map<int, std::string> gb_phonemes = phonemes(gb), us_phonemes = phonemes(us);
  EXPECT_EQ(gb_phonemes.size(), 38u);
  EXPECT_EQ(gb_phonemes.count(70), 0u);
  EXPECT_EQ(gb_phonemes.count(64) + gb_phonemes.count(76), 2u);
  us_phonemes.erase(70);
  gb_phonemes.erase(64);
  gb_phonemes.erase(76);
  EXPECT_EQ(gb_phonemes, us_phonemes);
}

// The rule table: US English's rows in their order with the program's own
// bodies in the rows they replace and its own rules after them, the rules
// that do nothing in this program empty, and US English's General American
// phone and root rules dropped, each with its reason.
TEST(Record, TheRuleTableIsUsEnglishsWithTheProgramsChanges) {
  bind_both();
  const rvm::ProgramRules& p = engb61::program_rules();
  const rvm::ProgramRules& us = enus61::program_rules();
  int last = -1;
  for (int i = 0; i < us.rule_count; ++i) {
    const int at = engb61::rule_index(us.rules[i].name);
    if (at < 0) continue;
    EXPECT_GT(at, last) << us.rules[i].name;
    last = at;
  }
  for (const char* name : {"UK_vow_r_to_r", "handle_UK_A", "UK_vals", "UK_ph_i", "UK_ph_m", "UK_ph_x", "add_UK_phones"})
    EXPECT_GT(engb61::rule_index(name), last) << name;
  for (const char* name : {"reset_lang_sent_vars", "print_prompt", "extend_vals", "RvmProc_main",
                           "RvmProc_getInputCharCount", "print_streamarrays_from_rvm"})
    EXPECT_EQ(p.kinds[engb61::rule_index(name)], rvm::RowKind::empty) << name;
  EXPECT_EQ(engb61::rule_index("ga_ph_i"), -1);
  EXPECT_EQ(engb61::rule_index("get_GA_nuc_AV"), -1);
  ASSERT_GT(p.dropped_count, 0);
  for (int i = 0; i < p.dropped_count; ++i) {
    EXPECT_EQ(engb61::rule_index(p.dropped[i].name), -1) << p.dropped[i].name;
    EXPECT_GE(enus61::rule_index(p.dropped[i].name), 0) << p.dropped[i].name;
    EXPECT_GT(std::strlen(p.dropped[i].reason), 0u) << p.dropped[i].name;
  }
}

// The start runs US English's start rules, which reach the program's own
// set-up (the voice presets, the British variety, the constants in the
// program's own globals) and no rule not written yet.
// The character list the program shares with US English has the make-up
// the UK program's rules count on: 210 characters, by case, character type
// and letter type.
TEST(Record, TheCharacterListHasTheMakeUpOfTheRules) {
  bind_both();
  rvm::LangScope scope(&rvm_lang_engb61);
  const rvm::Manifest& m = engb61::manifest();
  const int inp = rvm::stream_number(m, "inp");
  const rvm_stream_decl& d = *rvm::stream_decl(inp);
  ASSERT_EQ(d.fields[0].value_count, 210);
  const auto names = [&](const char* field) { return d.fields[rvm::field_number(m, "inp", field)].value_names; };
  const char* const* letcase = names("letcase");
  const char* const* type = names("character_type");
  const char* const* letter = names("letter_type");
  std::map<std::string, int> counts;
  for (int c = 0; c < d.fields[0].value_count; ++c) {
    const auto* f = static_cast<const unsigned char*>(d.feature_table) + d.feature_row_size * c;
    counts[std::string(letcase[f[0]]) + "/" + type[f[1]] + "/" + letter[f[2]]]++;
  }
  const std::map<std::string, int> expected = {
      {"lower/letter/vow", 32},         {"upper/letter/vow", 32},         {"lower/letter/con", 25},
      {"upper/letter/con", 24},         {"lower/letter/glid", 1},         {"upper/letter/glid", 1},
      {"undefined/letter/undefined", 1}, {"lower/undefined/undefined", 1}, {"upper/undefined/undefined", 1},
      {"undefined/digit/undefined", 10}, {"undefined/fraction/undefined", 3}, {"undefined/punct/undefined", 6},
      {"undefined/eow_dlmtr/undefined", 23}, {"undefined/undefined/undefined", 50}};
  EXPECT_EQ(counts, expected);
}

TEST(Start, TheStartSetsTheProgramUp) {
  bind_both();
  rvm::LangScope scope(&rvm_lang_engb61);
  void* in = rvm_new();
  ASSERT_NE(in, nullptr);
  ASSERT_EQ(jynwinMainDLL(in, 1, nullptr), 1);
  const int64_t before = rvm::unwritten_rule_runs();
  EXPECT_EQ(rvm_lang_engb61.proc_start(in), 0);
  EXPECT_EQ(rvm::unwritten_rule_runs(), before);
  const rvm::Manifest& m = engb61::manifest();
  const auto get = [&](const char* name) { return rvm::get_short(in, rvm::global_handle(m, name)); };
  // Presets 0, 2 and 9 (rows 1, 3 and 10): gender, pitch ... breathiness.
  EXPECT_EQ(get("voice_1_2"), 65);
  EXPECT_EQ(get("voice_3_2"), 81);
  EXPECT_EQ(get("voice_3_8"), 50);
  EXPECT_EQ(get("voice_10_2"), 74);
  EXPECT_EQ(get("voice_10_6"), 35);
  EXPECT_EQ(get("english_variety"), get("variety_uk"));
  EXPECT_EQ(get("variety_uk"), 1);
  EXPECT_EQ(get("current_language"), get("lang_english"));
  // Two of the constants US English's constant rule sets, where this
  // program keeps them.
  EXPECT_EQ(get("max_read_chars"), 500);
  EXPECT_EQ(get("forced_sentence_chars"), 1000);
  EXPECT_EQ(get("mode_1"), 1);
  rvm_delete(in);
}

}  // namespace
