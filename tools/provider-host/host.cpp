#include "tools/provider-host/host.h"

#include <dlfcn.h>

#include <chrono>

#include "Platform/clock.h"

namespace parlandor::host {

std::unique_ptr<ProviderLibrary> ProviderLibrary::load(const std::string& path, std::string* error) {
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    if (error) *error = dlerror();
    return nullptr;
  }
  auto entry = reinterpret_cast<parlandor_provider_entry>(dlsym(handle, PARLANDOR_PROVIDER_ENTRY));
  provider::AudioUnitFactory* factory = entry ? entry() : nullptr;
  if (factory == nullptr) {
    if (error) *error = "the library has no provider entry";
    dlclose(handle);
    return nullptr;
  }
  return std::unique_ptr<ProviderLibrary>(new ProviderLibrary(handle, factory));
}

// The provider's threads run for the process and may still hold the
// library's code, so it is never unloaded.
ProviderLibrary::~ProviderLibrary() = default;

RenderPuller::RenderPuller(provider::AudioUnit& unit, uint32_t frames, Pacing pacing)
    : unit_(unit), frames_(frames), pacing_(pacing), thread_([this] { loop(); }) {}

RenderPuller::~RenderPuller() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    cv_.notify_all();
  }
  thread_.join();
}

void RenderPuller::arm() {
  std::lock_guard<std::mutex> lock(mutex_);
  armed_ = true;
  complete_ = false;
  cv_.notify_all();
}

void RenderPuller::setStalled(bool stalled) {
  std::lock_guard<std::mutex> lock(mutex_);
  stalled_ = stalled;
  cv_.notify_all();
}

void RenderPuller::stallAtFirstAudio() {
  std::lock_guard<std::mutex> lock(mutex_);
  stallAtFirst_ = true;
}

std::optional<std::vector<float>> RenderPuller::takeUtterance(double seconds) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (!cv_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return complete_; })) return std::nullopt;
  std::vector<float> out;
  out.swap(samples_);
  complete_ = false;
  pulled_ = 0;
  return out;
}

void RenderPuller::setSink(Sink sink) {
  std::lock_guard<std::mutex> lock(mutex_);
  sink_ = std::move(sink);
}

uint64_t RenderPuller::pulled() {
  std::lock_guard<std::mutex> lock(mutex_);
  return pulled_;
}

int64_t RenderPuller::renders() {
  std::lock_guard<std::mutex> lock(mutex_);
  return renders_;
}

void RenderPuller::loop() {
  std::vector<float> buffer(frames_);
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // A host renders a request from its hand-over to its completion.
      cv_.wait(lock, [this] { return stopping_ || (armed_ && !stalled_); });
      if (stopping_) return;
    }
    uint32_t flags = 0;
    provider::AudioBufferList list;
    list.buffers.push_back({1, frames_ * 4, buffer.data()});
    unit_.render(flags, frames_, list);
    const uint32_t count = list.buffers[0].dataByteSize / 4;
    // The sink is set before arm(), so it is read here without the lock.
    if (sink_ && count > 0) sink_(buffer.data(), count);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      ++renders_;
      pulled_ += count;
      if (stallAtFirst_ && count > 0) {
        stallAtFirst_ = false;
        stalled_ = true;
      }
      if (!sink_) samples_.insert(samples_.end(), buffer.begin(), buffer.begin() + count);
      if (flags == provider::kOfflineRenderComplete) {
        armed_ = false;
        complete_ = true;
        cv_.notify_all();
      }
    }
    if (pacing_ == Pacing::realTime) {
      const double rate = unit_.outputBus().format().sampleRate;
      std::mutex m;
      std::condition_variable cv;
      std::unique_lock<std::mutex> lock(m);
      const double until = platform::clock().now() + frames_ / (rate > 0 ? rate : 22050);
      while (platform::clock().waitUntil(cv, lock, until)) {
      }
    }
  }
}

void appendPcm16(const float* samples, size_t count, std::vector<int16_t>& out) {
  out.reserve(out.size() + count);
  for (size_t i = 0; i < count; ++i) {
    const float x = samples[i] * 32768.0f;
    out.push_back(static_cast<int16_t>(x >= 32767.0f ? 32767 : x <= -32768.0f ? -32768 : x));
  }
}

std::optional<provider::ProviderVoice> findVoice(const std::vector<provider::ProviderVoice>& voices,
                                                 const std::string& wanted) {
  for (const auto& v : voices) {
    const std::string& id = v.identifier;
    if (id == wanted || (id.size() > wanted.size() && id.compare(id.size() - wanted.size(), wanted.size(), wanted) == 0 &&
                         id[id.size() - wanted.size() - 1] == '.'))
      return v;
  }
  return std::nullopt;
}

}  // namespace parlandor::host
