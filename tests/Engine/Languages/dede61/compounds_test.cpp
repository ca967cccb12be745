// The German compound search on words read by the text stage: where a
// word is cut (the hyphen, the compound dictionary, the part sets, the cut
// scan), the seam and plausibility tests at a cut, the linking elements,
// the pseudo morphs and the compound stress. The parts' own analysis is
// the morph analysis's and is not what is tested here (a part's
// inflection or linking element may become a morph of its own): the seams
// between the parts are read on the syllable stream, where at this stage
// only the splitters and the pseudo morphs put boundaries. Texts are
// written in the program's Windows-1252; the text stage leaves every word
// in small letters.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "tests/Engine/Languages/dede61/german_chart.h"

namespace {

class Compounds : public dede61_test::GermanChart {
 protected:
  // The text's first word read on a fresh instance and made the word
  // under analysis, as the morph analysis leaves it before the search.
  void take(const char* text) {
    TearDown();
    SetUp();
    read_sentence(text);
    const std::vector<uint32_t> w = chart_tokens("word");
    ASSERT_FALSE(w.empty()) << text;
    start_ = rvm::tok_left(w[0]);
    end_ = rvm::tok_right(w[0]);
    base_ = place_of(start_);
    last_ = place_of(end_);
    ASSERT_GE(base_, 0);
    ASSERT_GT(last_, base_);
    for (const char* g : {"cur_word_start", "whole_word_start", "root_start"}) set_ptr(g, start_);
    for (const char* g : {"cur_word_end", "whole_word_end", "root_end"}) set_ptr(g, end_);
    set_global("compound_parts", 1);
  }
  // The mark k letters into the word.
  uint32_t at(int k) const { return mark_after("inp", base_ + k); }
  // The word's letters with a bar where the stream (by default the
  // syllable stream, which holds the seams between compound parts) has a
  // point inside it.
  std::string cuts(const char* on = "syllable") const {
    const int is = stream("inp"), ms = stream(on);
    const std::string text = letters();
    std::string out;
    for (int k = base_; k < last_; ++k) {
      if (k > base_) {
        bool cut = false;
        for (uint32_t x = mark_after("inp", k); x != 0 && rvm::is_mark(x); x = rvm::right(in_, x, is))
          cut = cut || rvm::in_stream(in_, x, ms);
        if (cut) out += '|';
      }
      out += text[static_cast<std::size_t>(k)];
    }
    return out;
  }
  // The search over the span [from, to) of the word (to < 0: its end).
  int32_t search(int from = 0, int to = -1) {
    return run_quietly("find_compound", ptr_cell(0, at(from)), ptr_cell(1, to < 0 ? end_ : at(to)));
  }
  // A seam rule (no parameters) at the cut k letters in.
  int32_t seam(const char* rule, int k) {
    set_ptr("compound_split", at(k));
    return run_quietly(rule);
  }
  // A rule that moves a cut: where it left the cut given k letters in
  // (-1 when it failed), with the word's start before it when asked.
  int moved(const char* rule, int k, bool with_start) {
    const int32_t rc = with_start ? run_quietly(rule, ptr_cell(0, start_), ptr_cell(1, at(k)))
                                  : run_quietly(rule, ptr_cell(1, at(k)));
    if (rc != pvv::kRuleSucceeded) return -1;
    return chars_before(1) - base_;
  }

  uint32_t start_ = 0, end_ = 0;
  int base_ = 0, last_ = 0;
};

// Each word searched once: where it is cut and the parts counted. An
// open part is searched again by its own analysis (bahnhof of
// Bahnhofstraße); the part the dictionary names is not.
TEST_F(Compounds, WordsAreCutWhereTheirPartsMeet) {
  struct Case {
    const char* text;
    const char* cut;
    int parts;
  };
  const Case cases[] = {
      {"Bahnhofstra\xdf" "e", "bahn|hof|stra\xdf" "e", 3},  // a final part of the compound dictionary
      {"Kinderzimmer", "kinder|zimmer", 2},                // the linking er stays with the first part
      {"Arbeitsplatz", "arbeits|platz", 2},                // and the linking s
      {"Sonnenschein", "sonnen|schein", 2},                // and the linking en
      {"Hauptbahnhof", "haupt|bahnhof", 2},                // a whole compound of the dictionary
      {"Bundesland", "bundes|land", 2},                    // an initial part of the dictionary
      {"Ruhestand", "ruhe|stand", 2},                      // a part in s after a vowel keeps its s
      {"Meeresfr\xfc" "chte", "meeres|fr\xfc" "chte", 2},     // a listed first part takes its linking es
      {"Siedepunkt", "siede|punkt", 2},                    // a first part in e before a listed part
  };
  for (const Case& c : cases) {
    take(c.text);
    EXPECT_EQ(search(), pvv::kRuleSucceeded) << c.text;
    EXPECT_EQ(cuts(), c.cut) << c.text;
    EXPECT_EQ(global("compound_parts"), c.parts) << c.text;
  }
}

// The part sets find both parts of Haustür; which one the search cuts by
// depends on the first part standing as a root, the morph stage's test.
TEST_F(Compounds, ThePartSetsFindInitialAndFinalParts) {
  take("Haust\xfcr");
  ASSERT_EQ(run_quietly("initial_compound_word", ptr_cell(0, start_), ptr_cell(1, start_), ptr_cell(2, end_)),
            pvv::kRuleSucceeded);
  EXPECT_EQ(chars_before(1) - base_, 4);
  ASSERT_EQ(run_quietly("final_compound_word", ptr_cell(0, start_), ptr_cell(1, end_), ptr_cell(2, end_)),
            pvv::kRuleSucceeded);
  EXPECT_EQ(chars_before(1) - base_, 4);
  EXPECT_EQ(run_quietly("possible_final_compound", ptr_cell(0, at(4)), ptr_cell(1, end_)), pvv::kRuleSucceeded);
  // A part after a prefix is looked for in its own set.
  take("Bearbeitung");
  insert("morph", at(0), at(2), {static_cast<uint8_t>(value("morph", "name", "pre"))});
  ASSERT_EQ(run_quietly("initial_compound_word", ptr_cell(0, at(2)), ptr_cell(1, at(2)), ptr_cell(2, end_)),
            pvv::kRuleSucceeded);
  EXPECT_EQ(chars_before(1) - base_, 8);
  take("Fenster");
  EXPECT_EQ(run_quietly("initial_compound_word", ptr_cell(0, at(1)), ptr_cell(1, at(1)), ptr_cell(2, end_)),
            pvv::kRuleFailed);
}

// The open first part is searched in turn by its own analysis; the
// dictionary part it then meets as a whole span cuts it no further.
TEST_F(Compounds, AFirstPartIsSearchedAgainIntoThreeParts) {
  take("Bahnhofstra\xdf" "e");
  ASSERT_EQ(search(), pvv::kRuleSucceeded);
  EXPECT_EQ(cuts(), "bahn|hof|stra\xdf" "e");
  EXPECT_EQ(global("compound_parts"), 3);
  // An initial-part entry that is the whole span cuts nothing: the word's
  // analysis ends with its two parts.
  take("Hauptbahnhof");
  ASSERT_EQ(search(), pvv::kRuleSucceeded);
  EXPECT_EQ(cuts(), "haupt|bahnhof");
  EXPECT_EQ(global("compound_parts"), 2);
  EXPECT_EQ(rvmErrorThrown(in_), 0);
}

// The root span the strippers left inside the word (its inflection taken
// off) is cut as the whole word is.
TEST_F(Compounds, ARootSpanInsideTheWordIsCut) {
  for (const char* text : {"brief|marke", "post|karte"}) {
    std::string word = text;
    word.erase(word.find('|'), 1);
    take(word.c_str());
    ASSERT_EQ(search(0, last_ - base_ - 1), pvv::kRuleSucceeded) << text;
    EXPECT_EQ(global("compound_parts"), 2) << text;
    EXPECT_EQ(cuts(), text);
  }
}

// A last part ends where the strippers left the root span, before its
// ending: the part sets hold its stem (zimm of Zimmer, löff of Löffel),
// and a part that is itself a compound is taken whole before a shorter
// part inside it (Automat, not Auto). The seams of loans are refused at
// the letters after them (Pan-toff-el, Ban-dit).
TEST_F(Compounds, AStemBeforeItsEndingIsALastPart) {
  struct Case {
    const char* text;
    int ending;  // letters the strippers took off the end
    const char* cut;
  };
  const Case cases[] = {
      {"Hotelzimmer", 2, "hotel|zimmer"},
      {"Teel\xf6" "ffel", 2, "tee|l\xf6" "ffel"},
      {"Geldautomat", 0, "geld|automat"},
      {"Pantoffel", 2, "pantoffel"},
      {"Bandit", 0, "bandit"},
  };
  for (const Case& c : cases) {
    take(c.text);
    search(0, last_ - base_ - c.ending);
    EXPECT_EQ(cuts(), c.cut) << c.text;
  }
}

TEST_F(Compounds, WordsThatAreNoCompoundAreNotCut) {
  for (const char* text : {"fenster", "haus", "tisch", "freiheit"}) {
    take(text);
    EXPECT_EQ(search(), pvv::kRuleFailed) << text;
    EXPECT_EQ(cuts(), text);
    EXPECT_EQ(global("compound_parts"), 1) << text;
  }
}

// Words of one letter, of consonants only, of many letters: the search
// ends without a rule error and leaves no cut it did not make.
TEST_F(Compounds, OddWordsEndTheSearch) {
  std::string long_word;
  while (long_word.size() < 127) long_word += "haus";
  long_word.resize(127);
  for (const std::string& text : {std::string("a"), std::string("bcdfghklmnp"), std::string(127, 'x'), long_word}) {
    take(text.c_str());
    const int32_t rc = search();
    EXPECT_EQ(rvmErrorThrown(in_), 0) << text;
    if (rc != pvv::kRuleSucceeded) {
      EXPECT_EQ(global("compound_parts"), 1) << text;
    }
  }
}

TEST_F(Compounds, AHyphenatedWordIsCutAtItsHyphen) {
  take("Bahnhof-Schild");
  const std::string before = cuts();
  ASSERT_EQ(run_quietly("split_hyphenated_compound", ptr_cell(0, start_), ptr_cell(1, end_)), pvv::kRuleSucceeded)
      << before;
  EXPECT_NE(ptr("hyphen_split"), 0u);
  EXPECT_EQ(place_of(ptr("hyphen_split")) - base_, 7);
  // The first part is searched again and cut in its turn.
  EXPECT_EQ(cuts(), "bahn|hof|schild");
  EXPECT_EQ(global("compound_parts"), 3);
  // Both parts were handed to the analysis with their switch down again.
  EXPECT_EQ(global("no_prefix_strip"), 0);
  EXPECT_EQ(global("no_infl_strip"), 0);
  take("Haust\xfcr");
  EXPECT_EQ(run_quietly("split_hyphenated_compound", ptr_cell(0, start_), ptr_cell(1, end_)), pvv::kRuleFailed);
}

// Neither cut of an earlier word decides this one's: the first search of
// a word clears both, and a dictionary entry cuts where it says.
TEST_F(Compounds, AnEarlierWordsCutsAreCleared) {
  take("Kindergarten");
  const uint32_t stale = at(3);
  set_ptr("hyphen_split", stale);
  set_ptr("compound_split", stale);
  ASSERT_EQ(search(), pvv::kRuleSucceeded);
  EXPECT_EQ(cuts(), "kinder|garten");
  EXPECT_EQ(ptr("hyphen_split"), 0u);

  // The dictionary alone: its own cut whatever the caller's variable held.
  take("Kindergarten");
  ASSERT_EQ(run_quietly("ger_compounds", ptr_cell(0, start_), ptr_cell(1, end_), ptr_cell(2, at(2))),
            pvv::kRuleSucceeded);
  EXPECT_EQ(chars_before(2) - base_, 6);
  EXPECT_EQ(run_quietly("ger_compounds", ptr_cell(0, start_), ptr_cell(1, at(6)), ptr_cell(2, at(2))),
            pvv::kRuleFailed);
}

TEST_F(Compounds, SeamConsonants) {
  struct Case {
    const char* text;
    int cut;
    bool accepted;
  };
  const Case cases[] = {
      {"Schifffahrt", 6, true},   // three of a letter around the cut
      {"Bahnhof", 5, false},      // nh is no word-final cluster
      {"Handschuh", 4, true},     // nd is, and d before a consonant ends a part
      {"Herrnhut", 4, false},     // r before n
      {"Stoffflocke", 4, false},  // f before f after one f only
      {"Korbstuhl", 4, true},     // b before anything
      {"Nervkram", 4, false},     // v ends no part
      {"Torkasse", 3, true},      // r before a letter the r row does not list
      {"Realismus", 6, false},    // the -ismus noun: no cut before its mus
      {"Eisberg", 3, true},       // s after ei before another letter
  };
  for (const Case& c : cases) {
    take(c.text);
    EXPECT_EQ(seam("compound_con_cluster", c.cut) == pvv::kRuleSucceeded, c.accepted) << c.text << " " << c.cut;
  }
  take("Fu\xdf" "ball");
  EXPECT_EQ(seam("word_final_cons", 3), pvv::kRuleSucceeded);  // ß before b
  take("Dingens");
  EXPECT_EQ(seam("word_final_cons", 4), pvv::kRuleFailed);  // ng before e
}

// An -ismus noun is one root: the scan, refused before its ismus, finds no
// cut before its mus either, so the u of mus stays short and unstressed.
TEST_F(Compounds, AnIsmusNounIsNotCut) {
  for (const char* text : {"kapitalismus", "realismus", "tourismus"}) {
    take(text);
    search();
    EXPECT_EQ(cuts(), text);
    EXPECT_EQ(global("compound_parts"), 1) << text;
  }
}

TEST_F(Compounds, AnInitialPartIsPlausible) {
  struct Case {
    const char* text;
    int cut;
    bool plausible;
  };
  const Case cases[] = {
      {"Haust\xfcr", 4, true},      // a vowel after a consonant
      {"Freiheit", 4, false},       // a suffix of set 173
      {"Handschuh", 3, false},      // ds begins no German word
      {"Bahnhof", 4, true},         // hh: h begins a word
      {"Verkehr", 3, false},        // a prefix is no part
      {"Zeitung", 4, false},        // an ending
      {"Haust\xfcr", 7, true},      // nothing after the cut
      {"Sonderzug", 3, false},      // no part begins with der or rer:
      {"F\xfchrerschein", 3, false},  // the -er stays with its first part
      {"F\xfchrerschein", 4, true},
  };
  for (const Case& c : cases) {
    take(c.text);
    EXPECT_EQ(run_quietly("possible_initial_compound", ptr_cell(0, start_), ptr_cell(1, at(c.cut))) ==
                  pvv::kRuleSucceeded,
              c.plausible)
        << c.text << " " << c.cut;
  }
}

TEST_F(Compounds, LinkingElementsMoveTheCut) {
  struct Case {
    const char* rule;
    const char* text;
    int cut, to;
    bool with_start;
  };
  const Case cases[] = {
      {"handle_s", "Arbeitsplatz", 6, 7, false},             // s joins the first part
      {"handle_s", "Ehestand", 3, 3, false},                 // not after a vowel
      {"handle_s", "Bahnhofstra\xdf" "e", 7, 7, false},      // nor before a part in s
      {"handle_s", "Haust\xfcr", 4, -1, false},              // no s: fails
      {"handle_er", "Kinderzimmer", 4, 6, false},            // a listed plural in er
      {"handle_er", "Malerzimmer", 3, 3, false},             // not listed
      {"handle_er", "Haust\xfcr", 4, 4, false},              // no er: nothing changes
      {"handle_es", "Haust\xfcr", 4, -1, true},              // no es: fails
      {"handle_en", "Sonnenstrahl", 4, 6, true},             // en before a part in s
      {"handle_en", "Boden", 3, 3, true},                    // en at the end
      {"handle_en", "Gartentor", 4, 6, true},                // en before a letter that is no s
      {"handle_en", "Bahnenergie", 4, 4, true},              // a second part in en
      {"handle_en", "Namensschild", 5, 6, true},             // en-s before the cut, listed with its s
  };
  for (const Case& c : cases) {
    take(c.text);
    EXPECT_EQ(moved(c.rule, c.cut, c.with_start), c.to) << c.rule << " " << c.text;
  }
}

// A stem's final s goes to the inflections (whose rule, not built in
// this stage, may refuse it) unless the stem keeps it.
TEST_F(Compounds, AStemsLinkingS) {
  struct Case {
    const char* text;
    bool handed_on;
  };
  const Case cases[] = {{"Arbeits", true}, {"Haus", false}, {"Fluss", false}, {"Arbeit", false}};
  for (const Case& c : cases) {
    take(c.text);
    EXPECT_EQ(run_quietly("strip_linking_s") == pvv::kRuleSucceeded, c.handed_on) << c.text;
  }
}

TEST_F(Compounds, APseudoMorphIsOneRootWithItsSyllableBoundary) {
  take("Theater");
  const int ss = stream("syllable");
  ASSERT_EQ(run_quietly("ger_pseudo_morphs", ptr_cell(0, start_), ptr_cell(1, end_)), pvv::kRuleSucceeded);
  EXPECT_EQ(names("morph"), std::vector<int32_t>{value("morph", "name", "root")});
  bool boundary = false;
  for (uint32_t x = at(3); x != 0 && rvm::is_mark(x); x = rvm::right(in_, x, stream("inp")))
    boundary = boundary || rvm::in_stream(in_, x, ss);
  EXPECT_TRUE(boundary);
  take("Fenster");
  EXPECT_EQ(run_quietly("ger_pseudo_morphs", ptr_cell(0, start_), ptr_cell(1, end_)), pvv::kRuleFailed);
  EXPECT_TRUE(names("morph").empty());
}

// Compound stress on a word laid out by hand: its morphs and syllables
// with their stress values, the word's number of parts.
class CompoundStress : public Compounds {
 protected:
  // Parts given by their letter counts, each one root over one syllable
  // per entry of `stress` (spread over the letters of its part).
  void lay(const char* text, const std::vector<int>& parts, const std::vector<std::vector<int16_t>>& stress) {
    take(text);
    int from = 0;
    for (std::size_t p = 0; p < parts.size(); ++p) {
      const int to = from + parts[p];
      insert("morph", at(from), at(to), {static_cast<uint8_t>(value("morph", "name", "root"))});
      const int n = static_cast<int>(stress[p].size());
      for (int s = 0; s < n; ++s)
        insert_short("syllable", at(from + parts[p] * s / n), at(from + parts[p] * (s + 1) / n), stress[p][s]);
      from = to;
    }
    const uint32_t w = chart_tokens("word")[0];
    const rvm_stream_decl& d = streams()[stream("word")];
    const int f = rvm::field_number(manifest(), "word", "numwrd");
    pvv::store<int16_t>(rvm::tok_data(w) + d.field_offsets[f], static_cast<int16_t>(parts.size()));
  }
  std::vector<int32_t> values() const { return names("syllable"); }
  // The word's last morph made a particle root.
  void particle_last() {
    const uint32_t m = chart_tokens("morph").back();
    const rvm_stream_decl& d = streams()[stream("morph")];
    const int f = rvm::field_number(manifest(), "morph", "root_type");
    rvm::tok_data(m)[d.field_offsets[f]] = static_cast<unsigned char>(value("morph", "root_type", "particle"));
  }
};

TEST_F(CompoundStress, TheDefaultAndTheMarkedPattern) {
  lay("Haust\xfcr", {4, 3}, {{1}, {1}});
  ASSERT_EQ(run_quietly("assign_default_compound_stress", ptr_cell(0, start_), ptr_cell(1, end_)), 0);
  EXPECT_EQ(values(), (std::vector<int32_t>{1, 2}));
  lay("Haust\xfcr", {4, 3}, {{1}, {1}});
  ASSERT_EQ(run_quietly("assign_marked_compound_stress", ptr_cell(0, start_), ptr_cell(1, end_)), 0);
  EXPECT_EQ(values(), (std::vector<int32_t>{2, 1}));
  // A secondary stress inside a part goes in the marked pattern.
  lay("Hausaufgabe", {4, 7}, {{1}, {1, 2, 0}});
  ASSERT_EQ(run_quietly("assign_marked_compound_stress", ptr_cell(0, start_), ptr_cell(1, end_)), 0);
  EXPECT_EQ(values(), (std::vector<int32_t>{2, 1, 0, 0}));
  // The second part of a word of four parts loses its stress.
  lay("Bahnhofstra\xdf" "en", {4, 3, 6}, {{1}, {1}, {1}});
  ASSERT_EQ(run_quietly("assign_default_compound_stress", ptr_cell(0, start_), ptr_cell(1, end_)), 0);
  EXPECT_EQ(values(), (std::vector<int32_t>{1, 2, 2}));
}

TEST_F(CompoundStress, TheAdjustmentChoosesThePattern) {
  // No listed pair: the default.
  lay("Haust\xfcr", {4, 3}, {{1}, {1}});
  ASSERT_EQ(run_quietly("compound_stress_adjustment"), 0);
  EXPECT_EQ(values(), (std::vector<int32_t>{1, 2}));
  // A two-part word ending in a particle: the marked pattern, unless it
  // is listed.
  lay("Kopf\xfc" "ber", {4, 4}, {{1}, {1}});
  particle_last();
  ASSERT_EQ(run_quietly("compound_stress_adjustment"), 0);
  EXPECT_EQ(values(), (std::vector<int32_t>{2, 1}));
  lay("Bergauf", {4, 3}, {{1}, {1}});
  particle_last();
  ASSERT_EQ(run_quietly("compound_stress_adjustment"), 0);
  EXPECT_EQ(values(), (std::vector<int32_t>{1, 2}));
  // An all- word of two parts: the marked pattern, unless it is listed.
  lay("Allzeit", {3, 4}, {{1}, {1}});
  ASSERT_EQ(run_quietly("compound_stress_adjustment"), 0);
  EXPECT_EQ(values(), (std::vector<int32_t>{2, 1}));
  lay("Alltag", {3, 3}, {{1}, {1}});
  ASSERT_EQ(run_quietly("compound_stress_adjustment"), 0);
  EXPECT_EQ(values(), (std::vector<int32_t>{1, 2}));
  // A listed root pair: the marked pattern on it.
  lay("Jahrzehnt", {4, 5}, {{1}, {1}});
  ASSERT_EQ(run_quietly("compound_stress_adjustment"), 0);
  EXPECT_EQ(values(), (std::vector<int32_t>{2, 1}));
  // A listed hyphenated word: the default from its hyphen on, then the
  // marked pattern; a hyphen cut that lies outside the word is another
  // word's and decides nothing.
  lay("Baden-W\xfcrttemberg", {5, 11}, {{1}, {1}});
  set_ptr("hyphen_split", at(5));
  ASSERT_EQ(run_quietly("compound_stress_adjustment"), 0);
  EXPECT_EQ(values(), (std::vector<int32_t>{2, 1}));
  lay("Baden-W\xfcrttemberg", {5, 11}, {{1}, {1}});
  set_ptr("hyphen_split", mark_after("inp", 0));
  ASSERT_EQ(run_quietly("compound_stress_adjustment"), 0);
  EXPECT_EQ(values(), (std::vector<int32_t>{1, 2}));
}

}  // namespace
