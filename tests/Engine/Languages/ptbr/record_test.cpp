// The Brazilian Portuguese record: it binds as the engine binds it, with
// its identity, streams, feature rows, configuration text and the
// kernels' layouts; its declaration list names every hook the shared
// stages call.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Engine/Languages/ptbr/ptbr.h"
#include "Engine/Languages/ptbr/ptbr_program.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Text/cp1252.h"
#include "tests/Engine/Languages/common/config_text.h"
#include "tools/phones/phones.h"
#include "tests/Engine/Languages/common/packed_data.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/common/unbuilt_rules.h"

namespace record_test {
namespace {

using Portuguese = program_test::Of<0x70000>;

TEST(Record, TheProgramBindsWithItsIdentityAndRuleTable) {
  Portuguese::bind();
  const rvm_lang& pt = rvm_lang_ptbr;
  EXPECT_EQ(rvm_lang_by_id(0x70000), &pt);
  EXPECT_STREQ(pt.module_name, "ptbr");
  EXPECT_STREQ(pt.library_name, "Revedi Zivavi VUR");
  EXPECT_EQ(pt.instance_size, 4232);
  EXPECT_EQ(pt.rule_count, ptbr::program_rules().rule_count);
  // The hooks the shared stages call come first, in the shared drivers'
  // order (less those no body of the program calls, such as the Italian
  // proclitic's); the entry points follow the start-up hooks.
  const char* const hooks[] = {"tok_dict", "char_name", "abbr", "normalize_letters"};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(ptbr::rule_index(hooks[k]), k) << hooks[k];
  EXPECT_EQ(ptbr::rule_index("symbolic_rules"), 29);
  EXPECT_EQ(ptbr::rule_index("RvmProc_start"), ptbr::rule_index("set_lang_global_constants") + 1);
  for (const char* name : {"RvmProc_main", "RvmProc_registerLanguages", "register_por_phones", "init_rvm",
                           "reset_por_sent_vars", "init_por_vars", "init_por_word_vars", "print_prompt",
                           "word_level_rules", "get_number_info", "reset_enum_ptr", "insert_lang_large_number"})
    EXPECT_GE(ptbr::rule_index(name), 0) << name;
  // The stage blocks stand in their order: the text's rules before the
  // numbers', ..., the stress rules before the later issues' rules.
  const char* const blocks[] = {"pause_anno", "convert_por_digits_to_words", "identify_ordinal", "normalize_por_letters",
                                "generate_diaphones", "por_symbolic_rules", "create_syllables", "mark_word_categories"};
  for (int k = 1; k < 8; ++k)
    EXPECT_LT(ptbr::rule_index(blocks[k - 1]), ptbr::rule_index(blocks[k])) << blocks[k];
  const char* const streams[] = {"char_count", "inp", "word", "morph", "phone", "inton_phr", "klatt", "syllable", "Ms"};
  for (int s = 0; s < ptbr::kStreamCount; ++s) EXPECT_STREQ(ptbr::kStreamTable[s].name, streams[s]);
  const rvm_stream_decl& inp = ptbr::kStreamTable[ptbr::kInp];
  EXPECT_EQ(inp.fields[0].value_count, 210);
  EXPECT_STREQ(inp.fields[0].value_names[16], "h");
  EXPECT_STREQ(inp.fields[0].value_names[76], "`");
  EXPECT_STREQ(inp.fields[0].value_names[84], "\xFF");
  EXPECT_STREQ(inp.fields[0].value_names[206], "\xB6");
  const rvm_stream_decl& phone = ptbr::kStreamTable[ptbr::kPhone];
  EXPECT_EQ(phone.fields[0].value_count, 41);
  EXPECT_STREQ(phone.fields[0].value_names[21], "ly");
  EXPECT_STREQ(phone.fields[0].value_names[40], "#");
  // The record sizes of the nine streams, and the implied features a
  // character (4 bytes) and a phone (7) take from their names.
  const int records[] = {2, 6, 16, 1, 14, 10, 48, 2, 2};
  for (int s = 0; s < ptbr::kStreamCount; ++s) EXPECT_EQ(ptbr::kStreamTable[s].data_length, records[s]) << streams[s];
  EXPECT_EQ(inp.feature_length, 4);
  EXPECT_EQ(phone.feature_length, 7);
  // The globals laid out within the instance; the module's own count of
  // globals is 771.
  program_test::expect_globals_leave_room(Portuguese::manifest(), pt, 771);
}

// Every row stands for a built rule: a rule the Portuguese bodies never call
// has no row, and a shared body's reader of another language is left out
// of the form the program binds, so no row is waiting to be written.
TEST(Record, EveryRowIsBuilt) {
  EXPECT_EQ(program_test::todo_rows(ptbr::program_rules()), "");
}

TEST(Record, ThePackedDataStoreIsWhatTheDataTextsGive) {
  packed_data::expect_image_of_texts(ptbr_data_files, ptbr_data_image, "ptbr.data", ptbr::kStreams,
                                     &pv::text::narrow_to_cp1252);
}

// The text as the engine reads it: the section's phones and voices, and
// a module after the first contributes only its own section.
TEST(Record, TheConfigurationTextReadsAsThePortugueseSection) {
  Portuguese::bind();
  const rvm_lang& pt = rvm_lang_ptbr;
  ASSERT_EQ(pt.ini_size, 2280);
  EXPECT_EQ(pt.ini_text[2278], 0xFF);
  EXPECT_EQ(pt.ini_text[2279], 0);
  const std::vector<std::string> v = program_test::ini_items(pt);
  ASSERT_EQ(v.size(), 6u + 3u + 8u + 36u + 1u);
  EXPECT_EQ(v[6], "\n\n\n\n[7.0]");
  EXPECT_EQ(v[7], "Path=spkptbr.syn");
  EXPECT_EQ(v[8], "Version=6.1");
  EXPECT_EQ(v[9], "Voice1=0 50 65 30 0 0 50 92");
  EXPECT_EQ(v[16], "Voice8=0 30 61 44 18 20 50 90");
  EXPECT_EQ(v[17], "Phoneme0=69 0 0 0 0 0 0 50 100 128 75 130 175 0 125");
  EXPECT_EQ(v[46], "Phoneme29=164 0 0 0 0 0 0 0 170 128 0 0 0 0 0");
  EXPECT_EQ(v[47], "Phoneme30=108 121 0 0 0 0 0 25 150 128 50 130 130 0 255");
  EXPECT_EQ(v[52], "Phoneme35=117 126 0 0 0 0 0 25 0 130 90 60 60 0 255");

  config_text::expect_engine_reads_section(pt, 0x70000, "[7.0]", 36, 65, 18);
}

// The whole text, byte for byte (config_text::text_of says how it is
// laid out), with the 36 phoneme lines in the registration's order.
TEST(Record, TheConfigurationTextIsThePortugueseTextByteForByte) {
  Portuguese::bind();
  const std::vector<std::string> lines = {
      "\n\n\n\n[7.0]", "Path=spkptbr.syn", "Version=6.1", "Voice1=0 50 65 30 0 0 50 92",
      "Voice2=1 50 81 30 0 50 50 100", "Voice3=1 22 93 35 0 0 50 90", "Voice4=0 86 56 47 0 0 50 93",
      "Voice5=0 50 69 34 0 0 70 92", "Voice6=1 56 89 35 0 40 70 95", "Voice7=1 45 68 30 3 40 50 90",
      "Voice8=0 30 61 44 18 20 50 90"};
  // The registration table: the symbol's character codes, then the eight
  // attributes.
  const std::vector<std::string> phonemes = {
      "69 0 0 0 0 0 0 50 100 128 75 130 175 0 125",      "78 0 0 0 0 0 0 50 100 128 75 130 130 0 0",
      "82 0 0 0 0 0 0 50 100 128 75 130 130 0 0",        "83 0 0 0 0 0 0 75 125 128 100 130 130 0 200",
      "87 0 0 0 0 0 0 25 0 130 90 60 60 0 255",          "89 0 0 0 0 0 0 25 150 128 50 130 130 0 255",
      "90 0 0 0 0 0 0 75 125 128 100 130 130 0 200",     "97 0 0 0 0 0 0 100 125 128 200 150 130 150 150",
      "98 0 0 0 0 0 0 0 100 128 0 0 0 0 200",            "99 0 0 0 0 0 0 25 0 130 150 60 60 0 255",
      "100 0 0 0 0 0 0 75 150 128 50 130 130 255 0",     "101 0 0 0 0 0 0 50 100 128 75 130 175 0 255",
      "102 0 0 0 0 0 0 10 100 128 25 130 0 0 200",       "103 0 0 0 0 0 0 50 100 128 75 130 130 0 0",
      "105 0 0 0 0 0 0 25 150 128 50 130 130 0 255",     "107 0 0 0 0 0 0 50 100 128 75 130 130 0 0",
      "108 0 0 0 0 0 0 75 150 128 50 130 130 255 0",     "109 0 0 0 0 0 0 0 100 128 0 0 0 0 200",
      "110 0 0 0 0 0 0 75 150 128 50 130 130 255 0",     "111 0 0 0 0 0 0 25 0 130 130 60 60 0 255",
      "112 0 0 0 0 0 0 0 100 128 0 0 0 0 200",           "114 0 0 0 0 0 0 75 150 128 50 130 130 255 0",
      "115 0 0 0 0 0 0 50 100 128 75 130 130 150 0",     "116 0 0 0 0 0 0 75 150 128 50 130 130 255 0",
      "117 0 0 0 0 0 0 25 0 130 90 60 60 0 255",         "118 0 0 0 0 0 0 10 100 128 25 130 0 0 200",
      "119 0 0 0 0 0 0 25 0 130 90 60 60 0 255",         "121 0 0 0 0 0 0 25 150 128 50 130 130 0 255",
      "122 0 0 0 0 0 0 50 100 128 75 130 130 150 0",     "164 0 0 0 0 0 0 0 170 128 0 0 0 0 0",
      "108 121 0 0 0 0 0 25 150 128 50 130 130 0 255",   "97 126 0 0 0 0 0 100 125 128 200 150 130 150 150",
      "101 126 0 0 0 0 0 50 100 128 75 130 175 0 255",   "105 126 0 0 0 0 0 25 150 128 50 130 130 0 255",
      "111 126 0 0 0 0 0 25 0 130 130 60 60 0 255",      "117 126 0 0 0 0 0 25 0 130 90 60 60 0 255"};
  ASSERT_EQ(phonemes.size(), 36u);
  config_text::expect_text_is(rvm_lang_ptbr, config_text::text_of(lines, phonemes));
  EXPECT_EQ(rvm_lang_ptbr.ini_size, 2280);
}

// The kernels' globals, bound by name: printed against where the
// Portuguese module keeps them, as the program lays its globals out in an
// order of its own.
TEST(Record, TheKernelLayoutsAreBoundByName) {
  Portuguese::bind();
  const rvm::KernelLayouts* bound = rvm::kernel_layouts(&rvm_lang_ptbr);
  ASSERT_NE(bound, nullptr);
  EXPECT_TRUE(bound->bound);
  rvm::ReferenceLayouts portuguese{};
  ASSERT_TRUE(rvm::reference_layouts("ptbr", &portuguese));
  std::printf("ptbr layouts against the Portuguese module's: %s\n", rvm::layout_differences(*bound, portuguese).c_str());
  const rvm::Manifest& m = Portuguese::manifest();
  EXPECT_EQ(bound->segment.entry[4], static_cast<uint32_t>(rvm::global_offset(m, "af_track")));
  EXPECT_EQ(bound->input.entry[5], static_cast<uint32_t>(rvm::global_offset(m, "current_language")));
  EXPECT_EQ(bound->input_end, static_cast<uint32_t>(rvm::global_offset(m, "inp_insert_pt")));
}

// The roles the Portuguese rules and the shared bodies name otherwise are
// one global each.
TEST(Record, TheGlobalsAnswerToTheirAliases) {
  Portuguese::bind();
  const rvm::Manifest& m = Portuguese::manifest();
  const struct {
    const char* canonical;
    const char* alias;
  } cases[] = {{"current_language", "lang_in_force"},     {"current_language", "synth_mode"},
               {"language_code_7", "lang_portuguese"},    {"language_code_7", "lang_code_por"},
               {"language_code_7", "MODE_7"},             {"english_language", "MODE_1"},
               {"por_currency_code_a", "cur_9"},          {"por_currency_code_b", "cur_10"},
               {"phone_reg_count", "phoneme_number"},     {"number_kind", "number_mode"},
               {"gender", "number_gender"},               {"gender_fem", "gender_feminine"},
               {"suffix_count", "suffix_stripped"},       {"stress_syll_index", "stress_syll"},
               {"root_found", "dict_pron"},               {"null_ptr", "null_pointer"},
               {"shared_constant_b", "p2_break_min_tokens_after"},
               {"ordinal_form_5", "num_ordinal"},         {"default_word", "default_word_record"},
               {"cur_word", "word_template"},             {"speech_dur_pct", "duration_stretch"}};
  for (const auto& c : cases) {
    EXPECT_NE(rvm::global_handle(m, c.canonical), -1) << c.canonical;
    EXPECT_EQ(rvm::global_handle(m, c.alias), rvm::global_handle(m, c.canonical)) << c.alias;
  }
}

using Tokens = program_test::ProgramOf<Portuguese>;

// A new character takes its four features from its name; whether it
// stands after a slash is not among them. The acute and the circumflex
// are the written accents; the tilde and the crase's grave are none.
TEST_F(Tokens, TheCharactersFeatureRowsAreTheListsOnes) {
  const struct {
    const char* name;
    const char* letcase;
    const char* character_type;
    const char* letter_type;
    const char* accent;
  } inp[] = {{"e", "lower", "letter", "vow", "none"},           {"E", "upper", "letter", "vow", "none"},
             {"h", "lower", "letter", "con", "none"},           {"R", "upper", "letter", "con", "none"},
             {"y", "lower", "letter", "glid", "none"},          {"Y", "upper", "letter", "glid", "none"},
             {"\xE1", "lower", "letter", "vow", "acute"},       {"\xDA", "upper", "letter", "vow", "acute"},
             {"\xEA", "lower", "letter", "vow", "circ"},        {"\xD4", "upper", "letter", "vow", "circ"},
             {"\xE3", "lower", "letter", "vow", "none"},        {"\xE0", "lower", "letter", "vow", "none"},
             {"\xFC", "lower", "letter", "glid", "none"},       {"\xE7", "lower", "letter", "con", "none"},
             {"\xC7", "upper", "letter", "con", "none"},        {"\xFF", "lower", "letter", "vow", "none"},
             {"\xB4", "undefined", "undefined", "acute_acc", "acute"},
             {"'", "undefined", "letter", "undefined", "none"},
             {"\xA0", "undefined", "eow_dlmtr", "undefined", "none"},
             {"\xBD", "undefined", "fraction", "undefined", "none"},
             {"\xAA", "undefined", "undefined", "undefined", "none"},
             {"7", "undefined", "digit", "undefined", "none"},
             {"?", "undefined", "punct", "undefined", "none"}};
  for (const auto& c : inp) {
    const int v = value("inp", "name", c.name);
    ASSERT_GE(v, 0) << c.name;
    fresh_token("curr_char", v);
    EXPECT_EQ(var_value_name("curr_char", "inp", "letcase"), c.letcase) << c.name;
    EXPECT_EQ(var_value_name("curr_char", "inp", "character_type"), c.character_type) << c.name;
    EXPECT_EQ(var_value_name("curr_char", "inp", "letter_type"), c.letter_type) << c.name;
    EXPECT_EQ(var_value_name("curr_char", "inp", "accent"), c.accent) << c.name;
    EXPECT_EQ(var_value_name("curr_char", "inp", "afterslash"), "~yes") << c.name;
  }
}

// A phone's seven implied features, nasality among them: the glides are consonants, the nasal consonants no sonorants, the
// two r's have no manner; the nasal vowels and glides are nasalized.
TEST_F(Tokens, ThePhonesFeatureRowsAreTheModulesTable) {
  const char* const columns[] = {"class", "voicing", "sonority", "manner_of_artic", "place_of_artic", "backness",
                                 "nasality"};
  const struct {
    const char* name;
    const char* features[7];
  } rows[] = {{"GAP", {"undefined", "~voic", "~son", "undefined", "undefined", "undefined", "undefined"}},
              {"#", {"undefined", "~voic", "~son", "undefined", "undefined", "undefined", "undefined"}},
              {"C", {"con", "~voic", "~son", "affr", "pal", "undefined", "undefined"}},
              {"m", {"con", "voic", "~son", "nas", "lab", "undefined", "undefined"}},
              {"r", {"con", "voic", "~son", "undefined", "alv", "undefined", "undefined"}},
              {"R", {"con", "~voic", "~son", "undefined", "alv", "undefined", "undefined"}},
              {"ly", {"con", "voic", "son", "liq", "pal", "undefined", "undefined"}},
              {"L", {"con", "voic", "son", "liq", "vel", "undefined", "undefined"}},
              {"y", {"con", "voic", "son", "glid", "pal", "undefined", "undefined"}},
              {"W", {"con", "voic", "son", "glid", "lab", "undefined", "nasalized"}},
              {"M", {"con", "voic", "son", "glid", "undefined", "undefined", "nasalized"}},
              {"E", {"vow", "voic", "son", "undefined", "mid", "front", "oral"}},
              {"c", {"vow", "voic", "son", "undefined", "mid", "back", "oral"}},
              {"a", {"vow", "voic", "son", "undefined", "low", "cent", "oral"}},
              {"a~", {"vow", "voic", "son", "undefined", "low", "cent", "nasalized"}},
              {"i~", {"vow", "voic", "son", "undefined", "high", "front", "nasalized"}}};
  const rvm_stream_decl& s = ptbr::kStreamTable[ptbr::kPhone];
  ASSERT_EQ(s.feature_row_size, 7);
  const auto* table = static_cast<const unsigned char*>(s.feature_table);
  for (const auto& row : rows) {
    const int v = value("phone", "name", row.name);
    ASSERT_GE(v, 0) << row.name;
    for (int c = 0; c < 7; ++c) {
      const int f = rvm::field_number(manifest(), "phone", columns[c]);
      EXPECT_STREQ(s.fields[f].value_names[table[v * 7 + c]], row.features[c]) << row.name << " " << columns[c];
    }
  }
}

// The printout's IPA mapping, found by the program's folder, names every
// phone but GAP and the pause, and nothing else: the phones of two
// characters by the quoted symbols the printout writes for them.
TEST(Record, TheIpaMappingNamesEveryPhoneButGapAndThePause) {
  pv_phones::PhoneMap map;
  std::string error;
  ASSERT_EQ(pv_phones::program_phone_map("ptbr", "ptbr of Portuguese (Brazil)", &map, &error),
            pv_phones::MapStatus::found)
      << error;
  const rvm_stream_decl& phone = ptbr::kStreamTable[ptbr::kPhone];
  EXPECT_EQ(map.phones.size(), static_cast<std::size_t>(phone.fields[0].value_count - 2));
  for (int v = 0; v < phone.fields[0].value_count; ++v) {
    const std::string name = phone.fields[0].value_names[v];
    const std::string symbol = name.size() == 2 ? "'" + name + "'" : name;
    EXPECT_EQ(map.ipa(symbol) != nullptr, name != "GAP" && name != "#") << name;
  }
  EXPECT_EQ(*map.ipa("C"), "tʃ");
  EXPECT_EQ(*map.ipa("'ly'"), "ʎ");
  EXPECT_EQ(*map.ipa("'a~'"), "ɐ̃");
}

// The instance keeps the program's dictionary file and twelve logical
// files, "sprout" the ninth.
TEST_F(Tokens, TheInstanceHasTheProgramsFiles) {
  const rvm_header* h = rvm::header(in_);
  EXPECT_STREQ(static_cast<const char*>(pvv::at(h->dictionary_name)), "ptb.ddl");
  EXPECT_EQ(h->file_count, 12);
  EXPECT_EQ(vffind_lf(in_, "sprout"), 8);
}

}  // namespace
}  // namespace record_test
