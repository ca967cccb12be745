// The engine wrapper against a recording stand-in of the voice functions:
// which handles it opens, pools and closes, what each segment is spoken
// with, and where the pauses between segments fall.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Shared/ParlandorEngine.h"
#include "tests/Shared/Model/pv_recorder.h"
#include "tests/Shared/Model/pv_voice_recorder.h"

namespace {

using namespace parlandor;

// Returns a copy, and at() throws for an index outside the voice list instead of reading past its
// end.
ParlandorVoiceDef voice(int i) {
  ParlandorVoiceDef v = ALL_PARLANDOR_VOICES().at(static_cast<size_t>(i));
  return v;
}

SSML::Segment seg(std::string text, SSML::Boundary b = SSML::Boundary::none) {
  SSML::Segment s;
  s.text = std::move(text);
  s.pause.boundary = b;
  return s;
}

// The prosody values are speed, pitch, range and volume in that order, so only the speed differs
// from the neutral 0, 1, 1.
pv_request request(double speed) {
  pv_request r{};
  r.prosody = {speed, 0, 1, 1};
  r.sample_rate = 11025;
  return r;
}

// What speak handed on: "pcm <first sample>" per block, "silence <ms>".
struct Heard {
  // One list for audio, silences and marks, because the tests check how the three interleave and
  // not only that they occur.
  std::vector<std::string> events;
  int32_t rc = 0;
};

// And "mark <name>" per mark; a mark named "stop" stops the utterance.
Heard speak(ParlandorEngine& engine, const std::vector<SSML::Segment>& segments, double speed,
            SSML::BoundaryPauses b = SSML::BoundaryPauses::normal, int stopAfterBlocks = -1) {
  Heard heard;
  int blocks = 0;
  heard.rc = engine.speak(
      segments, voice(0), VoiceSettings{}, request(speed), b,
      [&](const int16_t* s, size_t) {
        heard.events.push_back("pcm " + std::to_string(s[0]));
        // Returns false on block number stopAfterBlocks, which asks the engine to stop. The count
        // starts at 1 here, so the default of -1 never matches.
        return ++blocks != stopAfterBlocks;
      },
      [&](long long ms) {
        heard.events.push_back("silence " + std::to_string(ms));
        return true;
      },
      [&](const std::string& name) {
        heard.events.push_back("mark " + name);
        return name != "stop";
      });
  return heard;
}

class EngineWrapper : public ::testing::Test {
 protected:
  // The recorder and the fake voices are shared by the whole process, so both are reset before a
  // test. Assigning {} also restarts the handle numbers, which is why the tests can expect h1.
  void SetUp() override {
    pvtest::recorded().clear();
    pvtest::fakeVoices() = {};
    pvtest::fakeVoices().blocks = 1;
  }
  ParlandorEngine engine;
};

TEST_F(EngineWrapper, KeepsThreeIdleHandlesAndClosesTheOldest) {
  // Four different voices need handles h1 to h4. Returning h4 to the pool makes four idle ones, so
  // h1, idle the longest, is closed.
  for (int i = 0; i < 4; ++i) engine.presetSettings(voice(i));
  EXPECT_EQ(engine.idleCount(), 3u);
  EXPECT_EQ(pvtest::recorded().back(), "close h1");
  // The pool gives back the newest handle of a voice first.
  pvtest::recorded().clear();
  // A lone "preset h4" with no "open" before it shows that the pooled handle was used again.
  engine.presetSettings(voice(3));
  EXPECT_EQ(pvtest::recorded(), std::vector<std::string>{"preset h4"});
}

TEST_F(EngineWrapper, BoundaryPausesComeBeforeTheNextAudioAndNeverEndTheUtterance) {
  struct Case {
    double speed;
    SSML::BoundaryPauses setting;
    SSML::Boundary boundary;
    std::string first;
    std::string pause;
  };
  // At speed 1 a sentence ending in a full stop gets 380 ms, halved to 190 for short_ and
  // quartered to 95 for minimal. Without the full stop the same boundary gives 150. Speed shortens
  // or stretches the pause, but not in plain proportion: the paragraph gives 241 at speed 2 and
  // 594 at 0.5.
  const Case cases[] = {
      {1, SSML::BoundaryPauses::normal, SSML::Boundary::sentence, "Hello there.", "silence 380"},
      {1, SSML::BoundaryPauses::short_, SSML::Boundary::sentence, "Hello there.", "silence 190"},
      {1, SSML::BoundaryPauses::minimal, SSML::Boundary::sentence, "Hello there.", "silence 95"},
      {1, SSML::BoundaryPauses::normal, SSML::Boundary::sentence, "Hello there", "silence 150"},
      {2, SSML::BoundaryPauses::normal, SSML::Boundary::paragraph, "Hello there", "silence 241"},
      {0.5, SSML::BoundaryPauses::normal, SSML::Boundary::paragraph, "Hello there", "silence 594"},
      {2, SSML::BoundaryPauses::minimal, SSML::Boundary::paragraph, "Hello there", "silence 60"},
  };
  for (const Case& c : cases) {
    const Heard h = speak(engine, {seg(c.first, c.boundary), seg("last words", SSML::Boundary::sentence)}, c.speed,
                          c.setting);
    // "last words" has ten bytes, hence "pcm 10". Its own sentence boundary adds no event, since
    // no audio follows it.
    const std::vector<std::string> want{"pcm " + std::to_string(c.first.size()), c.pause, "pcm 10"};
    EXPECT_EQ(h.events, want) << c.first << " at " << c.speed;
    EXPECT_EQ(h.rc, 0);
  }
}

TEST_F(EngineWrapper, ABreakIsSilenceRightAfterItsSegmentAndReplacesItsBoundary) {
  SSML::Segment first = seg("one", SSML::Boundary::sentence);
  SSML::Segment pausing = seg("two");
  pausing.pause.hasBreak = true;
  // A break given as a time is kept as it is: 500 ms stays 500 at speed 2. The strength of 350 set
  // on the last segment shrinks to 188, and the pending 150 to 80.
  pausing.pause.timeMs = 500;
  SSML::Segment last = seg("three");
  last.pause.hasBreak = true;
  last.pause.strengthMs = 350;
  // The pending 150 ms of "one" is given up to "two"'s first audio; the
  // break of the last segment is still emitted (strengths are scaled).
  const Heard h = speak(engine, {first, pausing, last}, 2);
  EXPECT_EQ(h.events, (std::vector<std::string>{"pcm 3", "silence 80", "pcm 3", "silence 500", "pcm 5",
                                                "silence 188"}));
}

TEST_F(EngineWrapper, MarksComeBeforeBetweenAndAfterTheirSegmentsAudio) {
  auto marked = [](std::string text, std::vector<SSML::Mark> marks, SSML::Boundary b = SSML::Boundary::none) {
    SSML::Segment s = seg(std::move(text), b);
    s.marks = std::move(marks);
    return s;
  };
  // With two blocks a segment, a mark inside the text can be seen to fall between them.
  pvtest::fakeVoices().blocks = 2;
  pvtest::fakeVoices().failingTexts = {"bad"};
  const Heard h = speak(engine,
                        {marked("One.", {{"end1", 4}}, SSML::Boundary::sentence),
                         marked("Two three", {{"start2", 0}, {"w", 3}, {"end2", 9}}),
                         marked("", {{"alone", 0}}), marked("bad", {{"lost?", 0}, {"in", 1}})},
                        1);
  // The start mark waits for the pause before its segment's audio; the
  // engine places the one inside; a failed segment's marks still come.
  EXPECT_EQ(h.events, (std::vector<std::string>{"pcm 4", "pcm 4", "mark end1", "silence 380", "mark start2", "pcm 9",
                                                "mark w", "pcm 9", "mark end2", "mark alone", "mark lost?", "mark in"}));
  EXPECT_EQ(h.rc, -1);
  // Entry 0 is the open and entry 1 speaks "One.", so entry 2 is the second segment. Of its
  // offsets 0, 3 and 9 only 3 reaches the engine; the wrapper itself reports those at the start
  // and at the end of the nine-byte text.
  EXPECT_EQ(pvtest::recorded().at(2), "speak h1 'Two three' marks=3");
  // A mark callback that stops ends the utterance there.
  const Heard stopped = speak(engine, {marked("Four five", {{"stop", 4}}), seg("Six")}, 1);
  // The mark comes after the first of two blocks, so the second block and "Six" are never heard.
  // The result is 1 for stopped, as against -1 for a failed segment.
  EXPECT_EQ(stopped.events, (std::vector<std::string>{"pcm 9", "mark stop"}));
  EXPECT_EQ(stopped.rc, 1);
}

TEST_F(EngineWrapper, ARequestsPausesStopAtTheLongestASentenceHolds) {
  // 3.6 MB of <break time="2s"/> asks for 400,000 s: the silence ends at
  // the cap, and the words after it are still spoken.
  SSML::Segment breaks = seg("one");
  breaks.pause.hasBreak = true;
  breaks.pause.timeMs = 400000000;
  SSML::Segment more = seg("two");
  more.pause.hasBreak = true;
  more.pause.timeMs = 2000;
  const Heard h = speak(engine, {seg("zero", SSML::Boundary::sentence), breaks, more, seg("three")}, 1);
  // The cap covers the utterance's pauses together. The boundary after "zero" has used 150 ms, so
  // the long break gets the remainder and the 2000 ms break after "two" yields no silence event at
  // all.
  const long long rest = ParlandorEngine::maxPauseMs - 150;
  EXPECT_EQ(h.events, (std::vector<std::string>{"pcm 4", "silence 150", "pcm 3", "silence " + std::to_string(rest),
                                                "pcm 3", "pcm 5"}));
  EXPECT_EQ(h.rc, 0);
}

// Values beyond the limits are clamped, not refused: pitch to -12 and 12, range to 0.5 and 2,
// volume to 0 and 1. A volume that is not a number becomes 0. Entry 0 of the record is the open,
// so the two segments are entries 1 and 2.
TEST_F(EngineWrapper, SegmentProsodyIsLimitedToWhatTheEngineTakes) {
  SSML::Segment loud = seg("x");
  loud.prosody = {20, 3, 1.5};
  SSML::Segment quiet = seg("y");
  quiet.prosody = {-20, 0.1, std::nan("")};
  speak(engine, {loud, quiet}, 1);
  const auto& r = pvtest::recorded();
  EXPECT_EQ(r[1], "speak h1 'x' pitch=12 range=2 volume=1");
  EXPECT_EQ(r[2], "speak h1 'y' pitch=-12 range=0.5 volume=0");
}

TEST_F(EngineWrapper, AStoppedUtterancePrimesItsHandleBeforePoolingIt) {
  pvtest::fakeVoices().blocks = 3;
  // The callback refuses the second of three blocks. "two" is then never spoken, and the handle is
  // primed and kept idle instead of closed.
  const Heard h = speak(engine, {seg("one"), seg("two")}, 1, SSML::BoundaryPauses::normal, 2);
  EXPECT_EQ(h.rc, 1);
  EXPECT_EQ(pvtest::recorded(), (std::vector<std::string>{"open 1 65536", "speak h1 'one' pitch=0 range=1 volume=1",
                                                          "prime h1"}));
  EXPECT_EQ(engine.idleCount(), 1u);
}

TEST_F(EngineWrapper, AFailedSegmentClosesItsHandleAndTheRestIsStillSpoken) {
  pvtest::fakeVoices().failingTexts = {"bad"};
  pvtest::fakeVoices().errorCode = 3;
  SSML::Segment bad = seg("bad");
  bad.pause.hasBreak = true;
  bad.pause.timeMs = 20;
  const Heard h = speak(engine, {bad, seg("good")}, 1);
  EXPECT_EQ(h.rc, -1);
  EXPECT_EQ(h.events, (std::vector<std::string>{"silence 20", "pcm 4"}));
  // The record runs open, speak, close, so the handle is dropped straight after the failure and
  // "good" needs a new one. The 20 ms break of the failed segment is still emitted, and the result
  // stays -1 although the later segment succeeds.
  EXPECT_EQ(pvtest::recorded()[2], "close h1");
  // 3 is the errorCode set above, and 7 is the detail the fake always reports. They remain
  // readable after the failed handle is closed.
  EXPECT_EQ(engine.lastError(), (std::pair<int32_t, int32_t>(3, 7)));
  EXPECT_EQ(engine.dictionarySummary(), "dict=on main=0 abbr=-1 rootAdded=3 rootTable=11 user=5 userAdded=2");
}

TEST_F(EngineWrapper, NoHandleMeansNoSpeechButNoCrash) {
  // An empty utterance succeeds without opening a handle, so there is no dictionary report yet and
  // the summary reads "dict=off".
  EXPECT_EQ(speak(engine, {}, 1).rc, 0);
  EXPECT_TRUE(pvtest::recorded().empty());
  EXPECT_EQ(engine.dictionarySummary(), "dict=off");
  pvtest::fakeVoices().openFails = true;
  EXPECT_EQ(engine.engineVoiceName(voice(0)), "");
  EXPECT_EQ(speak(engine, {seg("a")}, 1).rc, -1);
  const VoiceSettings fallback = engine.presetSettings(voice(0));
  // When no handle can be opened the settings come from fixed defaults, with only the first value
  // taken from the voice definition.
  EXPECT_EQ(fallback, (VoiceSettings{voice(0).female ? 1 : 0, 50, 65, 30, 0, 0, 50, 92}));
  EXPECT_FALSE(engine.synthesize("a", voice(0), request(1)));
}

TEST_F(EngineWrapper, SettingsPageCalls) {
  EXPECT_EQ(engine.presetSettings(voice(0)), (VoiceSettings{1, 40, 60, 20, 1, 2, 55, 90}));
  EXPECT_EQ(engine.engineVoiceName(voice(0)), "engine-1");
  pvtest::fakeVoices().blocks = 2;
  const auto pcm = engine.synthesize("hello", voice(0), request(1));
  ASSERT_TRUE(pcm);
  // Two blocks are joined into one buffer, so 200 samples means 100 from each.
  EXPECT_EQ(pcm->size(), 200u);
  engine.releaseIdle();
  EXPECT_EQ(engine.idleCount(), 0u);
  // One handle served the three calls before this, so releasing the idle ones closes h1 and leaves
  // the pool empty.
  EXPECT_EQ(pvtest::recorded().back(), "close h1");
}

}  // namespace
