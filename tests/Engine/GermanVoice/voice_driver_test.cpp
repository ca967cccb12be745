// The rendering driver and the composition of one-syllable words: the
// landmark and end times of the example words, and the render's results,
// reports and stops over a real render session with a recording callback.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "Engine/GermanVoice/repertoire.h"
#include "Engine/GermanVoice/target_builder.h"
#include "Engine/GermanVoice/voice_driver.h"
#include "Engine/Render/kavro_render.h"
#include "tests/Engine/GermanVoice/one_syllable_fixture.h"
#include "tests/Engine/Render/render_test_util.h"

namespace voice_driver_test {
namespace {

using render_test::SessionPtr;

SessionPtr session_at(float rate) { return SessionPtr(render_test::output_session(rate)); }

void request_stop(kavro_session* s) { render_test::cancel(s); }

// Counts the frames and samples it is handed; can refuse from a given
// frame on, or request a stop once it has seen a given number of frames.
struct recorder {
  uint64_t frames = 0;
  uint64_t samples = 0;
  uint64_t refuse_from = UINT64_MAX;
  uint64_t stop_after = UINT64_MAX;
  kavro_session* session = nullptr;
  static int32_t sink(void* user, const int16_t*, size_t count) {
    auto* r = static_cast<recorder*>(user);
    if (r->frames >= r->refuse_from) return 1;
    ++r->frames;
    r->samples += count;
    if (r->frames == r->stop_after) request_stop(r->session);
    return 0;
  }
};

using one_syllable_fixture::shape_of;

struct free_workspace {
  void operator()(kavro_german_workspace* w) const { std::free(w); }
};

TEST(voice_driver_test_compose, landmarks_of_the_example_words) {
  // onset time, transition start, vowel start, vowel end, coda end, end.
  const struct {
    const char* word;
    uint32_t punctuation;
    int64_t t2, tout, t4, ve, coda_end, end;
  } cases[] = {
      {"tat", 1, 17, 190, 89, 240, 348, 808},  {"tip", 1, 23, 239, 113, 264, 389, 849},
      {"at", 1, 118, 118, 0, 168, 276, 736},   {"ik", 1, 143, 143, 0, 168, 290, 750},
      {"hat", 1, 198, 198, 80, 248, 356, 816}, {"hUs", 1, 132, 132, 80, 172, 327, 757},
      {"as", 1, 134, 134, 0, 184, 339, 769},   {"as", 6, 134, 134, 0, 184, 339, 519},
      {"us", 1, 144, 144, 0, 184, 339, 769},   {"pus", 1, 15, 185, 59, 225, 380, 810},
      {"kis", 1, 17, 234, 93, 259, 414, 844},  {"tat", 2, 17, 190, 89, 240, 348, 808},
      // Nasal and voiced-stop words end 460 ms after their coda.
      {"mat", 1, 85, 203, 85, 253, 361, 821},  {"nit", 1, 70, 213, 70, 238, 346, 806},
      {"dUt", 1, 90, 145, 100, 184, 292, 752}, {"gut", 1, 70, 218, 90, 258, 366, 826},
      {"bat", 1, 70, 199, 81, 249, 357, 817},
  };
  std::unique_ptr<kavro_german_workspace, free_workspace> ws(
      static_cast<kavro_german_workspace*>(std::calloc(1, sizeof(kavro_german_workspace))));
  ASSERT_TRUE(ws);
  for (const auto& c : cases) {
    const kavro_german_word_shape w = shape_of(c.word, c.punctuation);
    kavro_german_render_report report{};
    kavro_german_word_landmarks marks{};
    const int32_t composed = german_voice::compose_one(&w, ws.get(), &report, &marks);
    ASSERT_EQ(composed, 0) << c.word;
    EXPECT_EQ(marks.onset_time, c.t2) << c.word;
    EXPECT_EQ(marks.transition_start, c.tout) << c.word;
    EXPECT_EQ(marks.vowel_start, c.t4) << c.word;
    EXPECT_EQ(marks.vowel_end, c.ve) << c.word;
    EXPECT_EQ(marks.coda_end, c.coda_end) << c.word;
    EXPECT_EQ(report.end_time, c.end) << c.word;
  }
}

TEST(voice_driver_test_compose, every_shape_of_the_repertoire) {
  // Every word the repertoire check accepts composes: an optional onset h
  // m n p t k b d g, one of the ten vowels and a coda f s p t k, after any
  // punctuation; a nasal or voiced-stop onset only with a period and a stop
  // coda, which is all the compositions refuse.
  std::unique_ptr<kavro_german_workspace, free_workspace> ws(
      static_cast<kavro_german_workspace*>(std::calloc(1, sizeof(kavro_german_workspace))));
  ASSERT_TRUE(ws);
  const std::string onsets[] = {"", "h", "m", "n", "p", "t", "k", "b", "d", "g"};
  int composed = 0, refused = 0;
  for (const std::string& onset : onsets)
    for (char vowel : std::string("aAeEiIoOuU"))
      for (char coda : std::string("fsptk"))
        for (uint32_t punctuation = 0; punctuation <= 7; ++punctuation) {
          const std::string spelling = onset + vowel + coda;
          const bool enveloped = onset.find_first_of("mnbdg") != std::string::npos;
          const bool accepted = !enveloped || (punctuation == 1 && coda != 'f' && coda != 's');
          const kavro_german_word_shape w = shape_of(spelling, punctuation);
          kavro_german_render_report report{};
          kavro_german_word_landmarks marks{};
          const int32_t result = german_voice::compose_one(&w, ws.get(), &report, &marks);
          EXPECT_EQ(result, accepted ? 0 : -1) << spelling << " " << punctuation;
          if (result == 0) {
            EXPECT_GT(report.end_time, marks.coda_end) << spelling << " " << punctuation;
          }
          (result == 0 ? composed : refused) += 1;
        }
  EXPECT_EQ(composed, 250 * 8 + 150);
  EXPECT_EQ(refused, 4000 - composed);
}

TEST(voice_driver_test_compose, refusals) {
  std::unique_ptr<kavro_german_workspace, free_workspace> ws(
      static_cast<kavro_german_workspace*>(std::calloc(1, sizeof(kavro_german_workspace))));
  kavro_german_render_report report{};
  const kavro_german_word_shape tat = shape_of("tat", 1);
  EXPECT_EQ(german_voice::compose_one(nullptr, ws.get(), &report, nullptr), -1);
  EXPECT_EQ(german_voice::compose_one(&tat, nullptr, &report, nullptr), -1);
  EXPECT_EQ(german_voice::compose_one(&tat, ws.get(), nullptr, nullptr), -1);
  kavro_german_word_shape four = tat;
  four.phone_count = 4;
  EXPECT_EQ(german_voice::compose_one(&four, ws.get(), &report, nullptr), -1);
  // A nasal word needs its period (the envelope refuses the word).
  const kavro_german_word_shape mat = shape_of("mat", 2);
  const int32_t composed = german_voice::compose_one(&mat, ws.get(), &report, nullptr);
  EXPECT_EQ(composed, -1);
  EXPECT_EQ(report.end_time, 0);
}

TEST(voice_driver_test_render, arguments_and_a_stop_before_the_start) {
  SessionPtr s = session_at(11025);
  recorder r;
  kavro_german_render_report report{1, 2, 3, 4, 5, 6};
  const char* text = "`[.1tat].";
  const size_t n = std::strlen(text);
  EXPECT_EQ(kavro_german_voice_render(text, n, s.get(), nullptr, &r, &report), -1);
  EXPECT_EQ(kavro_german_voice_render(text, n, nullptr, recorder::sink, &r, &report), -1);
  EXPECT_EQ(kavro_german_voice_render(text, n, s.get(), recorder::sink, &r, nullptr), -1);
  request_stop(s.get());
  EXPECT_EQ(kavro_german_voice_render(text, n, s.get(), recorder::sink, &r, &report), 1);
  EXPECT_EQ(report.frames, 0);
  EXPECT_EQ(report.position, 0);
  EXPECT_EQ(report.annotated_length, 0);
  EXPECT_EQ(r.frames, 0u);
}

// Renders a text through the recorder.
#define VOICE_DRIVER_TEST_RENDER(result, text, session, rec, report) \
  result = kavro_german_voice_render(text, std::strlen(text), session, recorder::sink, rec, report)

TEST(voice_driver_test_render, one_word_frame_by_frame) {
  SessionPtr s = session_at(11025);
  recorder r;
  kavro_german_render_report report{};
  int32_t result;
  VOICE_DRIVER_TEST_RENDER(result, "`[.1tat].", s.get(), &r, &report);
  ASSERT_EQ(result, 0);
  EXPECT_EQ(report.end_time, 808);
  EXPECT_EQ(report.frames, 808);
  EXPECT_EQ(report.phone_count, 3);
  EXPECT_EQ(report.annotated_length, 9);
  EXPECT_GT(report.merged_points, 0);
  EXPECT_EQ(report.position, 0);
  // One millisecond frame of 11 samples at 11025 Hz.
  EXPECT_EQ(r.frames, 808u);
  EXPECT_EQ(r.samples, 808u * 11);
}

TEST(voice_driver_test_render, each_shape_takes_its_path) {
  // A one-syllable word, the two two-syllable families and a connected
  // pair, each given as annotated text: every frame of the composed span is
  // delivered, and the report carries the span's annotated text and phones.
  const struct {
    const char* text;
    int64_t phones;
  } cases[] = {
      {"`[.1tat].", 3}, {"`[.1ta.0t@].", 4}, {"`[.1tak.0t@].", 5}, {"`[.0tak.1tat].", 6}, {"`[.1tIp] `2 `[.1tOp].", 6},
  };
  for (const auto& c : cases) {
    SessionPtr s = session_at(11025);
    recorder r;
    kavro_german_render_report report{};
    int32_t result;
    VOICE_DRIVER_TEST_RENDER(result, c.text, s.get(), &r, &report);
    ASSERT_EQ(result, 0) << c.text;
    EXPECT_EQ(report.phone_count, c.phones) << c.text;
    EXPECT_EQ(report.annotated_length, static_cast<int64_t>(std::strlen(c.text))) << c.text;
    EXPECT_GT(report.end_time, 0) << c.text;
    EXPECT_EQ(report.frames, report.end_time) << c.text;
    EXPECT_EQ(r.samples, static_cast<uint64_t>(report.frames) * 11) << c.text;
  }
}

TEST(voice_driver_test_render, refusals_and_stops) {
  SessionPtr s = session_at(11025);
  int32_t result;
  {
    // A second sentence outside the repertoire: no sound at all, and the
    // offset lies in that sentence.
    recorder r;
    kavro_german_render_report report{};
    VOICE_DRIVER_TEST_RENDER(result, "Tat. Nacht.", s.get(), &r, &report);
    EXPECT_EQ(result, -2);
    EXPECT_EQ(r.frames, 0u);
    EXPECT_GE(report.position, 5);
  }
  {
    // Three words after the first sentence make no sentence text: the
    // whole text is one span, refused where the pair check stopped.
    recorder r;
    kavro_german_render_report report{};
    VOICE_DRIVER_TEST_RENDER(result, "Tat. Tag und Nacht.", s.get(), &r, &report);
    EXPECT_EQ(result, -2);
    EXPECT_EQ(r.frames, 0u);
    EXPECT_EQ(report.position, 3);
  }
  {
    // A callback that refuses the first frame.
    recorder r;
    r.refuse_from = 0;
    kavro_german_render_report report{};
    VOICE_DRIVER_TEST_RENDER(result, "Tat.", s.get(), &r, &report);
    EXPECT_EQ(result, -6);
    EXPECT_EQ(report.frames, 0);
  }
  {
    // A stop during the second span: the first span and the frames of the
    // second delivered so far are counted.
    recorder once;
    kavro_german_render_report single{};
    VOICE_DRIVER_TEST_RENDER(result, "Tat.", s.get(), &once, &single);
    ASSERT_EQ(result, 0);
    const uint64_t first = static_cast<uint64_t>(single.frames);
    SessionPtr fresh = session_at(11025);
    recorder r;
    r.session = fresh.get();
    r.stop_after = first + 100;
    kavro_german_render_report report{};
    VOICE_DRIVER_TEST_RENDER(result, "Tat. Tat.", fresh.get(), &r, &report);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(report.frames, static_cast<int64_t>(first + 100));
    EXPECT_EQ(r.frames, first + 100);
    EXPECT_EQ(report.end_time, 2 * single.end_time);
  }
}

}  // namespace
}  // namespace voice_driver_test
