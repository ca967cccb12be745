// Loading the US English dictionaries from their texts (already in memory,
// as embedded texts are), and looking words up through them in cascade
// order. Counters: entries loaded and the bytes the loaded dictionaries
// hold.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Languages/enus61/lexicon/lexicon.h"
#include "tests/Engine/Languages/enus61/lexicon/phone_names.h"

namespace {

using enus61_test::kPhoneCount;
using enus61_test::kPhones;
// Order matters: load_all fills its vector in this order and the cascade asks the dictionaries
// from the first on, so an earlier name wins for a word that several hold. Each name is also the
// stem of a .lex file.
const char* const kNames[] = {"eng_words", "GAroots", "roots1a", "roots1b", "roots2",
                              "roots3",    "roots4",  "roots5",  "pnames",  "places"};

// The files are read on the first call and kept for the life of the process, so later calls cost
// no disk access.
const std::vector<std::string>& texts() {
  static const std::vector<std::string> all = [] {
    std::vector<std::string> v;
    for (const char* name : kNames) {
      std::ifstream f(std::string(PV_LEXICON_DIR) + "/" + name + ".lex", std::ios::binary);
      std::ostringstream s;
      s << f.rdbuf();
      v.push_back(s.str());
    }
    return v;
  }();
  return all;
}

// Stops at the first dictionary that fails, leaving those after it resized but not loaded, so
// callers give up on false.
bool load_all(std::vector<enus61::Lexicon>& dicts) {
  const auto& t = texts();
  dicts.resize(t.size());
  for (std::size_t i = 0; i < t.size(); ++i)
    if (!dicts[i].load(t[i].data(), t[i].size(), kPhones, kPhoneCount, nullptr, kNames[i])) return false;
  return true;
}

void BM_LoadAll(benchmark::State& state) {
  std::size_t entries = 0, bytes = 0, text = 0;
  // Besides summing the sizes, this makes the first call to texts() before the timed loop, which
  // keeps file reading out of the measurement.
  for (const auto& t : texts()) text += t.size();
  for (auto _ : state) {
    // A fresh vector each pass, so its destruction is timed along with the load.
    std::vector<enus61::Lexicon> dicts;
    if (!load_all(dicts)) {
      state.SkipWithError("a dictionary did not load");
      return;
    }
    // Reset each pass so the counters show one load, not the sum over the iterations.
    entries = bytes = 0;
    for (const auto& d : dicts) {
      entries += d.size();
      bytes += d.bytes();
    }
    benchmark::DoNotOptimize(dicts.data());
  }
  state.counters["entries"] = static_cast<double>(entries);
  state.counters["held_MiB"] = static_cast<double>(bytes) / (1 << 20);
  state.counters["text_MiB"] = static_cast<double>(text) / (1 << 20);
}
BENCHMARK(BM_LoadAll)->Unit(benchmark::kMillisecond);

void BM_FindInCascade(benchmark::State& state) {
  std::vector<enus61::Lexicon> dicts;
  if (!load_all(dicts)) {
    state.SkipWithError("a dictionary did not load");
    return;
  }
  const char* words[] = {"the", "education", "walked", "mexico", "olivia", "zzzz", "university", "unknownish"};
  for (auto _ : state) {
    int hits = 0;
    // A word first held by the third dictionary costs three finds; one held by none costs all ten.
    for (const char* w : words)
      for (const auto& d : dicts)
        if (d.find(w, nullptr)) {
          ++hits;
          break;
        }
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(std::size(kNames)));
}
BENCHMARK(BM_FindInCascade);

}  // namespace

BENCHMARK_MAIN();
