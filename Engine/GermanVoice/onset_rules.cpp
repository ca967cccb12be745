// The onset rules of the one-syllable voice (stage 0): h, the nasals m n,
// the voiceless stops p t k and the voiced stops b d g, the envelopes laid
// over nasal and voiced-stop words, and the timing functions that place
// the vowel before it is laid down.
#include <cstdint>
#include <iterator>
#include <limits>

#include "Engine/GermanVoice/composition_rules.h"
#include "Engine/GermanVoice/repertoire.h"
#include "Engine/GermanVoice/target_builder.h"

namespace german_voice {
namespace composition {

// Turns a short German phone sequence, an onset, a vowel and perhaps a coda, into timed target
// points for the onset. A rule checks its arguments and the shape, then resets a plan and fills it
// with times counted from base; the exported append functions hand the rule to run_rule with the
// target stage and the output pointers. Rules return -1 for bad arguments, 1 when they do not
// apply and 0 on success. Nasals and voiced stops have a second rule for the envelope, whose times
// and tracks must agree with the first. The remaining functions only compute times.
bool plausible(const kavro_german_phone* phones, uint64_t count) {
  for (uint64_t i = 0; i < count; ++i)
    if (phones[i].code < 1 || phones[i].code > 50 || phones[i].stress > 2 || phones[i].stress_marked > 1)
      return false;
  return true;
}

// Holds when the phones all lie in the first syllable of word 0, carry primary stress 1 and are
// marked. An empty sequence passes, so callers check the count first.
bool stressed_syllable(const kavro_german_phone* phones, uint64_t count, int64_t syllable) {
  for (uint64_t i = 0; i < count; ++i) {
    const kavro_german_phone& ph = phones[i];
    if (ph.word != 0 || ph.syllable != syllable || ph.word_syllable != 0 || ph.stress != 1 || ph.stress_marked != 1)
      return false;
  }
  return true;
}

// Gives null for a missing workspace or a stage out of range, so the result has to be tested
// before use.
kavro_target_track* stage_tracks(kavro_german_workspace* workspace, uint32_t stage) {
  if (!workspace || stage >= KAVRO_WORKSPACE_STAGES) return nullptr;
  return workspace->stages[stage].tracks;
}

}  // namespace composition

namespace onset_rules {
namespace {

using namespace german_voice::composition;

// The envelope rules subtract a margin from this limit to refuse end times too close to overflow.
constexpr int64_t kMaxTime = std::numeric_limits<int64_t>::max();
// The largest vowel span whose 99% point stays within int32 arithmetic.
constexpr int64_t kMaxVowelSpan = std::numeric_limits<int32_t>::max() / 99;

// Release times of a voiceless stop onset by vowel, and what the burst
// takes from the vowel.
struct stop_vowel_row {
  // These are the lengths in ms from the start of the stop to the start of voicing, one for each
  // place.
  int64_t release_p, release_t, release_k;
  // A front vowel lengthens the t burst from 17 to 23 ms as its end point; a rounded one raises
  // the p burst level from 64 to 66.
  bool front, rounded;
  int32_t k_frication;
  // Selects the track of the k burst: A3F at level 60 when set, A2F at level 70 otherwise.
  bool k_high;
};
// Indexed by vowel code minus one, so is_vowel must have accepted the code before a row is read.
constexpr stop_vowel_row kStopVowels[] = {
    {65, 89, 78, false, false, 60, false},  {65, 89, 78, false, false, 60, false},
    {78, 113, 93, true, false, 64, true},   {65, 95, 78, true, false, 54, false},
    {78, 113, 93, true, false, 64, true},   {65, 95, 78, true, false, 64, true},
    {78, 107, 93, false, true, 62, false},  {65, 89, 78, false, true, 62, false},
    {59, 80, 93, false, true, 62, false},   {50, 67, 78, false, true, 62, false},
};
static_assert(std::size(kStopVowels) == 10);

struct voiced_vowel_row {
  // The b and d fields give release times and the formant values reached at the release. There is
  // no release for g, whose times do not depend on the vowel.
  int16_t b_release, b_f2, d_release, d_f2, d_f3, d_frication, g_f2, g_f3, g_frication, g_burst;
  // The g burst track changes with the vowel, and initial_voiced_stop_envelope has to arrive at
  // the same track by its own test.
  int32_t g_track;
};
constexpr voiced_vowel_row kVoicedVowels[] = {
    {81, 1000, 100, 1600, 2600, 53, 1600, 2300, 56, 70, KT_A2F},
    {81, 1000, 100, 1600, 2600, 53, 1600, 2300, 56, 70, KT_A2F},
    {93, 1500, 105, 1700, 2700, 52, 2250, 2450, 63, 60, KT_A3F},
    {93, 1300, 100, 1600, 2600, 50, 2000, 2300, 63, 65, KT_A2F},
    {106, 1500, 105, 1800, 2700, 52, 2250, 2450, 63, 60, KT_A3F},
    {106, 1500, 100, 1700, 2700, 50, 2150, 2400, 63, 60, KT_A3F},
    {93, 600, 100, 1200, 2600, 50, 1300, 2000, 56, 70, KT_A2F},
    {93, 700, 100, 1600, 2600, 50, 1420, 2000, 56, 70, KT_A2F},
    {106, 600, 100, 1200, 2600, 50, 900, 2000, 56, 70, KT_A2F},
    {106, 700, 100, 1400, 2600, 50, 1300, 2000, 56, 70, KT_A2F},
};
static_assert(std::size(kVoicedVowels) == 10);

// The murmur's f2 f3 f4 by the following vowel.
constexpr int32_t kMurmurM[][10] = {
    {1000, 1000, 1300, 1300, 1300, 1300, 700, 700, 700, 700},
    {2500, 2500, 2500, 2500, 2500, 2500, 2300, 2300, 2300, 2300},
    {3600, 3600, 3600, 3600, 3600, 3600, 3600, 3600, 3600, 3600},
};
// One row each for f2, f3 and f4, which initial_nasal reads as rows 0, 1 and 2.
static_assert(std::size(kMurmurM) == 3);
constexpr int32_t kMurmurN[][10] = {
    {1600, 1600, 1850, 1700, 1850, 1850, 1400, 1500, 1400, 1500},
    {2500, 2500, 2800, 2600, 2800, 2800, 2500, 2500, 2500, 2500},
    {3350, 3350, 3400, 3350, 3400, 3400, 3350, 3350, 3350, 3350},
};
static_assert(std::size(kMurmurN) == 3);

// Vowel length up to the coda, unstressed and stressed.
constexpr int64_t kCodaOffsets[][2] = {{163, 168}, {97, 97},  {169, 182}, {97, 105}, {156, 168},
                                         {91, 98},   {169, 182}, {91, 98},  {156, 168}, {78, 84}};
// Column 0 is unstressed and column 1 stressed; vowel code 1 gives 163 or 168 ms, code 2 gives 97
// in both.
static_assert(std::size(kCodaOffsets) == 10);

// The tracks that can carry a burst. The voiced stop envelope silences those the onset does not
// use.
constexpr uint32_t kPlaceTracks[6] = {KT_A1F, KT_A2F, KT_A3F, KT_A4F, KT_A5F, KT_AB};

// The count is tested first so that the phones read afterwards exist. A fricative is as good a
// coda as a stop here.
bool h_word(const kavro_german_phone* phones, uint64_t count) {
  if ((count != 2 && count != 3) || phones[0].code != ph::h || !is_vowel(phones[1].code)) return false;
  if (count == 3 && !is_stop(phones[2].code) && !is_fricative(phones[2].code)) return false;
  return true;
}

// h + vowel (+ coda) with every phone in one word and syllable, one stress,
// all marked: the shape the h anchors time.
bool h_anchor_shape(const kavro_german_phone* phones, uint64_t count) {
  if (!h_word(phones, count)) return false;
  for (uint64_t i = 0; i < count; ++i)
    if (phones[i].word != phones[0].word || phones[i].syllable != phones[0].syllable ||
        phones[i].stress != phones[0].stress || phones[i].stress_marked != 1)
      return false;
  return true;
}

// Onset, vowel and an optional coda of the given set.
bool onset_vowel_coda(const kavro_german_phone* phones, uint64_t count, bool (*onset)(uint32_t),
                      bool fricative_coda) {
  // Of the three onset rules that use this, just the voiceless stop one admits a fricative coda.
  if (count != 2 && count != 3) return false;
  if (!onset(phones[0].code) || !is_vowel(phones[1].code)) return false;
  if (count == 3 && !is_stop(phones[2].code) && !(fricative_coda && is_fricative(phones[2].code))) return false;
  return true;
}

bool is_nasal(uint32_t code) { return code == ph::m || code == ph::n; }
bool is_voiced_stop(uint32_t code) { return code == ph::b || code == ph::d || code == ph::g; }

// The pitch points of a nasal or voiced-stop word: the vowel starts lead
// ms into the word and lasts span ms.
bool envelope_points(int64_t lead, int64_t span, int64_t vowel_end, int64_t p[4]) {
  // With lead 85, span 168 and the vowel end at 253, the points fall at 8, 143, 202 and 251. A
  // very short span makes points coincide, for span 1 the second and third, and the strict
  // comparison then refuses it.
  p[0] = lead / 10;
  p[1] = lead + span * 35 / 100;
  p[2] = lead + span * 70 / 100;
  p[3] = lead + span * 99 / 100;
  return p[0] < p[1] && p[1] < p[2] && p[2] < p[3] && p[3] < vowel_end;
}

// Pitch rises to its peak about a third into the vowel and falls until just before its end.
void envelope_pitch(rule_plan& plan, const int64_t p[4]) {
  plan.at(KT_F0, p[0], 1046);
  plan.at(KT_F0, p[1], 1296);
  plan.at(KT_F0, p[2], 796);
  plan.at(KT_F0, p[3], 743);
}

}  // namespace
}  // namespace onset_rules

namespace composition {

// Lays 80 ms of aspiration without voicing or frication. The level written is h_level minus 9, so
// the accepted 50 to 58 give 41 to 49.
int32_t initial_h(const kavro_german_phone* phones, uint64_t count, int64_t base_time, int32_t h_level,
                  int64_t pitch_time, rule_plan& plan) {
  using namespace german_voice::onset_rules;
  if (!phones || base_time < 0 || h_level < 50 || h_level > 58) return -1;
  // A pitch time of -1 means no pitch point. The accepted range divided by ten gives 1 to 79,
  // which stays inside the 80 ms of the h.
  if (pitch_time != -1 && (pitch_time < 10 || pitch_time > 799)) return -1;
  if (count != 2 && count != 3) return 1;
  if (!plausible(phones, count)) return -1;
  if (!h_word(phones, count) || !stressed_syllable(phones, count, phones[0].syllable)) return 1;
  // The plan is reset after the last check, so a refused call leaves the caller's plan as it was.
  plan = rule_plan{};
  plan.base = base_time;
  if (pitch_time != -1) plan.at(KT_F0, pitch_time / 10, 1049);
  plan.hold(KT_AV, 0, 80, 0);
  plan.hold(KT_AH, 0, 80, h_level - 9);
  plan.hold(KT_AF, 0, 80, 0);
  // The same 80 ms is the stressed anchor in kavro_german_hv_acoustic_anchor; the two must change
  // together.
  plan.times[0] = 80;
  return 0;
}

// Holds a steady murmur for 85 ms for m and 70 ms for n, with f2 to f4 chosen by the following
// vowel.
int32_t initial_nasal(const kavro_german_phone* phones, uint64_t count, int64_t base_time, rule_plan& plan) {
  using namespace german_voice::onset_rules;
  if (!phones || base_time < 0) return -1;
  if (!onset_vowel_coda(phones, count, is_nasal, false) ||
      !stressed_syllable(phones, count, phones[0].syllable))
    return 1;
  const bool m = phones[0].code == ph::m;
  const uint32_t v = phones[1].code - 1;
  const int32_t(&murmur)[3][10] = m ? kMurmurM : kMurmurN;
  // initial_nasal_envelope demands exactly these lengths as its lead, so a change here must be
  // made there too.
  const int64_t c = m ? 85 : 70;
  plan = rule_plan{};
  plan.base = base_time;
  plan.hold(KT_F1, 0, c, m ? 300 : 200);
  plan.hold(KT_F2, 0, c, murmur[0][v]);
  plan.hold(KT_F3, 0, c, murmur[1][v]);
  plan.hold(KT_F4, 0, c, murmur[2][v]);
  plan.hold(KT_F5, 0, c, m ? 3900 : 3800);
  plan.hold(KT_B1, 0, c, 120);
  plan.hold(KT_B2, 0, c, m ? 150 : 200);
  plan.hold(KT_B3, 0, c, m ? 105 : 80);
  plan.hold(KT_B4, 0, c, 330);
  plan.hold(KT_B5, 0, c, 260);
  plan.hold(KT_FNP, 0, c, 200);
  // A single point at the middle of the murmur, at 42 ms for m and 35 for n, not a hold over its
  // length.
  plan.at(KT_FNZ, c >> 1, 350);
  plan.hold(KT_TL, 0, c, 0);
  plan.hold(KT_OQ, 0, c, 56);
  plan.hold(KT_DI, 0, c, 0);
  plan.hold(KT_AV, 0, c, m ? 51 : 48);
  // The noise source and the burst tracks are set to zero explicitly for the length of the murmur.
  for (uint32_t silent : {KT_AH, KT_AF, KT_A1F, KT_A2F, KT_A3F, KT_A4F, KT_A5F, KT_AB})
    plan.hold(silent, 0, c, 0);
  plan.times[0] = c;
  return 0;
}

// Lays silence, a short burst and then aspiration until the release. For t before vowel code 1 the
// burst runs from 5 to 17 ms and the aspiration from 17 to 89, where voicing may begin.
int32_t initial_stop(const kavro_german_phone* phones, uint64_t count, int64_t base_time, rule_plan& plan) {
  using namespace german_voice::onset_rules;
  if (!phones || base_time < 0) return -1;
  if (!onset_vowel_coda(phones, count, is_stop, true) || !stressed_syllable(phones, count, phones[1].syllable))
    return 1;
  const uint32_t onset = phones[0].code;
  const stop_vowel_row& row = kStopVowels[phones[1].code - 1];
  int64_t release, burst_end;
  int32_t aspiration, frication, level;
  uint32_t place;
  // Each place has its own burst track: AB for p, A5F for t, and A2F or A3F for k depending on the
  // vowel.
  if (onset == ph::p) {
    release = row.release_p, burst_end = 15, aspiration = 49, frication = 60;
    place = KT_AB, level = row.rounded ? 66 : 64;
  } else if (onset == ph::t) {
    release = row.release_t, burst_end = row.front ? 23 : 17, aspiration = 47, frication = 59;
    place = KT_A5F, level = 56;
  } else {
    release = row.release_k, burst_end = 17, aspiration = 45, frication = row.k_frication;
    place = row.k_high ? KT_A3F : KT_A2F, level = row.k_high ? 60 : 70;
  }
  plan = rule_plan{};
  plan.base = base_time;
  plan.hold(KT_AV, 0, release, 0);
  plan.hold(KT_AH, 0, burst_end, 0);
  // Aspiration takes over exactly where the burst ends, so burst_end has to stay below the
  // release.
  plan.hold(KT_AH, burst_end, release, aspiration);
  plan.hold(KT_AF, 0, 5, 0);
  plan.hold(KT_AF, 5, burst_end, frication);
  plan.at(KT_AF, release, 0);
  plan.hold(place, 0, 5, 0);
  plan.hold(place, 5, burst_end, level);
  plan.at(place, release, 0);
  plan.times[0] = release;
  return 0;
}

// Here c is the release and m the start of the burst. The formants move from a value set by the
// consonant to one set by the vowel, while f1 stays level.
int32_t initial_voiced_stop(const kavro_german_phone* phones, uint64_t count, int64_t base_time, rule_plan& plan) {
  using namespace german_voice::onset_rules;
  if (!phones || base_time < 0) return -1;
  if (!onset_vowel_coda(phones, count, is_voiced_stop, false) || !stressed_syllable(phones, count, 0)) return 1;
  const uint32_t onset = phones[0].code;
  const voiced_vowel_row& row = kVoicedVowels[phones[1].code - 1];
  int64_t c, m;
  int32_t f1, f2_from, f2_to, f3_from, f3_to, frication, level;
  uint32_t place;
  if (onset == ph::b) {
    // The b burst is the last 11 ms before the release, so vowel code 1 gives c 81 and m 70.
    c = row.b_release, m = c - 11, f1 = 200, f2_from = 1000, f2_to = row.b_f2, f3_from = 2500, f3_to = 2500;
    frication = 56, place = KT_AB, level = 64;
  } else if (onset == ph::d) {
    // The d burst starts at 90, and the releases of 100 or 105 in the table leave it 10 or 15 ms.
    c = row.d_release, m = 90, f1 = 200, f2_from = 1600, f2_to = row.d_f2, f3_from = 2600, f3_to = row.d_f3;
    frication = row.d_frication, place = KT_A5F, level = 55;
  } else {
    c = 90, m = 70, f1 = 300, f2_from = 1500, f2_to = row.g_f2, f3_from = 1890, f3_to = row.g_f3;
    frication = row.g_frication, place = static_cast<uint32_t>(row.g_track), level = row.g_burst;
  }
  plan = rule_plan{};
  plan.base = base_time;
  plan.hold(KT_F1, 0, c, f1);
  plan.at(KT_F2, 0, f2_from);
  plan.at(KT_F2, c, f2_to);
  plan.at(KT_F3, 0, f3_from);
  plan.at(KT_F3, c, f3_to);
  // A voice bar with a tilted spectrum until m, then the burst until c.
  plan.hold(KT_AV, 0, m, 20);
  plan.hold(KT_AV, m, c, 0);
  plan.hold(KT_TL, 0, m, 35);
  plan.hold(KT_TL, m, c, 0);
  plan.hold(KT_AH, 0, m, 0);
  plan.hold(KT_AH, m, c, 0);
  plan.hold(KT_AF, 0, m, 0);
  plan.hold(KT_AF, m, c, frication);
  plan.hold(place, 0, m, 0);
  plan.hold(place, m, c, level);
  // The order of the times matches the pointers given to run_rule, first the release end and then
  // the burst start.
  plan.times[0] = c;
  plan.times[1] = m;
  return 0;
}

// Adds the pitch contour and steady FL, FTP and FTZ values to a nasal, vowel and stop word. It
// writes none of the tracks initial_nasal writes, so the two can share a stage.
int32_t initial_nasal_envelope(const kavro_german_phone* phones, uint64_t count, uint32_t punctuation,
                               int64_t start, int64_t vowel_start, int64_t vowel_end, int64_t coda_end,
                               rule_plan& plan) {
  using namespace german_voice::onset_rules;
  if (!phones) return -1;
  // Times must be strictly increasing. Out of order they are an error, whereas an unsuitable phone
  // shape below just means the rule does not apply.
  if (start < 0 || !(start < vowel_start && vowel_start < vowel_end && vowel_end < coda_end)) return -1;
  if (punctuation != 1 || count != 3) return 1;
  if (!is_nasal(phones[0].code) || !is_vowel(phones[1].code) || !is_stop(phones[2].code) ||
      !stressed_syllable(phones, count, 0))
    return 1;
  const int64_t lead = vowel_start - start, span = vowel_end - vowel_start;
  // The lead must equal the murmur length from initial_nasal. The limit on the span protects the
  // percentage products, and the end time must leave a margin of 460.
  if (lead != (phones[0].code == ph::m ? 85 : 70) || span > kMaxVowelSpan || coda_end > kMaxTime - 460) return -1;
  int64_t p[4];
  if (!envelope_points(lead, span, vowel_end - start, p)) return -1;
  plan = rule_plan{};
  plan.base = start;
  envelope_pitch(plan, p);
  plan.hold(KT_FL, 0, coda_end - start, 0);
  plan.hold(KT_FTP, 0, coda_end - start, 250);
  plan.hold(KT_FTZ, 0, coda_end - start, 250);
  return 0;
}

// Complements initial_voiced_stop with pitch, the upper formants and silence on the unused burst
// tracks. Unlike the nasal envelope it also accepts a word without a coda.
int32_t initial_voiced_stop_envelope(const kavro_german_phone* phones, uint64_t count, uint32_t punctuation,
                                     int64_t start, int64_t burst_start, int64_t vowel_start, int64_t vowel_end,
                                     int64_t coda_end, rule_plan& plan) {
  using namespace german_voice::onset_rules;
  if (!phones) return -1;
  if (start < 0 || !(start <= burst_start && burst_start < vowel_start && vowel_start < vowel_end &&
                     vowel_end <= coda_end))
    return -1;
  if (punctuation != 1 || (count != 2 && count != 3)) return 1;
  if (!is_voiced_stop(phones[0].code) || !is_vowel(phones[1].code)) return 1;
  // Without a coda the vowel must end the word, so both end times are equal; with a stop coda they
  // must differ.
  if (count == 2 ? vowel_end != coda_end : (!is_stop(phones[2].code) || vowel_end == coda_end)) return 1;
  if (!stressed_syllable(phones, count, 0)) return 1;
  const int64_t lead = vowel_start - start, burst = burst_start - start, span = vowel_end - vowel_start;
  // The lead is bounded as the pitch time in initial_h is, which puts the first pitch point
  // between 1 and 79 ms.
  if (lead < 10 || lead > 799 || burst <= 4 || span < 1 || span > kMaxVowelSpan || coda_end > kMaxTime - 460)
    return -1;
  int64_t p[4];
  if (!envelope_points(lead, span, vowel_end - start, p)) return -1;
  const uint32_t onset = phones[0].code, vowel = phones[1].code;
  // This must be the burst track initial_voiced_stop chose. If the g test and g_track in
  // kVoicedVowels disagreed, the loop below would put zeros on the track that carries the burst.
  uint32_t own;
  if (onset == ph::b)
    own = KT_AB;
  else if (onset == ph::d)
    own = KT_A5F;
  else
    own = (vowel == ph::e || vowel == ph::i || vowel == ph::I) ? KT_A3F : KT_A2F;
  plan = rule_plan{};
  plan.base = start;
  envelope_pitch(plan, p);
  plan.hold(KT_FL, 0, coda_end - start, 0);
  plan.hold(KT_FTP, 0, coda_end - start, 250);
  plan.hold(KT_FTZ, 0, coda_end - start, 250);
  plan.hold(KT_F4, 0, lead, onset == ph::d ? 4000 : 3600);
  plan.hold(KT_F5, 0, lead, onset == ph::b ? 4000 : onset == ph::d ? 4300 : 3900);
  plan.hold_tract(0, lead);
  for (uint32_t place : kPlaceTracks) {
    if (place == own) continue;
    plan.hold(place, 0, burst, 0);
    plan.hold(place, burst, lead, 0);
  }
  // These two are held just until the burst starts, not until the vowel.
  plan.hold(KT_OQ, 0, burst, 56);
  plan.hold(KT_DI, 0, burst, 0);
  return 0;
}

}  // namespace composition

// Any nonzero stress selects the stressed column. A code that is no vowel returns 1 and leaves
// length unwritten.
int32_t coda_offset(uint32_t vowel_code, uint32_t stress, int64_t* length) {
  if (!length) return -1;
  if (!composition::is_vowel(vowel_code)) return 1;
  *length = onset_rules::kCodaOffsets[vowel_code - 1][stress != 0 ? 1 : 0];
  return 0;
}

}  // namespace german_voice

// The output pointer is checked here because the rule itself never sees it; the phones and ranges
// are checked inside the rule.
int32_t kavro_german_initial_h_append(const kavro_german_phone* phones, uint64_t count, int64_t base_time,
                                      int32_t h_level, int64_t pitch_time, kavro_target_track* stage,
                                      int64_t* onset_end) {
  using namespace german_voice::composition;
  if (!onset_end) return -1;
  return run_rule(
      stage, [&](rule_plan& p) { return initial_h(phones, count, base_time, h_level, pitch_time, p); }, {onset_end});
}

int32_t kavro_german_initial_nasal_append(const kavro_german_phone* phones, uint64_t count, int64_t base_time,
                                          kavro_target_track* stage, int64_t* murmur_end) {
  using namespace german_voice::composition;
  if (!murmur_end) return -1;
  return run_rule(stage, [&](rule_plan& p) { return initial_nasal(phones, count, base_time, p); },
                  {murmur_end});
}

int32_t kavro_german_initial_stop_append(const kavro_german_phone* phones, uint64_t count, int64_t base_time,
                                         kavro_target_track* stage, int64_t* release_time) {
  using namespace german_voice::composition;
  if (!release_time) return -1;
  return run_rule(stage, [&](rule_plan& p) { return initial_stop(phones, count, base_time, p); },
                  {release_time});
}

int32_t kavro_german_initial_voiced_stop_append(const kavro_german_phone* phones, uint64_t count, int64_t base_time,
                                                kavro_target_track* stage, int64_t* release_end,
                                                int64_t* burst_start) {
  using namespace german_voice::composition;
  // The two results need separate places, since one shared variable could keep just one of them.
  if (!release_end || !burst_start || release_end == burst_start) return -1;
  return run_rule(
      stage, [&](rule_plan& p) { return initial_voiced_stop(phones, count, base_time, p); },
      {release_end, burst_start});
}

int32_t kavro_german_initial_nasal_envelope_append(const kavro_german_phone* phones, uint64_t count,
                                                   uint32_t punctuation, int64_t start, int64_t vowel_start,
                                                   int64_t vowel_end, int64_t coda_end, kavro_target_track* stage) {
  using namespace german_voice::composition;
  // The envelope produces no times for the caller, so the list of outputs is empty.
  return run_rule(
      stage,
      [&](rule_plan& p) {
        return initial_nasal_envelope(phones, count, punctuation, start, vowel_start, vowel_end, coda_end, p);
      },
      {});
}

int32_t kavro_german_initial_voiced_stop_envelope_append(const kavro_german_phone* phones, uint64_t count,
                                                         uint32_t punctuation, int64_t start, int64_t burst_start,
                                                         int64_t vowel_start, int64_t vowel_end, int64_t coda_end,
                                                         kavro_target_track* stage) {
  using namespace german_voice::composition;
  return run_rule(
      stage,
      [&](rule_plan& p) {
        return initial_voiced_stop_envelope(phones, count, punctuation, start, burst_start, vowel_start, vowel_end,
                                            coda_end, p);
      },
      {});
}

// Unlike initial_h this accepts any word, syllable and stress as long as the phones agree: 80 ms
// for stress 1 and 75 for the others.
int32_t kavro_german_hv_acoustic_anchor(const kavro_german_phone* phones, uint64_t count, int64_t* anchor) {
  using namespace german_voice::composition;
  if (!phones || !anchor) return -1;
  if (!plausible(phones, count)) return -1;
  if (!german_voice::onset_rules::h_anchor_shape(phones, count)) return 1;
  *anchor = phones[0].stress == 1 ? 80 : 75;
  return 0;
}

// Measures from the start of the vowel, since no onset precedes it, and so returns the coda offset
// unchanged.
int32_t kavro_german_vc_f1_target_anchor(const kavro_german_phone* phones, uint64_t count, int64_t* anchor) {
  using namespace german_voice::composition;
  if (!phones || !anchor) return -1;
  if (count != 2 || !is_vowel(phones[0].code) || !is_stop(phones[1].code)) return 1;
  if (phones[1].word != phones[0].word || phones[1].syllable != phones[0].syllable ||
      phones[1].stress != phones[0].stress || phones[0].stress_marked != 1 || phones[1].stress_marked != 1)
    return 1;
  const uint32_t stress = phones[0].stress;
  // Stress 1 and 2 both use the stressed column. Plausibility is not checked here, and a larger
  // value falls to the unstressed one.
  return german_voice::coda_offset(phones[0].code, stress == 1 || stress == 2 ? 1 : 0, anchor);
}

int32_t kavro_german_coda_hold_lead(uint32_t vowel_code, uint32_t coda_code, int64_t* lead) {
  using namespace german_voice::composition;
  if (!lead) return -1;
  if (!is_vowel(vowel_code) || !is_stop(coda_code)) return 1;
  // The order of the tests matters: a front vowel gives 25 before any stop, so the cases below
  // concern the other vowels.
  if (is_front(vowel_code))
    *lead = 25;
  else if (coda_code == ph::p)
    *lead = 30;
  else if (coda_code == ph::t && (vowel_code == ph::a || vowel_code == ph::O))
    *lead = 50;
  else if (coda_code == ph::k && vowel_code == ph::a)
    *lead = 20;
  else
    *lead = 40;
  return 0;
}

// Gives the onset anchor plus the vowel length minus the lead before the coda. With stress 1, a
// length of 168 and a lead of 40, the time is 80 + 168 - 40 = 208.
int32_t kavro_german_hvc_first_send_end(const kavro_german_phone* phones, uint64_t count, int64_t* time) {
  using namespace german_voice::composition;
  if (!phones || !time) return -1;
  int64_t anchor = 0;
  const int32_t shaped = kavro_german_hv_acoustic_anchor(phones, count, &anchor);
  // The status of the anchor function is passed on, so errors and unsuitable shapes keep their
  // distinction.
  if (shaped != 0) return shaped;
  // The anchor also accepts words without a coda or with a fricative one; the hold lead is defined
  // for stops alone.
  if (count != 3 || !is_stop(phones[2].code)) return 1;
  int64_t length = 0, lead = 0;
  if (german_voice::coda_offset(phones[1].code, phones[1].stress, &length) != 0 ||
      kavro_german_coda_hold_lead(phones[1].code, phones[2].code, &lead) != 0)
    return 1;
  *time = anchor + length - lead;
  return 0;
}
