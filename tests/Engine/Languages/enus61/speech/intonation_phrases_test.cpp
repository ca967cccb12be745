// The intonation of whole phrases, syllable by syllable as the speech
// stage's driver calls it: a statement's fall, a yes/no question's rise and
// a continuation rise, read from the F0 track. The voice (midline 100 Hz,
// range 100 %, no declination) gives a window from 10 Hz with a 100 Hz
// span, so a target of level L is 10 + L Hz, and never below the 50 Hz
// floor.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/Engine/Languages/enus61/speech/intonation_phrase.h"

namespace {

using namespace speech_test;
using Points = std::vector<std::pair<int, int>>;

class Phrases : public Accents {
 protected:
  // "b a" words at 0, 200 and 400 ms: a strongly stressed first word, a
  // destressed one, and the nucleus.
  void speak(const char* type, int16_t phrase_class, int16_t bk, const char* phr, const char* bound) {
    lay({{{{{"b", "a"}, 1}}, 6, "h"}, {{{{"b", "a"}, 0}}, 0, "h"}, {{{{"b", "a"}, 1}}, 5, "h"}}, type);
    // No declination: the base's change is 0 Hz over the phrase.
    for (const char* voice : {"cur_voice", "prev_voice", "next_voice"}) set_voice(voice, 100, 100, -9999, 0);
    set("phrase_class", phrase_class);
    set("phr_bk_index", bk);
    set("phr_tone_class", get(phr));
    set("bound_tone_class", get(bound));
    for (std::size_t k = 0; k < 3; ++k) {
      at(k);
      set("accent_syll_pos", get("pos_at"));
      EXPECT_EQ(run("generate_intonation"), 0) << type << " syllable " << k;
    }
  }
};

TEST_F(Phrases, AStatementFallsFromItsNucleus) {
  // The prenuclear H* from the phrase start (5 %, shifted 20 later for its
  // stress 6; level 80) to 97 % of its vowel (130 x 1.2); its trailing
  // target at 97 % of the next vowel; the nuclear H; the low phrase and
  // boundary tones of break 4 at the floor.
  speak(".", 13, 4, "tone_L", "tone_L");
  EXPECT_EQ(targets(), (Points{{25, 90}, {197, 166}, {397, 60}, {410, 60}, {515, 85}, {570, 50}, {599, 50}}));
  EXPECT_EQ(get("nuc_tone_class"), get("tone_H"));
}

TEST_F(Phrases, AYesNoQuestionRisesAtItsEnd) {
  // Low nucleus, high phrase and boundary tones whatever the phrase said;
  // the first accent 20 earlier (at 3 %), no trailing target before a low
  // nucleus; the phrase tone at 90 % of the nuclear vowel, level 100; the
  // boundary at 150.
  speak("?", 14, 4, "tone_L", "tone_L");
  EXPECT_EQ(targets(), (Points{{3, 90}, {197, 130}, {410, 60}, {520, 50}, {590, 110}, {599, 160}}));
  EXPECT_EQ(get("nuc_tone_class"), get("tone_L"));
}

TEST_F(Phrases, AContinuationRisesOnItsLastSyllable) {
  // The nuclear rise early (10 %) on the phrase's last syllable; the preset
  // phrase tone at 70 % instead of a phrase tone; the high boundary.
  speak(",", 25, 1, "tone_L", "tone_H");
  EXPECT_EQ(targets(), (Points{{25, 90}, {197, 166}, {397, 60}, {410, 60}, {510, 110}, {570, 50}, {599, 50}}));
}

}  // namespace
