// The durations of the German fricatives, nasals and glides: each rule on
// small phone charts, one table of contexts per rule family, with the
// stage's literals read from the program (so a chart names a literal by
// its label); the f of pf shortened in two rounded steps; the value tables
// against their row counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/dede61/dede61_program.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_data.h"
#include "Engine/Runtime/program/rvm_handles.h"
#include "Engine/Runtime/rules/rvm_real.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/dede61/data_tables.h"
#include "tests/Engine/Languages/dede61/german_chart.h"

namespace fricative_durations_test {
namespace {

// One context: the rule, the chart, the duration (ms) it gives, the word's
// and syllable's stress and the syllable's ordinal in its phrase.
struct Case {
  const char* rule;
  const char* chart;
  double ms;
  int16_t word_stress = 1;
  int16_t syll_stress = 1;
  int16_t phrase_syll = 2;
};

class SonorantAndFricativeDurations : public dede61_test::GermanChart {
 protected:
  // The phone names of a literal of the stage's data.
  std::vector<std::string> label(const std::string& name) const {
    const rvm::Manifest& m = manifest();
    const rvm::FieldDecl& names = m.streams[stream("phone")].fields[0];
    for (int i = 0; i < m.symbol_count; ++i) {
      if (name != m.symbols[i].name) continue;
      std::vector<std::string> out;
      const auto* v = static_cast<const unsigned char*>(m.symbols[i].address);
      for (int k = 0; k < m.symbols[i].count; ++k) out.emplace_back(names.values[v[k]]);
      return out;
    }
    ADD_FAILURE() << "no literal " << name;
    return {};
  }

  // Lays the chart from its start: phones by name, a label Ln standing
  // for its literal's phones, the consonant timed in brackets; a phone
  // written with ' has phone.stress 1 (with '' 2), with +glot or +h that
  // after mark. A two-phone literal is compared nearest phone first, so
  // one written before the bracketed consonant is laid in reverse. Between phones "/" is a syllable boundary, "|" a word
  // boundary (and a syllable's), "||" an intonation-phrase boundary (and a
  // word's). Runs the rule and answers seg_dur in ms.
  double run_on(const Case& c) {
    rvm::LangScope scope(program_->lang);
    initrvm(in_, 0, nullptr);
    const int ph = stream("phone");
    const rvm_stream_decl& decl = streams()[ph];
    const int stress_at = decl.field_offsets[rvm::field_number(manifest(), "phone", "stress")];
    uint32_t last = rvm::chart(in_)->start_mark;
    bool before_current = true;
    std::istringstream in(c.chart);
    for (std::string t; in >> t;) {
      if (t == "/" || t == "|" || t == "||") {
        EXPECT_EQ(vdef_proj(in_, last, stream("syllable")), 1);
        if (t != "/") {
          EXPECT_EQ(vdef_proj(in_, last, stream("word")), 1);
        }
        if (t == "||") {
          EXPECT_EQ(vdef_proj(in_, last, stream("inton_phr")), 1);
        }
        continue;
      }
      const bool current = t.front() == '[';
      if (current) {
        t = t.substr(1, t.size() - 2);
        before_current = false;
      }
      std::string after;
      if (const auto plus = t.find('+'); plus != std::string::npos) {
        after = t.substr(plus + 1);
        t.resize(plus);
      }
      int16_t stress = 0;
      while (t.size() > 1 && t.back() == '\'') {
        ++stress;
        t.pop_back();
      }
      std::vector<std::string> phones{t};
      if (t.size() > 1 && t[0] == 'L' && std::isdigit(static_cast<unsigned char>(t[1]))) {
        phones = label("speech." + t);
        if (before_current) std::reverse(phones.begin(), phones.end());
      }
      for (const std::string& p : phones) {
        uint32_t next = 0;
        const uint32_t token = add_phone(last, p, "", after, &next);
        EXPECT_NE(next, 0u) << p;
        if (next == 0) return -1;
        if (stress != 0) pvv::store<int16_t>(rvm::tok_data(token) + stress_at, stress);
        if (current) {
          set_ptr("cur_phone", last);
          set_ptr("cur_phone_end", next);
        }
        last = next;
      }
    }
    set_global("word_stress", c.word_stress);
    set_global("syll_stress", c.syll_stress);
    set_global("phrase_syll_count", c.phrase_syll);
    rvm::set_int(in_, handle("seg_dur"), -1);
    EXPECT_EQ(run(c.rule), pvv::kRuleSucceeded) << c.rule << " on " << c.chart;
    return rvm::Real::raw(rvm::get_int(in_, handle("seg_dur"))).word() / 10000.0;
  }
  void expect(const std::vector<Case>& cases) {
    for (const Case& c : cases)
      EXPECT_DOUBLE_EQ(run_on(c), c.ms) << c.rule << " on \"" << c.chart << "\" (word " << c.word_stress
                                        << ", syllable " << c.syll_stress << ")";
  }
};

TEST_F(SonorantAndFricativeDurations, TheAlveolarFricatives) {
  expect({
      // After a fricative inside the word: before any word-final case.
      {"ger_ph_s_dur", "|| a f [s] ||", 135},
      {"ger_ph_s_dur", "| a f [s] | a |", 70},
      // Phrase-final: by the phone before alone.
      {"ger_ph_s_dur", "| a L15 [s] ||", 120},
      {"ger_ph_s_dur", "| a m [s] ||", 150},
      {"ger_ph_s_dur", "| a k [s] ||", 125},
      {"ger_ph_s_dur", "| a [s] ||", 155},
      // Word-final before a nasal: by the syllable's stress, after L43.
      {"ger_ph_s_dur", "| a [s] | m a |", 85, 1, 0},
      {"ger_ph_s_dur", "| L43 [s] | m a |", 80},
      {"ger_ph_s_dur", "| a [s] | m a |", 102},
      {"ger_ph_s_dur", "| a L15 [s] | k a |", 76},
      {"ger_ph_s_dur", "| a [s] | f a |", 85},
      {"ger_ph_s_dur", "| a L5 [s] | k a |", 80},
      {"ger_ph_s_dur", "| a k [s] | L21 a |", 95},
      {"ger_ph_s_dur", "| a k [s] | b a |", 66},
      // Before a vowel: a reduced word whatever the vowel's stress.
      {"ger_ph_s_dur", "| a [s] | a' |", 75, -1},
      {"ger_ph_s_dur", "| a [s] | a |", 55},
      {"ger_ph_s_dur", "| a [s] | a' |", 96},
      // After L5 inside its syllable.
      {"ger_ph_s_dur", "|| L5 [s] a |", 75},
      {"ger_ph_s_dur", "| a L5 [s] a' |", 90},
      {"ger_ph_s_dur", "| a L5 [s] a |", 60, 1, 0},
      {"ger_ph_s_dur", "| a L5 [s] k ||", 125},
      {"ger_ph_s_dur", "| a L5 [s] / L6 a |", 70, 1, 2},
      {"ger_ph_s_dur", "| a L5 [s] / k a |", 80, 1, 2},
      // After L5 across a syllable boundary: not case 3.
      {"ger_ph_s_dur", "| a L5 / [s] a' |", 125},
      // Before a fricative.
      {"ger_ph_s_dur", "| a [s] f a |", 82},
      {"ger_ph_s_dur", "| a' [s] / L12 a |", 70},
      {"ger_ph_s_dur", "| a [s] / L12 a' |", 35},
      // Before a stop inside the word.
      {"ger_ph_s_dur", "| a [s] L5 L11 # |", 110},
      {"ger_ph_s_dur", "| a [s] L5 L11 a |", 55},
      {"ger_ph_s_dur", "| a [s] k' a |", 76},
      {"ger_ph_s_dur", "| a [s] k a |", 64},
      // Before a vowel, a labial, anything else.
      {"ger_ph_s_dur", "| a [s] / a' |", 125},
      {"ger_ph_s_dur", "| a [s] / a |", 85},
      {"ger_ph_s_dur", "| a [s] / a'' |", 100},
      {"ger_ph_s_dur", "| a [s] / m a |", 92},
      {"ger_ph_s_dur", "| a [s] / l a |", 110},
      // z.
      {"ger_ph_z_dur", "| a L11 | [z] a |", 70},
      {"ger_ph_z_dur", "| a f t | [z] a |", 52},
      {"ger_ph_z_dur", "| a n t | [z] a |", 85},
      {"ger_ph_z_dur", "| a t | [z] a |", 72},
      {"ger_ph_z_dur", "| a / [z] a' |", 90, 1, 1, 1},
      {"ger_ph_z_dur", "| [z] o |", 62},
      {"ger_ph_z_dur", "| [z] i |", 78},
      {"ger_ph_z_dur", "| a / [z] a |", 68},
  });
}

TEST_F(SonorantAndFricativeDurations, TheLabialFricatives) {
  expect({
      {"ger_ph_f_dur", "| a L18 [f] a' |", 110},
      {"ger_ph_f_dur", "| L18 | [f] a |", 85},
      {"ger_ph_f_dur", "| a L18 [f] a+glot |", 60},
      {"ger_ph_f_dur", "| a L18 [f] a |", 90},
      {"ger_ph_f_dur", "| a m [f] L2 a |", 62},
      {"ger_ph_f_dur", "| a s [f] a |", 95},
      {"ger_ph_f_dur", "| a m' [f] a |", 105},
      {"ger_ph_f_dur", "| a m [f] a |", 92},
      {"ger_ph_f_dur", "| a [f] ||", 150},
      {"ger_ph_f_dur", "| a [f] t ||", 110, 1, 0},
      {"ger_ph_f_dur", "| a [f] t ||", 150, 1, 1},
      {"ger_ph_f_dur", "| a [f] S a |", 72},
      {"ger_ph_f_dur", "| a [f] | k l a |", 60},
      {"ger_ph_f_dur", "| a [f] t | a |", 64},
      {"ger_ph_f_dur", "| a l k / [f] a |", 95},
      // A reduced word: cases 15-19 are not tried.
      {"ger_ph_f_dur", "| a [f] a' |", 120, -1},
      {"ger_ph_f_dur", "| a [f] L2 a |", 100, -1},
      {"ger_ph_f_dur", "| a [f] L2 a |", 95},
      {"ger_ph_f_dur", "| a [f] L4 a |", 110},
      {"ger_ph_f_dur", "| a [f] L26 | a |", 90},
      {"ger_ph_f_dur", "| a [f] a |", 95},
      {"ger_ph_f_dur", "| a [f] a' |", 118},
      // v.
      {"ger_ph_v_dur", "| L20 [v] a |", 64},
      {"ger_ph_v_dur", "| [v] a' |", 48, -1},
      {"ger_ph_v_dur", "| [v] a' |", 75},
      {"ger_ph_v_dur", "| [v] a |", 48},
      {"ger_ph_v_dur", "| a t [v] a |", 46},
      {"ger_ph_v_dur", "| a s [v] a |", 46},
      {"ger_ph_v_dur", "| a [v] l a |", 85},
      {"ger_ph_v_dur", "| a [v] a |", 62},
  });
}

// The f of pf in a stressed syllable keeps 60 percent of its value, in two
// rounded steps: 110 becomes 66 and 72 becomes 43.2.
TEST_F(SonorantAndFricativeDurations, PfShortensItsFricativeInAStressedSyllable) {
  expect({
      {"ger_ph_f_dur", "| a L8 [f] t ||", 66, 1, 2},
      {"ger_ph_f_dur", "| a L8 [f] s a |", 43.2},
      // Unstressed, or across a syllable boundary: the first value.
      {"ger_ph_f_dur", "| a L8 [f] t ||", 110, 1, 0},
      {"ger_ph_f_dur", "| a L8 / [f] s a |", 72},
  });
}

TEST_F(SonorantAndFricativeDurations, ThePostalveolarAndDorsalFricatives) {
  expect({
      {"ger_ph_S_dur", "| a k [S] L12 a |", 70},
      {"ger_ph_S_dur", "| a L5 [S] L7", 125},
      {"ger_ph_S_dur", "| L5 [S] L44 |", 95},
      {"ger_ph_S_dur", "| L5 [S] a |", 85},
      {"ger_ph_S_dur", "| a L5 [S] a |", 70},
      {"ger_ph_S_dur", "| a L11 / [S] a |", 60},
      {"ger_ph_S_dur", "| a L23 [S] L5 a |", 70},
      {"ger_ph_S_dur", "| a L23 [S] / L5 a |", 85},
      {"ger_ph_S_dur", "| a k / [S] L26 |", 110},
      {"ger_ph_S_dur", "| a k / [S] l a |", 85},
      {"ger_ph_S_dur", "| a k / [S] a |", 110},
      {"ger_ph_S_dur", "| a [S] t a |", 80},
      // Word-initial: the five literals, else 87; the consonant test of
      // case 9 is not tried.
      {"ger_ph_S_dur", "| [S] L45 a |", 110},
      {"ger_ph_S_dur", "| [S] L48 a |", 110},
      {"ger_ph_S_dur", "| [S] l a |", 87},
      {"ger_ph_S_dur", "| a [S] l a |", 110},
      {"ger_ph_S_dur", "| a [S] L7", 160},
      {"ger_ph_S_dur", "| a / [S] L19 |", 95},
      {"ger_ph_S_dur", "| a [S] L19 |", 125},
      // Z.
      {"ger_ph_Z_dur", "| a L6 [Z] a |", 45},
      {"ger_ph_Z_dur", "| a L6 [Z] a' |", 50},
      {"ger_ph_Z_dur", "| a L6 [Z]", 50},
      {"ger_ph_Z_dur", "| a [Z] a |", 99},
      // X.
      {"ger_ph_X_dur", "| a [X] ||", 160},
      {"ger_ph_X_dur", "| a [X] t L7", 145},
      {"ger_ph_X_dur", "| a [X] t L7", 110, -1},
      {"ger_ph_X_dur", "| a [X] t / k L7", 105},
      {"ger_ph_X_dur", "| a [X] t k a |", 65},
      {"ger_ph_X_dur", "| a [X] L5 | k a |", 75},
      {"ger_ph_X_dur", "| a [X] L5 | r a |", 85},
      {"ger_ph_X_dur", "| a [X] / L12 a |", 85},
      {"ger_ph_X_dur", "| a [X] / f a |", 70},
      {"ger_ph_X_dur", "| a f [X] / v a |", 60},
      {"ger_ph_X_dur", "| a [X] L19 L15 |", 111},
      {"ger_ph_X_dur", "| a [X] / l a |", 80, 1, 0},
      {"ger_ph_X_dur", "| a [X] / l a |", 90},
      // x.
      {"ger_ph_x_dur", "| a [x] t a |", 60},
      {"ger_ph_x_dur", "| a [x] s t a |", 60},
      {"ger_ph_x_dur", "| a [x] s a |", 80},
      {"ger_ph_x_dur", "| a [x] a+h |", 80},
      {"ger_ph_x_dur", "| a [x] L7", 155},
      {"ger_ph_x_dur", "| a [x] L19 |", 80},
      {"ger_ph_x_dur", "| a [x] a |", 95},
      {"ger_ph_x_dur", "| a [x] | l a |", 90, 1, 0},
      {"ger_ph_x_dur", "| a [x] | l a |", 128},
      {"ger_ph_x_dur", "| a [x] l a |", 78},
  });
}

TEST_F(SonorantAndFricativeDurations, TheNasals) {
  expect({
      {"ger_ph_m_dur", "| a [m] n a |", 55},
      {"ger_ph_m_dur", "| a [m] L19 L15 |", 68},
      {"ger_ph_m_dur", "| a [m] L19 / L15 a |", 60},
      {"ger_ph_m_dur", "| a L19 [m] L1 |", 85},
      {"ger_ph_m_dur", "| a L26 [m] | t a |", 70},
      {"ger_ph_m_dur", "| a L19 [m] | o |", 72},
      {"ger_ph_m_dur", "| a L19 [m] | t a |", 100},
      {"ger_ph_m_dur", "| a L19 [m] / t a |", 52},
      {"ger_ph_m_dur", "| a [m] a |", 60},
      {"ger_ph_m_dur", "| a L18 [m] / k a |", 105},
      {"ger_ph_m_dur", "| a [m] L7", 120},
      {"ger_ph_m_dur", "| a [m] L50 |", 85},
      {"ger_ph_m_dur", "| a [m] L50 a |", 60},
      {"ger_ph_m_dur", "| a L15 | [m] a' |", 85},
      {"ger_ph_m_dur", "| a L15 [m] a' |", 70},
      {"ger_ph_m_dur", "| a k [m] a' |", 64},
      {"ger_ph_m_dur", "| a [m] | L1 |", 110},
      {"ger_ph_m_dur", "| a [m] L8 a |", 60},
      {"ger_ph_m_dur", "| a [m] / k' a |", 85},
      {"ger_ph_m_dur", "| a [m] | t a |", 75},
      {"ger_ph_m_dur", "| a [m] L40 a |", 70},
      {"ger_ph_m_dur", "| a [m] | o |", 50, 1, 0},
      {"ger_ph_m_dur", "| a [m] | o |", 60, -1},
      {"ger_ph_m_dur", "| a [m] | o |", 70},
      {"ger_ph_m_dur", "| a [m] | g a |", 90},
      {"ger_ph_m_dur", "| a [m] g | a |", 90},
      {"ger_ph_m_dur", "| a [m] f a |", 80},
      {"ger_ph_m_dur", "| a [m] v a |", 85},
      // n.
      {"ger_ph_n_dur", "| a' [n] a |", 30},
      {"ger_ph_n_dur", "| a' [n] | a |", 70},
      {"ger_ph_n_dur", "| L51 [n] a' |", 74},
      {"ger_ph_n_dur", "| a [n] L7", 110, 1, 0},
      {"ger_ph_n_dur", "| a L19 [n] | a |", 50},
      {"ger_ph_n_dur", "| a L19 [n] | L6 a |", 60},
      {"ger_ph_n_dur", "| a L19 [n] | b a |", 105},
      {"ger_ph_n_dur", "| a L19 [n] | k a |", 77},
      {"ger_ph_n_dur", "| a L19 [n] / k a |", 72},
      {"ger_ph_n_dur", "| a k [n] a |", 40},
      {"ger_ph_n_dur", "| a m k / [n] a |", 40},
      {"ger_ph_n_dur", "| a s / [n] a |", 70},
      {"ger_ph_n_dur", "| a m [n] / a |", 95},
      {"ger_ph_n_dur", "| a m [n] k / a |", 95},
      {"ger_ph_n_dur", "| a m [n] a |", 52},
      {"ger_ph_n_dur", "| a [n] L12 L19 |", 70},
      {"ger_ph_n_dur", "| a' [n] / L6 a |", 85},
      {"ger_ph_n_dur", "| a [n] / L6 a |", 50, 1, 0},
      {"ger_ph_n_dur", "| a L18 [n] / L5 a |", 80},
      {"ger_ph_n_dur", "| a [n] k L7", 90},
      {"ger_ph_n_dur", "| a [n] / L5' a |", 45},
      {"ger_ph_n_dur", "| a [n] / L5 a |", 45, -1},
      {"ger_ph_n_dur", "| a [n] / L5 k a |", 60},
      {"ger_ph_n_dur", "| a [n] L5 a |", 40},
      {"ger_ph_n_dur", "| a [n] / L5 a |", 80},
      {"ger_ph_n_dur", "| a [n] / L3 a |", 55},
      {"ger_ph_n_dur", "| a [n] / g a |", 42, 1, 0},
      {"ger_ph_n_dur", "| a [n] / g a |", 70},
      {"ger_ph_n_dur", "| a [n] g a |", 50, 1, 2},
      {"ger_ph_n_dur", "| a [n] L4 L7", 100},
      {"ger_ph_n_dur", "| a L4 [n] L7", 95},
      {"ger_ph_n_dur", "| a [n] L7", 120},
      {"ger_ph_n_dur", "| a L18 [n] | a |", 50},
      {"ger_ph_n_dur", "| a L18 [n] | l a |", 85},
      {"ger_ph_n_dur", "| a [n] / l a |", 80},
      {"ger_ph_n_dur", "| a [n] / r a |", 100},
      {"ger_ph_n_dur", "| a [n] | a+glot |", 50},
      // A reduced word skips the glottal onset's 50 ms.
      {"ger_ph_n_dur", "| a [n] | a+glot |", 70, -1},
      {"ger_ph_n_dur", "| a [n] | a |", 40, 1, 0},
      {"ger_ph_n_dur", "| a [n]", 85, 1, 0},
  });
}

TEST_F(SonorantAndFricativeDurations, TheGlides) {
  expect({
      {"ger_ph_j_dur", "| a | [j] a |", 45},
      {"ger_ph_j_dur", "| a / l [j] e' |", 20},
      {"ger_ph_j_dur", "| a / k [j] e' L11 |", 20},
      {"ger_ph_j_dur", "| a / k [j] e' t |", 60},
      {"ger_ph_j_dur", "| a l [j] e' |", 60},
      {"ger_ph_j_dur", "| a L44 [j] L52 |", 60},
      {"ger_ph_j_dur", "| a L52 [j] L52 |", 60},
      {"ger_ph_j_dur", "| a a [j] L52 |", 20},
      {"ger_ph_w_dur", "|| [w] a |", 40},
      {"ger_ph_w_dur", "| a | [w] a |", 10},
      {"ger_ph_w_dur", "| a k [w] a |", 70},
      {"ger_ph_w_dur", "| a [w] a |", 40},
  });
}

// The value tables as transcribed: every row a case names.
TEST(ConsonantDurationData, TablesHoldTheirRows) {
  const std::pair<const char*, dede61_test::TableRows> files[] = {
      {"speech/fricatives.data",
       {{"ger_s_dur_ms", 46}, {"ger_z_dur_ms", 8}, {"ger_f_dur_ms", 21}, {"ger_f_scale", 1},
        {"ger_v_dur_ms", 7}, {"ger_S_dur_ms", 18}, {"ger_Z_dur_ms", 3}, {"ger_X_dur_ms", 13}, {"ger_x_dur_ms", 10}}},
      {"speech/sonorants.data",
       {{"ger_m_dur_ms", 28}, {"ger_n_dur_ms", 41}, {"ger_j_dur_ms", 5}, {"ger_w_dur_ms", 4}}},
  };
  for (const auto& [file, tables] : files) dede61_test::expect_table_rows(file, tables);
}

}  // namespace
}  // namespace fricative_durations_test
