// The Portuguese transition durations on lines of phones laid with their
// words, syllables and intonation phrases (segment_chart.h's form): the
// dispatcher and its marks, each rule's cases (the rules' worked values),
// the nasal glide's adjustment and the value tables' rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "Engine/Languages/ptbr/ptbr_program.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/common/data_tables.h"
#include "tests/Engine/Languages/frfr61/segment_chart.h"

namespace transitions_test {
namespace {

constexpr int32_t kPortuguese = 0x70000;

struct Transition {
  const char* line;
  int ms;
};

// The boundary in hand is the end of the phone in hand ("*"); the rule
// writes the duration into the caller's integer.
class TransitionLine : public frfr61_test::PhoneLine {
 protected:
  TransitionLine() : PhoneLine(kPortuguese) {}
  void lay(const std::string& line) {
    lay_line(line);
    if (current_ < 0) return;
    set_ptr("cur_phone", marks_[current_]);
    set_ptr("cur_phone_end", marks_[current_ + 1]);
  }
  // An enumerated feature of the i-th phone, as a rule would have set it.
  void feature(std::size_t i, const char* field, const char* v) {
    rvm::LangScope scope(program_->lang);
    const uint8_t n = static_cast<uint8_t>(value("phone", field, v));
    ASSERT_EQ(vmark(in_, stream("phone"), rvm::field_number(manifest(), "phone", field), marks_[i], marks_[i + 1], &n),
              1);
  }
  void expect(const char* rule, std::initializer_list<Transition> cases) {
    for (const Transition& c : cases) {
      lay(c.line);
      EXPECT_EQ(run_on_int(rule, -1), c.ms) << rule << " on \"" << c.line << "\"";
    }
  }
  std::string mark_of(std::size_t i) const {
    return token_value(chart_tokens("phone").at(i), "phone", "transition");
  }
};

// The dispatcher: 30 ms unless a rule claims the boundary, chosen by the
// phone before it; an affricate has no rule, a pause 1 ms, and a boundary
// with no phone before it keeps 30.
TEST_F(TransitionLine, TheDispatcherChoosesByThePhoneBeforeTheBoundary) {
  expect("get_por_trans_dur", {
      {"*a a", 10},       // the vowel rule
      {"*N u", 75},       // the palatal rule (the obstruent rule would give 30)
      {"*ly a", 70},
      {"*r a", 10},       // the trill rule: the tap
      {"*R a", 45},
      {"*s t", 1},        // the obstruent rule
      {"*m #", 50},
      {"*w i", 65},       // the sonorant rule
      {"a *C a", 30},     // an affricate keeps the start value
      {"*# a", 1},        // the pause
      {"*GAP a", 30},     // no class, no rule
  });
  lay("*a");
  set_ptr("cur_phone_end", marks_[0]);
  EXPECT_EQ(run_on_int("get_por_trans_dur", -1), 30) << "no phone before the boundary";
}

// Before the boundary a vowel, then the nasal glide: the vowel's lists look
// past the glide and part B takes 20 ms off a long transition, 10 off a
// middle one, nothing off a short one; after the glide that follows a
// vowel, the vowel's table is read at the boundary and gives 20, 10 or 1.
TEST_F(TransitionLine, TheNasalGlideNextToTheBoundary) {
  expect("get_por_trans_dur", {
      {"*o M u~", 55},    // the back vowel's 75 before u~, less 20
      {"*e M p", 30},     // the front vowel's 40 before a labial, less 10
      {"*e M f", 25},     // 35 before f, less 10
      {"*e M t", 30},     // 30: below the middle band, unchanged
      {"*a M r", 25},     // a + r is not the tap's row: the central list's 25 stays
      {"*e M r", 30},     // the tap after the glide: 50, less 20
      {"o *M a", 1},      // the glide's 30 becomes 1
      {"o *M r a", 20},   // the tap's 50 becomes 20
      {"o *M R a", 1},    // the strong r's 10 becomes 1
  });
  // The glide takes the vowel's place and backness from the phrase-level
  // rules: a front glide before a labial is the front list's 40, then 10.
  lay("e *M p a");
  feature(1, "backness", "front");
  EXPECT_EQ(run_on_int("get_por_trans_dur", -1), 10);
}

// The vowel rule's cases, through the dispatcher: the pause at the
// phrase's end, the hiatus of o twice, the same phone, the tap and the
// strong r, then the list of the vowel's backness.
TEST_F(TransitionLine, TheVowelCases) {
  expect("get_por_trans_dur", {
      {"*a ! #", 60}, {"*a #", 30}, {"*o o", 75}, {"*a a", 10}, {"*e r", 50}, {"*a r", 25}, {"*o R", 10},
      // back
      {"*o d", 60}, {"*o u~", 75}, {"*o w", 75}, {"*u ly", 45}, {"*u l", 60}, {"*o k", 40}, {"*o y", 75}, {"*o s", 40},
      {"*o i", 50}, {"*o a", 50}, {"*o p", 30},
      // front
      {"*e w", 75}, {"*e p", 40}, {"*e f", 35}, {"*e s", 35}, {"*e Y", 35}, {"*e i", 50}, {"*i i", 10},
      {"*e u", 50}, {"*e a", 50}, {"*e t", 30},
      // central
      {"*a e", 50}, {"*a y", 75}, {"*a ly", 45}, {"*a t", 30},
  });
}

// The mark of the phone before the boundary: an aspirated release of p, t
// and k before a pause, none between two voiceless phones, next to a
// pause or between two closures, a voiced transition otherwise.
TEST_F(TransitionLine, TheTransitionMark) {
  const struct {
    const char* line;
    std::size_t phone;
    const char* mark;
  } cases[] = {
      {"*p #", 0, "asp"},       {"*k ! #", 0, "asp"},     {"*p a", 0, "tvoic"},    {"*s t", 0, "undefined"},
      {"*s a", 0, "tvoic"},     {"*s b", 0, "undefined"}, {"*m b", 0, "undefined"}, {"*m a", 0, "tvoic"},
      {"*b #", 0, "undefined"}, {"a *# a", 1, "undefined"}, {"*l a", 0, "tvoic"},   {"a *l", 1, "tvoic"},
  };
  for (const auto& c : cases) {
    lay(c.line);
    run_on_int("get_por_trans_dur", -1);
    EXPECT_EQ(mark_of(c.phone), c.mark) << c.line;
  }
  // A mark is never cleared.
  lay("*s t");
  feature(0, "transition", "tvoic");
  ASSERT_EQ(run("por_trans_features"), 0);
  EXPECT_EQ(mark_of(0), "tvoic");
}

// The other rules' cases, the edges of each among them.
TEST_F(TransitionLine, TheRulesCases) {
  expect("get_por_trill_trans_dur", {{"*r a", 10}, {"*R t", 10}, {"*R l", 10}, {"*R a", 45}, {"*R #", 45}});
  expect("get_portl_high_pal_trans_dur", {
      {"*N u", 75}, {"*ly a'1", 50}, {"*ly o", 70}, {"*N l", 50}, {"*N . l", 20}, {"*N . R", 35},
      {"*N y", 30}, {"*N y'1", 50}, {"*N t", 50},
  });
  expect("get_por_obstr_trans_dur", {
      {"*t t", 1},  {"*p t", 1},  {"*p s", 1},  {"*s k", 1},  {"*s m", 15}, {"*n s", 15}, {"*p #", 15},
      {"*s #", 50}, {"*m #", 50}, {"*p l", 10}, {"*b r", 10}, {"*n R", 10}, {"*t a", 40}, {"*p a", 30},
      {"*t y", 15}, {"*t | y", 30}, {"*p e", 40}, {"*f e", 30}, {"*m e", 30}, {"*p o", 25}, {"*v u", 25},
      {"*b w", 25}, {"*t e", 40}, {"*t u", 50}, {"*t o", 40}, {"*t i", 30}, {"*k o", 35}, {"*k w", 30},
  });
  expect("get_por_son_trans_dur", {
      {"*y r", 5},   {"*l R", 5},    {"*w #", 50},   {"*W i", 65},  {"*L e", 65},  {"*w a", 40},
      {"*y o", 50},  {"*y l", 30},   {"*y a", 30},   {"*Y a'1", 50}, {"*y a'2", 40}, {"*y t", 25},
      {"*y p", 40},  {"*l t", 25},   {"*l l", 10},   {"*l w'1", 35}, {"*l w", 25},  {"*l w'2", 40},
      {"*l a", 30},  {"*l #", 40},   {"*M t", 40},
  });
}

// The shared walk over a syllable: a transition on the time stream after
// every phone, each its rule's duration with the half millisecond the
// time stream adds (whole ms here): 1 ms between the closures, after the
// pause and before the stop, never less.
TEST_F(TransitionLine, TheWalkTimesATransitionAfterEachPhone) {
  lay("*s t a # a . t a");
  set_ptr("syll_start_ptr", marks_[0]);
  set_ptr("syll_end_ptr", marks_[5]);
  set_ptr("sent_left", 0);
  for (const char* rate : {"cur_stretch_fac", "next_stretch_fac"}) rvm::set_int(in_, handle(rate), 100 * 10000);
  const std::size_t before = names("Ms").size();
  ASSERT_EQ(run("insert_transitions"), 0);
  const std::vector<int32_t> ms = names("Ms");
  ASSERT_EQ(ms.size(), before + 5);
  EXPECT_EQ(std::vector<int32_t>(ms.end() - 5, ms.end()), (std::vector<int32_t>{1, 40, 30, 1, 30}));
  EXPECT_EQ(mark_of(0), "undefined");
  EXPECT_EQ(mark_of(1), "tvoic");
}

// Each value table has a row for every value of its rule's list.
TEST(TransitionTables, EachTableHasARowPerValueOfItsList) {
  program_test::expect_table_rows(ptbr_data_files, ptbr::kManifestStreams, ptbr::kStreamCount,
                                  "transitions/transitions.data",
                                  {{"por_trans_start_ms", 1},
                                   {"por_trill_trans_ms", 2},
                                   {"por_vow_trans_ms", 6 + 9 + 7 + 5},
                                   {"por_glide_trans_ms", 3},
                                   {"por_pal_trans_ms", 1 + 1 + 3 + 3 + 2},
                                   {"por_obstr_trans_ms", 1 + 10 + 4 + 4 + 1},
                                   {"por_son_trans_ms", 1 + 1 + 3 + 7 + 7}});
}

}  // namespace
}  // namespace transitions_test
