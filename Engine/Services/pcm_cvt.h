// The PCM sample-rate converter of the synthesis thread's worker and the
// fixed-point cosine/sine pair and integer square root it is built on.
//
// The converter takes blocks of signed 32-bit samples carrying 16-bit
// values at the engine's native rate S and produces the rate D of the
// requested output format, by one of five methods: hold, zero insertion,
// linear, cubic (Catmull-Rom) and a Kaiser-windowed (beta 8) sinc polyphase
// filter in Q30. All arithmetic is integer. Each converter belongs to one
// synthesis thread; the three settings below are process-wide and read once.
//
// Settings (environment, read on first use and then kept):
//   PVV_UPSAMPLE     "hold" 0, "zeros" 1, "linear" 2, "cubic" 3, anything
//                    else or unset 4 (sinc)
//   PVV_SINC_TAPS    even tap count 8..256 (an odd count loses its low
//                    bit); anything else or unset 192
//   PVV_SINC_CUTOFF  0.5..1.0 of the lower Nyquist frequency, kept x 10000;
//                    anything else or unset 0.98
#pragma once

#include <cstddef>
#include <cstdint>

// Both records the converter is told about (the audio format of device
// output and the sample buffer record) begin with these two words.
struct pcm_format_head {
  int32_t kind;
  int32_t rate;  // Hz
};

enum pcm_method : int32_t {
  kPcmHold = 0,
  kPcmZeros = 1,
  kPcmLinear = 2,
  kPcmCubic = 3,
  kPcmSinc = 4,
};

constexpr int kPcmHistory = 512;
constexpr int kPcmMaxPhases = 2048;

struct pcm_cvt {
  int32_t source_rate;  // S, Hz
  int32_t dest_rate;    // D, Hz
  int32_t method;
  // Position of the next output sample relative to the current block's
  // first input sample, in 1/D input samples; never negative.
  int32_t position;
  // The last 512 input samples of the previous block (index -1 is the last
  // entry), read for positions before the block.
  int32_t history[kPcmHistory];
  int32_t half_taps;
  int32_t half_length;  // half the length of each phase's filter
  int32_t phases;
  int32_t step;         // gcd(S, D), 0 when phases are chosen by rounding
  int32_t* bank;        // phases x 2 x half_length coefficients, Q30
  int32_t* output;
  int32_t output_capacity;  // samples
  const int32_t* result_data;
  int32_t result_bytes;
};

// The size callers allocate for a converter.
extern const std::size_t pcm_cvt_bytes;

extern "C" {

pcm_cvt* pcm_cvt_ctor(void* memory);
void pcm_cvt_dtor(pcm_cvt* cvt);
int32_t pcm_cvt_setSource(pcm_cvt* cvt, const pcm_format_head* format);
// -1 when S <= 0, D <= 0 or 2 x D < S (downsampling by more than 2 is
// refused), or when the filter bank cannot be built; else 0. Downsampling
// always uses the sinc filter.
int32_t pcm_cvt_setDest(pcm_cvt* cvt, const pcm_format_head* format);
// Converts a block of bytes / 4 samples. out receives {data, bytes}: the
// block itself when S = D, {null, bytes} for a null block. 0, or -1 when
// the output buffer cannot grow or the sinc filter was never built (the
// rates were refused).
int32_t pcm_cvt_convert(pcm_cvt* cvt, const int32_t* block, int32_t bytes, const int32_t** out_data,
                        int32_t* out_bytes);

// 1, or 0 when the filter table or bank cannot be allocated, a rate is not
// positive, or the sinc filter would reach back beyond the history.
int32_t pcm_resample_start(pcm_cvt* cvt, int32_t source_rate, int32_t dest_rate, int32_t method);
// Resamples n input samples into out (room for every output sample);
// answers the number of output samples.
int32_t pcm_resample(pcm_cvt* cvt, const int32_t* in, int32_t n, int32_t* out);

// cos and sin of 2 pi num / den in Q30 (2^30 = 1).
void fx_cos_sin(int64_t num, int64_t den, int32_t* cos_out, int32_t* sin_out);
uint64_t fx_isqrt(uint64_t a);

// The inert audio-device operations and concatenative-engine queries are
// one function: it ignores its arguments and answers 0, since no device is
// ever opened and no voice is ever concatenative.
int32_t pcm_close(...);
}

inline constexpr auto& pcm_open = pcm_close;
inline constexpr auto& pcm_write = pcm_close;
inline constexpr auto& pcm_flush = pcm_close;
inline constexpr auto& pcm_reset = pcm_close;
inline constexpr auto& pcm_getStatus = pcm_close;
inline constexpr auto& pcm_insertIndex = pcm_close;
inline constexpr auto& cm_engineSupports = pcm_close;
inline constexpr auto& cm_usingConcatenativeEngine = pcm_close;
inline constexpr auto& cm_voiceIsConcatenative = pcm_close;
inline constexpr auto& cm_setRillmarParam1 = pcm_close;
inline constexpr auto& cm_setRillmarParam2 = pcm_close;

namespace pvv::pcm {
// The settings as read once per process.
int32_t cvt_method();
int32_t cvt_taps();
int32_t cvt_cutoff();
// How each setting's text reads (null: unset).
int32_t parse_method(const char* text);
int32_t parse_taps(const char* text);
int32_t parse_cutoff(const char* text);
// The zeroth-order modified Bessel function of x/2 given in Q26, in Q26
// (the series sum of ((x/2)^k / k!)^2, at most 63 terms).
int64_t bessel_i0_q26(int64_t half_x_q26);
}  // namespace pvv::pcm
