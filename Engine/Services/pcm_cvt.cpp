/*
 * Changes the sample rate of blocks of 32-bit samples, using integer arithmetic for filter and
 * samples and keeping converted samples within 16 bits. The calls go pcm_cvt_ctor,
 * pcm_cvt_setSource, pcm_cvt_setDest, then pcm_cvt_convert for each block, and pcm_cvt_dtor.
 * Setting the destination checks the two rates and, for the sinc method, builds a bank of
 * coefficients with one row per fraction of a source sample; pcm_resample then applies it.
 * Position and history carry over between blocks, so a converter serves one stream at a time.
 * Method, taps and cutoff come from the environment, read once per process.
 */
#include "Engine/Services/pcm_cvt.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <numeric>

const std::size_t pcm_cvt_bytes = sizeof(pcm_cvt);

namespace {

constexpr int64_t kOne30 = int64_t{1} << 30;
constexpr int64_t kOne26 = int64_t{1} << 26;
constexpr int64_t kQuarterPi30 = 843314857;  // pi / 4 in Q30
constexpr int64_t kInvPi30 = 341782638;      // 1 / pi in Q30
constexpr int kTableStep = 128;              // table entries per zero crossing
constexpr int kDefaultTaps = 192;
constexpr int32_t kDefaultCutoff = 9800;

// a / b rounded half away from zero; b > 0.
int64_t div_round(int64_t a, int64_t b) { return a >= 0 ? (a + b / 2) / b : -((-a + b / 2) / b); }
__int128 div_round128(__int128 a, __int128 b) { return a >= 0 ? (a + b / 2) / b : -((-a + b / 2) / b); }
// a >> s rounded half away from zero.
int64_t shift_round(int64_t a, int s) { return div_round(a, int64_t{1} << s); }

int32_t clamp16(int64_t v) { return v < -32768 ? -32768 : (v > 32767 ? 32767 : static_cast<int32_t>(v)); }

// Once-only settings; the environment is read by the first caller and the
// value kept for every synthesis thread.
struct Setting {
  std::once_flag once;
  int32_t value = 0;
  int32_t get(const char* name, int32_t (*parse)(const char*)) {
    std::call_once(once, [&] { value = parse(std::getenv(name)); });
    return value;
  }
};
Setting g_method, g_taps, g_cutoff;

// Sample k of the block: past its end the last sample, before it the
// history of the previous block.
struct Source {
  const int32_t* in;
  int32_t n;
  const int32_t* history;
  int32_t operator[](int64_t k) const {
    if (k >= n) return in[n - 1];
    // history ends with the newest sample, so k = -1 reads its last entry. k may not go below
    // -kPcmHistory; the length check in pcm_resample_start ensures that for the sinc filter.
    if (k < 0) return history[kPcmHistory + k];
    return in[k];
  }
};

// Rounding can reach one past the last row: with 100 phases and D = 1000, h = 999 gives 100, which
// becomes 99.
int64_t clamp_phase(int64_t p, int32_t phases) { return p >= phases ? phases - 1 : p; }

}  // namespace

namespace pvv::pcm {

int32_t parse_method(const char* text) {
  if (text == nullptr) return kPcmSinc;
  if (std::strcmp(text, "zeros") == 0) return kPcmZeros;
  if (std::strcmp(text, "linear") == 0) return kPcmLinear;
  if (std::strcmp(text, "hold") == 0) return kPcmHold;
  if (std::strcmp(text, "cubic") == 0) return kPcmCubic;
  return kPcmSinc;
}

int32_t parse_taps(const char* text) {
  if (text == nullptr || *text == '\0') return kDefaultTaps;
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (*end != '\0' || v < 8 || v > 256) return kDefaultTaps;
  // Made even because the filter is built from two equal halves: 33 gives 32.
  return static_cast<int32_t>(v & ~1L);
}

int32_t parse_cutoff(const char* text) {
  if (text == nullptr || *text == '\0') return kDefaultCutoff;
  char* end = nullptr;
  const double v = std::strtod(text, &end);
  // Written as a negated range so that a NaN is refused too. The result counts ten-thousandths:
  // 0.98 gives 9800.
  if (*end != '\0' || !(v >= 0.5 && v <= 1.0)) return kDefaultCutoff;
  return static_cast<int32_t>(std::lround(v * 10000.0));
}

int32_t cvt_method() { return g_method.get("PVV_UPSAMPLE", parse_method); }
int32_t cvt_taps() { return g_taps.get("PVV_SINC_TAPS", parse_taps); }
int32_t cvt_cutoff() { return g_cutoff.get("PVV_SINC_CUTOFF", parse_cutoff); }

// Sums the squares ((x/2)^k / k!)^2 until a term rounds to 0. The argument is half of x; for 0
// only the first term is left, and the answer is 1.0 in Q26.
int64_t bessel_i0_q26(int64_t half_x_q26) {
  int64_t sum = 0;
  int64_t power = kOne26;  // (x/2)^k / k! in Q26
  for (int k = 0; k < 63; ++k) {
    if (k > 0) power = static_cast<int64_t>(div_round128(static_cast<__int128>(power) * half_x_q26, kOne26 * k));
    const int64_t term = static_cast<int64_t>(div_round128(static_cast<__int128>(power) * power, kOne26));
    if (term == 0) break;
    sum += term;
  }
  return sum;
}

}  // namespace pvv::pcm

extern "C" {

// The angle is num / den of a full turn and the results are Q30. It is reduced to an eighth of a
// turn, where short series are enough, and the octant then swaps and signs the two values. For 3 /
// 8 the octant is 3 and x is pi / 4, so the cosine is -C and the sine S.
void fx_cos_sin(int64_t num, int64_t den, int32_t* cos_out, int32_t* sin_out) {
  if (den < 0) {
    num = -num;
    den = -den;
  }
  if (den == 0) {  // no angle: the unit vector
    *cos_out = static_cast<int32_t>(kOne30);
    *sin_out = 0;
    return;
  }
  int64_t r = num % den;
  if (r < 0) r += den;
  const __int128 eighths = static_cast<__int128>(r) * 8;
  const int octant = static_cast<int>(eighths / den);
  int64_t rem = static_cast<int64_t>(eighths - static_cast<__int128>(octant) * den);
  if (octant & 1) rem = den - rem;
  const int64_t x = static_cast<int64_t>(div_round128(static_cast<__int128>(rem) * kQuarterPi30, den));
  const int64_t x2 = shift_round(x * x, 30);
  // Horner's scheme over the Taylor series, each step rounded.
  int64_t s = kOne30;
  for (int64_t d : {156, 110, 72, 42, 20, 6}) s = kOne30 - div_round(x2 * s, d * kOne30);
  const int64_t S = shift_round(x * s, 30);
  int64_t c = kOne30;
  for (int64_t d : {182, 132, 90, 56, 30, 12}) c = kOne30 - div_round(x2 * c, d * kOne30);
  const int64_t C = kOne30 - div_round(x2 * c, 2 * kOne30);
  int64_t co = 0, si = 0;
  switch (octant) {
    case 0: co = C, si = S; break;
    case 1: co = S, si = C; break;
    case 2: co = -S, si = C; break;
    case 3: co = -C, si = S; break;
    case 4: co = -C, si = -S; break;
    case 5: co = -S, si = -C; break;
    case 6: co = S, si = -C; break;
    default: co = C, si = -S; break;
  }
  *cos_out = static_cast<int32_t>(co);
  *sin_out = static_cast<int32_t>(si);
}

// Square root rounded down, found bit by bit from the largest power of four not above a. For 10, 4
// is taken leaving 6, then 5 leaving 1, and the result is 3.
uint64_t fx_isqrt(uint64_t a) {
  uint64_t result = 0;
  uint64_t bit = uint64_t{1} << 62;
  while (bit > a) bit >>= 2;
  while (bit != 0) {
    if (a >= result + bit) {
      a -= result + bit;
      result = (result >> 1) + bit;
    } else {
      result >>= 1;
    }
    bit >>= 2;
  }
  return result;
}

int32_t pcm_close(...) { return 0; }

// Works in memory the caller supplies, at least pcm_cvt_bytes of it. The equal rates 1 and 1 make
// pcm_cvt_convert hand blocks through unchanged until real rates are set.
pcm_cvt* pcm_cvt_ctor(void* memory) {
  auto* cvt = static_cast<pcm_cvt*>(memory);
  std::memset(cvt, 0, sizeof *cvt);
  cvt->source_rate = 1;
  cvt->dest_rate = 1;
  cvt->method = pvv::pcm::cvt_method();
  return cvt;
}

void pcm_cvt_dtor(pcm_cvt* cvt) {
  if (cvt == nullptr) return;
  std::free(cvt->bank);
  std::free(cvt->output);
  cvt->bank = nullptr;
  cvt->output = nullptr;
  cvt->output_capacity = 0;
}

int32_t pcm_cvt_setSource(pcm_cvt* cvt, const pcm_format_head* format) {
  // Only notes the rate; pcm_cvt_setDest reads it and builds the filter, so it must be called
  // after this.
  cvt->source_rate = format->rate;
  return 0;
}

int32_t pcm_cvt_setDest(pcm_cvt* cvt, const pcm_format_head* format) {
  cvt->dest_rate = format->rate;
  const int32_t S = cvt->source_rate, D = cvt->dest_rate;
  // At most 2x downsampling, compared exactly: with an odd S, S / 2 rounded
  // down would let a filter through that reaches past the history.
  if (S <= 0 || D <= 0 || int64_t{D} * 2 < S) return -1;
  // Going down always takes the sinc filter: the other methods do not remove what lies above the
  // new half rate, and it would fold back into the signal.
  const int32_t method = D < S ? kPcmSinc : pvv::pcm::cvt_method();
  return pcm_resample_start(cvt, S, D, method) == 1 ? 0 : -1;
}

int32_t pcm_cvt_convert(pcm_cvt* cvt, const int32_t* block, int32_t bytes, const int32_t** out_data,
                        int32_t* out_bytes) {
  // A converter whose rates were refused has no filter to run.
  if (block != nullptr && cvt->source_rate != cvt->dest_rate && cvt->method == kPcmSinc && cvt->bank == nullptr)
    return -1;
  // Passed through: the result is the caller's own block, neither copied nor clamped. Otherwise it
  // lies in cvt->output, which the next call overwrites.
  if (block == nullptr || cvt->source_rate == cvt->dest_rate) {
    cvt->result_data = block;
    cvt->result_bytes = bytes;
  } else {
    const int32_t n = bytes / 4;
    const int64_t S = cvt->source_rate, D = cvt->dest_rate;
    // Output positions left in this block, rounded up: 100 samples from 11025 to 22050 at position
    // 0 give (2205000 + 11024) / 11025 = 200.
    const int64_t wanted = (D * n - cvt->position + S - 1) / S;
    if (wanted > cvt->output_capacity) {
      if (wanted > INT32_MAX / 4) return -1;
      // Taken into a separate pointer, because on failure the old buffer is still allocated and
      // owned.
      auto* grown = static_cast<int32_t*>(std::realloc(cvt->output, static_cast<std::size_t>(wanted) * 4));
      if (grown == nullptr) return -1;
      cvt->output = grown;
      cvt->output_capacity = static_cast<int32_t>(wanted);
    }
    const int32_t produced = pcm_resample(cvt, block, n, cvt->output);
    cvt->result_data = cvt->output;
    cvt->result_bytes = 4 * produced;
  }
  *out_data = cvt->result_data;
  *out_bytes = cvt->result_bytes;
  return 0;
}

int32_t pcm_resample_start(pcm_cvt* cvt, int32_t S, int32_t D, int32_t method) {
  if (S <= 0 || D <= 0) return 0;
  cvt->source_rate = S;
  cvt->dest_rate = D;
  cvt->method = method;
  // A new rate pair starts at the first sample of the next block.
  cvt->position = 0;
  if (method != kPcmSinc) return 1;

  const int32_t half_taps = pvv::pcm::cvt_taps() / 2;
  const int64_t M = S > D ? S : D;
  // Going down, the filter is stretched by S / D, rounded up: 96 from 44100 to 22050 becomes 192.
  const int32_t half_length =
      D >= S ? half_taps : static_cast<int32_t>((int64_t{half_taps} * S + D - 1) / D);
  const int64_t cutoff = pvv::pcm::cvt_cutoff();
  // Each phase reads 2 x half_length samples back, at most the history.
  if (2 * half_length > kPcmHistory) return 0;

  // The windowed-sinc table over one half of the filter, 128 entries per
  // zero crossing.
  const int64_t N = int64_t{half_taps} * kTableStep;
  auto* table = static_cast<int64_t*>(std::malloc(static_cast<std::size_t>(N + 1) * sizeof(int64_t)));
  if (table == nullptr) return 0;
  const int64_t i0_beta = pvv::pcm::bessel_i0_q26(4 * kOne26);  // I0(8): beta / 2 = 4
  table[0] = div_round(cutoff * kOne30, 10000);
  for (int64_t j = 1; j <= N; ++j) {
    // sqrt(1 - (j/N)^2) in Q30: sqrt(N^2 - j^2) in Q17, scaled by 2^13 / N.
    const uint64_t root17 = fx_isqrt(static_cast<uint64_t>(N * N - j * j) << 34);
    const int64_t root30 = div_round(static_cast<int64_t>(root17) << 13, N);
    const int64_t window = static_cast<int64_t>(
        div_round128(static_cast<__int128>(pvv::pcm::bessel_i0_q26(shift_round(root30 * 4, 4))) * kOne30, i0_beta));
    int32_t c = 0, s = 0;
    // 2560000 is 10000 x 128 x 2: the cutoff's scale, the entries per crossing, and half a turn
    // per crossing. At 9800 and j = 128 the angle is 0.49 of a turn.
    fx_cos_sin(cutoff * j, 2560000, &c, &s);
    const int64_t windowed = shift_round(window * s, 30);
    table[j] = static_cast<int64_t>(
        div_round128(static_cast<__int128>(windowed) * kInvPi30 * kTableStep, static_cast<__int128>(j) << 30));
  }

  int32_t step = std::gcd(S, D);
  // One row per possible fraction: 11025 to 48000 has the common divisor 75, so 640 rows. Beyond
  // kPcmMaxPhases the fractions are rounded to the nearest row, and step 0 tells pcm_resample so.
  int32_t phases = D / step;
  if (phases > kPcmMaxPhases) {
    phases = kPcmMaxPhases;
    step = 0;
  }
  const int32_t length = 2 * half_length;
  auto* bank = static_cast<int32_t*>(std::calloc(static_cast<std::size_t>(phases) * length, sizeof(int32_t)));
  auto* raw = static_cast<int64_t*>(std::malloc(static_cast<std::size_t>(length) * sizeof(int64_t)));
  if (bank == nullptr || raw == nullptr) {
    std::free(table);
    std::free(bank);
    std::free(raw);
    return 0;
  }
  const int64_t span = 2 * M * half_taps * kTableStep;  // I x 128 must stay below this
  for (int32_t p = 0; p < phases; ++p) {
    const int64_t d = step != 0 ? int64_t{p} * step : div_round(int64_t{p} * D, phases);
    int64_t sum = 0;
    for (int32_t k = 1; k <= length; ++k) {
      const int64_t I = D * (int64_t{k} - half_length) + M * half_taps - d;
      int64_t v = 0;
      if (I > 0 && I * kTableStep < span) {
        // The table is mirrored about the filter's centre.
        const int64_t from_centre = std::llabs(I * kTableStep - N * M);
        const int64_t at = from_centre / M, frac = from_centre % M;
        v = table[at];
        if (frac != 0 && at < N) v += div_round((table[at + 1] - table[at]) * frac, M);
      }
      raw[k - 1] = v;
      sum += v;
    }
    int32_t* phase = bank + static_cast<std::size_t>(p) * length;
    if (sum == 0) continue;
    int64_t total = 0;
    int32_t largest = 0;
    for (int32_t k = 0; k < length; ++k) {
      // Scaled so that the row adds up to 1.0, which lets a steady input come out at its own
      // level.
      phase[k] = static_cast<int32_t>(div_round128(static_cast<__int128>(raw[k]) * kOne30, sum));
      total += phase[k];
      if (std::llabs(phase[k]) > std::llabs(phase[largest])) largest = k;
    }
    // Unity gain exactly: the rounding's remainder goes to the largest tap.
    phase[largest] += static_cast<int32_t>(kOne30 - total);
  }
  std::free(raw);
  std::free(table);
  std::free(cvt->bank);
  cvt->bank = bank;
  cvt->half_taps = half_taps;
  cvt->half_length = half_length;
  cvt->phases = phases;
  cvt->step = step;
  return 1;
}

// e counts in units of 1 / D source sample and moves S per output. From 11025 to 22050 it runs 0,
// 11025, 22050, giving i = 0, 0, 1 and h = 0, 11025, 0. out needs room for the count worked out in
// pcm_cvt_convert and must not overlap in, which is still read for later samples and for the
// history.
int32_t pcm_resample(pcm_cvt* cvt, const int32_t* in, int32_t n, int32_t* out) {
  const int64_t S = cvt->source_rate, D = cvt->dest_rate;
  const Source x{in, n, cvt->history};
  const int64_t end = int64_t{n} * D;
  int32_t produced = 0;
  int64_t last_zero_index = -1;
  int64_t e = cvt->position;
  for (; e < end; e += S) {
    const int64_t i = e / D, h = e % D;
    int64_t v = 0;
    switch (cvt->method) {
      case kPcmHold:
        v = x[i];
        break;
      case kPcmZeros:
        v = i != last_zero_index ? x[i] : 0;
        last_zero_index = i;
        break;
      case kPcmLinear: {
        const int64_t a = x[i - 1], b = x[i];
        v = div_round(a * D + (b - a) * h, D);
        break;
      }
      case kPcmCubic: {
        // A Catmull-Rom cubic from x[i - 2] to x[i - 1]; it runs two samples late so that it needs
        // nothing after x[i].
        const int64_t w = x[i - 3], vv = x[i - 2], u = x[i - 1], a = x[i];
        const int64_t t = div_round(h << 16, D);  // Q16
        const int64_t inner = (2 * w - 5 * vv + 4 * u - a) * 65536 + t * (3 * vv - 3 * u + a - w);  // Q16
        const int64_t middle = (u - w) * 65536 + shift_round(t * inner, 16);                        // Q16
        v = vv + shift_round(t * middle, 33);  // t / 2 in Q17 times a Q16 value
        break;
      }
      default: {
        const int32_t length = 2 * cvt->half_length;
        // step divides h exactly, since position, S and D are all multiples of it.
        const int64_t p = cvt->step != 0 ? h / cvt->step : clamp_phase(div_round(h * cvt->phases, D), cvt->phases);
        const int32_t* coefficients = cvt->bank + p * length;
        int64_t acc = 0;
        const int64_t first = i - length + 1;
        for (int32_t k = 0; k < length; ++k) acc += int64_t{coefficients[k]} * x[first + k];
        v = shift_round(acc, 30);
        break;
      }
    }
    out[produced++] = clamp16(v);
  }
  // The overshoot into the next block, below S. From 48000 to 32000 with blocks of one sample,
  // position goes 0, 16000, 32000, 0, and the third block gives no output.
  cvt->position = static_cast<int32_t>(e - end);
  if (n >= kPcmHistory) {
    std::memcpy(cvt->history, in + (n - kPcmHistory), sizeof cvt->history);
  } else if (n > 0) {
    // A short block pushes the oldest n samples out; the ranges can overlap, hence memmove.
    std::memmove(cvt->history, cvt->history + n, static_cast<std::size_t>(kPcmHistory - n) * 4);
    std::memcpy(cvt->history + (kPcmHistory - n), in, static_cast<std::size_t>(n) * 4);
  }
  return produced;
}

}  // extern "C"
