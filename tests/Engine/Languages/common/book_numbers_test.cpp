// A book's number after its ISBN through each program's sentence loop: its
// groups are said digit by digit one after the other, the hyphens unsaid,
// written with them or without (ISBN 978-3-16-148410-0, ISBN
// 9788804123456), where they were read as amounts with the hyphen named,
// or as one large number. A check digit ten written X after the last
// hyphen is the letter's name, where a product's times or a Roman ten was
// said. German names each hyphen as a telephone number's joint, and
// keeps it. A number to dial after a plus and its country's code (+49 30
// 1234567, +34 912345678) is said digit by digit too, where the
// subscriber's digits were read as millions; groups of pairs alone keep
// the pairs' reading. A serial's ISSN is read as the book's number is.
// The stars of a masked card's or account's number say nothing, where
// each was named: the digits shown are read as they are alone.
#include <gtest/gtest.h>

#include <string>
#include <utility>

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
constexpr char kSerial[] = "ISSN 0317-847X.";
constexpr char kSerialDigits[] = "0317847";
constexpr char kDialled[] = "+49 30 1234567. +34 912345678. +33 1 23 45 67 89.";
constexpr const char* kDialledDigits[] = {"49301234567", "34912345678"};
constexpr char kTrunkZero[] = "+49 (0)30 1234567.";
constexpr char kTrunkZeroDigits[] = "490301234567";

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
  // A serial's letters, its digits and its check digit X.
  void check_serial(const char* letters, const char* const (&digits)[10], const char* ten) {
    std::string want = letters;
    for (const char* d = kSerialDigits; *d != '\0'; ++d) want += " " + std::string(digits[*d - '0']);
    EXPECT_EQ(this->words_of(kSerial), narrow((want + " " + ten).c_str())) << kSerial;
  }
  // The plus's word and each digit of both numbers to dial, then the
  // pairs as the program reads them.
  void check_dialled(const char* plus, const char* const (&digits)[10], const char* pairs) {
    std::string want;
    for (const char* number : kDialledDigits) {
      want += std::string(plus) + " ";
      for (const char* d = number; *d != '\0'; ++d) want += std::string(digits[*d - '0']) + " ";
    }
    EXPECT_EQ(this->words_of(kDialled), narrow((want + plus + " " + pairs).c_str())) << kDialled;
  }
  // The trunk zero in brackets after the country's code is said with the
  // digits, its brackets unsaid; the closing one was named.
  void check_trunk_zero(const char* plus, const char* const (&digits)[10]) {
    std::string want = plus;
    for (const char* d = kTrunkZeroDigits; *d != '\0'; ++d) want += " " + std::string(digits[*d - '0']);
    EXPECT_EQ(this->words_of(kTrunkZero), narrow(want.c_str())) << kTrunkZero;
  }
  // The stars before the digits a card's or an account's number shows,
  // in one group, in several or against the digits, say nothing; a
  // hotel's before a lone digit's count of nights keep their names.
  void check_masked(const std::string& card, const std::string& hotel, const std::string& nights) {
    const std::pair<std::string, std::string> masked[] = {{card + " **** 1234.", card + " 1234."},
                                                          {card + " **** **** 5678.", card + " 5678."},
                                                          {card + " ************1234.", card + " 1234."}};
    for (const auto& [text, shown] : masked)
      EXPECT_EQ(this->words_of(text.c_str()), this->words_of(shown.c_str())) << text;
    const std::string rated = hotel + " *** 3 " + nights + ".", unrated = hotel + " 3 " + nights + ".";
    EXPECT_NE(this->words_of(rated.c_str()), this->words_of(unrated.c_str())) << rated;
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
constexpr const char* kCastilian[10] = {"cero", "uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho",
                                        "nueve"};
constexpr const char* kItalian[10] = {"zero", "uno", "due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove"};
constexpr const char* kPortuguese[10] = {"zero", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito",
                                         "nove"};
constexpr const char* kFinnish[10] = {"nolla", "yksi", "kaksi", "kolme", "neljä", "viisi", "kuusi", "seitsemän",
                                      "kahdeksan", "yhdeksän"};
constexpr const char* kGerman[10] = {"null", "eins", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"};

TEST_F(AmericanEnglish, AnIsbnIsSaidDigitByDigit) { check_digits("eye ess bee en", kEnglish, "ex"); }
TEST_F(BritishEnglish, AnIsbnIsSaidDigitByDigit) { check_digits("eye ess bee en", kEnglish, "ex"); }
TEST_F(Castilian, AnIsbnIsSaidDigitByDigit) {
  check_digits("i ese be ene", kCastilian, "equis");
}
TEST_F(French, AnIsbnIsSaidDigitByDigit) { check_digits("i esse bé ène", kFrench, "ixe"); }
TEST_F(CanadianFrench, AnIsbnIsSaidDigitByDigit) { check_digits("i esse bé ène", kFrench, "ixe"); }
TEST_F(Italian, AnIsbnIsSaidDigitByDigit) {
  check_digits("i esse bi enne", kItalian, "ics");
}
TEST_F(Portuguese, AnIsbnIsSaidDigitByDigit) {
  check_digits("i esse bê ene", kPortuguese, "xis");
}
TEST_F(Finnish, AnIsbnIsSaidDigitByDigit) {
  check_digits("ii äs bee än", kFinnish, "äks");
}
TEST_F(German, AnIsbnNamesItsHyphens) {
  EXPECT_EQ(words_of(kBooks), narrow("ih ess beh enn neun sieben acht bindestrich drei bindestrich eins sechs "
                                     "bindestrich eins vier acht vier eins null bindestrich null ih ess beh enn "
                                     "neun sieben acht acht acht null vier eins zwei drei vier fünf sechs"));
}

TEST_F(AmericanEnglish, AnIssnIsSaidDigitByDigit) { check_serial("eye ess ess en", kEnglish, "ex"); }
TEST_F(BritishEnglish, AnIssnIsSaidDigitByDigit) { check_serial("eye ess ess en", kEnglish, "ex"); }
TEST_F(Castilian, AnIssnIsSaidDigitByDigit) { check_serial("i ese ese ene", kCastilian, "equis"); }
TEST_F(French, AnIssnIsSaidDigitByDigit) { check_serial("i esse esse ène", kFrench, "ixe"); }
TEST_F(CanadianFrench, AnIssnIsSaidDigitByDigit) { check_serial("i esse esse ène", kFrench, "ixe"); }
TEST_F(German, AnIssnIsSaidDigitByDigit) { check_serial("ih ess ess enn", kGerman, "ix"); }
TEST_F(Italian, AnIssnIsSaidDigitByDigit) { check_serial("i esse esse enne", kItalian, "ics"); }
TEST_F(Portuguese, AnIssnIsSaidDigitByDigit) { check_serial("i esse esse ene", kPortuguese, "xis"); }
TEST_F(Finnish, AnIssnIsSaidDigitByDigit) { check_serial("ii äs äs än", kFinnish, "äks"); }

constexpr char kEnglishPairs[] = "thirty three one twenty three forty five sixty seven eighty nine";
constexpr char kFrenchPairs[] = "trente trois un vingt trois quarante cinq soixante sept quatre vingt neuf";
TEST_F(AmericanEnglish, ANumberToDialIsSaidDigitByDigit) { check_dialled("plus", kEnglish, kEnglishPairs); }
TEST_F(BritishEnglish, ANumberToDialIsSaidDigitByDigit) { check_dialled("plus", kEnglish, kEnglishPairs); }
TEST_F(Castilian, ANumberToDialIsSaidDigitByDigit) {
  check_dialled("más", kCastilian, "treinta y tres uno veintitrés cuarenta y cinco sesenta y siete ochenta y nueve");
}
TEST_F(French, ANumberToDialIsSaidDigitByDigit) { check_dialled("plus", kFrench, kFrenchPairs); }
TEST_F(CanadianFrench, ANumberToDialIsSaidDigitByDigit) { check_dialled("plus", kFrench, kFrenchPairs); }
TEST_F(German, ANumberToDialIsSaidDigitByDigit) {
  check_dialled("plus", kGerman, "dreiunddreißig eins dreiundzwanzig fünfundvierzig siebenundsechzig neunundachtzig");
}
TEST_F(Italian, ANumberToDialIsSaidDigitByDigit) {
  check_dialled("più", kItalian, "trentatré un ventitré quarantacinque sessantasette ottantanove");
}
TEST_F(Portuguese, ANumberToDialIsSaidDigitByDigit) {
  check_dialled("mais", kPortuguese, "trinta e três um vinte e três quarenta e cinco sessenta e sete oitenta e nove");
}
TEST_F(German, ANumberToDialSaysItsBracketedTrunkZero) { check_trunk_zero("plus", kGerman); }
TEST_F(Castilian, ANumberToDialSaysItsBracketedTrunkZero) { check_trunk_zero("más", kCastilian); }
TEST_F(Italian, ANumberToDialSaysItsBracketedTrunkZero) { check_trunk_zero("più", kItalian); }
TEST_F(French, ANumberToDialSaysItsBracketedTrunkZero) { check_trunk_zero("plus", kFrench); }
TEST_F(CanadianFrench, ANumberToDialSaysItsBracketedTrunkZero) { check_trunk_zero("plus", kFrench); }
TEST_F(Portuguese, ANumberToDialSaysItsBracketedTrunkZero) { check_trunk_zero("mais", kPortuguese); }
TEST_F(Finnish, ANumberToDialSaysItsBracketedTrunkZero) { check_trunk_zero("plus", kFinnish); }
TEST_F(AmericanEnglish, AMaskedCardsStarsSayNothing) { check_masked("card ending", "Hotel", "nights"); }
TEST_F(BritishEnglish, AMaskedCardsStarsSayNothing) { check_masked("card ending", "Hotel", "nights"); }
TEST_F(Castilian, AMaskedCardsStarsSayNothing) { check_masked("Tarjeta", "Hotel", "noches"); }
TEST_F(French, AMaskedCardsStarsSayNothing) { check_masked("carte", "Hôtel", "nuits"); }
TEST_F(CanadianFrench, AMaskedCardsStarsSayNothing) { check_masked("carte", "Hôtel", "nuits"); }
TEST_F(German, AMaskedCardsStarsSayNothing) { check_masked("Karte", "Hotel", "Nächte"); }
TEST_F(Italian, AMaskedCardsStarsSayNothing) { check_masked("carta", "Hotel", "notti"); }
TEST_F(Portuguese, AMaskedCardsStarsSayNothing) { check_masked("conta", "Hotel", "noites"); }
// Finnish dictates the digits a masked number shows.
TEST_F(Finnish, AMaskedCardsStarsSayNothing) {
  EXPECT_EQ(words_of("kortti **** 1234. ************1234."),
            narrow("kortti yksi kaksi kolme neljä yksi kaksi kolme neljä"));
}
// A bracketed area code after the country's code goes on past the hyphen
// of the subscriber's number, which was named.
TEST_F(Portuguese, ANumberToDialGoesOnPastItsBracketedAreaCode) {
  EXPECT_EQ(words_of("+55 (11) 98765-4321."),
            narrow("mais cinco cinco um um nove oito sete seis cinco quatro três dois um"));
}
// Finnish says every number to dial digit by digit, pairs too.
TEST_F(Finnish, ANumberToDialIsSaidDigitByDigit) {
  check_dialled("plus", kFinnish, "kolme kolme yksi kaksi kolme neljä viisi kuusi seitsemän kahdeksan yhdeksän");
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
