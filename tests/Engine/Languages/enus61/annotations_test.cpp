// Annotations in the program's input: recognised on the inp stream, their
// kinds tried in order, their numbers read and bounded, their effects on
// the chart, the word record and the switches.
#include <algorithm>
#include <climits>
#include <cstring>

#include "tests/Engine/Languages/enus61/rule_chart.h"

namespace {

using enus61_test::kInp;
using enus61_test::kKlatt;
using enus61_test::kMs;
using enus61_test::kPhone;
using enus61_test::kWord;

class Annotations : public enus61_test::RuleChart {
 protected:
  // Runs the annotation reader on the text from the chart's start; the
  // annotation's end is in cell 1.
  int32_t annotate(const std::string& t) {
    text(t);
    return run("process_annotation", {ptr(0, start()), ptr(1, 0)});
  }
  int16_t word(const char* field) const { return static_cast<int16_t>(token_field("word_var", kWord, field)); }
};

TEST_F(Annotations, PausesArePiecesOfTheGivenLengthScaledByTheStretch) {
  struct Case {
    const char* text;
    int32_t stretch;  // times 10000
    const char* pieces;
    const char* input_after;  // a space follows a properly ended annotation
  };
  const Case cases[] = {
      {"`p300 x", 1000000, "300", "`p300  x"},
      {"`p0 x", 1000000, "", "`p0  x"},
      {"`p x", 1000000, "", "`p  x"},
      {"`p1 x", 1000000, "3", "`p1  x"},
      {"`p40000 x", 1000000, "32767 7233", "`p40000  x"},
      {"`p32769 x", 1000000, "32767 3", "`p32769  x"},
      {"`p999999 x", 1000000,
       "32767 32767 32767 32767 32767 32767 32767 32767 32767 32767", "`p999999  x"},
      // Far too many digits for 32 bits still meets the cap.
      {"`p99999999999999 x", 1000000,
       "32767 32767 32767 32767 32767 32767 32767 32767 32767 32767", "`p99999999999999  x"},
      {"`p500 x", 2000000, "1000", "`p500  x"},
      {"`p1 x", 500000, "3", "`p1  x"},
      {"`p12a", 1000000, "12", "`p12a"},
      {"`p300.", 1000000, "300", "`p300 ."},
  };
  for (const Case& c : cases) {
    set_real("duration_stretch", c.stretch);
    ASSERT_EQ(annotate(c.text), 0) << c.text;
    EXPECT_EQ(stream(kMs), c.pieces) << c.text;
    // One pause phone, of manner AP, over each piece.
    const std::size_t n = *c.pieces == '\0' ? 0 : std::count(c.pieces, c.pieces + std::strlen(c.pieces), ' ') + 1;
    std::string pauses, manners;
    for (std::size_t i = 0; i < n; ++i) {
      pauses += i == 0 ? "#" : " #";
      manners += i == 0 ? "AP" : " AP";
    }
    EXPECT_EQ(stream(kPhone), pauses) << c.text;
    EXPECT_EQ(stream(kPhone, 4), manners) << c.text;
    EXPECT_EQ(input(), c.input_after) << c.text;
  }
}

TEST_F(Annotations, TheEndOfAnAnnotationIsAfterItsLettersAndDigits) {
  ASSERT_EQ(annotate("`p25x y"), 0);
  EXPECT_EQ(ptr_value(1), after(4)) << "the end is after the digits, before the letter";
  // A lone backquote: nothing after it, so a space is inserted right
  // after it, ahead of the existing one.
  ASSERT_EQ(annotate("` x"), 0);
  EXPECT_EQ(ptr_value(1), after(12)) << "after the backquote's name";
  EXPECT_EQ(input(), "  back quote  x") << "read by its name";
  // At the very end of the input the end is legal too.
  text("`x");
  EXPECT_EQ(run("legal_end_of_anno", {ptr(0, after(1))}), 94) << "a letter follows";
  set_ptr("input_end", after(1));
  EXPECT_EQ(run("legal_end_of_anno", {ptr(0, after(1))}), 0);
  // At the chart's own end nothing can follow; the annotation still holds.
  ASSERT_EQ(annotate("`p5"), 0);
  EXPECT_EQ(input(), "`p5");
  EXPECT_EQ(stream(kMs), "5");
  // No introducer: not an annotation; end is left as it was.
  text("p300 x");
  EXPECT_EQ(run("process_annotation", {ptr(0, start()), ptr(1, 0)}), 94);
  EXPECT_EQ(ptr_value(1), 0u);
  EXPECT_EQ(stream(kMs), "");
  // The alternative introducer.
  ASSERT_EQ(annotate("\\`p7 x"), 0);
  EXPECT_EQ(stream(kMs), "7");
}

TEST_F(Annotations, SwitchesTakeOneDigitAndReportToTheEngine) {
  struct Case {
    const char* text;
    const char* global;
    int16_t before, after;
    int report_type;  // -1: none
  };
  const Case cases[] = {
      {"`ts3 x", "spellout_mode", 0, 3, 0},
      {"`ts4 x", "spellout_mode", 0, 0, -1},
      {"`ts12 x", "spellout_mode", 0, 0, -1},
      {"`ts x", "spellout_mode", 1, 1, -1},
      {"`ty0 x", "year_mode", 1, 0, 1},
      {"`ty2 x", "year_mode", 1, 1, -1},
      {"`pp0 x", "phr_prediction", 1, 0, 13},
      {"`pp1 x", "phr_prediction", 0, 1, 13},
      {"`da0 x", "abbr_dict_switch", 1, 0, 3},
      {"`du0 x", "user_dict_switch", 1, 0, 19},
      {"`du1 x", "user_dict_switch", 0, 1, 19},
      {"`dq1 x", "user_dict_switch", 0, 0, -1},
      {"`espr1 x", "spr_output", 0, 1, -1},
      {"`espr2 x", "spr_output", 0, 0, -1},
      {"`esp0 x", "output_mode", 1, 0, -1},
      {"`esp2 x", "output_mode", 1, 1, -1},
      {"`esp3 x", "output_mode", 1, 1, -1},
      {"`etts1 x", "output_mode", 1, 1, -1},
  };
  for (const Case& c : cases) {
    set_short(c.global, c.before);
    reports_.clear();
    ASSERT_EQ(annotate(c.text), 0) << c.text;
    EXPECT_EQ(get_short(c.global), c.after) << c.text;
    if (c.report_type < 0) {
      EXPECT_TRUE(reports_.empty()) << c.text;
    } else {
      ASSERT_EQ(reports_.size(), 1u) << c.text;
      EXPECT_EQ(reports_[0], std::make_pair(c.report_type, static_cast<int>(c.after))) << c.text;
    }
    EXPECT_EQ(stream(kMs), "") << c.text << ": \"pp\" is never a pause";
  }
}

TEST_F(Annotations, TheSpeechStageSwitchCountsOnlyBeforeTheFirstWord) {
  set_token_field("word_var", kWord, "name", 2);
  ASSERT_EQ(annotate("`esp0 x"), 0);
  EXPECT_EQ(get_short("output_mode"), 1);
  set_token_field("word_var", kWord, "name", 1);
  ASSERT_EQ(annotate("`esp0 x"), 0);
  EXPECT_EQ(get_short("output_mode"), 0);
}

TEST_F(Annotations, TheSampleRateGoesIntoTheVoiceRecord) {
  const struct {
    const char* text;
    int32_t rate;
  } cases[] = {{"`esr0 x", 8000}, {"`esr1 x", 11025}, {"`esr2 x", 16000}, {"`esr3 x", 16000}};
  for (const auto& c : cases) {
    ASSERT_EQ(annotate(c.text), 0) << c.text;
    EXPECT_EQ(token_field("klatt_var", kKlatt, "sr"), c.rate) << c.text;
  }
}

TEST_F(Annotations, EmphasisAndAccentGoIntoTheNextWordsRecord) {
  struct Case {
    const char* text;
    int16_t stress_before;
    int16_t stress, d_step, acc_valu, annot;
  };
  // acc_valu: 0 h, 1 l, 2 lsh, 3 lhs, 5 hls, 6 undefined; annot: 0 none,
  // 1 str, 2 acc, 3 str_acc.
  const Case cases[] = {
      {"`4 x", 0, 7, 1, 3, 1},
      {"`0 x", 4, 0, 0, 6, 1},
      {"`2 x", 0, 5, 0, 6, 1},
      {"`3 x", 0, 6, 1, 6, 1},
      {"`9 x", 6, 6, 1, 6, 1},   // stress left; the tests use the word's own
      {"`9 x", 7, 7, 1, 3, 1},
      {"`00 x", 5, -1, 0, 6, 1},
      {"`12 x", 0, 0, 0, 6, 0},  // no emphasis: read as characters
      {"`4x", 0, 0, 0, 6, 0},
      {"`al x", 0, 0, 0, 1, 2},
      {"`aH x", 0, 0, 0, 0, 2},
      {"`ar x", 0, 0, 1, 2, 2},
      {"`AP x", 0, 0, 1, 3, 2},
      {"`af x", 0, 0, 1, 5, 2},
      {"`as x", 0, 0, 1, 6, 2},
      {"`aq x", 0, 0, 0, 6, 0},
      {"`alx y", 0, 0, 0, 6, 0},
  };
  for (const Case& c : cases) {
    set_token_field("word_var", kWord, "stress_level", c.stress_before);
    set_token_field("word_var", kWord, "d_step", 0);
    set_token_field("word_var", kWord, "acc_valu", 6);
    set_token_field("word_var", kWord, "annot", 0);
    ASSERT_EQ(annotate(c.text), 0) << c.text;
    EXPECT_EQ(word("stress_level"), c.stress) << c.text;
    EXPECT_EQ(word("d_step"), c.d_step) << c.text;
    EXPECT_EQ(word("acc_valu"), c.acc_valu) << c.text;
    EXPECT_EQ(word("annot"), c.annot) << c.text;
  }
  // Both on one word give str_acc, in either order; a second accent
  // overwrites the first.
  for (const char* pair : {"`3 x", "`ah x"}) {
    set_token_field("word_var", kWord, "annot", 0);
    ASSERT_EQ(annotate(pair), 0);
    ASSERT_EQ(annotate(pair[1] == 'a' ? "`3 x" : "`ah x"), 0);
    EXPECT_EQ(word("annot"), 3) << pair;
  }
  ASSERT_EQ(annotate("`al x"), 0);
  EXPECT_EQ(word("acc_valu"), 1);
  EXPECT_EQ(word("annot"), 3);
}

TEST_F(Annotations, PhraseFinalValuesWaitForTheirPhrase) {
  const struct {
    const char* text;
    int16_t value;
  } cases[] = {{"`+.", 1}, {"`++.", 3}, {"`+++.", 2}, {"`=.", 4}, {"`+ x", 0}, {"`++x.", 0}, {"`= x", 0}};
  for (const auto& c : cases) {
    set_short("phr_final_value", 0);
    ASSERT_EQ(annotate(c.text), 0) << c.text;
    EXPECT_EQ(get_short("phr_final_value"), c.value) << c.text;
  }
  // A run of four: the annotation covers three.
  ASSERT_EQ(annotate("`++++."), 0);
  EXPECT_EQ(ptr_value(1), after(4));
}

TEST_F(Annotations, DigitStringsReadRightToLeft) {
  const struct {
    const char* digits;
    int32_t value;
  } cases[] = {{"", 0}, {"007", 7}, {"60000", 60000}, {"2147483647", INT32_MAX}, {"99999999999", INT32_MAX}};
  for (const auto& c : cases) {
    text(std::string(c.digits) + " ");
    ASSERT_EQ(run("string_to_number", {ptr(0, start()), ptr(1, after(static_cast<int>(std::strlen(c.digits)))),
                                       int_var(2, -5)}),
              0)
        << c.digits;
    EXPECT_EQ(word_value(2), c.value) << c.digits;
  }
  text("7x");
  EXPECT_EQ(run("token_to_digit", {ptr(0, start()), short_var(1, -3)}), 94) << "nothing to the left";
  EXPECT_EQ(run("token_to_digit", {ptr(0, after(2)), short_var(1, -3)}), 94) << "x is no digit";
  EXPECT_EQ(short_value(1), -3);
  ASSERT_EQ(run("token_to_digit", {ptr(0, after(1)), short_var(1, -3)}), 0);
  EXPECT_EQ(short_value(1), 7);
}

}  // namespace
