// The provider's audio unit with the real engine: rates, render, voices,
// requests, cancel and replacement.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <chrono>
#include <cmath>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "Extension/EngineThread.h"
#include "Extension/ParlandorVoicesProvider.h"
#include "Extension/StatusLog.h"
#include "Platform/log.h"
#include "Shared/ParlandorEngine.h"
#include "Shared/VoiceSettingsStore.h"
#include "tests/Extension/stream_fixture.h"
#include "tests/temp_container.h"
#include "tools/provider-host/host.h"

namespace {

using namespace parlandor;
using pvtest::eventually;

class Provider : public ::testing::Test {
 protected:
  // The settings store is the process's, bound to the group container it
  // first finds, as in the speech module: one container serves every test
  // (and every repetition) of the process, removed as the process ends,
  // and each test starts from untouched settings and a status folder of
  // its own.
  static pvtest::TempContainer& group() {
    static pvtest::TempContainer box;
    return box;
  }
  static void SetUpTestSuite() { group(); }
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    state_ = group().root() + "/state-" + std::to_string(++testsRun_) + "-" + test->name();
    setenv("PARLANDOR_EXTENSION_STATE", state_.c_str(), 1);
    ASSERT_TRUE(VoiceSettingsStore::shared().defaults().update(
        [](nlohmann::json& all) { all = nlohmann::json::object(); }));
    platform::set_log_capture([this](const platform::LogRecord& r) {
      std::lock_guard<std::mutex> lock(logMutex);
      log.push_back((r.level == platform::LogLevel::error ? "E " : "") + r.message);
    });
  }
  void TearDown() override {
    // Engine threads are detached: a test that ends while one still works
    // on its job would let the process's exit destroy what that job reads.
    EXPECT_TRUE(eventually([] {
      const EngineThread::Load l = EngineThread::shared().load();
      return l.queued == 0 && l.waiting == l.threads;
    }));
    // Its jobs' status lines reach its own status file, not the next test's.
    StatusLog::flush();
    platform::set_log_capture(nullptr);
    pvtest::restoreSteadyClock();
  }
  std::unique_ptr<ParlandorVoicesProvider> unit() {
    provider::Error error;
    auto u = ParlandorVoicesProvider::make({}, &error);
    EXPECT_TRUE(u);
    return u;
  }
  std::vector<std::string> logged(const std::string& part) {
    std::lock_guard<std::mutex> lock(logMutex);
    std::vector<std::string> out;
    for (auto& l : log)
      if (l.find(part) != std::string::npos) out.push_back(l);
    return out;
  }
  std::string statusFile() {
    StatusLog::flush();
    return pvtest::TempContainer::read(StatusLog::path());
  }
  static std::string tovin() { return "org.parlandor.voices.tovin"; }
  // "au=N" and "audio unit N" of a unit.
  static std::string au(const ParlandorVoicesProvider& u) { return "au=" + std::to_string(u.instance()); }
  static std::string audioUnit(const ParlandorVoicesProvider& u) {
    return "audio unit " + std::to_string(u.instance());
  }
  // The host pulls nothing while the virtual clock moves on.
  static void unpulledFor(platform::VirtualClock& clock, double seconds) {
    for (double t = 0; t < seconds; t += 0.25) {
      clock.advance(0.25);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  static int testsRun_;
  std::string state_;
  std::mutex logMutex;
  std::vector<std::string> log;
};

int Provider::testsRun_ = 0;

TEST_F(Provider, RateFractionsAndTheirMemory) {
  struct Case {
    const char* ssml;
    double fraction;
    double factor;
  };
  const Case cases[] = {
      {"<prosody rate=\"200%\">x</prosody>", 0.5 + 100.0 / 300 * 0.5, std::pow(3, 0.6)},
      {"<prosody RATE = '50%'>x</prosody>", 0.25, std::pow(3, -0.5)},
      {"<prosody rate=\"100%\">x</prosody>", 0.5, 1},
      {"<prosody rate=\"650.5%\">x</prosody>", 1, std::pow(3, 1.8)},
      {"<prosody rate=\"0%\">x</prosody>", 0, 1 / 3.0},
      // The first prosody tag whose rate is a percentage; another
      // attribute ending in "rate" is not it.
      {"<prosody rate='fast'>a</prosody><prosody pirate='400%' rate=\"50%\">b</prosody>", 0.25, std::pow(3, -0.5)},
  };
  // Times long before the process's clock, so that what this test leaves
  // in the process's rate memory is never recent for a later request.
  const double base = platform::clock().now() - 1e6;
  double t = base + 100;
  for (const Case& c : cases) {
    const auto r = ParlandorVoicesProvider::rateFraction(c.ssml, "tovin", t += 10);
    EXPECT_NEAR(r.fraction, c.fraction, 1e-9) << c.ssml;
    EXPECT_EQ(r.source, "ssml");
    EXPECT_NEAR(ParlandorVoicesProvider::speedFactor(r.fraction), c.factor, 1e-9) << c.ssml;
  }
  ParlandorVoicesProvider::rateFraction("<prosody rate='200%'>x</prosody>", "tovin", base + 1000);
  const auto same = ParlandorVoicesProvider::rateFraction("<speak>x</speak>", "tovin", base + 1002);
  EXPECT_EQ(same.source, "voiceMemory");
  EXPECT_NEAR(same.fraction, 0.6667, 1e-4);
  EXPECT_EQ(ParlandorVoicesProvider::rateFraction("x", "marisel", base + 1002.5).source, "anyMemory");
  // A remembered rate is not recorded again: its window runs from the
  // request that carried it.
  EXPECT_EQ(ParlandorVoicesProvider::rateFraction("x", "tovin", base + 1003.5).source, "default");
  EXPECT_EQ(ParlandorVoicesProvider::rateFraction("x", "tovin", base + 1003.5).fraction, 0.5);
  // Keywords and numbers without "%" do not count.
  EXPECT_EQ(ParlandorVoicesProvider::rateFraction("<prosody rate=\"fast\">x</prosody>", "tovin", base + 2000).source,
            "default");
  EXPECT_EQ(ParlandorVoicesProvider::rateFraction("<prosody rate=\"150\">x</prosody>", "tovin", base + 3000).source,
            "default");
  // Only a prosody tag's own rate attribute sets the rate: not the text
  // (quotes need no escaping there), a comment, another element, another
  // attribute's value, or a value without quotes.
  double later = base + 4000;
  for (const char* ssml : {"<speak>Set rate=\"300%\" now.</speak>", "<speak>a <!-- rate='300%' --> b</speak>",
                           "<speak><mark name=\"rate='300%'\"/>x</speak>", "<voice rate='300%'>x</voice>",
                           "<prosody pitch=\"+1st rate='300%'\">x</prosody>", "<prosody data-rate='300%'>x</prosody>",
                           "<prosody rate=300%>x</prosody>", "<say-as interpret-as='characters'>rate='300%'</say-as>"}) {
    const auto r = ParlandorVoicesProvider::rateFraction(ssml, "tovin", later += 10);
    EXPECT_EQ(r.source, "default") << ssml;
    EXPECT_EQ(r.fraction, 0.5) << ssml;
  }
}

TEST_F(Provider, RenderFillsTheBufferAndFlagsTheEnd) {
  auto u = unit();
  PCMStream& s = u->stream();
  const uint64_t gen = s.begin("v", std::nullopt);
  std::vector<int16_t> in(100, 16384);
  ASSERT_TRUE(s.append(gen, in.data(), in.size()));
  std::vector<float> out(600, 7.0f);
  provider::AudioBufferList list;
  list.buffers.push_back({1, 512 * 4, out.data()});
  uint32_t flags = 5;
  EXPECT_EQ(u->render(flags, 512, list), 0);
  EXPECT_EQ(list.buffers[0].dataByteSize, 512u * 4);
  EXPECT_EQ(flags, 5u);
  EXPECT_EQ(out[99], 0.5f);
  EXPECT_EQ(out[100], 0.0f);
  EXPECT_EQ(out[511], 0.0f);
  EXPECT_EQ(out[512], 7.0f);

  ASSERT_TRUE(s.append(gen, in.data(), in.size()));
  s.finish(gen);
  list.buffers[0].dataByteSize = 512 * 4;
  EXPECT_EQ(u->render(flags, 512, list), 0);
  EXPECT_EQ(list.buffers[0].dataByteSize, 400u);
  EXPECT_EQ(flags, provider::kOfflineRenderComplete);

  // A frame count larger than the buffer writes only what the buffer holds.
  std::fill(out.begin(), out.end(), 7.0f);
  list.buffers[0].dataByteSize = 100 * 4;
  flags = 0;
  u->render(flags, 100000, list);
  EXPECT_EQ(out[99], 0.0f);
  EXPECT_EQ(out[100], 7.0f);
  // No buffer, nothing done.
  list.buffers[0].data = nullptr;
  EXPECT_EQ(u->render(flags, 512, list), 0);
}

TEST_F(Provider, PublishesEveryCatalogueVoice) {
  auto u = unit();
  const auto voices = u->speechVoices();
  ASSERT_EQ(voices.size(), 112u);
  EXPECT_EQ(voices, u->speechVoices());
  EXPECT_EQ(voices[0].identifier, tovin());
  EXPECT_EQ(voices[0].name, "Tovin (Kavro)");
  EXPECT_EQ(voices[0].primaryLanguages, std::vector<std::string>{"en-US"});
  EXPECT_EQ(voices[1].gender, provider::VoiceGender::female);
  const auto zh = host::findVoice(voices, "tovin_zhcn");
  ASSERT_TRUE(zh);
  EXPECT_EQ(zh->supportedLanguages, (std::vector<std::string>{"zh-CN", "zh-TW"}));
}

TEST_F(Provider, TheBusFollowsTheSettingWhileNotAllocatedAndTheHostAlways) {
  VoiceSettingsStore* store = &VoiceSettingsStore::shared();
  auto u = unit();
  EXPECT_EQ(u->outputBus().format().sampleRate, 11025);
  EXPECT_EQ(u->outputBus().format().formatFlags, 0x29u);
  store->setSampleRate(22050);
  EXPECT_EQ(u->syncRateToSetting("request"), 22050);
  EXPECT_EQ(u->outputBus().format().sampleRate, 22050);
  EXPECT_EQ(logged("rate 11025 -> 22050 (request)").size(), 1u);

  ASSERT_FALSE(u->allocateRenderResources());
  store->setSampleRate(44100);
  EXPECT_EQ(u->syncRateToSetting("request"), 22050);
  EXPECT_EQ(u->auSummary(22050).substr(0, au(*u).size() + 1), au(*u) + " ");
  EXPECT_NE(u->auSummary(22050).find(" alloc=1 wantHz=44100"), std::string::npos) << u->auSummary(22050);

  // The host moves the bus itself: followed, and with resources
  // released the same sync moves it on to the setting.
  u->outputBus().setFormat(*provider::AudioFormat::floatMono(48000, nullptr));
  u->deallocateRenderResources();
  EXPECT_EQ(u->syncRateToSetting("request"), 44100);
  const auto lines = logged(audioUnit(*u) + " ");
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], audioUnit(*u) + " bus set to 48000 by the host (was 22050)");
  EXPECT_EQ(lines.back(), audioUnit(*u) + " rate 48000 -> 44100 (request)");

  // A refused rate keeps the old one.
  u->outputBus().setPolicy([](const provider::AudioFormat&) { return provider::Error{-1, "no"}; });
  store->setSampleRate(8000);
  EXPECT_EQ(u->syncRateToSetting("request"), 44100);
  EXPECT_EQ(logged("E " + audioUnit(*u) + " could not take rate 8000: no").size(), 1u);

  const std::string status = statusFile();
  EXPECT_NE(status.find(" " + au(*u) + " made: setting=11025 bus=11025\n"), std::string::npos) << status;
  EXPECT_NE(status.find(" " + au(*u) + " allocate 1: bus before=22050 setting=22050 -> bus=22050\n"),
            std::string::npos);
  EXPECT_NE(status.find(" " + au(*u) + " the host set the bus to 48000 (it was 22050)\n"), std::string::npos);
}

TEST_F(Provider, SpeaksUSEnglishAndFinishes) {
  auto u = unit();
  host::RenderPuller puller(*u, 512, host::Pacing::offline);
  const auto t0 = std::chrono::steady_clock::now();
  u->synthesizeSpeechRequest({"<speak><s>Speech</s><s>button</s></speak>", tovin()});
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2));
  puller.arm();
  const auto pcm = puller.takeUtterance(60);
  ASSERT_TRUE(pcm);
  EXPECT_GT(pcm->size(), 11025u / 4);
  float peak = 0;
  for (float f : *pcm) peak = std::max(peak, std::fabs(f));
  EXPECT_GT(peak, 0.05f);
  ASSERT_TRUE(eventually([&] { return !logged("done voice=tovin rc=0").empty(); }));
  // No stored settings: the preset's, at the normal speed.
  EXPECT_EQ(logged("request voice=tovin segments=2 rateFraction=0.50 rateSource=default hz=11025 told: ").size(), 1u);
  EXPECT_EQ(logged(" speed=50 vol=").size(), 1u);
  // The request's status line is appended after its "done" line is logged.
  std::string status;
  EXPECT_TRUE(eventually([&] {
    status = statusFile();
    return status.find(" voice=tovin segments=2 rateSource=default hz=11025 " + au(*u) + " ") != std::string::npos;
  })) << status;
  EXPECT_NE(status.find(" skel=a|a "), std::string::npos) << status;
}

// A mark of the request reaches the host's marker handler once, in the
// render that holds its place in the audio, after the speech before it.
TEST_F(Provider, AMarkReachesTheHostAtItsPlaceInTheAudio) {
  auto u = unit();
  host::RenderPuller puller(*u, 512, host::Pacing::offline);
  std::atomic<uint64_t> delivered{0};
  std::mutex lock;
  std::vector<std::pair<std::string, uint64_t>> marks;  // name, sample position
  puller.setSink([&](const float*, size_t count) { delivered += count; });
  u->setMarkerHandler([&](const std::vector<provider::SpeechMarker>& reached) {
    std::lock_guard<std::mutex> hold(lock);
    for (const auto& m : reached) marks.emplace_back(m.name, delivered.load() + m.frameOffset);
  });
  u->synthesizeSpeechRequest({"<speak>Speech <mark name=\"m1\"/> button</speak>", tovin()});
  puller.arm();
  ASSERT_TRUE(puller.takeUtterance(60));
  const uint64_t total = delivered.load();
  std::lock_guard<std::mutex> hold(lock);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].first, "m1");
  EXPECT_GT(marks[0].second, total / 5) << total;
  EXPECT_LT(marks[0].second, total - total / 5) << total;
}

// A mark inside a word leaves the word whole, and one after the last word
// still comes, after all of its speech.
TEST_F(Provider, AMarkInsideAWordOrAtTheEndChangesNoWord) {
  auto u = unit();
  host::RenderPuller puller(*u, 512, host::Pacing::offline);
  std::atomic<uint64_t> delivered{0};
  uint64_t lastSound = 0;
  std::mutex lock;
  std::vector<std::pair<std::string, uint64_t>> marks;  // name, sample position
  std::vector<float> sounding;
  puller.setSink([&](const float* samples, size_t count) {
    for (size_t i = 0; i < count; ++i)
      if (samples[i] != 0) {
        sounding.push_back(samples[i]);
        lastSound = delivered.load() + i;
      }
    delivered += count;
  });
  u->setMarkerHandler([&](const std::vector<provider::SpeechMarker>& reached) {
    std::lock_guard<std::mutex> hold(lock);
    for (const auto& m : reached) marks.emplace_back(m.name, delivered.load() + m.frameOffset);
  });
  // Compared by the samples that sound, as a slow machine's renders may
  // bring silence the provider filled in.
  u->synthesizeSpeechRequest({"<speak>Speech button now</speak>", tovin()});
  puller.arm();
  ASSERT_TRUE(puller.takeUtterance(60));
  const std::vector<float> plain = sounding;
  sounding.clear();
  delivered = 0;
  u->synthesizeSpeechRequest({"<speak>Speech but<mark name='in'/>ton now<mark name='end'/></speak>", tovin()});
  puller.arm();
  ASSERT_TRUE(puller.takeUtterance(60));
  EXPECT_TRUE(sounding == plain) << sounding.size() << " samples sound, " << plain.size() << " without the marks";
  std::lock_guard<std::mutex> hold(lock);
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0].first, "in");
  EXPECT_GT(marks[0].second, delivered.load() / 5);
  EXPECT_LT(marks[0].second, lastSound);
  EXPECT_EQ(marks[1].first, "end");
  EXPECT_GT(marks[1].second, lastSound);
}

TEST_F(Provider, ANewerRequestDropsTheOlderAudio) {
  auto u = unit();
  host::RenderPuller puller(*u, 512, host::Pacing::offline);
  u->synthesizeSpeechRequest({"<speak>Second.</speak>", tovin()});
  puller.arm();
  const auto alone = puller.takeUtterance(60);
  ASSERT_TRUE(alone);

  // Unpulled, the first request is cut off by the second: none of its
  // audio, nor its closing silence, reaches the second's. It is long
  // enough that its engine is still speaking when the second comes, even
  // on a loaded machine (a short one could be spoken to its end first,
  // and then it is done, not cut off).
  std::string longer = "<speak>";
  for (int i = 0; i < 40; ++i) longer += "A much longer first request that goes on for a good while before it ends. ";
  longer += "</speak>";
  u->synthesizeSpeechRequest({longer, tovin()});
  ASSERT_TRUE(eventually([&] { return u->stream().state().queued > 0; }));
  u->synthesizeSpeechRequest({"<speak>Second.</speak>", tovin()});
  puller.arm();
  const auto second = puller.takeUtterance(60);
  ASSERT_TRUE(second);
  // Compared by the samples that sound: the first request binds the
  // engine, and on a slow machine the provider fills any block it waits
  // for in vain with silence, before the speech or inside it. Audio of the
  // first request in the second's would still show.
  const auto sounding = [](const std::vector<float>& pcm) {
    std::vector<float> out;
    std::copy_if(pcm.begin(), pcm.end(), std::back_inserter(out), [](float f) { return f != 0; });
    return out;
  };
  EXPECT_EQ(sounding(*second), sounding(*alone));
  ASSERT_TRUE(eventually([&] { return logged("done voice=tovin rc=").size() == 3; }));
  EXPECT_EQ(logged("done voice=tovin rc=1 ").size(), 1u);
}

// Cancelled in mid-speech, an utterance ends at the next render with none
// of its audio or marks after that; the next request is spoken whole, with
// only its own marks.
TEST_F(Provider, ACancelInMidSpeechEndsItAtOnceAndTheNextRequestSpeaksWhole) {
  auto u = unit();
  std::vector<std::string> marks;
  u->setMarkerHandler([&](const std::vector<provider::SpeechMarker>& reached) {
    for (const auto& m : reached) marks.push_back(m.name);
  });
  std::vector<float> out(512);
  provider::AudioBufferList list;
  list.buffers.push_back({1, 512 * 4, out.data()});
  // Renders on this thread until the utterance completes or `until` holds;
  // whether it completed.
  const auto renderUntil = [&](const std::function<bool()>& until) {
    for (int i = 0; i < 200000; ++i) {
      uint32_t flags = 0;
      list.buffers[0].dataByteSize = 512 * 4;
      u->render(flags, 512, list);
      if (flags == provider::kOfflineRenderComplete) return true;
      if (until()) return false;
    }
    ADD_FAILURE() << "no end";
    return true;
  };
  std::string longer = "<speak>";
  for (int i = 0; i < 40; ++i)
    longer += "Word <mark name='old" + std::to_string(i) + "'/>after word, and on it goes for a while. ";
  u->synthesizeSpeechRequest({longer + "</speak>", tovin()});
  ASSERT_FALSE(renderUntil([&] { return !marks.empty(); }));
  const size_t heard = marks.size();
  u->cancelSpeechRequest();
  uint32_t flags = 0;
  list.buffers[0].dataByteSize = 512 * 4;
  u->render(flags, 512, list);
  EXPECT_EQ(flags, provider::kOfflineRenderComplete);
  EXPECT_EQ(list.buffers[0].dataByteSize, 0u);
  EXPECT_EQ(marks.size(), heard);
  ASSERT_TRUE(eventually([&] { return !logged("done voice=tovin rc=1 ").empty(); }));

  marks.clear();
  u->synthesizeSpeechRequest({"<speak><mark name='a'/>One <mark name='b'/>two<mark name='c'/></speak>", tovin()});
  EXPECT_TRUE(renderUntil([] { return false; }));
  EXPECT_EQ(marks, (std::vector<std::string>{"a", "b", "c"}));
  ASSERT_TRUE(eventually([&] { return !logged("done voice=tovin rc=0 ").empty(); }));
}

TEST_F(Provider, ACancelBeforeAWorkerIsFreeSkipsTheJob) {
  auto u = unit();
  // Four jobs hold every engine thread; they share the gate, so it
  // outlives the test if one is slow to leave.
  struct Gate {
    std::mutex m;
    std::condition_variable cv;
    bool release = false;
  };
  auto gate = std::make_shared<Gate>();
  for (int i = 0; i < 4; ++i)
    EngineThread::shared().async([gate] {
      std::unique_lock<std::mutex> lock(gate->m);
      gate->cv.wait(lock, [&] { return gate->release; });
    });
  ASSERT_TRUE(eventually([] { return EngineThread::shared().load().queued == 0; }));
  u->synthesizeSpeechRequest({"<speak>Never heard.</speak>", tovin()});
  u->cancelSpeechRequest();
  {
    std::lock_guard<std::mutex> lock(gate->m);
    gate->release = true;
    gate->cv.notify_all();
  }
  ASSERT_TRUE(eventually([&] { return !logged("skipped voice=tovin: cancelled before the engine was free").empty(); }));
  std::vector<float> out(512);
  provider::AudioBufferList list;
  list.buffers.push_back({1, 512 * 4, out.data()});
  uint32_t flags = 0;
  u->render(flags, 512, list);
  EXPECT_EQ(list.buffers[0].dataByteSize, 0u);
  EXPECT_EQ(flags, provider::kOfflineRenderComplete);
  const std::string status = statusFile();
  EXPECT_NE(status.find(" voice=tovin skipped: cancelled before the engine was free " + au(*u) + " auAgeS="),
            std::string::npos)
      << status;
}

TEST_F(Provider, AHostThatStopsPullingIsNotedAndReleasingTheUnitEndsThePause) {
  auto clock = pvtest::continuedVirtualClock();
  auto u = unit();
  u->synthesizeSpeechRequest({"<speak>A host that pauses in the middle of this sentence.</speak>", tovin()});
  ASSERT_TRUE(eventually([&] { return u->stream().state().queued > 0; }));
  unpulledFor(*clock, 3);
  ASSERT_TRUE(eventually([&] { return !logged("voice=tovin pause started: no pull for ").empty(); }));
  u.reset();
  const auto ended = logged("voice=tovin pause ended: audio unit released after 3.0s (");
  ASSERT_EQ(ended.size(), 1u);
  const std::string status = statusFile();
  EXPECT_NE(status.find("Z voice=tovin pause started: no pull for "), std::string::npos) << status;
  EXPECT_NE(status.find(" of audio freed) heldS=0.0 footprintMB="), std::string::npos) << status;
}

// A host may release its unit and make another in the same process. The
// new one starts from the settings, not from where the old one left its
// bus, and its pauses are watched and its audio counted as the first's.
TEST_F(Provider, AUnitMadeAfterAReleasedOneBehavesAsTheFirstDid) {
  auto clock = pvtest::continuedVirtualClock();
  VoiceSettingsStore::shared().setSampleRate(22050);
  auto first = unit();
  ASSERT_FALSE(first->allocateRenderResources());
  VoiceSettingsStore::shared().setSampleRate(16000);
  first->synthesizeSpeechRequest({"<speak>A host that pauses here and then lets this unit go.</speak>", tovin()});
  ASSERT_TRUE(eventually([&] { return first->stream().state().queued > 0; }));
  unpulledFor(*clock, 3);
  ASSERT_TRUE(eventually([&] { return !logged("voice=tovin pause started: no pull for ").empty(); }));
  const int64_t number = first->instance();
  first.reset();
  EXPECT_EQ(logged("voice=tovin pause ended: audio unit released after ").size(), 1u);
  EXPECT_EQ(PCMStream::held(), 0);

  auto second = unit();
  EXPECT_EQ(second->instance(), number + 1);
  EXPECT_EQ(second->outputBus().format().sampleRate, 16000);
  EXPECT_NE(second->auSummary(16000).find(au(*second) + " auAgeS=0.0 alloc=0"), std::string::npos)
      << second->auSummary(16000);
  host::RenderPuller puller(*second, 512, host::Pacing::offline);
  second->synthesizeSpeechRequest({"<speak>The next unit speaks on.</speak>", "org.parlandor.voices.marisel"});
  ASSERT_TRUE(eventually([&] { return second->stream().state().queued > 0; }));
  unpulledFor(*clock, 3);
  ASSERT_TRUE(eventually([&] { return !logged("voice=marisel pause started: no pull for ").empty(); }));
  puller.arm();
  const auto pcm = puller.takeUtterance(60);
  ASSERT_TRUE(pcm);
  EXPECT_GT(pcm->size(), 16000u / 4);
  EXPECT_EQ(logged("voice=marisel pause ended: resumed after ").size(), 1u);
  ASSERT_TRUE(eventually([&] { return !logged("done voice=marisel rc=0").empty(); }));
  EXPECT_EQ(logged("request voice=marisel segments=1 rateFraction=0.50 rateSource=default hz=16000 ").size(), 1u);
  EXPECT_EQ(PCMStream::held(), 0);
}

TEST_F(Provider, ThousandsOfBreaksAreHeldToTheCeilingOfAPausedHost) {
  // At 48000 Hz the request's capped silence still passes the ceiling.
  VoiceSettingsStore::shared().setSampleRate(48000);
  auto clock = pvtest::continuedVirtualClock();
  auto u = unit();
  std::string ssml = "<speak>Hello";
  for (int i = 0; i < 10000; ++i) ssml += "<break time=\"2s\"/>";
  u->synthesizeSpeechRequest({ssml + "there.</speak>", tovin()});
  unpulledFor(*clock, 3);
  ASSERT_TRUE(eventually([&] { return !logged("voice=tovin pause: memory ceiling reached").empty(); }));
  EXPECT_LE(u->stream().state().queued, PCMStream::kUtteranceCeiling + PCMStream::kChunkSamples);
  EXPECT_EQ(PCMStream::held(), u->stream().state().queued);
  u->cancelSpeechRequest();
  ASSERT_TRUE(eventually([&] { return !logged("done voice=tovin rc=1 ").empty(); }));
  EXPECT_EQ(PCMStream::held(), 0);
}

// The volume dial's lowest setting still sounds (about -34 dB), so SSML's
// "silent" must not reach the voice as that setting: the words under it take
// their time, as silence, and the words after them sound.
TEST_F(Provider, SilentVolumeIsSilenceForAsLongAsItsWords) {
  struct Heard {
    uint64_t silent = 0, sounding = 0;
  };
  auto hear = [&](const std::string& ssml) {
    auto u = unit();
    host::RenderPuller puller(*u, 4096, host::Pacing::offline);
    Heard h;
    puller.setSink([&](const float* samples, size_t count) {
      for (size_t i = 0; i < count; ++i) (samples[i] == 0 ? h.silent : h.sounding) += 1;
    });
    u->synthesizeSpeechRequest({ssml, tovin()});
    puller.arm();
    EXPECT_TRUE(puller.takeUtterance(60));
    EXPECT_TRUE(eventually([&] { return !logged("done voice=tovin rc=0").empty(); }));
    return h;
  };
  const Heard silent = hear("<speak><prosody volume=\"silent\">Hello there.</prosody></speak>");
  EXPECT_EQ(silent.sounding, 0u);
  EXPECT_GT(silent.silent, 11025u / 4);
  const Heard soft = hear("<speak><prosody volume=\"x-soft\">Hello there.</prosody></speak>");
  EXPECT_GT(soft.sounding, 11025u / 4);
  // The silent words last as long as the softly spoken ones.
  EXPECT_EQ(silent.silent, soft.silent + soft.sounding);
}

TEST_F(Provider, ThousandsOfBreaksEndAtTheRequestsPauseCap) {
  auto u = unit();
  host::RenderPuller puller(*u, 4096, host::Pacing::offline);
  uint64_t silent = 0, sounding = 0;
  puller.setSink([&](const float* samples, size_t count) {
    for (size_t i = 0; i < count; ++i) (samples[i] == 0 ? silent : sounding) += 1;
  });
  std::string ssml = "<speak>Hello";
  for (int i = 0; i < 200000; ++i) ssml += "<break time=\"2s\"/>";
  u->synthesizeSpeechRequest({ssml + "there.</speak>", tovin()});
  puller.arm();
  ASSERT_TRUE(puller.takeUtterance(120));
  ASSERT_TRUE(eventually([&] { return !logged("done voice=tovin rc=0").empty(); }));
  // Both words, and the capped silence between them (with the words' own).
  EXPECT_GT(sounding, 11025u / 4);
  const double seconds = static_cast<double>(silent) / 11025;
  EXPECT_GT(seconds, ParlandorEngine::maxPauseMs / 1000.0);
  EXPECT_LT(seconds, ParlandorEngine::maxPauseMs / 1000.0 + 3);
}

}  // namespace
