// Capitals right before a digit through each program's sentence loop: a
// code is spelled with its digits (MP3, B12), but a run the language's
// acronym test says as a word is that word, then its number (NOEL25,
// COVID19), where it was spelled letter by letter. Runs of two or three
// capitals stay codes whatever the test says (AF447).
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

}  // namespace
}  // namespace capital_codes_test
