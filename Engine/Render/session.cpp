// Render sessions: reset, frame rendering and the output stage (gain,
// limiter or soft clip, 16-bit conversion).
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Engine/Render/render_internal.h"

namespace {

constexpr float kBoost = 1.3397895f;
constexpr double kKnee = 22000.0;
constexpr double kSoftRange = 6000.0;
constexpr double kQuietGain = 0.82;

bool cancelled(const kavro_session* s) {
  const int32_t now = std::atomic_ref<const int32_t>(s->generation).load(std::memory_order_relaxed);
  return now != s->generation_at_reset;
}

double limiter_target(int64_t x) {
  const double m = std::fabs(static_cast<double>(x));
  if (m <= kKnee) return 1.0;
  return (kKnee + kSoftRange * (1.0 - std::exp(-(m - kKnee) / kSoftRange))) / m;
}

// Level and gain of the look-ahead limiter's input, in place: each sample
// becomes the truncation of `g` times the truncation of `level` times it,
// as whole numbers in floats (a float this large is a whole number, so a
// float holds each truncation exactly). False if a value is not finite or
// too large for an int64, with `in` then of no further use; else `*peak` is
// the largest magnitude.
bool scale_block(float* in, size_t n, float level, float g, float* peak) {
  float top = 0.0f;
  size_t i = 0;
#if defined(__SSE2__)
  const __m128 vl = _mm_set1_ps(level);
  const __m128 vg = _mm_set1_ps(g);
  const __m128 sign = _mm_set1_ps(-0.0f);
  const __m128 limit = _mm_set1_ps(9.2e18f);
  const __m128 whole = _mm_set1_ps(8388608.0f);  // 2^23: from here on every float is whole
  // Truncation towards zero; lanes at or past 2^23 are whole already.
  auto trunc = [&](__m128 v) {
    const __m128 t = _mm_cvtepi32_ps(_mm_cvttps_epi32(v));
    const __m128 small = _mm_cmplt_ps(_mm_andnot_ps(sign, v), whole);
    return _mm_or_ps(_mm_and_ps(small, t), _mm_andnot_ps(small, v));
  };
  __m128 ok = _mm_castsi128_ps(_mm_set1_epi32(-1));
  __m128 top4 = _mm_setzero_ps();
  for (; i + 4 <= n; i += 4) {
    const __m128 v = _mm_mul_ps(vl, _mm_loadu_ps(in + i));
    const __m128 w = _mm_mul_ps(vg, trunc(v));
    // Not-a-number fails the comparison as well.
    ok = _mm_and_ps(ok, _mm_and_ps(_mm_cmplt_ps(_mm_andnot_ps(sign, v), limit),
                                   _mm_cmplt_ps(_mm_andnot_ps(sign, w), limit)));
    const __m128 y = trunc(w);
    top4 = _mm_max_ps(top4, _mm_andnot_ps(sign, y));
    _mm_storeu_ps(in + i, y);
  }
  if (_mm_movemask_ps(ok) != 0xF) return false;
  top4 = _mm_max_ps(top4, _mm_shuffle_ps(top4, top4, _MM_SHUFFLE(1, 0, 3, 2)));
  top4 = _mm_max_ps(top4, _mm_shuffle_ps(top4, top4, _MM_SHUFFLE(2, 3, 0, 1)));
  top = _mm_cvtss_f32(top4);
#endif
  for (; i < n; ++i) {
    const float v = level * in[i];
    if (!(std::fabs(v) < 9.2e18f)) return false;
    const float w = g * static_cast<float>(static_cast<int64_t>(v));
    if (!(std::fabs(w) < 9.2e18f)) return false;
    in[i] = static_cast<float>(static_cast<int64_t>(w));
    top = std::max(top, std::fabs(in[i]));
  }
  *peak = top;
  return true;
}

// The limiters' constants depend on the rate alone: worked out when the
// rate is new.
void rate_constants(kavro_session* s) {
  if (s->release_rate == s->rate) return;
  const double rate = s->rate;
  s->release_low = 1.0 - std::exp(-1.0 / (0.008 * rate));
  s->release_high = 1.0 - std::exp(-1.0 / (0.03 * rate));
  s->look_ahead_fall = std::exp(-1.0 / (0.002 * rate));
  s->release_rate = s->rate;
}

// The forward pass of the look-ahead limiter: a gain that follows the
// targets down at once and releases towards them while the output is not
// quiet. `Flat` when every target is 1, which needs no targets read.
template <bool Flat>
void look_ahead_forward(kavro_session* s, const float* in, int16_t* out, const float* look, size_t n) {
  const double rate = s->rate;
  const double release = s->release_high;
  const uint32_t quiet_time = static_cast<uint32_t>(rate * 0.02);
  uint32_t quiet = s->quiet_count;
  bool active = s->limiter_active != 0;
  double G = s->limiter_gain;
  auto step = [&](size_t i) {
    const double x = in[i];
    if (std::fabs(x) < 64.0) {
      if (quiet < quiet_time) ++quiet;
      if (quiet >= quiet_time) {
        active = false;
        if (G > kQuietGain) G = kQuietGain;
      }
    } else {
      quiet = 0;
      active = true;
    }
    const double t = Flat ? 1.0 : static_cast<double>(look[i]);
    if (G > t) {
      G = t;
    } else if (active) {
      G = G + (1.0 - G) * release;
      G = std::min(G, t);
    }
    const int64_t y = static_cast<int64_t>(G * x);
    out[i] = static_cast<int16_t>(std::clamp<int64_t>(y, -32768, 32767));
  };
  size_t i = 0;
#if defined(__SSE2__)
  if constexpr (Flat) {
    // Every target is 1 and the gain, never above it, only releases or is
    // clamped on quiet. A group of four samples all loud or all quiet
    // changes the quiet count and the activity once for the group, and the
    // gain's steps (the same operations as one at a time) are kept for the
    // group's products, taken on lanes: each is under the knee, so it
    // truncates through an int32 as through an int64. A group mixing loud
    // and quiet samples goes sample by sample.
    const __m128 sign = _mm_set1_ps(-0.0f), floor = _mm_set1_ps(64.0f);
    for (; i + 4 <= n && G <= 1.0; i += 4) {
      const __m128 v = _mm_loadu_ps(in + i);
      const int loud = _mm_movemask_ps(_mm_cmpge_ps(_mm_andnot_ps(sign, v), floor));
      alignas(16) double gains[4];
      if (loud == 0xF) {
        quiet = 0;
        active = true;
      } else if (loud == 0 && quiet >= quiet_time) {
        active = false;
        if (G > kQuietGain) G = kQuietGain;
      } else if (loud == 0 && quiet_time - quiet > 4) {
        quiet += 4;
      } else {
        for (size_t k = 0; k < 4; ++k) step(i + k);
        continue;
      }
      for (size_t k = 0; k < 4; ++k) {
        if (active) G = std::min(G + (1.0 - G) * release, 1.0);
        gains[k] = G;
      }
      const __m128i lo = _mm_cvttpd_epi32(_mm_mul_pd(_mm_load_pd(gains), _mm_cvtps_pd(v)));
      const __m128i hi = _mm_cvttpd_epi32(_mm_mul_pd(_mm_load_pd(gains + 2), _mm_cvtps_pd(_mm_movehl_ps(v, v))));
      const __m128i y = _mm_unpacklo_epi64(lo, hi);
      _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packs_epi32(y, y));
    }
  }
#endif
  for (; i < n; ++i) step(i);
  s->quiet_count = quiet;
  s->limiter_active = active ? 1 : 0;
  s->limiter_gain = G;
}

// The output stage at 22050 Hz and above with the limiter on: targets that
// start falling 2 ms before a peak (a backward pass over the block), then
// the forward pass. The backward pass starts at 1 at the block's end, so a
// block with no sample past the knee has every target 1.
int32_t look_ahead_stage(kavro_session* s, float* in, int16_t* out, float* look, size_t n) {
  const float g = s->output_gain * kBoost;
  float peak = 0.0f;
  if (!scale_block(in, n, s->level, g, &peak)) return -3;
  if (peak <= kKnee) {
    look_ahead_forward<true>(s, in, out, look, n);
    return 0;
  }
  const double l = s->look_ahead_fall;
  double m = 1.0;
  for (size_t k = n; k-- > 0;) {
    const double x = in[k];
    const double falling = 1.0 - l * (1.0 - m);
    // Under the knee the target is 1, never below the falling value.
    m = std::fabs(x) <= kKnee ? falling : std::min(limiter_target(static_cast<int64_t>(x)), falling);
    look[k] = static_cast<float>(m);
  }
  look_ahead_forward<false>(s, in, out, look, n);
  return 0;
}

// Turns rendered samples into int16 PCM in place of the session's int16
// buffer; `look` holds the look-ahead targets of the block.
int32_t output_stage(kavro_session* s, float* in, int16_t* out, float* look, size_t n) {
  const double rate = s->rate;
  rate_constants(s);
  if (s->limiter_switch && rate >= 22050.0) return look_ahead_stage(s, in, out, look, n);
  const float g = s->limiter_switch ? s->output_gain * kBoost : s->output_gain;
  const float level = s->level;
  // A value that is not finite fails the comparison as well.
  auto scale = [&](size_t i, int64_t* x) -> bool {
    const float v = level * in[i];
    if (!(std::fabs(v) < 9.2e18f)) return false;
    int64_t xi = static_cast<int64_t>(v);
    if (g != 1.0f) {
      const float w = g * static_cast<float>(xi);
      if (!(std::fabs(w) < 9.2e18f)) return false;
      xi = static_cast<int64_t>(w);
    }
    *x = xi;
    return true;
  };

  if (s->limiter_switch) {
    const double release_low = s->release_low;
    double G = s->limiter_gain;
    size_t i = 0;
#if defined(__SSE2__)
    // Under the knee every target is 1 and the gain, never above 1, only
    // releases. Four samples at a time are scaled and tested on SSE2 lanes
    // in the scalar operations (a float under 2^31 truncates through an
    // int32 as through an int64), the gain then runs sample by sample; from
    // the first group that needs more, the general form. A last group of
    // fewer than four (a 1 ms frame at 11025 Hz has 11 samples) runs with
    // its empty lanes at 0, which pass every test, and keeps only its own.
    {
      const __m128 vl = _mm_set1_ps(level), vg = _mm_set1_ps(g);
      const __m128 sign = _mm_set1_ps(-0.0f), big = _mm_set1_ps(2147483648.0f);
      const __m128i knee = _mm_set1_epi32(static_cast<int32_t>(kKnee));
      for (; i < n && G <= 1.0;) {
        const size_t k4 = std::min<size_t>(n - i, 4);
        __m128 group;
        if (k4 == 4) {
          group = _mm_loadu_ps(in + i);
        } else {
          // One to three samples, the lanes past them 0.
          const float* p = in + i;
          group = k4 >= 2 ? _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))) : _mm_load_ss(p);
          if (k4 == 3) group = _mm_movelh_ps(group, _mm_load_ss(p + 2));
        }
        const __m128 v = _mm_mul_ps(vl, group);
        __m128 ok = _mm_cmplt_ps(_mm_andnot_ps(sign, v), big);
        __m128i xi = _mm_cvttps_epi32(v);
        if (g != 1.0f) {
          const __m128 w = _mm_mul_ps(vg, _mm_cvtepi32_ps(xi));
          ok = _mm_and_ps(ok, _mm_cmplt_ps(_mm_andnot_ps(sign, w), big));
          xi = _mm_cvttps_epi32(w);
        }
        // |x| <= the knee, as whole numbers (an int32 minimum fails too).
        const __m128i neg = _mm_srai_epi32(xi, 31);
        const __m128i mag = _mm_sub_epi32(_mm_xor_si128(xi, neg), neg);
        const __m128i under = _mm_andnot_si128(_mm_cmpgt_epi32(mag, knee), _mm_cmpgt_epi32(mag, _mm_set1_epi32(-1)));
        if (_mm_movemask_ps(_mm_and_ps(ok, _mm_castsi128_ps(under))) != 0xF) break;
        // Most of the time the gain has released as far as doubles go and
        // the release gives it back unchanged: the four samples then share
        // it, and are scaled two at a time in doubles (the products are
        // under the knee, so they truncate through an int32 and need no
        // clamp).
        if (std::min(G + (1.0 - G) * release_low, 1.0) == G) {
          const __m128d vG = _mm_set1_pd(G);
          const __m128i lo = _mm_cvttpd_epi32(_mm_mul_pd(vG, _mm_cvtepi32_pd(xi)));
          const __m128i hi = _mm_cvttpd_epi32(_mm_mul_pd(vG, _mm_cvtepi32_pd(_mm_shuffle_epi32(xi, 0x4E))));
          const __m128i y = _mm_unpacklo_epi64(lo, hi);
          const __m128i packed = _mm_packs_epi32(y, y);
          if (k4 == 4) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), packed);
          } else if (k4 == 1) {
            out[i] = static_cast<int16_t>(_mm_extract_epi16(packed, 0));
          } else {
            const int32_t two = _mm_cvtsi128_si32(packed);
            std::memcpy(out + i, &two, sizeof(two));
            if (k4 == 3) out[i + 2] = static_cast<int16_t>(_mm_extract_epi16(packed, 2));
          }
          i += k4;
          continue;
        }
        alignas(16) int32_t xs[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(xs), xi);
        for (size_t k = 0; k < k4; ++k) {
          G = G + (1.0 - G) * release_low;
          G = std::min(G, 1.0);
          const int64_t y = static_cast<int64_t>(G * static_cast<double>(xs[k]));
          out[i + k] = static_cast<int16_t>(std::clamp<int64_t>(y, -32768, 32767));
        }
        i += k4;
      }
    }
#endif
    for (; i < n; ++i) {
      int64_t x;
      if (!scale(i, &x)) return -3;
      const double t = limiter_target(x);
      if (t < G) {
        G = t;
      } else {
        G = G + (1.0 - G) * release_low;
        G = std::min(G, t);
      }
      x = static_cast<int64_t>(G * static_cast<double>(x));
      out[i] = static_cast<int16_t>(std::clamp<int64_t>(x, -32768, 32767));
    }
    s->limiter_gain = G;
    return 0;
  }
  const bool soft = s->output_mode != 0 && rate >= 16000.0;
  for (size_t i = 0; i < n; ++i) {
    int64_t x;
    if (!scale(i, &x)) return -3;
    if (soft) {
      const int64_t mag = x < 0 ? -x : x;
      if (mag > 30000) {
        const int64_t limited =
            static_cast<int64_t>(30000.0 + 2600.0 * (1.0 - std::exp(-(static_cast<double>(mag) - 30000.0) / 2600.0)));
        x = x < 0 ? -limited : limited;
      }
    }
    out[i] = static_cast<int16_t>(std::clamp<int64_t>(x, -32768, 32767));
  }
  return 0;
}

bool grow(kavro_session* s, size_t need) {
  if (s->capacity >= need) return true;
  float* o = static_cast<float*>(std::malloc(need * sizeof(float)));
  float* z = static_cast<float*>(std::malloc(need * sizeof(float)));
  float* r = static_cast<float*>(std::malloc(need * sizeof(float)));
  uint8_t* m = static_cast<uint8_t*>(std::malloc(need));
  int16_t* p = static_cast<int16_t*>(std::malloc(need * sizeof(int16_t)));
  if (!o || !z || !r || !m || !p) {
    std::free(o);
    std::free(z);
    std::free(r);
    std::free(m);
    std::free(p);
    return false;
  }
  std::free(s->output);
  std::free(s->noise);
  std::free(s->scratch);
  std::free(s->mask);
  std::free(s->pcm);
  s->output = o;
  s->noise = z;
  s->scratch = r;
  s->mask = m;
  s->pcm = p;
  s->capacity = need;
  return true;
}

}  // namespace

extern "C" {

int32_t kavro_session_reset(kavro_session* s) {
  if (s == nullptr || !kavro::positive_normal(s->rate) || !kavro::positive_normal(s->time_factor)) return -1;
  s->level = 1.0f;
  s->limiter_gain = s->rate >= 22050.0f ? kQuietGain : 1.0;
  s->quiet_count = 0;
  s->limiter_active = 0;
  s->release_rate = 0.0f;

  kavro_core_state& c = s->core;
  std::memset(&c, 0, sizeof(c));
  kavro_core_timing_set(&c.timing, s->rate);
  // Without memory for one the thread's memo serves.
  if (s->resonator_memo == nullptr)
    s->resonator_memo = static_cast<kavro_resonator_memo*>(std::calloc(1, sizeof(kavro_resonator_memo)));
  c.timing.memo = s->resonator_memo;
  c.timing.time_factor = s->time_factor;
  c.timing.common_offset = s->common_offset;
  c.timing.aspiration_offset = s->aspiration_offset;
  c.timing.frication_offset = s->frication_offset;
  c.timing.voicing_offset = s->voicing_offset;
  c.aspiration_state = static_cast<uint16_t>(s->noise_seed);
  c.frication_state = static_cast<uint16_t>(s->noise_seed);

  kavro_core_timing_set(&c.voiced.timing, s->rate);
  c.voiced.timing.voicing_offset = s->voicing_offset;
  c.voiced.timing.classic_rate = s->classic_rate;
  c.voiced.timing.classic_formant_count = s->classic_formant_count;
  c.voiced.timing.noise_profile_rate = s->noise_profile_rate;

  const int32_t m = s->output_mode == 3 ? 1 : s->output_mode;
  c.tract_transfer.mode = s->rate < 16000.0f ? m : 0;
  c.noise_transfer.mode = m;
  c.tract_transfer.mellow = s->mellow;
  float body = 0.0f;
  if (s->output_mode == 3 && s->mellow == 0 && s->classic_rate > 0.0f) {
    if (s->rate == 48000.0f) body = 0.41666666f;
    else if (s->rate >= 44100.0f) body = 0.36666667f;
    else if (s->rate >= 32000.0f) body = 0.26666668f;
    else if (s->rate >= 22050.0f) body = 0.15f;
  }
  c.tract_transfer.body_gain = body;
  s->generation_at_reset = std::atomic_ref<int32_t>(s->generation).load(std::memory_order_relaxed);
  return 0;
}

void kavro_session_destroy(kavro_session* s) {
  if (s == nullptr) return;
  std::free(s->output);
  std::free(s->noise);
  std::free(s->scratch);
  std::free(s->mask);
  std::free(s->pcm);
  std::free(s->resonator_memo);
  std::free(s);
}

void kavro_session_set_voice(kavro_session* s, int32_t female, int32_t head_size) {
  if (s == nullptr) return;
  const bool big_head = female ? head_size > 40 : head_size > 30;
  if (s->rate == 8000.0f && !big_head && !(female && head_size < 30)) {
    s->common_offset = 7;
  } else if (!female) {
    s->common_offset = 4;
  } else {
    s->common_offset = head_size < 30 ? 5 : 3;
  }
  s->aspiration_offset = 6;
  s->frication_offset = female ? -7 : 0;
  s->voicing_offset = female ? -3 : -5;
  s->classic_formant_count = s->rate >= 16000.0f ? (big_head ? 5 : 4) : 0;
}

int32_t kavro_session_render_frames(kavro_session* s, const kavro_core_frame* frames, size_t count,
                                    kavro_sample_sink sink, void* context, size_t* frames_done) {
  if (frames_done) *frames_done = 0;
  if (s == nullptr || frames == nullptr || sink == nullptr) return -1;
  if (!(s->time_factor > 0.0f) || !(s->core.timing.samples_per_ms > 0.0f)) return -1;
  if (s->largest_frame < 1) return -1;
  // Output-stage blocks are at most the largest frame; a longer frame is
  // rendered a block at a time with exactly the samples it would have in one
  // piece.
  const size_t block = static_cast<size_t>(std::min<int64_t>(s->largest_frame, 1 << 20));

  kavro_core_state& c = s->core;
  for (size_t f = 0; f < count; ++f) {
    if (cancelled(s)) return 1;
    const kavro_core_frame& frame = frames[f];
    if (frame.duration < 0.0f) return -1;
    const float exact = frame.duration * s->time_factor * c.timing.samples_per_ms;
    if (!std::isfinite(exact) || exact < 1.0f || exact > 9.0e15f) return -1;
    const size_t samples = static_cast<size_t>(exact);
    const size_t need = samples <= block ? samples : block + KAVRO_RENDER_BLOCK;
    if (!grow(s, need)) return -2;

    // Settings the session may have changed since the last frame.
    c.timing.time_factor = s->time_factor;
    c.timing.common_offset = s->common_offset;
    c.timing.aspiration_offset = s->aspiration_offset;
    c.timing.frication_offset = s->frication_offset;
    c.timing.voicing_offset = s->voicing_offset;
    c.voiced.timing.voicing_offset = s->voicing_offset;
    c.timing.noise_profile_rate = s->noise_profile_rate;
    c.timing.classic_formant_count = s->classic_formant_count;
    c.timing.classic_rate = s->classic_rate;

    kavro::FrameRun run;
    if (kavro::frame_open(&c, &frame, 0, 0, &run) != 0) return -3;
    if (run.total != static_cast<int64_t>(samples)) return -3;
    size_t fill = 0;
    bool closed = false;
    while (!closed || fill > 0) {
      if (!closed) {
        size_t n = 0;
        if (kavro::frame_block(&c, &run, s->output + fill, s->noise, s->scratch, s->mask, nullptr, nullptr, &n) != 0)
          return -3;
        fill += n;
        if (run.done == run.total) {
          if (kavro::frame_close(&c, &run) != 0) return -3;
          closed = true;
        }
      }
      while (fill >= block || (closed && fill > 0)) {
        const size_t n = std::min(fill, block);
        if (closed && fill <= block && cancelled(s)) return 1;
        const int32_t r = output_stage(s, s->output, s->pcm, s->scratch, n);
        if (r != 0) return r;
        if (sink(context, s->pcm, n) != 0) return -4;
        if (fill > n) std::memmove(s->output, s->output + n, (fill - n) * sizeof(float));
        fill -= n;
        if (!closed && cancelled(s)) return 1;
      }
    }
    if (frames_done) ++*frames_done;
    if (cancelled(s)) return 1;
  }
  return 0;
}

}  // extern "C"
