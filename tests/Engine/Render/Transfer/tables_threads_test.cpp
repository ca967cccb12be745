// The process-wide tables of the rate transfer are built once, even when
// several render threads need them at the same moment. Run under
// ThreadSanitizer too.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "Engine/Render/Transfer/transfer_internal.h"

namespace {

using namespace kavro::transfer;

constexpr int kThreads = 8;

// Starts `body(i)` on kThreads threads that are released together.
template <class Body>
void race(Body body) {
  // Start gate in two steps: each thread counts itself into ready, then spins on go until the
  // caller opens it.
  std::atomic<int> ready{0};
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, i] {
      ready.fetch_add(1);
      while (!go.load()) {
      }
      body(i);
    });
  }
  // Opening the gate before all eight have checked in would let early threads finish alone, and
  // the bodies would hardly overlap.
  while (ready.load() < kThreads) {
  }
  go.store(true);
  // The threads hold references to body, ready and go, so they must end before this frame does.
  for (auto& t : threads) t.join();
}

struct Counted : LazyEntry {
  int values[1000];
};

TEST(LazyTables, EntryIsFilledByExactlyOneThread) {
  for (int round = 0; round < 20; ++round) {
    // A built entry stays built, so each round needs a fresh one to give the threads a first build
    // to contend for.
    Counted entry;
    std::atomic<int> fills{0};
    std::vector<const Counted*> seen(kThreads);
    std::vector<long> sums(kThreads);
    race([&](int i) {
      const Counted& e = lazy_build(entry, [&](Counted& c) {
        fills.fetch_add(1);
        for (int k = 0; k < 1000; ++k) c.values[k] = k;
      });
      // Each thread writes only the slot of its own index, so the result vectors need no lock;
      // they are read after race has joined the threads.
      seen[i] = &e;
      long sum = 0;
      for (int v : e.values) sum += v;
      sums[i] = sum;
    });
    EXPECT_EQ(fills.load(), 1);
    for (int i = 0; i < kThreads; ++i) {
      EXPECT_EQ(seen[i], &entry);
      // The values 0 to 999 add up to 999 * 1000 / 2 = 499500; a value read before it was filled
      // would change the sum.
      EXPECT_EQ(sums[i], 999L * 1000 / 2) << "a reader saw a half-built entry";
    }
    EXPECT_EQ(entry.state.load(), 2u);
  }
}

TEST(LazyTables, RendererTablesBuiltConcurrentlyAgree) {
  kavro_noise_profile profile{};
  float f[8] = {320, 1500, 2600, 3600, 4700, 5000, 6000, 7000}, b[8] = {200, 200, 250, 300, 400, 500, 600, 700};
  int64_t a[8] = {0, 0, 0, 40, 55, 0, 0, 0};
  int32_t count = 5;
  // Prepared once before the race, so that all threads ask for the table of one and the same
  // profile.
  kavro_noise_profile_prepare(&profile, 0, 60, 0, f, b, a, &count, 44100);

  std::vector<std::vector<double>> spectra(kThreads);
  std::vector<const void*> grids(kThreads), clocks(kThreads), tables(kThreads);
  race([&](int i) {
    double re[512], im[512];
    // A fixed pattern in [0, 1), the same on each thread: n = 3 gives 111 % 101 = 10, so 10 / 101.
    for (int n = 0; n < 512; ++n) re[n] = (n * 37 % 101) / 101.0;
    real_transform(re, im);
    spectra[i].assign(re, re + 512);
    spectra[i].insert(spectra[i].end(), im, im + 512);
    grids[i] = tract_grid(44100, 11025);
    clocks[i] = &noise_clock(rate_index(44100));
    tables[i] = noise_table_for(&profile, 44100);
  });
  for (int i = 1; i < kThreads; ++i) {
    EXPECT_EQ(spectra[i], spectra[0]);
    // These compare addresses, not contents: a second copy of a table would fail even with equal
    // values.
    EXPECT_EQ(grids[i], grids[0]);
    EXPECT_EQ(clocks[i], clocks[0]);
    EXPECT_EQ(tables[i], tables[0]);
  }
  // Equal pointers could all be null, so this must hold before the dereference below.
  ASSERT_NE(tables[0], nullptr);
  EXPECT_EQ(static_cast<const NoiseTable*>(tables[0])->clock, clocks[0]);
}

TEST(LazyTables, FitsOnSeveralThreadsGiveIdenticalFilters) {
  // Each thread owns its record, as each render session does; only the
  // tables are shared.
  std::vector<kavro_rate_transfer_state> records(kThreads);
  kavro_transfer_cascade c{};
  const float f[8] = {700, 1220, 2600, 3300, 3750, 5000, 6300, 7500};
  const float b[8] = {130, 70, 160, 250, 200, 1000, 1250, 1500};
  for (int k = 0; k < 8; ++k) c.formants[k] = {f[k], b[k]};
  c.nasal_pole = c.nasal_zero = {250, 100};
  c.tracheal_pole = c.tracheal_zero = {600, 100};
  c.formant_count = 8;
  race([&](int i) {
    std::memset(&records[i], 0, sizeof(records[i]));
    kavro_rate_transfer_prepare(&records[i], &c, 5, 48000, 11025);
  });
  // Record 0 is the reference, and the taps must match it bit for bit, without a tolerance.
  for (int i = 1; i < kThreads; ++i)
    EXPECT_EQ(std::memcmp(records[i].taps_target, records[0].taps_target, sizeof(records[0].taps_target)), 0);
}

}  // namespace
