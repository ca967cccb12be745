// The vowel rules of the one-syllable voice (stage 1), chosen by onset and
// coda, and the vocal-tract rules (stage 2) that hold the word-long tract
// settings and the transitions out of the onset. Every vowel ends two dB
// under its start level, with a slight breathiness (ah 34) throughout.
#include <cstdint>
#include <iterator>
#include <limits>

#include "Engine/GermanVoice/composition_rules.h"
#include "Engine/GermanVoice/repertoire.h"
#include "Engine/GermanVoice/target_builder.h"

namespace german_voice {
namespace vowel_rules {
namespace {

using namespace german_voice::composition;

// Upper bound for the overflow checks below. They are written as "base > kMaxTime - length" so
// that the signed sum, which could overflow, is never formed before it is known to fit.
constexpr int64_t kMaxTime = std::numeric_limits<int64_t>::max();

// Vowel targets by vowel a A e E i I o O u U.
struct nucleus_row {
  // Formant targets, and av as the voicing level at the vowel's start; the rules derive the level
  // at its end as av - 2.
  int32_t f1, f2, f3, av;
  // The shortening comes off the length when a stop follows: a lasts 210 in an open syllable and
  // 210 - 42 = 168 before a stop. The rows with shortening 0 keep their length in both cases.
  int64_t length, shortening;
};
// Indexed by phone code minus one, so is_vowel must have accepted the code first, and the rows
// must stay in the order of the vowel codes. The size check below catches a missing row but not
// two swapped ones.
constexpr nucleus_row kNuclei[] = {
    {800, 1220, 2500, 50, 210, 42}, {700, 1160, 2500, 51, 97, 0},  {370, 2150, 2700, 51, 208, 26},
    {550, 1800, 2600, 52, 105, 0},  {265, 2150, 2900, 53, 192, 24}, {380, 2000, 2800, 53, 98, 0},
    {390, 735, 2400, 54, 208, 26},  {570, 900, 2500, 53, 98, 0},   {250, 750, 2400, 55, 192, 24},
    {420, 930, 2400, 54, 84, 0},
};
static_assert(std::size(kNuclei) == 10);

struct fricative_row {
  int32_t f1, f2, f3, av;
  // Both before_ values are counted forward from the vowel's start, not back from its end. For a
  // the formants leave at 134 for s and at 159 for f, which is 50 and 25 before the end at 184.
  int64_t length, before_s, before_f;
};
constexpr fricative_row kFricativeVowels[] = {
    {800, 1220, 2500, 50, 184, 134, 159}, {780, 1160, 2500, 51, 107, 67, 82},
    {370, 2150, 2700, 51, 200, 175, 175}, {550, 1800, 2600, 52, 115, 90, 90},
    {265, 2150, 2900, 53, 184, 159, 159}, {380, 2000, 2800, 53, 107, 82, 82},
    {390, 735, 2400, 54, 200, 160, 170},  {570, 900, 2500, 53, 107, 57, 82},
    {250, 750, 2400, 55, 184, 144, 154},  {420, 930, 2400, 54, 92, 52, 67},
};
static_assert(std::size(kFricativeVowels) == 10);

struct plain_row {
  int32_t f1, f2, f3, av;
  // Already the length before a stop, because nasal_vowel demands a stop coda: a has 168 here,
  // which is 210 - 42 in kNuclei. No further shortening may be applied.
  int64_t length;
};
constexpr plain_row kNasalVowels[] = {
    {800, 1220, 2500, 50, 168}, {780, 1160, 2500, 51, 97},  {370, 2150, 2700, 51, 182}, {550, 1800, 2600, 52, 105},
    {265, 2150, 2900, 53, 168}, {380, 2000, 2800, 53, 98},  {390, 735, 2400, 54, 182},  {570, 900, 2500, 53, 98},
    {250, 750, 2400, 55, 168},  {420, 930, 2400, 53, 84},
};
static_assert(std::size(kNasalVowels) == 10);

// The loci and offsets of the formants out of a voiceless stop.
struct stop_loci {
  // The loci are absolute frequencies the formant starts from; the _off values are added to the
  // vowel's own target. t has no locus here because its starting values are constants in
  // stop_onset_formants.
  int32_t p_f2_locus, k_f2_locus, k_f3_locus, p_f2_off, t_f2_off, k_f1_off, k_f2_off, k_f3_off;
};
struct stop_vowel_model {
  int32_t f1, f2, f3, av;
  int64_t length, shortening;
  stop_loci loci;
};
// The first six columns repeat kNuclei, so a target changed in one table has to be changed in the
// other to keep stop-initial and vowel-initial words alike. The loci also serve
// stop_fricative_vowel, which takes everything else from its own table.
constexpr stop_vowel_model kVowelModels[] = {
    {800, 1220, 2500, 50, 210, 42, {900, 1600, 2100, -120, 30, 0, 60, 0}},
    {700, 1160, 2500, 51, 97, 0, {900, 1600, 2100, -10, 140, 0, 90, -100}},
    {370, 2150, 2700, 51, 208, 26, {1250, 2200, 2850, -150, 0, 0, 0, 0}},
    {550, 1800, 2600, 52, 105, 0, {1150, 2150, 2600, 0, 0, 0, 0, 0}},
    {265, 2150, 2900, 53, 192, 24, {1250, 2200, 2850, 0, 0, 0, 0, 0}},
    {380, 2000, 2800, 53, 98, 0, {1250, 2200, 2700, 0, 0, -30, 0, 0}},
    {390, 735, 2400, 54, 208, 26, {800, 1250, 2000, 0, 0, 0, 0, 0}},
    {570, 900, 2500, 53, 98, 0, {850, 1400, 2000, 0, 0, 0, 0, 0}},
    {250, 750, 2400, 55, 192, 24, {800, 1250, 2000, 0, 0, 0, 0, 0}},
    {420, 930, 2400, 54, 84, 0, {800, 1250, 2000, -30, 70, 0, 0, -340}},
};
static_assert(std::size(kVowelModels) == 10);

// Before a final fricative: the vowel and how long before its end the
// formants leave for s and for f (the loci are those of kVowelModels).
struct stop_fricative_profile {
  int32_t f1, f2, f3, av;
  // The leads are counted back from the vowel's end, the opposite of before_s and before_f in
  // fricative_row. The lengths are already about nine tenths of those in kFricativeVowels (166
  // against 184 for a), which is why stop_fricative_vowel does not scale them again.
  int64_t length, lead_s, lead_f;
};
constexpr stop_fricative_profile kStopFricativeProfiles[] = {
    {800, 1220, 2500, 50, 166, 50, 25}, {780, 1160, 2500, 51, 96, 40, 25}, {370, 2150, 2700, 51, 180, 25, 25},
    {550, 1800, 2600, 52, 103, 25, 25}, {265, 2150, 2900, 53, 166, 25, 25}, {380, 2000, 2800, 53, 97, 25, 25},
    {390, 735, 2400, 54, 180, 40, 30},  {570, 900, 2500, 53, 97, 50, 25},  {250, 750, 2400, 55, 166, 40, 30},
    {420, 930, 2400, 54, 83, 40, 25},
};
static_assert(std::size(kStopFricativeProfiles) == 10);

struct voiced_profile {
  int32_t f1, f2, f3, av;
  int64_t length;
  // Offsets added to the vowel targets after b, d and g. d has a value for F2 alone, so its F1 and
  // F3 stay on the plain target.
  int32_t b_f1, b_f2, d_f2, g_f1, g_f2, g_f3;
  // late_bd is read for b and d, late_g for g; they choose how long after the release the vowel's
  // formants begin.
  bool late_bd, late_g;
};
constexpr voiced_profile kVoicedProfiles[] = {
    {800, 1220, 2500, 50, 168, 0, -120, 30, 0, 60, 0, false, true},
    {700, 1160, 2500, 51, 97, 0, -10, 140, 0, 90, -100, false, true},
    {370, 2150, 2700, 51, 182, 0, -150, 0, 0, 0, 0, true, false},
    {550, 1800, 2600, 52, 105, 50, -160, 0, 0, 50, 0, true, false},
    {265, 2150, 2900, 53, 168, 0, 0, 0, 0, 0, 0, true, false},
    {380, 2000, 2800, 53, 98, 0, 0, 0, -30, 0, 0, true, false},
    {390, 735, 2400, 54, 182, 0, 0, 0, 0, 0, 0, false, false},
    {570, 900, 2500, 53, 98, 0, 0, 0, 0, 0, 0, false, false},
    {250, 750, 2400, 55, 168, 0, 0, 0, 0, 0, 0, false, false},
    {420, 930, 2400, 54, 84, 0, -30, 70, 0, 0, -340, false, false},
};
static_assert(std::size(kVoicedProfiles) == 10);

// Amplitude tracks that carry the frication of a burst. The tract rules hold them at 0 through a
// vowel, and stop_vowel_tract searches them to learn where the onset put its noise.
constexpr uint32_t kPlaceTracks[6] = {KT_A1F, KT_A2F, KT_A3F, KT_A4F, KT_A5F, KT_AB};

// Ties the stress check to syllable 0. nasal_vowel calls stressed_syllable itself because it takes
// the syllable number from its first phone.
bool in_word_syllable(const kavro_german_phone* phones, uint64_t count) {
  return stressed_syllable(phones, count, 0);
}

// A voiceless stop, a vowel and the given coda check.
bool stop_word(const kavro_german_phone* phones, uint64_t count, bool three_only, bool (*coda)(uint32_t)) {
  if (three_only ? count != 3 : (count != 2 && count != 3)) return false;
  if (!is_stop(phones[0].code) || !is_vowel(phones[1].code)) return false;
  if (count == 3 && !coda(phones[2].code)) return false;
  return in_word_syllable(phones, count);
}

// The burst's end after a voiceless stop onset.
int64_t burst_end(uint32_t onset, uint32_t vowel) { return onset == ph::p ? 15 : onset == ph::t && is_front(vowel) ? 23 : 17; }

// The formants at the onset and at the burst's end, and the vowel offsets
// the stop gives.
struct stop_formants {
  int32_t f1_0, f1_h, f2_0, f2_h, f3_0, f3_h, f1_offset, f2_offset;
};
// Onsets other than p and t take the k values at the end, so callers must have limited the onset
// to voiceless stops before calling.
stop_formants stop_onset_formants(uint32_t onset, uint32_t vowel, const stop_loci& loci) {
  // p sits on its locus for the whole burst: the values at 0 and at the burst's end are equal, and
  // movement starts only after it.
  if (onset == ph::p) return {350, 350, loci.p_f2_locus, loci.p_f2_locus, 2500, 2500, 0, loci.p_f2_off};
  if (onset == ph::t) {
    // Before a front vowel t already rises within the burst, F2 from 1600 to 1700 and F3 from 2500
    // to 2700. Before other vowels both stay level, and for u it is F1 that falls, from 300 to
    // 280.
    const bool front = is_front(vowel);
    return {300, vowel == ph::u ? 280 : 300, 1600, front ? 1700 : 1600, 2500, front ? 2700 : 2500, 0, loci.t_f2_off};
  }
  // F1 stays level at 300, while F2 and F3 move from 1500 and 2300 to the loci of the vowel. The
  // F3 offset is not part of this result, so both callers add k_f3_off themselves.
  return {300, 300, 1500, loci.k_f2_locus, 2300, loci.k_f3_locus, loci.k_f1_off, loci.k_f2_off};
}

// After a voiceless stop: f1 f2 f3 from the onset's values at 0 and at the
// burst's end to the vowel's at the release and at the transition start.
struct vowel_formants {
  int32_t f1, f2_release, f2_out, f3;
};
void stop_formant_entries(rule_plan& plan, const stop_formants& s, int64_t burst, int64_t release,
                          int64_t transition, const vowel_formants& v) {
  plan.at(KT_F1, 0, s.f1_0);
  plan.at(KT_F1, burst, s.f1_h);
  plan.at(KT_F1, release, v.f1);
  plan.at(KT_F1, transition, v.f1);
  plan.at(KT_F2, 0, s.f2_0);
  plan.at(KT_F2, burst, s.f2_h);
  plan.at(KT_F2, release, v.f2_release);
  plan.at(KT_F2, transition, v.f2_out);
  plan.at(KT_F3, 0, s.f3_0);
  plan.at(KT_F3, burst, s.f3_h);
  plan.at(KT_F3, release, v.f3);
  plan.at(KT_F3, transition, v.f3);
}

// After a and after p + e the formant leaves for the coda from the plain
// vowel target.
bool plain_f2_out(uint32_t onset, uint32_t vowel) { return vowel == ph::a || (onset == ph::p && vowel == ph::e); }

// The value of a stage-1 formant track at time t when a point lies exactly
// there, else its first value.
bool vowel_value_at(const kavro_target_track& track, int64_t t, int32_t* value) {
  if (track.count == 0 || !track.points) return false;
  for (uint64_t i = 0; i < track.count; ++i)
    if (track.points[i].time == t) {
      *value = track.points[i].value;
      return true;
    }
  *value = track.points[0].value;
  return true;
}

}  // namespace
}  // namespace vowel_rules

namespace composition {

// Returns -1 for unusable arguments or times, 1 when the word does not have this rule's shape, and
// 0 with the plan filled; the other rules follow the same scheme. The plan is reset only after the
// last check, so a refused word leaves it as it was.
int32_t vowel_nucleus(const kavro_german_phone* phones, uint64_t count, uint64_t vowel_index, int64_t base_time,
                      uint32_t pitch, rule_plan& plan) {
  using namespace german_voice::vowel_rules;
  // pitch is a 0 or 1 switch, and the vowel can stand only first or second.
  if (!phones || vowel_index > 1 || pitch > 1 || base_time < 0) return -1;
  // Accepts the vowel as last phone or with one phone behind it. For vowel_index 1 that means a
  // count of 2 or 3; the test also makes the reads of phones below stay within count.
  if (count > 3 || count <= vowel_index || count > vowel_index + 2) return 1;
  if (vowel_index == 1 && phones[0].code != ph::h) return 1;
  const kavro_german_phone& v = phones[vowel_index];
  if (!is_vowel(v.code) || v.word_syllable != 0 || !stressed_syllable(phones, count, v.syllable)) return 1;
  const bool coda = count == vowel_index + 2;
  if (coda && !is_stop(phones[count - 1].code)) return 1;
  const nucleus_row& row = kNuclei[v.code - 1];
  const int64_t d = row.length - (coda ? row.shortening : 0);
  // The 60 covers the fade after an open vowel, the latest point this rule sets. It is reserved
  // for closed syllables as well.
  if (base_time > kMaxTime - (d + 60)) return -1;
  int32_t f1 = row.f1, f2 = row.f2;
  // A before a stop is opener: F1 becomes 700 + 80 = 780, the value the fricative and nasal tables
  // hold directly. Before t F2 is raised as well, 1160 + 140 = 1300.
  if (v.code == ph::A && coda) {
    f1 += 80;
    if (phones[count - 1].code == ph::t) f2 += 140;
  }
  plan = rule_plan{};
  // The points below are offsets from the vowel's start; base_time travels in the plan's base and
  // must not be added to them as well.
  plan.base = base_time;
  plan.at(KT_F1, 0, f1);
  plan.at(KT_F2, 0, f2);
  plan.at(KT_F3, 0, row.f3);
  plan.at(KT_AV, 1, row.av);
  plan.at(KT_AV, d, row.av - 2);
  // Two AV points share the time d, first av - 2, then 0, so voicing steps off at the closure
  // instead of gliding down from the vowel's start. The order of the two calls carries this
  // meaning.
  if (coda) {
    plan.at(KT_AV, d, 0);
    plan.hold(KT_AH, 1, d, 34);
    plan.at(KT_AH, d, 0);
  } else {
    // Without a coda the voice fades over 60 after d, and breathiness goes with it after a small
    // rise from 34 to 35.
    plan.at(KT_AV, d + 60, 0);
    plan.hold(KT_AH, 1, d, 34);
    plan.at(KT_AH, d, 35);
    plan.at(KT_AH, d + 60, 0);
  }
  // The pitch points are shares of the vowel length in integer arithmetic. An open a with d = 210
  // gets them at 4, 73, 147 and 207. After h the first point is left out, so the contour enters at
  // 35 per cent.
  if (pitch) {
    if (vowel_index == 0) plan.at(KT_F0, d / 50, 1217);
    plan.at(KT_F0, d * 35 / 100, 1296);
    plan.at(KT_F0, d * 70 / 100, 796);
    plan.at(KT_F0, d * 99 / 100, 743);
  }
  plan.times[0] = d;
  return 0;
}

// Takes two fixed shapes: vowel + fricative starting at 0, or h + vowel + fricative with the vowel
// starting at 80. Another base_time is answered with 1, as a word this rule does not cover, not
// with an error.
int32_t fricative_vowel(const kavro_german_phone* phones, uint64_t count, uint64_t vowel_index, int64_t base_time,
                        rule_plan& plan) {
  using namespace german_voice::vowel_rules;
  if (!phones || vowel_index > 1) return -1;
  const bool h = count == 3 && base_time == 80 && vowel_index == 1 && phones[0].code == ph::h;
  const bool bare = count == 2 && base_time == 0 && vowel_index == 0;
  if (!h && !bare) return 1;
  const uint32_t vowel = phones[vowel_index].code, coda = phones[count - 1].code;
  if (!is_vowel(vowel) || !is_fricative(coda) || !in_word_syllable(phones, count)) return 1;
  const fricative_row& row = kFricativeVowels[vowel - 1];
  const bool s = coda == ph::s;
  // Fricatives other than s share the later start listed for f.
  const int64_t transition = s ? row.before_s : row.before_f;
  if (base_time > kMaxTime - row.length) return -1;
  plan = rule_plan{};
  plan.base = base_time;
  // u before s opens toward the fricative: F1 is 320 instead of 250, and the F2 point below
  // carries it from 750 to 820 at 144. That point sits exactly at the transition start, where
  // vowel_tract looks for it.
  plan.at(KT_F1, 0, vowel == ph::u && s ? 320 : row.f1);
  plan.at(KT_F2, 0, row.f2);
  if (vowel == ph::u && s) plan.at(KT_F2, row.before_s, 820);
  plan.at(KT_F3, 0, row.f3);
  // U before s is voiced louder, 58 against 54 in the table, and so ends at 56.
  const int32_t av = vowel == ph::U && s ? 58 : row.av;
  plan.at(KT_AV, 1, av);
  // No zero follows at the vowel's end, unlike before a stop: voicing and breathiness stand at av
  // - 2 and 34 where the fricative takes over.
  plan.at(KT_AV, row.length, av - 2);
  plan.at(KT_AH, 1, 34);
  plan.at(KT_AH, row.length, 34);
  // These times include base_time, whereas vowel_nucleus reports a bare length. For h + a + s the
  // end is 80 + 184 = 264 and the transition start 80 + 134 = 214.
  plan.times[0] = base_time + row.length;
  plan.times[1] = base_time + transition;
  return 0;
}

// Covers m or n, a vowel and a stop. It writes the tract settings together with the vowel, work
// that voiced_stop_tract does separately for b, d and g. All times are offsets from base_time,
// where the murmur begins.
int32_t nasal_vowel(const kavro_german_phone* phones, uint64_t count, int64_t base_time, rule_plan& plan) {
  using namespace german_voice::vowel_rules;
  if (!phones || base_time < 0) return -1;
  if (count != 3) return 1;
  const uint32_t onset = phones[0].code, vowel = phones[1].code, coda = phones[2].code;
  if ((onset != ph::m && onset != ph::n) || !is_vowel(vowel) || !is_stop(coda) ||
      !stressed_syllable(phones, count, phones[0].syllable))
    return 1;
  const bool m = onset == ph::m;
  // n + O + t has timings of its own. The end is 70 + 98 + 1 = 169, the lead is fixed at 48 and
  // the transition starts at 121, just behind the formant start at 118. Changing one of these
  // numbers can close that gap of 3 and make the rule return -1.
  const bool n_o_t = !m && vowel == ph::O && coda == ph::t;
  const plain_row& row = kNasalVowels[vowel - 1];
  const int64_t murmur = m ? 85 : 70;
  const int64_t g = murmur + row.length + (n_o_t ? 1 : 0);
  // When the vowel's formants are reached, counted from the start of the murmur. After m it is 100
  // for all vowels; after n it runs from 95 for a and A to 120 for O.
  int64_t h;
  if (m)
    h = 100;
  else if (vowel == ph::a || vowel == ph::A)
    h = 95;
  else if (vowel == ph::o || vowel == ph::u || vowel == ph::U)
    h = 110;
  else if (vowel == ph::O)
    h = coda == ph::t ? 118 : 120;
  else
    h = 100;
  // Preset to 0 so that the transition falls on the vowel's end if the lookup writes nothing.
  int64_t lead = 0;
  kavro_german_coda_hold_lead(vowel, coda, &lead);
  if (n_o_t) lead = 48;
  const int64_t transition = g - lead;
  // The formants need a stretch to stand still in, so h must come strictly before the transition.
  // g is the latest time used, which makes it the right one for the overflow bound.
  if (!(h < transition) || base_time > kMaxTime - g) return -1;
  // F2 moves within the vowel only for m + a, from 1100 to 1220. The other cases set both ends
  // alike: U lies at 900 after m and 1000 after n; A at 1150 after m, and after n at 1300 before t
  // and 1160 before other stops.
  int32_t f2_from = row.f2, f2_to = row.f2;
  if (m && vowel == ph::a)
    f2_from = 1100, f2_to = 1220;
  else if (vowel == ph::U)
    f2_from = f2_to = m ? 900 : 1000;
  else if (vowel == ph::A)
    f2_from = f2_to = m ? 1150 : coda == ph::t ? 1300 : 1160;
  const int32_t f3 = m && vowel == ph::u ? 2600 : row.f3;
  // One past the murmur, 85 + 1 or 70 + 1. It has to move along when murmur is changed, or the
  // vowel's voicing level overlaps the nasal or leaves a gap.
  const int64_t voicing = m ? 86 : 71;
  plan = rule_plan{};
  plan.base = base_time;
  plan.hold(KT_F1, h, transition, row.f1);
  plan.at(KT_F2, h, f2_from);
  plan.at(KT_F2, transition, f2_to);
  plan.hold(KT_F3, h, transition, f3);
  plan.hold(KT_F4, h, transition, 3600);
  plan.hold(KT_F5, h, transition, 3900);
  plan.hold_tract(h, transition);
  for (uint32_t place : kPlaceTracks) plan.hold(place, h, transition, 0);
  plan.hold(KT_AF, h, transition, 0);
  plan.hold(KT_DI, h, transition, 0);
  plan.hold(KT_OQ, h, transition, 56);
  plan.at(KT_AV, voicing, row.av);
  plan.at(KT_AV, g, row.av - 2);
  plan.at(KT_AV, g, 0);
  plan.hold(KT_TL, voicing, g, 0);
  plan.hold(KT_AH, voicing, g, 34);
  plan.at(KT_AH, g, 0);
  // Stored as offsets without base_time, unlike the times of fricative_vowel.
  plan.times[0] = h;
  plan.times[1] = transition;
  plan.times[2] = g;
  return 0;
}

// Times count from the start of the stop at 0, and release_time is where the vowel begins. For p +
// a with a release at 100, the burst ends at 15, the voiced part lasts 210 * 9 / 10 = 189 and ends
// at 289, and the fade runs to 349.
int32_t stop_vowel(const kavro_german_phone* phones, uint64_t count, int64_t release_time, rule_plan& plan) {
  using namespace german_voice::vowel_rules;
  if (!phones) return -1;
  if (!stop_word(phones, count, false, is_stop)) return 1;
  const uint32_t onset = phones[0].code, vowel = phones[1].code;
  const bool coda = count == 3;
  const stop_vowel_model& row = kVowelModels[vowel - 1];
  // An open syllable keeps lead 0, so its transition start coincides with the end of the voiced
  // part.
  int64_t g = row.length, lead = 0;
  if (coda) {
    g -= row.shortening;
    kavro_german_coda_hold_lead(vowel, phones[2].code, &lead);
  }
  const int64_t h = burst_end(onset, vowel);
  // A tenth of the nominal length is given up after a voiceless stop. The division truncates: a
  // before a stop gives 168 * 9 / 10 = 151.
  const int64_t voiced = g * 9 / 10;
  if (release_time < 0 || release_time > kMaxTime - (voiced + 60)) return -1;
  const int64_t m = release_time + voiced, transition = m - lead;
  // The burst must be over before both the release and the transition; otherwise the formant
  // entries would run backwards in time from the second point on.
  if (!(h < release_time) || !(h < transition)) return -1;
  const stop_formants s = stop_onset_formants(onset, vowel, row.loci);
  const int32_t b = row.f1 + s.f1_offset + (vowel == ph::A && coda ? 80 : 0);
  // k + U has F3 at 2400 - 340 = 2060 and k + A at 2500 - 100 = 2400; the other vowels keep their
  // target.
  const int32_t a3 = row.f3 + (onset == ph::k ? row.loci.k_f3_off : 0);
  const int32_t f2_release = row.f2 + s.f2_offset;
  const int32_t f2_out = plain_f2_out(onset, vowel) ? row.f2 : f2_release;
  plan = rule_plan{};
  stop_formant_entries(plan, s, h, release_time, transition, {b, f2_release, f2_out, a3});
  plan.at(KT_AV, release_time + 1, row.av);
  plan.at(KT_AV, m, row.av - 2);
  // Before a stop the zero shares the time of the point above and cuts the voice off; in an open
  // syllable it lies 60 later and makes a fade.
  plan.at(KT_AV, coda ? m : m + 60, 0);
  plan.at(KT_AH, release_time + 1, 34);
  plan.at(KT_AH, m, 34);
  if (!coda) plan.at(KT_AH, m, 35);
  plan.at(KT_AH, coda ? m : m + 60, 0);
  // The length reported is the voiced part, not the table length g.
  plan.times[0] = voiced;
  plan.times[1] = h;
  plan.times[2] = transition;
  return 0;
}

// The counterpart of stop_vowel for a final fricative, where the vowel leads straight into the
// noise. The coda is therefore required, and voicing and breathiness get no closing zero.
int32_t stop_fricative_vowel(const kavro_german_phone* phones, uint64_t count, int64_t release_time,
                             rule_plan& plan) {
  using namespace german_voice::vowel_rules;
  if (!phones) return -1;
  if (!stop_word(phones, count, true, is_fricative)) return 1;
  const uint32_t onset = phones[0].code, vowel = phones[1].code;
  const bool s_coda = phones[2].code == ph::s;
  const stop_fricative_profile& row = kStopFricativeProfiles[vowel - 1];
  const stop_loci& loci = kVowelModels[vowel - 1].loci;
  const int64_t h = burst_end(onset, vowel);
  if (release_time < 0 || release_time > kMaxTime - row.length) return -1;
  const int64_t m = release_time + row.length;
  const int64_t transition = m - (s_coda ? row.lead_s : row.lead_f);
  if (!(h < release_time) || !(h < transition)) return -1;
  const stop_formants s = stop_onset_formants(onset, vowel, loci);
  // u before s has its own targets, as in fricative_vowel: F1 at 320 throughout, and F2 from 750
  // at the release after t or k to 820 at the transition. This choice comes before the
  // plain_f2_out test.
  const bool u_s = vowel == ph::u && s_coda;
  const int32_t f1 = u_s ? 320 : row.f1 + (onset == ph::k ? loci.k_f1_off : 0);
  const int32_t f3 = row.f3 + (onset == ph::k ? loci.k_f3_off : 0);
  const int32_t f2_release = row.f2 + s.f2_offset;
  const int32_t f2_out = u_s ? 820 : plain_f2_out(onset, vowel) ? row.f2 : f2_release;
  const int32_t av = vowel == ph::U && s_coda ? 58 : row.av;
  plan = rule_plan{};
  stop_formant_entries(plan, s, h, release_time, transition, {f1, f2_release, f2_out, f3});
  plan.at(KT_AV, release_time + 1, av);
  plan.at(KT_AV, m, av - 2);
  plan.at(KT_AH, release_time + 1, 34);
  plan.at(KT_AH, m, 34);
  plan.times[0] = row.length;
  plan.times[1] = h;
  plan.times[2] = transition;
  return 0;
}

// Places the vowel after b, d or g, starting at the release's end c. For b + a with c = 100 the
// burst starts at 89, voicing at 101, the formants stand from 115 and the vowel ends at 268. The
// tract settings follow from voiced_stop_tract, which takes the times found here.
int32_t voiced_stop_vowel(const kavro_german_phone* phones, uint64_t count, int64_t release_end, rule_plan& plan) {
  using namespace german_voice::vowel_rules;
  if (!phones) return -1;
  if (count != 3) return 1;
  const uint32_t onset = phones[0].code, vowel = phones[1].code, coda = phones[2].code;
  if ((onset != ph::b && onset != ph::d && onset != ph::g) || !is_vowel(vowel) || !is_stop(coda) ||
      !in_word_syllable(phones, count))
    return 1;
  const voiced_profile& row = kVoicedProfiles[vowel - 1];
  const int64_t c = release_end;
  if (c < 0 || c > kMaxTime - row.length) return -1;
  // Only b counts its burst back from c. d and g burst at the fixed times 90 and 70, so c must lie
  // beyond those or the rule returns -1.
  const int64_t burst = onset == ph::b ? c - 11 : onset == ph::d ? 90 : 70;
  if (!(burst < c)) return -1;
  // The flag does not mean later for every stop. It moves the formant start from 15 to 25 for b
  // and from 25 to 35 for g, but for d from 45 to 25.
  const bool late = onset == ph::g ? row.late_g : row.late_bd;
  int64_t o;
  if (!late)
    o = c + (onset == ph::b ? 15 : onset == ph::d ? 45 : 25);
  else
    o = c + (onset == ph::g ? 35 : 25);
  const int64_t r = c + row.length;
  int64_t lead = 0;
  kavro_german_coda_hold_lead(vowel, coda, &lead);
  int64_t transition = r - lead;
  // d + U before k or t: the vowel is 84 long and its formants start only at c + 45, so a long
  // lead would put the transition before them. It is pushed up to that start instead.
  if (onset == ph::d && vowel == ph::U && (coda == ph::k || coda == ph::t) && transition < o) transition = o;
  // A lead of 0 fails here, because the transition must fall strictly before the vowel's end. The
  // second test keeps c below the latest formant start the next line can choose.
  if (!(transition < r) || !(c < transition - 3)) return -1;
  // Keeps at least 3 of steady formant. In the d + U case, where the transition was moved to c +
  // 45, the start becomes c + 42.
  if (o > transition - 3) o = transition - 3;
  // The 80 for A needs no coda test here, since a stop coda is already required. b + E gives 550 +
  // 50 = 600.
  const int32_t f1 =
      row.f1 + (vowel == ph::A ? 80 : 0) + (onset == ph::b ? row.b_f1 : onset == ph::g ? row.g_f1 : 0);
  const int32_t f3 = row.f3 + (onset == ph::g ? row.g_f3 : 0);
  const int32_t offset = onset == ph::b ? row.b_f2 : onset == ph::d ? row.d_f2 : row.g_f2;
  // The voiced match of plain_f2_out, with b in the place of p: b + e glides from 2000 at the
  // formant start to 2150 at the transition.
  const bool plain_out = vowel == ph::a || (onset == ph::b && vowel == ph::e);
  plan = rule_plan{};
  plan.hold(KT_F1, o, transition, f1);
  plan.at(KT_F2, o, row.f2 + offset);
  plan.at(KT_F2, transition, plain_out ? row.f2 : row.f2 + offset);
  plan.hold(KT_F3, o, transition, f3);
  plan.at(KT_AV, c + 1, row.av);
  plan.at(KT_AV, r, row.av - 2);
  plan.at(KT_AV, r, 0);
  plan.hold(KT_AH, c + 1, r, 34);
  plan.at(KT_AH, r, 0);
  plan.times[0] = row.length;
  plan.times[1] = burst;
  plan.times[2] = transition;
  plan.times[3] = o;
  return 0;
}

// Holds the tract settings over the steady part found by voiced_stop_vowel, so that rule has to
// run first. TL alone spans the whole voiced stretch, from one past the release to the vowel's
// end.
int32_t voiced_stop_tract(const kavro_german_phone* phones, uint64_t count, int64_t release_end,
                          int64_t formant_start, int64_t transition_start, int64_t vowel_end, rule_plan& plan) {
  using namespace german_voice::vowel_rules;
  if (!phones) return -1;
  if (count != 3) return 1;
  const uint32_t onset = phones[0].code;
  if ((onset != ph::b && onset != ph::d && onset != ph::g) || !is_vowel(phones[1].code) ||
      !is_stop(phones[2].code) || !in_word_syllable(phones, count))
    return 1;
  const int64_t c = formant_start, e = transition_start;
  // The steady part may shrink to a single instant, but it must begin after the release and finish
  // before the vowel does.
  if (release_end < 0 || !(release_end < c && c <= e && e < vowel_end)) return -1;
  plan = rule_plan{};
  plan.hold(KT_F4, c, e, 3600);
  plan.hold(KT_F5, c, e, 3900);
  plan.hold_tract(c, e);
  for (uint32_t place : kPlaceTracks) plan.hold(place, c, e, 0);
  plan.hold(KT_AF, c, e, 0);
  plan.hold(KT_DI, c, e, 0);
  plan.hold(KT_OQ, c, e, 56);
  plan.hold(KT_TL, release_end + 1, vowel_end, 0);
  return 0;
}

// Copies the formant values that stage 1 has at the transition start into the plan for stage 2 and
// holds the tract settings from the vowel's start up to there. onset 0 means the word begins with
// the vowel; 1 selects settings without a glottal onset.
int32_t vowel_tract(const kavro_target_track* vowel_stage, int64_t vowel_start, int64_t transition_start,
                    int64_t vowel_end, uint32_t onset, rule_plan& plan) {
  using namespace german_voice::vowel_rules;
  if (!vowel_stage || onset > 1 || vowel_start < 0 || vowel_end == kMaxTime) return -1;
  const int64_t a = vowel_start, b = transition_start;
  int32_t f1, f2, f3;
  // An exact point at the transition wins: for u + s that is F2 at 820, while F1 with its single
  // point yields that value. An empty formant track makes the whole rule fail.
  if (!vowel_value_at(vowel_stage[KT_F1], b, &f1) || !vowel_value_at(vowel_stage[KT_F2], b, &f2) ||
      !vowel_value_at(vowel_stage[KT_F3], b, &f3))
    return -1;
  plan = rule_plan{};
  plan.at(KT_F1, b, f1);
  plan.at(KT_F2, b, f2);
  plan.at(KT_F3, b, f3);
  plan.hold_tract(a, b);
  plan.hold(KT_F4, a, b, 3600);
  plan.hold(KT_F5, a, b, 3900);
  plan.at(KT_FTP, a, 250);
  plan.at(KT_FTZ, a, 250);
  plan.at(KT_FL, a, 0);
  plan.hold(KT_TL, a + 1, vowel_end, 0);
  if (onset == 0) {
    // A vowel-initial word starts with a glottal onset of 21 ms.
    plan.at(KT_OQ, a, 18);
    // 21 is an absolute time, not an offset from a, so this branch belongs to a vowel that starts
    // at 0.
    plan.at(KT_OQ, 21, 56);
    plan.at(KT_OQ, b, 56);
    plan.at(KT_DI, a, 100);
    plan.at(KT_DI, 21, 0);
    plan.at(KT_DI, b, 0);
  } else {
    plan.hold(KT_OQ, a, b, 56);
    plan.hold(KT_DI, a, b, 0);
  }
  plan.at(KT_AF, b, 0);
  for (uint32_t place : kPlaceTracks) plan.hold(place, a, b, 0);
  return 0;
}

// Sets the tract for burst and vowel after a voiceless stop. It does not ask for the place of
// articulation but finds it in the onset's own stage 0 tracks; onset_code serves only to tell t
// from the rest.
int32_t stop_vowel_tract(const kavro_target_track* onset_stage, uint32_t onset_code, int64_t burst_end,
                         int64_t release_time, int64_t transition_start, int64_t vowel_end, rule_plan& plan) {
  using namespace german_voice::vowel_rules;
  if (!onset_stage) return -1;
  const int64_t h = burst_end, r = release_time, t = transition_start;
  // The burst must end at 5 or later because some of the holds below run from 0 to 5.
  if (!(4 < h && h < r && r <= t && t < vowel_end)) return -1;
  // The onset's place track is the one on which stage 0 shows frication.
  int32_t place = -1;
  for (uint32_t track : kPlaceTracks) {
    const kavro_target_track& tr = onset_stage[track];
    if (tr.count != 0 && !tr.points) return -1;
    // A single non-zero point marks the track as the onset's. Two such tracks are refused as
    // ambiguous; with none, place stays -1 and all six are treated as silent.
    bool loud = false;
    for (uint64_t i = 0; i < tr.count; ++i) loud = loud || tr.points[i].value != 0;
    if (!loud) continue;
    if (place >= 0) return -1;
    place = static_cast<int32_t>(track);
  }
  // t raises the fifth formant and lowers the fourth during the burst, 4200 and 3500 against 3900
  // and 3600. From the release on the common values apply.
  const bool after_t = onset_code == ph::t;
  plan = rule_plan{};
  plan.hold(KT_F4, 0, h, after_t ? 3500 : 3600);
  plan.hold(KT_F4, r, t, 3600);
  plan.hold(KT_F5, 0, h, after_t ? 4200 : 3900);
  plan.hold(KT_F5, r, t, 3900);
  // Held through the burst and again through the vowel.
  const int64_t held[2][2] = {{0, h}, {r, t}};
  for (const auto& span : held) {
    plan.hold_tract(span[0], span[1]);
    plan.hold(KT_OQ, span[0], span[1], 56);
    plan.hold(KT_DI, span[0], span[1], 0);
  }
  plan.at(KT_FTP, 0, 250);
  plan.at(KT_FTZ, 0, 250);
  plan.at(KT_FL, 0, 0);
  plan.hold(KT_TL, 0, 5, 0);
  plan.hold(KT_TL, r + 1, vowel_end, 0);
  for (uint32_t track : kPlaceTracks) {
    // The onset's own track gets just a zero at the transition, since zeros from 0 to 5 would
    // contradict the frication stage 0 has there. The other tracks are silenced both in the burst
    // and through the vowel.
    if (static_cast<int32_t>(track) == place) {
      plan.at(track, t, 0);
      continue;
    }
    plan.hold(track, 0, 5, 0);
    plan.hold(track, r, t, 0);
  }
  plan.at(KT_AF, t, 0);
  return 0;
}

}  // namespace composition

// Reads stage 1 and writes stage 2, so the vowel rule must have filled stage 1 before; with empty
// formant tracks the result is -1.
int32_t vowel_tract_append(kavro_german_workspace* workspace, int64_t vowel_start, int64_t transition_start,
                           int64_t vowel_end, uint32_t onset) {
  using namespace german_voice::composition;
  if (!workspace) return -1;
  return run_rule(
      stage_tracks(workspace, 2),
      [&](rule_plan& p) {
        return vowel_tract(stage_tracks(workspace, 1), vowel_start, transition_start, vowel_end, onset, p);
      },
      {});
}

// Reads the onset from stage 0, which must be in place first. An empty stage 0 is no error here:
// no track counts as loud, and the place tracks are all held at 0.
int32_t stop_vowel_tract_append(kavro_german_workspace* workspace, uint32_t onset_code, int64_t burst_end,
                                int64_t release_time, int64_t transition_start, int64_t vowel_end) {
  using namespace german_voice::composition;
  if (!workspace) return -1;
  return run_rule(
      stage_tracks(workspace, 2),
      [&](rule_plan& p) {
        return stop_vowel_tract(stage_tracks(workspace, 0), onset_code, burst_end, release_time, transition_start,
                                vowel_end, p);
      },
      {});
}

}  // namespace german_voice

int32_t kavro_german_vowel_nucleus_append(const kavro_german_phone* phones, uint64_t count, uint64_t vowel_index,
                                          int64_t base_time, uint32_t pitch, kavro_target_track* stage,
                                          int64_t* vowel_length) {
  using namespace german_voice::composition;
  // The output pointers are tested before the rule runs, because the rule itself sees only the
  // plan and cannot check them. The wrappers below do the same.
  if (!vowel_length) return -1;
  return run_rule(
      stage, [&](rule_plan& p) { return vowel_nucleus(phones, count, vowel_index, base_time, pitch, p); },
      {vowel_length});
}

int32_t kavro_german_fricative_vowel_append(const kavro_german_phone* phones, uint64_t count, uint64_t vowel_index,
                                            int64_t base_time, kavro_target_track* stage, int64_t* vowel_end,
                                            int64_t* transition_start) {
  using namespace german_voice::composition;
  if (!vowel_end || !transition_start) return -1;
  return run_rule(
      stage, [&](rule_plan& p) { return fricative_vowel(phones, count, vowel_index, base_time, p); },
      {vowel_end, transition_start});
}

int32_t kavro_german_nasal_vowel_append(const kavro_german_phone* phones, uint64_t count, int64_t base_time,
                                        kavro_target_track* stage, int64_t* formant_start,
                                        int64_t* transition_start, int64_t* vowel_end) {
  using namespace german_voice::composition;
  if (!formant_start || !transition_start || !vowel_end) return -1;
  return run_rule(
      stage, [&](rule_plan& p) { return nasal_vowel(phones, count, base_time, p); },
      {formant_start, transition_start, vowel_end});
}

int32_t kavro_german_stop_vowel_append(const kavro_german_phone* phones, uint64_t count, int64_t release_time,
                                       kavro_target_track* stage, int64_t* voiced_length, int64_t* burst_end,
                                       int64_t* transition_start) {
  using namespace german_voice::composition;
  if (!voiced_length || !burst_end || !transition_start) return -1;
  return run_rule(
      stage, [&](rule_plan& p) { return stop_vowel(phones, count, release_time, p); },
      {voiced_length, burst_end, transition_start});
}

int32_t kavro_german_stop_fricative_vowel_append(const kavro_german_phone* phones, uint64_t count,
                                                 int64_t release_time, kavro_target_track* stage,
                                                 int64_t* vowel_length, int64_t* burst_end,
                                                 int64_t* transition_start) {
  using namespace german_voice::composition;
  if (!vowel_length || !burst_end || !transition_start) return -1;
  return run_rule(
      stage, [&](rule_plan& p) { return stop_fricative_vowel(phones, count, release_time, p); },
      {vowel_length, burst_end, transition_start});
}

int32_t kavro_german_voiced_stop_vowel_append(const kavro_german_phone* phones, uint64_t count, int64_t release_end,
                                              kavro_target_track* stage, int64_t* vowel_length,
                                              int64_t* burst_start, int64_t* transition_start,
                                              int64_t* formant_start) {
  using namespace german_voice::composition;
  if (!vowel_length || !burst_start || !transition_start || !formant_start) return -1;
  return run_rule(
      stage, [&](rule_plan& p) { return voiced_stop_vowel(phones, count, release_end, p); },
      {vowel_length, burst_start, transition_start, formant_start});
}

int32_t kavro_german_voiced_stop_tract_append(const kavro_german_phone* phones, uint64_t count, int64_t release_end,
                                              int64_t formant_start, int64_t transition_start, int64_t vowel_end,
                                              kavro_target_track* stage) {
  using namespace german_voice::composition;
  // The rule leaves plan.times alone, so no outputs are listed and there are no pointers to test
  // first.
  return run_rule(
      stage,
      [&](rule_plan& p) {
        return voiced_stop_tract(phones, count, release_end, formant_start, transition_start, vowel_end, p);
      },
      {});
}
