// The Italian record: it binds as the engine binds it, with its identity,
// streams, feature rows, configuration text and the kernels' layouts; its
// start registers the language's phones and voices and puts Italian in
// force; its declaration list names every hook the shared stages call.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Engine/Languages/itit61/itit61.h"
#include "Engine/Languages/itit61/itit61_program.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/io/rvm_print.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Text/cp1252.h"
#include "tests/Engine/Languages/common/config_text.h"
#include "tests/Engine/Languages/common/packed_data.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/common/unbuilt_rules.h"

namespace record_test {
namespace {

using Italian = program_test::Of<0x50000>;

TEST(Record, TheProgramBindsWithItsIdentityAndRuleTable) {
  Italian::bind();
  const rvm_lang& it = rvm_lang_itit61;
  EXPECT_EQ(rvm_lang_by_id(0x50000), &it);
  EXPECT_STREQ(it.module_name, "itit61");
  EXPECT_STREQ(it.library_name, "Zodera Revoze ROR");
  EXPECT_EQ(it.instance_size, 4258);
  EXPECT_EQ(it.rule_count, itit61::program_rules().rule_count);
  // Records 0-66 are the hooks the shared stages call, in the order of
  // the shared drivers' table; the entry points follow.
  const char* const hooks[] = {"tok_dict", "find_proclitic", "char_name", "abbr", "normalize_letters"};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(itit61::rule_index(hooks[k]), k) << hooks[k];
  EXPECT_EQ(itit61::rule_index("symbolic_rules"), 36);
  EXPECT_EQ(itit61::rule_index("set_lang_global_constants"), 66);
  EXPECT_GT(itit61::rule_index("RvmProc_start"), 66);
  for (const char* name : {"RvmProc_main", "RvmProc_registerLanguages", "register_ital_phones", "init_rvm",
                           "reset_token_vars", "reset_ital_sent_vars", "init_ital_vars"})
    EXPECT_GE(itit61::rule_index(name), 0) << name;
  const char* const streams[] = {"char_count", "inp", "phone", "morph", "word", "inton_phr", "klatt", "syllable", "Ms"};
  for (int s = 0; s < itit61::kStreamCount; ++s) EXPECT_STREQ(itit61::kStreamTable[s].name, streams[s]);
  const rvm_stream_decl& inp = itit61::kStreamTable[itit61::kInp];
  EXPECT_EQ(inp.fields[0].value_count, 210);
  EXPECT_STREQ(inp.fields[0].value_names[76], "`");
  EXPECT_STREQ(inp.fields[0].value_names[84], "`");
  EXPECT_STREQ(inp.fields[0].value_names[97], "\xE0");
  EXPECT_STREQ(inp.fields[0].value_names[206], "\xB6");
  EXPECT_EQ(itit61::kStreamTable[itit61::kPhone].fields[0].value_count, 35);
  // The globals laid out, with the room the later stages have; the
  // module's own count of globals is 773.
  program_test::expect_globals_leave_room(Italian::manifest(), it, 773);
}

// Every row stands for a built rule: a rule the Italian bodies never call
// has no row, and a shared body's reader of another language is left out
// of the form the program binds, so no row is waiting to be written.
TEST(Record, EveryRowIsBuilt) {
  EXPECT_EQ(program_test::todo_rows(itit61::program_rules()), "");
}

TEST(Record, ThePackedDataStoreIsWhatTheDataTextsGive) {
  packed_data::expect_image_of_texts(itit61_data_files, itit61_data_image, "itit61.data", itit61::kStreams,
                                     &pv::text::narrow_to_cp1252);
}

// The text as the engine reads it: the section's phones and voices, and
// a module after the first contributes only its own section.
TEST(Record, TheConfigurationTextReadsAsTheItalianSection) {
  Italian::bind();
  const rvm_lang& it = rvm_lang_itit61;
  ASSERT_EQ(it.ini_size, 1961);
  EXPECT_EQ(it.ini_text[1959], 0xFF);
  EXPECT_EQ(it.ini_text[1960], 0);
  const std::vector<std::string> v = program_test::ini_items(it);
  ASSERT_EQ(v.size(), 6u + 3u + 8u + 30u + 1u);
  EXPECT_EQ(v[6], "\n\n\n\n[5.0]");
  EXPECT_EQ(v[7], "Path=spkitit61.syn");
  EXPECT_EQ(v[8], "Version=6.1");
  EXPECT_EQ(v[9], "Voice1=0 50 65 30 0 0 50 92");
  EXPECT_EQ(v[16], "Voice8=0 30 61 44 18 20 50 90");
  EXPECT_EQ(v[17], "Phoneme0=69 0 0 0 0 0 0 50 100 128 75 130 175 0 125");
  EXPECT_EQ(v[24], "Phoneme7=97 0 0 0 0 0 0 100 125 128 200 150 130 150 150");
  EXPECT_EQ(v[46], "Phoneme29=164 0 0 0 0 0 0 0 170 128 0 0 0 0 0");

  config_text::expect_engine_reads_section(it, 0x50000, "[5.0]", 30, 65, 18);
}

// The kernels' globals, bound by name: printed against where the Italian
// module keeps them, as the program lays its globals out in an order of
// its own.
TEST(Record, TheKernelLayoutsAreBoundByName) {
  Italian::bind();
  const rvm::KernelLayouts* bound = rvm::kernel_layouts(&rvm_lang_itit61);
  ASSERT_NE(bound, nullptr);
  EXPECT_TRUE(bound->bound);
  rvm::ReferenceLayouts italian{};
  ASSERT_TRUE(rvm::reference_layouts("itit", &italian));
  std::printf("itit61 layouts against the Italian module's: %s\n", rvm::layout_differences(*bound, italian).c_str());
  const rvm::Manifest& m = Italian::manifest();
  EXPECT_EQ(bound->segment.entry[4], static_cast<uint32_t>(rvm::global_offset(m, "af_track")));
  EXPECT_EQ(bound->input.entry[5], static_cast<uint32_t>(rvm::global_offset(m, "curr_lang")));
  EXPECT_EQ(bound->input_end, static_cast<uint32_t>(rvm::global_offset(m, "inp_end")));
}

// The roles the Italian stages and the shared bodies name otherwise are
// one global each.
TEST(Record, TheGlobalsAnswerToTheirAliases) {
  Italian::bind();
  const rvm::Manifest& m = Italian::manifest();
  const struct {
    const char* canonical;
    const char* alias;
  } cases[] = {{"current_language", "curr_lang"}, {"language_code_5", "italian"},
               {"language_code_5", "language_italian"}, {"tok_type", "token_kind"},
               {"chars_read", "input_char_count"}, {"left_end", "chart_start"},
               {"sent_end", "token_end"}, {"inp_end", "input_end"},
               {"phone_reg_count", "phoneme_counter"}, {"token_kind_slash", "tok_slash"},
               {"ordinal_form_7", "kind_money"}, {"dur_factor", "rate_stretch"}};
  for (const auto& c : cases) {
    EXPECT_NE(rvm::global_handle(m, c.canonical), -1) << c.canonical;
    EXPECT_EQ(rvm::global_handle(m, c.alias), rvm::global_handle(m, c.canonical)) << c.alias;
  }
}

using Tokens = program_test::ProgramOf<Italian>;

// A new character takes its five features from its name; whether it
// stands after a slash is not among them.
TEST_F(Tokens, TheCharactersFeatureRowsAreTheListsOnes) {
  const struct {
    const char* name;
    const char* letcase;
    const char* character_type;
    const char* letter_type;
    const char* accent;
    const char* phon_form;
  } inp[] = {{"e", "lower", "letter", "vow", "~yes", "e"},        {"E", "upper", "letter", "vow", "~yes", "E"},
             {"A", "upper", "letter", "vow", "~yes", "GAP"},      {"h", "lower", "letter", "con", "~yes", "GAP"},
             {"r", "lower", "letter", "con", "~yes", "r"},        {"R", "upper", "letter", "con", "~yes", "R"},
             {"y", "lower", "letter", "glid", "~yes", "y"},       {"Y", "upper", "letter", "glid", "~yes", "GAP"},
             {"\xE0", "lower", "letter", "vow", "yes", "GAP"},    {"\xE1", "lower", "letter", "vow", "~yes", "GAP"},
             {"\xD3", "upper", "letter", "vow", "yes", "GAP"},    {"\xF1", "lower", "letter", "con", "~yes", "GAP"},
             {"'", "undefined", "letter", "undefined", "~yes", "GAP"},
             {"\xA0", "undefined", "eow_dlmtr", "undefined", "~yes", "GAP"},
             {"\xBD", "undefined", "fraction", "undefined", "~yes", "GAP"},
             {"#", "undefined", "undefined", "undefined", "~yes", "GAP"},
             {"7", "undefined", "digit", "undefined", "~yes", "GAP"},
             {"?", "undefined", "punct", "undefined", "~yes", "GAP"}};
  for (const auto& c : inp) {
    const int v = value("inp", "name", c.name);
    ASSERT_GE(v, 0) << c.name;
    fresh_token("curr_char", v);
    EXPECT_EQ(var_value_name("curr_char", "inp", "letcase"), c.letcase) << c.name;
    EXPECT_EQ(var_value_name("curr_char", "inp", "character_type"), c.character_type) << c.name;
    EXPECT_EQ(var_value_name("curr_char", "inp", "letter_type"), c.letter_type) << c.name;
    EXPECT_EQ(var_value_name("curr_char", "inp", "accent"), c.accent) << c.name;
    EXPECT_EQ(var_value_name("curr_char", "inp", "phon_form"), c.phon_form) << c.name;
    EXPECT_EQ(var_value_name("curr_char", "inp", "afterslash"), "~yes") << c.name;
  }
  const rvm_stream_decl& s = itit61::kStreamTable[itit61::kInp];
  ASSERT_EQ(s.feature_row_size, 5);
  const auto* rows = static_cast<const unsigned char*>(s.feature_table);
  EXPECT_TRUE(std::equal(rows + 76 * 5, rows + 77 * 5, rows + 84 * 5));
}

// The phone rows as the module's table gives them; the tap and the trill
// part by manner and place.
TEST_F(Tokens, ThePhonesFeatureRowsAreTheModulesTable) {
  const rvm_stream_decl& s = itit61::kStreamTable[itit61::kPhone];
  ASSERT_EQ(s.feature_row_size, 8);
  const char* const columns[] = {"class", "voicing", "sonority", "manner_of_artic", "place_of_artic",
                                 "height", "backness", "tenseness"};
  const struct {
    const char* name;
    const char* features[8];
  } rows[] = {
      {"GAP", {"undefined", "~voic", "~son", "undefined", "undefined", "undefined", "undefined", "~tense"}},
      {"r", {"con", "voic", "~son", "tap", "ret", "undefined", "undefined", "~tense"}},
      {"R", {"con", "voic", "~son", "trill", "undefined", "undefined", "undefined", "~tense"}},
      {"L", {"con", "voic", "son", "liq", "pal", "undefined", "undefined", "~tense"}},
      {"T", {"con", "~voic", "~son", "affr", "alv", "undefined", "undefined", "~tense"}},
      {"y", {"con", "voic", "son", "glid", "pal", "undefined", "undefined", "~tense"}},
      {"E", {"vow", "voic", "son", "undefined", "undefined", "mid", "front", "~tense"}},
      {"a", {"vow", "voic", "son", "undefined", "undefined", "low", "cent", "~tense"}},
      {"c", {"vow", "voic", "son", "undefined", "undefined", "mid", "back", "~tense"}},
      {"#", {"undefined", "~voic", "~son", "undefined", "undefined", "undefined", "undefined", "~tense"}}};
  const auto* table = static_cast<const unsigned char*>(s.feature_table);
  for (const auto& row : rows) {
    const int v = value("phone", "name", row.name);
    ASSERT_GE(v, 0) << row.name;
    for (int c = 0; c < 8; ++c) {
      const int f = rvm::field_number(manifest(), "phone", columns[c]);
      EXPECT_STREQ(s.fields[f].value_names[table[v * 8 + c]], row.features[c]) << row.name << " " << columns[c];
    }
  }
}

// The instance keeps the program's dictionary file and twelve logical
// files, "sprout" the ninth.
TEST_F(Tokens, TheInstanceHasTheProgramsFiles) {
  const rvm_header* h = rvm::header(in_);
  EXPECT_STREQ(static_cast<const char*>(pvv::at(h->dictionary_name)), "ita.ddl");
  EXPECT_EQ(h->file_count, 12);
  EXPECT_EQ(vffind_lf(in_, "sprout"), 8);
}

}  // namespace
}  // namespace record_test
