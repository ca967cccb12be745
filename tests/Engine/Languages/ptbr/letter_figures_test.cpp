// The Brazilian Portuguese word stage's figures on the hand-checked
// hold-out words (data/letters_handchecked.tsv, judged before any letter
// rule ran): the stressed syllable, the stressed e or o, the nasal vowels
// and each t and d, with the word stage's dictionaries kept and the
// held-out words masked out of them (what a user gets, less the words
// measured). A figure a point worse than data/letter_figures.txt fails;
// PV_PTBR_LETTER_RECORD=1 writes the figures instead of holding them,
// PV_PTBR_LETTER_MISSES=1 prints what each word got wrong. The same
// measuring, with the agreement with a pronouncing list, is the letter
// bench's (bench/ptbr_letters/).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Languages/ptbr/ptbr_program.h"
#include "tests/Engine/Languages/ptbr/letter_figures.h"

namespace letter_figures_test {
namespace {

const std::string kData = PV_PTBR_TEST_DATA;

using ptbr_letters::Phones;
using word_lists::env_on;
using word_lists::joined;

Phones split(const char* s) {
  Phones out;
  std::istringstream in(s);
  for (std::string p; in >> p;) out.push_back(p);
  return out;
}

const ptbr_letters::Mapping& mapping() {
  return word_lists::loaded_mapping<ptbr_letters::Mapping>(kData + "/word_ipa_mapping.txt");
}

// A reader's IPA as the program's phones: the nasal vowels however the
// reader closes them, the nasal diphthongs, the affricates, the r sounds,
// the palatals, the glides of a falling diphthong, the stress mark before
// its vowel and none in a word of one vowel.
TEST(LetterMeasure, ReadsAReadersIpaAsThePhones) {
  const struct {
    const char* ipa;
    const char* phones;
  } cases[] = {
      {"kˈɐ̃ŋtʊ", "k ' a~ t u"},          {"tɐ̃mbˈeɪŋ", "t a~ b ' e~"},        {"mˈɐ̃y", "m a~ Y"},
      {"pˈõj", "p o~ Y"},                 {"kɐ̃ŋsˈɐ̃ʊ̃", "k a~ s ' a~ W"},       {"tʃˈiæ", "C ' i 6"},
      {"dʒˈiæ", "J ' i 6"},              {"lˈeɪtʃy", "l ' e y C i"},          {"kˈaxʊ", "k ' a R u"},
      {"kˈaɾʊ", "k ' a r u"},             {"mˈar", "m a R"},                   {"seɲˈor", "s e N ' o R"},
      {"ˌaʊmiskrˈeɲʊ", "a w m i s k r ' e N u"}, {"pˈɛ", "p E"},             {"ˌakoɾədˌoasˈɐ̃ʊ̃", "a k o r d o a s ' a~ W"},
      {"mˈũŋdʊ", "m ' u~ d u"},           {"sˈiŋtʊ", "s ' i~ t u"},            {"pˈoŋtʃy", "p ' o~ C i"},
  };
  for (const auto& c : cases) {
    Phones got;
    std::string bad;
    ASSERT_TRUE(mapping().read(c.ipa, &got, &bad)) << c.ipa << " [" << bad << "]";
    EXPECT_EQ(joined(got), c.phones) << c.ipa;
  }
  Phones got;
  std::string bad;
  EXPECT_FALSE(mapping().read("hˈɔtθ", &got, &bad));
  EXPECT_EQ(bad, "θ");
}

// Folded, the pairs a careful speaker says either way are one: the open
// and close mid vowels everywhere, the unstressed e/i, o/u and a/ɐ, the r
// sounds, vowels and glides, the palatal lateral as l and the glide, an l
// closing a syllable as the glide, a nasal vowel before a nasal consonant
// as its oral vowel; the stress marks and the nasal glide go. A stressed e
// and o stay themselves.
TEST(LetterMeasure, FoldsThePairsAndTheStress) {
  EXPECT_EQ(joined(ptbr_letters::folded(split("p ' E R 6"))), "p e R a");
  EXPECT_EQ(joined(ptbr_letters::folded(split("m e n ' i n o"))), "m i n i n u");
  EXPECT_EQ(joined(ptbr_letters::folded(split("k ' c r u"))), "k o R u");
  EXPECT_EQ(joined(ptbr_letters::folded(split("f ' i ly u"))), "f i l i u");
  EXPECT_EQ(joined(ptbr_letters::folded(split("k a~ M s ' a~ W"))), "k a~ s a~ u");
  EXPECT_EQ(joined(ptbr_letters::folded(split("l ' e y C i"))), "l e i C i");
  EXPECT_EQ(joined(ptbr_letters::folded(split("b ' a~ n y 6"))), "b a n i a");
  EXPECT_EQ(joined(ptbr_letters::folded(split("s ' c l"))), "s o u");
  EXPECT_EQ(joined(ptbr_letters::folded(split("b ' E l y 6"))), "b e l i a");
  EXPECT_EQ(joined(ptbr_letters::folded(split("a l ' E m"))), "a l e m");
}

ptbr_letters::Reading reading(const std::vector<std::pair<const char*, int>>& phones, std::vector<int> syllables,
                              std::set<int> epenthetic = {}) {
  ptbr_letters::Reading r;
  for (std::size_t k = 0; k < phones.size(); ++k)
    r.phones.push_back({phones[k].first, phones[k].second, false,
                        epenthetic.count(static_cast<int>(k)) != 0 ? "epen" : "undefined"});
  r.syllables = std::move(syllables);
  return r;
}

// The stressed syllable counted from the end as the norm counts it: the
// primary stress, not a long word's secondary one; a
// last unstressed i, u, e or o after a vowel glided or not, a hiatus after
// the stress, an epenthetic vowel that has no letter.
TEST(LetterMeasure, CountsTheStressedSyllableFromTheEnd) {
  const auto from_end = [](const ptbr_letters::Reading& r) {
    const int at = ptbr_letters::stressed_vowel(r);
    return at < 0 ? 0 : ptbr_letters::syllable_from_end(r, static_cast<std::size_t>(at));
  };
  // ó.le.u and ó.lyu: both the penultimate.
  EXPECT_EQ(from_end(reading({{"c", 0}, {"l", 1}, {"e", 1}, {"u", 2}}, {1, 0, 0})), 2);
  EXPECT_EQ(from_end(reading({{"c", 0}, {"l", 1}, {"y", 1}, {"u", 1}}, {1, 0})), 2);
  // cas.sí.de.a: the penultimate too.
  EXPECT_EQ(from_end(reading({{"k", 0}, {"a", 0}, {"s", 1}, {"i", 1}, {"d", 2}, {"e", 2}, {"a", 3}}, {0, 1, 0, 0})), 2);
  // pí.o.nu: a hiatus right after the stress is a syllable.
  EXPECT_EQ(from_end(reading({{"p", 0}, {"i", 0}, {"o", 1}, {"n", 2}, {"u", 2}}, {1, 0, 0})), 3);
  // bí.ce.p(i)s: the epenthetic vowel adds none.
  EXPECT_EQ(from_end(reading({{"b", 0}, {"i", 0}, {"s", 1}, {"e", 1}, {"p", 2}, {"i", 2}, {"s", 2}}, {1, 0, 0}, {5})), 2);
  // A long word's secondary stress (2) on its first syllable: the primary
  // (1) is the stress.
  EXPECT_EQ(from_end(reading({{"R", 0}, {"a", 0}, {"p", 1}, {"i", 1}, {"d", 2}, {"a", 2}, {"m", 3}, {"e~", 3}, {"C", 4},
                              {"i", 4}},
                             {2, 0, 0, 1, 0})),
            2);
  // No syllable above 0: no stress.
  EXPECT_EQ(from_end(reading({{"a", 0}}, {0})), 0);
}

// One word scored against its judgement: the stress, the judged e or o in
// the judged syllable, the nasal vowels in place (more or fewer all
// wrong), each judged t and d in place ("?" not counted).
TEST(LetterMeasure, ScoresAReadingAgainstItsJudgement) {
  ptbr_letters::Checked c;
  c.from_end = 2;
  c.eo = 'e';
  c.nasals = {"e"};
  c.stops = {"?", "C"};
  // d e . z e~ . t i: "desente" read right, the first d not judged.
  const auto right = reading({{"d", 0}, {"e", 0}, {"z", 1}, {"e~", 1}, {"M", 1}, {"C", 2}, {"i", 2}}, {0, 1, 0});
  c.eo = '-';
  ptbr_letters::HandTally t;
  std::string miss;
  t.add(c, right, &miss);
  EXPECT_EQ(miss, "");
  EXPECT_EQ(t.stress + t.nasal + t.stop, 3);
  EXPECT_EQ(t.stress_right + t.nasal_right + t.stop_right, 3);

  // Stressed on the last syllable, a second nasal vowel, the t a stop.
  const auto wrong = reading({{"d", 0}, {"e~", 0}, {"z", 1}, {"e~", 1}, {"t", 2}, {"i", 2}}, {0, 0, 1});
  t = {};
  t.add(c, wrong, &miss);
  EXPECT_EQ(t.stress + t.nasal + t.stop, 4);
  EXPECT_EQ(t.stress_right + t.nasal_right + t.stop_right, 0);
  EXPECT_EQ(miss, " stress 1 for 2 nasal e e for e t/d d t for ? C");

  // The stressed e or o of the judged syllable: "tEla" read close.
  c = {};
  c.from_end = 2;
  c.eo = 'E';
  t = {};
  t.add(c, reading({{"t", 0}, {"e", 0}, {"l", 1}, {"a", 1}}, {1, 0}), &miss);
  EXPECT_EQ(t.eo, 1);
  EXPECT_EQ(t.eo_right, 0);
  EXPECT_EQ(miss, " vowel e for E");
}

// The reading's phones for a list: the stress mark before the first vowel
// of the stressed syllable, none in a word of one vowel.
TEST(LetterMeasure, MarksTheStressedVowelOfAReading) {
  EXPECT_EQ(joined(ptbr_letters::phones_of(reading({{"k", 0}, {"a", 0}, {"z", 1}, {"a", 1}}, {1, 0}))), "k ' a z a");
  EXPECT_EQ(joined(ptbr_letters::phones_of(reading({{"p", 0}, {"E", 0}}, {1}))), "p E");
  EXPECT_EQ(joined(ptbr_letters::phones_of(reading({{"a", 0}, {"b", 1}, {"y", 1}, {"a", 1}}, {0, 1}))), "a b y ' a");
}

std::set<std::string> held_out() { return word_readings::words_of(kData + "/letters_holdout.tsv"); }

// The hand-checked list: 400 well-formed words of the hold-out, the
// doubtful ones named at its end.
TEST(LetterFigures, TheHandCheckedWordsAreHeldOutWords) {
  const std::set<std::string> held = held_out();
  EXPECT_EQ(held.size(), 2000u);
  int doubtful = 0;
  std::vector<std::string> bad;
  const auto checked = ptbr_letters::read_checked(kData + "/letters_handchecked.tsv", &doubtful, &bad);
  word_readings::expect_checked_held_out(checked, bad, doubtful, held, 400);
}

TEST(LetterFigures, TheHandCheckedWordsDoNotWorsen) {
  int doubtful = 0;
  std::vector<std::string> bad;
  const auto checked = ptbr_letters::read_checked(kData + "/letters_handchecked.tsv", &doubtful, &bad);
  ASSERT_EQ(checked.size(), 400u);
  ptbr_letters::Speaker speaker(true, held_out());
  ASSERT_TRUE(speaker.ready()) << "the Portuguese program cannot be started";
  ptbr_letters::HandTally tally;
  word_readings::read_all(speaker, checked, &tally, env_on("PV_PTBR_LETTER_MISSES"), "on", ptbr_letters::phones_of);
  std::printf("%s; %d doubtful words left out; %d entries masked\n",
              tally.line("hand-checked, dictionaries on").c_str(), doubtful, speaker.hidden());
  std::map<std::string, double> figures;
  for (const auto& [name, value] : tally.figures()) figures["on." + name] = value;
  word_lists::hold_figures(kData + "/letter_figures.txt", figures,
                           "# The Brazilian Portuguese word stage on the hand-checked hold-out\n"
                           "# words (letter_figures_test.cpp): the share right, in percent, of the\n"
                           "# stressed syllables, the stressed e and o, the nasal vowels and the t\n"
                           "# and d (affrication); the word stage's dictionaries on, the held-out\n"
                           "# words masked out of them. Held: a point worse fails. Re-recorded by\n"
                           "# PV_PTBR_LETTER_RECORD=1.\n",
                           {}, "PV_PTBR_LETTER_RECORD");
}

// No set the letter rules, the word stage or the stress rules read lists
// a held-out word.
TEST(LetterFigures, NoLetterRuleSetListsAHeldOutWord) {
  const rvm::ProgramData data = rvm::read_packed_data(ptbr_data_image, ptbr::kStreams);
  ASSERT_TRUE(data.ok) << data.error;
  const std::set<std::string> held = held_out();
  const int checked =
      word_readings::expect_no_set_lists(data, ptbr::kStreamTable, {"letter_rules/", "word_stage/", "stress/"}, held);
  std::printf("%d letter-rule sets checked against %zu held-out words\n", checked, held.size());
  // Nor a piece that only held-out words hold among the words of the test
  // tables (máxi matched the held-out máximo alone; máximo is a root of the
  // root dictionary now, which the measure masks). The hold-outs and the
  // reported sentence table are not the others; the members named below
  // are contexts of ordinary words the tables lack.
  const std::set<std::string> others = word_lists::words_in_files(
      kData, {"letters_holdout", "letters_handchecked", "categories_holdout", "sentences_tagged"});
  ASSERT_GE(others.size(), 5000u);
  const std::map<std::string, const char*> contexts = {
      {"fax", "fax, faxes"},
      {"bigode", "bigode, bigodes"},
      {"legitim", "legítimo, legítima"},
      {"lucid", "lúcido, lúcida"},
  };
  word_lists::expect_no_set_holds_only_held_out_pieces(
      data, ptbr::kStreamTable, {"letter_rules/", "word_stage/", "stress/"}, held, others, contexts);
}

}  // namespace
}  // namespace letter_figures_test
