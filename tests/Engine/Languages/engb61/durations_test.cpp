// British durations of phones laid on the chart by hand: the release the
// phone before a transition gets, the transitions after a vowel, a stop, a
// nasal, a fricative and a sonorant, and the durations of n and S. Each
// case is one word whose phone k is the one timed (or the one the
// transition follows); no syllables are laid, so no syllable boundary lies
// inside the word unless the case puts one there: "." between two phones
// is a syllable boundary, "|" a word boundary (which is a syllable's too)
// and "!" a word boundary alone, which shows a row reading the word.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/engb61/engb61.h"
#include "Engine/Languages/engb61/engb61_program.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_dur.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "tests/Engine/Languages/engb61/uk_english.h"
#include "tests/Engine/Languages/enus61/word_chart.h"

namespace {

class UkTransitions : public enus61_test::WordChartOf<engb61_test::UkEnglish> {
 protected:
  // The words' phones, and the transition after phone k (an empty span
  // is not needed: both ends of it are the phone's right edge). Each word
  // after the first is a letter of its own at the level given against the
  // reference.
  void lay_phones(const char* line, int k, int16_t later_level = 0) {
    fresh();
    std::vector<std::string> words(1);
    std::vector<int> syllable_starts;  // the phones that begin a syllable
    int n = 0;
    std::istringstream in(line);
    for (std::string t; in >> t;) {
      if (t == "." || t == "|") syllable_starts.push_back(n);
      if (t == "|" || t == "!") words.emplace_back();
      if (t == "." || t == "|" || t == "!") continue;
      words.back() += (words.back().empty() ? "" : " ") + t;
      ++n;
    }
    lay({{"root", "a", words[0].c_str()}}, (std::string(words.size() - 1, 'b') + " ").c_str());
    const rvm_stream_decl& d = enus61::kStreamTable[stream("word")];
    const int level = d.field_offsets[rvm::field_number(engb61::manifest(), "word", "stress_level")];
    for (int w = 1; w < static_cast<int>(words.size()); ++w) {
      insert_word(mark_after("inp", w), mark_after("inp", w + 1));
      insert("phone", mark_after("inp", w), mark_after("inp", w + 1), phone_values(words[w]));
      pvv::store<int16_t>(rvm::tok_data(tokens("word").at(static_cast<std::size_t>(w))), level,
                          static_cast<int16_t>(global("stress_ref") + later_level));
    }
    for (int before : syllable_starts) {
      const uint32_t mark = rvm::tok_left(tokens("phone").at(static_cast<std::size_t>(before)));
      ASSERT_EQ(vdef_proj(in_, mark, stream("syllable")), 1);
    }
    point_at(k);
  }
  void point_at(int k) {
    const uint32_t edge = rvm::tok_right(tokens("phone").at(static_cast<std::size_t>(k)));
    set_ptr("phone_end_ptr", edge);
    set_ptr("trans_end_ptr", edge);
    set_ptr("phone_start_ptr", rvm::tok_left(tokens("phone").at(static_cast<std::size_t>(k))));
  }
  int16_t duration(const char* rule) {
    EXPECT_EQ(run(rule, short_cell(0, 0)), 0) << rule;
    return cell_value(0);
  }
  std::string release(int k) {
    const int32_t v = field(tokens("phone").at(static_cast<std::size_t>(k)), "phone", "transition");
    for (const char* name : {"asp", "tvoic"})
      if (v == value("phone", "transition", name)) return name;
    return "-";
  }
};

TEST_F(UkTransitions, AfterANasalAndAfterAFricative) {
  struct Case {
    const char* rule;
    const char* phones;
    int k;
    int ms;
  };
  constexpr const char* nas = "get_eng_nas_trans_dur";
  constexpr const char* fric = "get_eng_fric_trans_dur";
  constexpr const char* son = "get_eng_son_trans_dur";
  const std::vector<Case> cases = {
      // m before U is British (30), before u 25 and any other vowel 25;
      // inside a syllable m before the open back vowels 50, before schwa 40.
      {nas, "m #", 0, 80},  {nas, "n #", 0, 50},  {nas, "G #", 0, 30},  {nas, "G t", 0, 30},  {nas, "m p", 0, 4},
      {nas, "m s", 0, 30},  {nas, "m f", 0, 4},   {nas, "m n", 0, 1},   {nas, "n l", 0, 1},   {nas, "n A", 0, 30},
      {nas, "m c", 0, 50},  {nas, "m U", 0, 30},  {nas, "m u", 0, 25},  {nas, "m x", 0, 40},  {nas, "m e", 0, 25},
      {nas, "m w", 0, 15},  {nas, "m l", 0, 30},  {nas, "G A", 0, 30},
      // The same fricative again, or another inside the syllable, 1 ms; s
      // and f before l inside the word 20.
      {fric, "S r", 0, 30}, {fric, "t S r", 1, 1}, {fric, "T r", 0, 30}, {fric, "s r", 0, 1},  {fric, "f n", 0, 25},
      {fric, "s t", 0, 1},  {fric, "s s", 0, 1},   {fric, "z D", 0, 1},  {fric, "v A", 0, 30}, {fric, "s l", 0, 20},
      {fric, "s e", 0, 60}, {fric, "s A", 0, 30},  {fric, "D x", 0, 55}, {fric, "D i", 0, 20}, {fric, "D A", 0, 30},
      {fric, "z A", 0, 40}, {fric, "f l", 0, 20},  {fric, "f #", 0, 40}, {fric, "S #", 0, 30},
      // After r, y, l and w (a vowel is a sonorant); a y before a vowel is
      // timed by the vowel first.
      {son, "r #", 0, 45},  {son, "r J", 0, 40},   {son, "r k", 0, 50},  {son, "r m", 0, 15},  {son, "r d", 0, 25},
      {son, "r i", 0, 65},  {son, "r o", 0, 30},   {son, "r l", 0, 45},  {son, "r A", 0, 45},  {son, "y u", 0, 50},
      {son, "y A", 0, 30},  {son, "y t", 0, 25},   {son, "l m", 0, 20},  {son, "l i", 0, 60},  {son, "a l y", 1, 50},
      {son, "l g", 0, 15},  {son, "l A", 0, 40},   {son, "w o", 0, 20},  {son, "w i", 0, 50},  {son, "w r", 0, 50},
      {son, "w l", 0, 50},  {son, "w A", 0, 50},
  };
  for (const Case& c : cases) {
    lay_phones(c.phones, c.k);
    EXPECT_EQ(duration(c.rule), c.ms) << c.rule << ": " << c.phones;
  }
}

// After a vowel: US English's cases with the syllable as the boundary of
// the vowel's own stretch and the word as that of a sonorant consonant
// (the other way round from American English), and the British rows.
TEST_F(UkTransitions, AfterAVowel) {
  struct Case {
    const char* phones;
    int k;
    int ms;
    std::vector<int16_t> stress = {};
  };
  const std::vector<Case> cases = {
      // Before h every vowel, front 25 else 50; British: y after a
      // syllable boundary 20, whatever the vowel; a back vowel before a y
      // inside the syllable 50.
      {"A h", 0, 25}, {"o h", 0, 50}, {"I . y", 0, 20}, {"a . y", 0, 20}, {"o y", 0, 50},
      // The syllable is the vowel's own boundary: a back vowel before a
      // velar 40 unless a syllable ends at it (then the stop row, 20); a
      // word's edge alone does not count, and before w a syllable's edge
      // alone leaves the w row and the sonorant row, which wants a word's.
      {"u k", 0, 40}, {"u . k", 0, 20}, {"o w", 0, 75}, {"o . w", 0, 30}, {"o | w", 0, 65},
      {"u r", 0, 40}, {"o r", 0, 50}, {"o . r", 0, 40}, {"u v", 0, 30}, {"u t", 0, 50}, {"o t", 0, 40},
      {"o A", 0, 65}, {"U p", 0, 30}, {"o g", 0, 40}, {"o . g", 0, 28}, {"u b", 0, 20}, {"u l", 0, 30}, {"o J", 0, 50},
      // Front vowels: G 35, other nasals 20, v 25 after e else 15, i before
      // t in its syllable 40, a stop or fricative 25; before r 45 for a
      // tense vowel at a word's edge; the y group.
      {"i G", 0, 35}, {"i n", 0, 20}, {"e v", 0, 25}, {"i v", 0, 15}, {"i t", 0, 40}, {"i . t", 0, 25},
      {"I s", 0, 25}, {"i r", 0, 65}, {"i | r", 0, 45}, {"i . r", 0, 65}, {"i l", 0, 30}, {"I l", 0, 85},
      {"i y", 0, 55}, {"E y", 0, 60}, {"A y", 0, 80}, {"I y", 0, 60}, {"A | w", 0, 65}, {"A w", 0, 30},
      {"i A", 0, 30, {0, 0}}, {"i A", 0, 65, {0, 1}}, {"I #", 0, 30},
      // Central vowels: a and H before a stop or nasal 15 at a syllable's
      // edge, 18 inside (a fricative too); k after a lax vowel 45, J 50, X
      // before an alveolar or l 50, before F the stop row.
      {"a . t", 0, 15}, {"a t", 0, 18}, {"H s", 0, 18}, {"H . s", 0, 40}, {"x k", 0, 45}, {"x J", 0, 50},
      {"X t", 0, 50}, {"x t", 0, 40}, {"x F", 0, 20}, {"X l", 0, 50}, {"x l", 0, 30}, {"x r", 0, 30},
      {"a y . A", 0, 75}, {"x y", 0, 30}, {"x | w", 0, 65}, {"a w", 0, 75}, {"x A", 0, 65}, {"x p", 0, 30},
      {"x b", 0, 20}, {"R m", 0, 30},
      // A vowel of no backness: 30 unless a row of every vowel holds.
      {"Y t", 0, 30}, {"W h", 0, 50},
  };
  for (const Case& c : cases) {
    lay_phones(c.phones, c.k);
    if (!c.stress.empty()) set_phone_stress(c.stress);
    EXPECT_EQ(duration("get_eng_vow_trans_dur"), c.ms) << c.phones;
  }
  // A gliding x after the vowel 80; after w inside the syllable (British,
  // central vowels) 45, where w alone takes 75.
  lay_phones("A x", 0);
  set_phone_field(1, "class", "glide");
  EXPECT_EQ(duration("get_eng_vow_trans_dur"), 80);
  lay_phones("a w x", 0);
  set_phone_field(2, "class", "glide");
  EXPECT_EQ(duration("get_eng_vow_trans_dur"), 45);
  // o before a high vowel: 40 by the British row of the central vowels,
  // which o, a back vowel in the phone table, reaches only when marked
  // central; otherwise the back vowels time it (before a vowel 65).
  lay_phones("o I", 0);
  EXPECT_EQ(duration("get_eng_vow_trans_dur"), 65);
  for (const char* high : {"I", "U", "u", "X"}) {
    lay_phones((std::string("o ") + high).c_str(), 0);
    set_phone_field(0, "backness", "cent");
    EXPECT_EQ(duration("get_eng_vow_trans_dur"), 40) << high;
  }
}

// After a stop: before an obstruent or a nasal and after a voiced stop as
// in US English; a voiceless stop by the British list, whose first rows
// (a weaker word after it, aspiration at a syllable's edge, a syllable
// without primary stress) come before the stop's own.
TEST_F(UkTransitions, AfterAStop) {
  struct Case {
    const char* phones;
    int k;
    int ms;
    std::vector<int16_t> stress = {};
    bool aspirated = false;
  };
  const std::vector<Case> cases = {
      {"t n", 0, 10}, {"k n", 0, 1}, {"p s", 0, 1}, {"d t", 0, 1},
      // Voiceless, primary-stressed unless said otherwise.
      {"t A", 0, 50, {0, 1}},  // not primary-stressed
      {"t A", 0, 50, {2, 1}},
      {"t . A", 0, 50, {1, 1}, true},  // aspirated at a syllable's edge
      {"t . A", 0, 30, {1, 1}},        // t unaspirated
      {"t A", 0, 70, {1, 1}, true}, {"t #", 0, 80, {1, 0}, true},
      {"t | r", 0, 50, {1, 1}, true},  // aspirated at a syllable's edge first
      {"t ! r", 0, 50, {1, 1}, true}, {"t ! w", 0, 30, {1, 1}, true},
      {"k a y", 0, 45, {1, 1, 1}},  // k before a and y inside the word
      {"k | a y", 0, 20, {1, 1, 1}},
      {"k a . y", 0, 45, {1, 1, 1}},
      {"k a | y", 0, 30, {1, 1, 1}},
      {"k y u", 0, 45, {1, 1, 1}, true}, {"k | y", 0, 50, {1, 1}, true}, {"k ! y", 0, 70, {1, 1}, true}, {"k l", 0, 50, {1, 1}},
      {"k . l", 0, 10, {1, 1}},        {"k #", 0, 80, {1, 0}, true},    {"k x", 0, 30, {1, 0}, true},
      {"k A", 0, 70, {1, 1}, true},    {"k . A", 0, 20, {1, 1}},        {"k A", 0, 30, {1, 1}},
      {"p #", 0, 40, {1, 0}, true},    {"p A", 0, 50, {1, 1}, true},    {"p R", 0, 40, {1, 0}},
      {"p A", 0, 30, {1, 1}},          {"F A", 0, 30, {1, 1}},
      // Voiced: as US English.
      {"d i", 0, 30}, {"g e", 0, 30}, {"b r", 0, 10}, {"b | r", 0, 30}, {"b X", 0, 15}, {"b I", 0, 15},
      {"b i", 0, 20}, {"b #", 0, 75}, {"b A", 0, 30}, {"d R", 0, 35}, {"d o", 0, 50, {0, 1}},
      {"d o", 0, 30, {0, 0}}, {"g x", 0, 25, {0, 0}}, {"y d #", 1, 40}, {"A d #", 1, 130}, {"d l", 0, 30},
  };
  for (const Case& c : cases) {
    lay_phones(c.phones, c.k);
    if (!c.stress.empty()) set_phone_stress(c.stress);
    if (c.aspirated) set_phone_field(c.k, "transition", "asp");
    EXPECT_EQ(duration("get_eng_stop_trans_dur"), c.ms) << c.phones;
  }
  // Before a word below the reference level 30, whatever the stop; a word
  // at the reference level leaves it to the stop's own rows.
  lay_phones("t ! A", 0, -1);
  set_phone_stress({1, 1});
  set_phone_field(0, "transition", "asp");
  EXPECT_EQ(duration("get_eng_stop_trans_dur"), 30);
  lay_phones("t ! A", 0);
  set_phone_stress({1, 1});
  set_phone_field(0, "transition", "asp");
  EXPECT_EQ(duration("get_eng_stop_trans_dur"), 70);
}

TEST_F(UkTransitions, AVoicelessStopBeforeAVowelIsAspiratedButAfterSOrV) {
  struct Case {
    const char* phones;
    int k;
    const char* release;
  };
  const std::vector<Case> cases = {
      {"t A", 0, "asp"},   {"A p A", 1, "asp"}, {"s t A", 1, "tvoic"}, {"v k A", 1, "tvoic"},
      {"b A", 0, "tvoic"}, {"A m", 0, "tvoic"}, {"t s", 0, "-"},       {"k #", 0, "asp"},
  };
  for (const Case& c : cases) {
    lay_phones(c.phones, c.k);
    run("eng_trans_features");
    EXPECT_EQ(release(c.k), c.release) << c.phones;
  }
}

TEST_F(UkTransitions, TheDurationsOfNAndS) {
  struct Case {
    const char* rule;
    const char* phones;  // the first n or S is the one timed
    std::vector<int16_t> stress;
    int16_t word_stress;  // against the reference level
    int16_t syll_stress;
    double ms;
  };
  constexpr const char* n = "eng_ph_n_dur";
  constexpr const char* S = "eng_ph_S_dur";
  const std::vector<Case> cases = {
      {n, "n n", {0, 0}, 0, 1, 40},
      {n, "A n A", {0, 0, 0}, -1, 1, 45},     // a weak word
      {n, "A n A", {1, 0, 0}, -1, 1, 20},     // ... between a stressed and an unstressed vowel
      {n, "A n #", {1, 1, 0}, 0, 1, 100},     // stressed before a pause
      {n, "x n A", {0, 0, 0}, 0, 1, 90},      // after schwa
      {n, "x n", {0, 0}, 0, 1, 45},           // ... at the word's end
      {n, "A n A", {0, 0, 0}, 0, 1, 15},      // between vowels, after an unstressed one
      {n, "A n s A", {0, 0, 0, 0}, 0, 1, 45},
      {n, "A y n d", {0, 0, 0, 0}, 0, 1, 60},  // after a glide, before a voiced phone
      {n, "A w n t", {0, 0, 0, 0}, 0, 1, 40},  // ... before a voiceless obstruent
      {n, "i n d", {0, 0, 0}, 0, 1, 50},      // before d, after a tense vowel
      {n, "A n d", {0, 0, 0}, 0, 1, 75},      // ... after a lax one
      {n, "A n t", {0, 0, 0}, 0, 1, 40},
      {n, "A n f", {0, 0, 0}, 0, 1, 70},
      {n, "s n", {0, 0}, 0, 1, 50},
      {n, "A l n", {0, 0, 0}, 0, 1, 70},
      {S, "t S A", {0, 0, 0}, 0, 1, 80},      // an affricate
      {S, "t S y", {0, 0, 0}, 0, 1, 45},      // ... before an unstressed y
      {S, "t S y", {0, 0, 1}, 0, 1, 75},      // ... before a stressed one
      {S, "s t S y", {0, 0, 0, 1}, 0, 1, 45},  // ... after s t
      {S, "t S A", {0, 0, 0}, -1, 1, 30},     // ... in a weak word
      {S, "t S #", {0, 0, 0}, 0, 1, 130},
      {S, "t S p", {0, 0, 0}, 0, 1, 60},
      {S, "A S #", {0, 0, 0}, 0, 0, 150},     // before a pause, unstressed
      {S, "A S #", {0, 0, 0}, 0, 1, 180},
      {S, "A S A", {0, 0, 0}, -1, 1, 80},     // a weak word
      {S, "A S A", {0, 0, 0}, 0, 0, 100},     // an unstressed syllable
      {S, "A S t", {0, 0, 0}, 0, 1, 100},     // before an obstruent
      {S, "n S A", {0, 0, 0}, 0, 1, 100},
      {S, "k S A", {0, 0, 0}, 0, 1, 120},
      {S, "A S A", {0, 0, 0}, 0, 1, 150},
      {S, "f S A", {0, 0, 0}, 0, 1, 99},      // two thirds after a fricative
      {S, "f S #", {0, 0, 0}, 0, 1, 118.8},
  };
  for (const Case& c : cases) {
    const std::string timed = c.rule == n ? "n" : "S";
    int k = 0;
    for (std::size_t i = 0; std::string(c.phones).substr(i, 1) != timed; i += 2) ++k;
    lay_phones(c.phones, k);
    set_phone_stress(c.stress);
    set_global("word_stress", static_cast<int16_t>(global("stress_ref") + c.word_stress));
    set_global("syll_stress", c.syll_stress);
    EXPECT_EQ(run(c.rule), 0);
    EXPECT_EQ(rvm::get_int(in_, handle("cons_dur")), static_cast<int32_t>(c.ms * 10000 + 0.5)) << c.rule << ": " << c.phones;
  }
}

// A segment whose span the Ms stream cannot hold (here its end lies before
// its start) gets no token and the rule fails; the later segments still
// get their own, and the loss is counted and said on the error log.
class UkSegments : public enus61_test::WordChartOf<engb61_test::UkEnglish> {
 protected:
  int32_t insert_dur(int32_t ms, uint32_t left, uint32_t right) {
    unsigned char* c = cells_;
    rvm::set_var_type(c, rvm::kTypeReal);
    pvv::store<int32_t>(c, 4, ms * 10000);
    return run("insert_dur", pvv::ref(c), ptr_cell(1, left), ptr_cell(2, right), short_cell(3, global("seg_kind_plain")));
  }
  // The time on the Ms stream from one mark to the other.
  int32_t ms_between(uint32_t from, uint32_t to) {
    lpta_rpta_loadp(in_, pvv::at(ptr_cell(4, from)), pvv::at(ptr_cell(5, to)));
    unsigned char* c = cells_ + 8 * 6;
    rvm::set_var_type(c, rvm::kTypeInt);
    dur_expr(in_, stream("Ms"), c);
    return pvv::load<int32_t>(c, 4);
  }
};

TEST_F(UkSegments, ARefusedSegmentIsCountedAndTheLaterOnesKeepTheirDurations) {
  rvm::LangScope scope(&engb61_test::UkEnglish::lang());
  fresh();
  lay({{"root", "a", "s t A n"}});
  rvm::set_int(in_, handle("cur_stretch_fac"), 100 * 10000);
  rvm::set_int(in_, handle("next_stretch_fac"), 100 * 10000);
  run("init_eng_vars");
  log();
  const std::vector<uint32_t> phones = tokens("phone");
  auto left = [&](int k) { return rvm::tok_left(phones.at(static_cast<std::size_t>(k))); };
  auto right = [&](int k) { return rvm::tok_right(phones.at(static_cast<std::size_t>(k))); };
  EXPECT_EQ(insert_dur(60, left(0), right(0)), pvv::kRuleSucceeded);
  EXPECT_EQ(insert_dur(70, right(1), left(1)), pvv::kRuleFailed);
  EXPECT_EQ(insert_dur(80, left(2), right(2)), pvv::kRuleSucceeded);
  EXPECT_EQ(insert_dur(90, left(3), right(3)), pvv::kRuleSucceeded);
  std::vector<int32_t> placed;
  for (uint32_t t : tokens("Ms")) placed.push_back(rvm::duration(stream("Ms"), t));
  EXPECT_EQ(placed, (std::vector<int32_t>{60, 80, 90}));
  // t lasts nothing; A and n last what they were given, from where s ends.
  EXPECT_EQ(ms_between(left(0), left(2)), 60);
  EXPECT_EQ(ms_between(left(2), right(2)), 80);
  EXPECT_EQ(ms_between(left(3), right(3)), 90);
  EXPECT_EQ(rvm::get_int(in_, handle("durations_dropped")), 1);
  EXPECT_NE(log().find("a segment's duration of 70 ms found no place on the Ms stream (1 dropped)"), std::string::npos);
  run("init_eng_vars");
  EXPECT_EQ(rvm::get_int(in_, handle("durations_dropped")), 0) << "the count is the pass's own";
}

}  // namespace
