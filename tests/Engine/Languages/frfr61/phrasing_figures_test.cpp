// How close the French phrasing comes to a reader's: the intonation-phrase
// breaks, the phrase types and question kinds, and the words' stress
// classes with the accentual-phrase boundaries they imply, measured on the
// hand-marked sentences of data/phrases_marked.txt read through the
// sentence loop. The reported figures are printed without their misses;
// PV_FRFR61_PHRASING_TUNING=PATH measures another table of the same form
// (the tuning table, data/phrases_tuning.txt) and prints each break, type,
// stress class and accentual-phrase boundary it misses.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/marked_text.h"

namespace phrasing_figures_test {
namespace {

using French = program_test::Of<0x30000>;
using frfr61_marked::letters_of;
using frfr61_marked::narrow;
using frfr61_marked::same_letter;

struct Word {
  std::string letters;
  char cls = 0;  // 's' stressed, 'u' unstressed, 'd' destressed; 0 unmarked
};
struct Phrase {
  std::string type, letters;
};
struct Sentence {
  std::string text;
  std::vector<Phrase> phrases;
  std::vector<Word> words;  // only on the stress-marked sentences
};

std::vector<Sentence> marked_sentences(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  std::vector<Sentence> out;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    if (line[0] != ' ') {
      out.push_back({narrow(line), {}, {}});
      continue;
    }
    EXPECT_FALSE(out.empty()) << line;
    if (out.empty()) continue;
    std::istringstream fields(narrow(line));
    std::string head, item;
    fields >> head;
    if (head == "=") {
      while (fields >> item) {
        const size_t slash = item.rfind('/');
        EXPECT_TRUE(slash != std::string::npos && slash + 2 == item.size()) << item;
        if (slash == std::string::npos || slash + 2 != item.size()) continue;
        out.back().words.push_back({letters_of(item.substr(0, slash)), item[slash + 1]});
      }
    } else {
      Phrase p{head, ""};
      while (fields >> item) p.letters += letters_of(item);
      out.back().phrases.push_back(p);
    }
  }
  return out;
}

struct Reading {
  std::vector<Phrase> phrases;
  std::vector<std::pair<std::string, char>> words;  // letters, stress class
  std::vector<bool> heads;  // per word: it heads an accentual phrase
};

// How a table files the finite forms of être and avoir (est, sont, ai,
// ont...) when they have lost their accent. The reported table hears them
// as function words: it marks 19 of its 20 u, whatever their use
// (auxiliary, copula, c'est, il est à, tu as raison), the one d being the
// étions of nous étions contents, as the program's own category dictionary
// and auxiliary sets leave the common forms unstressed at tagging, like
// its function words. The tuning tables were written to their own header,
// which makes an auxiliary or copula before its participle or attribute a
// destressed content word, d. The program marks these forms the same way
// in every use (category verb, cat2 be or hav, cat3 infl), so a table is
// read by its own convention; no rule moves such a word between u and d,
// both being below level 1.
enum class FiniteAuxiliaries { function_words, content_words };

// A word's stress class as the table means it. The program's level says
// only whether the word keeps its accent (1 and above); below that, 0 and
// -1 are both where tagging leaves a function word and where the phrase
// rules put a content word that leans on its neighbour (a title or a
// clitic-like verb goes to -1, most others to 0). So a word that has lost
// its accent is destressed when its category is a content word's, and
// unstressed when it is a function word's (or a finite form of être or
// avoir, on a table that files those with the function words). The
// participle été and the infinitives être and avoir stay content words:
// no reported word is one, and they are stressed at tagging. que and qu'
// are function words in every reading (every table marks each one u), and
// the program keeps their cat3 que in every reading too; a question que
// that opens its phrase is read as a wh adverb only so that the phrase
// rules treat it as a question word, which is no content word's class.
char stress_class(int level, const std::string& category, const std::string& cat2, const std::string& cat3,
                  FiniteAuxiliaries auxiliaries) {
  if (level >= 1) return 's';
  if (cat3 == "que") return 'u';
  if (auxiliaries == FiniteAuxiliaries::function_words && category == "verb" && (cat2 == "be" || cat2 == "hav") &&
      cat3 == "infl")
    return 'u';
  static const std::set<std::string> content = {"verb",    "nounadj",  "adv",       "adj_adv",
                                                 "noun_adv", "noun_verb", "undef", "interj"};
  return content.count(category) ? 'd' : 'u';
}

// The six shares the table measures.
struct Shares {
  double breaks = 0, types = 0, questions = 0, stress = 0, accented = 0, accentual = 0;
};

template <class Program>
class PhrasingFiguresOf : public frfr61_marked::SentenceReader<program_test::ProgramOf<Program>> {
 protected:
  // The phrases and words of every sentence of the text, the words'
  // classes read by the table's convention.
  Reading read(const std::string& text, FiniteAuxiliaries auxiliaries) {
    Reading out;
    this->each_sentence(text, [&] {
      const size_t before = out.words.size();
      for (uint32_t p : this->chart_tokens("inton_phr")) {
        Phrase phrase{this->token_value(p, "inton_phr", "type"), ""};
        for (uint32_t w : this->tokens_over(p, "word")) phrase.letters += letters_of(this->names_over(w, "inp"));
        if (!phrase.letters.empty()) out.phrases.push_back(phrase);
      }
      for (uint32_t w : this->chart_tokens("word")) {
        const int level = this->token_field(w, "word", "stress_level");
        out.words.push_back({letters_of(this->names_over(w, "inp")),
                             stress_class(level, this->token_value(w, "word", "category"),
                                          this->token_value(w, "word", "cat2"), this->token_value(w, "word", "cat3"),
                                          auxiliaries)});
        // The accent pass cuts a phrase into accentual phrases, each a
        // stressed head with the unstressed words before it, and marks
        // every word of one with its position.
        out.heads.push_back(level >= 1 && this->token_value(w, "word", "accpos") != "no_accp");
      }
      return out.words.size() != before;
    });
    return out;
  }

  // A table's shares, printed (with the misses when asked).
  Shares shares(const char* program, const std::string& path, FiniteAuxiliaries auxiliaries, bool print_misses);
  // The tuning table named by the environment, measured with its misses.
  void tuning(const char* program) {
    const char* path = std::getenv("PV_FRFR61_PHRASING_TUNING");
    if (path == nullptr || *path == 0) GTEST_SKIP() << "PV_FRFR61_PHRASING_TUNING names no table";
    shares(program, path, FiniteAuxiliaries::content_words, true);
  }
};
using FrenchPhrasingFigures = PhrasingFiguresOf<French>;
// The Canadian program over the same table: French's phrasing, with its
// own destressing and accents.
using CanadianPhrasingFigures = PhrasingFiguresOf<program_test::Of<0x30001>>;

// The letter offsets where one phrase ends and the next begins.
std::set<size_t> breaks_of(const std::vector<Phrase>& phrases) {
  std::set<size_t> out;
  size_t at = 0;
  for (size_t i = 0; i + 1 < phrases.size(); ++i) out.insert(at += phrases[i].letters.size());
  return out;
}

bool question(const std::string& type) { return type == "?" || type == "wh?" || type == "alt?"; }

// The type of the program phrase that holds the table phrase's last
// letter (the table's phrases end at `end`), or "(no phrase)" when the
// program's letters up to there are not the table's. The letters are
// compared as the word alignment compares them (the program writes î as
// i), so a sentence with a dîner or a plaît has its types judged too.
std::string type_ending_at(const std::vector<Phrase>& got, const std::string& said, const std::string& expected,
                           size_t end) {
  if (end > said.size() || end > expected.size()) return "(no phrase)";
  for (size_t i = 0; i < end; ++i)
    if (!same_letter(expected[i], said[i])) return "(no phrase)";
  size_t at = 0;
  for (const Phrase& g : got) {
    if (end > at && end <= at + g.letters.size()) return g.type;
    at += g.letters.size();
  }
  return "(no phrase)";
}

// Recorded on 2026-12-30 on the 138 sentences (58 of them stress-marked):
// 33 of 46 breaks right (71.7%), 167 of 179 phrase types (93.3%), 20 of
// 22 question kinds (90.9%), 140 of 317 words' stress classes (44.2%),
// 298 of 317 words stressed or not as the table has them (94.0%). The
// stress classes were then read from the level alone (0 unstressed, -1
// destressed), which counted nearly every function word, left at -1 by
// tagging, as destressed. Measured again on 2026-12-31 with the classes
// read as stress_class reads them, the rules unchanged: 34 of 45 breaks
// (75.6%), 168 of 179 phrase types (93.9%), 20 of 22 question kinds,
// 279 of 317 stress classes (88.0%), 299 of 317 stressed or not (94.3%).
// Measured again at the end of the second phrasing round (more verbs of
// saying, tags, forms of address and titles, literals that match the
// text's elided words, phrase types judged with î read as i): the same
// figures.
// Measured again at the end of the third round (quand read as a question
// word, more verbs of saying): 33 of 44 breaks (75.0%), 168 of 179 phrase
// types (93.9%), 21 of 22 question kinds (95.5%), 279 of 317 stress
// classes (88.0%), 299 of 317 stressed or not (94.3%).
// Measured again at the end of the fifth round (the verbs of saying that
// a narration puts after a quotation read as finite verbs, so that the
// clause they open is a reporting phrase): the same figures.
// Measured again at the end of the sixth round (nous and vous disjunctive
// in the category dictionary): the same figures.
// Measured again at the end of the seventh round (qui and dont plain
// relative pronouns, no relative determiners; nouns shaped like
// participles no participles): the same figures.
// Measured again at the end of the ninth round (route a listed noun, nouns
// shaped like participles read as nouns, bien que after a noun taking the
// relative-pronoun rule's weaker break): the same figures.
// Measured again after the tenth tuning table's round (jusqu' a pickup
// word; the t of an inversion an unstressed particle): the same figures.
// The accentual-phrase boundaries, first measured on 2027-01-03: 72 of 88
// (81.8%). The table marks no accentual phrase, but its stress classes
// give them: an accentual phrase is a stressed word with the unstressed
// words before it, so one ends after each word the table hears stressed.
// Measured again on 2027-01-03 with the time adverbs read as such (demain,
// aujourd'hui and bientôt in the set of time adverbs; hier and maintenant
// in the category dictionary) and est an auxiliary form before a
// participle: 282 of 317 stress classes (89.0%), 302 of 317 stressed or
// not (95.3%), 74 of 88 accentual-phrase boundaries (84.1%); the breaks
// and types as before.
// The breaks' record stood at 34 of 45 after the third round had measured
// 33 of 44: that round's categories read two words better (partis the
// participle after sont, simples no longer a verb after semblent), which took
// away a break the table wants (en vacances | au bord de la mer), made only
// because partis was read as an adjective, and one it does not (ces
// solutions semblent | simples); 75.0% is inside the record's margin, so
// the record was never brought to the figure. It holds the figure now.
// Measured again on 2027-01-03 with hier and maintenant in the Canadian
// category dictionary and l'est the compass point when its l' opens the
// phrase: the same figures.
// Measured again on 2027-01-03 with cependant, pourtant, toutefois and
// néanmoins stressed adverbs (a fronted one was a subordinator said
// without its stress) and the -iter verbs' -ité participles no nouns: 283
// of 317 stress classes (89.3%), 303 of 317 stressed or not (95.6%); the
// breaks, types and accentual-phrase boundaries as before.
// Measured again on 2027-01-03 with the reported table's finite forms of
// être and avoir read as it files them, with the function words (see
// FiniteAuxiliaries; the rules unchanged, the tuning tables read as
// before): 301 of 317 stress classes (95.0%), 19 words won (est 13 times,
// sont, suis, es, ai, as and ont) and one lost (étions, which the table
// marks d); the breaks, types, stressed or not and accentual-phrase
// boundaries as before.
// Measured again on 2027-01-03 with ça, cela and ceci unstressed where
// they open their phrase before more words (tuned on the tuning tables,
// where four subject ones were read stressed): 302 of 317 stress
// classes (95.3%), 304 of 317 stressed or not (95.9%), 74 of 87
// accentual-phrase boundaries (85.1%); the breaks and types as before.
// Measured again on 2027-01-03 with que and qu' read as function words
// in every reading (the rules unchanged; six tuning-table words won, none
// lost): 303 of 317 stress classes (95.6%), the rest as before.
// The aims are 85% for the breaks, 95% for the phrase types and the
// question kinds, 90% for the stress classes, 80% for the accentual-phrase
// boundaries; raise these when the rules get better.
constexpr double kRecordedAccentualShare = 74.0 / 87;
constexpr double kRecordedBreakShare = 33.0 / 44;
constexpr double kRecordedTypeShare = 168.0 / 179;
constexpr double kRecordedQuestionShare = 21.0 / 22;
constexpr double kRecordedStressShare = 303.0 / 317;
constexpr double kRecordedAccentedShare = 304.0 / 317;

// Both sides are aligned by their letters alone: the words of the table
// and of the program are each laid end to end as one string of lower-case
// letters (apostrophes, hyphens and signs dropped), and a break is the
// letter offset where a phrase ends and the next begins (the end of a
// sentence cut at a semicolon is a break too; the end of the text is not).
// - Breaks: a table break is right when the program breaks at the same
//   offset; the share is the right breaks over the table's breaks plus the
//   program's breaks the table does not have, so a break missed and one
//   put where a reader makes none both count against it.
// - Types: each table phrase is judged by the program phrase that holds its
//   last letter, so that a type is judged apart from the break before it,
//   when the two sides' letters agree up to there (î and i alike, as for
//   the words); the question kinds are the same count over the table's ?,
//   wh? and alt? phrases.
// - Accentual phrases: on the stress-marked sentences, a boundary is the
//   letter offset after a head, the table's heads being its stressed words
//   and the program's the stressed words the accent pass marked; offsets
//   where either side ends an intonation phrase belong to the breaks and
//   are left out, and the share counts misses and extras as the breaks'.
// - Stress: a marked word counts as right only when the program has a word
//   over exactly the same letters (a form read as one word where the table
//   has two is wrong) in the same class (stress_class: 1 and above
//   stressed; below 1, a content word destressed and a function word
//   unstressed, que and qu' function words, the finite forms of être and
//   avoir filed as the table files them).
template <class Program>
Shares PhrasingFiguresOf<Program>::shares(const char* program, const std::string& path,
                                          FiniteAuxiliaries auxiliaries, bool print_misses) {
  const std::vector<Sentence> table = marked_sentences(path);
  EXPECT_FALSE(table.empty()) << path;
  if (table.empty()) return {};
  int breaks_right = 0, breaks_counted = 0, types = 0, types_right = 0, questions = 0, questions_right = 0;
  int words = 0, words_right = 0, accented_right = 0, marked = 0;
  int accentual_right = 0, accentual_counted = 0;
  std::string misses;
  // Boundaries the table wants against those the program made, at letter
  // offsets: each wanted one counts, right or missed, and so does each one
  // made that is not wanted; missed ones are shown on the table's letters,
  // unwanted ones on the letters they were made on.
  auto tally = [&](const std::set<size_t>& want, const std::set<size_t>& have, int& right, int& counted,
                   const char* what, const std::string& wanted_letters, const std::string& made_letters,
                   const std::string& text) {
    for (size_t b : want) {
      ++counted;
      if (have.count(b)) ++right;
      else misses += std::string("  ") + what + " missed at " + wanted_letters.substr(0, b) + "|   (" + text + ")\n";
    }
    for (size_t b : have)
      if (!want.count(b)) {
        ++counted;
        misses += std::string("  ") + what + " not wanted at " + made_letters.substr(0, b) + "|   (" + text + ")\n";
      }
  };
  for (const Sentence& s : table) {
    std::string expected;
    for (const Phrase& p : s.phrases) expected += p.letters;
    EXPECT_EQ(expected, letters_of(s.text)) << "the table's phrases do not spell " << s.text;
    if (!s.words.empty()) {
      ++marked;
      std::string marked_letters;
      for (const Word& w : s.words) marked_letters += w.letters;
      EXPECT_EQ(marked_letters, expected) << "the stress line does not spell " << s.text;
    }
    const Reading got = read(s.text, auxiliaries);
    std::string said;
    for (const Phrase& p : got.phrases) said += p.letters;
    std::string said_words;
    for (const auto& w : got.words) said_words += w.first;
    size_t agree = 0;
    while (agree < expected.size() && agree < said_words.size() && same_letter(expected[agree], said_words[agree])) ++agree;

    const std::set<size_t> want = breaks_of(s.phrases), have = breaks_of(got.phrases);
    tally(want, have, breaks_right, breaks_counted, "break", expected, said, s.text);

    size_t end = 0;
    for (const Phrase& p : s.phrases) {
      end += p.letters.size();
      const std::string type = type_ending_at(got.phrases, said, expected, end);
      const bool ok = type == p.type;
      ++types;
      types_right += ok;
      if (question(p.type)) {
        ++questions;
        questions_right += ok;
      }
      if (!ok) misses += "  type " + p.type + " read " + type + ": " + p.letters + "   (" + s.text + ")\n";
    }

    size_t from = 0;
    for (const Word& w : s.words) {
      const size_t to = from + w.letters.size();
      char cls = '-';
      size_t g = 0;
      for (const auto& p : got.words) {
        if (g == from && g + p.first.size() == to && to <= agree) cls = p.second;
        g += p.first.size();
      }
      ++words;
      words_right += cls == w.cls;
      accented_right += (cls == 's') == (w.cls == 's') && cls != '-';
      if (cls != w.cls)
        misses += std::string("  stress ") + w.cls + " read " + cls + ": " + w.letters + "   (" + s.text + ")\n";
      from = to;
    }

    // Accentual-phrase boundaries inside the intonation phrases: on the
    // table's side after each stressed word, on the program's after each
    // head the accent pass cut. Offsets where either side breaks the
    // intonation phrase, and the sentence's end, are the breaks' count and
    // left out here.
    if (!s.words.empty()) {
      std::set<size_t> skip = want;
      skip.insert(have.begin(), have.end());
      skip.insert(expected.size());
      std::set<size_t> want_ap, have_ap;
      size_t at = 0;
      for (const Word& w : s.words)
        if ((at += w.letters.size()) <= agree && w.cls == 's' && !skip.count(at)) want_ap.insert(at);
      at = 0;
      for (size_t i = 0; i < got.words.size(); ++i)
        if ((at += got.words[i].first.size()) <= agree && got.heads[i] && !skip.count(at)) have_ap.insert(at);
      tally(want_ap, have_ap, accentual_right, accentual_counted, "accentual phrase", expected, expected, s.text);
    }
  }
  if (!print_misses) {
    EXPECT_GE(marked, 50);
  }
  const double break_share = breaks_counted ? static_cast<double>(breaks_right) / breaks_counted : 1.0;
  const double type_share = static_cast<double>(types_right) / types;
  const double question_share = static_cast<double>(questions_right) / questions;
  const double stress_share = static_cast<double>(words_right) / words;
  const double accented_share = static_cast<double>(accented_right) / words;
  const double accentual_share =
      accentual_counted ? static_cast<double>(accentual_right) / accentual_counted : 1.0;
  std::printf("%s: breaks right: %d of %d (%.1f%%)\n", program, breaks_right, breaks_counted, 100 * break_share);
  std::printf("phrase types right: %d of %d (%.1f%%); question kinds %d of %d (%.1f%%)\n", types_right, types,
              100 * type_share, questions_right, questions, 100 * question_share);
  std::printf("stress classes right: %d of %d words (%.1f%%)\n", words_right, words, 100 * stress_share);
  std::printf("stressed or not right: %d of %d words (%.1f%%)\n", accented_right, words, 100 * accented_share);
  std::printf("accentual-phrase boundaries right: %d of %d (%.1f%%)\n", accentual_right, accentual_counted,
              100 * accentual_share);
  if (print_misses) std::printf("misses:\n%s", misses.c_str());
  return {break_share, type_share, question_share, stress_share, accented_share, accentual_share};
}

// A table phrase is judged by the program phrase that holds its last
// letter, the two sides' letters alike up to there (î and i alike).
TEST(PhrasingFiguresAlignment, ATypeIsJudgedByThePhraseHoldingTheLastLetter) {
  const std::string table = narrow("aprèsledînernousregardons");
  const std::string said = narrow("aprèsledinernousregardons");
  const std::vector<Phrase> got = {{",", narrow("aprèsledi")}, {".", narrow("nernousregardons")}};
  const struct {
    size_t end;
    const char* type;
  } rows[] = {{9, ","}, {12, "."}, {25, "."}, {26, "(no phrase)"}};
  for (const auto& row : rows) EXPECT_EQ(type_ending_at(got, said, table, row.end), row.type) << row.end;
  // Letters that differ otherwise leave the phrase unjudged.
  EXPECT_EQ(type_ending_at(got, narrow("aprèslediner"), narrow("aprèsladiner"), 12), "(no phrase)");
}

// Each share at least the French record less a point.
void holds_the_french_record(const Shares& got) {
  EXPECT_GE(got.breaks, kRecordedBreakShare - 0.01);
  EXPECT_GE(got.types, kRecordedTypeShare - 0.01);
  EXPECT_GE(got.questions, kRecordedQuestionShare - 0.01);
  EXPECT_GE(got.stress, kRecordedStressShare - 0.01);
  EXPECT_GE(got.accented, kRecordedAccentedShare - 0.01);
  EXPECT_GE(got.accentual, kRecordedAccentualShare - 0.01);
}

TEST_F(FrenchPhrasingFigures, SharesOfRightBreaksTypesAndStressHoldTheirRecord) {
  EXPECT_GE(marked_sentences(PV_FRFR61_PHRASES_MARKED).size(), 100u);
  holds_the_french_record(shares("frfr61", PV_FRFR61_PHRASES_MARKED, FiniteAuxiliaries::function_words, false));
}

// The Canadian program on the same table: its aim is the French figures
// within a point, so it is held to the French record.
TEST_F(CanadianPhrasingFigures, SharesOfRightBreaksTypesAndStressHoldTheFrenchRecord) {
  holds_the_french_record(shares("frca61", PV_FRFR61_PHRASES_MARKED, FiniteAuxiliaries::function_words, false));
}

TEST_F(FrenchPhrasingFigures, TuningTableIsMeasuredWithItsMisses) { tuning("frfr61"); }
TEST_F(CanadianPhrasingFigures, TuningTableIsMeasuredWithItsMisses) { tuning("frca61"); }

}  // namespace
}  // namespace phrasing_figures_test
