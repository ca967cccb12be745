// The coda and phrase-pitch rules of the one-syllable voice: the closure of
// a final stop (stage 3), its burst (stage 4), its release source or the
// final fricative (stage 5), the return of f4 and f5 after the release
// (stage 2), and the word's pitch contour as a phrase with its final pause
// (stage 6).
#include <cstdint>
#include <iterator>
#include <limits>

#include "Engine/GermanVoice/composition_rules.h"
#include "Engine/GermanVoice/repertoire.h"
#include "Engine/GermanVoice/target_builder.h"

namespace german_voice {
namespace coda_pitch_rules {
namespace {

using namespace german_voice::composition;

// Upper limit for the range checks below. They compare with kMaxTime minus an offset, since adding
// the offset first could overflow the signed time before the comparison is made.
constexpr int64_t kMaxTime = std::numeric_limits<int64_t>::max();

// The tracks that share out the noise of a release. terminal_source writes all six, and stop_burst
// relies on at most one of them starting above zero, so both have to walk the same list.
constexpr uint32_t kPlaceTracks[6] = {KT_A1F, KT_A2F, KT_A3F, KT_A4F, KT_A5F, KT_AB};

// The release source of an open vowel and of a final stop, by vowel.
struct source_row {
  // open_av is read only when no coda follows, p_level only for a final p, k_aspiration and
  // k_front only for a final k. A final t takes nothing from the row.
  int32_t open_av, p_level, k_aspiration;
  bool k_front;
};
// Read as kSources[vowel - 1], so the rows must stay in the order of the vowel codes. The
// assertion below checks the number of rows but not their order.
constexpr source_row kSources[] = {
    {48, 64, 48, false}, {49, 64, 48, false}, {49, 60, 51, true},  {50, 60, 48, true},  {51, 60, 51, true},
    {51, 60, 53, true},  {52, 64, 48, false}, {51, 64, 48, false}, {53, 64, 48, false}, {52, 64, 48, false},
};
static_assert(std::size(kSources) == 10);

// f1 f2 f3 where the closure movement starts, before p, t and k, by
// nucleus (the vowels, then l and R).
struct closure_row {
  // First index is the stop column (p, t, k), second is the formant (f1, f2, f3).
  int32_t before[3][3];
  // front raises the f2 that the closure reaches before t and k; high raises its f3 before t only.
  // Before p neither flag has an effect.
  bool front, high;
};
// Rows 0-9 follow the vowel codes from 1 up, row 10 is l and row 11 is R; closure_row_of depends
// on this order.
constexpr closure_row kClosures[] = {
    {{{500, 900, 2500}, {300, 1600, 2500}, {500, 1750, 2200}}, false, false},
    {{{500, 900, 2500}, {300, 1600, 2500}, {500, 1750, 2200}}, false, false},
    {{{300, 1500, 2500}, {300, 1900, 2700}, {300, 1900, 2500}}, true, true},
    {{{300, 1000, 2200}, {300, 1800, 2500}, {300, 1900, 2300}}, true, false},
    {{{300, 1500, 2500}, {300, 1900, 2700}, {300, 2200, 2400}}, true, true},
    {{{300, 1000, 2200}, {300, 1800, 2700}, {300, 1900, 2300}}, true, true},
    {{{300, 600, 2100}, {300, 1300, 2050}, {400, 960, 2300}}, false, false},
    {{{300, 700, 2500}, {300, 1400, 2500}, {500, 1500, 2300}}, false, false},
    {{{300, 600, 2100}, {300, 1300, 2050}, {300, 1000, 2300}}, false, false},
    {{{300, 600, 2100}, {300, 1300, 2050}, {400, 1000, 2300}}, false, false},
    {{{300, 1500, 2500}, {300, 1600, 2500}, {500, 1500, 2300}}, false, false},
    {{{300, 1000, 2500}, {300, 1600, 2500}, {300, 1500, 2300}}, false, false},
};
static_assert(std::size(kClosures) == 12);

// The f2 and f3 of a final f by vowel.
constexpr int32_t kFricativeF2[] = {1000, 1000, 1450, 1450, 1450, 1450, 750, 1000, 750, 750};
static_assert(std::size(kFricativeF2) == 10);
// Like the f2 table, read at vowel - 1 and only when the coda is not s; a final s takes its
// formants from constants in terminal_fricative.
constexpr int32_t kFricativeF3[] = {2300, 2300, 2500, 2500, 2500, 2500, 2300, 2300, 2300, 2300};
static_assert(std::size(kFricativeF3) == 10);

// Pauses after the word by punctuation kind 0-10 (none . ? ! : ; , ...):
// the phrase pause, and the shorter one after a fricative, which already
// holds its own 30 ms of release.
constexpr int64_t kPhrasePauses[] = {460, 460, 460, 460, 460, 310, 210, 210, 210, 210, 110};
static_assert(std::size(kPhrasePauses) == 11);
// Each entry is the phrase pause less 30. phrase_f0 subtracts the same 30 on its own, so both
// rules reach the same word end from the same fricative end; a change to one table or to that 30
// needs the other changed too.
constexpr int64_t kFricativePauses[] = {430, 430, 430, 430, 430, 280, 180, 180, 180, 180, 80};
static_assert(std::size(kFricativePauses) == 11);

// The pitch contour by pitch class (punctuation kind 0-7).
struct pitch_class {
  // First pitch value after a stop, after h, and for a word that begins with its vowel.
  int32_t first_stop, first_h, first_bare;
  // second_at and third_at are percentages of the vowel's length, counted from its start. The
  // final value has no such field, because phrase_f0 puts it at 99 percent.
  int64_t second_at;
  int32_t second;
  int64_t third_at;
  int32_t third, final_value;
};
constexpr pitch_class kPitchClasses[] = {
    {1046, 1049, 1217, 35, 1296, 70, 796, 743},  {1046, 1049, 1217, 35, 1296, 70, 796, 743},
    {1046, 1049, 1046, 60, 957, 90, 1224, 1403}, {1010, 1013, 1046, 15, 1331, 70, 832, 743},
    {1046, 1049, 1217, 35, 1296, 70, 796, 743},  {1046, 1049, 1217, 35, 1296, 70, 939, 868},
    {1046, 1049, 1217, 35, 1296, 70, 939, 868},  {1046, 1049, 1217, 10, 1210, 70, 957, 992},
};
static_assert(std::size(kPitchClasses) == 8);

// Onsets that coda_shape accepts. The pitch and fricative rules have narrower checks of their own,
// which admit only h or a stop.
bool onset_before_vowel(uint32_t code) {
  return code == ph::b || code == ph::d || code == ph::g || code == ph::h || code == ph::k || code == ph::m ||
         code == ph::n || code == ph::p || code == ph::t;
}

// The word around the vowel at vowel_index: 0 vowel-initial, 1 after one
// onset; then at most one coda phone. The nucleus check is the rule's.
// 0 shaped, 1 not, -1 bad index.
int32_t coda_shape(const kavro_german_phone* phones, uint64_t count, uint64_t vowel_index, bool coda_required,
                   bool (*nucleus)(uint32_t)) {
  if (vowel_index > 1) return -1;
  const uint64_t with_coda = vowel_index + 2;
  // This check also guards the array reads below: past it, count is at least vowel_index + 1. With
  // vowel_index 1, three phones pass as a closed word, and two pass only if the caller does not
  // require a coda.
  if (count != with_coda && (coda_required || count != vowel_index + 1)) return 1;
  if (vowel_index == 1 && !onset_before_vowel(phones[0].code)) return 1;
  const kavro_german_phone& v = phones[vowel_index];
  if (!nucleus(v.code) || v.word_syllable != 0 || !stressed_syllable(phones, count, v.syllable)) return 1;
  return 0;
}

bool closure_nucleus(uint32_t code) { return is_vowel(code) || code == ph::l || code == ph::R; }

// Expects a code that closure_nucleus has accepted; any other value would give an index outside
// the table.
uint32_t closure_row_of(uint32_t nucleus) { return nucleus == ph::l ? 10 : nucleus == ph::R ? 11 : nucleus - 1; }

// Whatever is not p or t lands in the k column, so the caller must have checked is_stop first.
int32_t stop_column(uint32_t coda) { return coda == ph::p ? 0 : coda == ph::t ? 1 : 2; }

// Time from the vowel's end to the release. The tract rule and the source rule both use it, which
// keeps their release times equal for the same word; the last value, 108, is the one for t.
int64_t release_after(uint32_t coda) { return coda == ph::k ? 122 : coda == ph::p ? 125 : 108; }

// How long before the release the burst rises.
int64_t burst_rise(uint32_t coda) { return coda == ph::k ? 12 : coda == ph::p ? 10 : coda == ph::t ? 8 : -1; }

// The first value of a track of a stage, when it has one.
bool first_value(const kavro_target_track& track, int32_t* value) {
  // A track without points leaves *value untouched, so callers must test the result before reading
  // it.
  if (track.count == 0 || !track.points) return false;
  *value = track.points[0].value;
  return true;
}

}  // namespace
}  // namespace coda_pitch_rules

namespace composition {

// Moves the formants from the vowel's edge to the closure and reports the release time. Returns 0
// with the plan filled, 1 when the word does not have this shape, -1 for bad arguments; the plan
// is left alone unless the result is 0.
int32_t terminal_stop_tract(const kavro_german_phone* phones, uint64_t count, uint64_t vowel_index,
                            int64_t vowel_end, rule_plan& plan) {
  using namespace german_voice::coda_pitch_rules;
  if (!phones) return -1;
  const int32_t shaped = coda_shape(phones, count, vowel_index, true, closure_nucleus);
  if (shaped != 0) return shaped;
  const uint32_t nucleus = phones[vowel_index].code, coda = phones[count - 1].code;
  if (!is_stop(coda)) return 1;
  const int64_t h = release_after(coda);
  if (vowel_end < 0 || vowel_end > kMaxTime - h) return -1;
  const closure_row& row = kClosures[closure_row_of(nucleus)];
  const int32_t(&from)[3] = row.before[stop_column(coda)];
  // Equals the release offset less burst_rise: 122 - 12 = 110 for k, 125 - 10 = 115 for p, 108 - 8
  // = 100 for t. The source hold therefore ends just where the burst begins to rise, and the three
  // sets of numbers have to change together.
  const int64_t source_end = coda == ph::k ? 110 : coda == ph::p ? 115 : 100;
  // Where f2 and f3 arrive at the release. For the fifth vowel row, both front and high, a t gives
  // 1800 and 2700, while a k gives 1900 and 2300.
  const int32_t f2 = coda == ph::k ? (row.front ? 1900 : 1500) : coda == ph::p ? 1000 : (row.front ? 1800 : 1600);
  const int32_t f3 = coda == ph::k ? 2300 : coda == ph::p ? 2500 : (row.high ? 2700 : 2500);
  const bool t = coda == ph::t;
  plan = rule_plan{};
  // The offsets given to the plan from here on count from the vowel's end, while times[0] below is
  // an absolute time.
  plan.base = vowel_end;
  // Each of the three formants gets one point at the vowel's end and one at the release. For the
  // seventh vowel row before k, f1 goes from 400 to 300, f2 from 960 to 1500, and f3 stays at
  // 2300.
  plan.at(KT_F1, 0, from[0]);
  plan.at(KT_F1, h, 300);
  plan.at(KT_F2, 0, from[1]);
  plan.at(KT_F2, h, f2);
  plan.at(KT_F3, 0, from[2]);
  plan.at(KT_F3, h, f3);
  // A t holds f4 and f5 off the 3600 and 3900 that tract_return sets 60 after the release; for p
  // and k the return leads to the values already held here.
  plan.hold(KT_F4, 0, h, t ? 3500 : 3600);
  plan.hold(KT_F5, 0, h, t ? 4200 : 3900);
  plan.hold_tract(0, h);
  plan.at(KT_FTP, h, 250);
  plan.at(KT_FTZ, h, 250);
  plan.at(KT_FL, h, 0);
  plan.hold(KT_OQ, 0, source_end, 56);
  plan.hold(KT_DI, 0, source_end, 0);
  plan.times[0] = vowel_end + h;
  return 0;
}

// Covers both a word ending in its vowel and one ending in a stop. Either way the source dies out
// within 60 of the plan's base, which is the vowel's end for an open word and the release for a
// stop.
int32_t terminal_source(const kavro_german_phone* phones, uint64_t count, uint64_t vowel_index, int64_t vowel_end,
                        rule_plan& plan) {
  using namespace german_voice::coda_pitch_rules;
  if (!phones) return -1;
  // Takes vowels only, unlike the closure rule, because kSources has no rows for l and R.
  const int32_t shaped = coda_shape(phones, count, vowel_index, false, is_vowel);
  if (shaped != 0) return shaped;
  const uint32_t vowel = phones[vowel_index].code;
  const bool open = count == vowel_index + 1;
  const uint32_t coda = open ? 0 : phones[count - 1].code;
  if (!open && !is_stop(coda)) return 1;
  const int64_t h = open ? 0 : release_after(coda);
  // The extra 60 keeps the last point of the plan within range as well as its base.
  if (vowel_end < 0 || vowel_end > kMaxTime - h - 60) return -1;
  const source_row& row = kSources[vowel - 1];
  plan = rule_plan{};
  plan.base = vowel_end + h;
  if (open) {
    plan.at(KT_AV, 0, row.open_av);
    plan.at(KT_AV, 60, 0);
    // The point with 34 comes before the hold with 35 at the same time, and the 0 comes after the
    // hold's end, so the order of these three calls matters.
    plan.at(KT_AH, 0, 34);
    plan.hold(KT_AH, 0, 60, 35);
    plan.at(KT_AH, 60, 0);
    plan.hold(KT_AF, 0, 60, 0);
    for (uint32_t place : kPlaceTracks) plan.hold(place, 0, 60, 0);
  } else {
    // Each stop sets four things: the aspiration held for 60, the frication that falls to 0 over
    // the same time, the one place track that carries the noise, and that track's level.
    int32_t aspiration, frication, level;
    uint32_t own;
    if (coda == ph::k)
      aspiration = row.k_aspiration, frication = 62, own = row.k_front ? KT_A3F : KT_A2F, level = 60;
    else if (coda == ph::p)
      aspiration = 35, frication = 60, own = KT_AB, level = row.p_level;
    else
      aspiration = 48, frication = 48, own = KT_A5F, level = 60;
    plan.hold(KT_AV, 0, 60, 0);
    plan.at(KT_AH, 0, 0);
    // Aspiration steps up from 0 at the release and back to 0 at 60, so both ends carry two points
    // at one time.
    plan.hold(KT_AH, 0, 60, aspiration);
    plan.at(KT_AH, 60, 0);
    plan.at(KT_AF, 0, frication);
    plan.at(KT_AF, 60, 0);
    // Exactly one place track starts above zero, with a level of 60 or 64. stop_burst finds the
    // place of the burst by looking for that track.
    for (uint32_t place : kPlaceTracks) {
      if (place == own) {
        plan.at(place, 0, level);
        plan.at(place, 60, 0);
      } else {
        plan.hold(place, 0, 60, 0);
      }
    }
  }
  plan.times[0] = vowel_end + h;
  return 0;
}

// Builds the burst before the release out of the source stage's first values, so that frication
// and place level match what follows the release. The source rule must already have filled that
// stage.
int32_t stop_burst(const kavro_target_track* source_stage, uint32_t coda_code, int64_t vowel_end,
                   int64_t release_time, rule_plan& plan) {
  using namespace german_voice::coda_pitch_rules;
  if (!source_stage) return -1;
  const int64_t w = burst_rise(coda_code);
  // burst_rise gives -1 for any code but p, t and k. The last test leaves room for the whole rise
  // between the vowel's end and the release.
  if (w < 0 || vowel_end < 0 || vowel_end > kMaxTime - w || release_time < vowel_end + w) return -1;
  int32_t frication;
  if (!first_value(source_stage[KT_AF], &frication)) return -1;
  int32_t place = -1, level = 0;
  for (uint32_t track : kPlaceTracks) {
    int32_t first;
    // Empty tracks and those starting at zero are passed over. A second positive track makes the
    // place ambiguous, and no positive track, as after an open vowel, leaves none; both give -1.
    if (!first_value(source_stage[track], &first) || first <= 0) continue;
    if (place >= 0) return -1;
    place = static_cast<int32_t>(track), level = first;
  }
  if (place < 0) return -1;
  const int64_t rise = release_time - w;
  plan = rule_plan{};
  // Times here are absolute, as the plan's base is not set. With a vowel ending at 200 and a final
  // k, the release is at 322 and the rise at 310: noise stays 0 from 200 to 310, then steps to its
  // level and holds it until 322.
  plan.at(KT_AF, vowel_end, 0);
  plan.at(KT_AF, rise, 0);
  plan.hold(KT_AF, rise, release_time, frication);
  plan.at(static_cast<uint32_t>(place), vowel_end, 0);
  plan.at(static_cast<uint32_t>(place), rise, 0);
  plan.hold(static_cast<uint32_t>(place), rise, release_time, level);
  return 0;
}

// The 60 matches the length of the release source, so f4 and f5 arrive when that source has faded
// out.
int32_t tract_return(int64_t release_time, rule_plan& plan) {
  using namespace german_voice::coda_pitch_rules;
  if (release_time > kMaxTime - 60) return -1;
  plan = rule_plan{};
  plan.at(KT_F4, release_time + 60, 3600);
  plan.at(KT_F5, release_time + 60, 3900);
  return 0;
}

// Writes tract, source and noise of a final fricative in one plan: a steady hold from the vowel's
// end, then 30 of fading. Returns 0, 1 or -1 in the same sense as the stop rules.
int32_t terminal_fricative(const kavro_german_phone* phones, uint64_t count, uint64_t vowel_index,
                           int64_t vowel_end, rule_plan& plan) {
  using namespace german_voice::coda_pitch_rules;
  if (!phones || vowel_index > 1) return -1;
  if (count != vowel_index + 2) return 1;
  // A word with an onset passes only with h or a stop here; m and n, which coda_shape would
  // accept, give 1.
  if (count == 3 && phones[0].code != ph::h && !is_stop(phones[0].code)) return 1;
  const uint32_t vowel = phones[vowel_index].code, coda = phones[count - 1].code;
  if (!is_vowel(vowel) || !is_fricative(coda) || !stressed_syllable(phones, count, 0)) return 1;
  const bool s = coda == ph::s;
  // end is hold plus 30 in both cases, the same 30 by which the pauses after a fricative are
  // shorter.
  const int64_t hold = s ? 155 : 150, end = s ? 185 : 180;
  if (vowel_end < 0 || vowel_end > kMaxTime - end) return -1;
  const int32_t f1 = s ? 300 : 400;
  const int32_t f2 = s ? (vowel == ph::e || vowel == ph::i ? 1800 : 1500) : kFricativeF2[vowel - 1];
  const int32_t f3 = s ? 2600 : kFricativeF3[vowel - 1];
  plan = rule_plan{};
  plan.base = vowel_end;
  // f1 to f3 take one value for the whole hold and get no point at the end, whereas f4 and f5 go
  // on to 3600 and 3900 there.
  plan.hold(KT_F1, 0, hold, f1);
  plan.hold(KT_F2, 0, hold, f2);
  plan.hold(KT_F3, 0, hold, f3);
  plan.hold(KT_F4, 0, hold, s ? 3400 : 3600);
  plan.at(KT_F4, end, 3600);
  plan.hold(KT_F5, 0, hold, s ? 4400 : 3900);
  plan.at(KT_F5, end, 3900);
  // The tract and a silent source, held to the hold and on to the end.
  plan.hold_tract(0, hold);
  plan.tract_at(end);
  const struct {
    uint32_t track;
    int32_t value;
  } held[] = {{KT_TL, 0}, {KT_OQ, 56}, {KT_DI, 0}, {KT_AV, 0}, {KT_AH, 0}};
  for (const auto& x : held) {
    plan.hold(x.track, 0, hold, x.value);
    plan.at(x.track, end, x.value);
  }
  plan.at(KT_FTP, hold, 250);
  plan.at(KT_FTZ, hold, 250);
  plan.at(KT_FL, hold, 0);
  // An s puts its noise on KT_A5F and an f on KT_AB. The unused one of the two is still written as
  // 0, and the loop below silences the other four place tracks.
  const struct {
    uint32_t track;
    int32_t value;
  } noise[] = {{KT_AF, s ? 62 : 58}, {KT_A5F, s ? 50 : 0}, {KT_AB, s ? 0 : 60}};
  for (const auto& x : noise) {
    plan.hold(x.track, 0, hold, x.value);
    plan.at(x.track, end, 0);
  }
  for (uint32_t quiet : {KT_A1F, KT_A2F, KT_A3F, KT_A4F}) {
    plan.hold(quiet, 0, hold, 0);
    plan.at(quiet, end, 0);
  }
  // Reports the end of the hold, not the end of the fade 30 later; the pause of the marked variant
  // counts from this time.
  plan.times[0] = vowel_end + hold;
  return 0;
}

int32_t terminal_fricative_marked(const kavro_german_phone* phones, uint64_t count, uint64_t vowel_index,
                                  int64_t vowel_end, uint32_t punctuation, rule_plan& plan) {
  using namespace german_voice::coda_pitch_rules;
  if (!phones || punctuation > 10) return -1;
  const int64_t pause = kFricativePauses[punctuation];
  // Repeats the hold length of terminal_fricative so that the range, pause included, can be
  // checked before the plan is touched. The test of count keeps an empty word from reading before
  // the array.
  const int64_t hold = count != 0 && phones[count - 1].code == ph::f ? 150 : 155;
  if (vowel_end < 0 || vowel_end > kMaxTime - hold - pause) return -1;
  const int32_t result = terminal_fricative(phones, count, vowel_index, vowel_end, plan);
  if (result != 0) return result;
  // For a final s, a vowel ending at 200 and punctuation kind 6, the hold ends at 355 and the word
  // at 355 + 180 = 535.
  plan.times[1] = plan.times[0] + pause;
  return 0;
}

// Places four pitch points over the word and reports the word's end after the pause. Accepts an
// optional h or stop, one vowel, and at most one stop or fricative as coda. Returns 1 for other
// shapes and -1 for times that contradict each other.
int32_t phrase_f0(const kavro_german_phone* phones, uint64_t count, uint32_t punctuation, int64_t onset_pitch_time,
                  int64_t vowel_start, int64_t vowel_end, int64_t coda_end, rule_plan& plan) {
  using namespace german_voice::coda_pitch_rules;
  if (!phones || punctuation > 9) return -1;
  if (count == 0) return 1;
  const uint32_t first = phones[0].code;
  const bool h = first == ph::h, stop = is_stop(first);
  // Any other first phone is taken as the vowel itself, so a word beginning with m, for example,
  // fails the vowel test below and gives 1.
  const uint64_t vowel_index = h || stop ? 1 : 0;
  if (count <= vowel_index || count > vowel_index + 2 || !is_vowel(phones[vowel_index].code)) return 1;
  const bool fricative_coda = count == vowel_index + 2 && is_fricative(phones[count - 1].code);
  if (count == vowel_index + 2 && !fricative_coda && !is_stop(phones[count - 1].code)) return 1;
  if (!stressed_syllable(phones, count, 0)) return 1;
  if (h && vowel_start != 80) return -1;
  // coda_end may equal vowel_end, as in a word without a coda, but the vowel must have some
  // length.
  if (!(coda_end >= vowel_end && vowel_end > vowel_start)) return -1;
  if (stop && !(onset_pitch_time < vowel_start && vowel_start >= 11 && vowel_start <= 799)) return -1;
  // An onset pitch time of -1 stands for none. A word beginning with its vowel must pass it and
  // start at 0; after h or a stop it is allowed in place of a time from 10 to 799.
  if (vowel_index == 0 && (vowel_start != 0 || onset_pitch_time != -1)) return -1;
  if ((h || stop) && onset_pitch_time != -1 && (onset_pitch_time < 10 || onset_pitch_time > 799)) return -1;
  // Kinds 8 and 9 borrow the contours of kinds 2 and 3 but keep their own entries in the pause
  // table.
  const pitch_class& pc = kPitchClasses[punctuation == 8 ? 2 : punctuation == 9 ? 3 : punctuation];
  const int64_t span = vowel_end - vowel_start;
  const int64_t pause = kPhrasePauses[punctuation] - (fricative_coda ? 30 : 0);
  if (coda_end > kMaxTime - pause) return -1;
  int64_t p[4];
  // Integer division turns an onset time of -1 into 0 and 10-799 into 1-79. A vowel-initial word
  // uses a fiftieth of the vowel instead.
  p[0] = vowel_index == 0 ? span / 50 : onset_pitch_time / 10;
  // With punctuation kind 0, an h onset, pitch time 50 and a vowel from 80 to 280, the points fall
  // at 5, 150, 220 and 278.
  p[1] = vowel_start + span * pc.second_at / 100;
  p[2] = vowel_start + span * pc.third_at / 100;
  p[3] = vowel_start + span * 99 / 100;
  // Rounding can bring points together in a very short vowel. A bare vowel of length 2 puts the
  // first two both at 0, and the rule gives -1 instead of a contour with coinciding points.
  if (!(p[0] < p[1] && p[1] < p[2] && p[2] < p[3] && p[3] < vowel_end)) return -1;
  const int32_t first_value = stop ? pc.first_stop : h ? pc.first_h : pc.first_bare;
  // After "..." a stop onset keeps the higher second point.
  const int32_t second = punctuation == 7 && stop ? 1296 : pc.second;
  plan = rule_plan{};
  plan.at(KT_F0, p[0], first_value);
  plan.at(KT_F0, p[1], second);
  plan.at(KT_F0, p[2], pc.third);
  plan.at(KT_F0, p[3], pc.final_value);
  plan.times[0] = coda_end + pause;
  return 0;
}

}  // namespace composition

// Reads stage 5 and writes stage 4, so the final stop's source has to be appended to stage 5
// before this is called. The vowel end and release time should be those of that same source.
int32_t stop_burst_append(kavro_german_workspace* workspace, uint32_t coda_code, int64_t vowel_end,
                          int64_t release_time) {
  using namespace german_voice::composition;
  if (!workspace) return -1;
  return run_rule(
      stage_tracks(workspace, 4),
      [&](rule_plan& p) { return stop_burst(stage_tracks(workspace, 5), coda_code, vowel_end, release_time, p); },
      {});
}

int32_t terminal_tract_return(kavro_german_workspace* workspace, int64_t release_time) {
  using namespace german_voice::composition;
  if (!workspace) return -1;
  return run_rule(stage_tracks(workspace, 2), [&](rule_plan& p) { return tract_return(release_time, p); }, {});
}

}  // namespace german_voice

int32_t kavro_german_terminal_stop_tract_append(const kavro_german_phone* phones, uint64_t count,
                                                uint64_t vowel_index, int64_t vowel_end, kavro_target_track* stage,
                                                int64_t* release_time) {
  using namespace german_voice::composition;
  // Checked here because the rule itself does not see the caller's pointer; the pointer list
  // passed to run_rule corresponds to the plan's times.
  if (!release_time) return -1;
  return run_rule(
      stage, [&](rule_plan& p) { return terminal_stop_tract(phones, count, vowel_index, vowel_end, p); },
      {release_time});
}

// For a final stop the time handed back is the same release time as from the stop tract rule; for
// an open word it is the vowel's end itself.
int32_t kavro_german_terminal_source_append(const kavro_german_phone* phones, uint64_t count, uint64_t vowel_index,
                                            int64_t vowel_end, kavro_target_track* stage, int64_t* release_time) {
  using namespace german_voice::composition;
  if (!release_time) return -1;
  return run_rule(
      stage, [&](rule_plan& p) { return terminal_source(phones, count, vowel_index, vowel_end, p); },
      {release_time});
}

int32_t kavro_german_terminal_fricative_append(const kavro_german_phone* phones, uint64_t count,
                                               uint64_t vowel_index, int64_t vowel_end, kavro_target_track* stage,
                                               int64_t* fricative_end) {
  using namespace german_voice::composition;
  if (!fricative_end) return -1;
  return run_rule(
      stage, [&](rule_plan& p) { return terminal_fricative(phones, count, vowel_index, vowel_end, p); },
      {fricative_end});
}

int32_t kavro_german_terminal_fricative_append_marked(const kavro_german_phone* phones, uint64_t count,
                                                      uint64_t vowel_index, int64_t vowel_end, uint32_t punctuation,
                                                      kavro_target_track* stage, int64_t* fricative_end,
                                                      int64_t* word_end) {
  using namespace german_voice::composition;
  if (!fricative_end || !word_end) return -1;
  // The order of the two pointers follows times[0], the end of the hold, and times[1], the end of
  // the word.
  return run_rule(
      stage,
      [&](rule_plan& p) {
        return terminal_fricative_marked(phones, count, vowel_index, vowel_end, punctuation, p);
      },
      {fricative_end, word_end});
}

// Needs the vowel and coda times settled by the earlier rules. For a final fricative, passing the
// reported fricative end as coda_end gives the same word end as the marked fricative rule.
int32_t kavro_german_phrase_f0_append(const kavro_german_phone* phones, uint64_t count, uint32_t punctuation,
                                      int64_t onset_pitch_time, int64_t vowel_start, int64_t vowel_end,
                                      int64_t coda_end, kavro_target_track* stage, int64_t* word_end) {
  using namespace german_voice::composition;
  if (!word_end) return -1;
  return run_rule(
      stage,
      [&](rule_plan& p) {
        return phrase_f0(phones, count, punctuation, onset_pitch_time, vowel_start, vowel_end, coda_end, p);
      },
      {word_end});
}
