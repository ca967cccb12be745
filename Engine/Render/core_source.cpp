// Voiced source (glottal flow derivative with exact fractional periods,
// flutter and diplophonia), the tilt prefilter and the dB level tables.
#include "Engine/Render/kavro_core.h"
#include "Engine/Render/render_internal.h"

#include <algorithm>
#include <cmath>

extern "C" {

// Entry i is the gain of 20 * i dB, so with the twentieths below the tables span 0 to 400 dB. For
// example 46 dB is two decades and six steps: 100 * 1.995262 = 199.5262.
const float kavro_core_level_gain_decades[21] = {
    1e0f,  1e1f,  1e2f,  1e3f,  1e4f,  1e5f,  1e6f,  1e7f,  1e8f,  1e9f,  1e10f,
    1e11f, 1e12f, 1e13f, 1e14f, 1e15f, 1e16f, 1e17f, 1e18f, 1e19f, 1e20f};

// Rounded to seven significant digits as published; the entry for 16 dB is
// 6.309574 on purpose.
const float kavro_core_level_gain_twentieths[20] = {
    1.0f,      1.122018f, 1.258925f, 1.412538f, 1.584893f, 1.778279f, 1.995262f,
    2.238721f, 2.511886f, 2.818383f, 3.162278f, 3.548134f, 3.981072f, 4.466836f,
    5.011872f, 5.623413f, 6.309574f, 7.079458f, 7.943282f, 8.912509f};

// Pole frequency in Hz for each tilt index, read by tilt_design for rates without a coefficient
// table. A higher index lowers the frequency and so darkens the source.
const float kavro_glottal_high_frequency[36] = {
    5000, 4350, 3790, 3330, 2930, 2700, 2580, 2468, 2364, 2260, 2157, 2045,
    1925, 1806, 1687, 1568, 1449, 1350, 1272, 1199, 1133, 1071, 1009, 947,
    885,  833,  781,  729,  677,  625,  599,  573,  547,  521,  495,  469};

// Rows are (a, b, c) by tilt index, and row 0 passes the signal unchanged. The last three rows are
// equal, so indices 33 to 35 sound the same at this rate.
const float kavro_glottal_8000[36][3] = {
    {1, 0, 0},
    {0.946127f, 0.081997f, -0.0290009f},
    {0.888663f, 0.153221f, -0.0420811f},
    {0.833496f, 0.223055f, -0.0560749f},
    {0.780434f, 0.291752f, -0.0710442f},
    {0.730418f, 0.358035f, -0.0866656f},
    {0.681802f, 0.424045f, -0.103413f},
    {0.636144f, 0.487619f, -0.120701f},
    {0.591782f, 0.551027f, -0.139112f},
    {0.550015f, 0.612375f, -0.158072f},
    {0.509947f, 0.67292f, -0.177925f},
    {0.472617f, 0.731009f, -0.198071f},
    {0.436767f, 0.788521f, -0.219111f},
    {0.403824f, 0.843065f, -0.240103f},
    {0.37175f, 0.897949f, -0.262278f},
    {0.342445f, 0.949852f, -0.28425f},
    {0.314904f, 1.00039f, -0.306608f},
    {0.288952f, 1.04982f, -0.329423f},
    {0.264957f, 1.09733f, -0.352264f},
    {0.242692f, 1.14324f, -0.375207f},
    {0.221923f, 1.18792f, -0.398386f},
    {0.202684f, 1.23121f, -0.421663f},
    {0.184991f, 1.27295f, -0.444896f},
    {0.168596f, 1.31363f, -0.468298f},
    {0.153511f, 1.35314f, -0.491767f},
    {0.13985f, 1.39104f, -0.514989f},
    {0.127262f, 1.42823f, -0.538457f},
    {0.115659f, 1.46496f, -0.562329f},
    {0.105165f, 1.50086f, -0.586333f},
    {0.0954305f, 1.53725f, -0.611362f},
    {0.0867071f, 1.57341f, -0.636957f},
    {0.0788942f, 1.61004f, -0.663624f},
    {0.0717204f, 1.64927f, -0.693045f},
    {0.0653702f, 1.69191f, -0.726057f},
    {0.0653702f, 1.69191f, -0.726057f},
    {0.0653702f, 1.69191f, -0.726057f}};

// Shared by the 11025 and 16000 classes, so the same index puts the poles at different frequencies
// in Hz on the two clocks.
const float kavro_glottal_11025_16000[36][3] = {
    {1, 0, 0},
    {0.886208f, 0.156372f, -0.0426869f},
    {0.804033f, 0.260452f, -0.0640723f},
    {0.733779f, 0.352378f, -0.0852861f},
    {0.67096f, 0.43724f, -0.106906f},
    {0.614599f, 0.515835f, -0.128747f},
    {0.563842f, 0.588891f, -0.150679f},
    {0.517477f, 0.657778f, -0.172851f},
    {0.475031f, 0.722898f, -0.195192f},
    {0.43565f, 0.785324f, -0.217912f},
    {0.399786f, 0.844097f, -0.24051f},
    {0.366197f, 0.901044f, -0.263561f},
    {0.335631f, 0.954699f, -0.286352f},
    {0.306668f, 1.00739f, -0.309783f},
    {0.280472f, 1.05684f, -0.332744f},
    {0.25607f, 1.10467f, -0.355876f},
    {0.234025f, 1.14958f, -0.378446f},
    {0.213338f, 1.19342f, -0.401298f},
    {0.194039f, 1.23604f, -0.424314f},
    {0.176622f, 1.27619f, -0.44673f},
    {0.160586f, 1.31481f, -0.468986f},
    {0.145916f, 1.35178f, -0.490946f},
    {0.132587f, 1.38698f, -0.512466f},
    {0.120142f, 1.42151f, -0.534165f},
    {0.108988f, 1.45409f, -0.555192f},
    {0.0986838f, 1.48586f, -0.576223f},
    {0.089407f, 1.51616f, -0.596768f},
    {0.0807671f, 1.54616f, -0.617605f},
    {0.073108f, 1.57459f, -0.6378f},
    {0.0660708f, 1.60265f, -0.658184f},
    {0.059808f, 1.62969f, -0.678249f},
    {0.0540296f, 1.65697f, -0.698925f},
    {0.0487782f, 1.68449f, -0.720232f},
    {0.0440979f, 1.71225f, -0.742189f},
    {0.0398531f, 1.74158f, -0.76591f},
    {0.036106f, 1.77319f, -0.792085f}};

double kavro_core_level(int64_t db) { return kavro::level(db); }

}  // extern "C"

namespace {

constexpr float kPulseScale = 18.468752f;

// x - x is 0 for a finite x and not a number for an infinity or a NaN, so
// the sum is 0 exactly when every value is finite.
template <class... Floats>
bool finite_all(Floats... values) {
  // This relies on IEEE arithmetic. A build allowed to assume finite values could reduce each
  // difference to 0 and accept everything.
  return ((values - values) + ... + 0.0f) == 0.0f;
}

// Shape of one period from f0 (tenths of Hz), open quotient (%) and level.
int shape_period(kavro_core_voiced_source* s, float f0, float oq, int64_t amplitude_db) {
  if (!(f0 > 0.0f) || !std::isfinite(f0) || oq < 0.0f || oq > 100.0f) return -1;
  // The period is in milliseconds: an f0 of 1000 is 100 Hz and gives 10 ms. A period shorter than
  // one sample is refused below, since start_period counts in whole samples.
  const float period = 10000.0f / f0;
  if (!std::isfinite(period) || period * s->timing.samples_per_ms < 1.0f) return -1;
  s->period_ms = period;
  s->open_fraction = oq / 100.0f;
  if (amplitude_db > 0 && s->open_fraction > 0.0f) {
    // With T samples since the pulse began, generate outputs T * d * (1 - T * e). The curve
    // crosses zero two thirds of the way through the open phase and its integral is zero at the
    // end, so the flow returns to its starting level. With 80 open samples e is 0.01875 and the
    // crossing falls near sample 53.
    const float e = 1.5f / (s->open_fraction * period * s->timing.samples_per_ms);
    const float d = e * static_cast<float>(kavro::level(std::min<int64_t>(amplitude_db, 400))) * kPulseScale;
    // A zero d has to be refused here because the quadratic term divides by it.
    if (!std::isfinite(e) || !std::isfinite(d) || d == 0.0f) return -1;
    s->next_increment = d;
    s->next_quadratic = e / d;
  } else {
    // No level, or no open phase to carry a pulse: the period stays silent
    // but keeps its timing.
    s->next_increment = 0.0f;
    s->next_quadratic = 0.0f;
  }
  return 0;
}

// Sets up one whole period once the previous one has run out. The first period to start in a
// modulated frame takes the frame's values, and later ones in that frame reuse the shape. Outside
// a frame, queued pending values are taken instead, so parameters change at period boundaries and
// not inside a pulse.
int start_period(kavro_core_voiced_source* s, bool in_frame) {
  if (in_frame && !s->period_begun_in_frame) {
    float f0 = s->frame_f0;
    s->flutter_offset = 0;
    if (s->frame_flutter != 0.0f) {
      const double t = s->running_ms;
      // The three sines run at about 12.7, 7.1 and 4.7 Hz, with t in milliseconds. Their sum stays
      // within plus and minus 3, so an f0 of 1000 with flutter 25 moves by at most 15 tenths of
      // Hz.
      const double wobble = std::sin(0.079796456 * t) + std::sin(0.044610616 * t) + std::sin(0.02953097 * t);
      const double off = std::trunc(static_cast<double>(f0) * s->frame_flutter * 0.0002 * wobble);
      // The bound is tested before the cast, since converting an out-of-range double to an integer
      // is undefined.
      if (!std::isfinite(off) || std::fabs(off) > 1e9) return -1;
      s->flutter_offset = static_cast<int64_t>(off);
      f0 += static_cast<float>(s->flutter_offset);
    }
    if (shape_period(s, f0, s->frame_oq, s->frame_amplitude) != 0) return -1;
    if (s->frame_diplophonia > 0.0f) {
      // The alternation restarts just when diplophonia switches on, so the first period is normal
      // and the second is altered. Across consecutive diplophonic frames the pattern carries on.
      if (!s->diplophonia_on) {
        s->diplophonia_on = 1;
        s->alternate = 0;
      }
      // The delay is the diplophonia percentage of the closed phase. An open quotient of 50,
      // diplophonia 20 and a period of 160 samples give 16 samples.
      s->frame_delay = static_cast<int64_t>((1.0f - s->frame_oq / 100.0f) * s->frame_diplophonia *
                                            s->period_ms * s->timing.samples_per_ms / 100.0f);
    } else {
      s->diplophonia_on = 0;
      s->frame_delay = 0;
    }
    // The begin call may have queued these same values, so they are dropped to keep them from
    // being applied again after the frame.
    s->pending = 0;
    s->period_begun_in_frame = 1;
  } else if (!in_frame && s->pending) {
    if (shape_period(s, s->pending_f0, s->pending_oq, s->pending_amplitude) != 0) return -1;
    s->pending = 0;
    s->diplophonia_on = 0;
    s->frame_delay = 0;
  }

  const float spm = s->timing.samples_per_ms;
  // Rounds the length up to whole samples after taking off the carry, which is how far the first
  // sample lies past the exact start of the period. At 11.025 samples per ms a 10 ms period is
  // 110.25 samples, and successive periods come out as 111, 110, 110 and 110, which add up to
  // exactly four periods.
  const float periods = (s->period_ms - s->carry_ms) * spm + 0.9999f;
  if (!std::isfinite(periods) || periods < 1.0f) return -1;
  const int64_t p = static_cast<int64_t>(periods);
  // The open phase is also measured from the exact start, so the carry is taken off before
  // rounding to the nearest sample. A negative length is marked as -1, because a plain cast would
  // turn a small negative value into 0.
  const float exact_open = spm * (s->period_ms * s->open_fraction - s->carry_ms);
  const float open_samples = exact_open + 0.4999f;
  int64_t o = open_samples < 0.0f ? -1 : static_cast<int64_t>(open_samples);
  // With no open phase the carry alone can make the open length negative.
  if (s->open_fraction == 0.0f && o < 0) o = 0;
  if (o < 0 || o > p) return -1;
  int64_t closed = p - o;

  float increment = s->next_increment;
  float quadratic = s->next_quadratic;
  s->delay_left = 0;
  if (in_frame && s->diplophonia_on) {
    if (s->alternate) {
      const float keep = 1.0f - s->frame_diplophonia / 100.0f;
      if (keep > 0.0f) {
        // Scaling the increment by keep and dividing the quadratic by it makes the whole pulse
        // keep times as high, with its zero crossing in the same place.
        increment *= keep;
        quadratic /= keep;
      } else {
        // Full diplophonia silences every second pulse outright rather than
        // dividing by zero.
        increment = 0.0f;
        quadratic = 0.0f;
      }
      // The delay is taken out of the closed phase and placed before the pulse, so the pulse comes
      // late but the period keeps its length.
      if (closed < s->frame_delay) return -1;
      closed -= s->frame_delay;
      s->delay_left = s->frame_delay;
    }
    s->alternate = !s->alternate;
  }
  s->increment = increment;
  s->quadratic = quadratic;
  // Starts the ramp at the fraction of a sample already elapsed. A carry of 0.75 samples starts it
  // at three quarters of one increment.
  s->value = s->carry_ms * spm * increment;
  s->open_left = o;
  s->closed_left = closed;
  // Keeps the rounding error for the next period, so it does not build up into a pitch error.
  s->carry_ms = static_cast<float>(p) * s->timing.ms_per_sample + s->carry_ms - s->period_ms;
  return 0;
}

int generate(kavro_core_voiced_source* s, float* out, uint8_t* mask, size_t n, bool in_frame) {
  // A run at a time: silence, the delay, the open phase or the closed phase
  // over as many samples as it lasts in the block.
  size_t i = 0;
  while (i < n) {
    // A new period begins when all three counters are at zero. Switching voicing off therefore
    // lets the current period finish before the silence starts.
    if (s->delay_left == 0 && s->open_left == 0 && s->closed_left == 0) {
      if (!s->configured || !s->voicing_on) {
        if (s->configured) {
          s->configured = 0;
          s->carry_ms = 0.0f;
        }
        kavro::zero_floats(out + i, n - i);
        if (mask) kavro::fill_bytes(mask + i, n - i, 0);
        return 0;
      }
      if (start_period(s, in_frame) != 0) return -1;
    }
    // With voicing off the mask is 0 in the closed phase too, so noise under a finishing period is
    // not halved.
    const uint8_t closed_mark = s->voicing_on ? 1 : 0;
    size_t run;
    if (s->delay_left > 0) {
      run = std::min<size_t>(n - i, static_cast<size_t>(s->delay_left));
      kavro::zero_floats(out + i, run);
      if (mask) kavro::fill_bytes(mask + i, run, closed_mark);
      s->delay_left -= static_cast<decltype(s->delay_left)>(run);
    } else if (s->open_left > 0) {
      run = std::min<size_t>(n - i, static_cast<size_t>(s->open_left));
      float e = s->value;
      const float q = s->quadratic, step = s->increment;
      for (size_t k = 0; k < run; ++k) {
        // The ramp value is kept in the source between calls, so a pulse cut by a block boundary
        // continues without a step.
        out[i + k] = e - e * e * q;
        e = e + step;
      }
      s->value = e;
      if (mask) kavro::fill_bytes(mask + i, run, 0);
      s->open_left -= static_cast<decltype(s->open_left)>(run);
    } else {
      run = std::min<size_t>(n - i, static_cast<size_t>(s->closed_left));
      kavro::zero_floats(out + i, run);
      if (mask) kavro::fill_bytes(mask + i, run, closed_mark);
      s->closed_left -= static_cast<decltype(s->closed_left)>(run);
    }
    i += run;
    // Drops the configuration as soon as the last period ends, even on the final sample of the
    // block. A begin call made before the next fill then configures the source directly instead of
    // queueing values for a period that is over.
    if (!s->voicing_on && s->delay_left == 0 && s->open_left == 0 && s->closed_left == 0) {
      s->configured = 0;
      s->carry_ms = 0.0f;
    }
  }
  return 0;
}

}  // namespace

extern "C" {

int32_t kavro_core_voiced_configure(kavro_core_voiced_source* s, int64_t amplitude_db, float rate,
                                    float f0, float open_quotient) {
  if (s == nullptr) return -1;
  kavro_core_timing t = s->timing;
  if (kavro_core_timing_set(&t, rate) != 0) return -1;
  // All changes are made on a copy, so a refused rate or shape leaves the source as it was. The
  // counters of a period under way are copied unchanged, and the new shape applies from the next
  // period.
  kavro_core_voiced_source work = *s;
  work.timing = t;
  if (shape_period(&work, f0, open_quotient, amplitude_db) != 0) return -1;
  work.configured = 1;
  work.pending = 0;
  *s = work;
  return 0;
}

int32_t kavro_core_voiced_begin_frame(kavro_core_voiced_source* s, int64_t amplitude_db, float f0,
                                      float open_quotient) {
  if (s == nullptr) return -1;
  if (amplitude_db != 0) {
    // A running source gets its new values queued and takes them at the next period start. With
    // amplitude 0 nothing is queued and voicing is just switched off.
    if (s->configured) {
      if (!(f0 > 0.0f) || !std::isfinite(f0) || open_quotient < 0.0f || open_quotient > 100.0f) return -1;
      s->pending_f0 = f0;
      s->pending_oq = open_quotient;
      s->pending_amplitude = amplitude_db;
      s->pending = 1;
    } else if (kavro_core_voiced_configure(s, amplitude_db, s->timing.rate, f0, open_quotient) != 0) {
      return -1;
    }
  }
  s->voicing_on = amplitude_db != 0 ? 1 : 0;
  return 0;
}

int32_t kavro_core_voiced_begin_modulated_frame(kavro_core_voiced_source* s, const kavro_core_modulation* m) {
  if (s == nullptr || m == nullptr || s->frame_open) return -1;
  // All arguments are checked before the source is changed. The limit on the sample count below
  // also keeps its conversion to int64_t in range.
  if (!finite_all(m->duration_ms, m->time_factor, m->f0, m->open_quotient, m->flutter, m->diplophonia))
    return -1;
  if (m->duration_ms < 0.0f || !(m->time_factor > 0.0f) || m->amplitude_db < 0 || m->amplitude_db > 400 ||
      m->flutter < 0.0f || m->diplophonia < 0.0f || m->diplophonia > 100.0f)
    return -1;
  const float samples = m->duration_ms * m->time_factor * s->timing.samples_per_ms;
  if (!std::isfinite(samples) || samples < 0.0f || samples > 9.0e15f) return -1;
  // A frame marked as voiced with amplitude 0 still runs its periods. They are silent but keep the
  // timing for the pulses that follow.
  const bool voiced = m->amplitude_db != 0 || m->voicing_present;
  if (voiced) {
    if (!(m->f0 > 0.0f) || m->open_quotient < 0.0f || m->open_quotient > 100.0f) return -1;
    // Queued as well as stored in the frame fields: if no period starts before the frame closes, a
    // later plain fill still picks these values up.
    if (s->configured) {
      s->pending_f0 = m->f0;
      s->pending_oq = m->open_quotient;
      s->pending_amplitude = m->amplitude_db;
      s->pending = 1;
    } else if (kavro_core_voiced_configure(s, m->amplitude_db, s->timing.rate, m->f0, m->open_quotient) != 0) {
      return -1;
    }
  }
  s->voicing_on = voiced ? 1 : 0;
  s->frame_duration_ms = m->duration_ms;
  s->frame_time_factor = m->time_factor;
  s->frame_f0 = m->f0;
  s->frame_oq = m->open_quotient;
  s->frame_amplitude = m->amplitude_db;
  s->frame_flutter = m->flutter;
  s->frame_diplophonia = m->diplophonia;
  // This is the exact number of samples the fill calls must produce before the frame can be
  // closed. For example 10 ms with a factor of 1.5 at 16 samples per ms is 240.
  s->frame_left = static_cast<int64_t>(samples);
  s->period_begun_in_frame = 0;
  s->frame_open = 1;
  return 0;
}

int32_t kavro_core_voiced_fill_frame_with_mask(kavro_core_voiced_source* s, float* samples, uint8_t* mask,
                                               size_t n) {
  if (s == nullptr || (samples == nullptr && n > 0) || !s->frame_open) return -1;
  // Several fills may share one frame, but together they cannot pass its length. A failed fill
  // leaves frame_left as it was.
  if (static_cast<int64_t>(n) > s->frame_left) return -1;
  if (generate(s, samples, mask, n, true) != 0) return -1;
  s->frame_left -= static_cast<int64_t>(n);
  return 0;
}

int32_t kavro_core_voiced_fill_with_mask(kavro_core_voiced_source* s, float* samples, uint8_t* mask, size_t n) {
  if (s == nullptr || (samples == nullptr && n > 0)) return -1;
  return generate(s, samples, mask, n, false);
}

int32_t kavro_core_voiced_end_modulated_frame(kavro_core_voiced_source* s) {
  if (s == nullptr || !s->frame_open || s->frame_left != 0) return -1;
  // The flutter clock moves when a modulated frame closes, so one frame uses one point of the
  // wobble.
  s->running_ms += s->frame_duration_ms * s->frame_time_factor;
  s->frame_open = 0;
  return 0;
}

int64_t kavro_core_voiced_period_remaining(const kavro_core_voiced_source* s) { return kavro::period_remaining(s); }

}  // extern "C"

namespace {

// The match is exact, and any other rate, such as 22050, falls into class 3, where the
// coefficients are computed instead of looked up.
int rate_class_of(float rate) {
  if (rate == 8000.0f) return 0;
  if (rate == 11025.0f) return 1;
  if (rate == 16000.0f) return 2;
  return 3;
}

// (A, B, C) of the tilt filter for an index on a clock of class `cls` and
// rate `rate`.
void tilt_design(int cls, double rate, int32_t index, double* a, double* b, double* c) {
  if (cls == 0) {
    *a = kavro_glottal_8000[index][0];
    *b = kavro_glottal_8000[index][1];
    *c = kavro_glottal_8000[index][2];
  } else if (cls == 1 || cls == 2) {
    *a = kavro_glottal_11025_16000[index][0];
    *b = kavro_glottal_11025_16000[index][1];
    *c = kavro_glottal_11025_16000[index][2];
  } else {
    const double f = kavro_glottal_high_frequency[index];
    // The bandwidth is 0.375 times the pole frequency, so a pole at 1000 Hz is 375 Hz wide.
    // Setting a to 1 - b - c gives unit gain at 0 Hz.
    const double r = std::exp(-M_PI * 0.375 * f / rate);
    *b = 2.0 * r * std::cos(2.0 * M_PI * f / rate);
    *c = -r * r;
    *a = 1.0 - *b - *c;
  }
}

void tilt_apply(kavro_core_prefilter* p, int32_t index, double a, double b, double c) {
  kavro_core_resonator& r = p->resonator;
  r.ramp_left = 0;
  r.long_length = 0;
  r.long_position = 0;
  // Index 0 is a plain pass-through with its history cleared. Other indices keep y1 and y2, so a
  // change of tilt during sound does not restart the filter.
  if (index == 0) {
    r.a = 1.0f;
    r.b = 0.0f;
    r.c = 0.0f;
    r.timer = 0.0f;
    r.y1 = r.y2 = 0.0f;
  } else {
    r.a = static_cast<float>(a);
    r.b = static_cast<float>(b);
    r.c = static_cast<float>(c);
    r.timer = 20.0f;
  }
  p->tilt_index = index;
}

}  // namespace

extern "C" {

int32_t kavro_core_glottal_prefilter_configure(kavro_core_prefilter* p, const kavro_core_timing* timing,
                                               int32_t tilt_index) {
  if (p == nullptr || timing == nullptr || tilt_index < 0 || tilt_index >= 36) return -1;
  if (timing->rate_class < 0 || timing->rate_class > 3 || !(timing->rate > 0.0f)) return -1;
  double a, b, c;
  tilt_design(timing->rate_class, timing->rate, tilt_index, &a, &b, &c);
  tilt_apply(p, tilt_index, a, b, c);
  return 0;
}

// Designs the tilt for classic_rate and then moves it to the rate of timing. If classic_rate is
// not usable or equals that rate, the ordinary design is enough.
int32_t source_profile(kavro_core_prefilter* p, const kavro_core_timing* timing, int32_t tilt_index,
                       float classic_rate) {
  if (p == nullptr || timing == nullptr || tilt_index < 0 || tilt_index >= 36) return -1;
  if (!(classic_rate > 0.0f) || classic_rate == timing->rate || !std::isfinite(classic_rate))
    return kavro_core_glottal_prefilter_configure(p, timing, tilt_index);
  if (!(timing->rate > 0.0f)) return -1;
  double a, b, c;
  tilt_design(rate_class_of(classic_rate), classic_rate, tilt_index, &a, &b, &c);
  // Index 0 has b and c at 0, so r would be 0 and the angle below would divide by it.
  if (tilt_index != 0) {
    // Keep the pole positions the filter has at the classic rate.
    const double r = std::sqrt(-c);
    const double theta = std::acos(std::clamp(b / (2.0 * r), -1.0, 1.0));
    // Raising the radius to this power and scaling the angle by it keeps the pole's frequency and
    // bandwidth in Hz. From 11025 to 22050 the ratio is 0.5, so a radius of 0.81 becomes 0.9 and
    // the angle halves.
    const double ratio = static_cast<double>(classic_rate) / timing->rate;
    const double rp = std::pow(r, ratio);
    const double nb = 2.0 * rp * std::cos(theta * ratio);
    const double nc = -std::pow(r, 2.0 * ratio);
    // The first factor is the gain at 0 Hz of the classic filter, so the moved filter keeps the
    // same level there.
    const double na = (a / (1.0 - b - c)) * (1.0 - nb - nc);
    a = na;
    b = nb;
    c = nc;
  }
  tilt_apply(p, tilt_index, a, b, c);
  return 0;
}

}  // extern "C"
