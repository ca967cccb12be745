// Rendering of one renderer frame: the sources, filters and transfer stages
// meet here, in a fixed order, block by block.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "Engine/Render/render_internal.h"

namespace kavro {

namespace {

bool envelope_running(const kavro_core_state* s) { return s->envelope.timer > 0.0f; }

// The frequencies of the eight formants.
void frequencies_of(const kavro_core_pair* formants, float* frequencies) {
#if defined(__SSE2__)
  for (int i = 0; i < 8; i += 4) {
    const __m128 lo = _mm_loadu_ps(&formants[i].frequency);
    const __m128 hi = _mm_loadu_ps(&formants[i + 2].frequency);
    _mm_storeu_ps(frequencies + i, _mm_shuffle_ps(lo, hi, _MM_SHUFFLE(2, 0, 2, 0)));
  }
#else
  for (int i = 0; i < 8; ++i) frequencies[i] = formants[i].frequency;
#endif
}

// 1 for each of the eight levels that is 0, else 0.
void note_zero_levels(const int64_t* amplitudes, int32_t* zero) {
#if defined(__SSE2__)
  // A level is 0 when both its halves are; the low halves' answers of two
  // pairs of levels are then gathered into one group of four.
  const __m128i nil = _mm_setzero_si128();
  for (int i = 0; i < 8; i += 4) {
    __m128i both[2];
    for (int k = 0; k < 2; ++k) {
      const __m128i halves =
          _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(amplitudes + i + 2 * k)), nil);
      both[k] = _mm_and_si128(halves, _mm_shuffle_epi32(halves, _MM_SHUFFLE(2, 3, 0, 1)));
    }
    const __m128 lows =
        _mm_shuffle_ps(_mm_castsi128_ps(both[0]), _mm_castsi128_ps(both[1]), _MM_SHUFFLE(2, 0, 2, 0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(zero + i), _mm_srli_epi32(_mm_castps_si128(lows), 31));
  }
#else
  for (int i = 0; i < 8; ++i) zero[i] = amplitudes[i] == 0 ? 1 : 0;
#endif
}

void fill_pairs(const kavro_core_frame* f, kavro_core_frame_pairs* p) {
  p->pairs[KAVRO_CASCADE_NASAL_POLE] = f->nasal_pole;
  p->pairs[KAVRO_CASCADE_NASAL_ZERO] = f->nasal_zero;
  p->pairs[KAVRO_CASCADE_TRACHEAL_POLE] = f->tracheal_pole;
  p->pairs[KAVRO_CASCADE_TRACHEAL_ZERO] = f->tracheal_zero;
  std::memcpy(&p->pairs[KAVRO_CASCADE_F1], f->formants, sizeof(f->formants));
  p->formant_count = static_cast<int32_t>(f->formant_count);
}

// The cascade rings out for 20 ms once voicing and aspiration stop, but a
// glottal pulse already under way goes on to its closure: below 50 Hz the
// period can outlast the ring-out, and the cascade then stopped in the
// pulse at full swing, or in the ringing of its closure: a click. A
// ring-out that would end while such a period runs so lasts until 20 ms
// past its closure. A period that began without voicing carries no pulse,
// so at 50 Hz and above nothing changes.
void hold_ring_out_for_pulse(kavro_core_state* s) {
  kavro_core_cascade_frame& frame = s->cascade_frame;
  const kavro_core_voiced_source& v = s->voiced;
  if (!frame.no_source || !v.configured || v.increment == 0.0f) return;
  if (frame.timer - frame.duration_ms > 0.00001f) return;
  const float ms = s->timing.ms_per_sample;
  const int64_t open = v.delay_left + v.open_left;
  float ring;
  if (open > 0) {
    ring = 20.0f + static_cast<float>(open) * ms;
  } else if (v.closed_left > 0) {
    const float since_closure = v.period_ms * (1.0f - v.open_fraction) - static_cast<float>(v.closed_left) * ms;
    ring = 20.0f - since_closure;
  } else {
    return;
  }
  if (ring > 0.0f) frame.timer = ring + frame.duration_ms;
}

}  // namespace

int32_t frame_open(kavro_core_state* s, const kavro_core_frame* f, int32_t voicing_disabled, size_t capacity,
                   FrameRun* run) {
  if (s == nullptr || f == nullptr || run == nullptr) return -1;
  if (f->tilt < 0 || f->tilt > 35) return -1;
  if (!std::isfinite(f->duration) || !(f->duration > 0.0f)) return -1;
  if (!std::isfinite(f->colour) || f->colour < 0.0f || f->colour > 12.0f) return -1;
  if (s->frame_counter == -1) return -1;
  if (f->av < 0) return -1;
  if (f->formant_count < 1 || f->formant_count > 8) return -1;
  const float count = f->duration * s->timing.time_factor * s->timing.samples_per_ms;
  if (!std::isfinite(count) || count < 1.0f || count > 9.0e15f) return -1;
  const int64_t samples = static_cast<int64_t>(count);
  if (capacity != 0 && static_cast<uint64_t>(samples) > capacity) return -1;

  // Every field of the run is set below; a frame refused half-way leaves
  // a run nobody reads.
  run->frame = f;
  run->voicing_disabled = voicing_disabled;
  run->total = samples;
  run->done = 0;
  run->envelope_ended = false;
  run->envelope_resting = false;
  run->frication_out = false;
  fill_pairs(f, &run->pairs);
  const kavro_core_timing& t = s->timing;

  if (s->tract_transfer.body_gain > 0.0f && rate_transfer_prepare_body(&s->tract_transfer, s->timing.rate) != 0)
    return -1;

  run->av_db = 0;
  if (f->av >= 1 && !voicing_disabled) {
    int64_t sum;
    if (__builtin_add_overflow(f->av, s->voiced.timing.voicing_offset, &sum) ||
        __builtin_add_overflow(sum, t.common_offset, &sum))
      return -1;
    run->av_db = std::max<int64_t>(sum, 0);
  }

  run->high_band_profile = t.noise_profile_rate == 16000.0f && t.rate >= 16000.0f;

  kavro_core_modulation m{};
  m.duration_ms = f->duration;
  m.time_factor = t.time_factor;
  m.f0 = f->f0;
  m.open_quotient = f->oq;
  m.amplitude_db = std::min<int64_t>(run->av_db, 400);
  m.flutter = f->fl;
  m.diplophonia = f->di;
  m.voicing_present = (f->av >= 1 && !voicing_disabled) ? 1 : 0;
  if (kavro_core_voiced_begin_modulated_frame(&s->voiced, &m) != 0) return -1;

  if (aspiration_configure(&run->aspiration, s->aspiration_state, voicing_disabled ? 0 : f->ah, t.common_offset,
                           t.aspiration_offset) != 0)
    return -1;
  if (frication_configure(&run->frication, s->frication_state, f->af, t.common_offset, t.frication_offset,
                          f->ab) != 0)
    return -1;

  if (!voicing_disabled && t.classic_rate > 0.0f) {
    s->tract_transfer.tilt_index = static_cast<int32_t>(f->tilt);
    run->aspiration.gain *= static_cast<float>(std::sqrt(static_cast<double>(t.rate) / t.classic_rate));
    if (rate_transfer_prepare(&s->tract_transfer, &run->pairs, t.classic_formant_count, t.rate, t.classic_rate) != 0)
      return -1;
  }

  run->parallel_count = static_cast<int32_t>(f->formant_count);
  if (s->noise_transfer.mode != 0 && s->tract_transfer.mode == 0 && t.classic_rate > 0.0f &&
      t.classic_formant_count >= 1 && t.classic_formant_count <= 5)
    run->parallel_count = t.classic_formant_count;
  const bool bank = f->af != 0 || envelope_running(s);
  if (bank || run->high_band_profile)
    frequencies_of(f->formants, run->parallel_frequencies);
  run->bandwidths = f->parallel_bandwidths;
  run->amplitudes = f->parallel_amplitudes;
  if (run->high_band_profile) {
    std::memcpy(run->parallel_bandwidths, f->parallel_bandwidths, sizeof(run->parallel_bandwidths));
    std::memcpy(run->parallel_amplitudes, f->parallel_amplitudes, sizeof(run->parallel_amplitudes));
    run->bandwidths = run->parallel_bandwidths;
    run->amplitudes = run->parallel_amplitudes;
    if (noise_profile_prepare(s, f->av, f->af, f->ab, run->parallel_frequencies, run->parallel_bandwidths,
                              run->parallel_amplitudes, &run->parallel_count) != 0)
      return -1;
  }

  if (bank) {
    s->parallel_at_rest = 0;
    const float bypass = f->af != 0 ? run->frication.gain : 0.0f;
    if (kavro_core_frication_bank_configure(&s->parallel, &t, run->parallel_frequencies, run->bandwidths,
                                            run->amplitudes, run->parallel_count, f->af, t.common_offset, bypass,
                                            t.frication_offset) != 0)
      return -1;
  }

  if (run->high_band_profile && f->af != 0 && noise_transfer_prepare(s, f) != 0) return -1;
  return 0;
}

int32_t frame_block(kavro_core_state* s, FrameRun* run, float* out, float* noise, float* scratch, uint8_t* mask,
                    int16_t* pcm, float* voiced_copy, size_t* length) {
  const kavro_core_frame& f = *run->frame;
  const kavro_core_timing& t = s->timing;
  const size_t n = static_cast<size_t>(std::min<int64_t>(KAVRO_RENDER_BLOCK, run->total - run->done));
  if (n == 0) return -1;
  const bool first = run->done == 0;
  const bool voicing = !run->voicing_disabled;

  const int64_t remaining = period_remaining(&s->voiced);
  const bool silent = f.av == 0 && f.ah == 0 && f.af == 0 && s->cascade_frame.timer == 0.0f &&
                      s->envelope.timer == 0.0f && remaining == 0;
  const size_t before_boundary = static_cast<size_t>(std::min<int64_t>(remaining, static_cast<int64_t>(n)));

  if (first) {
    if (voicing && kavro_core_serial_frame_begin(&s->cascade_frame, &s->cascade, &t, &run->pairs, f.av, f.ah, n,
                                                 t.rate) != 0)
      return -1;
    // Frication out, its envelope run down and the bank at rest: of the
    // envelope's begin only its own record changes, and its end leaves
    // everything as it was (most frames of speech carry no frication).
    run->frication_out = f.af == 0 && !(s->envelope.timer > 0.0001f);
    run->envelope_resting =
        s->parallel_at_rest != 0 && f.af == 0 && s->envelope.timer == 0.0f && s->envelope.begun == 0;
    if (run->envelope_resting) {
      kavro_core_parallel_envelope& e = s->envelope;
      e.duration_ms = static_cast<float>(static_cast<double>(n) * 1000.0 / t.rate);
      e.decaying = 1;
      note_zero_levels(run->amplitudes, e.zero_amplitude);
      e.begun = 1;
    } else {
      if (kavro_core_frication_envelope_begin(&s->envelope, &s->parallel, f.af, run->amplitudes, n, t.rate) != 0)
        return -1;
    }
  } else {
    const float ms = static_cast<float>(static_cast<double>(n) * 1000.0 / t.rate);
    if (voicing) {
      s->cascade_frame.duration_ms = ms;
      s->cascade_frame.audible = s->cascade_frame.timer > 0.0001f ? 1 : 0;
      s->cascade_frame.begun = 1;
    }
    s->envelope.duration_ms = ms;
    s->envelope.begun = 1;
  }

  if (kavro_core_voiced_fill_frame_with_mask(&s->voiced, out, mask, n) != 0) return -1;

  if (silent && !first) {
    zero_floats(out, n);
    zero_floats(noise, n);
    if (voiced_copy) std::fill(voiced_copy, voiced_copy + n, 0.0f);
    if (pcm) std::fill(pcm, pcm + n, int16_t{0});
    s->cascade_frame.begun = 0;
    s->envelope.begun = 0;
    run->envelope_ended = false;
    run->done += static_cast<int64_t>(n);
    *length = n;
    return 0;
  }

  if (!voicing) {
    zero_floats(out, n);
  } else {
    // A tilt change waits for the end of the glottal period under way;
    // without one the block runs through the prefilter in one piece (the
    // resonator carries its state from sample to sample, so the bits are
    // those of two pieces).
    if (f.av >= 1 && n > before_boundary && f.tilt != s->prefilter.tilt_index) {
      if (kavro_core_resonator_process(&s->prefilter.resonator, out, before_boundary) != 0) return -1;
      if (source_profile(&s->prefilter, &t, static_cast<int32_t>(f.tilt), t.classic_rate) != 0) return -1;
      if (kavro_core_resonator_process(&s->prefilter.resonator, out + before_boundary, n - before_boundary) != 0)
        return -1;
    } else if (kavro_core_resonator_process(&s->prefilter.resonator, out, n) != 0) {
      return -1;
    }

    if (rate_transfer_process_voice(&s->tract_transfer, out, n) != 0) return -1;

    if (rate_transfer_shapes_aspiration(&s->tract_transfer)) {
      float* block = s->aspiration_block;
      std::fill(block, block + n, 0.0f);
      if (kavro_core_aspiration_mix(&run->aspiration, block, n, mask) != 0) return -1;
      if (rate_transfer_process_aspiration(&s->tract_transfer, block, n, f.av > 0) != 0) return -1;
      add_floats(out, block, n);
    } else if (kavro_core_aspiration_mix(&run->aspiration, out, n, mask) != 0) {
      return -1;
    }

    if (s->cascade_frame.audible) {
      if (kavro_core_voiced_bank_process(&s->cascade, out, n) != 0) return -1;
    } else if (f.af == 0 && !envelope_running(s)) {
      zero_floats(out, n);
    }
    if (rate_transfer_process(&s->tract_transfer, out, n) != 0) return -1;
  }

  if (voiced_copy) std::memcpy(voiced_copy, out, n * sizeof(float));

  const bool side = t.noise_profile_rate > 0.0f;
  const bool ran_out = f.af == 0 && !envelope_running(s);
  if (ran_out) {
    zero_floats(noise, n);
    if (side) std::fill(s->side_block, s->side_block + n, 0.0f);
  } else {
    if (kavro_core_frication_fill_with_mask(&run->frication, noise, mask, n) != 0) return -1;
    if (run->high_band_profile && noise_profile_process(s, noise, n) != 0) return -1;
    float* target = out;
    if (side) {
      target = s->side_block;
      std::fill(target, target + n, 0.0f);
    }
    if (kavro_core_frication_bank_mix(&s->parallel, noise, target, scratch, n) != 0) return -1;
  }
  if (run->envelope_resting) {
    // The timer stays at 0 and every resonator stopped and cleared.
    s->envelope.begun = 0;
  } else {
    if (kavro_core_frication_envelope_end(&s->envelope, &s->parallel) != 0) return -1;
    // A frame whose envelope began with frication out stopped every
    // resonator, and the end has cleared the stopped ones.
    s->parallel_at_rest = run->frication_out ? 1 : 0;
  }
  run->envelope_ended = true;

  if (side) {
    if (!ran_out) {
      if (rate_transfer_process(&s->noise_transfer, s->side_block, n) != 0) return -1;
      add_floats(out, s->side_block, n);
    } else if (run->high_band_profile) {
      noise_transfer_clear(&s->noise_transfer);
    }
  }

  if (voicing) {
    hold_ring_out_for_pulse(s);
    if (kavro_core_serial_frame_end(&s->cascade_frame, &s->cascade) != 0) return -1;
  }

  if (pcm) {
    for (size_t i = 0; i < n; ++i) {
      const float v = std::clamp(std::trunc(out[i]), -32768.0f, 32767.0f);
      pcm[i] = static_cast<int16_t>(std::isfinite(v) ? v : 0.0f);
    }
  }
  run->done += static_cast<int64_t>(n);
  *length = n;
  return 0;
}

int32_t frame_close(kavro_core_state* s, FrameRun* run) {
  if (run->done != run->total) return -1;
  // The envelope's end, when the last block had it, has done this already.
  if (!run->envelope_ended)
    for (auto& r : s->parallel.resonators)
      if (r.timer == 0.0f) r.y1 = r.y2 = 0.0f;
  s->envelope.begun = 0;
  if (kavro_core_voiced_end_modulated_frame(&s->voiced) != 0) return -1;
  s->aspiration_state = run->aspiration.state;
  s->frication_state = run->frication.state;
  ++s->frame_counter;
  return 0;
}

// The rate-transfer stages (Engine/Render/Transfer). They only act on a
// session with a classic rate or a noise-profile rate, so 8000 and 11025 Hz
// output does not depend on them.
int32_t rate_transfer_prepare_body(kavro_rate_transfer_state* tract, float rate) {
  kavro_rate_transfer_prepare_body(tract, nullptr, rate);
  return 0;
}

int32_t rate_transfer_prepare(kavro_rate_transfer_state* tract, const kavro_core_frame_pairs* pairs,
                              int32_t classic_formant_count, float rate, float classic_rate) {
  kavro_transfer_cascade cascade{};
  for (int k = 0; k < 8; ++k) cascade.formants[k] = pairs->pairs[KAVRO_CASCADE_F1 + k];
  cascade.nasal_pole = pairs->pairs[KAVRO_CASCADE_NASAL_POLE];
  cascade.nasal_zero = pairs->pairs[KAVRO_CASCADE_NASAL_ZERO];
  cascade.tracheal_pole = pairs->pairs[KAVRO_CASCADE_TRACHEAL_POLE];
  cascade.tracheal_zero = pairs->pairs[KAVRO_CASCADE_TRACHEAL_ZERO];
  cascade.formant_count = pairs->formant_count;
  kavro_rate_transfer_prepare(tract, &cascade, static_cast<uint32_t>(classic_formant_count), rate, classic_rate);
  return 0;
}

// A filter not yet fitted, or a colour not designed (every frame at 8000 and
// 11025 Hz), leaves the samples alone: no call for it.
int32_t rate_transfer_process(kavro_rate_transfer_state* transfer, float* samples, size_t n) {
  if (!transfer->active) return 0;
  kavro_rate_transfer_process(transfer, samples, n);
  return 0;
}

int32_t rate_transfer_process_voice(kavro_rate_transfer_state* tract, float* samples, size_t n) {
  if (!(tract->prepared_rate > 0.0f)) return 0;
  kavro_rate_transfer_process_voice(tract, samples, n);
  return 0;
}

bool rate_transfer_shapes_aspiration(const kavro_rate_transfer_state* tract) { return tract->prepared_rate > 0.0f; }

int32_t rate_transfer_process_aspiration(kavro_rate_transfer_state* tract, float* samples, size_t n, bool voiced) {
  kavro_rate_transfer_process_aspiration(tract, samples, n, voiced ? 1 : 0);
  return 0;
}

int32_t noise_profile_prepare(kavro_core_state* s, int64_t av, int64_t af, float ab, float* frequencies,
                              float* bandwidths, int64_t* amplitudes, int32_t* count) {
  // The profile only asks whether the bypass is off; keep a fractional
  // level non-zero.
  int64_t ab_db = static_cast<int64_t>(ab);
  if (ab_db == 0 && ab != 0.0f) ab_db = ab > 0.0f ? 1 : -1;
  kavro_noise_profile_prepare(&s->noise_profile, av, af, ab_db, frequencies, bandwidths, amplitudes, count,
                              s->timing.rate);
  return 0;
}

int32_t noise_profile_process(kavro_core_state* s, float* samples, size_t n) {
  kavro_noise_profile_process(&s->noise_profile, samples, n);
  return 0;
}

namespace {

// A frication bank for the frame's formants at a reference rate, for the
// noise fits to compare against; it is never rendered.
int32_t reference_bank(const kavro_core_state* s, const kavro_core_frame* f, float rate, int32_t count,
                       kavro_core_parallel_bank* bank) {
  kavro_core_timing t = s->timing;
  if (kavro_core_timing_set(&t, rate) != 0) return -1;
  t.noise_profile_rate = 0.0f;  // the reference rates had no noise profile
  float frequencies[8];
  frequencies_of(f->formants, frequencies);
  std::memset(bank, 0, sizeof(*bank));
  return kavro_core_frication_bank_configure(bank, &t, frequencies, f->parallel_bandwidths, f->parallel_amplitudes,
                                             count, f->af, t.common_offset, s->parallel.bypass_gain,
                                             t.frication_offset);
}

}  // namespace

int32_t noise_transfer_prepare(kavro_core_state* s, const kavro_core_frame* f) {
  kavro_rate_transfer_state& noise = s->noise_transfer;
  const float rate = s->timing.rate;
  const bool high_band = f->high_band != 0, sticky = f->sticky != 0;
  noise.high_band_limit = (rate >= 22050.0f && high_band && sticky) ? 1 : 0;
  noise.noise_attenuation_db = rate < 32000.0f ? 0.0f : (high_band || sticky) ? 1.35f : rate == 32000.0f ? 0.25f : 0.0f;

  int32_t fitted = 0;
  const int32_t classic_count = s->timing.classic_formant_count;
  if (noise.mode != 0 && classic_count >= 1 && classic_count <= 8) {
    kavro_core_parallel_bank classic;
    if (reference_bank(s, f, 11025.0f, classic_count, &classic) != 0) return -1;
    fitted = kavro_rate_transfer_prepare_classic_bandwidth(&noise, &classic, &s->parallel, &s->noise_profile, rate,
                                                           sticky ? 0.18f : 1.0f);
  }
  if (fitted != 0) return 0;
  if (high_band) {
    kavro_core_parallel_bank at_11025, at_22050;
    if (reference_bank(s, f, 11025.0f, 5, &at_11025) != 0 || reference_bank(s, f, 22050.0f, 5, &at_22050) != 0)
      return -1;
    kavro_rate_transfer_prepare_noise_mix_profile(&noise, &at_11025, &at_22050, &s->parallel, &s->noise_profile,
                                                  f->high_band == 2 ? 1 : 0, rate, rate == 16000.0f ? 0.25f : 0.5f);
  } else {
    kavro_rate_transfer_prepare_noise_mix_profile(&noise, nullptr, nullptr, &s->parallel, &s->noise_profile, 0, rate,
                                                  0.0f);
  }
  return 0;
}

void noise_transfer_clear(kavro_rate_transfer_state* noise) { kavro_rate_transfer_clear_delay(noise); }

}  // namespace kavro

extern "C" int32_t voiced_frame_render_owned(kavro_core_state* state, const kavro_core_frame* frame, float* output,
                                             float* noise, float* scratch, uint8_t* mask, int16_t* pcm,
                                             size_t capacity, size_t* produced, float* voiced_copy,
                                             int32_t voicing_disabled) {
  if (output == nullptr || noise == nullptr || scratch == nullptr) return -1;
  if (output == noise || output == scratch || noise == scratch) return -1;
  if (state == nullptr || frame == nullptr || mask == nullptr || produced == nullptr || capacity == 0) return -1;
  kavro::FrameRun run;
  if (kavro::frame_open(state, frame, voicing_disabled, capacity, &run) != 0) return -1;
  size_t at = 0;
  while (run.done < run.total) {
    size_t n = 0;
    if (kavro::frame_block(state, &run, output + at, noise + at, scratch + at, mask + at, pcm ? pcm + at : nullptr,
                           voiced_copy ? voiced_copy + at : nullptr, &n) != 0)
      return -1;
    at += n;
  }
  if (kavro::frame_close(state, &run) != 0) return -1;
  *produced = at;
  return 0;
}
