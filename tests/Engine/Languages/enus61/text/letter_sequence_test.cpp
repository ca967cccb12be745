// US English tokens of letters: the reading chosen for a run of letters,
// the end pointer repairs, lower-casing, the consonantal u, the acronym
// test and the legal-word test, over characters in the chart.
#include "tests/Engine/Languages/enus61/us_english.h"

namespace {

class LetterSequence : public enus61_test::Program {
 protected:
  // The chart emptied between the chart's start and the input's end, and
  // the text written there.
  void chart(const char* text) {
    rvm::LangScope scope(&rvm_lang_enus61);
    for (const char* s : {"inp", "word", "inton_phr", "phone", "morph", "char_count"})
      vdel_2pt(in_, stream(s), ptr("chart_start"), ptr("input_end"));
    insert_text(ptr("chart_start"), ptr("input_end"), text);
    for (const char* g : {"token_kind", "letter_reading", "abbr_entry_rejected"}) set_global(g, 0);
  }
  // A field of the n-th input character, as its value name.
  std::string inp_field(int n, const char* field) const {
    const rvm_stream_decl& d = enus61::kStreamTable[stream("inp")];
    const int f = rvm::field_number(enus61::manifest(), "inp", field);
    const uint32_t tok = rvm::right(in_, mark_after("inp", n), stream("inp"));
    return d.fields[f].value_names[rvm::read_scalar(rvm::tok_data(tok) + d.field_offsets[f], d.fields[f].type)];
  }
};

TEST_F(LetterSequence, TheReadingOfARunOfLetters) {
  struct Case {
    const char* text;
    int32_t rc;
    const char* after;  // the input afterwards
    int end;            // the token's end afterwards
    int16_t reading;    // 1: read as a word
  } cases[] = {
      {"1ab", 94, "1ab ", -1, 0},         // not a letter: nothing changes
      {"Hello x", 0, "hello x ", 5, 1},   // lower-cased, read as a word
      {"bcd x", 0, "bee  see  dee x ", 13, 0},  // no vowel and no glide: spelled
      {"Why x", 0, "why x ", 3, 1},       // a glide makes it a word
      // An initialism is spelled before its enclitic, which is cut off and
      // given back.
      {"IBM's x", 0, "eye  bee  em's x ", 14, 0},
      // Capitals before a digit: spelled with it; a word that no delimiter
      // ends: the separator is put in before the end, which stays after it.
      {"AB12 x", 0, "ay  bee    12 x ", 11, 0},
      {"abc1 x", 0, "abc  1 x ", 5, 1},
  };
  for (const Case& c : cases) {
    chart(c.text);
    EXPECT_EQ(run_quietly("letter_sequence", ptr_cell(0, ptr("chart_start")), ptr_cell(1, 0)), c.rc) << c.text;
    EXPECT_EQ(letters(), c.after) << c.text;
    if (c.rc != 0) {
      EXPECT_EQ(global("token_kind"), 0) << c.text;
      continue;
    }
    // Letters spelled one by one leave the kind of single characters.
    EXPECT_EQ(global("token_kind"), global(c.reading == 0 ? "tk_single_char" : "letters_kind")) << c.text;
    EXPECT_EQ(chars_before(1), c.end) << c.text;
    EXPECT_EQ(global("letter_reading"), c.reading) << c.text;
  }
}

TEST_F(LetterSequence, EndPointerRepairs) {
  chart("abcdef");
  const uint32_t a = mark_after("inp", 2), b = mark_after("inp", 4);
  struct Case {
    uint32_t end, split, restore, after;
  } cases[] = {
      {a, a, b, b},  // the enclitic's edge: given back
      {a, a, 0, a},  // nothing to give back
      {b, a, b, b},  // the end moved since: kept
      {mark_after("inp", 1), a, b, mark_after("inp", 1)},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(run("reset_right_endptr", ptr_cell(0, c.end), ptr_cell(1, c.split), ptr_cell(2, c.restore)), 0);
    EXPECT_EQ(pvv::load<uint32_t>(cells_, 4), c.after);
  }
  // The end again after so many characters; a count below 1 leaves it.
  ASSERT_EQ(run("reset_endptr", ptr_cell(0, ptr("chart_start")), ptr_cell(1, a), short_cell(2, 3)), 0);
  EXPECT_EQ(chars_before(1), 3);
  ASSERT_EQ(run("reset_endptr", ptr_cell(0, ptr("chart_start")), ptr_cell(1, a), short_cell(2, 0)), 0);
  EXPECT_EQ(chars_before(1), 2);
}

TEST_F(LetterSequence, LowerCasingTouchesOnlyCapitalLetters) {
  chart("Ab\xc9" "1\xde" "z");
  ASSERT_EQ(run("convert_to_lowercase", ptr_cell(0, ptr("chart_start")), ptr_cell(1, mark_after("inp", 6))), 0);
  // The accented capital gets its small partner; the digit and the thorn
  // stay. A lowered letter stays marked as written in capitals, for the
  // name and acronym tests that read the word later.
  EXPECT_EQ(letters(), "ab\xe9" "1\xde" "z ");
  EXPECT_EQ(inp_field(0, "letcase"), "upper");
  EXPECT_EQ(inp_field(1, "letcase"), "lower");
  EXPECT_EQ(inp_field(2, "letcase"), "upper");
  EXPECT_EQ(inp_field(2, "letter_type"), "vow");
  // A span up to the start of the chart converts nothing; an empty
  // argument is refused.
  EXPECT_EQ(run("convert_to_lowercase", ptr_cell(0, ptr("chart_start")), ptr_cell(1, 0)), 94);
}

TEST_F(LetterSequence, AUAfterQBeforeAVowelIsAConsonant) {
  struct Case {
    const char* text;
    const char* u_type;
  } cases[] = {{"quiet", "con"}, {"quy", "con"}, {"qut", "vow"}, {"aui", "vow"}, {"but", "vow"}};
  for (const Case& c : cases) {
    chart(c.text);
    const int n = static_cast<int>(std::string(c.text).size());
    ASSERT_EQ(run("normalize_letters", ptr_cell(0, ptr("chart_start")), ptr_cell(1, mark_after("inp", n))), 0);
    const int u_at = static_cast<int>(std::string(c.text).find('u'));
    EXPECT_EQ(inp_field(u_at, "letter_type"), c.u_type) << c.text;
    EXPECT_EQ(letters(), std::string(c.text) + " ") << c.text;
  }
}

TEST_F(LetterSequence, LigaturesBecomeLetterPairs) {
  chart("c\xe6sar \x9c" "dipus bus");
  ASSERT_EQ(run("normalize_letters", ptr_cell(0, ptr("chart_start")), ptr_cell(1, mark_after("inp", 16))), 0);
  EXPECT_EQ(letters(), "caesar oedipus bus ");
  // Only in English.
  chart("c\xe6sar");
  set_global("language", 4);
  ASSERT_EQ(run("normalize_letters", ptr_cell(0, ptr("chart_start")), ptr_cell(1, mark_after("inp", 5))), 0);
  EXPECT_EQ(letters(), "c\xe6sar ");
}

TEST_F(LetterSequence, WhichLetterSequencesAreSpelled) {
  struct Case {
    const char* text;
    bool spelled;
  } cases[] = {
      {"bcd", true},      {"aei", true},       // consonants only, vowels only
      {"hmm", false},     {"usa", true},       // the two sets
      {"abcdefg", false},                      // seven letters or more
      {"avvo", true},                          // the pair that is always spelled
      {"mnap", true},     {"strap", false},    // onset
      {"apsk", true},     {"ask", false},      // coda
      // Capitals as the acronym reader passes them: the same sets and
      // clusters.
      {"USA", true},      {"HMM", false},      {"FBI", true},  {"NASA", false},
      // Initialisms whose letters could be said as a word are listed.
      {"CIA", true},      {"XYZ", true},       {"SUV", true},  {"LOL", false},
      // Airports said by their letters, in capitals only: ord is a word.
      {"SFO", true},      {"LAX", true},       {"ORD", true},  {"ord", false},
      // Initialisms of minutes, notices and news; Ni the element stays a word.
      {"AOB", true},      {"ISS", true},       {"NI", true},   {"Ni", false},
      // A beer's bitterness units and the letters of a code or a blood type.
      {"IBU", true},      {"AB", true},        {"Ab", false},  {"AC", true},
      // Initialisms of schools, homes, offices and markets; the name Doe stays a word.
      {"PE", true},       {"HOA", true},       {"DOE", true},  {"Doe", false},
      {"ETH", true},      {"AER", true},
      // A boxer's knockout in capitals; the Ko of a name stays a word.
      {"KO", true},       {"Ko", false},
      // A pensioner's initialism, in capitals.
      {"OAP", true},
  };
  for (const Case& c : cases) {
    chart(c.text);
    const int n = static_cast<int>(std::string(c.text).size());
    EXPECT_EQ(run("eng_acrotest", ptr_cell(0, ptr("chart_start")), ptr_cell(1, mark_after("inp", n))),
              c.spelled ? 0 : 94)
        << c.text;
  }
}

TEST_F(LetterSequence, WhatMayStandAsAWord) {
  struct Case {
    const char* text;
    bool legal;
  } cases[] = {{"cat", true}, {"my", true}, {"c4t", false}, {"bcd", false}, {"yyy", false}, {"yY", false}};
  for (const Case& c : cases) {
    chart(c.text);
    const int n = static_cast<int>(std::string(c.text).size());
    EXPECT_EQ(run("isLegalWord", ptr_cell(0, ptr("chart_start")), ptr_cell(1, mark_after("inp", n))), c.legal ? 0 : 94)
        << c.text;
  }
  chart("cat");
  set_global("language", 5);
  EXPECT_EQ(run("isLegalWord", ptr_cell(0, ptr("chart_start")), ptr_cell(1, mark_after("inp", 3))), 94);
}

}  // namespace

namespace {

class UserDictError : public enus61_test::Program {};

TEST_F(UserDictError, OnlyARejectedAbbreviationEntryIsRecorded) {
  insert_text(ptr("chart_start"), ptr("input_end"), "abc");
  const uint32_t start = ptr_cell(0, ptr("chart_start")), end = ptr_cell(1, mark_after("inp", 3));
  set_global("abbr_entry_rejected", 0);
  // No user dictionary holds a last string here: the span stays.
  EXPECT_EQ(run("user_dict_error", start, end, short_cell(2, global("user_dict_root"))), 0);
  EXPECT_EQ(global("abbr_entry_rejected"), 0);
  EXPECT_EQ(run("user_dict_error", start, end, short_cell(2, global("user_abbr_volume"))), 0);
  EXPECT_EQ(global("abbr_entry_rejected"), 1);
  EXPECT_EQ(letters(), "abc ");
}

}  // namespace
