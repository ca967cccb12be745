// The Finnish start: registration of the language, voices and phones, the
// constants and start values of an instance, the hooks of the shared
// start, the per-sentence, per-token and per-number resets, the word
// template, and an instance that cannot be made in a full arena.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Languages/fifi/fifi.h"
#include "Engine/Languages/fifi/fifi_program.h"
#include "tests/Engine/Languages/common/full_arena.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace start_test {
namespace {

using Finnish = program_test::Of<0x90000>;

auto& g_phonemes = program_test::registered_phonemes;
auto& g_voices = program_test::registered_voices;

class Start : public program_test::ProgramOf<Finnish> {
 protected:
  // Registers the language with the engine's entries spied on (they
  // refuse every phone).
  void register_language() { register_language_spied(enus61::link_count()); }
};

// The shared table's language codes under the Finnish names, the Finnish
// constants over the shared ones, and Finnish in force once the start has
// run.
TEST_F(Start, TheConstantsAndFinnishInForce) {
  const struct {
    const char* name;
    int16_t value;
  } shorts[] = {{"english_language", 1}, {"spanish_language", 2}, {"french_language", 3},
                {"german_language", 4},  {"italian_language", 5}, {"mandarin_language", 6},
                {"portuguese_language", 7}, {"japanese_language", 8}, {"finnish_language", 9},
                {"korean_language", 10}, {"current_language", 9}, {"language", 9}, {"lang_dialect", 9},
                {"fin_dialect", 9}, {"harmony_class_1", 1}, {"harmony_class_2", 2}, {"nominative_case", 0},
                {"genitive_case", 1}, {"case_2", 2}, {"partitive_case", 3}, {"inessive_case", 4},
                {"elative_case", 5}, {"illative_case", 6}, {"adessive_case", 7}, {"ablative_case", 8},
                {"allative_case", 9}, {"essive_case", 10}, {"translative_case", 11}, {"case_12", 12},
                {"case_13", 13}, {"weak_grade", 1}, {"strong_grade", 2}, {"prio2_min_tokens_before", 3},
                {"prio2_min_tokens_after", 2}, {"prio2_min_span", 5}, {"token_length_limit", 100}};
  for (const auto& c : shorts) EXPECT_EQ(global(c.name), c.value) << c.name;
  EXPECT_EQ(word("speech_dur_pct"), 100 * 10000);
  const int16_t preset_1[8] = {0, 65, 50, 92, 50, 30, 0, 0};
  for (int c = 0; c < 8; ++c) EXPECT_EQ(global(("voice_1_" + std::to_string(c + 1)).c_str()), preset_1[c]) << c;
}

// init_vars gives the comma phrase its kind and both records their break
// index; each sentence's reset gives the comma phrase a high phrase tone
// after a low-high nucleus. The other phrase keeps its first values.
TEST_F(Start, ThePhraseDefaultsAndTheSentenceReset) {
  EXPECT_EQ(var_value_name("default_phrase_record", "inton_phr", "type"), ",");
  EXPECT_EQ(var_field("default_phrase_record", "inton_phr", "bk_index"), 1);
  EXPECT_EQ(var_field("default_noncomma_phrase_record", "inton_phr", "bk_index"), 1);
  EXPECT_EQ(run("reset_lang_sent_vars"), 0);
  EXPECT_EQ(var_value_name("default_phrase_record", "inton_phr", "phr_tone"), "h");
  EXPECT_EQ(var_value_name("default_phrase_record", "inton_phr", "nuc_tone"), "LHS");
  EXPECT_EQ(var_value_name("default_noncomma_phrase_record", "inton_phr", "type"), ".");
  EXPECT_EQ(var_value_name("default_noncomma_phrase_record", "inton_phr", "nuc_tone"), "H");
  EXPECT_EQ(var_value_name("default_noncomma_phrase_record", "inton_phr", "phr_tone"), "l");
  EXPECT_EQ(var_field("default_word_template", "word", "stress_level"), global("start_stress_level"));
}

// The engine refuses every phone; the registration goes on all the same,
// hands over the 33 phoneme rows in their order, the two-character ao
// among them, and leaves the chart empty.
TEST_F(Start, TheRegistrationPassesEveryPhoneAndLeavesTheChartEmpty) {
  set_global("phoneme_count", 7);
  register_language();
  EXPECT_EQ(global("phoneme_count"), 33);
  ASSERT_EQ(g_phonemes.size(), 33u);
  for (int n = 0; n < 33; ++n) EXPECT_EQ(g_phonemes[n][0], n) << "the counter of the call";
  EXPECT_EQ(g_phonemes[0], (std::vector<int16_t>{0, 65, 0, 0, 0, 0, 0, 0, 100, 125, 128, 200, 150, 130, 150, 150}));
  EXPECT_EQ(g_phonemes[31], (std::vector<int16_t>{31, 97, 111, 0, 0, 0, 0, 0, 100, 125, 128, 200, 150, 130, 150, 150}));
  EXPECT_EQ(g_phonemes[32], (std::vector<int16_t>{32, 164, 0, 0, 0, 0, 0, 0, 0, 170, 128, 0, 0, 0, 0, 0}));
  EXPECT_EQ(g_voices.size(), 8u);
  EXPECT_EQ(rvmErrorThrown(in_), 0);
  EXPECT_EQ(letters(), "") << "the registration texts leave the chart";
  EXPECT_EQ(run("setup_lang_reg", short_cell(2, 0), short_cell(3, 9)), 0);
  EXPECT_EQ(cell_value(2), 9) << "the Finnish language";
  EXPECT_EQ(cell_value(3), 0);
}

// The start's hooks: the constants' and the variables' run whatever the
// language; the sentence reset's only in Finnish.
TEST_F(Start, TheStartHooksRunTheFinnishRules) {
  set_global("prio2_min_tokens_after", 4);
  set_global("genitive_case", 0);
  set_global("current_language", 3);
  EXPECT_EQ(run("set_lang_global_constants"), 0);
  EXPECT_EQ(global("prio2_min_tokens_after"), 2);
  EXPECT_EQ(global("genitive_case"), 1);
  EXPECT_EQ(run("reset_lang_sent_vars"), 0);
  EXPECT_EQ(var_value_name("default_phrase_record", "inton_phr", "nuc_tone"), "H") << "not reset in French";
  EXPECT_EQ(run("init_lang_vars"), 0);
  EXPECT_EQ(global("current_language"), 9);
  EXPECT_EQ(run("reset_lang_sent_vars"), 0);
  EXPECT_EQ(var_value_name("default_phrase_record", "inton_phr", "nuc_tone"), "LHS");
}

// Between tokens: the last kind is kept over tokens of no kind, the digit
// flag is carried over them and dropped at a token of another kind, the
// token's state is cleared, and the number state is cleared after its
// case is kept for the next number.
TEST_F(Start, TheTokenResetKeepsWhatTheNextTokenReads) {
  const char* const cleared[] = {"number_words_inserted", "token_spelling", "abbr_kind", "digit_count",
                                 "number_type", "phrase_punct", "user_dict_error_seen", "token_char_count",
                                 "number_root_grade", "number_ending_grade"};
  for (const char* g : cleared) set_global(g, 3);
  set_global("token_kind", 3);
  set_global("digits_token", 1);
  set_global("number_case", 6);
  set_ptr("letter_sequence_end", ptr("input_end"));
  set_ptr("number_sequence_end", ptr("input_end"));
  const uint32_t at = ptr("chart_start");
  EXPECT_EQ(run("reset_token_vars", ptr_cell(0, at)), 0);
  for (const char* g : cleared) EXPECT_EQ(global(g), 0) << g;
  EXPECT_EQ(global("token_kind"), 0);
  EXPECT_EQ(global("previous_token_kind"), 3);
  EXPECT_EQ(global("digits_token"), 0);
  EXPECT_EQ(global("digits_carry"), 1);
  EXPECT_EQ(global("previous_number_case"), 6);
  EXPECT_EQ(global("number_case"), 0);
  EXPECT_EQ(ptr("letter_sequence_end"), ptr("null_pointer"));
  EXPECT_EQ(ptr("number_sequence_end"), ptr("null_pointer"));
  // A token of no kind: the last kind and the carried flag stay.
  EXPECT_EQ(run("reset_token_vars", ptr_cell(0, at)), 0);
  EXPECT_EQ(global("previous_token_kind"), 3);
  EXPECT_EQ(global("digits_carry"), 1);
  EXPECT_EQ(global("previous_number_case"), 0);
  // A token of another kind without digits drops the flag.
  set_global("token_kind", 4);
  EXPECT_EQ(run("reset_token_vars", ptr_cell(0, at)), 0);
  EXPECT_EQ(global("previous_token_kind"), 4);
  EXPECT_EQ(global("digits_carry"), 0);
}

// The number with decimals read last is remembered while the tokens stay
// in its word, and forgotten at a token of another word; outside Finnish
// the text normalization's reset does not run.
TEST_F(Start, TheDecimalNumbersWordLastsAsLongAsItsWord) {
  const uint32_t start = ptr("chart_start");
  insert_short("word", start, ptr("input_end"), 1);
  const uint32_t after = mark_after("word", 1);
  set_ptr("decimal_number_word", start);
  EXPECT_EQ(run("reset_token_vars", ptr_cell(0, start)), 0);
  EXPECT_EQ(ptr("decimal_number_word"), start);
  set_global("current_language", 3);
  EXPECT_EQ(run("reset_token_vars", ptr_cell(0, after)), 0);
  EXPECT_EQ(ptr("decimal_number_word"), start);
  set_global("current_language", 9);
  EXPECT_EQ(run("reset_token_vars", ptr_cell(0, after)), 0);
  EXPECT_EQ(ptr("decimal_number_word"), ptr("null_pointer"));
}

// A new word starts from the default record with the next number.
TEST_F(Start, TheWordTemplateCountsTheWords) {
  set_var_field("word_template", "word", "name", 4);
  set_var_field("word_template", "word", "stress_level", 3);
  set_var_field("word_template", "word", "category", value("word", "category", "verb"));
  set_var_field("word_template", "word", "subcat", value("word", "subcat", "num"));
  EXPECT_EQ(run("init_word"), 0);
  EXPECT_EQ(var_field("word_template", "word", "name"), 5);
  EXPECT_EQ(var_field("word_template", "word", "stress_level"),
            var_field("default_word_template", "word", "stress_level"));
  EXPECT_EQ(var_value_name("word_template", "word", "category"), "undef");
  EXPECT_EQ(var_value_name("word_template", "word", "subcat"), "non");
  EXPECT_EQ(run("init_word"), 0);
  EXPECT_EQ(var_field("word_template", "word", "name"), 6);
}

// With nothing left on the chart after a sentence, init_rvm starts the
// instance anew: the start values come back.
TEST_F(Start, AnEmptyChartAfterASentenceStartsAnew) {
  set_global("year_mode", 0);
  set_global("current_language", 3);
  EXPECT_EQ(run("init_rvm"), 0);
  EXPECT_EQ(global("year_mode"), 1);
  EXPECT_EQ(global("current_language"), 9);
}

// The program's first instance copies its stores into the arena; with no
// room left no instance is made, nothing of it stays behind, and the next
// one is made.
TEST(Instance, AFullArenaMakesNoInstanceAndLeavesNothingBehind) {
  Finnish::bind();
  program_test::expect_no_instance_in_a_full_arena(&rvm_lang_fifi);
}

}  // namespace
}  // namespace start_test
