/*
 * Makes the audio unit and joins the host's side of it to a PCMStream: render pulls samples and
 * marks from the stream, and the destructor cancels it. The rate starts from the setting and is
 * reconciled by syncRateToSetting, where the bus format, outputRate_ and the setting meet under
 * rateLock_. allocateRenderResources does that reconciling before the base class marks resources
 * as allocated, because the setting is not applied afterwards. Rate changes and allocations are
 * reported under the unit's instance number.
 */
#include "Extension/ParlandorVoicesProvider.h"

#include <algorithm>
#include <cstring>

#include "Extension/StatusLog.h"
#include "Platform/clock.h"
#include "Shared/VoiceCatalog.h"
#include "Shared/VoiceSettingsStore.h"

namespace parlandor {
namespace {
std::mutex g_instanceLock;
int64_t g_instancesMade = 0;

std::string d(int64_t v) { return std::to_string(v); }
}  // namespace

std::unique_ptr<ParlandorVoicesProvider> ParlandorVoicesProvider::make(
    const provider::ComponentDescription&, provider::Error* error) {
  const int64_t rate = VoiceSettingsStore::shared().sampleRate();
  provider::Error failure;
  // A rate the format refuses, such as 0, ends here with null and the reason, before a bus or
  // stream exists.
  const auto format = provider::AudioFormat::floatMono(static_cast<double>(rate), &failure);
  if (!format) {
    if (error) *error = failure;
    return nullptr;
  }
  std::unique_ptr<ParlandorVoicesProvider> unit(new ParlandorVoicesProvider(rate, *format));
  {
    std::lock_guard<std::mutex> lock(g_instanceLock);
    // Numbers start at 1 and are taken under the lock, so units made at the same time get
    // different ones.
    unit->instance_ = ++g_instancesMade;
  }
  StatusLog::logger().notice("audio unit " + d(unit->instance_) + " made hz=" + d(rate));
  StatusLog::appendStatus(StatusLog::timestamp() + " au=" + d(unit->instance_) + " made: setting=" + d(rate) +
                          " bus=" + d(rate));
  return unit;
}

ParlandorVoicesProvider::ParlandorVoicesProvider(int64_t rate, provider::AudioFormat format)
    : outputBus_(std::make_unique<provider::OutputBus>(format)),
      stream_(PCMStream::make(static_cast<double>(rate), &StatusLog::pauseNote)),
      outputRate_(rate),
      madeAt_(platform::clock().now()) {}

// The stream is shared and may outlive the unit, so it is cancelled: queued audio is freed and
// later appends are refused.
ParlandorVoicesProvider::~ParlandorVoicesProvider() { stream_->cancel(PCMStream::Ending::released); }

int64_t ParlandorVoicesProvider::syncRateToSetting(const std::string& why) {
  const int64_t setting = VoiceSettingsStore::shared().sampleRate();
  std::lock_guard<std::mutex> lock(rateLock_);
  const auto busRate = static_cast<int64_t>(outputBus_->format().sampleRate);
  // The host's choice is adopted first, so the next step compares the setting with the bus as it
  // stands. With the setting at 22,050 and the bus moved to 44,100, outputRate_ becomes 44,100; it
  // returns to 22,050 only if resources are not allocated and the bus accepts.
  if (busRate > 0 && busRate != outputRate_) {
    StatusLog::logger().notice("audio unit " + d(instance_) + " bus set to " + d(busRate) + " by the host (was " +
                               d(outputRate_) + ")");
    StatusLog::appendStatus(StatusLog::timestamp() + " au=" + d(instance_) + " the host set the bus to " +
                            d(busRate) + " (it was " + d(outputRate_) + ")");
    outputRate_ = busRate;
  }
  if (outputRate_ != setting && !renderResourcesAllocated()) {
    provider::Error error;
    auto format = provider::AudioFormat::floatMono(static_cast<double>(setting), &error);
    std::optional<provider::Error> refused;
    if (format)
      refused = outputBus_->setFormat(*format);
    else
      refused = error;
    // outputRate_ takes the setting only once the bus has accepted it, so a refusal leaves both at
    // the old rate.
    if (!refused) {
      StatusLog::logger().notice("audio unit " + d(instance_) + " rate " + d(outputRate_) + " -> " + d(setting) +
                                 " (" + why + ")");
      outputRate_ = setting;
    } else {
      StatusLog::logger().error("audio unit " + d(instance_) + " could not take rate " + d(setting) + ": " +
                                refused->description);
    }
  }
  return outputRate_;
}

std::optional<provider::Error> ParlandorVoicesProvider::allocateRenderResources() {
  const auto before = static_cast<int64_t>(outputBus_->format().sampleRate);
  const int64_t after = syncRateToSetting("allocate");
  if (auto error = AudioUnit::allocateRenderResources()) return error;
  int64_t allocations;
  {
    std::lock_guard<std::mutex> lock(rateLock_);
    allocations = ++allocations_;
  }
  StatusLog::appendStatus(StatusLog::timestamp() + " au=" + d(instance_) + " allocate " + d(allocations) +
                          ": bus before=" + d(before) + " setting=" + d(VoiceSettingsStore::shared().sampleRate()) +
                          " -> bus=" + d(after));
  return std::nullopt;
}

int32_t ParlandorVoicesProvider::render(uint32_t& actionFlags, uint32_t frameCount,
                                        provider::AudioBufferList& output) {
  // Without a buffer the stream is not read, so this call does not count as a pull and a pause can
  // still be noticed.
  if (output.buffers.empty() || output.buffers[0].data == nullptr) return 0;
  provider::AudioBuffer& buffer = output.buffers[0];
  // The host says how many frames it wants and how large the buffer is;
  // never write past the buffer, whatever the frame count claims.
  const uint32_t frames = std::min<uint32_t>(frameCount, buffer.dataByteSize / 4);
  auto* dst = static_cast<float*>(buffer.data);
  // Cleared first, because read may deliver fewer frames and the rest must be silence.
  std::fill(dst, dst + frames, 0.0f);
  const PCMStream::ReadResult r = stream_->read(dst, frames, 0.25);
  // With 512 frames asked and 300 read, an unfinished utterance reports 2,048 bytes, the last 212
  // frames silent; a finished one reports 1,200 bytes and the completion flag.
  if (r.count >= frames || r.done) {
    buffer.dataByteSize = static_cast<uint32_t>(r.count * 4);
    if (r.done) actionFlags = provider::kOfflineRenderComplete;
  } else {
    buffer.dataByteSize = frames * 4;
  }
  if (!r.marks.empty()) {
    std::vector<provider::SpeechMarker> markers;
    for (const PCMStream::Marker& m : r.marks) markers.push_back({m.name, static_cast<uint32_t>(m.offset)});
    reportMarkers(markers);
  }
  return 0;
}

std::vector<provider::ProviderVoice> ParlandorVoicesProvider::speechVoices() {
  std::vector<provider::ProviderVoice> out;
  for (const ParlandorVoiceDef& v : ALL_PARLANDOR_VOICES()) {
    provider::ProviderVoice voice;
    voice.name = v.display;
    voice.identifier = publishedIdentifier(v);
    voice.primaryLanguages = {v.language.bcp47};
    voice.supportedLanguages = {v.language.bcp47};
    // The voice's own language stays first, followed by the others it also serves.
    voice.supportedLanguages.insert(voice.supportedLanguages.end(), v.language.alsoFor.begin(),
                                    v.language.alsoFor.end());
    voice.gender = v.female ? provider::VoiceGender::female : provider::VoiceGender::male;
    out.push_back(std::move(voice));
  }
  return out;
}

std::string ParlandorVoicesProvider::auSummary(int64_t hz) {
  int64_t allocations;
  {
    // allocations_ is shared with allocateRenderResources, so it is copied under the lock and the
    // text is built outside it.
    std::lock_guard<std::mutex> lock(rateLock_);
    allocations = allocations_;
  }
  std::string s = "au=" + d(instance_) + " auAgeS=" + platform::fixed(platform::clock().now() - madeAt_, 1) +
                  " alloc=" + d(allocations);
  const int64_t setting = VoiceSettingsStore::shared().sampleRate();
  if (setting != hz) s += " wantHz=" + d(setting);
  return s;
}

std::unique_ptr<provider::AudioUnit> ParlandorVoicesProviderFactory::createAudioUnit(
    const provider::ComponentDescription& description, provider::Error* error) {
  return ParlandorVoicesProvider::make(description, error);
}

}  // namespace parlandor
