// Castilian Spanish, and Greek through the Castilian program, as a caller
// hears them: every preset at every sample rate speaks each sentence for
// about as long as a speaker would take, and sounds through most of it
// (the voice opens with the engine's own switches, which are read and not
// spoken).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "Engine/Runtime/rules/rvm_speed_dial.h"
#include "Shared/Bridge/pv_bridge.h"
#include "tests/Engine/Languages/common/speaks.h"

namespace {

constexpr int32_t kCastilian = 0x20000;
constexpr int32_t kGreek = 0x120000;
constexpr int32_t kMexican = 0x20001;

using speaks::speak_each;

class Speaks : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(Speaks, EachSentenceTakesASpeakersTimeAndSounds) {
  const auto [preset, rate] = GetParam();
  speak_each(preset, rate, kCastilian,
             {
                 {"Hola.", 0.4, 1.2, 0.2},
                 {"Buenos d\xc3\xad" "as, \xc2\xbf" "c\xc3\xb3mo est\xc3\xa1s?", 1.5, 3.5, 1.0},
                 {"Hola, \xc2\xbfqu\xc3\xa9 tal? Son las 13:45 y hace 25 grados.", 4.0, 9.0, 3.0},
                 {"El perro de San Roque no tiene rabo.", 1.8, 4.5, 1.5},
             });
}

// Greek text goes through the Greek front and then the Castilian program.
TEST_P(Speaks, GreekSentencesTakeASpeakersTimeAndSound) {
  const auto [preset, rate] = GetParam();
  speak_each(preset, rate, kGreek,
             {
                 {"\xce\x9a\xce\xb1\xce\xbb\xce\xb7\xce\xbc\xce\xad\xcf\x81\xce\xb1 \xcf\x83\xce\xb1\xcf\x82.", 0.8, 2.5, 0.5},
                 {"\xce\x95\xce\xaf\xce\xbc\xce\xb1\xce\xb9 25 \xcf\x87\xcf\x81\xce\xbf\xce\xbd\xcf\x8e\xce\xbd.", 1.2, 4.5, 0.8},
             });
}

#ifdef PV_TEST_MEXICAN
// Mexican Spanish: the Castilian rules bound again under its own record.
TEST_P(Speaks, MexicanSentencesTakeASpeakersTimeAndSound) {
  const auto [preset, rate] = GetParam();
  speak_each(preset, rate, kMexican,
             {
                 {"Hola.", 0.4, 1.2, 0.2},
                 {"La ciudad de M\xc3\xa9xico tiene cerezas y zapatos.", 2.0, 5.0, 1.5},
             });
}

// A text with a part of its printout in each program.
struct PrintoutPart {
  const char* text;
  const char* castilian;  // a part of the Castilian printout
  const char* mexican;    // the same part of the Mexican one
};

void expect_printout_parts(const std::vector<PrintoutPart>& cases) {
  for (const auto& c : cases) {
    char es[512] = {}, mx[512] = {};
    ASSERT_GT(pv_text_phonemes_lang(c.text, kCastilian, es, sizeof es), 0) << c.text;
    ASSERT_GT(pv_text_phonemes_lang(c.text, kMexican, mx, sizeof mx), 0) << c.text;
    EXPECT_NE(std::string(es).find(c.castilian), std::string::npos) << c.text << ": " << es;
    EXPECT_NE(std::string(mx).find(c.mexican), std::string::npos) << c.text << ": " << mx;
  }
}

// The printout of words through both programs: seseo, the x of MÃ©xico
// as j, ll and y one palatal, s before consonants and the Mexican sh,
// Mexican lenition, letter names, the $ sign and the Mexican punctuation;
// no Mexican rule leaves a T or a Y, which the Mexican program registers
// no phoneme for.
TEST(Printout, MexicanWordsHaveSeseoAndNeitherTNorY) {
  expect_printout_parts({
      {"cerezas.", "Te.1re.0Tas", "se.1re.0sas"},
      {"zapatos.", "Ta.1pa.0tos", "sa.1pa.0tos"},
      {"M\xc3\xa9xico.", "me.0ji.0ko", "me.0ji.0ko"},
      {"los gatos.", "Ga.0tos", "ga.0tos"},
      {"el dedo.", "De.0Do", "de.0Do"},
      // ll and a consonant y: two palatals in Castilian, one in Mexican.
      {"la calle.", "ka.0Le", "ka.0Le"},
      {"el mayo.", "ma.0Yo", "ma.0Lo"},
      // s voiced before a voiced alveolar; the Mexican sh of a loanword,
      // but not where a prefix ends in the s.
      {"mismo.", "miz.0mo", "miz.0mo"},
      {"el flash.", "flas]", "flaS]"},
      {"deshacer.", "de.0sa.1Ter", "de.0sa.1ser"},
      // The $ sign is the peso's in Mexico; the dollar keeps its codes.
      {"cuesta $5.", "Do.0la.0res", "pe.0sos"},
      {"son USD 5.", "Do.0la.0res", "Do.0la.0res"},
      // The names Mexican Spanish gives v and #.
      {"BBVA.", "`[.1u.0Be]", "`[.1Ci.0ka]"},
      {"C#.", "0moa.1Di.0La", "`[.1Ga.0to]"},
      // A comma with no blank after it phrases where Castilian names it; a
      // hyphen that opens or closes an aside pauses in both.
      {"hola,mundo.", "`[.1ko.0ma]", "`[.1o.0la], `2 `[.1mun.0do]"},
      {"el ni\xc3\xb1o -dijo ella- vino.", "ni.0No] `1 `[.1di.0jo] `1 `[.1e.0La] `[.1bi", "ni.0No] `1 `[.1di.0jo]"},
      {"es palabra- y m\xc3\xa1s.", "la.0Bra] `00 `[.0i]", "la.0Bra] `00 `[.0i]"},
  });
  for (const char* text : {"La ciudad de M\xc3\xa9xico tiene cerezas y zapatos.", "La calle y el yate.",
                           "Hace cinco a\xc3\xb1os."}) {
    char mx[1024] = {};
    ASSERT_GT(pv_text_phonemes_lang(text, kMexican, mx, sizeof mx), 0) << text;
    const std::string printout(mx);
    // The phones sit inside the blocks' brackets, after each syllable's
    // stress digit.
    for (std::size_t open = printout.find('['); open != std::string::npos; open = printout.find('[', open + 1)) {
      const std::string block = printout.substr(open, printout.find(']', open) - open);
      EXPECT_EQ(block.find('T'), std::string::npos) << text << ": " << printout;
      EXPECT_EQ(block.find('Y'), std::string::npos) << text << ": " << printout;
    }
  }
}

// Thousands parted by a blank, a no-break space or a narrow no-break space
// are one number in both programs; a blank before other than a group of
// three, or in the groups of a telephone number, parts numbers.
TEST(Printout, ThousandsPartedByBlanksAreOneNumber) {
  expect_printout_parts({
      {"3 000 euros.", "`0 `[.1tres] `1 `[.1mil] `2 `[.1ew.0ros]", "`0 `[.1tres] `1 `[.1mil] `2 `[.1ew.0ros]"},
      {"3\xc2\xa0" "000 pesos.", "`[.1tres] `1 `[.1mil] `2 `[.1pe.0sos]", "`[.1tres] `1 `[.1mil] `2 `[.1pe.0sos]"},
      {"Son 25\xe2\x80\xaf" "000 personas.", "`[.1mil] `2 `[.0per.1so.0nas]", "`[.1mil] `2 `[.0per.1so.0nas]"},
      {"en 1990 3 personas.", "`[.0no.1Ben.0ta] `1 `[.1tres] `2 `[.0per.1so.0nas]",
       "`[.0no.1Ben.0ta] `1 `[.1tres] `2 `[.0per.1so.0nas]"},
      {"al 912 345 678.", "`1 `[.1Do.0Te] `0 `[.0tres.1Tyen.0tos]", "`1 `[.1do.0se] `0 `[.0tre.1syen.0tos]"},
  });
}

// A word keeps the stress it has alone whatever the phrase does to its
// last phone: the d that goes before the d of the next word (Castilian,
// where both are the approximant), a final d before a vowel or another
// consonant, and the first of two like consonants across words, in both
// programs.
TEST(Printout, AWordKeepsItsStressWhenThePhraseChangesItsPhones) {
  expect_printout_parts({
      {"Una ciudad.", "`[.0Tyu.1DaD]", "`[.0syu.1DaD]"},
      {"La ciudad de M\xc3\xa9xico.", "`1 `[.0Tyu.1Da] `00 `[.0De] `2", "`1 `[.0syu.1DaD] `00 `[.0de] `2"},
      {"La universidad de Salamanca.", "`[.0u.0ni.0Ber.0si.1Da] `00 `[.0De]", "`[.0u.0ni.0Ber.0si.1DaD] `00 `[.0de]"},
      {"Usted debe venir.", "`1 `[.0u.1ste] `1 `[.1De.0Be]", "`1 `[.0u.1steD] `1 `[.1de.0Be]"},
      {"La ciudad es grande.", "`1 `[.0Tyu.1DaD] `0 `[.1es]", "`1 `[.0syu.1DaD] `0 `[.1es]"},
      {"La ciudad tiene museos.", "`1 `[.0Tyu.1DaD] `1 `[.1tye.0ne]", "`1 `[.0syu.1DaD] `1 `[.1tye.0ne]"},
      {"Los s\xc3\xa1" "bados salimos.", "`00 `[.0lo] `1 `[.1sa.0Ba.0Do] `2 `[.0sa.1li.0mos]",
       "`00 `[.0lo] `1 `[.1sa.0Ba.0Do] `2 `[.0sa.1li.0mos]"},
      {"El lado.", "`00 `[.0e] `2 `[.1la.0Do]", "`00 `[.0e] `2 `[.1la.0Do]"},
      {"El papel lila.", "`1 `[.0pa.1pe] `2 `[.1li.0la]", "`1 `[.0pa.1pe] `2 `[.1li.0la]"},
      {"Tres sillas.", "`1 `[.1tre] `2 `[.1si.0Las]", "`1 `[.1tre] `2 `[.1si.0Las]"},
      // The masculine veintiún, which the number's agreement writes without
      // its accent, keeps its last syllable stressed.
      {"Tengo 21 libros.", "`1 `[.0Beyn.1tyun] `2", "`1 `[.0Beyn.1tyun] `2"},
  });
}
#endif

// A text whose last word is a title: the engine hands the text over and
// then the end of the text alone, when nothing is left to normalize. The
// end was once looked for at a mark not set yet, so the sentence was taken
// for pauses alone and cleared: no sound, no printout, and after a first
// sentence the clearing read freed chart memory and crashed.
TEST(Printout, ATitleThatEndsTheTextIsRead) {
  const struct {
    const char* text;
    const char* part;  // of the printout
  } cases[] = {
      {"Lleg\xc3\xb3 el Dr", "ok.1tor]"},
      {"El Sr.", "`[.0se.1Nor]"},
      {"grados. El Sr.", "`[.0se.1Nor]"},
      {"grados. El Sr. ", "`[.0se.1Nor]"},
  };
  std::vector<int32_t> dialects = {kCastilian};
#ifdef PV_TEST_MEXICAN
  dialects.push_back(kMexican);
#endif
  for (int32_t dialect : dialects) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << std::hex << dialect << std::dec << ": " << c.text);
      char printout[512] = {};
      ASSERT_GT(pv_text_phonemes_lang(c.text, dialect, printout, sizeof printout), 0);
      EXPECT_NE(std::string(printout).find(c.part), std::string::npos) << printout;
      EXPECT_GT(speaks::seconds_at_speed(dialect, c.text, rvm::kSpeedDialNormal), 0.5);
    }
  }
}

// The speed dial is a speaking rate (70 words a minute at 0, 176 at the
// normal 50, 1297 at 250), so a sentence lasts its normal length times 176
// over the position's rate, and a faster position is never longer. The
// nuclei once kept their length at every speed, so that the dial's whole
// range changed the length 4.6 times where 18.5 were due.
TEST(Speed, EveryPositionOfTheDialTakesItsRate) {
  struct Voice {
    int32_t lang;
    const char* text;
  } voices[] = {
      {kCastilian, "El perro de San Roque no tiene rabo."},
      {kGreek, "\xce\x97 \xce\xb3\xcf\x85\xce\xbd\xce\xb1\xce\xaf\xce\xba\xce\xb1 \xce\xb5\xce\xaf\xce\xb4\xce\xb5 "
               "\xcf\x84\xce\xbf \xcf\x87\xce\xb9\xcf\x8c\xce\xbd\xce\xb9."},
#ifdef PV_TEST_MEXICAN
      {kMexican, "La llave de la calle est\xc3\xa1 en el caj\xc3\xb3n."},
#endif
  };
  const double normal_rate = rvm::speed_dial_words_per_minute(rvm::kSpeedDialNormal);
  for (const Voice& voice : voices) {
    const double normal = speaks::seconds_at_speed(voice.lang, voice.text, rvm::kSpeedDialNormal);
    double slower = 1e9;
    for (int32_t dial : {0, 10, 25, 50, 75, 100, 150, 200, 250}) {
      SCOPED_TRACE(testing::Message() << std::hex << voice.lang << std::dec << " at speed " << dial);
      const double seconds = speaks::seconds_at_speed(voice.lang, voice.text, dial);
      const double due = normal * normal_rate / rvm::speed_dial_words_per_minute(dial);
      EXPECT_GE(seconds, 0.85 * due);
      EXPECT_LE(seconds, 1.2 * due);
      EXPECT_LT(seconds, slower);
      slower = seconds;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(PresetsAndRates, Speaks, speaks::presets_and_rates(), speaks::preset_and_rate_name);

}  // namespace
