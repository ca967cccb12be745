// libParlandorVoicesExtension.so as a host loads it: several units, the
// voice list, requests at once, a refused bus rate, cancel and release.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "tests/temp_container.h"
#include "tools/provider-host/host.h"

namespace {

using namespace parlandor;

class Host : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("PARLANDOR_EXTENSION_STATE", (box.root() + "/state").c_str(), 1);
    std::string error;
    library = host::ProviderLibrary::load(PV_PROVIDER_LIBRARY, &error);
    ASSERT_TRUE(library) << error;
  }
  void TearDown() override {
    // A request's job says how it went in the status file after its audio
    // is complete, so the host has its utterance before that line is
    // written. Removing the folder under a late write would leave it
    // behind (or put the line in the next test's folder); wait until every
    // request's line is there. The library's status queue is out of reach
    // here; every other line of a test is queued before its requests' and
    // the queue keeps their order, so then nothing is left to write.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (requestLines() < requests.load() && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(requestLines(), requests.load());
  }
  // Each request ends with one status line, spoken or skipped, naming the
  // engine.
  int requestLines() const {
    const std::string text = pvtest::TempContainer::read(box.root() + "/state/engine-status.txt");
    int lines = 0;
    for (size_t at = 0; (at = text.find(" engine=", at)) != std::string::npos; ++at) ++lines;
    return lines;
  }
  void speak(provider::AudioUnit& u, const provider::SpeechRequest& request) {
    ++requests;
    u.synthesizeSpeechRequest(request);
  }
  std::unique_ptr<provider::AudioUnit> unit() {
    provider::Error error;
    auto u = library->factory().createAudioUnit({}, &error);
    EXPECT_TRUE(u) << error.description;
    return u;
  }
  pvtest::TempContainer box;
  std::unique_ptr<host::ProviderLibrary> library;
  std::atomic<int> requests{0};
};

TEST_F(Host, FiveRequestsAtOnceInFiveUnits) {
  std::vector<std::unique_ptr<provider::AudioUnit>> units;
  std::vector<std::unique_ptr<host::RenderPuller>> pullers;
  for (int i = 0; i < 5; ++i) {
    units.push_back(unit());
    ASSERT_FALSE(units.back()->allocateRenderResources());
    pullers.push_back(std::make_unique<host::RenderPuller>(*units.back(), 512, host::Pacing::offline));
  }
  const auto voices = units[0]->speechVoices();
  ASSERT_EQ(voices.size(), 112u);
  std::vector<std::thread> requests;
  for (int i = 0; i < 5; ++i)
    requests.emplace_back([&, i] {
      speak(*units[i], {"<speak>Request number " + std::to_string(i + 1) + ".</speak>",
                                         voices[static_cast<size_t>(i)].identifier});
      pullers[i]->arm();
    });
  for (auto& t : requests) t.join();
  for (auto& p : pullers) {
    const auto pcm = p->takeUtterance(120);
    ASSERT_TRUE(pcm);
    EXPECT_GT(pcm->size(), 2000u);
  }
}

TEST_F(Host, AnUnknownVoiceSpeaksTheFirstAndBadSSMLStillSpeaks) {
  auto u = unit();
  host::RenderPuller p(*u, 256, host::Pacing::offline);
  speak(*u, {"<speak>Hello <unknown>there</unknown> &#0; friend<", "no.such.voice"});
  p.arm();
  const auto pcm = p.takeUtterance(60);
  ASSERT_TRUE(pcm);
  EXPECT_GT(pcm->size(), 2000u);
  speak(*u, {std::string("\xff\xfe<speak>bad \xc3 bytes</speak>"), ""});
  p.arm();
  ASSERT_TRUE(p.takeUtterance(60));
}

TEST_F(Host, ARefusedBusRateFailsTheRequestAfterAShortSilence) {
  auto u = unit();
  // The host takes the bus to a rate the engine does not make and holds
  // its resources, so the provider cannot move it back.
  ASSERT_FALSE(u->allocateRenderResources());
  ASSERT_FALSE(u->outputBus().setFormat(*provider::AudioFormat::floatMono(12345, nullptr)));
  host::RenderPuller p(*u, 512, host::Pacing::offline);
  speak(*u, {"<speak>Not at this rate.</speak>", ""});
  p.arm();
  const auto pcm = p.takeUtterance(60);
  ASSERT_TRUE(pcm);
  EXPECT_EQ(pcm->size(), 123u);  // 10 ms at 12345 Hz
}

TEST_F(Host, ReleasingAUnitMidUtteranceEndsIt) {
  auto u = unit();
  speak(*u, {"<speak>This utterance is released before anyone hears it.</speak>", ""});
  u.reset();
  auto other = unit();
  host::RenderPuller p(*other, 512, host::Pacing::offline);
  speak(*other, {"<speak>Still fine.</speak>", ""});
  p.arm();
  ASSERT_TRUE(p.takeUtterance(60));
}

TEST_F(Host, ARealTimeHostPullsAtPlaybackSpeed) {
  auto u = unit();
  host::RenderPuller p(*u, 512, host::Pacing::realTime);
  const auto t0 = std::chrono::steady_clock::now();
  speak(*u, {"<speak>Hi.</speak>", ""});
  p.arm();
  const auto pcm = p.takeUtterance(60);
  ASSERT_TRUE(pcm);
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  const double lasts = static_cast<double>(pcm->size()) / u->outputBus().format().sampleRate;
  EXPECT_GT(took, lasts * 0.9);
  EXPECT_LT(took, lasts + 2);
}

}  // namespace
