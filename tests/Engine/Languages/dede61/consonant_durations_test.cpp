// The German consonant durations on small phone charts: each stop's
// closure, scaling and burst, G, r and l, by the first case of their lists
// that holds, the value tables against the lists they transcribe, and the
// h by the stress of its word.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Languages/dede61/dede61_program.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_dur.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/kernels/rvm_kernel_entries.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_data.h"
#include "Engine/Runtime/program/rvm_handles.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/dede61/german_chart.h"

namespace consonant_durations_test {
namespace {

// A chart written as phones and marks: "|" a word boundary (the chart's
// ends are word edges too), "." a syllable boundary, "!" an
// intonation-phrase boundary, [x] the consonant timed, x' a phone of
// stress 1, x, a phone of stress 0 that the phone's row would not give
// (every phone is laid with stress 0 unless marked).
class ConsonantDurations : public dede61_test::GermanChart {
 protected:
  void lay(const std::string& line) {
    lay_marked(line, [&](std::string t, uint32_t last) {
      const bool current = t.front() == '[';
      if (current) t = t.substr(1, t.size() - 2);
      int16_t stress = 0;
      if (t.size() > 1 && t.back() == '\'') {
        stress = 1;
        t.pop_back();
      }
      uint32_t next = 0;
      const uint32_t token = add_phone(last, t, "", "", &next);
      if (next == 0) return next;
      const rvm_stream_decl& d = streams()[stream("phone")];
      pvv::store<int16_t>(rvm::tok_data(token) + d.field_offsets[rvm::field_number(manifest(), "phone", "stress")], stress);
      if (current) {
        set_ptr("cur_phone", last);
        set_ptr("cur_phone_end", next);
      }
      return next;
    });
  }
  double seg_ms() const { return rvm::get_int(in_, handle("seg_dur")) / 10000.0; }
};

struct Case {
  const char* rule;
  const char* chart;
  int16_t word_stress, syll_stress;
  double ms;
  int burst;  // -1: not looked at
};

// The labels these charts use: L1 k, L2 r, L5 t, L6 d, L7 the pause, L12 S,
// L18 R, L19 @.
TEST_F(ConsonantDurations, EachConsonantTakesTheFirstCaseOfItsListsThatHolds) {
  const Case cases[] = {
      // t: a phrase start, still given a burst; the unstressed word end by
      // the word's level; before L6 by the word's and the next phone's
      // stress, with no burst.
      {"ger_ph_t_dur", "! [t] a'", 1, 1, 5, 12},
      {"ger_ph_t_dur", "a [t] | a", -1, 0, 35, 8},
      {"ger_ph_t_dur", "a [t] | a", 0, 0, 50, 8},
      {"ger_ph_t_dur", "a [t] d a", 0, 1, 40, 0},
      {"ger_ph_t_dur", "a [t] d' a", 1, 1, 70, 0},
      // The adjustment: after a stop before L12 halved; before a stop in the
      // word kept before a dental one, 60 percent before any other.
      {"ger_ph_t_dur", "a k [t] S a", 1, 1, 36, 5},
      {"ger_ph_t_dur", "a' [t] t a", 1, 1, 30, 0},
      {"ger_ph_t_dur", "a' [t] k a", 1, 1, 30, 12},
      // d: L5 before it scales by 35 inside a word, not at a word start (the
      // worked 62 -> 21.7 and 45 -> 15.75); a stop before it by 70.
      {"ger_ph_d_dur", "a t [d] r a", 1, 1, 21.7, 10},
      {"ger_ph_d_dur", "a t [d] a", 1, 0, 15.75, 10},
      {"ger_ph_d_dur", "a t | [d] r a", 1, 1, 62, 10},
      {"ger_ph_d_dur", "a k [d] a'", 1, 1, 63, 10},
      // A d before a primary-stressed tense front vowel has the long burst,
      // not before L18.
      {"ger_ph_d_dur", "a [d] e'", 1, 1, 90, 15},
      {"ger_ph_d_dur", "a [d] R a", 1, 1, 20, 7},
      // p, k at a phrase start; k before L1 gets no burst; b always 11; g 10,
      // 20 before a stressed vowel; between lax phones g is short.
      {"ger_ph_p_dur", "! [p] a'", 1, 1, 5, 10},
      {"ger_ph_k_dur", "! [k] a'", 1, 1, 5, 12},
      {"ger_ph_k_dur", "a [k] k' a", 1, 1, 65, 0},
      {"ger_ph_b_dur", "a [b] @", 1, 1, 60, 11},
      {"ger_ph_g_dur", "l [g] e'", 1, 1, 70, 20},
      {"ger_ph_g_dur", "a [g] a'", 1, 1, 42, 20},
      {"ger_ph_g_dur", "a' [g] @", 1, 1, 50, 10},
      // G between a stressed and an unstressed vowel; word-final.
      {"ger_ph_G_dur", "a' [G] @", 1, 1, 60, -1},
      {"ger_ph_G_dur", "a' [G] | a", 1, 1, 81, -1},
      // r at a phrase start; after a stop of its syllable; across a
      // syllable boundary it is not.
      {"ger_ph_r_dur", "! [r] t a", 1, 1, 75, -1},
      {"ger_ph_r_dur", "a t [r] a", 1, 1, 20, -1},
      {"ger_ph_r_dur", "a t . [r] a", 1, 1, 44, -1},
      {"ger_ph_r_dur", "a' [r] a", -1, 1, 32, -1},
      {"ger_ph_r_dur", "a' [r] a", 0, 1, 55, -1},
      // l at a syllable end before a phone; after a consonant by the
      // syllable's stress.
      {"ger_ph_l_dur", "a [l] . t a", 1, 1, 70, -1},
      {"ger_ph_l_dur", "a f [l] a", 1, 0, 42, -1},
      {"ger_ph_l_dur", "a f [l] a", 1, 1, 53, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.rule) + ": " + c.chart);
    lay(c.chart);
    set_global("word_stress", c.word_stress);
    set_global("syll_stress", c.syll_stress);
    set_global("burst_dur", 0);
    EXPECT_EQ(run(c.rule), 0);
    EXPECT_DOUBLE_EQ(seg_ms(), c.ms);
    if (c.burst >= 0) {
      EXPECT_EQ(global("burst_dur"), c.burst);
    }
  }
}

// The h: 80 at the start of a stressed word whose first phone is stressed,
// 70 in a word of negative level, 75 elsewhere and inside a word.
TEST_F(ConsonantDurations, TheHTakesItsWordsStress) {
  struct HCase {
    const char* chart;
    int level;
    int syllable_at;  // phones before the syllable's start
    int16_t ms;
  } cases[] = {
      {"a' t @", 1, 0, 80}, {"a' t @", -1, 0, 70}, {"a' t @", 0, 0, 75}, {"a t @", 1, 0, 75}, {"a' t . @", 1, 2, 75},
  };
  for (const HCase& c : cases) {
    SCOPED_TRACE(c.chart);
    lay(c.chart);
    set_level(0, static_cast<int16_t>(c.level));
    EXPECT_EQ(run("get_h_dur", ptr_cell(0, 0), ptr_cell(1, mark_after("phone", c.syllable_at)), short_cell(2, 1)), 0);
    EXPECT_EQ(cell_value(2), c.ms);
  }
}

// The driver runs the rule of each consonant of its span and gives a stop
// the burst its rule asked for: the stop's phone records the burst as the
// duration kernel leaves it at the voice's rate of 100 %. A phone of no
// rule (h) gets none; an empty span still leaves cur_phone at its start.
TEST_F(ConsonantDurations, TheDriverTimesEachConsonantOfItsSpanByTheRuleOfItsPhone) {
  lay("a t S h k a");
  set_global("word_stress", 1);
  set_global("syll_stress", 1);
  rvm::set_int(in_, handle("cur_stretch_fac"), 100 * 10000);
  run_quietly("ger_con_durs", ptr_cell(0, mark_after("phone", 1)), ptr_cell(1, mark_after("phone", 5)));
  EXPECT_EQ(token_field("phone", 1, "duration"), 5);  // t before L12
  EXPECT_EQ(token_field("phone", 2, "duration"), 0);
  EXPECT_EQ(token_field("phone", 3, "duration"), 0);
  EXPECT_EQ(token_field("phone", 4, "duration"), 12);  // k after h
  EXPECT_EQ(ptr("cur_phone"), mark_after("phone", 5));

  lay("a b a");
  EXPECT_EQ(run_quietly("ger_con_durs", ptr_cell(0, mark_after("phone", 2)), ptr_cell(1, mark_after("phone", 2))), 0);
  EXPECT_EQ(ptr("cur_phone"), mark_after("phone", 2));
  EXPECT_EQ(token_field("phone", 1, "duration"), 0);
}

// A consonant whose duration the kernel could not enter keeps no Ms token;
// the driver goes on, and the phones after it keep their own durations and
// start where the entered tokens before them end: nothing is moved but by
// the missing phone's own length. Here the S is left out, as a refused
// insert leaves it, and t and k are entered by the runtime's kernel
// through the German segment layout.
TEST_F(ConsonantDurations, APhoneTheKernelLeftUntimedMovesNoLaterPhone) {
  lay("t S k a");
  rvm::LangScope scope(program_->lang);
  auto enter = [&](int phone, int ms) {
    unsigned char* d = cells_ + 8 * 3;
    rvm::set_var_type(d, rvm::kTypeReal);
    rvm::set_var_word(d, ms * 10000);
    EXPECT_EQ(rvm::native::insert_dur<>(in_, 0, pvv::ref(d), ptr_cell(4, mark_after("phone", phone)),
                                        ptr_cell(5, mark_after("phone", phone + 1)), short_cell(6, 0)),
              0);
  };
  auto between = [&](int from, int to) {
    ptr_cell(7, mark_after("phone", from));
    ptr_cell(8, mark_after("phone", to));
    unsigned char* out = cells_ + 8 * 9;
    rvm::set_var_type(out, rvm::kTypeInt);
    lpta_rpta_loadp(in_, cells_ + 8 * 7, cells_ + 8 * 8);
    dur_expr(in_, stream("Ms"), out);
    return rvm::var_word(out);
  };
  enter(0, 50);
  enter(2, 70);
  const int32_t t = between(0, 1), k = between(2, 3);
  EXPECT_GT(t, 0);
  EXPECT_GT(k, 0);
  EXPECT_EQ(between(1, 2), 0);
  EXPECT_EQ(between(0, 2), t);
  EXPECT_EQ(between(0, 3), t + k);
}

// The value tables hold the lists' cases, one row per case and sub-case,
// with the values the lists end on.
TEST(ConsonantDurationData, TheValueTablesHoldEveryCaseOfTheirLists) {
  rvm::DataStore store;
  for (const char* name : {"speech/stops.data", "speech/consonants.data"}) {
    std::string error;
    const rvm::EmbeddedFile* f = rvm::find_embedded(dede61_data_files, name);
    ASSERT_NE(f, nullptr) << name;
    ASSERT_TRUE(rvm::parse_data(f->text, f->size, &store, &error, dede61::kManifestStreams, dede61::kStreamCount, f->name))
        << error;
  }
  const struct {
    const char* table;
    std::size_t rows;
    int last;  // the value of the list's last row
  } tables[] = {
      {"ger_t_closure_ms", 48, 57}, {"ger_t_scale_pct", 4, 60}, {"ger_t_burst_ms", 6, 12}, {"ger_d_closure_ms", 20, 90},
      {"ger_d_scale_pct", 2, 70},   {"ger_d_burst_ms", 4, 10},  {"ger_p_closure_ms", 17, 90}, {"ger_p_burst_ms", 2, 10},
      {"ger_b_closure_ms", 18, 82}, {"ger_b_burst_ms", 1, 11},  {"ger_k_closure_ms", 19, 75}, {"ger_k_burst_ms", 4, 12},
      {"ger_g_closure_ms", 11, 70}, {"ger_g_burst_ms", 2, 20},  {"ger_G_ms", 7, 81},          {"ger_r_ms", 9, 44},
      {"ger_l_ms", 20, 76},         {"ger_h_ms", 3, 75},
  };
  for (const auto& t : tables) {
    const rvm::DataValueTable* found = nullptr;
    for (const rvm::DataValueTable& v : store.value_tables)
      if (v.name == t.table) found = &v;
    ASSERT_NE(found, nullptr) << t.table;
    EXPECT_EQ(found->rows.size(), t.rows) << t.table;
    EXPECT_EQ(static_cast<int>(found->rows.back().cells[0].value), t.last) << t.table;
  }
}

}  // namespace
}  // namespace consonant_durations_test
