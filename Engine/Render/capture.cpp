// Frame capture callbacks of a generation request and the render loop that
// turns captured frames and spans into PCM while generation runs.
#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "Engine/Render/kavro_render.h"
#include "Engine/Render/render_internal.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Samples into the sink's block, which never overlaps them. A 1 ms frame
// brings 8 to 16 samples at 8000 to 16000 Hz: two runs of eight that may
// overlap, without a library call.
void copy_samples(int16_t* to, const int16_t* from, size_t n) {
#if defined(__SSE2__)
  // With n = 11, the head covers samples 0 to 7 and the tail 3 to 10, so 3 to 7 are written twice
  // with the same values. Below 8, the tail's address would lie before the start of the run.
  if (n >= 8 && n <= 16) {
    const __m128i head = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const __m128i tail = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + n - 8));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), head);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + n - 8), tail);
    return;
  }
#endif
  std::memcpy(to, from, n * sizeof(int16_t));
}

// Indexed directly by the codes 0 to 39, which lie below the first knot of kTimeScale.
const int32_t kNativeSlowPercent[40] = {272, 272, 261, 261, 251, 251, 241, 241, 232, 232, 223, 223, 214, 214,
                                        205, 205, 197, 197, 190, 190, 182, 182, 175, 175, 168, 168, 162, 162,
                                        155, 155, 149, 149, 143, 143, 138, 138, 132, 132, 127, 127};

const kavro::LogKnot kTimeScale[15] = {
    {40, 1.2189901207464324},  {50, 1.0},
    {64, 0.7590559824368825},  {69, 0.6997804610318331},
    {87, 0.49121844127332603}, {98, 0.3814489571899012},
    {105, 0.3397365532381998}, {110, 0.3024149286498353},
    {127, 0.22228320526893525}, {143, 0.16410537870472008},
    {156, 0.1278814489571899}, {175, 0.09165751920965971},
    {203, 0.06586169045005488}, {225, 0.052689352360043906},
    {250, 0.04884742041712404}};

// Reference bandwidths of F1..F5 by voice.
const int32_t kMaleBandwidths[5] = {70, 100, 150, 330, 260};
// reference_bandwidths picks the row: the second for a head size below 30, the third for
// breathiness 100, the first otherwise.
const int32_t kFemaleBandwidths[3][5] = {
    {300, 200, 150, 300, 500}, {200, 100, 350, 500, 500}, {350, 100, 350, 1000, 1000}};

// Entry k - 1 of each table belongs to formant k, which lets change_voice walk frequencies and
// bandwidths with one counter.
const int kCapturedF[5] = {KV_F1, KV_F2, KV_F3, KV_F4, KV_F5};
const int kCapturedB[5] = {KV_B1, KV_B2, KV_B3, KV_B4, KV_B5};

// Turns a speed code into a duration factor. Codes 0 to 39 scale a percentage against 122, which
// stands for the knot value at 40: code 0 gives 272 * 1.219 / 122, about 2.72, and code 39 about
// 1.27. From 40 on the knots decide. A code outside 0 to 250 gives -1.0.
double time_scale(int32_t v) {
  if (v < 0 || v > 250) return -1.0;
  if (v <= 39) return kNativeSlowPercent[v] * 1.2189901207464324 / 122.0;
  return kavro::log_knot_value(kTimeScale, v);
}

// A request counts as cancelled once the session's generation counter differs from the value noted
// at its reset; a null session counts as cancelled too. Relaxed order is enough because only the
// counter's value matters here, and no other data is published through it.
bool session_cancelled(const kavro_session* s) {
  if (s == nullptr) return true;
  const int32_t now = std::atomic_ref<const int32_t>(s->generation).load(std::memory_order_relaxed);
  return now != s->generation_at_reset;
}

// Returns a zeroed slot at the end of the array, or null when memory runs out. The pointer holds
// only until the next append, since growth may move the array. Optional fields such as
// extra_present rely on the zeroing.
kavro_capture_item* append_item(kavro_capture* c) {
  kavro_render_state* r = c->render;
  if (r != nullptr && c->item_count > 0 && r->item_cursor >= static_cast<int64_t>(c->item_count)) {
    // Everything captured so far has been rendered: start the array again.
    c->item_count = 0;
    // The cursors index into the array, so they must be rewound together with the count. The
    // capacity stays for reuse, and c->total keeps running, so request times are not affected.
    r->item_cursor = 0;
    r->step_cursor = 0;
    r->item_begun = 0;
  }
  if (c->item_count == c->item_capacity) {
    const size_t cap = c->item_capacity == 0 ? 16 : c->item_capacity * 2;
    // The result goes through a local pointer, so a failed realloc leaves the old array and its
    // items in place. Capacity runs 16, 32, 64 and so on.
    void* grown = std::realloc(c->items, cap * sizeof(kavro_capture_item));
    if (grown == nullptr) return nullptr;
    c->items = static_cast<kavro_capture_item*>(grown);
    c->item_capacity = cap;
  }
  kavro_capture_item* item = &c->items[c->item_count++];
  std::memset(item, 0, sizeof(*item));
  return item;
}

// Stamps the item with the voice settings in force at capture. It has to run before the caller
// adds the item's length to c->total, because start_time is the total so far.
void fill_item_common(const kavro_capture* c, kavro_capture_item* item, int32_t packed) {
  // A packed value is 10000 + volume * 100 + rate code: 15025 gives volume 50 and rate code 25.
  // The rate code is therefore limited to two digits.
  if (c->packed_volume_switch && packed >= 10000) {
    item->volume = (packed - 10000) / 100;
    item->rate_code = (packed - 10000) % 100;
  } else {
    item->volume = c->default_volume;
    item->rate_code = 0;
  }
  item->pitch_code = c->pitch_code;
  item->base_pitch_code = c->base_pitch_code;
  item->speed_code = c->speed_code;
  item->start_time = c->total;
  item->mark_position = c->mark_position_snapshot;
  item->mark_sequence = c->mark_sequence_snapshot;
  item->head_size = c->head_size;
  item->roughness = c->roughness;
  item->breathiness = c->breathiness;
  item->gender = c->gender;
  item->rate = c->rate;
}

// Renders what can already be decided after each captured item. Any non-zero status left by an
// earlier step ends the work here.
int32_t render_after_take(kavro_capture* c) {
  kavro_render_state* r = c->render;
  if (r == nullptr) return 1;
  if (r->status != 0) return 1;
  int64_t limit = c->total;
  if (r->pause_mode) {
    // While capture goes on, it is not known whether more sound follows the newest pause. If that
    // pause reaches the end of the captured time, rendering stops at its stored start and the rest
    // waits for later items or for process_spans, which sets final_pass.
    r->final_pass = 0;
    if (c->pause_count > 0) {
      const kavro_pause& last = c->pauses[c->pause_count - 1];
      if (last.end_mark >= c->total) limit = std::min(limit, last.start);
    }
  }
  return render_until(c, limit);
}

// Hands over a partly filled block ahead of time, so that an event can be reported between
// samples. The sink is emptied and takes its next block length before a stop is reported as -1; an
// empty block changes nothing.
int32_t flush_block(kavro_pcm_sink* sink) {
  if (sink->fill == 0) return 0;
  const int32_t stop = sink->callback ? sink->callback(sink->context, sink->block, sink->fill) : 0;
  sink->fill = 0;
  sink->block_length = sink->next_block_length;
  return stop != 0 ? -1 : 0;
}

// Both filters of a voice change are built here, so their fields stay consistent. The fourth value
// falls as the head grows: head size 50 gives (250 - 50) / 2 = 100.
kavro_voice_filter filter_of(int32_t head, int32_t gender, float rate) {
  return kavro_voice_filter{head, gender, static_cast<int32_t>(rate), (250 - head) / 2, 24};
}

// The order of the tests matters: a small head wins over full breathiness, so head size 20 with
// breathiness 100 still takes the second female row.
const int32_t* reference_bandwidths(int32_t gender, int32_t head, int32_t breath) {
  if (gender == 0) return kMaleBandwidths;
  if (head < 30) return kFemaleBandwidths[1];
  if (breath == 100) return kFemaleBandwidths[2];
  return kFemaleBandwidths[0];
}

// For gender 0 the scale runs from 56 at breathiness 0 to 99 at 100, in integer steps: 50 gives 56
// + 21 = 77. For other genders only the head size counts. change_voice uses the ratio of two such
// values, and neither is 0 for breathiness from 0 to 100.
int32_t open_quotient_scale(int32_t gender, int32_t head, int32_t breath) {
  if (gender != 0) return head < 41 ? 85 : 100;
  return 56 + breath * 43 / 100;
}

// Integer arithmetic again: a female voice with head size 20 and breathiness 50 gets 18 + 18 = 36,
// a male one with the same breathiness 17.
int32_t tilt_shift(int32_t gender, int32_t head, int32_t breath) {
  return ((gender != 0 && head < 30) ? 18 : 0) + breath * (gender != 0 ? 36 : 35) / 100;
}

// Moves the formants of a frame from the base voice to the voice in force.
void change_voice(float* v, const kavro_voice_record& base, const kavro_voice_record& cur) {
  // Voicing as captured. The source parameters below are adjusted only in voiced frames, and the
  // last step may clear KV_AV itself.
  const float av = v[KV_AV];
  if (base.gender != cur.gender || base.head_size != cur.head_size) {
    // Both filters take the rate of the voice in force, so the two mappings differ only by head
    // size and gender.
    const kavro_voice_filter bf = filter_of(base.head_size, base.gender, cur.rate);
    const kavro_voice_filter cf = filter_of(cur.head_size, cur.gender, cur.rate);
    // For head size 50 and gender 0 the captured formants are used directly as the filter's input,
    // and no inverse search is needed.
    const bool neutral_base = base.head_size == 50 && base.gender == 0;
    const int32_t* ob = reference_bandwidths(base.gender, base.head_size, base.breathiness);
    const int32_t* mb = reference_bandwidths(cur.gender, cur.head_size, cur.breathiness);
    for (int k = 1; k <= 5; ++k) {
      const float fk = v[kCapturedF[k - 1]];
      // The clamp keeps the value inside the range of int32_t, where the conversion is defined.
      const int32_t w = static_cast<int32_t>(std::clamp(std::trunc(fk), -2.0e9f, 2.0e9f));
      int32_t x = w;
      // Undoes the base voice's filter by bisection: x becomes the smallest input from 0 to 20000
      // whose endpoint reaches w, or 20000 if none does. This needs an endpoint that never falls
      // as its input grows. The filter of the voice in force then maps x forward.
      if (!neutral_base) {
        int32_t lo = 0, hi = 20000;
        while (lo < hi) {
          const int32_t mid = lo + (hi - lo) / 2;
          if (kavro_voice_filter_endpoint(&bf, k, mid) >= w) hi = mid; else lo = mid + 1;
        }
        x = lo;
      }
      v[kCapturedF[k - 1]] = static_cast<float>(kavro_voice_filter_endpoint(&cf, k, x));
      int32_t o = ob[k - 1];
      int32_t m = mb[k - 1];
      // The references of F3 to F5 pass through the filters as well, under the indices 8 to 10;
      // those of F1 and F2 are used as they stand in the tables.
      if (k >= 3) {
        o = kavro_voice_filter_endpoint(&bf, k + 5, o);
        m = kavro_voice_filter_endpoint(&cf, k + 5, m);
      }
      // The captured bandwidth keeps its proportion to the reference: from 70 to 300, a captured
      // 35 becomes 150. A zero reference leaves the bandwidth alone and avoids a division by zero.
      if (o != 0) v[kCapturedB[k - 1]] = v[kCapturedB[k - 1]] * static_cast<float>(m) / static_cast<float>(o);
    }
  }
  if ((base.gender != cur.gender || base.head_size != cur.head_size || base.breathiness != cur.breathiness) &&
      av > 0.0f) {
    const int32_t qb = open_quotient_scale(base.gender, base.head_size, base.breathiness);
    const int32_t qc = open_quotient_scale(cur.gender, cur.head_size, cur.breathiness);
    // Going from scale 56 to scale 100 turns 50 into about 89, while 60 would give 107 and is held
    // at 100.
    v[KV_OQ] = std::min(v[KV_OQ] * static_cast<float>(qc) / static_cast<float>(qb), 100.0f);
    const float sb = static_cast<float>(tilt_shift(base.gender, base.head_size, base.breathiness));
    const float sc = static_cast<float>(tilt_shift(cur.gender, cur.head_size, cur.breathiness));
    // The base voice's share is taken out before the new one goes in. The floor at 0 comes in
    // between, so a captured tilt smaller than that share does not eat into the new shift.
    v[KV_TL] = std::max(v[KV_TL] - sb, 0.0f) + sc;
  }
  if (base.roughness != cur.roughness && av > 0.0f) {
    // Only a value no larger than the base roughness accounts for is replaced; a larger one
    // belongs to the frame itself and stays. With roughness going from 25 to 50 the limits are 10
    // and 20: a value of 8 becomes 20, while 12 is kept.
    if (v[KV_DI] <= std::trunc(4.0f * base.roughness / 10.0f)) v[KV_DI] = std::trunc(4.0f * cur.roughness / 10.0f);
  }
  if (base.breathiness != cur.breathiness && av > 0.0f) {
    // Half the breathiness is the voice's share of aspiration. From breathiness 20 to 50, a
    // captured 30 becomes 30 - 10 + 25 = 45. At full breathiness the voicing is then switched off,
    // leaving aspiration as the source.
    v[KV_AH] = std::max(v[KV_AH] - static_cast<float>(base.breathiness / 2), 0.0f) +
               static_cast<float>(cur.breathiness / 2);
    if (cur.breathiness == 100) v[KV_AV] = 0.0f;
  }
}

// A track's value at m on the line from (ta, va) to (tb, vb), from the
// line's terms as floats.
float on_line(float base, float rise, float length, int32_t start, int64_t m) {
  // Truncates toward zero: from 0 to 10 over a length of 4, position 1 gives 2.5 and so 2. The
  // length must not be 0, which moves() ensures for the callers in render_until.
  return std::trunc(base + rise * static_cast<float>(m - start) / length);
}

// The differences are taken in 64 bits, since two int32_t values far apart could overflow.
// render_until prepares the same terms once per item for its moving tracks, so the two must stay
// in step.
float interpolate(const kavro_track& t, int64_t m) {
  return on_line(static_cast<float>(t.va), static_cast<float>(static_cast<int64_t>(t.vb) - t.va),
                 static_cast<float>(static_cast<int64_t>(t.tb) - t.ta), t.ta, m);
}

// A track whose times coincide counts as constant even if its values differ, which keeps a zero
// length out of the division in on_line.
bool moves(const kavro_track& t) { return t.va != t.vb && t.ta != t.tb; }

// The status stays set, so later captures and render calls for this state return 1 without
// rendering more.
int32_t fail(kavro_render_state* r, int32_t status) {
  r->status = status;
  return 1;
}

}  // namespace

extern "C" {

int32_t rule_cancelled(void* session) { return session_cancelled(static_cast<kavro_session*>(session)) ? 1 : 0; }

// Stores one frame as an item whose tracks are constant over its whole length. Returns 1 on null
// input, cancellation, lack of memory or a failed render.
int32_t take_frame(void* context, const int32_t* values, int32_t packed) {
  auto* c = static_cast<kavro_capture*>(context);
  if (c == nullptr || values == nullptr) return 1;
  if (session_cancelled(c->session)) return 1;
  kavro_capture_item* item = append_item(c);
  if (item == nullptr) {
    c->memory_failure = 1;
    return 1;
  }
  const int32_t ui = values[KV_UI];
  for (int k = 0; k < KV_COUNT; ++k) item->tracks[k] = kavro_track{0, values[k], ui, values[k]};
  // Two amplitudes share one number above 10000: 30510 leaves 20510, whose upper part is 40 and
  // whose low nine bits are 30. The first stays in the main track, the second goes to the extra
  // one.
  if (c->packed_frication_switch && values[KV_AF] >= 10000) {
    const int32_t p = values[KV_AF] - 10000;
    item->tracks[KV_AF] = kavro_track{0, p >> 9, ui, p >> 9};
    item->extra_frication = kavro_track{0, p & 511, ui, p & 511};
    item->extra_present = 1;
  }
  item->start = 0;
  item->end = ui;
  // A step as long as the item makes render_until produce it in one go. A length of 0 or less is
  // skipped there.
  item->step = ui;
  fill_item_common(c, item, packed);
  c->total += ui;
  return render_after_take(c);
}

// Stores a span whose tracks may change over time. The tracks argument must hold enough values to
// fill the item's whole track array, each track as start time, start value, end time and end
// value.
int32_t take_span(void* context, int32_t start, int32_t end, const int32_t* tracks, int32_t packed) {
  auto* c = static_cast<kavro_capture*>(context);
  if (c == nullptr || tracks == nullptr) return 1;
  if (session_cancelled(c->session)) return 1;
  kavro_capture_item* item = append_item(c);
  if (item == nullptr) {
    c->memory_failure = 1;
    return 1;
  }
  std::memcpy(item->tracks, tracks, sizeof(item->tracks));
  if (c->packed_frication_switch) {
    kavro_track& af = item->tracks[KV_AF];
    kavro_track extra = af;
    // Here each end of the track carries its own flag of 1000: 1045 becomes 45 in the main track
    // and 43 in the extra one, and 1001 becomes 1 and 0. An end below 1000 keeps its plain value
    // in both tracks.
    if (af.va >= 1000) {
      extra.va = std::max(af.va - 1002, 0);
      af.va -= 1000;
      item->extra_present = 1;
    }
    if (af.vb >= 1000) {
      extra.vb = std::max(af.vb - 1002, 0);
      af.vb -= 1000;
      item->extra_present = 1;
    }
    item->extra_frication = extra;
  }
  item->start = start;
  item->end = end;
  // A step of 1 makes render_until sample the tracks at every position from start up to, but not
  // including, end.
  item->step = 1;
  fill_item_common(c, item, packed);
  c->total += static_cast<int64_t>(end) - start;
  return render_after_take(c);
}

// Records when an index is reached. Entries holding 0 or INT64_MAX are left alone: the first is
// due at once in render_until, the second not within any reachable time. A negative entry holds
// the loop back until a time replaces it.
int32_t take_index(void* context, int32_t index, int64_t time) {
  auto* c = static_cast<kavro_capture*>(context);
  if (c == nullptr || c->positions == nullptr) return 0;
  if (index < 0 || static_cast<size_t>(index) >= c->positions_length) return 0;
  int64_t& entry = c->positions[index];
  if (entry != 0 && entry != INT64_MAX) entry = time;
  return 0;
}

int32_t take_control(void* context, int32_t kind, int32_t value, int64_t time, int64_t sequence) {
  auto* c = static_cast<kavro_capture*>(context);
  if (c == nullptr) return 0;
  // The sequence is bounded as well as the count because render_until may use it as an index into
  // sequence_table. Failure shows only in memory_failure; the return value stays 0.
  if (c->controls == nullptr || c->control_count >= c->control_capacity || sequence < 0 ||
      static_cast<uint64_t>(sequence) >= c->control_capacity) {
    c->memory_failure = 1;
    return 0;
  }
  // Insertion keeps the list ordered by time, then by sequence, which lets render_until consume it
  // with a single forward cursor. A control equal in both goes after the earlier one and so takes
  // effect last.
  size_t at = c->control_count;
  while (at > 0) {
    const kavro_control& prev = c->controls[at - 1];
    if (prev.time < time || (prev.time == time && prev.sequence <= sequence)) break;
    --at;
  }
  std::memmove(&c->controls[at + 1], &c->controls[at], (c->control_count - at) * sizeof(kavro_control));
  c->controls[at] = kavro_control{time, sequence, kind, value};
  ++c->control_count;
  return 0;
}

// Pauses of 3 ms or less are ignored. A longer one is stored without its first 3 ms, which stay
// audible time: 100 to 150 becomes 103 to 150.
int32_t take_pause(void* context, int64_t start, int64_t end, int64_t end_mark) {
  auto* c = static_cast<kavro_capture*>(context);
  if (c == nullptr || end - start <= 3) return 0;
  if (c->pause_count == c->pause_capacity) {
    const size_t cap = c->pause_capacity == 0 ? 8 : c->pause_capacity * 2;
    void* grown = std::realloc(c->pauses, cap * sizeof(kavro_pause));
    if (grown == nullptr) {
      c->memory_failure = 1;
      return 0;
    }
    c->pauses = static_cast<kavro_pause*>(grown);
    c->pause_capacity = cap;
  }
  c->pauses[c->pause_count++] = kavro_pause{start + 3, end, end_mark};
  return 0;
}

// Renders what the captures held back, up to the full captured time. In pause mode this is the
// final pass, in which a trailing pause is cut short, so it belongs after the last capture.
int32_t process_spans(kavro_capture* c) {
  if (c == nullptr || c->render == nullptr) return 1;
  if (c->render->status != 0) return 1;
  if (c->render->pause_mode) c->render->final_pass = 1;
  return render_until(c, c->total);
}

// Three milliseconds in whole samples: 66 at 22050 Hz. A rate that is not positive gives 0, and
// with it no onset.
size_t kavro_onset_samples(float rate) { return rate > 0 ? static_cast<size_t>(rate * 3 / 1000) : 0; }

// Splits rendered samples into the client's blocks, applying gain and onset on the way. What does
// not fill a block stays in the sink for the next call or for flush_block. Returns -1 for an
// unusable sink or when the client asks to stop.
int32_t rule_pcm(void* context, const int16_t* samples, size_t n) {
  auto* sink = static_cast<kavro_pcm_sink*>(context);
  if (sink == nullptr || (samples == nullptr && n > 0)) return -1;
  size_t at = 0;
  while (at < n) {
    // Checked on every turn because a new block length may have come into force after the last
    // full block. A zero length would never make progress, and a fill beyond the length would wrap
    // the unsigned subtraction below.
    if (sink->block_length == 0 || sink->block_length > 1024 || sink->fill >= sink->block_length) return -1;
    const size_t take = std::min(sink->block_length - sink->fill, n - at);
    if (sink->onset_done < sink->onset_length) {
      const double half_pi = std::acos(0.0);
      for (size_t i = 0; i < take; ++i) {
        double g = sink->gain;
        // Tested for each sample, since the onset can end in the middle of a run. The squared sine
        // starts at 0 and passes one half midway: with 66 samples, number 33 is at 45 degrees.
        if (sink->onset_done < sink->onset_length) {
          const double s = std::sin(half_pi * static_cast<double>(sink->onset_done++) /
                                    static_cast<double>(sink->onset_length));
          g *= s * s;
        }
        const double v = std::round(static_cast<double>(samples[at + i]) * g);
        sink->block[sink->fill + i] = static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0));
      }
    } else if (sink->gain == 1.0) {
      // Whole samples times 1 round to themselves.
      copy_samples(sink->block + sink->fill, samples + at, take);
    } else {
      for (size_t i = 0; i < take; ++i) {
        // Clamping precedes the conversion, so loud samples saturate rather than wrap: 20000 at
        // gain 2 becomes 32767.
        const double v = std::round(static_cast<double>(samples[at + i]) * sink->gain);
        sink->block[sink->fill + i] = static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0));
      }
    }
    sink->fill += take;
    at += take;
    if (sink->fill == sink->block_length) {
      const int32_t stop = sink->callback ? sink->callback(sink->context, sink->block, sink->fill) : 0;
      // The sink is ready for the next block before a stop is honoured. The new length applies
      // only here, at a block boundary, or in flush_block.
      sink->fill = 0;
      sink->block_length = sink->next_block_length;
      if (stop != 0) return -1;
    }
  }
  return 0;
}

// Renders captured steps whose request time lies before limit. All progress lives in the render
// state, so a call can stop inside an item and the next one resumes there. Returns 0 when the
// limit or the end of the items is reached, 1 on failure.
int32_t render_until(kavro_capture* c, int64_t limit) {
  if (c == nullptr || c->render == nullptr) return 1;
  kavro_render_state* r = c->render;
  kavro_session* session = c->session;
  for (;;) {
    if (r->status != 0) return 1;
    if (r->item_cursor >= static_cast<int64_t>(c->item_count)) return 0;
    const kavro_capture_item& item = c->items[r->item_cursor];

    // 1. Step position.
    if (r->step_cursor < item.start) r->step_cursor = item.start;
    // Clearing item_begun makes the next item load its own tracks. A step that is not positive
    // would never reach the end, so such an item is passed over.
    if (r->step_cursor >= item.end || item.step <= 0) {
      ++r->item_cursor;
      r->step_cursor = 0;
      r->item_begun = 0;
      continue;
    }
    // o is the time within the request, m the position on the item's own tracks: for a span from
    // 20 to 50 stored at time 300, position 25 is time 305.
    const int64_t o = item.start_time + (r->step_cursor - item.start);
    if (o >= limit) return 0;
    const int64_t m = r->step_cursor;
    // Advanced before the work below, so that a step dropped by continue is not visited again.
    r->step_cursor += item.step;

    // 2. Pauses: in the final pass a trailing pause keeps only its first 3 ms.
    while (r->pause_cursor < static_cast<int64_t>(c->pause_count) && c->pauses[r->pause_cursor].end <= o)
      ++r->pause_cursor;
    if (r->final_pass && r->pause_cursor < static_cast<int64_t>(c->pause_count)) {
      const kavro_pause& p = c->pauses[r->pause_cursor];
      if (p.end_mark == c->total && o >= p.start) continue;
    }
    // Inside a pause the tracks are silent: what sounds next starts afresh.
    if (r->pause_cursor < static_cast<int64_t>(c->pause_count) && o >= c->pauses[r->pause_cursor].start)
      r->sounding = 0;

    // 3. Index positions, after the samples already rendered.
    const int64_t positions = static_cast<int64_t>(c->positions_length);
    // The positions array holds the index entries first and the parameter marks after them, hence
    // the offset index_count in the next stage. An entry not yet due also holds back those behind
    // it, which keeps the reports in order.
    while (r->next_index < r->index_count && r->next_index < positions) {
      const int64_t at = c->positions[r->next_index];
      if (at < 0 || at > o) break;
      const int32_t number = static_cast<int32_t>(r->next_index);
      ++r->next_index;
      // The pending samples go out first, so the client has received the sound before the index by
      // the time it hears of that index.
      if (flush_block(&r->sink) != 0) return fail(r, -6);
      if (r->index_callback && r->index_callback(r->index_context, number) != 0) return fail(r, -6);
    }

    // 4. Parameter marks.
    while (r->next_mark < r->mark_count && r->index_count + r->next_mark < positions) {
      const int64_t at = c->positions[r->index_count + r->next_mark];
      if (at < 0 || at > o) break;
      // Time and source offset are kept because the pitch stage weighs the mark against the latest
      // pitch control.
      r->last_mark_time = at;
      if (r->marks != nullptr) {
        r->last_mark_sequence = r->marks[r->next_mark].source_offset;
        r->mark_pitch_ratio = kavro_voice_pitch_f0_scale(r->marks[r->next_mark].value) / r->base_pitch_ratio;
      }
      ++r->next_mark;
    }

    // 5. Model frame.
    if (!r->item_begun) {
      // Constant tracks are converted once per item and copied for each step; only the moving ones
      // are evaluated again. The grid is dropped too, since its values come from the previous
      // item's tracks.
      r->moving_count = 0;
      for (int k = 0; k < KV_COUNT; ++k) {
        const kavro_track& t = item.tracks[k];
        r->held[k] = static_cast<float>(t.va);
        if (moves(t)) {
          const int j = r->moving_count++;
          r->moving[j] = k;
          r->moving_base[j] = static_cast<float>(t.va);
          r->moving_rise[j] = static_cast<float>(static_cast<int64_t>(t.vb) - t.va);
          r->moving_length[j] = static_cast<float>(static_cast<int64_t>(t.tb) - t.ta);
          r->moving_start[j] = t.ta;
        }
      }
      r->grid_valid = 0;
      r->grid_extra_valid = 0;
      r->item_begun = 1;
    }
    kavro_model_frame model;
    std::memcpy(model.v, r->held, sizeof(model.v));
    const bool use_grid = c->grid_switch != 0;
    // With the grid on, steps in the same 5 ms cell share their moving values: times 10 to 14 all
    // have grid time 10. The values are those of the first step rendered in the cell, not
    // necessarily those at its start.
    const int64_t grid_time = o - (o % 5);
    const bool grid_hit = use_grid && r->grid_valid && r->grid_time == grid_time;
    for (int j = 0; j < r->moving_count; ++j) {
      const int k = r->moving[j];
      model.v[k] = grid_hit ? r->grid_values[k]
                            : on_line(r->moving_base[j], r->moving_rise[j], r->moving_length[j], r->moving_start[j], m);
      if (use_grid && !grid_hit) r->grid_values[k] = model.v[k];
    }
    float extra = 0.0f;
    if (item.extra_present) {
      const kavro_track& t = item.extra_frication;
      if (!moves(t)) {
        extra = static_cast<float>(t.va);
      } else if (use_grid && grid_hit && r->grid_extra_valid) {
        extra = r->grid_extra;
      } else {
        extra = interpolate(t, m);
        if (use_grid) {
          r->grid_extra = extra;
          r->grid_extra_valid = 1;
        }
      }
    }
    if (use_grid && !grid_hit) {
      r->grid_time = grid_time;
      r->grid_valid = 1;
    }
    model.v[KV_UI] = static_cast<float>(item.step);

    // 6. Controls.
    if (c->controls != nullptr) {
      // Applies the controls that have come due, in order, so the last of a kind wins. The cursor
      // only moves forward and the values stay in controls_voice for later steps.
      while (r->control_cursor < static_cast<int64_t>(c->control_count) &&
             c->controls[r->control_cursor].time <= o) {
        const kavro_control& k = c->controls[r->control_cursor++];
        kavro_voice_record& v = r->controls_voice;
        switch (k.kind) {
          case 0: v.gender = k.value; break;
          case 1: v.head_size = k.value; break;
          case 2:
            v.pitch_code = k.value;
            v.pitch_time = k.time;
            // The pitch stage compares this number with a mark's source offset when both fall on
            // the same time, so the table, where present, has to supply numbers of that same
            // scale.
            v.pitch_sequence = c->sequence_table ? c->sequence_table[k.sequence] : k.sequence;
            break;
          case 4: v.roughness = k.value; break;
          case 5: v.breathiness = k.value; break;
          case 6: v.speed = k.value; break;
          case 7: v.volume = k.value; break;
          case 8: r->rate_code_control = k.value; break;
          default: break;
        }
      }
    }
    kavro_voice_record item_voice;
    const kavro_voice_record* in_force = &r->controls_voice;
    if (!c->controls_drive_voice) {
      // The fields are filled by position, so this list depends on the declaration order of
      // kavro_voice_record.
      item_voice = kavro_voice_record{item.volume,     item.pitch_code, item.base_pitch_code, item.speed_code,
                                      item.head_size,  item.roughness,  item.breathiness,     item.gender,
                                      item.rate,       item.mark_position, item.mark_sequence};
      in_force = &item_voice;
    }
    const kavro_voice_record& voice = *in_force;

    // 7. Extra frication of male voices.
    if (voice.gender == 0 && item.extra_present) model.v[KV_AF] = extra;

    // 8. Voice changes against the base voice.
    kavro_voice_record base{};
    // The indices of base_voice match the control kinds above: 0 gender, 1 head size, 4 roughness,
    // 5 breathiness, and 6 for the speed used further down. The base rate stays 0 because
    // change_voice reads only the rate of the voice in force.
    base.gender = c->base_voice[0];
    base.head_size = c->base_voice[1];
    base.roughness = c->base_voice[4];
    base.breathiness = c->base_voice[5];
    change_voice(model.v, base, voice);

    // The first sound after silence (the request's start or a pause) rises
    // through the sink's onset: the tracks take a pause's last values to the
    // first phone's full source levels within the 1 ms transition after the
    // pause, and a stop's release after its closure is as abrupt, so without
    // it every sentence and every phrase after a comma starts on a click.
    if (r->sounding == 0 && (model.v[KV_AV] >= 1.0f || model.v[KV_AH] > 0.0f || model.v[KV_AF] > 0.0f)) {
      r->sounding = 1;
      r->sink.onset_done = 0;
    }

    // 9. Pitch.
    const bool mark_later = r->last_mark_time > voice.pitch_time ||
                            (r->last_mark_time == voice.pitch_time && r->last_mark_sequence > voice.pitch_sequence);
    double ratio;
    // The later of mark and pitch code wins: a mark at 200 beats a code set at 150, and at equal
    // times the higher sequence decides. A negative pitch code leaves the choice to the mark's
    // ratio.
    if (voice.pitch_code < 0 || mark_later) {
      ratio = r->mark_pitch_ratio;
    } else {
      const double j = kavro_voice_pitch_f0_scale(voice.base_pitch_code);
      // Codes from 1001 to 25000 give the pitch itself in units above 1000: code 1120 with j = 1
      // gives 1200 / 1189, about 1.009. Other codes are looked up and taken relative to the base
      // code.
      if (voice.pitch_code >= 1001 && voice.pitch_code <= 25000) {
        ratio = static_cast<double>(voice.pitch_code - 1000) * 10.0 / std::trunc(j * 1189.15);
      } else {
        ratio = kavro_voice_pitch_f0_scale(voice.pitch_code) / j;
      }
    }
    if (ratio != 1.0) model.v[KV_F0] = static_cast<float>(model.v[KV_F0] * ratio);

    // 10. Session voice.
    if (voice.head_size != r->applied_head_size || voice.roughness != r->applied_roughness ||
        voice.breathiness != r->applied_breathiness || voice.gender != r->applied_gender ||
        voice.rate != r->applied_rate) {
      // The values are remembered so that the session is told of a voice only when something has
      // changed.
      r->applied_head_size = voice.head_size;
      r->applied_roughness = voice.roughness;
      r->applied_breathiness = voice.breathiness;
      r->applied_gender = voice.gender;
      r->applied_rate = voice.rate;
      if (session == nullptr) return fail(r, -1);
      kavro_session_set_voice(session, voice.gender, voice.head_size);
    }
    if (session == nullptr) return fail(r, -1);

    // 11. High-rate extension and adapter.
    // The tilt saturates at 100. The renderer reads no more than index 35
    // of it, but a breathy voice adds its tilt to a segment's own (in the
    // rules' targets, and in step 8 above) with no ceiling: a small-headed
    // breathy female voice reaches 104 on an ordinary Spanish word, which
    // the adapter refuses, and that failed step would end the request with
    // the rest of the text unspoken.
    model.v[KV_TL] = std::min(model.v[KV_TL], 100.0f);
    // Only a high rate extends the frame (the call would answer at once).
    if (r->applied_rate >= 16000.0f) kavro_german_voice_model_frame(r, &model);
    const float rate = session->rate;
    int32_t count;
    if (rate >= 44100.0f) count = 8;
    else if (rate >= 32000.0f) count = 7;
    else if (rate >= 16000.0f) count = 6;
    else {
      // Below 16000 Hz the voice matters too: a larger head adds one. At 8000 Hz, head size 50
      // with gender 0 gives 4, while head size 30 gives 3.
      count = rate >= 11025.0f ? 4 : 3;
      const bool big = voice.gender != 0 ? voice.head_size > 40 : voice.head_size > 30;
      if (big) ++count;
    }
    kavro_core_frame frame;
    if (kavro_frame_adapter_map(&model, count, &frame) != 0) return fail(r, -1);

    // 12. Frication flags.
    {
      const int64_t a3 = frame.parallel_amplitudes[2], a4 = frame.parallel_amplitudes[3],
                    a5 = frame.parallel_amplitudes[4];
      // Strictly more than 10 above is needed: with a3 at 40, a level of 51 sets the flag and 50
      // does not. The 64-bit copies keep the additions from overflowing.
      frame.high_band = (frame.af > 0 && std::max(a4, a5) > a3 + 10) ? 1 : 0;
      if (c->sticky_switch) {
        // Once set, the state lasts until frication stops, even if the levels even out in between.
        // It lives in the capture and so carries over from one item to the next.
        if (frame.af <= 0) c->sticky_state = 0;
        else if (a4 > a3 + 5 || a5 > a3 + 5) c->sticky_state = 1;
        frame.sticky = c->sticky_state;
      }
    }

    // 13. Volume.
    {
      const double request = r->voice != nullptr ? r->voice->volume : 100;
      const double gain = (request / 100.0) * kavro_voice_volume_gain(voice.volume);
      // A volume outside the table gives a negative gain; never let that
      // through as an inverted signal.
      if (!std::isfinite(gain) || gain < 0.0 || gain > 16.0) return fail(r, -1);
      if (session->limiter_switch ||
          (session->output_mode != 0 && session->rate >= 16000.0f && session->classic_rate > 0.0f)) {
        // The volume goes either to the session's level or to the sink's gain. The sink is reset
        // to 1 in the first case, so it does not apply the volume a second time.
        session->level = static_cast<float>(gain);
        r->sink.gain = 1.0;
      } else {
        r->sink.gain = gain;
      }
    }

    // 14. Speed and 15. duration.
    {
      const int32_t s = voice.speed;
      const int32_t b = c->base_voice[6];
      const int32_t y = c->packed_volume_switch ? item.rate_code : r->rate_code_control;
      double f = 1.0;
      bool own = false;
      // With no speed change and no rate code, the frame keeps the duration the adapter gave it
      // and the carry is left untouched.
      if (s < 0 || s == b) {
        own = y == 0;
      } else {
        f = time_scale(s) / time_scale(b);
      }
      if (!own) {
        // Rate codes 21 to 39 stretch or keep the duration: 25 gives four times, 30 twice. Other
        // non-zero codes divide: 10 gives half, and 5 leaves it as it is.
        if (y >= 21 && y <= 39) f = f * 20.0 / (y - 20);
        else if (y != 0) f = f * 5.0 / y;
        // The fraction lost to whole durations is carried on, so rounding does not add up. With
        // steps of 1 at factor 0.5, the first gives 0 and is not rendered, and the second reaches
        // 1 and is.
        const double h = r->duration_carry + f * item.step;
        const double d = std::trunc(h);
        r->duration_carry = h - d;
        if (d == 0.0) continue;
        if (!std::isfinite(d) || std::fabs(d) > 1e9) return fail(r, -6);
        frame.duration = static_cast<float>(d);
      }
    }

    // 16. Render.
    const int32_t result = kavro_session_render_frames(session, &frame, 1, rule_pcm, &r->sink, nullptr);
    // A result of 1 is kept as the status; other failures become -6.
    if (result == 1) return fail(r, 1);
    if (result != 0) return fail(r, -6);
  }
}

// Frees the items and pauses only; the capture itself, its controls and its positions are left
// alone. With pointers and counts cleared, a second call does nothing harmful and append_item can
// start again from an empty array.
void kavro_capture_release(kavro_capture* c) {
  if (c == nullptr) return;
  std::free(c->items);
  std::free(c->pauses);
  c->items = nullptr;
  c->pauses = nullptr;
  c->item_count = c->item_capacity = 0;
  c->pause_count = c->pause_capacity = 0;
}

}  // extern "C"
