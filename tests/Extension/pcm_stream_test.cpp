// The stream between an engine job and the render calls: generations,
// chunks, float reads and the notes of a cancel after a pause.
#include <atomic>
#include <thread>
#include <vector>

#include "Extension/PCMStream.h"
#include "tests/Extension/stream_fixture.h"

namespace {

using parlandor::PCMStream;

class Stream : public pvtest::VirtualTime {};

TEST_F(Stream, ANewStreamIsFinishedAndEmpty) {
  auto s = PCMStream::make(11025, notes.sink());
  float out[4];
  const auto r = s->read(out, 4, 0.25);
  EXPECT_EQ(r.count, 0);
  EXPECT_TRUE(r.done);
}

TEST_F(Stream, AShortReadWaitsItsTimeThenGivesWhatThereIs) {
  auto s = PCMStream::make(11025, notes.sink());
  const uint64_t gen = s->begin("v", std::nullopt);
  std::vector<int16_t> in(100, 16384);
  in[0] = -32768;
  ASSERT_TRUE(s->append(gen, in.data(), in.size()));
  std::vector<float> out(512, 9.0f);
  PCMStream::ReadResult r{};
  std::atomic<bool> finished{false};
  std::thread reader([&] {
    r = s->read(out.data(), 512, 0.25);
    finished = true;
  });
  // The reader may start its wait before or after time moves on: move it
  // on until the read ends, so that its 0.25 s always pass.
  EXPECT_TRUE(pvtest::eventually([&] {
    advance(0.05);
    return finished.load();
  }));
  reader.join();
  EXPECT_EQ(r.count, 100);
  EXPECT_FALSE(r.done);
  EXPECT_EQ(out[0], -1.0f);
  EXPECT_EQ(out[1], 0.5f);
  EXPECT_EQ(out[100], 9.0f);  // the caller pads the rest
}

TEST_F(Stream, ChunksHoldSixtyFiveThousandSamplesAndGoOnceRead) {
  auto s = PCMStream::make(22050, notes.sink());
  const uint64_t gen = s->begin("v", std::nullopt);
  std::vector<int16_t> in(70000, 1);
  ASSERT_TRUE(s->append(gen, in.data(), in.size()));
  EXPECT_EQ(s->chunkCount(), 2u);
  EXPECT_EQ(PCMStream::held(), 70000);
  std::vector<float> out(70000);
  EXPECT_EQ(s->read(out.data(), 70000, 0).count, 70000);
  // The partly filled last chunk stays: the producer may still fill it.
  EXPECT_EQ(s->chunkCount(), 1u);
  EXPECT_EQ(PCMStream::held(), 0);
  EXPECT_EQ(PCMStream::heldSec(), 0);
}

TEST_F(Stream, SilenceAndGenerations) {
  auto s = PCMStream::make(11025, notes.sink());
  uint64_t gen = s->begin("v", std::nullopt);
  ASSERT_TRUE(s->appendSilence(gen, 10));
  EXPECT_EQ(s->queued(), 110);
  EXPECT_TRUE(s->appendSilence(gen, 0));
  const uint64_t old = gen;
  gen = s->begin("v", 44100.0);
  EXPECT_EQ(s->queued(), 0);
  EXPECT_EQ(s->runAhead(), 882000);
  const int16_t one = 1;
  EXPECT_FALSE(s->append(old, &one, 1));
  EXPECT_FALSE(s->appendSilence(old, 10));
  EXPECT_FALSE(s->append(old, nullptr, 0));
  EXPECT_TRUE(s->appendSilence(gen, 10));
  EXPECT_EQ(s->queued(), 441);
  s->begin("v", 22050.0);
  EXPECT_EQ(s->runAhead(), 441000);
  EXPECT_EQ(s->sampleRate(), 22050);
  // A finished generation takes nothing more.
  s->cancel(PCMStream::Ending::cancelled);
  EXPECT_FALSE(s->appendSilence(s->state().gen, 10));
}

TEST_F(Stream, ACancelAfterAPauseSaysWhatItFreed) {
  auto s = PCMStream::make(10000, notes.sink());
  uint64_t gen = s->begin("slug", std::nullopt);
  ASSERT_TRUE(s->appendSilence(gen, 1500));
  clock->advance(1.5);
  s->cancel(PCMStream::Ending::cancelled);  // pulled 1.5 s ago: no pause
  EXPECT_TRUE(notes.matching("pause ended").empty());

  gen = s->begin("slug", std::nullopt);
  ASSERT_TRUE(s->appendSilence(gen, 1500));
  clock->advance(3);
  s->cancel(PCMStream::Ending::cancelled);
  gen = s->begin("slug", std::nullopt);
  clock->advance(2);
  s->cancel(PCMStream::Ending::released);
  gen = s->begin("slug", std::nullopt);
  clock->advance(2.5);
  s->begin("other", std::nullopt);
  // (The pause monitor may note the pauses' start as well.)
  EXPECT_EQ(notes.matching("pause ended"), (std::vector<std::string>{
                               "voice=slug pause ended: cancelled after 3.0s (1.5s of audio freed)",
                               "voice=slug pause ended: audio unit released after 2.0s (0.0s of audio freed)",
                               "voice=slug pause ended: replaced by a new request after 2.5s (0.0s of audio freed)"}));
}

TEST_F(Stream, ResumingAfterAPauseIsNoted) {
  auto s = PCMStream::make(10000, notes.sink());
  const uint64_t gen = s->begin("v", std::nullopt);
  ASSERT_TRUE(s->appendSilence(gen, 1000));
  float out[100];
  s->read(out, 100, 0);
  clock->advance(4);
  s->read(out, 100, 0);
  s->read(out, 100, 0);
  EXPECT_EQ(notes.matching("pause ended"),
            (std::vector<std::string>{"voice=v pause ended: resumed after 4.0s (1.0s unread)"}));
}

TEST_F(Stream, AFinishedStreamDrainsThenSaysDone) {
  auto s = PCMStream::make(10000, notes.sink());
  const uint64_t gen = s->begin("v", std::nullopt);
  ASSERT_TRUE(s->appendSilence(gen, 10));
  s->finish(gen);
  float out[512];
  const auto r = s->read(out, 512, 0.25);
  EXPECT_EQ(r.count, 100);
  EXPECT_TRUE(r.done);
  EXPECT_EQ(s->chunkCount(), 0u);
}

// A mark comes with the read that reaches its place, at its offset in
// that read; what is left comes with the read that drains the utterance.
// A mark of a replaced generation is refused, and a new request drops the
// marks of the old one with its audio.
TEST_F(Stream, MarksComeWithTheReadThatReachesThem) {
  auto s = PCMStream::make(11025, notes.sink());
  uint64_t gen = s->begin("v", std::nullopt);
  std::vector<int16_t> in(100, 1);
  ASSERT_TRUE(s->mark(gen, "start"));
  ASSERT_TRUE(s->append(gen, in.data(), in.size()));
  ASSERT_TRUE(s->mark(gen, "middle"));
  ASSERT_TRUE(s->append(gen, in.data(), in.size()));
  ASSERT_TRUE(s->mark(gen, "end"));
  s->finish(gen);
  float out[512];
  auto r = s->read(out, 64, 0);
  ASSERT_EQ(r.marks.size(), 1u);
  EXPECT_EQ(r.marks[0].name, "start");
  EXPECT_EQ(r.marks[0].offset, 0);
  r = s->read(out, 64, 0);
  ASSERT_EQ(r.marks.size(), 1u);
  EXPECT_EQ(r.marks[0].name, "middle");
  EXPECT_EQ(r.marks[0].offset, 36);
  r = s->read(out, 512, 0);
  EXPECT_EQ(r.count, 72);
  EXPECT_TRUE(r.done);
  ASSERT_EQ(r.marks.size(), 1u);
  EXPECT_EQ(r.marks[0].name, "end");
  EXPECT_EQ(r.marks[0].offset, 72);

  gen = s->begin("v", std::nullopt);
  ASSERT_TRUE(s->append(gen, in.data(), in.size()));
  ASSERT_TRUE(s->mark(gen, "old"));
  const uint64_t next = s->begin("v", std::nullopt);
  EXPECT_FALSE(s->mark(gen, "late")) << "its generation was replaced";
  ASSERT_TRUE(s->append(next, in.data(), in.size()));
  s->finish(next);
  r = s->read(out, 512, 0);
  EXPECT_EQ(r.count, 100);
  EXPECT_TRUE(r.marks.empty());
  EXPECT_FALSE(s->mark(next, "after")) << "the utterance is finished";
}

}  // namespace
