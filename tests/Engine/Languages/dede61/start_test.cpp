// The German start: registration of the language, voices and phones, the
// constants and start values of an instance, the sentence, word and token
// resets, and an instance whose start is cut short by a rule error.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Languages/dede61/dede61.h"
#include "Engine/Languages/dede61/dede61_program.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/rvm_heap.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_handles.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "Engine/Services/engine_wrapper.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace {

using German = program_test::Of<0x40000>;

class Start : public program_test::ProgramOf<German> {
 protected:
  int32_t real(const char* name) const { return word(name); }
  int32_t field(const char* global, const char* s, const char* f) const { return var_field(global, s, f); }
  // Whether the position is a mark of every stream of the program.
  bool on_every_stream(uint32_t mark) const {
    for (int s = 0; s < 9; ++s)
      if (!rvm::in_stream(in_, mark, s)) return false;
    return true;
  }
};

// The shared table's constants, then the German overrides: the phrase
// sizes are 2 and 2, and their sum, taken last, 4.
TEST_F(Start, TheConstantsAreTheTablesWithTheGermanOverrides) {
  const struct {
    const char* name;
    int16_t value;
  } shorts[] = {{"current_language", 4}, {"german_language", 4},   {"english_language", 1},
                {"language_code_10", 10}, {"shared_constant_a", 2}, {"shared_constant_b", 2},
                {"shared_constant_sum", 4}, {"suffix_strip_constant", 12}, {"forced_synthesis_limit", 1000},
                {"input_block_limit", 500}, {"token_length_limit", 100}, {"f0_array", 0},
                {"av_array", 19},          {"ab_array", 27},          {"token_kind_number", 3},
                {"ordinal_form_18", 18},   {"default_stress", 1},      {"pause_750", 750},
                {"switch_on", 1},          {"spell_mode_off", 0},      {"environment_default", 1},
                {"normal_rate", 178},      {"min_trans_dur", 1},       {"trans_dur_kind", 3},
                {"focus_threshold", 2},    {"syll_state_2", 2}};
  for (const auto& c : shorts) EXPECT_EQ(global(c.name), c.value) << c.name;
  EXPECT_EQ(real("pitch_floor"), 3511024);
  EXPECT_EQ(real("pitch_slope"), 631);
  EXPECT_EQ(real("loudness_ceiling"), 27000);
  EXPECT_EQ(word("pause_min_len"), 3);
  // The voice table: ten voices of gender, pitch baseline, speed, volume,
  // head size, pitch fluctuation, roughness, breathiness.
  const int16_t voice_5[8] = {0, 61, 50, 90, 30, 44, 18, 20};
  for (int c = 0; c < 8; ++c) EXPECT_EQ(global(("voice_5_" + std::to_string(c + 1)).c_str()), voice_5[c]) << c;
  EXPECT_EQ(global("voice_10_2"), 74);
}

TEST_F(Start, TheStartValuesAndTheInputSentinel) {
  const struct {
    const char* name;
    int16_t value;
  } shorts[] = {{"year_mode", 1},          {"first_sign_currency_kind", 1}, {"spell_mode", 0},
                {"abbreviations_enabled", 1}, {"acronyms_enabled", 1},    {"user_dictionaries_enabled", 1},
                {"phrase_prediction_enabled", 1}, {"environment_mode", 1}, {"fl_target", 0}};
  for (const auto& c : shorts) EXPECT_EQ(global(c.name), c.value) << c.name;
  EXPECT_EQ(real("speed_value"), 1000000);
  const uint32_t sentinel = ptr("input_sentinel");
  ASSERT_NE(sentinel, 0u);
  EXPECT_TRUE(on_every_stream(sentinel)) << "the sentinel is known to every stream";
  EXPECT_EQ(letters(), " ") << "one character before the chart's end";
  EXPECT_EQ(ptr("sentence_input_end"), sentinel);
  EXPECT_EQ(ptr("token_read_start"), ptr("chart_start"));
  EXPECT_EQ(ptr("input_start"), ptr("chart_start"));
  EXPECT_EQ(ptr("normalized_count_origin"), ptr("chart_start"));
  EXPECT_EQ(field("default_word_record", "word", "stress_level"), 1);
  EXPECT_EQ(field("default_phrase_record", "inton_phr", "bk_index"), 1);
  EXPECT_EQ(field("comma_phrase_record", "inton_phr", "type"), value("inton_phr", "type", ","));
  EXPECT_EQ(field("comma_phrase_record", "inton_phr", "bk_index"), 1);
  EXPECT_EQ(field("voice_record", "klatt", "name"), 1);
  // The vocalic r: a low back unrounded lax short oral vowel, its place
  // left unset.
  const struct {
    const char* field;
    const char* value;
  } r[] = {{"name", "R"},        {"class", "vow"},       {"voicing", "voic"},   {"sonority", "son"},
           {"manner_of_artic", "undefined"}, {"place_of_artic", "undefined"}, {"height", "low"},
           {"backness", "back"}, {"rounding", "unrounded"}, {"tenseness", "lax"}, {"length", "short"},
           {"nasality", "oral"}};
  for (const auto& c : r) EXPECT_EQ(field("vocalic_r_phone", "phone", c.field), value("phone", c.field, c.value)) << c.field;
}

// The engine's registration entries refuse everything; the registration
// goes on all the same and counts every phone it passed.
TEST_F(Start, TheRegistrationPassesEveryPhoneWhateverTheEngineAnswers) {
  set_global("registered_phone_count", 5);
  EXPECT_EQ(run("register_ger_phones", short_cell(0, 4), short_cell(1, 0)), 0);
  EXPECT_EQ(global("registered_phone_count"), 48);
  EXPECT_EQ(run("setup_lang_reg", short_cell(2, 0), short_cell(3, 9)), 0);
  EXPECT_EQ(cell_value(2), 4) << "the German language";
  EXPECT_EQ(cell_value(3), 0) << "its one dialect";
  EXPECT_EQ(run("RvmProc_registerLanguages"), 0);
  EXPECT_EQ(global("registered_phone_count"), 43);
  EXPECT_EQ(rvmErrorThrown(in_), 0);
  EXPECT_EQ(letters(), "") << "the registration texts leave the chart";
}

// Word numbers restart at 1 with each sentence; the reprocessing mark the
// template carries survives into the next word until word building
// resets it.
TEST_F(Start, TheWordTemplateNumbersWordsAndCarriesItsReprocessingMark) {
  EXPECT_EQ(run("reset_sent_vars"), 0);
  EXPECT_EQ(field("word_template", "word", "name"), 1);
  EXPECT_EQ(run("init_word", ptr_cell(0, 0)), 0);
  EXPECT_EQ(field("word_template", "word", "name"), 2);
  const int with_case = value("word", "reproc", "case");
  rvm::LangScope scope(program_->lang);
  rvm::set_token_variable_field(rvm::global_value(in_, handle("word_template")),
                                rvm::field_number(manifest(), "word", "reproc"), with_case);
  EXPECT_EQ(run("init_word", ptr_cell(0, 0)), 0);
  EXPECT_EQ(field("word_template", "word", "name"), 3);
  EXPECT_EQ(field("word_template", "word", "reproc"), with_case) << "kept into the next word";
  EXPECT_EQ(field("word_template", "word", "stress_level"), 1) << "the rest from the defaults";
  EXPECT_EQ(run("reset_word_vals", ptr_cell(0, 0)), 0);
  EXPECT_EQ(field("word_template", "word", "reproc"), value("word", "reproc", "no"));
  EXPECT_EQ(run("reset_sent_vars"), 0);
  EXPECT_EQ(field("word_template", "word", "name"), 1);
}

TEST_F(Start, TheSentenceResetClearsTheSentencesState) {
  for (const char* g : {"token_kind", "previous_token_kind", "normalized_char_count", "forced_single_chars",
                        "sentence_delimited", "gettok_state", "potential_sentence_end_state", "num_formants"})
    set_global(g, 7);
  set_ptr("sentence_cut", ptr("input_sentinel"));
  set_ptr("cur_word_start", ptr("input_sentinel"));
  rvm::set_int(in_, handle("seg_end"), 55 * 10000);
  EXPECT_EQ(run("reset_sent_vars"), 0);
  for (const char* g : {"token_kind", "previous_token_kind", "normalized_char_count", "forced_single_chars",
                        "sentence_delimited", "gettok_state", "potential_sentence_end_state", "num_formants"})
    EXPECT_EQ(global(g), 0) << g;
  EXPECT_EQ(ptr("sentence_cut"), 0u) << "cleared, not put at the chart's start";
  EXPECT_EQ(ptr("cur_word_start"), 0u);
  EXPECT_EQ(ptr("sentence_start"), ptr("chart_start"));
  EXPECT_EQ(ptr("phrase_scan_start"), ptr("chart_start"));
  EXPECT_EQ(ptr("sentence_input_end"), ptr("input_sentinel"));
  EXPECT_EQ(ptr("inflection_scan_origin"), ptr("input_start"));
  EXPECT_EQ(real("seg_end"), 0);
  EXPECT_EQ(real("pause_limit"), 10000 * 10000);
}

// Between tokens: the carried flag, the last kind, the cleared state.
TEST_F(Start, TheTokenResetCarriesTheFlagAndTheLastKind) {
  const struct {
    int16_t sign, carried, kind, previous;
    int16_t carried_after, previous_after;
  } cases[] = {{1, 0, 0, 2, 1, 2}, {0, 1, 0, 2, 1, 2}, {0, 1, 3, 2, 0, 3}, {0, 0, 1, 5, 0, 1}, {1, 1, 4, 0, 1, 4}};
  for (const auto& c : cases) {
    set_global("digit_sign_flag", c.sign);
    set_global("token_carry_flag", c.carried);
    set_global("token_kind", c.kind);
    set_global("previous_token_kind", c.previous);
    for (const char* g : {"letter_reading", "number_digit_count", "ordinal_form", "in_email_address", "token_char_count"})
      set_global(g, 3);
    EXPECT_EQ(run("reset_token_vars", ptr_cell(0, 0)), 0);
    EXPECT_EQ(global("token_carry_flag"), c.carried_after) << c.sign << c.carried << c.kind;
    EXPECT_EQ(global("previous_token_kind"), c.previous_after) << c.sign << c.carried << c.kind;
    for (const char* g : {"digit_sign_flag", "token_kind", "letter_reading", "number_digit_count", "ordinal_form",
                          "in_email_address", "token_char_count"})
      EXPECT_EQ(global(g), 0) << g;
  }
}

// A rule of a later stage fails, names itself and is counted.
TEST_F(Start, ARuleNotBuiltYetFailsSaysSoAndIsCounted) {
  // The first row still unbuilt that the start has not run (it says so
  // once), whichever that is as the rows are built.
  const std::string started = log();
  const rvm::ProgramRules& rules = dede61::program_rules();
  std::string unbuilt;
  for (int i = 0; i < rules.rule_count && unbuilt.empty(); ++i)
    if (rules.kinds[i] == rvm::RowKind::todo &&
        started.find(std::string("rule ") + rules.rules[i].name + " ") == std::string::npos)
      unbuilt = rules.rules[i].name;
  if (unbuilt.empty()) GTEST_SKIP() << "every row is built";
  const int64_t before = rvm::unwritten_rule_runs();
  testing::internal::CaptureStderr();
  EXPECT_EQ(run(unbuilt.c_str()), pvv::kRuleFailed);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(rvm::unwritten_rule_runs(), before + 1);
  EXPECT_NE((said + log()).find("dede61: the rule " + unbuilt + " is not built yet"), std::string::npos) << said;
}

class BareInstance : public program_test::Instance {
 protected:
  BareInstance() : Instance(0x40000, false) {}
};

// With no room for the input sentinel the start's rule error ends it: the
// entry point answers a failure, so the engine keeps no such instance, and
// the process goes on.
TEST_F(BareInstance, AStartCutShortByARuleErrorAnswersAFailure) {
  rvm::LangScope scope(program_->lang);
  // A rule run first, so that the thread's rule frames are made while
  // there is room: the start then fails at its sentinel.
  ASSERT_EQ(run("reset_ger_sent_vars"), 0);
  std::vector<void*> taken;
  for (std::size_t size = std::size_t{1} << 24; size >= 8; size /= 2)
    while (void* p = pvv_arena_alloc(size)) taken.push_back(p);
  for (int32_t n = 2048; n >= 8; n /= 2)
    while (allocRvmHeapObject(in_, n) != nullptr) {
    }
  testing::internal::CaptureStderr();
  const int32_t rc = program_->lang->proc_start(in_);
  testing::internal::GetCapturedStderr();
  const int32_t error = rvmErrorThrown(in_);
  for (void* p : taken) pvv_arena_free(p);
  EXPECT_NE(rc, 0) << "a start cut short is no start";
  EXPECT_NE(error, 0);
  EXPECT_EQ(ptr("input_sentinel"), 0u);
}

// A walk over the chart's step limit inside a kernel raises the rule error
// into the outermost landing, where the bare outermost call of a rule
// answers 0 with the error set; the runs the engine's entry points make
// (rvm::run_entry, the German entry points' wrapper) answer a failure.
class StepLimit : public program_test::ProgramOf<German> {
 protected:
  // A run of marks on the input stream longer than the step limit, and the
  // counting kernel's arguments over it.
  const rvm_rule& counted_over_a_long_run(std::vector<uint32_t>* words) {
    rvm::LangScope scope(program_->lang);
    const int inp = stream("inp");
    const uint32_t start = rvm::chart(in_)->start_mark;
    const uint32_t next = rvm::right(in_, start, inp);
    uint32_t a = start;
    for (int k = 0; k < 210000; ++k) a = pvv::ref(vins_sync(in_, inp, a, next));
    *words = {pvv::ref(in_), ptr_cell(0, start), ptr_cell(1, a), short_cell(2, 0)};
    return program_->rule(program_->rule_index("count_chars"));
  }
};

TEST_F(StepLimit, TheBareOutermostCallAnswersZeroWithTheErrorSet) {
  std::vector<uint32_t> words;
  const rvm_rule& rule = counted_over_a_long_run(&words);
  rvm::LangScope scope(program_->lang);
  EXPECT_EQ(rvm_run_rule(in_, &rule, words.data(), static_cast<int32_t>(words.size())), 0);
  EXPECT_NE(rvmErrorThrown(in_), 0);
}

TEST_F(StepLimit, AnEntryRunCutShortAnswersAFailure) {
  std::vector<uint32_t> words;
  const rvm_rule& rule = counted_over_a_long_run(&words);
  rvm::LangScope scope(program_->lang);
  EXPECT_EQ(rvm::run_entry(in_, rule, {words[1], words[2], words[3]}), pvv::kRuleFailed);
  EXPECT_NE(rvmErrorThrown(in_), 0);
}

// Through the engine: a wrapper whose start is cut short so reports a
// failed start, which the engine's instance creation answers by keeping no
// wrapper (ed_create).
TEST(EngineStart, AStartCutShortIsAFailedStart) {
  German::bind();
  rvm::LangScope scope(&rvm_lang_dede61);
  EngineWrapper* w = nullptr;
  ASSERT_EQ(getObject(2, &w), 1);
  ASSERT_NE(w, nullptr);
  void* in = ew_machine(w);
  // The engine's start sets the instance up before it runs the rules;
  // done once here while there is room, it finds it done.
  ASSERT_GE(jynwinMainDLL(in, 0, nullptr), 1);
  ASSERT_EQ(initializeIO(in), 0);
  const uint32_t self = pvv::ref(in);
  ASSERT_EQ(rvm_run_rule(in, &German::rule(German::rule_index("reset_ger_sent_vars")), &self, 1), 0);
  std::vector<void*> taken;
  for (std::size_t size = std::size_t{1} << 24; size >= 8; size /= 2)
    while (void* p = pvv_arena_alloc(size)) taken.push_back(p);
  for (int32_t n = 2048; n >= 8; n /= 2)
    while (allocRvmHeapObject(in, n) != nullptr) {
    }
  testing::internal::CaptureStderr();
  const int32_t started = w->ops->start(w);
  testing::internal::GetCapturedStderr();
  const int32_t error = rvmErrorThrown(in);
  for (void* p : taken) pvv_arena_free(p);
  EXPECT_NE(started, 0);
  EXPECT_NE(error, 0) << "the start's rules ran and raised the error";
  w->ops->close(w);
  w->ops->release(w);
}

}  // namespace
