// Acoustic parameter output: tracks sampled into Klatt frames and spans.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "Engine/Runtime/acoustic/rvm_acoustic.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"

namespace {

using Frame = std::array<int32_t, 62>;
using rvm_tracks::Track;

// What the generation context saw.
struct Context {
  std::vector<Frame> frames;
  std::vector<int32_t> values;
  int refuse_after = -1;  // refuse the frame or span with this number
  int32_t wants_spans = 0;
  int32_t affricates = 0;
  int32_t restart_pending = 0;
  std::vector<std::pair<int32_t, int32_t>> span_ranges;
  std::vector<std::vector<int32_t>> span_data;
  std::vector<int32_t> clock_begins;
  std::vector<int32_t> words;
  void* interrupt_instance = nullptr;  // interrupted while taking frame 0
};

// The frame is recorded before its refusal is decided, so a refused frame counts too: refuse_after
// 1 leaves two frames. The default of -1 matches no index, so nothing is refused.
int32_t take(void* ctx, const int32_t* frame, int32_t value) {
  auto* c = static_cast<Context*>(ctx);
  Frame f;
  std::memcpy(f.data(), frame, sizeof f);
  c->frames.push_back(f);
  c->values.push_back(value);
  if (c->interrupt_instance != nullptr) setInterrupt(c->interrupt_instance, 1);
  return static_cast<int>(c->frames.size()) - 1 == c->refuse_after ? 0 : 1;
}

// The hooks are filled by position, so the null entries must keep their places. They reach the
// fixture's Context through the hook_context that hook() sets.
const rvm_generation_hooks kHooks = {
    [](void* ctx) { return static_cast<Context*>(ctx)->wants_spans; },
    [](void* ctx, int32_t continuing) { static_cast<Context*>(ctx)->clock_begins.push_back(continuing); },
    [](void* ctx, int32_t flag, int32_t a, int32_t b) -> int32_t {
      auto* c = static_cast<Context*>(ctx);
      if (flag != 0 || c->restart_pending == 0) return 0;
      // Cleared before a and b are looked at, so one asking uses up the pending restart even when
      // the answer is 0.
      c->restart_pending = 0;
      return a != 0 && b == 0 ? 1 : 0;
    },
    [](void* ctx, int32_t from, int32_t to, const int32_t* data, int32_t) -> int32_t {
      auto* c = static_cast<Context*>(ctx);
      c->span_ranges.emplace_back(from, to);
      c->span_data.emplace_back(data, data + 62 * 4);
      return static_cast<int>(c->span_ranges.size()) - 1 == c->refuse_after ? 0 : 1;
    },
    nullptr,
    [](void* ctx, int32_t delta) -> int32_t {
      static_cast<Context*>(ctx)->words.push_back(delta);
      return 0;
    },
    [](void* ctx) { return static_cast<Context*>(ctx)->affricates; },
    nullptr,  // frame: the tests install their frame hook as the synthesizer's
};

// Gives each test a fresh instance with its stream arrays made and its parameters bound to tracks.
// A test normally calls hook(), lays points with put(), lets send() turn a time range into frames
// or spans, and reads what the Context gathered. The generation hooks are not tied to an instance,
// so TearDown takes them away.
class Acoustic : public ::testing::Test {
 protected:
  void SetUp() override {
    tst::register_programs();
    rvm_lang_bind_all();
    {
      rvm::LangScope scope(&tst::lang_a);
      instance = rvm_new();
    }
    ASSERT_NE(instance, nullptr);
    ASSERT_EQ(initStreamArrays(instance), 1);
    synth = rvm_synth_layer::synth_of(instance);
    ASSERT_NE(synth, nullptr);
    binding = static_cast<rvm_binding*>(synth->binding);
    ASSERT_EQ(assignParameters(instance, rvm_synth_layer::kArrayMode, binding), 1);
    rvm_set_generation_hooks(&kHooks);
  }
  void TearDown() override {
    rvm_set_generation_hooks(nullptr);
    rvm_delete(instance);
  }

  void hook() {
    synth->frame_hook = take;
    synth->hook_context = &ctx;
    synth->hook_value = 77;
  }
  // A failed assertion here leaves only this helper: the test itself goes on without the point.
  void put(int track, int32_t time, int16_t value) {
    ASSERT_EQ(addStreamArrayPtValTyped(instance, static_cast<int16_t>(track), value, -3, time), 0);
  }
  // Times and period are in milliseconds. keep_end 1 holds the end as given, while 0 lets a
  // continuing range be cut back to the points its tracks have. Channels bound to no track are
  // filled from DEFAULT_FRAME.
  int32_t send(int32_t start, int32_t end, int32_t continuing = 0, int32_t restart = 0, int32_t keep_end = 1,
               int32_t period = 5) {
    return sendArrayParameters(instance, start, end, continuing, restart, keep_end, 0, period, &binding->mode,
                               DEFAULT_FRAME.v);
  }
  std::vector<int32_t> column(int channel) const {
    std::vector<int32_t> out;
    for (const Frame& f : ctx.frames) out.push_back(f[channel]);
    return out;
  }

  void* instance = nullptr;
  rvm_synth* synth = nullptr;
  rvm_binding* binding = nullptr;
  Context ctx;
};

using V = std::vector<int32_t>;

TEST_F(Acoustic, BindingFollowsTheTrackNamesAndLeavesTheOthersToTheDefaultFrame) {
  EXPECT_EQ(binding->mode, 1);
  EXPECT_EQ(binding->channel[0], -1);  // ui
  EXPECT_EQ(binding->channel[1], Track::F0);
  EXPECT_EQ(binding->channel[2], Track::AV);
  EXPECT_EQ(binding->channel[8], Track::AF);
  EXPECT_EQ(binding->channel[27], Track::FNP);
  EXPECT_EQ(binding->channel[28], -1);  // bnp has no track
  EXPECT_EQ(binding->channel[43], Track::AB);
  int bound = 0;
  for (int32_t c : binding->channel) bound += c != -1;
  EXPECT_EQ(bound, 28);
  // 61 is the last channel of a 62-value frame, so the name after it belongs to no channel.
  EXPECT_STREQ(parmNames[61], "atv");
  EXPECT_STREQ(parmNames[62], "ms");
}

TEST_F(Acoustic, TwelveMillisecondsAtFiveGiveThreeFramesWhoseLastCarriesTheOvershoot) {
  hook();
  put(Track::F0, 0, 1000);
  put(Track::F0, 10, 1200);
  put(Track::AV, 4, 55);
  EXPECT_EQ(send(0, 12), 1);
  ASSERT_EQ(ctx.frames.size(), 3u);
  // The frames start at 0, 5 and 10. The third would reach 15, which is 3 ms past the end at 12,
  // and that 3 is what channel 0 holds; the clocks below still stop at 12.
  EXPECT_EQ(column(0), (V{5, 5, 3}));
  // At a point its value, between points the truncated line, past the last
  // point the last value; before the first point the first value.
  EXPECT_EQ(column(1), (V{1000, 1100, 1200}));
  EXPECT_EQ(column(2), (V{55, 55, 55}));
  // A track that never got a point gives 0, not the default frame's value.
  EXPECT_EQ(column(9), (V{0, 0, 0}));
  // Channels without a track carry the default frame.
  EXPECT_EQ(column(21), (V{5000, 5000, 5000}));
  EXPECT_EQ(column(44), (V{80, 80, 80}));
  EXPECT_EQ(ctx.values, (V{77, 77, 77}));
  EXPECT_EQ(synth->now_ms, 12);
  EXPECT_EQ(synth->target_ms, 12);
  EXPECT_EQ(ctx.clock_begins, (V{0}));
}

TEST_F(Acoustic, InterpolationTruncatesTowardZeroInBothDirections) {
  hook();
  put(Track::F1, 0, 0);
  put(Track::F1, 3, 10);   // rising by 10/3 a ms
  put(Track::F2, 0, 0);
  put(Track::F2, 3, -10);  // falling
  EXPECT_EQ(send(0, 4, 0, 0, 1, 1), 1);
  // At 1 and 2 ms the line stands at 3.33 and 6.67, cut to 3 and 6. The falling track gives -3 and
  // -6, where rounding down would give -4 and -7.
  EXPECT_EQ(column(9), (V{0, 3, 6, 10}));
  EXPECT_EQ(column(13), (V{0, -3, -6, -10}));
  EXPECT_EQ(column(0), (V{1, 1, 1, 1}));
}

TEST_F(Acoustic, ContinuingTrimsTheEndToTheEarliestLastPointInWholePeriods) {
  hook();
  for (int track = 0; track < rvm_tracks::kStandardCount; ++track)
    if (track != Track::AV) put(track, 30, 10);
  put(Track::F0, 40, 20);
  put(Track::AV, 23, 30);  // the earliest last point of the bound tracks
  // 23 is rounded down to 20: four frames from 0.
  EXPECT_EQ(send(0, 100, 1, 1, 0), 1);
  EXPECT_EQ(ctx.frames.size(), 4u);
  // The four frames start at 0, 5, 10 and 15, so output resumes at 20, while target_ms keeps the
  // 100 that was asked for.
  EXPECT_EQ(synth->resume_time, 20);
  EXPECT_EQ(synth->now_ms, 20);
  EXPECT_EQ(synth->target_ms, 100);

  // A trimmed end below the resume point becomes that point: nothing is sent.
  synth->resume_time = 25;
  EXPECT_EQ(send(60, 100, 1, 0, 0), 1);
  EXPECT_EQ(ctx.frames.size(), 4u);
  EXPECT_EQ(synth->resume_time, 25);

  // The next call resumes where the output stopped, whatever its start, and
  // the cursors keep their place: F0 goes on along 10 -> 20 (30..40).
  synth->resume_time = 20;
  ctx.frames.clear();
  // The new points move the earliest last point from 23 to 45, so the frames start at 20, 25, 30,
  // 35 and 40. At 35 F0 is halfway from 10 to 20, hence 15.
  for (int track = 0; track < rvm_tracks::kStandardCount; ++track) put(track, 45, 10);
  put(Track::F0, 60, 20);
  EXPECT_EQ(send(60, 100, 1, 0, 0), 1);
  EXPECT_EQ(column(1), (V{10, 10, 10, 15, 20}));
  EXPECT_EQ(synth->resume_time, 45);
}

TEST_F(Acoustic, AffricateFramesPackBothLevelsWhenTheContextAsksForThem) {
  hook();
  ctx.affricates = 1;
  // A level of 1500 becomes the pair 500 and 498, that is less 1000 and less 1002, while one below
  // 1000, such as 800, stands for both. Each half is interpolated by itself, then packed as 10000
  // + 512 x first + second. Frames come every 5 ms, so af[1] is at 5 and af[7] at 35.
  const int16_t points[][2] = {{0, 1500}, {10, 1300}, {20, 900}, {30, 800}, {40, 1300}};
  for (const auto& p : points) put(Track::AF, p[0], p[1]);
  EXPECT_EQ(send(0, 40), 1);
  const V af = column(8);
  ASSERT_EQ(af.size(), 8u);
  EXPECT_EQ(af[0], 10000 + 512 * 500 + 498);
  EXPECT_EQ(af[1], 10000 + 512 * 400 + 398);  // 1500 -> 1300 halfway
  EXPECT_EQ(af[5], 850);                       // both ends below 1000: plain
  EXPECT_EQ(af[6], 800);
  EXPECT_EQ(af[7], 10000 + 512 * 550 + 549);   // 800 -> 1300: 800..300 and 800..298

  // Unless the context asks, af is the plain sampled value.
  kavro61_array_reset(instance);
  ctx.frames.clear();
  ctx.affricates = 0;
  put(Track::AF, 50, 1500);
  EXPECT_EQ(send(0, 5), 1);
  EXPECT_EQ(column(8), (V{1500}));
}

TEST_F(Acoustic, InterruptionAndRefusalStopTheFrames) {
  hook();
  put(Track::F0, 0, 1000);
  setInterrupt(instance, 1);
  EXPECT_EQ(send(0, 20), 1);
  EXPECT_TRUE(ctx.frames.empty());
  setInterrupt(instance, 0);

  ctx.interrupt_instance = instance;  // interrupted while the first frame is taken
  // An interrupted send answers 1, just like a finished one; only the frame count, one instead of
  // four, tells them apart.
  EXPECT_EQ(send(0, 20), 1);
  EXPECT_EQ(ctx.frames.size(), 1u);
  setInterrupt(instance, 0);
  ctx.interrupt_instance = nullptr;

  ctx.frames.clear();
  ctx.refuse_after = 1;
  // A refusal answers 0, unlike an interrupt. The frame at 5 is refused though already recorded,
  // and those at 10 and 15 are never sent.
  EXPECT_EQ(send(0, 20), 0);
  EXPECT_EQ(ctx.frames.size(), 2u);

  // Without a hook every frame is taken as sent.
  synth->frame_hook = nullptr;
  EXPECT_EQ(send(0, 20), 1);
}

TEST_F(Acoustic, SpansCarryEachChannelsSegmentAndEndAtTheNextPoint) {
  hook();
  ctx.wants_spans = 1;
  put(Track::F0, 0, 1000);
  put(Track::F0, 4, 1400);
  // A span ends one past the nearest segment end: F0's point at 4 gives 5, and these points at 9
  // give 10.
  for (int track = 1; track < rvm_tracks::kStandardCount; ++track) put(track, 9, 1);
  EXPECT_EQ(send(0, 10, 0, 0, 1, 1), 1);
  EXPECT_TRUE(ctx.frames.empty());
  // F0's first segment is 0..0 (t1 = 0): the first span ends at 1.
  ASSERT_EQ(ctx.span_ranges.size(), 3u);
  EXPECT_EQ(ctx.span_ranges[0], std::make_pair(0, 1));
  EXPECT_EQ(ctx.span_ranges[1], std::make_pair(1, 5));
  EXPECT_EQ(ctx.span_ranges[2], std::make_pair(5, 10));
  const std::vector<int32_t>& second = ctx.span_data[1];
  // Each channel has four values: start time, start value, end time, end value. f0 carries its
  // whole segment from 0 to 4 although the span starts at 1, so a receiver has to interpolate from
  // the segment's own times.
  EXPECT_EQ(std::vector<int32_t>(second.begin() + 4, second.begin() + 8), (V{0, 1000, 4, 1400}));  // f0
  // A channel without a track gets a flat segment from the span's start to the end of the whole
  // range, here 10, not to the span's end at 5.
  EXPECT_EQ(std::vector<int32_t>(second.begin(), second.begin() + 4), (V{1, 5, 10, 5}));  // ui: default
  EXPECT_EQ(std::vector<int32_t>(second.begin() + 21 * 4, second.begin() + 22 * 4), (V{1, 5000, 10, 5000}));

  // A refused span stops at once; an interrupt stops spans with 0.
  kavro61_array_reset(instance);
  ctx.span_ranges.clear();
  ctx.refuse_after = 0;
  EXPECT_EQ(send(0, 10, 0, 0, 1, 1), 0);
  EXPECT_EQ(ctx.span_ranges.size(), 1u);
  setInterrupt(instance, 1);
  // refuse_after is still 0, so the unchanged count is what shows that no span reached the hook.
  EXPECT_EQ(send(0, 10, 0, 0, 1, 1), 0);
  EXPECT_EQ(ctx.span_ranges.size(), 1u);
  setInterrupt(instance, 0);
  // At any other frame period the context gets frames.
  ctx.refuse_after = -1;
  EXPECT_EQ(send(0, 10), 1);
  EXPECT_EQ(ctx.frames.size(), 2u);
}

TEST_F(Acoustic, APendingBankClockRestartRestartsAContinuingRange) {
  hook();
  // Past the end of the range sent below, so frames can come only if the resume time is set aside.
  synth->resume_time = 50;
  ctx.restart_pending = 1;
  put(Track::F0, 0, 100);
  EXPECT_EQ(send(0, 10, 1, 0, 1), 1);
  // Restarted: from the call's start, not the resume time, and the clock
  // is told the output does not continue.
  EXPECT_EQ(ctx.frames.size(), 2u);
  EXPECT_EQ(ctx.clock_begins, (V{0}));
  EXPECT_EQ(ctx.restart_pending, 0);
  EXPECT_EQ(send(10, 20, 1, 0, 1), 1);
  EXPECT_EQ(ctx.clock_begins, (V{0, 1}));
}

TEST_F(Acoustic, ResetsAndTheBankRestartSetTheClocks) {
  hook();
  put(Track::F0, 0, 100);
  EXPECT_EQ(send(0, 10), 1);
  // Marks that show what each reset touches: the bank start replaces resume_time but leaves
  // pending_ms alone, while the full reset clears both.
  synth->pending_ms = 7;
  synth->resume_time = 9;
  kavro61_array_bank_begin(instance, 300);
  auto* sampler = static_cast<rvm_array_sampler*>(synth->array_sampler);
  ASSERT_NE(sampler, nullptr);
  EXPECT_EQ(sampler->start, 300);
  EXPECT_EQ(sampler->end, 300);
  EXPECT_EQ(synth->target_ms, 300);
  EXPECT_EQ(synth->now_ms, 300);
  EXPECT_EQ(synth->resume_time, 300);
  EXPECT_EQ(synth->pending_ms, 7);
  // The point put at 0 is gone: the emptied track reports the bank's start as its last offset and
  // has no next value.
  EXPECT_EQ(arrayStreamLastOffset(instance, Track::F0), 300);
  int32_t t, v;
  EXPECT_EQ(arrayStreamNextVal(instance, Track::F0, &t, &v), 0);

  kavro61_array_reset(instance);
  EXPECT_EQ(sampler->start, 0);
  EXPECT_EQ(sampler->end, 0);
  EXPECT_EQ(synth->pending_ms, 0);
  EXPECT_EQ(synth->now_ms + synth->target_ms + synth->resume_time, 0);

  // The synthesizer lets go of its sampler here, so the local pointer must not be read after this.
  dlangCleanup(instance);
  EXPECT_EQ(synth->array_sampler, nullptr);
  EXPECT_EQ(send(0, 5), 1);  // made again
  EXPECT_NE(synth->array_sampler, nullptr);
}

TEST_F(Acoustic, HostPitchIsTakenRelativeToTheBankAndClippedToTimeZero) {
  put(Track::F0, 60, 900);
  put(Track::F0, 80, 1000);   // 20 ms before the start
  put(Track::F0, 100, 0);     // unvoiced: dropped
  put(Track::F0, 120, 1400);
  put(Track::F0, 150, 1300);
  rvm_pitch_list pitch{};
  // The bank's start at 100 becomes time 0, which puts the points at -40, -20, 0, 20 and 50. Only
  // the nearer of the two before 0 is used, joined to the one at 20 across the dropped unvoiced
  // point.
  EXPECT_EQ(kavro61_english_bank_pitch(instance, &pitch, 100, 200), 0);
  ASSERT_EQ(pitch.count, 3);
  // (-20, 1000) .. (20, 1400) at 0: 1000 + (20 / 40) x 400.
  EXPECT_EQ(V(pitch.pairs, pitch.pairs + 6), (V{0, 1200, 20, 1400, 50, 1300}));
  // The caller owns the pairs and gives them back to the arena.
  pvv_arena_free(pitch.pairs);

  rvm_pitch_list none{};
  EXPECT_EQ(kavro61_english_bank_pitch(instance, &none, 100, 100), -1);
  EXPECT_EQ(kavro61_english_bank_pitch(instance, &none, 0, 100), -1);  // the track is used up
  pvv_arena_free(none.pairs);
}

TEST_F(Acoustic, PitchKeepsOneValuePerTimeAndOnlyTheLastPairBeforeTheBank) {
  put(Track::F0, 10, 500);
  put(Track::F0, 20, 600);
  put(Track::F0, 20, 650);  // same time: replaces
  rvm_pitch_list pitch{};
  // Relative to 100 the points lie at -90 and -80, and the later one holds the 650 that replaced
  // 600.
  EXPECT_EQ(kavro61_english_bank_pitch(instance, &pitch, 100, 200), 0);
  // Nothing at time 1 or later: only the last pair, moved to 0.
  ASSERT_EQ(pitch.count, 1);
  EXPECT_EQ(V(pitch.pairs, pitch.pairs + 2), (V{0, 650}));
  pvv_arena_free(pitch.pairs);
}

struct Reported {
  std::vector<std::pair<int32_t, int32_t>> phonemes;
  std::vector<int32_t> words;
};
// Global because the callbacks that fill it are lambdas without captures, as a plain function
// pointer requires. A test has to empty it first, or it sees what an earlier one left.
Reported reported;

// The text starts 4 bytes in, past the two 16-bit fields of the test's Token. strcpy also writes
// the closing zero, so a text as long as size is refused: 4 characters need a size of at least 5.
bool print_token(void*, const void* token, char* buffer, int size) {
  const char* text = static_cast<const char*>(token) + 4;
  if (static_cast<int>(std::strlen(text)) >= size) return false;
  std::strcpy(buffer, text);
  return true;
}

TEST_F(Acoustic, PlacedPhonemesReportFourBytesAndTheTimeInSamples) {
  reported = {};
  registerPhonemeCallback(
      instance, [](int32_t value, int32_t second, void*) { reported.phonemes.emplace_back(value, second); },
      nullptr);
  // With three streams, the tokens on 3 and -1 below answer 1 and report nothing.
  rvm::header(instance)->stream_count = 3;
  rvm::linkbuf_of(instance)->want_phoneme_indices = 1;
  rvm_acoustic::set_token_printer(print_token);

  struct Token {
    int16_t stream;
    int16_t selector;
    char text[12];
  };
  struct Short {
    int16_t type;
    int16_t value;
  };
  const Short time{-4, 100}, rate{-4, 22050};
  Token ae{1, -1, "ae"};
  EXPECT_EQ(placePhoneme(instance, &ae, &time, &rate), 0);
  ASSERT_EQ(reported.phonemes.size(), 1u);
  // Characters are packed from the low byte up: 97 + 101 x 256 = 25953. The time is 100 ms x 22050
  // / 1000 = 2205 samples.
  EXPECT_EQ(reported.phonemes[0].first, 'a' | 'e' << 8);
  EXPECT_EQ(reported.phonemes[0].second, 2205);

  Token five{1, -1, "abcde"};
  Token four{2, -1, "abcd"};
  Token outside{3, -1, "a"};
  Token negative{-1, -1, "a"};
  EXPECT_EQ(placePhonemeText(instance, &five, &time, &rate), 1);
  EXPECT_EQ(placePhoneme(instance, &outside, &time, &rate), 1);
  EXPECT_EQ(placePhoneme(instance, &negative, &time, &rate), 1);
  EXPECT_EQ(reported.phonemes.size(), 1u);
  EXPECT_EQ(placePhoneme(instance, &four, &time, &rate), 0);
  EXPECT_EQ(reported.phonemes.size(), 2u);

  // Without the link buffer's asking nothing is reported, and all is well.
  rvm::linkbuf_of(instance)->want_phoneme_indices = 0;
  // The same five-character token was refused while reporting was on.
  EXPECT_EQ(placePhoneme(instance, &five, &time, &rate), 0);
  EXPECT_EQ(reported.phonemes.size(), 2u);
  // The printer is set without naming an instance, so deleting this one would not remove it.
  rvm_acoustic::set_token_printer(nullptr);
}

TEST_F(Acoustic, WordsGoToTheContextDuringAGenerationAndToTheLinkCallbackOtherwise) {
  reported = {};
  struct Short {
    int16_t type;
    int16_t value;
  };
  const Short word{-4, 6};
  rvm_linkbuf* link = rvm::linkbuf_of(instance);
  // The plus turns the lambda into a function pointer, which reinterpret_cast needs. The generic
  // pointer has to be cast back to this exact signature before the call, since calling through
  // another type is undefined.
  link->word_callback.function = reinterpret_cast<rvm_generic_fn>(+[](int32_t w, void*) -> int32_t {
    reported.words.push_back(w);
    return 0;
  });
  EXPECT_EQ(synthesizingWord(instance, &word), 0);
  EXPECT_EQ(reported.words, (V{6}));
  // Giving the synthesizer a frame hook and context is all that changes between the two calls, and
  // it moves the word to the Context: reported.words stays at one entry.
  hook();
  EXPECT_EQ(synthesizingWord(instance, &word), 0);
  EXPECT_EQ(ctx.words, (V{6}));
  EXPECT_EQ(reported.words, (V{6}));
}

}  // namespace
