// The Canadian French record: it binds as the engine binds it, with its
// identity, its streams (the phones with their length), feature rows,
// configuration text and start, over the French programs' one declaration
// list, each Canadian rule bound or a counted todo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Languages/frca61/frca61.h"
#include "Engine/Languages/frca61/frca61_program.h"
#include "Engine/Languages/frfr61/frfr61.h"
#include "Engine/Languages/frfr61/frfr61_program.h"
#include "Engine/Runtime/io/rvm_ini.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Services/registry.h"
#include "Engine/Services/voices.h"
#include "Engine/Text/cp1252.h"
#include "tests/Engine/Languages/common/config_text.h"
#include "tests/Engine/Languages/common/packed_data.h"
#include "tests/Engine/Languages/common/full_arena.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace record_test {
namespace {

using Canadian = program_test::Of<0x30001>;
using French = program_test::Of<0x30000>;

TEST(Record, TheProgramBindsWithItsIdentityAfterFrench) {
  Canadian::bind();
  const rvm_lang& ca = rvm_lang_frca61;
  EXPECT_EQ(rvm_lang_by_id(0x30001), &ca);
  EXPECT_STREQ(ca.module_name, "frca61");
  EXPECT_STREQ(ca.library_name, "Zorovu Zevudo FRC");
  EXPECT_EQ(ca.instance_size, 4464);
  EXPECT_EQ(ca.rule_count, frca61::program_rules().rule_count);
  // Bound ninth, right after French.
  EXPECT_EQ(rvm::kBindingOrder[7], 0x30000);
  EXPECT_EQ(rvm::kBindingOrder[8], 0x30001);
  const char* const streams[] = {"char_count", "inp", "phone", "morph", "word", "inton_phr", "klatt", "syllable", "Ms"};
  for (int s = 0; s < frca61::kStreamCount; ++s) EXPECT_STREQ(frca61::kStreamTable[s].name, streams[s]);
  EXPECT_EQ(frca61::kStreamTable[frca61::kInp].fields[0].value_count, 210);
  EXPECT_EQ(frca61::kStreamTable[frca61::kPhone].fields[0].value_count, 49);
}

// One declaration list: a rule both programs have is one row, bound in
// both; the rows of one program alone are French of France's own rules
// (the stanfren ones among them) and the Canadian forms and rules.
TEST(Record, TheRuleTableIsTheFrenchListWithTheCanadianRows) {
  const rvm::ProgramRules& ca = frca61::program_rules();
  const rvm::ProgramRules& fr = frfr61::program_rules();
  const auto has = [](const rvm::ProgramRules& p, const char* name) { return rvm::rule_index(p, name) >= 0; };
  // Rules of both, each the one body.
  for (const char* name : {"RvmProc_start", "setup_lang_reg", "register_fren_phones", "init_fren_word_vars",
                           "fren_phnol_rules", "liaison_rules", "normalize_text", "addval", "nasalize_vow"})
    EXPECT_TRUE(has(ca, name) && has(fr, name)) << name;
  // France's alone.
  for (const char* name : {"do_stanfren_dur", "stanfren_ph_a", "assign_stanfren_start_dur"}) {
    EXPECT_TRUE(has(fr, name)) << name;
    EXPECT_FALSE(has(ca, name)) << name;
  }
  // Canada's alone.
  for (const char* name : {"assign_canfren_affricates", "canfren_phon_rules", "insert_lax_vowel", "insert_long_vowel",
                           "mark_high_vowel_deletion", "a_to_A_in_stems"}) {
    EXPECT_TRUE(has(ca, name)) << name;
    EXPECT_FALSE(has(fr, name)) << name;
  }
  int todo = 0;
  for (int i = 0; i < ca.rule_count; ++i) todo += ca.kinds[i] == rvm::RowKind::todo ? 1 : 0;
  std::printf("frca61: %d rules (the module has 921), %d not written yet\n", ca.rule_count, todo);
}

TEST(Record, ThePackedDataStoreIsWhatTheDataTextsGive) {
  // The French texts but their france.data, then the Canadian ones,
  // packed against the Canadian streams.
  const std::vector<rvm::EmbeddedFile>& texts = frca61::data_texts();
  for (const rvm::EmbeddedFile& f : texts) {
    if (f.name != nullptr) {
      EXPECT_FALSE(std::string(f.name).ends_with("france.data")) << f.name;
    }
  }
  packed_data::expect_image_of_texts(texts.data(), frca61_data_image, "frca61.data", frca61::kStreams,
                                     &pv::text::narrow_to_cp1252);
}

// The text as the engine reads it: the section "[3.1]", its voices and
// its 41 phonemes, the long and lax vowels among them.
TEST(Record, TheConfigurationTextReadsAsTheCanadianSection) {
  Canadian::bind();
  const rvm_lang& ca = rvm_lang_frca61;
  ASSERT_EQ(ca.ini_size, 2554);
  EXPECT_EQ(ca.ini_text[2552], 0xFF);
  EXPECT_EQ(ca.ini_text[2553], 0);
  const std::vector<std::string> v = program_test::ini_items(ca);
  ASSERT_EQ(v.size(), 6u + 3u + 8u + 41u + 1u);
  EXPECT_EQ(v[6], "\n\n\n\n[3.1]");
  EXPECT_EQ(v[7], "Path=spkfrca61.syn");
  EXPECT_EQ(v[8], "Version=6.1");
  EXPECT_EQ(v[9], "Voice1=0 50 65 30 0 0 50 92");
  EXPECT_EQ(v[16], "Voice8=0 30 61 44 18 20 50 90");
  EXPECT_EQ(v[17], "Phoneme0=65 0 0 0 0 0 0 75 150 128 100 130 175 50 125");
  EXPECT_EQ(v[17 + 32], "Phoneme32=164 0 0 0 0 0 0 0 170 128 0 0 0 0 0");
  EXPECT_EQ(v[17 + 40], "Phoneme40=111 101 126 0 0 0 0 25 30 130 100 60 60 0 255");

  config_text::expect_engine_reads_section(ca, 0x30001, "[3.1]", 41, 65, 18);
}

// The globals are the French declaration at the same places, and the start
// stores the same constants.
TEST(Record, TheGlobalsAndConstantsAreFrenchs) {
  Canadian::bind();
  French::bind();
  const rvm::Manifest& ca = Canadian::manifest();
  const rvm::Manifest& fr = French::manifest();
  ASSERT_EQ(ca.global_count, fr.global_count);
  for (int g = 0; g < fr.global_count; ++g) {
    EXPECT_STREQ(ca.globals[g].name, fr.globals[g].name);
    EXPECT_EQ(rvm::global_offset(ca, fr.globals[g].name), rvm::global_offset(fr, fr.globals[g].name))
        << fr.globals[g].name;
  }
  ASSERT_EQ(frca61::constant_count(), frfr61::constant_count());
  for (int c = 0; c < frfr61::constant_count(); ++c) {
    EXPECT_STREQ(frca61::constants()[c].name, frfr61::constants()[c].name);
    EXPECT_EQ(frca61::constants()[c].value, frfr61::constants()[c].value);
  }
  const rvm::KernelLayouts* bound = rvm::kernel_layouts(&rvm_lang_frca61);
  ASSERT_NE(bound, nullptr);
  EXPECT_TRUE(bound->bound);
  EXPECT_EQ(bound->segment.entry[4], static_cast<uint32_t>(rvm::global_offset(ca, "af_track")));
}

class Tokens : public program_test::ProgramOf<Canadian> {
 protected:
  void fresh(const char* global, int value) {
    rvm::LangScope scope(program_->lang);
    settvar_i(in_, rvm::global_value(in_, handle(global)), value);
  }
  std::string feature(const char* global, const char* s, const char* field) {
    const int f = rvm::field_number(manifest(), s, field);
    return streams()[stream(s)].fields[f].value_names[var_field(global, s, field)];
  }
};

// The phone row is fourteen bytes with the length after tenseness; A alone
// is long by its row, and every later field is one place on.
TEST_F(Tokens, ThePhonesHaveTheirLength) {
  const rvm_stream_decl& s = frca61::kStreamTable[frca61::kPhone];
  ASSERT_EQ(s.feature_row_size, 14);
  EXPECT_EQ(rvm::field_number(manifest(), "phone", "length"), 9);
  EXPECT_EQ(rvm::field_number(manifest(), "phone", "special"), 17);
  const char* const columns[] = {"class",  "voicing",  "sonority",  "manner_of_artic", "place_of_artic", "height",
                                 "backness", "tenseness", "length", "rounded", "nasality"};
  const struct {
    const char* name;
    const char* features[11];
  } rows[] = {
      {"A", {"vow", "voic", "son", "undefined", "undefined", "low", "back", "~tense", "long", "unround", "oral"}},
      {"a", {"vow", "voic", "son", "undefined", "undefined", "low", "front", "~tense", "~long", "unround", "oral"}},
      {"I", {"vow", "voic", "son", "undefined", "undefined", "high", "front", "~tense", "~long", "unround", "oral"}},
      {"H", {"glide", "voic", "son", "glid", "pal", "high", "front", "tense", "~long", "round", "undefined"}},
      {"oe~", {"vow", "voic", "son", "undefined", "undefined", "mid", "front", "~tense", "~long", "round", "nasalized"}},
      {"T", {"con", "~voic", "~son", "affr", "intd", "undefined", "undefined", "~tense", "~long", "undefined", "undefined"}},
      {"#", {"undefined", "~voic", "~son", "undefined", "undefined", "undefined", "undefined", "~tense", "~long", "undefined", "undefined"}}};
  const auto* table = static_cast<const unsigned char*>(s.feature_table);
  for (const auto& row : rows) {
    const int v = value("phone", "name", row.name);
    ASSERT_GE(v, 0) << row.name;
    for (int c = 0; c < 11; ++c) {
      const int f = rvm::field_number(manifest(), "phone", columns[c]);
      EXPECT_STREQ(s.fields[f].value_names[table[v * 14 + c]], row.features[c]) << row.name << " " << columns[c];
    }
    fresh("liaison_phone", v);
    EXPECT_EQ(feature("liaison_phone", "phone", "length"), row.features[8]) << row.name;
  }
  int long_rows = 0;
  const int length = rvm::field_number(manifest(), "phone", "length");
  for (int v = 0; v < 49; ++v) long_rows += std::string(s.fields[length].value_names[table[v * 14 + 8]]) == "long";
  EXPECT_EQ(long_rows, 1);
}

// A fresh character, word and voice record start as the program's streams
// say: not after a slash; stepping down; 11025 Hz and the default voice.
TEST_F(Tokens, FreshTokensStartAsTheStreamsSay) {
  fresh("inp_var", value("inp", "name", "a"));
  EXPECT_EQ(feature("inp_var", "inp", "afterslash"), "~yes");
  EXPECT_EQ(feature("inp_var", "inp", "letcase"), "lower");
  fresh("word_var", 0);
  EXPECT_EQ(feature("word_var", "word", "d_step"), "down");
  fresh("klatt_var", 0);
  EXPECT_EQ(var_field("klatt_var", "klatt", "sr"), 11025);
  EXPECT_EQ(var_field("klatt_var", "klatt", "hed_size"), 50);
}

// The instance keeps the program's dictionary file and twelve logical
// files; the feature rows are 4 and 14 bytes; the start leaves Canada in
// force, and again after a second run.
TEST_F(Tokens, TheInstanceHasTheProgramsFilesSizesAndDialect) {
  const rvm_header* h = rvm::header(in_);
  EXPECT_STREQ(static_cast<const char*>(pvv::at(h->dictionary_name)), "frc.ddl");
  EXPECT_EQ(h->file_count, 12);
  EXPECT_EQ(vffind_lf(in_, "sprout"), 8);
  EXPECT_EQ(frca61::kStreamTable[frca61::kInp].feature_row_size, 4);
  EXPECT_EQ(frca61::kStreamTable[frca61::kPhone].feature_row_size, 14);
  for (int round = 0; round < 2; ++round) {
    ASSERT_EQ(run_quietly("init_fren_vars"), 0);
    EXPECT_EQ(global("dialect"), global("dialect_canada"));
    EXPECT_EQ(global("dialect_canada"), 1);
    EXPECT_EQ(global("dialect_france"), 0);
    EXPECT_EQ(global("language"), global("lang_french"));
  }
}

// The registration hands the engine the 41 phoneme rows of the
// configuration text, the counter raised by 41 whatever the engine
// answers, and the presets but the first, which is French of France's
// own: Canada registers no voice 1, and its preset lookup leaves the
// variables of voice 1 as they came (so an inline voice-1 annotation in
// Canadian text changes no voice).
TEST_F(Tokens, TheRegistrationHasTheCanadianPhonemesAndNoPresetOne) {
  auto& phonemes = program_test::registered_phonemes;
  auto& voices = program_test::registered_voices;
  phonemes.clear();
  voices.clear();
  set_global("phoneme_number", 7);
  {
    const int links = enus61::link_count();
    program_test::LinkSwap phoneme(rvm_lang_frca61, links, "registerPhoneme", program_test::spy_register_phoneme);
    program_test::LinkSwap voice(rvm_lang_frca61, links, "registerVoice", program_test::spy_register_voice);
    EXPECT_EQ(run("RvmProc_registerLanguages"), 0);
  }
  EXPECT_EQ(global("phoneme_number"), 41);
  ASSERT_EQ(phonemes.size(), 41u);
  EXPECT_EQ(phonemes[0], (std::vector<int16_t>{0, 65, 0, 0, 0, 0, 0, 0, 75, 150, 128, 100, 130, 175, 50, 125}));
  EXPECT_EQ(phonemes[40], (std::vector<int16_t>{40, 111, 101, 126, 0, 0, 0, 0, 25, 30, 130, 100, 60, 60, 0, 255}));
  std::vector<int16_t> order;
  for (const auto& v : voices) order.push_back(v[0]);
  EXPECT_EQ(order, (std::vector<int16_t>{2, 3, 7, 8, 4, 5, 6}));
  EXPECT_EQ(run("setup_lang_reg", short_cell(2, 0), short_cell(3, 9)), 0);
  EXPECT_EQ(cell_value(2), 3);
  EXPECT_EQ(cell_value(3), 1) << "the dialect number of Canada";

  const auto lookup = [&](int16_t v) {
    std::vector<uint32_t> cells = {short_cell(0, v)};
    for (int k = 1; k <= 8; ++k) cells.push_back(short_cell(k, 7));
    run("get_formant_voice_vals", cells[0], cells[1], cells[2], cells[3], cells[4], cells[5], cells[6], cells[7],
        cells[8]);
    std::vector<int16_t> out;
    for (int k = 1; k <= 8; ++k) out.push_back(cell_value(k));
    return out;
  };
  EXPECT_EQ(lookup(1), std::vector<int16_t>(8, 7)) << "voice 1 left as it came";
  EXPECT_EQ(lookup(2)[2], 81) << "voice 2's pitch baseline";
}

// The program's first instance copies its stores into the arena; with no
// room left no instance is made, nothing of it stays behind, and the next
// one is made.
TEST(Instance, AFullArenaMakesNoInstanceAndLeavesNothingBehind) {
  Canadian::bind();
  program_test::expect_no_instance_in_a_full_arena(&rvm_lang_frca61);
}

}  // namespace
}  // namespace record_test
