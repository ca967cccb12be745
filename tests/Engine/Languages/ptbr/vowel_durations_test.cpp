// The Portuguese nucleus durations on lines of phones laid with their
// words, syllables and intonation phrases (segment_chart.h's form on the
// Portuguese program): the start values, the steps of the vowel's
// context, the stress, the word and the syllable's size, each with the
// worked values of its lists, and the value tables' rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/ptbr/ptbr_program.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/common/data_tables.h"
#include "tests/Engine/Languages/frfr61/segment_chart.h"

namespace vowel_durations_test {
namespace {

constexpr int32_t kPortuguese = 0x70000;

using Globals = std::vector<std::pair<const char*, int16_t>>;

// A line of phones laid on the Portuguese program with the nucleus at the
// phone in hand ("*"); "^e" marks a phone epenthetic; the nucleus takes
// `glides` phones more after the one in hand. The syllable, word and
// phrase marks are the ones round it; the syllable stream's values are
// the stress of each syllable's first stressed phone (0 without one).
class NucleusLine : public frfr61_test::PhoneLine {
 protected:
  NucleusLine() : PhoneLine(kPortuguese) {}

  void lay(const std::string& line, const Globals& globals = {}, int glides = 0) {
    // The phones marked epenthetic, by their place.
    std::vector<std::size_t> epenthetic;
    std::vector<int> stress;
    std::istringstream in(line);
    std::size_t k = 0;
    for (std::string w; in >> w;) {
      if (w == "!" || w == "|" || w == ".") continue;
      if (w.find("^e") != std::string::npos) epenthetic.push_back(k);
      const std::size_t q = w.find('\'');
      stress.push_back(q == std::string::npos ? 0 : w[q + 1] - '0');
      ++k;
    }
    lay_line(line);
    ASSERT_GE(current_, 0);
    rvm::LangScope scope(program_->lang);
    const int ps = stream("phone");
    const uint8_t epen = static_cast<uint8_t>(value("phone", "diaph_ghost", "epen"));
    for (std::size_t i : epenthetic)
      ASSERT_EQ(vmark(in_, ps, rvm::field_number(manifest(), "phone", "diaph_ghost"), marks_[i], marks_[i + 1], &epen), 1);
    // Each syllable's value: the stress of its phones.
    std::size_t from = 0, n = 0;
    for (const auto& [at, kind] : edges_) {
      if (at == from) continue;
      int v = 0;
      for (std::size_t i = from; i < at; ++i) v = std::max(v, stress[i]);
      put("syllable", n++, "name", static_cast<int16_t>(v));
      from = at;
    }
    const auto span = [&](const std::string& kinds) {
      std::size_t a = 0, b = marks_.size() - 1;
      for (const auto& [at, kind] : edges_) {
        if (kind != 'e' && kinds.find(kind) == std::string::npos) continue;
        if (at <= static_cast<std::size_t>(current_)) a = at;
        if (at > static_cast<std::size_t>(current_) && at < b) b = at;
      }
      return std::pair{a, b};
    };
    const auto [s0, s1] = span("!|.");
    const auto [w0, w1] = span("!|");
    const auto [p0, p1] = span("!");
    set_ptr("cur_syll", marks_[s0]);
    set_ptr("cur_syll_end", marks_[s1]);
    set_ptr("word_start_ptr", marks_[w0]);
    set_ptr("word_end_ptr", marks_[w1]);
    set_ptr("phr_start", marks_[p0]);
    set_ptr("phr_end", marks_[p1]);
    set_ptr("nuc_start", marks_[current_]);
    set_ptr("nuc_end", marks_[current_ + 1 + glides]);
    // The globals a case leaves unsaid: a stressed syllable of a word of
    // level 1, first in its word, not at the phrase's end.
    for (const auto& [name, v] : Globals{{"syll_stress_pos", 2}, {"syll_stress", 1}, {"syll_unstressed", 0},
                                         {"word_stress_level", 1}, {"syll_in_word", 1}, {"phr_syll_count", 2},
                                         {"phrase_final_syll", 0}, {"phrase_last_word", 0}})
      set_global(name, v);
    for (const auto& [name, v] : globals) set_global(name, v);
  }
  // A field of the i-th token of a stream, written as a rule would have.
  void put(const char* s, std::size_t i, const char* field, int16_t v) {
    const std::vector<uint32_t> tokens = chart_tokens(s);
    ASSERT_LT(i, tokens.size()) << s;
    const rvm_stream_decl& d = streams()[stream(s)];
    unsigned char* at = rvm::tok_data(tokens[i]) + d.field_offsets[rvm::field_number(manifest(), s, field)];
    at[0] = static_cast<unsigned char>(v & 0xff);
    at[1] = static_cast<unsigned char>((v >> 8) & 0xff);
  }
  // An enumerated field (one byte).
  void put_value(const char* s, std::size_t i, const char* field, const char* v) {
    const std::vector<uint32_t> tokens = chart_tokens(s);
    ASSERT_LT(i, tokens.size()) << s;
    const rvm_stream_decl& d = streams()[stream(s)];
    rvm::tok_data(tokens[i])[d.field_offsets[rvm::field_number(manifest(), s, field)]] =
        static_cast<unsigned char>(value(s, field, v));
  }
  // The voice of the word: a fresh voice record with its stretch.
  void set_stretch(int32_t stretch) {
    rvm::LangScope scope(program_->lang);
    void* cell = rvm::global_value(in_, handle("cur_voice"));
    settvar_i(in_, cell, 0);
    rvm::set_var_selector(cell, static_cast<int16_t>(rvm::field_number(manifest(), "klatt", "stretch_fac")));
    move_i(in_, cell, stretch);
    rvm::set_var_selector(cell, rvm::kNoSelector);
  }
  void set_dur(double ms) { rvm::set_int(in_, handle("cur_dur"), static_cast<int32_t>(ms * 10000 + (ms < 0 ? -0.5 : 0.5))); }
  double dur() const { return word("cur_dur") / 10000.0; }
};

struct Case {
  const char* line;
  double start, ms;
  Globals globals{};
  int glides = 0;
};

class NucleusRules : public NucleusLine {
 protected:
  void expect(const char* rule, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      lay(c.line, c.globals, c.glides);
      set_dur(c.start);
      run(rule);
      EXPECT_NEAR(dur(), c.ms, 1e-4) << rule << " on \"" << c.line << "\"";
    }
  }
};

// The start value by the vowel's quality, and an epenthetic vowel's by
// the stops round it; a syllable without a vowel takes the last row.
TEST_F(NucleusRules, TheStartValues) {
  expect("assign_por_start_dur", {
      {"t *a", 0, 120}, {"t *a~", 0, 120}, {"t *E", 0, 120}, {"t *c", 0, 120},
      {"t *e", 0, 110}, {"t *o", 0, 110}, {"t *e~", 0, 110}, {"t *o~", 0, 110},
      {"t *i", 0, 100}, {"t *u", 0, 100}, {"t *i~", 0, 100}, {"t *u~", 0, 100},
      {"p *i^e s i", 0, 8},    // psicologia
      {"k *i^e t u", 0, 25},   // pacto
      {"p *i^e t u", 0, 25},
      {"b *i^e s i", 0, 50},   // another stop before
      {"*i^e", 0, 50},         // no neighbour at all
  });
  lay("t *a");
  set_ptr("nuc_start", 0);
  run("assign_por_start_dur");
  EXPECT_NEAR(dur(), 110, 1e-4);
}

// The hiatus stage by the syllable's place towards the stress, and the
// consonant stage; the rate floor by the voice's stretch.
TEST_F(NucleusRules, TheContext) {
  const Globals before{{"syll_stress_pos", 1}}, after{{"syll_stress_pos", 3}}, tonic{{"syll_stress_pos", 2}};
  expect("context_adjust", {
      {"a | *a | a", 100, 100, before},            // a pretonic word-final vowel: never (B1)
      {"a . *a . a", 100, 130, before},            // B3
      {"l a . *a . l a", 100, 132, before},        // B4, then C2b: the stages multiply
      {"a . *a'1 ! l a", 100, 150, tonic},         // S1, at the phrase's end too
      {"l a . l *a'1 | l a", 100, 168, tonic},     // S2, then C2b
      {"l a . l *a'1 !", 100, 100, tonic},         // S2 not at the phrase's end: nothing
      {"l *a y . a", 100, 110, tonic, 1},          // a diphthong: S5 only
      {"l a'1 . r *i . a", 100, 140, after},       // A1
      {"l a'1 . r *e . o", 100, 110, after},       // A2
      {"p *a'1 t a", 100, 90, tonic},              // C1e
      {"p *a'1 t a", 80, 90, tonic},               // floored
      {"p *i t a", 100, 75, tonic},                // C1c
      {"p *i s a", 100, 70, tonic},                // C1b
      {"l *a'1 . r a", 100, 110, tonic},           // C2a
      {"l *a'1 . R a", 100, 120, tonic},           // C2b
      {"l *a'1 s", 100, 100, tonic},               // a consonant at the phrase's end: no N2
      {"l *a'1 s ! a", 100, 100, tonic},           // nor across it
  });
  // C1a with the rate floor: 8 x 0.8 = 6.4, kept above R = 5, raised to R = 40.
  for (const auto& [stretch, ms] : std::vector<std::pair<int, double>>{{80, 6.4}, {75, 10}, {10, 40}}) {
    lay("s *i^e f a");
    set_stretch(stretch);
    set_dur(8);
    run("context_adjust");
    EXPECT_NEAR(dur(), ms, 1e-4) << "stretch " << stretch;
  }
}

// The word's stress level; an epenthetic vowel keeps its value.
TEST_F(NucleusRules, TheWordStress) {
  auto word = [&](const char* line, int16_t level, const char* category, double start) {
    lay(line, {{"word_stress_level", level}});
    put_value("word", 0, "category", category);
    put_value("word", 0, "number", "sg");
    set_dur(start);
    run("word_stress_adjust");
    return dur();
  };
  EXPECT_NEAR(word("t *a'1", 3, "prep", 100), 110, 1e-4);
  EXPECT_NEAR(word("t *a'1", 3, "prep", 480), 500, 1e-4);  // capped
  EXPECT_NEAR(word("t *a'1", 2, "prep", 100), 100, 1e-4);
  EXPECT_NEAR(word("t *a'1", 1, "prep", 100), 85, 1e-4);
  EXPECT_NEAR(word("t *a'1", 1, "verb", 100), 100, 1e-4);
  EXPECT_NEAR(word("t *a'1", 0, "prep", 50), 60, 1e-4);    // 35, raised to the floor
  EXPECT_NEAR(word("t *a'1", 0, "verb", 100), 80, 1e-4);
  EXPECT_NEAR(word("t *a'1", -1, "prep", 100), 100, 1e-4);
  EXPECT_NEAR(word("p *i^e t a", 3, "prep", 25), 25, 1e-4);
}

// The content-word test, first row that holds.
TEST_F(NucleusLine, TheOpenClass) {
  struct Word {
    const char *category, *subcat, *cat2, *number;
    int16_t level;
    bool open;
  };
  for (const Word& w : std::initializer_list<Word>{
           {"verb", "ser", "nondef", "sg", 2, false},
           {"verb", "ter", "nondef", "sg", 0, false},
           {"verb", "ter", "nondef", "sg", 1, true},   // row 2 needs a level below 1
           {"nounadj", "poss", "nondef", "sg", 2, false},
           {"adv", "noSC", "nondef", "sg", 2, true},
           {"prep", "muito", "nondef", "sg", 2, true},
           {"aux", "noSC", "inf", "sg", 2, true},
           {"prep", "noSC", "nondef", "unknown", 2, true},
           {"prep", "noSC", "nondef", "sg", 2, false},
       }) {
    lay("t *a");
    put_value("word", 0, "category", w.category);
    put_value("word", 0, "subcat", w.subcat);
    put_value("word", 0, "cat2", w.cat2);
    put_value("word", 0, "number", w.number);
    put("word", 0, "stress_level", w.level);
    EXPECT_EQ(run("is_open_class", ptr_cell(0, marks_[0])) == 0, w.open) << w.category << " " << w.subcat;
  }
  // No word starts inside one.
  lay("t *a");
  EXPECT_NE(run("is_open_class", ptr_cell(0, marks_[1])), 0);
}

// Unstressed syllables by their place, syllables of default stress by
// their make-up, and which of them the dispatcher sends where.
TEST_F(NucleusRules, TheWeakSyllables) {
  const Globals pre{{"syll_stress_pos", 1}, {"syll_stress", 0}}, post{{"syll_stress_pos", 3}, {"syll_stress", 0}};
  expect("shorten_unstress", {
      {"t a'1 | *a . t a'1", 100, 40, pre},          // U1: the word starts at a lone vowel
      {"t a'1 | *a w . t a'2 . t a'1", 100, 55, pre, 1},  // U2: at a diphthong, before default stress
      {"t a . t *a . t a'2 . t a'1", 100, 60, pre},  // U5: before a syllable of default stress
      {"t a . t a . t *a . t a'1", 100, 70, pre},    // U9
      {"t a'1 . t *a !", 100, 80, post},             // U11: the nucleus ends the phrase
      {"t a'1 . t *i . u~ . t a", 100, 130, post},   // U12: floored at 130
      {"t a'1 . t *a . t a", 100, 60, post},         // U15
      {"t a'1 . t *a'1 . t a", 100, 100, post},      // its own syllable is stressed
  });
  const Globals two{{"syll_stress_pos", 0}, {"syll_stress", 2}};
  expect("shorten_2stress", {
      {"*a n . t a'1", 100, 85.5, two},             // 0.75, 1.2, 0.95
      {"*a . t a . t a'1", 100, 96, two},           // 0.8, 1.2
      {"t *a . t a", 100, 90, two},                 // D7
      {"t *a'2 . t a'1", 100, 85, {{"syll_stress_pos", 2}, {"syll_stress", 2}}},  // D1: 0.85
  });
  // The dispatcher: a stressed syllable is left alone; an unstressed one
  // goes through shorten_unstress (then the vowel sequences, here none).
  expect("shorten_weak_syllables", {
      {"t a'1 . t *a . t a", 100, 100, {{"syll_stress_pos", 2}, {"syll_stress", 1}}},
      {"t a'1 . t *a . t a", 100, 60, post},
      {"p *i^e t a", 100, 100, post},
  });
}

// The word's edges: a one-syllable phrase, a word the pause sets off, the
// vowels round an unstressed one.
TEST_F(NucleusRules, TheWordAndItsVowels) {
  const Globals alone{{"phr_syll_count", 1}, {"phrase_final_syll", 1}};
  expect("adjust_single_word", {
      {"*a t", 100, 110, alone},
      {"l *a w", 100, 115, alone, 1},
      {"l *a", 100, 105, alone},
      {"t a | # | *a | t a", 100, 100},             // preceded by the pause only: nothing
      {"t a | *a | # | t a", 100, 125},             // followed by it
      {"t a | # | *a | # | t a", 100, 150},         // and preceded
  });
  const Globals unstressed{{"syll_stress", 0}};
  expect("shorten_adjacent_vows", {
      {"l *a | a'1 t a", 100, 80, unstressed},      // A5: 110 capped at 80
      {"l *i | a'1 t a", 100, 110, unstressed},     // A4
      {"l *a | a t a", 100, 50, unstressed},        // A3: floored at 50
      {"t S *i . a'1 t a", 100, 50, unstressed},    // A1 by the affricate's i
      {"l *u . a'1 t a", 100, 70, unstressed},      // A1 by the reduced o
      {"l *e . a'1 t a", 100, 100, unstressed},     // A1 holds, none of its rows
      {"a . *a . a", 100, 20, unstressed},          // A6
  });
}

// The glides of the nucleus, then the word's and the syllable's size.
TEST_F(NucleusRules, TheGlidesAndTheSize) {
  const Globals weak{{"syll_unstressed", 1}}, stressed{{"syll_unstressed", 0}};
  expect("adjust_for_glides", {
      {"t *a~ w . t a", 100, 160, stressed},        // G2 before G4
      {"t *e~ . t a", 100, 150, stressed},          // G1
      {"t *e~ . t a", 100, 100, weak},
      {"t *a~ M . t a", 100, 120, stressed},        // G4 only
      {"t *a y . t a", 100, 140, weak},             // G3
      {"t *a y !", 100, 170, {{"phrase_final_syll", 1}}},  // G3 and H1
  });
  const Globals unstressed{{"syll_stress", 0}};
  expect("word_syll_adjust", {
      {"t a . t *a . t a'1 . t a | t a", 100, 85, unstressed},   // four syllables: W8
      {"t a . t *a . t a'1 | t a", 100, 90, unstressed},         // three: W7
      {"t a . t *a'1 . t a . t a | t a", 100, 100},              // the stressed syllable: W4
      {"t a . t a . t a'1 . t *a !", 100, 100, {{"syll_stress", 0}, {"phrase_last_word", 1}}},  // W5
      {"t *a'1 l | t a", 100, 105, {{"word_stress_level", 1}}},   // three phones: block 2 only
      {"t *a'1 | t a", 100, 110, {{"word_stress_level", 2}}},  // W3; open, so no block 2
      {"t *a'1 l | t a", 100, 120, {{"word_stress_level", 3}}},   // block 2
      {"p *i^e t a", 100, 100, unstressed},
  });
}

// get_por_non_vowels knows the glides only: a nucleus that ends in a
// plain vowel gets no segment, and the rule says so.
TEST_F(NucleusLine, TheNucleusGlide) {
  lay("t *a");
  EXPECT_NE(run("get_por_non_vowels"), 0);
  EXPECT_TRUE(chart_tokens("Ms").empty());
  // The nasal glide M: one segment of 3 ms over it.
  lay("t *a~ M", {}, 1);
  for (const char* rate : {"cur_stretch_fac", "next_stretch_fac"}) rvm::set_int(in_, handle(rate), 100 * 10000);
  EXPECT_EQ(run("get_por_non_vowels"), 0);
  EXPECT_EQ(names("Ms"), (std::vector<int32_t>{3}));
}

// The consonant's syllable steps scale the nucleus value (which the start
// value then sets anew): a consonant between two of its syllable's own,
// else by the syllable's number of phones.
TEST_F(NucleusRules, TheConsonantSyllableSteps) {
  for (const auto& [line, ms] : std::vector<std::pair<const char*, double>>{
           {"s *t r a", 20}, {"a s . *t r a", 95}, {"*t a", 100}, {"*t r a s", 90}, {"*t r a s t", 85}}) {
    lay(line);
    set_ptr("cur_phone", marks_[current_]);
    set_dur(100);
    run("cons_syll_phone_adjust");
    EXPECT_NEAR(dur(), ms, 1e-4) << line;
  }
}

// Each value table of the rules, with its rows.
TEST(VowelDurationData, EveryTableHasItsRows) {
  program_test::expect_table_rows(ptbr_data_files, ptbr::kManifestStreams, ptbr::kStreamCount,
                                  "vowel_durations/vowel_durations.data", {{"start_durations", 8}, {"rate_floors", 5}, {"hiatus_factors", 10},
                                          {"consonant_context_factors", 10}, {"word_stress_factors", 4},
                                          {"unstressed_factors", 15}, {"default_stress_factors", 12},
                                          {"syllable_phone_factors", 4}, {"single_word_factors", 5},
                                          {"adjacent_vowel_factors", 9}, {"glide_additions", 8},
                                          {"word_size_factors", 14}});
}

}  // namespace
}  // namespace vowel_durations_test
