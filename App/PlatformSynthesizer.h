// The platform speech synthesizer as the self test uses it, played by
// our side of speech-dispatcher: each synthesizer runs its own
// sd_parlandor process (beside the program, or $PARLANDOR_SD_MODULE) and
// acts as the server to it. Voices come from LIST VOICES; an utterance's
// rate fraction r and pitch multiplier m go out as SET rate 200r - 100 and
// pitch 100(m - 1), which the module writes as <prosody rate="P%"
// pitch="+X%"> (P = 200r up to r = 0.5, else 100 + 600(r - 0.5)); audio
// events come back as 16-bit buffers on a delivery thread, the end as an
// empty buffer and then the finish notification.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace parlandor::platform {
class SpeechModuleClient;
}

namespace parlandor {

struct PlatformVoice {
  std::string identifier, name, language;
  int gender = 0;   // 0 unspecified, 1 male, 2 female
  int quality = 1;  // 1 default
};

struct PlatformUtterance {
  std::string ssml;  // always SSML on the wire
  std::string voiceIdentifier;
  float rate = 0.5f;
  float pitchMultiplier = 1.0f;
  // From text, or from SSML: nothing when libxml2 finds it malformed.
  static PlatformUtterance fromText(const std::string& text);
  static std::optional<PlatformUtterance> fromSSML(const std::string& ssml);
};

struct PlatformBuffer {
  double sampleRate = 0;
  int channels = 1;
  int commonFormat = 3;  // 16-bit integers
  bool interleaved = false;
  std::vector<int16_t> samples;  // empty: the end of the utterance
};

class PlatformSynthesizer {
 public:
  using BufferCallback = std::function<void(const PlatformBuffer&)>;
  explicit PlatformSynthesizer(std::function<void()> didFinish);
  ~PlatformSynthesizer();
  PlatformSynthesizer(const PlatformSynthesizer&) = delete;
  PlatformSynthesizer& operator=(const PlatformSynthesizer&) = delete;

  // The voices of every installed provider; ours from a module process,
  // plus one of another vendor that shares a display name with ours.
  static std::vector<PlatformVoice> speechVoices();
  // The module program the stand-in runs.
  static std::string modulePath();

  // Speaks the utterance into `callback` (on the delivery thread); a
  // second write waits for the first to end.
  void write(const PlatformUtterance& utterance, BufferCallback callback);
  // Stops at once: no finish notification for the stopped utterance.
  void stopSpeaking();

 private:
  void deliver(PlatformUtterance utterance, BufferCallback callback);

  std::function<void()> didFinish_;
  std::unique_ptr<platform::SpeechModuleClient> module_;
  std::mutex lock_;  // the module's input
  std::thread delivery_;
  std::atomic<bool> stopping_{false};
};

}  // namespace parlandor
