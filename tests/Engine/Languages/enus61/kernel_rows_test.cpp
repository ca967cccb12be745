// The US English native rows: the kernels' layouts bound against the
// program's globals, and kernels run through the program's rule table on
// a real instance whose globals hold the program's constants.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Languages/enus61/enus61.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_start.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Runtime/var_cells.h"

namespace {

void bind_all() {
  ASSERT_EQ(rvm_lang_register_enus61(), 0);
  rvm_lang_bind_all();
}

TEST(KernelLayouts, TheProgramBindsWithEveryLayoutEntryResolved) {
  bind_all();
  ASSERT_NE(rvm_lang_enus61.id, 0);
  const rvm::KernelLayouts* bound = rvm::kernel_layouts(&rvm_lang_enus61);
  ASSERT_NE(bound, nullptr);
  EXPECT_TRUE(bound->bound);
  // One global, one place: the entries that name the same global agree.
  EXPECT_EQ(bound->input.entry[rvm::kInModeB], bound->segment.entry[rvm::kSegLenB]) << "current_language";
  EXPECT_EQ(bound->input.entry[rvm::kInModeC], bound->segment.entry[rvm::kSegLenA]) << "lang_code_6";
  EXPECT_EQ(bound->segment.entry[rvm::kSegSpeedRef], bound->accent_start);
  // The accent search and the speed step work on the speech stage's word:
  // they start at its end, fall back to its start and leave the accented
  // syllable where the syllable loop looks for it.
  auto at = [](const char* name) { return static_cast<uint32_t>(rvm::global_offset(enus61::manifest(), name)); };
  EXPECT_EQ(bound->accent_start, at("syll_word_end_ptr"));
  EXPECT_EQ(bound->accent_fallback, at("syll_word_start_ptr"));
  EXPECT_EQ(bound->accent_result, at("last_accent_ptr"));
  EXPECT_EQ(bound->segment.entry[rvm::kSegSpeedFlag], at("rescale_final_trans"));
  EXPECT_NE(bound->input.entry[rvm::kInCurrent], bound->input.entry[rvm::kInLastCounted]);
  EXPECT_EQ(bound->input_end, static_cast<uint32_t>(rvm::global_offset(enus61::manifest(), "input_end")));
  EXPECT_EQ(bound->segment.entry[rvm::kSegPhoneBytes], 9 | 10 << 8) << "VC is 9, after is phone field 10";
}

TEST(KernelLayouts, ALayoutNamingAMissingOrMistypedGlobalLeavesTheProgramUnbound) {
  bind_all();
  rvm::KernelLayoutDecl broken = rvm::kEnglishLayouts;
  broken.input[rvm::kInCurrent] = {"no_such_global", rvm::kCodePointer};
  broken.segment[rvm::kSegSpeed1] = {"speed_flag", rvm::kCodeReal};  // a 16-bit global
  rvm_lang record{};
  rvm::ProgramTables tables;
  rvm::KernelLayouts layouts{};
  std::string error;
  EXPECT_FALSE(enus61::bind_with(&record, broken, tables, &layouts, &error));
  EXPECT_EQ(record.id, 0) << "no lookup finds it";
  EXPECT_EQ(record.instance_size, 0) << "no instance can be made";
  EXPECT_EQ(rvm::kernel_layouts(&record), nullptr);
  EXPECT_NE(error.find("input layout entry 0 names no global no_such_global"), std::string::npos) << error;
  EXPECT_NE(error.find("segment layout entry 9 names speed_flag, a 16-bit integer global, not a real one"),
            std::string::npos)
      << error;
  // The program itself stays bound with its own layouts.
  EXPECT_EQ(rvm_lang_by_id(enus61::kDialect), &rvm_lang_enus61);
  ASSERT_NE(rvm::kernel_layouts(&rvm_lang_enus61), nullptr);
}

TEST(KernelLayouts, EveryNativeRowRunsAKernel) {
  const rvm::ProgramRules& p = enus61::program_rules();
  EXPECT_EQ(rvm::row_count(p, rvm::RowKind::kernel), 27);
  for (const char* rule : {"add_filtered_val", "doFNP", "doFNZ"})
    EXPECT_EQ(p.kinds[enus61::rule_index(rule)], rvm::RowKind::kernel) << rule;
}

class KernelRows : public ::testing::Test {
 protected:
  void SetUp() override {
    bind_all();
    scope_ = std::make_unique<rvm::LangScope>(&rvm_lang_enus61);
    in_ = rvm_new();
    ASSERT_NE(in_, nullptr);
    ASSERT_EQ(jynwinMainDLL(in_, 1, nullptr), 1);
    // The program's constants, then its English start values.
    const enus61::GlobalConstant* c = enus61::constants();
    for (int i = 0; i < enus61::constant_count(); ++i) {
      const int32_t h = rvm::global_handle(enus61::manifest(), c[i].name);
      ASSERT_NE(h, -1) << c[i].name;
      if ((static_cast<uint32_t>(h) >> 24) == rvm::kCodeShort)
        rvm::set_short(in_, h, static_cast<int16_t>(c[i].value));
      else
        rvm::set_int(in_, h, c[i].value);
    }
    ASSERT_EQ(run("init_eng_vars", {}), 0);
    ASSERT_EQ(global("current_language"), 1);
    cells_ = static_cast<unsigned char*>(pvv_arena_calloc(1, 256));
    ASSERT_NE(cells_, nullptr);
  }
  void TearDown() override {
    pvv_arena_free(cells_);
    rvm_delete(in_);
  }

  int32_t handle(const char* name) {
    const int32_t h = rvm::global_handle(enus61::manifest(), name);
    EXPECT_NE(h, -1) << name;
    return h;
  }
  int16_t global(const char* name) { return rvm::get_short(in_, handle(name)); }
  void set_global(const char* name, int16_t v) { rvm::set_short(in_, handle(name), v); }
  void set_word(const char* name, int32_t v) { rvm::set_int(in_, handle(name), v); }

  // Runs the rule's row through the dispatcher with the instance's own
  // offset first and then the words.
  int32_t run(const char* rule, std::vector<uint32_t> words) {
    words.insert(words.begin(), pvv::ref(in_));
    const int index = enus61::rule_index(rule);
    EXPECT_GE(index, 0) << rule;
    return rvm_run_rule(in_, &enus61::kRules[index], words.data(), static_cast<int32_t>(words.size()));
  }

  // Rule variable i of the type, holding v; answers its offset.
  uint32_t var(int i, int16_t type, int32_t v = 0) { return varfx::cell(cells_, i, type, v); }
  uint32_t ptr(int i, uint32_t position) { return var(i, rvm::kTypePointer, static_cast<int32_t>(position)); }
  int16_t short_of(uint32_t cell) { return rvm::var_short(pvv::at(cell)); }
  int32_t word_of(uint32_t cell) { return rvm::var_word(pvv::at(cell)); }

  // The text on the input stream of an emptied chart; answers the marks
  // before, between and after its characters.
  std::vector<uint32_t> text(const char* t) {
    initrvm(in_, 0, nullptr);
    const rvm_chart_state* c = rvm::chart(in_);
    EXPECT_EQ(insert_string(in_, rvm::kStreamInput, c->end_mark, t), 1);
    return marks(rvm::kStreamInput);
  }
  // The chart's start mark and the right end of every token of the
  // stream; values, when given, receives each token's field 0 as a short.
  std::vector<uint32_t> marks(int stream, std::vector<int16_t>* values = nullptr) {
    const rvm_chart_state* c = rvm::chart(in_);
    std::vector<uint32_t> m{c->start_mark};
    for (uint32_t x = c->start_mark; x != 0 && m.size() < 100;) {
      const uint32_t n = rvm::right(in_, x, stream);
      if (n == 0) break;
      if (!rvm::is_mark(n)) {
        if (values != nullptr) values->push_back(pvv::load<int16_t>(rvm::tok_data(n)));
        m.push_back(rvm::tok_right(n));
      }
      x = rvm::is_mark(n) ? n : rvm::tok_right(n);
    }
    return m;
  }

  std::unique_ptr<rvm::LangScope> scope_;
  void* in_ = nullptr;
  unsigned char* cells_ = nullptr;
};

TEST_F(KernelRows, SetMinTokenValsGivesTheProgramsMinimums) {
  const struct {
    int16_t mode, first, second;
  } cases[] = {{1, 1, 0}, {2, 3, 4}, {3, 4, 5}, {4, 6, 6}, {5, 8, 9}, {0, 8, 9}};
  for (const auto& c : cases) {
    const uint32_t first = var(1, rvm::kTypeShort, 8), second = var(2, rvm::kTypeShort, 9);
    EXPECT_EQ(run("set_min_token_vals", {var(0, rvm::kTypeShort, c.mode), first, second}), 0) << c.mode;
    EXPECT_EQ(short_of(first), c.first) << "mode " << c.mode;
    EXPECT_EQ(short_of(second), c.second) << "mode " << c.mode;
  }
  // In the language the modes 2 to 4 leave alone, only mode 1 applies.
  set_global("current_language", global("lang_code_2"));
  for (int16_t mode = 1; mode <= 4; ++mode) {
    const uint32_t first = var(1, rvm::kTypeShort, 8), second = var(2, rvm::kTypeShort, 9);
    EXPECT_EQ(run("set_min_token_vals", {var(0, rvm::kTypeShort, mode), first, second}), 0);
    EXPECT_EQ(short_of(first), mode == 1 ? 1 : 8) << "mode " << mode;
    EXPECT_EQ(short_of(second), mode == 1 ? 0 : 9) << "mode " << mode;
  }
  EXPECT_EQ(run("set_min_token_vals", {}), 94) << "without words the kernel has no variables";
}

TEST_F(KernelRows, ApplySpeedAnnoScalesByTheProgramsSpeedFactors) {
  const struct {
    int32_t factor, duration, expected;
  } cases[] = {{1000000, 123456, 123456}, {1500000, 100000, 150000}, {1000001, 1, 1},
               {1500000, -100000, -150000}, {500000, 3, 2}};
  for (const auto& c : cases) {
    set_word("speed_factor_1", c.factor);
    set_word("speed_factor_2", c.factor);
    const uint32_t duration = var(0, rvm::kTypeReal, c.duration);
    EXPECT_EQ(run("apply_speed_anno", {duration, ptr(1, 0)}), 0) << c.factor;
    EXPECT_EQ(word_of(duration), c.expected) << c.factor << " x " << c.duration;
  }
  EXPECT_EQ(run("apply_speed_anno", {}), 94) << "n = 1: the kernel gets no duration";
}

TEST_F(KernelRows, InsertDurKeepsTheProgramsMinimumDurations) {
  set_word("speed_factor_1", 1000000);
  set_word("speed_factor_2", 1000000);
  initrvm(in_, 0, nullptr);
  const rvm_chart_state* c = rvm::chart(in_);
  // Three segments: an ordinary one under the minimum of 3 units, one of
  // the kind with the minimum of 1 unit, one of the kind whose duration
  // is recorded.
  const struct {
    int32_t duration;
    int16_t kind, expected;
  } cases[] = {{22000, 0, 3}, {5000, 3, 1}, {52000, 1, 5}};
  uint32_t left = c->start_mark;
  for (const auto& k : cases) {
    const uint32_t right = pvv::ref(vins_sync(in_, rvm::kStreamDuration, left, c->end_mark));
    EXPECT_EQ(run("insert_dur", {var(0, rvm::kTypeReal, k.duration), ptr(1, left), ptr(2, right),
                                 var(3, rvm::kTypeShort, k.kind)}),
              0)
        << k.duration;
    left = right;
  }
  std::vector<int16_t> got;
  marks(rvm::kStreamDuration, &got);
  EXPECT_EQ(got, (std::vector<int16_t>{3, 1, 5}));
  EXPECT_EQ(global("recorded_duration"), 5) << "(57000 + 1) / 10000 in whole units";
}

// Every segment the speech stage times takes the stretch factor of the
// word's voice, and 1.2 times more in the accented syllable of a focused
// word (stress level above 5).
TEST_F(KernelRows, InsertDurTakesTheVoicesStretchAndTheFocus) {
  initrvm(in_, 0, nullptr);
  const rvm_chart_state* c = rvm::chart(in_);
  const struct {
    int16_t stretch, level, position;
    int16_t expected;
  } cases[] = {{150, 0, 0, 15}, {100, 6, 2, 12}, {100, 6, 3, 10}, {100, 5, 2, 10}, {150, 6, 2, 18}};
  uint32_t left = c->start_mark;
  std::vector<int16_t> expected;
  for (const auto& k : cases) {
    set_word("cur_stretch_fac", rvm::Real(k.stretch).word());
    set_word("next_stretch_fac", rvm::Real(k.stretch).word());
    set_global("word_stress_level", k.level);
    set_global("accent_syll_pos", k.position);
    const uint32_t right = pvv::ref(vins_sync(in_, rvm::kStreamDuration, left, c->end_mark));
    EXPECT_EQ(run("insert_dur", {var(0, rvm::kTypeReal, rvm::Real(10).word()), ptr(1, left), ptr(2, right),
                                 var(3, rvm::kTypeShort, 0)}),
              0);
    left = right;
    expected.push_back(k.expected);
  }
  std::vector<int16_t> got;
  marks(rvm::kStreamDuration, &got);
  EXPECT_EQ(got, expected) << "10 ms segments";
}

TEST_F(KernelRows, CountingKernelsCountTheTextOfTheInputStream) {
  const std::vector<uint32_t> m = text("Hi there");
  ASSERT_EQ(m.size(), 9u) << "eight characters";
  const struct {
    const char* rule;
    int from, to;
    int16_t expected;
  } cases[] = {{"count_chars", 0, 8, 8},
               {"count_chars", 2, 5, 3},
               {"count_chars", 4, 4, 0},
               {"count_cumulative_chars", 0, 8, 15},
               {"count_cumulative_chars", 4, 4, 7}};
  for (const auto& c : cases) {
    const uint32_t count = var(2, rvm::kTypeShort, 7);
    EXPECT_EQ(run(c.rule, {ptr(0, m[c.from]), ptr(1, m[c.to]), count}), 0) << c.rule;
    EXPECT_EQ(short_of(count), c.expected) << c.rule << " " << c.from << ".." << c.to;
  }
  // The space after "Hi" is found from the mark before it, nowhere else.
  const uint32_t after = ptr(1, 0);
  EXPECT_EQ(run("space", {ptr(0, m[2]), after}), 0);
  EXPECT_EQ(rvm::var_pointer(pvv::at(after)), m[3]);
  EXPECT_EQ(run("space", {ptr(0, m[1]), ptr(1, 0)}), 94);
  // The counted part moves with the normalized count: from the count mark
  // up to the sentence start, added to the characters counted before.
  set_word("count_mark", static_cast<int32_t>(m[0]));
  set_word("sentence_start", static_cast<int32_t>(m[3]));
  set_global("counted_chars", 10);
  EXPECT_EQ(run("count_normalized_inp", {}), 0);
  EXPECT_EQ(global("counted_chars"), 13);
  EXPECT_EQ(static_cast<uint32_t>(rvm::get_int(in_, handle("count_mark"))), m[3]);
}

TEST_F(KernelRows, ConsonantClusterRowsReadTheProgramsLetters) {
  // The run of consonants next to the mark at index at of the text.
  const struct {
    const char* rule;
    const char* text;
    int at;
    int32_t expected;
  } cases[] = {{"eng_legal_initial_cons", "strap", 0, 0}, {"eng_legal_initial_cons", "stlap", 0, 94},
               {"eng_legal_initial_cons", "smog", 0, 0},  {"eng_legal_initial_cons", "tmog", 0, 94},
               {"eng_legal_initial_cons", "vra", 0, 0},   {"eng_legal_initial_cons", "vja", 0, 94},
               {"eng_legal_initial_cons", "thwa", 0, 94}, {"legal_initial_consonants", "thwa", 0, 0},
               {"eng_legal_final_cons", "ands", 4, 0},    {"eng_legal_final_cons", "angth", 5, 0},
               {"eng_legal_final_cons", "amth", 4, 94}};
  for (const auto& c : cases) {
    const std::vector<uint32_t> m = text(c.text);
    ASSERT_GT(m.size(), static_cast<std::size_t>(c.at)) << c.text;
    EXPECT_EQ(run(c.rule, {ptr(0, m[c.at])}), c.expected) << c.rule << " " << c.text;
  }
}

}  // namespace
