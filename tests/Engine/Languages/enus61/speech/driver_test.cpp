// The stage's state per syllable over the syllables of one word: the
// position relative to the accented syllable, the stress flags, the
// counters and the flags of the word's last syllable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Engine/Languages/enus61/speech/speech_fixture.h"

namespace {

using namespace speech_test;
using Driver = SpeechChart;

// Runs init_syll_vars over a word's syllables in order, as the counter and the accent pointer
// carry over from one call to the next.
TEST_F(Driver, EachSyllableStandsBeforeAtOrAfterTheAccentedOne) {
  struct Case {
    const char* what;
    std::vector<int16_t> stresses;  // the syllable values
    // An index into the syllables, not a stress value.
    int accented;                   // the syllable whose start last_accent_ptr holds
    int16_t level;                  // word_stress_level
    std::vector<int16_t> positions;
  };
  // The accented syllable has position 2, the one before it 1, and those after it count on: 3,
  // then 4. A reduced word has 0 throughout, even on the syllable with value 1.
  const Case cases[] = {
      {"accent on the first", {1, 0, 0}, 0, 1, {2, 3, 4}},
      {"accent on the second", {0, 1, 0}, 1, 1, {1, 2, 3}},
      {"a reduced word", {1, 0}, 0, -1, {0, 0}},
  };
  for (const Case& c : cases) {
    fresh();
    std::vector<uint32_t> starts;
    for (int16_t s : c.stresses) {
      const std::vector<uint32_t> m = phones({"b", "a"});
      span(kSyll, m.front(), m.back(), s);
      starts.push_back(m.front());
    }
    // The word's end closes the list, so starts[i + 1] is the end of syllable i, the last
    // included.
    starts.push_back(last_);
    // The syllable ending on this mark is the word's last.
    set_ptr("syll_word_end_ptr", last_);
    set_ptr("last_accent_ptr", starts[static_cast<std::size_t>(c.accented)]);
    set("word_stress_level", c.level);
    set("word_stress", c.level);
    set("phr_final_word", 1);
    set("pause_after_word", 1);
    for (std::size_t i = 0; i < c.stresses.size(); ++i) {
      set_ptr("syll_start_ptr", starts[i]);
      set_ptr("syll_end_ptr", starts[i + 1]);
      // Any known mark serves as the old nucleus end; the call must move it to prev_nuc_end_ptr
      // and clear nuc_end_ptr.
      set_ptr("nuc_end_ptr", starts[i]);
      EXPECT_EQ(run("init_syll_vars"), 0) << c.what;
      EXPECT_EQ(get("accent_syll_pos"), c.positions[i]) << c.what << ", syllable " << i;
      EXPECT_EQ(get("syll_stress"), c.stresses[i]) << c.what;
      // A negative word level makes a syllable unstressed whatever its own value.
      EXPECT_EQ(get("unstressed_syll"), c.stresses[i] == 0 || c.level < 0 ? 1 : 0) << c.what;
      EXPECT_EQ(get("syll_num_in_word"), static_cast<int16_t>(i + 1)) << c.what;
      // The word is phrase-final and followed by a pause in all the cases, but those flags may
      // reach only its last syllable.
      const bool last = i + 1 == c.stresses.size();
      EXPECT_EQ(get("word_final_syll"), last ? 1 : 0) << c.what;
      EXPECT_EQ(get("phr_final_syll"), last ? 1 : 0) << c.what;
      EXPECT_EQ(get("pause_after_syll"), last ? 1 : 0) << c.what;
      EXPECT_EQ(ptr("prev_nuc_end_ptr"), starts[i]) << c.what << ": the nucleus end kept";
      EXPECT_EQ(ptr("nuc_end_ptr"), 0u) << c.what << ": found anew";
    }
    // The accent pointer must survive all three calls, or later syllables would be placed against
    // the wrong mark.
    if (c.accented == 1) { EXPECT_EQ(ptr("last_accent_ptr"), starts[1]); }
  }
}

TEST_F(Driver, AWordWithoutAccentOnItsOwnStartMarkKeepsItsSyllablesBefore) {
  // The word's first syllable starts after the previous word's transition.
  const std::vector<uint32_t> gap = phones({" "});
  const std::vector<uint32_t> m = phones({"b", "a"});
  span(kSyll, m.front(), m.back(), 0);
  // The accent pointer names the mark before the blank, while the syllable starts after it. No
  // syllable start matches it, and the position stays 0.
  set_ptr("last_accent_ptr", gap.front());
  set_ptr("syll_start_ptr", m.front());
  set_ptr("syll_end_ptr", m.back());
  set("word_stress_level", 0);
  EXPECT_EQ(run("init_syll_vars"), 0);
  EXPECT_EQ(get("accent_syll_pos"), 0);
}

}  // namespace
