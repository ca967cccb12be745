// What a caller following the speech through the generation driver
// hears: how many audio frames came, and the index marks it put in the
// text as they came back, each with its time in the audio.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "Engine/Command/generation/kavro61_generate.h"
#include "Engine/Command/generation/kavro61_worker.h"
#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "Engine/Runtime/hooks/rvm_generation.h"
#include "tests/Engine/Languages/elgr61/greek_request.h"

namespace program_test {

struct Heard {
  uint64_t frames = 0;
  std::vector<std::pair<int32_t, int64_t>> indices;  // (index, time)
};

inline int32_t count_frame(void* user, const int32_t*, int32_t) {
  ++static_cast<Heard*>(user)->frames;
  return 0;
}
inline int32_t note_index(void* user, int32_t index, int64_t time) {
  static_cast<Heard*>(user)->indices.emplace_back(index, time);
  return 0;
}

// Points the request's frame and index callbacks at heard.
inline void listen(kavro61_request& r, Heard* heard) {
  r.frame_callback = &count_frame;
  r.index_callback = &note_index;
  r.user = heard;
}

// One index mark at the start of every word of text, numbered from 10.
inline std::vector<kavro61_mark> word_start_marks(const char* text) {
  std::vector<kavro61_mark> marks;
  for (std::size_t i = 0; text[i] != '\0'; ++i)
    if (text[i] != ' ' && (i == 0 || text[i - 1] == ' '))
      marks.push_back({i, static_cast<int32_t>(10 + marks.size()), -1});
  return marks;
}

// Speaks text (an audio request) through the generation driver on a
// worker of the dialect's own, as an engine thread does, once adjust has
// set what the caller wants of the request (its hooks, voice, rate). The
// program must be registered and bound.
template <class Adjust>
kavro61_result generate_on_worker(int32_t dialect, const char* text, Adjust adjust) {
  kavro61_result result{};
  kavro61_worker* worker = kavro61_worker_new(dialect);
  EXPECT_NE(worker, nullptr);
  if (worker == nullptr) return result;
  kavro61_worker* previous = kavro61_worker_scope(worker);
  kavro61_request r = elgr61_test::phoneme_request(dialect, text, nullptr, 0);
  r.phoneme_mode = 0;
  adjust(r);
  EXPECT_EQ(kavro61_generate(&r, &result), 0) << text;
  EXPECT_EQ(result.status, KAVRO61_OK) << text;
  kavro61_worker_scope(previous);
  kavro61_worker_free(worker);
  return result;
}

// The same with the marks given, frames and marks counted into heard; or
// with a frame hook of the caller's (frames, with frames_user) and no
// index hook.
inline kavro61_result speak_through_driver(int32_t dialect, const char* text, Heard* heard,
                                           const std::vector<kavro61_mark>& marks = {},
                                           kavro61_frame_fn frames = nullptr, void* frames_user = nullptr) {
  return generate_on_worker(dialect, text, [&](kavro61_request& r) {
    r.marks = marks.data();
    r.mark_count = marks.size();
    listen(r, heard);
    if (frames != nullptr) {
      r.frame_callback = frames;
      r.index_callback = nullptr;
      r.user = frames_user;
    }
  });
}

// The marks at word starts came back in text order, each timed within the
// audio: the first word's mark with the second's (at the end of the first
// word), as in every language the driver runs, every later word after the
// one before it.
inline void expect_word_marks_in_order(const Heard& heard, const std::vector<kavro61_mark>& marks, uint64_t total) {
  EXPECT_GT(heard.frames, 0u);
  ASSERT_EQ(heard.indices.size(), marks.size());
  for (std::size_t i = 0; i < marks.size(); ++i) {
    EXPECT_EQ(heard.indices[i].first, marks[i].index) << i;
    EXPECT_LE(heard.indices[i].second, static_cast<int64_t>(total)) << i;
    if (i == 1) { EXPECT_GE(heard.indices[i].second, heard.indices[i - 1].second); }
    if (i > 1) { EXPECT_GT(heard.indices[i].second, heard.indices[i - 1].second) << i; }
  }
}

// The frames of a sentence spoken through the driver: every pitch,
// formant, bandwidth and amplitude in the range of a voice (a track value
// carried over from the wrong segment, a negative amplitude or an unset
// formant shows here), and the sentence both voiced and with frication.
inline int32_t keep_klatt_frame(void* user, const int32_t* values, int32_t) {
  kavro_klatt_frame f{};
  for (int i = 0; i < 62; ++i) f.v[i] = values[i];
  static_cast<std::vector<kavro_klatt_frame>*>(user)->push_back(f);
  return 0;
}
inline void expect_frames_a_voice_can_have(int32_t dialect, const char* text, std::size_t min_frames) {
  std::vector<kavro_klatt_frame> frames;
  Heard unused;
  speak_through_driver(dialect, text, &unused, {}, &keep_klatt_frame, &frames);
  ASSERT_GT(frames.size(), min_frames);
  const struct {
    const char* name;
    int channel, low, high;
  } ranges[] = {{"av", 2, 0, 80},       {"oq", 3, 0, 100},    {"tl", 4, 0, 60},     {"ah", 7, 0, 80},
                {"af", 8, 0, 80},       {"f1", 9, 150, 1300}, {"b1", 10, 20, 1000}, {"f2", 13, 500, 3300},
                {"b2", 14, 20, 1500},   {"f3", 15, 1300, 4200}, {"b3", 16, 20, 1500}, {"f4", 17, 2400, 5000},
                {"f5", 19, 3000, 6000}, {"fnp", 27, 150, 800}, {"fnz", 29, 150, 1500}, {"a2f", 36, 0, 80},
                {"a5f", 39, 0, 80},     {"a6f", 40, 0, 80},   {"ab", 43, 0, 80}};
  int voiced = 0, fricated = 0;
  for (std::size_t k = 0; k < frames.size(); ++k) {
    const kavro_klatt_frame& f = frames[k];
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
  EXPECT_GT(voiced, static_cast<int>(frames.size()) / 2);
  EXPECT_GT(fricated, 10);
}

}  // namespace program_test
