// The US English record as the runtime binds it: identity, tables, rule
// rows, configuration text and stream declarations.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "Engine/Languages/enus61/enus61.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_data.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "tests/Engine/Languages/common/packed_data.h"

namespace {

// Registers and binds the US English record once for the suite, then compares what the bind left
// in the global rvm_lang_enus61 with fixed expected values. The tests also read the program's
// manifest and rule list directly, so that the record, the globals, the rules and the streams are
// held to one another. They share the bound record and only read it, so they can run in any order.
// The one test that needs a damaged program cuts a copy of the manifest.
class Record : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The bind takes no argument and covers what has been registered, so registration comes first.
    // A failure here returns from the setup before the bind runs.
    ASSERT_EQ(rvm_lang_register_enus61(), 0);
    rvm_lang_bind_all();
  }
};

TEST_F(Record, BindsWithEveryNeedResolved) {
  const rvm_lang& r = rvm_lang_enus61;
  ASSERT_EQ(rvm_lang_by_id(0x10000), &rvm_lang_enus61) << "bound: its id is set and the lookup finds it";
  EXPECT_STREQ(r.module_name, "enus61");
  EXPECT_STREQ(r.display_name, "enus61");
  EXPECT_STREQ(r.library_name, "Zorovu Zevudo ENU");
  EXPECT_EQ(r.instance_size, 4400);
  EXPECT_EQ(r.module_constant, 0);
  EXPECT_EQ(r.code_point_count, 0);
  EXPECT_EQ(r.send_changed, 1);
  EXPECT_EQ(r.layout_count, enus61::global_count());
  // Fatal when null, because the next line indexes the table.
  ASSERT_NE(r.link, nullptr);
  EXPECT_EQ(r.link[0], nullptr) << "entry 0 is the empty slot";
  EXPECT_STREQ(r.link_names[0], "setjmp3");
  // Filled by the resolver with the globals it could not find. Comparing it with the empty text
  // below prints those names when the test fails.
  std::string missing;
  EXPECT_TRUE(enus61::resolve_rule_globals(enus61::manifest(), &missing));
  EXPECT_EQ(missing, "");
}

TEST_F(Record, AProgramWithoutTheGlobalsOfItsRulesIsRefused) {
  // The same program with its globals cut after the language codes: the
  // hand-written rules lose their dialect and voice globals.
  rvm::Manifest m = enus61::manifest();
  // Ends as the index of dialect_default, so using it as the count drops that global and those
  // after it. Were the name not found, the count would stay whole and the refusal expected below
  // would not come.
  int keep = 0;
  while (keep < m.global_count && std::string_view(m.globals[keep].name) != "dialect_default") ++keep;
  // Only the copy's count changes; its entries stay as they are.
  m.global_count = keep;
  std::string missing;
  EXPECT_FALSE(enus61::resolve_rule_globals(m, &missing));
  EXPECT_NE(missing.find("16-bit global dialect_default"), std::string::npos) << missing;
  // The last cell of the voice table is reported as well as dialect_default, so the resolver must
  // go on after its first miss.
  EXPECT_NE(missing.find("16-bit global voice_10_8"), std::string::npos) << missing;
  EXPECT_EQ(missing.find("current_language"), std::string::npos) << "declared before the cut";
  // The bound program keeps its own resolution.
  EXPECT_TRUE(enus61::resolve_rule_globals(enus61::manifest(), nullptr));
}

TEST_F(Record, GlobalsHaveOneCanonicalNameAndTheirAliases) {
  const rvm::Manifest& m = enus61::manifest();
  struct Case {
    const char* name;
    const char* alias;
  };
  const Case cases[] = {{"null_ptr", "nil_ptr"},
                        {"null_ptr", "null_pointer"},
                        {"rvm_start", "rvm_begin"},
                        {"input_end", "inp_end"},
                        {"current_language", "language"},
                        {"lang_english", "lang_eng"},
                        {"output_mode", "environment_mode"},
                        {"output_mode", "speech_output"},
                        {"spellout_mode", "spell_mode"},
                        {"phr_prediction", "phrase_prediction"},
                        {"user_dict_switch", "user_dicts_on"},
                        {"phrase_end_class", "punct_type"},
                        {"token_kind", "last_token_type"},
                        {"pause_only", "no_words"},
                        {"forced_sentence_chars", "char_limit"}};
  for (const Case& c : cases) {
    // Checked before the comparison because an unknown name gives -1: two unknown names would
    // otherwise compare equal and pass as aliases.
    ASSERT_NE(rvm::global_handle(m, c.name), -1) << c.name;
    EXPECT_EQ(rvm::global_handle(m, c.alias), rvm::global_handle(m, c.name)) << c.alias;
  }
  // The runtime mirrors the chart's bounding marks into the second and
  // third pointer globals: the chart marks of the program.
  EXPECT_EQ(rvm::global_handle(m, "chart_start"), (rvm::kCodePointer << 24) | 1);
  // A handle has the kind code in its top byte and a zero-based index below it, so the third
  // pointer global ends in 2.
  EXPECT_EQ(rvm::global_handle(m, "chart_end"), (rvm::kCodePointer << 24) | 2);
  // The voice table is 80 consecutive 16-bit globals.
  EXPECT_EQ(rvm::global_handle(m, "voice_10_8") - rvm::global_handle(m, "voice_1_1"), 79);
  // What the counting and segment kernels name.
  for (const char* name : {"sentence_start", "count_mark", "input_char_count", "counted_chars", "lang_code_2",
                           "lang_code_3", "lang_code_6", "mode2_min_first", "mode2_min_second"})
    EXPECT_NE(rvm::global_handle(m, name), -1) << name;
  int compounds = 0;
  for (int i = 0; i < m.global_count; ++i) compounds += m.globals[i].code == rvm::kCodeCompound ? 1 : 0;
  EXPECT_EQ(compounds, 20);
  ASSERT_NE(rvm_lang_enus61.compounds, nullptr);
  EXPECT_EQ(rvm_lang_enus61.compounds[11].type, 6) << "the twelfth token variable is a klatt record";
  // The type and size match the klatt stream in StreamDeclarations, which is at index 6 with a
  // data length of 48.
  EXPECT_EQ(rvm_lang_enus61.compounds[11].size, 48);
}

TEST_F(Record, TheKernelsLayoutGlobalsExistWithTheirKinds) {
  const rvm::Manifest& m = enus61::manifest();
  struct Entry {
    const char* layout;
    int entry;
    const char* global;
    uint8_t code;
  };
  // The kinds by the names of the rule form's handles.
  constexpr uint8_t Ptr = rvm::kCodePointer, Short = rvm::kCodeShort, Real = rvm::kCodeReal,
                    Token = rvm::kCodeCompound;
  // The included list becomes one row per ENUS61_LAYOUT line, with the layout and global names
  // turned into strings. Its kind column must be one of the four constants above.
  // ENUS61_LAYOUT_BYTES expands to nothing, so the byte entries add no row.
  const Entry entries[] = {
#define ENUS61_LAYOUT(layout, entry, global, kind) {#layout, entry, #global, kind},
#define ENUS61_LAYOUT_BYTES(layout, entry, low, high)
#include "Engine/Languages/enus61/enus61_layouts.inc"
#undef ENUS61_LAYOUT_BYTES
#undef ENUS61_LAYOUT
  };
  int input = 0, segment = 0;
  for (const Entry& e : entries) {
    const int32_t h = rvm::global_handle(m, e.global);
    // Fatal, since -1 shifted down would look like kind 0xFF in the next check.
    ASSERT_NE(h, -1) << e.layout << " " << e.entry << " " << e.global;
    // The cast to unsigned makes the shift bring in zeros, whatever the handle's top bit.
    EXPECT_EQ(static_cast<uint32_t>(h) >> 24, e.code) << e.global;
    (std::string_view(e.layout) == "input" ? input : segment) += 1;
  }
  EXPECT_EQ(input, 9);
  EXPECT_EQ(segment, 26) << "every segment entry but the two bytes";
}

TEST_F(Record, RuleRowsFollowTheProgramsOrder) {
  const rvm_rule* rules = rvm_lang_enus61.rules;
  const char* const first[] = {"tok_dict", "find_enclitic_to_left", "find_enclitic_to_right", "char_name"};
  for (int i = 0; i < 4; ++i) EXPECT_STREQ(rules[i].name, first[i]);
  EXPECT_STREQ(rules[enus61::kRuleCount - 1].name, "set_phrase_defaults");
  const rvm::ProgramRules& p = enus61::program_rules();
  int stubs = 0;
  for (int i = 0; i < enus61::kRuleCount; ++i) {
    stubs += p.has_stub[i] ? 1 : 0;
    // The lookup must lead back to the same row. Two rows with one name would fail here, as the
    // lookup can return only one of their indexes.
    EXPECT_EQ(enus61::rule_index(rules[i].name), i);
  }
  // A link-table stub for every row but the nostub ones.
  EXPECT_EQ(p.stub_count, stubs);
  EXPECT_EQ(p.kinds[enus61::rule_index("count_chars")], rvm::RowKind::kernel);
  EXPECT_EQ(p.kinds[enus61::rule_index("print_prompt")], rvm::RowKind::empty);
  EXPECT_FALSE(p.has_stub[enus61::rule_index("RvmProc_start")]);
  EXPECT_EQ(p.kinds[enus61::rule_index("set_eng_global_constants")], rvm::RowKind::function);
}

// The store the program reads at binding is the one its data texts make:
// the build's packed image is byte for byte what parsing them gives now.
TEST(RecordData, ThePackedDataStoreIsWhatTheDataTextsGive) {
  packed_data::expect_image_of_texts(enus61_data_files, enus61_data_image, "enus61.data", enus61::kStreams);
}

TEST_F(Record, DefaultConfigurationText) {
  const rvm_lang& r = rvm_lang_enus61;
  ASSERT_EQ(r.ini_size, 2316) << "the four line feeds and the final 0xFF count";
  // Built with an explicit length because the text has zero bytes between its items; a plain C
  // string would end after the first header.
  const std::string text(reinterpret_cast<const char*>(r.ini_text), static_cast<std::size_t>(r.ini_size));
  // The header is 21 characters, and the 22nd is its zero byte.
  EXPECT_EQ(text.substr(0, 22), std::string("[LanguageIndependent]\0", 22));
  EXPECT_NE(text.find(std::string("LogPath=\\release\0LogLevel=4\0\n\n\n\n[1.0]\0", 38)), std::string::npos);
  // Each item is searched with its closing zero byte, so a longer value that merely begins the
  // same does not match.
  for (const char* item : {"Path=spkenus61.syn", "Version=6.1", "Voice1=0 50 65 30 0 0 50 92",
                           "Voice8=0 30 61 44 18 20 50 90", "Phoneme0=65 0 0 0 0 0 0 75 150 128 100 130 175 200 125",
                           "Phoneme36=164 0 0 0 0 0 0 0 170 128 0 0 0 0 0"})
    EXPECT_NE(text.find(std::string(item) + '\0'), std::string::npos) << item;
  // Cast because plain char may be signed, and 0xFF would then compare as -1.
  EXPECT_EQ(static_cast<unsigned char>(text[text.size() - 2]), 0xFF);
  EXPECT_EQ(text.back(), '\0');
}

TEST_F(Record, VoiceTableAndPresetsAgree) {
  // Row 0 holds the numbers of the Voice1 line in the configuration text, reordered: 0 50 65 30 0
  // 0 50 92 there is 0 65 50 92 50 30 0 0 here.
  const auto& t = enus61::voice_table();
  // Rows in the module's column order: gender, pitch baseline, speed,
  // volume, head size, pitch fluctuation, roughness, breathiness.
  const int16_t row0[8] = {0, 65, 50, 92, 50, 30, 0, 0};
  const int16_t row9[8] = {0, 74, 50, 92, 50, 35, 0, 0};
  for (int c = 0; c < 8; ++c) {
    EXPECT_EQ(t[0][c], row0[c]);
    EXPECT_EQ(t[9][c], row9[c]);
  }
  // Preset 7 is row 5: 1, 45, 68, 30, 3, 40, 50, 90 in the engine's order.
  EXPECT_EQ(t[5][0], 1);
  // The columns are visited as 0, 4, 1, 5, 6, 7, 2, 3, which turns the module's order into the
  // engine's.
  EXPECT_EQ(t[5][4], 45);
  EXPECT_EQ(t[5][1], 68);
  EXPECT_EQ(t[5][5], 30);
  EXPECT_EQ(t[5][6], 3);
  EXPECT_EQ(t[5][7], 40);
  EXPECT_EQ(t[5][2], 50);
  EXPECT_EQ(t[5][3], 90);
}

TEST_F(Record, StreamDeclarations) {
  const auto* s = static_cast<const rvm_stream_decl*>(rvm_lang_enus61.stream_table);
  const char* const names[] = {"char_count", "inp", "phone", "morph", "word", "inton_phr", "klatt", "syllable", "Ms"};
  // Sizes and field counts run parallel to the names, so a stream added or moved must change all
  // three arrays and the index tests in the loop.
  const int sizes[] = {2, 5, 14, 3, 16, 10, 48, 2, 2};
  const unsigned fields[] = {1, 5, 12, 3, 12, 7, 15, 1, 1};
  for (int i = 0; i < 9; ++i) {
    EXPECT_STREQ(s[i].name, names[i]);
    EXPECT_EQ(s[i].data_length, sizes[i]) << names[i];
    EXPECT_EQ(s[i].field_count, fields[i]) << names[i];
    EXPECT_EQ(s[i].time_stream, i == 8 ? 1 : 0) << names[i];
    EXPECT_EQ(s[i].single_letter, i == 1 || i == 2 ? 1u : 0u) << names[i];
    EXPECT_EQ(s[i].open_delimiter, i == 1 ? '|' : '\'') << names[i];
    EXPECT_EQ(s[i].close_delimiter, i == 1 ? '|' : '\'') << names[i];
    EXPECT_EQ(s[i].initial_token, 0u) << names[i];
    EXPECT_EQ(s[i].fields[0].name_flag, 1) << names[i];
  }
  EXPECT_EQ(s[1].feature_row_size, 3);
  EXPECT_EQ(s[2].feature_row_size, 8);
  EXPECT_EQ(s[3].feature_row_size, 0);
  // The inp characters: the backquote twice (76 and 84), the blank 72.
  EXPECT_EQ(s[1].fields[0].value_count, 210);
  // Two values share this name, so only the index tells them apart.
  EXPECT_STREQ(s[1].fields[0].value_names[76], "`");
  EXPECT_STREQ(s[1].fields[0].value_names[84], "`");
  EXPECT_STREQ(s[1].fields[0].value_names[72], " ");
  // One byte, not a UTF-8 sequence.
  EXPECT_STREQ(s[1].fields[0].value_names[206], "\xB6");
  EXPECT_STREQ(s[2].fields[0].value_names[51], "#");
  EXPECT_STREQ(s[5].fields[1].value_names[8], "wh?");
  // Field kinds and positions of the klatt record.
  EXPECT_EQ(s[6].fields[8].type, rvm::kTypeReal);
  EXPECT_STREQ(s[6].fields[8].format, "%g");
  EXPECT_EQ(s[6].field_offsets[10], 32);
  // The last of the word record's 12 fields starts at byte 14 of 16, which leaves it two bytes.
  EXPECT_EQ(s[4].field_offsets[11], 14);
}

}  // namespace
