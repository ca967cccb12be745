// What the shared settings cost a speech request: reading every setting
// one request needs from a file that holds all 112 voices' settings, and
// configureEngine for all fourteen languages when nothing changed.
//
//   shared_settings_bench [benchmark options]
//
// Runs in a private temporary container and removes it at the end.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <thread>

#include "Shared/ListenMarker.h"
#include "Shared/PronunciationDictionary.h"
#include "Shared/VoiceSettingsStore.h"

namespace {

using namespace parlandor;

std::unique_ptr<VoiceSettingsStore> g_store;

// The settings of one request: those configureEngine reads and the voice's.
int64_t read_request_settings(const VoiceSettingsStore& s, const ParlandorVoiceDef& voice) {
  int64_t sum = s.sampleRate() + static_cast<int>(s.voiceOverPauses()) + static_cast<int>(s.shortenPauses()) +
                static_cast<int>(s.tone()) + s.trebleDB() + s.mellow() + s.phrasePredictionEnabled();
  sum += s.defaults().boolean("engine.voiceTags").value_or(false);
  sum += s.defaults().boolean("dict.enabled").value_or(false);
  sum += s.defaults().data("listen.marker").has_value();
  sum += s.customSettings(voice).value_or(VoiceSettings{}).speed;
  return sum;
}

void BM_RequestSettingsFileUnchanged(benchmark::State& state) {
  const auto& voice = ALL_PARLANDOR_VOICES()[57];
  for (auto _ : state) benchmark::DoNotOptimize(read_request_settings(*g_store, voice));
}
BENCHMARK(BM_RequestSettingsFileUnchanged)->Unit(benchmark::kMicrosecond);

// A store opened afresh each time: the file is read and parsed in full,
// as after every write by the other process.
void BM_RequestSettingsFileRewritten(benchmark::State& state) {
  const auto& voice = ALL_PARLANDOR_VOICES()[57];
  const std::string file = g_store->defaults().file();
  for (auto _ : state) {
    VoiceSettingsStore fresh(std::make_shared<platform::SettingsSuite>(file), true);
    benchmark::DoNotOptimize(read_request_settings(fresh, voice));
  }
}
BENCHMARK(BM_RequestSettingsFileRewritten)->Unit(benchmark::kMicrosecond);

void BM_ConfigureAllLanguagesNothingChanged(benchmark::State& state) {
  PronunciationDictionary::configureEngine(nullptr, nullptr, *g_store);
  for (auto _ : state) benchmark::DoNotOptimize(PronunciationDictionary::configureEngine(nullptr, nullptr, *g_store));
}
BENCHMARK(BM_ConfigureAllLanguagesNothingChanged)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  std::string dir = (std::filesystem::temp_directory_path() / "pv-bench-XXXXXX").string();
  if (::mkdtemp(dir.data()) == nullptr) return 1;
  setenv("PARLANDOR_GROUP_CONTAINER", dir.c_str(), 1);
  g_store = VoiceSettingsStore::make();
  auto& s = *g_store;
  s.defaults().update([](nlohmann::json& all) {
    int i = 0;
    for (const auto& v : ALL_PARLANDOR_VOICES()) {
      const std::string text = VoiceSettings{i % 2, 50, 40 + i % 30, 30, 5, 10, 100 + i, 90}.json();
      all["voice." + v.slug] = platform::SettingsSuite::wrap_data(std::vector<uint8_t>(text.begin(), text.end()));
      ++i;
    }
  });
  s.setSampleRate(22050);
  s.setTone(ToneSetting::custom);
  s.setTrebleDB(3);
  s.setShortenPauses(PauseSetting::end);
  s.defaults().set("dict.enabled", true);
  ListenMarker::post(ListenMarker::make("enus", "tomato", false), s);
  // One user entry per community language, so the user volumes are handed over.
  for (const auto& l : PronunciationDictionary::communityLanguages())
    UserDictionaryStore(*PronunciationDictionary::userDirectoryURL(l)).save({{DictionaryKind::root, "tomato", "`[.1bx.0nA.0nx]"}});
  std::printf("settings file: %ju bytes\n", static_cast<uintmax_t>(std::filesystem::file_size(s.defaults().file())));

  // The settings file keeps its parse only once it is older than two
  // seconds; the speech module reads a file written long before.
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_store.reset();
  std::filesystem::remove_all(dir);
  return 0;
}
