// The UK English readers of digit strings and single characters, run on a
// chart of the program's own: the text is written into the input stream,
// one reader runs over it, and the words it leaves there are compared with
// the British reading (one hundred and five, the twenty-first, fourteen
// hundred hours, zed, full stop). Impossible dates and times fall to the
// number readers.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "Engine/Languages/engb61/engb61_program.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_start.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/common/rbnf.h"
#include "tests/Engine/Languages/engb61/uk_english.h"

namespace {

class Readers : public ::testing::Test {
 protected:
  void SetUp() override {
    engb61_test::bind_both();
    scope_ = std::make_unique<rvm::LangScope>(&rvm_lang_engb61);
    in_ = rvm_new();
    ASSERT_NE(in_, nullptr);
    ASSERT_EQ(jynwinMainDLL(in_, 1, nullptr), 1);
    cells_ = static_cast<unsigned char*>(pvv_arena_calloc(1, 8 * 4));
    // The constants the program sets at its start, those it has.
    const enus61::GlobalConstant* k = enus61::constants();
    for (int i = 0; i < enus61::constant_count(); ++i) {
      const int32_t h = rvm::global_handle(engb61::manifest(), k[i].name);
      if (h != -1 && (static_cast<uint32_t>(h) >> 24) == rvm::kCodeShort)
        rvm::set_short(in_, h, static_cast<int16_t>(k[i].value));
    }
    set("current_language", get("lang_english"));
    set("dialect", get("dialect_other"));
    set("year_mode", 1);
  }
  void TearDown() override {
    rvm_delete(in_);
    pvv_arena_free(cells_);
    scope_.reset();
  }

  int32_t handle(const char* name) {
    const int32_t h = rvm::global_handle(engb61::manifest(), name);
    EXPECT_NE(h, -1) << name;
    return h;
  }
  void set(const char* name, int16_t v) { rvm::set_short(in_, handle(name), v); }
  int16_t get(const char* name) { return rvm::get_short(in_, handle(name)); }
  void set_ptr(const char* name, uint32_t mark) { pvv::store<uint32_t>(rvm::global_value(in_, handle(name)), mark); }
  uint32_t start() const { return rvm::chart(in_)->start_mark; }
  uint32_t end() const { return rvm::chart(in_)->end_mark; }
  int inp() const { return rvm::stream_number(engb61::manifest(), "inp"); }

  // A fresh instance with the text written into inp, one token a
  // character, so that nothing of the last text (nor an error it raised)
  // stays.
  void text(const std::string& t) {
    const int16_t mode = get("spellout_mode");
    TearDown();
    SetUp();
    set("spellout_mode", mode);
    ASSERT_EQ(insert_string(in_, inp(), end(), t.c_str()), 1) << t;
    set_ptr("input_end", end());
    set_ptr("rvm_start", start());
    set_ptr("chart_start", start());
    // What the token reset clears before each token.
    for (const char* g : {"number_kind", "singular_amount", "prenominal_amount", "token_kind"}) set(g, 0);
  }
  void* ptr(int i, uint32_t mark) {
    unsigned char* c = cells_ + 8 * i;
    rvm::set_var_type(c, rvm::kTypePointer);
    rvm::set_var_word(c, static_cast<int32_t>(mark));
    return c;
  }
  void* short_var(int i, int16_t v) {
    unsigned char* c = cells_ + 8 * i;
    rvm::set_var_type(c, rvm::kTypeShort);
    rvm::set_var_short(c, v);
    return c;
  }
  // The rule run with pointer arguments at the given marks.
  int32_t run(const char* rule, std::vector<uint32_t> marks) {
    const int index = engb61::rule_index(rule);
    EXPECT_GE(index, 0) << rule;
    std::vector<uint32_t> words{pvv::ref(in_)};
    for (size_t i = 0; i < marks.size(); ++i) words.push_back(pvv::ref(ptr(static_cast<int>(i), marks[i])));
    return rvm_run_rule(in_, &rvm_lang_engb61.rules[index], words.data(), static_cast<int32_t>(words.size()));
  }
  // The words on the input: its runs of letters (what is left of the
  // digits and signs is no letter and makes no word).
  std::string input() const {
    std::string out;
    const rvm_stream_decl& d = enus61::kStreamTable[inp()];
    for (uint32_t x = start(); x != 0 && out.size() < 10000;) {
      const uint32_t n = rvm::right(in_, x, inp());
      if (n == 0) break;
      if (!rvm::is_mark(n)) {
        const int v = rvm::read_scalar(rvm::tok_data(n) + d.field_offsets[0], d.fields[0].type);
        const char* name = d.fields[0].value_names[v];
        const int type = rvm::read_scalar(rvm::tok_data(n) + d.field_offsets[3], d.fields[3].type);
        const bool letter = type == 1 && name[0] != 0 && name[1] == 0;
        const char c = letter ? name[0] : ' ';
        if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
      }
      x = rvm::is_mark(n) ? n : rvm::tok_right(n);
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    while (!out.empty() && out.front() == ' ') out.erase(0, 1);
    return out;
  }
  // A digit string read by the digit reader, as the words on the input.
  std::string digits(const std::string& t) {
    text(t);
    EXPECT_EQ(run("convert_eng_digits_to_words", {start(), end()}), 0) << t;
    return input();
  }
  // The mark after the n-th character of the input.
  uint32_t after_char(int n) const {
    uint32_t x = start();
    for (int i = 0; i < n && x != 0;) {
      const uint32_t y = rvm::right(in_, x, inp());
      if (y == 0) return 0;
      if (!rvm::is_mark(y)) ++i;
      x = rvm::is_mark(y) ? y : rvm::tok_right(y);
    }
    return x;
  }
  // A field of the n-th character (from 1), as its value's name.
  std::string field_of(int n, const char* field) const {
    const rvm_stream_decl& d = enus61::kStreamTable[inp()];
    const int f = rvm::field_number(engb61::manifest(), "inp", field);
    uint32_t x = after_char(n - 1);
    uint32_t y = rvm::right(in_, x, inp());
    while (y != 0 && rvm::is_mark(y)) y = rvm::right(in_, y, inp());
    if (y == 0) return "";
    const int v = rvm::read_scalar(rvm::tok_data(y) + d.field_offsets[f], d.fields[f].type);
    return d.fields[f].value_names[v];
  }
  // A text read by one rule over the whole of it.
  std::string words_of(const std::string& t, const char* rule) {
    text(t);
    EXPECT_EQ(run(rule, {start(), end()}), 0) << t;
    return input();
  }
  // An amount after a one-character currency sign, read as the character
  // handler reads it: the money reader from after the sign, with the sign's
  // currency kind.
  std::string sign_amount(const std::string& t, const char* kind) {
    text(t);
    uint32_t after_sign = rvm::right(in_, start(), inp());
    while (after_sign != 0 && rvm::is_mark(after_sign)) after_sign = rvm::right(in_, after_sign, inp());
    after_sign = rvm::tok_right(after_sign);
    void* a = ptr(0, after_sign);
    void* b = ptr(1, after_sign);
    void* k = short_var(2, get(kind));
    void* d = short_var(3, 0);
    const int index = engb61::rule_index("convert_monetary_exp");
    std::vector<uint32_t> words{pvv::ref(in_), pvv::ref(a), pvv::ref(b), pvv::ref(k), pvv::ref(d)};
    EXPECT_EQ(rvm_run_rule(in_, &rvm_lang_engb61.rules[index], words.data(), 5), 0) << t;
    return input();
  }
  // The character the text holds, named.
  std::string named(const std::string& t, int32_t* rc = nullptr) {
    text(t);
    const int32_t got = run("eng_char_name", {start(), end()});
    if (rc != nullptr) *rc = got;
    return input();
  }

  std::unique_ptr<rvm::LangScope> scope_;
  void* in_ = nullptr;
  unsigned char* cells_ = nullptr;
};

struct Case {
  const char* text;
  const char* words;
};

TEST_F(Readers, DigitStringsReadTheBritishWay) {
  const Case cases[] = {
      // Cardinals: "and" before the last two digits of a hundreds group,
      // none after a whole hundred, none for a group of zeros.
      {"105", "one hundred and five"},
      {"100", "one hundred"},
      {"342", "three hundred and forty two"},
      {"1005", "one thousand and five"},
      {"2000000", "two million"},
      {"7", "seven"},
      // Years are read in pairs; a year with 0 in its third place names it.
      {"2024", "twenty twenty four"},
      {"1905", "nineteen o five"},
      // Decimals digit by digit; a leading zero spells the digits out.
      {"3.14", "three point one four"},
      {"007", "zero zero seven"},
      // A zero-led code and the groups after it are a number to dial.
      {"07700 900123", "zero seven seven zero zero nine zero zero one two three"},
      {"0800 123-4567", "zero eight zero zero one two three four five six seven"},
      // Clock times: a whole hour from 13 on takes its 24-hour word.
      {"14:00", "fourteen hundred hours"},
      {"9:30", "nine thirty"},
      {"10:05", "ten o five"},
      // A point is a time's only with a.m. or p.m. after it (9.30 a.m.);
      // without, the digits are a decimal.
      {"6.30", "six point three zero"},
      // Impossible times fall to the number readers.
      {"25:61", "twenty five sixty one"},
  };
  for (const Case& c : cases) EXPECT_EQ(digits(c.text), c.words) << c.text;
}

TEST_F(Readers, DatesAndDaysOfTheMonth) {
  const Case cases[] = {
      // An all-digit date is read in the order written, day or month first.
      {"12/05/2003", "twelve five two thousand and three"},
      {"31/12/99", "thirty one twelve ninety nine"},
      // A day before a month is read after it, as the British day word and
      // its ordinal; the year in pairs.
      {"21 March", "march the twenty first"},
      {"3-Mar-2024", "march the third twenty twenty four"},
      // An impossible date falls to the number readers.
      {"31/02", "thirty one"},
      {"13/13/99", "thirteen"},
  };
  for (const Case& c : cases) EXPECT_EQ(digits(c.text), c.words) << c.text;
}

TEST_F(Readers, Money) {
  // A sign before the amount, as the character handler hands it on (the
  // pound sign's kind, the amount after it): pounds and pence, one pound
  // singular.
  const Case signed_amounts[] = {
      {"\xA3" "5.50", "five pounds and fifty pence"},
      {"\xA3" "1", "one pound"},
      {"\xA3" "20", "twenty pounds"},
      // The thousand written k or K against the amount.
      {"\xA3" "30k", "thirty thousand pounds"},
      {"\xA3" "5K", "five thousand pounds"},
  };
  for (const Case& c : signed_amounts) EXPECT_EQ(sign_amount(c.text, "ck_sign"), c.words) << c.text;
  // A dollar of a country takes its nationality word; a code after the
  // amount names its currency. The letters of a code before the amount stay
  // for the letter reader to pass over; a code after it is read into the
  // unit words and its characters are letters no more, so no word is built
  // of them.
  EXPECT_EQ(words_of("US$20", "monetary_exp"), "US twenty u s dollars");
  EXPECT_EQ(digits("12.50 USD"), "twelve u s dollars and fifty cents");
  EXPECT_EQ(digits("12 GBP"), "twelve pounds sterling");
  // As the character handler reads a sign: a hyphen between the amount and
  // the digits after it is a range, not the second number's minus (the
  // digits after it are the next token's).
  EXPECT_EQ(words_of("\xA3" "5-10", "misc_chars"), "five pounds to");
  EXPECT_EQ(words_of("$5-", "misc_chars"), "five dollars");
}

TEST_F(Readers, AnOrdinalEndsBeforeAClosingGuillemet) {
  EXPECT_EQ(digits("1st\xBB"), "first");
  EXPECT_EQ(digits("2nd\x94"), "second");
}

TEST_F(Readers, LoweringASpanKeepsItsCapitalsMarked) {
  text("A\xC9" "b1.Z");
  EXPECT_EQ(run("convert_to_lowercase", {start(), end()}), 0);
  EXPECT_EQ(input(), "a\xE9" "b z");
  for (int n : {1, 2, 6}) EXPECT_EQ(field_of(n, "letcase"), "upper") << n;
  EXPECT_EQ(field_of(1, "character_type"), "letter");
  EXPECT_EQ(field_of(3, "letcase"), "lower");
  // Equal marks lower nothing, and the span ends where it is told.
  text("AB");
  EXPECT_EQ(run("convert_to_lowercase", {after_char(1), after_char(1)}), 0);
  EXPECT_EQ(run("convert_to_lowercase", {start(), after_char(1)}), 0);
  EXPECT_EQ(input(), "aB");
}

TEST_F(Readers, AUAfterQIsAConsonantBeforeAVowel) {
  text("queen");
  EXPECT_EQ(run("mark_u_con", {after_char(1), after_char(2)}), 0);
  EXPECT_EQ(field_of(2, "letter_type"), "con");
  text("bun");
  EXPECT_EQ(run("mark_u_con", {after_char(1), after_char(2)}), 0);
  EXPECT_EQ(field_of(2, "letter_type"), "vow");
}

TEST_F(Readers, ARunOfConsonantsThatMayBeginAWord) {
  struct Onset {
    const char* text;
    bool legal;
  };
  const Onset cases[] = {
      // No run, one consonant, a consonant at the end of the input.
      {"a", true}, {"1", true}, {"-", true}, {"ba", true}, {"b", true},
      // Two: a stop and a liquid; the exceptions of the stops (kn, ps)
      // still pass the later tests; two stops fail.
      {"bla", true}, {"kne", true}, {"psi", true}, {"bt", false}, {"wra", true}, {"lm", false},
      // Three and four: str, thr, chr and schm; spl is not among them.
      {"stra", true}, {"thr", true}, {"chri", true}, {"spl", false}, {"schma", true},
      // Five consonants fail even where the first four are the cluster of four.
      {"schmr", false},
      // Two capitals match no consonant of the test and pass; a run of
      // three or four is judged with its capitals as small letters.
      {"NT", true}, {"ST", true}, {"STRA", true}, {"THR", true}, {"SCHMA", true}, {"SPL", false}, {"BBC", false},
  };
  for (const Onset& c : cases) {
    text(c.text);
    EXPECT_EQ(run("eng_legal_initial_cons", {start()}) == 0, c.legal) << c.text;
  }
  text("");
  EXPECT_EQ(run("eng_legal_initial_cons", {start()}), 0);
}

TEST_F(Readers, AZipCodeAfterAStateIsSpelled) {
  const Case cases[] = {
      {"CA 94105", "CA nine four one zero five"},
      {"CA. 94105-1234", "CA nine four one zero five dash one two three four"},
  };
  for (const Case& c : cases) {
    text(c.text);
    EXPECT_EQ(run("process_zip_code", {after_char(2), end()}), 0) << c.text;
    EXPECT_EQ(input(), c.words) << c.text;
    EXPECT_EQ(get("number_kind"), get("zip_code_kind")) << c.text;
  }
  // Four or six digits are no ZIP code, and nothing is read.
  for (const char* s : {"CA 9410", "CA 941050"}) {
    text(s);
    EXPECT_NE(run("process_zip_code", {after_char(2), end()}), 0) << s;
    EXPECT_EQ(input(), "CA") << s;
  }
}

// The social-security reader is a rule of the program, run by name: the
// British digit reader never tries it, so those digits read as numbers.
TEST_F(Readers, ASocialSecurityNumberIsSpelledWhenItsReaderRuns) {
  text("123-45-6789");
  ASSERT_EQ(run("convert_SSN", {start(), end()}), 0);
  EXPECT_EQ(input(), "one two three four five six seven eight nine");
  EXPECT_EQ(get("number_kind"), get("ssn_number"));
  EXPECT_EQ(get("spellout_mode"), get("spell_mode_off"));
  // A third link, a short group, a long one, or groups of other sizes are
  // not read, and nothing changes.
  for (const char* s : {"123-45-6789-1", "123-45-678", "123-45-67890", "12-345-6789", "123456789"}) {
    text(s);
    EXPECT_NE(run("convert_SSN", {start(), end()}), 0) << s;
    EXPECT_EQ(input(), "") << s;
    EXPECT_EQ(get("number_kind"), 0) << s;
  }
  EXPECT_EQ(digits("123-45-6789").find("one hundred and twenty three"), 0u);
}

TEST_F(Readers, CharactersGetBritishNames) {
  const Case cases[] = {
      {"z", "zed"}, {"Z", "zed"}, {".", "full stop"}, {"%", "per cent"}, {"b", "bee"},
      {"7", "seven"}, {"\xA3", "pound"}, {"!", "exclamation mark"}, {"^", "caret"},
  };
  for (const Case& c : cases) EXPECT_EQ(named(c.text), c.words) << c.text;
  // The third spelling mode names letters by the spelling alphabet.
  set("spellout_mode", get("spell_mode_3"));
  EXPECT_EQ(named("z"), "zulu");
  EXPECT_EQ(named("B"), "bravo");
  // The first admits only letters, digits and fractions: a sign is
  // refused and left as it was.
  set("spellout_mode", get("spell_mode_1"));
  int32_t rc = 0;
  EXPECT_EQ(named(",", &rc), "");
  EXPECT_NE(rc, 0);
  EXPECT_EQ(named("q"), "cue");
}

// With spelling off the capital I alone is the pronoun and its name is
// refused; followed by a point and a letter it is a letter of a dotted
// initialism and is named.
TEST_F(Readers, TheCapitalIIsNamedOnlyWhereItIsNoPronoun) {
  struct ICase {
    const char* text;
    bool named;
    const char* words;
  };
  const ICase cases[] = {
      {"I.D.", true, "eye D"}, {"I.o.u.", true, "eye o u"}, {"I went", false, "I went"},
      {"I. He", false, "I He"}, {"I.", false, "I"},
  };
  for (const ICase& c : cases) {
    text(c.text);
    const uint32_t first = rvm::right(in_, start(), inp());
    ASSERT_NE(first, 0u) << c.text;
    const int32_t rc = run("eng_char_name", {start(), rvm::tok_right(first)});
    EXPECT_EQ(rc == 0, c.named) << c.text;
    EXPECT_EQ(input(), c.words) << c.text;
  }
}

TEST_F(Readers, ACharacterWithoutANameOrASpanOfTwoIsRefused) {
  int32_t rc = 0;
  EXPECT_EQ(named("ab", &rc), "ab");
  EXPECT_NE(rc, 0);
  EXPECT_EQ(named("\x81", &rc), "");
  EXPECT_NE(rc, 0);
}

// A lone dash: a break like a comma between blanks, named before a number
// it stands apart from (with the number kind of a dash), named between
// quotation marks, and silent before a word.
TEST_F(Readers, ALoneDashIsABreakANameOrNothing) {
  struct DashCase {
    const char* text;
    int dash;  // the dash's place, from 1
    const char* words;
    bool comma;
    bool dash_number;
  };
  const DashCase cases[] = {
      {"a - b", 3, "a b", true, false},
      {"a -5", 3, "a minus", false, true},
      {"a \"-\" b", 4, "a dash b", false, false},
      {"a -b", 3, "a b", false, false},
  };
  for (const DashCase& c : cases) {
    text(c.text);
    set("phrase_end_class", 0);
    // This chart has no word stream, so the nearest word boundary to the
    // left is the chart's start: the text is taken to begin past it, as if
    // a word stood before the dash (the dash that opens a text is a case of
    // the trace table).
    set_ptr("rvm_start", 0);
    EXPECT_EQ(run("shortdash", {after_char(c.dash - 1), after_char(c.dash)}), 0) << c.text;
    EXPECT_EQ(input(), c.words) << c.text;
    EXPECT_EQ(get("phrase_end_class") == get("pe_comma"), c.comma) << c.text;
    EXPECT_EQ(get("token_kind") == get("token_kind_dash"), c.comma) << c.text;
    EXPECT_EQ(get("number_kind") == get("dash_number"), c.dash_number) << c.text;
  }
}

// A British abbreviation read by its context: a unit only after a number,
// the bare meridiem only after a number (I am stays a word), a title only
// before a name.
TEST_F(Readers, BritishAbbreviationsByTheirContext) {
  struct AbbrCase {
    const char* text;
    int from, to;  // the abbreviation's characters, from 1
    bool after_number;
    const char* words;  // empty: not read
  };
  const AbbrCase cases[] = {
      {"5 cwt", 3, 5, true, "hundredweight"},
      {"I am", 3, 4, false, ""},
      {"5 am", 3, 4, true, "ay em"},
      {"12 st", 4, 5, true, "stone"},  // a weight: no plural ending
      {"Man Utd", 5, 7, false, "united"},
      {"st", 1, 2, false, ""},
      {"Cllr Jones", 1, 4, false, "councillor Jones"},
      {"Cllr jones", 1, 4, false, ""},
      {"Hants", 1, 5, false, "hampshire"},
      {"art. 5", 1, 3, false, "article"},  // a word too: only with its period before a number
      {"art 5", 1, 3, false, ""},
      {"p. 12", 1, 1, false, "page"},
      {"5 pcs", 3, 5, true, "pieces"},
      {"pcs", 1, 3, false, ""},
      // k against a number is the thousand, a letter elsewhere.
      {"12 k", 4, 4, true, "thousand"},
      {"k", 1, 1, false, ""},
      {"b.i.d", 1, 5, false, "twice daily"},
  };
  for (const AbbrCase& c : cases) {
    text(c.text);
    if (c.after_number) set("prev_token_kind", get("tk_number"));
    const std::string before = input();
    const int32_t rc = run("eng_abbr", {after_char(c.from - 1), after_char(c.to), after_char(c.to)});
    if (c.words[0] == 0) {
      EXPECT_NE(rc, 0) << c.text;
      EXPECT_EQ(input(), before) << c.text;
    } else {
      EXPECT_EQ(rc, 0) << c.text;
      EXPECT_NE(input().find(c.words), std::string::npos) << c.text << ": " << input();
    }
  }
}

// The cardinal and ordinal readers against the Unicode CLDR's English
// spell-out rules (rbnf/en.xml, Unicode licence; en_001 adds no rules of
// its own): a seeded sample of each length from 1 to 18 digits (the
// longest the group reader takes), the edges, and written ordinals (1st,
// 22nd, 103rd) up to a million. CLDR has no British "and"; ours is this
// reader's own, and the check holds it as agreeing by its rule: every
// three-digit group read whole (not a leading group of one or two digits)
// whose last two digits are not both zero says "and" before them (one
// hundred and five; one thousand and five; one million and five thousand).
// The words are compared letter for letter: CLDR's hyphens and blanks are
// spelling, not reading.
std::string cldr_letters(const program_test::Rbnf& cldr, uint64_t n, const char* set) {
  return program_test::reading_letters(cldr.format(n, set));
}

// CLDR's reading of n with the British "and" put in by the rule above.
std::string with_british_and(const program_test::Rbnf& cldr, uint64_t n) {
  if (n < 1000) {
    if (n < 100 || n % 100 == 0) return cldr_letters(cldr, n, "spellout-numbering");
    return cldr_letters(cldr, n / 100, "spellout-numbering") + "hundredand" + cldr_letters(cldr, n % 100, "spellout-numbering");
  }
  std::vector<uint64_t> groups;
  for (uint64_t rest = n; rest != 0; rest /= 1000) groups.push_back(rest % 1000);
  std::string out;
  for (size_t i = groups.size(); i-- > 0;) {
    const uint64_t g = groups[i];
    if (g == 0) continue;
    const bool leading = i + 1 == groups.size();
    if (leading || g >= 100 || g % 100 == 0) out += with_british_and(cldr, g);
    else out += "and" + cldr_letters(cldr, g, "spellout-numbering");
    if (i > 0) {
      uint64_t scale = 1;
      for (size_t k = 0; k < i; ++k) scale *= 1000;
      out += cldr_letters(cldr, scale, "spellout-numbering").substr(3);  // the scale word after "one"
    }
  }
  return out;
}

TEST_F(Readers, CardinalsAndOrdinalsAgreeWithCldr) {
  const program_test::Rbnf* cldr = program_test::rbnf_file("/usr/share/unicode/cldr/common/rbnf/en.xml");
  if (cldr == nullptr) GTEST_SKIP() << "CLDR's en.xml is not installed";
  ASSERT_EQ(with_british_and(*cldr, 1005000), "onemillionandfivethousand");
  std::vector<uint64_t> cardinals = {1, 100, 101, 110, 999, 1000, 1001, 1010, 1100, 10000, 100000, 100001,
                                     1000000, 1000001, 1000000000, 1000000001, 1000000000000ull,
                                     1000000000000000ull, 999999999999999999ull};
  for (uint64_t n = 10; n <= 21; ++n) cardinals.push_back(n);
  std::mt19937_64 draw(20270102);
  for (int k = 0; k < 18 * 200; ++k) cardinals.push_back(program_test::cardinal_of_length(draw, k, 18));
  program_test::Agreement read_cardinals;
  for (const uint64_t n : cardinals) {
    // Four digits are read as a year while the year mode is on.
    text(std::to_string(n));
    set("year_mode", 0);
    EXPECT_EQ(run("convert_eng_digits_to_words", {start(), end()}), 0) << n;
    const std::string ours = program_test::reading_letters(input());
    const std::string theirs = with_british_and(*cldr, n);
    read_cardinals.count(std::to_string(n), ours, theirs);
  }
  read_cardinals.print("CLDR English cardinals, British and");
  EXPECT_TRUE(read_cardinals.all());

  std::vector<uint64_t> ordinals = {1, 2, 3, 4, 10, 11, 12, 13, 20, 21, 22, 23, 100, 101, 111, 1000, 1001, 1000000};
  for (int k = 0; k < 600; ++k) ordinals.push_back(1 + draw() % (k < 300 ? 100 : 999999));
  program_test::Agreement read_ordinals;
  for (const uint64_t n : ordinals) {
    const uint64_t last = n % 10, tens = n % 100;
    const char* suffix = tens >= 11 && tens <= 13 ? "th" : last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
    const std::string ours = program_test::reading_letters(digits(std::to_string(n) + suffix));
    // CLDR's ordinal differs from its cardinal in the last word alone,
    // which the British "and" never follows.
    const std::string cardinal = cldr_letters(*cldr, n, "spellout-numbering");
    const std::string ordinal = cldr_letters(*cldr, n, "spellout-ordinal");
    size_t same = 0;
    while (same < cardinal.size() && same < ordinal.size() && cardinal[same] == ordinal[same]) ++same;
    const std::string british = with_british_and(*cldr, n);
    const std::string theirs = british.substr(0, british.size() - (cardinal.size() - same)) + ordinal.substr(same);
    read_ordinals.count(std::to_string(n) + suffix, ours, theirs);
  }
  read_ordinals.print("CLDR English ordinals, British and");
  EXPECT_TRUE(read_ordinals.all());
}

}  // namespace
