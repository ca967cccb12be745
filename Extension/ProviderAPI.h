// The extension point through which a host loads a speech provider: a
// factory that makes audio units, each with one output bus the host
// pulls rendered audio from. This is the whole contract between
// libParlandorVoicesExtension.so and its hosts (the in-process host of
// the tests and tools, and the speech-dispatcher module).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace parlandor::provider {

struct Error {
  int32_t code = 0;
  std::string description;
};

// Linear PCM as the provider renders it.
struct AudioFormat {
  static constexpr uint32_t kLinearPCM = 0x6c70636d;  // 'lpcm'
  static constexpr uint32_t kFloat = 0x1, kPacked = 0x8, kNonInterleaved = 0x20;

  double sampleRate = 0;
  uint32_t formatID = kLinearPCM;
  uint32_t formatFlags = kFloat | kPacked | kNonInterleaved;  // 0x29
  uint32_t bytesPerPacket = 4;
  uint32_t framesPerPacket = 1;
  uint32_t bytesPerFrame = 4;
  uint32_t channelsPerFrame = 1;
  uint32_t bitsPerChannel = 32;
  uint32_t reserved = 0;
  bool operator==(const AudioFormat&) const = default;

  // 32-bit float mono, non-interleaved, at the rate; an error for a rate
  // that is not a positive finite number.
  static std::optional<AudioFormat> floatMono(double sampleRate, Error* error) {
    if (!(sampleRate > 0) || sampleRate > 1e9) {
      if (error) *error = Error{-50, "the sample rate is not a positive number"};
      return std::nullopt;
    }
    AudioFormat f;
    f.sampleRate = sampleRate;
    return f;
  }
};

// An output bus: its format is read by both sides and set by either; the
// host may refuse a format through its policy. Every call is virtual, so
// a host reaches the provider library's code and links none of it: only
// these classes' own members (parlandor_provider_api), whose type
// information the checks of virtual calls name on both sides.
class OutputBus {
 public:
  using Policy = std::function<std::optional<Error>(const AudioFormat&)>;
  explicit OutputBus(AudioFormat format) : format_(format) {}
  virtual ~OutputBus() = default;
  virtual AudioFormat format() const;
  virtual std::optional<Error> setFormat(const AudioFormat& format);
  virtual void setPolicy(Policy policy);

 private:
  mutable std::mutex mutex_;
  AudioFormat format_;
  Policy policy_;
};

struct AudioBuffer {
  uint32_t numberChannels = 1;
  uint32_t dataByteSize = 0;
  void* data = nullptr;
};

struct AudioBufferList {
  std::vector<AudioBuffer> buffers;
};

// The action flag a render sets when the utterance is complete.
inline constexpr uint32_t kOfflineRenderComplete = 128;

enum class VoiceGender { male, female };

struct ProviderVoice {
  std::string name;
  std::string identifier;
  std::vector<std::string> primaryLanguages;
  std::vector<std::string> supportedLanguages;
  VoiceGender gender = VoiceGender::male;
  bool operator==(const ProviderVoice&) const = default;
};

struct SpeechRequest {
  std::string ssmlRepresentation;
  std::string voiceIdentifier;
};

// A mark of the request's SSML that a render reached: the frame of that
// render's buffer it falls before (the buffer's count when it falls after
// the buffer's last frame).
struct SpeechMarker {
  std::string name;
  uint32_t frameOffset = 0;
  bool operator==(const SpeechMarker&) const = default;
};

struct ComponentDescription {
  uint32_t type = 0, subType = 0, manufacturer = 0, flags = 0, flagsMask = 0;
};

// A speech audio unit. The host calls everything but render on its own
// threads, render on its render thread; destroying the unit releases it.
class AudioUnit {
 public:
  virtual ~AudioUnit() = default;

  virtual OutputBus& outputBus() = 0;
  // Render resources: allocation may fail; the bus keeps its format while
  // they are allocated.
  virtual std::optional<Error> allocateRenderResources();
  virtual void deallocateRenderResources();
  virtual bool renderResourcesAllocated() const;
  // Fills the first buffer; returns 0 (no error).
  virtual int32_t render(uint32_t& actionFlags, uint32_t frameCount, AudioBufferList& output) = 0;
  virtual std::vector<ProviderVoice> speechVoices() = 0;
  virtual void synthesizeSpeechRequest(const SpeechRequest& request) = 0;
  virtual void cancelSpeechRequest() = 0;
  // Receives, on the render thread and before the render returns, the
  // marks that render reached, in order. None is kept for a unit without
  // a handler.
  using MarkerHandler = std::function<void(const std::vector<SpeechMarker>&)>;
  virtual void setMarkerHandler(MarkerHandler handler);

 protected:
  void reportMarkers(const std::vector<SpeechMarker>& markers);

 private:
  mutable std::mutex mutex_;
  bool allocated_ = false;
  MarkerHandler markerHandler_;
};

class AudioUnitFactory {
 public:
  virtual ~AudioUnitFactory() = default;
  // A new unit, or nothing and the error.
  virtual std::unique_ptr<AudioUnit> createAudioUnit(const ComponentDescription& description, Error* error) = 0;
  virtual void beginRequest() = 0;
};

}  // namespace parlandor::provider

// The one entry a provider library exports, by this name: its factory,
// which lives as long as the library is loaded.
#define PARLANDOR_PROVIDER_ENTRY "parlandor_provider_factory"
extern "C" {
typedef parlandor::provider::AudioUnitFactory* (*parlandor_provider_entry)(void);
}
