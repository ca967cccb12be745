// Code of the rate transfer shared between its source files: the
// process-wide tables, the transform and kernel, and the spectra the fits
// compare.
#pragma once

#include <atomic>
#include <complex>
#include <cstdint>
#include <cstring>
#include <memory>

#include "Engine/Render/Transfer/kavro_transfer.h"

namespace kavro::transfer {

using cplx = std::complex<double>;

// The output rates above 11025 Hz that the transfer serves, in the order
// of its per-rate tables.
constexpr float kRates[5] = {16000.0f, 22050.0f, 32000.0f, 44100.0f, 48000.0f};
constexpr int kBins = KAVRO_TRANSFER_BINS;
constexpr int kPoints = KAVRO_TRANSFER_POINTS;
constexpr int kTaps = KAVRO_TRANSFER_TAPS;

// The five output rates whose tables are cached, in table order; -1 for any
// other rate.
int rate_index(float rate);

// One entry of a process-wide table: a state word (0 empty, 1 being built,
// 2 ready) in front of the data. The first thread to need the entry moves
// the word from 0 to 1, fills the entry and publishes it with 2; the others
// spin until they see 2. Entries are never released.
struct LazyEntry {
  std::atomic<uint32_t> state{0};
};

template <class Entry, class Fill>
const Entry& lazy_build(Entry& entry, Fill&& fill) {
  if (entry.state.load(std::memory_order_seq_cst) == 2) return entry;
  uint32_t expected = 0;
  if (entry.state.compare_exchange_strong(expected, 1, std::memory_order_seq_cst)) {
    fill(entry);
    entry.state.store(2, std::memory_order_seq_cst);
    return entry;
  }
  while (entry.state.load(std::memory_order_seq_cst) != 2) {
  }
  return entry;
}

// Fits already made on this thread, by their key: a key holds every input
// a fit reads, so a fit met again (a vowel, a steady state or a fricative
// said again, the same inputs bit for bit) takes its taps from here instead
// of a fresh fit, and they are the taps the fit would make. Direct mapped by
// a hash of the key; a slot's fit gives way to the next that maps there.
template <int KeyWords, int Slots>
struct FitMemo {
  struct Slot {
    bool used;
    int32_t result;  // what the fit answered
    uint32_t key[KeyWords];
    float taps[kTaps];
    bool holds(const uint32_t* k) const { return used && std::memcmp(key, k, sizeof(key)) == 0; }
    void keep(const uint32_t* k, const float* t, int32_t r) {
      used = true;
      result = r;
      std::memcpy(key, k, sizeof(key));
      std::memcpy(taps, t, sizeof(taps));
    }
  };
  Slot slot[Slots];

  static Slot& slot_for(const uint32_t* key) {
    thread_local std::unique_ptr<FitMemo> memo;
    if (!memo) {
      // Only the flags need clearing: a slot's key and taps are read once
      // it is used.
      memo.reset(new FitMemo);
      for (Slot& s : memo->slot) s.used = false;
    }
    // FNV-1a over the key's words taken two at a time.
    uint64_t h = 14695981039346656037ull;
    int i = 0;
    for (; i + 2 <= KeyWords; i += 2) h = (h ^ (key[i] | static_cast<uint64_t>(key[i + 1]) << 32)) * 1099511628211ull;
    if (i < KeyWords) h = (h ^ key[i]) * 1099511628211ull;
    return memo->slot[(h ^ (h >> 29)) % Slots];
  }
};

// 512-point forward DFT of real values, X(k) = sum x(n) e^(-2 pi i k n / 512);
// on return `re` and `im` hold all 512 bins.
void real_transform(double* re, double* im);
// The same for the bins 0..256 only (the rest of re and im is left as it is).
void real_transform_bins(double* re, double* im);
// Bins 0..256 of the transform of 129 taps followed by zeros, as
// real_transform_bins gives them (up to the sign of a zero).
void taps_transform_bins(const float* taps, double* re, double* im);
// Its inverse without the 1/512: out(n) = sum over all 512 bins of
// X(k) e^(2 pi i k n / 512), from the bins k = 0..256 of a real signal;
// only the first `samples` (even) are written.
void inverse_real_transform(const double* re, const double* im, double* out, int samples = kPoints);
// Makes sure the transform tables exist.
void prepare_transform();
// Tap window value n (0..128) for a tap count.
double tap_window(uint32_t tap_count, int n);

// Minimum-phase FIR with the 257 magnitudes in workspace[0..256] (the
// workspace of 512 doubles is overwritten), windowed to the record's tap
// count and written as its target taps; normalise scales to unity gain at
// 0 Hz.
void causal_kernel(kavro_rate_transfer_state* record, double* workspace, int normalise);

// The form of the transfer FIR's fixed-tap dot products and of the
// transform's butterflies: SSE2 (the x86-64 baseline), 256-bit AVX, or AVX
// with fused multiply-add where the processor has them, chosen on first use.
// SSE2 and AVX do the same operations in the same order and give the same
// bits. The fused form runs the fits as AVX does and only the FIR's dot
// products fused, which rounds once per tap instead of twice: its output
// differs from the others by rounding. Tests set each in turn.
enum class FirPath { sse2 = 0, avx = 1, fma = 2 };
void set_fir_path(FirPath path);
// Back to the processor's own choice.
void reset_fir_path();
bool fir_path_available(FirPath path);
FirPath current_fir_path();
// The 256-bit forms of the fits, transforms and filters (AVX and fused).
inline bool wide_lanes() { return current_fir_path() != FirPath::sse2; }

// Blocks of samples between single and double precision: y[i] = x[i], and
// x[i] = y[i] rounded to the nearest float as a cast does.
void widen(const float* x, double* y, size_t n);
void narrow(const double* y, float* x, size_t n);

#if defined(__x86_64__)
// Sections q[0..sections) (3 or 4) in a row over y[0..n), n >= 8, with
// 256-bit vectors: lane k runs section k one sample behind lane k - 1, the
// first and last steps scalar. Every lane does the scalar section's
// operations in their order, so the result is that of the sections one
// after the other.
void run_staggered(const kavro_transfer_biquad* const* q, double* const* st, int sections, double* y, size_t n);
#endif

// Starts moving the current taps to the target taps over `length` samples;
// the first fit of a record applies at once.
void ramp_start(kavro_rate_transfer_state* record, uint32_t length);
uint32_t ramp_1ms(float rate);
uint32_t ramp_3ms(float rate);

// The 257 gains of the tract fit: the classic cascade's magnitude over the
// output cascade's, faded to 1 around the classic Nyquist frequency.
void tract_gains(const kavro_transfer_cascade* cascade, uint32_t classic_formant_count, float output_rate,
                 float classic_rate, double* gains);
// Tract fit for a cascade: writes the target taps and starts the 1 ms ramp.
void fit_tract(kavro_rate_transfer_state* tract, const kavro_transfer_cascade* cascade,
               uint32_t classic_formant_count, float output_rate, float classic_rate);

// The grid of a (output rate, classic rate) pair: bin frequencies and the
// unit-circle points of min(f, classic Nyquist) at both rates.
struct TractGrid : LazyEntry {
  double frequency[kBins];
  double classic_re[kBins], classic_im[kBins];
  double output_re[kBins], output_im[kBins];
  // cos 2w from the cosines above, 2 c^2 - 1 taken as (c c + c c) - 1.
  double classic_c2[kBins], output_c2[kBins];
};
void fill_tract_grid(TractGrid* grid, double output_rate, double classic_rate);
// A gain in the taper band faded towards 1: max(g, 1e-12)^fade for a fade
// in [0, 1], within a few units in the last place of exp(fade ln g).
double faded_gain(double g, double fade);
// The cached grid, or null for a pair of rates that is not cached.
const TractGrid* tract_grid(float output_rate, float classic_rate);

// Cookbook designs, normalised by a0.
kavro_transfer_biquad peaking(double rate, double f0, double q, double a);
kavro_transfer_biquad high_shelf(double rate, double f0, double a, double numerator_factor);
void prepare_colour(kavro_rate_transfer_state* tract, float output_rate);

// Spectra of the noise fits.
cplx section_response(const double* coefficients, cplx z);
cplx noise_response(const kavro_core_parallel_bank* bank, cplx z);
// The bank's low-passed bypass alone (its gain non-zero).
cplx noise_response_bypass(const kavro_core_parallel_bank* bank, cplx z);
// |noise_response|^2 at `count` points, the same bits as std::norm of it
// point by point; zeros for an absent bank.
void noise_power(const kavro_core_parallel_bank* bank, const cplx* z, int count, double* power);
double profile_power(const kavro_noise_profile* profile, double frequency);
double classic_colour_power(double frequency);

struct NoiseClock : LazyEntry {
  double below_nyquist[kBins];
  double high_band[kBins];
  double shelf[kBins];
  double colour[kBins];
  double taper[kBins];
  double rolloff[kBins];
  cplx z_output[kBins];
  cplx z_11025[kBins];
  cplx z_22050[kBins];
};
void fill_noise_clock(NoiseClock* clock, double output_rate);
const NoiseClock& noise_clock(int rate_index);

// What a fit needs of a noise profile: its targets, its predicted power at
// the bins, and the clock of the rate.
struct NoiseTable : LazyEntry {
  double coefficients[30];
  double mix_target;
  double power[kBins];
  const NoiseClock* clock;
};
// Power at the bins of `output_rate`.
void fill_noise_table(NoiseTable* table, const kavro_noise_profile* profile, const NoiseClock* clock,
                      double output_rate);
// The cached table of the profile's rate and class when it matches the
// profile bit for bit, else null.
const NoiseTable* noise_table_for(const kavro_noise_profile* profile, float output_rate);

// The mix-profile fit proper, with a noise table; the two others build a
// private table (and clock) first. `level` is the output bank's gain sum.
// 1 when the taps were fitted, 0 when the spectra had no power to fit
// (the taps and their ramp are then left as they were).
int32_t fit_noise_mix(kavro_rate_transfer_state* record, const kavro_core_parallel_bank* bank_a,
                   const kavro_core_parallel_bank* bank_b, const kavro_core_parallel_bank* output,
                   const NoiseTable* table, int32_t unshelved, float output_rate, float c, double level);
int32_t fit_noise_profile(kavro_rate_transfer_state* record, const kavro_core_parallel_bank* bank_a,
                       const kavro_core_parallel_bank* bank_b, const kavro_core_parallel_bank* output,
                       const kavro_noise_profile* profile, const NoiseClock* clock, int32_t unshelved,
                       float output_rate, float c, double level);
int32_t fit_noise_clock(kavro_rate_transfer_state* record, const kavro_core_parallel_bank* bank_a,
                     const kavro_core_parallel_bank* bank_b, const kavro_core_parallel_bank* output,
                     const kavro_noise_profile* profile, int32_t unshelved, float output_rate, float c,
                     double level);

// Two keys are equal within a relative 2^-20.
bool keys_close(const float* a, const float* b, int count);

// Trapezoid weight of bin k.
inline double bin_weight(int k) { return (k == 0 || k == kBins - 1) ? 0.5 : 1.0; }

}  // namespace kavro::transfer
