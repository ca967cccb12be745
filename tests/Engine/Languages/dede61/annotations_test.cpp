// The German inline annotations on prepared charts: a pause cut into
// pieces and fitted to the sentence's clock, a malformed pause read
// aloud, the emphasis of the words to come.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Command/generation/kavro61_clock.h"
#include "Engine/Languages/common/speech/pause_clock.h"
#include "Engine/Languages/dede61/dede61.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_real.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/dede61/german_chart.h"

namespace {

using German = program_test::Of<0x40000>;

class Annotations : public program_test::ProgramOf<German> {
 protected:
  // The annotation's text from the chart's start: its start and argument
  // in cells 0 and 1, its end in cell 2.
  void lay(const char* text) {
    insert_text(ptr("chart_start"), ptr("input_sentinel"), text);
    ptr_cell(0, mark_after("inp", 0));
    ptr_cell(1, mark_after("inp", 0));
    ptr_cell(2, mark_after("inp", static_cast<int>(std::string(text).size())));
  }
  int32_t run_anno(const char* rule) {
    return run_quietly(rule, pvv::ref(cells_), pvv::ref(cells_ + 8), pvv::ref(cells_ + 16));
  }
};

// A pause of up to 327670 ms in pieces of at most 32767 ms, the last at
// least 3 ms, after the speed's scaling; the run of pieces is then timed
// as one pause and cut so that the sentence's clock holds it and the
// words after it.
TEST_F(Annotations, APauseIsCutIntoPiecesAndFittedToTheClock) {
  const struct {
    const char* text;
    int speed;  // percent
    std::vector<int32_t> pieces;
    int32_t timed;  // ms, the run as the clock holds it
  } cases[] = {
      {"p0", 100, {}, 0},
      {"p1", 100, {3}, 3},
      {"p2", 100, {3}, 3},
      {"p1000", 50, {500}, 500},
      {"p1000", 150, {1500}, 1500},
      {"p100000", 100, {32767, 32767, 32767, 1699}, 100000},
      {"p327670", 50, std::vector<int32_t>(5, 32767), 163835},
      {"p327670", 150, std::vector<int32_t>(15, 32767), lang_common::speech::kClockMs - 30000},
      {"p400000", 100, std::vector<int32_t>(10, 32767), lang_common::speech::kClockMs - 30000},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    rvm::set_int(in_, handle("speed_value"), rvm::Real(c.speed).word());
    lay(c.text);
    ASSERT_EQ(run_anno("pause_anno"), pvv::kRuleSucceeded) << c.text;
    const std::vector<int32_t> ms = names("Ms");
    EXPECT_EQ(ms, c.pieces) << c.text << " at " << c.speed;
    EXPECT_EQ(names("phone").size(), c.pieces.size()) << "a pause phone per piece";
    const int32_t total = std::accumulate(ms.begin(), ms.end(), 0);
    EXPECT_EQ(lang_common::speech::fitted_pause(rvm::Real(0), total), c.timed) << c.text;
  }
}

// A pause argument that is not all digits is read aloud, character by
// character, and no pause is made; a pause annotation is known by its p.
TEST_F(Annotations, AMalformedPauseIsReadAloud) {
  lay("p12x");
  testing::internal::CaptureStderr();
  EXPECT_EQ(run("pause_anno", pvv::ref(cells_), pvv::ref(cells_ + 8), pvv::ref(cells_ + 16)), pvv::kRuleSucceeded);
  const std::string said = testing::internal::GetCapturedStderr() + log();
  EXPECT_TRUE(names("Ms").empty());
  // The characters go to the speller of single characters.
  EXPECT_EQ(letters(), "peh eins zwei ix ") << said;
  EXPECT_EQ(global("spell_mode"), 0) << "the spelling mode is given back";
  TearDown();
  SetUp();
  lay("s12");
  EXPECT_EQ(run_anno("pause_anno"), pvv::kRuleFailed);
}

// The emphasis annotation writes the word template's stress: 4 steps down
// with the rising-falling accent, 3 steps down and marks the word
// stressed, a digit past 4 keeps the level (the template's 0), 00 is the
// reduced level -1.
TEST_F(Annotations, TheEmphasisOfTheWordsToCome) {
  const int none = value("word", "annot", "none"), str = value("word", "annot", "str"),
            str_acc = value("word", "annot", "str_acc"), down = value("word", "d_step", "down"),
            not_down = value("word", "d_step", "~down"), lhs = value("word", "acc_valu", "lhs");
  const struct {
    const char* text;
    int stress, d_step, annot, end;
  } cases[] = {
      {"4 ", 4, down, str_acc, 1}, {"3 ", 3, down, str, 1},     {"7 ", 0, not_down, str, 1},
      {"0 ", 0, not_down, str, 1}, {"00 ", -1, not_down, str, 2},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    EXPECT_EQ(var_field("word_template", "word", "annot"), none);
    lay(c.text);
    ASSERT_EQ(run_quietly("emphasis_anno", pvv::ref(cells_ + 8), pvv::ref(cells_ + 16)), pvv::kRuleSucceeded)
        << c.text;
    EXPECT_EQ(var_field("word_template", "word", "stress_level"), c.stress) << c.text;
    EXPECT_EQ(var_field("word_template", "word", "d_step"), c.d_step) << c.text;
    EXPECT_EQ(var_field("word_template", "word", "annot"), c.annot) << c.text;
    if (c.stress == 4) {
      EXPECT_EQ(var_field("word_template", "word", "acc_valu"), lhs);
    }
    EXPECT_EQ(chars_before(2), c.end) << c.text << ": the annotation ends after its level";
  }
  for (const char* refused : {"4x", "x ", "0x"}) {
    TearDown();
    SetUp();
    lay(refused);
    EXPECT_EQ(run_quietly("emphasis_anno", pvv::ref(cells_ + 8), pvv::ref(cells_ + 16)), pvv::kRuleFailed) << refused;
  }
}

// The spell-out mode: 0 to 2 set it, 3 is accepted and changes nothing, a
// larger digit is read aloud.
TEST_F(Annotations, TheSpellOutMode) {
  const struct {
    const char* text;
    int16_t mode;
  } cases[] = {{"s2", 2}, {"s0", 0}, {"s3", 1}, {"s5", 1}, {"s12", 1}};
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    set_global("spell_mode", 1);
    lay(c.text);
    EXPECT_EQ(run_anno("spellout_mode_anno"), pvv::kRuleSucceeded) << c.text;
    EXPECT_EQ(global("spell_mode"), c.mode) << c.text;
  }
  TearDown();
  SetUp();
  lay("p2");
  EXPECT_EQ(run_anno("spellout_mode_anno"), pvv::kRuleFailed);
}

// The phrase-final annotation: one to three of the first character end
// it and ask for nothing; the second asks for the phrase-final form 4 when
// punctuation follows.
TEST_F(Annotations, ThePhraseFinalMark) {
  const struct {
    const char* text;
    int end, request;
  } cases[] = {{"+", 1, 0}, {"+++", 3, 0}, {"++++", 3, 0}, {"+.", 1, 0}, {"=.", 1, 4}, {"=a", 1, 0}};
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    lay(c.text);
    ASSERT_EQ(run_anno("phr_final_anno"), pvv::kRuleSucceeded) << c.text;
    EXPECT_EQ(chars_before(2), c.end) << c.text;
    EXPECT_EQ(global("phrase_final_request"), c.request) << c.text;
  }
  TearDown();
  SetUp();
  lay("-");
  EXPECT_EQ(run_anno("phr_final_anno"), pvv::kRuleFailed);
}

// The roughness goes into the voice's diplophonia at four tenths, the
// fraction dropped; a voice change before any word makes no pause.
TEST_F(Annotations, TheRoughnessAndTheVoiceChangePause) {
  for (const auto& [roughness, diplo] : {std::pair{1, 0}, {5, 2}, {99, 39}, {100, 40}}) {
    EXPECT_EQ(run_quietly("apply_roughness_val", short_cell(0, static_cast<int16_t>(roughness))), pvv::kRuleSucceeded);
    EXPECT_EQ(var_field("voice_record", "klatt", "diplo"), diplo) << roughness;
  }
  lay("ab");
  EXPECT_EQ(run_quietly("insert_voice_change_pause", pvv::ref(cells_), pvv::ref(cells_ + 16)), pvv::kRuleFailed);
  EXPECT_EQ(phone_text(), "");
}

// A word's stress is written at its start only, and never over a stress
// the user annotated.
TEST_F(Annotations, MarkWordStressKeepsTheUsersStress) {
  const int str = value("word", "annot", "str"), str_acc = value("word", "annot", "str_acc");
  const struct {
    int annot;
    bool at_start;
    int stress;
  } cases[] = {{0, true, 3}, {str, true, 1}, {str_acc, true, 1}, {0, false, 1}};
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    lay("ab");
    const uint32_t start = mark_after("inp", 0), end = mark_after("inp", 2);
    {
      rvm::LangScope scope(program_->lang);
      ASSERT_EQ(vdef_proj(in_, start, stream("word")), 1);
      ASSERT_EQ(vdef_proj(in_, end, stream("word")), 1);
    }
    insert_word(start, end);
    unsigned char* d = rvm::tok_data(chart_tokens("word").front());
    const rvm_stream_decl& w = streams()[stream("word")];
    pvv::store<int16_t>(d + w.field_offsets[rvm::field_number(manifest(), "word", "stress_level")], 1);
    d[w.field_offsets[rvm::field_number(manifest(), "word", "annot")]] = static_cast<unsigned char>(c.annot);
    unsigned char* level = cells_ + 8 * 5;
    rvm::set_var_type(level, rvm::kTypeInt);
    rvm::set_var_word(level, 3);
    EXPECT_EQ(run_quietly("mark_word_stress", ptr_cell(4, c.at_start ? start : mark_after("inp", 1)), pvv::ref(level)),
              pvv::kRuleSucceeded);
    EXPECT_EQ(pvv::load<int16_t>(d + w.field_offsets[rvm::field_number(manifest(), "word", "stress_level")]), c.stress)
        << c.annot << (c.at_start ? " at the start" : " inside the word");
  }
}

}  // namespace

namespace {

// Annotations in the text, as the sentence loop reads them: each kind
// carried out, a malformed one read aloud.
class AnnotatedText : public dede61_test::GermanChart {
 protected:
  // The text's first sentence read; what the rules said.
  std::string read(const std::string& text) {
    TearDown();
    SetUp();
    return read_sentence(text.c_str());
  }
  // A field of the k-th word built (from 0).
  int32_t word_field(std::size_t k, const char* field) const {
    const std::vector<uint32_t> w = chart_tokens("word");
    if (k >= w.size()) return -99;
    const rvm_stream_decl& d = streams()[stream("word")];
    const int f = rvm::field_number(manifest(), "word", field);
    return rvm::read_scalar(rvm::tok_data(w[k]) + d.field_offsets[f], d.fields[f].type);
  }
  int32_t voice(const char* field) const { return var_field("voice_record", "klatt", field); }
  // The pause lengths written, or -1 for none.
  int32_t pause() const {
    const std::vector<int32_t> ms = names("Ms");
    return ms.size() == 1 ? ms.front() : -1;
  }
};

TEST_F(AnnotatedText, EachKindIsCarriedOut) {
  const struct {
    const char* text;
    const char* words;
    std::function<int32_t()> probe;
    int32_t value;
  } cases[] = {
      {"`p500 Hallo", "hallo", [this] { return pause(); }, 500},
      {"`4 Hallo", "hallo", [this] { return word_field(0, "stress_level"); }, 4},
      {"`00 Hallo", "hallo", [this] { return word_field(0, "stress_level"); }, -1},
      // Spell-out mode 2 spells the words after it.
      {"`ts2 Hallo", "hah ah ell ell oh", [this] { return int32_t{global("spell_mode")}; }, 2},
      // The switches the engine writes into the text, on the German globals.
      {"`ty1 Hallo", "hallo", [this] { return int32_t{global("year_mode")}; }, 1},
      {"`da0 Hallo", "hallo", [this] { return int32_t{global("abbreviations_enabled")}; }, 0},
      {"`espr1 Hallo", "hallo", [this] { return int32_t{global("spr_output_requested")}; }, 1},
      {"`vr50 Hallo", "hallo", [this] { return voice("diplo"); }, 20},
      {"`vg1 Hallo", "hallo", [this] { return voice("vocal_tract"); }, 1},
      // A number past 16 bits is capped as a whole.
      {"`vh65600 Hallo", "hallo", [this] { return voice("hed_size"); }, 100},
      // A change of the voice's character after a word makes a pause;
      // at the text's start or of breathiness only it makes none. (The
      // phrase ends in a pause of its own.)
      {"Hallo `vh80 Welt", "hallo welt", [this] { return static_cast<int32_t>(names("phone").size()); }, 2},
      {"`vh80 Hallo", "hallo", [this] { return static_cast<int32_t>(names("phone").size()); }, 1},
      {"Hallo `vy80 Welt", "hallo welt", [this] { return static_cast<int32_t>(names("phone").size()); }, 1},
      // Preset 3 is voice 3 of the table, head size 22.
      {"`v3 Hallo", "hallo", [this] { return voice("hed_size"); }, 22},
      // The phrase-final request lengthens the pause the phrase ends in.
      {"Hallo `=.", "hallo", [this] { return token_field("phone", chart_tokens("phone").size() - 1, "duration"); },
       750},
      // The block's phones stand in the chart, in order, among the
      // dictionary's phones of the words around it.
      {"Um `[.1ban] Uhr", "um `[.1ban] uhr",
       [this] {
         const std::vector<int32_t> n = names("phone");
         const std::vector<int32_t> block = {value("phone", "name", "b"), value("phone", "name", "a"),
                                             value("phone", "name", "n")};
         return static_cast<int32_t>(std::search(n.begin(), n.end(), block.begin(), block.end()) != n.end());
       },
       1},
  };
  for (const auto& c : cases) {
    const std::string said = read(c.text);
    EXPECT_EQ(words(), c.words) << c.text << ": " << said;
    EXPECT_EQ(c.probe(), c.value) << c.text;
  }
}

TEST_F(AnnotatedText, AMalformedAnnotationIsReadAloud) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"`px Hallo", "gravis peh ix hallo"},  // a pause without its digits
      {"`p Hallo", "gravis peh hallo"},      // a pause letter alone
      {"`p-5 Hallo", "gravis peh bindestrich f\xfcnf hallo"},
      {"`ts5 Hallo", "gravis teh ess f\xfcnf hallo"},
      {"`q9 Hallo", "gravis kuh neun hallo"},  // no kind of annotation
      {"`vh Hallo", "gravis fau hah hallo"},
      {"` Hallo", "gravis hallo"},
  };
  for (const auto& c : cases) {
    const std::string said = read(c.text);
    EXPECT_EQ(words(), c.words) << c.text << ": " << said;
    EXPECT_EQ(pause(), -1) << c.text;
  }
}

// The driver writes a clock time as hour, Uhr (its stress reduced by an
// annotation) and minutes; the sentence of the issue reads so.
TEST_F(AnnotatedText, TheDriversClockRewriteIsReadAsHourUhrAndMinutes) {
  char* text = nullptr;
  uint64_t* map = nullptr;
  ASSERT_EQ(kavro61_clock_text("Am 3.10.1990 um 14:30 Uhr kostete die Fahrkarte 12,50 \x80.", 1, 0x40000, &text, &map), 1);
  const std::string rewritten = text;
  pvv_arena_free(text);
  pvv_arena_free(map);
  const std::string said = read(rewritten);
  EXPECT_EQ(words(),
            "am dritten oktober neunzehnhundert neunzig um vierzehn uhr drei\xdfig kostete die fahrkarte "
            "zw\xf6lf euro f\xfcnfzig cent")
      << rewritten << ": " << said;
  EXPECT_EQ(word_field(7, "stress_level"), -1) << "Uhr";
  EXPECT_EQ(word_field(8, "stress_level"), 1) << "the minutes";
}

}  // namespace
