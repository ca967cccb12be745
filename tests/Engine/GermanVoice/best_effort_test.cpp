// The best-effort reading: the letter rules' readings pass unchanged, the
// shape stages and the syllable approximation read the rest, and the
// approximation flag tells them apart.
#include "Engine/GermanVoice/best_effort.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Engine/GermanVoice/letter_rules.h"

namespace best_effort_test {
namespace {

namespace be = german_voice::best_effort;

struct reading_case {
  const char* word;
  const char* reading;
  int flag;  // 0 the letter rules, 1 a stage or the approximation
};

std::string read(const char* word, int* flag) {
  char out[256];
  std::size_t length = 0;
  *flag = -1;
  int r = kavro_german_g2p_word_best_effort(word, std::strlen(word), out, sizeof out, &length, flag);
  if (r != 1) return "result " + std::to_string(r);
  return std::string(out, length);
}

TEST(BestEffortTest, ReadingsAndTheirSource) {
  const reading_case cases[] = {
      {"Bett", "`[.1bEt]", 0},                        // the letter rules' reading, unchanged
      {"gelebt", "`[.0g@.1lept]", 0},
      {"ungiftig", "`[.1Un.2gIf.0tIX]", 1},           // un + an -ig adjective: the rest's stress secondary
      {"unfreundlich", "`[.1Un.2fr'oj'nt.0lIX]", 1},   // and before -lich
      {"ungeliebt", "`[.1Un.0g@.2lipt]", 1},          // a ge- participle after un
      {"Tischbein", "`[.1tIS.2b'aj'n]", 1},           // two one-syllable roots
      {"Kindbett", "`[.1kInt.2bEt]", 1},
      {"studieren", "`[.0Stu.1di.0r@n]", 1},          // -ieren: the group before the last
      {"Station", "`[.0StA.1Tjon]", 1},               // -ion: one long o after "Tj", stressed
      {"Region", "`[.0re.1gjon]", 1},
      {"Kaffee", "`[.0kA.1fe]", 1},                   // -ee: the last group
      {"Notiz", "`[.0no.1tiT]", 1},                   // -iz: the last group
      {"verkaufen", "`[.0fEr.1k'aw'.0f@n]", 0},
      {"Banane", "`[.1ba.0nA.0n@]", 1},               // long a after the stress made short
      {"machbarkeit", "`[.1mAx.0bar.0k'aj't]", 1},   // but not in -bar
      {"Abend", "`[.1a.0b@nt]", 1},
      {"Gabel", "`[.1ga.0b@l]", 1},
      {"Taxi", "`[.1tAk.0si]", 1},                    // x: k closes, s opens
      {"Mixtur", "`[.1mIk.0stur]", 1},
      {"Gem\xfc" "se", "`[.0g@.1my.0z@]", 1},              // ge-: the second group
      {"M\xe4" "dchen", "`[.1m'E:'t.0X@n]", 1},
      // A particle before "zu" and a verb, before a past form, before a
      // base only estimated: the particle stressed, the rest secondary.
      {"mitzunehmen", "`[.1mIt.0Tu.2ne.0m@n]", 1},
      {"einkaufte", "`[.1'aj'n.2k'aw'f.0t@]", 1},
      {"anmachen", "`[.1An.2mA.0x@n]", 1},
      {"holten", "`[.1hol.0t@n]", 1},                 // weak past from the infinitive's reading
      {"lachte", "`[.1lAx.0t@]", 1},
      // -heit and -keit unstressed after a root, -sam long.
      {"Kindheit", "`[.1kInt.0h'aj't]", 1},
      {"seltsam", "`[.1zElt.0zam]", 1},
      // v: voiced in a loan stem, f in native ver- (not the listed loans).
      {"Klavier", "`[.0klA.1vir]", 1},
      {"Verwaltung", "`[.0fEr.1vAl.0tUG]", 1},
      {"Version", "`[.0vEr.1zjon]", 1},
      // A vor- word: the stem ends after the root vor, whose v is f.
      {"Vorname", "`[.1for.2nA.0m@]", 1},
      {"Vortrag", "`[.1for.2trAk]", 1},
      // A final consonant + l of its own syllable: long after d, and before
      // a last s.
      {"Radl", "`[.1ra.0d@l]", 1},
      {"M\xe4" "dls", "`[.1m'E:'.0d@ls]", 1},
      // An inflected -ig, -isch or -lich adjective: its base approximated,
      // then the ending's syllable after it.
      {"wichtige", "`[.1vIX.0tI.0g@]", 1},
      {"praktische", "`[.1prAk.0tI.0S@]", 1},
      {"ehrlichkeiten", "`[.1er.0lIX.0k'aj'.0t@n]", 1},
  };
  for (const reading_case& c : cases) {
    int flag = -1;
    EXPECT_EQ(read(c.word, &flag), c.reading) << c.word;
    EXPECT_EQ(flag, c.flag) << c.word;
  }
}

// Readings the approximation and its checks once got wrong: the vowel
// before a medial "ft", the -sam of -samkeit after a compound check, and a
// compound head whose split ties with one inside the consonant run.
TEST(BestEffortTest, QuantityAndCompoundHeadsOfFtSamkeitAndTiedSplits) {
  const reading_case cases[] = {
      {"kr\xe4" "ftig", "`[.1krEf.0tIX]", 1},            // ft: short, as in Kraft
      {"Hefter", "`[.1hEf.0tR]", 1},
      {"Straftat", "`[.1Straf.0tAt]", 1},               // but a root ending in the f keeps its long vowel
      {"Einsamkeit", "`[.1'aj'n.0zam.0k'aj't]", 1},     // -sam no member, long and unstressed
      {"Einsamkeiten", "`[.1'aj'n.0zam.0k'aj'.0t@n]", 1},  // and before the plural's -en
      {"Langsamkeit", "`[.1lAG.0zam.0k'aj't]", 1},
      {"Sparsamkeit", "`[.1SpAr.0zam.0k'aj't]", 1},     // no compound check: only the vowel
      {"Tischplatte", "`[.1tIS.2plA.0t@]", 1},          // tisch + platte, not tischp + latte
      {"zur\xfc" "ckfliegen", "`[.1Tu.0rYk.2fli.0g@n]", 1},
      {"Mittagspause", "`[.1mI.0tAks.2p'aw'.0z@]", 1},  // a single split stays as it was
  };
  for (const reading_case& c : cases) {
    int flag = -1;
    EXPECT_EQ(read(c.word, &flag), c.reading) << c.word;
    EXPECT_EQ(flag, c.flag) << c.word;
  }
}

// A single ä or ö and s before -chen: the diminutive of a long-vowel stem
// in s, not the "sch" of a verb; the stems in "sch" keep it.
TEST(BestEffortTest, DiminutivesInSchen) {
  const reading_case cases[] = {
      {"H\xe4" "schen", "`[.1h'E:'s.0X@n]", 1},
      {"Gl\xe4" "schen", "`[.1gl'E:'s.0X@n]", 1},
      {"R\xf6" "schen", "`[.1r'oe's.0X@n]", 1},
      {"l\xf6" "schen", "`[.1l'OE'.0S@n]", 1},     // the verb
      {"Fr\xf6" "schen", "`[.1fr'OE'.0S@n]", 1},   // the plural of Frosch
      {"R\xfc" "schen", "`[.1rY.0S@n]", 1},        // ü: the plural of Rüsche
  };
  for (const reading_case& c : cases) {
    int flag = -1;
    EXPECT_EQ(read(c.word, &flag), c.reading) << c.word;
    EXPECT_EQ(flag, c.flag) << c.word;
  }
}

// A stem whose ending the caller adds: no syllabic final consonant and no
// corrections of whole words, the letter rules' readings as they are.
TEST(BestEffortTest, OpenStemReading) {
  const struct {
    const char* word;
    const char* reading;
  } cases[] = {
      {"Radl", "`[.1rAtl]"},           // no syllable of its own for the final l
      {"seltsam", "`[.1zElt.0zAm]"},   // -sam left short
      {"wichtige", "`[.1vIX.0tI.0g@]"},
      {"Bett", "`[.1bEt]"},
  };
  for (const auto& c : cases) {
    char out[256];
    std::size_t length = 0;
    ASSERT_EQ(kavro_german_g2p_open_stem_best_effort(c.word, std::strlen(c.word), out, sizeof out, &length, nullptr), 1)
        << c.word;
    EXPECT_EQ(std::string(out, length), c.reading) << c.word;
  }
}

// Words only the syllable approximation reads: how vowel letters pair
// into groups, what the group's quantity is, and which syllable is stressed.
TEST(BestEffortTest, SyllableApproximationOfLoansAndPrefixedWords) {
  const reading_case cases[] = {
      {"Heroin", "`[.1he.0ro.0In]", 1},         // "oi" before n: two groups
      {"Egoist", "`[.1e.0go.0Ist]", 1},         // and before s + t
      {"Boiler", "`[.0b'oj'.0lR]", 1},          // an "oi" head before a weak tail takes no primary
      {"Cousin", "`[.1ku.0zIn]", 1},            // "ou" before a consonant and a vowel: long
      {"Tourist", "`[.1tu.0rIst]", 1},
      {"Couch", "`[.1kUx]", 1},                 // before two consonants: short
      {"Okay", "`[.1o.0ke]", 1},                // a final "ay" reads e, "ey" i
      {"Hockey", "`[.1hO.0ki]", 1},
      {"Decimal", "`[.1de.0Ti.0mAl]", 1},       // c before i
      {"Kasten", "`[.1kA.0st@n]", 1},           // a later onset "st" keeps its s
      {"Gestalt", "`[.0g@.1StAlt]", 1},         // but after an unstressed prefix it is S
      {"Dachse", "`[.1dAk.0s@]", 1},            // "ch" before s within a root
      {"erfinden", "`[.0Er.1fIn.0d@n]", 1},     // er- before -en: the second group
      {"Erbse", "`[.1Erp.0z@]", 1},             // two groups ending e: the first
      // The gap split: no "bl" onset before -ling or -los, and "rrh" after
      // no root keeps nothing in the coda and shortens the vowel.
      {"Liebling", "`[.1lip.2lIG]", 1},
      {"lieblos", "`[.1lip.0los]", 1},
      {"Myrrhe", "`[.1mY.0r@]", 1},
  };
  for (const reading_case& c : cases) {
    int flag = -1;
    EXPECT_EQ(read(c.word, &flag), c.reading) << c.word;
    EXPECT_EQ(flag, c.flag) << c.word;
  }
}

TEST(BestEffortTest, ResultCodes) {
  char out[64];
  std::size_t length = 0;
  int flag = 7;
  EXPECT_EQ(kavro_german_g2p_word_best_effort(nullptr, 4, out, sizeof out, &length, &flag), 0);
  EXPECT_EQ(kavro_german_g2p_word_best_effort("Ka1fee", 6, out, sizeof out, &length, &flag), -1);
  std::string long_word(128, 'a');
  EXPECT_EQ(kavro_german_g2p_word_best_effort(long_word.data(), long_word.size(), out, sizeof out, &length, &flag), 0);
  EXPECT_EQ(flag, 7);  // written only on success
  // 126 "x" read "ks" each: past the 255-byte work string, no reading;
  // six fewer fit.
  std::string heavy = "a" + std::string(126, 'x');
  EXPECT_EQ(kavro_german_g2p_word_best_effort(heavy.data(), heavy.size(), out, sizeof out, &length, &flag), 0);
  char wide[256];
  heavy.resize(121);
  EXPECT_EQ(kavro_german_g2p_word_best_effort(heavy.data(), heavy.size(), wide, sizeof wide, &length, &flag), 1);
  EXPECT_EQ(length, 244u);
  // The needed length of an approximated reading, the buffer untouched.
  std::memset(out, 'x', sizeof out);
  EXPECT_EQ(kavro_german_g2p_word_best_effort("Kaffee", 6, out, 10, &length, nullptr), -2);
  EXPECT_EQ(length, std::strlen("`[.0kA.1fe]"));
  EXPECT_EQ(out[0], 'x');
  EXPECT_EQ(kavro_german_g2p_word_best_effort("Kaffee", 6, nullptr, 0, &length, nullptr), -2);
}

TEST(BestEffortTest, CompoundStagesStandAsideForAmbiguousAndSuffixedWords) {
  char out[256];
  std::size_t length = 0;
  // Words ending -ungen or -bar never take the root stages.
  EXPECT_EQ(be::compose_three_checked_roots("tischbeinungen", 14, out, sizeof out, &length), 0);
  EXPECT_EQ(be::compose_three_checked_roots("hausbettbein", 12, out, sizeof out, &length), 1);
  EXPECT_STREQ(out, "`[.1h'aw's.2bEt.2b'aj'n]");
  int flag = 0;
  EXPECT_EQ(kavro_german_g2p_word_best_effort("Trinkbar", 8, out, sizeof out, &length, &flag), 1);
  EXPECT_STREQ(out, "`[.1trIGk.0bar]");  // the approximation, no secondary stress
}

TEST(BestEffortTest, Helpers) {
  const struct {
    const char* letters;
    int onset;
  } onsets[] = {{"bein", 1}, {"schrank", 1}, {"tsch", 1}, {"tsx", 0}, {"tschau", 1}, {"rtx", 0}, {"ab", 0}, {"abend", 0}};
  for (const auto& c : onsets) {
    EXPECT_EQ(be::possible_compound_onset(c.letters, std::strlen(c.letters)), c.onset) << c.letters;
  }
  const char* a = "`[.1hAus.2tyr]";
  const char* b = "`[.0hA.1us.0tyr]";
  EXPECT_EQ(be::same_phone_stream(a, std::strlen(a), b, std::strlen(b)), 1);
  const char* c = "`[.1hAus.0tYr]";
  EXPECT_EQ(be::same_phone_stream(a, std::strlen(a), c, std::strlen(c)), 0);
  EXPECT_EQ(be::german_sp_st_onset("str", 3), 1);
  EXPECT_EQ(be::german_sp_st_onset("sch", 3), 0);
  EXPECT_EQ(be::marked_er_st_root("erstatten", 9), 1);
  EXPECT_EQ(be::marked_er_st_root("erstes", 6), 0);
  be::vowel_group groups[be::max_vowel_groups];
  std::size_t count = 0;
  ASSERT_EQ(be::approximate_vowels("bauernhaus", 10, groups, &count), 1);
  EXPECT_EQ(count, 3u);
  EXPECT_EQ(groups[0].type, 8);
  EXPECT_EQ(be::approximate_vowels("pst", 3, groups, &count), 0);
  std::string many;
  for (int i = 0; i < 33; ++i) many += "ba";
  EXPECT_EQ(be::approximate_vowels(many.data(), many.size(), groups, &count), 0);
}

}  // namespace
}  // namespace best_effort_test
