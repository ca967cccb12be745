// The synthesizer device layer.
#include "Engine/Runtime/acoustic/rvm_synth.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <ctime>

#include "Engine/Runtime/acoustic/rvm_acoustic.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/rvm_heap.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_start.h"

using rvm_synth_layer::kChannels;

extern "C" {

// Runs acoustic synthesis for one instance and holds the settings and callbacks it depends on. The
// synthesizer record is reached through the instance header and owns three parts: a device record,
// a channel binding and a format block. The setters fill these, and callSynthesizeArray turns
// typed rule values into a plain call for synthesize. That binds the channels when needed, works
// out range and rate, and passes the range to the array or stream sender. Frames come back through
// klattSynthFrame to the frame hook. Index marks either go straight to the generation context or
// wait in a queue until they are flushed.
const char* const parmNames[kChannels + 1] = {
    "ui",  "f0",  "av",  "oq",  "tl",  "fl",  "di",  "ah",  "af",  "f1",  "b1",  "df1", "db1",
    "f2",  "b2",  "f3",  "b3",  "f4",  "b4",  "f5",  "b5",  "f6",  "b6",  "f7",  "b7",  "f8",
    "b8",  "fnp", "bnp", "fnz", "bnz", "ftp", "btp", "ftz", "btz", "a1f", "a2f", "a3f", "a4f",
    "a5f", "a6f", "a7f", "a8f", "ab",  "b1f", "b2f", "b3f", "b4f", "b5f", "b6f", "b7f", "b8f",
    "anv", "a1v", "a2v", "a3v", "a4v", "a5v", "a6v", "a7v", "a8v", "atv", "ms"};

// Values stand in the order of parmNames, and callSynthesizeArray overrides them by position, so a
// change to one table needs the same change in the other. A value left out would shift the ones
// behind it and leave the last at 0 without a compile error.
const kavro_klatt_frame DEFAULT_FRAME = {{
    5,    1000, 60,   50,   0,    0,    0,    0,    0,     // ui f0 av oq tl fl di ah af
    500,  60,   0,    0,                                   // f1 b1 df1 db1
    1500, 90,   2500, 150,  3250, 200,  3700, 200,         // f2 b2 .. f5 b5
    5000, 500,  6300, 500,  7500, 600,                     // f6 b6 .. f8 b8
    280,  90,   280,  90,   250,  90,   250,  90,          // fnp bnp fnz bnz ftp btp ftz btz
    0,    0,    0,    0,    0,    0,    0,    0,    0,     // a1f .. a8f ab
    80,   200,  350,  1000, 800,  1000, 1500, 1500,        // b1f .. b8f
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0  // anv a1v .. a8v atv
}};

}  // extern "C"

namespace {

const rvm_generation_hooks kNoHooks = {};
// Points at a table at all times, at first the empty one, so readers can dereference it without a
// null test. The single entries can still be null and are tested before use.
std::atomic<const rvm_generation_hooks*> g_hooks{&kNoHooks};

int32_t error_ignore(void*) { return 0; }

// A rule value read as the device layer reads its arguments: a real (tag
// -5, value x 10000 at byte 4) as its whole part, a 32-bit integer (-3) by
// its low 16 bits as a conversion to 16 bits gives them, anything else as
// the 16-bit integer at byte 2. A missing argument reads 0.
int32_t read_value(const void* value) {
  if (value == nullptr) return 0;
  const auto* p = static_cast<const unsigned char*>(value);
  const int16_t tag = pvv::load<int16_t>(p);
  // The division cuts toward zero: 12.9 is stored as 129000 and reads 12, and -0.5 is stored as
  // -5000 and reads 0.
  if (tag == rvm::kTagReal) return pvv::load<int32_t>(p + 4) / 10000;
  // An integer outside the 16-bit range wraps: 70000 reads as 70000 - 65536 = 4464.
  if (tag == rvm::kTagInteger) return static_cast<int16_t>(pvv::load<int32_t>(p + 4));
  return pvv::load<int16_t>(p + 2);
}

// The hook value: a real as x 100, rounded.
int32_t read_hook_value(const void* value) {
  if (value == nullptr) return 0;
  const auto* p = static_cast<const unsigned char*>(value);
  // For example 1.2345 is stored as 12345, and (1234500 + 5000) / 10000 gives 123. The product is
  // formed in 64 bits because a large real times 100 does not fit in 32. Values with other tags
  // are passed on unscaled.
  if (pvv::load<int16_t>(p) == rvm::kTagReal)
    return static_cast<int32_t>((static_cast<int64_t>(pvv::load<int32_t>(p + 4)) * 100 + 5000) / 10000);
  return read_value(value);
}

rvm_binding* binding_of(rvm_synth* s) { return static_cast<rvm_binding*>(s->binding); }
rvm_synth_format* format_of(rvm_synth* s) { return static_cast<rvm_synth_format*>(s->format); }

// Leaves last_hook_value and last_frame alone. synthesize relies on this: after a rewrite it still
// needs the previous default frame to hand out pending output.
void write_format(rvm_synth_format* f, int32_t rate, int32_t period, const int32_t* values) {
  f->hundred = 100;
  f->rate = rate;
  f->width = 16;
  f->period = period;
  f->eight = 8;
  f->one = 1;
  f->zero_a = 0;
  std::memcpy(f->values, values, sizeof f->values);
  f->zero_b = 0;
  f->error_ignore = error_ignore;
  f->two = 2;
  std::memset(f->zeros, 0, sizeof f->zeros);
}

// Leaves remaining_ms and synthesizing to the callers: both set remaining_ms to 0 themselves, and
// synthesizing is cleared by finish in synthesize.
void mark_stopped(rvm_synth_device* d) {
  d->started = 0;
  d->stop_ticks = static_cast<int64_t>(std::clock());
  d->playing = 0;
}

// Rounds down: 22050 Hz and 5 ms give 110 samples, not 110.25. The 64-bit product matters for long
// times, since 44100 x 60000 is already beyond 32 bits.
int32_t samples_of(int32_t rate, int32_t ms) {
  return static_cast<int32_t>(static_cast<int64_t>(rate) * ms / 1000);
}

// Delivers an index now: at now_ms through the context when a generation
// runs, and to the index callback.
void deliver(rvm_synth* s, rvm_synth_device* d, int32_t index) {
  if (s->frame_hook != nullptr) {
    const rvm_generation_hooks& hooks = rvm_synth_layer::hooks();
    if (hooks.index_at != nullptr) hooks.index_at(s->hook_context, index, s->now_ms);
  }
  if (d->index_callback != nullptr) d->index_callback(index, d->index_user);
}

// Drops the queued indices without delivering them. Nodes are linked by arena offsets, with 0 as
// the end, and next must be read before the node is freed.
void free_queue(rvm_synth_device* d) {
  pvv::offset_t node = d->queue_head;
  while (node != 0) {
    auto* n = static_cast<rvm_index_node*>(pvv::at(node));
    node = n->next;
    pvv_arena_free(n);
  }
  d->queue_head = d->queue_tail = 0;
  d->queue_count = 0;
}

}  // namespace

namespace rvm_synth_layer {

// The acquire load pairs with the release store in rvm_set_generation_hooks, so a thread that sees
// a new table also sees what was written into it before it was installed.
const rvm_generation_hooks& hooks() { return *g_hooks.load(std::memory_order_acquire); }

rvm_synth* synth_of(void* instance) {
  if (instance == nullptr) return nullptr;
  return rvm::record_at<rvm_synth>(rvm::header(instance)->device);
}

// Null means either no record or a record whose parts are not made or already freed. The entry
// points below test for it before they touch the device.
rvm_synth_device* device_of(void* instance) {
  rvm_synth* s = synth_of(instance);
  return s == nullptr ? nullptr : static_cast<rvm_synth_device*>(s->device);
}

}  // namespace rvm_synth_layer

using rvm_synth_layer::device_of;
using rvm_synth_layer::synth_of;

extern "C" {

void rvm_set_generation_hooks(const rvm_generation_hooks* hooks) {
  g_hooks.store(hooks != nullptr ? hooks : &kNoHooks, std::memory_order_release);
}

int32_t klattSynthFrame(void* instance, const int32_t* frame) {
  rvm_synth* s = synth_of(instance);
  if (s == nullptr || s->frame_hook == nullptr) return 1;
  // hook_value is the one synthesize stored in the record before it sent the range.
  return s->frame_hook(s->hook_context, frame, s->hook_value);
}

// Writes the mode and resets the time stream before searching, so the old binding is gone even
// when 0 is returned. The two modes mark an unfed channel differently: kNoChartStream in stream
// mode, -1 in array mode.
int32_t assignParameters(void* instance, int32_t mode, rvm_binding* binding) {
  if (binding == nullptr) return 0;
  binding->mode = mode;
  binding->time_stream = -1;
  if (mode != rvm_synth_layer::kArrayMode) {
    // The mark also tells the search below that a channel is still free, so the first stream of a
    // name wins and later ones of the same name are passed over.
    for (int i = 0; i < kChannels; ++i) binding->channel[i] = rvm_synth_layer::kNoChartStream;
    const int n = instance != nullptr ? rvm::streams(instance) : 0;
    for (int s = 0; s < n; ++s) {
      const rvm_stream_decl* d = rvm::stream_decl(s);
      if (d->name == nullptr) continue;
      // The time stream is taken by name alone, before the type test, and the first match is kept.
      if (binding->time_stream < 0 && rvm_tracks::same_name(d->name, parmNames[kChannels])) {
        binding->time_stream = s;
        continue;
      }
      // Only a number can feed a channel: enumerated values and sync-mark
      // pointers are no parameter values.
      const int16_t type = d->field_count > 0 ? d->fields[0].type : rvm::kTypeEnum8;
      if (type != rvm::kTypeShort && type != rvm::kTypeInt && type != rvm::kTypeReal) continue;
      for (int i = 0; i < kChannels; ++i)
        if (binding->channel[i] == rvm_synth_layer::kNoChartStream && rvm_tracks::same_name(d->name, parmNames[i]))
          binding->channel[i] = s;
    }
    // Parameter streams are optional here, but without a time stream synthesize could not turn
    // chart marks into a range.
    return binding->time_stream >= 0 ? 1 : 0;
  }
  int found = 0;
  for (int i = 0; i < kChannels; ++i) {
    binding->channel[i] = arrayStreamFind(instance, parmNames[i]);
    if (binding->channel[i] != -1) ++found;
  }
  return found > 0 ? 1 : 0;
}

// Returns the sender's answer, or 0 when the call ends early. Needs a record with all its parts.
// The order matters: binding comes before chart times, because these need the time stream, and the
// rate is settled before the format block is compared.
int32_t synthesize(void* instance, const rvm_synth_call* call, const int32_t* default_frame) {
  rvm_synth* s = synth_of(instance);
  rvm_synth_device* d = device_of(instance);
  if (s == nullptr || d == nullptr || call == nullptr || default_frame == nullptr) return 0;
  rvm_binding* binding = binding_of(s);
  rvm_synth_format* format = format_of(s);
  if (binding == nullptr || format == nullptr) return 0;

  s->hook_value = call->hook_value;
  // While this is set, stopSynthesizing only raises an interrupt and leaves the device state to
  // this method. Each return from here on goes through finish, which clears it; a return that
  // skipped finish would leave later stops waiting on a run that is over.
  d->synthesizing = 1;
  auto finish = [d](int32_t r) {
    d->synthesizing = 0;
    return r;
  };

  // The flag is cleared only once a binding succeeded, so that an instance
  // whose tracks appear later still gets bound.
  if (s->needs_binding != 0 || binding->mode != call->mode) {
    if (assignParameters(instance, call->mode, binding) == 0) return finish(0);
    s->needs_binding = 0;
  }

  // A call with a minimum duration leaves playing set at its end, so a non-zero value here means
  // that this call continues an earlier one. It is read before the flag is overwritten because the
  // sender and the lazy write below depend on it.
  const int32_t was_playing = d->playing;
  d->playing = 1;

  const bool streams = call->mode != rvm_synth_layer::kArrayMode;
  int32_t start = call->start_ms;
  int32_t end = call->end_ms;
  if (streams) {
    // The range is a stretch of the chart, timed by its time stream.
    const rvm_chart_state* chart = rvm::chart(instance);
    if (chart == nullptr || chart->initialised == 0) {
      d->playing = 0;
      return finish(0);
    }
    const uint32_t from = call->from_mark != 0 ? call->from_mark : chart->start_mark;
    const uint32_t to = call->to_mark != 0 ? call->to_mark : chart->end_mark;
    if (!rvm_acoustic::chart_time(instance, from, binding->time_stream, &start) ||
        !rvm_acoustic::chart_time(instance, to, binding->time_stream, &end)) {
      d->playing = 0;
      return finish(0);
    }
  }
  const auto send = streams ? sendStreamParameters : sendArrayParameters;
  // Times are reals of the rules, 32-bit words of 1/10000 ms: a sentence
  // longer than 214748 ms wraps them to about -214748 ms. What lies beyond
  // cannot be placed on the output clock; it is skipped, and said so, so
  // that the request that lost it fails instead of reporting success. A
  // time far below 0 is such a wrap; once one was met, every negative time
  // is. (A phone that runs a few ms backwards, which odd phonetic input
  // can make, is no wrap: its range is only skipped.)
  constexpr int32_t kWrapped = -(INT32_MAX / rvm::kRealScale / 2);
  // With 10000 units to the ms the limit is -107374 ms. A time of 214749 ms wraps to about -214747
  // and is caught at once. A time of -50 ms passes here as long as time_overflow is 0, but is
  // refused once it is set.
  if (start < kWrapped || end < kWrapped || (s->time_overflow != 0 && (start < 0 || end < 0))) {
    s->time_overflow = 1;
    d->playing = 0;
    return finish(0);
  }
  const int32_t span = end - start;
  // An empty range is let through only with a minimum duration: start and end both 400 with a
  // minimum of 50 ms go on, while the same range with a minimum of 0 returns 0.
  if (span < 0 || (span == 0 && call->min_duration_ms == 0)) {
    d->playing = 0;
    return finish(0);
  }

  // The native rate, when set, takes precedence over the rate of the call.
  int32_t rate = s->native_rate != 0 ? s->native_rate : call->rate;
  // Only a rate of exactly 11025 is doubled; others ignore the wide-band switch.
  const bool doubled = rate == 11025 && s->wideband != 0;
  if (doubled) rate = 22050;
  // insertDelayedSynthIndex turns ms into samples with this rate, so it must be the final one,
  // after any doubling.
  s->index_rate = rate;
  const int32_t stored_period = call->stored_period != 0 ? call->stored_period : rvm_synth_layer::kDefaultPeriod;
  const int32_t output_period = call->output_period != 0 ? call->output_period : rvm_synth_layer::kDefaultPeriod;
  bool rewritten = false;
  // make_parts starts the block with rate 0, so a first call without any rate ends here.
  if (rate == 0 && format->rate == 0) {
    d->playing = 0;
    return finish(0);
  }
  // A doubled rate counts as a change on each call, even when the block already holds the same
  // settings.
  if (doubled || rate != format->rate || stored_period != format->period ||
      std::memcmp(call->values, format->values, sizeof format->values) != 0) {
    write_format(format, rate, stored_period, call->values);
    rewritten = true;
  }

  if (d->lazy_write != 0) {
    // Output can only be pending from a call that left the device playing. The flush sends the
    // empty range start to start with the previous default frame.
    if (was_playing != 0 &&
        (rewritten || call->hook_value != format->last_hook_value ||
         std::memcmp(default_frame, format->last_frame, sizeof format->last_frame) != 0)) {
      // What is pending was written for the old settings: hand it out
      // before the new ones take over.
      if (send(instance, start, start, 1, 0, 1, 0, output_period, &binding->mode, format->last_frame) == 0)
        return finish(0);
    }
    // Must follow the flush, which still reads the old last_frame.
    format->last_hook_value = call->hook_value;
    std::memcpy(format->last_frame, default_frame, sizeof format->last_frame);
  }

  d->started = 1;
  if (call->min_duration_ms != 0) {
    // The longer of the two counts: a span of 300 ms with a minimum of 500 gives 500, reported at
    // 22050 Hz as 11025 samples. The duration callback is called only when a sample callback is
    // set too.
    d->remaining_ms = std::max(span, call->min_duration_ms);
    if (d->sample_callback != nullptr && d->duration_callback != nullptr)
      d->duration_callback(samples_of(rate, d->remaining_ms), samples_of(rate, call->fourth_ms), d->duration_user);
  } else {
    d->remaining_ms = 0;
  }

  const int32_t r = send(instance, start, end, d->lazy_write, was_playing == 0 ? 1 : 0,
                         call->min_duration_ms == 0 ? 1 : 0, 0, output_period, &binding->mode, default_frame);

  if (call->min_duration_ms != 0) {
    // Continues the example: 500 - 300 leaves 200 ms open after the range. An interrupt drops the
    // rest to 0. The device stays marked as playing, so the next call continues it.
    d->remaining_ms = checkInterrupt(instance) != 0 ? 0 : std::max(0, d->remaining_ms - span);
  } else {
    // Without a minimum duration the output ends with its range.
    mark_stopped(d);
  }
  return finish(r);
}

int32_t callSynthesizeArray(void* instance, uint32_t ignored, const void* start, const void* end,
                            const void* min_duration, const void* fourth, const void* rate,
                            const void* output_period, const void* stored_period, const void* f1,
                            const void* f2, const void* f3, const void* f4, const void* hook_value,
                            const void* first_number, const void* a14, const void* a15, const void* a16,
                            const void* a17, const void* a18, const void* a19, const void* a20,
                            const void* a21, const void* a22, const void* a23) {
  (void)ignored;
  rvm_synth_call call{};
  call.mode = rvm_synth_layer::kArrayMode;
  call.start_ms = read_value(start);
  call.end_ms = read_value(end);
  call.min_duration_ms = read_value(min_duration);
  call.fourth_ms = read_value(fourth);
  call.rate = read_value(rate);
  call.output_period = read_value(output_period);
  call.stored_period = read_value(stored_period);
  call.values[0] = read_value(f1);
  call.values[1] = read_value(f2);
  call.values[2] = read_value(f3);
  call.values[3] = read_value(f4);
  call.hook_value = read_hook_value(hook_value);

  // A local copy, so overrides hold for this call only.
  kavro_klatt_frame frame = DEFAULT_FRAME;
  // Overrides: a parameter number (from 1, frame order), then pairs of a
  // value and the next number, up to a number 0 or the last argument.
  const void* const pairs[] = {a14, a15, a16, a17, a18, a19, a20, a21, a22, a23};
  constexpr int kPairWords = static_cast<int>(sizeof pairs / sizeof pairs[0]);
  int32_t number = read_value(first_number);
  // With first_number 2, a14 = 1200, a15 = 3, a16 = 55 and a17 = 0, f0 becomes 1200 and av 55, and
  // the list ends. The ten arguments hold at most five values; a valid number in a23 has no value
  // behind it and is dropped.
  for (int k = 0; number != 0; k += 2) {
    // A number outside the frame would write beside it.
    if (number < 0 || number > kChannels) return 1;
    if (k >= kPairWords || pairs[k] == nullptr) break;
    frame.v[number - 1] = read_value(pairs[k]);
    number = k + 1 < kPairWords ? read_value(pairs[k + 1]) : 0;
  }
  // synthesize reports success as non-zero, the rule call as 0.
  return synthesize(instance, &call, frame.v) != 0 ? 0 : 1;
}

// Refused while the device plays. File and sample callback exclude each other, so naming a file
// clears the callback and setSynthToCallback frees the name. A null or empty name leaves neither
// set.
int32_t setSynthToNamedFile(void* instance, const char* name) {
  rvm_synth_device* d = device_of(instance);
  if (d == nullptr || d->playing != 0) return 0;
  d->sample_callback = nullptr;
  d->sample_user = nullptr;
  if (name == nullptr || name[0] == '\0') {
    pvv_arena_free(d->output_file);
    d->output_file = nullptr;
    return 1;
  }
  // Copied before the old name is freed, so a failed allocation keeps the old one, and a caller
  // may pass the current name itself.
  char* copy = pvv_arena_strdup(name);
  if (copy == nullptr) return 0;
  pvv_arena_free(d->output_file);
  d->output_file = copy;
  return 1;
}

int32_t setSynthToCallback(void* instance, rvm_sample_callback callback, void* user) {
  rvm_synth_device* d = device_of(instance);
  if (d == nullptr || d->playing != 0) return 0;
  pvv_arena_free(d->output_file);
  d->output_file = nullptr;
  d->sample_callback = callback;
  d->sample_user = user;
  return 1;
}

int32_t setSynthDurationCallback(void* instance, rvm_duration_callback callback, void* user) {
  rvm_synth_device* d = device_of(instance);
  if (d == nullptr) return 0;
  d->duration_callback = callback;
  d->duration_user = user;
  return 1;
}

int32_t registerSynthIndexCallback(void* instance, rvm_index_callback callback, void* user) {
  rvm_synth_device* d = device_of(instance);
  if (d == nullptr) return 0;
  d->index_callback = callback;
  d->index_user = user;
  return 1;
}

int32_t registerPhonemeCallback(void* instance, rvm_phoneme_callback callback, void* user) {
  rvm_synth_device* d = device_of(instance);
  if (d == nullptr) return 0;
  d->phoneme_callback = callback;
  d->phoneme_user = user;
  return 1;
}

// Stays non-zero between calls that have a minimum duration, not just while frames are being made.
int32_t synthDevicePlaying(void* instance) {
  rvm_synth_device* d = device_of(instance);
  return d == nullptr ? 0 : d->playing.load();
}

// Three cases: a running synthesize is interrupted and tidies up itself; a device left playing
// between calls is ended here; an idle one gives 0.
int32_t stopSynthesizing(void* instance) {
  rvm_synth_device* d = device_of(instance);
  if (d == nullptr) return 0;
  if (d->synthesizing != 0) {
    setInterrupt(instance, 1);
    return 1;
  }
  if (d->playing != 0) {
    d->remaining_ms = 0;
    mark_stopped(d);
    return 1;
  }
  return 0;
}

int32_t turnLazyWriteOn(void* instance) {
  rvm_synth_device* d = device_of(instance);
  if (d == nullptr) return 0;
  d->lazy_write = 1;
  return 1;
}

int32_t insertDelayedSynthIndex(void* instance, int32_t index) {
  rvm_synth* s = synth_of(instance);
  rvm_synth_device* d = device_of(instance);
  if (s == nullptr || d == nullptr) return 0;
  // Both times only move forward: pending_ms, the time of the last index placed, is raised to
  // now_ms, and target_ms to pending_ms. This keeps the offset below from going negative.
  s->pending_ms = std::max(s->pending_ms, s->now_ms);
  s->target_ms = std::max(s->target_ms, s->pending_ms);
  if (s->frame_hook != nullptr) {
    const rvm_generation_hooks& hooks = rvm_synth_layer::hooks();
    // With a frame hook the index carries its own target time, so it is handed over now and does
    // not enter the queue.
    if (hooks.index_at != nullptr) hooks.index_at(s->hook_context, index, s->target_ms);
    s->pending_ms = s->target_ms;
    if (d->index_callback != nullptr) d->index_callback(index, d->index_user);
    return 1;
  }
  // An index that has caught up with the output still waits behind those
  // queued before it: delivered at once it would reach the caller ahead
  // of them, out of the order the rules placed them in.
  if (s->pending_ms != s->now_ms || s->target_ms != s->pending_ms || d->queue_head != 0) {
    auto* node = static_cast<rvm_index_node*>(pvv_arena_calloc(1, sizeof(rvm_index_node)));
    if (node == nullptr) return 0;
    node->index = index;
    // Counted from the index before it, not from the start. At 22050 Hz with pending_ms 100 and
    // target_ms 250 it is 3307 samples; a next index at 300 ms then gets 1102.
    node->offset = samples_of(s->index_rate, s->target_ms - s->pending_ms);
    const pvv::offset_t ref = pvv::ref(node);
    // A zeroed node already ends the list. Head and tail are both 0 when the queue is empty, so
    // the first node must set both.
    if (d->queue_tail != 0)
      static_cast<rvm_index_node*>(pvv::at(d->queue_tail))->next = ref;
    else
      d->queue_head = ref;
    d->queue_tail = ref;
    ++d->queue_count;
    s->pending_ms = s->target_ms;
    return 1;
  }
  // With no sample callback an index that is due at once is not delivered, and 0 reports that.
  if (d->sample_callback == nullptr) return 0;
  deliver(s, d, index);
  return 1;
}

// A phoneme callback takes the value in place of the index path. Without one the value becomes an
// ordinary index and second is dropped.
int32_t insertPhoneme(void* instance, int32_t value, int32_t second) {
  rvm_synth_device* d = device_of(instance);
  if (d == nullptr) return 0;
  if (d->phoneme_callback != nullptr) {
    d->phoneme_callback(value, second, d->phoneme_user);
    return 1;
  }
  return insertDelayedSynthIndex(instance, value);
}

// Empties the queue only; pending_ms and target_ms keep their values.
int32_t resetDelayedSynthQueue(void* instance) {
  rvm_synth_device* d = device_of(instance);
  if (d == nullptr) return 0;
  free_queue(d);
  return 1;
}

// Delivers in queue order at once, without waiting out the stored offsets.
int32_t flushDelayedSynthQueue(void* instance) {
  rvm_synth* s = synth_of(instance);
  rvm_synth_device* d = device_of(instance);
  if (s == nullptr || d == nullptr) return 0;
  while (d->queue_head != 0) {
    auto* n = static_cast<rvm_index_node*>(pvv::at(d->queue_head));
    const int32_t index = n->index;
    // The node is unlinked and freed before the callback runs, so a callback that inserts an index
    // or resets the queue finds the list consistent. That is why the index is copied out first.
    d->queue_head = n->next;
    if (d->queue_head == 0) d->queue_tail = 0;
    --d->queue_count;
    pvv_arena_free(n);
    if (d->sample_callback == nullptr) return 0;
    deliver(s, d, index);
  }
  return 1;
}

int32_t setNativeSampleRate(void* instance, int32_t rate) {
  rvm_synth* s = synth_of(instance);
  if (s == nullptr) return 0;
  // 0 is accepted and removes the override, so that the rate of the call counts again. Both limits
  // are themselves valid rates.
  if (rate != 0 && (rate < rvm_synth_layer::kMinNativeRate || rate > rvm_synth_layer::kMaxNativeRate)) return 0;
  s->native_rate = rate;
  return 1;
}

int32_t setWidebandSynthesis(void* instance, int32_t on) {
  rvm_synth* s = synth_of(instance);
  if (s == nullptr) return 0;
  s->wideband = on != 0 ? 1 : 0;
  return 1;
}

int32_t pcm_setup() { return 1; }

void rvmCleanup(void* instance) {
  rvmHeapCleanup(instance);
  dlangCleanup(instance);
  vnstackCleanup(instance);
  vdelCleanup(instance);
  logicalIOCleanup(instance);
}

int32_t initStreamArrays(void* instance) {
  rvm_linkbuf* link = rvm::linkbuf_of(instance);
  if (link != nullptr && link->stream_arrays_made != 0) return 1;
  if (createStreamArrays(instance, rvm_tracks::kStandardCount) == 0) return 0;
  for (int i = 0; i < rvm_tracks::kStandardCount; ++i)
    if (initStreamArray(instance, i, stream_names[i]) == 0) return 0;
  // Set only after all tracks have their names, so a failure on the way leaves it unset and a
  // later call tries again.
  if (link != nullptr) link->stream_arrays_made = 1;
  return 1;
}

}  // extern "C"

// Record life, for dlang_new and dlang_delete.
namespace rvm_synth_layer {

// The record is written only after all three allocations succeeded, so a failure leaves s
// unchanged.
bool make_parts(rvm_synth* s) {
  auto* d = static_cast<rvm_synth_device*>(pvv_arena_calloc(1, sizeof(rvm_synth_device)));
  auto* b = static_cast<rvm_binding*>(pvv_arena_calloc(1, sizeof(rvm_binding)));
  auto* f = static_cast<rvm_synth_format*>(pvv_arena_calloc(1, sizeof(rvm_synth_format)));
  if (d == nullptr || b == nullptr || f == nullptr) {
    pvv_arena_free(d);
    pvv_arena_free(b);
    pvv_arena_free(f);
    return false;
  }
  d->sleep_cycle = -1;
  b->mode = kArrayMode;
  for (int i = 0; i < kChannels; ++i) b->channel[i] = -1;
  b->time_stream = -1;
  const int32_t no_values[4] = {};
  write_format(f, 0, kDefaultPeriod, no_values);
  f->last_hook_value = 0;
  std::memcpy(f->last_frame, DEFAULT_FRAME.v, sizeof f->last_frame);
  s->device = d;
  s->binding = b;
  s->format = f;
  // The two names are string literals, not arena text, and free_parts rightly leaves them alone.
  s->output_type = "wav";
  s->output_name = "audio.cdv";
  return true;
}

void free_parts(rvm_synth* s) {
  if (auto* d = static_cast<rvm_synth_device*>(s->device)) {
    // The queue goes first, because its nodes can be reached only through the device record.
    free_queue(d);
    pvv_arena_free(d->output_file);
    std::memset(static_cast<void*>(d), 0, sizeof *d);
    pvv_arena_free(d);
  }
  pvv_arena_free(s->binding);
  pvv_arena_free(s->format);
  // Cleared so that device_of gives null from here on and the entry points that need the device
  // return 0.
  s->device = s->binding = s->format = nullptr;
}

}  // namespace rvm_synth_layer
