// The Canadian word stage's figures, on the words held out of every
// letter-rule set of both French programs (the French hold-out, see
// tests/Engine/Languages/frfr61/data/README.md), each spoken alone through
// the word stage and the phonology pass with the lexicon dictionaries off:
// - against French of France's readings (letters_holdout.tsv), the
//   Canadian features folded away (the affricates their stops, the lax
//   vowels their tense ones, length dropped): the Canadian rules keep the
//   French reading, so the folded figures are French's; the strict ones
//   part from French's by the Canadian back a and open and closed e, so
//   they are also given with those folded, beside French's program under
//   the same folds;
// - against ipa-dict's fr_QC readings of the same words
//   (data/letters_holdout_qc.tsv), the affrication and the laxing the
//   program makes: precision and recall at the phones the two readings
//   align, the laxing also where our reading has a closed final syllable
//   (the only one the laxing rule changes: the reference laxes in open
//   syllables too), and the long vowels it makes.
// Each is held: a figure a point worse than data/letter_figures.txt or
// data/feature_figures.txt fails. PV_FRCA61_LETTER_RECORD=1 writes the
// figures instead of holding them; PV_FRCA61_LETTER_MISSES=1 prints each
// word read otherwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Languages/frca61/frca61_program.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/letter_figures.h"

namespace letter_figures_test {
namespace {

const std::string kData = PV_FRCA61_TEST_DATA;
const std::string kFrenchData = PV_FRFR61_TEST_DATA;

using frfr61_letters::Phones;
using word_lists::env_on;
using word_lists::joined;

struct CanadianProgram {
  using Of = program_test::Of<0x30001>;
  static const rvm::EmbeddedFile* image() { return frca61_data_image; }
  static const rvm::ProgramStreams& streams() { return frca61::kStreams; }
};
using Speaker = frfr61_letters::SpeakerOf<CanadianProgram>;

// The Canadian features folded away: an affricate is its stop, a lax vowel
// its tense one, a long phone its short one.
std::string base_of(std::string p) {
  if (!p.empty() && p.back() == ':') p.pop_back();
  static const std::map<std::string, std::string> kBase = {{"T", "t"}, {"D", "d"}, {"I", "i"}, {"Y", "y"}, {"U", "u"}};
  const auto it = kBase.find(p);
  return it == kBase.end() ? p : it->second;
}
Phones without_features(const Phones& phones) {
  Phones out;
  for (const std::string& p : phones) out.push_back(base_of(p));
  return out;
}

// Two further Canadian features, each folded on both sides on top of the
// three above to show what is left once they are: the back a (A, of â, of
// a final a, of a before a final r or z and before ss, nn or gn in a stem),
// and the open and closed e besides (the closed e of a verb's final -ai,
// the open e of the listed stems and the long e lists, and France's closing
// of an open e before a syllable with i, y or e, which Canada does not make).
const std::map<std::string, std::string> kBackA = {{"A", "a"}};
const std::map<std::string, std::string> kBackAAndE = {{"A", "a"}, {"E", "e"}};
Phones merged(const Phones& phones, const std::map<std::string, std::string>& by) {
  Phones out;
  for (const std::string& p : phones) {
    const auto it = by.find(p);
    out.push_back(it == by.end() ? p : it->second);
  }
  return out;
}
std::vector<frfr61_letters::Entry> merged(std::vector<frfr61_letters::Entry> list,
                                          const std::map<std::string, std::string>& by) {
  for (auto& e : list)
    for (Phones& v : e.variants) v = merged(v, by);
  return list;
}

bool is_affricate(const std::string& p) { return p == "T" || p == "D"; }
bool is_lax(const std::string& p) {
  const std::string q = p.back() == ':' ? p.substr(0, p.size() - 1) : p;
  return q == "I" || q == "Y" || q == "U";
}

// One feature's tally over aligned readings.
struct Tally {
  int hits = 0, false_alarms = 0, misses = 0;
  double precision() const { return hits + false_alarms == 0 ? 0 : 100.0 * hits / (hits + false_alarms); }
  double recall() const { return hits + misses == 0 ? 0 : 100.0 * hits / (hits + misses); }
};

// The phones of got and want paired by the least edits over their bases
// (the features folded away, the schwa kept): each pair a position of
// each, -1 where one side has nothing.
std::vector<std::pair<int, int>> aligned(const Phones& got, const Phones& want) {
  const Phones gb = without_features(got), wb = without_features(want);
  const std::size_t n = gb.size(), m = wb.size();
  std::vector<std::vector<int>> cost(n + 1, std::vector<int>(m + 1, 0));
  for (std::size_t i = 0; i <= n; ++i) cost[i][0] = static_cast<int>(i);
  for (std::size_t j = 0; j <= m; ++j) cost[0][j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= n; ++i)
    for (std::size_t j = 1; j <= m; ++j)
      cost[i][j] = std::min({cost[i - 1][j] + 1, cost[i][j - 1] + 1, cost[i - 1][j - 1] + (gb[i - 1] == wb[j - 1] ? 0 : 1)});
  std::vector<std::pair<int, int>> out;
  for (std::size_t i = n, j = m; i > 0 || j > 0;) {
    if (i > 0 && j > 0 && cost[i][j] == cost[i - 1][j - 1] + (gb[i - 1] == wb[j - 1] ? 0 : 1)) {
      out.emplace_back(static_cast<int>(--i), static_cast<int>(--j));
    } else if (i > 0 && cost[i][j] == cost[i - 1][j] + 1) {
      out.emplace_back(static_cast<int>(--i), -1);
    } else {
      out.emplace_back(-1, static_cast<int>(--j));
    }
  }
  return out;
}

// With where, only the pairs whose position in got it accepts (-1 where
// got has nothing there) are counted.
template <class Is, class Where>
void count(Tally& t, const Phones& got, const Phones& want, Is&& is, Where&& where) {
  for (const auto& [i, j] : aligned(got, want)) {
    if (!where(i)) continue;
    const bool g = i >= 0 && is(got[static_cast<std::size_t>(i)]);
    const bool w = j >= 0 && is(want[static_cast<std::size_t>(j)]);
    t.hits += g && w;
    t.false_alarms += g && !w;
    t.misses += !g && w;
  }
}
template <class Is>
void count(Tally& t, const Phones& got, const Phones& want, Is&& is) {
  count(t, got, want, is, [](int) { return true; });
}

// The program's vowels by name (the glides j, w and H are not), long or not.
bool is_vowel(const std::string& p) {
  static const std::set<std::string> kVowels = {"a", "A", "e", "E", "i", "I", "o", "c", "u", "U",
                                                "y", "Y", "eu", "oe", "x", "a~", "o~", "E~", "oe~"};
  return kVowels.count(p.back() == ':' ? p.substr(0, p.size() - 1) : p) != 0;
}
// The phone at i ends the word in a closed syllable: one or more phones
// that are no vowel follow it to the word's end, a schwa after them or not.
// There alone the laxing rule changes a high vowel; it leaves one the
// lengthening made long (before r, v, z or Z), which long_too admits.
bool in_closed_final(const Phones& got, int i, bool long_too) {
  if (i < 0) return false;
  const std::size_t at = static_cast<std::size_t>(i);
  if (!long_too && got[at].back() == ':') return false;
  std::size_t end = got.size();
  if (end > at + 1 && got[end - 1] == "x") --end;
  if (end == at + 1) return false;
  for (std::size_t k = at + 1; k < end; ++k)
    if (is_vowel(got[k])) return false;
  return true;
}

const frfr61_letters::Mapping& french_mapping() {
  return word_lists::loaded_mapping<frfr61_letters::Mapping>(kFrenchData + "/word_ipa_mapping.txt");
}
// A mapping of its own type, so that the two files load apart.
struct QuebecMapping : frfr61_letters::Mapping {};
const QuebecMapping& quebec_mapping() {
  return word_lists::loaded_mapping<QuebecMapping>(kData + "/word_ipa_mapping_qc.txt");
}

// The pairing takes the least edits and reads the features where the two
// readings hold the same base phone or a change of it.
TEST(FeatureTally, CountsAtTheAlignedPhones) {
  const struct {
    const char* got;
    const char* want;
    int hits, false_alarms, misses;
  } cases[] = {
      {"p x T I t", "p x T I t", 1, 0, 0},
      {"p x t i t", "p x T I t", 0, 0, 1},
      {"T y", "t y", 0, 1, 0},
      {"p T I t", "p x T I t", 1, 0, 0},  // the schwa dropped still aligns
      {"D i s", "D i", 1, 0, 0},  // a phone more on one side
  };
  for (const auto& c : cases) {
    Tally t;
    const auto split = [](const char* s) {
      Phones out;
      std::istringstream in(s);
      for (std::string p; in >> p;) out.push_back(p);
      return out;
    };
    count(t, split(c.got), split(c.want), is_affricate);
    EXPECT_EQ(t.hits, c.hits) << c.got << " / " << c.want;
    EXPECT_EQ(t.false_alarms, c.false_alarms) << c.got << " / " << c.want;
    EXPECT_EQ(t.misses, c.misses) << c.got << " / " << c.want;
  }
}

// The laxing rule's places: a closed syllable that ends the word, a final
// schwa after its consonants or not, the glides counting as consonants.
TEST(FeatureTally, ClosedFinalSyllables) {
  const struct {
    const char* got;
    int at;
    bool long_too, closed;
  } cases[] = {
      {"v I t", 1, false, true},   {"p e t I t x", 3, false, true}, {"f i j", 1, false, true},
      {"v i v r", 1, false, true}, {"a m i", 2, false, false},      {"f i n i", 1, false, false},
      {"p i x", 1, false, false},  {"f i: r", 1, false, false},     {"f i: r", 1, true, true},
      {"p i t", -1, true, false},
  };
  for (const auto& c : cases) {
    Phones got;
    std::istringstream in(c.got);
    for (std::string p; in >> p;) got.push_back(p);
    EXPECT_EQ(in_closed_final(got, c.at, c.long_too), c.closed) << c.got << " at " << c.at;
  }
}

// Holds or records the figures of a file: a phone error or a count of
// false readings may grow by a point, a share may fall by one.
void hold(const std::string& file, const std::map<std::string, double>& figures, const std::string& header,
          const std::set<std::string>& lower_is_better) {
  word_lists::hold_figures(kData + "/" + file, figures, header, lower_is_better, "PV_FRCA61_LETTER_RECORD");
}

std::set<std::string> masked(const std::vector<frfr61_letters::Entry>& list) {
  std::set<std::string> out;
  for (const auto& e : list) out.insert(e.word);
  return out;
}

TEST(LetterFigures, AgainstFrenchOfFranceTheCanadianReadingKeepsTheFrenchOne) {
  int skipped = 0;
  const auto list = frfr61_letters::read_list(kFrenchData + "/letters_holdout.tsv", french_mapping(), &skipped);
  ASSERT_GE(list.size(), 2000u);
  std::map<std::string, Phones> canadian, french_read;
  {
    Speaker speaker(false, masked(list));
    ASSERT_TRUE(speaker.ready());
    for (const auto& e : list) canadian[e.word] = without_features(speaker.speak(e.word));
  }
  std::vector<std::string> misses;
  const auto read = [&](const std::string& w) { return canadian.at(w); };
  frfr61_letters::Figures f =
      frfr61_letters::measure(list, read, env_on("PV_FRCA61_LETTER_MISSES") ? &misses : nullptr);
  for (const std::string& m : misses) std::printf("off\t%s\n", m.c_str());
  f.skipped = skipped;
  std::printf("%s\n", frfr61_letters::figures_line(f, "Canadian, features folded, dictionaries off").c_str());
  std::map<std::string, double> french;
  if (word_lists::recorded(kFrenchData + "/letter_figures.txt", &french))
    std::printf("French of France, dictionaries off: %.2f%% / %.2f%% phone error, %.2f%% / %.2f%% words right\n",
                french["off.phone_error_strict"], french["off.phone_error_folded"], french["off.words_right_strict"],
                french["off.words_right_folded"]);
  std::map<std::string, double> figures;
  for (int k = 0; k < 4; ++k) figures[std::string("off.") + frfr61_letters::kFigureNames[k]] = f.value[k];
  // The strict figures with the further features folded too, beside French
  // of France's own program under the same folds (its folded figures are
  // the ones above: its folding merges these pairs already).
  {
    frfr61_letters::Speaker speaker(false, masked(list));
    ASSERT_TRUE(speaker.ready());
    for (const auto& e : list) french_read[e.word] = speaker.speak(e.word);
  }
  const struct {
    const char* key;
    const char* label;
    const std::map<std::string, std::string>* by;
  } further[] = {{"back_a", "the back a folded too", &kBackA},
                 {"back_a_and_e", "the back a and the open e folded too", &kBackAAndE}};
  for (const auto& fold : further) {
    const auto list_merged = merged(list, *fold.by);
    const auto ours = frfr61_letters::measure(
        list_merged, [&](const std::string& w) { return merged(canadian.at(w), *fold.by); });
    const auto theirs = frfr61_letters::measure(
        list_merged, [&](const std::string& w) { return merged(french_read.at(w), *fold.by); });
    std::printf("Canadian, %s: %.2f%% strict phone error, %.2f%% words right strict; French of France so: %.2f%% / "
                "%.2f%%\n",
                fold.label, ours.value[0], ours.value[2], theirs.value[0], theirs.value[2]);
    figures[std::string(fold.key) + ".phone_error_strict"] = ours.value[0];
    figures[std::string(fold.key) + ".words_right_strict"] = ours.value[2];
  }
  hold("letter_figures.txt", figures,
       "# The Canadian word stage on the French hold-out against French of\n"
       "# France's readings, the Canadian features folded away\n"
       "# (letter_figures_test.cpp); the lexicon dictionaries off. off: the\n"
       "# affricates, lax vowels and length folded; back_a: the back a too;\n"
       "# back_a_and_e: the back a and the open e too (strict figures only: the\n"
       "# folded ones merge these pairs already). Held: a point worse fails.\n"
       "# Re-recorded by PV_FRCA61_LETTER_RECORD=1.\n",
       {"off.phone_error_strict", "off.phone_error_folded", "back_a.phone_error_strict",
        "back_a_and_e.phone_error_strict"});
}

TEST(LetterFigures, AgainstQuebecReadingsTheAffricationAndLaxing) {
  int skipped = 0;
  std::vector<std::string> unread;
  const auto list = frfr61_letters::read_list(kData + "/letters_holdout_qc.tsv", quebec_mapping(), &skipped, &unread);
  EXPECT_EQ(skipped, 0) << joined(unread);
  ASSERT_GE(list.size(), 2000u);
  Speaker speaker(false, masked(list), false, true);
  ASSERT_TRUE(speaker.ready());
  Tally affrication, laxing, laxing_closed_final, laxing_short_closed_final;
  int long_vowels = 0, words_with_long = 0;
  std::map<std::string, std::pair<int, std::string>> long_by_phone;  // count, the first words
  const bool show = env_on("PV_FRCA61_LETTER_MISSES");
  for (const auto& e : list) {
    const Phones got = speaker.speak(e.word);
    // The nearest reading, the features folded away.
    const auto near = frfr61_letters::nearest(got, e, [](const Phones& p) { return without_features(p); });
    const Phones* want = &e.variants[0];
    for (const Phones& v : e.variants)
      if (eses61_test::distance(without_features(got), without_features(v)) == near.first) {
        want = &v;
        break;
      }
    count(affrication, got, *want, is_affricate);
    count(laxing, got, *want, is_lax);
    count(laxing_closed_final, got, *want, is_lax, [&](int i) { return in_closed_final(got, i, true); });
    count(laxing_short_closed_final, got, *want, is_lax, [&](int i) { return in_closed_final(got, i, false); });
    int here = 0;
    for (const std::string& p : got) {
      if (p.empty() || p.back() != ':') continue;
      ++here;
      auto& [n, words] = long_by_phone[p];
      if (n++ < 3) words += (words.empty() ? "" : ", ") + e.utf8;
    }
    long_vowels += here;
    words_with_long += here > 0;
    if (show) std::printf("qc\t%s\tgot %s\twant %s\n", e.utf8.c_str(), joined(got).c_str(), joined(*want).c_str());
  }
  std::printf("against fr_QC, %zu words: affrication precision %.2f%% recall %.2f%% (%d/%d/%d); laxing precision "
              "%.2f%% recall %.2f%% (%d/%d/%d); %d long vowels in %d words\n",
              list.size(), affrication.precision(), affrication.recall(), affrication.hits,
              affrication.false_alarms, affrication.misses, laxing.precision(), laxing.recall(), laxing.hits,
              laxing.false_alarms, laxing.misses, long_vowels, words_with_long);
  // The reference laxes in open and non-final syllables too, which the
  // rule does not by design: its recall where the rule may lax as well.
  std::printf("laxing in closed final syllables: precision %.2f%% recall %.2f%% (%d/%d/%d); of those the "
              "lengthening leaves short: precision %.2f%% recall %.2f%% (%d/%d/%d)\n",
              laxing_closed_final.precision(), laxing_closed_final.recall(), laxing_closed_final.hits,
              laxing_closed_final.false_alarms, laxing_closed_final.misses, laxing_short_closed_final.precision(),
              laxing_short_closed_final.recall(), laxing_short_closed_final.hits,
              laxing_short_closed_final.false_alarms, laxing_short_closed_final.misses);
  std::string longs;
  for (const auto& [p, n_words] : long_by_phone)
    longs += (longs.empty() ? "" : "; ") + p + " " + std::to_string(n_words.first) + " (" + n_words.second + ")";
  std::printf("long vowels: %s\n", longs.c_str());
  hold("feature_figures.txt",
       {{"affrication_precision", affrication.precision()},
        {"affrication_recall", affrication.recall()},
        {"laxing_precision", laxing.precision()},
        {"laxing_recall", laxing.recall()},
        {"laxing_recall_closed_final", laxing_closed_final.recall()},
        {"laxing_recall_short_closed_final", laxing_short_closed_final.recall()}},
       "# The Canadian word stage on the French hold-out against ipa-dict's fr_QC\n"
       "# readings (letter_figures_test.cpp): precision and recall, in percent,\n"
       "# of the affricates and of the lax high vowels at the phones the two\n"
       "# readings align; the lexicon dictionaries off. The laxing recall on\n"
       "# the whole list, and where our reading has a closed final syllable\n"
       "# (closed_final) and such a syllable's vowel is short (the laxing\n"
       "# rule's own places: short_closed_final). Held: a point worse fails.\n"
       "# Re-recorded by PV_FRCA61_LETTER_RECORD=1.\n",
       {});
}

// No letter-rule set the Canadian program reads lists a held-out word.
TEST(LetterFigures, NoLetterRuleSetListsAHeldOutWord) {
  const rvm::ProgramData data = rvm::read_packed_data(frca61_data_image, frca61::kStreams);
  ASSERT_TRUE(data.ok) << data.error;
  int skipped = 0;
  std::set<std::string> held;
  for (const auto& e : frfr61_letters::read_list(kFrenchData + "/letters_holdout.tsv", french_mapping(), &skipped))
    held.insert(frfr61_letters::lowered(e.word));
  ASSERT_GE(held.size(), 2000u);
  const int checked = word_lists::each_set_member(
      data, frca61::kStreamTable, {"letter_rules/", "word_stage/", "vowel_letters/", "letter_walk/", "phonology/"},
      [&](const std::string& file, const std::string& set, const std::string& member) {
        EXPECT_EQ(held.count(frfr61_letters::lowered(member)), 0u)
            << file << ": the set " << set << " lists the held-out word " << frfr61_letters::utf8_of(member);
      });
  std::printf("%d letter-rule sets checked against %zu held-out words\n", checked, held.size());
}

}  // namespace
}  // namespace letter_figures_test
