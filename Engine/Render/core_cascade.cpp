// Klatt resonators, antiresonators and the cascade branch.
#include "Engine/Render/kavro_core.h"
#include "Engine/Render/libm_memo.h"
#include "Engine/Render/render_internal.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

struct ResonatorTag;

constexpr float kTimerFloor = 0.00001f;
constexpr float kAudibleFloor = 0.0001f;

// Coefficients at which sample `i` of a ramp runs; -1 when the ramp state is
// inconsistent (that can only come from a corrupted record).
int ramp_set(const kavro_core_resonator* r, int32_t* set) {
  if (r->long_length >= 4) {
    if (r->long_position < 0 || r->long_position >= r->long_length) return -1;
    *set = static_cast<int32_t>((3LL * r->long_position) / r->long_length);
    return 1;
  }
  if (r->ramp_left > 0) {
    *set = 3 - r->ramp_left;
    return 1;
  }
  return 0;
}

void ramp_advance(kavro_core_resonator* r) {
  if (r->long_length >= 4) {
    if (++r->long_position >= r->long_length) {
      r->long_length = 0;
      r->long_position = 0;
    }
  } else if (r->ramp_left > 0) {
    --r->ramp_left;
  }
}

void invert(float a, float b, float c, float* ia, float* ib, float* ic) {
  *ia = 1.0f / a;
  *ib = -b / a;
  *ic = -c / a;
}

// Intermediate sets of a change from (old B, C) to (new B, C); for a zero the
// sets are stored inverted.
[[gnu::always_inline]] inline void make_ramp(kavro_core_resonator* r, float old_b, float old_c, float new_b,
                                             float new_c, bool zero, int32_t long_length) {
#pragma GCC unroll 3
  for (int k = 1; k <= 3; ++k) {
    float b = old_b + static_cast<float>(k) * (new_b - old_b) / 4.0f;
    float c = old_c + static_cast<float>(k) * (new_c - old_c) / 4.0f;
    float a = 1.0f - b - c;
    if (zero) invert(a, b, c, &a, &b, &c);
    r->ramp_a[k - 1] = a;
    r->ramp_b[k - 1] = b;
    r->ramp_c[k - 1] = c;
  }
  if (long_length > 3) {
    r->long_length = long_length;
    r->long_position = 0;
    r->ramp_left = 0;
  } else {
    r->long_length = 0;
    r->long_position = 0;
    r->ramp_left = 3;
  }
}

void hold_ramp(kavro_core_resonator* r, const kavro_core_triple& now) {
  for (int k = 0; k < 3; ++k) {
    r->ramp_a[k] = now.a;
    r->ramp_b[k] = now.b;
    r->ramp_c[k] = now.c;
  }
  r->long_length = 0;
  r->long_position = 0;
  r->ramp_left = 3;
}

// A stage of the cascade with steady coefficients: out = a in + b s1 + c s2,
// then s2 = s1 and s1 = out for a resonator, s1 = in for an antiresonator
// (whose s1, s2 are its past inputs).
struct Steady {
  float a, b, c;
  float s1, s2;
  bool zero;
};

inline float steady_step(Steady& st, float in) {
  const float out = st.a * in + st.b * st.s1 + st.c * st.s2;
  st.s2 = st.s1;
  st.s1 = st.zero ? in : out;
  return out;
}

[[gnu::always_inline]] inline void steady_run(Steady& st, float* x, size_t n) {
  // The state in locals: the compiler cannot tell that the stores to the
  // samples leave it alone.
  const float a = st.a, b = st.b, c = st.c;
  float s1 = st.s1, s2 = st.s2;
  if (st.zero) {
    for (size_t i = 0; i < n; ++i) {
      const float in = x[i];
      x[i] = a * in + b * s1 + c * s2;
      s2 = s1;
      s1 = in;
    }
  } else {
    for (size_t i = 0; i < n; ++i) {
      const float out = a * x[i] + b * s1 + c * s2;
      s2 = s1;
      s1 = out;
      x[i] = out;
    }
  }
  st.s1 = s1;
  st.s2 = s2;
}

// One sample of a stage with coefficients a, b, c and memory s1, s2: a
// resonator remembers its outputs, an antiresonator (`Zero`) its inputs.
template <bool Zero>
[[gnu::always_inline]] inline float stage_step(float a, float b, float c, float in, float& s1, float& s2) {
  const float y = a * in + b * s1 + c * s2;
  s2 = s1;
  s1 = Zero ? in : y;
  return y;
}

// One stage over `n` samples, the rest of its ramp first, as the resonator
// (no `zero`) or antiresonator function does it, on a record already found
// sound and sounding. `Zero` says which, so the loops carry no choice.
template <bool Zero>
[[gnu::always_inline]] inline void stage_run(kavro_core_resonator* r, const kavro_core_triple* zero, float* x,
                                             size_t n) {
  float s1 = r->y1, s2 = r->y2;
  size_t i = 0;
  if (r->long_length >= 4) {
    // A long ramp: set 3 position / length at each position.
    const int32_t length = r->long_length;
    int32_t position = r->long_position;
    const size_t m = std::min(n, static_cast<size_t>(length - position));
    for (; i < m; ++i, ++position) {
      const int32_t set = static_cast<int32_t>((3LL * position) / length);
      x[i] = stage_step<Zero>(r->ramp_a[set], r->ramp_b[set], r->ramp_c[set], x[i], s1, s2);
    }
    if (position >= length) position = r->long_length = 0;
    r->long_position = position;
  }
  if (r->long_length < 4 && r->ramp_left == 3 && n - i >= 3) {
    // A short ramp just made, whole in the block (most are): its three sets
    // in turn.
#pragma GCC unroll 3
    for (int set = 0; set < 3; ++set, ++i)
      x[i] = stage_step<Zero>(r->ramp_a[set], r->ramp_b[set], r->ramp_c[set], x[i], s1, s2);
    r->ramp_left = 0;
  } else if (r->long_length < 4 && r->ramp_left > 0 && i < n) {
    // A short ramp: sets 3 - ramp_left to 2, one a sample.
    const int32_t left = r->ramp_left;
    const size_t m = std::min(n - i, static_cast<size_t>(left));
    for (size_t j = 0; j < m; ++j, ++i) {
      const size_t set = static_cast<size_t>(3 - left) + j;
      x[i] = stage_step<Zero>(r->ramp_a[set], r->ramp_b[set], r->ramp_c[set], x[i], s1, s2);
    }
    r->ramp_left = left - static_cast<int32_t>(m);
  }
  const float a = Zero ? zero->a : r->a, b = Zero ? zero->b : r->b, c = Zero ? zero->c : r->c;
  for (; i < n; ++i) x[i] = stage_step<Zero>(a, b, c, x[i], s1, s2);
  r->y1 = s1;
  r->y2 = s2;
}

[[gnu::always_inline]] inline void stage_run(kavro_core_resonator* r, const kavro_core_triple* zero, float* x,
                                             size_t n) {
  if (zero != nullptr) stage_run<true>(r, zero, x, n);
  else stage_run<false>(r, zero, x, n);
}

void coefficients_of(kavro::ResonatorMemo& memo, const kavro_core_timing* timing, const kavro_core_pair& p,
                     kavro_core_triple* t) {
  kavro::resonator_coefficients(memo, timing, p.frequency, p.bandwidth, &t->a, &t->b, &t->c);
}

// New coefficients for a cascade stage: a ramp to them from the ones in use
// when the stage sounded with a pair, else straight in. A zero (`zero`, its
// inverted steady set) keeps its ramp inverted too.
inline void set_stage(kavro_core_resonator* r, const kavro_core_triple& t, kavro_core_triple* zero, float old_frequency,
                      int32_t long_length) {
  if (old_frequency != 0.0f && r->timer != 0.0f) {
    make_ramp(r, r->b, r->c, t.b, t.c, zero != nullptr, long_length);
  } else {
    r->ramp_left = 0;
    r->long_length = 0;
    r->long_position = 0;
  }
  r->a = t.a;
  r->b = t.b;
  r->c = t.c;
  if (zero) invert(t.a, t.b, t.c, &zero->a, &zero->b, &zero->c);
}


#if defined(__SSE2__)
// Four consecutive stages over a block at once: lane k runs stage k one
// sample behind lane k - 1, so a step takes a new sample into lane 0, moves
// each lane's output on to the next lane and gives lane 3's output out.
// Every lane does the scalar operations in their order, so the bits are
// those of running the stages one after the other. n >= 3; the first and
// last steps, where some lanes have no sample yet or any more, run scalar.
void steady_run4(Steady* st, float* x, size_t n) {
  float p0[3], p1[2], p2;
  for (int i = 0; i < 3; ++i) p0[i] = steady_step(st[0], x[i]);
  p1[0] = steady_step(st[1], p0[0]);
  p1[1] = steady_step(st[1], p0[1]);
  p2 = steady_step(st[2], p1[0]);
  const __m128 a = _mm_setr_ps(st[0].a, st[1].a, st[2].a, st[3].a);
  const __m128 b = _mm_setr_ps(st[0].b, st[1].b, st[2].b, st[3].b);
  const __m128 c = _mm_setr_ps(st[0].c, st[1].c, st[2].c, st[3].c);
  const __m128 zero = _mm_castsi128_ps(_mm_setr_epi32(st[0].zero ? -1 : 0, st[1].zero ? -1 : 0,
                                                       st[2].zero ? -1 : 0, st[3].zero ? -1 : 0));
  __m128 s1 = _mm_setr_ps(st[0].s1, st[1].s1, st[2].s1, st[3].s1);
  __m128 s2 = _mm_setr_ps(st[0].s2, st[1].s2, st[2].s2, st[3].s2);
  __m128 prev = _mm_setr_ps(p0[2], p1[1], p2, 0.0f);
  for (size_t t = 3; t < n; ++t) {
    const __m128 in = _mm_move_ss(_mm_shuffle_ps(prev, prev, _MM_SHUFFLE(2, 1, 0, 0)), _mm_set_ss(x[t]));
    const __m128 out = _mm_add_ps(_mm_add_ps(_mm_mul_ps(a, in), _mm_mul_ps(b, s1)), _mm_mul_ps(c, s2));
    s2 = s1;
    s1 = _mm_or_ps(_mm_and_ps(zero, in), _mm_andnot_ps(zero, out));
    x[t - 3] = _mm_cvtss_f32(_mm_shuffle_ps(out, out, _MM_SHUFFLE(3, 3, 3, 3)));
    prev = out;
  }
  alignas(16) float l1[4], l2[4], last[4];
  _mm_store_ps(l1, s1);
  _mm_store_ps(l2, s2);
  _mm_store_ps(last, prev);
  for (int k = 0; k < 4; ++k) {
    st[k].s1 = l1[k];
    st[k].s2 = l2[k];
  }
  // The last samples: stage 1 takes n - 1, stage 2 n - 2 and n - 1, stage 3
  // n - 3 to n - 1.
  const float q1 = steady_step(st[1], last[0]);
  const float q2a = steady_step(st[2], last[1]);
  const float q2b = steady_step(st[2], q1);
  x[n - 3] = steady_step(st[3], last[2]);
  x[n - 2] = steady_step(st[3], q2a);
  x[n - 1] = steady_step(st[3], q2b);
}
#endif

}  // namespace

namespace kavro {

// Called for every resonator of every frame, most with the formant or
// bandwidth of the frame before: the library's answers are kept.
ResonatorMemo& resonator_memo() { return exp_cos_memo<ResonatorTag, 4096>(); }

}  // namespace kavro

extern "C" {

int32_t kavro_core_timing_set(kavro_core_timing* t, float rate) {
  if (t == nullptr || !kavro::positive_normal(rate)) return -1;
  t->ms_per_sample = 1000.0f / rate;
  t->samples_per_ms = rate * 0.001f;
  t->pi_over_rate = t->ms_per_sample * static_cast<float>(M_PI) * 0.001f;
  t->two_pi_over_rate = t->pi_over_rate * 2.0f;
  if (rate == 8000.0f) {
    t->rate_class = 0;
  } else if (rate == 11025.0f) {
    t->rate_class = 1;
  } else if (rate == 16000.0f) {
    t->rate_class = 2;
  } else {
    t->rate_class = 3;
  }
  t->rate = rate;
  return 0;
}

void kavro_core_resonator_coefficients(const kavro_core_timing* t, float frequency, float bandwidth,
                                       float* a, float* b, float* c) {
  kavro::resonator_coefficients(kavro::resonator_memo(t), t, frequency, bandwidth, a, b, c);
}

int32_t kavro_core_resonator_process(kavro_core_resonator* r, float* x, size_t n) {
  if (r == nullptr || (x == nullptr && n > 0) || r->ramp_left > 3 || r->ramp_left < 0) return -1;
  if (r->long_length >= 4 && (r->long_position < 0 || r->long_position >= r->long_length)) return -1;
  if (r->timer == 0.0f) return 0;
  float y1 = r->y1, y2 = r->y2;
  // The ramp's samples, then the steady coefficients for the rest (a ramp
  // never starts again within a block).
  size_t i = 0;
  for (int32_t set = 0; i < n && ramp_set(r, &set) > 0; ++i) {
    const float y = r->ramp_a[set] * x[i] + r->ramp_b[set] * y1 + r->ramp_c[set] * y2;
    ramp_advance(r);
    y2 = y1;
    y1 = y;
    x[i] = y;
  }
  const float a = r->a, b = r->b, c = r->c;
  for (; i < n; ++i) {
    const float y = a * x[i] + b * y1 + c * y2;
    y2 = y1;
    y1 = y;
    x[i] = y;
  }
  r->y1 = y1;
  r->y2 = y2;
  return 0;
}

int32_t kavro_core_antiresonator_process(kavro_core_resonator* r, const kavro_core_triple* steady,
                                         float* x, size_t n) {
  if (r == nullptr || steady == nullptr || (x == nullptr && n > 0) || r->ramp_left > 3 ||
      r->ramp_left < 0)
    return -1;
  if (r->long_length >= 4 && (r->long_position < 0 || r->long_position >= r->long_length)) return -1;
  if (r->timer == 0.0f) return 0;
  float x1 = r->y1, x2 = r->y2;
  size_t i = 0;
  for (int32_t set = 0; i < n && ramp_set(r, &set) > 0; ++i) {
    const float in = x[i];
    x[i] = r->ramp_a[set] * in + r->ramp_b[set] * x1 + r->ramp_c[set] * x2;
    ramp_advance(r);
    x2 = x1;
    x1 = in;
  }
  const float a = steady->a, b = steady->b, c = steady->c;
  for (; i < n; ++i) {
    const float in = x[i];
    x[i] = a * in + b * x1 + c * x2;
    x2 = x1;
    x1 = in;
  }
  r->y1 = x1;
  r->y2 = x2;
  return 0;
}

int32_t kavro_core_voiced_bank_process(kavro_core_cascade_bank* bank, float* x, size_t n) {
  if (bank == nullptr || bank->formant_count > 8 || bank->formant_count < 0) return -1;
  // The stages in order: nasal pole and zero, tracheal pole and zero, then
  // the formants from the highest down.
  kavro_core_resonator* const stages = bank->stages;
  const int formants = bank->formant_count;
  // The stage functions, which refuse a record that is not sound.
  auto run = [&](float* at, size_t m) -> int32_t {
    if (kavro_core_resonator_process(&stages[KAVRO_CASCADE_NASAL_POLE], at, m) != 0 ||
        kavro_core_antiresonator_process(&stages[KAVRO_CASCADE_NASAL_ZERO], &bank->nasal_zero, at, m) != 0 ||
        kavro_core_resonator_process(&stages[KAVRO_CASCADE_TRACHEAL_POLE], at, m) != 0 ||
        kavro_core_antiresonator_process(&stages[KAVRO_CASCADE_TRACHEAL_ZERO], &bank->tracheal_zero, at, m) != 0)
      return -1;
    for (int k = formants; k >= 1; --k)
      if (kavro_core_resonator_process(&stages[KAVRO_CASCADE_F1 + k - 1], at, m) != 0) return -1;
    return 0;
  };
  if (x == nullptr && n > 0) return run(x, n);
  // The sounding stages with their steady coefficients and memory, and the
  // samples up to the end of the longest ramp; a record that is not sound is
  // left to the stage functions to refuse.
  kavro_core_resonator* used[KAVRO_CASCADE_STAGES];
  const kavro_core_triple* zeros[KAVRO_CASCADE_STAGES];
  Steady steady[KAVRO_CASCADE_STAGES];
  int active = 0;
  size_t ramps = 0;
  // False for a record that is not sound.
  auto take = [&](kavro_core_resonator* r, const kavro_core_triple* zero) -> bool {
    if (r->ramp_left > 3 || r->ramp_left < 0) return false;
    if (r->long_length >= 4 && (r->long_position < 0 || r->long_position >= r->long_length)) return false;
    if (r->timer == 0.0f) return true;
    const size_t left = r->long_length >= 4 ? static_cast<size_t>(r->long_length - r->long_position)
                                            : static_cast<size_t>(r->ramp_left);
    ramps = std::max(ramps, left);
    used[active] = r;
    zeros[active] = zero;
    steady[active++] = zero != nullptr ? Steady{zero->a, zero->b, zero->c, r->y1, r->y2, true}
                                       : Steady{r->a, r->b, r->c, r->y1, r->y2, false};
    return true;
  };
  if (!take(&stages[KAVRO_CASCADE_NASAL_POLE], nullptr) ||
      !take(&stages[KAVRO_CASCADE_NASAL_ZERO], &bank->nasal_zero) ||
      !take(&stages[KAVRO_CASCADE_TRACHEAL_POLE], nullptr) ||
      !take(&stages[KAVRO_CASCADE_TRACHEAL_ZERO], &bank->tracheal_zero))
    return run(x, n);
  for (int k = formants; k >= 1; --k)
    if (!take(&stages[KAVRO_CASCADE_F1 + k - 1], nullptr)) return run(x, n);
  // Every record is sound from here on: the ramps run stage by stage without
  // the stage functions' checks, in the same operations.
  if (ramps >= n || n < 8) {
    for (int i = 0; i < active; ++i) stage_run(used[i], zeros[i], x, n);
    return 0;
  }
  if (ramps > 0)
    for (int i = 0; i < active; ++i) {
      stage_run(used[i], zeros[i], x, ramps);
      steady[i].s1 = used[i]->y1;
      steady[i].s2 = used[i]->y2;
    }
  // The rest with steady coefficients, four stages at a time where SSE2 is
  // there; the bits are those of the stage functions.
  float* rest = x + ramps;
  const size_t m = n - ramps;
  int k = 0;
#if defined(__SSE2__)
  // The lanes need three samples to fill and three to empty.
  if (m >= 3)
    for (; k + 4 <= active; k += 4) steady_run4(steady + k, rest, m);
#endif
  for (; k < active; ++k) steady_run(steady[k], rest, m);
  for (int i = 0; i < active; ++i) {
    used[i]->y1 = steady[i].s1;
    used[i]->y2 = steady[i].s2;
  }
  return 0;
}

int32_t kavro_core_serial_frame_begin(kavro_core_cascade_frame* frame, kavro_core_cascade_bank* bank,
                                      const kavro_core_timing* timing,
                                      const kavro_core_frame_pairs* pairs, int64_t voicing_amplitude,
                                      int64_t aspiration_amplitude, size_t samples, float rate) {
  if (frame == nullptr || bank == nullptr || timing == nullptr || pairs == nullptr) return -1;
  if (frame->begun) return -1;
  if (pairs->formant_count < 1 || pairs->formant_count > 8) return -1;
  if (!kavro::positive_normal(rate)) return -1;
  const int used = KAVRO_CASCADE_F1 + pairs->formant_count;
  if (!kavro::all_finite(&pairs->pairs[0].frequency, 2 * used)) return -1;

  const bool source = voicing_amplitude != 0 || aspiration_amplitude != 0;
  const float timer = source ? 20.0f : frame->timer;

  // A long ramp keeps the click-free change as long in time as it was at the
  // classic rate.
  int32_t long_length = 0;
  if (timing->classic_rate > 0.0f && rate > timing->classic_rate) {
    const double len = std::fmin(static_cast<double>(timing->samples_per_ms) * 3000.0 / timing->classic_rate, 64.0);
    long_length = static_cast<int32_t>(std::lround(len));
  }

  auto changed = [&](int i) {
    return pairs->pairs[i].frequency != frame->last[i].frequency ||
           pairs->pairs[i].bandwidth != frame->last[i].bandwidth;
  };

  if (timer > kTimerFloor) {
    // Stages to set: a pole and zero pair that cancel is switched off. Only
    // a stage whose pair changed needs its coefficients (on 1 ms frames most
    // hold still); a zero's are always computed, since a zero with a = 0
    // refuses the frame. The nasal and tracheal stages are worked out before
    // the bank changes, so a refused frame leaves bank and frame as they
    // were; the formants cannot refuse.
    kavro::ResonatorMemo& memo = kavro::resonator_memo(timing);
    bool off[4] = {false, false, false, false};
    bool move[4] = {};
    kavro_core_triple next[4];
    for (int pole = 0; pole < 4; pole += 2) {
      const kavro_core_pair& pp = pairs->pairs[pole];
      const kavro_core_pair& zp = pairs->pairs[pole + 1];
      // A pair at 0 Hz is one the rules left unset. Its bandwidths may still
      // differ (a voice's own tracheal zero bandwidth replaces the zero's),
      // and a pole and zero at 0 Hz, each of unity gain there, then lift
      // everything above by the square of their bandwidth ratio: 31 dB for
      // 90 against 15 Hz, driving the voice into the limiter.
      if ((pp.frequency == zp.frequency && pp.bandwidth == zp.bandwidth) || (pp.frequency == 0 && zp.frequency == 0)) {
        off[pole] = off[pole + 1] = true;
        continue;
      }
      move[pole] = changed(pole);
      if (move[pole]) coefficients_of(memo, timing, pp, &next[pole]);
      move[pole + 1] = changed(pole + 1);
      coefficients_of(memo, timing, zp, &next[pole + 1]);
      if (next[pole + 1].a == 0.0f) return -1;
    }
    for (int i = 0; i < 4; ++i) {
      if (off[i]) {
        bank->stages[i].timer = 0.0f;
        continue;
      }
      kavro_core_triple* zero = i == KAVRO_CASCADE_NASAL_ZERO     ? &bank->nasal_zero
                                : i == KAVRO_CASCADE_TRACHEAL_ZERO ? &bank->tracheal_zero
                                                                   : nullptr;
      if (move[i]) set_stage(&bank->stages[i], next[i], zero, frame->last[i].frequency, long_length);
      bank->stages[i].timer = timer;
    }
    for (int i = KAVRO_CASCADE_F1; i < used; ++i) {
      if (changed(i)) {
        kavro_core_triple t;
        coefficients_of(memo, timing, pairs->pairs[i], &t);
        set_stage(&bank->stages[i], t, nullptr, frame->last[i].frequency, long_length);
      }
      bank->stages[i].timer = timer;
    }
  } else {
    for (int i = KAVRO_CASCADE_F1; i < KAVRO_CASCADE_STAGES; ++i) bank->stages[i].timer = 0.0f;
    for (int i = 0; i < 4; ++i) {
      kavro_core_resonator& r = bank->stages[i];
      if (r.timer != 0.0f && changed(i)) {
        kavro_core_triple now{r.a, r.b, r.c};
        if (i == KAVRO_CASCADE_NASAL_ZERO) now = bank->nasal_zero;
        if (i == KAVRO_CASCADE_TRACHEAL_ZERO) now = bank->tracheal_zero;
        hold_ramp(&r, now);
      }
    }
  }

  frame->duration_ms = static_cast<float>(static_cast<double>(samples) * 1000.0 / rate);
  frame->timer = timer;
  // The pairs in use, two at a time (a copy of a size known here is a few
  // moves, one of `used` pairs a library call).
  int i = 0;
  for (; i + 2 <= used; i += 2) std::memcpy(&frame->last[i], &pairs->pairs[i], 2 * sizeof(kavro_core_pair));
  if (i < used) frame->last[i] = pairs->pairs[i];
  frame->formant_count = pairs->formant_count;
  bank->formant_count = pairs->formant_count;
  frame->no_source = source ? 0 : 1;
  frame->audible = timer > kAudibleFloor ? 1 : 0;
  frame->begun = 1;
  return 0;
}

int32_t kavro_core_serial_frame_end(kavro_core_cascade_frame* frame, kavro_core_cascade_bank* bank) {
  if (frame == nullptr || bank == nullptr || !frame->begun) return -1;
  if (frame->no_source) {
    frame->timer -= frame->duration_ms;
    if (frame->timer < kTimerFloor) frame->timer = 0.0f;
  }
  // A stopped stage forgets its memory and ramp. Its timer is 0 (stage
  // timers are 20, the frame's timer above the floor, or 0, never -0), so
  // the run from y1 to long_position is cleared whole, timer included.
  static_assert(offsetof(kavro_core_resonator, long_position) - offsetof(kavro_core_resonator, y1) ==
                5 * sizeof(float));
#pragma GCC unroll 12
  for (int i = 0; i < KAVRO_CASCADE_STAGES; ++i) {
    kavro_core_resonator& r = bank->stages[i];
    if (r.timer == 0.0f) {
      std::memset(&r.y1, 0, 6 * sizeof(float));
      frame->last[i] = kavro_core_pair{0.0f, 0.0f};
    }
  }
  frame->begun = 0;
  return 0;
}

}  // extern "C"
