// Model frames: the high-rate extension and the adapter that validates a
// model frame into a renderer frame.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Engine/Render/render_internal.h"

namespace {

// Whether a finite value of magnitude at most 400 is a whole number.
bool small_whole(float v) { return static_cast<float>(static_cast<int32_t>(v)) == v; }

const int kFormantF[8] = {KV_F1, KV_F2, KV_F3, KV_F4, KV_F5, KV_F6, KV_F7, KV_F8};
const int kFormantB[8] = {KV_B1, KV_B2, KV_B3, KV_B4, KV_B5, KV_B6, KV_B7, KV_B8};

int high_rate_formants(float rate) {
  if (rate >= 44100.0f) return 8;
  if (rate >= 32000.0f) return 7;
  if (rate >= 16000.0f) return 6;
  return 0;
}

}  // namespace

extern "C" {

int32_t kavro_frame_adapter_map(const kavro_model_frame* model, int32_t formant_count, kavro_core_frame* out) {
  if (formant_count < 1 || formant_count > 8 || model == nullptr || out == nullptr) return -1;
  const float* v = model->v;
  if (!kavro::all_finite(v, KV_COUNT)) return -1;
  // Every value is finite from here on, and each level is range-checked
  // before whole() is asked, so whole() can go through an int.
  if (!(v[KV_UI] > 0.0f)) return -1;
  if (v[KV_FL] < 0.0f) return -1;
  if (v[KV_DI] < 0.0f || v[KV_DI] > 100.0f) return -1;
  if (v[KV_TL] < 0.0f || v[KV_TL] > 100.0f || !small_whole(v[KV_TL]) || std::fabs(v[KV_AB]) > 400.0f) return -1;
  if (v[KV_AV] < 0.0f || v[KV_AV] > 400.0f || !small_whole(v[KV_AV])) return -1;
  if (std::fabs(v[KV_AH]) > 400.0f || !small_whole(v[KV_AH])) return -1;
  if (v[KV_AF] < 0.0f || v[KV_AF] > 400.0f || !small_whole(v[KV_AF])) return -1;
  if (v[KV_AV] >= 1.0f && (!(v[KV_F0] > 0.0f) || v[KV_OQ] < 0.0f || v[KV_OQ] > 100.0f)) return -1;
  // No formant, bandwidth, nasal or tracheal value below 0 (F1 and B1, then
  // F2..B8 and the nasal and tracheal pairs in one run, then b1f..b8f),
  // and a1f..a8f whole levels of 0..400.
  if (v[KV_F1] < 0.0f || v[KV_B1] < 0.0f) return -1;
#if defined(__SSE2__)
  {
    const __m128 zero = _mm_setzero_ps();
    auto below = [&](int at) { return _mm_cmplt_ps(_mm_loadu_ps(v + at), zero); };
    // F2..BTZ is 22 values: five runs of four and one that overlaps the last.
    __m128 bad = _mm_or_ps(_mm_or_ps(below(KV_F2), below(KV_F2 + 4)), _mm_or_ps(below(KV_F2 + 8), below(KV_F2 + 12)));
    bad = _mm_or_ps(bad, _mm_or_ps(below(KV_F2 + 16), below(KV_BTZ - 3)));
    bad = _mm_or_ps(bad, _mm_or_ps(below(KV_B1F), below(KV_B1F + 4)));
    const __m128 top = _mm_set1_ps(400.0f);
    for (int at = KV_A1F; at < KV_A1F + 8; at += 4) {
      const __m128 a = _mm_loadu_ps(v + at);
      const __m128 whole = _mm_cvtepi32_ps(_mm_cvttps_epi32(a));
      bad = _mm_or_ps(bad, _mm_or_ps(_mm_cmplt_ps(a, zero), _mm_cmpgt_ps(a, top)));
      bad = _mm_or_ps(bad, _mm_cmpneq_ps(whole, a));
    }
    if (_mm_movemask_ps(bad) != 0) return -1;
  }
#else
  for (int i = KV_F2; i <= KV_BTZ; ++i)
    if (v[i] < 0.0f) return -1;
  for (int k = 0; k < 8; ++k) {
    if (v[KV_B1F + k] < 0.0f) return -1;
    const float a = v[KV_A1F + k];
    if (a < 0.0f || a > 400.0f || !small_whole(a)) return -1;
  }
#endif

  kavro_core_frame& f = *out;
  f.duration = v[KV_UI];
  f.ah = static_cast<int64_t>(v[KV_AH]);
  f.af = static_cast<int64_t>(v[KV_AF]);
  f.ab = v[KV_AB];
  // F2..B8 lie in pairs after DF1 and DB1, and the nasal and tracheal pairs
  // follow them, as the frame holds them after F1: one copy.
  f.formants[0] = kavro_core_pair{v[KV_F1], v[KV_B1]};
  static_assert(KV_FNP == KV_F2 + 14 && KV_BTZ == KV_F2 + 21 && sizeof(kavro_core_pair) == 2 * sizeof(float));
  constexpr size_t kPairsAt = offsetof(kavro_core_frame, formants) + sizeof(kavro_core_pair);
  static_assert(offsetof(kavro_core_frame, nasal_pole) == kPairsAt + 7 * sizeof(kavro_core_pair) &&
                offsetof(kavro_core_frame, tracheal_zero) == kPairsAt + 10 * sizeof(kavro_core_pair));
  std::memcpy(reinterpret_cast<char*>(&f) + kPairsAt, v + KV_F2, 22 * sizeof(float));
  std::memcpy(f.parallel_bandwidths, v + KV_B1F, sizeof(f.parallel_bandwidths));
#if defined(__SSE2__)
  // Whole levels of 0..400: through an int32, widened with zeros.
  for (int at = 0; at < 8; at += 4) {
    const __m128i w = _mm_cvttps_epi32(_mm_loadu_ps(v + KV_A1F + at));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(f.parallel_amplitudes + at), _mm_unpacklo_epi32(w, _mm_setzero_si128()));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(f.parallel_amplitudes + at + 2),
                     _mm_unpackhi_epi32(w, _mm_setzero_si128()));
  }
#else
  for (int k = 0; k < 8; ++k) f.parallel_amplitudes[k] = static_cast<int64_t>(v[KV_A1F + k]);
#endif
  f.formant_count = formant_count;
  f.colour = 0.0f;
  f.high_band = 0;
  f.sticky = 0;
  f.f0 = v[KV_F0];
  f.oq = v[KV_OQ];
  f.av = static_cast<int64_t>(v[KV_AV]);
  f.tilt = std::min<int64_t>(static_cast<int64_t>(v[KV_TL]), 35);
  f.fl = v[KV_FL];
  f.di = v[KV_DI];
  return 0;
}

void kavro_german_voice_model_frame(const kavro_render_state* state, kavro_model_frame* frame) {
  if (state == nullptr || frame == nullptr) return;
  const float rate = state->applied_rate;
  const int n = high_rate_formants(rate);
  if (n == 0) return;
  float* v = frame->v;
  const int32_t head = state->applied_head_size;
  const float c = (state->applied_gender != 0 ? 1.1794872f : 1.0f) * static_cast<float>((250 - head) / 2) / 100.0f;
  v[KV_F6] = 5000.0f * c;
  v[KV_B6] = 1000.0f * c;
  v[KV_A1F + 5] = 0.0f;
  if (n >= 7) {
    v[KV_F7] = 6300.0f * c;
    v[KV_B7] = 1250.0f * c;
    v[KV_A1F + 6] = 0.0f;
  }
  if (n == 8) {
    v[KV_F8] = 7500.0f * c;
    v[KV_B8] = 1500.0f * c;
    v[KV_A1F + 7] = 0.0f;
  }
  for (int k = 0; k < n; ++k) {
    const float limit = rate / 2.0f - std::max(v[kFormantB[k]] / 2.0f, 100.0f);
    if (v[kFormantF[k]] > limit) v[kFormantF[k]] = limit;
  }
}

}  // extern "C"
