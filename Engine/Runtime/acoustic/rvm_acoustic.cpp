// Acoustic parameter output.
#include "Engine/Runtime/acoustic/rvm_acoustic.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>

#include "Engine/Runtime/acoustic/rvm_device.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/rules/rvm_values.h"

namespace {

using rvm_synth_layer::kChannels;

rvm_array_sampler* sampler_of(rvm_synth* s) { return static_cast<rvm_array_sampler*>(s->array_sampler); }

rvm_sampling_cursor* cursors_of(rvm_array_sampler* sampler) {
  return static_cast<rvm_sampling_cursor*>(pvv::at(sampler->cursors));
}

void unstart(rvm_array_sampler* sampler, int32_t start, int32_t end) {
  sampler->start = start;
  sampler->end = end;
  rvm_sampling_cursor* c = cursors_of(sampler);
  for (int32_t i = 0; i < sampler->count; ++i) c[i].t1 = -1;
}

rvm_array_sampler* make_sampler(void* instance, int32_t start, int32_t end) {
  auto* sampler = static_cast<rvm_array_sampler*>(pvv_arena_calloc(1, sizeof(rvm_array_sampler)));
  if (sampler == nullptr) return nullptr;
  const int32_t n = streamArrayCount(instance);
  // A set without tracks still gets a block, so that a sampler always has
  // one: a one-cursor block is the least the arena hands out anyway.
  void* block = pvv_arena_calloc(static_cast<std::size_t>(std::max(n, 1)), sizeof(rvm_sampling_cursor));
  if (block == nullptr) {
    pvv_arena_free(sampler);
    return nullptr;
  }
  sampler->cursors = pvv::ref(block);
  sampler->count = n;
  unstart(sampler, start, end);
  return sampler;
}

// y0 + (t - t0) * (y1 - y0) / (t1 - t0) in single precision, product first,
// then quotient, then sum, truncated toward zero.
int32_t interpolate(int32_t t, int32_t t0, int32_t y0, int32_t t1, int32_t y1) {
  if (y1 == y0 || t1 == t0) return y0;
  const float product = static_cast<float>(t - t0) * static_cast<float>(y1 - y0);
  const float quotient = product / static_cast<float>(t1 - t0);
  const float sum = static_cast<float>(y0) + quotient;
  return static_cast<int32_t>(sum);
}

int32_t level_of(int32_t v) { return v >= 1000 ? v - 1000 : v; }
int32_t second_of(int32_t v) {
  if (v >= 1002) return v - 1002;
  if (v == 1000 || v == 1001) return 0;
  return v;
}

// af of an affricate frame from the AF cursor at frame time t: both levels
// packed into one value that the renderer unpacks.
int32_t affricate_af(const rvm_sampling_cursor& c, int32_t t, int32_t plain) {
  if (c.y0 < 1000 && c.y1 < 1000) return plain;
  const int32_t level = interpolate(t, c.t0, level_of(c.y0), c.t1, level_of(c.y1));
  const int32_t second = interpolate(t, c.t0, second_of(c.y0), c.t1, second_of(c.y1));
  return rvm_acoustic::kAffricateBase + 512 * level + second;
}

// The opening both output paths share: the index clocks, the local frame
// with its frame length, and for a continuing range the start at the resume
// time and, unless the end is kept, the end trimmed by trim (to what the
// written parameters reach) and cut to whole frame periods after the start.
template <class Trim>
void open_range(rvm_synth* s, int32_t& start, int32_t& end, int32_t continuing, int32_t restart, int32_t keep_end,
                int32_t frame_period, const int32_t* default_frame, int32_t* frame, Trim trim) {
  if (start == 0) s->pending_ms = 0;
  s->target_ms = end;
  std::memcpy(frame, default_frame, sizeof(int32_t) * kChannels);
  frame[rvm_synth_layer::kUi] = frame_period;
  if (continuing != 0) {
    if (restart == 0) start = s->resume_time;
    if (keep_end == 0) {
      end = std::max(trim(end), start);
      end -= (end - start) % frame_period;
    }
    s->resume_time = end;
  }
  s->now_ms = end;
}

// Moves cursor index of the sampler on until it spans time (index is one
// of the sampler's), with its slope's steps set.
rvm_sampling_cursor& advance_cursor(void* instance, rvm_array_sampler* sampler, int32_t index, int32_t time) {
  rvm_sampling_cursor& c = cursors_of(sampler)[index];
  while (time > c.t1) {
    int32_t pt = 0, pv = 0;
    const bool got = arrayStreamNextVal(instance, index, &pt, &pv) == 1;
    if (c.t1 == -1) {
      c.t0 = 0;
      if (got) {
        c.y0 = c.y1 = pv;
        c.t1 = pt;
      } else {
        c.y0 = c.y1 = 0;
        c.t1 = sampler->end;
      }
    } else {
      c.t0 = c.t1;
      c.y0 = c.y1;
      if (got) {
        c.t1 = pt;
        c.y1 = pv;
      } else {
        c.t1 = sampler->end;
      }
    }
    // With the track used up the cursor cannot pass the sampler's end;
    // callers sample below it, so this only stops a stray time beyond it
    // from spinning here.
    if (!got && time > c.t1) break;
  }
  c.dt = c.t1 - c.t0;
  c.dy = c.y1 - c.y0;
  return c;
}

int32_t span_output(void* instance, rvm_synth* s, rvm_array_sampler* sampler, int32_t start, int32_t end,
                    const int32_t* binding, const int32_t* default_frame) {
  const rvm_generation_hooks& hooks = rvm_synth_layer::hooks();
  int32_t data[kChannels * 4];
  int32_t t = start;
  while (t < end) {
    if (checkInterrupt(instance) != 0) return 0;
    int32_t e = end;
    for (int i = 0; i < kChannels; ++i) {
      int32_t* entry = &data[i * 4];
      const int32_t index = binding[i];
      if (index == -1 || index < 0 || index >= sampler->count) {
        entry[0] = t;
        entry[1] = default_frame[i];
        entry[2] = end;
        entry[3] = default_frame[i];
        continue;
      }
      // The span hands on the cursor's ends, not its value at t.
      const rvm_sampling_cursor& c = advance_cursor(instance, sampler, index, t);
      entry[0] = c.t0;
      entry[1] = c.y0;
      entry[2] = c.t1;
      entry[3] = c.y1;
      e = std::min(e, c.t1 + 1);
    }
    const int32_t answer =
        hooks.array_span != nullptr ? hooks.array_span(s->hook_context, t, e, data, s->hook_value) : 1;
    if (answer == 0) return 0;
    t = e;
  }
  return 1;
}

// --- Chart-stream output -----------------------------------------------

static_assert(sizeof(rvm_stream_sampler::cursors) / sizeof(rvm_stream_cursor) == kChannels);

rvm_stream_sampler* stream_sampler_of(rvm_synth* s) { return static_cast<rvm_stream_sampler*>(s->stream_sampler); }

void unstart(rvm_stream_sampler* sampler, int32_t start, int32_t end) {
  sampler->start = start;
  sampler->end = end;
  for (rvm_stream_cursor& c : sampler->cursors) c = {};
}

bool undefined_duration(int s, int32_t d) {
  const int16_t type = rvm::field_type(s, 0);
  return (type == rvm::kTypeShort && d == rvm::kUndefinedShort) || (type == rvm::kTypeInt && d == rvm::kUndefinedInt);
}

// Sums the time stream's durations from mark from to mark to, walking right
// along stream s; false when the chart's end (or a break in the links)
// comes first, or, when strict, an undefined duration lies on the way.
bool time_between(void* instance, uint32_t from, uint32_t to, int s, bool strict, int32_t* out) {
  const rvm_chart_state* chart = rvm::chart(instance);
  int64_t sum = 0;
  rvm::Walk walk(instance);
  for (uint32_t x = from; x != to;) {
    if (x == 0 || x == chart->end_mark) return false;
    if (rvm::is_mark(x)) {
      if (!rvm::in_stream(instance, x, s)) return false;
      x = rvm::right(instance, x, s);
    } else {
      const int32_t d = rvm::duration(s, x);
      if (strict && undefined_duration(s, d)) return false;
      sum += d;
      x = rvm::tok_right(x);
    }
    walk.step();
  }
  *out = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
  return true;
}

// The first token of stream s right of mark m, coincident marks passed; 0
// when the stream ends first.
uint32_t token_from(void* instance, uint32_t m, int s) {
  rvm::Walk walk(instance);
  for (uint32_t x = m; x != 0;) {
    if (!rvm::is_mark(x)) return x;
    if (!rvm::in_stream(instance, x, s)) return 0;
    x = rvm::right(instance, x, s);
    walk.step();
  }
  return 0;
}

// Field 0 of a parameter token as a number; false when it is undefined.
bool value_of(int s, uint32_t token, int32_t* out) {
  const rvm_stream_decl* d = rvm::stream_decl(s);
  const unsigned char* at = rvm::tok_data(token) + d->field_offsets[0];
  switch (d->fields[0].type) {
    case rvm::kTypeShort: {
      const int16_t v = pvv::load<int16_t>(at);
      *out = v;
      return v != rvm::kUndefinedShort;
    }
    case rvm::kTypeInt: {
      const int32_t v = pvv::load<int32_t>(at);
      *out = v;
      return v != rvm::kUndefinedInt;
    }
    case rvm::kTypeReal: {
      const int32_t v = pvv::load<int32_t>(at);
      *out = v / rvm::kRealScale;
      return v != rvm::kUndefinedReal;
    }
    default:
      return false;
  }
}

// The sync position after the one at c.at, whose token is token.
bool set_next(void* instance, rvm_stream_cursor& c, int s, int ms, uint32_t token) {
  const uint32_t following = token_from(instance, rvm::tok_right(token), s);
  if (following != 0) {
    c.next = rvm::tok_left(following);
    c.next_token = following;
    if (!value_of(s, following, &c.next_value)) return false;
  } else {
    c.next = rvm::tok_right(token);
    c.next_token = 0;
    c.next_value = c.value;
  }
  int32_t stretch = 0;
  if (!time_between(instance, c.at, c.next, ms, true, &stretch)) return false;
  c.next_time = c.at_time + stretch;
  return true;
}

bool begin(void* instance, rvm_stream_cursor& c, int s, int ms) {
  const uint32_t start = rvm::chart(instance)->start_mark;
  const uint32_t first = token_from(instance, start, s);
  if (first == 0) {
    // A stream without tokens yields 0 throughout, as an empty track does.
    c = {start, 0, 0, 0, 0, 0, 0};
    return true;
  }
  c.at = rvm::tok_left(first);
  if (!value_of(s, first, &c.value)) return false;
  if (!time_between(instance, start, c.at, ms, true, &c.at_time)) return false;
  return set_next(instance, c, s, ms, first);
}

// The value of stream s at chart time t (t never below the last sampled
// time while the cursor is started); false ends the output.
bool stream_value(void* instance, rvm_stream_cursor& c, int s, int ms, int32_t t, int32_t* out) {
  if (c.at == 0 && !begin(instance, c, s, ms)) return false;
  while (c.next != 0 && t >= c.next_time) {
    c.at = c.next;
    c.at_time = c.next_time;
    c.value = c.next_value;
    if (c.next_token == 0) {
      c.next = 0;
    } else if (!set_next(instance, c, s, ms, c.next_token)) {
      return false;
    }
  }
  if (c.next == 0 || t <= c.at_time) {
    *out = c.value;
    return true;
  }
  const int64_t step = static_cast<int64_t>(c.next_value) - c.value;
  const int64_t duration = static_cast<int64_t>(c.next_time) - c.at_time;
  *out = static_cast<int32_t>(c.value + step * (t - c.at_time) / duration);
  return true;
}

// The engine's printer: the name of the token's first field, an
// enumeration, by the stream declarations of the language in force. The
// empty token (the undefined value) and a value outside the list have no
// text to report.
bool print_token_name(void* instance, const void* token, char* buffer, int size) {
  if (instance == nullptr || token == nullptr || rvm_lang_in_force() == nullptr) return false;
  const int16_t stream = pvv::load<int16_t>(token);
  if (stream < 0 || stream >= rvm::header(instance)->stream_count) return false;
  const rvm_stream_decl* d = rvm::stream_decl(stream);
  const rvm_field_decl& name = d->fields[0];
  if (name.value_names == nullptr) return false;
  const int32_t value = rvm::read_scalar(static_cast<const unsigned char*>(token) + 4 + d->field_offsets[0], name.type);
  if (value < 0 || value >= name.value_count || (value == 0 && name.gap != 0)) return false;
  const char* text = name.value_names[value];
  if (text == nullptr || static_cast<int>(std::strlen(text)) >= size) return false;
  std::strcpy(buffer, text);
  return true;
}

std::atomic<rvm_acoustic::TokenPrinter> g_printer{&print_token_name};

int16_t short_of(const void* variable) {
  return variable == nullptr ? 0 : pvv::load<int16_t>(static_cast<const unsigned char*>(variable) + 2);
}

}  // namespace

extern "C" {

int32_t valueSetValue(void* instance, rvm_array_sampler* sampler, int32_t index, int32_t time) {
  if (sampler == nullptr || index < 0 || index >= sampler->count) return 0;
  const rvm_sampling_cursor& c = advance_cursor(instance, sampler, index, time);
  return interpolate(time, c.t0, c.y0, c.t1, c.y1);
}

int32_t sendArrayParameters(void* instance, int32_t start, int32_t end, int32_t continuing, int32_t restart,
                            int32_t keep_end, int32_t unused, int32_t frame_period, const int32_t* binding,
                            const int32_t* default_frame) {
  (void)unused;
  rvm_synth* s = rvm_synth_layer::synth_of(instance);
  // A frame period below 1 would never advance the frame loop.
  if (s == nullptr || binding == nullptr || default_frame == nullptr || frame_period < 1) return 0;
  const int32_t* channel = binding + 1;  // after the mode word
  const rvm_generation_hooks& hooks = rvm_synth_layer::hooks();
  const bool hooked = s->frame_hook != nullptr;

  if (hooked && hooks.bank_clock_restart != nullptr &&
      hooks.bank_clock_restart(s->hook_context, start, continuing, restart) != 0)
    restart = 1;
  int32_t frame[kChannels];
  open_range(s, start, end, continuing, restart, keep_end, frame_period, default_frame, frame, [&](int32_t e) {
    for (int i = 0; i < kChannels; ++i)
      if (channel[i] != -1) e = std::min(e, arrayStreamLastOffset(instance, channel[i]));
    return e;
  });

  rvm_array_sampler* sampler = sampler_of(s);
  if (sampler != nullptr) {
    if (continuing == 0 || restart != 0)
      unstart(sampler, start, end);
    else
      sampler->end = end;
  } else {
    sampler = make_sampler(instance, start, end);
    if (sampler == nullptr) return 0;
    s->array_sampler = sampler;
  }

  if (hooked) {
    if (hooks.clock_begin != nullptr) hooks.clock_begin(s->hook_context, continuing != 0 && restart == 0);
    if (frame_period == 1 && hooks.wants_spans != nullptr && hooks.wants_spans(s->hook_context) != 0)
      return span_output(instance, s, sampler, start, end, channel, default_frame);
  }

  const bool affricates = hooked && channel[rvm_synth_layer::kAf] != -1 &&
                          hooks.german_affricate_frames != nullptr &&
                          hooks.german_affricate_frames(s->hook_context) != 0;
  int32_t t = start;
  for (;;) {
    if (checkInterrupt(instance) != 0) return 1;
    if (t < sampler->start || t >= sampler->end) return 1;
    for (int i = 0; i < kChannels; ++i)
      if (channel[i] != -1) frame[i] = valueSetValue(instance, sampler, channel[i], t);
    if (affricates) {
      const int32_t af = channel[rvm_synth_layer::kAf];
      if (af >= 0 && af < sampler->count)
        frame[rvm_synth_layer::kAf] = affricate_af(cursors_of(sampler)[af], t, frame[rvm_synth_layer::kAf]);
    }
    t += frame_period;
    // The last frame carries how far it passes the end.
    if (t > end) frame[rvm_synth_layer::kUi] = t - end;
    if (klattSynthFrame(instance, frame) == 0) return 0;
  }
}

int32_t sendStreamParameters(void* instance, int32_t start, int32_t end, int32_t continuing, int32_t restart,
                             int32_t keep_end, int32_t unused, int32_t frame_period, const int32_t* binding,
                             const int32_t* default_frame) {
  (void)unused;
  rvm_synth* s = rvm_synth_layer::synth_of(instance);
  const rvm_chart_state* chart = rvm::chart(instance);
  if (s == nullptr || chart == nullptr || chart->initialised == 0 || binding == nullptr ||
      default_frame == nullptr || frame_period < 1)
    return 0;
  const int n = rvm::streams(instance);
  const int32_t* channel = binding + 1;  // after the mode word
  const int32_t ms = channel[kChannels];  // then the time stream
  if (ms < 0 || ms >= n) return 0;

  int32_t frame[kChannels];
  open_range(s, start, end, continuing, restart, keep_end, frame_period, default_frame, frame, [&](int32_t e) {
    // The chart ends where its time stream ends.
    int32_t total = 0;
    return time_between(instance, chart->start_mark, chart->end_mark, ms, false, &total) ? std::min(e, total) : e;
  });

  rvm_stream_sampler* sampler = stream_sampler_of(s);
  if (sampler == nullptr) {
    sampler = static_cast<rvm_stream_sampler*>(pvv_arena_calloc(1, sizeof(rvm_stream_sampler)));
    if (sampler == nullptr) return 0;
    s->stream_sampler = sampler;
    unstart(sampler, start, end);
  } else if (continuing == 0 || restart != 0) {
    unstart(sampler, start, end);
  } else {
    sampler->end = end;
  }

  const rvm_generation_hooks& hooks = rvm_synth_layer::hooks();
  if (s->frame_hook != nullptr && hooks.clock_begin != nullptr)
    hooks.clock_begin(s->hook_context, continuing != 0 && restart == 0);

  int32_t t = start;
  for (;;) {
    if (checkInterrupt(instance) != 0) return 1;
    if (t < sampler->start || t >= sampler->end) return 1;
    for (int i = 0; i < kChannels; ++i) {
      if (channel[i] < 0 || channel[i] >= n) continue;
      if (!stream_value(instance, sampler->cursors[i], channel[i], ms, t, &frame[i])) return 0;
    }
    t += frame_period;
    if (t > end) frame[rvm_synth_layer::kUi] = t - end;
    if (klattSynthFrame(instance, frame) == 0) return 0;
  }
}

int32_t timeDuration(void* instance, uint32_t from, uint32_t to, int32_t stream) {
  if (from == to || rvm::chart(instance) == nullptr || stream < 0 || stream >= rvm::streams(instance)) return 0;
  int32_t sum = 0;
  return time_between(instance, from, to, stream, false, &sum) ? sum : 0;
}

void kavro61_array_reset(void* instance) {
  rvm_synth* s = rvm_synth_layer::synth_of(instance);
  if (s == nullptr) return;
  if (rvm_array_sampler* sampler = sampler_of(s)) unstart(sampler, 0, 0);
  // The stream cursors hold chart marks, which a new generation's chart
  // does not keep.
  if (rvm_stream_sampler* sampler = stream_sampler_of(s)) unstart(sampler, 0, 0);
  s->target_ms = 0;
  s->pending_ms = 0;
  s->now_ms = 0;
  s->resume_time = 0;
  s->time_overflow = 0;
}

void kavro61_array_bank_begin(void* instance, int32_t time) {
  rvm_synth* s = rvm_synth_layer::synth_of(instance);
  if (s == nullptr) return;
  if (rvm_array_sampler* sampler = sampler_of(s)) unstart(sampler, time, time);
  kavro61_array_bank_reset(instance, time);
  s->target_ms = time;
  s->now_ms = time;
  s->resume_time = time;
}

void dlangCleanup(void* instance) {
  rvm_synth* s = rvm_synth_layer::synth_of(instance);
  if (s == nullptr) return;
  if (rvm_array_sampler* sampler = sampler_of(s)) {
    pvv_arena_free(pvv::at(sampler->cursors));
    pvv_arena_free(sampler);
  }
  s->array_sampler = nullptr;
  pvv_arena_free(s->stream_sampler);
  s->stream_sampler = nullptr;
}

int32_t kavro61_english_bank_pitch(void* instance, rvm_pitch_list* pitch, int32_t start, int32_t end) {
  if (pitch == nullptr || end <= start) return -1;
  const int f0 = arrayStreamFind(instance, "F0");
  if (f0 < 0) return -1;
  auto* pairs = static_cast<int32_t*>(pvv_arena_alloc(sizeof(int32_t) * 2 * rvm_acoustic::kPitchPairs));
  if (pairs == nullptr) return -1;
  pitch->pairs = pairs;
  pitch->count = 0;

  auto add = [&](int32_t time, int32_t value) {
    if (value < 1 || pitch->count > rvm_acoustic::kPitchPairs - 1) return;
    const int32_t rel = time - start;
    int32_t* last = pitch->count > 0 ? &pairs[(pitch->count - 1) * 2] : nullptr;
    if (last != nullptr && rel < last[0]) return;
    if (last != nullptr && rel == last[0]) {
      last[1] = value;
      return;
    }
    pairs[pitch->count * 2] = rel;
    pairs[pitch->count * 2 + 1] = value;
    ++pitch->count;
  };

  rvm_synth* s = rvm_synth_layer::synth_of(instance);
  rvm_array_sampler* sampler = s != nullptr ? sampler_of(s) : nullptr;
  if (sampler != nullptr && f0 < sampler->count) {
    const rvm_sampling_cursor& c = cursors_of(sampler)[f0];
    if (c.t1 != -1) {
      add(c.t0, c.y0);
      add(c.t1, c.y1);
    }
  }
  int32_t t = 0, v = 0;
  while (arrayStreamNextVal(instance, f0, &t, &v) == 1) add(t, v);
  if (pitch->count == 0) return -1;

  // Start at the pair in front of the first one at time 1 or later; with
  // none there, keep only the last.
  int32_t first = pitch->count - 1;
  for (int32_t j = 1; j < pitch->count; ++j) {
    if (pairs[j * 2] >= 1) {
      first = j - 1;
      break;
    }
  }
  if (first > 0) {
    std::memmove(pairs, pairs + first * 2, sizeof(int32_t) * 2 * static_cast<std::size_t>(pitch->count - first));
    pitch->count -= first;
  }
  if (pairs[0] < 0) {
    int32_t value = pairs[1];
    if (pitch->count > 1) {
      const int32_t t0 = pairs[0], y0 = pairs[1], t1 = pairs[2], y1 = pairs[3];
      const float part = static_cast<float>(-t0) / static_cast<float>(t1 - t0);
      value = static_cast<int32_t>(static_cast<float>(y0) + part * static_cast<float>(y1 - y0));
    }
    pairs[0] = 0;
    pairs[1] = value;
  }
  return 0;
}

int32_t synthesizingWord(void* instance, const void* word) {
  rvm_synth* s = rvm_synth_layer::synth_of(instance);
  const int32_t value = short_of(word);
  if (s != nullptr && s->frame_hook != nullptr) {
    const rvm_generation_hooks& hooks = rvm_synth_layer::hooks();
    if (hooks.word_at != nullptr) hooks.word_at(s->hook_context, value);
    return 0;
  }
  rvm_linkbuf* link = rvm::linkbuf_of(instance);
  if (link != nullptr && link->word_callback.function != nullptr) {
    auto fn = reinterpret_cast<int32_t (*)(int32_t, void*)>(link->word_callback.function);
    fn(value, link->word_callback.data);
  }
  return 0;
}

int32_t annoCallback(void* instance, const void* first, const void* second) {
  rvm_linkbuf* link = rvm::linkbuf_of(instance);
  if (link != nullptr && link->anno_callback.function != nullptr) {
    auto fn = reinterpret_cast<int32_t (*)(int32_t, int32_t, void*)>(link->anno_callback.function);
    fn(short_of(first), short_of(second), link->anno_callback.data);
  }
  return 0;
}

int32_t placePhoneme(void* instance, const void* token, const void* time, const void* rate) {
  rvm_linkbuf* link = rvm::linkbuf_of(instance);
  if (link == nullptr || link->want_phoneme_indices == 0) return 0;
  if (token == nullptr) return 1;
  const int32_t stream = pvv::load<int16_t>(token);
  if (stream < 0 || stream >= rvm::header(instance)->stream_count) return 1;
  const rvm_acoustic::TokenPrinter printer = g_printer.load(std::memory_order_acquire);
  char text[128] = {};
  if (printer == nullptr || !printer(instance, token, text, sizeof text)) return 1;
  return rvm_acoustic::place_phoneme(instance, stream, text, short_of(time), short_of(rate));
}

int32_t placePhonemeText(void* instance, const void* token, const void* time, const void* rate) {
  return placePhoneme(instance, token, time, rate);
}

}  // extern "C"

namespace rvm_acoustic {

void set_token_printer(TokenPrinter printer) {
  g_printer.store(printer != nullptr ? printer : &print_token_name, std::memory_order_release);
}

bool chart_time(void* instance, uint32_t mark, int32_t time_stream, int32_t* time) {
  const rvm_chart_state* chart = rvm::chart(instance);
  if (chart == nullptr || chart->initialised == 0 || time_stream < 0 || time_stream >= rvm::streams(instance))
    return false;
  return time_between(instance, chart->start_mark, mark, time_stream, true, time);
}

int32_t place_phoneme(void* instance, int32_t stream, const char* display, int32_t time, int32_t rate) {
  rvm_linkbuf* link = rvm::linkbuf_of(instance);
  if (link == nullptr || link->want_phoneme_indices == 0) return 0;
  if (stream < 0 || stream >= rvm::header(instance)->stream_count || display == nullptr) return 1;
  const std::size_t n = std::strlen(display);
  if (n > 4) return 1;
  unsigned char bytes[4] = {};
  std::memcpy(bytes, display, n);
  int32_t packed;
  std::memcpy(&packed, bytes, sizeof packed);
  const uint32_t at = static_cast<uint32_t>(time) * static_cast<uint32_t>(rate) / 1000u;
  insertPhoneme(instance, packed, static_cast<int32_t>(at));
  return 0;
}

}  // namespace rvm_acoustic
