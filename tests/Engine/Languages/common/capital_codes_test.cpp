// Capitals right before a digit through each program's sentence loop: a
// code is spelled with its digits (MP3, B12), but a run the language's
// acronym test says as a word is that word, then its number (NOEL25,
// COVID19), where it was spelled letter by letter. Runs of two or three
// capitals stay codes whatever the test says (AF447). A freight container's
// number is dictated whole.
#include <gtest/gtest.h>

#include <string>

#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/marked_text.h"

namespace capital_codes_test {
namespace {

using frfr61_marked::narrow;

template <class Of>
class CapitalCodes : public frfr61_marked::SentenceReader<program_test::ProgramOf<Of>> {
 protected:
  void check(const char* text, const char* words) { EXPECT_EQ(this->words_of(text), narrow(words)) << text; }
};

using AmericanEnglish = CapitalCodes<program_test::Of<0x10000>>;
using Castilian = CapitalCodes<program_test::Of<0x20000>>;
using French = CapitalCodes<program_test::Of<0x30000>>;
using CanadianFrench = CapitalCodes<program_test::Of<0x30001>>;
using German = CapitalCodes<program_test::Of<0x40000>>;
using Italian = CapitalCodes<program_test::Of<0x50000>>;
using Portuguese = CapitalCodes<program_test::Of<0x70000>>;
using Finnish = CapitalCodes<program_test::Of<0x90000>>;

constexpr char kCodes[] = "MP3, A4, AF447, COVID19, NOEL25, PROMO10.";

TEST_F(AmericanEnglish, AWordBeforeItsNumberIsNoCode) {
  check(kCodes, "em pee three ay four ay ef four hundred forty seven covid nineteen noel twenty five promo ten");
}
TEST_F(Castilian, AWordBeforeItsNumberIsNoCode) {
  check(kCodes, "eme pe tres a cuatro a efe cuatrocientos cuarenta y siete covid diecinueve noel veinticinco "
                "promo diez");
}
constexpr char kFrench[] =
    "ème pé trois a quatre a effe quatre cent quarante sept covid dix neuf noel vingt cinq promo dix";
TEST_F(French, AWordBeforeItsNumberIsNoCode) { check(kCodes, kFrench); }
TEST_F(CanadianFrench, AWordBeforeItsNumberIsNoCode) { check(kCodes, kFrench); }
TEST_F(German, AWordBeforeItsNumberIsNoCode) {
  check(kCodes, "emm peh drei ah vier ah eff vierhundert siebenundvierzig covid neunzehn noel fünfundzwanzig "
                "promo zehn");
}
TEST_F(Italian, AWordBeforeItsNumberIsNoCode) {
  check(kCodes, "emme pi tre a quattro a effe quattrocentoquarantasette covid diciannove noel venticinque "
                "promo dieci");
}
TEST_F(Portuguese, AWordBeforeItsNumberIsNoCode) {
  check(kCodes, "eme pê três á quatro á efe quatrocentos e quarenta e sete covid dezenove noel vinte e cinco "
                "promo dez");
}
// A run spelled by the test stays a code after four capitals too.
TEST_F(Finnish, AWordBeforeItsNumberIsNoCode) {
  check("COVID19, ISBN978.", "covid yhdeksäntoista ii äs bee än yhdeksänsataaseitsemänkymmentäkahdeksan");
}

// A freight container's number, its owner's code ending in U, then six
// digits and a check digit, is dictated whether its digits are glued, after
// a blank or parted by a hyphen or a blank; its layout goes unsaid. Read
// apart, the spaced serial was a cardinal in the millions or the thousands.
constexpr char kContainers[] = "MSKU 123456-7 and HLCU1234567, MSCU 7654321, TGHU 765432 1.";

TEST_F(AmericanEnglish, AContainersNumberIsDictated) {
  check(kContainers, "em ess kay you one two three four five six seven and aitch el see you one two three four "
                     "five six seven em ess see you seven six five four three two one tee gee aitch you seven six "
                     "five four three two one");
}
TEST_F(Castilian, AContainersNumberIsDictated) {
  check(kContainers, "eme ese ka u uno dos tres cuatro cinco seis siete and hache ele ce u uno dos tres cuatro "
                     "cinco seis siete eme ese ce u siete seis cinco cuatro tres dos uno te ge hache u siete seis "
                     "cinco cuatro tres dos uno");
}
TEST_F(French, AContainersNumberIsDictated) {
  check(kContainers, "ème esse ka u un deux trois quatre cinq six sept and ache elle cé u un deux trois quatre "
                     "cinq six sept ème esse cé u sept six cinq quatre trois deux un té gé ache u sept six cinq "
                     "quatre trois deux un");
}
TEST_F(German, AContainersNumberIsDictated) {
  check(kContainers, "emm ess kah uh eins zwei drei vier fünf sechs sieben and hah ell zeh uh eins zwei drei vier "
                     "fünf sechs sieben emm ess zeh uh sieben sechs fünf vier drei zwei eins teh geh hah uh sieben "
                     "sechs fünf vier drei zwei eins");
  // Another owner's code, a serial one digit short or a check of two are no
  // container's: the amounts and the hyphen stay.
  check("MSKA 123456-7, MSKU 12345-7.", "emm ess kah ah einhundert dreiundzwanzigtausend vierhundert "
                                        "sechsundfünfzig bindestrich sieben emm ess kah uh zwölftausend dreihundert "
                                        "fünfundvierzig bindestrich sieben");
}
TEST_F(Italian, AContainersNumberIsDictated) {
  check(kContainers, "emme esse cappa u uno due tre quattro cinque sei sette and acca elle ci u uno due tre "
                     "quattro cinque sei sette emme esse ci u sette sei cinque quattro tre due uno ti gi acca u "
                     "sette sei cinque quattro tre due uno");
}
TEST_F(Portuguese, AContainersNumberIsDictated) {
  check(kContainers, "eme esse cá u um dois três quatro cinco seis sete and agá ele cê u um dois três quatro "
                     "cinco seis sete eme esse cê u sete seis cinco quatro três dois um tê gê agá u sete seis "
                     "cinco quatro três dois um");
}
TEST_F(Finnish, AContainersNumberIsDictated) {
  check(kContainers, "äm äs koo uu yksi kaksi kolme neljä viisi kuusi seitsemän and hoo äl see uu yksi kaksi "
                     "kolme neljä viisi kuusi seitsemän äm äs see uu seitsemän kuusi viisi neljä kolme kaksi yksi "
                     "tee gee hoo uu seitsemän kuusi viisi neljä kolme kaksi yksi");
}

}  // namespace
}  // namespace capital_codes_test
