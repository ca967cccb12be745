// The Brazilian Portuguese start: registration of the language, voices
// and phones, the constants and start values of an instance, the hooks of
// the shared start, the word template and the word stage's variables, and
// an instance that cannot be made in a full arena.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Languages/ptbr/ptbr.h"
#include "Engine/Languages/ptbr/ptbr_program.h"
#include "tests/Engine/Languages/common/full_arena.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace start_test {
namespace {

using Portuguese = program_test::Of<0x70000>;

auto& g_phonemes = program_test::registered_phonemes;
auto& g_voices = program_test::registered_voices;

class Start : public program_test::ProgramOf<Portuguese> {
 protected:
  // Registers the language with the engine's entries spied on (they
  // refuse every phone).
  void register_language() { register_language_spied(enus61::link_count()); }
};

// The shared table's language codes and modes, the Portuguese constants
// over the shared ones, and Portuguese in force once the start has run.
TEST_F(Start, TheConstantsAndPortugueseInForce) {
  const struct {
    const char* name;
    int16_t value;
  } shorts[] = {{"lang_english", 1}, {"lang_spanish", 2}, {"lang_french", 3}, {"lang_german", 4},
                {"lang_italian", 5}, {"lang_mandarin", 6}, {"lang_portuguese", 7}, {"lang_japanese", 8},
                {"lang_finnish", 9}, {"lang_korean", 10}, {"MODE_1", 1}, {"MODE_7", 7}, {"MODE_10", 10},
                {"current_language", 7}, {"synth_mode", 7},
                {"p2_break_min_tokens_before", 3}, {"p2_break_min_tokens_after", 2},
                {"unpunct_max_break_priority", 5}, {"accent_kind_acute", 1}, {"accent_kind_circ", 2},
                {"mid_vowel_e", 0}, {"mid_vowel_o", 1}, {"cur_9", 9}, {"cur_10", 10},
                {"gender_masc", 1}, {"gender_fem", 2}, {"yes_val", 1}, {"no_val", 0}, {"one_val", 1},
                {"zero_val", 0}, {"spell_mode_0", 0}, {"dflt_stress_level", 1}, {"speech_on_val", 1},
                {"min_pause_ms", 3}, {"num_ordinal", 5}, {"num_roman", 10}, {"max_tok_chars", 100}};
  for (const auto& c : shorts) EXPECT_EQ(global(c.name), c.value) << c.name;
  EXPECT_EQ(word("speech_dur_pct"), 100 * 10000);
  const int16_t preset_1[8] = {0, 65, 50, 92, 50, 30, 0, 0};
  for (int c = 0; c < 8; ++c) EXPECT_EQ(global(("voice_1_" + std::to_string(c + 1)).c_str()), preset_1[c]) << c;
}

// The phrase sizes the shared choice of unpunctuated breaks asks for at
// each priority, through the input counters' layout: a priority-2 break
// keeps 3 words before it and 2 from it on (the Portuguese constants), a
// priority-3 break 4 and 5, a priority-4 one 6 and 6, and a priority past
// those keeps the sizes it is handed; a stretch needs 5 words (the two
// priority-2 sizes) before any potential break is looked for, and 2 from
// the word on.
TEST_F(Start, TheBreakSizesOfEachPriority) {
  const struct {
    int16_t priority, before, after;
  } cases[] = {{1, 1, 0}, {2, 3, 2}, {3, 4, 5}, {4, 6, 6}, {5, 7, 9}};
  for (const auto& c : cases) {
    EXPECT_EQ(run("set_min_token_vals", short_cell(0, c.priority), short_cell(1, 7), short_cell(2, 9)), 0);
    EXPECT_EQ(cell_value(1), c.before) << c.priority;
    EXPECT_EQ(cell_value(2), c.after) << c.priority;
  }
  EXPECT_EQ(global("min_words_for_brks"), 5);
  EXPECT_EQ(global("min_words_from_brk"), 2);
}

// The start values of init_vars, and the phrase records with the tones
// the Portuguese start adds to init_vars' kind and break index.
TEST_F(Start, TheStartValuesAndThePhraseDefaults) {
  const struct {
    const char* name;
    int16_t value;
  } shorts[] = {{"year_mode", 1}, {"misc_char_mode", 1}, {"tok_count", 0}, {"spellout_mode", 0},
                {"phrase_prediction", 1}, {"abbr_dict_on", 1}, {"acronym_on", 1}, {"user_dict_on", 1},
                {"forced_synth_count", 0}, {"speech_enabled", 1}, {"syll_level_flag", 0},
                {"num_formants_override", 0}};
  for (const auto& c : shorts) EXPECT_EQ(global(c.name), c.value) << c.name;
  EXPECT_EQ(ptr("tok_ptr"), ptr("chart_begin"));
  EXPECT_EQ(ptr("sent_begin"), ptr("chart_begin"));
  EXPECT_EQ(ptr("count_ptr"), ptr("sent_begin"));
  EXPECT_EQ(ptr("phrase_start"), ptr("sent_begin"));
  EXPECT_NE(ptr("inp_insert_pt"), ptr("null_ptr"));
  EXPECT_EQ(ptr("sent_end_pt"), ptr("inp_insert_pt"));
  EXPECT_EQ(var_field("default_word", "word", "stress_level"), 1);
  const struct {
    const char* record;
    const char* type;
    const char* nuc_tone;
    const char* phr_tone;
    const char* bound_tone;
  } phrases[] = {{"comma_phrase_defaults", ",", "L", "h", "hb"}, {"phrase_defaults", ".", "HLS", "l", "lb"}};
  for (const auto& p : phrases) {
    EXPECT_EQ(var_value_name(p.record, "inton_phr", "type"), p.type) << p.record;
    EXPECT_EQ(var_value_name(p.record, "inton_phr", "nuc_tone"), p.nuc_tone) << p.record;
    EXPECT_EQ(var_value_name(p.record, "inton_phr", "phr_tone"), p.phr_tone) << p.record;
    EXPECT_EQ(var_value_name(p.record, "inton_phr", "bound_tone"), p.bound_tone) << p.record;
    EXPECT_EQ(var_field(p.record, "inton_phr", "bk_index"), 1) << p.record;
  }
}

// The engine refuses every phone; the registration goes on all the same,
// hands over the 36 phoneme rows in their order, the two-character
// symbols among them, and leaves the chart empty.
TEST_F(Start, TheRegistrationPassesEveryPhoneAndLeavesTheChartEmpty) {
  set_global("phone_reg_count", 7);
  register_language();
  EXPECT_EQ(global("phone_reg_count"), 36);
  ASSERT_EQ(g_phonemes.size(), 36u);
  for (int n = 0; n < 36; ++n) EXPECT_EQ(g_phonemes[n][0], n) << "the counter of the call";
  EXPECT_EQ(g_phonemes[0], (std::vector<int16_t>{0, 69, 0, 0, 0, 0, 0, 0, 50, 100, 128, 75, 130, 175, 0, 125}));
  EXPECT_EQ(g_phonemes[29], (std::vector<int16_t>{29, 164, 0, 0, 0, 0, 0, 0, 0, 170, 128, 0, 0, 0, 0, 0}));
  EXPECT_EQ(g_phonemes[30], (std::vector<int16_t>{30, 108, 121, 0, 0, 0, 0, 0, 25, 150, 128, 50, 130, 130, 0, 255}));
  EXPECT_EQ(g_phonemes[35], (std::vector<int16_t>{35, 117, 126, 0, 0, 0, 0, 0, 25, 0, 130, 90, 60, 60, 0, 255}));
  EXPECT_EQ(g_voices.size(), 8u);
  EXPECT_EQ(rvmErrorThrown(in_), 0);
  EXPECT_EQ(letters(), "") << "the registration texts leave the chart";
  EXPECT_EQ(run("setup_lang_reg", short_cell(2, 0), short_cell(3, 9)), 0);
  EXPECT_EQ(cell_value(2), 7) << "the Portuguese language";
  EXPECT_EQ(cell_value(3), 0);
}

// The start's hooks: the constants' and the variables' run whatever the
// language; the sentence reset's only in Portuguese (its body is empty,
// so it succeeds either way).
TEST_F(Start, TheStartHooksRunThePortugueseRules) {
  set_global("p2_break_min_tokens_after", 4);
  set_global("cur_9", 0);
  set_global("current_language", 3);
  EXPECT_EQ(run("set_lang_global_constants"), 0);
  EXPECT_EQ(global("p2_break_min_tokens_after"), 2);
  EXPECT_EQ(global("cur_9"), 9);
  EXPECT_EQ(run("reset_lang_sent_vars"), 0);
  EXPECT_EQ(run("init_lang_vars"), 0);
  EXPECT_EQ(global("current_language"), 7);
  EXPECT_EQ(run("reset_lang_sent_vars"), 0);
  EXPECT_EQ(run("print_prompt"), 0);
}

// The word template: a new word starts from the default record with the
// next number, keeping the reprocessing mark, the category and the
// subcategory of the word just inserted; word building puts the three
// back to the default's. In another language the German template keeps
// only the mark.
TEST_F(Start, TheWordTemplateKeepsTheMarksOfTheWordJustInserted) {
  const struct {
    int16_t language;
    bool keeps_categories;
  } cases[] = {{7, true}, {4, false}};
  for (const auto& c : cases) {
    set_global("current_language", c.language);
    set_var_field("cur_word", "word", "name", 4);
    set_var_field("cur_word", "word", "stress_level", 3);
    set_var_field("cur_word", "word", "reproc", value("word", "reproc", "gendr"));
    set_var_field("cur_word", "word", "category", value("word", "category", "nounadj"));
    set_var_field("cur_word", "word", "subcat", value("word", "subcat", "num"));
    EXPECT_EQ(run("init_word"), 0);
    EXPECT_EQ(var_field("cur_word", "word", "name"), 5) << c.language;
    EXPECT_EQ(var_field("cur_word", "word", "stress_level"), 1) << c.language;
    EXPECT_EQ(var_value_name("cur_word", "word", "reproc"), "gendr") << c.language;
    EXPECT_EQ(var_value_name("cur_word", "word", "category"), c.keeps_categories ? "nounadj" : "undef") << c.language;
    EXPECT_EQ(var_value_name("cur_word", "word", "subcat"), c.keeps_categories ? "num" : "noSC") << c.language;
    set_var_field("cur_word", "word", "category", value("word", "category", "verb"));
    set_var_field("cur_word", "word", "subcat", value("word", "subcat", "ser"));
    EXPECT_EQ(run("reset_word_vals", ptr_cell(0, 0)), 0);
    EXPECT_EQ(var_value_name("cur_word", "word", "reproc"), "no") << c.language;
    EXPECT_EQ(var_value_name("cur_word", "word", "category"), c.keeps_categories ? "undef" : "verb") << c.language;
    EXPECT_EQ(var_value_name("cur_word", "word", "subcat"), c.keeps_categories ? "noSC" : "ser") << c.language;
  }
}

// Before the word stage treats a word, nothing of the last word's is left.
TEST_F(Start, TheWordStageVariablesStartEachWordAfresh) {
  const char* const shorts[] = {"root_found", "user_root_found", "num_sylls", "word_syll_count",
                                "stress_syll_index", "suffix_found", "suffix_count", "accent_restored"};
  for (const char* g : shorts) set_global(g, 3);
  set_ptr("dict_stress_pos", ptr("inp_insert_pt"));
  EXPECT_EQ(run("init_por_word_vars"), 0);
  for (const char* g : shorts) EXPECT_EQ(global(g), 0) << g;
  EXPECT_EQ(ptr("dict_stress_pos"), ptr("null_ptr"));
}

// With nothing left on the chart after a sentence, init_rvm starts the
// instance anew: the start values come back.
TEST_F(Start, AnEmptyChartAfterASentenceStartsAnew) {
  set_global("year_mode", 0);
  set_global("current_language", 3);
  EXPECT_EQ(run("init_rvm"), 0);
  EXPECT_EQ(global("year_mode"), 1);
  EXPECT_EQ(global("current_language"), 7);
}

// The program's first instance copies its stores into the arena; with no
// room left no instance is made, nothing of it stays behind, and the next
// one is made.
TEST(Instance, AFullArenaMakesNoInstanceAndLeavesNothingBehind) {
  Portuguese::bind();
  program_test::expect_no_instance_in_a_full_arena(&rvm_lang_ptbr);
}

}  // namespace
}  // namespace start_test
