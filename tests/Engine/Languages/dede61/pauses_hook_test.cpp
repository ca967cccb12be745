// The German pauses and the German duration hook on small phone charts:
// each override of the hook in its context and beside it, the r classes,
// the nucleus gain of "zweiund"/"dreiund", the pause lengths and the
// voice-change pauses, and the word-final transition flag of the speed
// scaling.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Languages/dede61/dede61_duration.h"
#include "Engine/Languages/dede61/dede61_final.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_program.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Languages/dede61/german_chart.h"

namespace pauses_hook_test {
namespace {

constexpr int32_t kMs = 10000;
constexpr int32_t kFull = 100 * kMs;  // a speaking rate of 100 %

class PausesHook : public dede61_test::GermanChart {
 protected:
  void SetUp() override {
    Program::SetUp();
    kavro61_german_final_scope(&final_);
    rate(kFull, kFull);
  }
  void TearDown() override {
    kavro61_german_final_scope(nullptr);
    kavro61_german_final_dispose(&final_);
    Program::TearDown();
  }
  void rate(int32_t cur, int32_t next) {
    rvm::set_int(in_, handle("stretch_factor"), cur);
    rvm::set_int(in_, handle("next_stretch_factor"), next);
  }
  // Lays phones from the chart's start. Groups apart by "." are syllables,
  // by "/" words (and syllables); a group of pause phones only is neither.
  // A syllable whose first item is "'" has stress 1, else 0. A phone is
  // written name[+ghost][:class]; "[x]" is the current phone (cur_phone);
  // "#AP10" or "#VC" is the pause phone of that manner and duration;
  // "@final" records the current phone as a captured word-final -a.
  // Answers the phones' tokens.
  std::vector<uint32_t> lay(const std::string& line) {
    rvm::LangScope scope(program_->lang);
    std::vector<uint32_t> tokens;
    uint32_t last = rvm::chart(in_)->start_mark, group_start = last, current = 0;
    int stress = 0;
    bool final_a = false, pauses_only = true;
    auto close = [&] {
      if (last == group_start || pauses_only) {
        group_start = last;
        return;
      }
      EXPECT_EQ(vdef_proj(in_, group_start, stream("syllable")), 1);
      EXPECT_EQ(vdef_proj(in_, last, stream("syllable")), 1);
      insert_short("syllable", group_start, last, static_cast<int16_t>(stress));
      group_start = last;
      stress = 0;
      pauses_only = true;
    };
    // Syllables end at "."; a word's syllables end together at "/".
    std::vector<std::pair<uint32_t, uint32_t>> word_sylls;
    uint32_t word_start = last;
    std::istringstream in(line);
    for (std::string t; in >> t;) {
      if (t == "@final") {
        final_a = true;
        continue;
      }
      if (t == "'") {
        stress = 1;
        continue;
      }
      if (t == "." || t == "/") {
        const bool had_phones = !pauses_only;
        close();
        if (t == "/" && had_phones) word_sylls.push_back({word_start, last});
        if (t == "/") word_start = last;
        continue;
      }
      const bool is_current = t.front() == '[';
      if (is_current) t = t.substr(1, t.size() - 2);
      std::string manner, duration, ghost, cls;
      if (t.size() > 1 && t[0] == '#') {
        manner = t.substr(1, 2) == "--" ? "undefined" : t.substr(1, 2);
        duration = t.substr(3);
        t = "#";
      } else {
        pauses_only = false;
      }
      if (const auto colon = t.find(':'); colon != std::string::npos) {
        cls = t.substr(colon + 1);
        t.resize(colon);
      }
      if (const auto plus = t.find('+'); plus != std::string::npos && plus > 0) {
        ghost = t.substr(plus);
        t.resize(plus);
      }
      uint32_t next = 0;
      const uint32_t tok = add_phone(last, t, cls, "", &next);
      EXPECT_NE(next, 0u) << t;
      if (next == 0) return tokens;
      if (!ghost.empty()) set_phone(tok, "diaph_ghost", value("phone", "diaph_ghost", ghost.c_str()));
      if (!manner.empty()) {
        set_phone(tok, "manner_of_artic", value("phone", "manner_of_artic", manner.c_str()));
        set_duration(tok, duration.empty() ? 0 : std::stoi(duration));
      }
      if (is_current) {
        set_ptr("cur_phone", last);
        current = tok;
      }
      tokens.push_back(tok);
      last = next;
    }
    const bool had_phones = !pauses_only;
    close();
    if (had_phones) word_sylls.push_back({word_start, last});
    // The words over their syllables.
    for (const auto& [a, b] : word_sylls) {
      EXPECT_EQ(vdef_proj(in_, a, stream("word")), 1);
      EXPECT_EQ(vdef_proj(in_, b, stream("word")), 1);
      insert_word(a, b);
    }
    if (final_a) kavro61_german_final_record(in_, current, rvm::tok_right(current));
    return tokens;
  }
  void set_phone(uint32_t token, const char* field, int v) {
    const rvm_stream_decl& d = streams()[stream("phone")];
    rvm::tok_data(token)[d.field_offsets[rvm::field_number(manifest(), "phone", field)]] = static_cast<unsigned char>(v);
  }
  void set_duration(uint32_t token, int16_t ms) {
    const rvm_stream_decl& d = streams()[stream("phone")];
    pvv::store<int16_t>(rvm::tok_data(token) + d.field_offsets[rvm::field_number(manifest(), "phone", "duration")],
                        ms);
  }
  int16_t duration_of(uint32_t token) const {
    const rvm_stream_decl& d = streams()[stream("phone")];
    return pvv::load<int16_t>(rvm::tok_data(token) +
                              d.field_offsets[rvm::field_number(manifest(), "phone", "duration")]);
  }
  uint32_t real_cell(int i, int32_t v) {
    unsigned char* c = cells_ + 8 * i;
    rvm::set_var_type(c, rvm::kTypeReal);
    rvm::set_var_word(c, v);
    return pvv::ref(c);
  }
  // The durations on the Ms stream, in whole ms, from the chart's start.
  std::vector<int32_t> ms() const {
    return names("Ms");
  }
  // insert_dur of d ms over the phone, of the kind.
  int32_t insert(uint32_t phone, int32_t d, int16_t kind) {
    return run("insert_dur", real_cell(0, d), ptr_cell(1, rvm::tok_left(phone)), ptr_cell(2, rvm::tok_right(phone)),
               short_cell(3, kind));
  }
  uint32_t current() {
    rvm::LangScope scope(program_->lang);
    return dede61::phone_at(in_, ptr("cur_phone"));
  }

  kavro61_german_final final_{};
};

constexpr int16_t kSegment = 0, kBurst = 1, kTransition = 3;

// Every override of the hook in its context, and the contexts beside it
// that keep the duration; each through insert_dur at the current phone.
TEST_F(PausesHook, TheHookInItsContexts) {
  const struct {
    const char* chart;
    int16_t kind;
    int32_t given, entered;  // ms
  } cases[] = {
      // The n of sieben and neun before und: 30 ms, a shorter one kept.
      {"z i b @ [n] U n t", kSegment, 45, 30},
      {"z i b @ [n] U n t", kSegment, 25, 25},
      {"n O j [n] U n t", kSegment, 45, 30},
      {"z i b @ [n] U n", kSegment, 45, 45},
      {"z i b @ [n] U n t", kBurst, 45, 45},
      // r before j: 44 ms when the r is of class 3, not across a syllable.
      {"[r] j a", kSegment, 60, 44},
      {"[r] . j a", kSegment, 60, 60},
      // s between n and a syllable-initial f.
      {"n [s] . f a", kSegment, 90, 65},
      {"n [s] f a", kSegment, 90, 90},
      {"n [s+T] . f a", kSegment, 90, 90},
      {"t [s] . f a", kSegment, 90, 90},
      // The f of a syllable-final pf: before p, t, k 100 ms, else 81 ms;
      // before a vowel or a pause, and inside a syllable, its own.
      {"a p+P [f+P] . t a", kSegment, 50, 100},
      {"a p+P [f+P] . k a", kSegment, 50, 100},
      {"a p+P [f+P] . l a", kSegment, 50, 81},
      {"a p+P [f+P] . a", kSegment, 50, 50},
      {"a p+P [f+P] . #AP10", kSegment, 50, 50},
      {"a p+P [f+P] t a", kSegment, 50, 50},
      // A transition at a captured word-final a gains 16.25 ms; a segment
      // there keeps its length.
      {"b [a] @final", kTransition, 20, 36},
      {"b [a] @final", kSegment, 20, 20},
      {"b [a]", kTransition, 20, 20},
      // The transition out of the aj of zweiund-/dreiundvierzig loses 20
      // ms when it has them; at the word's end it keeps its length.
      {"t+T s+T v A+aj [j+aj] U n t f I R t+T s+T I C", kTransition, 30, 10},
      {"d r A+aj [j+aj] U n t f I R t+T s+T I C", kTransition, 30, 10},
      {"t+T s+T v A+aj [j+aj] U n t f I R t+T s+T I C", kTransition, 15, 15},
      {"t+T s+T v A+aj [j+aj] U n t", kTransition, 30, 30},
      {"t+T s+T v A+aj [j+aj] U n t f I R t+T s+T I C", kSegment, 30, 30},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    lay(c.chart);
    ASSERT_NE(current(), 0u) << c.chart;
    EXPECT_EQ(insert(current(), c.given * kMs, c.kind), pvv::kRuleSucceeded) << c.chart;
    EXPECT_EQ(ms(), std::vector<int32_t>{c.entered}) << c.chart << " kind " << c.kind;
  }
}

// The r classes of old_r_source (the acoustic rules read them too), and
// the nucleus gain of zweiund/dreiund at the U of und.
TEST_F(PausesHook, RClassesAndTheNumberNucleus) {
  const struct {
    const char* chart;
    int16_t r_class;
  } r_cases[] = {
      {"[r] j a", 3},        {"[r] . j a", 0},    {"f i [r] U n t", 3}, {"a [r]", 0},  {"# . [r] a", 1},
      {"t . ' [r] a", 1},    {"' t . [r] i", 1},  {"' t . [r] a", 2},   {"t [r] a", 0}, {"[r] t", 0},
  };
  for (const auto& c : r_cases) {
    TearDown();
    SetUp();
    lay(c.chart);
    EXPECT_EQ(run("old_r_source", short_cell(0, -7)), pvv::kRuleSucceeded) << c.chart;
    EXPECT_EQ(cell_value(0), c.r_class) << c.chart;
  }
  const struct {
    const char* chart;
    int32_t gain;  // ms
  } nucleus_cases[] = {
      {"t+T s+T v A+aj j+aj [U] n t", 23},
      {"d r A+aj j+aj [U] n t / z E k s", 23},
      {"t+T s+T v A+aj j+aj [U] n t f I R t+T s+T I C", 14},
      {"t+T s+T v A+aj j+aj [U] n t a", 0},
      {"v A+aj j+aj [U] n t", 0},
      {"t+T s+T v A j [U] n t", 0},
  };
  for (const auto& c : nucleus_cases) {
    TearDown();
    SetUp();
    lay(c.chart);
    rvm::LangScope scope(program_->lang);
    EXPECT_EQ(dede61::connected_number_nucleus_gain(in_), c.gain * kMs) << c.chart;
  }
}

// The tests as rows, for the acoustic rules that call them by name: the
// hook on a duration variable, the phone before a position, a phone's
// name and mark, its syllable's stress, the aj context.
TEST_F(PausesHook, TheTestsAsRows) {
  const std::vector<uint32_t> p = lay("' z i . b @ [n] U n t");
  EXPECT_EQ(run("german_duration", short_cell(0, kSegment), real_cell(1, 45 * kMs)), pvv::kRuleSucceeded);
  EXPECT_EQ(rvm::var_word(cells_ + 8), 30 * kMs);
  EXPECT_EQ(run("prior_phone", ptr_cell(0, rvm::tok_left(p[1])), ptr_cell(1, 0)), pvv::kRuleSucceeded);
  EXPECT_EQ(rvm::var_pointer(cells_ + 8), rvm::tok_left(p[0]));
  EXPECT_NE(run("prior_phone", ptr_cell(0, rvm::tok_left(p[0])), ptr_cell(1, 0)), pvv::kRuleSucceeded);
  const int16_t n = static_cast<int16_t>(value("phone", "name", "n"));
  const int16_t none = static_cast<int16_t>(value("phone", "diaph_ghost", "undefined"));
  EXPECT_EQ(run("phone_is", ptr_cell(0, rvm::tok_left(p[4])), short_cell(1, n), short_cell(2, none)),
            pvv::kRuleSucceeded);
  EXPECT_NE(run("phone_is", ptr_cell(0, rvm::tok_left(p[3])), short_cell(1, n), short_cell(2, none)),
            pvv::kRuleSucceeded);
  EXPECT_EQ(run("syllable_stress", ptr_cell(0, rvm::tok_left(p[1])), short_cell(1, -7)), pvv::kRuleSucceeded);
  EXPECT_EQ(cell_value(1), 1);
  EXPECT_EQ(run("syllable_stress", ptr_cell(0, rvm::tok_left(p[4])), short_cell(1, -7)), pvv::kRuleSucceeded);
  EXPECT_EQ(cell_value(1), 0);
  TearDown();
  SetUp();
  const std::vector<uint32_t> q = lay("d r A+aj j+aj U n t f I R t+T s+T I C");
  EXPECT_EQ(run("connected_number_aj_context", ptr_cell(0, rvm::tok_left(q[3])), short_cell(1, -7)),
            pvv::kRuleSucceeded);
  EXPECT_EQ(cell_value(1), 2);
  EXPECT_EQ(run("connected_number_aj_context", ptr_cell(0, rvm::tok_left(q[2])), short_cell(1, -7)),
            pvv::kRuleSucceeded);
  EXPECT_EQ(cell_value(1), 0);
}

// The pauses after a word: the lengths the text stage gave them, the
// voice-change pause topped up to the short pause, given way to a pause
// after it, or removed; nothing for a syllable the flag does not mark,
// nor for a pause timed already.
TEST_F(PausesHook, PausesAndVoiceChangePauses) {
  const struct {
    const char* chart;
    int32_t rate;  // percent
    std::vector<int32_t> entered;
    int pauses_left;
  } cases[] = {
      {"t a / #VC / b a", 100, {50}, 1},
      {"t a / #AP10 #VC / b a", 100, {10, 15}, 2},
      {"t a / #AP30 #VC / b a", 100, {30}, 1},
      {"t a / #VC #AP40 / b a", 100, {40}, 1},
      {"t a / #VC #AP10 / b a", 100, {10}, 1},
      // A following pause of no manner keeps at least the short pause.
      {"t a / #VC #--10 / b a", 100, {25}, 1},
      {"t a / #AP0 / b a", 100, {3}, 1},
      // At half the rate the top-up still counts the lengths asked for
      // (25 - 10, not 25 - 20); the kernel leaves a voice-change pause
      // phone at its length whatever the rate.
      {"t a / #AP10 #VC / b a", 200, {20, 15}, 2},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    const std::vector<uint32_t> phones = lay(c.chart);
    rate(c.rate * kMs, c.rate * kMs);
    set_ptr("syll_word_end", rvm::tok_right(phones[1]));
    set_global("word_final_syll_match", 1);
    EXPECT_EQ(run("insert_pause_durs"), pvv::kRuleSucceeded) << c.chart;
    EXPECT_EQ(ms(), c.entered) << c.chart;
    int pauses = 0;
    for (int32_t v : names("phone")) pauses += v == value("phone", "name", "#") ? 1 : 0;
    EXPECT_EQ(pauses, c.pauses_left) << c.chart;
  }
  // Not the word's last syllable before a pause: nothing.
  TearDown();
  SetUp();
  std::vector<uint32_t> phones = lay("t a / #VC / b a");
  set_ptr("syll_word_end", rvm::tok_right(phones[1]));
  set_global("word_final_syll_match", 0);
  EXPECT_NE(run("insert_pause_durs"), pvv::kRuleSucceeded);
  EXPECT_TRUE(ms().empty());
  // A pause with an Ms token at its start is timed already.
  set_global("word_final_syll_match", 1);
  ASSERT_EQ(insert(phones[2], 7 * kMs, kSegment), pvv::kRuleSucceeded);
  EXPECT_EQ(run("insert_pause_durs"), pvv::kRuleSucceeded);
  EXPECT_EQ(ms(), std::vector<int32_t>{7});
}

// The word-final transition flag starts at 0; the speed scaling leaves a
// word's last vowel at the next voice's rate unscaled and raises the flag
// for the word's transitions, and scales the phones before it.
TEST_F(PausesHook, TheWordFinalTransitionFlag) {
  EXPECT_EQ(global("final_trans_stretch_pending"), 0);
  const std::vector<uint32_t> phones = lay("t [a]");
  rate(kFull, 150 * kMs);
  set_ptr("syll_word_end", rvm::tok_left(phones[1]));
  ASSERT_EQ(insert(phones[1], 20 * kMs, kSegment), pvv::kRuleSucceeded);
  EXPECT_EQ(global("final_trans_stretch_pending"), 1);
  ASSERT_EQ(insert(phones[0], 20 * kMs, kSegment), pvv::kRuleSucceeded);
  EXPECT_EQ(ms(), (std::vector<int32_t>{20, 20}));
}

}  // namespace
}  // namespace pauses_hook_test
