// UK English annotations read from the text: the settings each reports to
// the engine and leaves in the voice, a voice changed in mid-text, phonetic
// input through the printout, and the voice presets against their table.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/io/rvm_logio.h"
#include "tests/Engine/Languages/engb61/uk_english.h"

namespace {

using Reports = std::vector<std::pair<int32_t, int32_t>>;
Reports g_reports;

int32_t record_report(int32_t type, int32_t value, void*) {
  g_reports.emplace_back(type, value);
  return 0;
}

class Annotations : public program_test::ProgramOf<engb61_test::UkEnglish> {
 protected:
  void SetUp() override {
    ProgramOf::SetUp();
    rvm::linkbuf_of(in_)->anno_callback.function = reinterpret_cast<rvm_generic_fn>(&record_report);
    g_reports.clear();
  }
  void TearDown() override {
    rvm::linkbuf_of(in_)->anno_callback.function = nullptr;
    ProgramOf::TearDown();
  }
  void fresh() {
    TearDown();
    SetUp();
  }
  std::string reported() const {
    std::string out;
    for (const auto& [type, value] : g_reports) out += "(" + std::to_string(type) + "," + std::to_string(value) + ")";
    return out;
  }
};

// Each annotation through the road: what it reports to the engine (setting,
// value: 6 head size, 7 pitch baseline) and leaves in the voice; the rate
// stretches durations by the normal rate over the one asked for. An
// annotation of no known form is read aloud, character by character.
TEST_F(Annotations, EachAnnotationSetsTheVoiceOrIsReadAloud) {
  const struct {
    const char* text;
    const char* reports;
    int32_t stretch;     // duration_stretch x 10000
    int32_t head_size;   // of the voice in force
    std::size_t words;
  } cases[] = {
      {"`vwpm300 Yes.", "", 593333, 50, 1},
      {"`vwpm89 Yes.", "", 2000000, 50, 1},
      {"`vb80 Yes.", "(7,80)", 1000000, 50, 1},
      {"`vh70 Yes.", "(6,70)", 1000000, 70, 1},
      // back quote, cue, nine, then yes
      {"`q9 Yes.", "", 1000000, 50, 5},
      // back quote, tee, ess, seven: a spelling mode out of its range
      {"`ts7 Yes.", "", 1000000, 50, 6},
  };
  for (const auto& c : cases) {
    fresh();
    read_sentence(c.text);
    EXPECT_EQ(reported(), c.reports) << c.text;
    EXPECT_EQ(word("duration_stretch"), c.stretch) << c.text;
    EXPECT_EQ(var_field("klatt_var", "klatt", "hed_size"), c.head_size) << c.text;
    EXPECT_EQ(names("word").size(), c.words) << c.text << ": " << letters();
  }
  fresh();
  read_sentence("`vb80 Yes.");
  EXPECT_GT(word("pitch_midline"), 0) << "the pitch baseline becomes the voice's midline";
}

// A voice changed between two words: the preset's eight settings, in the
// engine's order, and a pause before the next word when the voice's head
// size, tract, midline or range changed; the volume alone makes none, and
// nor does a change before the first word.
TEST_F(Annotations, AVoiceChangedInMidTextPausesBeforeItsWord) {
  const struct {
    const char* text;
    const char* reports;
    const char* phones;
  } cases[] = {
      {"Say `v2 it.", "(5,1)(6,50)(7,81)(8,30)(9,0)(10,50)(12,100)(11,50)", "# I t #"},
      {"Say `vh70 it.", "(6,70)", "# I t #"},
      {"Say `vv80 it.", "(12,80)", "I t #"},
      {"`v2 Say it.", "(5,1)(6,50)(7,81)(8,30)(9,0)(10,50)(12,100)(11,50)", "I t #"},
  };
  for (const auto& c : cases) {
    fresh();
    read_sentence(c.text);
    EXPECT_EQ(reported(), c.reports) << c.text;
    EXPECT_EQ(phone_text(), c.phones) << c.text;
  }
}

// Phonetic input: a block's symbols become its phones (the British
// syllabic l among them) and the printout writes them back, the t unflapped
// as British speech keeps it; a block with a symbol of no phone is refused,
// said so and read as characters, and the words around it are read.
TEST_F(Annotations, PhoneticBlocksBecomePhonesAndComeBackInThePrintout) {
  const struct {
    const char* text;
    const char* phones;
    const char* printout;
    bool refused;
  } cases[] = {
      {"Say `[bEt] it.", "b E t I t #", "`[.1bEt]", false},
      {"`[1bE.0tL] there.", "b E t L D E r #", "`[.1bE.0tL]", false},
      // An h before a vowel is said as that vowel's onset and printed back.
      {"`[h@.1lo] there.", "h @ l o D E r #", "`[.0h@.1lo]", false},
      {"Say `[bQt] it.", "I t #", "`[.1bi] `[.1kyu] `[.1ti] `[.1kloz]", true},
  };
  for (const auto& c : cases) {
    fresh();
    const std::string said = read_sentence(c.text);
    EXPECT_EQ(phone_text(), c.phones) << c.text;
    const std::string spr = printout();
    EXPECT_NE(spr.find(c.printout), std::string::npos) << c.text << ": " << spr;
    EXPECT_EQ(said.find("cannot be read as phones") != std::string::npos, c.refused) << c.text << ": " << said;
  }
}

// The ten voice presets, as the module's table gives them (gender, pitch,
// speed, volume, head size, pitch range, roughness, breathiness), and the
// eight the engine offers, each read from the row its configuration line
// names (Voice1 row 0, Voice2 row 2, ... Voice8 row 4).
TEST_F(Annotations, ThePresetsAreTheTablesRows) {
  constexpr int16_t kTable[10][8] = {
      {0, 65, 50, 92, 50, 30, 0, 0},  {0, 69, 50, 92, 50, 30, 0, 0},   {1, 81, 50, 100, 50, 30, 0, 50},
      {1, 93, 50, 90, 22, 35, 0, 0},  {0, 61, 50, 90, 30, 44, 18, 20}, {1, 68, 50, 90, 45, 30, 3, 40},
      {0, 56, 50, 93, 86, 47, 0, 0},  {0, 69, 70, 92, 50, 34, 0, 0},   {1, 89, 70, 95, 56, 35, 0, 40},
      {0, 74, 50, 92, 50, 35, 0, 0},
  };
  for (int row = 0; row < 10; ++row)
    for (int c = 0; c < 8; ++c) {
      const std::string name = "voice_" + std::to_string(row + 1) + "_" + std::to_string(c + 1);
      EXPECT_EQ(global(name.c_str()), kTable[row][c]) << name;
    }
  constexpr int kRowOfPreset[8] = {0, 2, 3, 6, 7, 8, 5, 4};
  for (int preset = 1; preset <= 8; ++preset) {
    fresh();
    const std::string text = "`v" + std::to_string(preset) + " Yes.";
    read_sentence(text.c_str());
    const int16_t* v = kTable[kRowOfPreset[preset - 1]];
    // Reported as gender, head size, pitch, range, roughness, breathiness,
    // volume, speed.
    const Reports want = {{5, v[0]}, {6, v[4]}, {7, v[1]}, {8, v[5]}, {9, v[6]}, {10, v[7]}, {12, v[3]}, {11, v[2]}};
    EXPECT_EQ(g_reports, want) << text;
  }
}

}  // namespace
namespace {

// The token rows on short texts: the words each leaves on the input once
// its sentence is normalized, lowered.
class Tokens : public program_test::ProgramOf<engb61_test::UkEnglish> {};

TEST_F(Tokens, ShortTextsAreReadToTheirWords) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      // a title before a name, and a quoted word
      {"He said 'no' to Dr. John Smith.", "he said 'no' to doctor john smith. "},
      // a capital run spelled letter by letter
      {"Call ABC now!", "call ay  bee  see now! "},
      // an address read by its parts
      {"Write to ann@mail.com now.", "write to ay en en at mail dot com now. "},
      {"Go to www.bbc.co.uk today.",
       "go to double you double you double you dot bee bee see dot see oh dot you kay today. "},
      // an opening parenthesis leaves its mark before the word it opens
      {"It is \"fine\" (really).", "it is \"fine\" (\xa7really). "},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    read_sentence(c.text);
    EXPECT_EQ(letters(), c.words) << c.text;
  }
}

}  // namespace
