// A book's number after its ISBN through each program's sentence loop: its
// groups are said digit by digit one after the other, the hyphens unsaid,
// written with them or without (ISBN 978-3-16-148410-0, ISBN
// 9788804123456), where they were read as amounts with the hyphen named,
// or as one large number. A check digit ten written X after the last
// hyphen is the letter's name, where a product's times or a Roman ten was
// said. German names each hyphen as a telephone number's joint, and
// keeps it.
#include <gtest/gtest.h>

#include <string>

#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/marked_text.h"

namespace book_numbers_test {
namespace {

using frfr61_marked::narrow;

constexpr char kBooks[] = "ISBN 978-3-16-148410-0, ISBN 9788804123456.";
constexpr char kFirst[] = "9783161484100";
constexpr char kSecond[] = "9788804123456";
constexpr char kTen[] = "ISBN 0-8044-2957-X.";
constexpr char kTenDigits[] = "080442957";

template <class Of>
class BookNumbers : public frfr61_marked::SentenceReader<program_test::ProgramOf<Of>> {
 protected:
  // The letters' names, then each digit of both numbers by its name; and
  // a number with its check digit X, whose letter is named ten.
  void check_digits(const char* letters, const char* const (&digits)[10], const char* ten) {
    std::string want;
    for (const char* number : {kFirst, kSecond}) {
      want += (want.empty() ? "" : " ") + std::string(letters);
      for (const char* d = number; *d != '\0'; ++d) want += " " + std::string(digits[*d - '0']);
    }
    EXPECT_EQ(this->words_of(kBooks), narrow(want.c_str())) << kBooks;
    want = letters;
    for (const char* d = kTenDigits; *d != '\0'; ++d) want += " " + std::string(digits[*d - '0']);
    EXPECT_EQ(this->words_of(kTen), narrow((want + " " + ten).c_str())) << kTen;
  }
};

using AmericanEnglish = BookNumbers<program_test::Of<0x10000>>;
using BritishEnglish = BookNumbers<program_test::Of<0x10001>>;
using Castilian = BookNumbers<program_test::Of<0x20000>>;
using French = BookNumbers<program_test::Of<0x30000>>;
using CanadianFrench = BookNumbers<program_test::Of<0x30001>>;
using German = BookNumbers<program_test::Of<0x40000>>;
using Italian = BookNumbers<program_test::Of<0x50000>>;
using Portuguese = BookNumbers<program_test::Of<0x70000>>;
using Finnish = BookNumbers<program_test::Of<0x90000>>;

constexpr const char* kEnglish[10] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
constexpr const char* kFrench[10] = {"zéro", "un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf"};

TEST_F(AmericanEnglish, AnIsbnIsSaidDigitByDigit) { check_digits("eye ess bee en", kEnglish, "ex"); }
TEST_F(BritishEnglish, AnIsbnIsSaidDigitByDigit) { check_digits("eye ess bee en", kEnglish, "ex"); }
TEST_F(Castilian, AnIsbnIsSaidDigitByDigit) {
  check_digits("i ese be ene", {"cero", "uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve"},
               "equis");
}
TEST_F(French, AnIsbnIsSaidDigitByDigit) { check_digits("i esse bé ène", kFrench, "ixe"); }
TEST_F(CanadianFrench, AnIsbnIsSaidDigitByDigit) { check_digits("i esse bé ène", kFrench, "ixe"); }
TEST_F(Italian, AnIsbnIsSaidDigitByDigit) {
  check_digits("i esse bi enne", {"zero", "uno", "due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove"},
               "ics");
}
TEST_F(Portuguese, AnIsbnIsSaidDigitByDigit) {
  check_digits("i esse bê ene", {"zero", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove"},
               "xis");
}
TEST_F(Finnish, AnIsbnIsSaidDigitByDigit) {
  check_digits("ii äs bee än",
               {"nolla", "yksi", "kaksi", "kolme", "neljä", "viisi", "kuusi", "seitsemän", "kahdeksan", "yhdeksän"},
               "äks");
}
TEST_F(German, AnIsbnNamesItsHyphens) {
  EXPECT_EQ(words_of(kBooks), narrow("ih ess beh enn neun sieben acht bindestrich drei bindestrich eins sechs "
                                     "bindestrich eins vier acht vier eins null bindestrich null ih ess beh enn "
                                     "neun sieben acht acht acht null vier eins zwei drei vier fünf sechs"));
}

// A number after the ISBN's groups stays a number of its own, and so does
// one after another word.
TEST_F(Italian, TheNumbersAfterAnIsbnKeepTheirReading) {
  EXPECT_EQ(words_of("ISBN 88-04-12345-6 e 978-3 pagine."),
            narrow("i esse bi enne otto otto zero quattro uno due tre quattro cinque sei e novecentosettantotto "
                   "trattino tre pagine"));
}

}  // namespace
}  // namespace book_numbers_test
