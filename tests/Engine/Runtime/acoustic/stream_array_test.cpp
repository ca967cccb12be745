// Parameter tracks: the stream arrays of an instance and their time/value
// queues.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <deque>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/acoustic/rvm_device.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/memory/pvv_arena.h"

namespace {

using Points = std::vector<std::pair<int32_t, int32_t>>;  // (time, value)

// Takes every free byte of the arena (leaving an optional hole of a given
// size) and gives it all back on release, so a test can make the next
// allocation fail.
class ArenaFill {
 public:
  // The loop starts at 64 MiB and halves the request after each failure, so it ends at size 0 only
  // once a one-byte request has failed too. The hole is taken before the loop and given back after
  // it, which keeps those bytes out of the loop's reach.
  explicit ArenaFill(std::size_t hole = 0) {
    void* gap = hole != 0 ? pvv_arena_alloc(hole) : nullptr;
    for (std::size_t size = std::size_t{64} << 20; size != 0;) {
      void* p = pvv_arena_alloc(size);
      if (p != nullptr) {
        blocks_.push_back(p);
      } else {
        size /= 2;
      }
    }
    pvv_arena_free(gap);
  }
  ~ArenaFill() { release(); }
  // Clearing the list lets the destructor run after an explicit release without freeing a block
  // twice.
  void release() {
    for (void* p : blocks_) pvv_arena_free(p);
    blocks_.clear();
  }

 private:
  std::vector<void*> blocks_;
};

// An instance body with a synthesizer record, which is all the tracks need.
void* new_instance() {
  void* instance = pvv_arena_calloc(1, 256);
  if (instance != nullptr && dlang_new(instance) != 0) return nullptr;
  return instance;
}

void delete_instance(void* instance) {
  // The body goes last because both deletes still take it. A test may already have called
  // stmarray_delete on the instance, so this call can be the second one.
  stmarray_delete(instance);
  dlang_delete(instance);
  pvv_arena_free(instance);
}

class Tracks : public ::testing::Test {
 protected:
  void SetUp() override {
    instance = new_instance();
    ASSERT_NE(instance, nullptr);
    ASSERT_EQ(stmarray_new(instance), 0);
    ASSERT_EQ(createStreamArrays(instance, rvm_tracks::kStandardCount), 1);
    // Records take names in call order, so each answer is 1 only while the index asked for is also
    // the next unnamed record.
    for (int i = 0; i < rvm_tracks::kStandardCount; ++i) ASSERT_EQ(initStreamArray(instance, i, stream_names[i]), 1);
  }
  void TearDown() override { delete_instance(instance); }

  int put(int track, int32_t time, int16_t value) {
    // Type -3 passes the time as whole milliseconds. The answer is 0 when the point is kept and 1
    // when it is refused, the reverse of kavro61_array_bank_put.
    return addStreamArrayPtValTyped(instance, static_cast<int16_t>(track), value, -3, time);
  }
  // Gives the live queue, not a copy, so tests can push into it directly. The track pointer is
  // used unchecked, so the index must name an existing record.
  rvm_tvq& queue(int track) { return rvm_tracks::track(instance, track)->queue; }

  // The words of a track's queue, oldest first, without taking them.
  std::vector<uint32_t> words(int track) {
    const rvm_tvq& q = queue(track);
    std::vector<uint32_t> out;
    const auto* w = static_cast<const uint32_t*>(pvv::at(q.storage));
    // Equal head and tail mean an empty ring, so one slot always stays free: a capacity of 300
    // holds 299 words. The modulo carries the walk from the last slot back to slot 0.
    for (uint32_t i = q.head; i != q.tail; i = (i + 1) % q.capacity) out.push_back(w[i]);
    return out;
  }

  // Reading takes the points out, so a second call returns only what was written in between. The
  // loop ends at the first answer other than 1, which is an empty queue or an incomplete escape
  // pair.
  Points read_all(int track) {
    Points out;
    int32_t t = 0, v = 0;
    while (arrayStreamNextVal(instance, track, &t, &v) == 1) out.emplace_back(t, v);
    return out;
  }

  void* instance = nullptr;
};

TEST(TrackSet, MadeOnlyWithASynthesizerRecordAndOnce) {
  void* bare = pvv_arena_calloc(1, 256);
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(stmarray_new(bare), 0);  // no synthesizer record: nothing made
  EXPECT_EQ(createStreamArrays(bare, 28), 0);
  EXPECT_EQ(streamArrayCount(bare), 0);
  EXPECT_EQ(arrayStreamFind(bare, "F0"), -1);
  EXPECT_EQ(stmarray_delete(bare), 0);
  pvv_arena_free(bare);

  void* instance = new_instance();
  ASSERT_NE(instance, nullptr);
  ASSERT_EQ(stmarray_new(instance), 0);
  EXPECT_EQ(createStreamArrays(instance, 0), 0);
  EXPECT_EQ(createStreamArrays(instance, -3), 0);
  EXPECT_EQ(streamArrayCount(instance), 0);
  EXPECT_EQ(createStreamArrays(instance, 3), 1);
  EXPECT_EQ(createStreamArrays(instance, 3), 0);  // the set already has records
  EXPECT_EQ(streamArrayCount(instance), 3);

  // Names go to the records in turn; the answer says whether the record
  // named was the one the caller meant.
  EXPECT_EQ(initStreamArray(instance, 5, "x"), 0);
  // The refused call above still used up record 0: "x" was meant for record 5 but landed in the
  // first unnamed one, and the lookup finds it whatever the case.
  EXPECT_EQ(arrayStreamFind(instance, "X"), 0);
  EXPECT_EQ(initStreamArray(instance, 1, "y"), 1);
  EXPECT_EQ(initStreamArray(instance, 2, "z"), 1);
  EXPECT_EQ(arrayStreamFind(instance, "z"), 2);

  EXPECT_EQ(stmarray_delete(instance), 0);
  EXPECT_EQ(rvm_tracks::set_of(instance), nullptr);
  EXPECT_EQ(streamArrayCount(instance), 0);
  // With the set gone the read answers 0 before it writes a time or value, which is why null
  // outputs can be passed here.
  EXPECT_EQ(arrayStreamNextVal(instance, 0, nullptr, nullptr), 0);
  delete_instance(instance);
}

TEST_F(Tracks, TheTwentyEightTracksAreFoundByNameWithoutCase) {
  const char* const expected[] = {"f0",  "f1",  "f2", "f3", "f4", "f5", "b1",  "b2",  "b3",  "b4",
                                  "b5",  "fnp", "fnz", "ftp", "ftz", "tl", "oq", "fl", "di", "av",
                                  "ah",  "af",  "a1f", "a2f", "a3f", "a4f", "a5f", "ab"};
  EXPECT_EQ(streamArrayCount(instance), 28);
  for (int i = 0; i < 28; ++i) EXPECT_EQ(arrayStreamFind(instance, expected[i]), i) << expected[i];
  EXPECT_EQ(arrayStreamFind(instance, "Fnz"), rvm_tracks::FNZ);
  EXPECT_EQ(arrayStreamFind(instance, "ui"), -1);
  // The whole name must match: neither a prefix such as "F" nor a name with a trailing blank finds
  // F0.
  EXPECT_EQ(arrayStreamFind(instance, "F"), -1);
  EXPECT_EQ(arrayStreamFind(instance, "F0 "), -1);
  EXPECT_EQ(arrayStreamFind(instance, nullptr), -1);

  // A 29th name finds no record: nothing changes, and only -1 is answered 1.
  EXPECT_EQ(initStreamArray(instance, 28, "UI"), 0);
  EXPECT_EQ(initStreamArray(instance, -1, "UI"), 1);
  EXPECT_EQ(arrayStreamFind(instance, "ui"), -1);
  EXPECT_EQ(arrayStreamFind(instance, "AB"), 27);
}

// A word holds the value in its high 16 bits and the step from the previous time in its low 16. A
// low half of 0xFFFF is the escape mark, so 65534 is the longest plain step. The word after an
// escape holds the absolute time with its halves swapped: 66535 is 0x000103E7 and is stored as
// 0x03E70001.
TEST_F(Tracks, StepsUpTo65534TakeOneWordLongerOnesAnEscapePair) {
  struct Case {
    uint32_t step;
    std::vector<uint32_t> words;  // of the second point (value -123)
  };
  // The first point, at 1000 with value 7, is one word: 0x0007 << 16 | 1000.
  const Case cases[] = {
      {0, {0xFF850000u}},
      {1, {0xFF850001u}},
      {65534, {0xFF85FFFEu}},
      {65535, {0xFF85FFFFu, 0x03E70001u}},     // 1000 + 65535 = 0x000103E7
      {1000000, {0xFF85FFFFu, 0x4628000Fu}},   // 1000 + 1000000 = 0x000F4628
  };
  for (const Case& c : cases) {
    // Each case starts from time 0 again, so the point at 1000 is always written as a step of
    // 0x03E8. Without the reset, the second case would have its first point refused as earlier
    // than the last one.
    ASSERT_EQ(resetStreamArrayC(instance), 0);
    const int32_t t = 1000 + static_cast<int32_t>(c.step);
    ASSERT_EQ(put(rvm_tracks::F2, 1000, 7), 0);
    ASSERT_EQ(put(rvm_tracks::F2, t, -123), 0);
    std::vector<uint32_t> expected{0x000703E8u};
    expected.insert(expected.end(), c.words.begin(), c.words.end());
    EXPECT_EQ(words(rvm_tracks::F2), expected) << "step " << c.step;
    EXPECT_EQ(arrayStreamLastOffset(instance, rvm_tracks::F2), t);
    EXPECT_EQ(read_all(rvm_tracks::F2), (Points{{1000, 7}, {t, -123}})) << "step " << c.step;
  }
}

TEST_F(Tracks, EarlierPointsAreRefusedAndEqualTimesKept) {
  ASSERT_EQ(put(rvm_tracks::AV, 50, 60), 0);
  EXPECT_EQ(put(rvm_tracks::AV, 49, 10), 1);
  // A refused point must leave the last time alone, or the next step would be counted from a time
  // that the reader never sees.
  EXPECT_EQ(arrayStreamLastOffset(instance, rvm_tracks::AV), 50);
  EXPECT_EQ(words(rvm_tracks::AV).size(), 1u);
  EXPECT_EQ(put(rvm_tracks::AV, 50, 61), 0);
  EXPECT_EQ(read_all(rvm_tracks::AV), (Points{{50, 60}, {50, 61}}));
  // Other tracks keep their own times.
  EXPECT_EQ(put(rvm_tracks::F0, 10, 1200), 0);
  EXPECT_EQ(arrayStreamLastOffset(instance, rvm_tracks::F0), 10);
}

// A time before the track's origin is refused and the track keeps its
// place: the sentence's later points still go in (a negative time was once
// taken for a very late one, and every point after it was refused).
TEST_F(Tracks, ATimeBeforeTheOriginIsRefusedAndTheTrackGoesOn) {
  EXPECT_EQ(addStreamArrayPtValTyped(instance, rvm_tracks::AV, 0, -3, 0), 0);
  EXPECT_EQ(addStreamArrayPtValTyped(instance, rvm_tracks::AV, 0, -5, -20 * 10000), 1);
  // This writer puts one value at two times. The first time, -20, is refused, so the second point
  // at 30 is not written either and 40 never shows up in the read below.
  EXPECT_EQ(addStreamArraySsValTyped(instance, rvm_tracks::AV, 40, -3, -20, -3, 30), 1);
  EXPECT_EQ(addStreamArrayPtValTyped(instance, rvm_tracks::AV, 55, -5, 30 * 10000), 0);
  EXPECT_EQ(read_all(rvm_tracks::AV), (Points{{0, 0}, {30, 55}}));
}

TEST_F(Tracks, RuleWritersReadRealTimesAsMillisecondsAndCheckTheTrack) {
  // Type -5 counts ten-thousandths of a millisecond and the fraction is dropped: 123459 becomes
  // 12.
  EXPECT_EQ(addStreamArrayPtValTyped(instance, rvm_tracks::F1, 500, -5, 123459), 0);  // 12.3459 ms
  EXPECT_EQ(addStreamArrayPtValTyped(instance, rvm_tracks::F1, 510, -3, 13), 0);
  EXPECT_EQ(addStreamArrayPtValTyped(instance, rvm_tracks::F1, 520, -4, 14), 0);      // not real: the word
  EXPECT_EQ(read_all(rvm_tracks::F1), (Points{{12, 500}, {13, 510}, {14, 520}}));

  // Each time has its own type code, so 20 is taken as milliseconds while 300000 becomes 30.
  EXPECT_EQ(addStreamArraySsValTyped(instance, rvm_tracks::B1, 80, -3, 20, -5, 300000), 0);
  EXPECT_EQ(read_all(rvm_tracks::B1), (Points{{20, 80}, {30, 80}}));
  // A first time before the last point: nothing is written.
  EXPECT_EQ(addStreamArraySsValTyped(instance, rvm_tracks::B1, 90, -3, 25, -3, 40), 1);
  EXPECT_EQ(arrayStreamLastOffset(instance, rvm_tracks::B1), 30);
  // A second time before the first: the first point stays.
  EXPECT_EQ(addStreamArraySsValTyped(instance, rvm_tracks::B1, 90, -3, 40, -3, 35), 1);
  EXPECT_EQ(read_all(rvm_tracks::B1), (Points{{40, 90}}));

  // The valid indexes are 0 to 27, so 28 is the first one past the end.
  for (int16_t bad : {int16_t{-1}, int16_t{28}, int16_t{32767}}) {
    EXPECT_EQ(addStreamArrayPtValTyped(instance, bad, 1, -3, 5), 1) << bad;
    EXPECT_EQ(addStreamArraySsValTyped(instance, bad, 1, -3, 5, -3, 6), 1) << bad;
  }
}

TEST_F(Tracks, QueueGrowsAtThe300thPointAndShrinksAtTheFirstRead) {
  for (int i = 1; i <= 299; ++i) ASSERT_EQ(put(rvm_tracks::F0, i, static_cast<int16_t>(i)), 0);
  EXPECT_EQ(queue(rvm_tracks::F0).capacity, 300);
  // The 300th word takes the last free slot and would make tail meet head, which reads as empty.
  // The push therefore doubles the ring at once instead of waiting for the next one.
  ASSERT_EQ(put(rvm_tracks::F0, 300, 300), 0);
  EXPECT_EQ(queue(rvm_tracks::F0).capacity, 600);
  EXPECT_EQ(words(rvm_tracks::F0).size(), 300u);

  int32_t t = 0, v = 0;
  ASSERT_EQ(arrayStreamNextVal(instance, rvm_tracks::F0, &t, &v), 1);
  EXPECT_EQ(t, 1);
  EXPECT_EQ(queue(rvm_tracks::F0).capacity, 300);  // 299 left, fewer than half of 600
  const Points rest = read_all(rvm_tracks::F0);
  ASSERT_EQ(rest.size(), 299u);
  // The points have been copied twice by now, once into 600 words and once back into 300, and must
  // still come out in order.
  for (int i = 0; i < 299; ++i) EXPECT_EQ(rest[i], std::make_pair(i + 2, i + 2));
  EXPECT_EQ(queue(rvm_tracks::F0).capacity, 300);  // never below the initial capacity
}

TEST(TimeValueQueue, FullRingIsUnrolledIntoTheDoubledBlock) {
  rvm_tvq q;
  tvq_ctor(&q, 4);
  ASSERT_NE(q.storage, 0u);
  for (uint32_t w : {1u, 2u, 3u}) ASSERT_EQ(tvq_push(&q, w), 1);
  uint32_t w = 0;
  ASSERT_EQ(tvq_pop(&q, &w), 1);
  ASSERT_EQ(tvq_pop(&q, &w), 1);
  // After two pops the head is at slot 2. Word 4 goes to slot 3, 5 to slot 0 and 6 to slot 1, so
  // tail reaches head. Growth then copies from the head on, which puts 3, 4, 5, 6 at slots 0 to 3.
  for (uint32_t x : {4u, 5u, 6u}) ASSERT_EQ(tvq_push(&q, x), 1);  // wraps; 6 fills it
  EXPECT_EQ(q.capacity, 8);
  EXPECT_EQ(q.head, 0);
  EXPECT_EQ(q.tail, 4);
  const auto* s = static_cast<const uint32_t*>(pvv::at(q.storage));
  EXPECT_EQ(std::vector<uint32_t>(s, s + 4), (std::vector<uint32_t>{3, 4, 5, 6}));
  tvq_dtor(&q);
  EXPECT_EQ(q.storage, 0u);
  EXPECT_EQ(tvq_isEmpty(&q), 1);
  // A queue without storage counts as empty and answers 0 to pushes and pops.
  EXPECT_EQ(tvq_push(&q, 1), 0);
  EXPECT_EQ(tvq_pop(&q, &w), 0);
}

// Random pushes and pops against a model, in phases that fill and drain
// the ring so that it grows and shrinks many times, wrapped and unwrapped.
TEST(TimeValueQueue, KeepsOrderThroughGrowthShrinkingAndWrap) {
  rvm_tvq q;
  tvq_ctor(&q, 4);
  std::deque<uint32_t> model;
  // The fixed seed makes each run take the same path, so a failure can be repeated.
  std::mt19937 rng(12345);
  uint32_t next = 0;
  int wrapped_grows = 0, wrapped_shrinks = 0;
  for (int phase = 0; phase < 40; ++phase) {
    const int push_percent = phase % 2 == 0 ? 75 : 25;
    for (int step = 0; step < 600; ++step) {
      if (static_cast<int>(rng() % 100) < push_percent) {
        // A push grows the ring only when it fills the last slot, and at that moment the words
        // wrap exactly when the head is not at slot 0.
        const bool wrapped = q.head != 0;
        const uint16_t cap = q.capacity;
        ASSERT_EQ(tvq_push(&q, next), 1);
        model.push_back(next++);
        if (q.capacity > cap && wrapped) ++wrapped_grows;
      } else {
        const bool wrapped = q.tail < q.head;
        const uint16_t cap = q.capacity;
        uint32_t w = 0;
        ASSERT_EQ(tvq_pop(&q, &w), model.empty() ? 0 : 1);
        if (!model.empty()) {
          ASSERT_EQ(w, model.front());
          model.pop_front();
        }
        if (q.capacity < cap && wrapped) ++wrapped_shrinks;
      }
      ASSERT_GE(q.capacity, 4);
      ASSERT_EQ(q.capacity & (q.capacity - 1), 0) << "capacity " << q.capacity;
      // Adding the capacity first keeps the difference positive when the ring is wrapped: tail 1
      // and head 3 in a capacity of 4 give 2.
      const uint32_t held = (q.tail + q.capacity - q.head) % q.capacity;
      ASSERT_EQ(held, model.size());
      ASSERT_EQ(tvq_isEmpty(&q), model.empty() ? 1 : 0);
      if (q.capacity > 4) {
        // Above the initial capacity the ring is at least half full after each step. Growth from 4
        // to 8 leaves 4 words, exactly half, and the next pop leaves 3 and shrinks it back to 4.
        ASSERT_GE(held, q.capacity / 2u) << "a shrink was missed";
      }
    }
  }
  // These two counts prove that the random walk reached the wrapped copies; without them the test
  // could pass and never try them.
  EXPECT_GT(wrapped_grows, 0);
  EXPECT_GT(wrapped_shrinks, 0);
  tvq_dtor(&q);
}

TEST(TimeValueQueue, CapacityOutsideSixteenBitsGivesNoStorage) {
  // The capacity is a 16-bit field, so 65536 is the first value too large for it. Reset answers 0
  // as well, since there is no usable initial capacity to allocate from.
  for (int32_t capacity : {0, -1, 65536}) {
    rvm_tvq q;
    tvq_ctor(&q, capacity);
    EXPECT_EQ(q.storage, 0u) << capacity;
    EXPECT_EQ(q.capacity, 0) << capacity;
    EXPECT_EQ(tvq_isEmpty(&q), 1);
    EXPECT_EQ(tvq_push(&q, 7), 0);
    EXPECT_EQ(tvq_reset(&q), 0);
    tvq_dtor(&q);
  }
}

TEST_F(Tracks, AtTheSixteenBitBoundThePointIsRefusedAndLaterTimesStayTrue) {
  // Doubling from 300 reaches 38400 words, which holds 38399; the next word
  // would need 76800.
  for (int i = 1; i <= 38399; ++i) ASSERT_EQ(put(rvm_tracks::AH, i, static_cast<int16_t>(i & 0x7FFF)), 0) << i;
  EXPECT_EQ(queue(rvm_tracks::AH).capacity, 38400);
  EXPECT_EQ(put(rvm_tracks::AH, 40000, 1), 1);
  // The last time moves to 40000 although the point was lost, so times before it are refused from
  // here on.
  EXPECT_EQ(arrayStreamLastOffset(instance, rvm_tracks::AH), 40000);
  EXPECT_EQ(words(rvm_tracks::AH).size(), 38399u);

  int32_t t = 0, v = 0;
  for (int32_t expected : {1, 2}) {
    ASSERT_EQ(arrayStreamNextVal(instance, rvm_tracks::AH, &t, &v), 1);
    EXPECT_EQ(t, expected);
  }
  // The point after the lost one is read at its own time, not at a time
  // counted from the lost point; it takes the two freed words.
  ASSERT_EQ(put(rvm_tracks::AH, 40010, 2), 0);
  EXPECT_EQ(put(rvm_tracks::AH, 40015, 3), 1);  // full again
  const Points rest = read_all(rvm_tracks::AH);
  ASSERT_EQ(rest.size(), 38398u);
  for (int i = 0; i < 38397; ++i) ASSERT_EQ(rest[i].first, i + 3);
  EXPECT_EQ(rest.back(), std::make_pair(40010, 2));
}

TEST_F(Tracks, AQueueThatCannotGrowKeepsItsWords) {
  for (int i = 1; i <= 299; ++i) ASSERT_EQ(put(rvm_tracks::FL, i, static_cast<int16_t>(-i)), 0);
  {
    ArenaFill fill;
    EXPECT_EQ(put(rvm_tracks::FL, 400, 5), 1);
    EXPECT_EQ(arrayStreamLastOffset(instance, rvm_tracks::FL), 400);
  }
  EXPECT_EQ(queue(rvm_tracks::FL).capacity, 300);
  // The point at 400 was lost, so this one also carries its full time, although it is only 1 ms
  // later.
  ASSERT_EQ(put(rvm_tracks::FL, 401, 6), 0);  // room again: grows
  const Points all = read_all(rvm_tracks::FL);
  ASSERT_EQ(all.size(), 300u);
  for (int i = 0; i < 299; ++i) ASSERT_EQ(all[i], std::make_pair(i + 1, -(i + 1)));
  EXPECT_EQ(all.back(), std::make_pair(401, 6));
}

TEST_F(Tracks, AnEscapePairIsStoredWholeOrNotAtAll) {
  // 298 words leave room for one more before the ring must grow.
  for (int i = 1; i <= 298; ++i) ASSERT_EQ(put(rvm_tracks::DI, i, 1), 0);
  {
    ArenaFill fill;
    // The escape word alone would fit in the last free slot, but its time word needs a larger
    // ring. The count of 298 shows that no lone escape word stays behind.
    EXPECT_EQ(put(rvm_tracks::DI, 100000, 9), 1);
    EXPECT_EQ(words(rvm_tracks::DI).size(), 298u);
  }
  ASSERT_EQ(put(rvm_tracks::DI, 100003, 4), 0);
  const Points all = read_all(rvm_tracks::DI);
  ASSERT_EQ(all.size(), 299u);
  EXPECT_EQ(all[297], std::make_pair(298, 1));
  EXPECT_EQ(all.back(), std::make_pair(100003, 4));
}

TEST_F(Tracks, EscapeWithoutItsTimeWordEndsTheRead) {
  // The escape word is pushed straight into the queue because the writers store only whole pairs.
  // The read takes the word and sets the value, but it leaves the time untouched and answers 0.
  ASSERT_EQ(tvq_push(&queue(rvm_tracks::TL), rvm_tracks::escape_word(-7)), 1);
  int32_t t = -99, v = 0;
  EXPECT_EQ(arrayStreamNextVal(instance, rvm_tracks::TL, &t, &v), 0);
  EXPECT_EQ(v, -7);
  EXPECT_EQ(t, -99);
  EXPECT_EQ(arrayStreamNextVal(instance, rvm_tracks::TL, &t, &v), 0);
  EXPECT_EQ(arrayStreamNextVal(instance, 28, &t, &v), 0);
  EXPECT_EQ(arrayStreamNextVal(instance, -1, &t, &v), 0);
}

TEST(TrackSet, WithoutRoomNoRecordsAreKept) {
  void* instance = new_instance();
  ASSERT_NE(instance, nullptr);
  ASSERT_EQ(stmarray_new(instance), 0);
  {
    ArenaFill fill;
    EXPECT_EQ(createStreamArrays(instance, 28), 0);
    EXPECT_EQ(streamArrayCount(instance), 0);
  }
  {
    // Room for the records block and a few queues, not for all 28.
    ArenaFill fill(4096);
    // A queue starts with 300 words of 4 bytes, so 4096 bytes hold three at most and creation
    // fails partway. The count is taken after the fill, so any block left behind would show as a
    // difference.
    const std::size_t free_before = pvv::arena_stats().free_bytes;
    EXPECT_EQ(createStreamArrays(instance, 28), 0);
    EXPECT_EQ(streamArrayCount(instance), 0);
    EXPECT_EQ(pvv::arena_stats().free_bytes, free_before);  // what was made is given back
  }
  // The failed attempts left the count at 0, so this call is not refused as a second creation.
  EXPECT_EQ(createStreamArrays(instance, 28), 1);
  delete_instance(instance);
}

TEST(TimeValueQueue, ResetWithoutRoomLeavesNoStorageUntilTheNextReset) {
  rvm_tvq q;
  {
    ArenaFill fill;
    tvq_ctor(&q, 300);
    EXPECT_EQ(q.storage, 0u);
    EXPECT_EQ(tvq_isEmpty(&q), 1);
    EXPECT_EQ(tvq_push(&q, 1), 0);
    EXPECT_EQ(tvq_reset(&q), 0);
  }
  // The queue remembers its initial capacity of 300 even when the constructor got no memory, so a
  // reset can allocate it later.
  EXPECT_EQ(tvq_reset(&q), 1);
  EXPECT_EQ(q.capacity, 300);
  EXPECT_EQ(tvq_push(&q, 1), 1);
  tvq_dtor(&q);
}

TEST_F(Tracks, ResetsEmptyEveryTrackAndMoveBothTimes) {
  // Times from 70000 on are too long for a plain step, so each track holds an escape pair when the
  // reset comes.
  for (int i = 0; i < 28; ++i) ASSERT_EQ(put(i, 70000 + i, 3), 0);
  EXPECT_EQ(resetStreamArrayC(instance), 0);
  for (int i = 0; i < 28; ++i) {
    EXPECT_EQ(tvq_isEmpty(&queue(i)), 1);
    EXPECT_EQ(arrayStreamLastOffset(instance, i), 0);
  }
  ASSERT_EQ(put(rvm_tracks::F3, 5, 2500), 0);
  EXPECT_EQ(read_all(rvm_tracks::F3), (Points{{5, 2500}}));

  ASSERT_EQ(put(rvm_tracks::F4, 9, 1), 0);
  // The reset moves the reader's time to 1000 along with the writer's. The point at 1003 is stored
  // as a step of 3 and would otherwise be read at the wrong time.
  kavro61_array_bank_reset(instance, 1000);
  EXPECT_EQ(tvq_isEmpty(&queue(rvm_tracks::F4)), 1);
  EXPECT_EQ(arrayStreamLastOffset(instance, rvm_tracks::F4), 1000);
  EXPECT_EQ(kavro61_array_bank_put(instance, rvm_tracks::F4, 999, 1), 0);
  EXPECT_EQ(kavro61_array_bank_put(instance, rvm_tracks::F4, 1003, 3250), 1);
  EXPECT_EQ(read_all(rvm_tracks::F4), (Points{{1003, 3250}}));
}

TEST_F(Tracks, BankWriterRefusesWhatATrackCannotHold) {
  struct Case {
    int32_t index, time, value;
    int answer;
  };
  const Case cases[] = {
      {-1, 10, 1, 0},     {28, 10, 1, 0},     {0, -1, 1, 0},     {0, 10, 40000, 0},
      {0, 10, -32769, 0}, {0, 10, 32767, 1},  {0, 10, -32768, 1}, {0, 9, 5, 0},
      {0, 10, 5, 1},      {0, 80000, 6, 1},
  };
  // The rows run in order on one instance, so later answers depend on earlier ones: time 9 is
  // refused only because 10 has been written. Values must fit 16 signed bits, and 80000 is
  // accepted through an escape pair.
  for (const Case& c : cases) {
    EXPECT_EQ(kavro61_array_bank_put(instance, c.index, c.time, c.value), c.answer)
        << c.index << " " << c.time << " " << c.value;
  }
  // Only the four rows answered with 1 are here, so a refused row leaves nothing in the track.
  EXPECT_EQ(read_all(0), (Points{{10, 32767}, {10, -32768}, {10, 5}, {80000, 6}}));
}

}  // namespace
