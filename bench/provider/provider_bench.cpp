// What a host waits for and what a stalled host costs.
//
//   provider_bench [latency|stall]  (both when no argument)
//
// latency: from synthesizeSpeechRequest to the first sample queued (the
// call returns then) and to the end of the first render that found audio,
// for plain and SSML text at 11025 and 48000 Hz, with the voice primed by
// an earlier request, and for the first request on a fresh voice. The
// goal is 8 ms; the engine alone takes 1.5 to 3 ms.
//
// stall: two units fed SSML with 10,000 breaks of 2 s whose host never
// pulls, on a virtual clock run past the 600 s give-up. The held samples
// must stay within 6,615,000 + 65,536 per utterance and 13,230,000 +
// 65,536 for the process, and peak RSS grow by less than 28 MiB.
//
// Runs in a private temporary container, removed at the end.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "Extension/ParlandorVoicesProvider.h"
#include "Extension/PCMStream.h"
#include "Platform/clock.h"
#include "Platform/log.h"
#include "Shared/VoiceSettingsStore.h"

namespace {

using namespace parlandor;
using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Latency {
  double queued;
  double rendered;
};

Latency once(ParlandorVoicesProvider& unit, const std::string& ssml, const std::string& voice) {
  std::vector<float> buffer(512);
  const auto t0 = Clock::now();
  unit.synthesizeSpeechRequest({ssml, voice});
  const auto queued = Clock::now();
  // The first render that found audio returns at once instead of waiting
  // out its quarter second.
  Clock::time_point rendered;
  for (;;) {
    provider::AudioBufferList list;
    list.buffers.push_back({1, 512 * 4, buffer.data()});
    uint32_t flags = 0;
    const auto before = Clock::now();
    unit.render(flags, 512, list);
    rendered = Clock::now();
    if (flags == provider::kOfflineRenderComplete || rendered - before < std::chrono::milliseconds(200)) break;
  }
  // Drain the rest, so the next request starts from an idle stream.
  for (;;) {
    provider::AudioBufferList list;
    list.buffers.push_back({1, 512 * 4, buffer.data()});
    uint32_t flags = 0;
    unit.render(flags, 512, list);
    if (flags == provider::kOfflineRenderComplete) break;
  }
  return {ms(queued - t0), ms(rendered - t0)};
}

void latency() {
  const std::string plain = "<speak>The quick brown fox jumps over the lazy dog.</speak>";
  const std::string ssml =
      "<speak><s><prosody rate=\"150%\" pitch=\"+2st\">The quick brown fox</prosody></s>"
      "<break time=\"200ms\"/><s>jumps over the <say-as interpret-as=\"characters\">dog</say-as>.</s></speak>";
  std::printf("%-8s %-6s %-7s %12s %12s\n", "rate", "text", "voice", "queued ms", "rendered ms");
  int fresh = 0;
  for (int32_t rate : {11025, 48000}) {
    VoiceSettingsStore::shared().setSampleRate(rate);
    provider::Error error;
    auto unit = ParlandorVoicesProvider::make({}, &error);
    // A voice not used before in this process: its handle is opened.
    const auto& voices = ALL_PARLANDOR_VOICES();
    const std::string first = publishedIdentifier(voices[static_cast<size_t>(fresh++)]);
    const Latency f = once(*unit, plain, first);
    std::printf("%-8d %-6s %-7s %12.2f %12.2f\n", rate, "plain", "fresh", f.queued, f.rendered);
    for (const auto& [name, text] : {std::pair{"plain", plain}, std::pair{"ssml", ssml}}) {
      std::vector<double> q, r;
      for (int i = 0; i < 20; ++i) {
        const Latency l = once(*unit, text, first);
        q.push_back(l.queued);
        r.push_back(l.rendered);
      }
      std::sort(q.begin(), q.end());
      std::sort(r.begin(), r.end());
      std::printf("%-8d %-6s %-7s %12.2f %12.2f  (median of 20; worst %.2f / %.2f)\n", rate, name, "primed", q[10],
                  r[10], q.back(), r.back());
    }
  }
}

long maxRssKiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

void stall() {
  auto clock = std::make_shared<platform::VirtualClock>();
  platform::set_clock(clock);
  platform::set_log_capture([](const platform::LogRecord&) {});
  VoiceSettingsStore::shared().setSampleRate(22050);
  std::string ssml = "<speak>Hello";
  for (int i = 0; i < 10000; ++i) ssml += "<break time=\"2s\"/>";
  ssml += "there.</speak>";
  provider::Error error;
  auto a = ParlandorVoicesProvider::make({}, &error);
  auto b = ParlandorVoicesProvider::make({}, &error);
  // The engine's own first-use memory is no part of the stall's cost: both
  // units speak once, pulled to the end, before the measure starts.
  for (auto* unit : {a.get(), b.get()}) {
    unit->synthesizeSpeechRequest({"<speak>Hello there.</speak>", ""});
    std::vector<float> buffer(512);
    for (uint32_t flags = 0; flags != provider::kOfflineRenderComplete;) {
      provider::AudioBufferList list;
      list.buffers.push_back({1, 512 * 4, buffer.data()});
      unit->render(flags, 512, list);
    }
  }
  const long before = maxRssKiB();
  a->synthesizeSpeechRequest({ssml, ""});
  b->synthesizeSpeechRequest({ssml, ""});
  int64_t maxA = 0, maxB = 0, maxAll = 0;
  const double start = clock->now();
  while (clock->now() - start < 620) {
    clock->advance(0.25);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    maxA = std::max(maxA, a->stream().state().queued);
    maxB = std::max(maxB, b->stream().state().queued);
    maxAll = std::max(maxAll, PCMStream::held());
  }
  const long after = maxRssKiB();
  std::printf("held at most: %lld and %lld per utterance (limit %lld), %lld in all (limit %lld)\n",
              static_cast<long long>(maxA), static_cast<long long>(maxB),
              static_cast<long long>(PCMStream::kUtteranceCeiling + PCMStream::kChunkSamples),
              static_cast<long long>(maxAll),
              static_cast<long long>(PCMStream::kProcessCeiling + PCMStream::kChunkSamples));
  std::printf("peak RSS grew by %.1f MiB (limit 28)\n", static_cast<double>(after - before) / 1024.0);
  std::printf("finished after the give-up: %s\n",
              a->stream().state().finished && b->stream().state().finished ? "yes" : "no");
}

}  // namespace

int main(int argc, char** argv) {
  std::string root = (std::filesystem::temp_directory_path() / "pv-bench-XXXXXX").string();
  if (mkdtemp(root.data()) == nullptr) return 1;
  setenv("PARLANDOR_GROUP_CONTAINER", (root + "/group").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
  setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
  setenv("PARLANDOR_EXTENSION_STATE", (root + "/state").c_str(), 1);
  const std::string what = argc > 1 ? argv[1] : "";
  if (what.empty() || what == "latency") {
    platform::set_log_capture([](const platform::LogRecord&) {});
    latency();
  }
  if (what.empty() || what == "stall") stall();
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
  return 0;
}
