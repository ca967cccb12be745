// The synthesizer device layer: the record, the rule call, synthesize, the
// output settings and the delayed synthesis indices.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "Engine/Runtime/acoustic/rvm_acoustic.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/program/rvm_call.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"

namespace {

using Frame = std::array<int32_t, 62>;
using V = std::vector<int32_t>;
using rvm_tracks::Track;

// Results land in one file-wide object because the hooks and callbacks below are plain function
// pointers or lambdas without captures, which can reach globals but no fixture member. SetUp
// empties it, so nothing leaks from one test into the next.
struct Seen {
  std::vector<Frame> frames;
  std::vector<int32_t> hook_values;
  std::vector<std::pair<int32_t, int32_t>> placed;  // index_at: index, time
  std::vector<int32_t> indices;                     // index callback
  std::vector<std::pair<int32_t, int32_t>> durations;
  void* stop_instance = nullptr;  // stopSynthesizing from inside the first frame
};
Seen seen;

// Stands in for the frame consumer. It copies the 62 words out, so the tests don't depend on how
// long the caller's buffer lives, and keeps the hook value beside each frame at the same position
// in a second vector.
int32_t take(void*, const int32_t* frame, int32_t value) {
  Frame f;
  std::memcpy(f.data(), frame, sizeof f);
  seen.frames.push_back(f);
  seen.hook_values.push_back(value);
  // Calls back into the device while synthesize is still running, which is how a stop from inside
  // the output path is exercised.
  if (seen.stop_instance != nullptr) {
    EXPECT_EQ(stopSynthesizing(seen.stop_instance), 1);
  }
  return 1;
}

// The fifth entry is the one these tests need: it notes where an index was placed. The rest stay
// null.
const rvm_generation_hooks kHooks = {
    nullptr, nullptr, nullptr, nullptr,
    [](void*, int32_t index, int32_t time) { seen.placed.emplace_back(index, time); },
    nullptr, nullptr, nullptr,
};

// A rule value as the rule call passes it: a variable record.
struct Value {
  // The tag tells which of the two payload fields counts: -4 goes with the short, -5 with the
  // 32-bit word.
  int16_t type;
  int16_t shortv;
  int32_t word;
};
Value S(int16_t v) { return {-4, v, 0}; }
// The raw word is a real in ten-thousandths, so 153456 stands for 15.3456.
Value R(int32_t raw) { return {-5, 0, raw}; }

class Synth : public ::testing::Test {
 protected:
  // The instance must be made while lang_a is in scope, after the programs are registered and
  // bound. The stream arrays follow, since put and the synthesis read tracks from them.
  void SetUp() override {
    seen = {};
    tst::register_programs();
    rvm_lang_bind_all();
    {
      rvm::LangScope scope(&tst::lang_a);
      instance = rvm_new();
    }
    ASSERT_NE(instance, nullptr);
    ASSERT_EQ(initStreamArrays(instance), 1);
    synth = rvm_synth_layer::synth_of(instance);
    device = rvm_synth_layer::device_of(instance);
    ASSERT_NE(device, nullptr);
    rvm_set_generation_hooks(&kHooks);
  }
  void TearDown() override {
    // The hook table is set globally rather than per instance, so it is taken out again before the
    // instance goes.
    rvm_set_generation_hooks(nullptr);
    rvm_delete(instance);
  }
  void hook() {
    // With a frame hook set, synthesized frames arrive in take. Tests that leave it out check
    // answers and device state instead.
    synth->frame_hook = take;
    synth->hook_context = &seen;
  }
  void put(int track, int32_t time, int16_t value) {
    // Adding a point answers 0 on success, unlike the setters in these tests, which answer 1. The
    // type tag here is -3, with the value passed directly as a short.
    ASSERT_EQ(addStreamArrayPtValTyped(instance, static_cast<int16_t>(track), value, -3, time), 0);
  }
  // The rule call with its values in order; missing trailing arguments are
  // null, as the link call passes them.
  int32_t call(std::vector<Value> args) {
    // The 23 slots start out null, so whatever args doesn't fill stays null. The pointers refer to
    // elements of args, which lives until the call returns.
    const void* p[23] = {};
    for (std::size_t i = 0; i < args.size() && i < 23; ++i) p[i] = &args[i];
    return callSynthesizeArray(instance, 0, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10],
                               p[11], p[12], p[13], p[14], p[15], p[16], p[17], p[18], p[19], p[20], p[21],
                               p[22]);
  }
  // start, end, min, fourth, rate, periods, four format values, hook value.
  std::vector<Value> head(int16_t start, int16_t end, int16_t rate = 11025, int16_t min = 0) {
    // Twelve values, with the hook value last at index 11. Of the 23 slots, 11 remain: room for
    // five parameter and value pairs and the closing 0.
    return {S(start), S(end), S(min), S(0), S(rate), S(5), S(5), S(1), S(2), S(3), S(4), S(0)};
  }
  rvm_synth_call plain(int32_t start, int32_t end, int32_t rate = 11025) {
    // Zeroing first leaves the minimum duration at 0, so output stops when the span is done unless
    // a test sets a minimum.
    rvm_synth_call c{};
    c.mode = rvm_synth_layer::kArrayMode;
    c.start_ms = start;
    c.end_ms = end;
    c.rate = rate;
    return c;
  }

  void* instance = nullptr;
  rvm_synth* synth = nullptr;
  rvm_synth_device* device = nullptr;
};

TEST_F(Synth, ANewRecordCarriesItsCreationValues) {
  EXPECT_EQ(synth->needs_binding, 1);
  EXPECT_EQ(synth->marker, 255);
  EXPECT_STREQ(synth->output_type, "wav");
  EXPECT_STREQ(synth->output_name, "audio.cdv");
  EXPECT_EQ(device->sleep_cycle, -1);
  EXPECT_EQ(streamArrayCount(instance), 28);
  EXPECT_EQ(initStreamArrays(instance), 1) << "made once; a second call keeps them";
  EXPECT_EQ(streamArrayCount(instance), 28);
  EXPECT_EQ(DEFAULT_FRAME.v[0], 5);
  EXPECT_EQ(DEFAULT_FRAME.v[3], 50);
  EXPECT_EQ(DEFAULT_FRAME.v[27], 280);
  EXPECT_EQ(DEFAULT_FRAME.v[51], 1500);
  EXPECT_EQ(DEFAULT_FRAME.v[61], 0);
}

TEST_F(Synth, KlattSynthFramePassesTheFrameToTheHookOrAnswersOne) {
  const Frame f{};
  // With no hook set the frame goes nowhere and the answer is a plain 1.
  EXPECT_EQ(klattSynthFrame(instance, f.data()), 1);
  EXPECT_TRUE(seen.frames.empty());
  // The hook's own answer is handed back: context 40 plus hook value 2 gives 42.
  synth->frame_hook = [](void* ctx, const int32_t*, int32_t value) -> int32_t {
    return *static_cast<int*>(ctx) + value;
  };
  int base = 40;
  synth->hook_context = &base;
  synth->hook_value = 2;
  EXPECT_EQ(klattSynthFrame(instance, f.data()), 42);
}

TEST_F(Synth, NativeRateAndWideband) {
  // The cases include both ends of the accepted range, 8000 and 44100, and values outside it. 0 is
  // accepted as well and means no native rate.
  const struct {
    int32_t rate;
    int32_t answer;
  } cases[] = {{48000, 0}, {44100, 1}, {0, 1}, {8000, 1}, {7999, 0}, {-1, 0}};
  for (const auto& c : cases) EXPECT_EQ(setNativeSampleRate(instance, c.rate), c.answer) << c.rate;
  // The refused 7999 and -1 came after 8000 and left it in place.
  EXPECT_EQ(synth->native_rate, 8000);
  EXPECT_EQ(setNativeSampleRate(nullptr, 8000), 0);

  put(Track::F0, 0, 1000);
  // Clearing the native rate lets the wideband setting decide. Otherwise the 8000 from the loop
  // would still be in force.
  EXPECT_EQ(setNativeSampleRate(instance, 0), 1);
  EXPECT_EQ(setWidebandSynthesis(instance, 7), 1);
  // Any nonzero switch such as the 7 above is stored as 1.
  EXPECT_EQ(synth->wideband, 1);
  rvm_synth_call c = plain(0, 10);
  EXPECT_NE(synthesize(instance, &c, DEFAULT_FRAME.v), 0);
  // The call asks for 11025, and wideband turns that into 22050 both for index timing and in the
  // format block.
  EXPECT_EQ(synth->index_rate, 22050);
  EXPECT_EQ(static_cast<rvm_synth_format*>(synth->format)->rate, 22050);

  // A native rate wins over the call's.
  EXPECT_EQ(setNativeSampleRate(instance, 16000), 1);
  EXPECT_NE(synthesize(instance, &c, DEFAULT_FRAME.v), 0);
  EXPECT_EQ(synth->index_rate, 16000);
}

TEST_F(Synth, TheRuleCallOverridesDefaultChannelsByNumberFromOne) {
  hook();
  put(Track::F0, 0, 1200);
  // Bound once, then with av left to the default frame, so that the
  // override shows in the frames.
  auto* binding = static_cast<rvm_binding*>(synth->binding);
  ASSERT_EQ(assignParameters(instance, rvm_synth_layer::kArrayMode, binding), 1);
  // Marks the binding as done, so that the rule call doesn't bind again and undo the change to
  // channel 2 below.
  synth->needs_binding = 0;
  // Channels count from 0 and parameters from 1, so channel 2 is parameter 3. With -1 it has no
  // track.
  binding->channel[2] = -1;
  std::vector<Value> args = head(0, 12);
  args[11] = R(153456);  // hook value 15.3456 -> 1535
  // Parameter 3 (av) = 50, then 22 (f6) = 4000, then the end.
  for (Value v : {S(3), S(50), S(22), S(4000), S(0)}) args.push_back(v);
  // The rule call answers 0 for success and 1 for failure, the reverse of synthesize, where 0 is
  // the refusal.
  EXPECT_EQ(call(args), 0);
  // Frames step by 5 ms, so 0..12 gives frames at 0, 5 and 10, the last one cut short.
  ASSERT_EQ(seen.frames.size(), 3u);
  for (const Frame& f : seen.frames) {
    EXPECT_EQ(f[2], 50);
    EXPECT_EQ(f[21], 4000);
    EXPECT_EQ(f[1], 1200);  // a bound channel comes from its track
  }
  EXPECT_EQ(seen.frames[2][0], 3);
  EXPECT_EQ(seen.hook_values, (V{1535, 1535, 1535}));
  EXPECT_EQ(device->playing, 0) << "without a minimum duration the output stops";
  EXPECT_EQ(device->synthesizing, 0);

  // A negative parameter number fails the call; so does one beyond the frame.
  std::vector<Value> bad = head(12, 24);
  bad.push_back(S(-1));
  EXPECT_EQ(call(bad), 1);
  // A frame has 62 values, so 62 is the highest parameter number and 63 is the first one past the
  // end.
  bad.back() = S(63);
  EXPECT_EQ(call(bad), 1);
  // A real time reads as whole milliseconds.
  std::vector<Value> reals = head(0, 0);
  // 120000 reads as 12 ms, and 229999, which is 22.9999, is cut to 22 rather than rounded to 23.
  // The span of 10 ms then gives two frames.
  reals[0] = R(120000);
  reals[1] = R(229999);
  reals.push_back(S(0));
  // The calls above may have left frames behind, and the count below must cover this call alone.
  seen.frames.clear();
  EXPECT_EQ(call(reals), 0);
  EXPECT_EQ(seen.frames.size(), 2u);  // 12..22
}

TEST_F(Synth, SynthesizeRefusesEmptyRangesAndACallWithoutAnyRate) {
  // An empty or reversed range without a minimum duration gives no output, and the device must not
  // be left marked as playing.
  rvm_synth_call c = plain(10, 10);
  EXPECT_EQ(synthesize(instance, &c, DEFAULT_FRAME.v), 0);
  c = plain(10, 5);
  EXPECT_EQ(synthesize(instance, &c, DEFAULT_FRAME.v), 0);
  EXPECT_EQ(device->playing, 0);
  c = plain(0, 10, 0);
  EXPECT_EQ(synthesize(instance, &c, DEFAULT_FRAME.v), 0) << "no rate yet";
  c = plain(0, 10, 11025);
  EXPECT_NE(synthesize(instance, &c, DEFAULT_FRAME.v), 0);
  // The first accepted call binds the tracks to the channels itself.
  EXPECT_EQ(synth->needs_binding, 0);
  c = plain(0, 10, 0);
  // A call without a rate is accepted once an earlier call has filled in the format block, even
  // though the block's rate then becomes 0.
  EXPECT_NE(synthesize(instance, &c, DEFAULT_FRAME.v), 0) << "the block had a rate";
  EXPECT_EQ(static_cast<rvm_synth_format*>(synth->format)->rate, 0);
  // A zero span with a minimum duration is output, and keeps playing.
  c = plain(10, 10, 11025);
  c.min_duration_ms = 30;
  EXPECT_NE(synthesize(instance, &c, DEFAULT_FRAME.v), 0);
  EXPECT_EQ(device->playing, 1);
  // The span is zero, so the whole 30 ms minimum is still owed.
  EXPECT_EQ(device->remaining_ms, 30);
  EXPECT_EQ(synthDevicePlaying(instance), 1);
  EXPECT_EQ(stopSynthesizing(instance), 1);
  EXPECT_EQ(device->playing, 0);
  EXPECT_EQ(device->remaining_ms, 0);
  // A stop answers 1 when it ended something and 0 when the device was already idle.
  EXPECT_EQ(stopSynthesizing(instance), 0);
}

TEST_F(Synth, TheDurationCallbackHearsSamplesWhenASampleCallbackIsSet) {
  EXPECT_EQ(setSynthToCallback(instance, [](const int16_t*, int32_t, void*) -> int32_t { return 0; }, nullptr), 1);
  EXPECT_EQ(setSynthDurationCallback(
                instance, [](int32_t a, int32_t b, void*) { seen.durations.emplace_back(a, b); }, nullptr),
            1);
  rvm_synth_call c = plain(0, 20, 11025);
  c.min_duration_ms = 40;
  c.fourth_ms = 100;
  EXPECT_NE(synthesize(instance, &c, DEFAULT_FRAME.v), 0);
  ASSERT_EQ(seen.durations.size(), 1u);
  // At 11025 samples a second, the 40 ms minimum is 441 samples, and the fourth value of 100 ms is
  // 1102.5, cut to 1102.
  EXPECT_EQ(seen.durations[0], std::make_pair(441, 1102));
  // 40 ms minimum less the 20 ms span.
  EXPECT_EQ(device->remaining_ms, 20) << "what the minimum leaves beyond the span";
}

TEST_F(Synth, StoppingWhileSynthesizingInterruptsTheOutput) {
  hook();
  put(Track::F0, 0, 1000);
  seen.stop_instance = instance;
  rvm_synth_call c = plain(0, 50);
  EXPECT_NE(synthesize(instance, &c, DEFAULT_FRAME.v), 0);
  // The span of 50 ms would give ten frames. The stop made from within the first one prevents the
  // other nine, yet synthesize still answers nonzero, so the interruption has to be read from
  // checkInterrupt.
  EXPECT_EQ(seen.frames.size(), 1u);
  EXPECT_EQ(checkInterrupt(instance), 1);
}

TEST_F(Synth, LazyWriteFlushesWhatIsPendingBeforeNewSettings) {
  hook();
  EXPECT_EQ(turnLazyWriteOn(instance), 1);
  // Every standard track gets the same points, so all of them end at 13 and that one time sets the
  // limit.
  for (int track = 0; track < rvm_tracks::kStandardCount; ++track) put(track, 0, 100);
  for (int track = 0; track < rvm_tracks::kStandardCount; ++track) put(track, 13, 100);
  rvm_synth_call c = plain(0, 30);
  c.min_duration_ms = 1;  // keeps playing
  // Continuing output trims to the tracks' last point: 0..10.
  EXPECT_NE(synthesize(instance, &c, DEFAULT_FRAME.v), 0);
  // The tracks end at 13, and the last whole 5 ms step before that is 10. Frames go out for 0 and
  // 5, and the rest waits for more points or a flush.
  EXPECT_EQ(seen.frames.size(), 2u);
  EXPECT_EQ(synth->resume_time, 10);

  // New default frame: the pending 10..15 goes out first with the old one,
  // then the new range from the resume point.
  for (int track = 0; track < rvm_tracks::kStandardCount; ++track) put(track, 25, 100);
  // A single differing value is enough to count as new settings. Slot 21 is 5000 in the default
  // frame, so each later frame shows which settings it was made with.
  kavro_klatt_frame changed = DEFAULT_FRAME;
  changed.v[21] = 4444;
  c = plain(15, 40);
  c.min_duration_ms = 1;
  EXPECT_NE(synthesize(instance, &c, changed.v), 0);
  ASSERT_EQ(seen.frames.size(), 5u);
  EXPECT_EQ(seen.frames[2][21], 5000);  // 10..15, flushed
  EXPECT_EQ(seen.frames[3][21], 4444);  // 15..25 under the new frame
  EXPECT_EQ(seen.frames[4][21], 4444);
  EXPECT_EQ(synth->resume_time, 25);
  EXPECT_EQ(static_cast<rvm_synth_format*>(synth->format)->last_frame[21], 4444);
}

TEST_F(Synth, IndicesAreQueuedInSamplesWithoutAHookAndPlacedWithOne) {
  EXPECT_EQ(registerSynthIndexCallback(instance, [](int32_t i, void*) { seen.indices.push_back(i); }, nullptr), 1);
  // The clock fields are set by hand, so the queue can be tested without running a synthesis.
  synth->index_rate = 11025;
  synth->now_ms = 0;
  synth->pending_ms = 0;
  synth->target_ms = 40;
  EXPECT_EQ(insertDelayedSynthIndex(instance, 7), 1);
  ASSERT_EQ(device->queue_count, 1);
  // The offset is in samples: 40 ms ahead at 11025 is 441. Queue links are arena references, so
  // pvv::at must turn them into pointers.
  EXPECT_EQ(static_cast<rvm_index_node*>(pvv::at(device->queue_head))->offset, 441);
  EXPECT_EQ(synth->pending_ms, 40);
  // The flush answers 0 because nobody takes the samples, but it empties the queue all the same.
  EXPECT_EQ(flushDelayedSynthQueue(instance), 0) << "no sample callback";
  EXPECT_EQ(device->queue_count, 0);
  // Caught up and without a sample callback: nowhere to deliver.
  synth->now_ms = 40;
  EXPECT_EQ(insertDelayedSynthIndex(instance, 8), 0);

  synth->target_ms = 60;
  EXPECT_EQ(insertDelayedSynthIndex(instance, 9), 1);
  // Still ahead of the output: queued right behind the one before.
  EXPECT_EQ(insertDelayedSynthIndex(instance, 10), 1);
  // Offsets are counted from the previous index, not from now. Index 9 already moved the pending
  // time to 60, and 10 has the same target, so the distance is 0.
  EXPECT_EQ(static_cast<rvm_index_node*>(pvv::at(device->queue_tail))->offset, 0);
  // Caught up while those two wait: behind them, not ahead of them.
  synth->now_ms = 60;
  EXPECT_EQ(insertDelayedSynthIndex(instance, 20), 1);
  EXPECT_EQ(device->queue_count, 3);
  setSynthToCallback(instance, [](const int16_t*, int32_t, void*) -> int32_t { return 0; }, nullptr);
  // Once a sample callback is set, the flush delivers the waiting indices in the order they were
  // inserted.
  EXPECT_EQ(flushDelayedSynthQueue(instance), 1);
  EXPECT_EQ(seen.indices, (V{9, 10, 20}));
  // Caught up with nothing queued: delivered at once.
  EXPECT_EQ(insertDelayedSynthIndex(instance, 11), 1);
  EXPECT_EQ(seen.indices, (V{9, 10, 20, 11}));

  // During a generation the context places it at the target time.
  hook();
  // The hook is called with the absolute target in milliseconds, not a sample offset, and the
  // index callback hears 12 too.
  synth->target_ms = 90;
  EXPECT_EQ(insertDelayedSynthIndex(instance, 12), 1);
  ASSERT_EQ(seen.placed.size(), 1u);
  EXPECT_EQ(seen.placed[0], std::make_pair(12, 90));
  EXPECT_EQ(synth->pending_ms, 90);
  EXPECT_EQ(seen.indices, (V{9, 10, 20, 11, 12}));

  // Without the frame hook, indices are queued again. 200 lies ahead of now at 60, so 13 waits
  // until the reset empties the queue and clears its head.
  synth->frame_hook = nullptr;
  synth->target_ms = 200;
  EXPECT_EQ(insertDelayedSynthIndex(instance, 13), 1);
  EXPECT_EQ(resetDelayedSynthQueue(instance), 1);
  EXPECT_EQ(device->queue_count, 0);
  EXPECT_EQ(device->queue_head, 0u);
}

TEST_F(Synth, PhonemesGoToTheirCallbackOrBecomeIndices) {
  synth->index_rate = 11025;
  synth->target_ms = 10;
  EXPECT_EQ(insertPhoneme(instance, 5, 99), 1);
  // With no phoneme callback registered, the phoneme waits in the same queue as the indices, as
  // its target of 10 ms is still ahead.
  EXPECT_EQ(device->queue_count, 1);
  registerPhonemeCallback(instance, [](int32_t v, int32_t s, void*) { seen.placed.emplace_back(v, s); }, nullptr);
  EXPECT_EQ(insertPhoneme(instance, 6, 99), 1);
  EXPECT_EQ(seen.placed, (std::vector<std::pair<int32_t, int32_t>>{{6, 99}}));
}

TEST_F(Synth, OutputFileAndCallbackAreRefusedWhilePlaying) {
  EXPECT_EQ(setSynthToNamedFile(instance, "out.wav"), 1);
  EXPECT_STREQ(device->output_file, "out.wav");
  // An empty name clears the file setting, leaving a null pointer rather than an empty string.
  EXPECT_EQ(setSynthToNamedFile(instance, ""), 1);
  EXPECT_EQ(device->output_file, nullptr);
  EXPECT_EQ(setSynthToNamedFile(instance, "again"), 1);
  // File and callback exclude each other: setting a callback drops the file name, even when the
  // function is null and just the user pointer is given.
  EXPECT_EQ(setSynthToCallback(instance, nullptr, &seen), 1);
  EXPECT_EQ(device->output_file, nullptr);
  EXPECT_EQ(device->sample_user, &seen);
  // The flag is set by hand to imitate running output. Both setters must then refuse and leave the
  // earlier user pointer alone. It is cleared again before teardown.
  device->playing = 1;
  EXPECT_EQ(setSynthToNamedFile(instance, "x"), 0);
  EXPECT_EQ(setSynthToCallback(instance, nullptr, nullptr), 0);
  EXPECT_EQ(device->sample_user, &seen);
  device->playing = 0;
  EXPECT_EQ(pcm_setup(), 1);
}

// The rule call reached through a link table, as a program makes it.
TEST_F(Synth, TheRuleCallWorksThroughALinkEntry) {
  hook();
  put(Track::F0, 0, 1000);
  constexpr rvm_link_fn entry = rvm::link_entry<&callSynthesizeArray>();
  constexpr int32_t mask = rvm::argmask<&callSynthesizeArray>();
  // The instance, the ignored word and 23 values make 25.
  static_assert(rvm::arity<&callSynthesizeArray>() == 25);
  std::vector<Value> args = head(0, 10);
  args.push_back(S(0));
  std::vector<Value*> cells;
  for (Value v : args) {
    // The staged words are 32 bits wide and hold arena references, so the values must live in the
    // arena and not on the stack. The test owns these cells and frees them after the call.
    auto* cell = static_cast<Value*>(pvv_arena_alloc(sizeof(Value)));
    *cell = v;
    cells.push_back(cell);
  }
  // Staged last first: the instance, the ignored word, then the values.
  std::vector<uint32_t> words;
  for (auto it = cells.rbegin(); it != cells.rend(); ++it) words.push_back(pvv::ref(*it));
  words.push_back(0);
  words.push_back(pvv::ref(instance));
  // Thirteen values and two leading arguments make 15 staged words for an arity of 25. The call
  // still succeeds with the other ten left out.
  EXPECT_EQ(rvm::call_entry(entry, mask, words.data(), static_cast<int32_t>(words.size()), 25), 0);
  EXPECT_EQ(seen.frames.size(), 2u);
  for (Value* c : cells) pvv_arena_free(c);
}

}  // namespace
