// The German phrase-level stress measured against hand-made tables: the
// share of phrases whose nuclear accent falls on the word a German reader
// accents, the share of words the program stresses or leaves unstressed as
// the reader does (data/phrase_stress.tsv, the report table; the dev table
// data/phrase_stress_dev.tsv is measured beside it for tuning), and the
// ordinals whose case ending is the one German gives them in their context
// (data/ordinal_contexts.tsv, and a fresh table beside it,
// data/ordinal_contexts_fresh.tsv, whose figure is printed only). Each
// sentence goes through the sentence loop the engine runs on a fresh
// instance, and its words' stress levels are
// read off the chart once the text stage has completed the sentence: the
// word level writes no phrase stress, so these are the levels the phrase
// pass leaves. The nucleus of a phrase is its rightmost word at the nuclear
// level or above, as the trace marks it.
//
// A figure that falls more than a point below the one recorded here fails
// the test. PV_DEDE61_STRESS_MISSES=1 prints the dev tables' misses (the
// tables to tune on: phrase_stress_dev.tsv, ordinal_contexts_dev.tsv);
// =report prints the report tables' too, for the one who records the
// figures.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Text/cp1252.h"
#include "tests/Engine/Languages/dede61/sentence_reader.h"

// Named after the file: the folder's tests are compiled together.
namespace phrase_stress_figures {
namespace {

using namespace dede61_sentences;
using pv::text::cp1252_code_point;
using pv::text::put_utf8;

// The figures as measured at the commit that recorded them, in percent.
// The tables are never tuned on: they only measure.
// Measured on 2026-12-29 once every rule of the phrase-level stress was
// written (the driver, the nucleus and clause-final verb rules, the
// function-word and content-word rules, the accents and the ordinals'
// case endings): 174 of 210 phrases, 956 of 1,045 words (a content word
// after the nucleus is deaccented by the program and keeps its 1 in the
// table), 30 of 44 ordinals. Before any of them: 0 phrases (no nucleus),
// 964 words, 10 ordinals (the "-e" form the text stage spells).
// Measured again on 2026-12-31 after the adverbs of manner and duration
// took a clause-final verb's accent and a particle after a noun gave the
// accent back to the noun: 177 phrases, 953 words (the words after an
// earlier nucleus are deaccented), 30 ordinals.
// Measured again on 2026-12-31 after the word categories that hid
// adverbs, quantity words and particles were mended: 180 phrases, 951
// words (a verb after a quantity word that takes its accent is
// deaccented, as is a particle after the nucleus), 30 ordinals.
// Measured again on 2026-12-31 after a feminine's final -e became a noun
// ending the ordinals' der-word test reads (with the weak masculines in
// -e among the masculines) and diesem, jedem and their kin took -en after
// them: 31 ordinals (the phrases were not measured again).
// Measured again on 2027-01-01 after the feminines no noun test reads by
// their shape were listed by their stem: 180 phrases, 951 words, 31
// ordinals (unchanged).
// Measured again on 2027-01-02 after the plurals after a der-word or an
// ein-word in -er took -en as the genitive plural they are: 180 phrases,
// 951 words, 32 ordinals.
// Measured again on 2027-01-03 after the ordinal took the noun's own -er or
// -es where no article shows the case (after an ein-word without ending,
// als, or no word before it), an adjective after it gave it its ending,
// die before a plural and a der-word in -es were read for what they are,
// and a number whose period ends the sentence became a day after der, am
// and their kin: 180 phrases, 951 words, 43 ordinals; 44 once Kapitel, a
// neuter counted in order like Buch, was among the listed neuters.
constexpr double kRecordedNucleusShare = 85.7;
constexpr double kRecordedStressShare = 91.0;
constexpr double kRecordedOrdinalShare = 100.0;
constexpr double kTolerance = 1.0;

// The level of the nuclear accent; emphasis lies above it.
constexpr int kNuclearLevel = 2;

// A phrase of a stress table: the text the program reads, its words with
// their marks ("0" unstressed, "1" stressed) as tags, and the index of the
// word that carries the nucleus.
struct Phrase {
  int line = 0;
  std::string text;
  std::vector<Word> words;
  int nucleus = -1;
};

std::vector<std::string> tab_fields(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream in(line);
  for (std::string f; std::getline(in, f, '\t');) out.push_back(f);
  return out;
}

// The sentence's words: its tokens without their punctuation.
std::vector<Word> words_of(const std::string& sentence) {
  std::vector<Word> out;
  for (const std::string& token : split_blanks(sentence)) out.push_back({core(token), ""});
  return out;
}

// Which of the words a "word" or "word#k" names (its k-th time); -1 when
// none.
int named_word(const std::vector<Word>& words, const std::string& name) {
  std::string w = name;
  int k = 1;
  if (const std::size_t hash = name.rfind('#'); hash != std::string::npos) {
    w = name.substr(0, hash);
    k = std::atoi(name.c_str() + hash + 1);
  }
  for (std::size_t i = 0; i < words.size(); ++i)
    if (words[i].text == w && --k == 0) return static_cast<int>(i);
  return -1;
}

// Reads a phrase from a table line (sentence, marks, nucleus); an empty
// answer says what is wrong with it.
std::string read_phrase(const std::string& text, Phrase* p) {
  const std::vector<std::string> f = tab_fields(text);
  if (f.size() != 3) return "not three columns";
  p->text = f[0];
  p->words = words_of(f[0]);
  const std::vector<std::string> marks = split_blanks(f[1]);
  if (marks.size() != p->words.size()) return "not one mark per word";
  for (std::size_t i = 0; i < marks.size(); ++i) {
    if (marks[i] != "0" && marks[i] != "1") return "a mark that is neither 0 nor 1";
    if (p->words[i].text.empty()) return "a token without a word";
    p->words[i].tag = marks[i];
  }
  p->nucleus = named_word(p->words, f[2]);
  if (p->nucleus < 0) return "a nucleus that is not a word of the sentence";
  if (p->words[p->nucleus].tag != "1") return "a nucleus marked unstressed";
  return "";
}

std::vector<Phrase> read_stress_table(const std::string& name) {
  std::vector<Phrase> out;
  for (const auto& [line, text] : data_lines(name)) {
    Phrase p;
    p.line = line;
    const std::string wrong = read_phrase(text, &p);
    if (!wrong.empty()) {
      ADD_FAILURE() << name << ":" << line << ": " << wrong;
      continue;
    }
    out.push_back(p);
  }
  return out;
}

// For each of the program's words whether it carries the nucleus of its
// intonation phrase: the rightmost word of the phrase at the nuclear level
// or above.
std::vector<bool> nuclei(const Reading& r) {
  std::vector<bool> out(r.levels.size(), false);
  int last = -1;
  for (std::size_t i = 0; i < r.levels.size(); ++i) {
    if (r.levels[i] >= kNuclearLevel) last = static_cast<int>(i);
    const bool phrase_ends = i + 1 == r.levels.size() || (i < r.breaks.size() && r.breaks[i]);
    if (phrase_ends && last >= 0) {
      out[last] = true;
      last = -1;
    }
  }
  return out;
}

// A Windows-1252 text as UTF-8, for printing.
std::string printable(const std::string& text) {
  std::string out;
  char buf[4];
  for (char c : text) out.append(buf, put_utf8(buf, cp1252_code_point(static_cast<unsigned char>(c))) - buf);
  return out;
}

// A Windows-1252 word in capitals (ß has none).
std::string capitals(const std::string& w) {
  std::string out;
  for (char ch : w) {
    auto c = static_cast<unsigned char>(ch);
    if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 32);
    else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) c = static_cast<unsigned char>(c - 32);
    out.push_back(static_cast<char>(c));
  }
  return out;
}

// Words with their marks, the nucleus in capitals: "ich/0 habe/0 BUCH/1".
std::string marked(const std::vector<std::string>& words, const std::vector<std::string>& marks, int nucleus) {
  std::string out;
  for (std::size_t i = 0; i < words.size(); ++i)
    out += (i == 0 ? "" : " ") + (static_cast<int>(i) == nucleus ? capitals(words[i]) : words[i]) + "/" + marks[i];
  return printable(out);
}

struct StressFigures {
  int phrases = 0, nucleus_right = 0, words = 0, words_right = 0, unaligned = 0;
};

class GermanPhraseStress : public SentenceReader {
 protected:
  // The table's phrases through the program; a phrase whose words do not
  // align with the program's counts as missed whole. A sentence the
  // program cuts into several phrases has its nucleus right when the
  // reader's word carries the nucleus of the phrase it stands in.
  StressFigures measure(const std::string& name, bool show) {
    StressFigures f;
    for (const Phrase& p : read_stress_table(name)) {
      const Reading got = read(p.text);
      ++f.phrases;
      f.words += static_cast<int>(p.words.size());
      const auto at = align(p.words, got.words);
      if (at.empty() || got.levels.size() != got.words.size()) {
        ++f.unaligned;
        std::printf("%s:%d: the program's words \"%s\" do not align with the table's; all missed\n", name.c_str(),
                    p.line, printable(joined(got.words)).c_str());
        continue;
      }
      const std::vector<bool> nucleus = nuclei(got);
      const bool nucleus_right = nucleus[at[p.nucleus].first];
      f.nucleus_right += nucleus_right ? 1 : 0;
      bool words_right = true;
      std::vector<std::string> table_marks, program_marks, words;
      int program_nucleus = -1;
      for (std::size_t i = 0; i < p.words.size(); ++i) {
        const int k = at[i].first;
        const bool stressed = got.levels[k] > 0;
        const bool right = stressed == (p.words[i].tag == "1");
        f.words_right += right ? 1 : 0;
        words_right = words_right && right;
        words.push_back(got.words[k]);
        table_marks.push_back(p.words[i].tag);
        program_marks.push_back(std::to_string(got.levels[k]));
        if (nucleus[k] && program_nucleus < 0) program_nucleus = static_cast<int>(i);
      }
      if (show && !(nucleus_right && words_right))
        std::printf("%s:%d:\n  reader  %s\n  program %s\n", name.c_str(), p.line,
                    marked(words, table_marks, p.nucleus).c_str(),
                    marked(words, program_marks, program_nucleus).c_str());
    }
    return f;
  }

  void print(const char* label, const StressFigures& f) {
    std::printf(
        "%s: nucleus on the reader's word in %d of %d phrases (%.1f%%), stressed or unstressed as the reader says in "
        "%d of %d words (%.1f%%), %d phrases not aligned\n",
        label, f.nucleus_right, f.phrases, share(f.nucleus_right, f.phrases), f.words_right, f.words,
        share(f.words_right, f.words), f.unaligned);
  }
};

const char* misses_wanted() {
  const char* v = std::getenv("PV_DEDE61_STRESS_MISSES");
  return v == nullptr ? "" : v;
}

// A table line's form: one mark per word, 0 or 1, and a nucleus that is a
// stressed word of the sentence (its k-th time with "#k"); the words are
// the tokens without their punctuation. A nucleus at emphasis is still the
// phrase's, and each phrase has its own.
TEST(GermanPhraseStressTables, LinesAndNucleiAreReadAsTheHeaderSays) {
  const struct {
    const char* line;
    const char* wrong;
    int nucleus;
  } cases[] = {
      {"Ich habe das Buch gelesen.\t0 0 0 1 1\tBuch", "", 3},
      {"Er sagt nein und nein.\t0 1 1 0 1\tnein#2", "", 4},
      {"Er kommt auch.\t0 1 1\tauch", "", 2},
      {"Er kommt auch.\t0 1\tauch", "not one mark per word", -1},
      {"Er kommt auch.\t0 1 2\tauch", "a mark that is neither 0 nor 1", -1},
      {"Er kommt auch.\t0 1 1\tnicht", "a nucleus that is not a word of the sentence", -1},
      {"Er kommt auch.\t0 1 0\tauch", "a nucleus marked unstressed", -1},
      {"Er kommt auch.\t0 1 1", "not three columns", -1},
      {"Er kommt - auch.\t0 1 0 1\tauch", "a token without a word", -1},
  };
  for (const auto& c : cases) {
    Phrase p;
    EXPECT_EQ(read_phrase(c.line, &p), c.wrong) << c.line;
    if (c.wrong[0] == '\0') {
      EXPECT_EQ(p.nucleus, c.nucleus) << c.line;
    }
  }

  Reading r;
  r.levels = {0, 2, 1, 3, 0, 1, 2, 1, 0};
  r.breaks = {false, false, false, true, false, false, true, false};
  EXPECT_EQ(nuclei(r), (std::vector<bool>{false, false, false, true, false, false, true, false, false}));
}

TEST_F(GermanPhraseStress, NucleusAndWordStressAgainstTheReadersTable) {
  const std::string wanted = misses_wanted();
  const StressFigures dev = measure("phrase_stress_dev.tsv", !wanted.empty() && wanted != "0");
  print("phrase stress, dev table", dev);
  const StressFigures f = measure("phrase_stress.tsv", wanted == "report");
  ASSERT_GE(f.phrases, 150);
  print("phrase stress", f);
  std::printf("  recorded: nucleus %.1f%%, words %.1f%%\n", kRecordedNucleusShare, kRecordedStressShare);
  EXPECT_GE(share(f.nucleus_right, f.phrases), kRecordedNucleusShare - kTolerance);
  EXPECT_GE(share(f.words_right, f.words), kRecordedStressShare - kTolerance);
}

// An ordinal table's contexts through the program: how many of them get
// the word the table gives (misses printed when asked).
struct OrdinalFigures {
  int right = 0, all = 0;
};

class GermanOrdinals : public SentenceReader {
 protected:
  OrdinalFigures measure(const std::string& name, bool show) {
    OrdinalFigures out;
    for (const auto& [line, text] : data_lines(name)) {
      const std::vector<std::string> f = tab_fields(text);
      const std::vector<Word> words = f.size() == 3 ? words_of(f[0]) : std::vector<Word>{};
      const int ordinal = f.size() == 3 ? named_word(words, f[1]) : -1;
      if (ordinal < 0 || !has_digit(words[ordinal].text)) {
        ADD_FAILURE() << name << ":" << line << ": not a sentence, an ordinal of it and its word";
        continue;
      }
      ++out.all;
      const Reading got = read(f[0]);
      const auto at = align(words, got.words);
      std::string spelt;
      if (!at.empty())
        for (int k = at[ordinal].first; k < at[ordinal].second; ++k) spelt += got.words[k];
      if (spelt == lowered(f[2])) {
        ++out.right;
        continue;
      }
      if (show)
        std::printf("%s:%d: %s: %s for %s, the program's words \"%s\"\n", name.c_str(), line,
                    printable(f[0]).c_str(), printable(f[2]).c_str(), f[1].c_str(),
                    printable(joined(got.words)).c_str());
    }
    return out;
  }
};

TEST_F(GermanOrdinals, OrdinalsTakeTheEndingOfTheirContext) {
  const std::string wanted = misses_wanted();
  const OrdinalFigures dev = measure("ordinal_contexts_dev.tsv", !wanted.empty() && wanted != "0");
  std::printf("ordinal endings, dev table: %d of %d contexts right (%.1f%%)\n", dev.right, dev.all,
              share(dev.right, dev.all));
  for (const char* name : {"ordinal_contexts_dev2.tsv", "ordinal_contexts_dev3.tsv", "ordinal_contexts_dev4.tsv",
                           "ordinal_contexts_dev5.tsv"}) {
    const OrdinalFigures more = measure(name, !wanted.empty() && wanted != "0");
    std::printf("ordinal endings, %s: %d of %d contexts right (%.1f%%)\n", name, more.right, more.all,
                share(more.right, more.all));
  }
  const OrdinalFigures f = measure("ordinal_contexts.tsv", wanted == "report");
  ASSERT_GE(f.all, 40);
  const double measured = share(f.right, f.all);
  std::printf("ordinal endings: %d of %d contexts right (%.1f%%; recorded %.1f%%)\n", f.right, f.all, measured,
              kRecordedOrdinalShare);
  EXPECT_GE(measured, kRecordedOrdinalShare - kTolerance);

  // A second reported table, written later and apart from the word sets:
  // its figure is printed for the record and holds nothing back.
  const OrdinalFigures fresh = measure("ordinal_contexts_fresh.tsv", wanted == "report");
  ASSERT_GE(fresh.all, 45);
  std::printf("ordinal endings, fresh table: %d of %d contexts right (%.1f%%)\n", fresh.right, fresh.all,
              share(fresh.right, fresh.all));
}

// Words whose category their letters hid, through the whole program: a
// quantity word before a clause-final verb takes its accent, and a
// particle left at the phrase's end gives it back to the noun before it.
TEST_F(GermanPhraseStress, QuantityWordsAndParticlesLeadTheNucleusWhereTheyShould) {
  const struct {
    const char* text;
    const char* nucleus;
  } cases[] = {
      {"Sie haben viel gelacht.", "viel"},
      {"Er hat wenig geschlafen.", "wenig"},
      {"Wir nehmen an dem Treffen teil.", "treffen"},
      {"Das Konzert findet im Park statt.", "park"},
  };
  for (const auto& c : cases) {
    const Reading got = read(c.text);
    const std::vector<bool> nucleus = nuclei(got);
    std::string on;
    for (std::size_t i = 0; i < got.words.size(); ++i)
      if (nucleus[i]) on += (on.empty() ? "" : " ") + got.words[i];
    EXPECT_EQ(on, c.nucleus) << c.text;
  }
}

// Where the nucleus falls in the phrases of the project's test paragraph:
// printed, one phrase a line, its nucleus in capitals (nothing to compare
// it with but a reader's ear).
TEST_F(GermanPhraseStress, TheTestParagraphsNuclei) {
  std::string paragraph;
  for (const auto& [line, text] : data_lines("phrase_stress_paragraph.txt")) paragraph += text + " ";
  const Reading got = read(paragraph);
  ASSERT_FALSE(got.words.empty());
  ASSERT_EQ(got.levels.size(), got.words.size());
  const std::vector<bool> nucleus = nuclei(got);
  std::string phrase;
  for (std::size_t i = 0; i < got.words.size(); ++i) {
    phrase += (phrase.empty() ? "" : " ") + (nucleus[i] ? capitals(got.words[i]) : got.words[i]);
    if (i + 1 == got.words.size() || got.breaks[i]) {
      std::printf("paragraph | %s\n", printable(phrase).c_str());
      phrase.clear();
    }
  }
}

}  // namespace
}  // namespace phrase_stress_figures
