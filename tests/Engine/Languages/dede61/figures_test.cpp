// The German program's figures on two hand-made tables: the share of words
// whose category is the one a German reader gives them (data/categories.tsv),
// and the share of word gaps where the program breaks an intonation phrase
// exactly where a reader does (data/breaks.tsv). Each sentence goes through
// the sentence loop the engine runs on a fresh instance, and its words are
// read from the chart as the trace shows them: after the normalization that
// completes the sentence.
//
// A figure that falls more than a point below the one recorded here fails
// the test. PV_DEDE61_CATEGORY_MISSES=1 and PV_DEDE61_BREAK_MISSES=1 print
// every miss.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/Engine/Languages/dede61/sentence_reader.h"

namespace {

using namespace dede61_sentences;

// The figures as measured at the commit that recorded them, in percent. The
// tables are never tuned on: they only measure.
// Measured on 2026-12-29 once the category pass, the dictionary, the
// content-word tests, the deciders, the comma rules and the unpunctuated
// breaks were written, with the strong participles in -onnen and -angen
// read as verbs: 1,020 of 1,099 words right, 851 of 885 word gaps (before
// any of them, 0 words and 832 gaps: phrases broke only at punctuation).
// Measured again on 2026-12-31 after the adverbs and adjectives whose
// endings read them as verbs or inflected adjectives, the words no test
// read, the participles and forms of halten, the quantity determiners and
// the particle teil were given their categories: 1,030 words, 851 gaps.
// Measured again on 2027-01-02 once meine, aber and doch were left to
// their deciders: 1,031 words.
constexpr double kRecordedCategoryShare = 94.0;
constexpr double kRecordedBreakShare = 96.2;
// The tuning table of the categories (data/categories_tune.tsv), which the
// category data may be tuned on: 353 of 367 words at its first run, 356
// (97.0%) once the inflected forms' stem endings -haft, -fremd, -streng and
// -lang took the places of four shorter ones, 359 (97.8%) with ziemlich,
// zweimal and dreimal plain adverbs and streng a predicate word
// (2027-01-01), 360 (98.1%) once the dictionary held solltest and the other
// second persons, pasts and subjunctives of the modals and auxiliaries.
constexpr double kRecordedTuningCategoryShare = 98.1;
// The second tuning table (data/categories_tune2.tsv): the modal and
// auxiliary forms in every person, in questions and subordinate clauses:
// 305 of 375 words at its first run, 351 (93.6%) once the dictionary held
// those forms and wissen, beeilen and the verbs in -ssen were verb stems
// (2027-01-01).
constexpr double kRecordedSecondTuningCategoryShare = 93.6;
constexpr double kTolerance = 1.0;

// A table's sentence: the text the program reads, its words, and after
// each word but the last whether a reader breaks there.
struct Row {
  int line = 0;
  std::string text;
  std::vector<Word> words;
  std::vector<bool> breaks;
};

// Reads a table: one sentence a line, "#" lines and blank lines skipped.
// In a tagged table each word carries "/category" before the punctuation
// that follows it; in a break table a "|" between two words marks a break.
// A line that cannot be read fails the test and is left out.
std::vector<Row> read_table(const std::string& name, bool tagged) {
  std::vector<Row> rows;
  for (const auto& [line, text] : data_lines(name)) {
    Row row;
    row.line = line;
    bool ok = true, pending_break = false;
    for (std::string token : split_blanks(text)) {
      if (token == "|") {
        ok = ok && !tagged && !row.words.empty() && !pending_break;
        pending_break = true;
        continue;
      }
      Word w;
      if (tagged) {
        // word/tag followed by punctuation: the tag is the run of small
        // letters, digits and underscores after the last slash.
        const std::size_t slash = token.rfind('/');
        if (slash == std::string::npos) {
          ok = false;
          break;
        }
        std::size_t end = slash + 1;
        while (end < token.size() && (std::islower(static_cast<unsigned char>(token[end])) != 0 ||
                                      std::isdigit(static_cast<unsigned char>(token[end])) != 0 || token[end] == '_'))
          ++end;
        w.tag = token.substr(slash + 1, end - slash - 1);
        token = token.substr(0, slash) + token.substr(end);
        ok = ok && !w.tag.empty();
      }
      w.text = core(token);
      if (w.text.empty()) {
        ok = false;
        break;
      }
      if (!row.words.empty()) row.breaks.push_back(pending_break);
      pending_break = false;
      row.text += (row.text.empty() ? "" : " ") + token;
      row.words.push_back(w);
    }
    if (!ok || pending_break || row.words.empty()) {
      ADD_FAILURE() << name << ":" << line << ": not a sentence of the table's form";
      continue;
    }
    rows.push_back(row);
  }
  return rows;
}

class GermanFigures : public SentenceReader {};

// The table's words against the program's: a word is its own word in
// small letters, a number the words up to the table's next word (or all the
// rest); anything else does not align, and the sentence is then counted as
// missed rather than read off the wrong words.
TEST(GermanFiguresAlignment, NumbersTakeTheirWordsAndAnythingElseFailsWhole) {
  using Spans = std::vector<std::pair<int, int>>;
  const auto words = [](std::initializer_list<const char*> v) {
    std::vector<Word> out;
    for (const char* w : v) out.push_back({w, ""});
    return out;
  };
  const struct {
    std::vector<Word> table;
    std::vector<std::string> got;
    Spans spans;
  } cases[] = {
      {words({"Der", "Hund"}), {"der", "hund"}, {{0, 1}, {1, 2}}},
      {words({"seit", "2015", "in"}), {"seit", "zwei", "tausend", "f\xfcnfzehn", "in"}, {{0, 1}, {1, 4}, {4, 5}}},
      {words({"Oktober", "1990"}), {"oktober", "neunzehnhundert", "neunzig"}, {{0, 1}, {1, 3}}},
      {words({"\xc4pfel"}), {"\xe4pfel"}, {{0, 1}}},
      {words({"Der", "Hund"}), {"der", "katze"}, {}},        // another word
      {words({"Der", "Hund"}), {"der", "hund", "da"}, {}},   // a word left over
      {words({"Der", "Hund"}), {"der"}, {}},                 // a word missing
      {words({"um", "8", "Uhr"}), {"um", "acht"}, {}},       // the number's anchor never comes
      {words({"3", "4"}), {"drei", "vier"}, {}},             // two numbers with nothing between them
      {words({"Hund"}), {}, {}},
  };
  for (const auto& c : cases) {
    std::string text;
    for (const Word& w : c.table) text += w.text + " ";
    EXPECT_EQ(align(c.table, c.got), c.spans) << text;
  }
}

// A tagged table's words, right or given another category, with the pairs
// (tag -> given) of the words given another; `show` prints each miss.
struct CategoryCount {
  int right = 0, all = 0, unaligned = 0;
  std::map<std::string, int> pairs;
};
template <class Read>
CategoryCount count_categories(const Read& read, const std::string& name, const std::vector<Row>& rows, bool show) {
  CategoryCount c;
  for (const Row& row : rows) {
    const Reading got = read(row.text);
    c.all += static_cast<int>(row.words.size());
    const auto at = align(row.words, got.words);
    if (at.empty()) {
      ++c.unaligned;
      c.pairs["(words not aligned)"] += static_cast<int>(row.words.size());
      std::printf("%s:%d: the program's words \"%s\" do not align with the table's; all missed\n", name.c_str(),
                  row.line, joined(got.words).c_str());
      continue;
    }
    for (std::size_t i = 0; i < row.words.size(); ++i) {
      std::string given;
      for (int k = at[i].first; k < at[i].second && given.empty(); ++k)
        if (got.categories[k] != row.words[i].tag) given = got.categories[k];
      if (given.empty()) {
        ++c.right;
        continue;
      }
      ++c.pairs[row.words[i].tag + " -> " + given];
      if (show)
        std::printf("%s:%d: %s tagged %s, given %s\n", name.c_str(), row.line, row.words[i].text.c_str(),
                    row.words[i].tag.c_str(), given.c_str());
    }
  }
  return c;
}

void print_pairs(const CategoryCount& c) {
  std::vector<std::pair<int, std::string>> by_count;
  for (const auto& [pair, count] : c.pairs) by_count.emplace_back(-count, pair);
  std::sort(by_count.begin(), by_count.end());
  for (const auto& [count, pair] : by_count) std::printf("  %5d  %s\n", -count, pair.c_str());
}

TEST_F(GermanFigures, WordCategoriesAgainstTheHandTaggedTable) {
  const std::vector<Row> rows = read_table("categories.tsv", true);
  ASSERT_GE(rows.size(), 120u);
  const CategoryCount c = count_categories([this](const std::string& t) { return read(t); }, "categories.tsv", rows, env_on("PV_DEDE61_CATEGORY_MISSES"));
  ASSERT_GE(c.all, 1000);
  const double measured = share(c.right, c.all);
  std::printf("word categories: %d of %d words right (%.1f%%; recorded %.1f%%), %d sentences not aligned\n", c.right,
              c.all, measured, kRecordedCategoryShare, c.unaligned);
  print_pairs(c);
  EXPECT_GE(measured, kRecordedCategoryShare - kTolerance);
}

// The tuning table: its misses are always printed, since the category data
// is tuned on them.
TEST_F(GermanFigures, WordCategoriesOnTheTuningTable) {
  const std::vector<Row> rows = read_table("categories_tune.tsv", true);
  ASSERT_GE(rows.size(), 60u);
  const CategoryCount c = count_categories([this](const std::string& t) { return read(t); }, "categories_tune.tsv", rows, true);
  const double measured = share(c.right, c.all);
  std::printf("word categories, tuning table: %d of %d words right (%.1f%%; recorded %.1f%%), %d sentences not "
              "aligned\n",
              c.right, c.all, measured, kRecordedTuningCategoryShare, c.unaligned);
  print_pairs(c);
  EXPECT_GE(measured, kRecordedTuningCategoryShare - kTolerance);
}

TEST_F(GermanFigures, WordCategoriesOnTheSecondTuningTable) {
  const std::vector<Row> rows = read_table("categories_tune2.tsv", true);
  ASSERT_GE(rows.size(), 50u);
  const CategoryCount c = count_categories([this](const std::string& t) { return read(t); }, "categories_tune2.tsv", rows, true);
  const double measured = share(c.right, c.all);
  std::printf("word categories, second tuning table: %d of %d words right (%.1f%%; recorded %.1f%%), %d sentences "
              "not aligned\n",
              c.right, c.all, measured, kRecordedSecondTuningCategoryShare, c.unaligned);
  print_pairs(c);
  EXPECT_GE(measured, kRecordedSecondTuningCategoryShare - kTolerance);
}

TEST_F(GermanFigures, PhraseBreaksAgainstTheReadersTable) {
  const std::vector<Row> rows = read_table("breaks.tsv", false);
  ASSERT_GE(rows.size(), 100u);
  const bool show = env_on("PV_DEDE61_BREAK_MISSES");
  int right = 0, all = 0, unaligned = 0, missed_breaks = 0, extra_breaks = 0;
  for (const Row& row : rows) {
    const Reading got = read(row.text);
    all += static_cast<int>(row.breaks.size());
    const auto at = align(row.words, got.words);
    if (at.empty()) {
      ++unaligned;
      std::printf("breaks.tsv:%d: the program's words \"%s\" do not align with the table's; all missed\n", row.line,
                  joined(got.words).c_str());
      continue;
    }
    std::string marked;
    bool wrong = false;
    for (std::size_t i = 0; i < row.words.size(); ++i) {
      marked += (i == 0 ? "" : " ") + row.words[i].text;
      if (i + 1 == row.words.size()) break;
      // The gap between the table's two words: between the last word the
      // program made of the one and the first it made of the other.
      const bool broke = got.breaks[at[i].second - 1];
      if (broke == row.breaks[i]) {
        ++right;
        if (broke) marked += " |";
        continue;
      }
      wrong = true;
      marked += broke ? " +|" : " -|";
      ++(broke ? extra_breaks : missed_breaks);
    }
    if (show && wrong) std::printf("breaks.tsv:%d: %s\n", row.line, marked.c_str());
  }
  const double measured = share(right, all);
  std::printf(
      "phrase breaks: %d of %d word gaps right (%.1f%%; recorded %.1f%%); %d breaks missed, %d made where a reader "
      "makes none, %d sentences not aligned\n",
      right, all, measured, kRecordedBreakShare, missed_breaks, extra_breaks, unaligned);
  if (show) std::printf("  (\"-|\" a reader's break the program misses, \"+|\" a break only the program makes)\n");
  EXPECT_GE(measured, kRecordedBreakShare - kTolerance);
}

}  // namespace
