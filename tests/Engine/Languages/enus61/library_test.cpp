// Rules of the shared library the program carries: the voice filters, the
// duration scaling, the token actions and the clearing of derived streams.
#include "Engine/Runtime/chart/rvm_edit.h"
#include "tests/Engine/Languages/enus61/rule_chart.h"

namespace {

using enus61_test::kInp;
using enus61_test::kKlatt;
using enus61_test::kMorph;
using enus61_test::kPhone;
using enus61_test::kWord;

// Runs one rule at a time against a small hand-built chart and checks what it leaves behind.
// Arguments go in as numbered variable cells made by short_var, real_var and ptr, and results come
// back through the same cells, through globals or as stream text. In these tests a rule that goes
// through returns 0, and one whose condition does not hold returns 94. Globals and the chart
// outlive a single run, so the table-driven tests set what a row depends on before running it, and
// the order of the steps within a test matters.
class Library : public enus61_test::RuleChart {
 protected:
  // The rule overwrites its second argument, so the result is read back from cell 1. A nonzero
  // return is recorded as a failure but does not stop the read, so the caller's comparison still
  // runs.
  int16_t filter(const char* rule, int16_t code, int16_t value) {
    EXPECT_EQ(run(rule, {short_var(0, code), short_var(1, value)}), 0);
    return short_value(1);
  }
  // Both settings are fields of the klatt_var token variable, not plain globals, hence
  // set_token_field.
  void voice(int tract, int head) {
    set_token_field("klatt_var", kKlatt, "vocal_tract", tract);
    set_token_field("klatt_var", kKlatt, "hed_size", head);
  }
};

TEST_F(Library, VoiceFiltersMoveValuesByTheirTables) {
  struct Case {
    const char* rule;
    int tract, head, tract_flag;
    int16_t code, value, expected;
  };
  // Many rows come in pairs that straddle a band edge: for code 1, 350 gives 374 while 351 already
  // gives 386, so the edge belongs to the lower band. Rows whose value comes back unchanged pin
  // down when a filter must keep its hands off, such as code 10 with the tract flag set.
  const Case cases[] = {
      // Head size: formants scaled by the head-size percentage.
      {"size_filter", 0, 50, 0, 2, 1500, 1650},
      {"size_filter", 0, 40, 0, 9, 3500, 3500},  // B4 without the second tract: unchanged
      {"size_filter", 1, 40, 0, 9, 2000, 3000},
      {"size_filter", 1, 40, 0, 9, 1000, 1600},
      {"size_filter", 1, 41, 0, 9, 3500, 3000},
      {"size_filter", 1, 41, 0, 9, 2000, 2000},
      {"size_filter", 0, 40, 0, 10, 500, 4000},
      {"size_filter", 0, 40, 1, 10, 500, 500},
      {"size_filter", 0, 41, 0, 10, 500, 500},
      {"size_filter", 0, 40, 0, 7, 500, 500},
      // Bands of the second vocal tract.
      {"filter_by_range", 0, 0, 0, 1, 350, 374},
      {"filter_by_range", 0, 0, 0, 1, 351, 386},
      {"filter_by_range", 0, 0, 0, 1, 650, 767},
      {"filter_by_range", 0, 0, 0, 1, 651, 813},
      {"filter_by_range", 0, 0, 0, 2, 1100, 1177},
      {"filter_by_range", 0, 0, 0, 2, 1300, 1495},
      {"filter_by_range", 0, 0, 0, 2, 1700, 1989},
      {"filter_by_range", 0, 0, 0, 2, 1701, 2058},
      {"filter_by_range", 0, 0, 0, 3, 2500, 2975},
      {"filter_by_range", 0, 0, 0, 6, 80, 80},
      // 8000 Hz limits.
      {"eightkHz_filter", 0, 0, 0, 3, 3600, 3600},
      {"eightkHz_filter", 0, 0, 0, 3, 3601, 3600},
      {"eightkHz_filter", 0, 0, 0, 4, 4000, 3900},
      {"eightkHz_filter", 1, 0, 0, 9, 2500, 1000},
      {"eightkHz_filter", 0, 0, 0, 9, 1000, 1500},
      {"eightkHz_filter", 0, 0, 0, 9, 2500, 3000},
      {"eightkHz_filter", 0, 29, 1, 8, 300, 2400},
      {"eightkHz_filter", 0, 29, 1, 8, 500, 3000},
      {"eightkHz_filter", 0, 30, 1, 8, 200, 800},
      {"eightkHz_filter", 0, 40, 1, 8, 300, 1000},
      {"eightkHz_filter", 0, 41, 1, 8, 200, 400},
      {"eightkHz_filter", 0, 41, 1, 8, 300, 500},
      {"eightkHz_filter", 0, 29, 0, 8, 300, 300},
  };
  // The percentage is used by the first row: 1500 * 110 / 100 = 1650. Changing it means
  // recomputing that row.
  set_short("head_size_scale", 110);
  for (const Case& c : cases) {
    voice(c.tract, c.head);
    // Tract, head size and flag are set again for each row, because a value left by the row before
    // would select a different branch.
    set_short("tract_flag", static_cast<int16_t>(c.tract_flag));
    EXPECT_EQ(filter(c.rule, c.code, c.value), c.expected) << c.rule << " code " << c.code << " value " << c.value;
  }
}

TEST_F(Library, UpperFormantsAreRaisedOnlyWhenTheSegmentHasTargets) {
  const struct {
    // Between them the rows show that one positive target, start or end, is enough to raise the
    // formant; 0 and -1 both count as having none. So {5, 0, 0} keeps 2700, while {5, 1, -1} turns
    // it into 3240.
    int16_t code, f_start, f_end, value, expected;
  } cases[] = {
      {4, -1, -1, 3000, 3000}, {4, 0, 1, 3000, 3600}, {4, 1, -1, 3650, 4197}, {4, 1, -1, 3651, 4200},
      {5, 0, 0, 2700, 2700},   {5, 1, -1, 2700, 3240}, {5, -1, 1, 3999, 4598}, {5, 1, 0, 4000, 4600},
  };
  for (const auto& c : cases) {
    // Only the pair of the formant under test is written. The code 5 rows therefore run with
    // target_f4_start still at 1 from the last code 4 row, and the unchanged 2700 shows that the
    // fourth formant's targets do not leak into the fifth.
    const bool f4 = c.code == 4;
    set_short(f4 ? "target_f4_start" : "target_f5_start", c.f_start);
    set_short(f4 ? "target_f4_end" : "target_f5_end", c.f_end);
    EXPECT_EQ(filter("filter_by_range", c.code, c.value), c.expected) << c.code << " " << c.value;
  }
}

TEST_F(Library, DurationsAreScaledAndBounded) {
  const struct {
    int32_t factor;  // times 10000
    int16_t limit;
    int32_t expected;  // times 10000
  } cases[] = {{5000, 50, 500000}, {20000, 100, 1000000}, {20000, 200, 1600000}, {10000, 60, 600000},
               {5000, 30, 400000}};
  for (const auto& c : cases) {
    // The rule writes its result over current_duration, so each row has to start from 80.0 again.
    set_real("current_duration", 800000);
    ASSERT_EQ(run("setdur", {real_var(0, c.factor), short_var(1, c.limit)}), 0);
    // Reading the real as an integer yields its raw form, times 10000, which is how the expected
    // values are written; the limit is passed in whole units.
    EXPECT_EQ(get_int("current_duration"), c.expected) << c.factor << " " << c.limit;
  }
  EXPECT_EQ(run("print_F_trans", {short_var(0, 3)}), 0);
}

TEST_F(Library, TheDerivedStreamsAreClearedAndTheInputKept) {
  text("ab");
  EXPECT_EQ(run("delete_2_more"), 0) << "nothing to clear";
  EXPECT_EQ(insert_string(in_, kPhone, end(), "b"), 1);
  put(kMorph, 2);  // root
  put(kWord, 3);
  // Without this check the empty streams expected below would prove nothing if the insertions had
  // failed.
  ASSERT_EQ(stream(kMorph), "root");
  ASSERT_EQ(run("delete_2_more"), 0);
  EXPECT_EQ(stream(kPhone), "");
  EXPECT_EQ(stream(kMorph), "");
  EXPECT_EQ(stream(kWord), "");
  EXPECT_EQ(input(), "ab");
}

TEST_F(Library, TokenActions) {
  // The end moves count characters on, never past the limit.
  text("abcdef");
  // The start is after the first character, so a count of 2 ends after the third, and a count of 9
  // stops at the limit after the fourth. For 0 and -1 the end pointer keeps the 0 it was passed in
  // with.
  const struct {
    int16_t count;
    int limit;
    uint32_t expected;
  } cases[] = {{0, 6, 0}, {2, 6, after(3)}, {9, 4, after(4)}, {-1, 6, 0}};
  for (const auto& c : cases) {
    ASSERT_EQ(run("reset_endptr_bounded", {ptr(0, after(1)), ptr(1, 0), ptr(2, after(c.limit)), short_var(3, c.count)}), 0);
    EXPECT_EQ(ptr_value(1), c.expected) << c.count;
    EXPECT_EQ(short_value(3), c.count) << "the count is not written back";
  }
  // Spelling a token out leaves the mode at 0, whatever it was.
  set_short("spellout_mode", 3);
  ASSERT_EQ(run("spell_out_token", {ptr(0, start()), ptr(1, end())}), 0);
  EXPECT_EQ(get_short("spellout_mode"), 0);
  EXPECT_EQ(run("lowercase_and_normalize", {ptr(0, start()), ptr(1, end())}), 0);
  // Morphs between the pointers go, and the boundary at the right one.
  put(kMorph, 2);
  ASSERT_EQ(run("delete_morph_from_right", {ptr(0, start()), ptr(1, end())}), 0);
  EXPECT_EQ(stream(kMorph), "");
  // The pointers are the same two in reverse order.
  EXPECT_EQ(run("delete_morph_from_right", {ptr(0, end()), ptr(1, start())}), 94) << "no range";
}

TEST_F(Library, SyllablesTakeTheirStress) {
  constexpr int kSyllable = 7;
  // Phones b E t i a; syllable marks after b, after t and after i; a word
  // boundary after t.
  auto chart = [&] {
    text("");
    ASSERT_EQ(insert_string(in_, kPhone, end(), "bEtia"), 1);
    for (int k : {1, 3, 4}) ASSERT_EQ(vdef_proj(in_, after(k, kPhone), kSyllable), 1);
  };
  chart();
  // The pointer stands at the start of the syllable E t, which takes the stress; the final stress
  // below works backwards from the end and reaches the syllable a.
  ASSERT_EQ(run("insert_initial_stress", {ptr(0, after(1, kPhone)), short_var(1, 1)}), 0);
  EXPECT_EQ(stream(kSyllable), "1");
  EXPECT_EQ(run("insert_initial_stress", {ptr(0, after(1, kPhone)), short_var(1, 2)}), 94) << "already stressed";
  ASSERT_EQ(run("insert_final_stress", {ptr(0, end()), short_var(1, 2)}), 0);
  EXPECT_EQ(stream(kSyllable), "1 2");
  // The others get 0; the given ones stay.
  ASSERT_EQ(run("insert_zero_sylls", {ptr(0, start()), ptr(1, end())}), 0);
  // In chart order: b gets 0, E t keeps 1, i gets 0 and a keeps 2.
  EXPECT_EQ(stream(kSyllable), "0 1 0 2");

  // The penultimate syllable, inside its word.
  chart();
  ASSERT_EQ(vdef_proj(in_, after(3, kPhone), kWord), 1);
  // Two syllables, b and E t, lie before this pointer. From the chart's end the word holds i and
  // a, so the second call also finds a penultimate syllable without crossing the boundary after t.
  ASSERT_EQ(run("insert_penult_stress", {ptr(0, after(3, kPhone)), short_var(1, 1)}), 0);
  EXPECT_EQ(stream(kSyllable), "1");
  ASSERT_EQ(run("insert_penult_stress", {ptr(0, end()), short_var(1, 2)}), 0);
  EXPECT_EQ(stream(kSyllable), "1 2");
  chart();
  ASSERT_EQ(vdef_proj(in_, after(3, kPhone), kWord), 1);
  // A second boundary after i leaves the syllable a alone in the last word, so there is no
  // penultimate one to stress.
  ASSERT_EQ(vdef_proj(in_, after(4, kPhone), kWord), 1);
  EXPECT_EQ(run("insert_penult_stress", {ptr(0, end()), short_var(1, 1)}), 94) << "a one-syllable word";
  EXPECT_EQ(stream(kSyllable), "");
  // Whatever the stress insertion does, the root-final rule succeeds.
  EXPECT_EQ(run("insert_root_final_stress", {ptr(0, end()), short_var(1, 1)}), 0);
  text("");
  ASSERT_EQ(insert_string(in_, kPhone, end(), "bt"), 1);
  EXPECT_EQ(run("insert_root_final_stress", {ptr(0, end()), short_var(1, 1)}), 0) << "no vowel";

  // The first vowel of a morph: a morph boundary after E.
  text("");
  ASSERT_EQ(insert_string(in_, kPhone, end(), "bEtia"), 1);
  ASSERT_EQ(vdef_proj(in_, after(2, kPhone), kMorph), 1);
  const struct {
    int at;
    int32_t result;
  } vowels[] = {{1, 0}, {2, 0}, {3, 0}, {4, 94}};
  for (const auto& c : vowels) EXPECT_EQ(run("first_root_vow", {ptr(0, after(c.at, kPhone))}), c.result) << c.at;
}

TEST_F(Library, AWordIsPromotedNeverDemoted) {
  text("ab");
  put(kWord, 1);
  const int offset = enus61::kStreamTable[kWord].field_offsets[field_of("stress_level", kWord)];
  // The level is written straight into the first word token's data, as a 16-bit value at the
  // offset the stream table gives for the field.
  pvv::store<int16_t>(token_data(1, kWord), static_cast<std::size_t>(offset), 3);
  // An equal level is refused like a lower one. The refused calls come first, while the stored
  // level is still 3; the call with 5 may change it.
  EXPECT_EQ(run("promote_word", {ptr(0, start()), short_var(1, 3)}), 94);
  EXPECT_EQ(run("promote_word", {ptr(0, start()), short_var(1, 2)}), 94);
  EXPECT_EQ(run("promote_word", {ptr(0, start()), short_var(1, 5)}), 0);
  EXPECT_EQ(run("promote_word", {ptr(0, end()), short_var(1, 1)}), 0) << "no word after it";
}

TEST_F(Library, TokenEndsParenthesesAndHyphens) {
  // A token boundary (a char_count mark) after "ab.)".
  text("ab.)c");
  ASSERT_EQ(vdef_proj(in_, after(4), 0), 1);
  const struct {
    int at;
    int32_t result;
  } ends[] = {{4, 0}, {2, 0}, {3, 0}, {1, 94}};
  for (const auto& c : ends) EXPECT_EQ(run("end_of_token", {ptr(0, after(c.at))}), c.result) << c.at;
  // While a string is reprocessed only its end counts.
  set_ptr("reproc_string_end", after(1));
  // The same position gave 0 above: the boundary mark no longer counts once reproc_string_end is
  // set.
  EXPECT_EQ(run("end_of_token", {ptr(0, after(4))}), 94);
  EXPECT_EQ(run("end_of_token", {ptr(0, after(1))}), 94) << "its end, but a letter follows";
  set_ptr("reproc_string_end", 0);

  text("(ab)");
  EXPECT_EQ(run("is_in_parentheses", {ptr(0, after(1)), ptr(1, after(3))}), 0);
  // The left pointer now has the letter a before it instead of the opening parenthesis.
  EXPECT_EQ(run("is_in_parentheses", {ptr(0, after(2)), ptr(1, after(3))}), 94);
  const struct {
    const char* text;
    int32_t result;
  } hyphens[] = {{"a-b", 0}, {"a--b", 94}, {"a-", 0}, {"ab", 94}};
  // The pointer is after the first letter each time. One hyphen is enough even with nothing behind
  // it, but a doubled hyphen is refused.
  for (const auto& c : hyphens) {
    text(c.text);
    EXPECT_EQ(run("hyphenated_prefix", {ptr(0, after(1))}), c.result) << c.text;
  }
}

TEST_F(Library, PhoneContextsSetTheSegmentsTargets) {
  const int after_field = field_of("after", kPhone);
  const auto* phone = &enus61::kStreamTable[kPhone];
  text("");
  ASSERT_EQ(insert_string(in_, kPhone, end(), "pa"), 1);
  EXPECT_EQ(run("is_after_h", {ptr(0, start())}), 94);
  // Only this field changes between the two calls, so it alone turns 94 into 0.
  token_data(1, kPhone)[phone->field_offsets[after_field]] = 1;  // h
  EXPECT_EQ(run("is_after_h", {ptr(0, start())}), 0);
  EXPECT_EQ(run("is_after_h", {ptr(0, end())}), 94) << "no phone after the chart's end";

  struct Case {
    const char* phones;
    int tract;
    bool syllable_between;
    int16_t b1, fnz;
  };
  // A vowel before a nasal in the same syllable gets a target: fnz for tract 2, b1 for tracts 0
  // and 1. A syllable mark between them, a first phone that is no vowel, or a second that is no
  // nasal leaves both at -1.
  const Case cases[] = {
      {"am", 2, false, -1, 305}, {"am", 0, false, 230, -1}, {"am", 1, false, 230, -1},
      {"am", 2, true, -1, -1},   {"nm", 2, false, -1, -1},  {"at", 2, false, -1, -1},
  };
  for (const Case& c : cases) {
    text("");
    ASSERT_EQ(insert_string(in_, kPhone, end(), c.phones), 1) << c.phones;
    if (c.syllable_between) { ASSERT_EQ(vdef_proj(in_, after(1, kPhone), 7), 1); }
    set_ptr("segment_start", start());
    // The segment covers the first phone only; the second is the context the rule looks at beyond
    // its end.
    set_ptr("segment_end", after(1, kPhone));
    set_token_field("klatt_var", kKlatt, "vocal_tract", c.tract);
    set_short("word_b1", 80);
    // Resetting to -1 keeps a target set by an earlier row from passing for this row's result, and
    // shows which targets the rule left alone.
    set_short("target_b1", -1);
    set_short("target_fnz", -1);
    ASSERT_EQ(run("nasalize_eng_vow"), 0) << c.phones;
    EXPECT_EQ(get_short("target_b1"), c.b1) << c.phones << " tract " << c.tract;
    EXPECT_EQ(get_short("target_fnz"), c.fnz) << c.phones << " tract " << c.tract;
  }

  // A glottal stop inside a phrase: diplophonia only.
  text("");
  ASSERT_EQ(insert_string(in_, kPhone, end(), "a?"), 1);
  // The segment starts after the vowel, so the glottal stop is the phone it begins with.
  set_ptr("segment_start", after(1, kPhone));
  set_short("target_f1_start", -1);
  ASSERT_EQ(run("eng_ph_glot"), 0);
  EXPECT_EQ(get_short("target_diplo"), 30);
  EXPECT_EQ(get_short("target_f1_start"), -1);
  // At the start of a phrase its onset too.
  ASSERT_EQ(vdef_proj(in_, after(1, kPhone), 5), 1);
  ASSERT_EQ(run("eng_ph_glot"), 0);
  EXPECT_EQ(get_short("target_f1_start"), 450);
}

}  // namespace
