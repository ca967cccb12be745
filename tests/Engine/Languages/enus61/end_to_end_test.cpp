// US English spoken through the engine library's public header, as an
// application speaks it: the audio the rules make at every output rate,
// with every preset, at two speeds, and for the first list of the Harvard
// sentences. The checks are on the audio alone: its length for the text,
// its pitch, clipping and the pauses between sentences.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "Shared/Bridge/pv_bridge.h"
#include "tests/Engine/Languages/enus61/user_entries.h"

namespace {

constexpr int32_t kUsEnglish = 0x10000;

struct Audio {
  int32_t rate = 0;
  std::vector<int16_t> samples;
  double seconds() const { return static_cast<double>(samples.size()) / rate; }
};

int32_t collect(const int16_t* samples, int32_t count, void* user) {
  auto* audio = static_cast<Audio*>(user);
  audio->samples.insert(audio->samples.end(), samples, samples + count);
  return 0;
}

// Speaks text with a preset of US English, at a factor on its speed or at
// a position of the speed dial (speed_units 0..250); fails the test when
// the engine reports an error.
Audio speak(int32_t preset, const std::string& text, int32_t rate, double speed = 1.0, int32_t speed_units = -1) {
  Audio audio;
  audio.rate = rate;
  pv_voice* voice = pv_voice_open_lang(preset, kUsEnglish);
  EXPECT_NE(voice, nullptr);
  if (voice == nullptr) return audio;
  pv_request request{};
  EXPECT_EQ(pv_voice_preset_params(voice, &request.voice), 0);
  if (speed_units >= 0) request.voice.speed = speed_units;
  request.prosody = {speed, 0, 1, 1};
  request.sample_rate = rate;
  EXPECT_EQ(pv_voice_speak(voice, text.c_str(), &request, collect, &audio), 0);
  int32_t status = 1, detail = 1;
  pv_voice_engine_error(voice, &status, &detail);
  EXPECT_EQ(status, 0) << "detail " << detail;
  pv_voice_close(voice);
  return audio;
}

pv_voice_params preset_params(int32_t preset) {
  pv_voice_params params{};
  pv_voice* voice = pv_voice_open_lang(preset, kUsEnglish);
  EXPECT_NE(voice, nullptr);
  if (voice != nullptr) {
    EXPECT_EQ(pv_voice_preset_params(voice, &params), 0);
    pv_voice_close(voice);
  }
  return params;
}

// The longest run of samples at full scale.
size_t longest_clipped_run(const Audio& a) {
  size_t run = 0, longest = 0;
  for (int16_t s : a.samples) {
    run = (s >= 32767 || s <= -32767) ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

// Peak level of each 10 ms of the audio.
std::vector<int> peaks_per_10ms(const Audio& a) {
  const size_t hop = static_cast<size_t>(a.rate / 100);
  std::vector<int> peaks;
  for (size_t at = 0; at < a.samples.size(); at += hop) {
    int peak = 0;
    for (size_t i = at; i < std::min(a.samples.size(), at + hop); ++i) peak = std::max(peak, std::abs(int{a.samples[i]}));
    peaks.push_back(peak);
  }
  return peaks;
}

constexpr int kSilent = 64;   // peak below which 10 ms count as silence
constexpr int kLoud = 1000;   // peak above which 10 ms count as sounding

double sounding_share(const Audio& a) {
  const std::vector<int> peaks = peaks_per_10ms(a);
  const auto loud = std::count_if(peaks.begin(), peaks.end(), [](int p) { return p > kLoud; });
  return peaks.empty() ? 0.0 : static_cast<double>(loud) / static_cast<double>(peaks.size());
}

// The stretches of sound (in seconds) between silences of at least gap_ms;
// silence at the start and the end is dropped.
std::vector<double> stretches(const Audio& a, int gap_ms) {
  const std::vector<int> peaks = peaks_per_10ms(a);
  std::vector<double> out;
  int start = -1, last_sound = -1, quiet = 0;
  for (int i = 0; i < static_cast<int>(peaks.size()); ++i) {
    if (peaks[i] >= kSilent) {
      if (start < 0) start = i;
      last_sound = i;
      quiet = 0;
    } else if (start >= 0 && ++quiet * 10 >= gap_ms) {
      out.push_back((last_sound + 1 - start) / 100.0);
      start = -1;
    }
  }
  if (start >= 0) out.push_back((last_sound + 1 - start) / 100.0);
  return out;
}

// Median pitch of the voiced stretches: in each 30 ms window loud enough,
// the shortest lag (60-500 Hz) whose normalised autocorrelation comes
// within 10% of the window's best, so that a multiple of the period does
// not halve the estimate.
double median_pitch(const Audio& a) {
  const int window = a.rate * 30 / 1000;
  const int hop = a.rate / 100;
  const int lo = a.rate / 500, hi = a.rate / 60;
  std::vector<double> found;
  std::vector<double> nac(static_cast<size_t>(hi + 1));
  for (int at = 0; at + window + hi < static_cast<int>(a.samples.size()); at += hop) {
    const int16_t* x = a.samples.data() + at;
    double energy = 0;
    for (int i = 0; i < window; ++i) energy += static_cast<double>(x[i]) * x[i];
    if (energy / window < 1500.0 * 1500.0) continue;
    double best = 0;
    for (int lag = lo; lag <= hi; ++lag) {
      double c = 0, e2 = 0;
      for (int i = 0; i < window; ++i) {
        c += static_cast<double>(x[i]) * x[i + lag];
        e2 += static_cast<double>(x[i + lag]) * x[i + lag];
      }
      nac[lag] = c / std::sqrt(energy * e2 + 1);
      best = std::max(best, nac[lag]);
    }
    if (best < 0.6) continue;
    for (int lag = lo; lag <= hi; ++lag) {
      if (nac[lag] >= 0.9 * best) {
        found.push_back(static_cast<double>(a.rate) / lag);
        break;
      }
    }
  }
  if (found.empty()) return 0;
  std::nth_element(found.begin(), found.begin() + found.size() / 2, found.end());
  return found[found.size() / 2];
}

// The audio from sample `from` on.
Audio tail_from(const Audio& a, size_t from) {
  Audio t;
  t.rate = a.rate;
  if (from < a.samples.size()) t.samples.assign(a.samples.begin() + static_cast<long>(from), a.samples.end());
  return t;
}

// Plain speech: sound for much of it, no clipping.
void expect_speech(const Audio& a) {
  ASSERT_FALSE(a.samples.empty());
  EXPECT_GT(sounding_share(a), 0.25);
  EXPECT_LT(longest_clipped_run(a), 3u);
}

TEST(UsEnglishEndToEnd, HelloWorldAtEveryRateLastsAsLongAndKeepsItsPitch) {
  const Audio reference = speak(1, "Hello world.", 22050);
  expect_speech(reference);
  // Two words and the pause after a sentence.
  EXPECT_GT(reference.seconds(), 0.8);
  EXPECT_LT(reference.seconds(), 3.0);
  const double pitch = median_pitch(reference);
  const pv_voice_params tovin = preset_params(1);
  EXPECT_NEAR(pitch, pv_pitch_hz(tovin.pitch_baseline), 0.25 * pv_pitch_hz(tovin.pitch_baseline));
  for (int32_t rate : {8000, 11025, 16000, 32000, 44100, 48000}) {
    SCOPED_TRACE(rate);
    const Audio a = speak(1, "Hello world.", rate);
    expect_speech(a);
    EXPECT_NEAR(a.seconds(), reference.seconds(), 0.01 * reference.seconds());
    EXPECT_NEAR(median_pitch(a), pitch, 0.1 * pitch);
  }
}

TEST(UsEnglishEndToEnd, EveryPresetSpeaksInItsOwnVoice) {
  struct Spoken {
    pv_voice_params params;
    Audio audio;
    double pitch;
  };
  std::vector<Spoken> voices;
  for (int32_t preset = 1; preset <= 8; ++preset) {
    SCOPED_TRACE(preset);
    Spoken s{preset_params(preset), speak(preset, "Hello world.", 11025), 0};
    expect_speech(s.audio);
    s.pitch = median_pitch(s.audio);
    const double baseline = pv_pitch_hz(s.params.pitch_baseline);
    // The sentence's pitch falls below the voice's midline towards its end,
    // so the median sits a little under it; a voice scaled by its dial a
    // second time would sit far above it.
    EXPECT_GT(s.pitch, 0.6 * baseline);
    EXPECT_LT(s.pitch, 1.2 * baseline);
    voices.push_back(s);
  }
  for (size_t i = 0; i < voices.size(); ++i) {
    for (size_t j = 0; j < voices.size(); ++j) {
      if (i == j) continue;
      SCOPED_TRACE(testing::Message() << "presets " << i + 1 << " and " << j + 1);
      const Spoken &a = voices[i], &b = voices[j];
      EXPECT_NE(a.audio.samples, b.audio.samples);
      // A voice pitched clearly higher sounds higher; a faster one is shorter.
      if (a.params.pitch_baseline >= b.params.pitch_baseline + 10) {
        EXPECT_GT(a.pitch, b.pitch);
      }
      if (a.params.speed > b.params.speed) {
        EXPECT_LT(a.audio.seconds(), 0.9 * b.audio.seconds());
      }
    }
  }
}

// The rules already speak at the voice's pitch dial (marisel's 81: a
// midline of 204 Hz, targets from 127 to 222 Hz for "Hello world."), so the
// renderer must not scale the frames by the dial a second time; it once did,
// and a female voice came out at about 300 Hz. The same preset named in the
// text reaches the renderer as controls (they were once all dropped on the
// way) and, measured against the request's dial, lands on the same pitch.
TEST(UsEnglishEndToEnd, AHighVoiceIsSpokenAtTheRulesPitch) {
  struct Case {
    int32_t preset;
    const char* text;
  } cases[] = {{2, "Hello world."}, {1, "`v2 Hello world."}};
  const int32_t tags = pv_voice_tags();
  pv_set_voice_tags(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Audio a = speak(c.preset, c.text, 11025);
    expect_speech(a);
    const double pitch = median_pitch(a);
    EXPECT_GT(pitch, 127.0);
    EXPECT_LT(pitch, 222.0);
  }
  pv_set_voice_tags(tags);
}

TEST(UsEnglishEndToEnd, TheSpeedFactorShortensTheSpeech) {
  const std::string text = "The birch canoe slid on the smooth planks.";
  const Audio normal = speak(1, text, 11025);
  const Audio fast = speak(1, text, 11025, 2.0);
  const Audio slow = speak(1, text, 11025, 0.6);
  expect_speech(fast);
  expect_speech(slow);
  EXPECT_LT(fast.seconds(), 0.8 * normal.seconds());
  EXPECT_GT(slow.seconds(), 1.2 * normal.seconds());
}

// The speed dial is a speaking rate: position v stands for
// ((14 v + 1406) v + 70750) / 1000 words a minute (176 at the normal 50,
// 1297 at 250). At every position a sentence lasts about as long as its
// words take at that rate, and a faster position is never longer. The
// rules once stretched durations by an exponential of the position that
// outran the rate from about 80 on (four words at 200, due in 0.26 s, took
// 0.099 s), and from 240 on every segment sat at its floor.
TEST(UsEnglishEndToEnd, EverySpeedLastsAsLongAsItsWordsTakeAtItsRate) {
  struct Text {
    const char* words;
    int count;
    double at_most;  // times the due length; a short text has its pause and edges on top
    double slowest = 1e9;
  } texts[] = {{"The birch canoe slid on the smooth planks.", 8, 1.25}, {"Hello world.", 2, 2.5}};
  for (int32_t v = 0; v <= 250; v += (v == 240 ? 5 : 10)) {
    const double due_per_word = 60.0 / (((14 * v + 1406) * v + 70750) / 1000);
    for (Text& t : texts) {
      SCOPED_TRACE(testing::Message() << "speed " << v << ": " << t.words);
      const Audio a = speak(1, t.words, 11025, 1.0, v);
      const double due = t.count * due_per_word;
      EXPECT_GE(a.seconds(), 0.9 * due);
      EXPECT_LE(a.seconds(), t.at_most * due);
      EXPECT_LE(a.seconds(), t.slowest) << "longer than at the slower position before";
      t.slowest = a.seconds();
    }
  }
}

// A speed control in the text changes the speed from where it stands: the
// words after it take its rate, the words before it keep the request's, so
// the text lasts between the request's speed and the control's all through.
TEST(UsEnglishEndToEnd, SpeedControlsTakeEffectWhereTheyStand) {
  const int32_t tags = pv_voice_tags();
  pv_set_voice_tags(1);
  const double plain = speak(1, "hello there my friend", 11025).seconds();
  // Each list runs from slow to fast.
  const std::vector<std::vector<std::string>> controls = {{"vs0", "vs50", "vs100", "vs250"},
                                                         {"vwpm1", "vwpm89", "vwpm600", "vwpm6000"}};
  for (const std::vector<std::string>& list : controls) {
    double slower = 1e9;
    for (const std::string& c : list) {
      SCOPED_TRACE(c);
      const double inside = speak(1, "hello there `" + c + " my friend", 11025).seconds();
      const double throughout = speak(1, "`" + c + " hello there my friend", 11025).seconds();
      EXPECT_LT(inside, slower);
      slower = inside;
      if (c == "vs50") {
        EXPECT_EQ(inside, plain);
        continue;
      }
      // Neither the whole text at the control's speed nor none of it.
      EXPECT_GT(std::abs(inside - plain), 0.1 * plain);
      EXPECT_GT(std::abs(inside - throughout), 0.1 * plain);
      EXPECT_EQ(inside < plain, throughout < plain);
      EXPECT_EQ(inside < throughout, plain < throughout);
    }
  }
  pv_set_voice_tags(tags);
}

TEST(UsEnglishEndToEnd, TheFirstHarvardListIsTenSentencesApart) {
  std::ifstream in(PV_HARVARD_FILE);
  ASSERT_TRUE(in);
  std::string text, line;
  size_t letters = 0;
  int sentences = 0;
  while (std::getline(in, line)) {
    text += (text.empty() ? "" : " ") + line;
    letters += static_cast<size_t>(std::count_if(line.begin(), line.end(), [](unsigned char c) { return std::isalpha(c); }));
    ++sentences;
  }
  ASSERT_EQ(sentences, 10);
  const Audio a = speak(1, text, 11025);
  expect_speech(a);
  // About ten letters a second in plain reading, with the pauses.
  EXPECT_GT(a.seconds() / static_cast<double>(letters), 0.04);
  EXPECT_LT(a.seconds() / static_cast<double>(letters), 0.15);
  // Each sentence is a stretch of sound of its own: the pauses between
  // sentences are far longer than any within one.
  const std::vector<double> spoken = stretches(a, 300);
  ASSERT_EQ(spoken.size(), 10u);
  for (double seconds : spoken) {
    EXPECT_GT(seconds, 1.0);
    EXPECT_LT(seconds, 4.5);
  }
}

// The power of the samples [from, from + n) in the band [lo, hi) Hz, from
// a Hann-windowed transform whose bins lie rate / bins apart.
double band_power(const Audio& a, size_t from, size_t n, int bins, double lo, double hi) {
  double sum = 0;
  for (int k = 0; k < bins / 2; ++k) {
    const double f = static_cast<double>(k) * a.rate / bins;
    if (f < lo || f >= hi) continue;
    double re = 0, im = 0;
    for (size_t i = 0; i < n && from + i < a.samples.size(); ++i) {
      const double w = 0.5 - 0.5 * std::cos(2 * M_PI * static_cast<double>(i) / static_cast<double>(n - 1));
      const double x = w * a.samples[from + i], phase = 2 * M_PI * k * static_cast<double>(i) / bins;
      re += x * std::cos(phase);
      im -= x * std::sin(phase);
    }
    sum += re * re + im * im;
  }
  return sum;
}

// Energy (dB) of the samples [from, from + n) in the band [lo, hi) Hz,
// from a Hann-windowed transform at 1/256 of the rate's spacing.
double band_db(const Audio& a, size_t from, size_t n, double lo, double hi) {
  return 10 * std::log10(band_power(a, from, n, 256, lo, hi) + 1e-9);
}

double rms_db(const Audio& a, size_t from, size_t n) {
  double sum = 0;
  for (size_t i = from; i < std::min(a.samples.size(), from + n); ++i) sum += static_cast<double>(a.samples[i]) * a.samples[i];
  return 10 * std::log10(sum / static_cast<double>(n) + 1e-9);
}

// A voiceless stop after a vowel: its closure is silence, and its release
// opens with the burst, whose noise sounds where the stop's burst
// amplitudes put it: a t at its highest formant (about 4.3 kHz), a k
// before a back vowel at its second formant (about 1.65 kHz), a p through
// the flat bypass. Each burst is loud enough to be heard against the
// vowels: once a t's burst had frication but no spectrum, so it was
// silent and only its aspiration, 30 dB below the vowels, was heard.
TEST(UsEnglishEndToEnd, EveryVoicelessStopsBurstSoundsInItsOwnBand) {
  const struct {
    const char* text;
    double lo, hi;  // the band that holds the burst's energy
    bool flat;
  } stops[] = {{"a tea.", 3500, 8000, false}, {"a car.", 1000, 2500, false}, {"a pea.", 0, 5500, true}};
  for (const auto& stop : stops) {
    SCOPED_TRACE(stop.text);
    const Audio a = speak(1, stop.text, 22050);
    ASSERT_FALSE(a.samples.empty());
    // The burst starts at the first sound after 20 ms of silence.
    const size_t quiet = static_cast<size_t>(a.rate / 50), n = static_cast<size_t>(a.rate / 200);
    size_t zeros = 0, burst = 0;
    bool sounded = false;
    for (size_t i = 0; i < a.samples.size() && burst == 0; ++i) {
      if (a.samples[i] == 0) {
        ++zeros;
      } else {
        if (sounded && zeros >= quiet) burst = i;
        sounded = true;
        zeros = 0;
      }
    }
    ASSERT_NE(burst, 0u) << "no closure";
    double loudest = -1e9;
    for (size_t at = 0; at + n < a.samples.size(); at += n) loudest = std::max(loudest, rms_db(a, at, n));
    EXPECT_GT(rms_db(a, burst, n), loudest - 25) << "the burst is heard against the vowels";
    if (stop.flat) {
      double top = -1e9, bottom = 1e9;
      for (double f = 0; f < 5500; f += 1100) {
        const double e = band_db(a, burst, n, f, f + 1100);
        top = std::max(top, e);
        bottom = std::min(bottom, e);
      }
      EXPECT_LT(top - bottom, 15) << "flat up to 5.5 kHz";
    } else {
      const double in = band_db(a, burst, n, stop.lo, stop.hi);
      if (stop.lo > 0) {
        EXPECT_GT(in, band_db(a, burst, n, 0, stop.lo) + 6) << "above the band";
      }
      EXPECT_GT(in, band_db(a, burst, n, stop.hi, 11025) + 6) << "below the band";
    }
  }
}

// Texts that once stopped the engine or came out silent, each spoken
// whole: an empty pair of quotes before the sentence's end (the
// sentence-end test walked over trailing characters taking a new cell per
// step, and aborted at the second); a sentence still open when the input's
// first block ends (the walk's start went back to the sentence's start, so
// the rest of the text normalized its tokens again, built their words a
// second time and could not close the sentence: the whole text was lost).
TEST(UsEnglishEndToEnd, TextsThatOnceStoppedTheEngineAreSpoken) {
  for (const char* text : {"The box \"\" was thrown.", "Installing \"\xE2\x80\x9D\" Avoiding coddled.",
                           "Hello A@b.com... world.", "The U.S.A. ... is large",
                           "Hello... world...", "x.com... world."}) {
    SCOPED_TRACE(text);
    const Audio a = speak(1, text, 11025);
    expect_speech(a);
  }
}

// An ellipsis between two words: the pause after the first hands the
// speech before it to synthesis, and the second word goes on from the
// pause's end. It once went on from the pause after the second word (the
// pause walk ran past the next word, which starts before the pause's
// transition), so the second word was timed backwards and cut short: the
// sentence must last at least as long as without the ellipsis and its
// second half keep the pitch of the plain sentence's second half (the
// sentence falls towards its end in both).
TEST(UsEnglishEndToEnd, AWordAfterAnEllipsisIsSpokenWhole) {
  const Audio plain = speak(1, "Hello world.", 11025), ellipsis = speak(1, "Hello... world.", 11025);
  expect_speech(ellipsis);
  EXPECT_GE(ellipsis.seconds(), plain.seconds() - 0.02);
  const double pitch = median_pitch(tail_from(plain, plain.samples.size() / 2));
  ASSERT_GT(pitch, 0);
  EXPECT_NEAR(median_pitch(tail_from(ellipsis, ellipsis.samples.size() / 2)), pitch, 0.25 * pitch);
}

// Words that once gave no sound, spoken alone and at a sentence's end: one
// whose ending the name-ending stripper cuts (-oone, which lost its
// letters), and one whose letters leave an h at a syllable's end (the h's
// removal stretched the next phone back over the syllable boundary and
// the consonant durations failed on the joined syllable). Each was
// reported as success with no audio, or with the audio before the word.
TEST(UsEnglishEndToEnd, WordsThatOnceGaveNoSoundAreSpokenWhole) {
  const struct {
    const char* reference;
    std::vector<const char*> texts;
  } cases[] = {{"cardoons.", {"cardoones.", "I like cardoones.", "I like cardoones and beans."}},
               {"rehbergers.", {"rehbergeres.", "I like rehbergeres.", "I like rehbergeres and beans."}}};
  for (const auto& c : cases) {
    const Audio reference = speak(1, c.reference, 11025);
    for (const char* text : c.texts) {
      SCOPED_TRACE(text);
      const Audio a = speak(1, text, 11025);
      expect_speech(a);
      EXPECT_GE(a.seconds(), reference.seconds() - 0.05);
    }
  }
}

}  // namespace

namespace {

double rms(const Audio& a) {
  double sum = 0;
  for (int16_t s : a.samples) sum += static_cast<double>(s) * s;
  return a.samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(a.samples.size()));
}

// The first sample at which b differs from a.
size_t first_difference(const Audio& a, const Audio& b) {
  size_t k = 0;
  while (k < a.samples.size() && k < b.samples.size() && a.samples[k] == b.samples[k]) ++k;
  return k;
}

}  // namespace

// A voice control the renderer applies (pitch, volume, gender, head size,
// roughness, breathiness, and a preset's share of them) acts from the word
// it stands before, wherever it stands: at the start, between two words, or
// after a sentence end. The speech before it is the same to the sample, and
// the control adds no time of its own. Each control once took effect at one
// fixed point in the sentence (the engine heard of the words spoken only in
// lumps, so the control fell due late, or at the end of the text); one
// before the last word of a sentence never acted at all.
TEST(UsEnglishEndToEnd, InlineVoiceControlsActFromTheWordTheyStandBefore) {
  enum Measure { kPitch, kLevel, kChanged };
  struct Case {
    const char* plain;
    const char* text;
    double onset;  // seconds of the plain speech that must come out unchanged
    Measure measure;
    double ratio;  // after the onset: pitch or level against the plain speech
  } cases[] = {
      {"hello there my friend", "`vbhz300 hello there my friend", 0, kPitch, 300 / 118.915},
      {"hello there my friend", "hello `vbhz300 there my friend", 0.28, kPitch, 300 / 118.915},
      {"hello there my friend", "hello there my `vbhz300 friend", 0.60, kPitch, 300 / 118.915},
      {"hello there my friend", "hello `vb81 there my friend", 0.28, kPitch, 1.71},
      {"Hello. There my friend.", "Hello. `vbhz300 There my friend.", 0.85, kPitch, 300 / 118.915},
      {"hello there my friend", "`v3 hello there my friend", 0, kPitch, 2.69},
      {"hello there my friend", "`vv0 hello there my friend", 0, kLevel, 0.0207},
      {"hello there my friend", "hello there `vv0 my friend", 0.50, kLevel, 0.0207},
      {"Hello. There my friend.", "Hello. `vv0 There my friend.", 0.85, kLevel, 0.0207},
      {"hello there my friend", "hello `vv50 there my friend", 0.28, kLevel, 0.131},
      {"hello there my friend", "hello `vg1 there my friend", 0.28, kChanged, 0},
      {"hello there my friend", "hello `vh90 there my friend", 0.28, kChanged, 0},
      {"hello there my friend", "hello `vr80 there my friend", 0.28, kChanged, 0},
      {"hello there my friend", "hello `vy90 there my friend", 0.28, kChanged, 0},
  };
  const int32_t tags = pv_voice_tags();
  pv_set_voice_tags(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Audio plain = speak(1, c.plain, 11025), controlled = speak(1, c.text, 11025);
    ASSERT_EQ(controlled.samples.size(), plain.samples.size()) << "a control adds no time";
    const size_t onset = first_difference(plain, controlled);
    ASSERT_LT(onset, plain.samples.size()) << "the control changed nothing";
    EXPECT_GE(static_cast<double>(onset) / plain.rate, c.onset) << "the speech before the control changed";
    // It acts at once: no more than a word's time after the point where it
    // stands.
    EXPECT_LT(static_cast<double>(onset) / plain.rate, c.onset + 0.25);
    const Audio before = tail_from(plain, onset), after = tail_from(controlled, onset);
    if (c.measure == kPitch) {
      ASSERT_GT(median_pitch(before), 0);
      EXPECT_NEAR(median_pitch(after) / median_pitch(before), c.ratio, 0.15 * c.ratio);
    } else if (c.measure == kLevel) {
      EXPECT_NEAR(rms(after) / rms(before), c.ratio, 0.5 * c.ratio);
    }
  }
  pv_set_voice_tags(tags);
}

// A pause annotation is silence of the length it names, where it stands.
TEST(UsEnglishEndToEnd, APauseAnnotationIsSilenceOfItsLength) {
  const int32_t tags = pv_voice_tags();
  pv_set_voice_tags(1);
  const Audio plain = speak(1, "hello there my friend", 11025);
  for (int ms : {500, 2000}) {
    SCOPED_TRACE(ms);
    const std::string text = "hello `p" + std::to_string(ms) + " there my friend";
    const Audio paused = speak(1, text, 11025);
    EXPECT_NEAR(paused.seconds() - plain.seconds(), ms / 1000.0, 0.1);
    // Two stretches of sound, the gap between them the pause.
    const std::vector<double> spoken = stretches(paused, ms - 100);
    EXPECT_EQ(spoken.size(), 2u);
  }
  pv_set_voice_tags(tags);
}

namespace {

// The level of the 1-4 kHz band against the 0-1 kHz band, in dB, over the
// stretch [from_ms, to_ms) of the audio (Hann windows of 256 samples, half
// overlapping; a plain DFT is quick enough for a few windows).
double band_level_db(const Audio& a, double from_ms, double to_ms) {
  const size_t n = 256;
  const auto at = [&](double ms) { return static_cast<size_t>(ms * a.rate / 1000.0); };
  double low = 0, high = 0;
  for (size_t start = at(from_ms); start + n <= at(to_ms) && start + n <= a.samples.size(); start += n / 2) {
    // The bands from the first bin above 0 Hz.
    low += band_power(a, start, n, static_cast<int>(n), 1, 1000);
    high += band_power(a, start, n, static_cast<int>(n), 1000, 4000);
  }
  return low > 0 && high > 0 ? 10 * std::log10(high / low) : 0;
}

double rms_db(const Audio& a, double from_ms, double to_ms) {
  const size_t from = static_cast<size_t>(from_ms * a.rate / 1000.0);
  const size_t to = std::min(a.samples.size(), static_cast<size_t>(to_ms * a.rate / 1000.0));
  return to > from ? rms_db(a, from, to - from) : 0;
}

}  // namespace

// A voiced stop's voice bar is a steep tilt over its closure only: the
// vowel before it keeps the spectrum it has before a nasal or a fricative,
// at the start of the utterance as after another word.
TEST(UsEnglishEndToEnd, AVowelBeforeAVoiceBarKeepsItsHighBand) {
  struct Pair {
    const char *stop, *other;
    int t0_ms, t1_ms;  // the vowel, in both words
  };
  for (const Pair& p : {Pair{"weed", "we", 110, 240}, Pair{"weed", "weeds", 110, 240},
                        Pair{"lead", "lean", 120, 240}, Pair{"rib", "rim", 100, 200},
                        Pair{"see weed", "see we", 350, 440}}) {
    SCOPED_TRACE(std::string(p.stop) + " / " + p.other);
    const double stop = band_level_db(speak(1, p.stop, 11025), p.t0_ms, p.t1_ms);
    const double other = band_level_db(speak(1, p.other, 11025), p.t0_ms, p.t1_ms);
    EXPECT_GT(other, -25.0);
    EXPECT_NEAR(stop, other, 4.0);
  }
}

// Speech rises from silence, on no step (a click) and no longer than that
// takes: whatever the first phone (a fricative, a vowel, a glide, a
// liquid), the first sample is silent and the first millisecond stays below
// 5 % of full scale, at the classic rate and above it; by the end of the
// first 5 ms it has its own level (the vowel of "we" is above 5 %).
TEST(UsEnglishEndToEnd, AnUtteranceStartsFromSilenceWithoutAClick) {
  for (const char* text : {"The birch canoe slid on the smooth planks.", "It's easy to tell the depth of a well.",
                           "Rice is often served in round bowls.", "Help the woman get back to her feet.", "we"}) {
    for (int32_t rate : {11025, 22050}) {
      SCOPED_TRACE(std::string(text) + " at " + std::to_string(rate));
      const Audio a = speak(1, text, rate);
      ASSERT_GT(a.samples.size(), static_cast<size_t>(rate / 200));
      EXPECT_LE(std::abs(int{a.samples[0]}), 64);
      int peak = 0, rest = 0;
      for (int i = 0; i < rate / 1000; ++i) peak = std::max(peak, std::abs(int{a.samples[static_cast<size_t>(i)]}));
      for (int i = rate / 1000; i < rate / 200; ++i) rest = std::max(rest, std::abs(int{a.samples[static_cast<size_t>(i)]}));
      EXPECT_LT(peak, 32768 / 20);
      if (std::string(text) == "we") {
        EXPECT_GT(rest, 32768 / 20);
      }
    }
  }
}

// An utterance of a nasal and a vowel: the nasal's murmur has the spectrum
// of its nasal pole and zero, low first formant and bandwidths (a steady
// frame of those values, F1 200/120, F2 1500/200, F3 2550/90, pole 200/90,
// zero 350/90, renders its 1-4 kHz band 39 dB below its 0-1 kHz band;
// without the pole and zero it would be 26 dB, with a vowel's F1 of 500
// about 20), and the vowel after it is voiced from its onset: no gap and no
// fade-in, which a listener hears as a voiced stop.
TEST(UsEnglishEndToEnd, ANasalMurmursAndItsVowelIsVoicedFromItsOnset) {
  struct Case {
    const char* text;
    double nasal_end_ms, vowel_start_ms, vowel_end_ms;  // the phones' times from the trace
  };
  for (const Case& c : {Case{"Knee.", 70, 100, 270}, Case{"Me.", 100, 130, 300}}) {
    SCOPED_TRACE(c.text);
    const Audio a = speak(1, c.text, 11025);
    ASSERT_GT(a.seconds(), c.vowel_end_ms / 1000.0);
    const double murmur = band_level_db(a, 5, c.nasal_end_ms - 5);
    EXPECT_GT(murmur, -42);
    EXPECT_LT(murmur, -30);
    // The vowel is about as loud as the murmur from its first 30 ms on (a
    // faded one was 20 dB below it), and the transition into it never falls
    // far below the murmur.
    const double nasal = rms_db(a, 5, c.nasal_end_ms - 5);
    EXPECT_GT(rms_db(a, c.vowel_start_ms, c.vowel_start_ms + 30), nasal - 3);
    for (double ms = c.nasal_end_ms; ms + 10 <= c.vowel_start_ms; ms += 5)
      EXPECT_GT(rms_db(a, ms, ms + 10), nasal - 10) << ms << " ms";
  }
}

// Speech after a pause inside a request rises from silence as the first
// sentence does, whatever sounds first (here a g's release after its
// closure, and a fricative): at each restart after at least 200 ms of
// silence (longer than any stop closure and than a comma's pause of 150
// ms, shorter than the pauses after a sentence and a semicolon), the first
// millisecond stays below 5 % of full scale.
TEST(UsEnglishEndToEnd, SpeechAfterAPauseStartsFromSilenceWithoutAClick) {
  for (const char* text : {"The birch canoe slid on the smooth planks. Glue the sheet to the dark blue background.",
                           "Well, we walked along the shore; then, at noon, we ate."}) {
    for (int32_t rate : {11025, 22050}) {
      SCOPED_TRACE(std::string(text) + " at " + std::to_string(rate));
      const Audio a = speak(1, text, rate);
      const size_t gap = static_cast<size_t>(rate) * 200 / 1000, window = static_cast<size_t>(rate) / 1000;
      size_t quiet = 0, restarts = 0;
      bool sounded = false;
      for (size_t i = 0; i < a.samples.size(); ++i) {
        if (std::abs(int{a.samples[i]}) < kSilent) {
          ++quiet;
          continue;
        }
        if (sounded && quiet >= gap) {
          ++restarts;
          int peak = 0;
          for (size_t j = i; j < std::min(a.samples.size(), i + window); ++j)
            peak = std::max(peak, std::abs(int{a.samples[j]}));
          EXPECT_LT(peak, 32768 / 20) << "restart at " << i * 1000 / static_cast<size_t>(rate) << " ms";
        }
        sounded = true;
        quiet = 0;
      }
      EXPECT_EQ(restarts, 1u);
    }
  }
}

// A text of 20,000 characters without a single punctuation mark is spoken
// whole: every word is there (at least 0.15 s of speech
// each), and the break finders cut it into phrases, each with its pause.
TEST(UsEnglishEndToEnd, TwentyThousandCharactersWithoutPunctuationAreSpokenWhole) {
  const char* const words[] = {"the", "man", "and", "his", "dog", "walked", "to", "the", "old", "house", "near",
                               "the", "river", "because", "they", "wanted", "to", "see", "the", "boats", "but",
                               "nobody", "was", "there", "so", "they", "went", "home", "with", "their", "friends"};
  std::string text;
  int count = 0;
  for (int i = 0; text.size() < 20000; ++i, ++count) text += (text.empty() ? "" : " ") + std::string(words[i % 31]);
  const Audio a = speak(1, text, 11025);
  EXPECT_GT(a.seconds(), count * 0.15) << count << " words";
  // Pauses of 100 ms or more inside the speech: at least one per 40 words.
  const size_t gap = static_cast<size_t>(a.rate) / 10;
  size_t quiet = 0, pauses = 0;
  for (int16_t s : a.samples) {
    if (std::abs(int{s}) < kSilent) {
      if (++quiet == gap) ++pauses;
    } else {
      quiet = 0;
    }
  }
  EXPECT_GE(pauses, static_cast<size_t>(count / 40)) << count << " words";
}

namespace {

// The user's dictionaries reach the US English rules: a word entry replaces
// the word by its translation, read as text, and a root entry gives the
// root its translation; either way the word is spoken as the entry says.
TEST(UsEnglishEndToEnd, TheUsersWordAndRootEntriesAreSpoken) {
  const enus61_test::UserEntries entries;
  const char* const sentence = enus61_test::kUserEntrySentence;
  const std::vector<int16_t> plain = speak(1, sentence, 11025).samples;
  for (const auto& c : enus61_test::UserEntries::kCases) {
    ASSERT_TRUE(entries.configure(c)) << c.as;
    const std::vector<int16_t> with_entry = speak(1, sentence, 11025).samples;
    ASSERT_TRUE(enus61_test::UserEntries::clear());
    EXPECT_NE(with_entry, plain) << c.as;
    EXPECT_EQ(with_entry.size(), speak(1, c.as, 11025).samples.size()) << c.as;
  }
}

}  // namespace
