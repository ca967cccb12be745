// How far a producer runs ahead of its host, the ceilings of held audio,
// the give-up after ten minutes, and the engine threads a paused
// utterance hands back, all on a virtual clock.
#include <array>
#include <atomic>
#include <chrono>
#include <set>
#include <thread>

#include "Extension/EngineThread.h"
#include "Extension/PCMStream.h"
#include "Platform/threads.h"
#include "tests/Extension/stream_fixture.h"

namespace {

using parlandor::EngineThread;
using parlandor::PCMStream;
using pvtest::eventually;

class PausePolicy : public pvtest::VirtualTime {
 protected:
  // A producer that writes `ms` of silence on its own thread.
  struct Producer {
    std::atomic<int> result{-1};
    std::thread thread;
    ~Producer() {
      if (thread.joinable()) thread.join();
    }
  };
  void produce(Producer& p, const std::shared_ptr<PCMStream>& s, uint64_t gen, long long ms) {
    p.thread = std::thread([&p, s, gen, ms] { p.result = s->appendSilence(gen, ms) ? 1 : 0; });
  }
  static bool waitingAt(const std::shared_ptr<PCMStream>& s, int64_t atLeast) {
    return eventually([&] { return s->queued() >= atLeast; });
  }
};

TEST_F(PausePolicy, AProducerStaysTwentySecondsAheadOfAPullingHost) {
  auto s = PCMStream::make(22050, notes.sink());
  const uint64_t gen = s->begin("v", std::nullopt);
  Producer p;
  produce(p, s, gen, 60000);
  ASSERT_TRUE(waitingAt(s, 441000));
  std::vector<float> out(2048);
  for (int i = 0; i < 12; ++i) {
    s->read(out.data(), 2048, 0);
    advance(0.25);
    EXPECT_LE(s->queued(), 441000 + 65536);
  }
  EXPECT_EQ(p.result, -1);  // still waiting for room
  EXPECT_TRUE(notes.lines().empty());
  s->cancel(PCMStream::Ending::cancelled);
  p.thread.join();
  EXPECT_EQ(p.result, 0);
}

TEST_F(PausePolicy, APausedHostLetsTheRestGoIntoMemoryOnce) {
  auto s = PCMStream::make(22050, notes.sink());
  const uint64_t gen = s->begin("v", std::nullopt);
  Producer p;
  produce(p, s, gen, 25000);
  ASSERT_TRUE(waitingAt(s, 441000));
  advance(3);
  p.thread.join();
  EXPECT_EQ(p.result, 1);
  EXPECT_EQ(s->queued(), 551250);
  EXPECT_EQ(notes.count("pause started: no pull for "), 1u);
  const auto ahead = notes.matching("making the rest");
  ASSERT_EQ(ahead.size(), 1u);
  EXPECT_NE(ahead[0].find(", ceiling 300s)"), std::string::npos) << ahead[0];
}

TEST_F(PausePolicy, AtTheCeilingItWaitsThenGivesUpTenMinutesAfterTheLastPull) {
  auto s = PCMStream::make(22050, notes.sink());
  const uint64_t gen = s->begin("v", std::nullopt);
  advance(3);
  Producer p;
  // 10,000 breaks of 2 s add up to 20,000 s of silence.
  produce(p, s, gen, 20000000);
  ASSERT_TRUE(eventually([&] { return notes.count("memory ceiling reached") == 1; }));
  EXPECT_GE(s->queued(), PCMStream::kUtteranceCeiling);
  EXPECT_LE(s->queued(), PCMStream::kUtteranceCeiling + PCMStream::kChunkSamples);
  EXPECT_EQ(PCMStream::held(), s->queued());
  advance(590);
  EXPECT_EQ(p.result, -1);
  advance(10);
  p.thread.join();
  EXPECT_EQ(p.result, 0);
  // (The producer looks at the clock between its steps, so the seconds
  // it reports may be a step or two past 600.)
  const auto gaveUp = notes.matching("pause gave up making the rest after 60");
  ASSERT_EQ(gaveUp.size(), 1u);
  EXPECT_NE(gaveUp[0].find("s at the memory ceiling (300."), std::string::npos) << gaveUp[0];
  EXPECT_EQ(notes.count("memory ceiling reached"), 1u);
  EXPECT_LE(s->queued(), PCMStream::kUtteranceCeiling + PCMStream::kChunkSamples);
}

TEST_F(PausePolicy, PausedUtterancesShareTheProcessCeiling) {
  std::vector<std::shared_ptr<PCMStream>> streams;
  std::vector<uint64_t> gens;
  for (int i = 0; i < 3; ++i) {
    streams.push_back(PCMStream::make(22050, notes.sink()));
    gens.push_back(streams.back()->begin("v" + std::to_string(i), std::nullopt));
  }
  advance(3);
  Producer p[3];
  for (int i = 0; i < 3; ++i) {
    produce(p[i], streams[i], gens[i], 400000);
    ASSERT_TRUE(eventually([&] { return notes.count("voice=v" + std::to_string(i) + " pause: memory ceiling") == 1; }));
  }
  // The first two fill the process; the third, finding it full, keeps no
  // more than the 20 s any producer may run ahead.
  EXPECT_LE(streams[0]->queued() + streams[1]->queued(), PCMStream::kProcessCeiling + PCMStream::kChunkSamples);
  EXPECT_LE(streams[2]->queued(), 441000 + PCMStream::kChunkSamples);
  EXPECT_EQ(PCMStream::held(), streams[0]->queued() + streams[1]->queued() + streams[2]->queued());
  for (auto& s : streams) s->cancel(PCMStream::Ending::cancelled);
  for (auto& x : p) x.thread.join();
  EXPECT_EQ(PCMStream::held(), 0);
}

TEST_F(PausePolicy, TheMonitorNotesAPauseOnceTheEngineIsDone) {
  auto s = PCMStream::make(22050, notes.sink());
  const uint64_t gen = s->begin("v", std::nullopt);
  ASSERT_TRUE(s->appendSilence(gen, 5000));
  s->finish(gen);
  advance(3);
  ASSERT_TRUE(eventually([&] { return notes.count("pause started") == 1; }));
  const auto started = notes.matching("pause started");
  EXPECT_NE(started[0].find("s, 5.0s unread, engine done with it"), std::string::npos) << started[0];
  advance(3);
  EXPECT_EQ(notes.count("pause started"), 1u);
  // The next pull ends the pause and wakes the monitor for the next one.
  float out[100];
  s->read(out, 100, 0);
  EXPECT_EQ(notes.count("pause ended: resumed after 6.0s (5.0s unread)"), 1u);
  advance(3);
  ASSERT_TRUE(eventually([&] { return notes.count("pause started") == 2; }));
}

// Runs jobs on the engine's threads that hold them until released. The
// jobs share the gate, so it outlives the test if a thread is slow to
// leave.
class Pool : public pvtest::VirtualTime {
 protected:
  struct Gate {
    std::mutex m;
    std::condition_variable cv;
    bool release = false;
    std::set<std::string> names;
  };
  std::shared_ptr<Gate> gate = std::make_shared<Gate>();
  std::function<void()> blocking() { return blocking(gate); }
  static std::function<void()> blocking(const std::shared_ptr<Gate>& gate) {
    return [gate] {
      std::unique_lock<std::mutex> lock(gate->m);
      gate->names.insert(parlandor::platform::current_thread_name());
      gate->cv.wait(lock, [&] { return gate->release; });
    };
  }
  // A producer's job: it makes 600 s of the stream's audio and writes 1
  // to done when it made all of it, 2 when it stopped before.
  static std::function<void()> producing(const std::shared_ptr<PCMStream>& stream, uint64_t gen,
                                         std::shared_ptr<std::atomic<int>> done) {
    return [stream, gen, done] {
      stream->setProducing(gen);
      const bool made = stream->appendSilence(gen, 600000);
      stream->clearProducing(gen);
      *done = made ? 1 : 2;
    };
  }
  std::set<std::string> names() { return names(gate); }
  static std::set<std::string> names(const std::shared_ptr<Gate>& gate) {
    std::lock_guard<std::mutex> lock(gate->m);
    return gate->names;
  }
  static void open(const std::shared_ptr<Gate>& gate) {
    std::lock_guard<std::mutex> lock(gate->m);
    gate->release = true;
    gate->cv.notify_all();
  }
  void TearDown() override {
    open(gate);
    VirtualTime::TearDown();
  }
  // The process's pool keeps the threads it ever made: it is given all
  // four, whatever ran before, held at once and then let go.
  static void makeAllFour(EngineThread& pool) {
    auto warm = std::make_shared<Gate>();
    for (size_t i = 1; i <= 4; ++i) {
      pool.async(blocking(warm));
      ASSERT_TRUE(eventually([&] { return names(warm).size() == i; }));
    }
    open(warm);
    ASSERT_TRUE(eventually([&] { return pool.load().waiting == 4; }));
  }
};

TEST_F(Pool, ThreadsAreMadeOnlyWhenNoIdleOneCanTakeTheJob) {
  // A pool of its own, as the process's is before its first job: the
  // process's keeps the threads earlier tests made. Its threads run for
  // the process, so it is never destroyed.
  EngineThread& pool = *new EngineThread;
  auto ran = std::make_shared<std::atomic<int>>(0);
  pool.async([ran] { ++*ran; });
  ASSERT_TRUE(eventually([&] { return pool.load().waiting == 1; }));
  pool.async([ran] { ++*ran; });
  ASSERT_TRUE(eventually([&] { return *ran == 2 && pool.load().waiting == 1; }));
  EXPECT_EQ(pool.load().threads, 1);
  for (int i = 0; i < 6; ++i) pool.async(blocking());
  ASSERT_TRUE(eventually([&] { return names().size() == 4; }));
  EXPECT_EQ(pool.load().threads, 4);
  EXPECT_EQ(pool.load().queued, 2);
  EXPECT_EQ(names(), (std::set<std::string>{"org.parlandor.voices.engine.1", "org.parlandor.voices.engine.2",
                                          "org.parlandor.voices.engine.3", "org.parlandor.voices.engine.4"}));
  EXPECT_EQ(parlandor::platform::os_thread_name("org.parlandor.voices.engine.4"), "voices.engine.4");
}

TEST_F(Pool, NewSpeechTakesTheThreadOfTheLongestPausedUtterance) {
  EngineThread& pool = EngineThread::shared();
  ASSERT_NO_FATAL_FAILURE(makeAllFour(pool));
  // Four producers at 22050 Hz whose hosts last pulled 5 s, 2 s and
  // 0.5 s (twice) ago. The clock stands still from then on, so the pause
  // monitor never ticks and only new jobs ask for a thread.
  std::vector<std::shared_ptr<PCMStream>> s;
  std::vector<uint64_t> gens;
  std::array<std::shared_ptr<std::atomic<int>>, 4> finished;
  for (auto& f : finished) f = std::make_shared<std::atomic<int>>(0);
  for (int i = 0; i < 4; ++i) {
    s.push_back(PCMStream::make(22050, notes.sink()));
    gens.push_back(s[i]->begin("v" + std::to_string(i), std::nullopt));
  }
  float out[1];
  s[0]->read(out, 0, 0);
  advance(3);
  s[1]->read(out, 0, 0);
  advance(1.5);
  s[2]->read(out, 0, 0);
  s[3]->read(out, 0, 0);
  advance(0.5);
  auto producer = [&](int i) {
    pool.async(producing(s[i], gens[i], finished[static_cast<size_t>(i)]));
  };
  // The two paused ones fill memory to the ceilings, the third waits 20 s
  // ahead of its host.
  producer(0);
  ASSERT_TRUE(eventually([&] { return notes.count("voice=v0 pause: memory ceiling") == 1; }));
  producer(1);
  ASSERT_TRUE(eventually([&] { return notes.count("voice=v1 pause: memory ceiling") == 1; }));
  producer(2);
  ASSERT_TRUE(eventually([&] { return s[2]->queued() > 441000; }));
  auto held = std::make_shared<Gate>();
  pool.async(blocking(held));
  ASSERT_TRUE(eventually([&] { return names(held).size() == 1 && pool.load().waiting == 0; }));
  // A fifth job finds every thread busy: the longest-paused producer
  // gives its thread up at once.
  producer(3);
  ASSERT_TRUE(eventually([&] { return *finished[0] == 2; }));
  EXPECT_EQ(notes.count("voice=v0 pause gave up making the rest after 5.0s: every engine thread was busy, it gave "
                        "its own up for new speech"),
            1u);
  open(held);
  ASSERT_TRUE(eventually([&] { return pool.load().waiting == 1; }));
  // An idle thread takes the next job: no one yields.
  auto ran = std::make_shared<std::atomic<int>>(0);
  pool.async([ran] { ++*ran; });
  ASSERT_TRUE(eventually([&] { return *ran == 1 && pool.load().waiting == 1; }));
  EXPECT_EQ(notes.count("gave its own up"), 1u);
  // All four busy again, a new job takes the thread of the one unpulled
  // for 2 s; those pulled 0.5 s ago are never chosen.
  pool.async(blocking());
  ASSERT_TRUE(eventually([&] { return pool.load().waiting == 0 && names().size() == 1; }));
  pool.async([ran] { ++*ran; });
  ASSERT_TRUE(eventually([&] { return *ran == 2; }));
  EXPECT_EQ(*finished[1], 2);
  EXPECT_EQ(notes.count("voice=v1 pause gave up making the rest after 2.0s: every engine thread was busy"), 1u);
  EXPECT_EQ(notes.count("gave its own up"), 2u);
  EXPECT_EQ(*finished[2], 0);
  EXPECT_EQ(*finished[3], 0);
  for (auto& x : s) x->cancel(PCMStream::Ending::cancelled);
  ASSERT_TRUE(eventually([&] { return *finished[2] == 2 && *finished[3] == 2; }));
}

// A yielded utterance loses the rest of its audio, and its host still
// hears it end as if complete: a thread is taken back only for speech
// that waits for one, never just because all four are busy.
TEST_F(Pool, FourBusyThreadsGiveNoneUpUntilSpeechWaits) {
  EngineThread& pool = EngineThread::shared();
  ASSERT_NO_FATAL_FAILURE(makeAllFour(pool));
  auto s = PCMStream::make(22050, notes.sink());
  const uint64_t gen = s->begin("v", std::nullopt);
  auto result = std::make_shared<std::atomic<int>>(0);
  pool.async(producing(s, gen, result));
  for (int i = 0; i < 3; ++i) pool.async(blocking());
  ASSERT_TRUE(eventually([&] { return names().size() == 3 && pool.load().waiting == 0; }));
  // Its host stops pulling; the producer fills memory to the ceiling and
  // waits there, with the pause monitor looking on.
  advance(5);
  ASSERT_TRUE(eventually([&] {
    return notes.count("voice=v pause: memory ceiling reached") == 1 || notes.count("gave its own up") == 1;
  }));
  PCMStream::yieldLongestPaused();
  // A producer told to yield stops within a millisecond or two of real
  // time (its waits on the virtual clock are that long).
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(notes.count("gave its own up"), 0u);
  EXPECT_EQ(*result, 0);
  // A new job waits: now the paused utterance gives its thread up.
  auto ran = std::make_shared<std::atomic<int>>(0);
  pool.async([ran] { ++*ran; });
  ASSERT_TRUE(eventually([&] { return *ran == 1; }));
  EXPECT_EQ(*result, 2);
  EXPECT_EQ(notes.count("voice=v pause gave up making the rest after 5.0s: every engine thread was busy"), 1u);
  s->cancel(PCMStream::Ending::cancelled);
}

// The job whose call makes the fourth thread has that thread: it takes no
// thread back from a paused utterance.
TEST_F(Pool, TheJobThatMakesTheFourthThreadTakesNoneBack) {
  EngineThread& pool = EngineThread::shared();
  if (pool.load().threads != 0) GTEST_SKIP() << "the process's engine threads were made by an earlier test";
  auto s = PCMStream::make(22050, notes.sink());
  const uint64_t gen = s->begin("v", std::nullopt);
  auto result = std::make_shared<std::atomic<int>>(0);
  pool.async(producing(s, gen, result));
  for (size_t i = 1; i <= 2; ++i) {
    pool.async(blocking());
    ASSERT_TRUE(eventually([&] { return names().size() == i; }));
  }
  ASSERT_EQ(pool.load().threads, 3);
  advance(5);
  ASSERT_TRUE(eventually([&] { return notes.count("voice=v pause: memory ceiling reached") == 1; }));
  pool.async(blocking());
  ASSERT_TRUE(eventually([&] { return names().size() == 3; }));
  EXPECT_EQ(pool.load().threads, 4);
  // A producer told to yield stops within a millisecond or two of real
  // time (its waits on the virtual clock are that long).
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(notes.count("gave its own up"), 0u);
  EXPECT_EQ(*result, 0);
  s->cancel(PCMStream::Ending::cancelled);
  ASSERT_TRUE(eventually([&] { return *result == 2; }));
}

}  // namespace
