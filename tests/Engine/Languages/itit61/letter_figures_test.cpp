// The Italian word stage's figures on the hand-checked hold-out words
// (data/letters_handchecked.tsv, judged before any letter rule ran): the
// stressed syllable, the stressed e or o, each s and each z, with the word
// stage's dictionaries emptied and the held-out words masked out of them.
// A figure a point worse than data/letter_figures.txt fails;
// PV_ITIT61_LETTER_RECORD=1 writes the figures instead of holding them,
// PV_ITIT61_LETTER_MISSES=1 prints what each word got wrong. The same
// measuring, with the agreement with a pronouncing list, is the letter
// bench's (bench/itit61_letters/).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Languages/itit61/itit61_program.h"
#include "tests/Engine/Languages/itit61/letter_figures.h"

namespace letter_figures_test {
namespace {

const std::string kData = PV_ITIT61_TEST_DATA;

using itit61_letters::Phones;
using word_lists::env_on;
using word_lists::joined;

Phones split(const char* s) {
  Phones out;
  std::istringstream in(s);
  for (std::string p; in >> p;) out.push_back(p);
  return out;
}

std::string cp1252(const char* utf8) {
  std::string out, error;
  EXPECT_TRUE(pv::text::narrow_to_cp1252(utf8, std::strlen(utf8), "test", &out, &error)) << error;
  return out;
}

const itit61_letters::Mapping& mapping() {
  return word_lists::loaded_mapping<itit61_letters::Mapping>(kData + "/word_ipa_mapping.txt");
}

// A reader's IPA as the program's phones: affricates and the doubled ones
// a length mark writes, the trill, the glide an unstressed u before a
// vowel is, the velar nasal a reader writes n, the stress mark before its
// vowel and none in a word of one vowel.
TEST(LetterMeasure, ReadsAReadersIpaAsThePhones) {
  const struct {
    const char* ipa;
    const char* phones;
  } cases[] = {
      {"kˈaza", "k ' a z a"},       {"pˈatsːo", "p ' a T T o"},        {"mˈɛdzːo", "m ' E D D o"},
      {"rˈadʒːo", "r ' a J J o"},   {"tˈɛrɾa", "t ' E R a"},           {"bʊˈɔno", "b w ' c n o"},
      {"ɲˈokːɪ", "N ' o k k i"},    {"kˈaːza", "k ' a z a"},           {"fˈiʎo", "f ' i L o"},
      {"ˈakːwa", "' a k k w a"},    {"sˈo", "s o"},                    {"statsiˈone", "s t a T i ' o n e"},
      {"bjˈanka", "b y ' a G k a"}, {"bjˈaŋka", "b y ' a G k a"},
  };
  for (const auto& c : cases) {
    Phones got;
    std::string bad;
    ASSERT_TRUE(mapping().read(c.ipa, &got, &bad)) << c.ipa << " [" << bad << "]";
    EXPECT_EQ(joined(got), c.phones) << c.ipa;
  }
  Phones got;
  std::string bad;
  EXPECT_FALSE(mapping().read("hˈarem", &got, &bad));
  EXPECT_EQ(bad, "h");
}

// Folded, the pairs a reader may say either way are one and stress goes.
TEST(LetterMeasure, FoldsThePairsAndTheStress) {
  EXPECT_EQ(joined(itit61_letters::folded(split("' E c z D y w R"))), "e o s T i u R");
}

// The stressed syllable of a hand-checked form, counted from the end: an
// i or u beside a vowel is a glide, a lone one between consonants a
// syllable; a form without exactly one capital is refused.
TEST(LetterMeasure, TheWrittenStressCountsFromTheEnd) {
  const struct {
    const char* form;
    int from_end;
  } cases[] = {
      {"trattEggiano", 3}, {"giOie", 2}, {"digrignerÒ", 1}, {"mEscolano", 4}, {"distinguerEi", 1},
      {"guaIte", 2},       {"reAle", 2}, {"sUd", 1},        {"mormorIo", 2},  {"altImetri", 3},
      {"parola", 0},       {"PArola", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(itit61_letters::syllable_from_end(cp1252(c.form)), c.from_end) << c.form;
}

itit61_letters::Reading reading(const std::vector<std::pair<const char*, int>>& phones, std::vector<int> syllables,
                                std::set<int> geminate = {}) {
  itit61_letters::Reading r;
  for (std::size_t k = 0; k < phones.size(); ++k)
    r.phones.push_back({phones[k].first, phones[k].second, geminate.count(static_cast<int>(k)) != 0, ""});
  r.syllables = std::move(syllables);
  return r;
}

// One word scored against its judgement: the stress by its vowel's
// syllable from the end (a diphthong the reading splits still one
// syllable), the judged e or o, each s and each z in order (a doubled s
// left out, a doubled z one z).
TEST(LetterMeasure, ScoresAReadingAgainstItsJudgement) {
  itit61_letters::Checked c;
  c.from_end = 2;
  c.eo = 'E';
  c.s = {"s"};
  c.z = {"ts"};
  // s o m . m E T . T a: stressed on the E, the second syllable from the
  // end.
  const auto right = reading({{"s", 0}, {"o", 0}, {"m", 0}, {"m", 1}, {"E", 1}, {"T", 1}, {"T", 2}, {"a", 2}}, {0, 1, 0});
  itit61_letters::HandTally t;
  std::string miss;
  t.add(c, right, &miss);
  EXPECT_EQ(miss, "");
  EXPECT_EQ(t.stress_right + t.eo_right + t.s_right + t.z_right, 4);

  // Stressed on the last syllable, the E closed, a doubled s (two geminate
  // phones) and a voiced s after the judged s, the z voiced.
  const auto wrong = reading({{"s", 0}, {"o", 0}, {"m", 0}, {"e", 1}, {"s", 1}, {"s", 2}, {"z", 2}, {"D", 2}, {"a", 2}},
                             {0, 0, 1}, {4, 5});
  t = {};
  t.add(c, wrong, &miss);
  EXPECT_EQ(t.stress + t.eo + t.s + t.z, 4);
  EXPECT_EQ(t.stress_right + t.eo_right + t.s_right + t.z_right, 0);
  EXPECT_EQ(miss, " stress 1 for 2 vowel e for E s s z for s z dz for ts");

  // A final diphthong the reading splits: i.n.t.r.i.g.a.i stressed on
  // the a is the judged last syllable.
  c = {};
  c.from_end = 1;
  t = {};
  t.add(c, reading({{"i", 0}, {"n", 0}, {"t", 1}, {"r", 1}, {"i", 1}, {"g", 2}, {"a", 2}, {"i", 3}}, {0, 0, 1, 0}),
        &miss);
  EXPECT_EQ(miss, "");

  // No syllable above 0 is no stress; doubtful items are not counted.
  c.s_known = false;
  c.eo = '?';
  c.z = {"ts"};
  t = {};
  t.add(c, reading({{"a", 0}, {"T", 1}, {"T", 1}, {"a", 1}}, {0, 0}), &miss);
  EXPECT_EQ(t.stress_right, 0);
  EXPECT_EQ(t.eo + t.s, 0);
  EXPECT_EQ(t.z_right, 1);
}

// The reading's phones for a list: the stress mark before the first vowel
// of the stressed syllable, none in a word of one vowel, a doubled
// affricate spelled as a reader's IPA spells it.
TEST(LetterMeasure, MarksTheStressedVowelOfAReading) {
  EXPECT_EQ(joined(itit61_letters::phones_of(reading({{"k", 0}, {"a", 0}, {"z", 1}, {"a", 1}}, {1, 0}))),
            "k ' a z a");
  EXPECT_EQ(joined(itit61_letters::phones_of(reading({{"s", 0}, {"o", 0}}, {1}))), "s o");
  EXPECT_EQ(joined(itit61_letters::phones_of(reading({{"k", 0}, {"a", 0}, {"z", 1}, {"a", 1}}, {0, 0}))), "k a z a");
  // A doubled affricate as the reader's length mark writes it.
  EXPECT_EQ(joined(itit61_letters::phones_of(reading({{"p", 0}, {"a", 0}, {"t", 0}, {"T", 1}, {"o", 1}}, {1, 0}))),
            "p ' a T T o");
}

std::set<std::string> held_out() { return word_readings::words_of(kData + "/letters_holdout.tsv"); }

// The hand-checked list: 400 well-formed words of the hold-out, the
// doubtful ones named at its end.
TEST(LetterFigures, TheHandCheckedWordsAreHeldOutWords) {
  const std::set<std::string> held = held_out();
  EXPECT_GE(held.size(), 2000u);
  int doubtful = 0;
  std::vector<std::string> bad;
  const auto checked = itit61_letters::read_checked(kData + "/letters_handchecked.tsv", &doubtful, &bad);
  word_readings::expect_checked_held_out(checked, bad, doubtful, held, 400);
}

TEST(LetterFigures, TheHandCheckedWordsDoNotWorsen) {
  int doubtful = 0;
  std::vector<std::string> bad;
  const auto checked = itit61_letters::read_checked(kData + "/letters_handchecked.tsv", &doubtful, &bad);
  ASSERT_EQ(checked.size(), 400u);
  itit61_letters::Speaker speaker(false, held_out());
  ASSERT_TRUE(speaker.ready()) << "the Italian program cannot be started";
  itit61_letters::HandTally tally;
  word_readings::read_all(speaker, checked, &tally, env_on("PV_ITIT61_LETTER_MISSES"), "off", itit61_letters::phones_of);
  std::printf("%s; %d doubtful words left out\n", tally.line("hand-checked, dictionaries off").c_str(), doubtful);
  std::map<std::string, double> figures;
  for (const auto& [name, value] : tally.figures()) figures["off." + name] = value;
  word_lists::hold_figures(kData + "/letter_figures.txt", figures,
                           "# The Italian word stage on the hand-checked hold-out words\n"
                           "# (letter_figures_test.cpp): the share right, in percent, of the\n"
                           "# stressed syllables, the stressed e and o, the s and the z; the word\n"
                           "# stage's dictionaries off. Held: a point worse fails. Re-recorded by\n"
                           "# PV_ITIT61_LETTER_RECORD=1.\n",
                           {}, "PV_ITIT61_LETTER_RECORD");
}

// No set the letter rules or the word stage read lists a held-out word.
TEST(LetterFigures, NoLetterRuleSetListsAHeldOutWord) {
  const rvm::ProgramData data = rvm::read_packed_data(itit61_data_image, itit61::kStreams);
  ASSERT_TRUE(data.ok) << data.error;
  const std::set<std::string> held = held_out();
  const int checked =
      word_readings::expect_no_set_lists(data, itit61::kStreamTable, {"letter_rules/", "word_stage/"}, held);
  std::printf("%d letter-rule sets checked against %zu held-out words\n", checked, held.size());
}

}  // namespace
}  // namespace letter_figures_test
