// Capture of an English bank's render: spans and frames become span
// records, the pause is kept, and a bank that cannot grow stops its request.
#include <gtest/gtest.h>

#include "Engine/Command/generation/kavro61_bank.h"
#include "Engine/Runtime/memory/pvv_arena.h"

namespace {

// Checks how span and frame callbacks fill a bank's growing array of records, how that array stops
// at its limit, and how a pause is stored. Each test makes its own Bank, whose zeroed block starts
// with no spans, no pause and no failure. The destructor frees the span array first, because its
// pointer lives inside the bank.
struct Bank {
  Bank() : b(static_cast<kavro61_bank*>(pvv_arena_calloc(1, sizeof(kavro61_bank)))) {}
  ~Bank() {
    pvv_arena_free(b->spans);
    pvv_arena_free(b);
  }
  kavro61_bank* b;
};

TEST(BankCapture, SpansKeepTheirSegmentsAndFramesBecomeFlatSegments) {
  Bank bank;
  int32_t data[kavro61_bank_tracks * 4];
  for (int i = 0; i < kavro61_bank_tracks * 4; ++i) data[i] = 1000 + i;
  ASSERT_EQ(bank_take_span(bank.b, 40, 90, data, 15000), 0);

  int32_t frame[kavro61_bank_tracks];
  frame[0] = 5;  // the frame's length
  for (int i = 1; i < kavro61_bank_tracks; ++i) frame[i] = 100 * i;
  ASSERT_EQ(bank_take_frame(bank.b, frame, 7), 0);

  ASSERT_EQ(bank.b->span_count, 2u);
  EXPECT_EQ(bank.b->span_capacity, 32u);
  const kavro61_bank_span& span = bank.b->spans[0];
  // The input is flat, four values per track, so track 2's value 3 is data[11], or 1011.
  for (int q = 0; q < kavro61_bank_tracks; ++q)
    for (int k = 0; k < 4; ++k) ASSERT_EQ(span.quads[q][k], 1000 + 4 * q + k) << q << "," << k;
  // The quad after the last track holds the span's own values: start, end, the last argument and,
  // for a span, 1.
  const int32_t* meta = span.quads[kavro61_bank_tracks];
  EXPECT_EQ(meta[0], 40);
  EXPECT_EQ(meta[1], 90);
  EXPECT_EQ(meta[2], 15000);
  EXPECT_EQ(meta[3], 1);

  const kavro61_bank_span& flat = bank.b->spans[1];
  EXPECT_EQ(flat.quads[0][0], 0);
  EXPECT_EQ(flat.quads[0][1], 5);
  EXPECT_EQ(flat.quads[0][2], 5);
  EXPECT_EQ(flat.quads[0][3], 5);
  // A frame's value stands at both ends of its segment with the length between them: track 9 gives
  // 900, 5, 900.
  EXPECT_EQ(flat.quads[9][1], 900);
  EXPECT_EQ(flat.quads[9][2], 5);
  EXPECT_EQ(flat.quads[9][3], 900);
  const int32_t* frame_meta = flat.quads[kavro61_bank_tracks];
  EXPECT_EQ(frame_meta[0], 0);
  EXPECT_EQ(frame_meta[1], 5);
  EXPECT_EQ(frame_meta[2], 7);
  // Here a frame stores its length, where a span stored 1.
  EXPECT_EQ(frame_meta[3], 5);
  EXPECT_EQ(bank.b->capture_failed, 0);
}

TEST(BankCapture, TheEntryAfterTheLastThatFitsFailsTheCapture) {
  Bank bank;
  int32_t frame[kavro61_bank_tracks] = {5};
  for (uint64_t i = 0; i < kavro61_bank_max_spans; ++i) ASSERT_EQ(bank_take_frame(bank.b, frame, 0), 0) << i;
  EXPECT_EQ(bank.b->span_count, 16384u);
  // 32 slots doubled nine times make 16384.
  EXPECT_EQ(bank.b->span_capacity, 16384u);
  EXPECT_EQ(bank.b->capture_failed, 0);
  // The 16385th entry would need 32768 slots.
  int32_t data[kavro61_bank_tracks * 4] = {};
  EXPECT_EQ(bank_take_span(bank.b, 0, 5, data, 0), 1);
  EXPECT_EQ(bank_take_frame(bank.b, frame, 0), 1);
  // The flag stays set after the second refusal, and the count does not move.
  EXPECT_EQ(bank.b->capture_failed, 1);
  EXPECT_EQ(bank.b->span_count, 16384u);
  // The captured spans are still there.
  EXPECT_EQ(bank.b->spans[16383].quads[kavro61_bank_tracks][1], 5);
}

TEST(BankCapture, PauseIsKeptOnlyWhenItHasLengthAndNoBankIsRefused) {
  Bank bank;
  EXPECT_EQ(bank_pause(bank.b, 100, 250), bank.b);
  EXPECT_EQ(bank.b->pause_start, 100u);
  EXPECT_EQ(bank.b->pause_end, 250u);
  // An empty pause and the reversed one below still return the bank, but 100 to 250 stays.
  EXPECT_EQ(bank_pause(bank.b, 300, 300), bank.b);
  EXPECT_EQ(bank_pause(bank.b, 400, 20), bank.b);
  EXPECT_EQ(bank.b->pause_start, 100u);
  EXPECT_EQ(bank.b->pause_end, 250u);
  EXPECT_EQ(bank_pause(nullptr, 1, 2), nullptr);
  int32_t frame[kavro61_bank_tracks] = {5};
  EXPECT_EQ(bank_take_frame(nullptr, frame, 0), 1);
  // frame holds a quarter of the values a span takes, so the null bank must be refused before the
  // data is read.
  EXPECT_EQ(bank_take_span(nullptr, 0, 5, frame, 0), 1);
}

}  // namespace
