// How close the Italian categories and phrase breaks come to a reader's,
// measured on the hand-tagged sentences of data/sentences_tagged.txt read
// through the sentence loop.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/marked_text.h"

namespace sentence_figures_test {
namespace {

using Italian = program_test::Of<0x50000>;
using frfr61_marked::letters_of;
using frfr61_marked::narrow;

struct Word {
  std::string letters, category;  // category "-": not scored
  bool elided = false;            // written with its apostrophe: l', dell', un'
};
struct Sentence {
  std::string text;
  std::vector<Word> words;
  std::set<size_t> breaks;  // letter offsets where the reader starts a new phrase
};

bool closing(const std::string& t) { return t == "," || t == ";" || t == ":" || t == "." || t == "?" || t == "!"; }

// A table line: word/category tokens, punctuation tokens and "|" marks. The
// text is the words joined by blanks, punctuation against the word before
// (the opening guillemet against the word after), an elided word against
// the next; a break is every "|", and every comma, semicolon, colon or
// closing mark (a closing guillemet with it) that has words after it.
Sentence parse(const std::string& line) {
  Sentence s;
  std::istringstream in(line);
  std::vector<std::string> items;
  for (std::string t; in >> t;) items.push_back(t);
  size_t letters = 0;
  bool glue = true;
  for (size_t i = 0; i < items.size(); ++i) {
    const std::string& t = items[i];
    if (t == "|") {
      s.breaks.insert(letters);
      continue;
    }
    const size_t slash = t.rfind('/');
    if (slash == std::string::npos || slash == 0) {
      // Punctuation.
      if (t == "«") {
        if (!glue) s.text += ' ';
        s.text += narrow(t);
        glue = true;
        continue;
      }
      s.text += narrow(t);
      glue = false;
      bool more = false;
      for (size_t j = i + 1; j < items.size(); ++j) more = more || items[j].find('/') != std::string::npos;
      if (closing(t) && more) s.breaks.insert(letters);
      continue;
    }
    const std::string form = narrow(t.substr(0, slash));
    if (!glue) s.text += ' ';
    s.text += form;
    glue = !form.empty() && form.back() == '\'';
    const std::string l = letters_of(form);
    s.words.push_back({l, t.substr(slash + 1), glue});
    letters += l.size();
  }
  return s;
}

std::vector<Sentence> tagged_sentences() {
  std::ifstream in(PV_ITIT61_TEST_DATA "/sentences_tagged.txt");
  EXPECT_TRUE(in);
  std::vector<Sentence> out;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') out.push_back(parse(line));
  return out;
}

struct Reading {
  std::vector<Word> words;                 // letters, category
  std::vector<std::string> phrase_letters;  // each phrase's letters
};

class SentenceFigures : public frfr61_marked::SentenceReader<program_test::ProgramOf<Italian>> {
 protected:
  Reading read(const std::string& text) {
    Reading out;
    each_sentence(text, [&] {
      const size_t before = out.words.size();
      for (uint32_t p : chart_tokens("inton_phr")) {
        std::string letters;
        for (uint32_t w : tokens_over(p, "word")) letters += letters_of(names_over(w, "inp"));
        if (!letters.empty()) out.phrase_letters.push_back(letters);
      }
      // The reader's proper names are the program's nouns and adjectives
      // of subcategory proper.
      for (uint32_t w : chart_tokens("word")) {
        std::string category = token_value(w, "word", "category");
        if (category == "nounadj" && token_value(w, "word", "subcat") == "proper") category = "noun";
        out.words.push_back({letters_of(names_over(w, "inp")), category});
      }
      return out.words.size() != before;
    });
    return out;
  }
};

std::set<size_t> breaks_of(const std::vector<std::string>& phrases) {
  std::set<size_t> out;
  size_t at = 0;
  for (size_t i = 0; i + 1 < phrases.size(); ++i) out.insert(at += phrases[i].size());
  return out;
}

// Recorded again on 2026-12-30 on the 119 sentences, after the verb stems
// were split by what the stem-and-ending test would misread: 650 of 777
// scored words with the reader's category (83.7%; 82.4% before), 34 of 44
// breaks right (77.3%; 33 of 43 before). The aims are 95% and 85%; raise
// these when the rules get better.
constexpr double kRecordedCategoryShare = 650.0 / 777;
constexpr double kRecordedBreakShare = 34.0 / 44;

// Both sides are aligned by their letters alone, as the French tables are:
// a word is right only when the program has a word over exactly the same
// letters (before the point where the two spellings part) with the same
// category; a break is the letter offset where a phrase ends and the next
// begins, and the break share is the right breaks over the table's breaks
// plus the program's breaks the table lacks.
TEST_F(SentenceFigures, CategoriesAndBreaksHoldTheirRecord) {
  const std::vector<Sentence> table = tagged_sentences();
  ASSERT_GE(table.size(), 100u);
  int words = 0, right = 0, breaks_right = 0, breaks_counted = 0;
  std::string misses;
  for (const Sentence& s : table) {
    std::string expected;
    for (const Word& w : s.words) expected += w.letters;
    EXPECT_EQ(expected, letters_of(s.text)) << s.text;
    const Reading got = read(s.text);
    std::string said;
    for (const Word& w : got.words) said += w.letters;
    size_t agree = 0;
    while (agree < expected.size() && agree < said.size() && expected[agree] == said[agree]) ++agree;
    std::set<size_t> program_starts;
    for (size_t g = 0; const Word& p : got.words) {
      program_starts.insert(g);
      g += p.letters.size();
    }
    // An elided article or preposition the program reads inside the word
    // after it (l'esame is one word whose proclitic is a morph) is scored
    // with that word, whose reading starts where the proclitic does.
    size_t at = 0, host_from = 0;
    for (const Word& w : s.words) {
      const size_t from = at;
      at += w.letters.size();
      if (!program_starts.count(from) && from != 0) {
        // host_from stays where the proclitic began.
      } else {
        host_from = from;
      }
      if (w.elided && !program_starts.count(at)) continue;
      if (w.category == "-") continue;
      std::string reading = "(not a word)";
      size_t g = 0;
      for (const Word& p : got.words) {
        if (g == host_from && g + p.letters.size() == at && at <= agree) reading = p.category;
        g += p.letters.size();
      }
      ++words;
      if (reading == w.category) ++right;
      else misses += "  " + w.letters + ": " + w.category + " read " + reading + "   (" + s.text + ")\n";
    }
    const std::set<size_t> have = breaks_of(got.phrase_letters);
    for (size_t b : s.breaks) {
      ++breaks_counted;
      if (have.count(b)) ++breaks_right;
      else misses += "  break missed at " + expected.substr(0, b) + "|   (" + s.text + ")\n";
    }
    for (size_t b : have)
      if (!s.breaks.count(b)) {
        ++breaks_counted;
        misses += "  break not wanted at " + expected.substr(0, b) + "|   (" + s.text + ")\n";
      }
  }
  const double share = words ? static_cast<double>(right) / words : 0;
  const double break_share = breaks_counted ? static_cast<double>(breaks_right) / breaks_counted : 0;
  std::printf("itit61: categories right: %d of %d words (%.1f%%); breaks right: %d of %d (%.1f%%)\n", right, words,
              100 * share, breaks_right, breaks_counted, 100 * break_share);
  std::printf("misses:\n%s", misses.c_str());
  EXPECT_GE(share, kRecordedCategoryShare - 0.01);
  EXPECT_GE(break_share, kRecordedBreakShare - 0.01);
}

}  // namespace
}  // namespace sentence_figures_test
