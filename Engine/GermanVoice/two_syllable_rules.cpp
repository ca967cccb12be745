// The two-syllable words of the modelled German voice. Both families plan
// their timing first (a landmark record), then their rules write targets
// at those times into a private builder, which the composition hands to
// the stage in one append, track by track in time order, so that the stage
// either gets the whole word or nothing.
#include "Engine/GermanVoice/two_syllable_rules.h"

#include <initializer_list>
#include <limits>
#include <new>

#include "Engine/GermanVoice/composition_rules.h"

namespace german_voice {

namespace two_syllable_rules {
namespace {

// Phone codes of the German phonetic strings.
constexpr uint32_t k_code = 23, n_code = 26, p_code = 27, t_code = 33, schwa_code = 13;
// These six vowels are named because a rule below singles them out by code; the other four, 4, 5,
// 7 and 8, are reached through the tables or the ranges in vowel and front.
constexpr uint32_t u_code = 9, U_code = 10, a_code = 1, A_code = 2, e_code = 3, I_code = 6;

// Tracks.
enum : uint32_t {
  // The order must stay that of the kavro_target_track_index numbers, because these values go
  // straight into the target entries. Two runs must also stay unbroken: f1, f2, f3 are reached as
  // f1 + i, and the amplitude loops count from a1f to ab.
  f0 = 0, f1, f2, f3, f4, f5, b1, b2, b3, b4, b5, fnp, fnz, ftp, ftz,
  tl, oq, fl, di, av, ah, af, a1f, a2f, a3f, a4f, a5f, ab
};

// The range 1 to 10 is what keeps row() inside the ten-row tables, so a phone has to pass this
// test before its code is used as an index.
bool vowel(uint32_t code) { return code >= 1 && code <= 10; }
bool front(uint32_t code) { return code >= 3 && code <= 6; }  // e E i I
// place() answers 2 for whatever is neither p nor t, so a code has to pass this test first or a
// non-stop would silently be read as k.
bool stop(uint32_t code) { return code == p_code || code == t_code || code == k_code; }
// Column of a stop in the p, t, k tables.
int place(uint32_t code) { return code == p_code ? 0 : code == t_code ? 1 : 2; }
// Vowel codes start at 1 and table rows at 0. Code 10 gives row 9, the last one; a code of 0 would
// give -1, which the shape checks rule out beforehand.
int row(uint32_t vowel_code) { return static_cast<int>(vowel_code) - 1; }

// Words with a reduced second syllable.

struct reduced_plan_row {
  // Milliseconds from the start of the word to the start of voicing, picked by the place of the
  // initial stop.
  int16_t release[3];  // after p, t, k
  // Voiced length in ms, added to the release time to give the end of the vowel.
  int16_t length;
};
// One row for each vowel code from 1 to 10. For an initial t and vowel code 3 voicing starts at
// 113 and the vowel ends at 113 + 128 = 241.
constexpr reduced_plan_row reduced_vowels[10] = {
    {{65, 89, 78}, 151}, {{65, 89, 78}, 74},  {{78, 113, 93}, 128}, {{65, 95, 78}, 81}, {{78, 113, 93}, 118},
    {{65, 95, 78}, 75},  {{78, 107, 93}, 128}, {{65, 89, 78}, 75},  {{59, 80, 93}, 118}, {{50, 67, 78}, 64},
};

// f1 f2 f3 at the closure of a coda p, then of a coda k.
constexpr int32_t constrictions[10][2][3] = {
    {{500, 900, 2500}, {500, 1750, 2200}}, {{500, 900, 2500}, {500, 1750, 2200}},
    {{300, 1500, 2500}, {300, 1900, 2500}}, {{300, 1000, 2200}, {300, 1900, 2300}},
    {{300, 1500, 2500}, {300, 2200, 2400}}, {{300, 1000, 2200}, {300, 1900, 2300}},
    {{300, 600, 2100}, {300, 960, 2300}},   {{300, 700, 2500}, {300, 1500, 2300}},
    {{300, 600, 2100}, {300, 1000, 2300}},  {{300, 600, 2100}, {300, 1000, 2300}},
};

// Open-shape loci at the closure of the consonant before the schwa, by
// its place (p, t, k) and the first vowel.
constexpr int32_t open_f2_locus[3][10] = {
    {800, 800, 1500, 1000, 1500, 1000, 600, 700, 600, 600},
    {1600, 1600, 1900, 1800, 1900, 1800, 1300, 1400, 1300, 1300},
    {1750, 1750, 1900, 1900, 2200, 1900, 960, 1500, 1000, 1000},
};
// Same indexing as the f2 table, place first and vowel row second. Both are read for open words
// alone; a closed word starts its second syllable from the release values below.
constexpr int32_t open_f3_locus[3][10] = {
    {2500, 2500, 2500, 2200, 2500, 2200, 2100, 2500, 2100, 2100},
    {2500, 2500, 2700, 2500, 2700, 2700, 2050, 2500, 2050, 2050},
    {2200, 2200, 2500, 2300, 2400, 2300, 2300, 2300, 2300, 2300},
};
// f2 by the place of the consonant released into the schwa. It applies at the end of the medial
// burst, and in closed words also at the first point of the second syllable.
constexpr int32_t release_f2[3] = {1000, 1600, 1600};
constexpr int32_t release_f3[3] = {2500, 2500, 2100};
// f3 while the schwa is held, by the same place index. Unlike f2 it does not change when an n
// follows.
constexpr int32_t schwa_f3[3] = {2500, 2500, 2260};
constexpr int32_t schwa_f2[3] = {1270, 1540, 1700};
// Replaces schwa_f2 when the word ends in n, for example 1540 instead of 1270 after p.
constexpr int32_t schwa_f2_before_n[3] = {1540, 1600, 1600};

// Source settings of an open word, chosen by its stressed vowel.
struct open_source_row {
  // Voicing amplitude one ms after voicing starts; the rule lets it sink by 2 until the vowel
  // ends.
  int32_t av;
  // Milliseconds from the start of voicing to the f0 peak. In every row this equals 35 percent of
  // the vowel's length in reduced_vowels, rounded down: 151 gives 52, 74 gives 25. A change to one
  // table therefore calls for a change to the other; the closed rule computes the same share from
  // the landmarks instead.
  int64_t f0_peak_delay;
  // Frication level of an initial k before this vowel. Initial p and t have constant levels, 60
  // and 59.
  int32_t k_frication;
  // The track that carries an initial k, a2f or a3f; c1_place also derives the level from this
  // choice.
  uint32_t k_place_track;
  int32_t p_ab_level;
};
constexpr open_source_row open_sources[10] = {
    {50, 52, 60, a2f, 64}, {51, 25, 60, a2f, 64}, {51, 44, 64, a3f, 64}, {52, 28, 54, a2f, 64},
    {53, 41, 64, a3f, 64}, {53, 26, 64, a3f, 64}, {54, 44, 62, a2f, 66}, {53, 26, 62, a2f, 66},
    {55, 41, 62, a2f, 66}, {54, 22, 62, a2f, 66},
};

// Source settings of a closed word by its vowel. The first five fields follow the uses of the open
// table in a different order, so rows cannot be copied from one table to the other.
struct closed_source_row {
  int32_t av;
  int32_t k_frication;
  int32_t p_ab_level;
  uint32_t k_place_track;
  // Applies when the schwa follows the coda k directly. With a t between them the frication is 54
  // for all vowels.
  int32_t k_coda_af;  // coda k without a following onset
  int32_t k_coda_level;
  uint32_t k_coda_track;
};
// No f0 delay is stored here, since the closed rule places its peak at 35 percent of the time
// between voice start and vowel end.
constexpr closed_source_row closed_sources[10] = {
    {50, 60, 64, a2f, 65, 70, a2f}, {51, 60, 64, a2f, 65, 70, a2f}, {51, 64, 64, a3f, 60, 60, a3f},
    {52, 54, 64, a2f, 60, 60, a3f}, {53, 64, 64, a3f, 60, 60, a3f}, {53, 64, 64, a3f, 60, 60, a3f},
    {54, 62, 66, a2f, 63, 70, a2f}, {53, 62, 66, a2f, 63, 70, a2f}, {55, 62, 66, a2f, 63, 70, a2f},
    {54, 62, 66, a2f, 63, 70, a2f},
};

// The reduced word as its rules read it.
struct reduced_word {
  // What reduced_shape extracts once the phones are accepted. The rules read the word through this
  // record, which guarantees that c1 is a stop and v is a code from 1 to 10, so both can index the
  // tables.
  uint32_t c1;
  uint32_t v;
  uint32_t p;  // the consonant after the vowel: C2 (open) or the coda C (closed)
  bool closed;
  bool medial_t;  // closed with a second-syllable t
  bool nasal;     // schwa followed by n
};

// The phone has to belong to word 0, and its syllable number has to be the same counted overall
// and within the word. A word further along in a longer phone list is therefore refused; the
// caller has to present it as if it stood alone.
bool syllable_fields(const kavro_german_phone& phone, int64_t syllable, uint8_t stress) {
  return phone.word == 0 && phone.syllable == syllable && phone.word_syllable == syllable && phone.stress == stress &&
         phone.stress_marked == 1;
}

// 1 when the phones are not a word of the reduced family.
int32_t reduced_shape(const kavro_german_phone* phones, uint64_t count, const kavro_german_syllable* syllables,
                      uint64_t syllable_count, reduced_word* word) {
  // An open word has 4 or 5 phones: stop, vowel, stop, schwa and perhaps n. A closed one has 4 to
  // 6, as the second-syllable t and the n are both optional.
  if (count < 4 || count > 6 || syllable_count != 2 || !stop(phones[0].code)) return 1;
  const kavro_german_syllable& s1 = syllables[0];
  const kavro_german_syllable& s2 = syllables[1];
  // The first syllable is one stop, one vowel and at most one coda consonant. The test of count
  // comes before count - 2 is formed, so the subtraction cannot wrap below zero.
  if (s1.first != 0 || (s1.count != 2 && s1.count != 3) || s1.word != 0 || s1.word_syllable != 0 || s1.onset != 1 ||
      s1.nucleus != 1 || s1.coda != s1.count - 2 || s1.contiguous != 1 || s1.stress != 1 || s1.stress_marked != 1 ||
      s1.position != 1)
    return 1;
  // The second syllable has to start where the first ends and to finish on the last phone.
  // Together with the count this leaves no phone unaccounted for and keeps the indexes used below
  // inside the array.
  if (s2.first != s1.count || s2.word != 0 || s2.word_syllable != 1 || s2.onset > 1 || s2.coda > 1 ||
      s2.nucleus != 1 || s2.contiguous != 1 || s2.stress != 0 || s2.stress_marked != 1 || s2.position != 3 ||
      s2.count != s2.onset + s2.coda + 1 || s2.first + s2.count != count)
    return 1;
  reduced_word w{};
  w.c1 = phones[0].code;
  w.v = phones[1].code;
  // Index 2 is the coda when the first syllable has three phones and the second syllable's onset
  // when it has two. With neither present it would be the schwa, which the open branch then
  // refuses.
  w.p = phones[2].code;
  w.closed = s1.coda == 1;
  if (!w.closed) {
    // An open word needs a consonant between the vowels, and it may be p, t or k.
    if (s2.onset != 1 || !stop(w.p)) return 1;
  } else {
    // The coda may be p or k but not t, which is why the constriction table has just two columns.
    if (w.p != p_code && w.p != k_code) return 1;
    if (s2.onset == 1 && phones[3].code != t_code) return 1;
    w.medial_t = s2.onset == 1;
  }
  // The schwa comes after the optional onset: for an open word at 2 + 1 = 3, for a closed word
  // without a second onset at 3 + 0 = 3.
  if (phones[s2.first + s2.onset].code != schwa_code) return 1;
  if (s2.coda == 1 && phones[count - 1].code != n_code) return 1;
  w.nasal = s2.coda == 1;
  // Phones of the first syllable must carry stress 1 and those of the second stress 0, in
  // agreement with the syllable records already checked.
  for (uint64_t i = 0; i < count; ++i) {
    const bool first = i < s1.count;
    if (!syllable_fields(phones[i], first ? 0 : 1, first ? 1 : 0)) return 1;
  }
  if (!vowel(w.v)) return 1;
  // Callers that want just the verdict may pass null. On refusal the caller's record is left
  // untouched.
  if (word) *word = w;
  return 0;
}

bool args(const kavro_german_phone* phones, const kavro_german_syllable* syllables) {
  return phones != nullptr && syllables != nullptr;
}

// Aspiration and frication of an initial stop (p, t, k).
constexpr int32_t c1_aspiration[3] = {49, 47, 45};

// The level a place track carries for an initial stop: t a5f 56, p ab at
// the vowel's p level, k the vowel's k track at 70 for a2f, 60 for a3f.
void c1_place(uint32_t c1, int32_t p_level, uint32_t k_track, uint32_t* track, int32_t* level) {
  // For t and p the track is the same for every vowel. For k the level follows from the track, so
  // a table row that changes its track from a2f to a3f also lowers the level from 70 to 60.
  if (c1 == t_code) {
    *track = a5f;
    *level = 56;
  } else if (c1 == p_code) {
    *track = ab;
    *level = p_level;
  } else {
    *track = k_track;
    *level = k_track == a2f ? 70 : 60;
  }
}

}  // namespace

// Computes every landmark of a reduced word from the start of the word at 0. It answers -1 for
// null arguments, 1 when the word is not of this family or the times come out in the wrong order,
// and otherwise passes on any failure of the lead rule. The output is written as the last step, so
// it stays as it was on any other answer.
int32_t reduced_plan(const kavro_german_phone* phones, uint64_t count, const kavro_german_syllable* syllables,
                     uint64_t syllable_count, hold_lead_rule lead_rule, kavro_german_reduced_landmarks* out) {
  if (!args(phones, syllables) || out == nullptr || lead_rule == nullptr) return -1;
  reduced_word w;
  if (reduced_shape(phones, count, syllables, syllable_count, &w) != 0) return 1;
  const reduced_plan_row& vr = reduced_vowels[row(w.v)];
  // 1 just for a coda k, so that the terms multiplied by k below shift the p timing to the k
  // timing. An open word keeps 0 even when its medial consonant is k.
  const int64_t k = (w.closed && w.p == k_code) ? 1 : 0;
  const int64_t n = w.nasal ? 1 : 0;
  kavro_german_reduced_landmarks m{};
  const int64_t r = vr.release[place(w.c1)];
  // The initial burst ends at 15 for p, at 23 for t before a front vowel and at 17 for t before
  // other vowels and for k.
  m.burst_end = w.c1 == p_code ? 15 : (w.c1 == t_code && front(w.v)) ? 23 : 17;
  m.voice_start = r;
  // Example used below: initial p and vowel code 1 give r = 65 and t = 65 + 151 = 216.
  const int64_t t = r + vr.length;
  m.vowel_end = t;
  int64_t lead = 0;
  // The lead is how long before the end of the vowel its formants start to move towards the next
  // consonant. In an open word that consonant belongs to the second syllable, yet it is passed as
  // if it were the coda.
  const int32_t lr = lead_rule(w.v, w.p, &lead);
  if (lr != 0) return lr;
  // This replaces the rule's lead for an open k after a vowel that is not front. The rule has
  // still been asked first, so its failure ends the plan even in this case.
  if (!w.closed && w.p == k_code && !front(w.v)) lead = 20;
  m.transition_start = t - lead;
  int64_t w_start = 0;
  if (!w.closed) {
    // Time from the end of the vowel to the release of the medial consonant. For p it depends on
    // the vowel: the odd codes 1, 3, 5, 7 and 9 take 85 and the even ones 100. For t it is 4 ms
    // longer when an n follows the schwa.
    int64_t d;
    if (w.p == p_code)
      d = (w.v == 1 || w.v == 3 || w.v == 5 || w.v == 7 || w.v == 9) ? 85 : 100;
    else if (w.p == k_code)
      d = 82;
    else
      d = n ? 50 : 46;
    // With t = 216 and a medial p after vowel code 1, b = 301, the schwa starts at 320, and the
    // burst starts at 301 - 12 + 2 = 291.
    const int64_t b = t + d;
    m.release_end = b;
    w_start = b + (w.p == p_code ? 19 : w.p == t_code ? 28 : 50);
    // The closure begins exactly where the vowel ends. The open source rule insists on this
    // equality, and on the burst ending at the release, because it uses one time for both.
    m.medial_closure = t;
    m.medial_burst = b - 12 + (w.p == p_code ? 2 : 0);
    m.medial_burst_end = b;
    m.coda_release = 0;
  } else if (w.medial_t) {
    // Coda and t follow one another. Counted from t, a coda p bursts at 90, is released at 100,
    // and the t closes at 101 and bursts at 153; a coda k bursts at 52, is released at 60, and the
    // t closes at 80 and bursts at 152. The schwa starts 40 ms after the t burst begins.
    const int64_t a = t - k + 153;
    m.medial_burst = a;
    w_start = a + 40;
    m.coda_release = t - 38 * k + 90;
    m.release_end = t - 40 * k + 100;
    m.medial_closure = t - 21 * k + 101;
    m.medial_burst_end = a + 12;
  } else {
    // Without a second onset the coda's release is also the start of the schwa: t + 100 after p
    // and t + 70 after k, with the coda burst starting 10 or 12 ms earlier.
    w_start = t - 30 * k + 100;
    m.release_end = w_start;
    m.coda_release = t - 32 * k + 90;
  }
  m.schwa_start = w_start;
  // In this shape the schwa needs a glide of its own out of the coda; in the others the formants
  // have already travelled during the consonant's release.
  const bool bare = w.closed && !w.medial_t;  // closed, no second-syllable onset
  int64_t h = w_start;
  // The schwa reaches its target 45 to 61 ms after its start when it follows the coda directly. In
  // the other shapes target and start are the same time.
  if (bare) h = w_start + (n ? (k ? 48 : 45) : (k ? 61 : 50));
  m.schwa_target = h;
  m.schwa_target_again = h;
  // Voicing ends 81 ms after the schwa starts, or 169 ms after it when an n is voiced as well. The
  // schwa itself then ends at 39, leaving the rest to the n.
  int64_t e = w_start + (n ? 169 : 81);
  int64_t c = w_start + (n ? 39 : 81);
  if (bare) {
    e = w_start + (n ? 176 : 90);
    // With n the end is counted from the vowel end, not from the schwa start. For a coda p it is t
    // + 148 against a target of t + 145, for k t + 121 against t + 118, so the schwa is held for 3
    // ms in both cases.
    c = n ? t - 27 * k + 148 : w_start + 90;
  }
  m.voice_end = e;
  m.voice_end_again = e;
  m.schwa_end = c;
  if (n) {
    // The n starts after the schwa has ended in every shape: 59 against 39, and 66 against 48 or
    // 51, all counted from the schwa start. The interval between is the glide into the nasal.
    m.nasal_start = w_start + (bare ? 66 : 59);
    m.nasal_fade = e - 22;
  }
  // The word has 400 ms of silence at its end in both cases: after n the source fades for 30 ms,
  // otherwise for 60.
  m.end = e + (n ? 430 : 460);
  // These checks guard the values that depend on the lead rule. A lead that is zero, negative or
  // longer than the voiced part would put the transition at or outside the vowel's limits, and the
  // word is then refused with 1.
  if (!(m.burst_end < m.voice_start) || !(lead > 0) || !(m.voice_start < m.transition_start)) return 1;
  if (w.closed && !(m.vowel_end < m.coda_release)) return 1;
  if (!(m.schwa_start >= m.release_end)) return 1;
  const bool onset2 = !w.closed || w.medial_t;
  // Landmarks of the medial consonant exist for these shapes alone; in the bare closed shape they
  // stay 0 and have to be left out of the order check.
  if (onset2 && !(m.medial_closure < m.medial_burst && m.medial_burst < m.medial_burst_end &&
                  m.medial_burst_end < m.schwa_start))
    return 1;
  // Equal times are allowed here: target and start coincide when there is an onset, and schwa end
  // and voice end coincide without n.
  if (!(m.schwa_start <= m.schwa_target && m.schwa_target <= m.schwa_end && m.schwa_end <= m.voice_end)) return 1;
  if (n && !(m.schwa_end < m.nasal_start && m.nasal_start < m.nasal_fade)) return 1;
  *out = m;
  return 0;
}

// Lays the tract targets of the first syllable at the start, the burst end, the voice start and
// the transition start, and for closed words also through the coda. The formant values at the
// first four times come from the caller. It answers 1 when the word's shape is not the one asked
// for and -1 for landmarks out of order or a list that has run over.
int32_t reduced_first_tract(const kavro_german_phone* phones, uint64_t count, const kavro_german_syllable* syllables,
                            uint64_t syllable_count, const kavro_german_reduced_landmarks& m,
                            const first_formants& first, bool closed, target_list& out) {
  if (!args(phones, syllables)) return -1;
  reduced_word w;
  if (reduced_shape(phones, count, syllables, syllable_count, &w) != 0 || w.closed != closed) return 1;
  const int64_t j = m.burst_end, r = m.voice_start, s = m.transition_start;
  const int64_t t = m.vowel_end, f = m.coda_release, b = m.release_end;
  // The record may come directly from a caller and not from the plan, so the order is checked
  // again. The points at 5 ms must lie before the burst end or the tilt track would run backwards
  // in time.
  if (!(5 < j && j < r && r < s)) return -1;
  if (closed && !(s <= t && t < f && f <= b)) return -1;
  const bool c1_t = w.c1 == t_code;
  // Column 0 is a coda p and column 1 a coda k. The row is used for closed words alone; in an open
  // word reduced_tract places the closure at the same moment from its own loci.
  const int ci = w.p == k_code ? 1 : 0;
  const int32_t* con = constrictions[row(w.v)][ci];
  const int64_t times[4] = {0, j, r, s};
  for (int i = 0; i < 3; ++i) {
    for (int q = 0; q < 4; ++q) out.at(f1 + static_cast<uint32_t>(i), times[q], first.f[i][q]);
    if (closed) {
      out.at(f1 + static_cast<uint32_t>(i), t, con[i]);
      // The release gets a point here just when a t follows. Without it the release is also the
      // schwa start, where reduced_tract puts its first point, and a second set would make the
      // formants jump.
      if (w.medial_t) {
        const int32_t at_b[3] = {300, w.p == p_code ? 1300 : 1800, w.p == p_code ? 2500 : 2300};
        out.at(f1 + static_cast<uint32_t>(i), b, at_b[i]);
      }
    }
  }
  // f4 f5 and the fixed bandwidths: at 0, J, R, S (closed: also T, and B
  // before a second-syllable t).
  struct fixed {
    uint32_t track;
    int32_t onset_value;  // at 0 and J
    int32_t value;
  };
  // An initial t lowers f4 to 3500 and raises f5 to 4200 until the burst ends. Both then glide to
  // the neutral 3600 and 3900 by the voice start; the remaining tracks keep one value throughout.
  const fixed fixeds[9] = {
      {f4, c1_t ? 3500 : 3600, 3600}, {f5, c1_t ? 4200 : 3900, 3900}, {b1, 120, 120}, {b2, 100, 100},
      {b3, 150, 150}, {b4, 330, 330}, {b5, 260, 260}, {fnp, 200, 200}, {fnz, 200, 200},
  };
  for (const fixed& x : fixeds) {
    out.at(x.track, 0, x.onset_value);
    out.at(x.track, j, x.onset_value);
    out.at(x.track, r, x.value);
    out.at(x.track, s, x.value);
    if (closed) {
      out.at(x.track, t, x.value);
      if (w.medial_t) out.at(x.track, b, x.value);
    }
  }
  // These tracks are constant, so a point at either end is enough for the straight line between
  // them.
  const uint32_t tract_tracks[3] = {ftp, ftz, fl};
  const int32_t tract_values[3] = {250, 250, 0};
  for (int i = 0; i < 3; ++i) {
    out.at(tract_tracks[i], 0, tract_values[i]);
    out.at(tract_tracks[i], s, tract_values[i]);
    if (closed && w.medial_t) out.at(tract_tracks[i], b, tract_values[i]);
  }
  // The tilt stays at 0. A time that occurs twice is a place where the track could step, and the
  // pair must keep the order of the other points.
  for (int64_t time : {int64_t{0}, int64_t{5}, int64_t{5}, j, r + 1}) out.at(tl, time, 0);
  // The four coda times follow r + 1 without going back, because the transition start is later
  // than r and not later than t.
  if (closed) {
    for (int64_t time : {t, t, f, f}) out.at(tl, time, 0);
    if (w.medial_t) out.at(tl, b, 0);
  }
  for (uint32_t track : {uint32_t{oq}, uint32_t{di}}) {
    const int32_t value = track == oq ? 56 : 0;
    for (int64_t time : {int64_t{0}, int64_t{5}, r, s}) out.at(track, time, value);
    if (closed) {
      out.at(track, t, value);
      out.at(track, f, value);
    }
  }
  // The list is asked once, after the last point, whether it ran over; until then no call is
  // checked, and a partial list is not to be used when the answer is not 0.
  return out.overflow() ? -1 : 0;
}

// Lays the tract targets of the second syllable for both shapes: from the medial consonant, or
// directly from the coda release, through the schwa and the n to the end of the word. On a shared
// set of tracks it has to follow the first-syllable rule, since points are kept in time order.
int32_t reduced_tract(const kavro_german_phone* phones, uint64_t count, const kavro_german_syllable* syllables,
                      uint64_t syllable_count, const kavro_german_reduced_landmarks& m, target_list& out) {
  if (!args(phones, syllables)) return -1;
  reduced_word w;
  if (reduced_shape(phones, count, syllables, syllable_count, &w) != 0) return 1;
  const bool onset = !w.closed || w.medial_t;
  const bool n = w.nasal;
  // The starting point is the closure of the medial consonant if there is one, otherwise the start
  // of the schwa. In the second case y is the schwa target, so y and z are the same time.
  const int64_t x = onset ? m.medial_closure : m.schwa_start;
  const int64_t y = onset ? m.medial_burst_end : m.schwa_target;
  const int64_t z = m.schwa_target, c = m.schwa_end, g = m.nasal_start, e = m.voice_end, end = m.end;
  // Length of the source's fade after voicing ends, which decides when the tract may return to its
  // neutral values. It has to agree with the 30 and 60 ms used by the source rules.
  const int64_t q = n ? 30 : 60;
  if (!(x <= y && y <= z && z <= c && c <= e && e + q <= end)) return -1;
  if (onset && !(x < m.medial_burst && m.medial_burst < y)) return -1;
  if (n && !(c < g && g < e)) return -1;
  // The consonant that shapes the glide into the schwa is the last one before it: the
  // second-syllable t if present, else the coda or the medial stop.
  const uint32_t pl = w.closed ? (w.medial_t ? t_code : w.p) : w.p;
  const int pi = place(pl);
  const int vi = row(w.v);
  const bool t_place = pl == t_code;
  // f1
  out.at(f1, x, 300);
  if (onset) out.at(f1, y, 300);
  // f1 of the schwa is 420 after p when no n follows, and 450 in all other cases.
  const int32_t sf1 = pl == p_code ? (n ? 450 : 420) : 450;
  out.hold(f1, z, c, sf1);
  // The formants are not moved further after the n, nor after the schwa in a word without one: the
  // last of these points stands for the rest of the word.
  if (n) out.hold(f1, g, e, 200);
  // f2, f3
  out.at(f2, x, w.closed ? release_f2[pi] : open_f2_locus[pi][vi]);
  // In an open word f2 travels from a locus that depends on the first vowel to the release value.
  // In a closed word both points have the release value, so f2 is level during the t.
  if (onset) out.at(f2, y, release_f2[pi]);
  out.hold(f2, z, c, n ? schwa_f2_before_n[pi] : schwa_f2[pi]);
  if (n) out.hold(f2, g, e, 1700);
  out.at(f3, x, w.closed ? release_f3[pi] : open_f3_locus[pi][vi]);
  if (onset) out.at(f3, y, release_f3[pi]);
  out.hold(f3, z, c, schwa_f3[pi]);
  if (n) out.hold(f3, g, e, 2600);
  // f4, f5
  const struct {
    uint32_t track;
    int32_t place_value, schwa, nasal;
  } upper[2] = {{f4, t_place ? 3500 : 3600, 3600, 3350}, {f5, t_place ? 4200 : 3900, 3900, 3800}};
  // When y and z coincide the consonant is p or k, whose place values equal the schwa values, so
  // f4 and f5 do not jump there.
  for (const auto& u : upper) {
    out.hold(u.track, x, y, u.place_value);
    out.hold(u.track, z, c, u.schwa);
    if (n) out.hold(u.track, g, e, u.nasal);
    out.hold(u.track, e + q, end, u.schwa);
  }
  // Bandwidths and the nasal pole and zero.
  const struct {
    // Besides the ordinary value a track has one for a schwa before n and one for the n itself. b1
    // widens from 120 to 270 in such a schwa and returns to 120 in the n, while b2 and b3 change
    // in the n alone.
    uint32_t track;
    int32_t value, schwa_n, nasal_n;
  } widths[7] = {{b1, 120, 270, 120}, {b2, 100, 100, 200}, {b3, 150, 150, 80}, {b4, 330, 330, 330},
                 {b5, 260, 260, 260}, {fnp, 200, 200, 200}, {fnz, 200, 200, 200}};
  for (const auto& b : widths) {
    out.hold(b.track, x, y, b.value);
    out.hold(b.track, z, c, n ? b.schwa_n : b.value);
    if (n) {
      // The nasal zero gets a single point in the middle of the n instead of a level stretch. It
      // rises from 200 at the schwa end to 350 and falls back to 200 by e + q. With g = 382 and e
      // = 492 the top is at 382 + 55 = 437.
      if (b.track == fnz)
        out.at(fnz, g + (e - g) / 2, 350);
      else
        out.hold(b.track, g, e, b.nasal_n);
    }
    out.hold(b.track, e + q, end, b.value);
  }
  const uint32_t tract_tracks[3] = {ftp, ftz, fl};
  const int32_t tract_values[3] = {250, 250, 0};
  for (int i = 0; i < 3; ++i) {
    out.at(tract_tracks[i], x, tract_values[i]);
    if (!onset) out.at(tract_tracks[i], z, tract_values[i]);
    out.at(tract_tracks[i], n ? e : c, tract_values[i]);
  }
  for (uint32_t track : {uint32_t{oq}, uint32_t{di}}) {
    const int32_t value = track == oq ? 56 : 0;
    // In the bare closed shape the first-syllable rule has already set these two tracks up to the
    // coda burst, and the next point needed is the schwa target.
    if (onset) {
      out.at(track, x, value);
      out.at(track, m.medial_burst, value);
    }
    out.hold(track, z, c, value);
    if (n) out.hold(track, g, e, value);
    out.hold(track, e + q, end, value);
  }
  // The three shapes differ in which times get a point or a pair of points; the value is 0 in all
  // of them.
  if (!w.closed) {
    for (int64_t time : {x, x, m.medial_burst, m.medial_burst, y}) out.at(tl, time, 0);
  } else if (w.medial_t) {
    for (int64_t time : {x, m.medial_burst, m.medial_burst, y}) out.at(tl, time, 0);
  } else {
    out.at(tl, x, 0);
  }
  // One ms after voicing resumes. With an onset z equals the schwa start, and without one x does,
  // so both forms name the same moment.
  out.at(tl, onset ? z + 1 : x + 1, 0);
  if (!n) {
    for (int64_t time : {c, e + 60, end}) out.at(tl, time, 0);
  } else {
    for (int64_t time : {g, g, e, e, e + 15, e + 15, e + 30, e + 30, end}) out.at(tl, time, 0);
  }
  return out.overflow() ? -1 : 0;
}

// Lays f0, voicing, aspiration, frication and the parallel amplitudes of an open word over its
// full length. It touches none of the tract tracks, so the two kinds of rule can be appended in
// either order.
int32_t reduced_open_source(const kavro_german_phone* phones, uint64_t count, const kavro_german_syllable* syllables,
                            uint64_t syllable_count, const kavro_german_reduced_landmarks& m, target_list& out) {
  if (!args(phones, syllables)) return -1;
  reduced_word w;
  if (reduced_shape(phones, count, syllables, syllable_count, &w) != 0 || w.closed || count > 5) return 1;
  const bool n = w.nasal;
  const int64_t j = m.burst_end, r = m.voice_start, s = m.transition_start, t = m.vowel_end;
  const int64_t mb = m.medial_burst, be = m.release_end, ws = m.schwa_start, c = m.schwa_end;
  const int64_t g = m.nasal_start, fade = m.nasal_fade, e = m.voice_end, end = m.end;
  // Besides the order this demands two equalities that the plan sets up for open words: closure at
  // the vowel end and burst end at the release. Landmarks of a closed word fail here even if they
  // are in order.
  if (!(j > 5 && j < r && r < s && s < t && t == m.medial_closure && m.medial_closure < mb &&
        mb < m.medial_burst_end && m.medial_burst_end == be && be < ws && ws < e))
    return -1;
  if (n && !(ws < g && g < fade && fade < e)) return -1;
  // The source needs 30 ms after the end of voicing to fade out after an n and 60 ms otherwise;
  // the record has to leave room for that.
  if (e + 60 - 30 * (n ? 1 : 0) > end) return -1;
  const open_source_row& vr = open_sources[row(w.v)];
  // f0
  out.at(f0, (w.c1 == t_code && front(w.v)) ? 2 : 1, 1046);
  // The contour rises from 1046 at the start to 1296 in the stressed vowel and falls to 793 and
  // then 740 just before voicing ends.
  out.at(f0, r + vr.f0_peak_delay, 1296);
  // For an n-final word the lower point comes 51 ms before the end of voicing instead of 25, so
  // the last slow fall covers most of the n.
  out.at(f0, e - (n ? 51 : 25), 793);
  out.at(f0, e - (n ? 2 : 1), 740);
  // av
  for (int64_t time : {int64_t{0}, int64_t{5}, int64_t{5}, j, j, r}) out.at(av, time, 0);
  // Voicing rises from 0 to its full level within 1 ms, as the preceding point at r is 0.
  out.at(av, r + 1, vr.av);
  out.at(av, t, vr.av - 2);
  // The first time repeats the vowel end, which already has a point with the vowel's level. Two
  // points at one time make voicing drop at once instead of sloping down through the closure.
  for (int64_t time : {t, mb, mb, be, be, ws}) out.at(av, time, 0);
  if (!n) {
    out.at(av, ws + 1, 50);
    out.at(av, e, 48);
    out.at(av, e + 60, 0);
    out.at(av, end, 0);
  } else {
    // Before n voicing falls in steps of its own: 47 to 45 over the schwa, 40 at the fade, 38 from
    // the voice end for 15 ms more, then a drop to 0.
    out.at(av, ws + 1, 47);
    out.at(av, g, 45);
    out.at(av, fade, 40);
    out.hold(av, e, e + 15, 38);
    for (int64_t time : {e + 15, e + 30, e + 30, end}) out.at(av, time, 0);
  }
  // ah
  for (int64_t time : {int64_t{0}, int64_t{5}, int64_t{5}, j}) out.at(ah, time, 0);
  // The point before this one is also at j with value 0, so aspiration starts at full level when
  // the burst ends. It gives way to a weak 34 during the vowel.
  out.hold(ah, j, r, c1_aspiration[place(w.c1)]);
  out.hold(ah, r + 1, t, 34);
  for (int64_t time : {t, mb, mb, be}) out.at(ah, time, 0);
  // A medial k has aspiration 48, unlike the 45 of an initial one, so c1_aspiration cannot be used
  // in its place.
  const int32_t c2_aspiration[3] = {49, 47, 48};
  out.hold(ah, be, ws, c2_aspiration[place(w.p)]);
  // Breath at 34 continues until the n starts, or until the schwa ends in a word without n, and is
  // then replaced by the closing breath.
  out.hold(ah, ws + 1, n ? g : c, 34);
  if (!n) {
    out.hold(ah, e, e + 60, 35);
    out.hold(ah, e + 60, end, 0);
  } else {
    out.hold(ah, g, e, 0);
    out.hold(ah, e, e + 30, 36);
    out.hold(ah, e + 30, end, 0);
  }
  // af, and the parallel amplitudes at the same times, each place track
  // carrying its level where af carries the stop's frication.
  const int32_t c1_frication[3] = {60, 59, vr.k_frication};
  const int32_t c2_frication[3] = {60, 56, 64};
  uint32_t c1_track;
  int32_t c1_level;
  c1_place(w.c1, vr.p_ab_level, vr.k_place_track, &c1_track, &c1_level);
  // The track of a medial k is a3f whatever the vowel, in contrast to the initial k, whose track
  // comes from the vowel's row.
  const uint32_t c2_tracks[3] = {ab, a5f, a3f};
  const int32_t c2_levels[3] = {54, 56, 60};
  struct timed {
    int64_t time;
    int which;  // 0 silent, 1 C1's frication, 2 C2's
  };
  // The longest case, a word ending in n, fills 16 of the 20 places; put does not check, so
  // additional points have to stay within the rest.
  timed pattern[20];
  int np = 0;
  auto put = [&](int64_t time, int which) { pattern[np++] = timed{time, which}; };
  put(0, 0);
  put(5, 0);
  // The second point at 5 ms turns the onset of the burst into a step. The pair at mb does the
  // same for the medial consonant.
  put(5, 1);
  put(j, 1);
  // After j the next point is r with value 0, so the frication of the first stop dies away in a
  // straight line under its aspiration. The medial stop does the same between be and ws.
  for (int64_t time : {r, s, t, mb}) put(time, 0);
  put(mb, 2);
  put(be, 2);
  put(ws, 0);
  put(c, 0);
  if (n) {
    put(g, 0);
    put(e, 0);
  }
  put(n ? e + 30 : e + 60, 0);
  put(end, 0);
  for (int i = 0; i < np; ++i) {
    const int32_t value = pattern[i].which == 1 ? c1_frication[place(w.c1)]
                          : pattern[i].which == 2 ? c2_frication[place(w.p)]
                                                  : 0;
    out.at(af, pattern[i].time, value);
  }
  // All six amplitude tracks get the complete list of times, with zeros where they have no part.
  // For an initial t and a medial k, a5f carries 56 in the first burst and a3f 60 in the second,
  // and the other four stay at 0.
  for (uint32_t track = a1f; track <= ab; ++track) {
    for (int i = 0; i < np; ++i) {
      int32_t value = 0;
      if (pattern[i].which == 1 && track == c1_track) value = c1_level;
      if (pattern[i].which == 2 && track == c2_tracks[place(w.p)]) value = c2_levels[place(w.p)];
      out.at(track, pattern[i].time, value);
    }
  }
  return out.overflow() ? -1 : 0;
}

// The counterpart of the open source rule for words with a coda p or k, with or without a t before
// the schwa. It refuses open words with 1, and landmarks whose order would make a track run
// backwards with -1.
int32_t reduced_closed_source(const kavro_german_phone* phones, uint64_t count,
                              const kavro_german_syllable* syllables, uint64_t syllable_count,
                              const kavro_german_reduced_landmarks& m, target_list& out) {
  if (!args(phones, syllables)) return -1;
  reduced_word w;
  if (reduced_shape(phones, count, syllables, syllable_count, &w) != 0 || !w.closed) return 1;
  const bool n = w.nasal;
  // The one case in which the coda has an aspiration of its own, between its release and the
  // closure of the t.
  const bool kt = w.p == k_code && w.medial_t;
  const int64_t j = m.burst_end, r = m.voice_start, s = m.transition_start, t = m.vowel_end;
  const int64_t f = m.coda_release, b = m.release_end, mc = m.medial_closure, a = m.medial_burst;
  const int64_t d = m.medial_burst_end, ws = m.schwa_start, h = m.schwa_target, g = m.nasal_start;
  const int64_t fade = m.nasal_fade, e = m.voice_end, end = m.end;
  if (!(j > 4 && j < r && r < s && s < t && t < f && f < b)) return -1;
  if (w.medial_t && !(b < mc && mc < a && a < d && d < ws)) return -1;
  // Release and schwa start may coincide, which is the normal case when no t stands between them.
  if (!(b <= ws && ws < e)) return -1;
  if (n && !(ws < g && g < fade && fade < e)) return -1;
  if (e + 60 > end) return -1;
  const closed_source_row& vr = closed_sources[row(w.v)];
  // f0
  out.at(f0, (w.c1 == t_code && front(w.v)) ? 2 : 1, 1046);
  // With voice start 65 and vowel end 216 the peak is at 65 + 151 * 35 / 100 = 65 + 52 = 117, the
  // fraction being dropped.
  out.at(f0, r + (t - r) * 35 / 100, 1296);
  // The distance to the voice end is 25 ms with a second-syllable t and 27 without, and an n adds
  // 26 to either.
  out.at(f0, e - (w.medial_t ? 25 : 27) - (n ? 26 : 0), 793);
  out.at(f0, e - (n ? 2 : 1), 740);
  // av
  out.hold(av, 0, r, 0);
  out.at(av, r + 1, vr.av);
  out.at(av, t, vr.av - 2);
  // The coda, and the t if there is one, is voiceless, so a single level stretch covers everything
  // from the vowel end to the schwa start.
  out.hold(av, t, ws, 0);
  if (!n) {
    out.at(av, ws + 1, 50);
    out.at(av, e, 48);
    out.hold(av, e + 60, end, 0);
  } else {
    out.at(av, ws + 1, 47);
    out.at(av, g, 45);
    out.at(av, fade, 40);
    out.hold(av, e, e + 15, 38);
    out.hold(av, e + 15, end, 0);
  }
  // ah
  out.hold(ah, 0, j, 0);
  out.hold(ah, j, r, c1_aspiration[place(w.c1)]);
  out.hold(ah, r + 1, t, 34);
  out.at(ah, t, 0);
  // The zeros at b and mc bracket the aspiration, so that it starts and stops at once instead of
  // sloping in from the vowel end and out into the closure.
  if (kt) {
    out.at(ah, b, 0);
    out.hold(ah, b, mc, 50);
    out.at(ah, mc, 0);
  }
  // With a t the zero line reaches to the end of the t burst and its aspiration follows; without
  // it the line runs through to the schwa start.
  if (w.medial_t) {
    out.at(ah, d, 0);
    out.hold(ah, d, ws, 47);
  } else {
    out.at(ah, ws, 0);
  }
  out.at(ah, ws + 1, 34);
  if (n) {
    out.at(ah, g, 34);
    out.hold(ah, g, e, 0);
    out.hold(ah, e, e + 30, 36);
    out.hold(ah, e + 30, end, 0);
  } else {
    out.at(ah, e, 34);
    out.hold(ah, e, e + 60, 35);
    out.hold(ah, e + 60, end, 0);
  }
  // af
  const int32_t c1_frication[3] = {60, 59, vr.k_frication};
  // Coda p has 60 in both shapes. Coda k has 54 before the t and the vowel's own level when it is
  // released into the schwa.
  const int32_t coda_frication = w.p == p_code ? 60 : (w.medial_t ? 54 : vr.k_coda_af);
  out.hold(af, 0, 5, 0);
  out.hold(af, 5, j, c1_frication[place(w.c1)]);
  // From j to r the initial frication fades in a line to this zero; the pair of points at f then
  // starts the coda burst as a step.
  out.hold(af, r, f, 0);
  out.hold(af, f, b, coda_frication);
  if (w.medial_t) {
    out.hold(af, mc, a, 0);
    out.hold(af, a, d, 56);
    out.at(af, ws, 0);
  } else {
    // Without a t the coda's frication fades from the release to the schwa target, so it overlaps
    // the first 45 to 61 ms of the schwa.
    out.at(af, h, 0);
  }
  out.at(af, end, 0);
  // The parallel amplitudes: silent but where a place track carries its
  // stop's level.
  uint32_t c1_track;
  int32_t c1_level;
  c1_place(w.c1, vr.p_ab_level, vr.k_place_track, &c1_track, &c1_level);
  // The coda's track is ab for p. For k it is a2f before the t, whatever the vowel, and otherwise
  // the track and level of the vowel's row.
  uint32_t coda_track;
  int32_t coda_level;
  if (w.p == p_code) {
    coda_track = ab;
    coda_level = w.medial_t ? 60 : 54;
  } else if (w.medial_t) {
    coda_track = a2f;
    coda_level = 60;
  } else {
    coda_track = vr.k_coda_track;
    coda_level = vr.k_coda_level;
  }
  // One track may carry more than one burst. With an initial t and a second-syllable t, a5f has
  // both stretches, which cannot collide because they lie on either side of the zeros at r and mc.
  for (uint32_t track = a1f; track <= ab; ++track) {
    out.at(track, 0, 0);
    if (track == c1_track) out.hold(track, 5, j, c1_level);
    out.at(track, r, 0);
    if (track == coda_track) out.hold(track, f, b, coda_level);
    if (w.medial_t) out.at(track, mc, 0);
    if (w.medial_t && track == a5f) out.hold(track, a, d, 56);
    if (!w.medial_t) out.at(track, h, 0);
    out.at(track, end, 0);
  }
  return out.overflow() ? -1 : 0;
}

namespace {

// Words stressed on their second syllable: C1 V1 C2 . t V2 C4.

struct weak_vowel_row {
  // All times are in ms. unstressed is the length as V1; stressed less shortening is the length as
  // V2; t_release and k_aspiration serve V2 and position its voicing after the consonants.
  int64_t unstressed, stressed, shortening, t_release, k_aspiration;
};
// As V2, vowel code 1 lasts (210 - 42) * 9 / 10 = 151 ms; as V1 it lasts 75 * 9 / 10 = 67 ms.
constexpr weak_vowel_row weak_vowels[10] = {
    {75, 210, 42, 89, 58}, {75, 97, 0, 89, 58},  {90, 208, 26, 113, 51}, {75, 105, 0, 95, 58},
    {80, 192, 24, 113, 51}, {70, 98, 0, 95, 58}, {90, 208, 26, 107, 51}, {70, 98, 0, 89, 58},
    {80, 192, 24, 80, 61},  {60, 84, 0, 67, 67},
};

// Formant targets of the unstressed first syllable, by V1.
struct within_tract_row {
  // Values of f1, f2, f3 while the vowel is held. Some combinations of initial stop and vowel
  // replace them in within_tract.
  int32_t f[3];
  // f2 during the burst of an initial p; the other two formants have constant values there.
  int32_t p_f2_locus;
  int32_t k_locus[2];     // f2, f3 after k
  // These two closure columns have the same numbers as the constrictions table of the reduced
  // words, row for row.
  int32_t before_p[3];    // closure f1 f2 f3
  int32_t before_k[3];
};
constexpr within_tract_row within_tract_table[10] = {
    {{780, 1160, 2500}, 900, {1600, 2100}, {500, 900, 2500}, {500, 1750, 2200}},
    {{780, 1160, 2500}, 900, {1600, 2100}, {500, 900, 2500}, {500, 1750, 2200}},
    {{370, 2150, 2700}, 1250, {2200, 2850}, {300, 1500, 2500}, {300, 1900, 2500}},
    {{550, 1800, 2600}, 1150, {2150, 2600}, {300, 1000, 2200}, {300, 1900, 2300}},
    {{265, 2150, 2900}, 1250, {2200, 2850}, {300, 1500, 2500}, {300, 2200, 2400}},
    {{380, 2000, 2520}, 1250, {2200, 2700}, {300, 1000, 2200}, {300, 1900, 2300}},
    {{390, 735, 2400}, 800, {1250, 2000}, {300, 600, 2100}, {300, 960, 2300}},
    {{570, 900, 2500}, 850, {1400, 2000}, {300, 700, 2500}, {300, 1500, 2300}},
    {{250, 750, 2400}, 800, {1250, 2000}, {300, 600, 2100}, {300, 1000, 2300}},
    {{420, 930, 2400}, 800, {1250, 2000}, {300, 600, 2100}, {300, 1000, 2300}},
};

// Formant targets of the stressed second syllable, by V2.
struct stressed_row {
  int32_t f[3];
  // Chosen by the place of C4. Unlike the first syllable's closure there is a t column, because
  // the word may end in any of the three stops.
  int32_t before[3][3];  // closure f1 f2 f3 before p, t, k
  // front is true for the same codes as front(), 3 to 6; high leaves out code 4. They choose f2
  // and f3 at the release of C4.
  bool front, high;
};
constexpr stressed_row stressed[10] = {
    {{800, 1250, 2500}, {{500, 900, 2500}, {300, 1600, 2500}, {500, 1750, 2200}}, false, false},
    {{780, 1300, 2500}, {{500, 900, 2500}, {300, 1600, 2500}, {500, 1750, 2200}}, false, false},
    {{370, 2150, 2700}, {{300, 1500, 2500}, {300, 1900, 2700}, {300, 1900, 2500}}, true, true},
    {{550, 1800, 2600}, {{300, 1000, 2200}, {300, 1800, 2500}, {300, 1900, 2300}}, true, false},
    {{265, 2150, 2900}, {{300, 1500, 2500}, {300, 1900, 2700}, {300, 2200, 2400}}, true, true},
    {{380, 2000, 2800}, {{300, 1000, 2200}, {300, 1800, 2700}, {300, 1900, 2300}}, true, true},
    {{390, 735, 2400}, {{300, 600, 2100}, {300, 1300, 2050}, {400, 960, 2300}}, false, false},
    {{570, 900, 2500}, {{300, 700, 2500}, {300, 1400, 2500}, {500, 1500, 2300}}, false, false},
    {{250, 750, 2400}, {{300, 600, 2100}, {300, 1300, 2050}, {300, 1000, 2300}}, false, false},
    {{420, 1000, 2400}, {{300, 600, 2100}, {300, 1300, 2050}, {400, 1000, 2300}}, false, false},
};

// Source settings by vowel. One row is read for V1 and another for V2: the unstressed level,
// k_frication, k_place_track and p_ab_level belong to V1, the stressed level and the final_ fields
// to V2.
struct within_source_row {
  int32_t av_unstressed, av_stressed, k_frication;
  uint32_t k_place_track;
  int32_t p_ab_level;  // after an initial p
  int32_t final_p_level, final_k_aspiration;
  uint32_t final_k_track;
};
constexpr within_source_row within_sources[10] = {
    {51, 50, 60, a2f, 64, 64, 48, a2f}, {51, 51, 60, a2f, 64, 64, 48, a2f}, {51, 51, 64, a3f, 64, 60, 51, a3f},
    {52, 52, 54, a2f, 64, 60, 48, a3f}, {53, 53, 64, a3f, 64, 60, 51, a3f}, {53, 53, 64, a3f, 64, 60, 53, a3f},
    {54, 54, 62, a2f, 66, 64, 48, a2f}, {53, 53, 62, a2f, 66, 64, 48, a2f}, {55, 55, 62, a2f, 66, 64, 48, a2f},
    {54, 54, 62, a2f, 66, 64, 48, a2f},
};

struct within_word {
  uint32_t c1, v1, c2, v2, c4;
};

// Both syllables of this family have exactly three phones, stop, vowel and stop, so the phone
// indexes are constant and need no computing from the record.
bool syllable_is(const kavro_german_syllable& s, uint64_t first, uint8_t stress, uint32_t position) {
  return s.first == first && s.count == 3 && s.onset == 1 && s.nucleus == 1 && s.coda == 1 && s.contiguous == 1 &&
         s.stress_marked == 1 && s.stress == stress && s.position == position;
}

// 1 when the phones are not C1 V1 C2 . t V2 C4 stressed on the second
// syllable; the plan also checks every phone's fields.
int32_t within_shape(const kavro_german_phone* phones, uint64_t count, const kavro_german_syllable* syllables,
                     uint64_t syllable_count, bool phone_fields, within_word* word) {
  // The syllables may bear any word number as long as it is the same one; word 0 is demanded just
  // by the phone check below.
  if (count != 6 || syllable_count != 2) return 1;
  if (!syllable_is(syllables[0], 0, 0, 1) || !syllable_is(syllables[1], 3, 1, 3) ||
      syllables[0].word != syllables[1].word)
    return 1;
  // The t at index 3 is left out of the record, as it has to be there in each accepted word.
  within_word w{phones[0].code, phones[1].code, phones[2].code, phones[4].code, phones[5].code};
  if (!stop(w.c1) || !vowel(w.v1) || (w.c2 != p_code && w.c2 != k_code) || phones[3].code != t_code ||
      !vowel(w.v2) || !stop(w.c4))
    return 1;
  // The plan asks for this check and the target rules do not, so they also accept phones whose own
  // syllable and stress fields differ, provided that the syllable records and codes fit.
  if (phone_fields) {
    for (uint64_t i = 0; i < 6; ++i) {
      const bool first = i < 3;
      if (!syllable_fields(phones[i], first ? 0 : 1, first ? 0 : 1)) return 1;
    }
  }
  if (word) *word = w;
  return 0;
}

// The C4 burst lead.
int64_t c4_lead(uint32_t c4) { return c4 == t_code ? 8 : c4 == p_code ? 10 : 12; }

// Every landmark must be strictly later than the one before, including the start of the C4 burst,
// which is derived from its release. The rules rely on this to write their points in time order.
bool within_order(const kavro_german_within_word_landmarks& m, uint32_t c4) {
  const int64_t w = c4_lead(c4);
  const int64_t chain[] = {5,        m.burst_end,      m.voice_start,         m.transition_start, m.vowel_end,
                           m.c2_burst, m.c2_release,   m.t_closure,           m.t_burst,          m.t_release,
                           m.v2_voice_start, m.v2_transition_start, m.v2_end, m.c4_release - w,   m.c4_release};
  for (std::size_t i = 1; i < sizeof chain / sizeof chain[0]; ++i)
    if (!(chain[i - 1] < chain[i])) return false;
  // The limit is tested before 60 is added, so the sum cannot overflow. The 60 ms are the fade
  // after the last release.
  if (m.c4_release > std::numeric_limits<int64_t>::max() - 60 || !(m.c4_release + 60 <= m.end)) return false;
  return true;
}

}  // namespace

// Computes the landmarks of a word stressed on its second syllable, with the same answers as
// reduced_plan: -1 for null arguments, 1 for a word that does not fit, or the lead rule's own
// failure. The result is stored at the end, when all checks have passed.
int32_t within_plan(const kavro_german_phone* phones, uint64_t count, const kavro_german_syllable* syllables,
                    uint64_t syllable_count, hold_lead_rule lead_rule, kavro_german_within_word_landmarks* out) {
  if (!args(phones, syllables) || out == nullptr || lead_rule == nullptr) return -1;
  within_word w;
  if (within_shape(phones, count, syllables, syllable_count, true, &w) != 0) return 1;
  const weak_vowel_row& v1 = weak_vowels[row(w.v1)];
  const weak_vowel_row& v2 = weak_vowels[row(w.v2)];
  const bool c2p = w.c2 == p_code;
  kavro_german_within_word_landmarks m{};
  m.burst_end = w.c1 == p_code ? 15 : (w.c1 == t_code && front(w.v1)) ? 23 : 17;
  // Voicing starts at 34 after p and at 67 after k. After t it is counted from the burst end,
  // giving 51 before a front vowel and 45 before the others.
  m.voice_start = w.c1 == p_code ? 34 : w.c1 == t_code ? m.burst_end + 28 : 67;
  // Nine tenths in whole ms, rounded down. Initial p with V1 code 1 gives 34 + 67 = 101, the
  // example followed below.
  m.vowel_end = m.voice_start + v1.unstressed * 9 / 10;
  int64_t lead1 = 0, lead2 = 0;
  int32_t lr = lead_rule(w.v1, w.c2, &lead1);
  if (lr != 0) return lr;
  // The lead of this one combination replaces the rule's, but the rule must have succeeded before.
  if (w.v1 == a_code && w.c2 == k_code) lead1 = 40;
  lr = lead_rule(w.v2, w.c4, &lead2);
  if (lr != 0) return lr;
  m.transition_start = m.vowel_end - lead1;
  // With the vowel ending at 101, p is released at 201 after a burst from 191, the t closes at 202
  // and bursts at 254. With k the release is at 161, the burst starts at 153, the t closes at 181
  // and bursts at 253.
  m.c2_release = m.vowel_end + (c2p ? 100 : 60);
  m.c2_burst = m.c2_release - (c2p ? 10 : 8);
  m.t_closure = m.vowel_end + (c2p ? 101 : 80);
  m.t_burst = m.c2_release + (c2p ? 53 : 92);
  // The t burst lasts 18 ms before a front vowel and 12 before the others.
  m.t_release = m.t_burst + (front(w.v2) ? 18 : 12);
  // Counted from the release of C2, not from that of the t. After p it adds 48; after k, V2's own
  // value. For V2 code 1 that is 201 + 89 + 48 = 338 or 161 + 89 + 58 = 308.
  m.v2_voice_start = m.c2_release + v2.t_release + (c2p ? 48 : v2.k_aspiration);
  // Continuing the p example, V2 ends at 338 + 151 = 489. A final p is then released at 614 and
  // the word ends at 1074.
  m.v2_end = m.v2_voice_start + (v2.stressed - v2.shortening) * 9 / 10;
  m.v2_transition_start = m.v2_end - lead2;
  m.c4_release = m.v2_end + (w.c4 == p_code ? 125 : w.c4 == t_code ? 108 : 122);
  m.end = m.c4_release + 460;
  // These relations depend on table values or on the lead rule. A vowel too short for its lead
  // makes the plan answer 1 instead of returning crossed landmarks.
  if (!(lead1 > 0) || !(m.voice_start < m.transition_start) || !(m.vowel_end < m.c2_burst) ||
      !(m.t_release < m.v2_voice_start) || !(lead2 > 0) || !(m.v2_voice_start < m.v2_transition_start))
    return 1;
  *out = m;
  return 0;
}

// Lays the tract targets of all six phones in one pass, so unlike the reduced family there is no
// separate first-syllable step. Landmarks that are not strictly rising are answered with -1.
int32_t within_tract(const kavro_german_phone* phones, uint64_t count, const kavro_german_syllable* syllables,
                     uint64_t syllable_count, const kavro_german_within_word_landmarks& m, target_list& out) {
  if (!args(phones, syllables)) return -1;
  within_word w;
  if (within_shape(phones, count, syllables, syllable_count, false, &w) != 0) return 1;
  if (!within_order(m, w.c4)) return -1;
  const within_tract_row& v1 = within_tract_table[row(w.v1)];
  const stressed_row& v2 = stressed[row(w.v2)];
  const int64_t l13w = m.c4_release - c4_lead(w.c4);
  // f1 f2 f3 at 0, L1, L2, L3, L4, L6, L7, L9, L10, L11, L12, L13.
  const int64_t times[12] = {0,           m.burst_end, m.voice_start,    m.transition_start,
                             m.vowel_end, m.c2_release, m.t_closure,     m.t_release,
                             m.v2_voice_start, m.v2_transition_start, m.v2_end, m.c4_release};
  // First index is the formant, second the position in times. The branches below have to fill all
  // twelve columns between them, since the array starts without values.
  int32_t fv[3][12];
  // C1 at 0 and L1.
  if (w.c1 == p_code) {
    // p has the same values at the start and at the burst end, so the formants stay level until
    // they glide to the vowel.
    for (int q = 0; q < 2; ++q) {
      fv[0][q] = 350;
      fv[1][q] = v1.p_f2_locus;
      fv[2][q] = 2500;
    }
  } else if (w.c1 == t_code) {
    // The t moves a little towards its vowel during the burst: f1 to 280 before u, f2 and f3 to
    // 1700 and 2700 before a front vowel.
    fv[0][0] = 300;
    fv[0][1] = w.v1 == u_code ? 280 : 300;
    fv[1][0] = 1600;
    fv[1][1] = front(w.v1) ? 1700 : 1600;
    fv[2][0] = 2500;
    fv[2][1] = front(w.v1) ? 2700 : 2500;
  } else {
    // A k starts from 1500 and 2300 for every vowel and reaches the vowel's own locus when the
    // burst ends.
    fv[0][0] = fv[0][1] = 300;
    fv[1][0] = 1500;
    fv[1][1] = v1.k_locus[0];
    fv[2][0] = 2300;
    fv[2][1] = v1.k_locus[1];
  }
  // V1 at L2 and L3.
  const bool a_like = w.v1 == a_code || w.v1 == A_code;
  // The table values are the rule, and the conditions replace them for single pairs of initial
  // stop and vowel. An initial p before a, for example, gives f2 1150 instead of 1160.
  for (int q = 2; q < 4; ++q) {
    fv[0][q] = (w.v1 == I_code && w.c1 == k_code) ? 350 : v1.f[0];
    int32_t f2v = v1.f[1];
    if (w.c1 == p_code) {
      if (a_like) f2v = 1150;
      // The one replacement that differs between the two columns: f2 begins at 2000 when voicing
      // starts and rises to the table's 2150 by the transition start.
      if (w.v1 == e_code && q == 2) f2v = 2000;
      if (w.v1 == U_code) f2v = 900;
    } else if (w.c1 == t_code) {
      if (a_like) f2v = 1300;
      if (w.v1 == U_code) f2v = 1000;
    } else {
      if (a_like) f2v = 1250;
    }
    fv[1][q] = f2v;
    int32_t f3v = v1.f[2];
    if (w.c1 == k_code && a_like) f3v = 2400;
    if (w.c1 == k_code && w.v1 == U_code) f3v = 2060;
    fv[2][q] = f3v;
  }
  const int32_t* closure1 = w.c2 == p_code ? v1.before_p : v1.before_k;
  const bool c2p = w.c2 == p_code;
  // The release of C2 leads into a t, and the values are those the reduced family uses for a coda
  // before its second-syllable t.
  const int32_t at_l6[3] = {300, c2p ? 1300 : 1800, c2p ? 2500 : 2300};
  for (int i = 0; i < 3; ++i) {
    fv[i][4] = closure1[i];
    fv[i][5] = at_l6[i];
  }
  // The t at L7 and L9.
  fv[0][6] = 300;
  // The medial t is treated like an initial one, except that the following vowel is V2.
  fv[0][7] = w.v2 == u_code ? 280 : 300;
  fv[1][6] = 1600;
  fv[1][7] = front(w.v2) ? 1700 : 1600;
  fv[2][6] = 2500;
  fv[2][7] = front(w.v2) ? 2700 : 2500;
  // V2 at L10 and L11.
  for (int i = 0; i < 3; ++i) fv[i][8] = fv[i][9] = v2.f[i];
  // Stressed a is the one vowel with a moving f2: 1250 when voicing starts, 1220 at the transition
  // start.
  if (w.v2 == a_code) fv[1][9] = 1220;
  // Closure before C4 at L12, C4 at L13.
  for (int i = 0; i < 3; ++i) fv[i][10] = v2.before[place(w.c4)][i];
  fv[0][11] = 300;
  if (w.c4 == p_code) {
    fv[1][11] = 1000;
    fv[2][11] = 2500;
  } else if (w.c4 == t_code) {
    // The front and high flags of V2 decide how far the final stop is drawn towards the vowel:
    // after code 4, which is front but not high, a t has f2 1800 and f3 2500.
    fv[1][11] = v2.front ? 1800 : 1600;
    fv[2][11] = v2.high ? 2700 : 2500;
  } else {
    fv[1][11] = v2.front ? 1900 : 1500;
    fv[2][11] = 2300;
  }
  for (int i = 0; i < 3; ++i)
    for (int q = 0; q < 12; ++q) out.at(f1 + static_cast<uint32_t>(i), times[q], fv[i][q]);
  // f4 f5 and the fixed bandwidths at the twelve times, L13 + 60 and L14;
  // f4 f5 take their t values at the points of a t.
  const int64_t wide[14] = {times[0], times[1], times[2], times[3], times[4],  times[5],        times[6],
                            times[7], times[8], times[9], times[10], times[11], m.c4_release + 60, m.end};
  // The positions run parallel to wide. Columns 0 and 1 are the initial stop, 6 and 7 the medial
  // t, 10 and 11 the closure and release of C4; a change to one list has to be made in the other.
  const bool t_point[14] = {w.c1 == t_code, w.c1 == t_code, false, false, false, false, true,
                            true,           false,          false, w.c4 == t_code, w.c4 == t_code, false, false};
  for (int q = 0; q < 14; ++q) out.at(f4, wide[q], t_point[q] ? 3500 : 3600);
  for (int q = 0; q < 14; ++q) out.at(f5, wide[q], t_point[q] ? 4200 : 3900);
  const struct {
    uint32_t track;
    int32_t value;
  } fixed[7] = {{b1, 120}, {b2, 100}, {b3, 150}, {b4, 330}, {b5, 260}, {fnp, 200}, {fnz, 200}};
  for (const auto& x : fixed)
    for (int q = 0; q < 14; ++q) out.at(x.track, wide[q], x.value);
  // The last point is at the release of C4. The values are constant, so nothing needs to follow
  // it.
  for (uint32_t track : {uint32_t{ftp}, uint32_t{ftz}, uint32_t{fl}}) {
    const int32_t value = track == fl ? 0 : 250;
    for (int64_t time : {int64_t{0}, m.c2_release, m.t_closure, m.c4_release}) out.at(track, time, value);
  }
  // The burst starts and the vowel ends are entered twice, as possible steps, and the voiced
  // stretches begin 1 ms after their landmarks, as in the amplitude tracks.
  for (int64_t time : {int64_t{0}, int64_t{5}, int64_t{5}, m.burst_end, m.voice_start + 1, m.vowel_end, m.vowel_end,
                       m.c2_burst, m.c2_burst, m.c2_release, m.t_closure, m.t_burst, m.t_burst, m.t_release,
                       m.v2_voice_start + 1, m.v2_end, m.v2_end, l13w, l13w, m.c4_release, m.c4_release + 60, m.end})
    out.at(tl, time, 0);
  for (uint32_t track : {uint32_t{oq}, uint32_t{di}}) {
    const int32_t value = track == oq ? 56 : 0;
    for (int64_t time : {int64_t{0}, int64_t{5}, m.voice_start, m.transition_start, m.vowel_end, m.c2_burst,
                         m.t_closure, m.t_burst, m.v2_voice_start, m.v2_transition_start, m.v2_end, l13w,
                         m.c4_release + 60, m.end})
      out.at(track, time, value);
  }
  return out.overflow() ? -1 : 0;
}

// Lays voicing, aspiration, frication and the parallel amplitudes of the whole word; f0 is left to
// within_f0. It checks the landmarks itself, because it can also be reached with a record the
// caller supplies.
int32_t within_source(const kavro_german_phone* phones, uint64_t count, const kavro_german_syllable* syllables,
                      uint64_t syllable_count, const kavro_german_within_word_landmarks& m, target_list& out) {
  if (!args(phones, syllables)) return -1;
  within_word w;
  if (within_shape(phones, count, syllables, syllable_count, false, &w) != 0) return 1;
  if (!within_order(m, w.c4)) return -1;
  const within_source_row& v1 = within_sources[row(w.v1)];
  const within_source_row& v2 = within_sources[row(w.v2)];
  const int64_t l13w = m.c4_release - c4_lead(w.c4);
  const int64_t l13 = m.c4_release, l14 = m.end;
  // av
  out.hold(av, 0, m.voice_start, 0);
  out.at(av, m.voice_start + 1, v1.av_unstressed);
  out.at(av, m.vowel_end, v1.av_unstressed - 2);
  // One silent stretch covers C2 and the t. Its first point shares the vowel end with the point
  // above, which cuts voicing off at once.
  out.hold(av, m.vowel_end, m.v2_voice_start, 0);
  out.at(av, m.v2_voice_start + 1, v2.av_stressed);
  out.at(av, m.v2_end, v2.av_stressed - 2);
  out.hold(av, m.v2_end, l14, 0);
  // ah
  const int32_t c1_aspiration_w[3] = {49, 47, 48};
  out.hold(ah, 0, m.burst_end, 0);
  // An initial k has 48 here against 45 in the reduced family, which is why this rule has its own
  // table.
  out.hold(ah, m.burst_end, m.voice_start, c1_aspiration_w[place(w.c1)]);
  out.hold(ah, m.voice_start + 1, m.vowel_end, 34);
  out.hold(ah, m.vowel_end, m.c2_release, 0);
  // Just k is aspirated between its release and the closure of the t; after p the two are 1 ms
  // apart in the plan and the track stays at 0.
  if (w.c2 == k_code) {
    out.hold(ah, m.c2_release, m.t_closure, 50);
    out.at(ah, m.t_closure, 0);
  }
  // The zero at the same time as the start of the next stretch makes the aspiration of the t begin
  // as a step.
  out.at(ah, m.t_release, 0);
  out.hold(ah, m.t_release, m.v2_voice_start, 47);
  out.hold(ah, m.v2_voice_start + 1, m.v2_end, 34);
  out.hold(ah, m.v2_end, l13, 0);
  // Aspiration of the final stop during the 60 ms after its release. For k it depends on V2,
  // between 48 and 53 in the table.
  const int32_t c4_aspiration[3] = {35, 48, v2.final_k_aspiration};
  out.hold(ah, l13, l13 + 60, c4_aspiration[place(w.c4)]);
  out.hold(ah, l13 + 60, l14, 0);
  // af
  const int32_t c1_frication[3] = {60, 59, v1.k_frication};
  const int32_t c4_frication[3] = {60, 48, 62};
  out.hold(af, 0, 5, 0);
  out.hold(af, 5, m.burst_end, c1_frication[place(w.c1)]);
  // Stretches that start at a landmark later than the last point leave a slope between: the
  // initial frication fades from the burst end to the voice start, and that of the t from its
  // release to V2's voicing.
  out.hold(af, m.voice_start, m.c2_burst, 0);
  out.hold(af, m.c2_burst, m.c2_release, w.c2 == p_code ? 60 : 54);
  out.hold(af, m.t_closure, m.t_burst, 0);
  out.hold(af, m.t_burst, m.t_release, 59);
  out.hold(af, m.v2_voice_start, l13w, 0);
  out.hold(af, l13w, l13, c4_frication[place(w.c4)]);
  // The final frication has no point between l13 and l13 + 60, so it fades to 0 over that time.
  out.hold(af, l13 + 60, l14, 0);
  // The parallel amplitudes, with the place tracks' levels.
  uint32_t c1_track;
  int32_t c1_level;
  c1_place(w.c1, v1.p_ab_level, v1.k_place_track, &c1_track, &c1_level);
  // C2 has level 60 on either track and for all vowels, unlike the initial k, whose track and
  // level follow V1.
  const uint32_t c2_track = w.c2 == p_code ? uint32_t{ab} : uint32_t{a2f};
  uint32_t c4_track;
  int32_t c4_level;
  if (w.c4 == p_code) {
    c4_track = ab;
    c4_level = v2.final_p_level;
  } else if (w.c4 == t_code) {
    c4_track = a5f;
    c4_level = 60;
  } else {
    c4_track = v2.final_k_track;
    c4_level = 60;
  }
  // The zeros between the stretches keep the bursts apart when one track carries several. In a
  // word with t as C1 and C4, a5f has 56 in the first burst, 56 in the medial one and 60 in the
  // last.
  for (uint32_t track = a1f; track <= ab; ++track) {
    out.at(track, 0, 0);
    if (track == c1_track) out.hold(track, 5, m.burst_end, c1_level);
    out.at(track, m.voice_start, 0);
    if (track == c2_track) out.hold(track, m.c2_burst, m.c2_release, 60);
    out.at(track, m.t_closure, 0);
    if (track == a5f) out.hold(track, m.t_burst, m.t_release, 56);
    out.at(track, m.v2_voice_start, 0);
    if (track == c4_track) out.hold(track, l13w, l13, c4_level);
    out.hold(track, l13 + 60, l14, 0);
  }
  return out.overflow() ? -1 : 0;
}

// Places four f0 points from three times alone, so the contour can be laid without the full
// landmark record. It checks the range of those times itself and answers -1 when they do not fit.
int32_t within_f0(const kavro_german_phone* phones, uint64_t count, const kavro_german_syllable* syllables,
                  uint64_t syllable_count, int64_t c2_release, int64_t v2_voice_start, int64_t v2_end,
                  target_list& out) {
  if (!args(phones, syllables)) return -1;
  within_word w;
  if (within_shape(phones, count, syllables, syllable_count, false, &w) != 0) return 1;
  constexpr int64_t top = std::numeric_limits<int64_t>::max();
  // With both starts not negative and the end later than the voice start, the difference below
  // cannot overflow.
  if (c2_release < 0 || v2_voice_start < 0 || !(v2_voice_start < v2_end) || v2_end > top - 460) return -1;
  const int64_t s = v2_end - v2_voice_start;
  // The length is multiplied by up to 99 before it is divided by 100; this bound keeps the product
  // within 64 bits.
  if (s > top / 99) return -1;
  // The contour starts 7 ms after the release of p and 28 after that of k, and 1 ms later still
  // when V2 is front.
  const int64_t o = (w.c2 == k_code ? 28 : 7) + (front(w.v2) ? 1 : 0);
  const int64_t first = c2_release + o;
  const int64_t peak = v2_voice_start + s * 35 / 100;
  // With release 201, voicing from 338 to 489 and C2 = p, the points are at 208, 338 + 52 = 390,
  // 338 + 105 = 443 and 338 + 149 = 487.
  if (!(first < peak)) return -1;
  out.at(f0, first, 1043);
  out.at(f0, peak, 1293);
  out.at(f0, v2_voice_start + s * 70 / 100, 793);
  out.at(f0, v2_voice_start + s * 99 / 100, 740);
  return out.overflow() ? -1 : 0;
}

// Copies three phones into the caller's array, which needs room for them; the input is not
// changed. In a closed word phone 2 already belongs to the first syllable, so the copied fields
// make no difference there.
void stop_vowel_phones(const kavro_german_phone* phones, kavro_german_phone* three) {
  // The stop-vowel rule reads one stressed syllable of its own; in the open
  // shape the consonant after the vowel opens the reduced syllable, so it
  // is handed over as part of the first (its onset, its time and code
  // unchanged).
  for (int i = 0; i < 3; ++i) three[i] = phones[i];
  three[2].syllable = three[0].syllable;
  three[2].word_syllable = three[0].word_syllable;
  three[2].stress = three[0].stress;
  three[2].stress_marked = three[0].stress_marked;
}

namespace {

// A builder of N points per track, private to one composition.
template <uint64_t N>
struct private_builder {
  // After begin the tracks point into this object's own storage. It must therefore stay where it
  // is: a copy would still refer to the points of the first one.
  kavro_target_builder_of<N> builder{};
  int32_t begin() { return german_voice::target_builder::reset(builder); }
};

// Hands all points of a private builder to the stage in one append, track
// by track in time order: 0 / -1.
template <uint64_t N>
int32_t transfer(const kavro_target_builder_of<N>& from, kavro_target_track* stage) {
  // Reads the finished tracks without changing them. Counts are checked against N and against
  // overflow of the sum before any memory is requested.
  uint64_t total = 0;
  for (const kavro_target_track& track : from.tracks) {
    if (track.count > N || total > std::numeric_limits<uint64_t>::max() - track.count) return -1;
    total += track.count;
  }
  // At least one entry is allocated, so an empty builder still hands over a valid pointer,
  // together with a total of 0.
  auto* entries = new (std::nothrow) kavro_target_entry[total == 0 ? 1 : total];
  if (entries == nullptr) return -1;
  uint64_t i = 0;
  for (uint32_t k = 0; k < KAVRO_TARGET_TRACKS; ++k)
    for (uint64_t q = 0; q < from.tracks[k].count; ++q)
      entries[i++] = kavro_target_entry{k, from.tracks[k].points[q].time, from.tracks[k].points[q].value};
  // Base 0, as the rules have already written times counted from the start of the word. The append
  // checks all entries before it changes the stage, which is what makes the transfer whole or
  // nothing.
  const int32_t result = kavro_target_builder_append(stage, 0, entries, total);
  delete[] entries;
  return result;
}

// Runs the rules of one composition into a private builder and transfers
// the points: 0, the first rule's failure, or -1.
template <uint64_t N, typename Rules>
int32_t compose(kavro_target_track* stage, Rules rules) {
  // The scratch builder lives on the heap for the duration of one call and is released on each
  // path after its allocation. The rules receive its tracks and not the stage, so a failing rule
  // leaves the stage as it was.
  if (stage == nullptr) return -1;
  auto* scratch = new (std::nothrow) private_builder<N>();
  if (scratch == nullptr) return -1;
  int32_t result = scratch->begin() == 0 ? rules(scratch->builder.tracks) : -1;
  if (result == 0) result = transfer(scratch->builder, stage);
  delete scratch;
  return result;
}

// Lays the stop-vowel rule's first syllable into a scratch builder and
// reads back its f1-f3 points: 0, 1 when the rule's burst end is not the
// planned one, -1 otherwise.
int32_t stop_vowel_formants(const kavro_german_phone* phones, const kavro_german_reduced_landmarks& m,
                            first_formants* first) {
  // The stop-vowel rule works on tracks, so it is run into a throwaway builder and its points are
  // read back. Just the values are kept; their times are taken from the plan, which is why the
  // burst ends have to agree.
  kavro_german_phone three[3];
  stop_vowel_phones(phones, three);
  auto* scratch = new (std::nothrow) private_builder<8>();
  if (scratch == nullptr) return -1;
  int32_t result = scratch->begin();
  int64_t voiced = 0, burst_end = 0, transition = 0;
  if (result == 0)
    result = kavro_german_stop_vowel_append(three, 3, m.voice_start, scratch->builder.tracks, &voiced, &burst_end,
                                            &transition);
  // A different burst end means that the rule and the plan do not describe the same syllable; this
  // counts as a word that does not fit, not as an error.
  if (result == 0 && burst_end != m.burst_end) result = 1;
  for (uint32_t i = 0; result == 0 && i < 3; ++i) {
    const kavro_target_track& track = scratch->builder.tracks[f1 + i];
    // The values are wanted at the start, burst end, voice start and transition start. Any other
    // number of points could not be matched to those four times.
    if (track.count != 4) {
      result = -1;
      break;
    }
    for (int q = 0; q < 4; ++q) first->f[i][q] = track.points[q].value;
  }
  delete scratch;
  return result;
}

// Plans the word, builds all its points privately and hands them to the stage, for the shape named
// by closed. The stage and the landmark output change just when every step has answered 0.
int32_t reduced_compose(const kavro_german_phone* phones, uint64_t count, const kavro_german_syllable* syllables,
                        uint64_t syllable_count, kavro_target_track* stage, kavro_german_reduced_landmarks* out,
                        bool closed) {
  if (!args(phones, syllables) || stage == nullptr) return -1;
  kavro_german_reduced_landmarks m;
  const int32_t planned =
      reduced_plan(phones, count, syllables, syllable_count, kavro_german_coda_hold_lead, &m);
  if (planned != 0) return planned;
  // The plan accepts both shapes, so a word of the wrong one has to be turned away here, before
  // any builder is allocated.
  const bool split = closed ? syllables[0].count == 3 : (syllables[0].count == 2 && syllables[1].onset == 1);
  if (!split) return 1;
  const int32_t result = compose<48>(stage, [&](kavro_target_track* tracks) {
    first_formants first;
    int32_t r = stop_vowel_formants(phones, m, &first);
    // If this allocation fails, the answer is -1 even when the formant step had already answered
    // something else.
    auto* list = new (std::nothrow) target_list();
    if (list == nullptr) return -1;
    // First syllable before second: they write to the same tract tracks, whose points have to
    // follow one another in time. The source rule has tracks of its own and could stand anywhere.
    if (r == 0) r = reduced_first_tract(phones, count, syllables, syllable_count, m, first, closed, *list);
    if (r == 0) r = composition::append_plan(tracks, *list);
    if (r == 0) {
      // The list is used again once its points are in the tracks; without setting the count back
      // the first syllable would be appended a second time.
      list->count = 0;
      r = reduced_tract(phones, count, syllables, syllable_count, m, *list);
      if (r == 0) r = composition::append_plan(tracks, *list);
    }
    if (r == 0) {
      list->count = 0;
      r = closed ? reduced_closed_source(phones, count, syllables, syllable_count, m, *list)
                 : reduced_open_source(phones, count, syllables, syllable_count, m, *list);
      if (r == 0) r = composition::append_plan(tracks, *list);
    }
    delete list;
    return r;
  });
  // The landmarks are optional. They are handed out after the transfer, so a caller that receives
  // them knows the points are in the stage.
  if (result == 0 && out != nullptr) *out = m;
  return result;
}

}  // namespace
}  // namespace two_syllable_rules
}  // namespace german_voice

namespace two_syllable_rules_ns = german_voice::two_syllable_rules;

// Timing alone, for both shapes, with the standard lead rule. The record can then be passed to the
// append functions below, which do not plan again.
int32_t kavro_german_reduced_landmarks_plan(const kavro_german_phone* phones, uint64_t count,
                                            const kavro_german_syllable* syllables, uint64_t syllable_count,
                                            kavro_german_reduced_landmarks* landmarks) {
  return two_syllable_rules_ns::reduced_plan(phones, count, syllables, syllable_count, kavro_german_coda_hold_lead,
                                             landmarks);
}

int32_t kavro_german_reduced_open_compose(const kavro_german_phone* phones, uint64_t count,
                                          const kavro_german_syllable* syllables, uint64_t syllable_count,
                                          kavro_target_track* stage, kavro_german_reduced_landmarks* landmarks) {
  return two_syllable_rules_ns::reduced_compose(phones, count, syllables, syllable_count, stage, landmarks, false);
}

int32_t kavro_german_reduced_closed_compose(const kavro_german_phone* phones, uint64_t count,
                                            const kavro_german_syllable* syllables, uint64_t syllable_count,
                                            kavro_target_track* stage, kavro_german_reduced_landmarks* landmarks) {
  return two_syllable_rules_ns::reduced_compose(phones, count, syllables, syllable_count, stage, landmarks, true);
}

namespace german_voice::two_syllable_rules {
namespace {
// A rule over the landmark record, appended to the stage in one call.
template <typename Landmarks, typename Rule>
int32_t append_rule(const kavro_german_phone* phones, uint64_t count, const kavro_german_syllable* syllables,
                    uint64_t syllable_count, const Landmarks* landmarks, kavro_target_track* stage, Rule rule) {
  // The common frame of the single-rule entry points. The rule fills a list, and the stage is
  // touched just when the rule answered 0, so a refused word or bad landmarks leave it unchanged.
  // The rule's own 1 or -1 is passed on.
  if (phones == nullptr || syllables == nullptr || landmarks == nullptr || stage == nullptr) return -1;
  auto* list = new (std::nothrow) target_list();
  if (list == nullptr) return -1;
  int32_t result = rule(phones, count, syllables, syllable_count, *landmarks, *list);
  if (result == 0) result = composition::append_plan(stage, *list);
  delete list;
  return result;
}
}  // namespace
}  // namespace german_voice::two_syllable_rules

namespace german_voice::two_syllable_rules {
namespace {
// The first-syllable tract over the stop-vowel rule's formants.
int32_t first_tract(const kavro_german_phone* phones, uint64_t count, const kavro_german_syllable* syllables,
                    uint64_t syllable_count, const kavro_german_reduced_landmarks* landmarks, kavro_target_track* stage,
                    bool closed) {
  // The lambda has the signature append_rule expects and carries the wanted shape in its capture.
  return append_rule(phones, count, syllables, syllable_count, landmarks, stage,
                     [closed](const kavro_german_phone* p, uint64_t n, const kavro_german_syllable* s, uint64_t sn,
                              const kavro_german_reduced_landmarks& m, target_list& out) {
                       reduced_word w;
                       // The shape is tested before the formants are fetched, because fetching
                       // reads the first three phones without looking at the count.
                       if (reduced_shape(p, n, s, sn, &w) != 0 || w.closed != closed) return 1;
                       first_formants first;
                       const int32_t r = stop_vowel_formants(p, m, &first);
                       return r != 0 ? r : reduced_first_tract(p, n, s, sn, m, first, closed, out);
                     });
}
}  // namespace
}  // namespace german_voice::two_syllable_rules

// Lays the first syllable's tract for open words. When the stage is built rule by rule, this has
// to come before kavro_german_reduced_tract_append, which continues the same tracks later in time.
int32_t kavro_german_reduced_open_first_tract_append(const kavro_german_phone* phones, uint64_t count,
                                                     const kavro_german_syllable* syllables, uint64_t syllable_count,
                                                     const kavro_german_reduced_landmarks* landmarks,
                                                     kavro_target_track* stage) {
  return two_syllable_rules_ns::first_tract(phones, count, syllables, syllable_count, landmarks, stage, false);
}

int32_t kavro_german_reduced_closed_first_tract_append(const kavro_german_phone* phones, uint64_t count,
                                                       const kavro_german_syllable* syllables, uint64_t syllable_count,
                                                       const kavro_german_reduced_landmarks* landmarks,
                                                       kavro_target_track* stage) {
  return two_syllable_rules_ns::first_tract(phones, count, syllables, syllable_count, landmarks, stage, true);
}

// Serves open and closed words alike; the shape is read from the phones, and the landmarks have to
// come from a plan of the same word.
int32_t kavro_german_reduced_tract_append(const kavro_german_phone* phones, uint64_t count,
                                          const kavro_german_syllable* syllables, uint64_t syllable_count,
                                          const kavro_german_reduced_landmarks* landmarks, kavro_target_track* stage) {
  return two_syllable_rules_ns::append_rule(phones, count, syllables, syllable_count, landmarks, stage,
                                            two_syllable_rules_ns::reduced_tract);
}

int32_t kavro_german_reduced_open_source_append(const kavro_german_phone* phones, uint64_t count,
                                                const kavro_german_syllable* syllables, uint64_t syllable_count,
                                                const kavro_german_reduced_landmarks* landmarks,
                                                kavro_target_track* stage) {
  return two_syllable_rules_ns::append_rule(phones, count, syllables, syllable_count, landmarks, stage,
                                            two_syllable_rules_ns::reduced_open_source);
}

// Takes closed words alone and answers 1 for an open one, although its name does not say so; the
// open counterpart is the function above.
int32_t kavro_german_reduced_source_append(const kavro_german_phone* phones, uint64_t count,
                                           const kavro_german_syllable* syllables, uint64_t syllable_count,
                                           const kavro_german_reduced_landmarks* landmarks, kavro_target_track* stage) {
  return two_syllable_rules_ns::append_rule(phones, count, syllables, syllable_count, landmarks, stage,
                                            two_syllable_rules_ns::reduced_closed_source);
}

int32_t kavro_german_within_word_landmarks_plan(const kavro_german_phone* phones, uint64_t count,
                                                const kavro_german_syllable* syllables, uint64_t syllable_count,
                                                kavro_german_within_word_landmarks* landmarks) {
  return two_syllable_rules_ns::within_plan(phones, count, syllables, syllable_count, kavro_german_coda_hold_lead,
                                            landmarks);
}

// Composes the whole word like reduced_compose, with the same promise: the stage and the landmarks
// change together or not at all.
int32_t kavro_german_within_word_compose(const kavro_german_phone* phones, uint64_t count,
                                         const kavro_german_syllable* syllables, uint64_t syllable_count,
                                         kavro_target_track* stage, kavro_german_within_word_landmarks* landmarks) {
  if (phones == nullptr || syllables == nullptr || stage == nullptr) return -1;
  kavro_german_within_word_landmarks m;
  const int32_t planned =
      two_syllable_rules_ns::within_plan(phones, count, syllables, syllable_count, kavro_german_coda_hold_lead, &m);
  if (planned != 0) return planned;
  // 40 points per track are enough for the fullest tracks here; the tilt, for one, takes 22.
  const int32_t result = two_syllable_rules_ns::compose<40>(stage, [&](kavro_target_track* tracks) {
    auto* list = new (std::nothrow) german_voice::target_list();
    if (list == nullptr) return -1;
    int32_t r = two_syllable_rules_ns::within_tract(phones, count, syllables, syllable_count, m, *list);
    if (r == 0) r = german_voice::composition::append_plan(tracks, *list);
    // Tract, source and f0 write to separate tracks, so the order of the three steps does not
    // matter for the time order. Each is skipped once an earlier one has failed, and that first
    // failure becomes the answer.
    if (r == 0) {
      list->count = 0;
      r = two_syllable_rules_ns::within_source(phones, count, syllables, syllable_count, m, *list);
      if (r == 0) r = german_voice::composition::append_plan(tracks, *list);
    }
    if (r == 0) {
      list->count = 0;
      r = two_syllable_rules_ns::within_f0(phones, count, syllables, syllable_count, m.c2_release, m.v2_voice_start,
                                           m.v2_end, *list);
      if (r == 0) r = german_voice::composition::append_plan(tracks, *list);
    }
    delete list;
    return r;
  });
  if (result == 0 && landmarks != nullptr) *landmarks = m;
  return result;
}

// Expects landmarks in the strict order of the plan; a record with two equal times is answered
// with -1 and nothing is appended.
int32_t kavro_german_within_word_tract_append(const kavro_german_phone* phones, uint64_t count,
                                              const kavro_german_syllable* syllables, uint64_t syllable_count,
                                              const kavro_german_within_word_landmarks* landmarks,
                                              kavro_target_track* stage) {
  return two_syllable_rules_ns::append_rule(phones, count, syllables, syllable_count, landmarks, stage,
                                            two_syllable_rules_ns::within_tract);
}

int32_t kavro_german_within_word_source_append(const kavro_german_phone* phones, uint64_t count,
                                               const kavro_german_syllable* syllables, uint64_t syllable_count,
                                               const kavro_german_within_word_landmarks* landmarks,
                                               kavro_target_track* stage) {
  return two_syllable_rules_ns::append_rule(phones, count, syllables, syllable_count, landmarks, stage,
                                            two_syllable_rules_ns::within_source);
}

// Takes three times instead of a landmark record, so it cannot go through append_rule and repeats
// its frame: fill a list, append it if the rule succeeded, release it on either outcome.
int32_t kavro_german_within_word_f0_append(const kavro_german_phone* phones, uint64_t count,
                                           const kavro_german_syllable* syllables, uint64_t syllable_count,
                                           int64_t c2_release, int64_t v2_voice_start, int64_t v2_end,
                                           kavro_target_track* stage) {
  if (phones == nullptr || syllables == nullptr || stage == nullptr) return -1;
  auto* list = new (std::nothrow) german_voice::target_list();
  if (list == nullptr) return -1;
  int32_t result = two_syllable_rules_ns::within_f0(phones, count, syllables, syllable_count, c2_release,
                                                    v2_voice_start, v2_end, *list);
  if (result == 0) result = german_voice::composition::append_plan(stage, *list);
  delete list;
  return result;
}
