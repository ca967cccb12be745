// The German record: it binds as the engine binds it, with its identity,
// streams, feature rows, configuration text and kernel layouts, and its
// declaration list names the rules of every German stage, each bound or a
// counted todo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Engine/Languages/dede61/dede61.h"
#include "Engine/Languages/dede61/dede61_program.h"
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

using German = program_test::Of<0x40000>;

TEST(Record, TheProgramBindsWithItsIdentityAndRuleTable) {
  German::bind();
  const rvm_lang& de = rvm_lang_dede61;
  EXPECT_EQ(rvm_lang_by_id(0x40000), &de);
  EXPECT_STREQ(de.module_name, "dede61");
  EXPECT_STREQ(de.library_name, "Zorovu Zevudo DEU");
  EXPECT_EQ(de.instance_size, 4368);
  EXPECT_EQ(de.rule_count, dede61::program_rules().rule_count);
  // The entry points, the rule only its record reaches, and rules of every
  // German stage are rows of the table.
  for (const char* name : {"RvmProc_start", "RvmProc_main", "RvmProc_registerLanguages", "register_ger_phones",
                           "reset_token_vars", "ger_tok_dict", "print_ger_SPR", "doF", "convert_ger_date",
                           "char_name", "mark_word_categories", "break_into_ger_morphs", "ger_ph_t_dur",
                           "eng_high_tone", "doAV", "normalize_ger_letters", "ger_legal_initial_cons"})
    EXPECT_GE(dede61::rule_index(name), 0) << name;
  const char* const streams[] = {"char_count", "inp", "phone", "morph", "word", "inton_phr", "klatt", "syllable", "Ms"};
  for (int s = 0; s < dede61::kStreamCount; ++s) EXPECT_STREQ(dede61::kStreamTable[s].name, streams[s]);
  EXPECT_EQ(dede61::kStreamTable[dede61::kInp].fields[0].value_count, 210);
  EXPECT_EQ(dede61::kStreamTable[dede61::kPhone].fields[0].value_count, 52);
  EXPECT_STREQ(dede61::kStreamTable[dede61::kInp].fields[0].value_names[76], "`");
  EXPECT_STREQ(dede61::kStreamTable[dede61::kInp].fields[0].value_names[84], "`");
  // The globals laid out so far leave room in the instance for those the
  // later stages add.
  program_test::expect_globals_leave_room(German::manifest(), de);
  // The field the segment layout's last entry names, and the VC value.
  EXPECT_EQ(rvm::field_number(German::manifest(), "phone", "after"), 15);
  EXPECT_EQ(rvm::value_number(German::manifest(), "phone", "manner_of_artic", "VC"), 8);
}

TEST(Record, ThePackedDataStoreIsWhatTheDataTextsGive) {
  // The texts are UTF-8, the store Windows-1252, as the packer narrows them.
  packed_data::expect_image_of_texts(dede61_data_files, dede61_data_image, "dede61.data", dede61::kStreams,
                                     &pv::text::narrow_to_cp1252);
}

// The text as the engine reads it: the section's phones and voices.
TEST(Record, TheConfigurationTextReadsAsTheGermanSection) {
  German::bind();
  const rvm_lang& de = rvm_lang_dede61;
  ASSERT_EQ(de.ini_size, 2640);
  EXPECT_EQ(de.ini_text[2638], 0xFF);
  EXPECT_EQ(de.ini_text[2639], 0);
  const std::vector<std::string> v = program_test::ini_items(de);
  ASSERT_EQ(v.size(), 6u + 3u + 8u + 43u + 1u);
  EXPECT_EQ(v[6], "\n\n\n\n[4.0]");
  EXPECT_EQ(v[7], "Path=spkdede61.syn");
  EXPECT_EQ(v[8], "Version=6.1");
  EXPECT_EQ(v[12], "Voice4=0 86 56 47 0 0 50 93");
  EXPECT_EQ(v[17], "Phoneme0=64 0 0 0 0 0 0 10 50 128 75 130 0 0 0");
  EXPECT_EQ(v[52], "Phoneme35=164 0 0 0 0 0 0 0 170 128 0 0 0 0 0");
  EXPECT_EQ(v[59], "Phoneme42=111 101 126 0 0 0 0 25 0 130 130 60 60 0 255");

  // The reader stops at 0xFF.
  config_text::expect_engine_reads_section(de, 0x40000, "[4.0]", 43, 65, 18, [](eng_registry* reg, lang_id* german) {
    const uint32_t oe_nasal = ph_getPhoneme(reg, german, ph_code(phoneme_entry{{111, 101, 126, 0}, {}, 0, 0, {}}));
    ASSERT_NE(oe_nasal, 0u);
    EXPECT_EQ(static_cast<const phoneme_entry*>(pvv::at(oe_nasal))->more[7], 255);
  });
}

// The globals bound into the kernels' layouts, against where the German
// module keeps them: printed, as the program lays its globals out in an
// order of its own (the table of programs holds the shape to the
// module's).
TEST(Record, TheKernelLayoutsAreBoundByName) {
  German::bind();
  const rvm::KernelLayouts* bound = rvm::kernel_layouts(&rvm_lang_dede61);
  ASSERT_NE(bound, nullptr);
  EXPECT_TRUE(bound->bound);
  rvm::ReferenceLayouts german{};
  ASSERT_TRUE(rvm::reference_layouts("german", &german));
  std::printf("dede61 layouts against the German module's: %s\n", rvm::layout_differences(*bound, german).c_str());
  const rvm::Manifest& m = German::manifest();
  EXPECT_EQ(bound->input.entry[5], static_cast<uint32_t>(rvm::global_offset(m, "current_language")));
  EXPECT_EQ(bound->segment.entry[19], bound->input.entry[5]);
  EXPECT_EQ(bound->segment.entry[0], static_cast<uint32_t>(rvm::global_offset(m, "voice_record")));
  EXPECT_EQ(bound->input_end, static_cast<uint32_t>(rvm::global_offset(m, "input_sentinel")));
  EXPECT_EQ(bound->segment.entry[rvm::kSegPhoneBytes], 8 | 15 << 8);
}

// The roles the German pieces name otherwise are one global each.
TEST(Record, TheGlobalsAnswerToTheirAliases) {
  German::bind();
  const rvm::Manifest& m = German::manifest();
  const struct {
    const char* canonical;
    const char* alias;
  } cases[] = {{"current_language", "language"},     {"current_language", "lang"},
               {"german_language", "lang_german"},   {"german_language", "GERMAN"},
               {"major_phr_end", "major_phrase_end"}, {"nuclear_level", "accent_level"},
               {"phone_ptr", "cur_phone"},           {"root_start", "stem_start"},
               {"final_syll_strip_blocked", "keep_final_root_syll"}};
  for (const auto& c : cases) {
    EXPECT_NE(rvm::global_handle(m, c.canonical), -1) << c.canonical;
    EXPECT_EQ(rvm::global_handle(m, c.alias), rvm::global_handle(m, c.canonical)) << c.alias;
  }
}

class Tokens : public program_test::ProgramOf<German> {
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

// A new token takes its features from its name.
TEST_F(Tokens, TheFeatureRowsAreTheTablesOnes) {
  const struct {
    const char* name;
    const char* letcase;
    const char* character_type;
    const char* letter_type;
  } inp[] = {{"\xDF", "lower", "letter", "con"},        {"\xA0", "undefined", "eow_dlmtr", "undefined"},
             {"'", "undefined", "letter", "undefined"},   {"y", "lower", "letter", "glid"},
             {"\xDC", "upper", "letter", "vow"},         {"\xBD", "undefined", "fraction", "undefined"},
             {"\xFE", "undefined", "undefined", "undefined"}, {"\x85", "undefined", "eow_dlmtr", "undefined"}};
  for (const auto& c : inp) {
    const int v = value("inp", "name", c.name);
    ASSERT_GE(v, 0) << c.name;
    fresh("inp_var", v);
    EXPECT_EQ(feature("inp_var", "inp", "letcase"), c.letcase) << c.name;
    EXPECT_EQ(feature("inp_var", "inp", "character_type"), c.character_type) << c.name;
    EXPECT_EQ(feature("inp_var", "inp", "letter_type"), c.letter_type) << c.name;
  }
  fresh("vocalic_r_phone", value("phone", "name", "Z"));
  EXPECT_EQ(feature("vocalic_r_phone", "phone", "voicing"), "~voic") << "Z is voiceless, like S";
  EXPECT_EQ(feature("vocalic_r_phone", "phone", "place_of_artic"), "alvpal");
  // oe~ bears o~'s features (back and tense), not oe's (front).
  const auto vowel = [&](const char* name) {
    fresh("vocalic_r_phone", value("phone", "name", name));
    std::string out;
    for (const char* f : {"class", "height", "backness", "rounding", "tenseness", "length", "nasality"})
      out += feature("vocalic_r_phone", "phone", f) + " ";
    return out;
  };
  EXPECT_EQ(vowel("oe~"), "vow mid back rounded tense long nasalized ");
  EXPECT_EQ(vowel("oe~"), vowel("o~"));
  EXPECT_EQ(vowel("oe"), "vow mid front rounded tense long oral ");
  fresh("vocalic_r_phone", value("phone", "name", "r"));
  EXPECT_EQ(feature("vocalic_r_phone", "phone", "manner_of_artic"), "undefined") << "r has no manner";
  EXPECT_EQ(feature("vocalic_r_phone", "phone", "place_of_artic"), "undefined");
}

// A byte of the text is read as the first value that bears its name: the
// backquote as 76, not 84.
TEST_F(Tokens, TheBackquoteIsReadAsItsFirstValue) {
  write_input("`\xDF");
  rvm::LangScope scope(program_->lang);
  void* var = rvm::global_value(in_, handle("inp_var"));
  ASSERT_EQ(read_tvar(in_, vffind_lf(in_, "wordsin"), var), 0);
  EXPECT_EQ(var_field("inp_var", "inp", "name"), 76);
  ASSERT_EQ(read_tvar(in_, vffind_lf(in_, "wordsin"), var), 0);
  EXPECT_EQ(var_field("inp_var", "inp", "name"), value("inp", "name", "\xDF"));
  EXPECT_EQ(feature("inp_var", "inp", "letter_type"), "con");
}

// The instance keeps the program's dictionary file and twelve logical
// files, "sprout" the ninth; the feature rows are 3 and 11 bytes.
TEST_F(Tokens, TheInstanceHasTheProgramsFilesAndFeatureSizes) {
  const rvm_header* h = rvm::header(in_);
  EXPECT_STREQ(static_cast<const char*>(pvv::at(h->dictionary_name)), "deu.ddl");
  EXPECT_EQ(h->file_count, 12);
  EXPECT_EQ(vffind_lf(in_, "sprout"), 8);
  EXPECT_EQ(vffind_lf(in_, "errorout"), 11);
  EXPECT_EQ(dede61::kStreamTable[dede61::kInp].feature_row_size, 3);
  EXPECT_EQ(dede61::kStreamTable[dede61::kPhone].feature_length, 11);
}

}  // namespace
