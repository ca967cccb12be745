// Brazilian Portuguese as the generation driver hands it on: the index
// marks the caller puts at word starts come back in text order, each timed
// within the audio, the marks of later words later than those before them;
// and every frame of a sentence holds values a voice can have.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/ptbr/ptbr.h"
#include "Engine/Runtime/hooks/rvm_generation.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "tests/Engine/Languages/common/heard_speech.h"

namespace {

constexpr int32_t kPortuguese = 0x70000;

TEST(IndexMarks, WordStartMarksComeBackInOrderAtTheirWordsTimes) {
  ASSERT_EQ(rvm_lang_register_ptbr(), 0);
  rvm_lang_bind_all();
  const char* text = "O gato come peixe. Faz sol.";
  const std::vector<kavro61_mark> marks = program_test::word_start_marks(text);
  ASSERT_EQ(marks.size(), 6u);
  program_test::Heard heard;
  const kavro61_result result = program_test::speak_through_driver(kPortuguese, text, &heard, marks);
  program_test::expect_word_marks_in_order(heard, marks, result.total);
}

// The frames of a sentence with stops, fricatives, nasals, an r, a nasal
// vowel and a question hold values a voice can have.
TEST(Frames, EverySentenceFrameHoldsValuesAVoiceCanHave) {
  ASSERT_EQ(rvm_lang_register_ptbr(), 0);
  rvm_lang_bind_all();
  // about two seconds of 5 ms frames
  program_test::expect_frames_a_voice_can_have(kPortuguese, "Cheguei tarde, mas o trem de S\xc3\xa3o Paulo j\xc3\xa1 tinha partido?", 200);
}

// A word that opens with a silent h after another word, with a bracket
// later in the sentence: the whole text is spoken, and the words after the
// bracket take their time (the sentence's first syllable times its own
// phones only, not the stretch up to words not yet read).
TEST(WholeText, WordsAfterASilentHAndABracketAreSpoken) {
  ASSERT_EQ(rvm_lang_register_ptbr(), 0);
  rvm_lang_bind_all();
  const struct {
    const char* text;
    const char* without_bracket;
  } cases[] = {
      {"O hotel, ficava (perto.)", "O hotel, ficava."},
      {"* h\xe1 / nada \xab para fazer (aqui)", "* h\xe1 / nada \xab para fazer."},
      {"O hotel e (pa", "O hotel e"},
  };
  for (const auto& c : cases) {
    program_test::Heard whole, shorter;
    program_test::speak_through_driver(kPortuguese, c.text, &whole);
    program_test::speak_through_driver(kPortuguese, c.without_bracket, &shorter);
    EXPECT_GT(whole.frames, shorter.frames + shorter.frames / 10) << c.text;
  }
}

// A sentence whose last word ends in a stop or an affricate is spoken
// whole, alone and with a sentence after it: two sentences last about as
// long as each alone, and a sentence lasts at least as long as the same
// one without its last stop (a word-final stop once took the pause after
// it for a phone of its word and lost the sentence's last range).
TEST(WholeText, ASentenceEndingInAStopIsSpokenBeforeTheNext) {
  ASSERT_EQ(rvm_lang_register_ptbr(), 0);
  rvm_lang_bind_all();
  auto frames = [](const std::string& text) {
    program_test::Heard heard;
    program_test::speak_through_driver(kPortuguese, text.c_str(), &heard);
    return heard.frames;
  };
  constexpr uint64_t kMargin = 50;  // frames, 1 ms each
  const uint64_t next = frames("Tudo bem.");
  const struct {
    const char* sentence;
    const char* without_stop;
  } cases[] = {
      {"Eu uso a internet.", "Eu uso a interne."},
      {"Gosto de rock.", "Gosto de ro."},
      {"Uso o iPod.", "Uso o iPo."},
      {"Comprei um bat.", "Comprei um ba."},
      {"Ele tem um clip.", "Ele tem um cli."},
      {"Ele tem um par.", "Ele tem um pa."},
      {"Ele fez um chef.", "Ele fez um che."},
  };
  for (const auto& c : cases) {
    const uint64_t alone = frames(c.sentence);
    EXPECT_GE(alone + kMargin, frames(c.without_stop)) << c.sentence;
    EXPECT_GE(frames(std::string(c.sentence) + " Tudo bem.") + kMargin, alone + next) << c.sentence;
  }
}

}  // namespace
