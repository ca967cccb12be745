// The provider's audio unit: it publishes the voices, keeps its bus rate
// in step with the "output.rateHz" setting while the host allows it,
// turns speech requests into engine jobs and serves the host's render
// calls from its stream.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Extension/PCMStream.h"
#include "Extension/ProviderAPI.h"

namespace parlandor {

class ParlandorVoicesProvider final : public provider::AudioUnit {
 public:
  // Null and the error when the output format or bus cannot be made.
  static std::unique_ptr<ParlandorVoicesProvider> make(const provider::ComponentDescription& description,
                                                       provider::Error* error);
  ~ParlandorVoicesProvider() override;

  provider::OutputBus& outputBus() override { return *outputBus_; }
  std::optional<provider::Error> allocateRenderResources() override;
  int32_t render(uint32_t& actionFlags, uint32_t frameCount, provider::AudioBufferList& output) override;
  std::vector<provider::ProviderVoice> speechVoices() override;
  void synthesizeSpeechRequest(const provider::SpeechRequest& request) override;
  void cancelSpeechRequest() override;

  // The rate to synthesize at, after following the host's bus change and,
  // while resources are not allocated, the setting.
  int64_t syncRateToSetting(const std::string& why);
  std::string auSummary(int64_t hz);

  struct RateChoice {
    double fraction;
    std::string source;  // "ssml", "voiceMemory", "anyMemory", "default"
  };
  static RateChoice rateFraction(const std::string& ssml, const std::string& voiceSlug, double now);
  // The speaking speed factor at a rate fraction.
  static double speedFactor(double fraction);

  int64_t instance() const { return instance_; }
  PCMStream& stream() { return *stream_; }

 private:
  ParlandorVoicesProvider(int64_t rate, provider::AudioFormat format);

  std::unique_ptr<provider::OutputBus> outputBus_;
  std::shared_ptr<PCMStream> stream_;
  std::mutex rateLock_;
  int64_t outputRate_;
  int64_t instance_ = 0;
  double madeAt_;
  int64_t allocations_ = 0;
};

// The factory a host gets from the library's entry.
class ParlandorVoicesProviderFactory final : public provider::AudioUnitFactory {
 public:
  std::unique_ptr<provider::AudioUnit> createAudioUnit(const provider::ComponentDescription& description,
                                                       provider::Error* error) override;
  void beginRequest() override {}
};

}  // namespace parlandor
