// How close the Portuguese categories and phrase breaks come to a reader's,
// measured on the hand-tagged sentences of data/sentences_tagged.txt read
// through the sentence loop; the figures are held in
// data/sentence_figures.txt (PV_PTBR_SENTENCE_RECORD=1 records them again).
// PV_PTBR_SENTENCE_TUNING=<file> measures another table instead (the tuning
// table, data/sentences_tuning.txt) and prints its misses, holding nothing;
// the measured table's misses are never printed, so that no one tunes on it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/Engine/Languages/common/tagged_sentences.h"
#include "tests/Engine/Languages/common/word_lists.h"

namespace sentence_figures_test {
namespace {

using Portuguese = program_test::Of<0x70000>;

class SentenceFigures : public tagged_sentences::Reader<Portuguese> {
 protected:
  // The table names the reader's classes by the program's categories.
  tagged_sentences::Reading read(const std::string& text) {
    return Reader::read(text, [](const std::string& category, const std::string&) { return category; });
  }
};

// The scorer itself: a table line gives the text the program reads, the
// words and the breaks; the words the program reads out of a number are
// folded back into the table's one, so what follows is scored in place.
TEST(TaggedSentences, LineAndNumberFolding) {
  const tagged_sentences::Sentence s =
      tagged_sentences::parse("« Vou/verb » , disse/verb Ana/nounadj em/prep 1990/- | ontem/adv .");
  EXPECT_EQ(s.text, tagged_sentences::narrow("«Vou», disse Ana em 1990 ontem."));
  ASSERT_EQ(s.words.size(), 6u);
  EXPECT_TRUE(s.words[4].number);
  EXPECT_FALSE(s.words[3].number);
  // A number keeps its digits as letters, so that a break before it and one
  // after it fall apart: after vou; after 1990, before ontem.
  EXPECT_EQ(s.words[4].letters, "1990");
  EXPECT_EQ(s.breaks, (std::set<size_t>{3, 17}));

  // The program read 1990 as mil novecentos e noventa, in a phrase of its own.
  tagged_sentences::Reading r;
  for (const char* w : {"vou", "disse", "ana", "em", "mil", "novecent", "e", "noventa", "ontem"})
    r.words.push_back({w, "x"});
  r.phrase_sizes = {1, 3, 4, 1};
  const tagged_sentences::Reading folded = tagged_sentences::folded_to_table(s.words, r);
  ASSERT_EQ(folded.words.size(), 6u);
  EXPECT_EQ(folded.words[4].category, "-");
  EXPECT_EQ(folded.words[5].letters, "ontem");
  EXPECT_EQ(folded.phrase_sizes, (std::vector<size_t>{1, 3, 1, 1}));
  // The program's phrase before the number is a break the table lacks (13),
  // not the table's break after it.
  EXPECT_EQ(tagged_sentences::breaks_of(folded), (std::set<size_t>{3, 13, 17}));

  // Scored: 3 and 17 right, 13 not wanted.
  tagged_sentences::Score got = tagged_sentences::score({s}, [&](const std::string&) { return r; });
  EXPECT_EQ(got.breaks_right, 2);
  EXPECT_EQ(got.breaks_counted, 3);
}

// A word the program spells otherwise (an abbreviation read out) is scored
// as the one word the program made of it, and the words and breaks after it
// where they stand, not lost with it.
TEST(TaggedSentences, RespelledWordKeepsTheRestAligned) {
  const tagged_sentences::Sentence s = tagged_sentences::parse("O/bare Sr./nounadj Silva/nounadj | chegou/verb .");
  tagged_sentences::Reading r;
  for (const char* w : {"o", "senhor", "silva", "chegou"}) r.words.push_back({w, "x"});
  r.words[0].category = "bare";
  r.words[1].category = r.words[2].category = "nounadj";
  r.words[3].category = "verb";
  r.phrase_sizes = {3, 1};
  const tagged_sentences::Score got = tagged_sentences::score({s}, [&](const std::string&) { return r; });
  EXPECT_EQ(got.right, 4) << got.misses;
  EXPECT_EQ(got.breaks_right, 1) << got.misses;
  EXPECT_EQ(got.breaks_counted, 1) << got.misses;

  // Read as two words, it is no word of the program's: a miss, the rest
  // still right.
  r.words.insert(r.words.begin() + 1, {"se", "nounadj"});
  r.words[2].letters = "nhor";
  r.phrase_sizes = {4, 1};
  const tagged_sentences::Score split = tagged_sentences::score({s}, [&](const std::string&) { return r; });
  EXPECT_EQ(split.right, 3) << split.misses;
  EXPECT_EQ(split.breaks_right, 1) << split.misses;
  EXPECT_EQ(split.breaks_counted, 1) << split.misses;
}

// A row's marks make the text the program reads and the reader's breaks: a
// "|" or a comma at either end of a row is no break (no phrase can begin
// there, so it would count as missed whatever the program did); an opening
// bracket or quote leans on the word after it, a dash stands between blanks.
TEST(TaggedSentences, MarksAtTheEdgesAndInside) {
  const struct {
    const char* line;
    const char* text;
    std::set<size_t> breaks;
  } cases[] = {
      {"| Ele/bare saiu/verb cedo/adv . |", "Ele saiu cedo.", {}},
      {"Ele/bare saiu/verb , | .", "Ele saiu,.", {}},
      {"Ele/bare saiu/verb ( cedo/adv ) .", "Ele saiu (cedo).", {}},
      {"Ele/bare disse/verb “ sim/adv ” .", "Ele disse “sim”.", {}},
      {"Saiu/verb — disse/verb ela/bare — cedo/adv .", "Saiu — disse ela — cedo.", {}},
      {"Saiu/verb ; disse/verb | ela/bare .", "Saiu; disse ela.", {4, 9}},
  };
  for (const auto& c : cases) {
    const tagged_sentences::Sentence s = tagged_sentences::parse(c.line);
    EXPECT_EQ(s.text, tagged_sentences::narrow(c.text)) << c.line;
    EXPECT_EQ(s.breaks, c.breaks) << c.line;
  }
}

TEST_F(SentenceFigures, CategoriesAndBreaksHoldTheirRecord) {
  const std::string data = PV_PTBR_TEST_DATA;
  const char* tuning = std::getenv("PV_PTBR_SENTENCE_TUNING");
  std::string file = tuning != nullptr ? tuning : "sentences_tagged.txt";
  if (file.find('/') == std::string::npos) file = data + "/" + file;
  const std::vector<tagged_sentences::Sentence> table = tagged_sentences::read_table(file);
  ASSERT_GE(table.size(), 100u);
  const tagged_sentences::Score got = tagged_sentences::score(table, [&](const std::string& t) { return read(t); });
  std::printf("ptbr: categories right: %d of %d words (%.1f%%); breaks right: %d of %d (%.1f%%)\n", got.right,
              got.words, 100 * got.category_share(), got.breaks_right, got.breaks_counted, 100 * got.break_share());
  if (tuning != nullptr) {
    std::printf("costliest misses:\n%s", got.costliest(25).c_str());
    std::printf("misses:\n%s", got.misses.c_str());
    return;
  }
  word_lists::hold_figures(data + "/sentence_figures.txt",
                           {{"categories", 100 * got.category_share()}, {"breaks", 100 * got.break_share()}},
                           "# The Portuguese categories and phrase breaks on the hand-tagged sentences\n"
                           "# (sentence_figures_test.cpp): the share, in percent, of the scored words\n"
                           "# whose category is the table's, and of the breaks placed where the table\n"
                           "# puts them (over the table's breaks and the program's unwanted ones).\n"
                           "# The aims are 95 and 85. Held: a point worse fails. Re-recorded by\n"
                           "# PV_PTBR_SENTENCE_RECORD=1.\n",
                           {}, "PV_PTBR_SENTENCE_RECORD");
}


}  // namespace
}  // namespace sentence_figures_test
