// Figures of the community-set path against the loopback double:
//   - an up-to-date check (two REST requests), mean of 50 runs;
//   - latest + download of a three-language set of nine 1 MiB files;
//   - the peak memory above the start while an 80 MiB file is refused
//     (the body streams to disk, so it should stay far below 8 MiB).
// Run by hand: build/dev/bench/community_dictionaries/community_dictionaries_bench
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "App/DictionaryFetcher.h"
#include "App/DictionaryUpdater.h"
#include "Shared/Bridge/pv_bridge.h"
#include "tests/App/community_sets.h"
#include "tests/temp_container.h"

namespace {

using namespace parlandor;
using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// A "Vm...:" line of /proc/self/status in KiB.
long status_kib(const std::string& key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
  return -1;
}

std::string lines(size_t bytes) {
  std::string out;
  out.reserve(bytes);
  for (size_t i = 0; out.size() + 12 <= bytes; ++i) out += "w" + std::to_string(i % 1000000) + "\tx\n";
  out.resize(bytes, '\n');
  return out;
}

}  // namespace

int main() {
  pvtest::TempContainer box;
  pvtest::ServiceDouble service;
  const auto count = [](const std::string& p) -> int64_t { return pv_dict_count_entries(p.c_str()); };

  // Up-to-date checks through the updater on its own main loop.
  {
    serve(service, pvtest::defaultSet());
    auto store = VoiceSettingsStore::make();
    store->defaults().set("dict.enabled", true);
    platform::SerialQueue main("bench.main");
    std::unique_ptr<DictionaryUpdater> updater;
    DictionaryUpdater::Setup setup;
    setup.store = store.get();
    setup.main = &main;
    main.sync([&] { updater = std::make_unique<DictionaryUpdater>(setup); });
    const auto run = [&] {
      main.sync([&] { updater->updateNow(); });
      for (bool idle = false; !idle;) {
        main.sync([&] { idle = !updater->isBusy() && main.pending() == 0; });
        if (!idle) std::this_thread::yield();
      }
    };
    run();
    const int n = 50;
    const auto t = Clock::now();
    for (int i = 0; i < n; ++i) run();
    std::string status;
    main.sync([&] { status = updater->status(); });
    std::printf("up-to-date check: %.2f ms mean of %d (%s)\n", ms_since(t) / n, n, status.c_str());
    main.sync([&] { updater.reset(); });
  }

  platform::HttpSession session;
  const DictionaryFetcher fetcher(session, DictionaryUpdater::kUserAgent);

  // Nine 1 MiB files in three languages.
  {
    pvtest::SetFixture set{"bench/three", "1.0", "", {}};
    const std::string mib = lines(1 << 20);
    for (const char* p : {"ENU", "ENG", "DEU"})
      for (const char* k : {"main", "Root", "abbr"}) set.files[std::string("d/") + p + k + ".dic"] = mib;
    serve(service, set);
    const std::string folder = box.root() + "/three";
    std::filesystem::create_directories(folder);
    const auto t = Clock::now();
    const auto snapshot = fetcher.latest(*DictionarySource::parse("bench/three"));
    const auto got = fetcher.download(snapshot, {"ENU", "ENG", "DEU"}, folder, count);
    std::printf("three-language download, nine 1 MiB files: %.1f ms (%zu languages, %lld main entries each)\n",
                ms_since(t), got.size(), static_cast<long long>(got.at("ENU")[0]));
  }

  // An 80 MiB file, refused at the cap.
  {
    serve(service, {"bench/big", "1.0", "", {{"ENUmain.dic", "x"}}});
    service.set("/raw/bench/big/1.0/ENUmain.dic", {200, "", "", 0, 0, 80u << 20});
    const std::string folder = box.root() + "/big";
    std::filesystem::create_directories(folder);
    const auto snapshot = fetcher.latest(*DictionarySource::parse("bench/big"));
    std::ofstream("/proc/self/clear_refs") << "5";  // restarts the peak from the current size
    const long start = status_kib("VmRSS");
    std::string outcome = "no failure";
    const auto t = Clock::now();
    try {
      fetcher.download(snapshot, {"ENU"}, folder, count);
    } catch (...) {
      outcome = DictionaryUpdater::describe(std::current_exception());
    }
    std::printf("80 MiB file: %s after %.1f ms, peak %.2f MiB above the start, %zu files left\n", outcome.c_str(),
                ms_since(t), (status_kib("VmHWM") - start) / 1024.0,
                static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                  std::filesystem::directory_iterator())));
  }
  return 0;
}
