// The command interface's path to the modelled German voice (parameter
// 4099 = 0), on voice entries of known answers: the whole text is checked
// before any sound, spans are spoken in order through the instance's
// callback, refusals name their word, and index positions inside a span
// must fall on its connected-word boundary.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Engine/Command/interface/spk_synthesize.h"
#include "Engine/GermanVoice/connected_pairs.h"
#include "Engine/GermanVoice/repertoire.h"
#include "Engine/GermanVoice/voice_driver.h"
#include "tests/Engine/Command/interface/queue_index.h"

namespace spk_german_voice_test {
namespace {

// What the fixture voice answers and what it was asked.
struct Voice {
  std::string reject_at;       // the check refuses the text at this word (+2)
  std::string render_refuses;  // the render refuses a span holding it (position 3)
  std::vector<kavro_german_span> extra;  // spans the check adds to the table
  bool stop_on_refusal = false;          // a stop comes as the check refuses
  std::vector<std::string> rendered;
  int32_t render_answer = 0;
};
Voice g_voice;

// Sentences end at ".", blanks between them are no span's.
std::vector<kavro_german_span> sentences(const std::string& t) {
  std::vector<kavro_german_span> out;
  std::size_t p = 0;
  while (p < t.size()) {
    while (p < t.size() && t[p] == ' ') ++p;
    if (p == t.size()) break;
    const std::size_t dot = t.find('.', p);
    const std::size_t end = dot == std::string::npos ? t.size() : dot + 1;
    out.push_back({static_cast<int64_t>(p), static_cast<int64_t>(end - p)});
    p = end;
  }
  return out;
}

int32_t spans(const char* text, uint64_t length, kavro_german_span* out, uint64_t capacity, uint64_t* count,
              uint64_t* offset, kavro_german_cancel, void* context) {
  const std::string t(text, length);
  *offset = 0;
  if (!g_voice.reject_at.empty() && t.find(g_voice.reject_at) != std::string::npos) {
    *offset = t.find(g_voice.reject_at) + 2;
    if (g_voice.stop_on_refusal) static_cast<spk_preflight*>(context)->instance->stop_count.fetch_add(1);
    return 0;
  }
  std::vector<kavro_german_span> s = sentences(t);
  s.insert(s.end(), g_voice.extra.begin(), g_voice.extra.end());
  *count = s.size();
  if (out == nullptr || capacity < s.size()) return -2;
  std::copy(s.begin(), s.end(), out);
  return 1;
}

// Three frames of 11 samples per span.
int32_t render(const char* text, size_t length, kavro_session*, kavro_pcm_callback callback, void* user,
               kavro_german_render_report* report) {
  *report = {};
  const std::string t(text, length);
  g_voice.rendered.push_back(t);
  if (!g_voice.render_refuses.empty() && t.find(g_voice.render_refuses) != std::string::npos) {
    report->position = 3;
    return -2;
  }
  const std::vector<int16_t> frame(11, 100);
  for (int f = 0; f < 3; ++f)
    if (callback(user, frame.data(), frame.size()) != 0) return -6;
  return g_voice.render_answer;
}

// The boundary of a two-word span lies at its space, 22 samples in.
int32_t index_sample(const char* text, std::size_t length, uint64_t* position, uint64_t* sample, kavro_german_cancel,
                     void*) {
  const void* space = std::memchr(text, ' ', length);
  if (space == nullptr) return 0;
  *position = static_cast<uint64_t>(static_cast<const char*>(space) - text);
  *sample = 22;
  return 1;
}

const spk_german_voice_entries kFixture = {&spans, &render, &index_sample};

struct Recorder {
  std::vector<std::string> events;
  int answer = 1;
  std::size_t stop_at = 0;  // a stop comes with this block (0: none)
};

int32_t on_message(spk_instance* s, int32_t message, int32_t value, void* user) {
  auto* r = static_cast<Recorder*>(user);
  r->events.push_back((message == 0 ? "pcm " : "index ") + std::to_string(value));
  if (message == 0 && r->events.size() == r->stop_at) s->stop_count.fetch_add(1);
  return message == 0 ? r->answer : 1;
}

class SpkGermanVoice : public ::testing::Test {
 protected:
  void SetUp() override {
    g_voice = Voice{};
    previous_ = spk::german_voice_scope(&kFixture);
    s_ = spkNewEx(0x40000);
    ASSERT_NE(s_, nullptr);
    spkRegisterCallback(s_, &on_message, &rec_);
    ASSERT_EQ(spkSetOutputBuffer(s_, 512, buffer_), 1);
    ASSERT_NE(spkSetParam(s_, 5, 1), -1);
    ASSERT_NE(spkSetParam(s_, 4099, 0), -1);
  }
  void TearDown() override {
    spkDelete(s_);
    spk::german_voice_scope(previous_);
  }
  void add(const std::string& text) {
    ASSERT_EQ(spkAddTextUtf8(s_, reinterpret_cast<const uint8_t*>(text.data()), text.size(), 0), 1);
  }
  void add_index(int32_t value) { spk_test::queue_index(s_, value); }
  // 4096, 4098, 4097 after a call.
  std::vector<int32_t> codes() { return {spkGetParam(s_, 4096), spkGetParam(s_, 4098), spkGetParam(s_, 4097)}; }

  const spk_german_voice_entries* previous_ = nullptr;
  spk_instance* s_ = nullptr;
  int16_t buffer_[512];
  Recorder rec_;
};

TEST_F(SpkGermanVoice, SpeaksSpanBySpanWithIndexRepliesInPlace) {
  add_index(1);
  add("Tat. Tipp Top");
  add_index(2);
  ASSERT_EQ(spkSynthesize(s_), 1);
  EXPECT_EQ(codes(), (std::vector<int32_t>{0, 0, -1}));
  // The period that a text ending in a letter gets is part of its span.
  EXPECT_EQ(g_voice.rendered, (std::vector<std::string>{"Tat.", "Tipp Top."}));
  const std::vector<std::string> expected = {"index 1", "pcm 11", "pcm 11", "pcm 11",
                                             "pcm 11",  "pcm 11", "pcm 11", "index 2"};
  EXPECT_EQ(rec_.events, expected);
}

TEST_F(SpkGermanVoice, AnIndexInsideASpanOnlyAtItsWordBoundary) {
  add("Tipp");
  add_index(1);
  add(" Top.");
  ASSERT_EQ(spkSynthesize(s_), 1);
  // Replied once the samples up to the boundary (22) were delivered.
  EXPECT_EQ(rec_.events, (std::vector<std::string>{"pcm 11", "pcm 11", "index 1", "pcm 11"}));
  rec_ = Recorder{};
  add("Ti");
  add_index(1);
  add("pp Top.");
  ASSERT_EQ(spkSynthesize(s_), 0);
  EXPECT_EQ(codes(), (std::vector<int32_t>{-2, 4, 2}));
  EXPECT_TRUE(rec_.events.empty());
}

TEST_F(SpkGermanVoice, RefusalsNameTheirWordAndMakeNoSound) {
  struct Case {
    const char* text;
    const char* reject_at;
    const char* render_refuses;
    std::vector<int32_t> codes;  // 4096, 4098, 4097
    std::size_t pcm;             // blocks spoken before the refusal
  };
  const Case cases[] = {
      // The text reads, so the check's own position counts, moved back to
      // the start of its word.
      {"Kontext pers\xc3\xb6nlich.", "pers", "", {-2, 3, 8}, 0},
      // A second sentence outside the repertoire: no sound at all.
      {"Kontext. Kontext pers\xc3\xb6nlich.", "pers", "", {-2, 3, 17}, 0},
      // A word the annotator cannot take: its error and position.
      {"Kontext 5.", "5", "", {-2, 2, 8}, 0},
      // A span the render refuses: the first one was spoken.
      {"Tat. Kontext.", "", "Kontext", {-2, 3, 5}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    g_voice = Voice{};
    g_voice.reject_at = c.reject_at;
    g_voice.render_refuses = c.render_refuses;
    rec_ = Recorder{};
    add(c.text);
    EXPECT_EQ(spkSynthesize(s_), 0);
    EXPECT_EQ(codes(), c.codes);
    EXPECT_EQ(rec_.events.size(), c.pcm);
  }
}

TEST_F(SpkGermanVoice, AStopDuringTheSecondSpanEndsTheCall) {
  rec_.stop_at = 4;
  add("Tat. Bett. Hut.");
  EXPECT_EQ(spkSynthesize(s_), 0);
  EXPECT_EQ(spkGetParam(s_, 4096), 1);
  EXPECT_EQ(g_voice.rendered, (std::vector<std::string>{"Tat.", "Bett."}));
  EXPECT_EQ(rec_.events.size(), 4u);
}

TEST_F(SpkGermanVoice, AStopWhileARefusalIsDiagnosedIsAStop) {
  g_voice.reject_at = "pers";
  g_voice.stop_on_refusal = true;
  add("Kontext pers\xc3\xb6nlich.");
  EXPECT_EQ(spkSynthesize(s_), 0);
  EXPECT_EQ(spkGetParam(s_, 4096), 1);
}

TEST_F(SpkGermanVoice, FailuresOfTheRenderAndTheTable) {
  // The callback's abort.
  rec_.answer = 2;
  add("Tat.");
  EXPECT_EQ(spkSynthesize(s_), 0);
  EXPECT_EQ(spkGetParam(s_, 4096), -5);
  // A span table whose spans overlap.
  rec_ = Recorder{};
  g_voice.extra = {{1, 2}};
  add("Tat.");
  EXPECT_EQ(spkSynthesize(s_), 0);
  EXPECT_EQ(spkGetParam(s_, 4096), -6);
  EXPECT_TRUE(rec_.events.empty());
  // A render that fails otherwise.
  g_voice = Voice{};
  g_voice.render_answer = -4;
  add("Tat.");
  EXPECT_EQ(spkSynthesize(s_), 0);
  EXPECT_EQ(spkGetParam(s_, 4096), -6);
  // Only at 11025 Hz.
  g_voice = Voice{};
  ASSERT_NE(spkSetParam(s_, 5, 2), -1);
  add("Tat.");
  EXPECT_EQ(spkSynthesize(s_), 0);
  EXPECT_EQ(codes(), (std::vector<int32_t>{-2, 1, -1}));
  EXPECT_TRUE(g_voice.rendered.empty());
}

}  // namespace
}  // namespace spk_german_voice_test
