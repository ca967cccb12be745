// The Finnish record: it binds as the engine binds it, with its identity,
// streams, feature rows, configuration text and the kernels' layouts; its
// declaration list names every hook the shared stages call.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Engine/Languages/fifi/fifi.h"
#include "Engine/Languages/fifi/fifi_program.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Text/cp1252.h"
#include "tests/Engine/Languages/common/config_text.h"
#include "tests/Engine/Languages/common/packed_data.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace record_test {
namespace {

using Finnish = program_test::Of<0x90000>;

TEST(Record, TheProgramBindsWithItsIdentityAndRuleTable) {
  Finnish::bind();
  const rvm_lang& fi = rvm_lang_fifi;
  EXPECT_EQ(rvm_lang_by_id(0x90000), &fi);
  EXPECT_STREQ(fi.module_name, "fifi");
  EXPECT_STREQ(fi.library_name, "Zorovu Zevudo FIN");
  EXPECT_EQ(fi.instance_size, 4356);
  EXPECT_EQ(fi.rule_count, fifi::program_rules().rule_count);
  // The hooks the shared stages call come first, in the shared drivers'
  // order (less those no body of the program calls, such as the Italian
  // proclitic's); the entry points follow the start-up hooks.
  const char* const hooks[] = {"tok_dict", "char_name", "abbr", "normalize_letters"};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(fifi::rule_index(hooks[k]), k) << hooks[k];
  EXPECT_EQ(fifi::rule_index("RvmProc_start"), fifi::rule_index("set_lang_global_constants") + 1);
  for (const char* name : {"RvmProc_main", "RvmProc_registerLanguages", "register_fin_phones", "init_rvm",
                           "reset_fin_sent_vars", "init_fin_vars", "reset_token_vars", "init_fin_textnorm_vars",
                           "init_case_and_grade", "init_word"})
    EXPECT_GE(fifi::rule_index(name), 0) << name;
  // The Finnish stage blocks stand in their order: the text's rules before
  // the letters', the amounts', the numbers', then the word stage's and
  // the later issues' rules.
  const char* const blocks[] = {"fin_tok_dict", "fin_abbr", "fin_monetary_exp", "convert_fin_digits",
                                "mark_word_categories"};
  for (int k = 0; k < 5; ++k) EXPECT_GE(fifi::rule_index(blocks[k]), 0) << blocks[k];
  for (int k = 1; k < 4; ++k)
    EXPECT_LT(fifi::rule_index(blocks[k - 1]), fifi::rule_index(blocks[k])) << blocks[k];
  const char* const streams[] = {"char_count", "inp", "phone", "morph", "word", "inton_phr", "klatt", "syllable", "Ms"};
  for (int s = 0; s < fifi::kStreamCount; ++s) EXPECT_STREQ(fifi::kStreamTable[s].name, streams[s]);
  const rvm_stream_decl& inp = fifi::kStreamTable[fifi::kInp];
  EXPECT_EQ(inp.fields[0].value_count, 210);
  EXPECT_STREQ(inp.fields[0].value_names[6], "y");
  EXPECT_STREQ(inp.fields[0].value_names[13], "b");
  EXPECT_STREQ(inp.fields[0].value_names[72], " ");
  EXPECT_STREQ(inp.fields[0].value_names[76], "`");
  EXPECT_STREQ(inp.fields[0].value_names[84], "`");
  EXPECT_STREQ(inp.fields[0].value_names[96], "\"");
  EXPECT_STREQ(inp.fields[0].value_names[161], "\xDE");
  EXPECT_STREQ(inp.fields[0].value_names[162], "\x80");
  EXPECT_STREQ(inp.fields[0].value_names[206], "\xB6");
  const rvm_stream_decl& phone = fifi::kStreamTable[fifi::kPhone];
  EXPECT_EQ(phone.fields[0].value_count, 37);
  EXPECT_STREQ(phone.fields[0].value_names[18], "G");
  EXPECT_STREQ(phone.fields[0].value_names[35], "ao");
  EXPECT_STREQ(phone.fields[0].value_names[36], "#");
  // The record sizes of the nine streams, and the implied features a
  // character (3 bytes) and a phone (7) take from their names.
  const int records[] = {2, 5, 16, 2, 12, 10, 48, 2, 2};
  for (int s = 0; s < fifi::kStreamCount; ++s) EXPECT_EQ(fifi::kStreamTable[s].data_length, records[s]) << streams[s];
  EXPECT_EQ(inp.feature_length, 3);
  EXPECT_EQ(phone.feature_length, 7);
  // The globals laid out within the instance; the module's own count of
  // globals is 801.
  program_test::expect_globals_leave_room(Finnish::manifest(), fi, 801);
}

TEST(Record, ThePackedDataStoreIsWhatTheDataTextsGive) {
  packed_data::expect_image_of_texts(fifi_data_files, fifi_data_image, "fifi.data", fifi::kStreams,
                                     &pv::text::narrow_to_cp1252);
}

// The text as the engine reads it, 2,112 bytes: the section's phones and
// voices, and a module after the first contributes only its own section.
TEST(Record, TheConfigurationTextReadsAsTheFinnishSection) {
  Finnish::bind();
  const rvm_lang& fi = rvm_lang_fifi;
  ASSERT_EQ(fi.ini_size, 2112);
  EXPECT_EQ(fi.ini_text[2110], 0xFF);
  EXPECT_EQ(fi.ini_text[2111], 0);
  const std::vector<std::string> v = program_test::ini_items(fi);
  ASSERT_EQ(v.size(), 6u + 3u + 8u + 33u + 1u);
  EXPECT_EQ(v[0], "[LanguageIndependent]");
  EXPECT_EQ(v[5], "LogLevel=4");
  EXPECT_EQ(v[6], "\n\n\n\n[9.0]");
  EXPECT_EQ(v[7], "Path=spkfifi.syn");
  EXPECT_EQ(v[8], "Version=6.1");
  EXPECT_EQ(v[9], "Voice1=0 50 65 30 0 0 50 92");
  EXPECT_EQ(v[12], "Voice4=0 86 56 47 0 0 50 93");
  EXPECT_EQ(v[16], "Voice8=0 30 61 44 18 20 50 90");
  EXPECT_EQ(v[17], "Phoneme0=65 0 0 0 0 0 0 100 125 128 200 150 130 150 150");
  EXPECT_EQ(v[21], "Phoneme4=82 0 0 0 0 0 0 50 75 128 100 150 130 0 200");
  EXPECT_EQ(v[48], "Phoneme31=97 111 0 0 0 0 0 100 125 128 200 150 130 150 150");
  EXPECT_EQ(v[49], "Phoneme32=164 0 0 0 0 0 0 0 170 128 0 0 0 0 0");

  config_text::expect_engine_reads_section(fi, 0x90000, "[9.0]", 33, 65, 18);
}

// The whole text, byte for byte (config_text::text_of says how it is laid
// out), with the 33 phoneme lines in the registration's order: the single
// characters' codes, ao's two, and code 164.
TEST(Record, TheConfigurationTextIsTheFinnishTextByteForByte) {
  Finnish::bind();
  const std::vector<std::string> lines = {
      "\n\n\n\n[9.0]", "Path=spkfifi.syn", "Version=6.1", "Voice1=0 50 65 30 0 0 50 92",
      "Voice2=1 50 81 30 0 50 50 100", "Voice3=1 22 93 35 0 0 50 90", "Voice4=0 86 56 47 0 0 50 93",
      "Voice5=0 50 69 34 0 0 70 92", "Voice6=1 56 89 35 0 40 70 95", "Voice7=1 45 68 30 3 40 50 90",
      "Voice8=0 30 61 44 18 20 50 90"};
  const struct {
    const char* codes;
    const char* values;
  } rows[] = {{"65", "100 125 128 200 150 130 150 150"}, {"71", "50 100 128 75 130 130 0 0"},
              {"73", "50 100 128 50 130 175 0 125"},     {"79", "25 0 130 150 60 60 0 255"},
              {"82", "50 75 128 100 150 130 0 200"},     {"83", "75 125 128 100 130 130 0 200"},
              {"85", "25 0 130 90 60 60 0 255"},         {"89", "25 0 130 90 60 60 0 255"},
              {"90", "75 125 128 100 130 130 0 200"},    {"97", "100 125 128 200 150 130 150 150"},
              {"98", "0 100 128 0 0 0 0 200"},           {"100", "75 150 128 50 130 130 255 0"},
              {"101", "50 100 128 75 130 175 0 255"},    {"102", "10 100 128 25 130 0 0 200"},
              {"103", "50 100 128 75 130 130 0 0"},      {"105", "25 150 128 50 130 130 0 255"},
              {"106", "25 150 128 50 130 130 0 255"},    {"107", "50 100 128 75 130 130 0 0"},
              {"108", "75 150 128 50 130 130 255 0"},    {"109", "0 100 128 0 0 0 0 200"},
              {"110", "75 150 128 50 130 130 255 0"},    {"111", "25 0 130 130 60 60 0 255"},
              {"112", "0 100 128 0 0 0 0 200"},          {"114", "25 150 128 50 130 130 0 255"},
              {"115", "50 100 128 75 130 130 150 0"},    {"116", "75 150 128 50 130 130 255 0"},
              {"117", "25 0 130 90 60 60 0 255"},        {"118", "10 100 128 25 130 0 0 200"},
              {"119", "25 0 130 90 60 60 0 255"},        {"121", "25 0 130 90 60 60 0 255"},
              {"122", "50 100 128 75 130 130 150 0"},    {"97 111", "100 125 128 200 150 130 150 150"},
              {"164", "0 170 128 0 0 0 0 0"}};
  std::vector<std::string> phonemes;
  for (const auto& row : rows) {
    // The name's codes fill seven places, the unused ones 0.
    std::string codes = row.codes;
    const int named = 1 + static_cast<int>(std::count(codes.begin(), codes.end(), ' '));
    for (int k = named; k < 7; ++k) codes += " 0";
    phonemes.push_back(codes + " " + row.values);
  }
  ASSERT_EQ(phonemes.size(), 33u);
  config_text::expect_text_is(rvm_lang_fifi, config_text::text_of(lines, phonemes));
}

// The kernels' globals, bound by name: printed against where the Finnish
// module keeps them, as the program lays its globals out in an order of
// its own.
TEST(Record, TheKernelLayoutsAreBoundByName) {
  Finnish::bind();
  const rvm::KernelLayouts* bound = rvm::kernel_layouts(&rvm_lang_fifi);
  ASSERT_NE(bound, nullptr);
  EXPECT_TRUE(bound->bound);
  rvm::ReferenceLayouts finnish{};
  ASSERT_TRUE(rvm::reference_layouts("fifi", &finnish));
  std::printf("fifi layouts against the Finnish module's: %s\n", rvm::layout_differences(*bound, finnish).c_str());
  const rvm::Manifest& m = Finnish::manifest();
  EXPECT_EQ(bound->segment.entry[4], static_cast<uint32_t>(rvm::global_offset(m, "af_track")));
  EXPECT_EQ(bound->input.entry[5], static_cast<uint32_t>(rvm::global_offset(m, "current_language")));
  EXPECT_EQ(bound->input_end, static_cast<uint32_t>(rvm::global_offset(m, "input_end")));
}

// The roles the Finnish rules and the shared bodies name otherwise are
// one global each.
TEST(Record, TheGlobalsAnswerToTheirAliases) {
  Finnish::bind();
  const rvm::Manifest& m = Finnish::manifest();
  const struct {
    const char* canonical;
    const char* alias;
  } cases[] = {{"current_language", "language"},
               {"current_language", "lang_dialect"},
               {"language_code_9", "finnish_language"},
               {"language_code_9", "lang_finnish"},
               {"language_code_9", "fin_dialect"},
               {"language_code_3", "french_language"},
               {"shared_constant_a", "prio2_min_tokens_before"},
               {"shared_constant_b", "prio2_min_tokens_after"},
               {"shared_constant_sum", "prio2_min_span"},
               {"phoneme_count", "phoneme_counter"},
               {"null_pointer", "null_ptr"},
               {"word_template", "word_var"},
               {"default_word_template", "default_word_record"},
               {"default_phrase_record", "phr_var_2"},
               {"default_noncomma_phrase_record", "phr_var"}};
  for (const auto& c : cases) {
    EXPECT_NE(rvm::global_handle(m, c.canonical), -1) << c.canonical;
    EXPECT_EQ(rvm::global_handle(m, c.alias), rvm::global_handle(m, c.canonical)) << c.alias;
  }
}

class Tokens : public program_test::ProgramOf<Finnish> {
 protected:
  std::string feature(const char* global, const char* s, const char* field) {
    const int f = rvm::field_number(manifest(), s, field);
    return streams()[stream(s)].fields[f].value_names[var_field(global, s, field)];
  }
};

// A new character takes its three features from its name; whether it
// stands after a slash is not among them. Both backquotes are characters
// of no kind; y is a vowel, the sharp s a letter of no kind, the thorn no
// letter.
TEST_F(Tokens, TheCharactersFeatureRowsAreTheListsOnes) {
  const struct {
    int value;
    const char* letcase;
    const char* character_type;
    const char* letter_type;
  } inp[] = {{1, "lower", "letter", "vow"},         {6, "lower", "letter", "vow"},
             {12, "upper", "letter", "vow"},        {13, "lower", "letter", "con"},
             {52, "upper", "letter", "con"},        {57, "undefined", "digit", "undefined"},
             {63, "undefined", "eow_dlmtr", "undefined"},
             {66, "undefined", "punct", "undefined"},
             {72, "undefined", "eow_dlmtr", "undefined"},
             {73, "undefined", "letter", "undefined"},
             {76, "undefined", "undefined", "undefined"},
             {84, "undefined", "undefined", "undefined"},
             {85, "undefined", "undefined", "undefined"},
             {131, "lower", "letter", "vow"},       {142, "upper", "letter", "vow"},
             {151, "lower", "letter", "con"},       {158, "upper", "letter", "con"},
             {159, "lower", "letter", "undefined"}, {160, "lower", "undefined", "undefined"},
             {161, "upper", "undefined", "undefined"},
             {162, "undefined", "undefined", "undefined"},
             {175, "undefined", "fraction", "undefined"},
             {196, "undefined", "eow_dlmtr", "undefined"},
             {202, "undefined", "eow_dlmtr", "undefined"}};
  for (const auto& c : inp) {
    fresh_token("curr_char", c.value);
    EXPECT_EQ(feature("curr_char", "inp", "letcase"), c.letcase) << c.value;
    EXPECT_EQ(feature("curr_char", "inp", "character_type"), c.character_type) << c.value;
    EXPECT_EQ(feature("curr_char", "inp", "letter_type"), c.letter_type) << c.value;
    EXPECT_EQ(feature("curr_char", "inp", "afterslash"), "~yes") << c.value;
  }
}

// A phone's seven implied features, rounding among them: I, Y and U are
// glides without a rule saying so, w a back round consonant; the nasals
// and the r's are no sonorants, l and j are. A fresh phone is short.
TEST_F(Tokens, ThePhonesFeatureRowsAreTheModulesTable) {
  const char* const columns[] = {"class", "voicing", "sonority", "manner_of_artic", "place_of_artic", "backness",
                                 "rounding"};
  const struct {
    const char* name;
    const char* features[7];
  } rows[] = {{"GAP", {"undefined", "~voic", "~son", "undefined", "undefined", "undefined", "~round"}},
              {"#", {"undefined", "~voic", "~son", "undefined", "undefined", "undefined", "~round"}},
              {"k", {"con", "~voic", "~son", "stop", "vel", "undefined", "~round"}},
              {"d", {"con", "voic", "~son", "stop", "alv", "undefined", "~round"}},
              {"v", {"con", "voic", "~son", "fric", "lab", "undefined", "~round"}},
              {"S", {"con", "~voic", "~son", "fric", "pal", "undefined", "~round"}},
              {"h", {"con", "~voic", "~son", "undefined", "undefined", "undefined", "~round"}},
              {"G", {"con", "voic", "~son", "nas", "vel", "undefined", "~round"}},
              {"R", {"con", "voic", "~son", "liq", "alv", "undefined", "~round"}},
              {"l", {"con", "voic", "son", "liq", "alv", "undefined", "~round"}},
              {"j", {"con", "voic", "son", "glid", "pal", "undefined", "~round"}},
              {"w", {"con", "voic", "son", "glid", "lab", "back", "round"}},
              {"I", {"glide", "voic", "son", "glid", "high", "front", "~round"}},
              {"Y", {"glide", "voic", "son", "glid", "high", "front", "round"}},
              {"U", {"glide", "voic", "son", "glid", "high", "back", "round"}},
              {"y", {"vow", "voic", "son", "undefined", "high", "front", "round"}},
              {"O", {"vow", "voic", "son", "undefined", "mid", "front", "round"}},
              {"A", {"vow", "voic", "son", "undefined", "low", "front", "~round"}},
              {"o", {"vow", "voic", "son", "undefined", "mid", "back", "round"}},
              {"a", {"vow", "voic", "son", "undefined", "low", "back", "~round"}},
              {"ao", {"vow", "voic", "son", "undefined", "low", "back", "round"}}};
  const rvm_stream_decl& s = fifi::kStreamTable[fifi::kPhone];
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

// The records a fresh token starts from: a word steps down, a voice
// record holds the output rate and the unset declination values, with the
// Finnish breath declination scale.
TEST_F(Tokens, FreshRecordsHoldTheirDefaults) {
  const struct {
    const char* field;
    int value;
  } klatt[] = {{"gain_fac", 100}, {"stretch_fac", 100}, {"sr", 11025},         {"hed_size", 50},
               {"Rangeval", 30},  {"BDeclnLevel", -9999}, {"BDeclnScale", 25}, {"ADeclnLevel", -9999},
               {"ADeclnScale", -9999}};
  const rvm_stream_decl& k = fifi::kStreamTable[fifi::kKlatt];
  const auto* fresh = static_cast<const unsigned char*>(k.default_data);
  for (const auto& c : klatt) {
    const int f = rvm::field_number(manifest(), "klatt", c.field);
    EXPECT_EQ(pvv::load<int16_t>(fresh + k.field_offsets[f]), c.value) << c.field;
  }
  const rvm_stream_decl& w = fifi::kStreamTable[fifi::kWord];
  const int d_step = rvm::field_number(manifest(), "word", "d_step");
  EXPECT_STREQ(w.fields[d_step].value_names[static_cast<const unsigned char*>(w.default_data)[w.field_offsets[d_step]]],
               "down");
  const rvm_stream_decl& p = fifi::kStreamTable[fifi::kPhone];
  const int length = rvm::field_number(manifest(), "phone", "length");
  EXPECT_STREQ(p.fields[length].value_names[static_cast<const unsigned char*>(p.default_data)[p.field_offsets[length]]],
               "~long");
}

// The instance keeps the program's dictionary file and twelve logical
// files, "sprout" the ninth.
TEST_F(Tokens, TheInstanceHasTheProgramsFiles) {
  const rvm_header* h = rvm::header(in_);
  EXPECT_STREQ(static_cast<const char*>(pvv::at(h->dictionary_name)), "fin.ddl");
  EXPECT_EQ(h->file_count, 12);
  EXPECT_EQ(vffind_lf(in_, "sprout"), 8);
}

}  // namespace
}  // namespace record_test
