// Finnish as the generation driver hands it on: the index
// marks the caller puts at word starts come back in text order, each timed
// within the audio, the marks of later words later than those before them;
// and every frame of a sentence holds values a voice can have.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/fifi/fifi.h"
#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "Engine/Runtime/hooks/rvm_generation.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "tests/Engine/Languages/common/heard_speech.h"

namespace {

constexpr int32_t kFinnish = 0x90000;

TEST(IndexMarks, WordStartMarksComeBackInOrderAtTheirWordsTimes) {
  ASSERT_EQ(rvm_lang_register_fifi(), 0);
  rvm_lang_bind_all();
  const char* text = "Kissa sy\xc3\xb6 kalaa. Nyt sataa taas.";
  const std::vector<kavro61_mark> marks = program_test::word_start_marks(text);
  ASSERT_EQ(marks.size(), 6u);
  program_test::Heard heard;
  const kavro61_result result = program_test::speak_through_driver(kFinnish, text, &heard, marks);
  program_test::expect_word_marks_in_order(heard, marks, result.total);
}

// The frames of a sentence with stops, fricatives, nasals, an r, an h,
// long vowels, geminates and a question: every pitch, formant, bandwidth and amplitude in
// the range of a voice (a track value carried over from the wrong segment,
// a negative amplitude or an unset formant shows here), and the sentence
// both voiced and with frication.
struct Frames {
  std::vector<kavro_klatt_frame> all;
};
int32_t keep_frame(void* user, const int32_t* values, int32_t) {
  kavro_klatt_frame f{};
  for (int i = 0; i < 62; ++i) f.v[i] = values[i];
  static_cast<Frames*>(user)->all.push_back(f);
  return 0;
}

TEST(Frames, EverySentenceFrameHoldsValuesAVoiceCanHave) {
  ASSERT_EQ(rvm_lang_register_fifi(), 0);
  rvm_lang_bind_all();
  const char* text = "Tulin my\xc3\xb6h\xc3\xa4\xc3\xa4n, mutta oliko Helsingin juna jo l\xc3\xa4htenyt?";
  Frames frames;
  program_test::Heard unused;
  program_test::speak_through_driver(kFinnish, text, &unused, {}, &keep_frame, &frames);

  ASSERT_GT(frames.all.size(), 200u);  // about two seconds of 5 ms frames
  const struct {
    const char* name;
    int channel, low, high;
  } ranges[] = {{"av", 2, 0, 80},       {"oq", 3, 0, 100},    {"tl", 4, 0, 60},     {"ah", 7, 0, 80},
                {"af", 8, 0, 80},       {"f1", 9, 150, 1300}, {"b1", 10, 20, 1000}, {"f2", 13, 500, 3300},
                {"b2", 14, 20, 1500},   {"f3", 15, 1300, 4200}, {"b3", 16, 20, 1500}, {"f4", 17, 2400, 5000},
                {"f5", 19, 3000, 6000}, {"fnp", 27, 150, 800}, {"fnz", 29, 150, 1500}, {"a2f", 36, 0, 80},
                {"a5f", 39, 0, 80},     {"a6f", 40, 0, 80},   {"ab", 43, 0, 80}};
  int voiced = 0, fricated = 0;
  for (std::size_t k = 0; k < frames.all.size(); ++k) {
    const kavro_klatt_frame& f = frames.all[k];
    for (const auto& c : ranges) {
      EXPECT_GE(f.v[c.channel], c.low) << c.name << " at frame " << k;
      EXPECT_LE(f.v[c.channel], c.high) << c.name << " at frame " << k;
    }
    if (f.v[2] > 0) {
      ++voiced;
      // A voiced frame has a pitch: 60 to 400 Hz, in tenths.
      EXPECT_GE(f.v[1], 600) << "f0 at frame " << k;
      EXPECT_LE(f.v[1], 4000) << "f0 at frame " << k;
    }
    if (f.v[8] > 0) ++fricated;
  }
  EXPECT_GT(voiced, static_cast<int>(frames.all.size()) / 2);
  EXPECT_GT(fricated, 10);
}

}  // namespace
