// The digit counter and the number driver: separators before exactly three
// digits are skipped (a comma written for the point is rewritten), the
// decimals stop the count, and the count picks the reader.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "Engine/Runtime/memory/pvv_frames.h"

#include "tests/Engine/Languages/eses61/charts.h"

namespace {

class Numbers : public eses61_test::NumberChart {
 protected:
  // The letters before the mark in cell i.
  int before(int i) const {
    const uint32_t at = pvv::load<uint32_t>(cells_ + 8 * i, 4);
    rvm::LangScope scope(&rvm_lang_eses61);
    int k = 0;
    for (uint32_t x = rvm::chart(in_)->start_mark; x != 0 && x != at;) {
      const uint32_t n = rvm::right(in_, x, eses61::kInp);
      if (n == 0) return -1;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      x = rvm::tok_right(n);
      ++k;
    }
    return k;
  }
};

TEST_F(Numbers, TheCounterSkipsGroupSeparatorsAndStopsAtTheDecimals) {
  const struct {
    const char* text;
    int count;
    int end;  // letters before the mark the counter gives back
    const char* after;
  } cases[] = {
      {"1.000.000", 7, 9, "1.000.000"},
      // A comma before exactly three digits with no point before it parts
      // thousands: it is rewritten to the point.
      {"1,000", 4, 5, "1.000"},
      // With a point before it, the comma begins the decimals.
      {"1.000,500", 4, 5, "1.000,500"},
      {"3,14", 1, 1, "3,14"},
      // A zero alone leads no thousands: the decimals begin at either
      // separator, which stays as written.
      {"0,125", 1, 1, "0,125"},
      {"0.125", 1, 1, "0.125"},
      {"10,500", 5, 6, "10.500"},
      // Before a percent sign, right after or a blank away, the comma
      // still begins the decimals: a share is hardly ever thousands of
      // percent. A kilo's weight keeps its thousands.
      {"3,679%", 1, 1, "3,679%"},
      {"3,679 %", 1, 1, "3,679 %"},
      {"3,679 kg", 4, 5, "3.679 kg"},
      // So before a price's euro and a power of ten's multiplication.
      {"1,659 \x80/l", 1, 1, "1,659 \x80/l"},
      {"6,626\xb7" "10", 1, 1, "6,626\xb7" "10"},
      {"1,602 \xd7 10", 1, 1, "1,602 \xd7 10"},
      {"1,0000", 1, 1, "1,0000"},
      {"1.00", 1, 1, "1.00"},
      {"25 euros", 2, 2, "25 euros"},
      // Thousands parted by blanks (a space or a no-break space) are one
      // number, its blanks rewritten to the point; so are millions whose
      // last six digits are zeros.
      {"3 000", 4, 5, "3.000"},
      {"3\xa0" "000", 4, 5, "3.000"},
      {"1 234 567", 7, 9, "1.234.567"},
      {"300 000 000", 9, 11, "300.000.000"},
      {"1 000,500", 4, 5, "1.000,500"},
      // A blank parts two numbers before other than three digits, after
      // more than three, in groups of other sizes, and in nine digits
      // read as a telephone number.
      {"1990 3", 4, 4, "1990 3"},
      {"1990 300", 4, 4, "1990 300"},
      {"3 0000", 1, 1, "3 0000"},
      {"91 234 56 78", 2, 2, "91 234 56 78"},
      {"912 345 678", 3, 3, "912 345 678"},
      {"123456789012", 12, 12, "123456789012"},
      {"x", 0, 0, "x"},
  };
  for (const auto& c : cases) {
    lay(c.text, false);
    rvm::LangScope scope(&rvm_lang_eses61);
    const uint32_t a = ptr_cell(0, rvm::chart(in_)->start_mark), b = ptr_cell(1, rvm::chart(in_)->end_mark);
    ASSERT_EQ(run("count_digits", a, b), 0) << c.text;
    EXPECT_EQ(global("digit_count"), c.count) << c.text;
    EXPECT_EQ(global("last_digit_count"), c.count) << c.text;
    EXPECT_EQ(before(1), c.end) << c.text;
    EXPECT_EQ(letters(), c.after) << c.text;
  }
  // English, Chinese and Korean count nothing here.
  set_global("cur_lang", 1);
  lay("123", false);
  ASSERT_EQ(run("count_digits", ptr_cell(0, rvm::chart(in_)->start_mark), ptr_cell(1, rvm::chart(in_)->end_mark)), 0);
  EXPECT_EQ(global("digit_count"), 0);
}

// The driver hands the number to the reader of its count: cardinals up to
// twelve digits read in Spanish words, thirteen digits and more go to the
// speller, character by character.
TEST_F(Numbers, CardinalsReadInSpanishWords) {
  const struct {
    const char* digits;
    const char* words;
  } cases[] = {
      {"0", "cero"},
      {"1", "uno"},
      {"7", "siete"},
      {"10", "diez"},
      {"15", "quince"},
      {"16", "diecis\xe9is"},
      {"20", "veinte"},
      {"21", "veintiuno"},
      {"22", "veintid\xf3s"},
      {"26", "veintis\xe9is"},
      {"30", "treinta"},
      {"31", "treinta y uno"},
      {"47", "cuarenta y siete"},
      {"05", "cinco"},
      {"100", "cien"},
      {"101", "ciento uno"},
      {"115", "ciento quince"},
      {"199", "ciento noventa y nueve"},
      // A hundreds word waits for the noun's gender (the agreement pass).
      {"200", "doscient"},
      {"500", "quinient"},
      {"777", "setecient setenta y siete"},
      {"1000", "mil"},
      {"1.000", "mil"},
      {"1001", "mil uno"},
      {"2024", "dos mil veinticuatro"},
      // A one that ends the thousands part counts them: the short form.
      {"21000", "veintiun mil"},
      {"101.000", "ciento un mil"},
      {"100000", "cien mil"},
      {"1000000", "un mill\xf3n"},
      {"1.000.000", "un mill\xf3n"},
      {"2000000", "dos millones"},
      // Beyond six digits hundreds take the masculine ending; in the lower
      // six digits they wait for the noun's gender.
      {"1200000", "un mill\xf3n doscient mil"},
      {"21000000", "veintiun millones"},
      // A one that ends a larger count of millions counts many.
      {"31000000", "treinta y un millones"},
      {"101000000", "ciento un millones"},
      {"123456789", "ciento veintitr\xe9s millones cuatrocient cincuenta y seis mil setecient ochenta y nueve"},
      {"300000000", "trescientos millones"},
      // Ten to twelve digits: the millions part is read as thousands, and
      // its hundreds still count millions (masculine).
      {"999999999999", "novecientos noventa y nueve mil novecientos noventa y nueve millones novecient noventa y nueve "
                       "mil novecient noventa y nueve"},
      {"200.000.000.000", "doscientos mil millones"},
      {"1.200.300.400", "mil doscientos millones trescient mil cuatrocient"},
      {"2.500.000.200", "dos mil quinientos millones doscient"},
      // The millions part read as thousands keeps the short one before
      // millones; a thousands part of one is mil alone.
      {"1.001.000.000", "mil un millones"},
      {"1.000.000.000", "mil millones"},
      {"2.001.000", "dos millones mil"},
      {"1.001.000", "un mill\xf3n mil"},
  };
  for (const auto& c : cases) {
    lay(c.digits, false);
    rvm::LangScope scope(&rvm_lang_eses61);
    // The number opens the text: no word gap goes before it.
    set_ptr("text_start_mark", rvm::chart(in_)->start_mark);
    const uint32_t a = ptr_cell(0, rvm::chart(in_)->start_mark), b = ptr_cell(1, rvm::chart(in_)->end_mark);
    ASSERT_EQ(run("count_digits", a, b), 0) << c.digits;
    ASSERT_EQ(run("convert_numbers", a, b), 0) << c.digits;
    EXPECT_EQ(letters(), c.words) << c.digits;
  }
  lay("1234567890123", false);
  set_global("digit_count", 13);
  rvm::new_run(in_);
  testing::internal::CaptureStderr();
  EXPECT_EQ(run("convert_numbers", ptr_cell(0, rvm::chart(in_)->start_mark), ptr_cell(1, rvm::chart(in_)->end_mark)), 0);
  const std::string said = testing::internal::GetCapturedStderr();
  // Spelled character by character in the alphanumeric mode (by the
  // character reader of the text road), which is left again afterwards.
  EXPECT_EQ(said.find("the rule spell_out_large_num is not built yet"), std::string::npos) << said;
  EXPECT_EQ(said.find("the rule spell_out_alphanum is not built yet"), std::string::npos) << said;
  EXPECT_EQ(global("spell_mode"), 0);
}

// The decimals after the integer part: the separator's word, then two
// decimals as a group, three as hundreds; any other run is spelled digit
// by digit by the character reader.
TEST_F(Numbers, DecimalsReadAfterTheSeparatorsWord) {
  const struct {
    const char* text;
    int result;
    const char* words;
  } cases[] = {
      {"3,14", 0, "tres coma catorce"},
      {"2,50", 0, "dos coma cincuenta"},
      {"3,21", 0, "tres coma veintiuno"},
      {"1.000,125", 0, "mil coma ciento veinticinco"},
      {"0,99", 0, "cero coma noventa y nueve"},
      // A point before other than three digits begins the decimals too.
      {"1.75", 0, "uno coma setenta y cinco"},
      // Before four digits or more too: the one before it is said whole (it
      // was un, as before a thousand).
      {"1.0845", 0, "uno coma cero ocho cuatro cinco"},
      {"21.0845", 0, "veintiuno coma cero ocho cuatro cinco"},
      {"3,5", 0, "tres coma cinco"},
      {"3,05", 0, "tres coma cero cinco"},
      {"3,00", 0, "tres coma cero cero"},
      {"3,1416", 0, "tres coma uno cuatro uno seis"},
      // No digits after the separator, or no separator: no decimals.
      {"3,x", 94, "tres,x"},
      {"3 x", 94, "tres x"},
  };
  for (const auto& c : cases) {
    lay(c.text, false);
    rvm::LangScope scope(&rvm_lang_eses61);
    set_ptr("text_start_mark", rvm::chart(in_)->start_mark);
    set_global("num_type", 0);
    set_global("prev_token_type", 0);
    rvm::new_run(in_);  // an unbuilt rule reports itself once a run
    const uint32_t a = ptr_cell(0, rvm::chart(in_)->start_mark), b = ptr_cell(1, rvm::chart(in_)->end_mark);
    ASSERT_EQ(run("count_digits", a, b), 0) << c.text;
    ASSERT_EQ(run("convert_numbers", a, b), 0) << c.text;
    testing::internal::CaptureStderr();
    EXPECT_EQ(run("add_span_point_digits", b, b), c.result) << c.text;
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(letters(), c.words) << c.text;
    if (c.result == 0) {
      EXPECT_EQ(global("num_type"), 12) << c.text;
      EXPECT_EQ(global("prev_token_type"), 3) << c.text;
      EXPECT_EQ(before(1), static_cast<int>(std::string(c.words).size())) << c.text;
    }
  }
}

// Numeric dates: either separator, used twice; day, month's name, year of
// four digits by the thousands reader, of two after its own word.
TEST_F(Numbers, DatesReadAsDayMonthAndYear) {
  const struct {
    const char* text;
    const char* words;  // null: not a date, nothing changed
  } cases[] = {
      {"12/10/1492", "el doce de octubre de mil cuatrocientos noventa y dos"},
      {"1/1/2000", "el primero de enero de dos mil"},
      {"01.05.99", "el primero de mayo del noventa y nueve"},
      {"25.12.2024", "el veinticinco de diciembre de dos mil veinticuatro"},
      // A month with a leading zero: the zero is no part of what is read.
      {"05/03/2024", "el cinco de marzo de dos mil veinticuatro"},
      {"31/02/2023", "el treinta y uno de febrero de dos mil veintitr\xe9s"},
      // Two different separators, a year run on by a digit or by letters,
      // a month of one and a second digit past twelve: no date.
      {"12/10.1492", nullptr},
      {"12/10/14921", nullptr},
      {"12/10/1492a", nullptr},
      {"1/13/2000", nullptr},
      // Written year first, as a log or a form writes it, it is read day
      // first; a month past twelve or a day's two digits run on: no date.
      {"2027-01-04", "el cuatro de enero de dos mil veintisiete"},
      {"1999-12-31", "el treinta y uno de diciembre de mil novecientos noventa y nueve"},
      {"2027-13-01", nullptr},
      {"2027-01-045", nullptr},
      // A month and its year, as an expiry date writes them; a month past
      // twelve, of one digit, or a year outside 1900-2099: no date.
      {"12/2030", "diciembre de dos mil treinta"},
      {"03/1999", "marzo de mil novecientos noventa y nueve"},
      {"13/2030", nullptr},
      {"1/2000", nullptr},
      {"12/3030", nullptr},
      // A day and its month with no year are a date only after del or al.
      {"1/6", nullptr},
  };
  for (const auto& c : cases) {
    lay(c.text, false);
    rvm::LangScope scope(&rvm_lang_eses61);
    set_ptr("text_start_mark", rvm::chart(in_)->start_mark);
    set_ptr("input_end", rvm::chart(in_)->end_mark);
    set_global("num_type", 0);
    const uint32_t a = ptr_cell(0, rvm::chart(in_)->start_mark), b = ptr_cell(1, rvm::chart(in_)->end_mark);
    EXPECT_EQ(run("convert_span_date", a, b), c.words == nullptr ? pvv::kRuleFailed : 0) << c.text;
    EXPECT_EQ(letters(), c.words == nullptr ? c.text : c.words) << c.text;
    if (c.words != nullptr) { EXPECT_EQ(global("num_type"), 3) << c.text; }
  }
}

// Clock times: the feminine article and hour, y and the minutes, and the
// part of the day of a following am or pm.
TEST_F(Numbers, ClockTimesReadWithTheirArticleAndPartOfTheDay) {
  const struct {
    const char* text;
    const char* words;  // null: no time, nothing changed
  } cases[] = {
      {"13:45", "las trece y cuarenta y cinco"},
      {"1:05", "la una y cinco"},
      {"01:30", "la una y media"},
      {"21:10", "las veintiuna y diez"},
      // The hour is feminine, its minutes are not.
      {"14:21", "las catorce y veintiuno"},
      {"1:01", "la una y uno"},
      {"21:31", "las veintiuna y treinta y uno"},
      {"7.00", "las siete"},
      {"00:15", "las cero y quince"},
      {"0:15", "las cero y quince"},
      {"9:15 pm", "las nueve y quince de la noche"},
      {"5:15 pm", "las cinco y quince de la tarde"},
      {"8:20 am", "las ocho y veinte de la ma\xf1" "ana"},
      {"8:20 amo", "las ocho y veinte amo"},
      {"a las 8:20", "a las ocho y veinte"},
      {"13:4", nullptr},
      {"13:456", nullptr},
      {"32:45", nullptr},
  };
  for (const auto& c : cases) {
    lay(c.text, false);
    rvm::LangScope scope(&rvm_lang_eses61);
    set_ptr("text_start_mark", rvm::chart(in_)->start_mark);
    set_ptr("input_end", rvm::chart(in_)->end_mark);
    set_global("num_type", 0);
    // The time starts after the words before it.
    const std::string text = c.text;
    const std::size_t at = text.rfind(' ', text.find_first_of("0123456789"));
    uint32_t from = rvm::chart(in_)->start_mark;
    if (at != std::string::npos && at < text.find_first_of("0123456789")) {
      for (std::size_t k = 0; k <= at;) {
        const uint32_t n = rvm::right(in_, from, eses61::kInp);
        if (rvm::is_mark(n)) {
          from = n;
          continue;
        }
        from = rvm::tok_right(n);
        ++k;
      }
    }
    const uint32_t a = ptr_cell(0, from), b = ptr_cell(1, rvm::chart(in_)->end_mark);
    EXPECT_EQ(run("convert_span_time", a, b), c.words == nullptr ? pvv::kRuleFailed : 0) << c.text;
    EXPECT_EQ(letters(), c.words == nullptr ? c.text : c.words) << c.text;
  }
}

// The digit token goes to the reading of what it is: money, an ordinal,
// a date, a clock time, else a number with its decimals.
TEST_F(Numbers, ADigitTokenIsReadAsWhatItIs) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"25 \x80", "veinticinco euros"},
      {"1.000.000 \x80", "un mill\xf3n de euros"},
      {"2.\xaa", "segunda"},
      {"12/10/1492", "el doce de octubre de mil cuatrocientos noventa y dos"},
      {"13:45", "las trece y cuarenta y cinco"},
      {"3,14", "tres coma catorce"},
      {"123", "ciento veintitr\xe9s"},
  };
  for (const auto& c : cases) {
    lay_words(c.text);
    rvm::LangScope scope(&rvm_lang_eses61);
    for (const char* g : {"num_type", "num_gender", "num_is_one", "prev_token_type"}) set_global(g, 0);
    const uint32_t a = ptr_cell(0, rvm::chart(in_)->start_mark), b = ptr_cell(1, rvm::chart(in_)->end_mark);
    EXPECT_EQ(run("convert_lang_digits_to_words", a, b), 0) << c.text;
    EXPECT_EQ(letters(), c.words) << c.text;
  }
}

// The digits between two marks give their value (a leading zero counts
// for nothing); characters marked as no letters lose their type, letter
// class and case, and those outside the marks keep theirs.
TEST_F(Numbers, DigitsGiveTheirValueAndMarkedCharactersStopBeingLetters) {
  for (const auto& [digits, expected] : {std::pair{"1492", 1492}, {"07", 7}, {"0", 0}}) {
    lay(digits, false);
    rvm::LangScope scope(&rvm_lang_eses61);
    unsigned char* v = cells_ + 8 * 2;
    rvm::set_var_type(v, rvm::kTypeShort);
    rvm::set_var_short(v, -1);
    const int n = static_cast<int>(std::string(digits).size());
    EXPECT_EQ(run("string_to_short", ptr_cell(0, after(0)), ptr_cell(1, after(n)), pvv::ref(v)), 0) << digits;
    EXPECT_EQ(rvm::var_short(v), expected) << digits;
  }

  lay("5Km", false);
  ASSERT_EQ(run("mark_non_letter", ptr_cell(0, after(1)), ptr_cell(1, after(3))), 0);
  rvm::LangScope scope(&rvm_lang_eses61);
  const rvm_stream_decl& d = eses61::kStreamTable[eses61::kInp];
  auto field = [&](int k, const char* name) {
    const uint32_t t = rvm::right(in_, after(k), eses61::kInp);
    for (uint32_t i = 0; i < d.field_count; ++i)
      if (std::string(d.fields[i].name) == name)
        return static_cast<int>(rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[i], d.fields[i].type));
    ADD_FAILURE() << name;
    return -1;
  };
  EXPECT_EQ(field(0, "character_type"), value(eses61::kInp, "character_type", "digit"));
  for (int k : {1, 2})
    for (const char* f : {"character_type", "letter_type", "letcase"}) EXPECT_EQ(field(k, f), 0) << k << " " << f;
  EXPECT_EQ(letters(), "5Km");
}

}  // namespace
