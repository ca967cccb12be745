// The one place the front ends hold the engine's voice handles: a small
// pool of idle handles per voice, speaking SSML segments with their own
// prosody and the pauses between them, and the record of the dictionaries
// and the engine error of the last utterance.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Shared/Bridge/pv_bridge.h"
#include "Shared/SSML.h"
#include "Shared/VoiceCatalog.h"
#include "Shared/VoiceSettingsStore.h"

namespace parlandor {

class ParlandorEngine {
 public:
  ParlandorEngine() = default;
  ParlandorEngine(const ParlandorEngine&) = delete;
  ParlandorEngine& operator=(const ParlandorEngine&) = delete;
  // A wrapper that goes away closes the handles it kept for reuse (the
  // process-wide one never goes away).
  ~ParlandorEngine() { releaseIdle(); }

  // A block of samples; false stops the utterance.
  using PCMBody = std::function<bool(const int16_t* samples, size_t count)>;
  // A silence in milliseconds; false stops the utterance.
  using SilenceBody = std::function<bool(long long ms)>;
  // A mark of the segments, reached between the blocks before and after
  // it; false stops the utterance.
  using MarkBody = std::function<bool(const std::string& name)>;

  static ParlandorEngine& shared();

  VoiceSettings presetSettings(const ParlandorVoiceDef& voice);
  // The voice parameters the engine really uses for the request.
  static VoiceSettings effectiveSettings(const pv_request& request);
  // The request a segment is spoken with: its prosody on top of the
  // request's, each limited to what the engine takes.
  static pv_request segmentRequest(const pv_request& request, const SSML::Prosody& prosody);

  // The most silence one request gets in all, in milliseconds: the
  // longest a sentence's clock in the engine holds (2^31 - 1 units of
  // 1/10000 ms). Thousands of breaks would otherwise ask for days.
  static constexpr long long maxPauseMs = 214748;

  // 0 spoken, 1 stopped by a callback, -1 when a segment failed (the
  // others are still spoken). The pauses after maxPauseMs are dropped.
  // Each segment mark goes to onMark once, in order: one at a segment's
  // start after the silence before its first audio, one inside its text
  // where the engine places it, one at its end after its audio; the marks
  // of a segment that fails still go.
  int32_t speak(const std::vector<SSML::Segment>& segments, const ParlandorVoiceDef& voice,
                const VoiceSettings& settings, const pv_request& request, SSML::BoundaryPauses boundaries,
                const PCMBody& onPCM, const SilenceBody& silences, const MarkBody& onMark = {});

  std::string dictionarySummary();
  std::optional<std::pair<int32_t, int32_t>> lastError();

  // The settings page's own calls.
  std::optional<std::vector<int16_t>> synthesize(const std::string& text, const ParlandorVoiceDef& voice,
                                                 const pv_request& request);
  void releaseIdle();
  std::string engineVoiceName(const ParlandorVoiceDef& voice);

  size_t idleCount();
  static constexpr size_t maxIdle = 3;

 private:
  pv_voice* checkout(const ParlandorVoiceDef& voice);
  void checkin(const ParlandorVoiceDef& voice, pv_voice* handle);
  void record(pv_voice* handle);
  int32_t speakOne(pv_voice* handle, const std::string& text, const pv_request& request, const PCMBody& body,
                   const std::vector<int32_t>& markOffsets = {}, const std::function<bool(int32_t)>& onMark = {});

  std::mutex lock_;
  std::vector<std::pair<std::string, pv_voice*>> idle_;  // oldest first
  pv_dict_report lastDictReport_{0, -1, -1, 0, 0};
  std::optional<std::pair<int32_t, int32_t>> lastError_;
};

}  // namespace parlandor
