// An in-process host of a speech provider: loads a provider library (or
// takes a factory directly), makes audio units, and pulls their audio on a
// render thread of its own, as fast as it can, in real time, or not at all
// while the test holds it stalled.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Extension/ProviderAPI.h"

namespace parlandor::host {

class ProviderLibrary {
 public:
  // Nothing and the reason when the library or its entry cannot be had.
  static std::unique_ptr<ProviderLibrary> load(const std::string& path, std::string* error);
  ~ProviderLibrary();
  provider::AudioUnitFactory& factory() { return *factory_; }

 private:
  ProviderLibrary(void* handle, provider::AudioUnitFactory* factory) : handle_(handle), factory_(factory) {}
  void* handle_;
  provider::AudioUnitFactory* factory_;
};

enum class Pacing {
  offline,   // every render at once
  realTime,  // one buffer's duration between renders, on the process's clock
};

// Pulls one unit's audio on its own render thread.
class RenderPuller {
 public:
  RenderPuller(provider::AudioUnit& unit, uint32_t frames, Pacing pacing);
  ~RenderPuller();
  RenderPuller(const RenderPuller&) = delete;
  RenderPuller& operator=(const RenderPuller&) = delete;

  // Starts pulling an utterance (call it once a request was handed
  // over): renders follow until one reports it complete.
  void arm();
  // A stalled puller makes no render calls until it is resumed.
  void setStalled(bool stalled);
  // Stalls by itself right after the first render that brings samples,
  // before it makes another: a host that stops pulling once audio came,
  // however fast the renders follow one another. Call it before arm().
  void stallAtFirstAudio();
  // With a sink, each render's samples go to it on the render thread as
  // they come, and none are kept (a long utterance is never held); set it
  // before arm().
  using Sink = std::function<void(const float* samples, size_t count)>;
  void setSink(Sink sink);
  // Waits (in real time, at most `seconds`) for a render to report the
  // utterance complete; nothing when it did not. Returns the samples of
  // every render since the last take.
  std::optional<std::vector<float>> takeUtterance(double seconds);
  // Samples pulled so far of the current utterance.
  uint64_t pulled();
  int64_t renders();

 private:
  void loop();

  provider::AudioUnit& unit_;
  const uint32_t frames_;
  const Pacing pacing_;
  std::mutex mutex_;
  std::condition_variable cv_;
  std::vector<float> samples_;
  uint64_t pulled_ = 0;
  Sink sink_;
  bool armed_ = false;
  bool complete_ = false;
  bool stalled_ = false;
  bool stallAtFirst_ = false;
  bool stopping_ = false;
  int64_t renders_ = 0;
  std::thread thread_;
};

// Float samples of a render as 16-bit PCM (x 32768, clamped).
void appendPcm16(const float* samples, size_t count, std::vector<int16_t>& out);

// The voice whose identifier is `wanted` or ends in "." + `wanted`.
std::optional<provider::ProviderVoice> findVoice(const std::vector<provider::ProviderVoice>& voices,
                                                 const std::string& wanted);

}  // namespace parlandor::host
