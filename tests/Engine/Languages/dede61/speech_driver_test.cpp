// The German duration driver on small phone charts: the nucleus a syllable
// finds, the start value its vowel and shape give it (every vowel and every
// nucleus shape takes one of its own), and the nucleus duration after the
// phrase-position and context factors; the value tables' rows and the
// worked values of their rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Languages/dede61/dede61_program.h"
#include "Engine/Runtime/program/rvm_data.h"
#include "tests/Engine/Languages/dede61/german_chart.h"

namespace speech_driver_test {
namespace {

constexpr int32_t kRealScale = 10000;

class SpeechDriver : public dede61_test::GermanChart {
 protected:
  // One word from the chart's start, alone in its phrase unless `open`
  // (then a second word "t a" follows in the same phrase): phones by name
  // ("R:vow" the vocalic r), "." a syllable boundary, "/n" after a phone
  // its stress digit. `stresses` gives each syllable's value, `level` the
  // word's stress level. Answers the syllables' edges.
  std::vector<std::pair<uint32_t, uint32_t>> lay(const std::string& line, const std::vector<int16_t>& stresses,
                                                  int16_t level = 1, bool open = false) {
    rvm::LangScope scope(program_->lang);
    initrvm(in_, 0, nullptr);
    const int ph = stream("phone"), syll = stream("syllable"), word = stream("word"), phrase = stream("inton_phr"),
              ms = stream("Ms");
    const uint32_t first = rvm::chart(in_)->start_mark;
    for (int s : {ph, syll, word, phrase, ms}) EXPECT_EQ(vdef_proj(in_, first, s), 1);
    std::vector<uint32_t> edges{first};
    uint32_t last = first;
    auto lay_phones = [&](const std::string& text) {
      std::istringstream in(text);
      for (std::string t; in >> t;) {
        if (t == ".") {
          EXPECT_EQ(vdef_proj(in_, last, syll), 1);
          edges.push_back(last);
          continue;
        }
        int digit = -1;
        if (const auto slash = t.find('/'); slash != std::string::npos) {
          digit = std::stoi(t.substr(slash + 1));
          t.resize(slash);
        }
        std::string cls;
        if (const auto colon = t.find(':'); colon != std::string::npos && colon > 0 && t != "E:") {
          cls = t.substr(colon + 1);
          t.resize(colon);
        }
        // "x:short": a long vowel the word stage shortened.
        const bool shortened = cls == "short";
        if (shortened) cls.clear();
        uint32_t next = 0;
        const uint32_t token = add_phone(last, t, cls, "", &next);
        EXPECT_NE(next, 0u) << t;
        auto set_field = [&](const char* field, const char* v) {
          const int f = rvm::field_number(manifest(), "phone", field);
          rvm::tok_data(token)[streams()[ph].field_offsets[f]] = static_cast<unsigned char>(value("phone", field, v));
        };
        // The vocalic r is short and lax, as the word stage makes it.
        if (t == "R" && cls == "vow") {
          set_field("length", "short");
          set_field("tenseness", "lax");
        }
        if (shortened) set_field("length", "short");
        if (digit >= 0)
          pvv::store<int16_t>(rvm::tok_data(token) +
                                  streams()[ph].field_offsets[rvm::field_number(manifest(), "phone", "stress")],
                              static_cast<int16_t>(digit));
        EXPECT_EQ(vdef_proj(in_, next, ms), 1);
        last = next;
      }
    };
    lay_phones(line);
    EXPECT_EQ(vdef_proj(in_, last, syll), 1);
    EXPECT_EQ(vdef_proj(in_, last, word), 1);
    edges.push_back(last);
    const uint32_t word_end = last;
    if (open) {
      lay_phones("t a");
      EXPECT_EQ(vdef_proj(in_, last, syll), 1);
      EXPECT_EQ(vdef_proj(in_, last, word), 1);
    }
    EXPECT_EQ(vdef_proj(in_, last, phrase), 1);
    std::vector<std::pair<uint32_t, uint32_t>> sylls;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
      sylls.push_back({edges[i], edges[i + 1]});
      insert_short("syllable", edges[i], edges[i + 1], i < stresses.size() ? stresses[i] : 0);
    }
    insert_word(first, word_end);
    if (open) {
      insert_short("syllable", word_end, last, 1);
      insert_word(word_end, last);
    }
    pvv::store<int16_t>(rvm::tok_data(chart_tokens("word")[0]) +
                            streams()[word].field_offsets[rvm::field_number(manifest(), "word", "stress_level")],
                        level);
    insert_short("inton_phr", first, last, 1);
    set_ptr("word_start_ptr", first);
    set_ptr("word_end_ptr", word_end);
    set_ptr("syll_word_start_ptr", first);
    set_ptr("syll_word_end_ptr", word_end);
    set_global("word_stress", level);
    // The voice's rate as the word set-up reads it: 100 %.
    rvm::set_int(in_, handle("cur_stretch_fac"), 100 * kRealScale);
    return sylls;
  }
  // Syllable k becomes the current one, as the syllable set-up leaves it:
  // its stress, the word-final and phrase-final flags.
  void at_syllable(const std::vector<std::pair<uint32_t, uint32_t>>& sylls, std::size_t k, int16_t stress,
                   bool phrase_final_word) {
    set_ptr("syll_start_ptr", sylls[k].first);
    set_ptr("syll_end_ptr", sylls[k].second);
    set_ptr("nuc_start_ptr", 0);
    set_ptr("nuc_end_ptr", 0);
    set_global("syll_stress", stress);
    const bool last = k + 1 == sylls.size();
    set_global("word_final_syll", last ? 1 : 0);
    set_global("phr_final_word", phrase_final_word ? 1 : 0);
    set_global("phr_final_syll", last && phrase_final_word ? 1 : 0);
  }
  // The phones between two marks, by name.
  std::string phones_between(uint32_t from, uint32_t to) const {
    std::string out;
    const int ph = stream("phone");
    for (uint32_t x = from; x != 0 && x != to;) {
      const uint32_t n = rvm::right(in_, x, ph);
      if (n == 0) break;
      if (!rvm::is_mark(n)) {
        if (!out.empty()) out += ' ';
        out += names_over(n, "phone");
        x = rvm::tok_right(n);
      } else {
        x = n;
      }
    }
    return out;
  }
  void set_nuc_dur(int32_t ms) { rvm::set_int(in_, handle("nuc_dur"), ms * kRealScale); }
  double nuc_dur() const { return static_cast<double>(word("nuc_dur")) / kRealScale; }
  // The start value of the first syllable's nucleus, nuc_dur left at a
  // value no row gives beforehand.
  double start_value(const std::string& line) {
    const auto sylls = lay(line, {1});
    at_syllable(sylls, 0, 1, true);
    EXPECT_EQ(run("find_ger_nucleus"), pvv::kRuleSucceeded) << line;
    set_nuc_dur(7);
    EXPECT_EQ(run_quietly("assign_start_dur"), pvv::kRuleSucceeded) << line;
    return nuc_dur();
  }
};

TEST_F(SpeechDriver, TheNucleusIsTheFirstVowelWithItsTail) {
  const struct {
    const char* chart;
    const char* nucleus;  // "" when the pointers stay null
  } cases[] = {
      {"a", "a"},              // a vowel alone
      {"k a n", "a"},          // consonants around it stay out
      {"z a j l t", "a j l"},  // a glide and a liquid
      {"v A l l", "A l l"},    // two liquids
      {"h a j", "a j"},        // a glide alone
      {"f A R t", "A R"},      // the r as a glide
      {"b a j j", "a j"},      // a second glide is no tail
      {"t s", ""},             // no vowel
  };
  for (const auto& c : cases) {
    const auto sylls = lay(c.chart, {1});
    at_syllable(sylls, 0, 1, true);
    ASSERT_EQ(run("find_ger_nucleus"), pvv::kRuleSucceeded) << c.chart;
    if (*c.nucleus == 0) {
      EXPECT_EQ(ptr("nuc_start_ptr"), 0u) << c.chart;
      EXPECT_EQ(ptr("nuc_end_ptr"), 0u) << c.chart;
    } else {
      EXPECT_EQ(phones_between(ptr("nuc_start_ptr"), ptr("nuc_end_ptr")), c.nucleus) << c.chart;
    }
  }
}

// The word set-up: a word that both begins and ends its phrase runs the
// phrase set-up and is phrase-final; its syllables and stress are read; a
// word inside the phrase is neither.
TEST_F(SpeechDriver, TheWordSetUpReadsItsPlaceInThePhrase) {
  for (const bool alone : {true, false}) {
    lay("d u", {1}, 2, !alone);
    set_ptr("syll_word_start_ptr", 0);
    set_ptr("syll_word_end_ptr", 0);
    set_global("word_stress", 0);
    EXPECT_EQ(run_quietly("init_word_vars"), pvv::kRuleSucceeded) << alone;
    EXPECT_EQ(global("phr_initial_word"), 1) << alone;
    EXPECT_EQ(global("phr_final_word"), alone ? 1 : 0) << alone;
    EXPECT_EQ(global("word_stress"), 2) << alone;
    EXPECT_EQ(global("syll_num_in_word"), 0) << alone;
    EXPECT_NE(ptr("syll_word_start_ptr"), 0u) << alone;
    EXPECT_NE(ptr("syll_word_end_ptr"), 0u) << alone;
    EXPECT_NE(ptr("phrase_start_ptr"), 0u) << alone;
  }
}

// The word's stress is its level as it stands, whatever place against the
// nucleus the intonation of the word before left: a fully accented word
// (level 3, as the emphasis annotation makes it) right after the nuclear
// syllable keeps its level, and with it its focus stretch and stressed
// durations.
TEST_F(SpeechDriver, TheWordSetUpKeepsTheLevelAfterTheNucleus) {
  for (const int16_t place : {0, 2, 3, 4}) {
    lay("d u", {1}, 3);
    set_ptr("syll_word_start_ptr", 0);
    set_ptr("syll_word_end_ptr", 0);
    set_global("word_stress", 0);
    set_global("inton_state", place);
    EXPECT_EQ(run_quietly("init_word_vars"), pvv::kRuleSucceeded) << place;
    EXPECT_EQ(global("word_stress"), 3) << place;
  }
}

// The phrase-level pass gives the phones their syllable's stress and hands
// the caller the position after the phrase.
TEST_F(SpeechDriver, ThePhraseLevelPassStressesThePhonesAndMovesOn) {
  const auto sylls = lay("z a . l @", {1, 0});
  const uint32_t first = sylls.front().first, last = sylls.back().second;
  EXPECT_EQ(run_quietly("phrase_level_rules", ptr_cell(0, first), ptr_cell(1, last)), pvv::kRuleSucceeded);
  EXPECT_EQ(rvm::var_pointer(cells_), last);
  EXPECT_EQ(token_field("phone", 1, "stress"), 1);
  EXPECT_EQ(token_field("phone", 3, "stress"), 0);
}

// The nucleus stays inside its syllable: a vowel of the next one is not
// its tail's neighbour.
TEST_F(SpeechDriver, TheNucleusStaysInItsSyllable) {
  const auto sylls = lay("z a . l @", {1, 0});
  at_syllable(sylls, 0, 1, true);
  ASSERT_EQ(run("find_ger_nucleus"), pvv::kRuleSucceeded);
  EXPECT_EQ(phones_between(ptr("nuc_start_ptr"), ptr("nuc_end_ptr")), "a");
}

// Every vowel that reaches the speech stage (the word level splits the
// diphthongs), the long vowels it shortened, the vocalic r, and every
// nucleus shape the nucleus finder
// makes take a start value of their own: none keeps the value before it.
TEST_F(SpeechDriver, EveryVowelAndShapeHasAStartValue) {
  const std::map<std::string, double> expected = {
      {"i", 120},   {"I", 60},   {"e", 130},  {"E", 70},   {"E:", 120},  {"a", 140},   {"A", 75},
      {"u", 120},   {"U", 70},   {"o", 130},  {"O", 75},   {"y", 120},   {"Y", 70},    {"oe", 130},
      {"i:short", 80}, {"u:short", 80}, {"e:short", 90}, {"o:short", 90}, {"y:short", 90}, {"oe:short", 90},
      {"OE", 75},   {"@", 60},   {"a~", 150}, {"E~", 150}, {"o~", 150},  {"oe~", 150}, {"R:vow", 70},
      {"a j", 145}, {"a w", 145}, {"A R", 140}, {"@ R", 100}, {"i R", 175}, {"a R", 155}, {"@ l", 110},
      {"A l", 145}, {"E l", 140}, {"a l", 200}, {"i l", 175}, {"o l", 185}, {"a j l", 190}, {"A l l", 190},
  };
  for (const auto& [nucleus, ms] : expected) EXPECT_EQ(start_value("t " + nucleus), ms) << nucleus;
}

// The nucleus duration after its start value, the phrase position and the
// context: worked cases of the three steps.
TEST_F(SpeechDriver, NucleusDurationByPlaceAndContext) {
  const struct {
    const char* chart;
    std::vector<int16_t> stresses;
    int16_t level;
    std::size_t syllable;
    bool phrase_final;
    double ms;
  } cases[] = {
      // a stressed long tense vowel ending a phrase: 120 x 1.6
      {"d u", {1}, 1, 0, true, 192},
      // the same vowel before another word of the phrase: 120 x 1.2
      {"d u", {1}, 1, 0, false, 144},
      // a stressed vowel (its phone without stress) before two unstressed
      // syllables at a phrase's end: 130 x 1.1, x 0.9, then x 0.95 (tense,
      // two more syllables follow)
      {"l e . b @ . n @", {1, 0, 0}, 1, 0, true, 122.265},
      // the same word with a stressed syllable after it up to the phrase's
      // end: no positional factor, only the 0.95 of a tense vowel before two
      // more syllables
      {"l e . b @ . n @", {1, 0, 2}, 1, 0, true, 123.5},
      // an unstressed schwa ending a phrase-final word: 60 x 1.5
      {"l e . b @", {1, 0}, 1, 1, true, 90},
      // a weak monosyllable inside its phrase: 70 x 0.8, x 0.9 (unstressed
      // in an unstressed word); the weak word ends the adjustments there
      {"d E s", {0}, -1, 0, false, 50.4},
  };
  for (const auto& c : cases) {
    const auto sylls = lay(c.chart, c.stresses, c.level, !c.phrase_final);
    at_syllable(sylls, c.syllable, c.stresses[c.syllable], c.phrase_final);
    ASSERT_EQ(run("find_ger_nucleus"), pvv::kRuleSucceeded) << c.chart;
    set_nuc_dur(0);
    EXPECT_EQ(run_quietly("assign_ger_nuc_durs"), pvv::kRuleSucceeded) << c.chart;
    EXPECT_NEAR(nuc_dur(), c.ms, 0.00005) << c.chart << " syllable " << c.syllable;
  }
}

// The value tables: each with the rows the rules read, and the design's
// worked values of the start durations.
TEST(SpeechDriverData, TablesHoldTheirRows) {
  const rvm::EmbeddedFile* file = rvm::find_embedded(dede61_data_files, "speech/nucleus_durations.data");
  ASSERT_NE(file, nullptr);
  std::istringstream in(std::string(file->text, file->size));
  std::map<std::string, std::map<std::string, int>> tables;
  std::string current;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string kind, name;
    int value = 0;
    words >> kind >> name;
    if (kind == "table") current = name;
    if (kind == "row" && words >> value) tables[current][name] = value;
  }
  const std::map<std::string, std::size_t> rows = {
      {"start_single_vowel_ms", 12}, {"start_nucleus_ms", 6},   {"start_closed_by_r_ms", 8},
      {"start_closed_by_l_ms", 7},   {"phrase_final_pct", 43},  {"phrase_medial_pct", 16},
      {"nucleus_adjust_pct", 24},
  };
  for (const auto& [table, n] : rows) EXPECT_EQ(tables[table].size(), n) << table;
  EXPECT_EQ(tables["start_single_vowel_ms"]["nasal"], 150);
  EXPECT_EQ(tables["start_nucleus_ms"]["three_phones"], 190);
  EXPECT_EQ(tables["start_nucleus_ms"]["three_phones_middle"], 20);
  EXPECT_EQ(tables["start_nucleus_ms"]["three_phones_last"], 40);
  EXPECT_EQ(tables["start_nucleus_ms"]["glide_tail"], 145);
  EXPECT_EQ(tables["start_nucleus_ms"]["liquid_tail_segment"], 25);
  EXPECT_EQ(tables["start_closed_by_r_ms"]["otherwise"], 155);
  EXPECT_EQ(tables["start_closed_by_l_ms"]["long_a"], 200);
  EXPECT_EQ(tables["phrase_final_pct"]["before_two_unstressed"], 90);
  EXPECT_EQ(tables["phrase_medial_pct"]["G1_between"], 65);
}

}  // namespace
}  // namespace speech_driver_test
