// The French record: it binds as the engine binds it, with its identity,
// streams, feature rows, configuration text and the frication wrapper's
// layout, and its declaration list names the rules of every French stage,
// each bound or a counted todo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Engine/Languages/frfr61/frfr61.h"
#include "Engine/Languages/frfr61/frfr61_program.h"
#include "Engine/Runtime/io/rvm_ini.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/io/rvm_print.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Services/registry.h"
#include "Engine/Services/voices.h"
#include "Engine/Text/cp1252.h"
#include "tests/Engine/Languages/common/config_text.h"
#include "tests/Engine/Languages/common/packed_data.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace {

using French = program_test::Of<0x30000>;

TEST(Record, TheProgramBindsWithItsIdentityAndRuleTable) {
  French::bind();
  const rvm_lang& fr = rvm_lang_frfr61;
  EXPECT_EQ(rvm_lang_by_id(0x30000), &fr);
  EXPECT_STREQ(fr.module_name, "frfr61");
  EXPECT_STREQ(fr.library_name, "Zorovu Zevudo FRA");
  EXPECT_EQ(fr.instance_size, 4464);
  EXPECT_EQ(fr.rule_count, frfr61::program_rules().rule_count);
  // Bound eighth, after Mexican Spanish.
  EXPECT_EQ(rvm::kBindingOrder[7], 0x30000);
  EXPECT_EQ(rvm::kBindingOrder[6], 0x20001);
  // The entry points, the rule only the record reaches, and rules of every
  // stage the French text issue builds are rows of the table.
  for (const char* name : {"RvmProc_start", "RvmProc_main", "RvmProc_registerLanguages", "register_fren_phones",
                           "run_text_module", "print_fren_SPR", "pause_anno", "handle_SPR", "normalize_text",
                           "fren_tok_dict", "fren_char_name", "is_pathname", "fren_abbr", "convert_fren_teens",
                           "convert_roman_nums", "convert_fren_date", "convert_fren_time",
                           "convert_NA_phone_number", "fren_legal_word_final_cons", "convert_fren_monetary_exp"})
    EXPECT_GE(frfr61::rule_index(name), 0) << name;
  const char* const streams[] = {"char_count", "inp", "phone", "morph", "word", "inton_phr", "klatt", "syllable", "Ms"};
  for (int s = 0; s < frfr61::kStreamCount; ++s) EXPECT_STREQ(frfr61::kStreamTable[s].name, streams[s]);
  const rvm_stream_decl& inp = frfr61::kStreamTable[frfr61::kInp];
  EXPECT_EQ(inp.fields[0].value_count, 210);
  EXPECT_STREQ(inp.fields[0].value_names[76], "`");
  EXPECT_STREQ(inp.fields[0].value_names[84], "`");
  EXPECT_STREQ(inp.fields[0].value_names[116], "\xDA");
  for (int v = 0; v < inp.fields[0].value_count; ++v) {
    EXPECT_STRNE(inp.fields[0].value_names[v], "\x91") << "the typographic quotes are no characters of the list";
    EXPECT_STRNE(inp.fields[0].value_names[v], "\x92");
  }
  EXPECT_EQ(frfr61::kStreamTable[frfr61::kPhone].fields[0].value_count, 49);
  // The globals laid out, with the room the later stages have; the
  // module's own count of globals is 805.
  program_test::expect_globals_leave_room(French::manifest(), fr, 805);
}

TEST(Record, ThePackedDataStoreIsWhatTheDataTextsGive) {
  // The texts are UTF-8, the store Windows-1252, as the packer narrows them.
  packed_data::expect_image_of_texts(frfr61_data_files, frfr61_data_image, "frfr61.data", frfr61::kStreams,
                                     &pv::text::narrow_to_cp1252);
}

// The text as the engine reads it: the section's phones and voices.
TEST(Record, TheConfigurationTextReadsAsTheFrenchSection) {
  French::bind();
  const rvm_lang& fr = rvm_lang_frfr61;
  ASSERT_EQ(fr.ini_size, 2288);
  EXPECT_EQ(fr.ini_text[2286], 0xFF);
  EXPECT_EQ(fr.ini_text[2287], 0);
  const std::vector<std::string> v = program_test::ini_items(fr);
  ASSERT_EQ(v.size(), 6u + 3u + 8u + 36u + 1u);
  EXPECT_EQ(v[6], "\n\n\n\n[3.0]");
  EXPECT_EQ(v[7], "Path=spkfrfr61.syn");
  EXPECT_EQ(v[8], "Version=6.1");
  EXPECT_EQ(v[9], "Voice1=0 50 69 30 0 0 50 92");
  EXPECT_EQ(v[16], "Voice8=0 30 61 44 18 20 50 90");
  EXPECT_EQ(v[17], "Phoneme0=69 0 0 0 0 0 0 50 100 128 75 130 175 0 125");
  EXPECT_EQ(v[45], "Phoneme28=164 0 0 0 0 0 0 0 170 128 0 0 0 0 0");
  EXPECT_EQ(v[52], "Phoneme35=111 126 0 0 0 0 0 25 0 130 130 60 60 0 255");

  // The reader stops at 0xFF.
  config_text::expect_engine_reads_section(fr, 0x30000, "[3.0]", 36, 69, 18, [](eng_registry* reg, lang_id* french) {
    const uint32_t nj = ph_getPhoneme(reg, french, ph_code(phoneme_entry{{110, 106, 0, 0}, {}, 0, 0, {}}));
    ASSERT_NE(nj, 0u);
    EXPECT_EQ(static_cast<const phoneme_entry*>(pvv::at(nj))->more[7], 200);
  });
}

// The frication wrapper's globals, bound by name, against where the French
// module keeps them: printed, as the program lays its globals out in an
// order of its own (the table of programs holds the shape to the
// module's).
TEST(Record, TheFricationLayoutIsBoundByName) {
  French::bind();
  const rvm::KernelLayouts* bound = rvm::kernel_layouts(&rvm_lang_frfr61);
  ASSERT_NE(bound, nullptr);
  EXPECT_TRUE(bound->bound);
  rvm::ReferenceLayouts french{};
  ASSERT_TRUE(rvm::reference_layouts("frfr", &french));
  std::printf("frfr61 layout against the French module's: %s\n", rvm::layout_differences(*bound, french).c_str());
  const rvm::Manifest& m = French::manifest();
  EXPECT_EQ(bound->segment.entry[4], static_cast<uint32_t>(rvm::global_offset(m, "af_track")));
  EXPECT_EQ(bound->segment.entry[7], static_cast<uint32_t>(rvm::global_offset(m, "fric_ref_position")));
  EXPECT_EQ(bound->segment.entry[8], static_cast<uint32_t>(rvm::global_offset(m, "fric_point_time")));
}

// The counting kernels the text stage binds read their state through the
// input layout: every entry names its French global (an unnamed entry
// would be read at the first global, a pointer the rules have set to
// anything).
TEST(Record, TheInputCountersFindTheirGlobalsByName) {
  French::bind();
  const rvm::KernelLayouts* bound = rvm::kernel_layouts(&rvm_lang_frfr61);
  ASSERT_NE(bound, nullptr);
  const rvm::Manifest& m = French::manifest();
  const char* names[] = {"char_count_start", "normalized_count_origin", "chart_char_count",
                         "normalized_char_count", "language_code_2", "current_language",
                         "shared_constant_a", "shared_constant_b", "language_code_6"};
  for (int e = 0; e < 9; ++e) {
    ASSERT_GE(rvm::global_offset(m, names[e]), 0) << names[e];
    EXPECT_EQ(bound->input.entry[e], static_cast<uint32_t>(rvm::global_offset(m, names[e]))) << names[e];
  }
  EXPECT_EQ(bound->input_end, static_cast<uint32_t>(rvm::global_offset(m, "input_end")));
}

// The roles the French stages name otherwise are one global each.
TEST(Record, TheGlobalsAnswerToTheirAliases) {
  French::bind();
  const rvm::Manifest& m = French::manifest();
  const struct {
    const char* canonical;
    const char* alias;
  } cases[] = {{"language", "curr_lang"},          {"language", "lang_id"},
               {"dialect", "fren_dialect"},        {"dialect", "curr_dialect"},
               {"dialect", "dialect_id"},          {"dialect_france", "dialect_stanfren"},
               {"dialect_france", "stanfren_dialect"}, {"dialect_france", "dialect_standard"},
               {"dialect_canada", "dialect_canfren"}, {"dialect_canada", "dialect_canadian"},
               {"phoneme_count", "phone_count"},   {"phoneme_count", "phoneme_number"},
               {"token_kind", "token_type"},       {"number_kind", "num_reading"},
               {"digit_count", "num_digits"},      {"null_ptr", "null_word_ptr"},
               {"language_code_3", "lang_french"}, {"voice_1_1", "voice_params"},
               {"rate_stretch", "duration_stretch"}};
  for (const auto& c : cases) {
    EXPECT_NE(rvm::global_handle(m, c.canonical), -1) << c.canonical;
    EXPECT_EQ(rvm::global_handle(m, c.alias), rvm::global_handle(m, c.canonical)) << c.alias;
  }
}

class Tokens : public program_test::ProgramOf<French> {
 protected:
  // A new token of a stream in a token variable global, named value.
  void fresh(const char* global, int value) {
    rvm::LangScope scope(program_->lang);
    settvar_i(in_, rvm::global_value(in_, handle(global)), value);
  }
  std::string feature(const char* global, const char* s, const char* field) {
    const int f = rvm::field_number(manifest(), s, field);
    return streams()[stream(s)].fields[f].value_names[var_field(global, s, field)];
  }
};

// A new character takes its four features from its name.
TEST_F(Tokens, TheCharactersFeatureRowsAreTheListsOnes) {
  const struct {
    const char* name;
    const char* letcase;
    const char* character_type;
    const char* letter_type;
    const char* accent;
  } inp[] = {{"\xE9", "lower", "letter", "vow", "acute"},      {"\xC8", "upper", "letter", "vow", "grave"},
             {"\xEE", "lower", "letter", "vow", "circ"},       {"\xCB", "upper", "letter", "vow", "trema"},
             {"\xDA", "upper", "letter", "vow", "undefined"},  {"\xE7", "lower", "letter", "con", "undefined"},
             {"\x9C", "lower", "letter", "vow", "undefined"},  {"y", "lower", "letter", "glid", "undefined"},
             {"'", "undefined", "letter", "undefined", "undefined"},
             {"\xA0", "undefined", "eow_dlmtr", "undefined", "undefined"},
             {"\xBD", "undefined", "fraction", "undefined", "undefined"},
             {"#", "undefined", "undefined", "undefined", "undefined"},
             {"7", "undefined", "digit", "undefined", "undefined"},
             {",", "undefined", "punct", "undefined", "undefined"}};
  for (const auto& c : inp) {
    const int v = value("inp", "name", c.name);
    ASSERT_GE(v, 0) << c.name;
    fresh("inp_var", v);
    EXPECT_EQ(feature("inp_var", "inp", "letcase"), c.letcase) << c.name;
    EXPECT_EQ(feature("inp_var", "inp", "character_type"), c.character_type) << c.name;
    EXPECT_EQ(feature("inp_var", "inp", "letter_type"), c.letter_type) << c.name;
    EXPECT_EQ(feature("inp_var", "inp", "accent"), c.accent) << c.name;
  }
  // The second backquote has the first's row.
  const rvm_stream_decl& s = frfr61::kStreamTable[frfr61::kInp];
  const auto* rows = static_cast<const unsigned char*>(s.feature_table);
  EXPECT_TRUE(std::equal(rows + 76 * 4, rows + 77 * 4, rows + 84 * 4));
}

// The phone rows, value by value as the module's table gives them: ten
// features, then two bytes that are 0 in every row.
TEST_F(Tokens, ThePhonesFeatureRowsAreTheModulesTable) {
  const rvm_stream_decl& s = frfr61::kStreamTable[frfr61::kPhone];
  ASSERT_EQ(s.feature_row_size, 12);
  const char* const columns[] = {"class",  "voicing",  "sonority",  "manner_of_artic", "place_of_artic",
                                 "height", "backness", "tenseness", "rounded",         "nasality"};
  const struct {
    const char* name;
    const char* features[10];
  } rows[] = {
      {"GAP", {"undefined", "~voic", "~son", "undefined", "undefined", "undefined", "undefined", "~tense", "undefined", "undefined"}},
      {"nj", {"con", "voic", "~son", "nas", "pal", "undefined", "undefined", "~tense", "undefined", "undefined"}},
      {"N", {"glide", "voic", "son", "undefined", "undefined", "undefined", "undefined", "~tense", "undefined", "nasalized"}},
      {"r", {"con", "voic", "~son", "fric", "uvu", "undefined", "undefined", "~tense", "undefined", "undefined"}},
      {"l", {"con", "voic", "son", "liq", "alv", "undefined", "undefined", "~tense", "undefined", "undefined"}},
      {"D", {"con", "voic", "~son", "affr", "intd", "undefined", "undefined", "~tense", "undefined", "undefined"}},
      {"H", {"glide", "voic", "son", "glid", "pal", "high", "front", "tense", "round", "undefined"}},
      {"c", {"vow", "voic", "son", "undefined", "undefined", "mid", "back", "~tense", "round", "oral"}},
      {"a~", {"vow", "voic", "son", "undefined", "undefined", "low", "back", "~tense", "unround", "nasalized"}},
      {"OE~", {"vow", "voic", "son", "undefined", "undefined", "mid", "front", "~tense", "undefined", "nasalized"}},
      {"x", {"vow", "voic", "son", "undefined", "undefined", "mid", "cent", "~tense", "undefined", "oral"}},
      {"#", {"undefined", "~voic", "~son", "undefined", "undefined", "undefined", "undefined", "~tense", "undefined", "undefined"}}};
  const auto* table = static_cast<const unsigned char*>(s.feature_table);
  for (const auto& row : rows) {
    const int v = value("phone", "name", row.name);
    ASSERT_GE(v, 0) << row.name;
    for (int c = 0; c < 10; ++c) {
      const int f = rvm::field_number(manifest(), "phone", columns[c]);
      EXPECT_STREQ(s.fields[f].value_names[table[v * 12 + c]], row.features[c]) << row.name << " " << columns[c];
    }
  }
  for (int v = 0; v < 49; ++v) EXPECT_EQ(table[v * 12 + 10] | table[v * 12 + 11], 0) << v;
}

// A byte of the text is read as the first value that bears its name: the
// backquote as 76, not 84.
TEST_F(Tokens, TheBackquoteIsReadAsItsFirstValue) {
  write_input("`\xE9");
  rvm::LangScope scope(program_->lang);
  void* var = rvm::global_value(in_, handle("inp_var"));
  ASSERT_EQ(read_tvar(in_, vffind_lf(in_, "wordsin"), var), 0);
  EXPECT_EQ(var_field("inp_var", "inp", "name"), 76);
  ASSERT_EQ(read_tvar(in_, vffind_lf(in_, "wordsin"), var), 0);
  EXPECT_EQ(var_field("inp_var", "inp", "name"), value("inp", "name", "\xE9"));
}

// The instance keeps the program's dictionary file and twelve logical
// files, "sprout" the ninth; the feature rows are 4 and 12 bytes.
TEST_F(Tokens, TheInstanceHasTheProgramsFilesAndFeatureSizes) {
  const rvm_header* h = rvm::header(in_);
  EXPECT_STREQ(static_cast<const char*>(pvv::at(h->dictionary_name)), "fra.ddl");
  EXPECT_EQ(h->file_count, 12);
  EXPECT_EQ(vffind_lf(in_, "wordsin"), 6);
  EXPECT_EQ(vffind_lf(in_, "sprout"), 8);
  EXPECT_EQ(vffind_lf(in_, "errorout"), 11);
  EXPECT_EQ(frfr61::kStreamTable[frfr61::kInp].feature_row_size, 4);
  EXPECT_EQ(frfr61::kStreamTable[frfr61::kPhone].feature_row_size, 12);
}

}  // namespace
