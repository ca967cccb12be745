// libParlandorVoicesExtension.so as a host loads it: several units, the
// voice list, requests at once, a refused bus rate, cancel and release.
#include <gtest/gtest.h>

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
  std::unique_ptr<provider::AudioUnit> unit() {
    provider::Error error;
    auto u = library->factory().createAudioUnit({}, &error);
    EXPECT_TRUE(u) << error.description;
    return u;
  }
  pvtest::TempContainer box;
  std::unique_ptr<host::ProviderLibrary> library;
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
      units[i]->synthesizeSpeechRequest({"<speak>Request number " + std::to_string(i + 1) + ".</speak>",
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
  u->synthesizeSpeechRequest({"<speak>Hello <unknown>there</unknown> &#0; friend<", "no.such.voice"});
  p.arm();
  const auto pcm = p.takeUtterance(60);
  ASSERT_TRUE(pcm);
  EXPECT_GT(pcm->size(), 2000u);
  u->synthesizeSpeechRequest({std::string("\xff\xfe<speak>bad \xc3 bytes</speak>"), ""});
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
  u->synthesizeSpeechRequest({"<speak>Not at this rate.</speak>", ""});
  p.arm();
  const auto pcm = p.takeUtterance(60);
  ASSERT_TRUE(pcm);
  EXPECT_EQ(pcm->size(), 123u);  // 10 ms at 12345 Hz
}

TEST_F(Host, ReleasingAUnitMidUtteranceEndsIt) {
  auto u = unit();
  u->synthesizeSpeechRequest({"<speak>This utterance is released before anyone hears it.</speak>", ""});
  u.reset();
  auto other = unit();
  host::RenderPuller p(*other, 512, host::Pacing::offline);
  other->synthesizeSpeechRequest({"<speak>Still fine.</speak>", ""});
  p.arm();
  ASSERT_TRUE(p.takeUtterance(60));
}

TEST_F(Host, ARealTimeHostPullsAtPlaybackSpeed) {
  auto u = unit();
  host::RenderPuller p(*u, 512, host::Pacing::realTime);
  const auto t0 = std::chrono::steady_clock::now();
  u->synthesizeSpeechRequest({"<speak>Hi.</speak>", ""});
  p.arm();
  const auto pcm = p.takeUtterance(60);
  ASSERT_TRUE(pcm);
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  const double lasts = static_cast<double>(pcm->size()) / u->outputBus().format().sampleRate;
  EXPECT_GT(took, lasts * 0.9);
  EXPECT_LT(took, lasts + 2);
}

}  // namespace
