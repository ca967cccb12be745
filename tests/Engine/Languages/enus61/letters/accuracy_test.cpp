// The letter rules' share of held-out words pronounced right may not fall:
// the figures recorded here are the ones measured when the rules last
// changed, and a change that makes either worse by more than a point
// fails. Improve the rules, then record the new figures.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/Engine/Languages/enus61/letters/letter_accuracy.h"

namespace {

// Measured on the checked-in hold-out words.
constexpr double kPhoneErrorRate = 0.1001;
constexpr double kWordAccuracy = 0.5972;
constexpr double kPoint = 0.01;

TEST(LetterAccuracy, HeldOutWordsAreNoWorseThanRecorded) {
  const enus61_accuracy::Figures f = enus61_accuracy::measure(PV_HOLDOUT_FILE);
  ASSERT_TRUE(f.error.empty()) << f.error;
  ASSERT_GE(f.words, 2000) << "the hold-out list is complete";
  std::printf("%s", enus61_accuracy::summary("letter rules", f).c_str());
  EXPECT_LE(f.phone_error_rate(), kPhoneErrorRate + kPoint);
  EXPECT_GE(f.word_accuracy(), kWordAccuracy - kPoint);
}

// Both sides are compared in one notation: what US English says alike is
// one form, what it keeps apart stays apart.
TEST(LetterAccuracy, TheNotationMergesOnlyWhatIsSaidAlike) {
  struct Case {
    const char *got, *want;
    bool same;
  };
  const auto split = enus61_accuracy::phones_of;
  for (const Case& c : {
           // tense and lax vowels before r: near, Mary, tour
           Case{"n i r", "n I r", true}, Case{"m e r i", "m E r i", true}, Case{"t u r", "t U r", true},
           // after the glide of a diphthong (tire, flower) and before a vowel (fluttering)
           Case{"t Y r", "t a y R", true}, Case{"f l W r", "f l A w R", true},
           Case{"f l H F x r X G", "f l H t R X G", true},
           // apart elsewhere: bit and beat, bet and bait, pull and pool, pray and
           // per, a reduced vowel before r and a consonant
           Case{"b I t", "b i t", false}, Case{"b E t", "b e t", false}, Case{"p U l", "p u l", false},
           Case{"p r e", "p R e", false}, Case{"x r d", "X r d", false}}) {
    const bool same = enus61_accuracy::edit_distance(enus61_accuracy::projected(split(c.got)),
                                                     enus61_accuracy::projected(split(c.want))) == 0;
    EXPECT_EQ(same, c.same) << c.got << " / " << c.want;
  }
}

// The category sets ship every word; a measurement masks the words it
// measures, whole words and the stems the stem sets list for them, so the
// tagger takes them as it takes a word no set knows (here a noun after the
// article), while the words it does not mask keep their categories.
TEST(LetterAccuracy, TheMaskedWordsAreTaggedAsWordsNoSetKnows) {
  struct Case {
    const char *word, *shipped;
  };
  const Case cases[] = {{"artistic", "adj"}, {"belong", "verb"}, {"bunchy", "adj"}, {"cajole", "verb"}};
  std::set<std::string> masked;
  for (const Case& c : cases) masked.insert(c.word);
  enus61_accuracy::Runner shipped(false), measuring(false, masked);
  ASSERT_TRUE(shipped.ready());
  ASSERT_TRUE(measuring.ready());
  const std::vector<std::string> unknown = measuring.categories("The blick was here.");
  ASSERT_EQ(unknown.size(), 4u);
  for (const Case& c : cases) {
    const std::string sentence = std::string("The ") + c.word + " was here.";
    EXPECT_EQ(shipped.categories(sentence).at(1), c.shipped) << c.word;
    EXPECT_EQ(measuring.categories(sentence), unknown) << c.word;
  }
  EXPECT_EQ(measuring.categories("The nimble was here.").at(1), "adj") << "a word the mask leaves";
}

// The figures mean something only while the held-out words are unknown to
// the data of the rules they run through: no word set of the letter
// rules, the suffix frame, the inflections, the root repairs, the
// derivational endings, the prefix and compound strippers or word stress
// may list one. Of the
// phrase stress's sets only the one the suffix frame shares (383) is read,
// of the word stage's only the stress sets (454 to 483), which name words
// whose reading they decide.
TEST(LetterAccuracy, NoHeldOutWordIsListedInTheWordSetsOfTheRules) {
  std::set<std::string> held_out;
  std::ifstream h(PV_HOLDOUT_FILE);
  ASSERT_TRUE(h) << PV_HOLDOUT_FILE;
  for (std::string line; std::getline(h, line);)
    if (!line.empty() && line[0] != '#') held_out.insert(line.substr(0, line.find('\t')));
  int sets = 0;
  std::vector<std::string> listed;
  auto read = [&](const std::string& path, bool (*wanted)(const std::string& number)) {
    std::ifstream d(path);
    ASSERT_TRUE(d) << path;
    std::string set_name;
    bool listing = false;
    for (std::string line; std::getline(d, line);) {
      std::istringstream in(line);
      std::string item;
      in >> item;
      if (item == "set") {
        std::string number, stream;
        in >> set_name >> number >> stream;
        listing = wanted(number);
        sets += listing ? 1 : 0;
      } else if (item != "+") {
        listing = false;
        continue;
      }
      if (!listing) continue;
      for (std::string word; in >> word;)
        if (held_out.count(word) != 0) listed.push_back(path + ": " + set_name + ": " + word);
    }
  };
  const std::string dir = PV_PROGRAM_DIR;
  read(dir + "/letters/letters.data", [](const std::string&) { return true; });
  read(dir + "/words/suffixes.data", [](const std::string&) { return true; });
  read(dir + "/words/prefixes.data", [](const std::string&) { return true; });
  read(dir + "/words/lexical_prefixes.data", [](const std::string&) { return true; });
  read(dir + "/words/compounds.data", [](const std::string&) { return true; });
  read(dir + "/words/inflections.data", [](const std::string&) { return true; });
  read(dir + "/words/whole_roots.data", [](const std::string& n) { return n == "383"; });
  read(dir + "/words/derivation.data", [](const std::string&) { return true; });
  const auto stress_sets = [](const std::string& n) {
    const int set = std::atoi(n.c_str());
    return set >= 454 && set <= 483;
  };
  read(dir + "/word_stage/word_stage.data", stress_sets);
  read(dir + "/word_stress/patterns.data", stress_sets);
  EXPECT_GT(sets, 50) << "the sets were read";
  EXPECT_GT(held_out.size(), 2000u);
  std::string all;
  for (const std::string& l : listed) all += l + "\n";
  EXPECT_TRUE(listed.empty()) << all;
}

}  // namespace
