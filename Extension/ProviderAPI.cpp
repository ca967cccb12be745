/*
 * Holds the state behind the bus and the unit, with a mutex in each object so that the host's
 * threads and the render thread can call in together.
 */
#include "Extension/ProviderAPI.h"

namespace parlandor::provider {

AudioFormat OutputBus::format() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return format_;
}

// The policy runs with mutex_ held, so it must not call back into this bus. A refusal leaves the
// old format in place.
std::optional<Error> OutputBus::setFormat(const AudioFormat& format) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (policy_)
    if (auto refused = policy_(format)) return refused;
  format_ = format;
  return std::nullopt;
}

void OutputBus::setPolicy(Policy policy) {
  std::lock_guard<std::mutex> lock(mutex_);
  policy_ = std::move(policy);
}

std::optional<Error> AudioUnit::allocateRenderResources() {
  std::lock_guard<std::mutex> lock(mutex_);
  allocated_ = true;
  return std::nullopt;
}

void AudioUnit::deallocateRenderResources() {
  std::lock_guard<std::mutex> lock(mutex_);
  allocated_ = false;
}

bool AudioUnit::renderResourcesAllocated() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return allocated_;
}

void AudioUnit::setMarkerHandler(MarkerHandler handler) {
  std::lock_guard<std::mutex> lock(mutex_);
  markerHandler_ = std::move(handler);
}

void AudioUnit::reportMarkers(const std::vector<SpeechMarker>& markers) {
  MarkerHandler handler;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Copied out so the handler runs unlocked and may itself call the unit, for instance to
    // replace the handler.
    handler = markerHandler_;
  }
  if (handler && !markers.empty()) handler(markers);
}

}  // namespace parlandor::provider
