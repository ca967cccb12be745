// The UK English letter stage over words laid on the chart as the word
// stage lays them: the word's letters on inp with their features, one
// root morph over them whose phones are not yet assigned, and the word's
// edges. The stage runs as the word stage calls it, dictionaries off (the
// root dictionaries are not part of this program yet), so every phone
// comes from the letter rules.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/Engine/Languages/engb61/letters/letter_chart.h"

namespace {

// Each word on a fresh instance ("in|tern" two roots), its phones (or
// letters) blank-separated.
std::string spoken(const std::string& word, const char* stream = "phone") {
  engb61_test::LetterChart chart;
  EXPECT_TRUE(chart.ready());
  EXPECT_TRUE(chart.lay(word)) << word;
  chart.speak();
  return engb61_test::LetterChart::joined(chart.names(stream), std::string(stream) == "phone" ? " " : "");
}

struct Word {
  const char* word;
  const char* phones;
};

// Each word spoken on its own; what the stream holds after the stage.
void expect_spoken(std::initializer_list<Word> words, const char* stream = "phone") {
  for (const Word& w : words) EXPECT_EQ(spoken(w.word, stream), w.phones) << w.word;
}

// The a of the British program: the long a of bath words where its
// contexts hold, the short a of trap elsewhere and in the morphs that
// keep it.
TEST(Letters, TheBritishAIsLongBeforeItsContextsAndShortElsewhere) {
  expect_spoken({
      {"craft", "k r Aa f t"},
      {"grant", "g r Aa n t"},
      {"chance", "C Aa n s"},
      {"glass", "g l Aa s"},
      {"clasp", "k l Aa s p"},
      {"half", "h Aa f"},
      {"gas", "g A s"},
      {"cash", "k A S"},
      {"chasm", "C A z x m"},
      {"flap", "f l A p"},
      {"drama", "d r a m a"},
  });
}

// The cases the British program has beyond US English's letter rules:
// roots whose a is long by list, the short a of a loan's first syllable,
// the glide of ew and eu after n, d and t (not after r, nor in the ei of
// neither), and the voiced s of British roots; and -fy, whose y is the
// vowel of price (the reading the y rule's test for it is given). The o
// US English says as in all before f, ss, st and ng is the o of hot, and
// so is the a of qual-.
TEST(Letters, TheBritishCasesOfTheSharedRules) {
  expect_spoken({
      {"rather", "r a D R r"},
      {"macho", "m A C o"},
      {"nacho", "n A C o"},
      {"new", "n y u"},
      {"sinew", "s I n y u"},
      {"dew", "d y u"},
      {"stew", "s t y u"},
      {"neuter", "n y u t R r"},
      {"brew", "b r u"},
      {"neither", "n i D R r"},
      {"erase", "E r e z"},
      {"defy", "d i f Y"},
      {"happy", "h A p i"},
      {"soft", "s @ f t"},
      {"cross", "k r @ s"},
      {"lost", "l @ s t"},
      {"tomato", "t @ m a t o"},
      {"quality", "k w @ l I t i"},
  });
}

// The NURSE vowel the letters spell (ir, er, or after w, yr, ur) and the
// lettER of -mber are written with their r, as the lexicon writes them,
// for the phrase-level r rules to drop or link.
TEST(Letters, NurseAndLetterKeepTheirR) {
  expect_spoken({
      {"bird", "b R r d"},
      {"term", "t R r m"},
      {"word", "w R r d"},
      {"myrtle", "m R r t x l"},
      {"turn", "t R r n"},
      {"number", "n H m b x r"},
  });
}

// British speech keeps the glide before u after t, d, z and n as well as
// after p, b, f, k, m and h, but not after r or s, nor before -ua.
TEST(Letters, TheBritishUTakesItsGlide) {
  expect_spoken({
      {"tune", "t y u n"},
      {"duke", "d y u k"},
      {"cute", "k y u t"},
      {"numeric", "n y u m E r I k"},
      {"presume", "p r E z y u m"},
      {"assume", "A s u m"},
      {"rule", "r u l"},
      {"fur", "f R r"},
      {"dual", "d u A l"},
  });
}

// Under the British variety a letter's plain contexts stay in its morph:
// the e of a second root makes neither the u of tun nor the o of hop long;
// and the s that ends one root and the s that begins the next stay two
// phones, since the doubled-phone check does not look past the morph.
TEST(Letters, ALettersContextsStayInsideItsMorph) {
  expect_spoken({
      {"tune", "t y u n"},
      {"tun|e", "t H n i"},
      {"hop|e", "h @ p i"},
      {"hope", "h o p"},
      {"bus|stop", "b H s s t @ p"},
  });
}

// Unknown words get a phone for every letter or lose it by a rule that
// says so, and the stage ends however odd the letters.
TEST(Letters, EveryLetterOfAnOddWordIsSpokenOrSilentByRule) {
  expect_spoken({
      {"blick", "b l I k"},
      {"florp", "f l o r p"},
      {"snarbled", "s n a r b l E d"},
      {"quenty", "k w E n t i"},
      {"vorts", "v o r t s"},
      {"rhythm", "r I T m"},
      {"x", "z"},
      {"aaa", "a a"},
      {"sss", "s"},
      {"caf\351", "k A f e"},
      {"\346on", "A @ n"},
      {"na\357ve", "n A i v"},
      {"se\361or", "s i n y o r"},
      {"fa\347ade", "f A s e d"},
      {"stra\337e", "s t r e s"},
      {"ab-cd", "A b k d"},
  });
  EXPECT_FALSE(spoken(std::string(127, 'b') + "a").empty());
}

// British spellings at a root's end are rewritten before the letters are
// spoken, so that the root dictionaries are asked for the one spelling.
TEST(Letters, BritishSpellingsAreRewrittenAtTheRootsEnd) {
  expect_spoken({
      {"colour", "color"},
      {"centre", "center"},
      {"analyse", "analyze"},
      {"hour", "hour"},
      {"acre", "acre"},
  }, "inp");
}

// The program's own letter sets, and the words it adds to US English's,
// list no word of the hold-out, whose
// figures would otherwise measure the lists rather than the rules (US
// English's letter data, which the program embeds, is checked by its own
// test).
TEST(LetterData, NoHeldOutWordIsListedInTheProgramsLetterSets) {
  std::set<std::string> held_out;
  std::ifstream h(PV_HOLDOUT_FILE);
  ASSERT_TRUE(h) << PV_HOLDOUT_FILE;
  for (std::string line; std::getline(h, line);)
    if (!line.empty() && line[0] != '#') held_out.insert(line.substr(0, line.find('\t')));
  ASSERT_GT(held_out.size(), 2000u);
  std::ifstream d(PV_LETTERS_FILE);
  ASSERT_TRUE(d) << PV_LETTERS_FILE;
  int sets = 0;
  bool listing = false;
  std::vector<std::string> listed;
  for (std::string line; std::getline(d, line);) {
    std::istringstream in(line);
    std::string item, name, number, stream;
    in >> item;
    if (item == "set") {
      in >> name >> number >> stream;
      listing = true;
      ++sets;
    } else if (item == "amend") {
      // A US set the program adds words to lists them as its own.
      std::string how;
      in >> name >> how;
      listing = how == "add";
      sets += listing ? 1 : 0;
    } else if (item != "+") {
      listing = false;
    }
    if (!listing) continue;
    for (std::string word; in >> word;)
      if (held_out.count(word) != 0) listed.push_back(word);
  }
  EXPECT_GE(sets, 2);
  EXPECT_TRUE(listed.empty()) << listed.front();
}

}  // namespace
