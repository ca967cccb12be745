// The Finnish transition durations on lines of phones laid with their
// words, syllables and intonation phrases (segment_chart.h's form; "+"
// also ends a morph): the hook, the dispatcher and the h it hands to the h
// duration, the transition mark, each class rule's cases and the value
// tables' rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Languages/fifi/fifi_program.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/common/data_tables.h"
#include "tests/Engine/Languages/frfr61/segment_chart.h"

namespace fifi_transitions_test {
namespace {

constexpr int32_t kFinnish = 0x90000;

struct Transition {
  const char* line;
  int ms;
};

// The transition in hand follows the phone in hand ("*"): cur_phone_start
// and cur_phone_end are its edges, trans_end is its end (the phones on
// either side of it are those of cur_phone_end), and the word's end is
// that of the phone in hand's word. The syllable is unstressed unless a
// case says otherwise.
class TransitionLine : public frfr61_test::PhoneLine {
 protected:
  TransitionLine() : PhoneLine(kFinnish) {}
  void lay(const std::string& line, int16_t syll_stress = 0) {
    // "+" ends a morph; the other edges are the shared line's.
    std::istringstream in(line);
    std::string rest;
    std::vector<std::size_t> morph_ends;
    std::size_t phones = 0;
    for (std::string w; in >> w;) {
      if (w == "+" || w == "|" || w == "!") morph_ends.push_back(phones);
      if (w == "+") continue;
      if (w != "." && w != "|" && w != "!") ++phones;
      rest += w + " ";
    }
    lay_line(rest);
    if (current_ < 0) return;
    morph_ends.push_back(phones);
    std::size_t from = 0;
    for (std::size_t at : morph_ends) {
      if (at == from) continue;
      insert_short("morph", marks_[from], marks_[at], 1);
      from = at;
    }
    set_ptr("cur_phone_start", marks_[current_]);
    set_ptr("cur_phone_end", marks_[current_ + 1]);
    set_ptr("trans_end", marks_[current_ + 1]);
    set_ptr("tm_word_end", marks_[word_span().second]);
    set_global("syll_stress", syll_stress);
  }
  // An enumerated feature of the i-th phone, as a rule would have set it.
  void feature(std::size_t i, const char* field, const char* v) {
    rvm::LangScope scope(program_->lang);
    const uint8_t n = static_cast<uint8_t>(value("phone", field, v));
    ASSERT_EQ(vmark(in_, stream("phone"), rvm::field_number(manifest(), "phone", field), marks_[i], marks_[i + 1], &n),
              1);
  }
  // The stress level of the word the line is (one word).
  void word_level(int16_t level) {
    rvm::LangScope scope(program_->lang);
    ASSERT_EQ(vmark(in_, stream("word"), rvm::field_number(manifest(), "word", "stress_level"), marks_.front(),
                    marks_.back(), &level),
              1);
  }
  void expect(const char* rule, std::initializer_list<Transition> cases, int16_t syll_stress = 0) {
    for (const Transition& c : cases) {
      lay(c.line, syll_stress);
      EXPECT_EQ(run_on_int(rule, -1), c.ms) << rule << " on \"" << c.line << "\", syllable stress " << syll_stress;
    }
  }
  std::string mark_of(std::size_t i) const {
    return token_value(chart_tokens("phone").at(i), "phone", "transition");
  }
};

// The hook gives the dispatcher's duration while Finnish is in force and
// hands the caller's value back in another language; the dispatcher picks
// a rule by the phone before the transition, r before the fricatives and
// sonorants, and a phone of no class keeps 30.
TEST_F(TransitionLine, TheHookAndTheDispatcher) {
  expect("get_trans_dur", {
      {"*a t", 20},   // the vowel rule: a back low vowel before an alveolar
      {"*m a", 20},   // the nasal rule
      {"*r a", 60},   // the trill rule, not the sonorant one
      {"*s a", 25},   // the fricative rule
      {"*k a", 30},   // the stop rule
      {"*l a", 25},   // the sonorant rule
      {"*j a", 60},
      {"*# a", 1},    // the pause
      {"a *C a", 30}, // no class rule
      {"a *h a", 30},
  });
  lay("*a t");
  set_global("current_language", 1);
  EXPECT_EQ(run_on_int("get_trans_dur", 77), 77);
}

// An h realised in the transition (the phone after marked h or hh) is
// timed by the h duration whatever the phone before: 140 after a doubled
// h, 80 after a stressed phone, then by the stress of the phone after and
// of its word.
TEST_F(TransitionLine, AnHInTheTransitionTakesTheHDuration) {
  const struct {
    const char* line;
    const char* after;
    int16_t level;
    int ms;
  } cases[] = {
      {"*a t", "hh", 1, 140},   {"*s t'1", "hh", -1, 140}, {"*a'1 t", "h", -1, 80}, {"*a t'1", "h", 1, 80},
      {"*a t'1", "h", 0, 75},   {"*a t'1", "h", -1, 50},   {"*a t", "h", 1, 75},    {"*l a", "h", -1, 50},
      {"*I a'1", "h", 2, 80},
  };
  for (const auto& c : cases) {
    lay(c.line);
    feature(1, "after", c.after);
    word_level(c.level);
    EXPECT_EQ(run_on_int("get_fin_trans_dur", -1), c.ms) << c.line << " " << c.after << " level " << c.level;
    EXPECT_EQ(mark_of(0), "undefined") << c.line << ": no mark before an h";
  }
  // The glide rule hands its h to the same duration when it is run alone.
  lay("*I a");
  feature(1, "after", "hh");
  EXPECT_EQ(run_on_int("get_fin_son_trans_dur", -1), 140);
}

// The mark of the phone before: aspirated for a voiceless stop before the
// pause; none between voiceless phones, before a sonorant consonant from
// a voiceless one, next to the pause, between closures or before a
// glottal onset inside the phrase; voiced otherwise. A mark is never
// cleared.
TEST_F(TransitionLine, TheTransitionMark) {
  const struct {
    const char* line;
    const char* mark;
  } cases[] = {
      {"*p #", "asp"},         {"*k ! #", "asp"},   {"*b #", "undefined"}, {"*p a", "tvoic"},
      {"*s t", "undefined"},   {"*s l", "undefined"}, {"*s a", "tvoic"},   {"*m t", "undefined"},
      {"*m a", "tvoic"},       {"*# a", "undefined"}, {"*a", "tvoic"},     {"*s", "undefined"},
      {"*a a^g", "undefined"}, {"*a ! a^g", "tvoic"}, {"*l a", "tvoic"},   {"*v n", "undefined"},
  };
  for (const auto& c : cases) {
    lay(c.line);
    ASSERT_EQ(run("fin_trans_features"), 0);
    EXPECT_EQ(mark_of(0), c.mark) << c.line;
  }
  lay("*s t");
  feature(0, "transition", "tvoic");
  ASSERT_EQ(run("fin_trans_features"), 0);
  EXPECT_EQ(mark_of(0), "tvoic");
}

// After a vowel: the pause by the vowel's length, a glottal onset, the
// same vowel, r after a low vowel, the closing diphthongs (shorter in an
// unstressed syllable), the other glides, the nasals and l by the vowel's
// quality, then the consonant after by the vowel's backness.
TEST_F(TransitionLine, AfterAVowel) {
  expect("get_fin_vow_trans_dur", {
      {"*a^L #", 75}, {"*a #", 30}, {"*a a^g", 60}, {"*a a", 10}, {"*a r", 50}, {"*A R", 50},
      {"*e I", 20},   {"*A I", 25}, {"*A Y", 25}, {"*i I", 40}, {"*a U", 50}, {"*e U", 50},
      {"*a n", 25},   {"*e m", 25},
      {"*i l", 40},   {"*e l", 40}, {"*O l", 40}, {"*y l", 30}, {"*u l", 30}, {"*A l", 15}, {"*a l", 15},
      // a back vowel
      {"*u k", 20},   {"*a k", 40}, {"*a h", 20}, {"*a w", 25}, {"*a p l", 20}, {"*o v r", 20}, {"*a p", 30},
      {"*a s", 25},   {"*a^L s", 35}, {"*a i", 75}, {"*o i", 50}, {"*a j", 75}, {"*o j", 50}, {"*a t", 20},
      {"*o t", 35},   {"*o e", 50}, {"*o C", 30},
      // a front vowel
      {"*i p", 10},   {"*e p", 30}, {"*e k", 30}, {"*e s", 30}, {"*e h", 30}, {"*e w", 50}, {"*e t", 20},
      {"*e j", 20},   {"*e y", 20}, {"*e a", 50}, {"*e | a", 60}, {"*e C", 30},
  });
  // Only the diphthongs and s after a short back vowel read the syllable's
  // stress.
  expect("get_fin_vow_trans_dur", {{"*A I", 35}, {"*A Y", 40}, {"*a s", 35}, {"*e I", 20}, {"*a t", 20}}, 1);
  expect("get_fin_vow_trans_dur", {{"*A I", 35}, {"*a s", 35}}, 2);
}

// After a nasal: the velar nasal on its own (g only inside a morph), then
// v, a voiceless consonant before the voiced closures, m and n by the
// vowel after.
TEST_F(TransitionLine, AfterANasal) {
  expect("get_fin_nas_trans_dur", {
      {"*G G", 1},  {"*G k", 10},  {"*G g", 20},  {"*G + g", 60}, {"*G a", 60},   {"*G", 60},    {"*n a^g", 50},
      {"*n v", 25}, {"*m v", 25},  {"*n t", 10},  {"*n s", 10},   {"*m b", 1},    {"*n m", 1},   {"*m i", 15},
      {"*m e", 15}, {"*m u^L", 20}, {"*m a", 20}, {"*m i^L", 35}, {"*m A", 35},   {"*m j", 25},  {"*n l", 50},
      {"*n i", 15}, {"*n e", 20},  {"*n a", 35},  {"*n i^L", 30}, {"*n y^L", 20}, {"*n j", 25},  {"*n", 25},
  });
}

// After a stop: a closure after the transition, the pause, l by the
// stop's voicing, r, then by place; a labial or alveolar stop of no case
// keeps 50, a velar one 25.
TEST_F(TransitionLine, AfterAStop) {
  expect("get_fin_stop_trans_dur", {
      {"*t a^g", 50}, {"*t k", 1},  {"*t n", 1},   {"*t s", 1},  {"*p #", 50},  {"*p l", 10},  {"*b l", 30},
      {"*t r", 10},   {"*k u", 50}, {"*k a", 30},  {"*k e", 30}, {"*k A'1", 60}, {"*k i'1", 50}, {"*k y'1", 40},
      {"*k j", 25},   {"*k", 25},   {"*p e", 20},  {"*p e'1", 30}, {"*b e", 30}, {"*p u", 15},  {"*p w", 15},
      {"*p a", 20},   {"*p j", 50}, {"*t j", 20},  {"*t A", 30}, {"*t e", 20},  {"*t A'1", 40}, {"*t e'1", 20},
      {"*t w", 60},   {"*t a", 35}, {"*t o", 25},  {"*t a'1", 40}, {"*d a^L", 40}, {"*t", 50},
  });
}

// After a fricative: a glottal onset, a closure, a nasal or r after the
// transition, then v by name and the others by place.
TEST_F(TransitionLine, AfterAFricative) {
  expect("get_fin_fric_trans_dur", {
      {"*s a^g", 50}, {"*s t", 1},   {"*s s", 1},   {"*s n", 20},  {"*s r", 10},  {"*f R", 10},  {"*v j", 10},
      {"*v I", 10},   {"*v e", 40},  {"*v u", 10},  {"*v o", 20},  {"*v a", 30},  {"*v", 30},    {"*f j", 35},
      {"*f e", 40},   {"*f a", 20},  {"*f", 30},    {"*s j", 15},  {"*s e", 25},  {"*s w", 45},  {"*s a", 25},
      {"*s a'1", 40}, {"*s o'1", 50}, {"*z a", 25}, {"*s", 30},    {"*S j", 10},  {"*S e", 20},  {"*S w", 45},
      {"*S a", 50},   {"*S", 30},
  });
}

// After a glide, w, j or l.
TEST_F(TransitionLine, AfterASonorant) {
  expect("get_fin_son_trans_dur", {
      {"*l a^g", 60}, {"*I p", 15},  {"*I t", 30},   {"*I l i", 20}, {"*I l a", 40}, {"*U l", 30},  {"*Y l", 30},
      {"*I a", 90},   {"*I #", 75},  {"*I", 50},     {"*w n", 20},   {"*w . n", 50}, {"*w r", 50},  {"*w k", 15},
      {"*w a", 50},   {"*j i", 10},  {"*j y", 40},   {"*j a", 60},   {"*j o", 50},   {"t *j e", 30}, {"a *j e", 50},
      {"a *j h", 50}, {"a *j . h", 15}, {"a *j l", 20}, {"a *j r", 35}, {"a *j t", 15}, {"*l l", 1},  {"*l t", 25},
      {"*l v", 25},   {"*l j", 40},  {"*l y", 10},   {"*l a", 25},   {"*l r", 10},   {"*l R", 10},  {"*l", 50},
  });
}

// After r: a long back phone in a syllable of primary stress, then by the
// phone after.
TEST_F(TransitionLine, AfterR) {
  expect("get_fin_trill_trans_dur", {{"*r a^L", 90}, {"*r o^L", 75}, {"*R a^L", 90}, {"*r u^L", 60}}, 1);
  for (int16_t stress : {0, 2}) expect("get_fin_trill_trans_dur", {{"*r a^L", 60}, {"*r o^L", 60}}, stress);
  expect("get_fin_trill_trans_dur", {
      {"*r a^g", 50}, {"*r y", 30}, {"*r i", 60}, {"*r e", 45}, {"*r A", 45}, {"*r r", 1}, {"*r t", 20},
      {"*r d", 10},   {"*r l", 10}, {"*r n", 10}, {"*r j", 45}, {"*r", 45},
  });
}

// Each value table has a row for every value of its rule's list (the h
// tables: the two Finnish lines, then the shared four, whose "no word"
// and "otherwise" are one line of the Finnish list).
TEST(TransitionTables, EachTableHasARowPerValueOfItsList) {
  program_test::expect_table_rows(fifi_data_files, fifi::kManifestStreams, fifi::kStreamCount,
                                  "transitions/transitions.data",
                                  {{"fin_trans_start_ms", 1},
                                   {"fin_h_dur_ms", 2},
                                   {"h_dur_ms", 4},
                                   {"fin_vow_trans_ms", 2 + 1 + 1 + 2 + 7 + 6 + 1 + 7 + 16 + 11 + 1},
                                   {"fin_nas_trans_ms", 1 + 4 + 1 + 1 + 1 + 5 + 7 + 1},
                                   {"fin_stop_trans_ms", 1 + 1 + 1 + 1 + 2 + 1 + 7 + 5 + 9 + 1},
                                   {"fin_fric_trans_ms", 1 + 1 + 1 + 1 + 5 + 5 + 7 + 5 + 1},
                                   {"fin_son_trans_ms", 1 + 8 + 4 + 10 + 7 + 1},
                                   {"fin_trill_trans_ms", 9}});
}

}  // namespace
}  // namespace fifi_transitions_test
