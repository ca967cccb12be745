// The letter rules of one word: the readings of the worked words, the
// refusals, the result codes of the entry and the shared helpers.
#include "Engine/GermanVoice/letter_rules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/Engine/GermanVoice/reading_text.h"

namespace letter_rules_test {
namespace {

namespace lr = german_voice::letter_rules;

std::string read(const char* word) { return german_voice_test::reading_text(word, kavro_german_g2p_word); }

struct word_case {
  const char* word;
  const char* reading;  // "" no reading
};

TEST(LetterRulesTest, ReadsTheWordsItsSpellingSettles) {
  const word_case cases[] = {
      {"Tage", "`[.1ta.0g@]"},        // open syllable before an ending: long
      {"Tag", ""},                     // plain vowel, one consonant, no ending
      {"Bett", "`[.1bEt]"},
      {"lebt", "`[.1lept]"},
      {"gelebt", "`[.0g@.1lept]"},
      {"Hexe", "`[.1hEk.0s@]"},
      {"Kanne", "`[.1kA.0n@]"},
      {"unsch\xf6" "n", ""},                 // schön has no reading of its own
      {"Rose", "`[.1ro.0z@]"},
      {"packte", "`[.1pAk.0t@]"},
      {"lebte", "`[.1lep.0t@]"},
      {"Tisch", ""},                   // plain vowel before three letters, no ending
      {"Sprache", ""},                 // a plain vowel before ch and an ending: long or short (lachen)
      {"Vorlage", ""},                 // two syllables: vor- is no prefix of these rules
      {"K\xe4" "tzchen", "`[.1kET.0X@n]"},
      {"Stahl", "`[.1Stal]"},
      {"Bier", "`[.1bir]"},
      {"Feuer", "`[.1f'oj'.0R]"},
      {"Haus", "`[.1h'aw's]"},
      {"B\xe4" "ckerei", ""},                // more than one syllable
      {"Yacht", ""},                   // y outside the digraphs
      {"Cent", ""},
  };
  for (const word_case& c : cases) {
    EXPECT_EQ(read(c.word), c.reading) << c.word;
  }
}

TEST(LetterRulesTest, PrefixesAndDerivationsEditTheBaseReading) {
  const word_case cases[] = {
      {"unbeirrt", ""},
      {"unfett", "`[.1Un.2fEt]"},      // the stem's primary stress becomes secondary
      {"Unding", ""},                  // no evidence that "ding" stands alone
      {"Wohnung", "`[.1vo.0nUG]"},
      {"Wohnungen", "`[.1vo.0nUG.0@n]"},
      {"Bettchen", ""},                // be- words take no diminutive
      {"Bettlaken", ""},               // no be- prefix before a doubled consonant
      {"fettig", "`[.1fE.0tIX]"},
      {"Schnellheit", "`[.1SnEl.0h'aj't]"},
      {"K\xfc" "hnheit", "`[.1kyn.0h'aj't]"},
      {"Bettheit", ""},
      {"Schnelligkeiten", "`[.1SnE.0lIX.0k'aj'.0t@n]"},
      {"sittliche", "`[.1zIt.0lI.0X@]"},  // -lich and its inflected forms after the base
      {"m\xe4nnlichen", "`[.1mEn.0lI.0X@n]"},
      {"sammlung", ""},                // sammlen: three letters before the ending, not "sch"
      {"\xe4" "nderung", ""},                // two syllables before -ung
      {"verfassung", ""},              // no -ung after ver-, though verfassen is read
  };
  for (const word_case& c : cases) {
    EXPECT_EQ(read(c.word), c.reading) << c.word;
  }
}

// A base in "s" before -chen: the "sch" of a verb unless the base is one of
// the umlauted diminutive nouns; and the final stress of the -iren form only
// for a bound stem, not for a plural of that shape.
TEST(LetterRulesTest, SchenAndIrenShapes) {
  const word_case cases[] = {
      {"t\xe4" "uschen", "`[.1t'oj'.0S@n]"},
      {"tauschen", "`[.1t'aw'.0S@n]"},
      {"H\xe4" "uschen", "`[.1h'oj's.0X@n]"},
      {"M\xe4" "uschen", "`[.1m'oj's.0X@n]"},
      {"siren", "`[.0zi.1ren]"},  // the bound stem of Sirene
      {"Viren", "`[.1fi.0r@n]"},
      {"Iren", "`[.1i.0r@n]"},
  };
  for (const word_case& c : cases) {
    EXPECT_EQ(read(c.word), c.reading) << c.word;
  }
}

TEST(LetterRulesTest, ResultCodes) {
  char out[64];
  std::size_t length = 99;
  EXPECT_EQ(kavro_german_g2p_word(nullptr, 4, out, sizeof out, &length), -1);
  EXPECT_EQ(kavro_german_g2p_word("Bett", 4, out, sizeof out, nullptr), -1);
  EXPECT_EQ(kavro_german_g2p_word("Bett", 4, nullptr, 8, &length), -1);
  EXPECT_EQ(kavro_german_g2p_word("Be1t", 4, out, sizeof out, &length), -1);
  EXPECT_EQ(kavro_german_g2p_word("B\xe9tt", 4, out, sizeof out, &length), -1);
  std::string long_word(128, 'a');
  EXPECT_EQ(kavro_german_g2p_word(long_word.data(), long_word.size(), out, sizeof out, &length), 0);
  EXPECT_EQ(kavro_german_g2p_word("B", 1, out, sizeof out, &length), 0);
  // A size query, and a buffer one byte short, report the length and leave
  // the buffer alone.
  length = 0;
  EXPECT_EQ(kavro_german_g2p_word("Bett", 4, nullptr, 0, &length), -2);
  EXPECT_EQ(length, 8u);
  std::memset(out, 'x', sizeof out);
  EXPECT_EQ(kavro_german_g2p_word("Bett", 4, out, 8, &length), -2);
  EXPECT_EQ(out[0], 'x');
  EXPECT_EQ(kavro_german_g2p_word("BETT", 4, out, 9, &length), 1);
  EXPECT_STREQ(out, "`[.1bEt]");
}

TEST(LetterRulesTest, ClusterQuantityVotes) {
  const struct {
    const char* cluster;
    int vote;
  } cases[] = {{"ph", 1}, {"thr", 1}, {"tl", 1}, {"br", 1}, {"tz", 0}, {"ck", 0}, {"dn", 0},
               {"st", 0}, {"schl", 0}, {"ls", -1}, {"str", -1}, {"t", -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(kavro_german_g2p_cluster_quantity(c.cluster, std::strlen(c.cluster)), c.vote) << c.cluster;
  }
  EXPECT_EQ(kavro_german_g2p_cluster_quantity(nullptr, 2), -1);
}

TEST(LetterRulesTest, VoicedV) {
  EXPECT_EQ(kavro_german_g2p_v_voiced("nerv", 4, 1), 1);
  EXPECT_EQ(kavro_german_g2p_v_voiced("vater", 5, 1), 0);
  EXPECT_EQ(kavro_german_g2p_v_voiced("vase", 4, 0), 1);
  EXPECT_EQ(kavro_german_g2p_v_voiced("vielleicht", 10, 0), 0);
}

TEST(LetterRulesTest, QuantityOfStemsAndReadings) {
  EXPECT_EQ(lr::t_quantity("leb", 3), 1);    // listed long
  EXPECT_EQ(lr::t_quantity("gib", 3), 0);    // listed short
  EXPECT_EQ(lr::t_quantity("red", 3), 1);    // d
  EXPECT_EQ(lr::t_quantity("kipp", 4), -1);  // not one vowel + one consonant
  EXPECT_EQ(lr::t_quantity("mach", 4), -1);
  EXPECT_EQ(lr::t_quantity("lob", 3), 1);
  char reading[256] = "`[.1'E:'.0g@n]";
  std::size_t length = std::strlen(reading);
  EXPECT_EQ(lr::primary_quantity(reading, &length, 0), 1);
  EXPECT_STREQ(reading, "`[.1E.0g@n]");
  EXPECT_EQ(length, 11u);
  char diphthong[256] = "`[.1h'aw's]";
  length = std::strlen(diphthong);
  EXPECT_EQ(lr::primary_quantity(diphthong, &length, 1), 0);
  EXPECT_EQ(lr::primary_quantity(diphthong, &length, -1), 1);
}

TEST(LetterRulesTest, GapSplitsAndConsonants) {
  int flag = -1;
  EXPECT_EQ(lr::approximate_gap_split("kanne", 5, 2, 4, &flag), 0);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(lr::approximate_gap_split("finger", 6, 2, 4, &flag), 2);  // ng closes
  EXPECT_EQ(lr::approximate_gap_split("andra", 5, 1, 3, &flag), 1);   // dr opens
  EXPECT_EQ(lr::approximate_gap_split("ostra", 5, 1, 4, &flag), 1);   // tr opens after s
  EXPECT_EQ(lr::approximate_gap_split("asche", 5, 1, 4, &flag), 0);   // sch opens whole
  EXPECT_EQ(lr::approximate_gap_split("anker", 5, 1, 3, &flag), 1);
  char work[256];
  std::size_t length = 0;
  EXPECT_EQ(lr::consonants_impl("schw", 4, true, false, false, 0, work, &length), 1);
  EXPECT_EQ(lr::consonants_impl("st", 2, true, false, false, 0, work, &length), 1);
  EXPECT_EQ(lr::consonants_impl("dg", 2, false, true, false, 0, work, &length), 1);
  EXPECT_STREQ(work, "SvSttk");
  EXPECT_EQ(lr::consonants_impl("c", 1, false, false, false, 0, work, &length), 0);
  length = 250;
  EXPECT_EQ(lr::consonants_impl("tschtsch", 8, false, false, false, 0, work, &length), 1);
  EXPECT_EQ(lr::consonants_impl("tschtsch", 8, false, false, false, 0, work, &length), 1);
  EXPECT_EQ(lr::consonants_impl("t", 1, false, false, false, 0, work, &length), 1);
  EXPECT_EQ(lr::consonants_impl("t", 1, false, false, false, 0, work, &length), 0);  // would reach 256
  EXPECT_EQ(length, 255u);
}

}  // namespace
}  // namespace letter_rules_test
